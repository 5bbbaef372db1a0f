/*
 * Builds exchange objects in memory, writes them to text, and compares the exact bytes or reads
 * them back. The usual path is create, fill, write through Bytes_Of, then reopen the bytes as a
 * TextFile, so writer and reader are checked against each other as well as against literal text.
 * Objects handed to Keep belong to the fixture, which frees them after the test; arrays of objects
 * only refer to them. Some tests set the current position or plan an allocation failure, which is
 * global state and has to be put back before the next test. The last test chains header, objects
 * and results into one complete file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "foundation/core_charset.h"
#include "foundation/ptrarr.h"
#include "platform/rmx_env.h"
#include "rmxexport.h"
#include "rmxexport_result.h"
#include "rmxlib_fixture.h"
#include "test_support.h"

namespace {

using j7test::TextFile;
using j7test::Written;
using rmxtest::Q;

// Owner of the objects a test makes or reads. A test must not free an object it passed to Keep,
// because TearDown frees it again from the list.
class RmxExport : public rmxtest::Exchange {
protected:
    // Runs after a failed ASSERT too, so objects kept before the failure are still released. The
    // base class then cancels an allocation failure that a test planned and did not use up.
    void TearDown() override {
        for (RMXExportParam_Obj* object : objects) RMXExport_Free_Object(object);
        rmxtest::Exchange::TearDown();
    }
    // An object freed at the end of the test.
    RMXExportParam_Obj* Keep(RMXExportParam_Obj* object) {
        // Null passes through unrecorded, so a read that is expected to fail can be wrapped in
        // Keep like a successful one.
        if (object) objects.push_back(object);
        return object;
    }
    // The payload pointer handed on is null. With RMXEXPORT_PAYLOAD_PARAM the new object still
    // comes back with a payload of its own, which the tests then fill through Payload_Of; with the
    // default 0 it has none.
    RMXExportParam_Obj* New(int type, int number, int id, const char* name, int payload_kind = 0) {
        return Keep(RMXExport_New_Object(type, number, id, name, payload_kind, nullptr));
    }
    std::vector<RMXExportParam_Obj*> objects;
};

// The return value is checked inside the lambda, so a failed write is reported even where the
// caller only compares the bytes.
std::string Bytes_Of(const RMXExportParam_Obj* object) {
    return Written([&](FILE* f) { EXPECT_EQ(RMXExport_Write_Object(f, object), 1); });
}

// The cast is unchecked. It holds for objects made with RMXEXPORT_PAYLOAD_PARAM, but not for one
// carrying a foreign pointer, such as the int in NewObjectsAndAllocationFailures.
RMXEXPORT_PAYLOAD* Payload_Of(const RMXExportParam_Obj* object) {
    return static_cast<RMXEXPORT_PAYLOAD*>(object->payload);
}

// Literal expectations pin the layout: an empty line, the head line, a code line, the values, then
// the optional object comment and payload. A round trip alone would not notice a change made to
// writer and reader alike.
TEST_F(RmxExport, BlocksAsWritten) {
    RMXExportParam_Obj* plain = New(5, 0, 7, "X");
    // The head line holds type in hexadecimal, number, quoted name, ID and a flag for a head
    // comment. Here that is 0x5, 0, X, 7 and 0. The code 0 means neither comment nor payload, and
    // the three zeros are the counts of ints, doubles and texts.
    EXPECT_EQ(Bytes_Of(plain), "\n0x5 0 " + Q("X") + " 7 0\n0\n0 0 0\n");

    // 0x10000000 is 268435456; the object comment follows the values.
    RMXExportParam_Obj* commented = New(5, 0, 7, "X");
    RMXExport_Set_Comment(commented, "Zeile 1\nZeile 2");
    // TXB15 is the length of the text: 7 characters, the line break and 7 more. The line break is
    // stored as the single byte 0x01, which keeps the quoted text on one line and leaves the
    // length unchanged.
    EXPECT_EQ(Bytes_Of(commented),
              "\n0x5 0 " + Q("X") + " 7 0\n268435456\n0 0 0\nTXB15\n" + Q("Zeile 1\x01Zeile 2") + "\n#QLF_OBJECT_EOC\n");

    // The code line is now 1 for the payload. The payload's own first line is its flags, here 0,
    // and with 0 no value lines follow before the end line.
    RMXExportParam_Obj* payload_flags_0 = New(3, 1, 2, "S", RMXEXPORT_PAYLOAD_PARAM);
    EXPECT_EQ(Bytes_Of(payload_flags_0), "\n0x3 1 " + Q("S") + " 2 0\n1\n0 0 0\n0\n\n#QLF_OBJECT_EOD\n");

    // Head comment, values, object comment and a payload with its values.
    RMXExportParam_Obj* full = New(3, 1, 2, "S", RMXEXPORT_PAYLOAD_PARAM);
    // The head is handed the strdup'd pointer itself, and the test does not free it.
    // RMXExport_Set_Comment below takes a literal instead, because it makes its own copy.
    RMXParam_Set_Comment(strdup("h"), &full->head);
    const int ints[] = {4};
    RMXParam_Put_Values(&full->values, ints, nullptr, 1, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0,
                        nullptr);
    RMXExport_Set_Comment(full, "o");
    const double d[] = {-1.25};
    // Bit 0 of the payload flags announces values. It has to be set by hand here, since filling
    // the payload's values directly does not touch the flags.
    Payload_Of(full)->flags = 1;
    RMXParam_Put_Values(&Payload_Of(full)->values, nullptr, nullptr, 0, nullptr, d, nullptr, 1, nullptr, nullptr,
                        nullptr, 0, nullptr);
    // The code 268435457 is 268435456 for the object comment plus 1 for the payload. Head comment
    // and object comment share the TXB form but close with different lines, #EOC and
    // #QLF_OBJECT_EOC.
    EXPECT_EQ(Bytes_Of(full), "\n0x3 1 " + Q("S") + " 2 1\nTXB1\n" + Q("h") + "\n#EOC\n268435457\n1 0 0\n 4\nTXB1\n" +
                                  Q("o") + "\n#QLF_OBJECT_EOC\n1\n0 1 0\n -1.250000e+00\n\n#QLF_OBJECT_EOD\n");
}

// Puts both kinds of comment, a null text and a payload into the first object, so that each
// optional part has to be consumed correctly before the second block can be found.
TEST_F(RmxExport, BlocksReadBackAsTheyWereWritten) {
    RMXExportParam_Obj* full = New(3, 1, 2, "S", RMXEXPORT_PAYLOAD_PARAM);
    RMXParam_Set_Comment(strdup("kopf"), &full->head);
    RMXExport_Set_Comment(full, "objekt\nkommentar");
    const char* const texts[] = {"t1", nullptr};
    RMXParam_Put_Values(&full->values, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, texts, nullptr, 2,
                        nullptr);
    Payload_Of(full)->flags = 1;
    const int ints[] = {1, 2, 3};
    RMXParam_Put_Values(&Payload_Of(full)->values, ints, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                        nullptr, 0, nullptr);
    RMXExportParam_Obj* plain = New(9, 4, 8, "P");

    // Two blocks stand back to back. If reading the first stopped too early or too late, the plain
    // second one would come back wrong or not at all.
    const std::string bytes = Bytes_Of(full) + Bytes_Of(plain);
    TextFile file(bytes);
    RMXExportParam_Obj* first = Keep(RMXExport_Read_Object(file.get()));
    RMXExportParam_Obj* second = Keep(RMXExport_Read_Object(file.get()));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(RMXExport_Comment(first), "objekt\nkommentar");
    EXPECT_STREQ(first->head.comment, "kopf");
    ASSERT_NE(first->payload_type, nullptr);
    EXPECT_EQ(first->payload_type->code, 1);
    // The arguments are the expected head type and the position: type 3, position 2 of the ints 1,
    // 2, 3 gives 3.
    EXPECT_EQ(RMXExport_Payload_Int(first, 3, 2), 3);
    EXPECT_EQ(second->payload_type, nullptr);
    EXPECT_EQ(second->comment, nullptr);
    EXPECT_EQ(second->head.id, 8);
    // Written again, the same bytes (the null text slot comes back empty).
    EXPECT_EQ(Bytes_Of(first) + Bytes_Of(second), bytes);
    EXPECT_EQ(RMXExport_Read_Object(file.get()), nullptr); // end of the file
}

// A payload code without a known type must not end the reading of the file. Code 7 has no reader
// here, so its text is skipped up to the #QLF_OBJECT_EOD line and the next block is read normally.
TEST_F(RmxExport, PayloadsOfOtherTypesArePassedOver) {
    const std::string foreign = "\n0x6 0 " + Q("F") + " 1 0\n7\n0 0 0\nirgend etwas\n\n#QLF_OBJECT_EOD\n";
    const std::string next = "\n0x5 0 " + Q("X") + " 7 0\n0\n0 0 0\n";
    TextFile file(foreign + next);
    RMXExportParam_Obj* first = Keep(RMXExport_Read_Object(file.get()));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->payload_type, nullptr);
    EXPECT_EQ(first->payload, nullptr);
    RMXExportParam_Obj* second = Keep(RMXExport_Read_Object(file.get()));
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(second->head.name, "X");
}

// Separates damage that costs the whole object from damage that costs only its payload. Errors in
// the head, the code line or the object's own values give null; after those parts are complete the
// object survives.
TEST_F(RmxExport, DamagedBlocks) {
    struct Case {
        const char* what;
        std::string bytes;
        bool object;     // an object comes back
        bool payload;    // with a payload
    };
    // In the broken values, 2 ints are announced and 1 follows, so nothing comes back. In the
    // broken payload, 3 are announced and 1 follows, so the object comes back without a payload. A
    // payload that is complete except for its end line is kept.
    const Case cases[] = {
        {"no head", "\n#QLF_OBJECTS\n", false, false},
        {"no code", "\n0x5 0 " + Q("X") + " 7 0\n", false, false},
        {"broken values", "\n0x5 0 " + Q("X") + " 7 0\n0\n2 0 0\n 1\n", false, false},
        {"broken payload", "\n0x5 0 " + Q("X") + " 7 0\n1\n0 0 0\n1\n3 0 0\n 1\n\n#QLF_OBJECT_EOD\n", true, false},
        {"payload without end line", "\n0x5 0 " + Q("X") + " 7 0\n1\n0 0 0\n0\n", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextFile file(c.bytes);
        RMXExportParam_Obj* object = Keep(RMXExport_Read_Object(file.get()));
        EXPECT_EQ(object != nullptr, c.object);
        // EXPECT_EQ does not stop the test, so an unexpected null has to be caught before the
        // payload is looked at.
        if (object) {
            EXPECT_EQ(object->payload != nullptr, c.payload);
        }
    }
    EXPECT_EQ(RMXExport_Read_Object(nullptr), nullptr);
    EXPECT_EQ(RMXExport_Write_Object(nullptr, nullptr), 0);
}

TEST_F(RmxExport, AnObjectWhosePayloadCouldNotBeReadIsWrittenWithAnEmptyPayload) {
    TextFile file("\n0x5 0 " + Q("X") + " 7 0\n1\n0 0 0\n1\n3 0 0\n 1\n\n#QLF_OBJECT_EOD\n");
    RMXExportParam_Obj* object = Keep(RMXExport_Read_Object(file.get()));
    ASSERT_NE(object, nullptr);
    // The code line still says 1 although the payload pointer is null. The writer therefore puts
    // out flags 0 and the end line, which keeps the block complete for a reader that trusts the
    // code.
    EXPECT_EQ(Bytes_Of(object), "\n0x5 0 " + Q("X") + " 7 0\n1\n0 0 0\n0\n\n#QLF_OBJECT_EOD\n");
}

TEST_F(RmxExport, CommentsAreCopied) {
    RMXExportParam_Obj* object = New(5, 0, 7, "X");
    const std::string text = "mein Text";
    ASSERT_EQ(RMXExport_Set_Comment(object, text.c_str()), 1);
    // Compares addresses, not characters: the object must not point into the caller's string,
    // which may end before the object does.
    EXPECT_NE(RMXExport_Comment(object), text.c_str());
    EXPECT_STREQ(RMXExport_Comment(object), "mein Text");
    ASSERT_EQ(RMXExport_Set_Comment(object, ""), 1); // the empty text is a comment too
    ASSERT_NE(RMXExport_Comment(object), nullptr);
    // The code still carries the comment bit, 268435456. For length 0 the quoted line is left out
    // altogether, so the closing line follows TXB0 directly.
    EXPECT_EQ(Bytes_Of(object), "\n0x5 0 " + Q("X") + " 7 0\n268435456\n0 0 0\nTXB0\n#QLF_OBJECT_EOC\n");
    // Null removes the comment, in contrast to the empty text above, and counts as success.
    ASSERT_EQ(RMXExport_Set_Comment(object, nullptr), 1);
    EXPECT_EQ(RMXExport_Comment(object), nullptr);
    EXPECT_EQ(RMXExport_Set_Comment(nullptr, "x"), 0);
    EXPECT_EQ(RMXExport_Comment(nullptr), nullptr);
}

TEST_F(RmxExport, NewObjectsAndAllocationFailures) {
    int marker = 0;
    // With payload kind 0 the given pointer is stored without a type. The marker is a local
    // variable that is gone when TearDown frees the object, so freeing must not follow that
    // pointer.
    RMXExportParam_Obj* foreign = Keep(RMXExport_New_Object(8, 0, 1, "F", 0, &marker));
    ASSERT_NE(foreign, nullptr);
    EXPECT_EQ(foreign->payload_type, nullptr);
    EXPECT_EQ(foreign->payload, &marker); // kept as given, never interpreted
    // The head type 8 matches, yet the result is 0, because a payload without a known type has no
    // values to look up.
    EXPECT_EQ(RMXExport_Payload_Int(foreign, 8, 0), 0);

    // Fail_Allocation counts from 0, so round 1 lets the object succeed and the payload fail.
    // Since the result is null, the test has nothing to free, and the function itself must release
    // what it had already allocated.
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        rmxlib::Fail_Allocation(n); // object, payload, name copy
        EXPECT_EQ(RMXExport_New_Object(3, 0, 1, "S", RMXEXPORT_PAYLOAD_PARAM, nullptr), nullptr);
    }
    EXPECT_EQ(RMXExport_Payload_Create(nullptr), nullptr);
}

// An end of block is an ordinary empty object of type 1 with a fixed name and ID -1; the argument
// goes into the number field. The tests with 5 and 12 show that it is written in decimal.
TEST_F(RmxExport, EndOfBlockAndChapters) {
    EXPECT_EQ(Written([](FILE* f) { EXPECT_EQ(RMXExport_Write_End_Of_Block(f, 5), 1); }),
              "\n0x1 5 " + Q("End_Of_RMXExportBlock") + " -1 0\n0\n0 0 0\n");
    EXPECT_EQ(Written([](FILE* f) { RMXExport_Write_End_Of_Block(f, 12); }),
              "\n0x1 12 " + Q("End_Of_RMXExportBlock") + " -1 0\n0\n0 0 0\n");

    // Chapters 1 to 4 have names. The neighbours 0 and 5, like -1 below, give the placeholder
    // instead of reading outside the table.
    const char* names[] = {"#QLF_??????", "#QLF_HEADER", "#QLF_EINWNCHW", "#QLF_OBJECTS", "#QLF_PARAM", "#QLF_??????"};
    for (int i = 0; i <= 5; ++i) EXPECT_STREQ(RMXExport_Chapter_Name(i), names[i]) << i;
    EXPECT_STREQ(RMXExport_Chapter_Name(-1), "#QLF_??????");
    EXPECT_EQ(Written([](FILE* f) { RMXExport_Write_Chapter(f, 3); }), "\n#QLF_OBJECTS\n");

    TextFile file("#QLF_HEADER\nx\n#QLF_OBJECTS\ny\n");
    // The last argument chooses where the search starts: 0 at the current position, 1 at the
    // beginning of the file. After a hit the stream stands on the line behind the chapter name,
    // here y.
    EXPECT_EQ(RMXExport_Find_Chapter(file.get(), 3, 0), 1);
    EXPECT_EQ(file.Rest(), "y\n");
    EXPECT_EQ(RMXExport_Find_Chapter(file.get(), 1, 0), 0); // behind the current position
    EXPECT_EQ(RMXExport_Find_Chapter(file.get(), 1, 1), 1);
    EXPECT_EQ(file.Rest(), "x\n#QLF_OBJECTS\ny\n");
}

TEST_F(RmxExport, HeaderNamesThePosition) {
    // The position is global and is read when a header is made. It must be set before
    // RMXExport_New_Header and stay set until the last header of the test is written.
    platform::Set_Current_Object("W12", 7, "J7-ZOBR", "J7_FRAM47", "4.0");
    RMXExportParam_Obj* header = Keep(RMXExport_New_Header());
    ASSERT_NE(header, nullptr);
    const std::string bytes = Bytes_Of(header);
    // The ints are 1, the application number and the position number 7. The first text joins name
    // and number as W12_07, and the third is the number alone, padded to 07.
    EXPECT_EQ(bytes, "\n0x2 1 " + Q("RMXExportObject_Header") + " 0 0\n0\n3 0 6\n 1 " +
                         std::to_string(CurOb_Application_Number()) + " 7\n" + Q("W12_07") + "\n" + Q("W12") + "\n" +
                         Q("07") + "\n" + Q("J7-ZOBR") + "\n" + Q("J7_FRAM47") + "\n" + Q("4.0") + "\n");
    // Without a header object the function builds one from the current position, hence the same
    // bytes. This has to come before the position is cleared below.
    EXPECT_EQ(Written([](FILE* f) { RMXExport_Write_Header(f, nullptr); }), bytes);
    platform::Set_Current_Object("", 0, "", "", "");

    // A header of a shorter form gets all its slots; another object is no header.
    TextFile file("\n0x2 1 " + Q("H") + " 0 0\n0\n1 0 0\n 1\n" + "\n0x1 3 " + Q("E") + " -1 0\n0\n0 0 0\n");
    RMXExportParam_Obj* read = Keep(RMXExport_Read_Header(file.get()));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->values.int_count, 3);
    EXPECT_EQ(read->values.text_count, 6);
    // The slots added to the short header are null. A position outside the record would give the
    // empty text instead, so null also proves that slot 5 exists.
    EXPECT_EQ(RMXParam_String(&read->values, 5), nullptr);
    EXPECT_EQ(RMXExport_Read_Header(file.get()), nullptr); // type 1, freed (leak checker)
}

TEST_F(RmxExport, FindByTypeAndId) {
    // The array only refers to the objects; New has already registered them with the fixture. Slot
    // 1 is skipped on purpose so that the search meets a null entry before its match.
    PTRARR block{};
    PtrArr_Set(&block, 0, New(3, 0, 5, "a"));
    PtrArr_Set(&block, 2, New(4, 0, 3, "b")); // slot 1 stays null
    PtrArr_Set(&block, 3, New(4, 0, 3, "c"));
    // The key array has the ID first and the type second, while RMXExport_Find_Object takes the
    // type first. Swapping them compiles without a warning and looks for a different object.
    const int key[2] = {3, 4}; // ID 3, type 4
    RMXExportParam_Obj* found = Find_RMXExportParam_Obj(key, &block);
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->head.name, "b"); // the first match
    EXPECT_EQ(RMXExport_Find_Object(3, 5, &block), PtrArr_Get(&block, 0));

    // ID 4 with type 3 is the key from above reversed, and no object has it. Only this call, a
    // real search without a match, prints a message; RMXExport_Find_Object and calls with a null
    // argument stay silent.
    const int missing[2] = {4, 3};
    testing::internal::CaptureStdout();
    EXPECT_EQ(Find_RMXExportParam_Obj(missing, &block), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Find_RMXExportParam_Obj: (type=3, ID=4) nicht gefunden\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(RMXExport_Find_Object(3, 6, &block), nullptr);
    EXPECT_EQ(Find_RMXExportParam_Obj(nullptr, &block), nullptr);
    EXPECT_EQ(Find_RMXExportParam_Obj(key, nullptr), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    PtrArr_Clear(&block);
}

// An object of the head type with the doubles 0, 1, 2, ... scaled by `scale` and the
// angle at position 13.
RMXExportParam_Obj* System(int type, double angle) {
    // The object is not registered here, so callers wrap the call in Keep.
    RMXExportParam_Obj* object = RMXExport_New_Object(type, 0, 1, "K", RMXEXPORT_PAYLOAD_PARAM, nullptr);
    double d[14];
    // Each double equals its own position, so an expected 7 in an axis shows that it was read from
    // position 7. Position 13 is then overwritten with the angle.
    for (int i = 0; i < 14; ++i) d[i] = i;
    d[13] = angle;
    RMXParam_Put_Values(&object->values, nullptr, nullptr, 0, nullptr, d, nullptr, 14, nullptr, nullptr, nullptr, 0,
                        nullptr);
    return object;
}

void Expect_Axes(const QLF_LOCAL_SYSTEM& s, const double (&axes)[3][3]) {
    // A tolerance is needed because the cosine of M_PI / 2 is about 6e-17 in double arithmetic,
    // not exactly 0.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(s.axes[i][j], axes[i][j], 1e-12) << i << "," << j;
}

TEST_F(RmxExport, LocalSystems) {
    // One result is reused for the calls below, so each call must set the origin and all nine axis
    // values rather than rely on what was there.
    QLF_LOCAL_SYSTEM s;
    const double identity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Type 3, mode 2, angle 0: identity axes and the origin at the doubles 1 to 3.
    ASSERT_EQ(RMXExport_Local_System(Keep(System(3, 0.0)), &s, 2, 0), 1);
    EXPECT_EQ(s.origin[0], 1.0);
    EXPECT_EQ(s.origin[2], 3.0);
    Expect_Axes(s, identity);
    // Mode 2, a quarter turn: rows (1,0,0), (0,cos,sin) = (0,0,1), (0,-sin,cos) = (0,-1,0).
    RMXExport_Local_System(Keep(System(3, M_PI / 2)), &s, 2, 0);
    Expect_Axes(s, {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}});
    // Transposed: the columns become rows.
    RMXExport_Local_System(Keep(System(3, M_PI / 2)), &s, 2, 1);
    Expect_Axes(s, {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}});
    // Other modes: the axes are the doubles 4 to 12 row by row.
    RMXExport_Local_System(Keep(System(3, M_PI / 2)), &s, 0, 0);
    // The quarter turn is passed here as well but has no effect in mode 0.
    Expect_Axes(s, {{4, 5, 6}, {7, 8, 9}, {10, 11, 12}});
    // Mode 1 turns each row's (b, c) to (b cos a - c sin a, b sin a + c cos a): with a
    // quarter turn (b, c) becomes (-c, b).
    RMXExport_Local_System(Keep(System(3, M_PI / 2)), &s, 1, 0);
    // For the first row (4, 5, 6), b is 5 and c is 6, which gives (4, -6, 5). The first component
    // of a row is left alone.
    Expect_Axes(s, {{4, -6, 5}, {7, -9, 8}, {10, -12, 11}});
    // Type 4: origin 0 to 2, axes 3 to 11.
    RMXExport_Local_System(Keep(System(4, 0.0)), &s, 2, 0);
    EXPECT_EQ(s.origin[0], 0.0);
    EXPECT_EQ(s.origin[1], 1.0);
    // Mode 2 builds the axes from the angle for type 3 but not for type 4, where the stored axes
    // are used; otherwise angle 0 would have given the identity.
    Expect_Axes(s, {{3, 4, 5}, {6, 7, 8}, {9, 10, 11}});
    // Other types and a null object keep the default.
    ASSERT_EQ(RMXExport_Local_System(Keep(System(5, 1.0)), &s, 0, 0), 1);
    Expect_Axes(s, identity);
    EXPECT_EQ(s.origin[1], 0.0);
    // Null is reported with 0 but still leaves a usable default in the result, whereas an
    // unsuitable type above counts as success.
    EXPECT_EQ(RMXExport_Local_System(nullptr, &s, 0, 0), 0);
    Expect_Axes(s, identity);
    EXPECT_EQ(RMXExport_Local_System(nullptr, nullptr, 0, 0), 0);
}

TEST_F(RmxExport, References) {
    RMXExportParam_Obj* system = Keep(System(3, 0.0));
    QLF_REFERENCE out;
    // The object has a payload, but nothing was stored in it. Presence is told by the flag, so a
    // reference made only of zeros can still be told from no reference.
    EXPECT_EQ(RMXExport_Get_Reference(system, &out), 0); // flag bit 0 not set

    QLF_REFERENCE in{{1, 2, 3, 4, 5}, {0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5}, "Bezug"};
    ASSERT_EQ(RMXExport_Set_Reference(system, &in), 1);
    ASSERT_EQ(RMXExport_Get_Reference(system, &out), 1);
    EXPECT_EQ(out.ints[4], 5);
    EXPECT_EQ(out.doubles[7], 7.5);
    EXPECT_STREQ(out.text, "Bezug");
    EXPECT_NE(out.text, in.text); // stored as a copy
    EXPECT_EQ(RMXExport_Payload_Double(system, 3, 1), 1.5);
    EXPECT_EQ(RMXExport_Payload_Double(system, 4, 1), 0.0); // another head type
    // The head type passed in guards the access: a wrong one yields 0 or the empty text even
    // though the payload holds values.
    EXPECT_STREQ(RMXExport_Payload_String(system, 4, 0), "");

    // Through the file and back.
    TextFile file(Bytes_Of(system));
    RMXExportParam_Obj* back = Keep(RMXExport_Read_Object(file.get()));
    ASSERT_EQ(RMXExport_Get_Reference(back, &out), 1);
    EXPECT_EQ(out.ints[0], 1);
    EXPECT_STREQ(out.text, "Bezug");

    ASSERT_EQ(RMXExport_Set_Reference(system, nullptr), 1);
    EXPECT_EQ(RMXExport_Get_Reference(system, &out), 0);
    EXPECT_EQ(RMXExport_Payload_Int(system, 3, 0), 0);
    // With the matching type the text is now null, not the empty text that the wrong type gave
    // above. Callers have to allow for both.
    EXPECT_EQ(RMXExport_Payload_String(system, 3, 0), nullptr);

    // A reference needs both a head of type 3 and an existing payload. The first object lacks the
    // payload; the second has one but is of type 4.
    EXPECT_EQ(RMXExport_Set_Reference(New(3, 0, 1, "ohne"), &in), 0); // no payload
    EXPECT_EQ(RMXExport_Set_Reference(Keep(System(4, 0.0)), &in), 0);
    EXPECT_EQ(RMXExport_Get_Reference(nullptr, &out), 0);
    EXPECT_EQ(RMXExport_Get_Reference(system, nullptr), 0);
}

TEST_F(RmxExport, SystemInt) {
    EXPECT_EQ(RMXExport_System_Int(Keep(System(3, 0.0))), 0); // no ints
    RMXExportParam_Obj* axes = New(4, 0, 1, "A");
    const int ints[] = {7, 8, 9};
    RMXParam_Put_Values(&axes->values, ints, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0,
                        nullptr);
    // For type 4 the result is the third int. The same ints under type 5 give 0 below, so the type
    // decides and not the number of ints present.
    EXPECT_EQ(RMXExport_System_Int(axes), 9);
    axes->head.type = 5;
    EXPECT_EQ(RMXExport_System_Int(axes), 0);
    EXPECT_EQ(RMXExport_System_Int(nullptr), 0);
}

} // namespace

namespace {

// A whole export file as the environment's programs lay it out: header chapter with the
// block header, the objects with an end of block, and keyed result blocks.
TEST_F(RmxExport, ExportFileAsWritten) {
    // Fixes the application number for this test, since it goes into the header and the bytes are
    // compared with a stored file.
    j7test::ScopedEnv application("RMX_APPLICATION_NUMBER", "47");
    platform::Set_Current_Object("W12", 7, "J7-ZOBR", "J7_FRAM47", "4.0");
    RMXExportParam_Obj* system = Keep(System(3, 0.25));
    RMXExport_Set_Comment(system, "Schnitt 1\nam Auflager");
    QLF_REFERENCE reference{{1, 0, 0, 0, 2}, {0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0}, "Bezug A"};
    RMXExport_Set_Reference(system, &reference);
    RMXExportParam_Obj* cut = New(0x21, 2, 11, "Schnitt 2");
    RMXParam_Set_Comment(strdup("Kopfkommentar"), &cut->head);
    const int ints[] = {1, -7};
    const char* const texts[] = {"Stütze"_ct, nullptr};
    RMXParam_Put_Values(&cut->values, ints, nullptr, 2, nullptr, nullptr, nullptr, 0, nullptr, texts, nullptr, 2,
                        nullptr);
    QLF_KEY_RECORD result;
    QLF_Init_Key_Record(&result);
    const int key[7] = {3, 1, 11, -1, -1, -1, 2};
    std::copy(key, key + 7, result.key);
    // Room for 1 int, 13 doubles and no texts. It must come before the loop, which writes straight
    // into the doubles array.
    QLF_Resize_Key_Values(&result, 1, 13, 0);
    // Gives -4.0, -2.5, -1.0 and so on, a mix of signs. The last one, 14.0 at position 12, is
    // replaced below by the value that QLF_Result_Kmod returns at the end.
    for (int i = 0; i < 13; ++i) result.values.doubles[i] = 1.5 * i - 4.0;
    result.values.doubles[12] = 0.8; // k_mod

    const std::string bytes = Written([&](FILE* f) {
        RMXExport_Write_Chapter(f, 1);
        RMXExport_Write_Header(f, nullptr);
        RMXExport_Write_Chapter(f, 3);
        RMXExport_Write_Object(f, system);
        RMXExport_Write_Object(f, cut);
        RMXExport_Write_End_Of_Block(f, 2);
        RMXExport_Write_Chapter(f, 4);
        QLF_Write_Result(f, &result);
    });
    QLF_Free_Key_Values(&result);
    // Cleared before anything is read back, so the name W12_07 found below can only come from the
    // bytes.
    platform::Set_Current_Object("", 0, "", "", "");
    j7test::Expect_Golden_File(bytes, std::string(J7_TEST_DATA_DIR) + "/export_file.txt");

    // Read the way a reader of such files goes: chapter by chapter.
    TextFile file(bytes);
    ASSERT_EQ(RMXExport_Find_Chapter(file.get(), 1, 1), 1);
    RMXExportParam_Obj* header = Keep(RMXExport_Read_Header(file.get()));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(RMXParam_Int(&header->values, 1), 47);
    EXPECT_STREQ(RMXParam_String(&header->values, 0), "W12_07");
    ASSERT_EQ(RMXExport_Find_Chapter(file.get(), 3, 0), 1);
    PTRARR block{};
    // The end marker goes through Keep before the loop breaks, so it is freed with the others.
    // Null from a damaged or finished file ends the loop as well, and the count below then shows
    // what is missing.
    while (RMXExportParam_Obj* object = Keep(RMXExport_Read_Object(file.get()))) {
        if (object->head.type == RMXEXPORT_TYPE_END_OF_BLOCK) break;
        // Setting at the current count appends to the array.
        PtrArr_Set(&block, PtrArr_Count(&block), object);
    }
    ASSERT_EQ(PtrArr_Count(&block), 2);
    // ID 11 first, then type 0x21, the order Find_RMXExportParam_Obj expects.
    const int cut_key[2] = {11, 0x21};
    RMXExportParam_Obj* found = Find_RMXExportParam_Obj(cut_key, &block);
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(RMXParam_String(&found->values, 0), "Stütze"_ct);
    QLF_REFERENCE back;
    ASSERT_EQ(RMXExport_Get_Reference(RMXExport_Find_Object(3, 1, &block), &back), 1);
    EXPECT_STREQ(back.text, "Bezug A");
    PtrArr_Clear(&block);
    ASSERT_EQ(RMXExport_Find_Chapter(file.get(), 4, 0), 1);
    QLF_RESULT_RECORD r;
    QLF_Init_Result(&r);
    // An entry of -1 matches any key value: the stored key 3, 1, 11, ..., 2 fits although its
    // second and last entries are not named here.
    const int pattern[7] = {3, -1, 11, -1, -1, -1, -1};
    ASSERT_EQ(QLF_Read_Next_Result(file.get(), pattern, &r), 1);
    EXPECT_EQ(QLF_Result_Kmod(&r), 0.8);
    QLF_Free_Result_Values(&r);
}

} // namespace

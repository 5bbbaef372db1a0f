/*
 * Checks the two building blocks of an exchange object, its head line and its record of ints,
 * doubles and texts, in memory and as text. Records are filled with RMXParam_Put_Values, written
 * to a temporary stream and compared with literal bytes, and the same bytes are read back. Besides
 * the round trip, the tests fix how null slots, missing arrays, wrong counts and failing
 * allocations behave, because callers depend on these differences. The fixture holds one head and
 * one value record that start empty and are freed after each test; further records are freed by
 * the test that declares them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "rmxlib_fixture.h"
#include "rmxparam.h"

namespace {

using rmxtest::Q;
using j7test::TextFile;
using j7test::Written;

// Tests may free either member and fill it again, since TearDown frees both once more. Freeing
// must therefore leave a record empty and reusable, and must also work on one that was never
// filled.
class RmxParam : public rmxtest::Exchange {
protected:
    void TearDown() override {
        RMXParam_Free_Values(&values);
        RMXParam_Free_Head(&head);
        rmxtest::Exchange::TearDown();
    }
    // Zero counts and null arrays are the valid empty state from which the library grows a record,
    // so the braces are needed.
    RMXPARAM_VALUES values{};
    RMXPARAM_HEAD head{};
};

// Two ints, one double and two text slots, the second null.
void Fill_Example(RMXPARAM_VALUES* v) {
    // The values 5, -3 and 0.25 cover a sign and a fraction that a double holds exactly, so the
    // tests can compare without a tolerance.
    const int ints[] = {5, -3};
    const double doubles[] = {0.25};
    const char* const texts[] = {"a", nullptr};
    // Each kind of value takes a source, a map of source positions, a count and a map of
    // destination positions. A null map means that entry i stays at position i.
    ASSERT_EQ(RMXParam_Put_Values(v, ints, nullptr, 2, nullptr, doubles, nullptr, 1, nullptr, texts, nullptr, 2,
                                  nullptr),
              1);
}

// First the counts of ints, doubles and texts, then a line of ints, a line of doubles with six
// decimals, and one line for each text. The null slot is written as an empty quoted text, so the
// file cannot tell the two apart.
const std::string kExampleValues = "2 1 2\n 5 -3\n 2.500000e-01\n" + Q("a") + "\n" + Q("") + "\n";

TEST_F(RmxParam, ValuesAreWrittenLineByLine) {
    Fill_Example(&values);
    EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(RMXParam_Write_Values(f, &values), 1); }), kExampleValues);

    // No arrays: only the count line; a count without its array is written as 0.
    RMXPARAM_VALUES empty{};
    EXPECT_EQ(Written([&](FILE* f) { RMXParam_Write_Values(f, &empty); }), "0 0 0\n");
    // Counts of 4, 2 and 1 without arrays. Writing them as announced would promise values that do
    // not follow, and a reader would take the next lines for them.
    RMXPARAM_VALUES counted_only{4, 2, 1, nullptr, nullptr, nullptr};
    EXPECT_EQ(Written([&](FILE* f) { RMXParam_Write_Values(f, &counted_only); }), "0 0 0\n");
    EXPECT_EQ(RMXParam_Write_Values(nullptr, &values), 0);
}

TEST_F(RmxParam, ValuesReadBackWithTheCountsOfTheFile) {
    TextFile file(kExampleValues + "next");
    // With this flag the sizes come from the count line and the three zeros passed here are
    // ignored.
    ASSERT_EQ(RMXParam_Read_Values(file.get(), 0, 0, 0, &values, RMXPARAM_READ_SIZES_FROM_FILE), 1);
    ASSERT_EQ(values.int_count, 2);
    EXPECT_EQ(values.ints[1], -3);
    ASSERT_EQ(values.double_count, 1);
    EXPECT_EQ(values.doubles[0], 0.25);
    ASSERT_EQ(values.text_count, 2);
    EXPECT_STREQ(values.texts[0], "a");
    EXPECT_STREQ(values.texts[1], ""); // a null slot comes back as the empty text
    // Reading stops directly behind the closing byte of the last text. The line break is left for
    // whoever reads next.
    EXPECT_EQ(file.Rest(), "\nnext");
}

TEST_F(RmxParam, ValuesReadIntoTheCallersSizes) {
    // Three ints in the file, room for two: the third is read and dropped. One double
    // in the file, room for three: the others stay 0. A negative size reads no count.
    TextFile file("3 1\n 7 8 9\n 1.5e0\n" + Q("t") + " rest");
    // Without the flag the caller's 2 and 3 are the final sizes. The surplus int 9 still has to be
    // consumed, or it would be taken for the first double.
    ASSERT_EQ(RMXParam_Read_Values(file.get(), 2, 3, -1, &values, 0), 1);
    ASSERT_EQ(values.int_count, 2);
    EXPECT_EQ(values.ints[0], 7);
    EXPECT_EQ(values.ints[1], 8);
    ASSERT_EQ(values.double_count, 3);
    EXPECT_EQ(values.doubles[0], 1.5);
    EXPECT_EQ(values.doubles[2], 0.0);
    EXPECT_EQ(values.text_count, 0);
    EXPECT_EQ(file.Rest(), "\n" + Q("t") + " rest");
}

// Each record announces more than the file delivers, or has something else in place of a number.
// The result must be 0, whatever part had been read by then.
TEST_F(RmxParam, DamagedValuesAreAReadErrorAndNeverOverrun) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The huge count is the largest int; with four bytes each, that many ints would take about 8
    // GB. Memory has to follow the values really found, so these cases end like any other short
    // file.
    const Case cases[] = {
        {"no counts", "x"},
        {"fewer ints than announced", "3 0 0\n 1 2\n"},
        {"a word among the doubles", "0 2 0\n 1.0 zwei\n"},
        {"fewer texts than announced", "0 0 2\n" + Q("a") + "\n"},
        // Counts a damaged file announces never size an allocation by themselves.
        {"huge int count", "2147483647 0 0\n 1 2 3\n"},
        {"huge double count", "0 2147483647 0\n 1.0\n"},
        {"huge text count", "0 0 2147483647\n" + Q("a")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextFile file(c.bytes);
        RMXPARAM_VALUES v{};
        EXPECT_EQ(RMXParam_Read_Values(file.get(), 0, 0, 0, &v, RMXPARAM_READ_SIZES_FROM_FILE), 0);
        // A failed read may leave the values read so far in the record, so it is freed after a
        // failure too.
        RMXParam_Free_Values(&v);
    }
}

TEST_F(RmxParam, TextValuesKeepNinetyNineCharactersAndAMissingQuoteIsAnEmptyText) {
    // Of the 150 characters 99 are stored. The following texts then each meet an x instead of an
    // opening byte, so the b is never reached, and the read still reports success.
    const std::string long_text(150, 'x');
    TextFile file("0 0 3\n" + Q(long_text) + "\n" + Q("b") + "\n");
    // The rest of the long text stays in the stream: the second and the third text find
    // no opening byte (the character found is consumed, the text is empty).
    ASSERT_EQ(RMXParam_Read_Values(file.get(), 0, 0, 0, &values, RMXPARAM_READ_SIZES_FROM_FILE), 1);
    EXPECT_EQ(std::string(values.texts[0]), std::string(99, 'x'));
    EXPECT_STREQ(values.texts[1], "");
    EXPECT_STREQ(values.texts[2], "");
}

// A negative count in the file is taken as 0 and is no read error. This differs from a negative
// size passed by the caller, which means that no count is expected.
TEST_F(RmxParam, NegativeCountsInAFileReadNothing) {
    TextFile file("-2 -1 0\n");
    ASSERT_EQ(RMXParam_Read_Values(file.get(), 0, 0, 0, &values, RMXPARAM_READ_SIZES_FROM_FILE), 1);
    EXPECT_EQ(values.int_count, 0);
    EXPECT_EQ(values.ints, nullptr);
    EXPECT_EQ(values.doubles, nullptr);
}

TEST_F(RmxParam, ResizingFreesTheTextsBeyondTheNewCount) {
    const char* const texts[] = {"a", "b", "c"};
    const int ints[] = {1, 2};
    RMXParam_Put_Values(&values, ints, nullptr, 2, nullptr, nullptr, nullptr, 0, nullptr, texts, nullptr, 3, nullptr);
    // Under the leak checker the second and third text must be gone.
    ASSERT_EQ(RMXParam_Resize_Values(&values, 4, -3, 1), 1);
    EXPECT_EQ(values.text_count, 1);
    EXPECT_STREQ(values.texts[0], "a");
    EXPECT_EQ(values.int_count, 4);
    EXPECT_EQ(values.ints[1], 2);
    EXPECT_EQ(values.ints[3], 0);
    EXPECT_EQ(values.double_count, 0);
    // Size 0 releases the array and leaves a null pointer, not an empty allocation.
    ASSERT_EQ(RMXParam_Resize_Values(&values, 0, 0, 0), 1);
    EXPECT_EQ(values.texts, nullptr);
    EXPECT_EQ(values.ints, nullptr);
    EXPECT_EQ(RMXParam_Resize_Values(nullptr, 1, 1, 1), 0);
}

// Accessors never fail: a bad position, a missing array or a null record gives a neutral value, so
// callers need no check of their own for ints and doubles.
TEST_F(RmxParam, AccessorsOutsideTheRecordGiveZeroOrTheEmptyText) {
    Fill_Example(&values);
    const char* const three[] = {"x", nullptr, "z"};
    // Puts only texts, so the ints and the double from the example stay. The text count grows from
    // 2 to 3, and a becomes x.
    RMXParam_Put_Values(&values, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, three, nullptr, 3,
                        nullptr);
    EXPECT_EQ(RMXParam_Int(&values, 1), -3);
    EXPECT_EQ(RMXParam_Int(&values, 2), 0);
    EXPECT_EQ(RMXParam_Int(&values, -1), 0);
    EXPECT_EQ(RMXParam_Double(&values, 0), 0.25);
    EXPECT_EQ(RMXParam_Double(&values, 1), 0.0);
    EXPECT_EQ(RMXParam_Int(nullptr, 0), 0);
    // For texts the two cases differ: outside the record the result is the empty text, but a slot
    // that exists and is unset gives null, as position 1 shows.
    ASSERT_NE(RMXParam_String(&values, 5), nullptr);
    EXPECT_STREQ(RMXParam_String(&values, 5), "");
    EXPECT_EQ(RMXParam_String(&values, 1), nullptr); // a null slot
    EXPECT_STREQ(RMXParam_String(&values, 2), "z");
    EXPECT_STREQ(RMXParam_String(nullptr, 0), "");
    // The positions lie within the counts, but there are no arrays, so testing the count alone
    // would end in a null access.
    RMXPARAM_VALUES counted_only{2, 2, 2, nullptr, nullptr, nullptr};
    EXPECT_EQ(RMXParam_Int(&counted_only, 0), 0);
    EXPECT_STREQ(RMXParam_String(&counted_only, 0), "");
}

TEST_F(RmxParam, HasValues) {
    EXPECT_EQ(RMXParam_Has_Values(nullptr), 0);
    RMXParam_Resize_Values(&values, 2, 2, 2);
    EXPECT_EQ(RMXParam_Has_Values(&values), 0); // slots, all zero or null
    // Negative zero compares equal to 0.0 and so is no value. A comparison of the bytes would get
    // this wrong.
    values.doubles[1] = -0.0;
    EXPECT_EQ(RMXParam_Has_Values(&values), 0);
    // There is no tolerance: a number that differs from zero at all counts, however small.
    values.doubles[1] = 1e-300;
    EXPECT_EQ(RMXParam_Has_Values(&values), 1);
    RMXParam_Clear_Values(&values);
    EXPECT_EQ(RMXParam_Has_Values(&values), 0);
    EXPECT_EQ(values.double_count, 2); // counts stay
    const char* const empty[] = {""};
    RMXParam_Put_Values(&values, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, empty, nullptr, 1,
                        nullptr);
    EXPECT_EQ(RMXParam_Has_Values(&values), 1); // a set slot, even an empty text
}

TEST_F(RmxParam, CopyMakesTheDestinationEqualToTheSource) {
    Fill_Example(&values);
    RMXPARAM_VALUES copy{};
    // The destination starts larger than the source, with 5 ints and 4 texts, so the copy has to
    // shrink it to 2 ints and 2 texts.
    RMXParam_Resize_Values(&copy, 5, 0, 4);
    // The text sits in a slot that the copy cuts off. It must be freed there, since nothing refers
    // to it afterwards.
    copy.texts[3] = Rmx_Strdup("test", "old");
    ASSERT_EQ(RMXParam_Copy_Values(&copy, &values), 1);
    EXPECT_EQ(Written([&](FILE* f) { RMXParam_Write_Values(f, &copy); }), kExampleValues);
    EXPECT_NE(copy.texts[0], values.texts[0]); // a copy, not the same text
    EXPECT_EQ(copy.texts[1], nullptr);
    // A null source stands for an empty record: the destination is emptied and the call succeeds.
    // Only a missing destination is an error.
    ASSERT_EQ(RMXParam_Copy_Values(&copy, nullptr), 1);
    EXPECT_EQ(copy.int_count + copy.double_count + copy.text_count, 0);
    EXPECT_EQ(RMXParam_Copy_Values(nullptr, &values), 0);
    RMXParam_Free_Values(&copy);
}

TEST_F(RmxParam, GetFillsFromTheRecordThenFromTheDefaults) {
    Fill_Example(&values);
    int ints[4];
    const int int_defaults[4] = {10, 11, 12, 13};
    double doubles[2];
    const char* texts[3];
    const char* const text_defaults[3] = {"d0", "d1", "d2"};
    // Four ints are wanted and the record has two, so positions 0 and 1 give 5 and -3, and
    // positions 2 and 3 take the defaults 12 and 13. Defaults are matched by position, not used up
    // from the front.
    ASSERT_EQ(RMXParam_Get_Values(&values, ints, int_defaults, 4, doubles, nullptr, 2, texts, text_defaults, 3), 1);
    EXPECT_EQ(std::vector<int>(ints, ints + 4), (std::vector<int>{5, -3, 12, 13}));
    EXPECT_EQ(doubles[0], 0.25);
    EXPECT_EQ(doubles[1], 0.0);
    // The caller gets the record's own pointer. It must not be freed, and it is no longer valid
    // once the record drops or replaces that text.
    EXPECT_EQ(texts[0], values.texts[0]); // the stored pointer
    // The slot lies inside the record, so its null is passed on and the default d1 is not used.
    // Defaults only serve positions beyond the count.
    EXPECT_EQ(texts[1], nullptr);
    EXPECT_STREQ(texts[2], "d2");
    const char* no_default[3];
    RMXParam_Get_Values(&values, nullptr, nullptr, 0, nullptr, nullptr, 0, no_default, nullptr, 3);
    EXPECT_STREQ(no_default[2], "");
    EXPECT_EQ(RMXParam_Get_Values(nullptr, ints, nullptr, 4, nullptr, nullptr, 0, nullptr, nullptr, 0), 0);
}

TEST_F(RmxParam, PutStoresThroughIndexMaps) {
    // Entry i goes from position from[i] to position to[i]; -1 skips it.
    const int ints[] = {100, 200, 300};
    // Entry 0 takes ints[2], which is 300, to position 4; entry 1 takes ints[0], which is 100, to
    // position 1. Entry 2 has destination -1 and is dropped, so 200 appears nowhere.
    const int from[] = {2, 0, 1};
    const int to[] = {4, 1, -1};
    const double doubles[] = {1.5, 2.5};
    // Only a destination map here: 1.5 goes to position 3 and 2.5 to position 0. The count becomes
    // 4, and the positions between are filled with zeros.
    const int double_to[] = {3, 0};
    const char* const texts[] = {"a", "b"};
    const int text_from[] = {1, -1};
    ASSERT_EQ(RMXParam_Put_Values(&values, ints, from, 3, to, doubles, nullptr, 2, double_to, texts, text_from, 2,
                                  nullptr),
              1);
    EXPECT_EQ(values.int_count, 5); // largest destination 4
    EXPECT_EQ(values.ints[4], 300);
    EXPECT_EQ(values.ints[1], 100);
    EXPECT_EQ(values.ints[0], 0);
    EXPECT_EQ(values.double_count, 4);
    EXPECT_EQ(values.doubles[3], 1.5);
    EXPECT_EQ(values.doubles[0], 2.5);
    // Entry 1 has source -1 and stores nothing, but its destination still counts towards the size.
    // Slot 1 therefore exists and is null.
    EXPECT_EQ(values.text_count, 2);
    EXPECT_STREQ(values.texts[0], "b");
    EXPECT_EQ(values.texts[1], nullptr);
    // A smaller put keeps the record's larger counts and replaces a text.
    const char* const again[] = {"c"};
    ASSERT_EQ(RMXParam_Put_Values(&values, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, again, nullptr,
                                  1, nullptr),
              1);
    EXPECT_EQ(values.int_count, 5);
    EXPECT_STREQ(values.texts[0], "c");
}

// Each head is written, compared, and then read from the expected bytes, so the reader is tested
// even where the writer fails.
TEST_F(RmxParam, HeadLines) {
    struct Case {
        const char* what;
        int type, number, id;
        const char* name;
        const char* comment;
        std::string bytes;
    };
    // The type is written in hexadecimal, so 16 becomes 0x10, and the number in decimal. The flag
    // at the end of the line is 1 only with a comment. The literal with byte 0x01 is split in two
    // because c and d are hexadecimal digits and would otherwise belong to the escape.
    const Case cases[] = {
        {"block header", 2, 1, 0, "RMXExportObject_Header", nullptr, "0x2 1 " + Q("RMXExportObject_Header") + " 0 0\n"},
        {"no name", 0x1f, -4, 9, nullptr, nullptr, "0x1f -4 " + Q("") + " 9 0\n"},
        {"with comment", 16, 3, 5, "n", "ab\ncd", "0x10 3 " + Q("n") + " 5 1\nTXB5\n" + Q("ab\x01" "cd") + "\n#EOC\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RMXPARAM_HEAD h{};
        ASSERT_EQ(RMXParam_Set_Head(c.type, c.number, c.id, c.name, &h), 1);
        if (c.comment) RMXParam_Set_Comment(strdup(c.comment), &h);
        EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(RMXParam_Write_Head(f, &h), 1); }), c.bytes);
        RMXParam_Free_Head(&h);

        // The added line shows where reading ends: behind the head line, or behind #EOC if there
        // is a comment.
        TextFile file(c.bytes + "after\n");
        ASSERT_EQ(RMXParam_Read_Head(file.get(), &h), 1);
        EXPECT_EQ(h.type, c.type);
        EXPECT_EQ(h.number, c.number);
        EXPECT_EQ(h.id, c.id);
        // A null name is written as an empty quoted text and so comes back as the empty text, not
        // as null.
        EXPECT_STREQ(h.name, c.name ? c.name : "");
        EXPECT_STREQ(h.comment, c.comment);
        EXPECT_EQ(file.Rest(), "after\n");
        RMXParam_Free_Head(&h);
    }
}

TEST_F(RmxParam, HeadTypesReadAsHexadecimalDecimalOrOctal) {
    struct Case {
        std::string bytes;
        int type, id, has_comment;
    };
    // The prefix decides the base: 0x10, 16 and 020 are all sixteen. What follows the name is
    // optional, and a missing ID or comment flag reads as 0.
    const Case cases[] = {
        {"0x10 1 " + Q("a") + " 2 0\n", 16, 2, 0},
        {"16 1 " + Q("a") + " 2 0\n", 16, 2, 0},
        {"020 1 " + Q("a") + " 2\n", 16, 2, 0}, // a missing flag is 0
        {"0x3 1 " + Q("a") + "\n", 3, 0, 0},    // missing ID and flag
        {"0x3 1 " + Q("a"), 3, 0, 0},           // no line after the name at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        TextFile file(c.bytes);
        RMXPARAM_HEAD h{};
        ASSERT_EQ(RMXParam_Read_Head(file.get(), &h), 1);
        EXPECT_EQ(h.type, c.type);
        EXPECT_EQ(h.id, c.id);
        EXPECT_EQ(h.comment, nullptr);
        RMXParam_Free_Head(&h);
    }
}

TEST_F(RmxParam, NamesOverOneHundredNinetyNineAreWrittenWholeAndReadCut) {
    const std::string name(250, 'n');
    RMXParam_Set_Head(7, 0, 1, name.c_str(), &head);
    const std::string bytes = Written([&](FILE* f) { RMXParam_Write_Head(f, &head); });
    EXPECT_EQ(bytes, "0x7 0 " + Q(name) + " 1 0\n");
    // Emptied first, so that the name checked below can only come from the file.
    RMXParam_Free_Head(&head);
    TextFile file(bytes);
    ASSERT_EQ(RMXParam_Read_Head(file.get(), &head), 1);
    EXPECT_EQ(std::string(head.name), std::string(199, 'n'));
    EXPECT_EQ(head.id, 1); // the rest of the name was skipped, the line read on
}

TEST_F(RmxParam, MalformedHeadsFail) {
    // Type, number and quoted name are required. The cases break off before each of them in turn,
    // or put a word where the number belongs or a name without quotes.
    const std::string cases[] = {"", "0x2", "0x2 x " + Q("a"), "0x2 1 a 0 0\n", "0x2 1 \n"};
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        TextFile file(bytes);
        EXPECT_EQ(RMXParam_Read_Head(file.get(), &head), 0);
        // A head may be partly filled when reading fails. Freeing it here lets the next case start
        // from an empty one.
        RMXParam_Free_Head(&head);
    }
    EXPECT_EQ(RMXParam_Read_Head(nullptr, &head), 0);
    EXPECT_EQ(RMXParam_Write_Head(nullptr, &head), 0);
    EXPECT_EQ(RMXParam_Init_Head(nullptr), 0);
    EXPECT_EQ(RMXParam_Set_Comment(nullptr, nullptr), 0);
}

TEST_F(RmxParam, AllocationFailuresAreReportedAndNeverEndTheProgram) {
    // The argument is the number of allocations that still succeed, so 0 makes the very next one
    // fail.
    rmxlib::Fail_Allocation(0);
    EXPECT_EQ(RMXParam_Set_Head(1, 2, 3, "name", &head), 0);
    EXPECT_EQ(head.name, nullptr);
    EXPECT_EQ(RMXParam_Set_Head(1, 2, 3, nullptr, &head), 1); // nothing to copy
    rmxlib::Fail_Allocation(1); // the doubles
    // The ints are allocated first and succeed, then the doubles fail. The function does not roll
    // back: 3 ints remain, and the count of doubles stays 0, so counts and arrays still agree and
    // the record can be freed.
    EXPECT_EQ(RMXParam_Resize_Values(&values, 3, 2, 1), 0);
    EXPECT_EQ(values.int_count, 3); // changed before the failure: stays changed
    EXPECT_EQ(values.double_count, 0);
    RMXParam_Free_Values(&values);
    // Each round fails one step later in reading the example. The Free_Values call at the end has
    // to cope with every partly read state and leaves the record empty for the next round.
    for (int n = 0; n < 5; ++n) { // ints, doubles, the text array, two texts
        SCOPED_TRACE(n);
        TextFile file(kExampleValues);
        rmxlib::Fail_Allocation(n);
        EXPECT_EQ(RMXParam_Read_Values(file.get(), 0, 0, 0, &values, RMXPARAM_READ_SIZES_FROM_FILE), 0);
        RMXParam_Free_Values(&values);
    }
    {
        TextFile file("0x2 1 " + Q("a") + " 0 0\n");
        rmxlib::Fail_Allocation(0);
        EXPECT_EQ(RMXParam_Read_Head(file.get(), &head), 0);
    }

    // The first text copy fails, the second is still made.
    RMXPARAM_VALUES source{};
    const char* const texts[] = {"a", "b"};
    RMXParam_Put_Values(&source, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, texts, nullptr, 2,
                        nullptr);
    // The record was emptied above, so allocation 0 is the text array and allocation 1 the copy of
    // a. The planned failure hits once, and the copy of b succeeds again.
    rmxlib::Fail_Allocation(1); // after the resize
    // Copying goes on past a failed text and reports the failure at the end. A 0 therefore does
    // not mean that the destination is unchanged.
    EXPECT_EQ(RMXParam_Copy_Values(&values, &source), 0);
    EXPECT_EQ(values.texts[0], nullptr);
    EXPECT_STREQ(values.texts[1], "b");
    // The record already has two slots, so the count starts directly with the first text copy.
    rmxlib::Fail_Allocation(0); // no resize needed: the first copy
    EXPECT_EQ(RMXParam_Put_Values(&values, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, texts, nullptr,
                                  2, nullptr),
              0);
    EXPECT_STREQ(values.texts[1], "b");
    RMXParam_Free_Values(&source);
}

// The size includes the closing zero byte, which makes 4 for abc and separates the empty text with
// 1 from null with 0.
TEST_F(RmxParam, TextStorage) {
    EXPECT_EQ(Text_Storage_Size(nullptr), 0);
    EXPECT_EQ(Text_Storage_Size(""), 1);
    EXPECT_EQ(Text_Storage_Size("abc"), 4);
    char* text = strdup("x");
    // Free_Text returns null so that freeing and resetting the pointer fit into one assignment.
    text = Free_Text(text);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(Free_Text(nullptr), nullptr);
}

TEST_F(RmxParam, NumbersUnderAGermanLocale) {
    // Static, so the directory with the locale data is made once and lasts until the program ends.
    static const j7test::TempDir locales;
    if (!j7test::Use_German_Locale(locales) || !std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale";
    Fill_Example(&values);
    // Under this locale printf and strtod use a decimal comma. The file must keep the point, or
    // 0.25 would be written as 2,500000e-01 and not be readable elsewhere.
    const std::string bytes = Written([&](FILE* f) { RMXParam_Write_Values(f, &values); });
    TextFile file(bytes);
    RMXPARAM_VALUES back{};
    const int read = RMXParam_Read_Values(file.get(), 0, 0, 0, &back, RMXPARAM_READ_SIZES_FROM_FILE);
    // Set back before the checks, because the locale belongs to the whole process and would carry
    // over into later tests. For this reason the read result is stored first and compared
    // afterwards.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(bytes, kExampleValues);
    EXPECT_EQ(read, 1);
    EXPECT_EQ(RMXParam_Double(&back, 0), 0.25);
    RMXParam_Free_Values(&back);
}

} // namespace

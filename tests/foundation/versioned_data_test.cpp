// Versioned text data files: the writer byte for byte, the reader at every version
// rule, texts with blanks and diameter signs, long texts, widths.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "counted_alloc.h"
#include "message_window.h"
#include "messages.h"
#include "platform_record.h"
#include "test_support.h"
#include "versioned_data.h"

namespace {

// A file written by fn and read back as bytes.
template <typename Fn>
std::string Written(Fn fn) {
    // The bytes are read while the file is still open, since a tmpfile is deleted as soon as it is
    // closed.
    FILE* f = std::tmpfile();
    fn(f);
    const std::string bytes = j7test::Read_All(f);
    std::fclose(f);
    return bytes;
}

// The caller owns the returned file and closes it once the reader is done with it.
FILE* Holding(const std::string& bytes) { return j7test::Temp_File_Holding(bytes); }

class VersionedData : public ::testing::Test {
protected:
    void SetUp() override {
        // The recorded calls outlive a test, so they are cleared on both sides: the tests below
        // count every PrintMessage.
        platform::Clear_Recorded_Calls();
        Set_Message_Mode(0);
    }
    void TearDown() override {
        // The writer keeps its output file between calls, and Written has already closed that
        // file. The null file detaches the writer, so that the next test starts with no output
        // file.
        Write_Data_Version(nullptr, 0);
        platform::Clear_Recorded_Calls();
    }
};

// One record at structure version 1.2, used both as the writer's expected output and as the
// reader's input, so both sides are held to the same bytes. A value carries a blank before and
// after it, hence two between neighbours; the blank inside "a b" is stored as 0x8C. The literal is
// split because the b would otherwise be read as another hex digit of the escape.
const std::string RECORD_1_2 = " 1.200000 # Strukturversionsnummer\n a\x8C" "b  3.500000e-03  7 \n";

} // namespace

TEST_F(VersionedData, WritesTheRecordByteForByte) {
    const std::string bytes = Written([](FILE* f) {
        EXPECT_EQ(Write_Comment_Line("Betondaten"), 1);  // no output file yet
        EXPECT_EQ(Write_Data_Version(f, 2.5), 0);
        EXPECT_EQ(Write_Comment_Line("Betondaten"), 0);
        EXPECT_EQ(Write_Struct_Version(1.2), 0);
        const double d = 0.0035;
        const int i = 7;
        EXPECT_EQ(Write_Typed_Value("a b", 't'), 0);
        EXPECT_EQ(Write_Typed_Value(&d, 'd'), 0);
        EXPECT_EQ(Write_Typed_Value(&i, 'i'), 0);
        // Here 1 does not mean failure: the line feed is in the expected bytes. The 1 for the
        // unknown type 'x' below does, and that call adds nothing to the file.
        EXPECT_EQ(Write_Newline(), 1);
        EXPECT_EQ(Write_Typed_Value(&i, 'x'), 1);
    });
    EXPECT_EQ(bytes, " 2.500000  # Datenversionsnummer\n# Betondaten\n" + RECORD_1_2);
}

TEST_F(VersionedData, EveryTypeAndPlaceholder) {
    const std::string bytes = Written([](FILE* f) {
        Write_Data_Version(f, 1);
        const char c = 'Q';
        Write_Typed_Value(&c, 'c');
        Write_Typed_Value("wort", 's');
        // An empty text would leave nothing between the blanks for the reader to find, so a fixed
        // marker stands in for it.
        Write_Typed_Value("", 't');           // the marker
        Write_Typed_Value(" ", 't');          // one blank
        Write_Typed_Value("\x8C" "12 mm", 't');  // diameter sign: the pair 0x8C 0x01
        // Gives, in this order, *, -1, 0, *** and ***; the unknown type after the loop writes
        // nothing.
        for (char t : {'c', 'd', 'i', 's', 't'}) Write_Placeholder_Value(t);
        EXPECT_EQ(Write_Placeholder_Value('x'), 1);
    });
    EXPECT_EQ(bytes, std::string(" 1.000000  # Datenversionsnummer\n") + " Q  wort  !\xA7$%&/()=?  \x8C " +
                         " \x8C\x01" "12\x8C" "mm " + " *  -1.000000e+00  0  ***  *** ");
}

TEST_F(VersionedData, LongTextsAreCutWithoutSplittingAPair) {
    // 253 letters and a diameter sign: the pair does not fit into 254 bytes, the text ends
    // before it.
    std::string text(253, 'x');
    text += '\x8C';
    const std::string bytes = Written([&](FILE* f) {
        Write_Data_Version(f, 1);
        Write_Typed_Value(text.c_str(), 't');
        // Single bytes can be cut anywhere, so 254 of the 300 letters stay, one more than above.
        Write_Typed_Value(std::string(300, 'y').c_str(), 't');
    });
    const std::string head = " 1.000000  # Datenversionsnummer\n";
    EXPECT_EQ(bytes, head + " " + std::string(253, 'x') + "  " + std::string(254, 'y') + " ");
}

TEST_F(VersionedData, ReadsTheRecordBackAtItsVersion) {
    FILE* f = Holding(" 2.5  # Datenversionsnummer\n# Kommentar\n" + RECORD_1_2);
    ASSERT_EQ(Read_Data_Version(f, 3.0), 0);
    EXPECT_EQ(Current_Data_Version(), 2.5);
    // Reads the record's own version, 1.2, and puts it on top of the file's 2.5 until
    // Pop_Data_Version below. A version equal to the limit is still accepted.
    ASSERT_EQ(Check_Data_Version(1.2), 0);
    char text[DATA_TOKEN_MAX + 1];
    double d = 0;
    int i = 0, later = 0;
    EXPECT_EQ(Read_Versioned_Value(text, 't', 1.0, 0), 0);
    EXPECT_STREQ(text, "a b");
    // A value introduced in exactly the record's version counts as present and is read.
    EXPECT_EQ(Read_Versioned_Value(&d, 'd', 1.2, 0), 0);
    EXPECT_EQ(d, 0.0035);
    // A value from version 1.3 takes its default (rounded half away from zero) and reads
    // nothing: the next value comes from where it stood.
    EXPECT_EQ(Read_Versioned_Value(&later, 'i', 1.3, -2.5), 0);
    EXPECT_EQ(later, -3);
    EXPECT_EQ(Read_Versioned_Value(&i, 'i', 1.0, 0), 0);
    EXPECT_EQ(i, 7);
    Pop_Data_Version();
    EXPECT_EQ(Current_Data_Version(), 2.5);
    // End of the file: a read error.
    EXPECT_EQ(Read_Versioned_Value(&i, 'i', 0, 0), 1);
    std::fclose(f);
    EXPECT_TRUE(platform::Recorded_Calls_Of("PrintMessage").empty());
}

TEST_F(VersionedData, ANewerRecordOrFileIsRefusedWithTheMessage) {
    FILE* f = Holding(" 1.0  # Datenversionsnummer\n" + RECORD_1_2);
    ASSERT_EQ(Read_Data_Version(f, 1.0), 0);
    EXPECT_EQ(Check_Data_Version(1.1), 2);
    std::fclose(f);
    FILE* g = Holding(" 4.0  # Datenversionsnummer\n");
    EXPECT_EQ(Read_Data_Version(g, 3.0), 2);
    std::fclose(g);
    FILE* h = Holding(" -1.0\n");
    // A negative version has its own return value and shows no message, so only the two refusals
    // above are counted below.
    EXPECT_EQ(Read_Data_Version(h, 3.0), -1);
    std::fclose(h);
    const auto shown = platform::Recorded_Calls_Of("PrintMessage");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].args.at(0), "Alte Programmversion -> kann Daten nicht lesen!");
}

TEST_F(VersionedData, TextsMarkersCommentsAndWidths) {
    // In the file a lone 0x8C is a blank and 0x8C 0x01 the diameter sign; the comment after the
    // second value must be skipped up to its line end.
    const std::string bytes = " 1.0 # D\n !\xA7$%&/()=?  \x8C # eine Bemerkung\n \x8C\x01" "12\x8C" "mm " +
                              std::string(" a\x8C\x8C\x01") + " " + std::string(256, 'z') + " ok";
    FILE* f = Holding(bytes);
    ASSERT_EQ(Read_Data_Version(f, 1.0), 0);
    char text[DATA_TOKEN_MAX + 1];
    EXPECT_EQ(Read_Versioned_Value(text, 't', 0, 0), 0);
    EXPECT_STREQ(text, "");  // the marker
    EXPECT_EQ(Read_Versioned_Value(text, 't', 0, 0), 0);
    EXPECT_STREQ(text, "");  // one blank
    EXPECT_EQ(Read_Versioned_Value(text, 't', 0, 0), 0);  // after the comment
    EXPECT_STREQ(text, "\x8C" "12 mm");
    EXPECT_EQ(Read_Versioned_Value(text, 't', 0, 0), 0);
    EXPECT_STREQ(text, "a \x8C");  // a lone 0x8C is a blank, the pair the sign
    EXPECT_EQ(Read_Versioned_Value(text, 's', 0, 0), 1);  // 256 bytes: longer than the width
    std::fclose(f);

    char decoded[] = "x\x8Cy\x8C\x01";
    // Decoding works in place and returns the new length: five bytes become x, blank, y and the
    // sign, which is 4.
    EXPECT_EQ(Decode_Text_Value(decoded), 4);
    EXPECT_STREQ(decoded, "x y\x8C");
    char blank[] = "\x8C";
    EXPECT_EQ(Decode_Text_Value(blank), 0);
    // Encoding also works in place and can lengthen the text, so the array is larger than its
    // content. The empty text becomes one 0x8C here, not the marker that Write_Typed_Value puts
    // into the file.
    char encode[8] = "";
    EXPECT_EQ(Encode_Text_Value(encode), 1);
    EXPECT_STREQ(encode, "\x8C");
    char encode2[8] = "a b ";
    EXPECT_EQ(Encode_Text_Value(encode2), 4);
    EXPECT_STREQ(encode2, "a\x8C" "b\x8C");
}

TEST_F(VersionedData, SkipsTextsIntsAndLongTexts) {
    Reset_Alloc_Count();
    // The line feed and the double blank go into the file unencoded; the length written before
    // them, 7 + 1 + 8 = 16, tells the reader where the text ends.
    char* long_text = Counted_Strdup("Zeile 1\nZeile  2");
    const std::string bytes = Written([&](FILE* f) {
        Write_Data_Version(f, 1.5);
        Write_Long_Text(&long_text);
        Write_Long_Text(nullptr);
        const int i = 42;
        Write_Typed_Value(&i, 'i');
        Write_Typed_Value("drop me", 't');
        Write_Typed_Value("kept", 's');
    });
    EXPECT_EQ(bytes, " 1.500000  # Datenversionsnummer\n 16 Zeile 1\nZeile  2\n 0 \n 42  drop\x8Cme  kept ");
    FILE* f = Holding(bytes);
    ASSERT_EQ(Read_Data_Version(f, 2.0), 0);
    // Starts with a counted text because the reader replaces what the pointer holds: if "old" were
    // not released, the count at the end would not be 0.
    char* back = Counted_Strdup("old");
    EXPECT_EQ(Read_Versioned_Long_Text(&back, 1.5, "default"), 0);
    EXPECT_STREQ(back, "Zeile 1\nZeile  2");
    EXPECT_EQ(Read_Versioned_Long_Text(&back, 1.0, nullptr), 0);
    EXPECT_EQ(back, nullptr);  // length 0
    // 1.51 lies above the file's 1.5, so nothing is read and the position stays; the 42 is still
    // next after both defaults.
    EXPECT_EQ(Read_Versioned_Long_Text(&back, 1.51, "default"), 0);  // not reached: the default
    EXPECT_STREQ(back, "default");
    EXPECT_EQ(Read_Versioned_Int(1.6, 2.5), 3);  // not reached
    EXPECT_EQ(Read_Versioned_Int(1.5, 0), 42);
    // Skips "drop me" as a whole, since its blank is stored as 0x8C and does not end the token.
    EXPECT_EQ(Skip_Value('t'), 0);
    char word[DATA_TOKEN_MAX + 1];
    EXPECT_EQ(Read_Versioned_Text(word, 1.49, "x"), 0);
    EXPECT_STREQ(word, "kept");
    EXPECT_EQ(Read_Versioned_Text(word, 1.6, "x"), 0);
    EXPECT_STREQ(word, "x");
    EXPECT_EQ(Read_Int(), 1);  // nothing left
    std::fclose(f);
    Counted_Free(back);
    Counted_Free(long_text);
    EXPECT_EQ(Alloc_Count(), 0);
}

TEST_F(VersionedData, TellSeekAndPushedVersions) {
    FILE* f = Holding(" 1.0 # D\n C20/25 ");
    ASSERT_EQ(Read_Data_Version(f, 1.0), 0);
    const int at = Data_File_Tell();
    char text[DATA_TOKEN_MAX + 1];
    Read_Versioned_Value(text, 's', 0, 0);
    // Goes back to before the token, so that the second read meets C20/25 again and not the end of
    // the file.
    Data_File_Seek(at);
    Push_Data_Version(0.0);
    EXPECT_EQ(Current_Data_Version(), 0.0);
    Read_Versioned_Value(text, 's', 0, 0);
    EXPECT_STREQ(text, "C20/25");
    // Replaces the pushed version and adds no level, so the single pop below leads back to the
    // file's 1.0.
    Set_Current_Data_Version(0.5);
    EXPECT_EQ(Current_Data_Version(), 0.5);
    Pop_Data_Version();
    EXPECT_EQ(Current_Data_Version(), 1.0);
    EXPECT_EQ(Data_Reader_File(), f);
    std::fclose(f);
}

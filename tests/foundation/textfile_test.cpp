// Text data files: keyword sections, line readers, quoted and delimited strings,
// number readers, trimming into module buffers and text widths.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core_charset.h"
#include "platform_record.h"
#include "screen_text.h"
#include "textfile.h"
#include "textfile_trim.h"

namespace {

// A read-and-write stream holding the given bytes, positioned at the start.
class Stream {
public:
    explicit Stream(const std::string& bytes) : f_(std::tmpfile()) {
        std::fwrite(bytes.data(), 1, bytes.size(), f_);
        std::rewind(f_);
    }
    ~Stream() { std::fclose(f_); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    operator FILE*() const { return f_; }
    // Everything from the current position to the end.
    std::string Rest() {
        std::string s;
        int c;
        while ((c = std::fgetc(f_)) != EOF) s += static_cast<char>(c);
        return s;
    }
    // Everything that was written, from the start.
    std::string All() {
        std::fflush(f_);
        std::rewind(f_);
        return Rest();
    }

private:
    FILE* f_;
};

const std::string Q_OPEN(1, BYTE_QUOTE_OPEN);
const std::string Q_CLOSE(1, BYTE_QUOTE_CLOSE);

std::string Letters(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>('a' + i % 26);
    return s;
}

} // namespace

TEST(FindKeywordLine, FindsTheFirstLineBeginningWithTheKeyword) {
    Stream f("x\n#EC5\n#EC5 weiter\nNAD/Version 3\nende\n");
    ASSERT_EQ(Find_Keyword_Line("#EC5", f, nullptr), 1);
    EXPECT_EQ(f.Rest(), "#EC5 weiter\nNAD/Version 3\nende\n");
    // The search rewinds: found again after the file was read to its end.
    int version = -1;
    ASSERT_EQ(Find_Keyword_Line("NAD/Version", f, &version), 1);
    EXPECT_EQ(version, 3);
    EXPECT_EQ(f.Rest(), "ende\n");
    ASSERT_EQ(Find_Keyword_Line("#EC5 w", f, nullptr), 1);
    EXPECT_EQ(Find_Keyword_Line("#EC3", f, nullptr), 0);
}

TEST(FindKeywordLine, ValueOnlyWhenANumberFollows) {
    Stream f("#EC5\n#EC2 x\n#EC9-4\n");
    int value = -7;
    ASSERT_EQ(Find_Keyword_Line("#EC5", f, &value), 1);
    EXPECT_EQ(value, -7);
    ASSERT_EQ(Find_Keyword_Line("#EC2", f, &value), 1);
    EXPECT_EQ(value, -7);
    ASSERT_EQ(Find_Keyword_Line("#EC9", f, &value), 1);
    EXPECT_EQ(value, -4);
    EXPECT_EQ(Find_Keyword_Line(nullptr, f, &value), 0);
    EXPECT_EQ(Find_Keyword_Line("#EC5", nullptr, &value), 0);
}

TEST(FindKeywordLine, AnOverlongLineIsOneLine) {
    // The keyword stands after 600 characters of a long line: it does not begin a line.
    Stream f(std::string(600, 'a') + "#KEY 1\n#KEY 2\nrest\n");
    int value = 0;
    ASSERT_EQ(Find_Keyword_Line("#KEY", f, &value), 1);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(f.Rest(), "rest\n");
}

// A NUL byte inside a line ends the line's text, not the line: the line after it is
// read as a line of its own (it was taken for the first line's rest and skipped).
TEST(FindKeywordLine, ANulByteInALineDoesNotTakeTheNextLine) {
    Stream f(std::string("EINWIRK-2003 7\0x\nFREMD 1 2\n 3 4\n", 32));
    int version = 0;
    ASSERT_EQ(Find_Keyword_Line("EINWIRK-2003", f, &version), 1);
    EXPECT_EQ(version, 7);
    EXPECT_EQ(f.Rest(), "FREMD 1 2\n 3 4\n");
    // The same for the number lines: each NUL line is one line.
    Stream g(std::string("1 2\0 9\n3 4\n", 11));
    int v[2] = {};
    EXPECT_EQ(Read_Int_Line(g, v, 2), 1);
    EXPECT_EQ(std::vector<int>(v, v + 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(Read_Int_Line(g, v, 2), 1);
    EXPECT_EQ(std::vector<int>(v, v + 2), (std::vector<int>{3, 4}));
    // A search passes over a line with a NUL byte and still finds the keyword after it.
    Stream h(std::string("a\0b\n#KEY 5\n", 11));
    int value = 0;
    ASSERT_EQ(Find_Keyword_Line("#KEY", h, &value), 1);
    EXPECT_EQ(value, 5);
}

TEST(FindLineBeginning, ComparesTheFirstCharactersOfEachLine) {
    Stream f("ab\nabcdef\nxyz\nabc\n");
    ASSERT_EQ(Find_Line_Beginning(f, "abc", 1), 1); // "ab" is too short and passed over
    EXPECT_EQ(f.Rest(), "xyz\nabc\n");
    ASSERT_EQ(Find_Line_Beginning(f, "abc", 1), 1);
    ASSERT_EQ(Find_Line_Beginning(f, "abc", 0), 1); // goes on from the current line
    EXPECT_EQ(f.Rest(), "");
    EXPECT_EQ(Find_Line_Beginning(f, "abc", 0), 0);
    EXPECT_EQ(Find_Line_Beginning(f, "", 1), 0);
    EXPECT_EQ(Find_Line_Beginning(nullptr, "abc", 1), 0);
}

TEST(FindLineBeginning, TheReportReadersNameFindsTheSameLine) {
    Stream f("#EOC x\nnext\n");
    ASSERT_EQ(Find_Line_Exact(f, "#EOC", 1), 1);
    EXPECT_EQ(f.Rest(), "next\n");
}

TEST(LineReaders, BoundedLineSkipsTheRestOfALongLine) {
    Stream f("abcdefg\nxy\n\nlast");
    char buf[5];
    EXPECT_EQ(Read_Line_Bounded(f, buf, 5), 5);
    EXPECT_STREQ(buf, "abcd");
    EXPECT_EQ(Read_Line_Bounded(f, buf, 5), 3);
    EXPECT_STREQ(buf, "xy");
    EXPECT_EQ(Read_Line_Bounded(f, buf, 5), 1);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(Read_Line_Bounded(f, buf, 5), 5);
    EXPECT_STREQ(buf, "last");
    EXPECT_EQ(Read_Line_Bounded(f, buf, 5), 1); // end of file
    EXPECT_EQ(Read_Line_Bounded(f, nullptr, 5), -1);
    EXPECT_EQ(Read_Line_Bounded(f, buf, 0), -1);
    buf[0] = 'X';
    EXPECT_EQ(Read_Line_Bounded(nullptr, buf, 5), 1);
    EXPECT_STREQ(buf, "");
}

TEST(LineReaders, CarriageReturnBeforeTheLineFeedIsAccepted) {
    Stream f("ab\r\ncd\r\nef\n");
    char buf[16];
    EXPECT_EQ(Read_Line_Bounded(f, buf, sizeof buf), 3);
    EXPECT_STREQ(buf, "ab");
    ASSERT_NE(Read_Line_No_Newline(buf, sizeof buf, f), nullptr);
    EXPECT_STREQ(buf, "cd");
    ASSERT_NE(Read_Line_No_Newline(buf, sizeof buf, f), nullptr);
    EXPECT_STREQ(buf, "ef");
    EXPECT_EQ(Read_Line_No_Newline(buf, sizeof buf, f), nullptr);
}

TEST(LineReaders, SkipLineAndSkipWhite) {
    Stream f("erste Zeile\n \t\n  \rX");
    Skip_Line(f);
    EXPECT_EQ(Skip_White(f), '\r'); // a carriage return alone ends no line
    EXPECT_EQ(Skip_White_Chars(f), 'X');
    EXPECT_EQ(Skip_White(f), EOF);
}

// A line that ends with CR LF (a file written on Windows) ends as one with LF alone: the
// quoted name on the next line is found, as in the same file with LF.
TEST(LineReaders, SkipWhiteTakesCrLfAsALineEnd) {
    Stream f("0\r\n\r\n\xAEnachweis.def\xAF\r\n \r\n");
    int value = -1;
    ASSERT_EQ(std::fscanf(f, "%d", &value), 1);
    char buf[256];
    EXPECT_EQ(Read_Quoted_Token(f, buf), 12);
    EXPECT_STREQ(buf, "nachweis.def");
    EXPECT_EQ(Skip_White(f), EOF);
    Stream g("\r\r\n");
    EXPECT_EQ(Skip_White(g), '\r');
    EXPECT_EQ(Skip_White(g), EOF);
}

TEST(QuotedStrings, TokenSkipsWhiteSpaceAndReadsToTheClosingByte) {
    Stream f(" \t\n" + Q_OPEN + "Deutschland" + Q_CLOSE + Q_OPEN + Q_CLOSE + "\n" + Q_OPEN + "offen");
    char buf[256];
    EXPECT_EQ(Read_Quoted_Token(f, buf), 11);
    EXPECT_STREQ(buf, "Deutschland");
    EXPECT_EQ(Read_Quoted_Token(f, buf), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(Read_Quoted_Token(f, buf), 5); // the end of the file ends the string
    EXPECT_STREQ(buf, "offen");
    EXPECT_EQ(Read_Quoted_Token(f, buf), -1);
}

TEST(QuotedStrings, TokenWithAWrongOpeningByteConsumesOneByte) {
    Stream f("  xabc");
    char buf[256];
    EXPECT_EQ(Read_Quoted_Token(f, buf), -1);
    EXPECT_EQ(f.Rest(), "abc");
}

TEST(QuotedStrings, TokenAtItsLengthLimit) {
    const std::string exact = Letters(255), longer = Letters(300);
    Stream f(Q_OPEN + exact + Q_CLOSE + Q_OPEN + longer + Q_CLOSE + "!");
    char buf[256];
    EXPECT_EQ(Read_Quoted_Token(f, buf), 255);
    EXPECT_EQ(std::string(buf), exact);
    EXPECT_EQ(Read_Quoted_Token(f, buf), 255); // the closing byte of a full token was consumed
    EXPECT_EQ(std::string(buf), longer.substr(0, 255));
    EXPECT_EQ(f.Rest(), longer.substr(255) + Q_CLOSE + "!"); // the rest stays unread
}

TEST(QuotedStrings, NameOfNinetyNineCharactersAtMost) {
    const std::string name120 = Letters(120);
    Stream f(" \n" + Q_OPEN + Letters(99) + Q_CLOSE + Q_OPEN + name120 + Q_CLOSE);
    char buf[100];
    EXPECT_EQ(Read_Quoted_Name(f, buf), 99);
    EXPECT_EQ(std::string(buf), Letters(99));
    EXPECT_EQ(Read_Quoted_Name(f, buf), 99);
    EXPECT_EQ(std::string(buf), name120.substr(0, 99));
    // The next read goes on at character 101 of the name.
    EXPECT_EQ(f.Rest(), name120.substr(100) + Q_CLOSE);
}

TEST(QuotedStrings, NameWithoutOpeningByte) {
    Stream f(" Deutschland");
    char buf[100] = "alt";
    EXPECT_EQ(Read_Quoted_Name(f, buf), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(f.Rest(), "eutschland"); // the wrong byte was consumed
}

TEST(QuotedStrings, WriteAndReadBack) {
    Stream f("");
    EXPECT_EQ(Write_Quoted_String(f, "Holz C24"), 0);
    EXPECT_EQ(Write_Quoted_String(f, nullptr), 0);
    EXPECT_EQ(f.All(), Q_OPEN + "Holz C24" + Q_CLOSE + Q_OPEN + Q_CLOSE);
    std::rewind(f);
    char buf[256];
    EXPECT_EQ(Read_Quoted_Token(f, buf), 8);
    EXPECT_STREQ(buf, "Holz C24");
    EXPECT_EQ(Write_Quoted_String(nullptr, "x"), 1);
}

// A quote byte inside a text never ends (or opens) its quoted text: it is written as the
// double quote, so that the reader gives the whole text and what follows it.
TEST(QuotedStrings, AQuoteByteInsideTheTextIsWrittenAsTheDoubleQuote) {
    Stream f("");
    EXPECT_EQ(Write_Quoted_String(f, "Wind " "\xAF" "A" "\xAE"), 0);
    EXPECT_EQ(Write_Delimited_String(f, "DE " "\xAE" "neu" "\xAF", BYTE_QUOTE_OPEN, BYTE_QUOTE_CLOSE), 0);
    std::fputs(" 1\n", f);
    EXPECT_EQ(f.All(), Q_OPEN + "Wind \"A\"" + Q_CLOSE + Q_OPEN + "DE \"neu\"" + Q_CLOSE + " 1\n");
    std::rewind(f);
    char buf[256];
    EXPECT_EQ(Read_Quoted_Token(f, buf), 8);
    EXPECT_STREQ(buf, "Wind \"A\"");
    EXPECT_EQ(Read_Quoted_Token(f, buf), 8);
    EXPECT_STREQ(buf, "DE \"neu\"");
    EXPECT_EQ(f.Rest(), " 1\n");
    EXPECT_EQ(Quotable_Text("\xAE" "a" "\xAF" "b\x84"), "\"a\"b\x84");
    EXPECT_EQ(Quotable_Text(nullptr), "");
    // Other delimiters are no quoted text.
    Stream w("");
    EXPECT_EQ(Write_Delimited_String(w, "a\xAF" "b", '<', '>'), 0);
    EXPECT_EQ(w.All(), "<a\xAF" "b>");
}

TEST(QuotedStrings, AFailedWriteIsReported) {
    FILE* ro = std::fopen("/dev/null", "r");
    ASSERT_NE(ro, nullptr);
    std::setvbuf(ro, nullptr, _IONBF, 0);
    EXPECT_EQ(Write_Quoted_String(ro, "x"), 1);
    EXPECT_EQ(Write_Delimited_String(ro, "x", '[', ']'), 1);
    std::fclose(ro);
}

TEST(DelimitedStrings, CutToTheBufferAndTheRestSkipped) {
    Stream f(" [abcdefg] \n[x]  y");
    char buf[5];
    EXPECT_EQ(Read_Delimited_String(f, buf, 5, '[', ']'), 4);
    EXPECT_STREQ(buf, "abcd");
    EXPECT_EQ(Read_Delimited_String(f, buf, 5, '[', ']'), 1);
    EXPECT_STREQ(buf, "x");
    EXPECT_EQ(Read_Delimited_String(f, buf, 5, '[', ']'), 0); // no opening character
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(Read_Delimited_String(nullptr, buf, 5, '[', ']'), -1);
    EXPECT_EQ(Read_Delimited_String(f, nullptr, 5, '[', ']'), -1);

    Stream w("");
    EXPECT_EQ(Write_Delimited_String(w, "Text", '<', '>'), 0);
    EXPECT_EQ(Write_Delimited_String(w, nullptr, '<', '>'), 0);
    EXPECT_EQ(Write_Delimited_String(nullptr, "x", '<', '>'), 1);
    EXPECT_EQ(w.All(), "<Text><>");
}

TEST(NumberReaders, LineReadersFillMissingValuesWithZero) {
    Stream f("1.5 -2e3\n1 2\n0x1F 017 -3 9\n" + std::string(250, ' ') + "7\nnext 5\n");
    double d[4] = {9, 9, 9, 9};
    EXPECT_EQ(Read_Double_Line(f, d, 4), 1);
    EXPECT_EQ(d[0], 1.5);
    EXPECT_EQ(d[1], -2000.0);
    EXPECT_EQ(d[2], 0.0);
    EXPECT_EQ(d[3], 0.0);
    int v[4] = {9, 9, 9, 9};
    EXPECT_EQ(Read_Int_Line(f, v, 4), 1);
    EXPECT_EQ(std::vector<int>(v, v + 4), (std::vector<int>{1, 2, 0, 0}));
    EXPECT_EQ(Read_Int_Line(f, v, 3), 1);
    EXPECT_EQ(std::vector<int>(v, v + 3), (std::vector<int>{31, 15, -3})); // hexadecimal and octal
    EXPECT_EQ(Read_Int_Line(f, v, 1), 1); // a line longer than 199 characters is one line
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(Read_Int_Line(f, v, 2), 1); // no number at the start: all 0
    EXPECT_EQ(std::vector<int>(v, v + 2), (std::vector<int>{0, 0}));
    v[0] = v[1] = 9;
    EXPECT_EQ(Read_Int_Line(f, v, 2), 0); // end of file
    EXPECT_EQ(std::vector<int>(v, v + 2), (std::vector<int>{0, 0}));
}

TEST(NumberReaders, StreamReadersGoAcrossLines) {
    Stream f("1\n2 3\n  x");
    double d[4] = {9, 9, 9, 9};
    EXPECT_EQ(Read_Doubles(f, d, 4), 3);
    EXPECT_EQ(std::vector<double>(d, d + 4), (std::vector<double>{1, 2, 3, 0}));
    Stream g("0x10\n-4");
    int v[3] = {9, 9, 9};
    EXPECT_EQ(Read_Ints(g, v, 3), 2);
    EXPECT_EQ(std::vector<int>(v, v + 3), (std::vector<int>{16, -4, 0}));
    EXPECT_EQ(Read_Ints(g, v, 0), 0);
    EXPECT_EQ(Read_Doubles(nullptr, d, 2), 0);
}

TEST(Trim, CopyLengthAndPad) {
    EXPECT_STREQ(Trim_Copy("  ab  "), "ab");
    EXPECT_STREQ(Trim_Copy("\tab\t "), "\tab\t"); // only blanks
    EXPECT_STREQ(Trim_Copy("    "), "");
    EXPECT_STREQ(Trim_Copy(nullptr), "");
    EXPECT_EQ(std::strlen(Trim_Copy(std::string(600, 'x').c_str())), 511u);
    EXPECT_EQ(Trimmed_Length("ab  "), 2);
    EXPECT_EQ(Trimmed_Length("   "), 0);
    EXPECT_EQ(Trimmed_Length(nullptr), 0);
    EXPECT_STREQ(Pad_String("ab", 4), "ab  ");
    EXPECT_STREQ(Pad_String("abcdef", 3), "abc");
    EXPECT_STREQ(Pad_String(nullptr, 2), "  ");
    EXPECT_EQ(std::strlen(Pad_String("x", 600)), 511u);
}

TEST(Trim, InPlaceAndCopyByFlags) {
    struct Case {
        const char* text;
        int flags;
        const char* expect;
    } cases[] = {
        {" \tab \n", 3, "ab"}, {" \tab \n", 1, "ab \n"}, {" \tab \n", 2, " \tab"}, {" \t\n", 3, ""},
    };
    for (const Case& c : cases) {
        char buf[32];
        std::strcpy(buf, c.text);
        EXPECT_EQ(Trim_In_Place(buf, c.flags), static_cast<int>(std::strlen(c.expect)));
        EXPECT_STREQ(buf, c.expect);
    }
    EXPECT_EQ(Trim_In_Place(nullptr, 3), 0);

    char dst[6];
    EXPECT_EQ(Copy_Trim_Pad(" ab ", dst, 6, 7), 5);
    EXPECT_STREQ(dst, "ab   ");
    EXPECT_EQ(Copy_Trim_Pad("abcdefgh", dst, 6, 0), 5);
    EXPECT_STREQ(dst, "abcde");
    EXPECT_EQ(Copy_Trim_Pad(nullptr, dst, 4, 4), 3);
    EXPECT_STREQ(dst, "   ");
    EXPECT_EQ(Copy_Trim_Pad(" a", dst, 6, 1), 1);
    EXPECT_STREQ(dst, "a");
    EXPECT_EQ(Copy_Trim_Pad("a", nullptr, 6, 1), 0);
    EXPECT_EQ(Copy_Trim_Pad("a", dst, 0, 1), 0);
}

TEST(TextWidth, MeasuredInTheCurrentOrAGivenFont) {
    EXPECT_EQ(Text_Pixel_Width("abc"), 3 * TEXT_FIXED_CHAR_WIDTH);
    EXPECT_EQ(Text_Pixel_Width(""), 0);
    EXPECT_EQ(Text_Pixel_Width(nullptr), 0);

    platform::Set_Text_Measurer([](const char*, int n, int font) { return n * (font == 4098 ? 5 : 9); });
    platform::Clear_Recorded_Calls();
    EXPECT_EQ(Text_Pixel_Width("abcd"), 36);
    EXPECT_EQ(Text_Pixel_Width_Font("abcd", 4098), 20);
    EXPECT_EQ(Current_RFont(), RFONT_NORMAL); // restored
    ASSERT_EQ(platform::Recorded_Calls_Of("Pop_RFont").size(), 1u);
    EXPECT_EQ(platform::Recorded_Calls_Of("Pop_RFont")[0].args[0], "4098");
    EXPECT_EQ(platform::Recorded_Calls_Of("Push_RFont").size(), 1u);
    platform::Set_Text_Measurer({});
}

// Reading a list file: every block form the writers produce, the skipped unknowns, and
// the damaged files that must be refused as a whole with their line.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "lqt_reader.h"

namespace {

lqt::Document Read(const std::string& bytes) {
    lqt::Document d;
    lqt::Read_Error e;
    EXPECT_TRUE(lqt::Read_Document(bytes.data(), bytes.size(), d, e)) << e.line << ": " << e.reason;
    return d;
}

TEST(LqtReader, ParagraphBlockWithEveryHeaderFieldAndASwitch) {
    // Flags 0x10 space, 0x20 margins, 0x40 two tab stops, 0x400 line factor, 0x800 second
    // value, 0x200 counts; then a switch (closing record 0x4) to a plain paragraph and
    // the block's end with 0.1 cm of space.
    const lqt::Document d = Read(
        "\n#SHOWPARA\n0xe70\n7\n2 0.2\n2 1.5 2 0.5\n0x0 2\n2 3\n1 8.5\n1.5\n2 4\n1 2\n-1\n"
        " erste\n zweite\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n dritte\r\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n");
    ASSERT_EQ(d.items.size(), 1u);
    const auto& block = std::get<lqt::Paragraph_Block>(d.items[0]);
    ASSERT_EQ(block.paragraphs.size(), 2u);
    const lqt::Paragraph& p = block.paragraphs[0];
    EXPECT_EQ(p.style, 7);
    EXPECT_DOUBLE_EQ(p.space_before.value, 0.2);
    EXPECT_DOUBLE_EQ(p.left_margin.value, 1.5);
    EXPECT_DOUBLE_EQ(p.right_margin.value, 0.5);
    ASSERT_EQ(p.tabs.size(), 2u);
    EXPECT_EQ(p.tabs[1].unit, 1);
    EXPECT_DOUBLE_EQ(p.tabs[1].value, 8.5);
    EXPECT_DOUBLE_EQ(p.line_factor, 1.5);
    EXPECT_EQ(p.lines, (std::vector<std::string>{"erste", "zweite"}));
    const lqt::Paragraph& q = block.paragraphs[1];
    EXPECT_EQ(q.style, 4);
    EXPECT_EQ(q.lines, (std::vector<std::string>{"dritte"}));
    EXPECT_DOUBLE_EQ(q.space_after.value, 0.1);
}

TEST(LqtReader, TablesOfEveryForm) {
    // A grid table, a one-column table without a tab line, a multi-column table without
    // stops (empty tab line), the older note form that ends at the next record, and
    // the literature heading (a header line only).
    const lqt::Document d = Read(
        "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 2\n 3.000000 11.000000\n Nr  a\n    mm\n  1  2.0\n#END_OF_TEXT\n"
        "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0\n Nr\n  1\n#END_OF_TEXT\n"
        "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0 0 0 0 0 0 0 0 2\n\n Nr  a\n  1  2\n#END_OF_TEXT\n"
        "#SHOWTABLE\n 0 0 1\n Notiz\n 0 0 0 0\n#SETYPOSITION\n1 -0.85\n"
        "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n");
    ASSERT_EQ(d.items.size(), 6u);
    const auto& grid = std::get<lqt::Table>(d.items[0]);
    EXPECT_TRUE(grid.grid);
    EXPECT_EQ(grid.tabs, (std::vector<double>{3.0, 11.0}));
    EXPECT_EQ(grid.title_lines, 1);
    EXPECT_EQ(grid.unit_lines, 1);
    EXPECT_EQ(grid.lines, (std::vector<std::string>{"Nr  a", "   mm", " 1  2.0"}));
    EXPECT_EQ(std::get<lqt::Table>(d.items[1]).lines.size(), 2u);
    EXPECT_EQ(std::get<lqt::Table>(d.items[2]).lines, (std::vector<std::string>{"Nr  a", " 1  2"}));
    const auto& note = std::get<lqt::Table>(d.items[3]);
    EXPECT_EQ(note.header_counts[2], 1);
    EXPECT_EQ(note.header_lines, (std::vector<std::string>{"Notiz"}));
    EXPECT_TRUE(note.lines.empty());
    EXPECT_EQ(std::get<lqt::Layout_Record>(d.items[4]).kind, lqt::Record_Kind::set_y_position);
    EXPECT_EQ(std::get<lqt::Table>(d.items[5]).header_lines, (std::vector<std::string>{"Literatur und Normen:"}));
}

TEST(LqtReader, GraficBlockRecordsCaptionsAndEmbeddedPicture) {
    const lqt::Document d = Read(
        "#SHOWGRAFIC\n 1 0 1\n oben\n Titel\n 0 0 0\n-1\n0.000000 10.000000 0.000000 5.000000\n"
        " 1  0.000000 0.000000 10.000000 0.000000\n"
        " 18 3 0 0 1 0 0 1 \n"
        " 9 1.0 2.0 1.0 2.0 210 \xAEMit \xAB\x41\xBB und Blank\xAF\n"
        " 38 2 0.15 0.15 0\n"
        "27 0 2.200000 %FONT%\\skizze.ocm\n"
        " 99 unbekannt 1 2\n"
        " -1\n"
        "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 65536 1\n0 0 0 0\n0 10 0 5\n"
        "75 4098 0 3 2 2 \xAE.png\xAF\n{89504e\n47}\n0\n\n");
    ASSERT_EQ(d.items.size(), 2u);
    const auto& g = std::get<lqt::Grafic>(d.items[0]);
    EXPECT_TRUE(g.caption_present[0]);
    EXPECT_FALSE(g.caption_present[1]);
    EXPECT_EQ(g.captions[2], "Titel");
    EXPECT_DOUBLE_EQ(g.extents[1], 10.0);
    ASSERT_EQ(g.records.size(), 6u);
    EXPECT_EQ(g.records[1].numbers.size(), 7u);
    EXPECT_EQ(g.records[2].text, "Mit \xAB\x41\xBB und Blank");  // from the first 0xAE to the last 0xAF
    EXPECT_EQ(g.records[4].code, 27);
    EXPECT_EQ(g.records[4].text, "%FONT%\\skizze.ocm");
    EXPECT_EQ(g.records[5].code, 99);  // kept, but nothing read of it
    const auto& picture = std::get<lqt::Grafic>(d.items[1]);
    EXPECT_EQ(picture.mode, 1);
    EXPECT_EQ(picture.head_flags, 65536);
    ASSERT_EQ(picture.records.size(), 1u);
    EXPECT_EQ(picture.records[0].data, (std::vector<unsigned char>{0x89, 0x50, 0x4e, 0x47}));
}

TEST(LqtReader, LayoutRecordsAndUnknownKeywordsAreSkippedUpToTheNextRecord) {
    const lqt::Document d = Read(
        "#SETFLAGS\n640\n#FUTURE_RECORD\n 1 2 3\nwhatever\n#SETBOOKMARK\n16 \xAE\xCE@1. Eingabe\xAF\n"
        "#SETBOOKMARK\n17\n#RESETMAXMARGIN\n#SETFLAGS\n80\n\n#POPMARGINS\n0 1 0.5 0\n"
        "stray line\n#CONTENTS\n Position 1: Titel \n");
    ASSERT_EQ(d.items.size(), 7u);
    const auto& bookmark = std::get<lqt::Layout_Record>(d.items[1]);
    EXPECT_EQ(bookmark.kind, lqt::Record_Kind::set_bookmark);
    EXPECT_EQ(bookmark.text, "\xCE@1. Eingabe");
    EXPECT_FALSE(std::get<lqt::Layout_Record>(d.items[2]).has_text);
    EXPECT_EQ(std::get<lqt::Layout_Record>(d.items[3]).kind, lqt::Record_Kind::reset_max_margin);
    EXPECT_EQ(std::get<lqt::Layout_Record>(d.items[5]).numbers, (std::vector<double>{0, 1, 0.5, 0}));
    EXPECT_EQ(std::get<lqt::Contents>(d.items[6]).title, "Position 1: Titel");
}

TEST(LqtReader, NumbersAtTheEdgesOfInt) {
    // A title count of a table that is no 0..2 means no title line, however large; a
    // negative hex flag word may take every bit (-0x80000000 is INT_MIN, not an overflow);
    // the largest and smallest int units are read as they stand.
    const lqt::Document d = Read(
        "#SHOWTABLE\n 0 0 0\n 4.44e48 1 -1 -1\n a\n#END_OF_TEXT\n"
        "#SHOWPARA\n-0x80000000\n7\n-1\n x\n#END_OF_TEXT\n0x1000\n-2147483648 0.1\n-1\n"
        "#SHOWPARA\n0x10\n7\n2147483647 0.2\n-1\n y\n#END_OF_TEXT\n0x0\n-1\n");
    ASSERT_EQ(d.items.size(), 3u);
    EXPECT_EQ(std::get<lqt::Table>(d.items[0]).title_lines, 0);
    const lqt::Paragraph& p = std::get<lqt::Paragraph_Block>(d.items[1]).paragraphs[0];
    EXPECT_EQ(p.flags, INT_MIN);
    EXPECT_EQ(p.space_after.unit, INT_MIN);
    EXPECT_EQ(std::get<lqt::Paragraph_Block>(d.items[2]).paragraphs[0].space_before.unit, INT_MAX);
}

struct Damaged {
    const char* name;
    std::string bytes;
    int line;
    const char* reason;  // part of the message
};

// The damaged files of the page tests, with the line that names the damage.
std::vector<Damaged> Damaged_Files() {
    return {
        {"ParagraphCutOffByTheEnd", "#SETFLAGS\n640\n\n#SHOWPARA\n0x0\n7\n-1\n text\n", 4, "endet vor"},
        {"ParagraphRunsIntoARecord", "#SHOWPARA\n0x0\n7\n-1\n text\n#SETFLAGS\n640\n", 1, "endet vor"},
        {"ParagraphWithoutItsEndLine", "#SHOWPARA\n0x0\n7\n-1\n text\n#END_OF_TEXT\n0x0\n", 1, "endet vor"},
        {"FlagWordUnreadable", "#SHOWPARA\n0xZZ\n7\n-1\n", 2, "Zahl"},
        {"TabCountBeyondTheFile", "#SHOWPARA\n0x40\n7\n0x0 500\n2 1\n-1\n", 4, "Anzahl"},
        {"MoveWithoutANumber", "#SETYPOSITION\n1 abc\n", 2, "Zahl"},
        {"RecordCutOffByTheEnd", "#SETMARGINS\n", 1, "endet vor"},
        {"TableHeaderCountsBeyondTheFile", "#SHOWTABLE\n 5 0 0\n a\n#END_OF_TEXT\n", 2, "Anzahl"},
        {"TableTabLineShort", "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 4\n 3.0 5.0\n Nr\n#END_OF_TEXT\n", 4, "Anzahl"},
        {"TableCutOffByTheEnd", "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 3.0\n Nr\n  1\n", 1, "endet vor"},
        {"GraficCutOffByTheEnd", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 0 1\n 1  0 0 1 1\n", 1, "endet vor"},
        {"PolygonCountBeyondItsLine", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 0 1\n 18 5 0 0 1 1\n -1\n", 6, "Anzahl"},
        {"LineRecordWithAWord", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 0 1\n 1  0 0 x 1\n -1\n", 6, "Zahl"},
        {"ExtentsMissing", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1\n -1\n", 5, "Zahl"},
        {"TextRecordWithoutText", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 0 1\n 9 1 1 1 1 210\n -1\n", 6, "Text"},
        {"EmbeddedPictureNotHex", "#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n75 4096 0 0 \xAE.png\xAF\n{89zz}\n0\n", 7,
         "Bild"},
        {"EmbeddedPictureCutOff", "#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n75 4096 0 0 \xAE.png\xAF\n{8950\n", 1,
         "endet vor"},
        {"CaptionCountBeyondTheFile", "#SHOWGRAFIC\n 1 1 1\n eins\n", 4, "Anzahl"},
        // Integer fields (units, modes, flag words) whose number lies beyond int's range.
        {"SpaceUnitBeyondInt", "#SHOWPARA\n0x10\n7\n4e48 0.2\n-1\n", 4, "Zahl"},
        {"MarginUnitBeyondInt", "#SHOWPARA\n0x20\n7\n2 1.5 -3e9 0.5\n-1\n", 4, "Zahl"},
        {"GraficModeBeyondInt", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n2147483648\n0 1 0 1\n -1\n", 4, "Zahl"},
        {"GraficHeadFlagsBeyondInt", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-999 1e10 1\n0 1 0 1\n -1\n", 4, "Zahl"},
        {"PictureFlagsBeyondInt", "#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n75 1e12 0 0 \xAE.png\xAF\n0\n", 6,
         "Zahl"},
        // Codes and slot numbers of layout and graphic records that the layout takes as
        // whole numbers.
        {"MoveCodeBeyondInt", "#SETYPOSITION\n4e9 1.0\n", 2, "Zahl"},
        {"StoreSlotBeyondInt", "#SETFLAGS\n640\n#STOREYPOSITION\n-3e9\n", 4, "Zahl"},
        {"RestoreSlotBeyondInt", "#RESTOREYPOSITION\n1e300\n", 2, "Zahl"},
        {"BookmarkCodeBeyondInt", "#SETBOOKMARK\n2147483648 \xAE" "Eingabe\xAF\n", 2, "Zahl"},
        {"TextStyleBeyondInt", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 0 1\n 7 5e10\n -1\n", 6, "Zahl"},
        {"TextPlacementBeyondInt",
         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 0 1\n 9 1 1 1 1 -2147483649 \xAEx\xAF\n -1\n", 6, "Zahl"},
        {"PatternBeyondInt", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 0 1\n 20 1e19\n -1\n", 6, "Zahl"},
    };
}

class LqtReaderDamaged : public ::testing::TestWithParam<Damaged> {};

TEST_P(LqtReaderDamaged, IsRefusedWithItsLineAndNothingRead) {
    const Damaged& c = GetParam();
    lqt::Document d;
    lqt::Read_Error e;
    EXPECT_FALSE(lqt::Read_Document(c.bytes.data(), c.bytes.size(), d, e));
    EXPECT_EQ(e.line, c.line);
    EXPECT_NE(e.reason.find(c.reason), std::string::npos) << e.reason;
    EXPECT_TRUE(d.items.empty());
    EXPECT_EQ(lqt::Error_Message("/tmp/W12_07.lqt", e),
              "Druckliste /tmp/W12_07.lqt, Zeile " + std::to_string(c.line) + ": " + e.reason);
}

INSTANTIATE_TEST_SUITE_P(Files, LqtReaderDamaged, ::testing::ValuesIn(Damaged_Files()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LqtReader, AFileThatCannotBeOpenedNamesNoLine) {
    lqt::Document d;
    lqt::Read_Error e;
    EXPECT_FALSE(lqt::Read_Document_File("/nonexistent/W12_07.lqt", d, e));
    EXPECT_EQ(e.line, 0);
    EXPECT_EQ(lqt::Error_Message("/nonexistent/W12_07.lqt", e),
              "Druckliste /nonexistent/W12_07.lqt: die Datei kann nicht gelesen werden");
}

} // namespace

/*
 * Exercises the EC1 wind and snow tables in two stages that must run in this order: the
 * definitions create the tables with their texts and sizes, then a named values block fills the
 * tables so defined. Most cases feed both stages with short texts, through explicit paths or
 * through the DATA and ZUDO folders. Writing, comparing and copying work on the same block of
 * tables, where a presence flag per table decides what takes part. The last case runs both stages
 * on the data files in the source tree.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "nad_ec1.h"
#include "nad_ec1_values.h"
#include "nad_parameter_set.h"
#include "nad_test_files.h"
#include "test_support.h"

using nadtest::TextFile;

namespace {

// Three tables: 1 (3 columns, 2 rows), 3 (1 x 1), 8 (2 x 2) and 9 (2 x 2).
const char* const kDefinitions =
    "Definitionen der Wind- und Schneetabellen\n"
    "#TAB1\n"
    "Windzonen\n"
    "Geschwindigkeit und Druck\n"
    "20 10 3 4\n"
    "100 50 7 8\n"
    "3 2 WZ\n"
    "#TAB3 Ce\n"
    "Umgebung\n"
    "\n"
    "0 0 0 0 0 0 0 0\n"
    "1 1 CE\n"
    "#TAB8\nnational\nA\n0 0 0 0\n0 0 0 0\n2 2 N8\n"
    "#TAB9\nstandard\nB\n0 0 0 0\n0 0 0 0\n2 2 N9\n";

// A block with every table set to one value for its name.
std::string Block(const std::string& name, int national_mode, double v, int psi_mode = 2) {
    // The numbers under ~DATA are one that lands in neither psi mode, then psi_mode, then
    // psi_mode_wind, fixed at 1. The fifteen v fill tables 1 (6), 3 (1), 8 (4) and 9 (4); a ~TAB99
    // part is left out on purpose of the defaults case.
    char text[600];
    std::snprintf(text, sizeof text,
                  "#NAD\n%s\n%d\n\n~DATA\n1 %d 1\n\n~TAB1\nWerte %s\n %g %g %g\n %g %g %g\n\n"
                  "~TAB3\nCe\n %g\n~TAB8\nN\n %g %g %g %g\n~TAB9\nS\n %g %g %g %g\n",
                  name.c_str(), national_mode, psi_mode, name.c_str(), v, v, v, v, v, v, v, v, v, v, v, v, v, v, v);
    return text;
}

// Reads definitions given as text (through a file of their own).
int Read_Definitions_Text(const std::string& text, NAD_EC1_TABLES* t) {
    j7test::TempDir dir;
    const std::string path = dir.file("defs.def");
    j7test::Write_File(path, text);
    return Read_NAD_EC1_Definitions_File(path.c_str(), t);
}

// Owns one block of tables. It starts with null tables and zero modes, so it can be freed whether
// or not it was filled. It must not be copied: both copies would hold the same table pointers and
// both destructors would free them.
struct Ec1_Block {
    NAD_EC1_TABLES t{};
    ~Ec1_Block() { Free_NAD_EC1_Tables(&t); }
};

// A data folder holding NAD/WUSL-Tabs.def and NAD/WUSL-Tabs.val, and a user folder.
class Ec1_Folders {
public:
    Ec1_Folders(const std::string& definitions, const std::string& values)
        : data_env_("DATA", data_.path().c_str()), zudo_env_("ZUDO", zudo_.path().c_str()) {
        const std::string nad = data_.path() + "/NAD";
        std::filesystem::create_directories(nad);
        if (!definitions.empty()) j7test::Write_File(nad + "/WUSL-Tabs.def", definitions);
        if (!values.empty()) j7test::Write_File(nad + "/WUSL-Tabs.val", values);
    }
    std::string user_file() const { return zudo_.path() + "/WUSL-NADs.def"; }

private:
    // The folders stand before the variables because members are initialised in the order of
    // declaration and the variables take the folders' paths. Destruction runs the other way round.
    j7test::TempDir data_, zudo_;
    j7test::ScopedEnv data_env_, zudo_env_;
};

} // namespace

TEST(NadEc1Definitions, TablesWithTheirTextsSizesAndGroups) {
    Ec1_Folders folders(kDefinitions, "");
    Ec1_Block b;
    b.t.psi_mode = 7;
    // Reading definitions clears tab99 but leaves the modes alone; both start nonzero here so that
    // either effect shows.
    b.t.tab99[3] = 5;
    EXPECT_EQ(Read_NAD_EC1_Definitions(&b.t), 4);
    EXPECT_EQ(b.t.psi_mode, 7);
    EXPECT_EQ(b.t.tab99[3], 0);
    // Table number n stands at index n - 1, so #TAB1 is tables[0] and #TAB9 is tables[8].
    const NAD_EC1_TABLE* t1 = b.t.tables[0];
    ASSERT_NE(t1, nullptr);
    EXPECT_STREQ(t1->title, "Windzonen");
    EXPECT_STREQ(t1->subtitle, "Geschwindigkeit und Druck");
    EXPECT_STREQ(t1->token, "WZ");
    EXPECT_EQ(t1->values_title, nullptr);
    EXPECT_EQ(t1->columns, 3);
    EXPECT_EQ(t1->rows, 2);
    EXPECT_EQ(t1->values_present, 0);
    const int group_1[4] = {20, 10, 3, 4};
    const int group_2[4] = {80, 40, 7, 8};  // 100 - 20, 50 - 10, as read
    EXPECT_EQ(std::memcmp(t1->group_1, group_1, sizeof group_1), 0);
    EXPECT_EQ(std::memcmp(t1->group_2, group_2, sizeof group_2), 0);
    // 3 columns times 2 rows give six values; they start at 0, and the table counts as absent
    // until a values block fills it.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(t1->values[k], 0.0);
    EXPECT_EQ(b.t.tables[1], nullptr);
    ASSERT_NE(b.t.tables[2], nullptr);
    EXPECT_STREQ(b.t.tables[2]->subtitle, "");
    EXPECT_NE(b.t.tables[7], nullptr);
    EXPECT_NE(b.t.tables[8], nullptr);
}

TEST(NadEc1Definitions, MissingFileOrFolderLeavesTheBlock) {
    Ec1_Block b;
    // A definitions file that can be read would clear tab99, so the surviving 4 means that the
    // block was not touched.
    b.t.tab99[0] = 4;
    EXPECT_EQ(Read_NAD_EC1_Definitions_File("/nonexistent/WUSL-Tabs.def", &b.t), 0);
    {
        j7test::ScopedEnv no_data("DATA", nullptr);
        EXPECT_EQ(Read_NAD_EC1_Definitions(&b.t), 0);
    }
    EXPECT_EQ(b.t.tab99[0], 4);
    Ec1_Folders folders("", "");
    EXPECT_EQ(Read_NAD_EC1_Definitions(&b.t), 0);
    EXPECT_EQ(b.t.tab99[0], 4);
}

TEST(NadEc1Definitions, DamagedSizesAreSkippedBeforeAnythingIsAllocated) {
    // The size line gives columns first, then rows. This intact record follows each damaged one
    // and must still be read.
    const std::string record_2 = "#TAB2\nzwei\nZ\n0 0 0 0\n0 0 0 0\n2 3 T\n";
    // Columns may run from 1 to 100, rows from 1 to 1000. In the fifth record the product of the
    // two sizes would overflow an int. In the last, 2147483647 - (-2147483648) = 4294967295 is
    // beyond int range.
    const std::string damaged[] = {
        "#TAB4\nx\ny\n0 0 0 0\n0 0 0 0\n0 3 T\n",
        "#TAB4\nx\ny\n0 0 0 0\n0 0 0 0\n3 -1 T\n",
        "#TAB4\nx\ny\n0 0 0 0\n0 0 0 0\n101 1 T\n",
        "#TAB4\nx\ny\n0 0 0 0\n0 0 0 0\n1 1001 T\n",
        "#TAB4\nx\ny\n0 0 0 0\n0 0 0 0\n2147483647 2147483647 T\n",
        // The relative group values would not fit an int.
        "#TAB4\nx\ny\n-2147483648 0 0 0\n2147483647 0 0 0\n1 1 T\n",
    };
    for (const std::string& record : damaged) {
        Ec1_Block b;
        EXPECT_EQ(Read_Definitions_Text(record + record_2, &b.t), 1) << record;
        EXPECT_EQ(b.t.tables[3], nullptr) << record;
        ASSERT_NE(b.t.tables[1], nullptr) << record;
        EXPECT_EQ(b.t.tables[1]->rows, 3);
    }
    // Largest sizes that are taken.
    Ec1_Block b;
    // 100 columns by 1000 rows make 100000 values, so index 99999 is the last one.
    EXPECT_EQ(Read_Definitions_Text("#TAB10\nx\ny\n0 0 0 0\n0 0 0 0\n100 1000 T\n", &b.t), 1);
    ASSERT_NE(b.t.tables[9], nullptr);
    EXPECT_EQ(b.t.tables[9]->values[99999], 0.0);
}

TEST(NadEc1Definitions, RecordThatBreaksOffEndsTheReading) {
    // The second record breaks at a word among its numbers, at a missing token behind the sizes,
    // or at the end of the text. A bad size skips one record, but this ends the reading: table 3
    // of the first text is intact and still not read.
    const std::string cases[] = {
        "#TAB1\nT\nS\n1 2 3 4\n5 6 7 8\n1 1 A\n#TAB2\nT\nS\n1 2 drei 4\n#TAB3\nT\nS\n0 0 0 0\n0 0 0 0\n1 1 C\n",
        "#TAB1\nT\nS\n1 2 3 4\n5 6 7 8\n1 1 A\n#TAB2\nT\nS\n1 2 3 4\n5 6 7 8\n1 1\n",
        "#TAB1\nT\nS\n1 2 3 4\n5 6 7 8\n1 1 A\n#TAB2\nT\n",
    };
    for (const std::string& text : cases) {
        Ec1_Block b;
        EXPECT_EQ(Read_Definitions_Text(text, &b.t), 1) << text;
        EXPECT_NE(b.t.tables[0], nullptr);
        EXPECT_EQ(b.t.tables[1], nullptr);
        EXPECT_EQ(b.t.tables[2], nullptr);
    }
}

TEST(NadEc1Definitions, NumbersOutsideTheTableRangeAndReplacedRecords) {
    // The numbers 0 and 11 and a keyword without a number are passed over. The result counts
    // records taken, not tables left: both #TAB5 records count, and the later replaces the
    // earlier.
    const std::string text =
                       "#TAB0\nnull\n#TAB11\nelf\n#TAB\nohne\n"
                       "#TAB5\nerst\nS\n0 0 0 0\n0 0 0 0\n1 1 A\n"
                       "#TAB5\ndann\nS\n0 0 0 0\n0 0 0 0\n2 2 B\r\n";
    Ec1_Block b;
    EXPECT_EQ(Read_Definitions_Text(text, &b.t), 2);
    ASSERT_NE(b.t.tables[4], nullptr);
    EXPECT_STREQ(b.t.tables[4]->title, "dann");
    EXPECT_EQ(b.t.tables[4]->rows, 2);
    for (int i : {0, 1, 2, 3, 5, 6, 7, 8, 9}) EXPECT_EQ(b.t.tables[i], nullptr) << i;
}

TEST(NadEc1Values, BlockFillsTablesTab99AndModes) {
    j7test::TempDir dir;
    Ec1_Block b;
    // The definitions come first because values go into defined tables; the ~TAB2 part below has
    // no table and is passed over.
    ASSERT_EQ(Read_Definitions_Text(kDefinitions, &b.t), 4);
    const std::string values = dir.file("values.val");
    j7test::Write_File(values,
                       "Kommentar\n#NAD\nAndere\n2\n~TAB1\nfalsch\n9 9 9 9 9 9\n"
                       "#NAD\nDeutschland 2010\n2\n"
                       "~DATA\n7 1\n2\n"
                       "~TAB1\nWindzonen DE\n 1.5 2.5 3.5 4.5 5.5 6.5\n"  // six numbers on one line
                       "~TAB2\nundefiniert\n 8 8\n"
                       "~TAB99\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n"
                       "#NAD\nWeiter\n1\n~TAB3\nx\n 4\n");
    // The name finds the block line "Deutschland 2010", and the number under it becomes
    // national_mode. The nines of "Andere" must not get in. The 7 that opens ~DATA lands in
    // neither psi mode, and the line break before the 2 does not matter.
    EXPECT_EQ(Read_NAD_EC1_Values_File(values.c_str(), "Deutschland", &b.t), 0);
    EXPECT_EQ(b.t.national_mode, 2);
    EXPECT_EQ(b.t.psi_mode, 1);
    EXPECT_EQ(b.t.psi_mode_wind, 2);
    const NAD_EC1_TABLE* t1 = b.t.tables[0];
    EXPECT_EQ(t1->values_present, 1);
    EXPECT_STREQ(t1->values_title, "Windzonen DE");
    EXPECT_EQ(t1->values[0], 1.5);
    EXPECT_EQ(t1->values[5], 6.5);
    const int tab99[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};  // a count of 12 reads ten
    EXPECT_EQ(std::memcmp(b.t.tab99, tab99, sizeof tab99), 0);
    EXPECT_EQ(b.t.tables[2]->values_present, 0);  // "Weiter" is not the name
}

TEST(NadEc1Values, ValuesOverTwoLinesAndTabNinetyNineCounts) {
    Ec1_Block b;
    Read_Definitions_Text(kDefinitions, &b.t);
    b.t.tab99[0] = 3;
    // The text starts behind a block's name and mode. Numbers are read across line breaks, so the
    // three lines of table 1 fill values[0] to values[5] in order.
    TextFile body("~TAB1\ntitel\n 1 2 3\n 4 5\n 6\n~TAB99\n 0 0 9 9\n~TAB3\nce\nx\n#NAD\nnicht gelesen\n");
    Read_NAD_EC1_Values(body.get(), &b.t);
    EXPECT_EQ(b.t.tables[0]->values[3], 4.0);
    EXPECT_EQ(b.t.tables[0]->values[5], 6.0);
    EXPECT_EQ(b.t.tab99[0], 3);  // count 0 reads nothing
    // A value that cannot be read keeps its former value; the table is present.
    EXPECT_EQ(b.t.tables[2]->values_present, 1);
    EXPECT_EQ(b.t.tables[2]->values[0], 0.0);
    // Reading ends at the next "#NAD" line and takes it along, so the file now stands at the name
    // of the following block.
    EXPECT_EQ(body.Rest(), "nicht gelesen\n");
}

TEST(NadEc1Values, OfTwoAdjacentBlocksOfANameOnlyTheFirstIsRead) {
    j7test::TempDir dir;
    Ec1_Block b;
    Read_Definitions_Text(kDefinitions, &b.t);
    const std::string values = dir.file("values.val");
    // Reading the first block also takes the "#NAD" line of the second, so the search goes on
    // behind it and meets B, then the fourth block. That one matches and overwrites 1.0 with 4.0;
    // its psi_mode of 1, against 2 in the others, identifies it.
    j7test::Write_File(values, Block("A", 1, 1.0) + Block("A", 2, 2.0) + Block("B", 1, 3.0) + Block("A", 1, 4.0, 1));
    Read_NAD_EC1_Values_File(values.c_str(), "A", &b.t);
    // First block read; the second (right behind it) skipped; the fourth read again.
    EXPECT_EQ(b.t.tables[0]->values[0], 4.0);
    EXPECT_EQ(b.t.psi_mode, 1);
    Ec1_Block c;
    Read_Definitions_Text(kDefinitions, &c.t);
    j7test::Write_File(values, Block("A", 1, 1.0) + Block("A", 2, 2.0));
    Read_NAD_EC1_Values_File(values.c_str(), "A", &c.t);
    EXPECT_EQ(c.t.tables[0]->values[0], 1.0);
    EXPECT_EQ(c.t.national_mode, 1);
}

TEST(NadEc1Values, VerboseLines) {
    j7test::TempDir dir;
    Ec1_Block b;
    Read_Definitions_Text(kDefinitions, &b.t);
    const std::string values = dir.file("values.val");
    j7test::Write_File(values, "#NAD\nX\n1\n~TAB1\nt\n1 2 3 4 5 6\n~TAB3\nt\n1\n~TAB99\n1 0 5\n");
    NAD_Verbose = 1;
    testing::internal::CaptureStdout();
    Read_NAD_EC1_Values_File(values.c_str(), "X", &b.t);
    const std::string out = testing::internal::GetCapturedStdout();
    NAD_Verbose = 0;
    // The second line lists the tables in the order they are read, joined by dots, with tab99
    // under its number.
    EXPECT_EQ(out, " EC1: searching X\n EC1: reading ... 1.3.99\n");
}

TEST(NadEc1Values, NationalFlagDropsTheTableThatDoesNotApply) {
    j7test::TempDir dir;
    const std::string values = dir.file("values.val");
    j7test::Write_File(values, Block("A", 0, 1.0));
    for (int national : {0, 1}) {
        Ec1_Block b;
        Read_Definitions_Text(kDefinitions, &b.t);
        Read_NAD_EC1_Values_File(values.c_str(), "A", &b.t);
        // Flag 1 drops table 9 (index 8), flag 0 drops table 8 (index 7). Dropping clears the
        // presence flag and the title but not the numbers, and the writer then leaves the table
        // out.
        Set_NAD_EC1_National(&b.t, national);
        EXPECT_EQ(b.t.national_mode, national ? 2 : 1);
        const NAD_EC1_TABLE* dropped = b.t.tables[national ? 8 : 7];
        const NAD_EC1_TABLE* kept = b.t.tables[national ? 7 : 8];
        EXPECT_EQ(dropped->values_present, 0);
        EXPECT_EQ(dropped->values_title, nullptr);
        EXPECT_EQ(dropped->values[0], 1.0);  // in memory, but absent
        EXPECT_EQ(kept->values_present, 1);
        std::string written;
        {
            j7test::TempDir out;
            const std::string path = out.file("w.txt");
            FILE* f = std::fopen(path.c_str(), "w");
            Write_NAD_EC1_Values(f, &b.t);
            // The file must be closed before it is read back, or buffered text could be missing.
            std::fclose(f);
            written = j7test::Read_File(path);
        }
        EXPECT_EQ(written.find(national ? "~TAB9\n" : "~TAB8\n"), std::string::npos);
        EXPECT_NE(written.find(national ? "~TAB8\n" : "~TAB9\n"), std::string::npos);
    }
    Set_NAD_EC1_National(nullptr, 1);
}

TEST(NadEc1Values, BodyIsWrittenInItsFormat) {
    Ec1_Block b;
    Read_Definitions_Text(kDefinitions, &b.t);
    b.t.psi_mode = 1;
    b.t.psi_mode_wind = 2;
    b.t.tab99[9] = -4;
    NAD_EC1_TABLE* t1 = b.t.tables[0];
    t1->values_present = 1;
    // A number is written as a blank and at least six characters with three decimals: 1.23456 is
    // rounded to 1.235, and 100 takes seven characters and widens its line.
    const double v[6] = {22.5, 0.32, 1.23456, -1, 100, 0};
    std::memcpy(t1->values, v, sizeof v);
    const std::string written = nadtest::Written([&](FILE* f) { Write_NAD_EC1_Values(f, &b.t); });
    // The empty line under ~TAB1 stands for the title that is not set and keeps its place for the
    // reader. Tables 3, 8 and 9 are absent and not written; ~TAB99 is, with its count of 10 first.
    EXPECT_EQ(written,
              "~DATA\n1 1 2\n\n"
              "~TAB1\n\n 22.500  0.320  1.235\n -1.000 100.000  0.000\n\n"
              "~TAB99\n 10 0 0 0 0 0 0 0 0 0 0 -4\n\n");
}

TEST(NadEc1Values, ATitleIsReadAsItIsWrittenBack) {
    // The title line of a table, as a damaged or foreign file may hold it, and the title
    // kept: a NUL byte ends it, carriage returns at its end belong to the line end. What
    // is kept is written as a line of its own and reads back the same.
    using namespace std::string_literals;
    // In the fourth line the NUL cuts off "Tabelle 4.1"; the carriage return before it is then at
    // the end and goes too, while the blank stays. That text needs the s suffix, since a plain
    // literal would end at its first NUL when converted to std::string.
    struct Case {
        std::string line;
        const char* title;
    } cases[] = {
        {"Windzonen DE\n", "Windzonen DE"},
        {"Windzonen DE\r\n", "Windzonen DE"},
        {"Windzonen DE\r\r\n", "Windzonen DE"},
        {"EN 1991-1-4, \r\0\0\0Tabelle 4.1\n"s, "EN 1991-1-4, "},
        {"Wind\rzonen\n", "Wind\rzonen"},
        {"\r\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Ec1_Block b;
        Read_Definitions_Text(kDefinitions, &b.t);
        // The 4 is the single value of table 3. A remainder of the title line would be read in its
        // place.
        TextFile body("~TAB3\n" + c.line + " 4\n");
        Read_NAD_EC1_Values(body.get(), &b.t);
        ASSERT_STREQ(b.t.tables[2]->values_title, c.title);
        const std::string written = nadtest::Written([&](FILE* f) { Write_NAD_EC1_Values(f, &b.t); });
        Ec1_Block again;
        Read_Definitions_Text(kDefinitions, &again.t);
        TextFile body_again(written);
        Read_NAD_EC1_Values(body_again.get(), &again.t);
        EXPECT_STREQ(again.t.tables[2]->values_title, c.title);
        EXPECT_EQ(again.t.tables[2]->values[0], 4.0);
    }
}

TEST(NadEc1Values, UserFileRoundTripToThreeDecimals) {
    Ec1_Folders folders(kDefinitions, "");
    Ec1_Block in;
    ASSERT_EQ(Read_NAD_EC1_Definitions(&in.t), 4);
    in.t.national_mode = 2;
    in.t.psi_mode = 1;
    in.t.psi_mode_wind = 3;
    for (int i = 0; i < 10; ++i) in.t.tab99[i] = i * i;
    NAD_EC1_TABLE* t1 = in.t.tables[0];
    t1->values_present = 1;
    t1->values_title = strdup("Windzonen DE");
    const double v[6] = {22.5, 25.0, 27.5, 0.3214, 0.39, 0.4675};
    std::memcpy(t1->values, v, sizeof v);
    // A first argument of 0 starts the file anew, 1 appends a block. For loading, 1 selects this
    // user file and 0 the fixed values file.
    Write_NAD_EC1_User_File(0, "Meine Norm", &in.t);
    Write_NAD_EC1_User_File(1, "Zweite", &in.t);

    Ec1_Block out;
    ASSERT_EQ(Read_NAD_EC1_Definitions(&out.t), 4);
    EXPECT_EQ(Load_NAD_EC1_Values(1, "Meine Norm", &out.t), 0);
    EXPECT_EQ(out.t.national_mode, 2);
    EXPECT_EQ(out.t.psi_mode, 1);
    EXPECT_EQ(out.t.psi_mode_wind, 3);
    EXPECT_EQ(std::memcmp(out.t.tab99, in.t.tab99, sizeof in.t.tab99), 0);
    EXPECT_STREQ(out.t.tables[0]->values_title, "Windzonen DE");
    EXPECT_EQ(out.t.tables[0]->values[3], 0.321);
    EXPECT_EQ(out.t.tables[0]->values[5], 0.468);  // 0.4675 written as 0.468
    EXPECT_EQ(out.t.tables[2]->values_present, 0);
    EXPECT_EQ(Compare_NAD_EC1_Tables(&in.t, &out.t), 1);  // 0.3214 against 0.321
    // Once the input holds the rounded values, the comparison gives 0, so the lost decimals were
    // the only difference it saw.
    t1->values[3] = 0.321;
    t1->values[5] = 0.468;
    EXPECT_EQ(Compare_NAD_EC1_Tables(&in.t, &out.t), 0);

    const std::string file = j7test::Read_File(folders.user_file());
    EXPECT_EQ(file.rfind("#NAD\nMeine Norm\n2\n\n~DATA\n1 1 3\n\n~TAB1\nWindzonen DE\n", 0), 0u);
    EXPECT_NE(file.find("#NAD\nZweite\n2\n\n"), std::string::npos);
    // A fresh write replaces the file.
    Write_NAD_EC1_User_File(0, "Dritte", &in.t);
    EXPECT_EQ(j7test::Read_File(folders.user_file()).find("Meine Norm"), std::string::npos);
    // The fixed values file is the other one.
    EXPECT_EQ(Load_NAD_EC1_Values(0, "Meine Norm", &out.t), 0);
}

TEST(NadEc1Values, WithoutUserFolderNothingIsWrittenOrRead) {
    j7test::ScopedEnv no_zudo("ZUDO", nullptr);
    j7test::ScopedEnv no_data("DATA", nullptr);
    Ec1_Block b;
    b.t.psi_mode = 5;
    Write_NAD_EC1_User_File(0, "X", &b.t);
    // A result of 0 does not tell that a block was found: it also comes back here, with no folder
    // set.
    EXPECT_EQ(Load_NAD_EC1_Values(1, "X", &b.t), 0);
    EXPECT_EQ(Load_NAD_EC1_Values(0, "X", &b.t), 0);
    // With no values file in reach the built-in defaults remain, 2 for both modes; the 5 set above
    // makes the change visible.
    Init_NAD_EC1_Tables(&b.t);
    EXPECT_EQ(b.t.psi_mode, 2);
    EXPECT_EQ(b.t.psi_mode_wind, 2);
}

TEST(NadEc1Values, DefaultsReadTheStandardBlockAndKeepWhatItLacks) {
    Ec1_Folders folders(kDefinitions, Block("EC-Standardparameter", 1, 0.5, 1) + Block("Deutschland", 2, 0.7));
    Ec1_Block b;
    // The definitions must be there before Init reads the "EC-Standardparameter" block into the
    // tables. They also clear tab99, so the 8 has to be set after them.
    Read_NAD_EC1_Definitions(&b.t);
    b.t.tab99[2] = 8;
    Init_NAD_EC1_Tables(&b.t);
    EXPECT_EQ(b.t.psi_mode, 1);          // the block's "~DATA"
    EXPECT_EQ(b.t.psi_mode_wind, 1);
    EXPECT_EQ(b.t.national_mode, 1);
    EXPECT_EQ(b.t.tab99[2], 8);          // no "~TAB99" in the block
    EXPECT_EQ(b.t.tables[0]->values[2], 0.5);
    // An annex without a block of its name leaves what the defaults set.
    EXPECT_EQ(Load_NAD_EC1_Values(0, "Schweiz", &b.t), 0);
    EXPECT_EQ(b.t.tables[0]->values[2], 0.5);
    EXPECT_EQ(Load_NAD_EC1_Values(0, "Deutschland", &b.t), 0);
    EXPECT_EQ(b.t.tables[0]->values[2], 0.7);
    EXPECT_EQ(b.t.national_mode, 2);
}

TEST(NadEc1Tables, CompareLooksAtPresenceValuesTab99AndModes) {
    Ec1_Block a, b;
    Read_Definitions_Text(kDefinitions, &a.t);
    Read_Definitions_Text(kDefinitions, &b.t);
    EXPECT_EQ(Compare_NAD_EC1_Tables(&a.t, &b.t), 0);
    // national_mode takes no part in the comparison, so the result stays 0.
    b.t.national_mode = 2;
    EXPECT_EQ(Compare_NAD_EC1_Tables(&a.t, &b.t), 0);
    b.t.tables[0]->values[1] = 1.0;  // absent in both: not compared
    EXPECT_EQ(Compare_NAD_EC1_Tables(&a.t, &b.t), 0);
    b.t.tables[2]->values_present = 1;
    EXPECT_EQ(Compare_NAD_EC1_Tables(&a.t, &b.t), 1);
    a.t.tables[2]->values_present = 1;
    EXPECT_EQ(Compare_NAD_EC1_Tables(&a.t, &b.t), 0);
    // The tolerance for a value lies between 0.00009 and 0.00011.
    a.t.tables[2]->values[0] = 0.00009;
    EXPECT_EQ(Compare_NAD_EC1_Tables(&a.t, &b.t), 0);
    a.t.tables[2]->values[0] = 0.00011;
    EXPECT_EQ(Compare_NAD_EC1_Tables(&a.t, &b.t), 1);
    a.t.tables[2]->values[0] = 0;
    a.t.tab99[9] = 1;
    EXPECT_EQ(Compare_NAD_EC1_Tables(&a.t, &b.t), 1);
    a.t.tab99[9] = 0;
    a.t.psi_mode_wind = 1;
    EXPECT_EQ(Compare_NAD_EC1_Tables(&a.t, &b.t), 1);
    EXPECT_EQ(Compare_NAD_EC1_Tables(&a.t, nullptr), 1);
}

TEST(NadEc1Tables, CopyTakesPresentValuesTab99AndModes) {
    Ec1_Block src, dst;
    Read_Definitions_Text(kDefinitions, &src.t);
    Read_Definitions_Text(kDefinitions, &dst.t);
    src.t.tables[0]->values_present = 1;
    src.t.tables[0]->values[4] = 2.5;
    src.t.tab99[1] = 6;
    src.t.psi_mode = 1;
    src.t.national_mode = 2;
    dst.t.tables[2]->values_present = 1;  // absent in src: absent after the copy
    Copy_NAD_EC1_Tables(&dst.t, &src.t);
    EXPECT_EQ(dst.t.tables[0]->values_present, 1);
    // The source table has no title; the copy gets this fixed text.
    EXPECT_STREQ(dst.t.tables[0]->values_title, "benutzerdefiniert, editierbar");
    EXPECT_EQ(dst.t.tables[0]->values[4], 2.5);
    EXPECT_EQ(dst.t.tables[2]->values_present, 0);
    EXPECT_EQ(dst.t.tab99[1], 6);
    EXPECT_EQ(dst.t.psi_mode, 1);
    // The target keeps its own national_mode, 0 against 2 in the source, and the comparison below
    // still gives 0 because it ignores that mode.
    EXPECT_EQ(dst.t.national_mode, 0);
    EXPECT_EQ(Compare_NAD_EC1_Tables(&dst.t, &src.t), 0);
    Copy_NAD_EC1_Tables(&dst.t, nullptr);
    // Freeing sets the table pointers to null, so the destructor's second call finds no table left
    // to free.
    Free_NAD_EC1_Tables(&dst.t);
    for (NAD_EC1_TABLE* t : dst.t.tables) EXPECT_EQ(t, nullptr);
}

TEST(NadEc1Files, ShippedDefinitionsAndValuesFitTogether) {
    const std::string data = std::string(J7_SOURCE_DIR) + "/data/rmxdata/NAD/";
    Ec1_Block b;
    const int count = Read_NAD_EC1_Definitions_File((data + "WUSL-Tabs.def").c_str(), &b.t);
    EXPECT_GE(count, 4);
    const std::string values = data + "WUSL-Tabs.val";
    for (const char* name : {"EC-Standardparameter", "Deutschland", "DIN 1055-(4+5)"}) {
        Ec1_Block v;
        // Fresh tables for each name start absent and with psi_mode 0, so the presence count and
        // the 2 checked below must come from the values file.
        Read_NAD_EC1_Definitions_File((data + "WUSL-Tabs.def").c_str(), &v.t);
        EXPECT_EQ(Read_NAD_EC1_Values_File(values.c_str(), name, &v.t), 0) << name;
        int present = 0;
        for (const NAD_EC1_TABLE* t : v.t.tables)
            if (t && t->values_present) ++present;
        EXPECT_GE(present, 1) << name;
        EXPECT_EQ(v.t.psi_mode, 2) << name;
    }
}

// The annex block at the end of a position's input file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core_charset.h"
#include "nad_activ_nadname.h"
#include "nad_list.h"
#include "platform_record.h"
#include "store_folders.h"
#include "warning_sheets.h"
#include "test_support.h"

namespace {

// Writes the block behind two lines of other input, as at the end of a position's file, and
// returns only what follows those lines.
std::string Written_Block() {
    j7test::TempDir dir;
    FILE* f = std::fopen(dir.file("pos.inp").c_str(), "w");
    std::fprintf(f, "7\n1 2 3\n");
    EXPECT_GT(Write_Activ_NADName(f), 0);
    std::fclose(f);
    return j7test::Read_File(dir.file("pos.inp")).substr(std::string("7\n1 2 3\n").size());
}

// The stream starts at the top of the file, so Read_Activ_NADName has to get past the lines before
// the block itself.
void Read_Block(const std::string& input_file) {
    j7test::TempDir dir;
    j7test::Write_File(dir.file("pos.inp"), input_file);
    FILE* f = std::fopen(dir.file("pos.inp").c_str(), "r");
    Read_Activ_NADName(f);
    std::fclose(f);
}

// The number of warning sheets that were defined.
size_t Warning_Count() {
    size_t n = 0;
    // Argument 6 of the call is the sheet's title; each match adds 1, so sheets with other titles
    // don't count.
    for (const auto& call : platform::Recorded_Calls_Of("Define_Prop_Sheet")) n += call.args[6] == "Warnung";
    return n;
}

class NadActivNadname : public ::testing::Test {
protected:
    void SetUp() override {
        folders.Write_User_Annex(1, *nadstore::Named_Set(4, "Hallen Süd"_ct, 1));
        // The record outlasts a single test, so it is emptied here for Warning_Count to start from
        // zero.
        platform::Clear_Recorded_Calls();
    }
    nadstore::StoreFolders folders;
};

} // namespace

TEST_F(NadActivNadname, TheBlockIsWrittenByteForByte) {
    // Nothing current yet: writing the block makes "Deutschland" current first.
    EXPECT_EQ(NAD_Current_Name_If_Set(), nullptr);
    // The literal is split after \xAE because a hex escape takes in every hex digit that follows,
    // and the "De" of the name would be read as part of it. The same holds for \x81 before "d"
    // below.
    EXPECT_EQ(Written_Block(), "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n");
    NAD_Set_Current_By_Name("Hallen Süd"_ct);
    EXPECT_EQ(Written_Block(), std::string("\n\nACTIV_NADNAME\n\xAE") + "Hallen S\x81" "d\xAF\n");
}

// The current annex's name never holds a quote byte in the input file's block.
TEST_F(NadActivNadname, AQuoteByteOfTheNameIsWrittenAsTheDoubleQuote) {
    // AE and AF enclose the name in the block; inside the name both come out as a plain double
    // quote, so the first AF after the opening byte still ends it.
    NAD_Set_Current_Name("DE \xAF" "neu\xAE");
    EXPECT_EQ(Written_Block(), "\n\nACTIV_NADNAME\n\xAE" "DE \"neu\"\xAF\n");
}

TEST_F(NadActivNadname, AWrittenBlockIsReadBack) {
    NAD_Set_Current_By_Name("Hallen Süd"_ct);
    // The line "ACTIV" is only the beginning of the keyword and must not be taken for the block.
    const std::string input = "7\n1 2 3\nACTIV\n" + Written_Block();
    // Another annex is made current after writing, so the name checked below can only come from
    // the file.
    NAD_Set_Current_By_Name("EC-Standardparameter");
    Read_Block(input);
    EXPECT_STREQ(NAD_Current_Name(), "Hallen Süd"_ct);
    EXPECT_EQ(NAD_List_Current_Flag(), 4);
    EXPECT_EQ(Warning_Count(), 0u);
}

TEST_F(NadActivNadname, WithoutTheBlockOrItsNameDeutschlandIsMadeCurrentSilently) {
    // Four cases: no keyword, a keyword with no name line, an empty name between the quote bytes,
    // and an empty file.
    for (const std::string& input : {std::string("7\n1 2 3\n"), std::string("7\n\nACTIV_NADNAME\n"),
                                    std::string("7\n\nACTIV_NADNAME\n\xAE\xAF\n"), std::string()}) {
        // Set anew in each round; otherwise "Deutschland" from the round before would satisfy the
        // check.
        NAD_Set_Current_By_Name("Hallen Süd"_ct);
        Read_Block(input);
        EXPECT_STREQ(NAD_Current_Name(), "Deutschland");
    }
    EXPECT_EQ(Warning_Count(), 0u);
    Read_Activ_NADName(nullptr);
    EXPECT_STREQ(NAD_Current_Name(), "Deutschland");
}

TEST_F(NadActivNadname, ANameNotInTheListShowsTheWarning) {
    nadstore::WarningSheets sheets;
    Read_Block("7\n\nACTIV_NADNAME\n\xAE" "Frankreich\xAF\n");
    EXPECT_STREQ(NAD_Current_Name(), "Deutschland");
    ASSERT_EQ(sheets.shown().size(), 1u);
    EXPECT_EQ(sheets.shown()[0].requested, "Frankreich");
}

TEST_F(NadActivNadname, ANameLongerThanAListNameIsNotFound) {
    // The list holds names of at most 27 characters; a longer name in an input file
    // cannot match and falls back with the warning.
    const std::string long_name(30, 'L');
    nadstore::WarningSheets sheets;
    Read_Block("\n\nACTIV_NADNAME\n\xAE" + long_name + "\xAF\n");
    EXPECT_STREQ(NAD_Current_Name(), "Deutschland");
    EXPECT_EQ(Warning_Count(), 1u);
}

TEST(NadActivNadnameStandIn, OutsideTestModeTheWarningIsAConsoleLine) {
    nadstore::NoFolders none;
    platform::Set_Test_Mode(false);
    const std::string out = nadstore::Stdout_Of([] { NAD_Set_Current_By_Name("Frankreich"); });
    // Test mode is shared by the whole program, so it goes back on before the checks and the tests
    // that follow.
    platform::Set_Test_Mode(true);
    EXPECT_NE(out.find("\"Frankreich\" kann nicht gefunden werden"), std::string::npos) << out;
    EXPECT_NE(out.find("\"Deutschland\" umgeschaltet"), std::string::npos) << out;
}

/*
 * Runs the section-force import against a fake selection tool and checks what the index-based
 * getters then return. A test puts a canned answer into TEMP before the import call; the script
 * records its arguments, copies the answer to Quorvex.res, and the import parses that file into
 * results kept inside the import module. The two Answers tests skip the tool and hand damaged
 * answers straight to the readers as open files. Because the results outlive a call, the fixture
 * resets the module around each test, while the last test, which has no fixture, frees them
 * itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core_charset.h"
#include "rmx_tools.h"
#include "rmxlib/rmxexport.h"
#include "test_support.h"
#include "tools_fixture.h"

namespace {

using toolstest::Q;

// Adds an installed section-force tool and one component on disk to the base fixture. The base
// SetUp has to run first, since it creates the EXEC folder the script is written to and the root
// the component lies in. The path is kept without its extension; the import appends .EX2 itself.
class SectionForces : public toolstest::Tools {
protected:
    void SetUp() override {
        toolstest::Tools::SetUp();
        Section_Force_Tool();
        // Zeroing also leaves archive at 0, so the component is taken from its plain path unless a
        // test sets archive to 1.
        component = RMX_COMPONENT_CHOICE{};
        std::snprintf(component.text1, sizeof component.text1, "Decke D1");
        path = root.file("W12_D1");
        std::snprintf(component.path, sizeof component.path, "%s", path.c_str());
        ASSERT_TRUE(j7test::Write_File(path + ".EX2", "exchange of D1"));
    }
    RMX_COMPONENT_CHOICE component;
    std::string path;
};

// Two records of three values, the info block for both.
const std::string kSingle = "V:1\n2 3\n"
                            "1.5 2.5 3.5 7 0.25 " + Q("Schnitt A") + " " + Q("") + "\n"
                            "-1 -2 -3 8 0.5 " + Q("") + " " + Q("Kommentar") + "\n"
                            "2 Info\n" +
                            Q("i1") + Q("i2") + Q("") + Q("i4") + Q("letzter") + "\n" + Q("j1") + Q("j2") + Q("j3") +
                            Q("j4") + Q("") + "\n";

TEST_F(SectionForces, SingleCutImport) {
    Put_Temp("quorvex.canned", kSingle);
    ASSERT_EQ(Import_BeamCutResults0(&component, 1, 2, 3, 4), 2);
    // The tool got the exchange file and a, b, c, d only.
    EXPECT_EQ(Args("quorvex.args"), path + ".EX2\n1\n2\n3\n4\n");
    // The script copies its first argument while it runs, so this shows that the exchange file was
    // readable at that moment and not just named.
    EXPECT_EQ(Temp_File("quorvex.exchange"), "exchange of D1");
    const auto texts = platform::Recorded_Calls_Of("pxText");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].args[2], "Bitte wählen Sie Schnittgrößen aus"_ct);
    EXPECT_EQ(platform::Recorded_Calls_Of("FindRMXWindow").front().args,
              (std::vector<std::string>{"RMX - Schnittgrößenauswahl"_ct, "26"}));

    float values[3] = {};
    ASSERT_EQ(Get_Cut_Result_Values(0, values), 1);
    // Exact comparison works because 1.5, 3.5 and 0.25 have exact binary forms.
    EXPECT_EQ(values[0], 1.5f);
    EXPECT_EQ(values[2], 3.5f);
    // A record is read in the order values, number, single value, name, comment: "1.5 2.5 3.5 7
    // 0.25" gives three values, then number 7 and value 0.25.
    EXPECT_EQ(Get_Cut_Result_Number(0), 7);
    EXPECT_EQ(Get_Cut_Result_Value(0), 0.25f);
    EXPECT_STREQ(Get_Cut_Result_Name(0), "Schnitt A");
    EXPECT_EQ(Get_Cut_Result_Comment(0), nullptr); // «» is no text
    // The info block holds five texts per record, four infos and the extra text, so record 1
    // starts at the sixth text, "j1".
    EXPECT_STREQ(Get_Cut_Result_Info1(0), "i1");
    EXPECT_STREQ(Get_Cut_Result_Info2(0), "i2");
    EXPECT_EQ(Get_Cut_Result_Info3(0), nullptr);
    EXPECT_STREQ(Get_Cut_Result_Info4(0), "i4");
    EXPECT_STREQ(Get_Cut_Result_Extra(0), "letzter");
    EXPECT_EQ(Get_Cut_Result_Name(1), nullptr);
    EXPECT_STREQ(Get_Cut_Result_Comment(1), "Kommentar");
    EXPECT_STREQ(Get_Cut_Result_Info3(1), "j3");
    EXPECT_EQ(Get_Cut_Result_Extra(1), nullptr);
    EXPECT_STREQ(Get_Last_Component_Path(), path.c_str());
    // The answer file is left as the tool wrote it.
    EXPECT_TRUE(Temp_Exists("Quorvex.res"));

    // k equal to the count and negative k are outside.
    EXPECT_EQ(Get_Cut_Result_Values(2, values), 0);
    EXPECT_EQ(Get_Cut_Result_Number(2), 0);
    EXPECT_EQ(Get_Cut_Result_Value(-1), 0.0f);
    EXPECT_EQ(Get_Cut_Result_Name(2), nullptr);
    EXPECT_EQ(Get_Cut_Result_Info1(2), nullptr);
    EXPECT_EQ(Get_Cut_Descriptor(0), nullptr); // no cuts in a single-cut import
    Free_Cut_Results();
    EXPECT_EQ(Get_Cut_Result_Number(0), 0);
}

TEST_F(SectionForces, SingleCutAnswers) {
    struct Case {
        const char* what;
        std::string bytes;
        int count;
        bool infos;
    };
    // Three values 1 2 3, number 7, value 0.25 and both texts; the accepted cases below are
    // recognised by that 7.
    const std::string record = "1 2 3 7 0.25 " + Q("a") + Q("b") + "\n";
    // Records count all or nothing: two announced with one present gives 0, not 1. Damage in the
    // info block costs no records: a block for 2 records beside 1 record is ignored, while one
    // that ends after "x" and "y" keeps the texts it had. 2147483647 is the largest 32-bit int, so
    // a size multiplied from it would overflow.
    const Case cases[] = {
        {"no records", "V:1\n0 3\n", 0, false},
        {"no values", "V:1\n1 0\n" + record, 0, false},
        {"no version", "1 3\n" + record, 0, false},
        {"fewer records than announced", "V:1\n2 3\n" + record, 0, false},
        {"a record without its texts", "V:1\n1 3\n1 2 3 7 0.25\n", 0, false},
        {"an info block of another count", "V:2\n1 3\n" + record + "2 Info\n" + Q("x"), 1, false},
        {"no info block", "V:2\n1 3\n" + record, 1, false},
        {"an info block ending early", "V:2\n1 3\n" + record + "1 Info\n" + Q("x") + Q("y"), 1, true},
        {"a huge record count", "V:1\n2147483647 3\n" + record, 0, false},
        {"a huge value count", "V:1\n1 2147483647\n1 2 3\n", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FILE* f = j7test::Temp_File_Holding(c.bytes);
        // The reader leaves the file open, so the caller closes it. Nothing is freed between
        // cases, so each read starts with whatever the one before left behind.
        EXPECT_EQ(Read_Single_Cut_Answer(f), c.count);
        std::fclose(f);
        if (c.count) {
            EXPECT_EQ(Get_Cut_Result_Number(0), 7);
            if (c.infos) {
                EXPECT_STREQ(Get_Cut_Result_Info1(0), "x");
            } else {
                EXPECT_EQ(Get_Cut_Result_Info1(0), nullptr);
            }
        }
    }
}

// Cut descriptors as export objects, named.
std::string Cut_Object(int id, const char* name) {
    // The object belongs to this function. Its bytes are copied into a string first, so it can be
    // freed before returning.
    RMXExportParam_Obj* object = RMXExport_New_Object(0x21, 0, id, name, 0, nullptr);
    const std::string bytes = j7test::Written([&](FILE* f) { RMXExport_Write_Object(f, object); });
    RMXExport_Free_Object(object);
    return bytes;
}

// Builds one record with twelve ascending values, number, 1.5, a name and an empty comment.
// Multi_Record(3, 200) gives 200 to 211, number 3 and the name "Satz 3".
std::string Multi_Record(int number, double first) {
    std::string line;
    for (int i = 0; i < 12; ++i) line += std::to_string(first + i) + " ";
    return line + std::to_string(number) + " 1.5 " + Q("Satz " + std::to_string(number)) + Q("") + "\n";
}

// The heading line and the 17 behind the keyword have to be skipped; the cut count is the 2 on the
// next line. "1 2" after RESULTS gives the first cut one record and the second cut two, three in
// all. As a namespace-scope constant this is built outside any test, so Cut_Object can't use the
// fixture's folders.
const std::string kMulti = "Kopf\nMULTICUT 17\n2\n" + Cut_Object(1, "Cut1") + Cut_Object(2, "Cut2") +
                           "\nRESULTS\n1 2\n" + Multi_Record(1, 0) + Multi_Record(2, 100) + Multi_Record(3, 200);

TEST_F(SectionForces, MultiCutImport) {
    Put_Temp("quorvex.canned", kMulti);
    const char* names[] = {"Cut1", "Cut 2"};
    ASSERT_EQ(Import_BeamCutMultiResults0(&component, 5, 6, 7, 8, 2, names), 3);
    // The cut names follow their count, one argument each; "Cut 2" stays on one line, so its blank
    // does not split it.
    EXPECT_EQ(Args("quorvex.args"), path + ".EX2\n5\n6\n7\n8\n2\nCut1\nCut 2\n");
    ASSERT_NE(Get_Cut_Descriptor(1), nullptr);
    // The name comes from the answer's descriptor, "Cut2", and not from the requested "Cut 2".
    EXPECT_STREQ(Get_Cut_Descriptor(1)->head.name, "Cut2");
    EXPECT_EQ(Get_Cut_Descriptor(2), nullptr);
    EXPECT_EQ(Get_Cut_Result_Count(0), 1);
    EXPECT_EQ(Get_Cut_Result_Count(1), 2);
    EXPECT_EQ(Get_Cut_Result_Count(2), 0);
    float values[12];
    // Records are numbered through all cuts: index 2 is the second record of the second cut. The
    // buffer needs twelve floats here, against three for a single-cut import.
    ASSERT_EQ(Get_Cut_Result_Values(2, values), 1);
    EXPECT_EQ(values[0], 200.0f);
    EXPECT_EQ(values[11], 211.0f);
    EXPECT_EQ(Get_Cut_Result_Number(2), 3);
    EXPECT_STREQ(Get_Cut_Result_Name(2), "Satz 3");
    EXPECT_EQ(Get_Cut_Result_Info1(2), nullptr);

    // The descriptors live on with the next import and end with all cut data.
    Free_Cut_Results();
    EXPECT_EQ(Get_Cut_Descriptor(0), nullptr); // no valid import
    Free_All_Cut_Data();
    EXPECT_EQ(Get_Cut_Result_Count(0), 0);
}

TEST_F(SectionForces, MultiCutAnswers) {
    struct Case {
        const char* what;
        std::string bytes;
        int n;
        int count;
    };
    // The announced cut count has to equal the n passed in, so 3 against 2 is refused. Two result
    // counts of 2147483647 add up to 4294967294, which no longer fits a 32-bit int. In the last
    // case the text after "RESULTS 1" is MULTICUT and not a record, so nothing is imported.
    const Case cases[] = {
        {"another cut count", "MULTICUT 1\n3\n", 2, 0},
        {"no keyword", "2\n", 2, 0},
        {"a broken descriptor", "MULTICUT\n1\n\n0x21 0\n", 1, 0},
        {"no results", "MULTICUT\n1\n" + Cut_Object(1, "a"), 1, 0},
        {"negative result count", "MULTICUT\n1\n" + Cut_Object(1, "a") + "RESULTS\n-1\n", 1, 0},
        {"fewer records", "MULTICUT\n1\n" + Cut_Object(1, "a") + "RESULTS\n2\n" + Multi_Record(1, 0), 1, 0},
        {"huge result counts", "MULTICUT\n2\n" + Cut_Object(1, "a") + Cut_Object(2, "b") +
                                   "RESULTS\n2147483647 2147483647\n" + Multi_Record(1, 0),
         2, 0},
        {"no results asked", "MULTICUT\n1\n" + Cut_Object(1, "a") + "RESULTS\n0\n", 1, 0},
        {"the keywords found from the file start", "RESULTS\n1\nMULTICUT\n1\n" + Cut_Object(1, "a") +
                                                       Multi_Record(4, 0),
         1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FILE* f = j7test::Temp_File_Holding(c.bytes);
        EXPECT_EQ(Read_Multi_Cut_Answer(f, c.n), c.count);
        std::fclose(f);
    }
    Free_All_Cut_Data();
}

TEST_F(SectionForces, MoreThanTenCutsStartNoTool) {
    std::vector<const char*> names(11, "c");
    // The refusal is printed to stdout and not shown in the message window, hence the capture; the
    // text is compared to the letter.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Import_BeamCutMultiResults0(&component, 0, 0, 0, 0, 11, names.data()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
    EXPECT_TRUE(platform::Recorded_Calls_Of("RMXSpawnv").empty());
    EXPECT_FALSE(Temp_Exists("quorvex.args"));
}

TEST_F(SectionForces, AStaleAnswerIsNeverTaken) {
    // This is a complete answer that would give 2 records if read. It lies under the answer's own
    // name and not as quorvex.canned, so the script writes nothing, and the file can only vanish
    // because the import removes it before reading.
    Put_Temp("Quorvex.res", kSingle);
    EXPECT_EQ(Import_BeamCutResults0(&component, 1, 2, 3, 4), 0);
    EXPECT_TRUE(Temp_Exists("quorvex.args")); // the tool ran and answered nothing
    EXPECT_FALSE(Temp_Exists("Quorvex.res"));
}

TEST_F(SectionForces, ComponentsInAnArchiveAreExtractedForTheTool) {
    Archiver();
    const std::string archive = root.file("W12.7z");
    // The fake archiver never opens the archive, so any content will do.
    ASSERT_TRUE(j7test::Write_File(archive, "7z archive"));
    component.archive = 1;
    std::snprintf(component.archive_path, sizeof component.archive_path, "%s", archive.c_str());
    Put_Temp("quorvex.canned", kSingle);
    ASSERT_EQ(Import_BeamCutResults0(&component, 1, 2, 3, 4), 2);
    // The member is requested as AAAA.EX2 although component.path still ends in W12_D1. The
    // extracted copy in TEMP is what the tool then gets.
    EXPECT_EQ(Args("7za.args"), "e\n" + archive + "\nAAAA.EX2\n-o" + temp + "\n-y\n");
    EXPECT_EQ(Args("quorvex.args"), temp + "/AAAA.EX2\n1\n2\n3\n4\n");
    EXPECT_EQ(Temp_File("quorvex.exchange"), "member AAAA.EX2 of " + archive + "\n");
    EXPECT_FALSE(Temp_Exists("AAAA.EX2")); // removed after the tool ended

    // A failed extraction: a stale exchange file is removed first and no tool starts.
    std::filesystem::remove(temp + "/quorvex.args");
    Put_Temp("AAAA.EX2", "stale");
    // With code 2 the archiver writes no member. quorvex.canned is still in place, so a started
    // tool would have led to 2 records instead of 0.
    Put_Temp("7za.code", "2");
    EXPECT_EQ(Import_BeamCutResults0(&component, 1, 2, 3, 4), 0);
    EXPECT_FALSE(Temp_Exists("AAAA.EX2"));
    EXPECT_FALSE(Temp_Exists("quorvex.args"));
}

TEST_F(SectionForces, TheComponentBeforeOrANewChoice) {
    Put_Temp("quorvex.canned", kSingle);
    // No component before: the component selection (kind 3) runs first.
    Component_Tool();
    const std::string chosen = root.file("W12_D2");
    ASSERT_TRUE(j7test::Write_File(chosen + ".EX2", "exchange of D2"));
    // The first text is the name shown in the later question, the fourth the path without
    // extension from which the exchange file is taken.
    Put_Temp("kavrolex.canned", "1 2 " + Q("Decke D2") + Q("") + Q("") + Q(chosen) + Q("") + Q("") + " 0\n");
    ASSERT_EQ(Import_BeamCutResults(1, 2, 3, 4), 2);
    EXPECT_EQ(Args("kavrolex.args"), "3\n");
    EXPECT_EQ(Temp_File("quorvex.exchange"), "exchange of D2");
    EXPECT_STREQ(Get_Last_Component_Path(), chosen.c_str());

    // Asked again: "yes" keeps it.
    std::filesystem::remove(temp + "/kavrolex.args");
    platform::Script_Answer("Answer_is_Yes", 1);
    ASSERT_EQ(Import_BeamCutResults(1, 2, 3, 4), 2);
    EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Gleiches Bauteil", "(Decke D2)", "wie zuvor?"}));
    EXPECT_FALSE(Temp_Exists("kavrolex.args"));

    // "No" chooses again; a cancelled choice ends the import.
    std::filesystem::remove(temp + "/kavrolex.canned");
    platform::Script_Answer("Answer_is_Yes", 0);
    EXPECT_EQ(Import_BeamCutResults(1, 2, 3, 4), 0);
    EXPECT_TRUE(Temp_Exists("kavrolex.args"));
    EXPECT_STREQ(Get_Last_Component_Path(), chosen.c_str()); // kept
}

TEST_F(SectionForces, ToolStates) {
    EXPECT_EQ(Section_Force_Tool_Available(), 1);
    {
        // The override ends with the block, because the later checks need EXEC again.
        j7test::ScopedEnv no_exec("EXEC", nullptr);
        EXPECT_EQ(Section_Force_Tool_Available(), 0);
        EXPECT_EQ(Run_Section_Force_Tool("x.EX2", 0, 0, 0, 0, 0, nullptr), 0);
    }
    {
        j7test::ScopedEnv no_temp("TEMP", nullptr);
        EXPECT_EQ(Import_BeamCutResults0(&component, 1, 2, 3, 4), 0);
    }
    // A window found under the tool's title means it is already open; the import then shows a
    // message and starts no second one.
    platform::Script_Answer("FindRMXWindow", 1);
    EXPECT_EQ(Import_BeamCutResults0(&component, 1, 2, 3, 4), 0);
    EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Das RMX-Werkzeug zur Auswahl von Schnittgrößen-"_ct,
                                                          "sätzen ist bereits aktiv. Bitte schließen Sie"_ct,
                                                          "das Fenster und versuchen es erneut."}));
    EXPECT_FALSE(Temp_Exists("quorvex.args"));
    // A negative n goes to the tool without texts.
    const char* names[] = {"a"};
    // The result tells only that the tool ran: x.EX2 does not exist and no answer is written, yet
    // 1 comes back.
    EXPECT_EQ(Run_Section_Force_Tool("x.EX2", 1, 2, 3, 4, -1, names), 1);
    EXPECT_EQ(Args("quorvex.args"), "x.EX2\n1\n2\n3\n4\n-1\n");
    // Availability is looked up on each call, so deleting the program shows at once despite the 1
    // at the start.
    std::filesystem::remove(exec + "/Quorvex.exe");
    EXPECT_EQ(Section_Force_Tool_Available(), 0);
    EXPECT_EQ(Run_Section_Force_Tool("x.EX2", 0, 0, 0, 0, 0, nullptr), 0);
}

} // namespace

namespace {

// The kept answer files (also the seeds of the answer readers' fuzz target).
TEST(ToolAnswerFiles, ReadAsTheToolsWriteThem) {
    const std::string dir = J7_TEST_DATA_DIR;
    FILE* f = std::fopen((dir + "/kavrolex_answer.tmp").c_str(), "r");
    ASSERT_NE(f, nullptr);
    RMX_COMPONENT_CHOICE choice{};
    EXPECT_EQ(Read_Component_Answer(f, &choice), 1);
    std::fclose(f);
    EXPECT_STREQ(choice.archive_path, "/proj/W12.7z");
    f = std::fopen((dir + "/quorvex_single.res").c_str(), "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Read_Single_Cut_Answer(f), 2);
    std::fclose(f);
    // The file is already closed here; the getters read the module's own copy of the texts.
    EXPECT_STREQ(Get_Cut_Result_Extra(0), "letzter");
    f = std::fopen((dir + "/quorvex_multi.res").c_str(), "r");
    ASSERT_NE(f, nullptr);
    // The 2 is the number of cuts expected in the file, the 3 the records of both together. This
    // read replaces the single-cut results without a free in between.
    EXPECT_EQ(Read_Multi_Cut_Answer(f, 2), 3);
    std::fclose(f);
    EXPECT_STREQ(Get_Cut_Result_Name(2), "Satz 3");
    // No fixture resets the module after this test, so the kept results and descriptors are freed
    // here.
    Free_All_Cut_Data();
}

} // namespace

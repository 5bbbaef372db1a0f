// The verification manager's program on a host data file written by the library's own
// writers: edited and written back, read again; break leaves the file byte for byte; a
// file that cannot be replaced keeps its content; a missing file writes nothing.
#include "nchw_host.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core_charset.h"
#include "extr_tabellen.h"
#include "einw_config.h"
#include "einwirk_2003.h"
#include "einwirk_state_args.h"
#include "nachweise_2003.h"
#include "nachweise_state_args.h"
#include "nchw_pages.h"
#include "nchw_sheet_fixture.h"
#include "section_files.h"

namespace {

std::string Host_File_Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class NchwHost : public NchwSheetFresh {
protected:
    j7test::TempDir dir;
    std::string file;

    void SetUp() override {
        NchwSheetFresh::SetUp();
        Use_Shipped_Types();
        file = dir.file("Einwirkungen.dat");
        // Actions, load cases and one verification of type 500, written as a host writes.
        Case("g", Action("Eigengewicht", EINW_KIND_STAENDIG));
        Case("s", Action("Schnee", EINW_KIND_VERAENDERLICH, 7));
        Tables();
        NCHW_DATA* v = Nachweis(1, 500, "Tragfähigkeit"_ct);
        Rule(v, 1, "Standardkombination", 1);
        NCHW_MANAGER_ARGS args = NCHW_MANAGER_ARGS_DEFAULT;
        args.cur_nachweis = 1;
        NCHW_CONFIG config{};
        Get_Nchw_Config(&config);
        config.comments_enabled = 1;
        EINW_CONFIG einw{};
        Get_Einw_Config(&einw);
        std::FILE* f = std::fopen(file.c_str(), "w");
        ASSERT_NE(f, nullptr);
        Write_Einwirk_2003(f);
        Write_Einwirk_Args(f, nullptr);
        Write_Einwirk_State(f, &einw);
        Write_Nachweise_2003(f);
        Write_Nachweise_Args(f, &args);
        Write_Nachweise_State(f, &config);
        std::fclose(f);
        Free_All_Nachweise();
        Free_All_Einwirkungen();
    }
};

// The name changed on the page is written back with everything else; the manager's
// numbers go into "NACHWEISE-ARGS"; reading the file again gives the edited model.
TEST_F(NchwHost, EditedAndWrittenBack) {
    platform::Script_Sheet_Turn([] {
        EXPECT_NE(Nchw_Pages().page_nachweis, nullptr);  // the stored argument selects it
        platform::Script_Sheet_Edit(Element_Of(15), "Tragwerk");
        return 15;
    });
    platform::Script_Sheet_Turn([] { return 11; });
    EXPECT_EQ(Nchw_Host_Run(file.c_str()), 0);
    EXPECT_EQ(Nchw_Settings().comments_enabled, 1);  // the stored settings applied
    const std::string written = Host_File_Content(file);
    for (const char* section : {"EINWIRK-2003", "EINWIRK-ARGS", "EINWIRK-STATE", "NACHWEISE-2003", "NACHWEISE-ARGS",
                                "NACHWEISE-STATE"})
        EXPECT_NE(written.find(section), std::string::npos) << section;
    EXPECT_LT(written.find("EINWIRK-STATE"), written.find("NACHWEISE-2003"));
    EXPECT_NE(written.find("NACHWEISE-ARGS 0\n0\n1 -1 -1 -1\n"), std::string::npos);
    // Read again: the model as edited.
    Free_All_Nachweise();
    Free_All_Einwirkungen();
    std::FILE* f = std::fopen(file.c_str(), "r");
    Read_Einwirk_2003(f);
    Read_Nachweise_2003(f);
    std::fclose(f);
    ASSERT_NE(Nchw_Liste.first, nullptr);
    EXPECT_STREQ(Trim_Copy(Nchw_Liste.first->name), "Tragwerk");
    EXPECT_EQ(Get_Einw_Count(EINW_LIST_LASTFALL), 2);
    EXPECT_FALSE(std::ifstream(file + "~").good());
}

TEST_F(NchwHost, BreakLeavesTheFileByteForByte) {
    const std::string before = Host_File_Content(file);
    platform::Script_Sheet_Turn([] {
        platform::Script_Sheet_Edit(Element_Of(15), "anders");
        return 15;
    });
    platform::Script_Sheet_Turn([] { return 8; });
    platform::Script_Answer("Answer_is_Yes", 1);  // throw the change away
    EXPECT_EQ(Nchw_Host_Run(file.c_str()), 0);
    EXPECT_EQ(Host_File_Content(file), before);
}

// When the file cannot be replaced, it stays as it was, a box says why, and the
// manager opens again with the edit; leaving it then asks before the edit is lost.
TEST_F(NchwHost, AFileThatCannotBeReplacedStaysAsItWas) {
    const std::string path = file;
    platform::Script_Sheet_Turn([path] {
        // Something that no file can replace takes the file's place.
        std::remove(path.c_str());
        EXPECT_EQ(mkdir(path.c_str(), 0700), 0);
        EXPECT_EQ(mkdir((path + "/inhalt").c_str(), 0700), 0);
        platform::Script_Sheet_Edit(Element_Of(15), "Tragwerk");
        return 15;
    });
    platform::Script_Sheet_Turn([] { return 11; });
    platform::Script_Sheet_Turn([] {
        EXPECT_STREQ(Trim_Copy(Nchw_Liste.first->name), "Tragwerk");  // the edit is kept
        return 8;
    });
    platform::Script_Answer("Answer_is_Yes", 1);
    EXPECT_EQ(Nchw_Host_Run(file.c_str()), 1);
    EXPECT_TRUE(std::filesystem::is_directory(path + "/inhalt"));
    const auto boxes = nchwtest::Shown_Messages();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "Fehler");
    EXPECT_EQ(boxes.back().lines[1], file);
    EXPECT_EQ(boxes.back().lines[3].rfind("Grund: ", 0), 0u);
    std::filesystem::remove_all(path);
}

// A missing file is named as missing; nothing runs and nothing is written.
TEST_F(NchwHost, AMissingFileIsNamed) {
    const std::string missing = dir.file("fehlt.dat");
    EXPECT_EQ(Nchw_Host_Run(missing.c_str()), 1);
    EXPECT_FALSE(std::ifstream(missing).good());
    EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Die Datei", missing, "gibt es nicht."}));
}

// The sample file of "./run.sh nachweise" is what the writers write for a small
// building: four actions, seven load cases (the two wind directions alternatives of
// group A) and one Eurocode verification of type 500 with its standard combination, with
// the verification library's settings (annotations on). The actions' settings and
// arguments are left out: each program takes its own. J7_WRITE_GOLDEN=1 writes it anew.
class NchwHostSample : public NchwSheetFresh {
protected:
    void SetUp() override {
        NchwSheetFresh::SetUp();
        Use_Shipped_Types();
    }
};

TEST_F(NchwHostSample, SampleFileIsWhatTheWritersWrite) {
    EINW_DATA* g = Einw_Model_Fixture::Action("Eigengewicht", EINW_KIND_STAENDIG, 11);  // as the actions manager gives it
    EINW_DATA* q = Einw_Model_Fixture::Action("Nutzlast Wohnen", EINW_KIND_VERAENDERLICH, 1);
    EINW_DATA* s = Einw_Model_Fixture::Action("Schnee", EINW_KIND_VERAENDERLICH, 7);
    EINW_DATA* w = Einw_Model_Fixture::Action("Wind", EINW_KIND_VERAENDERLICH, 8);
    Einw_Model_Fixture::Case("Eigengewicht Decke", g, nullptr);
    Einw_Model_Fixture::Case("Ausbaulast", g, nullptr);
    Einw_Model_Fixture::Case("Nutzlast Feld 1", q, nullptr);
    Einw_Model_Fixture::Case("Nutzlast Feld 2", q, nullptr);
    Einw_Model_Fixture::Case("Schnee voll", s, nullptr);
    for (const char* name : {"Wind von links", "Wind von rechts"}) {
        EINW_LASTFALL* lf = Einw_Model_Fixture::Case(name, w, nullptr);
        lf->type = 2;
        lf->group = 1;
    }
    Build_Lastauswahl_Tables(0);
    NCHW_DATA* v = Nachweis(1, 500, "Tragfähigkeit Decke"_ct);
    NCHW_EXTR* e = Rule(v, 1, "Standardkombination", 1);
    int n = 0, rule = 0, basis = 0, kind = 0, combination = 0;
    e->rows = Build_Auto_Extr_Table(v, &n, &rule, &basis, &kind, &combination);
    e->n_rows = e->rows ? n : 0;
    e->rule = e->rule_default = rule;
    e->combination = e->combination_default = combination;
    NCHW_CONFIG config{};
    Get_Nchw_Config(&config);
    config.comments_enabled = 1;
    j7test::TempDir dir;
    const std::string written = dir.file("Einwirkungen.dat");
    std::FILE* f = std::fopen(written.c_str(), "w");
    ASSERT_NE(f, nullptr);
    Write_Einwirk_2003(f);
    Write_Nachweise_2003(f);
    Write_Nachweise_Args(f, nullptr);
    Write_Nachweise_State(f, &config);
    std::fclose(f);
    const std::string sample = J7_SOURCE_DIR "/data/sample/Einwirkungen.dat";
    if (const char* golden = std::getenv("J7_WRITE_GOLDEN"); golden && std::string(golden) == "1") {
        ASSERT_TRUE(j7test::Write_File(sample, Host_File_Content(written)));
    }
    EXPECT_EQ(Host_File_Content(written), Host_File_Content(sample));
}

} // namespace

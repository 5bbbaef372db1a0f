// The manager run on a host data file: the first run writes the actions' three sections,
// cancelling leaves the file as it was, a file that cannot be read is not opened.
#include <filesystem>

#include "core_charset.h"
#include "einw_host_run.h"
#include "einw_manager_fixture.h"
#include "lastschema_assistent.h"
#include "lastschema_hochbau.h"
#include "nchw_config.h"
#include "nchw_globals.h"
#include "test_support.h"

namespace {

class EinwHostRun : public EinwManagerRun {
protected:
    // The verification library's general settings as it starts (they are written too).
    void SetUp() override {
        EinwManagerRun::SetUp();
        saved_ = Nchw_Globals;
        Get_Nchw_Config(&saved_config_);
        Nchw_Globals = Nchw_Globals_Defaults();
    }
    void TearDown() override {
        Nchw_Globals = saved_;
        Set_Nchw_Config(&saved_config_);
        EinwManagerRun::TearDown();
    }
    j7test::TempDir dir;
    NCHW_GLOBALS saved_{};
    NCHW_CONFIG saved_config_{};

    // The empty model opens the assistant with every scheme offered: a building with one
    // permanent and two snow load cases; then the snow action gets a load case more.
    static void Building_Then_A_Load_Case() {
        Turn([] {
            EXPECT_EQ(platform::Stringlist_Entries(platform::Sheet_Element_of_Code(10, 0)).size(), 8u);
            return LASTSCHEMA_NEXT;
        });
        Turn([] {
            Hochbau_Input.counts[0] = 1;
            Hochbau_Input.counts[7] = 2;
            return LASTSCHEMA_NEXT;
        });
        Turn([] {
            TREEVIEW* tree = Get_Einw_Tree();
            platform::Post_Tree_Event(tree, static_cast<TREEVIEW_ITEM*>(Einw_Model.einwirkungen.last->tree_item),
                                      TREEVIEW_EVENT_SELECT);
            return platform::Tree_Area(tree).code;
        });
        Press(EINW_MGR_NEW_LASTFALL);
    }
};

TEST_F(EinwHostRun, AFirstRunWritesTheActionsSections) {
    const std::string file = dir.file("Einwirkungen.dat");
    Building_Then_A_Load_Case();
    Press(EINW_MGR_END);
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
    // Every setting is the program's own; the current ids are those of the end.
    j7test::Expect_Golden_File(j7test::Read_File(file), J7_TEST_DATA_DIR "/einw_host_first_run.dat");
    EXPECT_FALSE(j7test::Read_File(file + "~").size());  // the copy took the file's place

    // A second run reads it all back: the manager starts on the load case that was current.
    Turn([] {
        EXPECT_EQ(Einw_Model.lastfaelle.count, 4);
        EXPECT_STREQ(Einw_Current.lastfall->name, "neuer Lastfall          ");
        return EINW_MGR_END;
    });
    const std::string first = j7test::Read_File(file);
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
    EXPECT_EQ(j7test::Read_File(file), first);
}

TEST_F(EinwHostRun, CancellingLeavesTheFileByteForByte) {
    const std::string file = dir.file("Einwirkungen.dat");
    const std::string content = "Kein Abschnitt, nur Text.\r\n";
    ASSERT_TRUE(j7test::Write_File(file, content));
    Building_Then_A_Load_Case();
    Press(EINW_MGR_CANCEL);
    platform::Script_Answer("Answer_is_Yes", 1);  // open the file that holds no section all the same
    platform::Script_Answer("Answer_is_Yes", 1);  // throw the changes away
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
    EXPECT_EQ(j7test::Read_File(file), content);
    EXPECT_EQ(Einw_Model.lastfaelle.count, 3 + 1);  // the run changed the model all the same
}

TEST_F(EinwHostRun, AFileThatCannotBeReadIsNotOpened) {
    // A folder in the file's place: named with the system's reason, nothing runs.
    const std::string file = dir.file("Einwirkungen.dat");
    std::filesystem::create_directory(file);
    ASSERT_TRUE(j7test::Write_File(dir.file("Einwirkungen.dat/inhalt"), "bleibt"));
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 1);
    EXPECT_EQ(j7test::Read_File(dir.file("Einwirkungen.dat/inhalt")), "bleibt");
    EXPECT_EQ(platform::Recorded_Calls_Of("Set_Message_Title").back().args[0], "Fehler");
    EXPECT_EQ(platform::Recorded_Calls_Of("Draw_Message").back().args,
              (std::vector<std::string>{"Die Datei", file, "kann nicht gelesen werden (Ist ein Verzeichnis)."}));
}

} // namespace

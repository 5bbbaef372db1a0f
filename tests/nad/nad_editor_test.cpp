// Starting the annex editor of the environment.
#include <gtest/gtest.h>

#include <string>

#include "nad/nad_editor.h"
#include "nad/nad_list.h"
#include "platform_record.h"
#include "test_support.h"

namespace {

// Recorded calls and scripted answers are held outside the test object, so they outlive a single
// test. Both are cleared before each test, and the answers again afterwards so that none reaches a
// later test.
class NadEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Clear_Recorded_Calls();
        platform::Clear_Scripted_Answers();
    }
    void TearDown() override { platform::Clear_Scripted_Answers(); }
};

} // namespace

TEST_F(NadEditorTest, StartsNadLuxWithTheCurrentAnnexAndWaits) {
    j7test::ScopedEnv exec("EXEC", "/rmx/exec");
    const char* vorher = NAD_Current_Name_If_Set();
    // The name is copied before the setter runs, so restoring it does not depend on what the old
    // pointer shows by then.
    const std::string vorheriger_name = vorher ? vorher : "";
    NAD_Set_Current_Name("Mein Anhang");
    struct Fall {
        int antwort;   // of the environment's process start
        int ergebnis;
    };
    // An editor that ran returns its exit status (0 or any other); -1: not started.
    const Fall faelle[] = {{0, NAD_EDITOR_GELAUFEN}, {3, NAD_EDITOR_GELAUFEN}, {-1, NAD_EDITOR_NICHT_GESTARTET}};
    // Exit status 3 gives the same result as 0; only -1 counts as not started.
    for (const Fall& f : faelle) {
        // Clearing in each round keeps the expected number of calls at one.
        platform::Clear_Recorded_Calls();
        platform::Script_Answer("RMXSpawnv", f.antwort);
        EXPECT_EQ(NAD_Start_Editor(), f.ergebnis);
        const auto aufrufe = platform::Recorded_Calls_Of("RMXSpawnv");
        // Must be fatal, because the next line reads the first element.
        ASSERT_EQ(aufrufe.size(), 1u);
        // The annex name arrives as one argument despite its blank.
        EXPECT_EQ(aufrufe[0].args, (std::vector<std::string>{"/rmx/exec/NAD-Lux", "/rmx/exec/NAD-Lux", "Mein Anhang"}));
    }
    NAD_Set_Current_Name(vorher ? vorheriger_name.c_str() : nullptr);
}

TEST_F(NadEditorTest, WithoutAProgramFolderNothingStarts) {
    j7test::ScopedEnv exec("EXEC", nullptr);
    // Without EXEC the start is refused before any process call, and the path is an empty string,
    // not null.
    EXPECT_EQ(NAD_Start_Editor(), NAD_EDITOR_KEIN_ORDNER);
    EXPECT_STREQ(NAD_Editor_Pfad(), "");
    EXPECT_TRUE(platform::Recorded_Calls_Of("RMXSpawnv").empty());
}

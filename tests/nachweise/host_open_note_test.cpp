// Managers open on one host file at the same time: the second one's sheets open a step
// right and down of the first one's (it opened exactly over it), also where the first is
// the other program; a note of a process that ended counts for nothing, and a run takes
// its own note away when it ends.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host_open_note.h"
#include "module_state.h"
#include "host_sample_fixture.h"

namespace {

class HostOpenNote : public HostSample {
protected:
    void SetUp() override {
        HostSample::SetUp();
        const char* before = std::getenv("TMPDIR");
        saved_tmpdir_ = before ? before : "";
        had_tmpdir_ = before != nullptr;
        setenv("TMPDIR", list_dir.path().c_str(), 1);
    }
    void TearDown() override {
        if (had_tmpdir_) setenv("TMPDIR", saved_tmpdir_.c_str(), 1);
        else unsetenv("TMPDIR");
        HostSample::TearDown();
    }
    j7test::TempDir list_dir;
    std::string saved_tmpdir_;
    bool had_tmpdir_ = false;

    // The corner of the program's manager sheet (its first sheet of that title) and the
    // list as the run left it.
    std::pair<int, int> Corner_Of_Run(const Program& p, const char* title) {
        // As a program does once: the sheets open around the screen's centre.
        Reset_Module_States();
        std::string models;
        EXPECT_EQ(Run(p, lf, &models, false), 0);
        for (const auto& c : platform::Recorded_Calls_Of("Define_Prop_Sheet"))
            if (c.args.size() > 6 && c.args[6] == title) return {std::stoi(c.args[0]), std::stoi(c.args[1])};
        ADD_FAILURE() << "no sheet " << title;
        return {0, 0};
    }
    static std::string List() { return j7test::Read_File(Host_Open_List_Path()); }
};

TEST_F(HostOpenNote, ASecondManagerOnTheFileOpensAStepBesideTheFirst) {
    struct Case {
        const char* program;
        int index;
        const char* title;
    };
    const Case cases[] = {{"j7-einw", 0, "Verwaltung der Einwirkungen"}, {"j7-nachweise", 1, "Verwaltung der Nachweise"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const Program p = Programs()[static_cast<size_t>(c.index)];
        const std::pair<int, int> alone = Corner_Of_Run(p, c.title);
        EXPECT_FALSE(std::filesystem::exists(Host_Open_List_Path()));
        // A manager of a running process (this test's parent) on the file at the first
        // place, one of a process that ended at the second; another file's at the third.
        const std::string running = std::to_string(getppid()) + " 0 " + std::filesystem::weakly_canonical(file).string();
        const std::string other = std::to_string(getppid()) + " 2 /anderswo/Einwirkungen.dat";
        ASSERT_TRUE(j7test::Write_File(Host_Open_List_Path(), running + "\n999999999 1 " + file + "\n" + other + "\n"));
        const std::pair<int, int> second = Corner_Of_Run(p, c.title);
        EXPECT_EQ(second.first, alone.first + HOST_OPEN_STEP);
        EXPECT_EQ(second.second, alone.second + HOST_OPEN_STEP);
        // The run's own note is gone with it, the ended process's too.
        EXPECT_EQ(List(), running + "\n" + other + "\n");
        std::remove(Host_Open_List_Path().c_str());
    }
}

} // namespace

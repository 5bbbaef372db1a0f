// What a manager run on a host data file writes to see whether the user changed
// anything: each own section is written to compare it, and for thousands of load cases a
// writing costs more than reading the file. A run writes each section once as the
// manager first shows it and once when it ends, and the save itself once.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host_session.h"
#include "test_support.h"

namespace {

// A host run whose one own section counts how often each of its writers wrote it: the
// writer of the save, the plain one and the one without what only shows the model.
struct Counted_Run {
    int content = 1;  // what the section holds
    int view = 0;     // what only shows it (a branch opened)
    int saved = 0, plain = 0, view_free = 0;
    HOST_RUN run;

    Counted_Run() {
        run.writers[HOST_EINWIRK_2003] = [this](FILE* f) {
            ++saved;
            return Section(f, true);
        };
        run.plain[HOST_EINWIRK_2003] = [this](FILE* f) {
            ++plain;
            return Section(f, true);
        };
        run.view_free[HOST_EINWIRK_2003] = [this](FILE* f) {
            ++view_free;
            return Section(f, false);
        };
    }
    int Section(FILE* f, bool with_view) const {
        return std::fprintf(f, "\nEINWIRK-2003 7\n %d %d\n", content, with_view ? view : 0) > 0 ? 1 : 0;
    }
};

TEST(HostSession, TheChangeCheckWritesEachSectionOnceAtOpeningAndOnceAtTheEnd) {
    struct Case {
        const char* what;
        bool notes_opened;  // the manager calls opened when it shows the models
        bool calls_opened;
        int change;         // 0 none, 1 a branch opened, 2 the content
        int saved, plain, view_free;
    };
    const Case cases[] = {
        // The models noted as the manager shows them, and when it ends.
        {"noted when shown, unchanged", true, true, 0, 0, 0, 2},
        {"noted when shown, a branch opened", true, true, 1, 0, 0, 2},
        {"noted when shown, changed and saved", true, true, 2, 1, 0, 2},
        // A manager that ends before it shows the models changed nothing.
        {"ended before it showed them", true, false, 0, 0, 0, 0},
        // A manager that does not say when it shows them: noted before it runs.
        {"noted before the manager, unchanged", false, false, 0, 0, 0, 2},
        {"noted before the manager, changed and saved", false, false, 2, 1, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        j7test::TempDir dir;
        const std::string file = dir.file("Einwirkungen.dat");
        ASSERT_TRUE(j7test::Write_File(file, "\nEINWIRK-2003 7\n 1 0\n"));
        Counted_Run r;
        r.run.notes_opened = c.notes_opened;
        r.run.manager = [&](const std::function<void()>& opened) {
            if (c.calls_opened) opened();
            if (c.change == 1) r.view = 2;
            if (c.change == 2) r.content = 5;
            return 1;
        };
        EXPECT_EQ(Run_Host_File(file.c_str(), r.run), 0);
        EXPECT_EQ(r.saved, c.saved);
        EXPECT_EQ(r.plain, c.plain);
        EXPECT_EQ(r.view_free, c.view_free);
        EXPECT_EQ(j7test::Read_File(file), c.change == 2 ? "\nEINWIRK-2003 7\n 5 0\n" : "\nEINWIRK-2003 7\n 1 0\n");
    }
}

} // namespace

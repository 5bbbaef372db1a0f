// The load library's configuration and the manager's arguments: their sections
// "EINWIRK-STATE" and "EINWIRK-ARGS", the setters and getters, and the warning when the
// host's limit of load cases is exceeded.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core_charset.h"
#include "einw_fresh.h"
#include "einw_model_fixture.h"
#include "einwirk_state_args.h"
#include "lastschema.h"
#include "section_files.h"
#include "section_io.h"

using nchwtest::Q;
using nchwtest::Text_File;
using nchwtest::Written;

namespace {

// Puts the global scheme slots back after a test. Several tests clear or set Lastschema_Slots
// through the configuration, and these slots are not part of a test's own data, so a change would
// otherwise carry over into the next test.
class EinwirkState : public EinwFresh {
protected:
    // The base set-up runs first, so what is saved is the state after it. saved_enabled_ is filled
    // by push_back and starts empty, because gtest builds a new fixture object for each test.
    void SetUp() override {
        EinwFresh::SetUp();
        for (LASTSCHEMA& s : Lastschema_Slots) saved_enabled_.push_back(s.enabled);
        saved_current_ = Lastschema_Current;
    }
    // Undoes SetUp in reverse order: the slots and the current scheme go back first, then the base
    // class cleans up.
    void TearDown() override {
        for (size_t i = 0; i < saved_enabled_.size(); ++i) Lastschema_Slots[i].enabled = saved_enabled_[i];
        Lastschema_Current = saved_current_;
        EinwFresh::TearDown();
    }

private:
    // One entry per slot in slot order; TearDown uses the same index to write it back.
    std::vector<int> saved_enabled_;
    int saved_current_ = 0;
};

// ---- EINWIRK-STATE ----

TEST_F(EinwirkState, GoldenStateOfTheDefaults) {
    // The library's own defaults: no scheme enabled, imperfections of both types, no
    // annotations, help key "XEINW_GLOBAL", no limit.
    for (LASTSCHEMA& s : Lastschema_Slots) s.enabled = 0;
    // Cleared together with the enabled flags, so the golden text depends on nothing that an
    // earlier test selected.
    Lastschema_Current = 0;
    EINW_CONFIG config{};
    ASSERT_EQ(Get_Einw_Config(&config), 1);
    EXPECT_EQ(config.scheme_count, 10);
    // Expect_Golden compares the bytes written. The expectation inside the lambda also checks that
    // the writer reports success.
    nchwtest::Expect_Golden(Written([&](FILE* f) { EXPECT_EQ(Write_Einwirk_State(f, &config), 1); }),
                            "einwirk_state_defaults.txt");
}

TEST_F(EinwirkState, ReadBackGivesTheSameRecord) {
    EINW_CONFIG config{};
    config.view_standard = 2;
    config.imperf_flags = 1;
    config.scheme_count = 10;
    config.scheme_current = 2;
    // Sets flags 0, 3, 6 and 9. The mixed pattern shows a shift by one place, and flag 9, the last
    // one, is checked after reading.
    for (int i = 0; i < 10; ++i) config.scheme_flags[i] = i % 3 == 0;
    config.annot_action = 1;
    config.annot_imperf = 1;
    config.show_kled = 1;
    std::strcpy(config.help_key, "HOST_HILFE");
    config.lastfall_limit = 250;
    std::strcpy(config.program_name, "Zeichenprogramm");
    const std::string bytes = Written([&](FILE* f) { Write_Einwirk_State(f, &config); });

    // A foreign line in front and another section behind: the reader has to find its own keyword
    // and stop at the end of its own section. The line break needed before the keyword already
    // stands at the start of the written bytes.
    Text_File file("vorher\n" + bytes + "\nEINWIRK-ARGS 7\n");
    EINW_CONFIG back{};
    ASSERT_EQ(Read_Einwirk_State(file.f(), &back), 1);
    EXPECT_EQ(back.scheme_current, 2);
    EXPECT_EQ(back.scheme_flags[9], 1);
    EXPECT_STREQ(back.program_name, "Zeichenprogramm");
    // Writing the read record again and comparing bytes covers the fields that have no expectation
    // of their own here, such as the view standard and the limit.
    EXPECT_EQ(Written([&](FILE* f) { Write_Einwirk_State(f, &back); }), bytes);
}

TEST_F(EinwirkState, MoreThanTwentySchemeFlagsKeepTheFirstTwenty) {
    // The line "4 25" holds the current scheme and then the number of flags that follow, one per
    // line.
    std::string text = "\nEINWIRK-STATE 0\n1 3\n4 25\n";
    // Flag i has the value 100 + i, so a stored flag tells which line it came from. The last five
    // lines, 120 to 124, must still be consumed although they are not stored; otherwise 120 would
    // be met where the four annotation switches are expected.
    for (int i = 0; i < 25; ++i) text += std::to_string(100 + i) + "\n";
    text += Q("1 0 1 0\n1\n0\n«KEY»\n-1\n«P»\n");
    Text_File file(text);
    EINW_CONFIG c{};
    ASSERT_EQ(Read_Einwirk_State(file.f(), &c), 1);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(c.scheme_flags[i], 100 + i);
    // The switch line "1 0 1 0" is read in the order action, folder, load case, imperfection. That
    // these values arrive shows the reader stood at the right line after the surplus flags.
    EXPECT_EQ(c.annot_action, 1);
    EXPECT_EQ(c.annot_folder, 0);
    EXPECT_EQ(c.annot_lastfall, 1);
    EXPECT_EQ(c.annot_imperf, 0);
    EXPECT_EQ(c.show_fatigue, 1);
    EXPECT_STREQ(c.help_key, "KEY");
    EXPECT_EQ(c.lastfall_limit, -1);
    EXPECT_STREQ(c.program_name, "P");
    // Written again, only the twenty flags it holds.
    const std::string again = Written([&](FILE* f) { Write_Einwirk_State(f, &c); });
    // The count in the record was reduced to 20 with the flags. Writing 25 would announce five
    // lines that the record cannot supply.
    EXPECT_NE(again.find("\n4 20\n"), std::string::npos);
}

TEST_F(EinwirkState, DamagedStateFillsWhatItReadAndFails) {
    // Longer than the help key's field, which takes 49 characters and the terminator.
    const std::string long_text(70, 't');
    struct Case {
        const char* name;
        std::string text;
        int result;
        int imperf_flags;
        std::string help_key;
    };
    // imperf_flags is the second number of the first line, so it shows how far reading came. In
    // "bad number" the line "0 2" is stored before "x" fails, leaving 2; with no section the
    // preset -9 stays. The help key comes later and keeps "alt" in the failing cases. An overlong
    // text is no damage: it is cut and the result is 1.
    const std::vector<Case> cases = {
        {"no section", "EINWIRK-ARGS 7\n", 0, -9, "alt"},
        {"bad number", "\nEINWIRK-STATE 0\n0 2\nx\n", 0, 2, "alt"},
        {"negative scheme count", "\nEINWIRK-STATE 0\n0 1\n0 -3\n", 0, 1, "alt"},
        {"help key not quoted", "\nEINWIRK-STATE 0\n0 3\n0 0\n0 0 0 0\n0\n0\nKEY\n-1\n", 0, 3, "alt"},
        {"long texts cut to 49", Q("\nEINWIRK-STATE 0\n0 3\n0 0\n0 0 0 0\n0\n0\n«" + long_text + "»\n-1\n«x»\n"), 1, 3,
         std::string(49, 't')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EINW_CONFIG config{};
        // Presets that the texts do not contain, so an untouched field can be told from one that
        // was read.
        config.imperf_flags = -9;
        std::strcpy(config.help_key, "alt");
        Text_File file(c.text);
        EXPECT_EQ(Read_Einwirk_State(file.f(), &config), c.result);
        EXPECT_EQ(config.imperf_flags, c.imperf_flags);
        EXPECT_EQ(std::string(config.help_key), c.help_key);
    }
    EINW_CONFIG config{};
    Text_File file("\nEINWIRK-STATE 0\n");
    // A null file or a null record gives 0 for both reader and writer.
    EXPECT_EQ(Read_Einwirk_State(nullptr, &config), 0);
    EXPECT_EQ(Read_Einwirk_State(file.f(), nullptr), 0);
    EXPECT_EQ(Write_Einwirk_State(nullptr, &config), 0);
    EXPECT_EQ(Write_Einwirk_State(file.f(), nullptr), 0);
}

// Each line of the sections is read within itself: a line with a number too few or too
// many is the damage, noted on its own line, and no number of the next line is taken into
// its fields (a short line of annotation switches took the fatigue switch's number, and
// the damage was named lines later, at the help key).
TEST_F(EinwirkState, ALineWithANumberTooFewOrTooManyIsTheDamage) {
    // The text is split around the damaged line, so the expected fault position can be taken from
    // the length of what stands before it. args selects which of the two readers gets the text.
    struct Case {
        const char* name;
        std::string before;   // the lines read whole
        std::string damaged;  // the damaged line
        std::string after;
        bool args;
    };
    const std::vector<Case> cases = {
        {"switches a number short", "\nEINWIRK-STATE 0\n0 3\n0 0\n", "1 0 1\n", Q("0\n1\n«KEY»\n-1\n«P»\n"),
         false},
        {"switches a number more", "\nEINWIRK-STATE 0\n0 3\n0 0\n", "1 0 1 0 1\n", Q("1\n«KEY»\n-1\n«P»\n"), false},
        {"a scheme flag line of two", "\nEINWIRK-STATE 0\n0 3\n0 2\n1\n", "0 1\n", Q("1 0 1 0\n0\n1\n«K»\n-1\n«P»\n"),
         false},
        {"current ids a number short", "\nEINWIRK-ARGS 7\n0 0 0\n0\n", "5 6\n", "-1 -1 -1\n-1\n", true},
        {"counts a number more", "\nEINWIRK-ARGS 7\n", "1 0 0 3\n", "0\n-1 -1 -1\n-1 -1 -1\n4\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text_File file(c.before + c.damaged + c.after);
        // The noted fault outlives a read. Without clearing it, a case that noted nothing could
        // pass or fail on the position left by the case before.
        Clear_Section_Fault();
        EINW_CONFIG config{};
        config.show_fatigue = -9;
        if (c.args) {
            // The arguments reader has no partly filled record to hand out: damage gives a null
            // pointer, whereas the state reader returns 0 and leaves what it had stored.
            EXPECT_EQ(Read_Einwirk_Args(file.f()), nullptr);
        } else {
            EXPECT_EQ(Read_Einwirk_State(file.f(), &config), 0);
            EXPECT_EQ(config.show_fatigue, -9) << "read behind the damage";
        }
        // The fault is the offset of the damaged line's first character. For "counts a number
        // more" the text before is a line break, the 14 characters "EINWIRK-ARGS 7" and another
        // line break, so 16 is expected.
        EXPECT_EQ(Section_Fault_Offset(), static_cast<long>(c.before.size()));
    }
    // Leaves no fault behind for a later test.
    Clear_Section_Fault();
}

// ---- EINWIRK-ARGS ----

TEST_F(EinwirkState, GoldenArgsOfTheNullRecord) {
    // A null record is valid for the writer and stands for the default arguments; the result is
    // still 1.
    nchwtest::Expect_Golden(Written([](FILE* f) { EXPECT_EQ(Write_Einwirk_Args(f, nullptr), 1); }),
                            "einwirk_args_default.txt");
    // The same without keyword line in embedded mode.
    Set_Einw_Embedded(1, 7);
    // Counts, flags, current ids and locked ids, in that order. Counts and flags default to 0, ids
    // to -1, and with zero counts no list lines follow. In embedded mode the line break before the
    // keyword goes as well.
    EXPECT_EQ(Written([](FILE* f) { Write_Einwirk_Args(f, nullptr); }), "0 0 0\n0\n-1 -1 -1\n-1 -1 -1\n");
}

TEST_F(EinwirkState, ArgsWithListsComeBackBehindTheThirteenWords) {
    // "2 0 1" are the lengths of the norm, lctype and fkind lists, then come the flags, three
    // current ids and three locked ids. The list values follow one per line: 1 and 5 are norms,
    // 999 is the one fkind.
    Text_File file("\nEINWIRK-ARGS 7\n2 0 1\n2080\n4 -1 6\n1 2 3\n1\n5\n999\n");
    EINW_ARGS* a = Read_Einwirk_Args(file.f());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->flags, 2080);
    EXPECT_EQ(a->cur_action_id, 4);
    EXPECT_EQ(a->cur_lastfall_id, -1);
    EXPECT_EQ(a->cur_imperf_id, 6);
    EXPECT_EQ(a->locked_action_id, 1);
    EXPECT_EQ(a->locked_imperf_id, 3);
    EXPECT_EQ(a->norm_count, 2);
    EXPECT_EQ(a->lctype_count, 0);
    EXPECT_EQ(a->fkind_count, 1);
    // The lists lie in the record's own block, one after another.
    const int* behind = reinterpret_cast<const int*>(a + 1);
    EXPECT_EQ(a->norm_list, behind);
    // The two norm values come first and the empty lctype list takes no room, so the fkind list
    // starts two ints behind the record.
    EXPECT_EQ(a->fkind_list, behind + 2);
    EXPECT_EQ(a->norm_list[0], 1);
    EXPECT_EQ(a->norm_list[1], 5);
    EXPECT_EQ(a->fkind_list[0], 999);

    // Written again as it was read.
    EXPECT_EQ(Written([&](FILE* f) { Write_Einwirk_Args(f, a); }),
              "\nEINWIRK-ARGS 7\n2 0 1\n2080\n4 -1 6\n1 2 3\n1\n5\n999\n");
    // One call releases record and lists together, since the lists lie in the same block; they
    // must not be freed on their own. A null pointer is accepted.
    Free_Einwirk_Args(a);
    Free_Einwirk_Args(nullptr);
}

TEST_F(EinwirkState, DamagedArgsGiveNoRecord) {
    // Each text breaks at a different place: the keyword, the counts, the id lines and the lists.
    // In "list shorter than its count" three values are announced and two follow.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"no section", "\nEINWIRK-STATE 0\n"},
        {"negative count", "\nEINWIRK-ARGS 7\n0 -1 0\n0\n-1 -1 -1\n-1 -1 -1\n"},
        {"missing word", "\nEINWIRK-ARGS 7\n0 0 0\n0\n-1 -1\n"},
        {"list shorter than its count", "\nEINWIRK-ARGS 7\n3 0 0\n32\n-1 -1 -1\n-1 -1 -1\n1\n2\n"},
        // A count the file does not hold never sizes an allocation.
        {"huge count", "\nEINWIRK-ARGS 7\n2147483647 2147483647 2147483647\n0\n-1 -1 -1\n-1 -1 -1\n1\n"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        Text_File file(text);
        EXPECT_EQ(Read_Einwirk_Args(file.f()), nullptr);
    }
    EXPECT_EQ(Read_Einwirk_Args(nullptr), nullptr);
    // Fails because of the missing file; a null record alone is the default case and succeeds.
    EXPECT_EQ(Write_Einwirk_Args(nullptr, nullptr), 0);
}

// In embedded mode the reader looks for no keyword and starts at the current file position. One
// norm is announced, so it takes the 4 and is not disturbed by "rest" behind it.
TEST_F(EinwirkState, EmbeddedArgsAreReadAtThePosition) {
    Set_Einw_Embedded(1, 7);
    Text_File file("1 0 0\n0\n-1 -1 -1\n-1 -1 -1\n4\nrest");
    EINW_ARGS* a = Read_Einwirk_Args(file.f());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->norm_list[0], 4);
    Free_Einwirk_Args(a);
}

// ---- settings ----

TEST_F(EinwirkState, ConfigurationGoesThroughTheSettersAndBack) {
    for (LASTSCHEMA& s : Lastschema_Slots) s.enabled = 0;
    EINW_CONFIG in{};
    in.view_standard = 3;
    in.imperf_flags = 2;
    in.scheme_count = 3;
    in.scheme_current = 2;
    in.scheme_flags[0] = 1;
    in.scheme_flags[2] = 1;
    in.annot_folder = 1;
    in.show_fatigue = 1;
    // Fills the field up to its last byte; the zero from the empty initialiser stays there as the
    // terminator.
    std::memset(in.help_key, 'h', sizeof in.help_key - 1);
    in.lastfall_limit = 12;
    std::memset(in.program_name, 'p', sizeof in.program_name - 1);
    ASSERT_EQ(Set_Einw_Config(&in), 1);
    EXPECT_EQ(Einw_View_Standard, 3);
    // The configuration names a slot, the library keeps a position among the enabled slots. Slots
    // 0 and 2 are enabled, so slot 2 is the second of them and becomes position 1.
    EXPECT_EQ(Lastschema_Current, 1);

    EINW_CONFIG out{};
    ASSERT_EQ(Get_Einw_Config(&out), 1);
    EXPECT_EQ(out.view_standard, 3);
    EXPECT_EQ(out.imperf_flags, 2);
    // The getter reports the full ten slots, not the 3 that were handed in.
    EXPECT_EQ(out.scheme_count, 10);
    // Position 1 among the enabled slots 0 and 2: the highest slot whose count of
    // enabled slots up to it is 2, here the last slot.
    EXPECT_EQ(out.scheme_current, 9);
    EXPECT_EQ(out.scheme_flags[0], 1);
    EXPECT_EQ(out.scheme_flags[1], 0);
    EXPECT_EQ(out.scheme_flags[2], 1);
    EXPECT_EQ(out.annot_folder, 1);
    EXPECT_EQ(out.show_fatigue, 1);
    EXPECT_EQ(std::string(out.help_key), std::string(49, 'h'));
    EXPECT_EQ(out.lastfall_limit, 12);
    // The settings keep at most 43 characters of the program name; LimitWarning shows the same cut
    // with 60.
    EXPECT_EQ(std::string(out.program_name), std::string(43, 'p'));
    EXPECT_EQ(Get_Einw_Config(nullptr), 0);
    EXPECT_EQ(Set_Einw_Config(nullptr), 0);
}

TEST_F(EinwirkState, CurrentIdsAndHostFlags) {
    // A setter returns the id it replaces, and -1 stands for none set yet. The second call
    // therefore gives back the 4 of the first.
    EXPECT_EQ(Set_Current_Einwirkung_Id(4), -1);
    EXPECT_EQ(Set_Current_Einwirkung_Id(5), 4);
    EXPECT_EQ(Get_Current_Einwirkung_Id(), 5);
    EXPECT_EQ(Set_Current_Lastfall_Id(7), -1);
    EXPECT_EQ(Get_Current_Lastfall_Id(), 7);
    EXPECT_EQ(Set_Current_Imperf_Id(2), -1);
    EXPECT_EQ(Get_Current_Imperf_Id(), 2);

    Einw_Model_Fixture m;
    // Without a callback nothing is refreshed and the result is 0. With one, it is called with the
    // load case's id, and its result is stored in picture_count.
    EXPECT_EQ(Refresh_Lastfall_Host_Flags(), 0);
    Set_Lastfall_Check_Callback([](int id) { return 10 * id; });
    EXPECT_EQ(Refresh_Lastfall_Host_Flags(), 1);
    EXPECT_EQ(m.l[3]->picture_count, 10 * m.l[3]->id);
    EXPECT_EQ(m.l[8]->picture_count, 10 * m.l[8]->id);
}

TEST_F(EinwirkState, LimitWarning) {
    const std::string sixty(60, 'P');
    Set_Lastfall_Program_Limit(0, sixty.c_str());
    EXPECT_EQ(std::string(Einw_Settings().program_name), std::string(43, 'P'));
    // Zero load cases do not exceed a limit of 0, so nothing is shown.
    Check_Lastfall_Limit();
    EXPECT_TRUE(nchwtest::Shown_Messages().empty()) << "no load case yet";

    Einw_Model_Fixture::Case("eins", nullptr, nullptr);
    Check_Lastfall_Limit();
    auto shown = nchwtest::Shown_Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Warnung");
    // The name appears in its cut form, because the message takes it from the settings. The texts
    // go through _ct so that the umlauts are compared in the program's own character set.
    const std::vector<std::string> lines = {
        "Das Programm " + std::string(43, 'P') + " beschränkt die mögliche Anzahl der"_ct,
        "Lastfälle auf maximal 0. Es sind aktuell 1 Lastfälle definiert."_ct,
        "Bitte reduzieren Sie die Anzahl der Lastfälle, um einen"_ct,
        "konfliktfreien nachfolgenden Rechenlauf zu gewährleisten."_ct,
    };
    EXPECT_EQ(shown[0].lines, lines);
    const auto symbol = platform::Recorded_Calls_Of("Set_Message_Symbol");
    ASSERT_EQ(symbol.size(), 1u);
    EXPECT_EQ(symbol[0].args, (std::vector<std::string>{"2", "1", "10", "20"}));

    // Drops what has been recorded so far, so the closing expectation concerns just the two checks
    // below.
    platform::Clear_Recorded_Calls();
    Set_Lastfall_Program_Limit(-1, "P");
    // Together with "eins" there are now 6 load cases. The limit -1 means no limit, so the first
    // check stays silent; with a limit of 6 the second does too, since reaching the limit is not
    // exceeding it.
    for (int i = 0; i < 5; ++i) Einw_Model_Fixture::Case("mehr", nullptr, nullptr);
    Check_Lastfall_Limit();
    Set_Lastfall_Program_Limit(6, "P");
    Check_Lastfall_Limit();
    EXPECT_TRUE(nchwtest::Shown_Messages().empty());
}

} // namespace

// j7-einw on host files that are damaged, shared with other programs, protected or
// unwritable: the file's bytes before and after the run are compared. Nothing of the
// file is lost: damage is named with its line and opened only when the user agrees
// (a save then keeps "<file>.bak"), sections the program does not own stay byte for
// byte, a file that cannot be replaced is never replaced, a failed save keeps the
// manager open with the edits, and cancelling after a change asks first.
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "core_charset.h"
#include "ttool_strings.h"
#include "einw_host_run.h"
#include "einw_manager_fixture.h"
#include "einw_model_fixture.h"
#include "einw_page_einwirkung.h"
#include "einwirk_2003.h"
#include "einwirk_state_args.h"
#include "host_damage_question.h"
#include "host_file.h"
#include "host_session.h"
#include "lastschema_assistent.h"
#include "nchw_config.h"
#include "test_support.h"
#include "textfile_trim.h"

namespace {

// Text of another program around the actions' sections: it must come back as it was.
const std::string kForeignHead = "PROGRAMM-X 3\r\nkeine Zahlen hier: \xAEName\xAF ###\n";
const std::string kForeignTail = "\nSTATIK-ANDERS 1\n 1 2 3\n TXB 0\n\nENDE\n";

class EinwHostFile : public EinwManagerRun {
protected:
    void SetUp() override {
        EinwManagerRun::SetUp();
        Get_Nchw_Config(&saved_config_);
    }
    void TearDown() override {
        Set_Host_Save_Name_Asker(nullptr);
        Set_Nchw_Config(&saved_config_);
        EinwManagerRun::TearDown();
    }
    j7test::TempDir dir;
    NCHW_CONFIG saved_config_{};

    // The file's bytes after a run that adds one action and ends, written to a file of
    // its own: what a save of the same edit must give.
    void With_A_New_Action(const std::string& content, std::string* after) {
        const std::string reference = dir.file("Referenz.dat");
        ASSERT_TRUE(j7test::Write_File(reference, content));
        Press(EINW_MGR_NEW_ACTION);
        Press(EINW_MGR_END);
        ASSERT_EQ(Einw_Host_Run(reference.c_str()), 0);
        *after = j7test::Read_File(reference);
    }

    // Two actions, seven load cases, two group names: the three actions' sections as
    // the program writes them. The model is emptied afterwards.
    static std::string Seven_Cases_Sections() {
        EINW_DATA* g = Einw_Model_Fixture::Action("Eigengewicht", EINW_KIND_STAENDIG, 0);
        EINW_DATA* q = Einw_Model_Fixture::Action("Nutzlast", EINW_KIND_VERAENDERLICH, 1);
        for (const char* name : {"LF 1", "LF 2", "LF 3"}) Einw_Model_Fixture::Case(name, g, nullptr);
        for (const char* name : {"LF 4", "LF 5", "LF 6", "LF 7"}) Einw_Model_Fixture::Case(name, q, nullptr);
        Set_Altgroup_Text(0, "Wind");
        Set_Altgroup_Text(1, "Schnee");
        const std::string out = Einw_Model_Fixture::Sections();
        Free_All_Einwirkungen();
        for (int i = 0; i < EINW_GROUP_COUNT; ++i) Set_Altgroup_Text(i, "");
        return out;
    }

    static std::string Host_Content() { return kForeignHead + Seven_Cases_Sections() + kForeignTail; }

    // 1-based number of the line that begins at the offset.
    static int Line_At(const std::string& bytes, size_t offset) {
        return 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<long>(offset), '\n'));
    }

    // The damaged content as the file, opened all the same ("Ja"), one action added and
    // the manager left; the file's path.
    std::string Damaged_File_Saved_With_A_New_Action(const std::string& content) {
        const std::string file = dir.file("Einwirkungen.dat");
        EXPECT_TRUE(j7test::Write_File(file, content));
        platform::Clear_Recorded_Calls();
        platform::Script_Answer("Answer_is_Yes", 1);
        Press(EINW_MGR_NEW_ACTION);
        Press(EINW_MGR_END);
        EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
        return file;
    }

    static std::vector<std::string> Damage_Question(const std::string& file, int first,
                                                    const std::vector<std::string>& dropped,
                                                    const std::vector<std::string>& rewritten = {}) {
        return Damage_Question_Lines(file, first, "EINWIRK-2003", dropped, rewritten);
    }

    // The damaged content opened all the same, one action added and the manager left:
    // the damage is named with its line (the offset lies on it) and what a save drops,
    // "<file>.bak" keeps the content, and the file as written holds the actions' section
    // as the model now stands in the place of the section with its damaged items, then
    // the lines kept behind it up to the next section (another program's, where the
    // damage ran into them): no remnant of the damaged section is left to be read as data
    // at the next opening. The other program's text at the end stays.
    void Expect_Written_Whole(const std::string& content, size_t damaged, const std::vector<std::string>& dropped,
                              const std::string& kept = std::string()) {
        const std::string file = Damaged_File_Saved_With_A_New_Action(content);
        EXPECT_EQ(Question_Lines(), Damage_Question(file, Line_At(content, damaged), dropped));
        EXPECT_EQ(j7test::Read_File(file + ".bak"), content);
        const size_t begin = content.find("EINWIRK-2003");
        const std::string section = j7test::Written([](FILE* f) { Write_Einwirk_2003(f); });
        const std::string written = j7test::Read_File(file);
        EXPECT_EQ(written.substr(0, written.find("\nEINWIRK-ARGS")), content.substr(0, begin) + section.substr(1) + kept);
        ASSERT_GE(written.size(), kForeignTail.size());
        EXPECT_EQ(written.substr(written.size() - kForeignTail.size()), kForeignTail);
        std::remove((file + ".bak").c_str());
    }

    // The edit (given what to do first in the manager) made on the other program's file,
    // then on content while the other program saves other into the file: the file written
    // is byte for byte the one of the first run, and nothing is asked.
    void Expect_As_Opened_On_Other(const std::string& content, const std::string& other,
                                   const std::function<void(std::function<void()>)>& edit) {
        const std::string reference = dir.file("Referenz.dat");
        ASSERT_TRUE(j7test::Write_File(reference, other));
        edit(nullptr);
        ASSERT_EQ(Einw_Host_Run(reference.c_str()), 0);
        const std::string expected = j7test::Read_File(reference);
        ASSERT_NE(expected, other);  // the edit is written

        Free_All_Einwirkungen();
        platform::Clear_Recorded_Calls();
        const std::string file = dir.file("Einwirkungen.dat");
        ASSERT_TRUE(j7test::Write_File(file, content));
        edit([file, other] { EXPECT_TRUE(j7test::Write_File(file, other)); });  // the other program saves
        platform::Script_Answer("Answer_is_Yes", 1);  // were it asked
        EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
        EXPECT_TRUE(platform::Recorded_Calls_Of("Answer_is_Yes").empty());
        EXPECT_EQ(j7test::Read_File(file), expected);
        platform::Clear_Scripted_Answers();
    }

    // The file opened again and ended without a change: no question, the load cases as
    // saved, and the file as it was.
    void Expect_Sound_With_Load_Cases(const std::string& file, int cases) {
        const std::string written = j7test::Read_File(file);
        Free_All_Einwirkungen();
        platform::Clear_Recorded_Calls();
        Turn([cases] {
            EXPECT_EQ(Einw_Model.lastfaelle.count, cases);
            return EINW_MGR_END;
        });
        EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
        EXPECT_TRUE(Question_Lines().empty());
        EXPECT_EQ(j7test::Read_File(file), written);
    }

    static std::vector<std::string> Question_Lines() {
        std::vector<std::string> out;
        for (const auto& c : platform::Recorded_Calls_Of("Answer_is_Yes"))
            for (size_t i = 1; i < c.args.size(); ++i) out.push_back(c.args[i]);
        return out;
    }
};

// A damaged file, as the table below makes it from the sound one: the line where the
// damage begins, what a save drops (given that line) and what it writes otherwise than
// the lines stand.
struct Damage {
    const char* what;
    std::function<std::string(const std::string&, int*)> make;
    std::function<std::vector<std::string>(int)> dropped;
    std::function<std::vector<std::string>(int)> rewritten = [](int) { return std::vector<std::string>{}; };
};

const std::vector<Damage>& Damages() {
    static const std::vector<Damage> table = {
        // The reading goes on behind it: the load cases after it are kept.
        {"a line of rubbish after the third load case",
         [](const std::string& sound, int* line) {
             const size_t at = sound.find('\n', sound.find("\xAELF 3")) + 1;
             *line = 1 + static_cast<int>(std::count(sound.begin(), sound.begin() + static_cast<long>(at), '\n'));
             return sound.substr(0, at) + "#### M\x81ll ### 17 x y z ???\n" + sound.substr(at);
         },
         [](int line) { return std::vector<std::string>{"Zeile " + std::to_string(line) + ": nicht lesbar"}; }},
        {"the file cut in the middle of the load cases",
         [](const std::string& sound, int* line) {
             const size_t at = sound.find("\xAELF 5");
             // The reader stops at the cut name, on the last line.
             *line = 1 + static_cast<int>(std::count(sound.begin(), sound.begin() + static_cast<long>(at), '\n'));
             return sound.substr(0, at + 3);
         },
         [](int line) { return std::vector<std::string>{"Zeile " + std::to_string(line) + ": Lastfall 5: LF"}; },
         [](int line) { return std::vector<std::string>{"nach Zeile " + std::to_string(line) + ": das Ende des Abschnitts fehlt"}; }},
        // A file that ends where more was due has nothing to drop; the section is written
        // whole.
        {"a group name without its closing -1 and annotations",
         [](const std::string& sound, int* line) {
             const size_t at = sound.find("\xAESchnee\xAF") + 8;
             *line = 1 + static_cast<int>(std::count(sound.begin(), sound.begin() + static_cast<long>(at), '\n')) + 1;
             return sound.substr(0, at + 1);
         },
         [](int) { return std::vector<std::string>{}; },
         [](int line) {
             return std::vector<std::string>{"nach Zeile " + std::to_string(line - 1) + ": das Ende des Abschnitts fehlt"};
         }},
    };
    return table;
}

// Declined: the manager does not open and the file stays byte for byte.
TEST_F(EinwHostFile, DamageIsNamedWithItsLineAndDeclinedLeavesTheFile) {
    for (const Damage& d : Damages()) {
        SCOPED_TRACE(d.what);
        platform::Clear_Recorded_Calls();
        platform::Clear_Scripted_Answers();
        int line = 0;
        const std::string damaged = d.make(Host_Content(), &line);
        const std::string file = dir.file("Einwirkungen.dat");
        ASSERT_TRUE(j7test::Write_File(file, damaged));
        platform::Script_Answer("Answer_is_Yes", 0);
        EXPECT_EQ(Einw_Host_Run(file.c_str()), 1);
        EXPECT_EQ(j7test::Read_File(file), damaged);
        EXPECT_FALSE(std::filesystem::exists(file + ".bak"));
        EXPECT_EQ(Question_Lines(), Damage_Question(file, line, d.dropped(line), d.rewritten(line)));
    }
}

// Opened all the same: the manager shows what was read, the load cases behind the damaged
// line among them; a save keeps the file as it was in "<file>.bak" and the other program's
// text in its place. The section is written anew in the place of the section with its
// damaged line, which the question named.
TEST_F(EinwHostFile, DamagedFileOpenedAllTheSameKeepsABackup) {
    int line = 0;
    const std::string damaged = Damages()[0].make(Host_Content(), &line);
    const std::string file = dir.file("Einwirkungen.dat");
    ASSERT_TRUE(j7test::Write_File(file, damaged));
    platform::Script_Answer("Answer_is_Yes", 1);
    Turn([] {
        EXPECT_EQ(Einw_Model.lastfaelle.count, 7);
        return EINW_MGR_NEW_ACTION;
    });
    Press(EINW_MGR_END);
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
    EXPECT_EQ(Question_Lines(), Damage_Question(file, line, Damages()[0].dropped(line)));
    EXPECT_EQ(j7test::Read_File(file + ".bak"), damaged);
    const std::string written = j7test::Read_File(file);
    EXPECT_EQ(written.substr(0, kForeignHead.size()), kForeignHead);
    EXPECT_EQ(written.find("#### M\x81ll"), std::string::npos);
    const std::string section = written.substr(kForeignHead.size(), written.find("\nEINWIRK-ARGS") - kForeignHead.size());
    EXPECT_EQ(section.rfind("\nEINWIRK-2003 7\n 3 ", 0), 0u);
    EXPECT_NE(section.find("\xAELF 3"), std::string::npos);
    EXPECT_NE(section.find("\xAELF 7"), std::string::npos);
    EXPECT_NE(written.find("STATIK-ANDERS 1\n 1 2 3\n TXB 0\n\nENDE\n"), std::string::npos);
    // Opened again: the file is sound.
    Expect_Sound_With_Load_Cases(file, 7);
}

// The sections are read from memory: where no file of more than a few bytes can be
// written (a limit on the size of files, as with a full temporary folder), a sound
// file is read whole, opened without a question and written as anywhere else (it was
// called damaged from the line where the copy of its section broke off).
TEST_F(EinwHostFile, ASoundFileIsReadWholeWhereNoFileCanBeWritten) {
    const std::string content = Host_Content();
    // The same run without the limit gives the bytes to expect.
    std::string expected;
    ASSERT_NO_FATAL_FAILURE(With_A_New_Action(content, &expected));
    ASSERT_NE(expected, content);

    const std::string file = dir.file("Einwirkungen.dat");
    ASSERT_TRUE(j7test::Write_File(file, content));
    platform::Clear_Recorded_Calls();
    rlimit unlimited{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    rlimit limited = unlimited;
    limited.rlim_cur = 64;  // bytes, far less than the actions' section
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    Turn([unlimited] {
        // The file is written when the manager is left: the limit ends here.
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
        EXPECT_EQ(Einw_Model.lastfaelle.count, 7);
        return EINW_MGR_NEW_ACTION;
    });
    Press(EINW_MGR_END);
    const int status = Einw_Host_Run(file.c_str());
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(platform::Recorded_Calls_Of("Answer_is_Yes").empty());
    EXPECT_EQ(j7test::Read_File(file), expected);
    EXPECT_FALSE(std::filesystem::exists(file + ".bak"));
}

// A name whose closing byte is missing ends at its line: the other program's line behind
// the section is not taken into it. The damage is named with the name's line and what a
// save drops: that line, the group's name; the reading goes on behind it, and the other
// program's line stays byte for byte; "<file>.bak" keeps the file.
TEST_F(EinwHostFile, AnUnclosedNameEndsAtItsLine) {
    const std::string foreign = "\nHOLZBAU-DATEN \xAE" "Dach\xAF -1 -1";
    std::string content = Host_Content();
    const size_t group = content.find("\xAESchnee\xAF");
    content.replace(group, 8, "\xAEGruppe");
    content.insert(content.find("\nEINWIRK-ARGS"), foreign);
    const size_t empty_line = content.find(foreign);
    const std::string file = dir.file("Einwirkungen.dat");
    for (const int answer : {0, 1}) {
        SCOPED_TRACE(answer);
        platform::Clear_Recorded_Calls();
        Free_All_Einwirkungen();
        ASSERT_TRUE(j7test::Write_File(file, content));
        platform::Script_Answer("Answer_is_Yes", answer);
        if (answer) {
            Turn([] {
                EXPECT_STREQ(Get_Altgroup_Text(0), "Wind");
                EXPECT_STREQ(Get_Altgroup_Text(1), "");
                return EINW_MGR_NEW_ACTION;
            });
            Press(EINW_MGR_END);
        }
        EXPECT_EQ(Einw_Host_Run(file.c_str()), answer ? 0 : 1);
        const int first = Line_At(content, group);
        EXPECT_EQ(Question_Lines(),
                  Damage_Question(file, first,
                                  {"Zeile " + std::to_string(first) + ": Name der alternativen Lastfallgruppe B"}));
        const std::string written = j7test::Read_File(file);
        if (!answer) {
            EXPECT_EQ(written, content);
            continue;
        }
        EXPECT_EQ(j7test::Read_File(file + ".bak"), content);
        // The new section (three actions, group B without name), then the other program's
        // line and the rest of the file.
        const size_t begin = content.find("EINWIRK-2003");
        const std::string section = j7test::Written([](FILE* f) { Write_Einwirk_2003(f); });
        EXPECT_EQ(section.find("\xAEGruppe"), std::string::npos);
        EXPECT_NE(section.find("EINWIRK-2003 7\n 3 "), std::string::npos);
        const std::string expected = content.substr(0, begin) + section.substr(1) + content.substr(empty_line);
        EXPECT_EQ(written.substr(0, written.find("EINWIRK-ARGS")), expected.substr(0, expected.find("EINWIRK-ARGS")));
        std::remove((file + ".bak").c_str());
    }
}

// Two damaged sections: the question names both, in file order, and what a save drops of
// each: the line of rubbish, and the state's rest up to the other program's section that
// follows it without an empty line (it went with the rest). The reading of the actions
// ends at the other program's line that follows the rubbish: that line and all behind it
// up to the next section stay as they are, as another program's. Opened again, the file
// is sound.
TEST_F(EinwHostFile, EachDamagedSectionIsNamedAndWrittenWhole) {
    std::string content = Host_Content();
    const std::string rubbish_1 = "#### erster Schaden\nFREMD-A 1 2 3\n";
    content.insert(content.find('\n', content.find("\xAELF 3")) + 1, rubbish_1);
    // The state section's help key loses its closing byte; a line follows it directly.
    const size_t key = content.find("\xAE", content.find("EINWIRK-STATE"));
    content.replace(content.find('\xAF', key), 1, "");
    const size_t state_end = content.find(kForeignTail);
    const std::string other_b = "FREMD-B \xAE" "bleibt\xAF\n";
    content.insert(state_end, other_b);
    const size_t damage_1 = content.find(rubbish_1);
    const std::string file = Damaged_File_Saved_With_A_New_Action(content);
    const int first_1 = Line_At(content, damage_1);
    const int first_2 = Line_At(content, key), last_2 = Line_At(content, content.find(other_b)) - 1;
    EXPECT_EQ(Question_Lines(),
              (std::vector<std::string>{"Die Datei", file, "ist ab Zeile " + std::to_string(first_1) + " beschädigt."_ct,
                                        "(Abschnitt EINWIRK-2003)",
                                        "ebenso ab Zeile " + std::to_string(first_2) + " (Abschnitt EINWIRK-STATE)",
                                        "Beim Speichern entfallen:", "Zeile " + std::to_string(first_1) + ": nicht lesbar",
                                        "Zeilen " + std::to_string(first_2) + " bis " + std::to_string(last_2) +
                                            ": die Einstellungen der Einwirkungen von dort an",
                                        "Die Kopie Einwirkungen.dat.bak behält sie."_ct,
                                        "Beim Speichern neu geschrieben:",
                                        "nach Zeile " + std::to_string(first_1) + ": das Ende des Abschnitts fehlt",
                                        "Trotzdem öffnen?"_ct}));
    EXPECT_EQ(j7test::Read_File(file + ".bak"), content);
    const std::string written = j7test::Read_File(file);
    EXPECT_EQ(written.substr(0, kForeignHead.size()), kForeignHead);
    EXPECT_EQ(written.find("erster Schaden"), std::string::npos);
    EXPECT_NE(written.find("\nFREMD-A 1 2 3\n"), std::string::npos);
    ASSERT_GE(written.size(), kForeignTail.size() + other_b.size());
    EXPECT_EQ(written.substr(written.size() - kForeignTail.size() - other_b.size()), other_b + kForeignTail);
    Expect_Sound_With_Load_Cases(file, 3);
}

// Sections of other programs and the verifications (whose settings name a type file
// that is not there) are not the actions manager's: they stay byte for byte, in their
// places, around the rewritten actions.
TEST_F(EinwHostFile, OnlyTheActionsSectionsAreWrittenAnew) {
    const std::string verifications =
        "\nNACHWEISE-2003 1\n5\n 1 500 1 0 0 0 0 0 0 \xAETragf\x84higkeit\xAF\n     0\n     0\n     0\n     0\n"
        " TXB 0\nSnow: 0\nPara: 0 0 1.50 1.15 1.50 1.15 1.50 1.15 1.00 1.00\n"
        "Holz: 1 0 0 0 1.30 1.30 1.00 0.60 0.60 0.70 0.80 0.90 1.10\nmore: 0 300 200 300 200 300 200\nrest: 0 0\n"
        "\nNACHWEISE-ARGS 0\n0\n1 -1 -1 -1\n0 0 0 0\n"
        "\nNACHWEISE-STATE 0\n0\n100 100 100 100\n1\n1 1 1 1 1\n1\n\xAE" "anders.def\xAF\n\xAE" "anders.val\xAF\n1\n"
        "\xAEX\xAF\n-1\n\xAE\xAF\n";
    const std::string big(1 << 20, 'x');  // a large section of another program
    const std::string head = kForeignHead + "BILDER 1\n" + big + "\n";
    const std::string tail = verifications + kForeignTail;
    const std::string file = dir.file("Einwirkungen.dat");
    ASSERT_TRUE(j7test::Write_File(file, head + Seven_Cases_Sections() + tail));
    Press(EINW_MGR_NEW_ACTION);
    Press(EINW_MGR_END);
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
    const std::string written = j7test::Read_File(file);
    ASSERT_GT(written.size(), head.size() + tail.size());
    EXPECT_EQ(written.substr(0, head.size()), head);
    EXPECT_EQ(written.substr(written.size() - tail.size()), tail);
    EXPECT_EQ(Einw_Model.einwirkungen.count, 3);
    EXPECT_NE(written.find("EINWIRK-2003 7\n 3 "), std::string::npos);  // the new action is there
}

// The verification manager saves the shared file while the actions manager is open (it
// writes its sections where there were none, and changes the text of another program
// too). "Bearbeitung beenden" then writes into the file as it now is: its bytes as the
// other program left them, the actions' sections written anew; nothing is asked. The
// file is byte for byte the one written when the actions manager is opened on the other
// program's file and makes the same edit.
TEST_F(EinwHostFile, ASaveOfTheOtherProgramIsKept) {
    const std::string content = Host_Content();
    const std::string verifications =
        "\nNACHWEISE-2003 0\n5\nSnow: 0\nPara: 0 0 1.50 1.15 1.50 1.15 1.50 1.15 1.00 1.00\n"
        "Holz: 1 0 0 0 1.30 1.30 1.00 0.60 0.60 0.70 0.80 0.90 1.10\nmore: 0 300 200 300 200 300 200\nrest: 0 0\n"
        "\nNACHWEISE-ARGS 0\n0\n1 -1 -1 -1\n0 0 0 0\n";
    std::string other = content + verifications;
    other.replace(other.find("STATIK-ANDERS 1"), 15, "STATIK-ANDERS 2");
    // The reference: opened on the other program's file.
    std::string expected;
    ASSERT_NO_FATAL_FAILURE(With_A_New_Action(other, &expected));
    ASSERT_NE(expected.find("EINWIRK-2003 7\n 3 "), std::string::npos);

    Free_All_Einwirkungen();
    platform::Clear_Recorded_Calls();
    const std::string file = dir.file("Einwirkungen.dat");
    ASSERT_TRUE(j7test::Write_File(file, content));
    Turn([file, other] {
        EXPECT_TRUE(j7test::Write_File(file, other));  // the other program saves
        return EINW_MGR_NEW_ACTION;
    });
    Press(EINW_MGR_END);
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
    EXPECT_TRUE(platform::Recorded_Calls_Of("Answer_is_Yes").empty());
    EXPECT_EQ(j7test::Read_File(file), expected);
}

// A group name the user cleared stays cleared when the verification manager saved the
// file meanwhile (it copies the actions' sections as they were, the name among them): the
// reading of the other program's file before writing set every group name it lists, and
// the user's section, which lists the cleared one no more, left it standing. The file is
// byte for byte the one written when the actions manager is opened on the other
// program's file and makes the same edits.
TEST_F(EinwHostFile, AGroupNameClearedStaysClearedWhenTheOtherProgramSaved) {
    const std::string content = Host_Content();
    const std::string verifications =
        "\nNACHWEISE-2003 0\n5\nSnow: 0\nPara: 0 0 1.50 1.15 1.50 1.15 1.50 1.15 1.00 1.00\n"
        "Holz: 1 0 0 0 1.30 1.30 1.00 0.60 0.60 0.70 0.80 0.90 1.10\nmore: 0 300 200 300 200 300 200\nrest: 0 0\n";
    const std::string other = content + verifications;
    ASSERT_NE(other.find("\xAESchnee\xAF"), std::string::npos);
    auto edit = [](std::function<void()> before) {
        Turn([before] {
            if (before) before();
            EXPECT_STREQ(Get_Altgroup_Text(1), "Schnee");
            Set_Altgroup_Text(1, "");
            return EINW_MGR_NEW_ACTION;
        });
        Press(EINW_MGR_END);
    };
    // The reference: opened on the other program's file.
    const std::string reference = dir.file("Referenz.dat");
    ASSERT_TRUE(j7test::Write_File(reference, other));
    edit(nullptr);
    ASSERT_EQ(Einw_Host_Run(reference.c_str()), 0);
    const std::string expected = j7test::Read_File(reference);
    EXPECT_EQ(expected.find("\xAESchnee\xAF"), std::string::npos);
    EXPECT_NE(expected.find("\xAEWind\xAF"), std::string::npos);

    Free_All_Einwirkungen();
    platform::Clear_Recorded_Calls();
    const std::string file = dir.file("Einwirkungen.dat");
    ASSERT_TRUE(j7test::Write_File(file, content));
    edit([file, other] { EXPECT_TRUE(j7test::Write_File(file, other)); });  // the other program saves
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
    EXPECT_TRUE(platform::Recorded_Calls_Of("Answer_is_Yes").empty());
    EXPECT_EQ(j7test::Read_File(file), expected);
    EXPECT_STREQ(Get_Altgroup_Text(1), "");
}

// Two actions managers on one file: A changes only its settings (the state section),
// B renames a group and saves. A's save takes B's group name without a question (it
// asked about "EINWIRK-2003", which A had not changed, and "Ja" wrote A's copy over B's
// name): the file is byte for byte the one A writes when opened on B's file with the
// same change.
TEST_F(EinwHostFile, AnOwnSectionTheUserDidNotChangeTakesTheOtherProgramsChange) {
    const std::string content = Host_Content();
    std::string other = content;
    const std::string wind = "\xAEWind\xAF";
    ASSERT_NE(other.find(wind), std::string::npos);
    other.replace(other.find(wind), wind.size(), "\xAE" "B\x94" "en\xAF");  // "Böen"
    auto edit = [](std::function<void()> before) {
        Turn([before] {
            if (before) before();
            Set_Einw_Annotation_Flags(0, 0, 1, 0);  // A's change: the state section
            return EINW_MGR_END;
        });
    };
    Expect_As_Opened_On_Other(content, other, edit);
    EXPECT_STREQ(Get_Altgroup_Text(0), "B\x94" "en");
}

// Both changed: A renames an action and changes its settings, B renames a group and
// stores another selection. The question names what of B's the save overwrites, the
// group's name, in the person's words (not the section); "Ja" writes A's copy of the
// section both changed and A's settings, and B's selection stays.
TEST_F(EinwHostFile, TheQuestionNamesAndJaWritesOnlyTheSectionsBothChanged) {
    const std::string content = Host_Content();
    std::string other = content;
    const std::string wind = "\xAEWind\xAF";
    other.replace(other.find(wind), wind.size(), "\xAE" "B\x94" "en\xAF");
    const std::string args = "\nEINWIRK-ARGS 7\n0 0 0\n0\n-1 -1 -1\n";
    ASSERT_NE(other.find(args), std::string::npos);
    other.replace(other.find(args), args.size(), "\nEINWIRK-ARGS 7\n0 0 0\n0\n2 5 -1\n");
    auto edit = [](std::function<void()> before) {
        Turn([before] {
            if (before) before();
            Einw_Model_Fixture::Set_Name(Einw_Model.einwirkungen.first->name, EINW_NAME_LEN, "Gewicht");
            Set_Einw_Annotation_Flags(0, 0, 1, 0);
            return EINW_MGR_END;
        });
    };
    // A's sections as A writes them without B.
    const std::string alone = dir.file("Allein.dat");
    ASSERT_TRUE(j7test::Write_File(alone, content));
    edit(nullptr);
    ASSERT_EQ(Einw_Host_Run(alone.c_str()), 0);
    HOST_FILE a, b;
    ASSERT_EQ(Open_Host_File(alone.c_str(), a, nullptr), HOST_OPEN_OK);
    Take_Host_File_Bytes(b, other);
    // B's file with A's own sections where A changed them; B's selection where only B did.
    auto as_in_a = [&a](int section) -> HOST_WRITER {
        const std::string text = "\n" + Host_Section_Bytes(a, section);
        return [text](FILE* f) { return std::fwrite(text.data(), 1, text.size(), f) == text.size() ? 1 : 0; };
    };
    std::string expected;
    const HOST_WRITER as_a[HOST_SECTION_COUNT] = {as_in_a(HOST_EINWIRK_2003), nullptr, as_in_a(HOST_EINWIRK_STATE)};
    ASSERT_TRUE(Compose_Host_File(b, as_a, &expected));
    ASSERT_NE(expected.find("\nEINWIRK-ARGS 7\n0 0 0\n0\n2 5 -1\n"), std::string::npos);

    Free_All_Einwirkungen();
    platform::Clear_Recorded_Calls();
    const std::string file = dir.file("Einwirkungen.dat");
    ASSERT_TRUE(j7test::Write_File(file, content));
    edit([file, other] { EXPECT_TRUE(j7test::Write_File(file, other)); });  // B saves
    platform::Script_Answer("Answer_is_Yes", 1);
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
    EXPECT_EQ(Question_Lines(), (std::vector<std::string>{"Die Datei", file,
                                                          "wurde nach dem Öffnen von einem anderen Programm geändert."_ct,
                                                          "Speichern überschreibt seine Änderungen an:"_ct,
                                                          "Name der alternativen Lastfallgruppe A (geändert)"_ct,
                                                          "Die Änderungen trotzdem speichern?"_ct}));
    EXPECT_EQ(j7test::Read_File(file), expected);
}

// Another actions manager renames the second action, deletes the third with its load
// case, selects the first and saves while A renames the first one, selects the second
// and ends. The question names each object whose change "Ja" undoes, as the person knows
// it; after "Nein" and no other name A's manager opens again with his edit on the action
// he had selected (it opened on B's), and B's file stays as it is when A then leaves.
TEST_F(EinwHostFile, TheQuestionNamesTheObjectsTheSaveOverwrites) {
    std::string content, other;
    Einw_Model_Fixture::Three_Actions_Changed_Elsewhere(&content, &other, true);
    const std::string file = dir.file("Einwirkungen.dat");
    ASSERT_TRUE(j7test::Write_File(file, content));
    Turn([file, other] {
        EXPECT_TRUE(j7test::Write_File(file, other));  // B saves
        Einw_Model_Fixture::Set_Name(Einw_Model.einwirkungen.first->name, EINW_NAME_LEN, "Gewicht");
        TREEVIEW* tree = Get_Einw_Tree();
        platform::Post_Tree_Event(tree, static_cast<TREEVIEW_ITEM*>(Einw_Model.einwirkungen.first->next->tree_item),
                                  TREEVIEW_EVENT_SELECT);
        return platform::Tree_Area(tree).code;
    });
    Press(EINW_MGR_END);
    Turn([] {  // the manager again, after "Nein"
        EXPECT_STREQ(Trim_Copy(Einw_Model.einwirkungen.first->name), "Gewicht");
        EXPECT_EQ(Einw_Current.einwirkung, Einw_Model.einwirkungen.first->next);
        return EINW_MGR_CANCEL;
    });
    platform::Script_Answer("Answer_is_Yes", 0);  // not into B's file
    platform::Script_Answer("Answer_is_Yes", 1);  // the edit thrown away
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
    const auto questions = platform::Recorded_Calls_Of("Answer_is_Yes");
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(questions[0].args.begin() + 1, questions[0].args.end()),
              (std::vector<std::string>{"Die Datei", file,
                                                           "wurde nach dem Öffnen von einem anderen Programm geändert."_ct,
                                                           "Speichern überschreibt seine Änderungen an:"_ct,
                                                           "Einwirkung 2: Nutzlast Buero (geändert)"_ct,
                                                           "Einwirkung 3: Schnee (gelöscht)"_ct,
                                                           "Lastfall 3: LF 3 (gelöscht)"_ct,
                                                           "Die Änderungen trotzdem speichern?"_ct}));
    EXPECT_TRUE(j7test::Read_File(file) == other);
}

// A selection the manager corrects when it opens (ids that name nothing) is written as a
// plain save writes it also where the verification manager saved the file meanwhile:
// the file is byte for byte the one written when the actions manager is opened on the
// other program's file and makes the same edit (the merge wrote the stored ids, a plain
// save the corrected ones).
TEST_F(EinwHostFile, ASelectionCorrectedAtOpeningIsWrittenAsAPlainSaveWritesIt) {
    std::string content = Host_Content();
    const std::string args = "\nEINWIRK-ARGS 7\n0 0 0\n0\n-1 -1 -1\n-1 -1 -1\n";
    ASSERT_NE(content.find(args), std::string::npos);
    content.replace(content.find(args), args.size(), "\nEINWIRK-ARGS 7\n0 0 0\n0\n7 99 5\n-1 -1 -1\n");
    const std::string other = content + "\nNACHWEISE-ARGS 0\n0\n1 -1 -1 -1\n0 0 0 0\n";
    auto edit = [](std::function<void()> before) {
        Turn([before] {
            if (before) before();
            Set_Altgroup_Text(1, "Schneesack");
            return EINW_MGR_END;
        });
    };
    Expect_As_Opened_On_Other(content, other, edit);
    // The ids as the manager corrected them, not as stored.
    EXPECT_EQ(j7test::Read_File(dir.file("Einwirkungen.dat")).find("\n7 99 5\n"), std::string::npos);
}

// Stored arguments the manager cannot take as they stand (a current load case of another
// action than the current one, ids that name nothing, a list of view standards that
// offers none or none the file has, a section it cannot read) are corrected when it
// opens; that is no change of the user's: ending at once writes nothing (the file was
// written anew with the corrected selection and view standard).
TEST_F(EinwHostFile, ArgumentsCorrectedAtOpeningAreNoChange) {
    const std::string content = Host_Content();
    const std::string args = "\nEINWIRK-ARGS 7\n0 0 0\n0\n-1 -1 -1\n-1 -1 -1\n";
    ASSERT_NE(content.find(args), std::string::npos);
    struct Case {
        const char* what;
        const char* args;
    };
    for (const Case c : {Case{"a load case of another action", "\nEINWIRK-ARGS 7\n0 0 0\n0\n2 1 -1\n-1 -1 -1\n"},
                         Case{"ids that name nothing", "\nEINWIRK-ARGS 7\n0 0 0\n0\n7 99 5\n-1 -1 -1\n"},
                         Case{"a list without view standards", "\nEINWIRK-ARGS 7\n0 0 0\n32\n-1 -1 -1\n-1 -1 -1\n"},
                         Case{"a list of another view standard", "\nEINWIRK-ARGS 7\n1 0 0\n32\n-1 -1 -1\n-1 -1 -1\n3\n"},
                         Case{"a section the reader cannot take", "\nEINWIRK-ARGS 7\n0 0 0\n0\n2 x\n-1 -1 -1\n"}}) {
        SCOPED_TRACE(c.what);
        std::string stored = content;
        stored.replace(stored.find(args), args.size(), c.args);
        const std::string file = dir.file("Einwirkungen.dat");
        ASSERT_TRUE(j7test::Write_File(file, stored));
        platform::Clear_Recorded_Calls();
        platform::Clear_Scripted_Answers();
        platform::Script_Answer("Answer_is_Yes", 1);  // opened all the same where it asks
        Press(EINW_MGR_END);
        EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
        EXPECT_EQ(j7test::Read_File(file), stored);
        EXPECT_FALSE(std::filesystem::exists(file + ".bak"));
        platform::Clear_Scripted_Answers();
    }
}

// A file the system would let root write, but whose permissions say read-only: it is
// named when it opens and never replaced; the changes go to another name.
TEST_F(EinwHostFile, AReadOnlyFileIsNeverReplaced) {
    const std::string file = dir.file("Einwirkungen.dat");
    const std::string content = Host_Content();
    ASSERT_TRUE(j7test::Write_File(file, content));
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    const std::string other = dir.file("Kopie.dat");
    // The name proposed is a copy beside it: the file itself cannot take the save (it was
    // proposed again).
    Set_Host_Save_Name_Asker([this, other, file](const std::string& proposed, const std::string& host) {
        EXPECT_EQ(proposed, dir.file("Einwirkungen (Kopie).dat"));
        EXPECT_EQ(host, file);
        return other;
    });
    Press(EINW_MGR_NEW_ACTION);
    Press(EINW_MGR_END);
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
    EXPECT_EQ(j7test::Read_File(file), content);
    struct stat st{};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    const auto boxes = platform::Recorded_Calls_Of("Draw_Message");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].args, (std::vector<std::string>{"Die Datei", file, "kann nicht ersetzt werden (Keine Berechtigung).",
                                                       "Änderungen lassen sich nur unter einem anderen Namen speichern."_ct}));
    EXPECT_EQ(boxes[1].args, (std::vector<std::string>{"Die Datei", file, "kann nicht geschrieben werden; sie bleibt, wie sie war.",
                                                       "Grund: Keine Berechtigung"}));
    // The warning symbol with both boxes.
    for (const auto& c : platform::Recorded_Calls_Of("Set_Message_Symbol")) EXPECT_EQ(c.args[0], "2");
    // The other name holds the whole file with the change.
    const std::string copy = j7test::Read_File(other);
    EXPECT_EQ(copy.substr(0, kForeignHead.size()), kForeignHead);
    EXPECT_NE(copy.find("EINWIRK-2003 7\n 3 "), std::string::npos);
}

// The read-only file itself chosen in the dialog for another name is not replaced either
// (it was: the copy was written over it): it is named as not written once more, and the
// dialog comes again.
TEST_F(EinwHostFile, AReadOnlyFileChosenAsTheOtherNameIsNotReplaced) {
    const std::string file = dir.file("Einwirkungen.dat");
    const std::string content = Host_Content();
    ASSERT_TRUE(j7test::Write_File(file, content));
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    const std::string other = dir.file("Kopie.dat");
    std::vector<std::string> chosen = {file, other};
    Set_Host_Save_Name_Asker([&chosen](const std::string&, const std::string&) {
        const std::string name = chosen.front();
        chosen.erase(chosen.begin());
        return name;
    });
    Press(EINW_MGR_NEW_ACTION);
    Press(EINW_MGR_END);
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(j7test::Read_File(file), content);
    const auto boxes = platform::Recorded_Calls_Of("Draw_Message");
    ASSERT_EQ(boxes.size(), 3u);
    for (size_t i = 1; i < 3; ++i)
        EXPECT_EQ(boxes[i].args, (std::vector<std::string>{"Die Datei", file, "kann nicht geschrieben werden; sie bleibt, wie sie war.",
                                                           "Grund: Keine Berechtigung"}));
    EXPECT_NE(j7test::Read_File(other).find("EINWIRK-2003 7\n 3 "), std::string::npos);
}

// A read-only folder and a file the system keeps unchanged (immutable, where the file
// system has the attribute): named at opening with the system's reason, never replaced.
TEST_F(EinwHostFile, AReadOnlyFolderOrImmutableFileIsNeverReplaced) {
    struct Case {
        const char* what;
        const char* lock;    // command that protects the file (%s: folder, file)
        const char* unlock;
        const char* reason;
    };
    const Case cases[] = {
        {"read-only folder", "chmod 555 '%s'", "chmod 755 '%s'", "Keine Berechtigung"},
        {"immutable file", "chattr +i '%s/Einwirkungen.dat'", "chattr -i '%s/Einwirkungen.dat'", "Die Operation ist nicht erlaubt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Clear_Recorded_Calls();
        Free_All_Einwirkungen();  // the model of the case before
        j7test::TempDir outer;
        const std::string folder = outer.file("daten");
        std::filesystem::create_directory(folder);
        const std::string file = folder + "/Einwirkungen.dat";
        const std::string content = Host_Content();
        ASSERT_TRUE(j7test::Write_File(file, content));
        char command[512];
        std::snprintf(command, sizeof command, c.lock, folder.c_str());
        if (std::system((std::string(command) + " 2>/dev/null").c_str()) != 0) {
            std::printf("skipped: %s cannot be made here\n", c.what);
            continue;
        }
        const std::string other = outer.file("Kopie.dat");
        Set_Host_Save_Name_Asker([other](const std::string&, const std::string&) { return other; });
        Press(EINW_MGR_NEW_ACTION);
        Press(EINW_MGR_END);
        EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
        EXPECT_EQ(j7test::Read_File(file), content);
        const auto boxes = platform::Recorded_Calls_Of("Draw_Message");
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes[0].args[2], std::string("kann nicht ersetzt werden (") + c.reason + ").");
        EXPECT_NE(j7test::Read_File(other).find("EINWIRK-2003 7\n 3 "), std::string::npos);
        // Nothing was left in the folder.
        int entries = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++entries;
        EXPECT_EQ(entries, 1);
        std::snprintf(command, sizeof command, c.unlock, folder.c_str());
        EXPECT_EQ(std::system(command), 0);
    }
}

// A save that fails keeps the manager open with the user's edits; where the user then
// cancels, he is asked before they are thrown away, and the file is as it was.
TEST_F(EinwHostFile, AFailedSaveKeepsTheManagerOpen) {
    const std::string file = dir.file("Einwirkungen.dat");
    const std::string content = Host_Content();
    ASSERT_TRUE(j7test::Write_File(file, content));
    // While the manager runs, something takes the file's place that a file cannot replace.
    Turn([&] {
        std::filesystem::remove(file);
        std::filesystem::create_directory(file);
        EXPECT_TRUE(j7test::Write_File(file + "/inhalt", "bleibt"));
        return EINW_MGR_NEW_ACTION;
    });
    Press(EINW_MGR_END);
    Turn([] {
        EXPECT_EQ(Einw_Model.einwirkungen.count, 3);  // the edit is still there
        return EINW_MGR_CANCEL;
    });
    platform::Script_Answer("Answer_is_Yes", 1);  // yes, throw the changes away
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 1);
    EXPECT_EQ(j7test::Read_File(file + "/inhalt"), "bleibt");
    const auto boxes = platform::Recorded_Calls_Of("Draw_Message");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].args[2], "kann nicht geschrieben werden; sie bleibt, wie sie war.");
    EXPECT_EQ(boxes[0].args[3].rfind("Grund: ", 0), 0u);
    EXPECT_EQ(Question_Lines(),
              (std::vector<std::string>{"Die Änderungen sind nicht gespeichert."_ct, "Sollen sie verworfen werden?"}));
    // No copy is left beside it.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), "Einwirkungen.dat");
}

// A path whose folder is not there is an error at start: the manager does not open.
TEST_F(EinwHostFile, AMissingFolderIsAnErrorAtStart) {
    const std::string nowhere = dir.file("fehlt/Einwirkungen.dat");
    EXPECT_EQ(Einw_Host_Run(nowhere.c_str()), 1);
    EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Den Ordner der Datei", nowhere, "gibt es nicht."}));
    EXPECT_FALSE(std::filesystem::exists(dir.file("fehlt")));
}

// Cancelling: without a change the manager closes at once and nothing is asked; after
// a change the question comes, and "no" goes back to the manager with the edit.
TEST_F(EinwHostFile, CancelAsksOnlyAfterAChange) {
    const std::string file = dir.file("Einwirkungen.dat");
    const std::string content = Host_Content();
    ASSERT_TRUE(j7test::Write_File(file, content));
    Press(EINW_MGR_CANCEL);
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
    EXPECT_TRUE(platform::Recorded_Calls_Of("Answer_is_Yes").empty());
    EXPECT_EQ(j7test::Read_File(file), content);
    // Nor does ending without a change write anything.
    Press(EINW_MGR_END);
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
    EXPECT_EQ(j7test::Read_File(file), content);

    Press(EINW_MGR_NEW_ACTION);
    Press(EINW_MGR_CANCEL);
    platform::Script_Answer("Answer_is_Yes", 0);  // no: keep editing
    Turn([] {
        EXPECT_EQ(Einw_Model.einwirkungen.count, 3);
        return EINW_MGR_END;
    });
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
    EXPECT_EQ(platform::Recorded_Calls_Of("Answer_is_Yes").size(), 1u);
    EXPECT_NE(j7test::Read_File(file), content);
    EXPECT_EQ(j7test::Read_File(file).substr(0, kForeignHead.size()), kForeignHead);
}

// A name never runs over two lines: one whose line ends before its closing byte is
// damage on its line (it would take the lines behind it for its own), and a name is
// never written on two lines, where the next reading would take the second line for
// what it says.
TEST_F(EinwHostFile, ANameNeverRunsOverTwoLines) {
    std::string content = Host_Content();
    const size_t at = content.find("\xAE" "Eigengewicht");
    const std::string sound = content;
    content.replace(at + 1, std::string("Eigengewicht").size(), "Eigen\ngewicht");
    const std::string file = dir.file("Einwirkungen.dat");
    ASSERT_TRUE(j7test::Write_File(file, content));
    platform::Script_Answer("Answer_is_Yes", 0);
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 1);
    EXPECT_EQ(j7test::Read_File(file), content);
    const std::vector<std::string> question = Question_Lines();
    ASSERT_GE(question.size(), 4u);
    EXPECT_EQ(question[2], "ist ab Zeile " + std::to_string(Line_At(content, at)) + " beschädigt."_ct);
    EXPECT_EQ(question[3], "(Abschnitt EINWIRK-2003)");

    ASSERT_TRUE(j7test::Write_File(file, sound));
    Turn([] {
        // An edit that leaves a line feed in a name, with a keyword behind it.
        Copy_String_Bounded(Einw_Model.einwirkungen.last->name, "Nutz\nEINWIRK-ARGS 7", sizeof Einw_Model.einwirkungen.last->name);
        return EINW_MGR_NEW_ACTION;
    });
    Press(EINW_MGR_END);
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
    // The line feed is written as '?', as a typed one is stored: the name keeps what
    // follows it (it was cut there, and "Nutz" came back).
    const std::string first = j7test::Read_File(file);
    EXPECT_EQ(first.find("\nEINWIRK-ARGS 7\xAF"), std::string::npos);
    EXPECT_NE(first.find("\xAE" "Nutz?EINWIRK-ARGS 7\xAF\n"), std::string::npos);
    // A second run reads what the first wrote and writes the same bytes.
    Turn([] {
        EXPECT_STREQ(Einw_Model.einwirkungen.first->next->name, "Nutz?EINWIRK-ARGS 7     ");
        return EINW_MGR_NEW_ACTION;
    });
    Press(EINW_MGR_END);
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
    // One section of arguments, with the flags the file had.
    const std::string second = j7test::Read_File(file);
    const size_t args = second.find("\nEINWIRK-ARGS 7\n0 0 0\n0\n");
    ASSERT_NE(args, std::string::npos);
    EXPECT_EQ(second.find("EINWIRK-ARGS", args + 2), std::string::npos);
}

// An annotation whose quote is left open ends at its line, as a name does: the lines
// behind it are not taken into its text (a save wrote the section anew without them,
// with no question and no "<file>.bak"). The damage is named with the annotation's line,
// and so is the annotation a save drops; the other program's section that follows it
// without an empty line, and its line, stay as they are (they went with the damaged
// rest); the action keeps no text.
TEST_F(EinwHostFile, AnAnnotationWithItsQuoteLeftOpenEndsAtItsLine) {
    std::string content = Host_Content();
    const size_t args = content.find("\nEINWIRK-ARGS");
    ASSERT_EQ(content.compare(args - 8, 8, " -1\n -1\n"), 0);  // group names' and annotations' end marks
    const std::string other = "HOLZBAU-DATEN \xAE" "Dach\xAF -1 -1\n  2 4 6\n";
    content.replace(args - 4, 4, " 1 1 TXB5\xAENotiz\n" + other);
    const int line = Line_At(content, args - 4);
    ASSERT_NO_FATAL_FAILURE(Expect_Written_Whole(
        content, args - 4, {"Zeile " + std::to_string(line) + ": die Anmerkung zu Einwirkung 2: Nutzlast"}, other));
    EXPECT_EQ(Einw_Model.einwirkungen.first->next->annotation, nullptr);
}

// An annotation whose chunk is shorter than its length announces: the writer gives a
// chunk 100 bytes, the last one the rest, so this line is none of the block's but
// whatever followed where its chunks were lost, and the line after it is another
// program's, even when it holds one quoted token (it was read as the text's rest,
// "NotizDach", and a save wrote it into the annotation and lost the line without a
// word). The damage is named with the annotation's line, and the annotation's lines a
// save drops; the action keeps no text.
TEST_F(EinwHostFile, AnAnnotationShorterThanItsLengthNeverTakesTheNextLine) {
    std::string content = Host_Content();
    const size_t args = content.find("\nEINWIRK-ARGS");
    ASSERT_EQ(content.compare(args - 8, 8, " -1\n -1\n"), 0);
    content.replace(args - 4, 4, " 1 1 TXB9\n\xAENotiz\xAF\n\xAE" "Dach\xAF\n -1\n");
    const int line = Line_At(content, args - 4);
    ASSERT_NO_FATAL_FAILURE(Expect_Written_Whole(content, args - 4,
                                                 {"Zeilen " + std::to_string(line) + " bis " + std::to_string(line + 2) +
                                                  ": die Anmerkung zu Einwirkung 2: Nutzlast"}));
    EXPECT_EQ(Einw_Model.einwirkungen.first->next->annotation, nullptr);
}

// An annotation whose last whole chunk holds exactly 100 bytes, the rest lost: the next
// line holds one token of another program's section, which is shorter than the rest (it
// was taken for the rest, and the annotation's damage named on the line after it). The
// damage is named with that line, and the rest of the annotation a save drops; the action
// keeps its 100 bytes.
TEST_F(EinwHostFile, AnAnnotationWhoseLastWholeChunkIsFullNeverTakesTheNextLine) {
    std::string content = Host_Content();
    const size_t args = content.find("\nEINWIRK-ARGS");
    ASSERT_EQ(content.compare(args - 8, 8, " -1\n -1\n"), 0);
    const std::string hundred(100, 'n');
    content.replace(args - 4, 4, " 1 1 TXB150\n\xAE" + hundred + "\xAF\n\xAEXEINW_GLOBAL\xAF\n -1\n");
    const size_t damaged = content.find("\xAEXEINW_GLOBAL");
    ASSERT_NO_FATAL_FAILURE(Expect_Written_Whole(
        content, damaged,
        {"Zeile " + std::to_string(Line_At(content, damaged)) + ": der Rest der Anmerkung zu Einwirkung 2: Nutzlast"}));
    ASSERT_NE(Einw_Model.einwirkungen.first->next->annotation, nullptr);
    EXPECT_EQ(std::string(Einw_Model.einwirkungen.first->next->annotation), hundred);
}

// A NUL byte in a line ends neither the line nor the reading: the keyword line with a
// NUL byte is one line, and the line behind it is read as what it is (it was taken for
// the keyword line's rest and skipped: the damage was named a line further down, and
// that line went from the written file without a word): a line that begins another
// program's section, which stays with what follows it. In a name a NUL byte is damage on
// the name's line (the name ended there, and a save lost what followed it): the load
// case is dropped, the load cases behind it are read.
TEST_F(EinwHostFile, ANulByteInALineNeverTakesTheNextLine) {
    const std::string sound = Host_Content();
    {
        SCOPED_TRACE("keyword line");
        std::string content = sound;
        const size_t keyword_end = content.find('\n', content.find("EINWIRK-2003"));
        content.replace(keyword_end, 1, std::string("\0 x\nFREMD-1 a\nFREMD-2 b\n", 24));
        const size_t other = content.find("FREMD-1");
        ASSERT_NO_FATAL_FAILURE(
            Expect_Written_Whole(content, other, {}, content.substr(other, content.find("\nEINWIRK-ARGS") - other)));
        EXPECT_EQ(Einw_Model.einwirkungen.count, 1);  // the one added: nothing was read
    }
    {
        SCOPED_TRACE("name");
        std::string content = sound;
        const size_t name = content.find("\xAELF 3");
        content.replace(name + 3, 1, std::string("\0", 1));
        ASSERT_NO_FATAL_FAILURE(Expect_Written_Whole(
            content, name + 3, {"Zeile " + std::to_string(Line_At(content, name)) + ": Lastfall 3: LF?3"}));
        EXPECT_EQ(Einw_Model.lastfaelle.count, 6);
    }
}

// Another program cuts the file inside the actions' section, or spoils a line of it,
// while the manager is open. The question before writing names the damage with its line,
// as at opening, and what of the section the save brings back; "Ja" writes the section
// whole, and nothing of the damaged copy stays behind it (its remnant did). The other
// program's line that followed the section when it was read stays where the copy still
// ends with it; the sections a cut file lacks come first, the user's. "<file>.bak"
// keeps the file as the other program left it.
TEST_F(EinwHostFile, AnOwnSectionDamagedAfterOpeningIsNamedAndLeavesNoRemnant) {
    std::string content = Host_Content();
    content.insert(content.find("\nEINWIRK-ARGS"), "\nHOLZBAU-DATEN \xAE" "Dach\xAF -1 -1");
    std::string reference;
    ASSERT_NO_FATAL_FAILURE(With_A_New_Action(content, &reference));
    const size_t b2003 = reference.find("EINWIRK-2003");
    const size_t trailer = reference.find("\nHOLZBAU-DATEN");
    const size_t args = reference.find("EINWIRK-ARGS") - 1;
    const size_t state = reference.find("\nEINWIRK-STATE");
    const size_t tail = reference.find(kForeignTail);
    ASSERT_TRUE(b2003 < trailer && trailer < args && args < state && state < tail);

    const size_t case_5 = content.rfind('\n', content.find("\xAELF 5")) + 1;
    struct Case {
        const char* what;
        std::string other;     // the file as the other program leaves it
        std::string expected;  // the file written after "Ja"
    };
    const Case cases[] = {
        {"cut in a name", content.substr(0, content.find("\xAELF 5") + 3),
         reference.substr(args, state - args) + reference.substr(state, tail - state) + reference.substr(0, b2003) +
             reference.substr(b2003, trailer - b2003)},
        {"a line spoilt", content.substr(0, case_5) + "#### kaputt\n" + content.substr(content.find('\n', case_5) + 1),
         reference},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Free_All_Einwirkungen();
        platform::Clear_Recorded_Calls();
        const std::string file = dir.file("Einwirkungen.dat");
        std::remove((file + ".bak").c_str());
        ASSERT_TRUE(j7test::Write_File(file, content));
        const std::string other = c.other;
        Turn([file, other] {
            EXPECT_TRUE(j7test::Write_File(file, other));  // the other program saves
            return EINW_MGR_NEW_ACTION;
        });
        Press(EINW_MGR_END);
        platform::Script_Answer("Answer_is_Yes", 1);
        EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
        // The copy cut in a name holds the load cases 1 to 4; the spoilt one all but 5
        // (the reading goes on behind the spoilt line).
        std::vector<std::string> gone = {"Lastfall 5: LF 5 (gelöscht)"_ct};
        if (c.expected != reference) gone.insert(gone.end(), {"Lastfall 6: LF 6 (gelöscht)"_ct, "Lastfall 7: LF 7 (gelöscht)"_ct});
        std::vector<std::string> question = {"Die Datei", file, "wurde nach dem Öffnen von einem anderen Programm geändert."_ct,
                                             "Speichern überschreibt seine Änderungen an:"_ct};
        question.insert(question.end(), gone.begin(), gone.end());
        question.push_back("Die Einwirkungen und Lastfälle sind jetzt ab Zeile "_ct + std::to_string(Line_At(content, case_5)) +
                           " beschädigt."_ct);
        question.push_back("Die Änderungen trotzdem speichern?"_ct);
        EXPECT_EQ(Question_Lines(), question);
        EXPECT_EQ(j7test::Read_File(file), c.expected);
        EXPECT_EQ(j7test::Read_File(file + ".bak"), other);
    }
}

// A name typed on a page is written as a name read from the file is written: padded to
// its field (it was written unpadded by the save after typing, and padded by the next
// save after the file was opened again: the file changed without a change of the user's).
TEST_F(EinwHostFile, ATypedNameIsWrittenAsTheNextSaveWritesIt) {
    const std::string file = dir.file("Einwirkungen.dat");
    ASSERT_TRUE(j7test::Write_File(file, Host_Content()));
    Turn([] {
        Edit_Einwirkung_Page(Einw_Model.einwirkungen.first);
        platform::Script_Sheet_Edit(platform::Sheet_Element_of_Code(EINW_CODE_ACTION_NAME, 0), "Schneelast");
        return EINW_CODE_ACTION_NAME;
    });
    Press(EINW_MGR_END);
    ASSERT_EQ(Einw_Host_Run(file.c_str()), 0);
    const std::string first = j7test::Read_File(file);
    EXPECT_NE(first.find("\xAESchneelast              \xAF"), std::string::npos);
    // Opened again and saved with a change elsewhere: the action's line stays as it was.
    Free_All_Einwirkungen();
    Turn([] {
        Set_Altgroup_Text(2, "Kran");
        return EINW_MGR_END;
    });
    ASSERT_EQ(Einw_Host_Run(file.c_str()), 0);
    const std::string second = j7test::Read_File(file);
    ASSERT_NE(second, first);
    const size_t line = first.find("\xAESchneelast");
    ASSERT_NE(line, std::string::npos);
    EXPECT_EQ(second.substr(0, second.find("\n -1\n")), first.substr(0, first.find("\n -1\n")));
}

// A rename and its save make the load tree once, as a run without a change does: the
// rename changes its item's text, and the end takes the items down once. The whole tree
// was made anew for the rename before (twice the items; on 40,000 load cases the save
// after one rename took half as many instructions again as the run without a change).
TEST_F(EinwHostFile, ARenameAndItsSaveMakeTheTreeOnce) {
    const std::string file = dir.file("Einwirkungen.dat");
    const auto items_made = [&](bool rename) {
        EXPECT_TRUE(j7test::Write_File(file, Host_Content()));
        if (rename)
            Turn([] {
                Edit_Einwirkung_Page(Einw_Model.einwirkungen.first);
                platform::Script_Sheet_Edit(platform::Sheet_Element_of_Code(EINW_CODE_ACTION_NAME, 0), "Schneelast");
                return EINW_CODE_ACTION_NAME;
            });
        Press(EINW_MGR_END);
        platform::Clear_Recorded_Calls();
        EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
        const std::pair<size_t, size_t> made_and_removed{platform::Recorded_Calls_Of("addTreeViewItem").size(),
                                                          platform::Recorded_Calls_Of("removeTreeViewElement").size()};
        Free_All_Einwirkungen();
        return made_and_removed;
    };
    const std::pair<size_t, size_t> unchanged = items_made(false);
    EXPECT_EQ(unchanged.first, 10u);  // the root, two actions, seven load cases
    EXPECT_EQ(items_made(true), unchanged);
    EXPECT_NE(j7test::Read_File(file).find("\xAESchneelast              \xAF"), std::string::npos);
    const auto texts = platform::Recorded_Calls_Of("setTreeViewItemText");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].args[0], "1: Schneelast");
}

// The actions' section is written twice in a run: as the manager opens (to see at its
// end whether anything changed) and as it ends, and a save after a change writes that
// text (it wrote the section a third time). What the save writes is the section with the
// branches as the tree left them; the comparison leaves them out: branches opened and
// closed alone write nothing. G open (2) with an open alternative folder holding a closed
// additive one, Q closed (0).
TEST_F(EinwHostFile, ASaveAfterAChangeWritesTheActionsSectionOnceMore) {
    EINW_DATA* g = Einw_Model_Fixture::Action("G", EINW_KIND_STAENDIG, 0);
    EINW_DATA* q = Einw_Model_Fixture::Action("Q", EINW_KIND_VERAENDERLICH, 1);
    g->tree_state = 2;
    EINW_ORDNER* lanes = Einw_Model_Fixture::Folder("Spuren", g, nullptr, EINW_ORDNER_ALTERNATIV, 0);
    lanes->tree_state = 2;
    EINW_ORDNER* extra = Einw_Model_Fixture::Folder("Zusatz", g, lanes, EINW_ORDNER_ADDITIV, 0);
    Einw_Model_Fixture::Case("LF 1", g, lanes);
    Einw_Model_Fixture::Case("LF 2", g, extra);
    Einw_Model_Fixture::Case("LF 3", q, nullptr);
    const std::string content = kForeignHead + Einw_Model_Fixture::Sections() + kForeignTail;
    Free_All_Einwirkungen();
    const std::string file = dir.file("Einwirkungen.dat");
    ASSERT_TRUE(j7test::Write_File(file, content));
    const auto toggle = [](auto* object) {
        TREEVIEW* tree = Get_Einw_Tree();
        platform::Post_Tree_Event(tree, static_cast<TREEVIEW_ITEM*>(object->tree_item),
                                  TREEVIEW_EVENT_SELECT | TREEVIEW_EVENT_TOGGLE);
        return platform::Tree_Area(tree).code;
    };
    // G, the alternative folder and the additive one each opened or closed.
    Turn([&] { return toggle(Einw_Model.einwirkungen.first); });
    Turn([&] { return toggle(Einw_Model.ordner.first); });
    Turn([&] { return toggle(Einw_Model.ordner.last); });
    Press(EINW_MGR_END);
    long long before = Einwirk_2003_Writings();
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
    EXPECT_EQ(Einwirk_2003_Writings() - before, 2);
    EXPECT_EQ(j7test::Read_File(file), content);
    // Q renamed, G closed: saved with G's branch closed (0) and Q's new name.
    Turn([&] { return toggle(Einw_Model.einwirkungen.first); });
    Turn([] {
        Edit_Einwirkung_Page(Einw_Model.einwirkungen.last);
        platform::Script_Sheet_Edit(platform::Sheet_Element_of_Code(EINW_CODE_ACTION_NAME, 0), "Schnee");
        return EINW_CODE_ACTION_NAME;
    });
    Press(EINW_MGR_END);
    before = Einwirk_2003_Writings();
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
    EXPECT_EQ(Einwirk_2003_Writings() - before, 2);
    const std::string saved = j7test::Read_File(file);
    // G: id, number, kind, category, fatigue, class, automatic class, and the branch.
    EXPECT_NE(saved.find("\n 1 1 1 0 1 0 1 0 \xAEG "), std::string::npos);
    EXPECT_NE(saved.find("\xAESchnee       "), std::string::npos);
    // The file as the sections' writers write the model it holds.
    Free_All_Einwirkungen();
    std::string expected;
    {
        HOST_FILE h;
        ASSERT_EQ(Open_Host_File(file.c_str(), h, nullptr), HOST_OPEN_OK);
        EINW_HOST_SECTIONS sections;
        Read_Einw_Host_File(h, sections);
        HOST_WRITER writers[HOST_SECTION_COUNT];
        Set_Einw_Host_Writers(writers, &sections.args);
        EXPECT_TRUE(Compose_Host_File(h, writers, &expected));
        Free_Einwirk_Args(sections.einw_args);
    }
    EXPECT_EQ(saved, expected);
}

// A new file: another load scheme looked at in the assistant, which is then cancelled
// (on its first page, or on the second), and nothing changed. Neither "Bearbeitung
// abbrechen" nor "Bearbeitung beenden" asks anything, and no file is made (the scheme
// the list showed last was kept in the settings, and cancelling asked whether to throw
// away changes).
TEST_F(EinwHostFile, ANewFileWithTheAssistantCancelledHasNoChange) {
    struct Case {
        int leave;
        bool on_second_page;
    };
    for (const Case c : {Case{EINW_MGR_CANCEL, false}, Case{EINW_MGR_END, false}, Case{EINW_MGR_CANCEL, true}}) {
        SCOPED_TRACE(std::to_string(c.leave) + (c.on_second_page ? " on the second page" : ""));
        const int leave = c.leave;
        const std::string file = dir.file("neu.dat");
        platform::Clear_Recorded_Calls();
        Turn([c] {
            EXPECT_EQ(platform::Current_Sheet()->title, "Assistent zur Laststrukturierung");
            platform::Script_Sheet_Edit(platform::Sheet_Element_of_Code(10, 0), "2");  // "Stahlbau nach DIN 18800"
            return c.on_second_page ? LASTSCHEMA_NEXT : LASTSCHEMA_CANCEL;
        });
        if (c.on_second_page) Press(LASTSCHEMA_CANCEL);
        Press(leave);
        platform::Script_Answer("Answer_is_Yes", 1);  // were it asked: throw away
        EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
        EXPECT_TRUE(platform::Recorded_Calls_Of("Answer_is_Yes").empty());
        EXPECT_FALSE(std::filesystem::exists(file));
        platform::Clear_Scripted_Answers();
        Free_All_Einwirkungen();
    }
}

// The assistant a new file starts: Esc and the window's close button end each of its
// pages like "abbrechen" (the code the window gives for them); the manager then opens on
// the empty model, and leaving it unchanged writes no file.
TEST_F(EinwHostFile, TheAssistantClosesOnEscLikeCancel) {
    const std::string file = dir.file("neu.dat");
    Turn([] {
        EXPECT_EQ(platform::Current_Sheet()->break_code, LASTSCHEMA_CANCEL);
        return LASTSCHEMA_NEXT;
    });
    Turn([] {
        EXPECT_EQ(platform::Current_Sheet()->break_code, LASTSCHEMA_CANCEL);
        return platform::Current_Sheet()->break_code;  // Esc
    });
    Turn([] {
        EXPECT_EQ(Einw_Model.einwirkungen.count, 0);
        return EINW_MGR_CANCEL;
    });
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(platform::Recorded_Calls_Of("Answer_is_Yes").empty());
}

} // namespace

// Objects of the actions' section name their actions and folders by place. A line of
// the sample host file deleted, joined to the next, emptied or blanked keeps every place:
// what a sound line names is the object it named, or, where its place is no longer
// known or held a damaged line, nothing; the question at opening names each such line,
// what loses its object, and a count of the section that does not fit its lines. An
// empty line inside a section costs that line alone: nothing of the section stays
// behind it as dead text. A second copy of a section is named at opening and dropped by
// the save of the program that writes it.
#include <map>
#include <sstream>

#include "core_charset.h"
#include "host_damage_question.h"
#include "host_sample_fixture.h"

namespace {

// The sample's lines (1-based): 4 to 7 the actions, 10 to 16 the load cases, line 21 is
// the empty line before the verifications.
class HostPlaceLines : public HostSample {
protected:
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        std::istringstream in(lf);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string out;
        for (const std::string& l : lines) out += l + '\n';
        return out;
    }
    std::string Line(int n) const { return Lines()[static_cast<size_t>(n - 1)]; }
    // The sample with line n replaced (by nothing: deleted).
    std::string With(int n, const std::string& text) const {
        std::vector<std::string> lines = Lines();
        lines[static_cast<size_t>(n - 1)] = text;
        return Joined(lines);
    }
    std::string Without(int n) const {
        std::vector<std::string> lines = Lines();
        lines.erase(lines.begin() + n - 1);
        return Joined(lines);
    }
    std::string Joined_To_Next(int n) const {
        std::vector<std::string> lines = Lines();
        lines[static_cast<size_t>(n - 1)] += lines[static_cast<size_t>(n)];
        lines.erase(lines.begin() + n);
        return Joined(lines);
    }

    // Each load case's action as the manager shows it (its trimmed name, "-" for none),
    // by load case number, read in the manager's first turn; the damage question answered
    // with "Ja" and the manager left with a change, so that the file is written.
    struct Opened {
        std::vector<std::string> question;
        std::map<int, std::string> actions;
        std::string written;
    };
    Opened Open_And_Save(const std::string& bytes) {
        Fresh();
        EXPECT_TRUE(j7test::Write_File(file, bytes));
        platform::Clear_Recorded_Calls();
        platform::Script_Answer("Answer_is_Yes", 1);
        Opened out;
        platform::Script_Sheet_Turn([&out] {
            for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next)
                out.actions[lf->number] = lf->action ? Trim_Copy(lf->action->name) : "-";
            Set_Altgroup_Text(7, "Verkehr");
            return static_cast<int>(EINW_MGR_END);
        });
        EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
        out.question = Told_Lines();
        out.written = j7test::Read_File(file);
        return out;
    }

    // The file opens again without a question and stays as it is.
    void Expect_Sound(const std::string& written) {
        std::string models;
        ASSERT_EQ(Run(Programs()[0], written, &models, false), 0);
        EXPECT_FALSE(Asked_Or_Told()) << ::testing::PrintToString(Told_Lines());
        EXPECT_EQ(j7test::Read_File(file), written);
    }

    std::vector<std::string> Question(int first, const std::vector<std::string>& dropped,
                                      const std::vector<std::string>& rewritten = {}) const {
        return Damage_Question_Lines(file, first, "EINWIRK-2003", dropped, rewritten);
    }
};

// The sample's load cases and the actions they name: 1, 2 the permanent action, 3, 4 the
// imposed load, 5 the snow, 6, 7 the wind.
const std::map<int, std::string> kSound = {{1, "Eigengewicht"}, {2, "Eigengewicht"}, {3, "Nutzlast Wohnen"},
                                           {4, "Nutzlast Wohnen"}, {5, "Schnee"}, {6, "Wind"}, {7, "Wind"}};

std::map<int, std::string> With_None(std::initializer_list<int> numbers) {
    std::map<int, std::string> out = kSound;
    for (int n : numbers) out[n] = "-";
    return out;
}

// Actions 2 and 3 each replaced by a line of blanks, or of rubbish: two damaged lines,
// each at its own place, each named with what loses it; the wind load cases keep the
// wind action (the two lines were one, and "Schnee voll" went to the wind action, the
// wind load cases to none). The same where the two lines are emptied: the empty lines
// stand inside the section.
TEST_F(HostPlaceLines, TwoDamagedActionLinesKeepTheirPlaces) {
    ASSERT_EQ(Line(5).substr(0, 9), " 2 2 2 1 ");
    ASSERT_EQ(Line(6).substr(0, 9), " 3 3 2 7 ");
    for (const char* text : {" ", " x", ""}) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        std::vector<std::string> lines = Lines();
        lines[4] = lines[5] = text;
        const Opened o = Open_And_Save(Joined(lines));
        EXPECT_EQ(o.question, Question(5, {"Zeile 5: eine Einwirkung (2 Lastfälle bleiben ohne Einwirkung)"_ct,
                                           "Zeile 6: eine Einwirkung (ein Lastfall bleibt ohne Einwirkung)"}));
        EXPECT_EQ(o.actions, With_None({3, 4, 5}));
        Expect_Sound(o.written);
    }
}

// Action 2's line deleted (the counts line still says 4): the three action lines left
// cannot say whether the missing one stood second or last (numbers 1, 3, 4 leave room for
// one between 1 and 3, and behind 4), so the places from the second on are not known:
// the load cases that name them name nothing now, and the question says so. The
// permanent action's load cases keep it. The same where the line is joined to the next
// one: both actions are named at their places, and the wind action keeps its own.
TEST_F(HostPlaceLines, AMissingOrJoinedActionLineChangesNoLoadCasesAction) {
    const Opened deleted = Open_And_Save(Without(5));
    EXPECT_EQ(deleted.question,
              Question(4, {}, {"Zeilen 4 bis 7: eine Einwirkung fehlt (die Zählzeile nennt 4 Einwirkungen, es stehen 3 "
                               "da; ab der 2. ist der Platz unbekannt) (5 Lastfälle bleiben ohne Einwirkung)"_ct}));
    EXPECT_EQ(deleted.actions, With_None({3, 4, 5, 6, 7}));
    EXPECT_EQ(j7test::Read_File(file + ".bak"), Without(5));
    Expect_Sound(deleted.written);

    // The last action's line: the others keep their places for certain.
    const Opened last = Open_And_Save(Without(7));
    EXPECT_EQ(last.question, Question(4, {}, {"Zeilen 4 bis 7: eine Einwirkung fehlt (die Zählzeile nennt 4 "
                                              "Einwirkungen, es stehen 3 da) (2 Lastfälle bleiben ohne Einwirkung)"_ct}));
    EXPECT_EQ(last.actions, With_None({6, 7}));

    const Opened joined = Open_And_Save(Joined_To_Next(5));
    EXPECT_EQ(joined.question, Question(5, {"Zeile 5: Einwirkung 2: Nutzlast Wohnen und Einwirkung 3: Schnee "
                                            "(3 Lastfälle bleiben ohne Einwirkung)"_ct}));
    EXPECT_EQ(joined.actions, With_None({3, 4, 5}));
    Expect_Sound(joined.written);
}

// Load case 4's line emptied: the empty line stands inside the section (load cases 5 to 7
// and the end marks follow it). It is named as a load case that a save drops; the load
// cases behind it are read and kept, and nothing of the section stays behind it as dead
// text (the next opening lost them without a word). Deleted, the line is named by the
// count that no longer fits the lines.
TEST_F(HostPlaceLines, AnEmptyOrMissingLoadCaseLineIsNamedAndNothingStaysBehind) {
    ASSERT_EQ(Line(13).substr(0, 7), " 4 4 1 ");
    const Opened empty = Open_And_Save(With(13, ""));
    EXPECT_EQ(empty.question, Question(13, {"Zeile 13: ein Lastfall"}));
    std::map<int, std::string> without_4 = kSound;
    without_4.erase(4);
    EXPECT_EQ(empty.actions, without_4);
    EXPECT_EQ(empty.written.find("\n\n\n"), std::string::npos);
    EXPECT_EQ(empty.written.find(Line(14) + "\n" + Line(15) + "\n" + Line(16) + "\n -1\n"), empty.written.find(Line(14)));
    Expect_Sound(empty.written);

    const Opened deleted = Open_And_Save(Without(13));
    EXPECT_EQ(deleted.question,
              Question(10, {}, {"Zeilen 10 bis 16: ein Lastfall fehlt (die Zählzeile nennt 7 Lastfälle, es stehen 6 da; "
                                "ab der 4. ist der Platz unbekannt)"_ct}));
    EXPECT_EQ(deleted.actions, without_4);
    Expect_Sound(deleted.written);
}

// The actions' section twice in the file: the program reads the first one; the second is
// named at opening, and the save drops it ("<file>.bak" keeps it).
TEST_F(HostPlaceLines, ASecondCopyOfASectionIsNamedAndDropped) {
    const size_t verifications = lf.find("\nNACHWEISE-2003");
    const std::string copy = lf.substr(0, verifications);  // "\nEINWIRK-2003 7\n" ... " -1\n"
    const std::string twice = lf + copy;
    const int first = static_cast<int>(std::count(lf.begin(), lf.end(), '\n')) + 2;
    const int last = first + static_cast<int>(std::count(copy.begin(), copy.end(), '\n')) - 2;
    const Opened o = Open_And_Save(twice);
    EXPECT_EQ(o.question, Question(first, {"Zeilen " + std::to_string(first) + " bis " + std::to_string(last) +
                                           ": eine weitere Fassung des Abschnitts EINWIRK-2003"}));
    EXPECT_EQ(o.actions, kSound);
    EXPECT_EQ(o.written.find("EINWIRK-2003", o.written.find("EINWIRK-2003") + 1), std::string::npos);
    EXPECT_EQ(j7test::Read_File(file + ".bak"), twice);
    Expect_Sound(o.written);
}

// An empty line among a rule's rows in the verifications' section: the rule is named as
// what a save drops, and the settings behind it are read; nothing of the section stays
// behind it (the rest of the verification stayed as dead text).
TEST_F(HostPlaceLines, AnEmptyRowOfARuleCostsTheRuleAlone) {
    ASSERT_EQ(Line(31), "          2 1.000000 0.700000 1.500000 0.000000");
    lf = With(38, "more: 1 333 150 200 100 200 100");
    const std::string damaged = With(31, "");
    std::string models;
    platform::Script_Answer("Answer_is_Yes", 1);
    ASSERT_EQ(Run(Programs()[1], damaged, &models, true), 0);
    EXPECT_EQ(Told_Lines(), Damage_Question_Lines(file, 29, "NACHWEISE-2003",
                                                  {"Zeilen 29 bis 33: Extremalbildungsvorschrift 1: "
                                                   "Standardkombination zum Nachweis 1"}));
    EXPECT_NE(models.find("more: 1 333 "), std::string::npos);
    const std::string written = j7test::Read_File(file);
    EXPECT_EQ(written.find("\n\n\n"), std::string::npos);
    EXPECT_EQ(written.find("          3 1.000000 0.500000"), std::string::npos);
    std::string again;
    ASSERT_EQ(Run(Programs()[1], written, &again, false), 0);
    EXPECT_FALSE(Asked_Or_Told()) << ::testing::PrintToString(Told_Lines());
}

// j7-nachweise on the file with load case 3's line damaged names the load case as
// j7-einw does, among what it does not read (it copies the actions' section through as it
// is); the collective's row that names the load case then says that the actions and load
// cases are damaged there, not that the load case was deleted or renumbered.
TEST_F(HostPlaceLines, TheVerificationManagerNamesTheDamagedLoadCaseAndItsCause) {
    ASSERT_EQ(Line(12).substr(0, 13), " 3 3 1 1 1 0 ");
    ASSERT_EQ(Line(24).substr(0, 21), " 1 500 1 1 0 0 0 0 0 ");
    // A collective of load cases 1 and 3 behind the rule.
    std::vector<std::string> lines = Lines();
    lines[23].replace(0, 21, " 1 500 1 1 1 0 0 0 0 ");
    lines.insert(lines.begin() + 33, {"     1 2 2 2 0 0 1 1 1 1 0 0 \xAEKollektiv 1                   \xAF",
                                      "          1 0 1.000000 1.350000", "          3 0 1.000000 1.500000"});
    lines[11] = " 3 3 1 1 1 \xAENutzlast Feld 1         \xAF";
    const std::string damaged = Joined(lines);
    std::string models;
    platform::Script_Answer("Answer_is_Yes", 1);
    ASSERT_EQ(Run(Programs()[1], damaged, &models, false), 0);
    EXPECT_EQ(Told_Lines(),
              (std::vector<std::string>{"Die Datei", file, "ist ab Zeile 12 beschädigt."_ct, "(Abschnitt EINWIRK-2003)",
                                        "Nicht gelesen (die Datei behält es, wie es ist):"_ct,
                                        "Zeile 12: Lastfall 3: Nutzlast Feld 1", "Trotzdem öffnen?"_ct,
                                        "Die Tabellen der Nachweise nennen, was es nicht gibt:",
                                        "Nachweis 1 - Lastkollektiv 1: Der Lastfall 3 existiert nicht.",
                                        "Die Einwirkungen und Lastfälle der Datei sind ab Zeile 12"_ct,
                                        "beschädigt; was dort nicht gelesen wurde, fehlt hier."_ct}));
    EXPECT_EQ(j7test::Read_File(file), damaged);
}

} // namespace

// One item of a sound host file damaged at a time, of every kind of item the two managers
// own: a line with a number too few or too many, or a line of blanks in an item's place.
// The manager that owns the item asks before opening and names that item alone, with its
// lines, in the words of the question; opened all the same and saved, the file holds the
// bytes the same manager writes for the sound file without the item (as if it had never
// been there): no other item changes meaning, nothing behind it is lost, no dead text is
// left behind a section, and the file opens again without a question. The same file with
// CR LF line ends is named alike and loses exactly what its LF twin loses.
#include <functional>
#include <map>
#include <sstream>

#include "core_charset.h"
#include "host_damage_question.h"
#include "host_sample_fixture.h"

namespace {

using nchwtest::Q;

// The sample's actions and verifications with one item of each kind more: a folder of
// the imposed-load cases, an imperfection with two rows, a group name, an annotation, an
// object list, a collective, a generation rule with factor rows of its own and a second
// verification; timber settings other than the defaults.
const std::string& Sound() {
    static const std::string sound = Q(
        "\n"
        "EINWIRK-2003 7\n"
        " 4 4 7 7 1 1 1 0\n"
        " 1 1 1 11 1 0 1 0 «Eigengewicht            »\n"
        " 2 2 2 1 1 2 1 0 «Nutzlast Wohnen         »\n"
        " 3 3 2 7 1 3 1 0 «Schnee                  »\n"
        " 4 4 2 8 1 3 1 0 «Wind                    »\n"
        " -1\n"
        " 0 0 0 0 0 1 2 «Felder                         »\n"
        " -1\n"
        " 1 1 1 1 0 0 «Eigengewicht Decke      »\n"
        " 2 2 1 1 0 0 «Ausbaulast              »\n"
        " 3 3 1 1 1 1 «Nutzlast Feld 1         »\n"
        " 4 4 1 1 1 1 «Nutzlast Feld 2         »\n"
        " 5 5 1 1 2 0 «Schnee voll             »\n"
        " 6 6 2 1 3 0 «Wind von links          »\n"
        " 7 7 2 1 3 0 «Wind von rechts         »\n"
        " -1\n"
        " 1 1 1 2 1 1 0.000000 0.000000 «Schiefstellung          »\n"
        "     1 1.000000\n"
        "     3 0.500000\n"
        " -1\n"
        " 1 «Wind»\n"
        " -1\n"
        " 1 0 TXB5\n"
        "«stets»\n"
        " -1\n"
        "\n"
        "NACHWEISE-2003 2\n"
        "5\n"
        " 1 500 1 1 1 1 2 0 0 «Tragfaehigkeit Decke                              »\n"
        "     2 1 2\n"
        "     0\n"
        "     0\n"
        "     5 0 1 0 0 1\n"
        "     1 4 1 2 2 0 0 1 1 1 1 0 0 «Standardkombination           »\n"
        "          1 1.000000 1.000000 1.350000 1.000000\n"
        "          2 1.000000 0.700000 1.500000 0.000000\n"
        "          3 1.000000 0.500000 1.500000 0.000000\n"
        "          4 1.000000 0.600000 1.500000 0.000000\n"
        "     1 2 2 2 0 0 1 1 1 1 0 0 «Kollektiv 1                   »\n"
        "          1 0 1.000000 1.350000\n"
        "          3 0 1.000000 1.500000\n"
        "     1 0 12 1 0 0 1 0 1 1 0 «Regel 1                       »\n"
        "          1 1 0 0\n"
        "          1 2 1 0\n"
        "          1 3 1 0\n"
        "          1 4 1 0\n"
        "          2 1 3 0\n"
        "          2 2 3 0\n"
        "          2 3 3 0\n"
        "          2 4 3 0\n"
        "          2 5 3 0\n"
        "          2 6 3 0\n"
        "          2 7 3 0\n"
        "          3 1 3 0\n"
        "0 4 0 1 0\n"
        " 1 1 1.000000 1.000000 1.350000 1.000000\n"
        " 2 1 1.000000 0.700000 1.500000 0.000000\n"
        " 3 1 1.000000 0.500000 1.500000 0.000000\n"
        " 4 1 1.000000 0.600000 1.500000 0.000000\n"
        "TXB0\n"
        " 2 500 1 0 0 0 0 0 0 «Decke Feld 2                                      »\n"
        "     0\n"
        "     0\n"
        "     0\n"
        "     5 0 1 0 0 1\n"
        "TXB0\n"
        "Snow: 0\n"
        "Para: 4 1 1.50 1.15 1.30 1.00 1.50 1.15 1.50 1.15\n"
        "Holz: 2 1 1 1 1.30 1.30 1.00 0.80 0.55 0.70 0.80 0.90 1.10\n"
        "more: 1 300 150 200 100 200 100\n"
        "rest: 0 0\n"
        "\n"
        "NACHWEISE-ARGS 0\n"
        "0\n"
        "-1 -1 -1 -1\n"
        "-1 -1 -1 -1\n");
    return sound;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + '\n';
    return out;
}

// The 1-based number of the first line that begins with head (after n earlier ones).
int Line_Of(const std::string& text, const std::string& head, int n = 0) {
    const std::vector<std::string> lines = Lines(text);
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(head, 0) == 0 && n-- == 0) return static_cast<int>(i + 1);
    ADD_FAILURE() << "no line " << head;
    return 0;
}

// The text with the lines first..last (1-based) replaced by the given ones.
std::string Replaced(const std::string& text, int first, int last, const std::vector<std::string>& by) {
    std::vector<std::string> lines = Lines(text);
    lines.erase(lines.begin() + first - 1, lines.begin() + last);
    lines.insert(lines.begin() + first - 1, by.begin(), by.end());
    return Joined(lines);
}

std::string Replaced(const std::string& text, const std::string& head, const std::string& by) {
    const int at = Line_Of(text, head);
    return Replaced(text, at, at, {by});
}

std::string Without(const std::string& text, int first, int last) { return Replaced(text, first, last, {}); }

std::string Lines_Text(int first, int last) {
    return first == last ? "Zeile " + std::to_string(first) : "Zeilen " + std::to_string(first) + " bis " +
                                                                   std::to_string(last);
}

struct Damage_Case {
    const char* what;
    int program;  // 0 j7-einw, 1 j7-nachweise
    std::string damaged;
    std::string without;  // the sound file as if the item had never been there
    int first;            // the line the question names first
    const char* section;
    std::string dropped;  // what a save drops, as the question names it
};

// Verification 1 from its head line to the line before verification 2's.
std::string Without_First_Verification(const std::string& s) {
    const std::string one = Without(s, Line_Of(s, Q(" 1 500 ")), Line_Of(s, Q(" 2 500 ")) - 1);
    return Replaced(one, "NACHWEISE-2003 2", "NACHWEISE-2003 1");
}

std::vector<Damage_Case> Cases() {
    const std::string& s = Sound();
    const auto line = [&](const std::string& head, int n = 0) { return Line_Of(s, head, n); };
    std::vector<Damage_Case> out;

    // Action 2 (place 1 of the list) lost: the load cases and the folder that named it have
    // none; those of the later actions keep theirs (at the places after it).
    // The counts line says how many actions there are.
    std::string no_action_2 = Replaced(Without(s, line(Q(" 2 2 2 1")), line(Q(" 2 2 2 1"))), " 4 4 7 7 1 1 1 0",
                                       " 3 4 7 7 1 1 1 0");
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {" 0 0 0 0 0 1 2 ", " 0 0 0 0 0 -1 2 "},
             {" 3 3 1 1 1 1 ", " 3 3 1 1 -1 1 "},
             {" 4 4 1 1 1 1 ", " 4 4 1 1 -1 1 "},
             {" 5 5 1 1 2 0 ", " 5 5 1 1 1 0 "},
             {" 6 6 2 1 3 0 ", " 6 6 2 1 2 0 "},
             {" 7 7 2 1 3 0 ", " 7 7 2 1 2 0 "}}) {
        const size_t at = no_action_2.find("\n" + from);
        no_action_2.replace(at + 1, from.size(), to);
    }
    const std::string lost_2 = " (2 Lastfälle und ein Lastfallordner bleiben ohne Einwirkung)"_ct;
    out.push_back({"an action's line with a number more", 0,
                   Replaced(s, Q(" 2 2 2 1"), Q(" 2 2 2 1 1 2 1 0 0 «Nutzlast Wohnen         »")), no_action_2,
                   line(Q(" 2 2 2 1")), "EINWIRK-2003",
                   Lines_Text(line(Q(" 2 2 2 1")), line(Q(" 2 2 2 1"))) + ": Einwirkung 2: Nutzlast Wohnen" + lost_2});
    out.push_back({"an action's line as a line of blanks", 0, Replaced(s, Q(" 2 2 2 1"), "  "), no_action_2,
                   line(Q(" 2 2 2 1")), "EINWIRK-2003",
                   Lines_Text(line(Q(" 2 2 2 1")), line(Q(" 2 2 2 1"))) + ": eine Einwirkung" + lost_2});

    // The folder lost: its load cases lie directly under their action.
    const int folder = line(Q(" 0 0 0 0 0 1 2"));
    std::string no_folder = Replaced(Without(s, folder, folder), " 4 4 7 7 1 1 1 0", " 4 4 7 7 1 1 0 0");
    no_folder = Replaced(no_folder, Q(" 3 3 1 1 1 1"), Q(" 3 3 1 1 1 0 «Nutzlast Feld 1         »"));
    no_folder = Replaced(no_folder, Q(" 4 4 1 1 1 1"), Q(" 4 4 1 1 1 0 «Nutzlast Feld 2         »"));
    out.push_back({"a folder's line a number short", 0,
                   Replaced(s, Q(" 0 0 0 0 0 1 2"), Q(" 0 0 0 0 1 2 «Felder                         »")), no_folder,
                   folder, "EINWIRK-2003",
                   Lines_Text(folder, folder) + ": Lastfallordner \"Felder\" (2 Lastfälle bleiben ohne Lastfallordner)"_ct});

    // Load case 4 lost (also where a line of blanks stands in its place); 5 to 7 are kept.
    const int case_4 = line(Q(" 4 4 1 1 1 1"));
    const std::string no_case_4 = Replaced(Without(s, case_4, case_4), " 4 4 7 7 1 1 1 0", " 4 4 6 7 1 1 1 0");
    out.push_back({"a load case's line a number short", 0,
                   Replaced(s, Q(" 4 4 1 1 1 1"), Q(" 4 4 1 1 1 «Nutzlast Feld 2         »")),
                   no_case_4, case_4, "EINWIRK-2003", Lines_Text(case_4, case_4) + ": Lastfall 4: Nutzlast Feld 2"});
    out.push_back({"a load case's line as a line of blanks", 0, Replaced(s, Q(" 4 4 1 1 1 1"), " "), no_case_4, case_4,
                   "EINWIRK-2003", Lines_Text(case_4, case_4) + ": ein Lastfall"});

    // The imperfection keeps its first row.
    const int row_2 = line("     3 0.500000");
    out.push_back({"an imperfection's row with a number more", 0, Replaced(s, "     3 0.500000", "     3 0.500000 7"),
                   Replaced(Without(s, row_2, row_2), Q(" 1 1 1 2 1 1"),
                            Q(" 1 1 1 1 1 1 0.000000 0.000000 «Schiefstellung          »")),
                   row_2, "EINWIRK-2003",
                   Lines_Text(row_2, row_2) + ": Lastkollektiv der Imperfektion 1: Schiefstellung, ab seiner Zeile 2"});

    const int group = line(Q(" 1 «Wind»"));
    out.push_back({"a group name's line with a number more", 0, Replaced(s, Q(" 1 «Wind»"), Q(" 1 2 «Wind»")),
                   Without(s, group, group), group, "EINWIRK-2003",
                   Lines_Text(group, group) + ": Name der alternativen Lastfallgruppe B"});

    const int note = line(" 1 0 TXB5");
    out.push_back({"an annotation's line with a number more", 0, Replaced(s, " 1 0 TXB5", " 1 0 5 TXB5"),
                   Without(s, note, note + 1), note, "EINWIRK-2003",
                   Lines_Text(note, note + 1) + ": die Anmerkung zu Einwirkung 1: Eigengewicht"});

    // Verification 1 is not taken without its objects or options; verification 2 is.
    const int v1 = line(Q(" 1 500 ")), v2 = line(Q(" 2 500 "));
    const std::string v1_lost = Lines_Text(v1, v2 - 1) + ": Nachweis 1: Tragfaehigkeit Decke";
    out.push_back({"a verification's object list a number short", 1, Replaced(s, "     2 1 2", "     2 1"),
                   Without_First_Verification(s), v1, "NACHWEISE-2003", v1_lost});
    out.push_back({"a verification's options line a value short", 1, Replaced(s, "     5 0 1 0 0 1", "     5 0 1 0 0"),
                   Without_First_Verification(s), v1, "NACHWEISE-2003", v1_lost});

    // A rule, collective or generation rule with a damaged row is not taken; the head line
    // of its verification no longer counts it.
    const int extr = line(Q("     1 4 1 2 2"));
    out.push_back({"an extremisation rule's row with a number more", 1,
                   Replaced(s, "          2 1.000000 0.700000", "          2 1.000000 0.700000 1.500000 0.000000 4"),
                   Replaced(Without(s, extr, extr + 4), Q(" 1 500 "),
                            Q(" 1 500 1 0 1 1 2 0 0 «Tragfaehigkeit Decke                              »")),
                   extr, "NACHWEISE-2003",
                   Lines_Text(extr, extr + 4) + ": Extremalbildungsvorschrift 1: Standardkombination zum Nachweis 1"});
    out.push_back({"an extremisation rule's row as a line of blanks", 1,
                   Replaced(s, "          2 1.000000 0.700000", "   "), out.back().without, extr, "NACHWEISE-2003",
                   out.back().dropped});
    const int lkom = line(Q("     1 2 2 2 0 0"));
    out.push_back({"a collective's row a number short", 1,
                   Replaced(s, "          3 0 1.000000 1.500000", "          3 0 1.000000"),
                   Replaced(Without(s, lkom, lkom + 2), Q(" 1 500 "),
                            Q(" 1 500 1 1 0 1 2 0 0 «Tragfaehigkeit Decke                              »")),
                   lkom, "NACHWEISE-2003",
                   Lines_Text(lkom, lkom + 2) + ": Lastkollektiv 1: Kollektiv 1 zum Nachweis 1"});
    const int gen = line(Q("     1 0 12 1")), gen_end = line("TXB0") - 1;
    out.push_back({"a generation rule's factor row a number short", 1,
                   Replaced(s, " 3 1 1.000000 0.500000", " 3 1 1.000000 0.500000 1.500000"),
                   Replaced(Without(s, gen, gen_end), Q(" 1 500 "),
                            Q(" 1 500 1 1 1 0 2 0 0 «Tragfaehigkeit Decke                              »")),
                   gen, "NACHWEISE-2003",
                   Lines_Text(gen, gen_end) + ": Lastkollektiv-Generierungsvorschrift 1: Regel 1 zum Nachweis 1"});

    // A settings line not taken leaves its settings as the program had them (here the
    // defaults: service class 1, k_def 0.60, k_mod 0.60 for permanent loads).
    const int holz = line("Holz:");
    out.push_back({"a settings line with a number more", 1,
                   Replaced(s, "Holz:", "Holz: 2 1 1 1 1.30 1.30 1.00 0.80 0.55 0.70 0.80 0.90 1.10 1.10"),
                   Replaced(s, "Holz:", "Holz: 0 1 1 1 1.30 1.30 1.00 0.60 0.60 0.70 0.80 0.90 1.10"), holz,
                   "NACHWEISE-2003", Lines_Text(holz, holz) + ": allgemeine Nachweiseinstellungen \"Holz:\""});
    // The last one, with the empty line behind it: in the CR LF file too the question names
    // its line alone, and the empty line stays.
    const int rest = line("rest:");
    out.push_back({"the last settings line, before an empty line, with a number more", 1,
                   Replaced(s, "rest:", "rest: 0 0 0"), s, rest, "NACHWEISE-2003",
                   Lines_Text(rest, rest) + ": allgemeine Nachweiseinstellungen \"rest:\""});
    return out;
}

class HostItemLines : public HostSample {
protected:
    // The file as the program writes it after the user's change, the damage question
    // answered with "Ja"; the question's lines.
    std::string Saved(const Program& p, const std::string& bytes, std::vector<std::string>* question) {
        std::string models;
        platform::Script_Answer("Answer_is_Yes", 1);
        EXPECT_EQ(Run(p, bytes, &models, true), 0);
        *question = Told_Lines();
        return j7test::Read_File(file);
    }
};

TEST_F(HostItemLines, OneDamagedItemIsNamedWithItsLinesAndAloneDropped) {
    const std::vector<Program> programs = Programs();
    // The sound file opens without a question, with CR LF too.
    for (const Program& p : programs) {
        std::string models;
        ASSERT_EQ(Run(p, Sound(), &models, false), 0);
        ASSERT_FALSE(Asked_Or_Told()) << p.name << ": " << ::testing::PrintToString(Told_Lines());
        ASSERT_EQ(Run(p, With_Line_End(Sound(), LINE_END::crlf), &models, false), 0);
        ASSERT_FALSE(Asked_Or_Told()) << p.name;
    }
    for (const Damage_Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        const Program& p = programs[static_cast<size_t>(c.program)];
        std::vector<std::string> question;
        const std::string expected = Saved(p, c.without, &question);
        ASSERT_TRUE(question.empty()) << ::testing::PrintToString(question);

        const std::string written = Saved(p, c.damaged, &question);
        EXPECT_EQ(question, Damage_Question_Lines(file, c.first, c.section, {c.dropped}));
        EXPECT_EQ(written, expected);
        EXPECT_EQ(j7test::Read_File(file + ".bak"), c.damaged);
        std::remove((file + ".bak").c_str());

        const std::string damaged_crlf = With_Line_End(c.damaged, LINE_END::crlf);
        std::vector<std::string> question_crlf;
        const std::string written_crlf = Saved(p, damaged_crlf, &question_crlf);
        EXPECT_EQ(question_crlf, question);
        EXPECT_EQ(written_crlf, With_Line_End(written, LINE_END::crlf));
        EXPECT_EQ(j7test::Read_File(file + ".bak"), damaged_crlf);
        std::remove((file + ".bak").c_str());

        // Nothing of the damaged section is left behind it to be read again.
        for (const std::string& again : {written, written_crlf}) {
            std::string models;
            ASSERT_EQ(Run(p, again, &models, false), 0);
            EXPECT_FALSE(Asked_Or_Told()) << ::testing::PrintToString(Told_Lines());
            EXPECT_EQ(j7test::Read_File(file), again);
        }
    }
}

} // namespace

namespace {

// What the load cases and folders name, as the program read a file: each load case (by id)
// its action's id (0: none) and its folder's name (empty: none), each folder (by name) its
// action's id and its parent's name.
struct Named_Objects {
    std::map<int, std::pair<int, std::string>> cases;
    std::map<std::string, std::pair<int, std::string>> folders;
};

Named_Objects Names_Now() {
    Named_Objects out;
    const auto folder_name = [](const EINW_ORDNER* o) { return o ? Trim_Copy(o->name) : std::string(); };
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next)
        out.cases[lf->id] = {lf->action ? lf->action->id : 0, folder_name(lf->folder)};
    for (const EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next)
        out.folders[folder_name(o)] = {o->action ? o->action->id : 0, folder_name(o->parent)};
    return out;
}

// Every object of a sound line names the object it named, or nothing.
template <class Key>
void Expect_Same_Or_None(const std::map<Key, std::pair<int, std::string>>& read,
                         const std::map<Key, std::pair<int, std::string>>& sound) {
    for (const auto& [key, named] : read) {
        const auto it = sound.find(key);
        if (it == sound.end()) continue;
        EXPECT_TRUE(named.first == 0 || named.first == it->second.first) << ::testing::PrintToString(key);
        EXPECT_TRUE(named.second.empty() || named.second == it->second.second) << ::testing::PrintToString(key);
    }
}

} // namespace

class HostLineDamage : public HostItemLines {
protected:
    struct Opened {
        std::vector<std::string> question;
        std::string written;
        Named_Objects named;
    };
    // The program opens the bytes (the damage question answered "Ja"), the objects as it
    // read them are noted, the user's change made and the manager left to save.
    Opened Open(const Program& p, const std::string& bytes) {
        Fresh();
        EXPECT_TRUE(j7test::Write_File(file, bytes));
        platform::Clear_Recorded_Calls();
        platform::Script_Answer("Answer_is_Yes", 1);
        Opened out;
        // j7-nachweise's change: the snow flag (the file may have no verification left).
        const std::function<void()> edit = p.end == EINW_MGR_END ? p.edit : [] { Nchw_Globals.snow_above_1000 ^= 1; };
        const int end = p.end;
        platform::Script_Sheet_Turn([&out, edit, end] {
            out.named = Names_Now();
            edit();
            return end;
        });
        EXPECT_EQ(p.run(file.c_str()), 0);
        out.question = Told_Lines();
        out.written = j7test::Read_File(file);
        std::remove((file + ".bak").c_str());
        return out;
    }
};

// Every kind of line of the two sections deleted, joined to the next line, or emptied,
// with LF and CR LF: the program that writes the section names the damage at opening
// (where the lines still show it: a group's name deleted leaves a sound file without
// it), no object of a sound line changes the object it names, the save leaves a file that
// opens without a question, and the CR LF file is named and written as its LF twin.
TEST_F(HostLineDamage, ALineDeletedJoinedOrEmptiedIsNamedAndChangesNoObjectsReference) {
    const std::vector<Program> programs = Programs();
    const std::string& s = Sound();
    const Opened sound = Open(programs[0], s);
    ASSERT_TRUE(sound.question.empty());
    struct Kind {
        std::string head;  // the line's beginning
        int program;
    };
    const std::vector<Kind> kinds = {
        {" 4 4 7 7 1 1 1 0", 0},  {" 2 2 2 1 ", 0},         {" 4 4 2 8 ", 0},
        {" 0 0 0 0 0 1 2 ", 0},   {" 4 4 1 1 1 1 ", 0},     {" 7 7 2 1 3 0 ", 0},
        {" 1 1 1 2 1 1 ", 0},     {"     3 0.500000", 0},   {Q(" 1 «Wind»"), 0},
        {" 1 0 TXB5", 0},         {Q("«stets»"), 0},        {Q(" 1 500 "), 1},
        {"     2 1 2", 1},        {"     5 0 1 0 0 1", 1},  {Q("     1 4 1 2 2 "), 1},
        {"          2 1.000000 0.700000", 1},               {Q("     1 2 2 2 0 0 "), 1},
        {"          3 0 1.000000", 1},                      {Q("     1 0 12 1 "), 1},
        {"          2 3 3 0", 1}, {"0 4 0 1 0", 1},         {" 2 1 1.000000 0.700000", 1},
        {"TXB0", 1},              {Q(" 2 500 "), 1},        {"Holz:", 1},
        {"rest:", 1},
    };
    enum Op { kDeleted, kJoined, kEmptied };
    for (const Kind& k : kinds) {
        const int at = Line_Of(s, k.head);
        for (Op op : {kDeleted, kJoined, kEmptied}) {
            SCOPED_TRACE(k.head + (op == kDeleted ? " deleted" : op == kJoined ? " joined" : " emptied"));
            std::vector<std::string> lines = Lines(s);
            if (op == kJoined) lines[static_cast<size_t>(at - 1)] += lines[static_cast<size_t>(at)];
            if (op != kEmptied) lines.erase(lines.begin() + (op == kJoined ? at : at - 1));
            else lines[static_cast<size_t>(at - 1)].clear();
            const std::string damaged = Joined(lines);
            const Program& p = programs[static_cast<size_t>(k.program)];
            const Opened o = Open(p, damaged);
            // A group's name deleted leaves a sound file without it, an empty comment
            // deleted one without the comment, the last settings line joined to the empty
            // line behind it one without that empty line. A text block joined to the line
            // before or after it is read whole and written back on its own lines.
            const bool silent =
                (op == kDeleted && (k.head == Q(" 1 «Wind»") || k.head == "TXB0")) ||
                (op == kJoined && (k.head == " 1 0 TXB5" || k.head == Q("«stets»") || k.head == "TXB0" || k.head == "rest:"));
            EXPECT_EQ(o.question.empty(), silent) << ::testing::PrintToString(o.question);
            Expect_Same_Or_None(o.named.cases, sound.named.cases);
            Expect_Same_Or_None(o.named.folders, sound.named.folders);

            const Opened crlf = Open(p, With_Line_End(damaged, LINE_END::crlf));
            EXPECT_EQ(crlf.question, o.question);
            EXPECT_EQ(crlf.written, With_Line_End(o.written, LINE_END::crlf));

            const Opened again = Open(p, o.written);
            EXPECT_TRUE(again.question.empty()) << ::testing::PrintToString(again.question);
        }
    }
}

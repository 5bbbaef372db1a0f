// j7-nachweise on host files with damage, factors no rule can take, and sections of
// other programs: the file's bytes before and after the run are compared.
#include <algorithm>
#include <filesystem>
#include <functional>

#include "core_charset.h"
#include "counted_alloc.h"
#include "einw_config.h"
#include "einw_host_run.h"
#include "einw_manager.h"
#include "einwirk_2003.h"
#include "einwirk_state_args.h"
#include "extr_tabellen.h"
#include "faktoren_nad_ec0.h"
#include "host_file.h"
#include "host_read_state.h"
#include "host_session.h"
#include "lastauswahl.h"
#include "nachweise_2003.h"
#include "nachweise_state_args.h"
#include "nchw_checks.h"
#include "nchw_host.h"
#include "nchw_sheet_fixture.h"
#include "own_clock.h"
#include "section_files.h"

namespace {

const std::string kForeignHead = "ANDERES-PROGRAMM 2\n\xAEText\xAF 1 2 3\n";
const std::string kForeignTail = "\nLETZTER-ABSCHNITT 9\nbleibt so\n";

class NchwHostFile : public NchwSheetFresh {
protected:
    j7test::TempDir dir;
    std::string file;
    std::string sound;  // the file as the host writes it, between the two foreign texts

    void SetUp() override {
        NchwSheetFresh::SetUp();
        Use_Shipped_Types();
        file = dir.file("Einwirkungen.dat");
        EINW_DATA* g = Action("Eigengewicht", EINW_KIND_STAENDIG);
        EINW_DATA* s = Action("Schnee", EINW_KIND_VERAENDERLICH, 7);
        Case("g", g);
        Case("s", s);
        Tables();
        NCHW_DATA* v = Nachweis(1, 500, "Tragfähigkeit"_ct);
        NCHW_EXTR* e = Rule(v, 1, "Standardkombination", 1);
        int n = 0, rule = 0, basis = 0, kind = 0, combination = 0;
        e->rows = Build_Auto_Extr_Table(v, &n, &rule, &basis, &kind, &combination);
        e->n_rows = e->rows ? n : 0;
        ASSERT_GT(e->n_rows, 0);
        NCHW_CONFIG config{};
        Get_Nchw_Config(&config);
        EINW_CONFIG einw{};
        Get_Einw_Config(&einw);
        // Arguments with lists: they are the actions manager's, copied as read.
        int norms[2] = {0, 3};
        EINW_ARGS args = EINW_ARGS_DEFAULT;
        args.flags = 0x20;
        args.norm_count = 2;
        args.norm_list = norms;
        std::FILE* f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        Write_Einwirk_2003(f);
        Write_Einwirk_Args(f, &args);
        Write_Einwirk_State(f, &einw);
        Write_Nachweise_2003(f);
        NCHW_MANAGER_ARGS manager = NCHW_MANAGER_ARGS_DEFAULT;
        manager.cur_nachweis = 1;  // the manager opens on the verification
        Write_Nachweise_Args(f, &manager);
        Write_Nachweise_State(f, &config);
        sound.assign(static_cast<size_t>(std::ftell(f)), '\0');
        std::rewind(f);
        ASSERT_EQ(std::fread(sound.data(), 1, sound.size(), f), sound.size());
        std::fclose(f);
        Free_All_Nachweise();
        Free_All_Einwirkungen();
        Nchw_Globals = Nchw_Globals_Defaults();
    }

    // The file as another program saved it: the verification renamed "Anderswo" (an own
    // section changed elsewhere) and the action "Schnee" renamed "Schneelast".
    static std::string Changed_Elsewhere(std::string content) {
        const std::string name = "\xAETragf\x84higkeit";
        content.replace(content.find(name), name.size(), "\xAE" "Anderswo  ");
        const std::string snow = "\xAESchnee      ";
        content.replace(content.find(snow), snow.size(), "\xAESchneelast  ");
        return content;
    }

    // The verification renamed "Tragwerk" on its page and "Ende Nachweise"; before: what
    // happens while the manager runs.
    static void Rename(std::function<void()> before = nullptr) {
        platform::Script_Sheet_Turn([before] {
            if (before) before();
            platform::Script_Sheet_Edit(Element_Of(15), "Tragwerk");
            return 15;
        });
        platform::Script_Sheet_Turn([] { return 11; });
    }
    // Another program saving the bytes into the file.
    static std::function<void()> Saving(const std::string& path, const std::string& bytes) {
        return [path, bytes] { EXPECT_TRUE(j7test::Write_File(path, bytes)); };
    }

    // The generations of the rules outside the generation sheet so far (each shows its box).
    static int Generations() {
        int n = 0;
        for (const platform::Recorded_Call& call : platform::Recorded_Calls_Of("pxText"))
            if (call.args.size() > 2 && call.args[2].find("werden die Lastkollektive generiert") != std::string::npos) ++n;
        return n;
    }

    // The blank-separated token of the line at `at` (its first byte) replaced by `by`;
    // false when the line has no such token.
    static bool Replace_Token(std::string& bytes, size_t at, int token, const std::string& by) {
        const size_t end = std::min(bytes.find('\n', at), bytes.size());
        int t = 0;
        for (size_t i = at; i < end;) {
            while (i < end && bytes[i] == ' ') ++i;
            const size_t begin = i;
            while (i < end && bytes[i] != ' ') ++i;
            if (i == begin) break;
            if (t++ == token) {
                bytes.replace(begin, i - begin, by);
                return true;
            }
        }
        return false;
    }
    // The first byte of the first line from `from` on that begins with start; npos none.
    static size_t Line_Beginning(const std::string& bytes, size_t from, const std::string& start) {
        const size_t found = bytes.find("\n" + start, from);
        return found == std::string::npos ? found : found + 1;
    }

    static int Line_At(const std::string& bytes, size_t offset) {
        return 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<long>(offset), '\n'));
    }
};

// Only the verifications' sections are written anew: the actions' sections (with the
// actions manager's lists) and the text of other programs stay byte for byte.
TEST_F(NchwHostFile, OnlyTheVerificationSectionsAreWrittenAnew) {
    const std::string content = kForeignHead + sound + kForeignTail;
    ASSERT_TRUE(j7test::Write_File(file, content));
    platform::Script_Sheet_Turn([] {
        platform::Script_Sheet_Edit(Element_Of(15), "Tragwerk");
        return 15;
    });
    platform::Script_Sheet_Turn([] { return 11; });
    EXPECT_EQ(Nchw_Host_Run(file.c_str()), 0);
    const std::string written = j7test::Read_File(file);
    const size_t kept = kForeignHead.size() + sound.find("NACHWEISE-2003");
    EXPECT_EQ(written.substr(0, kept), content.substr(0, kept));
    ASSERT_GE(written.size(), kForeignTail.size());
    EXPECT_EQ(written.substr(written.size() - kForeignTail.size()), kForeignTail);
    EXPECT_NE(written.find("\xAETragwerk"), std::string::npos);
    EXPECT_NE(written.find("\nEINWIRK-ARGS 7\n2 0 0\n32\n"), std::string::npos);
}

// The actions manager saves the shared file while the verification manager is open
// (here: it renames an action). "Ende Nachweise" then writes into the file as it now
// is: the actions' sections as the other program wrote them, the verifications written
// against them; nothing is asked. The file is byte for byte the one written when the
// verification manager is opened on the other program's file and makes the same edit.
TEST_F(NchwHostFile, ASaveOfTheOtherProgramIsKept) {
    const std::string content = kForeignHead + sound + kForeignTail;
    std::string renamed = content;
    const std::string snow = "\xAESchnee                  \xAF";
    const size_t at = renamed.find(snow);
    ASSERT_NE(at, std::string::npos);
    renamed.replace(at, snow.size(), "\xAESchneelast              \xAF");
    // The reference: opened on the renamed file.
    ASSERT_TRUE(j7test::Write_File(file, renamed));
    Rename();
    ASSERT_EQ(Nchw_Host_Run(file.c_str()), 0);
    const std::string expected = j7test::Read_File(file);
    EXPECT_NE(expected.find("\xAETragwerk"), std::string::npos);

    Free_All_Nachweise();
    Free_All_Einwirkungen();
    Nchw_Globals = Nchw_Globals_Defaults();
    platform::Clear_Recorded_Calls();
    ASSERT_TRUE(j7test::Write_File(file, content));
    const std::string path = file;
    Rename([path, renamed] { EXPECT_TRUE(j7test::Write_File(path, renamed)); });  // the other program saves
    EXPECT_EQ(Nchw_Host_Run(file.c_str()), 0);
    EXPECT_TRUE(platform::Recorded_Calls_Of("Answer_is_Yes").empty());
    EXPECT_EQ(j7test::Read_File(file), expected);
    EXPECT_STREQ(Einw_Model.einwirkungen.last->name, "Schneelast              ");
    EXPECT_FALSE(std::filesystem::exists(file + ".bak"));
}

// Where the other program changed the verifications' own sections too, the user is
// asked before they are replaced: "no" writes nothing and goes back to the manager
// with the edit; "yes" writes the verifications into the file as it now is.
TEST_F(NchwHostFile, OwnSectionsChangedElsewhereAreReplacedOnlyWhenTheUserSaysSo) {
    const std::string content = kForeignHead + sound + kForeignTail;
    const std::string other = Changed_Elsewhere(content);
    ASSERT_TRUE(j7test::Write_File(file, content));
    const std::string path = file;
    Rename(Saving(path, other));
    platform::Script_Answer("Answer_is_Yes", 0);
    platform::Script_Sheet_Turn([path, other] {
        EXPECT_EQ(j7test::Read_File(path), other);  // nothing written
        EXPECT_STREQ(Trim_Copy(Nchw_Liste.first->name), "Tragwerk");
        return 11;
    });
    platform::Script_Answer("Answer_is_Yes", 1);
    EXPECT_EQ(Nchw_Host_Run(file.c_str()), 0);
    const auto questions = platform::Recorded_Calls_Of("Answer_is_Yes");
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].args, (std::vector<std::string>{
                                     "0", "Die Datei", file, "wurde nach dem Öffnen von einem anderen Programm geändert."_ct,
                                     "Speichern überschreibt seine Änderungen an:"_ct, "Nachweis 1: Anderswo (geändert)"_ct,
                                     "Die Änderungen trotzdem speichern?"_ct}));
    const std::string written = j7test::Read_File(file);
    const size_t kept = kForeignHead.size() + sound.find("NACHWEISE-2003");
    EXPECT_EQ(written.substr(0, kept), other.substr(0, kept));
    EXPECT_EQ(written.substr(written.size() - kForeignTail.size()), kForeignTail);
    EXPECT_NE(written.find("\xAETragwerk"), std::string::npos);
    EXPECT_EQ(written.find("Anderswo"), std::string::npos);
}

// A verification's comment whose quote is left open ends at its line: it took the line
// behind it and the general settings for its text, and the damage was named at the
// section's end, where a save wrote the section anew over all of them. The damage is
// named with the comment's line, and so is what a save drops: the comment; the general
// settings are missing before the line of another program's section (its lines are its
// own, and stay as they are), and a save writes them anew with their defaults. Accepted, the
// verification keeps no comment, and the section is written anew in the place of the
// comment; "<file>.bak" keeps the file.
TEST_F(NchwHostFile, ACommentWithItsQuoteLeftOpenEndsAtItsLine) {
    std::string content = kForeignHead + sound + kForeignTail;
    const size_t section = content.find("NACHWEISE-2003");
    const size_t txb = content.find("\nTXB0\n", section) + 1;
    content.replace(txb, 5, "TXB5\n\xAENotiz\nFREMD-ZEILE 1 2 3\n");
    const size_t other = content.find("FREMD-ZEILE");
    ASSERT_TRUE(j7test::Write_File(file, content));
    platform::Script_Answer("Answer_is_Yes", 1);
    Rename([] { EXPECT_EQ(Nchw_Liste.first->comment, nullptr); });
    EXPECT_EQ(Nchw_Host_Run(file.c_str()), 0);
    const auto questions = platform::Recorded_Calls_Of("Answer_is_Yes");
    ASSERT_EQ(questions.size(), 1u);
    const std::string comment = std::to_string(Line_At(content, txb));
    EXPECT_EQ(questions[0].args,
              (std::vector<std::string>{
                  "0", "Die Datei", file, "ist ab Zeile " + comment + " beschädigt."_ct, "(Abschnitt NACHWEISE-2003)",
                  "Beim Speichern entfallen:",
                  "Zeilen " + comment + " bis " + std::to_string(Line_At(content, txb) + 1) +
                      ": Anmerkung zum Nachweis 1: Tragf\x84higkeit",
                  "Die Kopie Einwirkungen.dat.bak behält sie."_ct, "Beim Speichern neu geschrieben:",
                  "nach Zeile " + std::to_string(Line_At(content, other) - 1) +
                      ": allgemeine Nachweiseinstellungen (nicht gefunden: es gelten die Vorgaben)",
                  "Trotzdem öffnen?"_ct}));
    EXPECT_EQ(j7test::Read_File(file + ".bak"), content);
    const std::string written = j7test::Read_File(file);
    const std::string now = nchwtest::Written([](FILE* f) { Write_Nachweise_2003_As_They_Stand(f); });
    ASSERT_NE(now.find("\xAETragwerk"), std::string::npos);
    const size_t args = content.find("\nNACHWEISE-ARGS");
    EXPECT_EQ(written.substr(0, written.find("\nNACHWEISE-ARGS")),
              content.substr(0, section) + now.substr(1) + content.substr(other, args - other));
    ASSERT_GE(written.size(), kForeignTail.size());
    EXPECT_EQ(written.substr(written.size() - kForeignTail.size()), kForeignTail);
}

// The actions manager cuts the file inside the verifications' settings section while the
// verification manager is open. The question before writing names the damage with its
// line, as at opening (the section is not one the user changed: it is named only as
// damaged); "Ja" writes the section whole and leaves nothing of the cut copy
// behind it (its remnant stayed): the file is the one the same edit gives on the file
// as it was opened, up to where the cut took the rest. "<file>.bak" keeps the cut file.
TEST_F(NchwHostFile, AnOwnSectionCutAfterOpeningIsNamedAndLeavesNoRemnant) {
    const std::string content = kForeignHead + sound + kForeignTail;
    ASSERT_TRUE(j7test::Write_File(file, content));
    Rename();
    ASSERT_EQ(Nchw_Host_Run(file.c_str()), 0);
    const std::string reference = j7test::Read_File(file);
    ASSERT_GE(reference.size(), kForeignTail.size());
    ASSERT_EQ(reference.substr(reference.size() - kForeignTail.size()), kForeignTail);

    Free_All_Nachweise();
    Free_All_Einwirkungen();
    Nchw_Globals = Nchw_Globals_Defaults();
    platform::Clear_Recorded_Calls();
    const size_t cut_at = content.find('\xAE', content.find("NACHWEISE-STATE")) + 4;  // in the type file's name
    const std::string other = content.substr(0, cut_at);
    ASSERT_TRUE(j7test::Write_File(file, content));
    const std::string path = file;
    Rename([path, other] { EXPECT_TRUE(j7test::Write_File(path, other)); });
    platform::Script_Answer("Answer_is_Yes", 1);
    EXPECT_EQ(Nchw_Host_Run(file.c_str()), 0);
    const auto questions = platform::Recorded_Calls_Of("Answer_is_Yes");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].args,
              (std::vector<std::string>{"0", "Die Datei", file,
                                        "wurde nach dem Öffnen von einem anderen Programm geändert."_ct,
                                        "Die Einstellungen der Nachweise sind jetzt ab Zeile " +
                                            std::to_string(Line_At(other, cut_at)) + " beschädigt."_ct,
                                        "Die Änderungen trotzdem speichern?"_ct}));
    EXPECT_EQ(j7test::Read_File(file), reference.substr(0, reference.size() - kForeignTail.size()));
    EXPECT_EQ(j7test::Read_File(file + ".bak"), other);
}

// Factors that are no numbers (not finite) and a line of rubbish are read
// errors named with the line from which the model lacks what the file holds (a rule
// with a damaged row is not taken: from its head line on); declined, the file stays
// byte for byte and nothing is generated or written.
TEST_F(NchwHostFile, DamageAndBadFactorsAreReadErrors) {
    struct Bad {
        const char* what;
        const char* line_start;  // the line to spoil (its first occurrence)
        int token;               // the blank-separated token of it to replace
        const char* by;
        int lines_above;         // where the item not taken begins, above the spoilt line
    };
    const Bad table[] = {
        {"psi of an extremisation row not a number", "          1 ", 1, "nan", 1},
        {"gamma of an extremisation row infinite", "          1 ", 3, "-inf", 1},
        {"gamma_M infinite", "Holz:", 5, "inf", 0},
        {"gamma_c not a number", "Para:", 3, "nan", 0},
        {"a deflection limit not a number", "more:", 2, "nan", 0},
        {"rubbish for the snow switch", "Snow:", 1, "#", 0},
    };
    for (const Bad& b : table) {
        SCOPED_TRACE(b.what);
        platform::Clear_Recorded_Calls();
        platform::Clear_Scripted_Answers();
        std::string content = kForeignHead + sound;
        const size_t nachweise = content.find("NACHWEISE-2003");
        const size_t at = Line_Beginning(content, nachweise, b.line_start);
        ASSERT_NE(at, std::string::npos);
        ASSERT_TRUE(Replace_Token(content, at, b.token, b.by));
        ASSERT_TRUE(j7test::Write_File(file, content));
        platform::Script_Answer("Answer_is_Yes", 0);
        EXPECT_EQ(Nchw_Host_Run(file.c_str()), 1);
        EXPECT_EQ(j7test::Read_File(file), content);
        const auto questions = platform::Recorded_Calls_Of("Answer_is_Yes");
        ASSERT_EQ(questions.size(), 1u);
        ASSERT_GE(questions[0].args.size(), 5u);
        EXPECT_EQ(questions[0].args[3],
                  "ist ab Zeile " + std::to_string(Line_At(content, at) - b.lines_above) + " beschädigt."_ct);
        EXPECT_EQ(questions[0].args[4], "(Abschnitt NACHWEISE-2003)");
    }
}

// Factors outside their ranges that a file written elsewhere holds (the fields refuse
// them where they are typed): a user-defined rule's ψsub 5 and γsup -1.35, the general
// settings' γM -1 and kmod 5. They are no damage: the file opens without a question,
// the check names each, leaving without a change writes nothing, and a save writes them
// back as they stand (the next opening said "ist ab Zeile … beschädigt" and dropped the
// rule and the settings after it).
TEST_F(NchwHostFile, FactorsOutsideTheirRangesAreReadAsTheyStandAndNamed) {
    std::string content = kForeignHead + sound + kForeignTail;
    const size_t section = content.find("NACHWEISE-2003");
    // The rule's head line (its name) and its first row, action 1; the timber settings.
    const size_t head = content.rfind('\n', content.find("\xAEStandardkombination")) + 1;
    const size_t row = Line_Beginning(content, head, "          1 ");
    const size_t timber = Line_Beginning(content, section, "Holz:");
    ASSERT_NE(row, std::string::npos);
    ASSERT_NE(timber, std::string::npos);
    // Later lines first: a replacement moves what follows it.
    ASSERT_TRUE(Replace_Token(content, timber, 9, "5.00"));        // kmod, permanent
    ASSERT_TRUE(Replace_Token(content, timber, 5, "-1.00"));       // γM, persistent
    ASSERT_TRUE(Replace_Token(content, row, 3, "-1.350000"));      // γsup
    ASSERT_TRUE(Replace_Token(content, row, 2, "5.000000"));       // ψsub
    ASSERT_TRUE(Replace_Token(content, head, 2, "2"));             // the rule is user-defined
    ASSERT_TRUE(j7test::Write_File(file, content));
    std::vector<std::string> findings;
    platform::Script_Sheet_Turn([&findings] {
        for (const std::string& t : Nchw_Check_Findings())
            if (t.find("zulässig"_ct) != std::string::npos) findings.push_back(t);
        return 8;
    });
    EXPECT_EQ(Nchw_Host_Run(file.c_str()), 0);
    EXPECT_TRUE(platform::Recorded_Calls_Of("Answer_is_Yes").empty());
    EXPECT_EQ(j7test::Read_File(file), content);
    EXPECT_EQ(findings, (std::vector<std::string>{
                            "Allgemeine Nachweiseinstellungen: γM ständig u. vorübergehend ist -1 (zulässig mindestens 1.00)."_ct,
                            "Allgemeine Nachweiseinstellungen: kmod ständig ist 5 (zulässig über 0 bis 1.1)."_ct,
                            "Nachweis 1 - Extremierung 1: " CT_BYTE_PSI_AS_CAPITAL
                            "sub der Einwirkung 1 ist 5 (zulässig von 0 bis 1)."_ct,
                            "Nachweis 1 - Extremierung 1: γsup der Einwirkung 1 ist -1.35 (zulässig ab 0)."_ct}));

    Free_All_Nachweise();
    Free_All_Einwirkungen();
    Nchw_Globals = Nchw_Globals_Defaults();
    Rename();
    EXPECT_EQ(Nchw_Host_Run(file.c_str()), 0);
    std::string expected = content;
    const std::string name = "\xAETragf\x84higkeit";
    expected.replace(expected.find(name), std::string("\xAETragwerk     ").size(), "\xAETragwerk     ");
    EXPECT_EQ(j7test::Read_File(file), expected);
    EXPECT_FALSE(std::filesystem::exists(file + ".bak"));
}

// A verification whose type the type file lacks is left out by the reader (the next ones
// are read): the verification manager would write the file back without it. It asks
// first, naming the line; declined, the file stays byte for byte; accepted, a save keeps
// "<file>.bak" as the file was. The actions manager, which does not write the
// verifications, asks nothing and copies them through.
TEST_F(NchwHostFile, AVerificationOfAnUnknownTypeIsNotLostSilently) {
    std::string content = kForeignHead + sound;
    const size_t section = content.find("NACHWEISE-2003");
    const size_t line = content.find('\n', content.find('\n', section) + 1) + 1;  // the verification's line
    const size_t type = content.find("500", line);
    ASSERT_LT(type, content.find('\n', line));
    content.replace(type, 3, "4711");
    const int line_number = Line_At(content, line);
    struct Case {
        int answer;
        int status;
    } const cases[] = {{0, 1}, {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        std::remove((file + ".bak").c_str());
        ASSERT_TRUE(j7test::Write_File(file, content));
        platform::Clear_Recorded_Calls();
        platform::Script_Answer("Answer_is_Yes", c.answer);
        if (c.answer) {
            // Without verifications the manager opens its settings first (cancelled); a change
            // of the general settings and "Ende Nachweise": the file is written.
            platform::Script_Sheet_Turn([] { return 2; });
            platform::Script_Sheet_Turn([] {
                Nchw_Globals.snow_above_1000 = 1;
                return 11;
            });
        }
        EXPECT_EQ(Nchw_Host_Run(file.c_str()), c.status);
        const auto questions = platform::Recorded_Calls_Of("Answer_is_Yes");
        ASSERT_EQ(questions.size(), 1u);
        ASSERT_GE(questions[0].args.size(), 6u);
        EXPECT_EQ(questions[0].args[3], "enthält ab Zeile "_ct + std::to_string(line_number) + " Nachweise, deren Typ");
        EXPECT_EQ(questions[0].args[4], "die Typdatei nicht kennt; sie fehlen nach dem Speichern.");
        EXPECT_EQ(questions[0].args[5], "(Abschnitt NACHWEISE-2003)");
        if (c.answer == 0) {
            EXPECT_EQ(j7test::Read_File(file), content);
        } else {
            EXPECT_EQ(j7test::Read_File(file + ".bak"), content);
            EXPECT_EQ(j7test::Read_File(file).find("4711"), std::string::npos);
        }
    }
    // The actions manager, which copies the verifications through: no question.
    ASSERT_TRUE(j7test::Write_File(file, content));
    platform::Clear_Recorded_Calls();
    platform::Script_Sheet_Turn([] { return static_cast<int>(EINW_MGR_END); });
    EXPECT_EQ(Einw_Host_Run(file.c_str()), 0);
    EXPECT_TRUE(platform::Recorded_Calls_Of("Answer_is_Yes").empty());
    EXPECT_EQ(j7test::Read_File(file), content);
}

// Read errors of the actions count too: the collectives are generated from the load
// cases. A truncated file is named; declined, it stays as it was.
TEST_F(NchwHostFile, ATruncatedFileIsNamed) {
    const std::string content = sound.substr(0, sound.find("Snow:") + 3);
    ASSERT_TRUE(j7test::Write_File(file, content));
    platform::Script_Answer("Answer_is_Yes", 0);
    EXPECT_EQ(Nchw_Host_Run(file.c_str()), 1);
    EXPECT_EQ(j7test::Read_File(file), content);
    EXPECT_EQ(platform::Recorded_Calls_Of("Answer_is_Yes").size(), 1u);
}

// What a section writer writes.
template <class Writer>
std::string Written_By(Writer write) {
    std::FILE* f = std::tmpfile();
    if (!f) return {};
    write(f);
    std::string content(static_cast<size_t>(std::ftell(f)), '\0');
    std::rewind(f);
    if (std::fread(content.data(), 1, content.size(), f) != content.size()) content.clear();
    std::fclose(f);
    return content;
}

// The 20-case file: one permanent action with 20 load cases and a verification whose
// generation rule asks for serviceability (γ 1 / 1 for every case).
std::string Twenty_Case_File() {
    Einw_Model_Fixture::Action("G", EINW_KIND_STAENDIG, 11);
    std::string rows;
    for (int i = 1; i <= 20; ++i) {
        Einw_Model_Fixture::Case(("G" + std::to_string(i)).c_str(), Einw_Model.einwirkungen.first, nullptr);
        rows += "          1 " + std::to_string(i) + " 0 0\n";
    }
    const std::string actions = Written_By(Write_Einwirk_2003);
    Free_All_Einwirkungen();
    // The general settings as the library writes them, after the one verification.
    const std::string empty = Written_By(Write_Nachweise_2003);
    return actions +
           nchwtest::Q("\nNACHWEISE-2003 1\n5\n 1 500 1 0 0 1 0 0 0 «Gebrauchstauglichkeit»\n     0\n     0\n     0\n"
                       "     5 0 0 0 0 0\n     1 0 21 1 1 0 0 0 1 1 0 «Gebrauch»\n") +
           rows + "          2 1 3 0\n0 0 1 0 0\nTXB0\n" + empty.substr(empty.find("Snow:"));
}

// Opening it, as the manager does (tables, factors, every rule generated), takes under a
// second; it took 47 s in a release build when each load case's two states were
// enumerated. The rule keeps one collective: every load case with factor 1.0.
TEST_F(NchwHostFile, TheTwentyCaseFileOpensInUnderASecond) {
    const std::string content = Twenty_Case_File();
    ASSERT_TRUE(j7test::Write_File(file, content));
    const j7test::Own_Clock clock;  // a loaded machine does not count
    HOST_FILE h;
    ASSERT_EQ(Open_Host_File(file.c_str(), h, nullptr), HOST_OPEN_OK);
    NCHW_MANAGER_ARGS args{};
    Read_Nchw_Host_File(h, &args);
    ASSERT_NE(Nchw_Liste.first, nullptr);
    Build_Lastauswahl_Tables(0);
    NAD_EC0_to_Nachweis_Faktoren();  // generates every rule, as the manager at its start
    const long long ms = clock.Elapsed_Ms();
    ASSERT_NE(Nchw_Liste.first->lkomgen_first, nullptr);
    EXPECT_EQ(Nchw_Liste.first->lkomgen_first->n_generated, 1);
    EXPECT_LT(ms, 1000);
    Free_All_Nachweise();
    Free_All_Einwirkungen();
}

// The rules are generated when the manager opens and once more when a change is saved;
// whether anything changed is seen without generating them (that took one generation
// more at opening and one after each run of the manager: minutes with a slow rule).
// Each generation outside the generation sheet shows a framed box that says what it
// does; the one at opening is on the screen before the manager's window is defined,
// none is drawn into the window while it is not shown yet.
TEST_F(NchwHostFile, TheRulesAreGeneratedAtOpeningAndSavingOnly) {
    const std::string opening = "Beim Öffnen werden die Lastkollektive generiert: Nachweis 1"_ct;
    const std::string saving = "Vor dem Speichern werden die Lastkollektive generiert: Nachweis 1";
    struct Case {
        const char* what;
        int leave;  // the manager's result
        bool edit;  // the user changes something
        std::vector<std::string> captions;
    };
    const Case cases[] = {
        {"cancelled", 8, false, {opening}},
        {"ended without a change", 11, false, {opening}},
        {"saved after a change", 11, true, {opening, saving}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(j7test::Write_File(file, Twenty_Case_File()));
        platform::Clear_Recorded_Calls();
        platform::Clear_Scripted_Answers();
        const int leave = c.leave;
        const bool edit = c.edit;
        platform::Script_Sheet_Turn([leave, edit] {
            if (edit) Copy_String_Bounded(Nchw_Liste.first->name, "Tragwerk", sizeof Nchw_Liste.first->name);
            return leave;
        });
        EXPECT_EQ(Nchw_Host_Run(file.c_str()), 0);
        std::vector<std::string> captions;
        int boxes_hidden = 0;
        enum { before, defined, shown } phase = before;
        for (const platform::Recorded_Call& call : platform::Recorded_Calls()) {
            if (call.name == "Define_Prop_Sheet" && call.args.size() > 6 && call.args[6] == "Verwaltung der Nachweise")
                phase = defined;
            if (call.name == "Activate_Prop_Sheet" && phase == defined) phase = shown;
            if (call.name == "Draw_Prop_Sheet_Box" && phase == defined) ++boxes_hidden;
            const bool caption = call.name == "pxText" && call.args.size() > 2 &&
                                 call.args[2].find("werden die Lastkollektive generiert") != std::string::npos;
            if (caption) {
                captions.push_back(call.args[2]);
                if (captions.size() == 1) {
                    EXPECT_EQ(phase, before);
                }
            }
        }
        EXPECT_EQ(phase, shown);
        EXPECT_EQ(boxes_hidden, 0);
        EXPECT_EQ(captions, c.captions);
    }
}


// The manager brings the stored generation rules up to date when it opens (here the
// rule's stored count, 0, becomes 1; with a rule that stops at the state bound that
// generation takes minutes). That is no change of the user's: leaving without one, by
// "Ende Nachweise" or by cancelling, asks nothing, generates nothing more and leaves the
// file byte for byte.
TEST_F(NchwHostFile, EndingWithoutAChangeOfTheUsersWritesNothing) {
    const std::string content = Twenty_Case_File();
    ASSERT_NE(content.find(nchwtest::Q("     1 0 21 1 1 0 0 0 1 1 0 «Gebrauch»")), std::string::npos);
    for (const int leave : {11, 8}) {
        SCOPED_TRACE(leave);
        ASSERT_TRUE(j7test::Write_File(file, content));
        platform::Clear_Recorded_Calls();
        platform::Clear_Scripted_Answers();
        platform::Script_Sheet_Turn([leave] {
            EXPECT_EQ(Nchw_Liste.first->lkomgen_first->n_generated, 1);  // brought up to date
            return leave;
        });
        platform::Script_Answer("Answer_is_Yes", 1);  // would throw away what the opening did
        EXPECT_EQ(Nchw_Host_Run(file.c_str()), 0);
        EXPECT_TRUE(platform::Recorded_Calls_Of("Answer_is_Yes").empty());
        EXPECT_EQ(j7test::Read_File(file), content);
        EXPECT_EQ(Generations(), 1);  // at opening only
        platform::Clear_Scripted_Answers();
    }
}

// A stored selection the manager cannot take as it stands (a collective number -2,
// which names none; a verification that is not there) is corrected when it opens: that
// is no change of the user's, and "Ende Nachweise" at once writes nothing (the file was
// written anew, with "-1 -1 -1 -1" and the verification in the writer's layout).
TEST_F(NchwHostFile, ASelectionCorrectedAtOpeningIsNoChange) {
    const std::string args = "\nNACHWEISE-ARGS 0\n0\n1 -1 -1 -1\n";
    ASSERT_NE(sound.find(args), std::string::npos);
    for (const char* stored_args : {"\nNACHWEISE-ARGS 0\n0\n-1 -1 -2 -1\n", "\nNACHWEISE-ARGS 0\n0\n7 3 -1 -1\n"}) {
        SCOPED_TRACE(stored_args);
        std::string content = kForeignHead + sound + kForeignTail;
        content.replace(content.find(args), args.size(), stored_args);
        ASSERT_TRUE(j7test::Write_File(file, content));
        platform::Clear_Recorded_Calls();
        platform::Script_Sheet_Turn([] { return 11; });
        EXPECT_EQ(Nchw_Host_Run(file.c_str()), 0);
        EXPECT_TRUE(platform::Recorded_Calls_Of("Answer_is_Yes").empty());
        EXPECT_EQ(j7test::Read_File(file), content);
    }
}

// The project's slow host file: its generation rule stops at the bound on the states
// a run examines (the box that says so comes at opening). Ended without a change of the
// user's, it is generated once, at opening, and the file stays byte for byte.
TEST_F(NchwHostFile, TheSlowFileEndedWithoutAChangeIsGeneratedOnceAndNotWritten) {
    // The kept input has NUL bytes in an action's name, which reads as damage on its line;
    // blanks in their place leave the rule that stops at the state bound as it was.
    std::string content = j7test::Read_File(J7_SOURCE_DIR "/fuzz/corpus/host_file/slow-cdffcec8ba213b20");
    ASSERT_NE(content.find("NACHWEISE-2003"), std::string::npos);
    std::replace(content.begin(), content.end(), '\0', ' ');
    ASSERT_TRUE(j7test::Write_File(file, content));
    platform::Script_Sheet_Turn([] { return 11; });
    EXPECT_EQ(Nchw_Host_Run(file.c_str()), 0);
    EXPECT_EQ(j7test::Read_File(file), content);
    EXPECT_EQ(Generations(), 1);
}

// Where another program saved the file meanwhile: the verifications' data, the
// configuration of both libraries, the general settings and the group names after the
// merge are those of the program opened on the other program's file with the same edit,
// however much more the file as opened set. Here the file as opened sets them all; the
// other program's file lists no group names and lacks the sections that set the rest
// (those the program does not own).
class NchwHostFileState : public NchwHostFile {
protected:
    // The state besides the models, readable.
    static std::string State_Text() {
        std::string out;
        for (int g = 0; g < EINW_GROUP_COUNT; ++g) out += "group " + std::to_string(g) + ": " + Get_Altgroup_Text(g) + "\n";
        EINW_CONFIG einw{};
        Get_Einw_Config(&einw);
        NCHW_CONFIG nchw{};
        Get_Nchw_Config(&nchw);
        const std::string verifications = Written_By(Write_Nachweise_2003_As_They_Stand);
        return out + Written_By([&](std::FILE* f) { Write_Einwirk_State(f, &einw); }) +
               Written_By([&](std::FILE* f) { Write_Nachweise_State(f, &nchw); }) +
               verifications.substr(verifications.find("Snow:"));
    }
};

TEST_F(NchwHostFileState, NothingReadBeforeTheOtherProgramsSaveStaysInTheModels) {
    const HOST_READ_STATE start = Host_Read_State();
    // The file as opened: the fixture's sections with settings that differ from the start.
    std::string opened;
    {
        HOST_FILE h;
        ASSERT_TRUE(j7test::Write_File(file, sound));
        ASSERT_EQ(Open_Host_File(file.c_str(), h, nullptr), HOST_OPEN_OK);
        NCHW_MANAGER_ARGS args{};
        Read_Nchw_Host_File(h, &args);
        Set_Altgroup_Text(0, "Wind");
        Set_Altgroup_Text(4, "Schnee");
        Set_Einw_Help_Key("XANDERS");
        Set_Lastfall_Program_Limit(50, "Fremd");
        Set_Einw_Annotation_Flags(1, 0, 1, 0);
        Enable_Nchw_Comments(1);
        Set_Lkom_Program_Limit(77, "Holz");
        Nchw_Globals.service_class = 2;
        Nchw_Globals.auto_extr = 1;
        EINW_CONFIG einw{};
        Get_Einw_Config(&einw);
        NCHW_CONFIG nchw{};
        Get_Nchw_Config(&nchw);
        opened = Written_By([&](std::FILE* f) {
            Write_Einwirk_2003(f);
            Write_Einwirk_Args(f, nullptr);
            Write_Einwirk_State(f, &einw);
            Write_Nachweise_2003_As_They_Stand(f);
            Write_Nachweise_Args(f, &args);
            Write_Nachweise_State(f, &nchw);
        });
        Free_All_Nachweise();
        Free_All_Einwirkungen();
        Restore_Host_Read_State(start);
    }
    // The sections of a file, by keyword.
    auto section = [](const std::string& bytes, const char* keyword) {
        const size_t at = bytes.find(std::string("\n") + keyword);
        const size_t end = bytes.find("\n\n", at + 1);
        return at == std::string::npos ? std::string() : bytes.substr(at, end == std::string::npos ? std::string::npos : end - at);
    };
    // The actions' sections without group names: the group list holds only its end mark.
    std::string actions = section(opened, "EINWIRK-2003");
    const size_t groups = actions.find(nchwtest::Q(" 0 «Wind»\n"));
    ASSERT_NE(groups, std::string::npos);
    actions.erase(groups, actions.find(" -1\n", groups) - groups);
    struct Program {
        const char* name;
        std::function<int(const char*)> run;
        std::function<void()> edit;
        int end;            // the manager's code for leaving it to save
        std::string other;  // the other program's save
    };
    const Program programs[] = {
        {"j7-nachweise", Nchw_Host_Run,
         [] {
             Copy_String_Bounded(Nchw_Liste.first->name, "Tragwerk", sizeof Nchw_Liste.first->name);
             Pad_To_Length(Nchw_Liste.first->name, NCHW_NAME_LEN);
         },
         11,
         actions + section(opened, "EINWIRK-ARGS") + section(opened, "NACHWEISE-2003") +
             section(opened, "NACHWEISE-ARGS") + section(opened, "NACHWEISE-STATE") + "\n"},
        {"j7-einw", Einw_Host_Run, [] { Set_Altgroup_Text(7, "Verkehr"); }, EINW_MGR_END,
         section(opened, "EINWIRK-2003") + section(opened, "EINWIRK-ARGS") + section(opened, "EINWIRK-STATE") + "\n"},
    };
    for (const Program& p : programs) {
        SCOPED_TRACE(p.name);
        // The reference: opened on the other program's file.
        Restore_Host_Read_State(start);
        ASSERT_TRUE(j7test::Write_File(file, p.other));
        const std::function<void()> edit = p.edit;
        const int end = p.end;
        platform::Script_Sheet_Turn([edit, end] {
            edit();
            return end;
        });
        platform::Clear_Recorded_Calls();
        ASSERT_EQ(p.run(file.c_str()), 0);
        const std::string expected_file = j7test::Read_File(file);
        const std::string expected_state = State_Text();
        Free_All_Nachweise();
        Free_All_Einwirkungen();

        // Opened on the file that sets it all; the other program saves while the manager runs.
        Restore_Host_Read_State(start);
        ASSERT_TRUE(j7test::Write_File(file, opened));
        const std::string path = file;
        const std::string other = p.other;
        platform::Script_Sheet_Turn([edit, end, path, other] {
            EXPECT_TRUE(j7test::Write_File(path, other));
            edit();
            return end;
        });
        EXPECT_EQ(p.run(file.c_str()), 0);
        EXPECT_TRUE(platform::Recorded_Calls_Of("Answer_is_Yes").empty());
        EXPECT_EQ(j7test::Read_File(file), expected_file);
        EXPECT_EQ(State_Text(), expected_state);
        Free_All_Nachweise();
        Free_All_Einwirkungen();
    }
    Restore_Host_Read_State(start);
}

// Two saves of one file: as the verification manager opens it, the actions G (g, load
// case 1) and Q (q1, q2: load cases 2 and 3) and verification 1 with a collective of
// all three; as the actions manager then saves it, load case 3 deleted.
class NchwHostFileActions : public NchwHostFile {
protected:
    std::string content, other;

    void SetUp() override {
        NchwHostFile::SetUp();
        EINW_DATA* g = Action("G", EINW_KIND_STAENDIG);
        EINW_DATA* q = Action("Q", EINW_KIND_VERAENDERLICH, 1);
        Case("g", g);
        Case("q1", q);
        EINW_LASTFALL* q2 = Case("q2", q);
        Tables();
        NCHW_DATA* v = Nachweis(1, 500, "Tragfähigkeit"_ct);
        NCHW_LKOM* k = Lkom(v, 1, "Kollektiv");
        k->n_rows = 3;
        k->rows = static_cast<NCHW_LKOM_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "NCHW", 3, sizeof(NCHW_LKOM_ROW)));
        k->rows[0] = {1, 0, 1.0, 1.35, 1.35};
        k->rows[1] = {2, 0, 1.0, 1.5, 1.5};
        k->rows[2] = {3, 0, 0.7, 1.5, 1.05};
        NCHW_MANAGER_ARGS manager = NCHW_MANAGER_ARGS_DEFAULT;
        manager.cur_nachweis = 1;  // the manager opens on the verification
        NCHW_CONFIG config{};
        Get_Nchw_Config(&config);
        EINW_CONFIG einw{};
        Get_Einw_Config(&einw);
        const std::string actions = Written_By(Write_Einwirk_2003);
        const std::string rest = Written_By([&](std::FILE* f) {
            Write_Einwirk_Args(f, nullptr);
            Write_Einwirk_State(f, &einw);
            Write_Nachweise_2003(f);
            Write_Nachweise_Args(f, &manager);
            Write_Nachweise_State(f, &config);
        });
        Remove_Lastfall(q2);
        const std::string deleted = Written_By(Write_Einwirk_2003);
        Free_All_Nachweise();
        Free_All_Einwirkungen();
        Nchw_Globals = Nchw_Globals_Defaults();
        content = kForeignHead + actions + rest + kForeignTail;
        other = kForeignHead + deleted + rest + kForeignTail;
    }

    // The file written when the manager is opened on bytes and makes the same edit.
    std::string Reference(const std::string& bytes) {
        const std::string reference = dir.file("Referenz.dat");
        EXPECT_TRUE(j7test::Write_File(reference, bytes));
        Rename(nullptr);
        EXPECT_EQ(Nchw_Host_Run(reference.c_str()), 0);
        Free_All_Nachweise();
        Free_All_Einwirkungen();
        Nchw_Globals = Nchw_Globals_Defaults();
        platform::Clear_Recorded_Calls();
        return j7test::Read_File(reference);
    }
};

// The actions manager deleted a load case that a collective uses and saved while the
// verification manager ran. "Ende Nachweise" names what no longer fits, in the check
// sheet's words, before anything is written; "no" goes back to the manager with the
// edit and the actions as they now are, the file as the other program left it; "Ende
// Nachweise" again asks again, and "yes" writes the file the manager writes when opened
// on the other program's file with the same edit.
TEST_F(NchwHostFileActions, WhatNoLongerFitsTheOtherProgramsActionsIsNamedBeforeWriting) {
    const std::string expected = Reference(other);
    ASSERT_NE(expected.find("\xAETragwerk"), std::string::npos);

    ASSERT_TRUE(j7test::Write_File(file, content));
    const std::string path = file;
    const std::string saved = other;
    Rename(Saving(path, saved));  // the actions manager saves
    platform::Script_Answer("Answer_is_Yes", 0);
    platform::Script_Sheet_Turn([path, saved] {
        EXPECT_EQ(j7test::Read_File(path), saved);  // nothing written
        EXPECT_STREQ(Trim_Copy(Nchw_Liste.first->name), "Tragwerk");
        EXPECT_EQ(Einw_Model.lastfaelle.count, 2);
        return 11;
    });
    platform::Script_Answer("Answer_is_Yes", 1);
    EXPECT_EQ(Nchw_Host_Run(file.c_str()), 0);
    const std::vector<std::string> question = {"0",
                                               "Die Datei",
                                               file,
                                               "wurde nach dem Öffnen von einem anderen Programm geändert."_ct,
                                               "Zu den Einwirkungen und Lastfällen, wie sie jetzt sind,"_ct,
                                               "passen die Nachweise nicht mehr:",
                                               "Nachweis 1 - Lastkollektiv 1: Der Lastfall 3 existiert nicht.",
                                               "Die Nachweise trotzdem so speichern?",
                                               "(Nein: zurück zur Verwaltung der Nachweise)"_ct};
    const auto questions = platform::Recorded_Calls_Of("Answer_is_Yes");
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].args, question);
    EXPECT_EQ(questions[1].args, question);
    EXPECT_EQ(j7test::Read_File(file), expected);
    EXPECT_FALSE(std::filesystem::exists(file + ".bak"));
}

// "No" to saving verifications that no longer fit: the manager opens again with the edit
// and does not name at once, as it opens, the rows the question has just named (the same
// list came back as an opening warning). Cancelled then, the changes are thrown away.
TEST_F(NchwHostFileActions, AfterNoTheManagerDoesNotNameAgainWhatItWasJustTold) {
    ASSERT_TRUE(j7test::Write_File(file, content));
    Rename(Saving(file, other));
    platform::Script_Answer("Answer_is_Yes", 0);
    bool opened_again = false;
    platform::Script_Sheet_Turn([&opened_again] {
        opened_again = true;
        return 8;
    });
    platform::Script_Answer("Answer_is_Yes", 1);  // throw the changes away
    EXPECT_EQ(Nchw_Host_Run(file.c_str()), 0);
    EXPECT_TRUE(opened_again);
    const std::string row = "Nachweis 1 - Lastkollektiv 1: Der Lastfall 3 existiert nicht.";
    const std::vector<std::string> lines = Message_Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), row), 1);  // in the question only
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Die Tabellen der Nachweise nennen, was es nicht gibt:"), 0);
    EXPECT_EQ(j7test::Read_File(file), other);
}

// Only what the other program's save brought counts: a collective that named a load case
// the file lacked already is no news. Here the file as opened is the one without load case
// 3, and the actions manager renamed an action: nothing is asked.
TEST_F(NchwHostFileActions, WhatDidNotFitBeforeIsNotAskedAgain) {
    std::string renamed = other;
    const size_t at = renamed.find("\xAEQ  ");
    ASSERT_NE(at, std::string::npos);
    renamed.replace(at, 4, "\xAEQn ");
    const std::string expected = Reference(renamed);

    ASSERT_TRUE(j7test::Write_File(file, other));
    const std::string path = file;
    Rename(Saving(path, renamed));
    EXPECT_EQ(Nchw_Host_Run(file.c_str()), 0);
    EXPECT_TRUE(platform::Recorded_Calls_Of("Answer_is_Yes").empty());
    EXPECT_EQ(j7test::Read_File(file), expected);
}

// "No" to writing into a file whose own sections another program changed too: the
// dialog for another name proposes a name beside it that names no file yet (it proposed
// the file itself, and Enter took back the other program's save). The file itself chosen
// all the same is a save into it: the question comes again; "no" again and no name
// chosen return to the manager with the edit, the file as the other program left it. The
// name proposed, taken, holds the other program's file with the user's verifications.
TEST_F(NchwHostFile, AfterNoAnotherNameIsProposedAndTheFileItselfAsksAgain) {
    const std::string content = kForeignHead + sound + kForeignTail;
    const std::string other = Changed_Elsewhere(content);
    const std::string copy = dir.file("Einwirkungen (Kopie).dat");
    const std::string path = file;
    struct Case {
        const char* what;
        std::vector<std::string> chosen;  // the names the user chooses, one per dialog
        std::vector<int> answers;         // to the questions, in order
    };
    const Case cases[] = {
        {"the file itself, then none", {path, ""}, {0, 0, 1}},
        {"the name proposed", {copy}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(copy);
        platform::Clear_Recorded_Calls();
        platform::Clear_Scripted_Answers();
        Free_All_Nachweise();
        Free_All_Einwirkungen();
        ASSERT_TRUE(j7test::Write_File(file, content));
        std::vector<std::string> proposed;
        size_t next = 0;
        const std::vector<std::string> chosen = c.chosen;
        Set_Host_Save_Name_Asker([&proposed, &next, chosen](const std::string& name, const std::string&) {
            proposed.push_back(name);
            return next < chosen.size() ? chosen[next++] : std::string();
        });
        Rename(Saving(path, other));
        for (const int answer : c.answers) platform::Script_Answer("Answer_is_Yes", answer);
        if (c.chosen.back().empty()) {
            platform::Script_Sheet_Turn([path, other] {
                EXPECT_EQ(j7test::Read_File(path), other);
                EXPECT_STREQ(Trim_Copy(Nchw_Liste.first->name), "Tragwerk");
                return 8;  // cancelled; the last answer throws the edit away
            });
        }
        EXPECT_EQ(Nchw_Host_Run(file.c_str()), 0);
        Set_Host_Save_Name_Asker(nullptr);
        EXPECT_EQ(proposed, std::vector<std::string>(c.chosen.size(), copy));
        EXPECT_EQ(j7test::Read_File(file), other);
        EXPECT_FALSE(std::filesystem::exists(file + ".bak"));
        const auto questions = platform::Recorded_Calls_Of("Answer_is_Yes");
        ASSERT_EQ(questions.size(), c.answers.size());
        for (size_t i = 0; i + 1 < c.chosen.size(); ++i) {
            ASSERT_GE(questions[i + 1].args.size(), 6u);
            EXPECT_EQ(questions[i + 1].args[5], "Nachweis 1: Anderswo (geändert)"_ct);
        }
        if (c.chosen.back().empty()) {
            EXPECT_FALSE(std::filesystem::exists(copy));
        } else {
            const std::string written = j7test::Read_File(copy);
            EXPECT_EQ(written.substr(0, kForeignHead.size()), kForeignHead);
            EXPECT_NE(written.find("\xAESchneelast"), std::string::npos);
            EXPECT_NE(written.find("\xAETragwerk"), std::string::npos);
            EXPECT_EQ(written.find("Anderswo"), std::string::npos);
        }
    }
}

// The selection tables the verifications are brought up to date with before writing
// are those of the actions as read last: after "no" to writing into a file another
// program changed, the copy under another name holds the standard rule of the actions
// in it (the action "Schnee" deleted there: one row), not of the actions read before.
TEST_F(NchwHostFile, ACopyAfterNoIsWrittenAgainstTheActionsInIt) {
    const std::string content = kForeignHead + sound + kForeignTail;
    Case("g", Action("Eigengewicht", EINW_KIND_STAENDIG));
    const std::string actions = Written_By(Write_Einwirk_2003);
    Free_All_Einwirkungen();
    std::string other = Changed_Elsewhere(content);
    const size_t begin = other.find("\nEINWIRK-2003");
    other.replace(begin, other.find("\nEINWIRK-ARGS") - begin, actions.substr(0, actions.size() - 1));
    ASSERT_EQ(other.find("Schnee"), std::string::npos);
    const std::string rows = "          1 1.000000 1.000000 1.350000 1.000000\n          2 ";
    ASSERT_NE(content.find(rows), std::string::npos);  // the standard rule: a row for each action
    const std::string copy = dir.file("Kopie.dat");
    Set_Host_Save_Name_Asker([copy](const std::string&, const std::string&) { return copy; });
    ASSERT_TRUE(j7test::Write_File(file, content));
    const std::string path = file;
    Rename(Saving(path, other));
    platform::Script_Answer("Answer_is_Yes", 0);
    EXPECT_EQ(Nchw_Host_Run(file.c_str()), 0);
    Set_Host_Save_Name_Asker(nullptr);
    EXPECT_EQ(j7test::Read_File(file), other);
    const std::string written = j7test::Read_File(copy);
    EXPECT_NE(written.find("\xAETragwerk"), std::string::npos);
    const size_t rule = written.find("\xAEStandardkombination");
    ASSERT_NE(rule, std::string::npos);
    EXPECT_EQ(written.substr(written.find('\n', rule) + 1, written.find("TXB", rule) - written.find('\n', rule) - 1),
              "          1 1.000000 1.000000 1.350000 1.000000\n");
}

} // namespace

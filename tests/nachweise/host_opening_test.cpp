// Both managers on a host file that is not what it was, or not what they expect: a file
// moved away while the manager had it open, a file that holds none of the managers'
// sections, a path whose folder has an umlaut, an actions' section of an older layout.
// The file's bytes before and after the run are compared.
#include <filesystem>

#include "core_charset.h"
#include "host_file.h"
#include "host_sample_fixture.h"
#include "host_session.h"
#include "lastschema_assistent.h"

namespace {

class HostOpening : public HostSample {
protected:
    void TearDown() override {
        Set_Host_Save_Name_Asker(nullptr);
        platform::Clear_Scripted_Answers();
        HostSample::TearDown();
    }

    // The bytes the program writes when it is opened on content and the edit is made
    // and saved: what a save of the same edit must give.
    std::string Saved_Edit(const Program& p, const std::string& content) {
        std::string models;
        EXPECT_EQ(Run(p, content, &models, true), 0);
        const std::string out = j7test::Read_File(file);
        std::filesystem::remove(file);
        return out;
    }

    // The manager's turn: the edit made, then what happens to the file meanwhile, then
    // the manager left to save.
    static void Edit_Then(const Program& p, std::function<void()> meanwhile) {
        const std::function<void()> edit = p.edit;
        const int end = p.end;
        platform::Script_Sheet_Turn([edit, meanwhile, end] {
            edit();
            meanwhile();
            return end;
        });
    }

    static std::vector<std::string> Asked() {
        std::vector<std::string> out;
        for (const auto& c : platform::Recorded_Calls_Of("Answer_is_Yes"))
            out.insert(out.end(), c.args.begin() + 1, c.args.end());
        return out;
    }
};

// The file is moved away while the manager has it open. The save says that the file is no
// longer there and, on "Ja", writes it again, whole, as it was opened with the user's
// edits: the same bytes as a save of the same edit into the file (only the program's own
// sections were written, under a question about changes another program made: the
// verifications or the actions were gone); the file moved away stays as it was. On "Nein"
// another name is offered ("(Kopie)"), and the whole file is written there.
TEST_F(HostOpening, AFileMovedAwayIsWrittenWholeAsItWasOpened) {
    const std::string moved = dir.file("verschoben.dat");
    const std::string copy = dir.file("Einwirkungen (Kopie).dat");
    for (const Program& p : Programs()) {
        SCOPED_TRACE(p.name);
        const std::string expected = Saved_Edit(p, lf);
        ASSERT_NE(expected, lf);
        for (const int answer : {1, 0}) {
            SCOPED_TRACE(answer);
            Fresh();
            ASSERT_TRUE(j7test::Write_File(file, lf));
            Edit_Then(p, [this, moved] { std::filesystem::rename(file, moved); });
            platform::Script_Answer("Answer_is_Yes", answer);
            std::string proposed;
            Set_Host_Save_Name_Asker([&proposed, copy](const std::string& name, const std::string&) {
                proposed = name;
                return copy;
            });
            platform::Clear_Recorded_Calls();
            EXPECT_EQ(p.run(file.c_str()), 0);
            EXPECT_EQ(Asked(), (std::vector<std::string>{"Die Datei", file,
                                                         "gibt es nicht mehr: sie wurde nach dem Öffnen verschoben,"_ct,
                                                         "umbenannt oder gelöscht."_ct,
                                                         "Soll sie wieder angelegt werden, ganz, wie sie geöffnet wurde,"_ct,
                                                         "mit Ihren Änderungen?"_ct,
                                                         "(Nein: unter einem anderen Namen speichern)"}));
            EXPECT_EQ(j7test::Read_File(moved), lf);
            EXPECT_EQ(j7test::Read_File(answer ? file : copy), expected);
            EXPECT_EQ(std::filesystem::exists(answer ? copy : file), false);
            EXPECT_EQ(proposed, answer ? "" : copy);
            std::filesystem::remove(moved);
            std::filesystem::remove(copy);
            std::filesystem::remove(file);
        }
    }
}

// A file that holds something, but none of the managers' sections (a PDF saved under the
// host file's name): it is named when it opens, before anything is written (j7-einw
// started its assistant and wrote its sections in front of the PDF's bytes, without
// "<file>.bak"). "Nein" leaves it as it is; "Ja" opens it, and a save puts the sections
// before the bytes, which stay as they were, and keeps "<file>.bak".
TEST_F(HostOpening, AFileWithoutTheManagersSectionsIsNamedBeforeAnythingIsWritten) {
    static const char kPdf[] = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n\0\x01stream\n%%EOF\n";
    const std::string pdf(kPdf, sizeof kPdf - 1);
    const std::vector<std::string> question = {
        "Die Datei",
        file,
        "enthält "_ct + std::to_string(pdf.size()) + " Bytes, aber weder Einwirkungen noch Nachweise:",
        "sie ist wohl keine Datei dieser Programme.",
        "Beim Speichern kommen sie vor ihren Inhalt, der bleibt, wie er ist;",
        "die Kopie Einwirkungen.dat.bak behält die Datei, wie sie jetzt ist."_ct,
        "Trotzdem öffnen?"_ct};
    // j7-einw starts its load-structuring assistant on the empty model, then the manager
    // takes an edit; j7-nachweise says that there are no actions and opens nothing.
    struct Case {
        const char* name;
        std::function<int(const char*)> run;
        bool manager;
    };
    const Case cases[] = {{"j7-einw", Einw_Host_Run, true}, {"j7-nachweise", Nchw_Host_Run, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int answer : {0, 1}) {
            SCOPED_TRACE(answer);
            Fresh();
            ASSERT_TRUE(j7test::Write_File(file, pdf));
            platform::Clear_Recorded_Calls();
            platform::Script_Answer("Answer_is_Yes", answer);
            if (answer && c.manager) {
                platform::Script_Sheet_Turn([] { return LASTSCHEMA_CANCEL; });
                platform::Script_Sheet_Turn([] {
                    Set_Altgroup_Text(7, "Verkehr");
                    return static_cast<int>(EINW_MGR_END);
                });
            }
            EXPECT_EQ(c.run(file.c_str()), answer ? 0 : 1);
            EXPECT_EQ(Asked(), question);
            EXPECT_EQ(platform::Recorded_Calls_Of("Draw_Message").size(), c.manager ? 0u : static_cast<size_t>(answer));
            const std::string written = j7test::Read_File(file);
            if (!answer || !c.manager) {
                EXPECT_EQ(written, pdf);
                EXPECT_FALSE(std::filesystem::exists(file + ".bak"));
                continue;
            }
            EXPECT_EQ(j7test::Read_File(file + ".bak"), pdf);
            ASSERT_GT(written.size(), pdf.size());
            EXPECT_EQ(written.substr(written.size() - pdf.size()), pdf);
            EXPECT_EQ(written.rfind("\nEINWIRK-2003 7\n", 0), 0u);
            std::filesystem::remove(file + ".bak");
        }
    }
    // Blanks and line ends are nothing: such a file opens without a question.
    Fresh();
    ASSERT_TRUE(j7test::Write_File(file, " \r\n\n\t\n"));
    platform::Clear_Recorded_Calls();
    EXPECT_EQ(Nchw_Host_Run(file.c_str()), 0);
    EXPECT_TRUE(Asked().empty());
}

// A folder whose name has an umlaut is named as typed in the managers' messages (the
// path's UTF-8 bytes were shown as core bytes: "Projekt +£" for "Projekt Ü"), and a file
// that cannot be replaced proposes a copy beside it for the save under another name (it
// proposed the same name, which could not be written either).
TEST_F(HostOpening, APathWithAnUmlautIsNamedAsTypedAndAProtectedFileProposesACopy) {
    const std::string folder = dir.file("Projekt \xC3\x9C");  // "Projekt Ü" in the system's UTF-8
    std::filesystem::create_directory(folder);
    const std::string protected_file = folder + "/Einwirkungen.dat";
    ASSERT_TRUE(j7test::Write_File(protected_file, lf));
    std::filesystem::permissions(protected_file, std::filesystem::perms::owner_read);
    const std::string shown = dir.file("Projekt \x9A") + "/Einwirkungen.dat";  // Ü in core bytes
    const std::string copy = folder + "/Einwirkungen (Kopie).dat";
    for (const Program& p : Programs()) {
        SCOPED_TRACE(p.name);
        Fresh();
        std::string proposed;
        Set_Host_Save_Name_Asker([&proposed](const std::string& name, const std::string&) {
            proposed = name;
            return std::string();
        });
        Edit_Then(p, [] {});
        // Left without a save, the changes thrown away.
        const int cancel = std::string(p.name) == "j7-einw" ? EINW_MGR_CANCEL : 8;
        platform::Script_Sheet_Turn([cancel] { return cancel; });
        platform::Script_Answer("Answer_is_Yes", 1);
        platform::Clear_Recorded_Calls();
        p.run(protected_file.c_str());
        const auto boxes = platform::Recorded_Calls_Of("Draw_Message");
        ASSERT_GE(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].args, (std::vector<std::string>{"Die Datei", shown, "kann nicht ersetzt werden (Keine Berechtigung).",
                                                           "Änderungen lassen sich nur unter einem anderen Namen speichern."_ct}));
        EXPECT_EQ(boxes[1].args[1], shown);
        EXPECT_EQ(proposed, copy);
        EXPECT_EQ(j7test::Read_File(protected_file), lf);
    }
    std::filesystem::permissions(protected_file, std::filesystem::perms::owner_all);
}

// An actions' section of a layout without load-duration classes (versions 1 to 4): its
// actions take the classes of their kinds and categories, and both managers say so when
// they open, naming each action with its class (it happened without a word). Version 5
// and later hold the classes: nothing is said.
TEST_F(HostOpening, AnOlderLayoutSaysWhichLoadDurationClassesItsActionsTook) {
    // Version 4: id, number, kind, category, fatigue, tree_state. The classes the kinds and
    // categories give are those the sample holds as automatic ones: "Eigengewicht"
    // permanent (kind 1), "Nutzlast Wohnen" (category 1, domestic) medium term, "Schnee"
    // (category 7) and "Wind" (category 8) short term.
    std::string older = lf;
    const size_t head = older.find("EINWIRK-2003 7");
    older.replace(head, 14, "EINWIRK-2003 4");
    for (const char* line : {" 1 1 1 11 1 0 1 0 ", " 2 2 2 1 1 2 1 0 ", " 3 3 2 7 1 3 1 0 ", " 4 4 2 8 1 3 1 0 "}) {
        const size_t at = older.find(line);
        ASSERT_NE(at, std::string::npos) << line;
        std::string shorter(line);
        shorter.erase(shorter.size() - 7, 4);  // without kled and kled_auto
        older.replace(at, std::string(line).size(), shorter);
    }
    for (const Program& p : Programs()) {
        SCOPED_TRACE(p.name);
        std::string models;
        ASSERT_EQ(Run(p, older, &models, false), 0);
        const auto boxes = platform::Recorded_Calls_Of("Draw_Message");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].args,
                  (std::vector<std::string>{"Die Datei", file,
                                            "hält die Einwirkungen in der älteren Fassung 4, ohne Klassen der"_ct,
                                            "Lasteinwirkungsdauer. Sie sind nach Art und Kategorie gesetzt:",
                                            "Einwirkung 1: Eigengewicht - ständig"_ct, "Einwirkung 2: Nutzlast Wohnen - mittel",
                                            "Einwirkung 3: Schnee - kurz", "Einwirkung 4: Wind - kurz",
                                            "Bitte prüfen Sie sie in der Verwaltung der Einwirkungen;"_ct,
                                            "dort gespeichert, stehen sie in der Datei."}));
        EXPECT_EQ(j7test::Read_File(file), older) << "no change of the user's: nothing written";
        ASSERT_EQ(Run(p, lf, &models, false), 0);
        EXPECT_FALSE(Asked_Or_Told());
    }
}

} // namespace

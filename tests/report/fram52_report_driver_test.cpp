// The report driver: title and contents, the summary with its verdict, the closing
// bookmarks, the report file replaced only by a complete run, and preview and print.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <cmath>
#include <filesystem>
#include <limits>

#include "app/startup.h"
#include "core_charset.h"
#include "fram52_report.h"
#include "fram52_report_fixture.h"
#include "nad/nad_parameter_set.h"
#include "platform_record.h"
#include "report_verdicts.h"

namespace {

using r3test::Bericht;
using r3test::Hat_Zeile;
using r3test::Position;
using r3test::Stoss;

namespace fs = std::filesystem;

const std::string Gruen = "\xCE{C 1 0 160 0}";
const std::string Rot = "\xCE{C 1 230 0 0}";
const std::string Ende = "\xCE{C 768}";

TEST(Fram52ReportVerdicts, ColourCodesAndVerdictWords) {
    EXPECT_EQ(std::string(Farbe_Gruen()), Gruen);
    EXPECT_EQ(std::string(Farbe_Rot()), Rot);
    EXPECT_EQ(std::string(Farbe_Ende()), Ende);
    EXPECT_EQ(std::string(Text_Ok()), Gruen + "\xCEHok." + Ende);
    EXPECT_EQ(std::string(Text_Nicht_Ok()), Rot + "\xCEHnicht ok. !!" + Ende);
    EXPECT_EQ(std::string(Text_Nachweis_Erfuellt()), Gruen + "Nachweis erf\x81llt" + Ende);
    EXPECT_EQ(std::string(Text_Nachweis_Nicht_Erfuellt()), Rot + "Nachweis nicht erf\x81llt !!" + Ende);
}

// The summary line: up to 1.009 (as printed with three decimals) the joint is "ok.".
struct Summenfall {
    double u;
    std::string zeile;
};

void PrintTo(const Summenfall& f, std::ostream* os) { *os << "u = " << f.u; }

class Fram52ReportSummary : public ::testing::TestWithParam<Summenfall> {};

TEST_P(Fram52ReportSummary, VerdictByTheTotalUtilisation) {
    Position position;
    auto d = Stoss(0);
    // Both verifications of the joint were carried out (a missing one is never "ok.").
    for (const char* name : {"Verbindungsmittel", "Sto\xC3\x9F" "brett"}) {
        NACHWEIS_ERGEBNIS e;
        e.name = QString::fromUtf8(name);
        e.ausnutzung = GetParam().u;
        d->ergebnisse.append(e);
    }
    d->max_ausnutzung = GetParam().u;
    const std::string bericht = Bericht(*d, position, true);
    EXPECT_TRUE(Hat_Zeile(bericht, GetParam().zeile)) << bericht;
    EXPECT_TRUE(Hat_Zeile(bericht, "\xCE@3. Zusammenfassung"));
}

const std::string Kopf = "\xCE" "bGesamtausnutzung aller Nachweise u\xCE\\max,Ges\xCEr\xCE" "b = ";
INSTANTIATE_TEST_SUITE_P(
    Fram52Report, Fram52ReportSummary,
    ::testing::Values(Summenfall{1.009, Kopf + "1.009 \xF3 1 \x88 " + Gruen + "\xCEHok." + Ende},
                      Summenfall{0.4567, Kopf + "0.457 \xF3 1 \x88 " + Gruen + "\xCEHok." + Ende},
                      Summenfall{1.0091, Kopf + "1.009 > 1 \x88 " + Rot + "\xCEHnicht ok. !!" + Ende},
                      // No number: the list writers' "---", never printf's "nan".
                      Summenfall{std::numeric_limits<double>::quiet_NaN(),
                                 Kopf + "--- > 1 \x88 " + Rot + "\xCEHnicht ok. !!" + Ende}));

TEST(Fram52Report, WithoutResultsNoSummaryAndNoEndBookmark) {
    Position position;
    auto d = Stoss(0);
    const std::string ohne = Bericht(*d, position, false);
    EXPECT_EQ(ohne.find("Zusammenfassung"), std::string::npos);
    EXPECT_EQ(ohne.find("#SETBOOKMARK\n15"), std::string::npos);
    EXPECT_EQ(ohne.find("#SETBOOKMARK\n17"), std::string::npos);  // no level was opened

    // With results the level-1 summary heading opens a bookmark level, which the end closes.
    const std::string mit = Bericht(*d, position, true);
    const std::string ende = "#SETBOOKMARK\n15\n#SETBOOKMARK\n17\n";
    ASSERT_GE(mit.size(), ende.size());
    EXPECT_EQ(mit.substr(mit.size() - ende.size()), ende);
    // Up to the results both reports are the same.
    EXPECT_EQ(mit.substr(0, ohne.size()), ohne);
}

TEST(Fram52Report, OverloadWithoutArgumentWritesTheResults) {
    Position position;
    auto d = Stoss(6);
    ASSERT_EQ(d->makeLqtFiles(), 0);
    EXPECT_NE(j7test::Read_File(position.lqt()).find("Zusammenfassung"), std::string::npos);
}

TEST(Fram52Report, ContentsAndTitle) {
    Position position;
    auto d = Stoss(0);
    Positions_Titel.clear();
    std::string bericht = Bericht(*d, position);
    EXPECT_EQ(bericht.rfind("#SETFLAGS\n640\n#SETLAYOUT\n4113\n#CONTENTS\n  \n", 0), 0u) << bericht.substr(0, 60);
    EXPECT_TRUE(Hat_Zeile(bericht, "Allgemeiner Holzsto\xE1\xCEr nach EC 5"));

    position.ec5.national = 1;
    bericht = Bericht(*d, position);
    EXPECT_TRUE(Hat_Zeile(bericht, "Allgemeiner Holzsto\xE1\xCEr nach EC 5 - NA-Deutschland"));
}

// A user's annex is named in the title after what the title says of the shipped ones;
// the report of type 0 with the user's annex "Wand-NA 2" made from the German annex is
// kept as data/fram52/stoss_typ0_benutzer_anhang.lqt.
TEST(Fram52Report, TheTitleNamesTheUsersAnnexTheJointWasCalculatedWith) {
    Position position;
    auto d = Stoss(0);
    NAD_PARAMETER_SET* set = NAD_Current_Set();
    const NAD_PARAMETER_SET vorher = *set;
    set->ec5 = position.ec5;
    std::snprintf(set->name, sizeof set->name, "Wand-NA 2");
    const struct {
        int user_annex;
        int national;
        const char* titel;
    } faelle[] = {
        {0, 0, "Allgemeiner Holzsto\xE1\xCEr nach EC 5"},
        {0, 1, "Allgemeiner Holzsto\xE1\xCEr nach EC 5 - NA-Deutschland"},
        {1, 0, "Allgemeiner Holzsto\xE1\xCEr nach EC 5, Anhang \"Wand-NA 2\""},
        {1, 1, "Allgemeiner Holzsto\xE1\xCEr nach EC 5 - NA-Deutschland, Anhang \"Wand-NA 2\""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel);
        set->user_annex = f.user_annex;
        set->ec5.national = f.national;
        Act_NAD_EC5 = &set->ec5;
        const std::string bericht = Bericht(*d, position);
        EXPECT_TRUE(Hat_Zeile(bericht, f.titel)) << bericht.substr(0, 300);
        if (f.user_annex == 1 && f.national == 1) r3test::Expect_Golden(bericht, "stoss_typ0_benutzer_anhang.lqt");
    }
    // An EC5 part that is not the current set's (a position read beside it) names no
    // user annex.
    position.ec5.national = 1;
    Act_NAD_EC5 = &position.ec5;
    EXPECT_TRUE(Hat_Zeile(Bericht(*d, position), "Allgemeiner Holzsto\xE1\xCEr nach EC 5 - NA-Deutschland"));
    *set = vorher;
}

TEST(Fram52Report, AnUnknownConnectionTypeIsNamedUndefined) {
    Position position;
    auto d = Stoss(9);
    const std::string bericht = Bericht(*d, position, true);
    EXPECT_TRUE(Hat_Zeile(bericht, "\xCE" "bStoss mittels undefiniert"));
    EXPECT_EQ(bericht.find("Mindestabst"), std::string::npos);
    EXPECT_EQ(bericht.find("Eingelassene Decklage"), std::string::npos);
}

TEST(Fram52Report, CountsTheActiveCombinationsOfActiveGroups) {
    auto d = Stoss(0);
    LAST_KOMBI_TABELLE& t = d->kombinationen;
    for (LAST_KOMBI_GRUPPE& g : t.gruppe) {
        g.aktiv = 0;
        for (LAST_KOMBI& k : g.kombi) k.aktiv = 0;
    }
    t.gruppe[0].aktiv = 1;
    t.gruppe[0].kombi[0].aktiv = 1;
    t.gruppe[0].kombi[39].aktiv = 1;
    t.gruppe[3].aktiv = 1;
    t.gruppe[3].kombi[5].aktiv = 1;
    t.gruppe[4].kombi[1].aktiv = 1;  // its group is not active
    EXPECT_EQ(Anzahl_Kombinationen(t), 3);
}

// ---- the report file is replaced only by a complete run ----

std::string Stdout_Of(const std::function<void()>& run) {
    testing::internal::CaptureStdout();
    run();
    return testing::internal::GetCapturedStdout();
}

TEST(Fram52ReportFile, AMissingFolderGivesMinusOneAndTheLine) {
    Position position;
    auto d = Stoss(0);
    const std::string pfad = position.file("fehlt/W12_07.lqt");
    std::snprintf(Lqt_Datei, sizeof Lqt_Datei, "%s", pfad.c_str());
    int rc = 0;
    const std::string out = Stdout_Of([&] { rc = d->makeLqtFiles(true); });
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(out, "Fehler: Druckdatei: " + pfad + " konnte nicht angelegt werden\n");
    EXPECT_FALSE(Druckliste_Aktuell());
}

TEST(Fram52ReportFile, AFailedRunLeavesTheOldReportAsItWas) {
    Position position;
    auto d = Stoss(0);
    ASSERT_TRUE(j7test::Write_File(position.lqt(), "alter Bericht\n"));
    // The copy beside the report cannot be made: a folder stands in its place.
    fs::create_directory(position.lqt() + "~");
    int rc = 0;
    const std::string out = Stdout_Of([&] { rc = d->makeLqtFiles(true); });
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(out, "Fehler: Druckdatei: " + position.lqt() + " konnte nicht angelegt werden\n");
    EXPECT_EQ(j7test::Read_File(position.lqt()), "alter Bericht\n");
}

TEST(Fram52ReportFile, AReportPathThatIsAFolderIsNotReplaced) {
    Position position;
    auto d = Stoss(0);
    fs::create_directory(position.lqt());
    ASSERT_TRUE(j7test::Write_File(position.lqt() + "/inhalt", "bleibt"));
    int rc = 0;
    const std::string out = Stdout_Of([&] { rc = d->makeLqtFiles(false); });
    EXPECT_EQ(rc, -1);
    EXPECT_NE(out.find("konnte nicht angelegt werden"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(position.lqt()));
    EXPECT_EQ(j7test::Read_File(position.lqt() + "/inhalt"), "bleibt");
    EXPECT_FALSE(fs::exists(position.lqt() + "~"));
}

TEST(Fram52ReportFile, ACompleteRunReplacesTheOldReportAndLeavesNoCopy) {
    Position position;
    auto d = Stoss(0);
    ASSERT_TRUE(j7test::Write_File(position.lqt(), "alter Bericht\n"));
    EXPECT_EQ(d->makeLqtFiles(true), 0);
    EXPECT_NE(j7test::Read_File(position.lqt()).find("#CONTENTS"), std::string::npos);
    EXPECT_FALSE(fs::exists(position.lqt() + "~"));
    EXPECT_TRUE(Druckliste_Aktuell());
}

// ---- preview and print ----

std::vector<std::string> Aufrufe() {
    std::vector<std::string> namen;
    for (const platform::Recorded_Call& c : platform::Recorded_Calls())
        if (c.name == "Busy_Window_Show" || c.name == "Busy_Window_Hide" || c.name.rfind("Quick_LQT", 0) == 0)
            namen.push_back(c.name);
    return namen;
}

const std::string Abbruch = "ABBRUCH|Die Druckliste kann nicht erzeugt werden!";

TEST(Fram52ReportPreview, AfterAWrittenReportTheBusyWindowStandsAroundTheView) {
    Position position;
    auto d = Stoss(0);
    r3test::Meldungen meldungen;
    ASSERT_EQ(d->makeLqtFiles(true), 0);
    platform::Clear_Recorded_Calls();
    d->Print_LqtView();
    EXPECT_EQ(Aufrufe(), (std::vector<std::string>{"Busy_Window_Show", "Quick_LQT_View", "Busy_Window_Hide"}));
    const auto view = platform::Recorded_Calls_Of("Quick_LQT_View");
    ASSERT_EQ(view.size(), 1u);
    EXPECT_EQ(view[0].args, (std::vector<std::string>{"W12", position.lqt()}));
    platform::Clear_Recorded_Calls();
    d->Print_LqtPrint();
    EXPECT_EQ(Aufrufe(), (std::vector<std::string>{"Busy_Window_Show", "Quick_LQT_Print", "Busy_Window_Hide"}));
    EXPECT_TRUE(meldungen.texte().empty());
}

TEST(Fram52ReportPreview, WithoutAReportTheUserIsToldAndNothingIsShown) {
    Position position;
    auto d = Stoss(0);
    r3test::Meldungen meldungen;
    platform::Clear_Recorded_Calls();
    d->Print_LqtView();
    d->Print_LqtPrint();
    EXPECT_TRUE(Aufrufe().empty());
    EXPECT_EQ(meldungen.texte(), (std::vector<std::string>{Abbruch, Abbruch}));
}

TEST(Fram52ReportPreview, AnOlderReportThatThisRunDidNotWriteIsNotShown) {
    Position position;
    auto d = Stoss(0);
    r3test::Meldungen meldungen;
    // A report of an earlier session lies in the folder.
    ASSERT_TRUE(j7test::Write_File(position.lqt(), "#CONTENTS\n alt \n"));
    platform::Clear_Recorded_Calls();
    d->Print_LqtView();
    EXPECT_TRUE(Aufrufe().empty());
    EXPECT_EQ(meldungen.texte(), (std::vector<std::string>{Abbruch}));

    // A run that writes it, then a run that fails: the old file stays, but is not shown.
    ASSERT_EQ(d->makeLqtFiles(true), 0);
    fs::create_directory(position.lqt() + "~");
    Stdout_Of([&] { EXPECT_EQ(d->makeLqtFiles(true), -1); });
    platform::Clear_Recorded_Calls();
    d->Print_LqtPrint();
    EXPECT_TRUE(Aufrufe().empty());
    ASSERT_EQ(meldungen.texte().size(), 2u);
    // The file that could not be written (the copy beside the report) and the reason.
    EXPECT_EQ(meldungen.texte()[1], Abbruch + "\n" + position.lqt() + "~\n" + std::strerror(EISDIR));
}

TEST(Fram52ReportPreview, AReportDeletedAfterItWasWrittenIsNotShown) {
    Position position;
    auto d = Stoss(0);
    r3test::Meldungen meldungen;
    ASSERT_EQ(d->makeLqtFiles(true), 0);
    std::remove(position.lqt().c_str());  // saving removes a report whose results are not current
    platform::Clear_Recorded_Calls();
    d->Print_LqtView();
    EXPECT_TRUE(Aufrufe().empty());
    // The refusal names the file and the system's reason.
    EXPECT_EQ(meldungen.texte(),
              (std::vector<std::string>{Abbruch + "\n" + position.lqt() + "\n" + std::strerror(ENOENT)}));
}

} // namespace

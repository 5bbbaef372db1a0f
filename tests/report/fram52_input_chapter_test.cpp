// The input chapter: remarks, annex parameters, panels, joint and board, and which
// chapters the connection type brings along.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "clt/clt_access.h"
#include "core_charset.h"
#include "fram52_input_chapter.h"
#include "fram52_report_fixture.h"
#include "list_file_fixture.h"
#include "lqt_heading.h"
#include "nad_print_ec3.h"
#include "nad_print_ec5.h"
#include "nad_print_fixture.h"

namespace {

using r3test::Hat_Zeile;
using r3test::Position;
using r3test::Stoss;
using r3test::Textzeilen;

// The chapter as the report writes it: headings numbered from 1 again.
std::string Kapitel(FRAM52_DATA& d) {
    return Written_List([&](FILE* f) {
        Lqt_Reset_Headings(3, 2, LQT_HEADINGS_NO_HANGING_INDENT);
        d.Print_Eingabedaten_System(f);
    });
}

bool Enthaelt(const std::string& bytes, const std::string& text) { return bytes.find(text) != std::string::npos; }

TEST(Fram52InputChapter, NamesOfTheConnectionTypes) {
    const char* namen[] = {"eingelassenes Stossbrett oben",
                           "eingelassenes Stossbrett unten",
                           "eingelassenes Stossbrett beidseitig",
                           "Rothoblaas VOVO 90",
                           "X-fix C 45",
                           "X-fix C 90",
                           "Vollgewindeschrauben unter 45\xF8",
                           "undefiniert"};
    for (unsigned t = 0; t < std::size(namen); ++t) EXPECT_STREQ(Stosstyp_Name(t), namen[t]) << t;
    EXPECT_STREQ(Stosstyp_Name(0xFFFFFFFFu), "undefiniert");
}

TEST(Fram52InputChapter, ServiceClassOutsideOneToThreeIsUndefined) {
    Position position;
    auto d = Stoss(0);
    for (int nkl : {0, 4}) {
        d->platte1.nkl = nkl;
        EXPECT_TRUE(Hat_Zeile(Kapitel(*d), "\xCEH\xCE@1.1. Brettsperrholzplatten, undefiniert\xCEr")) << nkl;
    }
    d->platte1.nkl = 3;
    EXPECT_TRUE(Hat_Zeile(Kapitel(*d), "\xCEH\xCE@1.1. Brettsperrholzplatten, Nutzungsklasse 3\xCEr"));
}

TEST(Fram52InputChapter, RemarksOnlyWithTheirFlagAndAText) {
    Position position;
    auto d = Stoss(0);
    EXPECT_TRUE(Hat_Zeile(Kapitel(*d), "\xCEHVorbemerkungen"));
    d->druck.vorbemerkungen.clear();
    EXPECT_FALSE(Enthaelt(Kapitel(*d), "Vorbemerkungen"));
    d->druck.vorbemerkungen = QStringLiteral("Text");
    d->druck.flags = 0;
    EXPECT_FALSE(Enthaelt(Kapitel(*d), "Vorbemerkungen"));
}

// Remarks with guillemets, low quotes and a dash: their bytes would open and close a
// quoted text in the report (printed "ΠNordΟ"); the report prints what the options
// dialog names while they are typed, the rest as typed, one report line per line.
TEST(Fram52InputChapter, RemarksPrintWhatTheDialogAnnounces) {
    Position position;
    auto d = Stoss(0);
    d->druck.vorbemerkungen = QStringLiteral("»Nord« „Q“ – Ende\nMaße äöü ß, γ ≤ 2");
    const std::vector<std::string> z = Textzeilen(Kapitel(*d));
    const auto kopf = std::find(z.begin(), z.end(), "\xCEHVorbemerkungen");
    ASSERT_NE(kopf, z.end());
    ASSERT_GE(z.end() - kopf, 3);
    EXPECT_EQ(kopf[1], "\"Nord\" ,Q\" - Ende");
    EXPECT_EQ(kopf[2], "Ma\xE1" "e \x84\x94\x81 \xE1, \xC0 \xF2 2");
}

TEST(Fram52InputChapter, AnnexParametersNeedBothPartsAndTheirFlag) {
    Position position;
    auto d = Stoss(0);
    d->druck.flags = DRUCK_NAD_PARAMETER;
    // No EC3 part: no annex parameters and no "   " line.
    EXPECT_FALSE(Hat_Zeile(Kapitel(*d), "   "));
    Act_NAD_EC3 = &position.ec3;
    d->druck.flags = 0;
    EXPECT_FALSE(Hat_Zeile(Kapitel(*d), "   "));
}

TEST(Fram52InputChapter, EqualSolidPanelsInOneLine) {
    Position position;
    auto d = Stoss(0);
    d->platte1_art = d->platte2_art = MAT_NADELHOLZ;
    d->platte1_guete = 5;
    d->platte1_dicke = 140.0;
    EXPECT_TRUE(Hat_Zeile(Kapitel(*d), "\xCEH\xCE@1.1. Massivholzplatten, Nutzungsklasse 1\xCEr"));
    EXPECT_TRUE(Hat_Zeile(Kapitel(*d), "Nadelvollholz C24 d = 140.00 mm"));
    EXPECT_FALSE(Hat_Zeile(Kapitel(*d), "\xCE" "bPlatte 1"));
}

TEST(Fram52InputChapter, EqualCltPanelsWithOtherCoverLayersAreBothDescribed) {
    Position position;
    auto d = Stoss(0);
    d->platte2.decklage_quer = 1;
    const std::string k = Kapitel(*d);
    EXPECT_TRUE(Hat_Zeile(k, "\xCE" "bPlatte 1"));
    EXPECT_TRUE(Hat_Zeile(k, "Decklagen in x-Richtung, d = 150.0 mm"));
    EXPECT_TRUE(Hat_Zeile(k, "\xCE" "bPlatte 2"));
    EXPECT_TRUE(Hat_Zeile(k, "Decklagen in y-Richtung (senkrecht zur Fuge), d = 150.0 mm"));
    // The second panel's layup text has its y layers in bold.
    EXPECT_TRUE(Hat_Zeile(k, "Derix X-Lam X-150/5s, Aufbau 30.0-\xCE" "b30.0\xCEr-30.0-\xCE" "b30.0\xCEr-30.0 "
                             "Nadelvollholz C24"));
}

TEST(Fram52InputChapter, AUserDefinedLayupByItsOwnName) {
    Position position;
    auto d = Stoss(0);
    d->stoss.platten_gleich = 0;
    d->platte2.benutzerdefiniert = 1;
    d->platte2.aufbau = *Bsph_Get_Typ(0, 3);
    std::snprintf(d->platte2.aufbau.name, sizeof d->platte2.aufbau.name, "Eigene Platte 90");
    d->platte2.aufbau.dicke = 90.0;
    const std::string k = Kapitel(*d);
    EXPECT_TRUE(Hat_Zeile(k, "Eigene Platte 90 (benutzerdefiniert), Aufbau \xCE" "b33.3\xCEr-23.3-\xCE" "b33.3\xCEr "
                             "Nadelvollholz C24"));
    EXPECT_TRUE(Hat_Zeile(k, "Decklagen in x-Richtung (parallel zur Fuge), d = 90.0 mm"));
}

// A catalogue product that does not exist is named without a layup text, and its
// thickness is the panel's own, not that of some other layup.
TEST(Fram52InputChapter, APanelWithoutLayupIsNamedUndefinedWithItsOwnThickness) {
    Position position;
    auto d = Stoss(0);
    d->stoss.platten_gleich = 0;
    d->platte2.produkt = 999;
    d->platte2_dicke = 175.0;
    const std::string k = Kapitel(*d);
    EXPECT_TRUE(Hat_Zeile(k, "Derix X-Lam nicht definierter Typ"));
    EXPECT_TRUE(Hat_Zeile(k, "Decklagen in x-Richtung (parallel zur Fuge), d = 175.0 mm"));
    EXPECT_FALSE(Enthaelt(k, "nicht definierter Typ, Aufbau"));
    // The first panel keeps its own layup.
    EXPECT_TRUE(Hat_Zeile(k, "Decklagen in x-Richtung, d = 150.0 mm"));

    d->platte1.linie = 40;  // a line outside the catalogue
    d->platte1_dicke = 111.0;
    const std::string k2 = Kapitel(*d);
    EXPECT_TRUE(Hat_Zeile(k2, "nicht definierter Hersteller nicht definierter Typ"));
    EXPECT_TRUE(Hat_Zeile(k2, "Decklagen in x-Richtung, d = 111.0 mm"));
}

TEST(Fram52InputChapter, BoardBelowWithPlywoodAlongTheJoint) {
    Position position;
    auto d = Stoss(1);
    const std::string k = Kapitel(*d);
    EXPECT_TRUE(Hat_Zeile(k, "Eingelassene Decklage unten aus Sperrholz F20/15, Dicke t=30.00 mm, Breite = 240.0 mm"));
    EXPECT_TRUE(Hat_Zeile(k, "Decklagen in x-Richtung"));
    d->stoss.brett_mat_typ = MAT_OSB;
    const std::string osb = Kapitel(*d);
    EXPECT_FALSE(Enthaelt(osb, "Decklagen in x-Richtung\n"));
    EXPECT_FALSE(Enthaelt(osb, "Fasern in"));
}

TEST(Fram52InputChapter, ArrangementOfTwoBoards) {
    Position position;
    auto d = Stoss(2);
    EXPECT_TRUE(Hat_Zeile(Kapitel(*d), "Verbindungsmittel wechselseitig anordnen"));
    d->erg_vm_beidseitig.anordnung = 0;
    EXPECT_TRUE(Hat_Zeile(Kapitel(*d), "Verbindungsmittel beidseitig anordnen"));
    d->stoss.stosstyp = 0;
    EXPECT_FALSE(Enthaelt(Kapitel(*d), "anordnen"));
}

// Connectors have no board and no spacing table; their description stays.
TEST(Fram52InputChapter, ConnectorsWithoutBoardAndSpacings) {
    Position position;
    for (int typ : {3, 4, 5}) {
        auto d = Stoss(typ);
        const std::string k = Kapitel(*d);
        EXPECT_FALSE(Enthaelt(k, "Eingelassene Decklage")) << typ;
        EXPECT_FALSE(Enthaelt(k, "Mindestabst")) << typ;
        EXPECT_TRUE(Enthaelt(k, "\xCEH\xCE@1.2. Verbindungsmittel\xCEr")) << typ;
        EXPECT_TRUE(Enthaelt(k, typ == 3 ? "Rotho Blaas SLOT90" : "X-fix C")) << typ;
    }
}

// The section sketch (flag 0x10) and then the plan sketch (flag 8) stand after the
// minimum spacings and before the load cases; the edge-distance flag adds nothing here.
TEST(Fram52InputChapter, SketchFlagsAddTheSectionAndThePlan) {
    Position position;
    auto d = Stoss(0);
    const std::string ohne = Kapitel(*d);
    d->druck.flags |= DRUCK_RANDABSTAENDE;
    EXPECT_EQ(Kapitel(*d), ohne);
    d->druck.flags |= DRUCK_SCHNITT | DRUCK_GRUNDRISS;
    const std::string mit = Kapitel(*d);
    const size_t schnitt = mit.find("Schnitt Ma\xE1stab 1:"), plan = mit.find("Draufsicht Ma\xE1stab 1:");
    ASSERT_NE(schnitt, std::string::npos);
    ASSERT_NE(plan, std::string::npos);
    EXPECT_LT(schnitt, plan);
    EXPECT_LT(mit.find("#SHOWGRAFIC", plan), mit.find("Charakteristische"));
    EXPECT_EQ(mit.substr(0, ohne.find("Charakteristische") - 200), ohne.substr(0, ohne.find("Charakteristische") - 200));
}

} // namespace

namespace {

// With both annex parts and the flag, a spacer line and then the EC5 and EC3 parameter
// prints of the current annex stand between the remarks and the panels.
TEST(Fram52InputChapter, AnnexParametersOfTheCurrentAnnex) {
    nadprint::AnnexEnvironment umgebung("Deutschland");
    Position position;
    Act_NAD_EC5 = NAD_Get_EC5();
    Act_NAD_EC3 = NAD_Get_EC3();
    auto d = Stoss(0);
    d->druck.flags = DRUCK_NAD_PARAMETER;
    const std::string ec5 = Written_List([](FILE* f) { Print_NAD_EC5_Parameter(f); });
    const std::string ec3 = Written_List([](FILE* f) { Print_NAD_EC3_Parameter(f); });
    ASSERT_FALSE(ec5.empty());
    ASSERT_FALSE(ec3.empty());
    const std::string bericht = r3test::Bericht(*d, position);
    const std::string abstand = "\n#SHOWPARA\n0x0\n7\n-1\n    \n#END_OF_TEXT\n0x0\n-1\n";
    const size_t anfang = bericht.find(abstand);
    ASSERT_NE(anfang, std::string::npos) << bericht;
    EXPECT_EQ(bericht.substr(anfang + abstand.size(), ec5.size() + ec3.size()), ec5 + ec3);
    EXPECT_LT(anfang, bericht.find("Brettsperrholzplatten"));
    EXPECT_TRUE(Hat_Zeile(bericht, "Allgemeiner Holzsto\xE1\xCEr nach EC 5 - NA-Deutschland"));
}

} // namespace

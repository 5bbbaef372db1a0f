// The results chapter of calculated joints: the fixture joints of the report tests run
// through the calculation, their chapters byte for byte, and the report of the whole
// joint holding the utilisations of the result list.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <string>

#include "fram52_report_fixture.h"
#include "fram52_results_fixture.h"
#include "design/berechnung.h"
#include "design/vm_meldungen.h"
#include "nad/nad_ec5.h"

namespace {

using r3test::Position;

using r4test::Berechnet;

std::string Format(const char* format, double u) {
    char text[64];
    std::snprintf(text, sizeof text, format, u);
    return text;
}

// The connection types whose verifications the calculation carries out.
class BerechneteErgebnisse : public ::testing::TestWithParam<int> {};

TEST_P(BerechneteErgebnisse, MatchGoldenWithTheGoverningAndWithEveryCombination) {
    Position position;
    auto d = Berechnet(GetParam(), position);
    ASSERT_FALSE(d->ergebnisse.isEmpty());
    const std::string name = "berechnet_typ" + std::to_string(GetParam());
    d->druck.flags &= ~DRUCK_ALLE_KOMBIS;
    r4test::Expect_Golden(r4test::Ergebnisse(*d), name + "_massgebend.lqt");
    d->druck.flags |= DRUCK_ALLE_KOMBIS;
    r4test::Expect_Golden(r4test::Ergebnisse(*d), name + "_alle.lqt");
}

// Every entry of the result list appears in the verdict line of its chapter (two
// decimals), the overall maximum in the summary (three), in the whole report.
TEST_P(BerechneteErgebnisse, TheReportShowsTheUtilisationsOfTheResultList) {
    Position position;
    auto d = Berechnet(GetParam(), position);
    d->druck.flags |= DRUCK_ALLE_KOMBIS;
    const std::string bericht = r3test::Bericht(*d, position, true);
    ASSERT_FALSE(d->ergebnisse.isEmpty());
    for (const NACHWEIS_ERGEBNIS& e : d->ergebnisse) {
        const std::string wert = Format("%.2lf", e.ausnutzung);
        const bool erfuellt = e.ausnutzung <= 1.005;
        // The subject of the verdict by the entry's name.
        const std::string name = e.name.toStdString();
        const std::string gegenstand = name == "Verbindungsmittel"   ? "der Verbindungsmittel"
                                       : name == "Sto\xC3\x9F" "brett" ? "des Stabes"
                                                                      : "der Verbindung";
        const std::string zeile = "Maximale Ausnutzung " + gegenstand + " U\xCE\\max\xCEr = " + wert +
                                  (erfuellt ? " \xF3 1 => \xCE" "bNachweis erf\x81llt\xCEr"
                                            : " > 1 => \xCE" "bNachweis nicht erf\x81llt\xCEr");
        EXPECT_TRUE(r3test::Hat_Zeile(bericht, zeile)) << e.name.toStdString() << " " << wert;
    }
    const std::string summe = "\xCE" "bGesamtausnutzung aller Nachweise u\xCE\\max,Ges\xCEr\xCE" "b = " +
                              Format("%.3lf", d->max_ausnutzung);
    EXPECT_NE(bericht.find(summe), std::string::npos) << summe;
    // The largest utilisation of the tables (marked, right-aligned in its cell) is the
    // maximum of the result list.
    const std::string wert = Format("%.2lf", d->max_ausnutzung) + "\xCEr";
    bool markiert = false;
    for (size_t p = bericht.find(wert); p != std::string::npos && !markiert; p = bericht.find(wert, p + 1)) {
        size_t a = p;
        while (a > 0 && bericht[a - 1] == ' ') --a;
        markiert = a >= 2 && bericht.compare(a - 2, 2, "\xCEu") == 0;
    }
    EXPECT_TRUE(markiert) << wert;
}

INSTANTIATE_TEST_SUITE_P(Fram52Results, BerechneteErgebnisse, ::testing::Range(0, 7));

// The fixture's type-2 joint as it stands: the fastener's capacity routine stops with the
// approval's minimum thickness between the boards. The calculation keeps that code; the
// report names it instead of a table, and the summary says that the joint cannot be
// verified, although the board alone is fulfilled.
TEST(Fram52ResultsCalculated, AFastenerThatTheCalculationRejectsIsNamedWithItsReason) {
    Position position;
    auto d = Berechnet(2, position, true);
    ASSERT_EQ(d->ergebnisse.size(), 1);  // only the board
    const int code = d->code_verbindung;
    ASSERT_GT(code, 0);
    ASSERT_LE(code, VM_FEHLER_MAX);
    const std::string bericht = r3test::Bericht(*d, position, true);
    const std::vector<std::string> z = r3test::Textzeilen(bericht);
    const int i = r4test::Zeile_Mit(z, "\xCEH\xCE@2.2. Nachweis der Verbindungsmittel");
    ASSERT_GE(i, 0) << bericht;
    ASSERT_LT(i + 2, static_cast<int>(z.size()));
    EXPECT_EQ(z[i + 1], "\xCE" "bDer Nachweis kann nicht gef\x81hrt werden ==>\xCEr");
    EXPECT_EQ(z[i + 2], VM_Fehlertext(code));
    EXPECT_NE(r4test::Zeile_Mit(z, "Maximale Ausnutzung des Stabes"), -1);
    EXPECT_EQ(r4test::Zeile_Mit(z, "Maximale Ausnutzung der Verbindungsmittel"), -1);
    const int s = r4test::Zeile_Mit(z, "\xCE" "bDie Verbindung kann nicht nachgewiesen werden ==>");
    ASSERT_GT(s, i);
    EXPECT_EQ(z[s + 1], VM_Fehlertext(code));
    EXPECT_EQ(bericht.find("Gesamtausnutzung"), std::string::npos);
}

} // namespace

// Load cases of which none is active give no combination and no verified resistance:
// the report gives no verdict ("Umax = 0.00 ≤ 1 => Nachweis erfüllt" and
// "umax,Ges = 0.000 ≤ 1 ⇒ ok." it gave before), but says in each chapter and in the
// summary why nothing was verified.
TEST_P(BerechneteErgebnisse, WithoutAnActiveLoadCaseTheReportGivesNoVerdict) {
    Position position;
    auto d = Berechnet(GetParam(), position);
    for (FUGEN_LASTFALL& lf : d->lastfaelle) lf.aktiv = 0;
    d->berechnet = false;
    EXPECT_EQ(d->calculate(), VM_KEIN_LASTFALL_AKTIV);
    const std::string bericht = r3test::Bericht(*d, position, true);
    ASSERT_FALSE(bericht.empty());
    EXPECT_EQ(bericht.find("erf\x81llt"), std::string::npos);
    EXPECT_EQ(bericht.find("ok."), std::string::npos);
    EXPECT_EQ(bericht.find("Gesamtausnutzung"), std::string::npos);
    EXPECT_NE(bericht.find("Die Verbindung kann nicht nachgewiesen werden"), std::string::npos);
    EXPECT_NE(bericht.find("Kein Lastfall ist aktiv: ohne Lastfallkombination wird nichts nachgewiesen"),
              std::string::npos);
}

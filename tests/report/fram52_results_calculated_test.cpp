// The results chapter of calculated joints: the fixture joints of the report tests run
// through the calculation, their chapters byte for byte, and the report of the whole
// joint holding the utilisations of the result list.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "fram52_report_fixture.h"
#include "fram52_results_fixture.h"
#include "nad/nad_ec5.h"

namespace {

using r3test::Position;

// The fixture joint of the type, calculated with the default EC5 part of the position.
std::unique_ptr<FRAM52_DATA> Berechnet(int typ, Position& position) {
    Init_NAD_EC5_Parameter(&position.ec5);
    auto d = r3test::Stoss(typ);
    d->berechnet = false;
    d->calculate();
    return d;
}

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
    // The largest U of the table is the maximum of the result list.
    EXPECT_NE(bericht.find("\xCEu " + Format("%.2lf", d->max_ausnutzung) + "\xCEr"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Fram52Results, BerechneteErgebnisse, ::testing::Values(3, 4, 5));

} // namespace

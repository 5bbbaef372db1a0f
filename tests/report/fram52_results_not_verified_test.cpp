// A verification that the calculation could not carry out: its chapter says so and why,
// prints no table and no verdict, and the summary does not say "ok.".
#include <gtest/gtest.h>

#include <cstring>

#include "design/vm_meldungen.h"
#include "design/zulaessigkeit.h"
#include "fram52_results.h"
#include "fram52_report_fixture.h"
#include "fram52_results_fixture.h"
#include "lqt_text.h"
#include "nad/nad_ec5.h"
#include "../design/vm_verbindung_beispiel.h"

namespace {

using r4test::Ergebnis_Stoss;
using r4test::Ergebnisse;
using r4test::Hat_Zeile;
using r4test::Liste;
using r4test::Zeile_Mit;
using r4test::Zeilen;

const std::string Nicht_Gefuehrt = "\xCE" "bDer Nachweis kann nicht gef\x81hrt werden ==>\xCEr";
const std::string Kein_Ergebnis = "Die Berechnung hat f\x81r diesen Nachweis kein Ergebnis geliefert.";
const std::string Nicht_Nachgewiesen_NotVerified = "\xCE" "bDie Verbindung kann nicht nachgewiesen werden ==>\xCEr";

void Ohne_Eintrag(FRAM52_DATA& d, const char* name_utf8) {
    const QString name = QString::fromUtf8(name_utf8);
    for (int i = d.ergebnisse.size() - 1; i >= 0; --i)
        if (d.ergebnisse[i].name == name) d.ergebnisse.removeAt(i);
}

// The lines of one chapter: from its heading to the next heading.
std::vector<std::string> Kapitel(const std::string& bytes, const std::string& titel) {
    const std::vector<std::string> z = Zeilen(bytes);
    std::vector<std::string> out;
    int i = Zeile_Mit(z, "\xCEH\xCE@1.");
    for (; i >= 0 && i < static_cast<int>(z.size()); ++i) {
        if (z[i].find(titel) != std::string::npos) break;
    }
    if (i < 0 || i >= static_cast<int>(z.size())) return out;
    out.push_back(z[i]);
    for (++i; i < static_cast<int>(z.size()) && z[i].rfind("\xCEH\xCE@", 0) != 0 && z[i].rfind("\xCE@", 0) != 0; ++i)
        out.push_back(z[i]);
    return out;
}

struct Fall {
    int typ;
    const char* eintrag;   // the entry that is missing
    const char* kapitel;   // the chapter that says so
    const char* anderes;   // a chapter that still prints its table (or null)
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.typ << " " << f.kapitel; }

class Fram52ResultsNotVerified : public ::testing::TestWithParam<Fall> {};

// An entry missing from the result list: heading, the bold line and the reason, then
// the next chapter.
TEST_P(Fram52ResultsNotVerified, AMissingEntryPrintsTheReasonInsteadOfTableAndVerdict) {
    const Fall& c = GetParam();
    auto d = Ergebnis_Stoss(c.typ);
    d->druck.flags |= DRUCK_ALLE_KOMBIS;
    d->max_ausnutzung = 0.2;  // what the other verification reached
    Ohne_Eintrag(*d, c.eintrag);
    const std::string t = Ergebnisse(*d);
    const std::vector<std::string> k = Kapitel(t, c.kapitel);
    ASSERT_EQ(k.size(), 3u) << t;
    EXPECT_EQ(k[1], Nicht_Gefuehrt);
    EXPECT_EQ(k[2], Kein_Ergebnis);
    if (c.anderes) {
        const std::vector<std::string> a = Kapitel(t, c.anderes);
        EXPECT_NE(Zeile_Mit(a, "Maximale Ausnutzung"), -1);
        EXPECT_NE(Zeile_Mit(a, "\xCErNr"), -1);
    }
    // The summary names the reason too, and gives no total of the other verification.
    EXPECT_TRUE(Hat_Zeile(t, Nicht_Nachgewiesen_NotVerified)) << t;
    EXPECT_EQ(t.find("Gesamtausnutzung"), std::string::npos);
    EXPECT_FALSE(Nachweise_Gefuehrt(*d));
}

INSTANTIATE_TEST_SUITE_P(
    Fram52Results, Fram52ResultsNotVerified,
    ::testing::Values(Fall{0, "Verbindungsmittel", "Nachweis der Verbindungsmittel", "eingelassenen Sto\xE1" "bretts"},
                      Fall{1, "Stoßbrett", "eingelassenen Sto\xE1" "bretts", "Nachweis der Verbindungsmittel"},
                      Fall{2, "Verbindungsmittel", "Nachweis der Verbindungsmittel", "eingelassenen Sto\xE1" "bretter"},
                      Fall{2, "Stoßbrett", "eingelassenen Sto\xE1" "bretter", "Nachweis der Verbindungsmittel"},
                      Fall{3, "Rothoblaas VOVO 90", "SLOT90", nullptr},
                      Fall{4, "X-FIX C 45", "X-fix C45", nullptr},
                      Fall{5, "X-FIX C 90", "X-fix C90", nullptr},
                      Fall{6, "Vollgewindeschrauben unter 45°", "Schraubenkreuz", nullptr}));

TEST(Fram52ResultsNotVerified, TheEntryOfTheOtherXfixTypeDoesNotCount) {
    auto d = Ergebnis_Stoss(5);
    d->ergebnisse[0].name = QStringLiteral("X-FIX C 45");
    EXPECT_STREQ(Nachweis_Fehlertext(*d, KAPITEL_XFIX), Kein_Ergebnis.c_str());
    d->ergebnisse[0].name = QStringLiteral("X-FIX C 90");
    EXPECT_EQ(Nachweis_Fehlertext(*d, KAPITEL_XFIX), nullptr);
}

// The input-check code of the fastener choice stops the verifications of that fastener:
// its text is the reason, whatever the result list holds; the board is still printed.
TEST(Fram52ResultsNotVerified, AnErrorOfTheFastenerChoiceStopsTheFastenerChapters) {
    for (int typ : {0, 2, 6}) {
        auto d = Ergebnis_Stoss(typ);
        d->pruefcode = 6;
        const std::string grund = VM_Fehlertext(6);
        const std::string t = Ergebnisse(*d);
        const std::vector<std::string> k =
            Kapitel(t, typ == 6 ? "Schraubenkreuz" : "Nachweis der Verbindungsmittel");
        ASSERT_EQ(k.size(), 3u) << typ << "\n" << t;
        EXPECT_EQ(k[1], Nicht_Gefuehrt);
        EXPECT_EQ(k[2], grund);
        if (typ != 6) {
            EXPECT_NE(Zeile_Mit(Kapitel(t, "eingelassenen Sto\xE1" "brett"), "Maximale Ausnutzung des Stabes"), -1);
        }
        // The summary: not verified, with the same reason.
        const std::vector<std::string> z = Zeilen(t);
        const int s = Zeile_Mit(z, Nicht_Nachgewiesen_NotVerified);
        ASSERT_GE(s, 0) << typ;
        EXPECT_EQ(z[s + 1], grund) << typ;
    }
}

// The reason is one paragraph, which holds LQT_TEXT_MAX characters: every error text of
// the fastener rules fits, with and without the annex's texts.
TEST(Fram52ResultsNotVerified, EveryErrorTextFitsItsParagraph) {
    r3test::Position position;
    Init_NAD_EC5_Parameter(&position.ec5);
    for (int national : {0, 1}) {
        position.ec5.national = national;
        for (NAD_EC5_PARAMS* teil : {static_cast<NAD_EC5_PARAMS*>(nullptr), &position.ec5}) {
            Act_NAD_EC5 = teil;
            for (int c = 1; c <= VM_FEHLER_MAX; ++c) {
                const char* t = VM_Fehlertext(c);
                ASSERT_NE(t, nullptr);
                EXPECT_LE(std::strlen(t), static_cast<size_t>(LQT_TEXT_MAX)) << c;
            }
        }
    }
    // And it is printed as it stands.
    auto d = Ergebnis_Stoss(6);
    d->pruefcode = 11;
    const std::string grund = VM_Fehlertext(11);
    EXPECT_EQ(Kapitel(Ergebnisse(*d), "Schraubenkreuz").back(), grund);
}

// A loop that stopped: the calculation keeps its code, and the chapter and the summary
// name its text, also where the input check found nothing (the connectors and the
// board use no fastener of the fastener choice).
TEST(Fram52ResultsNotVerified, TheCodeOfALoopThatStoppedIsTheReason) {
    struct Fall {
        int typ;
        const char* eintrag;
        const char* kapitel;
        bool brett;
    };
    const Fall faelle[] = {
        {0, "Verbindungsmittel", "Nachweis der Verbindungsmittel", false},
        {1, "Stoßbrett", "eingelassenen Sto\xE1" "bretts", true},
        {3, "Rothoblaas VOVO 90", "SLOT90", false},
        {6, "Vollgewindeschrauben unter 45°", "Schraubenkreuz", false},
    };
    for (const Fall& f : faelle) {
        auto d = Ergebnis_Stoss(f.typ);
        Ohne_Eintrag(*d, f.eintrag);
        (f.brett ? d->code_stossbrett : d->code_verbindung) = 12;
        const std::string grund = VM_Fehlertext(12);
        const std::string t = Ergebnisse(*d);
        const std::vector<std::string> k = Kapitel(t, f.kapitel);
        ASSERT_EQ(k.size(), 3u) << f.typ << "\n" << t;
        EXPECT_EQ(k[1], Nicht_Gefuehrt);
        EXPECT_EQ(k[2], grund);
        const std::vector<std::string> z = Zeilen(t);
        const int s = Zeile_Mit(z, Nicht_Nachgewiesen_NotVerified);
        ASSERT_GE(s, 0) << f.typ;
        EXPECT_EQ(z[s + 1], grund) << f.typ;
        // A hint of the loop is no reason: the entry is there.
        auto h = Ergebnis_Stoss(f.typ);
        (f.brett ? h->code_stossbrett : h->code_verbindung) = VM_HINWEIS_MIN;
        EXPECT_TRUE(Nachweise_Gefuehrt(*h)) << f.typ;
    }
}

TEST(Fram52ResultsNotVerified, HintsAndConnectorTypesIgnoreTheInputCheckCode) {
    auto d = Ergebnis_Stoss(0);
    d->pruefcode = VM_HINWEIS_MIN;  // a hint lets the verification run
    EXPECT_TRUE(Nachweise_Gefuehrt(*d));
    EXPECT_EQ(Ergebnisse(*d).find("kann nicht gef"), std::string::npos);
    // The connectors use no fastener of the fastener choice.
    for (int typ : {3, 4, 5}) {
        auto c = Ergebnis_Stoss(typ);
        c->pruefcode = 6;
        EXPECT_TRUE(Nachweise_Gefuehrt(*c)) << typ;
    }
}

TEST(Fram52ResultsNotVerified, AJointThatWasNeverCalculatedIsNotVerified) {
    auto d = Ergebnis_Stoss(3);
    d->ergebnisse.clear();
    d->max_ausnutzung = 0.0;
    const std::string t = Ergebnisse(*d);
    EXPECT_TRUE(Hat_Zeile(t, Nicht_Gefuehrt));
    EXPECT_EQ(t.find("Maximale Ausnutzung"), std::string::npos);
    EXPECT_EQ(t.find("\xCEHok."), std::string::npos);
}

// A fastener refused for a board thinner than its rule asks (only a file can hold one
// now): the chapter and the summary print the rule with the board's thickness and the
// limit, whole. Type 0's SPAX screw d = 6 mm in a plywood board of 5 mm: 1.2 d = 7.2 mm.
TEST(Fram52ResultsNotVerified, AThinBoardsRefusalNamesValueAndLimit) {
    r3test::Position position;
    auto d = r4test::Berechnet(0, position, false, [](FRAM52_DATA& x) { x.stoss.brett_dicke = 5.0; });
    ASSERT_EQ(d->code_verbindung, 33);
    const std::string grund = "gem\x84\xE1 ETA-12/0114 4.2 muss die Holzdicke mindestens 1,2d betragen (Dicke des "
                              "Sto\xE1" "bretts t = 5 mm ist kleiner als 1.2 d = 7.2 mm mit d = 6 mm)";
    const std::string t = Ergebnisse(*d);
    const std::vector<std::string> k = Kapitel(t, "Nachweis der Verbindungsmittel");
    ASSERT_EQ(k.size(), 3u) << t;
    EXPECT_EQ(k[1], Nicht_Gefuehrt);
    EXPECT_EQ(k[2], grund);
    const std::vector<std::string> z = Zeilen(t);
    const int s = Zeile_Mit(z, Nicht_Nachgewiesen_NotVerified);
    ASSERT_GE(s, 0);
    EXPECT_EQ(z[s + 1], grund);
}

// A reason makes the text longer; the longest still fits its paragraph. The longest
// name of a value is the layup's of a cross-laminated side (45 characters), the longest
// formula that of splitting (31), the longest numbers have six digits and a point:
// "Seitenholz 2 zu dünn, Spaltgefahr gem. Gl. (8.19)" (49), a blank and the reason in
// brackets (160 with ρk = 362.857) come to 210 characters, within 255; the case here,
// with ρk = 350, to 205.
TEST(Fram52ResultsNotVerified, ATextWithItsReasonFitsItsParagraph) {
    r3test::Position position;
    Init_NAD_EC5_Parameter(&position.ec5);
    Act_NAD_EC5 = &position.ec5;
    CLT_LAYUP lay = Bsp_Fuenf_Lagen_C24(1);
    lay.dicke = 123.457;
    VM_VERBINDUNG v = Verbindung_Beispiel(VM_NAGEL, 12.3457, MAT_STAHLBLECH, 0, 5.0, MAT_BSP, 0, 888.0);
    v.l = 999.0;
    v.lay_2 = &lay;
    int code = 0;
    Pruefe_VM_Verbindung(&v, &code);
    ASSERT_EQ(code, 19);
    const char* text = VM_Fehlertext(code);
    EXPECT_NE(std::strstr(text, "Dicke des Brettsperrholzes nach seinem Aufbau = 123.457 mm"), nullptr) << text;
    EXPECT_LE(std::strlen(text), static_cast<size_t>(LQT_TEXT_MAX)) << text;
    EXPECT_GE(std::strlen(text), 200u) << text;
    Act_NAD_EC5 = nullptr;
}

} // namespace

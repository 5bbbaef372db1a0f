// The frame of the results chapter: its heading and bookmark, the table of the design
// combinations, the chapters by connection type, the rows a result table shows, the
// verdict lines at their limit and the summary.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "design/kombi_tabelle.h"
#include "design/vm_meldungen.h"
#include "fram52_report.h"
#include "fram52_results.h"
#include "fram52_results_fixture.h"
#include "fram52_sketch_force_transfer.h"
#include "fram52_summary.h"

namespace {

using r4test::Ergebnis_Stoss;
using r4test::Ergebnisse;
using r4test::Hat_Zeile;
using r4test::Liste;
using r4test::Zeile_Mit;
using r4test::Zeilen;

// Column count of the n-th table of a list (its tab-stop count + 1), -1 when there is
// no such table.
int Spalten(const std::string& bytes, int n = 0) {
    // Only tables that open with exactly these parameter lines are found here, while Tabellen
    // counts each #SHOWTABLE. The index n can therefore mean different tables in the two helpers
    // once a table has other parameters.
    size_t pos = 0;
    for (int i = 0; i <= n; ++i) {
        pos = bytes.find("#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 ", pos);
        if (pos == std::string::npos) return -1;
        // The search text is 29 characters long, so pos now stands on the number behind it.
        // Whoever changes the search text has to change this length too, or atoi reads from the
        // wrong place.
        pos += 29;
    }
    // atoi stops at the first character that is no digit, so the rest of the line does no harm: 4
    // tab stops give 5 columns.
    return std::atoi(bytes.c_str() + pos) + 1;
}

// Counts the start marks only and does not look at the table's parameters or content.
int Tabellen(const std::string& bytes) {
    int n = 0;
    for (size_t pos = bytes.find("#SHOWTABLE"); pos != std::string::npos; pos = bytes.find("#SHOWTABLE", pos + 1)) ++n;
    return n;
}

// The return code is checked inside the call, so each test that uses this helper also asserts that
// the writer reported 0.
std::string Kombinationen(FRAM52_DATA& d) {
    return Liste([&](FILE* f) { EXPECT_EQ(d.Print_Ergebnisse_Kombinationen(f), 0); });
}

// ---- combinations table ----

TEST(Fram52ResultsCombinations, NoActiveCombinationWritesNothingNotEvenTheHeading) {
    auto d = Ergebnis_Stoss(0);
    Clear_Kombi_Tabelle(d->kombinationen);
    EXPECT_EQ(Kombinationen(*d), "");
    // A group whose places are inactive and a place of an inactive group count as none.
    d->kombinationen.gruppe[2].aktiv = 1;
    // Group 4 itself stays inactive, and group 2 above has no active place. A combination counts
    // only when both flags are set, so neither half makes a row.
    d->kombinationen.gruppe[4].kombi[3].aktiv = 1;
    EXPECT_EQ(Kombinationen(*d), "");
    EXPECT_EQ(Anzahl_Kombinationen(d->kombinationen), 0);
}

TEST(Fram52ResultsCombinations, RowsOfEveryActiveCombinationWithTheirForcesAndTexts) {
    auto d = Ergebnis_Stoss(0);
    d->druck.flags &= ~DRUCK_ALLE_KOMBIS;  // the print flag does not apply here
    const std::vector<std::string> z = Zeilen(Kombinationen(*d));
    // The title row serves as the anchor, because the lines before it belong to the heading and
    // the table's parameters. The unit row follows at kopf + 1 and the first combination at kopf +
    // 2.
    const int kopf = Zeile_Mit(z, "\xCErNr");
    ASSERT_GE(kopf, 0);
    ASSERT_EQ(z.size(), static_cast<size_t>(kopf + 6)) << "title, unit and four rows";
    EXPECT_EQ(z[kopf + 2], " 1   0.000   0.338   4.050   0.000  1.35*LF1 + 1.35*LF2 / st\x84ndig                                                        ");
    // The trailing blanks are part of the comparison: the text is padded to the column's width.
    // The variable load case LF5 shows psi before gamma even where psi is 1.00, whereas LF1 and
    // LF2 show gamma alone.
    EXPECT_EQ(z[kopf + 5], " 4   6.750   0.250   3.000  12.750  1.00*LF1 + 1.00*LF2 + 1.00*1.50*LF5 / kurz                                           ");
}

// The combination column holds the longest text a combination can have, the leading
// action with every other variable action, so that no load-duration class is cut
// ("kurz/sehr kurz" printed as "kurz" told the wrong k_mod).
TEST(Fram52ResultsCombinations, TheLongestCombinationTextIsPrintedWhole) {
    // The fixture serves only as a joint with named load cases here; its own combinations are
    // cleared so that the one built below is the only row.
    auto d = Ergebnis_Stoss(0);
    Clear_Kombi_Tabelle(d->kombinationen);
    LAST_KOMBI k;
    k.kled = 5;
    k.n_yy_d = 1.0;
    const double gamma[5] = {1.35, 1.35, 1.5, 1.5, 1.5}, psi[5] = {1.0, 1.0, 1.0, 0.7, 0.6};
    for (int i = 0; i < 5; ++i) {
        // Load cases are stored as positions counted from 0, so position 0 appears as LF1 in the
        // printed text.
        k.lastfall[i] = i;
        k.gamma[i] = gamma[i];
        k.psi[i] = psi[i];
    }
    ASSERT_EQ(Insert_Kombination(d->kombinationen, &k), KOMBI_EINGEFUEGT);
    const std::string text = "1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF3 + 0.70*1.50*LF4 + 0.60*1.50*LF5 / kurz/sehr kurz";
    // Guards the test's own premise: if the expected text were shortened by an edit, the row below
    // would no longer show that the full 84 characters fit.
    ASSERT_EQ(text.size(), 84u);
    const std::vector<std::string> z = Zeilen(Kombinationen(*d));
    const int kopf = Zeile_Mit(z, "\xCErNr");
    ASSERT_GE(kopf, 0);
    ASSERT_EQ(z.size(), static_cast<size_t>(kopf + 3)) << "title, unit and one row";
    // Only three force cells stand before the text, because the combination has no moment and the
    // moment column is left out. One blank remains behind the 84 characters.
    EXPECT_EQ(z[kopf + 2], " 1   1.000   0.000   0.000  " + text + " ");
}

struct Spaltenfall_Fram52ResultsFrame {
    int typ;
    double m_yy;   // the moment of one combination
    int spalten;
    bool n_yy, m_yy_spalte, q_y;
};

// Each case sets the forces of the whole table and then a single moment, so the expected columns
// depend on the connection type and that moment alone.
class Fram52ResultsCombinationColumns : public ::testing::TestWithParam<Spaltenfall_Fram52ResultsFrame> {};

TEST_P(Fram52ResultsCombinationColumns, ByConnectionTypeAndMoment) {
    const Spaltenfall_Fram52ResultsFrame& c = GetParam();
    auto d = Ergebnis_Stoss(c.typ);
    // Axial and shear forces are non-zero in all places, so a missing column for types 3 to 5
    // comes from the connection type and not from empty values. The tiny negative moment must not
    // bring up the moment column by itself.
    for (LAST_KOMBI_GRUPPE& g : d->kombinationen.gruppe)
        for (LAST_KOMBI& k : g.kombi) {
            k.m_yy_d = -0.00001;  // negligible
            k.n_yy_d = 1.0;
            k.q_y_d = 2.0;
        }
    // The moment of the last combination of the table.
    LAST_KOMBI* letzte = nullptr;
    // Each hit overwrites the one before, which leaves the last active combination in table order.
    // With the moment there, a search that looked only at the first row would miss it.
    for (LAST_KOMBI_GRUPPE& g : d->kombinationen.gruppe)
        for (LAST_KOMBI& k : g.kombi)
            if (g.aktiv && k.aktiv) letzte = &k;
    ASSERT_NE(letzte, nullptr);
    letzte->m_yy_d = c.m_yy;
    const std::string t = Kombinationen(*d);
    EXPECT_EQ(Spalten(t), c.spalten);
    EXPECT_EQ(t.find("n\xCE\\yy,d") != std::string::npos, c.n_yy);
    EXPECT_EQ(t.find("m\xCE\\yy,d") != std::string::npos, c.m_yy_spalte);
    EXPECT_EQ(t.find("q\xCE\\y,d") != std::string::npos, c.q_y);
    EXPECT_NE(t.find("n\xCE\\xy,d"), std::string::npos);
    EXPECT_NE(t.find("Kombination"), std::string::npos);
}

// The full table has six columns: number, n_yy, n_xy, q_y, m_yy and the text. Type 3 keeps number,
// n_xy and text, which is 3; types 4 and 5 add n_yy, which is 4. For type 0 the moment column
// appears above 0.00001 in absolute value, so 0.00001 gives 5 columns and -0.00002 gives 6.
INSTANTIATE_TEST_SUITE_P(Fram52Results, Fram52ResultsCombinationColumns,
                         ::testing::Values(Spaltenfall_Fram52ResultsFrame{0, 0.00001, 5, true, false, true},
                                           Spaltenfall_Fram52ResultsFrame{0, 0.00002, 6, true, true, true},
                                           Spaltenfall_Fram52ResultsFrame{0, -0.00002, 6, true, true, true},
                                           Spaltenfall_Fram52ResultsFrame{1, 0.0, 5, true, false, true},
                                           Spaltenfall_Fram52ResultsFrame{2, 0.5, 6, true, true, true},
                                           Spaltenfall_Fram52ResultsFrame{6, 0.5, 6, true, true, true},
                                           // VOVO 90 and X-fix never show what they cannot carry.
                                           Spaltenfall_Fram52ResultsFrame{3, 0.5, 3, false, false, false},
                                           Spaltenfall_Fram52ResultsFrame{4, 0.5, 4, true, false, false},
                                           Spaltenfall_Fram52ResultsFrame{5, 0.5, 4, true, false, false}));

// ---- the results chapter ----

TEST(Fram52ResultsChapter, HeadingBookmarkAndTheChaptersOfEachConnectionType) {
    struct Fall {
        int typ;
        std::vector<std::string> kapitel;
    };
    // The literals are split after \xE1 and \x84 because a hex escape takes in all hex digits that
    // follow it, and the b of bretts or the f of fte would be read as one.
    const std::vector<Fall> faelle = {
        {0, {"Nachweis der Verbindungsmittel", "Nachweis des eingelassenen Sto\xE1" "bretts"}},
        {1, {"Nachweis der Verbindungsmittel", "Nachweis des eingelassenen Sto\xE1" "bretts"}},
        {2, {"Nachweis der Verbindungsmittel", "Nachweis der eingelassenen Sto\xE1" "bretter"}},
        {3, {"Nachweis der Rothoblaas SLOT90 - Verbinder"}},
        {4, {"Nachweis der X-fix C45 - Verbinder"}},
        {5, {"Nachweis der X-fix C90 - Verbinder"}},
        {6, {"Nachweis der Kr\x84" "fte im Schraubenkreuz"}},
        {9, {}},
    };
    for (const Fall& fall : faelle) {
        // Ergebnis_Stoss builds types 0 to 6 only, so type 9 borrows the joint of type 0 and gets
        // its number afterwards. An unknown type then has to print the heading and the
        // combinations but no verification chapter.
        auto d = Ergebnis_Stoss(fall.typ == 9 ? 0 : fall.typ);
        d->stoss.stosstyp = fall.typ;
        const std::string t = Liste([&](FILE* f) { d->Print_Ergebnisse(f); });
        EXPECT_EQ(t.find("#SETBOOKMARK\n0 \xAE\xCE@1. Ergebnisse"), std::string::npos) << "no heading bookmark";
        EXPECT_NE(t.find("#SETBOOKMARK\n1 \xAE" "Ergebnisse\xAF\n"), std::string::npos) << fall.typ;
        const std::vector<std::string> z = Zeilen(t);
        ASSERT_GE(z.size(), 2u);
        EXPECT_EQ(z[0], "\xCE@1. Ergebnisse");
        EXPECT_EQ(z[1], "\xCEH\xCE@1.1. Lastfallkombinationen\xCEr");
        std::vector<std::string> kapitel;
        // Cuts the bare title out of each second-level heading: 9 characters go in front (the
        // control bytes, 1., the chapter digit, a point and a blank) and 2 behind (\xCEr), hence
        // size - 11. This holds while chapter numbers have one digit.
        for (const std::string& l : z)
            if (l.rfind("\xCEH\xCE@1.", 0) == 0 && l.find("Lastfallkombinationen") == std::string::npos)
                kapitel.push_back(l.substr(9, l.size() - 11));
        EXPECT_EQ(kapitel, fall.kapitel) << fall.typ;
    }
}

TEST(Fram52ResultsChapter, WithoutCombinationsTheChaptersKeepHeadingNotesAndVerdict) {
    auto d = Ergebnis_Stoss(3);
    Clear_Kombi_Tabelle(d->kombinationen);
    const std::string t = Liste([&](FILE* f) { d->Print_Ergebnisse(f); });
    EXPECT_EQ(Tabellen(t), 0);
    EXPECT_EQ(t.find("Lastfallkombinationen"), std::string::npos);
    const std::vector<std::string> z = Zeilen(t);
    // The verification moves up to 1.1, since the combinations chapter that normally takes this
    // number wrote no heading.
    EXPECT_NE(Zeile_Mit(z, "\xCEH\xCE@1.1. Nachweis der Rothoblaas"), -1);
    EXPECT_NE(Zeile_Mit(z, "U  = |F"), -1);
    // The verdict takes its value from the results, which clearing the combination table leaves as
    // they were, so 1.11 is still printed without any row.
    EXPECT_NE(Zeile_Mit(z, "Maximale Ausnutzung der Verbindung U\xCE\\max\xCEr = 1.11 > 1"), -1);
}

TEST(Fram52ResultsChapter, ANullFileWritesNothingAndDoesNotFail) {
    // There is nothing to compare; the test passes when no call crashes. Printing all combinations
    // makes the row loops run with the null file too, not just the headings.
    for (int typ = 0; typ <= 6; ++typ) {
        auto d = Ergebnis_Stoss(typ);
        d->druck.flags |= DRUCK_ALLE_KOMBIS;
        d->Print_Ergebnisse(nullptr);
        Print_Zusammenfassung(nullptr, *d);
    }
    Print_Schraubenkreuz_Skizze(nullptr, 200.0, 200.0, 240.0, 8.0, 10.0, true);
    // A utilisation of 2.0 takes the branch that also writes the !! mark, so both of its outputs
    // meet the null file.
    Ergebnis_Urteil(nullptr, GEGENSTAND_VERBINDUNG, 2.0);
}

// ---- rows of a result table ----

// The "Nr" cells of the rows of the chapter's table.
std::vector<int> Nummern(const std::string& bytes, int tabelle) {
    // Returns an empty vector when the table does not exist, so a comparison with expected numbers
    // fails instead of reading elsewhere.
    std::vector<int> out;
    size_t pos = 0;
    for (int i = 0; i <= tabelle; ++i) {
        pos = bytes.find("#SHOWTABLE", pos);
        if (pos == std::string::npos) return out;
        pos += 10;
    }
    const size_t ende = bytes.find("#END_OF_TEXT", pos);
    const std::vector<std::string> z = Zeilen(bytes.substr(pos, ende - pos));
    // Five lines precede the rows: the table's parameter lines start with a blank as well and so
    // count as text lines, and the title and unit rows come last. atoi then reads the number at
    // the start of each row.
    for (size_t i = 5; i < z.size(); ++i) out.push_back(std::atoi(z[i].c_str()));
    return out;
}

TEST(Fram52ResultsRows, GoverningCombinationOnlyOrEveryActiveOneInTableOrder) {
    auto d = Ergebnis_Stoss(0);  // four combinations; the fasteners govern in (2, 0), the board in (1, 0)
    d->druck.flags &= ~DRUCK_ALLE_KOMBIS;
    std::string t = Ergebnisse(*d);
    // Table 0 is the combinations table, so the fasteners are table 1 and the board table 2. Place
    // (2, 0) carries running number 3 and place (1, 0) number 2, which shows that each chapter
    // looks up its own governing combination.
    EXPECT_EQ(Nummern(t, 1), std::vector<int>({3}));
    EXPECT_EQ(Nummern(t, 2), std::vector<int>({2}));
    d->druck.flags |= DRUCK_ALLE_KOMBIS;
    t = Ergebnisse(*d);
    EXPECT_EQ(Nummern(t, 0), std::vector<int>({1, 2, 3, 4}));  // the combinations table
    EXPECT_EQ(Nummern(t, 1), std::vector<int>({1, 2, 3, 4}));
    EXPECT_EQ(Nummern(t, 2), std::vector<int>({1, 2, 3, 4}));
}

TEST(Fram52ResultsRows, RowsShowTheRunningNumbersOfTheirCombinations) {
    auto d = Ergebnis_Stoss(3);
    d->druck.flags |= DRUCK_ALLE_KOMBIS;
    // The loops number the active combinations; the rows print what they wrote.
    d->kombinationen.gruppe[1].kombi[1].nummer = 17;
    // A row that counted for itself would print 3 here; 17 proves that the stored number is used.
    EXPECT_EQ(Nummern(Ergebnisse(*d), 1), std::vector<int>({1, 2, 17}));
}

TEST(Fram52ResultsRows, AnInactiveOrOutOfTableGoverningPlaceGivesNoTableButTheVerdict) {
    // The first pair is a place without an active combination, the others lie outside the table.
    // The indices have to be checked before the table is read, because -1 would reach in front of
    // the array.
    for (auto [g, s] : {std::pair{1, 5}, std::pair{-1, 0}, std::pair{6, 0}, std::pair{0, 40}}) {
        auto d = Ergebnis_Stoss(3);
        d->druck.flags &= ~DRUCK_ALLE_KOMBIS;
        d->erg_slot.max_group = g;
        d->erg_slot.max_slot = s;
        // Calls the one chapter directly, so the combinations table does not add to the count of
        // tables.
        const std::string t = Liste([&](FILE* f) { d->Print_Ergebnisse_RothoBlaasSLOT(f); });
        EXPECT_EQ(Tabellen(t), 0) << g << "/" << s;
        EXPECT_NE(t.find("Maximale Ausnutzung der Verbindung"), std::string::npos);
    }
}

TEST(Fram52ResultsRows, RowSelectionReadsOnlyActivePlacesOfActiveGroups) {
    auto d = Ergebnis_Stoss(0);
    d->druck.flags |= DRUCK_ALLE_KOMBIS;
    d->kombinationen.gruppe[2].aktiv = 0;  // its places stay active but do not count
    const ERGEBNIS_ZEILEN z = Ergebnis_Zeilen(*d, 2, 0);
    // With all combinations printed, the governing place (2, 0) passed in has no influence. Group
    // 2 held two of the four combinations, so two remain, the second of them at (1, 0).
    ASSERT_EQ(z.anzahl, 2);
    EXPECT_EQ(z.gruppe[1], 1);
    EXPECT_EQ(z.slot[1], 0);
    d->druck.flags &= ~DRUCK_ALLE_KOMBIS;
    // Now the governing place alone decides: (2, 0) lies in the switched-off group and yields no
    // row, while (1, 0) yields one.
    EXPECT_EQ(Ergebnis_Zeilen(*d, 2, 0).anzahl, 0);
    EXPECT_EQ(Ergebnis_Zeilen(*d, 1, 0).anzahl, 1);
}

// ---- verdict lines ----

struct Urteilsfall {
    ERGEBNIS_GEGENSTAND gegenstand;
    double u;
    std::string zeile;
    bool marke;
};

// Found by GoogleTest through the argument's namespace; without it a failing case would be shown
// as a dump of the struct's bytes.
void PrintTo(const Urteilsfall& f, std::ostream* os) { *os << f.gegenstand << " u = " << f.u; }

class Fram52ResultsVerdict : public ::testing::TestWithParam<Urteilsfall> {};

TEST_P(Fram52ResultsVerdict, FulfilledUpTo1005) {
    const Urteilsfall& c = GetParam();
    const std::string t = Liste([&](FILE* f) { Ergebnis_Urteil(f, c.gegenstand, c.u); });
    const std::vector<std::string> z = Zeilen(t);
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z[0], c.zeile);
    EXPECT_EQ(Hat_Zeile(t, "\xCE" "b!!"), c.marke);
    // rfind with start position 0 tests for a prefix: the space has to be reserved before the
    // verdict's paragraph is written, or the two could be separated.
    EXPECT_EQ(t.rfind("#RESERVESPACE\n0.76\n", 0), 0u) << "kept with the next 0.76 cm";
}

const std::string Stab = "Maximale Ausnutzung des Stabes U\xCE\\max\xCEr = ";
const std::string VM = "Maximale Ausnutzung der Verbindungsmittel U\xCE\\max\xCEr = ";
const std::string Verb = "Maximale Ausnutzung der Verbindung U\xCE\\max\xCEr = ";
const std::string Erf = " \xF3 1 => \xCE" "bNachweis erf\x81llt\xCEr";
const std::string Nicht = " > 1 => \xCE" "bNachweis nicht erf\x81llt\xCEr";

// The limit matches the two printed decimals: 1.005 prints as 1.00 and passes, 1.0051 prints as
// 1.01 and fails. NaN has to fail as well; since each ordered comparison with NaN is false, the
// verdict must depend on u being within the limit, not on u exceeding it.
INSTANTIATE_TEST_SUITE_P(
    Fram52Results, Fram52ResultsVerdict,
    ::testing::Values(Urteilsfall{GEGENSTAND_STAB, 1.005, Stab + "1.00" + Erf, false},
                      Urteilsfall{GEGENSTAND_STAB, 1.0051, Stab + "1.01" + Nicht, true},
                      Urteilsfall{GEGENSTAND_STAB, 0.87, Stab + "0.87" + Erf, false},
                      Urteilsfall{GEGENSTAND_VERBINDUNGSMITTEL, 1.005, VM + "1.00" + Erf, false},
                      Urteilsfall{GEGENSTAND_VERBINDUNGSMITTEL, 1.0051, VM + "1.01" + Nicht, true},
                      Urteilsfall{GEGENSTAND_VERBINDUNG, 1.005, Verb + "1.00" + Erf, false},
                      Urteilsfall{GEGENSTAND_VERBINDUNG, 1.0051, Verb + "1.01" + Nicht, true},
                      Urteilsfall{GEGENSTAND_VERBINDUNG, 0.0, Verb + "0.00" + Erf, false},
                      // A capacity that was not a finite positive number: the list writers' ∞
                      // (byte 0xEC); a utilisation that is no number: their "---".
                      Urteilsfall{GEGENSTAND_VERBINDUNG, std::numeric_limits<double>::infinity(),
                                  Verb + "\xEC" + Nicht, true},
                      Urteilsfall{GEGENSTAND_STAB, std::numeric_limits<double>::quiet_NaN(), Stab + "---" + Nicht,
                                  true}));

// ---- summary ----

const std::string Summe = "\xCE" "bGesamtausnutzung aller Nachweise u\xCE\\max,Ges\xCEr\xCE" "b = ";
const std::string Ok = "\xCE{C 1 0 160 0}\xCEHok.\xCE{C 768}";
const std::string Nicht_Ok = "\xCE{C 1 230 0 0}\xCEHnicht ok. !!\xCE{C 768}";

// Paragraphs of a list text: the heading's and the total line's, nothing else.
size_t Absaetze(const std::string& t) {
    size_t n = 0;
    for (size_t p = t.find("#SHOWPARA"); p != std::string::npos; p = t.find("#SHOWPARA", p + 1)) ++n;
    return n;
}

std::string Zusammenfassung(const FRAM52_DATA& d) {
    return Liste([&](FILE* f) { Print_Zusammenfassung(f, d); });
}

// The total has its own limit of 1.009, not the 1.005 of the verdict lines, and prints three
// decimals. Both 1.009 and 1.0091 appear as 1.009, so only the sign and the closing word tell them
// apart.
TEST(Fram52ResultsSummary, OkUpTo1009WhenEveryVerificationWasCarriedOut) {
    auto d = Ergebnis_Stoss(0);
    d->max_ausnutzung = 1.009;
    std::string t = Zusammenfassung(*d);
    EXPECT_TRUE(Hat_Zeile(t, "\xCE@1. Zusammenfassung"));
    EXPECT_TRUE(Hat_Zeile(t, Summe + "1.009 \xF3 1 \x88 " + Ok)) << t;
    EXPECT_EQ(Absaetze(t), 2u) << t;
    // The closing bookmark command is 16 characters long with its two line ends; it has to be the
    // very last thing written.
    EXPECT_EQ(t.substr(t.size() - 16), "#SETBOOKMARK\n15\n");
    d->max_ausnutzung = 1.0091;
    EXPECT_TRUE(Hat_Zeile(Zusammenfassung(*d), Summe + "1.009 > 1 \x88 " + Nicht_Ok));
}

// A member that carries nothing makes the total infinite: printed as the list writers' ∞.
TEST(Fram52ResultsSummary, AnInfiniteTotalIsNotOkAndPrintedAsInfinity) {
    auto d = Ergebnis_Stoss(0);
    d->max_ausnutzung = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(Hat_Zeile(Zusammenfassung(*d), Summe + "\xEC > 1 \x88 " + Nicht_Ok)) << Zusammenfassung(*d);
}

// A joint with a verification that was not carried out has no total line: the total
// leaves that verification out and would contradict "nicht ok". The summary says that
// the joint cannot be verified and why, whatever the total of the others.
const std::string Nicht_Nachgewiesen = "\xCE" "bDie Verbindung kann nicht nachgewiesen werden ==>\xCEr";

TEST(Fram52ResultsSummary, AVerificationThatWasNotCarriedOutGivesTheReasonAndNoTotal) {
    struct Fall {
        int typ;
        double u;
        bool ohne_brett;   // the board's entry is missing
        int code_brett;    // the code the board's loop stopped with
        std::vector<std::string> gruende;
    };
    const std::string kein_ergebnis = "Die Berechnung hat f\x81r diesen Nachweis kein Ergebnis geliefert.";
    // The first two cases differ only in the total, 0.5 and 1.5, and expect the same text. The
    // third shows that a stored error code replaces the general reason.
    const Fall faelle[] = {
        {0, 0.5, true, 0, {kein_ergebnis}},
        {0, 1.5, true, 0, {kein_ergebnis}},
        {0, 0.5, true, 7, {VM_Fehlertext(7)}},
        // A type without verifications has verified nothing.
        {7, 0.5, false, 0, {"Der Sto\xE1typ ist undefiniert, es gibt keinen Nachweis f\x81r ihn."}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.typ << " " << f.u << " " << f.code_brett);
        auto d = Ergebnis_Stoss(0);
        d->stoss.stosstyp = f.typ;
        d->max_ausnutzung = f.u;
        // The board's entry is the last one in the fixture's result list, so this leaves the entry
        // of the fasteners in place.
        if (f.ohne_brett) d->ergebnisse.removeLast();
        d->code_stossbrett = f.code_brett;
        const std::string t = Zusammenfassung(*d);
        std::vector<std::string> soll = {"\xCE@1. Zusammenfassung", Nicht_Nachgewiesen};
        soll.insert(soll.end(), f.gruende.begin(), f.gruende.end());
        // Comparing the complete list of lines also rules out additional reasons, for example one
        // for the fasteners, whose entry is still there.
        EXPECT_EQ(Zeilen(t), soll) << t;
        EXPECT_EQ(t.find("Gesamtausnutzung"), std::string::npos);
        EXPECT_EQ(t.substr(t.size() - 16), "#SETBOOKMARK\n15\n");
    }
}

// Both verifications of a board joint stopped: both reasons, in the order of the
// calculation.
TEST(Fram52ResultsSummary, EveryVerificationThatStoppedIsNamed) {
    auto d = Ergebnis_Stoss(2);
    d->ergebnisse.clear();
    // The larger code belongs to the verification that comes first, so an output sorted by code
    // would fail: the text of 11 has to stand before that of 7.
    d->code_verbindung = 11;
    d->code_stossbrett = 7;
    const std::string t = Zusammenfassung(*d);
    const std::vector<std::string> soll = {"\xCE@1. Zusammenfassung", Nicht_Nachgewiesen, VM_Fehlertext(11),
                                           VM_Fehlertext(7)};
    EXPECT_EQ(Zeilen(t), soll) << t;
}

// ---- the spacing per metre ----

TEST(Fram52ResultsSpacing, PerMetreOrDashesForASpacingThatIsNotPositive) {
    // The count is 1000 mm divided by the spacing: 1000 / 120 = 8.333.
    EXPECT_STREQ(Anzahl_pro_Meter(120.0), "8.333");
    EXPECT_STREQ(Anzahl_pro_Meter(1000.0), "1.000");
    // Plain division would give infinity for 0, a negative count for -50 and 0.000 for an infinite
    // spacing; the dashes replace all of these, and NaN too.
    for (double a : {0.0, -50.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_STREQ(Anzahl_pro_Meter(a), "---") << a;
}

} // namespace

// The load-case table: rows of the active load cases, columns by connection type and
// moment, decimals, category texts, and the load-duration line of the imposed loads.
#include <gtest/gtest.h>

#include <iterator>

#include "core_charset.h"
#include "fram52_loads_chapter.h"
#include "fram52_report_fixture.h"
#include "list_file_fixture.h"
#include "report_table_columns.h"

namespace {

using r3test::Hat_Zeile;
using r3test::Stoss;
using r3test::Textzeilen;

std::string Tabelle(FRAM52_DATA& d) {
    return Written_List([&](FILE* f) { d.Print_Eingabedaten_Lasten(f); });
}

// The table block alone, without the lines written after it.
std::string Nur_Tabelle(FRAM52_DATA& d) {
    const std::string t = Tabelle(d);
    const size_t von = t.find("#SHOWTABLE");
    if (von == std::string::npos) return std::string();
    return t.substr(von, t.find("#END_OF_TEXT", von) - von);
}

// Text lines of the table block: header counts, column line, tab stops, titles, units,
// rows, then the imposed-load line.
std::vector<std::string> Zeilen(FRAM52_DATA& d) { return Textzeilen(Tabelle(d)); }

void Alle_Aus(FRAM52_DATA& d) {
    for (FUGEN_LASTFALL& lf : d.lastfaelle) lf.aktiv = 0;
}

TEST(Fram52Loads, TextsOfTheActionCategories) {
    const char* texte[] = {"Eigengewicht", "st\x84ndige Lasten", "Nutzlasten", "Schnee",
                           "Wind",         "Erdbeben",          "Schnee NN>1000m"};
    for (int i = 0; i < static_cast<int>(std::size(texte)); ++i) EXPECT_STREQ(Lastart_Text(i), texte[i]) << i;
    // A category read from a file that lies outside the table.
    EXPECT_STREQ(Lastart_Text(7), "undefiniert");
    EXPECT_STREQ(Lastart_Text(-1), "undefiniert");
    EXPECT_STREQ(Lastfall_KLED_Text(5), "kurz/sehr kurz");
    EXPECT_STREQ(Lastfall_KLED_Text(9), "undefiniert");
    EXPECT_STREQ(Lastfall_KLED_Text(-3), "undefiniert");
}

TEST(Fram52Loads, NoActiveLoadCaseNoTableAndNoImposedLine) {
    auto d = Stoss(0);
    Alle_Aus(*d);
    const std::string t = Tabelle(*d);
    EXPECT_EQ(t, "#SETBOOKMARK\n1 \xAESchnittgr\x94\xE1" "en\xAF\n");
}

TEST(Fram52Loads, RowsKeepTheNumbersOfTheirPositions) {
    auto d = Stoss(1);  // positions 0 and 3 active, snow above 1000 m
    const std::vector<std::string> z = Zeilen(*d);
    ASSERT_EQ(z.size(), 7u);
    // "Schnee NN>1000m" (15 characters) stands whole: the category column is 16 wide
    // (it was cut to "Schnee NN>10", then broken into two rows).
    EXPECT_EQ(z[5], " LF1     Eigengewicht      -2.000    3.100    0.000  Dach        ");
    EXPECT_EQ(z[6], " LF4     Schnee NN>1000m    0.000    4.250    0.000  Schnee s=3,2");
    d->schnee_ueber_1000 = 0;
    ASSERT_EQ(Zeilen(*d).size(), 7u);
    EXPECT_EQ(Zeilen(*d)[6], " LF4     Schnee          0.000    4.250    0.000  Schnee s=3,2");
}

// The moment column appears only when some row carries more than 0.00001 kNm/m, and only
// for the connection types that carry a moment.
TEST(Fram52Loads, MomentColumnByThresholdAndType) {
    auto d = Stoss(6);
    for (FUGEN_LASTFALL& lf : d->lastfaelle) lf.m_yy = -0.00001;
    EXPECT_EQ(Tabelle(*d).find("m\xCE\\yy,k"), std::string::npos);
    d->lastfaelle[4].m_yy = 0.00002;
    EXPECT_NE(Tabelle(*d).find("m\xCE\\yy,k"), std::string::npos);
    d->lastfaelle[4].m_yy = 0.00002;
    d->lastfaelle[4].aktiv = 0;  // an inactive case does not count
    EXPECT_EQ(Tabelle(*d).find("m\xCE\\yy,k"), std::string::npos);
    for (int typ : {3, 4, 5}) {
        auto c = Stoss(typ);
        for (FUGEN_LASTFALL& lf : c->lastfaelle) lf.m_yy = 5.0;
        EXPECT_EQ(Nur_Tabelle(*c).find("m\xCE\\yy,k"), std::string::npos) << typ;
    }
}

struct Spaltenfall {
    int typ;
    int spalten;
    bool n_yy;
    bool q_y;
};

void PrintTo(const Spaltenfall& f, std::ostream* os) { *os << "STOSSTYP " << f.typ; }

class Fram52LoadColumns : public ::testing::TestWithParam<Spaltenfall> {};

TEST_P(Fram52LoadColumns, ColumnsOfTheConnectionType) {
    auto d = Stoss(0);
    d->stoss.stosstyp = GetParam().typ;
    for (FUGEN_LASTFALL& lf : d->lastfaelle) lf.m_yy = 0.0;
    const std::string t = Nur_Tabelle(*d);
    const std::string kopf = " 1 1 -1 -1 " + std::to_string(GetParam().spalten - 1) + "\n";
    EXPECT_NE(t.find(kopf), std::string::npos) << t;
    EXPECT_EQ(t.find("n\xCE\\yy,k") != std::string::npos, GetParam().n_yy);
    EXPECT_EQ(t.find("q\xCE\\y,k") != std::string::npos, GetParam().q_y);
    EXPECT_NE(t.find("n\xCE\\xy,k"), std::string::npos);
    EXPECT_NE(t.find("Bezeichnung"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Fram52Report, Fram52LoadColumns,
                         ::testing::Values(Spaltenfall{0, 6, true, true}, Spaltenfall{1, 6, true, true},
                                           Spaltenfall{2, 6, true, true}, Spaltenfall{3, 4, false, false},
                                           Spaltenfall{4, 5, true, false}, Spaltenfall{5, 5, true, false},
                                           Spaltenfall{6, 6, true, true}, Spaltenfall{7, 5, true, false}));

TEST(Fram52Loads, DecimalsOfTheForceColumns) {
    auto d = Stoss(6);
    d->druck.nachkommastellen = 2;
    std::vector<std::string> z = Zeilen(*d);
    ASSERT_GE(z.size(), 6u);
    EXPECT_EQ(z[5], " LF1     Eigengewicht    1.00    2.50    7.00  G           ");
    d->druck.nachkommastellen = 0;
    z = Zeilen(*d);
    // 2.5 rounds to the even 2, as printf does.
    EXPECT_EQ(z[5], " LF1     Eigengewicht      1     2      7  G           ");
}

// Category and comment texts longer than the least cell stand whole where the line has
// room (they were cut to "st\x84ndige Las" and "ein sehr lan", then broken into rows).
TEST(Fram52Loads, LongTextsStandWholeWhereTheLineHasRoom) {
    auto d = Stoss(0);
    Alle_Aus(*d);
    d->lastfaelle[1].aktiv = 2;
    d->lastfaelle[1].lastart = 1;
    d->lastfaelle[1].name = QStringLiteral("ein sehr langer Kommentar zum Lastfall");
    d->lastfaelle[1].m_yy = 0.0;
    const std::vector<std::string> z = Zeilen(*d);
    ASSERT_EQ(z.size(), 6u);
    EXPECT_EQ(z[5], " LF2     st\x84ndige Lasten    0.000    1.200    0.000  ein sehr langer Kommentar zum Lastfall");
}

// The comment column takes what the line of the table style leaves: 106 characters at
// no left margin, each cell its width and a blank. Beside "Nr" (7 + 1), "Typ" with
// "Eigengewicht" (13 + 1) and k force columns of 3 decimals (8 + 1 each) the comment's
// cell has 106 - 8 - 14 - 9 k - 1 characters with its blank and shows one less: with
// k = 3 (splice board on top, no moment) 56 and 55, k = 4 (with the moment) 47 and 46,
// k = 1 (VOVO 90: n_xy,k only) 74 and 73. A comment that long stands in one row and the
// row fills the line (106 characters; the lines read here lose the row's first blank,
// 105); one character more goes on in the row below, broken between its words, and the
// column is as wide as its longest line and its blank. The comments are words of nine
// characters and a blank: 56 characters break after five words (49), 47 after four
// (39), 74 after seven (69); the rows are then 8 + 14 + 27 + 50 + 1 = 100, 8 + 14 + 36
// + 40 + 1 = 99 and 8 + 14 + 9 + 70 + 1 = 102 long, read as 99, 98 and 101.
TEST(Fram52Loads, TheCommentColumnTakesTheRoomTheLineLeaves) {
    struct Fall {
        int typ;
        double moment;
        std::size_t zeichen;  // characters of the comment
        std::size_t zeilen;   // its rows
        std::size_t laenge;   // characters of each row line as read
    } const faelle[] = {
        {0, 0.0, 55, 1, 105}, {0, 0.0, 56, 2, 99},  {0, 1.0, 46, 1, 105},
        {0, 1.0, 47, 2, 98},  {3, 0.0, 73, 1, 105}, {3, 0.0, 74, 2, 101},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "typ " << f.typ << ", " << f.zeichen << " characters");
        auto d = Stoss(f.typ);
        Alle_Aus(*d);
        FUGEN_LASTFALL& lf = d->lastfaelle[0];
        lf.aktiv = 1;
        lf.lastart = 0;
        lf.m_yy = f.moment;
        std::string text;
        while (text.size() < f.zeichen) text += text.size() % 10 == 9 ? ' ' : 'x';
        lf.name = QString::fromLatin1(text.c_str());
        const std::vector<std::string> z = Zeilen(*d);
        ASSERT_EQ(z.size(), 5 + f.zeilen);
        for (std::size_t i = 5; i < z.size(); ++i) EXPECT_EQ(z[i].size(), f.laenge) << z[i];
        // Nothing of the comment is lost: its words, row by row.
        std::string gezeigt;
        for (std::size_t i = 5; i < z.size(); ++i) {
            const std::size_t von = z[i].find('x');
            ASSERT_NE(von, std::string::npos) << z[i];
            gezeigt += (gezeigt.empty() ? "" : " ") + z[i].substr(von, z[i].find_last_not_of(' ') + 1 - von);
        }
        EXPECT_EQ(gezeigt, text);
    }
    // A word longer than the room: cut where the room ends, the rest below.
    auto d = Stoss(0);
    Alle_Aus(*d);
    d->lastfaelle[0].aktiv = 1;
    d->lastfaelle[0].lastart = 0;
    d->lastfaelle[0].m_yy = 0.0;
    d->lastfaelle[0].name = QString(60, QLatin1Char('w'));
    const std::vector<std::string> z = Zeilen(*d);
    ASSERT_EQ(z.size(), 7u);
    EXPECT_EQ(z[5].substr(z[5].size() - 55), std::string(55, 'w'));
    EXPECT_EQ(z[6].substr(z[6].size() - 55), std::string(5, 'w') + std::string(50, ' '));
}

// A category read from a file outside the table prints "undefiniert".
TEST(Fram52Loads, AnUnknownCategoryIsUndefined) {
    auto d = Stoss(0);
    Alle_Aus(*d);
    d->lastfaelle[4].aktiv = 2;
    d->lastfaelle[4].lastart = 17;
    const std::vector<std::string> z = Zeilen(*d);
    // The sample's comment "Scheibenschub Wind" stands whole in its row.
    ASSERT_EQ(z.size(), 6u);
    EXPECT_NE(z[5].find("Scheibenschub Wind"), std::string::npos) << z[5];
    EXPECT_EQ(z[5].substr(0, 22), " LF5     undefiniert  ") << z[5];
}

TEST(Fram52Loads, LoadDurationOfTheImposedLoads) {
    auto d = Stoss(0);
    d->kled_nutzlast_auto = 0;
    d->kled_nutzlast = 5;
    EXPECT_TRUE(Hat_Zeile(Tabelle(*d), "LF 3, Nutzlasten Lasteinwirkungsdauer kurz/sehr kurz"));
    EXPECT_EQ(d->lastfaelle[2].kled, 5);
    d->kled_nutzlast_auto = 1;  // automatic: medium-term
    EXPECT_TRUE(Hat_Zeile(Tabelle(*d), "LF 3, Nutzlasten Lasteinwirkungsdauer mittel"));
    d->lastfaelle[2].aktiv = 0;
    EXPECT_EQ(Tabelle(*d).find("Lasteinwirkungsdauer"), std::string::npos);
}

TEST(Fram52Loads, AShortLoadVectorIsRead) {
    auto d = Stoss(0);
    d->lastfaelle.resize(2);
    const std::vector<std::string> z = Zeilen(*d);
    ASSERT_EQ(z.size(), 7u);
    EXPECT_EQ(z[6].substr(0, 9), " LF2     ");
}

} // namespace

// Texts broken into the lines of a 13-byte cell (12 characters): at blanks, a word
// longer than a line cut at 12.
TEST(Fram52Loads, TextsBreakIntoLinesOfTheirCell) {
    struct Fall {
        const char* text;
        std::vector<std::string> zeilen;
    } const faelle[] = {
        {"st\x84ndige Lasten", {"st\x84ndige", "Lasten"}},
        {"Schnee NN>1000m", {"Schnee", "NN>1000m"}},
        {"Decke Eigengewicht", {"Decke", "Eigengewicht"}},  // 12 characters fit
        {"Schnee s=3,2", {"Schnee s=3,2"}},
        {"Scheibenschub aus Wind", {"Scheibenschu", "b aus Wind"}},
        {"ein sehr langer Kommentar zum Lastfall", {"ein sehr", "langer", "Kommentar", "zum Lastfall"}},
        {"  Dach \n Nord ", {"Dach Nord"}},
        {"", {""}},
        {nullptr, {""}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Report_Text_Zeilen(f.text, 13), f.zeilen) << (f.text ? f.text : "(null)");
}

// A comment longer than the room goes on in the rows below it, under blank force cells;
// the next load case keeps its own row. Beside "st\x84ndige Lasten" (category column 16)
// and three force columns the comment has 106 - 8 - 17 - 27 - 1 = 53 with its blank,
// 52 characters a row:
// "Decke Eigengewicht aus Brettsperrholz, Estrich," (47) and "Trittschall und Belag".
TEST(Fram52Loads, LongCommentsWrapUnderTheirLoadCase) {
    auto d = Stoss(0);
    Alle_Aus(*d);
    d->lastfaelle[0].aktiv = 2;
    d->lastfaelle[0].lastart = 0;
    d->lastfaelle[0].name = QStringLiteral("Decke Eigengewicht aus Brettsperrholz, Estrich, Trittschall und Belag");
    d->lastfaelle[1].aktiv = 2;
    d->lastfaelle[1].lastart = 1;
    d->lastfaelle[1].name = QStringLiteral("Scheibenschub");
    for (FUGEN_LASTFALL& lf : d->lastfaelle) lf.m_yy = 0.0;
    const std::vector<std::string> z = Zeilen(*d);
    ASSERT_EQ(z.size(), 8u);
    for (std::size_t i = 6; i < 8; ++i) EXPECT_EQ(z[i].size(), z[5].size()) << z[i];
    EXPECT_NE(z[5].find("LF1"), std::string::npos);
    EXPECT_NE(z[5].find("Decke Eigengewicht aus Brettsperrholz, Estrich,"), std::string::npos) << z[5];
    EXPECT_EQ(z[6].find_first_not_of(' ', 1), z[5].find("Decke")) << z[6];
    EXPECT_NE(z[6].find("Trittschall und Belag"), std::string::npos) << z[6];
    EXPECT_NE(z[7].find("LF2"), std::string::npos);
    EXPECT_NE(z[7].find("Scheibenschub"), std::string::npos);
}

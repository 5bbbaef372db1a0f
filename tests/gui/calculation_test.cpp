// The calculation run and the verification display of the main window: result rows
// with bar, colour and percentage, the group colour, the wrapped messages.
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <limits>

#include "app/fram52_data.h"
#include "mainwindow47.h"
#include "rmx_position.h"
#include "widget_hilfen.h"

namespace {

// The three widgets of result row i.
struct Ergebniszeile {
    QLabel* name;
    QProgressBar* balken;
    QLabel* prozent;
};

Ergebniszeile Zeile(MainWindow47& w, int i) {
    auto* grid = qobject_cast<QGridLayout*>(w.gb_ergebnisse->layout());
    return {qobject_cast<QLabel*>(grid->itemAtPosition(i, 0)->widget()),
            qobject_cast<QProgressBar*>(grid->itemAtPosition(i, 1)->widget()),
            qobject_cast<QLabel*>(grid->itemAtPosition(i, 2)->widget())};
}

bool Rot(const QProgressBar* b) { return b->styleSheet().contains(QStringLiteral("#cc0000")); }
bool Gruen(const QProgressBar* b) { return b->styleSheet().contains(QStringLiteral("#006400")); }

const QString Gruppe_Gruen = QStringLiteral(
    "QGroupBox { background-color: #bcffcf; color : green;  border-width: 1px; border-color: green; "
    "border-style: solid; border-radius: 4px;}");
const QString Gruppe_Rot = QStringLiteral(
    "QGroupBox { background-color: #ff9999; color : red;  border-width: 1px; border-color: red; "
    "border-style: solid; border-radius: 4px;}");

void Eintrag(const char* name, double u) {
    Daten.ergebnisse.append(NACHWEIS_ERGEBNIS{QString::fromUtf8(name), u, 0});
    if (u > Daten.max_ausnutzung) Daten.max_ausnutzung = u;
}

void Anzeigen(MainWindow47& w) { ASSERT_TRUE(QMetaObject::invokeMethod(&w, "display_nachweise", Q_ARG(int, 1))); }

class CalculationTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

// Percent p = 100 · u; the bar is p cut toward zero up to 120, red above 100.1 %; the
// text has no decimals, "∞" above 99999 %.
//   0.876  → 87.6 %:   bar 87,  "88 %",  green
//   1.0005 → 100.05 %: bar 100, "100 %", green (within 0.1 % of the limit)
//   1.002  → 100.2 %:  bar 100, "100 %", red
//   1.5    → 150 %:    bar 120, "150 %", red
//   1500   → 150000 %: bar 120, "∞",     red
TEST_F(CalculationTest, ResultRowsShowBarColourAndPercentage) {
    MainWindow47 w;
    struct Fall {
        double u;
        int balken;
        const char* text;
        bool rot;
    };
    const Fall faelle[] = {
        {0.876, 87, "88 %", false}, {1.0005, 100, "100 %", false}, {1.002, 100, "100 %", true},
        {1.5, 120, "150 %", true},  {1500.0, 120, "∞", true},
    };
    Daten.ergebnisse.clear();
    Daten.max_ausnutzung = 0.0;
    for (const Fall& f : faelle) Eintrag("Verbindungsmittel", f.u);
    Anzeigen(w);
    for (int i = 0; i < 5; ++i) {
        const Fall& f = faelle[i];
        SCOPED_TRACE(f.u);
        const Ergebniszeile z = Zeile(w, i);
        EXPECT_EQ(z.name->text(), QStringLiteral("Verbindungsmittel"));
        EXPECT_EQ(z.balken->value(), f.balken);
        EXPECT_EQ(z.prozent->text(), QString::fromUtf8(f.text));
        EXPECT_EQ(Rot(z.balken), f.rot);
        EXPECT_EQ(Gruen(z.balken), !f.rot);
        EXPECT_FALSE(z.name->isHidden() || z.balken->isHidden() || z.prozent->isHidden());
    }
    for (int i = 5; i < MainWindow47::ERGEBNIS_ZEILEN; ++i) {
        const Ergebniszeile z = Zeile(w, i);
        EXPECT_TRUE(z.name->isHidden() && z.balken->isHidden() && z.prozent->isHidden()) << i;
    }
    EXPECT_EQ(w.gb_ergebnisse->styleSheet(), Gruppe_Rot);
}

// Sixteen rows at most; a shorter list afterwards hides and resets the rows it leaves.
TEST_F(CalculationTest, SixteenRowsAtMostAndShorterListsResetTheRest) {
    MainWindow47 w;
    Daten.ergebnisse.clear();
    Daten.max_ausnutzung = 0.0;
    for (int i = 0; i < 17; ++i) Eintrag(i == 16 ? "siebzehn" : "Stoßbrett", 0.01 * i);
    Anzeigen(w);
    for (int i = 0; i < MainWindow47::ERGEBNIS_ZEILEN; ++i) {
        const Ergebniszeile z = Zeile(w, i);
        EXPECT_FALSE(z.name->isHidden()) << i;
        EXPECT_EQ(z.name->text(), QString::fromUtf8("Stoßbrett")) << i;
        EXPECT_EQ(z.prozent->text(), QStringLiteral("%1 %").arg(i)) << i;
    }
    for (QLabel* l : w.findChildren<QLabel*>()) EXPECT_NE(l->text(), QStringLiteral("siebzehn"));

    while (Daten.ergebnisse.size() > 2) Daten.ergebnisse.removeLast();
    Anzeigen(w);
    for (int i = 2; i < MainWindow47::ERGEBNIS_ZEILEN; ++i) {
        const Ergebniszeile z = Zeile(w, i);
        EXPECT_TRUE(z.name->isHidden() && z.balken->isHidden() && z.prozent->isHidden()) << i;
        EXPECT_EQ(z.balken->value(), 0) << i;
        EXPECT_EQ(z.name->text(), QString()) << i;
        EXPECT_EQ(z.prozent->text(), QString()) << i;
    }
}

// The group is green up to an overall 1.001 and red above; a maximum that is not a
// number is no pass; an empty list has no verdict and no colour of its own.
TEST_F(CalculationTest, GroupColourByTheOverallMaximum) {
    MainWindow47 w;
    struct Fall {
        double max;
        int eintraege;
        QString style;
    };
    const Fall faelle[] = {
        {1.001, 1, Gruppe_Gruen}, {0.2, 2, Gruppe_Gruen}, {1.0011, 1, Gruppe_Rot},
        {std::numeric_limits<double>::quiet_NaN(), 1, Gruppe_Rot}, {1.5, 0, QString()}, {0.5, 0, QString()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.max << " " << f.eintraege);
        Daten.ergebnisse.clear();
        for (int i = 0; i < f.eintraege; ++i) Daten.ergebnisse.append(NACHWEIS_ERGEBNIS{QStringLiteral("x"), 0.2, 0});
        Daten.max_ausnutzung = f.max;
        Anzeigen(w);
        EXPECT_EQ(w.gb_ergebnisse->styleSheet(), f.style);
    }
}

// The messages are broken at blanks: a line takes the next word while its length plus
// the word's is at most the width.
TEST(WrapWords, LinesOfAtMostTheWidthPlusOne) {
    struct Fall {
        const char* text;
        int breite;
        const char* umbrochen;
    };
    const Fall faelle[] = {
        {"aaaa bbbb cccc", 9, "aaaa bbbb\ncccc\n"},
        // 4 + 4 ≤ 8: the line becomes one character longer than the width.
        {"aaaa bbbb cccc", 8, "aaaa bbbb\ncccc\n"},
        {"aaaa bbbb cccc", 7, "aaaa\nbbbb\ncccc\n"},
        // Empty words between adjacent blanks are kept.
        {"a  b", 1, "a \nb\n"},
        // A word longer than the width stands alone.
        {"ab abcdefghij c", 5, "ab\nabcdefghij\nc\n"},
        {"", 69, "\n"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(wrap_words(QString::fromUtf8(f.text), f.breite), QString::fromUtf8(f.umbrochen)) << f.text;

    // 20 words of 9 letters (199 characters) at width 69: 7 words make 69 characters, an
    // eighth would make 78; lines of 69, 69 and 59 characters.
    QStringList worte;
    for (int i = 0; i < 20; ++i) worte << QString(9, QChar('a' + i));
    const QStringList zeilen = wrap_words(worte.join(' '), 69).split('\n');
    ASSERT_EQ(zeilen.size(), 4);  // three lines and the empty rest after the last line feed
    EXPECT_EQ(zeilen[0].size(), 69);
    EXPECT_EQ(zeilen[1].size(), 69);
    EXPECT_EQ(zeilen[2].size(), 59);
    EXPECT_TRUE(zeilen[3].isEmpty());
}

} // namespace

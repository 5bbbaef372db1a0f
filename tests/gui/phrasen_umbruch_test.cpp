// Messages broken into lines between their phrases: by the rule, measured in characters,
// and in the result group of the window, measured as the label lays out its text.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTextLayout>
#include <QTest>

#include "app/fram52_data.h"
#include "mainwindow47.h"
#include "phrasen_umbruch.h"
#include "rmx_position.h"

namespace {

int Zeichen(const QString& s) { return s.size(); }

const char* const BRETT =
    "Stoßbrett: die Dicke t = 30 mm liegt außerhalb der Tabelle der Kennwerte von OSB 3 (über 6 bis 25 mm nach "
    "EN 12369-1)";

} // namespace

// The text is 117 characters long; its phrases: "Stoßbrett:" (10), "die Dicke … OSB 3"
// (71) and "(über 6 bis 25 mm nach EN 12369-1)" (34). A line of 82 holds the first two
// (82), 81 does not: the second phrase takes a line of its own. Below 71 the middle
// phrase is broken between its words, at 60 after "Tabelle" (59), and its end shares the
// line with the bracket (23 + 1 + 34 = 58); never within "t = 30 mm", nor after "der"
// (it was "Tabelle der / Kennwerte").
TEST(PhrasenUmbruch, LinesEndBetweenPhrasesWhereThePhrasesFit) {
    struct Fall {
        int breite;
        QStringList zeilen;
    };
    const QString t = QString::fromUtf8(BRETT);
    const QString mitte = QString::fromUtf8("die Dicke t = 30 mm liegt außerhalb der Tabelle der Kennwerte von OSB 3");
    const QString klammer = QString::fromUtf8("(über 6 bis 25 mm nach EN 12369-1)");
    const Fall faelle[] = {
        {117, {t}},
        {116, {QStringLiteral("Stoßbrett: ") + mitte, klammer}},
        {82, {QStringLiteral("Stoßbrett: ") + mitte, klammer}},
        {81, {QStringLiteral("Stoßbrett:"), mitte, klammer}},
        {71, {QStringLiteral("Stoßbrett:"), mitte, klammer}},
        {60,
         {QString::fromUtf8("Stoßbrett: die Dicke t = 30 mm liegt außerhalb der Tabelle"),
          QString::fromUtf8("der Kennwerte von OSB 3 (über 6 bis 25 mm nach EN 12369-1)")}},
        {30,
         {QString::fromUtf8("Stoßbrett: die Dicke t = 30 mm"), QString::fromUtf8("liegt außerhalb der Tabelle"),
          QString::fromUtf8("der Kennwerte von OSB 3"), QString::fromUtf8("(über 6 bis 25 mm nach EN"),
          QString::fromUtf8("12369-1)")}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.breite);
        EXPECT_EQ(Phrasen_Zeilen(t, f.breite, Zeichen), f.zeilen);
    }
    // Blanks between words become one; a word longer than the line stands alone; a
    // number keeps its unit, an operator its neighbours.
    EXPECT_EQ(Phrasen_Zeilen(QStringLiteral("  A  =  -5400 mm², weiter "), 100, Zeichen),
              QStringList{QString::fromUtf8("A = -5400 mm², weiter")});
    EXPECT_EQ(Phrasen_Zeilen(QStringLiteral("A = -5400 mm², weiter"), 5, Zeichen),
              (QStringList{QString::fromUtf8("A = -5400 mm²,"), QStringLiteral("weiter")}));
    EXPECT_EQ(Phrasen_Zeilen(QString(), 10, Zeichen), QStringList{QString()});
}

namespace {

// The lines a label shows: its text laid out as QLabel lays out plain text with word wrap,
// at the width its contents have.
QStringList Gezeigte_Zeilen(const QLabel* label) {
    const int breite = label->contentsRect().width() - 2 * label->margin();
    QStringList zeilen;
    for (const QString& absatz : label->text().split(QLatin1Char('\n'))) {
        QTextLayout layout(absatz, label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
            zeile.setLineWidth(breite);
            zeilen << absatz.mid(zeile.textStart(), zeile.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return zeilen;
}

// The phrases of a message, each up to a colon, comma, semicolon, full stop or closing
// bracket, or up to an opening bracket.
QStringList Phrasen(const QString& text) {
    return text.split(QRegularExpression(QStringLiteral("(?<=[:;,.)]) |(?= \\()")), Qt::SkipEmptyParts);
}

} // namespace

// The result group's refusal, at widths of its label from its longest phrase to the
// whole text: every line ends at the end of a phrase, nothing is lost and every line
// fits. An OSB/2 board over panels of service class 2 is refused with a reason of three
// phrases (the board, the table, what it does not admit) over two lines or more; the
// label broke it wherever the width ended.
TEST(PhrasenUmbruch, TheRefusalInTheResultGroupBreaksBetweenPhrases) {
    j7test::RmxPosition pos;
    MainWindow47 w;
    w.rbDeckOSB->click();
    const int osb2 = w.cobDecklageGuete->findText(QStringLiteral("OSB 2"), Qt::MatchContains);
    ASSERT_GE(osb2, 0);
    w.cobDecklageGuete->setCurrentIndex(osb2);
    w.sb_deck_t->setValue(22.0);
    w.rb_nkl2->click();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.actionCalculation->trigger();
    QTabBar* reiter = w.tabWidget->tabBar();
    QTest::mouseClick(reiter, Qt::LeftButton, Qt::NoModifier, reiter->tabRect(2).center());
    auto* fehler = w.findChild<QLabel*>(QStringLiteral("lb_ergebnis_fehler"));
    ASSERT_NE(fehler, nullptr);
    ASSERT_TRUE(fehler->isVisible());
    const QString grund = fehler->text().simplified();
    const QStringList phrasen = Phrasen(grund);
    ASSERT_GE(phrasen.size(), 3) << grund.toStdString();
    const QFontMetrics fm(fehler->font());
    int laengste = 0;
    for (const QString& p : phrasen) laengste = std::max(laengste, fm.horizontalAdvance(p));
    const int rand = fehler->width() - fehler->contentsRect().width() + 2 * fehler->margin() + 2;
    int breiten = 0;
    for (int breite = laengste + rand; breite < fm.horizontalAdvance(grund) + rand; breite += 25, ++breiten) {
        SCOPED_TRACE(breite);
        fehler->resize(breite, fehler->height());
        const QStringList zeilen = Gezeigte_Zeilen(fehler);
        ASSERT_GE(zeilen.size(), 2);
        EXPECT_EQ(zeilen.join(QLatin1Char(' ')), grund);
        for (int i = 0; i < zeilen.size(); ++i) {
            EXPECT_LE(fm.horizontalAdvance(zeilen[i]), fehler->contentsRect().width()) << zeilen[i].toStdString();
            if (i + 1 == zeilen.size()) continue;
            const bool am_ende = QStringLiteral(":;,.)").contains(zeilen[i].back()) || zeilen[i + 1].startsWith('(');
            EXPECT_TRUE(am_ende) << zeilen[i].toStdString() << " / " << zeilen[i + 1].toStdString();
        }
    }
    EXPECT_GE(breiten, 10) << grund.toStdString();
}

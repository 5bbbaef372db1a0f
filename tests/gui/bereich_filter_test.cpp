// Typed numbers outside the range of a spin box of the window or of its panels: the
// box keeps its value and the status bar names the range as the box writes numbers;
// numbers inside the range are taken, with "," or "." as decimal point.
#include <gtest/gtest.h>

#include "qt_print.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <vector>

#include "app/fram52_data.h"
#include "fenster_hilfen.h"
#include "mainwindow47.h"
#include "rmx_position.h"
#include "vm_ben_assy.h"
#include "vm_seite.h"

namespace {

class BereichFilterTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

const char* const ANFANG = "Eingabe außerhalb des zulässigen Bereichs von ";

void Fokus(QWidget* w, QEvent::Type art) {
    QFocusEvent e(art, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}

// The user enters the box, replaces its text by typing, and ends with Return (or by
// leaving the box).
void Tippen(QAbstractSpinBox* box, const QString& text, bool mit_return) {
    Fokus(box, QEvent::FocusIn);
    box->selectAll();
    QTest::keyClicks(box, text);
    if (mit_return) QTest::keyClick(box, Qt::Key_Return);
    Fokus(box, QEvent::FocusOut);
}

double Wert(const QAbstractSpinBox* box) {
    if (auto* s = qobject_cast<const QSpinBox*>(box)) return s->value();
    return qobject_cast<const QDoubleSpinBox*>(box)->value();
}

} // namespace

TEST_F(BereichFilterTest, NumbersOutsideTheRangeAreRefusedWithTheRange) {
    struct Fall {
        const char* was;
        std::function<QAbstractSpinBox*(MainWindow47&)> box;
        const char* getippt;
        bool mit_return;
        double wert;          // the box's value afterwards
        const char* meldung;  // the status bar afterwards ("" none)
    };
    const auto a1 = [](MainWindow47& w) -> QAbstractSpinBox* { return w.sb_Vm_a1; };
    const auto dicke = [](MainWindow47& w) -> QAbstractSpinBox* { return w.sb_deck_t; };
    const auto assy_d = [](MainWindow47& w) -> QAbstractSpinBox* {
        return j7test::Panel<VM_BEN_ASSY>(w)->sb_ben_d;
    };
    const auto rand = [](MainWindow47& w) -> QAbstractSpinBox* { return w.sb_VM_rand; };
    // The sample: a1 on its computed minimum of 26 mm (released below), board 27 mm of
    // plywood (12.00, the least plywood that holds the SPAX screw's head, to 150 - 30
    // = 120.00 with two decimals, as the fastener evaluation at the end of construction
    // sets the range), the ASSY screw's d = 8.0 (6.0 to 999.0),
    // the rows 40 mm from the joint edge: the SPAX screw of 6 mm with loads across the
    // joint needs a4,t = 6d = 36 mm in the CLT side face (the calculation takes no less),
    // and the two rows 60 mm apart with the board's edge distance B = 42 mm must fit the
    // widest board the width box takes, 999 mm: 2 (rand + 60 + 42) + 1 <= 999 gives
    // rand <= 397 mm.
    const Fall faelle[] = {
        {"a1 below its computed minimum", a1, "20", true, 26, "26 bis 9999"},
        {"a1 inside", a1, "300", true, 300, ""},
        {"a1 at the minimum", a1, "26", true, 26, ""},
        {"a1 left by the focus", a1, "9", false, 26, "26 bis 9999"},
        {"board thickness above", dicke, "1000", true, 27, "12.00 bis 120.00"},
        {"board thickness with a comma", dicke, "22,5", true, 22.5, ""},
        {"board thickness with a point", dicke, "22.75", true, 22.75, ""},
        {"board thickness left by the focus", dicke, "0,05", false, 22.75, "12.00 bis 120.00"},
        {"panel field below", assy_d, "4,5", true, 8.0, "6.0 bis 999.0"},
        {"panel field inside", assy_d, "10", true, 10.0, ""},
        {"edge distance below the panels' minimum", rand, "5", true, 40, "36 bis 397"},
        {"edge distance 0", rand, "0", false, 40, "36 bis 397"},
        {"edge distance on the widest board", rand, "397", true, 397, ""},
        {"edge distance at the minimum", rand, "36", true, 36, ""},
    };
    MainWindow47 w;
    w.cb_Vm_a1->setChecked(false);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        w.statusBar()->clearMessage();
        QAbstractSpinBox* box = f.box(w);
        Tippen(box, QString::fromUtf8(f.getippt), f.mit_return);
        EXPECT_DOUBLE_EQ(Wert(box), f.wert);
        const QString meldung = *f.meldung ? QString::fromUtf8(ANFANG) + QString::fromUtf8(f.meldung) : QString();
        EXPECT_EQ(w.statusBar()->currentMessage(), meldung);
    }
}

TEST_F(BereichFilterTest, ARefusedNumberKeepsTheValueFromBeforeTheTyping) {
    MainWindow47 w;
    // The box takes no number before it is entered; the refused one leaves the value
    // from before, in the box and in its text (without the check the box would put the
    // number on its limit).
    QDoubleSpinBox* t = w.sb_deck_t;
    Fokus(t, QEvent::FocusIn);
    t->selectAll();
    QTest::keyClicks(t, QStringLiteral("5000"));
    QTest::keyClick(t, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(t->value(), 27.0);
    EXPECT_EQ(t->text(), QStringLiteral("27.00"));
    // A valid number afterwards takes the message back; other messages stay.
    t->selectAll();
    QTest::keyClicks(t, QStringLiteral("30"));
    QTest::keyClick(t, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(t->value(), 30.0);
    EXPECT_TRUE(w.statusBar()->currentMessage().isEmpty());
    w.statusBar()->showMessage(QStringLiteral("Berechnung fertig"));
    t->selectAll();
    QTest::keyClicks(t, QStringLiteral("31"));
    QTest::keyClick(t, Qt::Key_Return);
    EXPECT_EQ(w.statusBar()->currentMessage(), QStringLiteral("Berechnung fertig"));
    Fokus(t, QEvent::FocusOut);

    // An integer box keeps a digit that takes the number beyond its maximum (it dropped
    // it, and the number typed so far was taken): the number typed is refused as a whole
    // when it is entered, with the range, and the box keeps its value.
    w.cb_Vm_a1->setChecked(false);
    QSpinBox* a1 = w.sb_Vm_a1;
    Fokus(a1, QEvent::FocusIn);
    a1->selectAll();
    QTest::keyClicks(a1, QStringLiteral("12345"));
    EXPECT_EQ(a1->text(), QStringLiteral("12345"));
    QTest::keyClick(a1, Qt::Key_Return);
    EXPECT_EQ(a1->value(), 26);
    EXPECT_EQ(a1->text(), QStringLiteral("26"));
    EXPECT_EQ(w.statusBar()->currentMessage(), QString::fromUtf8(ANFANG) + QStringLiteral("26 bis 9999"));
    Fokus(a1, QEvent::FocusOut);
}

// A field of whole millimetres takes the number typed or refuses it with the true
// reason, keeping its value; it never takes another number. It dropped each key that
// took the number beyond its maximum and took the rest ("999" became 99 and the rules
// widened the board from 300 to 403 mm; t_gap 10 became 1, b_in 99 became 9), and
// refused a decimal as if it were outside the range. Driven by keys: the fields are
// reached and left by Tab, as the user does.
//
// The sample's ranges: the rows' distance from the joint edge 36 to 397 mm (see above);
// SLOT chosen, t_gap 0 to 5 mm and b_in 0 to 150 - 89 = 61 mm (the thinner panel less the
// connector's depth of 89 mm), both at 0 from the file. A typed "45.0" is the whole
// number 45: the rows at 45 mm need a board of 2 (45 + 60 + 42) + 1 = 295 mm, so the
// sample's 300 mm stays.
TEST_F(BereichFilterTest, AWholeMillimetreFieldTakesTheNumberTypedOrRefusesItWithTheReason) {
    const QString bereich = QString::fromUtf8(ANFANG);
    const QString ganz = QStringLiteral("Eingabe nur in ganzen Millimetern im zulässigen Bereich von ");
    const struct {
        const char* was;
        bool slot;
        QSpinBox* MainWindow47::*feld;
        std::vector<const char*> tasten;  // typed over the selected text; "BackSpace" a key
        const char* text;                  // the field afterwards
        QString meldung;
    } faelle[] = {
        {"beyond the maximum", false, &MainWindow47::sb_VM_rand, {"999"}, "40", bereich + "36 bis 397"},
        {"a decimal point", false, &MainWindow47::sb_VM_rand, {"45.7"}, "40", ganz + "36 bis 397"},
        {"a decimal comma", false, &MainWindow47::sb_VM_rand, {"45,7"}, "40", ganz + "36 bis 397"},
        {"a decimal beyond the range", false, &MainWindow47::sb_VM_rand, {"450.5"}, "40", ganz + "36 bis 397"},
        {"a whole number with decimals", false, &MainWindow47::sb_VM_rand, {"45.0"}, "45", QString()},
        // The rest of a refused text after Backspace is the number typed.
        {"deleted back to a whole number", false, &MainWindow47::sb_VM_rand, {"45.7", "BackSpace", "BackSpace"},
         "45", QString()},
        {"deleted back into the range", false, &MainWindow47::sb_VM_rand, {"450", "BackSpace"}, "45", QString()},
        {"t_gap beyond its maximum", true, &MainWindow47::sb_tgap, {"10"}, "0", bereich + "0 bis 5"},
        {"t_gap inside", true, &MainWindow47::sb_tgap, {"5"}, "5", QString()},
        {"b_in beyond its maximum", true, &MainWindow47::sb_bin, {"99"}, "0", bereich + "0 bis 61"},
        {"b_in with a decimal", true, &MainWindow47::sb_bin, {"30.5"}, "0", ganz + "0 bis 61"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        j7test::Daten_Zuruecksetzen();
        MainWindow47 w;
        j7test::Aktiv_Zeigen(w);
        if (f.slot) {
            QTest::mouseClick(w.rbSLOT, Qt::LeftButton);
            ASSERT_TRUE(w.rbSLOT->isChecked());
        }
        j7test::Hinweise();
        w.setClean();
        QSpinBox* feld = w.*f.feld;
        ASSERT_TRUE(feld->isEnabled());
        feld->setFocus();
        feld->selectAll();
        for (const char* t : f.tasten) {
            if (QLatin1String(t) == QLatin1String("BackSpace")) QTest::keyClick(feld, Qt::Key_Backspace);
            else QTest::keyClicks(feld, QString::fromLatin1(t));
        }
        QTest::keyClick(feld, Qt::Key_Tab);
        EXPECT_FALSE(feld->hasFocus());
        EXPECT_EQ(feld->text(), QString::fromLatin1(f.text));
        EXPECT_EQ(w.statusBar()->currentMessage(), f.meldung);
        // A refused number leaves the joint as it was: the board keeps its width.
        EXPECT_EQ(w.sb_deck_b->value(), 300);
        if (!f.meldung.isEmpty()) {
            EXPECT_TRUE(j7test::Hinweise().empty());
            EXPECT_FALSE(w.isWindowModified());
        }
    }
}

// A typed text that is no number of the box: the box would drop the letters without a
// word ("1e6" in the board thickness became 16 mm). The text keeps what was typed, and
// when it is entered it is refused with the range, the box on its value from before.
TEST_F(BereichFilterTest, ATextThatIsNoNumberIsRefusedWithTheRange) {
    struct Fall {
        const char* was;
        std::function<QAbstractSpinBox*(MainWindow47&)> box;
        const char* getippt;
        bool mit_return;
        const char* meldung;
    };
    const auto a1 = [](MainWindow47& w) -> QAbstractSpinBox* { return w.sb_Vm_a1; };
    const auto dicke = [](MainWindow47& w) -> QAbstractSpinBox* { return w.sb_deck_t; };
    const auto assy_d = [](MainWindow47& w) -> QAbstractSpinBox* {
        return j7test::Panel<VM_BEN_ASSY>(w)->sb_ben_d;
    };
    // The sample: board 27 mm (12.00 to 120.00), a1 released at 26 mm (26 to 9999), the
    // ASSY screw's d = 8.0 (6.0 to 999.0).
    const Fall faelle[] = {
        {"board thickness 1e6", dicke, "1e6", true, "12.00 bis 120.00"},
        {"board thickness 2x5 left by the focus", dicke, "2x5", false, "12.00 bis 120.00"},
        {"integer box 3e2", a1, "3e2", true, "26 bis 9999"},
        {"panel field 1e1", assy_d, "1e1", true, "6.0 bis 999.0"},
    };
    MainWindow47 w;
    w.cb_Vm_a1->setChecked(false);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        w.statusBar()->clearMessage();
        QAbstractSpinBox* box = f.box(w);
        const double vorher = Wert(box);
        const QString text_vorher = box->text();
        Fokus(box, QEvent::FocusIn);
        box->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(f.getippt));
        // The text holds what was typed, letter included.
        EXPECT_EQ(box->findChild<QLineEdit*>()->text(), QString::fromUtf8(f.getippt));
        if (f.mit_return) QTest::keyClick(box, Qt::Key_Return);
        Fokus(box, QEvent::FocusOut);
        EXPECT_DOUBLE_EQ(Wert(box), vorher);
        EXPECT_EQ(box->text(), text_vorher);
        EXPECT_EQ(w.statusBar()->currentMessage(), QString::fromUtf8(ANFANG) + QString::fromUtf8(f.meldung));
    }
}

// A refusal names the range of a number on the page shown, under the rules of the
// connection type and the board chosen: a click on another page's tab, on another
// connection type or on a board material that sets another range, takes it back. It
// stood on the next page and under the next type or material as if it were theirs. Any
// other message of the status bar stays.
TEST_F(BereichFilterTest, ARefusalGoesWithItsPageAndItsConnectionType) {
    MainWindow47 w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTabBar* reiter = w.tabWidget->tabBar();
    const auto reiter_klicken = [reiter](int seite) {
        QTest::mouseClick(reiter, Qt::LeftButton, Qt::NoModifier, reiter->tabRect(seite).center());
    };
    const QString meldung = QString::fromUtf8(ANFANG) + QStringLiteral("12.00 bis 120.00");

    // The board's thickness on the first page, then the fastener's page.
    Tippen(w.sb_deck_t, QStringLiteral("1000"), true);
    ASSERT_EQ(w.statusBar()->currentMessage(), meldung);
    reiter_klicken(1);
    ASSERT_EQ(w.tabWidget->currentIndex(), 1);
    EXPECT_EQ(w.statusBar()->currentMessage(), QString());

    // The same refusal, then the board below instead of on top.
    reiter_klicken(0);
    Tippen(w.sb_deck_t, QStringLiteral("1000"), true);
    ASSERT_EQ(w.statusBar()->currentMessage(), meldung);
    QTest::mouseClick(w.rbDeckUnten, Qt::LeftButton);
    ASSERT_TRUE(w.rbDeckUnten->isChecked());
    EXPECT_EQ(w.statusBar()->currentMessage(), QString());

    // The same refusal, then a steel plate, whose thicknesses run from 0.10 to 80.00 mm
    // (the range of its grade's table): the refusal named the plywood's range, which no
    // longer holds. It stood under the plate.
    QTest::mouseClick(w.rbDeckOben, Qt::LeftButton);
    Tippen(w.sb_deck_t, QStringLiteral("1000"), true);
    ASSERT_EQ(w.statusBar()->currentMessage(), meldung);
    j7test::Knopf_Klick(w.rbDeckStahl);
    ASSERT_TRUE(w.rbDeckStahl->isChecked());
    QCoreApplication::processEvents();
    EXPECT_EQ(w.sb_deck_t->minimum(), 0.1);
    EXPECT_EQ(w.sb_deck_t->maximum(), 80.0);
    EXPECT_EQ(w.statusBar()->currentMessage(), QString());

    // A message that is no refusal stays on another page.
    w.statusBar()->showMessage(QStringLiteral("Berechnung fertig"));
    reiter_klicken(2);
    EXPECT_EQ(w.statusBar()->currentMessage(), QStringLiteral("Berechnung fertig"));
}

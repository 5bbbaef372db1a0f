// Values the window's rules change behind the user are named, field, before and after,
// in one note once the user's step is done, as the connection type switch names what a
// type requires; a field on its "min" follows its minimum as the user asked, unnamed.
//
// The sample position: SPAX countersunk fully threaded screw d = 6 mm, plywood board of
// 27 mm on top (its edge distance B = a4,t = 42 mm), two rows 60 mm apart, the rows 40 mm
// from the joint edge, board 300 mm wide, CLT panels with cover layers parallel to the
// joint. The panels' edge distance R: with wind (n_yy,k = 4.5 kN/m across the joint) the
// loaded edge a4,t = 6d = 36 mm, without it the unloaded edge a4,c = 2.5d = 15 mm.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "app/fram52_data.h"
#include "mainwindow47.h"
#include "platform_record.h"
#include "rmx_position.h"

namespace {

class RuleChangesTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

// The user enters the box, replaces its text by typing and ends with Return.
void Eintippen(QAbstractSpinBox* box, const char* text) {
    QFocusEvent rein(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &rein);
    box->selectAll();
    QTest::keyClicks(box, QString::fromUtf8(text));
    QTest::keyClick(box, Qt::Key_Return);
    QFocusEvent raus(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &raus);
}

void Klicken(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }

// The window as the user sees it: laid out, so that a click hits the button it aims at.
void Zeigen(MainWindow47& w) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
}

// The wind load case (row 4 of the load table) switched on or off, as its check box does.
void Wind(MainWindow47& w, bool an) {
    auto* m = qobject_cast<QStandardItemModel*>(w.tv_schnittgroessen->model());
    m->item(4, 0)->setCheckState(an ? Qt::Checked : Qt::Unchecked);
}

// The notes ("Hinweis") shown once the step is done.
std::vector<std::string> Hinweise() {
    QCoreApplication::processEvents();
    std::vector<std::string> texte;
    for (const auto& box : platform::Recorded_Calls_Of("Message_Box"))
        if (box.args[1] == "Hinweis") texte.push_back(box.args[2]);
    return texte;
}

} // namespace

TEST_F(RuleChangesTest, EachValueTheRulesReplaceIsNamedWithFieldBeforeAndAfter) {
    struct Fall {
        const char* was;
        std::function<void(MainWindow47&)> vorher;  // the state the user has set up
        std::function<void(MainWindow47&)> schritt;  // the user's step
        std::function<QString(MainWindow47&)> feld;  // the replaced field afterwards
        const char* wert;
        const char* hinweis;  // "" none
    };
    const Fall faelle[] = {
        // The rows 20 mm from the joint edge fit while no load crosses the joint (R = 15);
        // with wind they must keep R = 36 mm.
        {"wind switched on",
         [](MainWindow47& w) {
             Wind(w, false);
             Eintippen(w.sb_VM_rand, "20");
         },
         [](MainWindow47& w) { Wind(w, true); }, [](MainWindow47& w) { return w.sb_VM_rand->text(); }, "36",
         "Die Eingabe \"Wind\" erfordert diese Änderungen:\n"
         "Verbindungsmittelabstand vom Fugenrand: 20 mm → 36 mm"},
        // The board must hold both rows: 2 (40 + 80 + 42) + 1 = 325 mm.
        {"row spacing", [](MainWindow47&) {}, [](MainWindow47& w) { Eintippen(w.sb_Vm_a2, "80"); },
         [](MainWindow47& w) { return w.sb_deck_b->text(); }, "325",
         "Die Eingabe \"Abstand der Reihen\" erfordert diese Änderungen:\n"
         "Breite des Stossbretts: 300 mm → 325 mm"},
        // Boards on both faces of 150 mm panels leave a = 150 − 2 · 27 = 96 mm between them;
        // screws from both sides end 4d before the other board: l ≤ 27 + 96 − 24 = 99 mm,
        // so of the 6 mm screw's lengths 80 mm is the longest (alternating ones may reach
        // 2 · 27 + 96 = 150 mm: 140 mm).
        {"screws from both sides",
         [](MainWindow47& w) {
             Klicken(w.rbDeckBeidseitg);
             Klicken(w.rbVmWechselseitig);
             w.cob_vm_l->setCurrentIndex(w.cob_vm_l->findText(QStringLiteral("140 mm")));
             ASSERT_EQ(w.cob_vm_l->currentText(), QStringLiteral("140 mm"));
         },
         [](MainWindow47& w) { Klicken(w.rbVmBeidseitig); }, [](MainWindow47& w) { return w.cob_vm_l->currentText(); },
         "80 mm",
         "Die Eingabe \"beidseitig\" erfordert diese Änderungen:\n"
         "Länge l: 140 mm → 80 mm"},
        // Cover layers across the joint with no load across it: the joint edge is an end
        // of their boards, a3,c = 6d = 36 mm for the screws (R was a4,c = 15). The click
        // unchecks the parallel button first; the step is the one of the button clicked.
        {"cover layers across the joint",
         [](MainWindow47& w) {
             Wind(w, false);
             Eintippen(w.sb_VM_rand, "20");
         },
         [](MainWindow47& w) { Klicken(w.rb_decklagen_senk_1); },
         [](MainWindow47& w) { return w.sb_VM_rand->text(); }, "36",
         "Die Eingabe \"Decklage ┴ zur Fuge\" erfordert diese Änderungen:\n"
         "Verbindungsmittelabstand vom Fugenrand: 20 mm → 36 mm"},
        // On "min" the rows' distance follows R by the user's choice: no word.
        {"on its min",
         [](MainWindow47& w) {
             Wind(w, false);
             Klicken(w.cb_Vm_rand);
             ASSERT_EQ(w.sb_VM_rand->value(), 15);
         },
         [](MainWindow47& w) { Wind(w, true); }, [](MainWindow47& w) { return w.sb_VM_rand->text(); }, "36", ""},
        // A value the new minimum leaves standing is no change.
        {"a value that still fits", [](MainWindow47&) {}, [](MainWindow47& w) { Eintippen(w.sb_Vm_a2, "65"); },
         [](MainWindow47& w) { return w.sb_deck_b->text(); }, "300", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        j7test::Daten_Zuruecksetzen();
        MainWindow47 w;
        Zeigen(w);
        f.vorher(w);
        Hinweise();
        platform::Clear_Recorded_Calls();
        f.schritt(w);
        const std::vector<std::string> hinweise = Hinweise();
        EXPECT_EQ(f.feld(w), QString::fromUtf8(f.wert));
        if (*f.hinweis) {
            ASSERT_EQ(hinweise.size(), 1u);
            EXPECT_EQ(hinweise[0], f.hinweis);
        } else {
            EXPECT_TRUE(hinweise.empty()) << hinweise.front();
        }
    }
}

// A connection type names what its rules change of the spacing along the joint in its
// own message, not in a second one: the X-fix connectors stand at least 300 mm apart,
// where the screws had a1 = 26 mm (released from its "min").
TEST_F(RuleChangesTest, AConnectionTypeNamesTheSpacingInItsOwnMessage) {
    MainWindow47 w;
    Zeigen(w);
    Klicken(w.cb_Vm_a1);
    ASSERT_FALSE(w.cb_Vm_a1->isChecked());
    ASSERT_EQ(w.sb_Vm_a1->value(), 26);
    Hinweise();
    platform::Clear_Recorded_Calls();
    Klicken(w.rbX_FIX_C90);
    EXPECT_EQ(w.sb_Vm_a1->value(), 300);
    const std::vector<std::string> hinweise = Hinweise();
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0].rfind("Der Verbindungstyp \"X-fix C 90 (Scheibenschub  und Normalkraft)\" erfordert diese "
                                "Änderungen:\n",
                                0),
              0u)
        << hinweise[0];
    EXPECT_NE(hinweise[0].find("\nVerbindungsmittelabstand in Fugenrichtung: 26 mm → 300 mm"), std::string::npos)
        << hinweise[0];
}


// A number is typed digit by digit, and the window's rules run with every digit that
// makes a number of the box: the note waits until the number is entered, with Return or
// by leaving the box, and names what the whole number changed. Shown while the user
// types, it would take the next digit ("1000" became 100) or be closed by the Return
// that enters the number, unread. Row spacing 250 mm: the board must hold both rows,
// 2 (40 + 250 + 42) + 1 = 665 mm; on the way, "25" is a spacing of its own (the least
// is the plywood board's a2 = 20.4 mm), which the 300 mm board holds:
// 2 (40 + 25 + 42) + 1 = 215 mm.
TEST_F(RuleChangesTest, ATypedNumberIsNamedOnceItIsEntered) {
    const struct {
        const char* was;
        std::function<void(MainWindow47&)> eingeben;
    } enden[] = {
        {"Return", [](MainWindow47& w) { QTest::keyClick(w.sb_Vm_a2, Qt::Key_Return); }},
        {"the focus leaves the box", [](MainWindow47& w) { w.sb_VM_rand->setFocus(); }},
    };
    for (const auto& ende : enden) {
        SCOPED_TRACE(ende.was);
        j7test::Daten_Zuruecksetzen();
        MainWindow47 w;
        Zeigen(w);
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.sb_Vm_a2->setFocus();
        ASSERT_TRUE(w.sb_Vm_a2->hasFocus());
        w.sb_Vm_a2->selectAll();
        Hinweise();
        platform::Clear_Recorded_Calls();
        // Key by key, the event loop running in between as it does for the user.
        for (const char* ziffer : {"2", "5", "0"}) {
            QTest::keyClicks(w.sb_Vm_a2, QString::fromLatin1(ziffer));
            EXPECT_TRUE(Hinweise().empty()) << "after the key " << ziffer;
        }
        EXPECT_EQ(w.sb_Vm_a2->value(), 250);
        EXPECT_EQ(w.sb_deck_b->value(), 665);
        ende.eingeben(w);
        const std::vector<std::string> hinweise = Hinweise();
        ASSERT_EQ(hinweise.size(), 1u);
        EXPECT_EQ(hinweise[0],
                  "Die Eingabe \"Abstand der Reihen\" erfordert diese Änderungen:\n"
                  "Breite des Stossbretts: 300 mm → 665 mm");
    }
}

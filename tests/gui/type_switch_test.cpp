// Switching the connection type on the sample (SPAX full-thread screw 6 × 100 mm, board
// of plywood F20/10 27 × 300 mm, "min" unticked, panels X-150/5s of 150 mm): the new
// type changes only what its rules require and names those changes in one message; a
// type the user comes back to gets back the whole fastener (kind, size, grade, options,
// the user-defined values) and board width the user had entered for it, unless the user
// has changed them meanwhile, and names what it gives back as well (the user sees the
// field change both ways).
#include <gtest/gtest.h>

#include "qt_print.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <functional>

#include "app/fram52_data.h"
#include "catalogues/vm_typ.h"
#include "mainwindow47.h"
#include "platform_record.h"
#include "rmx_position.h"
#include "vm_ben_assy.h"
#include "vm_ben_nagel.h"
#include "vm_seite.h"

namespace {

class TypeSwitchTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;

    // The notes once the step is done (a step's note waits for the rules it runs).
    static std::vector<std::string> Meldungen() {
        QCoreApplication::processEvents();
        std::vector<std::string> texte;
        for (const auto& c : platform::Recorded_Calls_Of("Message_Box")) texte.push_back(c.args[2]);
        platform::Clear_Recorded_Calls();
        return texte;
    }
    // Kind, diameter, length and board width as the page shows them.
    static std::string Stand(MainWindow47& w) {
        const QTreeWidgetItem* art = w.tree_vm->currentItem();
        return (art ? art->text(0) : QString()).toStdString() + " | " + w.cob_vm_d->currentText().toStdString() +
               " | " + w.cob_vm_l->currentText().toStdString() + " | " + std::to_string(w.sb_deck_b->value());
    }
    // M12 bolts through boards on both faces, as the user chooses them.
    static void Bolzen_M12_Beidseitig(MainWindow47& w) {
        w.rbDeckBeidseitg->click();
        j7test::Waehlen(w, VM_BOLZEN);
        w.cob_vm_d->setCurrentIndex(w.cob_vm_d->findText(QStringLiteral("12.00 mm")));
    }
    static std::string Kopf(const char* typ) {
        return std::string("Der Verbindungstyp \"") + typ + "\" erfordert diese Änderungen:\n";
    }
    // The note of a type that gives back what the user had entered for it.
    static std::string Zurueck(const char* typ) {
        return std::string("Der Verbindungstyp \"") + typ + "\" stellt diese Eingaben wieder her:\n";
    }
};

const char* const BEIDSEITIG = "eingelassene Stoßbretter beidseitig";
const char* const VOLLGEWINDE = "Vollgewindeschrauben unter 45°";
const char* const OBEN = "eingelassenes Stoßbrett oben";
// A bolt given back after the 45° type's SPAX screw (a bolt has no length: "–").
const char* const BOLZEN_ZURUECK = "Verbindungsmittel: SPAX Senkkopf Vollgewinde → Bolzen\n"
                                   "Durchmesser d: 8.00 mm → 12.00 mm\n"
                                   "Länge l: 120 mm → –";

} // namespace

// Boards on both faces fastened from both sides leave l <= t + (150 - 2t) - 4d = 150 -
// 27 - 24 = 99 mm for d = 6: the 100 mm screw gives way to the first allowed length,
// 80 mm, and the window says so. Back on one board the 100 mm screw comes back, named.
TEST_F(TypeSwitchTest, ALengthTheTypeRefusesIsNamedAndComesBack) {
    MainWindow47 w;
    const std::string spax = w.tree_vm->currentItem()->text(0).toStdString();
    ASSERT_EQ(Stand(w), spax + " | 6.00 mm | 100 mm | 300");
    Meldungen();
    w.rbDeckBeidseitg->click();
    EXPECT_EQ(Stand(w), spax + " | 6.00 mm | 80 mm | 300");
    EXPECT_EQ(Meldungen(), std::vector<std::string>{Kopf(BEIDSEITIG) + "Länge l: 100 mm → 80 mm"});
    w.rbDeckOben->click();
    EXPECT_EQ(Stand(w), spax + " | 6.00 mm | 100 mm | 300");
    EXPECT_EQ(Meldungen(), std::vector<std::string>{Zurueck(OBEN) + "Länge l: 80 mm → 100 mm"});
}

// Screws at 45° are thicker than 7.9 mm and reach across the panel at most (l <= 150 ·
// √2 = 212 mm): 6 × 100 becomes 8 × 120, the first allowed. Back on the board the
// 6 × 100 screw and the 300 mm board come back (today 8 × 120 and 329 mm stayed), named.
TEST_F(TypeSwitchTest, ThroughTheFortyFiveDegreeTypeAndBack) {
    MainWindow47 w;
    const std::string spax = w.tree_vm->currentItem()->text(0).toStdString();
    Meldungen();
    w.rbVollgewinde->click();
    EXPECT_EQ(Stand(w), spax + " | 8.00 mm | 120 mm | 300");
    EXPECT_EQ(Meldungen(), std::vector<std::string>{Kopf(VOLLGEWINDE) +
                                                    "Durchmesser d: 6.00 mm → 8.00 mm\nLänge l: 100 mm → 120 mm"});
    w.rbDeckOben->click();
    EXPECT_EQ(Stand(w), spax + " | 6.00 mm | 100 mm | 300");
    EXPECT_EQ(Meldungen(), std::vector<std::string>{Zurueck(OBEN) +
                                                    "Durchmesser d: 8.00 mm → 6.00 mm\nLänge l: 120 mm → 100 mm"});
}

// M12 bolts chosen for boards on both faces: the 45° type has no bolts (they give way
// to the full-thread SPAX screw), and back on both faces the bolts come back, named
// (today SPAX 4.5 × 50 stayed).
TEST_F(TypeSwitchTest, BoltsComeBackAfterTheFortyFiveDegreeType) {
    MainWindow47 w;
    Bolzen_M12_Beidseitig(w);
    const std::string bolzen = Stand(w);
    ASSERT_NE(bolzen.find("12.00 mm"), std::string::npos) << bolzen;
    Meldungen();
    w.rbVollgewinde->click();
    EXPECT_EQ(w.tree_vm->currentItem()->data(0, Qt::UserRole).toInt(), VM_SPAX_SENKKOPF_VG);
    const auto meldungen = Meldungen();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].rfind(Kopf(VOLLGEWINDE) + "Verbindungsmittel: ", 0), 0u) << meldungen[0];
    w.rbDeckBeidseitg->click();
    EXPECT_EQ(Stand(w), bolzen);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{Zurueck(BEIDSEITIG) + BOLZEN_ZURUECK});
}

// What the user changes after a switch is the user's: back on the first type it stays.
// A type whose rules the fastener already meets changes nothing and says nothing.
TEST_F(TypeSwitchTest, AChangeMadeMeanwhileStaysAndATypeThatNeedsNothingSaysNothing) {
    MainWindow47 w;
    const std::string spax = w.tree_vm->currentItem()->text(0).toStdString();
    w.rbDeckBeidseitg->click();
    w.sb_deck_b->setValue(320);
    w.rbDeckOben->click();
    EXPECT_EQ(Stand(w), spax + " | 6.00 mm | 100 mm | 320");
    Meldungen();
    for (QRadioButton* b : {w.rbDeckUnten, w.rbSLOT, w.rbX_FIX_C90, w.rbDeckOben}) {
        SCOPED_TRACE(b->text().toStdString());
        b->click();
        EXPECT_EQ(Stand(w), spax + " | 6.00 mm | 100 mm | 320");
        EXPECT_TRUE(Meldungen().empty());
    }
}

// M12 bolts of grade FK 4.6 through boards on both faces. The 45° type has no bolts: the
// window names the change to the SPAX screw (a bolt has no length: "–"). Back on both
// faces the whole bolt comes back, grade included (it came back as FK 3.6, the first
// grade, with F_v,Rk 6068 N instead of 6634 N).
//
// F_v,Rk per shear plane, timber double shear (EN 1995-1-1, 8.7): side members the
// plywood boards t_1 = 27 mm with f_h,1 = 33.495 N/mm², middle member the panel between
// them t_2 = 150 - 2 · 27 = 96 mm with f_h,2 = 16.161 N/mm² (the embedment strengths
// of this joint, the same for both grades), d = 12 mm, beta = 16.161 / 33.495 = 0.4825.
// M_y,Rk = 0.3 f_u,k d^2.6 with 12^2.6 = 639.55: FK 4.6 (400 N/mm²) 76745 Nmm, FK 3.6
// (300 N/mm²) 57559 Nmm. Mode (j) governs, 1.05 f_h,1 t_1 d / (2 + beta) =
// 1.05 · 10852 / 2.4825 = 4590.2 N times
//   sqrt(2 beta (1 + beta) + 4 beta (2 + beta) M_y / (f_h,1 d t_1²)) - beta,
// with f_h,1 d t_1² = 293016 Nmm: FK 4.6 sqrt(1.4306 + 4.7912 · 0.26192) - 0.4825 =
// 1.15625 -> 5307.4 N, FK 3.6 sqrt(1.4306 + 4.7912 · 0.19644) - 0.4825 = 1.05756 ->
// 4854.4 N; the rope effect of a bolt adds 25 % of it (F_ax,Rk / 4 = 4163 N is more):
// 6634 N and 6068 N. Modes (g) 10852 N, (h) 0.5 · 16.161 · 96 · 12 = 9309 N and (k)
// 1.15 sqrt(2 beta / (1 + beta)) sqrt(2 M_y f_h,1 d) · 1.25 = 9110 N (FK 4.6) are more.
TEST_F(TypeSwitchTest, TheWholeBoltComesBackGradeIncluded) {
    MainWindow47 w;
    Bolzen_M12_Beidseitig(w);
    w.cob_vm_guete->setCurrentIndex(w.cob_vm_guete->findText(QStringLiteral("FK 4.6")));
    const auto bolzen = [&w] {
        return Stand(w) + " | " + w.cob_vm_guete->currentText().toStdString() + " | " +
               w.sb_frei_fuk->text().toStdString() + " | " + w.lb_FvRk->text().toStdString();
    };
    ASSERT_EQ(bolzen(), "Bolzen | 12.00 mm |  | 300 | FK 4.6 | 400.0 | 6634 N");
    Meldungen();
    w.rbVollgewinde->click();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{Kopf(VOLLGEWINDE) +
                                                    "Verbindungsmittel: Bolzen → SPAX Senkkopf Vollgewinde\n"
                                                    "Durchmesser d: 12.00 mm → 8.00 mm\n"
                                                    "Länge l: – → 120 mm"});
    w.rbDeckBeidseitg->click();
    EXPECT_EQ(bolzen(), "Bolzen | 12.00 mm |  | 300 | FK 4.6 | 400.0 | 6634 N");
    EXPECT_EQ(Meldungen(), std::vector<std::string>{Zurueck(BEIDSEITIG) + BOLZEN_ZURUECK});
}

// Inputs of the fastener that a type forces and that are named and come back:
// - the user-defined ASSY screw is fully threaded at 45°;
// - a user-defined nail through boards on both faces ends 4d short of the far board's
//   face: l <= (150 - 2 · 27) + 27 - 4 · 3.4 = 109.4 mm for the panel's d = 3.4 mm.
TEST_F(TypeSwitchTest, ForcedInputsOfTheFastenerAreNamedAndComeBack) {
    const struct {
        const char* name;
        std::function<QWidget*(MainWindow47&)> eingeben;  // the user's entry, and its widget
        QRadioButton* MainWindow47::*typ;
        const char* typ_text;
        const char* zeile;
        const char* wieder;  // the line of the entry given back
        const char* eigen;   // the user's entry as the widget shows it
    } faelle[] = {
        {"ASSY-Gewinde",
         [](MainWindow47& w) -> QWidget* {
             j7test::Waehlen(w, VM_ASSY_BENUTZER);
             QComboBox* gewinde = j7test::Panel<VM_BEN_ASSY>(w)->cob_ben_gewinde;
             gewinde->setCurrentIndex(gewinde->findText(QStringLiteral("Teilgewinde")));
             return gewinde;
         },
         &MainWindow47::rbVollgewinde, VOLLGEWINDE, "ASSY Gewinde: Teilgewinde → Vollgewinde",
         "ASSY Gewinde: Vollgewinde → Teilgewinde", "Teilgewinde"},
        {"Nagel-Länge",
         [](MainWindow47& w) -> QWidget* {
             j7test::Waehlen(w, VM_NAGEL);
             VM_BEN_NAGEL* nagel = j7test::Panel<VM_BEN_NAGEL>(w);
             nagel->gb_frei->setChecked(true);
             nagel->sb_frei_nagel_l->setValue(120.0);
             return nagel->sb_frei_nagel_l;
         },
         &MainWindow47::rbDeckBeidseitg, BEIDSEITIG, "Nagel l: 120.0 mm → 109.4 mm", "Nagel l: 109.4 mm → 120.0 mm",
         "120.0"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        MainWindow47 w;
        QWidget* feld = fall.eingeben(w);
        const auto text = [feld] {
            if (auto* box = qobject_cast<QComboBox*>(feld)) return box->currentText().toStdString();
            return qobject_cast<QAbstractSpinBox*>(feld)->text().toStdString();
        };
        ASSERT_EQ(text(), fall.eigen);
        Meldungen();
        (w.*fall.typ)->click();
        EXPECT_EQ(Meldungen(), std::vector<std::string>{Kopf(fall.typ_text) + fall.zeile});
        w.rbDeckOben->click();
        EXPECT_EQ(text(), fall.eigen);
        EXPECT_EQ(Meldungen(), std::vector<std::string>{Zurueck(OBEN) + fall.wieder});
    }
}

// Each switch into a type that replaces the user's fastener names the replacement, not
// only the first: the type's memory then holds what its rules had put in, and giving
// that back is no return to the user's own entry. Bolts M12 and a staple through boards
// on both faces into the 45° type, twice; back on the boards the user's fastener comes
// back each time, named as given back. (The second switch replaced them silently.) The
// sample's screw 6 × 100 through boards on both faces: 80 mm each time.
TEST_F(TypeSwitchTest, EveryReplacementIsNamedEachTime) {
    const struct {
        const char* name;
        std::function<void(MainWindow47&)> eingeben;
        QRadioButton* MainWindow47::*hin;
        const char* hin_text;
        QRadioButton* MainWindow47::*zurueck;
        const char* zurueck_text;
        const char* zeilen;
        const char* wieder;  // the lines of what comes back
    } faelle[] = {
        {"Bolzen M12", Bolzen_M12_Beidseitig,
         &MainWindow47::rbVollgewinde, VOLLGEWINDE, &MainWindow47::rbDeckBeidseitg, BEIDSEITIG,
         "Verbindungsmittel: Bolzen → SPAX Senkkopf Vollgewinde\nDurchmesser d: 12.00 mm → 8.00 mm\n"
         "Länge l: – → 120 mm",
         BOLZEN_ZURUECK},
        {"Klammer",
         [](MainWindow47& w) {
             w.rbDeckBeidseitg->click();
             j7test::Waehlen(w, VM_KLAMMER);
         },
         &MainWindow47::rbVollgewinde, VOLLGEWINDE, &MainWindow47::rbDeckBeidseitg, BEIDSEITIG, nullptr,
         "Verbindungsmittel: SPAX Senkkopf Vollgewinde → Klammer\nDurchmesser d: 8.00 mm → 1.83 mm\n"
         "Länge l: 120 mm → 50 mm"},
        {"Schraube 6 x 100", [](MainWindow47&) {}, &MainWindow47::rbDeckBeidseitg, BEIDSEITIG,
         &MainWindow47::rbDeckOben, OBEN, "Länge l: 100 mm → 80 mm", "Länge l: 80 mm → 100 mm"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        MainWindow47 w;
        fall.eingeben(w);
        const std::string eigen = Stand(w);
        Meldungen();
        std::string erste;
        for (int mal = 1; mal <= 2; ++mal) {
            SCOPED_TRACE(mal);
            (w.*fall.hin)->click();
            EXPECT_TRUE(w.tree_vm->currentItem()->text(0).startsWith(QStringLiteral("SPAX")));
            const auto meldungen = Meldungen();
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_EQ(meldungen[0].rfind(Kopf(fall.hin_text), 0), 0u) << meldungen[0];
            if (fall.zeilen) {
                EXPECT_EQ(meldungen[0], Kopf(fall.hin_text) + fall.zeilen);
            }
            if (mal == 1) erste = meldungen[0];
            else EXPECT_EQ(meldungen[0], erste);
            (w.*fall.zurueck)->click();
            EXPECT_EQ(Stand(w), eigen);
            EXPECT_EQ(Meldungen(), std::vector<std::string>{Zurueck(fall.zurueck_text) + fall.wieder});
        }
    }
}

// A type whose rules take the fastener as it is does not put back what another type's
// rules had put in while the user was there: bolts M12 on boards on both faces, to the
// 45° type (the SPAX screw comes in, named), to the board on top (the SPAX screw stays),
// back to both faces (the bolts come back), to the board on top again: the bolts stay
// there. (The board on top gave back the SPAX screw it had seen, silently.)
TEST_F(TypeSwitchTest, WhatAnotherTypesRulesPutInIsNotGivenBackSilently) {
    MainWindow47 w;
    Bolzen_M12_Beidseitig(w);
    const std::string bolzen = Stand(w);
    Meldungen();
    w.rbVollgewinde->click();
    ASSERT_EQ(Meldungen().size(), 1u);
    const QString spax = w.tree_vm->currentItem()->text(0);
    w.rbDeckOben->click();
    ASSERT_EQ(w.tree_vm->currentItem()->text(0), spax);
    w.rbDeckBeidseitg->click();
    ASSERT_EQ(Stand(w), bolzen);
    Meldungen();
    w.rbDeckOben->click();
    EXPECT_EQ(w.tree_vm->currentItem()->text(0), QStringLiteral("Bolzen"));
    EXPECT_EQ(w.cob_vm_d->currentText(), QStringLiteral("12.00 mm"));
    for (const std::string& m : Meldungen()) EXPECT_EQ(m.find("Verbindungsmittel"), std::string::npos) << m;
}

// The load-bearing classes of the special nail: a special nail as the tree offers it can
// be calculated in every board the window offers, every checked class can be chosen, and
// a class of the position's file is kept.
//
// The withdrawal parameter of a special nail is f_ax,k = k · ρ_k² with k = 30, 40 and
// 50 · 10⁻⁶ for the load-bearing classes 1, 2 and 3; in the sample's cross-laminated
// timber (a product line of the first two) a special nail must reach f_ax,k >= 50 · 10⁻⁶
// ρ_k², so only class 3 holds there (code 128 "… muss >= 50E-6 ρρ sein" for 1 and 2).
// The head class A..F sets the head pull-through parameter only and refuses nothing.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <map>
#include <string>
#include <vector>

#include "app/fram52_data.h"
#include "catalogues/vm_typ.h"
#include "design/vm_meldungen.h"
#include "mainwindow47.h"
#include "rmx_position.h"
#include "vm_ben_sondernagel.h"
#include "vm_seite.h"
#include "widget_hilfen.h"

namespace {

class SondernagelKlassenTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

using S = VM_BEN_SONDERNAGEL;
using W = MainWindow47;

QRadioButton* S::* const ZAHLEN[] = {&S::rb_TFKL1, &S::rb_TFKL2, &S::rb_TFKL3};
QRadioButton* S::* const BUCHSTABEN[] = {&S::rb_TFKLA, &S::rb_TFKLB, &S::rb_TFKLC,
                                         &S::rb_TFKLD, &S::rb_TFKLE, &S::rb_TFKLF};

// The checked classes as "3C"; an unchecked set gives "-".
std::string Klassen(S* sn) {
    std::string out;
    for (auto* set : {&ZAHLEN[0], &BUCHSTABEN[0]}) {
        const int n = set == &ZAHLEN[0] ? 3 : 6;
        char c = '-';
        for (int i = 0; i < n; ++i)
            if ((sn->*set[i])->isChecked()) c = (sn->*set[i])->text().at(0).toLatin1();
        out += c;
    }
    return out;
}

// Every checked class button can be chosen.
void Gewaehlte_Frei(S* sn) {
    for (QRadioButton* S::*b : ZAHLEN)
        if ((sn->*b)->isChecked()) {
            EXPECT_TRUE((sn->*b)->isEnabled()) << (sn->*b)->text().toStdString();
        }
    for (QRadioButton* S::*b : BUCHSTABEN)
        if ((sn->*b)->isChecked()) {
            EXPECT_TRUE((sn->*b)->isEnabled()) << (sn->*b)->text().toStdString();
        }
}

bool Berechenbar(int code) { return code == VM_MELDUNG_KEINE || code >= VM_HINWEIS_MIN; }

} // namespace

// "Sondernagel" chosen for the sample (plywood 27 mm on the CLT panels): classes 3 and C,
// both selectable, no error, the calculator at hand. It came with 2 and B, both greyed,
// the error of code 128 and the calculator greyed; a click on "C" left class 2 and the
// error as they were.
TEST_F(SondernagelKlassenTest, TheSampleTakesTheSpecialNailAsOffered) {
    MainWindow47 w;
    auto* sn = j7test::Panel<S>(w);
    j7test::Waehlen(w, VM_SONDERNAGEL_1A);
    EXPECT_EQ(Klassen(sn), "3C");
    Gewaehlte_Frei(sn);
    EXPECT_TRUE(w.vm_erg_fehler->isHidden()) << w.lb_fehler_2->text().toStdString();
    EXPECT_EQ(Daten.pruefcode, VM_MELDUNG_KEINE);
    EXPECT_TRUE(w.actionCalculation->isEnabled());
    EXPECT_EQ(Daten.vm.typ, VM_SONDERNAGEL_1A + 3 * 2 + 2);  // 3C
    for (QRadioButton* S::*b : {&S::rb_TFKLD, &S::rb_TFKLC}) {
        (sn->*b)->click();
        EXPECT_EQ(Klassen(sn), std::string("3") + (sn->*b)->text().toStdString());
        Gewaehlte_Frei(sn);
        EXPECT_TRUE(w.vm_erg_fehler->isHidden());
        EXPECT_TRUE(w.actionCalculation->isEnabled());
    }
    EXPECT_EQ(Daten.vm.typ, 24);
    // The greyed classes stay greyed.
    for (QRadioButton* b : {sn->rb_TFKL1, sn->rb_TFKL2, sn->rb_TFKLA, sn->rb_TFKLB}) EXPECT_FALSE(b->isEnabled());
    // The calculation runs.
    w.actionCalculation->trigger();
    EXPECT_TRUE(Daten.berechnet);
    EXPECT_FALSE(Daten.ergebnisse.isEmpty());
}

// In every board the window offers, with the board on top, below and on both faces, the
// classes the special nail takes are calculable exactly when any classes are: every
// combination of the 18 is tried by the rules. Classes 1 and 2 are never calculable on
// these panels. A refusal that no class lifts is the same for every class: boards of
// 60 mm on both faces of the 150 mm panel leave the nail (l <= 60 + 30 − 4d) no 6d beyond
// the board. A softwood board of 27 mm would split ((8.19): 14d = 14 · 3.1 = 43.4 mm):
// the nail chosen raises it to 43.4 mm, calculable with one board; on both faces the
// length the list keeps reaches less than 6d beyond the board.
TEST_F(SondernagelKlassenTest, ThePreselectedClassesAreCalculableInEveryBoard) {
    struct Fall {
        QRadioButton* W::*typ;
        QRadioButton* W::*material;
        double t;  // 0: as the material leaves it
        bool berechenbar;
    };
    std::vector<Fall> faelle;
    for (QRadioButton* W::*typ : {&W::rbDeckOben, &W::rbDeckUnten, &W::rbDeckBeidseitg}) {
        const bool beidseitig = typ == &W::rbDeckBeidseitg;
        faelle.push_back({typ, &W::rbDeckSperrholz, 27.0, true});
        faelle.push_back({typ, &W::rbDeckOSB, 22.0, true});
        faelle.push_back({typ, &W::rbDeckNH, 27.0, !beidseitig});
        faelle.push_back({typ, &W::rbDeckNH, 60.0, !beidseitig});
        faelle.push_back({typ, &W::rbDeckStahl, 0.0, true});
        faelle.push_back({typ, &W::rbDeckAlu, 6.0, true});  // the first alloy's table ends at 6 mm
    }
    for (const Fall& f : faelle) {
        MainWindow47 w;
        (w.*f.typ)->click();
        (w.*f.material)->click();
        if (f.t > 0.0) w.sb_deck_t->setValue(f.t);
        SCOPED_TRACE((w.*f.typ)->text().toStdString() + " " + (w.*f.material)->text().toStdString() + " " +
                     std::to_string(w.sb_deck_t->value()));
        auto* sn = j7test::Panel<S>(w);
        j7test::Waehlen(w, VM_SONDERNAGEL_1A);
        ASSERT_EQ(j7test::Baum_Item(w, VM_SONDERNAGEL_1A), w.tree_vm->currentItem());
        EXPECT_EQ(Klassen(sn), "3C");
        Gewaehlte_Frei(sn);
        const int gewaehlt = Daten.pruefcode;
        EXPECT_EQ(Berechenbar(gewaehlt), f.berechenbar) << gewaehlt;
        EXPECT_EQ(w.actionCalculation->isEnabled(), gewaehlt == VM_MELDUNG_KEINE);

        // Every combination, as the rules judge it.
        std::map<std::string, int> codes;
        for (QRadioButton* S::*z : ZAHLEN)
            for (QRadioButton* S::*l : BUCHSTABEN) {
                set_checked_anyway(sn->*z, true);
                for (QRadioButton* S::*anders : ZAHLEN)
                    if (anders != z) set_checked_anyway(sn->*anders, false);
                set_checked_anyway(sn->*l, true);
                for (QRadioButton* S::*anders : BUCHSTABEN)
                    if (anders != l) set_checked_anyway(sn->*anders, false);
                ASSERT_TRUE(QMetaObject::invokeMethod(&w, "connect_Verbindungsmittel"));
                codes[Klassen(sn)] = Daten.pruefcode;
            }
        ASSERT_EQ(codes.size(), 18u);
        bool irgendeine = false;
        for (const auto& [klassen, code] : codes) {
            if (klassen[0] != '3') {
                EXPECT_FALSE(Berechenbar(code)) << klassen << " " << code;
            }
            irgendeine = irgendeine || Berechenbar(code);
        }
        EXPECT_EQ(codes.at("3C"), gewaehlt);
        EXPECT_EQ(Berechenbar(gewaehlt), irgendeine);
        if (!irgendeine) {
            for (const auto& [klassen, code] : codes) EXPECT_EQ(code, gewaehlt) << klassen;
        }
        j7test::Daten_Zuruecksetzen();
    }
}

// A special nail of the file keeps its classes, also one the window does not offer (3B
// from a position whose user found only "3"): B stays checked and can be seen chosen,
// until the user takes another head class; then B is greyed again like every class not
// offered.
TEST_F(SondernagelKlassenTest, AClassOfTheFileIsKeptAndCanBeLeft) {
    {
        MainWindow47 w;
        auto* sn = j7test::Panel<S>(w);
        j7test::Waehlen(w, VM_SONDERNAGEL_1A);
        sn->rb_TFKLB->setEnabled(true);
        sn->rb_TFKLB->click();
        ASSERT_EQ(Klassen(sn), "3B");
        bool ok = false;
        ASSERT_TRUE(QMetaObject::invokeMethod(&w, "fileSave", Q_RETURN_ARG(bool, ok)));
        ASSERT_TRUE(ok);
    }
    j7test::Daten_Zuruecksetzen();
    MainWindow47 w;
    auto* sn = j7test::Panel<S>(w);
    EXPECT_EQ(Daten.vm.typ, VM_SONDERNAGEL_1A + 3 * 2 + 1);  // 3B
    EXPECT_EQ(Klassen(sn), "3B");
    Gewaehlte_Frei(sn);
    EXPECT_TRUE(w.actionCalculation->isEnabled());
    sn->rb_TFKLC->click();
    EXPECT_EQ(Klassen(sn), "3C");
    EXPECT_FALSE(sn->rb_TFKLB->isEnabled());
    EXPECT_EQ(Daten.vm.typ, 24);
}

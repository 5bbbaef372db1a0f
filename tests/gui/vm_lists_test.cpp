// Fastener diameters and lengths: the lists of every kind from the shipped catalogue
// files, and which entries fit the joint.
#include <gtest/gtest.h>

#include "app/fram52_data.h"
#include "catalogues/vm_typ.h"
#include "mainwindow47.h"
#include "rmx_position.h"
#include "vm_ben_assy.h"
#include "vm_ben_spax.h"
#include "vm_seite.h"

namespace {

class VmListsTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

using W = MainWindow47;
using j7test::Frei;
using j7test::Texte;
using j7test::Werte;


QStringList Mm(std::initializer_list<const char*> zahlen) {
    QStringList out;
    for (const char* z : zahlen) out << QString::fromLatin1(z) + QStringLiteral(" mm");
    return out;
}

// Makes the kind current on a joint that offers it.
void Art_Waehlen(MainWindow47& w, int kind) {
    j7test::Stoss_Fuer(w, kind);
    j7test::Waehlen(w, kind);
}

} // namespace

TEST_F(VmListsTest, DiameterListsOfEveryKind) {
    struct Fall {
        int kind;
        QStringList durchmesser;
    };
    // The shipped catalogue files, entry by entry (ec5_nagel.dat, ec5_klammer.dat, ...);
    // the bolts from the built-in list.
    const Fall faelle[] = {
        {VM_NAGEL, Mm({"2.80", "3.10", "3.40", "3.80", "4.20", "4.60", "5.50", "6.00", "7.00", "7.60", "8.80"})},
        {VM_SONDERNAGEL_1A, Mm({"2.50", "2.80", "3.10", "3.40", "4.00", "4.20", "5.00", "6.00"})},
        {VM_KLAMMER, Mm({"1.53", "1.83", "1.83", "2.00", "2.00"})},
        {VM_SIMPSON_CNA, Mm({"4.00", "6.00"})},
        {VM_SIMPSON_CSA, Mm({"5.00"})},
        {5, Mm({"4.00", "4.50", "5.00", "6.00", "8.00", "10.00", "12.00"})},
        {VM_SPAX_SENKKOPF_TG, Mm({"4.00", "4.50", "5.00", "6.00", "8.00"})},
        {VM_SPAX_TELLERKOPF_TG, Mm({"6.00", "8.00", "10.00"})},
        {VM_SPAX_SENKKOPF_VG, Mm({"4.50", "5.00", "6.00", "8.00", "10.00"})},
        {VM_ASSY_VG_ZYLINDERKOPF, Mm({"6.00", "8.00", "10.00", "12.00"})},
        {VM_ASSY_VG_SENKKOPF, Mm({"6.00", "8.00", "10.00", "12.00"})},
        {VM_SPAX_BENUTZER, {}},
        {VM_ASSY_BENUTZER, {}},
        {VM_BOLZEN, Mm({"6.00", "8.00", "10.00", "12.00", "16.00", "20.00", "24.00", "30.00"})},
    };
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, j7test::OHNE_TYP);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kind);
        Art_Waehlen(w, f.kind);
        EXPECT_EQ(Texte(w.cob_vm_d), f.durchmesser);
        // The data is the diameter in mm.
        for (int i = 0; i < w.cob_vm_d->count(); ++i) {
            EXPECT_EQ(w.cob_vm_d->itemData(i).userType(), QMetaType::Double);
            EXPECT_DOUBLE_EQ(w.cob_vm_d->itemData(i).toDouble(), f.durchmesser[i].chopped(3).toDouble());
        }
        // Bolts and user-defined screws have no length list.
        if (f.kind == VM_BOLZEN || f.kind == VM_SPAX_BENUTZER || f.kind == VM_ASSY_BENUTZER) {
            EXPECT_EQ(w.cob_vm_l->count(), 0);
        }
    }
}

TEST_F(VmListsTest, LengthListOfTheChosenDiameter) {
    struct Fall {
        int kind;
        int index_d;
        QStringList laengen;
    };
    const Fall faelle[] = {
        {VM_NAGEL, 4, Mm({"80", "90", "100", "110", "120", "130"})},        // 4.2 mm
        {VM_SONDERNAGEL_1A, 2, Mm({"60", "65", "70", "80", "90"})},         // 3.1 mm, lengths of the pairs
        {VM_KLAMMER, 0, Mm({"35", "40", "45", "50", "55", "60"})},          // 1.53 mm
        {VM_SIMPSON_CSA, 0, Mm({"25", "30", "35", "40", "50", "60", "70", "80"})},
        {5, 6, Mm({"100", "120", "140", "160", "180", "200", "240"})},      // 12 mm
        {VM_SPAX_SENKKOPF_VG, 1, Mm({"50", "60", "70", "80", "90", "100", "120"})},
        {VM_ASSY_VG_ZYLINDERKOPF, 0, Mm({"80", "100", "120", "140", "160", "180", "200", "220", "240", "260"})},
    };
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, j7test::OHNE_TYP);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kind);
        Art_Waehlen(w, f.kind);
        w.cob_vm_d->setCurrentIndex(f.index_d);
        EXPECT_EQ(Texte(w.cob_vm_l), f.laengen);
        EXPECT_EQ(w.cob_vm_l->itemData(0).userType(), QMetaType::Double);
        EXPECT_DOUBLE_EQ(w.cob_vm_l->itemData(0).toDouble(), f.laengen[0].chopped(3).toDouble());
        EXPECT_EQ(Frei(w.cob_vm_l), QString(f.laengen.size(), QLatin1Char('1')));
    }
}

TEST_F(VmListsTest, EntriesThatFitTheJoint) {
    struct Fall {
        const char* name;
        int kind;
        j7test::Stoss stoss;
        int waehle_d;       // diameter index chosen after the switch (-1: none)
        QString frei_d;     // enabled diameters
        int d;              // current diameter afterwards
        QString frei_l;     // enabled lengths of that diameter
        int l;              // current length afterwards
    };
    const Fall faelle[] = {
        // Board on top, t = 20, panels 100 and 120: Lmin = 100, nails from 2.8 mm with
        // t + 4d <= l <= 100. 4.2 mm: 36.8 <= l <= 100 allows 80, 90, 100 of 80..130;
        // from 4.6 mm on every length is above 100.
        {"nail on top", VM_NAGEL, {&W::rbDeckOben, 20, 100, 120}, 4, "11111000000", 4, "111000", 0},
        // Special nails: 2.5 mm is below 2.8 mm and makes way for 2.8 mm; 6 mm nails
        // (120 mm and longer) do not fit.
        {"special nail below", VM_SONDERNAGEL_1A, {&W::rbDeckUnten, 20, 100, 100}, -1, "01111110", 1, "111", 0},
        // Wood screws from 1 mm: 4 mm needs 36 mm, so 30 mm gives way to 40 mm; its
        // point 20 mm deep in the panel is less than 6d = 24 mm (8.7.2(3)), which the
        // check of the connection refuses, so the kind comes with 50 mm.
        {"wood screw on top", 5, {&W::rbDeckOben, 20, 100, 100}, -1, "1111111", 0, "0111", 2},
        // Boards let into both faces, t = 20, panels 100: a = 100 - 40 = 60 mm between
        // them. From both sides 4d + 20 <= l <= 80 - 4d: 2.8 mm 31.2..68.8 (50..65),
        // 3.1 mm 32.4..67.6 (60, 65), 3.4 mm 33.6..66.4 (none of 70, 80, 90).
        {"nail both sides", VM_NAGEL, {&W::rbDeckBeidseitg, 20, 100, 100, true}, 1, "11000000000", 1, "1100", 0},
        // Alternating: 4d + 20 <= l <= 2t + a = 100; 4.2 mm keeps 80, 90, 100 (110 and
        // 120 would stick out of the panel).
        {"nail alternating", VM_NAGEL, {&W::rbDeckBeidseitg, 20, 100, 100, false}, 4, "11111000000", 4, "111000", 0},
        // Special nails from both sides: 4.2 mm keeps 60 (36.8..63.2), 5 mm (40..60)
        // none of 100..140. 4 mm: 36 <= l <= 64 keeps 40, 50, 60 of 40..100.
        {"special nail both sides", VM_SONDERNAGEL_1A, {&W::rbDeckBeidseitg, 20, 100, 100, true}, 4, "01111100", 4,
         "11100", 0},
        {"special nail alternating", VM_SONDERNAGEL_1A, {&W::rbDeckBeidseitg, 20, 100, 100, false}, 4, "01111110", 4,
         "11111", 0},
        // Screws at 45 degrees, panels 100 and 120: L45 = 141.42 mm; only diameters above
        // 7.9 mm with such a length: 8 mm (120, 140), not 10 mm (200 and longer).
        {"SPAX at 45", VM_SPAX_SENKKOPF_VG, {&W::rbVollgewinde, 20, 100, 120}, -1, "00010", 3, "1100000000000", 0},
        {"ASSY at 45", VM_ASSY_VG_ZYLINDERKOPF, {&W::rbVollgewinde, 20, 100, 120}, -1, "0110", 1,
         "1100000000000000000", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        MainWindow47 w;
        j7test::Leere_Seite(w);
        j7test::Setzen(w, f.stoss);
        ASSERT_DOUBLE_EQ(w.sb_deck_t->value(), f.stoss.t);
        j7test::Waehlen(w, f.kind);
        if (f.waehle_d >= 0) w.cob_vm_d->setCurrentIndex(f.waehle_d);
        EXPECT_EQ(Frei(w.cob_vm_d), f.frei_d);
        EXPECT_EQ(w.cob_vm_d->currentIndex(), f.d);
        EXPECT_EQ(Frei(w.cob_vm_l), f.frei_l);
        EXPECT_EQ(w.cob_vm_l->currentIndex(), f.l);
    }
}

TEST_F(VmListsTest, ACurrentLengthThatNoLongerFitsGivesWayToTheFirstThatDoes) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, j7test::OHNE_TYP);
    j7test::Waehlen(w, VM_NAGEL);
    w.cob_vm_d->setCurrentIndex(4);  // 4.2 mm: 80 .. 130 mm
    w.cob_vm_l->setCurrentIndex(5);  // 130 mm
    ASSERT_EQ(Frei(w.cob_vm_l), QStringLiteral("111111"));

    // Splice boards on both sides, alternating, panels 90: l <= 90.
    j7test::Setzen(w, {&W::rbDeckBeidseitg, 20, 90, 90, false});
    QMetaObject::invokeMethod(&w, "check_allowed_screws");
    EXPECT_EQ(Frei(w.cob_vm_l), QStringLiteral("110000"));
    EXPECT_EQ(w.cob_vm_l->currentText(), QStringLiteral("80 mm"));
    // The nail panel follows the length.
    EXPECT_DOUBLE_EQ(w.findChild<QWidget*>("vm_benutzer_nagel")->findChild<QDoubleSpinBox*>("sb_frei_nagel_l")->value(),
                     80.0);
}

TEST_F(VmListsTest, NothingFitsTheCurrentEntriesStayCurrent) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    // Panels of 24 mm with a 20 mm board on top: no nail reaches l >= 31.2 and l <= 24.
    j7test::Setzen(w, {&W::rbDeckOben, 20, 24, 24});
    j7test::Waehlen(w, VM_NAGEL);
    w.cob_vm_d->setCurrentIndex(2);
    EXPECT_EQ(Frei(w.cob_vm_d), QStringLiteral("00000000000"));
    EXPECT_EQ(w.cob_vm_d->currentIndex(), 2);
    EXPECT_EQ(w.cob_vm_l->currentIndex(), 0);
}

TEST_F(VmListsTest, ConnectorsDowelsAndBoltsOnlyClearTheInputCheck) {
    MainWindow47 w;
    j7test::Leere_Seite(w);
    j7test::Setzen(w, {&W::rbDeckOben, 20, 100, 120});
    j7test::Waehlen(w, VM_NAGEL);
    const QString frei = Frei(w.cob_vm_d);
    ASSERT_EQ(frei, QStringLiteral("11111000000"));

    // A OHNE_TYP connector: the flags stay as the board left them.
    j7test::Setzen(w, j7test::OHNE_TYP);
    Daten.pruefcode = 7;
    QMetaObject::invokeMethod(&w, "check_allowed_screws");
    EXPECT_EQ(Daten.pruefcode, 0);
    EXPECT_EQ(Frei(w.cob_vm_d), frei);

    // Bolts: the code is cleared, the list left alone.
    j7test::Setzen(w, {&W::rbDeckOben, 20, 24, 24});
    j7test::Waehlen(w, VM_BOLZEN);
    Daten.pruefcode = 1003;
    QMetaObject::invokeMethod(&w, "check_allowed_screws");
    EXPECT_EQ(Daten.pruefcode, 0);
    EXPECT_EQ(Frei(w.cob_vm_d), QStringLiteral("11111111"));
}

TEST_F(VmListsTest, UserDefinedScrewsAt45DegreesReachAcrossTheThinnerPanel) {
    struct Fall {
        int kind;
        double platte1;
        double platte2;
        double max;
    };
    // Lmin x sqrt(2), shown with one decimal: 100 -> 141.4, 140 -> 198.0 (197.99).
    const Fall faelle[] = {
        {VM_ASSY_BENUTZER, 100, 120, 141.4},
        {VM_SPAX_BENUTZER, 160, 140, 198.0},
    };
    for (const Fall& f : faelle) {
        MainWindow47 w;
        j7test::Leere_Seite(w);
        j7test::Setzen(w, {&W::rbVollgewinde, 20, f.platte1, f.platte2});
        j7test::Waehlen(w, f.kind);
        // As the connection-type rules run it.
        QMetaObject::invokeMethod(&w, "check_allowed_screws");
        auto* assy = j7test::Panel<VM_BEN_ASSY>(w);
        auto* spax = j7test::Panel<VM_BEN_SPAX>(w);
        const QDoubleSpinBox* l = f.kind == VM_ASSY_BENUTZER ? assy->sb_ben_l : spax->sb_ben_l;
        const QDoubleSpinBox* andere = f.kind == VM_ASSY_BENUTZER ? spax->sb_ben_l : assy->sb_ben_l;
        EXPECT_NEAR(l->maximum(), f.max, 1e-9) << f.kind;
        EXPECT_DOUBLE_EQ(andere->maximum(), 999.0);
    }
}

// A fastener chosen in the tree comes with a size the joint allows, where one exists:
// the lists keep the diameter and length index of the kind before, and such a size may
// be one the check of the connection refuses.
#include <gtest/gtest.h>

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "app/fram52_data.h"
#include "catalogues/vm_typ.h"
#include "design/vm_meldungen.h"
#include "mainwindow47.h"
#include "rmx_position.h"
#include "vm_seite.h"
#include "widget_hilfen.h"

namespace {

class VmGroesseTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

bool Abgelehnt() { return Daten.pruefcode >= 1 && Daten.pruefcode <= VM_FEHLER_MAX; }

// Whether any size the lists allow passes the check, tried as a user tries them.
bool Eine_Groesse_Besteht(MainWindow47& w) {
    const bool mit_laenge = !w.cob_vm_l->isHidden();
    for (int i = 0; i < w.cob_vm_d->count(); ++i) {
        if (!cb_item_enabled(w.cob_vm_d, i)) continue;
        j7test::Waehle_Eintrag(w.cob_vm_d, i);
        if (!mit_laenge && !Abgelehnt()) return true;
        for (int k = 0; mit_laenge && k < w.cob_vm_l->count(); ++k) {
            if (!cb_item_enabled(w.cob_vm_l, k)) continue;
            j7test::Waehle_Eintrag(w.cob_vm_l, k);
            if (!Abgelehnt()) return true;
        }
    }
    return false;
}

} // namespace

// The sample (SPAX 6 x 100 on a board on top, panels of 150 mm) turned to screws at
// 45°: the SPAX screw becomes 8 x 120. "ASSY-plus VG Zylinderkopf" then kept the index
// of 8 mm, its fourth diameter, 12 mm, with its only length up to 150 · √2 = 212 mm,
// 200 mm, which the check refuses (a screw of 12 mm needs a middle panel of 80 mm and
// more). It comes with 8 x 120, the first size the check accepts, and calculates.
TEST_F(VmGroesseTest, TheAssyScrewAt45DegreesComesWithASizeTheJointAllows) {
    MainWindow47 w;
    w.rbVollgewinde->click();
    ASSERT_EQ(w.cob_vm_d->currentText(), QStringLiteral("8.00 mm"));
    j7test::Waehlen(w, VM_ASSY_VG_ZYLINDERKOPF);
    EXPECT_EQ(w.cob_vm_d->currentText(), QStringLiteral("8.00 mm"));
    EXPECT_EQ(w.cob_vm_l->currentText(), QStringLiteral("120 mm"));
    EXPECT_EQ(Daten.pruefcode, 0);
    EXPECT_TRUE(w.vm_erg_fehler->isHidden());
    EXPECT_TRUE(w.actionCalculation->isEnabled());
    emit w.actionCalculation->triggered();
    EXPECT_TRUE(Daten.berechnet);
    EXPECT_FALSE(Daten.ergebnisse.isEmpty());
    // The refused size is still the user's to choose: the check says why.
    j7test::Waehle_Eintrag(w.cob_vm_d, w.cob_vm_d->findText(QStringLiteral("12.00 mm")));
    EXPECT_EQ(w.cob_vm_l->currentText(), QStringLiteral("200 mm"));
    EXPECT_TRUE(Abgelehnt());
}

// Every kind of the tree on every connection type with a fastener, on the sample's
// panels and board: the kind as it comes is refused only where no size the lists allow
// passes the check.
TEST_F(VmGroesseTest, EveryKindComesWithASizeTheCheckAcceptsWhereOneExists) {
    using W = MainWindow47;
    QRadioButton* W::*const typen[] = {&W::rbDeckOben, &W::rbDeckUnten, &W::rbDeckBeidseitg, &W::rbVollgewinde};
    int angenommen = 0;
    for (QRadioButton* W::*typ : typen) {
        std::vector<int> arten;
        {
            MainWindow47 w;
            (w.*typ)->click();
            for (QTreeWidgetItemIterator it(w.tree_vm); *it; ++it) {
                const int art = (*it)->data(0, Qt::UserRole).toInt();
                if (art >= 0 && ((*it)->flags() & Qt::ItemIsEnabled)) arten.push_back(art);
            }
        }
        j7test::Daten_Zuruecksetzen();
        for (int art : arten) {
            MainWindow47 w;
            (w.*typ)->click();
            SCOPED_TRACE(testing::Message() << (w.*typ)->text().toStdString() << ", kind " << art);
            j7test::Waehlen(w, art);
            if (Abgelehnt()) {
                const QString wie = w.cob_vm_d->currentText() + QStringLiteral(" / ") + w.cob_vm_l->currentText();
                EXPECT_FALSE(Eine_Groesse_Besteht(w)) << wie.toStdString();
            } else {
                ++angenommen;
            }
            j7test::Daten_Zuruecksetzen();
        }
    }
    // The sample's joint takes most kinds on every type.
    EXPECT_GE(angenommen, 20);
}

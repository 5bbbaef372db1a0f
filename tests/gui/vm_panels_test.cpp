// The fastener input panels: their classes, their place below the fastener tree, their
// hidden start and their lifetime with the window.
#include <gtest/gtest.h>

#include <QPointer>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <cstring>

#include "app/fram52_data.h"
#include "catalogues/vm_typ.h"
#include "mainwindow47.h"
#include "rmx_position.h"
#include "vm_ben_assy.h"
#include "vm_ben_klammer.h"
#include "vm_ben_nagel.h"
#include "vm_ben_schraube.h"
#include "vm_ben_sondernagel.h"
#include "vm_ben_spax.h"
#include "vm_nachweise.h"
#include "vm_seite.h"
#include "vm_spax_assy.h"
#include "vm_unterleg.h"

namespace {

class VmPanelsTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

// Each panel class with its form's object name.
struct Panel_Art {
    const char* klasse;
    const char* form;
    std::function<QWidget*(QWidget*)> neu;
};

const Panel_Art PANELS[] = {
    {"VM_BEN_NAGEL", "vm_benutzer_nagel", [](QWidget* p) { return new VM_BEN_NAGEL(p); }},
    {"VM_BEN_SONDERNAGEL", "vm_benutzer_sondernagel", [](QWidget* p) { return new VM_BEN_SONDERNAGEL(p); }},
    {"VM_BEN_ASSY", "vm_benutzer_assy", [](QWidget* p) { return new VM_BEN_ASSY(p); }},
    {"VM_BEN_SPAX", "vm_benutzer_spax", [](QWidget* p) { return new VM_BEN_SPAX(p); }},
    {"VM_BEN_KLAMMER", "vm_benutzer_klammer", [](QWidget* p) { return new VM_BEN_KLAMMER(p); }},
    {"VM_BEN_SCHRAUBE", "vm_benutzer_schraube", [](QWidget* p) { return new VM_BEN_SCHRAUBE(p); }},
    {"VM_SPAX_ASSY", "vm_spax_assy", [](QWidget* p) { return new VM_SPAX_ASSY(p); }},
    {"VM_UNTERLEG", "vm_unterleg", [](QWidget* p) { return new VM_UNTERLEG(p); }},
};

} // namespace

TEST(VmPanelClasses, HiddenAfterConstructionEvenUnderAVisibleParent) {
    QWidget eltern;
    eltern.show();
    for (const Panel_Art& art : PANELS) {
        QWidget* p = art.neu(&eltern);
        SCOPED_TRACE(art.klasse);
        EXPECT_STREQ(p->metaObject()->className(), art.klasse);
        EXPECT_EQ(p->objectName(), QLatin1String(art.form));
        EXPECT_EQ(p->parentWidget(), &eltern);
        EXPECT_TRUE(p->isHidden());
        EXPECT_FALSE(p->isVisible());
        p->show();
        EXPECT_TRUE(p->isVisible());
    }
    // The verification rows are a panel of the same kind.
    auto* nachweise = new VM_NACHWEISE(&eltern);
    EXPECT_STREQ(nachweise->metaObject()->className(), "VM_NACHWEISE");
    EXPECT_EQ(nachweise->objectName(), QLatin1String("vm_nachweise"));
    EXPECT_TRUE(nachweise->isHidden());
}

TEST_F(VmPanelsTest, EightPanelsStandBelowTheTreeInTheirOrderClosedByAStretch) {
    MainWindow47 w;
    QVBoxLayout* vl = w.vl_vm_sp1;
    // The form's group, the eight panels, the stretch.
    ASSERT_EQ(vl->count(), 10);
    EXPECT_EQ(vl->itemAt(0)->widget(), w.gb_Verbindungsmittel);
    for (int i = 0; i < 8; ++i) {
        QWidget* p = vl->itemAt(i + 1)->widget();
        ASSERT_NE(p, nullptr) << i;
        EXPECT_STREQ(p->metaObject()->className(), PANELS[i].klasse);
        EXPECT_EQ(p->objectName(), QLatin1String(PANELS[i].form));
        EXPECT_EQ(p->parentWidget(), w.wd_vm_sp1);
        // The sample's SPAX screw shows its washer panel; the others stay hidden.
        EXPECT_EQ(p->isHidden(), std::strcmp(PANELS[i].klasse, "VM_SPAX_ASSY") != 0) << PANELS[i].klasse;
    }
    ASSERT_NE(vl->itemAt(9)->spacerItem(), nullptr);
    EXPECT_EQ(vl->stretch(9), 1);

    // The verification rows are no panel of the window.
    EXPECT_TRUE(w.findChildren<VM_NACHWEISE*>().isEmpty());
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("vm_nachweise")), nullptr);
}

TEST_F(VmPanelsTest, OneResultBoxShownAndTheErrorBoxLastInTheRightColumn) {
    MainWindow47 w;
    // Both boxes are made hidden; the fastener evaluation at the end of construction
    // shows the capacities or the error.
    EXPECT_NE(w.vm_erg_widerstand->isHidden(), w.vm_erg_fehler->isHidden());
    QVBoxLayout* rechts = w.verticalLayout_10;
    // Options, arrangement, capacities, errors: the error box moved once, to the end.
    ASSERT_EQ(rechts->count(), 4);
    EXPECT_EQ(rechts->itemAt(0)->widget(), w.gb_vm_options);
    EXPECT_EQ(rechts->itemAt(1)->widget(), w.gbAnordnung);
    EXPECT_EQ(rechts->itemAt(2)->widget(), w.vm_erg_widerstand);
    EXPECT_EQ(rechts->itemAt(3)->widget(), w.vm_erg_fehler);
}

TEST_F(VmPanelsTest, AValueInAHiddenPanelSurvivesShowingAndHiding) {
    MainWindow47 w;
    // Values that no fastener rule writes.
    auto* assy = j7test::Panel<VM_BEN_ASSY>(w);
    auto* klammer = j7test::Panel<VM_BEN_KLAMMER>(w);
    assy->sb_ben_lef_k->setValue(33.5);
    assy->le_ben_name->setText(QStringLiteral("Probe"));
    klammer->sb_winkel_faser->setValue(35.0);
    ASSERT_TRUE(assy->isHidden());

    j7test::Waehlen(w, VM_ASSY_BENUTZER);
    ASSERT_FALSE(assy->isHidden());
    EXPECT_DOUBLE_EQ(assy->sb_ben_lef_k->value(), 33.5);
    EXPECT_EQ(assy->le_ben_name->text(), QStringLiteral("Probe"));

    j7test::Waehlen(w, VM_KLAMMER);
    ASSERT_TRUE(assy->isHidden());
    ASSERT_FALSE(klammer->isHidden());
    EXPECT_DOUBLE_EQ(assy->sb_ben_lef_k->value(), 33.5);
    EXPECT_EQ(assy->le_ben_name->text(), QStringLiteral("Probe"));
    EXPECT_DOUBLE_EQ(klammer->sb_winkel_faser->value(), 35.0);
}

TEST_F(VmPanelsTest, ThePanelsGoWithTheWindow) {
    auto* w = new MainWindow47;
    QList<QPointer<QWidget>> panels;
    for (QWidget* p : w->wd_vm_sp1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (p != w->gb_Verbindungsmittel) panels << p;
    ASSERT_EQ(panels.size(), 8);
    delete w;
    for (const QPointer<QWidget>& p : panels) EXPECT_TRUE(p.isNull());
}

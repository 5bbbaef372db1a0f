// The fastener input panels: their classes, their place below the fastener tree, their
// hidden start, their lifetime with the window, and their building when the window first
// needs them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <cstring>
#include <sstream>
#include <string>

#include "app/fram52_data.h"
#include "catalogues/vm_typ.h"
#include "mainwindow47.h"
#include "platform_record.h"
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
    // The sample opens with the panel of its SPAX screw alone; the others are built
    // when they are needed, each in its place.
    ASSERT_EQ(vl->count(), 3);
    EXPECT_STREQ(vl->itemAt(1)->widget()->metaObject()->className(), "VM_SPAX_ASSY");
    w.vm_panels_bauen();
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
    w->vm_panels_bauen();
    QList<QPointer<QWidget>> panels;
    for (QWidget* p : w->wd_vm_sp1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (p != w->gb_Verbindungsmittel) panels << p;
    ASSERT_EQ(panels.size(), 8);
    delete w;
    for (const QPointer<QWidget>& p : panels) EXPECT_TRUE(p.isNull());
}

namespace {

// The values of the panels in a fastener record, as text (the screws' names, their
// ints and values, each panel's switch and values, the special nail's classes).
std::string Panel_Werte(const VM_DATA& v) {
    std::ostringstream o;
    o.precision(17);
    for (const BEN_SCHRAUBE_DATA* s : {&v.assy, &v.spax}) {
        o << s->name << '|' << s->assy_plus;
        for (int i : s->ints) o << ' ' << i;
        for (double x : s->werte) o << ' ' << x;
        o << '\n';
    }
    o << v.nagel_frei;
    for (double x : v.nagel_werte) o << ' ' << x;
    o << '\n' << v.sondernagel_frei << ' ' << v.snagel_tfkl << ' ' << v.snagel_klasse;
    for (double x : v.sondernagel_werte) o << ' ' << x;
    o << '\n' << v.klammer_frei << ' ' << v.klammer_wert_5;
    for (double x : v.klammer_werte) o << ' ' << x;
    o << '\n' << v.schraube_frei << ' ' << v.schraube_int_1 << ' ' << v.schraube_int_2 << ' ' << v.schraube_wert_6;
    for (double x : v.schraube_werte) o << ' ' << x;
    o << '\n' << v.sa_unterleg << ' ' << v.sa_du_auto << ' ' << v.sa_rostfrei << ' ' << v.sa_d_scheibe << ' '
      << v.sa_winkel << '\n'
      << v.u_d_scheibe << ' ' << v.u_du_auto << '\n';
    return o.str();
}

bool Speichern(MainWindow47& w) {
    bool ok = false;
    EXPECT_TRUE(QMetaObject::invokeMethod(&w, "fileSave", Q_RETURN_ARG(bool, ok)));
    return ok;
}

// Builds the panels the window has not built yet: the panels' values in the fastener
// record stay as they were. The file the window then saves.
std::string Gebaut_Gespeichert(MainWindow47& w, const std::string& inp) {
    EXPECT_TRUE(QMetaObject::invokeMethod(&w, "maske2data"));
    const std::string vorher = Panel_Werte(Daten.vm);
    w.vm_panels_bauen();
    EXPECT_TRUE(QMetaObject::invokeMethod(&w, "maske2data"));
    EXPECT_EQ(Panel_Werte(Daten.vm), vorher);
    w.setDirty();
    EXPECT_TRUE(Speichern(w));
    return j7test::Read_File(inp);
}

// Whether the widget is one of a fastener panel.
bool In_Einem_Panel(const QWidget* w) {
    for (; w; w = w->parentWidget())
        for (const Panel_Art& art : PANELS)
            if (w->objectName() == QLatin1String(art.form)) return true;
    return false;
}

} // namespace

// Most sessions use one or two fastener kinds: the window builds a panel when it first
// needs it. The sample (a SPAX screw) opens with its screw's washer panel alone; choosing
// the user-defined ASSY screw builds that panel in its place, with the position's screw.
TEST_F(VmPanelsTest, ThePositionOpensWithThePanelOfItsFastenerAlone) {
    MainWindow47 w;
    for (const Panel_Art& art : PANELS) {
        const bool da = w.findChild<QWidget*>(QLatin1String(art.form)) != nullptr;
        EXPECT_EQ(da, std::strcmp(art.klasse, "VM_SPAX_ASSY") == 0) << art.klasse;
    }
    j7test::Waehlen(w, VM_ASSY_BENUTZER);
    auto* assy = w.findChild<VM_BEN_ASSY*>();
    ASSERT_NE(assy, nullptr);
    EXPECT_FALSE(assy->isHidden());
    // Below the tree, before the SPAX washer panel (the panels' order) and the stretch.
    EXPECT_EQ(w.vl_vm_sp1->indexOf(assy), 1);
    EXPECT_EQ(w.vl_vm_sp1->count(), 4);
    // The sample's screw: ASSY, d = 8, l = 100, head 10, washer 28 mm; d from 6 mm.
    EXPECT_EQ(assy->le_ben_name->text().trimmed(), QStringLiteral("Assy"));
    EXPECT_DOUBLE_EQ(assy->sb_ben_d->value(), 8.0);
    EXPECT_DOUBLE_EQ(assy->sb_ben_l->value(), 100.0);
    EXPECT_DOUBLE_EQ(assy->sb_ben_dk->value(), 10.0);
    EXPECT_DOUBLE_EQ(assy->sb_ben_du->value(), 28.0);
    EXPECT_DOUBLE_EQ(assy->sb_ben_d->minimum(), 6.0);
    EXPECT_EQ(assy->cob_ben_kopf->count(), 11);
    EXPECT_EQ(assy->cob_ben_gewinde->currentIndex(), 2);
    // The other panels are still to be built.
    EXPECT_EQ(w.findChild<VM_BEN_NAGEL*>(), nullptr);
}

// A panel not built yet stands for the values of the data object, which are a new
// position's (a panel with other values is built with the window); built later it shows
// them and gives them back unchanged: the joint and its file are what they are with
// every panel built.
TEST_F(VmPanelsTest, APanelBuiltLaterLeavesTheJointAsItWas) {
    std::string datei;
    {
        MainWindow47 w;
        w.setDirty();
        ASSERT_TRUE(Speichern(w));
        datei = j7test::Read_File(pos.inp());
    }
    j7test::Daten_Zuruecksetzen();
    MainWindow47 w;
    EXPECT_EQ(Gebaut_Gespeichert(w, pos.inp()), datei);
}

// The values a panel not built yet stands for are a new position's as the window saves
// them: filled into the panels and read back they stay what they were, for a new
// position and for the position it saved.
TEST(VmPanelsNeu, ANewPositionsPanelsGiveBackTheirValues) {
    j7test::RmxPosition neu(j7test::RmxPosition::LEER);
    std::string datei;
    {
        MainWindow47 w;
        datei = Gebaut_Gespeichert(w, neu.inp());
    }
    j7test::Daten_Zuruecksetzen();
    // Saved with its nail: only the nail's panel is built with the window.
    MainWindow47 w;
    ASSERT_EQ(w.tree_vm->currentItem()->data(0, Qt::UserRole).toInt(), VM_NAGEL);
    for (const Panel_Art& art : PANELS) {
        const bool da = w.findChild<QWidget*>(QLatin1String(art.form)) != nullptr;
        EXPECT_EQ(da, std::strcmp(art.klasse, "VM_BEN_NAGEL") == 0) << art.klasse;
    }
    EXPECT_EQ(Gebaut_Gespeichert(w, neu.inp()), datei);
}

// A panel whose values are not a new position's is built with the window, which takes
// them into its boxes as it always did: a number beyond a box's range is named when the
// window opens, and the window counts as modified.
TEST_F(VmPanelsTest, APanelWithValuesOfItsOwnIsBuiltWithTheWindow) {
    // Line 25: the user-defined ASSY screw's d, d_1, d_k, l, ...; d = 5 mm, its box takes
    // 6 mm and more.
    std::string text = j7test::Read_File(pos.inp());
    const std::string zeile = " 8.000 5.000 10.000 100.000 20.000 20.000 28.000 90.000";
    const std::size_t stelle = text.find(zeile);
    ASSERT_NE(stelle, std::string::npos);
    text.replace(stelle, 6, " 5.000");
    j7test::Write_File(pos.inp(), text);
    platform::Clear_Recorded_Calls();

    MainWindow47 w;
    auto* assy = w.findChild<VM_BEN_ASSY*>();
    ASSERT_NE(assy, nullptr);
    EXPECT_DOUBLE_EQ(assy->sb_ben_d->value(), 6.0);
    EXPECT_EQ(w.findChild<VM_BEN_NAGEL*>(), nullptr);
    const auto boxen = platform::Recorded_Calls_Of("Message_Box");
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_NE(boxen[0].args[2].find("ASSY d: Datei 5, verwendet 6.0"), std::string::npos) << boxen[0].args[2];
    EXPECT_TRUE(w.isWindowModified());
}

// Tab reaches a panel built when it is first needed where it reaches one built with the
// window: after every other input of the window (the scroll area of a window larger than
// its screen included, which the tests' screen makes).
TEST_F(VmPanelsTest, TabReachesAPanelBuiltLaterWhereItReachesOneBuiltWithTheWindow) {
    MainWindow47 w;
    ASSERT_NE(w.findChild<QScrollArea*>(QStringLiteral("sa_seiten")), nullptr);
    auto* mit_fenster = w.findChild<VM_SPAX_ASSY*>();
    ASSERT_NE(mit_fenster, nullptr);
    j7test::Waehlen(w, VM_ASSY_BENUTZER);
    auto* spaeter = w.findChild<VM_BEN_ASSY*>();
    ASSERT_NE(spaeter, nullptr);
    // The places of the window's Tab targets in its focus chain: the last of those in no
    // panel, the first of each panel's.
    int i = 0, letzte_andere = -1, erste_mit_fenster = -1, erste_spaeter = -1;
    QWidget* x = &w;
    do {
        if (x->focusPolicy() & Qt::TabFocus) {
            if (mit_fenster->isAncestorOf(x)) {
                if (erste_mit_fenster < 0) erste_mit_fenster = i;
            } else if (spaeter->isAncestorOf(x)) {
                if (erste_spaeter < 0) erste_spaeter = i;
            } else if (!In_Einem_Panel(x)) {
                letzte_andere = i;
            }
            ++i;
        }
        x = x->nextInFocusChain();
    } while (x != &w);
    ASSERT_GE(erste_mit_fenster, 0);
    ASSERT_GE(erste_spaeter, 0);
    EXPECT_LT(letzte_andere, erste_mit_fenster);
    EXPECT_LT(letzte_andere, erste_spaeter);
}

// A font given to every widget reaches those the window builds later: a panel and the
// annex dialog.
TEST_F(VmPanelsTest, AFontForEveryWidgetReachesWhatIsBuiltLater) {
    MainWindow47 w;
    const QFont neu(QStringLiteral("Courier"), 17);
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "updateAllWidgets", Q_ARG(QFont, neu)));
    j7test::Waehlen(w, VM_ASSY_BENUTZER);
    auto* assy = w.findChild<VM_BEN_ASSY*>();
    ASSERT_NE(assy, nullptr);
    for (QWidget* x : {static_cast<QWidget*>(assy), static_cast<QWidget*>(assy->sb_ben_d),
                       static_cast<QWidget*>(assy->le_ben_name)}) {
        EXPECT_EQ(x->font().family(), neu.family()) << x->objectName().toStdString();
        EXPECT_EQ(x->font().pointSize(), 17) << x->objectName().toStdString();
    }
    w.actionNationalerAnhang->trigger();
    QWidget* dialog = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("NA_SelectDialog")) dialog = top;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->font().family(), neu.family());
    EXPECT_EQ(dialog->font().pointSize(), 17);
    dialog->hide();
}

// The fastener tree, the fixed lists of the fastener page and the long option texts;
// which kinds the tree offers for each connection type and splice board.
#include <gtest/gtest.h>

#include <QFont>
#include <QStandardItemModel>
#include <QStringListModel>

#include "app/fram52_data.h"
#include "catalogues/vm_typ.h"
#include "mainwindow47.h"
#include "nad/nad_parameter_set.h"
#include "rmx_position.h"
#include "vm_ben_assy.h"
#include "vm_ben_sondernagel.h"
#include "vm_ben_spax.h"
#include "vm_seite.h"
#include "vm_spax_assy.h"
#include "widget_hilfen.h"

namespace {

class VmTreeTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

QString U_VmTree(const char* utf8) { return QString::fromUtf8(utf8); }

// The combo box entries as "text=data" pairs.
QStringList Mit_Daten(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i) + QLatin1Char('=') + box->itemData(i, Qt::UserRole).toString();
    return out;
}

// Connection type and board material as the user clicks them, then the tree rule.
void Stoss(MainWindow47& w, QRadioButton* typ, QRadioButton* brett) {
    typ->setChecked(true);
    brett->setChecked(true);
    QMetaObject::invokeMethod(&w, "set_tree_vm_activity");
}

bool Aktiv(MainWindow47& w, int code) {
    return j7test::Baum_Item(w, code)->flags() & Qt::ItemIsEnabled;
}

} // namespace

TEST_F(VmTreeTest, TreeHoldsThreeGroupsWithTheirKinds) {
    MainWindow47 w;
    // A board of steel sheet on top allows every kind.
    Stoss(w, w.rbDeckOben, w.rbDeckStahl);

    struct Zeile {
        int ebene;
        const char* text;
        int code;
    };
    const Zeile erwartet[] = {
        {0, "Nägel", -1},
        {1, "Nagel", 0},
        {1, "Sondernagel", 16},
        {1, "Klammer", 1},
        {1, "Simpson CNA", 45},
        {1, "Simpson CSA", 46},
        {0, "Schrauben", -2},
        {1, "Holzschraube", 5},  // the family name of the wood screws, one item for 2..10
        {1, "SPAX Senkkopf Teilgewinde", 11},
        {1, "SPAX Tellerkopf Teilgewinde", 12},
        {1, "SPAX Senkkopf Vollgewinde", 13},
        {1, "SPAX benutzerdefiniert", 44},
        {1, "ASSY-plus VG Zylinderkopf", 14},
        {1, "ASSY-plus VG Senkfräst.kopf", 15},
        {1, "ASSY benutzerdefiniert", 43},
        {0, "Bolzen/Stabdübel", -3},
        {1, "Bolzen", 30},
    };
    ASSERT_EQ(w.tree_vm->topLevelItemCount(), 3);
    int n = 0;
    for (QTreeWidgetItemIterator it(w.tree_vm); *it; ++it, ++n) {
        ASSERT_LT(n, 17);
        const Zeile& z = erwartet[n];
        const QTreeWidgetItem* item = *it;
        SCOPED_TRACE(z.text);
        EXPECT_EQ(item->parent() ? 1 : 0, z.ebene);
        EXPECT_EQ(item->text(0), U_VmTree(z.text));
        EXPECT_EQ(item->data(0, Qt::UserRole).toInt(), z.code);
        EXPECT_EQ(item->data(0, Qt::UserRole).userType(), QMetaType::Int);
        // Groups can be opened but not chosen.
        const Qt::ItemFlags flags = z.ebene == 0 ? Qt::ItemFlags(Qt::ItemIsEnabled)
                                                 : Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        EXPECT_EQ(item->flags(), flags);
        const QFont font = item->data(0, Qt::FontRole).value<QFont>();
        EXPECT_EQ(font.family(), QStringLiteral("Arial"));
        EXPECT_EQ(font.pointSize(), 9);
    }
    EXPECT_EQ(n, 17);
}

TEST_F(VmTreeTest, HeadThreadAndTipListsOfTheUserDefinedScrews) {
    MainWindow47 w;
    auto* assy = j7test::Panel<VM_BEN_ASSY>(w);
    auto* spax = j7test::Panel<VM_BEN_SPAX>(w);
    EXPECT_EQ(j7test::Texte(assy->cob_ben_kopf),
              (QStringList{"Senkkopf", U_VmTree("Senkfrästaschenkopf"), U_VmTree("Senkfräsrippenkopf"), "Linsenkopf",
                           "Scheibenkopf", "Scheibenkopf II", "Zylinderkopf", "Panhead Kopf",
                           "Kombi-/Sechskantkopf", "Balkenschuhschraubenkopf", "Top Head Kopf"}));
    EXPECT_EQ(j7test::Texte(assy->cob_ben_gewinde),
              (QStringList{"Teilgewinde", "Unterkopfgewinde", "Vollgewinde", "Doppelgewinde"}));
    EXPECT_EQ(j7test::Texte(assy->cob_ben_spitze),
              (QStringList{"Spitzengewinde", "Ring- / Gegengewinde", "Plus Bohrspitze Pyramidenform",
                           "Plus Bohrspitze Spitzenform"}));
    EXPECT_EQ(j7test::Texte(spax->cob_ben_kopf),
              (QStringList{"Tellerkopf", "Zylinderkopf", "Senkkopf", "Halbrundkopf", "Linsenkopf",
                           U_VmTree("Rückwandkopf"), "Zierkopf"}));
    EXPECT_EQ(j7test::Texte(spax->cob_ben_gewinde), (QStringList{"Teilgewinde", "Doppelgewinde", "Vollgewinde"}));
    EXPECT_EQ(j7test::Texte(spax->cob_ben_spitze), (QStringList{"Normalspitze", "CUT-Spitze", "4CUT-Spitze"}));
    // The list index is the record's value: the entries carry no data.
    for (const QComboBox* box : {assy->cob_ben_kopf, assy->cob_ben_gewinde, assy->cob_ben_spitze, spax->cob_ben_kopf,
                                 spax->cob_ben_gewinde, spax->cob_ben_spitze})
        for (int i = 0; i < box->count(); ++i) EXPECT_FALSE(box->itemData(i, Qt::UserRole).isValid());
    // User-defined ASSY and SPAX screws start at 6 mm.
    EXPECT_DOUBLE_EQ(assy->sb_ben_d->minimum(), 6.0);
    EXPECT_DOUBLE_EQ(spax->sb_ben_d->minimum(), 6.0);
}

TEST_F(VmTreeTest, SteelGradeListsCarryTheirCodes) {
    MainWindow47 w;
    EXPECT_EQ(Mit_Daten(w.cob_vm_guete),
              (QStringList{"FK 3.6=22", "FK 4.6=23", "FK 4.8=24", "FK 5.6=25", "FK 5.8=26", "FK 8.8=27",
                           "S235 (1052)=29", "S275 (1052)=30", "S355 (1052)=31", "fuk frei=-99"}));
    EXPECT_EQ(Mit_Daten(w.cob_sd_guete), (QStringList{"S235 (1052)=29", "S275 (1052)=30", "S355 (1052)=31"}));
    EXPECT_EQ(w.cob_vm_guete->itemData(9, Qt::UserRole).userType(), QMetaType::Int);
}

TEST_F(VmTreeTest, SpecialNailClassesOneTwoAAndBAreNotOffered) {
    MainWindow47 w;
    auto* sn = j7test::Panel<VM_BEN_SONDERNAGEL>(w);
    for (QRadioButton* b : {sn->rb_TFKL1, sn->rb_TFKL2, sn->rb_TFKLA, sn->rb_TFKLB})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    for (QRadioButton* b : {sn->rb_TFKL3, sn->rb_TFKLC, sn->rb_TFKLD, sn->rb_TFKLE, sn->rb_TFKLF})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

TEST_F(VmTreeTest, OptionTextsAreWrappedIntoLinesOfAtMostFiftyCharacters) {
    // The texts as the set-up writes them: a position with a nail, since a screw's
    // approval rewrites some of them when the window shows it.
    Daten.read_data();
    Daten.vm.typ = VM_NAGEL;
    Daten.write_data();
    j7test::Daten_Zuruecksetzen();
    MainWindow47 w;
    // Each line takes words while its length plus the next word stays below 50; the
    // first word of the Douglas-fir text is "Douglasie\ngemäß" (the line feed is no break).
    EXPECT_EQ(w.cb_douglasie->text(),
              U_VmTree("Douglasie\ngemäß ETA-12/0114, 4.2.4 müssen bei\n"
                "Douglasien und bei nicht vorgebohrten Schrauben\n"
                "die Mindestabstände in Faserrichtung um 50% erhöht\n"
                "werden \n"));
    EXPECT_EQ(w.cb_vorgebohrt_12_8_1_8->text(),
              U_VmTree("vorgebohrt mit d <= dKern\nWenn der\n"
                "Bohrlochdurchmesser nicht größer als der\n"
                "Kerndurchmesser des Sondernagels ist, darf gemäß\n"
                "NAD 8.3.2 (NA.13) der Ausziehparameter fax,k mit\n"
                "70% in Ansatz gebracht werden \n"));
    // Its first line is set as it is, the rule text below it wrapped.
    EXPECT_EQ(w.cb_mindestdicke_t->text(),
              U_VmTree("Mindestdicke t nach Gleichung (8.18)\n"
                "Die Mindestdicke t darf bei Nadelhölzern auch nach\n"
                "Gleichung (8.18) berechnet werden, sofern die\n"
                "Randabstände senkrecht zur Faser erhöht werden \n"));
    EXPECT_EQ(w.cb_fichte_tanne_kiefer->text(),
              U_VmTree("Fichte, Tanne, Kiefer\n gemäß ETA-12/0114, 4.2.2\n"
                "dürfen Schrauben mit d >= 8 mm ohne Vorbohren nur\n"
                "in die Holzarten Fichte, Tanne oder Kiefer\n"
                "eingeschraubt werden\n"));
    EXPECT_TRUE(w.cb_douglasie->toolTip().isEmpty());
}

TEST(WrapText, BreaksBeforeAWordThatWouldReachFiftyCharacters) {
    const QString a44(44, QLatin1Char('a'));
    const QString a43(43, QLatin1Char('a'));
    struct Fall {
        QByteArray text;
        QString wrapped;
    };
    const Fall faelle[] = {
        // 44 + "bbbbbb" = 50: not below 50, a new line.
        {a44.toLatin1() + " bbbbbb", a44 + "\nbbbbbb\n"},
        // 43 + 6 = 49: the word joins the line, which reaches 50 with its blank.
        {a43.toLatin1() + " bbbbbb c", a43 + " bbbbbb\nc\n"},
        // Empty words are kept: two blanks, a trailing blank.
        {"a  b ", "a  b \n"},
        {"", "\n"},
        // A line feed stays inside its word and counts as a character.
        {"x\ny z", "x\ny z\n"},
        // Latin-1 in, Unicode out.
        {"gem\xe4\xdf", U_VmTree("gemäß\n")},
    };
    for (const Fall& f : faelle) {
        QString out = QStringLiteral("alt");
        wrap_text(out, f.text.constData());
        EXPECT_EQ(out, f.wrapped) << f.text.constData();
    }
}

TEST(SetCbItemEnabled, SwitchesOneEntryInPlace) {
    QComboBox box;
    box.addItems({"a", "b", "c"});
    auto* model = qobject_cast<QStandardItemModel*>(box.model());
    ASSERT_NE(model, nullptr);
    set_cb_item_enabled(&box, 1, false);
    EXPECT_EQ(box.count(), 3);
    EXPECT_TRUE(model->item(0)->isEnabled());
    EXPECT_FALSE(model->item(1)->isEnabled());
    set_cb_item_enabled(&box, 1, true);
    EXPECT_TRUE(model->item(1)->isEnabled());
    // Rows outside the list change nothing.
    set_cb_item_enabled(&box, -1, false);
    set_cb_item_enabled(&box, 3, false);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(model->item(i)->isEnabled());

    // A box over another kind of model is left alone.
    QComboBox andere;
    QStringListModel liste({"x", "y"});
    andere.setModel(&liste);
    set_cb_item_enabled(&andere, 0, false);
    EXPECT_TRUE(liste.flags(liste.index(0)) & Qt::ItemIsEnabled);
}

TEST_F(VmTreeTest, AnnexOfTheCalculationIsTheCurrentOne) {
    MainWindow47 w;
    EXPECT_EQ(Act_NAD_EC5, NAD_Get_EC5());
}

TEST_F(VmTreeTest, KindsOfferedFollowConnectionTypeAndBoard) {
    MainWindow47 w;
    struct Fall {
        const char* name;
        QRadioButton* MainWindow47::*typ;
        QRadioButton* MainWindow47::*brett;
        bool naegel;   // the nail group with its kinds
        bool simpson;  // Simpson CNA and CSA
        bool schraube; // wood screw, SPAX partial-thread screws, bolt
    };
    using W = MainWindow47;
    const Fall faelle[] = {
        {"top, softwood", &W::rbDeckOben, &W::rbDeckNH, true, false, true},
        {"top, steel", &W::rbDeckOben, &W::rbDeckStahl, true, true, true},
        {"below, aluminium", &W::rbDeckUnten, &W::rbDeckAlu, true, true, true},
        {"below, plywood", &W::rbDeckUnten, &W::rbDeckSperrholz, true, false, true},
        {"both sides, steel", &W::rbDeckBeidseitg, &W::rbDeckStahl, true, true, true},
        {"both sides, OSB", &W::rbDeckBeidseitg, &W::rbDeckOSB, true, false, true},
        {"VOVO, steel", &W::rbSLOT, &W::rbDeckStahl, true, false, true},
        {"X-fix C45, aluminium", &W::rbX_FIX_C45, &W::rbDeckAlu, true, false, true},
        {"X-fix C90, steel", &W::rbX_FIX_C90, &W::rbDeckStahl, true, false, true},
        {"screws at 45, steel", &W::rbVollgewinde, &W::rbDeckStahl, false, false, false},
        {"back on top, steel", &W::rbDeckOben, &W::rbDeckStahl, true, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Stoss(w, w.*f.typ, w.*f.brett);
        EXPECT_EQ(Aktiv(w, -1), f.naegel);
        // A disabled group disables its kinds.
        for (int code : {VM_NAGEL, VM_SONDERNAGEL_1A, VM_KLAMMER}) EXPECT_EQ(Aktiv(w, code), f.naegel) << code;
        EXPECT_EQ(Aktiv(w, VM_SIMPSON_CNA), f.simpson);
        EXPECT_EQ(Aktiv(w, VM_SIMPSON_CSA), f.simpson);
        for (int code : std::initializer_list<int>{5, VM_SPAX_SENKKOPF_TG, VM_SPAX_TELLERKOPF_TG, VM_BOLZEN})
            EXPECT_EQ(Aktiv(w, code), f.schraube) << code;
        // Fully threaded and user-defined screws are always offered.
        for (int code : {VM_SPAX_SENKKOPF_VG, VM_ASSY_VG_ZYLINDERKOPF, VM_ASSY_VG_SENKKOPF, VM_ASSY_BENUTZER,
                         VM_SPAX_BENUTZER})
            EXPECT_TRUE(Aktiv(w, code)) << code;
        EXPECT_TRUE(Aktiv(w, -2));
        EXPECT_TRUE(Aktiv(w, -3));
        // The groups stay unselectable.
        EXPECT_FALSE(j7test::Baum_Item(w, -1)->flags() & Qt::ItemIsSelectable);
    }
}

TEST_F(VmTreeTest, ScrewsAt45DegreesAreFullyThreaded) {
    MainWindow47 w;
    auto* assy = j7test::Panel<VM_BEN_ASSY>(w);
    auto* spax = j7test::Panel<VM_BEN_SPAX>(w);
    assy->cob_ben_gewinde->setCurrentIndex(0);
    spax->cob_ben_gewinde->setCurrentIndex(1);

    Stoss(w, w.rbVollgewinde, w.rbDeckNH);
    EXPECT_EQ(assy->cob_ben_gewinde->currentText(), QStringLiteral("Vollgewinde"));
    EXPECT_EQ(spax->cob_ben_gewinde->currentText(), QStringLiteral("Vollgewinde"));
    EXPECT_FALSE(assy->cob_ben_gewinde->isEnabled());
    EXPECT_FALSE(spax->cob_ben_gewinde->isEnabled());

    // Back on the board the lists are free again and hold the threads the user had
    // chosen for it.
    Stoss(w, w.rbDeckOben, w.rbDeckNH);
    EXPECT_TRUE(assy->cob_ben_gewinde->isEnabled());
    EXPECT_TRUE(spax->cob_ben_gewinde->isEnabled());
    EXPECT_EQ(assy->cob_ben_gewinde->currentIndex(), 0);
    EXPECT_EQ(spax->cob_ben_gewinde->currentIndex(), 1);
}

TEST_F(VmTreeTest, ACurrentKindThatIsNoLongerOfferedGivesWayToTheFullyThreadedSpaxScrew) {
    struct Fall {
        const char* name;
        int kind;
        QRadioButton* MainWindow47::*typ;
        QRadioButton* MainWindow47::*brett;
        int danach;
    };
    using W = MainWindow47;
    const Fall faelle[] = {
        {"nail, screws at 45", VM_NAGEL, &W::rbVollgewinde, &W::rbDeckNH, VM_SPAX_SENKKOPF_VG},
        {"bolt, screws at 45", VM_BOLZEN, &W::rbVollgewinde, &W::rbDeckNH, VM_SPAX_SENKKOPF_VG},
        {"Simpson CSA, OSB board", VM_SIMPSON_CSA, &W::rbDeckOben, &W::rbDeckOSB, VM_SPAX_SENKKOPF_VG},
        {"Simpson CNA, X-fix", VM_SIMPSON_CNA, &W::rbX_FIX_C90, &W::rbDeckStahl, VM_SPAX_SENKKOPF_VG},
        // Still offered: the kind stays.
        {"Simpson CNA, aluminium below", VM_SIMPSON_CNA, &W::rbDeckUnten, &W::rbDeckAlu, VM_SIMPSON_CNA},
        {"ASSY, screws at 45", VM_ASSY_VG_SENKKOPF, &W::rbVollgewinde, &W::rbDeckNH, VM_ASSY_VG_SENKKOPF},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        MainWindow47 w;
        Stoss(w, w.rbDeckOben, w.rbDeckStahl);
        j7test::Waehlen(w, f.kind);
        ASSERT_EQ(w.tree_vm->currentItem(), j7test::Baum_Item(w, f.kind));
        w.setClean();

        Stoss(w, w.*f.typ, w.*f.brett);
        EXPECT_EQ(w.tree_vm->currentItem(), j7test::Baum_Item(w, f.danach));
        if (f.danach != f.kind) {
            // The switch to the new kind ran: its panel is shown, the input changed.
            EXPECT_FALSE(j7test::Panel<VM_SPAX_ASSY>(w)->isHidden());
            EXPECT_FALSE(Daten.clean);
        }
    }
}

TEST_F(VmTreeTest, WithoutACurrentKindTheRuleMovesNothing) {
    MainWindow47 w;
    w.tree_vm->setCurrentItem(nullptr);
    Stoss(w, w.rbVollgewinde, w.rbDeckNH);
    EXPECT_EQ(w.tree_vm->currentItem(), nullptr);
}

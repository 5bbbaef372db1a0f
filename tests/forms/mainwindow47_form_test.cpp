// The main window's form: every named widget of the three pages with its class, parent,
// text, font and layout place; ranges of the spin boxes; actions and tool bar; the states
// the form leaves.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QToolButton>
#include <QtTest/QTest>

#include <functional>
#include <memory>
#include <vector>

#include "form_resources.h"
#include "mainwindow47_form.h"
#include "picture_compare.h"
#include "test_support.h"

namespace {

// Every test on this fixture starts from a new window with a freshly built form, so clicks, typed
// values and font changes in one test cannot reach the next. The window is not shown here; a test
// that needs polished fonts, real positions or a rendered picture shows it itself.
class MainWindowFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resources are registered before setupUi, because the form names its pictures by
        // resource path and those paths resolve only once the resources are registered.
        initFormResources();
        ui.setupUi(&window);
    }
    // Searches the whole widget tree below the window by object name. The match includes the type,
    // so a widget with the right name but another class counts as missing. EXPECT_NE records the
    // failure without stopping the test, so the caller may still receive null and needs its own
    // ASSERT where the test must end there.
    template <typename T = QWidget>
    T* find(const char* name) {
        T* w = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The form's widgets are children of this window and are deleted with it, so the pointers in
    // ui may be used only while the window lives.
    QMainWindow window;
    Ui::MainWindow47 ui;
};

// ---- layout places -----------------------------------------------------------------

// One step of a layout place: the layout's kind and the place of the next item in it.
QString step(QLayout* layout, int index) {
    // Grid places are written as row, column, row span and column span, so "g0,0,1,2" is a cell in
    // the top left corner that is two columns wide. The text depends on the cell and not on the
    // order in which the items were added.
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int r = 0, c = 0, rs = 0, cs = 0;
        grid->getItemPosition(index, &r, &c, &rs, &cs);
        return QStringLiteral("g%1,%2,%3,%4").arg(r).arg(c).arg(rs).arg(cs);
    }
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        int r = 0;
        // The role starts as SpanningRole and is written below as "L" for a label and "F" for
        // anything else, so an item spanning both columns would read like a field.
        QFormLayout::ItemRole role = QFormLayout::SpanningRole;
        form->getItemPosition(index, &r, &role);
        return QStringLiteral("f%1%2").arg(r).arg(role == QFormLayout::LabelRole ? "L" : "F");
    }
    // Both box layouts are recognised by their common base, and the direction decides the letter.
    // The index counts spacers too: in wd_d_Platte1 item 0 is a spacer, so the label behind it
    // stands at "h1".
    if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
        const bool horizontal = box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft;
        return QStringLiteral("%1%2").arg(horizontal ? "h" : "v").arg(index);
    }
    // Other layout kinds get a mark that no table row uses, so a widget placed in one fails the
    // comparison instead of matching by chance.
    return QStringLiteral("?%1").arg(index);
}

// The place of a widget in the layouts of its parent, written as the parent's name and
// one step per layout from the parent's own layout down to the widget: "gb_wandtyp:v2:h0:v1"
// is item 1 of the vertical box that is item 0 of the horizontal box that is item 2 of
// the vertical box of gb_wandtyp.
QString layoutPlace(QWidget* w) {
    // A top-level widget has no parent, and a parent may have no layout; both cases give "none",
    // which is also the answer when the parent's layouts do not contain the widget.
    QWidget* owner = w->parentWidget();
    if (!owner || !owner->layout()) return QStringLiteral("none");
    // Depth-first search that builds the path while it descends. It is a std::function rather than
    // an auto lambda because it has to call itself by name. The path is complete only when the
    // result is true.
    std::function<bool(QLayout*, QStringList&)> search = [&](QLayout* layout, QStringList& path) {
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            // For spacers and nested layouts item->widget() is null, so they cannot match here; a
            // nested layout is taken up by the branch below.
            if (item->widget() == w) {
                path << step(layout, i);
                return true;
            }
            if (QLayout* inner = item->layout()) {
                // The step into the nested layout is recorded before the descent and taken back
                // when that branch does not hold the widget. Without removeLast the steps of dead
                // branches would stay in the path.
                path << step(layout, i);
                if (search(inner, path)) return true;
                path.removeLast();
            }
        }
        return false;
    };
    QStringList path;
    if (!search(owner->layout(), path)) return QStringLiteral("none");
    // For cob_vm_d the parent is gb_Verbindungsmittel; item 1 of its vertical box, item 0 of the
    // horizontal box there and the field of form row 0 give "gb_Verbindungsmittel:v1:h0:f0F".
    return owner->objectName() + QLatin1Char(':') + path.join(QLatin1Char(':'));
}

// Follows item indexes down through nested layouts and returns the layout reached. An empty path
// gives the owner's own layout. An index past the end gives null, and so does a step onto a widget
// or spacer, so callers assert on the result before using it.
QLayout* layoutAt(QWidget* owner, std::initializer_list<int> path) {
    QLayout* layout = owner->layout();
    for (int i : path) {
        if (!layout || i >= layout->count()) return nullptr;
        // layout() of an item is null unless the item is itself a layout; the check at the top of
        // the next round, or the caller, then sees the null.
        layout = layout->itemAt(i)->layout();
    }
    return layout;
}

// ---- texts ---------------------------------------------------------------------------

QString textOf(QWidget* w) {
    // QAbstractButton covers push buttons, radio buttons and check boxes in one test. Group boxes
    // have a title rather than a text, hence their own branch.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    // The same string as kNoText. It keeps a widget that cannot carry a text apart from a label or
    // button whose text is empty.
    return QStringLiteral("<no text>");
}

// ---- fonts ---------------------------------------------------------------------------

// A10: Arial 10 set on the widget; A10b: the same, bold; P10 and P10b: only the size (and
// weight) set, the family inherited; Inherit: no font of its own.
enum class Font { Inherit, A10, A10b, P10, P10b };

// Marks rows whose widget class has no text. It is compared like any other text, unlike a null
// pointer in the row, which switches the text comparison off.
const char* const kNoText = "<no text>";

// One expected widget of the form. The tables are data for several tests: class, parent, text and
// place are checked in one, the font in two others, and the enabled and hidden states in the test
// of the form's initial state. A widget added to a table is therefore covered by all of these at
// once.
struct WidgetRow {
    const char* name;
    // Compared with the exact class name from the meta object, so a plain QDoubleSpinBox does not
    // pass where KELMSpinBox is expected.
    const char* cls;
    const char* parent;
    // A null pointer skips the comparison. It stands at the labels with HTML texts, whose contents
    // are checked by the two tests of the rich texts; an empty string, by contrast, demands an
    // empty text.
    const char* text;  // text, or group-box title; kNoText for widgets without a text
    Font font;
    // Written in the notation of layoutPlace, starting with the parent's name, so it has to change
    // together with the parent column.
    const char* place;
};

// Page 1: connection type, splice board, geometry and panels.
const WidgetRow kPage1[] = {
    {"groupBox", "QGroupBox", "tab_1", "Verbindungstyp", Font::A10, "tab_1:h0:v0"},
    {"rbDeckOben", "QRadioButton", "groupBox", "eingelassenes Stoßbrett oben", Font::A10, "groupBox:v0"},
    {"rbDeckUnten", "QRadioButton", "groupBox", "eingelassene Stoßbrett unten", Font::Inherit, "groupBox:v1"},
    {"rbDeckBeidseitg", "QRadioButton", "groupBox", "eingelassene Stoßbretter beidseitig", Font::A10, "groupBox:v2"},
    {"rbVollgewinde", "QRadioButton", "groupBox", "Vollgewindeschrauben unter 45°", Font::A10, "groupBox:v3"},
    {"rbSLOT", "QRadioButton", "groupBox", "Rothoblaas SLOT (nur Scheibenschub)", Font::A10, "groupBox:v4"},
    {"rbX_FIX_C45", "QRadioButton", "groupBox", "X-fix C 45 (Scheibenschub  und Normalkraft)", Font::Inherit,
     "groupBox:v5"},
    {"rbX_FIX_C90", "QRadioButton", "groupBox", "X-fix C 90 (Scheibenschub  und Normalkraft)", Font::Inherit,
     "groupBox:v6"},
    {"gbDeckbrett", "QGroupBox", "tab_1", "Stossbrett", Font::Inherit, "tab_1:h0:v1"},
    {"rbDeckSperrholz", "QRadioButton", "gbDeckbrett", "Sperrholz", Font::Inherit, "gbDeckbrett:h0:v0"},
    {"rbDeckNH", "QRadioButton", "gbDeckbrett", "Nadelholz", Font::Inherit, "gbDeckbrett:h0:v1"},
    {"rbDeckOSB", "QRadioButton", "gbDeckbrett", "OSB", Font::Inherit, "gbDeckbrett:h0:v2"},
    {"rbDeckStahl", "QRadioButton", "gbDeckbrett", "Stahlblech", Font::Inherit, "gbDeckbrett:h0:v3"},
    {"rbDeckAlu", "QRadioButton", "gbDeckbrett", "Aluminiumblech", Font::Inherit, "gbDeckbrett:h0:v4"},
    {"wdDeckbrettAusrichtung", "QWidget", "gbDeckbrett", kNoText, Font::Inherit, "gbDeckbrett:h1:v0"},
    {"rb_deckbrett_para", "QRadioButton", "wdDeckbrettAusrichtung", "Decklage ═ zur Fuge", Font::Inherit,
     "wdDeckbrettAusrichtung:v0"},
    {"rb_deckbrett_senk", "QRadioButton", "wdDeckbrettAusrichtung", "Decklage ┴ zur Fuge", Font::Inherit,
     "wdDeckbrettAusrichtung:v1"},
    {"cobDecklageGuete", "QComboBox", "gbDeckbrett", kNoText, Font::Inherit, "gbDeckbrett:h1:v1"},
    {"groupBox_3", "QGroupBox", "tab_1", "Geometrie [mm]", Font::A10, "tab_1:h0:v2"},
    {"lb_N_3", "QLabel", "groupBox_3", "Verbindungsmittelabstand\nin Fugenrichtung", Font::A10,
     "groupBox_3:g0,0,1,2"},
    {"sb_Vm_a1", "QSpinBox", "groupBox_3", kNoText, Font::Inherit, "groupBox_3:g0,2,1,1"},
    {"cb_Vm_a1", "QCheckBox", "groupBox_3", "min", Font::Inherit, "groupBox_3:g0,3,1,1"},
    {"cob_reihig", "QComboBox", "groupBox_3", kNoText, Font::Inherit, "groupBox_3:g1,0,1,1"},
    {"lb_Vm_a2", "QLabel", "groupBox_3", "Abstand", Font::Inherit, "groupBox_3:g1,1,1,1"},
    {"sb_Vm_a2", "QSpinBox", "groupBox_3", kNoText, Font::Inherit, "groupBox_3:g1,2,1,1"},
    {"cb_Vm_a2", "QCheckBox", "groupBox_3", "min", Font::Inherit, "groupBox_3:g1,3,1,1"},
    {"lb_Vm_rand", "QLabel", "groupBox_3", "Verbindungsmittelabstand\nvom Fugenrand", Font::A10,
     "groupBox_3:g2,0,1,1"},
    {"sb_VM_rand", "QSpinBox", "groupBox_3", kNoText, Font::Inherit, "groupBox_3:g2,2,1,1"},
    {"cb_Vm_rand", "QCheckBox", "groupBox_3", "min", Font::Inherit, "groupBox_3:g2,3,1,1"},
    {"lb_deck_b", "QLabel", "groupBox_3", "Breite des Stossbretts", Font::Inherit, "groupBox_3:g3,0,1,2"},
    {"sb_deck_b", "QSpinBox", "groupBox_3", kNoText, Font::Inherit, "groupBox_3:g3,2,1,1"},
    {"cbDeckbrett_min", "QCheckBox", "groupBox_3", "min", Font::Inherit, "groupBox_3:g3,3,1,1"},
    {"lb_deck_t", "QLabel", "groupBox_3", "Dicke des Stossbretts", Font::Inherit, "groupBox_3:g4,0,1,2"},
    {"sb_deck_t", "KELMSpinBox", "groupBox_3", kNoText, Font::Inherit, "groupBox_3:g4,2,1,1"},
    {"lb_tgap", "QLabel", "groupBox_3", nullptr, Font::Inherit, "groupBox_3:g5,0,1,1"},
    {"sb_tgap", "QSpinBox", "groupBox_3", kNoText, Font::Inherit, "groupBox_3:g5,2,1,1"},
    {"lb_bin", "QLabel", "groupBox_3", nullptr, Font::Inherit, "groupBox_3:g6,0,1,1"},
    {"sb_bin", "QSpinBox", "groupBox_3", kNoText, Font::Inherit, "groupBox_3:g6,2,1,1"},
    {"gb_wandtyp", "QGroupBox", "tab_1", "Brettsperrholzelemente", Font::A10, "tab_1:h1:v0"},
    {"rb_nkl1", "QRadioButton", "gb_wandtyp", "Nutzungsklasse 1", Font::A10, "gb_wandtyp:v0:h0"},
    {"rb_nkl2", "QRadioButton", "gb_wandtyp", "Nutzungsklasse 2", Font::A10, "gb_wandtyp:v0:h1"},
    {"cb_BSPH_equal", "QCheckBox", "gb_wandtyp", "Plattenhersteller und -typ gleich", Font::Inherit,
     "gb_wandtyp:v1"},
    {"label_2", "QLabel", "gb_wandtyp", "Platte 1", Font::A10b, "gb_wandtyp:v2:h0:v0"},
    {"line", "QFrame", "gb_wandtyp", kNoText, Font::Inherit, "gb_wandtyp:v2:h0:v1"},
    {"wd_hersteller_1", "QWidget", "gb_wandtyp", kNoText, Font::A10, "gb_wandtyp:v2:h0:v2"},
    {"hll_hersteller_1", "QLabel", "wd_hersteller_1", "Hersteller 1", Font::A10, "wd_hersteller_1:f0L"},
    {"cob_hersteller_1", "QComboBox", "wd_hersteller_1", kNoText, Font::A10, "wd_hersteller_1:f0F"},
    {"hll_hersteller_typ_1", "QLabel", "wd_hersteller_1", "Typ 1", Font::A10, "wd_hersteller_1:f1L"},
    {"cob_hersteller_typ_1", "QComboBox", "wd_hersteller_1", kNoText, Font::A10, "wd_hersteller_1:f1F"},
    {"wd_d_Platte1", "QWidget", "gb_wandtyp", kNoText, Font::Inherit, "gb_wandtyp:v2:h0:v3"},
    {"lb_d_Platte1", "QLabel", "wd_d_Platte1", "d", Font::Inherit, "wd_d_Platte1:h1"},
    {"sb_d_Platte1", "KELMSpinBox", "wd_d_Platte1", kNoText, Font::Inherit, "wd_d_Platte1:h2"},
    {"wd_BSPH1", "QWidget", "gb_wandtyp", kNoText, Font::Inherit, "gb_wandtyp:v2:h0:v4"},
    {"cb_hersteller_benutzerdef_1", "QCheckBox", "wd_BSPH1", "", Font::A10, "wd_BSPH1:v0:h0"},
    {"pb_hersteller_benutzerdef_1", "QPushButton", "wd_BSPH1", "Benutzerdefiniert", Font::Inherit,
     "wd_BSPH1:v0:h1"},
    {"rb_decklagen_para_1", "QRadioButton", "wd_BSPH1", "Decklage ═ zur Fuge", Font::Inherit, "wd_BSPH1:v1"},
    {"rb_decklagen_senk_1", "QRadioButton", "wd_BSPH1", "Decklage ┴ zur Fuge", Font::Inherit, "wd_BSPH1:v2"},
    {"line_2", "QFrame", "gb_wandtyp", kNoText, Font::Inherit, "gb_wandtyp:v2:h1"},
    {"label_3", "QLabel", "gb_wandtyp", "Platte 2", Font::A10b, "gb_wandtyp:v2:h2:v0"},
    {"line_3", "QFrame", "gb_wandtyp", kNoText, Font::Inherit, "gb_wandtyp:v2:h2:v1"},
    {"wd_hersteller_2", "QWidget", "gb_wandtyp", kNoText, Font::A10, "gb_wandtyp:v2:h2:v2"},
    {"hll_hersteller_2", "QLabel", "wd_hersteller_2", "Hersteller 2", Font::A10, "wd_hersteller_2:f0L"},
    {"cob_hersteller_2", "QComboBox", "wd_hersteller_2", kNoText, Font::A10, "wd_hersteller_2:f0F"},
    {"hll_hersteller_typ_2", "QLabel", "wd_hersteller_2", "Typ 2", Font::A10, "wd_hersteller_2:f1L"},
    {"cob_hersteller_typ_2", "QComboBox", "wd_hersteller_2", kNoText, Font::A10, "wd_hersteller_2:f1F"},
    {"wd_d_Platte2", "QWidget", "gb_wandtyp", kNoText, Font::Inherit, "gb_wandtyp:v2:h2:v3"},
    {"lb_d_Platte2", "QLabel", "wd_d_Platte2", "d", Font::Inherit, "wd_d_Platte2:h1"},
    {"sb_d_Platte2", "KELMSpinBox", "wd_d_Platte2", kNoText, Font::Inherit, "wd_d_Platte2:h2"},
    {"wd_BSPH2", "QWidget", "gb_wandtyp", kNoText, Font::Inherit, "gb_wandtyp:v2:h2:v4"},
    {"cb_hersteller_benutzerdef_2", "QCheckBox", "wd_BSPH2", "", Font::A10, "wd_BSPH2:v0:h0"},
    {"pb_hersteller_benutzerdef_2", "QPushButton", "wd_BSPH2", "Benutzerdefiniert", Font::Inherit,
     "wd_BSPH2:v0:h1"},
    {"rb_decklagen_para_2", "QRadioButton", "wd_BSPH2", "Decklage ═ zur Fuge", Font::Inherit, "wd_BSPH2:v1"},
    {"rb_decklagen_senk_2", "QRadioButton", "wd_BSPH2", "Decklage ┴ zur Fuge", Font::Inherit, "wd_BSPH2:v2"},
    {"lb_WarnungVersetzt", "QLabel", "tab_1", nullptr, Font::Inherit, "tab_1:h1:v1"},
    {"groupBox_2", "QGroupBox", "tab_1", "Prinzipskizze", Font::A10, "tab_1:h1:v2"},
    {"lb_pic_fugentyp", "QLabel", "groupBox_2", "", Font::Inherit, "groupBox_2:v1"},
};

// Page 2: the fastener.
const WidgetRow kPage2[] = {
    {"wd_vm_sp1", "QWidget", "tab_2", kNoText, Font::Inherit, "tab_2:h0"},
    {"gb_Verbindungsmittel", "QGroupBox", "wd_vm_sp1", "Verbindungsmittel", Font::A10, "wd_vm_sp1:v0"},
    {"tree_vm", "QTreeWidget", "gb_Verbindungsmittel", kNoText, Font::A10, "gb_Verbindungsmittel:v0"},
    {"lbl_vm_d", "QLabel", "gb_Verbindungsmittel", "d", Font::A10, "gb_Verbindungsmittel:v1:h0:f0L"},
    {"cob_vm_d", "QComboBox", "gb_Verbindungsmittel", kNoText, Font::A10, "gb_Verbindungsmittel:v1:h0:f0F"},
    {"lbl_vm_l", "QLabel", "gb_Verbindungsmittel", "l", Font::A10, "gb_Verbindungsmittel:v1:h1:f0L"},
    {"cob_vm_l", "QComboBox", "gb_Verbindungsmittel", kNoText, Font::A10, "gb_Verbindungsmittel:v1:h1:f0F"},
    {"lbl_vm_guete", "QLabel", "gb_Verbindungsmittel", "Güte", Font::A10, "gb_Verbindungsmittel:v1:h2:f0L"},
    {"cob_vm_guete", "QComboBox", "gb_Verbindungsmittel", kNoText, Font::A10, "gb_Verbindungsmittel:v1:h2:f0F"},
    {"lbl_fuk", "QLabel", "gb_Verbindungsmittel", nullptr, Font::A10, "gb_Verbindungsmittel:v1:h2:f1L"},
    {"sb_frei_fuk", "KELMSpinBox", "gb_Verbindungsmittel", kNoText, Font::A10, "gb_Verbindungsmittel:v1:h2:f1F"},
    {"lbl_sd_guete", "QLabel", "gb_Verbindungsmittel", "Güte", Font::A10, "gb_Verbindungsmittel:v1:h2:f2L"},
    {"cob_sd_guete", "QComboBox", "gb_Verbindungsmittel", kNoText, Font::A10, "gb_Verbindungsmittel:v1:h2:f2F"},
    {"gb_vm_options", "QGroupBox", "tab_2", "Optionen", Font::A10, "tab_2:h1:v0"},
    {"cb_vorgebohrt", "QCheckBox", "gb_vm_options", "vorgebohrt", Font::A10, "gb_vm_options:v0"},
    {"cb_vorgebohrt_12_8_1_8", "QCheckBox", "gb_vm_options", "vorgebohrt", Font::A10, "gb_vm_options:v1"},
    {"cb_mindestdicke_t", "QCheckBox", "gb_vm_options", "Mindestdicke t", Font::A10, "gb_vm_options:v2"},
    {"cb_geharzt", "QCheckBox", "gb_vm_options", "geharzt", Font::A10, "gb_vm_options:v3"},
    {"cb_fichte_tanne_kiefer", "QCheckBox", "gb_vm_options", "Fichte, Tanne, Kiefer", Font::A10, "gb_vm_options:v4"},
    {"cb_douglasie", "QCheckBox", "gb_vm_options", "Douglasie", Font::A10, "gb_vm_options:v5"},
    {"cb_passbolzen", "QCheckBox", "gb_vm_options", "als Passbolzen", Font::A10, "gb_vm_options:v6"},
    {"cb_gewindestange", "QCheckBox", "gb_vm_options", "als Gewindestange", Font::A10, "gb_vm_options:v7"},
    {"gbAnordnung", "QGroupBox", "tab_2", "Verbindungsmittelanordung", Font::Inherit, "tab_2:h1:v1"},
    {"rbVmBeidseitig", "QRadioButton", "gbAnordnung", "beidseitig", Font::Inherit, "gbAnordnung:v0"},
    {"rbVmWechselseitig", "QRadioButton", "gbAnordnung", "wechselseitig", Font::Inherit, "gbAnordnung:v1"},
    {"vm_erg_widerstand", "QGroupBox", "tab_2", "", Font::Inherit, "tab_2:h1:v2"},
    {"lb_FxRk0", "QLabel", "vm_erg_widerstand", nullptr, Font::P10, "vm_erg_widerstand:g0,0,1,1"},
    {"lb_FxRk", "QLabel", "vm_erg_widerstand", nullptr, Font::P10b, "vm_erg_widerstand:g0,1,1,1"},
    {"lb_FyRk0", "QLabel", "vm_erg_widerstand", nullptr, Font::P10, "vm_erg_widerstand:g0,2,1,1"},
    {"lb_FyRk", "QLabel", "vm_erg_widerstand", nullptr, Font::P10b, "vm_erg_widerstand:g0,3,1,1"},
    {"lb_FaxRkZug10", "QLabel", "vm_erg_widerstand", nullptr, Font::P10, "vm_erg_widerstand:g1,0,1,1"},
    {"lb_Faxk_t1", "QLabel", "vm_erg_widerstand", nullptr, Font::P10b, "vm_erg_widerstand:g1,1,1,1"},
    {"lb_FvRk_2", "QLabel", "vm_erg_widerstand", nullptr, Font::P10, "vm_erg_widerstand:g1,2,1,1"},
    {"lb_FvRk", "QLabel", "vm_erg_widerstand", nullptr, Font::P10b, "vm_erg_widerstand:g1,3,1,1"},
    {"lb_FaxRkZug20", "QLabel", "vm_erg_widerstand", nullptr, Font::P10, "vm_erg_widerstand:g2,0,1,1"},
    {"lb_Faxk_t2", "QLabel", "vm_erg_widerstand", nullptr, Font::P10b, "vm_erg_widerstand:g2,1,2,1"},
    {"lb_FaxRkDruck10", "QLabel", "vm_erg_widerstand", nullptr, Font::P10, "vm_erg_widerstand:g2,2,1,1"},
    {"lb_Faxk_c", "QLabel", "vm_erg_widerstand", nullptr, Font::P10b, "vm_erg_widerstand:g2,3,1,1"},
    {"lb_FheadRk0", "QLabel", "vm_erg_widerstand", nullptr, Font::P10, "vm_erg_widerstand:g4,0,1,1"},
    {"lb_FheadRk", "QLabel", "vm_erg_widerstand", nullptr, Font::P10b, "vm_erg_widerstand:g4,1,1,1"},
    {"lb_message", "QLabel", "vm_erg_widerstand", "", Font::Inherit, "vm_erg_widerstand:g5,0,1,3"},
    {"vm_erg_fehler", "QGroupBox", "tab_2", "", Font::A10, "tab_2:h1:v3"},
    {"lb_fehler_2", "QLabel", "vm_erg_fehler", "", Font::Inherit, "vm_erg_fehler:v0"},
};

// Page 3: loads and results.
const WidgetRow kPage3[] = {
    {"frame", "QFrame", "tab_3", kNoText, Font::Inherit, "tab_3:v0"},
    {"label", "QLabel", "frame", "Charakteristische Schnittgrößen in [kN/m] und [kNm/m]", Font::P10b, "frame:v0"},
    {"frame_2", "QFrame", "tab_3", kNoText, Font::Inherit, "tab_3:v1"},
    {"lb_pic_snidef", "QLabel", "frame_2", "", Font::P10b, "frame_2:v0"},
    {"tv_schnittgroessen", "kelm_QTreeView", "tab_3", kNoText, Font::A10, "tab_3:v2"},
    {"cb_Schnee_gt_1000NN", "QCheckBox", "tab_3", "Schnee Höhe NN > 1000 m", Font::Inherit, "tab_3:v3"},
    {"cb_kled_nutzlast_auto", "QCheckBox", "tab_3", "Klasse der Lasteinwirkungsdauer für Nutzlasten automatisch",
     Font::Inherit, "tab_3:v4:h0"},
    {"cob_kled_nutzlast", "QComboBox", "tab_3", kNoText, Font::Inherit, "tab_3:v4:h1"},
    {"gb_ergebnisse", "QGroupBox", "tab_3", "", Font::A10, "tab_3:v5"},
};

// Joins the three tables in page order and returns copies of the rows. The copies hold pointers to
// string literals, so they stay valid after the vector is gone.
std::vector<WidgetRow> allRows() {
    std::vector<WidgetRow> rows(std::begin(kPage1), std::end(kPage1));
    rows.insert(rows.end(), std::begin(kPage2), std::end(kPage2));
    rows.insert(rows.end(), std::begin(kPage3), std::end(kPage3));
    return rows;
}

// Walks the tables and compares each widget with its row. A missing widget ends the test through
// ASSERT, since the later checks would dereference null; a wrong class, parent, text or place is
// only recorded, so one run lists these differences for all rows up to that point.
TEST_F(MainWindowFormTest, EveryNamedWidgetHasItsClassParentTextAndLayoutPlace) {
    for (const WidgetRow& row : allRows()) {
        SCOPED_TRACE(row.name);
        QWidget* w = find(row.name);
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(w->metaObject()->className(), row.cls);
        ASSERT_NE(w->parentWidget(), nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(row.parent));
        // Names, parents and places are plain ASCII and go through fromLatin1. The texts contain
        // umlauts and box-drawing characters, so they need fromUtf8 on the expected side.
        if (row.text) {
            EXPECT_EQ(textOf(w), QString::fromUtf8(row.text));
        }
        EXPECT_EQ(layoutPlace(w), QString::fromLatin1(row.place));
    }
}

// Checks fonts in two ways. The first loop looks at the result on a shown window, where an
// inherited font and one set on the widget look alike. The second loop changes the parent's font
// and so separates what the widget sets itself from what it inherits.
TEST_F(MainWindowFormTest, FontsAreArial10AndOnlyTheMarkedWidgetsKeepThemWhenTheParentChanges) {
    // As built and shown, every widget that is not under a style sheet has Arial 10 pt,
    // bold where marked.
    window.show();
    // Counts the widgets that were really compared. Rows under a style sheet are skipped, and
    // without the lower bound after the loop the test would also pass if every row were skipped.
    int unstyled = 0;
    for (const WidgetRow& row : allRows()) {
        SCOPED_TRACE(row.name);
        QWidget* w = find(row.name);
        // Showing the window does not show the widgets on the two pages that are not current, so
        // they may still be unpolished. Polishing here settles the font and the style-sheet
        // attribute before either is read.
        w->ensurePolished();
        if (w->testAttribute(Qt::WA_StyleSheet)) continue;
        ++unstyled;
        const QFont f = w->font();
        // QFont::family() returns the family that was asked for, not the one the font system finds
        // for it, so this holds even where another family is drawn in Arial's place.
        EXPECT_EQ(f.family(), QStringLiteral("Arial"));
        EXPECT_EQ(f.pointSize(), 10);
        EXPECT_EQ(f.bold(), row.font == Font::A10b || row.font == Font::P10b);
    }
    EXPECT_GT(unstyled, 90);
    // A font set on the parent shows which parts of its font the widget sets itself.
    // Widgets under a style sheet follow Qt's own font scheme for style sheets and are
    // left out here.
    const QFont other(QStringLiteral("Liberation Serif"), 14, QFont::Normal);
    // Serves the same purpose for the second loop: it shows that enough rows got past the
    // style-sheet check.
    int compared = 0;
    for (const WidgetRow& row : allRows()) {
        SCOPED_TRACE(row.name);
        // A new window and form for every row, because a font set on a parent also spreads to that
        // parent's other children. With one shared form, later rows would start from fonts already
        // changed by earlier ones.
        QMainWindow fresh;
        Ui::MainWindow47 form;
        form.setupUi(&fresh);
        QWidget* w = fresh.findChild<QWidget*>(QString::fromLatin1(row.name));
        ASSERT_NE(w, nullptr);
        if (w->testAttribute(Qt::WA_StyleSheet)) continue;
        ++compared;
        // Qt merges fonts attribute by attribute: what the widget set explicitly stays, the rest
        // comes from the parent. A P10b label ends up as Liberation Serif, 10 pt, bold; an Inherit
        // widget as Liberation Serif, 14 pt, normal; an A10 widget keeps Arial and 10 pt.
        w->parentWidget()->setFont(other);
        const QFont f = w->font();
        const bool ownFamily = row.font == Font::A10 || row.font == Font::A10b;
        // The four kinds other than Inherit set the size, but only A10 and A10b also set the
        // family; the two conditions therefore differ just for P10 and P10b.
        const bool ownSize = row.font != Font::Inherit;
        EXPECT_EQ(f.family(), ownFamily ? QStringLiteral("Arial") : other.family());
        EXPECT_EQ(f.pointSize(), ownSize ? 10 : 14);
        EXPECT_EQ(f.bold(), row.font == Font::A10b || row.font == Font::P10b);
        if (f.bold()) {
            // 75 is QFont::Bold on the weight scale of Qt 5, which runs from 0 to 99. The check is
            // stricter than bold(), which is already true for weights somewhat below that.
            EXPECT_EQ(f.weight(), 75);
        }
    }
    EXPECT_GT(compared, 90);
}

// Widgets under a style sheet take the application's font completed by the style sheet
// rather than their parent's font. With Arial 10 as the application's font the whole form
// shows Arial 10 pt, bold where marked.
TEST(MainWindowForm, WithArialAsApplicationFontAllPagesShowArial10) {
    // This test does without the fixture, because the application font has to be set before the
    // form is built; it therefore registers the resources itself.
    initFormResources();
    // The application object outlives this test, so its font is kept here and put back at the end.
    // Otherwise later tests would build their forms with Arial as the application font.
    const QFont before = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("Arial"), 10));
    {
        // The inner block ends the window's life before the old application font is restored, so
        // the form is not restyled by that change.
        QMainWindow window;
        Ui::MainWindow47 ui;
        ui.setupUi(&window);
        window.show();
        for (const WidgetRow& row : allRows()) {
            SCOPED_TRACE(row.name);
            QWidget* w = window.findChild<QWidget*>(QString::fromLatin1(row.name));
            ASSERT_NE(w, nullptr);
            // As in the fixture's font test, the pages that are not current have not been polished
            // by show(). Here no row is skipped: widgets under a style sheet are the ones this
            // test is about.
            w->ensurePolished();
            const QFont f = w->font();
            EXPECT_EQ(f.family(), QStringLiteral("Arial"));
            EXPECT_EQ(f.pointSize(), 10);
            EXPECT_EQ(f.bold(), row.font == Font::A10b || row.font == Font::P10b);
        }
    }
    QApplication::setFont(before);
}

// ---- rich texts ------------------------------------------------------------------------

struct Run {
    // The characters of one stretch of uniform format; an index set as a subscript is therefore a
    // run of its own.
    QString text;
    int pointSize;  // -1: not set in the run
    bool subscript;
    int weight;  // CSS-like weight of the run, 0 when not set
    // Name in the form "#rrggbb", or an empty string when the run sets no foreground.
    QString colour;
};

// Lets QTextDocument parse the HTML and returns one entry for each fragment, in reading order.
// Comparing runs instead of markup keeps the tests independent of how the HTML is written, as long
// as the text and its formats are the same. Paragraphs without text add nothing.
std::vector<Run> runsOf(const QString& html) {
    QTextDocument doc;
    doc.setHtml(html);
    std::vector<Run> runs;
    for (QTextBlock b = doc.begin(); b != doc.end(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // hasProperty tells a value that is not set from a default: fontPointSize() would
            // return 0 for a missing size, which becomes -1 here. Sizes are cut to whole points by
            // the conversion to int.
            runs.push_back({it.fragment().text(), f.hasProperty(QTextFormat::FontPointSize) ? int(f.fontPointSize()) : -1,
                            f.verticalAlignment() == QTextCharFormat::AlignSubScript,
                            f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() : 0,
                            f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().name() : QString()});
        }
    }
    return runs;
}

// Each of these labels must consist of a base and an index. lb_tgap, for example, has to give the
// run "Spalt t" at 10 pt followed by the subscript "gap" at 12 pt. A base size of -1 means the
// HTML names no size and the label's own font applies.
TEST_F(MainWindowFormTest, RichTextLabelsSetIndicesAsSubscripts) {
    struct {
        const char* name;
        const char* base;
        int basePt;  // -1: inherited
        const char* index;
        int indexPt;
    } cases[] = {
        {"lb_tgap", "Spalt t", 10, "gap", 12},
        {"lb_bin", "Einschlagtiefe b", 10, "in", 12},
        {"lbl_fuk", "f", -1, "u,k", 12},
        {"lb_FxRk0", "F", -1, "x,Rk", 11},
        {"lb_FyRk0", "F", -1, "y,Rk", 11},
        {"lb_FaxRkZug10", "F", -1, "ax,Rk,Zug,1", 11},
        {"lb_FvRk_2", "F", -1, "v,Rk", 11},
        {"lb_FaxRkZug20", "F", -1, "ax,Rk,Zug,2", 11},
        {"lb_FaxRkDruck10", "F", -1, "ax,Rk,Druck", 11},
        {"lb_FheadRk0", "F", -1, "head,Rk", 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto runs = runsOf(find<QLabel>(c.name)->text());
        // Must be an ASSERT, because both runs are accessed by index below. It also fails when
        // extra formatting splits the base or the index into further runs.
        ASSERT_EQ(runs.size(), 2u);
        EXPECT_EQ(runs[0].text, QString::fromUtf8(c.base));
        EXPECT_EQ(runs[0].pointSize, c.basePt);
        EXPECT_FALSE(runs[0].subscript);
        EXPECT_EQ(runs[1].text, QString::fromUtf8(c.index));
        EXPECT_EQ(runs[1].pointSize, c.indexPt);
        EXPECT_TRUE(runs[1].subscript);
    }
}

TEST_F(MainWindowFormTest, WarningAndEmptyValueLabels) {
    const auto warning = runsOf(ui.lb_WarnungVersetzt->text());
    // One single run means that the whole warning shares one format; the checks below read just
    // that entry.
    ASSERT_EQ(warning.size(), 1u);
    EXPECT_EQ(warning[0].text, QStringLiteral("Achtung! Unterschiedliche Dicken"));
    EXPECT_EQ(warning[0].pointSize, 10);
    EXPECT_GE(warning[0].weight, int(QFont::DemiBold));  // CSS weight 600: bold
    EXPECT_EQ(warning[0].colour, QStringLiteral("#aa0000"));
    // isHidden() asks about the label's own state. isVisible() would be false for every widget
    // here, since the window is not shown.
    EXPECT_FALSE(ui.lb_WarnungVersetzt->isHidden());

    // The labels that take the computed values start with nothing but a line break. Here the
    // markup itself is compared, not its runs, so rewriting the HTML in the form fails this check
    // even if it looks the same.
    for (QLabel* value : {ui.lb_FxRk, ui.lb_FyRk, ui.lb_Faxk_t1, ui.lb_FvRk, ui.lb_Faxk_t2, ui.lb_Faxk_c,
                          ui.lb_FheadRk}) {
        SCOPED_TRACE(value->objectName().toStdString());
        EXPECT_EQ(value->text(), QStringLiteral("<html><head/><body><p><br/></p></body></html>"));
        EXPECT_EQ(value->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    }
    EXPECT_EQ(ui.sb_Vm_a2->toolTip(),
              QStringLiteral("<html><head/><body><p>Abstand der <br/>Verbindungsmittelreihen <br/>untereinander</p>"
                             "</body></html>"));
}

// ---- spin boxes ----------------------------------------------------------------------

TEST_F(MainWindowFormTest, SpinBoxRangesStepsAndDecimals) {
    // Integer and decimal boxes share one table. The numbers are held as double and converted back
    // to int for the integer boxes, which loses nothing because their limits and steps are whole.
    struct {
        const char* name;
        double minimum, maximum, step;
        int decimals;  // -1: integer box
        bool rightAligned;
    } cases[] = {
        {"sb_Vm_a1", 4, 9999, 10, -1, true},   {"sb_Vm_a2", 4, 9999, 10, -1, true},
        {"sb_VM_rand", 0, 400, 10, -1, true},  {"sb_deck_b", 20, 999, 10, -1, true},
        {"sb_deck_t", 1.0, 999.99, 1, 2, true}, {"sb_tgap", 0, 5, 1, -1, true},
        {"sb_bin", 0, 400, 10, -1, true},      {"sb_d_Platte1", 24, 1000, 1, 0, true},
        {"sb_d_Platte2", 24, 1000, 1, 0, true}, {"sb_frei_fuk", 100.0, 999.0, 10, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QAbstractSpinBox* box = find<QAbstractSpinBox>(c.name);
        ASSERT_NE(box, nullptr);
        // The sign of decimals selects the class as well: -1 asks for a QSpinBox, 0 or more for a
        // QDoubleSpinBox. sb_d_Platte1 shows whole numbers but is still a double box, hence its 0.
        if (c.decimals < 0) {
            auto* sb = qobject_cast<QSpinBox*>(box);
            ASSERT_NE(sb, nullptr);
            EXPECT_EQ(sb->minimum(), int(c.minimum));
            EXPECT_EQ(sb->maximum(), int(c.maximum));
            EXPECT_EQ(sb->singleStep(), int(c.step));
            EXPECT_TRUE(sb->prefix().isEmpty() && sb->suffix().isEmpty());
        } else {
            auto* sb = qobject_cast<QDoubleSpinBox*>(box);
            ASSERT_NE(sb, nullptr);
            EXPECT_DOUBLE_EQ(sb->minimum(), c.minimum);
            EXPECT_DOUBLE_EQ(sb->maximum(), c.maximum);
            EXPECT_DOUBLE_EQ(sb->singleStep(), c.step);
            EXPECT_EQ(sb->decimals(), c.decimals);
            EXPECT_TRUE(sb->prefix().isEmpty() && sb->suffix().isEmpty());
        }
        if (c.rightAligned) {
            EXPECT_TRUE(box->alignment() & Qt::AlignRight);
        }
        EXPECT_FALSE(box->isReadOnly());
        // The arrow keys step by the step and stay inside the range.
        box->show();
        // Small steps up and down first, then a jump far past the top. For sb_Vm_a1 100000 steps
        // of 10 would add 1000000, so the value must stop at 9999. The same jump exceeds the range
        // of the other boxes too, which makes the result independent of the start value.
        box->stepBy(1);
        box->stepBy(-2);
        box->stepBy(100000);
        // Reads either kind of box as a double, so the checks that follow need no second branch.
        auto valueOf = [box] {
            if (auto* d = qobject_cast<QDoubleSpinBox*>(box)) return d->value();
            return double(qobject_cast<QSpinBox*>(box)->value());
        };
        EXPECT_DOUBLE_EQ(valueOf(), c.maximum);
        box->stepBy(-1);
        // One step down from the limit shows that the box neither sticks nor wraps there: 9999
        // becomes 9989 with a step of 10. The tolerance covers rounding in values such as 999.99 -
        // 1.
        EXPECT_NEAR(valueOf(), c.maximum - c.step, 1e-9);
        box->stepBy(-100000);
        EXPECT_DOUBLE_EQ(valueOf(), c.minimum);
    }
    EXPECT_EQ(ui.sb_frei_fuk->layoutDirection(), Qt::RightToLeft);
    // The loop has left every box at its minimum, so this text is the minimum 1.0 written with two
    // decimals and a point.
    EXPECT_EQ(ui.sb_deck_t->text(), QStringLiteral("1.00"));
}

// Types values inside and outside the range and reads the text after Enter. The KELMSpinBox
// accepts any text while typing, so "5000" can be entered in sb_deck_t; the limits act when the
// text is taken, which gives "999.99". "0,5" is raised to "1.00", and "27,5" stays as "27.50".
TEST_F(MainWindowFormTest, TypedValuesStayInsideTheRange) {
    struct {
        QAbstractSpinBox* box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {ui.sb_deck_t, "5000", "999.99"}, {ui.sb_deck_t, "0,5", "1.00"},   {ui.sb_deck_t, "27,5", "27.50"},
        {ui.sb_d_Platte1, "12", "24"},    {ui.sb_d_Platte2, "1200", "1000"}, {ui.sb_d_Platte1, "140", "140"},
        {ui.sb_frei_fuk, "800,0", "800.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        c.box->show();
        // Some boxes occur more than once in the table. Without clearing, the keys would be added
        // to the number left by the case before.
        c.box->findChild<QLineEdit*>()->clear();
        QTest::keyClicks(c.box, QString::fromUtf8(c.typed));
        // Enter makes the box interpret the text, bring it into the range and write it back in its
        // own format; the shown text is compared only after that.
        QTest::keyClick(c.box, Qt::Key_Return);
        EXPECT_EQ(c.box->text(), QString::fromUtf8(c.shown));
    }
}

// ---- other widget properties ---------------------------------------------------------------

TEST_F(MainWindowFormTest, GroupBoxesAreFlatAndCarryTheirStyleSheets) {
    // These are the same eleven boxes that the tables list as QGroupBox, so a new group box in a
    // table belongs in this list as well.
    for (const char* name : {"groupBox", "gbDeckbrett", "groupBox_3", "gb_wandtyp", "groupBox_2",
                             "gb_Verbindungsmittel", "gb_vm_options", "gbAnordnung", "vm_erg_widerstand",
                             "vm_erg_fehler", "gb_ergebnisse"})
        EXPECT_TRUE(find<QGroupBox>(name)->isFlat()) << name;

    // The style sheets are compared character by character, including line breaks and spaces. A
    // change of mere formatting in the form needs the same change here.
    const QString top_left = QStringLiteral("QCheckBox::indicator {\nsubcontrol-position: top left;\n}");
    const QString both = QStringLiteral("QRadioButton::indicator {\nsubcontrol-position: top left;\n}\n\n") + top_left;
    // Common pattern of the two result boxes: %1 is the colour at the top, %2 the one at the
    // bottom and %3 the border. vm_erg_widerstand fills it with greens, vm_erg_fehler with reds.
    const QString gradient = QStringLiteral(
        "QGroupBox {\n    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
        "                                      stop: 0 #%1, stop: 1 #%2);\n    border: 1px solid %3;\n"
        "    border-radius: 5px;\n    margin-top: 1ex; /* leave space at the top for the title */\n}");
    // An empty QString means that the widget has no style sheet of its own; a sheet on a parent
    // does not show up in styleSheet().
    const std::pair<const char*, QString> sheets[] = {
        {"groupBox_2", QStringLiteral("QGroupBox { \n    background-color: white;\n}\n")},
        {"lb_pic_fugentyp", QStringLiteral("QLabel { \n    background-color: white;\n}\n")},
        {"cb_vorgebohrt", QString()},
        {"cb_vorgebohrt_12_8_1_8", top_left},
        {"cb_mindestdicke_t", top_left},
        {"cb_geharzt", QString()},
        {"cb_fichte_tanne_kiefer", both},
        {"cb_douglasie", both},
        {"vm_erg_widerstand", gradient.arg("DEFFDE", "BFFFBF", "green")},
        {"vm_erg_fehler", gradient.arg("FFDEDE", "FFBFBF", "red")},
        {"lb_fehler_2", QStringLiteral("QLabel {  color : red; }")},
        {"frame", QStringLiteral("background-color: white;")},
        {"frame_2", QStringLiteral("background-color: white;")},
        {"tv_schnittgroessen", QStringLiteral("background-color: white;")},
        {"tabWidget", QString()},
    };
    for (const auto& [name, sheet] : sheets) {
        EXPECT_EQ(find(name)->styleSheet(), sheet) << name;
    }
}

TEST_F(MainWindowFormTest, SizesAlignmentsAndFrames) {
    EXPECT_EQ(ui.cob_hersteller_1->minimumWidth(), 150);
    EXPECT_EQ(ui.cob_hersteller_typ_1->minimumWidth(), 150);
    EXPECT_EQ(ui.cob_hersteller_2->minimumWidth(), 150);
    EXPECT_EQ(ui.cob_hersteller_typ_2->minimumWidth(), 150);
    EXPECT_EQ(int(ui.cob_hersteller_2->sizeAdjustPolicy()), 2);  // AdjustToMinimumContentsLength
    // The two boxes do not share a policy: this one has Qt 5's default, while cob_hersteller_2 is
    // sized by its minimum contents length.
    EXPECT_EQ(ui.cob_hersteller_1->sizeAdjustPolicy(), QComboBox::AdjustToContentsOnFirstShow);
    EXPECT_EQ(ui.cob_vm_d->minimumWidth(), 120);
    EXPECT_EQ(ui.cob_vm_l->minimumWidth(), 120);
    EXPECT_EQ(ui.pb_hersteller_benutzerdef_1->minimumWidth(), 180);
    EXPECT_EQ(ui.pb_hersteller_benutzerdef_2->minimumWidth(), 180);

    for (QLabel* l : {ui.label_2, ui.label_3, ui.lb_WarnungVersetzt, ui.lb_pic_fugentyp, ui.label, ui.lb_pic_snidef})
        EXPECT_EQ(l->alignment(), Qt::AlignCenter) << l->objectName().toStdString();
    // The overload that returns by value gives a null pixmap when none is set, so there is no
    // pointer to check first. The form leaves both picture labels empty.
    EXPECT_TRUE(ui.lb_pic_fugentyp->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_TRUE(ui.lb_pic_snidef->pixmap(Qt::ReturnByValue).isNull());

    // The horizontal lines stand below the headings of the two panels; line_2 is the vertical one
    // between the panels' columns, at place "gb_wandtyp:v2:h1".
    EXPECT_EQ(ui.line->frameShape(), QFrame::HLine);
    EXPECT_EQ(ui.line_3->frameShape(), QFrame::HLine);
    EXPECT_EQ(ui.line_2->frameShape(), QFrame::VLine);
    for (QFrame* f : {ui.line, ui.line_2, ui.line_3}) {
        EXPECT_EQ(f->frameShadow(), QFrame::Sunken);
    }
    for (QFrame* f : {ui.frame, ui.frame_2}) {
        EXPECT_EQ(f->frameShape(), QFrame::Box);
        EXPECT_EQ(f->frameShadow(), QFrame::Plain);
    }
    // The form leaves this box without layout and children. Code that puts results into it has to
    // install a layout of its own.
    EXPECT_EQ(ui.gb_ergebnisse->layout(), nullptr);
    EXPECT_TRUE(ui.gb_ergebnisse->findChildren<QWidget*>().isEmpty());
}

TEST_F(MainWindowFormTest, FastenerTreeAndLoadTable) {
    QTreeWidget* tree = ui.tree_vm;
    EXPECT_EQ(tree->minimumSize(), QSize(255, 250));
    EXPECT_EQ(tree->maximumSize(), QSize(999, 400));
    EXPECT_EQ(tree->columnCount(), 1);
    // The header item carries the text "1", which is not seen because the header is hidden.
    EXPECT_EQ(tree->headerItem()->text(0), QStringLiteral("1"));
    EXPECT_TRUE(tree->isHeaderHidden());
    EXPECT_EQ(tree->editTriggers(), QAbstractItemView::DoubleClicked);
    EXPECT_EQ(tree->topLevelItemCount(), 0);

    kelm_QTreeView* table = ui.tv_schnittgroessen;
    // CurrentChanged opens the editor as soon as another cell becomes current, so with an editable
    // model the user can move with Tab and type on at once.
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                                         QAbstractItemView::EditKeyPressed);
    // With this setting Tab reaches the view's cursor movement; without it Tab would move the
    // focus to the next widget right away.
    EXPECT_TRUE(table->tabKeyNavigation());
    EXPECT_EQ(table->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_EQ(table->textElideMode(), Qt::ElideLeft);
    EXPECT_EQ(table->frameShadow(), QFrame::Plain);
    // The form sets no model, so code that uses the table has to set one before it can address
    // cells.
    EXPECT_EQ(table->model(), nullptr);
}

// Follows each path to a layout and compares only the values the row names. Several rows may
// address layouts of the same widget at different depths.
TEST_F(MainWindowFormTest, LayoutSpacingsAndMargins) {
    struct {
        const char* owner;
        // Item indexes from the owner's layout downwards, as for layoutAt: {1, 2} on
        // gb_Verbindungsmittel is item 2 of the layout that is item 1 there. An empty path means
        // the owner's own layout.
        std::vector<int> path;
        // The mark -2 cannot be confused with -1, which Qt itself uses for a spacing that is not
        // set or not uniform.
        int spacing;  // horizontal spacing for grid and form layouts; -2: not checked
        int vspacing;  // grid and form layouts only; -2: not checked
        int left, top, right, bottom;  // -2: not checked
    } cases[] = {
        {"tab_1", {0}, 0, -2, -2, -2, -2, -2},
        {"groupBox", {}, 4, -2, -2, 4, -2, 4},
        {"gbDeckbrett", {}, 4, -2, -2, 4, -2, 4},
        {"gbDeckbrett", {0}, 4, -2, -2, -2, -2, -2},
        {"wdDeckbrettAusrichtung", {}, 4, -2, -2, 0, -2, 0},
        {"groupBox_3", {}, 11, 4, -2, 4, -2, 4},
        {"gb_wandtyp", {2, 0}, 3, -2, -2, -2, -2, -2},
        {"gb_wandtyp", {2, 2}, 3, -2, -2, -2, -2, -2},
        {"wd_hersteller_1", {}, -2, -2, -2, 1, -2, 5},
        {"wd_hersteller_2", {}, -2, -2, -2, 1, -2, 5},
        {"wd_d_Platte1", {}, 7, -2, -2, 0, -2, 0},
        {"wd_d_Platte2", {}, 7, -2, -2, 0, -2, 0},
        {"wd_BSPH1", {}, -2, -2, -2, 3, -2, 5},
        {"wd_BSPH2", {}, -2, -2, -2, 3, -2, 5},
        {"wd_BSPH1", {0}, 6, -2, 12, 0, 45, -2},
        {"wd_BSPH2", {0}, -2, -2, 12, -2, 45, -2},
        {"wd_vm_sp1", {}, 8, -2, 0, 0, 0, 0},
        {"tab_2", {1}, 4, -2, -2, -2, -2, -2},
        {"gb_Verbindungsmittel", {}, -2, -2, -2, 3, -2, 0},
        {"gb_Verbindungsmittel", {1}, 4, -2, 5, -2, -2, -2},
        {"gb_Verbindungsmittel", {1, 0}, 6, 2, -2, -2, -2, -2},
        {"gb_Verbindungsmittel", {1, 1}, -2, 2, 20, -2, -2, -2},
        {"gb_Verbindungsmittel", {1, 2}, -2, 0, 20, -2, -2, -2},
        {"gb_vm_options", {}, 3, -2, -2, 5, -2, 5},
        {"gbAnordnung", {}, 3, -2, -2, 5, -2, 5},
        {"vm_erg_widerstand", {}, -2, -2, -2, 0, -2, -2},
        {"vm_erg_fehler", {}, 4, -2, -2, 5, -2, 5},
    };
    for (const auto& c : cases) {
        // The trace gives the owner and the length of the path, not its indexes. A failure in {2,
        // 0} or {2, 2} of gb_wandtyp therefore reads the same, and the compared values have to
        // tell them apart.
        SCOPED_TRACE(std::string(c.owner) + " " + std::to_string(c.path.size()));
        QLayout* layout = find(c.owner)->layout();
        for (int i : c.path) {
            // Checked before each step, since the item before may have been a widget or a spacer,
            // whose layout() is null.
            ASSERT_NE(layout, nullptr);
            layout = layout->itemAt(i)->layout();
        }
        ASSERT_NE(layout, nullptr);
        // Grid and form layouts keep two spacings, and a grid's spacing() returns -1 when they
        // differ, as with 11 and 4 in groupBox_3. So the horizontal and vertical values are read
        // separately here, and spacing() is left to the box layouts.
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            if (c.spacing != -2) {
                EXPECT_EQ(grid->horizontalSpacing(), c.spacing);
            }
            if (c.vspacing != -2) {
                EXPECT_EQ(grid->verticalSpacing(), c.vspacing);
            }
        } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
            if (c.spacing != -2) {
                EXPECT_EQ(form->horizontalSpacing(), c.spacing);
            }
            if (c.vspacing != -2) {
                EXPECT_EQ(form->verticalSpacing(), c.vspacing);
            }
        } else if (c.spacing != -2) {
            EXPECT_EQ(layout->spacing(), c.spacing);
        }
        // Margins exist for every layout kind, so they are compared outside the branches. Each
        // side has its own mark because many rows fix just the top and bottom.
        const QMargins m = layout->contentsMargins();
        if (c.left != -2) {
            EXPECT_EQ(m.left(), c.left);
        }
        if (c.top != -2) {
            EXPECT_EQ(m.top(), c.top);
        }
        if (c.right != -2) {
            EXPECT_EQ(m.right(), c.right);
        }
        if (c.bottom != -2) {
            EXPECT_EQ(m.bottom(), c.bottom);
        }
    }
    // These two layouts are reachable through ui by name, so code can insert widgets into them.
    // The checks tie the pointers to their places: vl_vm_sp1 inside wd_vm_sp1, verticalLayout_10
    // as the right-hand column of the second page.
    EXPECT_EQ(ui.vl_vm_sp1->parentWidget(), ui.wd_vm_sp1);
    EXPECT_EQ(ui.vl_vm_sp1->objectName(), QStringLiteral("vl_vm_sp1"));
    EXPECT_EQ(ui.verticalLayout_10->objectName(), QStringLiteral("verticalLayout_10"));
    EXPECT_EQ(layoutAt(ui.tab_2, {}), ui.tab_2->layout());
    EXPECT_EQ(ui.tab_2->layout()->itemAt(1)->layout(), ui.verticalLayout_10);
}

TEST_F(MainWindowFormTest, SpacersStandWhereTheLayoutsNeedThem) {
    struct {
        QLayout* layout;
        // Position in the layout, counted with the widgets. It has to agree with the places in the
        // tables: groupBox_2 has spacers at 0 and 2, and its picture label stands between them at
        // "v1".
        int index;
        QSize size;
        bool vertical;
    } cases[] = {
        {ui.wdDeckbrettAusrichtung->layout(), 2, {20, 40}, true},
        {ui.groupBox_2->layout(), 0, {20, 40}, true},
        {ui.groupBox_2->layout(), 2, {20, 40}, true},
        {ui.wd_d_Platte1->layout(), 0, {40, 20}, false},
        {ui.wd_d_Platte1->layout(), 3, {40, 20}, false},
        {ui.wd_d_Platte2->layout(), 0, {40, 20}, false},
        {ui.wd_d_Platte2->layout(), 3, {40, 20}, false},
        {layoutAt(ui.gb_Verbindungsmittel, {1}), 3, {0, 20}, false},
        {ui.gbAnordnung->layout(), 2, {20, 0}, true},
        {layoutAt(ui.tab_3, {4}), 2, {40, 20}, false},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.layout, nullptr);
        // spacerItem() is null for widgets and nested layouts, so a widget that has moved to this
        // index is caught by the ASSERT below.
        QSpacerItem* spacer = c.layout->itemAt(c.index)->spacerItem();
        ASSERT_NE(spacer, nullptr) << c.index;
        EXPECT_EQ(spacer->sizeHint(), c.size);
        const QSizePolicy p = spacer->sizePolicy();
        // The spacer must stretch along its own direction and stay at its minimum across it. For a
        // vertical one that means Expanding vertically and Minimum horizontally; for a horizontal
        // one the two are swapped.
        EXPECT_EQ(c.vertical ? p.verticalPolicy() : p.horizontalPolicy(), QSizePolicy::Expanding);
        EXPECT_EQ(c.vertical ? p.horizontalPolicy() : p.verticalPolicy(), QSizePolicy::Minimum);
    }
    // In a grid the spacer is looked up by cell instead of index. Row 7 lies directly below sb_bin
    // in row 6, so the spacer takes up the spare height under the inputs.
    auto* grid = qobject_cast<QGridLayout*>(ui.groupBox_3->layout());
    ASSERT_NE(grid->itemAtPosition(7, 2), nullptr);
    ASSERT_NE(grid->itemAtPosition(7, 2)->spacerItem(), nullptr);
    EXPECT_EQ(grid->itemAtPosition(7, 2)->spacerItem()->sizeHint(), QSize(20, 40));
    // Likewise row 6 follows lb_message in row 5. The cell is tested for null before its spacer is
    // asked for, as itemAtPosition returns null for an empty cell.
    auto* results = qobject_cast<QGridLayout*>(ui.vm_erg_widerstand->layout());
    ASSERT_NE(results->itemAtPosition(6, 1), nullptr);
    ASSERT_NE(results->itemAtPosition(6, 1)->spacerItem(), nullptr);
}

// ---- window frame, actions and tool bar ------------------------------------------------------

TEST_F(MainWindowFormTest, WindowFrame) {
    EXPECT_EQ(window.objectName(), QStringLiteral("MainWindow47"));
    EXPECT_EQ(window.size(), QSize(1098, 781));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("MainWindow"));
    EXPECT_FALSE(window.testAttribute(Qt::WA_SetWindowIcon));
    // menuWidget() reports what is there, while menuBar() would create an empty menu bar when none
    // exists and so change the window under test.
    EXPECT_EQ(window.menuWidget(), nullptr);
    EXPECT_EQ(window.centralWidget(), ui.centralwidget);
    // statusBar() also creates a bar if none is set; comparing it with the form's pointer shows
    // that the form has installed its own.
    EXPECT_EQ(window.statusBar(), ui.statusbar);
    EXPECT_TRUE(ui.statusbar->currentMessage().isEmpty());
    EXPECT_EQ(ui.centralwidget->layout()->count(), 1);
    EXPECT_EQ(ui.centralwidget->layout()->itemAt(0)->widget(), ui.tabWidget);
    EXPECT_TRUE(qobject_cast<QVBoxLayout*>(ui.centralwidget->layout()));

    ASSERT_EQ(ui.tabWidget->count(), 3);
    EXPECT_EQ(ui.tabWidget->widget(0), ui.tab_1);
    EXPECT_EQ(ui.tabWidget->widget(1), ui.tab_2);
    EXPECT_EQ(ui.tabWidget->widget(2), ui.tab_3);
    // The blanks at the ends of the tab titles are part of the texts and must match exactly.
    EXPECT_EQ(ui.tabWidget->tabText(0), QString::fromUtf8("Material / Stoßtyp  "));
    EXPECT_EQ(ui.tabWidget->tabText(1), QStringLiteral("  Verbindungsmittel  "));
    EXPECT_EQ(ui.tabWidget->tabText(2), QString::fromUtf8("Schnittgrößen / Ergebnisse  "));
    EXPECT_EQ(ui.tabWidget->currentIndex(), 0);
    EXPECT_EQ(ui.tabWidget->parentWidget(), ui.centralwidget);
    // WA_SetFont tells whether a widget was given a font of its own. The tab widget and the first
    // page were; the other two pages take theirs from the parent.
    for (QWidget* w : {static_cast<QWidget*>(ui.tabWidget), ui.tab_1}) {
        EXPECT_TRUE(w->testAttribute(Qt::WA_SetFont));
        EXPECT_EQ(w->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(w->font().pointSize(), 10);
    }
    EXPECT_FALSE(ui.tab_2->testAttribute(Qt::WA_SetFont));
    EXPECT_FALSE(ui.tab_3->testAttribute(Qt::WA_SetFont));
}

TEST(MainWindowForm, KeepsAnObjectNameTheWindowAlreadyHas) {
    initFormResources();
    QMainWindow window;
    // The name is given before setupUi, which must then leave it alone. In the fixture the window
    // has no name, and there it becomes "MainWindow47".
    window.setObjectName(QStringLiteral("Hauptfenster"));
    Ui::MainWindow47 ui;
    ui.setupUi(&window);
    EXPECT_EQ(window.objectName(), QStringLiteral("Hauptfenster"));
}

// Compares the actions' names, texts, tool tips and pictures, and that they start unchecked and
// without shortcut or status tip.
TEST_F(MainWindowFormTest, ActionsWithTextsToolTipsAndIcons) {
    struct {
        QAction* action;
        const char* name;
        const char* text;
        const char* tip;   // nullptr: none set, the tool tip is the text
        const char* icon;  // nullptr: no icon
    } cases[] = {
        {ui.actionNationalerAnhang, "actionNationalerAnhang", "Nationaler Anhang", "nationaler Anhang zum EC",
         ":/buttonbox/images/nad.ico"},
        {ui.actionDruckvorschau, "actionDruckvorschau", "Druckvorschau", "Druckvorschau",
         ":/buttonbox/images/prev.ico"},
        {ui.actionDrucken, "actionDrucken", "Drucken", "Drucken", ":/buttonbox/images/dru.ico"},
        {ui.actionDaten_sichern, "actionDaten_sichern", "Daten sichern", nullptr, ":/buttonbox/images/sav.ico"},
        {ui.actionHilfe, "actionHilfe", "Hilfe", "Hilfe", ":/buttonbox/images/help.ico"},
        {ui.actionEnde, "actionEnde", "Ende", "Ende", ":/buttonbox/images/exit.ico"},
        {ui.actionCalculation, "actionCalculation", "Berechnung durchführen", nullptr,
         ":/buttonbox/images/kelm_cal.ico"},
        {ui.actionEinstellungen, "actionEinstellungen", "Einstellungen", nullptr, ":/buttonbox/images/tool.ico"},
        {ui.action_sys, "action_sys", "Systemdarstellung", "Systemansicht in 2D- oder 3D-Darstellung", nullptr},
    };
    // Only direct children of the window are counted, which leaves out actions that other widgets,
    // such as the tool bar, make for themselves. An action added to the form without a row here
    // fails this check.
    EXPECT_EQ(window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly).size(), int(std::size(cases)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.action->objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(c.action->parent(), &window);
        EXPECT_EQ(c.action->text(), QString::fromUtf8(c.text));
        // When no tool tip is set, Qt derives it from the text, so the expected value falls back
        // in the same way; "Daten sichern" is one such case.
        EXPECT_EQ(c.action->toolTip(), QString::fromUtf8(c.tip ? c.tip : c.text));
        EXPECT_TRUE(c.action->shortcut().isEmpty());
        EXPECT_TRUE(c.action->statusTip().isEmpty());
        EXPECT_FALSE(c.action->isChecked());
        if (!c.icon) {
            // An action without a picture must have a null icon; continue then skips the
            // comparison, for which there is no file to load.
            EXPECT_TRUE(c.action->icon().isNull());
            continue;
        }
        // The action shows exactly the resource picture, at the tool bar's size.
        const QImage expected(QString::fromLatin1(c.icon));
        // A missing resource has to stop the test here, before an empty picture is compared with
        // an icon that is empty for the same reason.
        ASSERT_FALSE(expected.isNull());
        EXPECT_TRUE(j7test::Shows_Picture(c.action->icon().pixmap(QSize(45, 37)).toImage(), expected));
    }
    EXPECT_TRUE(ui.action_sys->isCheckable());
    // The form creates action_sys but puts it into no tool bar or menu, so it is not seen until
    // code adds it to a widget.
    EXPECT_TRUE(ui.action_sys->associatedWidgets().isEmpty());
}

TEST_F(MainWindowFormTest, ToolBarHoldsEightActionsRightToLeft) {
    QToolBar* bar = ui.toolBar;
    EXPECT_EQ(bar->objectName(), QStringLiteral("toolBar"));
    EXPECT_EQ(bar->parentWidget(), &window);
    EXPECT_EQ(bar->windowTitle(), QStringLiteral("toolBar"));
    // With this direction the action added first stands at the far right, so the order of the list
    // below is the reverse of what the user reads.
    EXPECT_EQ(bar->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(bar->iconSize(), QSize(45, 37));
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_TRUE(bar->isFloatable());
    EXPECT_TRUE(bar->isMovable());
    EXPECT_EQ(window.toolBarArea(bar), Qt::TopToolBarArea);
    const QList<QAction*> expected = {ui.actionEnde,          ui.actionHilfe,           ui.actionDaten_sichern,
                                      ui.actionDrucken,       ui.actionDruckvorschau,   ui.actionEinstellungen,
                                      ui.actionNationalerAnhang, ui.actionCalculation};
    // The comparison covers number and order: inserting an action at another position fails it
    // just as a missing one does.
    EXPECT_EQ(bar->actions(), expected);
    for (QAction* a : bar->actions()) {
        EXPECT_FALSE(a->isSeparator());
    }

    // Seen from left to right the buttons read in the reverse order: calculation first.
    window.show();
    // The x positions are meaningful only after the tool bar has laid out its buttons, so the test
    // waits until the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Starts below 0, so that a first button at x = 0 would still count as further right.
    int last_x = -1;
    // Runs from the last added action, actionCalculation, to the first, actionEnde, and demands a
    // growing x at every step.
    for (int i = expected.size() - 1; i >= 0; --i) {
        QWidget* button = bar->widgetForAction(expected[i]);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_GT(button->x(), last_x) << expected[i]->objectName().toStdString();
        last_x = button->x();
    }
    EXPECT_EQ(bar->findChildren<QToolButton*>().size() - 1, 8);  // besides the extension button
}

// Fixes the state in which the form hands over to the program: choices, list contents and messages
// are not set by the form, so the code that uses it has to fill them.
TEST_F(MainWindowFormTest, FormLeavesNothingCheckedListsEmptyAndFirstPageCurrent) {
    EXPECT_EQ(ui.tabWidget->currentIndex(), 0);
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    for (QAction* a : window.findChildren<QAction*>()) {
        EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
    }
    // Covers every combo box in the window, including those a table might lack. An entry written
    // into the form would be mixed with those the program adds.
    for (QComboBox* c : window.findChildren<QComboBox*>()) {
        EXPECT_EQ(c->count(), 0) << c->objectName().toStdString();
    }
    for (const WidgetRow& row : allRows()) {
        QWidget* w = find(row.name);
        EXPECT_TRUE(w->isEnabled()) << row.name;
        // The two attributes together mean that hide() was called on the widget itself. Looking at
        // visibility would not help, because nothing is visible while the window is not shown.
        EXPECT_FALSE(w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden))
            << row.name;
    }
    EXPECT_TRUE(ui.lb_message->text().isEmpty());
    EXPECT_TRUE(ui.lb_fehler_2->text().isEmpty());
}

// ---- button groups and exclusive choices ------------------------------------------------------

TEST_F(MainWindowFormTest, ButtonGroupsHoldTheirButtonsAndKeepOneChecked) {
    struct {
        QButtonGroup* group;
        const char* name;
        QAbstractButton* first;
        QAbstractButton* second;
    } cases[] = {
        {ui.buttonGroup_3, "buttonGroup_3", ui.rb_decklagen_para_1, ui.rb_decklagen_senk_1},
        {ui.buttonGroup_2, "buttonGroup_2", ui.rb_decklagen_para_2, ui.rb_decklagen_senk_2},
        {ui.buttonGroup, "buttonGroup", ui.cb_vorgebohrt, ui.cb_vorgebohrt_12_8_1_8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.group->objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(c.group->parent(), &window);
        EXPECT_TRUE(c.group->exclusive());
        // The list comes in the order in which the buttons were added, so swapping the two in the
        // form fails here.
        EXPECT_EQ(c.group->buttons(), (QList<QAbstractButton*>{c.first, c.second}));
        EXPECT_LT(c.group->id(c.first), -1);  // automatically assigned ids are negative
        EXPECT_LT(c.group->id(c.second), -1);
        c.first->click();
        EXPECT_TRUE(c.first->isChecked());
        // An ordinary check box would be cleared by a second click; membership in an exclusive
        // group prevents this, so one button stays checked once a choice has been made.
        c.first->click();  // clicking the checked one keeps it
        EXPECT_TRUE(c.first->isChecked());
        c.second->click();  // the other one takes the check
        EXPECT_TRUE(c.second->isChecked());
        EXPECT_FALSE(c.first->isChecked());
    }
    // Three groups in all, at the window.
    EXPECT_EQ(window.findChildren<QButtonGroup*>().size(), 3);
}

TEST_F(MainWindowFormTest, RadioButtonsAreExclusivePerParent) {
    // Each list is one choice; checking a button of one choice leaves the others alone.
    const std::vector<std::vector<QRadioButton*>> choices = {
        {ui.rbDeckOben, ui.rbDeckUnten, ui.rbDeckBeidseitg, ui.rbVollgewinde, ui.rbSLOT, ui.rbX_FIX_C45,
         ui.rbX_FIX_C90},
        {ui.rbDeckSperrholz, ui.rbDeckNH, ui.rbDeckOSB, ui.rbDeckStahl, ui.rbDeckAlu},
        {ui.rb_deckbrett_para, ui.rb_deckbrett_senk},
        {ui.rb_nkl1, ui.rb_nkl2},
        {ui.rb_decklagen_para_1, ui.rb_decklagen_senk_1},
        {ui.rb_decklagen_para_2, ui.rb_decklagen_senk_2},
        {ui.rbVmBeidseitig, ui.rbVmWechselseitig},
    };
    // All first buttons are clicked before any is checked in the next loop. If two choices were
    // linked, a later click would have cleared an earlier button by then.
    for (const auto& choice : choices) choice.front()->click();
    for (const auto& choice : choices) {
        EXPECT_TRUE(choice.front()->isChecked()) << choice.front()->objectName().toStdString();
    }
    for (const auto& choice : choices) {
        // Moves one choice from its first to its last button. The other choices must still have a
        // checked button: the last one where this loop has already been, the first one where it
        // has not.
        choice.back()->click();
        EXPECT_FALSE(choice.front()->isChecked()) << choice.front()->objectName().toStdString();
        for (const auto& other : choices)
            if (&other != &choice) {
                EXPECT_TRUE(other.front()->isChecked() || other.back()->isChecked());
            }
    }
}

// ---- the rendered form -------------------------------------------------------------------------

// Renders each page offscreen and checks that the page is drawn: not blank, the size of
// the window, the tool bar's pictures present.
TEST_F(MainWindowFormTest, RendersEachPageOffscreen) {
    j7test::TempDir dir;
    window.show();
    // The window must be exposed before it is grabbed, so that layout and polishing of the shown
    // page are done.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        ui.tabWidget->setCurrentIndex(page);
        const QImage shot = window.grab().toImage();
        // grab() renders in device pixels, so the window size is multiplied by the pixel ratio; at
        // a ratio of 2 the picture is twice as wide and high as the window.
        EXPECT_EQ(shot.size(), window.size() * window.devicePixelRatioF());
        const QString file = QString::fromStdString(dir.file("page" + std::to_string(page + 1) + ".png"));
        EXPECT_TRUE(shot.save(file));
        // The PNG's size in bytes stands in for its contents: an evenly coloured page would
        // compress to far less than 10000 bytes, a page full of text and frames does not.
        EXPECT_GT(QFileInfo(file).size(), 10000);
        // The tool bar shows its pictures.
        QWidget* button = ui.toolBar->widgetForAction(ui.actionNationalerAnhang);
        // Grabs the button alone, so that coloured parts of the page cannot make up for a missing
        // icon.
        const QImage icon = button->grab().toImage();
        int coloured = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) {
                const QColor px = icon.pixelColor(x, y);
                // Counts pixels with a clear hue. In greys the three channels lie close together,
                // so the button's background does not count: 120, 125, 130 is left out, while 200,
                // 160, 160 counts with its difference of 40.
                if (qAbs(px.red() - px.green()) > 30 || qAbs(px.green() - px.blue()) > 30) ++coloured;
            }
        EXPECT_GT(coloured, 20);
    }
}

}  // namespace

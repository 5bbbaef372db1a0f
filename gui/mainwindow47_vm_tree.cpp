// Fastener tree and fastener panels set-up.
#include "mainwindow47.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

#include "app/ctext_convert.h"
#include "app/vm_data.h"
#include "catalogues/stguete.h"
#include "catalogues/vm_typ.h"
#include "nad/nad_parameter_set.h"
#include "vm_ben_assy.h"
#include "vm_ben_klammer.h"
#include "vm_ben_nagel.h"
#include "vm_ben_schraube.h"
#include "vm_ben_sondernagel.h"
#include "vm_ben_spax.h"
#include "vm_spax_assy.h"
#include "vm_unterleg.h"
#include "vm_optionstexte.h"
#include "widget_hilfen.h"

namespace {

// A kind of the tree: the code whose name the item shows, and the code it carries.
// Only the wood screw differs: it shows the family name of code 2 and carries 5.
struct Baum_Art {
    int name_code;
    int code;
};

struct Baum_Gruppe {
    int code;  // negative: a group is no fastener
    const Baum_Art* arten;
    int anzahl;
};

constexpr Baum_Art NAEGEL[] = {
    {VM_NAGEL, VM_NAGEL}, {VM_SONDERNAGEL_1A, VM_SONDERNAGEL_1A}, {VM_KLAMMER, VM_KLAMMER},
    {VM_SIMPSON_CNA, VM_SIMPSON_CNA}, {VM_SIMPSON_CSA, VM_SIMPSON_CSA},
};
constexpr int VM_HOLZSCHRAUBE_BAUM = 5;  // the wood-screw item's code ("Schraube 2A")
constexpr Baum_Art SCHRAUBEN[] = {
    {VM_SCHRAUBE_1A, VM_HOLZSCHRAUBE_BAUM},
    {VM_SPAX_SENKKOPF_TG, VM_SPAX_SENKKOPF_TG},
    {VM_SPAX_TELLERKOPF_TG, VM_SPAX_TELLERKOPF_TG},
    {VM_SPAX_SENKKOPF_VG, VM_SPAX_SENKKOPF_VG},
    {VM_SPAX_BENUTZER, VM_SPAX_BENUTZER},
    {VM_ASSY_VG_ZYLINDERKOPF, VM_ASSY_VG_ZYLINDERKOPF},
    {VM_ASSY_VG_SENKKOPF, VM_ASSY_VG_SENKKOPF},
    {VM_ASSY_BENUTZER, VM_ASSY_BENUTZER},
};
constexpr Baum_Art BOLZEN[] = {{VM_BOLZEN, VM_BOLZEN}};

constexpr Baum_Gruppe GRUPPEN[] = {
    {-1, NAEGEL, 5},
    {-2, SCHRAUBEN, 8},
    {-3, BOLZEN, 1},
};

QString Gruppen_Text(int code) {
    switch (code) {
    case -1: return QString::fromUtf8("Nägel");
    case -2: return CText_to_QString("Schrauben");
    default: return QString::fromUtf8("Bolzen/Stabdübel");
    }
}

// The text of a kind's item: its family name, Latin-1 (the ASSY countersunk head and
// the user-defined ASSY screw from the Latin-1 twin; the bolt as core text). Names are
// converted at once, since several codes share one name buffer.
QString Art_Text(int name_code) {
    switch (name_code) {
    case VM_ASSY_VG_SENKKOPF:
    case VM_ASSY_BENUTZER: return QString::fromLatin1(VM_Typ_Name2(name_code, 1));
    case VM_BOLZEN: return CText_to_QString(VM_Typ_Name(name_code, 1));
    default: return QString::fromLatin1(VM_Typ_Name(name_code, 1));
    }
}

QTreeWidgetItem* Finde(QTreeWidget* tree, const QString& text) {
    const QList<QTreeWidgetItem*> treffer = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return treffer.isEmpty() ? nullptr : treffer.first();
}

// Enables or disables an item found by its text, keeping its other flags.
void Aktiv(QTreeWidget* tree, const QString& text, bool aktiv) {
    QTreeWidgetItem* item = Finde(tree, text);
    if (!item) return;
    item->setFlags(aktiv ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
}

// Steel grades of bolts and wood screws: the six bolt classes by name, then three
// structural steels by their table names.
struct Guete {
    const char* name;  // null: the name of the steel grade table
    int code;
};
constexpr Guete VM_GUETEN[] = {
    {"FK 3.6", 22}, {"FK 4.6", 23}, {"FK 4.8", 24}, {"FK 5.6", 25}, {"FK 5.8", 26},
    {"FK 8.8", 27}, {nullptr, 29}, {nullptr, 30}, {nullptr, 31},
};
constexpr int SD_GUETEN[] = {29, 30, 31};

void Guete_Anfuegen(QComboBox* box, int code) {
    box->addItem(CText_to_QString(StGuete_Name(code)), code);
}

} // namespace

void MainWindow47::init_Verbindungsmittel() {
    // 2.-4. The result boxes wait for a calculation; the error box goes to the end of
    // the right-hand column.
    vm_erg_widerstand->hide();
    vm_erg_fehler->hide();
    verticalLayout_10->addWidget(vm_erg_fehler);

    // The eight input panels stand below the tree, the visible one at the top, in their
    // order before the stretch; each is hidden until its fastener kind is chosen and
    // built when it is first needed (vm_panel_bauen).
    vm_panel_anfang = vl_vm_sp1->count();
    vl_vm_sp1->addStretch(1);

    fill_tree_vm();
    Act_NAD_EC5 = NAD_Get_EC5();

    // Long option texts, word-wrapped.
    namespace text = vm_optionstext;
    set_wrapped_text(cb_douglasie, text::DOUGLASIE);
    set_wrapped_text(cb_vorgebohrt_12_8_1_8, text::VORGEBOHRT_12_8_1_8);
    QString mindestdicke;
    wrap_text(mindestdicke, text::MINDESTDICKE);
    cb_mindestdicke_t->setText(QString::fromLatin1(text::MINDESTDICKE_KOPF) + mindestdicke);
    set_wrapped_text(cb_fichte_tanne_kiefer, text::FICHTE_TANNE_KIEFER);
    set_wrapped_text(cb_douglasie, text::DOUGLASIE);

    // Steel grades; -99 stands for a freely entered f_u,k.
    for (const Guete& g : VM_GUETEN) {
        if (g.name) cob_vm_guete->addItem(QString::fromLatin1(g.name), g.code);
        else Guete_Anfuegen(cob_vm_guete, g.code);
    }
    cob_vm_guete->addItem(QStringLiteral("fuk frei"), STAHLGUETE_FREI);
    for (int code : SD_GUETEN) Guete_Anfuegen(cob_sd_guete, code);

    // Built with the window: the panels that the position's fastener kind shows or sets,
    // and those whose values are not a new position's, which the window takes into its
    // boxes as the file gives them.
    const QTreeWidgetItem* datei_art = vm_eintrag_der_datei();
    const auto der_art = vm_panels_der_art(datei_art ? datei_art->data(0, Qt::UserRole).toInt() : KEINE_VM_ART);
    for (int n = 0; n < VM_PANEL_ANZAHL; ++n)
        if (der_art[n] || !vm_panel_unberuehrt(n)) vm_panel_bauen(n);

    // No kind is chosen yet: until one is, the page shows the tree and no kind's lists,
    // grades or options (a position whose kind the tree does not offer opens so).
    vm_seite_zuruecksetzen();
}

void MainWindow47::fill_tree_vm() {
    const QFont schrift(QStringLiteral("Arial"), 9);
    // Every row is one line in the one font, so the first row's height is every row's:
    // the tree need not measure all its rows before its page shows.
    tree_vm->setUniformRowHeights(true);
    for (const Baum_Gruppe& g : GRUPPEN) {
        auto* gruppe = new QTreeWidgetItem(tree_vm);
        gruppe->setText(0, Gruppen_Text(g.code));
        gruppe->setData(0, Qt::UserRole, g.code);
        gruppe->setData(0, Qt::FontRole, schrift);
        gruppe->setFlags(Qt::ItemIsEnabled);
        for (int i = 0; i < g.anzahl; ++i) {
            auto* art = new QTreeWidgetItem(gruppe);
            art->setText(0, Art_Text(g.arten[i].name_code));
            art->setData(0, Qt::UserRole, g.arten[i].code);
            art->setData(0, Qt::FontRole, schrift);
            art->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        }
        // Every kind in sight: a current kind stands out without opening its group. Each
        // group is marked open for the tree's next layout; expanding all would lay out
        // the tree at once, although its page is not shown yet.
        gruppe->setExpanded(true);
    }
}

void MainWindow47::set_tree_vm_activity() {
    const bool vollgewinde = rbVollgewinde->isChecked();
    const bool brett = rbDeckOben->isChecked() || rbDeckUnten->isChecked() || rbDeckBeidseitg->isChecked();
    const bool blech = rbDeckStahl->isChecked() || rbDeckAlu->isChecked();

    // 1.-3. Nails, the Simpson fasteners on sheet boards only, and the screws and bolts
    // that cannot be set at 45 degrees.
    Aktiv(tree_vm, Gruppen_Text(-1), !vollgewinde);
    for (int code : {VM_SIMPSON_CNA, VM_SIMPSON_CSA}) Aktiv(tree_vm, Art_Text(code), brett && blech);
    for (int code : {VM_SCHRAUBE_1A, VM_SPAX_TELLERKOPF_TG, VM_SPAX_SENKKOPF_TG, VM_BOLZEN})
        Aktiv(tree_vm, Art_Text(code), !vollgewinde);

    // Screws at 45 degrees are fully threaded. A user-defined screw's panel not built yet
    // is built for them; otherwise it is built with its thread list as this leaves it.
    const auto gewinde_setzen = [vollgewinde](QComboBox* gewinde) {
        if (vollgewinde) gewinde->setCurrentIndex(GEWINDE_VOLLGEWINDE);
        gewinde->setEnabled(!vollgewinde);
    };
    if (vollgewinde || vm_ben_assy.gebaut()) gewinde_setzen(vm_ben_assy->cob_ben_gewinde);
    if (vollgewinde || vm_ben_spax.gebaut()) gewinde_setzen(vm_ben_spax->cob_ben_gewinde);

    // A kind that is no longer allowed gives way to the fully threaded SPAX screw.
    const QTreeWidgetItem* aktuell = tree_vm->currentItem();
    if (aktuell && !(aktuell->flags() & Qt::ItemIsEnabled)) {
        QTreeWidgetItem* ersatz = Finde(tree_vm, Art_Text(VM_SPAX_SENKKOPF_VG));
        if (ersatz) tree_vm->setCurrentItem(ersatz);
    }
}

int MainWindow47::vm_art() const {
    const QTreeWidgetItem* item = tree_vm->currentItem();
    if (!item) return KEINE_VM_ART;
    bool ok = false;
    const int art = item->data(0, Qt::UserRole).toInt(&ok);
    return ok ? art : VM_NAGEL;
}

std::array<QWidget*, 8> MainWindow47::vm_panels() const {
    return {vm_ben_nagel.falls_gebaut(),   vm_ben_sondernagel.falls_gebaut(), vm_ben_assy.falls_gebaut(),
            vm_ben_spax.falls_gebaut(),    vm_ben_klammer.falls_gebaut(),     vm_ben_schraube.falls_gebaut(),
            vm_spax_assy.falls_gebaut(),   vm_unterleg.falls_gebaut()};
}

// Fastener panels built when first needed.
#include "mainwindow47.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "app/ctext_convert.h"
#include "app/fram52_data.h"
#include "app/vm_data.h"
#include "auswahl_filter.h"
#include "bereich_filter.h"
#include "catalogues/vm_benutzer.h"
#include "typed_text_hint_qt.h"
#include "vm_ben_assy.h"
#include "vm_ben_klammer.h"
#include "vm_ben_nagel.h"
#include "vm_ben_schraube.h"
#include "vm_ben_sondernagel.h"
#include "vm_ben_spax.h"
#include "vm_spax_assy.h"
#include "vm_unterleg.h"

namespace {

// A list filled from a name function, index 0 .. n - 1.
void Namen_Fuellen(QComboBox* box, const char* (*name)(int), int n) {
    for (int i = 0; i < n; ++i) box->addItem(CText_to_QString(name(i)));
}

// User-defined ASSY and SPAX screws start at 6 mm; their names and the head, thread and
// tip lists of their system (the list index is what the screw's record keeps).
template <class P>
void Schraube_Einrichten(P* p, const char* (*kopf)(int), int koepfe, const char* (*gewinde)(int), int gewinde_n,
                         const char* (*spitze)(int), int spitzen) {
    p->sb_ben_d->setMinimum(6.0);
    Namen_Fuellen(p->cob_ben_kopf, kopf, koepfe);
    Namen_Fuellen(p->cob_ben_gewinde, gewinde, gewinde_n);
    Namen_Fuellen(p->cob_ben_spitze, spitze, spitzen);
    // The record holds a name of 99 characters, which the input file keeps as a
    // blank-free token.
    p->le_ben_name->setMaxLength(BEN_SCHRAUBE_NAME_LAENGE - 1);
    Watch_Typed_Text(p->le_ben_name, Text_Field::Token);
}

// The panels' values of a new position as the window shows and saves them: the data
// object's own defaults, except the catalogue screws' washer, whose box starts at 1 mm
// (the default 0 is shown and saved as 1). A position whose panels hold these values
// built them all later; the window's tests check that each panel gives them back.
const VM_DATA& Neue_Position() {
    static const VM_DATA vm = [] {
        VM_DATA neu;
        Init_Benutzer_Schraube(43, &neu.assy);
        Init_Benutzer_Schraube(44, &neu.spax);
        neu.sa_d_scheibe = 1.0;
        return neu;
    }();
    return vm;
}

template <class T, std::size_t N>
bool Gleich(const T (&a)[N], const T (&b)[N]) {
    return std::equal(a, a + N, b);
}

// The values of a user-defined screw that its panel shows (the screw-in angle follows
// the connection type, the first int is no value of the panel). The SPAX panel has no
// washer kind.
bool Schraube_Gleich(const BEN_SCHRAUBE_DATA& a, const BEN_SCHRAUBE_DATA& b, bool mit_scheibenart) {
    if (std::strcmp(a.name, b.name) != 0) return false;
    for (int i : {BS_KOPF, BS_GEWINDE, BS_SPITZE, BS_ROSTFREI, BS_SCHEIBE, BS_SCHEIBE_AUTO})
        if (a.ints[i] != b.ints[i]) return false;
    if (mit_scheibenart && (a.ints[BS_SCHEIBE_ART] != b.ints[BS_SCHEIBE_ART] || a.assy_plus != b.assy_plus))
        return false;
    for (int i = BS_D; i <= BS_DU; ++i)
        if (a.werte[i] != b.werte[i]) return false;
    return true;
}

} // namespace

void MainWindow47::vm_panel_bauen(int nummer) {
    // What the window does to the panel here is no input of the user.
    const Eigene_Aenderung bau(this);
    QWidget* const seite = vl_vm_sp1->parentWidget();
    QWidget* panel = nullptr;
    switch (nummer) {
    case PANEL_NAGEL: panel = vm_ben_nagel.panel_ = new VM_BEN_NAGEL(seite); break;
    case PANEL_SONDERNAGEL: panel = vm_ben_sondernagel.panel_ = new VM_BEN_SONDERNAGEL(seite); break;
    case PANEL_ASSY: panel = vm_ben_assy.panel_ = new VM_BEN_ASSY(seite); break;
    case PANEL_SPAX: panel = vm_ben_spax.panel_ = new VM_BEN_SPAX(seite); break;
    case PANEL_KLAMMER: panel = vm_ben_klammer.panel_ = new VM_BEN_KLAMMER(seite); break;
    case PANEL_SCHRAUBE: panel = vm_ben_schraube.panel_ = new VM_BEN_SCHRAUBE(seite); break;
    case PANEL_SPAX_ASSY: panel = vm_spax_assy.panel_ = new VM_SPAX_ASSY(seite); break;
    case PANEL_UNTERLEG: panel = vm_unterleg.panel_ = new VM_UNTERLEG(seite); break;
    default: return;
    }
    // Below the tree in the panels' order, before the stretch.
    const std::array<QWidget*, 8> panels = vm_panels();
    const int stelle = vm_panel_anfang + static_cast<int>(std::count_if(
                                             panels.begin(), panels.begin() + nummer, [](QWidget* p) { return p; }));
    vl_vm_sp1->insertWidget(stelle, panel);

    // Then what the window did to every panel since it was built, in the same order.
    vm_panel_einrichten(nummer);
    if (vm_panels_gefuellt) vm_panel_fuellen(nummer);
    if (nummer == PANEL_NAGEL && nagel_d_minimum_gesetzt) nagel_d_minimum();
    if (vm_panels_verbunden) vm_panel_verbinden(nummer);
    if (aenderungen_markiert) connect_change_marking(panel);
    if (bereich_filter) bereich_filter->Ueberwachen(panel);
    if (auswahl_filter) auswahl_filter->Ueberwachen(panel);
    wie_alle_widgets(panel);
    // Made last, the panel stands last in the window's focus chain, where the panels
    // stood when they were made with the window (after every other input, the scroll
    // area of a window larger than its screen included): Tab reaches it as before.
}

void MainWindow47::vm_panel_einrichten(int nummer) {
    switch (nummer) {
    case PANEL_SONDERNAGEL:
        // Special nails of the load-bearing classes 1, 2, A and B are not offered.
        init_sondernagel_klassen();
        break;
    case PANEL_ASSY:
        Schraube_Einrichten(vm_ben_assy.get(), Assy_Kopf_Name, 11, Assy_Gewinde_Name, 4, Assy_Spitze_Name, 4);
        // The thread group stands out from the panel.
        vm_ben_assy->gb_gewinde->setStyleSheet(QStringLiteral("QGroupBox {  background-color: rgb(225,225,225); } "));
        break;
    case PANEL_SPAX:
        Schraube_Einrichten(vm_ben_spax.get(), Spax_Kopf_Name, 7, Spax_Gewinde_Name, 3, Spax_Spitze_Name, 3);
        break;
    case PANEL_SPAX_ASSY:
        // The washer kinds belong to the ASSY countersunk screw alone.
        vm_spax_assy->rb_u_gedreht->hide();
        vm_spax_assy->rb_u_gepresst->hide();
        break;
    default: break;
    }
}

bool MainWindow47::vm_panel_unberuehrt(int nummer) const {
    const VM_DATA& v = Daten.vm;
    const VM_DATA& n = Neue_Position();
    switch (nummer) {
    case PANEL_NAGEL: return v.nagel_frei == n.nagel_frei && Gleich(v.nagel_werte, n.nagel_werte);
    case PANEL_SONDERNAGEL:
        return v.sondernagel_frei == n.sondernagel_frei && Gleich(v.sondernagel_werte, n.sondernagel_werte) &&
               v.snagel_tfkl == n.snagel_tfkl && v.snagel_klasse == n.snagel_klasse;
    case PANEL_ASSY: return Schraube_Gleich(v.assy, n.assy, true);
    case PANEL_SPAX: return Schraube_Gleich(v.spax, n.spax, false);
    case PANEL_KLAMMER:
        return v.klammer_frei == n.klammer_frei && Gleich(v.klammer_werte, n.klammer_werte) &&
               v.klammer_wert_5 == n.klammer_wert_5;
    case PANEL_SCHRAUBE:
        return v.schraube_frei == n.schraube_frei && Gleich(v.schraube_werte, n.schraube_werte) &&
               v.schraube_int_1 == n.schraube_int_1 && v.schraube_wert_6 == n.schraube_wert_6 &&
               v.schraube_int_2 == n.schraube_int_2;
    case PANEL_SPAX_ASSY:
        return v.sa_unterleg == n.sa_unterleg && v.sa_d_scheibe == n.sa_d_scheibe && v.sa_du_auto == n.sa_du_auto &&
               v.sa_rostfrei == n.sa_rostfrei;
    case PANEL_UNTERLEG: return v.u_d_scheibe == n.u_d_scheibe && v.u_du_auto == n.u_du_auto;
    default: return false;
    }
}

void MainWindow47::vm_panels_bauen() {
    for (int n = 0; n < VM_PANEL_ANZAHL; ++n)
        if (!vm_panels()[n]) vm_panel_bauen(n);
}

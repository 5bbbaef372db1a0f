/*
 * Turns the panels, the splice board and the chosen fastener into the arguments that the shared
 * timber and steel rules take. A capacity routine builds its members as VM_GLIED, puts them and
 * the fastener into a VM_VERBINDUNG, has the length checked, then asks for spacings, tension,
 * withdrawal and buckling and merges the message codes as it goes. Results go back through return
 * values and the caller's pointers. The partial factors are read at each call from the active
 * annex pointers, which may be null.
 */
#include "design/nachweis_vm.h"

#include <algorithm>
#include <cmath>

#include "catalogues/mat_typ.h"
#include "catalogues/stguete.h"
#include "catalogues/vm_typ.h"
#include "design/auszugtragfaehigkeit.h"
#include "design/berechnung.h"
#include "design/mindestabstaende_bsp.h"
#include "design/nachweis_gemeinsam.h"
#include "design/schafttragfaehigkeit.h"
#include "design/vm_meldungen.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec9.h"
#include "nad/nad_parameter_set.h"

namespace {

// Length-check codes.
constexpr int kZuKurz = 6;
// Both length codes lie in the error range, so a caller that tests VM_Ist_Fehler stops on them.
constexpr int kZuLang = 11;
// A fastener may reach this far (mm) beyond the thinner panel before it is too long.
constexpr double kLaengenToleranz = 0.5;

constexpr double kGammaM2OhneAnhang = 1.25;
constexpr double kGammaMAluOhneAnhang = 1.1;
// γM2 of aluminium without an EC9 part: the recommended value of EN 1999-1-1 6.1.3, as
// the plate's net section takes it.
constexpr double kGammaM2AluOhneAnhang = 1.25;

// Thread type of the user-defined ASSY screw whose tension follows the full-thread
// column of the ASSY table.
constexpr int kAssyVollgewinde = 2;

// An nr other than 1 means panel 2, as in the nr == 1 tests of the callers, so the record and the
// separate fields belong to the same panel.
const PLATTE_DATA& Platte(const FRAM52_DATA& d, int nr) { return nr == 1 ? d.platte1 : d.platte2; }

} // namespace

VM_GLIED Platte_Glied(const FRAM52_DATA& d, int nr) {
    const int art = nr == 1 ? d.platte1_art : d.platte2_art;
    // Branches off before the entered thickness is read, because a cross-laminated panel takes its
    // thickness from the layup. On the path below, lay stays null.
    if (art == MAT_BSP) return Platte_Glied_BSP(d, nr);
    VM_GLIED g;
    g.mat = art;
    g.guete = nr == 1 ? d.platte1_guete : d.platte2_guete;
    g.dicke = nr == 1 ? d.platte1_dicke : d.platte2_dicke;
    g.nkl = Platte(d, nr).nkl;
    return g;
}

VM_GLIED Platte_Glied_BSP(const FRAM52_DATA& d, int nr) {
    const PLATTE_DATA& p = Platte(d, nr);
    VM_GLIED g;
    // The member only borrows this pointer, which can be null when the product does not exist.
    g.lay = Get_Plattenaufbau(&p);
    g.mat = MAT_BSP;
    g.guete = nr == 1 ? d.platte1_guete : d.platte2_guete;
    g.dicke = g.lay != nullptr ? g.lay->dicke : 0.0;
    g.nkl = p.nkl;
    return g;
}

VM_GLIED Brett_Glied(const FRAM52_DATA& d) {
    VM_GLIED g;
    g.mat = d.stoss.brett_mat_typ;
    // A steel plate's sheet grade as the steel it names.
    g.guete = g.mat == MAT_STAHLBLECH ? StGuete_Blech_Code(d.stoss.brett_mat_guete) : d.stoss.brett_mat_guete;
    g.dicke = d.stoss.brett_dicke;
    g.nkl = Brett_Nutzungsklasse(d.platte1, d.platte2);
    return g;
}

// Thickness and service class are not copied; the caller sets them itself. The panel can thus be
// exchanged on a copy of a finished record, as the second shear run does for panel 2.
void VM_Verbindung_Seite(VM_VERBINDUNG* v, int seite, const VM_GLIED& g) {
    if (seite == 1) {
        v->lay_1 = g.lay;
        v->mat_1 = g.mat;
        v->guete_1 = g.guete;
    } else {
        v->lay_2 = g.lay;
        v->mat_2 = g.mat;
        v->guete_2 = g.guete;
    }
}

// Length, thread length, angles and depths stay with the caller, since they depend on the joint: a
// 200 mm screw in a 160 mm joint enters the record with l = 160.
void VM_Verbindung_Verbindungsmittel(VM_VERBINDUNG* v, const VM_DATA& vm, int nkl) {
    v->vm_typ = vm.typ;
    v->st_guete = vm.guete;
    v->geharzt = vm.geharzt;
    v->d = vm.d;
    v->d_kern = vm.d_1;
    v->theta = vm.klammer_wert_5;
    v->vorgebohrt = vm.vorgebohrt;
    v->rostfrei = vm.rostfrei;
    v->passbolzen = vm.passbolzen;
    v->gewindestange = vm.gewindestange;
    v->f_u_k = vm.f_uk;
    VM_Verbindung_Pruefwerte_Setzen(v, nkl, vm.mindestdicke_t, vm.fichte_tanne_kiefer, vm.unterlegscheibe,
                                    vm.d_scheibe, vm.d_k);
}

// The pointer leads into vm itself and must not outlive it.
const BEN_SCHRAUBE_DATA* VM_Benutzer_Schraube(const VM_DATA& vm) {
    if (vm.typ == VM_ASSY_BENUTZER) return &vm.assy;
    if (vm.typ == VM_SPAX_BENUTZER) return &vm.spax;
    return nullptr;
}

double VM_Zugtragfaehigkeit(const VM_DATA& vm) {
    // The kind is tested first, so a thread type left in the ASSY record has no effect on another
    // fastener.
    const int variante = vm.typ == VM_ASSY_BENUTZER && vm.assy.ints[BS_GEWINDE] == kAssyVollgewinde ? 2 : 0;
    return Zugtragfaehigkeit_VM(vm.typ, variante, vm.d, vm.rostfrei, vm.guete, vm.f_uk, vm.d_1);
}

// With l_tot = 120 and l_g = 70 the thread lies between depths 50 and 120: wholly inside a panel
// from 40 to 120, and outside a board from 0 to 40.
double VM_Auszug(const VM_DATA& vm, const VM_GLIED& g, double l_tot, double l_g, double s_von, double s_bis,
                 double epsilon, double* f_ax, double* l_ef, int* code) {
    *f_ax = 0.0;
    *l_ef = 0.0;
    return Auszugtragfaehigkeit_Bauteil(vm.typ, VM_Benutzer_Schraube(vm), g.lay, g.mat, g.guete, vm.fasersaettigung,
                                        vm.geharzt, vm.klammer_wert_5, g.dicke, vm.vorgebohrt,
                                        vm.vorgebohrt_12_8_1_8, vm.d, vm.d_1, l_tot, l_g, s_von, s_bis, epsilon,
                                        f_ax, l_ef, code);
}

double VM_Knicken(const VM_DATA& vm, const VM_GLIED& g, double tiefe, double l_ef, double epsilon) {
    return VM_Knicken_Teile(vm, g, tiefe, l_ef, epsilon).F_ki;
}

KNICK_TEILE VM_Knicken_Teile(const VM_DATA& vm, const VM_GLIED& g, double tiefe, double l_ef, double epsilon) {
    if (g.mat == MAT_BSP)
        return Knicktragfaehigkeit_BSP_Teile(g.lay, vm.typ, vm.rostfrei, vm.d, vm.d_1, tiefe, l_ef, epsilon);
    return Knicktragfaehigkeit_VM_Teile(g.mat, g.guete, vm.typ, vm.rostfrei, vm.d, vm.d_1, tiefe, l_ef, epsilon);
}

void VM_Abstaende(const VM_DATA& vm, const VM_GLIED& g, double t, MINDESTABSTAENDE* a) {
    // The thickness t plays no part for cross-laminated timber; only the other materials' rule
    // takes it.
    if (g.mat == MAT_BSP) {
        Mindestabstaende_BSP(g.lay, vm.typ, vm.d, vm.passbolzen, a);
        return;
    }
    const int assy_plus = vm.typ == VM_ASSY_BENUTZER ? vm.assy.assy_plus : 0;
    Mindestabstaende(g.mat, g.guete, t, vm.typ, vm.d, vm.klammer_wert_5, vm.vorgebohrt, vm.passbolzen, vm.douglasie,
                     vm.mindestdicke_t, assy_plus, a);
}

bool VM_Ist_Fehler(int code) { return code > VM_MELDUNG_KEINE && code <= VM_FEHLER_MAX; }

// Feed the running code back in as bisher after each rule. Hint 1023 then error 6 gives 6, error 6
// then hint 1023 stays 6, and error 6 then error 11 gives 11.
int VM_Meldung_Folgt(int bisher, int neu) {
    if (neu == VM_MELDUNG_KEINE) return bisher;
    if (VM_Ist_Fehler(bisher) && !VM_Ist_Fehler(neu)) return bisher;
    return neu;
}

double Gamma_M2_Stahl(int aussergewoehnlich) {
    if (Act_NAD_EC3 == nullptr) return kGammaM2OhneAnhang;
    return aussergewoehnlich != 0 ? Act_NAD_EC3->ec3_1.gamma_M2_acc : Act_NAD_EC3->ec3_1.gamma_M2;
}

double Gamma_M2_Lochleibung(int mat, int aussergewoehnlich) {
    if (mat != MAT_ALUMINIUMBLECH) return Gamma_M2_Stahl(aussergewoehnlich);
    // The aluminium part has no factor of its own for accidental situations.
    return Act_NAD_EC9 != nullptr ? Act_NAD_EC9->gamma_M2 : kGammaM2AluOhneAnhang;
}

double Gamma_M1_Aluminium(int aussergewoehnlich) {
    // Tested before the design situation, so without an EC9 part 1.1 holds in accidental
    // combinations too.
    if (Act_NAD_EC9 == nullptr) return kGammaMAluOhneAnhang;
    return aussergewoehnlich != 0 ? Gamma_M_Verbindung(1) : Act_NAD_EC9->gamma_M1;
}

int FRAM52_DATA::check_VM_Laenge(const VM_VERBINDUNG* v) const {
    if (v == nullptr || v->vm_typ == VM_STABDUEBEL || v->vm_typ == VM_BOLZEN) return 0;
    const double d = v->d;
    // The record's length, which Brett_Verbindung has already limited to the joint, not the
    // fastener's own vm.l.
    const double l_eff = v->l;
    const double t1 = v->t_1;
    const double tmin = std::min(Platte_Glied(*this, 1).dicke, Platte_Glied(*this, 2).dicke);
    switch (stoss.stosstyp) {
    case STOSSTYP_VGS45:
        // Half the length must reach 4d: with d = 8 a screw needs at least 64 mm.
        if (4.0 * d > l_eff / 2.0) return kZuKurz;
        // At 45° the depth reached is l/√2: 200 mm reach 141.4 mm, too long for a 140 mm panel
        // even with the 0.5 mm tolerance.
        return l_eff / std::sqrt(2.0) > tmin + kLaengenToleranz ? kZuLang : 0;
    case STOSSTYP_BRETT_OBEN:
    case STOSSTYP_BRETT_UNTEN:
        // What remains below the board must reach 4d: d = 6 and t1 = 30 need l of at least 54.
        if (4.0 * d > l_eff - t1) return kZuKurz;
        return l_eff > tmin + kLaengenToleranz ? kZuLang : 0;
    case STOSSTYP_BRETT_BEIDSEITIG:
        // In arrangement 0 below, t1 + t_rest is the depth of the far board's inner face: t1 = 30,
        // t_rest = 100 and d = 6 allow at most 106 mm.
        if (4.0 * d > l_eff - t1) return kZuKurz;
        // Opposite fasteners must keep 4d apart in the panel between the boards.
        if (erg_vm_beidseitig.anordnung == 0) return l_eff > t1 + v->t_rest - 4.0 * d ? kZuLang : 0;
        if (erg_vm_beidseitig.anordnung == 1) return l_eff > tmin + kLaengenToleranz ? kZuLang : 0;
        return 0;
    default: return 0;
    }
}

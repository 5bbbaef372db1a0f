#include "stiftverbindung.h"
#include "kern_gemeinsam.h"

#include <algorithm>
#include <cmath>

#include "abscheren_verteilung.h"
#include "axialer_gang.h"
#include "design/eindringtiefe.h"
#include "design/holz_bemessung.h"
#include "design/vm_praedikate.h"
#include "eingabe_pruefung.h"
#include "mat_lookup.h"
#include "nad_parameter_set.h"
#include "seil_regel.h"
#include "stift_abstaende.h"
#include "stift_felder.h"
#include "stift_meldungen.h"
#include "stift_kmod.h"
#include "stguete.h"
#include "vm_typ.h"
#include "vm_zugriff.h"

namespace {



// Minimum spacings of one member into the six fields; the rule code (0 for the plate
// rule and the user-screw approval) goes to *code.
void Abstaende(const STIFT_INPUT& e, int glied, double rho, double* a, int* code) {
    const int mat = glied == 1 ? e.mat1 : e.mat2;
    const double alpha = kPi * (glied == 1 ? e.alpha1 : e.alpha2) / 180.0;
    if (Metall(mat)) {
        double d0 = e.d;
        if (Is_VM_Duebel_besonderer_Bauart(e.vm_typ))
            d0 = e.vm_typ == VM_SCHDUEBEL_B1 ? VM_Duebel_Wert(e.vm_typ, e.katalog_nr, "d3") : e.d_bolzen;
        if (!e.passbolzen || (e.vm_typ == VM_BOLZEN && e.lochspiel)) d0 += 1.0;
        a[0] = a[1] = 2.4 * d0;
        a[2] = a[3] = a[4] = a[5] = 1.2 * d0;
        return;
    }
    if (e.vm_typ == VM_SPAX_BENUTZER && !e.vorgebohrt && Is_Mat_Holz_BSH_BSP(static_cast<uint32_t>(mat)) &&
        (e.ben_spax.ints[BS_SPITZE] == 1 || e.ben_spax.ints[BS_SPITZE] == 2)) {
        Calc_Mindestabstaende_Spax(e.ben_spax, 0, mat, alpha, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]);
        return;
    }
    const int mat_regel = glied == 2 && Metall(e.mat1) ? MAT_STAHLBLECH : mat;
    const double d_2 = Is_VM_Duebel_besonderer_Bauart(e.vm_typ) ? e.d_bolzen : e.d;
    *code = Calc_Mindestabstaende(e.vm_typ, e.vorgebohrt, e.passbolzen, e.douglasie, e.randabstand_erhoeht, mat_regel,
                                  rho, e.d, d_2, alpha, glied == 1 ? e.winkel_klammer1 : e.winkel_klammer2, e.t1,
                                  e.t2, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]);
}

// Characteristic and design values of both parts. The lateral step left the governing
// own value in FvRk and the rope-effect share it carries in dFvRk_seil; the design-values
// method's routines left FvRd with its share.
void Kombination(const STIFT_INPUT& e, STIFT_RESULT* r) {
    r->FvRk += r->dFvRk_seil;
    r->FvRk_ges = r->FvRk + r->FvRk_duebel;
    const double wk = std::sqrt(r->kmod1 * r->kmod2);
    if (e.verfahren == 0 || e.verfahren == 1) r->FvRd = r->gammaM > 0.0 ? wk * r->FvRk / r->gammaM : wk * r->FvRd;
    r->FvRd_duebel = r->gammaM_duebel > 0.0 ? wk * r->FvRk_duebel / r->gammaM_duebel : 0.0;
    r->FvRd_ges = r->FvRd + r->FvRd_duebel;
}

// No value of the result may be NaN or infinite; a negative zero becomes 0.
bool Alles_Endlich(STIFT_RESULT* r) {
    for (const auto& f : kStift_Ergebnis) {
        if (!f.d) continue;
        double& v = r->*f.d;
        if (!std::isfinite(v)) return false;
        v += 0.0;
    }
    return true;
}

void In_kN(STIFT_RESULT* r) {
    for (double* f : {&r->FvRk_duebel, &r->FvRd_duebel, &r->FvRk, &r->FvRd, &r->FvRk_ges, &r->FvRd_ges, &r->FaxRk,
                      &r->FaxRd, &r->dFvRk_seil})
        *f /= 1000.0;
}

} // namespace

int Calc_Stiftverbindung(STIFT_INPUT e, STIFT_RESULT* r) {
    Normalize_Stift_Input_44(Normalize_Stift_Input_43(&e));
    if (const int code = Check_Stift_Input(e)) return code;
    STIFT_RESULT ohne;
    if (r == nullptr) r = &ohne;
    *r = STIFT_RESULT{};
    VM_Meldungslisten_Leeren();

    Mat_Rhok(e.mat1, e.guete1, e.t1, &r->rhok1, e.mat_frei);
    Mat_Rhok(e.mat2, e.guete2, e.t2, &r->rhok2, e.mat_frei);
    if (e.vm_typ == VM_SIMPSON_CNA || e.vm_typ == VM_SIMPSON_CSA) {
        e.verfahren = 1;
        e.f_uk = 600.0;
    }
    // A dowel bends with its own steel grade's f_u,k wherever it sits, between timber
    // members as beside a plate: the record's f_uk is not what the engineer chose for it.
    if (e.vm_typ == VM_STABDUEBEL && e.stahlguete >= 0) e.f_uk = StGuete_Record(e.stahlguete)->f_u;
    // A spacing rule written for angles of 0 to 180° can go below 0 beyond them (the staple
    // crown's sine, a screw's signed edge term): such a spacing is 0.
    const auto nicht_negativ = [](double* w) {
        for (int i = 0; i < 6; ++i) w[i] = std::max(w[i], 0.0);
    };
    double a[6] = {};
    Abstaende(e, 1, r->rhok1, a, &r->abstand_code1);
    nicht_negativ(a);
    r->a1_1 = a[0], r->a2_1 = a[1], r->a3t_1 = a[2], r->a3c_1 = a[3], r->a4t_1 = a[4], r->a4c_1 = a[5];
    double b[6] = {};
    Abstaende(e, 2, r->rhok2, b, &r->abstand_code2);
    nicht_negativ(b);
    r->a1_2 = b[0], r->a2_2 = b[1], r->a3t_2 = b[2], r->a3c_2 = b[3], r->a4t_2 = b[4], r->a4c_2 = b[5];
    r->Kser = Kser_VM(e.vm_typ, e.vorgebohrt, e.d, e.mat1, e.guete1, e.t1, e.mat2, e.guete2, e.t2, e.mat_frei);
    r->gammaM = r->gammaM_duebel = 1.0;
    Kmod_Setzen(e, r);
    if (!(r->kmod1 > 0.0 && r->kmod2 > 0.0 && std::isfinite(r->kmod1 * r->kmod2))) return STIFT_KEIN_KMOD;
    if (!Is_VM_Holzschraube(e.vm_typ) && !Is_VM_Spax(e.vm_typ) && !Is_VM_Assy(e.vm_typ)) e.winkel_achse = 90.0;

    // First axial pass: against the axial capacity itself, the lateral one being still 0.
    SEIL_REGEL seil;
    const bool mit_seil = Axialer_Gang(e, r, &seil);
    r->dFvRk_seil = mit_seil ? Seil_Anteil(&seil, r->FaxRk) : 0.0;
    if (e.vm_typ >= 0) {
        if (const int code = Stift_Abscheren(&e, r)) return code;
    } else {
        r->dFvRk_seil = 0.0;  // no lateral capacity to carry a share
    }
    const double zuschlag = Stift_Zuschlag(e);
    r->FvRk *= zuschlag;
    r->FvRd *= zuschlag;
    r->dFvRk_seil *= zuschlag;
    // Second axial pass: the values the combination and the report use.
    Axialer_Gang(e, r, &seil);
    if (Klammer_Flach(e)) {
        r->FvRk *= 0.7;
        r->FvRd *= 0.7;
        r->dFvRk_seil *= 0.7;
    }
    Kombination(e, r);
    if (e.in_kN) In_kN(r);
    if (!Alles_Endlich(r)) return STIFT_ERGEBNIS_NICHT_ENDLICH;
    return 0;
}

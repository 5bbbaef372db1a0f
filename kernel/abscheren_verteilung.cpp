#include "abscheren_verteilung.h"
#include "kern_gemeinsam.h"

#include <algorithm>
#include <cmath>

#include "alguete.h"
#include "axialer_gang.h"
#include "blech_stift.h"
#include "design/holz_bemessung.h"
#include "design/nachweis_gemeinsam.h"
#include "design/vm_praedikate.h"
#include "eindringung.h"
#include "genaues_verfahren.h"
#include "nad_parameter_set.h"
#include "scheibenduebel.h"
#include "seil_regel.h"
#include "stahlblech_holz.h"
#include "stguete.h"
#include "stift_lochleibung.h"
#include "vereinfachte_faelle.h"
#include "versagensart.h"
#include "vm_typ.h"
#include "vm_zugriff.h"

namespace {


double Rad(double grad) { return kPi * grad / 180.0; }


// Panels and LVL against timber for the nail routes.
bool Plattenklasse(int m) { return Is_Mat_Holzwerkstoff(m) != 0; }

// The working values of the step: effective thicknesses, the f_u of the plate routines,
// the diameter in the capacity formulas (a wood screw's effective diameter), the nominal
// diameter that chooses the embedment rule where the two differ (else 0) and the rope
// rule as the routines' own values see it, characteristic and design.
struct Geometrie {
    double t1, t2;
    double f_u;
    double d = 0.0;
    double d_nenn = 0.0;
    const SEIL_REGEL* seil = nullptr;
    const SEIL_REGEL* seil_d = nullptr;
};

// The lateral routines of the exact and the design-values method for two members of
// timber (with the fastener type and diameter given), characteristic then design.
int Genau_Holz(const STIFT_INPUT& e, int vm_typ, double d, const Geometrie& g, STIFT_RESULT* r) {
    Calc_Versagensarten(e.verfahren, e.schnitte, d, e.l, e.winkel_achse, e.vorgebohrt, e.rostfrei, e.passbolzen,
                        e.gewindestange, vm_typ, Rad(e.alpha1), Rad(e.alpha2), g.t1, g.t2, r->rhok1, r->rhok2, e.mat1,
                        e.mat2, e.guete1, e.guete2, e.f_uk, &e.lochleibung_frei, nullptr, r, g.seil, g.d_nenn);
    return Calc_Versagensarten_Bd(e.gammaM1, e.gammaM2, e.gammaM_stahl, r->kmod1, r->kmod2, e.schnitte, d, e.l,
                                  e.winkel_achse, e.vorgebohrt, e.rostfrei, e.passbolzen, e.gewindestange, vm_typ,
                                  Rad(e.alpha1), Rad(e.alpha2), g.t1, g.t2, r->rhok1, r->rhok2, e.mat1, e.mat2,
                                  e.guete1, e.guete2, e.f_uk, &e.lochleibung_frei, nullptr, r, g.seil_d, g.d_nenn);
}

// A plate as member 2 of the exact methods: in double shear member 1's timber against the
// plate in the middle; in single shear the plate beside member 1's timber, classified by
// its own thickness as it would be as member 1.
int Genau_Mittelblech(const STIFT_INPUT& e, const Geometrie& g, STIFT_RESULT* r) {
    if (e.schnitte == 1) {
        Calc_Holz_Stahlblech(e, r, g.seil);
        return Calc_Holz_Stahlblech_Bd(e, r, g.seil_d);
    }
    Calc_Dickblech(e.verfahren, g.d, e.vm_typ, e.vorgebohrt, e.rostfrei, e.gewindestange, e.passbolzen, Rad(e.alpha1),
                   g.t1, r->rhok1, e.mat1, e.guete1, g.f_u, r, g.seil, g.d_nenn);
    return Calc_Dickblech_Bd(e.gammaM1, e.gammaM2, e.gammaM_stahl, r->kmod1, g.d, e.vm_typ, e.vorgebohrt, e.rostfrei,
                             e.gewindestange, e.passbolzen, Rad(e.alpha1), g.t1, r->rhok1, e.mat1, e.guete1, g.f_u, r,
                             g.seil_d, g.d_nenn);
}

int Genau_Seitenblech(const STIFT_INPUT& e, const Geometrie& g, STIFT_RESULT* r) {
    Calc_Stahlblech_Holz(e, r, g.seil);
    return Calc_Stahlblech_Holz_Bd(e, r, g.seil_d);
}

// Member 2 a metal plate, simplified: in double shear the thick plate in the middle with
// member 1's timber; in single shear the plate classified by its own thickness beside
// member 1's timber.
double Einfach_Mittelblech(const STIFT_INPUT& e, int vm_typ, double d, const Geometrie& g, STIFT_RESULT* r) {
    if (e.schnitte != 1)
        return Calc_Dickblech_Einfach(vm_typ, e.vorgebohrt, d, d, g.t1, e.schnitte, e.rostfrei, e.passbolzen, g.t2,
                                      Rad(e.alpha1), g.f_u, e.mat2, e.mat1, 0, e.guete1, r->rhok1, r);
    const double F = Calc_Stahlblech_Stift(vm_typ, e.vorgebohrt, d, d, g.t1, e.schnitte, e.rostfrei, e.passbolzen, g.t2,
                                           Rad(e.alpha1), g.f_u, e.mat2, e.mat1, 0, e.guete1, r->rhok1, r);
    if (r) r->fh1k = r->fh2k;  // the timber is member 1
    return F;
}

// Member 1 a metal plate, simplified, interpolated between thin and thick.
double Einfach_Seitenblech(const STIFT_INPUT& e, int vm_typ, double d, const Geometrie& g, STIFT_RESULT* r) {
    return Calc_Stahlblech_Stift(vm_typ, e.vorgebohrt, d, d, g.t2, e.schnitte, e.rostfrei, e.passbolzen, g.t1,
                                 Rad(e.alpha2), g.f_u, e.mat1, e.mat2, 0, e.guete2, r->rhok2, r);
}

// The simplified routes of a pin-shaped fastener; the capacity goes to FvRk.
void Stift_Einfach(const STIFT_INPUT& e, const Geometrie& g, STIFT_RESULT* r) {
    const int vm = e.vm_typ;
    const double d = g.d, l = e.l;
    const double a1 = Rad(e.alpha1), a2 = Rad(e.alpha2);
    const LOCHLEIBUNG_FREI* frei = &e.lochleibung_frei;
    double F;
    if (e.mat1 == MAT_FERMACELL && vm == VM_KLAMMER)
        F = Calc_Stift_Einzelfall_B(d, l, e.f_uk, 0, g.t1, g.t2, r->rhok1, r->rhok2, MAT_FERMACELL, e.mat2, e.guete1,
                                    e.guete2, r);
    else if (e.mat1 == MAT_FERMACELL)
        F = Calc_Stift_Einzelfall_A(d, l, e.f_uk, e.vorgebohrt, 0, g.t1, g.t2, r->rhok1, r->rhok2, MAT_FERMACELL,
                                    e.mat2, e.guete1, e.guete2, r);
    else if (Metall(e.mat1))
        F = Calc_Stahlblech_Kopf(vm, e.schnitte, d, l, g.t1, e.winkel_achse, e.vorgebohrt, e.rostfrei, g.t2, a2, g.f_u,
                                 e.mat1, e.mat2, e.guete2, 0, r->rhok2, r, g.d_nenn);
    else if (Metall(e.mat2))
        F = Einfach_Mittelblech(e, vm, d, g, r);
    else if (vm == VM_KLAMMER)
        F = Calc_Klammer(e.schnitte, d, l, e.f_uk, 0, g.t1, g.t2, r->rhok1, r->rhok2, e.mat1, e.mat2, e.guete1,
                         e.guete2, frei, nullptr, r);
    else if (Is_VM_Holzschraube(vm))
        F = Calc_Holzschraube(e.schnitte, d, l, e.f_uk, e.vorgebohrt, e.rostfrei, 0, g.t1, g.t2, r->rhok1, r->rhok2,
                              a1, a2, e.mat1, e.mat2, e.guete1, e.guete2, frei, nullptr, r, g.d_nenn);
    else if (Is_VM_Spax(vm) || Is_VM_Assy(vm))
        F = Calc_Schraube_Zulassung(e.schnitte, vm, d, l, e.winkel_achse, e.vorgebohrt, e.rostfrei, 0, g.t1, g.t2,
                                    r->rhok1, r->rhok2, a1, a2, e.mat1, e.mat2, e.guete1, e.guete2, frei, nullptr, r);
    else if (Plattenklasse(e.mat1) != Plattenklasse(e.mat2))
        F = Calc_Nagel_Holzwerkstoff(e.schnitte, d, l, e.f_uk, e.vorgebohrt, e.rostfrei, 0, g.t1, g.t2, r->rhok1,
                                     r->rhok2, a1, a2, e.mat1, e.mat2, e.guete1, e.guete2, frei, nullptr, r);
    else
        F = Calc_Nagel_Einfach(e.schnitte, d, l, e.f_uk, e.vorgebohrt, 0, g.t1, g.t2, r->rhok1, r->rhok2, a1, a2,
                               e.mat1, e.mat2, e.guete1, e.guete2, frei, nullptr, r);
    r->FvRk = F;
}

// Bearing of the fastener (diameter d) in an aluminium member of grade guete and
// thickness t; it limits the pin part's values (a plate that bears carries no rope share).
void Alu_Lochleibung(const STIFT_INPUT& e, double d, int guete, double t, STIFT_RESULT* r) {
    r->gammaM_alu = Act_NAD_EC9 != nullptr ? Act_NAD_EC9->gamma_M2 : 1.1;
    r->fu_alu = AlGuete_Fu(guete);
    r->FbRk_alu = Stahlblech_Lochleibung(e.vm_typ, d, r->fu_alu, e.passbolzen, t, 1.0, &r->k1_alu, &r->alphab_alu);
    r->FbRd_alu = r->FbRk_alu / r->gammaM_alu;
    if (r->FbRk_alu < r->FvRk + r->dFvRk_seil) {
        r->FvRk = r->FbRk_alu;
        r->dFvRk_seil = 0.0;
        r->versagen_k = VERSAGEN_ALU_LOCHLEIBUNG;
        r->gammaM = r->gammaM_alu;
    }
    if (r->FbRd_alu < r->FvRd) {
        r->FvRd = r->FbRd_alu;
        r->versagen_d = VERSAGEN_ALU_LOCHLEIBUNG;
    }
}

void Alu_Pruefen(const STIFT_INPUT& e, double d, const Geometrie& g, STIFT_RESULT* r) {
    if (e.mat2 == MAT_ALUMINIUMBLECH) Alu_Lochleibung(e, d, e.guete2, e.t2, r);
    if (e.mat1 == MAT_ALUMINIUMBLECH) Alu_Lochleibung(e, d, e.guete1, g.t1, r);
}

// The partial factor of the simplified routes.
void Teilsicherheit_Einfach(const STIFT_INPUT& e, STIFT_RESULT* r) {
    if (e.verfahren == 1 || e.verfahren == 2) return;
    if (r->versagen_k == VERSAGEN_ALU_LOCHLEIBUNG) r->gammaM = r->gammaM_alu;
    else r->gammaM = e.verfahren == 0 ? 1.1 : Get_GammaM_Verbindung();
}

// A member that is not metal but got no embedment strength cannot be designed: its code
// (member 2 first, as the embedment routine reports it); 0 when both have one.
int Lochleibung_Pruefen(const STIFT_INPUT& e, const STIFT_RESULT& r) {
    constexpr double kKeine = 0.001;
    if (!Metall(e.mat2) && !(r.fh2k > kKeine)) return STIFT_LOCHLEIBUNG_MITTENHOLZ;
    if (!Metall(e.mat1) && !(r.fh1k > kKeine)) return STIFT_LOCHLEIBUNG_SEITENHOLZ;
    return 0;
}

// The penetration checks; 0 when the fastener may be designed.
int Eindringung_Pruefen(const STIFT_INPUT& e, int kern, const STIFT_RESULT& r) {
    const bool unter_4d = r.t_pen < 4.0 * e.d;
    if (e.schnitte == 1) {
        if (r.schnitte_wirksam == 0 && unter_4d) return STIFT_EINDRINGUNG_UNTER_4D;
    } else if (e.schnitte == 2) {
        if (r.schnitte_wirksam == 1) return unter_4d ? STIFT_EINDRINGUNG_UNTER_4D : STIFT_ZU_KURZ_ZWEISCHNITTIG;
        if (r.schnitte_wirksam < 1) return STIFT_ZU_KURZ_ZWEISCHNITTIG;
    }
    return kern == 0 ? STIFT_ZU_KURZ : 0;
}

// The rope rule of the connection (none: both null) as the values of the lateral routines
// see it. The driver multiplies those values by `danach` afterwards (the staple's legs,
// the 20 % increase, the flat staple's 0.7) and cuts the flat staple's share once more by
// 0.7 (m); the share must then still be a quarter of F_ax,Rk at most and its fraction of
// the final own value. The design rule takes √(k_mod,1 k_mod,2) of the share.
struct Seil_Fuer_Routinen {
    bool mit = false;
    SEIL_REGEL k, d;
};

Seil_Fuer_Routinen Seil_Regeln(const STIFT_INPUT& e, double danach, STIFT_RESULT* r) {
    Seil_Fuer_Routinen s;
    SEIL_REGEL regel;
    if (!Axialer_Gang(e, r, &regel)) return s;
    const double m = Klammer_Flach(e) ? 0.7 : 1.0;
    s.mit = true;
    s.k = {regel.grenze * m / danach, regel.k * m, regel.begrenzt};
    s.d = s.k;
    s.d.grenze *= std::sqrt(r->kmod1 * r->kmod2);
    return s;
}

// The share a simplified route's own value carries (all of them are forms in which the
// fastener bends).
void Seil_Einfach(const Geometrie& g, STIFT_RESULT* r) {
    if (g.seil) r->dFvRk_seil = Seil_Anteil(g.seil, r->FvRk);
}

// A wood screw works in the modes with its effective diameter: the smooth shank's when
// the shank reaches at least 4 d into the point-side member, else 1.1 times the core
// diameter (never more than d).
double Holzschrauben_Durchmesser(const STIFT_INPUT& e) {
    return Holzschraube_Schaft_Traegt(e) ? e.d : std::min(e.d, 1.1 * e.d_kern);
}

int Stift(STIFT_INPUT* pe, const Geometrie& g0, STIFT_RESULT* r) {
    STIFT_INPUT& e = *pe;
    const int kern = Calc_k_Eindring(e.vm_typ, e.f_uk, e.schnitte, e.d, e.l, e.winkel_achse, e.vorgebohrt, e.rostfrei,
                                     0, 0, e.t1, e.t2, r->rhok1, r->rhok2, e.mat1, e.mat2, e.guete1, e.guete2,
                                     &e.lochleibung_frei, nullptr, &r->t_pen, &r->schnitte_wirksam, nullptr,
                                     &r->t1_erf, &r->t2_erf);
    e.d_ef = Is_VM_Holzschraube(e.vm_typ) ? Holzschrauben_Durchmesser(e) : e.d;
    if (const int code = Eindringung_Pruefen(e, kern, *r)) return code;
    e.d_kopf = std::max(e.d_kopf, e.d);

    // The lengths and thicknesses that lie inside the members.
    Geometrie g = g0;
    g.d = e.d_ef;
    g.d_nenn = e.d_ef < e.d ? e.d : 0.0;
    const double s = std::sin(Rad(e.winkel_achse));
    const bool sondernagel = Is_VM_Sondernagel_Gruppe(e.vm_typ) != 0;
    double l = e.l;
    if (e.schnitte == 1) {
        g.t2 = std::min(e.t2, r->t_pen);
        if (sondernagel && g.t2 > e.l) g.t2 = e.l;
        else if (e.t1 + g.t2 < e.l * s) l = (e.t1 + g.t2) / s;
    } else if (e.schnitte == 2) {
        if (sondernagel && e.l < e.t2) g.t2 = e.l;
        else if (r->t_pen < e.t1 / s) {
            l = e.l - (e.t1 / s - r->t_pen);
            g.t1 = r->t_pen;
        }
    }
    e.l = l;
    e.l_gewinde = std::min(e.l_gewinde, l);

    const bool genau = e.verfahren == 1 || e.verfahren == 2;
    const bool klammer_genau = genau && e.vm_typ == VM_KLAMMER;
    const Seil_Fuer_Routinen seil = Seil_Regeln(e, (klammer_genau ? 2.0 : 1.0) * Stift_Zuschlag(e) *
                                                       (Klammer_Flach(e) ? 0.7 : 1.0), r);
    g.seil = seil.mit ? &seil.k : nullptr;
    g.seil_d = seil.mit ? &seil.d : nullptr;
    r->dFvRk_seil = 0.0;

    int code = 0;
    if (klammer_genau) {
        // Both legs of the staple.
        code = Genau_Holz(e, VM_KLAMMER, e.d, g, r);
        r->FvRk *= 2.0;
        r->dFvRk_seil *= 2.0;
        r->FvRd *= 2.0;
    } else if (genau && Metall(e.mat2)) {
        code = Genau_Mittelblech(e, g, r);
    } else if (genau && !Metall(e.mat1)) {
        code = Genau_Holz(e, e.vm_typ, g.d, g, r);
    } else if (genau) {
        code = Genau_Seitenblech(e, g, r);
    } else {
        Stift_Einfach(e, g, r);
        Seil_Einfach(g, r);
    }
    if (code > 0) return code;
    if (const int fehlt = Lochleibung_Pruefen(e, *r)) return fehlt;
    Alu_Pruefen(e, e.d, g, r);
    Teilsicherheit_Einfach(e, r);
    r->FvRk_ges = r->FvRk;
    return 0;
}

// The pin part of a dowel, a bolt or the bolt of a toothed-plate connector.
int Stab(const STIFT_INPUT& e, int vm_typ, double d, const Geometrie& g, STIFT_RESULT* r) {
    const bool genau = e.verfahren == 1 || e.verfahren == 2;
    if (Metall(e.mat1)) {
        if (genau) return Genau_Seitenblech(e, g, r);
        r->FvRk = Einfach_Seitenblech(e, vm_typ, d, g, r);
    } else if (Metall(e.mat2) && vm_typ == e.vm_typ) {
        if (genau) return Genau_Mittelblech(e, g, r);
        r->FvRk = Einfach_Mittelblech(e, vm_typ, d, g, r);
    } else {
        if (genau) return Genau_Holz(e, vm_typ, d, g, r);
        const int passend = vm_typ == VM_STABDUEBEL ? 1 : e.passbolzen;
        r->FvRk = Calc_Stabduebel_Einfach(e.schnitte, d, e.rostfrei, passend, e.gewindestange, e.t1, e.t2, r->rhok2,
                                          r->rhok1, e.mat1, e.mat2, e.guete1, e.guete2, e.f_uk, Rad(e.alpha1),
                                          Rad(e.alpha2), &e.lochleibung_frei, nullptr, r);
    }
    Seil_Einfach(g, r);
    return 0;
}

// The factors of the ring and shear-plate routines travel through their own record.
DUEBEL_BEIWERTE Beiwerte_von(const STIFT_RESULT& r) {
    DUEBEL_BEIWERTE b;
    b.k_eindring = r.k_eindring;
    b.k_alpha = r.k_alpha;
    b.k3_duebel = r.k3_duebel;
    b.k1_duebel = r.k1_duebel;
    b.t1_erf = r.t1_erf;
    b.t2_erf = r.t2_erf;
    return b;
}

void Beiwerte_nach(const DUEBEL_BEIWERTE& b, STIFT_RESULT* r) {
    r->k_eindring = b.k_eindring;
    r->k_alpha = b.k_alpha;
    r->k3_duebel = b.k3_duebel;
    r->k1_duebel = b.k1_duebel;
    r->t1_erf = b.t1_erf;
    r->t2_erf = b.t2_erf;
}

int Duebel_Stab(STIFT_INPUT* pe, const Geometrie& g0, STIFT_RESULT* r) {
    STIFT_INPUT& e = *pe;
    const int vm = e.vm_typ;
    Geometrie g = g0;
    int code = 0;
    double d_stift = e.d;
    bool stift = true;
    r->dFvRk_seil = 0.0;
    if (vm == VM_RINGDUEBEL_A1) {
        stift = false;
        const double h_e = VM_Duebel_Wert(vm, e.katalog_nr, "he");
        const double winkel =
            Dueben_Winkelfaktor(e.d, e.alpha1) < Dueben_Winkelfaktor(e.d, e.alpha2) ? e.alpha1 : e.alpha2;
        DUEBEL_BEIWERTE b = Beiwerte_von(*r);
        r->FvRk_duebel =
            Ringduebel_Tragfaehigkeit(e.d, h_e, winkel, e.t1, e.t2, std::min(r->rhok1, r->rhok2), &b);
        Beiwerte_nach(b, r);
        r->gammaM_duebel = e.gammaM1;
    } else if (vm == VM_SCHDUEBEL_B1) {
        stift = false;
        const double h_e = VM_Duebel_Wert(vm, e.katalog_nr, "he");
        DUEBEL_BEIWERTE b = Beiwerte_von(*r);
        r->FvRk_duebel = Scheibenduebel_Tragfaehigkeit(e.d, h_e, e.alpha2, e.t2, r->rhok2, &b);
        Beiwerte_nach(b, r);
        r->gammaM_duebel = e.gammaM1;
    } else if (Is_VM_Duebel_besonderer_Bauart(vm)) {
        // The bolt of the toothed plates is designed as a bolt, classified against its own d.
        d_stift = e.d_bolzen;
        e.d_ef = e.d_bolzen;
        g.d = e.d_bolzen;
        const Seil_Fuer_Routinen seil = Seil_Regeln(e, Stift_Zuschlag(e), r);
        g.seil = seil.mit ? &seil.k : nullptr;
        g.seil_d = seil.mit ? &seil.d : nullptr;
        code = Stab(e, VM_BOLZEN, e.d_bolzen, g, r);
        const double h_e = VM_Duebel_Wert(vm, e.katalog_nr, "he");
        const double d_c = VM_Durchmesser(vm, e.katalog_nr);
        r->FvRk_duebel = Metall(e.mat1)
                             ? Calc_Scheibenduebel_Einseitig(vm, d_c, e.d_bolzen, h_e, e.t2, r->rhok2, r)
                             : Calc_Scheibenduebel(vm, d_c, e.d_bolzen, h_e, e.t1, e.t2,
                                                   std::min(r->rhok1, r->rhok2), r);
        r->gammaM_duebel = std::max(e.gammaM1, e.gammaM2);
    } else {
        e.d_ef = e.d;
        g.d = e.d;
        const Seil_Fuer_Routinen seil = Seil_Regeln(e, Stift_Zuschlag(e), r);
        g.seil = seil.mit ? &seil.k : nullptr;
        g.seil_d = seil.mit ? &seil.d : nullptr;
        code = Stab(e, vm, e.d, g, r);
    }
    if (code > 0) return code;
    if (stift)
        if (const int fehlt = Lochleibung_Pruefen(e, *r)) return fehlt;
    Alu_Pruefen(e, d_stift, g, r);
    Teilsicherheit_Einfach(e, r);
    r->schnitte_wirksam = e.schnitte == 2 ? 2 : 1;
    r->FvRk_ges = r->FvRk;
    return 0;
}

} // namespace

bool Holzschraube_Schaft_Traegt(const STIFT_INPUT& e) {
    const double schaft = e.l - e.l_gewinde;
    // In double shear the point lies in the second side member: the shank passes the
    // head-side and the middle member before it.
    const double davor = e.schnitte == 2 ? e.t1 + e.t2 : e.t1;
    return schaft * std::sin(Rad(e.winkel_achse)) - davor >= 4.0 * e.d;
}

double Stift_Zuschlag(const STIFT_INPUT& e) {
    return (e.zuschlag1 || e.zuschlag2) && e.mat1 != MAT_FERMACELL && Is_VM_Nagel_oder_Schraube(e.vm_typ) ? 1.2 : 1.0;
}

bool Klammer_Flach(const STIFT_INPUT& e) {
    return e.vm_typ == VM_KLAMMER && std::min(e.winkel_klammer1, e.winkel_klammer2) < 30.0;
}

int Stift_Abscheren(STIFT_INPUT* e, STIFT_RESULT* r) {
    const Geometrie g{e->t1, e->t2, e->stahlguete >= 0 ? StGuete_Record(e->stahlguete)->f_u : e->f_uk};
    if (Is_VM_Nagel_oder_Schraube(e->vm_typ)) {
        if (e->vm_typ == VM_KLAMMER) e->f_uk = std::max(e->f_uk, 800.0);
        if (!(e->d > 0.0 && e->l > 0.0)) {
            r->dFvRk_seil = 0.0;
            r->FvRk_ges = r->FvRk;
            return 0;
        }
        return Stift(e, g, r);
    }
    if (e->vm_typ >= VM_RINGDUEBEL_A1 && e->vm_typ <= VM_SCHDUEBEL_C11) return Duebel_Stab(e, g, r);
    r->dFvRk_seil = 0.0;
    return 0;
}

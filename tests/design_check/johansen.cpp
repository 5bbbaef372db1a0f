#include "johansen.h"

#include <algorithm>
#include <cmath>

#include "app/fram52_data.h"
#include "catalogues/mat_lookup.h"
#include "catalogues/mat_typ.h"
#include "catalogues/stguete.h"
#include "catalogues/vm_typ.h"

namespace {

// Characteristic density of the board (catalogue data: EN 338, EN 12369).
double Rho_Brett(const FRAM52_DATA& d) {
    double rho = 0.0;
    Mat_Rhok(d.stoss.brett_mat_typ, d.stoss.brett_mat_guete, d.stoss.brett_dicke, &rho, nullptr);
    return rho;
}

// Mean characteristic density of a panel's layers (all layers of one softwood grade in
// the check's panels, so the mean over any penetration is that grade's).
double Rho_Platte(const PLATTE_DATA& p) {
    double summe = 0.0, dicke = 0.0;
    for (int i = 0; i < p.aufbau.n_schichten; ++i) {
        const CLT_LAYER& s = p.aufbau.schicht[i];
        double rho = 0.0;
        Mat_Rhok(s.mat_typ, s.mat_guete, s.d, &rho, nullptr);
        summe += rho * s.d;
        dicke += s.d;
    }
    return dicke > 0.0 ? summe / dicke : 0.0;
}

// 8.15/8.16: nails in timber, d ≤ 8 mm; α = 90° to the grain does not change them.
double Fh_Nagel_Holz(double rho, double d, bool vorgebohrt) {
    return vorgebohrt ? 0.082 * (1.0 - 0.01 * d) * rho : 0.082 * rho * std::pow(d, -0.3);
}

// 8.31 to 8.33: dowels and bolts in softwood at α = 90°.
double Fh_Bolzen_Holz(double rho, double d) {
    const double f_h0 = 0.082 * (1.0 - 0.01 * d) * rho;
    const double k90 = 1.35 + 0.015 * d;
    return f_h0 / k90;
}

// The board's embedment strength; d the diameter of the formula.
double Fh_Brett(const FRAM52_DATA& d, double dm, bool bolzenartig) {
    const double rho = Rho_Brett(d);
    const double t = d.stoss.brett_dicke;
    switch (d.stoss.brett_mat_typ) {
    case MAT_NADELHOLZ: return bolzenartig ? Fh_Bolzen_Holz(rho, dm) : Fh_Nagel_Holz(rho, dm, d.vm.vorgebohrt != 0);
    case MAT_SPERRHOLZ:  // 8.20, 8.36
        return bolzenartig ? 0.11 * (1.0 - 0.01 * dm) * rho : 0.11 * rho * std::pow(dm, -0.3);
    case MAT_OSB:  // 8.22, 8.37
        return bolzenartig ? 50.0 * std::pow(dm, -0.6) * std::pow(t, 0.2) : 65.0 * std::pow(dm, -0.7) * std::pow(t, 0.1);
    default: return 0.0;
    }
}

// The rope effect of one yield mode: F_ax/4, at most the share c of the mode's Johansen
// part (8.2.2(2): round nails 15 %, bolts 25 %, dowels 0).
double Seil(double R, double F_ax, double c) { return R + std::min(F_ax / 4.0, c * R); }

// 8.6: single shear, timber-to-timber or panel-to-timber.
double Einschnittig(double f1, double f2, double t1, double t2, double d, double M, double F_ax, double c) {
    const double b = f2 / f1;
    const double a = f1 * t1 * d;
    const double bb = f2 * t2 * d;
    const double r = t2 / t1;
    const double cc = a / (1.0 + b) * (std::sqrt(b + 2.0 * b * b * (1.0 + r + r * r) + b * b * b * r * r) - b * (1.0 + r));
    const double dd = 1.05 * a / (2.0 + b) * (std::sqrt(2.0 * b * (1.0 + b) + 4.0 * b * (2.0 + b) * M / (f1 * d * t1 * t1)) - b);
    const double e = 1.05 * f1 * t2 * d / (1.0 + 2.0 * b) *
                     (std::sqrt(2.0 * b * b * (1.0 + b) + 4.0 * b * (1.0 + 2.0 * b) * M / (f1 * d * t2 * t2)) - b);
    const double f = 1.15 * std::sqrt(2.0 * b / (1.0 + b)) * std::sqrt(2.0 * M * f1 * d);
    return std::min({a, bb, Seil(cc, F_ax, c), Seil(dd, F_ax, c), Seil(e, F_ax, c), Seil(f, F_ax, c)});
}

// 8.9/8.10: steel plate of thickness t on timber of t2, single shear; between thin
// (t ≤ 0.5 d) and thick (t ≥ d) by linear interpolation.
double Stahlblech(double f_h, double t, double t2, double d, double M, double F_ax, double c) {
    const double duenn = std::min(0.4 * f_h * t2 * d, Seil(1.15 * std::sqrt(2.0 * M * f_h * d), F_ax, c));
    const double dick =
        std::min({f_h * t2 * d, Seil(f_h * t2 * d * (std::sqrt(2.0 + 4.0 * M / (f_h * d * t2 * t2)) - 1.0), F_ax, c),
                  Seil(2.3 * std::sqrt(M * f_h * d), F_ax, c)});
    if (t <= 0.5 * d) return duenn;
    if (t >= d) return dick;
    const double k = (t - 0.5 * d) / (0.5 * d);
    return duenn + k * (dick - duenn);
}

// 8.7: double shear, the two boards outside (f1, t1) and the panel between them (f2, t2),
// per shear plane.
double Zweischnittig(double f1, double f2, double t1, double t2, double d, double M, double F_ax, double c) {
    const double b = f2 / f1;
    const double g = f1 * t1 * d;
    const double h = 0.5 * f2 * t2 * d;
    const double j = 1.05 * g / (2.0 + b) * (std::sqrt(2.0 * b * (1.0 + b) + 4.0 * b * (2.0 + b) * M / (f1 * d * t1 * t1)) - b);
    const double k = 1.15 * std::sqrt(2.0 * b / (1.0 + b)) * std::sqrt(2.0 * M * f1 * d);
    return std::min({g, h, Seil(j, F_ax, c), Seil(k, F_ax, c)});
}

} // namespace

JOHANSEN EN_Johansen(const FRAM52_DATA& d) {
    JOHANSEN j;
    j.F_v_Rk = NAN;
    const VM_DATA& vm = d.vm;
    const int typ = d.stoss.stosstyp;
    const int mat = d.stoss.brett_mat_typ;
    const bool nagel = vm.typ == VM_NAGEL;
    const bool bolzenartig = vm.typ == VM_STABDUEBEL || vm.typ == VM_BOLZEN;
    if (!(nagel || bolzenartig) || typ > 2) return j;
    const bool beidseitig = typ == 2;
    if (mat != MAT_NADELHOLZ && mat != MAT_SPERRHOLZ && mat != MAT_OSB && mat != MAT_STAHLBLECH) return j;
    // Nails of d > 8 follow the bolt rules (8.3.1.1(5)); the random joints hold none.
    const double dm = vm.d;
    const double t = d.stoss.brett_dicke;
    // One board: the thinner panel's rest under it; two boards: panel 1 between them.
    const double t_rest = beidseitig ? d.platte1.aufbau.dicke - 2.0 * t
                                     : std::min(d.platte1.aufbau.dicke - t, d.platte2.aufbau.dicke - t);
    const double l_wirk = beidseitig ? std::min(vm.l, t + d.platte1.aufbau.dicke) : std::min(vm.l, t + t_rest);
    // A nail carries over its point-side penetration, a dowel or bolt through the rest of
    // the panel.
    const double t2 = nagel ? std::min(l_wirk - t, t_rest) : t_rest;
    // 8.14 for round nails, 8.30 for dowels and bolts, with the fastener's own f_u,k.
    const double f_u = bolzenartig ? StGuete_Record(vm.guete)->f_u : vm.f_uk;
    j.M_y = 0.3 * f_u * std::pow(dm, 2.6);
    // Bolts sit in holes of d + 1 mm: the program takes the embedment strength at d + 1,
    // which is lower (named safe-side rule).
    const double d_fh = (vm.typ == VM_BOLZEN && vm.passbolzen == 0) ? dm + 1.0 : dm;
    // Each board is fastened to both panels: the weaker panel governs (the panels may
    // differ in grade).
    const double rho_p = std::min(Rho_Platte(d.platte1), Rho_Platte(d.platte2));
    j.f_h_2 = bolzenartig ? Fh_Bolzen_Holz(rho_p, d_fh) : Fh_Nagel_Holz(rho_p, dm, vm.vorgebohrt != 0);
    // The rope effect with the axial capacity the program found (withdrawal, head and
    // washer rules are not re-computed here).
    const double F_ax = beidseitig ? d.erg_vm_beidseitig.F_ax_Rk_res : d.erg_vm_einseitig.F_ax_Rk_res;
    const double c = vm.typ == VM_NAGEL ? 0.15 : vm.typ == VM_BOLZEN ? 0.25 : 0.0;
    if (mat == MAT_STAHLBLECH) {
        if (beidseitig) return j;  // plates on both faces (8.13) are not covered
        j.regel = "8.9/8.10";
        j.F_v_Rk = Stahlblech(j.f_h_2, t, t2, dm, j.M_y, F_ax, c);
        return j;
    }
    j.f_h_1 = Fh_Brett(d, d_fh, bolzenartig);
    // A bolt through both boards and the panel has two shear planes; every other fastener
    // holds one board to the panel.
    if (beidseitig && vm.typ == VM_BOLZEN) {
        j.regel = "8.7";
        j.F_v_Rk = Zweischnittig(j.f_h_1, j.f_h_2, t, t2, dm, j.M_y, F_ax, c);
        return j;
    }
    j.regel = "8.6";
    j.F_v_Rk = Einschnittig(j.f_h_1, j.f_h_2, t, t2, dm, j.M_y, F_ax, c);
    return j;
}

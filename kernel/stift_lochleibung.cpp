#include "stift_lochleibung.h"

#include <algorithm>
#include <cmath>

#include "design/vm_praedikate.h"
#include "nad_parameter_set.h"
#include "vm_typ.h"

namespace {

// One member as the formulas see it.
struct Glied {
    double alpha;
    double t;
    double rho;
    int mat;
    int guete;
    const LOCHLEIBUNG_FREI* frei;
};

bool Ist_Massivholz(int m) { return m == MAT_NADELHOLZ || m == MAT_LAUBHOLZ || m == MAT_BSP; }

// I-joist rows and Steico LVL.
bool Ist_Steico(int m) {
    return m == MAT_STEICO_JOIST || m == MAT_STEICO_WALL || m == MAT_STEICO_GURT_LVL || m == MAT_STEICO_LVL;
}

// Materials with the timber nail formula 0.082 ρ d^−0.3 of their own; LVL (Kerto) bears a
// nail as timber does, by its own density.
bool Hat_Holz_Nagelformel(int m) {
    return m == MAT_NADELHOLZ || m == MAT_LAUBHOLZ || m == MAT_BSH_EC || m == MAT_BSH_DIN ||
           m == MAT_BAUBUCHE_GL75 || m == MAT_BAUBUCHE_PLATTE || Ist_Steico(m) || m == MAT_KERTO_S ||
           m == MAT_KERTO_Q;
}

// The nail rule covers the whole joint, or the dowel rule; vorgebohrt is what the nail
// rule then takes.
bool Nagelregel(int vm_typ, double d, int* vorgebohrt) {
    if (vm_typ == VM_NAGEL || vm_typ == VM_KLAMMER || Is_VM_Sondernagel_Gruppe(vm_typ)) return true;
    if (Is_VM_Spax(vm_typ) || Is_VM_Assy(vm_typ)) {
        if (*vorgebohrt == 0) return true;
        *vorgebohrt = 1;
        return d <= 8.01;
    }
    if (Is_VM_Holzschraube(vm_typ)) {
        if (Act_NAD_EC5 != nullptr) return d <= 6.01;
        if (d < 8.0) return true;
        *vorgebohrt = 1;
        return d <= 8.01;
    }
    return false;
}

// Kerto at the angle alpha; without an annex k90 is 1 up to d = 8.
double Kerto(double d, double alpha, bool* k90_eins) {
    double k90 = 1.30 + 0.015 * d;
    if (Act_NAD_EC5 == nullptr && d <= 8.0) {
        k90 = 1.0;
        *k90_eins = true;
    }
    return Lochleibung_Kerto(d) / Lochleibung_Winkelnenner(k90, alpha);
}

// A nail up to 8 mm and a screw up to 6 mm (by their nominal size d_regel) embed in
// plywood, OSB and particleboard by the panels' nail formulas (8.20) and (8.22) of
// EN 1995-1-1, pre-drilled or not (8.3.1.3, 8.7.1(4)); only a larger fastener that still
// falls under the nail rule takes the panels' bolt formulas (8.36), (8.37) when
// pre-drilled. The bolt formulas give a pre-drilled 4 mm nail in plywood 45 % more.
int Platte_Vorgebohrt(int vm_typ, double d_regel, int vorgebohrt) {
    if (!vorgebohrt) return 0;
    const bool schraube = Is_VM_Holzschraube(vm_typ) || Is_VM_Spax(vm_typ) || Is_VM_Assy(vm_typ);
    return d_regel > (schraube ? 6.01 : 8.01) ? vorgebohrt : 0;
}

// Nail rule: the member's own formula, before its adjustments; vorgebohrt_platte is the
// pre-drilling the panels' formulas see.
double Nagel_Formel(const Glied& g, double d, int vorgebohrt, int vorgebohrt_platte) {
    if (Hat_Holz_Nagelformel(g.mat)) return Lochleibung_Nagel(d, g.rho, vorgebohrt);
    switch (g.mat) {
    case MAT_SPERRHOLZ: return Lochleibung_Sperrholz(d, g.rho, vorgebohrt_platte);
    case MAT_OSB:
    case MAT_SPANPLATTE: return Lochleibung_OSB_Span(d, g.t, vorgebohrt_platte);
    case MAT_GIPSKARTON: return Lochleibung_Gipskarton(d, g.t);
    case MAT_FASERPLATTE: return Lochleibung_Faserplatte(d, g.t);
    case MAT_FERMACELL: return Lochleibung_Gipsfaserplatte(d, g.t);
    default: return 0.0;  // CLT (only the timber pair gives it a value) and the rest
    }
}

// Adjustments of the nail rule: pre-drilled I-joist and Steico rows × 0.8 (when
// mit_08), thin webs of the I-joists of a grade other than 0 ÷ 3, Baubuche GL75 of
// grade 1 above 7.9 mm × 0.8 (the grade guete_gl75 decides).
double Nagel_Anpassung(double f, const Glied& g, double d, int vorgebohrt, bool mit_08, int guete_gl75) {
    if (mit_08 && vorgebohrt && Ist_Steico(g.mat)) f *= 0.8;
    if ((g.mat == MAT_STEICO_JOIST || g.mat == MAT_STEICO_WALL) && g.guete != 0 && g.t < 3.1) f /= 3.0;
    if (g.mat == MAT_BAUBUCHE_GL75 && guete_gl75 == 1 && d > 7.9) f *= 0.8;
    return f;
}

void Nagel_Werte(const Glied& g1, const Glied& g2, double d, int vorgebohrt, int vorgebohrt_platte, double* f1,
                 double* f2) {
    if (Ist_Massivholz(g1.mat) && Ist_Massivholz(g2.mat)) {
        *f1 = *f2 = Lochleibung_Nagel(d, std::min(g1.rho, g2.rho), vorgebohrt);
        return;
    }
    const auto formel = [&](const Glied& g) { return Nagel_Formel(g, d, vorgebohrt, vorgebohrt_platte); };
    if (g1.mat == g2.mat) {
        // Two members of one material share the value of the smaller density, whichever
        // member it is; the formulas without density stay with each member's thickness.
        Glied a = g1, b = g2;
        a.rho = b.rho = std::min(g1.rho, g2.rho);
        *f1 = Nagel_Anpassung(formel(a), a, d, vorgebohrt, true, g1.guete);
        *f2 = Nagel_Anpassung(formel(b), b, d, vorgebohrt, false, g1.guete);
        return;
    }
    *f1 = Nagel_Anpassung(formel(g1), g1, d, vorgebohrt, true, g1.guete);
    *f2 = Nagel_Anpassung(formel(g2), g2, d, vorgebohrt, true, g2.guete);
}

// Dowel rule of one member; without an annex k90 is 1 up to the diameter grenze_k90
// (Kerto: 8 mm).
double Stabduebel_Wert(const Glied& g, double d, double grenze_k90, bool* k90_eins) {
    double basis = 0.0;
    switch (g.mat) {
    case MAT_NADELHOLZ:
    case MAT_BSH_EC:
    case MAT_BSH_DIN: basis = 1.35; break;
    case MAT_LAUBHOLZ:
    case MAT_BAUBUCHE_GL75: basis = 0.90; break;
    case MAT_STEICO_JOIST:
    case MAT_STEICO_WALL:
    case MAT_STEICO_GURT_LVL:
    case MAT_BAUBUCHE_PLATTE:
    case MAT_STEICO_LVL: basis = 1.30; break;
    case MAT_KERTO_S:
    case MAT_KERTO_Q: return Kerto(d, g.alpha, k90_eins);
    case MAT_SPERRHOLZ: return Lochleibung_Sperrholz(d, g.rho, 1);
    case MAT_OSB:
    case MAT_SPANPLATTE: return Lochleibung_OSB_Span(d, g.t, 1);
    case MAT_FERMACELL: return Lochleibung_Gipsfaserplatte(d, g.t);
    default: return 0.0;
    }
    double k90 = basis + 0.015 * d;
    if (Act_NAD_EC5 == nullptr && d <= grenze_k90) {
        k90 = 1.0;
        *k90_eins = true;
    }
    return Lochleibung_Bolzen(d, g.rho) / Lochleibung_Winkelnenner(k90, g.alpha);
}

double Benutzerformel(const Glied& g, double d, double f) {
    if (g.mat != MAT_BENUTZER) return f;
    if (g.frei == nullptr || g.frei->aktiv == 0) return 0.0;
    const LOCHLEIBUNG_FREI& u = *g.frei;
    return u.faktor * std::pow(d, u.exp_d) * std::pow(g.t, u.exp_t) * std::pow(g.rho, u.exp_rho);
}

} // namespace

int Calc_Lochleibung(double* fh1, double* fh2, int vm_typ, double d, int vorgebohrt, double alpha1, double alpha2,
                     double t1, double t2, double rho1, double rho2, int mat1, int mat2, int guete1, int guete2,
                     const LOCHLEIBUNG_FREI* frei1, const LOCHLEIBUNG_FREI* frei2, double d_regel) {
    if (!(d_regel > 0.0)) d_regel = d;
    const Glied g1{alpha1, t1, rho1, mat1, guete1, frei1};
    const Glied g2{alpha2, t2, rho2, mat2, guete2, frei2};
    const bool metall1 = Is_Mat_Metallblech(mat1) != 0;
    const bool metall2 = Is_Mat_Metallblech(mat2) != 0;
    bool k90_eins = false;
    double f1 = 0.0, f2 = 0.0;
    int p = vorgebohrt;
    if (Nagelregel(vm_typ, d_regel, &p)) {
        Nagel_Werte(g1, g2, d, p, Platte_Vorgebohrt(vm_typ, d_regel, p), &f1, &f2);
        if (metall1) f1 = f2;
        if (metall2) f2 = 0.0;
    } else {
        f1 = Stabduebel_Wert(g1, d, 8.0, &k90_eins);
        f2 = Stabduebel_Wert(g2, d, 8.00001, &k90_eins);
        if (metall1 && !metall2) f1 = f2;
        if (metall2 && !metall1) f2 = f1;
    }
    f1 = Benutzerformel(g1, d, f1);
    f2 = Benutzerformel(g2, d, f2);

    int code = k90_eins ? STIFT_HINWEIS_K90_EINS : 0;
    if (!metall1 && f1 <= 0.001) code = STIFT_LOCHLEIBUNG_SEITENHOLZ;
    if (!metall2 && f2 <= 0.001) code = STIFT_LOCHLEIBUNG_MITTENHOLZ;
    if (fh1) *fh1 = f1;
    if (fh2) *fh2 = f2;
    return code;
}

#include "stahlblech_holz.h"
#include "kern_gemeinsam.h"

#include <cmath>

#include "design/fliessmoment.h"
#include "design/nachweis_gemeinsam.h"
#include "design/vm_praedikate.h"
#include "eindringung.h"
#include "nad_parameter_set.h"
#include "stguete.h"
#include "stift_lochleibung.h"
#include "versagensart.h"
#include "vm_typ.h"

namespace {

constexpr double kWurzel2_minus_1 = 0.41421356237309515;
// Any material that is neither timber nor metal, for a member the call does not need.
constexpr int kKeinWerkstoff = -1;

struct Versagensmodus {
    int nr;
    double wert;  // characteristic (or design) value of the mode
};

// The modes with two plastic hinges in the fastener.
bool Zwei_Gelenke(int nr) { return nr == 12 || nr == 15 || nr == 18 || nr == 20 || nr == 22; }

// How a characteristic routine divides the modes: the factor it divides by and the
// factor it multiplies the chosen value back with.
struct Teilung {
    int verfahren;

    double zurueck(int nr) const {
        if (verfahren == 2) return 1.0;
        return Act_NAD_EC5 != nullptr ? Act_NAD_EC5->gamma_M_connections : GammaM_Versagensart(static_cast<unsigned>(nr));
    }
    double geteilt(const Versagensmodus& m) const {
        const double g = m.wert / zurueck(m.nr);
        return verfahren != 2 && Act_NAD_EC5 != nullptr && Zwei_Gelenke(m.nr) ? 1.15 * g : g;
    }
};

// Sequential choice: the first mode, replaced by a later one only when that is strictly
// smaller (by the divided values).
template <class Wert>
Versagensmodus Waehlen(const Versagensmodus* m, int n, Wert wert) {
    Versagensmodus best = m[0];
    for (int i = 1; i < n; ++i)
        if (wert(m[i]) < wert(best)) best = m[i];
    return best;
}

// f_h t d (√(2 + 4 M/(f_h d t²)) − 1): one plastic hinge against a thick plate.
double Ein_Gelenk(double f, double t, double d, double M) {
    return f * t * d * (std::sqrt(2.0 + 4.0 * M / (f * d * t * t)) - 1.0);
}

// The candidate modes of a plate as member 1, in the order of the choice.
struct Blechmoden {
    Versagensmodus duenn[2];
    Versagensmodus dick[3];
    int n_dick;
};

Blechmoden Moden_Blech(int schnitte, double f, double t, double d, double M, double S) {
    const double biegung = std::sqrt(2.0 * M * f * d);
    if (schnitte == 1)
        return {{{12, biegung}, {11, kWurzel2_minus_1 * f * t * d - S}},
                {{14, Ein_Gelenk(f, t, d, M)}, {13, f * t * d - S}, {15, std::sqrt(2.0) * biegung}},
                3};
    return {{{20, biegung}, {19, 0.5 * f * t * d - S}}, {{22, std::sqrt(2.0) * biegung}, {21, 0.5 * f * t * d - S}, {}},
            2};
}

// The result of a choice: number, divided (design) value and characteristic value.
struct Ergebnis {
    int nr;
    double rd;
    double rk;
};

// Chooses by the plate class; between thin and thick (factor k) both candidates are
// mixed and numbered by the thick one.
template <class Wert, class Zurueck>
Ergebnis Blech_Waehlen(const Blechmoden& m, int schnitte, int klasse, double k, Wert wert, Zurueck zurueck) {
    const Versagensmodus duenn = Waehlen(m.duenn, 2, wert);
    const Versagensmodus dick = Waehlen(m.dick, m.n_dick, wert);
    if (klasse == 0) return {duenn.nr, wert(duenn), wert(duenn) * zurueck(duenn.nr)};
    if (klasse == 2) return {dick.nr, wert(dick), wert(dick) * zurueck(dick.nr)};
    const int nr = schnitte == 1 ? dick.nr - 13 + 27 : dick.nr - 21 + 23;
    return {nr, (1.0 - k) * wert(duenn) + k * wert(dick),
            (1.0 - k) * wert(duenn) * zurueck(duenn.nr) + k * wert(dick) * zurueck(dick.nr)};
}

// The plate member 1 with everything both routines take from the input.
struct Blechfall {
    int typ;
    double d;
    int klasse;
    double k;
    double f_u;
    double t;
};

// Connectors with a bolt become their bolt; the plate is classified against d_ef; the
// steel grade gives f_u to dowels always and to bolts when it is set.
Blechfall Blechfall_von(const STIFT_INPUT& e, const STIFT_RESULT& r) {
    Blechfall b{e.vm_typ, e.d, 0, 0.0, e.f_uk, e.t2};
    if (Is_VM_Duebel_besonderer_Bauart(e.vm_typ) && e.vm_typ != VM_RINGDUEBEL_A1 && e.vm_typ != VM_SCHDUEBEL_B1) {
        b.typ = VM_BOLZEN;
        b.d = e.d_bolzen;
    }
    b.klasse = Blechdicke_Klasse(b.typ, e.mat1, e.d_ef, e.t1, &b.k);
    if (b.typ == VM_STABDUEBEL || ((b.typ == VM_BOLZEN || b.typ == VM_SCHDUEBEL_B1) && e.stahlguete >= 0))
        b.f_u = StGuete_Record(e.stahlguete)->f_u;
    if (e.schnitte == 1 && !(e.vm_typ >= VM_RINGDUEBEL_A1 && e.vm_typ <= VM_SCHDUEBEL_C11) && e.t2 > r.t_pen)
        b.t = r.t_pen;
    return b;
}

// Embedment strength of the timber member 2 beside the plate member 1 (material mat1 of
// the description).
double Holz_2(const STIFT_INPUT& e, const STIFT_RESULT& r, const Blechfall& b, int mat1, int* code) {
    double f = 0.0;
    const int c = Calc_Lochleibung(nullptr, &f, b.typ, Lochleibungsdurchmesser(b.typ, b.d, e.passbolzen), e.vorgebohrt,
                                   0.0, kPi * e.alpha2 / 180.0, 0.0, e.t2, 0.0, r.rhok2, mat1, e.mat2, -1, e.guete2,
                                   nullptr, nullptr);
    if (code) *code = c;
    return f;
}

} // namespace

int Calc_Stahlblech_Holz(STIFT_INPUT e, STIFT_RESULT* r) {
    if (!r) return 0;
    const Blechfall b = Blechfall_von(e, *r);
    const double M = Stift_Fliessmoment_Moden(b.typ, b.d, b.f_u, e.rostfrei, e.gewindestange);
    int code = 0;
    const double f = Holz_2(e, *r, b, MAT_STAHLBLECH, &code);
    const Teilung teilung{e.verfahren};
    Ergebnis erg{19, 0.0, 0.0};
    if (e.schnitte == 1 || e.schnitte == 2) {
        const Blechmoden m = Moden_Blech(e.schnitte, f, e.schnitte == 1 ? b.t : e.t2, b.d, M, r->dFvRk_seil);
        erg = Blech_Waehlen(
            m, e.schnitte, b.klasse, b.k, [&](const Versagensmodus& x) { return teilung.geteilt(x); },
            [&](int nr) { return teilung.zurueck(nr); });
    }
    r->FvRk = erg.rk;
    r->FvRd = erg.rd;
    r->gammaM = teilung.zurueck(erg.nr);
    r->versagen_k = erg.nr;
    r->blech_art = b.klasse;
    r->Myk = M;
    r->f_uk_ist = b.f_u;
    r->fh2k = f;
    r->meldung = code;
    return 0;
}

int Calc_Stahlblech_Holz_Bd(STIFT_INPUT e, STIFT_RESULT* r) {
    if (!r) return 0;
    const Blechfall b = Blechfall_von(e, *r);
    const double M = Is_VM_Holzschraube(b.typ) ? Fliessmoment_VM(b.d, 200.0)  // 60 d^2.6
                                               : Stift_Fliessmoment_Moden(b.typ, b.d, b.f_u, e.rostfrei, e.gewindestange);
    const double Md = M / e.gammaM_stahl;
    const double fd = r->kmod2 / e.gammaM2 * Holz_2(e, *r, b, kKeinWerkstoff, nullptr);
    Ergebnis erg{19, 0.0, 0.0};
    if (e.schnitte == 1 || e.schnitte == 2) {
        const Blechmoden m = Moden_Blech(e.schnitte, fd, e.schnitte == 1 ? b.t : e.t2, b.d, Md, 0.0);
        erg = Blech_Waehlen(
            m, e.schnitte, b.klasse, b.k, [](const Versagensmodus& x) { return x.wert; }, [](int) { return 1.0; });
    }
    r->FvRd = erg.rd;
    r->versagen_d = erg.nr;
    r->blech_art = b.klasse;
    r->Myd = Md;
    r->f_uk_ist = b.f_u;
    r->fh2d = fd;
    return 0;
}

namespace {

// Embedment strength of the timber member 1 against a plate member 2 (material mat2 of
// the description) and the three modes of the thick plate in the middle.
struct Mittelblech {
    double f;
    int code;
    Versagensmodus m[3];
};

Mittelblech Moden_Mittelblech(int mat2, double d, int vm_typ, int vorgebohrt, int passbolzen, double alpha, double t,
                              double rho, int mat, int guete, double M, double faktor_f, double S) {
    Mittelblech b{};
    b.code = Calc_Lochleibung(&b.f, nullptr, vm_typ, Lochleibungsdurchmesser(vm_typ, d, passbolzen), vorgebohrt, alpha,
                              0.0, t, 0.0, rho, 0.0, mat, mat2, guete, -1, nullptr, nullptr);
    const double f = faktor_f * b.f;
    b.m[0] = {16, f * t * d - S};
    b.m[1] = {17, Ein_Gelenk(f, t, d, M)};
    b.m[2] = {18, std::sqrt(2.0) * std::sqrt(2.0 * M * f * d)};
    return b;
}

} // namespace

int Calc_Dickblech(int verfahren, double d, int vm_typ, int vorgebohrt, int rostfrei, int gewindestange,
                   int passbolzen, double alpha, double t, double rho, int mat, int guete, double f_u, STIFT_RESULT* r) {
    const double M = Stift_Fliessmoment_Moden(vm_typ, d, f_u, rostfrei, gewindestange);
    const Mittelblech b = Moden_Mittelblech(MAT_STAHLBLECH, d, vm_typ, vorgebohrt, passbolzen, alpha, t, rho, mat, guete,
                                            M, 1.0, r ? r->dFvRk_seil : 0.0);
    const Teilung teilung{verfahren};
    const Versagensmodus best = Waehlen(b.m, 3, [&](const Versagensmodus& x) { return teilung.geteilt(x); });
    if (r) {
        r->FvRd = teilung.geteilt(best);
        r->FvRk = r->FvRd * teilung.zurueck(best.nr);
        r->gammaM = teilung.zurueck(best.nr);
        r->Myk = M;
        r->versagen_k = best.nr;
        r->f_uk_ist = f_u;
        r->fh1k = b.f;
        r->meldung = b.code;
    }
    return 0;
}

int Calc_Dickblech_Bd(double gammaM_holz, double, double gammaM_s, double kmod, double d, int vm_typ, int vorgebohrt,
                      int rostfrei, int gewindestange, int passbolzen, double alpha, double t, double rho, int mat,
                      int guete, double f_u, STIFT_RESULT* r) {
    if (!r) return 0;
    const double Md = Stift_Fliessmoment_Moden(vm_typ, d, f_u, rostfrei, gewindestange) / gammaM_s;
    const double faktor = kmod / gammaM_holz;
    const Mittelblech b = Moden_Mittelblech(kKeinWerkstoff, d, vm_typ, vorgebohrt, passbolzen, alpha, t, rho, mat,
                                            guete, Md, faktor, 0.0);
    const Versagensmodus best = Waehlen(b.m, 3, [](const Versagensmodus& x) { return x.wert; });
    r->FvRd = best.wert;
    r->Myd = Md;
    r->versagen_d = best.nr;
    r->f_uk_ist = f_u;
    r->fh1d = faktor * b.f;
    return 0;
}

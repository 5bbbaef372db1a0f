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

// A thin plate in single shear lets the timber bear over 0.4 of its thickness (8.9 a).
constexpr double kDuennblech_Lochleibung = 0.4;
// Any material that is neither timber nor metal, for a member the call does not need.
constexpr int kKeinWerkstoff = -1;

// A failure mode: its own value J and the rope-effect share S it carries.
struct Versagensmodus {
    int nr;
    double J;
    double S;
    double wert() const { return J + S; }
};

// How a characteristic routine weighs the modes: the factor each is divided by before the
// choice (none for design values; the EC5 part's factor of connections; without a part
// the mode's own), and the factor 1.15 that the EC5 part's two-hinge modes carry.
struct Teilung {
    int verfahren;

    double faktor(int nr) const {
        if (verfahren == 2) return 1.0;
        return Act_NAD_EC5 != nullptr ? Act_NAD_EC5->gamma_M_connections
                                      : GammaM_Versagensart(static_cast<unsigned>(nr));
    }
    double zwei_gelenke() const { return verfahren != 2 && Act_NAD_EC5 != nullptr ? 1.15 : 1.0; }
};

// Sequential choice: the first mode, replaced by a later one only when that is strictly
// smaller (by wert). A mode that is not a number is never passed over.
template <class Wert>
Versagensmodus Waehlen(const Versagensmodus* m, int n, Wert wert) {
    Versagensmodus best = m[0];
    for (int i = 1; i < n && !std::isnan(wert(best)); ++i)
        if (wert(m[i]) < wert(best) || std::isnan(wert(m[i]))) best = m[i];
    return best;
}

// f_h t d (√(2 + 4 M/(f_h d t²)) − 1): one plastic hinge against a thick plate.
double Ein_Gelenk(double f, double t, double d, double M) {
    return f * t * d * (std::sqrt(2.0 + 4.0 * M / (f * d * t * t)) - 1.0);
}

// The bending modes take their share of the rope rule.
void Seil_Verteilen(Versagensmodus* m, int n, const SEIL_REGEL* seil) {
    for (int i = 0; i < n; ++i) m[i].S = Seil_Modus(m[i].nr) ? Seil_Anteil(seil, m[i].J) : 0.0;
}

// The candidate modes of a plate beside one timber member, in the order of the choice;
// z is the factor of the two-hinge modes.
struct Blechmoden {
    Versagensmodus duenn[2];
    Versagensmodus dick[3];
    int n_dick;
};

Blechmoden Moden_Blech(int schnitte, double f, double t, double d, double M, double z, const SEIL_REGEL* seil) {
    const double biegung = std::sqrt(2.0 * M * f * d);
    Blechmoden m{};
    if (schnitte == 1) {
        m.duenn[0] = {12, z * biegung, 0.0};
        m.duenn[1] = {11, kDuennblech_Lochleibung * f * t * d, 0.0};
        m.dick[0] = {14, Ein_Gelenk(f, t, d, M), 0.0};
        m.dick[1] = {13, f * t * d, 0.0};
        m.dick[2] = {15, z * std::sqrt(2.0) * biegung, 0.0};
        m.n_dick = 3;
    } else {
        m.duenn[0] = {20, z * biegung, 0.0};
        m.duenn[1] = {19, 0.5 * f * t * d, 0.0};
        m.dick[0] = {22, z * std::sqrt(2.0) * biegung, 0.0};
        m.dick[1] = {21, 0.5 * f * t * d, 0.0};
        m.n_dick = 2;
    }
    Seil_Verteilen(m.duenn, 2, seil);
    Seil_Verteilen(m.dick, m.n_dick, seil);
    return m;
}

// The result of a choice: number, own value and share (characteristic, or design values
// in the design routines) and the divided value.
struct Ergebnis {
    int nr;
    double J;
    double S;
    double rd;
};

// Chooses by the plate class; between thin and thick (factor k) both candidates are
// mixed and numbered by the thick one.
Ergebnis Blech_Waehlen(const Blechmoden& m, int schnitte, int klasse, double k, const Teilung& teilung) {
    const auto geteilt = [&](const Versagensmodus& x) { return x.wert() / teilung.faktor(x.nr); };
    const Versagensmodus duenn = Waehlen(m.duenn, 2, geteilt);
    const Versagensmodus dick = Waehlen(m.dick, m.n_dick, geteilt);
    if (klasse == 0) return {duenn.nr, duenn.J, duenn.S, geteilt(duenn)};
    if (klasse == 2) return {dick.nr, dick.J, dick.S, geteilt(dick)};
    const int nr = schnitte == 1 ? dick.nr - 13 + 27 : dick.nr - 21 + 23;
    return {nr, (1.0 - k) * duenn.J + k * dick.J, (1.0 - k) * duenn.S + k * dick.S,
            (1.0 - k) * geteilt(duenn) + k * geteilt(dick)};
}

// The fastener and the plate as the steel-plate routines see them.
struct Blechfall {
    int typ;
    double d;       // diameter in the modes
    double d_regel; // the nominal d that chooses the embedment rule (0: d)
    int klasse;     // plate class against d_ef
    double k;       // interpolation factor of the class between
    double f_u;
};

// The timber member beside the plate.
struct Holzglied {
    double alpha;   // radians
    double t_loch;  // thickness for the embedment strength
    double t;       // thickness in the modes
    double rho;
    int mat;
    int guete;
};

// Connectors with a bolt become their bolt; a wood screw works with its effective
// diameter d_ef; the plate (material mat_blech, thickness t_blech) is classified against
// d_ef; the steel grade, when given, gives f_u to dowels and bolts, f_uk otherwise.
Blechfall Blechfall_von(const STIFT_INPUT& e, int mat_blech, double t_blech) {
    const bool holzschraube = Is_VM_Holzschraube(e.vm_typ);
    Blechfall b{e.vm_typ, holzschraube ? e.d_ef : e.d, holzschraube ? e.d : 0.0, 0, 0.0, e.f_uk};
    if (Is_VM_Duebel_besonderer_Bauart(e.vm_typ) && e.vm_typ != VM_RINGDUEBEL_A1 && e.vm_typ != VM_SCHDUEBEL_B1) {
        b.typ = VM_BOLZEN;
        b.d = e.d_bolzen;
    }
    b.klasse = Blechdicke_Klasse(b.typ, mat_blech, e.d_ef, t_blech, &b.k);
    if ((b.typ == VM_STABDUEBEL || b.typ == VM_BOLZEN || b.typ == VM_SCHDUEBEL_B1) && e.stahlguete >= 0)
        b.f_u = StGuete_Record(e.stahlguete)->f_u;
    return b;
}

// Embedment strength of the timber member beside a plate (the plate described as material
// blech_beschreibung in the other position).
double Holz_Lochleibung(const STIFT_INPUT& e, const Blechfall& b, const Holzglied& h, int blech_beschreibung,
                        int* code) {
    double f = 0.0;
    const int c = Calc_Lochleibung(nullptr, &f, b.typ, Lochleibungsdurchmesser(b.typ, b.d, e.passbolzen), e.vorgebohrt,
                                   0.0, h.alpha, 0.0, h.t_loch, 0.0, h.rho, blech_beschreibung, h.mat, -1, h.guete,
                                   nullptr, nullptr, b.d_regel);
    if (code) *code = c;
    return f;
}

// Whether a pin-shaped fastener's point lies in the timber: then a single-shear mode
// takes the penetration when it is shorter than the member.
bool Mit_Eindringung(const STIFT_INPUT& e) {
    return e.schnitte == 1 && !(e.vm_typ >= VM_RINGDUEBEL_A1 && e.vm_typ <= VM_SCHDUEBEL_C11);
}

// The characteristic modes of a plate beside the timber member h; fh is the result field
// of that member's embedment strength.
int Seitenblech(const STIFT_INPUT& e, const Blechfall& b, const Holzglied& h, double* fh, STIFT_RESULT* r,
                const SEIL_REGEL* seil) {
    const double M = Stift_Fliessmoment_Moden(b.typ, b.d, b.f_u, e.rostfrei, e.gewindestange);
    int code = 0;
    const double f = Holz_Lochleibung(e, b, h, MAT_STAHLBLECH, &code);
    const Teilung teilung{e.verfahren};
    Ergebnis erg{19, 0.0, 0.0, 0.0};
    if (e.schnitte == 1 || e.schnitte == 2) {
        const Blechmoden m = Moden_Blech(e.schnitte, f, h.t, b.d, M, teilung.zwei_gelenke(), seil);
        erg = Blech_Waehlen(m, e.schnitte, b.klasse, b.k, teilung);
    }
    r->FvRk = erg.J;
    if (seil) r->dFvRk_seil = erg.S;
    r->FvRd = erg.rd;
    r->gammaM = teilung.faktor(erg.nr);
    r->versagen_k = erg.nr;
    r->blech_art = b.klasse;
    r->Myk = M;
    r->f_uk_ist = b.f_u;
    *fh = f;
    r->meldung = code;
    return 0;
}

// The same with design values: k_mod / γ_M of the timber member, M_y / γ_M,s (wood screws
// 60 d^2.6), no partial factor and no 1.15 on the modes; the rule is the design one.
int Seitenblech_Bd(const STIFT_INPUT& e, const Blechfall& b, const Holzglied& h, double kmod, double gammaM,
                   double* fhd, STIFT_RESULT* r, const SEIL_REGEL* seil) {
    const double M = Is_VM_Holzschraube(b.typ) ? Fliessmoment_VM(b.d, 200.0)  // 60 d^2.6
                                               : Stift_Fliessmoment_Moden(b.typ, b.d, b.f_u, e.rostfrei, e.gewindestange);
    const double Md = M / e.gammaM_stahl;
    const double fd = kmod / gammaM * Holz_Lochleibung(e, b, h, kKeinWerkstoff, nullptr);
    Ergebnis erg{19, 0.0, 0.0, 0.0};
    if (e.schnitte == 1 || e.schnitte == 2) {
        const Blechmoden m = Moden_Blech(e.schnitte, fd, h.t, b.d, Md, 1.0, seil);
        erg = Blech_Waehlen(m, e.schnitte, b.klasse, b.k, Teilung{2});
    }
    r->FvRd = erg.J + erg.S;
    r->versagen_d = erg.nr;
    r->blech_art = b.klasse;
    r->Myd = Md;
    r->f_uk_ist = b.f_u;
    *fhd = fd;
    return 0;
}

// Member 2 as the timber beside a plate member 1; the point's penetration limits a
// single-shear mode thickness.
Holzglied Glied_2(const STIFT_INPUT& e, const STIFT_RESULT& r) {
    Holzglied h{kPi * e.alpha2 / 180.0, e.t2, e.t2, r.rhok2, e.mat2, e.guete2};
    if (Mit_Eindringung(e) && e.t2 > r.t_pen) h.t = r.t_pen;
    return h;
}

// Member 1 as the timber beside a plate member 2 in single shear: the head side, whole.
Holzglied Glied_1(const STIFT_INPUT& e, const STIFT_RESULT& r) {
    return {kPi * e.alpha1 / 180.0, e.t1, e.t1, r.rhok1, e.mat1, e.guete1};
}

} // namespace

int Calc_Stahlblech_Holz(STIFT_INPUT e, STIFT_RESULT* r, const SEIL_REGEL* seil) {
    if (!r) return 0;
    return Seitenblech(e, Blechfall_von(e, e.mat1, e.t1), Glied_2(e, *r), &r->fh2k, r, seil);
}

int Calc_Stahlblech_Holz_Bd(STIFT_INPUT e, STIFT_RESULT* r, const SEIL_REGEL* seil) {
    if (!r) return 0;
    return Seitenblech_Bd(e, Blechfall_von(e, e.mat1, e.t1), Glied_2(e, *r), r->kmod2, e.gammaM2, &r->fh2d, r, seil);
}

int Calc_Holz_Stahlblech(STIFT_INPUT e, STIFT_RESULT* r, const SEIL_REGEL* seil) {
    if (!r) return 0;
    return Seitenblech(e, Blechfall_von(e, e.mat2, e.t2), Glied_1(e, *r), &r->fh1k, r, seil);
}

int Calc_Holz_Stahlblech_Bd(STIFT_INPUT e, STIFT_RESULT* r, const SEIL_REGEL* seil) {
    if (!r) return 0;
    return Seitenblech_Bd(e, Blechfall_von(e, e.mat2, e.t2), Glied_1(e, *r), r->kmod1, e.gammaM1, &r->fh1d, r, seil);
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
                              double rho, int mat, int guete, double M, double faktor_f, double z,
                              const SEIL_REGEL* seil, double d_nenn) {
    Mittelblech b{};
    b.code = Calc_Lochleibung(&b.f, nullptr, vm_typ, Lochleibungsdurchmesser(vm_typ, d, passbolzen), vorgebohrt, alpha,
                              0.0, t, 0.0, rho, 0.0, mat, mat2, guete, -1, nullptr, nullptr, d_nenn);
    const double f = faktor_f * b.f;
    b.m[0] = {16, f * t * d, 0.0};
    b.m[1] = {17, Ein_Gelenk(f, t, d, M), 0.0};
    b.m[2] = {18, z * std::sqrt(2.0) * std::sqrt(2.0 * M * f * d), 0.0};
    Seil_Verteilen(b.m, 3, seil);
    return b;
}

} // namespace

int Calc_Dickblech(int verfahren, double d, int vm_typ, int vorgebohrt, int rostfrei, int gewindestange,
                   int passbolzen, double alpha, double t, double rho, int mat, int guete, double f_u, STIFT_RESULT* r,
                   const SEIL_REGEL* seil, double d_nenn) {
    const double M = Stift_Fliessmoment_Moden(vm_typ, d, f_u, rostfrei, gewindestange);
    const Teilung teilung{verfahren};
    const Mittelblech b = Moden_Mittelblech(MAT_STAHLBLECH, d, vm_typ, vorgebohrt, passbolzen, alpha, t, rho, mat, guete,
                                            M, 1.0, teilung.zwei_gelenke(), seil, d_nenn);
    const Versagensmodus best =
        Waehlen(b.m, 3, [&](const Versagensmodus& x) { return x.wert() / teilung.faktor(x.nr); });
    if (r) {
        r->FvRk = best.J;
        if (seil) r->dFvRk_seil = best.S;
        r->FvRd = best.wert() / teilung.faktor(best.nr);
        r->gammaM = teilung.faktor(best.nr);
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
                      int guete, double f_u, STIFT_RESULT* r, const SEIL_REGEL* seil, double d_nenn) {
    if (!r) return 0;
    const double Md = Stift_Fliessmoment_Moden(vm_typ, d, f_u, rostfrei, gewindestange) / gammaM_s;
    const double faktor = kmod / gammaM_holz;
    const Mittelblech b = Moden_Mittelblech(kKeinWerkstoff, d, vm_typ, vorgebohrt, passbolzen, alpha, t, rho, mat,
                                            guete, Md, faktor, 1.0, seil, d_nenn);
    const Versagensmodus best = Waehlen(b.m, 3, [](const Versagensmodus& x) { return x.wert(); });
    r->FvRd = best.wert();
    r->Myd = Md;
    r->versagen_d = best.nr;
    r->f_uk_ist = f_u;
    r->fh1d = faktor * b.f;
    return 0;
}

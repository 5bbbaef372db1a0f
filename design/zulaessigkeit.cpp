// The admissibility check: general tests, the approval rules of the SPAX and of the ASSY
// screws, then the rules for every kind (special nails, penetration, splitting).
// Within each group every test that holds replaces the verdict, so the last one found
// counts; a hint does not replace an error.
#include "zulaessigkeit.h"

#include <algorithm>

#include "design/bsp_lagen.h"
#include "design/ec5_anhang.h"
#include "design/nachweis_gemeinsam.h"
#include "design/vm_praedikate.h"
#include "mat_lookup.h"
#include "vm_typ.h"

namespace {

bool Ist_Fehler(int code) { return code >= 1 && code <= 999; }

// Staple legs shorter than 14d in the member at their points (EN 1995-1-1 8.4).
constexpr int kKlammerEindringtiefe14d = 161;

// mm: the noise of a computed least thickness.
constexpr double kDickeRundung = 1e-9;

// One member of the connection with its material groups.
struct Seite_Zul {
    const CLT_LAYUP* lay;
    int mat;
    int guete;
    double t;
    const double* frei;

    bool metall() const { return Is_Mat_Metallblech(mat) != 0; }
    bool holzwerkstoff() const { return Is_Mat_Holzwerkstoff(mat) != 0; }
    bool platte() const { return Is_Mat_Plattenwerkstoff(mat) != 0; }
    bool holz() const { return Is_Mat_Holz_oder_BSP(mat) != 0; }
    bool voll_bsh_bsp() const { return Is_Mat_Holz_BSH_BSP(mat) != 0; }
    bool bsp_mit_aufbau() const { return lay && mat == MAT_BSP; }
    // The member's thickness as a whole: a cross-laminated panel by its layup.
    double dicke() const { return bsp_mit_aufbau() ? lay->dicke : t; }
    // Characteristic density; a cross-laminated panel by the mean over its layers.
    double rho() const {
        if (bsp_mit_aufbau()) return Rhok_Mittel_BSP(lay, -1.0, -1.0);
        double r = 0.0;
        Mat_Rhok(mat, guete, t, &r, frei);
        return r;
    }
};

class Pruefung {
public:
    // min_t_1: where given, the least thickness of side 1 that each rule reached asks for
    // (the largest of them).
    explicit Pruefung(const VM_VERBINDUNG& v, double* min_t_1 = nullptr)
        : v(v), s1{v.lay_1, v.mat_1, v.guete_1, v.t_1, v.frei_1}, s2{v.lay_2, v.mat_2, v.guete_2, v.t_2, v.frei_2},
          d(v.d), anhang(EC5_Mit_Anhang()), national(EC5_Nationale_Regeln()), min_t_1(min_t_1) {}

    int Ergebnis() {
        if (Allgemein() || (Is_VM_Spax(v.vm_typ) && Spax()) || (Is_VM_Assy(v.vm_typ) && Assy())) return code;
        Jede_Art();
        return code;
    }

private:
    const VM_VERBINDUNG& v;
    const Seite_Zul s1, s2;
    const double d;
    const bool anhang, national;
    double* const min_t_1;
    int code = 0;

    // A side thinner than a rule's least thickness; the least thickness of side 1 is
    // kept. Every rule on a side's thickness asks here. A side as thick as the rule asks
    // passes, whatever the last digit of a product (14 · 4.2 is 58.800000000000004).
    bool Unter(int seite, double t, double minimum) {
        if (seite == 1 && min_t_1) *min_t_1 = std::max(*min_t_1, minimum);
        return t < minimum - kDickeRundung;
    }
    bool Duenn_1(double minimum) { return Unter(1, v.t_1, minimum); }

    void Melde(int neu) {
        if (neu >= 1000 && Ist_Fehler(code)) return;
        code = neu;
    }
    bool Eine_Seite(int mat) const { return v.mat_1 == mat || v.mat_2 == mat; }

    // Tests before any fastener-specific rule; true ends the check.
    bool Allgemein() {
        const int vm = v.vm_typ;
        if (v.f_u_k < 10.0 && (Is_VM_Holzschraube(vm) || vm == VM_KLAMMER || Is_VM_Sondernagel_Gruppe(vm))) {
            Melde(82);  // f_u,k = 0
            return true;
        }
        if (!anhang && s1.holz() && Duenn_1(24.0)) {
            Melde(21);  // side member below 24 mm (DIN 1052)
            return true;
        }
        if (s1.metall() && s2.metall()) {
            Melde(12);  // steel to steel
            return true;
        }
        return false;
    }

    // SPAX approval; true ends the check.
    bool Spax() {
        const bool sperrholz_1 = v.mat_1 == MAT_SPERRHOLZ && Duenn_1(6.0);
        const bool holzwerkstoff_1 = s1.holzwerkstoff() && Duenn_1(8.0);
        if ((v.mat_2 == MAT_SPERRHOLZ && v.t_2 < 6.0) || sperrholz_1)
            Melde(144);
        else if ((s2.holzwerkstoff() && v.t_2 < 8.0) || holzwerkstoff_1)
            Melde(145);
        if (!s1.metall() && Duenn_1(1.2 * d)) Melde(146);
        if (1.2 * d > v.t_2) Melde(147);
        // Screw-in angle: no withdrawal below 30°, in solid timber below 15°.
        if (v.epsilon < 15.0)
            Melde(s1.voll_bsh_bsp() || s2.voll_bsh_bsp() ? 1014 : 1013);
        else if (v.epsilon < 30.0)
            Melde(1013);
        if (4.0 * d > v.l - v.t_1 && !s2.holzwerkstoff()) Melde(138);
        // Panels only on the head side, with their minimum thicknesses.
        if (s2.platte()) Melde(64);
        if (s1.platte() && Duenn_1(1.2 * d)) Melde(65);
        if (((v.mat_1 == MAT_OSB || v.mat_1 == MAT_SPANPLATTE) && Duenn_1(8.0)) ||
            ((v.mat_1 == MAT_SPERRHOLZ || v.mat_1 == MAT_FASERPLATTE || v.mat_1 == MAT_FERMACELL) && Duenn_1(6.0)))
            Melde(65);
        if (!s1.metall() && !s1.holzwerkstoff() && Duenn_1(12.0)) Melde(65);
        if (Eine_Seite(MAT_GIPSKARTON)) Melde(27);
        if (Eine_Seite(MAT_FERMACELL)) Melde(28);
        if (s1.holzwerkstoff() && d > 11.9 && v.d_k > v.d_w) Melde(34);  // washer needed
        if (s1.holzwerkstoff() && Duenn_1(1.2 * d)) Melde(33);
        if (s2.holzwerkstoff() && 1.2 * d > v.t_2) Melde(33);
        if (v.vm_typ == VM_SPAX_SENKKOPF_VG && !v.vorgebohrt) {
            // Timber thicknesses of the fully threaded screw without pre-drilling.
            const bool holz1 = !s1.metall() && !s1.holzwerkstoff();
            const bool holz2 = !s2.metall() && !s2.holzwerkstoff();
            if (holz1 && Duenn_1(30.0)) Melde(36);
            if (holz2 && v.t_2 < 30.0) Melde(39);
            if (!s1.metall() && d >= 12.0 && Duenn_1(80.0))
                Melde(38);
            else if (holz1 && d >= 10.0 && Duenn_1(40.0))
                Melde(37);
            if (!s2.metall() && d >= 12.0 && v.t_2 < 80.0)
                Melde(41);
            else if (holz2 && d >= 10.0 && v.t_2 < 40.0)
                Melde(40);
        }
        if (!v.vorgebohrt) {
            if (Eine_Seite(MAT_LAUBHOLZ)) Melde(63);
            if (d >= 8.0 && (s1.voll_bsh_bsp() || s2.voll_bsh_bsp()) && !v.fichte) Melde(58);
        }
        if (d < 3.0) {
            Melde(v.l < 10.0 ? 5 : 4);
            return true;
        }
        if (v.l < 10.0) {
            Melde(5);
            return true;
        }
        return code != 0;
    }

    // Side thickness of an ASSY screw in timber by diameter: codes for the side member
    // (side 1) and the middle member (side 2).
    void Assy_Holzdicke(int seite, const Seite_Zul& s, double t, int c80, int c40, int c30, int c24, double d30) {
        if (s.metall() || s.platte()) return;
        if (d >= 12.0 && Unter(seite, t, 80.0))
            Melde(c80);
        else if (d >= 10.0 && Unter(seite, t, 40.0))
            Melde(c40);
        else if (d > d30 && Unter(seite, t, 30.0))
            Melde(c30);
        else if (Unter(seite, t, 24.0))
            Melde(c24);
    }

    // ASSY approval; true ends the check.
    bool Assy() {
        if (Eine_Seite(MAT_GIPSKARTON)) Melde(29);
        if (Eine_Seite(MAT_FERMACELL)) Melde(31);
        if (v.vm_typ == VM_ASSY_VG_ZYLINDERKOPF && s1.metall()) Melde(32);  // no bearing head on the plate
        if (s1.holzwerkstoff() && Duenn_1(1.2 * d)) Melde(35);
        const auto osb_1_2 = [](int mat, int guete) { return mat == MAT_OSB && (guete == 1 || guete == 2); };
        if ((osb_1_2(v.mat_1, v.guete_1) && Duenn_1(12.0)) || (osb_1_2(v.mat_2, v.guete_2) && v.t_2 < 12.0)) Melde(61);
        Assy_Holzdicke(1, s1, v.t_1, 51, 50, 49, 47, 7.99);
        Assy_Holzdicke(2, s2, v.t_2, 55, 54, 53, 48, 7.9);
        if (d >= 8.0 && !v.vorgebohrt && !v.fichte) {
            // Thick screws without pre-drilling only in spruce, fir or pine.
            const auto nadelholzart = [this](const Seite_Zul& s) {
                if (anhang) return s.voll_bsh_bsp();
                return s.mat == MAT_NADELHOLZ || s.mat == MAT_LAUBHOLZ || s.mat == MAT_BSP || s.mat == MAT_BSH_DIN;
            };
            if (nadelholzart(s1) || nadelholzart(s2)) Melde(57);
        }
        if (anhang && s2.platte()) Melde(30);  // panels only on the head side
        if (!v.rostfrei) {
            if (d > 4.0 && v.nkl == 3) Melde(59);
            const bool nur_nkl_3 = !anhang && v.vorgebohrt && d >= 8.0;
            if (!nur_nkl_3 && d < 4.001 && v.nkl != 1) Melde(60);
        }
        if (d < 3.0) Melde(4);
        if (v.l < 20.0) Melde(5);
        const bool sperrholz_1 = v.mat_1 == MAT_SPERRHOLZ && Duenn_1(6.0);
        const bool holzwerkstoff_1 = s1.holzwerkstoff() && Duenn_1(8.0);
        if (sperrholz_1 || (v.mat_2 == MAT_SPERRHOLZ && v.t_2 < 6.0))
            Melde(142);
        else if (holzwerkstoff_1 || (s2.holzwerkstoff() && v.t_2 < 8.0))
            Melde(143);
        if (!s1.metall() && Duenn_1(1.2 * d)) Melde(146);
        if (1.2 * d > v.t_2) {
            Melde(147);
            if (v.epsilon < 30.0) Melde(1015);
            return true;
        }
        if (v.epsilon < 30.0) {
            Melde(1015);  // no withdrawal below 30°
            return true;
        }
        return code != 0;
    }

    // Minimum thicknesses against splitting of nailed members: (8.19) by default,
    // (8.18) when the joint takes the increased edge distances.
    void Spaltgefahr() {
        const auto t_min = [this](double rho) {
            return v.gl_8_18 ? Mindestdicke_Nagel(d, rho) : Mindestdicke_Spaltgefahr(d, rho);
        };
        const bool duenn_1 = s1.holz() && Unter(1, s1.dicke(), t_min(s1.rho()));
        if (s2.holz() && s2.dicke() < t_min(s2.rho()))
            Melde(v.gl_8_18 ? 15 : 19);
        else if (duenn_1)
            Melde(v.gl_8_18 ? 14 : 18);
    }

    void Jede_Art() {
        const int vm = v.vm_typ;
        const double eindringtiefe = v.l - v.t_1;
        if (Is_VM_Sondernagel_Gruppe(vm) && anhang && !national) {
            Melde(89);  // special nails need the national annex
            return;
        }
        const bool profiliert = Is_VM_Sondernagel_Gruppe(vm) || (vm == VM_KLAMMER && v.geharzt && v.theta > 29.9 && national);
        if (profiliert && 6.0 * d > eindringtiefe) {
            Melde(150);
            return;
        }
        if (vm == VM_NAGEL && v.vorgebohrt && national) {
            Melde(148);
            return;
        }
        if (Is_VM_Holzschraube(vm) && (6.0 * d > eindringtiefe || 6.0 * d > v.t_2)) {
            Melde(152);
            return;
        }
        // Point-side penetration of smooth nails (EN 1995-1-1 8.3.1.2(1)) and of the
        // legs of staples (8.4; the German annex asks 12d), no deeper than side 2 is
        // thick: a shorter one carries by no rule of the standard.
        const double spitzenseite = std::min(eindringtiefe, v.t_2);
        if (vm == VM_NAGEL && 8.0 * d > spitzenseite) {
            Melde(137);
            return;
        }
        if (vm == VM_KLAMMER && (national ? 12.0 : 14.0) * d > spitzenseite) {
            Melde(national ? 151 : kKlammerEindringtiefe14d);
            return;
        }
        if (Is_VM_Nagelartig(vm) || vm == VM_KLAMMER) {
            if (!v.vorgebohrt) Spaltgefahr();
            return;
        }
        if (!anhang && s2.holz() && v.t_2 < 24.0) Melde(24);
        if (Is_VM_Holzschraube(vm)) {
            if (d < 0.1) Melde(4);
            if (v.l < 0.1) Melde(5);
        }
    }
};

} // namespace

int Pruefe_VM_Verbindung(const VM_VERBINDUNG* v, int* code) {
    if (!v || v->vm_typ == VM_KLEBEVERBINDUNG || v->vm_typ == VM_OHNE_VERBUND) return 0;
    const int ergebnis = Pruefung(*v).Ergebnis();
    if (code) *code = ergebnis;
    return ergebnis;
}

double VM_Mindestdicke_Seite_1(const VM_VERBINDUNG* v) {
    if (!v || v->vm_typ == VM_KLEBEVERBINDUNG || v->vm_typ == VM_OHNE_VERBUND) return 0.0;
    // A side 1 too thin for one rule may stop the check before it reaches the others:
    // side 1 is thickened to what the rules reached ask for until no rule asks for more.
    // The fastener grows with it, so that its point goes as deep into side 2 as before
    // (its penetration is no matter of side 1's least thickness).
    VM_VERBINDUNG w = *v;
    double minimum = 0.0;
    for (int lauf = 0; lauf < 8; ++lauf) {
        double verlangt = 0.0;
        Pruefung(w, &verlangt).Ergebnis();
        minimum = std::max(minimum, verlangt);
        if (!(minimum > w.t_1)) break;
        const double mehr = minimum - w.t_1;
        w.t_1 = minimum;
        w.l += mehr;
        w.bis_1 += mehr;
        w.von_2 += mehr;
        w.bis_2 += mehr;
    }
    return minimum;
}

// The admissibility check: general tests, the approval rules of the SPAX and of the ASSY
// screws, then the rules for every kind (special nails, penetration, splitting).
// Within each group every test that holds replaces the verdict, so the last one found
// counts; a hint does not replace an error.
#include "zulaessigkeit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "design/bsp_lagen.h"
#include "design/ec5_anhang.h"
#include "design/nachweis_gemeinsam.h"
#include "design/vm_praedikate.h"
#include "design/zulaessigkeit_grund.h"
#include "foundation/core_charset.h"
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

// What a rule on a limit found: empty while the value keeps the limit, otherwise the
// reason (core text) that names the value and the limit.
struct BEFUND {
    std::string grund;
    explicit operator bool() const { return !grund.empty(); }
};

// A number as the reason prints it; a value that is no number as "?".
std::string Zahl_Grund(double wert) { return std::isfinite(wert) ? Zahl(wert) : std::string("?"); }

// "<was> = <wert><einheit> ist kleiner als [<regel> = ]<minimum><einheit>[ mit <mit>]".
BEFUND Unter_Grenze(const char* was, double wert, double minimum, const char* regel, const std::string& mit,
                    const char* einheit) {
    return {Kleiner_Als(was, Zahl_Grund(wert), Zahl_Grund(minimum), regel, mit, einheit)};
}

constexpr const char* kMm = " mm";

class Pruefung {
public:
    // min_t_1: where given, the least thickness of side 1 that each rule reached asks for
    // (the largest of them).
    explicit Pruefung(const VM_VERBINDUNG& v, double* min_t_1 = nullptr, const VM_SEITEN_NAMEN& namen = {})
        : v(v), s1{v.lay_1, v.mat_1, v.guete_1, v.t_1, v.frei_1}, s2{v.lay_2, v.mat_2, v.guete_2, v.t_2, v.frei_2},
          d(v.d), anhang(EC5_Mit_Anhang()), national(EC5_Nationale_Regeln()), min_t_1(min_t_1), namen(namen) {}

    int Ergebnis() {
        if (Allgemein() || (Is_VM_Spax(v.vm_typ) && Spax()) || (Is_VM_Assy(v.vm_typ) && Assy())) return code;
        Jede_Art();
        return code;
    }

    // Why the verdict was given, when it was given for a value below a limit.
    const std::string& Grund() const { return grund; }

private:
    const VM_VERBINDUNG& v;
    const Seite_Zul s1, s2;
    const double d;
    const bool anhang, national;
    double* const min_t_1;
    const VM_SEITEN_NAMEN namen;
    int code = 0;
    std::string grund;

    std::string Mit_d() const { return "d = " + Zahl_Grund(d) + " mm"; }
    const char* Name(int seite) const { return seite == 1 ? namen.dicke_1 : namen.dicke_2; }

    // A side thinner than a rule's least thickness (regel: the rule's formula in d, null
    // for a fixed value); the least thickness of side 1 is kept. Every rule on a side's
    // thickness asks here. A side as thick as the rule asks passes, whatever the last
    // digit of a product (14 · 4.2 is 58.800000000000004).
    // was: the member as the reason names it (null: the side's name); mit_mehr: what
    // the rule's formula takes besides d.
    BEFUND Unter(int seite, double t, double minimum, const char* regel = nullptr, const char* was = nullptr,
                 const std::string& mit_mehr = {}) {
        if (seite == 1 && min_t_1) *min_t_1 = std::max(*min_t_1, minimum);
        if (!(t < minimum - kDickeRundung)) return {};
        return Unter_Grenze(was ? was : Name(seite), t, minimum, regel, regel ? Mit_d() + mit_mehr : std::string(),
                            kMm);
    }
    BEFUND Duenn_1(double minimum, const char* regel = nullptr) { return Unter(1, v.t_1, minimum, regel); }
    BEFUND Duenn_2(double minimum, const char* regel = nullptr) { return Unter(2, v.t_2, minimum, regel); }

    // A value other than a thickness below its least value, compared as the rule writes it.
    static BEFUND Wert_Unter(const char* was, double wert, double minimum, const char* einheit) {
        if (!(wert < minimum)) return {};
        return Unter_Grenze(was, wert, minimum, nullptr, {}, einheit);
    }
    // The penetration beyond side 1 below a multiple of d.
    BEFUND Eindringtiefe_Unter(double faktor, const char* regel) const {
        const double l_e = v.l - v.t_1;
        if (!(faktor * d > l_e)) return {};
        return Unter_Grenze(namen.eindringtiefe, l_e, faktor * d, regel, Mit_d(), kMm);
    }

    // The verdict of a rule that holds; a hint does not replace an error.
    void Melde(int neu) { Melde(neu, std::string()); }
    // The verdict of a rule on a limit, when the limit is not kept; true then.
    bool Melde(int neu, const BEFUND& b) {
        if (!b) return false;
        Melde(neu, b.grund);
        return true;
    }
    void Melde(int neu, const std::string& warum) {
        if (neu >= 1000 && Ist_Fehler(code)) return;
        code = neu;
        grund = warum;
    }
    bool Eine_Seite(int mat) const { return v.mat_1 == mat || v.mat_2 == mat; }
    // A point that does not reach deep enough ends the check; the search for side 1's
    // least thickness goes on to the rules on side 1 (against splitting), which a longer
    // fastener would meet next: its penetration is no matter of side 1's thickness.
    bool Endet(bool zu_kurz) const { return zu_kurz && !min_t_1; }

    // Tests before any fastener-specific rule; true ends the check.
    bool Allgemein() {
        const int vm = v.vm_typ;
        if (Is_VM_Holzschraube(vm) || vm == VM_KLAMMER || Is_VM_Sondernagel_Gruppe(vm)) {
            if (Melde(82, Wert_Unter("Zugfestigkeit fu,k", v.f_u_k, 10.0, " N/mm²"_ct))) return true;  // f_u,k = 0
        }
        if (!anhang && s1.holz() && Melde(21, Duenn_1(24.0))) return true;  // side member below 24 mm (DIN 1052)
        if (s1.metall() && s2.metall()) {
            Melde(12);  // steel to steel
            return true;
        }
        return false;
    }

    // The length of the fastener in the joint or its diameter below the approval's least value.
    BEFUND Laenge_Unter(double minimum) const { return Wert_Unter("Länge l"_ct, v.l, minimum, kMm); }
    BEFUND Durchmesser_Unter(double minimum) const { return Wert_Unter("Durchmesser d", d, minimum, kMm); }
    BEFUND Winkel_Unter(double minimum) const {
        return Wert_Unter("Einschraubwinkel", v.epsilon, minimum, "°"_ct);
    }

    // The first of two findings that does not keep its limit.
    static const BEFUND& Erster(const BEFUND& a, const BEFUND& b) { return a ? a : b; }

    // The approvals' least wood-based panel on either side: plywood 6 mm (code c6), every
    // wood-based panel 8 mm (code c8). Where both sides are too thin, the reason names
    // side 1.
    void Plattendicke(int c6, int c8) {
        const BEFUND sperrholz_1 = v.mat_1 == MAT_SPERRHOLZ ? Duenn_1(6.0) : BEFUND{};
        const BEFUND holzwerkstoff_1 = s1.holzwerkstoff() ? Duenn_1(8.0) : BEFUND{};
        const BEFUND sperrholz_2 = v.mat_2 == MAT_SPERRHOLZ ? Duenn_2(6.0) : BEFUND{};
        const BEFUND holzwerkstoff_2 = s2.holzwerkstoff() ? Duenn_2(8.0) : BEFUND{};
        if (!Melde(c6, Erster(sperrholz_1, sperrholz_2))) Melde(c8, Erster(holzwerkstoff_1, holzwerkstoff_2));
    }

    // SPAX approval; true ends the check.
    bool Spax() {
        Plattendicke(144, 145);
        if (!s1.metall()) Melde(146, Duenn_1(1.2 * d, "1.2 d"));
        Melde(147, Duenn_2(1.2 * d, "1.2 d"));
        // Screw-in angle: no withdrawal below 30°, in solid timber below 15°.
        const bool vollholz = s1.voll_bsh_bsp() || s2.voll_bsh_bsp();
        if (v.epsilon < 15.0)
            Melde(vollholz ? 1014 : 1013, Winkel_Unter(vollholz ? 15.0 : 30.0));
        else
            Melde(1013, Winkel_Unter(30.0));
        if (!s2.holzwerkstoff()) Melde(138, Eindringtiefe_Unter(4.0, "4 d"));
        // Panels only on the head side, with their minimum thicknesses.
        if (s2.platte()) Melde(64);
        if (s1.platte()) Melde(65, Duenn_1(1.2 * d, "1.2 d"));
        if (v.mat_1 == MAT_OSB || v.mat_1 == MAT_SPANPLATTE) Melde(65, Duenn_1(8.0));
        else if (v.mat_1 == MAT_SPERRHOLZ || v.mat_1 == MAT_FASERPLATTE || v.mat_1 == MAT_FERMACELL) Melde(65, Duenn_1(6.0));
        if (!s1.metall() && !s1.holzwerkstoff()) Melde(65, Duenn_1(12.0));
        if (Eine_Seite(MAT_GIPSKARTON)) Melde(27);
        if (Eine_Seite(MAT_FERMACELL)) Melde(28);
        if (s1.holzwerkstoff() && d > 11.9 && v.d_k > v.d_w) Melde(34);  // washer needed
        if (s1.holzwerkstoff()) Melde(33, Duenn_1(1.2 * d, "1.2 d"));
        if (s2.holzwerkstoff()) Melde(33, Duenn_2(1.2 * d, "1.2 d"));
        if (v.vm_typ == VM_SPAX_SENKKOPF_VG && !v.vorgebohrt) {
            // Timber thicknesses of the fully threaded screw without pre-drilling.
            const bool holz1 = !s1.metall() && !s1.holzwerkstoff();
            const bool holz2 = !s2.metall() && !s2.holzwerkstoff();
            if (holz1) Melde(36, Duenn_1(30.0));
            if (holz2) Melde(39, Duenn_2(30.0));
            const bool dick_1 = !s1.metall() && d >= 12.0 && Melde(38, Duenn_1(80.0));
            if (!dick_1 && holz1 && d >= 10.0) Melde(37, Duenn_1(40.0));
            const bool dick_2 = !s2.metall() && d >= 12.0 && Melde(41, Duenn_2(80.0));
            if (!dick_2 && holz2 && d >= 10.0) Melde(40, Duenn_2(40.0));
        }
        if (!v.vorgebohrt) {
            if (Eine_Seite(MAT_LAUBHOLZ)) Melde(63);
            if (d >= 8.0 && (s1.voll_bsh_bsp() || s2.voll_bsh_bsp()) && !v.fichte) Melde(58);
        }
        if (d < 3.0) {
            if (!Melde(5, Laenge_Unter(10.0))) Melde(4, Durchmesser_Unter(3.0));
            return true;
        }
        if (Melde(5, Laenge_Unter(10.0))) return true;
        return code != 0;
    }

    // Side thickness of an ASSY screw in timber by diameter: codes for the side member
    // (side 1) and the middle member (side 2).
    void Assy_Holzdicke(int seite, const Seite_Zul& s, double t, int c80, int c40, int c30, int c24, double d30) {
        if (s.metall() || s.platte()) return;
        if (d >= 12.0 && Melde(c80, Unter(seite, t, 80.0))) return;
        if (d >= 10.0 && Melde(c40, Unter(seite, t, 40.0))) return;
        if (d > d30 && Melde(c30, Unter(seite, t, 30.0))) return;
        Melde(c24, Unter(seite, t, 24.0));
    }

    // ASSY approval; true ends the check.
    bool Assy() {
        if (Eine_Seite(MAT_GIPSKARTON)) Melde(29);
        if (Eine_Seite(MAT_FERMACELL)) Melde(31);
        if (v.vm_typ == VM_ASSY_VG_ZYLINDERKOPF && s1.metall()) Melde(32);  // no bearing head on the plate
        if (s1.holzwerkstoff()) Melde(35, Duenn_1(1.2 * d, "1.2 d"));
        const auto osb_1_2 = [](int mat, int guete) { return mat == MAT_OSB && (guete == 1 || guete == 2); };
        const BEFUND osb_1 = osb_1_2(v.mat_1, v.guete_1) ? Duenn_1(12.0) : BEFUND{};
        Melde(61, Erster(osb_1, osb_1_2(v.mat_2, v.guete_2) ? Duenn_2(12.0) : BEFUND{}));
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
        Melde(4, Durchmesser_Unter(3.0));
        Melde(5, Laenge_Unter(20.0));
        Plattendicke(142, 143);
        if (!s1.metall()) Melde(146, Duenn_1(1.2 * d, "1.2 d"));
        if (Melde(147, Duenn_2(1.2 * d, "1.2 d"))) {
            Melde(1015, Winkel_Unter(30.0));
            return true;
        }
        if (Melde(1015, Winkel_Unter(30.0))) return true;  // no withdrawal below 30°
        return code != 0;
    }

    // Minimum thicknesses against splitting of nailed members: (8.19) by default,
    // (8.18) when the joint takes the increased edge distances.
    void Spaltgefahr() {
        const auto t_min = [this](double rho) {
            return v.gl_8_18 ? Mindestdicke_Nagel(d, rho) : Mindestdicke_Spaltgefahr(d, rho);
        };
        const char* regel = v.gl_8_18 ? "max(7 d; (13 d - 30) ρk / 400)"_ct : "max(14 d; (13 d - 30) ρk / 200)"_ct;
        const auto zu_duenn = [&](int seite, const Seite_Zul& s) -> BEFUND {
            if (!s.holz()) return {};
            const double rho = s.rho();
            const char* was = s.bsp_mit_aufbau() ? "Dicke des Brettsperrholzes nach seinem Aufbau"_ct : nullptr;
            return Unter(seite, s.dicke(), t_min(rho), regel, was, ", ρk = "_ct + Zahl_Grund(rho) + " kg/m³"_ct);
        };
        const BEFUND duenn_1 = zu_duenn(1, s1);
        if (!Melde(v.gl_8_18 ? 15 : 19, zu_duenn(2, s2))) Melde(v.gl_8_18 ? 14 : 18, duenn_1);
    }

    void Jede_Art() {
        const int vm = v.vm_typ;
        const double eindringtiefe = v.l - v.t_1;
        if (Is_VM_Sondernagel_Gruppe(vm) && anhang && !national) {
            Melde(89);  // special nails need the national annex
            return;
        }
        const bool profiliert = Is_VM_Sondernagel_Gruppe(vm) || (vm == VM_KLAMMER && v.geharzt && v.theta > 29.9 && national);
        if (profiliert && Endet(Melde(150, Eindringtiefe_Unter(6.0, "6 d")))) return;
        if (vm == VM_NAGEL && v.vorgebohrt && national) {
            Melde(148);
            return;
        }
        if (Is_VM_Holzschraube(vm) &&
            Endet(Melde(152, Erster(Eindringtiefe_Unter(6.0, "6 d"), Spitzenseite_Unter(6.0, "6 d")))))
            return;
        // Point-side penetration of smooth nails (EN 1995-1-1 8.3.1.2(1)) and of the
        // legs of staples (8.4; the German annex asks 12d), no deeper than side 2 is
        // thick: a shorter one carries by no rule of the standard.
        const bool seite_2_kuerzer = v.t_2 < eindringtiefe;
        const auto spitzenseite = [&](double faktor, const char* regel) {
            return seite_2_kuerzer ? Spitzenseite_Unter(faktor, regel) : Eindringtiefe_Unter(faktor, regel);
        };
        if (vm == VM_NAGEL && Endet(Melde(137, spitzenseite(8.0, "8 d")))) return;
        if (vm == VM_KLAMMER) {
            if (Endet(national ? Melde(151, spitzenseite(12.0, "12 d"))
                               : Melde(kKlammerEindringtiefe14d, spitzenseite(14.0, "14 d"))))
                return;
        }
        if (Is_VM_Nagelartig(vm) || vm == VM_KLAMMER) {
            if (!v.vorgebohrt) Spaltgefahr();
            return;
        }
        if (!anhang && s2.holz()) Melde(24, Duenn_2(24.0));
        if (Is_VM_Holzschraube(vm)) {
            Melde(4, Durchmesser_Unter(0.1));
            Melde(5, Laenge_Unter(0.1));
        }
    }

    // Side 2's thickness below a multiple of d, compared as the penetration rules write it.
    BEFUND Spitzenseite_Unter(double faktor, const char* regel) const {
        if (!(faktor * d > v.t_2)) return {};
        return Unter_Grenze(namen.dicke_2, v.t_2, faktor * d, regel, Mit_d(), kMm);
    }
};

} // namespace

int Pruefe_VM_Verbindung(const VM_VERBINDUNG* v, int* code) { return Pruefe_VM_Verbindung(v, code, {}); }

int Pruefe_VM_Verbindung(const VM_VERBINDUNG* v, int* code, const VM_SEITEN_NAMEN& namen) {
    if (!v || v->vm_typ == VM_KLEBEVERBINDUNG || v->vm_typ == VM_OHNE_VERBUND) return 0;
    Pruefung pruefung(*v, nullptr, namen);
    const int ergebnis = pruefung.Ergebnis();
    Zulaessigkeit_Grund_Setzen(ergebnis, pruefung.Grund());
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

// Minimum spacings and edge distances in timber, panel, LVL and metal members.
//
// Every rule runs the same frame: derive density, angle terms and member class once
// (Lage), answer metal sheets from the steel-plate spacings, LVL from its own table, and
// every other member from the general table followed by the factors of that table.
#include "design/mindestabstaende.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "catalogues/mat_lookup.h"
#include "catalogues/vm_typ.h"
#include "design/holz_bemessung.h"
#include "design/vm_praedikate.h"
#include "nad/nad_parameter_set.h"

namespace {

constexpr double kRhoGrenze = 420.0;     // kg/m³: light and dense timber of the nail rows
constexpr double kSchraubeGrenze = 6.1;  // mm: screws above it follow the bolt rows in LVL
constexpr double kKlammerWinkel = 30.0;  // degrees: staple crown angle of the staple rows
constexpr double kPlattenFaktor = 0.85;  // nails and staples in wood-based panels, annex
constexpr double kDouglasFaktor = 1.5;   // ASSY without pre-drilling in Douglas fir

enum class Gruppe { Duebel, Bolzen, Klammer, Stift, Sonstige };

// Rows of the LVL table: screws above 6.1 mm share the row of the bolts.
enum class LvlGruppe { SchraubeBolzen, Duebel, Klammer, Stift, Sonstige };

// What all six rules derive from their arguments in the same way.
struct Lage {
    double rho = 0.0;       // ρk in kg/m³, 0 when the lookup knows none
    double d = 0.0;         // diameter used in every formula
    double d_nenn = 0.0;    // nominal diameter: a metal plate's hole
    double c = 0.0;         // |cos α|
    double s = 0.0;         // |sin α|
    double sin_a = 0.0;     // sin α, signed
    int vm = 0;             // fastener kind
    bool nad = false;       // an EC5 part of a national annex is current
    bool metall = false;
    bool lvl = false;
    bool kerto_s = false;
    bool holzwerkstoff = false;
    Gruppe gruppe = Gruppe::Sonstige;
    LvlGruppe lvl_gruppe = LvlGruppe::Sonstige;
};

bool Ist_Schraube_Abstand(int V) { return Is_VM_Holzschraube(V) || Is_VM_Spax(V) || Is_VM_Assy(V); }

Gruppe Allgemeine_Gruppe(int V) {
    if (V == VM_STABDUEBEL) return Gruppe::Duebel;
    if (V == VM_BOLZEN) return Gruppe::Bolzen;
    if (V == VM_KLAMMER) return Gruppe::Klammer;
    if (Is_VM_Stift(V)) return Gruppe::Stift;
    return Gruppe::Sonstige;
}

LvlGruppe Lvl_Gruppe_Von(int V, double d) {
    if (V == VM_BOLZEN || (Ist_Schraube_Abstand(V) && d > kSchraubeGrenze)) return LvlGruppe::SchraubeBolzen;
    if (V == VM_STABDUEBEL) return LvlGruppe::Duebel;
    if (V == VM_KLAMMER) return LvlGruppe::Klammer;
    // The user-defined screws have no LVL row of their own below 6.1 mm.
    if (V == VM_ASSY_BENUTZER || V == VM_SPAX_BENUTZER) return LvlGruppe::Sonstige;
    if (Is_VM_Stift(V)) return LvlGruppe::Stift;
    return LvlGruppe::Sonstige;
}

Lage Lage_Von(MAT_TYP M, MAT_GUETE grade, double t, VM_TYP V, double d, double alpha) {
    Lage L;
    Mat_Rhok(M, grade, t, &L.rho, nullptr);
    // The Simpson CSA nail of 4.1 to 5.1 mm is designed as a 4 mm nail.
    L.d = (V == VM_SIMPSON_CSA && d > 4.1 && d < 5.1) ? 4.0 : d;
    L.d_nenn = d;
    L.c = std::fabs(Abstand_Cos_Grad(alpha));
    L.s = std::fabs(Abstand_Sin_Grad(alpha));
    L.sin_a = Abstand_Sin_Grad(alpha);
    L.vm = V;
    L.nad = Act_NAD_EC5 != nullptr;
    L.metall = Is_Mat_Metallblech(M) != 0;
    L.lvl = M == MAT_KERTO_S || M == MAT_KERTO_Q;
    L.kerto_s = M == MAT_KERTO_S;
    L.holzwerkstoff = Is_Mat_Holzwerkstoff(M) != 0;
    L.gruppe = Allgemeine_Gruppe(V);
    L.lvl_gruppe = Lvl_Gruppe_Von(V, L.d);
    return L;
}

// Pins outside LVL and metal: screws of the wood-screw and SPAX families always count as
// pre-drilled, ASSY screws with the PLUS option, and without annex also when the member
// is at least 5d thick.
bool Stift_Vorgebohrt(const Lage& L, int V, double t, int predrilled, int assy_plus) {
    if (predrilled) return true;
    if (Is_VM_Holzschraube(V) || Is_VM_Spax(V)) return true;
    if (Is_VM_Assy(V) && assy_plus) return true;
    return !L.nad && Is_VM_Assy(V) && t >= 5.0 * L.d;
}

// Classes of a pin in a general member.
enum class Stiftlage { Vorgebohrt, Leicht, Dicht };

Stiftlage Stift_Lage(const Lage& L, int V, double t, int predrilled, int assy_plus) {
    if (Stift_Vorgebohrt(L, V, t, predrilled, assy_plus)) return Stiftlage::Vorgebohrt;
    return L.rho <= kRhoGrenze ? Stiftlage::Leicht : Stiftlage::Dicht;
}

bool Ist_Assy_Ohne_Vorbohren(const Lage& L, int V, double t, int predrilled, int assy_plus) {
    return Is_VM_Assy(V) && !Stift_Vorgebohrt(L, V, t, predrilled, assy_plus);
}

// The spacings in a steel or aluminium plate, in its hole d0 (Blech_Lochdurchmesser).
struct Blechwerte {
    double e1, e2, e3, e4;  // 2.2·d0, 1.2·d0, 1.2·d0, 2.4·d0
};

// A plate's hole is the fastener's own, as its bearing takes it: the nail of 4.1 to
// 5.1 mm designed as a 4 mm nail in timber still makes its hole of d + 1.
Blechwerte Blech(const Lage& L, int fitted) {
    Blechwerte b{};
    Stahlblech_Mindestabstaende(L.vm, L.d_nenn, fitted, &b.e1, &b.e2, &b.e3, &b.e4);
    return b;
}

// ---------------------------------------------------------------- staple rows
// Shared by general and LVL members.

double Klammer_a1(const Lage& L, double theta) {
    const double a = (theta >= kKlammerWinkel ? 10.0 : 15.0) + 5.0 * L.c;
    return a * L.d * (L.nad && L.holzwerkstoff ? kPlattenFaktor : 1.0);
}

double Klammer_a2(const Lage& L, double theta) {
    double a;
    if (L.nad) a = 15.0;
    else if (theta < kKlammerWinkel) a = 10.0;
    else a = 5.0 + 10.0 * Abstand_Sin_Grad(theta);
    return a * L.d * (L.nad && L.holzwerkstoff ? kPlattenFaktor : 1.0);
}

double Klammer_a4t(const Lage& L) { return ((L.nad ? 15.0 : 10.0) + 5.0 * L.s) * L.d; }

double Klammer_a4c(const Lage& L, double theta) {
    return L.nad ? 10.0 * L.d : (5.0 + 5.0 * Abstand_Sin_Grad(theta)) * L.d;
}

// ---------------------------------------------------------------- angle rules of a3,c

bool In_Bolzen_Bereich(double alpha) {
    return (alpha > 30.0 && alpha < 60.0) || (alpha >= 90.0 && alpha < 150.0) ||
           (alpha >= 210.0 && alpha < 270.0);
}

double Bolzen_Winkelregel(const Lage& L, double alpha) {
    return In_Bolzen_Bereich(alpha) ? (1.0 + 6.0 * L.s) * L.d : 4.0 * L.d;
}

double Duebel_Winkelregel(const Lage& L, double alpha) {
    const double A = std::max(7.0 * L.d, 80.0);
    const double a = alpha < 90.0 ? alpha + 180.0 : alpha;
    if ((a >= 90.0 && a < 150.0) || (a >= 210.0 && a < 270.0)) return A * L.s;
    if (a >= 150.0 && a < 210.0) return std::max(3.5 * L.d, 40.0);
    return 3.5 * L.d;
}

double Lvl_Duebel_Winkelregel(const Lage& L, double alpha) {
    const double A = std::max(7.0 * L.d, 105.0);
    return In_Bolzen_Bereich(alpha) ? std::max(A * L.s, 3.0 * L.d) : 3.0 * L.d;
}

// ---------------------------------------------------------------- LVL tables

double Lvl_a1(const Lage& L, double theta) {
    const double d = L.d, c = L.c;
    switch (L.lvl_gruppe) {
    case LvlGruppe::SchraubeBolzen: return L.kerto_s ? (4.0 + 3.0 * c) * d : 4.0 * d;
    case LvlGruppe::Duebel: return L.kerto_s ? (4.0 + 3.0 * c) * d : (3.0 + c) * d;
    case LvlGruppe::Klammer: return Klammer_a1(L, theta);
    case LvlGruppe::Stift:
        if (!L.kerto_s) return (5.0 + 2.0 * c) * d;
        return (d < 5.0 ? 5.0 + 5.0 * c : 5.0 + 7.0 * c) * d;
    case LvlGruppe::Sonstige: break;
    }
    return 6.0 * d;
}

double Lvl_a2(const Lage& L, double theta) {
    switch (L.lvl_gruppe) {
    case LvlGruppe::SchraubeBolzen: return 4.0 * L.d;
    case LvlGruppe::Duebel: return (L.kerto_s ? 4.0 : 3.0) * L.d;
    case LvlGruppe::Klammer: return Klammer_a2(L, theta);
    case LvlGruppe::Stift: return 5.0 * L.d;
    case LvlGruppe::Sonstige: break;
    }
    return 4.0 * L.d;
}

double Lvl_a3t(const Lage& L) {
    const double d = L.d, c = L.c;
    switch (L.lvl_gruppe) {
    case LvlGruppe::SchraubeBolzen:
    case LvlGruppe::Duebel:
        return L.kerto_s ? std::max(7.0 * d, 105.0) : std::max(4.0 * d, 60.0);
    case LvlGruppe::Klammer: return (15.0 + 5.0 * c) * d;
    case LvlGruppe::Stift: return (L.kerto_s ? 10.0 + 5.0 * c : 4.0 + 3.0 * c) * d;
    case LvlGruppe::Sonstige: break;
    }
    return 10.0 * d;
}

double Lvl_a3c(const Lage& L, double alpha) {
    const double d = L.d;
    switch (L.lvl_gruppe) {
    case LvlGruppe::SchraubeBolzen: return L.kerto_s ? Bolzen_Winkelregel(L, alpha) : 4.0 * d;
    case LvlGruppe::Duebel: return L.kerto_s ? Lvl_Duebel_Winkelregel(L, alpha) : (3.0 + L.s) * d;
    case LvlGruppe::Klammer: return 15.0 * d;
    case LvlGruppe::Stift: return (L.kerto_s ? 10.0 : 5.0) * d;
    case LvlGruppe::Sonstige: break;
    }
    return 6.0 * d;
}

double Lvl_a4t(const Lage& L) {
    const double d = L.d, s = L.s;
    switch (L.lvl_gruppe) {
    case LvlGruppe::SchraubeBolzen:
    case LvlGruppe::Duebel: return std::max((2.0 + 2.0 * L.sin_a) * d, 3.0 * d);
    case LvlGruppe::Klammer: return Klammer_a4t(L);
    case LvlGruppe::Stift:
        if (!L.kerto_s) return (3.0 + 4.0 * s) * d;
        return (d < 5.0 ? 5.0 + 2.0 * s : 5.0 + 5.0 * s) * d;
    case LvlGruppe::Sonstige: break;
    }
    return 7.0 * d;
}

double Lvl_a4c(const Lage& L, double theta) {
    switch (L.lvl_gruppe) {
    case LvlGruppe::SchraubeBolzen:
    case LvlGruppe::Duebel: return 3.0 * L.d;
    case LvlGruppe::Klammer: return Klammer_a4c(L, theta);
    case LvlGruppe::Stift: return (L.kerto_s ? 5.0 : 3.0) * L.d;
    case LvlGruppe::Sonstige: break;
    }
    return 3.0 * L.d;
}

// ---------------------------------------------------------------- factors after the tables

// Nails and staples in a wood-based panel, under the annex: a1 and a2 × 0.85.
double Platten_Faktor(const Lage& L) {
    const bool betroffen = L.gruppe == Gruppe::Klammer || L.gruppe == Gruppe::Stift;
    return L.nad && L.holzwerkstoff && betroffen ? kPlattenFaktor : 1.0;
}

// Ends a3,t and a3,c of an ASSY screw without pre-drilling: 15d from 8 mm on, ×1.5 in
// Douglas fir.
double Assy_Ende(const Lage& L, double a, int V, double t, int predrilled, int douglas,
                 int assy_plus) {
    if (!Ist_Assy_Ohne_Vorbohren(L, V, t, predrilled, assy_plus)) return a;
    if (L.d >= 8.0) a = 15.0 * L.d;
    if (douglas) a *= kDouglasFaktor;
    return a;
}

// Edges a4,t and a4,c of a nail without pre-drilling in a member of reduced thickness.
double Reduziert_Rand(const Lage& L, double a, int V, double t, int predrilled, int reduced,
                      int assy_plus) {
    if (!reduced || L.gruppe != Gruppe::Stift) return a;
    const Stiftlage sl = Stift_Lage(L, V, t, predrilled, assy_plus);
    if (sl == Stiftlage::Vorgebohrt) return a;
    return (sl == Stiftlage::Leicht ? 10.0 : 14.0) * L.d;
}

}  // namespace

// ---------------------------------------------------------------- angle helpers

double Abstand_Sin_Grad(double grad) {
    double a = std::fmod(grad, 360.0);
    if (a < 0.0) a += 360.0;
    if (a == 0.0 || a == 180.0) return 0.0;
    if (a == 90.0) return 1.0;
    if (a == 270.0) return -1.0;
    return std::sin(a * (std::numbers::pi / 180.0));
}

double Abstand_Cos_Grad(double grad) {
    double a = std::fmod(grad, 360.0);
    if (a < 0.0) a += 360.0;
    if (a == 90.0 || a == 270.0) return 0.0;
    if (a == 0.0) return 1.0;
    if (a == 180.0) return -1.0;
    return std::cos(a * (std::numbers::pi / 180.0));
}

// ---------------------------------------------------------------- the six rules

double Mindestabstand_a1(MAT_TYP M, MAT_GUETE grade, double t, VM_TYP V, double d, double theta,
                         int predrilled, int fitted, int douglas, int assy_plus, double alpha) {
    const Lage L = Lage_Von(M, grade, t, V, d, alpha);
    if (L.metall) return Blech(L, fitted).e1;
    if (L.lvl) return Lvl_a1(L, theta);
    const double dd = L.d, c = L.c;
    double a = 6.0 * dd;
    switch (L.gruppe) {
    case Gruppe::Duebel: a = (3.0 + 2.0 * c) * dd; break;
    case Gruppe::Bolzen:
        if (fitted) a = (3.0 + 2.0 * c) * dd;
        else if (L.nad) a = (4.0 + c) * dd;
        else a = std::max((3.0 + 2.0 * c) * dd, 4.0 * dd);
        break;
    case Gruppe::Klammer: return Klammer_a1(L, theta);
    case Gruppe::Stift:
        switch (Stift_Lage(L, V, t, predrilled, assy_plus)) {
        case Stiftlage::Vorgebohrt: a = (L.nad ? 4.0 + c : 3.0 + 2.0 * c) * dd; break;
        case Stiftlage::Leicht: a = (dd < 5.0 ? 5.0 + 5.0 * c : 5.0 + 7.0 * c) * dd; break;
        case Stiftlage::Dicht: a = M == MAT_GIPSKARTON ? 10.0 * dd : (7.0 + 8.0 * c) * dd; break;
        }
        if (douglas && Ist_Assy_Ohne_Vorbohren(L, V, t, predrilled, assy_plus)) a *= kDouglasFaktor;
        break;
    case Gruppe::Sonstige: break;
    }
    return a * Platten_Faktor(L);
}

double Mindestabstand_a2(MAT_TYP M, MAT_GUETE grade, double t, VM_TYP V, double d, double theta,
                         int predrilled, int fitted, int assy_plus, double alpha) {
    const Lage L = Lage_Von(M, grade, t, V, d, alpha);
    if (L.metall) return Blech(L, fitted).e4;
    if (L.lvl) return Lvl_a2(L, theta);
    const double dd = L.d;
    double a = 4.0 * dd;
    switch (L.gruppe) {
    case Gruppe::Duebel: a = 3.0 * dd; break;
    case Gruppe::Bolzen: a = (fitted ? 3.0 : 4.0) * dd; break;
    case Gruppe::Klammer: return Klammer_a2(L, theta);
    case Gruppe::Stift:
        switch (Stift_Lage(L, V, t, predrilled, assy_plus)) {
        case Stiftlage::Vorgebohrt: a = (L.nad ? 3.0 + L.s : 3.0) * dd; break;
        case Stiftlage::Leicht: a = 5.0 * dd; break;
        case Stiftlage::Dicht: a = 7.0 * dd; break;
        }
        break;
    case Gruppe::Sonstige: break;
    }
    return a * Platten_Faktor(L);
}

double Mindestabstand_a3t(MAT_TYP M, MAT_GUETE grade, double t, VM_TYP V, double d, int predrilled,
                          int fitted, int douglas, int assy_plus, double alpha) {
    const Lage L = Lage_Von(M, grade, t, V, d, alpha);
    if (L.metall) return Blech(L, fitted).e2;
    if (L.lvl) return Lvl_a3t(L);
    const double dd = L.d, c = L.c;
    double a = 10.0 * dd;
    switch (L.gruppe) {
    case Gruppe::Duebel:
    case Gruppe::Bolzen: a = std::max(7.0 * dd, 80.0); break;
    case Gruppe::Klammer: a = (15.0 + 5.0 * c) * dd; break;
    case Gruppe::Stift:
        switch (Stift_Lage(L, V, t, predrilled, assy_plus)) {
        case Stiftlage::Vorgebohrt: a = (7.0 + 5.0 * c) * dd; break;
        case Stiftlage::Leicht: a = (dd < 5.0 && !L.nad ? 7.0 + 5.0 * c : 10.0 + 5.0 * c) * dd; break;
        case Stiftlage::Dicht: a = (15.0 + 5.0 * c) * dd; break;
        }
        break;
    case Gruppe::Sonstige: break;
    }
    return Assy_Ende(L, a, V, t, predrilled, douglas, assy_plus);
}

double Mindestabstand_a3c(MAT_TYP M, MAT_GUETE grade, double t, VM_TYP V, double d, int predrilled,
                          int fitted, int douglas, int assy_plus, double alpha) {
    const Lage L = Lage_Von(M, grade, t, V, d, alpha);
    if (L.metall) return Blech(L, fitted).e2;
    if (L.lvl) return Lvl_a3c(L, alpha);
    const double dd = L.d, s = L.s;
    double a = 6.0 * dd;
    switch (L.gruppe) {
    case Gruppe::Klammer: a = 15.0 * dd; break;
    case Gruppe::Duebel:
    case Gruppe::Bolzen:
        if (L.gruppe == Gruppe::Duebel || fitted)
            a = L.nad ? Duebel_Winkelregel(L, alpha) : std::max(7.0 * dd * s, 3.0 * dd);
        else
            a = L.nad ? Bolzen_Winkelregel(L, alpha) : (7.0 * s > 3.0 ? 7.0 * dd * s : 4.0 * dd);
        break;
    case Gruppe::Stift:
        switch (Stift_Lage(L, V, t, predrilled, assy_plus)) {
        case Stiftlage::Vorgebohrt: a = 7.0 * dd; break;
        case Stiftlage::Leicht: a = (dd < 5.0 && !L.nad ? 7.0 : 10.0) * dd; break;
        case Stiftlage::Dicht: a = 15.0 * dd; break;
        }
        break;
    case Gruppe::Sonstige: break;
    }
    return Assy_Ende(L, a, V, t, predrilled, douglas, assy_plus);
}

double Mindestabstand_a4t(MAT_TYP M, MAT_GUETE grade, double t, VM_TYP V, double d, int predrilled,
                          int fitted, int reduced, int assy_plus, double alpha) {
    const Lage L = Lage_Von(M, grade, t, V, d, alpha);
    if (L.metall) return Blech(L, fitted).e2;
    if (L.lvl) return Lvl_a4t(L);
    const double dd = L.d, s = L.s;
    const bool klein = dd < 5.0;
    double a = 7.0 * dd;
    switch (L.gruppe) {
    case Gruppe::Duebel:
    case Gruppe::Bolzen:
        a = L.nad ? std::max((2.0 + 2.0 * L.sin_a) * dd, 3.0 * dd) : 3.0 * dd;
        break;
    case Gruppe::Klammer: a = Klammer_a4t(L); break;
    case Gruppe::Stift: {
        const Stiftlage sl = Stift_Lage(L, V, t, predrilled, assy_plus);
        if (sl == Stiftlage::Vorgebohrt) a = (3.0 + (klein ? 2.0 : 4.0) * s) * dd;
        else a = ((sl == Stiftlage::Leicht ? 5.0 : 7.0) + (klein ? 2.0 : 5.0) * s) * dd;
        break;
    }
    case Gruppe::Sonstige: break;
    }
    return Reduziert_Rand(L, a, V, t, predrilled, reduced, assy_plus);
}

double Mindestabstand_a4c(MAT_TYP M, MAT_GUETE grade, double t, VM_TYP V, double d, double theta,
                          int predrilled, int fitted, int reduced, int assy_plus, double alpha) {
    const Lage L = Lage_Von(M, grade, t, V, d, alpha);
    if (L.metall) return Blech(L, fitted).e2;
    if (L.lvl) return Lvl_a4c(L, theta);
    const double dd = L.d;
    double a = 3.0 * dd;
    switch (L.gruppe) {
    case Gruppe::Duebel:
    case Gruppe::Bolzen: a = 3.0 * dd; break;
    case Gruppe::Klammer: a = Klammer_a4c(L, theta); break;
    case Gruppe::Stift:
        switch (Stift_Lage(L, V, t, predrilled, assy_plus)) {
        case Stiftlage::Vorgebohrt: a = 3.0 * dd; break;
        case Stiftlage::Leicht: a = 5.0 * dd; break;
        case Stiftlage::Dicht: {
            // The German annex allows 3d in OSB and particleboard.
            const bool platte = M == MAT_OSB || M == MAT_SPANPLATTE;
            a = (L.nad && Act_NAD_EC5->national && platte ? 3.0 : 7.0) * dd;
            break;
        }
        }
        break;
    case Gruppe::Sonstige: break;
    }
    return Reduziert_Rand(L, a, V, t, predrilled, reduced, assy_plus);
}

void Mindestabstaende(MAT_TYP M, MAT_GUETE grade, double t, VM_TYP V, double d, double theta,
                      int predrilled, int fitted, int douglas, int reduced, int assy_plus,
                      MINDESTABSTAENDE* abst) {
    if (!abst) return;
    abst->a1_0 = Mindestabstand_a1(M, grade, t, V, d, theta, predrilled, fitted, douglas, assy_plus, 0.0);
    abst->a1_90 = Mindestabstand_a1(M, grade, t, V, d, theta, predrilled, fitted, douglas, assy_plus, 90.0);
    abst->a2_0 = Mindestabstand_a2(M, grade, t, V, d, theta, predrilled, fitted, assy_plus, 0.0);
    abst->a2_90 = Mindestabstand_a2(M, grade, t, V, d, theta, predrilled, fitted, assy_plus, 90.0);
    abst->a3_c_0 = Mindestabstand_a3c(M, grade, t, V, d, predrilled, fitted, douglas, assy_plus, 0.0);
    abst->a3_c_90 = Mindestabstand_a3c(M, grade, t, V, d, predrilled, fitted, douglas, assy_plus, 90.0);
    abst->a3_t_0 = Mindestabstand_a3t(M, grade, t, V, d, predrilled, fitted, douglas, assy_plus, 0.0);
    abst->a3_t_90 = Mindestabstand_a3t(M, grade, t, V, d, predrilled, fitted, douglas, assy_plus, 90.0);
    abst->a4_c_0 = Mindestabstand_a4c(M, grade, t, V, d, theta, predrilled, fitted, reduced, assy_plus, 0.0);
    abst->a4_c_90 = Mindestabstand_a4c(M, grade, t, V, d, theta, predrilled, fitted, reduced, assy_plus, 90.0);
    abst->a4_t_0 = Mindestabstand_a4t(M, grade, t, V, d, predrilled, fitted, reduced, assy_plus, 0.0);
    abst->a4_t_90 = Mindestabstand_a4t(M, grade, t, V, d, predrilled, fitted, reduced, assy_plus, 90.0);
}

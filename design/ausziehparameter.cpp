/*
 * Turns a fastener kind, its diameters, the timber density and the panel under the head into
 * withdrawal and head pull-through strengths, and decides on the rope effect and washer areas.
 * Wood screws and special nails carry their classes in the kind code, which Lastklasse and
 * Kopfklasse decode into a table factor k for k·ρ². SPAX and ASSY heads start from a curve or
 * fixed value that Plattendicke_Regel may then replace for panels. The annex setting is asked anew
 * in the functions that depend on it, so the same arguments can give another result after it
 * changes.
 */
#include "ausziehparameter.h"

#include <algorithm>
#include <cmath>

#include "ec5_anhang.h"
#include "mat_typ.h"
#include "vm_typ.h"
#include "vm_praedikate.h"

namespace {

constexpr double PI_VIERTEL = 0.7853981633975;

// Load class 1..3 carried in the code of a wood screw (2..10) or special nail
// (16..24, 34..42); 0 for every other kind.
int Lastklasse(int vm_typ) {
    // Codes run through three head classes before the load class rises. Code 9 has offset 7: 7 / 3
    // + 1 gives load class 3, and Kopfklasse gets 7 % 3 = 1, head class B.
    if (vm_typ >= VM_SCHRAUBE_1A && vm_typ <= VM_SCHRAUBE_3C) return (vm_typ - VM_SCHRAUBE_1A) / 3 + 1;
    if (vm_typ >= VM_SONDERNAGEL_1A && vm_typ <= VM_SONDERNAGEL_3C) return (vm_typ - VM_SONDERNAGEL_1A) / 3 + 1;
    if (vm_typ >= VM_SONDERNAGEL_1D && vm_typ <= VM_SONDERNAGEL_3F) return (vm_typ - VM_SONDERNAGEL_1D) / 3 + 1;
    return 0;
}

// Head class 0..5 (A..F) carried in the same codes; -1 for every other kind.
int Kopfklasse(int vm_typ) {
    if (vm_typ >= VM_SCHRAUBE_1A && vm_typ <= VM_SCHRAUBE_3C) return (vm_typ - VM_SCHRAUBE_1A) % 3;
    if (vm_typ >= VM_SONDERNAGEL_1A && vm_typ <= VM_SONDERNAGEL_3C) return (vm_typ - VM_SONDERNAGEL_1A) % 3;
    // The offset of 3 puts this second block of nails on D..F, the upper half of K_KOPF.
    if (vm_typ >= VM_SONDERNAGEL_1D && vm_typ <= VM_SONDERNAGEL_3F) return (vm_typ - VM_SONDERNAGEL_1D) % 3 + 3;
    return -1;
}

// The special nails with classes (not the Simpson nails).
bool Ist_Sondernagel_mit_Klassen(int vm_typ) {
    return (vm_typ >= VM_SONDERNAGEL_1A && vm_typ <= VM_SONDERNAGEL_3C) ||
           (vm_typ >= VM_SONDERNAGEL_1D && vm_typ <= VM_SONDERNAGEL_3F);
}

// k of k·ρ² for withdrawal by load class 1..3.
constexpr double K_AUSZUG_HOLZSCHRAUBE[] = {60e-6, 70e-6, 80e-6};
constexpr double K_AUSZUG_SONDERNAGEL[] = {30e-6, 40e-6, 50e-6};

double K_Auszug(int vm_typ) {
    const int klasse = Lastklasse(vm_typ);
    // Must leave before the lookup, as class 0 would index the tables at −1. A screw of load class
    // 2 at ρ = 350 gets 70e-6, hence 8.575 N/mm².
    if (klasse == 0) return 0.0;
    return Is_VM_Holzschraube(vm_typ) ? K_AUSZUG_HOLZSCHRAUBE[klasse - 1] : K_AUSZUG_SONDERNAGEL[klasse - 1];
}

// k of k·ρ² for head pull-through by head class A..F.
constexpr double K_KOPF[] = {60e-6, 80e-6, 100e-6, 120e-6, 140e-6, 160e-6};

double K_Kopf(int vm_typ) {
    const int klasse = Kopfklasse(vm_typ);
    return klasse < 0 ? 0.0 : K_KOPF[klasse];
}

// Density above 500 brings no further strength: k = 80e-6 ends at 20 N/mm².
double Rho_500(double rho_k) { return std::min(rho_k, 500.0); }

// End of every head pull-through rule on a wood-based panel: value v for the thickness
// t of the panel under a head of diameter D.
double Plattendicke_Regel(double v, double t, int mat_typ, double D) {
    if (!Is_Mat_Holzwerkstoff(mat_typ)) return v;
    // The margins of 0.001 let rounded values of 12 and 20 mm still count as inside. A thicker
    // panel keeps the v it came with.
    if (t >= 11.999 && t <= 20.001) v = 8.0;
    if (t < 12.0) {
        switch (mat_typ) {
        case MAT_OSB:
        case MAT_SPANPLATTE:
        case MAT_KERTO_S:
        case MAT_KERTO_Q:
        case MAT_STEICO_LVL:
        case MAT_STEICO_GURT_LVL:
        case MAT_BSP:
            if (t < 8.0) v = 0.0;
            break;
        case MAT_GIPSKARTON:
        case MAT_FERMACELL:
            v = 0.0;
            break;
        case MAT_SPERRHOLZ:
        case MAT_FASERPLATTE:
            if (t < 6.0) v = 0.0;
            break;
        default: // Baubuche panel and the I-joist webs carry no head
            return 0.0;
        }
        // The head must also be small for the thickness: on 10 mm OSB a head of 8 mm needs 9.6 and
        // keeps v, one of 9 mm needs 10.8 and gets 0.
        if (t < 1.2 * D) v = 0.0;
    }
    return v;
}

// The SPAX curves over the head diameter D: washer head or countersunk head; the
// approval's steps lie at bis16 and bis22, above bis32 there is no value.
double Spax_Kurve(bool scheibe, double D, double bis16, double bis22, double bis32) {
    // The pieces join without a jump: the washer curve reaches 13 at D = 16 and leaves it at 22,
    // since 16 − 6·0.5 = 13. The countersunk one passes 11 at D = 16.
    if (scheibe) {
        if (D <= bis16) return 29.0 - D;
        if (D <= bis22) return 13.0;
        if (D <= bis32) return 16.0 - (D - 16.0) * 0.5;
        return 0.0;
    }
    if (D <= bis16) return 27.0 - D;
    if (D <= bis32) return 11.0 - (D - 16.0) * 0.2;
    return 0.0;
}

// Washer curve for the SPAX kinds: countersunk kinds 11 and 13 and the user-defined screw
// with a countersunk head (head index 1, 2 or 4) take it only with a washer.
bool Spax_Scheibenkurve(int vm_typ, int kopf, bool mit_scheibe) {
    // A washer is tested first because it overrides whatever head the kind has.
    if (mit_scheibe) return true;
    if (vm_typ == VM_SPAX_SENKKOPF_TG || vm_typ == VM_SPAX_SENKKOPF_VG) return false;
    if (vm_typ == VM_SPAX_BENUTZER) return !(kopf == 1 || kopf == 2 || kopf == 4);
    return true;
}

double Spax_Kopf(int vm_typ, int kopf, double D, double d1, bool mit_scheibe, double t, int mat_typ) {
    double v = Spax_Kurve(Spax_Scheibenkurve(vm_typ, kopf, mit_scheibe), D, 16.001, 22.001, 32.001);
    v = Plattendicke_Regel(v, t, mat_typ, D);
    // Applied last so that it also overrides the 8 N/mm² of a panel. A core of 6 mm needs a head
    // of at least 10.8 mm.
    return 1.8 * d1 > D ? 0.0 : v;
}

double Assy_Kopf(double D, bool dreizehn, double d1, double t, int mat_typ) {
    const double v = Plattendicke_Regel(dreizehn ? 13.0 : 10.0, t, mat_typ, D);
    return 1.8 * d1 > D ? 0.0 : v;
}

} // namespace

double Ausziehparameter_f1k(int vm_typ, double u, int vorgebohrt, int vorgebohrt_kern, double rho_k) {
    const double rho = Rho_500(rho_k);
    const bool anhang = EC5_Mit_Anhang();
    if (vm_typ == VM_NAGEL || vm_typ == VM_KLAMMER) {
        double f = (anhang ? 20e-6 : 18e-6) * rho * rho;
        if (vm_typ == VM_KLAMMER && u > 20.0) f *= anhang ? 0.6666666666666666 : 0.3333333;
        return f;
    }
    if (!Ist_Sondernagel_mit_Klassen(vm_typ)) return 0.0;
    const int klasse = Lastklasse(vm_typ);
    double f = K_Auszug(vm_typ) * rho * rho;
    // Load class 3 depends on the annex having national rules, while classes 1 and 2 lose their
    // value through pre-drilling with an annex. The core-hole factor then acts on whatever is
    // left.
    if (klasse == 3 && EC5_Anhang_ohne_Nationale_Regeln()) f = 0.0;
    if (klasse != 3 && anhang && vorgebohrt) f = 0.0;
    if (vorgebohrt_kern) f *= 0.7;
    return f;
}

double Ausziehparameter_Assy(double d) {
    // Only bands around the listed sizes have their own value; a diameter between them, such as
    // 5.5, falls to 10.
    if (d < 2.99) return 10.0;
    if (d <= 5.001) return 12.0;
    if (d < 5.99) return 10.0;
    if (d <= 7.001) return 11.5;
    if (d < 7.99) return 10.0;
    if (d <= 8.001) return 11.0;
    return 10.0;
}

double Ausziehparameter_Spax(double d) {
    if (d < 6.0) return 14.0;
    if (d <= 8.001) return 12.0;
    if (d <= 10.001) return 11.5;
    if (d <= 12.001) return 11.0;
    return 10.0;
}

double Ausziehparameter_Schraube(int vm_typ, int flag, int unbenutzt, double rho_k, double d) {
    (void)flag;
    (void)unbenutzt;
    if (EC5_Anhang_ohne_Nationale_Regeln()) return 0.0;
    const double rho = Rho_500(rho_k);
    if (Is_VM_Holzschraube(vm_typ)) return K_Auszug(vm_typ) * rho * rho;
    if (Is_VM_Spax(vm_typ)) return Ausziehparameter_Spax(d);
    // With an annex the diameter decides, without one the density: ρ = 350 gives 9.8 N/mm².
    if (Is_VM_Assy(vm_typ)) return EC5_Mit_Anhang() ? Ausziehparameter_Assy(d) : 80e-6 * rho * rho;
    return 0.0;
}

double Kopfdurchziehparameter_Assy(double d_h, double d1, double t, int mat_typ) {
    // The cap touches only the comparisons of the head with t and 1.8·d1, since the value itself
    // depends on the 19 mm limit alone.
    return Assy_Kopf(std::min(d_h, 32.0), d_h <= 19.0, d1, t, mat_typ);
}

double Kopfdurchziehparameter_Assy_alt(double d_h, double b, double d1, double t, int mat_typ) {
    return Assy_Kopf(d_h, b <= 0.0 && d_h <= 19.0, d1, t, mat_typ);
}

double Kopfdurchziehparameter_Spax(int vm_typ, int kopf, double d_h, double d1, int mit_scheibe,
                                   double t, int mat_typ) {
    // The cap keeps large washers on the curve: 40 mm counts as 32 and gives 8, where the uncapped
    // older form gives 0.
    return Spax_Kopf(vm_typ, kopf, std::min(d_h, 32.0), d1, mit_scheibe != 0, t, mat_typ);
}

double Kopfdurchziehparameter_Spax_alt(int vm_typ, int kopf, double d_h, double d1, double w,
                                       double t, int mat_typ) {
    return Spax_Kopf(vm_typ, kopf, d_h, d1, w > 1.0, t, mat_typ);
}

double Kopfdurchziehparameter(int vm_typ, int faser_gesaettigt, double rho_k) {
    const double rho = Rho_500(rho_k);
    const bool anhang = EC5_Mit_Anhang();
    double f = 0.0;
    if (vm_typ == VM_NAGEL || vm_typ == VM_KLAMMER) {
        f = (anhang ? 70e-6 : 60e-6) * rho * rho;
    } else if (Ist_Sondernagel_mit_Klassen(vm_typ)) {
        f = EC5_Anhang_ohne_Nationale_Regeln() ? 0.0 : K_Kopf(vm_typ) * rho * rho;
    }
    if (anhang && faser_gesaettigt) f *= 0.6666666666666666;
    return f;
}

double Kopfdurchziehparameter_Schraube(int vm_typ, int mat_typ, double rho_k, double t, double d_h,
                                       int scheibenkurve) {
    if (EC5_Anhang_ohne_Nationale_Regeln()) return 0.0;
    if (Is_VM_Holzschraube(vm_typ)) {
        const double rho = Rho_500(rho_k);
        return K_Kopf(vm_typ) * rho * rho;
    }
    if (vm_typ < VM_SPAX_SENKKOPF_TG || vm_typ > VM_SPAX_SENKKOPF_VG) return 0.0;
    const double D = std::min(d_h, 32.0);
    const bool platte = Is_Mat_Holzwerkstoff(mat_typ) != 0;
    // Thin panels start from the density, capped at 380 here and not at 500, so at most 11.552
    // N/mm² before the panel rule can set it to 0.
    if (platte && t <= 20.0) {
        const double rho = std::min(rho_k, 380.0);
        return Plattendicke_Regel(t >= 11.999 ? 8.0 : 80e-6 * rho * rho, t, mat_typ, D);
    }
    // D is already capped at 32, so the open upper end never returns 0 for size.
    double v = Spax_Kurve(scheibenkurve || vm_typ == VM_SPAX_TELLERKOPF_TG, D, 16.1, 22.1, HUGE_VAL);
    if (platte && t <= 20.001) v = 8.0;
    return v;
}

int Verbindungsmittel_Klasse(int vm_typ, int s, int n, int unbenutzt, int m1, int m2) {
    (void)unbenutzt;
    // These material pairs come before the kinds, so they rule out screws and bolts as well.
    if (m1 == MAT_GIPSKARTON) return 0;
    if ((m1 == MAT_KERTO_S || m1 == MAT_KERTO_Q) && m2 == MAT_STAHLBLECH) return 0;
    if (m1 == MAT_STAHLBLECH && (m2 == MAT_KERTO_S || m2 == MAT_KERTO_Q)) return 0;
    // Screws, bolts and the connectors of types C (not the rings A1, B1 or the dowel).
    if ((vm_typ >= VM_SCHRAUBE_1A && vm_typ <= VM_ASSY_VG_SENKKOPF) || vm_typ == VM_SCHDUEBEL_C1 ||
        vm_typ == VM_SCHDUEBEL_C5 || vm_typ == VM_SCHDUEBEL_C10 || vm_typ == VM_BOLZEN || vm_typ == VM_SCHDUEBEL_C2 ||
        vm_typ == VM_SCHDUEBEL_C11 || vm_typ == VM_ASSY_BENUTZER || vm_typ == VM_SPAX_BENUTZER)
        return 1;
    if (vm_typ == VM_KLAMMER) return s ? 1 : 0;
    // From here on only nail-like kinds remain, and m1 alone of the two materials decides.
    if (!Is_VM_Nagelartig(vm_typ)) return 0;
    if (n) return 0;
    if (EC5_Anhang_ohne_Nationale_Regeln()) return 1;
    if (EC5_Mit_Anhang()) {
        const bool ja = (m1 >= -13 && m1 <= -10) || (m1 >= 0 && m1 <= 4) || (m1 >= 6 && m1 <= 12) || m1 == 16 ||
                        m1 == 18 || m1 == 19;
        return ja ? 1 : 0;
    }
    // Reached only without an annex. Plain nails and the special nails outside load class 3 of
    // A..C get 1 on this material alone.
    if (m1 == MAT_FERMACELL) return 1;
    if (vm_typ >= VM_SONDERNAGEL_1A + 6 && vm_typ <= VM_SONDERNAGEL_3C) { // load class 3 of A..C
        const bool ja = (m1 >= -13 && m1 <= -10) || m1 == 4 || (m1 >= 6 && m1 <= 8) || (m1 >= 10 && m1 <= 12) ||
                        m1 == 16 || m1 == 18 || m1 == 19;
        return ja ? 1 : 0;
    }
    return 0;
}

double Unterlegscheibe_Flaeche(double d, double D) {
    const double loch = d + 1.0;
    // The lower bound of 0 covers a washer smaller than its hole. d = 12 and D = 58 give (3364 −
    // 169)·π/4, about 2509 mm².
    return std::max(0.0, (D * D - loch * loch) * PI_VIERTEL);
}

double Unterlegscheibe_Flaeche_Blech(double d, double D, double t) {
    (void)D;
    // A thin plate spreads the load less: with d = 12, t = 6 gives min(48, 72) = 48 mm, t = 3 only
    // 36 mm. At t = 1 the 12 mm fall short of the 13 mm hole and the area is 0.
    const double aussen = std::min(4.0 * d, 12.0 * t);
    const double loch = d + 1.0;
    return std::max(0.0, (aussen * aussen - loch * loch) * PI_VIERTEL);
}

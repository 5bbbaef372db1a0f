/*
 * Answers what a material is worth by type and grade: k_mod, k_def, density, moduli, strengths,
 * weight, thickness limits and charring rate. Solid timber and glulam come from the records of
 * Holz_Guete, boards from the Mat_Platten functions or from constants here, and user-defined
 * materials from an array the caller passes. Functions returning int write through pointers that
 * may be null, and a 0 usually means that outputs were left alone, so callers should preset them.
 * Act_NAD_EC5 is read on each call and steers table choice, size factors and k_mod.
 */
#include "mat_lookup.h"

#include <algorithm>
#include <cmath>

#include "holz_gueten.h"
#include "kmod_produkt.h"
#include "nad_parameter_set.h"
#include "panel_values.h"
#include "steico.h"

namespace {

constexpr int kKledKurz = 3;
constexpr int kKledSehrKurz = 4;
constexpr int kKledKurzSehrKurz = 5;
constexpr int kKledMax = 7;

// Types without built-in data: Mat_Kmod and Mat_Rhok read the caller's user array for them.
bool Ist_Benutzer_Typ(MAT_TYP typ) { return typ == MAT_FREI || typ == MAT_BENUTZER; }

// Rows of k_mod by load-duration class 0..7: ständig, lang, mittel, kurz, sehr kurz,
// kurz/sehr kurz (mean of the two before), außergewöhnlich and Erdbeben (as sehr kurz).
// Columns 0..4 of rows A..F are EN 1995-1-1 Table 3.1.
using KmodZeile = double[8];
constexpr KmodZeile kKmodA = {0.60, 0.70, 0.80, 0.90, 1.10, 1.00, 1.10, 1.10};
constexpr KmodZeile kKmodB = {0.50, 0.55, 0.65, 0.70, 0.90, 0.80, 0.90, 0.90};
constexpr KmodZeile kKmodC = {0.30, 0.45, 0.65, 0.85, 1.10, 0.975, 1.10, 1.10};
constexpr KmodZeile kKmodD = {0.40, 0.50, 0.70, 0.90, 1.10, 1.00, 1.10, 1.10};
constexpr KmodZeile kKmodE = {0.30, 0.40, 0.55, 0.70, 0.90, 0.80, 0.90, 0.90};
constexpr KmodZeile kKmodF = {0.20, 0.30, 0.45, 0.60, 0.80, 0.70, 0.80, 0.80};
constexpr KmodZeile kKmodG = {0.20, 0.40, 0.60, 0.80, 1.10, 0.95, 1.10, 1.10};
constexpr KmodZeile kKmodH = {0.15, 0.30, 0.45, 0.60, 0.80, 0.70, 0.80, 0.80};

// Number of built-in grades of a type (-1: any grade is accepted).
int Gueten_Anzahl(MAT_TYP typ) {
    int n = 0;
    // Asked first, so the count follows the annex state: hardwood has 8 grades with an annex and 6
    // without.
    if (Holz_Gueten_Tabelle(typ, &n)) return n;
    switch (typ) {
    case MAT_BSP: return -1;
    // The I-joist counts are fixed here, whereas Mat_Wichte checks against the family's own row
    // count.
    case MAT_STEICO_WALL: return 8;
    case MAT_STEICO_JOIST: return 23;
    default: return Mat_Platten_Gueten(typ);
    }
}

bool Guete_Gueltig(MAT_TYP typ, MAT_GUETE guete) {
    const int n = Gueten_Anzahl(typ);
    // A negative count accepts any grade, even a negative one; this is how CLT passes.
    return n < 0 || (guete >= 0 && guete < n);
}

// The k_mod row of a built-in material for a service class; null when there is none.
// *null_schreiben is set where the material writes 0.0 although it has no value.
const double* Kmod_Zeile(MAT_TYP typ, MAT_GUETE guete, int nkl, int kled, bool* null_schreiben) {
    *null_schreiben = false;
    // Service class 0 does not arrive here, as Mat_Kmod answers it beforehand.
    if (nkl < 1 || nkl > 3) return nullptr;
    if (!Guete_Gueltig(typ, guete)) return nullptr;
    const bool mit_nad = Act_NAD_EC5 != nullptr;
    switch (typ) {
    case MAT_NADELHOLZ: case MAT_LAUBHOLZ: case MAT_BSH_EC: case MAT_BSH_DIN: case MAT_BSP:
    case MAT_SPERRHOLZ: case MAT_KERTO_S: case MAT_KERTO_Q:
        // Service classes 1 and 2 share one row for these materials; only class 3 is lower.
        return nkl == 3 ? kKmodB : kKmodA;
    case MAT_BAUBUCHE_GL75: case MAT_BAUBUCHE_PLATTE: case MAT_STEICO_LVL: case MAT_STEICO_GURT_LVL:
        if (nkl == 3) {
            *null_schreiben = true;
            return nullptr;
        }
        return kKmodA;
    case MAT_OSB:
        // The lowest OSB grade has values in service class 1 only; the other grades also have them
        // in class 2.
        if (guete == 0) return nkl == 1 ? kKmodC : nullptr;
        return nkl == 1 ? kKmodD : nkl == 2 ? kKmodE : nullptr;
    case MAT_SPANPLATTE:
    case MAT_FASERPLATTE:
        // Has to precede the annex test below: this fibreboard grade has its own rows with and
        // without an annex.
        if (typ == MAT_FASERPLATTE && guete == 1) return nkl == 1 ? kKmodG : nkl == 2 ? kKmodH : nullptr;
        if (nkl == 3) return nullptr;
        if (!mit_nad) {
            // Without an annex the accidental and earthquake classes have no value in
            // service class 2.
            if (nkl == 2 && kled > kKledKurzSehrKurz) return nullptr;
            return nkl == 1 ? kKmodC : kKmodF;
        }
        // The better particleboard grades get their higher rows only under an annex; without one
        // they were already answered above with the common rows.
        if (typ == MAT_SPANPLATTE && guete >= 2) return nkl == 1 ? kKmodD : kKmodE;
        return nkl == 1 ? kKmodC : kKmodF;
    case MAT_GIPSKARTON:
    case MAT_FERMACELL:
        return nkl == 1 ? kKmodG : nkl == 2 ? kKmodH : nullptr;
    default:
        return nullptr;
    }
}

// Size factor of solid timber (reference depth 150 mm, cap 1.3) and glulam (600 mm,
// cap 1.1); a dimension of 0 or less takes the cap, the limit of the rule.
double Kh(double referenz, double d, double exponent, double maximum) {
    // Written as a negation so that NaN is caught along with zero and negative sizes, before the
    // division.
    if (!(d > 0.0)) return maximum;
    // Solid timber of 100 mm gives (150 / 100)^0.2 = 1.084; the cap of 1.3 takes effect below
    // about 40 mm.
    return std::min(std::pow(referenz / d, exponent), maximum);
}

// Shear strength of the older glulam classes under an annex without the national rule.
constexpr double kBSH_DIN_Schub[8] = {2.7, 2.2, 3.2, 2.7, 3.8, 3.2, 4.3, 3.8};

// Converts N/mm² to kN/m² and skips outputs the caller did not ask for.
void Setze_kN(double* ziel, double wert_nmm2) {
    if (ziel) *ziel = wert_nmm2 * 1000.0;
}

int Holz_Festigkeiten(MAT_TYP typ, MAT_GUETE guete, int nkl, MAT_BEANSPRUCHUNG art, double h,
                      double b, double* f_m, double* f_t, double* f_c, double* f_v,
                      double* f_c90, double* k_h) {
    // A record found here also proves that the grade is a valid index for kBSH_DIN_Schub further
    // down.
    const HOLZ_GUETE* g = Holz_Guete(typ, guete);
    if (!g) return 0;
    // The larger dimension counts as the depth for the size factors, whichever way round the
    // caller names them.
    const double d = std::max(h, b);

    if (typ == MAT_BAUBUCHE_GL75) {
        // Passing k_h is also the switch for the size factors: without it the plain strengths are
        // delivered.
        const bool faktoren = k_h != nullptr;
        const double kh = faktoren ? Mat_Kh_Baubuche(b) : 1.0;
        const double kv = faktoren ? Mat_Kv_Baubuche(b) : 1.0;
        const double kl = faktoren ? Mat_Kl_Baubuche(h, b) : 1.0;
        // Service class 1 takes 1.2 times the base value: 1.2 · 49.5 = 59.4.
        const double fc0 = nkl == 1 ? 59.4 : 49.5;
        if (k_h) *k_h = kh;
        Setze_kN(f_m, 75.0 * kh);
        Setze_kN(f_v, 4.5 * kv);
        Setze_kN(f_c90, nkl == 1 ? 14.8 : 12.3);
        // Kinds 6 and 8 act along the grain, 7 and 9 across it. For other kinds f_t and f_c keep
        // what the caller had in them.
        if (art == 6 || art == 8) {
            Setze_kN(f_t, 60.0 * kl);
            Setze_kN(f_c, fc0);
        } else if (art == 7 || art == 9) {
            Setze_kN(f_t, g->f_t_90_k * kl);
            Setze_kN(f_c, fc0 * std::min(0.892 + 0.0009 * d, 1.18));
        }
        return 1;
    }

    double fm = g->f_m_k;
    double fv = g->f_v_k;
    double ft = 0.0;
    // Remembers whether the loading kind has a tension strength, so that f_t is not overwritten
    // with the initial 0.0 for the others.
    bool ft_geliefert = false;
    if (art == 6 || art == 8) {
        ft = g->f_t_0_k;
        ft_geliefert = true;
        Setze_kN(f_c, g->f_c_0_k);
    } else if (art == 7 || art == 9) {
        ft = g->f_t_90_k;
        ft_geliefert = true;
        Setze_kN(f_c, g->f_c_90_k);
    }

    // The size factor raises bending and tension along the grain only (EN 1995-1-1 3.2(3),
    // 3.3(3)), never f_t,90.
    const bool ft_parallel = art == 6 || art == 8;
    if (typ == MAT_BSH_EC || typ == MAT_BSH_DIN) {
        // From 600 mm upwards *k_h is not written, so the caller should preset it to 1.0. At 300
        // mm the factor is 2^0.1 = 1.072, which lifts an f_m of 24 to 25.7 N/mm².
        if (k_h && d < 600.0) {
            const double kh = Kh(600.0, d, 0.1, 1.1);
            *k_h = kh;
            fm *= kh;
            if (ft_parallel) ft *= kh;
        }
        // The record holds a single f_v for these classes, so an annex replaces it: 3.5 under rule
        // 2, otherwise by grade, for instance 2.2 for grade 1.
        if (typ == MAT_BSH_DIN && Act_NAD_EC5)
            fv = Act_NAD_EC5->kcr_rule == 2 ? 3.5 : kBSH_DIN_Schub[guete];
    } else if (k_h && Act_NAD_EC5 && d <= 150.0) {
        // Solid timber gets the factor only under an annex and up to 150 mm; otherwise *k_h stays
        // as it was. C24 at 100 mm rises from 24 to 26.0 N/mm².
        const double kh = Kh(150.0, d, 0.2, 1.3);
        *k_h = kh;
        fm *= kh;
        if (ft_parallel) ft *= kh;
    }

    Setze_kN(f_m, fm);
    if (ft_geliefert) Setze_kN(f_t, ft);
    Setze_kN(f_v, fv);
    Setze_kN(f_c90, g->f_c_90_k);
    return 1;
}

} // namespace

// ---------------------------------------------------------------------------- k_mod

int Mat_Kmod(MAT_TYP typ, MAT_GUETE guete, int nkl, int kled, double* kmod, const double* user) {
    // "kurz/sehr kurz" is the short-term class unless the annex asks for the mean.
    if (kled == kKledKurzSehrKurz && Act_NAD_EC5 && Act_NAD_EC5->kmod_short_mean == 0)
        kled = kKledKurz;

    // Either the type or the grade can mark a user material, so a built-in type with a user grade
    // also reads the user values.
    if (Ist_Benutzer_Typ(typ) || guete == MAT_FREI || guete == MAT_BENUTZER) {
        // Stands when no user array is given; the classes are not checked in that case.
        double wert = 0.2;
        if (user) {
            // The user values hold three service classes and the classes 0..4 only.
            if (nkl < 1 || nkl > 3 || kled < 0 || kled > kKledMax) return 0;
            // Five values per service class lie one after another: class 2 with load duration 3
            // reads offset 5 + 3 = 8 from MAT_BENUTZER_KMOD.
            const double* zeile = user + MAT_BENUTZER_KMOD + 5 * (nkl - 1);
            if (kled <= kKledSehrKurz) wert = zeile[kled];
            else if (kled == kKledKurzSehrKurz) wert = 0.5 * (zeile[kKledKurz] + zeile[kKledSehrKurz]);
            else wert = zeile[kKledSehrKurz];
        }
        if (kmod) *kmod = wert;
        return 1;
    }

    // Answered before the class checks below, so classes outside the table are reported as 1 with
    // a k_mod of 0.0, not as a failure.
    if (Is_Mat_Stegtraeger(static_cast<uint32_t>(typ))) {
        if (kmod) *kmod = Mat_Kmod_Steico(nkl, kled);
        return 1;
    }

    // Service class 0 means no reduction; the load-duration class is not looked at.
    if (nkl == 0) {
        if (kmod) *kmod = 1.0;
        return 1;
    }

    // Guards the column index into the eight-value rows.
    if (kled < 0 || kled > kKledMax) return 0;
    bool null_schreiben = false;
    const double* zeile = Kmod_Zeile(typ, guete, nkl, kled, &null_schreiben);
    if (!zeile) {
        // Only materials flagged by Kmod_Zeile get 0.0 here, such as beech LVL in service class 3;
        // for the others *kmod keeps the caller's value.
        if (null_schreiben && kmod) *kmod = 0.0;
        return 0;
    }
    if (kmod) *kmod = zeile[kled];
    return 1;
}

// ---------------------------------------------------------------------------- k_def

int Mat_Kdef(MAT_TYP typ, MAT_GUETE guete, int nkl, double* kdef) {
    static constexpr double kHolz[3] = {0.6, 0.8, 2.0};       // EN 1995-1-1 Table 3.2
    static constexpr double kSperrholz[3] = {0.8, 1.0, 2.5};
    static constexpr double kOSB[3] = {1.5, 2.25, 0.0};
    static constexpr double kSpanHart[3] = {2.25, 3.0, 0.0};
    static constexpr double kMittelGips[3] = {3.0, 4.0, 0.0};

    // Stays null for a type, grade or service class without a value, which becomes 0.0 at the end.
    const double* werte = nullptr;
    if (nkl >= 1 && nkl <= 3 && Guete_Gueltig(typ, guete)) {
        switch (typ) {
        case MAT_NADELHOLZ: case MAT_LAUBHOLZ: case MAT_BSH_EC: case MAT_BSH_DIN:
        case MAT_KERTO_S: case MAT_KERTO_Q: case MAT_BAUBUCHE_GL75: case MAT_BAUBUCHE_PLATTE:
        case MAT_STEICO_LVL: case MAT_STEICO_GURT_LVL: case MAT_STEICO_WALL: case MAT_STEICO_JOIST:
            werte = kHolz;
            break;
        case MAT_SPERRHOLZ: werte = kSperrholz; break;
        case MAT_OSB: werte = kOSB; break;
        // Under an annex the better particleboard grades creep like OSB: 1.5 instead of 2.25 in
        // service class 1.
        case MAT_SPANPLATTE: werte = (Act_NAD_EC5 && guete >= 2) ? kOSB : kSpanHart; break;
        case MAT_FASERPLATTE: werte = guete == 0 ? kSpanHart : kMittelGips; break;
        case MAT_GIPSKARTON: werte = kMittelGips; break;
        default: break;
        }
    }
    // The return value is 1 even without a row, so callers can recognise a missing k_def only by
    // 0.0.
    if (kdef) *kdef = werte ? werte[nkl - 1] : 0.0;
    return 1;
}

// ---------------------------------------------------------------------------- ρ_k

int Mat_Rhok(MAT_TYP typ, MAT_GUETE guete, double dicke, double* rho_k, const double* user) {
    double wert;
    if (Ist_Benutzer_Typ(typ) || guete == MAT_BENUTZER) {
        // A user material without its array is a failure here, unlike in Mat_Kmod, which falls
        // back to a default.
        if (!user) return 0;
        wert = user[MAT_BENUTZER_RHOK];
    } else if (typ == MAT_BSP) {
        // CLT is taken as its C24 boards. Row 5 is C24 in both softwood tables, so the record
        // exists in either annex state and the pointer needs no test.
        wert = Holz_Guete(MAT_NADELHOLZ, 5)->rho_k; // C24
    } else if (typ == MAT_STAHLBLECH) {
        wert = 78500.0;
    } else if (typ == MAT_ALUMINIUMBLECH) {
        wert = 27000.0;
    } else if (typ == MAT_STEICO_LVL || typ == MAT_STEICO_GURT_LVL || typ == MAT_STEICO_WALL ||
               typ == MAT_STEICO_JOIST) {
        wert = 480.0;
    } else if (typ == MAT_FURNIERSCHICHTHOLZ) {
        // Has to come before the grade lookup, which would otherwise deliver softwood densities
        // for this type.
        return 0;
    } else if (const HOLZ_GUETE* g = Holz_Guete(typ, guete)) {
        wert = g->rho_k;
    } else {
        if (!Guete_Gueltig(typ, guete)) return 0;
        switch (typ) {
        case MAT_OSB: wert = 550.0; break;
        case MAT_GIPSKARTON: wert = guete == 0 ? 680.0 : 800.0; break;
        case MAT_SPERRHOLZ: wert = guete <= 1 ? 350.0 : guete == 2 ? 400.0 : 600.0; break;
        case MAT_SPANPLATTE:
            // Upper limits are inclusive: 13 mm gives 650, 14 mm gives 600. A thickness of up to 6
            // mm or above 50 mm gives 0.0, yet the function still returns 1.
            wert = !(dicke > 6.0) ? 0.0 : dicke <= 13.0 ? 650.0 : dicke <= 20.0 ? 600.0
                 : dicke <= 32.0 ? 550.0 : dicke <= 50.0 ? 500.0 : 0.0;
            break;
        case MAT_FASERPLATTE:
            // Only this grade has a thickness band of its own: 4 mm gives 850, 3.5 mm and 6 mm
            // give 800.
            if (guete == 0) wert = (dicke > 3.5 && dicke <= 5.5) ? 850.0 : 800.0;
            else wert = dicke <= 10.0 ? 650.0 : 600.0;
            break;
        case MAT_FERMACELL: wert = 1150.0; break;
        case MAT_KERTO_S: case MAT_KERTO_Q: wert = 480.0; break;
        case MAT_BAUBUCHE_PLATTE: wert = 730.0; break;
        default: return 0;
        }
    }
    if (rho_k) *rho_k = wert;
    return 1;
}

// ---------------------------------------------------------------------------- moduli

int Mat_Moduln(MAT_TYP typ, MAT_GUETE guete, MAT_BEANSPRUCHUNG art, double dicke,
               double* E_mean, double* G_mean, double* E_05, double* G_05) {
    if (const HOLZ_GUETE* g = Holz_Guete(typ, guete)) {
        // The 5 % values are fractions of the means: C24 with 11000 N/mm² gets an E_05 of 2/3 of
        // that, about 7333 N/mm².
        double fE05, fG05;
        switch (typ) {
        case MAT_NADELHOLZ: case MAT_FURNIERSCHICHTHOLZ: fE05 = 2.0 / 3.0; fG05 = 2.0 / 3.0; break;
        case MAT_BSH_EC: case MAT_BSH_DIN: fE05 = 5.0 / 6.0; fG05 = 5.0 / 6.0; break;
        default: fE05 = 5.0 / 6.0; fG05 = 2.0 / 3.0; break; // hardwood, beech LVL glulam
        }
        const double E = g->E_0_mean * 1000.0;
        const double G = g->G_mean * 1000.0;
        if (E_mean) *E_mean = E;
        if (G_mean) *G_mean = G;
        if (E_05) *E_05 = fE05 * E;
        if (G_05) *G_05 = fG05 * G;
        return 1;
    }
    if (Mat_Ist_Plattenwerkstoff(typ))
        return Mat_Platten_Moduln(typ, guete, art, dicke, E_mean, G_mean, E_05, G_05);
    return 0;
}

// ---------------------------------------------------------------------------- strengths

int Mat_Festigkeiten(MAT_TYP typ, MAT_GUETE guete, int nkl, MAT_BEANSPRUCHUNG art, double h,
                     double b, double* f_m, double* f_t, double* f_c, double* f_v,
                     double* f_c90, double* k_h) {
    // Timber is tried first; boards follow without b and k_h, so for them *k_h is never written.
    if (Holz_Guete(typ, guete))
        return Holz_Festigkeiten(typ, guete, nkl, art, h, b, f_m, f_t, f_c, f_v, f_c90, k_h);
    if (Mat_Ist_Plattenwerkstoff(typ))
        return Mat_Platten_Festigkeiten(typ, guete, nkl, art, h, f_m, f_t, f_c, f_v, f_c90);
    return 0;
}

double Mat_Fc90k(MAT_TYP typ, MAT_GUETE guete, int nkl, int flag) {
    const bool nkl1 = nkl == 1;
    // Handled before the record lookup because this strength depends on the service class, which
    // the record does not know.
    if (typ == MAT_BAUBUCHE_GL75) {
        if (guete < 0 || guete > 1) return 0.0;
        return nkl1 ? 14800.0 : 12300.0;
    }
    if (const HOLZ_GUETE* g = Holz_Guete(typ, guete)) return g->f_c_90_k * 1000.0;
    switch (typ) {
    case MAT_OSB: return (guete >= 0 && guete <= 2) ? 10000.0 : 0.0;
    case MAT_SPERRHOLZ:
        switch (guete) {
        case 0: case 1: case 2: return 4000.0;
        case 3: return 9000.0;
        // The one plywood grade for which the flag matters.
        case 4: return flag ? 10000.0 : 9000.0;
        case 5: return 10000.0;
        default: return 0.0;
        }
    case MAT_SPANPLATTE: {
        // The particleboard values need a thickness; without one there is none.
        double fc90 = 0.0;
        Mat_Spanplatte_Werte(guete, 0, 0.0, nullptr, nullptr, nullptr, nullptr, &fc90);
        return fc90;
    }
    case MAT_FASERPLATTE: return guete == 0 ? 12000.0 : guete == 1 ? 8000.0 : 0.0;
    case MAT_KERTO_S: return guete == 0 ? 6000.0 : 0.0;
    case MAT_KERTO_Q: return (guete == 0 || guete == 1) ? 9000.0 : 0.0;
    case MAT_BAUBUCHE_PLATTE:
        if (guete == 0 || guete == 1) return nkl1 ? 16800.0 : 14000.0;
        if (guete == 2) return nkl1 ? 48000.0 : 40000.0;
        return 0.0;
    case MAT_STEICO_LVL:
    case MAT_STEICO_GURT_LVL: {
        static constexpr double kSenkrecht[3] = {7500.0, 9000.0, 9000.0};
        static constexpr double kParallel[3] = {40000.0, 26000.0, 30000.0};
        // The flange material has two grades, so the third column is reachable only for the full
        // LVL range.
        const int n = typ == MAT_STEICO_LVL ? 3 : 2;
        if (guete < 0 || guete >= n) return 0.0;
        return flag ? kParallel[guete] : kSenkrecht[guete];
    }
    default: return 0.0;
    }
}

// Returned in N/mm², without the factor 1000 that Mat_Fc90k applies; the grade plays no part.
double Mat_Ft90k(MAT_TYP typ, int flag) {
    switch (typ) {
    case MAT_NADELHOLZ: return 0.4;
    case MAT_LAUBHOLZ: return Act_NAD_EC5 ? 0.6 : 0.5;
    case MAT_BSH_EC: case MAT_BSH_DIN: return 0.5;
    case MAT_BAUBUCHE_GL75: return flag ? 1.5 : 0.6;
    case MAT_STEICO_LVL: case MAT_STEICO_GURT_LVL: return flag ? 4.0 : 3.6;
    default: return 0.0;
    }
}

int Mat_E90mean(MAT_TYP typ, MAT_GUETE guete, double* E_90) {
    const HOLZ_GUETE* g = Holz_Guete(typ, guete);
    if (!g) return 0;
    if (E_90) *E_90 = g->E_90_mean * 1000.0;
    return 1;
}

// ---------------------------------------------------------------------------- weights

double Mat_Wichte(MAT_TYP typ, MAT_GUETE guete) {
    const bool mit_nad = Act_NAD_EC5 != nullptr;
    // Turns a grade outside the given array into 0.0; n has to match the array, as the pointer
    // carries no length.
    auto aus = [guete](const double* werte, int n) { return (guete >= 0 && guete < n) ? werte[guete] : 0.0; };
    switch (typ) {
    case MAT_NADELHOLZ: {
        static constexpr double k[12] = {4.2, 4.2, 4.2, 4.2, 4.2, 4.2, 4.6, 4.6, 4.8, 5.5, 5.5, 5.5};
        return aus(k, 12);
    }
    case MAT_LAUBHOLZ: {
        static constexpr double kD18[8] = {6.4, 6.4, 6.4, 6.7, 6.7, 7.0, 8.4, 8.4};
        static constexpr double kD30[6] = {6.4, 6.4, 6.4, 6.7, 6.7, 7.0};
        // Follows the same annex switch as the grade tables, so that a grade index fits the list
        // it was chosen from.
        return mit_nad ? aus(kD18, 8) : aus(kD30, 6);
    }
    case MAT_BSH_EC: {
        static constexpr double k[14] = {3.7, 4.1, 4.2, 4.45, 4.6, 4.8, 4.9,
                                         3.9, 3.9, 4.0, 4.2, 4.2, 4.3, 4.4};
        return aus(k, 14);
    }
    case MAT_BSH_DIN: {
        static constexpr double k[8] = {3.7, 3.5, 4.0, 3.7, 4.2, 4.0, 4.4, 4.2};
        return aus(k, 8);
    }
    case MAT_FURNIERSCHICHTHOLZ: return 8.0;
    case MAT_OSB: case MAT_BAUBUCHE_PLATTE: case MAT_SPANPLATTE: case MAT_FERMACELL:
    case MAT_BAUBUCHE_GL75:
        return Guete_Gueltig(typ, guete) ? 8.0 : 0.0;
    case MAT_GIPSKARTON: case MAT_SPERRHOLZ: return Guete_Gueltig(typ, guete) ? 7.0 : 0.0;
    case MAT_FASERPLATTE: return Guete_Gueltig(typ, guete) ? 10.0 : 0.0;
    case MAT_KERTO_S: case MAT_KERTO_Q: return Guete_Gueltig(typ, guete) ? 5.1 : 0.0;
    case MAT_STEICO_LVL: case MAT_STEICO_GURT_LVL: return Guete_Gueltig(typ, guete) ? 5.3 : 0.0;
    case MAT_STEICO_WALL: case MAT_STEICO_JOIST: {
        // Weight per metre (kN/m): LVL flanges at 5.0 kN/m³, hardboard web at 9.0 kN/m³.
        const STEICO_FAMILIE* f = Steico_Familie(typ);
        if (!f || !f->rows || guete < 0 || guete >= f->count) return 0.0;
        const STEICO_PROFIL& r = f->rows[guete];
        // Sizes are in mm, so 1e6 turns mm² into m². Flanges of 60 × 39 mm and a web of 200 × 8 mm
        // give (23400 + 14400) / 1e6 = 0.0378 kN/m.
        return (2.0 * r.b_f * r.h_f * 5.0 + r.h_w * f->t_web * 9.0) / 1.0e6;
    }
    default: return 0.0;
    }
}

double Mat_Dicke_Min(MAT_TYP typ) {
    switch (typ) {
    case MAT_OSB: return 6.0;
    case MAT_GIPSKARTON: return 12.0;
    case MAT_SPANPLATTE: return 6.0;
    case MAT_FASERPLATTE: return 3.5;
    default: return 3.0;
    }
}

// 999.0 stands for no upper limit; fibreboard has a minimum of its own but ends up here.
double Mat_Dicke_Max(MAT_TYP typ) {
    switch (typ) {
    case MAT_OSB: return 25.0;
    case MAT_GIPSKARTON: return 18.5;
    case MAT_SPANPLATTE: return 50.0;
    default: return 999.0;
    }
}

// Notional charring rates β_n of EN 1995-1-2 Table 3.1.
double Mat_Abbrandrate(MAT_TYP typ, MAT_GUETE guete) {
    // User materials have no density to judge by, so they take the highest rate here, except user
    // grades of the two beech LVL types.
    if (Ist_Benutzer_Typ(typ) || guete == MAT_BENUTZER) {
        const bool buche = (typ == MAT_BAUBUCHE_GL75 || typ == MAT_BAUBUCHE_PLATTE) && guete == MAT_BENUTZER;
        return buche ? 0.7 : 0.8;
    }
    const HOLZ_GUETE* g = Holz_Guete(typ, guete);
    switch (typ) {
    case MAT_LAUBHOLZ:
        if (!g) return 0.8;
        // A density of 475 kg/m³, as for D18, gives 0.55. An unknown grade was already given the
        // highest rate above.
        return g->rho_k >= 450.0 ? 0.55 : g->rho_k >= 290.0 ? 0.7 : 0.8;
    case MAT_BSH_EC:
    case MAT_BSH_DIN:
        return (g && g->rho_k >= 290.0) ? 0.7 : 0.8;
    case MAT_BAUBUCHE_GL75:
    case MAT_BAUBUCHE_PLATTE:
        return 0.7;
    default:
        return 0.8;
    }
}

// ---------------------------------------------------------------------------- size factors

double Mat_Kh_Baubuche(double d) { return d > 1.0 ? std::min(std::pow(600.0 / d, 0.1), 1.2) : 1.0; }

// A depth of 1 or less counts as not given and yields 1.0, not the cap. At 300 mm the factor is
// 2^0.13 = 1.094; beyond 600 mm it falls below 1.
double Mat_Kv_Baubuche(double d) { return d > 1.0 ? std::min(std::pow(600.0 / d, 0.13), 1.2) : 1.0; }

double Mat_Kl_Baubuche(double h, double b) {
    // The larger side governs: h = 300 and b = 100 give (600 / 300)^0.1 = 1.072.
    return b > 1.0 ? std::min(std::pow(600.0 / std::max(h, b), 0.1), 1.2) : 1.0;
}

double Mat_Kc_Baubuche(int nkl, double d) {
    // Reaches 1.0 at d = 120 mm. The cap is applied before the service class factor, so class 1
    // can go up to 1.2: 80 mm gives 0.964 · 1.2 = 1.157.
    const double kc = std::min(0.892 + 0.0009 * d, 1.0);
    return nkl == 1 ? kc * 1.2 : kc;
}

// A length of 0 or less takes the cap, while 1000 mm gives 3^0.06 = 1.068.
double Mat_Kl_Kerto(double l) { return l > 0.0 ? std::min(std::pow(3000.0 / l, 0.06), 1.1) : 1.1; }

int Mat_LVL_Festigkeiten(int, int flag, MAT_BEANSPRUCHUNG art, double b, double h, double d,
                         double l, double* f_m, double* f_t, double* f_c, double* f_v,
                         double* f_c90) {
    // Refused cases return before any output is written.
    if (flag != 0 || art < 0 || art > 9 || art == 7) return 0;
    // Bounds the length factor: below 840 mm it stays at (3000 / 840)^0.075, about 1.10.
    const double l_ = std::max(l, 840.0);
    const double ft = 36000.0 * std::pow(3000.0 / l_, 0.075);
    double fm, ftw = ft, fv, fc90;
    if (art == 1 || art == 3 || art == 4 || art == 9) {
        const double b_ = std::max(b, 300.0);
        // The smaller of two limits counts. With b and l at their references of 300 and 3000 and d
        // = 100, the second is 36 / (1 − 1/3) = 54, so 50 governs; with d = 0 it is 36. d has to
        // stay below b_, since the bracket is a divisor.
        fm = 1000.0 * std::min(50.0 * std::pow(300.0 / b_, 0.15),
                               36.0 * std::pow(3000.0 / l_, 0.075) / (1.0 - d / b_));
        fv = std::min(2450.0 * std::pow(300.0 / b_, 0.25), 2600.0);
        fc90 = 3600.0;
    } else {
        // Here h is used as given and must be positive; 200 mm raises the value to about 46760
        // kN/m².
        fm = 44000.0 * std::pow(300.0 / h, 0.15);
        // For kind 6 the width b replaces the length in the tension factor, with at least 300 mm.
        if (art == 6) ftw = 36000.0 * std::pow(3000.0 / std::max(b, 300.0), 0.075);
        fv = 4600.0;
        fc90 = 7500.0;
    }
    if (f_m) *f_m = fm;
    if (f_t) *f_t = ftw;
    if (f_c) *f_c = 40000.0;
    if (f_v) *f_v = fv;
    if (f_c90) *f_c90 = fc90;
    return 1;
}

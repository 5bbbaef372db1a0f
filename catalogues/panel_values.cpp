/*
 * Answers stiffness and strength queries for board and LVL materials from constant tables. The two
 * public dispatchers first check the grade against Platten_Gueten, then switch on the type to a
 * product helper, which maps the loading kind and, where it matters, the thickness to a table row.
 * The helpers index their tables with the grade unchecked, so they rely on that test having run
 * first. Results leave only through Setze, which skips null pointers. A return of 1 from a
 * dispatcher means that type and grade were known, not that anything was written, so callers must
 * preset their outputs. There is no mutable shared state, and calls may come in any order.
 */
#include "panel_values.h"

#include <initializer_list>

// All values below are in N/mm² as the product standards give them; every output is
// delivered × 1000 in kN/m².

namespace {

// Every output passes through here, so the unit conversion and the null test exist once. A table
// value of 2.5 N/mm² is stored as 2500 kN/m². A caller that wants only one value passes null for
// the others.
void Setze(double* ziel, double wert_nmm2) {
    if (ziel) *ziel = wert_nmm2 * 1000.0;
}

// Writes the stiffness values of one row (G_05 only when given, i.e. non-negative).
struct Steifigkeit {
    // The order of these fields matters, because the rows and call sites fill them by position:
    // mean E, mean G, then the two lower values.
    double E, G, E_05, G_05;
};
// Marks a missing G_05. It must stay negative, since Setze_Steifigkeit treats zero as a real value
// and would write it.
constexpr double kNichtGegeben = -1.0;

// Only G_05 can be marked as missing; the other three are written whenever their pointer is
// non-null, even when the row holds 0.
void Setze_Steifigkeit(const Steifigkeit& s, double* E_mean, double* G_mean, double* E_05,
                       double* G_05) {
    Setze(E_mean, s.E);
    Setze(G_mean, s.G);
    Setze(E_05, s.E_05);
    // Without a given value the caller's G_05 keeps its old content; it is not cleared to zero.
    if (s.G_05 >= 0.0) Setze(G_05, s.G_05);
}

// Strength values of one row.
struct Festigkeit {
    // Rows are filled by position here too. The compression value perpendicular to the grain comes
    // last, after shear.
    double f_m, f_t, f_c, f_v, f_c90;
};

// Overwrites all five requested outputs, zeros included. Helpers that deliver only some of the
// strengths call Setze for each one instead.
void Setze_Festigkeit(const Festigkeit& f, double* f_m, double* f_t, double* f_c, double* f_v,
                      double* f_c90) {
    Setze(f_m, f.f_m);
    Setze(f_t, f.f_t);
    Setze(f_c, f.f_c);
    Setze(f_v, f.f_v);
    Setze(f_c90, f.f_c90);
}

// Linear search over a short list written at the call site. It lets each product group the kind
// numbers in its own way, as the same kind may fall into different groups for different products.
bool Ist_Art(int art, std::initializer_list<int> arten) {
    for (int a : arten)
        if (a == art) return true;
    return false;
}

constexpr double kZweiDrittel = 2.0 / 3.0;

// ---- thickness classes ----

// Particleboard: > 6..13, > 13..20, > 20..25, > 25..32, > 32..40, > 40..50; -1 outside.
int Spanplatte_Klasse(double t) {
    // Each class runs from above one limit up to and including the next, so seven limits give six
    // classes. The tables indexed by the result must keep six columns in this order.
    static constexpr double kGrenzen[] = {6, 13, 20, 25, 32, 40, 50};
    // The negated comparison also turns away a NaN thickness, which a plain t <= 6 would let
    // through.
    if (!(t > kGrenzen[0])) return -1;
    // The first upper limit that is not exceeded decides. For 16 mm, 13 is too small and 20 fits
    // at k = 2, so the class is 1; exactly 13 mm still gives class 0.
    for (int k = 1; k < 7; ++k)
        if (t <= kGrenzen[k]) return k - 1;
    return -1;
}

// OSB strengths: > 6..10, > 10..18, > 18..25; -1 outside.
int OSB_Klasse(double t) {
    // Exactly 6 mm is outside, and the negated form rejects NaN as well. After this test only the
    // upper limits need checking.
    if (!(t > 6.0)) return -1;
    if (t <= 10.0) return 0;
    if (t <= 18.0) return 1;
    if (t <= 25.0) return 2;
    return -1;
}

// Gypsum plasterboard strengths: 12..13, > 14.5..15.5, > 17.5..18.5; the first class
// includes 12.0 only for the plate-parallel kinds.
int Gipskarton_Klasse(double t, bool mit_12) {
    // The three classes are narrow bands around the board thicknesses with gaps between them. 14
    // mm, for instance, matches no band and ends at -1.
    if ((mit_12 ? t >= 12.0 : t > 12.0) && t <= 13.0) return 0;
    if (t > 14.5 && t <= 15.5) return 1;
    if (t > 17.5 && t <= 18.5) return 2;
    return -1;
}

// ---- OSB (grades 0, 1 share the first column, grade 2 the second) ----

int OSB_Moduln(int spalte, int art, double* E_mean, double* G_mean, double* E_05, double* G_05) {
    static constexpr double kE[2][4] = {{4930, 1980, 3800, 3000}, {6780, 2680, 4300, 3200}};
    static constexpr double kG[2][4] = {{50, 50, 1080, 1080}, {60, 60, 1090, 1090}};
    int zeile;
    // Kinds 2 and 5 share one row. A kind without a row returns 1 and leaves the outputs
    // untouched, which is the convention of all these helpers.
    switch (art) {
    case 0: zeile = 0; break;
    case 1: zeile = 1; break;
    case 2: case 5: zeile = 2; break;
    case 3: zeile = 3; break;
    default: return 1;
    }
    // E_05 is derived as 85 % of the mean: 4930 gives 4190.5 N/mm². No G_05 is delivered for this
    // product.
    const double E = kE[spalte][zeile];
    Setze_Steifigkeit({E, kG[spalte][zeile], 0.85 * E, kNichtGegeben}, E_mean, G_mean, E_05, G_05);
    return 1;
}

int OSB_Festigkeiten(int spalte, int art, double h, double* f_m, double* f_t, double* f_c,
                     double* f_v, double* f_c90) {
    // [column][0 parallel / 1 perpendicular][thickness class]
    static constexpr double kFm[2][2][3] = {{{18.0, 16.4, 14.8}, {9.0, 8.2, 7.4}},
                                            {{24.5, 23.0, 21.0}, {13.0, 12.2, 11.4}}};
    static constexpr double kFt[2][2][3] = {{{9.9, 9.4, 9.0}, {7.2, 7.0, 6.8}},
                                            {{11.9, 11.4, 10.9}, {8.5, 8.2, 8.0}}};
    static constexpr double kFc[2][2][3] = {{{15.9, 15.4, 14.8}, {12.9, 12.7, 12.4}},
                                            {{18.1, 17.6, 17.0}, {14.3, 14.0, 13.7}}};
    static constexpr double kFvPlatte[2] = {1.0, 1.1};
    static constexpr double kFvScheibe[2] = {6.8, 6.9};
    // Compression perpendicular is delivered for every kind and thickness.
    Setze(f_c90, 10.0);
    const int k = OSB_Klasse(h);
    // The perpendicular compression value is already written at this point. For 30 mm the caller
    // therefore receives that one value while the other four outputs keep their previous content.
    if (k < 0) return 1;
    // Kinds are reduced to two choices, direction and plate or panel action, which then select the
    // table entries. Direction 0 is parallel and 1 perpendicular.
    int richtung;
    bool scheibe;
    if (Ist_Art(art, {0, 8})) { richtung = 0; scheibe = false; }
    else if (Ist_Art(art, {1, 4, 9})) { richtung = 1; scheibe = false; }
    else if (art == 2) { richtung = 0; scheibe = true; }
    else if (Ist_Art(art, {3, 5})) { richtung = 1; scheibe = true; }
    else return 1;
    // In panel action the bending strength is taken equal to the tensile strength, so it has no
    // table of its own. Grade 0, kind 2 at 15 mm is class 1 and gives 9.4 for both, with 6.8 for
    // shear.
    const double ft = kFt[spalte][richtung][k];
    Setze(f_m, scheibe ? ft : kFm[spalte][richtung][k]);
    Setze(f_t, ft);
    Setze(f_c, kFc[spalte][richtung][k]);
    Setze(f_v, scheibe ? kFvScheibe[spalte] : kFvPlatte[spalte]);
    return 1;
}

// ---- gypsum plasterboard (grades 0 GKB, 1 GKF, 2 GKBi) ----

int Gipskarton_Moduln(int art, double* E_mean, double* G_mean, double* E_05, double* G_05) {
    // Stiffness depends on the kind alone: the grade is not passed in, and G is 700 for each
    // accepted kind. E_05 is 90 % of the mean, so kind 0 gives 2520 N/mm².
    double E;
    switch (art) {
    case 0: E = 2800; break;
    case 1: E = 2200; break;
    case 2: E = 1200; break;
    case 3: case 5: E = 1000; break;
    default: return 1;
    }
    Setze_Steifigkeit({E, 700, 0.9 * E, kNichtGegeben}, E_mean, G_mean, E_05, G_05);
    return 1;
}

int Gipskarton_Festigkeiten(int guete, int art, double h, double* f_m, double* f_t, double* f_c,
                            double* f_v, double* f_c90) {
    // The grade affects only the compression values; bending, tension and shear are the same for
    // all three grades.
    const bool gkb = guete == 0;
    int gruppe; // 0: kinds 0, 9; 1: kinds 1, 4; 2: kinds 2, 8; 3: kinds 3, 5
    if (Ist_Art(art, {0, 9})) gruppe = 0;
    else if (Ist_Art(art, {1, 4})) gruppe = 1;
    else if (Ist_Art(art, {2, 8})) gruppe = 2;
    else if (Ist_Art(art, {3, 5})) gruppe = 3;
    else return 1;
    // Groups 0 and 2 are the parallel ones, 2 and 3 the panel ones, but only group 0 accepts a
    // thickness of exactly 12.0 mm. The group must therefore be known before the class is looked
    // up.
    const int k = Gipskarton_Klasse(h, gruppe == 0);
    if (k < 0) return 1;
    static constexpr double kFm[4][3] = {
        {6.5, 5.4, 4.2}, {2.0, 1.8, 1.5}, {4.0, 3.8, 3.6}, {2.0, 1.7, 1.4}};
    static constexpr double kFtParallel[3] = {1.7, 1.4, 1.1};
    const bool parallel = gruppe == 0 || gruppe == 2;
    const bool scheibe = gruppe >= 2;
    const double fc_parallel = gkb ? 3.5 : 5.5;
    const double fc_senkrecht = gkb ? 4.2 : 4.8;
    // Grade 0, kind 1 at 12.5 mm is group 1, class 0: bending 2.0, tension 0.7, compression 4.2,
    // shear 0.0 and perpendicular compression 3.5. The zero shear is really written in plate
    // action, so it replaces whatever the caller had preset.
    Setze_Festigkeit({kFm[gruppe][k], parallel ? kFtParallel[k] : 0.7,
                      parallel ? fc_parallel : fc_senkrecht, scheibe ? 1.0 : 0.0,
                      scheibe ? 0.5 : fc_parallel},
                     f_m, f_t, f_c, f_v, f_c90);
    return 1;
}

// ---- plywood (grades F20/10, F20/15, F25/10, F40/30, F50/25, F60/10) ----

// Kind group: 0 = kind 0, 1 = kind 1, 2 = kinds 2 and 5, 3 = kind 3 (stiffness).
int Sperrholz_Moduln(int guete, int art, double* E_mean, double* G_mean, double* E_05,
                     double* G_05) {
    // One row per grade in the order of the heading above, one column per kind group. Adding a
    // grade means extending this table, the G table, the strength table and the count in
    // Platten_Gueten together.
    static constexpr double kE[6][4] = {
        {4000, 2000, 4000, 3000}, {3000, 2500, 4000, 3000}, {5500, 1500, 4500, 2500},
        {6000, 4000, 4400, 4700}, {7000, 2500, 5500, 3650}, {9000, 1000, 5500, 3700}};
    static constexpr double kG[6][4] = {
        {35, 25, 350, 350}, {35, 25, 350, 350}, {25, 25, 500, 500},
        {150, 150, 600, 600}, {150, 200, 600, 700}, {200, 200, 700, 700}};
    int gruppe;
    switch (art) {
    case 0: gruppe = 0; break;
    case 1: gruppe = 1; break;
    case 2: case 5: gruppe = 2; break;
    case 3: gruppe = 3; break;
    default: return 1;
    }
    const double E = kE[guete][gruppe];
    // E_05 is 80 % of the mean here, so the first grade in kind 0 gives 3200 N/mm².
    Setze_Steifigkeit({E, kG[guete][gruppe], 0.8 * E, kNichtGegeben}, E_mean, G_mean, E_05, G_05);
    return 1;
}

// Kind group: 0 = kinds 0, 8; 1 = kinds 1, 4, 9; 2 = kind 2; 3 = kinds 3, 5 (strengths).
int Sperrholz_Festigkeiten(int guete, int art, double* f_m, double* f_t, double* f_c,
                           double* f_v, double* f_c90) {
    // Each entry is a complete strength record, so grade and kind group are enough to find all
    // five values; thickness plays no part for this product.
    static constexpr Festigkeit kWerte[6][4] = {
        {{20, 15, 9, 0.9, 4.0}, {10, 7, 10, 0.6, 4.0}, {9, 9, 15, 3.5, 4.0}, {7, 7, 10, 3.5, 4.0}},
        {{20, 13, 8, 1.0, 4.0}, {15, 7, 13, 0.7, 4.0}, {8, 8, 13, 4.0, 4.0}, {7, 7, 13, 4.0, 4.0}},
        {{25, 18, 18, 1.1, 6.5}, {10, 9, 9, 0.65, 6.5}, {22, 18, 18, 8.0, 4.0}, {14, 9, 9, 8.0, 4.0}},
        {{40, 29, 21, 2.2, 9.0}, {30, 31, 22, 2.2, 9.0}, {29, 29, 21, 9.5, 9.0}, {31, 31, 22, 9.5, 9.0}},
        {{50, 36, 36, 2.2, 9.0}, {25, 24, 17, 2.5, 10.0}, {36, 36, 36, 9.5, 9.0}, {24, 24, 17, 11.0, 4.0}},
        {{60, 36, 36, 2.5, 10.0}, {10, 24, 18, 2.5, 10.0}, {36, 36, 26, 11.0, 10.0}, {24, 24, 18, 11.0, 10.0}},
    };
    int gruppe;
    if (Ist_Art(art, {0, 8})) gruppe = 0;
    else if (Ist_Art(art, {1, 4, 9})) gruppe = 1;
    else if (art == 2) gruppe = 2;
    else if (Ist_Art(art, {3, 5})) gruppe = 3;
    else return 1;
    Setze_Festigkeit(kWerte[guete][gruppe], f_m, f_t, f_c, f_v, f_c90);
    return 1;
}

// ---- particleboard P4..P7 ----

int Spanplatte_Moduln(int guete, int art, double t, double* E_mean, double* G_mean,
                      double* E_05, double* G_05) {
    // [grade][0 plate / 1 panel][class]
    static constexpr double kE[4][2][6] = {
        {{3200, 2900, 2700, 2400, 2100, 1800}, {1800, 1700, 1600, 1400, 1200, 1100}},
        {{3500, 3300, 3000, 2600, 2400, 2100}, {2000, 1900, 1800, 1500, 1400, 1300}},
        {{4400, 4100, 3500, 3300, 3100, 2800}, {2500, 2400, 2100, 1900, 1800, 1700}},
        {{4600, 4200, 4000, 3900, 3500, 3200}, {2600, 2500, 2400, 2300, 2100, 2000}}};
    static constexpr double kGPlatte[6] = {200, 200, 200, 100, 100, 100};
    static constexpr double kGScheibe[4][6] = {{860, 830, 770, 680, 600, 550},
                                               {960, 930, 860, 750, 690, 660},
                                               {1200, 1150, 1050, 950, 900, 880},
                                               {1250, 1200, 1150, 1100, 1050, 1000}};
    // Only kinds 4 and 5 have stiffness values, while the strengths in Mat_Spanplatte_Werte also
    // accept 0, 1, 8 and 9.
    if (art != 4 && art != 5) return 1;
    const int k = Spanplatte_Klasse(t);
    if (k < 0) return 1;
    const int s = art == 4 ? 0 : 1;
    // Grade 0, kind 4 at 16 mm is class 1 and gives E = 2900, G = 200 and E_05 = 2320 N/mm². In
    // plate action G depends on the thickness class only, in panel action on the grade as well.
    const double E = kE[guete][s][k];
    const double G = art == 4 ? kGPlatte[k] : kGScheibe[guete][k];
    Setze_Steifigkeit({E, G, 0.8 * E, kNichtGegeben}, E_mean, G_mean, E_05, G_05);
    return 1;
}

// ---- fibreboard (0 hard, 1 medium) ----

int Faserplatte_Moduln(int guete, int art, double t, double* E_mean, double* G_mean,
                       double* E_05, double* G_05) {
    // This check comes first so that below, any kind other than 4 can be taken as panel action.
    if (art != 4 && art != 5) return 1;
    double E, G;
    if (guete == 0) {
        // The thin class of hard board includes 5.5 mm. At 5 mm, kind 5 gives E = 4800 and G =
        // 2000, with E_05 = 3840 N/mm².
        const bool duenn = t > 3.5 && t <= 5.5;
        E = duenn ? 4800 : 4600;
        G = art == 4 ? 200 : (duenn ? 2000 : 1900);
    } else {
        // Medium board has a single limit at 10 mm, which belongs to the thin class. The kind
        // changes only G; E is the same for plate and panel action.
        const bool duenn = t <= 10.0;
        E = duenn ? 3100 : 2900;
        G = art == 4 ? 100 : (duenn ? 1300 : 1200);
    }
    Setze_Steifigkeit({E, G, 0.8 * E, kNichtGegeben}, E_mean, G_mean, E_05, G_05);
    return 1;
}

int Faserplatte_Festigkeiten(int guete, int art, double h, double* f_m, double* f_t, double* f_c,
                             double* f_v, double* f_c90) {
    // The two kind sets do not overlap, so once either has matched, the choice between the tables
    // needs only one flag.
    const bool platte = Ist_Art(art, {0, 1, 4, 9});
    const bool scheibe = Ist_Art(art, {5, 8});
    if (!platte && !scheibe) return 1;
    if (guete == 0) {
        const int k = (h > 3.5 && h <= 5.5) ? 0 : 1;
        static constexpr Festigkeit kPlatte[2] = {{35, 26, 27, 3.0, 12}, {32, 23, 24, 2.5, 12}};
        static constexpr Festigkeit kScheibe[2] = {{26, 26, 27, 18, 12}, {23, 23, 24, 16, 12}};
        // Panel action takes its bending strength equal to its tensile strength, as the first two
        // numbers of each row show; compression is the same in both tables.
        Setze_Festigkeit(platte ? kPlatte[k] : kScheibe[k], f_m, f_t, f_c, f_v, f_c90);
    } else {
        const int k = h <= 10.0 ? 0 : 1;
        // Planar shear of medium board: 0.3 up to 10 mm and 0.25 above (EN 12369-1).
        static constexpr Festigkeit kPlatte[2] = {{17, 9, 9, 0.3, 8}, {15, 8, 8, 0.25, 8}};
        static constexpr Festigkeit kScheibe[2] = {{9, 9, 9, 5.5, 8}, {8, 8, 8, 4.5, 8}};
        Setze_Festigkeit(platte ? kPlatte[k] : kScheibe[k], f_m, f_t, f_c, f_v, f_c90);
    }
    return 1;
}

// ---- gypsum fibreboard (grades 10, 12.5, 15, 18, 25 mm) ----

int Fermacell_Moduln(int art, double* E_mean, double* G_mean, double* E_05, double* G_05) {
    if (art != 4 && art != 5) return 1;
    // One set of values serves all grades and both kinds. E_05 is written as 0, whereas G_05 is
    // left untouched, so a caller must not divide by the E_05 it gets back.
    Setze_Steifigkeit({3800, 1600, 0.0, kNichtGegeben}, E_mean, G_mean, E_05, G_05);
    return 1;
}

int Fermacell_Festigkeiten(int guete, int art, double* f_m, double* f_t, double* f_c,
                           double* f_v) {
    // The grade already stands for the board thickness, so it indexes the tables directly and no
    // thickness is passed in. There is no parameter for perpendicular compression: the
    // dispatcher's f_c90 stays as the caller preset it.
    if (Ist_Art(art, {0, 1, 4, 9})) {
        static constexpr double kFm[5] = {4.6, 4.3, 4.0, 3.6, 3.0};
        static constexpr double kFv[5] = {1.9, 1.8, 1.7, 1.6, 1.4};
        Setze(f_m, kFm[guete]);
        // Tension and compression are set to zero explicitly in plate action, so an earlier result
        // in the same variables cannot survive.
        Setze(f_t, 0.0);
        Setze(f_c, 0.0);
        Setze(f_v, kFv[guete]);
    } else if (Ist_Art(art, {5, 8})) {
        static constexpr double kFm[5] = {4.3, 4.2, 4.1, 4.0, 3.8};
        static constexpr double kFt[5] = {2.5, 2.4, 2.4, 2.3, 2.1};
        static constexpr double kFv[5] = {3.7, 3.6, 3.5, 3.4, 3.2};
        Setze(f_m, kFm[guete]);
        Setze(f_t, kFt[guete]);
        Setze(f_c, 8.5);
        Setze(f_v, kFv[guete]);
    }
    return 1;
}

// ---- Kerto ----

bool Ist_Hochkant(int art) { return Ist_Art(art, {0, 2, 5, 8}); }
// The two sets share no kind and together cover 0 to 5, 8 and 9. Kinds 6 and 7 belong to neither,
// so each user decides for itself what they give.
bool Ist_Flachkant(int art) { return Ist_Art(art, {1, 3, 4, 9}); }

int Kerto_Moduln(int typ, int guete, int art, double* E_mean, double* G_mean, double* E_05,
                 double* G_05) {
    double E, E05;
    // Stays at the missing marker for MAT_KERTO_S, whose edgewise G_05 is therefore not written.
    // The flatwise branch ignores this variable and derives G_05 from its G of 380, about 253.3
    // N/mm².
    double G05_hochkant = kNichtGegeben;
    if (typ == MAT_KERTO_S) {
        E = 13800;
        E05 = 11600;
    } else {
        E = guete == 0 ? 10000 : 10500;
        E05 = guete == 0 ? 8300 : 8800;
        G05_hochkant = 400;
    }
    // E does not depend on the direction here; edgewise and flatwise differ in the shear moduli
    // only. Kinds 6 and 7 write nothing.
    if (Ist_Hochkant(art))
        Setze_Steifigkeit({E, 600, E05, G05_hochkant}, E_mean, G_mean, E_05, G_05);
    else if (Ist_Flachkant(art))
        Setze_Steifigkeit({E, 380, E05, kZweiDrittel * 380}, E_mean, G_mean, E_05, G_05);
    return 1;
}

int Kerto_Festigkeiten(int typ, int guete, int art, double* f_m, double* f_t, double* f_c,
                       double* f_v, double* f_c90) {
    // [product: Kerto-S, Kerto-Q 21-24, Kerto-Q 27-69][edgewise / flatwise]
    static constexpr Festigkeit kWerte[3][2] = {
        {{44, 35, 35, 4.2, 6.0}, {50, 35, 35, 2.3, 2.2}},
        {{28, 19, 19, 4.5, 9.0}, {32, 19, 19, 1.3, 2.2}},
        {{32, 26, 26, 4.5, 9.0}, {36, 26, 26, 1.3, 2.2}}};
    // MAT_KERTO_S has a single grade and uses row 0; the two grades of MAT_KERTO_Q follow as rows
    // 1 and 2.
    const int p = typ == MAT_KERTO_S ? 0 : 1 + guete;
    if (Ist_Hochkant(art)) Setze_Festigkeit(kWerte[p][0], f_m, f_t, f_c, f_v, f_c90);
    else if (Ist_Flachkant(art)) Setze_Festigkeit(kWerte[p][1], f_m, f_t, f_c, f_v, f_c90);
    else if (art == 6 || art == 7) Setze(f_c90, kWerte[p][0].f_c90);
    return 1;
}

// ---- beech LVL panel, Steico LVL and flange LVL ----

// Stiffness rows by kind group: [0] kinds 2, 5, 8; [1] kinds 3, 9; [2] kinds 4, 6.
using LVL_Steifigkeit = Steifigkeit[3];

int LVL_Moduln(const LVL_Steifigkeit& werte, int art, double* E_mean, double* G_mean,
               double* E_05, double* G_05) {
    int gruppe;
    // Kinds 0, 1 and 7 have no stiffness row and leave the outputs as they were, even though
    // Ist_Hochkant and Ist_Flachkant accept 0 and 1 for the strengths.
    if (Ist_Art(art, {2, 5, 8})) gruppe = 0;
    else if (Ist_Art(art, {3, 9})) gruppe = 1;
    else if (Ist_Art(art, {4, 6})) gruppe = 2;
    else return 1;
    // A row with E = 0 stands for "no values" and must not be written out as zeros.
    // kBaubucheQZwischen depends on this test.
    if (werte[gruppe].E > 0.0) Setze_Steifigkeit(werte[gruppe], E_mean, G_mean, E_05, G_05);
    return 1;
}

constexpr LVL_Steifigkeit kBaubucheS = {{16800, 760, 14900, kZweiDrittel * 760},
                                        {470, 760, 14900, kZweiDrittel * 760},
                                        {16800, 850, 14900, kZweiDrittel * 850}};
constexpr LVL_Steifigkeit kBaubucheQDuenn = {{11800, 820, 10900, kZweiDrittel * 820},
                                             {3500, 820, 10900, kZweiDrittel * 820},
                                             {11800, 430, 10900, kZweiDrittel * 430}};
constexpr LVL_Steifigkeit kBaubucheQDick = {{12800, 820, 11800, kZweiDrittel * 820},
                                            {2000, 820, 11800, kZweiDrittel * 820},
                                            {12800, 430, 11800, kZweiDrittel * 430}};
// Between the two thickness classes only the perpendicular kinds give values.
constexpr LVL_Steifigkeit kBaubucheQZwischen = {{0, 0, 0, 0},
                                                {2000, 820, 11800, kZweiDrittel * 820},
                                                {0, 0, 0, 0}};
// Indexed by grade. The flange LVL shares this table, but the dispatcher admits only its grade 0
// for stiffness, so it always reads the first row.
constexpr LVL_Steifigkeit kSteicoLVLWerte[3] = {
    {{14000, 600, 12000, 400}, {430, 600, 12000, 400}, {14000, 560, 12000, kZweiDrittel * 560}},
    {{10000, 600, 9000, 400}, {3500, 60, 9000, 400}, {10000, 150, 9000, 100}},
    {{10600, 600, 9000, 400}, {3000, 600, 9000, 400}, {10600, 150, 9000, 100}}};

// Thickness limits of "Q 40 mm": stiffness classes end at 24.01 mm, strength classes at
// 24.1 mm; the thick class starts at 26.9 mm for both.
constexpr double kQDuennModuln = 24.01;
constexpr double kQDuennFestigkeit = 24.1;
constexpr double kQDick = 26.9;

int Baubuche_Platte_Moduln(int guete, int art, double t, double* E_mean, double* G_mean,
                           double* E_05, double* G_05) {
    const LVL_Steifigkeit* werte;
    // Grades 0 and 1 ignore the thickness. For grade 2 at 25 mm neither limit applies, so kind 3
    // gives E = 2000 and kind 2 writes nothing.
    if (guete < 2) werte = &kBaubucheS;
    else if (t <= kQDuennModuln) werte = &kBaubucheQDuenn;
    else if (t >= kQDick) werte = &kBaubucheQDick;
    else werte = &kBaubucheQZwischen;
    return LVL_Moduln(*werte, art, E_mean, G_mean, E_05, G_05);
}

int Baubuche_Platte_Festigkeiten(int guete, int nkl, int art, double h, double* f_m, double* f_t,
                                 double* f_c, double* f_v, double* f_c90) {
    const bool hochkant = Ist_Hochkant(art);
    if (!hochkant && !Ist_Flachkant(art)) return 1;
    // Service class 1 raises the compression strengths by a factor of 1.2, already worked into the
    // numbers: 57.5 becomes 69 and 14.0 becomes 16.8. Any other nkl, including 0, takes the lower
    // values.
    const bool nkl1 = nkl == 1;
    if (guete < 2) {
        Setze(f_m, hochkant ? 75 : 80);
        Setze(f_t, 60);
        Setze(f_c, nkl1 ? 69 : 57.5);
        Setze(f_v, 8.0);
        Setze(f_c90, hochkant ? (nkl1 ? 16.8 : 14.0) : (nkl1 ? 12.0 : 10.0));
        return 1;
    }
    // Shear does not depend on the thickness, so it is written before the class is chosen. At 25
    // mm neither branch below applies and shear is the only output filled.
    Setze(f_v, hochkant ? 7.8 : 3.8);
    if (h <= kQDuennFestigkeit) {
        Setze(f_m, hochkant ? 54 : 70);
        Setze(f_t, 46);
        Setze(f_c, nkl1 ? 68.4 : 57.0);
        Setze(f_c90, nkl1 ? 48.0 : 40.0);
    } else if (h >= kQDick) {
        Setze(f_m, hochkant ? 59 : 75);
        Setze(f_t, 49);
        Setze(f_c, nkl1 ? 74.4 : 62.0);
        Setze(f_c90, nkl1 ? 26.4 : 22.0);
    }
    return 1;
}

int Steico_LVL_Festigkeiten(int guete, int art, double* f_m, double* f_t, double* f_c,
                            double* f_v, double* f_c90) {
    // [grade: R, X 21-24, X 27-75][edgewise, flatwise, kind 6]
    static constexpr Festigkeit kWerte[3][3] = {
        {{44, 36, 40, 4.6, 7.5}, {50, 36, 40, 2.6, 3.6}, {44, 36, 40, 4.6, 7.5}},
        {{30, 21, 26, 4.6, 9.0}, {32, 21, 26, 1.1, 4.0}, {30, 21, 26, 4.6, 9.0}},
        {{32, 21, 30, 4.6, 9.0}, {36, 21, 30, 1.1, 4.0}, {32, 22, 30, 4.6, 9.0}}};
    int gruppe;
    // Kind 6 has its own column and must be tested separately, as it is neither edgewise nor
    // flatwise. Kind 7 writes nothing.
    if (Ist_Hochkant(art)) gruppe = 0;
    else if (Ist_Flachkant(art)) gruppe = 1;
    else if (art == 6) gruppe = 2;
    else return 1;
    Setze_Festigkeit(kWerte[guete][gruppe], f_m, f_t, f_c, f_v, f_c90);
    return 1;
}

// Number of built-in grades of the panel and LVL products; 0 for other types. The
// flange LVL knows "LVL R" for stiffness and additionally "LVL X 21-24mm" for strengths.
int Platten_Gueten(MAT_TYP typ, bool festigkeit) {
    // These counts are the bounds that protect the table accesses, so each must match the number
    // of rows in its product's tables. Types without a case give 0, which makes the dispatchers
    // reject every grade.
    switch (typ) {
    case MAT_OSB: return 3;
    case MAT_GIPSKARTON: return 3;
    case MAT_SPERRHOLZ: return 6;
    case MAT_SPANPLATTE: return 4;
    case MAT_FASERPLATTE: return 2;
    case MAT_FERMACELL: return 5;
    case MAT_KERTO_S: return 1;
    case MAT_KERTO_Q: return 2;
    case MAT_BAUBUCHE_PLATTE: return 3;
    case MAT_STEICO_LVL: return 3;
    // For strengths, grade 1 reads the second row of the Steico_LVL_Festigkeiten table. A
    // stiffness request with the same grade returns 0.
    case MAT_STEICO_GURT_LVL: return festigkeit ? 2 : 1;
    default: return 0;
    }
}

} // namespace

// Either count would do for this test, since both are positive for exactly the same types.
int Mat_Ist_Plattenwerkstoff(MAT_TYP typ) { return Platten_Gueten(typ, true) > 0; }

int Mat_Platten_Gueten(MAT_TYP typ) { return Platten_Gueten(typ, false); }

int Mat_Platten_Moduln(MAT_TYP typ, MAT_GUETE guete, MAT_BEANSPRUCHUNG art, double t,
                       double* E_mean, double* G_mean, double* E_05, double* G_05) {
    if (guete < 0 || guete >= Platten_Gueten(typ, false)) return 0;
    switch (typ) {
    // Folds the three grades onto two table columns: 0 and 1 read column 0, grade 2 reads column
    // 1.
    case MAT_OSB: return OSB_Moduln(guete == 2 ? 1 : 0, art, E_mean, G_mean, E_05, G_05);
    case MAT_GIPSKARTON: return Gipskarton_Moduln(art, E_mean, G_mean, E_05, G_05);
    case MAT_SPERRHOLZ: return Sperrholz_Moduln(guete, art, E_mean, G_mean, E_05, G_05);
    case MAT_SPANPLATTE: return Spanplatte_Moduln(guete, art, t, E_mean, G_mean, E_05, G_05);
    case MAT_FASERPLATTE: return Faserplatte_Moduln(guete, art, t, E_mean, G_mean, E_05, G_05);
    case MAT_FERMACELL: return Fermacell_Moduln(art, E_mean, G_mean, E_05, G_05);
    case MAT_KERTO_S:
    case MAT_KERTO_Q: return Kerto_Moduln(typ, guete, art, E_mean, G_mean, E_05, G_05);
    case MAT_BAUBUCHE_PLATTE:
        return Baubuche_Platte_Moduln(guete, art, t, E_mean, G_mean, E_05, G_05);
    case MAT_STEICO_LVL:
    case MAT_STEICO_GURT_LVL: return LVL_Moduln(kSteicoLVLWerte[guete], art, E_mean, G_mean, E_05, G_05);
    default: return 0;
    }
}

int Mat_Platten_Festigkeiten(MAT_TYP typ, MAT_GUETE guete, int nkl, MAT_BEANSPRUCHUNG art,
                             double h, double* f_m, double* f_t, double* f_c, double* f_v,
                             double* f_c90) {
    if (guete < 0 || guete >= Platten_Gueten(typ, true)) return 0;
    switch (typ) {
    case MAT_OSB:
        return OSB_Festigkeiten(guete == 2 ? 1 : 0, art, h, f_m, f_t, f_c, f_v, f_c90);
    case MAT_GIPSKARTON: return Gipskarton_Festigkeiten(guete, art, h, f_m, f_t, f_c, f_v, f_c90);
    case MAT_SPERRHOLZ: return Sperrholz_Festigkeiten(guete, art, f_m, f_t, f_c, f_v, f_c90);
    case MAT_SPANPLATTE:
        // The result is dropped on purpose of the return convention: a thickness or kind without
        // values gives 0 there but must still count as a known material here.
        Mat_Spanplatte_Werte(guete, art, h, f_m, f_t, f_c, f_v, f_c90);
        return 1;
    case MAT_FASERPLATTE: return Faserplatte_Festigkeiten(guete, art, h, f_m, f_t, f_c, f_v, f_c90);
    case MAT_FERMACELL: return Fermacell_Festigkeiten(guete, art, f_m, f_t, f_c, f_v);
    case MAT_KERTO_S:
    case MAT_KERTO_Q: return Kerto_Festigkeiten(typ, guete, art, f_m, f_t, f_c, f_v, f_c90);
    case MAT_BAUBUCHE_PLATTE:
        return Baubuche_Platte_Festigkeiten(guete, nkl, art, h, f_m, f_t, f_c, f_v, f_c90);
    case MAT_STEICO_LVL:
    case MAT_STEICO_GURT_LVL: return Steico_LVL_Festigkeiten(guete, art, f_m, f_t, f_c, f_v, f_c90);
    default: return 0;
    }
}

int Mat_Spanplatte_Werte(MAT_GUETE guete, MAT_BEANSPRUCHUNG art, double t, double* f_m,
                         double* f_t, double* f_c, double* f_v, double* f_c90) {
    // [grade P4..P7][thickness class]
    static constexpr double kFmPlatte[4][6] = {{14.2, 12.5, 10.8, 9.2, 7.5, 5.8},
                                               {15.0, 13.3, 11.7, 10.0, 8.3, 7.5},
                                               {16.5, 15.0, 13.3, 12.5, 11.7, 10.0},
                                               {18.3, 16.7, 15.4, 14.2, 13.3, 12.5}};
    static constexpr double kFt[4][6] = {{8.9, 7.9, 6.9, 6.1, 5.0, 4.4},
                                         {9.4, 8.5, 7.4, 6.6, 5.6, 5.6},
                                         {10.5, 9.5, 8.5, 8.3, 7.8, 7.5},
                                         {11.5, 10.6, 9.8, 9.4, 9.0, 8.0}};
    static constexpr double kFc[4][6] = {{12.0, 11.1, 9.6, 9.0, 7.6, 6.1},
                                         {12.7, 11.8, 10.3, 9.8, 8.5, 7.8},
                                         {14.1, 13.3, 12.8, 12.2, 11.9, 10.4},
                                         {15.5, 14.7, 13.7, 13.5, 13.2, 13.0}};
    static constexpr double kFvPlatte[4][6] = {{1.8, 1.6, 1.4, 1.2, 1.1, 1.0},
                                               {1.9, 1.7, 1.5, 1.3, 1.2, 1.0},
                                               {1.9, 1.7, 1.7, 1.7, 1.7, 1.7},
                                               {2.4, 2.2, 2.0, 1.9, 1.9, 1.8}};
    static constexpr double kFvScheibe[4][6] = {{6.6, 6.1, 5.5, 4.8, 4.4, 4.2},
                                                {7.0, 6.5, 5.9, 5.2, 4.8, 4.4},
                                                {7.8, 7.3, 6.8, 6.5, 6.0, 5.5},
                                                {8.6, 8.1, 7.9, 7.4, 7.2, 7.0}};
    // Perpendicular compression in plate action depends on the thickness class only, not on the
    // grade.
    static constexpr double kFc90Platte[6] = {10, 10, 10, 8, 6, 6};
    // The grade is tested again because this function is public and can be reached without the
    // dispatcher.
    if (guete < 0 || guete > 3) return 0;
    const int k = Spanplatte_Klasse(t);
    if (k < 0) return 0;
    if (Ist_Art(art, {0, 1, 4, 9})) {
        Setze_Festigkeit({kFmPlatte[guete][k], kFt[guete][k], kFc[guete][k], kFvPlatte[guete][k],
                          kFc90Platte[k]},
                         f_m, f_t, f_c, f_v, f_c90);
        return 1;
    }
    // Panel action reuses table values: bending equals tension, and perpendicular compression
    // equals compression. Grade 0 at 16 mm gives 7.9 for the first pair, 11.1 for the second and
    // 6.1 for shear.
    if (Ist_Art(art, {5, 8})) {
        Setze_Festigkeit({kFt[guete][k], kFt[guete][k], kFc[guete][k], kFvScheibe[guete][k],
                          kFc[guete][k]},
                         f_m, f_t, f_c, f_v, f_c90);
        return 1;
    }
    return 0;
}

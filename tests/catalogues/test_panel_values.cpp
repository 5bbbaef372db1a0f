/*
 * Table-driven tests for the two panel lookups, Mat_Moduln for stiffness and Mat_Festigkeiten for
 * strengths. A table row holds the inputs, the expected return code and the expected outputs; a
 * Pruefe overload picked by the row type makes the call and compares the results. Every output
 * starts at the sentinel kUnberuehrt, so a row can tell a value that was written, even 0.0, from
 * one that was left alone. The rows share no state and may stand in any order. The last two tests
 * run sample rows under both annex settings and compare the grade counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "mat_lookup.h"
#include "nad_zustand.h"
#include "panel_values.h"

// Values are given in N/mm² below and compared in kN/m². A "-" (kLeer) marks an output
// the lookup must leave untouched.

namespace {

// NaN can never collide with a real table value, but it also compares unequal to itself, so the
// helpers must detect it with std::isnan and not with ==.
constexpr double kLeer = NAN;

// Rows fill this aggregate by position, so the field order is part of every table. A row that is
// too short still compiles, and its missing trailing fields become 0.0, which means "expect a
// written zero" and not "expect untouched". Write X out for each output that must stay alone.
struct Moduln_Fall {
    int typ, guete, art;
    double t;
    // Expected return code. In the stiffness tables it is 0 just for a grade beyond the material's
    // last one; an unsupported kind or thickness of a known grade still expects 1, with the
    // outputs untouched. A return of 1 therefore does not prove that anything was written.
    int ergebnis;
    double E, G, E05, G05;
};

// Compares one output. The expected value is scaled from N/mm² to kN/m², so 4930 is checked as
// 4,930,000. The message repeats the row's inputs because the loops over the tables print no
// index.
void Pruefe_Wert(double ist, double soll_nmm2, const char* was, const Moduln_Fall& f) {
    // The untouched case needs exact equality, since the sentinel must survive bit for bit.
    // Written values get a tolerance of 1e-6 kN/m², which absorbs rounding in products such as
    // 0.85 * 4930 * 1000 and is far below any difference between table values.
    if (std::isnan(soll_nmm2))
        EXPECT_EQ(ist, kUnberuehrt) << was << " " << f.typ << "/" << f.guete << " kind " << f.art << " t " << f.t;
    else
        EXPECT_NEAR(ist, soll_nmm2 * 1000.0, 1e-6) << was << " " << f.typ << "/" << f.guete << " kind " << f.art << " t " << f.t;
}

// The EXPECT macros do not stop the test, so one wrong output still lets the other outputs and the
// remaining rows be checked.
void Pruefe(const Moduln_Fall& f) {
    // Fresh sentinels for each row; reusing the variables would let a value from the previous row
    // pass or fail the untouched check.
    double E = kUnberuehrt, G = kUnberuehrt, E05 = kUnberuehrt, G05 = kUnberuehrt;
    EXPECT_EQ(Mat_Moduln(f.typ, f.guete, f.art, f.t, &E, &G, &E05, &G05), f.ergebnis)
        << f.typ << "/" << f.guete << " kind " << f.art << " t " << f.t;
    Pruefe_Wert(E, f.E, "E", f);
    Pruefe_Wert(G, f.G, "G", f);
    Pruefe_Wert(E05, f.E05, "E05", f);
    Pruefe_Wert(G05, f.G05, "G05", f);
}

// The strength counterpart of Moduln_Fall, also filled by position. It has one more input, nkl,
// placed between grade and kind, so rows cannot be copied from one table type to the other without
// shifting the columns.
struct Fest_Fall {
    // The service class nkl varies only in the beech panel table; the other strength rows all use
    // 1.
    int typ, guete, nkl, art;
    double h;
    int ergebnis;
    double f_m, f_t, f_c, f_v, f_c90;
};

void Pruefe(const Fest_Fall& f) {
    // Five slots for the strengths and a sixth for k_h, which has no column in the row and is
    // checked separately after the loop.
    double w[6] = {kUnberuehrt, kUnberuehrt, kUnberuehrt, kUnberuehrt, kUnberuehrt, kUnberuehrt};
    // The sixth argument is fixed at 100.0, so no row tests its influence.
    EXPECT_EQ(Mat_Festigkeiten(f.typ, f.guete, f.nkl, f.art, f.h, 100.0, &w[0], &w[1], &w[2], &w[3],
                               &w[4], &w[5]),
              f.ergebnis)
        << f.typ << "/" << f.guete << " kind " << f.art << " h " << f.h;
    // The order here must match both namen and the pointers &w[0] to &w[4] above; swapping entries
    // in just one of them would compare a strength with the wrong column.
    const double soll[5] = {f.f_m, f.f_t, f.f_c, f.f_v, f.f_c90};
    const char* namen[5] = {"f_m", "f_t", "f_c", "f_v", "f_c90"};
    for (int i = 0; i < 5; ++i) {
        if (std::isnan(soll[i]))
            EXPECT_EQ(w[i], kUnberuehrt) << namen[i] << " " << f.typ << "/" << f.guete << " kind " << f.art << " h " << f.h;
        else
            EXPECT_NEAR(w[i], soll[i] * 1000.0, 1e-6) << namen[i] << " " << f.typ << "/" << f.guete << " kind " << f.art << " h " << f.h;
    }
    // No size factor for panels and LVL: k_h is never written.
    EXPECT_EQ(w[5], kUnberuehrt) << f.typ << "/" << f.guete;
}

// Ratio of the last column to the G column in many LVL rows: Z * 380 gives 253.33 N/mm², compared
// as 253,333.3 kN/m². Rows that state 400 or 100 directly take the figure as it stands.
constexpr double Z = 2.0 / 3.0;
// Short alias that keeps the table columns narrow.
const double X = kLeer;

} // namespace

TEST(PanelModuln, OsbGypsumPlywood) {
    // Reading the first row: OSB grade 0, kind 0, 15 mm must return 1 and write 4930, 50 and 0.85
    // * 4930 = 4190.5 N/mm², and must leave the fourth output alone.
    const Moduln_Fall faelle[] = {
        // OSB 2 and OSB 3 share a column; E_05 = 0.85 E, G_05 not written.
        {MAT_OSB, 0, 0, 15, 1, 4930, 50, 0.85 * 4930, X},
        {MAT_OSB, 1, 1, 15, 1, 1980, 50, 0.85 * 1980, X},
        {MAT_OSB, 1, 5, 15, 1, 3800, 1080, 0.85 * 3800, X}, // kind 5: panel parallel
        {MAT_OSB, 2, 3, 15, 1, 3200, 1090, 0.85 * 3200, X},
        {MAT_OSB, 2, 2, 15, 1, 4300, 1090, 0.85 * 4300, X},
        {MAT_OSB, 1, 4, 15, 1, X, X, X, X},
        {MAT_OSB, 1, 6, 15, 1, X, X, X, X},
        {MAT_OSB, 3, 0, 15, 0, X, X, X, X},
        // Gypsum plasterboard: G 700, E_05 = 0.9 E.
        {MAT_GIPSKARTON, 0, 0, 12.5, 1, 2800, 700, 0.9 * 2800, X},
        {MAT_GIPSKARTON, 1, 1, 12.5, 1, 2200, 700, 0.9 * 2200, X},
        {MAT_GIPSKARTON, 2, 2, 12.5, 1, 1200, 700, 0.9 * 1200, X},
        {MAT_GIPSKARTON, 2, 5, 12.5, 1, 1000, 700, 900, X},
        {MAT_GIPSKARTON, 0, 4, 12.5, 1, X, X, X, X},
        {MAT_GIPSKARTON, 3, 0, 12.5, 0, X, X, X, X},
        // Plywood: E_05 = 0.8 E.
        {MAT_SPERRHOLZ, 0, 1, 20, 1, 2000, 25, 1600, X},
        {MAT_SPERRHOLZ, 4, 2, 20, 1, 5500, 600, 4400, X},
        {MAT_SPERRHOLZ, 4, 3, 20, 1, 3650, 700, 2920, X},
        {MAT_SPERRHOLZ, 5, 0, 20, 1, 9000, 200, 7200, X},
        {MAT_SPERRHOLZ, 3, 9, 20, 1, X, X, X, X},
        {MAT_SPERRHOLZ, 6, 0, 20, 0, X, X, X, X},
    };
    for (const auto& f : faelle) Pruefe(f);
}

// The thicknesses sit in pairs on either side of a class limit, and the upper limit belongs to the
// lower class: particleboard grade 0 gives 3200 at 13.0 mm and 2900 at 13.01 mm. The lowest limit
// is excluded, so 6.0 mm writes nothing while 6.01 mm does. Keep both rows of a pair when a limit
// changes, or a swap of < and <= goes unnoticed.
TEST(PanelModuln, ParticleboardAndFibreboardThicknessClasses) {
    // The third output is 0.8 times the first for particleboard and fibreboard, for example 0.8 *
    // 3200 = 2560. The 0.0 in the gypsum fibreboard rows is a value that must be written, unlike
    // X.
    const Moduln_Fall faelle[] = {
        {MAT_SPANPLATTE, 0, 4, 6.0, 1, X, X, X, X},
        {MAT_SPANPLATTE, 0, 4, 6.01, 1, 3200, 200, 2560, X},
        {MAT_SPANPLATTE, 0, 4, 13.0, 1, 3200, 200, 2560, X},
        {MAT_SPANPLATTE, 0, 4, 13.01, 1, 2900, 200, 2320, X},
        {MAT_SPANPLATTE, 1, 5, 25.0, 1, 1800, 860, 1440, X},
        {MAT_SPANPLATTE, 1, 5, 25.01, 1, 1500, 750, 1200, X},
        {MAT_SPANPLATTE, 2, 4, 32.0, 1, 3300, 100, 2640, X},
        {MAT_SPANPLATTE, 3, 5, 50.0, 1, 2000, 1000, 1600, X},
        {MAT_SPANPLATTE, 3, 5, 50.01, 1, X, X, X, X},
        {MAT_SPANPLATTE, 0, 0, 20, 1, X, X, X, X},
        {MAT_SPANPLATTE, 4, 4, 20, 0, X, X, X, X},
        // Hard board: 3.5 < t ≤ 5.5 is the thin class.
        {MAT_FASERPLATTE, 0, 4, 3.5, 1, 4600, 200, 3680, X},
        {MAT_FASERPLATTE, 0, 5, 3.51, 1, 4800, 2000, 3840, X},
        {MAT_FASERPLATTE, 0, 5, 5.5, 1, 4800, 2000, 3840, X},
        {MAT_FASERPLATTE, 0, 5, 5.51, 1, 4600, 1900, 3680, X},
        // Medium board: up to 10 mm the thin class.
        {MAT_FASERPLATTE, 1, 4, 10.0, 1, 3100, 100, 2480, X},
        {MAT_FASERPLATTE, 1, 5, 10.0, 1, 3100, 1300, 2480, X},
        {MAT_FASERPLATTE, 1, 5, 10.01, 1, 2900, 1200, 2320, X},
        {MAT_FASERPLATTE, 1, 0, 10.0, 1, X, X, X, X},
        {MAT_FASERPLATTE, 2, 4, 10.0, 0, X, X, X, X},
        // Gypsum fibreboard: E_05 is delivered as 0.0.
        {MAT_FERMACELL, 0, 4, 10, 1, 3800, 1600, 0.0, X},
        {MAT_FERMACELL, 4, 5, 25, 1, 3800, 1600, 0.0, X},
        {MAT_FERMACELL, 2, 0, 15, 1, X, X, X, X},
        {MAT_FERMACELL, 5, 4, 15, 0, X, X, X, X},
    };
    for (const auto& f : faelle) Pruefe(f);
}

TEST(PanelModuln, KertoBeechPanelSteicoLvl) {
    // For "Q 40 mm" the rows 24.01, 24.02 and 24.05 pin the edge of the gap: kind 3 still gets the
    // thin 3500 at 24.01, kind 9 already gets the thick 2000 at 24.02, and kind 2 gets nothing at
    // 24.05.
    const Moduln_Fall faelle[] = {
        {MAT_KERTO_S, 0, 0, 40, 1, 13800, 600, 11600, X},
        {MAT_KERTO_S, 0, 4, 40, 1, 13800, 380, 11600, Z * 380},
        {MAT_KERTO_S, 0, 6, 40, 1, X, X, X, X},
        {MAT_KERTO_S, 1, 0, 40, 0, X, X, X, X},
        {MAT_KERTO_Q, 0, 8, 40, 1, 10000, 600, 8300, 400},
        {MAT_KERTO_Q, 1, 2, 40, 1, 10500, 600, 8800, 400},
        {MAT_KERTO_Q, 1, 9, 40, 1, 10500, 380, 8800, Z * 380},
        // Beech LVL panel "S 40 mm" and "S 60 mm".
        {MAT_BAUBUCHE_PLATTE, 0, 2, 40, 1, 16800, 760, 14900, Z * 760},
        {MAT_BAUBUCHE_PLATTE, 1, 9, 60, 1, 470, 760, 14900, Z * 760},
        {MAT_BAUBUCHE_PLATTE, 1, 6, 60, 1, 16800, 850, 14900, Z * 850},
        {MAT_BAUBUCHE_PLATTE, 0, 0, 40, 1, X, X, X, X},
        {MAT_BAUBUCHE_PLATTE, 0, 7, 40, 1, X, X, X, X},
        // "Q 40 mm": thin up to 24.01 mm, thick from 26.9 mm; between them only the
        // perpendicular kinds, with the thick values.
        {MAT_BAUBUCHE_PLATTE, 2, 2, 24.01, 1, 11800, 820, 10900, Z * 820},
        {MAT_BAUBUCHE_PLATTE, 2, 3, 24.01, 1, 3500, 820, 10900, Z * 820},
        {MAT_BAUBUCHE_PLATTE, 2, 4, 20, 1, 11800, 430, 10900, Z * 430},
        {MAT_BAUBUCHE_PLATTE, 2, 2, 24.05, 1, X, X, X, X},
        {MAT_BAUBUCHE_PLATTE, 2, 2, 25, 1, X, X, X, X},
        {MAT_BAUBUCHE_PLATTE, 2, 6, 25, 1, X, X, X, X},
        {MAT_BAUBUCHE_PLATTE, 2, 3, 25, 1, 2000, 820, 11800, Z * 820},
        {MAT_BAUBUCHE_PLATTE, 2, 9, 24.02, 1, 2000, 820, 11800, Z * 820},
        {MAT_BAUBUCHE_PLATTE, 2, 5, 26.9, 1, 12800, 820, 11800, Z * 820},
        {MAT_BAUBUCHE_PLATTE, 2, 6, 40, 1, 12800, 430, 11800, Z * 430},
        {MAT_BAUBUCHE_PLATTE, 3, 2, 40, 0, X, X, X, X},
        // Steico LVL and the flange LVL ("LVL R" only).
        {MAT_STEICO_LVL, 0, 8, 45, 1, 14000, 600, 12000, 400},
        {MAT_STEICO_LVL, 0, 3, 45, 1, 430, 600, 12000, 400},
        {MAT_STEICO_LVL, 0, 4, 45, 1, 14000, 560, 12000, Z * 560},
        {MAT_STEICO_LVL, 1, 9, 21, 1, 3500, 60, 9000, 400},
        {MAT_STEICO_LVL, 1, 6, 21, 1, 10000, 150, 9000, 100},
        {MAT_STEICO_LVL, 2, 5, 45, 1, 10600, 600, 9000, 400},
        {MAT_STEICO_LVL, 2, 3, 45, 1, 3000, 600, 9000, 400},
        {MAT_STEICO_LVL, 2, 1, 45, 1, X, X, X, X},
        {MAT_STEICO_LVL, 3, 2, 45, 0, X, X, X, X},
        {MAT_STEICO_GURT_LVL, 0, 2, 45, 1, 14000, 600, 12000, 400},
        {MAT_STEICO_GURT_LVL, 1, 2, 45, 0, X, X, X, X},
    };
    for (const auto& f : faelle) Pruefe(f);
}

// For a known OSB grade f_c90 is written whatever the kind and thickness, so rows outside the
// classes (6.0, 25.01) or with kinds 6 and 7 still expect 10 while the other four strengths stay
// untouched. Only the unknown grade 3 leaves all five alone.
TEST(PanelFestigkeiten, OsbThicknessClassesAndCompressionPerpendicular) {
    const Fest_Fall faelle[] = {
        {MAT_OSB, 1, 1, 0, 10.0, 1, 18.0, 9.9, 15.9, 1.0, 10},
        {MAT_OSB, 1, 1, 0, 10.01, 1, 16.4, 9.4, 15.4, 1.0, 10},
        {MAT_OSB, 0, 1, 8, 25.0, 1, 14.8, 9.0, 14.8, 1.0, 10},
        {MAT_OSB, 1, 1, 0, 25.01, 1, X, X, X, X, 10},
        {MAT_OSB, 1, 1, 0, 6.0, 1, X, X, X, X, 10},
        {MAT_OSB, 1, 1, 6, 15.0, 1, X, X, X, X, 10},
        {MAT_OSB, 2, 1, 7, 15.0, 1, X, X, X, X, 10},
        {MAT_OSB, 2, 1, 1, 6.01, 1, 13.0, 8.5, 14.3, 1.1, 10},
        {MAT_OSB, 2, 1, 4, 18.0, 1, 12.2, 8.2, 14.0, 1.1, 10},
        {MAT_OSB, 2, 1, 2, 18.0, 1, 11.4, 11.4, 17.6, 6.9, 10},
        // Kind 5: panel perpendicular (while the stiffness lookup takes panel parallel).
        {MAT_OSB, 0, 1, 5, 20.0, 1, 6.8, 6.8, 12.4, 6.8, 10},
        {MAT_OSB, 1, 1, 3, 12.0, 1, 7.0, 7.0, 12.7, 6.8, 10},
        {MAT_OSB, 3, 1, 0, 12.0, 0, X, X, X, X, X},
    };
    for (const auto& f : faelle) Pruefe(f);
}

// The classes do not join up: 13.01 and 14.5 mm lie in a gap and 18.51 mm lies beyond the last
// class, and there even f_c90 stays untouched, unlike OSB. The return code is still 1, because the
// grade is known. A 0.0 for f_v is a written zero.
TEST(PanelFestigkeiten, GypsumPlasterboard) {
    const Fest_Fall faelle[] = {
        // 12.0 belongs to the first class only for the plate-parallel kinds 0 and 9.
        {MAT_GIPSKARTON, 0, 1, 0, 12.0, 1, 6.5, 1.7, 3.5, 0.0, 3.5},
        {MAT_GIPSKARTON, 0, 1, 9, 12.0, 1, 6.5, 1.7, 3.5, 0.0, 3.5},
        {MAT_GIPSKARTON, 0, 1, 1, 12.0, 1, X, X, X, X, X},
        {MAT_GIPSKARTON, 0, 1, 2, 12.0, 1, X, X, X, X, X},
        {MAT_GIPSKARTON, 1, 1, 1, 12.5, 1, 2.0, 0.7, 4.8, 0.0, 5.5},
        {MAT_GIPSKARTON, 1, 1, 4, 13.0, 1, 2.0, 0.7, 4.8, 0.0, 5.5},
        {MAT_GIPSKARTON, 0, 1, 0, 13.01, 1, X, X, X, X, X},
        {MAT_GIPSKARTON, 0, 1, 0, 14.5, 1, X, X, X, X, X},
        {MAT_GIPSKARTON, 2, 1, 8, 14.51, 1, 3.8, 1.4, 5.5, 1.0, 0.5},
        {MAT_GIPSKARTON, 2, 1, 2, 15.5, 1, 3.8, 1.4, 5.5, 1.0, 0.5},
        {MAT_GIPSKARTON, 0, 1, 5, 18.5, 1, 1.4, 0.7, 4.2, 1.0, 0.5},
        {MAT_GIPSKARTON, 0, 1, 3, 17.6, 1, 1.4, 0.7, 4.2, 1.0, 0.5},
        {MAT_GIPSKARTON, 1, 1, 0, 18.0, 1, 4.2, 1.1, 5.5, 0.0, 5.5},
        {MAT_GIPSKARTON, 0, 1, 0, 18.51, 1, X, X, X, X, X},
        {MAT_GIPSKARTON, 0, 1, 6, 12.5, 1, X, X, X, X, X},
        {MAT_GIPSKARTON, 0, 1, 7, 12.5, 1, X, X, X, X, X},
        {MAT_GIPSKARTON, 3, 1, 0, 12.5, 0, X, X, X, X, X},
    };
    for (const auto& f : faelle) Pruefe(f);
}

// Both 5 mm and 50 mm deliver values, so thickness must not limit the lookup; only an unsupported
// kind such as 6 leaves the outputs alone.
TEST(PanelFestigkeiten, PlywoodHasNoThicknessClasses) {
    const Fest_Fall faelle[] = {
        {MAT_SPERRHOLZ, 0, 1, 8, 5, 1, 20, 15, 9, 0.9, 4.0},
        {MAT_SPERRHOLZ, 2, 1, 4, 50, 1, 10, 9, 9, 0.65, 6.5},
        {MAT_SPERRHOLZ, 3, 1, 9, 18, 1, 30, 31, 22, 2.2, 9.0},
        {MAT_SPERRHOLZ, 4, 1, 2, 18, 1, 36, 36, 36, 9.5, 9.0},
        {MAT_SPERRHOLZ, 4, 1, 5, 18, 1, 24, 24, 17, 11.0, 4.0},
        {MAT_SPERRHOLZ, 5, 1, 1, 18, 1, 10, 24, 18, 2.5, 10.0},
        {MAT_SPERRHOLZ, 1, 1, 3, 18, 1, 7, 7, 13, 4.0, 4.0},
        {MAT_SPERRHOLZ, 1, 1, 6, 18, 1, X, X, X, X, X},
        {MAT_SPERRHOLZ, 6, 1, 0, 18, 0, X, X, X, X, X},
    };
    for (const auto& f : faelle) Pruefe(f);
}

// Here f_c90 depends on the thickness class for the plate kinds, falling from 10 at 25.0 mm to 8
// at 25.01 mm for grade 1, so outside the classes it is left untouched too.
TEST(PanelFestigkeiten, ParticleboardThicknessClasses) {
    const Fest_Fall faelle[] = {
        // P4 plate at 30 mm: f_c 9.0 (the same as the panel kind), f_c,90 8.
        {MAT_SPANPLATTE, 0, 1, 1, 30, 1, 9.2, 6.1, 9.0, 1.2, 8},
        {MAT_SPANPLATTE, 0, 1, 0, 6.0, 1, X, X, X, X, X},
        {MAT_SPANPLATTE, 0, 1, 0, 6.01, 1, 14.2, 8.9, 12.0, 1.8, 10},
        {MAT_SPANPLATTE, 1, 1, 4, 25.0, 1, 11.7, 7.4, 10.3, 1.5, 10},
        {MAT_SPANPLATTE, 1, 1, 9, 25.01, 1, 10.0, 6.6, 9.8, 1.3, 8},
        {MAT_SPANPLATTE, 2, 1, 0, 32.01, 1, 11.7, 7.8, 11.9, 1.7, 6},
        {MAT_SPANPLATTE, 3, 1, 0, 50.0, 1, 12.5, 8.0, 13.0, 1.8, 6},
        {MAT_SPANPLATTE, 3, 1, 0, 50.01, 1, X, X, X, X, X},
        // Panel: f_m = f_t and f_c,90 = f_c.
        {MAT_SPANPLATTE, 3, 1, 8, 45, 1, 8.0, 8.0, 13.0, 7.0, 13.0},
        {MAT_SPANPLATTE, 2, 1, 5, 13.0, 1, 10.5, 10.5, 14.1, 7.8, 14.1},
        {MAT_SPANPLATTE, 0, 1, 2, 20, 1, X, X, X, X, X},
        {MAT_SPANPLATTE, 0, 1, 6, 20, 1, X, X, X, X, X},
        {MAT_SPANPLATTE, 4, 1, 0, 20, 0, X, X, X, X, X},
    };
    for (const auto& f : faelle) Pruefe(f);

    double fc90 = kUnberuehrt;
    // The direct call reports a thickness outside the classes with 0, whereas Mat_Festigkeiten
    // returns 1 for the same situation. It must also accept null for outputs the caller does not
    // want.
    EXPECT_EQ(Mat_Spanplatte_Werte(0, 0, 0.0, nullptr, nullptr, nullptr, nullptr, &fc90), 0);
    // Has to come before the next call, which reuses fc90 and overwrites the sentinel.
    EXPECT_EQ(fc90, kUnberuehrt);
    EXPECT_EQ(Mat_Spanplatte_Werte(1, 5, 16.0, nullptr, nullptr, nullptr, nullptr, &fc90), 1);
    // Stated directly in kN/m², without the factor 1000 of the tables: 11.8 N/mm².
    EXPECT_DOUBLE_EQ(fc90, 11800);
}

// In these rows f_c90 follows the board type and not the thickness class: 12 for hard board and 8
// for medium board. The zeros for gypsum fibreboard tension and compression in kinds 0, 1 and 9
// must really be written; kinds 5 and 8 have non-zero values there.
TEST(PanelFestigkeiten, FibreboardAndGypsumFibreboard) {
    const Fest_Fall faelle[] = {
        {MAT_FASERPLATTE, 0, 1, 0, 3.5, 1, 32, 23, 24, 2.5, 12},
        {MAT_FASERPLATTE, 0, 1, 1, 5.5, 1, 35, 26, 27, 3.0, 12},
        {MAT_FASERPLATTE, 0, 1, 9, 5.51, 1, 32, 23, 24, 2.5, 12},
        {MAT_FASERPLATTE, 0, 1, 5, 4.0, 1, 26, 26, 27, 18, 12},
        {MAT_FASERPLATTE, 0, 1, 8, 8.0, 1, 23, 23, 24, 16, 12},
        {MAT_FASERPLATTE, 1, 1, 4, 10.0, 1, 17, 9, 9, 0.3, 8},
        // Planar shear of medium board above 10 mm: 0.25 N/mm² (EN 12369-1).
        {MAT_FASERPLATTE, 1, 1, 4, 10.01, 1, 15, 8, 8, 0.25, 8},
        {MAT_FASERPLATTE, 1, 1, 5, 10.0, 1, 9, 9, 9, 5.5, 8},
        {MAT_FASERPLATTE, 1, 1, 8, 12.0, 1, 8, 8, 8, 4.5, 8},
        {MAT_FASERPLATTE, 1, 1, 2, 12.0, 1, X, X, X, X, X},
        {MAT_FASERPLATTE, 2, 1, 0, 12.0, 0, X, X, X, X, X},
        // Gypsum fibreboard: f_c,90 never written.
        {MAT_FERMACELL, 0, 1, 0, 10, 1, 4.6, 0.0, 0.0, 1.9, X},
        {MAT_FERMACELL, 1, 1, 1, 12.5, 1, 4.3, 0.0, 0.0, 1.8, X},
        {MAT_FERMACELL, 4, 1, 9, 25, 1, 3.0, 0.0, 0.0, 1.4, X},
        {MAT_FERMACELL, 2, 1, 5, 15, 1, 4.1, 2.4, 8.5, 3.5, X},
        {MAT_FERMACELL, 3, 1, 8, 18, 1, 4.0, 2.3, 8.5, 3.4, X},
        {MAT_FERMACELL, 3, 1, 2, 18, 1, X, X, X, X, X},
        {MAT_FERMACELL, 5, 1, 0, 18, 0, X, X, X, X, X},
    };
    for (const auto& f : faelle) Pruefe(f);
}

// An unsupported kind behaves differently by product: Kerto still writes f_c90 (6.0 for S, 9.0 for
// Q grade 1), while Steico LVL leaves everything alone for kind 7. Kind 6 is valid for Steico
// grades 0 and 2 but not for Kerto S.
TEST(PanelFestigkeiten, KertoAndSteicoLvl) {
    const Fest_Fall faelle[] = {
        {MAT_KERTO_S, 0, 1, 0, 45, 1, 44, 35, 35, 4.2, 6.0},
        {MAT_KERTO_S, 0, 1, 9, 45, 1, 50, 35, 35, 2.3, 2.2},
        {MAT_KERTO_S, 0, 1, 6, 45, 1, X, X, X, X, 6.0},
        {MAT_KERTO_Q, 0, 1, 2, 21, 1, 28, 19, 19, 4.5, 9.0},
        {MAT_KERTO_Q, 0, 1, 3, 21, 1, 32, 19, 19, 1.3, 2.2},
        {MAT_KERTO_Q, 1, 1, 5, 40, 1, 32, 26, 26, 4.5, 9.0},
        {MAT_KERTO_Q, 1, 1, 4, 40, 1, 36, 26, 26, 1.3, 2.2},
        {MAT_KERTO_Q, 1, 1, 7, 40, 1, X, X, X, X, 9.0},
        {MAT_KERTO_Q, 2, 1, 0, 40, 0, X, X, X, X, X},
        {MAT_STEICO_LVL, 0, 1, 8, 45, 1, 44, 36, 40, 4.6, 7.5},
        {MAT_STEICO_LVL, 0, 1, 1, 45, 1, 50, 36, 40, 2.6, 3.6},
        {MAT_STEICO_LVL, 0, 1, 6, 45, 1, 44, 36, 40, 4.6, 7.5},
        {MAT_STEICO_LVL, 1, 1, 2, 21, 1, 30, 21, 26, 4.6, 9.0},
        {MAT_STEICO_LVL, 1, 1, 9, 21, 1, 32, 21, 26, 1.1, 4.0},
        {MAT_STEICO_LVL, 2, 1, 6, 45, 1, 32, 22, 30, 4.6, 9.0},
        {MAT_STEICO_LVL, 2, 1, 3, 45, 1, 36, 21, 30, 1.1, 4.0},
        {MAT_STEICO_LVL, 2, 1, 7, 45, 1, X, X, X, X, X},
        {MAT_STEICO_LVL, 3, 1, 0, 45, 0, X, X, X, X, X},
        // The flange LVL: "LVL R" and, for strengths, also "LVL X 21-24mm".
        {MAT_STEICO_GURT_LVL, 0, 1, 0, 45, 1, 44, 36, 40, 4.6, 7.5},
        {MAT_STEICO_GURT_LVL, 1, 1, 4, 45, 1, 32, 21, 26, 1.1, 4.0},
        {MAT_STEICO_GURT_LVL, 2, 1, 4, 45, 0, X, X, X, X, X},
    };
    for (const auto& f : faelle) Pruefe(f);
}

// Service class 1 raises only f_c and f_c90, by a factor of 1.2 over classes 2 and 3: 1.2 * 57.5 =
// 69 and 1.2 * 14.0 = 16.8. Bending, tension and shear stay the same.
TEST(PanelFestigkeiten, BeechPanelByServiceClassAndThickness) {
    // The thin class of "Q 40 mm" ends at 24.1 mm here but at 24.01 mm in the stiffness table, so
    // the limits of the two lookups must not be merged.
    const Fest_Fall faelle[] = {
        {MAT_BAUBUCHE_PLATTE, 1, 1, 2, 60, 1, 75, 60, 69, 8.0, 16.8},
        {MAT_BAUBUCHE_PLATTE, 0, 2, 0, 40, 1, 75, 60, 57.5, 8.0, 14.0},
        {MAT_BAUBUCHE_PLATTE, 0, 1, 4, 40, 1, 80, 60, 69, 8.0, 12.0},
        {MAT_BAUBUCHE_PLATTE, 1, 3, 9, 40, 1, 80, 60, 57.5, 8.0, 10.0},
        // "Q 40 mm": thin strengths up to 24.1 mm, thick from 26.9 mm, between them f_v only.
        {MAT_BAUBUCHE_PLATTE, 2, 1, 0, 24.05, 1, 54, 46, 68.4, 7.8, 48.0},
        {MAT_BAUBUCHE_PLATTE, 2, 2, 1, 24.1, 1, 70, 46, 57.0, 3.8, 40.0},
        {MAT_BAUBUCHE_PLATTE, 2, 1, 0, 25, 1, X, X, X, 7.8, X},
        {MAT_BAUBUCHE_PLATTE, 2, 1, 3, 24.11, 1, X, X, X, 3.8, X},
        {MAT_BAUBUCHE_PLATTE, 2, 1, 8, 26.9, 1, 59, 49, 74.4, 7.8, 26.4},
        {MAT_BAUBUCHE_PLATTE, 2, 2, 4, 40, 1, 75, 49, 62.0, 3.8, 22.0},
        {MAT_BAUBUCHE_PLATTE, 2, 1, 6, 40, 1, X, X, X, X, X},
        {MAT_BAUBUCHE_PLATTE, 0, 1, 7, 40, 1, X, X, X, X, X},
        {MAT_BAUBUCHE_PLATTE, 3, 1, 0, 40, 0, X, X, X, X, X},
    };
    for (const auto& f : faelle) Pruefe(f);
}

// Repeats one strength row and one stiffness row from the tables above with the annex off and on;
// the expected numbers are the same in both passes.
TEST(PanelValues, PanelValuesDoNotDependOnTheAnnex) {
    for (bool mit_nad : {false, true}) {
        // Declared inside the loop so that it lives through both checks and is destroyed before
        // the next setting is applied.
        NadZustand nad(mit_nad);
        Pruefe(Fest_Fall{MAT_OSB, 1, 1, 0, 10.0, 1, 18.0, 9.9, 15.9, 1.0, 10});
        Pruefe(Moduln_Fall{MAT_SPANPLATTE, 0, 4, 13.01, 1, 2900, 200, 2320, X});
    }
}

// The count n means that grades 0 to n - 1 are valid: OSB has 3, and grade 3 returns 0 in the
// tests above. The flange LVL counts 1, in line with the stiffness lookup, although the strength
// lookup also accepts its grade 1. Softwood and sheet steel stand for materials that are not
// panels and must give 0.
TEST(PanelValues, GradeCounts) {
    struct {
        int typ, n;
    } faelle[] = {{MAT_OSB, 3}, {MAT_GIPSKARTON, 3}, {MAT_SPERRHOLZ, 6}, {MAT_SPANPLATTE, 4},
                  {MAT_FASERPLATTE, 2}, {MAT_FERMACELL, 5}, {MAT_KERTO_S, 1}, {MAT_KERTO_Q, 2},
                  {MAT_BAUBUCHE_PLATTE, 3}, {MAT_STEICO_LVL, 3}, {MAT_STEICO_GURT_LVL, 1},
                  {MAT_NADELHOLZ, 0}, {MAT_STAHLBLECH, 0}};
    for (const auto& f : faelle) {
        EXPECT_EQ(Mat_Platten_Gueten(f.typ), f.n) << f.typ;
        // Ties the two functions together: a material is a panel exactly when it has at least one
        // grade, and the result must be 1, not just non-zero.
        EXPECT_EQ(Mat_Ist_Plattenwerkstoff(f.typ), f.n > 0 ? 1 : 0) << f.typ;
    }
}

/*
 * Serves timber grade records from constant tables, where a grade is simply the row number in the
 * table of its type. The lookup goes through three steps: Holz_Guete asks Holz_Gueten_Tabelle,
 * which adds the current annex state and passes on to Holz_Gueten_Tabelle_Fuer, where the table is
 * chosen. The only state read is the pointer Act_NAD_EC5, so the same type and grade can give
 * another record once the annex changes. Returned pointers lead into static tables, so callers
 * neither free them nor lose them when the annex changes.
 */
#include "holz_gueten.h"

#include "nad_parameter_set.h"

namespace {

// Columns: name, E_0,mean, E_90,mean, G_mean, ρ_k, f_m, f_t,0, f_t,90, f_c,0, f_c,90, f_v
// (N/mm², kg/m³).

// Softwood, EN 338:2016 Table 1.
constexpr HOLZ_GUETE kNadelholzEN338_2016[] = {
    {"C14", 7000, 230, 440, 290, 14, 7.2, 0.4, 16, 2.0, 3.0},
    {"C16", 8000, 270, 500, 310, 16, 8.5, 0.4, 17, 2.2, 3.2},
    {"C18", 9000, 300, 560, 320, 18, 10, 0.4, 18, 2.2, 3.4},
    {"C20", 9500, 320, 590, 330, 20, 11.5, 0.4, 19, 2.3, 3.6},
    {"C22", 10000, 330, 630, 340, 22, 13, 0.4, 20, 2.4, 3.8},
    {"C24", 11000, 370, 690, 350, 24, 14.5, 0.4, 21, 2.5, 4.0},
    {"C27", 11500, 380, 720, 360, 27, 16.5, 0.4, 22, 2.5, 4.0},
    {"C30", 12000, 400, 750, 380, 30, 19, 0.4, 24, 2.7, 4.0},
    {"C35", 13000, 430, 810, 390, 35, 22.5, 0.4, 25, 2.7, 4.0},
    {"C40", 14000, 470, 880, 400, 40, 26, 0.4, 27, 2.8, 4.0},
    {"C45", 15000, 500, 940, 410, 45, 30, 0.4, 29, 2.9, 4.0},
    {"C50", 16000, 530, 1000, 430, 50, 33.5, 0.4, 30, 3.0, 4.0},
};

// Softwood without a national annex.
constexpr HOLZ_GUETE kNadelholzAlt[] = {
    {"C14", 7000, 230, 440, 290, 14, 8, 0.4, 16, 2.0, 2.0},
    {"C16", 8000, 270, 500, 310, 16, 10, 0.4, 17, 2.2, 2.0},
    {"C18", 9000, 300, 560, 320, 18, 11, 0.4, 18, 2.2, 2.0},
    {"C20", 9500, 320, 590, 330, 20, 12, 0.4, 19, 2.3, 2.0},
    {"C22", 10000, 330, 630, 340, 22, 13, 0.4, 20, 2.4, 2.0},
    {"C24", 11000, 370, 690, 350, 24, 14, 0.4, 21, 2.5, 2.0},
    {"C27", 11500, 380, 720, 370, 27, 16, 0.4, 22, 2.6, 2.0},
    {"C30", 12000, 400, 750, 380, 30, 18, 0.4, 23, 2.7, 2.0},
    {"C35", 13000, 430, 810, 400, 35, 21, 0.4, 25, 2.8, 2.0},
    {"C40", 14000, 470, 880, 420, 40, 24, 0.4, 26, 2.9, 2.0},
    {"C45", 15000, 500, 940, 440, 45, 27, 0.4, 27, 3.1, 2.0},
    {"C50", 16000, 530, 1000, 460, 50, 30, 0.4, 29, 3.2, 2.0},
};

// Hardwood D18..D70 (with a national annex).
constexpr HOLZ_GUETE kLaubholzD18[] = {
    {"D18", 9500, 630, 590, 475, 18, 11, 0.6, 18, 4.8, 3.5},
    {"D24", 10000, 670, 620, 485, 24, 14, 0.6, 21, 4.9, 3.7},
    {"D30", 11000, 730, 690, 530, 30, 18, 0.6, 24, 5.3, 3.9},
    {"D35", 12000, 800, 750, 540, 35, 21, 0.6, 25, 5.4, 4.1},
    {"D40", 13000, 870, 810, 550, 40, 24, 0.6, 27, 5.5, 4.2},
    {"D50", 14000, 900, 880, 620, 50, 30, 0.6, 30, 6.2, 4.5},
    {"D60", 17000, 1130, 1060, 700, 60, 36, 0.6, 33, 10.5, 4.8},
    {"D70", 20000, 1330, 1250, 800, 70, 42, 0.6, 36, 12.0, 5.0},
};

// Hardwood D30..D70 (without a national annex).
constexpr HOLZ_GUETE kLaubholzD30[] = {
    {"D30", 10000, 640, 600, 530, 30, 18, 0.5, 23, 8.0, 3.0},
    {"D35", 10000, 690, 650, 560, 35, 21, 0.5, 25, 8.4, 3.4},
    {"D40", 11000, 750, 700, 590, 40, 24, 0.5, 26, 8.8, 3.8},
    {"D50", 14000, 930, 880, 650, 50, 30, 0.5, 29, 9.7, 4.6},
    {"D60", 17000, 1130, 1060, 700, 60, 36, 0.5, 32, 10.5, 5.3},
    {"D70", 20000, 1330, 1250, 900, 70, 42, 0.5, 34, 13.5, 6.0},
};

// Glulam, EN 14080.
constexpr HOLZ_GUETE kBrettschichtholzEC[] = {
    {"GL20h", 8400, 300, 650, 340, 20, 16, 0.5, 20, 2.5, 3.5},
    {"GL22h", 10500, 300, 650, 370, 22, 17.6, 0.5, 22.5, 2.5, 3.5},
    {"GL24h", 11500, 300, 650, 385, 24, 19.2, 0.5, 24, 2.5, 3.5},
    {"GL26h", 12100, 300, 650, 405, 26, 20.8, 0.5, 26, 2.5, 3.5},
    {"GL28h", 12600, 300, 650, 425, 28, 22.3, 0.5, 28, 2.5, 3.5},
    {"GL30h", 13600, 300, 650, 430, 30, 24, 0.5, 30, 2.5, 3.5},
    {"GL32h", 14200, 300, 650, 440, 32, 25.6, 0.5, 32, 2.5, 3.5},
    {"GL20c", 10400, 300, 650, 355, 20, 15, 0.5, 18.5, 2.5, 3.5},
    {"GL22c", 10400, 300, 650, 355, 22, 16, 0.5, 20, 2.5, 3.5},
    {"GL24c", 11000, 300, 650, 365, 24, 17, 0.5, 21.5, 2.5, 3.5},
    {"GL26c", 12000, 300, 650, 385, 26, 19, 0.5, 23.5, 2.5, 3.5},
    {"GL28c", 12500, 300, 650, 390, 28, 19.5, 0.5, 24, 2.5, 3.5},
    {"GL30c", 13000, 300, 650, 390, 30, 19.5, 0.5, 24.5, 2.5, 3.5},
    {"GL32c", 13500, 300, 650, 400, 32, 19.5, 0.5, 24.5, 2.5, 3.5},
};

// Older glulam classes; the record's f_v is 2.5 in every row (the strength lookup
// replaces it by Brettschichtholz_DIN_Schub under an annex).
constexpr HOLZ_GUETE kBrettschichtholzDIN[] = {
    {"GL24h (BS11)", 11600, 390, 720, 380, 24, 16.5, 0.5, 24, 2.7, 2.5},
    {"GL24c (BS11)", 11600, 320, 590, 350, 24, 14, 0.5, 21, 2.4, 2.5},
    {"GL28h (BS14)", 12600, 420, 780, 410, 28, 19.5, 0.5, 26.5, 3.0, 2.5},
    {"GL28c (BS14)", 12600, 390, 720, 380, 28, 16.5, 0.5, 24, 2.7, 2.5},
    {"GL32h (BS16)", 13700, 460, 850, 430, 32, 22.5, 0.5, 29, 3.3, 2.5},
    {"GL32c (BS16)", 13700, 420, 780, 410, 32, 19.5, 0.5, 26.5, 3.0, 2.5},
    {"GL36h (BS18)", 14700, 490, 910, 450, 36, 26, 0.5, 31, 3.6, 2.5},
    {"GL36c (BS18)", 14700, 460, 850, 430, 36, 22.5, 0.5, 29, 3.3, 2.5},
};

// Beech LVL glulam.
constexpr HOLZ_GUETE kBaubucheGL75[] = {
    {"GL75 flachkant", 16800, 470, 850, 730, 75, 60, 0.6, 49.5, 12.3, 4.5},
    {"GL75 hochkant", 16800, 470, 760, 730, 75, 60, 1.5, 49.5, 11.7, 4.5},
};

// Takes the row count from the array's type, so a row added to a table is counted without further
// edits. It works on the arrays themselves only; a pointer such as tabelle has lost its length and
// would not compile here.
template <typename T, int N>
constexpr int Anzahl(const T (&)[N]) { return N; }

} // namespace

// Depends on its arguments alone, so a caller can ask for the table of either annex state without
// touching the current one; the selection lists use this to build both hardwood lists in one go.
const HOLZ_GUETE* Holz_Gueten_Tabelle_Fuer(MAT_TYP typ, int mit_nad, int* anzahl) {
    const HOLZ_GUETE* tabelle = nullptr;
    int n = 0;
    switch (typ) {
    case MAT_NADELHOLZ:
    // This type has no table of its own and shares the softwood rows, so a grade of 5 means C24
    // for it as well.
    case MAT_FURNIERSCHICHTHOLZ:
        tabelle = mit_nad ? kNadelholzEN338_2016 : kNadelholzAlt;
        // Table and count must be chosen by the same condition, or the range check in Holz_Guete
        // would be made against the wrong length.
        n = mit_nad ? Anzahl(kNadelholzEN338_2016) : Anzahl(kNadelholzAlt);
        break;
    case MAT_LAUBHOLZ:
        tabelle = mit_nad ? kLaubholzD18 : kLaubholzD30;
        // The two hardwood tables differ in length and in their first class: row 2 is D30 with an
        // annex but D40 without one, and row 6 is D60 with an annex and outside the table without.
        n = mit_nad ? Anzahl(kLaubholzD18) : Anzahl(kLaubholzD30);
        break;
    case MAT_BSH_EC:
        tabelle = kBrettschichtholzEC;
        n = Anzahl(kBrettschichtholzEC);
        break;
    case MAT_BSH_DIN:
        tabelle = kBrettschichtholzDIN;
        n = Anzahl(kBrettschichtholzDIN);
        break;
    case MAT_BAUBUCHE_GL75:
        tabelle = kBaubucheGL75;
        n = Anzahl(kBaubucheGL75);
        break;
    // Leaves the null table and the count 0 from above, which callers take as "no grade table".
    default:
        break;
    }
    // Written for unknown types too, so the caller's variable is set in every case.
    if (anzahl) *anzahl = n;
    return tabelle;
}

// Tests only whether an annex part is set, not which one; its values play no part in choosing a
// table.
int Holz_Mit_NAD() { return Act_NAD_EC5 != nullptr; }

const HOLZ_GUETE* Holz_Gueten_Tabelle(MAT_TYP typ, int* anzahl) {
    return Holz_Gueten_Tabelle_Fuer(typ, Holz_Mit_NAD(), anzahl);
}

// Reads the annex state anew on each call, so a hardwood grade has to be looked up under the same
// state in which it was chosen.
const HOLZ_GUETE* Holz_Guete(MAT_TYP typ, MAT_GUETE guete) {
    int n = 0;
    const HOLZ_GUETE* tabelle = Holz_Gueten_Tabelle(typ, &n);
    // The negative test comes first in importance: special grade markers or a -1 from a list
    // lookup must not become an index.
    if (!tabelle || guete < 0 || guete >= n) return nullptr;
    return &tabelle[guete];
}

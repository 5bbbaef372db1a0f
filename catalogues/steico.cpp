/*
 * Expands constant tables for two I-joist families into mutable STEICO_FAMILIE objects, each held
 * in a function-local static and built on first use. Baue gives each row its name and the two
 * dimensions read from it, then overlays full values on the few rows that have product data. EI >
 * 0 marks such a row; the selection lists and the mapping from list position back to row both rest
 * on that test and so stay in step. The remaining functions find a row by size or compute its
 * areas and mass.
 */
#include "steico.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "counted_alloc.h"

namespace {

// Section values of a row with product data, in the column order of STEICO_PROFIL
// after the name: b_f, h, s3, s4, EI, s6, h_f, h_w, z_f, I_y, E_eff (N/mm²), s12, s13,
// p1..p12.
struct Profil_Werte {
    // Position in the family's name table. Baue uses it as an index without a check, so it must
    // lie within 0..anzahl-1.
    int row;
    // The order must match the pointer array spalten in Baue.
    double v[13];
    double p[12];
};

// Read-only source of one family. The moduli are stored unscaled, and werte is sparse: 2 of 8 wall
// rows and 5 of 23 joist rows have an entry.
struct Familie_Daten {
    const char* name;
    const char* const* profile; // section names in row order
    int anzahl;
    double f_flange[4];
    double E_flange, E_flange2, rho_flange, t_web;
    double f_web[4];
    double E_web, G_web, rho_web, f_web5;
    const Profil_Werte* werte;
    int werte_anzahl;
};

// The position is the row index, and the text after the last space must stay "width/height"
// because Baue parses it.
constexpr const char* kWallNamen[STEICO_WALL_ANZAHL] = {
    "SW LVL,HB 45/160", "SW LVL,HB 45/200", "SW LVL,HB 45/240", "SW LVL,HB 45/300",
    "SW LVL,HB 60/160", "SW LVL,HB 60/200", "SW LVL,HB 60/240", "SW LVL,HB 60/300",
};

// Not sorted by size: 45/160 sits at row 20, after the 90 mm sections. Reordering would change
// grades and detach the row numbers in kJoistWerte.
constexpr const char* kJoistNamen[STEICO_JOIST_ANZAHL] = {
    "SJ LVL,HB 45/200", "SJ LVL,HB 45/220", "SJ LVL,HB 45/240", "SJ LVL,HB 45/300", "SJ LVL,HB 45/360",
    "SJ LVL,HB 45/400", "SJ LVL,HB 60/200", "SJ LVL,HB 60/220", "SJ LVL,HB 60/240", "SJ LVL,HB 60/280",
    "SJ LVL,HB 60/300", "SJ LVL,HB 60/360", "SJ LVL,HB 60/400", "SJ LVL,HB 90/220", "SJ LVL,HB 90/240",
    "SJ LVL,HB 90/300", "SJ LVL,HB 90/360", "SJ LVL,HB 90/400", "SJ LVL,HB 90/450", "SJ LVL,HB 90/500",
    "SJ LVL,HB 45/160", "SJ LVL,HB 60/450", "SJ LVL,HB 60/500",
};

// The heights add up: in row 0, two flanges of 39 and a web of 82 give h = 160.
constexpr Profil_Werte kWallWerte[] = {
    {0,
     {45, 160, 3.37, 8.5, 148, 1.41, 39, 82, 61, 1357, 10884, 58, 2.6},
     {8.1, 14, 9.1, 16, 11.3, 17.9, 15.9, 20.8, 17.9, 21.3, 21.2, 25.2}},
    {1,
     {45, 200, 4.46, 10.4, 260, 1.92, 39, 122, 81, 2410, 10785, 75, 2.9},
     {8.1, 14.6, 9.1, 16.6, 11.3, 18.5, 15.9, 21.4, 17.9, 21.9, 21.2, 25.8}},
};

// Row 15 has an empty p list, so its twelve p values are 0, yet it is still offered because its EI
// is 1785.
constexpr Profil_Werte kJoistWerte[] = {
    {0,
     {45, 200, 7.81, 13, 343, 2.55, 39, 122, 81, 2440, 14044, 74, 3.2},
     {8.1, 14.6, 9.1, 16.6, 11.3, 18.5, 15.9, 21.4, 17.9, 21.9, 21.2, 25.8}},
    {3,
     {45, 300, 12.82, 17.6, 912, 4.23, 39, 222, 131, 6752, 13506, 113, 4.1},
     {8.1, 16.1, 9.1, 18.1, 11.3, 20, 15.9, 22.9, 17.9, 23.4, 21.2, 27.3}},
    {15, {90, 300, 25.09, 19.81, 1785, 4.23, 39, 222, 131, 12774, 13975, 121, 6.2}, {}},
    {17,
     {90, 400, 35.04, 21.35, 3447, 5.91, 39, 322, 181, 25186, 13687, 162, 7},
     {11.1, 24.5, 15.6, 27.1, 16.5, 27, 23.1, 40.4, 27.1, 41.8, 31.3, 46.1}},
    {20,
     {45, 160, 5.9, 10.62, 195, 1.88, 39, 82, 61, 1366, 14252, 57, 2.8},
     {8.1, 14, 9.1, 16, 11.3, 17.9, 15.9, 20.8, 17.9, 21.3, 21.2, 25.2}},
};

constexpr Familie_Daten kWall = {
    "Steico Wall", kWallNamen, STEICO_WALL_ANZAHL, {26, 16, 22, 2.5}, 11000, 10000, 480, 6,
    {31, 20, 21, 14}, 5300, 2100, 900, 2.4, kWallWerte, static_cast<int>(std::size(kWallWerte)),
};

constexpr Familie_Daten kJoist = {
    "Steico Joist", kJoistNamen, STEICO_JOIST_ANZAHL, {48, 36, 36, 2.5}, 13800, 11600, 480, 6,
    {31, 20, 21, 14}, 5300, 2100, 900, 2.4, kJoistWerte, static_cast<int>(std::size(kJoistWerte)),
};

// Run-time state of one family. liste is sized for the larger family, so the same type serves
// both.
struct Familie_Zustand {
    STEICO_FAMILIE familie{};
    bool gebaut = false;
    PS_LIST_ITEM liste[STEICO_JOIST_ANZAHL]{};
    // Separate from gebaut: running Baue again rewrites the rows but leaves a finished list alone.
    bool liste_gebaut = false;
    int liste_anzahl = 0;
};

Familie_Zustand& wall() {
    static Familie_Zustand z;
    return z;
}

Familie_Zustand& joist() {
    static Familie_Zustand z;
    return z;
}

void Kopiere_Name(char (&ziel)[256], const char* text) {
    std::snprintf(ziel, sizeof ziel, "%s", text);
}

// May run again with another scale. The moduli are computed from the constant table each time, so
// factors do not accumulate: 11000 with scale 1000 gives 11000000.
void Baue(Familie_Zustand& z, const Familie_Daten& d, int scale) {
    STEICO_FAMILIE& f = z.familie;
    Kopiere_Name(f.name, d.name);
    f.scale = scale;
    std::copy(std::begin(d.f_flange), std::end(d.f_flange), f.f_flange);
    f.E_flange = d.E_flange * scale;
    f.E_flange2 = d.E_flange2 * scale;
    f.rho_flange = d.rho_flange;
    f.t_web = d.t_web;
    std::copy(std::begin(d.f_web), std::end(d.f_web), f.f_web);
    f.E_web = d.E_web * scale;
    f.G_web = d.G_web * scale;
    f.rho_web = d.rho_web;
    f.f_web5 = d.f_web5;
    // A rebuild reuses the array, so row pointers already handed out stay valid.
    if (!f.rows) {
        f.rows = static_cast<STEICO_PROFIL*>(
            Dbg_Calloc(__FILE__, __LINE__, "null", static_cast<std::size_t>(d.anzahl), sizeof(STEICO_PROFIL)));
    }
    if (!f.rows) {
        // Without memory the family stays empty and unbuilt; a later call tries again.
        f.count = 0;
        return;
    }
    f.count = d.anzahl;
    for (int i = 0; i < d.anzahl; ++i) {
        STEICO_PROFIL& r = f.rows[i];
        // Clears the row first, so one without product data keeps EI = 0 and is left out of the
        // lists.
        r = STEICO_PROFIL{};
        Kopiere_Name(r.name, d.profile[i]);
        r.index = i;
        // The name carries flange width and total height: "... 45/300".
        const char* masse = std::strrchr(r.name, ' ');
        // Starts at the last space because the names contain earlier ones; %lf skips it, so "
        // 45/300" gives b_f = 45 and h = 300.
        if (masse) std::sscanf(masse, "%lf/%lf", &r.b_f, &r.h);
    }
    for (int k = 0; k < d.werte_anzahl; ++k) {
        const Profil_Werte& w = d.werte[k];
        STEICO_PROFIL& r = f.rows[w.row];
        double* spalten[13] = {&r.b_f, &r.h,   &r.s3,  &r.s4,    &r.EI,  &r.s6, &r.h_f,
                               &r.h_w, &r.z_f, &r.I_y, &r.E_eff, &r.s12, &r.s13};
        for (int j = 0; j < 13; ++j) *spalten[j] = w.v[j];
        // E_eff is the one row value that is scaled; EI stays in kNm².
        r.E_eff *= scale;
        std::copy(std::begin(w.p), std::end(w.p), r.p);
    }
    z.gebaut = true;
}

PS_LIST_ITEM* Liste(Familie_Zustand& z, const Familie_Daten& d, int* width, int* count, int colour) {
    if (!z.gebaut) Baue(z, d, 1000);
    if (!z.liste_gebaut && z.gebaut) {
        int n = 0;
        for (int i = 0; i < z.familie.count; ++i) {
            // n advances for known rows only. The joist list therefore holds rows 0, 3, 15, 17 and
            // 20 at positions 0 to 4.
            if (!Steico_Profil_Bekannt(&z.familie, i)) continue;
            const char* kopie = Dbg_Strdup(__FILE__, __LINE__, "null", z.familie.rows[i].name);
            // A failed copy still takes its place with an empty text, otherwise later positions
            // would point to the wrong rows.
            z.liste[n++].text = kopie ? kopie : "";
        }
        z.liste_anzahl = n;
        z.liste_gebaut = true;
    }
    // The array is shared by all callers, so each call recolours it and the latest colour applies.
    for (PS_LIST_ITEM& e : z.liste) e.colour = colour;
    if (width) *width = 16;
    if (count) *count = z.liste_anzahl;
    return z.liste;
}

bool Zeile_Gueltig(const STEICO_FAMILIE* f, int row) {
    return f && f->rows && row >= 0 && row < f->count;
}

} // namespace

void Init_Steico_Wall(int scale) { Baue(wall(), kWall, scale); }
void Init_Steico_Joist(int scale) { Baue(joist(), kJoist, scale); }

// scale matters only for the first build; a family already built keeps its factor.
void Get_Steico_Wall(int scale) {
    if (!wall().gebaut) Init_Steico_Wall(scale);
}

void Get_Steico_Joist(int scale) {
    if (!joist().gebaut) Init_Steico_Joist(scale);
}

const STEICO_FAMILIE* Steico_Familie(MAT_TYP typ) {
    switch (typ) {
    case MAT_STEICO_WALL: Get_Steico_Wall(1000); return &wall().familie;
    case MAT_STEICO_JOIST: Get_Steico_Joist(1000); return &joist().familie;
    default: return nullptr;
    }
}

int Steico_Profil_Bekannt(const STEICO_FAMILIE* f, int row) {
    return (Zeile_Gueltig(f, row) && f->rows[row].EI > 0.0) ? 1 : 0;
}

PS_LIST_ITEM* Steico_Wall_Liste(int* width, int* count, int colour) {
    return Liste(wall(), kWall, width, count, colour);
}

PS_LIST_ITEM* Steico_Joist_Liste(int* width, int* count, int colour) {
    return Liste(joist(), kJoist, width, count, colour);
}

// pos is decremented only at known rows, because && skips the right side for the others. In the
// joist family pos 2 passes rows 0 and 3 and returns 15.
int Steico_Liste_Zeile(const STEICO_FAMILIE* f, int pos) {
    if (!f || pos < 0) return -1;
    for (int i = 0; i < f->count; ++i) {
        if (Steico_Profil_Bekannt(f, i) && pos-- == 0) return i;
    }
    return -1;
}

// The width is given up only after all rows failed on both sizes. For joists, h 300 and b 60 give
// row 10, while h 300 and b 80 fall back to row 3. The row found may lack product data, and its
// flange area and mass are then 0.
int Steico_Find_Profil(const STEICO_FAMILIE* f, double h, double b) {
    if (!f || !f->rows || f->count <= 0) return -1;
    for (int i = 0; i < f->count; ++i) {
        if (std::fabs(f->rows[i].h - h) < 1.0 && std::fabs(f->rows[i].b_f - b) < 1.0) return i;
    }
    for (int i = 0; i < f->count; ++i) {
        if (std::fabs(f->rows[i].h - h) < 1.0) return i;
    }
    return -1;
}

double Steico_Gurtflaeche(const STEICO_FAMILIE* f, int row) {
    if (!Zeile_Gueltig(f, row)) return 0.0;
    const STEICO_PROFIL& r = f->rows[row];
    return 2.0 * r.h_f * r.b_f;
}

// Wall row 0: 2·39·45·480 + 82·6·900 = 2127600, which is about 2.13 kg/m.
double Steico_Masse(const STEICO_FAMILIE* f, int row) {
    if (!Zeile_Gueltig(f, row)) return 0.0;
    const STEICO_PROFIL& r = f->rows[row];
    return 2.0 * r.h_f * r.b_f * f->rho_flange + r.h_w * f->t_web * f->rho_web;
}

void Steico_Flaechen(const STEICO_FAMILIE* f, int row, double a, double b, double* A_a, double* A_b,
                     double* A_60) {
    if (!Zeile_Gueltig(f, row)) return;
    const STEICO_PROFIL& r = f->rows[row];
    const double steg = 3.0 * f->t_web * r.h_w;
    // Lengths below 30 count as 30, so l = 0 gives the same area as A_60. For wall row 0 that is
    // 78·105 + 1476 = 9666 mm².
    auto flaeche = [&](double l) { return 2.0 * r.h_f * (r.b_f + 30.0 + std::max(l, 30.0)) + steg; };
    if (A_a) *A_a = flaeche(a);
    if (A_b) *A_b = flaeche(b);
    if (A_60) *A_60 = 2.0 * r.h_f * (r.b_f + 60.0) + steg;
}

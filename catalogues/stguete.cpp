/*
 * Resolves a steel grade code to a record and reads strengths, moduli and design values from it.
 * One source table is expanded at compile time into two constant sets; Finde picks the set by the
 * code's high half, or asks the user grade container when bit 15 is set. StGuete_Record replaces a
 * miss with the default record of the set, so the functions built on it dereference the result
 * without a check. The second tensile strength is not part of a record and is read back from the
 * source table through the record's id.
 */
#include "stguete.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

// One grade as both sets hold it; only f_y1 (and three names) differ between the sets.
// f_u2 is the tensile strength for t_1 < t <= t_2 where the grade's standard gives one
// of its own, else 0 (f_u at every thickness).
struct Stahl_Zeile {
    // Names are string literals, so the pointers copied into the records stay valid for the whole
    // run.
    const char* name;
    const char* name_din; // name in the second set, null when the same
    double f_y1_ec;
    double f_y1_din;
    double f_y2, t_1, t_2, f_u, beta_w;
    double f_u2 = 0.0;
};

// The hot-rolled structural steels of EN 10025-2 (S235, S275, S355, S450), -3 (N/NL)
// and -4 (M/ML) take f_y and f_u by thickness from EN 1993-1-1, Table 3.1: the first
// value up to 40 mm, the second for 40 < t <= 80 mm, where the table ends.

constexpr Stahl_Zeile kZeilen[ST_GUETE_ANZAHL] = {
    {"S235JR (St37-2)", nullptr, 235, 240, 215, 40, 80, 360, 0.95},
    {"S235JRG1 (USt37-2)", nullptr, 235, 240, 215, 40, 80, 360, 0.95},
    {"S235JRG2 (RSt37-2)", nullptr, 235, 240, 215, 40, 80, 360, 0.95},
    {"S235J0 (St37-3)", nullptr, 235, 240, 215, 40, 80, 360, 0.95},
    {"S355J0 (St52-3)", nullptr, 355, 360, 335, 40, 80, 510, 0.8, 470},
    {"S235", "S235 (St37)", 235, 240, 215, 40, 80, 360, 0.95},
    {"S275", "S275 (St44)", 275, 275, 255, 40, 80, 430, 0.95, 410},
    {"S355", "S355 (St52)", 355, 360, 335, 40, 80, 510, 0.8, 470},
    {"S275 N/NL", nullptr, 275, 275, 255, 40, 80, 390, 0.95, 370},
    {"S275 M/ML", nullptr, 275, 275, 255, 40, 80, 370, 0.95, 360},
    {"S355 N/NL", nullptr, 355, 360, 335, 40, 80, 490, 0.8, 470},
    {"S355 M/ML", nullptr, 355, 360, 335, 40, 80, 470, 0.8, 450},
    {"S460 N/NL", nullptr, 460, 460, 430, 40, 80, 540, 0.6, 540},
    {"S460 M/ML", nullptr, 460, 460, 430, 40, 80, 540, 0.6, 530},
    {"S 240 GP", nullptr, 240, 240, 215, 40, 80, 340, 0.95},
    {"S 270 GP", nullptr, 270, 270, 250, 40, 80, 410, 0.95},
    {"S 320 GP", nullptr, 320, 320, 295, 40, 80, 440, 0.95},
    {"S 355 GP", nullptr, 355, 355, 330, 40, 80, 480, 0.8},
    {"S 390 GP", nullptr, 390, 390, 365, 40, 80, 490, 0.8},
    {"S 430 GP", nullptr, 430, 430, 400, 40, 80, 510, 0.6},
    {"St Sp 460", nullptr, 460, 460, 430, 40, 80, 550, 0.6},
    {"St Sp 500", nullptr, 500, 500, 460, 40, 80, 590, 0.6},
    {"FK 3.6", nullptr, 180, 180, 180, 80, 80, 300, 0.6},
    {"FK 4.6", nullptr, 240, 240, 240, 80, 80, 400, 0.6},
    {"FK 4.8", nullptr, 320, 320, 320, 80, 80, 400, 0.6},
    {"FK 5.6", nullptr, 300, 300, 300, 80, 80, 500, 0.6},
    {"FK 5.8", nullptr, 400, 400, 400, 80, 80, 500, 0.6},
    {"FK 8.8", nullptr, 640, 640, 640, 80, 80, 800, 0.6},
    {"FK 10.9", nullptr, 900, 900, 900, 80, 80, 1000, 0.6},
    {"S235 (1052)", nullptr, 240, 240, 215, 40, 100, 360, 0.95},
    {"S275 (1052)", nullptr, 275, 275, 255, 40, 80, 430, 0.95},
    {"S355 (1052)", nullptr, 360, 360, 335, 40, 80, 510, 0.8},
    {"S450", nullptr, 440, 440, 410, 40, 80, 550, 0.6, 550},
    {"S420 N/NL", nullptr, 420, 420, 390, 40, 80, 520, 0.6, 520},
    {"S420 M/ML", nullptr, 420, 420, 390, 40, 80, 520, 0.6, 500},
    {"S220GD", nullptr, 220, 220, 220, 40, 100, 300, 0.6},
    {"S250GD", nullptr, 250, 250, 250, 40, 100, 330, 0.6},
    {"S280GD", nullptr, 280, 280, 280, 40, 100, 360, 0.6},
    {"S320GD", nullptr, 320, 320, 320, 40, 100, 390, 0.6},
    {"S350GD", nullptr, 350, 350, 350, 40, 100, 420, 0.6},
    {"S390GD", nullptr, 390, 390, 390, 40, 100, 460, 0.6},
    {"S420GD", nullptr, 420, 420, 420, 40, 100, 480, 0.6},
    {"S450GD", nullptr, 450, 450, 450, 40, 100, 510, 0.6},
    {"S550GD", nullptr, 550, 550, 550, 40, 100, 560, 0.6},
};

// These four constants go into every built-in grade and both default records; only user grades can
// differ.
constexpr double kEStahl = 210000.0;
constexpr double kGStahl = 81000.0;
constexpr double kNuStahl = 0.3;
constexpr double kAlphaTStahl = 1.2e-5;

// Fills the records by position, so the order here must follow the fields of ST_GUETE. The id
// equals the array index, which StGuete_Fu relies on.
constexpr std::array<ST_GUETE, ST_GUETE_ANZAHL> Baue_Satz(bool ec) {
    std::array<ST_GUETE, ST_GUETE_ANZAHL> satz{};
    for (int i = 0; i < ST_GUETE_ANZAHL; ++i) {
        const Stahl_Zeile& z = kZeilen[i];
        // Index 5 becomes "S235" with 235 in the first set and "S235 (St37)" with 240 in the
        // second. Rows with a null name_din carry one name in both.
        satz[i] = {i, (!ec && z.name_din) ? z.name_din : z.name, kEStahl, kGStahl, kNuStahl, kAlphaTStahl,
                   ec ? z.f_y1_ec : z.f_y1_din, z.f_y2, z.t_1, z.t_2, z.f_u, z.beta_w};
    }
    return satz;
}

constexpr std::array<ST_GUETE, ST_GUETE_ANZAHL> kSatzEC = Baue_Satz(true);
constexpr std::array<ST_GUETE, ST_GUETE_ANZAHL> kSatzDIN = Baue_Satz(false);

// S235's values, within EN 1993-1-1 Table 3.1 as its rows.
constexpr ST_GUETE kDefaultEC = {ST_GUETE_ANZAHL, GUETE_UNDEFINIERT, kEStahl, kGStahl, kNuStahl, kAlphaTStahl, 235, 215, 40, 80, 360, 0.95};
// The id is ST_GUETE_ANZAHL, one past the last row, so a default record cannot be taken for a
// built-in grade.
constexpr ST_GUETE kDefaultDIN = {ST_GUETE_ANZAHL, GUETE_UNDEFINIERT, kEStahl, kGStahl, kNuStahl, kAlphaTStahl, 240, 215, 40, 80, 360, 0.95};

// Created on the first call, so it is ready even when another static initialiser asks for it.
Benutzer_Gueten<ST_GUETE>& benutzer() {
    static Benutzer_Gueten<ST_GUETE> b;
    return b;
}

// The cast to unsigned keeps the sign bit of a negative code out of the shift. Only a high half of
// exactly 1 counts: 0x10005 is S235 of the first set, 0x20005 that of the second.
bool Ist_EC_Satz(ST_GUETE_CODE code) { return (static_cast<uint32_t>(code) >> 16) == 1u; }

// The record a code names, or null when the code is undefined.
const ST_GUETE* Finde(ST_GUETE_CODE code) {
    // Bit 15 is tested first because the mask below keeps it, and a user code would then look like
    // an index of 32768 or more.
    if (code & GUETE_BENUTZER_BIT) return benutzer().Finde(code);
    // The mask also makes the index non-negative, so the upper bound is the only one to test.
    const int index = code & 0xFFFF;
    if (index >= ST_GUETE_ANZAHL) return nullptr;
    return Ist_EC_Satz(code) ? &kSatzEC[index] : &kSatzDIN[index];
}

// A thickness of exactly t_1 still gets the higher value: S355 of the first set gives 355 at 40 mm
// and 335 at 40.5 mm. t_2 is not tested here; callers compare with StGuete_Dicke_Max.
double Fy(const ST_GUETE& g, double t) { return t > g.t_1 ? g.f_y2 : g.f_y1; }

} // namespace

// The default follows the high half for user codes too, so an unknown user grade can yield either
// default record.
const ST_GUETE* StGuete_Record(ST_GUETE_CODE code) {
    const ST_GUETE* g = Finde(code);
    return g ? g : (Ist_EC_Satz(code) ? &kDefaultEC : &kDefaultDIN);
}

const char* StGuete_Name(ST_GUETE_CODE code) {
    const ST_GUETE* g = Finde(code);
    return g ? g->name : GUETE_UNDEFINIERT;
}

double StGuete_Fy(ST_GUETE_CODE code, double t) { return Fy(*StGuete_Record(code), t); }

// The id test comes before the table access: the default id 44 and user ids with bit 15 set would
// index past kZeilen. S275 gives 430 at 40 mm and 410 above; S235 has f_u2 = 0 and stays at 360.
double StGuete_Fu(ST_GUETE_CODE code, double t) {
    const ST_GUETE* g = StGuete_Record(code);
    // Only a built-in row has a second tensile strength; a user grade has one f_u.
    if (g->id >= 0 && g->id < ST_GUETE_ANZAHL && t > g->t_1 && kZeilen[g->id].f_u2 > 0.0) return kZeilen[g->id].f_u2;
    return g->f_u;
}

double StGuete_Dicke_Max(ST_GUETE_CODE code) { return StGuete_Record(code)->t_2; }

// The results have a high half of 0, so they name the second set, where S235 yields 240. Indices 1
// to 3 cannot be reached as grades this way, but 0x10002 passes through unchanged.
ST_GUETE_CODE StGuete_Blech_Code(int blech_guete) {
    if (blech_guete == 0) return ST_GUETE_S235;
    if (blech_guete >= 1 && blech_guete <= 3) return ST_GUETE_S355;
    return blech_guete;
}

double StGuete_Moduln(ST_GUETE_CODE code, double* G) {
    const ST_GUETE* g = StGuete_Record(code);
    if (G) *G = g->G;
    return g->E;
}

int StGuete_Bemessung(ST_GUETE_CODE code, double t, double gamma_M, double out[4]) {
    if (!out) return 0;
    const double f = StGuete_Fy(code, t);
    // Only an exact zero is caught; any other factor, negative ones included, is divided by. With
    // f = 360 and gamma_M = 1.1 the outputs are about 327.3, and 188.9 for out[2].
    if (gamma_M == 0.0) {
        out[0] = out[1] = out[2] = out[3] = 0.0;
    } else {
        out[0] = out[1] = out[3] = f / gamma_M;
        out[2] = f / (gamma_M * std::sqrt(3.0));
    }
    // Looks at built-in codes only: an unknown user grade also gets default values, but returns 1.
    const bool eingebaut_ausserhalb = !(code & GUETE_BENUTZER_BIT) && (code & 0xFFFF) >= ST_GUETE_ANZAHL;
    return eingebaut_ausserhalb ? 0 : 1;
}

const ST_GUETE* StGuete_Default(int set) { return set == 1 ? &kDefaultEC : &kDefaultDIN; }

int StGuete_Set_User(const ST_GUETE* rec) { return benutzer().Setze(rec); }
int StGuete_Delete_User(ST_GUETE_CODE code) { return benutzer().Loesche(code); }
void StGuete_Free_User() { benutzer().Leere(); }
int StGuete_User_Count() { return benutzer().Anzahl(); }
int StGuete_User_Capacity() { return benutzer().Kapazitaet(); }

// Never null, so a loop over the user grades must end at StGuete_User_Count.
const ST_GUETE* StGuete_User_At(int pos) {
    const ST_GUETE* g = benutzer().An(pos);
    return g ? g : &kDefaultEC;
}

// Passes StGuete_Name as the lookup, so the list shows the names of the set that each code
// selects.
int StGuete_Fill_List(int list, const int* codes, int n, ST_GUETE_CODE key) {
    return Guete_Fill_List(list, codes, n, key, StGuete_Name);
}

ST_GUETE_CODE StGuete_Code_At(int pos, const int* codes, int n) { return Guete_Code_At(pos, codes, n, ST_GUETE_S235); }

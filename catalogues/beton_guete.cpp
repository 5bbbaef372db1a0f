/*
 * Fills caller-owned grade records from constant tables, selected by a grade index. Current
 * concrete takes its figures from the shared NORMAL table and its modulus from Beton_Ecm; the old
 * grades sit in two local tables that feed both the old record types and the current ones. An
 * index out of range is clamped for the old record types, but leaves the grade values of a current
 * record untouched, so such a record must have been filled before. No state is kept between calls.
 */
#include "beton_guete.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "beton_tabellen.h"
#include "core_charset.h"
#include "ttool_strings.h"

using beton_tabellen::Klasse;
using beton_tabellen::NORMAL;

namespace {

// The order must follow the rows of NORMAL, because Beton_Init reads the name here and the numbers
// there with one index.
constexpr const char* LEICHT[LEICHTBETON_KLASSEN] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28",
                                                     "LC30/33", "LC35/38", "LC40/44", "LC45/50",
                                                     "LC50/55", "LC55/60", "LC60/66"};

struct Alt_Beton {
    const char* name;
    // beta_r is tabulated because its ratio to beta_wn is not constant: 17500 / 25000 is 0.7 for
    // B25, but 30000 / 55000 is about 0.55 for B55.
    double beta_wn, beta_r, grenzen[5], e_b;
};

constexpr Alt_Beton ALT[BETON_ALT_KLASSEN] = {
    {"B15", 15000, 10500, {250, 350, 1200, 1400, 700}, 2.6e7},
    {"B25", 25000, 17500, {350, 500, 1800, 1800, 900}, 3.0e7},
    {"B35", 35000, 23000, {400, 600, 2400, 2200, 1100}, 3.4e7},
    {"B45", 45000, 27000, {500, 700, 2700, 2600, 1300}, 3.7e7},
    {"B55", 55000, 30000, {550, 800, 3000, 3000, 1500}, 3.9e7},
};

struct Alt_Stahl {
    const char* name;
    // beta_s goes into both record forms, faktor only into the old one and f_tk only into the
    // current one.
    double beta_s, faktor, f_tk;
};

constexpr Alt_Stahl ALT_STAHL[BETONSTAHL_ALT_SORTEN] = {
    {"BSt 220/340", 220000, 1.01, 340000},
    {"BSt 420 S", 420000, 1.3, 420000},
    {"BSt 500 S", 500000, 1.4, 500000},
};

// Used as a printf format with the grade name as its single argument, so it must keep exactly one
// %s.
constexpr const char* NICHT_MEHR_GENORMT = "%s (nicht mehr genormt!)";
constexpr const char* ALTE_NORM = "DIN 1045 (7.88)";

void Name_Setzen(char* field, const char* text) { Copy_String_Bounded(field, text, BETON_NAME_SIZE); }

void Alte_Norm_Name(char* field, const char* name) {
    char text[BETON_NAME_SIZE];
    std::snprintf(text, sizeof text, NICHT_MEHR_GENORMT, name);
    Name_Setzen(field, text);
}

void Stahl_Setzen(BETONSTAHL_GUETE* s, const char* name) {
    Name_Setzen(s->name, name);
    s->f_yk = 500000.0;
    s->f_tk = 525000.0;
    s->eps_su = 0.025;
    s->e_s = 2.0e8;
}

} // namespace

void Beton_Init(BETON_GUETE* b, int index, int lightweight, double rho) {
    b->leicht = lightweight;
    b->rho = lightweight ? rho : 2200.0;
    // The bound depends on the kind: index 12 is a valid normal class but would read past the end
    // of LEICHT.
    const int klassen = lightweight ? LEICHTBETON_KLASSEN : BETON_KLASSEN;
    if (index < 0 || index >= klassen) return;
    const Klasse& k = NORMAL[index];
    Name_Setzen(b->name, lightweight ? LEICHT[index] : k.name);
    b->alpha = lightweight ? 0.8 : 0.85;
    b->f_ck = k.f_ck;
    if (!lightweight) {
        b->eps_c1 = k.eps_c1;
        b->eps_c1u = k.eps_c1u;
    }
    b->eps_c2 = k.eps_c2;
    b->eps_c2u = k.eps_c2u;
    b->n = k.n;
    b->e_auto = 1;
    b->e_cm = Beton_Ecm(b->f_ck);
    if (lightweight) {
        const double f_cm = b->f_ck / 1000.0 + 8.0;
        // Needs f_ck from above. For f_ck = 20000, f_cm is 28 and Beton_Ec0m gives about 28848
        // N/mm², so both strains become -1.2 x 28 / 28848, about -0.00116.
        b->eps_c1 = b->eps_c1u = -1.2 * f_cm / (Beton_Ec0m(b->f_ck) / 1000.0);
        // Lighter concrete is softer, by the square of the density ratio: rho = 1600 leaves about
        // 0.53 of the modulus just set.
        b->e_cm *= (rho / 2200.0) * (rho / 2200.0);
    }
}

void Beton_Init_DIN1045_88(BETON_GUETE* b, int index) {
    if (index < 0 || index >= BETON_ALT_KLASSEN) return;
    const Alt_Beton& a = ALT[index];
    Alte_Norm_Name(b->name, a.name);
    // Converts the old nominal strength to the current f_ck: B25 gives 0.78125 x 25000 = 19531.25.
    // This falls between the normal classes, which is why the strains are interpolated by
    // Beton_Dehnungen.
    b->f_ck = 0.78125 * a.beta_wn;
    b->alpha = 0.85;
    Beton_Dehnungen(b->f_ck, &b->eps_c1, &b->eps_c1u);
    b->eps_c2 = -0.002;
    b->eps_c2u = -0.0035;
    b->n = 2.0;
    b->leicht = 0;
    b->rho = 2200.0;
    b->e_auto = 1;
    b->e_cm = a.e_b;
}

int Beton_Alt_Init(BETON_DIN1045_88* b, int index) {
    // Negative indices become 0, so a record is filled whatever the index. The return value is
    // based on the clamped index: 7 is treated as 4 and returns 9.
    index = std::clamp(index, 0, BETON_ALT_KLASSEN - 1);
    const Alt_Beton& a = ALT[index];
    Copy_String_Bounded(b->name, a.name, BETON_ALT_NAME_SIZE);
    b->beta_wn = a.beta_wn;
    b->beta_r = a.beta_r;
    for (int i = 0; i < 5; ++i) b->grenzen[i] = a.grenzen[i];
    b->e_b = a.e_b;
    return index + 5;
}

int Beton_Alt_Frei(BETON_DIN1045_88* b) {
    std::printf("Freie Betondef. für %s nicht möglich!\nIntialiesierung mit %s."_ct, ALTE_NORM, "B25");
    std::fflush(stdout);
    // Index 1 is the B25 row of ALT and must agree with the name printed above.
    Beton_Alt_Init(b, 1);
    return 1;
}

void Betonstahl_Init(BETONSTAHL_GUETE* s, int index) {
    if (index == 0) Stahl_Setzen(s, "BSt 500 (A)");
    if (index == 1) Stahl_Setzen(s, "BSt 500 (B)");
}

void Betonstahl_Init_EC2(BETONSTAHL_GUETE* s, int index) {
    if (index == 0) Stahl_Setzen(s, "B500A");
    if (index == 1) Stahl_Setzen(s, "B500B");
}

void Betonstahl_Init_DIN1045_88(BETONSTAHL_GUETE* s, int index) {
    if (index < 0 || index >= BETONSTAHL_ALT_SORTEN) return;
    const Alt_Stahl& a = ALT_STAHL[index];
    Alte_Norm_Name(s->name, a.name);
    s->f_yk = a.beta_s;
    s->f_tk = a.f_tk;
    s->eps_su = 0.005;
    s->e_s = 2.1e8;
}

void Betonstahl_Alt_Init(BETONSTAHL_DIN1045_88* s, int index) {
    const Alt_Stahl& a = ALT_STAHL[std::clamp(index, 0, BETONSTAHL_ALT_SORTEN - 1)];
    Copy_String_Bounded(s->name, a.name, BETON_ALT_NAME_SIZE);
    s->beta_s = a.beta_s;
    s->eps_grenz = 0.005;
    s->faktor = a.faktor;
    s->e_s = 2.1e8;
}

int Betonstahl_Alt_Frei(BETONSTAHL_DIN1045_88* s) {
    std::printf("Freie Stahldef. für %s nicht möglich!\nIntialiesierung mit %s."_ct, ALTE_NORM, "BSt 500 S");
    std::fflush(stdout);
    // Index 2 is the BSt 500 S row of ALT_STAHL, the name the message announces.
    Betonstahl_Alt_Init(s, 2);
    return 1;
}

int Beton_Alt_Dialog() { return 1; }
int Betonstahl_Alt_Dialog() { return 1; }

void Beton_Kopieren(BETON_GUETE* dst, const BETON_GUETE* src) {
    if (dst == src) return;
    char name[BETON_NAME_SIZE];
    std::memcpy(name, src->name, sizeof name);
    *dst = *src;
    // The struct assignment also copied whatever stood behind the end of the name. Clearing the
    // field first leaves zeros there once the name is written back.
    std::memset(dst->name, 0, sizeof dst->name);
    Copy_String_Bounded(dst->name, name, 50);
}


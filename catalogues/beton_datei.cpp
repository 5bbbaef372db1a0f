/*
 * Writes and reads concrete and steel records as a sequence of typed values behind a structure
 * version. Writer and reader must keep the same order, since the values carry no names. Read_Head
 * settles the version first, because the later reads use it to choose between file value and
 * default.
 */
#include "beton_datei.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "ttool_strings.h"
#include "versioned_data.h"

namespace {

constexpr double BETON_VERSION = 1.2;
constexpr double STAHL_VERSION = 1.0;

void D(double v) { Write_Typed_Value(&v, 'd'); }
void I(int v) { Write_Typed_Value(&v, 'i'); }

// True means success, so reads can be chained with && and stop at the first failure.
bool Read_D(double* v, double since = 0.0, double def = 0.0) { return Read_Versioned_Value(v, 'd', since, def) == 0; }
bool Read_I(int* v, double since = 0.0, double def = 0.0) { return Read_Versioned_Value(v, 'i', since, def) == 0; }

// The record's structure version and its name: a first token that begins with a digit
// is the version (checked against the program's), else the record has none (version
// 0) and the token is the name. Pushes a version in every case but a read error
// before it (false with *pushed clear).
bool Read_Head(double program_version, char* name, bool* pushed) {
    *pushed = false;
    char token[DATA_TOKEN_MAX + 1];
    const int start = Data_File_Tell();
    if (Read_Versioned_Value(token, 's', 0.0, 0.0) != 0) return false;
    char text[DATA_TOKEN_MAX + 1];
    if (std::isdigit(static_cast<unsigned char>(token[0]))) {
        // Back to the start of the token, because Check_Data_Version reads the version itself.
        Data_File_Seek(start);
        // A failing result other than 1 still counts as pushed, so the caller must pop even after
        // false.
        const int rc = Check_Data_Version(program_version);
        *pushed = rc != 1;
        if (rc != 0) return false;
        if (Read_Versioned_Value(text, 't', 0.0, 0.0) != 0) return false;
    } else {
        Push_Data_Version(0.0);
        *pushed = true;
        Copy_String_Bounded(text, token, sizeof text);
        if (std::strcmp(text, "!\xA7$%&/()=?") == 0)
            text[0] = '\0';
        else
            Decode_Text_Value(text);
    }
    Copy_String_Bounded(name, text, BETON_NAME_SIZE);
    return true;
}

} // namespace

void Beton_Schreiben(const BETON_GUETE* b) {
    Write_Struct_Version(BETON_VERSION);
    Write_Typed_Value(b->name, 't');
    D(b->f_ck);
    D(b->alpha);
    D(b->eps_c2);
    D(b->eps_c2u);
    D(b->n);
    I(b->leicht);
    D(b->rho);
    // Keeps the place that Beton_Lesen reads into its placeholder; without it the following values
    // would shift.
    D(0.0);
    I(b->e_auto);
    D(b->e_cm);
    Write_Newline();
}

int Beton_Lesen(BETON_GUETE* b) {
    bool pushed = false;
    bool ok = Read_Head(BETON_VERSION, b->name, &pushed);
    double placeholder = 0.0;
    ok = ok && Read_D(&b->f_ck) && Read_D(&b->alpha) && Read_D(&b->eps_c2) && Read_D(&b->eps_c2u) &&
         Read_D(&b->n) && Read_I(&b->leicht) && Read_D(&b->rho) && Read_D(&placeholder) &&
         Read_I(&b->e_auto, 1.2, 1.0);
    if (ok) {
        // Computed before the read because it is the default for older records. Lightweight
        // concrete with rho 1800 gets the factor (1800 / 2200)², about 0.67.
        double e_cm = Beton_Ecm(b->f_ck);
        if (b->leicht) e_cm *= (b->rho / 2200.0) * (b->rho / 2200.0);
        ok = Read_D(&b->e_cm, 1.1, e_cm);
        if (!b->leicht) b->rho = 2200.0;
    }
    // Runs after a failed read too, so that the version does not stay in force for the next
    // record.
    if (pushed) Pop_Data_Version();
    return ok ? 0 : 1;
}

void Betonstahl_Schreiben(const BETONSTAHL_GUETE* s) {
    Write_Struct_Version(STAHL_VERSION);
    Write_Typed_Value(s->name, 't');
    D(s->f_yk);
    D(s->f_tk);
    D(s->eps_su);
    D(s->e_s);
    D(0.0);
    Write_Newline();
}

int Betonstahl_Lesen(BETONSTAHL_GUETE* s) {
    bool pushed = false;
    double placeholder = 0.0;
    const bool ok = Read_Head(STAHL_VERSION, s->name, &pushed) && Read_D(&s->f_yk) && Read_D(&s->f_tk) &&
                    Read_D(&s->eps_su) && Read_D(&s->e_s) && Read_D(&placeholder);
    if (pushed) Pop_Data_Version();
    return ok ? 0 : 1;
}

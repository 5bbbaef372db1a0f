/*
 * Maps a fastener type code to what the program shows or looks up for it: a name, an approval
 * reference, a picture, a catalogue table, a selection-list code or a paired connector. The
 * answers come from constant tables and switches on the code, and nothing here loads a catalogue.
 * Names and approval texts are written into static buffers, so a caller has to use or copy a text
 * before a later call overwrites it. The two list-code functions read one table in opposite
 * directions and have to be changed together.
 */
#include "vm_typ.h"

#include <cstdio>
#include <cstring>

#include "core_charset.h"
#include "nad_parameter_set.h"
#include "view_area.h"
#include "vm_katalog.h"

namespace {

// Both ends count: 46 - (-2) + 1 = 49 rows, and a code's row is type - VM_TYP_MIN, so code 0 sits
// in row 2. The rows of kNamen must stay in code order. Raising VM_TYP_MAX without adding a row
// would leave a null name, which Name_in_Puffer would then read through.
constexpr int kAnzahlCodes = VM_TYP_MAX - VM_TYP_MIN + 1;
constexpr int kNameGroesse = 48; // longest name: 27 characters

struct TYP_NAME {
    const char* name;     // display name (core charset)
    const char* generisch; // generic name; null when it is the display name
};

// Names by code, from -2 to 46.
constexpr TYP_NAME kNamen[kAnzahlCodes] = {
    {"ohne Verbund", nullptr},                                 // -2
    {"Klebeverbindung", nullptr},                              // -1
    {"Nagel", nullptr},                                        // 0
    {"Klammer", nullptr},                                      // 1
    {"Schraube 1A", "Holzschraube"},                           // 2
    {"Schraube 1B", "Holzschraube"},
    {"Schraube 1C", "Holzschraube"},
    {"Schraube 2A", "Holzschraube"},
    {"Schraube 2B", "Holzschraube"},
    {"Schraube 2C", "Holzschraube"},
    {"Schraube 3A", "Holzschraube"},
    {"Schraube 3B", "Holzschraube"},
    {"Schraube 3C", "Holzschraube"},                           // 10
    {"SPAX Senkkopf Teilgewinde", nullptr},                    // 11
    {"SPAX Tellerkopf Teilgewinde", nullptr},                  // 12
    {"SPAX Senkkopf Vollgewinde", nullptr},                    // 13
    {"ASSY-plus VG Zylinderkopf", nullptr},                    // 14
    {"ASSY-plus VG Senkfräst.kopf"_ct, nullptr},               // 15
    {"Sondernagel 1A", "Sondernagel"},                         // 16
    {"Sondernagel 1B", "Sondernagel"},
    {"Sondernagel 1C", "Sondernagel"},
    {"Sondernagel 2A", "Sondernagel"},
    {"Sondernagel 2B", "Sondernagel"},
    {"Sondernagel 2C", "Sondernagel"},
    {"Sondernagel 3A", "Sondernagel"},
    {"Sondernagel 3B", "Sondernagel"},
    {"Sondernagel 3C", "Sondernagel"},                         // 24
    {"Ringdübel A1"_ct, "Ringdübel A1/B1"_ct},                 // 25
    {"Scheibendübel C1"_ct, "Scheibendübel C1/C2"_ct},         // 26
    {"Scheibendübel C5"_ct, nullptr},                          // 27
    {"Scheibendübel C10"_ct, "Scheibendübel C10/C11"_ct},      // 28
    {"Stabdübel"_ct, nullptr},                                 // 29
    {"Bolzen", nullptr},                                       // 30
    {"Scheibendübel B1"_ct, "Scheibendübel B1/A1"_ct},         // 31
    {"Scheibendübel C2"_ct, "Scheibendübel C2/C1"_ct},         // 32
    {"Scheibendübel C11"_ct, "Scheibendübel C11/C10"_ct},      // 33
    {"Sondernagel 1D", "Sondernagel"},                         // 34
    {"Sondernagel 1E", "Sondernagel"},
    {"Sondernagel 1F", "Sondernagel"},
    {"Sondernagel 2D", "Sondernagel"},
    {"Sondernagel 2E", "Sondernagel"},
    {"Sondernagel 2F", "Sondernagel"},
    {"Sondernagel 3D", "Sondernagel"},
    {"Sondernagel 3E", "Sondernagel"},
    {"Sondernagel 3F", "Sondernagel"},                         // 42
    {"ASSY benutzerdefiniert", nullptr},                       // 43
    {"SPAX benutzerdefiniert", nullptr},                       // 44
    {"Simpson CNA", nullptr},                                  // 45
    {"Simpson CSA", nullptr},                                  // 46
};

// Shared by both name functions for every undefined code.
char nicht_definiert[] = "nicht definiert";

// The buffer a code writes its name into: every code its own, except that the special
// nails of the letters D..F share, by letter, with those of class 2 and letters A..C
// (19, 34, 37, 40; 20, 35, 38, 41; 21, 36, 39, 42), and the user-defined screws with
// the ASSY cylinder head (14, 43, 44).
int Puffer_Index(int type) {
    // The remainder drops the class and keeps the letter. Code 38 (2E) gives 19 + 4 % 3 + 2 = 22,
    // which is also the slot of code 20 (2B), so asking for one name replaces the other.
    if (type >= VM_SONDERNAGEL_1D && type <= VM_SONDERNAGEL_3F) return 19 + (type - VM_SONDERNAGEL_1D) % 3 - VM_TYP_MIN;
    // Codes 43 and 44 both land in slot 14 + 2 = 16.
    if (type == VM_ASSY_BENUTZER || type == VM_SPAX_BENUTZER) return VM_ASSY_VG_ZYLINDERKOPF - VM_TYP_MIN;
    return type - VM_TYP_MIN;
}

// Expects a code already checked against the limits. A type without a family name falls back to
// its display name, so the result is the same for either value of generic.
const char* Name_Text(int type, int generic) {
    const TYP_NAME& n = kNamen[type - VM_TYP_MIN];
    return (generic && n.generisch) ? n.generisch : n.name;
}

// Copies the chosen name into the code's slot of the caller's buffer array. The display and the
// generic name of one code use the same slot, so asking for one form overwrites the other.
char* Name_in_Puffer(char (*puffer)[kNameGroesse], int type, int generic, bool latin1) {
    // This check must come before the slot and the table row are computed, since both are array
    // indices derived from type.
    if (type < VM_TYP_MIN || type > VM_TYP_MAX) return nicht_definiert;
    char* buf = puffer[Puffer_Index(type)];
    const char* text = Name_Text(type, generic);
    int i = 0;
    // Stops one short of the buffer size so that the terminator fits; a longer name would be cut
    // at 47 characters.
    for (; text[i] && i < kNameGroesse - 1; ++i) {
        char c = text[i];
        // The names hold only Latin letters; those of the upper half have the same
        // code point in Latin-1 as their Unicode value.
        if (latin1) c = static_cast<char>(core_charset::Decode_Byte(static_cast<unsigned char>(c)) & 0xFF);
        buf[i] = c;
    }
    buf[i] = '\0';
    return buf;
}

} // namespace

// The array is static inside this function, so the returned pointer stays valid after the call,
// but its text changes with the next call that uses the same slot.
char* VM_Typ_Name(int type, int generic) {
    static char puffer[kAnzahlCodes][kNameGroesse];
    return Name_in_Puffer(puffer, type, generic, false);
}

// Has an array of its own, so a caller can hold the core-charset and the Latin-1 form of one code
// at the same time.
char* VM_Typ_Name2(int type, int generic) {
    static char puffer[kAnzahlCodes][kNameGroesse];
    return Name_in_Puffer(puffer, type, generic, true);
}

// Unlike the names, the approval texts share a single buffer for all types: two results used in
// one expression would both show the later text.
const char* VM_Zulassung_Text(int type) {
    static char puffer[32];
    // Read anew on each call, so the same type can change from a national approval number to a
    // European one when the active annex changes.
    const bool nad = Act_NAD_EC5 != nullptr;
    const char* text = nullptr;
    switch (type) {
    case VM_SPAX_SENKKOPF_TG:
    case VM_SPAX_TELLERKOPF_TG: text = "ABZ-9.1-449"; break;
    case VM_SPAX_SENKKOPF_VG: text = nad ? "ETA-12/0114" : "ABZ-9.1-519"; break;
    case VM_ASSY_VG_ZYLINDERKOPF:
    case VM_ASSY_VG_SENKKOPF: text = nad ? "ETA-11/0190" : "Z-9.1-614"; break;
    case VM_SIMPSON_CNA:
    // The Simpson nails have a reference only while an EC5 annex is active; otherwise text stays
    // null and the result is empty.
    case VM_SIMPSON_CSA: text = nad ? "ETA-04/0013" : nullptr; break;
    default: break;
    }
    // Returns a literal and leaves the buffer alone, so a reference fetched earlier survives a
    // call for a type that has none.
    if (!text) return "";
    std::snprintf(puffer, sizeof puffer, ", %s", text);
    return puffer;
}

namespace {

// The ranges are tested before the switch because most codes inside them have no enum constant of
// their own.
const char* Bild_Datei(int type) {
    if (type >= VM_SCHRAUBE_1A && type <= VM_SCHRAUBE_3C) return "Schraube.bmp";
    if ((type >= VM_SONDERNAGEL_1A && type <= VM_SONDERNAGEL_3C) ||
        (type >= VM_SONDERNAGEL_1D && type <= VM_SONDERNAGEL_3F) || type == VM_SIMPSON_CNA || type == VM_SIMPSON_CSA)
        return "SonderNagel.bmp";
    switch (type) {
    case VM_NAGEL: return "Nagel.bmp";
    case VM_SPAX_SENKKOPF_TG: return "SPAX_Teil_Senk.bmp";
    case VM_SPAX_TELLERKOPF_TG: return "SPAX_Teil_Teller.bmp";
    // The three fully threaded screws share one picture.
    case VM_SPAX_SENKKOPF_VG:
    case VM_ASSY_VG_ZYLINDERKOPF:
    case VM_ASSY_VG_SENKKOPF: return "SPAX_Voll.bmp";
    case VM_RINGDUEBEL_A1: return "Ringduebel_A1.bmp";
    case VM_SCHDUEBEL_C1: return "Scheibenduebel_C1.bmp";
    case VM_SCHDUEBEL_C5: return "Scheibenduebel_C5.bmp";
    case VM_SCHDUEBEL_C10: return "Scheibenduebel_C10.bmp";
    case VM_STABDUEBEL: return "Stabduebel_G10.bmp";
    case VM_BOLZEN: return "Bolzen.bmp";
    case VM_SCHDUEBEL_B1: return "Scheibenduebel_B1.bmp";
    case VM_SCHDUEBEL_C2: return "Scheibenduebel_C2.bmp";
    case VM_SCHDUEBEL_C11: return "Scheibenduebel_C11.bmp";
    // The codes -2 and -1, no connection and glued, end here too.
    default: return nullptr; // staples, user-defined screws, undefined codes
    }
}

} // namespace

// The file name is handed over as the element's text. The box is fixed at 153 by 100 units from
// its upper corner (x, y).
int VM_Typ_Bild(int type, int area, int x, int y, int value) {
    const char* datei = Bild_Datei(type);
    // Giving back y unchanged keeps a caller's running position where it was.
    if (!datei) return y;
    return Add_Boxed_Text_to_Scrollable_View_Area(area, datei, x, y, x + 153, y + 100, value);
}

// Gives the address of the global table whether or not its loader has run. The pointer is not
// const, so a caller that writes through it changes the catalogue for everyone.
VM_KATALOG* VM_Katalog_Tabelle(int type) {
    // All nine wood screw codes share one table, as do the eighteen special nail codes below.
    if (type >= VM_SCHRAUBE_1A && type <= VM_SCHRAUBE_3C) return &Ec5_Schraube_Katalog;
    if ((type >= VM_SONDERNAGEL_1A && type <= VM_SONDERNAGEL_3C) ||
        (type >= VM_SONDERNAGEL_1D && type <= VM_SONDERNAGEL_3F))
        return &Ec5_Sondernagel_Katalog;
    switch (type) {
    case VM_NAGEL: return &Ec5_Nagel_Katalog;
    case VM_KLAMMER: return &Ec5_Klammer_Katalog;
    case VM_SPAX_SENKKOPF_TG: return &Ec5_Spax_S_TG_Katalog;
    case VM_SPAX_TELLERKOPF_TG: return &Ec5_Spax_T_TG_Katalog;
    case VM_SPAX_SENKKOPF_VG: return &Ec5_Spax_S_VG_Katalog;
    case VM_ASSY_VG_ZYLINDERKOPF: return &Ec5_Assy_Plus_VG_Z_Katalog;
    case VM_ASSY_VG_SENKKOPF: return &Ec5_Assy_Plus_VG_S_Katalog;
    case VM_SIMPSON_CNA: return &Ec5_Simpson_CNA_Katalog;
    case VM_SIMPSON_CSA: return &Ec5_Simpson_CSA_Katalog;
    default: return nullptr;
    }
}

namespace {

// List codes 5..9, 11..19 stand for one type each.
constexpr int kListencodeTyp[20] = {
    VM_OHNE_VERBUND, VM_KLEBEVERBINDUNG, VM_NAGEL, VM_KLAMMER,
    -1, // 4: wood screws by class and letter
    VM_SPAX_SENKKOPF_TG, VM_SPAX_TELLERKOPF_TG, VM_SPAX_SENKKOPF_VG, VM_ASSY_VG_ZYLINDERKOPF, VM_ASSY_VG_SENKKOPF,
    -1, // 10: special nails by class and letter
    VM_RINGDUEBEL_A1, VM_SCHDUEBEL_C1, VM_SCHDUEBEL_C5, VM_SCHDUEBEL_C10, VM_STABDUEBEL, VM_BOLZEN,
    VM_SCHDUEBEL_B1, VM_SCHDUEBEL_C2, VM_SCHDUEBEL_C11,
};
// These two constants must match the positions of the -1 placeholders in kListencodeTyp.
constexpr int kListeHolzschraube = 4;
constexpr int kListeSondernagel = 10;

} // namespace

// A negative result is not always a failure: list code 0 gives -2, a defined type, and list code 1
// gives -1, the glued connection, which looks the same as "no type".
int VM_Typ_aus_Listencode(int position, int a, int b, const int* codes) {
    // Only the lower bound can be tested here; the caller has to keep position within the length
    // of codes.
    if (!codes || position < 0) return -1;
    const int code = codes[position];
    if (code == kListeHolzschraube) {
        // Three letters per class: class index 1 and letter index 2 give 2 + 3 * 1 + 2 = 7, screw
        // 2C.
        if (a >= 0 && a <= 2 && b >= 0 && b <= 2) return VM_SCHRAUBE_1A + 3 * a + b;
        return -1;
    }
    if (code == kListeSondernagel) {
        // Letters A..C count the class from 0, so a = 1, b = 1 gives 16 + 3 + 1 = 20 (2B). For
        // D..F the class starts at 1: a = 2, b = 4 gives 34 + 3 + 1 = 38 (2E). Mixed forms such as
        // a = 0, b = 3 fall through to -1.
        if (a >= 0 && a <= 2 && b >= 0 && b <= 2) return VM_SONDERNAGEL_1A + 3 * a + b;
        // The letters D..F count their class index from 1.
        if (a >= 1 && a <= 3 && b >= 3 && b <= 5) return VM_SONDERNAGEL_1D + 3 * (a - 1) + (b - 3);
        return -1;
    }
    if (code < 0 || code >= 20) return -1;
    return kListencodeTyp[code];
}

int VM_Listencode_aus_Typ(int type, int* a, int* b) {
    // Either pointer may be null when the caller does not need that index.
    auto klasse = [&](int ka, int kb) {
        if (a) *a = ka;
        if (b) *b = kb;
    };
    if (type >= VM_SCHRAUBE_1A && type <= VM_SCHRAUBE_3C) {
        klasse((type - VM_SCHRAUBE_1A) / 3, (type - VM_SCHRAUBE_1A) % 3);
        return kListeHolzschraube;
    }
    if (type >= VM_SONDERNAGEL_1A && type <= VM_SONDERNAGEL_3C) {
        klasse((type - VM_SONDERNAGEL_1A) / 3, (type - VM_SONDERNAGEL_1A) % 3);
        return kListeSondernagel;
    }
    if (type >= VM_SONDERNAGEL_1D && type <= VM_SONDERNAGEL_3F) {
        // Reverses the D..F formula above: code 38 gives 4 / 3 + 1 = 2 and 4 % 3 + 3 = 4. Without
        // the two offsets the pair would read back as a nail of the letters A..C.
        klasse((type - VM_SONDERNAGEL_1D) / 3 + 1, (type - VM_SONDERNAGEL_1D) % 3 + 3);
        return kListeSondernagel;
    }
    // The placeholders have the same value as VM_KLEBEVERBINDUNG, so they are kept out of the
    // match; type -1 is found at list code 1.
    for (int code = 0; code < 20; ++code)
        if (kListencodeTyp[code] == type && code != kListeHolzschraube && code != kListeSondernagel) return code;
    return -1;
}

// Works in one direction and is no toggle: 25 becomes 31, but 31 stays 31.
int VM_Paar_Typ(int type) {
    switch (type) {
    case VM_RINGDUEBEL_A1: return VM_SCHDUEBEL_B1;
    case VM_SCHDUEBEL_C1: return VM_SCHDUEBEL_C2;
    case VM_SCHDUEBEL_C10: return VM_SCHDUEBEL_C11;
    default: return type;
    }
}

// Brings both members of a pair to the first-named code, so two types can be compared as a pair by
// comparing their results.
int VM_Paar_Basistyp(int type) {
    switch (type) {
    case VM_SCHDUEBEL_B1: return VM_RINGDUEBEL_A1;
    case VM_SCHDUEBEL_C2: return VM_SCHDUEBEL_C1;
    case VM_SCHDUEBEL_C11: return VM_SCHDUEBEL_C10;
    default: return type;
    }
}

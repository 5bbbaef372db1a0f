#pragma once
// Fastener type codes and everything attached to a code without a data file: display
// and generic names (core charset and Latin-1), approval references, pictures, the
// codes of the fastener selection list and the pairing of connector types.
//
// Name functions return static buffers: each code owns one buffer per name function
// (a few codes share one, see vm_typ.cpp); the next call for the same code, or for a
// code sharing its buffer, overwrites the text. Not reentrant.

struct VM_KATALOG;

// Fastener type code.
typedef int VM_TYP;

enum : int {
    VM_OHNE_VERBUND = -2,
    VM_KLEBEVERBINDUNG = -1,
    VM_NAGEL = 0,
    VM_KLAMMER = 1,
    VM_SCHRAUBE_1A = 2,              // wood screws 2..10: 2 + 3 (class - 1) + letter (A, B, C)
    VM_SCHRAUBE_3C = 10,
    VM_SPAX_SENKKOPF_TG = 11,
    VM_SPAX_TELLERKOPF_TG = 12,
    VM_SPAX_SENKKOPF_VG = 13,
    VM_ASSY_VG_ZYLINDERKOPF = 14,
    VM_ASSY_VG_SENKKOPF = 15,
    VM_SONDERNAGEL_1A = 16,          // special nails 16..24: classes 1..3, letters A..C
    VM_SONDERNAGEL_3C = 24,
    VM_RINGDUEBEL_A1 = 25,
    VM_SCHDUEBEL_C1 = 26,
    VM_SCHDUEBEL_C5 = 27,
    VM_SCHDUEBEL_C10 = 28,
    VM_STABDUEBEL = 29,
    VM_BOLZEN = 30,
    VM_SCHDUEBEL_B1 = 31,
    VM_SCHDUEBEL_C2 = 32,
    VM_SCHDUEBEL_C11 = 33,
    VM_SONDERNAGEL_1D = 34,          // special nails 34..42: classes 1..3, letters D..F
    VM_SONDERNAGEL_3F = 42,
    VM_ASSY_BENUTZER = 43,
    VM_SPAX_BENUTZER = 44,
    VM_SIMPSON_CNA = 45,
    VM_SIMPSON_CSA = 46,
};

// Lowest and highest defined code.
inline constexpr int VM_TYP_MIN = -2;
inline constexpr int VM_TYP_MAX = 46;

// Display name in the core charset; generic non-zero gives the family name of the
// codes listed as one entry ("Holzschraube", "Sondernagel", "Ringdübel A1/B1", ...).
// "nicht definiert" for an undefined code.
char* VM_Typ_Name(int type, int generic);
// The same names in Latin-1 ("ü" 0xFC, "ä" 0xE4), in buffers of their own.
char* VM_Typ_Name2(int type, int generic);

// Approval reference appended to a fastener's name (", ABZ-9.1-449", ...), by the
// state of the current national annex's EC5 part; "" where there is none.
const char* VM_Zulassung_Text(int type);

// Adds the type's picture (a bitmap file named after the type, "Nagel.bmp", ...) to scrollable view area `area` in the box (x, y) to
// (x + 153, y + 100), passing value on to the element; returns what the element adder
// returns. A type without a picture adds nothing and returns y.
int VM_Typ_Bild(int type, int area, int x, int y, int value);

// The pin-fastener catalogue of a type; null for connectors, dowels, bolts, the
// user-defined screws and codes outside 0..46.
VM_KATALOG* VM_Katalog_Tabelle(int type);

// Type code of the fastener selection-list entry at position, whose list code is
// codes[position]; a and b are the class and letter indices of wood screws and
// special nails. -1 when the combination has no type (and for list code 1).
int VM_Typ_aus_Listencode(int position, int a, int b, const int* codes);
// List code of a type, -1 for types without one; for wood screws and special nails
// also the class index *a and the letter index *b (untouched for other types).
int VM_Listencode_aus_Typ(int type, int* a, int* b);

// Connector pairs A1/B1, C1/C2, C10/C11: the partner of a first-named type
// (25 -> 31, 26 -> 32, 28 -> 33), and back (31 -> 25, 32 -> 26, 33 -> 28); every other
// code comes back unchanged.
int VM_Paar_Typ(int type);
int VM_Paar_Basistyp(int type);

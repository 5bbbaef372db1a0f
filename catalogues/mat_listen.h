#pragma once
// Selection lists of property-sheet dialogs: material kinds, grades, service classes,
// loading kinds, board materials and fastener kinds. The lists are static arrays built
// once (Init_Mat_Listen) on the first call of any name or list function; each getter
// hands out its list with the field width in characters and the number of entries, and
// paints every entry in the caller's colour.
//
// Grades that cannot be used (aluminium grades without a known f_o and f_u, I-joist
// sections without product data) are not offered: in their lists the list position
// differs from the grade, and Mat_Guete_Liste_Guete / Mat_Guete_Liste_Position
// translate between the two.
#include "mat_typ.h"
#include "ps_lists.h"

// An entry of the board-material lists: colour index, text and material type.
struct PS_CODE_ITEM {
    int colour;
    const char* text;
    int code;
};

// Fills every list once per process; later calls do nothing.
void Init_Mat_Listen();
// The lazy start of every name and list function: the I-joist families and the lists.
void Ensure_Mat_Listen();

// The grade or auxiliary list of a type (0..12, 14..19, -11..-13 grades; -1 types
// 0..3; -2 service classes; -3 types 0..8; -4 loading kinds; -5 types 0..3 with
// "Brettschicht EC" in grey). Null for a type without a list; for -999 width 4 and
// count 1 are written, for other types without a list neither.
PS_LIST_ITEM* Mat_Guete_Liste(MAT_TYP typ, int* width, int* count, int colour);
// The grade at list position pos of the type's list; -1 outside the list or for a type
// without a list.
MAT_GUETE Mat_Guete_Liste_Guete(MAT_TYP typ, int pos);
// The list position of a grade; -1 when the list does not offer it.
int Mat_Guete_Liste_Position(MAT_TYP typ, MAT_GUETE guete);

// Board materials "OSB" 4 .. "Fermacell" 9 and "Steico LVL" 19; width 11, count 7.
PS_CODE_ITEM* Mat_Platten_Liste(int* width, int* count, int colour);
// Types 4..11, "Frei" 14 and "Ohne" 15 as fresh heap copies (the previous call's copies
// are released); width 11, count 10.
PS_CODE_ITEM* Mat_Platten_Liste2(int* width, int* count, int colour);

// Fastener kinds of the groups chosen by flags (0x20: code 0; 0x10: 1; 0x01: 2..10;
// 0x02: 15, 16; 0x04: 11..14; 0x08: 17..19), their list codes in codes[] (room for
// 20), their number in *count; every entry in colour.
PS_LIST_ITEM* VM_Typ_Liste(int flags, int colour, int* count, int* codes);

// The three lists of the fastener catalogue selection: lengths, diameters and a second
// diameter list, each of MAT_KATALOG_EINTRAEGE entries with text buffers of
// MAT_KATALOG_TEXT bytes that the list builders fill.
inline constexpr int MAT_KATALOG_LAENGEN = 0;
inline constexpr int MAT_KATALOG_DURCHMESSER = 1;
inline constexpr int MAT_KATALOG_DURCHMESSER2 = 2;
inline constexpr int MAT_KATALOG_EINTRAEGE = 50;
inline constexpr int MAT_KATALOG_TEXT = 50;
// The list numbered welche; null for another number.
PS_LIST_ITEM* Mat_Katalog_Liste(int welche);
// The writable text buffer of entry i of list welche; null outside.
char* Mat_Katalog_Text(int welche, int i);

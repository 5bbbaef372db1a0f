#pragma once
// Bounded reads of the pin-fastener catalogues for the fastener page. A kind without
// a catalogue, an entry index outside the entries its table holds, or a length index
// outside an entry's lengths reads as nothing (null, 0), never outside the tables: the
// indices come from lists, from the input file and from catalogue files that may be
// missing or short.
struct VM_STIFT;

// Number of entries of the kind's catalogue (VM_Katalog_Tabelle), 0..VM_KATALOG_MAX.
int Stift_Anzahl(int art);
// Entry `index` of the kind's catalogue; null outside 0..Stift_Anzahl(art) - 1.
const VM_STIFT* Stift_Eintrag(int art, int index);
// Number of lengths of the entry, 0..VM_LAENGEN_MAX; 0 for null.
int Stift_Laengen(const VM_STIFT* e);
// Length and effective length i of the entry; 0.0 outside its lengths or for null.
double Stift_L(const VM_STIFT* e, int i);
double Stift_Lef(const VM_STIFT* e, int i);

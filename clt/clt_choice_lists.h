#pragma once
// The catalogue's names as property-sheet string lists of the integration environment:
// the 24 manufacturer texts (the choice-list names, which differ from the line names
// in 14 lines) and one product-name list per line. The program's own screens fill
// their lists from clt_access.h instead.
//
// The lists are built once, on the first call of a provider, and live until the
// process ends; their texts are copies that no later call changes.

#include "catalogues/mat_listen.h"

// An entry of a property-sheet string list: state word (written by the providers, the
// list's colour index) and text.
using BSPH_LIST_ITEM = PS_LIST_ITEM;
// The same with the line index after the text (in `code`).
using BSPH_LIST_ITEM_INDEX = PS_CODE_ITEM;

// Builds the catalogue when needed, then the manufacturer and product lists; sets the
// lists-built flag. Every call builds them anew.
void Init_Bsph_Listen();
// 1 once the lists have been built.
int Bsph_Listen_Erstellt();

// The 24 manufacturer items with their line index, every state set to `state`;
// width 18, count 24.
BSPH_LIST_ITEM_INDEX* Bsph_Hersteller_Liste_Index(int* breite, int* anzahl, int state);
// The 24 manufacturer items, every state set to `state`; width 18, count 24.
BSPH_LIST_ITEM* Bsph_Hersteller_Liste(int* breite, int* anzahl, int state);
// The product names of a line with their states set to `state`; width 13, count the
// line's product count. Null and count 0 for a line outside 0..23.
BSPH_LIST_ITEM* Bsph_Typ_Liste(int linie, int* breite, int* anzahl, int state);

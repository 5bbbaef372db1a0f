#pragma once
// The built-in catalogue of cross-laminated timber products: 24 product lines with 507
// products. The stored contents (clt_catalogue_data.h) are written into static layup
// records on first use and each product is completed by its line's rules (adhesive,
// charring rate, layer values, shear and rolling shear strength, widths) and its
// section values. After the build the records are only read, and never freed.
//
// Callers reach the catalogue through the accessors of clt_access.h, which build it
// when needed; the functions here are the build itself.
#include "clt/clt_catalogue_data.h"
#include "clt/clt_layup.h"

// One product line.
struct CLT_LINE {
    char name[256];          // line name (core text)
    int linie;               // line index 0..23
    int anzahl_typen;        // number of products, at most 50
    double linien_faktor;    // carried with the line; no calculation applies it
    double dicke_min;        // smallest total panel thickness of the line, mm
    double dicke_max;        // largest total panel thickness of the line, mm
    CLT_LAYUP typen[BSPH_MAX_TYPEN];  // products in index order; the rest stay zero
};

// The 24 line records in index order (zero until the catalogue is built).
extern CLT_LINE* const Bsph_Linien[BSPH_LINIEN_ANZAHL];

// Builds all 24 lines, line 0 first, and sets the built flag last. Every call rebuilds
// with the same result; it does not look at the flag.
void Bsph_Katalog_Init();
// Builds the catalogue when the built flag is 0.
void Bsph_Katalog_Init_If_Needed();
// 1 once the catalogue has been built.
int Bsph_Katalog_Erstellt();

// Each fills and completes the line whose number it bears (line 0 is done inline by
// Bsph_Katalog_Init).
void Bsph_Init_Linie_01();
void Bsph_Init_Linie_02();
void Bsph_Init_Linie_03();
void Bsph_Init_Linie_04();
void Bsph_Init_Linie_05();
void Bsph_Init_Linie_06();
void Bsph_Init_Linie_07();
void Bsph_Init_Linie_08();
void Bsph_Init_Linie_09();
void Bsph_Init_Linie_10();
void Bsph_Init_Linie_11();
void Bsph_Init_Linie_12();
void Bsph_Init_Linie_13();
void Bsph_Init_Linie_14();
void Bsph_Init_Linie_15();
void Bsph_Init_Linie_16();
void Bsph_Init_Linie_17();
void Bsph_Init_Linie_18();
void Bsph_Init_Linie_19();
void Bsph_Init_Linie_20();
void Bsph_Init_Linie_21();
void Bsph_Init_Linie_22();
void Bsph_Init_Linie_23();

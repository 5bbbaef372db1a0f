#pragma once
// The stored contents of the built-in CLT catalogue: per product line its header, the
// rules by which its products are completed, and its products with their layers.
// Everything here is constant and checked at compile time; the catalogue build
// (clt_catalogue.h) writes it into the layup records on first use.
//
// A product is written as its name, the thicknesses of its layers from the top face
// down and, where the layers do not simply alternate x, y, x, …, one direction letter
// per layer (x = 0, y = 1). Lines whose products carry their own shear strength give
// it last. Every layer is softwood C24 with factor 1.0 unless the exception tables
// below say otherwise.
#include <initializer_list>

#include "catalogues/mat_typ.h"

inline constexpr int BSPH_LINIEN_ANZAHL = 24;       // product lines
inline constexpr int BSPH_MAX_TYPEN = 50;           // products a line can hold
inline constexpr int BSPH_KATALOG_MAX_SCHICHTEN = 11;  // layers of the thickest stored product

namespace bsph_detail {
// Not constexpr: reaching it while a table is evaluated stops compilation.
void produkt_mit_ungueltigen_schichten();
} // namespace bsph_detail

// One stored product.
struct BSPH_KATALOG_PRODUKT {
    const char* name;
    int n_schichten;
    double d[BSPH_KATALOG_MAX_SCHICHTEN];
    int richtung[BSPH_KATALOG_MAX_SCHICHTEN];
    double f_v;  // stored shear strength, N/mm² (0 where the line's rule sets it)

    constexpr BSPH_KATALOG_PRODUKT(const char* n, std::initializer_list<double> dicken,
                                   const char* muster = nullptr, double fv = 0.0)
        : name(n), n_schichten(static_cast<int>(dicken.size())), d{}, richtung{}, f_v(fv) {
        if (dicken.size() == 0 || dicken.size() > BSPH_KATALOG_MAX_SCHICHTEN)
            bsph_detail::produkt_mit_ungueltigen_schichten();
        int i = 0;
        for (double t : dicken) d[i++] = t;
        for (i = 0; i < n_schichten; ++i) {
            if (muster == nullptr) {
                richtung[i] = i % 2;
                continue;
            }
            if (muster[i] == 'x') richtung[i] = 0;
            else if (muster[i] == 'y') richtung[i] = 1;
            else bsph_detail::produkt_mit_ungueltigen_schichten();  // too short or a wrong letter
        }
        if (muster != nullptr && muster[n_schichten] != '\0')
            bsph_detail::produkt_mit_ungueltigen_schichten();  // more letters than layers
    }
    constexpr BSPH_KATALOG_PRODUKT(const char* n, std::initializer_list<double> dicken, double fv)
        : BSPH_KATALOG_PRODUKT(n, dicken, nullptr, fv) {}
};

// How a line sets the bending strength of its layers (N/mm² in the formulas, n the
// product's layer count).
enum class BSPH_FM_REGEL {
    NACHGESCHLAGEN,   // the looked-up value stays
    MAL_MIN,          // looked-up × min(1 + 0.025 n, wert)
    BEST_WOOD,        // wert × min(0.975 + 0.025 n, 1.2)
    DURCH_MAX,        // wert / max(1.1 − 0.025 n, 1.0)
};

// How a line sets the shear strength f_v of its products.
enum class BSPH_FV_REGEL {
    GESPEICHERT,      // as stored with each product
    KONSTANT,         // wert
    REGEL_A,          // min(2.5 (n−1)(a²+b²) / (6 C max(a,b)), 8 min(dicke_x, dicke_y) / C, 3.5)
    REGEL_B,          // min(8 min(dicke_x, dicke_y) / C, 4.0, 370 k (5/12) / C)
};

// How a line sets the rolling shear strength f_r of its products.
enum class BSPH_FR_REGEL {
    KONSTANT,         // wert
    LENO,             // 0.85 up to 115.01 mm total thickness, above it the stored value
    MERKLE,           // lowest g(d) over the layers, starting from 1.1
    BEST_WOOD,        // 1.1 without glued narrow faces, else by total thickness
};

// One product line: header, stored values common to its products, completion rules.
// Strengths and moduli in N/mm²; a layer value of 0 keeps the looked-up one.
struct BSPH_LINIEN_DATEN {
    // header
    const char* name = nullptr;          // line name (core text)
    const char* listen_name = nullptr;   // name in the manufacturer choice list (core text)
    int anzahl_typen = 0;
    double linien_faktor = 1.0;
    double dicke_min = 0.0;              // mm
    double dicke_max = 0.0;              // mm
    const BSPH_KATALOG_PRODUKT* produkte = nullptr;
    // stored alike in every product of the line
    double f_tor = 0.0;
    double f_r_gespeichert = 0.0;
    MAT_GUETE rand_guete = 5;            // grade of the first and the last layer (5: C24 as the rest)
    // completion
    int klebstoff = 0;
    double beta = 0.0;                   // mm/min
    double e_modul = 0.0;                // layer values replacing the looked-up ones
    double g_modul = 0.0;
    double f_m = 0.0;
    double f_t = 0.0;
    double f_c = 0.0;
    BSPH_FM_REGEL fm_regel = BSPH_FM_REGEL::NACHGESCHLAGEN;
    double fm_wert = 0.0;
    BSPH_FV_REGEL fv_regel = BSPH_FV_REGEL::GESPEICHERT;
    double fv_wert = 0.0;
    BSPH_FR_REGEL fr_regel = BSPH_FR_REGEL::KONSTANT;
    double fr_wert = 0.0;
    int breiten_regel = 0;               // 1: all four widths become 4 × the thinnest layer
};

// A layer whose material or factor differs from C24 softwood with factor 1.0.
struct BSPH_SCHICHT_AUSNAHME {
    int linie;
    int typ;
    const char* produkt;   // the product's name, to check the index against
    int schicht;
    MAT_TYP mat_typ;
    MAT_GUETE mat_guete;
    double faktor;
};

// A product whose torsional shear strength differs from its line's.
struct BSPH_FTOR_AUSNAHME {
    int linie;
    int typ;
    const char* produkt;
    double f_tor;          // N/mm²
};

extern const BSPH_LINIEN_DATEN Bsph_Linien_Daten[BSPH_LINIEN_ANZAHL];
extern const BSPH_SCHICHT_AUSNAHME Bsph_Schicht_Ausnahmen[];
extern const int Bsph_Schicht_Ausnahmen_Anzahl;
extern const BSPH_FTOR_AUSNAHME Bsph_Ftor_Ausnahmen[];
extern const int Bsph_Ftor_Ausnahmen_Anzahl;

// The products of each line, in index order.
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_00[27];  // Leno
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_01[18];  // Derix X-Lam
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_02[17];  // Merkle X-Lam
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_03[27];  // Decker ED BSP
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_04[15];  // Binderholz BBS 125
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_05[15];  // Binderholz BBS XL
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_06[31];  // KLH DL
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_07[14];  // KLH DQ
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_08[13];  // best wood
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_09[29];  // Leno 2
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_10[9];   // Storaenso Typ C
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_11[21];  // Storaenso Typ L
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_12[20];  // MMcrosslam
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_13[27];  // Hasslacher CL26 Großf
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_14[16];  // Hasslacher CL26 Std
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_15[17];  // Hasslacher CL36 Großf
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_16[9];   // Hasslacher CL36 Std
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_17[27];  // Pfeifer
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_18[50];  // Ziegler
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_19[11];  // Theurl CLTPlus Wand
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_20[28];  // Theurl CLTPlus Decke
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_21[34];  // Derix X-Lam L
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_22[16];  // Binderholz BBS 2 125
extern const BSPH_KATALOG_PRODUKT Bsph_Produkte_23[16];  // Binderholz BBS 2 XL

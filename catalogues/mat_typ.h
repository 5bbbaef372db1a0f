#pragma once
// Material codes: every member, panel, board or layer names its material by the pair
// (MAT_TYP, MAT_GUETE). Names, lists and every property are looked up by that pair.
#include <cstdint>

// Material type code.
typedef int MAT_TYP;
// Grade index belonging to a material type (index into that type's grade table).
typedef int MAT_GUETE;
// Loading kind 0..9 asked of the stiffness and strength lookups.
typedef int MAT_BEANSPRUCHUNG;
// Service class 1, 2 or 3.
typedef int NKL;
// Load-duration class 0..8 ("ständig" .. "frei") of a load case or combination.
typedef int KLED;

enum : int {
    MAT_NADELHOLZ = 0,            // solid softwood C14..C50
    MAT_LAUBHOLZ = 1,             // solid hardwood
    MAT_BSH_EC = 2,               // glulam GL20h..GL32c
    MAT_BSH_DIN = 3,              // glulam of the older classes (BS11..BS18)
    MAT_OSB = 4,
    MAT_GIPSKARTON = 5,           // gypsum plasterboard
    MAT_SPERRHOLZ = 6,            // plywood
    MAT_SPANPLATTE = 7,           // particleboard
    MAT_FASERPLATTE = 8,          // fibreboard
    MAT_FERMACELL = 9,            // gypsum fibreboard
    MAT_KERTO_S = 10,
    MAT_KERTO_Q = 11,
    MAT_STAHLBLECH = 12,          // steel sheet, grade = ST_GUETE code
    MAT_FURNIERSCHICHTHOLZ = 13,  // LVL without own tables: reads the softwood table
    MAT_FREI = 14,                // user-defined material
    MAT_OHNE = 15,                // no material
    MAT_ALUMINIUMBLECH = 16,      // aluminium sheet, grade = AL_GUETE code
    MAT_BAUBUCHE_GL75 = 17,       // beech LVL glulam
    MAT_BAUBUCHE_PLATTE = 18,     // beech LVL panel
    MAT_STEICO_LVL = 19,
    MAT_BSP = -10,                // cross-laminated timber taken as a whole
    MAT_STEICO_GURT_LVL = -11,    // LVL of the I-joist flanges
    MAT_STEICO_WALL = -12,        // I-joist family "Steico Wall", grade = row
    MAT_STEICO_JOIST = -13,       // I-joist family "Steico Joist", grade = row
    MAT_BENUTZER = -999,          // user-defined material (as type or as grade)
};

// Number of material types with a list text (codes 0..19).
inline constexpr int MAT_TYP_ANZAHL = 20;

// Loading kinds; 0..3 carry list texts, the others are selected by number.
enum : int {
    MAT_PLATTE_PARALLEL = 0,
    MAT_PLATTE_SENKRECHT = 1,
    MAT_SCHEIBE_PARALLEL = 2,
    MAT_SCHEIBE_SENKRECHT = 3,
};

// One timber grade record. Moduli and strengths in N/mm², density in kg/m³.
struct HOLZ_GUETE {
    const char* name;   // 8-bit core text, e.g. "C24", "GL24h (BS11)"
    double E_0_mean;
    double E_90_mean;
    double G_mean;
    double rho_k;
    double f_m_k;
    double f_t_0_k;
    double f_t_90_k;
    double f_c_0_k;
    double f_c_90_k;
    double f_v_k;
};

// Predicates over the type code (taken as unsigned 32-bit value); 1 or 0.
int Is_Mat_Stegtraeger(uint32_t typ);     // -13, -12
int Is_Mat_Holz_oder_BSP(uint32_t typ);   // 0, 1, -10
int Is_Mat_Brettschichtholz(uint32_t typ);// 2, 3
int Is_Mat_Holz_BSH_BSP(uint32_t typ);    // 0, 1, 2, 3, -10

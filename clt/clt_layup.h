#pragma once
// The build-up of a cross-laminated timber panel: a header with the panel's own
// properties and its derived section values, followed by up to 20 board layers.
//
// Units: thicknesses, widths, centroids and centre distances in mm. The moduli and
// grade strengths of the layers are in kN/m² (N/mm² × 1000) as the material lookups
// deliver them. The header's strengths f_v, f_r, f_tor are in N/mm²; g_r is in kN/m².
// Direction codes: 0 x, 1 y in the layup's own frame; other codes belong to neither.
//
// Static moment: the running first moment of the stiffness about the reference
// centroid, taken from the top face down. With E in N/mm² (stored value / 1000) and
// lengths in metres, a layer of the direction changes it by −E·t·a over its thickness
// (t thickness, a centre distance); layers of the other direction leave it unchanged.
#include "catalogues/mat_typ.h"

inline constexpr int CLT_MAX_SCHICHTEN = 20;   // layers a layup can hold
inline constexpr int CLT_NAME_LAENGE = 256;    // bytes of the name field

// Line and product index of a user-defined layup: no catalogue product, whatever
// product the layup dialog started from.
inline constexpr int CLT_EIGENE_LINIE = -999;
inline constexpr int CLT_EIGENES_PRODUKT = -1;

// Direction codes of a layer.
enum : int {
    CLT_RICHTUNG_X = 0,
    CLT_RICHTUNG_Y = 1,
};

// One board layer.
struct CLT_LAYER {
    MAT_TYP mat_typ;      // material type of the boards
    MAT_GUETE mat_guete;  // grade within that type
    int richtung;         // grain direction: 0 x, 1 y
    double d;             // thickness, mm
    double abstand;       // mid-plane distance from the reference centroid, mm, positive towards the top face
    double faktor;        // per-layer factor of the catalogue; not read by the section values
    double f_m;           // characteristic strengths of the grade, kN/m²
    double f_t;
    double f_c;
    double f_c90;
    double f_v;
    double s_x[3];        // static moment for direction 0 at the bottom face, mid-plane, top face
    double s_y[3];        // the same for direction 1
    double e_modul;       // mean modulus of elasticity, kN/m²
    double g_modul;       // mean shear modulus, kN/m²
};

// A layup: catalogue product or user-defined.
struct CLT_LAYUP {
    char name[CLT_NAME_LAENGE];  // product name or the user's name, NUL-terminated
    int linie;            // catalogue line 0..23; CLT_EIGENE_LINIE for a user-defined layup
    int typ;              // product index within its line; CLT_EIGENES_PRODUKT for a user-defined layup
    int n_schichten;      // layer count 0..20
    int schmal_verleimt;  // 1: the narrow faces of the boards are glued
    int reserve_int;      // 0 in the catalogue; carried, never read here
    int klebstoff;        // 1: temperature-resistant adhesive
    double dicke;         // total thickness, mm
    double breite[4];     // board widths, mm
    double f_v;           // shear strength of the panel, N/mm²
    double f_r;           // rolling shear strength, N/mm²
    double f_tor;         // torsional shear strength of the glued crossing areas, N/mm²
    double g_r;           // rolling shear modulus, kN/m²; at most 0.01 means none given
    double sum_gt;        // shear stiffness sum Σ G·t
    double reserve_double;// carried, never written or read here
    double dicke_x;       // thickness sum of the layers of direction 0, mm
    double dicke_y;       // thickness sum of the layers of direction 1, mm
    double beta;          // notional charring rate, mm/min
    double kappa_x;       // shear correction factor, direction 0
    double kappa_y;       // shear correction factor, direction 1
    double zs_x;          // centroid of the layers of direction 0, mm below the top face
    double zs_y;          // centroid of the layers of direction 1, mm below the top face
    CLT_LAYER schicht[CLT_MAX_SCHICHTEN];  // layers from the top face down
};

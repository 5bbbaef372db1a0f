#pragma once
// Texts of a layup for the report and the dialogs: the designation (thickness sequence
// with the grade names), one layer's text, and the comparisons of the layers'
// materials that decide how the designation names them. None of these needs the
// catalogue.
//
// Designation of a layup with layers 40, 20, 40 mm in directions x, y, x of C24,
// asked for direction x with grade names:
//     ╬b40.0╬r-20.0-╬b40.0╬r Nadelvollholz C24
// (╬ the inline-code byte 0xCE; b opens bold, r returns to regular). Layers of mixed
// grades put the names on a second line: the first layer's full name, then "-" and
// each further layer's grade name (its full name when the material types differ).
//
// Each function returns its own static buffer, overwritten by its next call. The
// buffers hold 20 layers with the longest material names; a text that would still be
// longer is cut at the buffer's end, never written past it.
#include "clt/clt_layup.h"

inline constexpr int BSPH_AUFBAU_TEXT_LAENGE = 4096;   // bytes of a designation buffer
inline constexpr int BSPH_SCHICHT_TEXT_LAENGE = 256;   // bytes of the layer-text buffer

// The designation with the layers of direction `richtung` in bold; with `guete` 1 the
// material names follow. "nicht definierter Typ" for a null layup.
const char* Bsph_Aufbau_Text(const CLT_LAYUP* aufbau, int richtung, int guete);
// The same without bold marks (the second argument is not used).
const char* Bsph_Aufbau_Text_Einfach(const CLT_LAYUP* aufbau, int unbenutzt, int guete);

// "<material>, <d> mm, x-Richtung" in bold for a layer whose direction equals
// `richtung` (the panel's cover-layer direction), else "<material>, <d> mm, y-Richtung";
// "nicht definierter Typ" for a null layup or a layer index outside 0..n−1.
const char* Bsph_Schicht_Text(const CLT_LAYUP* aufbau, int richtung, int schicht);

// 1 when every layer has the material type and grade of the first (always for fewer
// than two layers), else 0.
int Bsph_Gleiche_Guete(const CLT_LAYUP* aufbau);
// 1 when every layer has the material type of the first (always for fewer than two
// layers), else 0.
int Bsph_Gleicher_Typ(const CLT_LAYUP* aufbau);

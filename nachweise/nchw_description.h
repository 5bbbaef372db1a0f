#pragma once
// Descriptions of a verification type on a sheet: the panel of the sheet that adds a
// verification (the n-th type of the list the host's type filter lets through) and the
// right half of the type-selection sheet. Labels in bold, the values beside them.
#include <string>
#include <vector>

#include "nchw_typ.h"

// Draws the n-th type (from 0; beyond the end the first) into the rectangle: "BEZEICHNUNG:",
// "MATERIAL:", "KOMBI-TYPEN:", "NACHWEISTYP:" (with "KOMBINATION:" for serviceability),
// "KOMBI-REGEL:", "OPTIONEN:", "RECHENMODUS:". Codes outside their tables are set in the
// type as described (materials 63, combination 7, kind 0).
void Draw_Nchw_Typ_Description(int left, int top, int right, int bottom, int n);
// The description of the type-selection sheet ("KOMBINATIONSTYPEN:", "KOMBINATIONSREGEL:");
// an empty panel for null.
void Draw_Nchw_Typ_Panel(int left, int top, int right, int bottom, const NCHW_TYP* type);
// The n-th type that the host's type filter lets through (from 0), null beyond the end.
NCHW_TYP* Nchw_Shown_Typ(int n);
// Number of such types.
int Nchw_Shown_Typ_Count();
// A text broken at blanks into lines no wider than width pixels in the font (a word
// longer than a line stands alone); trailing blanks dropped. An empty text gives none.
std::vector<std::string> Nchw_Broken_Lines(const char* text, int font, int width);

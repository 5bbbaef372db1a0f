#pragma once
// The grade names the window offers for each material kind (panel product lists of
// solid-timber panels, splice-board grades), and list texts of the core's 8-bit names.
#include <QString>
#include <QStringList>

#include "catalogues/mat_typ.h"

class QComboBox;

// The grade names of a kind, in list order; one entry "---" for a kind without grades.
QStringList get_guete_liste(MAT_TYP kind);

// Refills a grade list with the names of the kind, without a change signal: role 256
// the list index (Steico LVL: index + 1, its grade numbers start at 1), role 257 the
// kind. Softwood starts on "C24 (S10)", every other kind on its first entry.
void fill_cb_guete(QComboBox* list, MAT_TYP kind);

// A core name as a list entry: the byte that the list output reads as "≥" shows as
// "≥" (the core character set has no such sign), every other byte as the core maps it.
QString Listen_Text(const char* name);

#pragma once
// Which cells of a load-table row the engineer may edit: in a row whose load case is
// active, the forces that the connection carries (the same rule by which the
// calculation drops the others) and the comment. A cell of a force the connection does
// not carry stays editable while it holds one: the calculation refuses the joint with
// that force, and the engineer clears it where the refusal names it.
//
// Columns: 1 n_yy,k, 2 q_y,k, 3 n_xy,k, 4 m_yy,k, 5 comment.

// stosstyp: the connection type 0..6, -1 when none is chosen; brett_nadelholz: the splice
// board is softwood; vm_typ: the fastener kind (VM_TYP); zeile_aktiv: the row's load case
// is checked; wert: the force the cell holds.
bool Lastzelle_Editierbar(int stosstyp, bool brett_nadelholz, int vm_typ, bool zeile_aktiv, int spalte,
                          double wert);

// Whether a force counts as one (the calculation's threshold; a value that is no number
// counts too).
bool Lastzelle_Haelt_Kraft(double wert);

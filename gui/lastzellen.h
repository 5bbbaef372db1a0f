#pragma once
// Which cells of a load-table row the engineer may edit: in a row whose load case is
// active, the forces that the connection carries (the same rule by which the
// calculation drops the others) and the comment.
//
// Columns: 1 n_yy,k, 2 q_y,k, 3 n_xy,k, 4 m_yy,k, 5 comment.

// stosstyp: the connection type 0..6, -1 when none is chosen; brett_nadelholz: the splice
// board is softwood; vm_typ: the fastener kind (VM_TYP); zeile_aktiv: the row's load case
// is checked.
bool Lastzelle_Editierbar(int stosstyp, bool brett_nadelholz, int vm_typ, bool zeile_aktiv, int spalte);

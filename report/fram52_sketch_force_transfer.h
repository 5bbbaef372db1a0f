#pragma once
// The figure of the fastener chapter of one splice board: how the board hands the
// transverse force across the joint on to the panel.
//
// It shows one half of the board (width b/2, thickness t) beside the joint line, with
// the panel under it (over it, `unten`: a board on the panels' bottom face): the force
// q_y,d e_x at the joint pulling the board off the panel, the tie Z_d in the fastener
// row nearest the joint at e_Z, and the compression D between board and panel, a
// pressure growing linearly from that row to the board's edge, whose resultant lies at
// e_D = e_Z + 2/3 (b/2 − e_Z). The moments about D give Z_d = q_y,d e_x e_D / (e_D − e_Z).
// e_Z, e_D and b/2 are dimensioned with their values (mm), beyond the board.
#include <cstdio>

// Writes the figure as a graphic block of its own; nothing without a file or for a
// board without width or thickness.
void Print_Kraftuebertragung_Skizze(FILE* f, double b, double t, double e_Z, double e_D, int brett_mat_typ,
                                    bool unten);

// The figure of the screw-cross chapter: how the crossed screws carry the forces of the
// joint. A section across the joint with the two panels (thicknesses t1, t2, top faces
// level) and the two fully threaded screws (length l, diameter d, head d_k) crossing at
// 45° in the joint; on panel 2 the forces of one cross, F_y,d across the joint, F_z,d
// transverse and, with `moment`, M_y,d; F_xy,d along the joint (out of the drawing,
// shared by the two screws in shear). Each screw is labelled with its axial force,
// (F_y,d ± F_z,d)/sqrt(2): the force across the joint pulls both screws, the transverse
// force pulls one and pushes the other. Nothing without a file or for a screw or panel
// without a length.
void Print_Schraubenkreuz_Skizze(FILE* f, double t1, double t2, double l, double d, double d_k, bool moment);

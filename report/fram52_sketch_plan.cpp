// The view of the joint from above (from below for a board underneath) in the input
// chapter (print flag 8).
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "app/fram52_data.h"
#include "catalogues/mat_typ.h"
#include "core_charset.h"
#include "counted_alloc.h"
#include "design/vm_praedikate.h"
#include "fram52_sketch_parts.h"
#include "lqt_dim_chain.h"
#include "lqt_grafic.h"
#include "lqt_grafic_colours.h"
#include "lqt_grafic_dimension.h"
#include "lqt_grafic_primitives.h"
#include "lqt_grafic_records.h"
#include "lqt_heading.h"
#include "lqt_records.h"
#include "ptrarr.h"

namespace {

constexpr SKIZZEN_FARBE VM_KREIS = {{0, 0, 0}, {47, 80, 132}, 10};

// Only a CLT panel with a crosswise top layer gets the cross colour; decklage_quer is ignored for
// other panel types.
const SKIZZEN_FARBE& Platten_Farbe(int art, const PLATTE_DATA& p) {
    return art == MAT_BSP && p.decklage_quer == 1 ? SKIZZE_QUER : SKIZZE_LAENGS;
}

// Sets fill colour and pattern only; the pen stays as the caller left it.
void Kreis_Farbe() {
    Lqt_Grafic_Fill_Color(VM_KREIS.fuellung[0], VM_KREIS.fuellung[1], VM_KREIS.fuellung[2]);
    Lqt_Grafic_Fill(VM_KREIS.muster);
}

// The connector outline of the X-fix C about (cx, 0), filled and outlined.
void XFix_Umriss(double cx) {
    // The corners run once around the outline, 130 mm along the joint and 96 mm across it. Both
    // ends are notched down to a waist of 39 mm (cx ± 19.5) on the joint line.
    double xs[10] = {cx - 65, cx + 65, cx + 65, cx + 19.5, cx + 65, cx + 65, cx - 65, cx - 65, cx - 19.5, cx - 65};
    double ys[10] = {48, 48, 40.32, 0, -40.32, -48, -48, -40.32, 0, 40.32};
    Lqt_Grafic_Fill_Polygon(10, xs, ys);
    Lqt_Grafic_Polyline(10, xs, ys);
}

} // namespace

// Draws with x along the joint and y across it, the joint on y = 0, panel 1 above and panel 2
// below. The joint type fixes the extents, these fix the scale, and only then is the graphic
// opened. While the connectors are drawn, their positions are collected in three lists, from which
// the dimension chains are drawn at the end.
void FRAM52_DATA::Print_Draufsicht_Skizze(FILE* f) {
    const int typ = stoss.stosstyp;
    if (typ < 0 || typ > 6) return;
    const double g = typ == 3 ? stoss.fuge / 2.0 : 0.0;
    const double ex = stoss.a1, b = stoss.brett_breite, d = vm.d;
    // Half the projection of a screw of length l at 45°: l = 200 gives a = 70.7, so its ends lie
    // at y = ±a.
    const double a = vm.l / (2.0 * std::sqrt(2.0));
    // All four are half sizes: X and Y span the page area used for the scale, L and D2 the drawn
    // part of the panels.
    double X = 0.0, Y = 0.0, L = 0.0, D2 = 0.0;
    if (typ <= 2) {
        X = 1.1 * std::max(1.5 * b, 3.0 * ex);
        Y = 1.1 * b;
        L = std::max(1.5 * b, ex) + d;
        D2 = b;
    } else if (typ == 3) {
        // Both cases meet at ex = 240, where 1.1 x 360 = 396, so the width does not jump. ex = 300
        // gives 495.
        X = 1.5 * ex < 360.0 ? 396.0 : 1.1 * 1.5 * ex;
        Y = 264.0;
        L = ex;
        D2 = 240.0;
    } else if (typ <= 5) {
        X = 1.1 * ex;
        Y = 158.4;
        L = ex;
        D2 = 144.0;
    } else {
        X = 1.1 * 3.0 * ex;
        Y = 1.1 * 1.5 * a;
        L = 3.0 * ex + d;
        D2 = 1.5 * a;
    }

    const double r = Skizzen_Massstab(druck.grundriss_breite, druck.grundriss_hoehe - SKIZZE_RAND, 2.0 * X, 2.0 * Y);
    if (r <= 0.0) return;
    Lqt_Heading_No_Bookmark(f, 2, "%s Maßstab 1:%2.0lf"_ct, typ == 1 ? "Untersicht" : "Draufsicht", 1.0 / r);
    // The chains need room in page centimetres, so margins are divided by r to get millimetres: at
    // 1:10, 0.6 cm becomes 6 mm.
    const double y1 = -Y, y2 = Y + SKIZZE_RAND / r;
    LQT_reserveSpaceCM(f, static_cast<float>((y2 - y1) * r + 1.0));
    Lqt_Grafic_Begin_Uniform(f, -X, y1, X + SKIZZE_RAND_2 / r, y2, r, 0.0,
                             static_cast<const LQT_GRAFIC_CAPTION*>(nullptr));
    Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, 0.04);
    Lqt_Grafic_Set_Dim_Flags(LQT_DIM_DOTS);

    // R takes the detailed points for the right side, B the overall width further out, C the
    // positions along the joint. All early returns lie before this point, so they have nothing to
    // free.
    PTRARR* R = PtrArr_New(50);
    PTRARR* B = PtrArr_New(20);
    PTRARR* C = PtrArr_New(20);

    Skizze_Farbe(Platten_Farbe(platte1_art, platte1));
    Skizze_Rechteck(-L, g, L, D2, false);
    Skizze_Farbe(Platten_Farbe(platte2_art, platte2));
    Skizze_Rechteck(-L, -D2, L, -g, false);
    Lqt_Grafic_Pen_Color(0, 0, 0);
    Lqt_Grafic_Line(-L, g, L, g);
    // Without a gap both panel faces lie on y = 0 and the line above already shows them.
    if (g > 0.0) Lqt_Grafic_Line(-L, -g, L, -g);
    Lqt_Grafic_Group_Begin();
    Skizze_Bruchlinien_Stil();
    Lqt_Grafic_Line(-L, -D2, -L, D2);
    Lqt_Grafic_Line(L, -D2, L, D2);
    Lqt_Grafic_Line(-L, -D2, L, -D2);
    Lqt_Grafic_Line(-L, D2, L, D2);
    Lqt_Grafic_Group_End();

    Kreis_Farbe();
    const double Dc = Is_VM_Stift(vm.typ) ? vm.d_k : d;
    bool gruppe_offen = false;
    if (typ <= 2) {
        Skizze_Farbe(Skizze_Brett_Farbe(stoss.brett_mat_typ));
        Skizze_Rechteck(-L, -b / 2.0, L, b / 2.0, false);
        Lqt_Grafic_Line(-L, -b / 2.0, L, -b / 2.0);
        Lqt_Grafic_Line(-L, b / 2.0, L, b / 2.0);
        Kreis_Farbe();
        const int n = stoss.reihen;
        const double s = stoss.a2, e = stoss.rand;
        // The outermost row of the lower half. With e = 40, s = 50 and n = 3, yi runs -140, -90,
        // -40 and yi2 mirrors it with 140, 90, 40.
        const double y0 = -e - (n - 1) * s;
        // With alternating sides, odd columns are drawn only in the lower half and even ones only
        // in the upper half, which is why columns are counted from 1.
        const bool wechselseitig = typ == 2 && erg_vm_beidseitig.anordnung != 0;
        int spalte = 1;
        // The step guards a spacing of 0, which would give columns without end.
        for (double x = d - L; x < L && (spalte == 1 || ex > 0.0); x += ex, ++spalte) {
            Lqt_Dim_Chain_Add_Point(C, x, y0);
            for (int i = 0; i < n; ++i) {
                const double yi = y0 + i * s, yi2 = e + (n - 1) * s - i * s;
                if (!wechselseitig || spalte % 2 == 1) Lqt_Grafic_Fill_Circle(x, yi, Dc);
                if (!wechselseitig || spalte % 2 == 0) Lqt_Grafic_Fill_Circle(x - d, yi2, Dc);
                Lqt_Dim_Chain_Add_Point(R, L, -yi);
                Lqt_Dim_Chain_Add_Point(R, L, yi);
            }
        }
        // This group stays open until the chains are drawn; gruppe_offen makes sure it is closed
        // only for the board types.
        Lqt_Grafic_Group_Begin();
        Skizze_Bruchlinien_Stil();
        gruppe_offen = true;
        for (double y : {b / 2.0, 0.0, -b / 2.0}) Lqt_Dim_Chain_Add_Point(R, L, y);
        Lqt_Dim_Chain_Add_Point(B, L, -b / 2.0);
        Lqt_Dim_Chain_Add_Point(B, L, b / 2.0);
    } else if (typ == 3) {
        Skizze_Farbe({{0, 0, 0}, {255, 255, 255}, 0});
        for (double x : {-ex / 2.0, ex / 2.0}) {
            Lqt_Grafic_Fill_Slot(x, 0.0, 40.0, 120.0);
            Lqt_Grafic_Slot(x, 0.0, 40.0, 120.0);
        }
        Lqt_Grafic_Fill_Color(182, 182, 182);
        // The grey bodies go over the white slots, so they must be drawn second.
        for (double x : {-ex / 2.0, ex / 2.0}) Skizze_Rechteck(x - 20.0, -60.0, x + 20.0, 60.0, true);
        Lqt_Dim_Chain_Add_Point(C, -ex / 2.0, 0.0);
        Lqt_Dim_Chain_Add_Point(C, ex / 2.0, 0.0);
        for (double y : {-60.0, 60.0, -80.0, 80.0}) Lqt_Dim_Chain_Add_Point(R, L, y);
        if (g > 0.0) {
            Lqt_Dim_Chain_Add_Point(R, L, g);
            Lqt_Dim_Chain_Add_Point(R, L, -g);
        }
        Lqt_Dim_Chain_Add_Point(B, L, -80.0);
        Lqt_Dim_Chain_Add_Point(B, L, 80.0);
    } else if (typ <= 5) {
        Skizze_Farbe(SKIZZE_XFIX);
        XFix_Umriss(-ex / 2.0);
        XFix_Umriss(ex / 2.0);
        Lqt_Dim_Chain_Add_Point(C, -ex / 2.0, 0.0);
        Lqt_Dim_Chain_Add_Point(C, ex / 2.0, 0.0);
    } else {
        // One cross: the two screw heads lie on opposite sides of the joint and are offset by d
        // along it, so the screws pass beside each other.
        auto spalte = [&](double x) {
            Lqt_Dim_Chain_Add_Point(C, x, a);
            Lqt_Grafic_Fill_Circle(x, a, Dc);
            Lqt_Grafic_Fill_Circle(x - d, -a, Dc);
        };
        // Starting at d/2 centres one cross on x = 0 (heads at d/2 and -d/2), and the others
        // follow in both directions. With d = 8 and ex = 100, L is 308 and x takes 4, 104, 204,
        // 304 and -96, -196, -296. A spacing of 0 would never end, so it gets the one cross.
        if (ex > 0.0) {
            for (double x = d / 2.0; x < L + d; x += ex) spalte(x);
            for (double x = d / 2.0 - ex; x > -L - d; x -= ex) spalte(x);
        } else {
            spalte(d / 2.0);
        }
        for (double y : {a, 0.0, -a}) Lqt_Dim_Chain_Add_Point(R, L, y);
    }

    Lqt_Dim_Chain_Draw(B, "mm", LQT_CHAIN_VERTICAL_ASC, L + 2.5 * SKIZZE_RAND / r, 0.1, -1.0, 0);
    Lqt_Dim_Chain_Draw(R, "mm", LQT_CHAIN_VERTICAL_ASC, L + 1.5 * SKIZZE_RAND / r, 0.1, -1.0, 0);
    Lqt_Dim_Chain_Draw(C, "mm", LQT_CHAIN_HORIZONTAL_ASC, D2 + 0.5 * SKIZZE_RAND / r, 0.1, -1.0, 0);
    if (gruppe_offen) Lqt_Grafic_Group_End();
    // The points are owned by the lists' user and are freed one by one before the list that holds
    // their pointers.
    for (PTRARR* liste : {R, B, C}) {
        for (int i = 0; i < PtrArr_Count(liste); ++i) Dbg_Free(__FILE__, __LINE__, "chain", PtrArr_Get(liste, i));
        PtrArr_Delete(liste);
    }
    Lqt_Grafic_Rec_End();
}

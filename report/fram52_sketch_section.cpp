// The section through the joint in the input chapter (print flag 0x10).
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "app/fram52_data.h"
#include "catalogues/mat_typ.h"
#include "core_charset.h"
#include "counted_alloc.h"
#include "catalogues/vm_typ.h"
#include "clt/clt_layup.h"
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

// One panel of the section: x range, shift, thickness and the layup to draw.
struct Schnitt_Platte {
    double x_aussen;   // the cut end (break line)
    double x_fuge;     // the face at the joint
    // Height of the panel's mid-plane above y = 0; a thickness of 160 with shift 20 spans -60 to
    // 100.
    double shift;
    double dicke;
    CLT_LAYUP* aufbau; // null: drawn plain
    int decklage_quer;
    double unten() const { return shift - dicke / 2.0; }
    double oben() const { return shift + dicke / 2.0; }
};

// The panel with its layers, its faces and its break line.
void Platte_Zeichnen(const Schnitt_Platte& p) {
    // Panel 1 runs left from the joint and panel 2 right, so the x range is put in order before
    // filling.
    const double xa = std::min(p.x_aussen, p.x_fuge), xb = std::max(p.x_aussen, p.x_fuge);
    // Without a layup to draw, the crosswise flag has no effect and the panel gets the lengthwise
    // colour.
    const SKIZZEN_FARBE& deck = p.aufbau && p.decklage_quer == 1 ? SKIZZE_QUER : SKIZZE_LAENGS;
    Skizze_Farbe(deck);
    Skizze_Rechteck(xa, p.unten(), xb, p.oben(), false);
    if (p.aufbau) {
        // The cross layers (2, 4, ... up to the last but one), placed from the top face.
        Skizze_Farbe(&deck == &SKIZZE_QUER ? SKIZZE_LAENGS : SKIZZE_QUER);
        // Depth of the current layer's top below the panel's top face. For layers 40/20/40/20/40
        // the strips lie at depths 40 to 60 and 100 to 120.
        double tiefe = 0.0;
        for (int i = 0; i < p.aufbau->n_schichten; ++i) {
            const double d = p.aufbau->schicht[i].d;
            // The last layer keeps the top layer's colour even when its index is odd, as in a
            // layup of four layers.
            if (i % 2 == 1 && i < p.aufbau->n_schichten - 1)
                Skizze_Rechteck(xa, p.oben() - tiefe - d, xb, p.oben() - tiefe, false);
            tiefe += d;
        }
    }
    Lqt_Grafic_Pen_Color(0, 0, 0);
    // Only three sides are outlined; the cut end gets the dashed break line instead.
    Lqt_Grafic_Line(p.x_aussen, p.oben(), p.x_fuge, p.oben());
    Lqt_Grafic_Line(p.x_fuge, p.oben(), p.x_fuge, p.unten());
    Lqt_Grafic_Line(p.x_fuge, p.unten(), p.x_aussen, p.unten());
    Lqt_Grafic_Group_Begin();
    Skizze_Bruchlinien_Stil();
    Lqt_Grafic_Line(p.x_aussen, 1.3 * p.unten(), p.x_aussen, 1.3 * p.oben());
    Lqt_Grafic_Group_End();
}

} // namespace

// Draws with x across the joint and y upwards, y = 0 being the mid-height of the thicker panel.
// Thicknesses and the alignment of the faces come first because the scale and the left margin
// depend on them. Panels are then drawn before the connectors that cover them, and the dimension
// chains last, from points gathered on the way. Nothing is drawn without fastener data.
void FRAM52_DATA::Print_Schnitt_Skizze(FILE* f, VM_DATA* vm_daten) {
    const int typ = stoss.stosstyp;
    if (typ < 0 || typ > 6 || !vm_daten) return;
    const VM_DATA& v = *vm_daten;
    CLT_LAYUP* aufbau1 = nullptr;
    CLT_LAYUP* aufbau2 = nullptr;
    const double T1 = Skizze_Plattendicke(platte1_art, platte1, platte1_dicke, &aufbau1);
    const double T2 = Skizze_Plattendicke(platte2_art, platte2, platte2_dicke, &aufbau2);
    const double T = std::max(T1, T2);
    const double b = stoss.brett_breite, t = stoss.brett_dicke;

    // W is the half width at which the panels are cut, X the half width for the scale; for a screw
    // cross both follow the thicker panel.
    double W = b, X = b;
    if (typ == 3) W = X = 240.0;
    if (typ == 4 || typ == 5) W = X = 150.0;
    if (typ == 6) W = X = 2.0 * T;

    // The top faces line up (for a board underneath the bottom faces).
    double f1 = 0.0, f2 = 0.0;
    // Moves the thinner panel by half the difference: T1 = 200 and T2 = 160 give f2 = 20, so both
    // top faces lie at y = 100. Differences up to 0.1 mm count as equal.
    if (T1 > T2 + 0.1) f2 = (T1 - T2) / 2.0;
    if (T1 < T2 - 0.1) f1 = (T2 - T1) / 2.0;
    // Reversing the sign aligns the bottom faces instead: with f2 = -20, panel 2 spans -100 to 60.
    if (typ == 1) {
        f1 = -f1;
        f2 = -f2;
    }
    const double verschiebung = std::max(std::fabs(f1), std::fabs(f2));
    // 1 when the thicknesses differ by more than 0.2 mm (a shift above 0.1). Panel 1 then needs a
    // chain of its own on the left, for which the scale and x1 below leave room.
    const int k = verschiebung > 0.1 ? 1 : 0;

    const double r = Skizzen_Massstab(druck.schnitt_breite - 2.4 * k, druck.schnitt_hoehe - SKIZZE_RAND_2, 2.2 * X,
                                      2.2 * T);
    if (r <= 0.0) return;
    Lqt_Heading_No_Bookmark(f, 2, "Schnitt Maßstab 1:%2.0lf"_ct, 1.0 / r);
    const double x1 = -1.1 * X - SKIZZE_RAND_2 * k / r, x2 = 1.1 * X + SKIZZE_RAND_2 / r;
    const double y1 = -1.1 * T, y2 = 1.1 * T + SKIZZE_RAND_2 / r;
    LQT_reserveSpaceCM(f, static_cast<float>((y2 - y1) * r + 1.0));
    Lqt_Grafic_Begin_Uniform(f, x1, y1, x2, y2, r, 0.0, static_cast<const LQT_GRAFIC_CAPTION*>(nullptr));
    Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, 0.04);
    Lqt_Grafic_Set_Dim_Flags(LQT_DIM_DOTS);

    // R1 takes the detailed heights on the right, R2 only the faces of panel 2, Tk the positions
    // across the joint, L2 the faces of panel 1. L2 is filled in every case but drawn only when
    // the panels are shifted.
    PTRARR* R1 = PtrArr_New(50);
    PTRARR* R2 = PtrArr_New(20);
    PTRARR* Tk = PtrArr_New(20);
    PTRARR* L2 = PtrArr_New(20);

    const double g = typ == 3 ? stoss.fuge / 2.0 : 0.0;
    const Schnitt_Platte p1{-W, -g, f1, T1, aufbau1, platte1.decklage_quer};
    const Schnitt_Platte p2{W, g, f2, T2, aufbau2, platte2.decklage_quer};
    Platte_Zeichnen(p1);
    Lqt_Dim_Chain_Add_Point(L2, -W, p1.unten());
    Lqt_Dim_Chain_Add_Point(L2, -W, p1.oben());
    Platte_Zeichnen(p2);
    for (PTRARR* liste : {R1, R2}) {
        Lqt_Dim_Chain_Add_Point(liste, W, p2.unten());
        Lqt_Dim_Chain_Add_Point(liste, W, p2.oben());
    }

    // Connectors are placed from the faces of panel 1. Its top face is the common one for all
    // types but 1, its bottom face for type 1.
    const double oben = p1.oben(), unten = p1.unten();
    // A diameter of 0 suppresses the washer, since one is drawn only when wider than the head.
    const double scheibe = v.unterlegscheibe ? v.d_scheibe : 0.0;
    if (typ <= 2) {
        Skizze_Farbe(Skizze_Brett_Farbe(stoss.brett_mat_typ));
        if (typ == 1) {
            // The board is let into the panels, its outer face flush with theirs: it fills the
            // thickness t inwards from the face.
            Skizze_Rechteck(-b / 2.0, unten, b / 2.0, unten + t, true);
            Lqt_Dim_Chain_Add_Point(R1, b / 2.0, unten + t);
        } else {
            Skizze_Rechteck(-b / 2.0, oben - t, b / 2.0, oben, true);
            Lqt_Dim_Chain_Add_Point(R1, b / 2.0, oben - t);
        }
        if (typ == 2) {
            Skizze_Rechteck(-b / 2.0, unten, b / 2.0, unten + t, true);
            Lqt_Dim_Chain_Add_Point(R1, b / 2.0, unten + t);
        }
        Skizze_Schwarz();
        const double w0 = Is_VM_Nagelartig(v.typ) ? 0.0 : scheibe;
        const bool wechselseitig = typ == 2 && erg_vm_beidseitig.anordnung != 0;
        // A bolt spans the whole thickness of the panel it sits in and gets head and nut of 2d;
        // other fasteners reach their own length l from the face.
        auto von_oben = [&](double x, double dicke) {
            if (v.typ == VM_BOLZEN)
                Skizze_Bolzen(x, oben, x, oben - dicke, v.d, 2.0 * v.d, w0);
            else
                Skizze_Stift(x, oben, x, oben - v.l, v.d, v.d_k, w0);
        };
        auto von_unten = [&](double x) { Skizze_Stift(x, unten, x, unten + v.l, v.d, v.d_k, w0); };
        const int n = stoss.reihen;
        const double s = stoss.a2, e = stoss.rand;
        for (int i = 0; i < n; ++i) {
            // Rows run from the outside inwards, mirrored about the joint: e = 40, s = 50 and n =
            // 3 give xL = -140, -90, -40 and xR = 140, 90, 40.
            const double xL = -e - (n - 1) * s + i * s, xR = e + (n - 1) * s - i * s;
            // Type 0 is fastened from above and type 1 from below, on both sides of the joint.
            // Type 2 has both in each half, unless the sides alternate: then the left half is
            // fastened from above and the right half from below.
            if (typ == 0 || (typ == 2)) von_oben(xL, T1);
            if (typ == 0 || (typ == 2 && !wechselseitig)) von_oben(xR, T2);
            if (typ == 1 || (typ == 2 && !wechselseitig)) von_unten(xL);
            if (typ == 1 || typ == 2) von_unten(xR);
            Lqt_Dim_Chain_Add_Point(Tk, xL, oben);
            Lqt_Dim_Chain_Add_Point(Tk, xR, oben);
        }
        for (double x : {-b / 2.0, 0.0, b / 2.0}) Lqt_Dim_Chain_Add_Point(Tk, x, oben);
    } else if (typ == 3) {
        // The pocket reaches from the top face to the underside of the connector, which is 89 mm
        // high and lies b_in deep: b_in = 30 gives 119.
        const double tiefe = stoss.b_in + 89.0;
        Skizze_Farbe({{0, 0, 0}, {255, 255, 255}, 0});
        Skizze_Rechteck(-80.0, oben - tiefe, 80.0, oben, true);
        // The white pocket has covered the panel faces at the joint, so they are drawn again
        // inside it, as two lines for a gap or one without.
        if (g > 0.0) {
            Lqt_Grafic_Line(-g, oben, -g, oben - tiefe);
            Lqt_Grafic_Line(g, oben, g, oben - tiefe);
            Lqt_Dim_Chain_Add_Point(Tk, -g, oben);
            Lqt_Dim_Chain_Add_Point(Tk, g, oben);
        } else {
            Lqt_Grafic_Line(0.0, oben, 0.0, oben - tiefe);
        }
        Lqt_Dim_Chain_Add_Point(Tk, -80.0, oben);
        Lqt_Dim_Chain_Add_Point(Tk, 80.0, oben);
        Lqt_Grafic_Fill_Color(182, 182, 182);
        Skizze_Rechteck(-60.0, oben - stoss.b_in - 89.0, 60.0, oben - stoss.b_in, true);
        Lqt_Dim_Chain_Add_Point(Tk, -60.0, oben);
        Lqt_Dim_Chain_Add_Point(Tk, 60.0, oben);
        Lqt_Dim_Chain_Add_Point(R1, 60.0, oben - stoss.b_in);
        Lqt_Dim_Chain_Add_Point(R1, 60.0, oben - stoss.b_in - 89.0);
    } else if (typ == 4 || typ == 5) {
        const double h = typ == 4 ? 45.0 : 90.0;
        Skizze_Farbe(SKIZZE_XFIX);
        Skizze_Rechteck(-48.0, oben - h, 48.0, oben, true);
        for (int twice = 0; twice < 2; ++twice) {
            Lqt_Dim_Chain_Add_Point(Tk, -48.0, oben);
            Lqt_Dim_Chain_Add_Point(Tk, 48.0, oben);
        }
        Lqt_Dim_Chain_Add_Point(R1, 48.0, oben);
        Lqt_Dim_Chain_Add_Point(R1, 48.0, oben - h);
    } else {
        const double a = v.l / (2.0 * std::sqrt(2.0));
        // At most one shift is non-zero, so c is the mid-height of the thinner panel, where the
        // screws cross; it is 0 for equal panels.
        const double c = std::fabs(f1) > 0.0 ? f1 : f2;
        Skizze_Schwarz();
        // Each screw runs 2a across and 2a down, which is its length l at 45°: l = 200 gives a =
        // 70.7 and 141.4 each way.
        Skizze_Stift(-a, c + a, a, c - a, v.d, v.d_k, scheibe);
        Skizze_Stift(a, c + a, -a, c - a, v.d, v.d_k, scheibe);
        for (double x : {-a, 0.0, a}) Lqt_Dim_Chain_Add_Point(Tk, x, oben);
    }

    // Back to black, since the connector branches may leave another fill colour set.
    Skizze_Schwarz();
    // On the right the detailed chain lies 0.6 cm from the cut end and the total thickness 1.2 cm,
    // so they do not coincide.
    Lqt_Dim_Chain_Draw(R1, "mm", LQT_CHAIN_VERTICAL_ASC, W + SKIZZE_RAND / r, 0.1, -1.0, 0);
    Lqt_Dim_Chain_Draw(R2, "mm", LQT_CHAIN_VERTICAL_ASC, W + SKIZZE_RAND_2 / r, 0.1, -1.0, 0);
    Lqt_Dim_Chain_Draw(Tk, "mm", LQT_CHAIN_HORIZONTAL_ASC, SKIZZE_RAND / r + T / 2.0, 0.1, -1.0, 0);
    if (verschiebung > 0.1) Lqt_Dim_Chain_Draw(L2, "mm", LQT_CHAIN_VERTICAL_ASC, -W - SKIZZE_RAND / r, 0.1, -1.0, 0);
    // Frees all four lists with their points, including L2 when its chain was not drawn.
    for (PTRARR* liste : {R1, R2, Tk, L2}) {
        for (int i = 0; i < PtrArr_Count(liste); ++i) Dbg_Free(__FILE__, __LINE__, "chain", PtrArr_Get(liste, i));
        PtrArr_Delete(liste);
    }
    Lqt_Grafic_Rec_End();
}

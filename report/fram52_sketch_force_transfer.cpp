#include "fram52_sketch_force_transfer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core_charset.h"
#include "fram52_results.h"
#include "fram52_sketch_parts.h"
#include "lqt_arrows.h"
#include "lqt_codes.h"
#include "lqt_grafic.h"
#include "lqt_grafic_colours.h"
#include "lqt_grafic_dimension.h"
#include "lqt_grafic_primitives.h"
#include "lqt_grafic_records.h"
#include "lqt_grafic_text.h"
#include "lqt_records.h"

namespace {

// Paper the figure may take, cm.
constexpr double FIGUR_BREITE = 9.0;
constexpr double FIGUR_HOEHE = 5.0;
constexpr double TEXT_HOEHE = 0.22;  // cm
constexpr double MASS_GROESSE = 0.1;  // size of the dimension marks, cm
constexpr double PI_FIGUR = 3.14159265358979323846;
constexpr int PFEIL_GEFUELLT = 2;

// A dimension along the top of the figure, labelled with its name and its value as the
// notes print it.
void Bemassung(double x2, double y, const char* name, double wert) {
    char text[48];
    std::snprintf(text, sizeof text, "%s = %s", name, Ergebnis_Laenge(wert).c_str());
    Lqt_Grafic_Dimension(0.0, y, x2, y, MASS_GROESSE, text, "", 0.0, 0);
}

} // namespace

void Print_Kraftuebertragung_Skizze(FILE* f, double b, double t, double e_Z, double e_D, int brett_mat_typ) {
    const double h = b / 2.0;  // the half board beside the joint
    if (!f || !(h > 0.0) || !(t > 0.0) || !std::isfinite(h) || !std::isfinite(t)) return;
    // Heights in units of the drawing: the panel below the board, the arrows, the three
    // dimension lines above it.
    const double platte = std::max(t, 0.25 * h);
    const double pfeil = 0.35 * h;
    const double x1 = -0.2 * h, x2 = 1.25 * h;
    const double y1 = -platte - pfeil - 0.15 * h, y2 = t + pfeil + 0.45 * h;
    const double r = Skizzen_Massstab(FIGUR_BREITE, FIGUR_HOEHE, x2 - x1, y2 - y1);
    if (r <= 0.0) return;
    LQT_reserveSpaceCM(f, static_cast<float>((y2 - y1) * r + 0.5));
    Lqt_Grafic_Begin_Uniform(f, x1, y1, x2, y2, r, 0.0, static_cast<const LQT_GRAFIC_CAPTION*>(nullptr));
    Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, 0.03);
    Lqt_Grafic_Set_Dim_Flags(LQT_DIM_DOTS);

    // The panel with the board's recess, and the board in it.
    Skizze_Farbe(SKIZZE_LAENGS);
    Skizze_Rechteck(0.0, -platte, 1.2 * h, 0.0, true);
    Skizze_Rechteck(h, 0.0, 1.2 * h, t, true);
    Skizze_Farbe(Skizze_Brett_Farbe(brett_mat_typ));
    Skizze_Rechteck(0.0, 0.0, h, t, true);

    // The pressure under the board: nothing at the row, growing to the edge.
    Lqt_Grafic_Pen_Color(0, 0, 0);
    Lqt_Grafic_Fill_Color(255, 255, 255);
    Lqt_Grafic_Fill(0);
    const double p = 0.45 * platte;
    double px[3] = {e_Z, h, h}, py[3] = {0.0, 0.0, -p};
    Lqt_Grafic_Fill_Polygon(3, px, py);
    Lqt_Grafic_Polyline(3, px, py);

    // The fastener of the row at the joint, and the joint line.
    Skizze_Schwarz();
    Lqt_Grafic_Thick_Line(e_Z, t, e_Z, -0.8 * platte, 0.03 * h, 0);
    Lqt_Grafic_Group_Begin();
    Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, 0.018);
    Lqt_Grafic_Dash(3);
    Lqt_Grafic_Line(0.0, y1 + 0.05 * h, 0.0, t + pfeil);
    Lqt_Grafic_Group_End();

    // The forces on the half board: q_y,d e_x at the joint and Z_d in the fastener act
    // downwards, D from the panel upwards.
    const double kopf = 0.08 * h;
    Lqt_Arrow_Text(0.04 * h, t, -PI_FIGUR / 2.0, pfeil, kopf, 0.6 * kopf, PFEIL_GEFUELLT, TEXT_HOEHE,
                   "q" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR " e" LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR ""_ct);
    Lqt_Arrow_Text(e_Z, -0.8 * platte - pfeil, -PI_FIGUR / 2.0, pfeil, kopf, 0.6 * kopf, PFEIL_GEFUELLT, TEXT_HOEHE,
                   "");
    Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, TEXT_HOEHE);
    Lqt_Grafic_Aligned_Printf(e_Z + 0.04 * h, -0.8 * platte - 0.7 * pfeil, 4, 3,
                              "Z" LQT_IC_SUBSCRIPT "d" LQT_IC_REGULAR ""_ct);
    Lqt_Arrow_Text(e_D, 0.0, PI_FIGUR / 2.0, p + pfeil, kopf, 0.6 * kopf, PFEIL_GEFUELLT, TEXT_HOEHE, "D");

    // The levers from the joint line, and the half board's width.
    const double abstand = 0.15 * h;
    Bemassung(e_Z, t + pfeil + abstand * 0.6, "e" LQT_IC_SUBSCRIPT "Z" LQT_IC_REGULAR ""_ct, e_Z);
    Bemassung(e_D, t + pfeil + abstand * 1.6, "e" LQT_IC_SUBSCRIPT "D" LQT_IC_REGULAR ""_ct, e_D);
    Bemassung(h, t + pfeil + abstand * 2.6, "b/2", h);
    Lqt_Grafic_Rec_End();
}

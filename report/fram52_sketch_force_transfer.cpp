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
constexpr double FIGUR_BREITE = 12.0;
constexpr double FIGUR_HOEHE = 9.0;
constexpr double TEXT_HOEHE = 0.22;   // cm
constexpr double MASS_GROESSE = 0.1;  // size of the dimension marks, cm
constexpr double PI_FIGUR = 3.14159265358979323846;
constexpr int PFEIL_OFFEN = 0;
constexpr int FUELLUNG_VOLL = 1;  // fill pattern: solid

// Characters of a text that show (its inline codes do not).
int Sichtbare_Zeichen(const char* text) {
    int n = 0;
    for (const char* p = text; *p; ++p) {
        if (*p == '\xCE' && p[1] != '\0') ++p;
        else ++n;
    }
    return n;
}

// A dimension from the joint line along the top of the figure, labelled with its name
// and its value as the notes print it; beside its end when the line is too short for
// the label.
void Bemassung(double x2, double y, double r, const char* name, double wert) {
    char text[48];
    std::snprintf(text, sizeof text, "%s = %s", name, Ergebnis_Laenge(wert).c_str());
    const double breite = Sichtbare_Zeichen(text) * 1.2 * MASS_GROESSE / r;
    Lqt_Grafic_Dimension(0.0, y, x2, y, MASS_GROESSE, text, "", breite, breite > x2 ? 1 : 0);
}

} // namespace

void Print_Kraftuebertragung_Skizze(FILE* f, double b, double t, double e_Z, double e_D, int brett_mat_typ,
                                    bool unten) {
    const double h = b / 2.0;  // the half board beside the joint
    if (!f || !(h > 0.0) || !(t > 0.0) || !std::isfinite(h) || !std::isfinite(t)) return;
    // A board underneath is the board on top mirrored at the panel's face: every height
    // and every direction across the board turns over.
    const double s = unten ? -1.0 : 1.0;
    const double quer = PI_FIGUR / 2.0;
    // In units of the drawing: the panel beside the board (below a board on top), the
    // arrows, the dimension lines beyond the board (a row each, from the tip of the
    // arrow at the joint on).
    const double platte = std::max(t, 0.25 * h);
    const double pfeil = 0.25 * h;
    const double zeile = 0.13 * h;
    const double aussen = t + pfeil + 0.05 * h;
    const double x1 = -0.15 * h, x2 = 1.35 * h;
    const double innen = -platte - pfeil - 0.12 * h, rand = aussen + 3.5 * zeile;
    const double y1 = std::min(s * innen, s * rand), y2 = std::max(s * innen, s * rand);
    const double r = Skizzen_Massstab(FIGUR_BREITE, FIGUR_HOEHE, x2 - x1, y2 - y1);
    if (r <= 0.0) return;
    LQT_reserveSpaceCM(f, static_cast<float>((y2 - y1) * r + 0.5));
    Lqt_Grafic_Begin_Uniform(f, x1, y1, x2, y2, r, 0.0, static_cast<const LQT_GRAFIC_CAPTION*>(nullptr));
    Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, 0.03);
    Lqt_Grafic_Set_Dim_Flags(LQT_DIM_DOTS);

    // The panel with the board's recess, and the board in it.
    Skizze_Farbe(SKIZZE_LAENGS);
    Skizze_Rechteck(0.0, -s * platte, 1.2 * h, 0.0, true);
    Skizze_Rechteck(h, 0.0, 1.2 * h, s * t, true);
    Skizze_Farbe(Skizze_Brett_Farbe(brett_mat_typ));
    Skizze_Rechteck(0.0, 0.0, h, s * t, true);

    // The pressure between board and panel: nothing at the row, growing to the edge.
    Lqt_Grafic_Pen_Color(0, 0, 0);
    Lqt_Grafic_Fill_Color(255, 255, 255);
    Lqt_Grafic_Fill(FUELLUNG_VOLL);
    const double p = 0.45 * platte;
    double px[3] = {e_Z, h, h}, py[3] = {0.0, 0.0, -s * p};
    Lqt_Grafic_Fill_Polygon(3, px, py);
    Lqt_Grafic_Polyline(3, px, py);

    // The fastener of the row at the joint, from the board's face into the panel, and
    // the joint line.
    Skizze_Schwarz();
    Lqt_Grafic_Fill(FUELLUNG_VOLL);
    const double spitze = -s * 0.8 * platte;
    Skizze_Stift(e_Z, s * t, e_Z, spitze, 0.025 * h, 0.06 * h, 0.0);
    Lqt_Grafic_Group_Begin();
    Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, 0.018);
    Lqt_Grafic_Dash(3);
    Lqt_Grafic_Line(0.0, y1 + 0.05 * h, 0.0, y2 - 0.05 * h);
    Lqt_Grafic_Group_End();
    Lqt_Grafic_Dash(0);  // the group keeps no pattern of its own
    Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, 0.03);

    // The forces on the half board, in equilibrium as the formula beside the figure
    // takes them: the transverse force of one spacing pulls the board off the panel at
    // the joint, the fastener of the row holds it to the panel (Z_d), the panel presses
    // against it at e_D (D). Moments about D give Z_d = q_y,d e_x e_D / (e_D - e_Z), and
    // D = Z_d - q_y,d e_x; a force at the joint pressing the board onto the panel would
    // need no tie at all.
    const double kopf = 0.06 * h, breit = 0.04 * h;
    Lqt_Arrow(0.06 * h, s * (t + pfeil), s * quer, pfeil, kopf, breit, PFEIL_OFFEN);
    Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, TEXT_HOEHE);
    Lqt_Grafic_Aligned_Printf(0.1 * h, s * (t + 0.6 * pfeil), 4, 3,
                              "q" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR " e" LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR ""_ct);
    Lqt_Arrow_Text(e_Z, spitze - s * pfeil, -s * quer, pfeil, kopf, breit, PFEIL_OFFEN, TEXT_HOEHE, "");
    Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, TEXT_HOEHE);
    Lqt_Grafic_Aligned_Printf(e_Z + 0.04 * h, spitze - s * 0.6 * pfeil, 4, 3,
                              "Z" LQT_IC_SUBSCRIPT "d" LQT_IC_REGULAR ""_ct);
    Lqt_Arrow(e_D, 0.0, s * quer, p + pfeil, kopf, breit, PFEIL_OFFEN);
    Lqt_Grafic_Aligned_Printf(e_D + 0.04 * h, -s * (p + 0.6 * pfeil), 4, 3, "D");

    // The levers from the joint line, and the half board's width.
    Bemassung(e_Z, s * (aussen + zeile), r, "e" LQT_IC_SUBSCRIPT "Z" LQT_IC_REGULAR ""_ct, e_Z);
    Bemassung(e_D, s * (aussen + 2.0 * zeile), r, "e" LQT_IC_SUBSCRIPT "D" LQT_IC_REGULAR ""_ct, e_D);
    Bemassung(h, s * (aussen + 3.0 * zeile), r, "b/2", h);
    Lqt_Grafic_Rec_End();
}

void Print_Schraubenkreuz_Skizze(FILE* f, double t1, double t2, double l, double d, double d_k, bool moment) {
    const double T = std::max(t1, t2);
    const double duenn = std::min(t1, t2);
    if (!f || !(duenn > 0.0) || !(l > 0.0) || !std::isfinite(T) || !std::isfinite(l)) return;
    // Drawing units mm; the joint line is x = 0, panel 1 on the left, the top faces at
    // y = 0. The cross sits in the middle of the thinner panel, each screw reaching
    // a = l / (2 sqrt 2) to either side of the joint.
    const double a = l / (2.0 * std::sqrt(2.0));
    const double yc = -duenn / 2.0;
    const double W = std::max(1.2 * T, 1.6 * a);
    const double pfeil = 0.4 * T;
    const double zeile = 0.16 * T;  // a line of the legend below the panels
    const double x1 = -W - 0.05 * W, x2 = W + 1.6 * pfeil;
    const double y1 = -T - 3.2 * zeile, y2 = pfeil + 0.1 * T;
    const double r = Skizzen_Massstab(FIGUR_BREITE, FIGUR_HOEHE * 0.75, x2 - x1, y2 - y1);
    if (r <= 0.0) return;
    LQT_reserveSpaceCM(f, static_cast<float>((y2 - y1) * r + 0.5));
    Lqt_Grafic_Begin_Uniform(f, x1, y1, x2, y2, r, 0.0, static_cast<const LQT_GRAFIC_CAPTION*>(nullptr));
    Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, 0.03);

    // The two panels and the joint line.
    Skizze_Farbe(SKIZZE_LAENGS);
    Skizze_Rechteck(-W, -t1, 0.0, 0.0, true);
    Skizze_Rechteck(0.0, -t2, W, 0.0, true);
    Skizze_Schwarz();
    Lqt_Grafic_Group_Begin();
    Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, 0.018);
    Lqt_Grafic_Dash(3);
    Lqt_Grafic_Line(0.0, -T - 0.1 * T, 0.0, y2 - 0.02 * T);
    Lqt_Grafic_Group_End();
    Lqt_Grafic_Dash(0);
    Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, 0.03);

    // The screws, heads up: screw 1 from panel 1 into panel 2, screw 2 the other way.
    Lqt_Grafic_Fill(FUELLUNG_VOLL);
    const double schaft = std::max(d, 0.015 * W);
    Skizze_Stift(-a, yc + a, a, yc - a, schaft, std::max(d_k, schaft), 0.0);
    Skizze_Stift(a, yc + a, -a, yc - a, schaft, std::max(d_k, schaft), 0.0);
    Lqt_Grafic_Rec_Value(LQT_GC_TEXT_HEIGHT, TEXT_HOEHE);
    // The numbers beside the heads, clear of them.
    const double neben = 0.04 * T + std::max(d_k, schaft);
    Lqt_Grafic_Aligned_Printf(-a - neben, yc + a, 4, 1, "1");
    Lqt_Grafic_Aligned_Printf(a + neben, yc + a, 4, 3, "2");

    // The angle of the screws with the panel's plane (arcs take degrees).
    const double bogen = 0.8 * a;
    Lqt_Grafic_Line(0.0, yc, 0.6 * bogen, yc);
    Lqt_Grafic_Arc(0.0, yc, bogen, -45.0, 45.0);
    Lqt_Grafic_Aligned_Printf(0.5 * a, yc - 0.25 * a, 4, 3, "45°"_ct);

    // The forces of one cross on panel 2: transverse on its face, across the joint at
    // its end, the moment about its middle, and along the joint towards the viewer.
    const double kopf = 0.07 * T, breit = 0.045 * T;
    const double xq = 0.7 * W;
    Lqt_Arrow(xq, 0.0, -PI_FIGUR / 2.0, pfeil, kopf, breit, PFEIL_OFFEN);
    Lqt_Grafic_Aligned_Printf(xq + 0.05 * T, 0.6 * pfeil, 4, 3, "F" LQT_IC_SUBSCRIPT "z,d" LQT_IC_REGULAR ""_ct);
    const double yy = -0.8 * t2;
    Lqt_Arrow(W + pfeil, yy, 0.0, pfeil, kopf, breit, PFEIL_OFFEN);
    Lqt_Grafic_Aligned_Printf(W + 0.5 * pfeil, yy + 0.04 * T, 2, 4, "F" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR ""_ct);
    if (moment)
        Lqt_Moment_Arrow(W, -0.3 * t2, 0.22 * t2, -PI_FIGUR / 2.5, PI_FIGUR / 2.5, kopf, breit, PFEIL_OFFEN, TEXT_HOEHE,
                         "M" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR ""_ct);
    const double xs = 0.55 * W, ys = -0.55 * t2, kreis = 0.12 * T;
    Lqt_Grafic_Fill_Color(255, 255, 255);
    Lqt_Grafic_Fill_Circle(xs, ys, kreis);
    Lqt_Grafic_Arc(xs, ys, kreis, 0.0, 360.0);
    Skizze_Schwarz();
    Lqt_Grafic_Fill_Circle(xs, ys, 0.3 * kreis);
    Lqt_Grafic_Aligned_Printf(xs + 0.7 * kreis, ys, 4, 3, "F" LQT_IC_SUBSCRIPT "xy,d" LQT_IC_REGULAR ""_ct);

    // What each screw carries, below the panels.
    Lqt_Grafic_Aligned_Printf(-W, -T - zeile, 4, 3,
                              "Schraube 1: (F" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR " + F" LQT_IC_SUBSCRIPT "z,d"
                              LQT_IC_REGULAR ") / sqrt(2), Schraube 2: (F" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR " - F"
                              LQT_IC_SUBSCRIPT "z,d" LQT_IC_REGULAR ") / sqrt(2) in Achsrichtung (Zug positiv)"_ct);
    Lqt_Grafic_Aligned_Printf(-W, -T - 2.2 * zeile, 4, 3,
                              "F" LQT_IC_SUBSCRIPT "xy,d" LQT_IC_REGULAR " längs der Fuge: F" LQT_IC_SUBSCRIPT
                              "xy,d" LQT_IC_REGULAR "/2 je Schraube auf Abscheren"_ct);
    Lqt_Grafic_Rec_End();
}

/*
 * Holds the drawing helpers that the plan and the section of the joint share. Skizzen_Massstab
 * comes first, since a result of 0 means there is no sketch. The colour functions then set pen,
 * fill and pattern in the graphic, and the shape functions draw with whatever was set last, so a
 * colour has to be set before its shape. Pins and bolts are built from one filled shaft polygon
 * plus head and washer rectangles placed along the fastener's axis.
 */
#include "fram52_sketch_parts.h"

#include <cmath>

#include "catalogues/mat_typ.h"
#include "clt/clt_layup.h"
#include "design/vm_praedikate.h"
#include "lqt_grafic.h"
#include "lqt_grafic_colours.h"
#include "lqt_grafic_primitives.h"
#include "lqt_grafic_records.h"

// Must stay in ascending order: the search takes the first hit, which is the largest drawing that
// still fits.
const double SKIZZEN_MASSSTAEBE[SKIZZEN_MASSSTAEBE_ANZAHL] = {1,   2,   5,   10,  15,   20,   25,   30,  40,   50,
                                                              60,  70,  75,  80,  90,   100,  125,  150, 175,  200,
                                                              250, 500, 750, 1000, 2000, 2500, 5000, 10000};

const SKIZZEN_FARBE SKIZZE_LAENGS = {{100, 62, 15}, {218, 165, 32}, 32};
const SKIZZEN_FARBE SKIZZE_QUER = {{0, 0, 0}, {205, 133, 63}, 42};
const SKIZZEN_FARBE SKIZZE_BRETT_HOLZ = {{0, 0, 0}, {125, 57, 5}, 33};
const SKIZZEN_FARBE SKIZZE_BRETT_METALL = {{14, 117, 176}, {100, 201, 255}, 0};
const SKIZZEN_FARBE SKIZZE_XFIX = {{0, 0, 0}, {235, 137, 52}, 0};

double Skizzen_Massstab(double breite_cm, double hoehe_cm, double breite_mm, double hoehe_mm) {
    // Example: 16 x 8 cm for 880 x 440 mm gives s = 1/55, so 50 is still too large and 60 is
    // taken. A page size of zero or less, as can remain after margins are subtracted, fits no
    // denominator and ends in the 0 below.
    const double s = std::fmin(breite_cm / breite_mm, hoehe_cm / hoehe_mm);
    for (double nenner : SKIZZEN_MASSSTAEBE)
        if (1.0 / nenner <= s) return 1.0 / nenner;
    Lqt_Grafic_Scale_Too_Small();
    return 0.0;
}

void Skizze_Farbe(const SKIZZEN_FARBE& farbe) {
    Lqt_Grafic_Pen_Color(farbe.stift[0], farbe.stift[1], farbe.stift[2]);
    Lqt_Grafic_Fill_Color(farbe.fuellung[0], farbe.fuellung[1], farbe.fuellung[2]);
    Lqt_Grafic_Fill(farbe.muster);
}

const SKIZZEN_FARBE& Skizze_Brett_Farbe(int brett_mat_typ) {
    return Is_Mat_Metallblech(brett_mat_typ) ? SKIZZE_BRETT_METALL : SKIZZE_BRETT_HOLZ;
}

void Skizze_Schwarz() {
    Lqt_Grafic_Fill_Color(0, 0, 0);
    Lqt_Grafic_Pen_Color(0, 0, 0);
}

void Skizze_Bruchlinien_Stil() {
    Lqt_Grafic_Rec_Value(LQT_GC_LINE_WIDTH, 0.018);
    Lqt_Grafic_Fill_Color(255, 255, 255);
    Lqt_Grafic_Pen_Color(0, 0, 0);
    Lqt_Grafic_Rec_Line_Pattern(2, "0.15 0.15");
}

double Skizze_Plattendicke(int platte_art, PLATTE_DATA& platte, double dicke, CLT_LAYUP** aufbau) {
    *aufbau = nullptr;
    if (platte_art != MAT_BSP) return dicke;
    CLT_LAYUP* a = platte.Plattenaufbau();
    // A CLT panel whose layup is absent or has no layers falls back to the entered thickness, and
    // *aufbau stays null so that it is drawn plain.
    if (!a || a->n_schichten <= 0) return dicke;
    *aufbau = a;
    return a->dicke;
}

void Skizze_Rechteck(double x1, double y1, double x2, double y2, bool umriss) {
    double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
    Lqt_Grafic_Fill_Polygon(4, xs, ys);
    if (umriss) Lqt_Grafic_Polyline(4, xs, ys);
}

namespace {

// A filled rectangle of the given width across the axis u (normal n), from the point
// (x, y) a depth along -u (away from the tip); returns the far end.
void Platte_Quer(double x, double y, double ux, double uy, double breite, double tiefe, double* ex, double* ey) {
    // n is u turned by 90°. The depth runs against u: for a pin pointing down from y = 100, a
    // depth of 5 ends at y = 105.
    const double nx = -uy, ny = ux, h = breite / 2.0;
    *ex = x - ux * tiefe;
    *ey = y - uy * tiefe;
    double xs[4] = {x + nx * h, x - nx * h, *ex - nx * h, *ex + nx * h};
    double ys[4] = {y + ny * h, y - ny * h, *ey - ny * h, *ey + ny * h};
    Lqt_Grafic_Fill_Polygon(4, xs, ys);
}

// Washer (when W > D) and head of width D and the given depth at the end (x, y), on
// the side away from the direction u.
void Kopf(double x, double y, double ux, double uy, double D, double W, double tiefe) {
    // The washer is W/10 thick. Its far end overwrites x and y, so the head below sits on the
    // washer instead of inside it.
    if (W > D) Platte_Quer(x, y, ux, uy, W, W / 10.0, &x, &y);
    double ex = 0.0, ey = 0.0;
    Platte_Quer(x, y, ux, uy, D, tiefe, &ex, &ey);
}

// Unit vector from the first point to the second; false for coincident points, where the callers
// draw nothing and the division by zero is avoided.
bool Richtung(double x1, double y1, double x2, double y2, double* ux, double* uy) {
    const double len = std::hypot(x2 - x1, y2 - y1);
    if (len <= 0.0) return false;
    *ux = (x2 - x1) / len;
    *uy = (y2 - y1) / len;
    return true;
}

} // namespace

void Skizze_Stift(double x1, double y1, double x2, double y2, double d, double D, double W) {
    double ux = 0.0, uy = 0.0;
    if (!Richtung(x1, y1, x2, y2, &ux, &uy)) return;
    const double nx = -uy * d / 2.0, ny = ux * d / 2.0;
    const double bx = x2 - ux * d, by = y2 - uy * d;  // tip base: the tip is d long
    double xs[5] = {x1 + nx, bx + nx, x2, bx - nx, x1 - nx};
    double ys[5] = {y1 + ny, by + ny, y2, by - ny, y1 - ny};
    Lqt_Grafic_Fill_Polygon(5, xs, ys);
    // A wide head is drawn flat, a narrow one as deep as it is wide: with d = 8, D = 24 gives a
    // depth of 8, but D = 15 gives 15.
    Kopf(x1, y1, ux, uy, D, W, D >= 2.0 * d ? D / 3.0 : D);
}

void Skizze_Bolzen(double x1, double y1, double x2, double y2, double d, double D, double W) {
    double ux = 0.0, uy = 0.0;
    if (!Richtung(x1, y1, x2, y2, &ux, &uy)) return;
    const double nx = -uy * d / 2.0, ny = ux * d / 2.0;
    double xs[5] = {x1 + nx, x2 + nx, x2, x2 - nx, x1 - nx};
    double ys[5] = {y1 + ny, y2 + ny, y2, y2 - ny, y1 - ny};
    Lqt_Grafic_Fill_Polygon(5, xs, ys);
    const double tiefe = D >= 2.0 * d ? D / 1.3 : D;
    Kopf(x1, y1, ux, uy, D, W, tiefe);
    // The direction is reversed here so that the nut lies beyond the second end, not over the
    // shaft.
    Kopf(x2, y2, -ux, -uy, D, W, tiefe);
}

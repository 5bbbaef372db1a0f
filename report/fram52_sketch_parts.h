#pragma once
// What the two sketches of the joint in the input chapter share: the scale rule, the
// colours of panels, boards and connectors, the drawn thickness of a panel, filled
// rectangles, and the pin and bolt fasteners.
//
// Drawing units are millimetres; a scale r is page centimetres per millimetre,
// 1 / denominator.
#include "app/platte_data.h"

struct CLT_LAYUP;

// The margins of the sketches in cm (the doubles 3 x 0.2 and 6 x 0.2, which the
// scale rule meets exactly as written).
inline constexpr double SKIZZE_RAND = 0.6000000000000001;
inline constexpr double SKIZZE_RAND_2 = 1.2000000000000002;

// The scale denominators in the order tried.
inline constexpr int SKIZZEN_MASSSTAEBE_ANZAHL = 28;
extern const double SKIZZEN_MASSSTAEBE[SKIZZEN_MASSSTAEBE_ANZAHL];

// The scale rule: s = min(width ratio, height ratio); the first denominator whose
// 1 / denominator does not exceed s gives r = 1 / denominator. When none does (not
// even 1:10000), the message channel gets the text of Lqt_Grafic_Choose_Scale and the
// result is 0: the sketch is left out.
double Skizzen_Massstab(double breite_cm, double hoehe_cm, double breite_mm, double hoehe_mm);

// Pen, fill colour and pattern of a figure.
struct SKIZZEN_FARBE {
    int stift[3];
    int fuellung[3];
    int muster;
};
// Fibres along the joint (and every panel that is not CLT), fibres across the joint.
extern const SKIZZEN_FARBE SKIZZE_LAENGS;
extern const SKIZZEN_FARBE SKIZZE_QUER;
extern const SKIZZEN_FARBE SKIZZE_BRETT_HOLZ;
extern const SKIZZEN_FARBE SKIZZE_BRETT_METALL;
extern const SKIZZEN_FARBE SKIZZE_XFIX;
// Pen, fill colour and pattern for the following figures.
void Skizze_Farbe(const SKIZZEN_FARBE& farbe);
// The colour of a splice board of the material type.
const SKIZZEN_FARBE& Skizze_Brett_Farbe(int brett_mat_typ);
// Pen black and fill black (the fill pattern stays).
void Skizze_Schwarz();
// Pen black, fill white and the dash pattern of the break lines, line width 0.018.
void Skizze_Bruchlinien_Stil();

// The thickness of a panel as the calculation takes it: the layup's total for a CLT
// panel with a layup, else the entered thickness. *aufbau is the layup to draw in
// layers (null: the panel is drawn plain).
double Skizze_Plattendicke(int platte_art, PLATTE_DATA& platte, double dicke, CLT_LAYUP** aufbau);

// A filled rectangle (as a polygon of its four corners) and, with umriss, its closed
// outline.
void Skizze_Rechteck(double x1, double y1, double x2, double y2, bool umriss);

// A pin fastener from its head point (x1, y1) to its tip (x2, y2): shaft diameter d,
// head diameter D, washer diameter W (drawn when W > D).
void Skizze_Stift(double x1, double y1, double x2, double y2, double d, double D, double W);
// A bolt with head and nut (and washers when W > D) at both ends.
void Skizze_Bolzen(double x1, double y1, double x2, double y2, double d, double D, double W);

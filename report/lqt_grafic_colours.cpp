/*
 * Writes the colour, fill, dash and group records of a graphic block and does the colour
 * arithmetic behind them. A colour is first kept in the writer state as given, then lightened by
 * the pen or fill percentage and written, so a changed percentage can be applied again to the kept
 * value. Groups save and restore the drawing state around a piece of the drawing. The
 * packed-colour helpers use the same lightness change but return a palette colour instead of
 * writing a record.
 */
#include "lqt_grafic_colours.h"

#include <algorithm>
#include <cmath>

#include "grafo_plot.h"
#include "lqt_grafic.h"
#include "lqt_grafic_records.h"
#include "screen_text.h"

namespace {


// One component of 0..1 times 255, rounded half away from zero and limited to 0..255.
int Component(double v) { return std::clamp(static_cast<int>(std::lround(v * 255.0)), 0, 255); }

// Only the written values are lightened, never the kept ones, so percentages do not add up: pure
// red at 50 percent is written as 255 128 128, and back at 0 percent as 255 0 0.
void Write_Colour(LQT_GRAFIC_CODE code, const int* rgb, double percent) {
    int r = 0, g = 0, b = 0;
    Lqt_Grafic_Lightness(rgb[0], rgb[1], rgb[2], 1.0 + percent / 100.0, &r, &g, &b);
    Lqt_Grafic_Rec_Colour(code, r, g, b);
}

void Keep(int* rgb, int r, int g, int b) {
    rgb[0] = r;
    rgb[1] = g;
    rgb[2] = b;
}

} // namespace

// Converts to hue, saturation and lightness, scales the lightness and converts back. Pure red with
// factor 1.5 goes from L 0.5 to 0.75, giving v = 1 and m = 0.5, hence 255, 128, 128. Black stays
// black at any factor because its lightness is 0.
void Lqt_Grafic_Lightness(int r, int g, int b, double factor, int* out_r, int* out_g, int* out_b) {
    const double R = r * 0.00392156862745098, G = g * 0.00392156862745098, B = b * 0.00392156862745098;
    const double mx = std::max({R, G, B}), mn = std::min({R, G, B});
    const double L = (mx + mn) / 2.0;
    double H = 0.0, Sat = 0.0;
    const double d = mx - mn;
    // Greys skip this block, which would divide by d = 0. With hue and saturation left at 0, all
    // three components come out equal to the new lightness.
    if (L > 0.0 && d > 0.0) {
        Sat = mx + mn <= 1.0 ? d / (mx + mn) : d / (2.0 - mx - mn);
        const double r2 = (mx - R) / d, g2 = (mx - G) / d, b2 = (mx - B) / d;
        // Comparing for equality is exact here, as mx and mn are copies of the components. H
        // counts sextants at first: pure green gives 1 + 1 = 2, pure blue 3 + 1 = 4.
        if (R == mx)
            H = G == mn ? 5.0 + b2 : 1.0 - g2;
        else if (G == mx)
            H = B == mn ? 1.0 + r2 : 3.0 - b2;
        else
            H = R == mn ? 3.0 + g2 : 5.0 - r2;
        H /= 6.0;
    }
    // The product may exceed 1; Component brings the results back into range at the end.
    const double L2 = L * factor;
    const double v = L2 <= 0.5 ? L2 * (1.0 + Sat) : L2 + Sat - L2 * Sat;
    // Leaving here also keeps the division by v below from meeting zero. A negative factor ends
    // here as black too.
    if (v <= 0.0) {
        *out_r = *out_g = *out_b = 0;
        return;
    }
    const double m = 2.0 * L2 - v;
    const double sv = (v - m) / v;
    int k = static_cast<int>(6.0 * H);
    double f = 6.0 * H - k;
    if (k >= 6) {  // a hue of exactly 1 (pure red) is sextant 0
        k = 0;
        f = 0.0;
    }
    // Within a sextant one component stays at v, one at m, and the third moves between them: m1
    // rises with f, m2 falls.
    const double vsf = v * sv * f, m1 = m + vsf, m2 = v - vsf;
    double c[3];
    switch (k) {
    case 0: c[0] = v, c[1] = m1, c[2] = m; break;
    case 1: c[0] = m2, c[1] = v, c[2] = m; break;
    case 2: c[0] = m, c[1] = v, c[2] = m1; break;
    case 3: c[0] = m, c[1] = m2, c[2] = v; break;
    case 4: c[0] = m1, c[1] = m, c[2] = v; break;
    default: c[0] = v, c[1] = m, c[2] = m2; break;
    }
    *out_r = Component(c[0]);
    *out_g = Component(c[1]);
    *out_b = Component(c[2]);
}

void Lqt_Grafic_Group_Begin() {
    LQT_GRAFIC_STATE& s = Lqt_Grafic_State();
    Lqt_Grafic_Rec_Mark(LQT_GC_GROUP_BEGIN);
    Lqt_Grafic_Rec_Mark(LQT_GC_GROUP_BEGIN_MARK);
    const GRAFO_PLOT_STATE& p = Grafo_State();
    // The plot values are saved only with a plot file open, the two angles in any case. There is a
    // single save area, which Lqt_Grafic_Dimension also uses, so a dimension drawn inside an open
    // group replaces what that group saved.
    if (p.file) {
        s.group_save.plot_pen = p.pen;
        s.group_save.plot_filling = p.filling;
        s.group_save.plot_line_type = p.line_type;
        s.group_save.plot_font = p.font;
    }
    s.group_save.text_angle = s.text_angle;
    s.group_save.rotation = s.rotation;
}

void Lqt_Grafic_Group_End() {
    LQT_GRAFIC_STATE& s = Lqt_Grafic_State();
    Lqt_Grafic_Rec_Mark(LQT_GC_GROUP_END);
    Lqt_Grafic_Rec_Mark(LQT_GC_GROUP_END_MARK);
    GRAFO_PLOT_STATE& p = Grafo_State();
    if (p.file) {
        p.pen = s.group_save.plot_pen;
        p.filling = s.group_save.plot_filling;
        p.line_type = s.group_save.plot_line_type;
        p.font = s.group_save.plot_font;
    }
    s.text_angle = s.group_save.text_angle;
    s.rotation = s.group_save.rotation;
}

void Lqt_Grafic_Fill(int pattern) { Lqt_Grafic_Rec_Fill(Lqt_Grafic_State().fill_switch ? pattern : 0); }

void Lqt_Grafic_Pen_Color(int r, int g, int b) {
    Keep(Lqt_Grafic_State().pen_colour, r, g, b);
    Write_Colour(LQT_GC_PEN_COLOUR, Lqt_Grafic_State().pen_colour, Lqt_Grafic_State().pen_lighten);
}

void Lqt_Grafic_Pen_Color_Packed(int packed) {
    int r = 0, g = 0, b = 0;
    Unpack_RGB(packed, &r, &g, &b);
    Lqt_Grafic_Pen_Color(r, g, b);
}

void Lqt_Grafic_Fill_Color(int r, int g, int b) {
    Keep(Lqt_Grafic_State().fill_colour, r, g, b);
    Write_Colour(LQT_GC_FILL_COLOUR, Lqt_Grafic_State().fill_colour, Lqt_Grafic_State().fill_lighten);
}

void Lqt_Grafic_Fill_Color_Packed(int packed) {
    int r = 0, g = 0, b = 0;
    Unpack_RGB(packed, &r, &g, &b);
    Lqt_Grafic_Fill_Color(r, g, b);
}

void Lqt_Grafic_Set_Pen_Lighten(double percent) {
    Lqt_Grafic_State().pen_lighten = percent;
    Write_Colour(LQT_GC_PEN_COLOUR, Lqt_Grafic_State().pen_colour, percent);
}

void Lqt_Grafic_Set_Fill_Lighten(double percent) {
    Lqt_Grafic_State().fill_lighten = percent;
    Write_Colour(LQT_GC_FILL_COLOUR, Lqt_Grafic_State().fill_colour, percent);
}

void Lqt_Grafic_Dash(int type) {
    // The first argument is the number of lengths in the string and has to change along with it.
    switch (type) {
    case 1: Lqt_Grafic_Rec_Line_Pattern(2, "0.1 0.1"); break;
    case 2: Lqt_Grafic_Rec_Line_Pattern(2, "0.03 0.05"); break;
    case 3: Lqt_Grafic_Rec_Line_Pattern(4, "0.28 0.05 0.04 0.05"); break;
    case 4: Lqt_Grafic_Rec_Line_Pattern(2, "0.01 0.28"); break;
    default: Lqt_Grafic_Rec_Line_Pattern(0, " "); break;
    }
}

void Lqt_Grafic_Mark61() { Lqt_Grafic_Rec_Mark(LQT_GC_MARK_61); }
void Lqt_Grafic_Mark59() { Lqt_Grafic_Rec_Mark(LQT_GC_MARK_59); }
void Lqt_Grafic_Mark60() { Lqt_Grafic_Rec_Mark(LQT_GC_MARK_60); }

void Lqt_Grafic_Tagged_Fill(int tag, int pattern) {
    if (!Lqt_Grafic_State().verbose) return;
    // The tag is kept even when the fill switch is off, but not while verbose is off.
    Lqt_Grafic_State().tag = tag;
    if (!Lqt_Grafic_State().fill_switch) {
        Lqt_Grafic_Rec_Fill_None_Short();
        return;
    }
    Lqt_Grafic_Mark61();
    Lqt_Grafic_Rec_Tag(tag);
    Lqt_Grafic_Mark59();
    Lqt_Grafic_Rec_Fill(pattern);
    Lqt_Grafic_Mark60();
}

int Pack_RGB(int r, int g, int b) {
    // Clamping keeps a component from spilling into its neighbour: 256 for red would otherwise set
    // the lowest green bit. The colour 255, 128, 0 packs to 33023.
    return std::clamp(r, 0, 255) | std::clamp(g, 0, 255) << 8 | std::clamp(b, 0, 255) << 16;
}

void Unpack_RGB(int packed, int* r, int* g, int* b) {
    if (r) *r = packed & 0xFF;
    if (g) *g = (packed >> 8) & 0xFF;
    if (b) *b = (packed >> 16) & 0xFF;
}

namespace {
// Darkening by more than 100 percent makes the factor negative, which Lqt_Grafic_Lightness turns
// into black before the palette is searched.
int Nearest_Of(int packed, double factor) {
    int r = 0, g = 0, b = 0, lr = 0, lg = 0, lb = 0;
    Unpack_RGB(packed, &r, &g, &b);
    Lqt_Grafic_Lightness(r, g, b, factor, &lr, &lg, &lb);
    return Nearest_RGB_Color(lr, lg, lb);
}
} // namespace

int Lighten_Packed_Color(int packed, double percent) { return Nearest_Of(packed, 1.0 + percent / 100.0); }
int Darken_Packed_Color(int packed, double percent) { return Nearest_Of(packed, 1.0 - percent / 100.0); }

// The screen-coordinate helpers of the drawing helpers: input-field backgrounds, texts
// in a state colour, framed text boxes and the lightening of colours.
#include <algorithm>
#include <cmath>

#include "mask_helpers.h"
#include "screen_draw.h"
#include "screen_text.h"

namespace {
constexpr int kDrawNoColour = -10000;
} // namespace

// The rectangle allows 8 pixels of width per unit of n, so x = 100 and n = 10 cover 99 to 180. The
// foreground colour is global drawing state, hence the save and restore.
void Draw_Input_Frame_in_Colour(int x, int y, int n, int colour) {
    const int previous = pxQFgc();
    pxFgc(colour);
    pxRect(x - 1, y + 3, x + 8 * n, y - 10);
    pxFgc(previous);
}

void Draw_Input_Frame(int x, int y, int n) { Draw_Input_Frame_in_Colour(x, y, n, GetRMXColor(-1)); }

void Draw_Text_in_Font_Colour(int x, int y, const char* text, int font, int colour) {
    if (!text) return;
    const int previous = pxQFgc();
    // The two font calls bracket the text; leaving between them would carry the font and colour
    // over into later drawing.
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text, -1);
    Push_RFont();
    pxFgc(previous);
}

void Draw_Text_in_State_Color(int x, int y, const char* text, int font, int state) {
    Draw_Text_in_Font_Colour(x, y, text, font, state == -1 ? -6 : state == 0 ? -1 : -9);
}

void Draw_Framed_Text_Box(int x1, int y1, int x2, int y2, const char* text, int mode, int frame_kind, int font,
                          int text_colour, int fill_colour) {
    const int previous = pxQFgc();
    int view[4];
    // The view is read before it is replaced, so that the caller's can be put back at the end.
    pxQVwp(&view[0], &view[1], &view[2], &view[3]);
    pxView(x1, y1, x2, y2);
    int l = 0;
    if (frame_kind > 0) {
        Draw_Funny_Area_to_PS(frame_kind, x1, y1, x2, y2, 0);
        // The inset is 1 pixel for kinds 1 and 2, 2 pixels for higher kinds and 0 without a frame.
        // The frame is drawn before the view shrinks by it, so fill and text stay inside.
        l = frame_kind <= 2 ? 1 : 2;
        pxView(x1 + l, y1 + l, x2 - l, y2 - l);
    }
    if (fill_colour != kDrawNoColour) {
        pxFgc(fill_colour);
        pxRect(x1 + l, y1 + l, x2 - l, y2 - l);
    }
    if (text && text_colour != kDrawNoColour) {
        // A negative font keeps the current one; the same test guards Push_RFont so that the calls
        // stay paired.
        if (font >= 0) Pop_RFont(font);
        pxFgc(text_colour);
        if (frame_kind > 0) pxBTxt(x1 + l + 3, y1 + l, x2 - l - 1, y2 - l, text, -1, mode);
        else pxBTxt(x1, y1, x2, y2, text, -1, mode);
        if (font >= 0) Push_RFont();
    }
    pxFgc(previous);
    pxView(view[0], view[1], view[2], view[3]);
    pxFlsh();
}

// Converts to hue, saturation and lightness, scales the lightness and converts back. With 20
// percent, (200, 100, 100) has lightness 0.588, which becomes 0.706 and gives (216, 144, 144).
// Black stays black, as the change is a factor. Results may exceed 255: white at 20 percent gives
// 306.
void Lighten_RGB(int* r, int* g, int* b, double percent) {
    if (!r || !g || !b) return;
    const double R = *r / 255.0, G = *g / 255.0, B = *b / 255.0;
    const double max = std::max({R, G, B}), min = std::min({R, G, B});
    const double L = (max + min) / 2.0;
    double H = 0.0, S = 0.0;
    const double d = max - min;
    // Greys have no spread between the components, so hue and saturation stay 0 and the divisions
    // by d are avoided.
    if (L > 0.0 && d != 0.0) {
        S = max + min <= 1.0 ? d / (max + min) : d / (2.0 - max - min);
        const double rr = (max - R) / d, gg = (max - G) / d, bb = (max - B) / d;
        if (R == max) H = G == min ? 5.0 + bb : 1.0 - gg;
        else if (G == max) H = B == min ? 1.0 + rr : 3.0 - bb;
        else H = R == min ? 3.0 + gg : 5.0 - rr;
        H /= 6.0;
    }
    const double Lp = L * (1.0 + percent / 100.0);
    const double v = Lp <= 0.5 ? Lp * (1.0 + S) : Lp + S - Lp * S;
    double out[3] = {0.0, 0.0, 0.0};
    if (v > 0.0) {
        // v is the largest new component and m1 the smallest; the hue places the third between
        // them.
        const double m1 = 2.0 * Lp - v, sv = (v - m1) / v;
        const double h = 6.0 * H;
        int k = static_cast<int>(h);
        double f = h - k;
        // Red with equal green and blue gets 5 + 1 = 6 sixths, which would index past the six rows
        // of the table.
        if (k == 6) k = 0, f = 0.0; // a hue of exactly 1 is red again
        const double a = m1 + v * sv * f, bq = v - v * sv * f;
        const double table[6][3] = {{v, a, m1}, {bq, v, m1}, {m1, v, a}, {m1, bq, v}, {a, m1, v}, {v, m1, bq}};
        for (int i = 0; i < 3; ++i) out[i] = table[k][i];
    }
    *r = Round_Half_Away(out[0] * 255.0);
    *g = Round_Half_Away(out[1] * 255.0);
    *b = Round_Half_Away(out[2] * 255.0);
}

int Lighten_Color_Index(int colour, double percent) {
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    Lighten_RGB(&r, &g, &b, percent);
    // Components beyond the range would wrap in the palette lookup.
    return Nearest_RGB_Color(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

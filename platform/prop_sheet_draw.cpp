// The three-dimensional frames, lines and texts that sheets draw on themselves. They
// draw straight onto the target with the current clip, leaving the pen as it was.
#include <cstring>

#include "colours.h"
#include "platform_record.h"
#include "prop_sheet.h"
#include "px_draw.h"
#include "screen_text.h"

using platform::Arg;
using platform::Record_Call;

namespace {

// The edge colours of the environment: light, shadow, dark shadow.
constexpr int kLight = -2, kShadow = -3, kDark = -4;

void Line(int x1, int y1, int x2, int y2, int colour) {
    platform::Draw_Target* t = platform::Current_Draw_Target();
    if (!t) return;
    platform::Draw_Style s = platform::Current_Draw_Style();
    s.rgb = platform::Colour_Rgb(colour);
    s.line_pattern = 0;
    s.exclusive_or = false;
    t->Line(x1, y1, x2, y2, 1, s);
}

// A frame whose top and left edges have one colour and bottom and right the other.
void Edge(int x1, int y1, int x2, int y2, int top_left, int bottom_right) {
    Line(x1, y1, x2, y1, top_left);
    Line(x1, y1, x1, y2, top_left);
    Line(x1, y2, x2, y2, bottom_right);
    Line(x2, y1, x2, y2, bottom_right);
}

} // namespace

void Draw_Funny_Area_to_PS(int kind, int x1, int y1, int x2, int y2, int fill) {
    Record_Call("Draw_Funny_Area_to_PS", {Arg(kind), Arg(x1), Arg(y1), Arg(x2), Arg(y2), Arg(fill)});
    platform::Draw_Target* t = platform::Current_Draw_Target();
    if (!t) return;
    if (fill) {
        platform::Draw_Style s = platform::Current_Draw_Style();
        s.rgb = platform::Colour_Rgb(kind == 4 ? -10 : -1);
        s.fill_pattern = nullptr;
        s.exclusive_or = false;
        t->Fill_Rect(x1, y1, x2, y2, s);
    }
    switch (kind) {
    case 1: Edge(x1, y1, x2, y2, kLight, kDark); Edge(x1 + 1, y1 + 1, x2 - 1, y2 - 1, -1, kShadow); break;
    case 2: Edge(x1, y1, x2, y2, kShadow, kLight); break;
    case 3: Edge(x1, y1, x2, y2, kShadow, kLight); Edge(x1 + 1, y1 + 1, x2 - 1, y2 - 1, kLight, kShadow); break;
    case 4: Edge(x1, y1, x2, y2, kShadow, kLight); Edge(x1 + 1, y1 + 1, x2 - 1, y2 - 1, kDark, -1); break;
    default: Edge(x1, y1, x2, y2, BLACK_CI, BLACK_CI); break;
    }
}

void Draw_Funny_Line_to_PS(int kind, int x1, int y1, int x2, int y2) {
    Record_Call("Draw_Funny_Line_to_PS", {Arg(kind), Arg(x1), Arg(y1), Arg(x2), Arg(y2)});
    // Two parallel lines, offset across the line's direction.
    const bool flat = (y2 - y1) * (y2 - y1) < (x2 - x1) * (x2 - x1);
    const int dx = flat ? 0 : 1, dy = flat ? 1 : 0;
    Line(x1, y1, x2, y2, kind == 1 ? kLight : kShadow);
    Line(x1 + dx, y1 + dy, x2 + dx, y2 + dy, kind == 1 ? kShadow : kLight);
}

void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int colour, int mode) {
    Record_Call("Draw_Funny_Text_to_PS", {Arg(x), Arg(y), Arg(text), Arg(font), Arg(colour), Arg(mode)});
    platform::Draw_Target* t = platform::Current_Draw_Target();
    if (!t || !text) return;
    platform::Draw_Style s = platform::Current_Draw_Style();
    s.font = font;
    s.exclusive_or = false;
    if (mode == 1) {
        s.rgb = platform::Colour_Rgb(kLight);
        t->Text(x + 1, y + 1, text, 0, s);
    }
    s.rgb = platform::Colour_Rgb(colour);
    t->Text(x, y, text, 0, s);
}

void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2) {
    Record_Call("Draw_Prop_Sheet_Box", {Arg(x1), Arg(y1), Arg(x2), Arg(y2)});
    Edge(x1, y1, x2, y2, kLight, kDark);
    Edge(x1 + 1, y1 + 1, x2 - 1, y2 - 1, kLight, kShadow);
}

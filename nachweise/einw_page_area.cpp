/*
 * Keeps the corner of the page area and draws texts, lines and icons relative to it. A page
 * creator sets the corner with Set_Einw_Page_Origin; after that the helpers turn their offsets
 * into screen positions through Sx and Sy, which add the sheet's displacement.
 */
#include "einw_page_area.h"

#include "module_state.h"
#include "screen_text.h"

EINW_PAGE_AREA& Einw_Page_Area() { return Module_State<EINW_PAGE_AREA>(); }

void Set_Einw_Page_Origin(int x, int y) {
    Einw_Page_Area().x = x;
    Einw_Page_Area().y = y;
    Einw_Page_Area().created = true;
}

int Einw_Pages_Created() { return Einw_Page_Area().created ? 1 : 0; }

namespace {

// Screen position of a point of the area.
int Sx(int dx) {
    // The displacement is asked for again at each call, so drawing follows a sheet that has been
    // moved.
    int sx = 0, sy = 0;
    Inquire_Prop_Sheet_Displacement(&sx, &sy);
    return Einw_Page_Area().x + dx + sx;
}

int Sy(int dy) {
    int sx = 0, sy = 0;
    Inquire_Prop_Sheet_Displacement(&sx, &sy);
    return Einw_Page_Area().y + dy + sy;
}

} // namespace

void Clear_Einw_Page_Area() {
    // Up to the sheet's edge: a long text of the page before may reach beyond the frame.
    pxFgc(-1);
    pxRect(Sx(0), Sy(0), Sx(EINW_PAGE_WIDTH + 8), Sy(EINW_PAGE_HEIGHT - 1));
    Draw_Funny_Area_to_PS(2, Sx(0), Sy(0), Sx(EINW_PAGE_WIDTH - 1), Sy(EINW_PAGE_HEIGHT - 1), 1);
}

void Einw_Page_Text(int dx, int dy, const char* text, int font, int colour) {
    Draw_Funny_Text_to_PS(Sx(dx), Sy(dy), text, font, colour, 0);
}

int Einw_Page_Lines(int dx, int dy, const char* const* lines, int n, int step, int font, int colour) {
    for (int i = 0; i < n; ++i, dy += step) Einw_Page_Text(dx, dy, lines[i], font, colour);
    // The result lets blocks be stacked: three lines from 206 at step 14 return 248.
    return dy;
}

int Einw_Text_Width(const char* text, int font) {
    Pop_RFont(font);
    int rect[4] = {0, 0, 0, 0};
    const int width = pxQTxX(text, -1, rect);
    Push_RFont();
    return width;
}

void Einw_Page_Heading(int dx, int dy, const char* bold, const char* rest) {
    Einw_Page_Text(dx, dy, bold, EINW_FONT_BOLD, BLACK_CI);
    // The width must be measured in the font the bold word is drawn in; a gap between the two
    // texts has to come from leading blanks in rest.
    Einw_Page_Text(dx + Einw_Text_Width(bold, EINW_FONT_BOLD), dy, rest, EINW_FONT_NORMAL, BLACK_CI);
}

// Both ends stay 8 pixels inside the frame, whose columns run from 0 to 285.
void Einw_Page_Separator(int dy) { Draw_Funny_Line_to_PS(0, Sx(8), Sy(dy), Sx(EINW_PAGE_WIDTH - 9), Sy(dy)); }

void Einw_Page_Line(int dx1, int dy1, int dx2, int dy2, int colour) {
    pxFgc(colour);
    pxLine(Sx(dx1), Sy(dy1), Sx(dx2), Sy(dy2));
}

void Einw_Page_Icon(const TREEVIEW_IMAGE* icon, int dx, int dy) { Draw_TreeViewImage(icon, Sx(dx), Sy(dy), -1); }

int Einw_Grey() { return Nearest_Color_Index(140, 140, 140); }

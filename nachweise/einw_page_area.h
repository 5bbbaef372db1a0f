#pragma once
// The page area of the actions manager: the right half of its sheet, shared by the pages
// of actions, folders, load cases and imperfections and by the empty and special-folder
// pages. One page is shown at a time; the drawing helpers place texts, lines and icons
// relative to the area's top-left corner as the sheet was defined (the sheet's
// displacement is added).
#include "tree_view.h"

inline constexpr int EINW_PAGE_WIDTH = 286;
inline constexpr int EINW_PAGE_HEIGHT = 449;

enum class Einw_Page { None, Einwirkung, Lastfall, Ordner, Imperfektion, Empty, Sonderordner };

struct EINW_PAGE_AREA {
    int x = 0, y = 0;             // top-left corner as defined on the sheet
    Einw_Page shown = Einw_Page::None;
    bool created = false;         // a page creator placed the area
};
EINW_PAGE_AREA& Einw_Page_Area();

// The page creators place the area here.
void Set_Einw_Page_Origin(int x, int y);
// The pages have an area to draw in (a creator placed it and it was not forgotten).
int Einw_Pages_Created();

// Font codes of the page texts.
inline constexpr int EINW_FONT_NORMAL = 4096;
inline constexpr int EINW_FONT_BOLD = 0x11000;

// Fills the area with the sheet's colour and draws its frame.
void Clear_Einw_Page_Area();
// A text with its baseline at (dx, dy) from the area's corner.
void Einw_Page_Text(int dx, int dy, const char* text, int font, int colour);
// Lines of text from (dx, dy) down, `step` pixels apart; returns the y below the last.
int Einw_Page_Lines(int dx, int dy, const char* const* lines, int n, int step, int font, int colour);
// A bold word followed by a normal text on one line.
void Einw_Page_Heading(int dx, int dy, const char* bold, const char* rest);
// A separating line across the area at dy.
void Einw_Page_Separator(int dy);
// A plain line in a colour.
void Einw_Page_Line(int dx1, int dy1, int dx2, int dy2, int colour);
// A tree icon centred at (dx, dy).
void Einw_Page_Icon(const TREEVIEW_IMAGE* icon, int dx, int dy);
// Width of a text in a font, in pixels.
int Einw_Text_Width(const char* text, int font);

// The grey of texts that do not apply (RGB 140, 140, 140).
int Einw_Grey();

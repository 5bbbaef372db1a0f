#pragma once
// The small windows of the generation-rule sheet in which the user moves load cases,
// imperfections and groupings with the mouse ("Drag and Drop"): on the page "Die
// Lastfälle wirken ..." the windows 21, 22, 23 of the modes 3, 2, 1 (both ways, always
// unfavourable, always favourable); on the page "Lastfallgruppierungen" the window 31
// of the entries in no grouping and the windows 32, 33 of two consecutive groupings,
// chosen by a slider. Each window is 128 x 194 pixels; its entries stand one per line
// of 16 pixels, an icon and a text.
#include "lkomgen.h"

inline constexpr int LKOM_WINDOW_WIDTH = 150;
inline constexpr int LKOM_WINDOW_HEIGHT = 194;
inline constexpr int LKOM_WINDOW_LINE = 16;
// The slider that chooses the pair of groupings runs from 0 to this.
inline constexpr int LKOM_GROUPING_SLIDER_MAX = 4000;

// Where the sheet placed a window (sheet coordinates as defined, the area that shows it
// or 0); the windows forget their places with Forget_Window_Places.
void Place_Window_List(int id, int x1, int y1, int x2, int y2, int area);
void Forget_Window_Places();
// The list a window shows (null for an unknown id).
LKOM_LIST* Window_List(int id);

// Draws window id into the rectangle with its scroll offset.
void Draw_Window_List(int id, int x1, int y1, int x2, int y2, int scroll);
// The paint callback of a window's scroll area (PS_SCROLL_PAINT; data is the window id):
// draws the window and remembers its scroll offset.
void Paint_Window_Area(int area, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, void* data);
// The slider's position: pair_index = 7 from 3850 on, else (position + 150) / 500; the
// windows 32 and 33 are redrawn.
void Grouping_Slider_Changed(int position);
// A press in window id: the entry under the mouse follows it while the button is held
// and, dropped in another window of the same page, moves there.
void Drag_Window_Entry(int id);
// Moves entry i of the source window's list into the target window's list, which is
// kept ordered (groupings, load cases, imperfections, each in table order).
void Move_Window_Entry(int source, int i, int target);

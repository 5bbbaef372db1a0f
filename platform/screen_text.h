#pragma once
// Screen text, fonts, drawing, mouse and property-sheet button calls of the
// environment's window library, as far as the tool library needs them.
//
// The program draws its windows with Qt; the environment's own drawing surface does
// not exist here. Text is measured by a measurer that the window side may install
// (Set_Text_Measurer, for example with Qt font metrics); without one, and in the
// recording test mode, every character is TEXT_FIXED_CHAR_WIDTH pixels wide.
// Drawing, cursor and button calls are recorded (test mode) and draw nothing. The
// mouse calls answer from a script in the test mode (Script_Mouse_Event) and report
// "no button held" otherwise.
#include <functional>

// ---- fonts and text extents ----
inline constexpr int RFONT_NORMAL = 4096;        // the normal text font
inline constexpr int TEXT_FIXED_CHAR_WIDTH = 7;  // pixels per character without a measurer
inline constexpr int TEXT_FIXED_HEIGHT = 13;     // pixels of a text line without a measurer

// Makes font the current font for measuring and drawing; the previous one is kept
// on a stack.
void Pop_RFont(int font);
// Restores the font that was current before the last Pop_RFont.
void Push_RFont();
// The current font (RFONT_NORMAL at start).
int Current_RFont();

// Extent of the first n characters of text (all of it for a negative n) in the
// current font: rect = left, right, top, bottom. Returns the width (right - left).
// A null text has the extent 0.
int pxQTxX(const char* text, int n, int rect[4]);

// ---- screen, colours and drawing (recorded) ----
extern int NPIXEL_X; // screen size in pixels
extern int NPIXEL_Y;
// The palette index nearest to the colour (here: 0xRRGGBB).
int Nearest_RGB_Color(int red, int green, int blue);
void pxFgc(int colour);
// Filled rectangle in the foreground colour.
void pxRect(int x1, int y1, int x2, int y2);
void pxLine(int x1, int y1, int x2, int y2);
void pxText(int x, int y, const char* text, int length);
// Drawing mode (0 copy, 3 exclusive or); returns the previous mode.
int pxSBop(int mode);
// A picture file drawn into the box (x1, y1, x2, y2) with one colour transparent.
void pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int transparent, int sx1, int sy1,
                          int sx2, int sy2);
// A drawing in the environment's picture format at (x, y).
void Draw_RPC_File(const char* file, int x, int y);

// ---- mouse ----
extern int M_LEFT; // left button held (after Get_Mouse_Event)
extern int M_XPOS;
extern int M_YPOS;
// Reads the next mouse state into M_LEFT, M_XPOS and M_YPOS; returns M_LEFT.
int Get_Mouse_Event();
// Mouse cursor: 0 hidden, 1 shown; returns the previous state.
int msStCu(int state);

// ---- property-sheet buttons and the idle callback (recorded) ----
void Reset_Button_Frame(int button);
void Change_Action_State_PS(int button, int state);
void Snap_Colored_Layout_of_Single_Button(int button);
void Set_Comment_to_Button_PS(int button, const char* comment);
// The function that the property sheets call now and then while they wait for input;
// null stops the calls.
using PS_SOMETIMES_FUNC = void (*)();
void Set_CallSometimesFunc_to_PS(PS_SOMETIMES_FUNC fn);
PS_SOMETIMES_FUNC CallSometimesFunc_of_PS();

namespace platform {
// Installs the text measurer: width in pixels of the first n bytes of a core text in
// a font. An empty function restores the fixed width.
void Set_Text_Measurer(std::function<int(const char* text, int n, int font)> measurer);
// Queues a mouse state for the next Get_Mouse_Event (test mode).
void Script_Mouse_Event(int x, int y, int left);
} // namespace platform

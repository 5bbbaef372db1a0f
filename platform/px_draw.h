#pragma once
// Drawing calls of the environment's window library.
//
// All coordinates are screen pixels (y downwards); a sheet shows what is drawn over
// it. The layer keeps the drawing state (pen and background colour, clip rectangle,
// line style, fill pattern, drawing mode, graphic-text settings) and hands each
// drawing, with that state, to the installed draw target: the window side installs
// one that draws into the sheets' canvases (and into a screen canvas outside them),
// and a test may install its own. Every call is also recorded in the test mode.
//
// Colours are colour indices (colours.h). Text is core text; a length below 0 means
// the whole text.
#include <string>
#include <vector>

// ---- colours and state ----
void pxFgc(int colour);
int pxQFgc();
void pxBgc(int colour);
// Red, green and blue of a colour index.
void pxQCR(int colour, int* red, int* green, int* blue);
// Drawing mode: 0 copy, 3 exclusive or; returns the previous mode.
int pxSBop(int mode);
// Line style: 0 solid, 1 dashed, 2 dotted, 3 dash-dot.
void pxSLn(int style);
// A user line pattern of 32 bits (a set bit draws a pixel), repeated along the line.
void pxSULn(unsigned int pattern);
// A user fill pattern of 16 rows of 16 bits for the following fills.
void pxSUFA(const unsigned short* pattern);
// Fill style: 0 solid (the user pattern is put aside), other values the user pattern.
void pxSFA(int style);
// Clip rectangle of the following drawing; pxQVwp gives it back.
void pxView(int x1, int y1, int x2, int y2);
void pxQVwp(int* x1, int* y1, int* x2, int* y2);
// Drawing buffer: 0 draws straight onto the screen, 1 into the back buffer shown at
// the next pxFlsh; -1 only asks. Returns the previous selection.
int pxBuff(int buffer);
// Shows what was drawn.
void pxFlsh();
// While on, drawing goes onto the screen over every sheet, as outside any sheet (a box
// that must stand whole on top of a sheet and of the windows in it, such as a tree
// pane); off: onto the current sheet again. Returns the previous setting.
int Draw_Over_Sheets(int on);
int Drawing_Over_Sheets();
// Fills the whole drawing surface with the background colour.
void pxCls();

// ---- shapes ----
// Filled rectangle in the pen colour (and the fill pattern).
void pxRect(int x1, int y1, int x2, int y2);
void pxLine(int x1, int y1, int x2, int y2);
// A line width pixels thick.
void pxTkLn(int x1, int y1, int x2, int y2, int width);
void pxDot(int x, int y);
// A filled polygon of n points.
void pxFill(int n, const int* xs, const int* ys);
// A monochrome mask into the box: one 16-bit word per row, the highest bit the left
// pixel. Mode 2 draws the set bits in the pen colour and leaves the others; mode 1
// also fills the others with the background colour.
void pxMask(int x1, int y1, int x2, int y2, const unsigned short* bits, int mode);

// ---- text ----
// Text with its baseline at y, starting at x, in the current font and pen colour.
void pxText(int x, int y, const char* text, int length);
// Text placed into the box by mode: bits 1 left, 2 centred, 4 right; 8 top, 16
// middle, 32 bottom; or the direction 256 (turned 90 degrees), 512 (180), 1024 (270)
// with the text starting at (x1, y1).
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int length, int mode);
// Graphic text: character height in pixels, width expansion, spacing (a fraction of
// the height) and orientation (angle of the baseline in radians; slant kept).
void pxChH(double height);
void pxExpF(double expansion);
void pxSpac(double spacing);
void pxOrnt(double angle, double slant);
// Graphic text placed at (x, y) by mode as pxBTxt places it in a point-sized box.
void pxGBTt(int x, int y, const char* text, int mode);
// Extent of the first n characters (all for n < 0) as graphic text: rect = left,
// right, top, bottom. Returns the width.
int pxQGTX(const char* text, int n, int rect[4]);

// ---- pictures ----
// A picture file stretched into the box.
void pxDrawDIB(const char* file, int x1, int y1, int x2, int y2);
// A picture file drawn into the box (mode 201 stretches it; other modes place it
// unscaled by the pxBTxt box bits), the colour red, green, blue transparent (-1 for
// them: none). colour_index is kept.
void pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int colour_index, int red,
                          int green, int blue);
// The part (sx1, sy1)-(sx2, sy2) of a picture file (sx2, sy2 of -1: to its edge),
// drawn as pxDrawTransparentDIB draws a whole one.
void pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2,
                                 int y2, int mode, int colour_index, int red, int green, int blue);
// A drawing in the environment's picture format at (x, y); the format is not read
// here, so nothing is drawn.
void Draw_RPC_File(const char* file, int x, int y);

// ---- saved screen parts ----
// Bytes needed to save the rectangle.
int pxQSvR(int x1, int y1, int x2, int y2);
// Saves the rectangle into the caller's buffer of pxQSvR bytes, and puts it back.
void pxSvRc(int x1, int y1, int x2, int y2, void* buffer);
void pxStRc(int x1, int y1, int x2, int y2, const void* buffer);
// Saves the rectangle inside the layer; Restore_Screen_Rectangle puts back the last
// saved rectangle of the same place and forgets it.
void Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
void Restore_Screen_Rectangle(int x1, int y1, int x2, int y2);

namespace platform {

// The drawing state that goes with every drawing.
struct Draw_Style {
    int rgb = 0;             // pen colour 0xRRGGBB
    int back_rgb = 0xFFFFFF; // background colour
    bool exclusive_or = false;
    unsigned int line_pattern = 0; // 0 solid
    const unsigned short* fill_pattern = nullptr; // null solid
    bool clipped = false;
    int clip[4] = {0, 0, 0, 0};
    int font = 4096;
};

// Where the drawing goes. Rectangles include both corners.
class Draw_Target {
public:
    virtual ~Draw_Target() = default;
    virtual void Fill_Rect(int x1, int y1, int x2, int y2, const Draw_Style& style) = 0;
    virtual void Line(int x1, int y1, int x2, int y2, int width, const Draw_Style& style) = 0;
    virtual void Polygon(int n, const int* xs, const int* ys, const Draw_Style& style) = 0;
    virtual void Mask(int x1, int y1, int x2, int y2, const unsigned short* bits, int mode,
                      const Draw_Style& style) = 0;
    // Text with its baseline at y; direction 0, 256, 512 or 1024.
    virtual void Text(int x, int y, const std::string& text, int direction, const Draw_Style& style) = 0;
    virtual void Boxed_Text(int x1, int y1, int x2, int y2, const std::string& text, int mode,
                            const Draw_Style& style) = 0;
    virtual void Scaled_Text(int x, int y, const std::string& text, double height, double expansion, double spacing,
                             double angle, int mode, const Draw_Style& style) = 0;
    // sx2, sy2 of -1: to the picture's edge; transparent_rgb -1: none.
    virtual void Picture(const std::string& file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2, int y2,
                         int mode, int transparent_rgb, const Draw_Style& style) = 0;
    virtual void Clear(const Draw_Style& style) = 0;
    // The pixels of a rectangle (4 bytes each, row by row) and back.
    virtual std::vector<unsigned char> Grab(int x1, int y1, int x2, int y2) = 0;
    virtual void Put(int x1, int y1, int x2, int y2, const std::vector<unsigned char>& pixels) = 0;
    virtual void Flush() = 0;
};

// Installs the draw target (null: drawing is only recorded). Returns the previous one.
Draw_Target* Set_Draw_Target(Draw_Target* target);
Draw_Target* Current_Draw_Target();
// The current drawing state.
const Draw_Style& Current_Draw_Style();
// Resets the drawing state (for tests).
void Reset_Draw_State();

} // namespace platform

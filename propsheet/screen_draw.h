#pragma once
// Screen drawing helpers: a world-to-screen transform for sketches (origin, rotation,
// two scales), lines, rectangles, circles, polygons, arrows, axis crosses and dimension
// lines in world coordinates with a current line width and style, texts at world
// points, fill patterns, and helpers in screen coordinates: the background of an input
// field, texts in a state colour, a framed text box and the lightening of a colour.
// They draw straight onto the current drawing surface.
//
// X = scale x (cos a (x - x0) + sin a (y - y0)), Y = scale y (sin a (x0 - x) + cos a (y - y0));
// pixels are rounded half away from zero.

// ---- transform and settings ----
void Set_Screen_Transform(double x0, double y0, double angle, double scale_x, double scale_y);
double Get_Screen_Scale_X();
double Get_Screen_Scale_Y();
// In place; with only x given (y null) x is multiplied by scale x, with only y by scale y.
void World_To_Screen(double* x, double* y);
void Screen_To_World(double* x, double* y);
double Screen_Distance(double x1, double y1, double x2, double y2);
void Set_Draw_Line_Width(int width);
void Set_Draw_Line_Style(int style);
int Get_Draw_Line_Style();
void Set_Dot_Fill_Pattern();
void Set_Hatch_Fill_Pattern();
void Set_Stripe_Fill_Pattern();

// A bit array: count bits, a value, a zero, then the bits (all cleared).
struct BIT_ARRAY {
    int count;
    int value;
    int zero;
    unsigned char bits[1];
};
// (Re)allocates *array through the counted allocation for count bits.
void Init_Bit_Array(BIT_ARRAY** array, int count, int value);
// Width without the bold bit, + 5 for a bold font, else + 3.
int Styled_Font_Text_Width(const char* text, int font);

// ---- world drawing ----
void Draw_World_Point(double x, double y);
void Draw_World_Line(double x1, double y1, double x2, double y2);
void Draw_World_Bar(double x1, double y1, double x2, double y2, double width, const unsigned short* pattern);
void Draw_World_Rect(double x1, double y1, double x2, double y2);
void Draw_World_Rect_Centred(double x, double y, double w, double h);
void Fill_World_Rect(double x1, double y1, double x2, double y2);
void Fill_World_Rect_Centred(double x, double y, double w, double h);
void Erase_World_Rect(double x1, double y1, double x2, double y2);
void Draw_World_Circle(double x, double y, double r);
void Fill_World_Circle(double x, double y, double r);
void Draw_World_Polyline(int n, const double* xs, const double* ys);
void Fill_World_Polygon(int n, const double* xs, const double* ys);
void Draw_World_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width, int filled);
void Draw_Axis_Cross(double x0, double y0, const char* label1, const char* label2, double length_x,
                     double length_y, double angle, double scale);
void Draw_Axis_Cross(double x0, double y0, const char* label1, const char* label2, double length_x,
                     double length_y, double angle, double scale, int, int);
void Draw_World_Dimension(int mode, double x1, double y1, double x2, double y2, const char* text,
                          const char* second_text, double offset);
// The length as text: whole centimetres below one unit, two decimals above; a raised
// "5" marks a half centimetre.
void Draw_World_Length_Dimension(int mode, double x1, double y1, double x2, double y2, double offset);

// ---- world texts ----
void Draw_World_Text(double x, double y, const char* text, int font, int bold);
void Draw_World_Text_Plain(double x, double y, const char* text, int font);
void Draw_World_Text_Bold(double x, double y, const char* text, int font);
void Draw_World_Text_Right(double x, double y, const char* text, int font);
void Draw_World_Text_Boxed(double x, double y, const char* text, int font, int vertical, int horizontal);

// ---- screen helpers ----
void Draw_Input_Frame(int x, int y, int n);
void Draw_Input_Frame_in_Colour(int x, int y, int n, int colour);
void Draw_Text_in_Font_Colour(int x, int y, const char* text, int font, int colour);
// Colour -6 for state -1, -1 for state 0, -9 otherwise.
void Draw_Text_in_State_Color(int x, int y, const char* text, int font, int state);
// A fill or text colour of -10000 leaves that part out.
void Draw_Framed_Text_Box(int x1, int y1, int x2, int y2, const char* text, int mode, int frame_kind, int font,
                          int text_colour, int fill_colour);
void Lighten_RGB(int* r, int* g, int* b, double percent);
// The palette colour nearest to the lightened colour (components limited to 0..255).
int Lighten_Color_Index(int colour, double percent);

// The current line width (for tests and the dimension helpers).
int Get_Draw_Line_Width();

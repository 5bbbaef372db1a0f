#pragma once
// Groups, fill patterns, pen and fill colours and line patterns of the graphic block.
//
// Colours pass through a lightening in the HSL model before they are written: the
// lightness is multiplied by 1 + p/100 (pen and fill each with their own percentage,
// 0 unless set), so a whole drawing can be made paler or darker. Colour records and
// markers are written only while the verbose switch is on; the colours given are kept
// either way. Packed colour: red | green << 8 | blue << 16.

// " 30" (" 52" while verbose); keeps the text angle, the rotation and, with a plot file
// open, its pen, filling, line type and font (one level).
void Lqt_Grafic_Group_Begin();
// " 31" (" 53" while verbose); gives back what the begin kept.
void Lqt_Grafic_Group_End();

// " 20  pattern" while the fill switch is on, " 20  0" while it is off.
void Lqt_Grafic_Fill(int pattern);
void Lqt_Grafic_Pen_Color(int r, int g, int b);
void Lqt_Grafic_Pen_Color_Packed(int packed);
void Lqt_Grafic_Fill_Color(int r, int g, int b);
void Lqt_Grafic_Fill_Color_Packed(int packed);
// Sets the pen lightening and writes the kept pen colour again.
void Lqt_Grafic_Set_Pen_Lighten(double percent);
// Sets the fill lightening and writes the kept fill colour again with it.
void Lqt_Grafic_Set_Fill_Lighten(double percent);
// Line pattern: 1 "0.1 0.1", 2 "0.03 0.05", 3 "0.28 0.05 0.04 0.05", 4 "0.01 0.28",
// any other solid.
void Lqt_Grafic_Dash(int type);
void Lqt_Grafic_Mark61();
void Lqt_Grafic_Mark59();
void Lqt_Grafic_Mark60();
// While verbose: "20 0" with the fill switch off, else "61", "62 tag", "59",
// " 20  pattern", "60".
void Lqt_Grafic_Tagged_Fill(int tag, int pattern);

// Each component clamped to 0..255, then packed.
int Pack_RGB(int r, int g, int b);
void Unpack_RGB(int packed, int* r, int* g, int* b);
// The colour with its lightness times 1 + percent/100 (resp. 1 - percent/100), as the
// nearest colour of the environment's palette.
int Lighten_Packed_Color(int packed, double percent);
int Darken_Packed_Color(int packed, double percent);
// The colour with its lightness times factor; components limited to 0..255.
void Lqt_Grafic_Lightness(int r, int g, int b, double factor, int* out_r, int* out_g, int* out_b);

#pragma once
// Layout state that the text writers of the report share: the page margins last
// handed to the list file, the width of the text column, the line capacity of each
// paragraph style, vertical moves counted in lines, and ten remembered writing
// positions. One state per process (one list file at a time, GUI thread only).
#include <cstdio>

// Height of one body line and of one small (note) line, in cm.
inline constexpr double LQT_LINE_CM = 0.38;
inline constexpr double LQT_SMALL_LINE_CM = 0.286;
// Width of the text column at program start, in cm.
inline constexpr double LQT_TEXT_WIDTH_DEFAULT = 17.0;
inline constexpr int LQT_POSITION_SLOTS = 10;

// Margins in cm: each setter stores its margin and writes both margins to the file
// (LQT_setMarginsCM mode 1); a null file only stores. Every writer that moves a margin
// puts it back from here.
void Lqt_Set_Left_Margin(FILE* f, double cm);
void Lqt_Set_Right_Margin(FILE* f, double cm);
double Lqt_Get_Left_Margin();
double Lqt_Get_Right_Margin();

double Lqt_Get_Text_Width();
void Lqt_Set_Text_Width(double cm);

// Characters that fit on one line of the style between the left margin and the end of
// the text column: the style's capacity per 17 cm x (text width - left margin) / text
// width, rounded half away from zero. Styles outside 0..10 hold 96 per 17 cm.
int Lqt_Chars_Per_Line(int style);

// Vertical moves; each does nothing for a null file.
void Lqt_Move_Lines(FILE* f, double n);          // n x 0.38 cm (negative: up)
void Lqt_Reserve_Lines(FILE* f, double n);       // keep n x 0.38 cm on one page
void Lqt_Reserve_Small_Lines(FILE* f, double n); // keep n x 0.286 cm on one page
void Lqt_Move_CM(FILE* f, double cm);
void Lqt_Set_Y_Mode4(FILE* f);                   // below side-by-side blocks

// Length of the text without trailing blanks (0 for null or blanks only).
int Lqt_Trimmed_Length(const char* text);

// Remembers the writing position in the first free slot (0..9) and returns the slot;
// -1 for a null file, or when all ten are in use (then a message on the console).
int Lqt_Store_Position(FILE* f);
// Returns to the position of a used slot and frees it (a free slot stays free).
void Lqt_Restore_Position(FILE* f, unsigned slot);
// Returns to the position of a used slot and keeps it.
void Lqt_Restore_Position_Keep(FILE* f, unsigned slot);
void Lqt_Free_Position(int slot);
void Lqt_Free_All_Positions();

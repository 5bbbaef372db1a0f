#pragma once
// Paragraph writer: running text as "#SHOWPARA" blocks of the list file.
//
// Callers set the paragraph attributes (style, space, margins, line factor, tab stops)
// in one current attribute record and print text. The first text opens a block with
// an attribute header; the writer keeps appending lines while the attributes stay the
// same; when they changed between two texts it closes the running paragraph and opens
// the next one in the same block. Lqt_Para_End closes the block and returns the
// attributes to their defaults, so attributes set between paragraphs apply to the
// next one only.
//
// A block reads:
//     (empty line)
//     #SHOWPARA
//     header                 flag word, style, optional lines (see Lqt_Para_Write_Header)
//     -1
//      text lines            each after one blank
//     #END_OF_TEXT           } for every attribute change:
//     closing record, 0x4    } announces the next header
//     header                 }
//     -1                     }
//      text lines
//     #END_OF_TEXT
//     closing record
//     -1
//
// One writer state per process, used from the GUI thread only. All output goes
// through the fprintf entry of the program's stdio table (lqt_stdio_out.h).
#include <cstdio>

// Header extension and tab writers: (file, user value) -> non-zero on success.
typedef int (*LQT_PARA_WRITER)(FILE* f, int user_value);

// Unit flags become a unit code on output: 2 when bit 1 is set, else 1 when bit 0
// is set, else 4.
int Lqt_Para_Unit_Code(int unit_flags);

// Paragraph styles the writers use.
inline constexpr int LQT_STYLE_NOTE = 3;
inline constexpr int LQT_STYLE_BODY = 4;   // also headings of level 2 and deeper
inline constexpr int LQT_STYLE_TITLE = 5;  // also level-1 headings
inline constexpr int LQT_STYLE_PLAIN = 7;  // plain paragraphs and aligned lists

// Flag bits of the attribute header. The presence bits are the writer's own: it sets
// or clears them from the record when it writes the header.
inline constexpr unsigned LQT_PARA_HAS_WRITER_A = 0x1;
inline constexpr unsigned LQT_PARA_HAS_WRITER_B = 0x2;
inline constexpr unsigned LQT_PARA_HAS_SPACE = 0x10;
inline constexpr unsigned LQT_PARA_HAS_MARGINS = 0x20;
inline constexpr unsigned LQT_PARA_HAS_TABS = 0x40;
inline constexpr unsigned LQT_PARA_HAS_COUNTS = 0x200;
inline constexpr unsigned LQT_PARA_HAS_LINE_FACTOR = 0x400;
inline constexpr unsigned LQT_PARA_HAS_SECOND_VALUE = 0x800;
// Caller bits that Lqt_Para_Set_Flag_Bits takes over.
inline constexpr unsigned LQT_PARA_CALLER_BITS = 0x8 | 0x80 | 0x100;
// Closing record bits.
inline constexpr unsigned LQT_PARA_END_MORE = 0x4;        // another header follows in the block
inline constexpr unsigned LQT_PARA_END_KEEP = 0x100;      // 0x80 in both headers around it
inline constexpr unsigned LQT_PARA_END_HAS_SPACE = 0x1000;
inline constexpr unsigned LQT_PARA_END_FLAG = 0x2000;

// The paragraph attribute record (field order kept).
struct LQT_PARA_ATTR {
    int flags = 0;
    LQT_PARA_WRITER header_writer_a = nullptr;
    LQT_PARA_WRITER header_writer_b = nullptr;
    int style = LQT_STYLE_BODY;
    double space = 0.0;          // cm, carried by the next header or closing record
    double second_value = 0.0;
    int space_unit_flags = 2;
    int second_value_unit_flags = 2;
    double left_margin = 0.0;    // cm
    double right_margin = 0.0;   // cm
    int left_margin_unit_flags = 2;
    int right_margin_unit_flags = 2;
    double line_factor = 1.0;
    int count_a = 0;
    int count_b = 0;
    LQT_PARA_WRITER tab_writer = nullptr;
    int user_value = 0;
};

// The closing record of a paragraph.
struct LQT_PARA_END {
    int flags = 0;
    double value = 0.0;          // cm
    int value_unit_flags = 2;
};

inline constexpr int LQT_PARA_MAX_TABS = 100;
// Longest text of one Lqt_Para_Printf call (the buffer holds one byte more).
inline constexpr int LQT_PARA_TEXT_SIZE = 1000;

// --- Attributes -------------------------------------------------------------------
// Each of these (but the three tab operations) first brings a fresh writer to its
// initial state: both attribute records at their defaults, no tabs.

void Lqt_Para_Reset_Attributes();
void Lqt_Para_Set_Style(int style);
int Lqt_Para_Get_Style();
void Lqt_Para_Add_Space(double cm);
void Lqt_Para_Set_Second_Value(double value);
double Lqt_Para_Get_Second_Value();
void Lqt_Para_Set_Line_Factor(double factor);
double Lqt_Para_Get_Line_Factor();
void Lqt_Para_Set_Left_Margin(double cm);
double Lqt_Para_Get_Left_Margin();
void Lqt_Para_Set_Right_Margin(double cm);
double Lqt_Para_Get_Right_Margin();
// Takes the bits 0x8, 0x80 and 0x100 from the argument; the other flags stay.
void Lqt_Para_Set_Flag_Bits(unsigned bits);
// The next closing record carries 0x2000.
void Lqt_Para_Set_End_Flag();

// Tab stops (positions in cm). These write into the current attributes as they are:
// a tab table set while the writer is still fresh is lost when the first text
// initialises it. n > 0 with positions keeps min(n, 100) stops, each with its unit
// flags from units or, without them, the one unit. n <= 0 or no positions clears the
// stops when some are set (the paragraph then announces "no tabs") and changes nothing
// otherwise.
void Lqt_Para_Set_Tabs(int unit, const int* units, const double* positions, int n);
// One stop repeated every distance cm; distance <= 0 clears like Lqt_Para_Set_Tabs.
void Lqt_Para_Set_Equidistant_Tab(int unit, double distance);
void Lqt_Para_Clear_Tabs();

// --- Text ---------------------------------------------------------------------------

// printf-style text for the caller's own format literals. Opens or continues the
// paragraph; a text without a final line feed leaves its line open and the next text
// continues it. 0 on success; -1 on a null file, a formatting error, a text of 1000
// characters or more (nothing written), or a write error.
int Lqt_Para_Printf(FILE* f, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The same for a text that is already formatted: it is never used as a format; each
// "%%" in it becomes one "%" and nothing else changes (Lqt_Collapse_Percent). -1 for
// a null text, else as Lqt_Para_Printf.
int Lqt_Para_Print_Text(FILE* f, const char* text);

// Closes the open paragraph block and returns the attributes to their defaults (in
// every case). 0 on success; -1 when no paragraph was open (nothing written), for a
// null file or on a write error.
int Lqt_Para_End(FILE* f);

// --- Record writers (0 on success, -1 on a null file or a write error) ------------

// The attribute header (null: the defaults); with_keyword puts "\n#SHOWPARA\n" first.
// A header writer that returns 0 gives -1.
int Lqt_Para_Write_Header(FILE* f, const LQT_PARA_ATTR* attrs, bool with_keyword);
int Lqt_Para_Write_Block_Header(FILE* f, const LQT_PARA_ATTR* attrs);
// The closing record (null: an empty one); last ends the block ("-1"), otherwise the
// record announces a further header (0x4).
int Lqt_Para_Write_End_Record(FILE* f, const LQT_PARA_END* end, bool last);
// A closing record that announces a further header, then that header without keyword.
int Lqt_Para_Write_Switch(FILE* f, const LQT_PARA_END* end, const LQT_PARA_ATTR* attrs);
// A closing record without announcement, then "-1".
int Lqt_Para_Write_Final_Close(FILE* f, const LQT_PARA_END* end);
int Lqt_Para_Write_Minus_One(FILE* f);
int Lqt_Para_Write_End_Of_Text(FILE* f);
// The tab record with n stops (n < 0 counts as 0); units may be null (one unit for all).
int Lqt_Para_Write_Tab_Record(FILE* f, int unit, const int* units, const double* positions, int n);
int Lqt_Para_Write_Equidistant_Tab(FILE* f, int unit, double distance);

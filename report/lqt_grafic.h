#pragma once
// Graphic blocks of the list file: the writer state, the opening of a block, the
// switches and accessors of the graphic writer.
//
// A graphic block reads, line by line:
//     #SHOWGRAFIC
//      f1 f2 f3             presence flags (1/0) of caption lines 1..3
//      line                 each present caption of 1..3, after one blank
//      f4 f5 f6             the same for caption lines 4..6
//      line
//     -1
//     x1 x2 y1 y2           extents in page cm ("%lf"): the block's corners times sx, sy
//      records              one per line (lqt_grafic_records.h)
//      -1                   written by the caller (Lqt_Grafic_Rec_End): the module has no
//                           closing operation
//
// The writer has one state for the whole program (LQT_GRAFIC_STATE): Lqt_Grafic_Begin
// makes the given file the list file of every record writer and sets the scales,
// rotation and orientation values for the drawing that follows. A drawing point (x, y)
// becomes the page point (x' sx, y' sy) with x' = x cos r + y sin r, y' = y cos r - x sin r
// (r the block rotation). Switches, colours, dimension flags and the running drawing
// extents carry over from block to block. One list file at a time, GUI thread only.
#include <cstdio>
#include <type_traits>

// Caption lines of a graphic block: six lines of 80 bytes; a line whose first byte
// is zero is absent.
inline constexpr int LQT_GRAFIC_CAPTIONS = 6;
inline constexpr int LQT_GRAFIC_CAPTION_SIZE = 80;
typedef char LQT_GRAFIC_CAPTION[LQT_GRAFIC_CAPTION_SIZE];

// The one state of the graphic writer (initial values at program start).
struct LQT_GRAFIC_STATE {
    FILE* list_file = nullptr;        // output of every record; null: nothing is written
    FILE* saved_list_file = nullptr;  // kept by Lqt_Grafic_Redirect
    double sx = 0.0;                  // page cm per drawing unit, x
    double sy = 0.0;                  // page cm per drawing unit, y
    double largest_scale = 0.0;       // max(sx, sy)
    double rotation = 0.0;            // block rotation, radians
    double text_angle = 0.0;          // angle of the following turned texts, radians
    // Running drawing extents: smallest x, smallest y, largest x, largest y.
    double extents[4] = {1e100, 1e100, -1e100, -1e100};
    int x_direction = 0;              // 1 when the block's x2 > x1, else 3
    int y_orientation = 0;            // 0 when the block's y1 < y2, else 2
    double mirror_sum = 0.0;          // y1 + y2 of the block
    int flip = 0;                     // 1 when the block's y2 <= y1
    double orientation_sign = 1.0;    // +1 when x and y of the block run the same way
    int verbose = 1;                  // group markers 52/53, colours, markers 59..62
    int fill_switch = 1;              // fill patterns and filled polygons
    int writer_level = 338;           // read by the text writers
    int stagger_switch = 1;           // dimension texts
    int stagger_toggle = 0;
    int dimension_flags = 0;
    int pen_colour[3] = {0, 0, 0};
    int fill_colour[3] = {0, 0, 0};
    double pen_lighten = 0.0;         // percent
    double fill_lighten = 0.0;        // percent
    int tag = 0;                      // last tag of a tagged fill
    // Saved by a group begin, restored by its end (one level).
    struct {
        double text_angle = 0.0;
        double rotation = 0.0;
        int plot_pen = 0;
        int plot_filling = 0;
        int plot_line_type = 0;
        int plot_font = 0;
    } group_save;
};

// The writer's state, for the graphic writers of this library (primitives, dimension
// lines, groups and colours, texts) that build on the block.
LQT_GRAFIC_STATE& Lqt_Grafic_State();

// Opens a graphic block in file and makes file the list file. x1, y1, x2, y2 are two
// opposite corners of the drawn area in drawing units, sx and sy the scales, rotation
// in radians; captions points to six caption lines or is null. A rotation that is not
// 0 at three decimals widens the corners to the bounding box of the turned corners,
// each axis keeping its direction. Returns the result of the last write (no meaning
// for callers).
int Lqt_Grafic_Begin(FILE* file, double x1, double y1, double x2, double y2, double sx, double sy, double rotation,
                     const LQT_GRAFIC_CAPTION* captions);
// Lqt_Grafic_Begin with sx = sy = scale.
int Lqt_Grafic_Begin_Uniform(FILE* file, double x1, double y1, double x2, double y2, double scale, double rotation,
                             const LQT_GRAFIC_CAPTION* captions);
// The same with the six caption lines as one flat buffer of 6 x 80 bytes (char*).
template <class C>
    requires std::is_same_v<std::remove_const_t<C>, char>
int Lqt_Grafic_Begin(FILE* file, double x1, double y1, double x2, double y2, double sx, double sy, double rotation,
                     C* captions) {
    return Lqt_Grafic_Begin(file, x1, y1, x2, y2, sx, sy, rotation,
                            reinterpret_cast<const LQT_GRAFIC_CAPTION*>(captions));
}
template <class C>
    requires std::is_same_v<std::remove_const_t<C>, char>
int Lqt_Grafic_Begin_Uniform(FILE* file, double x1, double y1, double x2, double y2, double scale, double rotation,
                             C* captions) {
    return Lqt_Grafic_Begin_Uniform(file, x1, y1, x2, y2, scale, rotation,
                                    reinterpret_cast<const LQT_GRAFIC_CAPTION*>(captions));
}

void Lqt_Grafic_Set_Verbose(int on);
int Lqt_Grafic_Get_Verbose();
void Lqt_Grafic_Set_Fill_Switch(int on);

// The writer level: above 334 the text writers write headings and texts as paragraphs,
// at 334 or below in their older block forms. 338 unless set.
void Lqt_Grafic_Set_Level(int level);
int Lqt_Grafic_Get_Level();

// Remembers the list file and writes to file from now on; one level only (a second
// redirect overwrites the remembered file).
void Lqt_Grafic_Redirect(FILE* file);
// The remembered file becomes the list file again.
void Lqt_Grafic_Restore_Output();

double Lqt_Grafic_Get_Text_Angle();
// Sets the text angle to angle x orientation sign, brought below 2 pi by subtracting
// 2 pi (a negative angle stays as it is).
void Lqt_Grafic_Set_Text_Angle(double angle);

// A length on paper (cm) as drawing lengths: length / sx and length / sy. Either
// out-pointer may be null.
void Lqt_Grafic_Paper_to_Drawing(double length, double* x, double* y);
// Page coordinates (cm) of a drawing point: turned by the block rotation, then times
// sx and sy. Either out-pointer may be null.
void Lqt_Grafic_Page_Point(double x, double y, double* page_x, double* page_y);

// The first i (0..n-1) at which the drawing fits at the scale 1 : denominators[i],
// i.e. min(available_height / drawing_height, available_width / drawing_width) >
// 1 / denominators[i]. When none fits, the message channel is set to the message
// window and reports that the scale needed is too small; -1.
int Lqt_Grafic_Choose_Scale(double available_width, double available_height, double drawing_width,
                            double drawing_height, int n, const double* denominators);
// The report of Lqt_Grafic_Choose_Scale when no scale fits: the message channel set
// to the message window, and the text that the scale needed is too small.
void Lqt_Grafic_Scale_Too_Small();

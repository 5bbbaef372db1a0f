/*
 * Opens graphic blocks in the list file and keeps the single writer state that the other graphic
 * writers read. Lqt_Grafic_Begin has to run first, because the scales start at 0 and the point,
 * length and angle conversions depend on the scales, rotation and orientation sign it stores. The
 * block header is built from the corners after any widening, so the extents and the orientation
 * values agree. Choosing a scale uses none of this state and can be done before a block is opened.
 */
#include "lqt_grafic.h"

#include <cmath>
#include <limits>

#include "core_charset.h"
#include "geometry.h"
#include "messages.h"
#include "numeric.h"
#include "ttool_output.h"
#include "module_state.h"

namespace {

constexpr double kTwoPi = 2.0 * 3.14159265358979323846;

// A drawing point turned by the block rotation about the origin (the page transform
// without the scales).
void Turn(double r, double x, double y, double* tx, double* ty) {
    *tx = x;
    *ty = y;
    Transform_Points(tx, ty, 1, 0.0, 0.0, r, 1.0);
}

// The corner values of a turned block: the bounding values of its four turned corners,
// each axis keeping the direction it had.
void Widen_To_Turned_Corners(double r, double* x1, double* y1, double* x2, double* y2) {
    const double cx[4] = {*x1, *x2, *x2, *x1};
    const double cy[4] = {*y1, *y1, *y2, *y2};
    double tx[4], ty[4];
    for (int i = 0; i < 4; ++i) Turn(r, cx[i], cy[i], &tx[i], &ty[i]);
    const double xmin = tx[Index_of_Extremum(4, tx, 0)], xmax = tx[Index_of_Extremum(4, tx, 1)];
    const double ymin = ty[Index_of_Extremum(4, ty, 0)], ymax = ty[Index_of_Extremum(4, ty, 1)];
    // The directions are read before the corners are overwritten. With x1 = 10 and x2 = 0 the
    // larger bound goes back into x1, so the orientation derived later by Lqt_Grafic_Begin is not
    // turned round.
    const bool x_up = *x2 > *x1, y_up = *y2 > *y1;
    *x1 = x_up ? xmin : xmax;
    *x2 = x_up ? xmax : xmin;
    *y1 = y_up ? ymin : ymax;
    *y2 = y_up ? ymax : ymin;
}

int Write_Caption_Group(FILE* f, const LQT_GRAFIC_CAPTION* captions, int first) {
    int present[3];
    for (int k = 0; k < 3; ++k) present[k] = captions[first + k][0] != '\0' ? 1 : 0;
    int rc = Fprintf_If_Open(f, " %d %d %d\n", present[0], present[1], present[2]);
    // The flags come first and tell which lines follow. The precision limits the output to 80
    // bytes, so a caption that fills its line without a closing zero is not read past its end.
    for (int k = 0; k < 3; ++k)
        if (present[k]) rc = Fprintf_If_Open(f, " %.*s\n", LQT_GRAFIC_CAPTION_SIZE, captions[first + k]);
    return rc;
}

} // namespace

LQT_GRAFIC_STATE& Lqt_Grafic_State() { return Module_State<LQT_GRAFIC_STATE>(); }

int Lqt_Grafic_Begin(FILE* file, double x1, double y1, double x2, double y2, double sx, double sy, double rotation,
                     const LQT_GRAFIC_CAPTION* captions) {
    LQT_GRAFIC_STATE& s = Lqt_Grafic_State();
    // The first crowded dimension text of a block starts again at the nearer offset.
    s.stagger_toggle = 0;
    s.list_file = file;
    s.sx = sx;
    s.sy = sy;
    s.largest_scale = sx > sy ? sx : sy;
    s.rotation = rotation;
    s.text_angle = 0.0;

    // This must precede the orientation values and the extents, which are all taken from the
    // widened corners. A rotation that rounds to 0 leaves the corners alone but is still kept in
    // the state.
    if (Round_to_Digits(std::fabs(rotation), 3) != 0.0) Widen_To_Turned_Corners(rotation, &x1, &y1, &x2, &y2);

    s.mirror_sum = y1 + y2;
    s.y_orientation = y1 >= y2 ? 2 : 0;
    // A block from (0, 10) to (20, 0) gets x_direction 1, flip 1 and sign -1; from (20, 10) to (0,
    // 0) it gets 3, 1 and +1. Equal x values fall into the second branch.
    if (x2 > x1) {
        s.x_direction = 1;
        s.flip = y2 > y1 ? 0 : 1;
        s.orientation_sign = y2 > y1 ? 1.0 : -1.0;
    } else {
        s.x_direction = 3;
        s.flip = y2 > y1 ? 0 : 1;
        s.orientation_sign = y2 > y1 ? -1.0 : 1.0;
    }

    if (!captions) {
        Fprintf_If_Open(file, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    } else {
        Fprintf_If_Open(file, "#SHOWGRAFIC\n");
        Write_Caption_Group(file, captions, 0);
        Write_Caption_Group(file, captions, 3);
    }
    Fprintf_If_Open(file, "%d\n", -1);
    return Fprintf_If_Open(file, "%lf %lf %lf %lf\n", x1 * sx, x2 * sx, y1 * sy, y2 * sy);
}

int Lqt_Grafic_Begin_Uniform(FILE* file, double x1, double y1, double x2, double y2, double scale, double rotation,
                             const LQT_GRAFIC_CAPTION* captions) {
    return Lqt_Grafic_Begin(file, x1, y1, x2, y2, scale, scale, rotation, captions);
}

void Lqt_Grafic_Set_Verbose(int on) { Lqt_Grafic_State().verbose = on; }
int Lqt_Grafic_Get_Verbose() { return Lqt_Grafic_State().verbose; }
void Lqt_Grafic_Set_Fill_Switch(int on) { Lqt_Grafic_State().fill_switch = on; }

void Lqt_Grafic_Set_Level(int level) { Lqt_Grafic_State().writer_level = level; }
int Lqt_Grafic_Get_Level() { return Lqt_Grafic_State().writer_level; }

void Lqt_Grafic_Redirect(FILE* file) {
    LQT_GRAFIC_STATE& s = Lqt_Grafic_State();
    s.saved_list_file = s.list_file;
    s.list_file = file;
}

// The remembered file is not cleared, so a second restore sets the same one. Before the first
// redirect it is null, and the output then stops.
void Lqt_Grafic_Restore_Output() {
    LQT_GRAFIC_STATE& s = Lqt_Grafic_State();
    s.list_file = s.saved_list_file;
}

double Lqt_Grafic_Get_Text_Angle() { return Lqt_Grafic_State().text_angle; }

void Lqt_Grafic_Set_Text_Angle(double angle) {
    LQT_GRAFIC_STATE& s = Lqt_Grafic_State();
    double a = angle * s.orientation_sign;
    // An infinite angle would never drop below the limit by subtraction, so it skips the loop and
    // is stored as it is. An angle of 7.0 becomes about 0.717.
    if (std::isfinite(a))
        while (a > kTwoPi) a -= kTwoPi;
    s.text_angle = a;
}

void Lqt_Grafic_Paper_to_Drawing(double length, double* x, double* y) {
    const LQT_GRAFIC_STATE& s = Lqt_Grafic_State();
    if (x) *x = length / s.sx;
    if (y) *y = length / s.sy;
}

void Lqt_Grafic_Page_Point(double x, double y, double* page_x, double* page_y) {
    const LQT_GRAFIC_STATE& s = Lqt_Grafic_State();
    double tx, ty;
    Turn(s.rotation, x, y, &tx, &ty);
    if (page_x) *page_x = tx * s.sx;
    if (page_y) *page_y = ty * s.sy;
}

int Lqt_Grafic_Choose_Scale(double available_width, double available_height, double drawing_width,
                            double drawing_height, int n, const double* denominators) {
    // A drawing without extent in a direction fits in that direction at every scale.
    const double inf = std::numeric_limits<double>::infinity();
    const double by_height = drawing_height != 0.0 ? available_height / drawing_height : inf;
    const double by_width = drawing_width != 0.0 ? available_width / drawing_width : inf;
    // The tighter direction decides: 18 x 25 available for a drawing of 400 x 500 gives 0.045 by
    // width and 0.05 by height, so 0.045. With denominators 10, 20, 25 the answer is index 2,
    // since 1/25 = 0.04 is the first below it.
    const double fit = by_height < by_width ? by_height : by_width;
    for (int i = 0; denominators && i < n; ++i) {
        // Zero denominators are passed over, and an exact fit does not count. The first match
        // wins, so the list should run from the preferred scale to the least wanted.
        if (denominators[i] != 0.0 && fit > 1.0 / denominators[i]) return i;
    }
    Lqt_Grafic_Scale_Too_Small();
    return -1;
}

void Lqt_Grafic_Scale_Too_Small() {
    Set_Message_Mode(0);
    Message_Printf("%s", "Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
                         "  -> Geometriedaten überprüfen und korrigieren."_ct);
}

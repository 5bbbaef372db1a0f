/*
 * Writes drawings as a text plot file of tables followed by numbered entities. Opening stores the
 * file and scale in one shared state, computes the extent of the turned drawing, lets a colour or
 * grey header writer produce the tables and then resets the drawing attributes. The setters change
 * those attributes, and the entity writers read them and take their ids from the shared counters,
 * so a setter must run before the entity it is meant for. Areas pass through common contour
 * helpers that link the points into closed loops. Closing ends the entity section and clears the
 * file pointer, after which the entity writers do nothing.
 */
#include "grafo_plot.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "core_charset.h"
#include "geometry.h"
#include "lqt_grafic.h"
#include "ttool_output.h"

namespace {

constexpr int TITLE_SIZE = 255;  // with the terminating zero

FILE* Out() { return Grafo_State().file; }

// The twelve fonts: number, name between 0xAE and 0xAF and seven fixed values.
struct Font {
    const char* name_colour;
    const char* name_grey;
    int bold;
    double size;
    bool italic;
};

// The position in the table is the font number: an even number is upright, and the next odd one is
// its italic partner of equal size. The colour and grey names differ only in the last entry.
constexpr Font FONTS[12] = {
    {" 0.18  normal  ", " 0.18  normal  ", 0, 1.8, false}, {" 0.18  kursiv  ", " 0.18  kursiv  ", 0, 1.8, true},
    {" 0.20  normal  ", " 0.20  normal  ", 0, 2.0, false}, {" 0.20  kursiv  ", " 0.20  kursiv  ", 0, 2.0, true},
    {" 0.35  normal  ", " 0.35  normal  ", 1, 3.5, false}, {" 0.35  kursiv  ", " 0.35  kursiv  ", 1, 3.5, true},
    {" 0.50  normal  ", " 0.50  normal  ", 0, 5.0, false}, {" 0.50  kursiv  ", " 0.50  kursiv  ", 0, 5.0, true},
    {" 0.70  normal  ", " 0.70  normal  ", 1, 7.0, false}, {" 0.70  kursiv  ", " 0.70  kursiv  ", 1, 7.0, true},
    {" 1.0   normal  ", " 1.0   normal  ", 1, 10.0, false}, {" 1.0   kursiv  ", " 1.00  kursiv  ", 1, 10.0, true},
};

void Write_Fonts(FILE* f, bool grey) {
    Fprintf_If_Open(f, "-fonts 12\n");
    for (int i = 0; i < 12; ++i) {
        const Font& font = FONTS[i];
        // The grey header pads the numbers below 10 and the size to two places.
        const char* number_format = grey && i < 10 ? "  %d " : " %d ";
        // The number is written apart from the rest of the row because only its padding depends on
        // the header kind.
        Fprintf_If_Open(f, number_format, i);
        Fprintf_If_Open(f, "%c%s%c 0 %d %s%lf 0.700000 3.000000 %lf 1\n", BYTE_QUOTE_OPEN,
                        grey ? font.name_grey : font.name_colour, BYTE_QUOTE_CLOSE, font.bold,
                        grey && i < 10 ? " " : "", font.size, font.italic ? 15.0 : 0.0);
    }
}

void Write_Pens(FILE* f, int n, bool grey) {
    // Seven pens for each colour from 0 to n; with n = 5 that is 42 pens, numbered 0 to 41. The
    // grey header adds one more, number 42, beyond the range Grafo_Set_Pen allows.
    Fprintf_If_Open(f, "-pens %d\n", grey ? 7 * n + 8 : 7 * n + 7);
    static const char* const widths[7] = {"0.180000", "0.200000", "0.350000", "0.500000",
                                          "0.750000", "1.000000", "0.020000"};
    // A pen number encodes colour and width as 7 * colour + width index: pen 17 is colour 2 with
    // index 3, which is 0.500000. The fillings compute their pens by the same rule, so the order
    // of the widths must not change.
    for (int i = 0; i <= n; ++i)
        for (int k = 0; k < 7; ++k) Fprintf_If_Open(f, " %d  %s %d\n", 7 * i + k, widths[k], i);
    if (grey) Fprintf_If_Open(f, " %d  0.0001 %d\n\n", 7 * (n + 1), 5);
}

void Write_Tail(FILE* f, double x0, double y0) {
    // Read from the state, so the scale must be stored before a header writer runs. A scale of 2
    // gives 100 / 2 and is written as 1:50; the origin shift arrives unscaled and is multiplied
    // here.
    const double scale = Grafo_State().scale;
    Fprintf_If_Open(f, "-coordinates 1\n");
    Fprintf_If_Open(f, " 0 %c1:%.0lf%c %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n", BYTE_QUOTE_OPEN, 100.0 / scale,
                    BYTE_QUOTE_CLOSE, 100.0 / scale, x0 * scale, y0 * scale);
    Fprintf_If_Open(f, "-layers 5\n");
    const char* const layers[5] = {"Schnitt", "Bewehrung", "Vermaßung"_ct, "Schraffur", "Texte"};
    for (int i = 0; i < 5; ++i)
        Fprintf_If_Open(f, " %d %cFolie %d%c 1 1 %c%s%c\n", i, BYTE_QUOTE_OPEN, i + 1, BYTE_QUOTE_CLOSE,
                        BYTE_QUOTE_OPEN, layers[i], BYTE_QUOTE_CLOSE);
    Fprintf_If_Open(f, "*EOT\n\n");
    // Both header writers end here, so the numbering restarts for either kind before the first
    // entity is written.
    Grafo_State().point_id = 1;
    Grafo_State().entity_id = 1;
}

void Write_Title(FILE* f, const char* title, double width, double height) {
    // A null title still writes its empty line, so the lines after it keep their places.
    Fprintf_If_Open(f, "kelm-Grafo (1.0)A\n%s\n%lf %lf\n0\n\n*TABLES\n", title ? title : "", width, height);
}

int Edge_Point(double x, double y, int first_of_contour, int count, int index, const char* format, double radius) {
    GRAFO_PLOT_STATE& s = Grafo_State();
    const int id = s.point_id++;
    // Each point names its successor, and the last one names the first, which closes the contour.
    // With first id 7 and four points, ids 7, 8, 9 and 10 name 8, 9, 10 and 7. This holds only
    // while the points of a contour are written in one run, without another entity between them.
    const int next = index + 1 < count ? id + 1 : first_of_contour;
    // The radius is passed for every format but only ARC_POINT prints it; printf ignores surplus
    // arguments.
    Fprintf_If_Open(s.file, format, s.entity_id++, id, x, y, next, s.pen, radius);
    return id;
}

// These four formats must take their values in the order Edge_Point passes them: entity id, point
// id, x, y, next point, pen and, for arcs, the radius.
constexpr const char* POLYGON_POINT = " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 1 0.0 )\n";
constexpr const char* STRAIGHT_POINT = " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 0.0 )\n";
constexpr const char* RECT_LAST_POINT = " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 0 0.0 )\n";
constexpr const char* ARC_POINT = " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n";

// One contour of turned points: " %d" with the count, then its points (mirrored);
// the last names the first.
void Contour(int n, const double* x, const double* y, const char* format, const char* last_format,
             double radius) {
    Fprintf_If_Open(Out(), " %d", n);
    // Read before the loop, because each point written raises the counter and the last point needs
    // the id of the first.
    const int first = Grafo_State().point_id;
    for (int i = 0; i < n; ++i)
        Edge_Point(x[i], Grafo_Y(y[i]), first, n, i, i + 1 == n && last_format ? last_format : format, radius);
}

// Two arc points above and below the (mirrored) centre as one contour.
void Arc_Contour(double x, double y, double r) {
    // The centre is mirrored first and the radius added afterwards, so the first point has the
    // larger plot y in either orientation. A centre at y = 10 with mirror sum 100 and radius 5
    // gives 95 and then 85.
    const double ym = Grafo_Y(y);
    Fprintf_If_Open(Out(), " %d", 2);
    const int first = Grafo_State().point_id;
    Edge_Point(x, ym + r, first, 2, 0, ARC_POINT, r);
    Edge_Point(x, ym - r, first, 2, 1, ARC_POINT, r);
}

// A filling of -1 therefore suppresses whole areas, contours included, while lines and texts are
// still written.
bool Areas() { return Out() && Grafo_State().filling >= 0; }

void Open_With(FILE* file, double x1, double y1, double x2, double y2, double scale, double angle, const char* title,
               GRAFO_HEADER_WRITER header_writer) {
    GRAFO_PLOT_STATE& s = Grafo_State();
    // File and scale are stored before the null test and before the header is written: a null file
    // switches the plot output off, and the header reads the scale from the state.
    s.file = file;
    s.scale = scale;
    if (!file) return;
    // All four corners are needed, since after turning any of them may be an extreme point.
    double xs[4] = {x1, x2, x1, x2}, ys[4] = {y1, y1, y2, y2};
    Transform_Points(xs, ys, 4, 0.0, 0.0, angle, 1.0);
    const double xmin = *std::min_element(xs, xs + 4), xmax = *std::max_element(xs, xs + 4);
    const double ymin = *std::min_element(ys, ys + 4), ymax = *std::max_element(ys, ys + 4);
    // Turned corners spanning x from -2 to 8 and y from 1 to 6 with scale 2 pass the shift 2 and
    // -1 and the extent 20 by 10. The extent is scaled here, the shift only in the header's tail.
    header_writer(file, title, -xmin, -ymin, (xmax - xmin) * scale, (ymax - ymin) * scale);
    Fprintf_If_Open(file, "*ENTITIES\n-setcoorsys 0\n-setlayer %d\n", 0);
    s.pen = s.filling = s.line_type = s.font = 0;
}

} // namespace

GRAFO_PLOT_STATE& Grafo_State() {
    // The instance lives for the whole program run, so values such as the colour count carry over
    // from one plot to the next unless something sets them.
    static GRAFO_PLOT_STATE state;
    return state;
}

void Grafo_Open(FILE* file, double x1, double y1, double x2, double y2, double scale, double angle,
                const char* title, GRAFO_HEADER_WRITER header_writer) {
    // A null writer selects the colour header.
    Open_With(file, x1, y1, x2, y2, scale, angle, title, header_writer ? header_writer : Grafo_Write_Header);
}

// Both variadic functions need the same argument handling and differ only in the header writer, so
// one macro generates them. The finished title is later printed through "%s", so a percent sign in
// it is not read as a format.
#define J7_GRAFO_OPEN_PRINTF(name, writer)                                                                       \
    void name(FILE* file, double x1, double y1, double x2, double y2, double scale, double angle,               \
              const char* format, ...) {                                                                         \
        char title[TITLE_SIZE];                                                                                  \
        va_list args;                                                                                            \
        va_start(args, format);                                                                                  \
        std::vsnprintf(title, sizeof title, format, args);                                                       \
        va_end(args);                                                                                            \
        Open_With(file, x1, y1, x2, y2, scale, angle, title, writer);                                            \
    }
J7_GRAFO_OPEN_PRINTF(Grafo_Open_Printf, Grafo_Write_Header)
J7_GRAFO_OPEN_PRINTF(Grafo_Open_Printf_Grey, Grafo_Write_Header_Grey)
#undef J7_GRAFO_OPEN_PRINTF

void Grafo_Write_Header(FILE* f, const char* title, double x0, double y0, double width, double height) {
    const int n = Grafo_State().colours;
    Write_Title(f, title, width, height);
    Fprintf_If_Open(f, "-colors %d\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n 5  255 255 0\n", n);
    // Colours from 6 on are greys in steps of 20: colour 6 is 20 20 20 and colour 7 is 40 40 40.
    // With n = 5 the loop writes nothing.
    for (int i = 6; i <= n; ++i) Fprintf_If_Open(f, "%d  %d %d %d\n", i, 20 * (i - 5), 20 * (i - 5), 20 * (i - 5));
    Write_Pens(f, n, false);
    Fprintf_If_Open(f, "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n");
    Write_Fonts(f, false);
    // Three fillings per colour, numbered 3i to 3i + 2; n = 5 gives 18, and the highest, 17, is
    // the limit in Grafo_Set_Filling.
    Fprintf_If_Open(f, "-fillings %d\n", 3 * n + 3);
    for (int i = 0; i <= n; ++i) {
        // Pen 7i + 6 is the 0.02 pen of colour i, used by the first two fillings; the third takes
        // pen 7i, the 0.18 one.
        Fprintf_If_Open(f, " %d -45.000000 1   0 1.000000 %d 0\n", 3 * i, 7 * i + 6);
        Fprintf_If_Open(f, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", 3 * i + 1, 7 * i + 6,
                        7 * i + 6);
        Fprintf_If_Open(f, " %d 0.000000 1   0 0.010000 %d 0\n", 3 * i + 2, 7 * i);
    }
    Write_Tail(f, x0, y0);
}

void Grafo_Write_Header_Grey(FILE* f, const char* title, double x0, double y0, double width, double height) {
    // Set in the state and not only locally, because the pen and filling setters derive their
    // limits from this count.
    Grafo_State().colours = 5;
    const int n = 5;
    Write_Title(f, title, width, height);
    Fprintf_If_Open(f, "-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n"
                       " 5  230 230 230\n");
    Write_Pens(f, n, true);
    Fprintf_If_Open(f, "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n4 1 0 0.1 20.0\n");
    Write_Fonts(f, true);
    Fprintf_If_Open(f, "-fillings %d\n", n + 3);
    // One filling per colour here, with pen 7j + 2, the 0.35 pen of colour j; two single fillings
    // follow as numbers 6 and 7.
    for (int j = 0; j <= n; ++j) Fprintf_If_Open(f, " %d 00.0 1 0 0.20000 %d 0\n", j, 7 * j + 2);
    Fprintf_If_Open(f, " %d 0.000000 1   0 1.000000 1 0\n", n + 1);
    Fprintf_If_Open(f, " %d 0.000000 1   0 10000.000000 1 4\n", n + 2);
    Write_Tail(f, x0, y0);
}

void Grafo_Close() {
    GRAFO_PLOT_STATE& s = Grafo_State();
    if (!s.file) return;
    Fprintf_If_Open(s.file, "*EOI\n\n");
    std::fclose(s.file);
    // Clearing the pointer makes a second close do nothing and keeps later writers away from the
    // closed file.
    s.file = nullptr;
}

// The limit follows the current colour count: 41 for five colours. Like filling, line type and
// font, the pen is only remembered and reaches the file with the next entity that uses it.
void Grafo_Set_Pen(int k) { Grafo_State().pen = std::clamp(k, 0, 7 * Grafo_State().colours + 6); }
void Grafo_Set_Filling(int k) { Grafo_State().filling = k < 0 ? -1 : std::min(k, 3 * Grafo_State().colours + 2); }
void Grafo_Set_Linetype(int k) { Grafo_State().line_type = std::clamp(k, 0, 3); }
void Grafo_Set_Font(int k) { Grafo_State().font = std::clamp(k, 0, 11); }
// Unlike the other setters this one writes to the file at once; the range matches the five layers
// listed in the header.
void Grafo_Set_Layer(int k) { Fprintf_If_Open(Out(), "-setlayer %d\n", std::clamp(k, 0, 4)); }

double Grafo_Y(double y) {
    const LQT_GRAFIC_STATE& g = Lqt_Grafic_State();
    // With mirror sum 100 a y of 30 becomes 70. Applying it twice would undo the mirroring, so
    // callers must pass unmirrored values.
    return g.y_orientation == 2 ? g.mirror_sum - y : y;
}

void Grafo_Line(double x1, double y1, double x2, double y2) {
    GRAFO_PLOT_STATE& s = Grafo_State();
    if (!s.file) return;
    // A line uses two point ids: its start p is written inside the line entity and its end p + 1
    // as a separate point. The counter moves by two only after both are written.
    const int p = s.point_id;
    Fprintf_If_Open(s.file, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", s.entity_id++, p, x1, Grafo_Y(y1), p + 1,
                    s.pen, s.line_type);
    Fprintf_If_Open(s.file, "-point @%d %lf %lf\n", p + 1, x2, Grafo_Y(y2));
    s.point_id += 2;
}

void Grafo_Polygon_Area(int n, const double* x, const double* y) {
    if (!Areas() || n < 1) return;
    Fprintf_If_Open(Out(), "-area / 0 %d\n", Grafo_State().filling);
    Contour(n, x, y, POLYGON_POINT, nullptr, 0.0);
}

void Grafo_Rect_Area(const double* x, const double* y, const double* hole_x, const double* hole_y) {
    if (!Areas()) return;
    // The number of holes stands before the contours, so it must match the contours that follow.
    // hole_x alone decides whether there is a hole; hole_y must then be given too.
    Fprintf_If_Open(Out(), "-area / %d %d\n", hole_x ? 1 : 0, Grafo_State().filling);
    Contour(4, x, y, STRAIGHT_POINT, RECT_LAST_POINT, 0.0);
    if (hole_x) Contour(4, hole_x, hole_y, STRAIGHT_POINT, RECT_LAST_POINT, 0.0);
}

void Grafo_Disc(double x, double y, double r) {
    // Tested before the group is opened, so a suppressed area leaves no empty group behind.
    if (!Areas()) return;
    Grafo_Open_Group();
    Fprintf_If_Open(Out(), "-area / 0 %d\n", Grafo_State().filling);
    Arc_Contour(x, y, r);
    Grafo_Close_Group();
}

void Grafo_Ring(double x, double y, double outer, double inner) {
    if (!Areas()) return;
    Grafo_Open_Group();
    Fprintf_If_Open(Out(), "-area / 1 %d\n", Grafo_State().filling);
    // The outer contour must come first, since the one after it counts as the hole.
    Arc_Contour(x, y, outer);
    Arc_Contour(x, y, inner);
    Grafo_Close_Group();
}

void Grafo_Region(int n, const double* x, const double* y, int k, const int* counts, const double* hole_x,
                  const double* hole_y, int m, const double* circle_x, const double* circle_y,
                  const double* circle_r) {
    if (!Areas() || n < 1) return;
    // Polygon and circular holes are counted together, and the contours follow in the order
    // outline, polygons, circles.
    Fprintf_If_Open(Out(), "-area / %d %d\n", k + m, Grafo_State().filling);
    Contour(n, x, y, STRAIGHT_POINT, nullptr, 0.0);
    int first = 0;
    for (int i = 0; i < k; ++i) {
        Contour(counts[i], hole_x + first, hole_y + first, STRAIGHT_POINT, nullptr, 0.0);
        // The holes lie one after another in the same coordinate arrays: with counts 3 and 4 the
        // first takes indices 0 to 2 and the second 3 to 6.
        first += counts[i];
    }
    for (int i = 0; i < m; ++i) Arc_Contour(circle_x[i], circle_y[i], circle_r[i]);
}

void Grafo_Text(double x, double y, const char* text, int anchor, double degrees, bool turned) {
    GRAFO_PLOT_STATE& s = Grafo_State();
    if (!s.file) return;
    const char* t = text ? text : "";
    y = Grafo_Y(y);
    // The written length includes the terminating zero, so "abc" gives 4 and a null text gives 1.
    const int length = static_cast<int>(std::strlen(t)) + 1;
    // Only turned texts write their angle as given. Otherwise exactly 90.0 becomes "90." and every
    // other angle "0.", so 45 degrees without the turned flag is written as horizontal.
    if (turned)
        Fprintf_If_Open(s.file, "-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", length, s.font, anchor, x, y,
                        degrees);
    else
        Fprintf_If_Open(s.file, degrees == 90.0 ? "-text / 1 %d %d 2 1 %d %lf %lf 90. 1.2 0. 0.\n"
                                                : "-text / 1 %d %d 2 1 %d %lf %lf 0. 1.2 0. 0.\n",
                        length, s.font, anchor, x, y);
    Fprintf_If_Open(s.file, "    %c%s%c\n", BYTE_QUOTE_OPEN, t, BYTE_QUOTE_CLOSE);
}

void Grafo_Open_Group() { Fprintf_If_Open(Out(), "-opengroup\n"); }
void Grafo_Close_Group() { Fprintf_If_Open(Out(), "-closegroup\n"); }

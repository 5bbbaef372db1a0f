#pragma once
// The plot file: an optional second output of the graphic writer for the
// environment's plan viewer. While it is open, the primitives, dimension lines, groups
// and texts of the graphic writer also write their geometry here as entities.
//
// Layout: "kelm-Grafo (1.0)A", the title, "%lf %lf" (the drawing's width and height on
// paper), "0", an empty line; "*TABLES" with colours, pens, line types, fonts,
// fillings, the coordinate system and the layers; "*EOT"; then "*ENTITIES",
// "-setcoorsys 0", "-setlayer 0", the entities in the order written, and "*EOI".
//
// Plot coordinates are the turned drawing coordinates without the page scales; in a
// block whose y axis runs downwards (y orientation 2) every y is written as the
// block's mirror sum minus y. Entity and point ids restart at 1 with every header.
#include <cstdio>

// The module state (one instance).
struct GRAFO_PLOT_STATE {
    FILE* file = nullptr;   // null: no plot output
    double scale = 0.0;     // page units per drawing unit, for the header
    int colours = 5;        // palette colours beyond colour 0
    int pen = 0;            // 0 .. 7 colours + 6
    int line_type = 0;      // 0 .. 3
    int filling = 0;        // -1 (no areas) .. 3 colours + 2
    int font = 0;           // 0 .. 11
    int point_id = 1;
    int entity_id = 1;
};

GRAFO_PLOT_STATE& Grafo_State();

typedef void (*GRAFO_HEADER_WRITER)(FILE* file, const char* title, double x0, double y0, double width, double height);

// Makes file the plot file (nothing more for a null file): turns the four corners of
// the drawn area by angle, writes the header through header_writer with the origin
// shift (-smallest x, -smallest y) and the extent times scale, then the entity head;
// pen, filling, line type and font 0.
void Grafo_Open(FILE* file, double x1, double y1, double x2, double y2, double scale, double angle,
                const char* title, GRAFO_HEADER_WRITER header_writer);
// The title formatted printf-style into 255 bytes with the terminating zero (a longer
// title is cut to 254 characters); colour header.
void Grafo_Open_Printf(FILE* file, double x1, double y1, double x2, double y2, double scale, double angle,
                       const char* format, ...) __attribute__((format(printf, 8, 9)));
// The same with the grey header.
void Grafo_Open_Printf_Grey(FILE* file, double x1, double y1, double x2, double y2, double scale, double angle,
                            const char* format, ...) __attribute__((format(printf, 8, 9)));
// The header sections up to "*EOT"; both ids to 1. The grey header first sets the
// colour count to 5.
void Grafo_Write_Header(FILE* file, const char* title, double x0, double y0, double width, double height);
void Grafo_Write_Header_Grey(FILE* file, const char* title, double x0, double y0, double width, double height);
// "*EOI" and an empty line, then closes and forgets the file; nothing without one.
void Grafo_Close();

// Clamped to their ranges: pen 0 .. 7n + 6, filling -1 .. 3n + 2 (negative gives -1),
// line type 0 .. 3, font 0 .. 11, layer 0 .. 4 ("-setlayer %d", only with a file).
void Grafo_Set_Pen(int k);
void Grafo_Set_Filling(int k);
void Grafo_Set_Linetype(int k);
void Grafo_Set_Font(int k);
void Grafo_Set_Layer(int k);

// ---- entities, for the writers of the graphic block (nothing without a file) ----
// Every writer takes turned drawing coordinates and mirrors them itself.
// The plot y of a turned drawing y: mirrored in a block whose y axis runs downwards.
double Grafo_Y(double y);
// A line entity from (x1, y1) to (x2, y2).
void Grafo_Line(double x1, double y1, double x2, double y2);
// An area without holes of n points with straight edges of kind 1 (record-18
// polygons); only while the filling is not negative.
void Grafo_Polygon_Area(int n, const double* x, const double* y);
// The area of a filled rectangle: four points of edge kind 0, the last written with
// four decimals; with a hole, a second contour of four points.
void Grafo_Rect_Area(const double* x, const double* y, const double* hole_x, const double* hole_y);
// A disc: a group with an area of two arc points (x, y + r), (x, y - r).
void Grafo_Disc(double x, double y, double r);
// A ring: a group with an area of two arc points of radius outer and a hole of two
// arc points of radius inner.
void Grafo_Ring(double x, double y, double outer, double inner);
// A region: one area with k polygon holes (counts[i] points each) and m circular
// holes, straight edges of kind 0.
void Grafo_Region(int n, const double* x, const double* y, int k, const int* counts, const double* hole_x,
                  const double* hole_y, int m, const double* circle_x, const double* circle_y,
                  const double* circle_r);
// A text entity: anchor 1..9, angle in degrees; turned texts write their angle
// ("%lf"), the others "0." or "90.".
void Grafo_Text(double x, double y, const char* text, int anchor, double degrees, bool turned);
void Grafo_Open_Group();
void Grafo_Close_Group();

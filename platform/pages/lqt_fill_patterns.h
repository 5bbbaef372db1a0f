#pragma once
// The 65 fill patterns of filled graphic records and shaded table areas (0..64).
//
// The list file names a pattern only by its number; the pages draw these, in the
// current fill colour, with lengths on paper so that they look alike on screen,
// printer and PDF:
//
//     0        the paper: an opaque white area (hides what lies below: label boxes,
//              holes, the number fields of the pattern sheet)
//     1 .. 8   solid, the fill colour at 100, 85, 70, 55, 40, 30, 20, 10 % over white
//     9 .. 16  horizontal lines          spacing by the pattern's place in its row of
//     17 .. 24 vertical lines            eight: 0.05, 0.075, 0.1, 0.15, 0.2, 0.3, 0.4,
//     25 .. 32 lines rising at 45°       0.5 cm
//     33 .. 40 lines falling at 45°
//     41 .. 48 a square grid of horizontal and vertical lines
//     49 .. 56 a diagonal grid of both 45° directions
//     57 .. 64 dots on a square grid
//
// Lines and dots are 0.01 cm (dots 0.03 cm) wide; between them the area stays clear.
// A number outside 0..64 draws nothing.
#include <QColor>
#include <QPolygonF>

class QPainter;

namespace lqt {

inline constexpr int FILL_PATTERN_COUNT = 65;

struct Fill_Pattern {
    enum Kind { paper, solid, horizontal, vertical, rising, falling, grid, diagonal_grid, dots, none };
    Kind kind = none;
    double tint = 1.0;        // solid: share of the fill colour
    double spacing = 0.1;     // cm between lines or dots
};

Fill_Pattern Fill_Pattern_Of(int number);

// Fills the polygon (cm; the painter maps cm to the device).
void Paint_Fill(QPainter& painter, const QPolygonF& polygon, int number, const QColor& colour);

} // namespace lqt

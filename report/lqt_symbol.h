#pragma once
// Eight small symbols at a point of the open graphic block, in drawing units: 0 and 1
// a hexagonal prism seen from the side against a plate (left / right of x), 2 and 3 a
// hexagon seen from the front with a centre cross (3 with an inner hexagon), 4 and 5
// a pin seen from the side (4 with a hooked end, extra length e), 6 and 7 a cross with
// a centre disc (6 with a bent leader). Other types draw only the group.

void Lqt_Symbol(int unused, unsigned type, double s, double x, double y, double e);

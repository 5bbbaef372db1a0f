#pragma once
// Hit tests of the environment tools in screen pixels.

// The tolerance of Point_Near_Segment in pixels (3 at start).
void Set_Hit_Tolerance(int pixels);
int Get_Hit_Tolerance();
// 1 when the point (px, py) lies within the tolerance of the segment (x1, y1)-(x2, y2):
// not beyond both end points by more than the tolerance in any direction, and not
// farther than it from the segment's line. A segment of length zero is never hit.
int Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py);
// 1 for x >= 0, else -1.
int Sign_Of(double x);

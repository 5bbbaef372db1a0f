#pragma once
// Signs of long work on the screen: a busy animation, up to six progress bars, a sand
// clock stepped by the caller, a deadline, and a rectangle zooming from one place to
// another. They draw straight onto the screen, outside the property sheets.
//
// The busy animation steps a frame every 100 ms from a timer of the program's event
// loop, so it moves while the event loop runs (a modal wait, a sheet) and stands while
// the program computes; Stop removes it at once.
#include <functional>

// Starts the animation at (x, y), or centred when x or y is negative; the first frame
// is drawn at once. Returns 1.
int Start_Busy_Animation(int x, int y);
// Stops it and restores the screen under it; nothing when none runs.
void Stop_Busy_Animation();

// A bar at (x, y), width pixels long, on a box of its own when background is non-zero.
// Returns the slot 0 .. 5, -1 when all six are in use.
int Open_Progress_Bar(int x, int y, int width, int background);
// Fills the bar to the fraction (limited to 0 .. 1).
void Set_Progress_Bar(int slot, double fraction);
// The pause after every change of the bar, in seconds.
void Set_Progress_Bar_Delay(int slot, double seconds);
void Close_Progress_Bar(int slot);
// Saves the screen under the rectangle and fills it with the environment colour.
void Save_Framed_Screen_Rect(int x1, int y1, int x2, int y2);
void Restore_Framed_Screen_Rect();

void Start_Sand_Clock(int x, int y, int background);
// The next frame, once 50 ms have passed since the last one.
void Step_Sand_Clock();
void Set_Timeout(double seconds);
int Timeout_Reached();

// A negative step count gives 10 steps and 15 ms.
void Set_Zoom_Animation(int steps, int delay);
void Zoom_Rectangle_Animation(int x1, int y1, int x2, int y2, int to_x1, int to_y1, int to_x2, int to_y2);

inline constexpr const char* BUSY_ANIMATION_PICTURE = "Anima2.bmp";
inline constexpr const char* SAND_CLOCK_PICTURE = "animsandclock.bmp";

namespace propsheet {
// The clock of the deadlines in seconds (a monotonic clock); a test may install its
// own (an empty function restores the monotonic clock).
void Set_Wait_Clock(std::function<double()> clock);
// True while the busy animation runs; the frame drawn last (0 .. 11).
bool Busy_Animation_Running();
int Busy_Animation_Frame();
} // namespace propsheet

// The small animated box that waits while an interactive tool of the environment runs.
#include "platform/colours.h"
#include "platform/mouse_keys.h"
#include "platform/px_draw.h"
#include "platform/rmx_spawn.h"
#include "platform/screen_text.h"
#include "rmx_tools.h"

namespace {

// Draws a white box with a prompt in the middle of the screen and moves a blue square along a row
// of outlines for as long as a window with the given title exists. The screen area under the box
// is saved before the first stroke and restored at the end, so both calls must name the same
// rectangle. The function blocks its caller: it polls for the window and sleeps between two steps.
constexpr int kHalfWidth = 130;
constexpr int kHalfHeight = 30;
constexpr int kSquares = 10;
constexpr int kSquareSize = 15;
constexpr int kSquarePitch = 23;
// The row runs from -110 to -110 + 9 * 23 + 15 = 112 around the middle, so it fits into the half
// width of 130. A change of count, size or pitch needs a new start value.
constexpr int kSquaresX = -110; // first square from the screen's middle
// 30 polls of 100 ms give the tool about three seconds to open its window.
constexpr int kAppearPolls = 30;
constexpr int kAppearPollMs = 100;
constexpr int kStepMs = 120;
constexpr int kPromptFont = 4096;
constexpr int kBoxWaitCursor = 6;
constexpr int kNormalCursor = 0;

void Frame(int x1, int y1, int x2, int y2, int colour) {
    pxFgc(colour);
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

// Square k of the row: filled (fill >= 0) and outlined.
void Square(int cx, int cy, int k, int fill, int outline) {
    const int x = cx + kSquaresX + kSquarePitch * k;
    if (fill >= 0) {
        pxFgc(fill);
        pxRect(x, cy, x + kSquareSize, cy + kSquareSize);
    }
    Frame(x, cy, x + kSquareSize, cy + kSquareSize, outline);
}

} // namespace

void Run_Tool_Wait_Box(const char* prompt, int prompt_x, const char* window_title, int characters) {
    const int cx = NPIXEL_X / 2;
    const int cy = NPIXEL_Y / 2;
    const int white = Nearest_RGB_Color(255, 255, 255);
    const int black = Nearest_RGB_Color(0, 0, 0);
    const int blue = Nearest_RGB_Color(0, 128, 255);

    Save_Screen_Rectangle(cx - kHalfWidth, cy - kHalfHeight, cx + kHalfWidth, cy + kHalfHeight);
    pxFgc(white);
    pxRect(cx - kHalfWidth, cy - kHalfHeight, cx + kHalfWidth, cy + kHalfHeight);
    Frame(cx - kHalfWidth, cy - kHalfHeight, cx + kHalfWidth, cy + kHalfHeight, black);
    // Twice, one pixel apart: a bold look.
    Pop_RFont(kPromptFont);
    pxFgc(black);
    pxText(cx + prompt_x, cy - 10, prompt, -1);
    pxText(cx + prompt_x + 1, cy - 10, prompt, -1);
    Push_RFont();
    for (int k = 0; k < kSquares; ++k) Square(cx, cy, k, -1, blue);

    setMouseCursor(kBoxWaitCursor);
    // A started program needs time before its window exists. If the window does not appear within
    // the polls, the next loop ends at its first test and the box closes.
    for (int i = 0; i < kAppearPolls && !FindRMXWindow(window_title, characters); ++i) RMXSleep(kAppearPollMs);
    for (int k = 0; FindRMXWindow(window_title, characters); k = (k + 1) % kSquares) {
        // Square k goes back to its empty look while its successor is filled. After k = 9 the
        // successor is square 0, so the movement wraps round.
        Square(cx, cy, k, white, blue);
        Square(cx, cy, (k + 1) % kSquares, blue, black);
        pxFlsh();
        RMXSleep(kStepMs);
    }
    setMouseCursor(kNormalCursor);
    Restore_Screen_Rectangle(cx - kHalfWidth, cy - kHalfHeight, cx + kHalfWidth, cy + kHalfHeight);
}

#include "wrapped_text.h"

#include <string>

#include "platform/screen_text.h"
#include "view_area.h"

namespace {
constexpr int kLineMax = 299; // characters of one line
} // namespace

void Add_Wrapped_Text_to_Area(int area, int x, int width, int* y, const char* text, int font, int colour,
                              int line_step) {
    if (!y || !text) return;
    Pop_RFont(font);
    const char* start = text;
    while (*start) {
        const char* blank = nullptr; // the last blank of the line so far
        const char* p = start;
        bool overflow = false;
        for (; *p && *p != '\n'; ++p) {
            const int n = static_cast<int>(p - start) + 1;
            if (n > kLineMax || pxQTxX(start, n, nullptr) > width) {
                overflow = true;
                break;
            }
            if (*p == ' ') blank = p;
        }
        const char* end = p;  // the line is start .. end - 1
        const char* next = p; // where the next line begins
        if (!overflow) {
            if (*p == '\n') ++next;
        } else if (blank) {
            end = next = blank + 1; // the blank stays on the line
        } else if (p == start) {
            end = next = start + 1; // a character wider than the width gets a line of its own
        }
        if (end > start) {
            const std::string line(start, end);
            Add_Text_to_Scrollable_View_Area(area, x, *y, line.c_str(), font, colour, 0);
        }
        *y += line_step;
        start = next;
    }
    Push_RFont();
}

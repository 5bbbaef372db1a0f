/*
 * Keeps the current font with a stack of saved ones, and measures text in it. Widths come from
 * installed measurer functions or, failing these, from fixed widths per character. The plain
 * measurers take precedence and work in test mode too, while the window measurers are passed over
 * there, which keeps test results independent of real fonts. Reset_Window_Library brings this
 * state and that of the drawing, input, sheet and editor layers back together.
 */
#include "screen_text.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform_record.h"
#include "module_state.h"
#include "short_edit.h"

int NPIXEL_X = 1280;
int NPIXEL_Y = 1024;

namespace {

// The measurers take the font as their last argument. The text ones measure a run of n characters,
// the char ones a single byte and may return fractions of a pixel.
struct FontState {
    int font = RFONT_NORMAL;
    std::vector<int> stack;
    std::function<int(const char*, int, int)> measurer;
    std::function<int(const char*, int, int)> window_measurer;
    std::function<double(unsigned char, int)> char_measurer;
    std::function<double(unsigned char, int)> window_char_measurer;
};

FontState& fonts() {
    static FontState s;
    return s;
}

// The font number without its style bits.
int Base_Font(int font) { return font & 0xFFFF; }

} // namespace

// Saves the current font on the stack and then selects the new one; Push_RFont takes it back. The
// two must be called in pairs, in this order.
void Pop_RFont(int font) {
    FontState& s = fonts();
    platform::Record_Call("Pop_RFont", {platform::Arg(font)});
    s.stack.push_back(s.font);
    s.font = font;
}

void Push_RFont() {
    FontState& s = fonts();
    platform::Record_Call("Push_RFont");
    // Without a saved font the current one stays selected.
    if (s.stack.empty()) return;
    s.font = s.stack.back();
    s.stack.pop_back();
}

void Set_RFont(int font) {
    platform::Record_Call("Set_RFont", {platform::Arg(font)});
    fonts().font = font;
}

int Current_RFont() { return fonts().font; }

int pxQTxX(const char* text, int n, int rect[4]) {
    int width = 0;
    int height = TEXT_FIXED_HEIGHT;
    if (text) {
        const int len = static_cast<int>(std::strlen(text));
        // Negative n means the whole text, and a larger n is cut to its length, so a measurer is
        // never asked to read past the terminator.
        if (n < 0 || n > len) n = len;
        const FontState& s = fonts();
        if (s.measurer) width = s.measurer(text, n, s.font);
        else if (s.window_measurer && !platform::Test_Mode()) width = s.window_measurer(text, n, s.font);
        else width = n * (platform::Font_Char_Width(s.font) + platform::Font_Char_Space(s.font));
    } else {
        // A null text has neither width nor height, whereas an empty one still has the line
        // height.
        height = 0;
    }
    // The order is left, right, top, bottom, not corner by corner.
    if (rect) {
        rect[0] = 0;
        rect[1] = width;
        rect[2] = 0;
        rect[3] = height;
    }
    return width;
}

// Gives the advance of one byte, choosing its source in the same order as pxQTxX. False means that
// only whole texts can be measured at present; *advance is then left untouched.
bool Char_Advance(unsigned char byte, int font, double* advance) {
    const FontState& s = fonts();
    if (s.char_measurer) {
        *advance = s.char_measurer(byte, font);
        return true;
    }
    // A text measurer without a matching char measurer must not be mixed with the fixed widths, or
    // single advances would disagree with the width pxQTxX gives.
    if (s.measurer) return false;
    if (s.window_char_measurer && !platform::Test_Mode()) {
        *advance = s.window_char_measurer(byte, font);
        return true;
    }
    if (s.window_measurer && !platform::Test_Mode()) return false;
    *advance = platform::Font_Char_Width(font) + platform::Font_Char_Space(font);
    return true;
}

namespace platform {

void Set_Char_Advance_Measurer(std::function<double(unsigned char, int)> measurer) {
    fonts().char_measurer = std::move(measurer);
}

void Set_Window_Char_Advance_Measurer(std::function<double(unsigned char, int)> measurer) {
    fonts().window_char_measurer = std::move(measurer);
}

void Set_Text_Measurer(std::function<int(const char*, int, int)> measurer) { fonts().measurer = std::move(measurer); }

void Set_Window_Text_Measurer(std::function<int(const char*, int, int)> measurer) {
    fonts().window_measurer = std::move(measurer);
}

int Font_Height(int font) { return Base_Font(font) == RFONT_FIXED_CELLS ? 14 : TEXT_FIXED_HEIGHT; }

// The 1 taken off here is the gap that Font_Char_Space returns, so both together make
// TEXT_FIXED_CHAR_WIDTH. Fixed cells have no gap and use the full cell width.
int Font_Char_Width(int font) {
    return Base_Font(font) == RFONT_FIXED_CELLS ? TEXT_FIXED_CELL_WIDTH : TEXT_FIXED_CHAR_WIDTH - 1;
}

int Font_Char_Space(int font) { return Base_Font(font) == RFONT_FIXED_CELLS ? 0 : 1; }

// Installed measurers stay in place; only the font selection and the saved fonts are dropped.
void Reset_Fonts() {
    fonts().font = RFONT_NORMAL;
    fonts().stack.clear();
}

// Registered below during static initialisation, so it runs with the other module resets without
// being called by name.
void Reset_Window_Library() {
    Reset_Fonts();
    Reset_Draw_State();
    Reset_Input();
    Reset_Prop_Sheets();
    Reset_Editors();
}

namespace {
// A host that runs many jobs in one process brings the window library back with the
// other module states.
const bool window_library_reset_registered = Register_Module_State_Reset(Reset_Window_Library);
} // namespace

} // namespace platform

// Pixel widths of mask texts: inline-coded texts and the standard widths.
#include <cstring>

#include "core_charset.h"
#include "counted_alloc.h"
#include "mask_helpers.h"
#include "mask_state.h"
#include "screen_text.h"
#include "textfile_trim.h"

namespace {

// Width of the bytes [from, to) of a writable text.
int Width_Stretch_Width(char* from, char* to) {
    // An empty or reversed stretch counts as 0, and the byte at to is left untouched.
    if (to <= from) return 0;
    // The stretch is ended by a temporary zero byte that is put back after measuring. When to is
    // the end of the text, this replaces the terminator with itself.
    const char kept = *to;
    *to = '\0';
    const int w = Text_Pixel_Width(from);
    *to = kept;
    return w;
}

} // namespace

int Coded_Text_Width(const char* text) {
    if (!text) return 0;
    const int n = static_cast<int>(std::strlen(text));
    // Measuring writes into the text, so it works on a copy that includes the terminator.
    char* copy = static_cast<char*>(Counted_Realloc(nullptr, n + 1, 1));
    std::memcpy(copy, text, static_cast<size_t>(n) + 1);
    const char code_byte = static_cast<char>(BYTE_INLINE_CODE);
    char* const end = copy + n;
    char* p = copy;
    int width = 0;
    for (;;) {
        char* code = std::strchr(p, code_byte);
        if (!code) {
            width += Width_Stretch_Width(p, end);
            break;
        }
        width += Width_Stretch_Width(p, code);
        // A code byte is followed by a letter, and its run reaches to the next code byte or the
        // text's end. With # as the code byte, "ab#Bcd#Eef" adds the widths of "ab", "cd" and
        // "ef". A code byte at the very end has no letter and gives an empty run.
        const char letter = code[1];
        char* run = letter ? code + 2 : code + 1;
        char* close = letter ? std::strchr(run, code_byte) : nullptr;
        char* run_end = close ? close : end;
        if (letter == 'C' || letter == 'c') {
            // In a C run, what stands before the first blank is not counted; without a blank the
            // run adds nothing. Runs of letters other than B and C add nothing either.
            char* blank = static_cast<char*>(std::memchr(run, ' ', static_cast<size_t>(run_end - run)));
            if (blank && blank + 1 < run_end) width += Width_Stretch_Width(blank + 1, run_end);
        } else if (letter == 'B' || letter == 'b') {
            width += Width_Stretch_Width(run, run_end);
        }
        // The next step starts after the closing code's letter, when anything follows it.
        if (!close || close[1] == '\0' || close[2] == '\0') break;
        p = close + 2;
    }
    double* block = reinterpret_cast<double*>(copy);
    Counted_Free_Double(&block);
    return width;
}

int Mask_Text_Width(const char* text, int font) {
    return Mask_Standard_Width(Mask_Measure(text, font), font);
}

// Measures count texts lying stride bytes apart and sizes the column for the widest. A null first
// or a count of 0 gives 33.
int Mask_Column_Width(const char* first, int stride, int count, int font) {
    int c = 0;
    for (int i = 0; first && i < count; ++i) {
        const int w = Mask_Measure(first + static_cast<long>(i) * stride, font);
        const int v = (w < 1 ? 2 : w + 5) - ((font & MASK_FONT_STYLE_BITS) ? 0 : 2);
        if (i == 0 || v > c) c = v;
    }
    // Rounds down to a multiple of 8 and adds 33. A widest text of 51 gives 54 in a plain font and
    // so 48 + 33 = 81; with a style bit it gives 56 and so 89.
    return c / 8 * 8 + 33;
}

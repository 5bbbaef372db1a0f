/*
 * Trims, pads and measures text. Trim_Copy and Pad_String each own a static buffer, so a result of
 * one outlives a call of the other but not a second call of the same function. Trim_In_Place and
 * Copy_Trim_Pad work in the caller's memory instead, the second building on the first.
 */
#include "textfile_trim.h"

#include <cctype>
#include <cstring>

#include "screen_text.h"
#include "ttool_strings.h"

namespace {

char trim_buffer[TRIM_BUFFER_SIZE];
char pad_buffer[TRIM_BUFFER_SIZE];

bool Is_White(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

} // namespace

char* Trim_Copy(const char* text) {
    Copy_String_Bounded(trim_buffer, text ? text : "", sizeof trim_buffer);
    Strip_Trailing_Blanks(trim_buffer);
    // The result may point into the middle of the buffer, behind the leading blanks.
    char* start = trim_buffer;
    while (*start == ' ') ++start;
    return start;
}

int Trimmed_Length(const char* text) {
    if (!text) return 0;
    int len = static_cast<int>(std::strlen(text));
    while (len > 0 && text[len - 1] == ' ') --len;
    return len;
}

char* Pad_String(const char* text, int n) {
    if (n < 0) n = 0;
    if (n > TRIM_BUFFER_SIZE - 1) n = TRIM_BUFFER_SIZE - 1;
    Copy_String_Bounded(pad_buffer, text ? text : "", static_cast<unsigned>(n) + 1);
    Pad_To_Length(pad_buffer, n);
    return pad_buffer;
}

int Trim_In_Place(char* text, int flags) {
    if (!text || !*text) return 0;
    int len = static_cast<int>(std::strlen(text));
    // The end goes first: a text of nothing but white space then has length 0, and the front scan
    // stops at once.
    if (flags & 2) {
        while (len > 0 && Is_White(text[len - 1])) --len;
        text[len] = '\0';
    }
    if (flags & 1) {
        int lead = 0;
        while (lead < len && Is_White(text[lead])) ++lead;
        if (lead > 0) {
            // The ranges overlap, hence memmove; the extra byte carries the terminator along.
            std::memmove(text, text + lead, static_cast<size_t>(len - lead) + 1);
            len -= lead;
        }
    }
    return len;
}

int Copy_Trim_Pad(const char* src, char* dst, int size, int flags) {
    if (!dst || size <= 0) return 0;
    Copy_String_Bounded(dst, src ? src : "", static_cast<unsigned>(size));
    int len = static_cast<int>(std::strlen(dst));
    if (flags & 3) len = Trim_In_Place(dst, flags & 3);
    // Padding follows trimming: " ab " with size 6 and flags 7 becomes "ab" and three blanks,
    // length 5.
    if (flags & 4) {
        Pad_To_Length(dst, size - 1);
        len = size - 1;
    }
    return len;
}

int Text_Pixel_Width(const char* text) {
    if (!text) return 0;
    int rect[4];
    pxQTxX(text, static_cast<int>(std::strlen(text)), rect);
    return rect[1] - rect[0];
}

int Text_Pixel_Width_Font(const char* text, int font) {
    // The width must be taken between the two font calls, because Text_Pixel_Width measures in
    // whatever font is current.
    Pop_RFont(font);
    const int width = Text_Pixel_Width(text);
    Push_RFont();
    return width;
}

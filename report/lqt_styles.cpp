/*
 * Tracks which inline styles are in force in a report text and swaps symbols for code sequences
 * without losing them. The public queries and the replacement both rest on Open_Before, which
 * looks only at the bytes ahead of a given offset. The buffer overload of the replacement wraps
 * the string one and adds the cut to the buffer size.
 */
#include "lqt_styles.h"

#include <cstring>

#include "core_charset.h"
#include "lqt_codes.h"

namespace {

// The styles re-opened after a replacement, in the order they are written.
const char* const kReopened[] = {
    LQT_IC_SUBSCRIPT ""_ct, LQT_IC_SUPERSCRIPT ""_ct, LQT_IC_UNDERSCORE ""_ct,
    LQT_IC_UNDERLINE ""_ct, LQT_IC_BOLD ""_ct,        LQT_IC_S ""_ct,
};

// Is code open at offset end of text (only the first end bytes count)?
bool Open_Before(const char* text, size_t end, const char* code) {
    const size_t code_len = std::strlen(code);
    if (code_len == 0 || end < code_len) return false;
    // The last occurrence that lies wholly before end.
    size_t last = end;  // none
    // A match starts at end - code_len at the latest, so the value end can stand for "no
    // occurrence".
    for (size_t i = 0; i + code_len <= end; ++i)
        if (std::memcmp(text + i, code, code_len) == 0) last = i;
    if (last == end) return false;
    // One regular code closes all styles at once, so only the stretch behind the last opening
    // matters; the comparison takes that code to be two bytes long.
    const char* regular = LQT_IC_REGULAR ""_ct;
    for (size_t j = last + code_len; j + 2 <= end; ++j)
        if (std::memcmp(text + j, regular, 2) == 0) return false;
    return true;
}

} // namespace

bool Lqt_Code_Open_At(const char* text, const char* code, const char* position) {
    if (!text || !code) return false;
    const size_t len = std::strlen(text);
    size_t end = len;
    if (position && position >= text && position <= text + len) end = static_cast<size_t>(position - text);
    return Open_Before(text, end, code);
}

bool Lqt_Subscript_Open_At(const char* text, const char* position) {
    return Lqt_Code_Open_At(text, LQT_IC_SUBSCRIPT ""_ct, position);
}
bool Lqt_Superscript_Open_At(const char* text, const char* position) {
    return Lqt_Code_Open_At(text, LQT_IC_SUPERSCRIPT ""_ct, position);
}
bool Lqt_Underscore_Open_At(const char* text, const char* position) {
    return Lqt_Code_Open_At(text, LQT_IC_UNDERSCORE ""_ct, position);
}
bool Lqt_Bold_Open_At(const char* text, const char* position) {
    return Lqt_Code_Open_At(text, LQT_IC_BOLD ""_ct, position);
}
bool Lqt_S_Open_At(const char* text, const char* position) {
    return Lqt_Code_Open_At(text, LQT_IC_S ""_ct, position);
}

std::string Lqt_Replace_Keep_Styles(const std::string& text, const char* pattern, const char* replacement) {
    if (!pattern || !*pattern) return text;
    const std::string with = replacement ? replacement : "";
    const size_t pattern_len = std::strlen(pattern);
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    for (size_t at = text.find(pattern, from); at != std::string::npos; at = text.find(pattern, from)) {
        out.append(text, from, at - from);
        // The styles open here, judged on the text as written so far.
        bool open[sizeof kReopened / sizeof kReopened[0]];
        // Judging out instead of text lets a second symbol see the codes re-opened after the
        // first. In bold text the first replacement leaves "╬/2╬r╬b", so at the next symbol bold
        // counts as open and superscript as closed.
        for (size_t k = 0; k < sizeof kReopened / sizeof kReopened[0]; ++k)
            open[k] = Open_Before(out.c_str(), out.size(), kReopened[k]);
        out += with;
        for (size_t k = 0; k < sizeof kReopened / sizeof kReopened[0]; ++k)
            if (open[k]) out += kReopened[k];
        // The search goes on behind the pattern in the source, so a replacement that contains the
        // pattern is not replaced again.
        from = at + pattern_len;
    }
    out.append(text, from, std::string::npos);
    return out;
}

int Lqt_Replace_Keep_Styles(char* text, const char* pattern, const char* replacement, int size) {
    if (!text) return 0;
    const std::string result = Lqt_Replace_Keep_Styles(std::string(text), pattern, replacement);
    // With size 10 at most 8 characters are copied and the terminator lands at index 8 or earlier.
    // Below size 2 the buffer stays as it was, but the length is still returned.
    if (size >= 2) {
        const size_t keep = result.size() < static_cast<size_t>(size - 2) ? result.size() : static_cast<size_t>(size - 2);
        std::memcpy(text, result.data(), keep);
        text[keep] = '\0';
    }
    return static_cast<int>(result.size());
}

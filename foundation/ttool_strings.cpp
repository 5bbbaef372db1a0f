#include "ttool_strings.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "core_charset.h"

namespace {

bool Is_White(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Replaces every byte of `from` by the byte at the same place in `to`.
int Map_Bytes(char* text, const char (&from)[3], const char (&to)[3]) {
    if (!text) return 0;
    int n = 0;
    for (; text[n]; ++n)
        for (int k = 0; k < 3; ++k)
            if (text[n] == from[k]) {
                text[n] = to[k];
                break;
            }
    return n;
}

constexpr char kPlain[3] = {' ', '\n', '\r'};
constexpr char kProtected[3] = {BYTE_PROTECTED_BLANK, BYTE_PROTECTED_LF, BYTE_PROTECTED_CR};

// Writes text with every run of white space as one blank into out (which may be
// text itself: the output never runs ahead of the input); returns the end.
char* Collapse_Into(const char* text, char* out) {
    bool in_white = false;
    for (const char* p = text; *p; ++p) {
        if (Is_White(*p)) {
            if (!in_white) *out++ = ' ';
            in_white = true;
        } else {
            *out++ = *p;
            in_white = false;
        }
    }
    *out = '\0';
    return out;
}

} // namespace

int Protect_Blanks(char* text) { return Map_Bytes(text, kPlain, kProtected); }

int Unprotect_Blanks(char* text) { return Map_Bytes(text, kProtected, kPlain); }

char Token_Text_Byte(char b) {
    switch (b) {
    case BYTE_PROTECTED_LF: return '2';
    case BYTE_PROTECTED_CR: return '3';
    case BYTE_PROTECTED_BLANK: return '_';
    // Line ends are written as their own bytes (Protect_Blanks); any other control byte
    // (a tab ends the token) shows as nothing.
    case '\n':
    case '\r': return b;
    default: return Control_Byte(b) ? '?' : b;
    }
}

char* Copy_String_Bounded(char* dst, const char* src, unsigned n) {
    if (!dst || !src || n == 0) return dst;
    unsigned i = 0;
    for (; i + 1 < n && src[i]; ++i) dst[i] = src[i];
    std::memset(dst + i, 0, n - i);
    return dst;
}

int Strip_Trailing_Blanks(char* text) {
    if (!text) return 0;
    int len = static_cast<int>(std::strlen(text));
    int stripped = 0;
    while (len > 0 && text[len - 1] == ' ') {
        text[--len] = '\0';
        ++stripped;
    }
    return stripped;
}

int Strip_Trailing_White(char* text) {
    if (!text) return 0;
    for (int i = static_cast<int>(std::strlen(text)) - 1; i >= 0; --i) {
        if (text[i] == ' ') text[i] = '\0';
        else if (text[i] != '\0' && text[i] != '\n') return i;
    }
    return -1;
}

char* Collapse_White_Space(const char* text) {
    if (!text) return nullptr;
    char* copy = static_cast<char*>(std::malloc(std::strlen(text) + 1));
    if (!copy) return nullptr;
    Collapse_Into(text, copy);
    return copy;
}

char* Collapse_White_Space_In_Place(char* text) {
    if (!text) return nullptr;
    return Collapse_Into(text, text);
}

void Pad_To_Length(char* text, int n) {
    if (!text || n < 0) return;
    int len = static_cast<int>(std::strlen(text));
    for (int i = len; i < n; ++i) text[i] = ' ';
    text[n] = '\0';
}

const char* Replace_Char_By_Text(const char* text, const char* ch, const char* with, int* count) {
    int found = 0;
    if (text && ch && *ch)
        for (const char* p = text; *p; ++p)
            if (*p == *ch) ++found;
    if (count) *count = found;
    if (!text) return nullptr;
    if (found == 0) return text;
    if (!with) with = "";
    const size_t len = std::strlen(text), wlen = std::strlen(with);
    char* out = static_cast<char*>(std::malloc(len - static_cast<size_t>(found) + static_cast<size_t>(found) * wlen + 1));
    if (!out) return nullptr;
    char* o = out;
    for (const char* p = text; *p; ++p) {
        if (*p == *ch) {
            std::memcpy(o, with, wlen);
            o += wlen;
        } else {
            *o++ = *p;
        }
    }
    *o = '\0';
    return out;
}

int Find_Text_From(unsigned offset, const char* text, const char* pattern) {
    if (!text || !pattern) return -1;
    if (offset > std::strlen(text)) return 0;
    const char* hit = std::strstr(text + offset, pattern);
    return hit ? static_cast<int>(hit - text) : -1;
}

int Count_Words(const char* text) {
    if (!text) return 0;
    int words = 0;
    bool in_word = false;
    for (const char* p = text; *p; ++p) {
        const bool white = Is_White(*p);
        if (!white && !in_word) ++words;
        in_word = !white;
    }
    return words;
}

int Split_Words(char* text, int* count, char*** words) {
    const int n = Count_Words(text);
    if (n == 0 || !count || !words) return 0;
    char** list = static_cast<char**>(std::calloc(static_cast<size_t>(n), sizeof(char*)));
    if (!list) return 0;
    const char* p = text;
    for (int w = 0; w < n; ++w) {
        while (Is_White(*p)) ++p;
        const char* start = p;
        while (*p && !Is_White(*p)) ++p;
        const size_t len = static_cast<size_t>(p - start);
        list[w] = static_cast<char*>(std::malloc(len + 1));
        if (!list[w]) {
            for (int k = 0; k < w; ++k) std::free(list[k]);
            std::free(list);
            return 0;
        }
        std::memcpy(list[w], start, len);
        list[w][len] = '\0';
    }
    *count = n;
    *words = list;
    return 1;
}

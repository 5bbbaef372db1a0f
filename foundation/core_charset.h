#pragma once
// The engineering core's 8-bit character set: code page 850 for letters, with byte
// slots of the system's own for engineering symbols and Greek letters. This module
// holds the one mapping between these bytes and Unicode, in both directions.
//
// Core string literals are written readably in UTF-8 and turned into core bytes at
// compile time with the suffix _ct:
//
//     const char* t = "ständige Lasten"_ct;   // 0x84 for ä
//
// A character without a byte of its own (one that would not come back unchanged)
// does not compile. A byte that must be written explicitly — because a text carries
// it against the table, or because it has no character — is spliced in with one of
// the named CT_BYTE_* literals below, by literal concatenation:
//
//     "Beiwert " CT_BYTE_PSI_AS_CAPITAL "0"_ct
#include <cstddef>
#include <cstdint>

namespace core_charset {

struct CoreEncodeEntry {
    char16_t unicode;
    unsigned char byte;
};

#include "core_charset_tables.inc"

// First code point of the range through which a literal names a raw byte:
// U+F700 + byte stands for that byte.
inline constexpr char32_t kRawByteBase = 0xF700;

// Unicode character of a core byte.
constexpr char16_t Decode_Byte(unsigned char b) { return kCoreDecode[b]; }

// Core byte of a Unicode character, or -1 when the character has none (the runtime
// conversion then writes '?', as the platform's codec substitutes it).
constexpr int Encode_Char(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    size_t lo = 0, hi = sizeof(kCoreEncode) / sizeof(kCoreEncode[0]);
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        if (kCoreEncode[mid].unicode < c) lo = mid + 1;
        else hi = mid;
    }
    if (lo < sizeof(kCoreEncode) / sizeof(kCoreEncode[0]) && kCoreEncode[lo].unicode == c)
        return kCoreEncode[lo].byte;
    return -1;
}

// True when the character has a byte that decodes back to it.
constexpr bool Has_Exact_Byte(char32_t c) {
    int b = Encode_Char(c);
    return b >= 0 && kCoreDecode[b] == c;
}

namespace detail {

template <size_t N>
struct Utf8Text {
    char chars[N]{};
    consteval Utf8Text(const char (&s)[N]) {
        for (size_t i = 0; i < N; ++i) chars[i] = s[i];
    }
};

void no_core_byte_for_this_character(); // not constexpr: calling it stops compilation
void malformed_utf8_in_core_literal();

template <size_t N>
struct CoreBytes {
    char data[N]{};
    size_t size = 0;
};

template <size_t N>
consteval CoreBytes<N> Encode_Literal(const char (&s)[N]) {
    CoreBytes<N> out{};
    size_t i = 0;
    while (i + 1 < N) { // the last char is the literal's NUL
        unsigned char c0 = static_cast<unsigned char>(s[i]);
        char32_t cp = 0;
        size_t len = 0;
        if (c0 < 0x80) { cp = c0; len = 1; }
        else if ((c0 & 0xE0) == 0xC0) { cp = c0 & 0x1F; len = 2; }
        else if ((c0 & 0xF0) == 0xE0) { cp = c0 & 0x0F; len = 3; }
        else if ((c0 & 0xF8) == 0xF0) { cp = c0 & 0x07; len = 4; }
        else malformed_utf8_in_core_literal();
        if (i + len > N - 1) malformed_utf8_in_core_literal();
        for (size_t k = 1; k < len; ++k) {
            unsigned char ck = static_cast<unsigned char>(s[i + k]);
            if ((ck & 0xC0) != 0x80) malformed_utf8_in_core_literal();
            cp = (cp << 6) | (ck & 0x3F);
        }
        i += len;
        int b;
        if (cp >= kRawByteBase && cp <= kRawByteBase + 0xFF) b = static_cast<int>(cp - kRawByteBase);
        else if (Has_Exact_Byte(cp)) b = Encode_Char(cp);
        else { no_core_byte_for_this_character(); b = 0; }
        out.data[out.size++] = static_cast<char>(b);
    }
    out.data[out.size] = '\0';
    return out;
}

template <Utf8Text S>
struct CoreLiteral {
    static constexpr CoreBytes<sizeof(S.chars)> value = Encode_Literal(S.chars);
};

} // namespace detail
} // namespace core_charset

// "text"_ct: the core bytes of a UTF-8 literal (static storage, NUL-terminated).
template <core_charset::detail::Utf8Text S>
constexpr const char* operator""_ct() {
    return core_charset::detail::CoreLiteral<S>::value.data;
}

// Named raw bytes for splicing into _ct literals (each stands for exactly one byte).
#define CT_BYTE_INLINE_CODE "\uF7CE"        // 0xCE: starts an inline report code
#define CT_BYTE_QUOTE_OPEN "\uF7AE"         // 0xAE: opens a quoted file string
#define CT_BYTE_QUOTE_CLOSE "\uF7AF"        // 0xAF: closes a quoted file string
#define CT_BYTE_PSI_AS_CAPITAL "\uF7B8"     // 0xB8: ψ as several calculation and report texts carry it
#define CT_BYTE_THETA_ALT "\uF7B0"          // 0xB0: θ as several calculation and report texts carry it
#define CT_BYTE_GE_LIST "\uF7F2"            // 0xF2: read as ≥ by the list output
#define CT_BYTE_LE_DECODE "\uF7F3"          // 0xF3: ≤ as the core's messages carry it

// The same bytes as char constants.
inline constexpr char BYTE_INLINE_CODE = '\xCE';
inline constexpr char BYTE_QUOTE_OPEN = '\xAE';
inline constexpr char BYTE_QUOTE_CLOSE = '\xAF';
inline constexpr char BYTE_PSI_AS_CAPITAL = '\xB8';
inline constexpr char BYTE_THETA_ALT = '\xB0';
inline constexpr char BYTE_GE_LIST = '\xF2';
inline constexpr char BYTE_LE_DECODE = '\xF3';

// Whether the byte shows as a control character (a line feed, a tab, ...): as nothing
// in a window, and a line feed or carriage return ends the line of a text file. The
// core's symbol slots below 0x20 (¤ ¶ §) are characters.
constexpr bool Control_Byte(char b) {
    const char16_t c = core_charset::Decode_Byte(static_cast<unsigned char>(b));
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// The byte that stands inside a quoted text for b: the double quote for the two bytes
// that open and close a quoted text, '?' for a control byte (a line end would cut the
// text and take its line's rest for the next field), else b. Every writer of a quoted
// text puts its bytes through it, whatever the text holds (typed names never hold those
// bytes; names read from imports and other programs' files may). See typed_text.h.
constexpr char Quoted_Text_Byte(char b) {
    if (b == BYTE_QUOTE_OPEN || b == BYTE_QUOTE_CLOSE) return '"';
    return Control_Byte(b) ? '?' : b;
}

#include "ctext_convert.h"

#include <cstdlib>
#include <cstring>

#include "core_charset.h"

QString CText_to_QString(const char* text) {
    QString out;
    if (!text) return out;
    size_t n = std::strlen(text);
    out.reserve(static_cast<int>(n));
    for (size_t i = 0; i < n; ++i)
        out.append(QChar(core_charset::Decode_Byte(static_cast<unsigned char>(text[i]))));
    return out;
}

char* QString_to_CText(const QString& text) {
    // One byte per character; a character without a byte becomes the codec's
    // substitute '?'. A character beyond the Basic Multilingual Plane (two UTF-16
    // units) is one character and so becomes one '?'.
    const int n = text.size();
    char* out = static_cast<char*>(std::malloc(static_cast<size_t>(n) + 1));
    if (!out) return nullptr;
    int len = 0;
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.unicode() == 0) break; // the text ends at its first NUL
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            out[len++] = '?';
            ++i;
            continue;
        }
        const int b = core_charset::Encode_Char(c.unicode());
        out[len++] = static_cast<char>(b < 0 ? '?' : b);
    }
    out[len] = '\0';
    return out;
}

QString QString_Through_CText(const QString& text) {
    char* c = QString_to_CText(text);
    QString out = CText_to_QString(c);
    std::free(c);
    return out;
}

/*
 * Converts text one character at a time through core_charset, so either direction keeps the
 * length.
 */
#include "core_text_qt.h"

#include "../../foundation/core_charset.h"

QString Core_To_QString(const std::string& text) {
    QString out;
    out.reserve(static_cast<int>(text.size()));
    // The unsigned type keeps bytes from 128 up from turning negative.
    for (unsigned char b : text) out.append(QChar(core_charset::Decode_Byte(b)));
    return out;
}

std::string QString_To_Core(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar c : text) {
        const int b = core_charset::Encode_Char(c.unicode());
        out.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

#include "typed_text.h"

#include <QStringList>

#include "core_charset.h"
#include "ttool_strings.h"

namespace {

// Whether the character shows as a printable ASCII character.
constexpr bool Plain_Ascii(char16_t c) { return c >= 0x20 && c < 0x7F; }

// Whether the character is a control character: it shows as nothing, or breaks the line.
constexpr bool Control_Char(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// Whether the field keeps its line feeds (a text of several lines, the report's remarks).
constexpr bool Keeps_Lines(Text_Field field) { return field == Text_Field::Lines || field == Text_Field::Report; }

// What a window shows for the byte.
char16_t Shown(unsigned char b, Text_Field field) {
    return field == Text_Field::Latin1 ? static_cast<char16_t>(b) : core_charset::Decode_Byte(b);
}

// The byte of a character in a core text (Quoted, Name, Token, Lines, Report): the conversion's
// byte where it shows as the character and may stand in the field; otherwise the plain
// character it shows as, or '?'.
unsigned char Plain_Core_Byte(char32_t c, Text_Field field) {
    if (c == '\n' && Keeps_Lines(field)) return '\n';
    if (Control_Char(c)) return '?';
    if (c == 0xAB || c == 0xBB) return '"';  // « »: their bytes open and close a quoted text
    const int b = core_charset::Encode_Char(c);
    if (b < 0) return '?';
    const char byte = static_cast<char>(b);
    if (field != Text_Field::Token && Quoted_Text_Byte(byte) != byte) return static_cast<unsigned char>(Quoted_Text_Byte(byte));
    // In the report the byte would start a code and show as nothing.
    if (field == Text_Field::Report && byte == BYTE_INLINE_CODE) return '?';
    if (field == Text_Field::Token && Token_Text_Byte(byte) != byte) return static_cast<unsigned char>(Token_Text_Byte(byte));
    const char16_t shown = core_charset::Decode_Byte(static_cast<unsigned char>(b));
    if (shown == c) return static_cast<unsigned char>(b);
    // Shown as an ASCII character: stored as that character, which every reader shows
    // alike. Shown as another character (€ as Ç): the code page lacks it.
    return Plain_Ascii(shown) ? static_cast<unsigned char>(shown) : '?';
}

// In a name of the managers an apostrophe, typed or shown for a typographic one (’), is
// the backquote: their export writes names between apostrophes.
unsigned char Core_Byte(char32_t c, Text_Field field) {
    const unsigned char b = Plain_Core_Byte(c, field);
    return b == '\'' && field == Text_Field::Name ? '`' : b;
}

// The byte of a character in a Latin-1 text: its own, or the ASCII character the core
// shows for it ("„" as ",", as in the core's texts), or '?'.
unsigned char Latin1_Byte(char32_t c) {
    if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    const int b = core_charset::Encode_Char(c);
    const char16_t shown = b < 0 ? u'?' : core_charset::Decode_Byte(static_cast<unsigned char>(b));
    return Plain_Ascii(shown) && !Control_Char(c) ? static_cast<unsigned char>(shown) : '?';
}

// Calls f(typed character, its stored byte) for each character of the text (a
// character beyond the Basic Multilingual Plane is its two UTF-16 units).
template <class F>
void Each_Typed_Char(const QString& typed, Text_Field field, F f) {
    const int n = typed.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = typed.at(i);
        if (c.unicode() == 0) break;
        if (c.isHighSurrogate() && i + 1 < n && typed.at(i + 1).isLowSurrogate()) {
            f(typed.mid(i, 2), static_cast<unsigned char>('?'));
            ++i;
            continue;
        }
        // The line end of another system: its line feed follows.
        if (Keeps_Lines(field) && c == QLatin1Char('\r') && i + 1 < n && typed.at(i + 1) == QLatin1Char('\n'))
            continue;
        f(QString(c), field == Text_Field::Latin1 ? Latin1_Byte(c.unicode()) : Core_Byte(c.unicode(), field));
    }
}

// How the note names a typed character: itself, or a control character by its name (it
// would show as nothing, or break the note's line).
QString Named(const QString& typed_char) {
    const char16_t c = typed_char.at(0).unicode();
    if (typed_char.size() > 1 || !Control_Char(c)) return typed_char;
    if (c == '\n' || c == '\r' || c == 0x0B || c == 0x0C || c == 0x85) return QStringLiteral("Zeilenumbruch");
    if (c == '\t') return QStringLiteral("Tabulator");
    return QStringLiteral("Steuerzeichen");
}

} // namespace

std::string Typed_Text_Bytes(const QString& typed, Text_Field field) {
    std::string out;
    out.reserve(static_cast<size_t>(typed.size()));
    Each_Typed_Char(typed, field, [&out](const QString&, unsigned char b) { out.push_back(static_cast<char>(b)); });
    return out;
}

QString Typed_Text_Shown(const QString& typed, Text_Field field) {
    QString out;
    out.reserve(typed.size());
    Each_Typed_Char(typed, field, [&out, field](const QString&, unsigned char b) { out.append(QChar(Shown(b, field))); });
    return out;
}

QString Typed_Text_Note(const QString& typed, Text_Field field) {
    QString pairs;
    QStringList listed;
    Each_Typed_Char(typed, field, [&](const QString& typed_char, unsigned char b) {
        const QChar shown(Shown(b, field));
        if (typed_char == QString(shown)) return;
        const QString name = Named(typed_char);
        if (listed.contains(name)) return;
        listed.append(name);
        if (!pairs.isEmpty()) pairs += QStringLiteral("  ");
        pairs += name + QChar(0x2192) + shown;
    });
    if (pairs.isEmpty()) return QString();
    return (field == Text_Field::Report ? QStringLiteral("Im Bericht werden ersetzt: ")
                                        : QStringLiteral("Nicht speicherbare Zeichen werden ersetzt: ")) +
           pairs;
}

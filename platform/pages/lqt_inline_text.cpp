/*
 * Splits the bytes of a text line into styled elements. Decode_Line walks the bytes, lets the
 * codes change the caller's style and puts a copy of the current style on each element; brace
 * codes go to Brace_Code, which reads their numbers with Brace_Numbers. Because the style is
 * passed by reference, it lasts from one call to the next.
 */
#include "lqt_inline_text.h"

#include <charconv>
#include <string>

#include "../../foundation/core_charset.h"

namespace lqt {

namespace {

constexpr char INLINE_CODE = static_cast<char>(0xCE);

// Stops at the first token that is not wholly a number, so "1 2 x 3" gives 1 and 2. The range test
// is written negated so that nan, which from_chars accepts, ends the list too.
std::vector<double> Brace_Numbers(std::string_view s) {
    std::vector<double> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ') ++j;
        if (j > i) {
            double v = 0.0;
            auto [p, ec] = std::from_chars(s.data() + i, s.data() + j, v);
            if (ec != std::errc() || p != s.data() + j) break;
            // Colours and fill patterns are whole numbers: a number beyond int's range
            // (or none at all) ends the code's numbers, and a code short of its numbers
            // is left out like an unknown one.
            if (!(v > -2147483649.0 && v < 2147483648.0)) break;
            out.push_back(v);
        }
        i = j;
    }
    return out;
}

void Brace_Code(std::string_view body, Text_Style& style, std::vector<Text_Element>& out) {
    // The letter may follow the brace directly or after a second code byte.
    if (!body.empty() && body[0] == INLINE_CODE) body.remove_prefix(1);
    if (body.empty()) return;
    const char letter = body[0];
    const std::vector<double> n = Brace_Numbers(body.substr(1));
    Text_Element e;
    e.style = style;
    switch (letter) {
    case 'C':
        if (n.size() >= 4 && n[0] == 1.0)
            style.colour = QColor(qBound(0, int(n[1]), 255), qBound(0, int(n[2]), 255), qBound(0, int(n[3]), 255));
        else
            style.colour = Qt::black;
        return;
    case 'L':
        if (n.size() < 5) return;
        e.kind = Text_Element::frame_line;
        // The first number is dropped here, while the area code below keeps it as the pattern in
        // v[0].
        for (int k = 0; k < 4; ++k) e.v[k] = n[k + 1];
        out.push_back(e);
        return;
    case 'R':
        if (n.size() < 5) return;
        e.kind = Text_Element::frame_area;
        for (int k = 0; k < 5; ++k) e.v[k] = n[k];
        out.push_back(e);
        return;
    default:
        return;
    }
}

} // namespace

std::vector<Text_Element> Decode_Line(std::string_view s, Text_Style& style) {
    std::vector<Text_Element> out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != INLINE_CODE) {
            Text_Element e;
            e.c = QChar(core_charset::Decode_Byte(static_cast<unsigned char>(s[i])));
            e.style = style;
            out.push_back(e);
            continue;
        }
        // A code byte at the very end of the line has no letter and is dropped.
        if (i + 1 >= s.size()) break;
        const char code = s[++i];
        switch (code) {
        case 'r': style.bold = style.underline = false; style.script = 0; break;
        case 'b': case 'H': style.bold = true; break;
        case 'u': case '_': style.underline = true; break;
        case '\\': case 'T': style.script = -1; break;
        case '/': style.script = 1; break;
        case 't': {
            Text_Element e;
            e.kind = Text_Element::tab;
            e.style = style;
            out.push_back(e);
            break;
        }
        case '{': {
            const std::size_t close = s.find('}', i + 1);
            // Without a closing brace the code takes the rest of the line, so none of it shows as
            // text.
            const std::size_t end = close == std::string_view::npos ? s.size() : close;
            Brace_Code(s.substr(i + 1, end - i - 1), style, out);
            // Left on the brace itself; the loop's ++i steps past it.
            i = end;
            break;
        }
        default: break;
        }
    }
    return out;
}

// Tabs are left out without a blank in their place, so words parted only by a tab run together.
QString Plain_Text(std::string_view bytes) {
    Text_Style style;
    QString out;
    for (const Text_Element& e : Decode_Line(bytes, style))
        if (e.kind == Text_Element::character) out.append(e.c);
    return out;
}

} // namespace lqt

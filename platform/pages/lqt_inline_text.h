#pragma once
// A text line of the list file with its inline codes (0xCE and a letter, or a brace
// code up to "}") as a sequence of styled characters and layout marks.
//
//     r  back to regular (bold, underline, sub- and superscript end; the colour stays)
//     b, H  bold            u, _  underlined
//     \, T  subscript       /     superscript
//     t  tab to the next tab stop
//     {C 1 r g b}  text colour      {C 768}  the default colour again
//     {L 0 x1 x2 y1 y2}  a line across the text line, in fractions of its width and
//                        height (x -1 -1: the whole width)
//     {R n x1 x2 ya yb}  an area filled with pattern n (-1 -1 -1 -1: the whole line)
// Every other code takes no room and changes nothing (the heading marker "@", "s").
// Bytes are decoded with the core character table.
#include <QChar>
#include <QColor>
#include <string_view>
#include <vector>

namespace lqt {

struct Text_Style {
    bool bold = false;
    bool underline = false;
    int script = 0;           // -1 subscript, 1 superscript
    QColor colour = Qt::black;
    bool operator==(const Text_Style&) const = default;
};

struct Text_Element {
    enum Kind { character, tab, frame_line, frame_area };
    Kind kind = character;
    QChar c;
    Text_Style style;
    double v[5] = {0, 0, 0, 0, 0};  // line: x1 x2 y1 y2; area: pattern x1 x2 ya yb
};

// Decodes one line; the style carries over to the next line of the same text.
std::vector<Text_Element> Decode_Line(std::string_view bytes, Text_Style& style);

// The plain characters of a text: core bytes decoded, codes left out.
QString Plain_Text(std::string_view bytes);

} // namespace lqt

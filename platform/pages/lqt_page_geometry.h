#pragma once
// The page of a printed report: A4 portrait with the text column the list writers
// write for, and the paragraph styles as the column holds them.
//
// Every report gets the same pages: 2.0 cm margins at the left, the top and the
// bottom, a text column of 17 cm (the width the writers measure their lines against),
// the position title as a header line and "Seite n von m" as a footer line, both
// inside the margins. Lengths are centimetres from the page's top left corner.
//
// Paragraph styles hold a fixed number of characters per 17 cm (the writers' own line
// capacities). The font of a style is Liberation Sans sized so that that many digits
// fill 17 cm exactly; body text of the same capacity then fits its line too, since
// digits are among the widest lower-case glyphs. Style 5 (titles and level-1
// headings) is bold. Line pitch: 0.38 cm for the 106-character styles, the writers'
// line (0.38 cm moves, 0.38 cm frame lines); 0.286 cm for notes (style 3), the
// writers' small line; every other style in proportion to its font size.
namespace lqt {

inline constexpr double PAGE_WIDTH = 21.0;
inline constexpr double PAGE_HEIGHT = 29.7;
inline constexpr double MARGIN_LEFT = 2.0;
inline constexpr double MARGIN_TOP = 2.0;
inline constexpr double MARGIN_BOTTOM = 2.0;
inline constexpr double TEXT_WIDTH = 17.0;

// Header: the title's baseline, the rule under it; the body starts below.
inline constexpr double HEADER_BASELINE = MARGIN_TOP + 0.35;
inline constexpr double HEADER_RULE = MARGIN_TOP + 0.5;
inline constexpr double BODY_TOP = MARGIN_TOP + 0.8;
// Footer: the body ends above it; its text's baseline.
inline constexpr double BODY_BOTTOM = PAGE_HEIGHT - MARGIN_BOTTOM - 0.6;
inline constexpr double FOOTER_BASELINE = PAGE_HEIGHT - MARGIN_BOTTOM - 0.15;
inline constexpr double BODY_HEIGHT = BODY_BOTTOM - BODY_TOP;

// Characters per 17 cm of the styles 0..10; other styles hold 96.
inline constexpr int STYLE_CAPACITY[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
inline constexpr int OTHER_STYLE_CAPACITY = 96;
// The style of table rows, graphic texts without a height and the header and footer.
inline constexpr int TABLE_STYLE = 7;

constexpr int Style_Capacity(int style) {
    return style >= 0 && style <= 10 ? STYLE_CAPACITY[style] : OTHER_STYLE_CAPACITY;
}

// Width of one character of a style: the width of a digit.
constexpr double Style_Char_Width(int style) { return TEXT_WIDTH / Style_Capacity(style); }

constexpr double Style_Pitch(int style) {
    if (style == 3) return 0.286;
    return 0.38 * STYLE_CAPACITY[7] / Style_Capacity(style);
}

constexpr bool Style_Bold(int style) { return style == 5; }

} // namespace lqt

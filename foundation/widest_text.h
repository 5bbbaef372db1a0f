#pragma once
// The widest of many texts in one screen font, without shaping each of them. Measuring
// a text shapes it (some 40,000 instructions for a load case's entry text), and a list
// of ten thousand load cases would spend most of its time on texts whose width is not
// the largest. A text is never wider than its bound: the sum of its characters'
// advances, each found once, rounded up, plus SLACK_PIXELS for kerning that widens
// (where the measurer gives whole texts in whole pixels only, each character measured
// alone and half a pixel a character more for their rounding); the texts are measured
// in the order of their bounds, until no bound left reaches the widest measured. Where more than MOST_MEASURED would have to
// be measured (thousands of texts of one shape), the largest bound left stands in: a
// little wider than the widest text, never narrower.
#include <vector>

struct WIDEST_TEXT {
    static constexpr int SLACK_PIXELS = 2;
    static constexpr int MOST_MEASURED = 256;

    int width = 0;              // the widest text's width (or the bound that stands in)
    std::vector<int> bounds;    // of each text, in the order given: its bound (0 for null)
    int measured = 0;           // how many texts were measured whole
};

// The texts (null ones are empty) in the font, as Text_Pixel_Width_Font measures them.
WIDEST_TEXT Widest_Text(const std::vector<const char*>& texts, int font);

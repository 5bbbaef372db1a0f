#include "widest_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "screen_text.h"
#include "textfile_trim.h"

WIDEST_TEXT Widest_Text(const std::vector<const char*>& texts, int font) {
    WIDEST_TEXT out;
    out.bounds.assign(texts.size(), 0);
    // Each byte's advance, found where it first occurs: with its fraction where the
    // measurer knows it, else as a text of one character (rounded: half a pixel a
    // character more in the bound).
    std::array<double, 256> advance;
    std::array<bool, 256> known{};
    bool fraction = true;
    for (size_t i = 0; i < texts.size(); ++i) {
        const unsigned char* t = reinterpret_cast<const unsigned char*>(texts[i]);
        if (!t || !*t) continue;
        double sum = 0;
        int n = 0;
        for (; *t; ++t, ++n) {
            if (!known[*t]) {
                if (!Char_Advance(*t, font, &advance[*t])) {
                    const char one[2] = {static_cast<char>(*t), 0};
                    advance[*t] = Text_Pixel_Width_Font(one, font);
                    fraction = false;
                }
                known[*t] = true;
            }
            sum += advance[*t];
        }
        const int rounding = fraction ? 0 : (n + 1) / 2;
        out.bounds[i] = static_cast<int>(std::ceil(sum - 1e-6)) + rounding + WIDEST_TEXT::SLACK_PIXELS;
    }
    std::vector<size_t> order(texts.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return out.bounds[a] > out.bounds[b]; });
    for (size_t i : order) {
        if (out.bounds[i] <= out.width) break;  // no text left can be wider
        if (out.measured == WIDEST_TEXT::MOST_MEASURED) {
            out.width = out.bounds[i];
            break;
        }
        out.width = std::max(out.width, Text_Pixel_Width_Font(texts[i], font));
        ++out.measured;
    }
    return out;
}

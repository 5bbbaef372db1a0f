/*
 * Builds the text in a fixed order: digits without a negative zero, trimming, padding, then the
 * bounded copy. Trimming must come before padding, so that the field is filled up around the
 * shortened text.
 */
#include "lqt_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace {

std::string Fixed(double value, int decimals) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // 1e308 with 15 decimals needs 325 characters.
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    std::string s(text, result.ptr);
    // A value that rounds to zero carries no sign.
    if (!s.empty() && s[0] == '-' && s.find_first_not_of("0.", 1) == std::string::npos) s.erase(0, 1);
    return s;
}

} // namespace

int formatNumber(double value, unsigned flags, int width, int /*reserved*/, int decimals, char* out, size_t size) {
    std::string s = Fixed(value, std::clamp(decimals, 0, 15));
    // Without the test for a point, "100" written with no decimals would be trimmed to "1".
    if ((flags & LQT_FN_TRIM_ZEROS) && s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    if (!(flags & LQT_FN_NO_PADDING) && width > 0 && s.size() < static_cast<size_t>(width))
        s.insert(0, static_cast<size_t>(width) - s.size(), ' ');
    // A null out or size 0 skips the copy, so a caller can ask for the length alone.
    if (out && size > 0) {
        const size_t n = std::min(s.size(), size - 1);
        std::memcpy(out, s.data(), n);
        out[n] = '\0';
    }
    return static_cast<int>(s.size());
}

#pragma once
// Numbers as field texts for the list output (table cells, sums, factors).
//
// formatNumber is this program's own and deterministic: the same double gives the same
// bytes on every machine and under every locale.
//   - The value is written in fixed notation with `decimals` decimals (0..15; outside
//     that range clamped), rounded correctly from the double's exact binary value
//     (std::to_chars with a precision: the digits "%.*f" gives in the C locale, an
//     exact tie going to the even last digit). The decimal separator is always ".".
//   - A value that rounds to zero is written without a minus sign ("0.00", never
//     "-0.00").
//   - flags LQT_FN_TRIM_ZEROS (16): trailing zeros of the decimals are dropped, and the
//     point with them when none remains ("1.50" gives "1.5", "2.00" gives "2"). With
//     decimals 0 nothing changes, so the table writer's "16 when no decimals" writes
//     whole numbers.
//   - flags LQT_FN_NO_PADDING (2): the text alone; otherwise it is right-aligned in a
//     field of `width` characters (a longer text is written whole, never cut).
//   - Every other flag bit, and the argument `reserved`, are accepted and have no
//     effect (callers pass 0 there, the factor table 5).
//   - A value that is not finite is written "nan", "inf" or "-inf".
// The text goes into out (size bytes, always terminated when size > 0). Returns the
// length of the whole text; when that is size or more, out holds only its beginning.
#include <cstddef>

inline constexpr unsigned LQT_FN_NO_PADDING = 0x2;
inline constexpr unsigned LQT_FN_TRIM_ZEROS = 0x10;

int formatNumber(double value, unsigned flags, int width, int reserved, int decimals, char* out, size_t size);
// The same into a character array, bounded by the array's own size.
template <size_t N>
int formatNumber(double value, unsigned flags, int width, int reserved, int decimals, char (&out)[N]) {
    return formatNumber(value, flags, width, reserved, decimals, out, N);
}

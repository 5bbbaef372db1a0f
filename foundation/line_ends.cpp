#include "line_ends.h"

namespace {

// Whether the byte at i is the carriage return of a CR LF.
bool Cr_Of_Cr_Lf(std::string_view bytes, size_t i) {
    return bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
}

} // namespace

LINE_END Line_End_Of(std::string_view bytes, LINE_END without_any) {
    const size_t feed = bytes.find('\n');
    if (feed == std::string_view::npos) return without_any;
    return feed > 0 && bytes[feed - 1] == '\r' ? LINE_END::crlf : LINE_END::lf;
}

std::string Lf_Lines(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i)
        if (!Cr_Of_Cr_Lf(bytes, i)) out.push_back(bytes[i]);
    return out;
}

size_t Offset_In_Bytes(std::string_view bytes, size_t lf_offset) {
    size_t i = 0;
    for (size_t taken = 0; i < bytes.size(); ++i) {
        if (Cr_Of_Cr_Lf(bytes, i)) {
            // The line feed of a CR LF is named by its carriage return: where its line ends.
            if (taken == lf_offset) return i;
            continue;
        }
        if (taken++ == lf_offset) return i;
    }
    return i;
}

std::string With_Line_End(std::string_view text, LINE_END end) {
    if (end == LINE_END::lf) return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n') out.push_back('\r');
        out.push_back(c);
    }
    return out;
}

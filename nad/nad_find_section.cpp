/*
 * Scans a text file forward for the line that opens a block and keeps the starting position, so
 * that a search ending at the stop line or the end of the file can be undone.
 */
#include "nad_find_section.h"

#include <cstring>

#include "nad_parameter_set.h"
#include "textfile.h"

namespace {

constexpr int kLineSize = 300; // at most 299 characters of a line are looked at

bool Begins_With(const char* line, const char* prefix, size_t n) {
    return std::strncmp(line, prefix, n) == 0;
}

} // namespace

int NAD_Find_Section(FILE* f, const char* prefix, const char* stop, int* value) {
    if (!f || !prefix) return 0;
    fpos_t start;
    if (std::fgetpos(f, &start) != 0) return 0;
    const size_t prefix_len = std::strlen(prefix);
    const size_t stop_len = stop ? std::strlen(stop) : 0;
    char line[kLineSize];
    for (;;) {
        // 1 stands for an empty line and for the end of the file.
        if (Read_Line_Bounded(f, line, kLineSize) == 1 && std::feof(f)) break;
        // The prefix is tested before the stop, so a prefix that itself begins with the stop text
        // is still found.
        if (Begins_With(line, prefix, prefix_len)) {
            int v;
            if (value && std::sscanf(line + prefix_len, "%d", &v) == 1) *value = v;
            return 1;
        }
        if (stop_len > 0 && Begins_With(line, stop, stop_len)) {
            std::fsetpos(f, &start);
            return 2;
        }
        if (NAD_Verbose && line[0] != '\0') std::printf("***** Spooling *****: %s\n", line);
    }
    // fsetpos resets only the end-of-file mark; clearerr drops a read error as well.
    std::clearerr(f);
    std::fsetpos(f, &start);
    return 0;
}

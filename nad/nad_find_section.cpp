#include "nad_find_section.h"

#include <cstring>

#include "nad_parameter_set.h"

namespace {

bool Begins_With(const char* line, const char* prefix, size_t n) {
    return std::strncmp(line, prefix, n) == 0;
}

// Consumes the rest of a line that did not fit into the buffer.
void Skip_Rest_Of_Line(FILE* f, const char* line) {
    size_t len = std::strlen(line);
    if (len > 0 && line[len - 1] == '\n') return;
    int c;
    while ((c = std::fgetc(f)) != EOF && c != '\n') {
    }
}

} // namespace

int NAD_Find_Section(FILE* f, const char* prefix, const char* stop, int* value) {
    if (!f || !prefix) return 0;
    fpos_t start;
    if (std::fgetpos(f, &start) != 0) return 0;
    const size_t prefix_len = std::strlen(prefix);
    const size_t stop_len = stop ? std::strlen(stop) : 0;
    char line[300];
    while (std::fgets(line, sizeof line, f)) {
        Skip_Rest_Of_Line(f, line);
        if (Begins_With(line, prefix, prefix_len)) {
            int v;
            if (value && std::sscanf(line + prefix_len, "%d", &v) == 1) *value = v;
            return 1;
        }
        if (stop_len > 0 && Begins_With(line, stop, stop_len)) {
            std::fsetpos(f, &start);
            return 2;
        }
        if (NAD_Verbose && std::strlen(line) > 1) {
            std::printf("***** Spooling *****: %s", line);
        }
    }
    std::clearerr(f);
    std::fsetpos(f, &start);
    return 0;
}

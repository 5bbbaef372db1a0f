/*
 * Turns backslashes into slashes and joins two path parts with a single slash between them.
 */
#include "paths.h"

namespace platform {

std::string Native_Path(std::string_view path) {
    std::string out(path);
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

std::string Path_Join(std::string_view dir, std::string_view name) {
    std::string d = Native_Path(dir);
    std::string n = Native_Path(name);
    if (d.empty()) return n;
    while (d.size() > 1 && d.back() == '/') d.pop_back();
    size_t skip = 0;
    while (skip < n.size() && n[skip] == '/') ++skip;
    // The root already ends in its separator: "/" and "\a" give "/a".
    if (d == "/") return d + n.substr(skip);
    return d + "/" + n.substr(skip);
}

} // namespace platform

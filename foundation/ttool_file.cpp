#include "ttool_file.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "paths.h"

namespace {

// Reads one line including its line feed, every byte of it (a NUL byte too); false at
// the end of the file.
bool Read_Whole_Line(FILE* f, std::string& line) {
    line.clear();
    int c;
    while ((c = std::fgetc(f)) != EOF) {
        line.push_back(static_cast<char>(c));
        if (c == '\n') break;
    }
    return !line.empty();
}

// The copy lies beside the file: "_" goes in front of the file name, not the path.
std::string Copy_Name(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return "_" + path;
    return path.substr(0, slash + 1) + "_" + path.substr(slash + 1);
}

} // namespace

int Replace_In_File(const char* path, const char* pattern, const char* text) {
    if (!path || !pattern || !*pattern) return 0;
    if (!text) text = "";
    const std::string file = platform::Native_Path(path);
    FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return 0;
    const std::string copy = Copy_Name(file);
    FILE* out = std::fopen(copy.c_str(), "wb");
    if (!out) {
        std::fclose(in);
        return 0;
    }
    const size_t plen = std::strlen(pattern), tlen = std::strlen(text);
    int replaced = 0;
    bool write_ok = true;
    std::string line;
    while (Read_Whole_Line(in, line)) {
        for (size_t at = line.find(pattern); at != std::string::npos; at = line.find(pattern, at + tlen)) {
            line.replace(at, plen, text);
            ++replaced;
        }
        if (std::fwrite(line.data(), 1, line.size(), out) != line.size()) write_ok = false;
    }
    const bool read_ok = !std::ferror(in);
    std::fclose(in);
    if (std::fclose(out) != 0) write_ok = false;
    if (!write_ok || !read_ok || std::rename(copy.c_str(), file.c_str()) != 0) {
        std::remove(copy.c_str());
        return 0;
    }
    return replaced;
}

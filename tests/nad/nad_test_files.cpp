/*
 * Passes text through real files in a temporary folder, so that code working on a FILE* can be
 * checked against plain strings.
 */
#include "nad_test_files.h"

#include <gtest/gtest.h>

namespace nadtest {

TextFile::TextFile(const std::string& text) {
    const std::string path = dir_.file("section.txt");
    EXPECT_TRUE(j7test::Write_File(path, text));
    f_ = std::fopen(path.c_str(), "r");
    EXPECT_NE(f_, nullptr);
}

TextFile::~TextFile() {
    if (f_) std::fclose(f_);
}

std::string TextFile::Rest() {
    std::string out;
    int c;
    while ((c = std::fgetc(f_)) != EOF) out.push_back(static_cast<char>(c));
    return out;
}

std::string Written(const std::function<void(FILE*)>& write) {
    j7test::TempDir dir;
    const std::string path = dir.file("written.txt");
    FILE* f = std::fopen(path.c_str(), "w");
    EXPECT_NE(f, nullptr);
    if (!f) return {};
    write(f);
    // Closing flushes the buffered output; a read before this could miss the end of the text.
    std::fclose(f);
    return j7test::Read_File(path);
}

} // namespace nadtest

#pragma once
// Section bodies in and out of real files in a temporary folder.
#include <cstdio>
#include <functional>
#include <string>

#include "test_support.h"

namespace nadtest {

// A file holding `text`, open for reading; closed when the object dies.
class TextFile {
public:
    explicit TextFile(const std::string& text);
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    FILE* get() const { return f_; }
    // What is left unread from the current position.
    std::string Rest();
private:
    j7test::TempDir dir_;
    FILE* f_ = nullptr;
};

// The bytes that `write` puts into a fresh file.
std::string Written(const std::function<void(FILE*)>& write);

} // namespace nadtest

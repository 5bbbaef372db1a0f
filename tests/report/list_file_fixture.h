#pragma once
// Runs writer calls on a fresh list file and returns the bytes they wrote.
#include <cstdio>
#include <functional>
#include <string>

#include "test_support.h"

inline std::string Written_List(const std::function<void(FILE*)>& calls) {
    j7test::TempDir dir;
    const std::string path = dir.file("list.lqt");
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return "<cannot open>";
    calls(f);
    std::fclose(f);
    return j7test::Read_File(path);
}

#pragma once
// The program's environment for the benchmarks: the annexes shipped in the source tree
// (DATA) and a user folder of the benchmark's own (ZUDO) where the caller has not set
// them, and the sample position of the source tree as the position's files.
#include <filesystem>

class Bench_Umgebung {
public:
    Bench_Umgebung();
    ~Bench_Umgebung();
    Bench_Umgebung(const Bench_Umgebung&) = delete;
    Bench_Umgebung& operator=(const Bench_Umgebung&) = delete;

private:
    std::filesystem::path zudo_;
};

// The sample position's input and remarks files as the data object's files.
void Bench_Sample_Setzen();

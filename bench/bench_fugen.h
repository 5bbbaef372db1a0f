#pragma once
// The joints the calculation benchmark runs: one or more of every connection type, each
// with all six load cases active and of their forces those the connection transfers,
// loaded so that each joint passes, as the main window would leave the data object
// before a calculation. Every one of them calculates (calculate() returns 0).
#include <memory>
#include <vector>

#include "app/fram52_data.h"

struct BENCH_FUGE {
    const char* name;                       // what the benchmark reports
    std::unique_ptr<FRAM52_DATA> daten;
};

// The joints, connection types 0 to 6 in order.
std::vector<BENCH_FUGE> Bench_Fugen();

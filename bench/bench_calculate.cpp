// Benchmarks of the joint calculation and of the start-up work.
//
//   calculate/<joint>   FRAM52_DATA::calculate on a joint of every connection type with
//                       all six load cases active; the results are made stale before
//                       each run, so every run builds the combinations and verifies. A
//                       joint the calculation refuses is reported as an error, not timed.
//   startup/...         the data object built with its fastener catalogues loaded from
//                       the program's data folder (each run in a fresh child process,
//                       since a loaded table stays loaded), the CLT catalogue built, the
//                       sample input file read with its national annex.
//
// Run from a Release build: bench_calculate [--benchmark_filter=<regex>]. The private
// data folder must not be set (RMX_PRIVAT_DATAPATH) when the program starts: the data
// object built before main would load the catalogues, and there would be nothing left
// to measure.
#include <benchmark/benchmark.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <memory>
#include <string>

#include <QtGlobal>

#include "app/fram52_data.h"
#include "app/startup.h"
#include "bench_fugen.h"
#include "bench_umgebung.h"
#include "catalogues/vm_katalog.h"
#include "clt/clt_catalogue.h"
#include "nad/nad_parameter_set.h"
#include "platform/rmx_env.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/wait.h>
#include <unistd.h>
#define J7_BENCH_FORK 1
#endif

namespace {

const std::string kQuelle = J7_SOURCE_DIR;

void Calculate(benchmark::State& state, FRAM52_DATA* d) {
    // A joint the calculation refuses (a force its connection cannot take, a board
    // outside its tables) is answered before any combination is built: its time says
    // nothing about the calculation.
    d->berechnet = false;
    const int code = d->calculate();
    if (code != 0 || d->ergebnisse.isEmpty()) {
        const std::string grund = "the joint is not calculated (code " + std::to_string(code) + ")";
        state.SkipWithError(grund.c_str());
        return;
    }
    for (auto _ : state) {
        d->berechnet = false;
        benchmark::DoNotOptimize(d->calculate());
    }
    state.counters["max_u"] = d->max_ausnutzung;
}

// The catalogue loading of the start-up: the data object's construction runs the
// loaders of the pin-fastener and connector catalogues, the main window those of the
// Simpson nails. Seconds, or −1 when nothing was loaded.
double Kataloge_Laden() {
    Set_CurOb_Privat_Datapath((kQuelle + "/data/private").c_str());
    const auto t0 = std::chrono::steady_clock::now();
    auto d = std::make_unique<FRAM52_DATA>();
    Read_Ec5_Simpson_CNA();
    Read_Ec5_Simpson_CSA();
    const auto t1 = std::chrono::steady_clock::now();
    return Ec5_Nagel_Katalog.count > 0 ? std::chrono::duration<double>(t1 - t0).count() : -1.0;
}

void Kataloge(benchmark::State& state) {
    if (Ec5_Nagel_Katalog.count > 0) {
        state.SkipWithError("catalogues already loaded: run without RMX_PRIVAT_DATAPATH");
        return;
    }
#ifdef J7_BENCH_FORK
    for (auto _ : state) {
        int rohr[2];
        if (pipe(rohr) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const pid_t kind = fork();
        if (kind == 0) {
            close(rohr[0]);
            const double s = Kataloge_Laden();
            const ssize_t n = write(rohr[1], &s, sizeof s);
            _exit(n == static_cast<ssize_t>(sizeof s) ? 0 : 1);
        }
        close(rohr[1]);
        double s = -1.0;
        const ssize_t n = kind > 0 ? read(rohr[0], &s, sizeof s) : 0;
        close(rohr[0]);
        if (kind > 0) waitpid(kind, nullptr, 0);
        if (n != static_cast<ssize_t>(sizeof s) || s < 0.0) {
            state.SkipWithError("the catalogues could not be loaded");
            return;
        }
        state.SetIterationTime(s);
    }
#else
    // Without a child process a loaded table stays loaded: one run only.
    for (auto _ : state) state.SetIterationTime(Kataloge_Laden());
#endif
}

void Bsp_Katalog(benchmark::State& state) {
    for (auto _ : state) Bsph_Katalog_Init();
}

void Eingabedatei(benchmark::State& state) {
    Bench_Sample_Setzen();
    auto d = std::make_unique<FRAM52_DATA>();
    for (auto _ : state) {
        if (d->read_data() != 1) {
            state.SkipWithError("the sample input file could not be read");
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_NUMERIC, "C");
    Bench_Umgebung umgebung;
    // Read the sample position once, as the program does at start-up: it makes its
    // annex ("Deutschland") current and sets the annex parts the calculation uses.
    {
        auto start = std::make_unique<FRAM52_DATA>();
        Bench_Sample_Setzen();
        start->read_data();
    }

    static std::vector<BENCH_FUGE> fugen = Bench_Fugen();
    for (BENCH_FUGE& f : fugen)
        benchmark::RegisterBenchmark((std::string("calculate/") + f.name).c_str(), Calculate, f.daten.get())
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("startup/fastener catalogues", Kataloge)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("startup/CLT catalogue", Bsp_Katalog)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("startup/read input file", Eingabedatei)->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

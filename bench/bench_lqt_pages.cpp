// Benchmark of the report's pages, on the sample position (calculated):
//
//   report/makeLqtFiles   the report file written by the data object
//   pages/pdf             the report file read, laid out and written as a PDF file;
//                         the counter pages/s gives the pages per second
//
// and, at the end, the ratio of the PDF's time to the report's (real and CPU time). Run from a Release build:
// bench_lqt_pages [--benchmark_filter=<regex>]. With --write-sample=FILE it writes the
// sample report file to FILE and ends (the previewer's tests keep such a file).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/fram52_data.h"
#include "app/startup.h"
#include "bench_umgebung.h"
#include "lqt_page_layout.h"
#include "lqt_paint.h"
#include "platform/rmx_env.h"

namespace {

const std::string kQuelle = J7_SOURCE_DIR;

// The sample position read and calculated, its report file at path.
std::unique_ptr<FRAM52_DATA> Sample_Berechnet(const std::string& lqt) {
    Set_CurOb_Privat_Datapath((kQuelle + "/data/private").c_str());
    std::snprintf(Bauteilkennung, sizeof Bauteilkennung, "W12");
    File_Id = 7;
    const auto vorher = std::filesystem::current_path();
    std::filesystem::current_path(kQuelle + "/data/sample");
    Startup_Read_Title();
    std::filesystem::current_path(vorher);
    Bench_Sample_Setzen();
    auto d = std::make_unique<FRAM52_DATA>();
    if (d->read_data() != 1) return nullptr;
    d->calculate();
    std::snprintf(Lqt_Datei, sizeof Lqt_Datei, "%s", lqt.c_str());
    return d;
}

void Report(benchmark::State& state, FRAM52_DATA* d) {
    for (auto _ : state)
        if (d->makeLqtFiles(true) != 0) state.SkipWithError("the report file cannot be written");
}

void Pdf(benchmark::State& state, const std::string* list_file, const std::string* pdf_file) {
    int pages = 0;
    for (auto _ : state) {
        lqt::Pages p;
        std::string message;
        if (!lqt::Lay_Out_File(*list_file, p, message) ||
            !lqt::Write_Pdf(p, QString::fromStdString(*pdf_file), nullptr)) {
            state.SkipWithError("the PDF cannot be written");
            return;
        }
        pages += static_cast<int>(p.pages.size());
    }
    state.counters["pages"] = static_cast<double>(pages) / static_cast<double>(state.iterations());
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}

// Keeps the real and CPU time per run of every benchmark for the ratios at the end.
class Capture : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                times[r.benchmark_name()] = {r.GetAdjustedRealTime(), r.GetAdjustedCPUTime()};
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::pair<double, double>> times;  // real, CPU
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qt_argc = 1;
    QGuiApplication app(qt_argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    Bench_Umgebung umgebung;

    const auto ordner = std::filesystem::temp_directory_path() / "j7_bench_lqt_pages";
    std::filesystem::create_directories(ordner);
    static std::string lqt_datei = (ordner / "W12_07.lqt").string();
    static std::string pdf_datei = (ordner / "W12_07.pdf").string();
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--write-sample=", 15) == 0) lqt_datei = argv[i] + 15;
    }
    static std::unique_ptr<FRAM52_DATA> d = Sample_Berechnet(lqt_datei);
    if (!d || d->makeLqtFiles(true) != 0) {
        std::fprintf(stderr, "the sample report cannot be written\n");
        return 1;
    }
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--write-sample=", 15) == 0) return 0;

    benchmark::RegisterBenchmark("report/makeLqtFiles", Report, d.get())->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("pages/pdf", Pdf, &lqt_datei, &pdf_datei)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Capture reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto report = reporter.times.find("report/makeLqtFiles");
    const auto pages = reporter.times.find("pages/pdf");
    if (report != reporter.times.end() && pages != reporter.times.end() && report->second.first > 0.0 &&
        report->second.second > 0.0)
        std::printf("PDF time / report time: %.1f (real), %.1f (CPU)\n", pages->second.first / report->second.first,
                    pages->second.second / report->second.second);
    std::filesystem::remove_all(ordner);
    return 0;
}

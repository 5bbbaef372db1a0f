// Benchmarks of the actions and the verification manager on host files of many load
// cases (2,000, 10,000 and 40,000; the model of bench_lastmodell.h):
//
//   tree/<n>              the load tree of the actions manager built anew
//   rename/<n>            one action renamed as its page's name field does it, the tree
//                         built (only its item takes the new name)
//   section/<n>           the section "EINWIRK-2003" written
//   tables/<n>            the load selection tables built anew
//   open+save/einw/<n>    j7-einw's way through the file: read it, read its sections,
//                         build the tree, leave the manager (the tree's items go), put
//                         the file together again with its sections written anew and
//                         replace it; the bytes must come back as they were
//   open+save/nachweise/<n>  the same for j7-nachweise: read the sections, build the
//                         selection tables, write its sections, replace the file
//   open+save/rule/<n>    the same on the file with one verification whose generation
//                         rule is generated once, as the writer of the verifications
//                         does it (and the manager when it opens)
//
// Each of the first three must grow with the number of load cases, not with its square.
// Run from a Release build: bench_load_cases [--benchmark_filter=<regex>].
//
//   bench_load_cases --host-file=<n> FILE
//
// writes the host file of n load cases as FILE instead, for the programs themselves
// (bench/time_managers.sh); --host-file-rule=<n> the one with the generation rule.
#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "bench_lastmodell.h"
#include "bench_umgebung.h"
#include "nachweise/einw_host_run.h"
#include "nachweise/einw_page_fields.h"
#include "nachweise/einw_tree.h"
#include "nachweise/einwirk_2003.h"
#include "nachweise/host_file.h"
#include "nachweise/lastauswahl.h"
#include "nachweise/nchw_host.h"
#include "platform/rmx_env.h"

namespace {

const std::string kQuelle = J7_SOURCE_DIR;

void Baum(benchmark::State& state) {
    Bench_Lastmodell(static_cast<int>(state.range(0)));
    for (auto _ : state) Build_Einw_Tree(1);
    Delete_Einw_Tree();
}

// Action 2 renamed back and forth, as a person types its name on its page.
void Umbenennen(benchmark::State& state) {
    Bench_Lastmodell(static_cast<int>(state.range(0)));
    Build_Einw_Tree(1);
    EINW_DATA* action = Einw_Model.einwirkungen.first ? Einw_Model.einwirkungen.first->next : nullptr;
    if (!action) {
        state.SkipWithError("the model has no second action");
        return;
    }
    char name[2][EINW_NAME_LEN + 1] = {"Schnee 2", "Verkehr 2"};
    int i = 0;
    for (auto _ : state) {
        char field[EINW_NAME_LEN + 1];
        std::memcpy(field, name[i ^= 1], sizeof field);
        Einw_On_Name_Field(action, field);
    }
    Delete_Einw_Tree();
}

// Written to the null device through one large buffer: what is timed is the writer, not
// how the memory it writes into grows and is given back.
void Abschnitt(benchmark::State& state) {
    Bench_Lastmodell(static_cast<int>(state.range(0)));
    std::FILE* f = std::fopen("/dev/null", "w");
    static char puffer[1 << 20];
    if (!f || std::setvbuf(f, puffer, _IOFBF, sizeof puffer) != 0) {
        state.SkipWithError("the null device could not be opened");
        if (f) std::fclose(f);
        return;
    }
    for (auto _ : state) {
        if (!Write_Einwirk_2003(f)) {
            state.SkipWithError("the section could not be written");
            break;
        }
    }
    std::fclose(f);
    std::string text;
    if (Write_Host_Section(Write_Einwirk_2003, &text)) state.counters["bytes"] = static_cast<double>(text.size());
}

void Tabellen(benchmark::State& state) {
    Bench_Lastmodell(static_cast<int>(state.range(0)));
    for (auto _ : state) Build_Lastauswahl_Tables(0);
    state.counters["entries"] = Lastauswahl.lastfall.count;
}

// A host file of the model in the temporary folder, removed with the object.
class Host_Datei {
public:
    explicit Host_Datei(int lastfaelle, bool vorschrift = false)
        : bytes(Bench_Host_Datei(lastfaelle, vorschrift)),
          path((std::filesystem::temp_directory_path() / ("j7_bench_" + std::to_string(lastfaelle) + ".dat")).string()) {}
    ~Host_Datei() {
        std::error_code fehler;
        std::filesystem::remove(path, fehler);
    }
    Host_Datei(const Host_Datei&) = delete;
    Host_Datei& operator=(const Host_Datei&) = delete;

    // Writes the bytes as the file; false when it could not be written.
    bool Anlegen() const { return !bytes.empty() && Replace_Host_File(path, bytes) == 0; }

    const std::string bytes;
    const std::string path;
};

// Opens the file, reads it with read, writes it back with the writers and replaces it;
// the bytes written, empty when a step failed.
template <class Lesen>
std::string Oeffnen_Speichern(const Host_Datei& datei, Lesen&& lesen, const HOST_WRITER (&writers)[HOST_SECTION_COUNT]) {
    HOST_FILE h;
    if (Open_Host_File(datei.path.c_str(), h, nullptr) != HOST_OPEN_OK) return {};
    lesen(h);
    std::string content;
    if (!Compose_Host_File(h, writers, &content) || Replace_Host_File(datei.path, content) != 0) return {};
    return content;
}

void Ungleich_Melden(benchmark::State& state, const Host_Datei& datei, const std::string& gespeichert) {
    if (gespeichert != datei.bytes) state.SkipWithError("the file saved unchanged differs from the file opened");
}

void Einw_Oeffnen_Speichern(benchmark::State& state) {
    const Host_Datei datei(static_cast<int>(state.range(0)));
    if (!datei.Anlegen()) {
        state.SkipWithError("the host file could not be written");
        return;
    }
    EINW_HOST_SECTIONS sections;
    HOST_WRITER writers[HOST_SECTION_COUNT];
    Set_Einw_Host_Writers(writers, &sections.args);
    std::string gespeichert;
    for (auto _ : state) {
        gespeichert = Oeffnen_Speichern(
            datei,
            [&](HOST_FILE& h) {
                Read_Einw_Host_File(h, sections);
                Build_Einw_Tree(1);
                Remove_Einw_Tree_Items(0);
            },
            writers);
    }
    Delete_Einw_Tree();
    Ungleich_Melden(state, datei, gespeichert);
}

void Nchw_Oeffnen_Speichern(benchmark::State& state, bool vorschrift) {
    const Host_Datei datei(static_cast<int>(state.range(0)), vorschrift);
    if (!datei.Anlegen()) {
        state.SkipWithError("the host file could not be written");
        return;
    }
    NCHW_MANAGER_ARGS args = NCHW_MANAGER_ARGS_DEFAULT;
    HOST_WRITER writers[HOST_SECTION_COUNT];
    Set_Nchw_Host_Writers(writers, &args);
    std::string gespeichert;
    for (auto _ : state)
        gespeichert = Oeffnen_Speichern(datei, [&](HOST_FILE& h) { Read_Nchw_Host_File(h, &args); }, writers);
    Ungleich_Melden(state, datei, gespeichert);
}

void Nchw_Ohne_Vorschrift(benchmark::State& state) { Nchw_Oeffnen_Speichern(state, false); }
void Nchw_Mit_Vorschrift(benchmark::State& state) { Nchw_Oeffnen_Speichern(state, true); }

// --host-file=<n> FILE: the file of n load cases written (with vorschrift, the one with
// the generation rule); 0 done, 1 failed.
int Host_Datei_Schreiben(const char* anzahl, const char* pfad, bool vorschrift) {
    char* ende = nullptr;
    const long n = std::strtol(anzahl, &ende, 10);
    if (!ende || *ende || n < 1 || n > 1000000) {
        std::fprintf(stderr, "bench_load_cases: not a count of load cases: %s\n", anzahl);
        return 1;
    }
    const std::string bytes = Bench_Host_Datei(static_cast<int>(n), vorschrift);
    if (bytes.empty() || Replace_Host_File(pfad, bytes) != 0) {
        std::fprintf(stderr, "bench_load_cases: %s could not be written\n", pfad);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_NUMERIC, "C");
    Bench_Umgebung umgebung;
    // The verification types and factor tables of the program's data folder.
    Set_CurOb_Privat_Datapath((kQuelle + "/data/private").c_str());
    constexpr std::string_view kHostFile = "--host-file=";
    constexpr std::string_view kHostFileRule = "--host-file-rule=";
    if (argc == 3 && std::string_view(argv[1]).starts_with(kHostFile))
        return Host_Datei_Schreiben(argv[1] + kHostFile.size(), argv[2], false);
    if (argc == 3 && std::string_view(argv[1]).starts_with(kHostFileRule))
        return Host_Datei_Schreiben(argv[1] + kHostFileRule.size(), argv[2], true);

    using Lauf = void (*)(benchmark::State&);
    const struct {
        const char* name;
        Lauf lauf;
        benchmark::TimeUnit unit = benchmark::kMillisecond;
    } laeufe[] = {{"tree", Baum},
                  {"rename", Umbenennen, benchmark::kMicrosecond},
                  {"section", Abschnitt},
                  {"tables", Tabellen},
                  {"open+save/einw", Einw_Oeffnen_Speichern},
                  {"open+save/nachweise", Nchw_Ohne_Vorschrift},
                  {"open+save/rule", Nchw_Mit_Vorschrift}};
    for (const auto& l : laeufe)
        benchmark::RegisterBenchmark(l.name, l.lauf)->Arg(2000)->Arg(10000)->Arg(40000)->Unit(l.unit);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

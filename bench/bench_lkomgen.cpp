// Benchmark of the load-collective generator as the verification manager runs it, with
// its progress on the screen:
//
//   generation/plain            one generation rule over four groups of alternatives
//                               (42 load cases; the run stops at 3,001 collectives),
//                               nothing shown: the work itself
//   generation/box/<w>x<h>      the same with the manager's progress box on a screen
//                               canvas of that size, as when a file opens or is saved
//   generation/sheet            the same with the bar inside the generation sheet
//   states/1M                   a rule whose 19 variable load cases act only together:
//                               2^20 states examined for two collectives, with the box
//                               and the event loop a person's screen needs
//   overview/21                 the list of the 3,001 collectives of a rule over 21 load
//                               cases ("... Lastkollektive einsehen"), shown and closed
//   list/<n>                    "Lastkollektive auflisten" on the host file of n load cases
//                               with its generation rule (bench_lastmodell.h, 2,000 and
//                               10,000): the rule generated (3,001 collectives), the list
//                               filled, shown, painted once and closed
//
// Run from a Release build: bench_lkomgen [--benchmark_filter=<regex>]. It needs no
// screen (the offscreen platform, unless QT_QPA_PLATFORM says otherwise).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <clocale>
#include <cstdlib>
#include <string>

#include "bench_lastmodell.h"
#include "bench_umgebung.h"
#include "einwirkungen.h"
#include "lastauswahl.h"
#include "lkom_limits.h"
#include "lkom_overview.h"
#include "lkomgen.h"
#include "lkomgen_state.h"
#include "lkomgen_work.h"
#include "nchw_data.h"
#include "nchw_manager_progress.h"
#include "nchw_typ.h"
#include "platform/rmx_env.h"
#include "platform_record.h"
#include "platform_window.h"
#include "prop_sheet_model.h"
#include "px_draw.h"
#include "screen_canvas_qt.h"
#include "screen_text.h"
#include "ttool_strings.h"

namespace {

const std::string kQuelle = J7_SOURCE_DIR;

void Name(char* field, int width, const char* name) {
    Copy_String_Bounded(field, name, static_cast<unsigned>(width + 1));
    Pad_To_Length(field, width);
}

EINW_DATA* Action(const char* name, int kind, int category) {
    EINW_DATA* e = New_Einwirkung();
    e->number = Next_Einwirkung_Nummer();
    e->id = Next_Einwirkung_Id();
    Name(e->name, EINW_NAME_LEN, name);
    e->kind = kind;
    e->category = category;
    return e;
}

// A load case of the action; in the alternative group when group is above 0.
void Case(const std::string& name, EINW_DATA* action, int group) {
    EINW_LASTFALL* l = New_Lastfall();
    l->number = Next_Lastfall_Nummer();
    l->id = Next_Lastfall_Id();
    Name(l->name, EINW_NAME_LEN, name.c_str());
    l->action = action;
    l->type = group > 0 ? 2 : 1;
    l->group = group > 0 ? group : 1;
}

// The models: the verification of the general Eurocode type and its standard rule; the
// load cases of the variable actions in grouping 1 when grouped.
enum class Modell { gruppen, zusammen, liste };

NCHW_LKOMGEN* Build(Modell m) {
    Free_Nachweis_Data();
    Free_All_Einwirkungen();
    if (Read_Nachweis_Def() != 1) return nullptr;
    EINW_DATA* g = Action("Eigengewicht", EINW_KIND_STAENDIG, 11);
    if (m == Modell::gruppen) {
        Case("Eigengewicht 1", g, 0);
        Case("Eigengewicht 2", g, 0);
        const char* names[] = {"Nutzlast", "Schnee", "Wind", "Verkehr"};
        const int categories[] = {1, 7, 8, 2};
        for (int k = 0; k < 4; ++k) {
            EINW_DATA* q = Action(names[k], EINW_KIND_VERAENDERLICH, categories[k]);
            for (int i = 1; i <= 10; ++i) Case(std::string(names[k]) + " " + std::to_string(i), q, k + 1);
        }
    } else {
        Case("Eigengewicht", g, 0);
        EINW_DATA* q = Action("Nutzlast", EINW_KIND_VERAENDERLICH, 1);
        const int n = m == Modell::zusammen ? 19 : 20;
        for (int i = 1; i <= n; ++i) Case("Nutzlast " + std::to_string(i), q, 0);
    }
    NCHW_DATA* v = New_Nachweis();
    v->number = 1;
    v->active = 1;
    v->typ = Find_Nachweis_Typ(500);
    Name(v->name, NCHW_NAME_LEN, "Tragwerk");
    Build_Lastauswahl_Tables(0);
    Init_Generator_Tables();
    NCHW_LKOMGEN* rule = New_Standard_LkomGen(v);
    if (!rule) return nullptr;
    rule->rule_index = 1;  // Eurocode
    if (m == Modell::zusammen)
        for (int r = 0; r < rule->n_rows; ++r)
            if (rule->rows[r].entry_kind == 2 && rule->rows[r].number > 1) rule->rows[r].group = 1;
    return rule;
}

void Generation(benchmark::State& state, Modell m, const LKOMGEN_PROGRESS* progress, int progress_x) {
    NCHW_LKOMGEN* rule = Build(m);
    if (!rule) return state.SkipWithError("no generation rule");
    Set_LkomGen_Progress(progress);
    int kept = 0;
    for (auto _ : state) {
        LkomGen_State.progress_x = progress_x;
        LkomGen_State.progress_y = 400;
        Run_LkomGen(rule, 1);
        kept = LkomGen_State.N_GENERATED_LKOMS_EXIST;
        LkomGen_State.progress_x = -1;
    }
    Set_LkomGen_Progress(nullptr);
    state.counters["collectives"] = kept;
}

// The manager's framed box on a canvas of the screen's size, as at opening and saving.
// The canvas stays: its window and a pending update of it may outlive the benchmark.
void Box(benchmark::State& state) {
    const int x = NPIXEL_X, y = NPIXEL_Y;
    NPIXEL_X = static_cast<int>(state.range(0));
    NPIXEL_Y = static_cast<int>(state.range(1));
    auto* canvas = new Screen_Canvas_Target;
    platform::Draw_Target* before = platform::Set_Draw_Target(canvas);
    Generation(state, Modell::gruppen, Nchw_Manager_Progress(), -1);
    platform::Set_Draw_Target(before);
    NPIXEL_X = x;
    NPIXEL_Y = y;
}

// The bar inside the generation sheet (516 x 403), which the drawing goes into.
void Sheet(benchmark::State& state) {
    Define_Prop_Sheet(100, 100, 615, 502, 1, 0, "Generierung von Lastkollektiven", 40, 1);
    Activate_Prop_Sheet();
    Generation(state, Modell::gruppen, Nchw_Manager_Progress(), 120);
    Undefine_Prop_Sheet();
}

// Closes the overview once it shows; with paint, once it has been painted whole.
void Close_When_Shown(bool paint = false) {
    auto* timer = new QTimer;
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, [timer, paint] {
        QWidget* sheet = QApplication::activeModalWidget();
        if (!sheet) return;
        timer->stop();
        timer->deleteLater();
        if (paint) sheet->grab();
        sheet->close();
    });
    timer->start();
}

void Overview(benchmark::State& state) {
    NCHW_LKOMGEN* rule = Build(Modell::liste);
    if (!rule) return state.SkipWithError("no generation rule");
    Run_LkomGen(rule, 1);
    if (!Lkom_Holding.lkom_first) return state.SkipWithError("no collectives");
    for (auto _ : state) {
        Nchw_Current.lkom = Lkom_Holding.lkom_first;
        Close_When_Shown();
        Show_Lkom_Overview();
        Nchw_Current.lkom = nullptr;
    }
    state.counters["collectives"] = Lkom_Holding.n_lkom;
}

// "Lastkollektive auflisten" on the rule's page: the rule generated, its collectives
// listed, the holding list emptied.
// Not inlined: callgrind counts it by its name (--toggle-collect=*Rule_List*).
[[gnu::noinline]] void Rule_List(NCHW_LKOMGEN* rule) {
    Run_LkomGen(rule, 1);
    Lkom_Holding.number = 0;
    Nchw_Current.lkom = Lkom_Holding.lkom_first;
    Close_When_Shown(true);
    Show_Lkom_Overview();
    Nchw_Current.lkom = nullptr;
    Reset_Generated_Lkoms();
}

void List(benchmark::State& state) {
    if (Bench_Host_Datei(static_cast<int>(state.range(0)), true).empty() || !Nchw_Liste.first ||
        !Nchw_Liste.first->lkomgen_first)
        return state.SkipWithError("no generation rule");
    NCHW_LKOMGEN* rule = Nchw_Liste.first->lkomgen_first;
    int listed = 0;
    for (auto _ : state) {
        Rule_List(rule);
        listed = LkomGen_State.N_GENERATED_LKOMS_EXIST;
    }
    state.counters["collectives"] = listed;
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The offscreen platform says of every raised window that it cannot raise it.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    Bench_Umgebung umgebung;
    Set_CurOb_Privat_Datapath((kQuelle + "/data/private").c_str());
    platform::Set_Test_Mode(false);
    Platform_Window_Install();

    benchmark::RegisterBenchmark("generation/plain", Generation, Modell::gruppen, nullptr, -1)
        ->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("generation/box", Box)
        ->Args({1024, 768})->Args({1920, 1080})->Args({2560, 1440})
        ->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("generation/sheet", Sheet)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("states/1M", Generation, Modell::zusammen, Nchw_Manager_Progress(), -1)
        ->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("overview/21", Overview)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("list", List)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Free_Nachweis_Data();
    Free_All_Einwirkungen();
    return 0;
}

/*
 * Loads a host file into the library's global model and writes a plain-text account of it for
 * comparison or debugging. Nchw_Probe clears the model, reads the types, then the actions,
 * verifications and state from one open file, and builds the load selection tables before any
 * output. Run_Rule then runs each generation rule and lists the result from the global
 * Lkom_Holding.
 */
#include "nchw_probe.h"

#include <cstring>

#include "einwirk_2003.h"
#include "einwirkungen.h"
#include "lastauswahl.h"
#include "lkomgen.h"
#include "lkomgen_state.h"
#include "lkomgen_work.h"
#include "nachweise_2003.h"
#include "nachweise_state_args.h"
#include "nchw_config.h"
#include "nchw_export.h"
#include "nchw_print.h"
#include "nchw_typ.h"
#include "nchw_verwaltung.h"

namespace {

// The result has to be read right after the run, as all rules share Lkom_Holding. A line such as "
// 3: 1*1.350 4*1.050" is collective 3 with two load cases and their factors.
void Run_Rule(FILE* out, const NCHW_DATA* v, const NCHW_LKOMGEN* rule) {
    Run_LkomGen(rule, 0);
    std::fprintf(out, "verification %d rule %d: %d collectives\n", v->number, rule->number, Lkom_Holding.n_lkom);
    for (const NCHW_LKOM* k = Lkom_Holding.lkom_first; k; k = k->next) {
        std::fprintf(out, "  %d:", k->number);
        for (int i = 0; i < k->n_rows; ++i) std::fprintf(out, " %d*%.3f", k->rows[i].number, k->rows[i].factor);
        std::fprintf(out, "\n");
    }
}

} // namespace

int Nchw_Probe(int argc, char** argv, FILE* out) {
    const char* path = nullptr;
    bool export_block = false;
    bool print = false;
    // Options may stand before or after the file name. The first other argument is the path and
    // further ones are ignored.
    for (int i = 1; i < argc && argv[i]; ++i) {
        if (std::strcmp(argv[i], "--export") == 0) export_block = true;
        else if (std::strcmp(argv[i], "--print") == 0) print = true;
        else if (!path) path = argv[i];
    }
    if (!path) {
        std::fprintf(stderr, "usage: nchw_probe [--export] [--print] HOSTFILE\n");
        return 1;
    }
    // Empties the global lists first, so that the counts below describe this file alone.
    Free_All_Nachweise();
    Free_All_Einwirkungen();
    Free_Nachweis_Data();
    if (!Read_Nachweis_Def()) {
        std::fprintf(stderr, "nchw_probe: the verification types cannot be read\n");
        return 1;
    }
    FILE* f = std::fopen(path, "rb");
    if (!f) {
        std::fprintf(stderr, "nchw_probe: %s cannot be read\n", path);
        return 1;
    }
    Read_Einwirk_2003(f);
    Read_Nachweise_2003(f);
    NCHW_CONFIG config{};
    // Starts from the current configuration and writes it back only if the state was read, so a
    // file without one leaves the configuration as it was.
    Get_Nchw_Config(&config);
    if (Read_Nachweise_State(f, &config)) Set_Nchw_Config(&config);
    std::fclose(f);

    Build_Lastauswahl_Tables(0);
    std::fprintf(out, "model: %d actions, %d folders, %d load cases, %d imperfections, %d verifications\n",
                 Einw_Model.einwirkungen.count, Einw_Model.ordner.count, Einw_Model.lastfaelle.count,
                 Einw_Model.imperfektionen.count, Count_Nachweise());
    if (export_block) Export_Nachweise_Default(out, 1, 1);
    if (print) Print_Nachweise(out);
    for (const NCHW_DATA* v = Nchw_Liste.first; v; v = v->next) {
        // Only bit 0 of active counts here.
        if (!(v->active & 1)) continue;
        for (const NCHW_LKOMGEN* rule = v->lkomgen_first; rule; rule = rule->next) Run_Rule(out, v, rule);
    }
    return 0;
}

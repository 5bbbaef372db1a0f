// The γ/ψ factor tables are changed in place by the factor file and by the annex's EC0
// factors; every case starts from the built-in values, taken before any case ran. The
// verification settings and the actions' view standard start as the library starts.
#include <vector>

#include "einwirkungen.h"
#include "faktoren_tabellen.h"
#include "fresh_state.h"
#include "nchw_globals.h"

namespace {

std::vector<std::vector<double>> Snapshot_FreshStateNachweise() {
    int count = 0;
    const NCHW_FAKTOR_TABELLE* tables = Faktor_Tabellen(&count);
    std::vector<std::vector<double>> values;
    for (int i = 0; i < count; ++i) values.emplace_back(tables[i].values, tables[i].values + tables[i].n_values);
    return values;
}

const std::vector<std::vector<double>> built_in = Snapshot_FreshStateNachweise();
const int view_standard_at_start = Einw_View_Standard;
const NCHW_GLOBALS globals_at_start = Nchw_Globals;

const bool registered = j7test::On_Each_Test([] {
    int count = 0;
    const NCHW_FAKTOR_TABELLE* tables = Faktor_Tabellen(&count);
    for (int i = 0; i < count && i < static_cast<int>(built_in.size()); ++i)
        for (int j = 0; j < tables[i].n_values; ++j) tables[i].values[j] = built_in[static_cast<size_t>(i)][static_cast<size_t>(j)];
    Nchw_Globals = globals_at_start;
    Einw_View_Standard = view_standard_at_start;
});

} // namespace

/*
 * Stores the collective generator's limits and switch defaults that the host sets, ordering the
 * limits among themselves before they are kept.
 */
#include "lkom_limits.h"

#include <algorithm>

constinit LKOM_LIMITS Lkom_Limits{};
constinit LKOM_OPTIONS Lkom_Option_Defaults{};

// The order of the assignments matters, as later bounds use earlier ones: (50, 1000, 2000, 300)
// gives stop 1000, host 1000, generate 300 and rule 300. A positive rule limit is thus at least
// the generate limit, while 0 or less passes unchanged.
void Set_Lkom_Limits(int a, int b, int c, int d) {
    Lkom_Limits.stop_limit = b;
    Lkom_Limits.host_limit = std::min(c, b);
    Lkom_Limits.generate_limit = std::min(d, Lkom_Limits.host_limit);
    Lkom_Limits.rule_limit = a <= 0 ? a : std::max(a, Lkom_Limits.generate_limit);
}

void Get_Lkom_Limits(int* rule, int* stop, int* host, int* generate) {
    if (rule) *rule = Lkom_Limits.rule_limit;
    if (stop) *stop = Lkom_Limits.stop_limit;
    if (host) *host = Lkom_Limits.host_limit;
    if (generate) *generate = Lkom_Limits.generate_limit;
}

void Set_LkomGen_Options(int without_imperf, int diff_imperf, int imperf_pm, int leading_unfav, int main_comb) {
    Lkom_Option_Defaults = {without_imperf, diff_imperf, imperf_pm, leading_unfav, main_comb};
}

void Get_LkomGen_Options(int* without_imperf, int* diff_imperf, int* imperf_pm, int* leading_unfav, int* main_comb) {
    const LKOM_OPTIONS& o = Lkom_Option_Defaults;
    if (without_imperf) *without_imperf = o.opt_without_imperf;
    if (diff_imperf) *diff_imperf = o.opt_diff_imperf;
    if (imperf_pm) *imperf_pm = o.opt_imperf_pm;
    if (leading_unfav) *leading_unfav = o.opt_leading_unfav;
    if (main_comb) *main_comb = o.opt_main_comb;
}

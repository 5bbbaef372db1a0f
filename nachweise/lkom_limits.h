#pragma once
// The limits of the load-collective generator and the defaults of its five switches,
// as the host sets them through the library configuration.

struct LKOM_LIMITS {
    int stop_limit = 3000;      // a run stops as soon as more collectives than this remain
    int host_limit = 2000;      // min(stop_limit, the host's value); only reported back
    int generate_limit = 100;   // most collectives the generation sheet puts in directly
    int rule_limit = 3000;      // most a stored generation rule may yield; <= 0: no rules
    // The most states of the load cases, groups and imperfections one run examines; a
    // run that reaches it stops and says so (Msg_LkomGen_States_Bounded).
    long long state_limit = 1LL << 22;
};
extern constinit LKOM_LIMITS Lkom_Limits;

// Defaults of the switches for the sheet and for new standard rules, in this order.
struct LKOM_OPTIONS {
    int opt_without_imperf = 0;
    int opt_diff_imperf = 0;
    int opt_imperf_pm = 0;
    int opt_leading_unfav = 1;
    int opt_main_comb = 1;
};
extern constinit LKOM_OPTIONS Lkom_Option_Defaults;

// stop = b; host = min(c, b); generate = min(d, host); rule = a when a <= 0, else
// max(a, generate).
void Set_Lkom_Limits(int a, int b, int c, int d);
// Each output that is not null.
void Get_Lkom_Limits(int* rule, int* stop, int* host, int* generate);

void Set_LkomGen_Options(int without_imperf, int diff_imperf, int imperf_pm, int leading_unfav, int main_comb);
void Get_LkomGen_Options(int* without_imperf, int* diff_imperf, int* imperf_pm, int* leading_unfav, int* main_comb);

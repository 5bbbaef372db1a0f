/*
 * Writes the three factor tables of a generation rule as text and reads them back. Reading
 * collects the rows in vectors first and turns them into the rule's tables once the whole block
 * has been accepted, so a broken block never leaves a half-filled rule behind. Writer and reader
 * must keep the same order of counts and rows.
 */
#include "lkomgen_factors.h"

#include <algorithm>
#include <string>
#include <vector>

#include "c_zahlenformat.h"
#include "counted_alloc.h"
#include "section_io.h"

namespace {

// A missing table or a negative count gives 0, so the count in the first line matches the rows
// that follow it.
int Rows(int count, const NCHW_FACTOR_ROW* table) { return table ? std::max(count, 0) : 0; }

void Write_Rows(FILE* f, const NCHW_FACTOR_ROW* rows, int n) {
    for (int i = 0; i < n; ++i)
        std::fprintf(f, " %d %d %f %f %f %f\n", rows[i].number, rows[i].mode, rows[i].psi_dom, rows[i].psi_sub,
                     rows[i].gamma_sup, rows[i].gamma_inf);
}

// Frees the three tables and puts the rule into its default state, with pointers and counts
// cleared together.
void Release_Tables(NCHW_LKOMGEN* rule) {
    for (NCHW_FACTOR_ROW** table : {&rule->case_factors, &rule->action_factors, &rule->imperf_factors}) {
        Dbg_Free(__FILE__, __LINE__, "NCHW_FACTOR_ROW", *table);
        *table = nullptr;
    }
    rule->n_case_factors = rule->n_action_factors = rule->n_imperf_factors = 0;
    rule->standard_factors = 1;
    rule->factor_mode = 1;
}

// Each row on its line: its number, its mode and four factors, and nothing else.
bool Read_Rows(FILE* f, int n, std::vector<NCHW_FACTOR_ROW>& rows) {
    for (int i = 0; i < n; ++i) {
        const std::string line = Take_Item_Line(f);
        SECTION_LINE fields(line);
        NCHW_FACTOR_ROW r{};
        double factors[4];
        if (line.empty() || !fields.Int(&r.number) || !fields.Int(&r.mode) || !fields.Factors(factors, 4) ||
            !fields.Ends())
            return false;
        r.psi_dom = factors[0];
        r.psi_sub = factors[1];
        r.gamma_sup = factors[2];
        r.gamma_inf = factors[3];
        // Memory grows with the rows really present: a count of 1000000 followed by three rows
        // fails at the fourth row.
        rows.push_back(r);
    }
    return true;
}

// A table of the rows read; null for none. False when memory is short.
bool Table_Of(const std::vector<NCHW_FACTOR_ROW>& rows, NCHW_FACTOR_ROW** table) {
    *table = nullptr;
    if (rows.empty()) return true;
    *table = static_cast<NCHW_FACTOR_ROW*>(
        Dbg_Malloc(__FILE__, __LINE__, "NCHW_FACTOR_ROW", rows.size() * sizeof(NCHW_FACTOR_ROW)));
    if (!*table) return false;
    std::copy(rows.begin(), rows.end(), *table);
    return true;
}

} // namespace

void Write_LkomGen_Factors(FILE* f, const NCHW_LKOMGEN* rule) {
    if (!f || !rule) return;
    const C_Zahlenformat c_format;
    const int n_case = Rows(rule->n_case_factors, rule->case_factors);
    const int n_action = Rows(rule->n_action_factors, rule->action_factors);
    const int n_imperf = Rows(rule->n_imperf_factors, rule->imperf_factors);
    // The load-case count stands before the action count, although the action rows are written
    // first.
    std::fprintf(f, "%d %d %d %d %d\n", n_case, n_action, rule->standard_factors, rule->factor_mode, n_imperf);
    Write_Rows(f, rule->action_factors, n_action);
    Write_Rows(f, rule->case_factors, n_case);
    Write_Rows(f, rule->imperf_factors, n_imperf);
}

int Read_LkomGen_Factors(FILE* f, NCHW_LKOMGEN* rule) {
    if (!rule) return 0;
    // Done before anything is read, so each early return below leaves the rule with its defaults.
    Release_Tables(rule);
    if (!f) return 0;
    const C_Zahlenformat c_format;
    int v[5] = {};
    if (!Read_Line_Decimals(f, v, 5)) return 0;
    const int n_case = v[0], n_action = v[1], n_imperf = v[4];
    if (n_case < 0 || n_action < 0 || n_imperf < 0) return 0;
    std::vector<NCHW_FACTOR_ROW> actions, cases, imperfs;
    if (!Read_Rows(f, n_action, actions) || !Read_Rows(f, n_case, cases) || !Read_Rows(f, n_imperf, imperfs)) return 0;
    // Memory may run out after one or two tables were made; Release_Tables then takes those back
    // as well.
    if (!Table_Of(actions, &rule->action_factors) || !Table_Of(cases, &rule->case_factors) ||
        !Table_Of(imperfs, &rule->imperf_factors)) {
        Release_Tables(rule);
        return 0;
    }
    // Counts and flags are set last, when the tables they describe exist.
    rule->n_case_factors = n_case;
    rule->n_action_factors = n_action;
    rule->n_imperf_factors = n_imperf;
    rule->standard_factors = v[2];
    rule->factor_mode = v[3];
    return 1;
}

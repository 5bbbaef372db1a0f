/*
 * Keeps the generator's factor tables: one row for every load case, action and imperfection of
 * Lastauswahl, held in LkomGen_State. Init_Generator_Tables has to run first, because the other
 * functions rely on its row counts and flags. Apply_LkomGen_Factors then fills the rows, either by
 * computing the standard factors or from the rows stored in a rule. Get_Lastfall_Factors reads the
 * result for one load case, and Store_LkomGen_Factors writes the tables back to a rule. Rows match
 * the entries of Lastauswahl by position, so a change of those tables calls for a new
 * initialisation.
 */
#include "lkomgen_work.h"

#include <unordered_map>

#include "counted_alloc.h"
#include "extr_tabellen.h"
#include "faktoren_tabellen.h"
#include "lastauswahl.h"
#include "lkomgen.h"
#include "textfile_trim.h"
#include "ttool_strings.h"

namespace {

constexpr int kRestraintIndex = 3;  // γ table entry of code 4

// Serves the work tables and also the factor rows of a rule, which Copy_Rows reserves under the
// same tag.
void Release_Work(void* p) { Dbg_Free(__FILE__, __LINE__, "LKOMGEN", p); }

// A new table of n empty rows with the entries' numbers and labels (null for n <= 0 or
// when it cannot be reserved: count 0).
template <class Entry>
LKOM_FACTOR_WORK* New_Work(const SEL_TABLE<Entry>& table, int* count) {
    *count = 0;
    if (table.count <= 0) return nullptr;
    auto* rows = static_cast<LKOM_FACTOR_WORK*>(
        Dbg_Malloc(__FILE__, __LINE__, "LKOMGEN", sizeof(LKOM_FACTOR_WORK) * static_cast<size_t>(table.count)));
    if (!rows) return nullptr;
    for (int i = 0; i < table.count; ++i) {
        // The reserved memory has no defined content, so the row gets its defaults before single
        // fields are set.
        rows[i] = LKOM_FACTOR_WORK{};
        rows[i].number = table.entries[i].number;
        Copy_String_Bounded(rows[i].name, Trim_Copy(table.entries[i].text), sizeof rows[i].name);
    }
    *count = table.count;
    return rows;
}

// Number and name stay, because later lookups find the row by its number.
void Clear(LKOM_FACTOR_WORK& row) {
    row.valid = 0;
    row.psi_dom = row.psi_sub = row.gamma_sup = row.gamma_inf = 0.0;
}

// For these type ids the standard computation does not switch on the special load or the
// earthquake action by situation.
bool Own_Accidental_Type(int id) { return id == 71 || id == 72 || id == 81 || id == 82 || id == 124; }

// Each row takes the factors of the first stored row of its number (the stored rows are
// looked up by number, not walked for each row: a rule's rows are one per load case).
void Take(LKOM_FACTOR_WORK* rows, int n, const NCHW_FACTOR_ROW* stored, int n_stored) {
    std::unordered_map<int, const NCHW_FACTOR_ROW*> first;
    // try_emplace keeps the first row of a number: with stored numbers 5, 7, 5 the third row is
    // ignored.
    for (int k = 0; stored && k < n_stored; ++k) first.try_emplace(stored[k].number, &stored[k]);
    for (int i = 0; i < n; ++i) {
        // Cleared before the lookup, so a row whose number the rule does not hold ends up invalid
        // with zero factors and keeps nothing from an earlier rule.
        Clear(rows[i]);
        const auto at = first.find(rows[i].number);
        if (at == first.end()) continue;
        const NCHW_FACTOR_ROW& from = *at->second;
        rows[i].valid = from.mode;
        rows[i].psi_dom = from.psi_dom;
        rows[i].psi_sub = from.psi_sub;
        rows[i].gamma_sup = from.gamma_sup;
        rows[i].gamma_inf = from.gamma_inf;
    }
}

// A copy of a work table as factor rows (null and 0 when empty or not reserved).
NCHW_FACTOR_ROW* Copy_Rows(const LKOM_FACTOR_WORK* rows, int n, int* count) {
    *count = 0;
    if (!rows || n <= 0) return nullptr;
    auto* out = static_cast<NCHW_FACTOR_ROW*>(
        Dbg_Malloc(__FILE__, __LINE__, "LKOMGEN", sizeof(NCHW_FACTOR_ROW) * static_cast<size_t>(n)));
    if (!out) return nullptr;
    for (int i = 0; i < n; ++i)
        out[i] = NCHW_FACTOR_ROW{rows[i].number, rows[i].valid, rows[i].psi_dom, rows[i].psi_sub, rows[i].gamma_sup,
                                 rows[i].gamma_inf};
    *count = n;
    return out;
}

} // namespace

// Replaces all three tables, so pointers into the old rows end here. A table that is empty or
// cannot be reserved has count 0, and the loops over it do nothing.
void Init_Generator_Tables() {
    LKOMGEN_STATE& s = LkomGen_State;
    Release_Work(s.case_work);
    Release_Work(s.action_work);
    Release_Work(s.imperf_work);
    s.case_work = New_Work(Lastauswahl.lastfall, &s.n_case_work);
    s.action_work = New_Work(Lastauswahl.einw, &s.n_action_work);
    s.imperf_work = New_Work(Lastauswahl.imperf, &s.n_imperf_work);
    s.has_special_load = s.has_earthquake = 0;
    for (int i = 0; i < Lastauswahl.einw.count; ++i) {
        if (Lastauswahl.einw.entries[i].code == SEL_CODE_SONDERLAST) s.has_special_load = 1;
        if (Lastauswahl.einw.entries[i].code == SEL_CODE_ERDBEBEN) s.has_earthquake = 1;
    }
}

// Borrows the selection flags of the actions: it saves them, selects the actions the situation
// needs, lets the table builder work on that selection and then puts the user's flags back.
void Compute_Standard_LkomGen_Factors() {
    LKOMGEN_STATE& s = LkomGen_State;
    NCHW_DATA* v = Get_Nachweis_by_Index(s.nchw_index);
    if (!v) v = Nchw_Liste.first;
    static constexpr int kRules[] = {1, 2, 4};
    static constexpr int kCombinations[] = {1, 2, 4};
    // Indices 0, 1, 2 become the codes 1, 2, 4, every other index becomes 8. The type's
    // char_factor counts only with code 8 and later scales the two gammas, not the psi values: 1.5
    // with a gamma_sup of 1.0 gives 1.5.
    const int rule = s.rule_index >= 0 && s.rule_index < 3 ? kRules[s.rule_index] : 8;
    const int kind = s.kind_index == 1 ? 2 : 1;
    const int comb = s.combination_index >= 0 && s.combination_index < 3 ? kCombinations[s.combination_index] : 0;
    const NCHW_TYP* t = v ? v->typ : nullptr;
    const double b = rule == 8 && t ? t->char_factor : 1.0;
    const int id = t ? t->id : 0;

    SEL_TABLE<SEL_EINW>& actions = Lastauswahl.einw;
    const int n_actions = actions.count < s.n_action_work ? actions.count : s.n_action_work;
    for (int i = 0; i < n_actions; ++i) {
        SEL_EINW& a = actions.entries[i];
        // valid serves as a temporary store for the user's selection until the flags are restored
        // below.
        s.action_work[i].valid = a.selected;
        const int code = a.code;
        // Codes below SEL_CODE_SONDERLAST take part in every situation. Situation 1 can add the
        // special load and situation 2 the earthquake, unless the type is one of
        // Own_Accidental_Type.
        int on = code < SEL_CODE_SONDERLAST ? 1 : 0;
        if (s.situation == 1 && code == SEL_CODE_SONDERLAST) on = !Own_Accidental_Type(id);
        if (s.situation == 2 && code == SEL_CODE_ERDBEBEN) on = !Own_Accidental_Type(id);
        a.selected = on;
    }
    int n_rows = 0;
    NCHW_EXTR_ROW* rows = nullptr;
    if (v) {
        Set_Extr_Silence(1);
        rows = Build_Extr_Table(v, &n_rows, rule, 0, kind, comb, s.combination_index);
        Set_Extr_Silence(0);
    }
    // Must run before the selection is restored: the walk counts the selected actions to find the
    // builder's row. If the first and third of three actions are selected, the third belongs to
    // row 1.
    if (rows && s.rule_index == 0 && s.kind_index == 0 && s.situation == 0 && t && t->calc_mode == 2) {
        // Nonlinear DIN 1055-100: restraint takes its own partial factor.
        int position = 0;
        for (int i = 0; i < n_actions; ++i) {
            if (!actions.entries[i].selected) continue;
            if (actions.entries[i].code == EINW_KIND_ZWANG && position < n_rows)
                rows[position].gamma_sup = DIN1045_gamma_sup1_nonlin_norm[kRestraintIndex];
            ++position;
        }
    }
    // The builder's first row of each action number (a row for every selected action: a
    // walk over them for each action took the square of the actions).
    std::unordered_map<int, const NCHW_EXTR_ROW*> row_of;
    // Walking backwards lets the lowest row of a number be written last and win. Without a table
    // the loop starts at -1 and does nothing.
    for (int k = rows ? n_rows - 1 : -1; k >= 0; --k) row_of[rows[k].number] = &rows[k];
    for (int i = 0; i < n_actions; ++i) {
        LKOM_FACTOR_WORK& w = s.action_work[i];
        // The saved flag has to be read back before Clear sets valid to 0.
        actions.entries[i].selected = w.valid;
        Clear(w);
        const auto at = row_of.find(w.number);
        if (at == row_of.end()) continue;
        const NCHW_EXTR_ROW& row = *at->second;
        w.valid = 1;
        w.psi_dom = row.psi_dom;
        w.psi_sub = row.psi_sub;
        w.gamma_sup = b * row.gamma_sup;
        w.gamma_inf = b * row.gamma_inf;
    }
    // Freed only here because row_of points into these rows up to the end of the loop.
    Dbg_Free(__FILE__, __LINE__, "LKOMGEN", rows);
    // The load cases copy from their actions, so this has to follow the filling of action_work.
    for (int i = 0; i < s.n_case_work; ++i) Case_Factors_From_Action(i);
    s.factor_by_action = 1;
    for (int i = 0; i < s.n_imperf_work; ++i) {
        LKOM_FACTOR_WORK& w = s.imperf_work[i];
        w.valid = 1;
        // Imperfections get the neutral factor 1.0 throughout, whatever the rule or situation.
        w.psi_dom = w.psi_sub = w.gamma_sup = w.gamma_inf = 1.0;
    }
}

// Copies the action's current factors; a later change of the action reaches this row only through
// another call. A load case without a usable action is left cleared and invalid.
void Case_Factors_From_Action(int i) {
    LKOMGEN_STATE& s = LkomGen_State;
    if (i < 0 || i >= s.n_case_work || i >= Lastauswahl.lastfall.count) return;
    LKOM_FACTOR_WORK& w = s.case_work[i];
    Clear(w);
    const SEL_EINW* a = Lastauswahl.lastfall.entries[i].action;
    const int n_actions = Lastauswahl.einw.count < s.n_action_work ? Lastauswahl.einw.count : s.n_action_work;
    if (!a || a->index < 0 || a->index >= n_actions) return;
    const LKOM_FACTOR_WORK& from = s.action_work[a->index];
    w.valid = from.valid;
    w.psi_dom = from.psi_dom;
    w.psi_sub = from.psi_sub;
    w.gamma_sup = from.gamma_sup;
    w.gamma_inf = from.gamma_inf;
}

void Apply_LkomGen_Factors(const NCHW_LKOMGEN* rule) {
    if (!rule) return;
    LKOMGEN_STATE& s = LkomGen_State;
    s.standard_factors = rule->standard_factors;
    // The meaning of factor_mode depends on this flag: with standard factors it is the situation,
    // otherwise it tells whether factors are taken by action.
    if (s.standard_factors == 1) {
        s.situation = rule->factor_mode;
        s.factor_by_action = 1;
        // The flags come from Init_Generator_Tables. A stored situation whose action no longer
        // occurs falls back to 0 before the factors are computed.
        if ((s.situation == 1 && !s.has_special_load) || (s.situation == 2 && !s.has_earthquake)) s.situation = 0;
        Compute_Standard_LkomGen_Factors();
        return;
    }
    s.factor_by_action = rule->factor_mode;
    s.situation = 0;
    Take(s.case_work, s.n_case_work, rule->case_factors, rule->n_case_factors);
    Take(s.action_work, s.n_action_work, rule->action_factors, rule->n_action_factors);
    Take(s.imperf_work, s.n_imperf_work, rule->imperf_factors, rule->n_imperf_factors);
}

void Get_Lastfall_Factors(int i, double* psi_dom, double* psi_sub, double* gamma_sup, double* gamma_inf) {
    *psi_dom = *psi_sub = *gamma_sup = *gamma_inf = 0.0;
    const LKOMGEN_STATE& s = LkomGen_State;
    if (i < 0 || i >= s.n_case_work || i >= Lastauswahl.lastfall.count) return;
    const LKOM_FACTOR_WORK* w = nullptr;
    // By action, the action's row is read directly and case_work plays no part; otherwise the load
    // case's own row counts. An invalid row or a missing action leaves the four zeros set at the
    // start.
    if (s.factor_by_action == 1) {
        const SEL_EINW* a = Lastauswahl.lastfall.entries[i].action;
        if (a && a->index < s.n_action_work && s.action_work[a->index].valid) w = &s.action_work[a->index];
    } else if (s.case_work[i].valid) {
        w = &s.case_work[i];
    }
    if (!w) return;
    *psi_dom = w->psi_dom;
    *psi_sub = w->psi_sub;
    *gamma_sup = w->gamma_sup;
    *gamma_inf = w->gamma_inf;
}

void Store_LkomGen_Factors(NCHW_LKOMGEN* rule) {
    if (!rule) return;
    const LKOMGEN_STATE& s = LkomGen_State;
    Release_Work(rule->case_factors);
    Release_Work(rule->action_factors);
    Release_Work(rule->imperf_factors);
    // Cleared at once, because the early return below and a failed copy must not leave the rule
    // with pointers to released rows.
    rule->case_factors = rule->action_factors = rule->imperf_factors = nullptr;
    rule->n_case_factors = rule->n_action_factors = rule->n_imperf_factors = 0;
    rule->standard_factors = s.standard_factors;
    // Standard factors are computed anew when the rule is applied, so the situation is enough and
    // no rows are stored.
    if (s.standard_factors == 1) {
        rule->factor_mode = s.situation;
        return;
    }
    rule->factor_mode = s.factor_by_action;
    // The rule gets its own copies, so rebuilding the work tables later does not touch its rows.
    rule->case_factors = Copy_Rows(s.case_work, s.n_case_work, &rule->n_case_factors);
    rule->action_factors = Copy_Rows(s.action_work, s.n_action_work, &rule->n_action_factors);
    rule->imperf_factors = Copy_Rows(s.imperf_work, s.n_imperf_work, &rule->n_imperf_factors);
}

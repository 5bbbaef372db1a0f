/*
 * Moves the settings of the load-collective generator between a stored rule and the live tables:
 * the selection in Lastauswahl, the groupings in Lkom_Groupings and the lists in LkomGen_State.
 * Loading matches a rule's rows to the table entries and files each entry as ungrouped or into a
 * grouping, from which the three window lists are then filled. Storing walks the same tables and
 * writes one row per entry. The lists hold plain pointers into those tables and own only their
 * entry arrays, so they have to be set up again whenever the tables are reallocated.
 */
#include "lkomgen_state.h"

#include <cstdio>
#include <unordered_map>

#include "counted_alloc.h"
#include "lastauswahl.h"
#include "lkom_limits.h"
#include "lkomgen.h"
#include "lkomgen_work.h"
#include "nchw_globals.h"
#include "sel_numbers.h"
#include "ttool_strings.h"

namespace {

void Release_State(void* p) { Dbg_Free(__FILE__, __LINE__, "LKOMGEN", p); }

// Numbers the lists so that set-up and release can loop over them: 0 to 2 are the windows, 3 is
// the ungrouped list, and from 4 on come the groupings, so 4 is groupings[0] and 12 is
// groupings[8].
LKOM_LIST* All_Lists(int i) {
    LKOMGEN_STATE& s = LkomGen_State;
    if (i < 3) return &s.windows[i];
    if (i == 3) return &s.ungrouped;
    return &s.groupings[i - 4];
}
// Three windows, the ungrouped list and nine groupings; it has to change together with
// LKOM_GROUPINGS.
constexpr int kLists = 13;

// A full list drops the entry silently. A list whose allocation failed has capacity 0 and so takes
// nothing.
void Append(LKOM_LIST& list, int kind, void* record) {
    if (list.count >= list.capacity) return;
    list.entries[list.count++] = LKOM_LIST_ENTRY{kind, record};
}

// Writes end marks over the whole capacity, not just the used part, so no old record pointer stays
// behind. The storage itself is kept for refilling.
void Empty(LKOM_LIST& list) {
    for (int i = 0; i < list.capacity; ++i) list.entries[i] = LKOM_LIST_ENTRY{LKOM_ENTRY_END, nullptr};
    list.count = 0;
}

// An end mark or unknown kind gives 0, for which Window returns null, so such an entry lands in no
// window.
int State_Of(const LKOM_LIST_ENTRY& e) {
    if (e.kind == LKOM_ENTRY_LASTFALL) return static_cast<const SEL_LASTFALL*>(e.record)->state;
    if (e.kind == LKOM_ENTRY_IMPERF) return static_cast<const SEL_IMPERF*>(e.record)->state;
    if (e.kind == LKOM_ENTRY_GROUPING) return static_cast<const LKOM_GROUPING*>(e.record)->mode;
    return 0;
}

// State 1 is the first window, 2 the second and 3 the one for both, hence the index one lower.
LKOM_LIST* Window(int mode) { return mode >= 1 && mode <= 3 ? &LkomGen_State.windows[mode - 1] : nullptr; }

// Windows: the groupings with members by their mode, then the ungrouped entries by state.
void Fill_Windows() {
    // Only appends, so the windows must be empty beforehand. Room for every load case and
    // imperfection is enough, because a grouping is shown only if it has members and stands in for
    // them: of 6 records with 4 in one grouping, the windows take 1 + 2 = 3 entries.
    LKOMGEN_STATE& s = LkomGen_State;
    for (int g = 0; g < LKOM_GROUPINGS; ++g)
        if (s.groupings[g].count > 0)
            if (LKOM_LIST* w = Window(Lkom_Groupings[g].mode)) Append(*w, LKOM_ENTRY_GROUPING, &Lkom_Groupings[g]);
    for (int i = 0; i < s.ungrouped.count; ++i) {
        const LKOM_LIST_ENTRY& e = s.ungrouped.entries[i];
        if (LKOM_LIST* w = Window(State_Of(e))) Append(*w, e.kind, e.record);
    }
}

// The number 1..9 of the first grouping whose list holds it, of each record in a
// grouping (gathered in one walk over the groupings, not one for each record).
std::unordered_map<const void*, int> Groupings_Of_Records() {
    std::unordered_map<const void*, int> of;
    for (int g = 0; g < LKOM_GROUPINGS; ++g) {
        const LKOM_LIST& list = LkomGen_State.groupings[g];
        // try_emplace leaves an existing key alone, so the lowest grouping number wins.
        for (int i = 0; i < list.count; ++i) of.try_emplace(list.entries[i].record, g + 1);
    }
    return of;
}

// 0 stands for no grouping, the same value that loading reads back as ungrouped.
int Grouping_Of(const std::unordered_map<const void*, int>& of, const void* record) {
    const auto at = of.find(record);
    return at == of.end() ? 0 : at->second;
}

// Files a load case or imperfection by its group: ungrouped, or into its grouping, which
// takes the entry's state.
void File_Entry(int kind, void* record, int group, int state) {
    LKOMGEN_STATE& s = LkomGen_State;
    if (group >= 1 && group <= LKOM_GROUPINGS) {
        // Each filing overwrites the mode, so where members carry different states the last one
        // filed decides.
        Lkom_Groupings[group - 1].mode = state;
        Append(s.groupings[group - 1], kind, record);
    } else {
        Append(s.ungrouped, kind, record);
    }
}

// The rows of a rule: every action, load case and imperfection; false when they cannot
// be reserved.
bool Store_Rows(NCHW_LKOMGEN* rule, bool standard) {
    // Empty tables count as success, with null rows and a count of 0; only a failed allocation
    // returns false.
    const int n = Lastauswahl.einw.count + Lastauswahl.lastfall.count + Lastauswahl.imperf.count;
    rule->rows = nullptr;
    rule->n_rows = 0;
    if (n == 0) return true;
    auto* rows = static_cast<NCHW_LKOMGEN_ROW*>(
        Dbg_Malloc(__FILE__, __LINE__, "LKOMGEN", sizeof(NCHW_LKOMGEN_ROW) * static_cast<size_t>(n)));
    if (!rows) return false;
    const std::unordered_map<const void*, int> groupings = standard ? std::unordered_map<const void*, int>()
                                                                   : Groupings_Of_Records();
    int k = 0;
    // Actions, load cases and imperfections are written in table order, and Load_LkomGen_State
    // relies on that order to tell entries with the same number apart. For an action the state
    // field carries its selected flag.
    for (int i = 0; i < Lastauswahl.einw.count; ++i)
        rows[k++] = NCHW_LKOMGEN_ROW{1, Lastauswahl.einw.entries[i].number, Lastauswahl.einw.entries[i].selected, 0};
    for (int i = 0; i < Lastauswahl.lastfall.count; ++i) {
        SEL_LASTFALL* l = &Lastauswahl.lastfall.entries[i];
        // A standard rule ignores the current windows and groupings: each entry gets state 3 and
        // group 0.
        rows[k++] = NCHW_LKOMGEN_ROW{2, l->number, standard ? 3 : l->state, standard ? 0 : Grouping_Of(groupings, l)};
    }
    for (int i = 0; i < Lastauswahl.imperf.count; ++i) {
        SEL_IMPERF* m = &Lastauswahl.imperf.entries[i];
        rows[k++] = NCHW_LKOMGEN_ROW{3, m->number, standard ? 3 : m->state, standard ? 0 : Grouping_Of(groupings, m)};
    }
    rule->rows = rows;
    rule->n_rows = n;
    return true;
}

void Name_Rule(NCHW_LKOMGEN* rule, const char* name) {
    Copy_String_Bounded(rule->name, name, sizeof rule->name);
    Pad_To_Length(rule->name, NCHW_RULE_NAME_LEN);
}

} // namespace

// Frees only the entry arrays, since the records belong to the tables. Resetting each list leaves
// no dangling pointer for the next call, which Init_Window_Lists makes every time.
void Free_Window_Lists() {
    for (int i = 0; i < kLists; ++i) {
        LKOM_LIST* list = All_Lists(i);
        Release_State(list->entries);
        *list = LKOM_LIST{};
    }
}

void Init_Window_Lists() {
    Free_Window_Lists();
    const int n = Lastauswahl.lastfall.count + Lastauswahl.imperf.count;
    // Each list gets room for all n records, as any one of them may end up holding everything: 4
    // load cases and 2 imperfections give 13 lists of 6.
    for (int i = 0; i < kLists && n > 0; ++i) {
        LKOM_LIST* list = All_Lists(i);
        list->entries = static_cast<LKOM_LIST_ENTRY*>(
            Dbg_Malloc(__FILE__, __LINE__, "LKOMGEN", sizeof(LKOM_LIST_ENTRY) * static_cast<size_t>(n)));
        if (!list->entries) continue;
        list->capacity = n;
        Empty(*list);
    }
    LKOMGEN_STATE& s = LkomGen_State;
    // The starting position is everything ungrouped and in the third window, with the states set
    // to match.
    for (int i = 0; i < Lastauswahl.lastfall.count; ++i) {
        SEL_LASTFALL* l = &Lastauswahl.lastfall.entries[i];
        l->state = 3;
        Append(s.ungrouped, LKOM_ENTRY_LASTFALL, l);
        Append(s.windows[2], LKOM_ENTRY_LASTFALL, l);
    }
    for (int i = 0; i < Lastauswahl.imperf.count; ++i) {
        SEL_IMPERF* m = &Lastauswahl.imperf.entries[i];
        m->state = 3;
        Append(s.ungrouped, LKOM_ENTRY_IMPERF, m);
        Append(s.windows[2], LKOM_ENTRY_IMPERF, m);
    }
    for (LKOM_GROUPING& g : Lkom_Groupings) g.mode = 3;
}

// Here the windows are the input: the list an entry sits in decides its state. All three are read
// and emptied before any is refilled, otherwise refilled entries would be read again with the
// wrong state.
void Rebuild_Window_Lists() {
    LKOMGEN_STATE& s = LkomGen_State;
    for (int m = 1; m <= 3; ++m) {
        LKOM_LIST& w = s.windows[m - 1];
        for (int i = 0; i < w.count; ++i) {
            LKOM_LIST_ENTRY& e = w.entries[i];
            if (e.kind == LKOM_ENTRY_LASTFALL) static_cast<SEL_LASTFALL*>(e.record)->state = m;
            else if (e.kind == LKOM_ENTRY_IMPERF) static_cast<SEL_IMPERF*>(e.record)->state = m;
            else if (e.kind == LKOM_ENTRY_GROUPING) static_cast<LKOM_GROUPING*>(e.record)->mode = m;
        }
        Empty(w);
    }
    Fill_Windows();
    // Grouped records do not appear in the windows themselves, so they take their state from the
    // grouping. If grouping 2 was moved to the first window, its mode is 1 and so is the state of
    // all its members.
    for (int g = 0; g < LKOM_GROUPINGS; ++g) {
        const LKOM_LIST& list = s.groupings[g];
        for (int i = 0; i < list.count; ++i) {
            const LKOM_LIST_ENTRY& e = list.entries[i];
            if (e.kind == LKOM_ENTRY_LASTFALL) static_cast<SEL_LASTFALL*>(e.record)->state = Lkom_Groupings[g].mode;
            else if (e.kind == LKOM_ENTRY_IMPERF) static_cast<SEL_IMPERF*>(e.record)->state = Lkom_Groupings[g].mode;
        }
    }
}

void Load_LkomGen_State(const NCHW_LKOMGEN* rule) {
    Init_Window_Lists();
    for (int i = 0; i < Lastauswahl.einw.count; ++i) {
        SEL_EINW& a = Lastauswahl.einw.entries[i];
        // This preselection holds only for actions without a row in the rule; a row overwrites it
        // below.
        a.selected = a.code == 2 || a.code == 4 ? 1 : 0;
    }
    // Entries that the rule has no row for, such as ones added since it was stored, keep these
    // defaults.
    for (int i = 0; i < Lastauswahl.lastfall.count; ++i) {
        Lastauswahl.lastfall.entries[i].state = 3;
        Lastauswahl.lastfall.entries[i].group = 0;
    }
    for (int i = 0; i < Lastauswahl.imperf.count; ++i) {
        Lastauswahl.imperf.entries[i].state = 3;
        Lastauswahl.imperf.entries[i].group = 0;
    }
    // Without a rule the defaults above stand, while the verification index, the choices and the
    // switches in LkomGen_State stay as they were.
    if (!rule) return;
    const SEL_BY_NUMBER<SEL_EINW> actions(Lastauswahl.einw);
    const SEL_BY_NUMBER<SEL_LASTFALL> cases(Lastauswahl.lastfall);
    const SEL_BY_NUMBER<SEL_IMPERF> imperfs(Lastauswahl.imperf);
    std::unordered_map<long long, int> seen;  // rows so far of each kind and number
    for (int r = 0; r < rule->n_rows && rule->rows; ++r) {
        const NCHW_LKOMGEN_ROW& row = rule->rows[r];
        // A group outside 0..9 is none, a state outside 1..3 both windows: they index the
        // nine groupings and the three windows.
        const int group = row.group >= 0 && row.group <= LKOM_GROUPINGS ? row.group : 0;
        const int state = row.state >= 1 && row.state <= 3 ? row.state : 3;
        // The rows are stored one per entry in table order: where a file gives two
        // objects one number, the n-th row of that number belongs to the n-th of them.
        const int nth = seen[(static_cast<long long>(row.entry_kind) << 32) | static_cast<unsigned>(row.number)]++;
        if (row.entry_kind == 1) {
            if (SEL_EINW* a = actions.Nth(row.number, nth)) a->selected = row.state;
        } else if (row.entry_kind == 2) {
            if (SEL_LASTFALL* l = cases.Nth(row.number, nth)) {
                l->state = state;
                l->group = group;
            }
        } else if (row.entry_kind == 3) {
            if (SEL_IMPERF* m = imperfs.Nth(row.number, nth)) {
                m->state = state;
                m->group = group;
            }
        }
    }
    LKOMGEN_STATE& s = LkomGen_State;
    // Init_Window_Lists has filled both lists to capacity, so without emptying them every Append
    // here would be dropped.
    Empty(s.ungrouped);
    Empty(s.windows[2]);
    for (int i = 0; i < Lastauswahl.lastfall.count; ++i) {
        SEL_LASTFALL* l = &Lastauswahl.lastfall.entries[i];
        File_Entry(LKOM_ENTRY_LASTFALL, l, l->group, l->state);
    }
    for (int i = 0; i < Lastauswahl.imperf.count; ++i) {
        SEL_IMPERF* m = &Lastauswahl.imperf.entries[i];
        File_Entry(LKOM_ENTRY_IMPERF, m, m->group, m->state);
    }
    // Has to follow the filing, which sets the modes and member counts that decide where the
    // groupings appear.
    Fill_Windows();
    s.nchw_index = Nachweis_Index(rule->owner);
    s.rule_index = rule->rule_index;
    s.kind_index = rule->kind_index;
    s.combination_index = rule->combination_index;
    s.opt_without_imperf = rule->opt_without_imperf;
    s.opt_diff_imperf = rule->opt_diff_imperf;
    s.opt_leading_unfav = rule->opt_leading_unfav;
    s.opt_main_comb = rule->opt_main_comb;
    s.opt_imperf_pm = rule->opt_imperf_pm;
}

// Overwrites the given rule, or creates one for the verification when rule is null. Returns null
// if both are null or memory runs out.
NCHW_LKOMGEN* Store_LkomGen_State(NCHW_DATA* nachweis, NCHW_LKOMGEN* rule) {
    if (!nachweis && !rule) return nullptr;
    const bool created = rule == nullptr;
    if (rule) {
        // Pointer and count are cleared with the release, so a failure in Store_Rows leaves no
        // reference to freed rows.
        Release_State(rule->rows);
        rule->rows = nullptr;
        rule->n_rows = 0;
    } else {
        rule = New_LkomGen(nachweis);
        if (!rule) return nullptr;
        // One above the highest number in use: after 4 comes 5, named "Generierungsvorschrift 5".
        rule->number = Max_LkomGen_Number(nachweis) + 1;
        char name[64];
        std::snprintf(name, sizeof name, "Generierungsvorschrift %d", rule->number);
        Name_Rule(rule, name);
    }
    const LKOMGEN_STATE& s = LkomGen_State;
    // A negative count marks a run that went past the limit: with a limit of 1000, 1500 is stored
    // as -1500, while exactly 1000 stays positive.
    rule->n_generated = s.N_GENERATED_LKOMS_EXIST > Lkom_Limits.stop_limit ? -s.N_GENERATED_LKOMS_EXIST
                                                                           : s.N_GENERATED_LKOMS_EXIST;
    // The count of a run Esc stopped is not what the rule yields.
    rule->not_generated = LkomGen_Run_Cancelled() ? 1 : 0;
    // Nor is the count of a run that stopped at the bound on its states.
    rule->states_bounded = LkomGen_Run_Bounded() ? 1 : 0;
    rule->rule_index = s.rule_index;
    rule->kind_index = s.kind_index;
    rule->combination_index = s.combination_index;
    rule->opt_without_imperf = s.opt_without_imperf;
    rule->opt_diff_imperf = s.opt_diff_imperf;
    rule->opt_leading_unfav = s.opt_leading_unfav;
    rule->opt_main_comb = s.opt_main_comb;
    rule->opt_imperf_pm = s.opt_imperf_pm;
    // With a null verification an existing rule keeps its owner.
    if (nachweis) rule->owner = nachweis;
    if (!Store_Rows(rule, false)) {
        if (created) {
            rule->owner = nachweis;
            Free_LkomGen(rule);
            // Free_LkomGen lowered a count that was never raised for this rule.
            ++nachweis->n_lkomgen;
        }
        return nullptr;
    }
    Store_LkomGen_Factors(rule);
    // Raised last, so that only a completely stored rule is counted.
    if (created) ++nachweis->n_lkomgen;
    return rule;
}

// Builds the rule from the presets of the verification's type and the option defaults, not from
// LkomGen_State. Only the selected flags of the actions come from the current selection.
NCHW_LKOMGEN* New_Standard_LkomGen(NCHW_DATA* nachweis) {
    if (!nachweis) return nullptr;
    NCHW_LKOMGEN* rule = New_LkomGen(nachweis);
    if (!rule) return nullptr;
    rule->number = 1;
    Name_Rule(rule, "Standardgenerierungsvorschrift");
    rule->n_generated = 0;
    const NCHW_TYP* t = nachweis->typ;
    const int rule_preset = t ? t->rule_preset : 0;
    const int kind_preset = t ? t->kind_preset : 0;
    const int comb_preset = t ? t->comb_preset : 0;
    // The presets are coded 1, 2, 4, 8 style and become list positions: 4 gives 2, 8 gives 3, and
    // an unlisted value or a missing type gives 0.
    rule->rule_index = rule_preset == 2 ? 1 : rule_preset == 4 ? 2 : rule_preset == 8 ? 3 : 0;
    rule->kind_index = kind_preset == 2 ? 1 : 0;
    rule->combination_index = comb_preset == 2 ? 1 : comb_preset == 4 ? 2 : 0;
    // For the first rule and first kind the global setting replaces the type's combination preset;
    // a gamma_g_set of 2 selects index 1.
    if (rule->rule_index == 0 && rule->kind_index == 0) rule->combination_index = Nchw_Globals.gamma_g_set - 1;
    rule->opt_without_imperf = Lkom_Option_Defaults.opt_without_imperf;
    rule->opt_diff_imperf = Lkom_Option_Defaults.opt_diff_imperf;
    rule->opt_imperf_pm = Lkom_Option_Defaults.opt_imperf_pm;
    rule->opt_leading_unfav = Lkom_Option_Defaults.opt_leading_unfav;
    rule->opt_main_comb = Lkom_Option_Defaults.opt_main_comb;
    rule->owner = nachweis;
    rule->standard_factors = 1;
    rule->factor_mode = 0;
    if (!Store_Rows(rule, true)) {
        Free_LkomGen(rule);
        // Evens out the count that Free_LkomGen lowers, as in Store_LkomGen_State.
        ++nachweis->n_lkomgen;
        return nullptr;
    }
    ++nachweis->n_lkomgen;
    return rule;
}

// Replaces the live selection, states and groupings by those of the rule, or by the defaults for
// null, before generating. The rule is loaded after the generator tables are initialised, and its
// factors are applied before the generation starts; keep_selection only picks which generator
// runs.
void Run_LkomGen(const NCHW_LKOMGEN* rule, int keep_selection) {
    Init_Generator_Tables();
    Load_LkomGen_State(rule);
    Reset_Generated_Lkoms();
    Apply_LkomGen_Factors(rule);
    if (keep_selection)
        Generate_Lkoms_Keep_Selection();
    else
        Do_Generate_Lkoms();
}

#include "lkomgen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "counted_alloc.h"
#include "core_charset.h"
#include "lkom_limits.h"
#include "message_window.h"
#include "lkom_rbtree.h"
#include "lkomgen_cases.h"
#include "lkomgen_pace.h"
#include "lkomgen_work.h"
#include "mouse_keys.h"
#include "screen_text.h"
#include "ttool_strings.h"

LKOMGEN_STATE LkomGen_State;
LKOM_GROUPING Lkom_Groupings[LKOM_GROUPINGS] = {
    {0, 3, "Gruppierung 1"}, {1, 3, "Gruppierung 2"}, {2, 3, "Gruppierung 3"},
    {3, 3, "Gruppierung 4"}, {4, 3, "Gruppierung 5"}, {5, 3, "Gruppierung 6"},
    {6, 3, "Gruppierung 7"}, {7, 3, "Gruppierung 8"}, {8, 3, "Gruppierung 9"},
};
NCHW_DATA Lkom_Holding{};
LKOM_RBTREE* LKOM_RBTree = nullptr;
int Lkom_Tree_In_Use = 0;

namespace {

constexpr int kKeyEsc = 27;
constexpr int kCursorWait = 6;
constexpr int kCursorArrow = 0;
constexpr int kStatesPerProgressText = 1000000;

const LKOMGEN_PROGRESS* g_progress = nullptr;
bool g_holding_ready = false;
bool g_cancelled = false;  // Esc stopped the last run

// The generation runs hold a load case whose two states give one collective at its
// favourable state: its unfavourable state would only repeat every collective found,
// and each such load case doubles the states examined.
bool g_hold_alike = false;
std::vector<char> g_held;  // per load case of the selection table

// What the load cases' states give, kept as they change (lkomgen_cases.h).
LKOM_CASES g_cases;
// The members of each alternative group 1..n_groups in their order, load cases first,
// then folders: load case i as i, folder j as -(j + 1).
std::vector<std::vector<int>> g_members;

LKOMGEN_STATE& S() { return LkomGen_State; }
SEL_TABLE<SEL_LASTFALL>& Cases() { return Lastauswahl.lastfall; }
SEL_TABLE<SEL_ORDNER>& Folders() { return Lastauswahl.ordner; }
SEL_TABLE<SEL_IMPERF>& Imperfs() { return Lastauswahl.imperf; }
SEL_TABLE<SEL_EINW>& Actions() { return Lastauswahl.einw; }

bool In_Group(int g) { return g >= 1 && g <= S().n_groups; }

// ---- states ----

// Negates the state of every load case below a folder that is one alternative of a
// group and switched off.
void Folder_Pass() {
    for (int i = 0; i < Cases().count; ++i) {
        SEL_LASTFALL& l = Cases().entries[i];
        for (const SEL_ORDNER* f = l.folder; f; f = f->parent)
            if (f->group != 0 && f->parent_group == 0) {
                l.gen_value = -l.gen_value;
                break;
            }
    }
}

// Counts member m (as in g_members) of group g; its state (a load case's gen_value, a
// folder's parent_group) is 1 for the group's first member or outside any group, else 0.
void Enter_Member(int g, int m, int& state) {
    if (!In_Group(g)) {
        state = 1;
        return;
    }
    S().group_pos[g] = 1;
    state = ++S().group_size[g] == 1 ? 1 : 0;
    g_members[static_cast<size_t>(g)].push_back(m);
}

// The first member of every group acts; the load cases act favourably.
void Group_Setup() {
    LKOMGEN_STATE& s = S();
    for (int g = 1; g <= s.n_groups; ++g) s.group_size[g] = s.group_pos[g] = 0;
    g_members.assign(static_cast<size_t>(s.n_groups + 1), {});
    for (int i = 0; i < Cases().count; ++i) Enter_Member(Cases().entries[i].alt_group, i, Cases().entries[i].gen_value);
    for (int i = 0; i < Folders().count; ++i)
        Enter_Member(Folders().entries[i].group, -(i + 1), Folders().entries[i].parent_group);
    Folder_Pass();
}

// Switches member pos (1-based; load cases first, then folders) of group g on or off.
void Set_Member(int g, int pos, int on) {
    if (g < 0 || g >= static_cast<int>(g_members.size())) return;
    const std::vector<int>& members = g_members[static_cast<size_t>(g)];
    if (pos < 1 || pos > static_cast<int>(members.size())) return;
    const int m = members[static_cast<size_t>(pos - 1)];
    if (m >= 0) Cases().entries[m].gen_value = on;
    else Folders().entries[-m - 1].parent_group = on;
}

bool Imperfections_Take_Part() { return S().calc_mode == 2; }

// ---- filters ----

bool Imperf_Valid(int i) {
    return i < S().n_imperf_work && S().imperf_work && S().imperf_work[i].valid;
}

bool Imperfection_Count_Passes() {
    if (!Imperfections_Take_Part()) return true;
    int m = 0;
    for (int i = 0; i < Imperfs().count; ++i)
        if (Imperfs().entries[i].gen_mark == 2 && Imperf_Valid(i)) ++m;
    if (!S().opt_without_imperf && m == 0) return false;
    if (!S().opt_diff_imperf && m > 1) return false;
    return true;
}

bool Windows_Pass() {
    if (g_cases.Window_Broken()) return false;
    // Imperfections take part in nonlinear runs only; otherwise none is ever applied.
    if (!Imperfections_Take_Part()) return true;
    for (int i = 0; i < Imperfs().count; ++i) {
        const SEL_IMPERF& m = Imperfs().entries[i];
        if ((m.state == 1 || m.state == 2) && m.gen_mark != m.state) return false;
    }
    return true;
}

// A held load case acting stands for itself acting unfavourably (the same factors).
bool Leading_Action_Passes(int lead) { return !S().opt_leading_unfav || g_cases.Action_Unfavourable(lead); }

// Per load case of the table: whether a grouping holds it.
std::vector<char> Grouped_Cases() {
    std::vector<char> grouped(static_cast<size_t>(std::max(Cases().count, 0)), 0);
    for (const LKOM_LIST& list : S().groupings)
        for (int k = 0; k < list.count; ++k) {
            if (list.entries[k].kind != LKOM_ENTRY_LASTFALL) continue;
            const auto i = static_cast<const SEL_LASTFALL*>(list.entries[k].record) - Cases().entries;
            if (i >= 0 && i < static_cast<std::ptrdiff_t>(grouped.size())) grouped[static_cast<size_t>(i)] = 1;
        }
    return grouped;
}

// Load cases whose favourable and unfavourable states give the same collective: equal
// partial factors, no state fixed by the sheet's windows, not compared in a grouping.
void Find_Held_Cases() {
    g_held.assign(static_cast<size_t>(std::max(Cases().count, 0)), 0);
    if (!g_hold_alike) return;
    const std::vector<char> grouped = Grouped_Cases();
    for (int i = 0; i < Cases().count; ++i) {
        const SEL_LASTFALL& l = Cases().entries[i];
        if (l.state == 1 || l.state == 2 || grouped[static_cast<size_t>(i)]) continue;
        const LKOM_CASE_FACTORS& f = g_cases.Factors(i);
        g_held[static_cast<size_t>(i)] = f.gamma_sup == f.gamma_inf ? 1 : 0;
    }
}

// Whether the members of every grouping act alike: load cases acting (counted only
// over action j and the permanent actions when j is 0 or more) by their state,
// imperfections by whether they are applied (nonlinear runs only).
bool Groupings_Consistent(int j) {
    for (const LKOM_LIST& list : S().groupings) {
        bool have = false;
        int reference = 0;
        for (int k = 0; k < list.count; ++k) {
            const LKOM_LIST_ENTRY& e = list.entries[k];
            int value = 0;
            if (e.kind == LKOM_ENTRY_LASTFALL) {
                const auto* l = static_cast<const SEL_LASTFALL*>(e.record);
                const bool counted = j < 0 || (l->action && (l->action->index == j || l->action->code == 1));
                if (l->gen_value > 0 && counted) value = l->gen_value;
            } else if (e.kind == LKOM_ENTRY_IMPERF && Imperfections_Take_Part()) {
                value = static_cast<const SEL_IMPERF*>(e.record)->gen_mark;
            }
            if (!value) continue;
            if (!have) {
                have = true;
                reference = value;
            } else if (value != reference) {
                return false;
            }
        }
    }
    return true;
}

bool Secondary_State_Passes(int j) {
    if (!Imperfection_Count_Passes() || !Windows_Pass()) return false;
    if (g_cases.Other_Variable_Unfavourable(j)) return false;
    return Groupings_Consistent(j);
}

// ---- runs ----

int Rule_Bit(int rule_index) {
    static constexpr int kBits[] = {1, 2, 4};
    return rule_index >= 0 && rule_index < 3 ? kBits[rule_index] : 8;
}

void Set_Progress_Text(const char* text, int erase) {
    if (g_progress && g_progress->text) g_progress->text(text, erase);
}

struct Lauf {
    int count = 0;
    bool stop = false;
    bool text_drawn = false;
    long long states = 0;
    LkomGen_Pace pace;
    char text[160] = "";
};

// The states of a run that reached the bound (0: it did not): its warning follows once
// the progress is off the screen.
long long g_states_bounded = 0;

void Begin_Run(Lauf&) {
    setMouseCursor(kCursorWait);
    Reset_Generated_Lkoms();
    Nchw_Current.lkom = nullptr;
    g_hold_alike = true;
}

void Finish_Run(Lauf& lauf) {
    Sel_Entries_Looked_At() += g_cases.Take_Looked_At();
    g_hold_alike = false;
    g_held.clear();
    setMouseCursor(kCursorArrow);
    if (lauf.text_drawn) Set_Progress_Text(lauf.text, 1);
    Nchw_Current.lkom = nullptr;
    S().N_GENERATED_LKOMS_EXIST = lauf.count;
}

// Makes, offers and counts the collective of the current state.
void Keep_State(Lauf& lauf, int lead) {
    NCHW_LKOM* k = Make_Auto_Lkom(lauf.count + 1, lead);
    if (!k) {
        lauf.stop = true;
        return;
    }
    if (!Nchw_Current.lkom) Nchw_Current.lkom = k;
    if (RBTreeInsert() == 1) {
        // A duplicate freed again may have been the manager's current collective.
        ++lauf.count;
    } else if (Nchw_Current.lkom == k) {
        Nchw_Current.lkom = nullptr;
    }
    if (lauf.count > Lkom_Limits.stop_limit) lauf.stop = true;
}

void Progress_Every_Million(Lauf& lauf, long long states) {
    if (states % kStatesPerProgressText != 0) return;
    const long long millions = states / kStatesPerProgressText;
    if (!g_progress) return;
    if (lauf.text_drawn) Set_Progress_Text(lauf.text, 1);
    // In core bytes, as every text the screen draws (the UTF-8 "ä" came out as two signs).
    const std::string text = std::to_string(millions) + " Millionen Fälle untersucht / "_ct +
                             std::to_string(lauf.count) + " Kollektive gefunden / abbrechen mit [Esc]";
    std::snprintf(lauf.text, sizeof lauf.text, "%s", text.c_str());
    Set_Progress_Text(lauf.text, 0);
    lauf.text_drawn = true;
}

// Looks up from the states: the bar on the screen as far as it has come, and the keys
// typed meanwhile (Esc stops the run, the others are dropped).
void Look_Up(Lauf& lauf) {
    if (g_progress && g_progress->show) g_progress->show();
    while (!lauf.stop && hitkey() != -1)
        if (getkey() == kKeyEsc) {
            lauf.stop = true;
            g_cancelled = true;
        }
}

// Counts the state about to be examined: the progress text, the bound on the states of
// a run, and now and then the progress and Esc. False when the run stops.
bool Examine_State(Lauf& lauf) {
    Progress_Every_Million(lauf, ++lauf.states);
    if (lauf.states > Lkom_Limits.state_limit) {
        g_states_bounded = lauf.states;
        lauf.stop = true;
    } else if (lauf.pace.Due()) {
        Look_Up(lauf);
    }
    return !lauf.stop;
}

void Din18800() {
    Lauf lauf;
    Begin_Run(lauf);
    if (S().opt_main_comb == 1 && Next_Lastfall_State(1)) {
        do {
            if (!Examine_State(lauf)) break;
            if (Imperfection_Count_Passes() && g_cases.Groupings_Alike() && Windows_Pass()) Keep_State(lauf, 0);
        } while (!lauf.stop && Next_Lastfall_State(0));
    }
    for (int j = 0; !lauf.stop && j < Actions().count; ++j) {
        if (!Actions().entries[j].selected) continue;
        if (!Next_Lastfall_State(1)) continue;
        do {
            if (!Examine_State(lauf)) break;
            if (Secondary_State_Passes(j)) Keep_State(lauf, 1);
        } while (!lauf.stop && Next_Lastfall_State(0));
    }
    Finish_Run(lauf);
}

void Characteristic() {
    Lauf lauf;
    Begin_Run(lauf);
    if (Next_Lastfall_State(1)) {
        do {
            if (!Examine_State(lauf)) break;
            if (Imperfection_Count_Passes() && g_cases.Groupings_Alike() && Windows_Pass()) Keep_State(lauf, 0);
        } while (!lauf.stop && Next_Lastfall_State(0));
    }
    Finish_Run(lauf);
}

void Release_Rows(NCHW_LKOM_ROW* rows) { Dbg_Free(__FILE__, __LINE__, "LKOM", rows); }

} // namespace

void Msg_LkomGen_States_Bounded(long long states) {
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(2, 1, 10, 20);
    Fill_Message("%s", "Die Generierung der Lastkollektive wurde nach");
    const std::string examined = std::to_string(states - 1) + " untersuchten Zuständen beendet;"_ct;
    Fill_Message("%s", examined.c_str());
    Fill_Message("%s", "es können Lastkollektive fehlen. Bitte fassen Sie"_ct);
    Fill_Message("%s", "Lastfälle zusammen oder wählen Sie weniger aus."_ct);
    Draw_Message();
}

void Set_LkomGen_Progress(const LKOMGEN_PROGRESS* progress) { g_progress = progress; }
bool LkomGen_Run_Cancelled() { return g_cancelled; }
bool LkomGen_Run_Bounded() { return g_states_bounded != 0; }
const LKOMGEN_PROGRESS* LkomGen_Progress() { return g_progress; }

void Reset_Generated_Lkoms() {
    const NCHW_DATA* v = Get_Nachweis_by_Index(S().nchw_index);
    if (!v) v = Nchw_Liste.first;
    if (!g_holding_ready) {
        Lkom_Holding = NCHW_DATA{};
        Copy_String_Bounded(Lkom_Holding.name, "<automatisch generiert>", sizeof Lkom_Holding.name);
        Pad_To_Length(Lkom_Holding.name, NCHW_NAME_LEN);
        Lkom_Holding.active = 1;
        g_holding_ready = true;
    }
    while (Lkom_Holding.lkom_first) Free_Lkom(Lkom_Holding.lkom_first);
    Lkom_Holding.n_lkom = 0;
    Lkom_Holding.typ = v ? v->typ : nullptr;
    S().calc_mode = Lkom_Holding.typ ? Lkom_Holding.typ->calc_mode : 0;
}

namespace {

// The first state, or the next one beyond the load cases' states: the alternatives, the
// imperfections' signs and their subset.
[[gnu::noinline]] int Next_State_Of_Groups(int start) {
    LKOMGEN_STATE& s = S();
    // After the states of many load cases were set at once.
    const auto counted_anew = [] {
        g_cases.Recount(g_held);
        return 1;
    };
    if (start) {
        s.n_groups = Lastauswahl.max_alt_group < LKOM_MAX_GROUPS ? Lastauswahl.max_alt_group : LKOM_MAX_GROUPS;
        for (int i = 0; i < Imperfs().count; ++i) {
            Imperfs().entries[i].gen_mark = 1;
            Imperfs().entries[i].gen_value = 1;
        }
        Group_Setup();
        g_cases.Take_Factors();
        Find_Held_Cases();
        g_cases.Take_Groupings(s.groupings, Imperfections_Take_Part());
        return counted_anew();
    }
    // All load cases back to favourable
    for (int i = 0; i < Cases().count; ++i)
        if (Cases().entries[i].gen_value != 0) Cases().entries[i].gen_value = 1;
    // Alternative groups
    for (int g = 1; g <= s.n_groups; ++g) {
        if (s.group_size[g] <= 0) continue;
        if (s.group_pos[g] < s.group_size[g]) {
            Set_Member(g, s.group_pos[g], 0);
            Set_Member(g, s.group_pos[g] + 1, 1);
            ++s.group_pos[g];
            Folder_Pass();
            return counted_anew();
        }
        Set_Member(g, 1, 1);
        for (int p = 2; p <= s.group_size[g]; ++p) Set_Member(g, p, 0);
        s.group_pos[g] = 1;
    }
    // Every group wrapped
    Folder_Pass();
    if (!Imperfections_Take_Part()) return 0;
    // Signs of the applied imperfections
    if (s.opt_imperf_pm == 1) {
        for (int i = 0; i < Imperfs().count; ++i) {
            SEL_IMPERF& m = Imperfs().entries[i];
            if (m.gen_mark != 2 || m.gen_value != 1) continue;
            m.gen_value = -1;
            for (int k = 0; k < i; ++k) Imperfs().entries[k].gen_value = 1;
            Group_Setup();
            return counted_anew();
        }
        for (int i = 0; i < Imperfs().count; ++i) Imperfs().entries[i].gen_value = 1;
    }
    // The subset of applied imperfections
    for (int i = 0; i < Imperfs().count; ++i) {
        SEL_IMPERF& m = Imperfs().entries[i];
        if (m.gen_mark != 1) continue;
        m.gen_mark = 2;
        m.gen_value = 1;
        for (int k = 0; k < i; ++k) Imperfs().entries[k].gen_mark = 1;
        Group_Setup();
        return counted_anew();
    }
    return 0;
}

} // namespace

int Next_Lastfall_State(int start) {
    // Load-case states, nearly every call: the first load case acting favourably (and not
    // held) turns unfavourable, every one before it acting unfavourably turns favourable.
    if (!start && g_cases.Increment()) return 1;
    return Next_State_Of_Groups(start);
}

int Check_Grouping_States() { return Groupings_Consistent(-1) ? 1 : 0; }

NCHW_LKOM* Make_Auto_Lkom(int n, int lead) {
    const LKOMGEN_STATE& s = S();
    NCHW_LKOM* k = New_Lkom(&Lkom_Holding);
    if (!k) return nullptr;
    ++Lkom_Holding.n_lkom;
    std::snprintf(k->name, sizeof k->name, "LK %d (auto)", n);
    Pad_To_Length(k->name, NCHW_RULE_NAME_LEN);
    k->number = n;
    const NCHW_TYP* t = Lkom_Holding.typ;
    k->rule = Rule_Bit(s.rule_index);
    k->rule_default = t ? t->rule_preset : 0;
    k->basis = lead;
    k->basis_default = 0;
    k->kind = s.kind_index == 1 ? 2 : 1;
    k->kind_default = t ? t->kind_preset : 0;
    static constexpr int kCombinations[] = {1, 2, 4};
    k->combination = s.combination_index >= 0 && s.combination_index < 3 ? kCombinations[s.combination_index] : 0;
    k->combination_default = t ? t->comb_preset : 0;
    k->gamma_set = s.combination_index;
    k->gamma_set_default = 0;
    k->owner = &Lkom_Holding;
    k->tree_item = 0;

    // The load cases that give a row with the leading action's ψ, from those whose γ in
    // their state is not 0: not every load case of the table.
    int reserve = g_cases.Row_Count();
    if (Imperfections_Take_Part())
        for (int i = 0; i < Imperfs().count; ++i)
            if (Imperfs().entries[i].gen_mark == 2) ++reserve;
    if (reserve == 0) return k;
    auto* rows = static_cast<NCHW_LKOM_ROW*>(
        Dbg_Malloc(__FILE__, __LINE__, "LKOM", sizeof(NCHW_LKOM_ROW) * static_cast<size_t>(reserve)));
    if (!rows) return k;
    int used = 0;
    g_cases.For_Each_Row([&](int i) {
        const SEL_LASTFALL& l = Cases().entries[i];
        const LKOM_CASE_FACTORS& f = g_cases.Factors(i);
        const double gamma = l.gen_value == 2 ? f.gamma_sup : f.gamma_inf;
        double psi = 1.0;
        if (s.rule_index == 0 || s.rule_index == 1) psi = l.action && l.action->index == lead ? f.psi_dom : f.psi_sub;
        else if (s.rule_index == 2) psi = lead != 0 ? f.psi_dom : f.psi_sub;
        const double factor = psi * gamma;
        if (factor == 0.0 || used >= reserve) return;
        rows[used++] = NCHW_LKOM_ROW{l.number, 0, psi, gamma, factor};
    });
    if (Imperfections_Take_Part())
        for (int i = 0; i < Imperfs().count; ++i) {
            const SEL_IMPERF& m = Imperfs().entries[i];
            if (m.gen_mark != 2 || !Imperf_Valid(i)) continue;
            const double value = m.gen_value * s.imperf_work[i].gamma_sup;
            rows[used++] = NCHW_LKOM_ROW{-m.number, 0, 1.0, value, value};
        }
    if (used == 0) {
        Release_Rows(rows);
        return k;
    }
    if (used < reserve) {
        void* smaller = Dbg_Realloc(__FILE__, __LINE__, "LKOM", rows, sizeof(NCHW_LKOM_ROW) * static_cast<size_t>(used));
        if (smaller) rows = static_cast<NCHW_LKOM_ROW*>(smaller);
    }
    k->rows = rows;
    k->n_rows = used;
    return k;
}

void Enumerate_Lkoms() {
    Lauf lauf;
    Begin_Run(lauf);
    int candidates = 0;
    for (int k = 0; k < Actions().count; ++k)
        if (Actions().entries[k].code != 1 && Actions().entries[k].selected) ++candidates;
    for (int k = 0; !lauf.stop && k < Actions().count; ++k) {
        const SEL_EINW& a = Actions().entries[k];
        if (candidates > 0 && !(a.code != 1 && a.selected)) continue;
        if (!Next_Lastfall_State(1)) continue;
        do {
            if (!Examine_State(lauf)) break;
            if (Imperfection_Count_Passes() && g_cases.Groupings_Alike() && Windows_Pass() &&
                Leading_Action_Passes(k))
                Keep_State(lauf, k);
        } while (!lauf.stop && Next_Lastfall_State(0));
    }
    Finish_Run(lauf);
}

void Do_Generate_Lkoms() {
    LKOMGEN_STATE& s = S();
    Lkom_Tree_In_Use = 1;
    Destroy_Lkom_RBTree(LKOM_RBTree);
    LKOM_RBTree = Create_Lkom_RBTree();
    if (!LKOM_RBTree) Lkom_Tree_In_Use = 0;
    const int without_imperf = s.opt_without_imperf;
    if (Imperfs().count == 0) s.opt_without_imperf = 1;
    g_cancelled = false;
    g_states_bounded = 0;
    const bool progress = g_progress && g_progress->open;
    if (progress) {
        if (s.progress_x > 0) g_progress->open(s.progress_x, s.progress_y, 477, 0);
        else g_progress->open(NPIXEL_X / 2 - 100, NPIXEL_Y / 2 - 4, 200, 1);
    }
    if (s.rule_index == 2) Din18800();
    else if (s.rule_index == 3) Characteristic();
    else Enumerate_Lkoms();
    s.opt_without_imperf = without_imperf;
    for (int i = 0; i < Actions().count; ++i) Actions().entries[i].selected = 1;
    if (progress && g_progress->close) g_progress->close();
    // Said once the progress is off the screen, so that it covers no line of the box.
    if (g_states_bounded) Msg_LkomGen_States_Bounded(g_states_bounded);
    if (LKOM_RBTree) {
        if (LKOM_RBTree->n_nodes != s.N_GENERATED_LKOMS_EXIST)
            Msg_Lkom_Count_Mismatch(LKOM_RBTree->n_nodes, s.N_GENERATED_LKOMS_EXIST);
        Destroy_Lkom_RBTree(LKOM_RBTree);
        LKOM_RBTree = nullptr;
    }
}

// Every action keeps its mark: a rule stored after the run (at opening and saving) holds
// the leading actions it was generated with. Kept for the first 128 only, an action
// further down that the rule did not mark came back marked, and the rule's next run (its
// list) took it as a leading action and gave other collectives, or none.
void Generate_Lkoms_Keep_Selection() {
    std::vector<int> saved(static_cast<size_t>(std::max(Actions().count, 0)));
    for (size_t i = 0; i < saved.size(); ++i) saved[i] = Actions().entries[i].selected;
    Do_Generate_Lkoms();
    for (size_t i = 0; i < saved.size() && i < static_cast<size_t>(Actions().count); ++i)
        Actions().entries[i].selected = saved[i];
}

/*
 * Brings the rules and generated collectives of the verifications in line with the current load
 * data. Update_All_Nachweise walks the list and, for each verification, either rebuilds the
 * automatic rules or recomputes the standard ones, then reruns the generation rules and filters
 * the selected objects. The rule builders take their input from the marks in the shared
 * Lastauswahl, so Select_Codes has to run before Auto_Rule, and the marks left from before are
 * lost. Display work goes through optional hooks, so the data changes are the same with or without
 * an open manager.
 */
#include "nchw_update.h"

#include "core_charset.h"
#include "counted_alloc.h"
#include "extr_tabellen.h"
#include "lastauswahl.h"
#include "lkomgen.h"
#include "lkomgen_state.h"
#include "message_window.h"
#include "nchw_globals.h"
#include "nchw_objekte.h"
#include "nchw_verwaltung.h"
#include "ttool_strings.h"

namespace {

// Only the pointer is kept, so the hook table must live until another one or null is set.
const NCHW_VIEW_HOOKS* g_views = nullptr;

// Does nothing when no table is installed or the member is null, so callers need no check of their
// own. A is deduced from the member and from the arguments, and both must give exactly the same
// types.
template <class... A>
void View(void (*NCHW_VIEW_HOOKS::*member)(A...), A... args) {
    if (g_views && g_views->*member) (g_views->*member)(args...);
}

void Release_Update(void* p) { Dbg_Free(__FILE__, __LINE__, "NCHW", p); }

constexpr int kSnowCategoryIndex = 6;  // category 7
constexpr double kLowlandSnowGammaSup = 2.3;

// Marks the actions of codes 1..5 and, when given, one more code; the number of
// actions of that extra code.
int Select_Codes(int extra_code) {
    int found = 0;
    for (int i = 0; i < Lastauswahl.einw.count; ++i) {
        SEL_EINW& a = Lastauswahl.einw.entries[i];
        const bool extra = extra_code && a.code == extra_code;
        // Rewrites every mark, set or cleared, so nothing carries over from the situation handled
        // before. Only actions of the extra code are counted; with extra_code 0 the result is 0.
        a.selected = (a.code >= 1 && a.code <= 5) || extra ? 1 : 0;
        found += extra ? 1 : 0;
    }
    return found;
}

// Returns the first match or null. Its code 2 lies within the range that Select_Codes marks, so
// the action found is also among the marked ones.
const SEL_EINW* Snow_Action() {
    for (int i = 0; i < Lastauswahl.einw.count; ++i) {
        const SEL_EINW& a = Lastauswahl.einw.entries[i];
        if (a.code == 2 && a.category_index == kSnowCategoryIndex) return &a;
    }
    return nullptr;
}

// A new automatic rule at the head of the list with the rows of the marked actions.
NCHW_EXTR* Auto_Rule(NCHW_DATA* v, const char* name, int situation) {
    NCHW_EXTR* e = New_Extr_First(v);
    if (!e) return nullptr;
    Copy_String_Bounded(e->name, name, sizeof e->name);
    Pad_To_Length(e->name, NCHW_RULE_NAME_LEN);
    e->standard = 1;
    e->situation = situation;
    e->rule = e->rule_default = NCHW_RULE_EUROCODE;
    e->basis = e->basis_default = 0;
    e->kind = e->kind_default = NCHW_KIND_ULTIMATE;
    e->combination = e->combination_default = 0;
    e->gamma_set = e->gamma_set_default = 0;
    e->tree_item = 0;
    int n = 0;
    // Depends on the marks the caller has just set. A null result is stored as a rule with 0 rows,
    // and the rule stays in the list.
    e->rows = Build_Extr_Table(v, &n, NCHW_RULE_EUROCODE, 0, NCHW_KIND_ULTIMATE, 0, 0);
    e->n_rows = e->rows ? n : 0;
    ++v->n_extr;
    return e;
}

// Recomputes a standard rule; true when its rows changed.
bool Refresh_Standard_Rule(NCHW_DATA* v, NCHW_EXTR* e) {
    int n = 0, rule = 0, basis = 0, kind = 0, combination = 0;
    NCHW_EXTR_ROW* rows = Build_Auto_Extr_Table(v, &n, &rule, &basis, &kind, &combination);
    if (!rows) n = 0;
    // Compared before the old rows are released, since both tables are needed. The new table then
    // replaces the old one even when they are equal, so e owns exactly one.
    const bool changed = Extr_Rows_Differ(e->rows, e->n_rows, rows, n) != 0;
    Release_Update(e->rows);
    e->rows = rows;
    e->n_rows = n;
    e->rule = e->rule_default = rule;
    return changed;
}

void Filter_Objects(NCHW_DATA* v) {
    if (!v->typ) return;
    for (int k = 0; k < v->typ->n_object_kinds && k < NCHW_OBJECT_KINDS_MAX; ++k)
        if (v->object_mode[k] == NCHW_OBJECTS_SELECTED)
            v->object_list[k] = Set_Nchw_Object_Selection(v->object_list[k], v->typ->object_kind_id[k]);
}

} // namespace

void Set_Nchw_View_Hooks(const NCHW_VIEW_HOOKS* hooks) { g_views = hooks; }

void Make_Auto_Extr(NCHW_DATA* v) {
    if (!v) return;
    // The open rule may be one of those freed below, so its sheet is closed and the pointer
    // cleared first.
    if (Nchw_Current.extr) {
        View(&NCHW_VIEW_HOOKS::close_rule_sheet);
        Nchw_Current.extr = nullptr;
    }
    for (NCHW_EXTR* e = v->extr_first; e;) {
        // The successor is read before Free_Extr makes e unusable.
        NCHW_EXTR* next = e->next;
        if (e->standard == 1) Free_Extr(e);
        e = next;
    }
    Set_Extr_Silence(1);
    const int bits = Nchw_Globals.auto_extr;
    // Each rule is put at the head of the list, so the situations are built in reverse. With all
    // four bits set, the list starts with persistent, accidental, lowland and earthquake, followed
    // by the user's rules.
    if (bits & NCHW_SITUATION_EARTHQUAKE) {
        if (Select_Codes(SEL_CODE_ERDBEBEN) > 0) Auto_Rule(v, "automatisch (Erdbeben)", NCHW_SITUATION_EARTHQUAKE);
    }
    if (bits & NCHW_SITUATION_LOWLAND) {
        Select_Codes(0);
        if (const SEL_EINW* snow = Snow_Action()) {
            // The mode covers just this one build and is switched off at once, so the rules built
            // after it are not affected.
            Set_Extr_Lowland_Mode(1);
            NCHW_EXTR* e = Auto_Rule(v, "automatisch (NdT)", NCHW_SITUATION_LOWLAND);
            Set_Extr_Lowland_Mode(0);
            for (int i = 0; e && i < e->n_rows; ++i)
                if (e->rows[i].number == snow->number) {
                    // Replaces the computed factors in every row of the snow action; rows of other
                    // actions keep theirs.
                    e->rows[i].gamma_sup = kLowlandSnowGammaSup;
                    e->rows[i].gamma_inf = 0.0;
                    e->rows[i].psi_dom = 1.0;
                    e->rows[i].psi_sub = 1.0;
                }
        }
    }
    if (bits & NCHW_SITUATION_ACCIDENTAL) {
        if (Select_Codes(SEL_CODE_SONDERLAST) > 0) Auto_Rule(v, "automatisch (ag Bs)", NCHW_SITUATION_ACCIDENTAL);
    }
    if (bits & NCHW_SITUATION_PERSISTENT) {
        Select_Codes(0);
        Auto_Rule(v, "automatisch (suv Bs)", NCHW_SITUATION_PERSISTENT);
    }
    Set_Extr_Silence(0);
    int number = 0;
    for (NCHW_EXTR* e = v->extr_first; e; e = e->next) e->number = ++number;
}

int Update_All_Nachweise() {
    // Leaves before the tree is cleared, because the rebuild at the end would not be reached.
    if (Lastauswahl.lastfall.count <= 0) return 0;
    View(&NCHW_VIEW_HOOKS::clear_tree);
    // Declared outside both loops, so a cancelled run also stops the generation rules of all later
    // verifications; their extremisation rules and object lists are still updated.
    bool changed = false, cancelled = false;
    for (NCHW_DATA* v = Nchw_Liste.first; v; v = v->next) {
        if (Nchw_Wants_Auto_Extr(v)) {
            Make_Auto_Extr(v);
        } else {
            for (NCHW_EXTR* e = v->extr_first; e; e = e->next)
                if (e->standard == 1 && Refresh_Standard_Rule(v, e)) changed = true;
        }
        // Esc in the progress box stops the generation of this rule and of every rule
        // after it: each keeps its rows and its count as they were.
        for (NCHW_LKOMGEN* g = v->lkomgen_first; g; g = g->next) {
            if (cancelled) {
                g->not_generated = 1;
                continue;
            }
            Run_LkomGen(g, 1);
            cancelled = LkomGen_Run_Cancelled();
            if (!cancelled) {
                Store_LkomGen_State(v, g);
                changed = true;
            } else {
                g->not_generated = 1;
            }
            // Also runs after a cancelled generation, so the next rule does not start with
            // leftover collectives.
            Reset_Generated_Lkoms();
        }
        Filter_Objects(v);
    }
    View(&NCHW_VIEW_HOOKS::rebuild_tree);
    return changed ? 1 : 0;
}

int Nachweise_Aktualisieren() { return Update_All_Nachweise(); }

void Refresh_Extr_Table() {
    if (Nchw_Current.extr) View(&NCHW_VIEW_HOOKS::redraw_rule_sheet);
}

void Set_Extr_Standard(int value) {
    NCHW_EXTR* e = Nchw_Current.extr;
    if (!e || e->standard == value) return;
    e->standard = value;
    if (value != 1) {
        View(&NCHW_VIEW_HOOKS::redraw_rule_sheet);
        return;
    }
    int n = 0, rule = 0, basis = 0, kind = 0, combination = 0;
    // These rows belong to this function until they are handed to e; both other paths, equal rows
    // and the answer no, release them.
    NCHW_EXTR_ROW* rows = Build_Auto_Extr_Table(e->owner, &n, &rule, &basis, &kind, &combination);
    if (!rows) n = 0;
    if (Extr_Rows_Differ(e->rows, e->n_rows, rows, n)) {
        Init_Message();
        Fill_Message("%s", "Soll der Tabelleninhalt auf");
        Fill_Message("%s", "\"Standard\"");
        Fill_Message("%s", "zurückgesetzt werden?"_ct);
        if (Answer_is_Yes(1)) {
            Release_Update(e->rows);
            e->rows = rows;
            e->n_rows = n;
            // The cast is needed because View deduces its argument types twice, and a non-const
            // pointer would not match the hook's parameter.
            View(&NCHW_VIEW_HOOKS::refill_rule_table, static_cast<const NCHW_EXTR*>(e));
            e->rule = e->rule_default = rule;
            e->basis = e->basis_default = basis;
            e->kind = e->kind_default = kind;
            e->combination = e->combination_default = combination;
            e->gamma_set = e->gamma_set_default = 0;
        } else {
            // After a no the rule keeps its own rows and becomes a user rule with standard 2
            // instead of 1.
            e->standard = 2;
            View(&NCHW_VIEW_HOOKS::set_rule_user_elements, 1);
            Release_Update(rows);
        }
    } else {
        Release_Update(rows);
    }
    View(&NCHW_VIEW_HOOKS::redraw_rule_sheet);
}

/*
 * Writes the verifications of the process list into the calculation input and converts option
 * values between button order and id order. Export_Nachweise picks the verifications and
 * Write_Nachweis writes each as a head line with counts, an options line, the rules and
 * collectives through the writer table, and the object lines last. The counts in the head have to
 * agree with the lines that follow, so objects are counted and written by the same traversal,
 * For_Each_Object.
 */
#include "nchw_export.h"

#include "einw_lookup.h"
#include "faktoren_nad_ec0.h"
#include "holz_export.h"
#include "holz_werte.h"
#include "nchw_globals.h"
#include "nchw_objekte.h"

const NCHW_EXPORT_OPS Nchw_Export_Default_Ops = {Write_Extr_Record, Write_Lkom_Record, Write_LkomGen_Record};

namespace {

constexpr int kMaxOptionId = 99;

// Buttons of other elements are passed over by the options line and by both conversions.
bool Counting_Button(const NCHW_PROPS_BUTTON& b) {
    return b.element == NCHW_ELEMENT_CHECK || b.element == NCHW_ELEMENT_ALTERNATIVE;
}

int Button_Count(const NCHW_TYP* t) {
    if (!t) return 0;
    return t->n_buttons < NCHW_BUTTONS_MAX ? (t->n_buttons > 0 ? t->n_buttons : 0) : NCHW_BUTTONS_MAX;
}

// Only modes 1 and 2 depend on the switches; a verification with another mode, or without a type,
// is exported whatever they say.
bool Calc_Mode_Wanted(const NCHW_TYP* t, int with_linear, int with_nonlinear) {
    const int mode = t ? t->calc_mode : 0;
    if (mode == 1) return with_linear != 0;
    if (mode == 2) return with_nonlinear != 0;
    return true;
}

// The objects of kind k of the verification: all of the host's table (mode 0), the
// verification's list (mode 2) or none; a kind without a table has none.
template <class Each>
void For_Each_Object(const NCHW_DATA* v, int k, Each each) {
    // The type is used unchecked here; callers loop up to Object_Kinds, which is 0 for a
    // verification without one.
    const int id = v->typ->object_kind_id[k];
    if (!Nchw_Object_Kind_Has_Table(id)) return;
    if (v->object_mode[k] == NCHW_OBJECTS_ALL) {
        const NCHW_OBJECT_TABLE& t = Nchw_Object_Tables[id];
        for (int i = 0; i < t.count; ++i) each(t.entries[i].number, id);
    } else if (v->object_mode[k] == NCHW_OBJECTS_SELECTED && v->object_list[k]) {
        // The count stands in front of the numbers: the list {2, 7, 9} yields objects 7 and 9.
        const int* list = v->object_list[k];
        for (int i = 1; i <= list[0]; ++i) each(list[i], id);
    }
}

int Object_Kinds(const NCHW_DATA* v) {
    if (!v->typ) return 0;
    const int n = v->typ->n_object_kinds;
    return n < 0 ? 0 : n > NCHW_OBJECT_KINDS_MAX ? NCHW_OBJECT_KINDS_MAX : n;
}

int Extr_Flags(const NCHW_EXTR* e) {
    int flags = 0;
    if (e->basis == 0) flags |= NCHW_FLAG_ACTION_BASIS;
    if (e->rule == NCHW_RULE_DIN18800) flags |= NCHW_FLAG_DIN18800;
    if (Extr_Has_Sonderlast(e)) flags |= NCHW_FLAG_SONDERLAST;
    if (Extr_Has_Erdbeben(e)) flags |= NCHW_FLAG_ERDBEBEN;
    return flags;
}

void Write_Nachweis(FILE* f, NCHW_DATA* v, const NCHW_EXPORT_OPS& ops) {
    // With extremisation switched off the head says 0 rules, and the same value suppresses the
    // rules below, so the two agree. The collective and generation rule counts come from the
    // counters while the loops follow the lists; whoever links or unlinks a record must keep its
    // counter in step.
    const int n_extr = Nchw_Globals.extr_enabled && v->n_extr > 0 ? v->n_extr : 0;
    std::fprintf(f, " %d %d %d %d %d '%s' %d /\n", v->number, v->typ ? v->typ->id : 0, n_extr, v->n_lkom,
                 Nchw_Export_Object_Count(v), Backquoted(v->name).c_str(), v->n_lkomgen);
    std::fprintf(f, " /\n");
    Write_Nachweis_Options(v, f);
    if (n_extr > 0)
        for (NCHW_EXTR* e = v->extr_first; e; e = e->next) ops.write_extr(f, v, e, Extr_Flags(e));
    for (NCHW_LKOM* k = v->lkom_first; k; k = k->next) ops.write_lkom(f, v, k, Lkom_Situation_Flags(k));
    for (NCHW_LKOMGEN* g = v->lkomgen_first; g; g = g->next) ops.write_lkomgen(f, v, g, 0);
    for (int k = 0; k < Object_Kinds(v); ++k)
        For_Each_Object(v, k, [f](int number, int id) { std::fprintf(f, "    %d %d /\n", number, id); });
}

} // namespace

int Nchw_Export_Object_Count(const NCHW_DATA* v) {
    int n = 0;
    if (!v) return n;
    for (int k = 0; k < Object_Kinds(v); ++k) For_Each_Object(v, k, [&n](int, int) { ++n; });
    return n;
}

// Values are gathered in an array indexed by button id, then written from id 1 up to the highest
// id found, with 0 for gaps. A check box with id 3 and value 1 and another with id 1 and value 2
// give " 2 0 1 /"; without such buttons the line is just " /".
void Write_Nachweis_Options(const NCHW_DATA* v, FILE* f) {
    int values[kMaxOptionId + 1] = {};
    bool has[kMaxOptionId + 1] = {};
    int m = 0;
    const NCHW_TYP* t = v ? v->typ : nullptr;
    for (int i = 0; i < Button_Count(t); ++i) {
        const NCHW_PROPS_BUTTON& b = t->buttons[i];
        if (!Counting_Button(b) || b.id < 1 || b.id > kMaxOptionId) continue;
        if (b.id > m) m = b.id;
        // Where buttons share an id, the first alternative to reach it sets the value and later
        // ones are ignored, while a check box overwrites what is there.
        if (b.element == NCHW_ELEMENT_CHECK || !has[b.id]) {
            values[b.id] = v->option_value[i];
            has[b.id] = true;
        }
    }
    for (int id = 1; id <= m; ++id) std::fprintf(f, " %d", values[id]);
    std::fprintf(f, " /\n");
}

int Export_Nachweise(FILE* f, int with_linear, int with_nonlinear, const NCHW_EXPORT_OPS* ops) {
    const NCHW_EXPORT_OPS& writers = ops ? *ops : Nchw_Export_Default_Ops;
    NAD_EC0_to_Nachweis_Faktoren();
    std::fprintf(f, "\n#NACHWEISE\n");
    for (NCHW_DATA* v = Nchw_Liste.first; v; v = v->next) {
        if (!(v->active & 1) || !Calc_Mode_Wanted(v->typ, with_linear, with_nonlinear)) continue;
        // A verification that has only extremisation rules is left out when they are switched off,
        // as its record would have nothing to verify.
        const bool rules = Nchw_Globals.extr_enabled && v->n_extr > 0;
        if (!rules && v->n_lkom <= 0 && v->n_lkomgen <= 0) continue;
        Write_Nachweis(f, v, writers);
    }
    // A 0 in the place of a verification number ends the block, and it is written even if no
    // verification passed. The result covers this line alone: 5 characters when it succeeds.
    return std::fprintf(f, " 0 /\n");
}

int Export_Nachweise_Default(FILE* f, int with_linear, int with_nonlinear) {
    return Export_Nachweise(f, with_linear, with_nonlinear, nullptr);
}

int Export_LkomGen_Lkoms(int i, int j, FILE* f) {
    if (i < 0 || j < 0 || !f) return 0;
    NCHW_DATA* v = Get_Nachweis_by_Index(i);
    if (!v) return 0;
    NCHW_LKOMGEN* g = v->lkomgen_first;
    // Stops early at the end of the list, so a j that is too large leaves g null and gives 0.
    for (int k = 0; g && k < j; ++k) g = g->next;
    return g ? Write_LkomGen_Lkoms(v, g, f) : 0;
}

// Goes through the ids in ascending order and takes the first button that has each. With button
// ids {4, 2}, values {7, 9} and n_out 5, out becomes 0 9 0 7 0 and the result is 3. The result 0
// stands for "nothing found" as well as for "only id 1 found"; out is cleared first, so an unknown
// type leaves zeros.
int Nchw_Options_By_Id(int type_id, const int* values, int n_values, int* out, int n_out) {
    for (int i = 0; i < n_out; ++i) out[i] = 0;
    Read_Nachweis_Def();
    const NCHW_TYP* t = Find_Nachweis_Typ(type_id);
    if (!t) return 0;
    const int n = n_values < Button_Count(t) ? n_values : Button_Count(t);
    int last = 0;
    for (int id = 1; id <= n_out; ++id)
        for (int i = 0; i < n; ++i)
            if (Counting_Button(t->buttons[i]) && t->buttons[i].id == id) {
                out[id - 1] = values[i];
                last = id;
                break;
            }
    return last > 0 ? last - 1 : 0;
}

// The reverse direction: with button ids {4, 2} and values {0, 9, 0, 7} by id, out becomes {7, 9}
// and the result is 2. Only the first button of an id receives the value; others sharing it keep
// the 0 set at the start.
int Nchw_Options_By_Index(int type_id, const int* values, int n_values, int* out, int n_out) {
    for (int i = 0; i < n_out; ++i) out[i] = 0;
    Read_Nachweis_Def();
    const NCHW_TYP* t = Find_Nachweis_Typ(type_id);
    if (!t) return 0;
    const int n = n_out < Button_Count(t) ? n_out : Button_Count(t);
    for (int id = 1; id <= n_values; ++id)
        for (int i = 0; i < n; ++i)
            if (Counting_Button(t->buttons[i]) && t->buttons[i].id == id) {
                out[i] = values[id - 1];
                break;
            }
    return n;
}

/*
 * Holds the manager's shared state and records which object is current, once as a pointer in
 * Nchw_Current and once as numbers in Nchw_Manager(). Each setter clears the pointers before it
 * stores its own, so at most one kind of object is set afterwards.
 */
#include "nchw_manager_state.h"

#include "module_state.h"

NCHW_MANAGER_STATE& Nchw_Manager() { return Module_State<NCHW_MANAGER_STATE>(); }

int Nchw_Type_Shown(const NCHW_TYP* type) {
    if (!type) return 0;
    const NCHW_TYPE_FILTER_FCT filter = Nchw_Manager().args.type_filter;
    return !filter || filter(type->id) ? 1 : 0;
}

int Nchw_Type_Allows_Extr(const NCHW_TYP* type) {
    // The mode is a bit position: in mode 2 the mask is 1 << 2 = 4, so extr_modes 5 allows the
    // type and 3 does not.
    return type && (type->extr_modes & (1 << Nchw_Calculation_Mode())) ? 1 : 0;
}

int Nchw_Type_Allows_Lkom(const NCHW_TYP* type) {
    return type && (type->lkom_modes & (1 << Nchw_Calculation_Mode())) ? 1 : 0;
}

namespace {

void Numbers(int nachweis, int extr, int lkom, int lkomgen) {
    NCHW_MANAGER_STATE& m = Nchw_Manager();
    m.cur_nachweis = nachweis;
    m.cur_extr = extr;
    m.cur_lkom = lkom;
    m.cur_lkomgen = lkomgen;
}

int Owner_Number(const NCHW_DATA* owner) { return owner ? owner->number : -1; }

} // namespace

void Set_Current_Nachweis(NCHW_DATA* v) {
    Nchw_Current = NCHW_CURRENT{};
    Nchw_Current.nachweis = v;
    Numbers(v ? v->number : -1, -1, -1, -1);
}

void Set_Current_Extr(NCHW_EXTR* e) {
    Nchw_Current = NCHW_CURRENT{};
    Nchw_Current.extr = e;
    // The numbers are copies taken now, so a later renumbering needs another call.
    Numbers(e ? Owner_Number(e->owner) : -1, e ? e->number : -1, -1, -1);
}

void Set_Current_Lkom(NCHW_LKOM* k) {
    Nchw_Current = NCHW_CURRENT{};
    Nchw_Current.lkom = k;
    Numbers(k ? Owner_Number(k->owner) : -1, -1, k ? k->number : -1, -1);
}

void Set_Current_LkomGen(NCHW_LKOMGEN* g) {
    Nchw_Current = NCHW_CURRENT{};
    Nchw_Current.lkomgen = g;
    Numbers(g ? Owner_Number(g->owner) : -1, -1, -1, g ? g->number : -1);
}

void Clear_Current_Nchw_Objects() {
    Nchw_Current = NCHW_CURRENT{};
    Numbers(-1, -1, -1, -1);
}

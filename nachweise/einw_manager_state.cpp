/*
 * Holds the manager's own copy of its call arguments and answers questions about them.
 * Set_Einw_Manager_Args builds a complete new record, makes the given ids current and then
 * replaces the shared record, which the flag and offer queries read.
 */
#include "einw_manager_state.h"

#include <algorithm>

#include "einwirkungen.h"
#include "module_state.h"

namespace {

EINW_MANAGER_ARGS& Args() { return Module_State<EINW_MANAGER_ARGS>(); }

// The list of a record when its flag asks for it; a count below 0 or a missing list
// gives an empty list.
std::vector<int> Offered(const EINW_ARGS& a, int flag, int count, const int* list, std::vector<int> fallback) {
    if (!(a.flags & flag)) return fallback;
    if (count <= 0 || !list) return {};
    return std::vector<int>(list, list + count);
}

} // namespace

const EINW_MANAGER_ARGS& Einw_Manager_Args() { return Args(); }
EINW_MANAGER_STATE& Einw_Manager_State() { return Module_State<EINW_MANAGER_STATE>(); }

void Set_Einw_Manager_Args(const EINW_ARGS* args) {
    const EINW_ARGS& a = args ? *args : EINW_ARGS_DEFAULT;
    EINW_MANAGER_ARGS m;
    m.args = a;
    // The caller's arrays are not held on to: Offered copies them into vectors below. It reads
    // them from a, so clearing the pointers in the copy loses nothing.
    m.args.norm_list = m.args.lctype_list = m.args.fkind_list = nullptr;
    Set_Current_Einwirkung_Id(a.cur_action_id);
    Set_Current_Lastfall_Id(a.cur_lastfall_id);
    Set_Current_Imperf_Id(a.cur_imperf_id);
    if (a.flags & EINW_ARGS_LOCKED_IDS) {
        m.protected_action_id = a.locked_action_id;
        m.protected_lastfall_id = a.locked_lastfall_id;
        m.protected_imperf_id = a.locked_imperf_id;
    }
    m.norms = Offered(a, EINW_ARGS_NORM_LIST, a.norm_count, a.norm_list, {0, 1, 2, 3, 4, 5});
    m.lctypes = Offered(a, EINW_ARGS_LCTYPE_LIST, a.lctype_count, a.lctype_list, {1, 2});
    m.fkinds = Offered(a, EINW_ARGS_FKIND_LIST, a.fkind_count, a.fkind_list, {0, 1, 2});
    // With norms {2, 4} and a current standard of 0 the standard becomes 2; a current 4 stays. The
    // change is made to the global Einw_View_Standard and is not taken back when the manager ends.
    if (Einw_Offered_Position(m.norms, Einw_View_Standard) < 0) Einw_View_Standard = m.norms.empty() ? -1 : m.norms[0];
    Args() = std::move(m);
}

void Clear_Einw_Protected_Ids() {
    Args().protected_action_id = Args().protected_lastfall_id = Args().protected_imperf_id = -1;
}

int Einw_Args_Flag(int flag) { return (Args().args.flags & flag) ? 1 : 0; }

int Einw_New_Imperf_Offered() {
    return Einw_Settings().imperf_flags != 0 && !Einw_Args_Flag(EINW_ARGS_NO_NEW_IMPERF) ? 1 : 0;
}

int Einw_Offered_Position(const std::vector<int>& list, int code) {
    const auto it = std::find(list.begin(), list.end(), code);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

#include "host_read_state.h"

#include "einw_lookup.h"
#include "ttool_strings.h"

HOST_READ_STATE Host_Read_State() {
    HOST_READ_STATE s;
    Get_Einw_Config(&s.einw);
    Get_Nchw_Config(&s.nchw);
    s.globals = Nchw_Globals;
    for (int g = 0; g < EINW_GROUP_COUNT; ++g)
        Copy_String_Bounded(s.group_names[g], Get_Altgroup_Text(g), sizeof s.group_names[g]);
    return s;
}

void Restore_Host_Read_State(const HOST_READ_STATE& state) {
    // The general settings first: the configuration's settings word and switch belong
    // to them too.
    Nchw_Globals = state.globals;
    Set_Nchw_Config(&state.nchw);
    Set_Einw_Config(&state.einw);
    for (int g = 0; g < EINW_GROUP_COUNT; ++g) Set_Altgroup_Text(g, state.group_names[g]);
}

/*
 * Lets a host create, claim and release load cases by id, so it needs no pointer into the model.
 * Releasing or marking an id that is not found does nothing.
 */
#include "einw_host.h"

#include "einw_lookup.h"
#include "textfile_trim.h"
#include "ttool_strings.h"

int New_Host_Lastfall(int action_position, const char* name, int picture_count) {
    // Number first: the new record must not count itself.
    int number = Next_Lastfall_Nummer();
    EINW_LASTFALL* lf = New_Lastfall();
    if (!lf) return 0;
    lf->id = Next_Lastfall_Id();
    lf->number = number;
    lf->host_linked = 1;
    lf->picture_count = picture_count;
    Copy_String_Bounded(lf->name, Pad_String(name ? name : "", EINW_NAME_LEN), sizeof lf->name);
    // A position of -3 is raised to 0 and takes the first action.
    lf->action = Get_Einwirkung_by_Index(action_position < 0 ? 0 : action_position);
    lf->type = 1;
    lf->group = 1;
    lf->tree_item = nullptr;
    return lf->id;
}

void Release_Host_Lastfall(int id, int mode) {
    EINW_LASTFALL* lf = Find_Lastfall_by_Id(id);
    if (!lf) return;
    // Mode 1 keeps the load case in the model and only drops the host's claim.
    if (mode == 1) lf->host_linked = 0;
    else Remove_Lastfall(lf);
}

void Mark_Host_Lastfall(int id) {
    if (EINW_LASTFALL* lf = Find_Lastfall_by_Id(id)) lf->host_linked = 1;
}

#include "einw_host_run.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "einw_config.h"
#include "einw_manager.h"
#include "host_session.h"
#include "einwirk_2003.h"
#include "einwirk_state_args.h"
#include "einwirkungen.h"
#include "host_objects.h"
#include "host_read_state.h"
#include "lastschema.h"
#include "nachweise_2003.h"
#include "nachweise_state_args.h"
#include "nchw_config.h"
#include "nchw_data.h"

namespace {

void Read_Sections(HOST_FILE& file, EINW_HOST_SECTIONS& h) {
    Free_All_Einwirkungen();
    Free_All_Nachweise();
    Read_Host_Section(file, HOST_EINWIRK_2003, Read_Einwirk_2003);
    Read_Host_Section(file, HOST_EINWIRK_ARGS, [&](FILE* f) { h.einw_args = Read_Einwirk_Args(f); });
    Read_Host_Section(file, HOST_EINWIRK_STATE,
                      [&](FILE* f) { h.einw_state = Read_Einwirk_State(f, &h.einw_config) == 1; });
    // The verifications only tell the manager that there are some: they are not this
    // program's to write, so they stay in the file as they are, damaged or not. Their
    // settings name the type file they are read with.
    const HOST_FILE as_read = file;
    if (file.place[HOST_NACHWEISE_2003].present) {
        NCHW_CONFIG config{};
        Get_Nchw_Config(&config);
        bool stored = false;
        Read_Host_Section(file, HOST_NACHWEISE_STATE,
                          [&](FILE* f) { stored = Read_Nachweise_State(f, &config) == 1; });
        if (stored) Set_Nchw_Config(&config);
        Read_Host_Section(file, HOST_NACHWEISE_2003, Read_Nachweise_2003);
    }
    const int read_error = file.read_error;
    file = as_read;
    file.read_error = read_error;
}

// The actions' section with every branch of the tree closed: what is written of the
// model without how the tree showed it.
int Write_Einwirk_2003_Without_View(FILE* f) {
    std::vector<int> states;
    for (EINW_DATA* e = Einw_Model.einwirkungen.first; e; e = e->next) states.push_back(std::exchange(e->tree_state, 0));
    for (EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next) states.push_back(std::exchange(o->tree_state, 0));
    const int written = Write_Einwirk_2003(f);
    size_t i = 0;
    for (EINW_DATA* e = Einw_Model.einwirkungen.first; e; e = e->next) e->tree_state = states[i++];
    for (EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next) o->tree_state = states[i++];
    return written;
}

} // namespace

void Set_Einw_Host_Settings() {
    int flags[LASTSCHEMA_SLOTS] = {1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
    Set_Lastschema_Flags(flags, 0, LASTSCHEMA_SLOTS);
    Set_Einw_Norm_and_Imperf_Flags(Einw_View_Standard, EINW_IMPERF_MANUELL | EINW_IMPERF_EIGENWERT);
    Set_Einw_Annotation_Flags(1, 1, 1, 1);
    Set_Einw_Fatigue_Option(1);
    Set_Einw_KLED_Option(1);
}

void Read_Einw_Host_File(HOST_FILE& file, EINW_HOST_SECTIONS& h) {
    Free_Einwirk_Args(h.einw_args);
    h = EINW_HOST_SECTIONS{};
    Read_Sections(file, h);
    if (h.einw_state) Set_Einw_Config(&h.einw_config);
    else Set_Einw_Host_Settings();
    h.args = h.einw_args ? *h.einw_args : EINW_ARGS_DEFAULT;
}

void Set_Einw_Host_Writers(HOST_WRITER (&writers)[HOST_SECTION_COUNT], const EINW_ARGS* args) {
    writers[HOST_EINWIRK_2003] = Write_Einwirk_2003;
    writers[HOST_EINWIRK_ARGS] = [args](FILE* f) { return Write_Einwirk_Args(f, args); };
    writers[HOST_EINWIRK_STATE] = [](FILE* f) {
        EINW_CONFIG config{};
        Get_Einw_Config(&config);
        return Write_Einwirk_State(f, &config);
    };
}

int Einw_Host_Run(const char* file) {
    EINW_HOST_SECTIONS h;
    HOST_RUN run;
    // Each reading starts from the state the program started with (host_read_state.h).
    const HOST_READ_STATE start = Host_Read_State();
    run.read = [&](HOST_FILE& f) {
        Restore_Host_Read_State(start);
        Read_Einw_Host_File(f, h);
    };
    Set_Einw_Host_Writers(run.writers, &h.args);
    // The tree's open and closed branches and the selection only show the model: on their
    // own they are no change of the user's.
    run.view_free[HOST_EINWIRK_2003] = Write_Einwirk_2003_Without_View;
    run.view_free[HOST_EINWIRK_ARGS] = [&h](FILE* f) {
        EINW_ARGS args = h.args;
        args.cur_action_id = args.cur_lastfall_id = args.cur_imperf_id = -1;
        return Write_Einwirk_Args(f, &args);
    };
    run.objects = Einw_Host_Objects;
    // A stored selection the manager corrects when it opens is no change of the user's.
    // Opened again after a save that did not happen, the manager stands where the user
    // left it, also where the file was read again in between (another program's save
    // brought its own selection).
    bool ended = false;
    EINW_ARGS left = EINW_ARGS_DEFAULT;
    run.manager = [&](const std::function<void()>& opened) {
        if (ended) {
            h.args.cur_action_id = left.cur_action_id;
            h.args.cur_lastfall_id = left.cur_lastfall_id;
            h.args.cur_imperf_id = left.cur_imperf_id;
        }
        Set_Einw_Manager_Opened_Hook(opened);
        const int code = Einw_Manager_Sheet(&h.args);
        Set_Einw_Manager_Opened_Hook(nullptr);
        ended = code == 1;
        left = h.args;
        return code;
    };
    // The manager notes the models once it shows them.
    run.notes_opened = true;
    const int result = Run_Host_File(file, run);
    Free_Einwirk_Args(h.einw_args);
    h.einw_args = nullptr;
    return result;
}

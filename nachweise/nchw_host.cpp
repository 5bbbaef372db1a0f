#include "nchw_host.h"

#include <cstdio>
#include <utility>

#include "einw_config.h"
#include "einw_host_run.h"
#include "einwirk_2003.h"
#include "einwirk_state_args.h"
#include "einwirkungen.h"
#include "host_objects.h"
#include "host_read_state.h"
#include "host_session.h"
#include "lastauswahl.h"
#include "lkomgen.h"
#include "nachweise_2003.h"
#include "nachweise_state_args.h"
#include "nchw_checks.h"
#include "nchw_config.h"
#include "nchw_data.h"
#include "nchw_manager.h"
#include "nchw_manager_progress.h"
#include "nchw_typ.h"

namespace {

// The settings first: they name the type file the verifications are read with. The
// load cases count for the verifications' collectives: damage there is named too.
void Read_Host_File(HOST_FILE& file, NCHW_MANAGER_ARGS** args) {
    Free_All_Einwirkungen();
    Free_All_Nachweise();
    EINW_CONFIG einw{};
    Get_Einw_Config(&einw);
    Read_Host_Section(file, HOST_EINWIRK_STATE, [&](FILE* f) {
        if (Read_Einwirk_State(f, &einw)) Set_Einw_Config(&einw);
    });
    NCHW_CONFIG nchw{};
    Get_Nchw_Config(&nchw);
    Read_Host_Section(file, HOST_NACHWEISE_STATE, [&](FILE* f) {
        if (Read_Nachweise_State(f, &nchw)) Set_Nchw_Config(&nchw);
    });
    Read_Host_Section(file, HOST_EINWIRK_2003, Read_Einwirk_2003);
    Read_Nachweis_Def();
    Read_Host_Section(file, HOST_NACHWEISE_2003, Read_Nachweise_2003);
    Read_Host_Section(file, HOST_NACHWEISE_ARGS, [&](FILE* f) { *args = Read_Nachweise_Args(f); });
}

} // namespace

void Read_Nchw_Host_File(HOST_FILE& file, NCHW_MANAGER_ARGS* args) {
    NCHW_MANAGER_ARGS* stored = nullptr;
    Read_Host_File(file, &stored);
    *args = stored ? *stored : NCHW_MANAGER_ARGS_DEFAULT;
    Free_Nachweise_Args(stored);
    // The selection tables that bring the verifications up to date and check them are
    // those of the actions just read, not of any read before.
    Build_Lastauswahl_Tables(0);
}

void Set_Nchw_Host_Writers(HOST_WRITER (&writers)[HOST_SECTION_COUNT], const NCHW_MANAGER_ARGS* args) {
    // Writing generates every rule once more: its progress shows in a box of its own.
    writers[HOST_NACHWEISE_2003] = [](FILE* f) {
        const LKOMGEN_PROGRESS* before = LkomGen_Progress();
        Set_LkomGen_Progress(Nchw_Manager_Progress());
        Set_Nchw_Progress_Caption("Vor dem Speichern werden die Lastkollektive generiert");
        LkomGen_State.progress_x = 0;
        const int written = Write_Nachweise_2003(f);
        Set_Nchw_Progress_Caption(nullptr);
        Set_LkomGen_Progress(before);
        return written;
    };
    writers[HOST_NACHWEISE_ARGS] = [args](FILE* f) { return Write_Nachweise_Args(f, args); };
    writers[HOST_NACHWEISE_STATE] = [](FILE* f) {
        NCHW_CONFIG config{};
        Get_Nchw_Config(&config);
        return Write_Nachweise_State(f, &config);
    };
}

int Nchw_Host_Run(const char* file) {
    const char* path = file && *file ? file : "Einwirkungen.dat";
    NCHW_MANAGER_ARGS args = NCHW_MANAGER_ARGS_DEFAULT;
    HOST_RUN run;
    run.missing_is_new = false;
    // Each reading starts from the state the program started with (host_read_state.h).
    const HOST_READ_STATE start = Host_Read_State();
    int layout = -1;  // the actions' section's version as first read
    run.read = [&](HOST_FILE& f) {
        Restore_Host_Read_State(start);
        Read_Nchw_Host_File(f, &args);
        Set_Nchw_Manager_Load_Damage_Line(f.place[HOST_EINWIRK_2003].fault_line);
        if (layout < 0) layout = Einwirk_Section_Version(f);
    };
    Set_Nchw_Host_Writers(run.writers, &args);
    // Whether anything changed is seen without generating every rule once more.
    run.plain[HOST_NACHWEISE_2003] = Write_Nachweise_2003_As_They_Stand;
    // The selection only shows the verifications: on its own it is no change of the user's.
    run.view_free[HOST_NACHWEISE_ARGS] = [&args](FILE* f) {
        NCHW_MANAGER_ARGS shown = args;
        shown.cur_nachweis = shown.cur_extr = shown.cur_lkom = shown.cur_lkomgen = -1;
        return Write_Nachweise_Args(f, &shown);
    };
    run.objects = Nchw_Host_Objects;
    // The manager brings every generation rule up to date when it opens (with a rule that
    // stops at the state bound that takes minutes): that is no change of the user's.
    // Opened again after a save that did not happen, it stands where the user left it,
    // also where the file was read again in between.
    bool ended = false;
    NCHW_MANAGER_ARGS left = NCHW_MANAGER_ARGS_DEFAULT;
    bool shown = false;
    run.manager = [&](const std::function<void()>& opened) {
        // The load-duration classes count for the verifications (k_mod).
        if (!std::exchange(shown, true)) Tell_Assumed_Classes_Of(path, layout);
        if (ended) {
            args.cur_nachweis = left.cur_nachweis;
            args.cur_extr = left.cur_extr;
            args.cur_lkom = left.cur_lkom;
        }
        Set_Nchw_Manager_Opened_Hook(opened);
        const int code = Nachweis_Manager_Sheet(&args);
        Set_Nchw_Manager_Opened_Hook(nullptr);
        ended = code == 1;
        left = args;
        return code;
    };
    // The manager notes the models once it shows them.
    run.notes_opened = true;
    // What of the verifications no longer fits the actions and load cases.
    run.findings = [](const HOST_FILE&) { return Nchw_Check_Findings(); };
    run.told = Set_Nchw_Manager_Told_Findings;
    return Run_Host_File(path, run);
}

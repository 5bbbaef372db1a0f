#include "einw_host_run.h"

#include <cstdio>
#include <string>

#include "einw_config.h"
#include "einw_manager.h"
#include "einwirk_2003.h"
#include "einwirk_state_args.h"
#include "einwirkungen.h"
#include "lastschema.h"
#include "message_window.h"
#include "nachweise_2003.h"
#include "nachweise_state_args.h"
#include "nchw_config.h"
#include "nchw_data.h"

namespace {

// What the file held besides the models.
struct Host_Sections {
    EINW_ARGS* einw_args = nullptr;
    NCHW_MANAGER_ARGS* nchw_args = nullptr;
    bool einw_state = false;
    bool nchw_state = false;
    EINW_CONFIG einw_config{};
    NCHW_CONFIG nchw_config{};
};

void Read_Sections(const char* file, Host_Sections& h) {
    FILE* f = std::fopen(file, "rb");
    if (!f) return;
    Read_Einwirk_2003(f);
    h.einw_args = Read_Einwirk_Args(f);
    h.einw_state = Read_Einwirk_State(f, &h.einw_config) == 1;
    Read_Nachweise_2003(f);
    h.nchw_args = Read_Nachweise_Args(f);
    h.nchw_state = Read_Nachweise_State(f, &h.nchw_config) == 1;
    std::fclose(f);
}

bool Write_Sections(FILE* f, const EINW_ARGS& args, const Host_Sections& h) {
    EINW_CONFIG einw_config{};
    Get_Einw_Config(&einw_config);
    NCHW_CONFIG nchw_config{};
    Get_Nchw_Config(&nchw_config);
    Write_Einwirk_2003(f);
    Write_Einwirk_Args(f, &args);
    Write_Einwirk_State(f, &einw_config);
    Write_Nachweise_2003(f);
    Write_Nachweise_Args(f, h.nchw_args);
    Write_Nachweise_State(f, &nchw_config);
    return !std::ferror(f);
}

// The sections into a copy beside the file, which replaces it when all went well.
bool Save(const char* file, const EINW_ARGS& args, const Host_Sections& h) {
    const std::string copy = std::string(file) + "~";
    FILE* f = std::fopen(copy.c_str(), "wb");
    if (!f) return false;
    bool ok = Write_Sections(f, args, h);
    ok = std::fclose(f) == 0 && ok;
    ok = ok && std::rename(copy.c_str(), file) == 0;
    if (!ok) std::remove(copy.c_str());
    return ok;
}

void Report_Save_Failure(const char* file) {
    Init_Message();
    Set_Message_Title("Fehler");
    Fill_Message("%s", "Die Datei");
    Fill_Message("%s", file);
    Fill_Message("%s", "kann nicht geschrieben werden; sie bleibt, wie sie war.");
    Draw_Message();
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

int Einw_Host_Run(const char* file) {
    Free_All_Einwirkungen();
    Free_All_Nachweise();
    Host_Sections h;
    Read_Sections(file, h);
    if (h.einw_state) Set_Einw_Config(&h.einw_config);
    else Set_Einw_Host_Settings();
    if (h.nchw_state) Set_Nchw_Config(&h.nchw_config);
    EINW_ARGS args = h.einw_args ? *h.einw_args : EINW_ARGS_DEFAULT;
    int result = 0;
    if (Einw_Manager_Sheet(&args) == 1 && !Save(file, args, h)) {
        Report_Save_Failure(file);
        result = 1;
    }
    Free_Einwirk_Args(h.einw_args);
    Free_Nachweise_Args(h.nchw_args);
    return result;
}

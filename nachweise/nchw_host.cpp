#include "nchw_host.h"

#include <cstdio>
#include <string>

#include "einw_config.h"
#include "einwirk_2003.h"
#include "einwirk_state_args.h"
#include "einwirkungen.h"
#include "message_window.h"
#include "nachweise_2003.h"
#include "nachweise_state_args.h"
#include "nchw_config.h"
#include "nchw_data.h"
#include "nchw_manager.h"
#include "nchw_typ.h"

namespace {

// What the file holds besides the models: the sections' records as read, or the
// library's own settings where a section is missing.
struct Host_File {
    EINW_ARGS* einw_args = nullptr;
    EINW_CONFIG einw_config{};
    NCHW_MANAGER_ARGS* nchw_args = nullptr;
    NCHW_CONFIG nchw_config{};
};

void Read_Host_File(const char* path, Host_File& h) {
    Free_All_Einwirkungen();
    Free_All_Nachweise();
    Get_Einw_Config(&h.einw_config);
    Get_Nchw_Config(&h.nchw_config);
    std::FILE* f = std::fopen(path, "r");
    if (!f) return;
    // The settings first: they name the type file the verifications are read with.
    EINW_CONFIG einw = h.einw_config;
    if (Read_Einwirk_State(f, &einw)) {
        h.einw_config = einw;
        Set_Einw_Config(&einw);
    }
    NCHW_CONFIG nchw = h.nchw_config;
    if (Read_Nachweise_State(f, &nchw)) {
        h.nchw_config = nchw;
        Set_Nchw_Config(&nchw);
    }
    std::rewind(f);
    Read_Einwirk_2003(f);
    h.einw_args = Read_Einwirk_Args(f);
    Read_Nachweis_Def();
    Read_Nachweise_2003(f);
    h.nchw_args = Read_Nachweise_Args(f);
    std::fclose(f);
}

// The six sections into a copy beside the file, renamed over it; false on any failure
// (the copy is removed, the file stays as it was).
bool Write_Host_File(const char* path, const Host_File& h) {
    const std::string copy = std::string(path) + "~";
    std::FILE* f = std::fopen(copy.c_str(), "w");
    if (!f) return false;
    bool ok = Write_Einwirk_2003(f) != 0;
    ok = Write_Einwirk_Args(f, h.einw_args) != 0 && ok;
    ok = Write_Einwirk_State(f, &h.einw_config) != 0 && ok;
    ok = Write_Nachweise_2003(f) != 0 && ok;
    ok = Write_Nachweise_Args(f, h.nchw_args) != 0 && ok;
    NCHW_CONFIG config{};
    Get_Nchw_Config(&config);
    ok = Write_Nachweise_State(f, &config) != 0 && ok;
    ok = std::fflush(f) == 0 && !std::ferror(f) && ok;
    ok = std::fclose(f) == 0 && ok;
    if (ok && std::rename(copy.c_str(), path) == 0) return true;
    std::remove(copy.c_str());
    return false;
}

} // namespace

int Nchw_Host_Run(const char* file) {
    const char* path = file && *file ? file : "Einwirkungen.dat";
    Host_File h;
    Read_Host_File(path, h);
    NCHW_MANAGER_ARGS args = h.nchw_args ? *h.nchw_args : NCHW_MANAGER_ARGS_DEFAULT;
    int result = 0;
    if (Nachweis_Manager_Sheet(&args)) {
        NCHW_MANAGER_ARGS written = args;
        if (!Write_Host_File(path, Host_File{h.einw_args, h.einw_config, &written, h.nchw_config})) {
            Init_Message();
            Set_Message_Title("Fehler");
            Fill_Message("%s", "Die Datei");
            Fill_Message("%s", path);
            Fill_Message("%s", "kann nicht geschrieben werden.");
            Draw_Message();
            result = 1;
        }
    }
    Free_Einwirk_Args(h.einw_args);
    Free_Nachweise_Args(h.nchw_args);
    return result;
}

/*
 * Prints the parameters of six parts of the current annex into one list file and opens it in the
 * list viewer. NAD_Lux_Preview shows the file only when NAD_Lux_Write_Preview reports success;
 * otherwise a message names the path. The file name is fixed, so each preview in the same folder
 * overwrites the one before.
 */
#include "nadlux_preview.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "core_charset.h"
#include "lqt_file.h"
#include "lqt_records.h"
#include "lqt_view.h"
#include "messages.h"
#include "nad_list.h"
#include "nad_paths.h"
#include "nad_print_ec0.h"
#include "nad_print_ec2.h"
#include "nad_print_ec3.h"
#include "nad_print_ec5.h"
#include "nad_print_ec6.h"
#include "nad_print_ec9.h"
#include "paths.h"
#include "ttool_output.h"

namespace {

constexpr int kPreviewFlags = 640;
constexpr int kPreviewLayout = 4113;
constexpr const char* kPreviewFile = "NAD-Lux.lqt";
constexpr const char* kPreviewOwner = "NAD-Lux";

std::string Preview_Path() {
    const char* temp = NAD_Env_Folder("TEMP");
    const std::string folder = temp ? std::string(temp) : std::filesystem::temp_directory_path().string();
    return platform::Path_Join(folder, kPreviewFile);
}

} // namespace

int NAD_Lux_Write_Preview(const char* path) {
    if (!path) return -1;
    FILE* f = std::fopen(path, "w");
    if (!f) return -1;
    LQT_newFile();
    LQT_setFlags(f, kPreviewFlags);
    LQT_setLayout(f, kPreviewLayout);
    Fprintf_If_Open(f, "%s\n", LQT_KEY_CONTENTS);
    Fprintf_If_Open(f, " Nationaler Anhang %s \n", NAD_Current_Name());
    Print_NAD_EC0_Parameter(f);
    Print_NAD_EC2_Parameter(f);
    Print_NAD_EC3_Parameter(f);
    Print_NAD_EC5_Parameter(f);
    Print_NAD_EC6_Parameter(f);
    Print_NAD_EC9_Parameter(f);
    // The error flag has to be read before fclose ends the stream. fclose stands first in the
    // condition below so that it runs even after a write error, and its own result counts because
    // the last buffered bytes are written there.
    const bool written = std::ferror(f) == 0;
    return std::fclose(f) == 0 && written ? 0 : -1;
}

int NAD_Lux_Preview() {
    const std::string path = Preview_Path();
    if (NAD_Lux_Write_Preview(path.c_str()) != 0) {
        Message_Printf("Die Vorschau kann nicht erzeugt werden: %s"_ct, path.c_str());
        return -1;
    }
    Quick_LQT_View(kPreviewOwner, path.c_str());
    return 0;
}

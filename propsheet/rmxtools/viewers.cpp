// The plan viewer, the picture viewer and the picture sheet.
#include <cstdio>
#include <string>

#include "foundation/core_charset.h"
#include "platform/message_window.h"
#include "platform/mouse_keys.h"
#include "platform/paths.h"
#include "platform/prop_sheet.h"
#include "platform/px_draw.h"
#include "platform/rmx_access.h"
#include "platform/rmx_spawn.h"
#include "platform/screen_text.h"
#include "rmx_tools.h"

namespace {

// Starts two external programs from the tool folder and shows a picture in a property sheet of its
// own. The plan editor holds up its caller: a call is refused while the editor's window exists,
// and otherwise stays in the wait box until that window is gone. The picture viewer runs alongside
// instead, and the handle and picture of the last start are kept so that a second request for the
// same picture raises the running viewer.
constexpr const char* kPlanProgram = "Grafo.exe";
constexpr const char* kPictureProgram = "BILDOX.EXE";
constexpr int kViewerPromptX = -130;
constexpr int kRaiseWindow = 4;

void Installation_Message(const char* title, const char* const* lines, int n) {
    Init_Message();
    Set_Message_Title(title);
    // The lines go through "%s", so a percent sign in a text is not read as a format.
    for (int i = 0; i < n; ++i) Fill_Message("%s", lines[i]);
    Draw_Message();
}

// The picture viewer started last and the picture it shows.
struct Picture_Viewer {
    int handle = -1;
    std::string picture;
};
Picture_Viewer& Viewer() {
    static Picture_Viewer viewer;
    return viewer;
}

} // namespace

// Returns 0 when the editor is already open, the folder is unknown or the start fails, and 1 once
// the wait box has closed. The 1 does not say whether the plan was changed.
int Edit_RMX_Plan(const char* plan_file, const char* second_argument) {
    if (FindRMXWindow(RMX_PLAN_WINDOW, RMX_PLAN_WINDOW_CHARS)) {
        Tool_Already_Active_Message("Das RMX-Werkzeug zur Planbearbeitung", "ist bereits aktiv. Bitte schließen Sie"_ct);
        return 0;
    }
    const char* exec = Rmx_Exec_Folder();
    if (!exec) return 0;
    // Writes out the buffered output of the open streams, so the started program finds complete
    // files on disk.
    std::fflush(nullptr);
    const std::string program = platform::Path_Join(exec, kPlanProgram);
    // The argument list ends at its first null pointer. A null second_argument simply shortens it,
    // but a null plan_file must become "" or it would cut off the argument behind it.
    const char* const argv[] = {program.c_str(), plan_file ? plan_file : "", second_argument, nullptr};
    if (RMXSpawnv(RMX_P_NOWAIT, program.c_str(), argv) < 0) return 0;
    Run_Tool_Wait_Box("Warte auf Ende des Planerstellungsmoduls", kViewerPromptX, RMX_PLAN_WINDOW, RMX_PLAN_WINDOW_CHARS);
    return 1;
}

int Edit_RMX_Plan_File(const char* plan_file) { return Edit_RMX_Plan(plan_file, nullptr); }

void Show_Picture_Viewer(const char* picture_file) {
    Picture_Viewer& viewer = Viewer();
    const std::string picture = picture_file ? picture_file : "";
    // A handle of -1 means that nothing was started yet or that the last start failed. A process
    // check other than 1 counts as still running; a different picture leads to a new start, which
    // replaces the remembered handle and name.
    if (viewer.handle != -1 && viewer.picture == picture && CheckRMXProcess(viewer.handle, nullptr) != 1) {
        ShowRMXProcessWindow(viewer.handle, kRaiseWindow);
        return;
    }
    const char* exec = Rmx_Exec_Folder();
    if (!exec) {
        const char* const lines[] = {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"};
        Installation_Message("Installationsfehler", lines, 2);
        return;
    }
    const std::string program = platform::Path_Join(exec, kPictureProgram);
    // Checked before the start so that a missing program gets its own message, apart from that of
    // an unknown folder.
    if (RMXAccess(program.c_str(), RMX_ACCESS_EXECUTE) != 0) {
        const char* const lines[] = {"Das RMX-Werkzeug", "- BILDOX -", "ist nicht installiert!"};
        Installation_Message("Installationsproblem", lines, 3);
        return;
    }
    const char* const argv[] = {program.c_str(), picture.c_str(), nullptr};
    viewer.handle = RMXSpawnv(RMX_P_HANDLE, program.c_str(), argv);
    viewer.picture = picture;
}

void Show_Picture_Sheet(const char* title, const char* picture_file, int width, int height) {
    // The sheet is width + 4 by height + 66 pixels, centred. For a 400 x 300 picture it spans left
    // to left + 403, and the picture takes left + 2 to left + 401 and top + 32 to top + 331, which
    // is exactly its size. The space below holds the OK button.
    const int left = NPIXEL_X / 2 - (width + 4) / 2;
    const int top = NPIXEL_Y / 2 - (height + 66) / 2;
    Define_Prop_Sheet(left, top, left + width + 3, top + height + 65, 1, 1, title, 1, 1);
    pxDrawDIB(picture_file, left + 2, top + 32, left + width + 1, top + height + 31);
    const int ok = Add_Single_Button_to_PS(NPIXEL_X / 2 - 18, top + height + 37, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Change_Action_State_PS(ok, 0);
    Reset_Button_Frame(ok);
    Move_Mouse_Cursor_to_Button_of_PS(ok, 10, 5);
    Activate_Prop_Sheet();
    Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
}

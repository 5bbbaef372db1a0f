// Members of component archives, extracted with the console archiver 7za.
#include <string>

#include "platform/mouse_keys.h"
#include "platform/paths.h"
#include "platform/rmx_access.h"
#include "rmx_tools.h"

namespace {
constexpr const char* kArchiver = "7za";
constexpr const char* kProtocol = "7zprot.txt";
constexpr int kWaitCursor = 6;

// A name the archiver would read as one of its switches.
bool Looks_Like_Switch(const char* name) { return name[0] == '-'; }
} // namespace

int Extract_From_Archive(const char* archive, const char* member, const char* folder) {
    // The first failing test decides the code returned. All of them come before the cursor is
    // changed, so these early returns have nothing to restore.
    if (!archive || !member || Looks_Like_Switch(archive) || Looks_Like_Switch(member) ||
        RMXAccess(archive, RMX_ACCESS_READ) != 0)
        return RMX_EXTRACT_ARCHIVE_UNREADABLE;
    if (!folder || RMXAccess(folder, RMX_ACCESS_WRITE) != 0) return RMX_EXTRACT_FOLDER_NOT_WRITABLE;
    const char* exec = Rmx_Exec_Folder();
    if (!exec) return RMX_EXTRACT_NO_EXEC;
    const char* temp = Rmx_Temp_Folder();
    if (!temp) return RMX_EXTRACT_NO_TEMP;

    const int cursor = currentMouseCursor();
    setMouseCursor(kWaitCursor);
    const std::string program = platform::Path_Join(exec, kArchiver);
    // The archiver wants the folder joined to its switch in a single argument: "C:\tmp" becomes
    // "-oC:\tmp".
    const std::string output_option = std::string("-o") + folder;
    // "e" drops the folders stored in the archive, so the member lands directly in the output
    // folder. "-y" answers the archiver's questions, which would otherwise wait for a user.
    const char* const argv[] = {program.c_str(), "e", archive, member, output_option.c_str(), "-y", nullptr};
    const int status = RMXSpawnv_Output(program.c_str(), argv, platform::Path_Join(temp, kProtocol).c_str());
    setMouseCursor(cursor);
    // Any status but 0 counts as a failure, even one the archiver means as a warning.
    return status == 0 ? RMX_EXTRACT_DONE : RMX_EXTRACT_FAILED;
}

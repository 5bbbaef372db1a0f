#include "host_session.h"

#include <cerrno>

#include "host_messages.h"

namespace {

HOST_SAVE_NAME_ASKER& Asker() {
    static HOST_SAVE_NAME_ASKER asker;
    return asker;
}

// The file as the models stand now; empty when it cannot be composed.
std::string Compose(const HOST_FILE& h, const HOST_RUN& run) {
    std::string out;
    return Compose_Host_File(h, run.writers, &out) ? out : std::string();
}

bool Opened(const char* path, HOST_FILE& h, const HOST_RUN& run) {
    int error = 0;
    switch (Open_Host_File(path, h, &error)) {
    case HOST_OPEN_NO_FOLDER: Tell_Host_Folder_Missing(h.path); return false;
    case HOST_OPEN_UNREADABLE: Tell_Host_File_Unreadable(h.path, System_Error_Text(error)); return false;
    case HOST_OPEN_OK: break;
    }
    if (!h.exists && !run.missing_is_new) {
        Tell_Host_File_Missing(h.path);
        return false;
    }
    return true;
}

// Writes the content to the file (first "<file>.bak" of the file as read, when it was
// damaged); 0 or the system's error number.
int Save(const HOST_FILE& h, const std::string& path, const std::string& content, bool keep_backup) {
    if (keep_backup) {
        if (const int error = Replace_Host_File(path + ".bak", h.bytes)) return error;
    }
    return Replace_Host_File(path, content);
}

} // namespace

void Set_Host_Save_Name_Asker(HOST_SAVE_NAME_ASKER asker) { Asker() = std::move(asker); }

int Run_Host_File(const char* path, const HOST_RUN& run) {
    HOST_FILE h;
    if (!Opened(path, h, run)) return 1;
    if (run.read) run.read(h);
    const bool damaged = h.fault_section >= 0;
    if (damaged && !Ask_Open_Damaged_Host_File(h)) return 1;
    // Items of an own section the model could not take are lost by its next writing.
    const bool left_out = !damaged && h.left_out_section >= 0 && run.writers[h.left_out_section];
    if (left_out && !Ask_Open_Host_File_With_Left_Out(h)) return 1;
    const std::string read_only = Host_File_Read_Only_Reason(h.path);
    if (!read_only.empty()) Tell_Host_File_Read_Only(h.path, read_only);
    const std::string as_opened = Compose(h, run);
    bool failed = false;
    for (;;) {
        const int code = run.manager ? run.manager() : 0;
        const std::string now = Compose(h, run);
        const bool changed = now != as_opened;
        if (code != 1) {
            if (!changed || Ask_Discard_Host_Changes()) return failed ? 1 : 0;
            continue;
        }
        if (!changed) return 0;
        const int error = !read_only.empty() ? EACCES : now.empty() ? EIO : Save(h, h.path, now, damaged || left_out);
        if (error == 0) return 0;
        failed = true;
        Tell_Host_File_Not_Written(h.path, read_only.empty() ? System_Error_Text(error) : read_only);
        const std::string other = Asker() ? Asker()(h.path) : std::string();
        if (other.empty()) continue;
        if (const int other_error = Save(h, other, now, false); other_error == 0) return 0;
        else Tell_Host_File_Not_Written(other, System_Error_Text(other_error));
    }
}

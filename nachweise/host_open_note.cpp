#include "host_open_note.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "file_services.h"
#include "module_state.h"
#include "paths.h"
#include "rmx_spawn.h"

namespace fs = std::filesystem;

namespace {

struct Note {
    int pid = 0;
    int place = 0;
    std::string file;
};

// The notes of the running processes, read from the list (a line "pid place file" each;
// lines that cannot be read are none).
std::vector<Note> Running_Notes() {
    std::vector<Note> out;
    std::ifstream in(Host_Open_List_Path());
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        Note n;
        if (!(fields >> n.pid >> n.place) || n.place < 0) continue;
        std::getline(fields >> std::ws, n.file);
        if (!n.file.empty() && platform::Process_Runs(n.pid)) out.push_back(n);
    }
    return out;
}

// The list written anew beside its place and renamed over it; nothing where that fails
// (the sheets then open where they would alone).
void Write_Notes(const std::vector<Note>& notes) {
    const std::string path = Host_Open_List_Path();
    if (notes.empty()) {
        std::remove(path.c_str());
        return;
    }
    std::string copy;
    FILE* f = platform::Open_Temp_Stream(platform::System_Temp_Folder().c_str(), "j7-offen-", ".neu", "w", &copy);
    if (!f) return;
    for (const Note& n : notes) std::fprintf(f, "%d %d %s\n", n.pid, n.place, n.file.c_str());
    const bool written = std::fclose(f) == 0;
    if (!written || std::rename(copy.c_str(), path.c_str()) != 0) std::remove(copy.c_str());
}

std::string File_Named(const std::string& path) {
    std::error_code ec;
    const fs::path full = fs::weakly_canonical(fs::absolute(path, ec), ec);
    std::string name = full.empty() ? path : full.string();
    std::replace(name.begin(), name.end(), '\n', ' ');
    return name;
}

struct Stack {
    int place = 0;
};

} // namespace

std::string Host_Open_List_Path() {
    // One list a user: another user's managers are on another screen.
    const char* user = std::getenv("USER");
    return platform::Path_Join(platform::System_Temp_Folder(),
                               std::string("j7-offene-dateien-") + (user && *user ? user : "j7"));
}

HOST_OPEN_NOTE::HOST_OPEN_NOTE(const std::string& path) : file_(File_Named(path)) {
    std::vector<Note> notes = Running_Notes();
    const int own = platform::Own_Process_Id();
    std::erase_if(notes, [own](const Note& n) { return n.pid == own; });
    std::set<int> taken;
    for (const Note& n : notes)
        if (n.file == file_) taken.insert(n.place);
    while (taken.count(place_)) ++place_;
    notes.push_back({own, place_, file_});
    Write_Notes(notes);
    Set_Sheet_Stack_Place(place_);
}

HOST_OPEN_NOTE::~HOST_OPEN_NOTE() {
    std::vector<Note> notes = Running_Notes();
    const int own = platform::Own_Process_Id();
    std::erase_if(notes, [own](const Note& n) { return n.pid == own; });
    Write_Notes(notes);
    Set_Sheet_Stack_Place(0);
}

void Set_Sheet_Stack_Place(int place) { Module_State<Stack>().place = std::max(place, 0); }

int Sheet_Stack_Offset() { return Module_State<Stack>().place * HOST_OPEN_STEP; }

#pragma once
// Managers open on one host file at the same time (j7-einw and j7-nachweise, or two of
// one): each run notes the file and its process in a list in the system's temporary
// folder, and takes the first place that no running manager on the same file holds. Its
// sheets open that many steps right and down of the screen's centre, so that the second
// manager never opens exactly over the first (it hid it, and each looked like the only
// one). A note of a process that no longer runs is dropped; a run removes its own note
// when it ends.
#include <string>

class HOST_OPEN_NOTE {
public:
    explicit HOST_OPEN_NOTE(const std::string& path);
    ~HOST_OPEN_NOTE();
    HOST_OPEN_NOTE(const HOST_OPEN_NOTE&) = delete;
    HOST_OPEN_NOTE& operator=(const HOST_OPEN_NOTE&) = delete;
    // 0 for the first manager on the file, 1 for the second, ...
    int Place() const { return place_; }

private:
    std::string file_;  // the file as the list names it
    int place_ = 0;
};

// The list's file in the system's temporary folder.
std::string Host_Open_List_Path();

// How far, in pixels right and down, the managers' sheets open from the screen's centre
// the first time: the place of the run's note, a step each.
inline constexpr int HOST_OPEN_STEP = 32;
void Set_Sheet_Stack_Place(int place);
int Sheet_Stack_Offset();

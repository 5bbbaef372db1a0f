#include "nad_list.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core_charset.h"
#include "messages.h"
#include "nad_application.h"
#include "nad_file.h"
#include "nad_parameter_set.h"
#include "nad_paths.h"
#include "nad_user_folder.h"
#include "nad_warning_sheet.h"
#include "textfile.h"

namespace {

struct List_State {
    int count = 0;
    int file_number[NAD_LIST_MAX] = {};
    int flag[NAD_LIST_MAX] = {};
    std::string name[NAD_LIST_MAX];
    bool has_current = false;
    std::string current;
    int current_flag = -1;
    bool refused = false;  // the last annex made current was refused: another one stands for it
};

// Built on first use, so that the store also works during static initialisation.
List_State& State() {
    static List_State s;
    return s;
}

void Append(List_State& s, int file_number, int flag, const char* name) {
    s.file_number[s.count] = file_number;
    s.flag[s.count] = flag;
    s.name[s.count] = name;
    ++s.count;
}

void Add_Fixed_Entries_Once(List_State& s) {
    if (s.count > 0) return;
    Append(s, 0, NAD_FLAG_EC_STANDARD, NAD_NAME_STANDARD);
    Append(s, 0, NAD_FLAG_DEUTSCHLAND, NAD_NAME_DEUTSCHLAND);
}

void Drop_User_Entries(List_State& s) {
    for (int i = 2; i < s.count; ++i) std::string().swap(s.name[i]);
    if (s.count > 2) s.count = 2;
}

// A user annex is listed by the header of its file alone.
void Read_User_Entries(List_State& s, const char* zudo) {
    char first_line[200]; // the line "NAD/Version 1"; the rest of a longer line is skipped
    for (int n = 1; s.count < NAD_LIST_MAX; ++n) {
        FILE* f = std::fopen(NAD_User_Annex_Path(zudo, n).c_str(), "r");
        if (!f) break;
        Read_Line_Bounded(f, first_line, sizeof first_line);
        int flag = NAD_FLAG_EC_STANDARD; // a header without a number shows the EC flag
        char name[NAD_NAME_SIZE];
        NAD_Read_Header(f, &flag, name, nullptr);
        std::fclose(f);
        Append(s, n, flag, name);
    }
}

void Log_Preparing(const char* name) {
    if (NAD_Verbose) std::printf("\nSET: Preparing %s ...\n", name);
}

} // namespace

void NAD_Build_List() {
    NAD_Read_Verbose_Switch();
    Safeguard_Proper_Version();
    List_State& s = State();
    Add_Fixed_Entries_Once(s);
    Drop_User_Entries(s);
    const char* zudo = NAD_Process_Folder("ZUDO");
    if (!zudo) return;
    Read_User_Entries(s, zudo);
    if (!s.has_current) NAD_Set_Current_Name(NAD_NAME_DEUTSCHLAND);
}

int NAD_Set_Current() {
    List_State& s = State();
    Add_Fixed_Entries_Once(s);
    int index = -1;
    if (s.has_current) {
        for (int i = 0; i < s.count; ++i) {
            if (s.name[i] == s.current) {
                index = i;
                break;
            }
        }
    }
    if (index < 0) {
        if (NAD_Verbose) std::printf("Can't find %s, taking Deutschland instead\n", s.current.c_str());
        NAD_Set_Current_Name(NAD_NAME_DEUTSCHLAND);
        index = 1;
    }
    // The annex in use (the one whose name the set's header carries, when that is an entry
    // of the list other than the one to load) stays at hand: a file that is refused does
    // not replace it.
    std::unique_ptr<NAD_PARAMETER_SET> before;
    int before_index = -1;
    if (NAD_Set_Is_Prepared()) {
        const NAD_PARAMETER_SET* set = NAD_Current_Set();
        const std::string in_use(set->name, strnlen(set->name, sizeof set->name));
        for (int i = 0; i < s.count && in_use != s.name[index]; ++i) {
            if (s.name[i] != in_use) continue;
            before_index = i;
            before = std::make_unique<NAD_PARAMETER_SET>(*set);
            break;
        }
    }

    s.current_flag = s.flag[index];
    const int file_number = s.file_number[index];
    const char* file_name = index == 0 ? NAD_FILE_STANDARD : NAD_FILE_DEUTSCHLAND;
    NAD_Reset_Defaults();
    int loaded = NAD_Load_Quietly(file_number, file_name, NAD_Current_Set());
    s.refused = NAD_Load_Refused() != 0;
    if (!s.refused) return loaded;
    const std::string refusal = NAD_Load_Refusal();
    if (before) {
        // The user's annex before the choice stays current, as it was.
        *NAD_Current_Set() = *before;
        NAD_Set_Current_Name(s.name[before_index].c_str());
        s.current_flag = s.flag[before_index];
        loaded = 1;
    } else if (index != 1) {
        // No other annex was in use: "Deutschland" stands in, as for a name that is not in
        // the list.
        NAD_Set_Current_Name(NAD_NAME_DEUTSCHLAND);
        s.current_flag = s.flag[1];
        NAD_Reset_Defaults();
        loaded = NAD_Load(0, NAD_FILE_DEUTSCHLAND, NAD_Current_Set());
    }
    // The message says which annex the calculation takes now (a refused "Deutschland"
    // leaves its defaults under its name, as a missing file does).
    if (s.current == NAD_NAME_DEUTSCHLAND && index == 1)
        Message_Printf("%s.", refusal.c_str());
    else
        Message_Printf("%s. Es gilt der nationale Anhang \"%s\"."_ct, refusal.c_str(), s.current.c_str());
    return loaded;
}

void NAD_Set_Current_By_Name(const char* name) {
    // The name may be a list entry or the current name itself; both are freed below.
    const bool given = name != nullptr;
    const std::string requested = given ? name : "";
    NAD_Build_List();
    NAD_Set_Current_Name(nullptr);
    if (!given) {
        NAD_Set_Current_Name(NAD_NAME_DEUTSCHLAND);
        Log_Preparing(NAD_NAME_DEUTSCHLAND);
        NAD_Set_Current();
        return;
    }
    const bool local = requested == NAD_NAME_LOCAL;
    NAD_Set_Current_Name(local ? NAD_NAME_DEUTSCHLAND : requested.c_str());
    Log_Preparing(State().current.c_str());
    NAD_Set_Current();
    // A refused annex has had its message; it is in the list, so no warning either.
    if (local || State().current == requested || State().refused) return;
    NAD_Warning_Sheet(requested.c_str());
}

const char* NAD_Current_Name() {
    NAD_Scan_Application_Files();
    NAD_Ensure_Current();
    return State().current.c_str();
}

void NAD_Make_Deutschland_Current() {
    NAD_Build_List();
    NAD_Set_Current_Name(NAD_NAME_DEUTSCHLAND);
    Log_Preparing(NAD_NAME_DEUTSCHLAND);
    NAD_Set_Current();
}

void NAD_Ensure_Current() {
    if (!State().has_current) NAD_Make_Deutschland_Current();
}

const char* NAD_Current_Name_If_Set() {
    const List_State& s = State();
    return s.has_current ? s.current.c_str() : nullptr;
}

void NAD_Set_Current_Name(const char* name) {
    List_State& s = State();
    s.current = name ? std::string(name) : std::string(); // name may be s.current itself
    s.has_current = name != nullptr;
}

int NAD_List_Current_Flag() { return State().current_flag; }

int NAD_List_Count() { return State().count; }

const char* NAD_List_Name(int i) {
    const List_State& s = State();
    return i >= 0 && i < s.count ? s.name[i].c_str() : nullptr;
}

int NAD_List_Flag(int i) {
    const List_State& s = State();
    return i >= 0 && i < s.count ? s.flag[i] : -1;
}

int NAD_List_File_Number(int i) {
    const List_State& s = State();
    return i >= 0 && i < s.count ? s.file_number[i] : -1;
}

int NAD_List_First_Of_Name(const char* name) {
    const List_State& s = State();
    for (int i = 0; name && i < s.count; ++i)
        if (s.name[i] == name) return i;
    return -1;
}

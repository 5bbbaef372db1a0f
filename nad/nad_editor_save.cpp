#include "nad_editor_save.h"

#include <cstring>
#include <string>

#include "core_charset.h"
#include "messages.h"
#include "nad_factor_check.h"
#include "nad_file.h"
#include "nad_list.h"
#include "nad_parameter_set.h"
#include "nad_paths.h"
#include "textfile.h"

namespace {

constexpr int kFirstUserEntry = 2;

// The name as the annex file keeps it and the list reads it back: trimmed, cut to 27
// characters, a quote byte as the double quote (the file's quoted text holds none), so
// that the name saved is the name found again.
std::string Trimmed(const char* name) {
    std::string s = Quotable_Text(name);
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    s = s.substr(first, s.find_last_not_of(" \t") - first + 1);
    if (s.size() > static_cast<size_t>(NAD_NAME_MAX)) s.resize(NAD_NAME_MAX);
    // a name cut inside a run of blanks ends without them
    s.erase(s.find_last_not_of(" \t") + 1);
    return s;
}

bool Reserved(const std::string& name) {
    return name == NAD_NAME_STANDARD || name == NAD_NAME_DEUTSCHLAND || name == NAD_NAME_LOCAL;
}

// The file number for the name: its own when a user annex has it, else the one after the
// list's last; 0 when the list is full.
int File_Number_For(const std::string& name) {
    int last = 0;
    for (int i = kFirstUserEntry; i < NAD_List_Count(); ++i) {
        if (name == NAD_List_Name(i)) return NAD_List_File_Number(i);
        last = NAD_List_File_Number(i);
    }
    return NAD_List_Count() < NAD_LIST_MAX ? last + 1 : 0;
}

} // namespace

int NAD_Editor_Save(const char* requested) {
    const std::string name = Trimmed(requested);
    if (name.empty()) {
        Message_Printf("%s", "Bitte geben Sie einen Namen für den nationalen Anhang an."_ct);
        return 0;
    }
    if (Reserved(name)) {
        Message_Printf("Der Name \"%s\" ist den mitgelieferten Anhängen vorbehalten; "
                       "bitte wählen Sie einen anderen Namen."_ct,
                       name.c_str());
        return 0;
    }
    if (!NAD_Env_Folder("ZUDO")) {
        Message_Printf("%s", "Der nationale Anhang kann nicht gespeichert werden: "
                             "es ist kein Benutzerordner (ZUDO) eingerichtet."_ct);
        return 0;
    }
    NAD_PARAMETER_SET* set = NAD_Prepared_Set();
    // Never a file that loading would refuse.
    double value = 0.0;
    if (const NAD_RANGE* fault = Check_NAD_Set_Factors(*set, &value)) {
        Message_Printf("Der nationale Anhang \"%s\" kann nicht gespeichert werden: %s."_ct, name.c_str(),
                       NAD_Fault_Text(*fault, value).c_str());
        return 0;
    }
    NAD_Build_List();
    const int number = File_Number_For(name);
    if (number == 0) {
        Message_Printf("Der nationale Anhang \"%s\" kann nicht gespeichert werden: "
                       "die Liste der Anhänge ist voll."_ct,
                       name.c_str());
        return 0;
    }
    char former[NAD_NAME_SIZE];
    std::memcpy(former, set->name, sizeof former);
    std::memset(set->name, 0, sizeof set->name);
    std::memcpy(set->name, name.c_str(), name.size());
    if (!NAD_Write_User_File(number, set)) {
        std::memcpy(set->name, former, sizeof former);
        Message_Printf("Der nationale Anhang \"%s\" konnte nicht gespeichert werden."_ct, name.c_str());
        return 0;
    }
    NAD_Set_Current_By_Name(name.c_str());
    return number;
}

/*
 * Reads the number and name of a position from a small text file into one shared record, and opens
 * a list file that begins with them. The file suffix and the list name have to be set before the
 * routines that use them. The getters return pointers into the record, so the next read changes
 * the text a caller still holds.
 */
#include "file_utils_position.h"

#include <cstring>
#include <string>

#include "file_utils.h"
#include "lqt_records.h"
#include "paths.h"
#include "textfile.h"
#include "ttool_strings.h"

namespace {

struct Position {
    char number[POSITION_NUMBER_MAX + 1] = "";
    char name[POSITION_NAME_MAX + 1] = "";
    std::string file_suffix;
    std::string list_file;
};

Position& position() {
    static Position p;
    return p;
}

} // namespace

int Read_Position_Info(const char* path) {
    Position& p = position();
    // Cleared before the path is checked, so that a failed read does not leave the values of the
    // previous position.
    p.number[0] = '\0';
    p.name[0] = '\0';
    if (!path) return 1;
    FILE* f = std::fopen(platform::Native_Path(path).c_str(), "r");
    if (!f) return 1;
    char first[512], line[512];
    int result = 1;
    if (Read_Line_No_Newline(first, sizeof first, f)) {
        if (Read_Line_No_Newline(line, sizeof line, f)) {
            Copy_String_Bounded(p.number, line, sizeof p.number);
            if (Read_Line_No_Newline(line, sizeof line, f)) {
                Copy_String_Bounded(p.name, line, sizeof p.name);
                result = 0;
            }
        } else {
            // One line: "number:name".
            char* colon = std::strchr(first, ':');
            // Reached when there is no second line: "12:Beam" is cut at the first colon into
            // number "12" and name "Beam". Without a colon the whole line is the number, the name
            // stays empty and the result is still 0.
            if (colon) {
                *colon = '\0';
                Copy_String_Bounded(p.name, colon + 1, sizeof p.name);
            }
            Copy_String_Bounded(p.number, first, sizeof p.number);
            result = 0;
        }
    }
    std::fclose(f);
    return result;
}

int Read_Component_Position_Info(const char* component) {
    std::string file(component ? component : "");
    // Component "BEAM01" with suffix ".pos" reads "BEAM.pos"; the file-name prefix is not applied
    // on this path.
    if (file.size() > 4) file.resize(4);
    file += position().file_suffix;
    return Read_Position_Info(file.c_str());
}

const char* Get_Position_Number() { return position().number; }
const char* Get_Position_Name() { return position().name; }

void Set_Position_File_Suffix(const char* suffix) { position().file_suffix = suffix ? suffix : ""; }

void Set_Position_List_File(const char* name) { position().list_file = name ? name : ""; }

FILE* Open_Position_List(const char* number, const char* name, int continued) {
    const std::string& list = position().list_file;
    if (list.empty()) return nullptr;
    FILE* f = Fopen_Prefixed(list.c_str(), "w");
    if (!f) return nullptr;
    LQT_newFile();
    // A continued list also starts as an empty file, because mode "w" discards the old content;
    // the flag only leaves out the page break.
    if (!continued) std::fputs("#NEWPAGE\n", f);
    LQT_setFlags(f, 896);
    LQT_setLayout(f, 4115);
    std::fputs("#CONTENTS\n", f);
    std::fprintf(f, " POS. %s: %s\n", number ? number : "", name ? name : "");
    // The stream stays open for the caller, who adds the entries and closes it.
    return f;
}

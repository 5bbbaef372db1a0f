/*
 * Collects the rule files from the folders below EXEC into one table, selects the entry of the
 * running application and answers for each parameter row whether it applies. The selection is
 * cached, even when it found nothing, so the scan and the forget function both reset the cache
 * before they select again. The strings in the table are counted copies owned by their entries
 * until the forget function releases them.
 */
#include "nad_application.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "counted_alloc.h"
#include "file_services.h"
#include "nad_paths.h"
#include "paths.h"
#include "rmx_env.h"
#include "textfile.h"

namespace {

constexpr int kNameSize = 260;
constexpr int kTokenSize = 100; // at most 99 characters of a rule token

constinit NAD_APP_TABLE app_table = {
    .entries = {}, .count = 0, .selected_index = 0, .selected = 0, .cached_number = -1,
    .part_mask = NAD_APP_DEFAULT_PART_MASK, .no_rules = 1};

constinit int scan_done = 0;

char* Upper_Case_Copy(const char* text) {
    char* copy = Counted_Strdup(text);
    for (char* p = copy; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    return copy;
}

// The quoted text on a line after the keyword line; false without the keyword or text.
bool Quoted_After_Keyword(FILE* f, const char* keyword, bool skip_line, char* text) {
    if (!Find_Keyword_Line(keyword, f, nullptr)) return false;
    if (skip_line) Skip_Line(f);
    return Read_Quoted_Name(f, text) > 0;
}

// The ten rule tokens after the "#NADS" line: a token longer than one character, or
// "1", is the rule string of its part.
void Read_Rule_Tokens(FILE* f, NAD_APP_ENTRY* e) {
    char token[kTokenSize];
    for (int part = 0; part < NAD_APP_PARTS; ++part) {
        if (std::fscanf(f, "%99s", token) != 1) break;
        // The token "0" sets no bit and leaves the rule string null, which the row query later
        // takes as no restriction.
        if (std::strlen(token) > 1 || std::strcmp(token, "1") == 0) {
            e->part_mask |= 1 << part;
            e->rules[part] = Counted_Strdup(token);
        }
    }
}

void Read_Rule_File(const std::string& dir, const char* folder, const char* file) {
    if (app_table.count >= NAD_APP_MAX) return;
    int number = 0;
    // The length check keeps file + 3 inside the string. At most four characters are read after
    // "APP": "APP0123.DEF" gives 123 and "APP12345.DEF" gives 1234.
    if (std::strlen(file) < 3 || std::sscanf(file + 3, "%4d", &number) != 1 || number <= 0) return;
    FILE* f = std::fopen(platform::Path_Join(dir, file).c_str(), "r");
    if (!f) return;
    int nads = 0;
    if (!Find_Keyword_Line("#NADS", f, &nads) || nads == 0) {
        std::fclose(f);
        return;
    }
    NAD_APP_ENTRY e = {};
    // The tokens must be read now, while the file stands behind the "#NADS" line; the keyword
    // searches below move the position.
    if (nads < 0) {
        Read_Rule_Tokens(f, &e);
        e.detailed = 1;
    } else {
        // With a plain mask the rule strings stay null and detailed stays 0, so the row query lets
        // all rows of this entry through.
        e.part_mask = nads;
    }
    char text[QUOTED_NAME_MAX + 1];
    e.name = Upper_Case_Copy(Quoted_After_Keyword(f, "#NAME", false, text) ? text : folder);
    std::string service = "Bauteil";
    if (Quoted_After_Keyword(f, "#SERVICE", false, text)) service = text;
    // Looked up after "#SERVICE" so that a group text wins when both are present.
    if (Quoted_After_Keyword(f, "#GROUP", true, text)) service = text;
    e.service = Counted_Strdup(service.c_str());
    e.number = number;
    // The struct copy hands the string pointers to the table; the local entry must not free them.
    app_table.entries[app_table.count++] = e;
    std::fclose(f);
}

void Scan_Folder(const char* exec, const char* folder) {
    const std::string dir = platform::Path_Join(exec, folder);
    char file[kNameSize];
    const int search = DOSFindFirstFile(platform::Path_Join(dir, "APP*.DEF").c_str(), file, kNameSize);
    if (search < 0) return;
    // The first search call has already delivered a name, so the body runs before the next one is
    // fetched.
    do Read_Rule_File(dir, folder, file);
    while (DOSFindNext(search, file, kNameSize));
    DOSFindClose(search);
}

} // namespace

NAD_APP_TABLE* NAD_Application_Table() { return &app_table; }

void NAD_Scan_Application_Files() {
    if (scan_done) return;
    const char* exec = NAD_Env_Folder("EXEC");
    if (!exec) return;
    char folder[kNameSize];
    const int search = DOSFindFirstDirectory(platform::Path_Join(exec, "*.*").c_str(), folder, kNameSize);
    if (search < 0) return;
    do Scan_Folder(exec, folder);
    while (DOSFindNext(search, folder, kNameSize));
    DOSFindClose(search);
    // A selection made before the scan may have cached 0, and the call below would return that at
    // once without looking at the new entries.
    app_table.cached_number = -1;
    NAD_Select_Application();
    scan_done = 1;
}

void NAD_Forget_Application_Files() {
    for (int i = 0; i < app_table.count; ++i) {
        NAD_APP_ENTRY& e = app_table.entries[i];
        Counted_Free(e.name);
        Counted_Free(e.service);
        for (char* rule : e.rules) Counted_Free(rule);
        // Clearing the slot removes the freed pointers, so a later pass cannot free them twice.
        e = NAD_APP_ENTRY{};
    }
    app_table.count = 0;
    app_table.cached_number = -1;
    NAD_Select_Application();
    scan_done = 0;
}

// A cached 0 also counts as a selection made. A changed application number in the environment
// therefore has no effect until the cache is back at -1.
int NAD_Select_Application() {
    NAD_APP_TABLE& t = app_table;
    if (t.cached_number >= 0) return t.cached_number;
    const int number = CurOb_Application_Number();
    if (number != 0) {
        for (int i = 0; i < t.count; ++i) {
            // With several files for one number, the first one found is used.
            if (t.entries[i].number != number) continue;
            t.selected_index = i;
            t.selected = 1;
            t.part_mask = t.entries[i].part_mask;
            t.cached_number = number;
            t.no_rules = 0;
            return number;
        }
    }
    t.selected = 0;
    t.selected_index = 0;
    t.cached_number = 0;
    t.part_mask = NAD_APP_DEFAULT_PART_MASK;
    t.no_rules = 1;
    return 0;
}

// A rule string also limits the list by its length: "101" passes rows 0 and 2 and blocks row 1 and
// every row from 3 on.
int NAD_Rule_Applies(unsigned part, int row) {
    const NAD_APP_TABLE& t = app_table;
    if (!t.selected || part >= NAD_APP_PARTS) return 1;
    const char* rule = t.entries[t.selected_index].rules[part];
    if (!rule) return 1;
    // A negative row lies outside every rule string.
    return row >= 0 && static_cast<size_t>(row) < std::strlen(rule) && rule[row] != '0' ? 1 : 0;
}

int NAD_Rules_Detailed() {
    const NAD_APP_TABLE& t = app_table;
    return t.selected ? t.entries[t.selected_index].detailed : 1;
}

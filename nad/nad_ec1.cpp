/*
 * Creates the wind and snow tables from their definitions file and compares, copies and releases
 * whole blocks of them. Reading the definitions decides which tables exist and how large they are;
 * the values readers and Copy_NAD_EC1_Tables only fill tables that are already there, so the
 * definitions have to be read first. A slot without a definition stays null, and every walk over
 * the slots has to allow for that. Each table owns its texts and its values, all from the C
 * allocator, and is released through Free_Table.
 */
#include "nad_ec1.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "nad_ec1_values.h"
#include "nad_paths.h"
#include "paths.h"
#include "textfile.h"

namespace {

constexpr int kDefinitionLineSize = 199;  // at most 198 characters of a line
constexpr int kEc1TokenSize = 256;

// The copy comes from malloc because Free_Table releases it with free. Null when there is no
// memory.
char* Duplicate(const char* text) {
    const std::size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(n));
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

// Taking the pointer by reference lets the slot itself become null. Members that are still null
// are fine for free, so a half-built record is released here as well.
void Free_Table(NAD_EC1_TABLE*& table) {
    if (!table) return;
    std::free(table->title);
    std::free(table->subtitle);
    std::free(table->values_title);
    std::free(table->token);
    std::free(table->values);
    std::free(table);
    table = nullptr;
}

// Table numbers count from 1 and are not checked here; callers pass 1 to NAD_EC1_TABLE_COUNT.
NAD_EC1_TABLE*& Slot(NAD_EC1_TABLES* t, int number) {
    return t->tables[number - 1];
}

bool Read_Int(FILE* f, int& v) {
    return std::fscanf(f, "%d", &v) == 1;
}

// The rest of a table record after its "#TAB" line; null when anything fails or the
// record is unfit (sizes out of bounds, a relative value that an int cannot hold).
// end_of_data is set when the read itself failed and nothing after it can be trusted.
NAD_EC1_TABLE* Read_Table_Record(FILE* f, bool& end_of_data) {
    // Assumed until the sizes and the token have been read, so each early return above that point
    // makes the caller stop.
    end_of_data = true;
    char line[kDefinitionLineSize];
    if (Read_Line_Bounded(f, line, kDefinitionLineSize) == 1 && std::feof(f)) return nullptr;
    char title[kDefinitionLineSize];
    // The buffer is used again for the second text line: afterwards title holds the first line and
    // line the subtitle.
    std::memcpy(title, line, sizeof line);
    if (Read_Line_Bounded(f, line, kDefinitionLineSize) == 1 && std::feof(f)) return nullptr;
    int group_1[4], group_2[4];
    for (int& v : group_1)
        if (!Read_Int(f, v)) return nullptr;
    for (int& v : group_2)
        if (!Read_Int(f, v)) return nullptr;
    int columns, rows;
    char token[kEc1TokenSize];
    // The width 255 leaves room for the terminator in the 256 characters of token, which ends at
    // the first white space.
    if (std::fscanf(f, "%d%d%255s", &columns, &rows, token) != 3) return nullptr;
    // From here on a failure concerns this record alone, and the caller goes on looking for the
    // next one.
    end_of_data = false;

    // A damaged record must not decide how much is allocated: it is skipped.
    if (columns < 1 || columns > NAD_EC1_MAX_COLUMNS || rows < 1 || rows > NAD_EC1_MAX_ROWS) return nullptr;
    long long relative[2];
    for (int i = 0; i < 2; ++i) {
        // Calculated in long long because the difference of two ints may not fit: 2000000000 less
        // -2000000000 is 4000000000, and such a record is skipped.
        relative[i] = static_cast<long long>(group_2[i]) - group_1[i];
        if (relative[i] < INT_MIN || relative[i] > INT_MAX) return nullptr;
    }

    // Zeroed memory means no values title, values_present 0 and null pointers, which Free_Table
    // relies on if one of the allocations below fails.
    auto* table = static_cast<NAD_EC1_TABLE*>(std::calloc(1, sizeof(NAD_EC1_TABLE)));
    if (!table) return nullptr;
    table->title = Duplicate(title);
    table->subtitle = Duplicate(line);
    table->token = Duplicate(token);
    table->values = static_cast<double*>(std::calloc(static_cast<std::size_t>(rows) * columns, sizeof(double)));
    if (!table->title || !table->subtitle || !table->token || !table->values) {
        Free_Table(table);
        return nullptr;
    }
    table->columns = columns;
    table->rows = rows;
    std::memcpy(table->group_1, group_1, sizeof group_1);
    std::memcpy(table->group_2, group_2, sizeof group_2);
    // Only the first two become relative: 12 in group_1 and 15 in group_2 are stored as 12 and 3.
    // The other two stay as read.
    table->group_2[0] = static_cast<int>(relative[0]);
    table->group_2[1] = static_cast<int>(relative[1]);
    return table;
}

// The table number of a "#TAB<n>" line, 0 for any other line or a number outside 1..10.
int Table_Number(const char* line, const char* keyword) {
    const std::size_t n = std::strlen(keyword);
    if (std::strncmp(line, keyword, n) != 0) return 0;
    int number;
    if (std::sscanf(line + n, "%d", &number) != 1) return 0;
    // The number is returned as read, so the caller has to test the range before it uses a slot.
    return number;
}

bool Same_Shape(const NAD_EC1_TABLE* a, const NAD_EC1_TABLE* b) {
    return a->rows == b->rows && a->columns == b->columns;
}

// With the limits on a definition this is at most 100000, well within an int.
int Value_Count(const NAD_EC1_TABLE* t) {
    return t->rows * t->columns;
}

std::string Path_In(const char* folder_env, const char* relative) {
    const char* folder = NAD_Env_Folder(folder_env);
    return folder ? platform::Path_Join(folder, relative) : std::string();
}

} // namespace

std::string NAD_EC1_Definitions_Path() { return Path_In("DATA", "NAD/WUSL-Tabs.def"); }
std::string NAD_EC1_Fixed_Values_Path() { return Path_In("DATA", "NAD/WUSL-Tabs.val"); }
std::string NAD_EC1_User_Values_Path() { return Path_In("ZUDO", "WUSL-NADs.def"); }

int Read_NAD_EC1_Definitions(NAD_EC1_TABLES* t) {
    const std::string path = NAD_EC1_Definitions_Path();
    if (path.empty()) return 0;
    return Read_NAD_EC1_Definitions_File(path.c_str(), t);
}

int Read_NAD_EC1_Definitions_File(const char* path, NAD_EC1_TABLES* t) {
    if (!path || !t) return 0;
    FILE* f = std::fopen(path, "r");
    if (!f) return 0;
    // Table pointers taken from the block before this call are invalid from here on.
    Free_NAD_EC1_Tables(t);
    for (int& v : t->tab99) v = 0;
    int count = 0;
    char line[kDefinitionLineSize];
    while (!(Read_Line_Bounded(f, line, kDefinitionLineSize) == 1 && std::feof(f))) {
        const int number = Table_Number(line, "#TAB");
        if (number < 1 || number > NAD_EC1_TABLE_COUNT) continue;
        bool end_of_data = false;
        NAD_EC1_TABLE* table = Read_Table_Record(f, end_of_data);
        // Tables read before the broken end of the file are kept and counted.
        if (end_of_data) break;
        if (!table) continue;
        // A second record for the same number replaces the first, yet both are counted: two
        // records for table 3 return 2 and leave one table.
        Free_Table(Slot(t, number));
        Slot(t, number) = table;
        ++count;
    }
    std::fclose(f);
    return count;
}

void Init_NAD_EC1_Tables(NAD_EC1_TABLES* t) {
    if (!t) return;
    // Set before the file is read, so that the "~DATA" entry of the default block can override
    // them; without the file both stay 2.
    t->psi_mode = 2;
    t->psi_mode_wind = 2;
    const std::string path = NAD_EC1_Fixed_Values_Path();
    if (!path.empty()) Read_NAD_EC1_Values_File(path.c_str(), NAD_EC1_DEFAULT_BLOCK, t);
}

void Set_NAD_EC1_National(NAD_EC1_TABLES* t, int national) {
    if (!t) return;
    t->national_mode = national ? 2 : 1;
    // The flag drops table 9, no flag drops table 8.
    NAD_EC1_TABLE* dropped = Slot(t, national ? NAD_EC1_TABLE_STANDARD_ONLY : NAD_EC1_TABLE_NATIONAL_ONLY);
    if (!dropped) return;
    std::free(dropped->values_title);
    dropped->values_title = nullptr;
    // The numbers stay in the array, but compare, copy and writing treat the table as absent.
    // Switching the mode back does not restore it; that takes a new reading or a copy.
    dropped->values_present = 0;
}

int Compare_NAD_EC1_Tables(const NAD_EC1_TABLES* a, const NAD_EC1_TABLES* b) {
    if (a == b) return 0;
    if (!a || !b) return 1;
    for (int i = 0; i < NAD_EC1_TABLE_COUNT; ++i) {
        const NAD_EC1_TABLE* ta = a->tables[i];
        const NAD_EC1_TABLE* tb = b->tables[i];
        // A table that only one of the blocks defines is not a difference.
        if (!ta || !tb) continue;
        if ((ta->values_present != 0) != (tb->values_present != 0)) return 1;
        if (!ta->values_present) continue;
        // Tables of one definitions file always agree in shape; others differ.
        if (!Same_Shape(ta, tb)) return 1;
        // Values are written with three decimals, so a change of 0.001 is found, while 0.60000 and
        // 0.60005 count as equal.
        for (int k = 0; k < Value_Count(ta); ++k)
            if (std::fabs(ta->values[k] - tb->values[k]) > 0.0001) return 1;
    }
    for (int i = 0; i < NAD_EC1_TAB99_COUNT; ++i)
        if (a->tab99[i] != b->tab99[i]) return 1;
    if (a->psi_mode != b->psi_mode || a->psi_mode_wind != b->psi_mode_wind) return 1;
    return 0;
}

void Copy_NAD_EC1_Tables(NAD_EC1_TABLES* dst, const NAD_EC1_TABLES* src) {
    if (!dst || !src || dst == src) return;
    for (int i = 0; i < NAD_EC1_TABLE_COUNT; ++i) {
        NAD_EC1_TABLE* td = dst->tables[i];
        const NAD_EC1_TABLE* ts = src->tables[i];
        if (!td) continue;
        char* title = nullptr;
        // The copy gets this fixed title, not the one of the source. A null title stands for every
        // reason not to copy: no source table, no values, another shape or no memory.
        if (ts && ts->values_present && Same_Shape(td, ts)) title = Duplicate(NAD_EC1_COPIED_TITLE);
        if (!title) {
            // The destination must not keep showing its old values as valid when the source has
            // none for it.
            td->values_present = 0;
            continue;
        }
        std::free(td->values_title);
        td->values_title = title;
        std::memcpy(td->values, ts->values, sizeof(double) * Value_Count(td));
        td->values_present = 1;
    }
    // national_mode is left alone and remains that of the destination.
    std::memcpy(dst->tab99, src->tab99, sizeof dst->tab99);
    dst->psi_mode = src->psi_mode;
    dst->psi_mode_wind = src->psi_mode_wind;
}

void Free_NAD_EC1_Tables(NAD_EC1_TABLES* t) {
    if (!t) return;
    // Only the tables are released; the block itself belongs to the caller.
    for (NAD_EC1_TABLE*& table : t->tables) Free_Table(table);
}

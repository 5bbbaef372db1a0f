/*
 * Writes, finds and reads result blocks, and turns their doubles into named components. A block
 * goes out as tag line, key line and values; reading passes from tag to tag until a key fits the
 * pattern and only then reads the values. The last key value picks one of two constant tables
 * whose entries stand in the order of the doubles, so a component number is turned into a table
 * position and that position indexes the values. A record must be initialised before use and owns
 * its values until they are freed.
 */
#include "rmxexport_result.h"

#include <iterator>

#include "foundation/textfile.h"
#include "rmx_alloc.h"

namespace {

constexpr const char* kResultTag = "rmxexport";

// Bytes of the component texts: the system's slots of the Greek letters eta (0xC1) and
// zeta (0xD3) as subscripts of shear forces and moments, and the rotation unit 0x89.
#define QLF_ETA "\xC1"
#define QLF_ZETA "\xD3"
#define QLF_ROTATION_UNIT "\x89"

constexpr QLF_COMPONENT kGlobalComponents[] = {
    {"ul", "mm", 0},           {"um", "mm", 1},          {"un", "mm", 2},
    {"vl", QLF_ROTATION_UNIT, 3}, {"vm", QLF_ROTATION_UNIT, 4}, {"vn", QLF_ROTATION_UNIT, 5},
    {"N", "kN", 6},            {"V" QLF_ETA, "kN", 7},   {"V" QLF_ZETA, "kN", 8},
    {"T", "kN/m", 9},          {"M" QLF_ETA, "kN/m", 10}, {"M" QLF_ZETA, "kN/m", 11},
    {"kmod", "-", 24},
};

// The place of an entry is the index of its double, not its number: APr has number 18 and position
// 6.
constexpr QLF_COMPONENT kSupportComponents[] = {
    {"ur", "mm", 12},           {"us", "mm", 13},           {"ut", "mm", 14},
    {"vr", QLF_ROTATION_UNIT, 15}, {"vs", QLF_ROTATION_UNIT, 16}, {"vt", QLF_ROTATION_UNIT, 17},
    {"APr", "kN", 18},          {"APs", "kN", 19},          {"APt", "kN", 20},
    {"AMr", "kN/m", 21},        {"AMs", "kN/m", 22},        {"AMt", "kN/m", 23},
    {"kmod", "-", 24},
};

#undef QLF_ETA
#undef QLF_ZETA
#undef QLF_ROTATION_UNIT

constexpr QLF_COMPONENT_TABLE kGlobalTable{2, static_cast<int>(std::size(kGlobalComponents)), kGlobalComponents};
constexpr QLF_COMPONENT_TABLE kSupportTable{2, static_cast<int>(std::size(kSupportComponents)), kSupportComponents};

// Index of kmod in both tables, where its component number is 24; an entry put in front of it in
// either table would shift it away from this index.
constexpr int kKmodPosition = 12;

int Component_Set(const QLF_KEY_RECORD* record) { return record->key[QLF_KEY_SIZE - 1]; }

bool Set_With_Kmod(const QLF_KEY_RECORD* record) {
    return record && (Component_Set(record) == 2 || Component_Set(record) == 3);
}

void Unset_Key(int* key) {
    for (int i = 0; i < QLF_KEY_SIZE; ++i) key[i] = -1;
}

} // namespace

// ---- text form ----

int QLF_Write_Result_Tag(FILE* f) { return f && std::fprintf(f, "\n%s\n", QLF_RESULT_TAG) > 0 ? 1 : 0; }

int QLF_Write_Key(FILE* f, const int key[QLF_KEY_SIZE]) {
    if (!f || !key) return 0;
    for (int i = 0; i < QLF_KEY_SIZE; ++i)
        if (std::fprintf(f, "%s%d", i == 0 ? "" : "|", key[i]) < 0) return 0;
    return std::fputc('\n', f) == EOF ? 0 : 1;
}

int QLF_Write_Result(FILE* f, const QLF_KEY_RECORD* record) {
    if (!f || !record) return 0;
    return QLF_Write_Result_Tag(f) && QLF_Write_Key(f, record->key) && RMXParam_Write_Values(f, &record->values) ? 1
                                                                                                                 : 0;
}

int QLF_Find_Result_Tag(FILE* f, int from_start) { return Find_Line_Exact(f, QLF_RESULT_TAG, from_start); }

int QLF_Read_Key(FILE* f, int key[QLF_KEY_SIZE]) {
    if (!key) return 0;
    // Comes before the file is touched, so a short line such as 3|1 leaves the other five values
    // at -1.
    Unset_Key(key);
    if (!f) return 0;
    for (int i = 0;; ++i) {
        int value = 0;
        char separator = 0;
        // Each number needs a character after it, so a key line cut off by the end of the file
        // counts as malformed.
        if (std::fscanf(f, "%d%c", &value, &separator) != 2) return 0;
        key[i] = value;
        if (separator == '\r') separator = static_cast<char>(std::fgetc(f)); // a line end written as CR LF
        if (separator == '\n') return 1;
        if (separator != '|') return 0;
        // A separator after the seventh value means that more follow; leaving here keeps the next
        // round from storing at key[7].
        if (i == QLF_KEY_SIZE - 1) {
            Skip_Line(f);
            return 1;
        }
    }
}

int QLF_Key_Matches(const QLF_KEY_RECORD* record, const int* pattern) {
    if (!record) return 0;
    if (!pattern) return 1;
    // Only the pattern has wildcards: a -1 in the record's key does not match a 3 in the pattern.
    for (int i = 0; i < QLF_KEY_SIZE; ++i)
        if (pattern[i] != -1 && pattern[i] != record->key[i]) return 0;
    return 1;
}

int QLF_Read_Next_Result(FILE* f, const int* pattern, QLF_KEY_RECORD* record) {
    if (!f || !record) return 0;
    // The key is read straight into the record, so after a return of 0 it may hold the key of a
    // block that did not match.
    do {
        if (!QLF_Find_Result_Tag(f, 0) || !QLF_Read_Key(f, record->key)) return 0;
    } while (!QLF_Key_Matches(record, pattern));
    return RMXParam_Read_Values(f, 0, 0, 0, &record->values, RMXPARAM_READ_SIZES_FROM_FILE);
}

int QLF_Key_Value(const int* key, int index) {
    return key && index >= 0 && index < QLF_KEY_SIZE ? key[index] : 0;
}

int QLF_Result_Int(const QLF_KEY_RECORD* record, int index) {
    return record ? RMXParam_Int(&record->values, index) : 0;
}

double QLF_Result_Double(const QLF_KEY_RECORD* record, int index) {
    return record ? RMXParam_Double(&record->values, index) : 0.0;
}

const char* QLF_Result_String(const QLF_KEY_RECORD* record, int index) {
    return record ? RMXParam_String(&record->values, index) : "";
}

// ---- records ----

QLF_RESULT_RECORD* QLF_New_Result() {
    auto* record = static_cast<QLF_RESULT_RECORD*>(Rmx_Calloc(kResultTag, sizeof(QLF_RESULT_RECORD)));
    // Zeroed memory is not enough, since an unset key value is -1 and 0 is a real component set.
    if (record) QLF_Init_Result(record);
    return record;
}

// Overwrites the value pointers without freeing them, so it is for new or freed records only; a
// used one would lose its arrays.
int QLF_Init_Key_Record(QLF_KEY_RECORD* record) {
    if (!record) return 0;
    Unset_Key(record->key);
    return RMXParam_Init_Values(&record->values);
}

int QLF_Init_Result(QLF_RESULT_RECORD* record) {
    if (!record) return 0;
    QLF_Init_Key_Record(record);
    for (int& word : record->words) word = 0;
    record->table = nullptr;
    return 1;
}

int QLF_Resize_Key_Values(QLF_KEY_RECORD* record, int ni, int nd, int nt) {
    return record ? RMXParam_Resize_Values(&record->values, ni, nd, nt) : 0;
}

int QLF_Resize_Result_Values(QLF_RESULT_RECORD* record, int ni, int nd, int nt) {
    return QLF_Resize_Key_Values(record, ni, nd, nt);
}

void QLF_Free_Key_Values(QLF_KEY_RECORD* record) {
    if (record) RMXParam_Free_Values(&record->values);
}

void QLF_Free_Result_Values(QLF_RESULT_RECORD* record) { QLF_Free_Key_Values(record); }

// The table is only pointed to and stays; the values go first because their pointers live in the
// record.
void QLF_Free_Result(QLF_RESULT_RECORD* record) {
    if (!record) return;
    QLF_Free_Result_Values(record);
    Rmx_Free(kResultTag, record);
}

// ---- components ----

const QLF_COMPONENT_TABLE* QLF_Component_Table(int set) {
    switch (set) {
    case 0:
    case 2: return &kGlobalTable;
    case 1:
    case 3: return &kSupportTable;
    default: return nullptr;
    }
}

const QLF_COMPONENT_TABLE* QLF_Result_Component_Table(const QLF_KEY_RECORD* record) {
    return record ? QLF_Component_Table(Component_Set(record)) : nullptr;
}

int QLF_Component_Index(const QLF_COMPONENT_TABLE* table, int number) {
    if (!table || !table->entries) return -1;
    for (int i = 0; i < table->count; ++i)
        if (table->entries[i].number == number) return i;
    return -1;
}

const QLF_COMPONENT* QLF_Component_Entry(const QLF_COMPONENT_TABLE* table, int number, int* index) {
    const int at = QLF_Component_Index(table, number);
    if (index) *index = at;
    return at < 0 ? nullptr : &table->entries[at];
}

int QLF_Result_Components(const QLF_RESULT_RECORD* record, const int* numbers, int n, double* out) {
    if (!record) {
        for (int i = 0; out && i < n; ++i) out[i] = 0.0;
        return 0;
    }
    if (!out) return 0;
    const QLF_COMPONENT_TABLE* table = record->table ? record->table : QLF_Result_Component_Table(record);
    // Positions need no table, so a record of an unknown set can still be read without numbers.
    if (!table && numbers) {
        for (int i = 0; i < n; ++i) out[i] = 0.0;
        return 0;
    }
    for (int i = 0; i < n; ++i) {
        if (!numbers) {
            out[i] = RMXParam_Double(&record->values, i);
            continue;
        }
        // With the built-in table of set 2, number 24 gives position 12, the kmod double, while
        // number 18 is not listed and yields 0. A position past the stored doubles yields 0 as
        // well.
        const int at = QLF_Component_Index(table, numbers[i]);
        out[i] = at < 0 ? 0.0 : RMXParam_Double(&record->values, at);
    }
    return 1;
}

double QLF_Result_Kmod(const QLF_KEY_RECORD* record) {
    // Sets 0 and 1 list kmod in their tables too, yet give 0 here, even when a double is stored at
    // position 12.
    return Set_With_Kmod(record) ? RMXParam_Double(&record->values, kKmodPosition) : 0.0;
}

int QLF_Result_First_Int(const QLF_KEY_RECORD* record) {
    return Set_With_Kmod(record) ? RMXParam_Int(&record->values, 0) : 0;
}

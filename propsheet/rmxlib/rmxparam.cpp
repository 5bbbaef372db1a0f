/*
 * Stores the heads and values of exchanged objects and converts them to and from text. Writing
 * puts the counts first, and reading relies on them to know how many ints, doubles and texts
 * follow in that order. Arrays grow and shrink through one helper that zeroes new slots, so a
 * record stays fit to be freed after a read or copy that failed halfway. Names and text values are
 * copied on the way in and handed out as the stored pointers. The init and read functions
 * overwrite pointers without freeing them, so a used record has to be freed before them.
 */
#include "rmxparam.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "foundation/c_zahlenformat.h"
#include "foundation/core_charset.h"
#include "foundation/textfile.h"
#include "foundation/txb_string.h"
#include "rmx_alloc.h"

namespace {

constexpr const char* kParamTag = "rmxparam";

// Valid counts of the three arrays: a count without its array is no value.
int Ints_Of(const RMXPARAM_VALUES* v) { return v->ints ? std::max(v->int_count, 0) : 0; }
int Doubles_Of(const RMXPARAM_VALUES* v) { return v->doubles ? std::max(v->double_count, 0) : 0; }
int Texts_Of(const RMXPARAM_VALUES* v) { return v->texts ? std::max(v->text_count, 0) : 0; }

// Brings one array to n slots, the new ones zeroed; a count of 0 frees it.
template <class T>
bool Resize_Array(T*& array, int& count, int n) {
    // An equal count is enough only when the array exists; a count without its array falls through
    // and gets one.
    if (n == count && (n == 0 || array)) return true;
    if (n == 0) {
        Rmx_Free(kParamTag, array);
        array = nullptr;
        count = 0;
        return true;
    }
    T* grown = static_cast<T*>(Rmx_Realloc(kParamTag, array, sizeof(T) * static_cast<size_t>(n)));
    // Pointer and count are still the old ones here and change together below, so a failure never
    // leaves a count larger than its array.
    if (!grown) return false;
    const int kept = array ? std::min(count, n) : 0;
    for (int i = kept; i < n; ++i) grown[i] = T{};
    array = grown;
    count = n;
    return true;
}

// Makes room for position i of an array that is filled while it is read: the array
// grows in steps up to its final size, so a count read from a damaged file never
// sizes an allocation by itself.
template <class T>
bool Room_For(T*& array, int& count, int i, int final_size) {
    if (i < count) return true;
    // Steps double from 16: with a final size of 100 the array holds 16, 32, 64 and then 100
    // slots. Callers pass i below final_size; the sum is formed in long long as it could pass the
    // int range near the top.
    const int step = std::max(16, count);
    const int n = static_cast<int>(std::min<long long>(final_size, static_cast<long long>(i) + step));
    return Resize_Array(array, count, n);
}

void Replace_Text(char*& slot, char* text) {
    Rmx_Free(kParamTag, slot);
    slot = text;
}

// Reads the name between 0xAE and 0xAF; the opening byte must come (after white space).
bool Read_Name(FILE* f, char* buf, int size) {
    const int c = Skip_White(f);
    if (c != static_cast<unsigned char>(BYTE_QUOTE_OPEN)) return false;
    std::ungetc(c, f);
    return Read_Delimited_String(f, buf, size, BYTE_QUOTE_OPEN, BYTE_QUOTE_CLOSE) >= 0;
}

} // namespace

// ---- heads ----

int RMXParam_Init_Head(RMXPARAM_HEAD* head) {
    if (!head) return 0;
    *head = RMXPARAM_HEAD{};
    return 1;
}

int RMXParam_Set_Head(int type, int number, int id, const char* name, RMXPARAM_HEAD* head) {
    if (!head) return 0;
    head->type = type;
    head->number = number;
    head->id = id;
    // Copied before the old name is freed, so the head's own name may be passed in.
    char* copy = Rmx_Strdup(kParamTag, name);
    Replace_Text(head->name, copy);
    return name && !copy ? 0 : 1;
}

void RMXParam_Free_Head(RMXPARAM_HEAD* head) {
    if (!head) return;
    Replace_Text(head->name, nullptr);
    Replace_Text(head->comment, nullptr);
}

int RMXParam_Set_Comment(char* comment, RMXPARAM_HEAD* head) {
    if (!head) return 0;
    Replace_Text(head->comment, comment);
    return 1;
}

int RMXParam_Write_Head(FILE* f, const RMXPARAM_HEAD* head) {
    if (!f || !head) return 0;
    if (std::fprintf(f, "0x%x %d %c%s%c %d %d\n", static_cast<unsigned>(head->type), head->number, BYTE_QUOTE_OPEN,
                     Quotable_Text(head->name).c_str(), BYTE_QUOTE_CLOSE, head->id, head->comment ? 1 : 0) <= 0)
        return 0;
    if (!head->comment) return 1;
    Write_TXB_String(f, head->comment);
    return std::fprintf(f, "%s\n", RMXPARAM_END_OF_COMMENT) > 0 ? 1 : 0;
}

int RMXParam_Read_Head(FILE* f, RMXPARAM_HEAD* head) {
    if (!head) return 0;
    *head = RMXPARAM_HEAD{};
    if (!f) return 0;
    int type = 0;
    int number = 0;
    // %i takes the base from the prefix, so the written 0x2 reads as 2; %d would stop at the x.
    if (std::fscanf(f, " %i%d", &type, &number) != 2) return 0;
    char name[RMXPARAM_NAME_MAX + 1];
    if (!Read_Name(f, name, sizeof name)) return 0;
    int rest[2] = {0, 0}; // ID and comment flag
    // A damaged end of the line is no failure: the object then has ID 0 and no comment.
    if (!Read_Int_Line(f, rest, 2)) rest[0] = rest[1] = 0;
    head->type = type;
    head->number = number;
    head->id = rest[0];
    head->name = Rmx_Strdup(kParamTag, name);
    if (!head->name) return 0;
    if (rest[1] & 1) {
        head->comment = Read_TXB_String(f);
        // Moves past the closing marker so that the next read starts behind the comment.
        Find_Line_Exact(f, RMXPARAM_END_OF_COMMENT, 0);
    }
    return 1;
}

// ---- values ----

int RMXParam_Init_Values(RMXPARAM_VALUES* values) {
    if (!values) return 0;
    *values = RMXPARAM_VALUES{};
    return 1;
}

int RMXParam_Resize_Values(RMXPARAM_VALUES* values, int ni, int nd, int nt) {
    if (!values) return 0;
    ni = std::max(ni, 0);
    nd = std::max(nd, 0);
    nt = std::max(nt, 0);
    if (!Resize_Array(values->ints, values->int_count, ni)) return 0;
    if (!Resize_Array(values->doubles, values->double_count, nd)) return 0;
    // Must come before the array shrinks: going from 5 texts to 2 frees slots 2 to 4, whose
    // pointers are lost afterwards.
    if (nt < Texts_Of(values))
        for (int i = nt; i < values->text_count; ++i) Replace_Text(values->texts[i], nullptr);
    return Resize_Array(values->texts, values->text_count, nt) ? 1 : 0;
}

void RMXParam_Free_Values(RMXPARAM_VALUES* values) {
    if (!values) return;
    for (int i = 0; i < Texts_Of(values); ++i) Rmx_Free(kParamTag, values->texts[i]);
    Rmx_Free(kParamTag, values->texts);
    Rmx_Free(kParamTag, values->ints);
    Rmx_Free(kParamTag, values->doubles);
    *values = RMXPARAM_VALUES{};
}

void RMXParam_Clear_Values(RMXPARAM_VALUES* values) {
    if (!values) return;
    std::fill_n(values->ints, Ints_Of(values), 0);
    std::fill_n(values->doubles, Doubles_Of(values), 0.0);
    for (int i = 0; i < Texts_Of(values); ++i) Replace_Text(values->texts[i], nullptr);
}

int RMXParam_Write_Values(FILE* f, const RMXPARAM_VALUES* values) {
    if (!f || !values) return 0;
    // printf and scanf take the decimal character from the locale; this object is held until the
    // function returns, around all the number output.
    C_Zahlenformat c_locale;
    const int ni = Ints_Of(values);
    const int nd = Doubles_Of(values);
    const int nt = Texts_Of(values);
    if (std::fprintf(f, "%d %d %d\n", ni, nd, nt) < 0) return 0;
    if (ni > 0) {
        for (int i = 0; i < ni; ++i)
            if (std::fprintf(f, " %d", values->ints[i]) < 0) return 0;
        if (std::fputc('\n', f) == EOF) return 0;
    }
    if (nd > 0) {
        // Seven significant digits survive: 1.23456789 is written as 1.234568e+00, so a value read
        // back can differ slightly from the stored one.
        for (int i = 0; i < nd; ++i)
            if (std::fprintf(f, " %.6e", values->doubles[i]) < 0) return 0;
        if (std::fputc('\n', f) == EOF) return 0;
    }
    for (int i = 0; i < nt; ++i)
        if (Write_Quoted_String(f, values->texts[i]) != 0 || std::fputc('\n', f) == EOF) return 0;
    return 1;
}

int RMXParam_Read_Values(FILE* f, int ni, int nd, int nt, RMXPARAM_VALUES* values, int flags) {
    if (!values) return 0;
    *values = RMXPARAM_VALUES{};
    if (!f) return 0;
    C_Zahlenformat c_locale;
    const int wanted[3] = {ni, nd, nt};
    int counts[3] = {0, 0, 0};
    // A negative size says that the file has no count for this kind; its count stays 0 and none of
    // its values are read.
    for (int k = 0; k < 3; ++k)
        if (wanted[k] >= 0 && std::fscanf(f, " %d", &counts[k]) != 1) return 0;
    int sizes[3];
    // With ni 3 and a count of 5 the size is 3 and two ints are dropped; with a count of 2 the
    // third int ends as 0.
    for (int k = 0; k < 3; ++k) sizes[k] = std::max((flags & RMXPARAM_READ_SIZES_FROM_FILE) ? counts[k] : wanted[k], 0);

    // Values are stored as they are read; after all of them the arrays get their sizes.
    for (int i = 0; i < counts[0]; ++i) {
        int x = 0;
        if (std::fscanf(f, " %d", &x) != 1) return 0;
        // Skips only the storing: the surplus value had to be read so that the doubles start at
        // the right place.
        if (i >= sizes[0]) continue;
        // Values read so far stay in the record when this or a later step fails, and the caller
        // has to free them.
        if (!Room_For(values->ints, values->int_count, i, sizes[0])) return 0;
        values->ints[i] = x;
    }
    for (int i = 0; i < counts[1]; ++i) {
        double x = 0.0;
        if (std::fscanf(f, " %lf", &x) != 1) return 0;
        if (i >= sizes[1]) continue;
        if (!Room_For(values->doubles, values->double_count, i, sizes[1])) return 0;
        values->doubles[i] = x;
    }
    char text[QUOTED_NAME_MAX + 1];
    for (int i = 0; i < counts[2]; ++i) {
        // Looks ahead for the end of the file, because the result of Read_Quoted_Name is not
        // checked; the byte goes back for that call to read.
        const int c = Skip_White(f);
        if (c == EOF) return 0; // fewer texts than announced
        std::ungetc(c, f);
        Read_Quoted_Name(f, text);
        if (i >= sizes[2]) continue;
        if (!Room_For(values->texts, values->text_count, i, sizes[2])) return 0;
        values->texts[i] = Rmx_Strdup(kParamTag, text);
        if (!values->texts[i]) return 0;
    }
    // The arrays are at most as long as wanted by now, so this only lengthens them, with zeroed
    // slots, when fewer values came than asked for.
    return RMXParam_Resize_Values(values, sizes[0], sizes[1], sizes[2]);
}

int RMXParam_Has_Values(const RMXPARAM_VALUES* values) {
    if (!values) return 0;
    for (int i = 0; i < Ints_Of(values); ++i)
        if (values->ints[i] != 0) return 1;
    for (int i = 0; i < Doubles_Of(values); ++i)
        if (values->doubles[i] != 0.0) return 1;
    // Tests the slot, not its content, so an empty text counts as a value.
    for (int i = 0; i < Texts_Of(values); ++i)
        if (values->texts[i]) return 1;
    return 0;
}

int RMXParam_Copy_Values(RMXPARAM_VALUES* destination, const RMXPARAM_VALUES* source) {
    if (!destination) return 0;
    if (destination == source) return 1;
    if (!source) {
        RMXParam_Free_Values(destination);
        return 1;
    }
    const int ni = Ints_Of(source);
    const int nd = Doubles_Of(source);
    const int nt = Texts_Of(source);
    if (!RMXParam_Resize_Values(destination, ni, nd, nt)) return 0;
    std::copy_n(source->ints, ni, destination->ints);
    std::copy_n(source->doubles, nd, destination->doubles);
    int ok = 1;
    for (int i = 0; i < nt; ++i) {
        char* copy = Rmx_Strdup(kParamTag, source->texts[i]);
        if (source->texts[i] && !copy) ok = 0;
        Replace_Text(destination->texts[i], copy);
    }
    return ok;
}

int RMXParam_Get_Values(const RMXPARAM_VALUES* values, int* ints, const int* int_defaults, int ni, double* doubles,
                        const double* double_defaults, int nd, const char** texts,
                        const char* const* text_defaults, int nt) {
    if (!values) return 0;
    if (ints)
        for (int i = 0; i < ni; ++i)
            ints[i] = i < Ints_Of(values) ? values->ints[i] : int_defaults ? int_defaults[i] : 0;
    if (doubles)
        for (int i = 0; i < nd; ++i)
            doubles[i] = i < Doubles_Of(values) ? values->doubles[i] : double_defaults ? double_defaults[i] : 0.0;
    // The pointers still belong to the record and end when a text is replaced or freed. A null
    // slot within the count comes out as null, not as its default.
    if (texts)
        for (int i = 0; i < nt; ++i)
            texts[i] = i < Texts_Of(values) ? values->texts[i] : text_defaults ? text_defaults[i] : "";
    return 1;
}

namespace {

// The count a kind needs for its entries: the largest destination + 1, or n.
int Needed(int n, const int* to) {
    if (!to) return std::max(n, 0);
    int needed = 0;
    // A map of 4, -1 and 2 needs 5 slots; the -1 adds 0. Entries skipped by their source position
    // still count here, so the record may grow for a slot that stays 0 or null.
    for (int i = 0; i < n; ++i) needed = std::max(needed, to[i] + 1);
    return needed;
}

// Positions of entry i: false when the entry is skipped.
bool Positions(int i, const int* from, const int* to, int& source, int& destination) {
    source = from ? from[i] : i;
    destination = to ? to[i] : i;
    return source >= 0 && destination >= 0;
}

} // namespace

int RMXParam_Put_Values(RMXPARAM_VALUES* values, const int* ints, const int* int_from, int ni, const int* int_to,
                        const double* doubles, const int* double_from, int nd, const int* double_to,
                        const char* const* texts, const int* text_from, int nt, const int* text_to) {
    if (!values) return 0;
    // The present count is the lower limit, so storing a few entries never cuts off others; a kind
    // without a source array keeps its size.
    const int size_i = std::max(Ints_Of(values), ints ? Needed(ni, int_to) : 0);
    const int size_d = std::max(Doubles_Of(values), doubles ? Needed(nd, double_to) : 0);
    const int size_texts = std::max(Texts_Of(values), texts ? Needed(nt, text_to) : 0);
    if (!RMXParam_Resize_Values(values, size_i, size_d, size_texts)) return 0;
    int source = 0;
    int destination = 0;
    if (ints)
        for (int i = 0; i < ni; ++i)
            if (Positions(i, int_from, int_to, source, destination)) values->ints[destination] = ints[source];
    if (doubles)
        for (int i = 0; i < nd; ++i)
            if (Positions(i, double_from, double_to, source, destination))
                values->doubles[destination] = doubles[source];
    int ok = 1;
    if (texts)
        for (int i = 0; i < nt; ++i) {
            if (!Positions(i, text_from, text_to, source, destination)) continue;
            // Copied before the slot is freed. When two entries share a destination, the later one
            // replaces and frees the earlier copy.
            char* copy = Rmx_Strdup(kParamTag, texts[source]);
            if (texts[source] && !copy) ok = 0;
            Replace_Text(values->texts[destination], copy);
        }
    return ok;
}

int RMXParam_Int(const RMXPARAM_VALUES* values, int index) {
    if (!values || index < 0 || index >= Ints_Of(values)) return 0;
    return values->ints[index];
}

double RMXParam_Double(const RMXPARAM_VALUES* values, int index) {
    if (!values || index < 0 || index >= Doubles_Of(values)) return 0.0;
    return values->doubles[index];
}

const char* RMXParam_String(const RMXPARAM_VALUES* values, int index) {
    if (!values || index < 0 || index >= Texts_Of(values)) return "";
    return values->texts[index];
}

// ---- texts of the exchange ----

int Text_Storage_Size(const char* text) { return text ? static_cast<int>(std::strlen(text)) + 1 : 0; }

char* Free_Text(const char* text) {
    // The const is cast away because free takes a plain pointer; a null text needs no test, as
    // free ignores it.
    std::free(const_cast<char*>(text));
    return nullptr;
}

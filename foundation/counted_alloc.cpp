/*
 * Forwards raw requests to the C library and builds on them a counted layer in which a failed
 * allocation ends the process. Counted_Realloc carries the calloc and double-array routines; the
 * matrix and string routines allocate by themselves but keep the same counter. The counter rises
 * when a request has no old block and falls in the two counted release routines, so a counted
 * block must go back through one of them. The extra size is read at each request and does not
 * apply to Counted_Strdup.
 */
#include "counted_alloc.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "core_charset.h"
#include "messages.h"

namespace {

int alloc_counter = 0;
// Not negative at any time, since its one writer clamps at 0; the cast in the matrix routine and
// the limit in Counted_Double_Array depend on that.
int alloc_extra = 0;

[[noreturn]] void Out_Of_Memory() {
    // The message itself allocates; should that fail too, end without a second try.
    static bool stopping = false;
    if (stopping) std::exit(0);
    stopping = true;
    Message_Printf("Speicher nicht aussreichend!"_ct);
    // exit, not abort: handlers registered for the process end still run.
    std::exit(0);
}

} // namespace

void* Dbg_Malloc(const char*, int, const char*, std::size_t size) { return std::malloc(size); }

void* Dbg_Calloc(const char*, int, const char*, std::size_t count, std::size_t size) {
    return std::calloc(count, size);
}

void* Dbg_Realloc(const char*, int, const char*, void* pointer, std::size_t size) {
    return std::realloc(pointer, size);
}

void Dbg_Free(const char*, int, const char*, void* pointer) { std::free(pointer); }

char* Dbg_Strdup(const char*, int, const char*, const char* text) {
    if (!text) return nullptr;
    return strdup(text);
}

void* Counted_Realloc(void* old, int size, int zero) {
    // Added in long long so that the sum cannot wrap: size 2147483647 with 16 extra bytes gives
    // 2147483663, not a negative total.
    const long long total = static_cast<long long>(size) + alloc_extra;
    // Keeps realloc from being called with size 0, whose effect on the old block depends on the C
    // library. The old block stays allocated, so a caller must not overwrite its last pointer with
    // this null.
    if (total <= 0) {
        // Nothing to allocate; a fresh request still counts as a block started.
        if (!old) ++alloc_counter;
        return nullptr;
    }
    void* block = Dbg_Realloc(__FILE__, __LINE__, "null", old, static_cast<std::size_t>(total));
    if (!block) Out_Of_Memory();
    if (zero) std::memset(block, 0, static_cast<std::size_t>(total));
    if (!old) ++alloc_counter;
    return block;
}

void* Counted_Calloc(int size) { return Counted_Realloc(nullptr, size, 1); }

double** Counted_Double_Matrix(double** old, int rows, int columns) {
    if (rows <= 0 || columns <= 0) return nullptr;
    const std::size_t table = sizeof(double*) * static_cast<std::size_t>(rows);
    // The factors are widened before multiplying, so the product is not formed in int. With 8-byte
    // pointers and doubles, 3 rows of 4 columns need 24 bytes of table and 96 of data.
    const std::size_t data = sizeof(double) * static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
    void* block = Dbg_Realloc(__FILE__, __LINE__, "null", old, table + data + static_cast<std::size_t>(alloc_extra));
    if (!block) Out_Of_Memory();
    if (!old) ++alloc_counter;
    double** rowp = static_cast<double**>(block);
    double* start = reinterpret_cast<double*>(static_cast<char*>(block) + table);
    // The table is rebuilt after a resize because the block may have moved. With 4 columns row 2
    // starts at element 8; old values are not rearranged when the shape changes.
    for (int i = 0; i < rows; ++i) rowp[i] = start + static_cast<std::size_t>(i) * columns;
    return rowp;
}

char* Counted_Strdup(const char* text) {
    if (!text) return nullptr;
    char* copy = Dbg_Strdup(__FILE__, __LINE__, "null", text);
    if (!copy) Out_Of_Memory();
    ++alloc_counter;
    return copy;
}

void Counted_Double_Array(int n, double** array, const double* values) {
    if (!array) return;
    if (n <= 0) {
        // A request for the extra size alone; when that is nothing, the old block is
        // released rather than lost.
        void* block = Counted_Realloc(*array, 0, 0);
        if (!block) Counted_Free_Double(array);
        *array = static_cast<double*>(block);
        return;
    }
    // Keeps the int product and the extra size within INT_MAX: with 8-byte doubles and no extra, n
    // may reach 268435455, which makes 2147483640 bytes.
    if (n > (INT_MAX - alloc_extra) / static_cast<int>(sizeof(double))) Out_Of_Memory();
    *array = static_cast<double*>(Counted_Realloc(*array, n * static_cast<int>(sizeof(double)), 0));
    // values must not point into the old array, which the reallocation may already have released.
    // Without values, added elements stay uninitialised.
    if (values) std::memcpy(*array, values, sizeof(double) * static_cast<std::size_t>(n));
}

void Counted_Free_Double(double** array) {
    // Because the pointer is set to null after the release, a second call stops here and does not
    // lower the counter again.
    if (!array || !*array) return;
    Dbg_Free(__FILE__, __LINE__, "null", *array);
    --alloc_counter;
    *array = nullptr;
}

void Counted_Free(void* block) {
    if (!block) return;
    Dbg_Free(__FILE__, __LINE__, "null", block);
    --alloc_counter;
}

void Check_Alloc(const void* pointer) {
    if (!pointer) Out_Of_Memory();
}

int Set_Alloc_Extra(int bytes) {
    alloc_extra = bytes < 0 ? 0 : bytes;
    return alloc_extra;
}

// Releases nothing: blocks still alive lower the counter below 0 when they are freed later.
void Reset_Alloc_Count() { alloc_counter = 0; }

int Alloc_Count() { return alloc_counter; }

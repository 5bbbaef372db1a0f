#pragma once
// Allocation of the engineering core.
//
// Two layers: the allocation interface (Dbg_*) carries the caller's source file, line
// and a tag so that a diagnostic build could track every block; here it forwards to
// the C library. The counted allocation on top ends the process with one message when
// memory runs out, keeps a counter of live blocks, and can add a global extra size to
// every request.
#include <cstddef>

// ---- allocation interface (file, line and tag are labels only) ----
void* Dbg_Malloc(const char* file, int line, const char* tag, std::size_t size);
void* Dbg_Calloc(const char* file, int line, const char* tag, std::size_t count, std::size_t size);
void* Dbg_Realloc(const char* file, int line, const char* tag, void* pointer, std::size_t size);
void Dbg_Free(const char* file, int line, const char* tag, void* pointer);
// Heap copy of the text; null for a null text or when memory is short.
char* Dbg_Strdup(const char* file, int line, const char* tag, const char* text);

// ---- counted allocation ----
// (Re)allocates old to size + extra bytes. A total of 0 gives null and leaves old alone.
// zero != 0 clears the whole block (old contents included). A null old counts a new
// block. Out of memory ends the process.
void* Counted_Realloc(void* old, int size, int zero);
// A new cleared block of size + extra bytes; counted.
void* Counted_Calloc(int size);
// One block holding rows row pointers followed by rows x columns doubles; row i points
// to the data start + i x columns. rows or columns 0 gives null. A given old block is
// reallocated (not counted again) and its row table rebuilt.
double** Counted_Double_Matrix(double** old, int rows, int columns);
// Heap copy of the text; counted.
char* Counted_Strdup(const char* text);
// (Re)allocates *array to n doubles (+ extra) and copies n values into it.
void Counted_Double_Array(int n, double** array, const double* values);
// Releases *array (when not null), lowers the counter, and sets *array to null.
void Counted_Free_Double(double** array);
// Releases a block of the counted allocation (when not null) and lowers the counter.
void Counted_Free(void* block);
// A null pointer ends the process with the out-of-memory message.
void Check_Alloc(const void* pointer);
// Extra bytes for every counted request (negative counts as 0); returns the stored value.
int Set_Alloc_Extra(int bytes);
void Reset_Alloc_Count();
int Alloc_Count();

#pragma once
// Allocation of the exchange blocks: the allocation interface of the tool library
// under the exchange's tags, so that a failure is reported to the caller as 0 or null
// and never ends the program. Tests can make the allocations fail on purpose.
#include <cstddef>

void* Rmx_Realloc(const char* tag, void* block, std::size_t size);
void* Rmx_Calloc(const char* tag, std::size_t size);
char* Rmx_Strdup(const char* tag, const char* text);
void Rmx_Free(const char* tag, void* block);

namespace rmxlib {
// The allocation n places from now (0: the next one) fails, once; a negative n lets
// every allocation succeed (the start setting).
void Fail_Allocation(int n);
} // namespace rmxlib

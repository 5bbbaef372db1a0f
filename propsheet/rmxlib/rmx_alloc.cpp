/*
 * Hands the exchange's allocations to the counted allocator, after one shared countdown has
 * decided whether this call is to fail.
 */
#include "rmx_alloc.h"

#include "foundation/counted_alloc.h"

namespace {
int until_failure = -1; // allocations before the planned failure; negative: none planned

bool Planned_Failure() {
    if (until_failure < 0) return false;
    // Starting from 1, the next call returns false and leaves 0; the one after returns true and
    // leaves -1, which plans nothing further.
    return until_failure-- == 0;
}
} // namespace

void* Rmx_Realloc(const char* tag, void* block, std::size_t size) {
    if (Planned_Failure()) return nullptr;
    return Dbg_Realloc(__FILE__, __LINE__, tag, block, size);
}

void* Rmx_Calloc(const char* tag, std::size_t size) {
    if (Planned_Failure()) return nullptr;
    return Dbg_Calloc(__FILE__, __LINE__, tag, 1, size);
}

char* Rmx_Strdup(const char* tag, const char* text) {
    // A null text is answered before the countdown and uses up no step.
    if (!text) return nullptr;
    if (Planned_Failure()) return nullptr;
    return Dbg_Strdup(__FILE__, __LINE__, tag, text);
}

void Rmx_Free(const char* tag, void* block) { Dbg_Free(__FILE__, __LINE__, tag, block); }

void rmxlib::Fail_Allocation(int n) { until_failure = n; }

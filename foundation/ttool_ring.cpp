#include "ttool_ring.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kSlots = 8;

struct Ring {
    char* strings[kSlots] = {};
    bool allocated_anew[kSlots] = {};
    int next = 0;
};

Ring& ring() {
    static Ring r;
    return r;
}

// Copies len bytes of src into the next slot: the slot's string is reused when its
// current text is longer than the new one, else reallocated to fit.
const char* Fill(const char* src, size_t len) {
    Ring& r = ring();
    const int i = r.next;
    r.next = (r.next + 1) % kSlots;
    if (r.strings[i] && std::strlen(r.strings[i]) > len) {
        r.allocated_anew[i] = false;
    } else {
        char* grown = static_cast<char*>(std::realloc(r.strings[i], len + 1));
        if (!grown) {
            std::fprintf(stderr, "%s:%d: Assertion `NULL != strings[i]' failed.\n", __FILE__, __LINE__);
            std::abort();
        }
        r.strings[i] = grown;
        r.allocated_anew[i] = true;
    }
    std::memcpy(r.strings[i], src, len);
    r.strings[i][len] = '\0';
    return r.strings[i];
}

size_t Clamp(int n, size_t limit) { return n <= 0 ? 0 : (static_cast<size_t>(n) < limit ? static_cast<size_t>(n) : limit); }

} // namespace

const char* Ring_Left(const char* text, int n) {
    if (!text) text = "";
    return Fill(text, Clamp(n, std::strlen(text)));
}

const char* Ring_Right(const char* text, int n) {
    if (!text) text = "";
    const size_t len = std::strlen(text);
    const size_t take = Clamp(n, len);
    return Fill(text + len - take, take);
}

const char* Ring_Mid(const char* text, int start, int n) {
    if (!text || start < 0) return nullptr;
    const size_t len = std::strlen(text);
    if (len < static_cast<size_t>(start) + 1) return nullptr;
    return Fill(text + start, Clamp(n, len - static_cast<size_t>(start)));
}

void Ring_Release(const char* p) {
    if (!p) return;
    Ring& r = ring();
    for (int i = 0; i < kSlots; ++i)
        if (r.strings[i] == p && r.allocated_anew[i]) {
            std::free(r.strings[i]);
            r.strings[i] = nullptr;
            r.allocated_anew[i] = false;
            return;
        }
}

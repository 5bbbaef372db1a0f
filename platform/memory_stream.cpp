#include "memory_stream.h"

#include <cstdlib>

namespace platform {

FILE* Open_Memory_Input(const char* data, size_t size) {
    // The stream only reads: the buffer is never written through it.
    return fmemopen(const_cast<char*>(size ? data : ""), size, "r");
}

bool Open_Memory_Output(MEMORY_OUTPUT& m) {
    m = MEMORY_OUTPUT{};
    m.stream = open_memstream(&m.buffer, &m.size);
    return m.stream != nullptr;
}

bool Close_Memory_Output(MEMORY_OUTPUT& m, std::string* out) {
    if (!m.stream) return false;
    const bool failed = std::ferror(m.stream) != 0;
    // Closing puts the last bytes into the buffer and its size into m.size.
    const bool closed = std::fclose(m.stream) == 0;
    const bool ok = closed && !failed && (m.size == 0 || m.buffer);
    if (ok && out) out->assign(m.buffer ? m.buffer : "", m.size);
    std::free(m.buffer);
    m = MEMORY_OUTPUT{};
    return ok;
}

} // namespace platform

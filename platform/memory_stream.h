#pragma once
// Streams over memory: a reader that takes bytes held in memory through the stdio calls
// the file readers use (fscanf, fgetc, ungetc, ftell), and a writer whose output is
// collected in memory. Neither touches a folder, so neither fails for want of room in
// the temporary folder or a limit on the size of files.
#include <cstdio>
#include <string>

namespace platform {

// A stream that reads the size bytes at data (not copied: they must stay as they are
// while the stream is open); null with errno set when none can be made.
FILE* Open_Memory_Input(const char* data, size_t size);

// A stream whose output is kept in memory until Close_Memory_Output.
struct MEMORY_OUTPUT {
    FILE* stream = nullptr;
    char* buffer = nullptr;
    size_t size = 0;
};
// Opens it; false with errno set when no stream can be made.
bool Open_Memory_Output(MEMORY_OUTPUT& m);
// Closes the stream and hands its bytes over (out may be null); false when the output
// could not be kept whole. The memory is released either way.
bool Close_Memory_Output(MEMORY_OUTPUT& m, std::string* out);

} // namespace platform

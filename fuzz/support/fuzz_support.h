#pragma once
// What every fuzz target shares: the folders of the process with the environment values
// set as the program finds them, the input bytes as a file or as a memory stream, and a
// check that stops the run with a message (a fault the fuzzer keeps as a crash input).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace j7fuzz {

// A fresh folder tree below the system's temporary folder, made on the first call and
// removed when the process ends:
//   exec/    EXEC       (program folders below it)
//   zudo/    ZUDO       (user folder)
//   data/    DATA       (data folder, with NAD/ below it)
//   temp/    TEMP
//   privat/  RMX_PRIVAT_DATAPATH (the position's private data folder)
// The numeric locale is "C", the platform layer runs in its recording test mode and
// message boxes are recorded quietly (Last_Message_Box).
struct Folders {
    std::string root, exec, zudo, data, temp, privat;
};
const Folders& Environment();

// Writes the bytes to path, replacing the file; aborts when that fails (the run would
// test nothing).
void Write_File(const std::string& path, const std::uint8_t* data, std::size_t size);
void Write_File(const std::string& path, const std::string& bytes);
// The whole file; empty when it cannot be read.
std::string Read_File(const std::string& path);
// Removes a file or a folder tree; a missing one is fine.
void Remove(const std::string& path);
// Copies a file of the source tree (path relative to it) to dest; aborts on failure.
void Copy_Source_File(const std::string& relative, const std::string& dest);

// The bytes as a read-only stream (a copy is kept until the stream is closed).
class Memory_File {
public:
    Memory_File(const std::uint8_t* data, std::size_t size);
    ~Memory_File();
    Memory_File(const Memory_File&) = delete;
    Memory_File& operator=(const Memory_File&) = delete;
    FILE* get() const { return f_; }

private:
    std::string bytes_;
    FILE* f_ = nullptr;
};

// The bytes that write puts into a stream.
template <class Write>
std::string Written(Write write) {
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* f = open_memstream(&buffer, &size);
    if (!f) return {};
    write(f);
    std::fclose(f);
    std::string bytes(buffer, size);
    std::free(buffer);
    return bytes;
}

// Reads the bytes as a stream with read(FILE*), writes what was read with write(FILE*),
// reads that again and stops the process (with what) when writing it once more gives
// other bytes: the reader takes back everything its writer writes.
template <class Read, class Write>
void Check_Read_Again(const std::uint8_t* data, std::size_t size, Read read, Write write, const char* what);

// Every run begins with this: it forgets the platform calls, scripted answers and message
// boxes of the runs before. The recording test mode keeps every call, and millions of runs
// would otherwise fill the memory until the fuzzer stops at its limit; and it ends the
// process after 100 unanswered sheets in a row, which one sheet per run would reach.
void Start_Run();

// Text of the message box shown last (UTF-8), and the number of boxes since the last
// Clear_Message_Boxes.
std::string Last_Message_Box();
int Message_Box_Count();
void Clear_Message_Boxes();

// Stops the process with the message when the condition does not hold.
void Check(bool condition, const char* what);
// Stops the process when the two texts differ, printing where they part.
void Check_Equal(const std::string& a, const std::string& b, const char* what);

template <class Read, class Write>
void Check_Read_Again(const std::uint8_t* data, std::size_t size, Read read, Write write, const char* what) {
    {
        Memory_File in(data, size);
        read(in.get());
    }
    const std::string once = Written(write);
    {
        Memory_File again(reinterpret_cast<const std::uint8_t*>(once.data()), once.size());
        read(again.get());
    }
    Check_Equal(once, Written(write), what);
}

} // namespace j7fuzz

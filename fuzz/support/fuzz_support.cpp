/*
 * Gives the fuzz targets one process-wide sandbox and the helpers that move bytes in and out of
 * it. The first call of Environment builds the folder tree, sets the variables and installs the
 * quiet message box hook; later calls return the same paths. The hook fills last_box and
 * box_count, which Start_Run empties between inputs. A failed expectation goes through Check or
 * Check_Equal, which print to stderr and abort.
 */
#include "fuzz_support.h"

#include <QString>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/message_box_hook.h"
#include "platform/platform_record.h"

namespace j7fuzz {
namespace {

std::string last_box;
int box_count = 0;

void Quiet_Box(const MESSAGE_BOX& box) {
    last_box = box.text.toStdString();
    ++box_count;
}

std::string Make_Folder(const std::string& root, const char* name, const char* env) {
    const std::string path = root + "/" + name;
    std::filesystem::create_directories(path);
    if (env) setenv(env, path.c_str(), 1);
    return path;
}

// Runs as an exit handler, where an escaping exception would terminate the process, so the error
// code overload is used and a failure is dropped.
void Remove_Root() {
    std::error_code ignored;
    std::filesystem::remove_all(Environment().root, ignored);
}

Folders Make_Environment() {
    // Memory-backed when the system has it: every run writes its input there.
    std::error_code no_shm;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", no_shm)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    // mkdtemp replaces the six X in place, so pattern then holds the real path and parallel
    // processes get separate trees.
    std::string pattern = (base / "j7fuzzXXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    Folders f;
    f.root = pattern;
    f.exec = Make_Folder(f.root, "exec", "EXEC");
    f.zudo = Make_Folder(f.root, "zudo", "ZUDO");
    f.data = Make_Folder(f.root, "data", "DATA");
    Make_Folder(f.data, "NAD", nullptr);
    f.temp = Make_Folder(f.root, "temp", "TEMP");
    f.privat = Make_Folder(f.root, "privat", "RMX_PRIVAT_DATAPATH");
    setenv("_RMX_CWD_", f.root.c_str(), 1);
    std::setlocale(LC_NUMERIC, "C");
    platform::Set_Test_Mode(true);
    Set_Message_Box_Hook(Quiet_Box);
    return f;
}

} // namespace

const Folders& Environment() {
    static const Folders folders = [] {
        Folders f = Make_Environment();
        return f;
    }();
    // Registered once folders is complete: exit work runs in reverse order, so Remove_Root still
    // finds the root string alive.
    static const bool registered = (std::atexit(Remove_Root), true);
    (void)registered;
    return folders;
}

void Write_File(const std::string& path, const std::uint8_t* data, std::size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    Check(f != nullptr, "input file cannot be created");
    // With size 0 fwrite is skipped, so data may be null then.
    const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    // fclose stands first so that the file is closed even after a short write, and an error while
    // flushing counts too.
    Check(std::fclose(f) == 0 && ok, "input file cannot be written");
}

void Write_File(const std::string& path, const std::string& bytes) {
    Write_File(path, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::string Read_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Remove(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void Copy_Source_File(const std::string& relative, const std::string& dest) {
    std::error_code error;
    std::filesystem::copy_file(std::string(J7_SOURCE_DIR) + "/" + relative, dest,
                               std::filesystem::copy_options::overwrite_existing, error);
    Check(!error, "a file of the source tree cannot be copied");
}

// The stream reads straight from bytes_, so the copy must outlive it: the destructor closes f_
// before the members go. The length is passed on, so zero bytes in the input do not end the
// stream.
Memory_File::Memory_File(const std::uint8_t* data, std::size_t size)
    : bytes_(reinterpret_cast<const char*>(data), size) {
    // A stream of no bytes is still a stream: one that ends at once.
    f_ = bytes_.empty() ? std::fopen("/dev/null", "r") : fmemopen(bytes_.data(), bytes_.size(), "r");
    Check(f_ != nullptr, "memory stream cannot be opened");
}

Memory_File::~Memory_File() {
    if (f_) std::fclose(f_);
}

void Start_Run() {
    Clear_Message_Boxes();
    platform::Clear_Scripted_Answers();
}

std::string Last_Message_Box() { return last_box; }
int Message_Box_Count() { return box_count; }
void Clear_Message_Boxes() {
    last_box.clear();
    box_count = 0;
    platform::Clear_Recorded_Calls();
}

void Check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

void Check_Equal(const std::string& a, const std::string& b, const char* what) {
    if (a == b) return;
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    std::fprintf(stderr, "fuzz check failed: %s (sizes %zu and %zu, first difference at byte %zu)\n", what,
                 a.size(), b.size(), at);
    // A difference at byte 100 prints from byte 60 up to 179, one at byte 10 from the start. Since
    // from never passes either size, substr cannot throw.
    const std::size_t from = at > 40 ? at - 40 : 0;
    std::fprintf(stderr, "--- first:\n%s\n--- second:\n%s\n", a.substr(from, 120).c_str(), b.substr(from, 120).c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace j7fuzz

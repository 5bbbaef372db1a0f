/*
 * Puts one stored prefix in front of file names and runs file operations on the combined paths.
 * Combine joins and checks the length for the path routines, and Native adds the conversion to the
 * file system's form. The two parts are joined as plain text without a separator: prefix "out/p1_"
 * and name "a.txt" give "out/p1_a.txt", so a prefix meant as a folder must end in a separator.
 * Set_File_Prefix also derives the folder, which stays empty until its first call.
 */
#include "file_utils.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "file_services.h"
#include "module_state.h"
#include "paths.h"
#include "ttool_strings.h"

namespace {

struct Prefix {
    char text[FILE_PREFIX_MAX + 1] = "";
    std::string folder;
};

// One prefix for the program; a host running many jobs in one process starts each
// from the empty prefix.
Prefix& prefix() { return Module_State<Prefix>(); }

char prefixed_path[PREFIXED_PATH_MAX + 1];

// prefix + name, or false when the combined path would reach 261 characters.
bool Combine(const char* name, std::string& out) {
    // out receives the full text even when the result is false; Build_Prefixed_Path needs it to
    // fill dst with the cut path.
    out = prefix().text;
    out += name ? name : "";
    return out.size() <= static_cast<size_t>(PREFIXED_PATH_MAX);
}

// The combined path in the file system's form; empty when it is too long.
std::string Native(const char* name) {
    std::string path;
    return Combine(name, path) ? platform::Native_Path(path) : std::string();
}

std::string Current_Folder() {
    std::error_code ec;
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    // The error_code form of current_path reports a failure without an exception, which then
    // becomes an empty folder.
    return ec ? std::string() : cwd.string();
}

} // namespace

const char* Set_File_Prefix(const char* text) {
    Prefix& p = prefix();
    Copy_String_Bounded(p.text, text ? text : "", sizeof p.text);
    // The environment's prefixes use backslashes; this system's paths also use '/'.
    const char* sep = std::strrchr(p.text, '\\');
    const char* slash = std::strrchr(p.text, '/');
    // The separator further right wins: in C:\jobs/p1_ the slash at index 7 lies behind the
    // backslash at index 2, so the folder is C:\jobs.
    if (slash && (!sep || slash > sep)) sep = slash;
    if (sep) {
        p.folder.assign(p.text, static_cast<size_t>(sep - p.text));
    } else if (const char* colon = std::strrchr(p.text, ':')) {
        // The colon is kept because it belongs to the drive: D:p1_ gives D: as folder.
        p.folder.assign(p.text, static_cast<size_t>(colon - p.text) + 1);
    } else {
        p.folder = Current_Folder();
    }
    return p.text;
}

const char* Get_File_Prefix() { return prefix().text; }

const char* Get_File_Prefix_Folder() { return prefix().folder.c_str(); }

char* Build_Prefixed_Path(char* dst, const char* name, unsigned size) {
    if (!dst) return nullptr;
    std::string path;
    const bool short_enough = Combine(name, path);
    Copy_String_Bounded(dst, path.c_str(), size);
    // One byte is needed for the terminator, so a buffer of 10 bytes takes at most 9 characters.
    if (!short_enough || path.size() + 1 > size) return nullptr;
    return dst;
}

const char* Prefixed_Path(const char* name) {
    return Build_Prefixed_Path(prefixed_path, name, sizeof prefixed_path);
}

FILE* Fopen_Prefixed(const char* name, const char* mode) {
    const std::string path = Native(name);
    if (path.empty() || !mode) return nullptr;
    return std::fopen(path.c_str(), mode);
}

int File_Exists_Prefixed(const char* name) {
    const std::string path = Native(name);
    std::error_code ec;
    // True for a folder as well as for a file. The error_code keeps a failed query from throwing,
    // and it then counts as not existing.
    return !path.empty() && std::filesystem::exists(path, ec) ? 1 : 0;
}

int Remove_Prefixed(const char* name) {
    const std::string path = Native(name);
    if (path.empty()) return 1;
    return std::remove(path.c_str()) == 0 ? 0 : 1;
}

int Rename_Prefixed(const char* old_name, const char* new_name) {
    const std::string from = Native(old_name), to = Native(new_name);
    // Success is 1 here but 0 in Remove_Prefixed, so the two results must not be tested alike.
    if (from.empty() || to.empty()) return 0;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 1 : 0;
}

int Copy_File_Prefixed(const char* from, const char* to, int flag) {
    std::string source, target;
    if (!Combine(from, source) || !Combine(to, target)) return 0;
    return RMXCopyFile(source.c_str(), target.c_str(), flag) != 0 ? 1 : 0;
}

int Remove_Matching_Prefixed(const char* pattern) {
    std::string path;
    if (!Combine(pattern, path)) return -1;
    const std::string native = platform::Native_Path(path);
    const size_t slash = native.find_last_of('/');
    // The search results are used as bare names, so the folder is put back in front, slash
    // included: for "tmp/a*.bak" a found "a1.bak" becomes "tmp/a1.bak".
    const std::string folder = slash == std::string::npos ? std::string() : native.substr(0, slash + 1);
    char found[PREFIXED_PATH_MAX + 1];
    const int handle = DOSFindFirstFile(native.c_str(), found, sizeof found);
    // No match gives 0, distinct from the -1 of a path that is too long. There is no search to
    // close in this case.
    if (handle < 0) return 0;
    int removed = 0;
    do {
        std::error_code ec;
        const std::filesystem::path full = std::filesystem::absolute(folder + found, ec);
        // A file that cannot be removed is passed over and the search goes on: three matches with
        // one locked give 2.
        if (!ec && std::remove(full.string().c_str()) == 0) ++removed;
    } while (DOSFindNext(handle, found, sizeof found));
    DOSFindClose(handle);
    return removed;
}

/*
 * Offers file copying, wildcard searches and temporary files on top of POSIX calls. A search reads
 * its folder once, stores the sorted matches under a handle and hands them out one by one until
 * DOSFindClose drops them. Copies and temporary streams both start from Create_Temp_File. The
 * table of searches is a single static object without a lock, so searches must not run on several
 * threads at once.
 */
#include "file_services.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "paths.h"
#include "platform_record.h"

namespace {

std::string Str(const char* s) { return s ? std::string(s) : std::string("(null)"); }

// Wildcard match of a whole name; * any run, ? one character; ASCII case ignored.
bool Matches(const char* pattern, const char* name) {
    if (*pattern == '\0') return *name == '\0';
    if (*pattern == '*') {
        // The rest of the pattern is tried at every position, the end included, so * can stand for
        // nothing: "a*" matches "a".
        for (const char* n = name;; ++n) {
            if (Matches(pattern + 1, n)) return true;
            if (*n == '\0') return false;
        }
    }
    if (*name == '\0') return false;
    if (*pattern != '?' &&
        std::tolower(static_cast<unsigned char>(*pattern)) != std::tolower(static_cast<unsigned char>(*name)))
        return false;
    return Matches(pattern + 1, name + 1);
}

struct Search {
    std::vector<std::string> names;
    size_t next = 0;
};

struct Searches {
    std::map<int, Search> open;
    int next_handle = 0;
};

Searches& searches() {
    static Searches s;
    return s;
}

// Cuts to size - 1 characters and terminates: with size 4, "list.txt" is given as "lis".
void Give_Name(const std::string& found, char* name, int size) {
    if (!name || size < 1) return;
    const size_t n = std::min(found.size(), static_cast<size_t>(size - 1));
    std::memcpy(name, found.data(), n);
    name[n] = '\0';
}

// Returns a handle from 0 up, or -1 for a null pattern, a folder that cannot be opened or no
// match. Only a successful search enters the table and needs closing.
int Find_First(const char* pattern, char* name, int size, bool directories) {
    if (!pattern) return -1;
    const std::string native = platform::Native_Path(pattern);
    const size_t slash = native.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : native.substr(0, slash));
    std::string wild = slash == std::string::npos ? native : native.substr(slash + 1);
    // By DOS custom "*.*" means every name; taken literally it would miss names without a dot.
    if (wild == "*.*") wild = "*";

    DIR* d = opendir(dir.c_str());
    if (!d) return -1;
    Search search;
    while (const dirent* e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        if (!Matches(wild.c_str(), e->d_name)) continue;
        struct stat st;
        // stat follows links, so a link counts as what it points to, and a dangling one is
        // skipped.
        if (stat(platform::Path_Join(dir, e->d_name).c_str(), &st) != 0) continue;
        if (directories ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode)) search.names.emplace_back(e->d_name);
    }
    closedir(d);
    if (search.names.empty()) return -1;
    // readdir promises no order; sorting by bytes makes results repeatable, with ASCII capitals
    // before small letters.
    std::sort(search.names.begin(), search.names.end());
    Give_Name(search.names[0], name, size);
    search.next = 1;
    Searches& s = searches();
    // Numbers are not handed out again after a close, so a stale handle finds nothing and
    // DOSFindNext answers 0.
    const int handle = s.next_handle++;
    s.open[handle] = std::move(search);
    return handle;
}

bool Copy_Bytes(FILE* in, FILE* out) {
    char chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0)
        if (std::fwrite(chunk, 1, got, out) != got) return false;
    // fread gives 0 at the end of the file and on an error alike; only ferror tells them apart.
    return !std::ferror(in);
}

} // namespace

int RMXCopyFile(const char* from, const char* to, int fail_if_exists) {
    platform::Record_Call("RMXCopyFile", {Str(from), Str(to), std::to_string(fail_if_exists)});
    if (!from || !to) return 0;
    const std::string source = platform::Native_Path(from), target = platform::Native_Path(to);
    if (fail_if_exists && access(target.c_str(), F_OK) == 0) return 0;
    FILE* in = std::fopen(source.c_str(), "rb");
    if (!in) return 0;
    const size_t slash = target.find_last_of('/');
    // The temporary file goes into the target's own folder because rename cannot cross file
    // systems. For "/a.txt" the folder is "/".
    const std::string dir = slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
    std::string temp;
    const int fd = platform::Create_Temp_File(dir.c_str(), ".rmxcopy", "", &temp);
    FILE* out = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (!out) {
        if (fd >= 0) close(fd);
        if (!temp.empty()) std::remove(temp.c_str());
        std::fclose(in);
        return 0;
    }
    bool ok = Copy_Bytes(in, out);
    std::fclose(in);
    // Buffered bytes may be written only here, so a full disk can first show in this result.
    if (std::fclose(out) != 0) ok = false;
    struct stat st;
    // mkstemps creates the file readable and writable for its owner only; the copy takes over the
    // source's permission bits instead.
    if (ok && stat(source.c_str(), &st) == 0) chmod(temp.c_str(), st.st_mode & 07777);
    // The target is replaced in one step, so a failed copy leaves an existing target as it was.
    if (!ok || std::rename(temp.c_str(), target.c_str()) != 0) {
        std::remove(temp.c_str());
        return 0;
    }
    return 1;
}

int DOSFindFirstFile(const char* pattern, char* name, int size) {
    platform::Record_Call("DOSFindFirstFile", {Str(pattern)});
    return Find_First(pattern, name, size, false);
}

int DOSFindFirstDirectory(const char* pattern, char* name, int size) {
    platform::Record_Call("DOSFindFirstDirectory", {Str(pattern)});
    return Find_First(pattern, name, size, true);
}

int DOSFindNext(int handle, char* name, int size) {
    auto it = searches().open.find(handle);
    if (it == searches().open.end()) return 0;
    Search& s = it->second;
    if (s.next >= s.names.size()) return 0;
    Give_Name(s.names[s.next++], name, size);
    return 1;
}

void DOSFindClose(int handle) { searches().open.erase(handle); }

namespace platform {

std::string System_Temp_Folder() {
    const char* t = std::getenv("TMPDIR");
    return t && *t ? std::string(t) : std::string("/tmp");
}

int Create_Temp_File(const char* dir, const char* prefix, const char* suffix, std::string* path) {
    const std::string folder = dir && *dir ? std::string(dir) : System_Temp_Folder();
    const std::string tail = suffix ? suffix : "";
    std::string name = Path_Join(folder, std::string(prefix ? prefix : "") + "XXXXXX" + tail);
    std::vector<char> buf(name.begin(), name.end());
    buf.push_back('\0');
    // mkstemps overwrites the six X in place, hence the writable buffer, and needs the suffix
    // length to find them. The caller owns both descriptor and file.
    const int fd = mkstemps(buf.data(), static_cast<int>(tail.size()));
    if (fd < 0) {
        if (path) path->clear();
        return -1;
    }
    if (path) *path = buf.data();
    return fd;
}

FILE* Open_Temp_Stream(const char* dir, const char* prefix, const char* suffix, const char* mode, std::string* path) {
    std::string name;
    const int fd = mode ? Create_Temp_File(dir, prefix, suffix, &name) : -1;
    FILE* f = fd >= 0 ? fdopen(fd, mode) : nullptr;
    // Without a stream nobody could close the descriptor, so it and the file are removed here.
    if (!f && fd >= 0) {
        close(fd);
        std::remove(name.c_str());
    }
    if (path) *path = f ? name : std::string();
    return f;
}

} // namespace platform

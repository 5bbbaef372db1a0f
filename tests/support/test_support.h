#pragma once
// Helpers shared by the test executables.
#include <cstdio>
#include <functional>
#include <string>

namespace j7test {

// A fresh folder below the system's temporary folder, removed when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    // path() + "/" + name
    std::string file(const std::string& name) const;
private:
    std::string path_;
};

// Whole file as bytes; empty when it cannot be read.
std::string Read_File(const std::string& path);
// Writes bytes to a file, replacing it; false when that fails.
bool Write_File(const std::string& path, const std::string& bytes);

// Sets (or with nullptr unsets) an environment value for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
private:
    std::string name_;
    std::string old_;
    bool had_old_;
};

// Runs the test process's working directory in another folder for the life of the object.
class ScopedCwd {
public:
    explicit ScopedCwd(const std::string& dir);
    ~ScopedCwd();
    ScopedCwd(const ScopedCwd&) = delete;
    ScopedCwd& operator=(const ScopedCwd&) = delete;
private:
    std::string old_;
};

// Makes "de_DE.UTF-8" the locale of the process (LC_ALL): from the system when it is
// installed, else compiled with localedef into the folder (LOCPATH). False when neither
// works; the caller then skips. The caller restores "C" at its end.
bool Use_German_Locale(const TempDir& dir);

// A file holding `text`, open for reading; closed when the object dies.
class TextFile {
public:
    explicit TextFile(const std::string& text);
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    FILE* get() const { return f_; }
    // What is left unread from the current position.
    std::string Rest();
private:
    TempDir dir_;
    FILE* f_ = nullptr;
};

// The bytes that `write` puts into a fresh file.
std::string Written(const std::function<void(FILE*)>& write);

// Compares the bytes with the golden file at path; with J7_WRITE_GOLDEN set in the
// environment the golden file is written instead.
void Expect_Golden_File(const std::string& actual, const std::string& path);

// Lets the event loop run until ready() holds, at most limit_ms of the thread's own time
// (own_clock.h: a loaded machine does not use it up); false when ready() never held.
bool Run_Events_Until(const std::function<bool()>& ready, int limit_ms = 10000);

// A temporary file holding the bytes, open for reading and writing at its start; the
// caller closes it.
FILE* Temp_File_Holding(const std::string& bytes);
// The whole content of an open file from its start.
std::string Read_All(FILE* f);

} // namespace j7test

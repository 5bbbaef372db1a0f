#pragma once
// Helpers shared by the test executables.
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

} // namespace j7test

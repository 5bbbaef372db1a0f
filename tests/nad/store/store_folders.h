#pragma once
// The environment's folders EXEC, DATA and ZUDO as fresh temporary folders, and annex
// files written into them.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "nad_parameter_set.h"
#include "test_support.h"

namespace nadstore {

// A set with the defaults, on the heap (the record is large).
std::unique_ptr<NAD_PARAMETER_SET> Default_Set();

// A set with the header given and the defaults in every part.
std::unique_ptr<NAD_PARAMETER_SET> Named_Set(int flag_index, const char* name, int national);

// The bytes that write puts into a fresh file.
std::string Written(const std::function<void(FILE*)>& write);

// The bytes that NAD_Write_File writes for the set.
std::string File_Bytes(const NAD_PARAMETER_SET& set);

// Standard output written while fn runs.
std::string Stdout_Of(const std::function<void()>& fn);

// Sets EXEC, DATA and ZUDO to the folders exec, data and zudo inside a fresh temporary
// folder (created) for the life of the object; J7_NAD_VERBOSE and the application
// number are unset.
class StoreFolders {
public:
    StoreFolders();
    std::string exec() const { return root_.file("exec"); }
    std::string data() const { return root_.file("data"); }
    std::string zudo() const { return root_.file("zudo"); }
    std::string root() const { return root_.path(); }
    // "<zudo>/NADS" (created when asked for with create).
    std::string user_folder(bool create = true) const;
    // Writes the set as user annex file n / as the fixed annex "<data>/NAD/<file>.NAD".
    void Write_User_Annex(int n, const NAD_PARAMETER_SET& set) const;
    void Write_Fixed_Annex(const char* file, const NAD_PARAMETER_SET& set) const;
    // Writes raw bytes into a file below the root (folders created).
    void Write(const std::string& relative, const std::string& bytes) const;
private:
    j7test::TempDir root_;
    j7test::ScopedEnv exec_env_;
    j7test::ScopedEnv data_env_;
    j7test::ScopedEnv zudo_env_;
    j7test::ScopedEnv verbose_env_;
    j7test::ScopedEnv app_env_;
};

// No EXEC, DATA and ZUDO for the life of the object.
class NoFolders {
public:
    NoFolders();
private:
    j7test::ScopedEnv exec_env_;
    j7test::ScopedEnv data_env_;
    j7test::ScopedEnv zudo_env_;
    j7test::ScopedEnv verbose_env_;
};

} // namespace nadstore

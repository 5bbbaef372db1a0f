/*
 * Gives the annex tests their own folders and the annex files in them. Sets start from the
 * defaults and become bytes through NAD_Write_File and a temporary file, so a written annex has
 * exactly the format of the code under test. Annexes are written through a live StoreFolders,
 * whose environment variables point that code at the same folders.
 */
#include "store_folders.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

#include "nad_file.h"

namespace nadstore {

namespace fs = std::filesystem;

std::unique_ptr<NAD_PARAMETER_SET> Default_Set() {
    auto set = std::make_unique<NAD_PARAMETER_SET>();
    NAD_Set_Defaults(set.get());
    return set;
}

std::unique_ptr<NAD_PARAMETER_SET> Named_Set(int flag_index, const char* name, int national) {
    auto set = Default_Set();
    set->flag_index = flag_index;
    set->national = national;
    std::memset(set->name, 0, sizeof set->name);
    // The field was cleared before and one byte is held back, so a name that is too long is cut
    // and still ends with a zero.
    std::strncpy(set->name, name, sizeof set->name - 1);
    return set;
}

std::string Written(const std::function<void(FILE*)>& write) {
    j7test::TempDir dir;
    const std::string path = dir.file("written");
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return {};
    write(f);
    std::fclose(f);
    return j7test::Read_File(path);
}

std::string File_Bytes(const NAD_PARAMETER_SET& set) {
    return Written([&](FILE* f) { NAD_Write_File(f, &set); });
}

std::string Stdout_Of(const std::function<void()>& fn) {
    // Empties the buffer first, so that earlier output doesn't count as output of fn.
    std::fflush(stdout);
    ::testing::internal::CaptureStdout();
    fn();
    std::fflush(stdout);
    return ::testing::internal::GetCapturedStdout();
}

// root_ is declared first in the class, so the temporary folder exists before the variables take
// paths inside it.
StoreFolders::StoreFolders()
    : exec_env_("EXEC", root_.file("exec").c_str()),
      data_env_("DATA", root_.file("data").c_str()),
      zudo_env_("ZUDO", root_.file("zudo").c_str()),
      verbose_env_("J7_NAD_VERBOSE", nullptr),
      app_env_("RMX_APPLICATION_NUMBER", nullptr) {
    fs::create_directories(exec());
    fs::create_directories(fs::path(data()) / "NAD");
    fs::create_directories(zudo());
}

std::string StoreFolders::user_folder(bool create) const {
    // The constructor leaves NADS out, so a test can watch the set-up of a first run; create =
    // false asks for the path alone.
    const std::string folder = zudo() + "/NADS";
    if (create) fs::create_directories(folder);
    return folder;
}

void StoreFolders::Write_User_Annex(int n, const NAD_PARAMETER_SET& set) const {
    ASSERT_TRUE(j7test::Write_File(user_folder() + "/" + std::to_string(n) + ".NAD", File_Bytes(set)));
}

void StoreFolders::Write_Fixed_Annex(const char* file, const NAD_PARAMETER_SET& set) const {
    ASSERT_TRUE(j7test::Write_File(data() + "/NAD/" + file + ".NAD", File_Bytes(set)));
}

void StoreFolders::Write(const std::string& relative, const std::string& bytes) const {
    const fs::path path = fs::path(root_.path()) / relative;
    fs::create_directories(path.parent_path());
    ASSERT_TRUE(j7test::Write_File(path.string(), bytes));
}

NoFolders::NoFolders()
    : exec_env_("EXEC", nullptr), data_env_("DATA", nullptr), zudo_env_("ZUDO", nullptr),
      verbose_env_("J7_NAD_VERBOSE", nullptr) {}

} // namespace nadstore

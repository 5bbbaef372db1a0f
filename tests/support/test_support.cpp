/*
 * Gives tests temporary files and folders, a changed environment and working folder that are put
 * back, golden-file comparison and a bounded wait for Qt events. The guards take their resource or
 * the old state in the constructor and give it back in the destructor. TextFile and Written build
 * on TempDir, so their files go with the object or the call.
 */
#include "test_support.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QEventLoop>
#include <QTimer>

#include "own_clock.h"
#include "rmx_spawn.h"

namespace j7test {

TempDir::TempDir() {
    // mkdtemp replaces the six X in place, so it needs a writable string, and path_ is taken only
    // afterwards.
    std::string templ = (std::filesystem::temp_directory_path() / "j7test-XXXXXX").string();
    if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
    path_ = templ;
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::file(const std::string& name) const { return path_ + "/" + name; }

std::string Read_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Write_File(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied before setenv, which may invalidate the pointer from getenv;
    // had_old_ tells an empty variable from an unset one.
    const char* old = std::getenv(name);
    had_old_ = old != nullptr;
    if (old) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
    if (had_old_) setenv(name_.c_str(), old_.c_str(), 1);
    else unsetenv(name_.c_str());
}

ScopedCwd::ScopedCwd(const std::string& dir) {
    old_ = std::filesystem::current_path().string();
    std::filesystem::current_path(dir);
}

ScopedCwd::~ScopedCwd() {
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
}

// Uses an installed German locale, or else compiles one into dir and points LOCPATH at it. LOCPATH
// stays set after the call, so dir has to live as long as locales are still loaded from it.
bool Use_German_Locale(const TempDir& dir) {
    if (std::setlocale(LC_ALL, "de_DE.UTF-8")) return true;
    const std::string target = dir.file("de_DE.UTF-8");
    // localedef ends with 1 when it only warns (e.g. about the character map).
    const char* argv[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", target.c_str(), nullptr};
    const int status = RMXSpawnv(RMX_P_WAIT, "localedef", argv);
    if (status < 0 || status > 1) return false;
    setenv("LOCPATH", dir.path().c_str(), 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

TextFile::TextFile(const std::string& text) {
    const std::string path = dir_.file("section.txt");
    EXPECT_TRUE(Write_File(path, text));
    f_ = std::fopen(path.c_str(), "r");
    EXPECT_NE(f_, nullptr);
}

TextFile::~TextFile() {
    if (f_) std::fclose(f_);
}

std::string TextFile::Rest() {
    std::string out;
    // An int keeps EOF apart from the byte 0xFF, which fgetc returns as 255.
    int c;
    while ((c = std::fgetc(f_)) != EOF) out.push_back(static_cast<char>(c));
    return out;
}

std::string Written(const std::function<void(FILE*)>& write) {
    TempDir dir;
    const std::string path = dir.file("written.txt");
    FILE* f = std::fopen(path.c_str(), "w");
    EXPECT_NE(f, nullptr);
    if (!f) return {};
    write(f);
    std::fclose(f);
    return Read_File(path);
}

void Expect_Golden_File(const std::string& actual, const std::string& path) {
    if (std::getenv("J7_WRITE_GOLDEN")) {
        ASSERT_TRUE(Write_File(path, actual)) << path;
        return;
    }
    const std::string golden = Read_File(path);
    // An empty golden file counts as missing, because Read_File returns an empty string for both.
    ASSERT_FALSE(golden.empty()) << "no golden file " << path;
    EXPECT_EQ(actual, golden) << "differs from " << path;
}

bool Run_Events_Until(const std::function<bool()>& ready, int limit_ms) {
    const Own_Clock clock;
    while (!ready()) {
        if (clock.Elapsed_Ms() >= limit_ms) return false;
        QEventLoop loop;
        // The timer ends the round after about 5 ms, so ready() is asked again even when no event
        // arrives.
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

FILE* Temp_File_Holding(const std::string& bytes) {
    FILE* f = std::tmpfile();
    if (!f) return nullptr;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}

std::string Read_All(FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string bytes;
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes += static_cast<char>(c);
    return bytes;
}

} // namespace j7test

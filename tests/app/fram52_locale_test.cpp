// The input file does not depend on the numeric locale of the process: under a German
// locale (decimal comma) it is written and read exactly as under "C".
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/fram52_data.h"
#include "fram52_fixture.h"
#include "rmx_spawn.h"
#include "test_support.h"

using fram52test::Befuellen;
using fram52test::Neues_Objekt;
using fram52test::Position;

namespace {

// Makes "de_DE.UTF-8" available to setlocale: from the system when it is installed,
// else compiled into a private folder with localedef (LOCPATH). False when neither works.
bool Deutsches_Locale(const j7test::TempDir& dir) {
    if (std::setlocale(LC_ALL, "de_DE.UTF-8")) return true;
    const std::string ziel = dir.file("de_DE.UTF-8");
    // localedef ends with 1 when it only warns (e.g. about the character map).
    const char* argv[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", ziel.c_str(), nullptr};
    const int status = RMXSpawnv(RMX_P_WAIT, "localedef", argv);
    if (status < 0 || status > 1) return false;
    setenv("LOCPATH", dir.path().c_str(), 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

} // namespace

TEST(Fram52Locale, GermanLocaleWritesAndReadsTheSameBytes) {
    auto a = Neues_Objekt();
    Befuellen(*a);
    Position pos;
    ASSERT_EQ(a->write_data(), 1);
    const std::string unter_c = j7test::Read_File(pos.inp());

    j7test::TempDir locales;
    j7test::ScopedEnv lang("LANG", "de_DE.UTF-8");
    if (!Deutsches_Locale(locales))
        GTEST_SKIP() << "the locale de_DE.UTF-8 is neither installed nor can localedef build it "
                        "(Debian: the package 'locales' with de_DE.UTF-8 generated)";
    char probe[16];
    std::snprintf(probe, sizeof(probe), "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5") << "the German locale is active";

    ASSERT_EQ(a->write_data(), 1);
    EXPECT_EQ(j7test::Read_File(pos.inp()), unter_c);
    std::snprintf(probe, sizeof(probe), "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5") << "the process keeps its locale";

    auto b = Neues_Objekt();
    ASSERT_EQ(b->read_data(), 1);
    fram52test::Erwarte_Gespeichertes_Gleich(*a, *b);
    std::setlocale(LC_ALL, "C");
}

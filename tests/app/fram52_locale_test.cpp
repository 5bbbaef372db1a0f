// The input file does not depend on the numeric locale of the process: under a German
// locale (decimal comma) it is written and read exactly as under "C".
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/fram52_data.h"
#include "fram52_fixture.h"
#include "test_support.h"

using fram52test::Befuellen;
using fram52test::Neues_Objekt;
using fram52test::Position;

TEST(Fram52Locale, GermanLocaleWritesAndReadsTheSameBytes) {
    auto a = Neues_Objekt();
    Befuellen(*a);
    Position pos;
    ASSERT_EQ(a->write_data(), 1);
    const std::string unter_c = j7test::Read_File(pos.inp());

    j7test::TempDir locales;
    j7test::ScopedEnv lang("LANG", "de_DE.UTF-8");
    if (!j7test::Use_German_Locale(locales))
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

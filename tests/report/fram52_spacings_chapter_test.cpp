// The minimum-spacings table: its rows by member, the larger of the two force
// directions, and the strengths that each member shows.
#include <gtest/gtest.h>

#include "core_charset.h"
#include "fram52_report_fixture.h"
#include "list_file_fixture.h"
#include "lqt_heading.h"

namespace {

using r3test::Position;
using r3test::Stoss;
using r3test::Textzeilen;

// The table rows (after its title and unit lines).
std::vector<std::string> Zeilen(FRAM52_DATA& d) {
    const std::vector<std::string> alle = Textzeilen(Written_List([&](FILE* f) {
        Lqt_Reset_Headings(3, 2, LQT_HEADINGS_NO_HANGING_INDENT);
        d.Print_Mindestabstaende(f);
    }));
    // heading, header counts, column line, tab stops, titles, units, then the rows
    if (alle.size() < 6) return {};
    return std::vector<std::string>(alle.begin() + 6, alle.end());
}

void Block(MINDESTABSTAENDE& a, const double (&werte)[12]) {
    double* w = &a.a1_0;
    for (int i = 0; i < 12; ++i) w[i] = werte[i];
}

TEST(Fram52Spacings, HeadingAndBookmark) {
    auto d = Stoss(0);
    const std::string k = Written_List([&](FILE* f) {
        Lqt_Reset_Headings(3, 2, LQT_HEADINGS_NO_HANGING_INDENT);
        d->Print_Mindestabstaende(f);
    });
    EXPECT_NE(k.find(" \xCEH\xCE@0.1. Mindestabst\x84nde (DIN EN 1995:2010, Tab. 8)\xCEr\n"), std::string::npos) << k;
    EXPECT_NE(k.find("#SETBOOKMARK\n1 \xAEMindestabst\x84nde\xAF\n"), std::string::npos);
    EXPECT_EQ(k.find("#SETBOOKMARK\n0"), std::string::npos);  // the heading has no bookmark of its own
}

// Each column takes the larger value of its pair (a1 1/7, a2 2/8, a3,t 4/10, a4,t 5/11,
// a3,c 3/9, a4,c 6/12 of the block); the columns are printed a1 a2 a3,t a4,t a3,c a4,c.
TEST(Fram52Spacings, TheLargerCaseOfEachPairInColumnOrder) {
    auto d = Stoss(0);
    d->stoss.platten_gleich = 0;
    VM_KENNWERTE& k = d->erg_vm_einseitig.kennwerte;
    //                a1  a2  a3c a3t a4t a4c | a1  a2  a3c a3t a4t a4c
    Block(k.abst_1, {11, 12, 13, 14, 15, 16, 1, 2, 3, 4, 5, 6});
    Block(k.abst_2, {11, 12, 13, 14, 15, 16, 1, 22, 3, 4, 5, 6});  // second case larger in a2 only
    Block(k.abst_b, {1, 2, 3, 4, 5, 6, 21, 22, 23, 24, 25, 26});
    const std::vector<std::string> z = Zeilen(*d);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0], " Derix X-Lam X-150/5s         11.0  12.0  14.0  15.0  13.0  16.0  10.87  20.43     ---");
    EXPECT_EQ(z[1], " Derix X-Lam X-150/5s         11.0  22.0  14.0  15.0  13.0  16.0  10.87  20.43     ---");
    EXPECT_EQ(z[2], " Sperrholz F40/30             21.0  22.0  24.0  25.0  23.0  26.0   9.11  29.62   13.50");
}

TEST(Fram52Spacings, AMetalBoardShowsNoStrengths) {
    auto d = Stoss(0);
    d->stoss.brett_mat_typ = MAT_STAHLBLECH;
    d->stoss.brett_mat_guete = 0;
    const std::vector<std::string> z = Zeilen(*d);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[1].substr(z[1].size() - 28), "  30.0    ---    ---     ---") << z[1];
    EXPECT_NE(z[1].find(" 60.0  30.0  90.0  60.0  60.0  30.0"), std::string::npos);
}

TEST(Fram52Spacings, ScrewCrossOnePairPerPanelAndNoHeadColumn) {
    auto d = Stoss(6);
    d->stoss.platten_gleich = 0;
    const std::string k = Written_List([&](FILE* f) { d->Print_Mindestabstaende(f); });
    EXPECT_NE(k.find(" 1 1 -1 -1 8\n"), std::string::npos);  // nine columns: eight tab stops
    EXPECT_EQ(k.find("head,k"), std::string::npos);
    const std::vector<std::string> z = Zeilen(*d);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].substr(z[0].size() - 13), " 11.24  29.62") << z[0];  // f_ax,k, f_h,k of panel 1
    EXPECT_EQ(z[1].substr(z[1].size() - 13), " 10.87  20.43") << z[1];  // those of panel 2
}

TEST(Fram52Spacings, NamesOfSolidAndUserDefinedPanelsCutToTheCell) {
    auto d = Stoss(0);
    d->stoss.platten_gleich = 0;
    d->platte1_art = MAT_NADELHOLZ;
    d->platte1_guete = 5;
    d->platte2.benutzerdefiniert = 1;
    std::snprintf(d->platte2.aufbau.name, sizeof d->platte2.aufbau.name,
                  "Eigener Aufbau mit einem sehr langen Namen");
    const std::vector<std::string> z = Zeilen(*d);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0].rfind(" Nadelvollholz C24 ", 0), 0u) << z[0];
    // 27 characters of the name stand in the 28-character cell.
    EXPECT_EQ(z[1].substr(0, 30), " Eigener Aufbau mit einem se  ") << z[1];
}

TEST(Fram52Spacings, ConnectorsHaveNoTable) {
    for (int typ : {3, 4, 5, 8}) {
        auto d = Stoss(typ);
        EXPECT_EQ(Written_List([&](FILE* f) { d->Print_Mindestabstaende(f); }), "") << typ;
    }
}

} // namespace

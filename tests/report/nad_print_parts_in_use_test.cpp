#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "list_file_fixture.h"
#include "nad_parts_in_use.h"
#include "nad_print_ec0.h"
#include "nad_print_ec2.h"
#include "nad_print_ec6.h"
#include "nad_print_ec9.h"
#include "nad_print_fixture.h"
#include "nad_print_parts_in_use.h"
#include "rmx_spawn.h"

namespace {

// Active verifications per type id, as the verification library would count them.
std::map<int, int> g_active;
int Count_Active(int type_id) {
    const auto it = g_active.find(type_id);
    return it == g_active.end() ? 0 : it->second;
}

class NadPrintPartsInUse : public nadprint::StoreTest {
protected:
    void SetUp() override {
        Use_Annex("EC-Standardparameter");
        g_active.clear();
        NAD_Set_Verification_Counter(Count_Active);
    }
    void TearDown() override { g_active.clear(); }
};

// The title line that starts each part's print.
const std::vector<std::pair<const char*, const char*>> kTitles = {
    {"EC0", " Lastfaktoren (Hochbau)"}, {"EC2", " EN 1992-1-1 (EC 2"}, {"EC3", " EN 1993-1-1 (EC 3"},
    {"EC5", " DIN EN 1995-1-1 und"},    {"EC6", " EN 1996-1-1 (EC 6"}, {"EC9", " EN 1999-1-1 (EC 9"},
};

// The parts whose titles the output holds, in the order they appear.
std::vector<std::string> Printed_Parts(const std::string& out) {
    std::map<std::size_t, std::string> at;
    for (const auto& [part, title] : kTitles)
        if (const std::size_t pos = out.find(title); pos != std::string::npos) at[pos] = part;
    std::vector<std::string> parts;
    for (const auto& [pos, part] : at) parts.push_back(part);
    return parts;
}

struct DispatchCase {
    const char* name;
    std::map<int, int> active;
    std::vector<std::string> parts;
    bool ec0;
};

void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.name; }

class NadPrintDispatch : public NadPrintPartsInUse, public ::testing::WithParamInterface<DispatchCase> {};

// Each part prints when one of its verification types is active, in the order EC2, EC3,
// EC5, EC6, EC9 (EC6 is never in use); the EC0 factors print when any part is in use.
// The types 988 to 999 use no part.
TEST_P(NadPrintDispatch, PartsOfTheActiveVerifications) {
    const DispatchCase& c = GetParam();
    g_active = c.active;
    EXPECT_EQ(Printed_Parts(Written_List([](FILE* f) { NAD_Print_Parts_In_Use(f); })), c.parts);
    const std::string ec0 = Written_List([](FILE* f) { NAD_Print_EC0_If_Used(f); });
    EXPECT_EQ(ec0, c.ec0 ? Written_List([](FILE* f) { Print_NAD_EC0_Parameter(f); }) : "");
}

INSTANTIATE_TEST_SUITE_P(
    Counters, NadPrintDispatch,
    ::testing::Values(DispatchCase{"none", {}, {}, false}, DispatchCase{"concrete", {{41, 1}}, {"EC2"}, true},
                      DispatchCase{"timber", {{225, 2}}, {"EC5"}, true},
                      DispatchCase{
                          "every", {{99, 1}, {214, 1}, {221, 1}, {262, 3}}, {"EC2", "EC3", "EC5", "EC9"}, true},
                      DispatchCase{"steelAndAluminium", {{261, 1}, {211, 1}}, {"EC3", "EC9"}, true},
                      DispatchCase{"types988to999", {{988, 1}, {989, 1}, {998, 1}, {999, 1}}, {}, false},
                      DispatchCase{"inactive", {{41, 0}, {221, 0}}, {}, false}));

// Without a counter no verification exists: nothing is printed.
TEST_F(NadPrintPartsInUse, NothingWithoutACounter) {
    g_active = {{41, 1}, {221, 1}};
    NAD_Set_Verification_Counter(nullptr);
    EXPECT_EQ(Written_List([](FILE* f) {
                  NAD_Print_Parts_In_Use(f);
                  NAD_Print_EC0_If_Used(f);
              }),
              "");
}

// Makes "de_DE.UTF-8" available to setlocale: installed, or built with localedef into a
// private folder (LOCPATH). False when neither works.
bool German_Locale(const j7test::TempDir& dir) {
    if (std::setlocale(LC_ALL, "de_DE.UTF-8")) return true;
    const std::string target = dir.file("de_DE.UTF-8");
    // localedef ends with 1 when it only warns.
    const char* argv[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", target.c_str(), nullptr};
    const int status = RMXSpawnv(RMX_P_WAIT, "localedef", argv);
    if (status < 0 || status > 1) return false;
    setenv("LOCPATH", dir.path().c_str(), 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

std::string Every_Print() {
    return Written_List([](FILE* f) {
        NAD_Print_EC0_If_Used(f);
        NAD_Print_Parts_In_Use(f);
        Print_NAD_EC6_Parameter(f);
    });
}

// Under a German locale (decimal comma) every print writes the same bytes as under "C".
TEST_F(NadPrintPartsInUse, SameBytesUnderAGermanLocale) {
    g_active = {{41, 1}, {211, 1}, {221, 1}, {261, 1}};
    const std::string under_c = Every_Print();
    j7test::TempDir locales;
    j7test::ScopedEnv lang("LANG", "de_DE.UTF-8");
    j7test::ScopedEnv locpath("LOCPATH", nullptr);
    if (!German_Locale(locales)) GTEST_SKIP() << "the locale de_DE.UTF-8 is neither installed nor buildable";
    char probe[8];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    const std::string under_german = Every_Print();
    char after[8];
    std::snprintf(after, sizeof after, "%.1f", 1.5);
    std::setlocale(LC_ALL, "C");
    EXPECT_STREQ(probe, "1,5") << "the German locale was active";
    EXPECT_STREQ(after, "1,5") << "the prints leave the process's locale as it was";
    EXPECT_EQ(under_german, under_c);
    EXPECT_NE(under_c.find(" 1.50"), std::string::npos);
}

} // namespace

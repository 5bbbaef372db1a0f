// Calls of the standards services and the relevance flags written the way the
// parameter prints and the environment write them: everything reached through the
// standards header, literals and C null pointers as arguments, the flag arrays by name.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "nad_relevance.h"
#include "nad_standards.h"

namespace {

// The spare word keeps one pointer-sized value, given as a pointer or as an integer.
TEST(NadServiceCalls, SpareWordKeepsPointersAndIntegers) {
    int anchor = 0;
    NAD_Set_Spare_Word(&anchor);
    EXPECT_EQ(NAD_Spare_Word(), &anchor);

    NAD_Set_Spare_Word(4711);
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(NAD_Spare_Word()), 4711);
    const long big = 0x123456789AL;
    NAD_Set_Spare_Word(big);
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(NAD_Spare_Word()), big);

    NAD_Set_Spare_Word(0);
    EXPECT_EQ(NAD_Spare_Word(), nullptr);
    NAD_Set_Spare_Word(&anchor);
    NAD_Set_Spare_Word(NULL);
    EXPECT_EQ(NAD_Spare_Word(), nullptr);
    NAD_Set_Spare_Word(&anchor);
    NAD_Set_Spare_Word(nullptr);
    EXPECT_EQ(NAD_Spare_Word(), nullptr);
}

// The edition switch and the fixed EC1 loader are reached through the standards
// header; the switch decides the editions the names quote.
TEST(NadServiceCalls, EditionSwitchThroughTheStandardsHeader) {
    NAD_Set_Edition_Switch(0);
    EXPECT_EQ(NAD_Edition_Switch(), 0);
    EXPECT_STREQ(NAD_Standard_Name(2, 1, 1), "DIN-Fb 102 (3.09)");
    NAD_Set_Edition_Switch(1);
    EXPECT_STREQ(NAD_Standard_Name(2, 1, 1), "DIN-Fb 102 (3.03)");
    static_assert(std::is_same_v<decltype(&NAD_Load_EC1_DIN_1055), int (*)()>);
}

TEST(NadServiceCalls, LiteratureRecordHoldsSixLinePointers) {
    NAD_LITERATURE_LINES lines;
    static_assert(sizeof lines.line / sizeof lines.line[0] == 6);
    EXPECT_EQ(NAD_Literature_List(33u, &lines), 0);
    EXPECT_EQ(NAD_Literature_List(14, NULL), 1);
    // DIN 4085 has one reference line; the entries after it point at empty lines.
    ASSERT_EQ(NAD_Literature_List(14, &lines), 1);
    EXPECT_EQ(lines[0], lines.line[0]);
    EXPECT_EQ(std::strncmp(lines[0], "DIN 4085", 8), 0) << lines[0];
    for (int i = 1; i < 6; ++i) EXPECT_STREQ(lines[i], "") << i;
}

// The relevance flags are plain int arrays that a print reads by position; the EC5
// flags are all set at program start.
TEST(NadServiceCalls, RelevanceFlagsAreIntArraysByPosition) {
    static_assert(std::is_same_v<decltype(NAD_EC5_RELEVANT), int[9]>);
    static_assert(std::is_same_v<decltype(NAD_EC3_RELEVANT), int[11]>);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(NAD_EC5_RELEVANT[i], 1) << i;
}

} // namespace

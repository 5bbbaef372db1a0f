/*
 * Checks how result blocks are written, found again by key pattern and parsed, and how their
 * values are looked up by component number. A key has seven values; -1 in a pattern matches any
 * value, and the seventh value picks the component table unless the record brings its own.
 * Searches run forward from the current file position, so the order of the reads within a test
 * matters. The tests share one fixture record, whose values are freed before the next block is
 * read into it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rmxexport_result.h"
#include "rmxlib_fixture.h"
#include "test_support.h"

namespace {

using j7test::TextFile;
using j7test::Written;

// TearDown also runs when an ASSERT has left a test early, so the record's values are released in
// that case too. Overriding replaces the base method, hence the explicit call, made after the
// values are gone.
class QlfResult : public rmxtest::Exchange {
protected:
    void SetUp() override { QLF_Init_Result(&record); }
    void TearDown() override {
        QLF_Free_Result_Values(&record);
        rmxtest::Exchange::TearDown();
    }
    QLF_RESULT_RECORD record{};
};

// Copied into a vector because comparing plain arrays would compare addresses, and GoogleTest can
// list the elements of a vector.
std::vector<int> Key_Of(const QLF_KEY_RECORD& r) { return std::vector<int>(r.key, r.key + QLF_KEY_SIZE); }

// A result block with the key and the doubles 0, 1, 2, ... n - 1 (scaled by ten).
std::string Block(const std::vector<int>& key, int n) {
    // The key must not hold more than QLF_KEY_SIZE values, as std::copy checks no bound. The
    // doubles can be filled only after the resize has made room for them, and the bytes are
    // captured before the values are freed.
    QLF_KEY_RECORD r;
    QLF_Init_Key_Record(&r);
    std::copy(key.begin(), key.end(), r.key);
    QLF_Resize_Key_Values(&r, 0, n, 0);
    for (int i = 0; i < n; ++i) r.values.doubles[i] = 10.0 * i;
    const std::string bytes = Written([&](FILE* f) { EXPECT_EQ(QLF_Write_Result(f, &r), 1); });
    QLF_Free_Key_Values(&r);
    return bytes;
}

TEST_F(QlfResult, BlocksAsWritten) {
    // With no values the block ends after the line of counts; there is no empty value line.
    EXPECT_EQ(Block({3, 1, 7, -1, -1, -1, 0}, 0), "\n<QLF\n3|1|7|-1|-1|-1|0\n0 0 0\n");
    // The counts stand in the order ints, doubles, texts. The doubles 0 and 10 follow on one line,
    // each after a blank, with six decimals and an exponent.
    EXPECT_EQ(Block({3, 1, -1, -1, -1, -1, 0}, 2), "\n<QLF\n3|1|-1|-1|-1|-1|0\n0 2 0\n 0.000000e+00 1.000000e+01\n");
    const int key[7] = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(Written([&](FILE* f) { QLF_Write_Key(f, key); }), "1|2|3|4|5|6|7\n");
    EXPECT_EQ(QLF_Write_Key(nullptr, key), 0);
    EXPECT_EQ(QLF_Write_Result_Tag(nullptr), 0);
    EXPECT_EQ(QLF_Write_Result(nullptr, &record), 0);
}

TEST_F(QlfResult, PatternsFindTheNextMatchingBlock) {
    // The line before the first block belongs to no block and has to be skipped. Each block
    // carries a different number of doubles, 1 to 4, so double_count tells which one was read.
    const std::string file_bytes = "#QLF_PARAM\n" + Block({2, 1, 1, -1, -1, -1, 0}, 1) +
                                   Block({3, 1, 1, -1, -1, -1, 0}, 2) + Block({3, 2, 1, -1, -1, -1, 1}, 3) +
                                   Block({4, 1, 1, -1, -1, -1, 0}, 4);
    TextFile file(file_bytes);
    // Passes over the block that starts with 2 and stops at the first one starting with 3, which
    // has two doubles.
    const int starts_with_3[7] = {3, -1, -1, -1, -1, -1, -1};
    ASSERT_EQ(QLF_Read_Next_Result(file.get(), starts_with_3, &record), 1);
    EXPECT_EQ(Key_Of(record), (std::vector<int>{3, 1, 1, -1, -1, -1, 0}));
    EXPECT_EQ(record.values.double_count, 2);
    QLF_Free_Result_Values(&record);

    const int all[7] = {-1, -1, -1, -1, -1, -1, -1};
    ASSERT_EQ(QLF_Read_Next_Result(file.get(), all, &record), 1); // simply the next one
    EXPECT_EQ(Key_Of(record), (std::vector<int>{3, 2, 1, -1, -1, -1, 1}));
    QLF_Free_Result_Values(&record);

    // The block starting with 2 comes first in the file and has already been passed, so the search
    // fails until the file is rewound.
    const int set_0_of_2[7] = {2, -1, -1, -1, -1, -1, 0};
    EXPECT_EQ(QLF_Read_Next_Result(file.get(), set_0_of_2, &record), 0); // behind the position
    std::rewind(file.get());
    ASSERT_EQ(QLF_Read_Next_Result(file.get(), set_0_of_2, &record), 1);
    EXPECT_EQ(record.values.double_count, 1);
    QLF_Free_Result_Values(&record);
    // Continues after the block just read and so gets the one with the doubles 0 and 10. Its
    // values are left for TearDown to free.
    ASSERT_EQ(QLF_Read_Next_Result(file.get(), nullptr, &record), 1); // null: every block
    EXPECT_EQ(QLF_Result_Double(&record, 1), 10.0);

    // Two blocks are still ahead of the position, so a tag is found.
    EXPECT_EQ(QLF_Find_Result_Tag(file.get(), 1), 1);
    EXPECT_EQ(QLF_Read_Next_Result(nullptr, nullptr, &record), 0);
}

TEST_F(QlfResult, KeyLines) {
    struct Case {
        const char* line;
        int ok;
        std::vector<int> key;
        const char* rest;
    };
    // A failed line keeps the values read before the fault: "3;1" leaves the 3 in place. A lone
    // "3" at the end of the file is not stored at all, because a character must follow the number.
    const Case cases[] = {
        {"3|1|7|-1|-1|-1|0\nnext", 1, {3, 1, 7, -1, -1, -1, 0}, "next"},
        {"3|1\nnext", 1, {3, 1, -1, -1, -1, -1, -1}, "next"},        // fewer values stay -1
        {"1|2|3|4|5|6|7|8|9\nnext", 1, {1, 2, 3, 4, 5, 6, 7}, "next"}, // 7 kept, the rest of the line skipped
        {"3|1|7|-1|-1|-1|0\r\nnext", 1, {3, 1, 7, -1, -1, -1, 0}, "next"},
        {"3 |1\n", 0, {3, -1, -1, -1, -1, -1, -1}, nullptr},         // a blank before the separator
        {"3;1\n", 0, {3, -1, -1, -1, -1, -1, -1}, nullptr},
        {"x|1\n", 0, {-1, -1, -1, -1, -1, -1, -1}, nullptr},
        {"3", 0, {-1, -1, -1, -1, -1, -1, -1}, nullptr},              // no character after the number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TextFile file(c.line);
        // Left without values: the -1 entries expected below, even for "x|1", must come from
        // QLF_Read_Key itself.
        int key[7];
        EXPECT_EQ(QLF_Read_Key(file.get(), key), c.ok);
        EXPECT_EQ(std::vector<int>(key, key + 7), c.key);
        // After a failed line the file position is not checked, so callers cannot take it from
        // this test.
        if (c.rest) {
            EXPECT_EQ(file.Rest(), c.rest);
        }
    }
}

TEST_F(QlfResult, AMalformedKeyLineEndsTheSearch) {
    // The second block is well formed and a null pattern would accept it; the 0 shows that the
    // search gives up at the bad key instead of moving on.
    TextFile file("\n<QLF\n3 |1\n0 0 0\n" + Block({3, 1, -1, -1, -1, -1, 0}, 1));
    EXPECT_EQ(QLF_Read_Next_Result(file.get(), nullptr, &record), 0);
}

TEST_F(QlfResult, MatchingAndKeyValues) {
    record.key[0] = 3;
    record.key[6] = 2;
    const int match[7] = {3, -1, -1, -1, -1, -1, 2};
    // Differs from the record in the seventh value alone, which is enough to refuse the match.
    const int other[7] = {3, -1, -1, -1, -1, -1, 1};
    EXPECT_EQ(QLF_Key_Matches(&record, match), 1);
    EXPECT_EQ(QLF_Key_Matches(&record, other), 0);
    EXPECT_EQ(QLF_Key_Matches(&record, nullptr), 1);
    EXPECT_EQ(QLF_Key_Matches(nullptr, match), 0);
    EXPECT_EQ(QLF_Key_Value(record.key, 6), 2);
    // Valid indexes are 0 to 6. Outside them the answer is 0, which a key may also hold, so the
    // caller cannot tell the two apart.
    EXPECT_EQ(QLF_Key_Value(record.key, 7), 0);
    EXPECT_EQ(QLF_Key_Value(record.key, -1), 0);
    EXPECT_EQ(QLF_Key_Value(nullptr, 0), 0);
    // Without a record the getters answer with a neutral value; for texts that is an empty string
    // and not null, so the result can be used directly.
    EXPECT_EQ(QLF_Result_Int(nullptr, 0), 0);
    EXPECT_EQ(QLF_Result_Double(nullptr, 0), 0.0);
    EXPECT_STREQ(QLF_Result_String(nullptr, 0), "");
}

TEST_F(QlfResult, NewRecords) {
    QLF_RESULT_RECORD* r = QLF_New_Result();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Key_Of(*r), std::vector<int>(7, -1));
    EXPECT_EQ(r->words[2], 0);
    EXPECT_EQ(r->table, nullptr);
    // Room for one int, two doubles and three texts, which makes 2 the last valid text index
    // below.
    ASSERT_EQ(QLF_Resize_Result_Values(r, 1, 2, 3), 1);
    // The record owns its texts: the copy is released by QLF_Free_Result and must not be freed
    // separately.
    r->values.texts[2] = Rmx_Strdup("test", "t");
    QLF_Free_Result(r); // values, text and record (leak checker)
    // Set directly before the call it is meant for, which must then return null.
    rmxlib::Fail_Allocation(0);
    EXPECT_EQ(QLF_New_Result(), nullptr);
    EXPECT_EQ(QLF_Init_Result(nullptr), 0);
    EXPECT_EQ(QLF_Init_Key_Record(nullptr), 0);
    EXPECT_EQ(QLF_Resize_Key_Values(nullptr, 1, 1, 1), 0);
    QLF_Free_Result(nullptr);
}

TEST_F(QlfResult, ComponentTables) {
    const QLF_COMPONENT_TABLE* global = QLF_Component_Table(0);
    const QLF_COMPONENT_TABLE* support = QLF_Component_Table(1);
    ASSERT_NE(global, nullptr);
    ASSERT_NE(support, nullptr);
    // Sets 0 and 2 share one table and sets 1 and 3 the other, compared by address; numbers
    // outside 0 to 3 have none.
    EXPECT_EQ(QLF_Component_Table(2), global);
    EXPECT_EQ(QLF_Component_Table(3), support);
    EXPECT_EQ(QLF_Component_Table(4), nullptr);
    EXPECT_EQ(QLF_Component_Table(-1), nullptr);
    EXPECT_EQ(global->leading, 2);
    ASSERT_EQ(global->count, 13);
    ASSERT_EQ(support->count, 13);

    struct Entry {
        const QLF_COMPONENT_TABLE* table;
        int position;
        const char* name;
        const char* unit;
        int number;
    };
    // In the rows listed, the number equals the position in the first table and the position plus
    // 12 in the second: position 6 gives 18. The exception is kmod, which has number 24 at
    // position 12 in both.
    const Entry entries[] = {
        {global, 0, "ul", "mm", 0},         {global, 3, "vl", "\x89", 3},       {global, 7, "V\xC1", "kN", 7},
        {global, 8, "V\xD3", "kN", 8},      {global, 10, "M\xC1", "kN/m", 10},  {global, 11, "M\xD3", "kN/m", 11},
        {global, 12, "kmod", "-", 24},      {support, 0, "ur", "mm", 12},       {support, 5, "vt", "\x89", 17},
        {support, 6, "APr", "kN", 18},      {support, 11, "AMt", "kN/m", 23},   {support, 12, "kmod", "-", 24},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        const QLF_COMPONENT& c = e.table->entries[e.position];
        EXPECT_STREQ(c.name, e.name);
        EXPECT_STREQ(c.unit, e.unit);
        EXPECT_EQ(c.number, e.number);
        // Neither a position nor the -1 for "not found", so a call that leaves it untouched is
        // noticed.
        int at = -2;
        // Compared by address: the entry returned must be the one inside the table, not a copy.
        EXPECT_EQ(QLF_Component_Entry(e.table, e.number, &at), &c);
        EXPECT_EQ(at, e.position);
    }
    EXPECT_EQ(QLF_Component_Index(global, 18), -1);
    EXPECT_EQ(QLF_Component_Index(nullptr, 0), -1);
    // Number 0 occurs in the first table, so the lookup in the second finds nothing.
    EXPECT_EQ(QLF_Component_Entry(support, 0), nullptr);
    // The entries are null here, so a count of 0 has to end the search before any entry is read.
    const QLF_COMPONENT_TABLE empty{2, 0, nullptr};
    EXPECT_EQ(QLF_Component_Index(&empty, 0), -1);
}

TEST_F(QlfResult, ComponentsByNumber) {
    QLF_Resize_Result_Values(&record, 1, 13, 0);
    // Each value gives away its position: 106 was read from position 6.
    for (int i = 0; i < 13; ++i) record.values.doubles[i] = 100.0 + i;
    record.values.ints[0] = 42;
    record.key[6] = 0;
    // Set 0: component 6 is the double at position 6, component 24 (k_mod) at 12; 18
    // belongs to the other table: 0.
    const int numbers[] = {6, 24, 18};
    // Preset to -1 so that the 0 for the missing component is seen to be written.
    double out[3] = {-1, -1, -1};
    ASSERT_EQ(QLF_Result_Components(&record, numbers, 3, out), 1);
    EXPECT_EQ(out[0], 106.0);
    EXPECT_EQ(out[1], 112.0);
    EXPECT_EQ(out[2], 0.0);
    // Set 1: 18 is at position 6.
    record.key[6] = 1;
    // The same numbers now go through the other table: 6 is missing there and gives 0, while 18 is
    // found.
    QLF_Result_Components(&record, numbers, 3, out);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[2], 106.0);
    // Without numbers: by position; beyond the stored doubles 0.
    double first[15];
    record.key[6] = 9; // no table needed
    // Asks for 15 values with 13 stored, so the positions 13 and 14 must be filled with 0.
    ASSERT_EQ(QLF_Result_Components(&record, nullptr, 15, first), 1);
    EXPECT_EQ(first[0], 100.0);
    EXPECT_EQ(first[14], 0.0);
    // A set without a table cannot answer numbers.
    ASSERT_EQ(QLF_Result_Components(&record, numbers, 3, out), 0);
    EXPECT_EQ(out[0], 0.0);
    // The record's own table wins.
    static constexpr QLF_COMPONENT own_entries[] = {{"x", "mm", 18}};
    // The single entry gives number 18 the position 0, hence 100.0 below, although set 9 has no
    // table.
    static constexpr QLF_COMPONENT_TABLE own{2, 1, own_entries};
    record.table = &own;
    ASSERT_EQ(QLF_Result_Components(&record, numbers, 3, out), 1);
    EXPECT_EQ(out[2], 100.0);
    record.table = nullptr;
    // A value other than 0, so that the check below proves the output is cleared even when the
    // call fails.
    out[0] = 5.0;
    EXPECT_EQ(QLF_Result_Components(nullptr, numbers, 1, out), 0);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(QLF_Result_Components(&record, numbers, 1, nullptr), 0);

    // k_mod and the first int only for the sets 2 and 3.
    const int sets[] = {0, 1, 2, 3, 4};
    // The 112 is the double at position 12. Sets 0 and 1 also list kmod in their tables but still
    // answer 0, so the set decides here and not the table.
    const double kmod[] = {0.0, 0.0, 112.0, 112.0, 0.0};
    const int first_int[] = {0, 0, 42, 42, 0};
    for (int i = 0; i < 5; ++i) {
        record.key[6] = sets[i];
        EXPECT_EQ(QLF_Result_Kmod(&record), kmod[i]) << sets[i];
        EXPECT_EQ(QLF_Result_First_Int(&record), first_int[i]) << sets[i];
    }
    EXPECT_EQ(QLF_Result_Kmod(nullptr), 0.0);
}

} // namespace

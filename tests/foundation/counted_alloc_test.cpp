// Counted allocation: counter, extra size, zero-fill, the double matrix, and the
// out-of-memory stop.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "counted_alloc.h"
#include "platform_record.h"

namespace {

// A counted block handed back through the one counted release there is.
void Release(void* block) {
    double* d = static_cast<double*>(block);
    Counted_Free_Double(&d);
}

} // namespace

TEST(CountedAlloc, CounterFollowsFreshBlocksAndReleases) {
    Reset_Alloc_Count();
    void* a = Counted_Calloc(16);
    void* b = Counted_Realloc(nullptr, 8, 0);
    char* s = Counted_Strdup("Holz");
    EXPECT_EQ(Alloc_Count(), 3);
    b = Counted_Realloc(b, 64, 0); // growing an existing block starts no new one
    EXPECT_EQ(Alloc_Count(), 3);
    EXPECT_STREQ(s, "Holz");
    Release(a);
    Release(b);
    Release(s);
    EXPECT_EQ(Alloc_Count(), 0);
    Reset_Alloc_Count();
    EXPECT_EQ(Alloc_Count(), 0);
}

TEST(CountedAlloc, ZeroSizeGivesNullAndLeavesTheOldBlock) {
    Reset_Alloc_Count();
    EXPECT_EQ(Counted_Realloc(nullptr, 0, 1), nullptr);
    EXPECT_EQ(Alloc_Count(), 1); // counted although nothing was allocated
    char* p = static_cast<char*>(Counted_Realloc(nullptr, 4, 0));
    std::memcpy(p, "abc", 4);
    EXPECT_EQ(Counted_Realloc(p, 0, 0), nullptr);
    EXPECT_STREQ(p, "abc"); // still allocated and unchanged (ASan would object otherwise)
    Release(p);
}

TEST(CountedAlloc, ZeroFlagClearsTheWholeBlockOldContentsIncluded) {
    unsigned char* p = static_cast<unsigned char*>(Counted_Realloc(nullptr, 16, 0));
    std::memset(p, 0xAB, 16);
    p = static_cast<unsigned char*>(Counted_Realloc(p, 40, 1));
    for (int i = 0; i < 40; ++i) EXPECT_EQ(p[i], 0) << i;
    Release(p);
    unsigned char* c = static_cast<unsigned char*>(Counted_Calloc(24));
    for (int i = 0; i < 24; ++i) EXPECT_EQ(c[i], 0) << i;
    Release(c);
}

TEST(CountedAlloc, ExtraSizeIsAddedToEveryRequest) {
    EXPECT_EQ(Set_Alloc_Extra(-5), 0);
    EXPECT_EQ(Counted_Realloc(nullptr, 0, 0), nullptr);
    EXPECT_EQ(Set_Alloc_Extra(8), 8);
    unsigned char* p = static_cast<unsigned char*>(Counted_Realloc(nullptr, 0, 1));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(p[i], 0) << i; // all 8 bytes are ours (ASan)
    Release(p);
    unsigned char* q = static_cast<unsigned char*>(Counted_Calloc(4));
    for (int i = 0; i < 12; ++i) EXPECT_EQ(q[i], 0) << i;
    Release(q);
    Set_Alloc_Extra(0);
}

TEST(CountedAlloc, DoubleMatrixRowsFollowTheRowTableInOneBlock) {
    Reset_Alloc_Count();
    double** m = Counted_Double_Matrix(nullptr, 3, 2);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Alloc_Count(), 1);
    const auto data = reinterpret_cast<std::uintptr_t>(m) + 3 * sizeof(double*);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(m[i]), data + 2 * i * sizeof(double)) << "row " << i;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) m[i][j] = 10 * i + j;
    // Reallocating rebuilds the row table and is not counted again.
    m = Counted_Double_Matrix(m, 4, 2);
    EXPECT_EQ(Alloc_Count(), 1);
    const auto data4 = reinterpret_cast<std::uintptr_t>(m) + 4 * sizeof(double*);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(m[i]), data4 + 2 * i * sizeof(double));
    m[3][1] = 31; // the new last element is inside the block (ASan)
    EXPECT_EQ(Counted_Double_Matrix(nullptr, 0, 2), nullptr);
    EXPECT_EQ(Counted_Double_Matrix(nullptr, 2, 0), nullptr);
    Release(m);
    EXPECT_EQ(Alloc_Count(), 0);
}

TEST(CountedAlloc, DoubleArrayCopiesItsValues) {
    Reset_Alloc_Count();
    double* a = nullptr;
    const double v[] = {1.5, -2.25, 3e10};
    Counted_Double_Array(3, &a, v);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a[0], 1.5);
    EXPECT_EQ(a[1], -2.25);
    EXPECT_EQ(a[2], 3e10);
    const double w[] = {7, 8, 9, 10, 11};
    Counted_Double_Array(5, &a, w); // resized, not counted again
    EXPECT_EQ(a[4], 11);
    EXPECT_EQ(Alloc_Count(), 1);
    // n <= 0 without an extra size: null, and the old block is released, not lost
    Counted_Double_Array(0, &a, nullptr);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(Alloc_Count(), 0);
}

TEST(CountedAlloc, FreeDoubleOnNullDoesNothingAndAlwaysLeavesNull) {
    Reset_Alloc_Count();
    double* a = nullptr;
    Counted_Free_Double(&a);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(Alloc_Count(), 0);
    Counted_Free_Double(nullptr);
    a = static_cast<double*>(Counted_Calloc(sizeof(double)));
    Counted_Free_Double(&a);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(Alloc_Count(), 0);
}

TEST(CountedAlloc, CheckAllocPassesABlock) {
    int x = 0;
    Check_Alloc(&x); // returns: nothing happens
    SUCCEED();
}

TEST(AllocationInterface, ForwardsToTheCLibrary) {
    char* m = static_cast<char*>(Dbg_Malloc(__FILE__, __LINE__, "null", 6));
    std::memcpy(m, "Brett", 6);
    m = static_cast<char*>(Dbg_Realloc(__FILE__, __LINE__, "null", m, 100));
    EXPECT_STREQ(m, "Brett");
    int* c = static_cast<int*>(Dbg_Calloc(__FILE__, __LINE__, "null", 4, sizeof(int)));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c[i], 0);
    char* d = Dbg_Strdup(__FILE__, __LINE__, "null", "Platte");
    EXPECT_STREQ(d, "Platte");
    EXPECT_EQ(Dbg_Strdup(__FILE__, __LINE__, "null", nullptr), nullptr);
    Dbg_Free(__FILE__, __LINE__, "null", m);
    Dbg_Free(__FILE__, __LINE__, "null", c);
    Dbg_Free(__FILE__, __LINE__, "null", d);
    Dbg_Free(__FILE__, __LINE__, "null", nullptr);
}

// The out-of-memory stop: one message in the message window, then exit status 0.
// The child process prints what the message window received on stderr so that the
// death test can see it.
namespace {
void Report_Messages_At_Exit() {
    for (const auto& c : platform::Recorded_Calls_Of("PrintMessage")) std::fprintf(stderr, "[%s]\n", c.args[0].c_str());
}
} // namespace

TEST(CountedAllocDeathTest, FailedCheckShowsTheMessageAndExitsWithZero) {
    EXPECT_EXIT(
        {
            std::atexit(Report_Messages_At_Exit);
            Check_Alloc(nullptr);
        },
        ::testing::ExitedWithCode(0), "\\[Speicher nicht aussreichend!\\]");
}

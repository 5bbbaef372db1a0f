#include <gtest/gtest.h>

#include "counted_alloc.h"

TEST(CountedAlloc, FreshBlockCountsAndReleaseUncounts) {
    Reset_Alloc_Count();
    void* p = Counted_Calloc(16);
    EXPECT_EQ(Alloc_Count(), 1);
    double* d = static_cast<double*>(p);
    Counted_Free_Double(&d);
    EXPECT_EQ(Alloc_Count(), 0);
}

#include <gtest/gtest.h>


#include "nad_parts_in_use.h"

namespace {

// Active verifications by type id: one of every type, three of type 222.
int Active(int type_id) { return type_id == 222 ? 3 : 1; }

} // namespace

TEST(NadPartsInUse, CountersSumTheActiveVerificationsOfTheirTypes) {
    EXPECT_EQ(NAD_Uses_EC5(), 0); // no verification library: nothing in use
    EXPECT_EQ(NAD_Set_Verification_Counter(Active), nullptr);
    EXPECT_EQ(NAD_Uses_EC2(), 16);
    EXPECT_EQ(NAD_Uses_EC3(), 4);
    EXPECT_EQ(NAD_Uses_EC5(), 6); // 221, 222 (3), 224, 225
    EXPECT_EQ(NAD_Uses_EC6(), 0);
    EXPECT_EQ(NAD_Uses_EC9(), 2);
    EXPECT_EQ(NAD_Uses_988_999(), 4);
    EXPECT_EQ(NAD_Set_Verification_Counter(nullptr), Active);
}

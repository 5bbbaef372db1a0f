// The palette indices that sheets and lists name directly: they must be the indices
// the colour lookup gives for the same colours, or a text drawn "in red" by index and
// one drawn by looking up red would differ.
#include <gtest/gtest.h>

#include "ps_lists.h"

TEST(PsListColours, NamedIndicesAreThoseOfTheirColours) {
    struct Case {
        const char* name;
        int index;
        int r, g, b;
    };
    const Case cases[] = {
        {"BLACK_CI", BLACK_CI, 0, 0, 0},
        {"RED_CI", RED_CI, 255, 0, 0},
        {"WHITE_CI", WHITE_CI, 255, 255, 255},
    };
    for (const Case& c : cases) EXPECT_EQ(c.index, Nearest_Color_Index(c.r, c.g, c.b)) << c.name;
    EXPECT_NE(WHITE_CI, BLACK_CI);
    EXPECT_NE(WHITE_CI, RED_CI);
}

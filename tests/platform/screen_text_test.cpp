// Screen text: fixed widths and an installed measurer, the font stack, the scripted
// mouse.
#include <gtest/gtest.h>

#include <string>

#include "platform_record.h"
#include "screen_text.h"

TEST(PxScreenText, FixedWidthPerCharacter) {
    int rect[4] = {-1, -1, -1, -1};
    EXPECT_EQ(pxQTxX("Holz", 4, rect), 4 * TEXT_FIXED_CHAR_WIDTH);
    // The first pair of the rectangle holds the horizontal extent and the second pair the vertical
    // one.
    EXPECT_EQ(rect[0], 0);
    EXPECT_EQ(rect[1], 4 * TEXT_FIXED_CHAR_WIDTH);
    EXPECT_EQ(rect[3] - rect[2], TEXT_FIXED_HEIGHT);
    EXPECT_EQ(pxQTxX("Holz", 2, rect), 2 * TEXT_FIXED_CHAR_WIDTH); // the first n characters
    EXPECT_EQ(pxQTxX("Holz", -1, rect), 4 * TEXT_FIXED_CHAR_WIDTH);
    // A count beyond the end is limited to the four characters present, and the rectangle may be
    // left out.
    EXPECT_EQ(pxQTxX("Holz", 99, nullptr), 4 * TEXT_FIXED_CHAR_WIDTH);
    EXPECT_EQ(pxQTxX(nullptr, 3, rect), 0);
}

TEST(PxScreenText, MeasurerSeesTheCurrentFont) {
    std::string seen;
    platform::Set_Text_Measurer([&](const char* text, int n, int font) {
        seen = std::string(text, static_cast<size_t>(n)) + "@" + std::to_string(font);
        return 100;
    });
    Pop_RFont(0x11000);
    int rect[4];
    EXPECT_EQ(pxQTxX("abc", 2, rect), 100);
    // 0x11000 is 69632 in decimal. Only the two characters asked for reach the measurer.
    EXPECT_EQ(seen, "ab@69632");
    Push_RFont();
    pxQTxX("x", 1, rect);
    EXPECT_EQ(seen, "x@4096");
    // The measurer refers to the local string seen, so it must be removed before the test ends;
    // the fixed width then applies again.
    platform::Set_Text_Measurer({});
    EXPECT_EQ(pxQTxX("x", 1, rect), TEXT_FIXED_CHAR_WIDTH);
}

TEST(PxScreenText, FontStack) {
    EXPECT_EQ(Current_RFont(), RFONT_NORMAL);
    Pop_RFont(1);
    Pop_RFont(2);
    EXPECT_EQ(Current_RFont(), 2);
    Push_RFont();
    EXPECT_EQ(Current_RFont(), 1);
    Push_RFont();
    // One restore more than there were changes leaves the normal font in place.
    Push_RFont(); // nothing left to restore
    EXPECT_EQ(Current_RFont(), RFONT_NORMAL);
}

TEST(PxScreenText, ScriptedMouseThenReleased) {
    platform::Script_Mouse_Event(3, 4, 1);
    EXPECT_EQ(Get_Mouse_Event(), 1);
    EXPECT_EQ(M_XPOS, 3);
    EXPECT_EQ(M_YPOS, 4);
    // The position and button are read from globals that Get_Mouse_Event updates, so they are
    // checked after the call.
    EXPECT_EQ(Get_Mouse_Event(), 0); // no script left: the button counts as released
    EXPECT_EQ(M_LEFT, 0);
}

TEST(PxScreenText, IdleFunctionOfThePropertySheets) {
    static int calls = 0;
    Set_CallSometimesFunc_to_PS([] { ++calls; });
    ASSERT_NE(CallSometimesFunc_of_PS(), nullptr);
    CallSometimesFunc_of_PS()();
    EXPECT_EQ(calls, 1);
    Set_CallSometimesFunc_to_PS(nullptr);
    EXPECT_EQ(CallSometimesFunc_of_PS(), nullptr);
    // Nothing is cleared beforehand, so the count of two needs a record without earlier calls of
    // this function. Only the kind of argument is noted, not an address.
    const auto rec = platform::Recorded_Calls_Of("Set_CallSometimesFunc_to_PS");
    ASSERT_EQ(rec.size(), 2u);
    EXPECT_EQ(rec[0].args[0], "function");
    EXPECT_EQ(rec[1].args[0], "null");
}

/*
 * Checks how Add_Wrapped_Text_to_Area breaks a text into lines, places them in a scrollable area
 * and moves y on for the caller. Each case adds text with a fixed character width and reads the
 * lines back from the area's element list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/prop_sheet.h"
#include "platform/screen_text.h"
#include "platform_record.h"
#include "view_area.h"
#include "wrapped_text.h"

namespace {

class WrappedText : public ::testing::Test {
protected:
    void SetUp() override {
        propsheet::Reset_View_Areas();
        platform::Reset_Window_Library();
        // Ten pixels a character in every font.
        platform::Set_Text_Measurer([](const char*, int n, int) { return 10 * n; });
        Define_Prop_Sheet(0, 0, 640, 480, 1, 0, "Test", 10, 1);
        area = Create_Scrollable_View_Area(10, 20, 310, 220, 0, 1);
    }
    // Takes things down in reverse: the areas go before the sheet they were created on, and the
    // measurer last.
    void TearDown() override {
        Free_All_Scrollable_View_Areas();
        Undefine_Prop_Sheet();
        propsheet::Reset_View_Areas();
        platform::Reset_Window_Library();
        platform::Set_Text_Measurer(nullptr);
    }
    struct Line {
        std::string text;
        int y;
        bool operator==(const Line&) const = default;
    };
    // Walks the linked elements from the first on and copies text and upper edge, so the result
    // stays valid after the area is cleared.
    std::vector<Line> Lines() {
        std::vector<Line> lines;
        for (SVA_ELEMENT* e = Scrollable_View_Area_Slot(area)->first; e; e = e->next) lines.push_back({e->text, e->y1});
        return lines;
    }
    int area = -1;
};

TEST_F(WrappedText, LinesEndAtLineFeedsAndAfterTheLastBlankThatFits) {
    int y = 100;
    // 10 characters fit into 100 pixels.
    Add_Wrapped_Text_to_Area(area, 5, 100, &y, "Die Last wirkt\n\nsenkrecht auf die Platte", 4096, 0, 12);
    const std::vector<Line> expected = {
        {"Die Last ", 100}, {"wirkt", 112}, {"senkrecht ", 136}, {"auf die ", 148}, {"Platte", 160},
    };
    EXPECT_EQ(Lines().size(), expected.size());
    for (size_t i = 0; i < expected.size() && i < Lines().size(); ++i) {
        EXPECT_EQ(Lines()[i].text, expected[i].text) << i;
        EXPECT_EQ(Lines()[i].y, expected[i].y) << i;
    }
    EXPECT_EQ(y, 172); // six lines, the empty one included
}

TEST_F(WrappedText, AWordLongerThanTheWidthIsCutBeforeTheCharacterThatOverflows) {
    int y = 0;
    Add_Wrapped_Text_to_Area(area, 0, 40, &y, "Brettsperrholz", 4096, 0, 10);
    const std::vector<std::string> expected = {"Bret", "tspe", "rrho", "lz"};
    ASSERT_EQ(Lines().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Lines()[i].text, expected[i]);
    EXPECT_EQ(y, 40);
    // Narrower than one character: one character a line, no endless loop.
    y = 0;
    // Without this the four lines from above would be counted too.
    Clear_Scrollable_View_Area(area);
    Add_Wrapped_Text_to_Area(area, 0, 5, &y, "ab", 4096, 0, 10);
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(WrappedText, LinesHoldAtMost299Characters) {
    int y = 0;
    const std::string text(700, 'x');
    // The width has room for 10000 characters, so only the length limit breaks the text: 299 + 299
    // + 102 = 700.
    Add_Wrapped_Text_to_Area(area, 0, 100000, &y, text.c_str(), 4096, 0, 10);
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Lines()[0].text.size(), 299u);
    EXPECT_EQ(Lines()[2].text.size(), 102u);
}

} // namespace

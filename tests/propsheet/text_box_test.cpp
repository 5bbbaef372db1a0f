// The text box: word wrap and the line table, and the edit with scripted mouse, keys
// and clipboard.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "propsheet_fixture.h"
#include "short_edit.h"
#include "text_box.h"

using propsheet_test::Elements;
using propsheet_test::Press;
using propsheet_test::Sheet_With_Area;

namespace {

// A text box over the area's canvas from (10, 10) to (210, 110): on the screen
// (20, 30)-(220, 130), five lines shown besides the first ((100 - 22) / 14).
class TextBox : public Sheet_With_Area {
protected:
    void TearDown() override {
        Sheet_With_Area::TearDown();
        std::free(buffer_);
    }
    SVA_ELEMENT* Box(const char* text, int max_length) {
        std::free(buffer_);
        buffer_ = Alloc_Text_Copy(text, max_length);
        Clear_Scrollable_View_Area(area);
        Add_Text_Box_to_Scrollable_View_Area(area, 10, 10, 210, 110, buffer_, max_length, 0, 0xFFFFFF, 1, nullptr);
        Show_Scrollable_View_Area(area);
        return Elements(area).back();
    }
    TEXT_BOX_EDITOR* Editor() { return static_cast<TEXT_BOX_EDITOR*>(Elements(area).back()->data); }
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        const TEXT_BOX_EDITOR* ed = Editor();
        for (int i = 0; i + 1 < ed->line_count; ++i) out.emplace_back(ed->lines[i], ed->lines[i + 1]);
        return out;
    }
    // Clicks at (x, y) into the box, lets the keys be typed, and clicks outside.
    int Edit(int x, int y, const std::vector<int>& keys) {
        Press(x, y);
        platform::Script_Mouse(x, y, 0, 0, 0);
        for (int k : keys) platform::Script_Key(k);
        platform::Script_Mouse(260, 200, 1, 0, 0); // outside the box, inside the view
        return Handle_Scrollable_View_Area_Event(area);
    }
    char* buffer_ = nullptr;
};

} // namespace

TEST(AllocTextCopy, CopiesAtMostNBytesIntoAZeroedBuffer) {
    char* a = Alloc_Text_Copy("Brettsperrholz\n", 5);
    EXPECT_STREQ(a, "Brett");
    char* b = Alloc_Text_Copy(nullptr, 10);
    EXPECT_STREQ(b, "\n");
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(b[i], '\0');
    std::free(a);
    std::free(b);
}

TEST_F(TextBox, LinesBreakAfterTheLastBlankThatFitsOrWhereAWordOverflows) {
    // The box is 200 wide: 180 pixels of text, 25 characters of 7 pixels.
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Holz\n", {"Holz\n"}},
        {"\n", {"\n"}},
        {"aaaa bbbb cccc dddd eeee ffff\n", {"aaaa bbbb cccc dddd eeee ", "ffff\n"}},
        {"abcdefghijklmnopqrstuvwxyzABCD\n", {"abcdefghijklmnopqrstuvwxy", "zABCD\n"}},
        {"eins\n\nzwei\n", {"eins\n", "\n", "zwei\n"}},
    };
    for (const Case& c : cases) {
        Box(c.text, 100);
        EXPECT_EQ(Lines(), c.lines) << c.text;
    }
}

TEST_F(TextBox, LineTableGrowsFourfold) {
    std::string text;
    for (int i = 0; i < 60; ++i) text += "Zeile\n";
    Box(text.c_str(), 1000);
    EXPECT_EQ(Editor()->capacity, 200);
    EXPECT_EQ(Editor()->line_count, 61);
    EXPECT_EQ(Editor()->visible, 5);
}

TEST_F(TextBox, KeysEditTheCallersBuffer) {
    struct Case {
        const char* what;
        const char* text;
        int max_length;
        std::vector<int> keys;
        const char* result;
    };
    // The click at (22, 40) puts the cursor before the first byte.
    const Case cases[] = {
        {"typing", "Holz\n", 20, {'A', 13, 'b'}, "A\nbHolz\n"},
        {"Backspace at the start", "Holz\n", 20, {8}, "Holz\n"},
        {"Backspace", "Holz\n", 20, {333, 333, 8}, "Hlz\n"},
        {"Del on the final line feed", "Holz\n", 20, {373, 339}, "Holz\n"},
        {"Del", "Holz\n", 20, {339}, "olz\n"},
        {"End then typing", "Holz\nBau\n", 20, {335, 's'}, "Holzs\nBau\n"},
        {"Ctrl+End, Home, typing", "Holz\nBau\n", 20, {373, 327, '-'}, "Holz\n-Bau\n"},
        {"Down keeps the column", "Holz\nBau\n", 20, {333, 333, 336, '|'}, "Holz\nBa|u\n"},
        {"Ctrl+A then Ctrl+X leaves the line feed", "Holz\nBau\n", 20, {1, 24}, "\n"},
        {"a full text takes nothing", "Holz\n", 5, {'x', 13}, "Holz\n"},
        {"Ctrl+A then a character replaces all", "Holz\n", 20, {1, 'Q'}, "Q\n"},
    };
    for (const Case& c : cases) {
        Box(c.text, c.max_length);
        EXPECT_EQ(Edit(22, 40, c.keys), 0) << c.what;
        EXPECT_STREQ(buffer_, c.result) << c.what;
        EXPECT_EQ(Editor()->length, static_cast<int>(std::strlen(c.result))) << c.what;
    }
    EXPECT_EQ(platform::Clipboard_Text(), "Holz\nBau");
    EXPECT_EQ(Focused_Text_Box_Editor(), nullptr);
}

TEST_F(TextBox, PasteInsertsWhatTheLengthAllowsAndCopyTakesTheSelection) {
    RMXSetClipboardText(std::string(100, 'x').c_str());
    Box("Holz\n", 15); // room for 10 bytes
    Edit(22, 40, {22});
    EXPECT_STREQ(buffer_, "xxxxxxxxxxHolz\n");
    // A carriage return of the clipboard arrives as a line feed.
    RMXSetClipboardText("a\rb");
    Box("\n", 10);
    Edit(22, 40, {22});
    EXPECT_STREQ(buffer_, "a\nb\n");
    // Ctrl+C copies the selection, without changing the text.
    Box("Holz\n", 10);
    Edit(22, 40, {1, 3});
    EXPECT_EQ(platform::Clipboard_Text(), "Holz");
    EXPECT_STREQ(buffer_, "Holz\n");
}

TEST_F(TextBox, SpecialCharacterFromTheRightClickMenu) {
    Box("Holz\n", 20);
    platform::Script_Answer("Menue_Manager", 0);
    platform::Script_Answer("Get_UserSelected_SpecialCharacter", 0xC0);
    Press(22, 40);
    platform::Script_Mouse(22, 40, 0, 0, 0);
    platform::Script_Mouse(22, 40, 0, 1, 0); // right button
    platform::Script_Mouse(22, 40, 0, 0, 0);
    platform::Script_Mouse(260, 200, 1, 0, 0);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 0);
    EXPECT_STREQ(buffer_, "\xC0Holz\n");
    const auto menu = platform::Recorded_Calls_Of("Menue_Manager");
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_EQ(menu[0].args[0], "1");
}

TEST_F(TextBox, DraggingBelowTheBoxScrollsALineEveryFiftyMillisecondsToTheLastLines) {
    std::string text;
    for (int i = 0; i < 20; ++i) text += "Zeile\n";
    Box(text.c_str(), 1000);
    // 20 lines, six shown: the first shown line goes from 0 to 14.
    Press(30, 40);
    platform::Script_Mouse(30, 40, 0, 0, 0); // the click that opened the edit
    platform::Script_Mouse(30, 40, 1, 0, 0); // pressed again and dragged below the box
    for (int i = 0; i < 25; ++i) platform::Script_Mouse(60, 150, 1, 0, 0);
    platform::Script_Mouse(60, 150, 0, 0, 0);
    platform::Script_Mouse(260, 200, 1, 0, 0);
    platform::Clear_Recorded_Calls();
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 0);
    const auto sleeps = platform::Recorded_Calls_Of("RMXSleep");
    ASSERT_EQ(sleeps.size(), 14u);
    EXPECT_EQ(sleeps[0].args[0], "50");
    EXPECT_EQ(Editor()->first, 0); // the edit ends at the top again
}

TEST_F(TextBox, IndicatorsShowHowFullTheTextIsAndWhichPartIsShown) {
    std::string text;
    for (int i = 0; i < 20; ++i) text += "Zeile\n"; // 120 bytes
    Box(text.c_str(), 240);
    TEXT_BOX_EDITOR* ed = Editor();
    ed->first = 4;
    platform::Clear_Recorded_Calls();
    Draw_Text_Box_Scrollbar(ed);
    const auto bars = platform::Recorded_Calls_Of("pxRect");
    ASSERT_EQ(bars.size(), 2u);
    // Half full: 120 / 240 x (200 - 7) = 96.5 -> 96.
    EXPECT_EQ(bars[0].args, (std::vector<std::string>{"22", "127", "118", "128"}));
    // Lines 4 .. 9 of 20 on a track of 96 pixels: 32 + 96 x 4 / 20 = 51 to 32 + 10 / 20 x 96 = 80.
    EXPECT_EQ(bars[1].args, (std::vector<std::string>{"217", "51", "218", "80"}));
}

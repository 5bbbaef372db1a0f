#pragma once
// A property sheet with one scrollable view area, in the recording test mode, and the
// helpers the view-area tests share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform_record.h"
#include "prop_sheet_model.h"
#include "screen_text.h"
#include "text_box.h"
#include "view_area.h"

namespace propsheet_test {

// The elements of an area in list order.
inline std::vector<SVA_ELEMENT*> Elements(int area) {
    std::vector<SVA_ELEMENT*> out;
    for (SVA_ELEMENT* e = Scrollable_View_Area_Slot(area)->first; e; e = e->next) out.push_back(e);
    return out;
}

// The argument lists of the recorded calls of one name, in order.
inline std::vector<std::vector<std::string>> Calls(const char* name) {
    std::vector<std::vector<std::string>> out;
    for (const auto& c : platform::Recorded_Calls_Of(name)) out.push_back(c.args);
    return out;
}

inline void Reset() {
    propsheet::Reset_View_Areas();
    platform::Reset_Window_Library();
    platform::Clear_Recorded_Calls();
    platform::Clear_Scripted_Answers();
}

// The mouse as Edit_Prop_Sheet leaves it when the escape area of the view was
// pressed: at (x, y) with the left button held.
inline void Press(int x, int y) {
    platform::Script_Mouse_Event(x, y, 1);
    Get_Mouse_Event();
}

// A sheet at the screen's top-left with an area from (10, 20) to (310, 220) and a
// vertical slider: the view is (10, 20)-(293, 220), 283 x 200 pixels.
class Sheet_With_Area : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Define_Prop_Sheet(0, 0, 640, 480, 1, 0, "Test", 10, 1);
        area = Create_Scrollable_View_Area(10, 20, 310, 220, 0, 1);
        ASSERT_EQ(area, 0);
        platform::Clear_Recorded_Calls();
    }
    void TearDown() override {
        Free_All_Scrollable_View_Areas();
        Undefine_Prop_Sheet();
        Reset();
    }
    SCROLLABLE_VIEW_AREA& Slot() { return *Scrollable_View_Area_Slot(area); }
    int area = -1;
};

} // namespace propsheet_test

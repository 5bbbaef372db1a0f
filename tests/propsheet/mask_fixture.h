#pragma once
// A sheet with one scrollable view area that is the current mask area, and a fixed
// text measurer: 7 pixels a character in the normal fonts, 5 in the small font (base
// 4098), 8 in the fixed-cell font 0. A font that still carries a style bit measures
// 1000 pixels wider, so an adder that forgets to drop the style bits shows at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mask_helpers.h"
#include "mask_state.h"
#include "propsheet_fixture.h"

namespace mask_test {

inline int Fixed_Width(const char*, int n, int font) {
    const int base = font & 0xFFFF;
    const int pitch = base == 0 ? 8 : (base & 0xFFF) == 2 ? 5 : 7;
    return n * pitch + ((font & 0x70000) ? 1000 : 0);
}

class Mask_Area : public propsheet_test::Sheet_With_Area {
protected:
    void SetUp() override {
        Sheet_With_Area::SetUp();
        platform::Set_Text_Measurer(Fixed_Width);
        Begin_Mask_Area(area);
    }
    void TearDown() override {
        platform::Set_Text_Measurer({});
        Sheet_With_Area::TearDown();
    }
    std::vector<SVA_ELEMENT*> All() { return propsheet_test::Elements(area); }
    SVA_ELEMENT* Last() { return Slot().last; }
    int Grey() const { return Nearest_RGB_Color(198, 195, 198); }
    std::vector<int> Last_Rect() const {
        const int* r = Mask_State().last_element;
        return {r[0], r[1], r[2], r[3], r[4]};
    }
};

} // namespace mask_test

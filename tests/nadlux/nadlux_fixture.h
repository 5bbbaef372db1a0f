#pragma once
// The annex editor on folders laid out as the environment lays them out: the shipped
// annexes in the data folder, an empty user folder, TEMP for the preview.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "nad_list.h"
#include "nad_parameter_set.h"
#include "nadlux_sheet.h"
#include "platform_record.h"
#include "screen_text.h"
#include "short_edit.h"
#include "store_folders.h"
#include "test_support.h"
#include "view_area.h"

namespace nadlux_test {

// Runs once per Edit_Prop_Sheet of the editor, before the sheet takes its scripted code:
// the test acts there as a person would before pressing a button.
inline std::function<void(int call)>& Before_Edit() {
    static std::function<void(int)> fn;
    return fn;
}

inline void Call_Before_Edit() {
    static int call = 0;
    if (Before_Edit()) Before_Edit()(call);
    ++call;
}

// A press and release of the left button at a screen point, for the next area event.
inline void Click(int x, int y) {
    platform::Script_Mouse_Event(x, y, 1);
    platform::Script_Mouse_Event(x, y, 0);
}

// Scrolls the field bound to value into the page's view; true with the screen point
// that hits it.
inline bool Field_Screen_Point(const double* value, int* x, int* y) {
    const int area = NAD_Lux_Page_Area();
    for (SVA_ELEMENT* e = Scrollable_View_Area_Slot(area)->first; e; e = e->next) {
        if (e->kind != SVA_FLOAT_FIELD || e->number != value) continue;
        Scroll_Rect_into_Scrollable_View_Area(area, e->x1, e->y1 - 40, e->x1 + 60, e->y1 + 40);
        int ox = 0, oy = 0, sx = 0, sy = 0;
        Get_Screen_Origin_of_Scrollable_View_Area(area, &ox, &oy);
        Inquire_Scroll_of_Scrollable_View_Area(area, &sx, &sy);
        *x = ox + e->x1 + 4 - sx;
        *y = oy + e->y1 - 4 - sy;
        return true;
    }
    return false;
}

// Clicks the field bound to value; the short editor then takes the typed text, ended by
// a click elsewhere.
inline void Type_Into_Field(double* value, const std::string& typed) {
    int x = 0, y = 0;
    if (!Field_Screen_Point(value, &x, &y)) {
        ADD_FAILURE() << "no field for the value";
        return;
    }
    Click(x, y);
    platform::Script_Short_Edit(typed, 0);
}

class NadLux : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        for (const char* file : {"Deutschland.NAD", "Standard.NAD"})
            fs::copy_file(fs::path(J7_SOURCE_DIR) / "data/rmxdata/NAD" / file, fs::path(folders.data()) / "NAD" / file);
        Set_CallSometimesFunc_to_PS(Call_Before_Edit);
    }
    void TearDown() override {
        Set_CallSometimesFunc_to_PS(nullptr);
        Before_Edit() = nullptr;
    }
    void Answers(std::initializer_list<int> codes) {
        for (int code : codes) platform::Script_Answer("Edit_Prop_Sheet", code);
    }
    std::string User_File(int n) const { return folders.user_folder(false) + "/" + std::to_string(n) + ".NAD"; }
    nadstore::StoreFolders folders;
    j7test::TempDir temp;
    j7test::ScopedEnv temp_env{"TEMP", temp.path().c_str()};
};

} // namespace nadlux_test

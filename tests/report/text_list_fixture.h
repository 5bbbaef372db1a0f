#pragma once
// The report's text writers from their start state for every test: text lists, key
// and literature lists, graphic writer, margins, position slots, list style.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "list_file_fixture.h"
#include "lqt_grafic.h"
#include "lqt_key_list.h"
#include "lqt_layout.h"
#include "lqt_list.h"
#include "lqt_literature.h"
#include "lqt_paragraph.h"
#include "lqt_symbol_block.h"
#include "lqt_text_list.h"

namespace textlisttest {

class Writers : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Lqt_Text_List_Reset();
        Lqt_Key_Clear();
        Lqt_Key_Save_Count();
        Lqt_Literature_Clear();
        Lqt_Set_Symbol_Folder("");
        Lqt_Grafic_State() = LQT_GRAFIC_STATE{};
        Lqt_Free_All_Positions();
        Lqt_Set_Left_Margin(nullptr, 0);
        Lqt_Set_Right_Margin(nullptr, 0);
        Lqt_Set_Text_Width(LQT_TEXT_WIDTH_DEFAULT);
        Lqt_Set_List_Style(LQT_STYLE_PLAIN);
        Lqt_Para_Reset_Attributes();
    }
};

// The bytes that calls write into a fresh list file (layout records and the text
// writers' own output for the expected texts).
inline std::string Out(const std::function<void(FILE*)>& calls) { return Written_List(calls); }

// The frame of a framed list: a graphic block of w x h cm at scale 1 with the
// rectangle's four sides (left, top, right, bottom), ended by " -1".
inline std::string Frame_Block(double w, double h) {
    char text[512];
    std::snprintf(text, sizeof text,
                  "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n%lf %lf %lf %lf\n"
                  " 1  %lf %lf %lf %lf\n 1  %lf %lf %lf %lf\n 1  %lf %lf %lf %lf\n 1  %lf %lf %lf %lf\n -1\n",
                  0.0, w, 0.0, h, 0.0, 0.0, 0.0, h, 0.0, h, w, h, w, h, w, 0.0, w, 0.0, 0.0, 0.0);
    return text;
}

} // namespace textlisttest

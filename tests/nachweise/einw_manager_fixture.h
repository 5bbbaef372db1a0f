#pragma once
// Runs of the actions manager driven by sheet turns: each turn is what a person does while
// a sheet waits (a click on a button, a typed value, a click in the tree) and ends with the
// code the sheet returns.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "einw_fresh.h"
#include "einw_manager.h"
#include "einw_manager_state.h"
#include "einw_pages.h"
#include "einw_tree.h"
#include "einw_tree_rows.h"
#include "lastschema.h"
#include "platform_record.h"
#include "prop_sheet_model.h"
#include "ps_lists.h"
#include "screen_text.h"

class EinwManagerRun : public EinwFresh {
protected:
    void SetUp() override {
        EinwFresh::SetUp();
        platform::Reset_Prop_Sheets();
        const int none[LASTSCHEMA_SLOTS] = {};
        Set_Lastschema_Flags(none, 0, LASTSCHEMA_SLOTS);  // no assistant unless a case offers schemes
        Set_Einw_Norm_and_Imperf_Flags(0, 3);
    }
    void TearDown() override {
        EXPECT_EQ(platform::Queued_Sheet_Turns(), 0) << "a scripted turn was never taken";
        Delete_Einw_Tree();
        platform::Reset_Prop_Sheets();
        EinwFresh::TearDown();
    }

    // A person's action while the next sheet waits.
    static void Turn(std::function<int()> turn) { platform::Script_Sheet_Turn(std::move(turn)); }
    // A click on a button (the code it returns).
    static void Press(int code) {
        Turn([code] { return code; });
    }
    // Types into the index-th element of a code and returns `answer`.
    static void Type(int code, const std::string& text, int answer, int index = 0) {
        Turn([=] {
            platform::Script_Sheet_Edit(platform::Sheet_Element_of_Code(code, index), text);
            return answer;
        });
    }
    // A click on an object's item in the tree.
    static void Click(EINW_TREE_ITEM* item) {
        Turn([item] {
            TREEVIEW* tree = Get_Einw_Tree();
            platform::Post_Tree_Event(tree, static_cast<TREEVIEW_ITEM*>(*item), TREEVIEW_EVENT_SELECT);
            return platform::Tree_Area(tree).code;
        });
    }
    // The activity of the manager's button of a code while the sheet waits.
    static int Button_Activity(int code) {
        return platform::Element_Activity(platform::Sheet_Element_of_Code(code, 0));
    }
    // The texts of the tree's items, also below closed ones, indented two blanks a level.
    static std::vector<std::string> Tree_Texts() {
        std::vector<std::string> out;
        for (const platform::Tree_Row& r : All_Tree_Rows(Get_Einw_Tree()))
            out.push_back(std::string(static_cast<size_t>(2 * r.depth), ' ') + r.item->text);
        return out;
    }
    static std::vector<std::string> Message_Lines() {
        std::vector<std::string> out;
        for (const auto& c : platform::Recorded_Calls_Of("Draw_Message"))
            for (const std::string& line : c.args) out.push_back(line);
        for (const auto& c : platform::Recorded_Calls_Of("Answer_is_Yes"))
            for (size_t i = 1; i < c.args.size(); ++i) out.push_back(c.args[i]);
        return out;
    }
    static std::vector<std::string> Sheet_Titles() {
        std::vector<std::string> out;
        for (const auto& c : platform::Recorded_Calls_Of("Define_Prop_Sheet")) out.push_back(c.args[6]);
        return out;
    }
};

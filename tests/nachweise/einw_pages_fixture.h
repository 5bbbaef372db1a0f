#pragma once
// The manager's pages on a sheet made by the test, with the fatigue and load-duration
// options on. A person's edit is a sheet turn: it types into the element of a code, the
// sheet returns the code, and the manager hands it to the pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "einw_fresh.h"
#include "einw_manager_state.h"
#include "einw_page_einwirkung.h"
#include "einw_pages.h"
#include "einw_tree.h"
#include "einw_tree_rows.h"
#include "platform_record.h"
#include "prop_sheet_model.h"
#include "ps_lists.h"
#include "screen_text.h"

// Activities of an element: active, greyed, hidden.
namespace einw_activity {
inline constexpr int A = 1, G = -1, H = 0;
}

class EinwPages : public EinwFresh {
protected:
    void SetUp() override {
        EinwFresh::SetUp();
        platform::Reset_Prop_Sheets();
        Set_Einw_Fatigue_Option(1);
        Set_Einw_KLED_Option(1);
        Set_Einw_Manager_Args(nullptr);
        Define_Prop_Sheet(0, 0, 630, 530, 1, 0, "Verwaltung der Einwirkungen", 20, 1);
        Create_Einwirkung_Page_Elements(333, 71);
        Create_Lastfall_Page_Elements(333, 71);
        Create_Ordner_Page_Elements(333, 71);
        Create_Imperfektion_Page_Elements(333, 71);
        platform::Clear_Recorded_Calls();
    }
    void TearDown() override {
        Forget_Einw_Page_Elements();
        Delete_Einw_Tree();
        platform::Reset_Prop_Sheets();
        EinwFresh::TearDown();
    }

    // The element of a page's code (the index-th of that code).
    static int El(int code, int index = 0) { return platform::Sheet_Element_of_Code(code, index); }
    static int Activity(int code, int index = 0) { return platform::Element_Activity(El(code, index)); }
    static const platform::Element& E(int code, int index = 0) { return *platform::Find_Element(El(code, index)); }

    // A person types into the element and the sheet returns its code to the manager.
    static void Type(int code, const std::string& text, int index = 0) {
        platform::Script_Sheet_Turn([code, text, index] {
            platform::Script_Sheet_Edit(platform::Sheet_Element_of_Code(code, index), text);
            return code;
        });
        Einw_Page_Event(Edit_Prop_Sheet());
    }
    // A click on the index-th button of a code (alternatives: the value index + 1).
    static void Click(int code, int index) { Type(code, "1", index); }

    // Every text drawn since the last clearing of the record.
    static std::vector<std::string> Drawn_Texts() {
        std::vector<std::string> texts;
        for (const auto& c : platform::Recorded_Calls_Of("Draw_Funny_Text_to_PS")) texts.push_back(c.args[2]);
        return texts;
    }
    static bool Drawn(const std::string& text) {
        for (const std::string& t : Drawn_Texts())
            if (t == text) return true;
        return false;
    }
    // The colour a text was drawn in last (-1 when it was not drawn).
    static int Drawn_Colour(const std::string& text) {
        int colour = -1;
        for (const auto& c : platform::Recorded_Calls_Of("Draw_Funny_Text_to_PS"))
            if (c.args[2] == text) colour = std::stoi(c.args[4]);
        return colour;
    }
    static std::vector<std::string> Entries(int code) {
        std::vector<std::string> out;
        for (const auto& e : platform::Stringlist_Entries(El(code))) out.push_back(e.text);
        return out;
    }
    // The item hangs directly under the item `parent`.
    static bool Under(EINW_TREE_ITEM item, EINW_TREE_ITEM parent) {
        const auto rows = All_Tree_Rows(Get_Einw_Tree());
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].item != item) continue;
            for (size_t j = i; j-- > 0;)
                if (rows[j].depth == rows[i].depth - 1) return rows[j].item == parent;
        }
        return false;
    }
    // The messages shown (title and lines).
    static std::vector<std::vector<std::string>> Messages() {
        std::vector<std::vector<std::string>> out;
        for (const auto& c : platform::Recorded_Calls_Of("Draw_Message")) out.push_back(c.args);
        return out;
    }
};

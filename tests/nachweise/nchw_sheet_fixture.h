#pragma once
// Test base for the verification sheets: the generator's fresh state (an empty action
// model, empty selection tables, no verifications) plus the verification library as it
// starts (no types read, default settings and configuration), and the window library
// (sheets, fonts, mouse, view areas) as the program starts it, in the recording test
// mode where every character is 7 pixels wide. Small models are built with Model().
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "counted_alloc.h"
#include "einw_model_fixture.h"
#include "lastauswahl.h"
#include "nachweis_val.h"
#include "nchw_fresh.h"
#include "lkomgen_fresh.h"
#include "nchw_config.h"
#include "nchw_data.h"
#include "nchw_globals.h"
#include "nchw_typ.h"
#include "nchw_typ_tree.h"
#include "platform_record.h"
#include "prop_sheet_model.h"
#include "ps_lists.h"
#include "rmx_env.h"
#include "screen_text.h"
#include "textfile_trim.h"
#include "ttool_strings.h"
#include "view_area.h"

class NchwSheetFresh : public LkomGenFresh {
protected:
    void SetUp() override {
        LkomGenFresh::SetUp();
        Get_Nchw_Config(&config_);
        privat_ = CurOb_Privat_Datapath();
        Nchw_Library_As_It_Starts();
        platform::Reset_Window_Library();
        propsheet::Reset_View_Areas();
        platform::Clear_Recorded_Calls();
        platform::Clear_Scripted_Answers();
    }
    void TearDown() override {
        Free_Nachweis_Data();
        Free_Nachweis_Typ_Tree();
        Set_Nchw_Config(&config_);
        Set_CurOb_Privat_Datapath(privat_.c_str());
        platform::Reset_Window_Library();
        propsheet::Reset_View_Areas();
        LkomGenFresh::TearDown();
    }

    // The shipped type file (data/private/nachweis.def).
    static void Use_Shipped_Types() {
        Set_CurOb_Privat_Datapath(J7_SOURCE_DIR "/data/private");
        Read_Nachweis_Def();
    }

    // Small models: actions, load cases and imperfections with running numbers.
    static EINW_DATA* Action(const char* name, int kind, int category = 1) {
        return Einw_Model_Fixture::Action(name, kind, category);
    }
    static EINW_LASTFALL* Case(const char* name, EINW_DATA* action) {
        return Einw_Model_Fixture::Case(name, action, nullptr);
    }
    static EINW_IMPERF* Imperf(const char* name) { return Einw_Model_Fixture::Imperf(name); }
    // The actions G (permanent), Q (imposed, category 1) and W (wind, category 8) with one
    // load case each, "g", "q", "w" (numbers 1 to 3).
    static void Permanent_Imposed_Wind() {
        Case("g", Action("G", EINW_KIND_STAENDIG));
        Case("q", Action("Q", EINW_KIND_VERAENDERLICH, 1));
        Case("w", Action("W", EINW_KIND_VERAENDERLICH, 8));
    }
    // The selection tables of the model as it stands.
    static void Tables() { Build_Lastauswahl_Tables(0); }

    // Verifications and their objects, as the readers leave them.
    static NCHW_DATA* Nachweis(int number, int type_id, const char* name = "Nachweis") {
        NCHW_DATA* v = New_Nachweis();
        v->number = number;
        v->typ = Find_Nachweis_Typ(type_id);
        Copy_String_Bounded(v->name, name, sizeof v->name);
        Pad_To_Length(v->name, NCHW_NAME_LEN);
        v->active = 1;
        v->tree_state = 2;
        for (int i = 0; v->typ && i < NCHW_OPTION_VALUES; ++i) v->option_value[i] = v->typ->buttons[i].preset;
        return v;
    }
    static NCHW_EXTR* Rule(NCHW_DATA* v, int number, const char* name, int standard = 2, int situation = 0) {
        NCHW_EXTR* e = New_Extr(v);
        e->number = number;
        Copy_String_Bounded(e->name, name, sizeof e->name);
        Pad_To_Length(e->name, NCHW_RULE_NAME_LEN);
        e->standard = standard;
        e->situation = situation;
        e->rule = e->rule_default = NCHW_RULE_EUROCODE;
        e->kind = e->kind_default = NCHW_KIND_ULTIMATE;
        ++v->n_extr;
        return e;
    }
    // The rule's rows, allocated as the reader allocates them.
    static void Extr_Rows(NCHW_EXTR* e, const std::vector<NCHW_EXTR_ROW>& rows) {
        e->n_rows = static_cast<int>(rows.size());
        e->rows = static_cast<NCHW_EXTR_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "NCHW", rows.size(), sizeof(NCHW_EXTR_ROW)));
        std::copy(rows.begin(), rows.end(), e->rows);
    }
    static NCHW_LKOM* Lkom(NCHW_DATA* v, int number, const char* name) {
        NCHW_LKOM* k = New_Lkom(v);
        k->number = number;
        k->owner = v;
        Copy_String_Bounded(k->name, name, sizeof k->name);
        Pad_To_Length(k->name, NCHW_RULE_NAME_LEN);
        k->rule = k->rule_default = NCHW_RULE_EUROCODE;
        k->kind = k->kind_default = NCHW_KIND_ULTIMATE;
        k->combination = k->combination_default = 1;
        ++v->n_lkom;
        return k;
    }
    static NCHW_LKOMGEN* Gen(NCHW_DATA* v, int number, const char* name, int n_generated = 0) {
        NCHW_LKOMGEN* g = New_LkomGen(v);
        g->number = number;
        g->owner = v;
        g->n_generated = n_generated;
        Copy_String_Bounded(g->name, name, sizeof g->name);
        Pad_To_Length(g->name, NCHW_RULE_NAME_LEN);
        ++v->n_lkomgen;
        return g;
    }
    // The element with the return code on the innermost sheet that has one, -1 none;
    // its activity (-2 when there is none).
    static int Element_Of(int code, int index = 0) { return platform::Sheet_Element_of_Code(code, index); }
    static int Activity_Of(int code, int index = 0) {
        const platform::Element* e = platform::Find_Element(Element_Of(code, index));
        return e ? e->activity : -2;
    }

    // Texts drawn with pxText, as (x, y, text).
    struct Drawn {
        int x, y;
        std::string text;
        bool operator==(const Drawn&) const = default;
    };
    static std::vector<Drawn> Texts() {
        std::vector<Drawn> out;
        for (const auto& c : platform::Recorded_Calls_Of("pxText"))
            out.push_back({std::stoi(c.args[0]), std::stoi(c.args[1]), c.args[2]});
        return out;
    }
    static const Drawn* Find_Text(const std::vector<Drawn>& texts, const std::string& text) {
        for (const Drawn& d : texts)
            if (d.text == text) return &d;
        return nullptr;
    }
    // The message boxes' lines in the order they were filled.
    static std::vector<std::string> Message_Lines() {
        std::vector<std::string> out;
        for (const auto& c : platform::Recorded_Calls_Of("Fill_Message")) out.push_back(c.args.empty() ? "" : c.args[0]);
        return out;
    }

private:
    NCHW_CONFIG config_{};
    std::string privat_;
};

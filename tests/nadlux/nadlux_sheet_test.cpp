// The annex editor's sheet driven in the recording test mode: pages, saving, closing with
// and without changes, the preview; and an annex edited there, chosen for a joint,
// changing the joint's utilisation.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core_charset.h"
#include "nadlux_fixture.h"
#include "nadlux_preview.h"

#include "design/berechnung.h"
#include "design_verbinder/verbinder_fuge.h"

namespace {

using nadlux_test::Before_Edit;
using nadlux_test::NadLux;
using nadlux_test::Type_Into_Field;

// The X-fix C 45 joint of the connector tests under one load case, the self weight
// n_yy = 10 kN/m, with the annex that is current; returns the utilisation of its
// verification.
double Xfix_Utilisation() {
    Act_NAD_EC5 = NAD_Get_EC5();
    auto d = Verbinderfuge(STOSSTYP_XFIX_C45);
    d->stoss.a1 = 100.0;
    Lastfall(*d, 0, 10.0);
    EXPECT_EQ(d->calculate(), 0);
    const auto results = Eintraege(*d);
    EXPECT_EQ(results.size(), 1u);
    return results.empty() ? 0.0 : results[0].u;
}

TEST_F(NadLux, EditedConnectionFactorReachesTheJointByItsRatio) {
    const std::string shipped = j7test::Read_File(folders.data() + "/NAD/Deutschland.NAD");
    NAD_Set_Current_By_Name("Deutschland");
    ASSERT_EQ(NAD_Get_EC5()->gamma_M_connections, 1.3);
    // R_d = 14000 N · √(k_mod,1 · k_mod,2) / γM with the permanent class (0.6 in service class
    // 1, 0.5 in class 3): 14000 · √0.30 / 1.3 = 5898.5506 N; F = 1.35 · 10 kN/m · 100 mm
    // = 1350 N per connector; u = 1350 / 5898.5506 = 0.228870 (the single force's square,
    // the interaction, stays below it).
    const double u_deutschland = Xfix_Utilisation();
    EXPECT_NEAR(u_deutschland, 0.22886978295751584, 1e-12);
    NAD_Set_Current_By_Name("Deutschland");

    // In the editor: the page EC 5 (shown first), γM of connections typed in, the name,
    // Speichern, Schließen.
    Before_Edit() = [](int call) {
        if (call == 0) {
            EXPECT_EQ(NAD_Lux_Page(), 3);
            EXPECT_STREQ(NAD_Lux_Name(), "Deutschland");
            Type_Into_Field(&NAD_Get_EC5()->gamma_M_connections, "1,6");
            platform::Script_Sheet_Edit(NAD_Lux_Name_Element(), "Hallen mit NA");
        }
    };
    Answers({NAD_LUX_AREA_EVENT, NAD_LUX_NAME_EVENT, NAD_LUX_SAVE_EVENT, NAD_LUX_CLOSE_EVENT});
    EXPECT_EQ(NAD_Lux_Sheet(), 0);
    EXPECT_TRUE(platform::Recorded_Calls_Of("Answer_is_Yes").empty()); // saved: nothing to ask
    ASSERT_TRUE(std::filesystem::exists(User_File(1)));
    EXPECT_STREQ(NAD_Current_Name(), "Hallen mit NA");
    EXPECT_EQ(j7test::Read_File(folders.data() + "/NAD/Deutschland.NAD"), shipped);

    // Chosen for the joint, as the selection dialog's OK does: read from its file.
    NAD_Set_Current_By_Name("Deutschland");
    NAD_Set_Current_By_Name("Hallen mit NA");
    EXPECT_EQ(NAD_Get_EC5()->gamma_M_connections, 1.6);
    EXPECT_EQ(NAD_Current_Set()->national, 1);
    // 14000 · √0.30 / 1.6 = 4792.5724 N; u = 1350 / 4792.5724 = 0.2816859
    const double u_user = Xfix_Utilisation();
    EXPECT_NEAR(u_user, 0.28168588671694257, 1e-12);
    EXPECT_NEAR(u_user / u_deutschland, 1.6 / 1.3, 1e-12);
}

TEST_F(NadLux, SavingTwiceKeepsOneFileAndRefusedNamesWriteNothing) {
    NAD_Set_Current_By_Name("Deutschland");
    Before_Edit() = [](int call) {
        if (call == 0) {
            NAD_Get_EC5()->gamma_M_glulam = 1.25;
            platform::Script_Sheet_Edit(NAD_Lux_Name_Element(), "Deutschland"); // the shipped name
        }
        if (call == 2) platform::Script_Sheet_Edit(NAD_Lux_Name_Element(), "  Mein NA ");
        if (call == 4) NAD_Get_EC5()->gamma_M_glulam = 1.2;
    };
    Answers({NAD_LUX_NAME_EVENT, NAD_LUX_SAVE_EVENT, NAD_LUX_NAME_EVENT, NAD_LUX_SAVE_EVENT, NAD_LUX_SAVE_EVENT,
             NAD_LUX_CLOSE_EVENT});
    NAD_Lux_Sheet();
    EXPECT_EQ(platform::Recorded_Calls_Of("PrintMessage").size(), 1u); // the refusal
    EXPECT_TRUE(std::filesystem::exists(User_File(1)));
    EXPECT_FALSE(std::filesystem::exists(User_File(2)));
    EXPECT_STREQ(NAD_Current_Name(), "Mein NA");
    EXPECT_EQ(NAD_Get_EC5()->gamma_M_glulam, 1.2);
}

// A name that holds the bytes which open and close a quoted text (what the field stored
// for » and « before, or a name handed over by another program) is saved as the file
// keeps it, with the double quote in their place: the annex is found again under that
// name and stays current with its values, and a second "Speichern" replaces its file (the
// name read back as "Test ", the editor switched to "Deutschland" and wrote a second
// annex).
TEST_F(NadLux, ANameWithTheQuoteBytesIsSavedAsTheFileKeepsItAndFoundAgain) {
    NAD_Set_Current_By_Name("Deutschland");
    Before_Edit() = [](int call) {
        if (call == 0) {
            NAD_Get_EC5()->gamma_M_glulam = 1.25;
            platform::Script_Sheet_Edit(NAD_Lux_Name_Element(), "Test \xAFLux\xAE ,Zitat\" \x84\x94\x81\xE1");
        }
    };
    Answers({NAD_LUX_NAME_EVENT, NAD_LUX_SAVE_EVENT, NAD_LUX_SAVE_EVENT, NAD_LUX_CLOSE_EVENT});
    NAD_Lux_Sheet();
    const char* stored = "Test \"Lux\" ,Zitat\" \x84\x94\x81\xE1";
    EXPECT_TRUE(platform::Recorded_Calls_Of("PrintMessage").empty());
    for (const auto& call : platform::Recorded_Calls_Of("Define_Prop_Sheet")) EXPECT_NE(call.args.at(6), "Warnung");
    EXPECT_TRUE(std::filesystem::exists(User_File(1)));
    EXPECT_FALSE(std::filesystem::exists(User_File(2)));
    const std::string file = j7test::Read_File(User_File(1));
    EXPECT_EQ(file.substr(0, file.find("\n\n#EC0")), std::string("NAD/Version 1\n\n 18 \xAE") + stored + "\xAF 1\n");
    EXPECT_STREQ(NAD_Current_Name(), stored);
    EXPECT_STREQ(NAD_Lux_Name(), stored);
    EXPECT_EQ(NAD_Get_EC5()->gamma_M_glulam, 1.25);
    NAD_Build_List();
    ASSERT_EQ(NAD_List_Count(), 3);
    EXPECT_STREQ(NAD_List_Name(2), stored);
}

TEST_F(NadLux, ClosingWithUnsavedChangesAsksFirst) {
    NAD_Set_Current_By_Name("Deutschland");
    Before_Edit() = [](int call) {
        if (call == 0) NAD_Get_EC9()->C = 1.3;
    };
    platform::Script_Answer("Answer_is_Yes", 0); // no: the sheet stays
    platform::Script_Answer("Answer_is_Yes", 1);
    Answers({NAD_LUX_CLOSE_EVENT, NAD_LUX_CLOSE_EVENT});
    EXPECT_EQ(NAD_Lux_Sheet(), 0);
    EXPECT_EQ(platform::Recorded_Calls_Of("Answer_is_Yes").size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(User_File(1)));
}

TEST_F(NadLux, ClosingWithoutChangesAsksNothingEvenAfterTheConcretePage) {
    NAD_Set_Current_By_Name("Deutschland");
    // The concrete page fixes k and k_m of the fire block under national rules; that is
    // no change of the user's.
    NAD_Get_EC2()->k_hsc = 0.9;
    Answers({NAD_LUX_FIRST_PAGE_EVENT + 1, NAD_LUX_FIRST_PAGE_EVENT + 5, NAD_LUX_CLOSE_EVENT});
    Before_Edit() = [](int call) {
        if (call == 1) {
            EXPECT_EQ(NAD_Lux_Page(), 1);
        } else if (call == 2) {
            EXPECT_EQ(NAD_Lux_Page(), 5);
        }
    };
    NAD_Lux_Sheet();
    EXPECT_TRUE(platform::Recorded_Calls_Of("Answer_is_Yes").empty());
}

TEST_F(NadLux, PagesShowTheirPartsSheet) {
    NAD_Set_Current_By_Name("Deutschland");
    struct Page {
        int page;
        double* field;
    };
    static const Page pages[] = {
        {0, &NAD_Get_EC0()->building_gamma[0][0][0]}, {1, &NAD_Get_EC2()->gamma_c[0]},
        {2, &NAD_Get_EC3()->ec3_1.gamma_M0},          {3, &NAD_Get_EC5()->gamma_M_connections},
        {4, &NAD_Get_EC6()->gamma_M},                 {5, &NAD_Get_EC9()->gamma_M0},
    };
    Before_Edit() = [](int call) {
        if (call == 0) return;
        const Page& p = pages[call - 1];
        EXPECT_EQ(NAD_Lux_Page(), p.page);
        bool found = false;
        for (SVA_ELEMENT* e = Scrollable_View_Area_Slot(NAD_Lux_Page_Area())->first; e; e = e->next)
            found = found || (e->kind == SVA_FLOAT_FIELD && e->number == p.field && *e->active == 1);
        EXPECT_TRUE(found) << p.page;
    };
    for (const Page& p : pages) platform::Script_Answer("Edit_Prop_Sheet", NAD_LUX_FIRST_PAGE_EVENT + p.page);
    Answers({NAD_LUX_CLOSE_EVENT});
    NAD_Lux_Sheet();
    std::vector<std::string> members;
    for (const auto& c : platform::Recorded_Calls_Of("Draw_Funny_Text_to_PS")) members.push_back(c.args[2]);
    EXPECT_EQ(members, (std::vector<std::string>{
                           "Name:", "EC 0", "EC 2", "EC 3", "EC 5", "EC 6", "EC 9",
                           "Der Holzstoß (J7-ZOBR) liest die Seiten EC 0, EC 2 und EC 6 nicht: seine"_ct,
                           "Lastkombinationen rechnen mit den Teilsicherheits- und Kombinationsbeiwerten seiner "
                           "Tabellen."_ct}));
}

TEST_F(NadLux, PreviewHandsTheSixPrintsToTheListPreviewer) {
    NAD_Set_Current_By_Name("Deutschland");
    Answers({NAD_LUX_PREVIEW_EVENT, NAD_LUX_CLOSE_EVENT});
    NAD_Lux_Sheet();
    const auto viewed = platform::Recorded_Calls_Of("Quick_LQT_View");
    ASSERT_EQ(viewed.size(), 1u);
    EXPECT_EQ(viewed[0].args[1], temp.path() + "/NAD-Lux.lqt");
    const std::string list = j7test::Read_File(viewed[0].args[1]);
    // one heading of each print, in the order of the register
    size_t at = 0;
    for (const char* heading : {" Lastfaktoren (Hochbau) des nationalen Anhangs", " EN 1992-1-1 (EC 2, Hochbau)",
                                " EN 1993-1-1 (EC 3, Hochbau), NA Deutschland",
                                " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)", " EN 1996-1-1 (EC 6)",
                                " EN 1999-1-1 (EC 9)"}) {
        const size_t found = list.find(heading, at);
        EXPECT_NE(found, std::string::npos) << heading;
        if (found != std::string::npos) at = found;
    }
    EXPECT_NE(list.find("#CONTENTS\n Nationaler Anhang Deutschland \n"), std::string::npos);
}

TEST_F(NadLux, DisplayOptionsOpenFromTheSheet) {
    NAD_Set_Current_By_Name("Deutschland");
    Answers({NAD_LUX_OPTIONS_EVENT, 9, NAD_LUX_CLOSE_EVENT}); // the options' cancel key
    NAD_Lux_Sheet();
    std::vector<std::string> titles;
    for (const auto& call : platform::Recorded_Calls_Of("Define_Prop_Sheet")) titles.push_back(call.args[6]);
    EXPECT_EQ(titles, (std::vector<std::string>{"Nationalen Anhang bearbeiten", "Darstellungsoptionen"}));
}

} // namespace

// The building and steel load schemes: the structures their generators append, exactly,
// for the cases their descriptions name, and the ids and numbers continued after what the
// model holds.
#include <gtest/gtest.h>

#include <functional>

#include "core_charset.h"
#include "einw_fresh.h"
#include "einw_host.h"
#include "einw_lookup.h"
#include "lastschema_dump.h"
#include "lastschema_generate.h"
#include "lastschema_hochbau.h"
#include "lastschema_stahlbau.h"
#include "nchw_globals.h"

namespace {

// Builds the text that Dump_Actions prints, so whole lists can be compared at once. The tree state
// is fixed at t2, which the expected actions share. Number and id are separate arguments because
// they drift apart once actions have been deleted.
std::string Line_A(int number, int id, const char* name, int kind, int category) {
    return std::to_string(number) + " id" + std::to_string(id) + " " + Padded(name, 24) + " k" + std::to_string(kind) +
           " c" + std::to_string(category) + " t2";
}
// A null parent means a top-level folder and prints as "-". The last argument is the number of the
// action, not its id, as in Dump_Folders.
std::string Line_F(const char* name, int kind, int subtype, const char* parent, int action) {
    return Padded(name, 31) + " k" + std::to_string(kind) + " s" + std::to_string(subtype) + " in " +
           (parent ? Padded(parent, 31) : std::string("-")) + " a" + std::to_string(action) + " t2";
}
// Type 2 marks an alternative load case belonging to the given group; the other cases carry type 1
// and group 1. Action 0 stands for a load case without an action, folder null for one outside any
// folder.
std::string Line_L(int number, int id, const char* name, int type, int group, const char* folder, int action) {
    return std::to_string(number) + " id" + std::to_string(id) + " " + Padded(name, 24) + " ty" + std::to_string(type) +
           " g" + std::to_string(group) + " in " + (folder ? Padded(folder, 31) : std::string("-")) + " a" +
           std::to_string(action);
}
using Lines = std::vector<std::string>;

// A group name as the schemes write it: padded to 41 characters.
std::string Hb_Group_Name(const char* name) {
    // Keeps real blanks, unlike Padded with its underscores, because the result is compared with
    // the group texts as they are stored.
    std::string s = name;
    s.resize(41, ' ');
    return s;
}

class LastschemaHochbau : public EinwFresh {
protected:
    // The generators read these two globals and the tests edit them in place, so both go back to
    // their initial values before each test. A test then sets only the fields it is about.
    void SetUp() override {
        EinwFresh::SetUp();
        Hochbau_Input = Hochbau_Input_Initial();
        Stahlbau_Input = Stahlbau_Input_Initial();
    }
};

TEST_F(LastschemaHochbau, ABuildingWithSixActionTypes) {
    // 1 permanent, 2 imposed (offices), one 30 kN lane with 2 alternative load cases,
    // 2 snow, 3 wind and 1 special load case.
    HOCHBAU_INPUT& in = Hochbau_Input;
    // counts is indexed by load type: 0 permanent, 1 imposed, 7 snow, 8 wind, 17 special. Vehicle
    // lanes have fields of their own, with one entry of lane_cases_30 per lane.
    in.counts[0] = 1;
    in.counts[1] = 2;
    in.lanes_30 = 1;
    in.lane_cases_30[0] = 2;
    in.counts[7] = 2;
    in.counts[8] = 3;
    in.counts[17] = 1;
    // Starts from a value other than 0, so that the check at the end shows that the generator sets
    // the view.
    Einw_View_Standard = 3;
    Generate_Lastschema_Hochbau();
    // The vehicle action has no entry in counts; it is placed after the imposed loads and before
    // snow, which makes it number 3 for the folder and its load cases.
    EXPECT_EQ(Dump_Actions(), (Lines{Line_A(1, 1, "ständige Lasten"_ct, 1, 1), Line_A(2, 2, "Nutzlasten (1) ", 2, 1),
                                     Line_A(3, 3, "Verkehr 30 kN Fahrzeuge ", 2, 4), Line_A(4, 4, "Schneelasten", 2, 7),
                                     Line_A(5, 5, "Windlasten", 2, 8), Line_A(6, 6, "Sonderlasten", 6, 1)}));
    EXPECT_EQ(Dump_Folders(), (Lines{Line_F("Spur 1", 1, 0, nullptr, 3)}));
    // Types with alternatives take the next free group in turn: snow 1, wind 2, special 3, the
    // last one even with a single load case. The vehicle cases stay at type 1 and group 1, because
    // their being alternatives is expressed by the folder "Spur 1" of kind 1.
    EXPECT_EQ(Dump_Lastfaelle(),
              (Lines{Line_L(1, 1, "Eigengewicht (1)", 1, 1, nullptr, 1), Line_L(2, 2, "Nutzlasten (1/1)", 1, 1, nullptr, 2),
                     Line_L(3, 3, "Nutzlasten (1/2)", 1, 1, nullptr, 2), Line_L(4, 4, "30 kN Fahrzeug (1/1)", 1, 1, "Spur 1", 3),
                     Line_L(5, 5, "30 kN Fahrzeug (1/2)", 1, 1, "Spur 1", 3), Line_L(6, 6, "Schneelast (1)", 2, 1, nullptr, 4),
                     Line_L(7, 7, "Schneelast (2)", 2, 1, nullptr, 4), Line_L(8, 8, "Windlast (1)", 2, 2, nullptr, 5),
                     Line_L(9, 9, "Windlast (2)", 2, 2, nullptr, 5), Line_L(10, 10, "Windlast (3)", 2, 2, nullptr, 5),
                     Line_L(11, 11, "Sonderlast (1)", 2, 3, nullptr, 6)}));
    // Groups A to C, named and padded to 41 characters.
    EXPECT_EQ(std::string(Altgroup_Texts[0]), "A: " + Hb_Group_Name("unterschiedliche Schneefelder"));
    EXPECT_EQ(std::string(Altgroup_Texts[1]), "B: " + Hb_Group_Name("unterschiedliche Windrichtungen"));
    EXPECT_EQ(std::string(Altgroup_Texts[2]), "C: " + Hb_Group_Name("unterschiedliche Sonderlasten"));
    // An unused group consists of its letter prefix alone. The array includes that prefix, whereas
    // Get_Altgroup_Text in the tests below returns only the name after it.
    EXPECT_STREQ(Altgroup_Texts[3], "D: ");
    // Automatic load-duration classes: ständig, mittel, mittel, kurz (snow below 1000 m),
    // kurz, sehr kurz.
    ASSERT_EQ(Nchw_Snow_Above_1000(), 0);
    // One entry per action in the order expected above. The fourth entry, 3 for snow, holds only
    // while the altitude switch is 0, hence the assertion before it.
    const int kled[] = {0, 2, 2, 3, 3, 4};
    int i = 0;
    for (const EINW_DATA* e = Einw_Model.einwirkungen.first; e; e = e->next, ++i) {
        EXPECT_EQ(e->kled, kled[i]) << i;
        EXPECT_EQ(e->kled_auto, 1);
    }
    EXPECT_EQ(Einw_View_Standard, 0);
    EXPECT_EQ(Einw_Model.imperfektionen.count, 0);
}

TEST_F(LastschemaHochbau, BuildingEdgeCases) {
    struct Case {
        const char* what;
        // Applied to a fresh copy of the initial values, so a row states only what differs from
        // them.
        std::function<void(HOCHBAU_INPUT&)> input;
        Lines actions, folders, lastfaelle;
    };
    const Case cases[] = {
        {"nothing", [](HOCHBAU_INPUT&) {}, {}, {}, {}},
        {"permanent and three alternative snow load cases",
         [](HOCHBAU_INPUT& in) {
             in.counts[0] = 2;
             in.counts[7] = 3;
         },
         {Line_A(1, 1, "ständige Lasten"_ct, 1, 1), Line_A(2, 2, "Schneelasten", 2, 7)},
         {},
         {Line_L(1, 1, "Eigengewicht (1)", 1, 1, nullptr, 1), Line_L(2, 2, "Eigengewicht (2)", 1, 1, nullptr, 1),
          Line_L(3, 3, "Schneelast (1)", 2, 1, nullptr, 2), Line_L(4, 4, "Schneelast (2)", 2, 1, nullptr, 2),
          Line_L(5, 5, "Schneelast (3)", 2, 1, nullptr, 2)}},
        {"roof not alternative, special loads are",
         [](HOCHBAU_INPUT& in) {
             // With roof_alt at 0 the roof load becomes type 1 and opens no group. The special
             // loads therefore get group 1; after an alternative roof load they would get 2.
             in.counts[6] = 1;
             in.roof_alt = 0;
             in.counts[17] = 2;
         },
         {Line_A(1, 1, "Dachlasten", 2, 6), Line_A(2, 2, "Sonderlasten", 6, 1)},
         {},
         {Line_L(1, 1, "Dachlast (1)", 1, 1, nullptr, 1), Line_L(2, 2, "Sonderlast (1)", 2, 1, nullptr, 2),
          Line_L(3, 3, "Sonderlast (2)", 2, 1, nullptr, 2)}},
        {"two lanes, the first alternative, the second additive, and an empty third",
         [](HOCHBAU_INPUT& in) {
             // Clearing the second lane_alt_30 entry gives "Spur 2" kind 0, while the other lanes
             // keep kind 1. The third lane has no load cases but still gets its folder.
             in.lanes_30 = 3;
             in.lane_alt_30[1] = 0;
             in.lane_cases_30[0] = 2;
             in.lane_cases_30[1] = 1;
         },
         {Line_A(1, 1, "Verkehr 30 kN Fahrzeuge ", 2, 4)},
         {Line_F("Spur 1", 1, 0, nullptr, 1), Line_F("Spur 2", 0, 0, nullptr, 1), Line_F("Spur 3", 1, 0, nullptr, 1)},
         {Line_L(1, 1, "30 kN Fahrzeug (1/1)", 1, 1, "Spur 1", 1), Line_L(2, 2, "30 kN Fahrzeug (1/2)", 1, 1, "Spur 1", 1),
          Line_L(3, 3, "30 kN Fahrzeug (2/1)", 1, 1, "Spur 2", 1)}},
        {"a fractional count goes up to the next whole number, 160 kN lanes follow 30 kN",
         [](HOCHBAU_INPUT& in) {
             // 1.5 becomes two load cases and 0.2 becomes one. The figure in "Nutzlasten (3) " is
             // the index in counts, so it stays 3 although this is the second action.
             in.counts[1] = 1.5;
             in.counts[3] = 0.2;
             in.lanes_160 = 1;
             in.lane_cases_160[0] = 1;
             // A negative number of lanes creates no vehicle action at all, so the 160 kN action
             // directly follows the imposed loads.
             in.lanes_30 = -1;
             in.counts[12] = 1;
         },
         {Line_A(1, 1, "Nutzlasten (1) ", 2, 1), Line_A(2, 2, "Nutzlasten (3) ", 2, 3), Line_A(3, 3, "Verkehr 160 kN Fahrzeuge", 2, 5),
          Line_A(4, 4, "Flüssigkeit, Maschinen"_ct, 3, 1)},
         {Line_F("Spur 1", 1, 0, nullptr, 3)},
         {Line_L(1, 1, "Nutzlasten (1/1)", 1, 1, nullptr, 1), Line_L(2, 2, "Nutzlasten (1/2)", 1, 1, nullptr, 1),
          Line_L(3, 3, "Nutzlasten (3/1)", 1, 1, nullptr, 2), Line_L(4, 4, "160 kN Fahrzeug (1/1)", 1, 1, "Spur 1", 3),
          Line_L(5, 5, "Flüssigkeit (1)"_ct, 1, 1, nullptr, 4)}},
        {"more lanes than nine count as nine",
         [](HOCHBAU_INPUT& in) { in.lanes_30 = 12; },
         {Line_A(1, 1, "Verkehr 30 kN Fahrzeuge ", 2, 4)},
         {Line_F("Spur 1", 1, 0, nullptr, 1), Line_F("Spur 2", 1, 0, nullptr, 1), Line_F("Spur 3", 1, 0, nullptr, 1),
          Line_F("Spur 4", 1, 0, nullptr, 1), Line_F("Spur 5", 1, 0, nullptr, 1), Line_F("Spur 6", 1, 0, nullptr, 1),
          Line_F("Spur 7", 1, 0, nullptr, 1), Line_F("Spur 8", 1, 0, nullptr, 1), Line_F("Spur 9", 1, 0, nullptr, 1)},
         {}},
        {"constraints, prestress and earthquakes",
         [](HOCHBAU_INPUT& in) {
             // The output follows the index in counts, not the order of these lines: 9 to 11 come
             // first with kind 2, then 13 to 15 with kind 4, 16 as prestress and 18 as earthquake.
             // The star in names such as "Temperatur* (1)" tells the constraint cases from the
             // variable ones.
             in.counts[13] = 1;
             in.counts[14] = 1;
             in.counts[15] = 1;
             in.counts[16] = 1;
             in.counts[18] = 1;
             in.counts[9] = 1;
             in.counts[10] = 1;
             in.counts[11] = 1;
         },
         {Line_A(1, 1, "Temperaturlasten", 2, 9), Line_A(2, 2, "Baugrundsetzungen", 2, 10),
          Line_A(3, 3, "Sonst. veränderl. Lasten"_ct, 2, 11), Line_A(4, 4, "Temperatur (Zwang)", 4, 9),
          Line_A(5, 5, "Setzungen (Zwang)", 4, 10), Line_A(6, 6, "Sonstige Zwangslasten", 4, 11), Line_A(7, 7, "Vorspannung", 5, 1),
          Line_A(8, 8, "Erdbeben", 7, 1)},
         {},
         {Line_L(1, 1, "Temperatur (1)", 1, 1, nullptr, 1), Line_L(2, 2, "Setzung (1)", 1, 1, nullptr, 2),
          Line_L(3, 3, "Sonstige (1)", 1, 1, nullptr, 3), Line_L(4, 4, "Temperatur* (1)", 1, 1, nullptr, 4),
          Line_L(5, 5, "Setzung* (1)", 1, 1, nullptr, 5), Line_L(6, 6, "Sonstige* (1)", 1, 1, nullptr, 6),
          Line_L(7, 7, "Vorspannung (1)", 1, 1, nullptr, 7), Line_L(8, 8, "Erdbebenlast (1)", 2, 1, nullptr, 8)}},
    };
    for (const Case& c : cases) {
        Free_All_Einwirkungen();
        // Group names are cleared as well as the model, so that no row sees names written by the
        // row before.
        for (int g = 0; g < EINW_GROUP_COUNT; ++g) Set_Altgroup_Text(g, "");
        Hochbau_Input = Hochbau_Input_Initial();
        c.input(Hochbau_Input);
        // Set again for each row, so even the row without any loads proves that the run changes
        // the view to 0.
        Einw_View_Standard = 4;
        Generate_Lastschema_Hochbau();
        EXPECT_EQ(Dump_Actions(), c.actions) << c.what;
        EXPECT_EQ(Dump_Folders(), c.folders) << c.what;
        EXPECT_EQ(Dump_Lastfaelle(), c.lastfaelle) << c.what;
        EXPECT_EQ(Einw_View_Standard, 0) << c.what;
    }
}

TEST_F(LastschemaHochbau, EveryTypeOn) {
    // Every type with one load case, roof, snow and wind alternatives, lanes of both
    // classes: groups roof, snow, wind, special, earthquake = 5.
    HOCHBAU_INPUT& in = Hochbau_Input;
    for (double& c : in.counts) c = 1;
    in.lanes_30 = in.lanes_160 = 2;
    // Two classes with two lanes each give the 4 folders, and three load cases per lane add 12.
    for (int i = 0; i < 2; ++i) in.lane_cases_30[i] = in.lane_cases_160[i] = 3;
    Generate_Lastschema_Hochbau();
    // 18 action types (indices 4 and 5 have none, 19 are imperfections) + 2 vehicle classes.
    EXPECT_EQ(Einw_Model.einwirkungen.count, 17 + 2);
    EXPECT_EQ(Einw_Model.ordner.count, 4);
    // Each of the 17 action types contributes one load case and the lanes 12, which makes 29. The
    // imperfection is kept in its own list and is not among them.
    EXPECT_EQ(Einw_Model.lastfaelle.count, 17 + 4 * 3);
    EXPECT_EQ(Einw_Model.imperfektionen.count, 1);
    // Group texts are indexed from 0 in the order the groups are opened: roof at 0, earthquake
    // last at 4. Index 5 must stay empty, which shows that no sixth group was opened.
    EXPECT_EQ(Get_Altgroup_Text(0), Hb_Group_Name("Dachlast-Stellungen"));
    EXPECT_EQ(Get_Altgroup_Text(4), Hb_Group_Name("unterschiedliche Erdbebenlasten"));
    EXPECT_STREQ(Get_Altgroup_Text(5), "");
    const EINW_IMPERF* im = Einw_Model.imperfektionen.first;
    EXPECT_STREQ(im->name, "Imperfektion (1)        ");
    EXPECT_EQ(im->number, 1);
    EXPECT_EQ(im->id, 1);
    EXPECT_EQ(im->type, 1);
    // A generated imperfection starts without rows, so the count of 0 and the null pointer belong
    // together.
    EXPECT_EQ(im->row_count, 0);
    EXPECT_EQ(im->rows, nullptr);
    EXPECT_EQ(im->reserved_int, 1);
    EXPECT_EQ(im->eigenmode, 1);
    EXPECT_DOUBLE_EQ(im->eccentricity, 0.0);
    EXPECT_DOUBLE_EQ(im->creep, 2.5);
}

TEST_F(LastschemaHochbau, GroupsBeyondTenShareGroupJ) {
    // A run opens at most five groups; the counter stops at group 10 (J), whose name the
    // last group written keeps.
    int g = 0;
    // Each call takes the current group number, returns the next one and writes the name at the
    // index one below it. Ten calls lead from 0 to 10; the eleventh returns 10 again and replaces
    // the text at index 9.
    for (int i = 1; i <= 11; ++i) g = Schema_Next_Group(g, i == 11 ? "elfte" : "Gruppe");
    EXPECT_EQ(g, 10);
    EXPECT_EQ(std::string(Get_Altgroup_Text(9)), "elfte" + std::string(36, ' '));
    // The ninth group keeps its name, so the eleventh call overwrote the tenth alone. The text has
    // 6 + 35 = 41 characters.
    EXPECT_EQ(std::string(Get_Altgroup_Text(8)), "Gruppe" + std::string(35, ' '));
}

TEST_F(LastschemaHochbau, SteelEdgeCases) {
    struct Case {
        const char* what;
        std::function<void(STAHLBAU_INPUT&)> input;
        Lines actions, folders, lastfaelle;
    };
    const Case cases[] = {
        {"two runways, the second without positions",
         [](STAHLBAU_INPUT& in) {
             // A runway without positions gets neither action nor folder, unlike an empty lane in
             // the building scheme, which keeps its folder. Temperatur therefore becomes action 2.
             in.runways = 2;
             in.runway_positions[0] = 3;
             in.runway_positions[1] = 0;
             in.counts[5] = 1;
         },
         {Line_A(1, 1, "Kranbahn 1", 2, 11), Line_A(2, 2, "Temperatur", 2, 9)},
         {Line_F("alt. Stellungen Kranbahn 1", 1, 0, nullptr, 1)},
         {Line_L(1, 1, "Kranbahn (1/1)", 1, 1, "alt. Stellungen Kranbahn 1", 1),
          Line_L(2, 2, "Kranbahn (1/2)", 1, 1, "alt. Stellungen Kranbahn 1", 1),
          Line_L(3, 3, "Kranbahn (1/3)", 1, 1, "alt. Stellungen Kranbahn 1", 1), Line_L(4, 4, "Temperatur (1)", 1, 1, nullptr, 2)}},
        {"permanent and general imposed loads come before the runways",
         [](STAHLBAU_INPUT& in) {
             // Indices 0 and 1 are generated before the runways and index 6 after them. The crane
             // action is thus number 3, and its folder and load case refer to that number.
             in.counts[0] = 1;
             in.counts[1] = 2;
             in.runways = 1;
             in.runway_positions[0] = 1;
             in.counts[6] = 1;
         },
         {Line_A(1, 1, "ständige Lasten"_ct, 1, 1), Line_A(2, 2, "allg. Verkehrslasten", 2, 3), Line_A(3, 3, "Kranbahn 1", 2, 11),
          Line_A(4, 4, "Baugrundsetzungen", 2, 10)},
         {Line_F("alt. Stellungen Kranbahn 1", 1, 0, nullptr, 3)},
         {Line_L(1, 1, "Eigengewicht (1)", 1, 1, nullptr, 1), Line_L(2, 2, "Verkehr (1)", 1, 1, nullptr, 2),
          Line_L(3, 3, "Verkehr (2)", 1, 1, nullptr, 2), Line_L(4, 4, "Kranbahn (1/1)", 1, 1, "alt. Stellungen Kranbahn 1", 3),
          Line_L(5, 5, "Baugrundsetzung (1)", 1, 1, nullptr, 4)}},
        {"alternative roof loads and a special load: groups A and B",
         [](STAHLBAU_INPUT& in) {
             // Roof loads are alternatives in the initial input and open group 1, so the special
             // load gets group 2 although it is the only one of its type.
             in.counts[2] = 2;
             in.counts[7] = 1;
         },
         {Line_A(1, 1, "Dachlasten", 2, 6), Line_A(2, 2, "Sonderlasten", 6, 11)},
         {},
         {Line_L(1, 1, "Dachlast (1)", 2, 1, nullptr, 1), Line_L(2, 2, "Dachlast (2)", 2, 1, nullptr, 1),
          Line_L(3, 3, "Sonderlast (1)", 2, 2, nullptr, 2)}},
        {"snow and wind without alternatives",
         [](STAHLBAU_INPUT& in) {
             in.counts[3] = 1;
             in.counts[4] = 1;
             // Without alternatives both cases fall back to type 1 and group 1, and no group is
             // opened.
             in.snow_alt = in.wind_alt = 0;
         },
         {Line_A(1, 1, "Schneelasten", 2, 7), Line_A(2, 2, "Windlasten", 2, 8)},
         {},
         {Line_L(1, 1, "Schneelast (1)", 1, 1, nullptr, 1), Line_L(2, 2, "Windlast (1)", 1, 1, nullptr, 2)}},
        {"twelve runways count as nine",
         [](STAHLBAU_INPUT& in) {
             in.runways = 12;
             for (double& p : in.runway_positions) p = 0;
             // Index 8 is the ninth runway, the last one that counts when twelve are asked for.
             // Its name keeps the runway number 9, while the action is number 1 because the eight
             // runways before it have no positions.
             in.runway_positions[8] = 1;
         },
         {Line_A(1, 1, "Kranbahn 9", 2, 11)},
         {Line_F("alt. Stellungen Kranbahn 9", 1, 0, nullptr, 1)},
         {Line_L(1, 1, "Kranbahn (9/1)", 1, 1, "alt. Stellungen Kranbahn 9", 1)}},
    };
    for (const Case& c : cases) {
        Free_All_Einwirkungen();
        for (int g = 0; g < EINW_GROUP_COUNT; ++g) Set_Altgroup_Text(g, "");
        // Without fresh input the snow_alt and wind_alt cleared in one row would carry over into
        // the next.
        Stahlbau_Input = Stahlbau_Input_Initial();
        c.input(Stahlbau_Input);
        Generate_Lastschema_Stahlbau();
        EXPECT_EQ(Dump_Actions(), c.actions) << c.what;
        EXPECT_EQ(Dump_Folders(), c.folders) << c.what;
        EXPECT_EQ(Dump_Lastfaelle(), c.lastfaelle) << c.what;
        EXPECT_EQ(Einw_View_Standard, 2) << c.what;
    }
    // This depends on the order of the rows, because the row with alternative roof loads does
    // write a name for the first group.
    EXPECT_STREQ(Get_Altgroup_Text(0), "");  // the last case opened no group
}

TEST_F(LastschemaHochbau, ARunContinuesTheIdsAndNumbersOfTheModel) {
    // The model holds a host load case without action (id 1, number 1), an imperfection
    // (id 1, number 1) and has handed out three action ids to actions since deleted.
    ASSERT_EQ(New_Host_Lastfall(0, "Host", 0), 1);
    // New_Imperfektion adds the object to the model's list, but id and number are assigned here by
    // the caller.
    EINW_IMPERF* earlier = New_Imperfektion();
    earlier->id = Next_Imperf_Id();
    earlier->number = Next_Imperf_Nummer();
    // Holds the last action id handed out, not the number of actions. The next action therefore
    // gets id 4, while its number is 1 because the list of actions is empty.
    Einw_Model.einw_id = 3;
    Hochbau_Input.counts[0] = 2;
    Hochbau_Input.counts[19] = 2;
    Generate_Lastschema_Hochbau();
    EXPECT_EQ(Dump_Actions(), (Lines{Line_A(1, 4, "ständige Lasten"_ct, 1, 1)}));
    // The host case keeps number 1 and no action, and the scheme continues at 2. The figure in the
    // name counts within the run, so "Eigengewicht (1)" is load case 2.
    EXPECT_EQ(Dump_Lastfaelle(), (Lines{Line_L(1, 1, "Host", 1, 1, nullptr, 0), Line_L(2, 2, "Eigengewicht (1)", 1, 1, nullptr, 1),
                                        Line_L(3, 3, "Eigengewicht (2)", 1, 1, nullptr, 1)}));
    // One earlier imperfection plus two from the run. The test has to stop here if any is missing,
    // since the next pointers are followed below.
    ASSERT_EQ(Einw_Model.imperfektionen.count, 3);
    const EINW_IMPERF* im = earlier->next;
    EXPECT_EQ(im->id, 2);
    EXPECT_EQ(im->number, 2);
    EXPECT_STREQ(im->name, "Imperfektion (1)        ");
    EXPECT_EQ(im->next->id, 3);
    EXPECT_EQ(im->next->number, 3);
    // Every lookup by id finds its own object.
    EXPECT_STREQ(Find_Lastfall_by_Id(1)->name, "Host                    ");
    // If the run had begun again at id 1, two imperfections would share that id and the lookup
    // could no longer tell them apart.
    EXPECT_EQ(Find_Imperf_by_Id(1), earlier);

    // The steel scheme after it continues again.
    Stahlbau_Input.counts[1] = 1;
    // The building run ended with action id 4 and load case 3. The single general load added here
    // therefore gets action id 5 with number 2, and load case id and number 4.
    Generate_Lastschema_Stahlbau();
    EXPECT_EQ(Einw_Model.einwirkungen.last->id, 5);
    EXPECT_EQ(Einw_Model.einwirkungen.last->number, 2);
    EXPECT_EQ(Einw_Model.lastfaelle.last->id, 4);
    EXPECT_EQ(Einw_Model.lastfaelle.last->number, 4);
}

} // namespace

// The input pages of the eight load schemes, read back from their scrollable view area:
// rows and their order, texts, formats, fonts and colours, and when a page is rebuilt and
// published.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_charset.h"
#include "einw_fresh.h"
#include "einw_manager_state.h"
#include "lastschema_bruecke.h"
#include "lastschema_hochbau.h"
#include "lastschema_stahlbau.h"
#include "platform_record.h"
#include "screen_text.h"
#include "view_area.h"

namespace {

using Rows = std::vector<std::string>;

// Colours are compared as palette indices, so the expected shades go through Nearest_Color_Index
// too. Black gives an empty tag, which keeps black rows plain; a colour outside the three named
// ones shows its index in braces and so stands out in a failed comparison.
std::string Pg_Colour_Name(int colour) {
    if (colour == BLACK_CI) return "";
    if (colour == Nearest_Color_Index(0, 0, 220)) return "{blue}";
    if (colour == Nearest_Color_Index(0, 170, 0)) return "{green}";
    if (colour == Nearest_Color_Index(220, 0, 0)) return "{red}";
    return "{" + std::to_string(colour) + "}";
}

// The area's elements, one string per row (elements on one baseline): a text as itself,
// "*" when bold, then its colour; a number field as [format]; a toggle as <text>; a line
// as ----.
Rows Pg_Page_Rows(int area) {
    Rows rows;
    // Stands for the baseline of a previous element before there is one. The check for an empty
    // list below opens the first row even if an element should lie at this very y.
    int y = -1000;
    for (const SVA_ELEMENT* e = Scrollable_View_Area_Slot(area)->first; e; e = e->next) {
        std::string s;
        switch (e->kind) {
        // On a text element x2 is read as the bold mark, not as a coordinate: the value 1 adds the
        // star.
        case SVA_TEXT: s = std::string(e->text) + (e->x2 == 1 ? "*" : "") + Pg_Colour_Name(e->colour); break;
        case SVA_FLOAT_FIELD: s = "[" + std::string(e->text) + "]"; break;
        case SVA_CHECK_BUTTON: s = "<" + std::string(e->text) + ">" + Pg_Colour_Name(e->colour); break;
        case SVA_LINE: s = "----"; break;
        // An element kind not handled above still leaves a trace in the row, so a page that starts
        // using one fails the comparison instead of passing with the element dropped.
        default: s = "?" + std::to_string(e->kind); break;
        }
        // An element joins the last row when its y1 equals that of its direct predecessor, so the
        // elements of one row must follow each other in the list. The text "Fahrzeuge bis 30 kN",
        // its number field and the text "Spuren" thus become a single string with blanks between
        // them.
        if (e->y1 == y && !rows.empty()) rows.back() += " " + s;
        else rows.push_back(s);
        y = e->y1;
    }
    return rows;
}

// The number field bound to the variable, null when there is none.
const SVA_ELEMENT* Pg_Field_Of(int area, const double* value) {
    // Looks for the address of the variable, not for the number stored there: two fields that both
    // show 0 are still told apart.
    for (const SVA_ELEMENT* e = Scrollable_View_Area_Slot(area)->first; e; e = e->next)
        if (e->kind == SVA_FLOAT_FIELD && e->number == value) return e;
    return nullptr;
}

// The toggle labels of a page in order.
Rows Pg_Toggles(int area) {
    Rows out;
    // Takes the labels without their colour, unlike Pg_Page_Rows, so a list of expected toggles
    // needs no colour tags.
    for (const SVA_ELEMENT* e = Scrollable_View_Area_Slot(area)->first; e; e = e->next)
        if (e->kind == SVA_CHECK_BUTTON) out.push_back(e->text);
    return out;
}

// Counts the recorded calls since SetUp last cleared the record. The tests do not clear it in
// between, so the expected numbers add up within one test: a second rebuild is seen as 2, and an
// unchanged 1 means that nothing was published.
int Pg_Publications() { return static_cast<int>(platform::Recorded_Calls_Of("Resize_Origin_of_Scrollable_Area_PS").size()); }

// Gives every test its own scrollable area inside a freshly defined sheet, on top of the state set
// up by EinwFresh. The tests drive a page in two ways: Build lays it out from scratch, and a
// direct call with mode 0 plays the later pass that compares the input with what was drawn.
class LastschemaPages : public EinwFresh {
protected:
    void SetUp() override {
        EinwFresh::SetUp();
        platform::Reset_Prop_Sheets();
        Set_Einw_Manager_Args(nullptr);
        Define_Prop_Sheet(100, 100, 431, 520, 1, 0, "Assistent zur Laststrukturierung", 8, 1);
        area = Create_Scrollable_View_Area(124, 153, 420, 463, 0, 1);
        ASSERT_GE(area, 0);
        // Comes last, so that calls recorded while the sheet and the area were created do not
        // count as publications of a page.
        platform::Clear_Recorded_Calls();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the area goes before the sheets are reset, and the base class
        // clears up last.
        Free_Scrollable_View_Area(area);
        platform::Reset_Prop_Sheets();
        EinwFresh::TearDown();
    }
    // The page anew in the empty area.
    Rows Build(void (*sheet)(int, int)) {
        // Some tests lay out several pages in the same area; emptying it first keeps the rows of
        // the previous page out of the list read back.
        Clear_Scrollable_View_Area(area);
        // Mode 1 lays the page out without publishing it. The drawn counts in the input structures
        // are then up to date, which the later calls with mode 0 rely on.
        sheet(area, 1);
        return Pg_Page_Rows(area);
    }
    int area = -1;
};

// Compares the whole page in its initial state, so an added, missing or moved row shows up at
// once. Both lane counts start at 0: the two "Fahrzeuge" rows therefore follow each other with no
// lane rows between them.
TEST_F(LastschemaPages, BuildingPageRows) {
    const Rows rows = Build(Lastschema_Hochbau_Sheet);
    // Literals with umlauts carry the _ct suffix, plain ASCII ones do not. A new row with an
    // umlaut needs the suffix as well to be written like the others.
    const Rows expected = {
        "Bitte geben Sie die Anzahl der Lastfälle für die"_ct,
        "unterschiedlichen Einwirkungstypen ein.",
        "[%3.0f] ständige Lasten*"_ct,
        "veränderliche Nutzlasten*{blue}"_ct,
        "[%3.0f] Wohn-, Büroräume{blue}"_ct,
        "[%3.0f] Versammlungs-, Verkaufsräume{blue}"_ct,
        "[%3.0f] Lagerräume{blue}"_ct,
        "veränderliche Verkehrslasten*{blue}"_ct,
        "Fahrzeuge bis 30 kN{blue} [%1.0f] Spuren{blue}",
        "Fahrzeuge bis 160 kN{blue} [%1.0f] Spuren{blue}",
        "[%3.0f] Dachlasten{blue} <alternativ>{blue}",
        "[%3.0f] Schneelasten*{blue} <alternativ>{blue}",
        "[%3.0f] Windlasten*{blue} <alternativ>{blue}",
        "[%3.0f] Temperaturlasten*{blue}",
        "[%3.0f] Baugrundsetzungen*{blue}",
        "[%3.0f] sonstige veränderliche Lasten*{blue}"_ct,
        "[%3.0f] Flüssigkeitsdruck / Maschinenlasten*"_ct,
        "Zwangslasten*{green}",
        "[%3.0f] Temperaturlasten{green}",
        "[%3.0f] Baugrundsetzungen{green}",
        "[%3.0f] sonstige Zwangslasten{green}",
        "[%3.0f] Vorspannungslastfälle*"_ct,
        "[%3.0f] Sonderlasten*{red}",
        "[%3.0f] Erdbeben*{red}",
        "----",
        "[%3.0f] Imperfektionen*",
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(Pg_Field_Of(area, &Hochbau_Input.counts[19])->font, 0);
    // The field holds a pointer to its active flag, hence the second dereference to reach the
    // value 1.
    EXPECT_EQ(*Pg_Field_Of(area, &Hochbau_Input.lanes_30)->active, 1);
    EXPECT_EQ(Pg_Publications(), 0);  // mode 1 leaves publishing to the assistant
}

TEST_F(LastschemaPages, BuildingPageIsRebuiltOnlyForLaneCounts) {
    Build(Lastschema_Hochbau_Sheet);
    // Remembers the address of the first element. The check after the next call with mode 0 takes
    // an unchanged address as the sign that the element list was kept.
    const SVA_ELEMENT* first = Scrollable_View_Area_Slot(area)->first;
    // A number of load cases and an "alternativ" toggle change values inside existing rows, not
    // the number of rows, so the layout must stay.
    Hochbau_Input.counts[1] = 3;
    Hochbau_Input.lane_alt_30[0] = 0;
    Lastschema_Hochbau_Sheet(area, 0);
    EXPECT_EQ(Scrollable_View_Area_Slot(area)->first, first);
    EXPECT_EQ(Pg_Publications(), 0);

    // The page was drawn with 0 lanes, so 2 differs from drawn_lanes_30 and forces a new layout.
    // Two lane rows slide in after row 8, and the row for 160 kN moves from index 9 to 11.
    Hochbau_Input.lanes_30 = 2;
    Lastschema_Hochbau_Sheet(area, 0);
    EXPECT_EQ(Pg_Publications(), 1);
    Rows rows = Pg_Page_Rows(area);
    EXPECT_EQ(rows[8], "Fahrzeuge bis 30 kN{blue} [%1.0f] Spuren{blue}");
    EXPECT_EQ(rows[9], "[%3.0f] - Spur 1{blue} <alternativ>{blue}");
    EXPECT_EQ(rows[10], "[%3.0f] - Spur 2{blue} <alternativ>{blue}");
    EXPECT_EQ(rows[11], "Fahrzeuge bis 160 kN{blue} [%1.0f] Spuren{blue}");
    // Lanes are numbered from 1 on the page but from 0 in the arrays: index 1 belongs to "Spur 2".
    EXPECT_NE(Pg_Field_Of(area, &Hochbau_Input.lane_cases_30[1]), nullptr);
    EXPECT_EQ(Hochbau_Input.drawn_lanes_30, 2);
    // drawn_lanes_30 now equals lanes_30, so a further call finds no difference and the count of
    // publications stays at 1.
    Lastschema_Hochbau_Sheet(area, 0);
    EXPECT_EQ(Pg_Publications(), 1);  // laid out as it is

    // More than nine lanes: nine are written back and laid out.
    Hochbau_Input.lanes_160 = 12;
    Lastschema_Hochbau_Sheet(area, 0);
    EXPECT_EQ(Hochbau_Input.lanes_160, 9);
    EXPECT_EQ(Hochbau_Input.drawn_lanes_160, 9);
    rows = Pg_Page_Rows(area);
    // The row for 160 kN is at index 11 after the two lanes for 30 kN. Its own nine lanes fill 12
    // to 20, so "Spur 9" is at 12 + 8 and the roof loads follow at 21; a tenth lane would push
    // them down.
    EXPECT_EQ(rows[12 + 8], "[%3.0f] - Spur 9{blue} <alternativ>{blue}");
    EXPECT_EQ(rows[12 + 9], "[%3.0f] Dachlasten{blue} <alternativ>{blue}");
    EXPECT_EQ(Pg_Publications(), 2);
}

// Two conditions decide together: the imperfection flags must offer the row (2 alone is enough, 0
// is not), and the manager arguments must not forbid new imperfections. The last case shows that
// the argument wins even over flags of 3.
TEST_F(LastschemaPages, ImperfectionsOnlyWhenTheManagerOffersThem) {
    struct Case {
        int imperf_flags, args_flags;
        bool shown;
    };
    const Case cases[] = {{3, 0, true}, {2, 0, true}, {0, 0, false}, {3, EINW_ARGS_NO_NEW_IMPERF, false}};
    for (const Case& c : cases) {
        Set_Einw_Norm_and_Imperf_Flags(0, c.imperf_flags);
        // Starts from the defaults so that the cases differ in the flags alone. The structure
        // lives until the end of the pass, which covers both pages built with it.
        EINW_ARGS args = EINW_ARGS_DEFAULT;
        args.flags = c.args_flags;
        Set_Einw_Manager_Args(&args);
        const Rows building = Build(Lastschema_Hochbau_Sheet);
        EXPECT_EQ(building.back() == "[%3.0f] Imperfektionen*", c.shown) << c.imperf_flags << " " << c.args_flags;
        // The separating line belongs to the imperfection row: both appear together or both are
        // missing, so the page must not end in a loose line.
        EXPECT_EQ(building[building.size() - 2] == "----", c.shown);
        const Rows steel = Build(Lastschema_Stahlbau_Sheet);
        EXPECT_EQ(steel.back() == "[%3.0f] Imperfektionen*", c.shown);
    }
}

TEST_F(LastschemaPages, SteelPageRowsAndRunways) {
    // Set before the first build, which lays out one position row per runway straight away; no
    // rebuild is needed to reach two rows.
    Stahlbau_Input.runways = 2;
    const Rows rows = Build(Lastschema_Stahlbau_Sheet);
    const Rows expected = {
        "Bitte geben Sie die Anzahl der Lastfälle für die"_ct,
        "unterschiedlichen Einwirkungstypen ein.",
        "[%3.0f] ständige Lasten*"_ct,
        "[%3.0f] allgemeine additive Verkehrslasten*{blue}",
        "Anzahl unabhängiger Krahnbahnen{blue} [%1.0f]"_ct,
        "[%3.0f] alternative Stellungen Kranbahn 1*{blue}",
        "[%3.0f] alternative Stellungen Kranbahn 2*{blue}",
        "[%3.0f] Dachlasten*{blue} <alternativ>{blue}",
        "[%3.0f] Schneelasten*{blue} <alternativ>{blue}",
        "[%3.0f] Windlasten*{blue} <alternativ>{blue}",
        "[%3.0f] Temperaturlasten*{blue}",
        "[%3.0f] Baugrundsetzungen*{blue}",
        "[%3.0f] Sonderlasten*{red}",
        "----",
        "[%3.0f] Imperfektionen*",
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(Stahlbau_Input.drawn_runways, 2);
    // Reads the value through the pointer kept in the field, which checks the binding to the
    // second runway and its initial 10 positions in one go.
    EXPECT_DOUBLE_EQ(*Pg_Field_Of(area, &Stahlbau_Input.runway_positions[1])->number, 10);

    Stahlbau_Input.counts[3] = 4;
    Lastschema_Stahlbau_Sheet(area, 0);
    EXPECT_EQ(Pg_Publications(), 0);
    // 14 is cut to 9 and written back to the input. The five rows up to the runway count take
    // indices 0 to 4, so the nine runways lie at 5 to 13.
    Stahlbau_Input.runways = 14;
    Lastschema_Stahlbau_Sheet(area, 0);
    EXPECT_EQ(Pg_Publications(), 1);
    EXPECT_EQ(Stahlbau_Input.runways, 9);
    EXPECT_EQ(Pg_Page_Rows(area)[13], "[%3.0f] alternative Stellungen Kranbahn 9*{blue}");
}

// Checks the six bridge pages by one pattern: fixed head rows, then a block of traffic rows, the
// heading of the load kinds, the toggles, and the counts at the end. The table holds what differs
// between the schemes.
TEST_F(LastschemaPages, BridgePagesOfferTheirToggles) {
    const Rows ec = {"Eigengewicht G1",
                     "Eigengewicht G2",
                     "Eigengewicht G3",
                     "hor. Erddruck aus Bodeneigengewicht",
                     "Vorspannung mit sofortigem Verbund",
                     "Vorspannung mit nachträgl. Verbund"_ct,
                     "Vorspannung ohne Verbund",
                     "externe Vorspannung",
                     "wahrscheinliche Stützensenkung"_ct,
                     "mögliche Stützensenkung"_ct,
                     "Lagerwechsel",
                     "Temperatur",
                     "Windlasten",
                     "Gehwegflächenlasten"_ct};
    // The DIN list lacks four of the EC toggles: earth pressure, unbonded and external prestress,
    // and footway loads. The DIN footbridge gets the last of these back below, which makes 11
    // toggles against 10 and 14.
    const Rows din = {"Eigengewicht G1",
                      "Eigengewicht G2",
                      "Eigengewicht G3",
                      "Vorspannung mit sofortigem Verbund",
                      "Vorspannung mit nachträgl. Verbund"_ct,
                      "wahrscheinliche Stützensenkung"_ct,
                      "mögliche Stützensenkung"_ct,
                      "Lagerwechsel",
                      "Temperatur",
                      "Windlasten"};
    Rows foot_din = din;
    foot_din.push_back("Gehwegflächenlasten"_ct);
    struct Case {
        const char* scheme;
        void (*sheet)(int, int);
        const Rows* toggles;
        const char* lanes;        // the lane field's row, null: none
        // One row per load model and lane: two models on two lanes give 4, three models on two
        // tracks give 6, and a single model gives 2. The footbridges have no lane field and no
        // such rows.
        int traffic_rows;         // with the initial two lanes
        bool earthquakes;
    };
    const Case cases[] = {
        {"road EC", Lastschema_Strassenbruecke_EC_Sheet, &ec, "Anzahl Spuren [%2.0f]", 4, true},
        {"railway EC", Lastschema_Eisenbahnbruecke_EC_Sheet, &ec, "Anzahl Gleise [%2.0f]", 6, true},
        {"road DIN", Lastschema_Strassenbruecke_DIN_Sheet, &din, "Anzahl Spuren [%2.0f]", 2, false},
        {"foot DIN", Lastschema_Gehwegbruecke_DIN_Sheet, &foot_din, nullptr, 0, false},
        {"foot EC", Lastschema_Gehwegbruecke_EC_Sheet, &ec, nullptr, 0, true},
        {"railway DIN", Lastschema_Eisenbahnbruecke_DIN_Sheet, &din, "Anzahl Gleise [%2.0f]", 6, false},
    };
    for (const Case& c : cases) {
        const Rows rows = Build(c.sheet);
        EXPECT_EQ(Pg_Toggles(area), *c.toggles) << c.scheme;
        Rows head = {"Basiskennwerte der Brücke*"_ct, "Anzahl Hauptträger [%2.0f]"_ct, "Anzahl Lagerachsen [%2.0f]",
                     "Anzahl Felder [%2.0f]"};
        if (c.lanes) head.push_back(c.lanes);
        EXPECT_EQ(Rows(rows.begin(), rows.begin() + static_cast<long>(head.size())), head) << c.scheme;
        // Where the heading must stand, counted from the top. For the road bridge by EC the head
        // has 5 rows and the traffic block 4, so it is row 9; for a footbridge it is 4 + 0.
        const size_t heading = head.size() + static_cast<size_t>(c.traffic_rows);
        ASSERT_LT(heading, rows.size());
        EXPECT_EQ(rows[heading], "Folgende Lastarten werden berücksichtigt*"_ct) << c.scheme;
        // Compared from the end of the page, so the number of toggles does not matter here. The
        // prestress row is expected on every page because the initial input has a bonded prestress
        // kind switched on.
        Rows tail = {"Anzahl Vorspannungslastfälle [%2.0f]"_ct};
        if (c.earthquakes) tail.push_back("Anzahl Erdbebenlastfälle [%2.0f]"_ct);
        tail.push_back("Anzahl Sonderlastfälle [%2.0f]"_ct);
        EXPECT_EQ(Rows(rows.end() - static_cast<long>(tail.size()), rows.end()), tail) << c.scheme;
    }
}

// A toggle's tick box is drawn 20 to 8 pixels left of its text: every toggle of a bridge
// page stands so far in that its box is inside the area (the boxes stood left of the
// area's edge: no tick was seen, and a click that switched a load kind off showed nothing).
TEST_F(LastschemaPages, BridgeTogglesShowTheirTickBoxesInsideTheArea) {
    for (void (*sheet)(int, int) :
         {Lastschema_Strassenbruecke_EC_Sheet, Lastschema_Eisenbahnbruecke_EC_Sheet, Lastschema_Strassenbruecke_DIN_Sheet,
          Lastschema_Gehwegbruecke_DIN_Sheet, Lastschema_Gehwegbruecke_EC_Sheet, Lastschema_Eisenbahnbruecke_DIN_Sheet}) {
        Build(sheet);
        int toggles = 0;
        for (const SVA_ELEMENT* e = Scrollable_View_Area_Slot(area)->first; e; e = e->next) {
            if (e->kind != SVA_CHECK_BUTTON) continue;
            ++toggles;
            // x1 is the left edge of the text, and the box begins 20 pixels before it: x1 = 20
            // just passes, 19 would fail.
            EXPECT_GE(e->x1 - 20, 0) << e->text;
        }
        // The shortest list has ten toggles. Without this check a page with no toggles would pass,
        // as the loop would have nothing to test.
        EXPECT_GE(toggles, 10);
    }
}

TEST_F(LastschemaPages, BridgeTrafficRowsAndTheLaneLimit) {
    // A reference to the input the page itself works on, so that the changes below are seen by the
    // next call of the sheet.
    BRUECKE_INPUT& in = Strassenbruecke_EC_Input;
    Rows rows = Build(Lastschema_Strassenbruecke_EC_Sheet);
    // Row 5 is the first after the four basic rows and the lane field. The rows run model by
    // model, and through the lanes within each model.
    EXPECT_EQ(Rows(rows.begin() + 5, rows.begin() + 9),
              (Rows{"Anzahl Tandem-Stellungen in Spur 1 [%3.0f]", "Anzahl Tandem-Stellungen in Spur 2 [%3.0f]",
                    "Anzahl LM3-Stellungen in Spur 1 [%3.0f]", "Anzahl LM3-Stellungen in Spur 2 [%3.0f]"}));
    EXPECT_EQ(Pg_Field_Of(area, &in.positions[1][1])->number, &in.positions[1][1]);

    in.lanes = 12;
    Lastschema_Strassenbruecke_EC_Sheet(area, 0);
    EXPECT_EQ(in.lanes, 9);
    EXPECT_EQ(in.drawn_lanes, 9);
    EXPECT_EQ(Pg_Publications(), 1);
    rows = Pg_Page_Rows(area);
    // With nine lanes the tandem rows take 5 to 13 and the LM3 rows 14 to 22, which puts the
    // heading at 23. Lanes beyond the ninth would shift these indices.
    EXPECT_EQ(rows[5 + 8], "Anzahl Tandem-Stellungen in Spur 9 [%3.0f]");
    EXPECT_EQ(rows[5 + 17], "Anzahl LM3-Stellungen in Spur 9 [%3.0f]");
    EXPECT_EQ(rows[5 + 18], "Folgende Lastarten werden berücksichtigt*"_ct);

    // Zero is accepted and not raised to a minimum. The lane field stays, so lanes can be entered
    // again, while the traffic rows go and the heading moves up to row 5.
    in.lanes = 0;
    Lastschema_Strassenbruecke_EC_Sheet(area, 0);
    rows = Pg_Page_Rows(area);
    EXPECT_EQ(rows[4], "Anzahl Spuren [%2.0f]");
    EXPECT_EQ(rows[5], "Folgende Lastarten werden berücksichtigt*"_ct);

    // Railway pages: three models, each for every track.
    Eisenbahnbruecke_DIN_Input.lanes = 1;
    rows = Build(Lastschema_Eisenbahnbruecke_DIN_Sheet);
    EXPECT_EQ(Rows(rows.begin() + 5, rows.begin() + 8),
              (Rows{"Anzahl UIC71-Stellungen in Spur 1 [%3.0f]", "Anzahl SW/0-Stellungen in Spur 1 [%3.0f]",
                    "Anzahl SW/2-Stellungen in Spur 1 [%3.0f]"}));
}

// The row for the number of prestress cases depends on two toggles, immediate and subsequent bond.
// The test walks through their combinations and watches the publications, since a rebuild is due
// only when the row has to appear or vanish.
TEST_F(LastschemaPages, PrestressCountRowFollowsTheBondedPrestressKinds) {
    BRUECKE_INPUT& in = Strassenbruecke_EC_Input;
    Build(Lastschema_Strassenbruecke_EC_Sheet);
    const SVA_ELEMENT* field = Pg_Field_Of(area, &in.prestress_cases);
    ASSERT_NE(field, nullptr);
    // The field's activity hangs on the same flag that records whether the row was drawn.
    EXPECT_EQ(field->active, &in.drawn_prestress);
    // Toggles and counts that do not change the layout: no rebuild.
    in.loads[BRUECKE_WIND] = 1;
    in.loads[BRUECKE_VORSP_SOFORT] = 1;
    in.special_cases = 4;
    Lastschema_Strassenbruecke_EC_Sheet(area, 0);
    EXPECT_EQ(Pg_Publications(), 0);
    // Both bonded kinds off: the row goes.
    in.loads[BRUECKE_VORSP_SOFORT] = 0;
    in.loads[BRUECKE_VORSP_NACHTR] = 0;
    Lastschema_Strassenbruecke_EC_Sheet(area, 0);
    EXPECT_EQ(Pg_Publications(), 1);
    EXPECT_EQ(in.drawn_prestress, 0);
    EXPECT_EQ(Pg_Field_Of(area, &in.prestress_cases), nullptr);
    // Unbonded and external prestress keep it away.
    in.loads[BRUECKE_VORSP_OHNE] = 1;
    in.loads[BRUECKE_VORSP_EXTERN] = 1;
    Lastschema_Strassenbruecke_EC_Sheet(area, 0);
    EXPECT_EQ(Pg_Publications(), 1);
    EXPECT_EQ(Pg_Field_Of(area, &in.prestress_cases), nullptr);
    // Immediate bond alone brings it back.
    in.loads[BRUECKE_VORSP_SOFORT] = 1;
    Lastschema_Strassenbruecke_EC_Sheet(area, 0);
    EXPECT_EQ(Pg_Publications(), 2);
    EXPECT_EQ(in.drawn_prestress, 1);
    EXPECT_NE(Pg_Field_Of(area, &in.prestress_cases), nullptr);
    // The footbridge page compares only the prestress row.
    Gehwegbruecke_EC_Input.lanes = 5;
    Build(Lastschema_Gehwegbruecke_EC_Sheet);
    Gehwegbruecke_EC_Input.lanes = 7;
    Lastschema_Gehwegbruecke_EC_Sheet(area, 0);
    EXPECT_EQ(Pg_Publications(), 2);
}

} // namespace

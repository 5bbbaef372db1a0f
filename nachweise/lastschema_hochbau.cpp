/*
 * Lays out the building scheme's page and turns the typed counts into model objects. Page and
 * generator share Hochbau_Input: the fields are bound to its members by address, and the generator
 * reads it without touching the page. The index into counts means the same in the page rows, the
 * type table and the generator's switch, so a change to one has to be made in all three. Vehicle
 * loads go their own way, through lanes held in folders, while the other actions go through
 * Schema_Type.
 */
#include "lastschema_hochbau.h"

#include "core_charset.h"
#include "einw_manager_state.h"
#include "einwirkungen.h"
#include "lastschema_generate.h"
#include "lastschema_page.h"
#include "module_state.h"
#include "screen_text.h"
#include "view_area.h"

// Value initialisation zeroes the counts, the lanes and the drawn lane counts, so only the
// switches need setting and the lanes already agree with their drawn counts.
HOCHBAU_INPUT Hochbau_Input_Initial() {
    HOCHBAU_INPUT in{};
    for (int i = 0; i < SCHEMA_LANES; ++i) in.lane_alt_30[i] = in.lane_alt_160[i] = 1;
    in.roof_alt = in.snow_alt = in.wind_alt = 1;
    return in;
}

HOCHBAU_INPUT Hochbau_Input = Hochbau_Input_Initial();

namespace {

// A fresh start of the program (the test runner's before each case) begins with the
// initial values.
const bool hochbau_reset = Register_Module_State_Reset([] { Hochbau_Input = Hochbau_Input_Initial(); });

// One action type of the page and its generated action and load cases.
struct Hochbau_Type {
    const char* action;    // null: the index produces no action
    int kind, category;
    const char* lastfall;  // "%d": the running load case
};

// Indexed like HOCHBAU_INPUT::counts. Entries 4 and 5 are null because Generate_Lanes makes the
// vehicle actions, with the categories 4 and 5 left out here.
const Hochbau_Type kTypes[HOCHBAU_TYPES] = {
    {"ständige Lasten"_ct, 1, 1, "Eigengewicht (%d)"},
    {"Nutzlasten (1) ", 2, 1, "Nutzlasten (1/%d)"},
    {"Nutzlasten (2) ", 2, 2, "Nutzlasten (2/%d)"},
    {"Nutzlasten (3) ", 2, 3, "Nutzlasten (3/%d)"},
    {nullptr, 0, 0, nullptr},
    {nullptr, 0, 0, nullptr},
    {"Dachlasten", 2, 6, "Dachlast (%d)"},
    {"Schneelasten", 2, 7, "Schneelast (%d)"},
    {"Windlasten", 2, 8, "Windlast (%d)"},
    {"Temperaturlasten", 2, 9, "Temperatur (%d)"},
    {"Baugrundsetzungen", 2, 10, "Setzung (%d)"},
    {"Sonst. veränderl. Lasten"_ct, 2, 11, "Sonstige (%d)"},
    {"Flüssigkeit, Maschinen"_ct, 3, 1, "Flüssigkeit (%d)"_ct},
    {"Temperatur (Zwang)", 4, 9, "Temperatur* (%d)"},
    {"Setzungen (Zwang)", 4, 10, "Setzung* (%d)"},
    {"Sonstige Zwangslasten", 4, 11, "Sonstige* (%d)"},
    {"Vorspannung", 5, 1, "Vorspannung (%d)"},
    {"Sonderlasten", 6, 1, "Sonderlast (%d)"},
    {"Erdbeben", 7, 1, "Erdbebenlast (%d)"},
    {nullptr, 0, 0, nullptr},  // imperfections
};

int Blue() { return Nearest_Color_Index(0, 0, 220); }
int Green() { return Nearest_Color_Index(0, 170, 0); }
int Red() { return Nearest_Color_Index(220, 0, 0); }

// The rows of a vehicle class: its lane field, then one row per lane.
void Lane_Rows(Schema_Page& p, const char* title, double* lanes, double* cases, int* alternative) {
    Add_Text_to_Scrollable_View_Area(p.area, SCHEMA_LABEL_X, p.y, title, SCHEMA_FONT_NORMAL, Blue(), 0);
    // The title goes into the name used in a refusal, such as "Fahrzeuge bis 30 kN, Spuren", as
    // "Spuren" alone would fit both vehicle classes.
    Schema_Count_Field(p, 184, lanes, "%1.0f", Schema_Name("%s, Spuren", title));
    Add_Text_to_Scrollable_View_Area(p.area, 202, p.y, "Spuren", SCHEMA_FONT_NORMAL, Blue(), 0);
    p.y += SCHEMA_ROW;
    // Relies on Build_Page having limited the lanes: with at most 9, i - 1 stays inside the arrays
    // of SCHEMA_LANES entries.
    const int n = Schema_Count(*lanes);
    for (int i = 1; i <= n; ++i)
        Schema_Count_Row(p, &cases[i - 1], "%3.0f", Schema_Name("- Spur %d", i), SCHEMA_FONT_NORMAL, Blue(), "alternativ",
                         &alternative[i - 1]);
}

// A lane count above the lanes a scheme describes counts as the most it describes.
void Limit_Lanes(double* lanes) {
    // Writes the limit back into the input, so that after a typed 12 the field's value is 9.
    if (*lanes > SCHEMA_LANES) *lanes = SCHEMA_LANES;
}

void Build_Page(int area) {
    HOCHBAU_INPUT& in = Hochbau_Input;
    Limit_Lanes(&in.lanes_30);
    Limit_Lanes(&in.lanes_160);
    // Remembers the layout for the next event. This must follow the limiting, or a typed 12 would
    // be remembered while the input holds 9, and the next event would rebuild the page needlessly.
    in.drawn_lanes_30 = Schema_Nearest(in.lanes_30);
    in.drawn_lanes_160 = Schema_Nearest(in.lanes_160);
    const int normal = SCHEMA_FONT_NORMAL, bold = SCHEMA_FONT_BOLD;
    Schema_Page p = Schema_Page_Start(area);
    Schema_Text_Rows(p, {"Bitte geben Sie die Anzahl der Lastfälle für die"_ct, "unterschiedlichen Einwirkungstypen ein."},
                     normal, BLACK_CI);
    p.y += SCHEMA_GROUP_GAP;
    Schema_Count_Row(p, &in.counts[0], "%3.0f", "ständige Lasten"_ct, bold, BLACK_CI);
    Schema_Heading(p, "veränderliche Nutzlasten"_ct, Blue());
    Schema_Count_Row(p, &in.counts[1], "%3.0f", "Wohn-, Büroräume"_ct, normal, Blue());
    Schema_Count_Row(p, &in.counts[2], "%3.0f", "Versammlungs-, Verkaufsräume"_ct, normal, Blue());
    Schema_Count_Row(p, &in.counts[3], "%3.0f", "Lagerräume"_ct, normal, Blue());
    Schema_Heading(p, "veränderliche Verkehrslasten"_ct, Blue());
    Lane_Rows(p, "Fahrzeuge bis 30 kN", &in.lanes_30, in.lane_cases_30, in.lane_alt_30);
    Lane_Rows(p, "Fahrzeuge bis 160 kN", &in.lanes_160, in.lane_cases_160, in.lane_alt_160);
    Schema_Count_Row(p, &in.counts[6], "%3.0f", "Dachlasten", normal, Blue(), "alternativ", &in.roof_alt);
    p.y += SCHEMA_GROUP_GAP;
    Schema_Count_Row(p, &in.counts[7], "%3.0f", "Schneelasten", bold, Blue(), "alternativ", &in.snow_alt);
    Schema_Count_Row(p, &in.counts[8], "%3.0f", "Windlasten", bold, Blue(), "alternativ", &in.wind_alt);
    Schema_Count_Row(p, &in.counts[9], "%3.0f", "Temperaturlasten", bold, Blue());
    Schema_Count_Row(p, &in.counts[10], "%3.0f", "Baugrundsetzungen", bold, Blue());
    Schema_Count_Row(p, &in.counts[11], "%3.0f", "sonstige veränderliche Lasten"_ct, bold, Blue());
    p.y += SCHEMA_GROUP_GAP;
    Schema_Count_Row(p, &in.counts[12], "%3.0f", "Flüssigkeitsdruck / Maschinenlasten"_ct, bold, BLACK_CI);
    Schema_Heading(p, "Zwangslasten", Green());
    Schema_Count_Row(p, &in.counts[13], "%3.0f", "Temperaturlasten", normal, Green());
    Schema_Count_Row(p, &in.counts[14], "%3.0f", "Baugrundsetzungen", normal, Green());
    Schema_Count_Row(p, &in.counts[15], "%3.0f", "sonstige Zwangslasten", normal, Green());
    p.y += SCHEMA_GROUP_GAP;
    Schema_Count_Row(p, &in.counts[16], "%3.0f", "Vorspannungslastfälle"_ct, bold, BLACK_CI);
    p.y += SCHEMA_GROUP_GAP;
    Schema_Count_Row(p, &in.counts[17], "%3.0f", "Sonderlasten", bold, Red());
    Schema_Count_Row(p, &in.counts[18], "%3.0f", "Erdbeben", bold, Red());
    if (Einw_New_Imperf_Offered()) {
        Schema_Separator(p);
        Schema_Count_Row(p, &in.counts[19], "%3.0f", "Imperfektionen", bold, BLACK_CI);
    }
}

// The load cases of one vehicle class: an action, one folder per lane (alternative when
// its switch is set) with the lane's load cases.
void Generate_Lanes(const char* action_name, int category, double lanes, const double* cases, const int* alternative,
                    const char* lastfall) {
    // The bound is applied here too, so that the array accesses below do not depend on a page
    // rebuild having limited the count.
    const int n = Schema_Count(lanes) < SCHEMA_LANES ? Schema_Count(lanes) : SCHEMA_LANES;
    if (n <= 0) return;
    EINW_DATA* action = Schema_Action(action_name, 2, category);
    if (!action) return;
    for (int i = 1; i <= n; ++i) {
        // Alternation sits in the folder, kind 1 for alternative and 0 otherwise, so the lane's
        // load cases stay type 1 in group 1 and use up no alternative group.
        EINW_ORDNER* lane = Schema_Folder(Schema_Name("Spur %d", i), alternative[i - 1] ? 1 : 0, 0, nullptr, action);
        if (!lane) return;
        // A lane with count 0 keeps its empty folder. With 2 cases in lane 3 the names end in
        // (3/1) and (3/2).
        const int m = Schema_Count(cases[i - 1]);
        for (int j = 1; j <= m; ++j)
            if (!Schema_Lastfall(Schema_Name(lastfall, i, j), action, lane, 1, 1)) return;
    }
}

} // namespace

// The lane counts decide how many lane rows there are, so an event that leaves both alone needs no
// new layout. Otherwise the old content has to be cleared first, or the new rows would be added to
// it. Mode 1 only builds and does not show the area.
void Lastschema_Hochbau_Sheet(int area, int mode) {
    HOCHBAU_INPUT& in = Hochbau_Input;
    if (mode == 0) {
        if (in.lanes_30 == in.drawn_lanes_30 && in.lanes_160 == in.drawn_lanes_160) return;
        Clear_Scrollable_View_Area(area);
    }
    Build_Page(area);
    if (mode == 0) Show_Scrollable_View_Area(area);
}

void Generate_Lastschema_Hochbau() {
    const HOCHBAU_INPUT& in = Hochbau_Input;
    // Groups count from 1 in every run. With roof and wind alternative and snow not, all with
    // counts above 0, roof takes group 1, snow stays type 1 in group 1 and wind takes group 2;
    // special loads and earthquakes then follow with 3 and 4.
    int g = 0;
    bool ok = true;
    for (int i = 0; ok && i < HOCHBAU_TYPES; ++i) {
        if (i == 4) {
            // The vehicle loads follow the imposed loads.
            Generate_Lanes("Verkehr 30 kN Fahrzeuge ", 4, in.lanes_30, in.lane_cases_30, in.lane_alt_30,
                           "30 kN Fahrzeug (%d/%d)");
            Generate_Lanes("Verkehr 160 kN Fahrzeuge", 5, in.lanes_160, in.lane_cases_160, in.lane_alt_160,
                           "160 kN Fahrzeug (%d/%d)");
        }
        const Hochbau_Type& t = kTypes[i];
        const int n = Schema_Count(in.counts[i]);
        // A count of 0 makes no action at all, and no alternative group is used up for it.
        if (n <= 0 || !t.action) continue;
        const char* group_name = nullptr;
        switch (i) {
        case 6: group_name = in.roof_alt ? "Dachlast-Stellungen" : nullptr; break;
        case 7: group_name = in.snow_alt ? "unterschiedliche Schneefelder" : nullptr; break;
        case 8: group_name = in.wind_alt ? "unterschiedliche Windrichtungen" : nullptr; break;
        case 17: group_name = "unterschiedliche Sonderlasten"; break;
        case 18: group_name = "unterschiedliche Erdbebenlasten"; break;
        default: break;
        }
        ok = Schema_Type(t.action, t.kind, t.category, t.lastfall, n, group_name, &g);
    }
    // Imperfections come last, and only if every Schema_Type call succeeded.
    const int imperfections = ok ? Schema_Count(in.counts[19]) : 0;
    for (int j = 1; j <= imperfections; ++j)
        if (!Schema_Imperf(Schema_Name("Imperfektion (%d)", j))) break;
    // Set even when the run stopped early.
    Einw_View_Standard = 0;
}

/*
 * Lays out a page for load case counts and crane runways, and generates the matching objects from
 * Stahlbau_Input, which the page's fields are bound to. Generation runs in a fixed order: the
 * first two types, the runways, the remaining types, then imperfections, and a step that fails
 * stops those after it. The indices of counts, kSteelTypes and the generator's group names have to
 * agree.
 */
#include "lastschema_stahlbau.h"

#include "core_charset.h"
#include "einw_manager_state.h"
#include "einwirkungen.h"
#include "lastschema_generate.h"
#include "lastschema_page.h"
#include "module_state.h"
#include "screen_text.h"
#include "view_area.h"

STAHLBAU_INPUT Stahlbau_Input_Initial() {
    STAHLBAU_INPUT in{};
    // The number of runways itself starts at 0, so these 10 positions show up only once a runway
    // count is typed.
    for (double& positions : in.runway_positions) positions = 10;
    in.roof_alt = in.snow_alt = in.wind_alt = 1;
    return in;
}

STAHLBAU_INPUT Stahlbau_Input = Stahlbau_Input_Initial();

namespace {

// The constant exists for its initialiser, which registers the reset; resetting also returns
// drawn_runways to 0.
const bool stahlbau_reset = Register_Module_State_Reset([] { Stahlbau_Input = Stahlbau_Input_Initial(); });

struct Stahlbau_Type {
    const char* action;
    int kind, category;
    const char* lastfall;
};

// Row i belongs to counts[i]. The last row has no action name, so Steel_Type must not be called
// with it.
const Stahlbau_Type kSteelTypes[STAHLBAU_TYPES] = {
    {"ständige Lasten"_ct, 1, 1, "Eigengewicht (%d)"},
    {"allg. Verkehrslasten", 2, 3, "Verkehr (%d)"},
    {"Dachlasten", 2, 6, "Dachlast (%d)"},
    {"Schneelasten", 2, 7, "Schneelast (%d)"},
    {"Windlasten", 2, 8, "Windlast (%d)"},
    {"Temperatur", 2, 9, "Temperatur (%d)"},
    {"Baugrundsetzungen", 2, 10, "Baugrundsetzung (%d)"},
    {"Sonderlasten", 6, 11, "Sonderlast (%d)"},
    {nullptr, 0, 0, nullptr},  // imperfections
};

int Steel_Blue() { return Nearest_Color_Index(0, 0, 220); }

void Build_Steel_Page(int area) {
    STAHLBAU_INPUT& in = Stahlbau_Input;
    // Limited before the rows are made, because r - 1 indexes runway_positions below; a typed 12
    // leaves nine rows.
    if (in.runways > SCHEMA_LANES) in.runways = SCHEMA_LANES;
    in.drawn_runways = Schema_Nearest(in.runways);
    const int normal = SCHEMA_FONT_NORMAL, bold = SCHEMA_FONT_BOLD, blue = Steel_Blue();
    Schema_Page p = Schema_Page_Start(area);
    Schema_Text_Rows(p, {"Bitte geben Sie die Anzahl der Lastfälle für die"_ct, "unterschiedlichen Einwirkungstypen ein."},
                     normal, BLACK_CI);
    p.y += SCHEMA_GROUP_GAP;
    Schema_Count_Row(p, &in.counts[0], "%3.0f", "ständige Lasten"_ct, bold, BLACK_CI);
    Schema_Count_Row(p, &in.counts[1], "%3.0f", "allgemeine additive Verkehrslasten", bold, blue);
    Schema_Field_Row(p, SCHEMA_LABEL_X, "Anzahl unabhängiger Krahnbahnen"_ct, &in.runways, "%1.0f", 250, normal, blue);
    const int runways = Schema_Count(in.runways);
    for (int r = 1; r <= runways; ++r)
        Schema_Count_Row(p, &in.runway_positions[r - 1], "%3.0f", Schema_Name("alternative Stellungen Kranbahn %d", r),
                         bold, blue);
    Schema_Count_Row(p, &in.counts[2], "%3.0f", "Dachlasten", bold, blue, "alternativ", &in.roof_alt);
    Schema_Count_Row(p, &in.counts[3], "%3.0f", "Schneelasten", bold, blue, "alternativ", &in.snow_alt);
    Schema_Count_Row(p, &in.counts[4], "%3.0f", "Windlasten", bold, blue, "alternativ", &in.wind_alt);
    Schema_Count_Row(p, &in.counts[5], "%3.0f", "Temperaturlasten", bold, blue);
    Schema_Count_Row(p, &in.counts[6], "%3.0f", "Baugrundsetzungen", bold, blue);
    Schema_Count_Row(p, &in.counts[7], "%3.0f", "Sonderlasten", bold, Nearest_Color_Index(220, 0, 0));
    if (Einw_New_Imperf_Offered()) {
        Schema_Separator(p);
        Schema_Count_Row(p, &in.counts[8], "%3.0f", "Imperfektionen", bold, BLACK_CI);
    }
}

bool Steel_Type(int i, int n, const char* group_name, int* g) {
    const Stahlbau_Type& t = kSteelTypes[i];
    return Schema_Type(t.action, t.kind, t.category, t.lastfall, n, group_name, g);
}

bool Generate_Runways(const STAHLBAU_INPUT& in) {
    const int runways = Schema_Count(in.runways) < SCHEMA_LANES ? Schema_Count(in.runways) : SCHEMA_LANES;
    for (int r = 1; r <= runways; ++r) {
        const int n = Schema_Count(in.runway_positions[r - 1]);
        // A runway without positions is skipped but keeps its number: positions 2, 0 and 1 give
        // Kranbahn 1 and Kranbahn 3.
        if (n <= 0) continue;
        EINW_DATA* action = Schema_Action(Schema_Name("Kranbahn %d", r), 2, 11);
        if (!action) return false;
        // Folder kind 1 makes the positions of one runway alternatives, so their load cases stay
        // type 1 in group 1 and need no alternative group.
        EINW_ORDNER* folder = Schema_Folder(Schema_Name("alt. Stellungen Kranbahn %d", r), 1, 0, nullptr, action);
        if (!folder) return false;
        for (int j = 1; j <= n; ++j)
            if (!Schema_Lastfall(Schema_Name("Kranbahn (%d/%d)", r, j), action, folder, 1, 1)) return false;
    }
    return true;
}

} // namespace

// The runway count decides how many position rows there are, so an event that leaves it alone
// returns before the area is cleared.
void Lastschema_Stahlbau_Sheet(int area, int mode) {
    if (mode == 0) {
        if (Stahlbau_Input.runways == Stahlbau_Input.drawn_runways) return;
        Clear_Scrollable_View_Area(area);
    }
    Build_Steel_Page(area);
    if (mode == 0) Show_Scrollable_View_Area(area);
}

void Generate_Lastschema_Stahlbau() {
    const STAHLBAU_INPUT& in = Stahlbau_Input;
    int g = 0;
    bool ok = true;
    // These two types pass no group name, so g is still 0 after them. A count of 0 leaves ok
    // unchanged.
    for (int i = 0; ok && i < 2; ++i)
        if (const int n = Schema_Count(in.counts[i]); n > 0) ok = Steel_Type(i, n, nullptr, &g);
    ok = ok && Generate_Runways(in);
    // Null gives load cases of type 1, a text makes them alternatives. Special loads have no
    // switch and form a group whenever their count is above 0.
    const char* const groups[STAHLBAU_TYPES] = {
        nullptr,
        nullptr,
        in.roof_alt ? "unterschiedliche Dachlast-Stellungen" : nullptr,
        in.snow_alt ? "unterschiedliche Schneefelder" : nullptr,
        in.wind_alt ? "unterschiedliche Windrichtungen" : nullptr,
        nullptr,
        nullptr,
        "unterschiedliche Sonderlasten",
        nullptr,
    };
    // With all three switches set and all counts above 0, roof, snow and wind take groups 1 to 3
    // and special loads group 4; a type with count 0 takes none, and later ones move up.
    for (int i = 2; ok && i <= 7; ++i)
        if (const int n = Schema_Count(in.counts[i]); n > 0) ok = Steel_Type(i, n, groups[i], &g);
    const int imperfections = ok ? Schema_Count(in.counts[8]) : 0;
    for (int j = 1; j <= imperfections; ++j)
        if (!Schema_Imperf(Schema_Name("Imperfektion (%d)", j))) break;
    Einw_View_Standard = 2;
}

/*
 * Shows the general verification settings in a scrolling property sheet with sections that fold
 * open and shut. Nachweis_Settings_Sheet copies Nchw_Globals into a Settings_Copy, and
 * Draw_Sections rebuilds the whole area from that copy after every event, applying ticked
 * standards first. The widgets hold pointers into the copy and into the module state, so both have
 * to outlive the area. OK converts the copy back, replaces Nchw_Globals and updates the
 * verifications; cancelling drops the copy.
 */
#include "nchw_settings_sheet.h"

#include <cstdio>
#include <cstring>

#include "core_charset.h"
#include "module_state.h"
#include "nchw_config.h"
#include "nchw_data.h"
#include "nchw_globals.h"
#include "nchw_pages.h"
#include "nchw_table_factors.h"
#include "nchw_verwaltung.h"
#include "screen_text.h"
#include "view_area.h"

namespace {

constexpr int kSetNormal = RFONT_NORMAL;
constexpr int kSetBold = RFONT_NORMAL | 0x10000;
constexpr int kSetHint = 4098;
constexpr int kSetLine = 15;

// The sections in display order: the bit of settings_word that shows each.
enum Section { kEurocode, kHeight, kTimberClass, kSteel, kConcrete, kTimber, kDin1055, kSections };
// Follows the order of Section. Bit 16 occurs twice, so the service class and the timber factors
// appear together: a settings_word of 48 (32 + 16) shows the Eurocode, service class and timber
// sections.
constexpr int kSectionBit[kSections] = {32, 1, 16, 2, 4, 16, 8};
const char* const kSectionHeading[kSections] = {
    "Tragfähigkeitsnachweise nach Eurocode"_ct, "Höhe über NN:"_ct, "Holzbau", "DIN 18800 (Stahlbau):",
    "DIN 1045-1 (Stahlbeton):", "DIN 1052:2008 (Holzbau)", "DIN 1055-100"};

// Kept outside the sheet function, so sections stay open or shut from one opening to the next,
// unlike the Settings_Copy, which is made anew each time.
struct Settings_Sheet_State {
    // Open at the first opening: Eurocode, height, timber.
    int expanded[kSections] = {1, 1, 1, 0, 0, 0, 0};
    // The settings the open sheet edits, for the check of its number fields.
    NCHW_GLOBALS* edited = nullptr;
};
Settings_Sheet_State& Settings_State() { return Module_State<Settings_Sheet_State>(); }

// The copy the sheet edits.
struct Settings_Copy {
    // Fields are edited directly in this copy. The separate ints below serve settings whose stored
    // coding differs from what a toggle, box or choice needs; they are converted when the sheet
    // opens and again on OK.
    NCHW_GLOBALS g;
    int above_1000 = 0;    // 1 "über", 0 "bis"
    int steel = 0;         // 0 DIN 18800, 1 DIN 1055-100
    // Not loaded from the settings and not written back: the box starts unticked at each opening,
    // and what remains of it is the factors it has set.
    int concrete_standard = 0;
    // One entry per design situation, standing for the bits 1, 2, 4 and 8 of auto_extr.
    int auto_bits[4] = {};
    int service_class = 0;
    // The widgets take a pointer to their active flag; yes serves those that can be operated at
    // all times.
    int yes = 1, no = 0;
    // Derived in Apply_Standards: 0 locks the fields whose values a ticked standard box dictates.
    int concrete_active = 1, gamma_m_active = 1, kmod_active = 1, deflection_active = 1;
    // Receives the address of the expanded entry whose heading was clicked and stays null if the
    // event was something else.
    void* clicked = nullptr;
};

const CHOICE_ITEM kClassItems[] = {{BLACK_CI, "1"}, {BLACK_CI, "2"}, {BLACK_CI, "3"}};

// Returns a reference so that the sheet can set and clear the pointer. It is non-null only while
// the sheet is being edited.
NCHW_GLOBALS*& Sheet_Settings() { return Settings_State().edited; }

// A factor typed into the sheet: kept within its range; otherwise the warning names it,
// its range and the value it keeps, and the field keeps that value.
bool Check_Typed_Setting(double* number, double old, bool typed_number) {
    // Without an open sheet there is no range to check against, so the number is accepted.
    if (!Sheet_Settings()) return true;
    for (const NCHW_SETTINGS_FACTOR& f : Nchw_Settings_Factors(*Sheet_Settings())) {
        // The field is recognised by the address of its variable, not by a name. This works
        // because the fields were created with pointers into the same copy that Sheet_Settings
        // points to.
        if (f.value != number) continue;
        // An entry that is not a number is refused like one out of range; the flag tells the
        // warning which of the two it was.
        if (typed_number && Lkom_Factor_In_Range(f.kind, *number)) return true;
        char kept[32];
        std::snprintf(kept, sizeof kept, f.format, old);
        Tell_Factor_Refused(f.name, f.kind, typed_number, *number, kept);
        return false;
    }
    // A field that is missing from the factor table has no range and is accepted.
    return true;
}

// The values a ticked "standard" box forces.
void Apply_Standards(Settings_Copy& c) {
    // Typed values in a group are overwritten as long as its box is ticked. Unticking restores
    // nothing: the standard values stay as the starting point for editing.
    NCHW_GLOBALS& g = c.g;
    if (c.concrete_standard) {
        // Order of the entries: persistent, accidental, fatigue, earthquake. The accidental
        // situation is the one with reduced factors.
        const double gc[4] = {1.5, 1.3, 1.5, 1.5}, gs[4] = {1.15, 1.0, 1.15, 1.15};
        std::memcpy(g.gamma_c, gc, sizeof gc);
        std::memcpy(g.gamma_s, gs, sizeof gs);
    }
    if (g.gamma_m_standard) {
        g.gamma_m[0] = 1.3;
        g.gamma_m[1] = 1.0;
        g.gamma_m[2] = 1.3;
    }
    if (g.kmod_standard) {
        const double k12[5] = {0.6, 0.7, 0.8, 0.9, 1.1}, k3[5] = {0.5, 0.55, 0.65, 0.7, 0.9};
        // The class counts from 0, so 2 is class 3, which has lower kmod values and the highest
        // kdef. Classes 1 and 2 share their kmod values and differ in kdef, 0.6 against 0.8.
        std::memcpy(g.kmod, c.service_class == 2 ? k3 : k12, sizeof k12);
        g.kdef = c.service_class == 2 ? 2.0 : c.service_class == 1 ? 0.8 : 0.6;
    }
    if (g.deflection_standard) {
        // Pairs of span and cantilever for the three checks, as divisors of the length: 300 and
        // 150 mean l/300 and l/150.
        const double limits[6] = {300, 150, 200, 100, 200, 100};
        std::memcpy(g.deflection_limit, limits, sizeof limits);
    }
    // Set after the values, from the same boxes, so that a field is locked exactly while its value
    // is dictated.
    c.concrete_active = !c.concrete_standard;
    c.gamma_m_active = !g.gamma_m_standard;
    c.kmod_active = !g.kmod_standard;
    c.deflection_active = !g.deflection_standard;
}

// Lays out the sections from top to bottom. y is the line of the next row; each method draws there
// and then moves y on, so the order of the calls is the order on the screen. Widgets added without
// these methods leave y alone, and the caller has to advance it.
struct Section_Writer {
    int area;
    Settings_Copy& c;
    int y = 18;

    void Text(int x, const char* text, int font = kSetNormal, int colour = BLACK_CI) {
        Add_Text_to_Scrollable_View_Area(area, x, y, text, font, colour, 0);
        y += kSetLine;
    }
    void Heading(int section) {
        Settings_Sheet_State& s = Settings_State();
        Add_Filled_Rect_to_Scrollable_View_Area(area, 5, y - 11, 320, y + 4, Nearest_Color_Index(200, 210, 230));
        Add_Text_to_Scrollable_View_Area(area, 10, y, s.expanded[section] ? "-" : "+", kSetBold, BLACK_CI, 0);
        Add_Text_to_Scrollable_View_Area(area, 24, y, kSectionHeading[section], kSetBold, BLACK_CI, 0);
        // The entire bar reacts to a click, not just the sign. The click itself changes nothing;
        // it reports which entry was meant, and the event loop flips it.
        Add_Click_Area_to_Scrollable_View_Area(area, 5, y - 11, 320, y + 4, &s.expanded[section], &c.clicked);
        y += kSetLine + 5;
    }
    // x is where the mark starts; the area draws the text 20 pixels to its right.
    void Box(int x, const char* text, int* state, int* active) {
        Add_Button_to_Scrollable_View_Area(area, x + 20, y, text, kSetNormal, BLACK_CI, state, active);
        y += kSetLine;
    }
    // Toggles that share a variable form a group of alternatives: choosing one stores its value
    // there.
    void Toggle(int x, const char* text, int value, int* variable) {
        Add_Toggle_to_Scrollable_View_Area(area, x + 20, y, text, kSetNormal, BLACK_CI, value, variable, &c.yes);
        y += kSetLine;
    }
    // A label and a number field in one row.
    void Field(int x, const char* label, int field_x, double* value, const char* format, int* active) {
        Add_Text_to_Scrollable_View_Area(area, x, y, label, kSetNormal, BLACK_CI, 0);
        Add_Float_Field_to_Scrollable_View_Area(area, field_x, y, value, format, kSetNormal, BLACK_CI, active);
        // Applies to the field created last, so it has to follow directly after that field is
        // added.
        Set_Number_Check_of_Last_Float_Field(area, Check_Typed_Setting);
        y += kSetLine + 2;
    }
};

void Eurocode_Section(Section_Writer& w) {
    Settings_Copy& c = w.c;
    w.Text(15, "automatische Einrichtung von Extremalbildungs-");
    w.Text(15, "vorschriften bei linearer Schnittgrößenermittlung:"_ct);
    struct Box_Text {
        const char* box;
        const char* lines[3];
    };
    // The order fixes the meaning: box i edits auto_bits[i] and so bit 1 << i of auto_extr. Each
    // box has room for three hint lines, with null for unused ones.
    const Box_Text boxes[4] = {
        {"ständige und vorübergeh. Bemessungssituation"_ct,
         {"Standardnachweis, unverzichtbarer Normalfall,", "Sonderlasten bleiben unberücksichtigt"_ct, nullptr}},
        {"außergewöhnliche Bemessungssituation"_ct,
         {"nur relevant (dann aber unverzichtbar) wenn Lastfälle"_ct, "vom Typ Sonderlast definiert sind. Diese werden mit",
          "abgeminderten Sicherheitsfaktoren nachgewiesen."}},
        {"Sonderfall: Norddeutsche Tiefebene",
         {"außergewöhnliche Bemessungssituation für Orte der"_ct, "Norddeutschen Tiefebene mit 2,3-fachen Schneelasten",
          "und abgeminderten Sicherheitsfaktoren."}},
        {"Erdbeben", {"nur relevant (dann aber unverzichtbar) wenn Lastfälle"_ct, "vom Typ Erdbeben definiert sind.", nullptr}},
    };
    for (int i = 0; i < 4; ++i) {
        w.Box(15, boxes[i].box, &c.auto_bits[i], &c.yes);
        for (const char* line : boxes[i].lines)
            if (line) w.Text(35, line, kSetHint, Nearest_Color_Index(90, 90, 90));
    }
}

void Timber_Section(Section_Writer& w) {
    Settings_Copy& c = w.c;
    NCHW_GLOBALS& g = c.g;
    w.Text(15, "Materialsicherheitsbeiwerte:", kSetBold);
    w.Box(15, "standard", &g.gamma_m_standard, &c.yes);
    Add_Text_to_Scrollable_View_Area(w.area, 222, w.y, "γM"_ct, kSetBold, BLACK_CI, 0);
    w.Text(15, "Bemessungssituation");
    // The rows are shown as persistent, earthquake, accidental, while the array holds them as 0,
    // 2, 1.
    w.Field(25, "ständig u. vorübergehend"_ct, 220, &g.gamma_m[0], "%5.2f", &c.gamma_m_active);
    w.Field(25, "Erdbeben", 220, &g.gamma_m[2], "%5.2f", &c.gamma_m_active);
    w.Field(25, "außergewöhnlich"_ct, 220, &g.gamma_m[1], "%5.2f", &c.gamma_m_active);
    w.Text(15, "Modifikationsbeiwerte:", kSetBold);
    w.Box(15, "standard", &g.kmod_standard, &c.yes);
    Add_Text_to_Scrollable_View_Area(w.area, 222, w.y, "kmod", kSetBold, BLACK_CI, 0);
    w.Text(15, "Lasteinwirkungsdauer");
    const char* durations[5] = {"ständig"_ct, "lang", "mittel", "kurz", "sehr kurz"};
    for (int i = 0; i < 5; ++i) w.Field(25, durations[i], 220, &g.kmod[i], "%5.2f", &c.kmod_active);
    // Shares the lock of the kmod fields, because the same standard box also dictates kdef.
    w.Field(15, "Verform.-beiwert:", 220, &g.kdef, "%5.2f", &c.kmod_active);
    w.Text(15, "Grenzwerte für Gebrauchstauglichkeitsnachweise:"_ct, kSetBold);
    w.Box(15, "nach Norm empfohlene Richtwerte verwenden", &g.deflection_standard, &c.yes);
    w.Text(15, "für seltene Bemessungssituation:"_ct);
    const char* limits[3] = {"w_Q,inst " CT_BYTE_LE_DECODE " l /"_ct, "w_fin - w_G,inst " CT_BYTE_LE_DECODE " l /"_ct,
                             "w_fin - w_0 " CT_BYTE_LE_DECODE " l /"_ct};
    // Each check has two limits side by side in the array, span at 2 * i and cantilever at 2 * i +
    // 1. The first two checks belong to the rare situation; the third gets the heading of the
    // quasi-permanent one.
    for (int i = 0; i < 3; ++i) {
        if (i == 2) w.Text(15, "für quasiständige Bemessungssituation:"_ct);
        w.Field(25, limits[i], 160, &g.deflection_limit[2 * i], "%3.0f", &c.deflection_active);
        w.Field(45, "Kragarm: l  /", 160, &g.deflection_limit[2 * i + 1], "%3.0f", &c.deflection_active);
    }
}

// Clears the area and builds it again from scratch, so a changed fold, box or class shows up with
// all its effects on values, locks and positions.
void Draw_Sections(int area, Settings_Copy& c) {
    Clear_Scrollable_View_Area(area);
    Apply_Standards(c);
    Section_Writer w{area, c};
    NCHW_GLOBALS& g = c.g;
    for (int s = 0; s < kSections; ++s) {
        // Sections not enabled in settings_word take no space at all, not even a heading.
        if (!(Nchw_Globals.settings_word & kSectionBit[s])) continue;
        w.Heading(s);
        // A folded section ends with its heading, which stays clickable so that it can be opened
        // again.
        if (!Settings_State().expanded[s]) continue;
        switch (s) {
        case kEurocode: Eurocode_Section(w); break;
        case kHeight:
            w.Text(15, "Zur Festlegung der Kombinationsbeiwerte für"_ct);
            w.Text(15, "Schneeeinwirkungen nach DIN 1055-100.");
            w.Text(15, "Das Bauwerk wird erstellt");
            w.Toggle(25, "über NN + 1000m"_ct, 1, &c.above_1000);
            w.Toggle(25, "bis  NN + 1000m", 0, &c.above_1000);
            break;
        case kTimberClass:
            Add_Text_to_Scrollable_View_Area(area, 15, w.y, "Nutzungsklasse des Bauwerks:", kSetNormal, BLACK_CI, 0);
            Add_Choice_List_to_Scrollable_View_Area(area, 220, w.y, const_cast<CHOICE_ITEM*>(kClassItems), kSetNormal,
                                                    3, 3, &c.service_class, &c.yes);
            w.y += kSetLine + 4;
            break;
        case kSteel:
            w.Text(15, "Bei Nachweisen nach DIN 18800 werden die");
            w.Text(15, "Schnittgrößen kombiniert nach den Regeln"_ct);
            w.Toggle(25, "gemäß DIN 18800"_ct, 0, &c.steel);
            w.Text(45, "Prinzip: Haupt- und Nebenkombinationen", kSetHint);
            w.Toggle(25, "gemäß DIN 1055-100"_ct, 1, &c.steel);
            w.Text(45, "Prinzip: führende und nichtführ. Einwirkungen"_ct, kSetHint);
            break;
        case kConcrete: {
            w.Text(15, "Für Tragfähigkeitsnachweise nach DIN 1045-1"_ct);
            w.Box(15, "standard", &c.concrete_standard, &c.yes);
            Add_Text_to_Scrollable_View_Area(area, 15, w.y, "Bemessungssituation", kSetNormal, BLACK_CI, 0);
            Add_Text_to_Scrollable_View_Area(area, 200, w.y, "γc"_ct, kSetBold, BLACK_CI, 0);
            Add_Text_to_Scrollable_View_Area(area, 260, w.y, "γs"_ct, kSetBold, BLACK_CI, 0);
            w.y += kSetLine;
            const char* rows[4] = {"ständig u. vorübergehend"_ct, "Ermüdungsnachweis"_ct, "Erdbeben", "außergewöhnlich"_ct};
            const int index[4] = {0, 2, 3, 1};  // persistent, fatigue, earthquake, accidental
            for (int i = 0; i < 4; ++i) {
                // Added before w.Field because that call moves y on; this way γs and γc stand in
                // the same row.
                Add_Float_Field_to_Scrollable_View_Area(area, 255, w.y, &g.gamma_s[index[i]], "%5.2f", kSetNormal,
                                                        BLACK_CI, &c.concrete_active);
                Set_Number_Check_of_Last_Float_Field(area, Check_Typed_Setting);
                w.Field(25, rows[i], 195, &g.gamma_c[index[i]], "%5.2f", &c.concrete_active);
            }
            break;
        }
        case kTimber: Timber_Section(w); break;
        case kDin1055:
            w.Text(15, "Teilsicherheitsbeiwerte γG"_ct);
            w.Text(15, "für die Standardkombination nach DIN 1055-100"_ct);
            w.Text(15, "γG,sup / γG,inf"_ct);
            w.Toggle(25, "1.35 / 1.00", 1, &g.gamma_g_set);
            w.Toggle(25, "1.10 / 0.90", 2, &g.gamma_g_set);
            w.Toggle(25, "1.05 / 0.95", 3, &g.gamma_g_set);
            break;
        default: break;
        }
        w.y += 6;
    }
    Show_Scrollable_View_Area(area);
}

} // namespace

// Runs the sheet from opening to the final takeover. With an empty settings_word there is nothing
// to show, and it returns at once.
void Nachweis_Settings_Sheet() {
    if (Nchw_Globals.settings_word == 0) return;
    Settings_Copy c;
    c.g = Nchw_Globals;
    if (c.g.snow_above_1000 == -1) c.g.snow_above_1000 = 0;
    c.above_1000 = c.g.snow_above_1000 == 1 ? 1 : 0;
    // Rule 4 is DIN 18800; any other value shows as DIN 1055-100 and is stored as 1 on OK.
    c.steel = c.g.steel_rule == 4 ? 0 : 1;
    // A class outside 0 to 2 falls back to the first, as the value also selects the entry of the
    // choice list.
    c.service_class = c.g.service_class >= 0 && c.g.service_class <= 2 ? c.g.service_class : 0;
    const bool eurocode = Nchw_Globals.settings_word & NCHW_SETTINGS_EUROCODE;
    // An auto_extr of 11 is 1 + 2 + 8 and ticks boxes 0, 1 and 3. Outside Eurocode mode all boxes
    // stay clear.
    for (int i = 0; i < 4; ++i) c.auto_bits[i] = eurocode && (c.g.auto_extr & (1 << i)) ? 1 : 0;
    if (eurocode && !Nchw_Liste.first) {
        // A first verification in Eurocode mode: the persistent, accidental and
        // earthquake situations get their rules from the start, also when cancelled.
        c.auto_bits[0] = c.auto_bits[1] = c.auto_bits[3] = 1;
        c.auto_bits[2] = 0;
        Nchw_Globals.auto_extr = 11;
        c.g.auto_extr = 11;
    }
    const int width = 360, height = 500;
    // Centres the sheet: on a screen 1024 pixels wide x1 is 512 - 180 = 332 and x2 is 691. The
    // positions of the widgets are taken only after the frame check, which may move the corners.
    int x1 = NPIXEL_X / 2 - width / 2, y1 = NPIXEL_Y / 2 - height / 2;
    int x2 = x1 + width - 1, y2 = y1 + height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Allgemeine Nachweiseinstellungen", 10, 1);
    Set_Windows_Break_Button(2);
    const int area = Create_Scrollable_View_Area(x1 + 8, y1 + 30, x2 - 8, y2 - 50, 0, 1);
    Add_Escape_Area_to_PS(x1 + 8, y1 + 30, x2 - 25, y2 - 50, 0, 3);
    Add_Single_Button_to_PS(x1 + 10, y2 - 40, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((x1 + x2) / 2 - 15, y2 - 40, 1, 0, nullptr, Nchw_Settings().help_key);
    Add_Single_Button_to_PS(x2 - 45, y2 - 40, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    // Has to point to the copy before the first edit, or Check_Typed_Setting would let every
    // number through.
    Sheet_Settings() = &c.g;
    int code = 0;
    for (;;) {
        Draw_Sections(area, c);
        code = Edit_Prop_Sheet();
        // 1 is OK, 2 is cancel and 3 an event inside the scrolling area; any other code just
        // redraws.
        if (code == 1 || code == 2) break;
        if (code != 3) continue;
        // Cleared before each event, or a click on a field would flip the section clicked before
        // it once more.
        c.clicked = nullptr;
        Handle_Scrollable_View_Area_Event(area);
        if (c.clicked) {
            int* expanded = static_cast<int*>(c.clicked);
            *expanded = *expanded ? 0 : 1;
        }
    }
    // Cleared here because the copy ends with this function and the pointer in the module state
    // would outlive it.
    Sheet_Settings() = nullptr;
    Free_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    if (code != 1) return;
    // Covers a change made during the last Edit_Prop_Sheet call, after which no redraw has applied
    // the standards.
    Apply_Standards(c);
    NCHW_GLOBALS g = c.g;
    g.snow_above_1000 = c.above_1000;
    g.steel_rule = c.steel == 0 ? 4 : 1;
    g.service_class = c.service_class;
    // The inverse of the unpacking above: boxes 0, 1 and 3 give 1 + 2 + 8 = 11. Without Eurocode
    // mode the automatic rules are switched off with 0.
    g.auto_extr = eurocode ? c.auto_bits[0] * 1 + c.auto_bits[1] * 2 + c.auto_bits[2] * 4 + c.auto_bits[3] * 8 : 0;
    // Takes over the complete set at once, before the updates below, so that they already work
    // with the new settings.
    Nchw_Globals = g;
    Update_All_Nachweise();
    Refresh_Extr_Table();
    Show_Nchw_Description();
}

// The groups of the EC3-8 block on the steel sheet.
#include "core_charset.h"
#include "module_state.h"
#include "nad_ec3_check.h"
#include "nad_ec3_sheet.h"
#include "nad_relevance.h"
#include "nad_sheet_common.h"
#include "screen_text.h"
#include "view_area.h"

namespace {

// A row of kind 8 fills its cells from y - 10 to y + 8, which is 18 high. Rows 18 apart therefore
// touch, while a step of 23 leaves a gap of 5 that sets off a new clause.
constexpr int kEc3_8Row = 18;
constexpr int kEc3_8ClauseRow = 23;
constexpr int kEc3_8RowKind = 8;
constexpr int kEc3_8FieldX = 136;

// Kept between builds. Fields and toggles receive the address of active, and groups that of their
// expanded entry, so this record must outlive the call that builds the sheet.
struct EC3_8_SHEET {
    bool coloured = false;
    int band_colour = 0;
    int cell_colour = 0;
    int expanded[4] = {1, 1, 1, 1}; // EN 1993-1-8, -1-5, -1-9, -6
    int active = 0;
    NAD_EC3_8_PARAMS* part = nullptr;  // the block the fields are bound to
};

EC3_8_SHEET& Ec3_8_Sheet() { return Module_State<EC3_8_SHEET>(); }

// Built in two passes because the chapter uses the sheet font and the other columns the small one.
// The first pass also draws the cells, so it has to come before the texts. Returns the line y, not
// the bottom of the row.
int Ec3_8_Row(int area, int y, const char* chapter, const char* parameter, const char* explanation) {
    Add_NAD_EC3_8_Sheet_Row(area, y, kEc3_8RowKind, chapter, nullptr, nullptr, NAD_SHEET_FONT);
    NAD_Sheet_Texts(area, y, nullptr, parameter, explanation, NAD_SHEET_SMALL_FONT);
    return y;
}

// A partial factor typed outside its range is not taken (nad_ec3_check.h).
void Ec3_8_Field(int area, int x, int y, double* value) {
    // The range is looked up from the block and the address of the value, so value must point into
    // s.part, which Edit_NAD_EC3_8_Parameter sets before any group is drawn.
    EC3_8_SHEET& s = Ec3_8_Sheet();
    NAD_Sheet_Checked_Field(area, x, y, value, "%5.2f", NAD_SHEET_FONT, &s.active, NAD_EC3_8_Range_Of(s.part, value));
}

// The first row of a group's clause table, below its column heads.
int First_Row(int area, int top) {
    return NAD_Sheet_Table_Head(area, top + 14, NAD_SHEET_TITLE_FONT) + kEc3_8ClauseRow;
}

// Like the other group functions, returns the lower edge of its last row. With the first row at
// y0, the six factors stand at y0 + 59 to y0 + 149 and the result is y0 + 157.
int Joints(int area, int top, NAD_EC3_8_PARAMS* p) {
    int y = First_Row(area, top);
    Ec3_8_Row(area, y, "2.2", nullptr, "Allgemeine Anforderungen");
    Ec3_8_Row(area, y += kEc3_8ClauseRow, "(2)", nullptr, "Teilsicherheitsbeiwerte für"_ct);
    Ec3_8_Row(area, y += kEc3_8Row, nullptr, nullptr, "Anschlüsse"_ct);
    struct Factor {
        const char* index;
        double* value;
        const char* name;
    };
    // Display order, not record order: M3,ser stands beside M3 and M5 comes last. Each entry
    // carries its own pointer, so rows can be moved without touching the file layout.
    const Factor factors[] = {
        {"M3", &p->gamma_M3, "Gleitfestigkeit (Kat.C, GZT)"},
        {"M3,ser", &p->gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)"},
        {"M4", &p->gamma_M4, "Injektionsschrauben"},
        {"M6,ser", &p->gamma_M6_ser, "Bolzen (GZG)"},
        {"M7", &p->gamma_M7, "Vorspannung hochfester Schrauben"},
        {"M5", &p->gamma_M5, "Hohlprofile in Fachwerken"},
    };
    for (const Factor& f : factors) {
        Ec3_8_Row(area, y += kEc3_8Row, nullptr, nullptr, f.name);
        Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_X_PARAMETER, y, "γ"_ct, NAD_SHEET_FONT, BLACK_CI, 0);
        Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_X_PARAMETER + 8, y + 2, f.index, NAD_SHEET_SMALL_FONT,
                                         BLACK_CI, 0);
        Ec3_8_Field(area, kEc3_8FieldX, y, f.value);
    }
    return y + kEc3_8RowKind;
}

int Plate_Buckling(int area, int top, NAD_EC3_8_PARAMS* p) {
    int y = First_Row(area, top);
    Ec3_8_Row(area, y, "3.3", nullptr, "Schubverzerrungen");
    Ec3_8_Row(area, y += kEc3_8Row, "(1)", "Anmerk.", "Anmerkungen");
    // Both toggles share shear_lag_note and differ in their value, 2 or 3, so the default 3
    // selects the second.
    Add_Toggle_to_Scrollable_View_Area(area, 142, y, "2", NAD_SHEET_SMALL_FONT, BLACK_CI, 2, &p->shear_lag_note,
                                       &Ec3_8_Sheet().active);
    Add_Toggle_to_Scrollable_View_Area(area, 182, y, "3", NAD_SHEET_SMALL_FONT, BLACK_CI, 3, &p->shear_lag_note,
                                       &Ec3_8_Sheet().active);
    Ec3_8_Row(area, y += kEc3_8ClauseRow, "5.1", nullptr, "Schubbeulen");
    Ec3_8_Row(area, y += kEc3_8Row, "(2)", nullptr, "Beiwert");
    NAD_Sheet_Symbol(area, NAD_SHEET_X_PARAMETER, y, "η"_ct, nullptr);
    Ec3_8_Field(area, kEc3_8FieldX, y, &p->eta);
    return y + kEc3_8RowKind;
}

int Fatigue(int area, int top, NAD_EC3_8_PARAMS* p) {
    int y = First_Row(area, top);
    Ec3_8_Row(area, y, "3", nullptr, "Bemessungskonzepte");
    Ec3_8_Row(area, y += kEc3_8ClauseRow, "(7)", "     Schadensfolgen       ", "Teilsicherheitsbeiwerte für"_ct);
    Ec3_8_Row(area, y += kEc3_8Row, nullptr, "  niedrig             hoch", "die Ermüdungsfestigkeit"_ct);
    struct Row {
        const char* name;
        double* low;
        double* high;
    };
    // The table runs across the record order: the block stores both low-consequence factors first,
    // whereas a row here pairs low and high for one concept.
    const Row rows[] = {
        {"Schadenstoleranz", &p->gamma_Mf_low_damage_tolerant, &p->gamma_Mf_high_damage_tolerant},
        {"Versagen ohne Vorankündigung"_ct, &p->gamma_Mf_low_safe_life, &p->gamma_Mf_high_safe_life},
    };
    for (const Row& row : rows) {
        Ec3_8_Row(area, y += kEc3_8Row, nullptr, nullptr, row.name);
        // The symbol moves left to x 37 because the parameter column holds the field for low
        // consequence in this group.
        NAD_Sheet_Symbol(area, 37, y, "γ"_ct, "   Mf");
        Ec3_8_Field(area, NAD_SHEET_X_PARAMETER, y, row.low);
        Ec3_8_Field(area, kEc3_8FieldX, y, row.high);
    }
    return y + kEc3_8RowKind;
}

int Crane_Runways(int area, int top, NAD_EC3_8_PARAMS* p) {
    int y = First_Row(area, top);
    Ec3_8_Row(area, y, "7.5", nullptr, "Elastisches Verhalten");
    Ec3_8_Row(area, y += kEc3_8Row, "(1)", nullptr, "Materialsicherheit (GZG)");
    NAD_Sheet_Symbol(area, NAD_SHEET_X_PARAMETER, y, "γ"_ct, "   M,ser");
    Ec3_8_Field(area, kEc3_8FieldX, y, &p->gamma_M_ser);
    return y + kEc3_8RowKind;
}

} // namespace

// Kind 0 or less draws texts only and returns y. Otherwise kind is the depth of the cells below
// the line, except that 1 means 2: at y = 100, kind 8 fills 90 to 108 and returns 108, kind 1
// fills 90 to 102.
int Add_NAD_EC3_8_Sheet_Row(int area, int y, int kind, const char* text1, const char* text2, const char* text3,
                            int font) {
    int bottom = y;
    if (kind > 0) {
        bottom = y + (kind == 1 ? 2 : kind);
        NAD_Sheet_Cells(area, y - 10, bottom, Ec3_8_Sheet().cell_colour);
    }
    NAD_Sheet_Texts(area, y, text1, text2, text3, font);
    return bottom;
}

void Edit_NAD_EC3_8_Parameter(int area, int* y, NAD_EC3_8_PARAMS* p, int editable) {
    EC3_8_SHEET& s = Ec3_8_Sheet();
    // The colours are requested on the first build only and reused afterwards.
    if (!s.coloured) {
        s.band_colour = NAD_Sheet_Colour(NAD_SHEET_RGB_LIGHT);
        s.cell_colour = NAD_Sheet_Colour(NAD_SHEET_RGB_BAND);
        s.coloured = true;
    }
    NAD_EC3_Relevance();
    // Set before the null check, so the editable state and the bound block are updated even when
    // nothing is drawn.
    s.active = editable != 0 ? 1 : 0;
    s.part = p;
    if (!y || !p) return;
    const int* r = NAD_EC3_RELEVANT;
    struct Group {
        bool shown;
        const char* title;
        int (*content)(int area, int top, NAD_EC3_8_PARAMS* p);
    };
    // The order must match the expanded array, which is indexed by the same g. The joints group
    // needs three flags at once, the others one each.
    const Group groups[] = {
        {r[0] && r[2] && r[3], "EN 1993-1-8 (Eurocode 3, Anschlüsse)"_ct, Joints},
        {r[6] != 0, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", Plate_Buckling},
        {r[7] != 0, "EN 1993-1-9 (Eurocode 3, Ermüdung)"_ct, Fatigue},
        {r[8] != 0, "EN 1993-6 (Eurocode 3, Kranbahnen)", Crane_Runways},
    };
    for (int g = 0; g < 4; ++g) {
        // A hidden group leaves *y unchanged, so the next one moves up into its place, and it
        // keeps its own expanded state for later builds.
        if (!groups[g].shown) continue;
        *y = NAD_Sheet_Group(area, *y, groups[g].title, &s.expanded[g], s.band_colour,
                             [&](int top) { return groups[g].content(area, top, p); });
    }
}

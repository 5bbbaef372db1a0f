/*
 * Lays the factor page out from top to bottom into a scrollable view area and judges what is typed
 * there. The fields and toggles are given addresses inside LkomGen_State, so a typed factor stands
 * in the work tables with no step that copies it back. For the same reason Check_Typed_Factor
 * recognises a field by its address. Draw_Factor_Page computes no factors: the work tables must be
 * up to date before it is called, and it has to be called again whenever a toggle changes what the
 * page shows.
 */
#include "lkomgen_factor_page.h"

#include <cstdio>
#include <string>

#include "core_charset.h"
#include "lastauswahl.h"
#include "lkomgen.h"
#include "lkomgen_factor_range.h"
#include "nchw_data.h"
#include "screen_text.h"
#include "textfile_trim.h"
#include "view_area.h"

namespace {

// The activity flags the view area's elements point at, and the zero of the fields of
// entries without factors.
int g_factor_on = 1;
int g_factor_off = 0;
// The index is the value its toggle gives to situation, 0 to 2. The flags need static storage
// because the elements still point at them after Draw_Factor_Page has returned.
int g_situation_active[3] = {1, 1, 1};
// Shared by the fields of all rows that are not valid. Those fields are inactive, which keeps it
// at zero, and its address lies in no work table.
double g_no_factor = 0.0;

constexpr int kFactorNormal = RFONT_NORMAL;
constexpr int kFactorBold = RFONT_NORMAL | 0x10000;
constexpr int kFactorRow = 18;

bool Is_Accidental_Type(int id) { return id == 71 || id == 72 || id == 81 || id == 82 || id == 124; }

void Factor_Double_Line(int area, int y) {
    Add_Line_to_Scrollable_View_Area(area, 10, y, 455, y, BLACK_CI);
    Add_Line_to_Scrollable_View_Area(area, 10, y + 2, 455, y + 2, BLACK_CI);
}

// A head symbol with its index a little lower.
void Factor_Head(int area, int x, int y, const char* symbol, const char* index) {
    Add_Text_to_Scrollable_View_Area(area, x, y, symbol, kFactorBold, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(area, x + 9, y + 4, index, kFactorNormal, BLACK_CI, 0);
}

// Where a field's value stands in the work tables: its row, its column (0 to 3 in the
// order of a row) and the kind of the row's entry.
struct Factor_Place {
    const LKOM_FACTOR_WORK* row = nullptr;
    int column = 0;
    const char* entry = "";
    bool imperfection = false;
};

// Searches by address and not by value, since several fields may well hold the same number. The
// order of the four addresses must stay that of the columns in Lkom_Factor_Name. Leaves place
// untouched when nothing matches.
bool Find_In(const LKOM_FACTOR_WORK* rows, int n, const double* number, const char* entry, bool imperfection,
             Factor_Place* place) {
    for (int i = 0; i < n; ++i) {
        const double* values[4] = {&rows[i].psi_dom, &rows[i].psi_sub, &rows[i].gamma_sup, &rows[i].gamma_inf};
        for (int c = 0; c < 4; ++c)
            if (values[c] == number) {
                *place = Factor_Place{&rows[i], c, entry, imperfection};
                return true;
            }
    }
    return false;
}

// A factor typed into the page: kept within its range; otherwise the message names the
// factor, its range and the value it keeps, and the field keeps that value.
bool Check_Typed_Factor(double* number, double old, bool typed_number) {
    const LKOMGEN_STATE& s = LkomGen_State;
    Factor_Place f;
    if (!Find_In(s.action_work, s.n_action_work, number, "Einwirkung", false, &f) &&
        !Find_In(s.case_work, s.n_case_work, number, "Lastfall", false, &f) &&
        !Find_In(s.imperf_work, s.n_imperf_work, number, "Imperfektion", true, &f))
        return true;
    const Lkom_Factor_Kind kind = Lkom_Factor_Kind_Of(f.column, f.imperfection);
    // The column decides the range: 1.2 typed in a Ψ column (0 or 1) is refused, while the same
    // 1.2 in a γ column (2 or 3) passes. Text that was no number goes straight to the message.
    if (typed_number && Lkom_Factor_In_Range(kind, *number)) return true;
    char kept[32];
    // Two decimals, as the page's fields show their values, so the message quotes what the user
    // sees.
    std::snprintf(kept, sizeof kept, "%.2f", old);
    const std::string factor =
        std::string(f.entry) + " " + f.row->name + ", " + Lkom_Factor_Name(f.column, f.imperfection, s.rule_index);
    Tell_Factor_Refused(factor, kind, typed_number, *number, kept);
    return false;
}

} // namespace

// Drawing also settles the state: it may set standard_factors, factor_by_action and situation, so
// that the toggles and the table agree with the verification and the rule.
void Draw_Factor_Page(int area) {
    LKOMGEN_STATE& s = LkomGen_State;
    Clear_Scrollable_View_Area(area);
    const NCHW_DATA* v = Get_Nachweis_by_Index(s.nchw_index);
    const NCHW_TYP* t = v ? v->typ : nullptr;
    // Without a verification the page falls back to user-defined factors.
    if (!v) s.standard_factors = 2;
    const bool standard = s.standard_factors == 1;
    const bool characteristic = s.rule_index >= 3;
    const bool steel = s.rule_index == 2;
    Add_Filled_Rect_to_Scrollable_View_Area(area, 10, 10, 455, 33, Nearest_Color_Index(223, 217, 204));
    Add_Text_to_Scrollable_View_Area(area, 18, 26, "Definition:", kFactorBold, BLACK_CI, 0);
    Add_Toggle_to_Scrollable_View_Area(area, 130, 26, "standard", kFactorNormal, BLACK_CI, 1, &s.standard_factors,
                                       &g_factor_on);
    Add_Toggle_to_Scrollable_View_Area(area, 250, 26, "benutzerdefiniert", kFactorNormal, BLACK_CI, 2,
                                       &s.standard_factors, v ? &g_factor_on : &g_factor_off);
    int y = 33;
    const int band = Nearest_Color_Index(235, 245, 225);
    if (standard) {
        // Standard factors are shown per action. Turning to user-defined factors later therefore
        // starts with the action table as well.
        s.factor_by_action = 1;
        // The choice of situation is offered for rules 0 and 1 in the ultimate limit state and for
        // rule 2; for the other combinations the band is left out and y stays at 33.
        const bool ultimate_1055_ec = s.rule_index <= 1 && s.kind_index == 0;
        if (ultimate_1055_ec || steel) {
            g_situation_active[0] = 1;
            g_situation_active[1] = s.has_special_load;
            g_situation_active[2] = s.has_earthquake && s.rule_index <= 1;
            // These types have a fixed situation: it is set to 1 and the two other toggles are
            // switched off, whatever loads exist.
            if (t && Is_Accidental_Type(t->id)) {
                s.situation = 1;
                g_situation_active[0] = 0;
                g_situation_active[1] = 1;
                g_situation_active[2] = 0;
            }
            Add_Filled_Rect_to_Scrollable_View_Area(area, 10, 33, 455, 88, band);
            Add_Toggle_to_Scrollable_View_Area(area, 40, 50, "ständige und vorübergehende Bemessungssituation"_ct,
                                               kFactorNormal, BLACK_CI, 0, &s.situation, &g_situation_active[0]);
            Add_Toggle_to_Scrollable_View_Area(area, 40, 65, "außergewöhnliche Bemessungssituation"_ct, kFactorNormal,
                                               BLACK_CI, 1, &s.situation, &g_situation_active[1]);
            Add_Toggle_to_Scrollable_View_Area(area, 40, 80, "Erdbeben-Bemessungssituation", kFactorNormal, BLACK_CI, 2,
                                               &s.situation, &g_situation_active[2]);
            y = 88;
        }
    } else {
        Add_Filled_Rect_to_Scrollable_View_Area(area, 10, 33, 455, 55, band);
        Add_Text_to_Scrollable_View_Area(area, 18, 49, "Basis:", kFactorBold, BLACK_CI, 0);
        Add_Toggle_to_Scrollable_View_Area(area, 130, 49, "Einwirkungen", kFactorNormal, BLACK_CI, 1, &s.factor_by_action,
                                           &g_factor_on);
        Add_Toggle_to_Scrollable_View_Area(area, 250, 49, "Lastfälle"_ct, kFactorNormal, BLACK_CI, 2, &s.factor_by_action,
                                           &g_factor_on);
        y = 55;
    }
    const bool by_action = s.factor_by_action == 1;
    // y is the lower edge of the last band: 33, 55 or 88. With the situations shown the heading
    // stands at 88 + 24 = 112 and the first row at 112 + 8 + 18 = 138.
    y += 24;
    Add_Text_to_Scrollable_View_Area(area, 15, y, by_action ? "Einwirkung" : "Lastfall", kFactorBold, BLACK_CI, 0);
    if (!characteristic) {
        Factor_Head(area, 250, y, CT_BYTE_PSI_AS_CAPITAL ""_ct, steel ? "NK" : "dom");
        Factor_Head(area, 300, y, CT_BYTE_PSI_AS_CAPITAL ""_ct, steel ? "HK" : "sub");
    }
    Factor_Head(area, 350, y, "γ"_ct, "F,sup");
    Factor_Head(area, 400, y, "γ"_ct, "F,inf");
    Factor_Double_Line(area, y + 8);
    y += 8 + kFactorRow;
    int* editable = standard ? &g_factor_off : &g_factor_on;
    LKOM_FACTOR_WORK* rows = by_action ? s.action_work : s.case_work;
    const int n = by_action ? s.n_action_work : s.n_case_work;
    for (int i = 0; i < n; ++i, y += kFactorRow) {
        LKOM_FACTOR_WORK& r = rows[i];
        Add_Text_to_Scrollable_View_Area(area, 15, y, r.name, kFactorNormal, BLACK_CI, 0);
        // A row that is not valid shows 0.00 and cannot be edited, even with user-defined factors.
        int* active = r.valid ? editable : &g_factor_off;
        double* values[4] = {&r.psi_dom, &r.psi_sub, &r.gamma_sup, &r.gamma_inf};
        // The characteristic rule has no Ψ columns, so it starts at column 2. The fields stand at
        // 252, 302, 352 and 402, two pixels right of their heads.
        for (int c = characteristic ? 2 : 0; c < 4; ++c) {
            Add_Float_Field_to_Scrollable_View_Area(area, 252 + 50 * c, y, r.valid ? values[c] : &g_no_factor,
                                                    "%4.2f", kFactorNormal, BLACK_CI, active);
            // Applies to the field added last, so it must follow each Add_Float_Field call before
            // another field is added.
            Set_Number_Check_of_Last_Float_Field(area, Check_Typed_Factor);
        }
    }
    // Imperfections get a table of their own below, with one factor per row. It is gamma_sup,
    // which Find_In reports as column 2.
    if (t && t->calc_mode == 2 && s.n_imperf_work > 0) {
        y += 10;
        Add_Text_to_Scrollable_View_Area(area, 15, y, "Imperfektion", kFactorBold, BLACK_CI, 0);
        Add_Text_to_Scrollable_View_Area(area, 350, y, "Faktor", kFactorBold, BLACK_CI, 0);
        Factor_Double_Line(area, y + 8);
        y += 8 + kFactorRow;
        for (int i = 0; i < s.n_imperf_work; ++i, y += kFactorRow) {
            LKOM_FACTOR_WORK& r = s.imperf_work[i];
            Add_Text_to_Scrollable_View_Area(area, 15, y, r.name, kFactorNormal, BLACK_CI, 0);
            Add_Float_Field_to_Scrollable_View_Area(area, 352, y, r.valid ? &r.gamma_sup : &g_no_factor, "%4.2f",
                                                    kFactorNormal, BLACK_CI, r.valid ? editable : &g_factor_off);
            Set_Number_Check_of_Last_Float_Field(area, Check_Typed_Factor);
        }
    }
    Show_Scrollable_View_Area(area);
}

/*
 * Lays out the aluminium factors as a table at fixed heights, with Y carrying the position where
 * the blocks after the cross-section factors begin. Edit_NAD_EC9_Parameter puts the row colour,
 * the active flag and the part into the sheet state before it adds rows, because the row helpers
 * read them from there. Partial factors get a field with a range from the check table, while C
 * gets a plain one. The relevance flags choose the factor blocks; the 6.1.3 heading and C appear
 * for any part that is not null.
 */
#include "nad_ec9_sheet.h"

#include <cstdio>

#include "core_charset.h"
#include "module_state.h"
#include "nad_ec9_check.h"
#include "nad_relevance.h"
#include "nad_sheet_common.h"
#include "screen_text.h"
#include "view_area.h"

namespace {

constexpr int kEc9HeaderStyle = NAD_SHEET_TITLE_FONT;
constexpr int kEc9ChapterStyle = 0x1000;     // the chapter column and the symbol
constexpr int kEc9ExplanationStyle = 0x1002; // the explanations and the subscript labels
constexpr int kEc9FactorRow = 18;
constexpr int kEc9FieldX = 136;

struct EC9_SHEET {
    bool coloured = false;
    int row_colour = 0;
    int active = 0; // 1 while the sheet may be edited; every field points here
    NAD_EC9_PARAMS* part = nullptr;  // the part the fields are bound to
};

EC9_SHEET& Ec9_Sheet() { return Module_State<EC9_SHEET>(); }

// Separate from the row function, which has one style and one y for its three texts; here an
// explanation can stand off its row's line.
void Ec9_Explanation(int area, int y, const char* text) {
    Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_X_EXPLANATION, y, text, kEc9ExplanationStyle, BLACK_CI, 0);
}

// A factor: γ with its label as a subscript, the field and the explanation.
void Ec9_Factor_Row(int area, int y, const char* label, double* value, const char* explanation) {
    // This call paints the cells only; the texts follow singly because they need two styles and
    // different offsets.
    Add_NAD_EC9_Sheet_Row(area, y, kEc9FactorRow, nullptr, nullptr, nullptr, kEc9ChapterStyle);
    Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_X_PARAMETER, y, "γ"_ct, kEc9ChapterStyle, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_X_PARAMETER + 8, y + 2, label, kEc9ExplanationStyle, BLACK_CI, 0);
    // A partial factor typed outside its range is not taken (nad_ec9_check.h).
    EC9_SHEET& s = Ec9_Sheet();
    // The range is found by address, so value must point into s.part.
    NAD_Sheet_Checked_Field(area, kEc9FieldX, y, value, "%5.2f", kEc9ChapterStyle, &s.active,
                            NAD_EC9_Range_Of(s.part, value));
    Ec9_Explanation(area, y, explanation);
}

} // namespace

int Add_NAD_EC9_Sheet_Row(int area, int y, int height, const char* chapter, const char* parameter,
                          const char* explanation, int style) {
    if (height != 0) NAD_Sheet_Cells(area, y - 5, y + height, Ec9_Sheet().row_colour);
    NAD_Sheet_Texts(area, y, chapter, parameter, explanation, style);
    return y + height;
}

int Edit_NAD_EC9_Parameter(int area, NAD_EC9_PARAMS* p, int editable) {
    // Runs before the flags are read. r[0] admits the cross-section factors, r[1] adds gamma_M2 to
    // them, and the connections need r[0] and r[2] together.
    NAD_EC9_Relevance();
    const int* r = NAD_EC9_RELEVANT;
    EC9_SHEET& s = Ec9_Sheet();
    if (!s.coloured) {
        s.row_colour = NAD_Sheet_Colour(NAD_SHEET_RGB_LIGHT);
        NAD_Sheet_Colour(NAD_SHEET_RGB_BAND);
        NAD_Sheet_Colour(NAD_SHEET_RGB_RULE);
        s.coloured = true;
    }
    s.active = editable != 0 ? 1 : 0;
    s.part = p;
    Clear_Scrollable_View_Area(area);
    // Without a part the cleared area is published empty.
    if (!p) return Show_Scrollable_View_Area(area);

    // The positions are literals that continue each other: 24 + 6 = 30, 30 + 30 = 60, 60 + 23 =
    // 83. Changing one height means moving what follows.
    Add_NAD_EC9_Sheet_Row(area, 24, 6, nullptr, nullptr, nullptr, kEc9ChapterStyle);
    Add_NAD_EC9_Sheet_Row(area, 30, 30, "Kapitel", "Parameter", "Erläuterung"_ct, kEc9HeaderStyle);
    Add_Line_to_Scrollable_View_Area(area, NAD_SHEET_LEFT, 36, NAD_SHEET_RIGHT, 36, BLACK_CI);
    Add_NAD_EC9_Sheet_Row(area, 60, 23, "6.1.3", nullptr, nullptr, kEc9ChapterStyle);
    Ec9_Explanation(area, 60, "Teilsicherheitsbeiwerte");

    // The heading row ends at 83, so without r[0] the block of C follows it directly.
    int Y = 83;
    if (r[0]) {
        Add_NAD_EC9_Sheet_Row(area, 83, 18, "(1)", nullptr, nullptr, kEc9ChapterStyle);
        // Two lines share the row at 83, one 5 above and one 6 below.
        Ec9_Explanation(area, 78, "Teilsicherheitsbeiwerte für"_ct);
        Ec9_Explanation(area, 89, "Querschnitte / Bauteile");
        char label[8];
        int y = 112;
        std::snprintf(label, sizeof label, "M%d", 0);
        Ec9_Factor_Row(area, y, label, &p->gamma_M0, "Querschnittsversagen");
        y += kEc9FactorRow;
        std::snprintf(label, sizeof label, "M%d", 1);
        Ec9_Factor_Row(area, y, label, &p->gamma_M1, "Stabilitätsversagen"_ct);
        if (r[1]) {
            y += kEc9FactorRow;
            std::snprintf(label, sizeof label, "M%d", 2);
            Ec9_Factor_Row(area, y, label, &p->gamma_M2, "Bruchversagen infolge Zug");
        }
        // 36 is the last factor row of 18 and 18 more as a gap: with gamma_M2 at 148 Y becomes
        // 184, without it 166.
        Y = y + 36;
    }

    Add_NAD_EC9_Sheet_Row(area, Y, 23, "6.2", nullptr, nullptr, kEc9ChapterStyle);
    Ec9_Explanation(area, Y, "Beanspruchbarkeit der Querschnitte");
    Add_NAD_EC9_Sheet_Row(area, Y + 23, 18, "(5)", nullptr, nullptr, kEc9ChapterStyle);
    Ec9_Explanation(area, Y + 23, "Konstante C, Gleichnung 6.15");
    Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_X_PARAMETER, Y + 23, "C", kEc9ChapterStyle, BLACK_CI, 0);
    Add_Float_Field_to_Scrollable_View_Area(area, kEc9FieldX, Y + 23, &p->C, "%5.2f", kEc9ChapterStyle, BLACK_CI,
                                            &s.active);

    // The row of C ends at Y + 23 + 18 = Y + 41, where this block starts.
    if (r[0] && r[2]) {
        Add_NAD_EC9_Sheet_Row(area, Y + 41, 23, "8", nullptr, nullptr, kEc9ChapterStyle);
        Ec9_Explanation(area, Y + 41, "Bemessung von Anschlüssen"_ct);
        Add_NAD_EC9_Sheet_Row(area, Y + 64, 23, "8.1.1", nullptr, nullptr, kEc9ChapterStyle);
        Ec9_Explanation(area, Y + 64, "Einführung"_ct);
        Add_NAD_EC9_Sheet_Row(area, Y + 87, 18, "(2)", nullptr, nullptr, kEc9ChapterStyle);
        Ec9_Explanation(area, Y + 82, "Teilsicherheitsbeiwerte für"_ct);
        Ec9_Explanation(area, Y + 93, "Anschlüsse"_ct);
        // The six rows step by 18, the value of kEc9FactorRow; with Y = 184 they run from 300 to
        // 390.
        Ec9_Factor_Row(area, Y + 116, "Mp", &p->gamma_Mp, "Bolzenverbindungen");
        Ec9_Factor_Row(area, Y + 134, "Mw", &p->gamma_Mw, "Schweißverbindungen"_ct);
        Ec9_Factor_Row(area, Y + 152, "Ms,ser", &p->gamma_Ms_ser, "Gleitwiderstand im GZ d. Gebrauchst.");
        Ec9_Factor_Row(area, Y + 170, "Ms,ult", &p->gamma_Ms_ult, "Gleitwiderstand im GZ d. Tragf.");
        Ec9_Factor_Row(area, Y + 188, "Ma", &p->gamma_Ma, "Geklebte Verbindungen");
        Ec9_Factor_Row(area, Y + 206, "Mp,ser", &p->gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst.");
    }
    return Show_Scrollable_View_Area(area);
}

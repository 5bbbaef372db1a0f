/*
 * Builds the table of masonry factors from top to bottom: the row function paints cells and texts
 * at y and returns the y for the next row, so a row that is left out closes up without a gap. The
 * sheet state holds the colours, the fold state and one active flag that the fields share by
 * address. NAD_EC6_Rows supplies the two switches for the factor block and the extra situations.
 * The area is cleared first and published last, on the early return too.
 */
#include "nad_ec6_sheet.h"

#include "core_charset.h"
#include "module_state.h"
#include "nad_relevance.h"
#include "nad_sheet_common.h"
#include "screen_text.h"
#include "view_area.h"

namespace {

constexpr int kEc6FieldX = 106;
constexpr int kEc6Row = 18;

struct EC6_SHEET {
    bool coloured = false;
    int row_colour = 0;
    int band_colour = 0;
    int rule_colour = 0;
    int expanded = 1;
    int active = 0;
};

EC6_SHEET& Ec6_Sheet() { return Module_State<EC6_SHEET>(); }

// The address of active is passed, not its value, so the single assignment in
// Edit_NAD_EC6_Parameter governs every field added here.
void Ec6_Field(int area, int y, double* value) {
    Add_Float_Field_to_Scrollable_View_Area(area, kEc6FieldX, y, value, "%5.2f", NAD_SHEET_FONT, BLACK_CI,
                                            &Ec6_Sheet().active);
}

} // namespace

int Add_NAD_EC6_Sheet_Row(int area, int y, int height, const char* chapter, const char* parameter,
                          const char* explanation, int font) {
    // Starting 5 above the text makes neighbours overlap: the row at 80 with height 23 fills 75 to
    // 103, and the next one begins at 98.
    if (height != 0) NAD_Sheet_Cells(area, y - 5, y + height, Ec6_Sheet().row_colour);
    NAD_Sheet_Texts(area, y, chapter, parameter, explanation, font);
    return y + height;
}

int Edit_NAD_EC6_Parameter(int area, NAD_EC6_PARAMS* p, int editable) {
    int factors = 0, situations = 0;
    NAD_EC6_Rows(&factors, &situations);
    EC6_SHEET& s = Ec6_Sheet();
    // The colours are requested once per sheet state, and before the first row, which takes
    // row_colour from there.
    if (!s.coloured) {
        s.row_colour = NAD_Sheet_Colour(NAD_SHEET_RGB_LIGHT);
        s.band_colour = NAD_Sheet_Colour(NAD_SHEET_RGB_BAND);
        s.rule_colour = NAD_Sheet_Colour(NAD_SHEET_RGB_RULE);
        s.coloured = true;
    }
    s.active = editable != 0 ? 1 : 0;
    Clear_Scrollable_View_Area(area);
    NAD_Sheet_Group_Title(area, 7, 26, 20, "EN 1996-1-1 (Eurocode 6)", &s.expanded, s.band_colour);
    // The title is already placed, so a null part or a folded sheet still shows it. Below this
    // line p is not null.
    if (!p || !s.expanded) return Show_Scrollable_View_Area(area);

    int y = Add_NAD_EC6_Sheet_Row(area, 39, 11, nullptr, nullptr, nullptr, NAD_SHEET_FONT);
    y = Add_NAD_EC6_Sheet_Row(area, y, 30, "Kapitel", "Parameter", "Erläuterung"_ct, NAD_SHEET_TITLE_FONT);
    Add_Line_to_Scrollable_View_Area(area, NAD_SHEET_LEFT, 56, NAD_SHEET_RIGHT, 56, BLACK_CI);
    if (factors) {
        // An explanation of two lines stands 5 above and 6 below its row.
        const int clause = y;
        y = Add_NAD_EC6_Sheet_Row(area, clause, 23, "2.4.3", nullptr, nullptr, NAD_SHEET_FONT);
        NAD_Sheet_Texts(area, clause - 5, nullptr, nullptr, "Materialsicherheitsbeiwerte", NAD_SHEET_SMALL_FONT);
        NAD_Sheet_Texts(area, clause + 6, nullptr, nullptr, "im Grenzzustand der Tragfähigkeit"_ct,
                        NAD_SHEET_SMALL_FONT);
        const int first = y;
        y = Add_NAD_EC6_Sheet_Row(area, first, kEc6Row, "(1)", nullptr, "Bemessungssituation:", NAD_SHEET_SMALL_FONT);
        NAD_Sheet_Symbol(area, NAD_SHEET_X_PARAMETER, first, "γ"_ct, "   M");
        struct Situation {
            const char* text;
            double* value;
            bool shown;
        };
        const Situation rows[] = {{"ständig und vorübergehend"_ct, &p->gamma_M, true},
                                  {"außergewöhnlich"_ct, &p->gamma_M_acc, situations != 0},
                                  {"Erdbeben", &p->gamma_M_eq, situations != 0}};
        // A situation not shown leaves y alone: all three stand at 121, 139 and 157, gamma_M by
        // itself at 121.
        for (const Situation& row : rows) {
            if (!row.shown) continue;
            const int at = y;
            y = Add_NAD_EC6_Sheet_Row(area, at, kEc6Row, nullptr, nullptr, row.text, NAD_SHEET_SMALL_FONT);
            Ec6_Field(area, at, row.value);
        }
        // The extra 7 sets this block apart: after three situations y is 175, ser 182, and the
        // cells start at 177, 2 below the previous ones.
        const int ser = y + 7;
        Add_NAD_EC6_Sheet_Row(area, ser, 23, "2.4.4", nullptr, nullptr, NAD_SHEET_FONT);
        NAD_Sheet_Texts(area, ser - 5, nullptr, nullptr, "Materialsicherheitsbeiwert", NAD_SHEET_SMALL_FONT);
        NAD_Sheet_Texts(area, ser + 6, nullptr, nullptr, "im Grenzzustand der Gebrauchstaugl.", NAD_SHEET_SMALL_FONT);
        NAD_Sheet_Symbol(area, NAD_SHEET_X_PARAMETER, ser, "γ"_ct, "   M");
        Ec6_Field(area, ser, &p->gamma_M_ser);
    }
    return Show_Scrollable_View_Area(area);
}

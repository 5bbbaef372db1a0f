/*
 * Builds the edit sheet of the steel part as a column of rows in a scrollable area, with fields
 * bound directly to the members of the part. A running y goes down through the groups: each
 * builder takes the y where it starts and returns where it ended, and the EC3-8 groups continue
 * from the y that the EC3-1 groups leave. Colours, folding flags, activity flags and the bound
 * block live in one shared state, which Edit_NAD_EC3_1_Parameter must fill before rows or fields
 * are added. The relevance flags decide which clauses get rows.
 */
#include "nad_ec3_sheet.h"

#include "core_charset.h"
#include "module_state.h"
#include "nad_ec3_check.h"
#include "nad_relevance.h"
#include "nad_sheet_common.h"
#include "screen_text.h"
#include "view_area.h"

namespace {

// A row's cells reach from y - 10 to y + 8, so a step of 18 lets the next row join without a gap,
// while the clause step of 23 leaves 5 free. After a row at y 100, ending at 108, the next cells
// begin at 108 (y 118) or at 113 (y 123).
constexpr int kEc3Row = 18;
constexpr int kEc3ClauseRow = 23;
constexpr int kEc3RowKind = 8;
constexpr int kEc3FieldX = 136;
constexpr int kEc3_1_FirstGroup = 20;
constexpr int kInactiveLetter[3] = {192, 192, 192};

// State that stays from one build of the sheet to the next. The activity ints are handed to fields
// and buttons by address, which is why they are members here and not locals of the builders.
struct EC3_1_SHEET {
    bool coloured = false;
    int band_colour = 0;
    int cell_colour = 0;
    int grey = 0;
    // Both groups start unfolded. Building the sheet does not reset these flags, so a group keeps
    // its folding when the sheet is built again.
    int expanded[2] = {1, 1}; // EN 1993-1-1, EN 1993-1-2
    int active = 0;
    int f_field = 0;   // f: editable and given
    int kc_toggles = 0; // the source of kc: editable and f not given
    int kc_field = 0;  // kc: editable, f not given and kc not from the table
    NAD_EC3_1_PARAMS* part = nullptr;  // the block the fields are bound to
};

EC3_1_SHEET& Ec3_1_Sheet() { return Module_State<EC3_1_SHEET>(); }

// A row: chapter in the sheet font, parameter and explanation in the small font.
int Ec3_1_Row(int area, int y, const char* chapter, const char* parameter, const char* explanation) {
    // This call adds the row's cells along with the chapter; NAD_Sheet_Texts then adds texts
    // alone, so mixing two fonts in a row does not add the cells twice.
    Add_NAD_EC3_1_Sheet_Row(area, y, kEc3RowKind, chapter, nullptr, nullptr, NAD_SHEET_FONT);
    NAD_Sheet_Texts(area, y, nullptr, parameter, explanation, NAD_SHEET_SMALL_FONT);
    return y;
}

// A partial factor typed outside its range is not taken (nad_ec3_check.h).
void Ec3_1_Field(int area, int x, int y, double* value, const char* format, int* active) {
    // The range is looked up by the field's address in the bound block, so value must be a member
    // of that block. For members that are no partial factors, such as beta or kc, the lookup gives
    // null and the field has no range.
    NAD_Sheet_Checked_Field(area, x, y, value, format, NAD_SHEET_FONT, active,
                            NAD_EC3_1_Range_Of(Ec3_1_Sheet().part, value));
}

// γ with the subscript "M" + index, its field and its explanation.
void Gamma_Row(int area, int y, const char* index, double* value, const char* explanation) {
    // The parameter text stays null because the symbol is put together below from two texts: γ in
    // the sheet font and, 8 to the right and 2 lower, the index in the small font.
    Ec3_1_Row(area, y, nullptr, nullptr, explanation);
    Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_X_PARAMETER, y, "γ"_ct, NAD_SHEET_FONT, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_X_PARAMETER + 8, y + 2, index, NAD_SHEET_SMALL_FONT, BLACK_CI, 0);
    Ec3_1_Field(area, kEc3FieldX, y, value, "%5.2f", &Ec3_1_Sheet().active);
}

// The γM0, γM1 and (with position 1) γM2 rows of one situation; returns the last row's y.
int Situation_Rows(int area, int y, double* m0, double* m1, double* m2, bool bearing_note) {
    const int* r = NAD_EC3_RELEVANT;
    Gamma_Row(area, y, "M0", m0, "Querschnittsversagen");
    // y is advanced inside the argument, so after each call it holds the y of the row just added.
    // Starting at y 100, M1 stands at 118, M2 at 136 and the two note rows at 154 and 172, and 172
    // is returned; without position 1 the result is 118.
    Gamma_Row(area, y += kEc3Row, "M1", m1, "Stabilitätsversagen"_ct);
    if (r[1]) {
        Gamma_Row(area, y += kEc3Row, "M2", m2, "Bruchversagen infolge Zug");
        if (bearing_note && r[2]) {
            Ec3_1_Row(area, y += kEc3Row, nullptr, nullptr, "Beanspruchbarkeit von Schraube,");
            Ec3_1_Row(area, y += kEc3Row, nullptr, nullptr, "Schweißnaht, Blech auf Lochleibung"_ct);
        }
    }
    return y;
}

int Imperfections(int area, int y, NAD_EC3_1_PARAMS* p) {
    EC3_1_SHEET& s = Ec3_1_Sheet();
    Ec3_1_Row(area, y, "5.3.2", nullptr, "Imperfektionen für die"_ct);
    Ec3_1_Row(area, y += kEc3Row, nullptr, nullptr, "Tragwerksberechnung");
    Ec3_1_Row(area, y += kEc3Row, "(3)b)", " elastisch   plastisch", "eingeprägte Vorkrümmung von"_ct);
    Ec3_1_Row(area, y += kEc3Row, nullptr, nullptr, "Bauteilen");
    // Heads the two value columns: x 76 takes the elastic and kEc3FieldX the plastic values, as in
    // the loop below.
    for (int x : {76, kEc3FieldX}) NAD_Sheet_Symbol(area, x, y, "e  /L", " 0");
    static const char* const curves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                                          "Knicklinie d"};
    // The curve constants index the names as well as both value arrays, so the order of curves
    // must follow them.
    for (int c = NAD_EC3_CURVE_A0; c <= NAD_EC3_CURVE_D; ++c) {
        Ec3_1_Row(area, y += kEc3Row, nullptr, nullptr, curves[c]);
        // The member holds the denominator: a value of 200 is shown as 1/200.
        Ec3_1_Field(area, 76, y, &p->e0_L_elastic[c], "1/%-3.0f", &s.active);
        Ec3_1_Field(area, kEc3FieldX, y, &p->e0_L_plastic[c], "1/%-3.0f", &s.active);
    }
    return y;
}

int Lateral_Torsional_Buckling(int area, int y, NAD_EC3_1_PARAMS* p) {
    EC3_1_SHEET& s = Ec3_1_Sheet();
    Ec3_1_Row(area, y, "6.3.2.2", "Faktor f zur Modifizierung", "Biegedrillknicken");
    Ec3_1_Row(area, y += kEc3Row, "(2)", nullptr, "Allgemeiner Fall");
    Add_Button_to_Scrollable_View_Area(area, NAD_SHEET_X_PARAMETER, y, "von χ      ansetzen"_ct, NAD_SHEET_SMALL_FONT,
                                       BLACK_CI, &p->chi_LT_modification, &s.active);
    // The subscript is a text of its own, set into the gap left in the button's label; changing
    // the label or its font means moving this offset as well.
    Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_X_PARAMETER + 27, y + 2, "LT", NAD_SHEET_SMALL_FONT, BLACK_CI, 0);

    Ec3_1_Row(area, y += kEc3ClauseRow, "6.3.2.3", nullptr, "Biegedrillknicken gewalzter oder");
    Ec3_1_Row(area, y += kEc3Row, "(1)", nullptr, "gleichartig geschweißter Querschnitte"_ct);
    Ec3_1_Row(area, y += kEc3Row, nullptr, nullptr, "Schlankheitsgrad Gl. (6.57)");
    NAD_Sheet_Symbol(area, NAD_SHEET_X_PARAMETER, y, "λ"_ct, "   LT,0");
    Ec3_1_Field(area, kEc3FieldX, y, &p->lambda_LT0, "%5.2f", &s.active);
    Ec3_1_Row(area, y += kEc3Row, nullptr, nullptr, "Korrekturfaktor Gl. (6.57)");
    NAD_Sheet_Symbol(area, NAD_SHEET_X_PARAMETER, y, "β"_ct, nullptr);
    Ec3_1_Field(area, kEc3FieldX, y, &p->beta, "%5.2f", &s.active);

    // The three flags depend on each other and must be set before the letters and fields below use
    // them. With an editable sheet, f given yields 1, 0, 0; f not given yields 0, 1, 0 with kc
    // from the table and 0, 1, 1 with kc typed in. So f and kc are never open together, and a
    // sheet that is not editable yields 0, 0, 0.
    s.f_field = s.active && p->f_given ? 1 : 0;
    s.kc_toggles = s.active && !p->f_given ? 1 : 0;
    s.kc_field = s.kc_toggles && !p->kc_from_table ? 1 : 0;
    const int f_letter = s.f_field ? BLACK_CI : s.grey;
    Ec3_1_Row(area, y += kEc3ClauseRow, "(2)", nullptr, "Abminderungsfaktor χ"_ct);
    Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_X_EXPLANATION + 108, y + 2, "LT", NAD_SHEET_SMALL_FONT, BLACK_CI,
                                     0);
    Add_Button_to_Scrollable_View_Area(area, NAD_SHEET_X_PARAMETER + 15, y, "Faktor f vorgeben", NAD_SHEET_SMALL_FONT,
                                       BLACK_CI, &p->f_given, &s.active);
    // A row without texts still gets its cells; the letter and the field are then placed on it.
    Ec3_1_Row(area, y += kEc3Row, nullptr, nullptr, nullptr);
    Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_X_PARAMETER + 50, y, "f", NAD_SHEET_FONT, f_letter, 0);
    Ec3_1_Field(area, kEc3FieldX, y, &p->f, "%5.3f", &s.f_field);

    Ec3_1_Row(area, y += kEc3ClauseRow, "(2)", nullptr, "Abminderungsfaktor χ"_ct);
    Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_X_EXPLANATION + 108, y + 2, "LT", NAD_SHEET_SMALL_FONT, BLACK_CI,
                                     0);
    Add_Toggle_to_Scrollable_View_Area(area, NAD_SHEET_X_PARAMETER + 15, y, "aus Tabelle 6.6", NAD_SHEET_SMALL_FONT,
                                       BLACK_CI, 1, &p->kc_from_table, &s.kc_toggles);
    Ec3_1_Row(area, y += kEc3Row, nullptr, nullptr, "Korrekturbeiwert k");
    Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_X_EXPLANATION + 96, y + 2, "c", NAD_SHEET_SMALL_FONT, BLACK_CI, 0);
    // Second of two toggles on the same member: this one stands for kc_from_table = 0, the one
    // above for 1, so choosing one releases the other.
    Add_Toggle_to_Scrollable_View_Area(area, NAD_SHEET_X_PARAMETER + 15, y, "k   vorgeben", NAD_SHEET_SMALL_FONT,
                                       BLACK_CI, 0, &p->kc_from_table, &s.kc_toggles);
    Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_X_PARAMETER + 21, y + 2, "c", NAD_SHEET_SMALL_FONT, BLACK_CI, 0);
    Ec3_1_Row(area, y += kEc3Row, nullptr, nullptr, nullptr);
    const int kc_letter = s.kc_field ? BLACK_CI : s.grey;
    Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_X_PARAMETER + 50, y, "k", NAD_SHEET_FONT, kc_letter, 0);
    Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_X_PARAMETER + 57, y + 2, "c", NAD_SHEET_SMALL_FONT, kc_letter, 0);
    Ec3_1_Field(area, kEc3FieldX, y, &p->kc, "%5.3f", &s.kc_field);
    return y;
}

int Basic_Standard(int area, int top, NAD_EC3_1_PARAMS* p) {
    const int* r = NAD_EC3_RELEVANT;
    int y = NAD_Sheet_Table_Head(area, top + 14, NAD_SHEET_TITLE_FONT) + kEc3ClauseRow;
    // Sets last one clause step above the first row, so that next_clause gives the same start
    // whichever clause comes first. If the table head returns 50, the first clause stands at 73,
    // be it 5.3.2 or 6.1.
    int last = y - kEc3ClauseRow;
    auto next_clause = [&] { return last + kEc3ClauseRow; };
    if (r[10]) last = Imperfections(area, next_clause(), p);
    // The heading 6.1 also appears when only the lateral torsional buckling clauses follow.
    if (r[0] || r[5]) last = Ec3_1_Row(area, next_clause(), "6.1", nullptr, "Allgemeines");
    if (r[0]) {
        // The normal row step suffices here, because r[0] has already caused the heading row 6.1
        // to be added just above.
        y = last + kEc3Row;
        Ec3_1_Row(area, y, "(1)", r[2] ? nullptr : "ständige und vorüber-"_ct, "Teilsicherheitsbeiwerte für"_ct);
        Ec3_1_Row(area, y += kEc3Row, nullptr, r[2] ? nullptr : "gehende Situation", "Baustahl");
        last = Situation_Rows(area, y + kEc3Row, &p->gamma_M0, &p->gamma_M1, &p->gamma_M2, true);
        if (r[4]) {
            y = last + kEc3ClauseRow;
            Ec3_1_Row(area, y, nullptr, "außergewöhnliche"_ct, "Teilsicherheitsbeiwerte für"_ct);
            Ec3_1_Row(area, y += kEc3Row, nullptr, "Situation", "Baustahl");
            last = Situation_Rows(area, y + kEc3Row, &p->gamma_M0_acc, &p->gamma_M1_acc, &p->gamma_M2_acc, false);
        }
    }
    if (r[5]) last = Lateral_Torsional_Buckling(area, next_clause(), p);
    // The bottom edge of the last row's cells, not its text position, is what the group needs to
    // go on below.
    return last + kEc3RowKind;
}

int Fire(int area, int top, NAD_EC3_1_PARAMS* p) {
    const int y = NAD_Sheet_Table_Head(area, top + 14, NAD_SHEET_TITLE_FONT) + kEc3ClauseRow;
    Ec3_1_Row(area, y, "2.3", nullptr, "Mechanisches Verhalten");
    Ec3_1_Row(area, y + kEc3Row, "(1)", nullptr, "Materialsicherheit (Brandfall)");
    // Symbol and field share the second row; the result is again that row's lower cell edge, 8
    // below its y.
    NAD_Sheet_Symbol(area, NAD_SHEET_X_PARAMETER, y + kEc3Row, "γ"_ct, "   M,fi");
    Ec3_1_Field(area, kEc3FieldX, y + kEc3Row, &p->gamma_M_fi, "%5.2f", &Ec3_1_Sheet().active);
    return y + kEc3Row + kEc3RowKind;
}

} // namespace

int Add_NAD_EC3_1_Sheet_Row(int area, int y, int kind, const char* text1, const char* text2, const char* text3,
                            int font) {
    // At y 100 in the sheet font, kind 8 gives cells from 90 to 108 and the result 108, kind 1
    // cells from 90 to 102 and the result 102. The colour comes from the shared state, so it must
    // have been set by Edit_NAD_EC3_1_Parameter beforehand.
    int bottom = y;
    if (kind > 0) {
        const int h = kind == 1 ? 2 : kind;
        const int top = font == NAD_SHEET_SMALL_FONT ? y - 8 : y - 10;
        NAD_Sheet_Cells(area, top, y + h, Ec3_1_Sheet().cell_colour);
        bottom = y + h;
    }
    NAD_Sheet_Texts(area, y, text1, text2, text3, font);
    return bottom;
}

void Edit_NAD_EC3_1_Parameter(int area, int* y, NAD_EC3_1_PARAMS* p, int editable) {
    EC3_1_SHEET& s = Ec3_1_Sheet();
    // The colours are fetched on the first call only and then kept in the state.
    if (!s.coloured) {
        s.band_colour = NAD_Sheet_Colour(NAD_SHEET_RGB_LIGHT);
        s.cell_colour = NAD_Sheet_Colour(NAD_SHEET_RGB_BAND);
        s.grey = NAD_Sheet_Colour(kInactiveLetter);
        s.coloured = true;
    }
    // Has to run before the groups are built, since the builders and the test for the fire group
    // read NAD_EC3_RELEVANT.
    NAD_EC3_Relevance();
    s.active = editable != 0 ? 1 : 0;
    // Bound before the groups are built, because Ec3_1_Field looks up the ranges relative to this
    // block.
    s.part = p;
    if (!y || !p) return;
    *y = NAD_Sheet_Group(area, *y, "EN 1993-1-1 (Eurocode 3, Grundnorm)", &s.expanded[0], s.band_colour,
                         [&](int top) { return Basic_Standard(area, top, p); });
    if (NAD_EC3_RELEVANT[9])
        *y = NAD_Sheet_Group(area, *y, "EN 1993-1-2 (Eurocode 3, Brandfall)", &s.expanded[1], s.band_colour,
                             [&](int top) { return Fire(area, top, p); });
}

int Edit_NAD_EC3_Parameter(int area, NAD_EC3_PARAMS* p, int editable) {
    // The area is cleared and shown for a null part too, so the sheet of an earlier part does not
    // remain; it is then simply empty.
    Clear_Scrollable_View_Area(area);
    if (p) {
        int y = kEc3_1_FirstGroup;
        Edit_NAD_EC3_1_Parameter(area, &y, &p->ec3_1, editable);
        Edit_NAD_EC3_8_Parameter(area, &y, &p->ec3_8, editable);
    }
    return Show_Scrollable_View_Area(area);
}

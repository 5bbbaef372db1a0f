/*
 * Lays out the clause table of the concrete part in one scrollable view area and supplies the row
 * kinds from which the building, fire and bridge tables are made. Edit_NAD_EC2_Parameter clears
 * the area, draws the blocks from top to bottom and publishes the result. A NAD_EC2_PAGE travels
 * through the row functions: its y is the line of the next row, and adding a row moves it down by
 * the row's height, so the order of calls is the order on the sheet. Colours, folding flags and
 * the two activity flags are kept in the module state between builds.
 */
#include "nad_ec2_sheet.h"

#include "core_charset.h"
#include "module_state.h"
#include "nad_ec2_sheet_rows.h"
#include "nad_relevance.h"
#include "nad_sheet_common.h"
#include "screen_text.h"
#include "view_area.h"

namespace {

constexpr int kEc2Fire = 27;
constexpr int kEc2Bridges = 31;
constexpr int kEc2SwitchLine = 18; // second line of a switch row
constexpr int kEc2ToggleX = 55;

// Kept between rebuilds, since the buttons, fields and toggles are handed the addresses of open,
// editable and never; local variables would be gone once the build returns.
struct EC2_SHEET {
    bool coloured = false;
    int cell_colour = 0;
    int band_colour = 0;
    int rule_colour = 0;
    int editable = 0;
    // Stays 0, so a control bound to it is inactive even while editable is 1.
    int never = 0;
    int open[3] = {1, 0, 1}; // building, fire, bridges
};

EC2_SHEET& Ec2_Sheet() { return Module_State<EC2_SHEET>(); }

// The frame of a block whose title line is y: band, title button and, when open, the
// spacer row, the column heads and the rule; returns the line of its first row (0 when
// folded).
int Block_Frame(int area, int y, const char* title, int* open) {
    // Worked from y = 20: the band covers 7 to 26, the spacer row stands at 39, the heads at 50,
    // the rule at 56 and the first table row at 80. The button is not bound to editable, so
    // folding does not depend on the edit mode.
    EC2_SHEET& s = Ec2_Sheet();
    Add_Filled_Rect_to_Scrollable_View_Area(area, NAD_SHEET_LEFT, y - 13, NAD_SHEET_RIGHT, y + 6, s.band_colour);
    Add_Button_to_Scrollable_View_Area(area, NAD_SHEET_X_TITLE, y, title, NAD_SHEET_TITLE_FONT, BLACK_CI, open,
                                       NAD_Sheet_Always_Active());
    if (!*open) return 0;
    Add_NAD_EC2_Sheet_Row(area, y + 19, 11, nullptr, nullptr, nullptr, NAD_SHEET_FONT);
    Add_NAD_EC2_Sheet_Row(area, y + 30, 30, "Kapitel", "Parameter", "Erläuterung"_ct, NAD_SHEET_TITLE_FONT);
    Add_Line_to_Scrollable_View_Area(area, NAD_SHEET_LEFT, y + 36, NAD_SHEET_RIGHT, y + 36, BLACK_CI);
    return y + 60;
}

// A further block below the one that ended at b: its title line is b + 30; the block
// ends after its last row, or at its title line when folded.
int Further_Block(NAD_EC2_PAGE& g, int b, const char* title, int* open, void (*table)(NAD_EC2_PAGE&)) {
    // Folded, the block takes up its title line alone: with b = 20 that line is 50, and 50 goes
    // back as the end, which puts a following title at 80.
    const int first = Block_Frame(g.area, b + 30, title, open);
    if (!first) return b + 30;
    g.y = first;
    table(g);
    return g.y;
}

} // namespace

int Add_NAD_EC2_Sheet_Row(int area, int y, int height, const char* chapter, const char* parameter,
                          const char* explanation, int font) {
    // Height 0 draws the texts without cells and leaves the line where it is. Cells start 5 above
    // the line and so overlap the last 5 pixels of the row before: a row at 80 with height 23
    // fills 75 to 103, and the next one at 103 starts at 98.
    if (height != 0) NAD_Sheet_Cells(area, y - 5, y + height, Ec2_Sheet().cell_colour);
    NAD_Sheet_Texts(area, y, chapter, parameter, explanation, font);
    return y + height;
}

// ---- the row kinds ----

int Ec2_Row(NAD_EC2_PAGE& g, int height, const char* chapter, std::initializer_list<const char*> explanation) {
    // The row's own line is returned while g.y already stands at the next row; callers need the
    // old line to place symbols and fields.
    const int y = g.y;
    g.y = Add_NAD_EC2_Sheet_Row(g.area, y, height, chapter, nullptr, nullptr, NAD_SHEET_FONT);
    static constexpr int kOneLine[] = {0};
    static constexpr int kLines[] = {-5, 6, 16};
    // A single text sits on the row's line; two or three are spread around it at -5, 6 and 16, and
    // texts beyond the third are dropped. An empty list picks kLines too, but then no offset is
    // read.
    const int* offsets = explanation.size() == 1 ? kOneLine : kLines;
    int i = 0;
    for (const char* line : explanation) {
        if (i < 3) NAD_Sheet_Texts(g.area, y + offsets[i], nullptr, nullptr, line, NAD_SHEET_SMALL_FONT);
        ++i;
    }
    return y;
}

void Ec2_Field(const NAD_EC2_PAGE& g, int x, int y, double* value, const char* format, int* active) {
    Add_Float_Field_to_Scrollable_View_Area(g.area, x, y, value, format, NAD_SHEET_FONT, BLACK_CI,
                                            active ? active : g.active);
}

void Ec2_Text(const NAD_EC2_PAGE& g, int x, int y, const char* text, int font) {
    Add_Text_to_Scrollable_View_Area(g.area, x, y, text, font, BLACK_CI, 0);
}

void Ec2_Value_Row(NAD_EC2_PAGE& g, int height, const char* chapter, const char* letter, const char* subscript,
                   double* value, std::initializer_list<const char*> explanation, const char* format, int field_x,
                   int* active) {
    const int y = Ec2_Row(g, height, chapter, explanation);
    NAD_Sheet_Symbol(g.area, NAD_SHEET_X_PARAMETER, y, letter, subscript);
    Ec2_Field(g, field_x, y, value, format, active);
}

void Ec2_Rule(const NAD_EC2_PAGE& g, int x1, int x2, int y) {
    Add_Line_to_Scrollable_View_Area(g.area, x1, y, x2, y, Ec2_Sheet().rule_colour);
}

void Ec2_Picture(const NAD_EC2_PAGE& g, int row_y, const NAD_EC2_FUNCTION_PICTURE& picture) {
    Add_Boxed_Text_to_Scrollable_View_Area(g.area, picture.file, NAD_EC2_PICTURE_LEFT, row_y + picture.top,
                                           NAD_EC2_PICTURE_RIGHT, row_y + picture.bottom, WHITE_CI);
}

void Ec2_Over_Gamma_C(const NAD_EC2_PAGE& g, int x, int y) {
    Ec2_Text(g, x - 8, y, "/", NAD_SHEET_FONT);
    NAD_Sheet_Symbol(g.area, x, y, "γ"_ct, nullptr);
    Ec2_Text(g, x + 8, y + 2, "c", NAD_SHEET_SMALL_FONT);
}

// Both toggles write to *row.sw, 1 for the constant and 2 for the function, and both forms edit
// the same *row.value, so after a switch the stored number is taken as the other quantity. The
// form is chosen while the row is built; a changed switch therefore shows its new form at the next
// build.
int Ec2_Switch_Row(NAD_EC2_PAGE& g, const NAD_EC2_SWITCH_ROW& row) {
    const int y = g.y;
    const int y2 = y + kEc2SwitchLine;
    g.y = Add_NAD_EC2_Sheet_Row(g.area, y, row.height, row.chapter, nullptr, nullptr, NAD_SHEET_FONT);
    const bool national = g.national && row.national != EC2_NA_NONE;
    // National rules replace the whole row here: neither toggles nor a field are added, so switch
    // and value cannot be changed from it.
    if (national && row.national == EC2_NA_NOTHING) {
        NAD_Sheet_Symbol(g.area, kEc2ToggleX, y, row.letter, row.subscript);
        Ec2_Text(g, 97, y, "s. NA-DE", NAD_SHEET_SMALL_FONT);
    } else {
        int* toggles = row.toggles_read_only ? g.never : g.active;
        Add_Toggle_to_Scrollable_View_Area(g.area, kEc2ToggleX, y, nullptr, NAD_SHEET_SMALL_FONT, BLACK_CI, 1, row.sw,
                                           toggles);
        Add_Toggle_to_Scrollable_View_Area(g.area, kEc2ToggleX, y2, nullptr, NAD_SHEET_SMALL_FONT, BLACK_CI, 2, row.sw,
                                           toggles);
        NAD_Sheet_Symbol(g.area, kEc2ToggleX, y, row.letter, row.subscript);
        // Any switch value other than 2, 0 included, gets the constant form. Without a
        // constant_format there is no number to enter, and a text stands in the field's place.
        if (*row.sw != 2) {
            if (row.constant_format) Ec2_Field(g, row.constant_x, y, row.value, row.constant_format);
            else Ec2_Text(g, 87, y, "=  Grenzwert", NAD_SHEET_SMALL_FONT);
            if (!national) {
                Ec2_Text(g, kEc2ToggleX, y2, row.short_x ? "   x" : "   x    ", NAD_SHEET_FONT);
                Ec2_Text(g, 82, y2, "(Funktion wird ignoriert)", NAD_SHEET_SMALL_FONT);
            }
        } else if (national) {
            // The function is chosen, but the national annex defines it: the second line has no
            // field for x, and *row.value is kept without being editable in this form.
            Ec2_Text(g, 105, y, "(Fkt. wird ignoriert)", NAD_SHEET_SMALL_FONT);
            NAD_Sheet_Symbol(g.area, kEc2ToggleX, y2, row.letter, row.subscript);
            Ec2_Text(g, 105, y2, "s. NA-DE", NAD_SHEET_SMALL_FONT);
        } else {
            if (row.short_text) Ec2_Text(g, 99, y, "= Funkt. von x", NAD_SHEET_SMALL_FONT);
            else Ec2_Text(g, 87, y, "= Funktion von x", NAD_SHEET_SMALL_FONT);
            Ec2_Text(g, kEc2ToggleX, y2, "   mit x =", NAD_SHEET_SMALL_FONT);
            Ec2_Field(g, row.function_x, y2, row.value,
                      row.function_format ? row.function_format : row.constant_format);
        }
    }
    if (row.picture) Ec2_Picture(g, y, *row.picture);
    return y;
}

// Both arrays are indexed by situation and need NAD_EC2_SITUATIONS elements when r[1] is set;
// otherwise element 0 alone is shown.
void Ec2_Situation_Factors(NAD_EC2_PAGE& g, const char* second_line, double* gamma_c, double* gamma_s) {
    Ec2_Row(g, 23, "2.4.2.4", {"Teilsicherheitsbeiwerte für"_ct, second_line});
    const int y = Ec2_Row(g, 24, "(1)", {"im Grenzzustand der Tragfähigkeit"_ct, "Bemessungssituation:"});
    NAD_Sheet_Symbol(g.area, 97, y, "γ"_ct, "   c");
    NAD_Sheet_Symbol(g.area, 156, y, "γ"_ct, "   s");
    Ec2_Rule(g, NAD_SHEET_X_PARAMETER, 186, y + 7);
    static const char* const situations[NAD_EC2_SITUATIONS] = {"ständig und vorübergehend"_ct, "Ermüdung"_ct,
                                                               "Erdbeben", "außergewöhnlich"_ct};
    const int shown = g.r[1] ? NAD_EC2_SITUATIONS : 1;
    for (int i = 0; i < shown; ++i) {
        const int row = Ec2_Row(g, 18, nullptr, {situations[i]});
        Ec2_Field(g, 76, row, &gamma_c[i]);
        Ec2_Field(g, 136, row, &gamma_s[i]);
    }
}

// ---- the fire block ----

void Ec2_Fire_Table(NAD_EC2_PAGE& g) {
    NAD_EC2_PARAMS* p = g.p;
    const int* r = g.r;
    if (r[kEc2Fire]) {
        Ec2_Row(g, 21, "2.3", {"Bemessungswerte der", "Materialeigenschaften"});
        Ec2_Value_Row(g, 30, "(2)", "γ"_ct, "   M,fi", &p->gamma_M_fi, {"Materialsicherheitsbeiwert"}, "%5.2f", 136,
                      g.never);
        Ec2_Row(g, 21, "3.2.3", {"Betonstahl"});
        int y = Ec2_Row(g, 30, "(5)", {"Betonstahl-Klasse"});
        Ec2_Text(g, NAD_SHEET_X_PARAMETER, y, "Klasse", NAD_SHEET_SMALL_FONT);
        Add_Toggle_to_Scrollable_View_Area(g.area, 132, y, "N", NAD_SHEET_SMALL_FONT, BLACK_CI, 0, &p->steel_class_fire,
                                           g.active);
        Add_Toggle_to_Scrollable_View_Area(g.area, 182, y, "X", NAD_SHEET_SMALL_FONT, BLACK_CI, 1, &p->steel_class_fire,
                                           g.active);
        Ec2_Row(g, 23, "3.3.3", {"thermische Leitfähigkeit des Betons"_ct});
        NAD_EC2_SWITCH_ROW lambda{"(1)", "λ"_ct, "   c", &p->lambda_c_x, &p->sw_lambda_c, 50};
        lambda.constant_format = nullptr;
        lambda.function_format = "%5.3f";
        lambda.short_text = true;
        lambda.picture = &NAD_EC2_FUNC4;
        Ec2_Switch_Row(g, lambda);
        Ec2_Row(g, 21, "6.1", {"Hochfester Beton"});
        y = Ec2_Row(g, 30, "(5)", {"Beton-Klasse für hochfesten Beton"_ct});
        Ec2_Text(g, 62, y, "Klasse", NAD_SHEET_SMALL_FONT);
        const int classes[3][2] = {{1, 127}, {2, 157}, {3, 187}};
        static const char* const names[3] = {"1", "2", "3"};
        for (int c = 0; c < 3; ++c)
            Add_Toggle_to_Scrollable_View_Area(g.area, classes[c][1], y, names[c], NAD_SHEET_SMALL_FONT, BLACK_CI,
                                               classes[c][0], &p->hsc_class, g.active);
    }
    // Under national rules Edit_NAD_EC2_Parameter sets both factors to 1.0, so an entry here would
    // be lost at the next build; the fields are locked instead.
    int* high_strength = g.national ? g.never : g.active;
    if (r[28]) {
        Ec2_Row(g, 21, "6.4.2.1", {"Stützen und Wände"_ct});
        Ec2_Value_Row(g, 30, "(3)", "k", nullptr, &p->k_hsc,
                      {"Beiwert für die Querschnittsreduktion"_ct, "bei hochfestem Beton"}, "%5.3f", 136,
                      high_strength);
    }
    if (r[29]) {
        Ec2_Row(g, 21, "6.4.2.2", {"Balken und Platten"});
        Ec2_Value_Row(g, 30, "(2)", "k", "   m", &p->k_m_hsc,
                      {"Beiwert für die Momententragfähigkeit"_ct, "bei hochfestem Beton"}, "%5.3f", 136,
                      high_strength);
    }
}

int Edit_NAD_EC2_Parameter(int area, NAD_EC2_PARAMS* p, int editable) {
    NAD_EC2_Relevance();
    EC2_SHEET& s = Ec2_Sheet();
    if (!s.coloured) {
        s.cell_colour = NAD_Sheet_Colour(NAD_SHEET_RGB_LIGHT);
        s.band_colour = NAD_Sheet_Colour(NAD_SHEET_RGB_BAND);
        s.rule_colour = NAD_Sheet_Colour(NAD_SHEET_RGB_RULE);
        s.coloured = true;
    }
    s.editable = editable != 0 ? 1 : 0;
    s.never = 0;
    Clear_Scrollable_View_Area(area);
    // Without a part the area is still cleared and published, so no control bound to an earlier
    // part remains in it.
    if (!p) return Show_Scrollable_View_Area(area);

    const int* r = NAD_EC2_RELEVANT;
    NAD_EC2_PAGE g{area, p, 0, r, p->national != 0, &s.editable, &s.never};
    int b = 20; // where the last block ended
    const int first = Block_Frame(area, 20, "EN 1992-1-1 (Eurocode 2, Hochbau)", &s.open[0]);
    if (first) {
        g.y = first;
        Ec2_Building_Table(g);
        b = g.y;
    }
    if (r[kEc2Fire]) b = Further_Block(g, b, "EN 1992-1-2 (Eurocode 2, Brandfall)", &s.open[1], Ec2_Fire_Table);
    if (r[kEc2Bridges])
        Further_Block(g, b, "EN 1992-2 (Eurocode 2, Betonbrücken)"_ct, &s.open[2], Ec2_Bridge_Table);
    // Done on each build under national rules, also for a read-only sheet and for a folded or
    // absent fire block, so merely opening the sheet can change these two members.
    if (p->national) {
        p->k_hsc = 1.0;
        p->k_m_hsc = 1.0;
    }
    return Show_Scrollable_View_Area(area);
}

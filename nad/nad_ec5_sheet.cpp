/*
 * Builds the scrollable edit area for one timber part and connects its fields and switches
 * directly to the record. Edit_NAD_EC5_Parameter stores the part and the editable flag in the
 * shared sheet state, clears the area and adds the relevant groups from top to bottom. Each group
 * function receives its top y, adds pictures, fields and switches, and returns its lowest y. The
 * state must be set before the groups run, because the fields take their range and their active
 * flag from it.
 */
#include "nad_ec5_sheet.h"

#include <string>

#include "core_charset.h"
#include "module_state.h"
#include "nad_ec5_check.h"
#include "nad_relevance.h"
#include "nad_sheet_common.h"
#include "nad_sheet_pictures.h"
#include "screen_text.h"
#include "view_area.h"

namespace {

// Vertical layout of the sheet (canvas pixels).
constexpr int kEc5FirstGroup = 20;    // title line of the first group
constexpr int kEc5HeaderShift = 25;   // the groups below the header line
// The cells of a row span y - 10 to y + 8, so rows 18 apart just meet: the cells of a row at 100
// end at 108, where those of a row at 118 begin. Change this step and kEc5RowKind together.
constexpr int kEc5Row = 18;           // rows of the clause table
// The 5 pixels more than kEc5Row leave a gap above the cells, which sets the clauses apart.
constexpr int kEc5ClauseRow = 23;     // a row that opens a clause
constexpr int kEc5RowKind = 8;        // cells 10 above to 8 below a row's line
constexpr int kEc5MaterialFieldX = 136;
constexpr int kEc5CheckX = 62;
constexpr int kEc5NoteLine = 16;      // lines of a note below a table

// Which materials the kmod table governs.
constexpr const char* kEc5KmodGilt[] = {
    "Die Tabelle gilt für Vollholz, Brettschichtholz und Brettsperrholz;"_ct,
    "Sperrholz, OSB und andere Holzwerkstoffe behalten die kmod-Werte"_ct,
    "ihres Baustoffs."_ct,
};

// State shared by the group functions, the kcr callback and the picture painter. Elements are
// given pointers to members of it, so these values must not be locals of a group function.
struct EC5_SHEET {
    bool coloured = false;
    int band_colour = 0;
    int cell_colour = 0;
    // Fold state by group position, the same index as the relevance flags. Positions 0 to 8 start
    // at 1, and a rebuild does not reset them.
    int expanded[NAD_EC5_RELEVANT_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Each entry holds its own index, so a box can carry the address of its picture number as its
    // data pointer.
    int picture[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    int kcr_national = 0;   // mirrors kcr rule 2 for its check
    int kcr_fields = 0;     // the kcr values: editable and rule 1
    // Null before the first edit and after a call without a part; Set_NAD_EC5_Kcr_Rule tests for
    // this.
    NAD_EC5_PARAMS* part = nullptr;
    int editable = 0;
};

EC5_SHEET& Ec5_Sheet() { return Module_State<EC5_SHEET>(); }

// Elements given this address share one flag, so the single store in Edit_NAD_EC5_Parameter
// governs them together.
int* Ec5_Active() { return &Ec5_Sheet().editable; }

// Adds picture n and returns the first y below it. The box corners are inclusive, hence the - 1: a
// picture 40 high at top 100 covers 100 to 139, and the result is 140.
int Ec5_Picture(int area, int top, int n) {
    EC5_SHEET& s = Ec5_Sheet();
    const NAD_STRIP_PICTURE& pic = NAD_EC5_PICTURES[n];
    Add_User_Box_to_Scrollable_View_Area(area, NAD_EC5_PICTURE_X, top, NAD_EC5_PICTURE_X + pic.width - 1,
                                         top + pic.height - 1, &s.picture[n], Draw_NAD_EC5_Picture);
    return top + pic.height;
}

// A value typed outside its field's range is not taken (nad_ec5_check.h).
void Ec5_Checked_Field(int area, int x, int y, double* value, const char* format, int* active) {
    // The range is found by the address of the value within the edited part. The value must
    // therefore point into that part and not at a copy, for which the lookup yields null.
    NAD_Sheet_Checked_Field(area, x, y, value, format, NAD_SHEET_FONT, active, NAD_EC5_Range_Of(Ec5_Sheet().part, value));
}

void Ec5_Field(int area, int x, int y, double* value, const char* format) {
    Ec5_Checked_Field(area, x, y, value, format, Ec5_Active());
}

void Ec5_Text(int area, int x, int y, const char* text) {
    Add_Text_to_Scrollable_View_Area(area, x, y, text, NAD_SHEET_SMALL_FONT, BLACK_CI, 0);
}

// ---- the groups; each returns the lowest y of its content ----

int Partial_Factors(int area, int top, NAD_EC5_PARAMS* p) {
    const int factors = top;
    // The lower edge of picture 5 positions the fire picture, which starts 6 pixels below it.
    int y = Ec5_Picture(area, factors, 5);
    double* values[3] = {&p->gamma_M_solid_timber, &p->gamma_M_glulam, &p->gamma_M_accidental};
    // The order of the pointers must match NAD_EC5_GAMMA_ROWS, which holds the line offset of each
    // field within the picture.
    for (int i = 0; i < 3; ++i) Ec5_Field(area, NAD_EC5_GAMMA_X, factors + NAD_EC5_GAMMA_ROWS[i], values[i], "%4.2f");
    const int fire = y + 6;
    y = Ec5_Picture(area, fire, 8);
    Ec5_Field(area, NAD_EC5_GAMMA_X, fire + NAD_EC5_FIRE_ROW, &p->gamma_M_fire, "%4.2f");
    return y;
}

int Modification_Factors(int area, int top, NAD_EC5_PARAMS* p) {
    Ec5_Text(area, 10, top + 12, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):");
    // The caption line sits 12 below the top and the picture starts at 18; field positions are
    // counted from the picture's top, not the group's.
    const int table = top + 18;
    int y = Ec5_Picture(area, table, 1);
    // The load-duration row runs downwards and the service class to the right. For kmod[1][2] the
    // field lies two class steps right of the first column and one row step below the first row.
    for (int kled = NAD_EC5_STAENDIG; kled <= NAD_EC5_SEHR_KURZ; ++kled)
        for (int nkl = 0; nkl < 3; ++nkl)
            Ec5_Field(area, NAD_EC5_KMOD_X + NAD_EC5_CLASS_STEP * nkl,
                      table + NAD_EC5_KMOD_FIRST_ROW + NAD_EC5_KMOD_ROW_STEP * kled, &p->kmod[kled][nkl], "%4.2f");
    Ec5_Text(area, 10, y + 14, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):");
    const int switch_picture = y + 20;
    y = Ec5_Picture(area, switch_picture, 2);
    // The label consists of blanks, so the switch adds no visible text over the picture.
    Add_Button_to_Scrollable_View_Area(area, NAD_EC5_SWITCH_X, switch_picture + NAD_EC5_KMOD_SWITCH_ROW,
                                       std::string(35, ' ').c_str(), NAD_SHEET_SMALL_FONT, BLACK_CI,
                                       &p->kmod_short_mean, Ec5_Active());
    // The table is the excerpt for solid timber, glulam and CLT: a user who changes it
    // must not expect a plywood or OSB board to follow.
    for (const char* zeile : kEc5KmodGilt) Ec5_Text(area, 10, y += kEc5NoteLine, zeile);
    // The loop has left y on the last note line. With three lines that is 48 below the picture, so
    // the group ends at 56.
    return y + kEc5RowKind;
}

int Deformation_Factors(int area, int top, NAD_EC5_PARAMS* p) {
    Ec5_Text(area, 10, top + 12, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):");
    const int table = top + 18;
    const int y = Ec5_Picture(area, table, 3);
    for (int nkl = 0; nkl < 3; ++nkl)
        Ec5_Field(area, NAD_EC5_KDEF_X + NAD_EC5_CLASS_STEP * nkl, table + NAD_EC5_KDEF_ROW, &p->kdef[nkl], "%4.2f");
    return y;
}

int Deflection_Limits(int area, int top, NAD_EC5_PARAMS* p) {
    Ec5_Text(area, 10, top + 12, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:"_ct);
    const int table = top + 18;
    const int y = Ec5_Picture(area, table, 4);
    for (int row = NAD_EC5_W_INST; row <= NAD_EC5_W_NET_FIN; ++row) {
        // The enum value serves both as the array index and as the line number in the picture, so
        // renumbering the rows would move the fields too.
        const int line = table + NAD_EC5_DEFLECTION_FIRST_ROW + NAD_EC5_DEFLECTION_ROW_STEP * row;
        Ec5_Field(area, NAD_EC5_BEAM_X, line, &p->deflection_limits[row][NAD_EC5_BEAM], "%3.0f");
        Ec5_Field(area, NAD_EC5_CANTILEVER_X, line, &p->deflection_limits[row][NAD_EC5_CANTILEVER], "%3.0f");
    }
    return y;
}

int Crack_Factor(int area, int top, NAD_EC5_PARAMS* p) {
    EC5_SHEET& s = Ec5_Sheet();
    const int y = Ec5_Picture(area, top, 6);
    const std::string blanks(8, ' ');
    // Both toggles point at kcr_rule and differ only in the value they stand for, 1 or 2. That
    // makes them alternatives of one choice.
    for (int rule = 1; rule <= 2; ++rule)
        Add_Toggle_to_Scrollable_View_Area(area, NAD_EC5_RULE_X, top + NAD_EC5_KCR_RULE_ROWS[rule - 1],
                                           blanks.c_str(), NAD_SHEET_SMALL_FONT, BLACK_CI, rule, &p->kcr_rule,
                                           Ec5_Active());
    // The two kcr values need their own flag, since being editable is not enough: under rule 2
    // they do not apply. An editable part with rule 1 gives 1, the same part with rule 2 gives 0.
    // The flag is worked out anew whenever this group is built.
    s.kcr_fields = s.editable && p->kcr_rule == 1 ? 1 : 0;
    Ec5_Checked_Field(area, NAD_EC5_KCR_X, top + NAD_EC5_KCR_ROWS[0], &p->kcr_solid_glulam, "%4.2f", &s.kcr_fields);
    Ec5_Checked_Field(area, NAD_EC5_KCR_X, top + NAD_EC5_KCR_ROWS[1], &p->kcr_other, "%4.2f", &s.kcr_fields);
    return y;
}

int Torsion(int area, int top, NAD_EC5_PARAMS* p) {
    const int y = Ec5_Picture(area, top, 9);
    Ec5_Field(area, NAD_EC5_SHAPE_X, top + NAD_EC5_SHAPE_ROWS[0], &p->k_shape_coefficient, "%4.2f");
    Ec5_Field(area, NAD_EC5_SHAPE_X, top + NAD_EC5_SHAPE_ROWS[1], &p->k_shape_max, "%4.2f");
    return y;
}

int Net_Deflection(int area, int top, NAD_EC5_PARAMS* p) {
    const int y = Ec5_Picture(area, top, 7);
    const std::string blanks(18, ' ');
    // The same pair of toggles as for kcr, here on w_net_fin_combination: 1 selects the
    // characteristic and 2 the quasi-permanent combination.
    for (int rule = 1; rule <= 2; ++rule)
        Add_Toggle_to_Scrollable_View_Area(area, NAD_EC5_RULE_X, top + NAD_EC5_NET_RULE_ROWS[rule - 1],
                                           blanks.c_str(), NAD_SHEET_SMALL_FONT, BLACK_CI, rule,
                                           &p->w_net_fin_combination, Ec5_Active());
    return y;
}

int Slenderness(int area, int top, NAD_EC5_PARAMS* p) {
    Ec5_Text(area, 10, top + 12, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)"_ct);
    Ec5_Text(area, 10, top + 32, "Faktor                   (nur für Brettschichtholz)"_ct);
    // The field at x 76 falls into the run of blanks in the text on the same line. Shortening
    // those blanks would push the words under the field.
    Ec5_Field(area, 76, top + 32, &p->glulam_slenderness_factor, "%4.2f");
    return top + 40;
}

// ---- the clause table ----

// A row: the chapter in the sheet font, parameter and explanation in the small font.
void Clause_Row(int area, int y, const char* chapter, const char* parameter, const char* explanation) {
    // The row takes two calls because the chapter has a different font. The first call also lays
    // the cells, so it comes before the texts of the second.
    Add_NAD_EC5_Sheet_Row(area, y, kEc5RowKind, chapter, nullptr, nullptr, NAD_SHEET_FONT);
    NAD_Sheet_Texts(area, y, nullptr, parameter, explanation, NAD_SHEET_SMALL_FONT);
}

// A row with a check of a switch in the parameter column.
void Check_Row(int area, int y, const char* chapter, const char* check, int* value, const char* explanation) {
    // The explanation goes in with the row while the parameter column stays empty, because the
    // switch brings its own label there.
    Clause_Row(area, y, chapter, nullptr, explanation);
    Add_Button_to_Scrollable_View_Area(area, kEc5CheckX, y, check, NAD_SHEET_SMALL_FONT, BLACK_CI, value,
                                       Ec5_Active());
}

// A row of Table 2.3: γ with the subscript M, the field and the material.
void Material_Row(int area, int y, const char* chapter, double* value, const char* name) {
    Clause_Row(area, y, chapter, nullptr, name);
    NAD_Sheet_Symbol(area, NAD_SHEET_X_PARAMETER, y, "γ"_ct, nullptr);
    // Placed 8 to the right and 2 lower in the small font, the M reads as a subscript of the γ.
    Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_X_PARAMETER + 8, y + 2, "M", NAD_SHEET_SMALL_FONT, BLACK_CI, 0);
    Ec5_Field(area, kEc5MaterialFieldX, y, value, "%5.2f");
}

// Lists the clauses from top to bottom with y as a running cursor. The rows after the materials
// depend on the part's national flag: the German rules bring two more materials and the switches,
// otherwise the two kcr values are shown.
int Clause_Table(int area, int top, NAD_EC5_PARAMS* p) {
    EC5_SHEET& s = Ec5_Sheet();
    int y = NAD_Sheet_Table_Head(area, top + 14, NAD_SHEET_TITLE_FONT) + kEc5ClauseRow;
    Clause_Row(area, y, "2.3.1.2", nullptr, "Zuordnung von Einwirkungen zu");
    Check_Row(area, y += kEc5Row, "(2)P", "Tabelle NA.1 anwenden", &p->table_na1, "Klassen der Lasteinwirkungsdauer");
    Clause_Row(area, y += kEc5ClauseRow, "2.4.1", nullptr, "Teilsicherheitsbeiwerte");
    struct Material {
        double* value;
        const char* name;
    };
    const Material materials[] = {
        {&p->gamma_M_solid_timber, "Vollholz"},
        {&p->gamma_M_glulam, "Brettschichtholz"},
        {&p->gamma_M_clt, "Brettsperrholz"},
        {&p->gamma_M_lvl_plywood_osb, "LVL, Sperrholz, OSB"},
        {&p->gamma_M_particleboard, "Spanplatten"},
        {&p->gamma_M_hard_fibreboard, "Harte Faserplatten"},
        {&p->gamma_M_medium_fibreboard, "Mittelharte Faserplatten"},
        {&p->gamma_M_mdf, "MDF-Faserplatten"},
        {&p->gamma_M_soft_fibreboard, "Weiche Faserplatten"},
        {&p->gamma_M_connections, "Verbindungen"},
        {&p->gamma_M_nail_plates, "Nagelplatten"},
        {&p->gamma_M_accidental, "Außergewöhnliche Kombinationen"_ct},
    };
    y += kEc5ClauseRow;
    for (const Material& m : materials) {
        // The address comparison is true for the first array element only, so the table name
        // appears once and the later rows leave the chapter empty.
        Material_Row(area, y, &m == materials ? "Tab. 2.3" : nullptr, m.value, m.name);
        y += kEc5Row;
    }
    // The material loop has already moved y one row past the last material, so the first row of
    // this branch uses y as it stands.
    if (p->national) {
        Material_Row(area, y, nullptr, &p->gamma_M_steel_in_connections, "Stahl in Verbindungen");
        Material_Row(area, y += kEc5Row, nullptr, &p->gamma_M_gypsum_board, "Gipskarton, etc.");
        Check_Row(area, y += kEc5ClauseRow, "3.1.3", "Tabelle NA.4 anwenden", &p->table_na4, "Modifikationsbeiwerte");
        Check_Row(area, y += kEc5ClauseRow, "8.3.2", "Tabelle NA.15 anwenden", &p->table_na15,
                  "fax, fhead für profilierte Nägel"_ct);
        Clause_Row(area, y += kEc5ClauseRow, "8.3.1.2", nullptr, "Holz-Holz-Nagelverbindungen");
        Check_Row(area, y += kEc5Row, "(2)P", "NA.11 anwenden", &p->na11, "Einschlagtiefen > 4 d");
        Clause_Row(area, y += kEc5ClauseRow, "6.1.7", nullptr, "GZT: Schub");
        // A check knows only 0 and 1, whereas kcr_rule uses 1 and 2. The check therefore works on
        // this mirror, which is refreshed from the record at each build.
        s.kcr_national = p->kcr_rule == 2 ? 1 : 0;
        Check_Row(area, y += kEc5Row, "(2)", nullptr, &s.kcr_national, nullptr);
        // This must directly follow Check_Row, whose last added element is the button. After the
        // symbol below, the callback would be tied to the wrong element.
        Set_Change_Callback_of_Last_Element(area, Set_NAD_EC5_Kcr_Rule);
        NAD_Sheet_Symbol(area, NAD_SHEET_X_PARAMETER, y, "k", "   cr nach NA-DE anwenden");
        Clause_Row(area, y += kEc5ClauseRow, "8.5.3", nullptr, "Gewindestangen zulassen");
        Check_Row(area, y += kEc5Row, "(2)", "Gewindestangen nach NA-DE", &p->threaded_rods, nullptr);
        Clause_Row(area, y += kEc5ClauseRow, "6.3.3", nullptr, "Biegedrillknicknachweis");
        Check_Row(area, y += kEc5Row, "(7)", "Biegedrillknicken nach NA-DE", &p->lateral_torsional_buckling, nullptr);
        Clause_Row(area, y += kEc5ClauseRow, "8.2.4", nullptr, "Verbindungsmittel");
        Check_Row(area, y += kEc5Row, "(1)", "Vereinfachtes Verfahren nach NA-DE", &p->simplified_method, nullptr);
        Clause_Row(area, y += kEc5ClauseRow, "9.2.4.2", nullptr, "Wandscheiben Verfahren A");
        Check_Row(area, y += kEc5Row, nullptr, "NA.20 anwenden", &p->na20, "Abminderung d. Tragfähigkeit"_ct);
        Check_Row(area, y += kEc5Row, nullptr, "NA.21 anwenden", &p->na21, "Erhöhung d. Tragfähigkeit"_ct);
        Check_Row(area, y += kEc5Row, nullptr, "NA.8.1.6 anwenden", &p->na_8_1_6, "Zugverbindungen");
        Check_Row(area, y += kEc5Row, nullptr, "NA.8.6 (NA.7) anwenden", &p->na7, "Bohrloch Stahlteil");
    } else {
        // y already stands one row, 18, past the last material. Adding 23 - 18 = 5 puts this row
        // the usual clause distance of 23 below that material.
        Clause_Row(area, y += kEc5ClauseRow - kEc5Row, "6.1.7", nullptr, "GZT: Schub");
        y += kEc5Row;
        const Material kcr[] = {{&p->kcr_solid_glulam, "Voll- und Brettschichtholz"}, {&p->kcr_other, "Andere"}};
        for (const Material& m : kcr) {
            Clause_Row(area, y, &m == kcr ? "(2)" : nullptr, nullptr, m.name);
            NAD_Sheet_Symbol(area, NAD_SHEET_X_PARAMETER, y, "k", "   cr");
            Ec5_Field(area, kEc5MaterialFieldX, y, m.value, "%5.2f");
            y += kEc5Row;
        }
        // The loop ends one row too far. Stepping back puts y on the last row, as in the national
        // branch, so the common return adds the cell depth correctly for both.
        y -= kEc5Row;
    }
    return y + kEc5RowKind;
}

} // namespace

void Add_NAD_EC5_Sheet_Row(int area, int y, int kind, const char* text1, const char* text2, const char* text3,
                           int font) {
    // A kind of 0 or less adds the texts without cells behind them.
    if (kind > 0) {
        const int h = kind == 1 ? 2 : kind;
        NAD_Sheet_Cells(area, y - 10, y + h, Ec5_Sheet().cell_colour);
    }
    NAD_Sheet_Texts(area, y, text1, text2, text3, font);
}

// Translates the check's state back into the record: the mirror keeps the check consistent, and
// the part receives rule 2 or 1. Without an edited part only the mirror changes.
void Set_NAD_EC5_Kcr_Rule(int state, double*) {
    EC5_SHEET& s = Ec5_Sheet();
    s.kcr_national = state != 0 ? 1 : 0;
    if (s.part) s.part->kcr_rule = state != 0 ? 2 : 1;
}

void Draw_NAD_EC5_Picture(int x, int y, int, int, void* data) {
    // Missing data becomes number 0, which the range test below rejects before the picture table
    // is read.
    const int n = data ? *static_cast<const int*>(data) : 0;
    if (n < 1 || n > 9) return;
    const NAD_STRIP_PICTURE& pic = NAD_EC5_PICTURES[n];
    const int* t = NAD_EC5_PICTURE_TRANSPARENT;
    // The pictures lie below one another in one image, so pic.top selects the strip of rows.
    // Source and target corners are inclusive and equal in size, which means the picture is not
    // scaled.
    pxDrawPartialTransparentDIB(NAD_EC5_PICTURE_FILE, 0, pic.top, pic.width - 1, pic.top + pic.height - 1, x, y,
                                x + pic.width - 1, y + pic.height - 1, 201, -1, t[0], t[1], t[2]);
}

// The part must stay alive as long as the area shows it, since the elements work on its fields
// directly. Any value of editable other than 0 is stored as 1.
int Edit_NAD_EC5_Parameter(int area, NAD_EC5_PARAMS* p, int editable) {
    EC5_SHEET& s = Ec5_Sheet();
    // The two colours are obtained on the first call only and kept for later rebuilds.
    if (!s.coloured) {
        s.band_colour = NAD_Sheet_Colour(NAD_SHEET_RGB_LIGHT);
        s.cell_colour = NAD_Sheet_Colour(NAD_SHEET_RGB_BAND);
        s.coloured = true;
    }
    // Called before the flags are read, so that the choice of groups below rests on its result.
    NAD_EC5_Relevance();
    const int* r = NAD_EC5_RELEVANT;
    s.part = p;
    s.editable = editable != 0 ? 1 : 0;
    Clear_Scrollable_View_Area(area);
    // The area has been cleared by now, so a null part shows an empty sheet instead of the
    // previous one.
    if (!p) return Show_Scrollable_View_Area(area);

    int y = kEc5FirstGroup;
    // Flag 0 governs this heading as well as the slenderness group. With it set the first group
    // starts at 20 + 25 = 45, otherwise at 20.
    if (r[0]) {
        Add_Text_to_Scrollable_View_Area(area, 6, y, "Parameter für alle kelm-Stabwerksprogramme"_ct,
                                         NAD_SHEET_FONT, BLACK_CI, 0);
        y += kEc5HeaderShift;
    }
    struct Group {
        int position;
        const char* title;
        int (*content)(int area, int top, NAD_EC5_PARAMS* p);
    };
    // The array order is the order on screen, while position is the index into the relevance flags
    // and fold states. Groups can be moved here freely, but a changed position would attach
    // another group's flag and fold state.
    static const Group groups[] = {
        {1, "Materialsicherheitsbeiwerte", Partial_Factors},
        {2, "Modifikationsbeiwerte", Modification_Factors},
        {3, "Verformungsbeiwerte", Deformation_Factors},
        {4, "Verformungsgrenzwerte", Deflection_Limits},
        {5, "Tragfähigkeit: Rissfaktor"_ct, Crack_Factor},
        {8, "Tragfähigkeit: Nachweis der Torsionsspannungen"_ct, Torsion},
        {6, "Gebrauchstauglichkeit: 3. Teilnachweis"_ct, Net_Deflection},
        {0, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit", Slenderness},
        {7, "EN 1995-1-1 (Eurocode 5, Grundnorm)", Clause_Table},
    };
    for (const Group& g : groups) {
        if (!r[g.position]) continue;
        // The y returned is the start of the next group, so skipped groups leave no hole. The
        // group helper passes the top of the content to the group function.
        y = NAD_Sheet_Group(area, y, g.title, &s.expanded[g.position], s.band_colour,
                            [&](int top) { return g.content(area, top, p); });
    }
    return Show_Scrollable_View_Area(area);
}

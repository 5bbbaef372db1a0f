/*
 * Writes the EC5 block of the report as a run of list-output tables, each opened by #SHOWTABLE and
 * filled from the EC5 parameter set of the current national annex. Print_NAD_EC5_Parameter fetches
 * the set, has the relevance flags brought up to date and calls the helpers of the groups whose
 * flag is set. The helpers keep no state between calls and only write. The order of the calls is
 * the layout: group 0 puts the partial factors beside the tables that come after them, and the
 * clause table has to know whether the crack factors are already written.
 */
#include "nad_print_ec5.h"

#include "core_charset.h"
#include "lqt_codes.h"
#include "lqt_records.h"
#include "nad_list.h"
#include "nad_parameter_set.h"
#include "nad_print_common.h"
#include "nad_relevance.h"
#include "ttool_output.h"

namespace {

constexpr float kHeadingMoveCM = -0.5f;

// Tests groups 0 to 7, both ends included. Group 8, the torsion table, does not bring the heading
// by itself.
bool Any_Heading_Group(const int* r) {
    for (int k = 0; k <= 7; ++k)
        if (r[k]) return true;
    return false;
}

// In the tables of this block the three numbers after #SHOWTABLE add up to the text lines that
// stand before the next line of numbers. Here 1 + 3 + 0 covers the title, the annex name, the
// blank line and the standard, so a text line added or dropped changes the sum.
void Heading(FILE* f) {
    Nad_Text(f, "#SHOWTABLE\n1 3 0\n");
    // Literals with umlauts or Greek letters carry _ct. One suffix covers a literal built from
    // several adjacent pieces, since the pieces are joined before it applies.
    Nad_Text(f, " Ausgewählte Nachweisparameter des nationalen Anhangs\n"_ct);
    Fprintf_If_Open(f, " %s\n", NAD_Current_Name());
    Nad_Text(f, " \n");
    Nad_Text(f, " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n");
    Nad_Text(f, "0 0 0 0 0\n");
    LQT_setYPositionCM(f, 1, kHeadingMoveCM);
}

// A short form with four factors. The accidental and fire values appear only here; the factors by
// material follow in Table_2_3_Rows.
void Partial_Factors(FILE* f, const NAD_EC5_PARAMS* p) {
    Nad_Text(f, "#SHOWTABLE\n0 1 0\n");
    Nad_Text(f, " Materialsicherheitsbeiwerte\n");
    // The last number of this line matches the count of values on the next one: 2 for 27 and 45,
    // and 1 for the single 10 of the tables below.
    Nad_Text(f, "1 0 -1 -1 2\n 27 45\n");
    Nad_Text(f, " Bemessungssituation         Holzart            Wert\n");
    Fprintf_If_Open(f, " ständig und vorübergehend   Vollholz           %.2f\n"_ct, p->gamma_M_solid_timber);
    Fprintf_If_Open(f, "                             Brettschichtholz   %.2f\n", p->gamma_M_glulam);
    Fprintf_If_Open(f, " außergewöhnlich             alle Arten         %.2f\n"_ct, p->gamma_M_accidental);
    Fprintf_If_Open(f, " Brandschutz                 alle Arten         %.2f\n", p->gamma_M_fire);
    Nad_Text(f, "#END_OF_TEXT\n");
}

void Modification_Factors(FILE* f, const NAD_EC5_PARAMS* p) {
    // Indexed by the constants from NAD_EC5_STAENDIG to NAD_EC5_SEHR_KURZ, which therefore have to
    // run from 0 to 4 in this order, longest load duration first. Each text is a printf format for
    // three values.
    static const char* const kRows[5] = {
        " ständig    %.2f  %.2f  %.2f\n"_ct, " lange      %.2f  %.2f  %.2f\n", " mittel     %.2f  %.2f  %.2f\n",
        " kurz       %.2f  %.2f  %.2f\n", " sehr kurz  %.2f  %.2f  %.2f\n"};
    Nad_Text(f, "#SHOWTABLE\n0 1 0\n");
    Nad_Text(f, " Modifikationsbeiwerte\n");
    Nad_Text(f, "2 0 -1 -1 1\n 10\n");
    Nad_Text(f, "            Nutzungsklasse\n");
    Nad_Text(f, " KLED        1     2     3\n");
    // Column index 0 is service class 1, so kmod[row][2] stands under the 3 of the table head.
    for (int row = NAD_EC5_STAENDIG; row <= NAD_EC5_SEHR_KURZ; ++row)
        Fprintf_If_Open(f, kRows[row], p->kmod[row][0], p->kmod[row][1], p->kmod[row][2]);
    Nad_Text(f, "#END_OF_TEXT\n");
}

void Deformation_Factors(FILE* f, const NAD_EC5_PARAMS* p) {
    Nad_Text(f, "#SHOWTABLE\n0 1 0\n");
    Nad_Text(f, " Verformungsbeiwerte\n");
    Nad_Text(f, "2 0 -1 -1 1\n 10\n");
    Nad_Text(f, "            Nutzungsklasse\n");
    Nad_Text(f, " KLED        1     2     3\n");
    // kdef is indexed by the service class alone, so a single row replaces the five of kmod.
    Fprintf_If_Open(f, " k" LQT_IC_SUBSCRIPT "def" LQT_IC_REGULAR " =     %.2f  %.2f  %.2f\n"_ct, p->kdef[0], p->kdef[1],
                    p->kdef[2]);
    Nad_Text(f, "#END_OF_TEXT\n");
}

void Deflection_Limits(FILE* f, const NAD_EC5_PARAMS* p) {
    // Text and index are paired as in the kmod rows; each format takes the beam limit first and
    // the cantilever limit second. A limit is the divisor of the span and %3.0f rounds it to a
    // whole number: 300.0 prints as l/300.
    static const char* const kRows[3] = {
        " w" LQT_IC_SUBSCRIPT "inst" LQT_IC_REGULAR "         l/%3.0f    l/%3.0f\n"_ct,
        " w" LQT_IC_SUBSCRIPT "fin" LQT_IC_REGULAR "          l/%3.0f    l/%3.0f\n"_ct,
        " w" LQT_IC_SUBSCRIPT "net,fin" LQT_IC_REGULAR "      l/%3.0f    l/%3.0f\n"_ct};
    Nad_Text(f, "#SHOWTABLE\n0 1 1\n");
    Nad_Text(f, " Verformungsgrenzwerte\n");
    Nad_Text(f, " gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n"_ct);
    Nad_Text(f, "1 0 -1 -1 1\n 10\n");
    Nad_Text(f, " Nachweis     normal    Kragarm\n");
    for (int row = NAD_EC5_W_INST; row <= NAD_EC5_W_NET_FIN; ++row)
        Fprintf_If_Open(f, kRows[row], p->deflection_limits[row][NAD_EC5_BEAM],
                        p->deflection_limits[row][NAD_EC5_CANTILEVER]);
    Nad_Text(f, "#END_OF_TEXT\n");
}

// Selects the wording of Crack_Factor. The crack group with its own table uses Standard or
// National, the clause table StandardIndented or National.
enum class CrackLines {
    Standard,           // the EC values, without a leading blank
    StandardIndented,   // the EC values with a leading blank (inside the clause table)
    National,           // the four rules of the German national annex
};

// The crack-factor table; it quotes the rules with their fixed values, not the part's.
void Crack_Factor(FILE* f, CrackLines lines) {
    Nad_Text(f, "#SHOWTABLE\n0 1 2\n");
    Nad_Text(f, " Rissfaktor\n");
    Nad_Text(f, " Rissfaktor k" LQT_IC_SUBSCRIPT "cr" LQT_IC_REGULAR " zur Festlegung der effektiven Querschnittsbreite\n"_ct);
    Nad_Text(f, " bei der Ermittlung der Schubspannungen aus Querkraft\n");
    Nad_Text(f, "0 0 -1 -1 0\n");
    // There is no default case: a new enumerator without a case here would give a table with a
    // title and no rule.
    switch (lines) {
    case CrackLines::Standard:
        Nad_Text(f, "k" LQT_IC_SUBSCRIPT "cr" LQT_IC_REGULAR " = 0.67   für Voll- und Brettschichtholz\n"_ct);
        Nad_Text(f, "k" LQT_IC_SUBSCRIPT "cr" LQT_IC_REGULAR " = 1.00   sonst                         \n"_ct);
        break;
    case CrackLines::StandardIndented:
        Nad_Text(f, " k" LQT_IC_SUBSCRIPT "cr" LQT_IC_REGULAR " = 0.67   für Voll- und Brettschichtholz\n"_ct);
        Nad_Text(f, " k" LQT_IC_SUBSCRIPT "cr" LQT_IC_REGULAR " = 1.00   sonst                         \n"_ct);
        break;
    case CrackLines::National:
        // fv,k stays a symbol in the printed text; no strength is inserted and no quotient is
        // worked out.
        Nad_Text(f, " k" LQT_IC_SUBSCRIPT "cr" LQT_IC_REGULAR " = 2.0/fv,k   für Nadelholz\n"_ct);
        Nad_Text(f, " k" LQT_IC_SUBSCRIPT "cr" LQT_IC_REGULAR " = 0.67       für Laubholz\n"_ct);
        Nad_Text(f, " k" LQT_IC_SUBSCRIPT "cr" LQT_IC_REGULAR " = 2.5/fv,k   für Brettschichtholz\n"_ct);
        Nad_Text(f, " k" LQT_IC_SUBSCRIPT "cr" LQT_IC_REGULAR " = 1.0        sonst\n"_ct);
        break;
    }
    Nad_Text(f, "#END_OF_TEXT\n");
}

void Torsion(FILE* f, const NAD_EC5_PARAMS* p) {
    Nad_Text(f, "#SHOWTABLE\n0 2 0\n");
    Nad_Text(f, " Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n");
    Fprintf_If_Open(f, " k" LQT_IC_SUBSCRIPT "shape" LQT_IC_REGULAR " = 1 + %.2f h/b, jedoch maximal %.2f\n"_ct,
                    p->k_shape_coefficient, p->k_shape_max);
    Nad_Text(f, "0 0 0 0 0\n");
}

void Net_Final_Deflection(FILE* f, const NAD_EC5_PARAMS* p) {
    Nad_Text(f, "#SHOWTABLE\n0 3 1\n");
    Nad_Text(f, " Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n");
    Nad_Text(f, " w" LQT_IC_SUBSCRIPT "net,fin" LQT_IC_REGULAR " = w" LQT_IC_SUBSCRIPT "inst" LQT_IC_REGULAR
            " + w" LQT_IC_SUBSCRIPT "creep" LQT_IC_REGULAR " - w" LQT_IC_SUBSCRIPT "c" LQT_IC_REGULAR
            "   mit w" LQT_IC_SUBSCRIPT "inst" LQT_IC_REGULAR " aus\n"_ct);
    // Value 1 selects the characteristic combination, every other value the quasi-permanent one.
    // Both branches write two lines, which keeps the total of four that 0 3 1 adds up to.
    if (p->w_net_fin_combination == 1) {
        Nad_Text(f, " charakteristischer Kombination\n");
        Nad_Text(f, " gemäß EC5 (7.2) (2.2)...(2.5)\n"_ct);
    } else {
        Nad_Text(f, " quasiständiger Kombination\n"_ct);
        Nad_Text(f, " gemäß NAD Deutschland Änderung A1, (NA.A1)\n"_ct);
    }
    Nad_Text(f, "0 0 0 0 0\n");
}

void Glulam_Slenderness(FILE* f, const NAD_EC5_PARAMS* p) {
    Nad_Text(f, "#SHOWTABLE\n0 2 0\n");
    Nad_Text(f, " Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für Brettschichtholz):\n"_ct);
    Fprintf_If_Open(f, " Faktor gemäß NCI Zu 6.3.3(2) = %.2f\n"_ct, p->glulam_slenderness_factor);
    Nad_Text(f, "0 0 0 0 0\n");
}

// One row of partial factors: the lead (clause or blanks), gamma_M, its value and the
// material.
void Gamma_M_Row(FILE* f, const char* lead, double value, const char* material) {
    // The lead carries no line feed, so it and the factor after it form one row.
    Nad_Text(f, lead);
    Fprintf_If_Open(f, "γ" LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR " = %.2lf                     %s\n"_ct, value, material);
}

// 14 blanks, the width of the clause column. The leads that name a clause are padded to the same
// length, which keeps the factors of all rows under each other.
constexpr const char* kNoClause = "              ";

// Partial factors of Table 2.3, in the order of the table.
void Table_2_3_Rows(FILE* f, const NAD_EC5_PARAMS* p) {
    struct Row {
        double value;
        const char* material;
    };
    const Row rows[] = {
        {p->gamma_M_solid_timber, "Vollholz"},
        {p->gamma_M_glulam, "Brettschichtholz"},
        {p->gamma_M_clt, "Brettsperrholz"},
        {p->gamma_M_lvl_plywood_osb, "LVL, Sperrholz, OSB"},
        {p->gamma_M_particleboard, "Spanplatten"},
        {p->gamma_M_hard_fibreboard, "Harte Faserplatten"},
        {p->gamma_M_medium_fibreboard, "Mittelharte Faserplatten"},
        {p->gamma_M_mdf, "MDF-Faserplatten"},
        {p->gamma_M_soft_fibreboard, "Weiche Faserplatten"},
        {p->gamma_M_connections, "Verbindungen"},
        {p->gamma_M_nail_plates, "Nagelplatten"},
    };
    // The clause label goes to whichever entry comes first, so it stays on the top row when the
    // list is reordered.
    bool first = true;
    for (const Row& row : rows) {
        Gamma_M_Row(f, first ? " Tab. 2.3     " : kNoClause, row.value, row.material);
        first = false;
    }
}

// The rows of Table 2.3 that only the German national annex has.
void National_Rows(FILE* f, const NAD_EC5_PARAMS* p) {
    Gamma_M_Row(f, kNoClause, p->gamma_M_steel_in_connections, "Stahl in Verbindungen");
    Gamma_M_Row(f, kNoClause, p->gamma_M_gypsum_board, "Gipskarton, etc.");
}

// One row of a national switch: the clause, the text that the switch chooses, the
// meaning; the rows of one line are followed by an empty line.
void Switch_Row(FILE* f, const char* format, int on, const char* set, const char* not_set) {
    // format reaches printf at run time and has to hold exactly one %s. Both texts of a switch are
    // padded to 29 characters, so the meaning starts in the same column whichever is chosen.
    Fprintf_If_Open(f, format, on ? set : not_set);
    Nad_Text(f, "\n");
}

// The switch rows of the wall diaphragms and connections, whose text runs over two
// lines; the second line names the national clause.
void Switch_Row_Two_Lines(FILE* f, const char* clause, int on, const char* set, const char* not_set,
                          const char* second_line) {
    // Clause and text go in as arguments, not as the format, so the percent sign in the 20% text
    // needs no doubling. second_line brings its own line feed.
    Fprintf_If_Open(f, "%s%s\n", clause, on ? set : not_set);
    Nad_Text(f, second_line);
}

// A switch that is off still prints its row, with the second text, so the report states the choice
// either way.
void National_Switches(FILE* f, const NAD_EC5_PARAMS* p) {
    Switch_Row(f, " 3.1.3        %s Modifikationsbeiwerte\n", p->table_na4, "Tabelle NA.4 anwenden        ",
               "Tabelle NA.4 nicht anwenden  ");
    Switch_Row(f,
               " 8.3.2        %s f" LQT_IC_SUBSCRIPT "ax" LQT_IC_REGULAR ", f" LQT_IC_SUBSCRIPT "head" LQT_IC_REGULAR
               " für profilierte Nägel\n"_ct,
               p->table_na15, "Tabelle NA.15 anwenden       ", "Tabelle NA.15 nicht anwenden ");
    Switch_Row(f, " 8.3.1.2      %s Einschlagtiefen > 4 d\n", p->na11, "NA.11 anwenden               ",
               "NA.11 nicht anwenden         ");
    Switch_Row(f, " 8.5.3 (2)    %s Gewindestangen zulassen\n", p->threaded_rods, "Gewindestangen nach NAD      ",
               "keine Gewindestangen         ");
    Switch_Row(f, " 6.3.3 (7)    %s Biegedrillknicknachweis\n", p->lateral_torsional_buckling,
               "Biegedrillknicken nach NAD   ", "Biegedrillknicken nach EC 5  ");
    Switch_Row(f, " 8.2.4 (1)    %s Verbindungsmittel\n", p->simplified_method, "vereinfachtes Verf. nach NAD ",
               "Verfahren nach EC 5          ");
    Switch_Row_Two_Lines(f, " 9.2.4.2      ", p->na20, "Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln"_ct,
                         "Keine Abminderung der Tragf.", " (NA.20)  \n");
    Switch_Row_Two_Lines(f, " 9.2.4.2      ", p->na21, "Erhöhung der char. Tragf.     bei Schwellenpressung um 20%"_ct,
                         "Keine Erhöhung der char. Tragf."_ct, " (NA.21)  \n");
    Switch_Row_Two_Lines(f, " 6.1          ", p->na_8_1_6,
                         "Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen."_ct,
                         "keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen."_ct,
                         " (NA.8.1.6)  \n");
    Switch_Row_Two_Lines(f, " 8.6          ", p->na7, "Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen"_ct,
                         "keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen"_ct, " (NA.7)  \n");
}

// crack_table_printed says that group 5 has already written the kcr rules. If it has not, they
// follow here, and p->national alone picks their wording; kcr_rule is not read.
void Clause_Table(FILE* f, const NAD_EC5_PARAMS* p, bool crack_table_printed) {
    Nad_Print_Clause_Table_Head(f);
    // Stands before the test of p->national and so appears for both kinds of parameter set.
    Switch_Row(f, " 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n", p->table_na1,
               "Tabelle NA.1 anwenden        ", "Tabelle NA.1 nicht anwenden  ");
    Nad_Text(f, " 2.4.1                                      Teilsicherheitsbeiwerte\n");
    Table_2_3_Rows(f, p);
    if (p->national) {
        National_Rows(f, p);
        Nad_Text(f, "\n");
        National_Switches(f, p);
        Nad_Text(f, "\n");
        // The clause rows are closed first because Crack_Factor opens a table of its own.
        Nad_Text(f, "#END_OF_TEXT\n");
        // Without a crack-factor group of its own the national rules for kcr follow here.
        if (!crack_table_printed) Crack_Factor(f, CrackLines::National);
        Nad_Text(f, "\n");
    } else {
        Nad_Text(f, "\n");
        Nad_Text(f, "\n");
        Nad_Text(f, "#END_OF_TEXT\n");
        if (!crack_table_printed) Crack_Factor(f, CrackLines::StandardIndented);
    }
    Nad_Text(f, "\n");
    Nad_Text(f, "#END_OF_TEXT\n");
}

} // namespace

// Both null checks come before the first output, so a missing file or parameter set leaves nothing
// half written. No number format is set here; NAD_Print_Parts_In_Use holds a C_Zahlenformat around
// its call, which keeps the decimal point in the %.2f values.
void Print_NAD_EC5_Parameter(FILE* f) {
    if (!f) return;
    const NAD_EC5_PARAMS* p = NAD_Get_EC5();
    if (!p) return;
    NAD_EC5_Relevance();
    // The flags are read only after the call above, so that they fit the running application.
    const int* r = NAD_EC5_RELEVANT;
    Nad_Print_Begin(f);
    if (Any_Heading_Group(r)) {
        Heading(f);
        // Group 0 always brings the heading, since Any_Heading_Group tests it too. This call, the
        // second column after the partial factors and the end after the deflection limits belong
        // together and have to keep their order.
        if (r[0]) Nad_Print_Column_Store(f);
    }
    if (r[1]) {
        Partial_Factors(f, p);
        if (r[0]) Nad_Print_Second_Column(f);
    }
    if (r[2]) Modification_Factors(f, p);
    if (r[3]) Deformation_Factors(f, p);
    if (r[4]) {
        Deflection_Limits(f, p);
        if (r[0]) Nad_Print_Columns_End(f);
    }
    // Only rule 1 gives the EC values; any other rule prints the national wording.
    if (r[5]) Crack_Factor(f, p->kcr_rule == 1 ? CrackLines::Standard : CrackLines::National);
    if (r[8]) Torsion(f, p);
    if (r[6]) Net_Final_Deflection(f, p);
    if (r[0]) Glulam_Slenderness(f, p);
    // Passing on group 5 keeps the kcr rules from appearing twice: with groups 5 and 7 set they
    // stand in their own table, with group 7 alone they follow the clause rows.
    if (r[7]) Clause_Table(f, p, r[5] != 0);
}

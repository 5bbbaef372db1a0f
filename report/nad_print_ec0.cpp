/*
 * Prints the load factors and combination factors of the current annex, largely as tables placed
 * side by side. The entry function fetches the parameter set once and hands it to a building half
 * and a bridge half, each behind its own rule check. Both halves use the same title and
 * partial-factor code and differ there in labels, row lists and widths; their combination tables
 * are separate. The side-by-side layout depends on one position slot: the height is stored before
 * the left table, restored for the right one and overwritten for the next pair, so this order is
 * fixed.
 */
#include "nad_print_ec0.h"

#include "c_zahlenformat.h"
#include "core_charset.h"
#include "lqt_codes.h"
#include "lqt_records.h"
#include "nad_application.h"
#include "nad_list.h"
#include "nad_parameter_set.h"
#include "nad_print_common.h"
#include "ttool_output.h"

namespace {

constexpr unsigned kPartEC0 = 0;
constexpr int kRowBuildings = 0;
constexpr int kRowBridges = 1;

constexpr int kPairSlot = 4; // output position of the left table of a pair
constexpr int kRightTableMode = 65537;
constexpr float kBuildingRightCM = 9.5f;
constexpr float kBridgeRightCM = 9.0f;
constexpr int kBelowBothMode = 4; // back below the lower table of a pair

// Left table of a pair at full width, right table from its left margin.
void Right_Table(FILE* f, float left_cm) {
    // The slot must hold the top of the left table by now. The margin set here stays in force
    // until Below_Pair or another margin call.
    LQT_restoreYPosition(f, kPairSlot);
    LQT_setMarginsCM(f, kRightTableMode, left_cm, 0.0f);
}
void Below_Pair(FILE* f) {
    // Without these two calls the next block would start at the right table's margin, and beside
    // the left table if that one is longer.
    LQT_setYPositionCM(f, kBelowBothMode, 0.0f);
    LQT_setMarginsCM(f, 1, 0.0f, 0.0f);
}

// The title is written as it stands, so it has to bring its own line break; the annex name goes on
// the line after it. The function also prepares the slot and the margins for the first pair, so
// Gamma_Tables can follow directly.
void Title(FILE* f, const char* title) {
    Nad_Text(f, "#SHOWTABLE\n1 1 0\n");
    Nad_Text(f, title);
    Fprintf_If_Open(f, " %s\n", NAD_Current_Name());
    Nad_Text(f, "0 0 -1 -1\n");
    Nad_Text(f, "#END_OF_TEXT\n");
    LQT_setYPositionCM(f, 1, kTitleMoveCM);
    // Stored after the upward move, so that the right table starts level with the left one and not
    // half a centimetre away from it.
    LQT_storeYPosition(f, kPairSlot);
    LQT_setMarginsCM(f, 1, 0.0f, 0.0f);
}

// Headings of the partial-factor tables by design situation.
const char* const kSituationHeadings[4] = {
    " " LQT_IC_EMPHASIS "Teilsicherheitsfaktoren für Einwirkungen\n  der ständigen und vorübergehenden "
    "Bemessungssituation\n"_ct,
    " " LQT_IC_EMPHASIS "Teilsicherheitsfaktoren für Einwirkungen\n  der außergewöhnlichen Bemessungssituation\n"_ct,
    " " LQT_IC_EMPHASIS "Teilsicherheitsfaktoren für Einwirkungen\n  der Erdbebenbemessungssituation\n"_ct,
    " " LQT_IC_EMPHASIS
    "Teilsicherheitsfaktoren für Einwirkungen\n  der Gebrauchstauglichkeits- und Ermüdungsnachweise\n"_ct,
};

// A partial-factor table: the rows listed (ending with -1) of one situation, the label
// column of the given width; the two factor columns start right after it.
void Gamma_Table(FILE* f, int situation, const double (*gamma)[2], const char* const* labels, const int* rows,
                 int label_width) {
    Nad_Text(f, "#SHOWTABLE\n0 1 1\n");
    Nad_Text(f, kSituationHeadings[situation]);
    // The two positions follow from the row format: one blank and the label, then one blank and
    // five places for the first factor. A width of 33 gives 34 and 40, a width of 37 gives 38 and
    // 44.
    Fprintf_If_Open(f, "1 0 -1 -1 2\n %d %d\n", label_width + 1, label_width + 7);
    Fprintf_If_Open(
        f, " %-*s  γ" LQT_IC_SUBSCRIPT "Fsup" LQT_IC_REGULAR " γ" LQT_IC_SUBSCRIPT "Finf" LQT_IC_REGULAR "\n"_ct,
        label_width, "Einwirkungsart");
    // The listed index picks the label and the factors alike, so both arrays must have the same
    // order. The loop stops at the first negative entry and knows no other bound; a list without
    // its -1 would be read past the end.
    for (const int* row = rows; *row >= 0; ++row)
        Fprintf_If_Open(f, " %-*s %5.2lf %5.2lf\n", label_width, labels[*row], gamma[*row][NAD_EC0_SUP],
                        gamma[*row][NAD_EC0_INF]);
    Nad_Text(f, "#END_OF_TEXT\n");
}

// The partial-factor tables of the four design situations, two beside each other in two
// rows; the rows of each situation listed (ending with -1).
template <int ROWS>
void Gamma_Tables(FILE* f, const double (&gamma)[4][ROWS][2], const char* const* labels, const int* const (&rows)[4],
                  int label_width, float right_cm) {
    // ROWS is deduced from the factor array, which lets buildings and bridges share this code with
    // different row counts. Heading, factors and row list of a table are picked with the same
    // situation constant.
    Gamma_Table(f, NAD_EC0_PERSISTENT, gamma[NAD_EC0_PERSISTENT], labels, rows[NAD_EC0_PERSISTENT], label_width);
    Right_Table(f, right_cm);
    Gamma_Table(f, NAD_EC0_ACCIDENTAL, gamma[NAD_EC0_ACCIDENTAL], labels, rows[NAD_EC0_ACCIDENTAL], label_width);
    Below_Pair(f);
    // The first pair is finished before its slot is used again. Space is requested before the
    // height is stored, so the slot gets the height at which the seismic table begins.
    LQT_reserveSpaceCM(f, 5.0f);
    LQT_storeYPosition(f, kPairSlot);
    Gamma_Table(f, NAD_EC0_SEISMIC, gamma[NAD_EC0_SEISMIC], labels, rows[NAD_EC0_SEISMIC], label_width);
    Right_Table(f, right_cm);
    Gamma_Table(f, NAD_EC0_SERVICEABILITY, gamma[NAD_EC0_SERVICEABILITY], labels, rows[NAD_EC0_SERVICEABILITY],
                label_width);
    Below_Pair(f);
}

// ---- buildings ----

const char* const kBuildingRows[NAD_EC0_BUILDING_ROWS] = {
    "ständige Lasten"_ct,
    "veränderliche Lasten"_ct,
    "Flüssigkeitsdruck/Maschinenlasten"_ct,
    "Zwang",
    "Vorspannung",
    "außergewöhnliche Einwirkungen"_ct,
    "Erdbeben",
};
// The longest label, "Flüssigkeitsdruck/Maschinenlasten", fills exactly these 33 places; a longer
// one would push its factors out of their columns.
constexpr int kBuildingLabelWidth = 33;

void Building_Psi(FILE* f, const NAD_EC0_PARAMS* e) {
    // The index k picks the label here and the factors in building_psi, so the order of this list
    // is tied to the parameter set. The last six actions have no category and leave that column
    // blank.
    static const char* const kCategories[NAD_EC0_BUILDING_CATEGORIES][2] = {
        {"Wohn-, Büroräume"_ct, "A, B"},
        {"Versammlungs-, Verkaufsräume"_ct, "C, D"},
        {"Lagerräume"_ct, "  E "},
        {"Fahrzeuge bis 30 kN", "  F "},
        {"Fahrzeuge bis 160 kN", "  G "},
        {"Dächer"_ct, "  H "},
        {"Schnee/Eis bis 1000 m ü.NN"_ct, ""},
        {"Schnee/Eis über 1000 m ü.NN"_ct, ""},
        {"Wind", ""},
        {"Temperatur", ""},
        {"Baugrundsetzungen", ""},
        {"sonstige Einwirkungen", ""},
    };
    Nad_Text(f, "#SHOWTABLE\n0 1 1\n");
    Nad_Text(f, " " LQT_IC_EMPHASIS "Kombinationsbeiwerte\n"_ct);
    Nad_Text(f, " Die Werte in der " CT_BYTE_PSI_AS_CAPITAL LQT_IC_SUBSCRIPT "2E" LQT_IC_REGULAR
            "-Spalte sind die " CT_BYTE_PSI_AS_CAPITAL LQT_IC_SUBSCRIPT "2" LQT_IC_REGULAR
            "-Werte für die Erdbebenbemessungssituation\n"_ct);
    // A row takes 31 places for the blank and the label, 11 for the category with its blanks and 5
    // for ψ0, which thus ends at 47; ψ1 ends at 53. The last two positions lie right behind these
    // factors.
    Nad_Text(f, "1 0 -1 -1 4\n 30 41 47 53\n");
    Fprintf_If_Open(f,
                    " %-30s %-10s  " CT_BYTE_PSI_AS_CAPITAL LQT_IC_SUBSCRIPT "0" LQT_IC_REGULAR
                    "    " CT_BYTE_PSI_AS_CAPITAL LQT_IC_SUBSCRIPT "1" LQT_IC_REGULAR
                    "    " CT_BYTE_PSI_AS_CAPITAL LQT_IC_SUBSCRIPT "2" LQT_IC_REGULAR
                    "    " CT_BYTE_PSI_AS_CAPITAL LQT_IC_SUBSCRIPT "2E" LQT_IC_REGULAR " \n"_ct,
                    "Einwirkung", "Kategorie");
    for (int k = 0; k < NAD_EC0_BUILDING_CATEGORIES; ++k) {
        const double* psi = e->building_psi[k];
        Fprintf_If_Open(f, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", kCategories[k][0], kCategories[k][1],
                        psi[NAD_EC0_PSI0], psi[NAD_EC0_PSI1], psi[NAD_EC0_PSI2], psi[NAD_EC0_PSI2E]);
    }
    Nad_Text(f, "#END_OF_TEXT\n");
}

void Buildings(FILE* f, const NAD_EC0_PARAMS* e) {
    // Rows 0 to 4 appear in each situation. The accidental list adds row 5, the accidental
    // actions, and the seismic list adds row 6, the earthquake, so neither shows the special
    // action of the other.
    static const int kRowsPersistent[] = {0, 1, 2, 3, 4, -1};
    static const int kRowsAccidental[] = {0, 1, 2, 3, 4, 5, -1};
    static const int kRowsSeismic[] = {0, 1, 2, 3, 4, 6, -1};
    LQT_setFlags(f, kPrintFlags);
    LQT_reserveSpaceCM(f, kPrintReserveCM);
    Title(f, " Lastfaktoren (Hochbau) des nationalen Anhangs\n");
    // Indexed by the situation constants. Serviceability, in the last place, reuses the persistent
    // list and so shows rows 0 to 4.
    static const int* const kRows[4] = {kRowsPersistent, kRowsAccidental, kRowsSeismic, kRowsPersistent};
    Gamma_Tables(f, e->building_gamma, kBuildingRows, kRows, kBuildingLabelWidth, kBuildingRightCM);
    // The combination factors form one longer table at full width, so more room is requested than
    // for a pair of factor tables.
    LQT_reserveSpaceCM(f, 8.0f);
    Building_Psi(f, e);
    Nad_Text(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    Nad_Text(f, " " LQT_IC_EMPHASIS "Anmerkung:" LQT_IC_REGULAR
            " Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen\n"_ct);
    // The 12 blanks set this line under the text that follows "Anmerkung:", which has one blank,
    // ten characters and another blank before it.
    Nad_Text(f, "            sind nicht Teil der EN 1990 (Eurocode).\n");
    Nad_Text(f, "#END_OF_TEXT\n");
    LQT_resetMaxMargin(f);
}

// ---- bridges ----

const char* const kBridgeRows[NAD_EC0_BRIDGE_ROWS] = {
    "ständige Lasten"_ct,
    "Vorspannung linear",
    "Vorspannung nichtlinear",
    "Vorspannung lokal",
    "Setzung linear",
    "Setzung nichtlinear",
    "Straßenverkehr"_ct,
    "Fußgängerverkehr"_ct,
    "Schienenverkehr Lastgruppe 11 bis 31",
    "Schienenverkehr Lastgr. 16, 17, SW/2",
    "veränderliche Lasten"_ct,
    "Bauausführung"_ct,
    "Temperatur",
    "",
    "",
};
// The two longest labels, those of rail traffic, have 36 characters, which leaves one blank spare
// before the factor columns.
constexpr int kBridgeLabelWidth = 37;

// The header of a ψ table of bridges with the label column of the given width.
void Psi_Header(FILE* f, int label_width) {
    // The padded word carries no inline codes, so the width here is the visible one, whereas the
    // rows below may have to pass a larger one.
    Fprintf_If_Open(f,
                    " %-*s   " CT_BYTE_PSI_AS_CAPITAL LQT_IC_SUBSCRIPT "0" LQT_IC_REGULAR
                    "    " CT_BYTE_PSI_AS_CAPITAL LQT_IC_SUBSCRIPT "1" LQT_IC_REGULAR
                    "    " CT_BYTE_PSI_AS_CAPITAL LQT_IC_SUBSCRIPT "2" LQT_IC_REGULAR " \n"_ct,
                    label_width, "Einwirkung");
}

// printf pads by bytes and counts the inline codes, although they take no room in the print. A
// label with codes needs a label_width larger by their bytes, or its factors move to the left.
void Psi_Row(FILE* f, int label_width, const char* label, const double* psi) {
    Fprintf_If_Open(f, " %-*s %5.2lf %5.2lf %5.2lf\n", label_width, label, psi[NAD_EC0_PSI0], psi[NAD_EC0_PSI1],
                    psi[NAD_EC0_PSI2]);
}

// A ψ table of road bridges or footbridges; the rows' label column of the given width
// (the footbridges' labels carry inline codes).
void Psi_Table(FILE* f, const char* heading, const char* const* labels, const double (*psi)[3], int rows,
               int row_label_width) {
    constexpr int kHeaderLabelWidth = 33;
    Nad_Text(f, "#SHOWTABLE\n0 1 0\n");
    Nad_Text(f, heading);
    // The blank and 33 label places give 34; each factor adds a blank and five places, hence 40
    // and 46.
    Nad_Text(f, "1 0 -1 -1 3\n 34 40 46\n");
    Psi_Header(f, kHeaderLabelWidth);
    for (int k = 0; k < rows; ++k) Psi_Row(f, row_label_width, labels[k], psi[k]);
    Nad_Text(f, "#END_OF_TEXT\n");
}

void Road_And_Foot(FILE* f, const NAD_EC0_PARAMS* e) {
    static const char* const kRoad[NAD_EC0_ROAD_ROWS] = {
        "gr1a Doppelachse",
        "gr1a Gleichmäßig verteilte Last"_ct,
        "gr1a Geh- und Radwegbelastung",
        "gr1b (Einzelachse)",
        "gr2 (Horizontalkräfte"_ct,
        "gr3 (Gehwegbelastung)",
        "gr4 (LM4 - Menschengedränge)"_ct,
        "gr5 (LM5 - Spezialfahrzeuge)",
        "Wind ständige Bemessungssituation"_ct,
        "Temperatur",
        "Baugrundsetzungen",
        "Temperaturlasten",
        "Schneelasten (Bauzeit)",
        "Lasten aus Bauausführung"_ct,
    };
    // Each label has one subscript code and one code back to regular text, the two group labels
    // around a mere blank. With the same code bytes in each row a single width fits them all: 33
    // visible places plus 4 make 37.
    static const char* const kFoot[NAD_EC0_FOOT_ROWS] = {
        "gr1" LQT_IC_SUBSCRIPT " " LQT_IC_REGULAR ""_ct, "Q" LQT_IC_SUBSCRIPT "fwk" LQT_IC_REGULAR ""_ct,
        "gr2" LQT_IC_SUBSCRIPT " " LQT_IC_REGULAR ""_ct, "F" LQT_IC_SUBSCRIPT "wk" LQT_IC_REGULAR ""_ct,
        "T" LQT_IC_SUBSCRIPT "k" LQT_IC_REGULAR ""_ct,   "Q" LQT_IC_SUBSCRIPT "Sn,k" LQT_IC_REGULAR ""_ct,
        "Q" LQT_IC_SUBSCRIPT "c" LQT_IC_REGULAR ""_ct,
    };
    // The road labels are plain text, so rows and header share the width 33. The footbridge table
    // follows below in the same column.
    Psi_Table(f, " " LQT_IC_EMPHASIS "Kombinationsbeiwerte Straßenbrücken\n"_ct, kRoad, e->road_psi, NAD_EC0_ROAD_ROWS,
              33);
    Psi_Table(f, " " LQT_IC_EMPHASIS "Kombinationsbeiwerte Fußgängerbrücken\n"_ct, kFoot, e->foot_psi,
              NAD_EC0_FOOT_ROWS, 37);
}

void Rail(FILE* f, const NAD_EC0_PARAMS* e) {
    // Labels of rows 0 to 25 of rail_psi. Entries 8 and 25 are only the first line of a two-line
    // label, and the loop below tests fixed row numbers, so reordering this list means changing
    // those tests too.
    static const char* const kRail[26] = {
        "LM 71",
        "SW/0",
        "SW/2",
        "Unbeladener Zug",
        "HSLM",
        "Seitenstoä"_ct,
        "Lasten auf Dienstwege",
        "Betriebslastenzug",
        "Horizontaler Erddruck infolge",
        "Aerodynamische Einwirkungen",
        "gr11 (LM 71 + SW/0)",
        "gr12 (LM 71 + SW/0)",
        "gr13 (Bremsen/Anfahren)",
        "gr14 (Zentrifugalkraft/Seitenstoß)"_ct,
        "gr15 (unbeladener Zug)",
        "gr16 (SW/2)",
        "gr17 (SW/2)",
        "gr21 (LM 71 +SW/0)",
        "gr22 (LM 71 +SW/0)",
        "gr23 (Bremsen/Anfahren)",
        "gr24 (Zentrifugalkraft/Seitenstoß)"_ct,
        "gr26 (SW/2)",
        "gr27 (SW/2)",
        "gr31 (LM 71 +SW/0)",
        "Aerodynamische Einwirkungen",
        "Allgemeine Lasten aus",
    };
    // Rows 26 to 30 with their label widths.
    static const struct {
        const char* label;
        // Counted in bytes: 34 visible places plus the inline codes. Labels with two codes get 38,
        // the one with a subscript, a superscript and the return to regular text gets 40.
        int width;
    } kRailSymbols[5] = {
        {"F" LQT_IC_SUBSCRIPT "wk" LQT_IC_REGULAR "   "_ct, 38},
        {"F" LQT_IC_SUBSCRIPT "W" LQT_IC_SUPERSCRIPT "**   " LQT_IC_REGULAR ""_ct, 40},
        {"T" LQT_IC_SUBSCRIPT "k" LQT_IC_REGULAR "   "_ct, 38},
        {"Q" LQT_IC_SUBSCRIPT "Sn,k" LQT_IC_REGULAR " (Bauausführung)   "_ct, 38},
        {"Q" LQT_IC_SUBSCRIPT "c" LQT_IC_REGULAR "   "_ct, 38},
    };
    constexpr int kWidth = 34;
    Nad_Text(f, "#SHOWTABLE\n0 1 0\n");
    Nad_Text(f, " " LQT_IC_EMPHASIS "Kombinationsbeiwerte Eisenbahnbrücken\n"_ct);
    Nad_Text(f, "1 0 -1 -1 3\n 35 41 47\n");
    Psi_Header(f, kWidth);
    for (int k = 0; k < 26; ++k) {
        // In rows 0, 1 and 8 the letter with three blanks on either side takes the seven places of
        // blank, ψ1 and blank, so ψ2 stays in its column.
        const double* psi = e->rail_psi[k];
        // ψ1 of these rows is the track-dependent factor a of the note below.
        if (k == 0 || k == 1 || k == 8)
            Fprintf_If_Open(f, " %-*s %5.2lf   a   %5.2lf\n", kWidth, kRail[k], psi[NAD_EC0_PSI0], psi[NAD_EC0_PSI2]);
        else
            Psi_Row(f, kWidth, kRail[k], psi);
        // The factors already stand on the first line of the label, so the second line is text
        // only.
        if (k == 8) Fprintf_If_Open(f, " %-*s\n", kWidth, "Überschreitung der Verkehrslasten"_ct);
        if (k == 25) Fprintf_If_Open(f, " %-*s\n", kWidth, "Instandhaltung für Dienstgehwege"_ct);
    }
    for (int k = 0; k < 5; ++k) Psi_Row(f, kRailSymbols[k].width, kRailSymbols[k].label, e->rail_psi[26 + k]);
    Nad_Text(f, "#END_OF_TEXT\n");
    Nad_Text(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    // Legend for the letter a in the table: index 0 holds the factor for one loaded track, 1 for
    // two and 2 for three or more.
    Fprintf_If_Open(f, " " LQT_IC_EMPHASIS "a " LQT_IC_REGULAR " %4.2lf wenn nur 1 Gleis belastet wird\n"_ct,
                    e->rail_tracks_psi[0]);
    Fprintf_If_Open(f, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n", e->rail_tracks_psi[1]);
    Fprintf_If_Open(f, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", e->rail_tracks_psi[2]);
    Nad_Text(f, "    belastet werden\n");
    Nad_Text(f, "#END_OF_TEXT\n");
}

void Bridges(FILE* f, const NAD_EC0_PARAMS* e) {
    // One list serves all four situations. It jumps from 10 to 12 because row 11, "Bauausführung",
    // is left out, and it ends before rows 13 and 14, which have no label.
    static const int kRows[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, -1};
    LQT_setFlags(f, kPrintFlags);
    LQT_reserveSpaceCM(f, kPrintReserveCM);
    // The general heading is written only while no_rules is not set; the title with the annex name
    // follows in either case.
    if (!NAD_Application_Table()->no_rules) {
        Nad_Text(f, "#SHOWTABLE\n1 0 0\n");
        Nad_Text(f, " Nationale Anhänge zu den Eurocodes\n"_ct);
        Nad_Text(f, "0 0 -1 -1\n");
        Nad_Text(f, "#END_OF_TEXT\n");
    }
    Title(f, " Lastfaktoren (Brückenbau) des nationalen Anhangs\n"_ct);
    static const int* const kSituationRows[4] = {kRows, kRows, kRows, kRows};
    Gamma_Tables(f, e->bridge_gamma, kBridgeRows, kSituationRows, kBridgeLabelWidth, kBridgeRightCM);
    // The slot now takes the top of the combination tables. Road_And_Foot fills the left side with
    // two tables, one below the other, and Right_Table comes back to this height for the railway
    // table.
    LQT_storeYPosition(f, kPairSlot);
    LQT_reserveSpaceCM(f, 11.0f);
    Road_And_Foot(f, e);
    Right_Table(f, kBridgeRightCM);
    LQT_reserveSpaceCM(f, 12.0f);
    Rail(f, e);
    // The railway table leaves its shifted margin in force, so full width is restored for whatever
    // is printed next.
    LQT_setMarginsCM(f, 1, 0.0f, 0.0f);
    LQT_resetMaxMargin(f);
}

} // namespace

void Print_NAD_EC0_Parameter(FILE* f) {
    const C_Zahlenformat c_numbers; // a decimal point whatever the process locale
    if (!f) return;
    const NAD_EC0_PARAMS* e = NAD_Get_EC0();
    // Buildings and Bridges read e without testing it, so a missing parameter set has to end the
    // print here.
    if (!e) return;
    // The two checks are independent: both halves can appear, buildings first. Only a result of
    // exactly 1 prints a half.
    if (NAD_Rule_Applies(kPartEC0, kRowBuildings) == 1) Buildings(f, e);
    if (NAD_Rule_Applies(kPartEC0, kRowBridges) == 1) Bridges(f, e);
}

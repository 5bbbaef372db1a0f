/*
 * Writes the tables of EN 1993-1-8, -1-5, -1-9 and -6, whose values all come from the one ec3_8
 * block. Each printer takes the same path: Begin_Group decides whether the table is wanted and
 * opens it, the printer adds its lines, and End_Group closes it. A null from Begin_Group means
 * that nothing was written, so the printer must leave without calling End_Group.
 */
#include "nad_print_ec3_8.h"

#include "core_charset.h"
#include "lqt_codes.h"
#include "nad_parameter_set.h"
#include "nad_print_common.h"
#include "nad_relevance.h"
#include "ttool_output.h"

namespace {

// Codes of the standards in the titles.
constexpr unsigned kStandardEN1993_1_8 = 13;
constexpr unsigned kStandardEN1993_1_5 = 24;
constexpr unsigned kStandardEN1993_1_9 = 26;
constexpr unsigned kStandardEN1993_6 = 27;

// The EC3-8 block when the group of the relevance positions matters (every position
// given must be set), after the group's title and table head; null otherwise.
const NAD_EC3_8_PARAMS* Begin_Group(FILE* f, unsigned standard, int position, int second_position = -1) {
    if (!f) return nullptr;
    const NAD_EC3_PARAMS* part = NAD_Get_EC3();
    if (!part) return nullptr;
    // Refreshed for each group, so no printer depends on another having run before it.
    NAD_EC3_Relevance();
    if (!NAD_EC3_RELEVANT[position]) return nullptr;
    // The default -1 skips this test. For EN 1993-1-8 the positions 0 and 3 are given: if 0 is set
    // but 3 is not, the table is left out.
    if (second_position >= 0 && !NAD_EC3_RELEVANT[second_position]) return nullptr;
    Nad_Print_Standard_Title(f, standard);
    Nad_Print_Clause_Table_Head(f);
    // Points into the current parameter set and does not own it, so the caller must neither free
    // nor keep it.
    return &part->ec3_8;
}

void End_Group(FILE* f) { Nad_Text(f, "#END_OF_TEXT\n"); }

} // namespace

void Print_NAD_EC3_1_8_Parameter(FILE* f) {
    const NAD_EC3_8_PARAMS* p = Begin_Group(f, kStandardEN1993_1_8, 0, 3);
    if (!p) return;
    // Carries the clause and the common meaning but no value; the factor lines below belong to it.
    Nad_Text(f, " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n"_ct);
    Nad_Print_Factor_Line(f, "M3", p->gamma_M3, "Gleitfestigkeit (Kat.C, GZT)");
    Nad_Print_Factor_Line(f, "M3,ser", p->gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)");
    Nad_Print_Factor_Line(f, "M4", p->gamma_M4, "Injektionsschrauben");
    Nad_Print_Factor_Line(f, "M6,ser", p->gamma_M6_ser, "Bolzen (GZG)");
    Nad_Print_Factor_Line(f, "M7", p->gamma_M7, "Vorspannung hochfester Schrauben");
    Nad_Print_Factor_Line(f, "M5", p->gamma_M5, "Hohlprofile in Fachwerken");
    End_Group(f);
}

void Print_NAD_EC3_1_5_Parameter(FILE* f) {
    const NAD_EC3_8_PARAMS* p = Begin_Group(f, kStandardEN1993_1_5, 6);
    if (!p) return;
    // Prints the number of the chosen note as an integer, not a factor.
    Fprintf_If_Open(f, " 3.1(1)       Anmerkung %d                   zur Berücksichtigung der Schubverzerrungen\n"_ct,
                    p->shear_lag_note);
    Fprintf_If_Open(f, " 5.1(2)       η = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n"_ct, p->eta);
    End_Group(f);
}

void Print_NAD_EC3_1_9_Parameter(FILE* f) {
    const NAD_EC3_8_PARAMS* p = Begin_Group(f, kStandardEN1993_1_9, 7);
    if (!p) return;
    Nad_Text(f, " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n"_ct);
    // Heads the two value columns. The lines below must pass the value for low consequences first
    // and the one for high consequences second: 1.0 and 1.15 print as 1.00 on the left and 1.15 on
    // the right.
    Nad_Text(f, "              niedrig        hoch           \n");
    Fprintf_If_Open(f,
                    "              γ" LQT_IC_SUBSCRIPT "Mf" LQT_IC_REGULAR " = %-5.2lf    γ" LQT_IC_SUBSCRIPT "Mf" LQT_IC_REGULAR
                    " = %-5.2lf    Schadenstoleranz\n"_ct,
                    p->gamma_Mf_low_damage_tolerant, p->gamma_Mf_high_damage_tolerant);
    // Same columns as the line above, now for failure without warning.
    Fprintf_If_Open(f,
                    "              γ" LQT_IC_SUBSCRIPT "Mf" LQT_IC_REGULAR " = %-5.2lf    γ" LQT_IC_SUBSCRIPT "Mf" LQT_IC_REGULAR
                    " = %-5.2lf    Versagen ohne Vorankündigung\n"_ct,
                    p->gamma_Mf_low_safe_life, p->gamma_Mf_high_safe_life);
    End_Group(f);
}

void Print_NAD_EC3_6_Parameter(FILE* f) {
    const NAD_EC3_8_PARAMS* p = Begin_Group(f, kStandardEN1993_6, 8);
    if (!p) return;
    // Formatted here directly so that clause, factor and meaning share one line.
    Fprintf_If_Open(f, " 7.5(1)       γ" LQT_IC_SUBSCRIPT "M,ser" LQT_IC_REGULAR "  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n"_ct,
                    p->gamma_M_ser);
    End_Group(f);
}

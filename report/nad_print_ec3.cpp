/*
 * Prints the EC3 parameters as text lines with fixed columns. Print_NAD_EC3_Parameter writes the
 * heading and then calls the group printers in a fixed order. Print_NAD_EC3_1_Parameter fetches
 * the part, refreshes the relevance flags and hands both to the local functions, which test
 * neither file nor part themselves. Each table is opened by title and head and closed by its own
 * end mark before the next one starts.
 */
#include "nad_print_ec3.h"

#include "core_charset.h"
#include "lqt_codes.h"
#include "nad_parameter_set.h"
#include "nad_print_common.h"
#include "nad_print_ec3_8.h"
#include "nad_relevance.h"
#include "ttool_output.h"

namespace {

// Codes of the standards in the titles.
constexpr unsigned kStandardEN1993_1_1 = 12;
constexpr unsigned kStandardEN1993_1_2 = 31;

// 5.3.2(3)b: bow imperfections e0/L = 1/n for the buckling curves a0 to d.
void Imperfections(FILE* f, const NAD_EC3_1_PARAMS* p) {
    // The loop uses one index for this list and for both parameter arrays. The curve constants
    // must therefore run without gaps from 0 to 4, in the order of these names.
    static const char* const kCurves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                                           "Knicklinie d"};
    Nad_Text(f, " 5.3.2(3)b)   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n"_ct);
    // The arrays hold the divisor n, not the ratio: a stored 300 prints as 1/300. The format
    // rounds to whole numbers and pads to three places to keep the columns aligned.
    for (int curve = NAD_EC3_CURVE_A0; curve <= NAD_EC3_CURVE_D; ++curve)
        Fprintf_If_Open(f,
                        "              e" LQT_IC_SUBSCRIPT "0" LQT_IC_REGULAR "/L = 1/%-3.0lf  e" LQT_IC_SUBSCRIPT
                        "0" LQT_IC_REGULAR "/L = 1/%-3.0lf    %-40s\n"_ct,
                        p->e0_L_elastic[curve], p->e0_L_plastic[curve], kCurves[curve]);
}

// 6.1(1): partial factors of structural steel, persistent/transient and accidental.
void Steel_Factors(FILE* f, const NAD_EC3_1_PARAMS* p, const int* r) {
    // The flags act on different parts of the block: r[2] selects the heading and extends the M2
    // text, r[1] adds the M2 lines, and r[4] adds the accidental values.
    if (r[2])
        Nad_Text(f, " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n"_ct);
    else
        Nad_Text(f, " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n"_ct);
    Nad_Print_Factor_Line(f, "M0", p->gamma_M0, "Querschnittsversagen");
    Nad_Print_Factor_Line(f, "M1", p->gamma_M1, "Stabilitätsversagen"_ct);
    if (r[1]) {
        Nad_Print_Factor_Line(f, "M2", p->gamma_M2, "Bruchversagen infolge Zug");
        // Continues the meaning of the M2 line just written, so it may only appear inside the r[1]
        // branch.
        if (r[2]) {
            Nad_Text(f, "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
            Nad_Text(f, "                                            Schweißnähten, Blechen auf Lochleibung\n"_ct);
        }
    }
    // Repeats the factors with the accidental values under a heading of their own; M2 again
    // depends on r[1].
    if (r[4]) {
        Nad_Text(f, "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n"_ct);
        Nad_Print_Factor_Line(f, "M0", p->gamma_M0_acc, "Querschnittsversagen");
        Nad_Print_Factor_Line(f, "M1", p->gamma_M1_acc, "Stabilitätsversagen"_ct);
        if (r[1]) Nad_Print_Factor_Line(f, "M2", p->gamma_M2_acc, "Bruchversagen infolge Zug");
    }
}

// 6.3.2.2 and 6.3.2.3: lateral-torsional buckling of rolled and equivalent welded sections.
void Lateral_Torsional_Buckling(FILE* f, const NAD_EC3_1_PARAMS* p) {
    Nad_Text(f, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
    // Both texts fill the same width before the last column; a change of wording needs its blanks
    // adjusted.
    if (p->chi_LT_modification)
        Nad_Text(f, "              von χ" LQT_IC_SUBSCRIPT "LT" LQT_IC_REGULAR " ansetzen              Allgemeiner Fall\n"_ct);
    else
        Nad_Text(f, "              von χ" LQT_IC_SUBSCRIPT "LT" LQT_IC_REGULAR " nicht ansetzen        Allgemeiner Fall\n"_ct);
    Fprintf_If_Open(f, " 6.3.2.3(1)   λ" LQT_IC_SUBSCRIPT "LT,0" LQT_IC_REGULAR " = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n"_ct,
                    p->lambda_LT0);
    Fprintf_If_Open(f, "              β = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n"_ct, p->beta);
    // The first case that applies wins: a given f hides both k_c forms, and the reference to table
    // 6.6 hides the number. With f_given set and f = 0.9 the line shows 0.90, whatever k_c holds.
    if (p->f_given)
        Fprintf_If_Open(f,
                        " 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des Abminderungsfaktors χ" LQT_IC_SUBSCRIPT
                        "LT" LQT_IC_REGULAR "\n"_ct,
                        p->f);
    else if (p->kc_from_table)
        Nad_Text(f, " 6.3.2.3(2)   Beiwert k" LQT_IC_SUBSCRIPT "c" LQT_IC_REGULAR
                " aus Tabelle 6.6    Berechnung des Abminderungsfaktors χ" LQT_IC_SUBSCRIPT "LT" LQT_IC_REGULAR "\n"_ct);
    else
        Fprintf_If_Open(f,
                        " 6.3.2.3(2)   Beiwert k" LQT_IC_SUBSCRIPT "c" LQT_IC_REGULAR
                        " = %-5.3lf            Berechnung des Abminderungsfaktor χ" LQT_IC_SUBSCRIPT "LT" LQT_IC_REGULAR
                        "\n"_ct,
                        p->kc);
}

// EN 1993-1-2 2.3(1): partial factor in fire.
void Fire(FILE* f, const NAD_EC3_1_PARAMS* p) {
    // Starts a second table, so the caller must have closed the first one.
    Nad_Print_Standard_Title(f, kStandardEN1993_1_2);
    Nad_Print_Clause_Table_Head(f);
    Nad_Text(f, " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n"_ct);
    Nad_Print_Factor_Line(f, "M,fi", p->gamma_M_fi, "mechanisches Versagen");
    Nad_Text(f, "#END_OF_TEXT\n");
}

} // namespace

void Print_NAD_EC3_1_Parameter(FILE* f) {
    if (!f) return;
    const NAD_EC3_PARAMS* part = NAD_Get_EC3();
    if (!part) return;
    // Must run before the flags are read, here and in the local functions that receive r.
    NAD_EC3_Relevance();
    const int* r = NAD_EC3_RELEVANT;
    const NAD_EC3_1_PARAMS* p = &part->ec3_1;
    Nad_Print_Standard_Title(f, kStandardEN1993_1_1);
    Nad_Print_Clause_Table_Head(f);
    if (r[10]) Imperfections(f, p);
    if (r[0]) Steel_Factors(f, p, r);
    if (r[5]) Lateral_Torsional_Buckling(f, p);
    // Written even if no group added a row, because title and head are already out by then.
    Nad_Text(f, "#END_OF_TEXT\n");
    if (r[9]) Fire(f, p);
}

int Print_NAD_EC3_Parameter(FILE* f) {
    if (!f) return -1;
    // Tested before the first write, so that no heading appears without parameters to follow it.
    if (!NAD_Get_EC3()) return -1;
    Nad_Print_Begin(f);
    Nad_Print_Selected_Heading(f);
    // The order of these calls is the order in the report. Each printer checks file and part again
    // and so can also be called alone.
    Print_NAD_EC3_1_Parameter(f);
    Print_NAD_EC3_1_8_Parameter(f);
    Print_NAD_EC3_1_5_Parameter(f);
    Print_NAD_EC3_1_9_Parameter(f);
    Print_NAD_EC3_6_Parameter(f);
    // Also returned when the flags suppressed groups; it does not tell how many tables were
    // written.
    return 0;
}

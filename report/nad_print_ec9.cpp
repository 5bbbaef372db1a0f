/*
 * Writes the aluminium factors as one clause table whose rows depend on the flags in
 * NAD_EC9_RELEVANT. The flags are refreshed first and read afterwards; title, head, the row of the
 * constant C and the table end are written whatever they say.
 */
#include "nad_print_ec9.h"

#include "c_zahlenformat.h"
#include "core_charset.h"
#include "lqt_records.h"
#include "nad_parameter_set.h"
#include "nad_print_common.h"
#include "nad_relevance.h"
#include "ttool_output.h"

namespace {

constexpr unsigned kStandardEN1999_1_1 = 29;

} // namespace

void Print_NAD_EC9_Parameter(FILE* f) {
    const C_Zahlenformat c_numbers; // a decimal point whatever the process locale
    if (!f) return;
    const NAD_EC9_PARAMS* p = NAD_Get_EC9();
    if (!p) return;
    NAD_EC9_Relevance();
    const int* r = NAD_EC9_RELEVANT;
    LQT_setFlags(f, kPrintFlags);
    LQT_reserveSpaceCM(f, kPrintReserveCM);
    Nad_Print_Standard_Name_Title(f, kStandardEN1999_1_1);
    Nad_Print_Clause_Table_Head(f);
    if (r[0]) {
        Nad_Text(f, " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n"_ct);
        Nad_Print_Factor_Line(f, "M0", p->gamma_M0, "Querschnittsversagen");
        Nad_Print_Factor_Line(f, "M1", p->gamma_M1, "Stabilitätsversagen"_ct);
        // Needs group 1 as well as group 0, as it sits inside the block of group 0.
        if (r[1]) Nad_Print_Factor_Line(f, "M2", p->gamma_M2, "Bruchversagen infolge Zug");
    }
    Nad_Text(f, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
    // %-7.7s cuts the symbol at seven characters and pads it to seven, so C is followed by six
    // blanks and the equals sign keeps its column.
    Fprintf_If_Open(f, "              %-7.7s = %-5.2lf               %-40s\n", "C", p->C, "Konstante, ANMERKUNG 2");
    // Group 2 alone is not enough: the connection factors also need group 0.
    if (r[0] && r[2]) {
        Nad_Text(f, " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n"_ct);
        Nad_Print_Factor_Line(f, "Mp", p->gamma_Mp, "Bolzenverbindungen");
        Nad_Print_Factor_Line(f, "Mw", p->gamma_Mw, "Schweißverbindungen"_ct);
        Nad_Print_Factor_Line(f, "Ms,ser", p->gamma_Ms_ser, "Gleitwiderstand im GZ d. Gebrauchst.");
        Nad_Print_Factor_Line(f, "Ms,ult", p->gamma_Ms_ult, "Gleitwiderstand im GZ d. Tragf.");
        Nad_Print_Factor_Line(f, "Ma", p->gamma_Ma, "Geklebte Verbindungen");
        Nad_Print_Factor_Line(f, "Mp,ser", p->gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst.");
    }
    Nad_Text(f, "\n");
    Nad_Text(f, "#END_OF_TEXT\n");
}

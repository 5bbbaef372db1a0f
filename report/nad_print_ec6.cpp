/*
 * Writes the masonry factors as one clause table, in which two row counts from NAD_EC6_Rows decide
 * what appears between head and end. Factor_Line formats each gamma_M row, so the rows differ only
 * in lead, value and text.
 */
#include "nad_print_ec6.h"

#include "c_zahlenformat.h"
#include "core_charset.h"
#include "lqt_codes.h"
#include "lqt_records.h"
#include "nad_parameter_set.h"
#include "nad_print_common.h"
#include "nad_relevance.h"
#include "ttool_output.h"

namespace {

constexpr unsigned kStandardEN1996_1_1 = 22;

// "γM = value", 20 blanks and the text, after the lead.
void Factor_Line(FILE* f, const char* lead, double value, const char* text) {
    // %-5.2lf pads on the right, so 1.5 takes five characters as 1.50 and a blank; %20s with an
    // empty string yields the 20 blanks.
    Fprintf_If_Open(f, "%sγ" LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR " = %-5.2lf%20s%s\n"_ct, lead, value, "", text);
}

} // namespace

void Print_NAD_EC6_Parameter(FILE* f) {
    const C_Zahlenformat c_numbers; // a decimal point whatever the process locale
    if (!f) return;
    const NAD_EC6_PARAMS* p = NAD_Get_EC6();
    if (!p) return;
    int factors = 0, situations = 0;
    NAD_EC6_Rows(&factors, &situations);
    LQT_setFlags(f, kPrintFlags);
    LQT_reserveSpaceCM(f, kPrintReserveCM);
    Nad_Print_Selected_Heading(f);
    Nad_Print_Standard_Name_Title(f, kStandardEN1996_1_1);
    LQT_setMarginsCM(f, 1, 0.0f, 0.0f);
    Nad_Print_Clause_Table_Head(f);
    if (factors) {
        const char* const blanks = "              ";
        Fprintf_If_Open(f, "%s",
                        " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n"_ct);
        Fprintf_If_Open(f, "%s",
                        "                                            im Grenzzustand der Tragfähigkeit für die\n"_ct);
        Factor_Line(f, blanks, p->gamma_M, "- ständige und vorübergehende Bemessungssituation"_ct);
        // Nested in the factors: without them the accidental and seismic rows do not appear
        // either.
        if (situations) {
            Factor_Line(f, blanks, p->gamma_M_acc, "- außergewöhnliche Bemessungssituation"_ct);
            Factor_Line(f, blanks, p->gamma_M_eq, "- Erdbeben-Bemessungssituation");
        }
        Factor_Line(f, " 2.4.4        ", p->gamma_M_ser, "im Grenzzustand der Gebrauchstauglichkeit");
    }
    // Written even when no factor row was, because the table head is already out.
    Fprintf_If_Open(f, "#END_OF_TEXT\n");
}

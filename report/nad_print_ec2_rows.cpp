/*
 * Turns parameter values into formatted texts and passes them on as rows of a clause table. The
 * row functions keep no state and test no relevance: the caller decides whether a block appears
 * and passes the bridge or building values, in most cases with the clause number. The first row of
 * a block carries the clause, and further rows pass an empty one. Decimal points follow the active
 * number format, which the caller has to set beforehand.
 */
#include "nad_print_ec2_rows.h"

#include <cstdarg>
#include <cstdio>

#include "core_charset.h"
#include "nad_print_common.h"

namespace {

// Lower bounds at or below this count as none.
constexpr double kNoLowerBound = 0.0001;

} // namespace

// Returns the buffer by value, so several texts can exist at once without overwriting each other.
// The arguments must match the format exactly, since a variadic call converts nothing to the
// expected type: %lf needs a double, %d an int.
NAD_PRINT_VALUE Nad_Print_Value(const char* format, ...) {
    NAD_PRINT_VALUE v;
    va_list args;
    va_start(args, format);
    // At most 191 characters plus the closing zero fit; longer text is cut off. The codes for
    // indices and exponents count towards this length.
    std::vsnprintf(v.text, sizeof v.text, format, args);
    va_end(args);
    return v;
}

void Nad_Print_EC2_Shear_Rows(FILE* f, const char* clause, double c_rd_c, double v_min, int sw_v_min, double k1) {
    Nad_Print_Clause_Row(f, clause,
                         Nad_Print_Value("C" NAD_PRINT_SUB("Rd,c") " = %5.2lf / γ" NAD_PRINT_SUB("c") ""_ct, c_rd_c),
                         "Beiwerte zur Ermittlung des Querkraftwiderstandes");
    // Only 1 means a constant. Any other value prints v_min as the coefficient of the function:
    // 0.035 appears as 0.035 with switch 1, otherwise as 0.0350/γc followed by the k and f_ck
    // terms.
    if (sw_v_min == 1)
        Nad_Print_Clause_Row(f, "", Nad_Print_Value("ν" NAD_PRINT_SUB("min") " = %-5.3lf"_ct, v_min), "");
    else
        Nad_Print_Clause_Row(f, "",
                             Nad_Print_Value("ν" NAD_PRINT_SUB("min") " = %6.4lf/γ" NAD_PRINT_SUB(
                                                 "c") " k" NAD_PRINT_SUP("3/2") " f" NAD_PRINT_SUB("ck")
                                                 NAD_PRINT_SUP("1/2") ""_ct,
                                             v_min),
                             "");
    Nad_Print_Clause_Row(f, "", Nad_Print_Value("k" NAD_PRINT_SUB("1") " = %-5.2lf"_ct, k1), "");
}

void Nad_Print_EC2_Strut_Rows(FILE* f, double cot_theta_min, double cot_theta_max) {
    Nad_Print_Clause_Row(f, "6.2.3(2)", Nad_Print_Value("min cot " CT_BYTE_THETA_ALT " = %-5.2lf"_ct, cot_theta_min),
                         "untere Grenze der Druckstrebenneigung");
    Nad_Print_Clause_Row(f, "", Nad_Print_Value("max cot " CT_BYTE_THETA_ALT " = %-5.2lf"_ct, cot_theta_max),
                         "obere Grenze der Druckstrebenneigung");
}

void Nad_Print_EC2_Max_Shear_Rows(FILE* f, const char* clause, double alpha_cw, double nu1, int sw_nu1) {
    Nad_Print_Clause_Row(f, clause, Nad_Print_Value(NAD_PRINT_ALPHA NAD_PRINT_SUB("cw") " = %-5.2lf"_ct, alpha_cw),
                         "Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt"_ct);
    // Here 2 is the value tested, and any other switch leaves the plain number. For nu1 = 0.6,
    // switch 2 gives 0.600(1 - f_ck/250), switch 1 just 0.600.
    Nad_Print_Clause_Row(f, "",
                         Nad_Print_Value("ν" NAD_PRINT_SUB("1") " = %-5.3lf%s"_ct, nu1,
                                         sw_nu1 == 2 ? "(1 - f" NAD_PRINT_SUB("ck") "/250)"_ct : ""),
                         "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit"_ct);
}

void Nad_Print_EC2_Fatigue_Row(FILE* f, const char* clause, double k1) {
    Nad_Print_Clause_Row(f, clause, Nad_Print_Value("k" NAD_PRINT_SUB("1") " = %-5.2lf"_ct, k1),
                         "Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des"_ct);
    Nad_Print_Meaning_Line(f, "Betons");
}

void Nad_Print_EC2_Column_Rows(FILE* f, double as_min, int sw_as_min, double lower_bound) {
    // The meaning is appended to the value text instead of using the meaning column, which is why
    // the rows below pass an empty last argument.
    const char* const meaning = "        Mindestbewehrung für Stützen [cm²]"_ct;
    const NAD_PRINT_VALUE value =
        sw_as_min == 1
            ? Nad_Print_Value("A" NAD_PRINT_SUB("s,min") " = %-5.2lf"_ct, as_min)
            : Nad_Print_Value(
                  "A" NAD_PRINT_SUB("s,min") " = %5.3lf N" NAD_PRINT_SUB("Ed") "/f" NAD_PRINT_SUB("yd") ""_ct, as_min);
    // With a bound of 0 a single row holds value and meaning. With 0.002 the first row holds only
    // the value, and the second shows 0.002 A_c with the meaning.
    if (lower_bound <= kNoLowerBound) {
        Nad_Print_Clause_Row(f, "9.5.2(2)", Nad_Print_Value("%s%s", value.text, meaning), "");
        return;
    }
    Nad_Print_Clause_Row(f, "9.5.2(2)", value, "");
    Nad_Print_Clause_Row(
        f, "", Nad_Print_Value(CT_BYTE_GE_LIST " %-5.3lf A" NAD_PRINT_SUB("c") "%s"_ct, lower_bound, meaning), "");
}

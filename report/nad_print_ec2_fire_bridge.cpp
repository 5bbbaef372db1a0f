// The fire (EN 1992-1-2) and bridge (EN 1992-2) tables of the EC2 print.
#include "c_zahlenformat.h"
#include "core_charset.h"
#include "lqt_records.h"
#include "nad_parameter_set.h"
#include "nad_print_common.h"
#include "nad_print_ec2.h"
#include "nad_print_ec2_rows.h"
#include "nad_relevance.h"
#include "ttool_output.h"

namespace {

constexpr float kTableReserveCM = 4.0f;
constexpr unsigned kStandardEN1992_1_2 = 10;
constexpr unsigned kStandardEN1992_2 = 21;

// Groups (positions of NAD_EC2_RELEVANT) that the two tables read.
enum : int {
    // These constants index NAD_EC2_RELEVANT directly, so changing a number makes a row follow
    // another group's flag. One flag may gate several blocks: kAlphaCcGroup decides both the α_cc
    // row and the 7.2 stress rows of the bridge table.
    kAlphaCcGroup = 2,
    kAlphaCtGroup = 3,
    kShearGroup = 10,
    kFatigueGroup = 17,
    kColumnsGroup = 25,
    kFireGroup = 27,
    kFireKGroup = 28,
    kFireKmGroup = 29,
    kBridgesGroup = 31,
};

// The EC2 part when the table's group matters (the group flags refreshed), after the
// title and head of the table below the building table, at full width; null otherwise.
const NAD_EC2_PARAMS* Table_Begin(FILE* f, int group, unsigned standard) {
    // Every test that can return null stands before the first write. A table that is left out
    // therefore leaves no title or head behind, and its caller must write no end mark either.
    if (!f) return nullptr;
    const NAD_EC2_PARAMS* p = NAD_Get_EC2();
    if (!p) return nullptr;
    // The flags must be refreshed before the first read. The callers rely on this as well: they
    // read the same array for their single rows without refreshing it again.
    NAD_EC2_Relevance();
    if (!NAD_EC2_RELEVANT[group]) return nullptr;
    LQT_reserveSpaceCM(f, kTableReserveCM);
    Nad_Print_Standard_Name_Title(f, standard);
    LQT_setMarginsCM(f, 1, 0.0f, 0.0f);
    Nad_Print_Clause_Table_Head(f);
    return p;
}

// Writes clause 3.3.3(1) in one of two forms. With switch 1 the choice between the limit curves is
// left to the design options; otherwise the value is an interpolation between them. A factor of 0
// gives the lower limit λ_cu, 1 the upper limit λ_co, and 0.5, printed as 0.500, the middle.
void Thermal_Conductivity(FILE* f, const NAD_EC2_PARAMS* p) {
    const char* const meaning = "thermische Leitfähigkeit des Betons"_ct;
    const char* const limits =
        "λ" NAD_PRINT_SUB("co") " oberer Grenzwert, λ" NAD_PRINT_SUB("cu") " unterer Grenzwert n. 3.3.3(2)"_ct;
    if (p->sw_lambda_c == 1) {
        Nad_Print_Clause_Row(f, "3.3.3(1)",
                             "λ" NAD_PRINT_SUB("c") " = λ" NAD_PRINT_SUB("co") " oder λ" NAD_PRINT_SUB("cu") ""_ct,
                             meaning);
        // The empty clause marks a continuation of 3.3.3(1). The reference to the design options
        // fills the value column, so the explanation of the limits fits into the same row.
        Nad_Print_Clause_Row(f, "", "s. Bemessungsoptionen", limits);
        return;
    }
    // Reached for every switch value except 1.
    Nad_Print_Clause_Row(f, "3.3.3(1)",
                         Nad_Print_Value("λ" NAD_PRINT_SUB("c") " = λ" NAD_PRINT_SUB("cu") " + %5.3lf (λ" NAD_PRINT_SUB(
                                             "co") "-λ" NAD_PRINT_SUB("cu") ")"_ct,
                                         p->lambda_c_x),
                         meaning);
    // The formula already took the only value text, so the limits follow as a line with a meaning
    // alone.
    Nad_Print_Meaning_Line(f, limits);
}

} // namespace

void Print_NAD_EC2_Fire_Parameter(FILE* f) {
    // As a named local it lives until the function returns and so covers every number formatted
    // below.
    const C_Zahlenformat c_numbers; // a decimal point whatever the process locale
    const NAD_EC2_PARAMS* p = Table_Begin(f, kFireGroup, kStandardEN1992_1_2);
    if (!p) return;
    const int* r = NAD_EC2_RELEVANT;
    // Nad_Print_Value returns a temporary with its own buffer. It lives until the end of the whole
    // statement, long enough for the row call, but its text pointer must not be kept for later.
    Nad_Print_Clause_Row(f, "2.3(2)", Nad_Print_Value("γ" NAD_PRINT_SUB("M,fi") " = %-5.2lf"_ct, p->gamma_M_fi),
                         "Materialsicherheitsbeiwert");
    // Class 1 prints X and every other value prints N. Both texts are exactly 16 characters long
    // and fill the %16s field; a longer one would widen the value.
    Nad_Print_Clause_Row(
        f, "3.2.3(5)",
        Nad_Print_Value("Klasse %16s", p->steel_class_fire == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)"),
        "Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-");
    // Completes the word split at the end of the row above, so the two calls must stay adjacent.
    Nad_Print_Meaning_Line(f, "beziehung bei erhöhten Temperaturen"_ct);
    Thermal_Conductivity(f, p);
    Nad_Print_Clause_Row(f, "6.1(5)", Nad_Print_Value("Klasse %1d (Tabelle 6.1N)", p->hsc_class),
                         "hochfester Beton: Beton-Klasse zur Beschreibung der");
    Nad_Print_Meaning_Line(f, "Festigkeitsreduktion");
    // The k and k_m rows have separate flags, so either can appear without the other.
    if (r[kFireKGroup])
        Nad_Print_Clause_Row(f, "6.4.2.1(3)", Nad_Print_Value("k = %-5.3lf", p->k_hsc),
                             "hochfester Beton: Beiwert für die Querschnittsreduktion"_ct);
    if (r[kFireKmGroup]) {
        Nad_Print_Clause_Row(f, "6.4.2.2(2)", Nad_Print_Value("k" NAD_PRINT_SUB("m") " = %-5.3lf"_ct, p->k_m_hsc),
                             "hochfester Beton: Beiwert für die Momententragfähigkeit"_ct);
        Nad_Print_Meaning_Line(f, "bei Brandbeanspruchung in der Zugzone");
    }
    // Closes the table that Table_Begin opened. The early return above skips it, which keeps
    // titles and end marks paired.
    Fprintf_If_Open(f, "#END_OF_TEXT\n");
}

void Print_NAD_EC2_Bridge_Parameter(FILE* f) {
    // Also covers the numbers formatted inside the shared row functions, which set no number
    // format themselves.
    const C_Zahlenformat c_numbers; // a decimal point whatever the process locale
    const NAD_EC2_PARAMS* p = Table_Begin(f, kBridgesGroup, kStandardEN1992_2);
    if (!p) return;
    const int* r = NAD_EC2_RELEVANT;
    if (r[kAlphaCcGroup])
        Nad_Print_Clause_Row(f, "3.1.6(101)P",
                             Nad_Print_Value(NAD_PRINT_ALPHA NAD_PRINT_SUB("cc") " = %-5.2lf"_ct, p->alpha_cc_bridge),
                             "Abminderungsbeiwert für die Betondruckfestigkeit"_ct);
    if (r[kAlphaCtGroup])
        Nad_Print_Clause_Row(f, "3.1.6(102)P",
                             Nad_Print_Value(NAD_PRINT_ALPHA NAD_PRINT_SUB("ct") " = %-5.2lf"_ct, p->alpha_ct_bridge),
                             "Abminderungsbeiwert für die Betonzugfestigkeit"_ct);
    // One flag governs all shear rows. The shared functions get the bridge values and, where they
    // take one, the bridge clause number; the strut rows carry a fixed 6.2.3(2).
    if (r[kShearGroup]) {
        Nad_Print_EC2_Shear_Rows(f, "6.2.2(101)", p->c_rd_c_bridge, p->v_min_bridge, p->sw_v_min_bridge,
                                 p->k1_shear_bridge);
        Nad_Print_EC2_Strut_Rows(f, p->cot_theta_min_bridge, p->cot_theta_max_bridge);
        Nad_Print_EC2_Max_Shear_Rows(f, "6.2.3(103)", p->alpha_cw_bridge, p->nu1_bridge, p->sw_nu1_bridge);
    }
    if (r[kFatigueGroup]) Nad_Print_EC2_Fatigue_Row(f, "6.8.7(101)", p->k1_fatigue_bridge);
    if (r[kAlphaCcGroup]) {
        // The array counts from 0 and the printed index from 1: k[0] is shown as k1 and k[4] as
        // k5. The array must therefore hold at least five values in this order.
        const double* k = p->stress_k_bridge;
        Nad_Print_Clause_Row(f, "7.2(102)", Nad_Print_Value("k" NAD_PRINT_SUB("1") " = %-5.2lf"_ct, k[0]),
                             "Beiwert zur Ermittlung der zul. Betondruckspannung");
        Nad_Print_Clause_Row(f, "7.2(3)", Nad_Print_Value("k" NAD_PRINT_SUB("2") " = %-5.2lf"_ct, k[1]),
                             "Beiwert zur Ermittlung der Betondruckspannung für"_ct);
        Nad_Print_Meaning_Line(f, "lineares Kriechen");
        Nad_Print_Clause_Row(f, "7.2(3)", Nad_Print_Value("k" NAD_PRINT_SUB("3") " = %-5.2lf"_ct, k[2]),
                             "Beiwert zur Ermittlung der Stahlspannung");
        Nad_Print_Clause_Row(f, "7.2(3)", Nad_Print_Value("k" NAD_PRINT_SUB("4") " = %-5.2lf"_ct, k[3]),
                             "Beiwert zur Ermittlung der Stahlspannung für"_ct);
        Nad_Print_Meaning_Line(f, "indirekte Einwirkungen");
        Nad_Print_Clause_Row(f, "7.2(3)", Nad_Print_Value("k" NAD_PRINT_SUB("5") " = %-5.2lf"_ct, k[4]),
                             "Beiwert zur Ermittlung der Spannstahlspannung");
    }
    // The lower bound decides whether this prints one row or two, see Nad_Print_EC2_Column_Rows.
    if (r[kColumnsGroup])
        Nad_Print_EC2_Column_Rows(f, p->as_min_column_bridge, p->sw_as_min_column_bridge,
                                  p->as_min_column_lower_bridge);
    Fprintf_If_Open(f, "#END_OF_TEXT\n");
}

// The building block of the concrete sheet (EN 1992-1-1).
#include "core_charset.h"
#include "nad_ec2_sheet.h"
#include "nad_ec2_sheet_rows.h"
#include "nad_sheet_common.h"
#include "screen_text.h"
#include "textfile_trim.h"
#include "view_area.h"

namespace {

// Relevance flag of the building rules. It gates only rows for which the bridge block has members
// of its own, such as alpha_cc beside alpha_cc_bridge; rows that exist once are shown without it.
constexpr int kBuilding = 30;

void Partial_Factors(NAD_EC2_PAGE& g) {
    NAD_EC2_PARAMS* p = g.p;
    Ec2_Situation_Factors(g, "Beton und Betonstahl", p->gamma_c, p->gamma_s);
    // Cells reach 5 above a row's line, so adding 7 leaves a strip of 2 pixels between the
    // situation rows and the serviceability row; without it the cells would overlap by 5.
    g.y += 7;
    const int y = Ec2_Row(g, 24, "(2)", {"im Grenzzustand der", "Gebrauchstauglichkeit"});
    Ec2_Field(g, 76, y, &p->gamma_c_ser);
    Ec2_Field(g, 136, y, &p->gamma_s_ser);
    g.y += 7;
}

// "Bemessungswerte der Betondruck- / und Betonzugfestigkeit" with α_cc and α_ct.
void Strength_Rows(NAD_EC2_PAGE& g, const char* chapter, bool compression, const char* row1, const char* sub1,
                   double* v1, std::initializer_list<const char*> e1, int h1, bool tension, const char* row2,
                   const char* sub2, double* v2, std::initializer_list<const char*> e2, int h2) {
    // The heading is drawn before the two flags are looked at, so a call with both false would
    // leave a bare heading; Ec2_Building_Table tests r[2] or r[3] before it calls. A null row1 or
    // row2 leaves the chapter column of that row empty.
    Ec2_Row(g, 23, chapter, {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
    if (compression) Ec2_Value_Row(g, h1, row1, NAD_SHEET_ALPHA ""_ct, sub1, v1, e1);
    if (tension) Ec2_Value_Row(g, h2, row2, NAD_SHEET_ALPHA ""_ct, sub2, v2, e2);
}

void Concrete_Cover(NAD_EC2_PAGE& g) {
    NAD_EC2_PARAMS* p = g.p;
    // The edit mode, read from the same flag the fields are bound to; the reference to the
    // tabulated class S4 is added only when the values cannot be edited.
    const bool read_only = *g.active == 0;
    Ec2_Row(g, 24, "4.4.1.2", {"Mindestbetondeckung"});
    const int y5 = Ec2_Row(g, 24, "(5)", {"Mindestbetondeckung in Abhängig-"_ct, "keit von der Expositionsklasse [cm]"});
    Ec2_Text(g, 59, y5, "Exp.", NAD_SHEET_SMALL_FONT);
    NAD_Sheet_Symbol(g.area, 94, y5, "C", "   min,dur");
    NAD_Sheet_Symbol(g.area, 150, y5, "Δc"_ct, "     dur,γ"_ct);
    Ec2_Rule(g, 59, 197, y5 + 7);
    if (read_only) {
        Ec2_Text(g, NAD_SHEET_X_EXPLANATION, y5 + 16, "für die Anforderungsklasse S4"_ct, NAD_SHEET_SMALL_FONT);
        Ec2_Text(g, NAD_SHEET_X_EXPLANATION, y5 + 27, "(vgl. Tabelle 4.4N)", NAD_SHEET_SMALL_FONT);
    }
    // The class rows stand at y5 + 24, y5 + 42, y5 + 60 and so on. Label and both values share the
    // index, so exposure_names, c_min_dur and dc_dur_gamma must keep the same order.
    for (int i = 0; i < NAD_EC2_EXPOSURE_CLASSES; ++i) {
        const int y = Ec2_Row(g, 18, nullptr, {});
        Ec2_Text(g, 59, y, p->exposure_names[i], NAD_SHEET_FONT);
        Ec2_Field(g, 94, y, &p->c_min_dur[i]);
        Ec2_Field(g, 150, y, &p->dc_dur_gamma[i]);
    }
    // 4.4.1.2(6) stands within the rows of the exposure classes, over their cells.
    Ec2_Text(g, NAD_SHEET_X_CHAPTER, y5 + 54, "(6)", NAD_SHEET_FONT);
    // Counted from y5, not from g.y, which has already moved past the last class row. The offsets
    // 49 and 60 stay clear of the two read-only lines at 16 and 27.
    Ec2_Text(g, NAD_SHEET_X_EXPLANATION, y5 + 49, "Mindestbetondeckung: additives", NAD_SHEET_SMALL_FONT);
    Ec2_Text(g, NAD_SHEET_X_EXPLANATION, y5 + 60, "Sicherheitselement [cm]", NAD_SHEET_SMALL_FONT);
    g.y += 7;
    Ec2_Value_Row(g, 30, "(7)", "Δc"_ct, "     dur,st", &p->dc_dur_st,
                  {"Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]"});
    Ec2_Value_Row(g, 30, "(8)", "Δc"_ct, "     dur,add", &p->dc_dur_add,
                  {"Mindestbetondeckung: Beton mit", "zusätzlichem Schutz [cm]"_ct});
    Ec2_Row(g, 24, "4.4.1.3", {"Vorhaltemaß"_ct});
    Ec2_Value_Row(g, 30, "(1)P", "Δc"_ct, "     dev", &p->dc_dev, {"Vorhaltemaß für die"_ct, "Betondeckung [cm]"});
}

void Imperfections(NAD_EC2_PAGE& g) {
    Ec2_Row(g, 24, "5.2", {"Imperfektionen"});
    const int y = Ec2_Row(g, 23, "(5)", {"Grundwert der Schiefstellung"});
    NAD_Sheet_Symbol(g.area, NAD_SHEET_X_PARAMETER, y, CT_BYTE_THETA_ALT ""_ct, "   0");
    // The member is the denominator: 200 stands for an inclination of 1/200. The format has no
    // decimals, so 199.6 would appear as 200.
    Ec2_Text(g, 121, y, "1/", NAD_SHEET_FONT);
    Ec2_Field(g, 141, y, &g.p->theta0_denominator, "%5.0f");
}

void Redistribution(NAD_EC2_PAGE& g) {
    NAD_EC2_PARAMS* p = g.p;
    Ec2_Row(g, 24, "5.5", {"Linear-elastische Berechnung mit", "begrenzter Umlagerung"});
    // One sentence runs over the explanations of the k1 and k3 rows, and k5 and k6 have none, so
    // these rows have to stay adjacent and in this order. The switch rows k2 and k4 follow after
    // them.
    Ec2_Value_Row(g, 22, "(4)", "k", "   1", &p->redist_k1,
                  {"Linear-elastische Berechnung mit", "begrenzter Umlagerung: Beiwerte"});
    Ec2_Value_Row(g, 22, nullptr, "k", "   3", &p->redist_k3,
                  {"zur Ermittlung des erlaubten", "Umlagerungsverhältnisses"_ct});
    Ec2_Value_Row(g, 22, nullptr, "k", "   5", &p->redist_k5, {});
    Ec2_Value_Row(g, 24, nullptr, "k", "   6", &p->redist_k6, {});
    NAD_EC2_SWITCH_ROW k2{nullptr, "k", "   2", &p->redist_k2, &p->sw_redist_k2, 40};
    k2.short_x = true;
    k2.picture = &NAD_EC2_FUNC1;
    Ec2_Switch_Row(g, k2);
    NAD_EC2_SWITCH_ROW k4{nullptr, "k", "   4", &p->redist_k4, &p->sw_redist_k4, 50};
    k4.short_x = true;
    Ec2_Switch_Row(g, k4);
}

void Slenderness(NAD_EC2_PAGE& g) {
    NAD_EC2_PARAMS* p = g.p;
    Ec2_Row(g, 23, "5.8.3.1", {"Grenzwerte der Schlankheit für"_ct, "Einzeldruckglieder"});
    NAD_EC2_SWITCH_ROW lambda{"(1)", "λ"_ct, "   lim", &p->lambda_lim, &p->sw_lambda_lim, 50};
    lambda.short_x = true;
    // Under national rules the row shows only the symbol and a reference to the annex: lambda_lim
    // and its switch keep their values but cannot be reached here. The height of 50 stays, so the
    // rows below do not move.
    lambda.national = EC2_NA_NOTHING;
    lambda.picture = &NAD_EC2_FUNC8;
    Ec2_Switch_Row(g, lambda);
}

// "C_Rd,c" with its field at x 121 divided by γc.
void Crd_Row(NAD_EC2_PAGE& g, const char* chapter, const char* subscript, double* value,
             std::initializer_list<const char*> explanation) {
    // The field holds the numerator; the slash and γc to its right are only texts, and the
    // quotient is neither formed nor stored here. At x 121 the field leaves room for them.
    const int y = Ec2_Row(g, 23, chapter, explanation);
    NAD_Sheet_Symbol(g.area, NAD_SHEET_X_PARAMETER, y, "C", subscript);
    Ec2_Field(g, 121, y, value);
    Ec2_Text(g, 165, y, "/", NAD_SHEET_FONT);
    NAD_Sheet_Symbol(g.area, 171, y, "γ"_ct, nullptr);
    Ec2_Text(g, 186, y + 2, "c", NAD_SHEET_SMALL_FONT);
}

// v_min: constant "%5.3f" at x 136, or the coefficient "%6.4f" at x 121 divided by γc.
void Vmin_Row(NAD_EC2_PAGE& g, const char* subscript, double* value, int* sw, const NAD_EC2_FUNCTION_PICTURE* pic) {
    NAD_EC2_SWITCH_ROW v{nullptr, "ν"_ct, subscript, value, sw, 41};
    v.constant_format = "%5.3f";
    v.function_format = "%6.4f";
    v.function_x = 121;
    v.short_text = true;
    v.picture = pic;
    const int y = Ec2_Switch_Row(g, v);
    // Ec2_Switch_Row places the coefficient on its second toggle line, 18 below y, and the divisor
    // has to be on the same line. The test must match the one in that function, where 2 alone
    // means the function.
    if (*sw == 2) Ec2_Over_Gamma_C(g, 178, y + 18);
}

void Shear_Without_Reinforcement(NAD_EC2_PAGE& g) {
    NAD_EC2_PARAMS* p = g.p;
    // Clause (1) has its counterpart in the bridge block, clause (6) has not. With r[10] set and
    // r[30] clear, the clause title and the ν row still appear here, while the rows of C, v_min
    // and k1 are left to the bridge block.
    const bool building = g.r[kBuilding] != 0;
    Ec2_Row(g, 23, "6.2.2", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
    if (building) {
        Crd_Row(g, "(1)", "   Rd,c", &p->c_rd_c, {"Beiwerte zur Ermittlung des", "Querkraftwiderstandes"});
        Vmin_Row(g, "   min", &p->v_min, &p->sw_v_min, &NAD_EC2_FUNC2A);
        Ec2_Value_Row(g, 24, nullptr, "k", "   1", &p->k1_shear, {});
    }
    Ec2_Row(g, 23, "(6)", {"Festigkeitsabminderungsbeiwert", "für Querkraft"_ct});
    NAD_EC2_SWITCH_ROW nu{nullptr, "ν"_ct, nullptr, &p->nu_shear, &p->sw_nu, 50};
    nu.constant_format = "%5.3f";
    nu.picture = &NAD_EC2_FUNC2B;
    Ec2_Switch_Row(g, nu);
}

void Torsion(NAD_EC2_PAGE& g) {
    NAD_EC2_PARAMS* p = g.p;
    Ec2_Row(g, 23, "6.3.2(4)", {"Festigkeitsabminderungsbeiwert", "für Torsion"_ct});
    NAD_EC2_SWITCH_ROW nu{nullptr, "ν"_ct, nullptr, &p->nu_torsion, &p->sw_nu, 50};
    nu.constant_format = "%5.3f";
    // sw_nu is shared with the shear row, where it is chosen; here the toggles only show it. The
    // numbers are separate, nu_torsion here and nu_shear there, so a change of the switch alters
    // the form of both rows but needs a value in each.
    nu.toggles_read_only = true;
    nu.picture = &NAD_EC2_FUNC2B;
    Ec2_Switch_Row(g, nu);
}

// ν_l of lightweight concrete: the constant at x 121 followed by η1.
void Nu_L_Row(NAD_EC2_PAGE& g, double* value, bool read_only) {
    // sw_nu_l is one switch for shear and torsion. The torsion caller passes read_only, so just
    // one of the two rows can change it, while value differs between them.
    NAD_EC2_SWITCH_ROW nu{nullptr, "ν"_ct, "   l", value, &g.p->sw_nu_l, 50};
    nu.constant_format = "%5.3f";
    nu.constant_x = 121;
    nu.toggles_read_only = read_only;
    nu.picture = &NAD_EC2_FUNC2D;
    const int y = Ec2_Switch_Row(g, nu);
    // η1 stands beside the constant on the first line; in the function form that line holds only
    // text, and the symbol is left out.
    if (g.p->sw_nu_l != 2) NAD_Sheet_Symbol(g.area, 171, y, "η"_ct, "   1");
}

void Lightweight_Shear(NAD_EC2_PAGE& g) {
    NAD_EC2_PARAMS* p = g.p;
    Ec2_Row(g, 23, "11.6.1", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
    Crd_Row(g, "(1)", "   lRd,c", &p->c_lrd_c, {"Beiwerte zur Ermittlung des Quer-", "kraftwiderstandes bei Leichtbeton"});
    Vmin_Row(g, "   l,min", &p->v_l_min, &p->sw_v_l_min, &NAD_EC2_FUNC2C);
    Ec2_Value_Row(g, 24, nullptr, "k", "   l1", &p->k_l1, {});
    Ec2_Row(g, 23, "(2)", {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Querkraft"_ct});
    Nu_L_Row(g, &p->nu_l_shear, false);
}

void Lightweight_Torsion(NAD_EC2_PAGE& g) {
    Ec2_Row(g, 23, nullptr, {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Torsion"_ct});
    Nu_L_Row(g, &g.p->nu_l_torsion, true);
}

void Plain_Concrete_Shear(NAD_EC2_PAGE& g) {
    Ec2_Row(g, 23, "12.6.3", {"Querkraftbemesung, Bauteile aus", "unbewehrtem Beton"});
    const int y = Ec2_Row(g, 30, "(2)", {"Beiwert für die Bemessungs-"_ct, "spannung"});
    NAD_Sheet_Symbol(g.area, NAD_SHEET_X_PARAMETER, y, "k", "   p");
    if (g.national) Ec2_Text(g, 87, y, "s. NA-DE", NAD_SHEET_SMALL_FONT);
    else Ec2_Field(g, 121, y, &g.p->k_p);
}

// cot θ with the prefix ("min  cot ", "max cot ", "cot ") from x, θ right after it.
void Cot_Theta(const NAD_EC2_PAGE& g, int x, int y, const char* prefix, const char* subscript) {
    Ec2_Text(g, x, y, prefix, NAD_SHEET_FONT);
    // The prefixes differ in width, so θ is placed by measuring the text in the font it is drawn
    // with. The subscript has the fixed x 99, which goes with the short prefix of the flange rows;
    // the callers with min and max pass null.
    const int theta = x + Text_Pixel_Width_Font(prefix, NAD_SHEET_FONT);
    Ec2_Text(g, theta, y, "θ"_ct, NAD_SHEET_FONT);
    if (subscript) Ec2_Text(g, 99, y + 2, subscript, NAD_SHEET_SMALL_FONT);
}

void Lightweight_Shear_With_Reinforcement(NAD_EC2_PAGE& g) {
    NAD_EC2_PARAMS* p = g.p;
    Ec2_Row(g, 23, "11.6.2", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
    Ec2_Row(g, 21, "(1)", {"Festigkeitsabminderungsbeiwert für"_ct, "unter Querkraft geriss. Leichtbeton"});
    NAD_EC2_SWITCH_ROW nu{nullptr, "ν"_ct, "   1l", &p->nu1_l, &p->sw_nu1_l, 50};
    nu.constant_format = "%5.3f";
    nu.picture = &NAD_EC2_FUNC7B;
    Ec2_Switch_Row(g, nu);
}

void Flanges(NAD_EC2_PAGE& g) {
    NAD_EC2_PARAMS* p = g.p;
    Ec2_Row(g, 23, "6.2.4", {"Schubkräfte zwischen Balkensteg"_ct, "und Gurten (Plattenbalken, Doppel-T)"});
    int y = Ec2_Row(g, 21, "(4)", {"Druckstrebenneigung für Zuggurte"_ct});
    Cot_Theta(g, NAD_SHEET_X_PARAMETER, y, "cot ", "fz");
    // Edited as a cotangent, not as an angle: 1.0 stands for 45 degrees, and a larger number for a
    // flatter strut.
    Ec2_Field(g, 136, y, &p->cot_theta_f_tension);
    y = Ec2_Row(g, 21, nullptr, {"Druckstrebenneigung für Druckgurte"_ct});
    Cot_Theta(g, NAD_SHEET_X_PARAMETER, y, "cot ", "fd");
    Ec2_Field(g, 136, y, &p->cot_theta_f_compression);
    Ec2_Value_Row(g, 30, "(6)", "k", nullptr, &p->k_flange,
                  {"Beiwert für die aufnehmbare Zug-"_ct, "spannung ohne Anschlussbewehrung"});
}

void Joints(NAD_EC2_PAGE& g) {
    NAD_EC2_PARAMS* p = g.p;
    Ec2_Row(g, 24, "6.2.5", {"Schubkraftübertragung in Fugen"_ct});
    // The whole table of joint values is one row of fixed height. Its lines stand at y + 40, y +
    // 58, y + 76 and so on, so NAD_EC2_SURFACES may grow only while the last line stays above y +
    // 117: index 4 lands on 112, but index 5 on 130 would run into the next row.
    const int y = Ec2_Row(g, 117, nullptr,
                          {"Rauhigkeitsbeiwerte c, μ und ν"_ct, "in Abhängigkeit von der"_ct, "Oberflächenkategorie"_ct});
    Ec2_Text(g, NAD_SHEET_X_CHAPTER, y, "(1)", NAD_SHEET_FONT);
    Ec2_Text(g, NAD_SHEET_X_PARAMETER, y, "c", NAD_SHEET_FONT);
    Ec2_Text(g, 115, y, "μ"_ct, NAD_SHEET_FONT);
    Ec2_Text(g, 163, y, "ν"_ct, NAD_SHEET_FONT);
    Ec2_Rule(g, 62, 197, y + 25);
    for (int i = 0; i < NAD_EC2_SURFACES; ++i) {
        const int line = y + 40 + 18 * i;
        Ec2_Field(g, 62, line, &p->joint_c[i], "%4.2f");
        Ec2_Field(g, 110, line, &p->joint_mu[i], "%4.2f");
        Ec2_Field(g, 158, line, &p->joint_nu[i], "%4.2f");
        Ec2_Text(g, NAD_SHEET_X_EXPLANATION, line, p->surface_names[i], NAD_SHEET_SMALL_FONT);
    }
}

void Fatigue(NAD_EC2_PAGE& g) {
    NAD_EC2_PARAMS* p = g.p;
    Ec2_Row(g, 25, "6.8.4", {"Nachweis gegen Ermüdung für"_ct, "Beton- und Spannstahl"});
    Ec2_Value_Row(g, 30, "(1)", "γ"_ct, "   F,fat", &p->gamma_F_fat, {"Sicherheitsbeiwert für die"_ct, "Einwirkungen"});
    // Only this clause of the fatigue check has a bridge version, k1_fatigue_bridge under the same
    // r[17]; gamma_F_fat above is therefore shown without the building flag.
    if (g.r[kBuilding]) {
        Ec2_Row(g, 36, "6.8.7", {"Nachweis gegen Ermüdung des"_ct, "Betons unter Druck- oder", "Querkraftbeanspruchung"});
        Ec2_Value_Row(g, 30, "(1)", "k", "   1", &p->k1_fatigue,
                      {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
    }
}

void Crack_Width(NAD_EC2_PAGE& g) {
    NAD_EC2_PARAMS* p = g.p;
    Ec2_Row(g, 21, "7.3.4", {"Berechnung der Rissbreite"});
    const int y = Ec2_Row(g, 51, "(3)",
                          {"Beiwerte zur Ermittlung des maximalen", "Rissabstands bei abgeschlossenem", "Rissbild"});
    NAD_Sheet_Symbol(g.area, NAD_SHEET_X_PARAMETER, y, "k", "   3");
    Ec2_Field(g, 136, y, &p->k3_crack, "%5.3f");
    // The second factor shares the row: 21 below its line is still inside the 51 pixels and under
    // the third explanation line at 16, and g.y needs no further step.
    NAD_Sheet_Symbol(g.area, NAD_SHEET_X_PARAMETER, y + 21, "k", "   4");
    Ec2_Field(g, 136, y + 21, &p->k4_crack, "%5.3f");
}

void Deflection(NAD_EC2_PAGE& g) {
    NAD_EC2_PARAMS* p = g.p;
    Ec2_Row(g, 24, "7.4.2", {"Begrenzung der Verformungen", "ohne direkte Berechnung"});
    const int y = Ec2_Row(g, 95, "(2)",
                          {"Biegeschlankheit:", "Beiwert zur Berücksichtigung des"_ct, "statischen Systems"});
    if (*g.active == 0) Ec2_Text(g, 301, y + 16, "(vgl. Tabelle 7.4N)", NAD_SHEET_SMALL_FONT);
    static const char* const systems[NAD_EC2_SYSTEMS] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke",
                                                         "Kragträger"_ct};
    // The five named systems stand at 0, 18, 36, 54 and 72 below y and fit the fixed height of 95.
    // A name and its K_system element share the index.
    for (int i = 0; i < NAD_EC2_SYSTEMS; ++i) {
        const int line = y + 18 * i;
        Ec2_Text(g, NAD_SHEET_X_PARAMETER, line, "K", NAD_SHEET_FONT);
        Ec2_Text(g, 76, line, systems[i], NAD_SHEET_SMALL_FONT);
        Ec2_Field(g, 141, line, &p->K_system[i]);
    }
}

// 9.2.1.1, 9.2.2 and 9.6.2: switch rows of minimum reinforcement with their national form.
void Minimum_Row(NAD_EC2_PAGE& g, const char* chapter, const char* letter, const char* subscript, double* value,
                 int* sw, int height, const char* constant_format, const char* function_format,
                 const NAD_EC2_FUNCTION_PICTURE* pic) {
    NAD_EC2_SWITCH_ROW row{chapter, letter, subscript, value, sw, height};
    row.constant_format = constant_format;
    row.function_format = function_format;
    row.short_text = true;
    // Keeps the constant form available under national rules; only with the switch at 2 is the
    // field for x replaced by the reference to the annex.
    row.national = EC2_NA_FUNCTION;
    row.picture = pic;
    Ec2_Switch_Row(g, row);
}

// Tests r[20] to r[24] itself, one flag for each clause, so Ec2_Building_Table can call it without
// a condition.
void Detailing(NAD_EC2_PAGE& g) {
    NAD_EC2_PARAMS* p = g.p;
    const int* r = g.r;
    if (r[20]) {
        Ec2_Row(g, 21, "8.2", {"Stababstände von Betonstählen"_ct});
        Ec2_Value_Row(g, 95, "(2)", "k", "   1", &p->k1_anchorage,
                      {"Beiwert für den lichten Abstand zw."_ct, "parellelen Einzelstählen od. Stahllagen"_ct});
    }
    if (r[21]) {
        Ec2_Row(g, 23, "9.2.1.1", {"Mindestbewehrung für Balken [cm²]"_ct});
        Minimum_Row(g, "(1)", "A", "   s,min", &p->as_min_beam, &p->sw_as_min_beam, 50, "%5.2f", nullptr,
                    &NAD_EC2_FUNC5);
    }
    if (r[22]) {
        Ec2_Row(g, 23, "9.2.1.2", {"Mindeststützmomente"_ct, "an gelenkigen Endauflagern"});
        Ec2_Value_Row(g, 30, "(1)", "β"_ct, "   1", &p->beta1, {"Anteil des größten Feldmoments"_ct, "am Stützmoment"_ct},
                      "%5.3f");
    }
    if (r[23]) {
        Ec2_Row(g, 23, "9.2.1.4", {"Verankerung der unteren", "Bewehrung an Endauflagern"});
        Ec2_Value_Row(g, 30, "(1)", "β"_ct, "   2", &p->beta2,
                      {"Mindestanteil der Feldbewehrung", "an der unteren Bewehrung"}, "%5.3f");
    }
    if (r[24]) {
        Ec2_Row(g, 20, "9.2.2", {"Querkraftbewehrung"});
        Ec2_Row(g, 20, "(5)", {"Mindestbewehrungsgrad der", "Querkraftbewehrung"});
        Minimum_Row(g, nullptr, "ρ"_ct, "   w,min", &p->rho_w_min, &p->sw_rho_w_min, 50, "%5.3f", nullptr,
                    &NAD_EC2_FUNC6);
    }
}

void Walls(NAD_EC2_PAGE& g) {
    NAD_EC2_PARAMS* p = g.p;
    Ec2_Row(g, 23, "9.6.2", {"Vertikale Mindestbewehrung", "für Wände [cm²]"_ct});
    Minimum_Row(g, "(1)", "A", "   s,vmin", &p->as_vmin_wall, &p->sw_as_vmin_wall, 30, "%5.2f", "%5.3f",
                &NAD_EC2_FUNC3B);
}

} // namespace

void Ec2_Strut_Limits(NAD_EC2_PAGE& g, double* lower, double* upper) {
    // Both limits are cotangents, so the smaller number is the steeper strut: 1.0 is 45 degrees,
    // 2.5 about 21.8 degrees.
    Ec2_Row(g, 20, "(2)", {"Grenzen für die Druckstrebenneigung"_ct});
    int y = Ec2_Row(g, 21, nullptr, {"untere Grenze"});
    Cot_Theta(g, 63, y, "min  cot ", nullptr);
    Ec2_Field(g, 142, y, lower);
    y = Ec2_Row(g, 30, nullptr, {"obere Grenze"});
    Cot_Theta(g, 63, y, "max cot ", nullptr);
    Ec2_Field(g, 142, y, upper);
}

// Used by both blocks: the building passes (3) and a picture, the bridge (103) and null, which
// makes the switch row draw none. Values are reached through the pointers alone; naming a member
// of the part here would make one block edit the other's data.
void Ec2_Shear_With_Reinforcement(NAD_EC2_PAGE& g, const char* chapter, double* lower, double* upper,
                                  double* alpha_cw, double* nu1, int* sw, const NAD_EC2_FUNCTION_PICTURE* picture) {
    Ec2_Row(g, 23, "6.2.3", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
    Ec2_Strut_Limits(g, lower, upper);
    Ec2_Row(g, 25, chapter, {"Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit"_ct});
    Ec2_Value_Row(g, 25, nullptr, NAD_SHEET_ALPHA ""_ct, "   cw", alpha_cw,
                  {"Beiwert zur Berücksichtigung des"_ct, "Spannungszustands im Druckgurt"});
    Ec2_Row(g, 21, nullptr, {"Festigkeitsabminderungsbeiwert für"_ct, "unter Querkraft gerissenem Beton"});
    NAD_EC2_SWITCH_ROW nu{nullptr, "ν"_ct, "   1", nu1, sw, 50};
    nu.constant_format = "%5.3f";
    nu.picture = picture;
    Ec2_Switch_Row(g, nu);
}

// 9.5.2: five pixels below the previous row, the switch row of A_s,min and the lower limit
// as a fraction of A_c on its third line. Shared with the bridge block.
void Ec2_Column_Minimum(NAD_EC2_PAGE& g, double* value, int* sw, double* lower) {
    // Five pixels equal the amount by which cells reach above a line, so the cells of this row
    // begin exactly where those of the previous row end.
    g.y += 5;
    Ec2_Row(g, 23, "9.5.2", {"Mindestbewehrung für Stützen [cm²]"_ct});
    NAD_EC2_SWITCH_ROW row{"(2)", "A", "   s,min", value, sw, 60};
    row.function_format = "%5.3f";
    row.short_text = true;
    row.picture = &NAD_EC2_FUNC3A;
    const int y = Ec2_Switch_Row(g, row);
    Ec2_Text(g, 99, y + 38, "   min A", NAD_SHEET_FONT);
    // Starts at the same x 99 as the text before it; the leading blanks alone move the subscript
    // behind the A, so they are part of the layout.
    Ec2_Text(g, 99, y + 40, "          s,min", NAD_SHEET_SMALL_FONT);
    Ec2_Field(g, 136, y + 38, lower, "%5.3f");
    NAD_Sheet_Symbol(g.area, 188, y + 38, "A", "   c");
}

// The calls run in sheet order and move g.y on, so moving a call moves its rows. One flag can open
// several places: r[10] the shear rows of 6.2.2 and 6.2.3, r[14] those of 11.6.1 and 11.6.2.
void Ec2_Building_Table(NAD_EC2_PAGE& g) {
    NAD_EC2_PARAMS* p = g.p;
    const int* r = g.r;
    const bool building = r[kBuilding] != 0;
    if (r[0]) Partial_Factors(g);
    if (building && (r[2] || r[3]))
        Strength_Rows(g, "3.1.6", r[2] != 0, "(1)P", "   cc", &p->alpha_cc,
                      {"Abminderungsbeiwert für die"_ct, "Betondruckfestigkeit"_ct}, 34, r[3] != 0, "(2)P", "   ct",
                      &p->alpha_ct, {"Abminderungsbeiwert für die"_ct, "Betonzugfestigkeit"}, 50);
    // The bridge block has no lightweight or plain concrete rows, so the building flag is not
    // asked, and one flag shows both factors, unlike r[2] and r[3] above.
    if (r[4])
        Strength_Rows(g, "11.3.5", true, "(1)", "   lcc", &p->alpha_lcc,
                      {"Abminderungsbeiwert für die"_ct, "Betondruckfestigkeit bei"_ct, "Leichtbeton"}, 34, true, "(2)",
                      "   lct", &p->alpha_lct, {"Abminderungsbeiwert für die"_ct, "Betonzugfestigkeit bei", "Leichtbeton"},
                      38);
    if (r[5])
        Strength_Rows(g, "12.3.1", true, "(1)", "   cc,pl", &p->alpha_cc_pl,
                      {"Abminderungsbeiwert für die"_ct, "Betondruckfestigkeit bei"_ct, "unbewehrtem Beton"}, 34, true,
                      nullptr, "   ct,pl", &p->alpha_ct_pl,
                      {"Abminderungsbeiwert für die"_ct, "Betonzugfestigkeit bei", "unbewehrtem Beton"}, 38);
    if (r[6]) Concrete_Cover(g);
    if (r[32]) Imperfections(g);
    if (r[7]) Redistribution(g);
    if (r[8]) Slenderness(g);
    if (r[9]) {
        Ec2_Row(g, 23, "5.8.6", {"Allgemeines Verfahren zur Ermittlung", "der Knicksicherheit (Th.II.O. im Zust.2)"});
        Ec2_Value_Row(g, 40, "(3)", "γ"_ct, "   cE", &p->gamma_cE,
                      {"Sicherheitsbeiwert für den E-Modul"_ct, "zur Berechnung von Formänderungen"_ct});
    }
    if (r[10]) Shear_Without_Reinforcement(g);
    if (r[11]) Torsion(g);
    if (r[14]) Lightweight_Shear(g);
    if (r[12]) Lightweight_Torsion(g);
    if (r[13]) Plain_Concrete_Shear(g);
    if (r[10] && building)
        Ec2_Shear_With_Reinforcement(g, "(3)", &p->cot_theta_min, &p->cot_theta_max, &p->alpha_cw, &p->nu1, &p->sw_nu1,
                                     &NAD_EC2_FUNC7A);
    if (r[14]) Lightweight_Shear_With_Reinforcement(g);
    if (r[15]) Flanges(g);
    if (r[16]) Joints(g);
    if (r[17]) Fatigue(g);
    if (r[18]) Crack_Width(g);
    if (r[19]) Deflection(g);
    Detailing(g);
    if (r[25] && building) Ec2_Column_Minimum(g, &p->as_min_column, &p->sw_as_min_column, &p->as_min_column_lower);
    if (r[26]) Walls(g);
}

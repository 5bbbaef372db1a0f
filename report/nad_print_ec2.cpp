/*
 * Prints the concrete parameters of the current annex as one long clause table, followed by the
 * fire and bridge tables when these are relevant. NAD_EC2_Relevance fills a shared array of flags,
 * and groups of rows are written only if their flag is set, some of them only together with the
 * building or bridge flag. The helpers for the single topics all write into the one block opened
 * by the table head, so the end marker must come after the last of them. Switches in the parameter
 * set decide between a constant, a function and a reference to the national annex.
 */
#include "nad_print_ec2.h"

#include "c_zahlenformat.h"
#include "core_charset.h"
#include "lqt_records.h"
#include "nad_parameter_set.h"
#include "nad_print_common.h"
#include "nad_print_ec2_rows.h"
#include "nad_relevance.h"
#include "ttool_output.h"

namespace {

constexpr unsigned kStandardEN1992_1_1 = 4;

// Groups (positions of NAD_EC2_RELEVANT) that the building table reads by name.
enum : int {
    kPartialFactors = 0,
    kSituations = 1,
    kAlphaCc = 2,
    kAlphaCt = 3,
    kLightweight = 4,
    kPlain = 5,
    kCover = 6,
    kRedistribution = 7,
    kSlenderness = 8,
    kGammaCE = 9,
    kShear = 10,
    kTorsion = 11,
    kLightweightTorsion = 12,
    kPlainShear = 13,
    kLightweightShear = 14,
    kFlanges = 15,
    kJoints = 16,
    kFatigue = 17,
    kCrackWidth = 18,
    kDeflection = 19,
    kBarSpacing = 20,
    kBeams = 21,
    kSupportMoments = 22,
    kAnchorage = 23,
    kShearReinforcement = 24,
    kColumns = 25,
    kWalls = 26,
    kFire = 27,
    // Positions 28 and 29 are not read here, hence the gap. The building and bridge flags name the
    // kind of structure rather than a topic and are mostly combined with the flag of a group.
    kBuilding = 30,
    kBridges = 31,
    kImperfections = 32,
};

// Same order as K_system, which is read with the same index. The names are printed with a limit of
// 11 places, so a longer one would be cut.
const char* const kSystems[NAD_EC2_SYSTEMS] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"_ct};
// For rows that end after their value: Nad_Print_Clause_Row writes neither padding nor text for an
// empty meaning.
const char* const kNoMeaning = "";

// The value of a row whose switch chooses a constant (1) or a national function (2): the
// symbol with the constant, under national rules with the reference to the annex, else
// with the function of the value.
NAD_PRINT_VALUE Switch_Value(int sw, int national, const char* symbol, const char* constant, const char* function,
                             double value) {
    // Works in two passes. The inner call joins symbol and constant into a text that still holds
    // the number format, and the outer call uses that text as the format for value: " = %-5.2lf"
    // with 25 ends up as " = 25.00" behind the symbol. Neither symbol nor constant may therefore
    // contain a percent sign meant as text.
    if (sw == 1) return Nad_Print_Value(Nad_Print_Value("%s%s", symbol, constant), value);
    // The constant has been dealt with above, so national rules replace only the function form;
    // the row then shows no number at all.
    if (national) return Nad_Print_Value("%s s. NA-DE", symbol);
    // Reached with any switch other than 1, not just with 2.
    return Nad_Print_Value(Nad_Print_Value("%s%s", symbol, function), value);
}

// The function factor of ν with switch 2.
const char* Nu_Function(int sw) { return sw == 2 ? "(1 - f" NAD_PRINT_SUB("ck") "/250)"_ct : ""; }

void Partial_Factors(FILE* f, const NAD_EC2_PARAMS* p, const int* r) {
    static const char* const kSituationMeanings[NAD_EC2_SITUATIONS] = {
        "ständige und vorübergehende Bemessungssituation"_ct, "Bemessungssituation für Ermüdung"_ct,
        "Bemessungssituation für Erdbeben"_ct, "außergewöhnliche Bemessungssituation"_ct};
    // One format for all rows of this group. Left-aligned numbers in five places keep the second
    // symbol in the same column from row to row.
    const char* const gamma_format = "γ" NAD_PRINT_SUB("c") " = %-5.2lf  γ" NAD_PRINT_SUB("s") " = %-5.2lf"_ct;
    // Without the building flag the bridge factors are taken for each situation printed. The
    // serviceability pair further down is the same for both kinds of structure.
    const double* gamma_c = r[kBuilding] ? p->gamma_c : p->gamma_c_bridge;
    const double* gamma_s = r[kBuilding] ? p->gamma_s : p->gamma_s_bridge;
    Nad_Print_Clause_Row(f, "2.4.2.4(1)", "", "Teilsicherheitsbeiwerte für Beton und Betonstahl"_ct);
    // Without the situations flag only index 0 is printed, the persistent and transient situation.
    const int situations = r[kSituations] ? NAD_EC2_SITUATIONS : 1;
    for (int i = 0; i < situations; ++i)
        Nad_Print_Clause_Row(f, "", Nad_Print_Value(gamma_format, gamma_c[i], gamma_s[i]), kSituationMeanings[i]);
    Nad_Print_Clause_Row(f, "2.4.2.4(2)", Nad_Print_Value(gamma_format, p->gamma_c_ser, p->gamma_s_ser),
                         "Grenzzustand der Gebrauchstauglichkeit");
}

void Prestress_Scatter(FILE* f, const NAD_EC2_PARAMS* p) {
    const char* const format = "P" NAD_PRINT_SUB("sup") " = %-5.2lf  P" NAD_PRINT_SUB("inf") " = %-5.2lf"_ct;
    Nad_Print_Clause_Row(f, "5.10.9(1)P", "", "Streuung der Vorspannkraft");
    Nad_Print_Clause_Row(f, "", Nad_Print_Value(format, p->r_sup_pre, p->r_inf_pre), "Sofortiger oder ohne Verbund");
    Nad_Print_Clause_Row(f, "", Nad_Print_Value(format, p->r_sup_post, p->r_inf_post), "Nachträglicher Verbund"_ct);
}

void Cover(FILE* f, const NAD_EC2_PARAMS* p) {
    // The value column serves as the head of a small table here: class, minimum cover and safety
    // element stand above the numbers that follow, so the blanks in this text belong together with
    // those in the format of the loop.
    Nad_Print_Clause_Row(f, "4.4.1.2(5)", "Exp.Kl.  C" NAD_PRINT_SUB("min,dur") "  Δc" NAD_PRINT_SUB("dur,γ") ""_ct,
                         "Mindestbetondeckung in Abhängigkeit von der"_ct);
    for (int i = 0; i < NAD_EC2_EXPOSURE_CLASSES; ++i) {
        const NAD_PRINT_VALUE value =
            Nad_Print_Value("%5s    %-5.2lf     %-5.2lf", p->exposure_names[i], p->c_min_dur[i], p->dc_dur_gamma[i]);
        // The meanings describe the columns and not the class of the row. Row 0 explains the
        // minimum cover; row 1 explains the safety element and carries its clause number; from row
        // 2 on there is no text.
        if (i == 0)
            Nad_Print_Clause_Row(f, "", value, "Expositionsklasse C" NAD_PRINT_SUB("min,dur") " [cm]"_ct);
        else if (i == 1)
            Nad_Print_Clause_Row(
                f, "4.4.1.2(6)", value,
                "Mindestbetondeckung: additives Sicherheitselement Δc" NAD_PRINT_SUB("dur,γ") " [cm]"_ct);
        else
            Nad_Print_Clause_Row(f, "", value, kNoMeaning);
    }
    // The blanks before the equals signs in this row and the next two make up for the subscripts:
    // 6 characters and 2 blanks, 7 and 1, 3 and 5, each time 8.
    Nad_Print_Clause_Row(f, "4.4.1.2(7)", Nad_Print_Value("Δc" NAD_PRINT_SUB("dur,st") "  = %-5.2lf"_ct, p->dc_dur_st),
                         "Mindestbetondeckung: Verwendung von rostfreiem Stahl [cm]");
    Nad_Print_Clause_Row(f, "4.4.1.2(8)", Nad_Print_Value("Δc" NAD_PRINT_SUB("dur,add") " = %-5.2lf"_ct, p->dc_dur_add),
                         "Mindestbetondeckung: Beton mit zusätzlichem Schutz [cm]"_ct);
    Nad_Print_Clause_Row(f, "4.4.1.3(1)P", Nad_Print_Value("Δc" NAD_PRINT_SUB("dev") "     = %-5.2lf"_ct, p->dc_dev),
                         "Vorhaltemaß für die Betondeckung [cm]"_ct);
}

void Redistribution(FILE* f, const NAD_EC2_PARAMS* p) {
    // Appended to k2 and k4 only, each under its own switch. The number format supplies the gap:
    // 1.25 fills four of its five places, and the bracket follows after the blank.
    const char* const function = "(0.6+0.0014/ε" NAD_PRINT_SUB("cu2") ")"_ct;
    Nad_Print_Clause_Row(f, "5.5(4)", Nad_Print_Value("k" NAD_PRINT_SUB("1") " = %-5.2lf"_ct, p->redist_k1),
                         "Umlagerung: Beiwerte zur Ermittlung des erlaubten");
    Nad_Print_Clause_Row(
        f, "",
        Nad_Print_Value("k" NAD_PRINT_SUB("2") " = %-5.2lf%s"_ct, p->redist_k2, p->sw_redist_k2 == 2 ? function : ""),
        "Umlagerungsverhältnisses"_ct);
    Nad_Print_Clause_Row(f, "", Nad_Print_Value("k" NAD_PRINT_SUB("3") " = %-5.2lf"_ct, p->redist_k3), kNoMeaning);
    Nad_Print_Clause_Row(
        f, "",
        Nad_Print_Value("k" NAD_PRINT_SUB("4") " = %-5.2lf%s"_ct, p->redist_k4, p->sw_redist_k4 == 2 ? function : ""),
        kNoMeaning);
    Nad_Print_Clause_Row(f, "", Nad_Print_Value("k" NAD_PRINT_SUB("5") " = %-5.2lf"_ct, p->redist_k5), kNoMeaning);
    Nad_Print_Clause_Row(f, "", Nad_Print_Value("k" NAD_PRINT_SUB("6") " = %-5.2lf"_ct, p->redist_k6), kNoMeaning);
}

void Slenderness(FILE* f, const NAD_EC2_PARAMS* p) {
    // Switch 1 prints the limit as a plain number. Otherwise, outside national rules, the value is
    // a numerator: 20 appears as "20.00 / n" with the exponent 1/2.
    Nad_Print_Clause_Row(f, "5.8.3.1(1)",
                         Switch_Value(p->sw_lambda_lim, p->national, "λ" NAD_PRINT_SUB("lim") ""_ct, " = %-5.2lf",
                                      " = %-5.2lf / n" NAD_PRINT_SUP("1/2") ""_ct, p->lambda_lim),
                         "Grenzwert der Schlankheit für Einzeldruckglieder"_ct);
}

void Shear(FILE* f, const NAD_EC2_PARAMS* p, const int* r) {
    if (r[kShear] && r[kBuilding])
        Nad_Print_EC2_Shear_Rows(f, "6.2.2(1)", p->c_rd_c, p->v_min, p->sw_v_min, p->k1_shear);
    // The single switch sw_nu decides for shear and torsion alike whether the number is the factor
    // itself or is multiplied by (1 - fck/250).
    if (r[kShear])
        Nad_Print_Clause_Row(
            f, "6.2.2(6)",
            Nad_Print_Value("ν" NAD_PRINT_SUB("V") " = %-5.3lf%s"_ct, p->nu_shear, Nu_Function(p->sw_nu)),
            "Festigkeitsabminderungsbeiwert für Querkraft"_ct);
    // Torsion stands between two shear clauses, which is why the shear flag is tested before and
    // after it instead of once around the whole group.
    if (r[kTorsion])
        Nad_Print_Clause_Row(
            f, "6.3.2(4)",
            Nad_Print_Value("ν" NAD_PRINT_SUB("T") " = %-5.3lf%s"_ct, p->nu_torsion, Nu_Function(p->sw_nu)),
            "Festigkeitsabminderungsbeiwert für Torsion"_ct);
    // All rows from here on hang on the shear flag, so flanges and joints are dropped with it,
    // whatever their own flags say.
    if (!r[kShear]) return;
    // Strut angle and maximum shear are tied to the building flag; the flange and joint rows below
    // are not.
    if (r[kBuilding]) {
        Nad_Print_EC2_Strut_Rows(f, p->cot_theta_min, p->cot_theta_max);
        Nad_Print_EC2_Max_Shear_Rows(f, "6.2.3(3)", p->alpha_cw, p->nu1, p->sw_nu1);
    }
    if (r[kFlanges]) {
        Nad_Print_Clause_Row(
            f, "6.2.4(4)",
            Nad_Print_Value("cot " CT_BYTE_THETA_ALT NAD_PRINT_SUB("fz") " = %-5.2lf"_ct, p->cot_theta_f_tension),
            "Anschlüsse: Druckstrebenneigung für Zuggurte"_ct);
        Nad_Print_Clause_Row(
            f, "",
            Nad_Print_Value("cot " CT_BYTE_THETA_ALT NAD_PRINT_SUB("fd") " = %-5.2lf"_ct, p->cot_theta_f_compression),
            "Anschlüsse: Druckstrebenneigung für Druckgurte"_ct);
        Nad_Print_Clause_Row(f, "6.2.4(6)", Nad_Print_Value("k = %-5.2lf", p->k_flange),
                             "Anschlüsse: Beiwert für die aufnehmbare Zugspannung ohne"_ct);
        Nad_Print_Meaning_Line(f, "Anschlussbewehrung");
    }
    if (r[kJoints]) {
        const char* const lead = "Fugen: Rauhigkeitsbeiwerte für "_ct;
        for (int i = 0; i < NAD_EC2_SURFACES; ++i) {
            // Row 0 prints the lead text, the others an empty text padded to its visible length,
            // so that the surface names line up. The format adds the ending, so surface_names has
            // to hold the bare stem: "glatt" becomes "glatte Fugen".
            const NAD_PRINT_VALUE meaning =
                Nad_Print_Value("%-*s%se Fugen", MT_String_Length(lead), i == 0 ? lead : "", p->surface_names[i]);
            Nad_Print_Clause_Row(f, i == 0 ? "6.2.5(1)" : "",
                                 Nad_Print_Value("c = %-4.2lf, μ = %-4.2lf, ν = %-4.2lf"_ct, p->joint_c[i],
                                                 p->joint_mu[i], p->joint_nu[i]),
                                 meaning);
        }
    }
}

void Fatigue_And_Cracks(FILE* f, const NAD_EC2_PARAMS* p, const int* r) {
    if (r[kFatigue])
        Nad_Print_Clause_Row(f, "6.8.4(1)", Nad_Print_Value("γ" NAD_PRINT_SUB("F,fat") " = %-5.2lf"_ct, p->gamma_F_fat),
                             "Ermüdung: Sicherheitsbeiwert für die Einwirkungen"_ct);
    // The factor for the actions above is printed for any structure, this row for buildings only.
    if (r[kFatigue] && r[kBuilding]) Nad_Print_EC2_Fatigue_Row(f, "6.8.7(1)", p->k1_fatigue);
    if (r[kCrackWidth]) {
        // The sentence breaks off at "bei", so each row that uses it needs the meaning line after
        // it. It is printed twice, once for k3 and once for k4.
        const char* const meaning = "Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei";
        Nad_Print_Clause_Row(f, "7.3.4(3)", Nad_Print_Value("k" NAD_PRINT_SUB("3") " = %-5.2lf"_ct, p->k3_crack),
                             meaning);
        Nad_Print_Meaning_Line(f, "abgeschlossenem Rissbild");
        Nad_Print_Clause_Row(f, "", Nad_Print_Value("k" NAD_PRINT_SUB("4") " = %-5.3lf"_ct, p->k4_crack), meaning);
        Nad_Print_Meaning_Line(f, "abgeschlossenem Rissbild");
    }
    if (r[kDeflection]) {
        // The explanation is spread over rows 0 and 1, and the clause number stands in row 0 only;
        // the remaining systems show just their value.
        for (int i = 0; i < NAD_EC2_SYSTEMS; ++i) {
            const char* meaning = kNoMeaning;
            if (i == 0) meaning = "Verformungen ohne direkte Berechnung (Biegeschlankheit):";
            if (i == 1) meaning = "Beiwert zur Berücksichtigung des statischen Systems"_ct;
            // The name is formatted inside the subscript and padded to 11 places. The longest
            // names have 10 letters, so the equals signs line up.
            Nad_Print_Clause_Row(
                f, i == 0 ? "7.4.2(2)" : "",
                Nad_Print_Value("K" NAD_PRINT_SUB("%-11.11s") " = %-5.2lf"_ct, kSystems[i], p->K_system[i]), meaning);
        }
    }
    if (r[kBarSpacing]) {
        // The symbol k1 stands for different fields in this table: this clause takes k1_anchorage,
        // while the redistribution rows print redist_k1.
        Nad_Print_Clause_Row(f, "8.2(2)", Nad_Print_Value("k" NAD_PRINT_SUB("1") " = %-5.2lf"_ct, p->k1_anchorage),
                             "Stababstände: Beiwert für den lichten Abstand zwischen"_ct);
        Nad_Print_Meaning_Line(f, "parallelen Betonstählen oder Stahllagen"_ct);
    }
}

void Detailing(FILE* f, const NAD_EC2_PARAMS* p, const int* r) {
    if (r[kBeams]) {
        const char* const meaning = "Mindestbewehrung für Balken und Platten [cm²]"_ct;
        // With switch 1 the value is an area in cm². In the function form it is a coefficient:
        // 0.26 is printed in front of fctm/fyk bt d.
        const NAD_PRINT_VALUE value =
            Switch_Value(p->sw_as_min_beam, p->national, "A" NAD_PRINT_SUB("s,min") ""_ct, " = %-5.2lf cm²"_ct,
                         " = %5.2lf f" NAD_PRINT_SUB("ctm") "/f" NAD_PRINT_SUB("yk") " b" NAD_PRINT_SUB("t") " d"_ct,
                         p->as_min_beam);
        // Repeats the decision made in Switch_Value. A constant or a reference to the annex needs
        // one row; only the function form gets a second row with the lower bound, and the meaning
        // moves down to that row. If the order of cases in Switch_Value changes, this test has to
        // follow.
        if (p->sw_as_min_beam == 1 || p->national) {
            Nad_Print_Clause_Row(f, "9.2.1.1(1)", value, meaning);
        } else {
            Nad_Print_Clause_Row(f, "9.2.1.1(1)", value, kNoMeaning);
            // The lower bound is the standard's fixed coefficient, whatever the part holds.
            Nad_Print_Clause_Row(f, "", CT_BYTE_GE_LIST " 0.0013 b" NAD_PRINT_SUB("t") " d"_ct, meaning);
        }
    }
    if (r[kSupportMoments]) {
        Nad_Print_Clause_Row(f, "9.2.1.2(1)", Nad_Print_Value("β" NAD_PRINT_SUB("1") " = %-5.2lf"_ct, p->beta1),
                             "Mindeststützmomente an gelenkigen Endauflagern:"_ct);
        Nad_Print_Meaning_Line(f, "Anteil des größten Feldmoments am Stützmoment"_ct);
    }
    if (r[kAnchorage]) {
        Nad_Print_Clause_Row(f, "9.2.1.4(1)", Nad_Print_Value("β" NAD_PRINT_SUB("2") " = %-5.2lf"_ct, p->beta2),
                             "Verankerung der unteren Bewehrung an Endauflagern:");
        Nad_Print_Meaning_Line(f, "Mindestanteil der größten Feldbewehrung an der unteren Bew."_ct);
    }
    // Printed with three decimals because the value is a small ratio or coefficient: 0.08 appears
    // as 0.080, and a value such as 0.0015 would lose even more with two.
    if (r[kShearReinforcement])
        Nad_Print_Clause_Row(f, "9.2.2(5)",
                             Switch_Value(p->sw_rho_w_min, p->national, "ρ" NAD_PRINT_SUB("w,min") ""_ct, " = %-5.3lf",
                                          " = %5.3lf f" NAD_PRINT_SUB("ck")
                                              NAD_PRINT_SUP("1/2") " / f" NAD_PRINT_SUB("yk") ""_ct,
                                          p->rho_w_min),
                             "Mindestbewehrungsgrad der Querkraftbewehrung");
    // The column rows need the building flag as well, unlike the beam and wall rows around them.
    if (r[kColumns] && r[kBuilding])
        Nad_Print_EC2_Column_Rows(f, p->as_min_column, p->sw_as_min_column, p->as_min_column_lower);
    // The constant is printed with two decimals, the factor of Ac with three, since 0.002 would
    // otherwise read 0.00.
    if (r[kWalls])
        Nad_Print_Clause_Row(f, "9.6.2(1)",
                             Switch_Value(p->sw_as_vmin_wall, p->national, "A" NAD_PRINT_SUB("s,vmin") ""_ct,
                                          " = %-5.2lf", " = %5.3lf A" NAD_PRINT_SUB("c") ""_ct, p->as_vmin_wall),
                             "Vertikale Mindestbewehrung für Wände [cm²]"_ct);
}

// ν_l and ν_1l of lightweight concrete: a constant times η1, or with switch 2 a function
// of f_lck.
NAD_PRINT_VALUE Lightweight_Nu(const char* index, double value, int sw) {
    // Both forms keep η1; switch 2 only adds the term with flck. A value of 0.5 reads "0.500 η1 (1
    // - flck/250)" with it and "0.500 η1" without. The index is an argument so that νl and ν1l
    // share the code.
    if (sw == 2)
        return Nad_Print_Value("ν" LQT_IC_SUBSCRIPT "%s" LQT_IC_REGULAR
                               " = %5.3lf η" NAD_PRINT_SUB("1") " (1 - f" NAD_PRINT_SUB("lck") "/250)"_ct,
                               index, value);
    return Nad_Print_Value("ν" LQT_IC_SUBSCRIPT "%s" LQT_IC_REGULAR " = %-5.3lf η" NAD_PRINT_SUB("1") ""_ct, index,
                           value);
}

void Lightweight_And_Plain(FILE* f, const NAD_EC2_PARAMS* p, const int* r) {
    if (r[kLightweight]) {
        Nad_Print_Clause_Row(f, "11.3.5(1)",
                             Nad_Print_Value(NAD_PRINT_ALPHA NAD_PRINT_SUB("lcc") " = %-5.2lf"_ct, p->alpha_lcc),
                             "Leichtbeton: Abminderungsbeiwert für die Betondruckfestigkeit"_ct);
        Nad_Print_Clause_Row(f, "11.3.5(2)",
                             Nad_Print_Value(NAD_PRINT_ALPHA NAD_PRINT_SUB("lct") " = %-5.2lf"_ct, p->alpha_lct),
                             "Leichtbeton: Abminderungsbeiwert für die Betonzugfestigkeit"_ct);
    }
    if (r[kLightweightShear]) {
        Nad_Print_Clause_Row(
            f, "11.6.1(1)",
            Nad_Print_Value("C" NAD_PRINT_SUB("lRd,c") " = %4.2lf / γ" NAD_PRINT_SUB("c") ""_ct, p->c_lrd_c),
            "Leichtbeton: Beiwerte zur Ermittlung des Querkraftwiderstandes");
        // With switch 1 the value is the minimum itself. Otherwise it is the coefficient of k to
        // the power 3/2 and the root of flck, printed with four decimals: 0.028 appears as 0.0280.
        if (p->sw_v_l_min == 1)
            Nad_Print_Clause_Row(f, "", Nad_Print_Value("ν" NAD_PRINT_SUB("l,min") " = %-5.3lf"_ct, p->v_l_min),
                                 kNoMeaning);
        else
            Nad_Print_Clause_Row(f, "",
                                 Nad_Print_Value("ν" NAD_PRINT_SUB("l,min") " = %6.4lf k" NAD_PRINT_SUP(
                                                     "3/2") " f" NAD_PRINT_SUB("lck") NAD_PRINT_SUP("1/2") ""_ct,
                                                 p->v_l_min),
                                 kNoMeaning);
        Nad_Print_Clause_Row(f, "", Nad_Print_Value("k" NAD_PRINT_SUB("l1") " = %4.2lf"_ct, p->k_l1), kNoMeaning);
        Nad_Print_Clause_Row(f, "11.6.1(2)", Lightweight_Nu("l", p->nu_l_shear, p->sw_nu_l),
                             "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft"_ct);
    }
    // Torsion has a value of its own but shares the switch sw_nu_l with the shear row before it,
    // so both take the same form.
    if (r[kLightweightTorsion])
        Nad_Print_Clause_Row(f, "", Lightweight_Nu("l", p->nu_l_torsion, p->sw_nu_l),
                             "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion"_ct);
    // The shear flag is tested again because the torsion row has to stand between 11.6.1 and
    // 11.6.2.
    if (r[kLightweightShear]) {
        Nad_Print_Clause_Row(f, "11.6.2(1)", Lightweight_Nu("1l", p->nu1_l, p->sw_nu1_l),
                             "Leichtbeton: Beiwert zur Ermittlung der maximalen");
        Nad_Print_Meaning_Line(f, "Querkrafttragfähigkeit"_ct);
    }
    if (r[kPlain]) {
        Nad_Print_Clause_Row(f, "12.3.1(1)",
                             Nad_Print_Value(NAD_PRINT_ALPHA NAD_PRINT_SUB("cc,pl") " = %-5.2lf"_ct, p->alpha_cc_pl),
                             "unbew.Beton: Abminderungsbeiwert für die Betondruckfestigkeit"_ct);
        Nad_Print_Clause_Row(f, "",
                             Nad_Print_Value(NAD_PRINT_ALPHA NAD_PRINT_SUB("ct,pl") " = %-5.2lf"_ct, p->alpha_ct_pl),
                             "unbew.Beton: Abminderungsbeiwert für die Betonzugfestigkeit"_ct);
    }
    if (r[kPlainShear]) {
        // The national flag alone decides here; no switch is involved. The annex text is passed as
        // an argument to "%s", so it is not itself read as a format.
        const NAD_PRINT_VALUE value = p->national ? Nad_Print_Value("%s", "k" NAD_PRINT_SUB("p") " s. NA-DE"_ct)
                                                  : Nad_Print_Value("k" NAD_PRINT_SUB("p") " = %-5.2lf"_ct, p->k_p);
        Nad_Print_Clause_Row(f, "12.6.3(2)", value, "unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung");
        Nad_Print_Meaning_Line(f, "bei der Querkraftbemessung");
    }
}

} // namespace

void Print_NAD_EC2_1_Parameter(FILE* f) {
    const C_Zahlenformat c_numbers; // a decimal point whatever the process locale
    // Makes its own checks and fills the flags itself, so it also works when it is called directly
    // and not through Print_NAD_EC2_Parameter.
    if (!f) return;
    const NAD_EC2_PARAMS* p = NAD_Get_EC2();
    if (!p) return;
    // Has to run before the first flag is read. r merely points at the shared array, so another
    // run during the print would change what the helpers see.
    NAD_EC2_Relevance();
    const int* r = NAD_EC2_RELEVANT;
    Nad_Print_Standard_Title(f, kStandardEN1992_1_1);
    // The head leaves its block open. Everything up to the end marker at the bottom must be rows
    // of this table; a block started in between would land inside it.
    Nad_Print_Clause_Table_Head(f);
    if (r[kPartialFactors]) Partial_Factors(f, p, r);
    // The scatter of the prestressing force appears for bridges only, and only along with the
    // partial factors.
    if (r[kPartialFactors] && r[kBridges]) Prestress_Scatter(f, p);
    if (r[kAlphaCc] && r[kBuilding])
        Nad_Print_Clause_Row(f, "3.1.6(1)P",
                             Nad_Print_Value(NAD_PRINT_ALPHA NAD_PRINT_SUB("cc") " = %-5.2lf"_ct, p->alpha_cc),
                             "Abminderungsbeiwert für die Betondruckfestigkeit"_ct);
    if (r[kAlphaCt] && r[kBuilding])
        Nad_Print_Clause_Row(f, "3.1.6(2)P",
                             Nad_Print_Value(NAD_PRINT_ALPHA NAD_PRINT_SUB("ct") " = %-5.2lf"_ct, p->alpha_ct),
                             "Abminderungsbeiwert für die Betonzugfestigkeit"_ct);
    if (r[kCover]) Cover(f, p);
    // The field holds the denominator of the inclination: 200 is printed as 1/200, without
    // decimals.
    if (r[kImperfections])
        Nad_Print_Clause_Row(
            f, "5.2(6)", Nad_Print_Value(CT_BYTE_THETA_ALT NAD_PRINT_SUB("0") " = 1/%-5.0lf"_ct, p->theta0_denominator),
            "Imperfektion: Grundwert der Schiefstellung");
    if (r[kRedistribution]) Redistribution(f, p);
    if (r[kSlenderness]) Slenderness(f, p);
    if (r[kGammaCE]) {
        Nad_Print_Clause_Row(f, "5.8.6(3)", Nad_Print_Value("γ" NAD_PRINT_SUB("cE") " = %-5.2lf"_ct, p->gamma_cE),
                             "Teilsicherheitsbeiwert für den E-Modul beim Nachweis"_ct);
        Nad_Print_Meaning_Line(f, "der Knicksicherheit (Th. II. O. im Zust. 2)");
    }
    Shear(f, p, r);
    Fatigue_And_Cracks(f, p, r);
    Detailing(f, p, r);
    Lightweight_And_Plain(f, p, r);
    Fprintf_If_Open(f, "#END_OF_TEXT\n");
}

void Print_NAD_EC2_Parameter(FILE* f) {
    const C_Zahlenformat c_numbers; // a decimal point whatever the process locale
    // Tested before the first layout record, so that without a parameter set not even the heading
    // is written.
    if (!f || !NAD_Get_EC2()) return;
    LQT_setFlags(f, kPrintFlags);
    LQT_reserveSpaceCM(f, kPrintReserveCM);
    Nad_Print_Selected_Heading(f);
    NAD_EC2_Relevance();
    Print_NAD_EC2_1_Parameter(f);
    // Fire and bridges are independent of each other, so the clause table can be followed by
    // either, both or neither. The flags are read after that table, which has filled the array
    // once more.
    if (NAD_EC2_RELEVANT[kFire]) Print_NAD_EC2_Fire_Parameter(f);
    if (NAD_EC2_RELEVANT[kBridges]) Print_NAD_EC2_Bridge_Parameter(f);
}

// The bridge block of the concrete sheet (EN 1992-2).
#include "core_charset.h"
#include "nad_ec2_sheet.h"
#include "nad_ec2_sheet_rows.h"
#include "nad_sheet_common.h"
#include "screen_text.h"
#include "view_area.h"

namespace {

void Bridge_Partial_Factors(NAD_EC2_PAGE& g) {
    NAD_EC2_PARAMS* p = g.p;
    Ec2_Situation_Factors(g, "Beton und Betonstahl nach Tab. 2.1DE", p->gamma_c_bridge, p->gamma_s_bridge);
    Ec2_Row(g, 23, "5.10.9", {"Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit"_ct});
    const int y = Ec2_Row(g, 24, "(1)P", {});
    // Continues the two-line text of the row above: that row is 23 high with lines at -5 and 6, so
    // -5 here comes out as its third line at 18. Passed to Ec2_Row as a single text it would sit 5
    // lower.
    Ec2_Text(g, NAD_SHEET_X_EXPLANATION, y - 5, "und der Ermüdung"_ct, NAD_SHEET_SMALL_FONT);
    NAD_Sheet_Symbol(g.area, 97, y, "r", "   sup");
    NAD_Sheet_Symbol(g.area, 156, y, "r", "   inf");
    Ec2_Rule(g, NAD_SHEET_X_PARAMETER, 186, y + 7);
    int row = Ec2_Row(g, 18, nullptr, {"sofortiger oder ohne Verbund"});
    Ec2_Field(g, 76, row, &p->r_sup_pre);
    Ec2_Field(g, 136, row, &p->r_inf_pre);
    if (g.r[1]) {
        row = Ec2_Row(g, 18, nullptr, {"Nachträglicher Verbund"_ct});
        Ec2_Field(g, 76, row, &p->r_sup_post);
        Ec2_Field(g, 136, row, &p->r_inf_post);
        g.y += 7;
    }
}

void Bridge_Shear(NAD_EC2_PAGE& g) {
    NAD_EC2_PARAMS* p = g.p;
    Ec2_Row(g, 23, "6.2.2", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
    int y = Ec2_Row(g, 23, "(101)", {"Beiwerte zur Ermittlung des", "Querkraftwiderstandes"});
    NAD_Sheet_Symbol(g.area, NAD_SHEET_X_PARAMETER, y, "C", "   Rd,c");
    Ec2_Field(g, 121, y, &p->c_rd_c_bridge);
    Ec2_Text(g, 165, y, "/", NAD_SHEET_FONT);
    NAD_Sheet_Symbol(g.area, 171, y, "γ"_ct, nullptr);
    Ec2_Text(g, 186, y + 2, "c", NAD_SHEET_SMALL_FONT);
    NAD_EC2_SWITCH_ROW v{nullptr, "ν"_ct, "   min", &p->v_min_bridge, &p->sw_v_min_bridge, 41};
    v.constant_format = "%5.3f";
    v.function_format = "%6.4f";
    v.function_x = 121;
    v.short_text = true;
    v.picture = &NAD_EC2_FUNC2A;
    y = Ec2_Switch_Row(g, v);
    // The 18 repeats kEc2SwitchLine of the sheet: in the function form the field for x stands on
    // the second toggle line, at x 121, and the divisor must follow it there. In the constant form
    // no divisor is drawn.
    if (p->sw_v_min_bridge == 2) Ec2_Over_Gamma_C(g, 178, y + 18);
    Ec2_Value_Row(g, 24, nullptr, "k", "   1", &p->k1_shear_bridge, {});

    // 6.2.3 with the rows (103) and ν1 without a picture
    Ec2_Shear_With_Reinforcement(g, "(103)", &p->cot_theta_min_bridge, &p->cot_theta_max_bridge, &p->alpha_cw_bridge,
                                 &p->nu1_bridge, &p->sw_nu1_bridge, nullptr);
}

void Bridge_Stresses(NAD_EC2_PAGE& g) {
    NAD_EC2_PARAMS* p = g.p;
    const int y = Ec2_Row(g, 23, "7.2", {});
    Ec2_Text(g, NAD_SHEET_X_EXPLANATION, y - 5, "Begrenzung der Spannungen", NAD_SHEET_SMALL_FONT);
    struct Limit {
        const char* chapter;
        const char* subscript;
        // The lists refer to backing arrays that live as long as limits does, because they are
        // initialised in place; a Limit copied out of this function would be left with a dangling
        // list.
        std::initializer_list<const char*> explanation;
    };
    const Limit limits[5] = {
        {"(102)", "   1", {"Faktor für zulässige"_ct, "Betondruckspannung"}},
        {"(3)", "   2", {"Faktor fü Betondruckspannung"_ct, "(lineares Kriechen)"}},
        {"(5)", "   3", {"Faktor fü Stahlspannung"_ct}},
        {"(5)", "   4", {"Faktor fü Stahlspannung"_ct, "(infolge indirekter Einwirkung)"}},
        {"(5)", "   5", {"Faktor fü Spannstahlspannung"_ct}},
    };
    // The subscript is one more than the element: the row of k3 edits stress_k_bridge[2]. The rows
    // of limits therefore have to stay in array order.
    for (int i = 0; i < 5; ++i)
        Ec2_Value_Row(g, 34, limits[i].chapter, "k", limits[i].subscript, &p->stress_k_bridge[i],
                      limits[i].explanation);
}

} // namespace

// Edits the bridge's own members under the same relevance flags as the building block, so a flag
// such as r[10] can open rows in both blocks while the members behind them differ. r[2] opens two
// places here: the factor for the compressive strength and the stress limits.
void Ec2_Bridge_Table(NAD_EC2_PAGE& g) {
    NAD_EC2_PARAMS* p = g.p;
    const int* r = g.r;
    if (r[0]) Bridge_Partial_Factors(g);
    // Either row needs the heading, so it is tested with both flags, and each row again with its
    // own.
    if (r[2] || r[3]) {
        Ec2_Row(g, 23, "3.1.6", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
        if (r[2])
            Ec2_Value_Row(g, 34, "(101)P", NAD_SHEET_ALPHA ""_ct, "   cc", &p->alpha_cc_bridge,
                          {"Abminderungsbeiwert für die"_ct, "Betondruckfestigkeit"_ct});
        if (r[3])
            Ec2_Value_Row(g, 50, "(102)P", NAD_SHEET_ALPHA ""_ct, "   ct", &p->alpha_ct_bridge,
                          {"Abminderungsbeiwert für die"_ct, "Betonzugfestigkeit"});
    }
    if (r[10]) Bridge_Shear(g);
    if (r[17]) {
        Ec2_Row(g, 36, "6.8.7", {"Nachweis gegen Ermüdung des"_ct, "Betons unter Druck- oder", "Querkraftbeanspruchung"});
        Ec2_Value_Row(g, 30, "(101)", "k", "   1", &p->k1_fatigue_bridge,
                      {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
    }
    if (r[2]) Bridge_Stresses(g);
    // The row function is shared with the building block and gets the bridge members, so a change
    // of its layout shows in both blocks.
    if (r[25])
        Ec2_Column_Minimum(g, &p->as_min_column_bridge, &p->sw_as_min_column_bridge, &p->as_min_column_lower_bridge);
}

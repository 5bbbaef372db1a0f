/*
 * Turns the load cases marked in Lastauswahl into the rows of one collective, each with a gamma, a
 * psi and their product as factor. Build_Udef_Lkom_Table looks for special and earthquake loads,
 * lets Choose pick the factor tables for the rule, shows the warning that goes with them and has
 * Fill_Udef_Lkom_Rows apply them; for some types it then corrects psi. The rules DIN1072 and
 * BRIDGE take their factors per load case from Nchw_Faktoren_nach_Anwendung instead, and need the
 * verification set beforehand. The rows returned are allocated here and pass to the caller; null
 * comes with a count of 0.
 */
#include "lkom_udef.h"

#include "anwendung_faktoren.h"
#include "core_charset.h"
#include "counted_alloc.h"
#include "extr_tabellen.h"
#include "faktoren_tabellen.h"
#include "lastauswahl.h"
#include "message_window.h"
#include "nad/nad_ec1.h"
#include "nad/nad_parameter_set.h"
#include "nchw_globals.h"

namespace {

// Not owned. It supplies the option values for the application rows, and without it
// Application_Lkom_Rows_If_Set gives none.
NCHW_DATA* g_nachweis = nullptr;
// The type of the collective being built: nonlinear types take imperfection rows.
const NCHW_TYP* g_type = nullptr;

// The type id that has its own branch under the Eurocode, both in the choice of tables and in the
// treatment of the finished rows.
constexpr int kUdefFatigueType = 43;
// The place in the psi tables at which psi_mode_wind decides instead of psi_mode.
constexpr int kUdefWindCategoryIndex = 7;

bool Is_One_Of(int id, std::initializer_list<int> ids) {
    for (int i : ids)
        if (i == id) return true;
    return false;
}

// Pointers to global tables, not owned. A gamma table is indexed by the action's code (code 1 at
// 0, code 2 at 1 and so on), a psi table by its category from 0 to 10. base multiplies each gamma
// of a load case.
struct Tables {
    const double* gamma_sup = nullptr;
    const double* gamma_inf = nullptr;
    const double* psi_dom = nullptr;
    const double* psi_sub = nullptr;
    double base = 1.0;
};

enum class Warning { none, special, special_18800, earthquake, serviceability, fatigue };

// A set other than 0, 1 or 2 gives null, and Build_Udef_Lkom_Table then returns no rows.
const double* By_Set(int s, const double* a, const double* b, const double* c) {
    return s == 0 ? a : s == 1 ? b : s == 2 ? c : nullptr;
}

// Applies to the DIN1045 tables psi_0, psi_1 and psi_2; the Eurocode tables are taken without this
// switch.
const double* Snow(const double* plain, const double* snow) { return Nchw_Snow_Above_1000() ? snow : plain; }

void Show_Special(int o, bool din18800) {
    Init_Message();
    Fill_Message("%s", "Einwirkungen vom Typ \"Sonderlast\" bewirken");
    Fill_Message("%s", din18800 ? "eine \"außergewöhnliche Kombination\"!"_ct
                                : "eine \"außergewöhnliche Bemessungssituation\"!"_ct);
    // Scan gives 2 once it has met a second special load, and only then is the longer warning
    // added.
    if (o == 2)
        for (const char* line : {" ", "------- WARNUNG: -------", "Es sind mehr als eine", "Sonderlasteinwirkung",
                                 "ausgewählt !?!"_ct, "-----------------------------"})
            Fill_Message("%s", line);
    Draw_Message();
}

void Show_Titled(std::initializer_list<const char*> lines) {
    Init_Message();
    Set_Message_Title("Warnung");
    for (const char* line : lines) Fill_Message("%s", line);
    Draw_Message();
}

void Show(Warning w, int o) {
    // Silence suppresses the message only; the tables have been chosen by then and stay as they
    // are.
    if (Extr_Silence()) return;
    switch (w) {
    case Warning::none: return;
    case Warning::special: Show_Special(o, false); return;
    case Warning::special_18800: Show_Special(o, true); return;
    case Warning::earthquake:
        Init_Message();
        Fill_Message("%s", "Einwirkungen vom Typ \"Erdbeben\" bewirken");
        Fill_Message("%s", "eine \"Erdbeben-Bemessungssituation\"!");
        Draw_Message();
        return;
    case Warning::serviceability:
        Show_Titled({"Sonderlasten werden beim", "Gebrauchstauglichkeitsnachweis", "i.d.R. nicht angesetzt!"});
        return;
    case Warning::fatigue:
        Show_Titled({"Sonder- und Erdbebenlasten werden", "beim Ermüdungsnachweis"_ct, "i.d.R. nicht angesetzt!"});
        return;
    }
}

Tables Serviceability(int rule, int combination) {
    const bool ec = rule == NCHW_RULE_EUROCODE;
    Tables t;
    t.gamma_sup = ec ? EC_gamma_sup_gebrauch : gamma_sup_gebrauch_allways;
    t.gamma_inf = ec ? EC_gamma_inf_gebrauch : gamma_inf_gebrauch_allways;
    const double* psi_x = ec ? Eurocode_psi_X : DIN1045_psi_X;
    const double* psi_0 = ec ? Eurocode_psi_0 : Snow(DIN1045_psi_0, DIN1045_psi_0snow);
    const double* psi_1 = ec ? Eurocode_psi_1 : Snow(DIN1045_psi_1, DIN1045_psi_1snow);
    const double* psi_2 = ec ? Eurocode_psi_2 : Snow(DIN1045_psi_2, DIN1045_psi_2snow);
    // The leading action takes psi_dom, the others psi_sub. A combination not named here clears
    // both gammas, which the caller takes as a sign to build no rows.
    if (combination == NCHW_COMB_RARE) t.psi_dom = psi_x, t.psi_sub = psi_0;
    else if (combination == NCHW_COMB_FREQUENT) t.psi_dom = psi_1, t.psi_sub = psi_2;
    else if (combination == NCHW_COMB_QUASI_PERMANENT) t.psi_dom = t.psi_sub = psi_2;
    else t.gamma_sup = t.gamma_inf = nullptr;
    return t;
}

// The tables of the rule; no gamma_sup: none.
Tables Choose(const NCHW_TYP* type, int rule, int kind, int combination, int s, int o, int t, Warning* warning) {
    const int id = type->id;
    Tables r;
    *warning = Warning::none;
    // Within a rule the first branch that fits wins, so the order of the tests decides what
    // happens when a special load, an earthquake and a particular type come together.
    switch (rule) {
    case NCHW_RULE_DIN1055:
        if (kind == NCHW_KIND_SERVICEABILITY) {
            if (o) *warning = Warning::serviceability;
            return Serviceability(rule, combination);
        }
        if (kind != NCHW_KIND_ULTIMATE) return r;
        // Both kinds of load share the gamma tables. A special load lets the leading action take
        // psi_1, an earthquake alone gives psi_2 to all; with both marked the special load
        // decides, for the warning too.
        if (o || t) {
            r.gamma_sup = By_Set(s, DIN1045_gamma_sup1_linear_spec, DIN1045_gamma_sup1_linear_spe1,
                                 DIN1045_gamma_sup1_linear_spe2);
            r.gamma_inf = By_Set(s, DIN1045_gamma_inf1_linear_spec, DIN1045_gamma_inf1_linear_spe1,
                                 DIN1045_gamma_inf1_linear_spe2);
            r.psi_sub = Snow(DIN1045_psi_2, DIN1045_psi_2snow);
            r.psi_dom = o ? Snow(DIN1045_psi_1, DIN1045_psi_1snow) : r.psi_sub;
            *warning = o ? Warning::special : Warning::earthquake;
        } else if (type->comb_preset == 1) {
            r.gamma_sup = DIN1045_gamma_sup1_linear_mued;
            r.gamma_inf = DIN1045_gamma_inf1_linear_mued;
            r.psi_dom = r.psi_sub = DIN1045_psi_mued;
        } else if (Is_One_Of(id, {71, 72, 124, 81, 82})) {
            // These types use the special tables even without a special load marked, and always
            // the first set, whatever s is. For 81 and 82 the leading action takes psi_2 as well.
            r.gamma_sup = DIN1045_gamma_sup1_linear_spec;
            r.gamma_inf = DIN1045_gamma_inf1_linear_spec;
            r.psi_sub = Snow(DIN1045_psi_2, DIN1045_psi_2snow);
            r.psi_dom = Is_One_Of(id, {81, 82}) ? r.psi_sub : Snow(DIN1045_psi_1, DIN1045_psi_1snow);
        } else {
            // A calc_mode of 2 changes gamma_sup only; gamma_inf comes from the linear tables
            // either way.
            r.gamma_sup = type->calc_mode == 2 ? By_Set(s, DIN1045_gamma_sup1_nonlin_norm, DIN1045_gamma_sup1_nonlin_nor1,
                                                        DIN1045_gamma_sup1_nonlin_nor2)
                                               : By_Set(s, DIN1045_gamma_sup1_linear_norm, DIN1045_gamma_sup1_linear_nor1,
                                                        DIN1045_gamma_sup1_linear_nor2);
            r.gamma_inf = By_Set(s, DIN1045_gamma_inf1_linear_norm, DIN1045_gamma_inf1_linear_nor1,
                                 DIN1045_gamma_inf1_linear_nor2);
            r.psi_dom = DIN1045_psi_X;
            r.psi_sub = Snow(DIN1045_psi_0, DIN1045_psi_0snow);
        }
        return r;
    case NCHW_RULE_EUROCODE:
        if (kind == NCHW_KIND_SERVICEABILITY) {
            if (o) *warning = Warning::serviceability;
            return Serviceability(rule, combination);
        }
        if (kind != NCHW_KIND_ULTIMATE) return r;
        if (id == kUdefFatigueType) {
            // This type is tested before the loads, so a special load or an earthquake changes
            // only the warning here, not the tables.
            if (o || t) *warning = Warning::fatigue;
            r.gamma_sup = EC_gamma_sup_gebrauch;
            r.gamma_inf = EC_gamma_inf_gebrauch;
            r.psi_dom = Eurocode_psi_1;
            r.psi_sub = Eurocode_psi_2;
        } else if (Is_One_Of(id, {214, 224, 81, 82}) || o) {
            // The listed types would get these tables anyway, so the warning appears only where
            // the marked load has brought them about.
            if (o && !Is_One_Of(id, {214, 224, 81, 82})) *warning = Warning::special;
            r.gamma_sup = Eurocode_gamma_sup1_spec;
            r.gamma_inf = Eurocode_gamma_inf1_spec;
            r.psi_dom = Eurocode_psi_1;
            r.psi_sub = Eurocode_psi_2;
        } else if (t) {
            *warning = Warning::earthquake;
            r.gamma_sup = EC_gamma_sup_erdbeben;
            r.gamma_inf = EC_gamma_inf_erdbeben;
            r.psi_dom = r.psi_sub = EC_psi_2_erdbeben;
        } else {
            r.gamma_sup = Eurocode_gamma_sup1_norm;
            r.gamma_inf = Eurocode_gamma_inf1_norm;
            r.psi_dom = Eurocode_psi_X;
            r.psi_sub = Eurocode_psi_0;
        }
        return r;
    case NCHW_RULE_DIN18800:
        // Kind, combination and gamma set play no part under this rule, and an earthquake without
        // a special load keeps the normal tables.
        if (o) {
            *warning = Warning::special_18800;
            r.gamma_sup = DIN18800_gamma_sup1_spec;
            r.gamma_inf = DIN18800_gamma_inf1_spec;
            r.psi_dom = r.psi_sub = DIN18800_psi_H;
        } else {
            r.gamma_sup = DIN18800_gamma_sup1_norm;
            r.gamma_inf = DIN18800_gamma_inf1_norm;
            r.psi_dom = DIN18800_psi_N;
            r.psi_sub = DIN18800_psi_H;
        }
        return r;
    case NCHW_RULE_CHARACTERISTIC:
        r.gamma_sup = id == 2 ? gamma_altenorm_NCHW002_sup
                      : id == 1 || id == 9 ? gamma_altenorm_NCHW001_sup
                                           : gamma_altenorm_allways_sup;
        r.gamma_inf = gamma_altenorm_allways_inf;
        r.psi_dom = r.psi_sub = DIN1045_psi_X;
        // Fill_Udef_Lkom_Rows looks up no psi under this rule, so a load case's factor is its
        // gamma times this base.
        r.base = type->char_factor;
        return r;
    default: return r;
    }
}

NCHW_LKOM_ROW* New_Rows(int n) {
    // Room for at least one row, so that a count of 0 does not ask for an empty block.
    return static_cast<NCHW_LKOM_ROW*>(
        Dbg_Malloc(__FILE__, __LINE__, "LKOM", sizeof(NCHW_LKOM_ROW) * static_cast<size_t>(n > 0 ? n : 1)));
}

void Release_Udef(void* p) { Dbg_Free(__FILE__, __LINE__, "LKOM", p); }

// An upper bound for the rows: marked imperfections count even if the type takes none, and load
// cases that are skipped later count too.
int Count_Marked() {
    int n = 0;
    for (int i = 0; i < Lastauswahl.lastfall.count; ++i) n += Lastauswahl.lastfall.entries[i].selected ? 1 : 0;
    for (int i = 0; i < Lastauswahl.imperf.count; ++i) n += Lastauswahl.imperf.entries[i].selected ? 1 : 0;
    return n;
}

// o (special loads) and t (earthquake): 1 for a marked load case of such an action, 2
// when a second one of an action with a non-zero number follows.
void Scan(int* o, int* t) {
    *o = *t = 0;
    for (int i = 0; i < Lastauswahl.lastfall.count; ++i) {
        const SEL_LASTFALL& l = Lastauswahl.lastfall.entries[i];
        if (!l.selected || !l.action) continue;
        int* mark = l.action->code == SEL_CODE_SONDERLAST ? o : l.action->code == SEL_CODE_ERDBEBEN ? t : nullptr;
        if (!mark || *mark == 2) continue;
        // The first load case counts whatever its action's number. If a second follows, a number
        // of 4 raises the mark to 2, while a number of 0 leaves it at 1.
        if (*mark == 0) *mark = 1;
        else if (l.action->number != 0) *mark = 2;
    }
}

// Frees an empty array, so a caller gets either null with 0 or an array with at least one row.
NCHW_LKOM_ROW* Done(NCHW_LKOM_ROW* rows, int n, int* n_rows) {
    if (n == 0) {
        Release_Udef(rows);
        rows = nullptr;
    }
    if (n_rows) *n_rows = n;
    return rows;
}

} // namespace

// Keeps the pointer only, so the verification must live as long as rows are built with it; null
// switches the application rows off.
void Set_Udef_Lkom_Nachweis(NCHW_DATA* nachweis) { g_nachweis = nachweis; }
NCHW_DATA* Udef_Lkom_Nachweis() { return g_nachweis; }

NCHW_LKOM_ROW* Fill_Udef_Lkom_Rows(int rule, int lead, const double* gamma_inf, const double* gamma_sup,
                                   const double* psi_dom, const double* psi_sub, int* n_rows, double base) {
    if (n_rows) *n_rows = 0;
    // Reserved once for load cases and imperfections together; the loops below fill the array
    // without a further check of its size.
    const int reserved = Count_Marked();
    if (reserved == 0 || !gamma_inf || !gamma_sup || !psi_dom || !psi_sub) return nullptr;
    NCHW_LKOM_ROW* rows = New_Rows(reserved);
    if (!rows) return nullptr;
    int n = 0;
    for (int i = 0; i < Lastauswahl.lastfall.count; ++i) {
        const SEL_LASTFALL& l = Lastauswahl.lastfall.entries[i];
        const SEL_EINW* a = l.action;
        if (!l.selected || !a) continue;
        const int k = a->code;
        const int c = a->category_index;
        // Keeps the index into the psi tables at 10 or below; the lower end is checked where psi
        // is read.
        if (c > 10) continue;
        // psi starts at 1.0 and stays so for actions that take none from a table.
        NCHW_LKOM_ROW r{l.number, 1, 1.0, 0.0, 0.0};
        if (k == SEL_CODE_SONDERLAST || k == SEL_CODE_ERDBEBEN) {
            r.gamma = gamma_sup[5];
        } else if (k == 1) {
            // Code 1 is the only one that can take gamma_inf: a favourable load case gets it
            // together with marker 0.
            r.marker = l.unfavourable;
            r.gamma = l.unfavourable ? gamma_sup[0] : gamma_inf[0];
        } else if (k >= 2 && k <= 6) {
            // Codes 2 to 6 read places 1 to 5; place 0 belongs to code 1.
            r.gamma = gamma_sup[k - 1];
        } else {
            continue;
        }
        // The table's ψ at the action's category: leading or accompanying.
        const bool from_table = (rule == NCHW_RULE_DIN1055 || rule == NCHW_RULE_EUROCODE)
                                    ? (k == 2 || k == 4)
                                    : rule == NCHW_RULE_DIN18800 && ((k >= 2 && k <= 6) || k == SEL_CODE_ERDBEBEN);
        if (from_table) {
            // A negative category drops the row only where a psi has to be looked up; a load case
            // of code 1 with such a category keeps its row.
            if (c < 0) continue;
            // Under DIN18800 lead is a switch for the whole collective: 1 gives each action
            // psi_dom. Otherwise it is the index of the one leading action.
            const bool leading = rule == NCHW_RULE_DIN18800 ? lead == 1 : a->index == lead;
            r.psi = leading ? psi_dom[c] : psi_sub[c];
        }
        // base goes into gamma first, so the stored gamma and the factor agree: gamma 1.5, base
        // 1.1 and psi 0.7 give gamma 1.65 and factor 1.155.
        r.gamma *= base;
        r.factor = r.psi * r.gamma;
        rows[n++] = r;
    }
    // g_type is set only while Build_Udef_Lkom_Table is calling, so a direct call adds no
    // imperfections. They get the negative number, which tells them from load cases, and a factor
    // of 1 without base.
    if (g_type && g_type->calc_mode == 2)
        for (int i = 0; i < Lastauswahl.imperf.count; ++i)
            if (Lastauswahl.imperf.entries[i].selected)
                rows[n++] = NCHW_LKOM_ROW{-Lastauswahl.imperf.entries[i].number, 1, 1.0, 1.0, 1.0};
    return Done(rows, n, n_rows);
}

// Gives one row for each marked load case, also for those without factors, but none for
// imperfections.
NCHW_LKOM_ROW* Fill_Application_Lkom_Rows(const NCHW_TYP* type, int* n_rows, int lead) {
    if (n_rows) *n_rows = 0;
    int marked = 0;
    for (int i = 0; i < Lastauswahl.lastfall.count; ++i) marked += Lastauswahl.lastfall.entries[i].selected ? 1 : 0;
    if (marked == 0 || !type) return nullptr;
    NCHW_LKOM_ROW* rows = New_Rows(marked);
    if (!rows) return nullptr;
    const int* options = g_nachweis ? g_nachweis->option_value : nullptr;
    int n = 0;
    for (int i = 0; i < Lastauswahl.lastfall.count; ++i) {
        const SEL_LASTFALL& l = Lastauswahl.lastfall.entries[i];
        if (!l.selected) continue;
        NCHW_LKOM_ROW r{l.number, 0, 0.0, 0.0, 0.0};
        // Without a folder of a code above 100 there is nothing to look up, and the row stays with
        // marker and factors at 0.
        if (l.folder && l.folder->code > 100) {
            double psi_dom = 0, psi_sub = 0, gamma_sup = 0, gamma_inf = 0;
            Nchw_Faktoren_nach_Anwendung(type->id, l.folder->code, options, &psi_dom, &psi_sub, &gamma_sup,
                                         &gamma_inf);
            const bool favourable_permanent = l.action && l.action->code == 1 && !l.unfavourable;
            r.marker = favourable_permanent ? 0 : 1;
            r.gamma = favourable_permanent ? gamma_inf : gamma_sup;
            // A load case without an action cannot lead and takes psi_sub.
            r.psi = l.action && l.action->index == lead ? psi_dom : psi_sub;
            r.factor = r.psi * r.gamma;
        }
        rows[n++] = r;
    }
    return Done(rows, n, n_rows);
}

NCHW_LKOM_ROW* Application_Lkom_Rows_If_Set(const NCHW_TYP* type, int* n_rows, int lead) {
    if (!g_nachweis) {
        if (n_rows) *n_rows = 0;
        return nullptr;
    }
    return Fill_Application_Lkom_Rows(type, n_rows, lead);
}

NCHW_LKOM_ROW* Build_Udef_Lkom_Table(const NCHW_TYP* type, int* n_rows, int rule, int basis, int kind,
                                     int combination, int gamma_set) {
    if (n_rows) *n_rows = 0;
    // lkom_modes holds one bit for each calculation mode: mode 2 needs the bit of value 4. A type
    // without the current mode's bit gets no rows.
    if (!type || !(type->lkom_modes & (1 << Nchw_Calculation_Mode()))) return nullptr;
    int o = 0, t = 0;
    Scan(&o, &t);
    if (rule > NCHW_RULE_BRIDGE) return nullptr;
    // basis serves as the index of the leading action here too. This way shows no warning.
    if (rule == NCHW_RULE_DIN1072 || rule == NCHW_RULE_BRIDGE) return Application_Lkom_Rows_If_Set(type, n_rows, basis);
    Warning warning = Warning::none;
    const Tables tables = Choose(type, rule, kind, combination, gamma_set, o, t, &warning);
    // Tested before the warning, so that none appears when there is no table to apply. Missing psi
    // tables are caught in Fill_Udef_Lkom_Rows.
    if (!tables.gamma_sup || !tables.gamma_inf) return nullptr;
    Show(warning, o);
    // Has to be set before the rows are filled and cleared afterwards on both ways out, or a later
    // direct call would add imperfections.
    g_type = type;
    int n = 0;
    if (rule == NCHW_RULE_EUROCODE && kind == NCHW_KIND_ULTIMATE && type->id == kUdefFatigueType) {
        NCHW_LKOM_ROW* rows = Fill_Udef_Lkom_Rows(NCHW_RULE_EUROCODE, basis, tables.gamma_inf, tables.gamma_sup,
                                                  tables.psi_dom, tables.psi_sub, &n, 1.0);
        g_type = nullptr;
        for (int i = 0; i < n; ++i) {
            const SEL_LASTFALL* l = Find_Lastfall_SelEntry(rows[i].number);
            // Load cases of an action marked for fatigue count with their full gamma: gamma 1.0
            // with psi 0.5 goes from factor 0.5 to 1.0. Imperfections have negative numbers and
            // are left out.
            if (rows[i].number > 0 && l && l->action && l->action->fatigue) {
                rows[i].psi = 1.0;
                rows[i].factor = rows[i].gamma;
            }
        }
        if (n_rows) *n_rows = n;
        return rows;
    }
    NCHW_LKOM_ROW* rows = Fill_Udef_Lkom_Rows(rule, basis, tables.gamma_inf, tables.gamma_sup, tables.psi_dom,
                                              tables.psi_sub, &n, tables.base);
    g_type = nullptr;
    // For these types the leading action may have to take the accompanying psi, depending on the
    // EC1 settings. This must come before the search for zero factors, as the new psi can be 0.
    if (Is_One_Of(type->id, {214, 224, 81, 82})) {
        const NAD_EC1_TABLES* ec1 = NAD_Get_EC1();
        for (int i = 0; i < n; ++i) {
            const SEL_LASTFALL* l = rows[i].number > 0 ? Find_Lastfall_SelEntry(rows[i].number) : nullptr;
            const SEL_EINW* a = l ? l->action : nullptr;
            // Only the leading action is changed, and only for codes 2 and 4, the ones that take
            // psi from a table under DIN1055 and the Eurocode.
            if (!a || a->index != basis || (a->code != 2 && a->code != 4)) continue;
            const int c = a->category_index;
            if (c < 0 || c > 10) continue;
            const int mode = c == kUdefWindCategoryIndex ? ec1->psi_mode_wind : ec1->psi_mode;
            if (mode != 2) continue;
            rows[i].psi = tables.psi_sub[c];
            // gamma already contains base, so the product needs no further scaling.
            rows[i].factor = rows[i].psi * rows[i].gamma;
        }
    }
    // One message is enough however many rows are 0, and the rows themselves stay in the result.
    for (int i = 0; i < n; ++i)
        if (rows[i].factor == 0.0) {
            Init_Message();
            for (const char* line : {"Gemäß Anwendung der aktuellen Norm"_ct, "ergeben sich einige Faktoren zu 0!", " ",
                                     "Bitte überprüfen Sie die entsprechenden Zeilen."_ct})
                Fill_Message("%s", line);
            Draw_Message();
            break;
        }
    if (n_rows) *n_rows = n;
    return rows;
}

/*
 * Builds the table of γ and ψ factors of a verification, one row per selected action or load case.
 * Build_Extr_Table works with the user's rule and selection; Build_Auto_Extr_Table marks the
 * entries itself and takes the rule from the verification type. Both choose four factor tables as
 * a Wahl, let Fill_Extr_Rows look up the marked entries of Lastauswahl, and then adjust ψ for
 * certain types. The two bridge rules leave this path for Check_Sonder_Erdbeben_Mix, which gets
 * the factors by folder code. Returned arrays belong to the caller; no pointer to them is kept
 * here.
 */
#include "extr_tabellen.h"

#include <initializer_list>

#include "anwendung_faktoren.h"
#include "core_charset.h"
#include "counted_alloc.h"
#include "faktoren_tabellen.h"
#include "lastauswahl.h"
#include "message_window.h"
#include "nad/nad_parameter_set.h"
#include "nchw_globals.h"
#include "nchw_verwaltung.h"

namespace {

constinit int g_silence = 0;
// Nonzero makes Build_Extr_Table choose as if a special action were marked, but only on an action
// basis. Serviceability and the Eurocode fatigue type keep their tables and merely warn.
constinit int g_lowland = 0;

constexpr int kFatigueType = 43;
constexpr int kWindCategoryIndex = 7;  // category 8

bool Is_One_Of(int id, std::initializer_list<int> ids) {
    for (int i : ids)
        if (i == id) return true;
    return false;
}

bool Is_Fire_Type(int id) { return Is_One_Of(id, {224, 214, 81, 82}); }

// ---- the four tables of a rule and its warning ----

enum class Meldung { none, m1, m2, m3, m4, m5 };
// Wordings of M1.
enum class Wortlaut { din1055, eurocode, din18800 };

// The four pointers borrow shared factor tables, so a Wahl can be copied and frees nothing. A
// default one means that no tables fit; the builders turn it into a null result before they read a
// factor.
struct Wahl {
    const double* gamma_sup = nullptr;  // null: the rule selects no tables
    const double* gamma_inf = nullptr;
    const double* psi_dom = nullptr;
    const double* psi_sub = nullptr;
    Meldung meldung = Meldung::none;
    Wortlaut wortlaut = Wortlaut::din1055;
    bool nur_kopf = false;  // M1 with its first two lines only
};

// Takes the upper γ before the lower one, whereas Fill_Extr_Rows takes the lower first. Swapped
// arguments would compile, as all are pointers to const double.
Wahl Tafeln(const double* gs, const double* gi, const double* pd, const double* ps) {
    Wahl w;
    w.gamma_sup = gs;
    w.gamma_inf = gi;
    w.psi_dom = pd;
    w.psi_sub = ps;
    return w;
}

// Works on its own copy of w and keeps the tables. A message may also be attached to an empty
// choice, but Build_Extr_Table then returns before showing it.
Wahl Mit(Wahl w, Meldung m, Wortlaut wortlaut = Wortlaut::din1055, bool nur_kopf = false) {
    w.meldung = m;
    w.wortlaut = wortlaut;
    w.nur_kopf = nur_kopf;
    return w;
}

// The DIN 1055-100 ψ tables replaced by their variants for sites above NN + 1000 m.
const double* Schnee(const double* psi) {
    // Tables are recognised by address, not by content. Anything but the three base tables, such
    // as DIN1045_psi_X, comes back unchanged.
    if (!Nchw_Snow_Above_1000()) return psi;
    if (psi == DIN1045_psi_0) return DIN1045_psi_0snow;
    if (psi == DIN1045_psi_1) return DIN1045_psi_1snow;
    if (psi == DIN1045_psi_2) return DIN1045_psi_2snow;
    return psi;
}

// DIN 1055-100 γ of the permanent-action set 0..2; null outside.
const double* Set_Tafel(int set, const double* s0, const double* s1, const double* s2) {
    // A set outside 0..2 gives null, which leaves the Wahl without γ tables, so that the builder
    // returns no rows.
    if (set == 0) return s0;
    if (set == 1) return s1;
    if (set == 2) return s2;
    return nullptr;
}

// Serves special and earthquake situations alike: the γ tables are the same, and the caller makes
// the difference with the ψ pair, ψ1 and ψ2 for special actions, ψ2 twice for earthquake.
Wahl Din1055_Aussergewoehnlich(int set, const double* pd, const double* ps) {
    return Tafeln(Set_Tafel(set, DIN1045_gamma_sup1_linear_spec, DIN1045_gamma_sup1_linear_spe1,
                            DIN1045_gamma_sup1_linear_spe2),
                  Set_Tafel(set, DIN1045_gamma_inf1_linear_spec, DIN1045_gamma_inf1_linear_spe1,
                            DIN1045_gamma_inf1_linear_spe2),
                  pd, ps);
}

// DIN 1055-100 persistent and transient situation, set 0..2.
Wahl Din1055_Normal(int set) {
    return Tafeln(
        Set_Tafel(set, DIN1045_gamma_sup1_linear_norm, DIN1045_gamma_sup1_linear_nor1, DIN1045_gamma_sup1_linear_nor2),
        Set_Tafel(set, DIN1045_gamma_inf1_linear_norm, DIN1045_gamma_inf1_linear_nor1, DIN1045_gamma_inf1_linear_nor2),
        DIN1045_psi_X, Schnee(DIN1045_psi_0));
}

Wahl Din1055_Ermuedung() {
    return Tafeln(DIN1045_gamma_sup1_linear_mued, DIN1045_gamma_inf1_linear_mued, DIN1045_psi_mued, DIN1045_psi_mued);
}

// The DIN 1055-100 types with tables of their own (71, 72, 124 and 81, 82); none for others.
Wahl Din1055_Typ(int id) {
    if (Is_One_Of(id, {71, 72, 124}))
        return Tafeln(DIN1045_gamma_sup1_linear_spec, DIN1045_gamma_inf1_linear_spec, Schnee(DIN1045_psi_1),
                      Schnee(DIN1045_psi_2));
    if (Is_One_Of(id, {81, 82}))
        return Tafeln(DIN1045_gamma_sup1_linear_spec, DIN1045_gamma_inf1_linear_spec, Schnee(DIN1045_psi_2),
                      Schnee(DIN1045_psi_2));
    // Empty means only that the type has no tables of its own; callers test gamma_sup and fall
    // back to Din1055_Normal.
    return {};
}

// Serviceability of DIN 1055-100 (rule 1) and Eurocode (rule 2) by combination.
Wahl Gebrauch(int rule, int combination) {
    const bool ec = rule == NCHW_RULE_EUROCODE;
    const double* gs = ec ? EC_gamma_sup_gebrauch : gamma_sup_gebrauch_allways;
    const double* gi = ec ? EC_gamma_inf_gebrauch : gamma_inf_gebrauch_allways;
    switch (combination) {
    case NCHW_COMB_RARE:
        return ec ? Tafeln(gs, gi, Eurocode_psi_X, Eurocode_psi_0) : Tafeln(gs, gi, DIN1045_psi_X, Schnee(DIN1045_psi_0));
    case NCHW_COMB_FREQUENT:
        return ec ? Tafeln(gs, gi, Eurocode_psi_1, Eurocode_psi_2)
                  : Tafeln(gs, gi, Schnee(DIN1045_psi_1), Schnee(DIN1045_psi_2));
    case NCHW_COMB_QUASI_PERMANENT:
        return ec ? Tafeln(gs, gi, Eurocode_psi_2, Eurocode_psi_2)
                  : Tafeln(gs, gi, Schnee(DIN1045_psi_2), Schnee(DIN1045_psi_2));
    default: return {};
    }
}

Wahl Charakteristisch(int type_id) {
    const double* gs = type_id == 1   ? gamma_altenorm_NCHW001_sup
                       : type_id == 2 ? gamma_altenorm_NCHW002_sup
                                      : gamma_altenorm_allways_sup;
    return Tafeln(gs, gamma_altenorm_allways_inf, DIN1045_psi_X, DIN1045_psi_X);
}

Wahl Ermuedung() { return Tafeln(EC_gamma_sup_gebrauch, EC_gamma_inf_gebrauch, Eurocode_psi_1, Eurocode_psi_2); }

Wahl Eurocode_Aussergewoehnlich() {
    return Tafeln(Eurocode_gamma_sup1_spec, Eurocode_gamma_inf1_spec, Eurocode_psi_1, Eurocode_psi_2);
}

// The tables of a user rule. nS and nE count the marked special and earthquake entries.
Wahl Benutzer_Wahl(const NCHW_TYP* t, int rule, int kind, int combination, int set, int nS, int nE, bool lowland) {
    // The tests within a rule are ordered and the first hit wins. With nS = 1 and nE = 1, the
    // ultimate state of DIN 1055-100 gives the tables with ψ1 and ψ2 and the message M1, not M2.
    const int id = t->id;
    switch (rule) {
    case NCHW_RULE_DIN1055:
        if (kind == NCHW_KIND_ULTIMATE) {
            if (lowland)
                return Mit(Din1055_Aussergewoehnlich(set, Schnee(DIN1045_psi_1), Schnee(DIN1045_psi_2)), Meldung::m1,
                           Wortlaut::din1055, true);
            if (nS > 0)
                return Mit(Din1055_Aussergewoehnlich(set, Schnee(DIN1045_psi_1), Schnee(DIN1045_psi_2)), Meldung::m1);
            if (nE > 0)
                return Mit(Din1055_Aussergewoehnlich(set, Schnee(DIN1045_psi_2), Schnee(DIN1045_psi_2)), Meldung::m2);
            // Asks for the preset of the type. The combination argument plays no part in the
            // ultimate state.
            if (t->comb_preset == NCHW_COMB_RARE) return Din1055_Ermuedung();
            const Wahl w = Din1055_Typ(id);
            return w.gamma_sup ? w : Din1055_Normal(set);
        }
        if (kind == NCHW_KIND_SERVICEABILITY)
            return Mit(Gebrauch(rule, combination), nS > 0 || lowland ? Meldung::m3 : Meldung::none);
        return {};
    case NCHW_RULE_EUROCODE:
        if (kind == NCHW_KIND_ULTIMATE) {
            // Has to precede the special and earthquake tests, or such entries would replace the
            // fatigue tables instead of only causing M5.
            if (id == kFatigueType) return Mit(Ermuedung(), nS + nE > 0 || lowland ? Meldung::m5 : Meldung::none);
            if (lowland) return Mit(Eurocode_Aussergewoehnlich(), Meldung::m1, Wortlaut::eurocode, true);
            if (nS > 0) return Mit(Eurocode_Aussergewoehnlich(), Meldung::m1, Wortlaut::eurocode);
            if (nE > 0)
                return Mit(Tafeln(EC_gamma_sup_erdbeben, EC_gamma_inf_erdbeben, EC_psi_2_erdbeben, EC_psi_2_erdbeben),
                           Meldung::m2);
            if (Is_One_Of(id, {71, 72, 124, 214, 224, 81, 82})) return Eurocode_Aussergewoehnlich();
            return Tafeln(Eurocode_gamma_sup1_norm, Eurocode_gamma_inf1_norm, Eurocode_psi_X, Eurocode_psi_0);
        }
        if (kind == NCHW_KIND_SERVICEABILITY)
            return Mit(Gebrauch(rule, combination), nS + nE > 0 || lowland ? Meldung::m4 : Meldung::none);
        return {};
    case NCHW_RULE_DIN18800:
        if (nS > 0 || lowland)
            return Mit(Tafeln(DIN18800_gamma_sup1_spec, DIN18800_gamma_inf1_spec, DIN18800_psi_H, DIN18800_psi_H),
                       Meldung::m1, Wortlaut::din18800, lowland);
        return Tafeln(DIN18800_gamma_sup1_norm, DIN18800_gamma_inf1_norm, DIN18800_psi_N, DIN18800_psi_H);
    case NCHW_RULE_CHARACTERISTIC: return Charakteristisch(id);
    default: return {};
    }
}

// The tables of the type's automatic rule (rules 1, 2, 4 and 8; the fatigue type aside).
Wahl Auto_Wahl(const NCHW_TYP* t) {
    // Needs no counts and gives no messages, because the caller leaves special and earthquake
    // actions unmarked except under the characteristic rule, whose tables do not depend on them.
    const int id = t->id;
    switch (t->rule_preset) {
    case NCHW_RULE_DIN1055:
        if (t->kind_preset == NCHW_KIND_ULTIMATE) {
            if (id == 33) return Din1055_Ermuedung();
            const Wahl w = Din1055_Typ(id);
            if (w.gamma_sup) return w;
            // the permanent-action set 1..3 of the general settings; other values set 1
            const int g = Nchw_Globals.gamma_g_set;
            // The setting counts from 1 and Set_Tafel from 0: a setting of 3 gives index 2, a
            // setting of 0 or 4 gives index 0.
            return Din1055_Normal(g == 2 ? 1 : g == 3 ? 2 : 0);
        }
        if (t->kind_preset == NCHW_KIND_SERVICEABILITY) return Gebrauch(NCHW_RULE_DIN1055, t->comb_preset);
        return {};
    case NCHW_RULE_EUROCODE:
        if (t->kind_preset == NCHW_KIND_ULTIMATE) {
            if (Is_One_Of(id, {214, 224, 81, 82})) return Eurocode_Aussergewoehnlich();
            return Tafeln(Eurocode_gamma_sup1_norm, Eurocode_gamma_inf1_norm, Eurocode_psi_X, Eurocode_psi_0);
        }
        if (t->kind_preset == NCHW_KIND_SERVICEABILITY) return Gebrauch(NCHW_RULE_EUROCODE, t->comb_preset);
        return {};
    case NCHW_RULE_DIN18800:
        return Tafeln(DIN18800_gamma_sup1_norm, DIN18800_gamma_inf1_norm, DIN18800_psi_N, DIN18800_psi_H);
    case NCHW_RULE_CHARACTERISTIC: return Charakteristisch(id);
    default: return {};
    }
}

// ---- messages ----

void Show_Lines(const char* title, std::initializer_list<const char*> lines) {
    Init_Message();
    if (title) Set_Message_Title(title);
    for (const char* line : lines) Fill_Message("%s", line);
    Draw_Message();
}

// Adds its lines to a message under construction, so the caller must have called Init_Message and
// must still call Draw_Message.
void Show_Warning_Block(const char* line3, const char* line4) {
    for (const char* line : {" ", "------- WARNUNG: -------", line3, line4, "ausgewählt !?!"_ct,
                             "-----------------------------"})
        Fill_Message("%s", line);
}

void Show_M1(Wortlaut w, int nS, bool nur_kopf) {
    Init_Message();
    Fill_Message("%s", "Einwirkungen vom Typ \"Sonderlast\" bewirken");
    Fill_Message("%s", w == Wortlaut::din18800 ? "eine \"außergewöhnliche Kombination\"!"_ct
                                               : "eine \"außergewöhnliche Bemessungssituation\"!"_ct);
    if (!nur_kopf && nS >= 2) {
        if (w == Wortlaut::eurocode) Show_Warning_Block("Es sind mehr als eine", "Sonderlasteinwirkung");
        else Show_Warning_Block("Es sind mehrere", "Sonderlastfälle"_ct);
    }
    Draw_Message();
}

void Show_M2(int nE) {
    Init_Message();
    Fill_Message("%s", "Einwirkungen vom Typ \"Erdbeben\" bewirken");
    Fill_Message("%s", "eine \"Erdbeben-Bemessungssituation\"!");
    if (nE >= 2) Show_Warning_Block("Es sind mehrere", "Erdbebenlastfälle"_ct);
    Draw_Message();
}

void Show(const Wahl& w, int nS, int nE) {
    switch (w.meldung) {
    case Meldung::none: return;
    case Meldung::m1: Show_M1(w.wortlaut, nS, w.nur_kopf); return;
    case Meldung::m2: Show_M2(nE); return;
    case Meldung::m3:
        Show_Lines("Warnung", {"Sonderlasten werden beim", "Gebrauchstauglichkeitsnachweis", "i.d.R. nicht angesetzt!"});
        return;
    case Meldung::m4:
        Show_Lines("Warnung", {"Sonder- und Erdbebenlasten werden", "beim Gebrauchstauglichkeitsnachweis",
                               "i.d.R. nicht angesetzt!"});
        return;
    case Meldung::m5:
        Show_Lines("Warnung",
                   {"Sonder- und Erdbebenlasten werden", "beim Ermüdungsnachweis"_ct, "i.d.R. nicht angesetzt!"});
        return;
    }
}

// ---- the entries of a basis ----

struct Markiert {
    // Includes marked entries without an action, which later give no row, so it is an upper bound
    // for the number of rows.
    int count = 0;
    int sonder = 0;    // special entries (code 99)
    int erdbeben = 0;  // earthquake entries (code 100)
};

void Zaehle(Markiert& m, int selected, const SEL_EINW* action) {
    if (!selected) return;
    ++m.count;
    if (!action) return;
    if (action->code == SEL_CODE_SONDERLAST) ++m.sonder;
    if (action->code == SEL_CODE_ERDBEBEN) ++m.erdbeben;
}

// Basis 0 means actions, any other value load cases. A load case is classed by the action it
// belongs to, not by its folder as in Check_Sonder_Erdbeben_Mix.
Markiert Zaehle_Markierte(int basis) {
    Markiert m;
    if (basis == 0) {
        const SEL_TABLE<SEL_EINW>& t = Lastauswahl.einw;
        for (int i = 0; i < t.count; ++i) Zaehle(m, t.entries[i].selected, &t.entries[i]);
    } else {
        const SEL_TABLE<SEL_LASTFALL>& t = Lastauswahl.lastfall;
        for (int i = 0; i < t.count; ++i) Zaehle(m, t.entries[i].selected, t.entries[i].action);
    }
    return m;
}

NCHW_EXTR_ROW* New_Rows(int n) {
    return static_cast<NCHW_EXTR_ROW*>(
        Dbg_Malloc(__FILE__, __LINE__, "EXTR", sizeof(NCHW_EXTR_ROW) * static_cast<size_t>(n > 0 ? n : 1)));
}

// One row of an entry with its action entry; false when the entry gives none.
bool Fill_Row(NCHW_EXTR_ROW& row, int number, const SEL_EINW* a, int basis, const double* gamma_inf,
              const double* gamma_sup, const double* psi_dom, const double* psi_sub, int keep_all) {
    // A refused row may already be partly written. The caller advances only after true, so the
    // next entry overwrites the slot.
    if (!a) return false;
    row.number = number;
    const int code = a->code;
    // j is the position in the γ tables, counted from 1. Codes 1 to 6 are their own position, and
    // the special and earthquake codes share the sixth: code 2 reads index 1, codes 99 and 100
    // read index 5. Code 0 or 7 has no position and gives no row.
    int j = 0;
    if (code == SEL_CODE_SONDERLAST || code == SEL_CODE_ERDBEBEN) j = 6;
    else if (code >= 1 && code <= 6) j = code;
    else return false;
    row.gamma_sup = gamma_sup[j - 1];
    row.gamma_inf = gamma_inf[j - 1];
    // Guards the ψ lookups below. The test applies to all kinds, so a permanent action with an
    // index out of range gives no row either.
    if (a->category_index < 0 || a->category_index >= NCHW_PSI_N) return false;
    const bool variable = code == EINW_KIND_VERAENDERLICH || code == EINW_KIND_ZWANG;
    if (variable) {
        row.psi_dom = psi_dom[a->category_index];
        row.psi_sub = psi_sub[a->category_index];
    } else {
        row.psi_dom = row.psi_sub = 1.0;
    }
    if (keep_all) return true;
    if (variable && row.psi_dom <= 0.0 && row.psi_sub <= 0.0) return false;
    // An action needs a positive upper γ, while for a load case either γ will do: upper 0.0 with
    // lower 1.0 gives no row on basis 0 but one on basis 1.
    return basis == 0 ? row.gamma_sup > 0.0 : row.gamma_sup > 0.0 || row.gamma_inf > 0.0;
}

// The action entry of a row: on an action basis by number, else the action of the load case.
const SEL_EINW* Action_Of_Row(int basis, int number) {
    // Rows carry only a number, so basis must be the one they were filled with; otherwise the
    // number would be looked up in the wrong table.
    if (basis == 0) return Find_Einw_SelEntry(number);
    const SEL_LASTFALL* l = Find_Lastfall_SelEntry(number);
    return l ? l->action : nullptr;
}

void Fatigue_Override(int basis, NCHW_EXTR_ROW* rows, int count) {
    for (int i = 0; i < count; ++i) {
        const SEL_EINW* a = Action_Of_Row(basis, rows[i].number);
        if (a && a->fatigue) rows[i].psi_dom = rows[i].psi_sub = 1.0;
    }
}

void Set_Out(int* out, int value) {
    if (out) *out = value;
}

} // namespace

void Set_Extr_Silence(int flag) { g_silence = flag; }
int Extr_Silence() { return g_silence; }
void Set_Extr_Lowland_Mode(int flag) { g_lowland = flag; }
int Extr_Lowland_Mode() { return g_lowland; }

// Returns null and leaves *count untouched when nothing is marked, a table is missing or the
// allocation fails, so callers start their counter at 0. The array has room for all marked entries
// but may hold fewer; even with 0 rows it is not null and has to be released. The lower γ table
// comes before the upper one.
NCHW_EXTR_ROW* Fill_Extr_Rows(int basis, const double* gamma_inf, const double* gamma_sup, const double* psi_dom,
                              const double* psi_sub, int* count, int keep_all) {
    const int marked = Zaehle_Markierte(basis).count;
    if (marked == 0 || !gamma_inf || !gamma_sup || !psi_dom || !psi_sub) return nullptr;
    NCHW_EXTR_ROW* rows = New_Rows(marked);
    if (!rows) return nullptr;
    int n = 0;
    if (basis == 0) {
        const SEL_TABLE<SEL_EINW>& t = Lastauswahl.einw;
        for (int i = 0; i < t.count; ++i) {
            const SEL_EINW& e = t.entries[i];
            if (e.selected && Fill_Row(rows[n], e.number, &e, basis, gamma_inf, gamma_sup, psi_dom, psi_sub, keep_all))
                ++n;
        }
    } else {
        const SEL_TABLE<SEL_LASTFALL>& t = Lastauswahl.lastfall;
        for (int i = 0; i < t.count; ++i) {
            const SEL_LASTFALL& e = t.entries[i];
            if (e.selected &&
                Fill_Row(rows[n], e.number, e.action, basis, gamma_inf, gamma_sup, psi_dom, psi_sub, keep_all))
                ++n;
        }
    }
    if (count) *count = n;
    return rows;
}

NCHW_EXTR_ROW* Build_Extr_Table(NCHW_DATA* nachweis, int* count, int rule, int basis, int kind, int combination,
                                int gamma_set) {
    Set_Out(count, 0);
    if (!nachweis || !nachweis->typ) return nullptr;
    const NCHW_TYP* t = nachweis->typ;
    // Here the type decides: the arguments rule, basis, kind, combination and gamma_set have no
    // effect for the bridge rules.
    if (t->rule_preset == NCHW_RULE_DIN1072 || t->rule_preset == NCHW_RULE_BRIDGE)
        return Check_Sonder_Erdbeben_Mix(nachweis, count, 1);
    const Markiert m = Zaehle_Markierte(basis);
    if (m.count == 0) return nullptr;
    const bool lowland = g_lowland && basis == 0;
    const Wahl w = Benutzer_Wahl(t, rule, kind, combination, gamma_set, m.sonder, m.erdbeben, lowland);
    // Stands before Show, so a choice without tables brings no message.
    if (!w.gamma_sup || !w.gamma_inf) return nullptr;
    if (!g_silence) Show(w, m.sonder, m.erdbeben);
    int n = 0;
    // The last argument keeps rows whose factors are zero, which an automatic table would mostly
    // drop.
    NCHW_EXTR_ROW* rows = Fill_Extr_Rows(basis, w.gamma_inf, w.gamma_sup, w.psi_dom, w.psi_sub, &n, 1);
    if (!rows) return nullptr;
    if (rule == NCHW_RULE_EUROCODE && t->id == kFatigueType) Fatigue_Override(basis, rows, n);
    if (Is_Fire_Type(t->id)) Adjust_Fire_Psi(basis, rows, n);
    Set_Out(count, n);
    return rows;
}

// Changes the selection in Lastauswahl as a side effect, and the marks set here remain after the
// call. When the type does not allow the current calculation mode, the result is null and only
// *count is written.
NCHW_EXTR_ROW* Build_Auto_Extr_Table(NCHW_DATA* nachweis, int* count, int* rule, int* basis, int* kind,
                                     int* combination) {
    Set_Out(count, 0);
    if (!nachweis || !nachweis->typ) return nullptr;
    const NCHW_TYP* t = nachweis->typ;
    // Each bit of extr_modes allows one calculation mode: in mode 2 the bit of value 4 must be
    // set.
    if (!(t->extr_modes & (1 << Nchw_Calculation_Mode()))) return nullptr;
    const bool bridge = t->rule_preset == NCHW_RULE_DIN1072 || t->rule_preset == NCHW_RULE_BRIDGE;
    Set_Out(rule, t->rule_preset);
    Set_Out(basis, bridge ? 1 : 0);
    Set_Out(kind, t->kind_preset);
    Set_Out(combination, t->comb_preset);

    SEL_TABLE<SEL_EINW>& actions = Lastauswahl.einw;
    if (bridge) {
        SEL_TABLE<SEL_LASTFALL>& cases = Lastauswahl.lastfall;
        // All load cases are marked first; the check, called with user = 0, then unmarks those in
        // folders of code 119 or 120.
        for (int i = 0; i < cases.count; ++i) cases.entries[i].selected = 1;
        return Check_Sonder_Erdbeben_Mix(nachweis, count, 0);
    }
    int n = 0;
    NCHW_EXTR_ROW* rows = nullptr;
    if (t->rule_preset == NCHW_RULE_EUROCODE && t->id == kFatigueType) {
        for (int i = 0; i < actions.count; ++i) actions.entries[i].selected = actions.entries[i].code < 99 ? 1 : 0;
        const Wahl w = Ermuedung();
        // Zero rows are kept because an action whose ψ values are both 0 may still be set to 1.0
        // by Fatigue_Override; filtering at this point would lose it.
        rows = Fill_Extr_Rows(0, w.gamma_inf, w.gamma_sup, w.psi_dom, w.psi_sub, &n, 1);
        if (rows) Fatigue_Override(0, rows, n);
    } else {
        const Wahl w = Auto_Wahl(t);
        if (!w.gamma_sup || !w.gamma_inf) return nullptr;
        const bool all = t->rule_preset == NCHW_RULE_CHARACTERISTIC;
        for (int i = 0; i < actions.count; ++i) {
            SEL_EINW& e = actions.entries[i];
            e.selected = all || (e.code != SEL_CODE_SONDERLAST && e.code != SEL_CODE_ERDBEBEN) ? 1 : 0;
        }
        rows = Fill_Extr_Rows(0, w.gamma_inf, w.gamma_sup, w.psi_dom, w.psi_sub, &n, 0);
        if (rows && n > 0 && Is_Fire_Type(t->id)) Adjust_Fire_Psi(0, rows, n);
    }
    if (rows) Set_Out(count, n);
    return rows;
}

// Makes two passes over the load cases: the first counts the special and earthquake ones, or
// unmarks them when user is 0, and the second looks up the factors. Situations 1 and 2 and their
// messages can therefore arise only with a nonzero user.
NCHW_EXTR_ROW* Check_Sonder_Erdbeben_Mix(NCHW_DATA* nachweis, int* count, int user) {
    Set_Out(count, 0);
    if (!nachweis || !nachweis->typ) return nullptr;
    SEL_TABLE<SEL_LASTFALL>& cases = Lastauswahl.lastfall;
    int counted = 0, nS = 0, nE = 0;
    for (int i = 0; i < cases.count; ++i) {
        SEL_LASTFALL& l = cases.entries[i];
        if (!l.selected) continue;
        // Codes up to 100 and load cases without folder become 0, which stands for no bridge type.
        const int code = l.folder && l.folder->code > 100 ? l.folder->code : 0;
        const bool erdbeben = code == 119, sonder = code == 120;
        if ((erdbeben || sonder) && !user) {
            l.selected = 0;
            continue;
        }
        if (erdbeben) ++nE;
        if (sonder) ++nS;
        ++counted;
    }
    if (counted == 0) return nullptr;

    int situation = 0;
    if (nS > 0 && nE == 0) {
        Show_Lines(nullptr, {"Die aktuelle Auswahl bewirkt eine ", "außergewöhnliche Bemessungssituation."_ct});
        situation = 1;
    } else if (nS > 0) {
        Show_Lines("Warnung", {"Die aktuelle Auswahl enthält sowohl Sonderlasten als"_ct,
                               "auch Lasten vom Typ \"Erdbeben\". Diese Kombination",
                               "ist von der Norm nicht abgedeckt. Sie wird hier als",
                               "außergewöhnliche Bemessungssituation behandelt!"_ct});
        situation = 1;
    } else if (nE > 0) {
        Show_Lines(nullptr, {"Die aktuelle Auswahl bewirkt eine ", "Bemessungssituation vom Typ \"Erdbeben\"."});
        situation = 2;
    }
    // Also called with 0, so that a 1 or 2 set for an earlier selection does not remain.
    Set_Application_Situation(situation);

    NCHW_EXTR_ROW* rows = New_Rows(counted);
    if (!rows) return nullptr;
    int n = 0;
    for (int i = 0; i < cases.count; ++i) {
        const SEL_LASTFALL& l = cases.entries[i];
        if (!l.selected) continue;
        const int code = l.folder && l.folder->code > 100 ? l.folder->code : 0;
        // An automatic table leaves out load cases without bridge type; a user table keeps them
        // with the zero factors set below.
        if (!user && code == 0) continue;
        NCHW_EXTR_ROW& r = rows[n];
        r = NCHW_EXTR_ROW{l.number, 0.0, 0.0, 0.0, 0.0};
        if (code != 0)
            Nchw_Faktoren_nach_Anwendung(nachweis->typ->id, code, nachweis->option_value, &r.psi_dom, &r.psi_sub,
                                         &r.gamma_sup, &r.gamma_inf);
        // The automatic filter needs one positive ψ and one positive γ. ψ 0.8 and 0.0 with γ 1.35
        // and 0.0 passes; ψ 0.8 with both γ at 0.0 does not, n stays, and the next load case
        // reuses the slot.
        if (!user && !((r.psi_dom > 0.0 || r.psi_sub > 0.0) && (r.gamma_sup > 0.0 || r.gamma_inf > 0.0))) continue;
        ++n;
    }
    Set_Out(count, n);
    return rows;
}

void Adjust_Fire_Psi(int basis, NCHW_EXTR_ROW* rows, int count) {
    const NAD_EC1_TABLES* ec1 = NAD_Get_EC1();
    if (!ec1 || !rows) return;
    for (int i = 0; i < count; ++i) {
        const SEL_EINW* a = Action_Of_Row(basis, rows[i].number);
        if (!a || (a->code != EINW_KIND_VERAENDERLICH && a->code != EINW_KIND_ZWANG)) continue;
        const int mode = a->category_index == kWindCategoryIndex ? ec1->psi_mode_wind : ec1->psi_mode;
        // Mode 2 gives psi_dom the value of psi_sub, so 0.5 and 0.2 become 0.2 and 0.2; other
        // modes change nothing. Wind follows a mode of its own.
        if (mode == 2) rows[i].psi_dom = rows[i].psi_sub;
    }
}

// Compares position by position, so the same rows in another order count as different. The doubles
// are compared exactly, without tolerance.
int Extr_Rows_Differ(const NCHW_EXTR_ROW* a, int count_a, const NCHW_EXTR_ROW* b, int count_b) {
    if (count_a != count_b) return 1;
    if (count_a <= 0) return 0;
    if (!a || !b) return a != b ? 1 : 0;
    for (int i = 0; i < count_a; ++i) {
        if (a[i].number != b[i].number || a[i].psi_dom != b[i].psi_dom || a[i].psi_sub != b[i].psi_sub ||
            a[i].gamma_sup != b[i].gamma_sup || a[i].gamma_inf != b[i].gamma_inf)
            return 1;
    }
    return 0;
}

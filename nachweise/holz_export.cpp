/*
 * Writes extremisation rules, load collectives and generation rules as text records, with the
 * layout chosen by the verification's type id. The two record writers dispatch to the helpers; a
 * generation rule is run first and its collectives then pass through the collective writer. Apart
 * from type 123, the timber layouts put the derived factors ahead of a " / #EOF" line and repeat
 * the stored rows after it. The row functions return altered copies, so the print can show the
 * same numbers while the rule stays as stored.
 */
#include "holz_export.h"

#include <algorithm>
#include <cmath>

#include "einw_lookup.h"
#include "holz_werte.h"
#include "lkomgen.h"
#include "lkomgen_state.h"
#include "lkomgen_work.h"
#include "nad/nad_ec5.h"
#include "nad/nad_parameter_set.h"
#include "nchw_globals.h"

namespace {

// Not zero on purpose: Group_Kmod_Cases drops zeros, so a row whose action is not found stays in.
// Being so small, the value normally sorts first, which puts the row into each of the cumulative
// cases.
constexpr double kNotFoundKmod = 0.01;
// Has to match the length of KMOD_CASES::kmod, which is filled up to this count.
constexpr int kMaxCases = 6;

// A missing verification or type gives 0, which no case label uses, so the default layout is
// written.
int Type_Id(const NCHW_DATA* v) { return v && v->typ ? v->typ->id : 0; }

// An index outside 0..2 falls back to 0, which keeps the kdef lookup inside the annex's table.
int Service_Class() {
    const int sc = Nchw_Globals.service_class;
    return sc >= 0 && sc <= 2 ? sc : 0;
}

// The marker tells what follows the head: nothing for plain rows, " 1" for a single factor block,
// " 2" for a block that starts with its own count of cases or parts.
void Extr_Head(FILE* f, const NCHW_EXTR* e, int flags, const char* marker) {
    std::fprintf(f, "    %d %d %d '%s'%s /\n", e->number, flags, e->n_rows, Backquoted(e->name).c_str(), marker);
}

void Lkom_Head(FILE* f, const NCHW_LKOM* k, int flags, const char* marker) {
    std::fprintf(f, "    %d %d %d '%s'%s /\n", k->number, flags, k->n_rows, Backquoted(k->name).c_str(), marker);
}

void Extr_Row_Default(FILE* f, const NCHW_EXTR_ROW& r) {
    std::fprintf(f, "        %d %f %f %f %f /\n", r.number, r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf);
}

void Extr_Rows_Default(FILE* f, const NCHW_EXTR* e) {
    for (int i = 0; i < e->n_rows && e->rows; ++i) Extr_Row_Default(f, e->rows[i]);
}

void Lkom_Rows_Default(FILE* f, const NCHW_LKOM* k) {
    for (int i = 0; i < k->n_rows && k->rows; ++i)
        std::fprintf(f, "        %d %f %f /\n", k->rows[i].number, k->rows[i].psi, k->rows[i].gamma);
}

// Two decimals only, for the rows inside cases and parts; the stored rows written after them keep
// the six decimals of %f.
void Row_Compact(FILE* f, const NCHW_EXTR_ROW& r) {
    std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", r.number, r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf);
}

void Extr_Default(FILE* f, const NCHW_EXTR* e, int flags) {
    Extr_Head(f, e, flags, "");
    Extr_Rows_Default(f, e);
}

void Lkom_Default(FILE* f, const NCHW_LKOM* k, int flags) {
    Lkom_Head(f, k, flags, "");
    Lkom_Rows_Default(f, k);
}

// "    0 3 0 a kmod b " with the annex's material factors of the situation.
void EC5_Factor_Line(FILE* f, int special, double kmod) {
    // The accidental situation uses one material factor for both places; otherwise solid timber
    // stands before kmod and glulam after it.
    const NAD_EC5_PARAMS* ec5 = NAD_Get_EC5();
    if (special)
        std::fprintf(f, "    0 3 0 %f %f %f \n", ec5->gamma_M_accidental, kmod, ec5->gamma_M_accidental);
    else
        std::fprintf(f, "    0 3 0 %f %f %f \n", ec5->gamma_M_solid_timber, kmod, ec5->gamma_M_glulam);
}

// A collective acts as a whole, so one kmod is enough: the largest among its actions, that is, the
// one of the shortest load duration.
void Write_Lkom_Kmod(FILE* f, const NCHW_LKOM* k, int flags, int ec5) {
    Lkom_Head(f, k, flags, " 1");
    if (ec5) {
        EC5_Factor_Line(f, Lkom_Has_Sonderlast(k), Max_Kmod_Lkom_EC5(k->n_rows, k->rows));
    } else {
        // The index into gamma_m is 0 persistent, 1 accidental, 2 earthquake; a collective holding
        // both special kinds counts as accidental.
        const int situation = Lkom_Has_Sonderlast(k) ? 1 : Lkom_Has_Erdbeben(k) ? 2 : 0;
        std::fprintf(f, "    0 2 0 %f %f \n", Nchw_Globals.gamma_m[situation], Max_Kmod_Lkom(k->n_rows, k->rows));
    }
    std::fprintf(f, " / #EOF\n");
    Lkom_Rows_Default(f, k);
}

// In fire kmod is fixed at 1.00. Unlike EC5_Factor_Line this also writes the closing line, so
// callers go straight on to the stored rows.
void Fire_Line(FILE* f) {
    const double fire = NAD_Get_EC5()->gamma_M_fire;
    std::fprintf(f, "    0 3 0 %.2f 1.00 %.2f \n", fire, fire);
    std::fprintf(f, " / #EOF\n");
}

void Write_Extr_Kmod_Cases(FILE* f, const NCHW_EXTR* e, int flags, int ec5) {
    // Both tests must run before the kmod is fetched below: they also store the value that
    // Sonderlast_Kmod and Erdbeben_Kmod return, which would otherwise still belong to an earlier
    // rule.
    const int special = Extr_Has_Sonderlast(e);
    const int earthquake = Extr_Has_Erdbeben(e);
    if (special || earthquake) {
        // With both kinds present the accidental action decides, for the kmod as well as for the
        // material factor.
        const SEL_EINW* a = Extr_Action_Of_Code(e, special ? SEL_CODE_SONDERLAST : SEL_CODE_ERDBEBEN);
        Extr_Head(f, e, flags, " 1");
        if (ec5) {
            EC5_Factor_Line(f, special, Kmod_EC5_of_Einw(a));
        } else {
            const double kmod = special ? Sonderlast_Kmod() : Erdbeben_Kmod();
            std::fprintf(f, "    0 2 0 %f %f \n", Nchw_Globals.gamma_m[special ? 1 : 2], kmod);
        }
        std::fprintf(f, " / #EOF\n");
        Extr_Rows_Default(f, e);
        return;
    }
    const KMOD_CASES cases = Group_Kmod_Cases(e, ec5);
    Extr_Head(f, e, flags, " 2");
    std::fprintf(f, "    %d / \n", cases.n);
    // The cases are cumulative: case c holds the rows with a kmod up to its own. Rows with 0.6,
    // 0.8, 0.8 and 0.9 give three cases of 1, 3 and 4 rows.
    for (int c = 1; c <= cases.n; ++c) {
        int rows = 0;
        // The head states the number of rows, so they are counted with the same condition that
        // selects them below; change both together. Case 0 rows belong to neither.
        for (int rc : cases.row_case) rows += rc >= 1 && rc <= c ? 1 : 0;
        std::fprintf(f, "    %d %d %d 'Fall %d (kmod=%.2f)' 1 /\n", c, flags, rows, c, cases.kmod[c - 1]);
        if (ec5)
            EC5_Factor_Line(f, 0, cases.kmod[c - 1]);
        else
            std::fprintf(f, "    0 2 0 %f %f \n", Nchw_Globals.gamma_m[0], cases.kmod[c - 1]);
        for (int i = 0; i < e->n_rows; ++i)
            if (cases.row_case[static_cast<size_t>(i)] >= 1 && cases.row_case[static_cast<size_t>(i)] <= c)
                Row_Compact(f, e->rows[i]);
    }
    std::fprintf(f, " / #EOF\n");
    Extr_Rows_Default(f, e);
}

void Write_Extr_Durchbiegung_DIN(FILE* f, const NCHW_EXTR* e, int flags) {
    Extr_Head(f, e, flags, " 2");
    std::fprintf(f, "    2 / \n");
    static const char* const heads[2] = {"    1 %d %d 'Teil A: wQ,inst < wA,req' 1 /\n",
                                         "    2 %d %d 'Teil B: wfin - wG,inst < wB,req' 1 /\n"};
    // Part A leaves the permanent rows in with zero factors, so both parts can announce the full
    // n_rows.
    for (int part = 0; part < 2; ++part) {
        std::fprintf(f, heads[part], flags, e->n_rows);
        std::fprintf(f, "    1 0 0   %d \n", part + 1);
        double psi2 = 1.0;
        for (int i = 0; i < e->n_rows; ++i) Row_Compact(f, Deflection_DIN_Row(e, i, part, &psi2));
    }
    std::fprintf(f, " / #EOF\n");
    Extr_Rows_Default(f, e);
}

// Needs no parts or factor block, because the creep share is already multiplied into the partial
// factors of the rows.
void Write_Extr_Wfin(FILE* f, const NCHW_EXTR* e, int flags) {
    Extr_Head(f, e, flags, "");
    for (int i = 0; i < e->n_rows; ++i) Extr_Row_Default(f, Wfin_Row(e, i));
}

void Write_Extr_Durchbiegung_EC5(FILE* f, const NCHW_DATA* v, const NCHW_EXTR* e, int flags) {
    static const char* const heads[3] = {"    %d %d %d 'Teil A: winst' 1 /\n", "    %d %d %d 'Teil B: wfin' 1 /\n",
                                         "    %d %d %d 'Teil C: wnet,fin' 1 /\n"};
    const DEFLECTION_PARTS parts = Deflection_Parts(v);
    const double kdef = Kdef_EC5();
    const int characteristic = NAD_Get_EC5()->w_net_fin_combination == 1;
    Extr_Head(f, e, flags, " 2");
    std::fprintf(f, "    %d / \n", parts.count);
    int number = 0;
    // Two numberings run side by side: number counts the parts that are switched on, while part +
    // 1 keeps the identity. With only B and C on, the heads carry 1 and 2 and the lines below them
    // 2 and 3.
    for (int part = 0; part < 3; ++part) {
        if (!parts.on[part]) continue;
        std::fprintf(f, heads[part], ++number, flags, e->n_rows);
        std::fprintf(f, "    1 0 0   %d \n", part + 1);
        double psi2 = 1.0;
        for (int i = 0; i < e->n_rows; ++i) Row_Compact(f, Deflection_EC5_Row(e, i, part, kdef, characteristic, &psi2));
    }
    std::fprintf(f, " / #EOF\n");
    Extr_Rows_Default(f, e);
}

double Case_Kmod(const NCHW_EXTR* e, int i, int ec5) {
    const SEL_EINW* a = Holz_Action_Of_Row(e->basis, e->rows[i].number);
    if (!a) return kNotFoundKmod;
    return ec5 ? Kmod_EC5_of_Einw(a) : Kmod_of_Kled(a->kled);
}

const SEL_EINW* Row_Action(const NCHW_EXTR* e, int i) { return Holz_Action_Of_Row(e->basis, e->rows[i].number); }

} // namespace

// Collects the distinct nonzero kmod values in ascending order, then gives each row the 1-based
// number of its value. An empty rule returns n = 0 with an empty row_case, so callers may index
// row_case only inside a loop over the cases.
KMOD_CASES Group_Kmod_Cases(const NCHW_EXTR* e, int ec5) {
    KMOD_CASES cases;
    if (!e || !e->rows || e->n_rows <= 0) return cases;
    std::vector<double> kmod(static_cast<size_t>(e->n_rows));
    for (int i = 0; i < e->n_rows; ++i) kmod[static_cast<size_t>(i)] = Case_Kmod(e, i, ec5);
    std::vector<double> values;
    for (double k : kmod)
        if (k != 0.0) values.push_back(k);
    // Sorting puts equal values side by side, so comparing with the last accepted one is enough to
    // drop duplicates; the cumulative cases also rely on this order.
    std::sort(values.begin(), values.end());
    for (double k : values) {
        if (cases.n > 0 && std::fabs(k - cases.kmod[cases.n - 1]) < 0.0001) continue;
        if (cases.n == kMaxCases) break;
        cases.kmod[cases.n++] = k;
    }
    // Rows start without a case, and those with kmod 0 stay that way.
    cases.row_case.assign(static_cast<size_t>(e->n_rows), 0);
    for (int i = 0; i < e->n_rows; ++i) {
        const double k = kmod[static_cast<size_t>(i)];
        if (k == 0.0) continue;
        for (int c = 0; c < cases.n; ++c)
            if (std::fabs(k - cases.kmod[c]) < 0.0001) {
                cases.row_case[static_cast<size_t>(i)] = c + 1;
                break;
            }
    }
    return cases;
}

DEFLECTION_PARTS Deflection_Parts(const NCHW_DATA* v) {
    DEFLECTION_PARTS p{};
    for (int part = 0; part < 3; ++part) {
        p.on[part] = v && v->option_value[part + 2] != 0 ? 1 : 0;
        p.count += p.on[part];
    }
    return p;
}

// Scales a copy: with kdef 0.6 a stored factor of 1.0 becomes 1.6, and both ψ stay unchanged.
NCHW_EXTR_ROW Wfin_Row(const NCHW_EXTR* e, int i) {
    NCHW_EXTR_ROW r = e->rows[i];
    const double creep = 1.0 + Nchw_Globals.kdef;
    r.gamma_sup *= creep;
    r.gamma_inf *= creep;
    return r;
}

int Row_Of_Permanent_Action(const NCHW_EXTR* e, int i) {
    const SEL_EINW* a = Row_Action(e, i);
    return a && a->code == 1 ? 1 : 0;
}

double Kdef_EC5() { return NAD_Get_EC5()->kdef[Service_Class()]; }

NCHW_EXTR_ROW Deflection_DIN_Row(const NCHW_EXTR* e, int i, int part, double* psi2) {
    NCHW_EXTR_ROW r = e->rows[i];
    const SEL_EINW* a = Row_Action(e, i);
    const bool permanent = Row_Of_Permanent_Action(e, i);
    *psi2 = a ? Psi2_DIN1045_of_Einw(a) : 1.0;
    // Part A checks the variable actions alone, so a permanent row is zeroed rather than removed
    // and the row count holds.
    if (part == 0) {
        if (permanent) r.psi_dom = r.psi_sub = r.gamma_sup = r.gamma_inf = 0.0;
        return r;
    }
    // Part B leaves out the elastic deflection of permanent actions, so only kdef remains for them
    // (their ψ2 is 1). A variable row with ψ_dom 1.0, ψ_sub 0.7, ψ2 0.3 and kdef 0.6 adds 0.18 and
    // gets 1.18 and 0.88.
    const double b = *psi2 * Nchw_Globals.kdef;
    if (permanent) {
        r.psi_dom = r.psi_sub = b;
    } else {
        r.psi_dom += b;
        r.psi_sub += b;
    }
    return r;
}

NCHW_EXTR_ROW Deflection_EC5_Row(const NCHW_EXTR* e, int i, int part, double kdef, int characteristic_net,
                                 double* psi2) {
    NCHW_EXTR_ROW r = e->rows[i];
    const SEL_EINW* a = Row_Action(e, i);
    const bool permanent = Row_Of_Permanent_Action(e, i);
    *psi2 = a ? Psi2_EC_of_Einw(a) : 1.0;
    if (part == 0) return r;
    // The final deflection and the characteristic net deflection share these factors. Here ψ_dom
    // is replaced, not increased; a row whose action is not found counts as variable with ψ2 = 1.
    if (part == 1 || characteristic_net) {
        if (permanent) {
            r.psi_dom = r.psi_sub = 1.0 + kdef;
        } else {
            r.psi_dom = 1.0 + *psi2 * kdef;
            r.psi_sub += *psi2 * kdef;
        }
        return r;
    }
    // Quasi-permanent net deflection: creep goes into γ instead of ψ. With ψ2 0.3 and kdef 0.8 a γ
    // of 1.0 becomes 1.8, so the action counts with 0.3 * 1.8 = 0.54.
    r.psi_dom = r.psi_sub = permanent ? 1.0 : *psi2;
    r.gamma_sup *= 1.0 + kdef;
    r.gamma_inf *= 1.0 + kdef;
    return r;
}

// The two bits are independent; a collective with both kinds of action gets 768.
int Lkom_Situation_Flags(const NCHW_LKOM* lkom) {
    return (Lkom_Has_Sonderlast(lkom) ? NCHW_FLAG_SONDERLAST : 0) | (Lkom_Has_Erdbeben(lkom) ? NCHW_FLAG_ERDBEBEN : 0);
}

// The untyped pointer must be an NCHW_EXTR, since it is cast without a check.
int Write_Extr_Record(FILE* f, NCHW_DATA* v, void* extr, int flags) {
    const NCHW_EXTR* e = static_cast<const NCHW_EXTR*>(extr);
    switch (Type_Id(v)) {
    case 121: Write_Extr_Kmod_Cases(f, e, flags, 0); break;
    case 122: Write_Extr_Durchbiegung_DIN(f, e, flags); break;
    case 123: Write_Extr_Wfin(f, e, flags); break;
    case 221: Write_Extr_Kmod_Cases(f, e, flags, 1); break;
    case 222: Write_Extr_Durchbiegung_EC5(f, v, e, flags); break;
    case 224:
        Extr_Head(f, e, flags, " 1");
        Fire_Line(f);
        Extr_Rows_Default(f, e);
        break;
    default: Extr_Default(f, e, flags); break;
    }
    return 1;
}

// Types 125 and 225 have kmod factors here but no case of their own in Write_Extr_Record.
int Write_Lkom_Record(FILE* f, NCHW_DATA* v, void* lkom, int flags) {
    const NCHW_LKOM* k = static_cast<const NCHW_LKOM*>(lkom);
    switch (Type_Id(v)) {
    case 121:
    case 125: Write_Lkom_Kmod(f, k, flags, 0); break;
    case 221:
    case 225: Write_Lkom_Kmod(f, k, flags, 1); break;
    case 224:
        Lkom_Head(f, k, flags, " 1");
        Fire_Line(f);
        Lkom_Rows_Default(f, k);
        break;
    default: Lkom_Default(f, k, flags); break;
    }
    return 1;
}

int Write_LkomGen_Record(FILE* f, NCHW_DATA* v, void* lkomgen, int flags) {
    NCHW_LKOMGEN* g = static_cast<NCHW_LKOMGEN*>(lkomgen);
    std::fprintf(f, "    %d %d %d '%s' /\n", g->number, flags, 0, g->name);
    Write_LkomGen_Lkoms(v, g, f);
    return 1;
}

// Order matters: the run fills Lkom_Holding, the count and the list are read from there, and only
// then are the generated collectives reset. Each one gets flags from its own actions, not those of
// the generation rule.
int Write_LkomGen_Lkoms(NCHW_DATA* v, NCHW_LKOMGEN* g, FILE* f) {
    if (!v || !g || !f) return 0;
    Run_LkomGen(g, 0);
    const int n = Lkom_Holding.n_lkom;
    if (n > 0) {
        std::fprintf(f, " %d /\n", n);
        for (NCHW_LKOM* k = Lkom_Holding.lkom_first; k; k = k->next) Write_Lkom_Record(f, v, k, Lkom_Situation_Flags(k));
    }
    Reset_Generated_Lkoms();
    return n;
}

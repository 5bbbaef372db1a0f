/*
 * Prints the timber rules as table blocks of the list output. The numbers are not worked out here:
 * the groups come from Group_Kmod_Cases and the row factors from the Deflection and Wfin functions
 * that the record writers use too, so print and export agree. Each whole-table function writes the
 * block start, heading, explanation, column heads and rows, then the end mark; the kmod group
 * functions expect the caller to have begun the table.
 */
#include "holz_print.h"

#include "core_charset.h"
#include "holz_export.h"
#include "lqt_codes.h"
#include "nad/nad_ec5.h"
#include "nad/nad_parameter_set.h"
#include "nchw_globals.h"

// An index: code T, the text, code r.
#define SUB(x) LQT_IC_T x LQT_IC_REGULAR
// Kept as a macro so that it joins with the neighbouring string literals at compile time; one _ct
// suffix then covers the whole joined literal.
#define PSI CT_BYTE_PSI_AS_CAPITAL
#define COLUMN_HEAD "  " PSI SUB("dom") "  " PSI SUB("sub") "   γ" SUB("sup") "  γ" SUB("inf")

namespace {

// Leaves the line open: the callers add either the line end or, for Eurocode 5, a label first.
void Rule_Heading(FILE* f, const NCHW_EXTR* e) {
    std::fprintf(f, " " LQT_IC_EMPHASIS "%d: %s" LQT_IC_REGULAR ""_ct, e->number, e->name);
}

// Same number format as Row_Compact of the export, so both show a row with the same rounding.
void Row(FILE* f, const NCHW_EXTR_ROW& r) {
    std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", r.number, r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf);
}

void Row_Psi2(FILE* f, const NCHW_EXTR_ROW& r, double psi2) {
    std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f  %5.2f\n", r.number, r.psi_dom, r.psi_sub, r.gamma_sup,
                 r.gamma_inf, psi2);
}

// Closes a table block; each "#SHOWTABLE" needs one before the next block starts.
void End(FILE* f) { std::fputs("#END_OF_TEXT\n\n", f); }

// Unlike the export, this groups by kmod even when the rule holds an accidental or earthquake
// action. A rule without cases prints just the end mark.
void Kmod_Groups(FILE* f, const NCHW_EXTR* e, int ec5) {
    const KMOD_CASES cases = Group_Kmod_Cases(e, ec5);
    for (int c = 1; c <= cases.n; ++c) {
        std::fprintf(f,
                     " " LQT_IC_BRACE_OPEN CT_BYTE_INLINE_CODE "R0xf00} " LQT_IC_BOLD "Gruppe %d: kmod = %.2f" LQT_IC_REGULAR
                     "\n"_ct,
                     c, cases.kmod[c - 1]);
        for (int i = 0; i < e->n_rows; ++i) {
            const int rc = cases.row_case[static_cast<size_t>(i)];
            // Cumulative like the exported cases: with groups of 0.6 and 0.9, a row of 0.6 is
            // printed in both. Rows of case 0 appear in no group.
            if (rc >= 1 && rc <= c) Row(f, e->rows[i]);
        }
    }
    End(f);
}

} // namespace

// Both texts are six characters wide, so the column heads that follow stay in place for either
// basis.
const char* Print_Basis_Head(int basis) { return basis == 1 ? "  LF  " : " Einw."; }

const char* Print_Column_Head() { return COLUMN_HEAD ""_ct; }

void Print_Extr_Kmod_Groups(FILE* f, const NCHW_EXTR* e) { Kmod_Groups(f, e, 0); }
void Print_Extr_Kmod_Groups_EC5(FILE* f, const NCHW_EXTR* e) { Kmod_Groups(f, e, 1); }

// Writes two separate blocks, one for each part. Only the first carries the rule heading.
void Print_Extr_Durchbiegung_DIN(FILE* f, const NCHW_DATA* v, const NCHW_EXTR* e) {
    std::fputs("#SHOWTABLE\n0 1 3\n", f);
    Rule_Heading(f, e);
    std::fputs("\n \n", f);
    std::fprintf(f,
                 " " LQT_IC_EMPHASIS "A:" LQT_IC_REGULAR " Extremalbildungsvorschrift zum Nachweis %d, " LQT_IC_EMPHASIS
                 "Teilnachweis A:" LQT_IC_REGULAR "  w" SUB("Q,inst") " " CT_BYTE_LE_DECODE " w" SUB("A,zul") "\n"_ct,
                 v->number);
    std::fputs(" mit w" SUB("Q,inst") " = Durchbiegungen aus " LQT_IC_UNDERSCORE "veränderlichen" LQT_IC_REGULAR
               " Einwirkungen " LQT_IC_UNDERSCORE "ohne" LQT_IC_REGULAR " Kriecheinfluss\n"_ct,
               f);
    // The last number of the first line matches the count of values on the second: 2 with "6.0
    // 18.5" here, 3 where the ψ2 column is added.
    std::fprintf(f, "1 0 -1 -1 2\n6.0 18.5\n%s%s\n", Print_Basis_Head(e->basis), Print_Column_Head());
    double psi2 = 1.0;
    // Permanent actions show up as rows of zeros in this part; psi2 is filled by the call but not
    // printed.
    for (int i = 0; i < e->n_rows; ++i) Row(f, Deflection_DIN_Row(e, i, 0, &psi2));
    End(f);

    std::fputs("#SHOWTABLE\n0 0 4\n", f);
    std::fprintf(f,
                 " " LQT_IC_EMPHASIS "B:" LQT_IC_REGULAR " Extremalbildungsvorschrift zum Nachweis %d, " LQT_IC_EMPHASIS
                 "Teilnachweis B:" LQT_IC_REGULAR "  w" SUB("fin") " - w" SUB("G,inst") " " CT_BYTE_LE_DECODE
                 " w" SUB("B,zul") "\n"_ct,
                 v->number);
    // Shows the library's kdef, the same value Deflection_DIN_Row calculates with, so the text
    // explains the table below it.
    std::fprintf(f,
                 " Erläuterung: Die zeitabhängigen Verformungen (Kriecheinfluss) in w" SUB(
                     "fin") " werden mit dem Verformungsbeiwert k" SUB("def") " = %.2f berücksichtigt.\n"_ct,
                 Nchw_Globals.kdef);
    std::fputs(" Unter Anwendung der DIN 1052:2004-08 Abs. 8.3 Gleichungen (6), (7) und (8) ergeben sich hierdurch "
               "modifizierte Kombinationsbeiwerte:\n",
               f);
    // The printed formulas fit rules whose stored rows hold ψ_dom = 1 and ψ_sub = ψ0, because the
    // row function adds ψ2 * kdef to whatever is stored.
    std::fputs(" für ständige Einwirkungen: " PSI SUB("dom") " = " PSI SUB("sub") " = k" SUB(
                   "def") ";   für veränderlich Einwirkungen: " PSI SUB("dom") " = 1 + " PSI SUB("2") " k" SUB("def") "  und  " PSI
                   SUB("sub") " = " PSI SUB("0") " + " PSI SUB("2") " k" SUB("def") "\n"_ct,
               f);
    std::fprintf(f, "1 0 -1 -1 3\n6.0 18.5 31.5\n%s%s" "    " "%s\n", Print_Basis_Head(e->basis), Print_Column_Head(),
                 PSI SUB("2") ""_ct);
    for (int i = 0; i < e->n_rows; ++i) {
        const NCHW_EXTR_ROW r = Deflection_DIN_Row(e, i, 1, &psi2);
        // A dash replaces ψ2 for permanent actions: their ψ values are just kdef, so a 1.00 in
        // that column would mislead the reader.
        if (Row_Of_Permanent_Action(e, i))
            std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f    -\n", r.number, r.psi_dom, r.psi_sub, r.gamma_sup,
                         r.gamma_inf);
        else
            Row_Psi2(f, r, psi2);
    }
    End(f);
}

// Here the stored ψ values are printed as they are and the creep effect is visible in the two γ
// columns.
void Print_Extr_Wfin(FILE* f, const NCHW_DATA* v, const NCHW_EXTR* e) {
    std::fputs("#SHOWTABLE\n0 1 4\n", f);
    Rule_Heading(f, e);
    std::fputs("\n \n", f);
    std::fprintf(f,
                 " Extremalbildungsvorschrift zum Nachweis %d: w" SUB("fin") " " CT_BYTE_LE_DECODE " w" SUB(
                     "zul") " mit w" SUB("fin") " = Durchbiegung unter Berücksichtigung des Kriecheinflusses.\n"_ct,
                 v->number);
    std::fputs(" Die zeitabhängigen Verformungen (Kriecheinfluss) werden durch Multiplikation der "
               "Teilsicherheitsfaktoren mit (1 + k" SUB("def") ")\n"_ct,
               f);
    std::fprintf(f, " berücksichtigt. (k" SUB("def") " = %.2f)\n"_ct, Nchw_Globals.kdef);
    std::fprintf(f, "1 0 -1 -1 2\n6.0 18.5\n%s%s\n", Print_Basis_Head(e->basis), Print_Column_Head());
    for (int i = 0; i < e->n_rows; ++i) Row(f, Wfin_Row(e, i));
    End(f);
}

// Prints one block for each part that is switched on, and nothing at all when all three options
// are off.
void Print_Extr_Durchbiegung_EC5(FILE* f, const NCHW_DATA* v, const NCHW_EXTR* e) {
    static const char* const labels[3] = {"(erste Teilkombination)", "(zweite Teilkombination)",
                                          "(dritte Teilkombination)"};
    const DEFLECTION_PARTS parts = Deflection_Parts(v);
    const double kdef = Kdef_EC5();
    // Must stay the same test as in the export, otherwise part C would be printed with other
    // factors than those written.
    const int characteristic = NAD_Get_EC5()->w_net_fin_combination == 1;
    int printed = 0;
    for (int part = 0; part < 3; ++part) {
        if (!parts.on[part]) continue;
        std::fputs("#SHOWTABLE\n0 1 2\n", f);
        Rule_Heading(f, e);
        // The label follows the count of printed parts, not the part itself: with only B and C on,
        // B is called the first one.
        std::fprintf(f, " %s\n \n", labels[printed++]);
        std::fprintf(f, " Extremalbildungsvorschrift zum Nachweis %d, " LQT_IC_EMPHASIS "Teilnachweis: w"_ct, v->number);
        // ψ2 gets its own column only where it is mixed with kdef inside ψ. In part A it plays no
        // role, and in the quasi-permanent part C it already stands in the ψ columns.
        const bool with_psi2 = part == 1 || (part == 2 && characteristic);
        // The line before ends with an open "w", so each branch has to begin with the index that
        // belongs to it.
        if (part == 0)
            std::fputs(SUB("inst") " (Durchbiegungen auf charakteristischem Niveau ohne Kriecheinfluss)\n"_ct, f);
        else if (part == 1)
            std::fprintf(f, SUB("fin") " (= w" SUB("inst") " + w" SUB("creep") " = w" SUB("inst") " mit Kriecheinfluss); k" SUB(
                             "def") " = %.2f\n"_ct,
                         kdef);
        else if (characteristic)
            std::fprintf(f, SUB("net,fin") " (charakteristische Netto-Enddurchbiegung); k" SUB("def") " = %.2f\n"_ct,
                         kdef);
        else
            std::fprintf(f, SUB("net,fin") " (quasiständige Netto-Enddurchbiegung); k" SUB("def") " = %.2f\n"_ct, kdef);
        if (with_psi2)
            std::fprintf(f, "1 0 -1 -1 3\n6.0 18.5 31.0\n%s%s   (%s)\n", Print_Basis_Head(e->basis),
                         Print_Column_Head(), PSI SUB("2") ""_ct);
        else
            std::fprintf(f, "1 0 -1 -1 2\n6.0 18.5\n%s%s\n", Print_Basis_Head(e->basis), Print_Column_Head());
        // The choice of row format must match the column heads chosen above, which is why both
        // depend on with_psi2.
        for (int i = 0; i < e->n_rows; ++i) {
            double psi2 = 1.0;
            const NCHW_EXTR_ROW r = Deflection_EC5_Row(e, i, part, kdef, characteristic, &psi2);
            if (with_psi2) Row_Psi2(f, r, psi2);
            else Row(f, r);
        }
        End(f);
    }
}

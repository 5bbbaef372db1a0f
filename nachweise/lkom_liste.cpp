/*
 * Writes the load collectives of a verification as text tables, with a factor per load case and,
 * where they count, per imperfection. The columns follow the selection tables, and a cell is found
 * by looking up the column's number in the collective, imperfections under their negated number.
 * One function picks between a line and a block per collective by the number of columns and adds
 * situation, kmod and γM for certain type ids; the other writes a line per collective at any
 * width. Both read shared state, so the selection tables must be filled before.
 */
#include "lkom_liste.h"

#include <cstring>

#include "core_charset.h"
#include "holz_werte.h"
#include "lastauswahl.h"
#include "lqt_codes.h"
#include "nad/nad_ec5.h"
#include "nad/nad_parameter_set.h"
#include "nchw_globals.h"

namespace {

// Holds every id of the two kmod tests below, so a type with kmod columns also has the situation
// column and its narrower limit.
bool Is_Situation_Type(int id) { return id == 31 || id == 39 || id == 121 || id == 125 || id == 221 || id == 225; }
bool Is_Library_Kmod_Type(int id) { return id == 121 || id == 125; }
bool Is_EC5_Kmod_Type(int id) { return id == 221 || id == 225; }

// Five characters: the factor cut to its first five, or a dash.
void Write_Cell(FILE* f, const NCHW_LKOM_ROW* row) {
    if (!row) {
        std::fputs("  -  ", f);
        return;
    }
    char text[40];
    // The width gives at least five characters, so the cut at index 5 stays inside the text: 1.35
    // becomes " 1.35", while 100.5 becomes "100.50" and is cut to "100.5".
    std::snprintf(text, sizeof text, "%5.2f", row->factor);
    text[5] = '\0';
    std::fputs(text, f);
}

int Situation_Index(const char* mark) { return mark[0] == 'A' ? 1 : mark[0] == 'E' ? 2 : 0; }

} // namespace

// A null collective or one without rows gives null, and of duplicate numbers the first counts.
const NCHW_LKOM_ROW* Lkom_Row_Of(const NCHW_LKOM* k, int number) {
    for (int i = 0; k && i < k->n_rows && k->rows; ++i)
        if (k->rows[i].number == number) return &k->rows[i];
    return nullptr;
}

// Sonderlast is tested first, so a collective with both loads is marked A. The marks are two
// characters wide to keep the columns in line.
const char* Lkom_Situation_Mark(const NCHW_LKOM* lkom) {
    if (Lkom_Has_Sonderlast(lkom)) return "A ";
    if (Lkom_Has_Erdbeben(lkom)) return "E ";
    return "SV";
}

int Print_LkomGen_Lkoms(const NCHW_DATA* v, const NCHW_LKOMGEN* g, FILE* f) {
    const SEL_TABLE<SEL_LASTFALL>& cases = Lastauswahl.lastfall;
    const SEL_TABLE<SEL_IMPERF>& imperfs = Lastauswahl.imperf;
    const int id = v && v->typ ? v->typ->id : 0;
    const bool imp = v && v->typ && v->typ->calc_mode == 2 && imperfs.count > 0;
    const int nlc = cases.count;
    const int columns = nlc + (imp ? imperfs.count : 0);
    const bool situation = Is_Situation_Type(id);
    // The widest tables with a line per collective have 24 columns for ids 31 and 39, 22 for the
    // other situation types and 25 otherwise; 23 columns with id 121 already switch to blocks.
    bool row_wise = columns > 25;
    if (id == 31 || id == 39) row_wise = columns >= 25;
    else if (situation) row_wise = columns > 22;
    const int groups = situation && imp ? 3 : 2;

    std::fprintf(f, "#SHOWTABLE\n0 1 %d\n", situation ? 2 : 1);
    if (g)
        std::fprintf(f, " " LQT_IC_EMPHASIS "Lastkollektive der Generierungsvorschrift %d zum Nachweis %d" LQT_IC_REGULAR
                        "\n"_ct,
                     g->number, v ? v->number : 0);
    else
        std::fprintf(f, " " LQT_IC_EMPHASIS "Lastkollektive zum Nachweis %d" LQT_IC_REGULAR "\n"_ct, v ? v->number : 0);
    std::fputs(" Faktorisierung der Lastfälle. Negative Lastfallnummern beziehen sich auf Imperfektionen\n"_ct, f);
    if (situation)
        std::fputs(" BS=Bemessungssituation, SV=ständig und vorübergehend, A=außergewöhnlich, E=Erdbeben\n"_ct, f);
    const NCHW_LKOM* first = v ? v->lkom_first : nullptr;

    if (row_wise) {
        std::fputs("1 0 -1 -1 3\n0.0 4.0 10.0\n  LF  Fakt.\n", f);
        for (const NCHW_LKOM* k = first; k; k = k->next) {
            std::fprintf(f, " " LQT_IC_BRACE_OPEN CT_BYTE_INLINE_CODE "R0xf00} " LQT_IC_BOLD "LK %d:"_ct, k->number);
            if (situation) std::fprintf(f, " (%s)", Lkom_Situation_Mark(k));
            std::fputs(LQT_IC_REGULAR "\n"_ct, f);
            if (Is_Library_Kmod_Type(id) || Is_EC5_Kmod_Type(id))
                std::fprintf(f, " " LQT_IC_BRACE_OPEN CT_BYTE_INLINE_CODE "R0xf00} kmod=%.2f" LQT_IC_REGULAR "\n"_ct,
                             Is_EC5_Kmod_Type(id) ? Max_Kmod_Lkom_EC5(k->n_rows, k->rows)
                                                  : Max_Kmod_Lkom(k->n_rows, k->rows));
            // Blocks list only the rows the collective has, so there are no dashes, and
            // imperfections appear with their negative numbers as stored.
            for (int i = 0; i < k->n_rows && k->rows; ++i)
                std::fprintf(f, " %3d %5.2f\n", k->rows[i].number, k->rows[i].factor);
        }
        std::fputs("#END_OF_TEXT\n\n", f);
        return 1;
    }

    std::fprintf(f, "1 0 -1 -1 %d", groups);
    if (columns > 17) std::fputs(" 0 0 0 0 0 0 0 2", f);
    // Cells are five characters wide, which gives the group positions: 10 load cases and 4
    // imperfections yield 56.7 and, with a third group, 78.0.
    std::fprintf(f, "\n6.0 %.1f", nlc * 5 + 6.7);
    if (groups == 3) std::fprintf(f, " %.1f", columns * 5 + 8.0);
    std::fputs("\n  LK  ", f);
    for (int i = 0; i < nlc; ++i) std::fprintf(f, "%4d ", cases.entries[i].number);
    if (imp) {
        std::fputs(" ", f);
        for (int i = 0; i < imperfs.count; ++i) std::fprintf(f, "%4d ", -imperfs.entries[i].number);
    }
    if (id == 31 || id == 39) std::fputs("   BS", f);
    if (Is_Library_Kmod_Type(id) || Is_EC5_Kmod_Type(id))
        std::fputs("   BS  k" LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR "  γ" LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR ""_ct, f);
    std::fputs("\n", f);
    for (const NCHW_LKOM* k = first; k; k = k->next) {
        std::fprintf(f, "%5d  ", k->number);
        for (int i = 0; i < nlc; ++i) Write_Cell(f, Lkom_Row_Of(k, cases.entries[i].number));
        if (imp) {
            std::fputs(" ", f);
            for (int i = 0; i < imperfs.count; ++i) Write_Cell(f, Lkom_Row_Of(k, -imperfs.entries[i].number));
        }
        const char* mark = Lkom_Situation_Mark(k);
        if (situation) std::fprintf(f, "  %s", mark);
        if (Is_Library_Kmod_Type(id)) {
            std::fprintf(f, "  %.2f", Max_Kmod_Lkom(k->n_rows, k->rows));
            std::fprintf(f, " %.2f", Nchw_Globals.gamma_m[Situation_Index(mark)]);
        } else if (Is_EC5_Kmod_Type(id)) {
            const NAD_EC5_PARAMS* ec5 = NAD_Get_EC5();
            std::fprintf(f, "  %.2f", Max_Kmod_Lkom_EC5(k->n_rows, k->rows));
            // Unlike the lookup by situation index above, E shares the solid timber value with SV
            // here.
            std::fprintf(f, " %.2f", mark[0] == 'A' ? ec5->gamma_M_accidental : ec5->gamma_M_solid_timber);
        }
        std::fputs("\n", f);
    }
    std::fputs("#END_OF_TEXT\n\n", f);
    return 1;
}

void Write_Generated_Lkom_Table(FILE* f) {
    const NCHW_DATA* v = Nchw_Current.lkom ? Nchw_Current.lkom->owner : nullptr;
    if (!v) return;
    const SEL_TABLE<SEL_LASTFALL>& cases = Lastauswahl.lastfall;
    const SEL_TABLE<SEL_IMPERF>& imperfs = Lastauswahl.imperf;
    const int nlc = cases.count;
    // The load-case part is at least 24 characters wide: 3 load cases take 15 and are padded by 9,
    // while 6 take 30 and get 1.
    const int width = nlc < 5 ? 24 : nlc * 5 + 1;
    const int fill = width - 5 * nlc;
    std::fputs("#SHOWTABLE\n0 1 0\n generierte Lastkollektive (zeilenweise)\n2 0 -1 -1 2\n", f);
    std::fprintf(f, "6.0 %f\n", nlc < 5 ? 30.0 : nlc * 5 + 7.0);
    std::fputs(" Last-  Faktoren der Lastfälle  "_ct, f);
    if (imperfs.count > 0) {
        if (nlc >= 5) std::fprintf(f, "%*s", nlc * 5 - 23, "");
        std::fputs("Imperfekt.", f);
    }
    std::fputs("\n koll.", f);
    for (int i = 0; i < nlc; ++i) std::fprintf(f, "%5d", cases.entries[i].number);
    if (fill > 0) std::fprintf(f, "%*s", fill, "");
    // Imperfections are headed by their positive number here, although the rows are looked up
    // under the negated one.
    for (int i = 0; i < imperfs.count; ++i) std::fprintf(f, "%5d", imperfs.entries[i].number);
    std::fputs("\n", f);
    int position = 0;
    for (const NCHW_LKOM* k = v->lkom_first; k; k = k->next) {
        // Numbers the lines by place in the list, not by the collective's own number.
        std::fprintf(f, "%5d  ", ++position);
        for (int i = 0; i < nlc; ++i) {
            const NCHW_LKOM_ROW* row = Lkom_Row_Of(k, cases.entries[i].number);
            if (row) std::fprintf(f, " %.2f", row->factor);
            else std::fputs("  -  ", f);
        }
        if (fill > 0) std::fprintf(f, "%*s", fill, "");
        for (int i = 0; i < imperfs.count; ++i) {
            const NCHW_LKOM_ROW* row = Lkom_Row_Of(k, -imperfs.entries[i].number);
            if (row) std::fprintf(f, " %.2f", row->factor);
            else std::fputs("  -  ", f);
        }
        std::fputs("\n", f);
    }
    std::fputs("#END_OF_TEXT\n\n", f);
}

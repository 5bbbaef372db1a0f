/*
 * Looks for doubtful or impossible states in the verifications and reports them as German text
 * lines. Four checks walk the list Nchw_Liste: general state, extremisation rules, load
 * collectives and objects. Each gets a Writer, which either draws the findings into a scrollable
 * view area or collects their texts, so the sheet and the text list come from the same checks. The
 * drawing position is passed from check to check by pointer, so their output follows one below the
 * other. The collective check uses the marks of the shared load case table as counters.
 */
#include "nchw_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core_charset.h"
#include "counted_alloc.h"
#include "extr_tabellen.h"
#include "lastauswahl.h"
#include "lkomgen_factor_range.h"
#include "module_state.h"
#include "nchw_data.h"
#include "nchw_description.h"
#include "nchw_objekte.h"
#include "nchw_sheet_place.h"
#include "nchw_table_factors.h"
#include "nchw_verwaltung.h"
#include "object_numbers.h"
#include "screen_text.h"
#include "textfile_trim.h"
#include "view_area.h"

namespace {

constexpr int kCheckNormal = RFONT_NORMAL;
constexpr int kCheckBold = RFONT_NORMAL | 0x10000;
constexpr int kCheckLine = 15;
constexpr int kCheckIndent = 20;  // the lines a finding goes on in
// The tick of the status lines: the symbol font's character 6.
constexpr char kTick = 6;

// linear starts at 1, so the finding about missing collectives in a nonlinear calculation cannot
// appear until the host has called Set_Nchw_Linear_Analysis(0).
struct Check_State {
    int linear = 1;
    NCHW_SHEET_PLACE place{};
};
Check_State& Checks() { return Module_State<Check_State>(); }

// Writes the findings into the view area, or collects their texts (texts set: nothing
// is drawn, hints and status lines are left out).
struct Writer {
    // y points to the caller's position and is moved on with every line drawn. found counts for
    // this Writer alone, so with one Writer per check each gets its own status line.
    int area;
    int* y;
    std::vector<std::string>* texts = nullptr;
    int found = 0;

    // A line wider than the area's view goes on in indented lines below it: the view's
    // edge would cut it.
    void Line(const char* text, int font, int colour) {
        // Must stay first: collecting Writers are made with area 0 and a dummy y, so nothing below
        // may run for them.
        if (texts) return;
        int view = 0;
        Get_View_Size_of_Scrollable_View_Area(area, &view, nullptr);
        // The first line may use the view less 20 pixels, the following ones 20 less again because
        // they are indented. So the rest is joined and broken anew: in a view of 500 pixels the
        // first line has 480, the others 460.
        std::vector<std::string> lines = Nchw_Broken_Lines(text, font, view - 20);
        if (lines.size() > 1) {
            std::string rest = lines[1];
            for (size_t i = 2; i < lines.size(); ++i) rest += " " + lines[i];
            lines.resize(1);
            for (std::string& more : Nchw_Broken_Lines(rest.c_str(), font, view - 20 - kCheckIndent))
                lines.push_back(std::move(more));
        }
        for (size_t i = 0; i < lines.size(); ++i) {
            Add_Text_to_Scrollable_View_Area(area, i ? 10 + kCheckIndent : 10, *y, lines[i].c_str(), font, colour, 0);
            *y += kCheckLine;
        }
        if (lines.empty()) *y += kCheckLine;
    }
    template <class... A>
    void Finding(bool bold, const char* format, A... args) {
        // The arguments go to a C format, so a std::string has to be passed as c_str(); a
        // temporary lives until the call is over. A text beyond 319 bytes is cut.
        char text[320];
        std::snprintf(text, sizeof text, format, args...);
        if (texts) texts->push_back(text);
        Line(text, bold ? kCheckBold : kCheckNormal, BLACK_CI);
        ++found;
    }
    // After the findings 5 pixels more; without any the status line with its tick.
    int Finish(const char* status) {
        if (texts) return found;
        if (found) {
            *y += 5;
            return found;
        }
        char text[64];
        std::snprintf(text, sizeof text, "%s %c", status, kTick);
        Add_Text_to_Scrollable_View_Area(area, 10, *y, text, kCheckNormal, Nchw_Check_Status_Colour(), 0);
        *y += 20;
        return 0;
    }
};

// The numbers that several entries of a selection table carry (imperfections: their
// amounts), ascending, each once.
template <class E>
std::vector<int> Sel_Shared(const SEL_TABLE<E>& table) {
    // With the numbers 3, 5, 3, 7, 5 the result is 3, 5. The ascending order is needed by
    // Is_Shared, whose binary search would miss numbers in an unsorted list.
    std::vector<int> numbers;
    numbers.reserve(static_cast<size_t>(std::max(table.count, 0)));
    for (int i = 0; i < table.count; ++i) numbers.push_back(table.entries[i].number);
    return Repeated_Numbers(std::move(numbers));
}

// Whether the number is one of the shared ones (Sel_Shared).
bool Is_Shared(const std::vector<int>& shared, int number) {
    return std::binary_search(shared.begin(), shared.end(), number);
}

// The names of the entries that carry the number: their texts without the number
// in front.
template <class E>
std::vector<std::string> Sel_Names(const SEL_TABLE<E>& table, int number) {
    std::vector<std::string> out;
    for (int i = 0; i < table.count; ++i) {
        if (table.entries[i].number != number) continue;
        const char* text = table.entries[i].text;
        // Cuts at the first ": ", so "7: Wind" gives "Wind"; a text without it is taken whole.
        const char* name = std::strstr(text, ": ");
        out.push_back(name ? name + 2 : text);
    }
    return out;
}

// Numbers that several entries of a selection table carry: the rules and collectives
// that name one of them cannot say which.
template <class E>
void Shared_Sel_Numbers(Writer& w, const SEL_TABLE<E>& table, const char* plural) {
    for (int n : Sel_Shared(table)) w.Finding(true, "%s", Shared_Number_Text(n, plural, Sel_Names(table, n)).c_str());
}

// Those of the actions, load cases and imperfections, as the verifications' check and
// the manager's opening name them.
void Shared_Load_Numbers(Writer& w) {
    Shared_Sel_Numbers(w, Lastauswahl.einw, "Einwirkungen");
    Shared_Sel_Numbers(w, Lastauswahl.lastfall, "Lastfälle"_ct);
    Shared_Sel_Numbers(w, Lastauswahl.imperf, "Imperfektionen");
}

// Numbers that several objects of a verification's list (or of the verifications) carry.
template <class T>
void Shared_List_Numbers(Writer& w, const char* owner, const T* first, const char* plural) {
    // The list counterpart of Shared_Sel_Numbers. owner is put in front of the text: empty for the
    // list of verifications, "Nachweis 3: " for the lists within verification 3.
    for (int n : Shared_Numbers(first))
        w.Finding(true, "%s%s", owner, Shared_Number_Text(n, plural, Holder_Names(first, n)).c_str());
}

std::string Owner_Prefix(const NCHW_DATA* v) { return "Nachweis " + std::to_string(v->number) + ": "; }

// Whether the verification has a list of objects for kind k.
bool Has_Objects(const NCHW_DATA* v, int k) { return v->object_list[k] && v->object_list[k][0] > 0; }

// The trimmed name of the folder whose own alternative group is g (held by its load cases).
const char* Folder_Of_Group(int g) {
    for (int i = 0; i < Lastauswahl.lastfall.count; ++i) {
        const SEL_LASTFALL& lf = Lastauswahl.lastfall.entries[i];
        if (lf.alt_group == g && lf.folder) return Trim_Copy(lf.folder->name);
    }
    return "";
}

// The factors of a rule's user tables that the generator takes and that lie outside
// their ranges (a rule written elsewhere: the page refuses them where they are typed).
// The generator would put them into the collectives as they are.
void Rule_Factor_Findings(Writer& w, const NCHW_DATA* v, const NCHW_LKOMGEN* g) {
    if (g->standard_factors == 1) return;
    struct Table {
        const NCHW_FACTOR_ROW* rows;
        int n;
        const char* entry;
        bool imperfection;
    };
    // One of the two tables for actions and load cases is looked at, the one factor_mode selects.
    // Imperfections count only with calc_mode 2; otherwise their table is entered as null with 0
    // rows and the loop passes over it.
    const bool by_action = g->factor_mode == 1;
    const bool imperfections = v->typ && v->typ->calc_mode == 2;
    const Table tables[] = {
        {by_action ? g->action_factors : g->case_factors, by_action ? g->n_action_factors : g->n_case_factors,
         by_action ? "der Einwirkung" : "des Lastfalls", false},
        {imperfections ? g->imperf_factors : nullptr, imperfections ? g->n_imperf_factors : 0, "der Imperfektion", true},
    };
    for (const Table& t : tables) {
        for (int i = 0; t.rows && i < t.n; ++i) {
            const NCHW_FACTOR_ROW& r = t.rows[i];
            // Rows with mode 0 and rows whose number is not in the selection tables are passed
            // over, as the generator does not use them.
            const bool taken = t.imperfection ? Find_Imperf_SelEntry(r.number) != nullptr
                               : by_action    ? Find_Einw_SelEntry(r.number) != nullptr
                                              : Find_Lastfall_SelEntry(r.number) != nullptr;
            if (r.mode == 0 || !taken) continue;
            const double values[4] = {r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf};
            // The characteristic rules take no ψ; an imperfection has one factor.
            const int first = t.imperfection || g->rule_index >= 3 ? 2 : 0, last = t.imperfection ? 2 : 3;
            // Columns 0 and 1 are the ψ factors, 2 and 3 the γ factors. That gives 2 to 2 for an
            // imperfection, 2 to 3 for a rule_index of 3 or more, and 0 to 3 otherwise.
            for (int c = first; c <= last; ++c) {
                const Lkom_Factor_Kind kind = Lkom_Factor_Kind_Of(c, t.imperfection);
                if (Lkom_Factor_In_Range(kind, values[c])) continue;
                const std::string whose = std::string(t.entry) + " " + std::to_string(r.number);
                w.Finding(true, "Nachweis %d - Generierungsvorschrift %d: %s", v->number, g->number,
                          Factor_Finding_Text(Lkom_Factor_Name(c, t.imperfection, g->rule_index), whose, kind, values[c]).c_str());
            }
        }
    }
}

// The factors of a user-defined rule outside their ranges (a rule written elsewhere:
// the page refuses them where they are typed). The calculation run would take them.
void Extr_Factor_Findings(Writer& w, const NCHW_DATA* v, const NCHW_EXTR* e) {
    if (e->standard != 2) return;
    // basis 1 means that the rows name load cases; with another value they name actions.
    const std::string whose_kind = e->basis == 1 ? "des Lastfalls " : "der Einwirkung ";
    for (int i = 0; e->rows && i < e->n_rows; ++i) {
        const NCHW_EXTR_ROW& r = e->rows[i];
        const double values[4] = {r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf};
        // The characteristic rule takes no ψ.
        for (int c = e->rule == NCHW_RULE_CHARACTERISTIC ? 2 : 0; c < 4; ++c) {
            const Lkom_Factor_Kind kind = Lkom_Factor_Kind_Of(c, false);
            if (Lkom_Factor_In_Range(kind, values[c])) continue;
            w.Finding(true, "Nachweis %d - Extremierung %d: %s", v->number, e->number,
                      Factor_Finding_Text(Extr_Factor_Name(e, c), whose_kind + std::to_string(r.number), kind, values[c])
                          .c_str());
        }
    }
}

// The factors of a collective's rows outside their ranges.
void Lkom_Factor_Findings(Writer& w, const NCHW_DATA* v, const NCHW_LKOM* k) {
    for (int i = 0; k->rows && i < k->n_rows; ++i) {
        const NCHW_LKOM_ROW& r = k->rows[i];
        // The sign tells what a row names: -3 is imperfection 3, 3 is load case 3. Lookups and
        // texts need the positive number.
        const std::string whose = r.number < 0 ? "der Imperfektion " + std::to_string(-r.number)
                                               : "des Lastfalls " + std::to_string(r.number);
        const struct {
            double value;
            const char* name;
            bool psi;
        } factors[2] = {{r.psi, CT_BYTE_PSI_AS_CAPITAL ""_ct, true}, {r.gamma, "γ"_ct, false}};
        for (const auto& f : factors) {
            const Lkom_Factor_Kind kind = Lkom_Row_Kind(r.number, f.psi);
            if (Lkom_Factor_In_Range(kind, f.value)) continue;
            w.Finding(true, "Nachweis %d - Lastkollektiv %d: %s", v->number, k->number,
                      Factor_Finding_Text(f.name, whose, kind, f.value).c_str());
        }
    }
}

// The general settings' factors outside their ranges, of the sections the host shows.
void Settings_Factor_Findings(Writer& w) {
    // The factor list is built on a local copy, which has to live until the loop ends, as f.value
    // points to the value it reads. Factors of sections whose bit is not set in settings_word are
    // left out.
    NCHW_GLOBALS g = Nchw_Globals;
    for (const NCHW_SETTINGS_FACTOR& f : Nchw_Settings_Factors(g)) {
        if (!(Nchw_Globals.settings_word & f.section_bit) || Lkom_Factor_In_Range(f.kind, *f.value)) continue;
        w.Finding(true, "Allgemeine Nachweiseinstellungen: %s", Factor_Finding_Text(f.name, "", f.kind, *f.value).c_str());
    }
}

} // namespace

void Set_Nchw_Linear_Analysis(int linear) { Checks().linear = linear; }
int Nchw_Linear_Analysis() { return Checks().linear; }
int Nchw_Check_Status_Colour() { return Nearest_Color_Index(0, 120, 0); }
int Nchw_Check_Hint_Colour() { return Nearest_Color_Index(30, 160, 180); }

namespace {

// Runs from the shared tables to the single verification. An inactive verification gets one
// finding and is then left out here, while the three other checks examine it as well.
int State_Findings(Writer& w) {
    Shared_Load_Numbers(w);
    Settings_Factor_Findings(w);
    Shared_List_Numbers(w, "", static_cast<const NCHW_DATA*>(Nchw_Liste.first), "Nachweise");
    for (const NCHW_DATA* v = Nchw_Liste.first; v; v = v->next) {
        if (!(v->active & 1)) {
            w.Finding(false, "Der Nachweis %d ist deaktiviert.", v->number);
            continue;
        }
        // Generation rules count as collectives here, even if they have not produced any.
        const bool collectives = v->n_lkom > 0 || v->n_lkomgen > 0;
        // Extremal values are formed by superposing load case results, which holds for linear
        // calculation only. A nonlinear one needs collectives, so rules alone are reported
        // together with a hint; the hint is drawn but not counted.
        if (v->n_extr > 0 && !Nchw_Linear_Analysis() && !collectives) {
            w.Finding(true, "Dem Nachweis %d sind keine Lastkollektive zugeordnet.", v->number);
            w.Line("Das Rechenprogramm zeigt aktuell die Notwendigkeit einer nichtlinearen Berechnung an", kCheckBold,
                   Nchw_Check_Hint_Colour());
        }
        if (v->n_extr == 0 && !collectives)
            w.Finding(true, "Dem Nachweis %d sind weder Extremierungsvorschriften noch Lastkollektive zugeordnet.",
                      v->number);
        const NCHW_TYP* t = v->typ;
        // Bounded by the size of the arrays object_mode and object_list, whatever count the type
        // has. Without a type it is 0 and no object finding can arise.
        const int kinds = t ? std::min(t->n_object_kinds, NCHW_OBJECT_KINDS_MAX) : 0;
        int without = 0;
        for (int k = 0; k < kinds; ++k) {
            const bool empty_selection = v->object_mode[k] == NCHW_OBJECTS_SELECTED && !Has_Objects(v, k);
            if (empty_selection)
                w.Finding(true, "Dem Nachweis %d sind keine %s zugeordnet.", v->number, Trim_Copy(t->object_kind_name[k]));
            // A kind is without objects when its mode is none or its selection is empty. With two
            // kinds, one of each sort, without reaches 2 and the verification is also reported as
            // having 0 objects.
            if (empty_selection || v->object_mode[k] == NCHW_OBJECTS_NONE) ++without;
        }
        if (kinds > 0 && without == kinds) w.Finding(true, "Der Nachweis %d wird mit 0 Objekten geführt."_ct, v->number);
    }
    return w.Finish("Nachweise");
}

int Rule_Findings(Writer& w) {
    const std::vector<int> shared_cases = Sel_Shared(Lastauswahl.lastfall);
    const std::vector<int> shared_actions = Sel_Shared(Lastauswahl.einw);
    for (NCHW_DATA* v = Nchw_Liste.first; v; v = v->next) {
        Shared_List_Numbers(w, Owner_Prefix(v).c_str(), static_cast<const NCHW_EXTR*>(v->extr_first), "Extremierungen");
        for (const NCHW_EXTR* e = v->extr_first; e; e = e->next) {
            if (e->n_rows <= 0) w.Finding(true, "Nachweis %d - Extremierung %d: Die Tabelle ist leer.", v->number, e->number);
            // A row whose number several load cases or actions carry (each number once).
            std::vector<int> named;
            for (int i = 0; i < e->n_rows; ++i) {
                const int n = e->rows[i].number;
                // A number that stands in several rows is reported once here; the search for
                // missing numbers below reports it for each row.
                if (std::find(named.begin(), named.end(), n) != named.end()) continue;
                named.push_back(n);
                if (e->basis == 1 && Is_Shared(shared_cases, n))
                    w.Finding(true, "Nachweis %d - Extremierung %d: Der Lastfall %d ist nicht eindeutig.", v->number, e->number, n);
                else if (e->basis != 1 && Is_Shared(shared_actions, n))
                    w.Finding(true, "Nachweis %d - Extremierung %d: Die Einwirkung %d ist nicht eindeutig.", v->number,
                              e->number, n);
            }
            if (e->standard != 2) continue;
            Extr_Factor_Findings(w, v, e);
            for (int i = 0; i < e->n_rows; ++i) {
                const int n = e->rows[i].number;
                if (e->basis == 1 && !Find_Lastfall_SelEntry(n))
                    w.Finding(true, "Nachweis %d - Extremierung %d: Der Lastfall %d existiert nicht.", v->number, e->number, n);
                else if (e->basis != 1 && !Find_Einw_SelEntry(n))
                    w.Finding(true, "Nachweis %d - Extremierung %d: Die Einwirkung %d existiert nicht.", v->number, e->number,
                              n);
            }
            // The standard table is built anew for the comparison and belongs to this loop, so it
            // is released at the end of each round. A null table is compared as one with 0 rows.
            int count = 0, rule = 0, basis = 0, kind = 0, combination = 0;
            NCHW_EXTR_ROW* standard = Build_Auto_Extr_Table(v, &count, &rule, &basis, &kind, &combination);
            if (!standard) count = 0;
            if (Extr_Rows_Differ(e->rows, e->n_rows, standard, count))
                w.Finding(false, "Nachweis %d - Extremierung %d: Der Tabelleninhalt entspricht nicht dem Standard.",
                          v->number, e->number);
            Dbg_Free(__FILE__, __LINE__, "NCHW", standard);
        }
    }
    return w.Finish("Extremierungen");
}

int Collective_Findings(Writer& w) {
    constexpr int kMaxGroups = 100;
    const std::vector<int> shared_cases = Sel_Shared(Lastauswahl.lastfall);
    const std::vector<int> shared_imperfs = Sel_Shared(Lastauswahl.imperf);
    for (const NCHW_DATA* v = Nchw_Liste.first; v; v = v->next) {
        Shared_List_Numbers(w, Owner_Prefix(v).c_str(), static_cast<const NCHW_LKOM*>(v->lkom_first), "Lastkollektive");
        Shared_List_Numbers(w, Owner_Prefix(v).c_str(), static_cast<const NCHW_LKOMGEN*>(v->lkomgen_first),
                            "Generierungsvorschriften");
        for (const NCHW_LKOM* k = v->lkom_first; k; k = k->next) {
            // gen_mark counts how often this collective names the load case. It lives in the
            // shared table, so it must be set to 0 for every collective, and after the check it
            // holds the counts of the last one.
            for (int i = 0; i < Lastauswahl.lastfall.count; ++i) Lastauswahl.lastfall.entries[i].gen_mark = 0;
            int imperfections = 0;
            if (k->n_rows <= 0)
                w.Finding(false, "Nachweis %d - Lastkollektiv %d: Die Tabelle ist leer.", v->number, k->number);
            for (int i = 0; i < k->n_rows; ++i) {
                const int n = k->rows[i].number;
                // A number several load cases (imperfections) carry names none of them.
                if (n > 0 && Is_Shared(shared_cases, n)) {
                    w.Finding(true, "Nachweis %d - Lastkollektiv %d: Der Lastfall %d ist nicht eindeutig.", v->number,
                              k->number, n);
                } else if (n > 0) {
                    if (SEL_LASTFALL* lf = Find_Lastfall_SelEntry(n))
                        ++lf->gen_mark;
                    else
                        w.Finding(true, "Nachweis %d - Lastkollektiv %d: Der Lastfall %d existiert nicht.", v->number,
                                  k->number, n);
                } else if (n < 0 && Is_Shared(shared_imperfs, -n)) {
                    w.Finding(true, "Nachweis %d - Lastkollektiv %d: Die Imperfektion %d ist nicht eindeutig.", v->number,
                              k->number, -n);
                } else if (n < 0) {
                    if (Find_Imperf_SelEntry(-n))
                        ++imperfections;
                    else
                        w.Finding(true, "Nachweis %d - Lastkollektiv %d: Die Imperfektion %d existiert nicht.", v->number,
                                  k->number, -n);
                } else {
                    w.Finding(true, "Nachweis %d - Lastkollektiv %d: Nulleintrag in Nummernspalte.", v->number, k->number);
                }
            }
            // One slot more than there are groups, so that the group number is the index; slot 0
            // stays unused and load cases of groups above 100 are not counted.
            std::vector<int> per_group(kMaxGroups + 1, 0);
            for (int i = 0; i < Lastauswahl.lastfall.count; ++i) {
                const SEL_LASTFALL& lf = Lastauswahl.lastfall.entries[i];
                const bool permanent = lf.action && lf.action->code == 1;
                // A permanent load is expected in each collective, except in verifications of the
                // type with id 989.
                if (lf.gen_mark == 0 && permanent && !(v->typ && v->typ->id == 989))
                    w.Finding(false, "Nachweis %d - Lastkollektiv %d:  LF:%d (ständige Last) ist nicht aufgeführt."_ct,
                              v->number, k->number, lf.number);
                if (lf.gen_mark >= 2)
                    w.Finding(false, "Nachweis %d - Lastkollektiv %d:  LF:%d ist mehrfach aufgeführt."_ct, v->number,
                              k->number, lf.number);
                // A load case counts once for its group, however often it is listed. Load case 4
                // listed twice is therefore no group finding, while 4 and 5 of the same group
                // bring the slot to 2.
                if (lf.gen_mark > 0 && lf.alt_group >= 1 && lf.alt_group <= kMaxGroups) ++per_group[static_cast<size_t>(lf.alt_group)];
            }
            for (int g = 1; g <= kMaxGroups; ++g) {
                // Group 1 gives the letter A and group 3 the letter C.
                if (per_group[static_cast<size_t>(g)] <= 1) continue;
                // The load cases' own groups carry the letters A to J; a group formed by an
                // alternative folder is named by its folder.
                if (g < SEL_FIRST_FOLDER_GROUP)
                    w.Finding(false, "Nachweis %d - Lastkollektiv %d:  Es sind mehrere Lastfälle der alt. Gruppe %c aufgeführt."_ct,
                              v->number, k->number, 'A' + g - 1);
                else
                    w.Finding(false,
                              "Nachweis %d - Lastkollektiv %d:  Es sind mehrere Lastfälle des alternativen Ordners %s aufgeführt."_ct,
                              v->number, k->number, Folder_Of_Group(g));
            }
            // Counts rows, so the same imperfection listed twice is reported too.
            if (imperfections > 1)
                w.Finding(false, "Nachweis %d - Lastkollektiv %d:  Es sind mehrere Imperfektionen aufgeführt."_ct, v->number,
                          k->number);
            Lkom_Factor_Findings(w, v, k);
        }
        for (const NCHW_LKOMGEN* g = v->lkomgen_first; g; g = g->next) Rule_Factor_Findings(w, v, g);
    }
    return w.Finish("Lastkollektive");
}

int Object_Findings(Writer& w) {
    for (const NCHW_DATA* v = Nchw_Liste.first; v; v = v->next) {
        const NCHW_TYP* t = v->typ;
        const int kinds = t ? std::min(t->n_object_kinds, NCHW_OBJECT_KINDS_MAX) : 0;
        for (int k = 0; k < kinds; ++k) {
            const int* list = v->object_list[k];
            // Only a kind in selection mode is checked against existing objects, so a list left
            // over under another mode is ignored.
            if (v->object_mode[k] != NCHW_OBJECTS_SELECTED || !list) continue;
            for (int i = 1; i <= list[0]; ++i)
                if (!Find_Nchw_Object(list[i], t->object_kind_id[k]))
                    w.Finding(true, "Nachweis %d: Objektnr. %d (Typ:%s) existiert nicht.", v->number, list[i],
                              Trim_Copy(t->object_kind_name[k]));
        }
    }
    return w.Finish("Nachweisobjekte");
}

} // namespace

// Draws its findings from *y on and leaves *y below the last line; the return value is the number
// of findings. The three functions after it do the same for the other checks.
int Check_Nachweise_State(int area, int* y) {
    Writer w{area, y};
    return State_Findings(w);
}

int Check_Nchw_Extr(int area, int* y) {
    Writer w{area, y};
    return Rule_Findings(w);
}

int Check_Nchw_Lkom(int area, int* y) {
    Writer w{area, y};
    return Collective_Findings(w);
}

int Check_Nchw_Objects(int area, int* y) {
    Writer w{area, y};
    return Object_Findings(w);
}

std::vector<std::string> Nchw_Shared_Load_Numbers() {
    std::vector<std::string> texts;
    int y = 0;
    // Area 0 and the local y are fillers: with texts set the Writer returns before it uses either.
    Writer w{0, &y, &texts};
    Shared_Load_Numbers(w);
    return texts;
}

std::vector<std::string> Nchw_Check_Findings() {
    std::vector<std::string> texts;
    int y = 0;
    // The standard rules' tables are built without their messages.
    const int silent = Extr_Silence();
    Set_Extr_Silence(1);
    // A new Writer for each check, but one list for all, so the texts stand in the order in which
    // the sheet shows them.
    for (int (*check)(Writer&) : {State_Findings, Rule_Findings, Collective_Findings, Object_Findings}) {
        Writer w{0, &y, &texts};
        check(w);
    }
    // The caller's own setting comes back, whether it was silent or not.
    Set_Extr_Silence(silent);
    return texts;
}

int Check_Nachweise_Area(int area, int* y) {
    int found = Check_Nachweise_State(area, y);
    found += Check_Nchw_Extr(area, y);
    found += Check_Nchw_Lkom(area, y);
    found += Check_Nchw_Objects(area, y);
    Check_Lkom_Limit();
    return found;
}

// Returns the y of the last legend line, not the next free one. Four lines from 88 in steps of 14
// end at 130; Check_Nachweise_Sheet then draws its dividing line at 139 and starts the findings at
// 161.
int Add_Check_Sheet_Legend(int area, int hint_font) {
    Add_Boxed_Text_to_Scrollable_View_Area(area, "checkpic.bmp", 8, 15, 80, 70, Nearest_Color_Index(192, 192, 192));
    struct Legend_Line {
        const char* text;
        int font;
        int colour;
    };
    const Legend_Line lines[] = {
        {"fett gesetzte Warnungen (weisen auf kritische, unzulässige Zustände hin)"_ct, kCheckBold, BLACK_CI},
        {"normal gesetzte Meldungen (weisen auf aussergewöhnliche Zustände hin)"_ct, kCheckNormal, BLACK_CI},
        {"Statusmeldungen (geben Auskunft über den Verlauf der Überprüfungen)"_ct, kCheckNormal, Nchw_Check_Status_Colour()},
        {"blass gesetzte Hinweise (geben Tips, wie Missstände behoben werden können)"_ct, hint_font, Nchw_Check_Hint_Colour()},
    };
    // Beneath the picture, each line whole: beside it the longer lines reached past the
    // view of both sheets.
    int y = 88;
    for (const Legend_Line& l : lines) {
        Add_Text_to_Scrollable_View_Area(area, 10, y, l.text, l.font, l.colour, 0);
        y += 14;
    }
    return y - 14;
}

void Add_Check_Sheet_Line(int area, int x, int y) {
    int view = 0;
    Get_View_Size_of_Scrollable_View_Area(area, &view, nullptr);
    // The area's contents reach 10 pixels past their last element.
    Add_Line_to_Scrollable_View_Area(area, x, y, view - 10, y, BLACK_CI);
}

void Check_Nachweise_Sheet() {
    // On a small screen the sheet is 15 pixels narrower than the screen: 500 pixels give a width
    // of 485. The height follows the same rule below 350.
    const int width = NPIXEL_X < 560 ? NPIXEL_X - 15 : 560;
    const int height = NPIXEL_Y < 350 ? NPIXEL_Y - 15 : 350;
    NCHW_SHEET_PLACE& place = Checks().place;
    int x1, y1, x2, y2;
    Nchw_Sheet_Rect(place, width, height, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Überpüfung des aktuellen Zustandes"_ct, 10, 1);
    // Code 1 stands for closing the window and is the only one that ends the loop below, as this
    // function adds no buttons to the sheet.
    Set_Windows_Break_Button(1);
    const int area = Create_Scrollable_View_Area(x1 + 8, y1 + 40, x2 - 8, y2 - 8, 1, 1);
    const int status = Nchw_Check_Status_Colour();
    const int legend = Add_Check_Sheet_Legend(area, kCheckNormal);
    Add_Check_Sheet_Line(area, 0, legend + 9);
    int y = legend + 31;
    // The checks write into the area before the sheet is activated, each going on at the y the one
    // before has left.
    int found = Check_Nachweise_State(area, &y);
    found += Check_Nchw_Extr(area, &y);
    found += Check_Nchw_Lkom(area, &y);
    found += Check_Nchw_Objects(area, &y);
    if (found == 0)
        Add_Text_to_Scrollable_View_Area(area, 10, y + 10, "keine auf Fehler hinweisende Datenzustände entdeckt."_ct, kCheckBold,
                                         status, 0);
    Activate_Prop_Sheet();
    Show_Scrollable_View_Area(area);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    while (Edit_Prop_Sheet() != 1) {
    }
    Nchw_Keep_Sheet_Place(place, x1, y1, x2, y2, dx, dy);
    Free_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
}

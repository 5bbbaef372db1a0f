/*
 * Walks the list of verifications and gathers which actions, load cases and imperfections their
 * tables name. Nchw_Load_Refs makes that list afresh at each call, and the other two functions
 * filter it: Nchw_Naming by a given set of objects, Nchw_Missing_Load_Objects by what the
 * selection tables lack. Nothing is cached, so the answers follow the state of the list and tables
 * at the call.
 */
#include "nchw_load_refs.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "core_charset.h"
#include "lastauswahl.h"
#include "textfile_trim.h"

namespace {

// The table's objects, each once, in the order of their first row. Those taken are
// looked up in a set: a generated collective can have hundreds of rows, and the verification
// manager collects them at every opening.
struct Table_Refs {
    std::vector<NCHW_LOAD_REF>& out;
    const NCHW_DATA* v;
    const char* table;
    int number;
    // Lives as long as one table's collector, so an object named by two tables still gets an entry
    // for each.
    std::unordered_set<long long> taken = {};

    void Add(int kind, int object) {
        // The kind fills the upper 32 bits and the number the lower: kind 2 with number 7 gives 2
        // * 2^32 + 7 = 8589934599. The unsigned cast keeps a negative number from spreading its
        // sign into the kind's bits.
        const long long key = (static_cast<long long>(kind) << 32) | static_cast<unsigned int>(object);
        if (!taken.insert(key).second) return;
        // The entry points to the verification itself, so it must not be used after that
        // verification is deleted.
        out.push_back({v, table, number, NCHW_LOAD_OBJECT{kind, object}});
    }
    void Factors(int kind, const NCHW_FACTOR_ROW* rows, int n) {
        for (int i = 0; rows && i < n; ++i) Add(kind, rows[i].number);
    }
};

// "Lastfall 6" or "Lastfälle 5, 6, 7", at most eight numbers.
std::string Objects_Text(int kind, const std::vector<int>& numbers) {
    constexpr size_t kShown = 8;
    // Both tables are indexed by kind; kinds start at 1, which leaves entry 0 empty.
    static const char* const singular[] = {"", "Einwirkung", "Lastfall", "Imperfektion"};
    static const char* const plural[] = {"", "Einwirkungen", "Lastfälle"_ct, "Imperfektionen"};
    std::string text = numbers.size() == 1 ? singular[kind] : plural[kind];
    // A blank precedes the first number and a comma the later ones; with nine numbers, eight are
    // written and the dots follow.
    for (size_t i = 0; i < numbers.size() && i < kShown; ++i) text += (i ? ", " : " ") + std::to_string(numbers[i]);
    if (numbers.size() > kShown) text += ", ...";
    return text;
}

} // namespace

std::vector<NCHW_LOAD_REF> Nchw_Load_Refs() {
    std::vector<NCHW_LOAD_REF> out;
    for (const NCHW_DATA* v = Nchw_Liste.first; v; v = v->next) {
        // The rows of a standard rule are the library's, made anew from the model.
        for (const NCHW_EXTR* e = v->extr_first; e; e = e->next) {
            if (e->standard != 2) continue;
            Table_Refs t{out, v, "Extremierung", e->number};
            // The rule's basis decides what all its row numbers mean: load cases for 1, otherwise
            // actions.
            for (int i = 0; e->rows && i < e->n_rows; ++i)
                t.Add(e->basis == 1 ? NCHW_LOAD_LASTFALL : NCHW_LOAD_EINWIRKUNG, e->rows[i].number);
        }
        for (const NCHW_LKOM* k = v->lkom_first; k; k = k->next) {
            Table_Refs t{out, v, "Lastkollektiv", k->number};
            for (int i = 0; k->rows && i < k->n_rows; ++i) {
                // The sign carries the kind: 4 is load case 4, -4 is imperfection 4, and 0 names
                // nothing.
                const int n = k->rows[i].number;
                if (n > 0) t.Add(NCHW_LOAD_LASTFALL, n);
                if (n < 0) t.Add(NCHW_LOAD_IMPERF, -n);
            }
        }
        for (const NCHW_LKOMGEN* g = v->lkomgen_first; g; g = g->next) {
            Table_Refs t{out, v, "Generierungsvorschrift", g->number};
            for (int i = 0; g->rows && i < g->n_rows; ++i) {
                const int kind = g->rows[i].entry_kind;
                // Rows of other kinds name no load object and are passed over.
                if (kind >= NCHW_LOAD_EINWIRKUNG && kind <= NCHW_LOAD_IMPERF) t.Add(kind, g->rows[i].number);
            }
            // The user factor tables count where the rule uses them.
            if (g->standard_factors == 1) continue;
            // The same collector goes on, so an object already named by the rule's rows is not
            // entered again for its factor.
            t.Factors(NCHW_LOAD_EINWIRKUNG, g->action_factors, g->n_action_factors);
            t.Factors(NCHW_LOAD_LASTFALL, g->case_factors, g->n_case_factors);
            t.Factors(NCHW_LOAD_IMPERF, g->imperf_factors, g->n_imperf_factors);
        }
    }
    return out;
}

std::vector<std::string> Nchw_Naming(const std::vector<NCHW_LOAD_OBJECT>& objects) {
    const std::vector<NCHW_LOAD_REF> refs = Nchw_Load_Refs();
    std::vector<std::string> out;
    for (const NCHW_DATA* v = Nchw_Liste.first; v; v = v->next) {
        // One list per kind, made anew for each verification; index 0 stays empty because no
        // reference has kind 0.
        std::vector<int> named[NCHW_LOAD_IMPERF + 1];
        for (const NCHW_LOAD_OBJECT& o : objects) {
            const bool by_v = std::any_of(refs.begin(), refs.end(),
                                          [&](const NCHW_LOAD_REF& r) { return r.nachweis == v && r.object == o; });
            std::vector<int>& numbers = named[o.kind];
            // An object given twice is named once, and numbers keep the order of the argument, not
            // that of the tables.
            if (by_v && std::find(numbers.begin(), numbers.end(), o.number) == numbers.end()) numbers.push_back(o.number);
        }
        std::string what;
        for (int kind = NCHW_LOAD_EINWIRKUNG; kind <= NCHW_LOAD_IMPERF; ++kind)
            if (!named[kind].empty()) what += (what.empty() ? "" : ", ") + Objects_Text(kind, named[kind]);
        if (!what.empty())
            out.push_back("Nachweis " + std::to_string(v->number) + ": " + Trim_Copy(v->name) + " (" + what + ")");
    }
    return out;
}

std::vector<std::string> Nchw_Missing_Load_Objects() {
    std::vector<std::string> out;
    for (const NCHW_LOAD_REF& r : Nchw_Load_Refs()) {
        const int n = r.object.number;
        // Stays null when the object is found, and the reference is then skipped.
        const char* what = nullptr;
        if (r.object.kind == NCHW_LOAD_LASTFALL && !Find_Lastfall_SelEntry(n)) what = "Der Lastfall";
        if (r.object.kind == NCHW_LOAD_EINWIRKUNG && !Find_Einw_SelEntry(n)) what = "Die Einwirkung";
        if (r.object.kind == NCHW_LOAD_IMPERF && !Find_Imperf_SelEntry(n)) what = "Die Imperfektion";
        if (!what) continue;
        char text[200];
        std::snprintf(text, sizeof text, "Nachweis %d - %s %d: %s %d existiert nicht.", r.nachweis->number, r.table,
                      r.table_number, what, n);
        out.push_back(text);
    }
    return out;
}

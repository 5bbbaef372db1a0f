/*
 * Tells the user which verifications refer to load objects that are about to be deleted or
 * renumbered. The Einw_Deleted functions list the objects that go, and Einw_Nchw_Uses_Lines turns
 * such a list into message lines. For changes of the whole model, Einw_Load_Items takes a
 * snapshot, Einw_Nchw_Load_Changes compares two of them against the references in the
 * verifications' tables, and Einw_Nchw_Load_Change_Lines wraps the result. The tables themselves
 * are not changed here.
 */
#include "einw_nchw_uses.h"

#include <map>
#include <utility>

#include "core_charset.h"
#include "textfile_trim.h"

std::vector<NCHW_LOAD_OBJECT> Einw_Deleted_Lastfall(const EINW_LASTFALL* lf) {
    if (!lf) return {};
    return {{NCHW_LOAD_LASTFALL, lf->number}};
}

std::vector<NCHW_LOAD_OBJECT> Einw_Deleted_Ordner(const EINW_ORDNER* ordner) {
    std::vector<EINW_LASTFALL*> cases;
    // Has to run while the folder still exists, since the load cases are collected through it. A
    // null folder leaves the list empty.
    if (ordner) Collect_Ordner_Lastfaelle(ordner, cases);
    std::vector<NCHW_LOAD_OBJECT> out;
    for (const EINW_LASTFALL* lf : cases) out.push_back({NCHW_LOAD_LASTFALL, lf->number});
    return out;
}

std::vector<NCHW_LOAD_OBJECT> Einw_Deleted_Einwirkung(const EINW_DATA* action) {
    if (!action) return {};
    std::vector<NCHW_LOAD_OBJECT> out{{NCHW_LOAD_EINWIRKUNG, action->number}};
    // Load cases that belong to the action count as deleted with it, so they follow it in the
    // list. They are found by comparing action pointers, which needs the action to be still in
    // place.
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next)
        if (lf->action == action) out.push_back({NCHW_LOAD_LASTFALL, lf->number});
    return out;
}

std::vector<NCHW_LOAD_OBJECT> Einw_Deleted_Imperfektion(const EINW_IMPERF* im) {
    if (!im) return {};
    return {{NCHW_LOAD_IMPERF, im->number}};
}

std::vector<std::string> Einw_Nchw_Uses_Lines(const std::vector<NCHW_LOAD_OBJECT>& objects, EINW_USES_CHANGE change) {
    constexpr size_t kShown = 12;
    const std::vector<std::string> naming = Nchw_Naming(objects);
    // No verification concerned means no lines at all, not even the blank one, so a caller can
    // append the result unconditionally.
    if (naming.empty()) return {};
    std::vector<std::string> out{" "};
    if (change == EINW_USES_CHANGE::deleted) {
        out.push_back("Die Tabellen dieser Nachweise nennen, was ihnen danach fehlt:"_ct);
    } else {
        out.push_back("Nummern, die danach andere Objekte bezeichnen,");
        out.push_back("nennen die Tabellen dieser Nachweise:");
    }
    for (size_t i = 0; i < naming.size() && i < kShown; ++i) out.push_back(naming[i]);
    // With 14 verifications the first 12 are listed and this line says "(und 2 weitere
    // Nachweise)"; with exactly 12 it is left out.
    if (naming.size() > kShown) out.push_back("(und " + std::to_string(naming.size() - kShown) + " weitere Nachweise)");
    out.push_back("Die Tabellen bleiben, wie sie sind.");
    return out;
}

// Call it before and again after a change to get the two states to compare. A load case carries
// its action's name as well; without action that text is empty.
std::vector<EINW_LOAD_ITEM> Einw_Load_Items() {
    std::vector<EINW_LOAD_ITEM> out;
    for (const EINW_DATA* e = Einw_Model.einwirkungen.first; e; e = e->next)
        out.push_back({NCHW_LOAD_EINWIRKUNG, e->number, Trim_Copy(e->name), std::string()});
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next)
        out.push_back({NCHW_LOAD_LASTFALL, lf->number, Trim_Copy(lf->name),
                       lf->action ? std::string(Trim_Copy(lf->action->name)) : std::string()});
    for (const EINW_IMPERF* im = Einw_Model.imperfektionen.first; im; im = im->next)
        out.push_back({NCHW_LOAD_IMPERF, im->number, Trim_Copy(im->name), std::string()});
    return out;
}

namespace {

using Load_Key = std::pair<int, int>;  // kind, number

// The first object of each kind and number.
std::map<Load_Key, const EINW_LOAD_ITEM*> By_Number(const std::vector<EINW_LOAD_ITEM>& items) {
    std::map<Load_Key, const EINW_LOAD_ITEM*> out;
    // The map points into items, so the vector must outlive it and must not grow meanwhile.
    // emplace does not replace an existing key, which is why the first of several objects with the
    // same number counts.
    for (const EINW_LOAD_ITEM& i : items) out.emplace(Load_Key{i.kind, i.number}, &i);
    return out;
}

// "Wind von links" or, for a load case of an action, "Wind von links (Einwirkung Wind)".
std::string Item_Text(const EINW_LOAD_ITEM& i) {
    return i.action.empty() ? i.name : i.name + " (Einwirkung " + i.action + ")";
}

} // namespace

std::vector<std::string> Einw_Nchw_Load_Changes(const std::vector<EINW_LOAD_ITEM>& from,
                                                const std::vector<EINW_LOAD_ITEM>& to) {
    // Indexed by the object's kind with slot 0 empty, so the order must match the NCHW_LOAD
    // values.
    static const char* const kinds[] = {"", "Einwirkung", "Lastfall", "Imperfektion"};
    const auto was = By_Number(from);
    const auto will = By_Number(to);
    std::vector<std::string> out;
    for (const NCHW_LOAD_REF& r : Nchw_Load_Refs()) {
        const Load_Key key{r.object.kind, r.object.number};
        const auto before = was.find(key);
        if (before == was.end()) continue;  // named nothing before either
        const auto after = will.find(key);
        std::string what = "Nachweis " + std::to_string(r.nachweis->number) + " - " + r.table + ' ' +
                           std::to_string(r.table_number) + ": " + kinds[r.object.kind] + ' ' +
                           std::to_string(r.object.number);
        // Objects are matched by kind and number, not by identity. If load case 3 was "Wind" and
        // after renumbering is "Schnee", a table row naming 3 is reported with both names,
        // although "Wind" still exists under another number. A row whose object compares equal
        // gives no line.
        if (after == will.end()) what += " fehlt danach.";
        else if (*after->second != *before->second)
            what += " ist danach " + Item_Text(*after->second) + ", vorher " + Item_Text(*before->second) + '.';
        else continue;
        out.push_back(what);
    }
    return out;
}

std::vector<std::string> Einw_Nchw_Load_Change_Lines(const std::vector<std::string>& changes) {
    constexpr size_t kShown = 12;
    if (changes.empty()) return {};
    std::vector<std::string> out{" ", "Zeilen der Nachweise, die danach ihr Objekt verlieren"};
    out.push_back("oder ein anderes nennen:");
    for (size_t i = 0; i < changes.size() && i < kShown; ++i) out.push_back(changes[i]);
    if (changes.size() > kShown) out.push_back("(und " + std::to_string(changes.size() - kShown) + " weitere)");
    out.push_back("Die Tabellen bleiben, wie sie sind.");
    return out;
}

/*
 * Keeps three tables of values a mask edits indirectly, each entry tagged with the dialog level it
 * was added in. Entering a level raises the depth. Registering looks only among the innermost
 * level's entries and appends a new one when it finds none. Write-back, drop and undo take the
 * level as an argument, and removal works from the end of a table, so it belongs before
 * Leave_Mask_Level, which hands what is left to the level outside.
 */
#include "mask_tables.h"

#include <algorithm>
#include <deque>

#include "mask_helpers.h"
#include "module_state.h"

namespace {

// Entries are appended while their level is the innermost one, so each table is
// ordered by level and a level's entries are the last ones. A deque keeps the
// addresses of the entries that stay when others are appended or removed at its end.
struct Table_Int_Shadow {
    int* target;
    double value;
    int level;
};

struct Table_Clamp {
    double* value;
    double minimum;
    double maximum;
    int level;
};

struct Table_Display_Factor {
    double* value;
    double factor;
    int level;
};

struct Table_Mask_Tables {
    int depth = 0;
    std::deque<Table_Int_Shadow> shadows;
    std::deque<Table_Clamp> clamps;
    std::deque<Table_Display_Factor> factors;
};

Table_Mask_Tables& Table_State() { return Module_State<Table_Mask_Tables>(); }

template <class Entry>
int Table_Count_Of(const std::deque<Entry>& table, int level) {
    return static_cast<int>(std::count_if(table.begin(), table.end(), [&](const Entry& e) { return e.level == level; }));
}

// Removes entries from the end until another level shows up. If a deeper level still has entries
// there, nothing is removed, even when the named level has some further in.
template <class Entry>
void Table_Drop_Level(std::deque<Entry>& table, int level) {
    while (!table.empty() && table.back().level == level) table.pop_back();
}

template <class Entry, class Key>
Entry* Table_Find_In_Level(std::deque<Entry>& table, int level, Key key, Key Entry::*field) {
    // Scans from the newest entry back and stops at the first lower level, which the ordering
    // allows. When a level holds the same key twice, as can happen after an inner level passed its
    // entries out, the newest one is found.
    for (auto it = table.rbegin(); it != table.rend() && it->level >= level; ++it)
        if (it->level == level && (*it).*field == key) return &*it;
    return nullptr;
}

// Only the level number changes. The entries stay where they are, so bound addresses remain valid
// and the order by level still holds.
template <class Entry>
void Table_Pass_To_Outer(std::deque<Entry>& table, int level) {
    for (auto it = table.rbegin(); it != table.rend() && it->level == level; ++it) it->level = level - 1;
}

} // namespace

int Mask_Level_Depth() { return Table_State().depth; }

void Enter_Mask_Level() { ++Table_State().depth; }

void Leave_Mask_Level() {
    Table_Mask_Tables& t = Table_State();
    // Level 0 has no level around it, so an unmatched call must not push the depth below zero.
    if (t.depth == 0) return;
    Table_Pass_To_Outer(t.shadows, t.depth);
    Table_Pass_To_Outer(t.clamps, t.depth);
    Table_Pass_To_Outer(t.factors, t.depth);
    --t.depth;
}

// ---- integer shadows ----

double* Mask_Int_Shadow(int* target) {
    Table_Mask_Tables& t = Table_State();
    if (Table_Int_Shadow* s = Table_Find_In_Level(t.shadows, t.depth, target, &Table_Int_Shadow::target)) {
        if (target) *target = Round_Half_Away(s->value);
        return &s->value;
    }
    // A null target is accepted as a key too: it starts at 0.0, and a second call in the same
    // level finds the same entry.
    t.shadows.push_back({target, target ? static_cast<double>(*target) : 0.0, t.depth});
    return &t.shadows.back().value;
}

void Set_Mask_Int_Shadow(int* target, int value) {
    if (target) *target = value;
    // The scan starts at the oldest entry. With target shadowed in levels 0 and 2, the level 0
    // shadow gets the value and the one in level 2 keeps its own.
    for (Table_Int_Shadow& s : Table_State().shadows)
        if (s.target == target) {
            s.value = value;
            return;
        }
}

int Get_Mask_Int_Shadow(int* target) {
    for (const Table_Int_Shadow& s : Table_State().shadows)
        if (s.target == target) return target ? *target : MASK_NO_SHADOW;
    return MASK_NO_SHADOW;
}

void Write_Back_Mask_Int_Shadows(int level, bool drop) {
    // When two entries of the level share a target, the newer one writes last and decides the int:
    // shadows 1.4 and then 2.5 leave 3.
    for (Table_Int_Shadow& s : Table_State().shadows)
        if (s.level == level && s.target) *s.target = Round_Half_Away(s.value);
    if (drop) Table_Drop_Level(Table_State().shadows, level);
}

int Mask_Int_Shadow_Count(int level) { return Table_Count_Of(Table_State().shadows, level); }

// ---- clamped values ----

void Register_Mask_Clamp(double* value, double minimum, double maximum) {
    Table_Mask_Tables& t = Table_State();
    // A second registration in the same level keeps the first range and ignores the new one.
    if (Table_Find_In_Level(t.clamps, t.depth, value, &Table_Clamp::value)) return;
    t.clamps.push_back({value, minimum, maximum, t.depth});
}

void Clamp_Registered_Mask_Value(double* value) {
    Table_Mask_Tables& t = Table_State();
    const Table_Clamp* c = Table_Find_In_Level(t.clamps, t.depth, value, &Table_Clamp::value);
    if (!c || !value) return;
    if (*value < c->minimum) *value = c->minimum;
    else if (*value > c->maximum) *value = c->maximum;
}

void Drop_Mask_Clamps(int level) { Table_Drop_Level(Table_State().clamps, level); }

int Mask_Clamp_Count(int level) { return Table_Count_Of(Table_State().clamps, level); }

// ---- display factors ----

void Register_Mask_Display_Factor(double* value, double factor) {
    Table_Mask_Tables& t = Table_State();
    // The null check comes first because the value is multiplied through the pointer right after
    // the entry is made.
    if (!value || Table_Find_In_Level(t.factors, t.depth, value, &Table_Display_Factor::value)) return;
    t.factors.push_back({value, factor, t.depth});
    *value *= factor;
}

void Undo_Mask_Display_Factors(int level) {
    std::deque<Table_Display_Factor>& factors = Table_State().factors;
    while (!factors.empty() && factors.back().level == level) {
        const Table_Display_Factor& f = factors.back();
        // Division by a zero factor is left out, so such a value stays as it is. The entry is
        // popped last because f refers to it.
        if (f.factor != 0.0) *f.value /= f.factor;
        factors.pop_back();
    }
}

int Mask_Display_Factor_Count(int level) { return Table_Count_Of(Table_State().factors, level); }

// Factors of different levels stack: 3 registered with 10 in level 0 and with 2 in level 1 stands
// at 60, and the product is 20. Undoing level 1 brings it back to 30.
double Mask_Display_Factor_of(const double* value) {
    double product = 1.0;
    for (const Table_Display_Factor& f : Table_State().factors)
        if (f.value == value) product *= f.factor;
    return product;
}

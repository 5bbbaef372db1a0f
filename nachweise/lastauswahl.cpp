#include "lastauswahl.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "counted_alloc.h"
#include "einw_config.h"
#include "einw_lookup.h"
#include "nchw_verwaltung.h"
#include "sel_numbers.h"
#include "textfile_trim.h"
#include "ttool_strings.h"

constinit LASTAUSWAHL Lastauswahl{};

namespace {

// Width of a text in the font the selection areas draw in.
int List_Width(const char* text) { return Text_Pixel_Width_Font(text, SEL_LIST_FONT); }

// Counts the changes of the table of T (there is one of each kind): the index of its
// numbers is made anew after one.
template <class T>
unsigned& Table_Changes() {
    static unsigned changes = 0;
    return changes;
}

template <class T>
void Init_Table(SEL_TABLE<T>& table, int capacity) {
    ++Table_Changes<T>();
    Dbg_Free(__FILE__, __LINE__, "SEL", table.entries);
    table.entries = nullptr;
    table.capacity = 0;
    table.count = 0;
    if (capacity <= 0) return;
    table.entries = static_cast<T*>(Dbg_Malloc(__FILE__, __LINE__, "SEL", sizeof(T) * static_cast<size_t>(capacity)));
    if (table.entries) table.capacity = capacity;
}

template <class T>
T* Next_Entry(SEL_TABLE<T>& table) {
    if (!table.entries || table.count >= table.capacity) return nullptr;
    ++Table_Changes<T>();
    T* e = &table.entries[table.count++];
    *e = T{};
    return e;
}

// "%d: %s" of the number and the trimmed name, cut to the entry's 30 characters.
void Entry_Text(char (&text)[SEL_TEXT_LEN + 1], int number, const char* name) {
    std::snprintf(text, sizeof text, "%d: %s", number, Trim_Copy(name));
}

SEL_EINW* Action_At(int position) {
    const SEL_TABLE<SEL_EINW>& t = Lastauswahl.einw;
    return t.entries && position >= 0 && position < t.count ? &t.entries[position] : nullptr;
}

int Selection_Code(int kind) {
    if (kind == EINW_KIND_SONDERLAST) return SEL_CODE_SONDERLAST;
    if (kind > EINW_KIND_SONDERLAST) return SEL_CODE_ERDBEBEN;
    return kind;
}

// The load-case entry with the fields every entry gets; null when it is not added.
SEL_LASTFALL* Lastfall_Entry(int number, const EINW_LASTFALL* lastfall, int action_position) {
    SEL_EINW* action = Action_At(action_position);
    if (!action) return nullptr;
    SEL_LASTFALL* l = Next_Entry(Lastauswahl.lastfall);
    if (!l) return nullptr;
    l->number = number;
    l->unfavourable = 1;
    Entry_Text(l->text, number, lastfall ? lastfall->name : "");
    l->action = action;
    return l;
}

// The first folder entry, other than `self`, whose index is `index`; null when none.
// The entries of each index are gathered in one walk, for the lookups of a whole table.
class Folder_Entries {
public:
    Folder_Entries() {
        const SEL_TABLE<SEL_ORDNER>& t = Lastauswahl.ordner;
        for (int i = 0; i < t.count; ++i) {
            auto [it, neu] = first_two_.try_emplace(t.entries[i].index, &t.entries[i], nullptr);
            if (!neu && !it->second.second) it->second.second = &t.entries[i];
        }
    }
    SEL_ORDNER* operator()(int index, const SEL_ORDNER* self = nullptr) const {
        const auto it = first_two_.find(index);
        if (it == first_two_.end()) return nullptr;
        return it->second.first != self ? it->second.first : it->second.second;
    }

private:
    std::unordered_map<int, std::pair<SEL_ORDNER*, SEL_ORDNER*>> first_two_;
};

// The first entry with the number, through the index of the table's numbers, made once
// after each change of the table: the checks and the opening of the verification manager
// look up every row of every rule.
template <class T>
T* Find_By_Number(const SEL_TABLE<T>& table, int number) {
    static std::optional<SEL_BY_NUMBER<T>> index;
    static unsigned made_at = 0;
    if (!index || made_at != Table_Changes<T>()) {
        index.emplace(table);
        made_at = Table_Changes<T>();
    }
    return index->First(number);
}

// The widest of the entries' texts (name) from *from on, and *from past them.
template <class T, class Text>
int Widest_From(const SEL_TABLE<T>& table, int* from, Text name) {
    int widest = 0;
    for (int i = std::max(*from, 0); i < table.count; ++i) widest = std::max(widest, List_Width(name(table.entries[i])));
    *from = std::max(*from, table.count);
    return widest;
}

} // namespace

SEL_WIDTH::operator int() const {
    Measure_Added();
    return widest_;
}

void SEL_WIDTH::Measure_Added() const {
    const LASTAUSWAHL& t = Lastauswahl;
    switch (of_) {
    case actions:
        widest_ = std::max(widest_, Widest_From(t.einw, &measured_[0], [](const SEL_EINW& e) { return e.text; }));
        break;
    case folders:
        widest_ = std::max(widest_, Widest_From(t.ordner, &measured_[0], [](const SEL_ORDNER& o) { return o.name; }));
        break;
    case load_cases:
        widest_ = std::max(widest_, Widest_From(t.lastfall, &measured_[0], [](const SEL_LASTFALL& l) { return l.text; }));
        widest_ = std::max(widest_, Widest_From(t.imperf, &measured_[1], [](const SEL_IMPERF& i) { return i.text; }));
        // The load-selection area prints this heading above the imperfections, in the
        // column of the load cases.
        if (heading_) widest_ = std::max(widest_, List_Width("Imperfektionen"));
        heading_ = false;
        break;
    }
}

void SEL_WIDTH::Start_Table() {
    widest_ = 0;
    heading_ = false;
    measured_[0] = 0;
    // Of the imperfections only those added from now on count.
    measured_[1] = of_ == load_cases ? Lastauswahl.imperf.count : 0;
}

void SEL_WIDTH::Start_Imperf_Table() {
    if (measured_[1] < Lastauswahl.imperf.count) Measure_Added();
    measured_[1] = 0;
    heading_ = true;
}

void Init_Sel_Einw(int capacity) {
    Init_Table(Lastauswahl.einw, capacity);
    Lastauswahl.einw_width.Start_Table();
    Lastauswahl.einw_code_count = 0;
}

void Init_Sel_Ordner(int capacity) {
    Init_Table(Lastauswahl.ordner, capacity);
    Lastauswahl.ordner_width.Start_Table();
}

void Init_Sel_Lastfall(int capacity) {
    Init_Table(Lastauswahl.lastfall, capacity);
    Lastauswahl.lastfall_width.Start_Table();
}

void Init_Sel_Imperf(int capacity) {
    Lastauswahl.lastfall_width.Start_Imperf_Table();
    Init_Table(Lastauswahl.imperf, capacity);
}

void Add_Sel_Einw(int number, const EINW_DATA* einwirkung, int code, int category_index, int fatigue, int kled,
                  int kled_auto) {
    SEL_EINW* e = Next_Entry(Lastauswahl.einw);
    if (!e) return;
    e->index = Lastauswahl.einw.count - 1;
    e->number = number;
    Entry_Text(e->text, number, einwirkung ? einwirkung->name : "");
    e->code = code;
    e->category_index = category_index;
    e->fatigue = fatigue;
    e->kled = kled;
    e->kled_auto = kled_auto;
    if (code > 1) ++Lastauswahl.einw_code_count;
}

void Add_Sel_Ordner(const EINW_ORDNER* ordner, int action_position, int parent_index, int code, int own_index) {
    SEL_EINW* action = Action_At(action_position);
    if (!action) return;
    SEL_ORDNER* o = Next_Entry(Lastauswahl.ordner);
    if (!o) return;
    o->code = code;
    o->index = own_index;
    o->parent_group = parent_index;
    Copy_String_Bounded(o->name, Trim_Copy(ordner ? ordner->name : ""), sizeof o->name);
    o->action = action;
}

void Add_Sel_Lastfall(int number, const EINW_LASTFALL* lastfall, int action_position, int group_value) {
    SEL_LASTFALL* l = Lastfall_Entry(number, lastfall, action_position);
    if (!l) return;
    if (group_value < 0) l->folder = Folder_Entries()(-group_value - 1);
    else l->alt_group = group_value;
}

void Add_Sel_Imperf(int number, const EINW_IMPERF* imperf) {
    SEL_IMPERF* i = Next_Entry(Lastauswahl.imperf);
    if (!i) return;
    i->number = number;
    Entry_Text(i->text, -number, imperf ? imperf->name : "");
}

void Link_Sel_Tables() {
    SEL_TABLE<SEL_ORDNER>& folders = Lastauswahl.ordner;
    // Parents by their running index, never the folder itself.
    const Folder_Entries folder_entry;
    for (int i = 0; i < folders.count; ++i) {
        SEL_ORDNER& o = folders.entries[i];
        o.parent = o.parent_group < 0 ? nullptr : folder_entry(o.parent_group, &o);
    }
    // Each alternative folder forms a group of its own.
    int counter = SEL_FIRST_FOLDER_GROUP;
    for (int i = 0; i < folders.count; ++i) {
        SEL_ORDNER& o = folders.entries[i];
        const bool alternative =
            o.code == EINW_ORDNER_ALTERNATIV || (o.code > 100 && Is_Alternative_Bridge_Code(o.code));
        o.group = alternative ? counter++ : 0;
    }
    Lastauswahl.max_alt_group = counter - 1 >= SEL_FIRST_FOLDER_GROUP ? counter - 1 : 10;
    // A load case in a folder is one alternative of the folder's own group.
    const SEL_TABLE<SEL_LASTFALL>& cases = Lastauswahl.lastfall;
    for (int i = 0; i < cases.count; ++i)
        if (cases.entries[i].folder) cases.entries[i].alt_group = cases.entries[i].folder->group;
    // From now on a folder's group is the group it belongs to, its parent's.
    for (int i = 0; i < folders.count; ++i) {
        SEL_ORDNER& o = folders.entries[i];
        o.parent_group = o.parent ? o.parent->group : 0;
    }
    for (int i = 0; i < folders.count; ++i) folders.entries[i].group = folders.entries[i].parent_group;
}

void Build_Lastauswahl_Tables(int filter) {
    if (Einw_Settings().check_callback && Einw_Model.lastfaelle.count > 0) Refresh_Lastfall_Host_Flags();

    Init_Sel_Einw(Einw_Model.einwirkungen.count);
    for (const EINW_DATA* e = Einw_Model.einwirkungen.first; e; e = e->next)
        Add_Sel_Einw(e->number, e, Selection_Code(e->kind), e->category - 1, e->fatigue, e->kled, e->kled_auto);

    int ordinal = 0;
    for (EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next) o->ordinal = ++ordinal;

    // The entry of each folder by its running number (none for a folder without action):
    // a load case in a folder finds it there.
    const EINW_ACTION_POSITIONS action_position;
    std::vector<SEL_ORDNER*> folder_entry(static_cast<size_t>(ordinal) + 1, nullptr);
    Init_Sel_Ordner(Einw_Model.ordner.count);
    for (const EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next) {
        const int code = o->kind == EINW_ORDNER_ADDITIV || o->kind == EINW_ORDNER_ALTERNATIV ? o->kind : 101 + o->subtype;
        const int count = Lastauswahl.ordner.count;
        Add_Sel_Ordner(o, action_position(o->action), o->parent ? o->parent->ordinal - 1 : -1, code, o->ordinal - 1);
        if (Lastauswahl.ordner.count > count) folder_entry[static_cast<size_t>(o->ordinal)] = &Lastauswahl.ordner.entries[count];
    }

    Init_Sel_Lastfall(Einw_Model.lastfaelle.count);
    for (const EINW_LASTFALL* l = Einw_Model.lastfaelle.first; l; l = l->next) {
        if (!l->action || (filter && l->picture_count == 0)) continue;
        int group = 0;
        if (l->folder) group = -l->folder->ordinal;
        else if (l->type == 2) group = l->group;
        SEL_LASTFALL* entry = Lastfall_Entry(l->number, l, action_position(l->action));
        if (!entry) continue;
        // A negative group names the folder by its running number (Add_Sel_Lastfall).
        if (group >= 0) entry->alt_group = group;
        else if (group > -static_cast<int>(folder_entry.size())) entry->folder = folder_entry[static_cast<size_t>(-group)];
    }

    Init_Sel_Imperf(Einw_Model.imperfektionen.count);
    for (const EINW_IMPERF* i = Einw_Model.imperfektionen.first; i; i = i->next) Add_Sel_Imperf(i->number, i);

    Link_Sel_Tables();
}

long long& Sel_Entries_Looked_At() {
    static long long looked_at = 0;
    return looked_at;
}

SEL_EINW* Find_Einw_SelEntry(int number) { return Find_By_Number(Lastauswahl.einw, number); }
SEL_LASTFALL* Find_Lastfall_SelEntry(int number) { return Find_By_Number(Lastauswahl.lastfall, number); }
SEL_IMPERF* Find_Imperf_SelEntry(int number) { return Find_By_Number(Lastauswahl.imperf, number); }

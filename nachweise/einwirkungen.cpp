/*
 * Keeps the process-wide action model: creates its records, removes them without leaving pointers
 * to freed memory, and derives load-duration classes, folder codes, counts and new numbers from
 * it. Constructors append a zeroed record to one of four linked lists; removal unlinks the record,
 * clears references to it in other records and in Einw_Current, and only then frees it. Folders
 * form a tree solely through their parent pointers, so subtree work searches the whole folder list
 * for children. The list counts are maintained by Append and Unlink alone and are read elsewhere
 * as they stand.
 */
#include "einwirkungen.h"

#include <algorithm>

#include "counted_alloc.h"
#include "message_window.h"
#include "nchw_globals.h"

constinit EINW_MODEL Einw_Model{};
constinit int Einw_View_Standard = 0;
constinit char Altgroup_Texts[EINW_GROUP_COUNT][EINW_GROUP_TEXT_SIZE] = {
    "A: ", "B: ", "C: ", "D: ", "E: ", "F: ", "G: ", "H: ", "I: ", "J: ",
};
constinit EINW_CURRENT Einw_Current{};

namespace {

constinit EINW_TREE_REMOVE_FCT g_tree_remove = nullptr;

void Report_Alloc_Failure(const char* line) {
    Init_Message();
    Set_Message_Title("Speicherallokierungsfehler");
    Fill_Message("%s", "Sorry");
    Fill_Message("%s", line);
    Draw_Message();
}

// A zeroed record, or null after the allocation message.
template <class T>
T* Alloc_Record(const char* failure_line) {
    T* r = static_cast<T*>(Dbg_Calloc(__FILE__, __LINE__, "null", 1, sizeof(T)));
    if (!r) Report_Alloc_Failure(failure_line);
    return r;
}

// Puts r at the end of the list. In an empty list last is null, so r becomes first as well. r must
// not be in a list already, because its old links are overwritten.
template <class T>
void Append(EINW_LIST<T>& list, T* r) {
    r->prev = list.last;
    r->next = nullptr;
    if (list.last) list.last->next = r;
    else list.first = r;
    list.last = r;
    ++list.count;
}

// r must belong to exactly this list, which is not checked: a null prev or next is taken to mean
// that r is the first or last record, and the list's end moves accordingly. With records 1, 2, 3,
// unlinking 3 makes last point at 2 and sets the next of 2 to null.
template <class T>
void Unlink(EINW_LIST<T>& list, T* r) {
    if (r->prev) r->prev->next = r->next;
    else list.first = r->next;
    if (r->next) r->next->prev = r->prev;
    else list.last = r->prev;
    r->prev = r->next = nullptr;
    --list.count;
}

void Free_Text(char* text) { Dbg_Free(__FILE__, __LINE__, "null", text); }

void Free_Lastfall_Record(EINW_LASTFALL* lf) {
    Free_Text(lf->annotation);
    if (lf->host_data) Free_Lastfall_Hostdata(lf->host_data);
    Dbg_Free(__FILE__, __LINE__, "null", lf);
}

void Free_Imperf_Record(EINW_IMPERF* im) {
    Free_Text(im->annotation);
    if (im->host_data) Free_Imperf_Hostdata(im->host_data);
    Dbg_Free(__FILE__, __LINE__, "null", im->rows);
    Dbg_Free(__FILE__, __LINE__, "null", im);
}

void Free_Ordner_Record(EINW_ORDNER* o) {
    Free_Text(o->annotation);
    Dbg_Free(__FILE__, __LINE__, "null", o);
}

// Gaps are not filled: numbers 1, 2 and 7 give 8. The search starts at 0, so a list with only
// negative numbers gives 1.
template <class T>
int Next_Nummer(const EINW_LIST<T>& list) {
    int largest = 0;
    for (const T* r = list.first; r; r = r->next) largest = std::max(largest, r->number);
    return largest + 1;
}

// Relinks the list in ascending order of number; equal numbers keep their order.
template <class T>
void Sort_By_Number(EINW_LIST<T>& list) {
    std::vector<T*> records;
    // The count is only a size hint here. A negative one is raised to 0, since its conversion to
    // size_t would ask for a huge block.
    records.reserve(static_cast<size_t>(std::max(list.count, 0)));
    for (T* r = list.first; r; r = r->next) records.push_back(r);
    std::stable_sort(records.begin(), records.end(), [](const T* a, const T* b) { return a->number < b->number; });
    T* prev = nullptr;
    // Only the links are rewritten. The records stay at their addresses, so pointers from folders,
    // load cases and Einw_Current remain valid.
    for (T* r : records) {
        r->prev = prev;
        r->next = nullptr;
        if (prev) prev->next = r;
        prev = r;
    }
    list.first = records.empty() ? nullptr : records.front();
    list.last = prev;
}

} // namespace

// ---- constructors ----

EINW_DATA* New_Einwirkung() {
    EINW_DATA* e = Alloc_Record<EINW_DATA>("Einwirkung kann nicht erzeugt werden");
    if (!e) return nullptr;
    e->annotation = nullptr;
    e->number = 0;
    e->fatigue = 1;
    e->kled_auto = 1;
    // Must be evaluated before Append raises the count, otherwise the first action would not get
    // the permanent class. The value is provisional: kled_auto is 1, so Update_Auto_KLED replaces
    // it by the class of kind and category, and a kind still at 0 gives EINW_KLED_MITTEL.
    e->kled = Einw_Model.einwirkungen.count == 0 ? EINW_KLED_STAENDIG : EINW_KLED_MITTEL;
    Append(Einw_Model.einwirkungen, e);
    return e;
}

EINW_ORDNER* New_Lastfallordner() {
    EINW_ORDNER* o = Alloc_Record<EINW_ORDNER>("Ordner kann nicht erzeugt werden");
    if (!o) return nullptr;
    o->annotation = nullptr;
    o->kind = EINW_ORDNER_ADDITIV;
    o->subtype = 0;
    o->parent = nullptr;
    Append(Einw_Model.ordner, o);
    return o;
}

EINW_LASTFALL* New_Lastfall() {
    EINW_LASTFALL* lf = Alloc_Record<EINW_LASTFALL>("Lastfall kann nicht erzeugt werden");
    if (!lf) return nullptr;
    lf->annotation = nullptr;
    lf->number = 0;
    lf->picture_count = 0;
    lf->host_linked = 0;
    lf->folder = nullptr;
    lf->host_data = Alloc_Lastfall_Hostdata();
    Append(Einw_Model.lastfaelle, lf);
    return lf;
}

EINW_IMPERF* New_Imperfektion() {
    EINW_IMPERF* im = Alloc_Record<EINW_IMPERF>("Imperfektion kann nicht erzeugt werden");
    if (!im) return nullptr;
    im->annotation = nullptr;
    im->number = 0;
    im->host_data = Alloc_Imperf_Hostdata();
    Append(Einw_Model.imperfektionen, im);
    return im;
}

// ---- freeing ----

void Free_All_Einwirkungen() {
    // The tree goes first because the records hold the handles of its items, which are lost once
    // the records are freed.
    if (g_tree_remove) g_tree_remove(0);

    EINW_MODEL& m = Einw_Model;
    for (EINW_DATA* e = m.einwirkungen.first; e;) {
        EINW_DATA* next = e->next;
        Free_Text(e->annotation);
        Dbg_Free(__FILE__, __LINE__, "null", e);
        e = next;
    }
    for (EINW_ORDNER* o = m.ordner.first; o;) {
        EINW_ORDNER* next = o->next;
        Free_Ordner_Record(o);
        o = next;
    }
    for (EINW_LASTFALL* lf = m.lastfaelle.first; lf;) {
        EINW_LASTFALL* next = lf->next;
        Free_Lastfall_Record(lf);
        lf = next;
    }
    for (EINW_IMPERF* im = m.imperfektionen.first; im;) {
        EINW_IMPERF* next = im->next;
        Free_Imperf_Record(im);
        im = next;
    }
    // The loops above free without unlinking, so first and last point at freed records until they
    // are reset here.
    m.einwirkungen = {};
    m.ordner = {};
    m.lastfaelle = {};
    m.imperfektionen = {};
    m.einw_id = m.lastfall_id = m.imperf_id = 0;
    Einw_Current = {};
}

// No folder, action or imperfection holds a pointer to a load case, so Einw_Current is the only
// reference to clear.
void Remove_Lastfall(EINW_LASTFALL* lastfall) {
    if (!lastfall) return;
    Unlink(Einw_Model.lastfaelle, lastfall);
    if (Einw_Current.lastfall == lastfall) Einw_Current.lastfall = nullptr;
    Free_Lastfall_Record(lastfall);
}

void Remove_Einwirkung(EINW_DATA* action) {
    if (!action) return;
    Unlink(Einw_Model.einwirkungen, action);
    for (EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next)
        if (o->action == action) o->action = nullptr;
    for (EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next)
        if (lf->action == action) lf->action = nullptr;
    if (Einw_Current.einwirkung == action) Einw_Current.einwirkung = nullptr;
    Free_Text(action->annotation);
    Dbg_Free(__FILE__, __LINE__, "null", action);
}

void Remove_Imperfektion(EINW_IMPERF* imperf) {
    if (!imperf) return;
    Unlink(Einw_Model.imperfektionen, imperf);
    if (Einw_Current.imperf == imperf) Einw_Current.imperf = nullptr;
    Free_Imperf_Record(imperf);
}

// Sub-folders become top-level folders, and load cases lose their folder but keep their action. If
// the contents are to go too, Delete_Ordner_Subtree has to run first, since afterwards nothing
// links them to the folder.
void Remove_Ordner(EINW_ORDNER* ordner) {
    if (!ordner) return;
    Unlink(Einw_Model.ordner, ordner);
    // Nothing may keep pointing at the freed record.
    for (EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next)
        if (o->parent == ordner) o->parent = nullptr;
    for (EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next)
        if (lf->folder == ordner) lf->folder = nullptr;
    if (Einw_Current.ordner == ordner) Einw_Current.ordner = nullptr;
    Free_Ordner_Record(ordner);
}

// ---- load-duration classes ----

int Einw_Auto_KLED(int kind, int category) {
    // The category matters only for EINW_KIND_VERAENDERLICH and EINW_KIND_ZWANG. Category 3 gives
    // class 1 under the former and class 2 under the latter. Unknown kinds and categories fall
    // back to class 2.
    switch (kind) {
    case EINW_KIND_STAENDIG:
    case EINW_KIND_FLUESSIGKEIT:
    case EINW_KIND_VORSPANNUNG:
        return EINW_KLED_STAENDIG;
    case EINW_KIND_VERAENDERLICH:
        switch (category) {
        case 3: return EINW_KLED_LANG;                       // storage
        case 6: case 8: return EINW_KLED_KURZ;               // roof, wind
        // The one case that depends on more than the arguments. After a change of the snow setting
        // the stored classes are outdated until Update_Auto_KLED runs again.
        case 7: return Nchw_Snow_Above_1000() ? EINW_KLED_MITTEL : EINW_KLED_KURZ;  // snow
        case 10: return EINW_KLED_STAENDIG;                  // settlement
        default: return EINW_KLED_MITTEL;
        }
    case EINW_KIND_ZWANG:
        return category == 10 ? EINW_KLED_STAENDIG : EINW_KLED_MITTEL;
    case EINW_KIND_SONDERLAST:
    case EINW_KIND_ERDBEBEN:
        return EINW_KLED_SEHR_KURZ;
    default:
        return EINW_KLED_MITTEL;
    }
}

void Update_Auto_KLED() {
    for (EINW_DATA* e = Einw_Model.einwirkungen.first; e; e = e->next)
        if (e->kled_auto == 1) e->kled = Einw_Auto_KLED(e->kind, e->category);
}

// ---- folders ----

int Ordner_Code(const EINW_ORDNER* ordner) {
    if (!ordner) return 0;
    // The comparison also lets negative kinds through unchanged. The split kind 999 takes the last
    // line like a bridge folder, so 999 with subtype 0 gives 101.
    if (ordner->kind <= EINW_ORDNER_ALTERNATIV) return ordner->kind;
    return 101 + ordner->subtype;
}

namespace {

// The folders below ordner, each once, also in a broken model where a folder is its own
// ancestor (ordner itself is never among them).
std::vector<EINW_ORDNER*> Descendants(const EINW_ORDNER* ordner) {
    std::vector<EINW_ORDNER*> found;
    // open holds the folders whose children are still to be looked for; found is both the result
    // and the set of folders already seen. With B and C in A, and D in C, the result for A is B,
    // C, D.
    std::vector<const EINW_ORDNER*> open{ordner};
    while (!open.empty()) {
        const EINW_ORDNER* p = open.back();
        open.pop_back();
        for (EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next) {
            if (o->parent != p || o == ordner) continue;
            if (std::find(found.begin(), found.end(), o) != found.end()) continue;
            found.push_back(o);
            open.push_back(o);
        }
    }
    return found;
}

bool On_Path(const std::vector<const EINW_ORDNER*>& path, const EINW_ORDNER* o) {
    return std::find(path.begin(), path.end(), o) != path.end();
}

// Goes into the sub-folders before it adds the folder's own load cases. path holds the chain from
// the start folder to the current one; skipping a folder already on it ends the recursion when
// parent pointers form a ring, such as A in B and B in A.
void Collect(const EINW_ORDNER* ordner, std::vector<EINW_LASTFALL*>& list, std::vector<const EINW_ORDNER*>& path) {
    path.push_back(ordner);
    for (const EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next)
        if (o->parent == ordner && !On_Path(path, o)) Collect(o, list, path);
    for (EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next)
        if (lf->folder == ordner) list.push_back(lf);
    path.pop_back();
}

} // namespace

void Delete_Ordner_Subtree(EINW_ORDNER* ordner) {
    if (!ordner) return;
    // Gathered before anything is removed: Remove_Ordner clears the parent pointers of the
    // children, after which deeper folders could no longer be found.
    std::vector<EINW_ORDNER*> below = Descendants(ordner);
    // Load cases of the folder and of every sub-folder, then the sub-folders.
    for (EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf;) {
        EINW_LASTFALL* next = lf->next;
        if (lf->folder && (lf->folder == ordner || std::find(below.begin(), below.end(), lf->folder) != below.end()))
            Remove_Lastfall(lf);
        lf = next;
    }
    // Comes after the load cases, because Remove_Ordner sets their folder to null and they would
    // no longer match.
    for (EINW_ORDNER* o : below) Remove_Ordner(o);
}

// Overwrites whatever actions the contents had. A folder without action therefore clears the
// action of everything below it.
void Propagate_Ordner_Einwirkung(EINW_ORDNER* ordner) {
    if (!ordner) return;
    std::vector<EINW_ORDNER*> below = Descendants(ordner);
    for (EINW_ORDNER* o : below) o->action = ordner->action;
    for (EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next)
        if (lf->folder && (lf->folder == ordner || std::find(below.begin(), below.end(), lf->folder) != below.end()))
            lf->action = ordner->action;
}

void Collect_Ordner_Lastfaelle(const EINW_ORDNER* ordner, std::vector<EINW_LASTFALL*>& list) {
    if (!ordner) return;
    std::vector<const EINW_ORDNER*> path;
    Collect(ordner, list, path);
}

// ---- counters ----

int Count_Lastfaelle_of_Ordnerkind(int code) {
    int n = 0;
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next)
        if (lf->folder && Ordner_Code(lf->folder) == code) ++n;
    return n;
}

int Count_Ordner_of_Ordnerkind(int code) {
    int n = 0;
    for (const EINW_ORDNER* o = Einw_Model.ordner.first; o; o = o->next)
        if (Ordner_Code(o) == code) ++n;
    return n;
}

// Each output pointer may be null.
void Get_Einw_Counts(int* actions, int* loadcases, int* imperfections) {
    if (actions) *actions = Einw_Model.einwirkungen.count;
    if (loadcases) *loadcases = Einw_Model.lastfaelle.count;
    if (imperfections) *imperfections = Einw_Model.imperfektionen.count;
}

int Get_Einw_Count(int list) {
    if (list == EINW_LIST_LASTFALL) return Einw_Model.lastfaelle.count;
    if (list == EINW_LIST_IMPERF) return Einw_Model.imperfektionen.count;
    return 0;
}

// ---- numbers and ids ----

int Next_Einwirkung_Nummer() { return Next_Nummer(Einw_Model.einwirkungen); }
int Next_Lastfall_Nummer() { return Next_Nummer(Einw_Model.lastfaelle); }
int Next_Imperf_Nummer() { return Next_Nummer(Einw_Model.imperfektionen); }
// A number is derived from the present list and returns when the object with the largest one is
// deleted. The id counters only move up until Free_All_Einwirkungen resets them, so deleting an
// object does not release its id.
int Next_Einwirkung_Id() { return ++Einw_Model.einw_id; }
int Next_Lastfall_Id() { return ++Einw_Model.lastfall_id; }
int Next_Imperf_Id() { return ++Einw_Model.imperf_id; }

// ---- sorting ----

void Sort_Einwirkungen() { Sort_By_Number(Einw_Model.einwirkungen); }
void Sort_Lastfaelle() { Sort_By_Number(Einw_Model.lastfaelle); }
void Sort_Imperfektionen() { Sort_By_Number(Einw_Model.imperfektionen); }

// ---- hooks ----

void* Alloc_Lastfall_Hostdata() { return nullptr; }
void* Alloc_Imperf_Hostdata() { return nullptr; }
void Free_Lastfall_Hostdata(void* p) { Dbg_Free(__FILE__, __LINE__, "null", p); }
void Free_Imperf_Hostdata(void* p) { Dbg_Free(__FILE__, __LINE__, "null", p); }
void Einwirk_Section_Missing_Hook(std::FILE*) {}

void Set_Einw_Tree_Remove_Hook(EINW_TREE_REMOVE_FCT fct) { g_tree_remove = fct; }

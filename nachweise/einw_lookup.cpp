/*
 * Answers queries on the load model's linked lists: it finds actions, load cases, imperfections
 * and folders by id, position, number or ordinal and turns them into texts, sheet lists and a
 * choice list. The lookups rest on two templates, Find_In for a match and At_Index for a position,
 * which walk a list from its first record. Functions that take a list number serve load cases and
 * imperfections. A miss is an ordinary result and shows as null, 0, -1 or a placeholder text,
 * depending on the function. Returned pointers lead into the model's records or static storage, so
 * they must not be kept across changes there.
 */
#include "einw_lookup.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core_charset.h"
#include "einw_kind_text.h"
#include "ps_lists.h"
#include "ttool_strings.h"
#include "textfile_trim.h"

namespace {

// Position and record of the first match in list 1 or 2; -1 / null when none.
template <class T, class Pred>
T* Find_In(const EINW_LIST<T>& list, Pred pred, int* index = nullptr) {
    // Positions count from 0. The first match ends the walk, so of several matching records the
    // earliest in the list is found.
    int i = 0;
    for (T* r = list.first; r; r = r->next, ++i) {
        if (pred(r)) {
            if (index) *index = i;
            return r;
        }
    }
    if (index) *index = -1;
    return nullptr;
}

template <class T>
T* At_Index(const EINW_LIST<T>& list, int index) {
    // Needed because the loop below would not run for a negative index and would hand back the
    // first record. An index past the end needs no test: r runs out and null is returned.
    if (index < 0) return nullptr;
    T* r = list.first;
    for (int i = 0; r && i < index; ++i) r = r->next;
    return r;
}

// Writes into the record's own fields, so number_text and label are only as fresh as the last
// call; the functions here that give them out call this first. Number 7 gives "  7" as number_text
// and "7: " with the trimmed name as label.
template <class T>
void Format_Texts(T* r) {
    // A number beyond the field's width is cut rather than written past the field.
    std::snprintf(r->number_text, sizeof r->number_text, "%3d", r->number);
    std::snprintf(r->label, sizeof r->label, "%d: %s", r->number, Trim_Copy(r->name));
}

const char* const kUnknownText = " ??? ";

// Clears the sheet's string list, makes room for the records and extra entries and
// adds one text of every record of list 1 or 2 in black; the number of records, or
// -1 for another list value.
template <class Text>
int Fill_Element(int list, int element, int extra, Text text) {
    // Generic, so that one body serves both lists although their record types differ.
    auto fill = [&](const auto& records) {
        Truncate_Stringlist_of_PS(element);
        // The extra places are for entries the caller adds itself afterwards, such as "neu" in
        // Fill_Einw_Nummern_PS.
        Resize_Stringlist_of_PS(element, records.count + extra);
        for (auto* r = records.first; r; r = r->next) {
            // Has to precede text(r), which only returns a field of the record.
            Format_Texts(r);
            Fill_Stringlist_of_PS(element, text(r), BLACK_CI);
        }
        return records.count;
    };
    if (list == EINW_LIST_LASTFALL) return fill(Einw_Model.lastfaelle);
    if (list == EINW_LIST_IMPERF) return fill(Einw_Model.imperfektionen);
    // The element has not been touched in this case; both callers then return 0 and leave its
    // activity alone.
    return -1;
}

} // namespace

// ---- lookups ----

EINW_DATA* Get_Einwirkung_by_Index(int index) { return At_Index(Einw_Model.einwirkungen, index); }

EINW_DATA* Find_Einwirkung_by_Id(int id) {
    return Find_In(Einw_Model.einwirkungen, [id](const EINW_DATA* e) { return e->id == id; });
}
EINW_LASTFALL* Find_Lastfall_by_Id(int id) {
    return Find_In(Einw_Model.lastfaelle, [id](const EINW_LASTFALL* lf) { return lf->id == id; });
}
EINW_IMPERF* Find_Imperf_by_Id(int id) {
    return Find_In(Einw_Model.imperfektionen, [id](const EINW_IMPERF* im) { return im->id == id; });
}

int Einw_Index_of_Id(int list, int id) {
    // Stays -1 for an unknown list value, where no search runs at all; Find_In sets the same value
    // for a missing id.
    int index = -1;
    auto by_id = [id](const auto* r) { return r->id == id; };
    if (list == EINW_LIST_LASTFALL) Find_In(Einw_Model.lastfaelle, by_id, &index);
    else if (list == EINW_LIST_IMPERF) Find_In(Einw_Model.imperfektionen, by_id, &index);
    return index;
}

// A miss gives -1 here, while Einw_Id_of_Nummer and Einw_Nummer_of_Id give 0; a caller must test
// for the right one.
int Einw_Id_of_Index(int list, int index) {
    if (list == EINW_LIST_LASTFALL) {
        const EINW_LASTFALL* lf = At_Index(Einw_Model.lastfaelle, index);
        return lf ? lf->id : -1;
    }
    if (list == EINW_LIST_IMPERF) {
        const EINW_IMPERF* im = At_Index(Einw_Model.imperfektionen, index);
        return im ? im->id : -1;
    }
    return -1;
}

// If two records carry the same number, the id of the one earlier in the list is returned.
int Einw_Id_of_Nummer(int list, int number) {
    auto by_number = [number](const auto* r) { return r->number == number; };
    if (list == EINW_LIST_LASTFALL) {
        const EINW_LASTFALL* lf = Find_In(Einw_Model.lastfaelle, by_number);
        return lf ? lf->id : 0;
    }
    if (list == EINW_LIST_IMPERF) {
        const EINW_IMPERF* im = Find_In(Einw_Model.imperfektionen, by_number);
        return im ? im->id : 0;
    }
    return 0;
}

int Einw_Nummer_of_Id(int list, int id) {
    if (list == EINW_LIST_LASTFALL) {
        const EINW_LASTFALL* lf = Find_Lastfall_by_Id(id);
        return lf ? lf->number : 0;
    }
    if (list == EINW_LIST_IMPERF) {
        const EINW_IMPERF* im = Find_Imperf_by_Id(id);
        return im ? im->number : 0;
    }
    return 0;
}

// What the pointer leads to depends on the list passed: an EINW_LASTFALL or an EINW_IMPERF. The
// caller has to cast it accordingly.
void* Einw_Object_of_Id(int list, int id) {
    if (list == EINW_LIST_LASTFALL) return Find_Lastfall_by_Id(id);
    if (list == EINW_LIST_IMPERF) return Find_Imperf_by_Id(id);
    return nullptr;
}

// Null can mean an unknown id as well as a load case whose host data is null.
void* Get_Lastfall_Hostdata(int id) {
    const EINW_LASTFALL* lf = Find_Lastfall_by_Id(id);
    return lf ? lf->host_data : nullptr;
}

void* Get_Imperf_Hostdata(int id) {
    const EINW_IMPERF* im = Find_Imperf_by_Id(id);
    return im ? im->host_data : nullptr;
}

// Gives the record's own annotation and not a copy, so writing through the pointer changes the
// model.
char* Get_Einwirkung_Anmerkung(int id) {
    const EINW_DATA* e = Find_Einwirkung_by_Id(id);
    return e ? e->annotation : nullptr;
}

char* Get_Lastfall_Anmerkung(int id) {
    const EINW_LASTFALL* lf = Find_Lastfall_by_Id(id);
    return lf ? lf->annotation : nullptr;
}

char* Get_Imperf_Anmerkung(int id) {
    const EINW_IMPERF* im = Find_Imperf_by_Id(id);
    return im ? im->annotation : nullptr;
}

// 0 covers both an unknown load case and one that is assigned to no action.
int Get_Lastfall_Einwirkung_Id(int lastfall_id) {
    const EINW_LASTFALL* lf = Find_Lastfall_by_Id(lastfall_id);
    return (lf && lf->action) ? lf->action->id : 0;
}

// Each output may be null. For an unknown id the outputs keep their old values, unlike in
// Get_Lastfall_Info, so the return value has to be checked.
int Get_Einwirkung_Info(int id, int* number, int* kind, int* category) {
    const EINW_DATA* e = Find_Einwirkung_by_Id(id);
    if (!e) return 0;
    if (number) *number = e->number;
    if (kind) *kind = e->kind;
    if (category) *category = e->category;
    return 1;
}

int Get_Ordner_Ordinal(const EINW_ORDNER* ordner) { return ordner ? ordner->ordinal : 0; }

// Walks the list once and keeps the positions, so that many queries do not each walk it again. It
// is a snapshot: after actions are added, removed or sorted a new object is needed.
EINW_ACTION_POSITIONS::EINW_ACTION_POSITIONS() {
    int i = 0;
    for (const EINW_DATA* e = Einw_Model.einwirkungen.first; e; e = e->next) position_.emplace(e, i++);
}

// The pointer serves only as a key and is not followed; null is never entered and gives -1.
int EINW_ACTION_POSITIONS::operator()(const EINW_DATA* action) const {
    const auto it = position_.find(action);
    return it == position_.end() ? -1 : it->second;
}

EINW_ORDNER* Find_Ordner_by_Ordinal(int ordinal) {
    // 0 is what Get_Ordner_Ordinal returns for no folder, so a null folder comes back as null.
    if (ordinal == 0) return nullptr;
    return Find_In(Einw_Model.ordner, [ordinal](const EINW_ORDNER* o) { return o->ordinal == ordinal; });
}

// ---- texts ----

void Get_Lastfall_Info(int id, int* number, char* name_out, int* type_out, int* group_out,
                       int* action_number, char* action_name_out, char* action_text_out) {
    // The results are gathered in locals with neutral values first, so an unknown id gives zeros
    // and empty texts.
    int nr = 0, type = 0, group = 0, act_nr = 0;
    const char* name = "";
    const char* act_name = "";
    const char* act_text = "";
    if (const EINW_LASTFALL* lf = Find_Lastfall_by_Id(id)) {
        nr = lf->number;
        name = lf->name;
        // A folder takes precedence over the load case's own type and group: a folder of kind 2 is
        // reported as type 3 with the fixed group 99. Get_Lastfall_Text gives the same kind
        // without the + 1, so the two results must not be mixed.
        if (lf->folder) {
            type = lf->folder->kind + 1;
            group = 99;
        } else {
            type = lf->type;
            group = lf->group;
        }
        if (lf->action) {
            act_nr = lf->action->number;
            act_name = lf->action->name;
            act_text = Einw_Kind_Text(lf->action->kind, lf->action->category);
        } else {
            act_name = "keine Zuordnung";
            act_text = "wird bei den Nachweisen nicht berücksichtigt"_ct;
        }
    }
    if (number) *number = nr;
    if (type_out) *type_out = type;
    if (group_out) *group_out = group;
    if (action_number) *action_number = act_nr;
    // The caller's buffers: 25 bytes for the names, 58 for the kind text.
    Copy_String_Bounded(name_out, name, EINW_NAME_LEN + 1);
    Copy_String_Bounded(action_name_out, act_name, EINW_NAME_LEN + 1);
    Copy_String_Bounded(action_text_out, act_text, EINW_KIND_TEXT_MAX + 1);
}

// Brings the stored texts up to date after the number or name has changed; null is ignored.
void Format_Lastfall_Texts(EINW_LASTFALL* lastfall) {
    if (lastfall) Format_Texts(lastfall);
}

void Format_Imperf_Texts(EINW_IMPERF* imperf) {
    if (imperf) Format_Texts(imperf);
}

int Get_Lastfall_Text(int id, const char** text, int* number, int* kind_out, int* sub_out) {
    EINW_LASTFALL* lf = Find_Lastfall_by_Id(id);
    if (!lf) {
        if (text) *text = kUnknownText;
        if (number) *number = 0;
        if (kind_out) *kind_out = 0;
        if (sub_out) *sub_out = 0;
        return 0;
    }
    Format_Texts(lf);
    // Points into the load case's record: the text changes with the next formatting of that load
    // case and ends with the record.
    if (text) *text = lf->label;
    if (number) *number = lf->number;
    int kind, sub;
    if (lf->folder) {
        kind = lf->folder->kind;
        // The subtype is passed on only for bridge folders; other folders report 0.
        sub = kind == EINW_ORDNER_BRUECKE ? lf->folder->subtype : 0;
    } else {
        kind = lf->type;
        sub = lf->group;
    }
    if (kind_out) *kind_out = kind;
    if (sub_out) *sub_out = sub;
    return 1;
}

int Get_Imperf_Text(int id, const char** text, int* number, int* type_out) {
    // The values for a miss are written first, so the early return below leaves no output unset.
    if (text) *text = kUnknownText;
    if (number) *number = 0;
    if (type_out) *type_out = 0;
    EINW_IMPERF* im = Find_Imperf_by_Id(id);
    if (!im) return 0;
    Format_Texts(im);
    if (text) *text = im->label;
    if (number) *number = im->number;
    if (type_out) *type_out = im->type;
    return 1;
}

// ---- string lists of host sheets ----

int Fill_Einw_Nummern_PS(int list, int element, int activity, int with_new) {
    // "neu" is not counted: with 5 records the element holds 6 entries, 5 is returned, and
    // position 5 is the "neu" entry.
    int count = Fill_Element(list, element, 1, [](const auto* r) { return r->number_text; });
    if (count < 0) return 0;
    if (with_new) Fill_Stringlist_of_PS(element, "neu", RED_CI);
    Change_Activity_PS(element, activity);
    return count;
}

int Fill_Einw_Texte_PS(int list, int element, int activity) {
    int count = Fill_Element(list, element, 0, [](const auto* r) { return r->label; });
    if (count < 0) return 0;
    Change_Activity_PS(element, activity);
    return count;
}

// ---- choice list ----

const EINW_CHOICE* Build_Einwirkung_Choice_List(int* count, int with_none) {
    constexpr int kBlack = 0x000000;
    constexpr int kDarkRed = 0xC80000;  // RGB 200, 0, 0
    // Own copies of the names, so that the list stays sound while actions change.
    static std::vector<std::string> texts;
    static std::vector<EINW_CHOICE> choices;
    // Both lists are static and emptied here, so the result of one call is valid only until the
    // next.
    texts.clear();
    choices.clear();
    for (const EINW_DATA* e = Einw_Model.einwirkungen.first; e; e = e->next) texts.emplace_back(e->name);
    if (with_none) texts.emplace_back("(keine Zuordnung)");
    // A second pass, because the choices point into the strings: growing texts after the first
    // c_str() could move them and leave the pointers dangling.
    for (size_t i = 0; i < texts.size(); ++i) {
        // Recognised by its place and not by its text: with 3 actions the added entry is i = 3,
        // and an action that happens to bear the same name stays black.
        bool none_entry = with_none && i + 1 == texts.size();
        choices.push_back({none_entry ? kDarkRed : kBlack, texts[i].c_str()});
    }
    if (count) *count = static_cast<int>(choices.size());
    // May be null when there are no actions and no extra entry was asked for; the count decides.
    return choices.data();
}

// ---- alternative groups ----

const char* Get_Altgroup_Text(int index) {
    if (index < 0 || index >= EINW_GROUP_COUNT) return "";
    // The first three characters of a stored text are not part of the name; reading and setting
    // both start behind them.
    return Altgroup_Texts[index] + 3;
}

int Set_Altgroup_Text(int index, const char* text) {
    if (index < 0 || index >= EINW_GROUP_COUNT) return 0;
    // The bound counts from behind those three characters and includes the terminator. A null text
    // empties the name and leaves the prefix standing.
    Copy_String_Bounded(Altgroup_Texts[index] + 3, text ? text : "", EINW_GROUP_NAME_LEN + 1);
    return 1;
}

// Changes the text in place, one byte for one, so its length stays the same.
void Quote_to_Backquote(char* text) {
    if (!text) return;
    for (char* p = text; *p; ++p)
        if (*p == '\'') *p = '`';
}

std::string Backquoted(const char* text) {
    std::string out(text ? text : "");
    // data() is writable and terminated, also for the empty string a null text gives, so the C
    // function can work on the copy directly.
    Quote_to_Backquote(out.data());
    // A line end would cut the name between its apostrophes.
    for (char& c : out)
        if (Control_Byte(c)) c = '?';
    return out;
}

#pragma once
// Lookups, counts and texts of the action model for the library and a host program:
// objects by position, id and number, the load-case and imperfection texts, the
// names of the alternative groups and the choice list of actions.
#include <concepts>
#include <cstring>
#include <string>
#include <unordered_map>

#include "einwirkungen.h"

// ---- lookups (list 1 load cases, list 2 imperfections; first match from the head) ----

EINW_DATA* Get_Einwirkung_by_Index(int index);            // null when not there
int Einw_Index_of_Id(int list, int id);                   // -1 when not there
int Einw_Id_of_Index(int list, int index);                // -1
int Einw_Id_of_Nummer(int list, int number);              // 0
int Einw_Nummer_of_Id(int list, int id);                  // 0
void* Einw_Object_of_Id(int list, int id);                // EINW_LASTFALL* or EINW_IMPERF*; null
EINW_LASTFALL* Find_Lastfall_by_Id(int id);               // null
EINW_IMPERF* Find_Imperf_by_Id(int id);                   // null
EINW_DATA* Find_Einwirkung_by_Id(int id);                 // null
void* Get_Lastfall_Hostdata(int id);
void* Get_Imperf_Hostdata(int id);
char* Get_Einwirkung_Anmerkung(int id);                   // action id
char* Get_Lastfall_Anmerkung(int id);
char* Get_Imperf_Anmerkung(int id);
int Get_Lastfall_Einwirkung_Id(int lastfall_id);          // 0 also without action
// 1 and the action's number, kind and category; 0 with the outputs untouched.
int Get_Einwirkung_Info(int id, int* number, int* kind, int* category);
int Get_Ordner_Ordinal(const EINW_ORDNER* ordner);        // 0 for null
EINW_ORDNER* Find_Ordner_by_Ordinal(int ordinal);         // null, also for 0

// The 0-based position of every action in the list, taken in one walk, for writers that
// name the action of each of many objects by its position.
class EINW_ACTION_POSITIONS {
public:
    EINW_ACTION_POSITIONS();
    // -1 for null and for an action that is not in the list.
    int operator()(const EINW_DATA* action) const;

private:
    std::unordered_map<const EINW_DATA*, int> position_;
};

// The load case with that id: number, name (buffer of at least 25 bytes), superposition
// type and group (in a folder: folder kind + 1 and 99), the action's number, name
// (25 bytes) and kind text (58 bytes); without action 0, "keine Zuordnung" and
// "wird bei den Nachweisen nicht berücksichtigt". An unknown id gives zeros and empty
// texts. Null outputs are skipped.
void Get_Lastfall_Info(int id, int* number, char* name_out, int* type_out, int* group_out,
                       int* action_number, char* action_name_out, char* action_text_out);

// Formats the load case's label and hands it out with its number and its superposition
// (in a folder: the folder's kind and, for kind 2, its subtype, else 0; without folder:
// type and group). Unknown id: text " ??? " and zeros, result 0; found: 1.
int Get_Lastfall_Text(int id, const char** text, int* number, int* kind_out, int* sub_out);
// The same for an imperfection: label, number, type. Unknown id: " ??? ", 0, 0; result 0.
int Get_Imperf_Text(int id, const char** text, int* number, int* type_out);

// A host that keeps the handed-out text as a plain char* gets the same: the label lies
// in the record; for an unknown id the text " ??? " comes in a buffer of the library
// (refilled at every call), so writing into what it got never touches a literal.
// Templates, so that a null text still calls the forms above.
namespace einw_detail {
inline char* Unknown_Text_Buffer() {
    static char buffer[] = " ??? ";
    std::memcpy(buffer, " ??? ", sizeof buffer);
    return buffer;
}
} // namespace einw_detail

template <class C>
    requires std::same_as<C, char>
int Get_Lastfall_Text(int id, C** text, int* number, int* kind_out, int* sub_out) {
    const char* label = nullptr;
    const int found = Get_Lastfall_Text(id, &label, number, kind_out, sub_out);
    if (text) *text = found ? const_cast<char*>(label) : einw_detail::Unknown_Text_Buffer();
    return found;
}

template <class C>
    requires std::same_as<C, char>
int Get_Imperf_Text(int id, C** text, int* number, int* type_out) {
    const char* label = nullptr;
    const int found = Get_Imperf_Text(id, &label, number, type_out);
    if (text) *text = found ? const_cast<char*>(label) : einw_detail::Unknown_Text_Buffer();
    return found;
}

// Fills the scratch texts: number_text ("%3d") and label ("%d: %s" with the trimmed
// name), both cut to their fields.
void Format_Lastfall_Texts(EINW_LASTFALL* lastfall);
void Format_Imperf_Texts(EINW_IMPERF* imperf);

// ---- string lists of a host sheet (list 1 load cases, list 2 imperfections) ----

// Refills the sheet's string-list element with the number_text of every object in
// black, then, with with_new, "neu" in red, and gives the element the activity.
// Returns the number of objects; another list value returns 0 and changes nothing.
int Fill_Einw_Nummern_PS(int list, int element, int activity, int with_new);
// The same with the label of every object, without "neu".
int Fill_Einw_Texte_PS(int list, int element, int activity);

// ---- choice list of actions for host sheets ----

struct EINW_CHOICE {
    int rgb;           // colour as 0xRRGGBB: black, or dark red for "(keine Zuordnung)"
    const char* text;  // the action's name
};
// One black entry per action, then, with with_none, "(keine Zuordnung)" in RGB 200, 0, 0.
// The array belongs to the library and is replaced by the next call.
const EINW_CHOICE* Build_Einwirkung_Choice_List(int* count, int with_none);

// ---- alternative groups ----

// The group's name behind its "A: " prefix; "" for an index outside 0..9.
const char* Get_Altgroup_Text(int index);
// Copies at most 41 characters of text behind the prefix of group index (0..9); 1 when
// done, 0 for another index (nothing changes).
int Set_Altgroup_Text(int index, const char* text);

// Replaces every "'" by "`" in place (the apostrophe delimits names in the export).
void Quote_to_Backquote(char* text);
// A copy of the text (null: "") with every "'" a "`" and every control byte '?': what
// the export writes between apostrophes, whatever a name holds (names read from other
// programs' files may hold the apostrophe, which would end the name early there).
std::string Backquoted(const char* text);

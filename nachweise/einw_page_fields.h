#pragma once
// What the manager's pages share: the handling of their number and name fields, the
// typed values they take, and the choice list of actions.
#include <cmath>
#include <cstring>

#include "einw_lookup.h"
#include "einw_tree.h"
#include "einwirkungen.h"
#include "object_numbers.h"
#include "textfile_trim.h"
#include "ttool_strings.h"

// A typed number as an integer field takes it: cut to an integer, and only when it is
// finite and the integer lies in lo..hi (cutting a value no int holds is undefined).
inline bool Einw_Typed_Integer(double typed, int lo, int hi, int* out) {
    if (!std::isfinite(typed)) return false;
    const double cut = std::trunc(typed);
    if (cut < lo || cut > hi) return false;
    *out = static_cast<int>(cut);
    return true;
}

// How a number field names its objects: "Einwirkung" and "Die Einwirkung behält ihre
// Nummer", which the number follows (core bytes).
struct EINW_NUMBER_WORDS {
    const char* kind;
    const char* keeps;
};

// The number field of an object's page: an unchanged value does nothing; a value that is
// not a number from 1 to max puts the old number back, with a message that says the
// range; so does a number another object of the list (from first on) holds, with a
// message that names that object; otherwise the integer becomes the number, the list is
// sorted by number and the tree rebuilt.
template <class T>
void Einw_On_Number_Field(T* object, double* field, int max, void (*sort)(), const T* first,
                          const EINW_NUMBER_WORDS& words) {
    if (!object || *field == object->number) return;
    int number = 0;
    if (!Einw_Typed_Integer(*field, 1, max, &number)) {
        Tell_Number_Out_Of_Range(*field, 1, max, Keeps_Number(words.keeps, object->number).c_str());
        *field = object->number;
        return;
    }
    if (Refuse_Number_In_Use(first, number, static_cast<const T*>(object), words.kind,
                             Keeps_Number(words.keeps, object->number))) {
        *field = object->number;
        return;
    }
    *field = number;
    object->number = number;
    sort();
    Rebuild_Einw_Tree_At(&object->tree_item);
}

// The name field of an object's page: a changed text, with every "'" made "`", becomes
// the name, blank-padded to its width as a name read from the file is (a name typed was
// written unpadded, and padded by the next save after the file was opened again), and
// the object's tree item shows it.
template <class T>
void Einw_On_Name_Field(T* object, char* field) {
    if (!object || std::strcmp(field, object->name) == 0) return;
    Quote_to_Backquote(field);
    constexpr int width = static_cast<int>(sizeof object->name) - 1;
    Copy_String_Bounded(object->name, Pad_String(field, width), sizeof object->name);
    Rename_Einw_Tree_Item(object);
}

// Fills a choice list with "%d: %s" (number, name) of every action in list order: every
// action the model holds, so that the list's position of a load case's or a folder's
// action is an entry (a list cut short showed no action for one behind its end, and a
// choice in it moved the object to the last action listed). A list that holds them
// already is left as it is.
void Fill_Einw_Action_List(int element);
// The 0-based list position of the action, 0 for null, -1 when it is not in the list.
int Einw_Action_Position(const EINW_DATA* action);

/*
 * Keeps string-list entries and element activities in two maps of its own, keyed by number, and
 * answers colour queries through Nearest_RGB_Color. The functions that change a map record their
 * call first; the readers in namespace platform record nothing. A list comes into being the first
 * time its number is used, even by a reader.
 */
#include "ps_lists.h"

#include <map>

#include "platform_record.h"
#include "screen_text.h"

int BLACK_CI = 0x000000;
int RED_CI = 0xFF0000;
int WHITE_CI = 0xFFFFFF;

namespace {

std::map<int, std::vector<platform::Stringlist_Entry>>& stringlists() {
    static std::map<int, std::vector<platform::Stringlist_Entry>> lists;
    return lists;
}

std::map<int, int>& activities() {
    static std::map<int, int> states;
    return states;
}

} // namespace

int Fill_Stringlist_of_PS(int list, const char* text, int colour) {
    const std::string copy = text ? std::string(text) : std::string();
    platform::Record_Call("Fill_Stringlist_of_PS", {std::to_string(list), copy, std::to_string(colour)});
    auto& entries = stringlists()[list];
    entries.push_back({copy, colour});
    // The count after appending, so the new entry's index is one less.
    return static_cast<int>(entries.size());
}

void Truncate_Stringlist_of_PS(int list) {
    platform::Record_Call("Truncate_Stringlist_of_PS", {std::to_string(list)});
    stringlists()[list].clear();
}

void Resize_Stringlist_of_PS(int list, int n) {
    platform::Record_Call("Resize_Stringlist_of_PS", {std::to_string(list), std::to_string(n)});
    // Reserves capacity only, so the number of entries stays the same; the check keeps a negative
    // n from becoming a huge size.
    if (n > 0) stringlists()[list].reserve(static_cast<size_t>(n));
}

void Change_Activity_PS(int element, int activity) {
    platform::Record_Call("Change_Activity_PS", {std::to_string(element), std::to_string(activity)});
    activities()[element] = activity;
}

int Nearest_Color_Index(int red, int green, int blue) { return Nearest_RGB_Color(red, green, blue); }

int GetRMXColor(int code) {
    switch (code) {
    case -5: return Nearest_RGB_Color(236, 233, 216); // button face
    case -7: return Nearest_RGB_Color(0, 0, 0);       // button text
    default: return Nearest_RGB_Color(212, 208, 200); // sheet background
    }
}

namespace platform {

// The reference stays valid until Clear_Stringlist erases the list; truncating only empties it.
const std::vector<Stringlist_Entry>& Stringlist_Entries(int list) { return stringlists()[list]; }

void Clear_Stringlist(int list) { stringlists().erase(list); }

int Element_Activity(int element) {
    auto it = activities().find(element);
    return it == activities().end() ? 1 : it->second;
}

} // namespace platform

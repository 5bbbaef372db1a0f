#include "ps_lists.h"

#include <map>

#include "platform_record.h"
#include "screen_text.h"

int BLACK_CI = 0x000000;

namespace {

std::map<int, std::vector<platform::Stringlist_Entry>>& stringlists() {
    static std::map<int, std::vector<platform::Stringlist_Entry>> lists;
    return lists;
}

} // namespace

int Fill_Stringlist_of_PS(int list, const char* text, int colour) {
    const std::string copy = text ? std::string(text) : std::string();
    platform::Record_Call("Fill_Stringlist_of_PS", {std::to_string(list), copy, std::to_string(colour)});
    auto& entries = stringlists()[list];
    entries.push_back({copy, colour});
    return static_cast<int>(entries.size());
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

const std::vector<Stringlist_Entry>& Stringlist_Entries(int list) { return stringlists()[list]; }

void Clear_Stringlist(int list) { stringlists().erase(list); }

} // namespace platform

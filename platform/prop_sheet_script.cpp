// The edits that a test types into a sheet, applied by Edit_Prop_Sheet of the test mode.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform_record.h"
#include "prop_sheet_state.h"

namespace platform {

namespace {

// A whole decimal integer, nothing else.
bool Read_Int(const std::string& text, int* value) {
    if (text.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (*end || v < -2147483647L || v > 2147483647L) return false;
    *value = static_cast<int>(v);
    return true;
}

void Apply(Element& e, const std::string& text) {
    int n = 0;
    switch (e.kind) {
    case Element_Kind::Float:
        Store_Typed_Number(e, text);
        break;
    case Element_Kind::Text:
        if (e.buffer) {
            const size_t len = std::min(text.size(), static_cast<size_t>(e.max_length));
            std::memcpy(e.buffer, text.data(), len);
            e.buffer[len] = '\0';
        }
        break;
    case Element_Kind::Logical:
        if (e.value && Read_Int(text, &n) && (n == 0 || n == 1)) *e.value = n;
        break;
    case Element_Kind::Alternative:
        if (e.value && text == "1") *e.value = e.alternative;
        break;
    case Element_Kind::Stringlist:
        if (e.value && Read_Int(text, &n) && n >= 0 && n < static_cast<int>(e.entries.size())) *e.value = n;
        break;
    case Element_Kind::Register_Member:
        if (text == "1")
            if (Element* r = Find_Element(e.parent)) r->selected = e.number;
        break;
    default:
        break;
    }
}

} // namespace

void Script_Sheet_Edit(int element, const std::string& text) { State().edits.push_back({element, text}); }

void Apply_Scripted_Edits() {
    while (!State().edits.empty()) {
        const Scripted_Edit edit = State().edits.front();
        State().edits.pop_front();
        Record_Call("Sheet_Edit", {Arg(edit.element), edit.text});
        Element* e = Find_Element(edit.element);
        if (e && e->activity == 1) Apply(*e, edit.text);
    }
}

} // namespace platform

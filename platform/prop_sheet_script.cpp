// The edits that a test types into a sheet, applied by Edit_Prop_Sheet of the test mode.
#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <optional>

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

void Script_Sheet_Turn(std::function<int()> turn) { State().turns.push_back(std::move(turn)); }

void Drop_Sheet_Turns() {
    State().turns.clear();
    // A script begun anew begins a new row of unanswered questions.
    State().unanswered = 0;
}

int Queued_Sheet_Turns() { return static_cast<int>(State().turns.size()); }

int Sheet_Element_of_Code(int code, int index) {
    const std::vector<Sheet>& sheets = State().sheets;
    for (auto s = sheets.rbegin(); s != sheets.rend(); ++s) {
        std::vector<int> with_code;
        for (int number : s->elements)
            if (const Element* e = Find_Element(number); e && e->code == code) with_code.push_back(number);
        if (with_code.empty()) continue;
        return index >= 0 && index < static_cast<int>(with_code.size()) ? with_code[index] : -1;
    }
    return -1;
}

namespace {

// A core text readable in a test's message: bytes outside printable ASCII as \xNN.
std::string Printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

// A loop that ignores the cancel code would ask forever; after this many unanswered
// questions in a row the test process ends.
constexpr int kMaxUnanswered = 100;

} // namespace

int Scripted_Sheet_Code() {
    if (!State().turns.empty()) {
        // Taken off the queue first: the turn may open sheets that take the next turns.
        std::function<int()> turn = std::move(State().turns.front());
        State().turns.pop_front();
        State().unanswered = 0;
        const int code = turn ? turn() : 0;
        Apply_Scripted_Edits();
        return code;
    }
    if (std::optional<int> code = Take_Scripted_Answer("Edit_Prop_Sheet")) {
        State().unanswered = 0;
        return *code;
    }
    const Sheet* sheet = Current_Sheet();
    const std::string title = sheet ? "\"" + Printable(sheet->title) + "\"" : std::string("(no sheet)");
    const int cancel = sheet ? sheet->break_code : 0;
    if (++State().unanswered > kMaxUnanswered) {
        std::fprintf(stderr, "platform test mode: sheet %s keeps asking without a scripted answer\n", title.c_str());
        std::fflush(stderr);
        std::abort();
    }
    Report_Test_Failure("no scripted answer for the sheet " + title + " (Edit_Prop_Sheet); it ends with its cancel code " +
                        std::to_string(cancel));
    return cancel;
}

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

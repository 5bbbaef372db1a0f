// The elements of the sheets: adders, activity, buttons and string lists.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform_record.h"
#include "prop_sheet_state.h"
#include "ps_lists.h"

// Keeps sheet elements as records in the map of State(), keyed by element number, so that callers
// hold plain integers. An adder has New_Element take the next number and enter it in the current
// sheet, fills in the fields of its kind and ends with Notify_Element, which hands the record to
// the window side if one is showing. The setters find a record by its number, change it and notify
// in the same way. Values edited by the user stay in the caller's variables: the record holds just
// pointers to them, so they must live as long as the element. String lists may also exist without
// a sheet, made at first use.
const char* const SYMBOLIC_BREAK_RASTER = "SYMBOLIC_BREAK_RASTER";
const char* const SYMBOLIC_OK_RASTER = "SYMBOLIC_OK_RASTER";
const char* const SYMBOLIC_MORE_RASTER = "SYMBOLIC_MORE_RASTER";
const char* const SYMBOLIC_REMOVE_RASTER = "SYMBOLIC_REMOVE_RASTER";

namespace platform {

namespace {
// 9999 marks a reserved view-area slot for the callers; no element takes it.
constexpr int kReservedHandle = 9999;
} // namespace

// Call it after the fields are set, since the callback receives the record as it stands. With no
// window shown or no callback installed, the change stays in the record alone.
void Notify_Element(Element& e) {
    if (Window_Shown() && State().window.element_changed) State().window.element_changed(e);
}

// The pointer stays good while other elements are added, because map nodes do not move; it ends
// when this element is erased.
Element* Find_Element(int number) {
    auto it = State().elements.find(number);
    return it == State().elements.end() ? nullptr : &it->second;
}

const std::map<int, Element>& Elements() { return State().elements; }

Element& New_Element(Element_Kind kind, int x1, int y1, int x2, int y2, int code) {
    Sheet_State& s = State();
    // With the counter at 9999 it moves to 10000 first, so the element after 9998 gets 10000 and
    // the counter ends at 10001.
    if (s.next_number == kReservedHandle) ++s.next_number;
    Element e;
    e.number = s.next_number++;
    e.kind = kind;
    e.x1 = x1;
    e.y1 = y1;
    e.x2 = x2;
    e.y2 = y2;
    e.code = code;
    // Without a current sheet the element is still stored and numbered, but no sheet lists it.
    if (Sheet* sheet = Current_Sheet()) {
        e.sheet = sheet->number;
        sheet->elements.push_back(e.number);
    }
    // The key is read before the assignment moves the record out of e. The reference returned is
    // to the stored record, so what the adders fill in afterwards is kept.
    return s.elements[e.number] = std::move(e);
}

// Returns whatever element has the number, without checking its kind. An unknown number gets a new
// list that belongs to no sheet and leaves next_number alone, so even a read through this function
// can create an entry.
Element& Stringlist_Of(int list) {
    Element* e = Find_Element(list);
    if (e) return *e;
    Element& made = State().elements[list];
    made.number = list;
    made.kind = Element_Kind::Stringlist;
    return made;
}

// Writes *value on success alone. "12,5" becomes "12.5" and reads as 12.5; "1,234.5" becomes
// "1.234.5", where strtod stops at the second point, and is refused.
bool Read_Typed_Number(const std::string& text, double* value) {
    std::string t = text;
    for (char& c : t)
        if (c == ',') c = '.';
    const char* begin = t.c_str();
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(begin, &end);
    // Empty text leaves end at begin, 1e999 sets ERANGE, and "inf" or "nan", which strtod accepts,
    // fail the isfinite test.
    if (end == begin || errno == ERANGE || !std::isfinite(v)) return false;
    while (*end == ' ' || *end == '\t') ++end;
    // Blanks and tabs after the number are allowed; anything else, as in "12 mm", refuses the
    // whole text.
    if (*end) return false;
    *value = v;
    return true;
}

// The format must consume exactly one double. Results beyond 511 characters are cut.
std::string Format_Field_Number(const std::string& format, double value) {
    char text[512];
    std::snprintf(text, sizeof text, format.empty() ? "%g" : format.c_str(), value);
    return text;
}

// A value outside the limits is pulled to the nearer one and still counts as success: with limits
// 0 to 10, "12,5" stores 10 and returns true. False means the variable is unchanged. The step is
// not applied, so values between steps are kept.
bool Store_Typed_Number(Element& field, const std::string& text) {
    double v = 0;
    if (!field.real || !Read_Typed_Number(text, &v)) return false;
    if (field.stepped) {
        if (v < field.step_min) v = field.step_min;
        if (v > field.step_max) v = field.step_max;
    }
    *field.real = v;
    return true;
}

} // namespace platform

using platform::Arg;
using platform::Element;
using platform::Element_Kind;
using platform::Record_Call;

namespace {

// Takes a copy, so the caller may reuse its text afterwards; null and empty text become the same.
std::string Text_Of(const char* text) { return text ? std::string(text) : std::string(); }

// The element of a number when it has the kind, else null.
Element* Element_Of_Kind(int number, Element_Kind kind) {
    Element* e = platform::Find_Element(number);
    return e && e->kind == kind ? e : nullptr;
}

} // namespace

int Add_Single_Button_to_PS(int x, int y, int kind, int code, const char* text, const char* picture, int flag) {
    Record_Call("Add_Single_Button_to_PS",
                {Arg(x), Arg(y), Arg(kind), Arg(code), Arg(text), Arg(picture), Arg(flag)});
    // The same point serves as both corners because the caller gives no size; the other adders
    // that take a single point do likewise.
    Element& e = platform::New_Element(Element_Kind::Button, x, y, x, y, code);
    e.kind_code = kind;
    e.flag = flag;
    e.text = Text_Of(text);
    e.picture = Text_Of(picture);
    platform::Notify_Element(e);
    return e.number;
}

int Add_Help_to_PS(int x, int y, int kind, int code, const char* text, const char* topic) {
    Record_Call("Add_Help_to_PS", {Arg(x), Arg(y), Arg(kind), Arg(code), Arg(text), Arg(topic)});
    Element& e = platform::New_Element(Element_Kind::Help, x, y, x, y, code);
    e.kind_code = kind;
    e.text = Text_Of(text);
    e.topic = Text_Of(topic);
    platform::Notify_Element(e);
    return e.number;
}

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int flag, int code) {
    Record_Call("Add_Escape_Area_to_PS", {Arg(x1), Arg(y1), Arg(x2), Arg(y2), Arg(flag), Arg(code)});
    Element& e = platform::New_Element(Element_Kind::Escape_Area, x1, y1, x2, y2, code);
    // The flag of an escape area goes into kind_code, not into the flag field that push buttons
    // use.
    e.kind_code = flag;
    platform::Notify_Element(e);
    return e.number;
}

void Set_Escape_Area_to_MouseMoveEvent(int area, int on) {
    Record_Call("Set_Escape_Area_to_MouseMoveEvent", {Arg(area), Arg(on)});
    if (Element* e = Element_Of_Kind(area, Element_Kind::Escape_Area)) {
        e->reports_moves = on != 0;
        platform::Notify_Element(*e);
    }
}

int Add_Float_to_PS(int x, int y, int chars, const char* format, double* value, int code) {
    // Records the variable's value at the time of adding, not its address; a null variable is
    // recorded as "(null)".
    Record_Call("Add_Float_to_PS",
                {Arg(x), Arg(y), Arg(chars), Arg(format), value ? Arg(*value) : "(null)", Arg(code)});
    Element& e = platform::New_Element(Element_Kind::Float, x, y, x, y, code);
    e.chars = chars;
    e.format = Text_Of(format);
    e.real = value;
    platform::Notify_Element(e);
    return e.number;
}

void Add_SingleStep_to_Float(int field, double minimum, double maximum, double step) {
    Record_Call("Add_SingleStep_to_Float", {Arg(field), Arg(minimum), Arg(maximum), Arg(step)});
    if (Element* e = Element_Of_Kind(field, Element_Kind::Float)) {
        // From here on Store_Typed_Number applies the limits. The present value of the variable is
        // not adjusted until an edit is stored.
        e->stepped = true;
        e->step_min = minimum;
        e->step_max = maximum;
        e->step = step;
        platform::Notify_Element(*e);
    }
}

int Add_Text_to_PS(int x, int y, int visible, int max, char* buffer, int code) {
    Record_Call("Add_Text_to_PS", {Arg(x), Arg(y), Arg(visible), Arg(max), Arg(buffer), Arg(code)});
    Element& e = platform::New_Element(Element_Kind::Text, x, y, x, y, code);
    e.chars = visible;
    // A negative maximum counts as 0.
    e.max_length = max < 0 ? 0 : max;
    e.buffer = buffer;
    platform::Notify_Element(e);
    return e.number;
}

// Makes no Record_Call, so the recorded calls do not show it. Numbers of other kinds are ignored.
void Set_Text_Field_Holds_Name(int field) {
    Element* e = platform::Find_Element(field);
    if (!e || e->kind != Element_Kind::Text) return;
    e->name_field = true;
    platform::Notify_Element(*e);
}

int Add_Logical_Button_to_PS(int x, int y, const char* text, int* value, int code) {
    Record_Call("Add_Logical_Button_to_PS",
                {Arg(x), Arg(y), Arg(text), value ? Arg(*value) : "(null)", Arg(code)});
    Element& e = platform::New_Element(Element_Kind::Logical, x, y, x, y, code);
    e.text = Text_Of(text);
    e.value = value;
    platform::Notify_Element(e);
    return e.number;
}

int Add_Alternativ_Button_to_PS(int x, int y, int layout, const char* text, int value, int* variable, int code) {
    Record_Call("Add_Alternativ_Button_to_PS", {Arg(x), Arg(y), Arg(layout), Arg(text), Arg(value),
                                                variable ? Arg(*variable) : "(null)", Arg(code)});
    Element& e = platform::New_Element(Element_Kind::Alternative, x, y, x, y, code);
    e.kind_code = layout;
    e.text = Text_Of(text);
    // Buttons form a group simply by sharing one variable: with values 0, 1 and 2 bound to the
    // same int, at most one matches it at a time.
    e.alternative = value;
    e.value = variable;
    platform::Notify_Element(e);
    return e.number;
}

int Add_Stringlist_to_PS(int x, int y, int activity, int kind, int chars, int rows, int code, int* selection) {
    Record_Call("Add_Stringlist_to_PS", {Arg(x), Arg(y), Arg(activity), Arg(kind), Arg(chars), Arg(rows), Arg(code),
                                         selection ? Arg(*selection) : "(null)"});
    Element& e = platform::New_Element(Element_Kind::Stringlist, x, y, x, y, code);
    e.activity = activity;
    e.kind_code = kind;
    e.chars = chars;
    e.rows = rows;
    e.value = selection;
    platform::Notify_Element(e);
    return e.number;
}

void Change_Activity_PS(int element, int activity) {
    Record_Call("Change_Activity_PS", {Arg(element), Arg(activity)});
    // A number the layer does not know is a host's list: its activity is kept for it.
    Element& e = platform::Stringlist_Of(element);
    // The new activity is stored and passed on before the painting below. It is not compared with
    // the old one, so a repeated 1 paints a scroll area again.
    e.activity = activity;
    platform::Notify_Element(e);
    // An area that is activated is painted anew.
    if (e.kind == Element_Kind::Scroll_Area && activity == 1) platform::Paint_Scroll_Area(element);
}

// An unknown number gives 0 here but 1 in Element_Activity, so the two are not interchangeable.
int ActivState_of_Button_PS(int element) {
    const Element* e = platform::Find_Element(element);
    return e ? e->activity : 0;
}

void Change_Action_State_PS(int button, int state) {
    Record_Call("Change_Action_State_PS", {Arg(button), Arg(state)});
    if (Element* e = platform::Find_Element(button)) {
        e->action_state = state;
        platform::Notify_Element(*e);
    }
}

void Reset_Button_Frame(int button) {
    Record_Call("Reset_Button_Frame", {Arg(button)});
    // Nothing in the record changes; notifying again is what makes the window side take up the
    // button anew.
    if (Element* e = platform::Find_Element(button)) platform::Notify_Element(*e);
}

void Snap_Colored_Layout_of_Single_Button(int button) {
    Record_Call("Snap_Colored_Layout_of_Single_Button", {Arg(button)});
    Element* e = platform::Find_Element(button);
    if (e && platform::Window_Shown() && platform::State().window.snap) platform::State().window.snap(*e);
}

void Set_Comment_to_Button_PS(int button, const char* comment) {
    Record_Call("Set_Comment_to_Button_PS", {Arg(button), Arg(comment)});
    if (Element* e = platform::Find_Element(button)) {
        e->comment = Text_Of(comment);
        platform::Notify_Element(*e);
    }
}

void Change_Text_of_Button_PS(int button, const char* text) {
    Record_Call("Change_Text_of_Button_PS", {Arg(button), Arg(text)});
    if (Element* e = platform::Find_Element(button)) {
        e->text = Text_Of(text);
        platform::Notify_Element(*e);
    }
}

void Set_Font_to_Button_PS(int button, int font) {
    Record_Call("Set_Font_to_Button_PS", {Arg(button), Arg(font)});
    if (Element* e = platform::Find_Element(button)) {
        e->font = font;
        platform::Notify_Element(*e);
    }
}

void Set_Colors_to_Button_PS(int button, int text_colour, int face_colour) {
    Record_Call("Set_Colors_to_Button_PS", {Arg(button), Arg(text_colour), Arg(face_colour)});
    if (Element* e = platform::Find_Element(button)) {
        // Marks the two colours as chosen by the caller; no function here takes the mark back.
        e->coloured = true;
        e->text_colour = text_colour;
        e->face_colour = face_colour;
        platform::Notify_Element(*e);
    }
}

void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy) {
    Record_Call("Move_Mouse_Cursor_to_Button_of_PS", {Arg(button), Arg(dx), Arg(dy)});
    Element* e = platform::Find_Element(button);
    if (e && platform::Window_Shown() && platform::State().window.move_cursor)
        platform::State().window.move_cursor(*e, dx, dy);
}

// ---- string lists ----

int Fill_Stringlist_of_PS(int list, const char* text, int colour) {
    // The copy comes first, so text may even point into this list's own entries, which push_back
    // can move.
    const std::string copy = Text_Of(text);
    Record_Call("Fill_Stringlist_of_PS", {Arg(list), copy, Arg(colour)});
    Element& e = platform::Stringlist_Of(list);
    e.entries.push_back({copy, colour});
    platform::Notify_Element(e);
    // Returns the new count, not the position: the first entry returns 1 but is selected as 0.
    return static_cast<int>(e.entries.size());
}

void Truncate_Stringlist_of_PS(int list) {
    Record_Call("Truncate_Stringlist_of_PS", {Arg(list)});
    Element& e = platform::Stringlist_Of(list);
    e.entries.clear();
    // Counts each emptying, even of a list that was already empty. The bound selection variable is
    // left as it was.
    ++e.entries_emptied;
    platform::Notify_Element(e);
}

void Resize_Stringlist_of_PS(int list, int n) {
    Record_Call("Resize_Stringlist_of_PS", {Arg(list), Arg(n)});
    // Sets aside room without changing the entries or notifying; zero and negative sizes do
    // nothing beyond the record.
    if (n > 0) platform::Stringlist_Of(list).entries.reserve(static_cast<size_t>(n));
}

namespace platform {

// The reference follows later fills, but Clear_Stringlist ends it for a list without a sheet.
const std::vector<Stringlist_Entry>& Stringlist_Entries(int list) { return Stringlist_Of(list).entries; }

void Clear_Stringlist(int list) {
    Element* e = Find_Element(list);
    if (!e) return;
    // A list without a sheet is erased with its activity, and e must not be used after that. An
    // element of a sheet keeps its record, since the sheet still lists its number.
    if (e->sheet == 0) {
        State().elements.erase(list);
    } else {
        e->entries.clear();
        ++e->entries_emptied;
    }
}

// Unknown numbers count as active, so a list that was never filled or switched is not taken for a
// hidden one.
int Element_Activity(int element) {
    const Element* e = Find_Element(element);
    return e ? e->activity : 1;
}

} // namespace platform

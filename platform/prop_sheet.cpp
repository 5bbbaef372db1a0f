// The sheets: their stack, settings, displacement and the edit loop.
#include <algorithm>
#include <deque>

#include "platform_record.h"
#include "prop_sheet_model.h"
#include "prop_sheet_state.h"
#include "screen_text.h"

// Lives outside Sheet_State, so Reset_Prop_Sheets has to clear it separately.
int LAST_SHEET_EDIT_KEY = 0;

namespace platform {

// Built at its first use, so that code running during static initialisation can already reach it.
Sheet_State& State() {
    static Sheet_State s;
    return s;
}

// The sheets form a stack, and the one defined last is the current one. The pointer must not be
// kept across Undefine_Prop_Sheet, which removes that sheet.
Sheet* Current_Sheet() { return State().sheets.empty() ? nullptr : &State().sheets.back(); }

Sheet* Find_Sheet(int number) {
    for (Sheet& s : State().sheets)
        if (s.number == number) return &s;
    return nullptr;
}

void Set_Sheet_Window_Handlers(Sheet_Window_Handlers handlers) { State().window = std::move(handlers); }

// True outside test mode even when no handlers are installed, which is why callers also test the
// handler they want to call.
bool Window_Shown() { return !Test_Mode(); }

bool Sheet_Window_Installed() { return static_cast<bool>(State().window.edit); }

// Writes the new values through to the variables bound by Prop_Sheet_Displacement, so these must
// live as long as they are bound. Either address may be null.
void Set_Sheet_Displacement(Sheet& sheet, int dx, int dy) {
    sheet.dx = dx;
    sheet.dy = dy;
    if (sheet.bound_dx) *sheet.bound_dx = dx;
    if (sheet.bound_dy) *sheet.bound_dy = dy;
}

int Screen_X(const Sheet& sheet, int x) { return x + sheet.dx; }
int Screen_Y(const Sheet& sheet, int y) { return y + sheet.dy; }

PS_CALL_ALLWAYS_FUNC Active_Call_Allways_Function() {
    return State().call_allways_on ? State().call_allways : nullptr;
}

// Puts everything back to its defaults except the window handlers, which are moved out first
// because the assignment would wipe them.
void Reset_Prop_Sheets() {
    Sheet_Window_Handlers window = std::move(State().window);
    State() = Sheet_State{};
    State().window = std::move(window);
    LAST_SHEET_EDIT_KEY = 0;
}

void Note_Sheet_Frame(const PROP_SHEET_FRAME& frame) { State().frame = frame; }

void Notify_Settings(Sheet& sheet) {
    if (Window_Shown() && State().window.settings_changed) State().window.settings_changed(sheet);
}

} // namespace platform

using platform::Arg;
using platform::Record_Call;
using platform::State;

// Pushes a new sheet, which becomes the current one, and returns its number. Numbers come from a
// running counter, so undefining a sheet does not free its number for the next one.
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int framed, int flag, const char* title, int items,
                      int flag2) {
    Record_Call("Define_Prop_Sheet", {Arg(x1), Arg(y1), Arg(x2), Arg(y2), Arg(framed), Arg(flag), Arg(title),
                                      Arg(items), Arg(flag2)});
    platform::Sheet s;
    s.number = State().next_number++;
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    // The no-frame request holds for one sheet: it overrides the framed argument here and is
    // cleared at once.
    s.framed = State().no_frame_next ? 0 : framed;
    State().no_frame_next = false;
    s.flag = flag;
    s.items = items;
    s.flag2 = flag2;
    s.title = title ? title : "";
    State().sheets.push_back(std::move(s));
    // The local sheet has been moved from, so the handler gets the one stored on the stack.
    platform::Sheet& sheet = State().sheets.back();
    if (platform::Window_Shown() && State().window.define) State().window.define(sheet);
    return sheet.number;
}

void Undefine_Prop_Sheet() {
    Record_Call("Undefine_Prop_Sheet");
    platform::Sheet* sheet = platform::Current_Sheet();
    if (!sheet) return;
    // The handler runs while the sheet and its elements still exist. The pop comes last because
    // the loop below still reads the sheet's element list.
    if (platform::Window_Shown() && State().window.undefine) State().window.undefine(*sheet);
    for (int e : sheet->elements) State().elements.erase(e);
    State().sheets.pop_back();
}

void Activate_Prop_Sheet() {
    Record_Call("Activate_Prop_Sheet");
    platform::Sheet* sheet = platform::Current_Sheet();
    if (!sheet) return;
    sheet->active = true;
    if (platform::Window_Shown() && State().window.activate) {
        State().window.activate(*sheet);
        // A sheet that appears shows its areas: each active one is painted once.
        const std::vector<int> elements = sheet->elements;
        // Runs over a copy and looks each number up again, so that painting may add or remove
        // elements without upsetting the loop.
        for (int n : elements) {
            const platform::Element* e = platform::Find_Element(n);
            if (e && e->kind == platform::Element_Kind::Scroll_Area && e->activity == 1) platform::Paint_Scroll_Area(n);
        }
    }
}

// Runs the current sheet and returns the code it ended with. In test mode the scripted edits come
// first, so that both callbacks meet the edited state, and the code is fetched after them.
// Otherwise the edit handler decides; with no sheet at all the result stays 0.
int Edit_Prop_Sheet() {
    if (platform::Test_Mode()) {
        platform::Apply_Scripted_Edits();
        if (PS_CALL_ALLWAYS_FUNC fn = platform::Active_Call_Allways_Function()) fn();
        if (PS_SOMETIMES_FUNC fn = CallSometimesFunc_of_PS()) fn();
        const int code = platform::Scripted_Sheet_Code();
        Record_Call("Edit_Prop_Sheet", {Arg(code)});
        return code;
    }
    int code = 0;
    platform::Sheet* sheet = platform::Current_Sheet();
    if (sheet && State().window.edit) {
        code = State().window.edit(*sheet);
    } else if (sheet) {
        // Nobody to ask: the sheet counts as closed.
        code = sheet->break_code;
    }
    // Recorded after the edit because the code is its argument.
    Record_Call("Edit_Prop_Sheet", {Arg(code)});
    return code;
}

// Moves the rectangle in place and keeps its size. If any pointer is null, nothing is moved or
// recorded.
void Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2) {
    if (!x1 || !y1 || !x2 || !y2) return;
    Record_Call("Check_Prop_Sheet_Frames", {Arg(*x1), Arg(*y1), Arg(*x2), Arg(*y2)});
    const platform::Sheet_State& s = State();
    // The frame round the sheet stays on the screen too (where it stood above the
    // screen's top, the window manager moved the sheet down, its foot off the screen).
    const PROP_SHEET_FRAME& f = s.frame;
    // The limits are inclusive: a screen 800 pixels wide with a frame of 4 on both sides allows x
    // from 4 to 795. A screen base, once set, replaces the screen's own corners.
    const int bx1 = (s.base_set ? s.base[0] : 0) + f.left;
    const int by1 = (s.base_set ? s.base[1] : 0) + f.top;
    const int bx2 = (s.base_set ? s.base[2] : NPIXEL_X - 1) - f.right;
    const int by2 = (s.base_set ? s.base[3] : NPIXEL_Y - 1) - f.bottom;
    // Shift right/down first, then left/up: a rectangle larger than the screen keeps
    // its top-left corner on it.
    auto fit = [](int* lo, int* hi, int min, int max) {
        // With limits 4 to 795, 700..900 moves by 105 to 595..795. The oversized -10..900 first
        // becomes -115..795 and then, by the test of the low edge, 4..914. That test must stay
        // last, or the top left corner could end up outside.
        if (*hi > max) {
            const int d = *hi - max;
            *lo -= d;
            *hi -= d;
        }
        if (*lo < min) {
            const int d = min - *lo;
            *lo += d;
            *hi += d;
        }
    };
    fit(x1, x2, bx1, bx2);
    fit(y1, y2, by1, by2);
}

PROP_SHEET_FRAME Prop_Sheet_Frame() { return platform::State().frame; }
// Counts from the full screen; a base set by Set_Prop_Sheet_Screen_Base does not enter here.
int Framed_Screen_Width() { return NPIXEL_X - Prop_Sheet_Frame().left - Prop_Sheet_Frame().right; }
int Framed_Screen_Height() { return NPIXEL_Y - Prop_Sheet_Frame().top - Prop_Sheet_Frame().bottom; }

// Binds the caller's variables to the current sheet and fills them at once with its present
// displacement. A later call replaces the binding, and null pointers end it.
void Prop_Sheet_Displacement(int* dx, int* dy) {
    Record_Call("Prop_Sheet_Displacement");
    platform::Sheet* sheet = platform::Current_Sheet();
    if (!sheet) return;
    sheet->bound_dx = dx;
    sheet->bound_dy = dy;
    platform::Set_Sheet_Displacement(*sheet, sheet->dx, sheet->dy);
}

// Reads the values once without binding anything; without a sheet both are 0.
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy) {
    const platform::Sheet* sheet = platform::Current_Sheet();
    if (dx) *dx = sheet ? sheet->dx : 0;
    if (dy) *dy = sheet ? sheet->dy : 0;
}

// Holds for the whole state, not for one sheet, until Reset_Prop_Sheets drops it. The corners are
// inclusive, like the screen's own in Check_Prop_Sheet_Frames.
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2) {
    Record_Call("Set_Prop_Sheet_Screen_Base", {Arg(x1), Arg(y1), Arg(x2), Arg(y2)});
    State().base_set = true;
    State().base[0] = x1;
    State().base[1] = y1;
    State().base[2] = x2;
    State().base[3] = y2;
}

void Set_NoFrameFlag_to_Next_PropSheet() {
    Record_Call("Set_NoFrameFlag_to_Next_PropSheet");
    State().no_frame_next = true;
}

void RMXSetMinMaxSize(int min_width, int min_height, int max_width, int max_height) {
    Record_Call("RMXSetMinMaxSize", {Arg(min_width), Arg(min_height), Arg(max_width), Arg(max_height)});
    platform::Sheet* sheet = platform::Current_Sheet();
    if (!sheet) return;
    sheet->min_width = min_width;
    sheet->min_height = min_height;
    sheet->max_width = max_width;
    sheet->max_height = max_height;
    platform::Notify_Settings(*sheet);
}

namespace {

// Stores one of the current sheet's event codes.
void Set_Sheet_Code(const char* name, int platform::Sheet::*field, int code) {
    Record_Call(name, {Arg(code)});
    platform::Sheet* sheet = platform::Current_Sheet();
    if (!sheet) return;
    // The member pointer selects which code is stored, so the setters below share the recording,
    // the test for a sheet and the notice to the window. The call is recorded even when there is
    // no sheet.
    sheet->*field = code;
    platform::Notify_Settings(*sheet);
}

} // namespace

// Edit_Prop_Sheet also returns this code when a sheet is edited outside test mode with no edit
// handler installed.
void Set_Windows_Break_Button(int code) { Set_Sheet_Code("Set_Windows_Break_Button", &platform::Sheet::break_code, code); }
void Set_Windows_OK_Button(int code) { Set_Sheet_Code("Set_Windows_OK_Button", &platform::Sheet::ok_code, code); }
void Set_MoveButton_ReturnCode(int code) { Set_Sheet_Code("Set_MoveButton_ReturnCode", &platform::Sheet::move_code, code); }
void Set_KeyboardBreakEvent_to_PS(int code) { Set_Sheet_Code("Set_KeyboardBreakEvent_to_PS", &platform::Sheet::key_code, code); }
void Set_ShortKeyOK_Returnvalue(int code) {
    Set_Sheet_Code("Set_ShortKeyOK_Returnvalue", &platform::Sheet::shortkey_ok_code, code);
}
void Set_ClickOutsideEvent_to_PS(int code) {
    Set_Sheet_Code("Set_ClickOutsideEvent_to_PS", &platform::Sheet::click_outside_code, code);
}

void Define_Call_Allways_Function(PS_CALL_ALLWAYS_FUNC fn) {
    Record_Call("Define_Call_Allways_Function", {fn ? "function" : "null"});
    State().call_allways = fn;
}

// The switch is kept apart from the function, so turning it off and on again needs no new
// definition. Active_Call_Allways_Function yields null while it is off.
void Activate_Call_Allways_Function(int on) {
    Record_Call("Activate_Call_Allways_Function", {Arg(on)});
    State().call_allways_on = on != 0;
}

// Has no separate switch: passing null is what turns the callback off.
void Set_CallSometimesFunc_to_PS(PS_SOMETIMES_FUNC fn) {
    Record_Call("Set_CallSometimesFunc_to_PS", {fn ? "function" : "null"});
    State().sometimes = fn;
}

PS_SOMETIMES_FUNC CallSometimesFunc_of_PS() { return State().sometimes; }

void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on) {
    Record_Call("Set_Prop_Sheet_Edit_Float_Auto_Mode", {Arg(on)});
    platform::Sheet* sheet = platform::Current_Sheet();
    if (!sheet) return;
    sheet->float_auto = on != 0;
    platform::Notify_Settings(*sheet);
}

/*
 * Runs in-place edits, pop-up menus, the clipboard and user settings, drawing its answers from
 * queued scripts in test mode and from installed handlers otherwise. One Editor_State behind E()
 * holds the queue, the settings, the clipboard copy and the handlers. Both editors go through
 * Run_Edit, which returns the ending key and leaves the typed text in its argument; the editor
 * then decides whether to store it. A scroll length set beforehand applies to a single text edit
 * and is used up by it.
 */
#include "short_edit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>

#include "platform_record.h"
#include "prop_sheet.h"
#include "prop_sheet_model.h"

namespace platform {
namespace {

// One scripted edit: the text as typed and the key that ends it.
struct Typed {
    std::string text;
    int key;
};

struct Editor_State {
    std::deque<Typed> typed;
    int scroll_max = 0; // for the next Short_Edit_Text
    std::map<std::string, std::string> user;
    std::string clipboard;
    Editor_Handlers handlers;
};

// The state is built at the first call, so other static objects may use it during their own
// start-up.
Editor_State& E() {
    static Editor_State s;
    return s;
}

// The keys that move on to the next field.
bool Moves_On(int key) { return key == 13 || key == 9 || key == 328 || key == 336; }

// Runs one edit of text: the script in the test mode, the window side otherwise.
// Returns the ending key; text holds what was typed.
int Run_Edit(const char* name, int x, int y, std::string& text, int visible, int max_length, bool number) {
    // In test mode the script decides even when an edit handler is installed. The scripted text
    // replaces the field's old text as a whole.
    if (Test_Mode()) {
        if (E().typed.empty()) {
            std::fprintf(stderr, "platform test mode: nothing scripted to type into %s\n", name);
            // abort need not flush open streams, so the message is pushed out first.
            std::fflush(stderr);
            std::abort();
        }
        // Copied before the pop, since pop_front destroys the entry that front refers to.
        const Typed t = E().typed.front();
        E().typed.pop_front();
        text = t.text;
        return t.key;
    }
    if (E().handlers.edit) return E().handlers.edit(x, y, text, visible, max_length, number);
    return 27; // no window: the value stays
}

} // namespace

void Script_Short_Edit(const std::string& text, int key) { E().typed.push_back({text, key}); }

// Once a key is removed, RMXGetUserString falls back to the environment variable of that name.
void Set_User_String(const std::string& key, const std::string& value) {
    if (value.empty()) E().user.erase(key);
    else E().user[key] = value;
}

std::string Clipboard_Text() { return E().clipboard; }

void Set_Editor_Handlers(Editor_Handlers handlers) { E().handlers = std::move(handlers); }

// The handlers are carried over the reset, so an installed window side stays connected. A pending
// scroll length is dropped with the rest.
void Reset_Editors() {
    Editor_Handlers handlers = std::move(E().handlers);
    E() = Editor_State{};
    E().handlers = std::move(handlers);
}

} // namespace platform

using platform::Arg;
using platform::E;
using platform::Record_Call;

int Short_Edit_Float_Typed(int x, int y, const char* format, double* value, bool* typed_number) {
    Record_Call("Short_Edit_Float", {Arg(x), Arg(y), Arg(format), value ? Arg(*value) : "(null)"});
    // Starts as true and turns false only for a finished edit whose text is no finite number. A
    // null value or Esc leaves it true.
    if (typed_number) *typed_number = true;
    if (!value) return 0;
    const std::string fmt = format ? format : "%g";
    std::string text = platform::Format_Field_Number(fmt, *value);
    // The length of the formatted number is the visible width of the field.
    const int key = platform::Run_Edit("Short_Edit_Float", x, y, text, static_cast<int>(text.size()), 0, true);
    LAST_SHEET_EDIT_KEY = key;
    // Leaves before the text is read, so *value keeps its old number; the key has already been
    // stored.
    if (key == 27) return 0;
    double v = 0;
    // The finite test keeps infinities and NaN out of *value. A rejected text ended with Enter
    // still returns 1, so the return value alone does not show that a number was taken.
    if (platform::Read_Typed_Number(text, &v) && std::isfinite(v)) *value = v;
    else if (typed_number) *typed_number = false;
    return platform::Moves_On(key) ? 1 : 0;
}

int Short_Edit_Float(int x, int y, const char* format, double* value) {
    return Short_Edit_Float_Typed(x, y, format, value, nullptr);
}

int Short_Edit_Text(int x, int y, char* buffer, int visible, int flag) {
    Record_Call("Short_Edit_Text", {Arg(x), Arg(y), Arg(buffer), Arg(visible), Arg(flag)});
    // The larger limit wins: visible 20 with a scroll length of 80 allows 80 characters, with a
    // scroll length of 10 it allows 20. The buffer needs one byte more for the zero.
    const int max_length = std::max(visible, E().scroll_max);
    // Cleared before the checks below, so a call that returns early also uses up the scroll
    // length.
    E().scroll_max = 0;
    if (!buffer || max_length <= 0) return 0;
    // Reads at most max_length bytes, so a buffer without a zero in that range is not read
    // further.
    std::string text(buffer, strnlen(buffer, static_cast<size_t>(max_length)));
    const int key = platform::Run_Edit("Short_Edit_Text", x, y, text, visible, max_length, false);
    LAST_SHEET_EDIT_KEY = key;
    if (key == 27) return 0;
    // The edit may hand back a longer text than allowed, so it is cut here before it reaches the
    // buffer.
    const size_t len = std::min(text.size(), static_cast<size_t>(max_length));
    std::memcpy(buffer, text.data(), len);
    buffer[len] = '\0';
    return platform::Moves_On(key) ? 1 : 0;
}

void Set_Short_Edit_Text_Scrollmode(int max_length) {
    Record_Call("Set_Short_Edit_Text_Scrollmode", {Arg(max_length)});
    E().scroll_max = std::max(0, max_length);
}

namespace platform {
namespace {

// The scripted choice: an index for this menu, and for each submenu on the way.
const MENUE_ENTRY* Scripted_Choice(const MENUE& menu) {
    // Takes one scripted answer for each menu opened: the answers 2 and 0 choose the first entry
    // of the submenu under the third entry.
    const int chosen = Require_Scripted_Answer("Menue_Manager");
    if (chosen < 0 || chosen >= menu.count) return nullptr;
    const MENUE_ENTRY& entry = menu.entries[chosen];
    // An inactive entry does not open its submenu. It is returned as it is, and Menue_Manager then
    // turns it down.
    if (entry.active && entry.submenu && entry.submenu->entries && entry.submenu->count > 0)
        return Scripted_Choice(*entry.submenu);
    return &entry;
}

} // namespace
} // namespace platform

int Menue_Manager(MENUE* menu) {
    Record_Call("Menue_Manager", {menu ? Arg(menu->count) : "(null)"});
    // An empty menu returns before any scripted answer is taken, so it needs none.
    if (!menu || !menu->entries || menu->count <= 0) return -1;
    const MENUE_ENTRY* entry = nullptr;
    if (platform::Test_Mode()) entry = platform::Scripted_Choice(*menu);
    else if (E().handlers.menu) entry = E().handlers.menu(*menu);
    // Checked for the script and the handler alike, so an inactive entry's function does not run
    // whichever of them chose it.
    if (!entry || !entry->active || !entry->callback) return -1;
    return entry->callback(entry->number);
}

int Get_UserSelected_SpecialCharacter() {
    Record_Call("Get_UserSelected_SpecialCharacter");
    if (platform::Test_Mode()) return platform::Require_Scripted_Answer("Get_UserSelected_SpecialCharacter");
    if (E().handlers.special_character) return E().handlers.special_character();
    return -1;
}

int RMXGetClipboardText(char* buffer, int size) {
    Record_Call("RMXGetClipboardText", {Arg(size)});
    if (!buffer || size <= 0) return 0;
    // The kept copy is the answer in test mode and without a handler; otherwise the handler may
    // replace it, or fail and leave buffer untouched.
    std::string text = E().clipboard;
    if (!platform::Test_Mode() && E().handlers.get_clipboard && !E().handlers.get_clipboard(text)) return 0;
    const size_t len = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), len);
    buffer[len] = '\0';
    // An empty clipboard returns 0 too, but with an empty string in buffer.
    return len > 0 ? 1 : 0;
}

int RMXSetClipboardText(const char* text) {
    Record_Call("RMXSetClipboardText", {Arg(text)});
    if (!text) return 0;
    // The copy is kept before the handler runs, so Clipboard_Text shows the new text even if the
    // handler fails.
    E().clipboard = text;
    if (!platform::Test_Mode() && E().handlers.set_clipboard) return E().handlers.set_clipboard(text) ? 1 : 0;
    return 1;
}

// A value set by Set_User_String wins over the environment. A value too long for buffer is cut and
// still returns 1, while a missing setting leaves buffer as it was.
int RMXGetUserString(const char* key, char* buffer, int size) {
    Record_Call("RMXGetUserString", {Arg(key), Arg(size)});
    if (!key || !buffer || size <= 0) return 0;
    std::string value;
    auto it = E().user.find(key);
    if (it != E().user.end()) {
        value = it->second;
    } else if (const char* env = std::getenv(key)) {
        value = env;
    } else {
        return 0;
    }
    const size_t len = std::min(value.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, value.data(), len);
    buffer[len] = '\0';
    return 1;
}

#pragma once
// Short editors, the pop-up menu, the special-character choice, the clipboard and the
// user settings of the environment's window library.
//
// The short editors edit one number or one line of text in place, at a screen
// position. Each returns 1 when the person left it with a key that moves on (Enter,
// Tab, Up, Down) and 0 when the edit ended otherwise (Esc, which keeps the old value,
// or a click elsewhere); the key is kept in LAST_SHEET_EDIT_KEY.
//
// Test mode: the editors take the typed text and the ending key from
// platform::Script_Short_Edit; the menu and the special-character choice take their
// answers from platform::Script_Answer ("Menue_Manager": the entry's index, -1 none,
// one answer for each menu opened on the way;
// "Get_UserSelected_SpecialCharacter": the character, negative none). Without a
// script the test process ends at once.
#include <cstddef>
#include <functional>
#include <string>

// Edits *value with its printf format; the field's text starts at (x, y) of the
// screen.
int Short_Edit_Float(int x, int y, const char* format, double* value);
// The same; *typed_number (when given) is false where the text typed is no number
// (letters, or no finite one): the value then stays, and the caller says so.
int Short_Edit_Float_Typed(int x, int y, const char* format, double* value, bool* typed_number);
// Edits the text of buffer, visible characters wide; flag is kept. The buffer takes
// at most visible characters, or as many as the last Set_Short_Edit_Text_Scrollmode
// allowed (the buffer must hold that many and the zero).
int Short_Edit_Text(int x, int y, char* buffer, int visible, int flag);
// The next Short_Edit_Text scrolls its text and takes up to max_length characters.
void Set_Short_Edit_Text_Scrollmode(int max_length);

struct MENUE;

// The function of a menu entry. It is given the entry's number; a function that needs
// no number may be given as it is.
struct MENUE_FUNCTION {
    int (*numbered)(int number) = nullptr;
    int (*plain)() = nullptr;
    MENUE_FUNCTION() = default;
    MENUE_FUNCTION(std::nullptr_t) {}
    MENUE_FUNCTION(int (*f)(int number)) : numbered(f) {}
    MENUE_FUNCTION(int (*f)()) : plain(f) {}
    explicit operator bool() const { return numbered || plain; }
    int operator()(int number) const { return numbered ? numbered(number) : plain(); }
};

// One entry of a pop-up menu: its text (core text), whether it can be chosen, the
// menu it opens (or null), a comment kept with it, its number, and the function
// called when it is chosen.
struct MENUE_ENTRY {
    const char* text;
    int active;
    MENUE* submenu;
    const char* comment;
    int number;
    MENUE_FUNCTION callback;
};

// A pop-up menu shown at the mouse: count entries, width in characters, and three
// words kept as they are.
struct MENUE {
    int count;
    int width;
    int word3;
    int word4;
    int word5;
    MENUE_ENTRY* entries;
};

// Shows the menu; an entry with a menu of its own opens that menu, and a chosen
// entry's function runs with the entry's number. Returns the function's result, or
// -1 when nothing was chosen (or the chosen entry is inactive or has no function).
int Menue_Manager(MENUE* menu);
// Lets the person choose a special character; returns its core byte, or -1.
int Get_UserSelected_SpecialCharacter();

// The clipboard's text as a core text into buffer (at most size - 1 bytes); returns
// non-zero when a text was delivered.
int RMXGetClipboardText(char* buffer, int size);
// Puts a core text onto the clipboard; returns non-zero when done.
int RMXSetClipboardText(const char* text);

// A user setting of the environment by its key into buffer (at most size - 1 bytes);
// returns non-zero when the setting exists. Settings come from
// platform::Set_User_String, else from the environment value of the same name.
int RMXGetUserString(const char* key, char* buffer, int size);

namespace platform {

// Queues the text typed into the next short editor and the key that ends it.
void Script_Short_Edit(const std::string& text, int key);
// Sets a user setting (an empty value removes it).
void Set_User_String(const std::string& key, const std::string& value);
// The clipboard of the test mode (and of a program without window).
std::string Clipboard_Text();

struct Editor_Handlers {
    // Edits text in place at a screen position; returns the ending key (27 Esc, 0 a
    // click elsewhere).
    std::function<int(int x, int y, std::string& text, int visible, int max_length, bool number)> edit;
    // Shows the menu with its submenus; the chosen entry, null none.
    std::function<const MENUE_ENTRY*(const MENUE& menu)> menu;
    std::function<int()> special_character;
    std::function<bool(std::string& text)> get_clipboard;
    std::function<bool(const std::string& text)> set_clipboard;
};
void Set_Editor_Handlers(Editor_Handlers handlers);
// Drops the queued edits, settings and the clipboard (for tests).
void Reset_Editors();

} // namespace platform

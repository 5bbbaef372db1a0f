#pragma once
// Mouse, keys and the event wait of the environment's window library.
//
// One event queue feeds every mouse and key call: the window side puts what a person
// does on the sheets into it, a test puts its scripted events (platform::
// Script_Mouse_Event, Script_Mouse, Script_Key). Positions are screen pixels.
//
// Key codes: bytes 1..255 for characters (13 Enter, 27 Esc, 8 Backspace, 9 Tab, 1..26
// Ctrl+A..Z), 256 plus the keyboard scan code for cursor and function keys (315 the
// help key F1, 327 Home, 328 Up, 329 PgUp, 331 Left, 333 Right, 335 End, 336 Down,
// 337 PgDn, 339 Del, 373 Ctrl+End, 375 Ctrl+Home).
//
// Test mode: nothing waits. A wait without a scripted event ends the test process at
// once, except a wait with a time-out (it times out) and a wait for the release of a
// button that is not held (it returns at once).
#include <functional>

// Mouse state after the last event: left and right button held, wheel (positive
// up, negative down; the callers reset it), position.
extern int M_LEFT;
extern int M_RIGHT;
extern int M_SCROLL;
extern int M_XPOS;
extern int M_YPOS;

// Takes the next mouse event into M_LEFT, M_RIGHT, M_SCROLL, M_XPOS and M_YPOS;
// returns M_LEFT. Without an event the buttons keep their state (in the test mode
// they count as released).
int Get_Mouse_Event();
// Mouse cursor: 0 hidden, 1 shown; returns the previous state.
int msStCu(int state);
// Places the mouse at the screen position.
void msStCu(int x, int y);
// The mouse position; returns the buttons held (1 left, 2 right).
int msStat(int* x, int* y);
void Save_Mouse_Position();
void Restore_Mouse_Position();
// Keeps the mouse inside a rectangle: Init sets the outermost one, Pop confines it
// further (the previous rectangle is kept), Push returns to the previous one.
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Push_Mouse_Move_Restriction();
// Cursor shape: 0 arrow, 1 cross, 2 hand, 3 text, 4 up-down, 5 left-right, 6 wait.
// Returns the previous shape.
int setMouseCursor(int shape);
int currentMouseCursor();

// The next key without taking it, -1 when none waits.
int hitkey();
// Takes the next key (waits for one).
int getkey();
// 1 while an element of the current sheet was used and its code waits for the next
// Edit_Prop_Sheet, else 0.
int getkeymask();

// While a long work offers a key (a progress box's "abbrechen mit [Esc]"), every key
// typed into the program's windows waits for hitkey and getkey instead of working on a
// sheet (Esc does not cancel the sheet behind the box), and what is drawn outside the
// sheets takes the keyboard where no sheet has it. The calls nest; Key_Offered is 1
// between the outermost pair.
void Begin_Key_Offer();
void End_Key_Offer();
int Key_Offered();

// The record of an event wait; timeout_ms (the seventh word) is read when the mask
// has RMX_EVENT_TIMEOUT.
struct RMX_MESSAGE {
    int event;
    int x;
    int y;
    int left;
    int right;
    int wheel;
    int timeout_ms;
    int key;
};

// Event bits of GetRMXMessage.
inline constexpr int RMX_EVENT_LEFT_UP = 0x1;
inline constexpr int RMX_EVENT_LEFT_DOWN = 0x2;
inline constexpr int RMX_EVENT_RIGHT_DOWN = 0x8;
inline constexpr int RMX_EVENT_MOVE = 0x20;
inline constexpr int RMX_EVENT_WHEEL = 0x4000;
inline constexpr int RMX_EVENT_KEY = 0x10000;
inline constexpr int RMX_EVENT_SHEET = 0x80000;
inline constexpr int RMX_EVENT_TIMEOUT = 0x40000000;

// Clears the record.
void InitRMXMessage(RMX_MESSAGE* record);
// Waits for the next event whose bit is in mask and returns its bits (0 when the
// time-out passed). Mouse events update the mouse state; a key stays pending for
// getkey. The record (may be null) receives the event.
int GetRMXMessage(int mask, RMX_MESSAGE* record);
// Waits the milliseconds (the window stays alive; the test mode does not wait).
void RMXSleep(int milliseconds);

namespace platform {

// Queues a mouse state for the next mouse event (test mode).
void Script_Mouse_Event(int x, int y, int left);
void Script_Mouse(int x, int y, int left, int right, int wheel);
// Queues a key.
void Script_Key(int key);
// Sets what getkeymask answers until the next Edit_Prop_Sheet.
void Script_Key_Mask(int mask);

// What a person does, from the window side.
void Post_Mouse_Event(int x, int y, int left, int right, int wheel);
void Post_Key(int key);
// An element of the sheet was used while the sheet was not edited.
void Post_Sheet_Event();
// Takes the pending sheet event (the next Edit_Prop_Sheet does).
void Take_Sheet_Event();
// Drops every queued event and key (the window side before a new edit).
void Clear_Input_Queue();
// Mouse events waiting.
int Queued_Mouse_Events();

struct Input_Handlers {
    // Processes window events until an input event arrives or the milliseconds pass
    // (-1: no time limit; 0: only what is pending).
    std::function<void(int milliseconds)> wait;
    std::function<void(int x, int y)> place_mouse;
    std::function<void(int shape)> cursor_shape;
    std::function<void(int shown)> cursor_shown;
    // A key offer begins (1) or ends (0).
    std::function<void(int offered)> key_offer;
};
void Set_Input_Handlers(Input_Handlers handlers);
// Drops every queued event, key and mouse setting (for tests).
void Reset_Input();

} // namespace platform

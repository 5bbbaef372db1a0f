/*
 * Keeps mouse and keyboard input in one queue in the order it happened and hands it to polling and
 * waiting callers. The Script_ and Post_ calls for mouse and keys append events; reading moves
 * keys at the front into a key buffer and folds mouse events one by one into the M_ globals.
 * Get_Mouse_Event, getkey and GetRMXMessage consume events, while hitkey and msStat only look.
 * Where nothing is queued, the window side's wait handler is given time to deliver more; in the
 * test mode no handler is called.
 */
#include "mouse_keys.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <thread>
#include <vector>

#include "platform_record.h"

// State after the last mouse event taken from the queue, not the newest one that has arrived;
// msStCu also moves the position. M_SCROLL keeps the last non-zero wheel value.
int M_LEFT = 0;
int M_RIGHT = 0;
int M_SCROLL = 0;
int M_XPOS = 0;
int M_YPOS = 0;

namespace platform {
namespace {

struct Mouse_Event {
    int x, y, left, right, wheel;
};

// One event in the order it happened: a mouse state or a key.
struct Input_Event {
    bool is_key;
    int key;
    Mouse_Event mouse;
};

struct Rect {
    int x1, y1, x2, y2;
};

struct Input_State {
    std::deque<Input_Event> queue; // what has not been read yet, in order
    std::deque<int> keys;          // keys that have arrived and wait for getkey
    int key_mask = 0;
    bool sheet_event = false;
    int cursor_shown = 1;
    int cursor_shape = 0;
    int key_offers = 0;            // nesting of Begin_Key_Offer
    std::vector<std::pair<int, int>> saved_positions;
    std::vector<Rect> restrictions;
    Input_Handlers handlers;
};

Input_State& I() {
    static Input_State s;
    return s;
}

// A bound on the queue of the window side: a person moving the mouse while nobody
// reads the events must not fill the memory.
constexpr size_t kMaxQueuedEvents = 4096;

bool Waits_For_Person() { return !Test_Mode() && I().handlers.wait; }

void Wait(int milliseconds) {
    if (Waits_For_Person()) I().handlers.wait(milliseconds);
}

// Ends the test process: a wait that nobody will answer.
[[noreturn]] void Nothing_Scripted(const char* call) {
    std::fprintf(stderr, "platform test mode: no scripted event for %s\n", call);
    std::fflush(stderr);
    std::abort();
}

// Limits the position to the innermost rectangle, edges included. An upper bound below the lower
// one is raised to it, because std::clamp requires ordered bounds: x1 10 and x2 5 give x 10.
void Confine(int* x, int* y) {
    if (I().restrictions.empty()) return;
    const Rect& r = I().restrictions.back();
    *x = std::clamp(*x, r.x1, std::max(r.x1, r.x2));
    *y = std::clamp(*y, r.y1, std::max(r.y1, r.y2));
}

// Keys at the front of the queue arrive in the key buffer.
void Arrive_Keys() {
    // Stops at the first mouse event: a key behind it has not happened yet for the reader.
    auto& q = I().queue;
    while (!q.empty() && q.front().is_key) {
        I().keys.push_back(q.front().key);
        q.pop_front();
    }
}

bool Mouse_Waiting() {
    Arrive_Keys();
    return !I().queue.empty();
}

// Takes the next mouse event into the state; returns its event bits.
int Take_Mouse_Event() {
    // The queue must hold a mouse event; callers check Mouse_Waiting first.
    Arrive_Keys();
    Mouse_Event m = I().queue.front().mouse;
    I().queue.pop_front();
    Confine(&m.x, &m.y);
    int bits = 0;
    // The bits come from comparing the event with the M_ globals, so these are updated only
    // afterwards. A release at a new place gives LEFT_UP and MOVE together. An event that sets no
    // other bit counts as MOVE, so the result is never 0.
    if (m.left && !M_LEFT) bits |= RMX_EVENT_LEFT_DOWN;
    if (!m.left && M_LEFT) bits |= RMX_EVENT_LEFT_UP;
    if (m.right && !M_RIGHT) bits |= RMX_EVENT_RIGHT_DOWN;
    if (m.wheel) bits |= RMX_EVENT_WHEEL;
    if (m.x != M_XPOS || m.y != M_YPOS || bits == 0) bits |= RMX_EVENT_MOVE;
    M_XPOS = m.x;
    M_YPOS = m.y;
    M_LEFT = m.left;
    M_RIGHT = m.right;
    if (m.wheel) M_SCROLL = m.wheel;
    return bits;
}

void Fill_Record(RMX_MESSAGE* record, int bits) {
    if (!record) return;
    record->event = bits;
    record->x = M_XPOS;
    record->y = M_YPOS;
    record->left = M_LEFT;
    record->right = M_RIGHT;
    record->wheel = M_SCROLL;
    // The key is only shown here; it stays in the buffer until getkey takes it.
    record->key = I().keys.empty() ? -1 : I().keys.front();
}

} // namespace

void Script_Mouse_Event(int x, int y, int left) { Script_Mouse(x, y, left, 0, 0); }

void Script_Mouse(int x, int y, int left, int right, int wheel) {
    I().queue.push_back({false, 0, {x, y, left, right, wheel}});
}

void Script_Key(int key) { I().queue.push_back({true, key, {}}); }

void Script_Key_Mask(int mask) { I().key_mask = mask; }

void Post_Mouse_Event(int x, int y, int left, int right, int wheel) {
    auto& q = I().queue;
    // Moves that nobody has read yet are merged into the newest.
    if (!q.empty() && !q.back().is_key) {
        Mouse_Event& last = q.back().mouse;
        // With the left button held, unread moves to 10,10 and 12,11 leave one event at 12,11. A
        // wheel step or a changed button starts a new event, so neither is lost in a merge.
        if (!wheel && !last.wheel && last.left == left && last.right == right) {
            last.x = x;
            last.y = y;
            return;
        }
    }
    if (q.size() >= kMaxQueuedEvents) q.pop_front();
    q.push_back({false, 0, {x, y, left, right, wheel}});
}

void Post_Key(int key) {
    if (I().queue.size() >= kMaxQueuedEvents) I().queue.pop_front();
    I().queue.push_back({true, key, {}});
}

void Post_Sheet_Event() {
    // The event stays raised until Take_Sheet_Event; GetRMXMessage reports it without clearing it.
    I().sheet_event = true;
    I().key_mask = 1;
}

void Take_Sheet_Event() {
    I().sheet_event = false;
    I().key_mask = 0;
}

void Clear_Input_Queue() {
    I().queue.clear();
    I().keys.clear();
}

int Queued_Mouse_Events() {
    int n = 0;
    for (const Input_Event& e : I().queue) n += e.is_key ? 0 : 1;
    return n;
}

void Set_Input_Handlers(Input_Handlers handlers) { I().handlers = std::move(handlers); }

void Reset_Input() {
    // The handlers belong to the window side and must survive the reset, so they are set aside
    // while the rest starts over.
    Input_Handlers handlers = std::move(I().handlers);
    I() = Input_State{};
    I().handlers = std::move(handlers);
    M_LEFT = M_RIGHT = M_SCROLL = M_XPOS = M_YPOS = 0;
}

} // namespace platform

using platform::Arg;
using platform::I;
using platform::Record_Call;

int Get_Mouse_Event() {
    if (platform::Test_Mode()) {
        // One scripted mouse event per call, so a test sees each step. An empty script releases
        // both buttons, which lets a loop that waits for a release end.
        if (platform::Mouse_Waiting()) platform::Take_Mouse_Event();
        else M_LEFT = M_RIGHT = 0; // nobody holds a button
        return M_LEFT;
    }
    if (!platform::Mouse_Waiting()) platform::Wait(10);
    // Moves are taken up to the next change of a button, so that no press or release
    // is skipped.
    while (platform::Mouse_Waiting()) {
        const int bits = platform::Take_Mouse_Event();
        if (bits & (RMX_EVENT_LEFT_DOWN | RMX_EVENT_LEFT_UP | RMX_EVENT_RIGHT_DOWN | RMX_EVENT_WHEEL)) break;
    }
    return M_LEFT;
}

int msStCu(int state) {
    Record_Call("msStCu", {Arg(state)});
    const int previous = I().cursor_shown;
    I().cursor_shown = state;
    if (!platform::Test_Mode() && I().handlers.cursor_shown) I().handlers.cursor_shown(state);
    return previous;
}

void msStCu(int x, int y) {
    Record_Call("msStCu", {Arg(x), Arg(y)});
    platform::Confine(&x, &y);
    M_XPOS = x;
    M_YPOS = y;
    if (!platform::Test_Mode() && I().handlers.place_mouse) I().handlers.place_mouse(x, y);
}

int msStat(int* x, int* y) {
    if (x) *x = M_XPOS;
    if (y) *y = M_YPOS;
    return (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
}

void Save_Mouse_Position() {
    Record_Call("Save_Mouse_Position");
    I().saved_positions.emplace_back(M_XPOS, M_YPOS);
}

void Restore_Mouse_Position() {
    Record_Call("Restore_Mouse_Position");
    if (I().saved_positions.empty()) return;
    const auto [x, y] = I().saved_positions.back();
    I().saved_positions.pop_back();
    // Goes through msStCu, so the position is confined again and a second call is recorded.
    msStCu(x, y);
}

void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
    Record_Call("Init_Mouse_Move_Restriction", {Arg(x1), Arg(y1), Arg(x2), Arg(y2)});
    // Drops every nested rectangle and leaves this one alone.
    I().restrictions.assign(1, {x1, y1, x2, y2});
}

void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
    Record_Call("Pop_Mouse_Move_Restriction", {Arg(x1), Arg(y1), Arg(x2), Arg(y2)});
    // Adds a rectangle on top; the one below applies again after Push_Mouse_Move_Restriction.
    I().restrictions.push_back({x1, y1, x2, y2});
}

void Push_Mouse_Move_Restriction() {
    Record_Call("Push_Mouse_Move_Restriction");
    if (!I().restrictions.empty()) I().restrictions.pop_back();
}

int setMouseCursor(int shape) {
    Record_Call("setMouseCursor", {Arg(shape)});
    const int previous = I().cursor_shape;
    I().cursor_shape = shape;
    if (!platform::Test_Mode() && I().handlers.cursor_shape) I().handlers.cursor_shape(shape);
    return previous;
}

int currentMouseCursor() { return I().cursor_shape; }

int hitkey() {
    if (I().keys.empty() && !platform::Test_Mode()) platform::Wait(0);
    // A key queued behind an unread mouse event gives -1 until that event is taken.
    platform::Arrive_Keys();
    return I().keys.empty() ? -1 : I().keys.front();
}

int getkey() {
    for (platform::Arrive_Keys(); I().keys.empty(); platform::Arrive_Keys()) {
        // Mouse events before the key have happened meanwhile.
        if (platform::Mouse_Waiting()) {
            // Folding the event into the M_ globals brings a key behind it to the front; the event
            // is gone for later readers.
            platform::Take_Mouse_Event();
            continue;
        }
        if (platform::Test_Mode()) platform::Nothing_Scripted("getkey");
        if (!platform::Waits_For_Person()) return 0; // no window: no key will come
        platform::Wait(-1);
    }
    const int key = I().keys.front();
    I().keys.pop_front();
    Record_Call("getkey", {Arg(key)});
    return key;
}

void Begin_Key_Offer() {
    Record_Call("Begin_Key_Offer");
    // The count rises on each call, but the handler hears only of the step from 0 to 1, and in
    // End_Key_Offer of the step back to 0.
    if (I().key_offers++ == 0 && !platform::Test_Mode() && I().handlers.key_offer) I().handlers.key_offer(1);
}

void End_Key_Offer() {
    Record_Call("End_Key_Offer");
    // A surplus end is ignored, so the count stays at 0 or above.
    if (I().key_offers == 0) return;
    if (--I().key_offers == 0 && !platform::Test_Mode() && I().handlers.key_offer) I().handlers.key_offer(0);
}

int Key_Offered() { return I().key_offers > 0 ? 1 : 0; }

int getkeymask() {
    if (!platform::Test_Mode()) platform::Wait(0);
    return I().key_mask;
}

void InitRMXMessage(RMX_MESSAGE* record) {
    if (record) *record = RMX_MESSAGE{};
}

int GetRMXMessage(int mask, RMX_MESSAGE* record) {
    // A time-out needs the mask bit, a record and a positive timeout_ms; otherwise the wait has no
    // deadline.
    const bool timed = (mask & RMX_EVENT_TIMEOUT) && record && record->timeout_ms > 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timed ? record->timeout_ms : 0);
    constexpr int kButtonUps = RMX_EVENT_LEFT_UP;
    for (;;) {
        if ((mask & RMX_EVENT_SHEET) && I().sheet_event) {
            platform::Fill_Record(record, RMX_EVENT_SHEET);
            return RMX_EVENT_SHEET;
        }
        platform::Arrive_Keys();
        if ((mask & RMX_EVENT_KEY) && !I().keys.empty()) {
            platform::Fill_Record(record, RMX_EVENT_KEY);
            return RMX_EVENT_KEY;
        }
        while (platform::Mouse_Waiting()) {
            // Events outside the mask are consumed too, but still update the M_ globals.
            const int bits = platform::Take_Mouse_Event() & mask;
            if (bits) {
                platform::Fill_Record(record, bits);
                return bits;
            }
            // Keys behind the event just taken are checked before the next mouse event, so a key
            // is not overtaken.
            platform::Arrive_Keys();
            if ((mask & RMX_EVENT_KEY) && !I().keys.empty()) {
                platform::Fill_Record(record, RMX_EVENT_KEY);
                return RMX_EVENT_KEY;
            }
        }
        // Waiting only for a release while no button is held: it has happened.
        if ((mask & ~RMX_EVENT_TIMEOUT) == kButtonUps && !M_LEFT) {
            platform::Fill_Record(record, RMX_EVENT_LEFT_UP);
            return RMX_EVENT_LEFT_UP;
        }
        if (!platform::Waits_For_Person()) {
            if (platform::Test_Mode() && !timed) platform::Nothing_Scripted("GetRMXMessage");
            // A time-out passes at once, and as Get_Mouse_Event nobody holds a button
            // any more; without a window nothing will happen.
            M_LEFT = M_RIGHT = 0;
            platform::Fill_Record(record, 0);
            return 0;
        }
        int wait_ms = -1;
        if (timed) {
            // Taken anew in each round, since a wait may end early. Parts of a millisecond are cut
            // off, so less than 1 ms left counts as expired.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
            if (left <= 0) {
                platform::Fill_Record(record, 0);
                return 0;
            }
            wait_ms = static_cast<int>(left);
        }
        platform::Wait(wait_ms);
    }
}

void RMXSleep(int milliseconds) {
    Record_Call("RMXSleep", {Arg(milliseconds)});
    if (platform::Test_Mode() || milliseconds <= 0) return;
    if (I().handlers.wait) {
        // The window stays alive while the time passes.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        for (;;) {
            // The handler may return before the time is up; the loop then waits for the rest.
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
            if (left <= 0) return;
            I().handlers.wait(static_cast<int>(left));
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// Mouse, keys and the event wait of the window library in the test mode: scripted
// events, the event bits, time-outs and the mouse restrictions.
#include <gtest/gtest.h>

#include "mouse_keys.h"
#include "platform_record.h"
#include "window_library_fixture.h"
#include "screen_text.h"

namespace {

using MouseKeys = Window_Library_Test;

} // namespace

// Neighbouring steps are compared to get the expected bit. Going from {10, 10, left 1} to {12, 10,
// left 1} changes just x, so the answer is RMX_EVENT_MOVE although the button is still held down.
TEST_F(MouseKeys, EventBitsFollowTheChangesOfTheMouseState) {
    struct Step {
        int x, y, left, right, wheel;
        int mask;
        int bits;
    };
    // No bit for the release of the right button is in this mask. The last step lets that button
    // go (1 to 0) while the wheel turns by -1, so the wheel bit alone is expected.
    const int all = RMX_EVENT_LEFT_UP | RMX_EVENT_LEFT_DOWN | RMX_EVENT_RIGHT_DOWN | RMX_EVENT_MOVE | RMX_EVENT_WHEEL;
    const Step steps[] = {
        {10, 10, 0, 0, 0, all, RMX_EVENT_MOVE},
        {10, 10, 1, 0, 0, all, RMX_EVENT_LEFT_DOWN},
        {12, 10, 1, 0, 0, all, RMX_EVENT_MOVE},
        {12, 10, 0, 0, 0, all, RMX_EVENT_LEFT_UP},
        {12, 10, 0, 1, 0, all, RMX_EVENT_RIGHT_DOWN},
        {12, 10, 0, 0, -1, all, RMX_EVENT_WHEEL},
    };
    // The whole script is queued before the first wait. Since each step produces a bit of its
    // mask, each call below takes exactly one step and the two loops stay in line.
    for (const Step& s : steps) platform::Script_Mouse(s.x, s.y, s.left, s.right, s.wheel);
    RMX_MESSAGE record;
    for (const Step& s : steps) {
        InitRMXMessage(&record);
        EXPECT_EQ(GetRMXMessage(s.mask, &record), s.bits) << s.x << " " << s.left;
        EXPECT_EQ(record.x, s.x);
        EXPECT_EQ(M_LEFT, s.left);
        EXPECT_EQ(M_RIGHT, s.right);
    }
    EXPECT_EQ(M_SCROLL, -1);
}

TEST_F(MouseKeys, EventsOutsideTheMaskOnlyMoveTheState) {
    platform::Script_Mouse(5, 5, 0, 0, 0);
    platform::Script_Mouse(6, 5, 1, 0, 0);
    platform::Script_Mouse(40, 45, 1, 0, 0);
    platform::Script_Mouse(40, 45, 0, 0, 0);
    // No button is held at the start, yet the wait does not return at once, because a script is
    // queued. It reads the move, the press and the drag, updates the state with each, and stops at
    // the release, where x is 40 and y is 45.
    EXPECT_EQ(GetRMXMessage(RMX_EVENT_LEFT_UP, nullptr), RMX_EVENT_LEFT_UP);
    EXPECT_EQ(M_XPOS, 40);
    EXPECT_EQ(M_YPOS, 45);
}

TEST_F(MouseKeys, EventsComeInTheirOrderAndKeysStayForGetkey) {
    EXPECT_EQ(hitkey(), -1);
    EXPECT_EQ(getkeymask(), 0);
    platform::Script_Mouse(1, 1, 1, 0, 0);
    platform::Script_Key(328);
    platform::Script_Key('a');
    platform::Script_Mouse(1, 1, 0, 0, 0);
    EXPECT_EQ(hitkey(), -1); // the press comes before the keys
    // The wait takes the press out of the queue, but the next one just reports the key: 328 is
    // still there for hitkey, which looks without taking, and for getkey, which takes it.
    EXPECT_EQ(GetRMXMessage(RMX_EVENT_KEY | RMX_EVENT_LEFT_DOWN, nullptr), RMX_EVENT_LEFT_DOWN);
    EXPECT_EQ(GetRMXMessage(RMX_EVENT_KEY | RMX_EVENT_LEFT_DOWN, nullptr), RMX_EVENT_KEY);
    EXPECT_EQ(hitkey(), 328);
    EXPECT_EQ(getkey(), 328);
    EXPECT_EQ(getkey(), 'a');
    EXPECT_EQ(hitkey(), -1);
    // A wait without keys in its mask reads past a key, which then waits for getkey.
    platform::Script_Key(27);
    platform::Script_Mouse(5, 5, 1, 0, 0);
    // The press counts as a change only after the release at (1, 1) has been read. With the left
    // button still at 1 there would be no step from 0 to 1 to report.
    EXPECT_EQ(GetRMXMessage(RMX_EVENT_LEFT_DOWN, nullptr), RMX_EVENT_LEFT_DOWN);
    EXPECT_EQ(getkey(), 27);
}

TEST_F(MouseKeys, WaitsWithoutScriptTimeOutOrReturnAtOnce) {
    RMX_MESSAGE record;
    InitRMXMessage(&record);
    record.timeout_ms = 50;
    // The time-out wins over the immediate return shown next: with RMX_EVENT_TIMEOUT in the mask
    // the answer is 0, even though RMX_EVENT_LEFT_UP is asked for and no button is held.
    EXPECT_EQ(GetRMXMessage(RMX_EVENT_TIMEOUT | RMX_EVENT_MOVE | RMX_EVENT_LEFT_UP, &record), 0);
    // Waiting for a release while no button is held has nothing to wait for.
    EXPECT_EQ(GetRMXMessage(RMX_EVENT_LEFT_UP, nullptr), RMX_EVENT_LEFT_UP);
    // A wait that nothing can end would hang the run, so the test mode ends the process with a
    // message. EXPECT_DEATH runs the call in a child process and the case goes on.
    EXPECT_DEATH(GetRMXMessage(RMX_EVENT_LEFT_DOWN | RMX_EVENT_MOVE, nullptr),
                 "no scripted event for GetRMXMessage");
    EXPECT_DEATH(getkey(), "no scripted event for getkey");
}

TEST_F(MouseKeys, SheetEventIsPendingUntilTheNextEdit) {
    platform::Script_Key_Mask(1);
    EXPECT_EQ(getkeymask(), 1);
    // Reading the mask does not use it up, hence the same answer twice. It is 0 again once the
    // sheet event has been taken below.
    EXPECT_EQ(getkeymask(), 1);
    platform::Post_Sheet_Event();
    EXPECT_EQ(GetRMXMessage(RMX_EVENT_SHEET | RMX_EVENT_MOVE, nullptr), RMX_EVENT_SHEET);
    platform::Take_Sheet_Event();
    EXPECT_EQ(getkeymask(), 0);
}

TEST_F(MouseKeys, GetMouseEventTakesOneEventAndThenCountsTheButtonsReleased) {
    platform::Script_Mouse_Event(3, 4, 1);
    EXPECT_EQ(Get_Mouse_Event(), 1);
    EXPECT_EQ(M_XPOS, 3);
    EXPECT_EQ(M_YPOS, 4);
    EXPECT_EQ(Get_Mouse_Event(), 0);
    EXPECT_EQ(M_XPOS, 3); // the position stays
}

TEST_F(MouseKeys, RestrictionsConfineTheMouseAndNest) {
    Init_Mouse_Move_Restriction(0, 0, 1279, 1023);
    // The Pop call narrows the allowed rectangle and the Push call further down brings the wider
    // one back, the reverse of the usual stack words.
    Pop_Mouse_Move_Restriction(100, 100, 200, 150);
    struct Case {
        int x, y, ex, ey;
    };
    // Each coordinate is confined on its own: in {50, 120} x is raised to 100, while y stays 120
    // because it lies within 100 to 150.
    const Case inner[] = {{50, 120, 100, 120}, {250, 300, 200, 150}, {150, 130, 150, 130}};
    for (const Case& c : inner) {
        platform::Script_Mouse_Event(c.x, c.y, 0);
        Get_Mouse_Event();
        EXPECT_EQ(M_XPOS, c.ex);
        EXPECT_EQ(M_YPOS, c.ey);
    }
    Push_Mouse_Move_Restriction();
    platform::Script_Mouse_Event(250, 300, 0);
    Get_Mouse_Event();
    EXPECT_EQ(M_XPOS, 250);
    // Setting the position directly is confined too, now by the outer rectangle: -20 becomes 0 and
    // 2000 becomes 1023.
    msStCu(-20, 2000);
    EXPECT_EQ(M_XPOS, 0);
    EXPECT_EQ(M_YPOS, 1023);
}

TEST_F(MouseKeys, SavedPositionComesBack) {
    msStCu(10, 20);
    Save_Mouse_Position();
    msStCu(300, 400);
    int x = 0, y = 0;
    EXPECT_EQ(msStat(&x, &y), 0);
    EXPECT_EQ(x, 300);
    Restore_Mouse_Position();
    msStat(&x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    // The one-argument form still shows and hides the cursor.
    EXPECT_EQ(msStCu(0), 1);
    // Each call answers with the state before it, so this 0 is what the call above has just set.
    EXPECT_EQ(msStCu(1), 0);
}

TEST_F(MouseKeys, SleepDoesNotWaitAndCursorShapesAreKept) {
    RMXSleep(10000); // would take ten seconds outside the test mode
    EXPECT_EQ(platform::Recorded_Calls_Of("RMXSleep").size(), 1u);
    // The answer is the shape that was set before: first 0, and 6 when the shape is changed back
    // below.
    EXPECT_EQ(setMouseCursor(6), 0);
    EXPECT_EQ(currentMouseCursor(), 6);
    EXPECT_EQ(setMouseCursor(0), 6);
}

// The registry of load schemes: slot names, registration once, and the mapping between
// a slot index and the position among the enabled slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core_charset.h"
#include "lastschema.h"
#include "lastschema_bruecke.h"
#include "lastschema_hochbau.h"
#include "lastschema_stahlbau.h"

namespace {

// Every slot registered (registering happens once per process), flags and position
// cleared; the slots as they were afterwards.
class Lastschema : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the copy is taken: registering happens once per process, so restoring
        // slots saved unregistered would leave later tests with empty ones.
        Register_All_Lastschemata();
        for (const LASTSCHEMA& s : Lastschema_Slots) saved_.push_back(s);
        saved_current_ = Lastschema_Current;
        for (LASTSCHEMA& s : Lastschema_Slots) s.enabled = 0;
        Lastschema_Current = 0;
    }
    void TearDown() override {
        // Puts back whole slots, not just the flags, because tests also overwrite a name and an
        // input page.
        for (size_t i = 0; i < saved_.size(); ++i) Lastschema_Slots[i] = saved_[i];
        Lastschema_Current = saved_current_;
    }

private:
    std::vector<LASTSCHEMA> saved_;
    int saved_current_ = 0;
};


// The index is the identity of a scheme: other tests here address steel as slot 2 and the spare
// slots as 8 and 9. A changed order would therefore break more than the list shown.
TEST_F(Lastschema, SlotsInTheirOrder) {
    const std::vector<std::string> names = {
        "DIN 1055-100 / Eurocode",        "Straßenbrücken (EC1/FB101)"_ct,   "Stahlbau nach DIN 18800",
        "Eisenbahnbrücken (EC1/FB101)"_ct, "Straßenbrücken (DIN 1072)"_ct,    "Gehwegbrücken (DIN 1072)"_ct,
        "Gehwegbrücken (EC1/FB101)"_ct,    "Eisenbahnbrücken (DIN 1072)"_ct, " ",
        " ",
    };
    for (int i = 0; i < LASTSCHEMA_SLOTS; ++i) {
        EXPECT_EQ(std::string(Lastschema_Slots[i].name), names[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(Lastschema_Slots[i].enabled, 0) << "registration leaves the flag alone";
    }
}

// The name and the flag are changed by hand between two registrations. If the second one wrote the
// slot again, the name would return to "Stahlbau nach DIN 18800".
TEST_F(Lastschema, RegisteringTwiceLeavesTheSlotAlone) {
    Register_Lastschema_Stahlbau();
    std::strcpy(Lastschema_Slots[2].name, "umbenannt");
    Lastschema_Slots[2].enabled = 1;
    Register_Lastschema_Stahlbau();
    EXPECT_STREQ(Lastschema_Slots[2].name, "umbenannt");
    EXPECT_EQ(Lastschema_Slots[2].enabled, 1);
}

// Compares function pointers slot by slot. A swapped pair would show the input page of one scheme
// and generate the load cases of another.
TEST_F(Lastschema, EachSchemeBringsItsPageAndGenerator) {
    const struct {
        LASTSCHEMA_SHEET_FCT sheet;
        LASTSCHEMA_GENERATE_FCT generate;
    } expected[8] = {
        {Lastschema_Hochbau_Sheet, Generate_Lastschema_Hochbau},
        {Lastschema_Strassenbruecke_EC_Sheet, Generate_Lastschema_Strassenbruecke_EC},
        {Lastschema_Stahlbau_Sheet, Generate_Lastschema_Stahlbau},
        {Lastschema_Eisenbahnbruecke_EC_Sheet, Generate_Lastschema_Eisenbahnbruecke_EC},
        {Lastschema_Strassenbruecke_DIN_Sheet, Generate_Lastschema_Strassenbruecke_DIN},
        {Lastschema_Gehwegbruecke_DIN_Sheet, Generate_Lastschema_Gehwegbruecke_DIN},
        {Lastschema_Gehwegbruecke_EC_Sheet, Generate_Lastschema_Gehwegbruecke_EC},
        {Lastschema_Eisenbahnbruecke_DIN_Sheet, Generate_Lastschema_Eisenbahnbruecke_DIN},
    };
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(Lastschema_Slots[slot].input_sheet, expected[slot].sheet) << slot;
        EXPECT_EQ(Lastschema_Slots[slot].generate, expected[slot].generate) << slot;
    }
    EXPECT_EQ(Lastschema_Slots[8].generate, nullptr);
    EXPECT_EQ(Lastschema_Slots[9].input_sheet, nullptr);
}

TEST_F(Lastschema, SlotsWithoutInputPageAreNeverOffered) {
    // With every flag set, the result depends on the input page alone.
    for (LASTSCHEMA& s : Lastschema_Slots) s.enabled = 1;
    // The eight registered schemes have their pages; the two spare slots none.
    for (int i = 0; i < LASTSCHEMA_SLOTS; ++i) EXPECT_EQ(Lastschema_Offered(i), i < 8 ? 1 : 0) << i;
    // A lambda without captures converts to the plain function pointer the slot expects. An empty
    // page is enough, as Lastschema_Offered is asked for a slot and the page itself is not tested.
    Lastschema_Slots[8].input_sheet = [](int, int) {};
    EXPECT_EQ(Lastschema_Offered(8), 1);
    Lastschema_Slots[8].enabled = 0;
    EXPECT_EQ(Lastschema_Offered(8), 0);
    Lastschema_Slots[3].enabled = 0;
    EXPECT_EQ(Lastschema_Offered(3), 0);
    // Indices on either side of the ten slots give 0.
    EXPECT_EQ(Lastschema_Offered(-1), 0);
    EXPECT_EQ(Lastschema_Offered(10), 0);
}

// The position is the number of enabled slots from 0 up to and including the current one, minus 1.
// With flags 1, 0, 1 and slot 2 that is 2 - 1 = 1; with 0, 0, 1 and slot 1 nothing is counted and
// the result is -1.
TEST_F(Lastschema, SetFlagsMapsTheCurrentSlotToItsPosition) {
    struct Case {
        std::vector<int> flags;
        int current_slot;
        int count;
        // 7 differs from every position computed in the table, so a 7 afterwards means the
        // variable was left as it was.
        int start;     // Lastschema_Current before
        int position;  // after
    };
    const std::vector<Case> cases = {
        {{1, 0, 1}, 1, 3, 7, 0},   // a disabled slot: the enabled one before it
        {{1, 0, 1}, 2, 3, 7, 1},
        {{1, 0, 1}, 0, 3, 7, 0},
        {{0, 0, 1}, 1, 3, 7, -1},  // none enabled up to it
        {{1, 1, 1}, 5, 3, 7, 7},   // outside the slots given: unchanged
        {{1, 1, 1}, 1, 0, 7, 7},   // count 0: nothing happens
        {{0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 1}, 5, 12, 7, 1},  // at most ten slots are taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "current slot " << c.current_slot << ", count " << c.count);
        // 9 is no value used in the flags and marks the slots that the call did not write.
        for (LASTSCHEMA& s : Lastschema_Slots) s.enabled = 9;
        Lastschema_Current = c.start;
        Set_Lastschema_Flags(c.flags.data(), c.current_slot, c.count);
        EXPECT_EQ(Lastschema_Current, c.position);
        // The count is limited to 0 to 10: a count of 12 fills the ten slots, and 0 leaves all of
        // them at 9.
        const int taken = std::min(std::max(c.count, 0), LASTSCHEMA_SLOTS);
        for (int i = 0; i < LASTSCHEMA_SLOTS; ++i)
            EXPECT_EQ(Lastschema_Slots[i].enabled, i < taken ? c.flags[static_cast<size_t>(i)] : 9) << i;
    }
}

// The reverse of the mapping above. Several slots can share one position, and the highest is
// reported: with slots 3 and 5 enabled, position 0 covers slots 3 and 4 and gives 4, while
// position 1 runs on to 9. If no slot read has the position, the result is 0.
TEST_F(Lastschema, GetFlagsReportsTheHighestSlotOfThePosition) {
    struct Case {
        std::vector<int> enabled;
        int position;
        int max;
        int slot;
        int flags_written;
    };
    const std::vector<Case> cases = {
        {{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, 0, 20, 1, 10},
        {{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, 1, 20, 9, 10},
        {{0, 0, 0, 1, 0, 1, 0, 0, 0, 0}, 1, 20, 9, 10},
        {{0, 0, 0, 1, 0, 1, 0, 0, 0, 0}, 0, 20, 4, 10},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 4, 3, 0, 3},   // position beyond the slots read
        {{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 0, 0},   // max 0: no flag, slot 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << ", max " << c.max);
        for (int i = 0; i < LASTSCHEMA_SLOTS; ++i) Lastschema_Slots[i].enabled = c.enabled[static_cast<size_t>(i)];
        Lastschema_Current = c.position;
        // Twice as long as the slots and filled with -5, so a flag written past the limit becomes
        // visible. A max of 20 must still write just ten.
        int flags[20];
        std::fill(std::begin(flags), std::end(flags), -5);
        int slot = -5, count = -5;
        Get_Lastschema_Flags(flags, &slot, &count, c.max);
        EXPECT_EQ(slot, c.slot);
        // The count reports the ten slots that exist, even when max let fewer flags be copied.
        EXPECT_EQ(count, 10);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(flags[i], i < c.flags_written ? c.enabled[static_cast<size_t>(i)] : -5) << i;

        // Fed back, the reported slot gives the same position.
        if (c.max >= LASTSCHEMA_SLOTS) {
            // 99 makes sure the position comes from the call. For slots 0 and 2 enabled at
            // position 0, the slot reported is 1; one enabled slot lies up to there, which gives 0
            // again. With a smaller max the array would still hold -5 entries, so those cases are
            // left out.
            Lastschema_Current = 99;
            Set_Lastschema_Flags(flags, slot, count);
            EXPECT_EQ(Lastschema_Current, c.position);
        }
    }
}

} // namespace

/*
 * Checks the load cases a host creates, marks and releases in the global actions model.
 * New_Host_Lastfall returns an id, and the tests look the record up by that id to check its fields
 * and its place in the list. Release_Host_Lastfall then either keeps the record without its host
 * link or takes it out of the list. Since Einw_Model outlives a test, each one ends with
 * Free_All_Einwirkungen; the empty-model case depends on that to get id 1.
 */
#include <gtest/gtest.h>

#include "einw_host.h"
#include "einw_lookup.h"
#include "einw_model_fixture.h"

namespace {

TEST(EinwHost, NewHostLoadCaseTakesNextIdNumberAndTheActionAtItsPosition) {
    Einw_Model_Fixture m;  // load cases 1..8 with ids 1..8, two actions
    struct Case {
        int position;
        EINW_DATA* Einw_Model_Fixture::*action;  // null member: no action
    };
    // Positions count from 0: 1 gives the second action, -1 falls back on the first, and 2 lies
    // past the two actions and gives none.
    const Case cases[] = {
        {1, &Einw_Model_Fixture::a2},
        {0, &Einw_Model_Fixture::a1},
        {-1, &Einw_Model_Fixture::a1},
        {2, nullptr},
    };
    // The fixture's highest id is 8, and each round leaves its load case in the model, so the four
    // rounds expect 9 to 12.
    int expected = 9;
    for (const Case& c : cases) {
        int id = New_Host_Lastfall(c.position, "Wind", 3);
        EXPECT_EQ(id, expected) << c.position;
        EINW_LASTFALL* lf = Find_Lastfall_by_Id(id);
        ASSERT_NE(lf, nullptr);
        EXPECT_EQ(lf->number, expected);
        EXPECT_EQ(lf->action, c.action ? m.*(c.action) : nullptr) << c.position;
        EXPECT_STREQ(lf->name, "Wind                    ");
        EXPECT_EQ(lf->host_linked, 1);
        EXPECT_EQ(lf->picture_count, 3);
        EXPECT_EQ(lf->type, 1);
        EXPECT_EQ(lf->group, 1);
        EXPECT_EQ(lf->folder, nullptr);
        EXPECT_EQ(Einw_Model.lastfaelle.last, lf);
        ++expected;
    }
    // A name longer than the field is cut to 24 characters.
    int id = New_Host_Lastfall(0, "Wind aus Westen auf die Dachflaeche", 0);
    EXPECT_STREQ(Find_Lastfall_by_Id(id)->name, "Wind aus Westen auf die ");
    Free_All_Einwirkungen();
}

TEST(EinwHost, FirstHostLoadCaseOfAnEmptyModel) {
    int id = New_Host_Lastfall(0, "G", 0);
    EXPECT_EQ(id, 1);
    EINW_LASTFALL* lf = Find_Lastfall_by_Id(id);
    ASSERT_NE(lf, nullptr);
    EXPECT_EQ(lf->number, 1);
    EXPECT_EQ(lf->action, nullptr);  // there is no action
    Free_All_Einwirkungen();
}

TEST(EinwHost, ReleaseKeepsOrRemoves) {
    Einw_Model_Fixture m;
    int id = New_Host_Lastfall(0, "Schnee", 1);
    // Made current so that the removal further down can show that no pointer to the freed record
    // stays behind.
    Einw_Current.lastfall = Find_Lastfall_by_Id(id);

    // A second argument of 1 keeps the load case as an ordinary one: only host_linked drops to 0,
    // the count stays 9.
    Release_Host_Lastfall(id, 1);
    ASSERT_NE(Find_Lastfall_by_Id(id), nullptr);
    EXPECT_EQ(Find_Lastfall_by_Id(id)->host_linked, 0);
    EXPECT_EQ(Einw_Model.lastfaelle.count, 9);

    Mark_Host_Lastfall(id);
    EXPECT_EQ(Find_Lastfall_by_Id(id)->host_linked, 1);

    Release_Host_Lastfall(id, 0);
    EXPECT_EQ(Find_Lastfall_by_Id(id), nullptr);
    EXPECT_EQ(Einw_Model.lastfaelle.count, 8);
    EXPECT_EQ(Einw_Model.lastfaelle.last, m.l[8]);
    EXPECT_EQ(m.l[8]->next, nullptr);
    EXPECT_EQ(Einw_Current.lastfall, nullptr);

    // Unknown ids change nothing.
    Release_Host_Lastfall(999, 0);
    Mark_Host_Lastfall(999);
    EXPECT_EQ(Einw_Model.lastfaelle.count, 8);

    // Removing the first record of the list keeps the list sound.
    Release_Host_Lastfall(m.l[1]->id, 2);
    // The argument 2 removes just as 0 does; the second load case becomes the head and must lose
    // its back link.
    EXPECT_EQ(Einw_Model.lastfaelle.first, m.l[2]);
    EXPECT_EQ(m.l[2]->prev, nullptr);
    Free_All_Einwirkungen();
}

} // namespace

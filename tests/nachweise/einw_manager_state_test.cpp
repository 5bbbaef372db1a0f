// The actions manager's copy of its call arguments and what it derives from them.
#include <gtest/gtest.h>

#include "einw_fresh.h"
#include "einw_manager_state.h"

namespace {

using EinwManagerArgs = EinwFresh;

// With no list flag set, the default record offers the full lists of standards, load case types
// and imperfection kinds. The current action's id is taken over without any flag, while a locked
// id counts only with its flag.
TEST_F(EinwManagerArgs, WithoutRecordEverythingIsOfferedAndNothingProtected) {
    // Standard 4 is among the offered 0 to 5, so the call must leave it alone.
    Einw_View_Standard = 4;
    EINW_ARGS args = EINW_ARGS_DEFAULT;
    args.cur_action_id = 7;
    args.locked_action_id = 7;  // without flag 0x200 nothing is protected
    Set_Einw_Manager_Args(&args);
    const EINW_MANAGER_ARGS& m = Einw_Manager_Args();
    EXPECT_EQ(m.norms, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(m.lctypes, (std::vector<int>{1, 2}));
    EXPECT_EQ(m.fkinds, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(m.protected_action_id, -1);
    EXPECT_EQ(Get_Current_Einwirkung_Id(), 7);
    EXPECT_EQ(Get_Current_Lastfall_Id(), -1);
    EXPECT_EQ(Einw_View_Standard, 4);
    // A null record is allowed: the current id 7 from the call before goes back to -1 and the
    // flags read as unset.
    Set_Einw_Manager_Args(nullptr);
    EXPECT_EQ(Get_Current_Einwirkung_Id(), -1);
    EXPECT_EQ(Einw_Args_Flag(EINW_ARGS_NO_NEW_ACTION), 0);
}

// Each list flag makes the record's own list replace the full one, and the lock flag lets the
// three locked ids through as protected ids.
TEST_F(EinwManagerArgs, ListsProtectedIdsAndTheViewStandardFromTheRecord) {
    int norms[] = {2, 5};
    // 999 is not among the default types 1 and 2; it shows that the list's values are taken over
    // unfiltered.
    int types[] = {999};
    EINW_ARGS args = EINW_ARGS_DEFAULT;
    args.flags = EINW_ARGS_NORM_LIST | EINW_ARGS_LCTYPE_LIST | EINW_ARGS_FKIND_LIST | EINW_ARGS_LOCKED_IDS |
                 EINW_ARGS_NO_NEW_IMPERF;
    args.cur_lastfall_id = 3;
    args.cur_imperf_id = 4;
    args.locked_action_id = 11;
    args.locked_lastfall_id = 12;
    args.locked_imperf_id = 13;
    args.norm_count = 2;
    args.norm_list = norms;
    args.lctype_count = 1;
    args.lctype_list = types;
    args.fkind_count = 0;  // flag set, no kind: none offered
    Einw_View_Standard = 0;
    Set_Einw_Manager_Args(&args);
    const EINW_MANAGER_ARGS& m = Einw_Manager_Args();
    EXPECT_EQ(m.norms, (std::vector<int>{2, 5}));
    EXPECT_EQ(m.lctypes, (std::vector<int>{999}));
    EXPECT_TRUE(m.fkinds.empty());
    EXPECT_EQ(Einw_View_Standard, 2);  // 0 is not offered: the first offered one
    EXPECT_EQ(m.protected_action_id, 11);
    EXPECT_EQ(m.protected_lastfall_id, 12);
    EXPECT_EQ(m.protected_imperf_id, 13);
    EXPECT_EQ(Get_Current_Lastfall_Id(), 3);
    EXPECT_EQ(Get_Current_Imperf_Id(), 4);
    EXPECT_EQ(Einw_New_Imperf_Offered(), 0);
    // Protection can be lifted on its own, without passing a new record.
    Clear_Einw_Protected_Ids();
    EXPECT_EQ(Einw_Manager_Args().protected_lastfall_id, -1);

    // The list flag is still set, so a count of 0 means an empty list and not the full one. With
    // nothing to fall back on, the view standard goes from 2 to -1.
    args.norm_count = 0;  // no standard offered
    Set_Einw_Manager_Args(&args);
    EXPECT_EQ(Einw_View_Standard, -1);
}

// Two conditions must hold together: at least one imperfection type is enabled, and the record
// does not forbid new imperfections.
TEST_F(EinwManagerArgs, NewImperfectionsNeedImperfectionTypesAndNoFlag) {
    Set_Einw_Manager_Args(nullptr);
    struct Case {
        int imperf_flags, args_flags, offered;
    };
    // Type flags 3 and 1 both offer new imperfections, 0 does not; in the last row the record's
    // flag overrules the enabled types.
    const Case cases[] = {{3, 0, 1}, {1, 0, 1}, {0, 0, 0}, {3, EINW_ARGS_NO_NEW_IMPERF, 0}};
    for (const Case& c : cases) {
        Set_Einw_Norm_and_Imperf_Flags(0, c.imperf_flags);
        // A fresh default record each round keeps one row's flag from reaching the next.
        EINW_ARGS args = EINW_ARGS_DEFAULT;
        args.flags = c.args_flags;
        Set_Einw_Manager_Args(&args);
        EXPECT_EQ(Einw_New_Imperf_Offered(), c.offered) << c.imperf_flags << " " << c.args_flags;
    }
}

} // namespace

#pragma once
// Test base for the action library: every test starts from an empty model, no group
// names, view standard 0, no embedded mode and an empty platform record, and leaves the
// library settings as it found them.
#include <gtest/gtest.h>

#include "einw_config.h"
#include "einw_lookup.h"
#include "einwirk_2003.h"
#include "einwirkungen.h"
#include "platform_record.h"

// Arguments of the actions manager that offer the view standards of the list.
inline EINW_ARGS Einw_Args_With_Norms(int* norms, int count) {
    EINW_ARGS args = EINW_ARGS_DEFAULT;
    args.flags = EINW_ARGS_NORM_LIST;
    args.norm_count = count;
    args.norm_list = norms;
    return args;
}

class EinwFresh : public ::testing::Test {
protected:
    void SetUp() override {
        Get_Einw_Config(&saved_);
        Reset();
    }
    void TearDown() override {
        Reset();
        Set_Einw_Config(&saved_);
    }

private:
    static void Reset() {
        Free_All_Einwirkungen();
        for (int g = 0; g < EINW_GROUP_COUNT; ++g) Set_Altgroup_Text(g, "");
        Einw_View_Standard = 0;
        Set_Einw_Embedded(0, EINWIRK_2003_VERSION);
        Set_Current_Einwirkung_Id(-1);
        Set_Current_Lastfall_Id(-1);
        Set_Current_Imperf_Id(-1);
        Set_Lastfall_Check_Callback(nullptr);
        Set_Lastfall_Import_Callback(nullptr);
        platform::Clear_Recorded_Calls();
        platform::Clear_Scripted_Answers();
    }

    EINW_CONFIG saved_{};
};

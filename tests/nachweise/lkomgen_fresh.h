#pragma once
// Test base for the generator: SelFresh, and the generator as the library starts: no
// collectives held, no tree, no work tables or lists, the default settings and limits,
// every grouping in window 3, no progress display, the system's clock.
#include "lkom_limits.h"
#include "lkomgen.h"
#include "lkomgen_pace.h"
#include "lkomgen_state.h"
#include "lkomgen_work.h"
#include "sel_fresh.h"

class LkomGenFresh : public SelFresh {
protected:
    void SetUp() override {
        SelFresh::SetUp();
        limits_ = Lkom_Limits;
        Reset();
    }
    void TearDown() override {
        Reset();
        Lkom_Limits = limits_;
        SelFresh::TearDown();
    }

private:
    static void Reset() {
        Destroy_Lkom_RBTree(LKOM_RBTree);
        LKOM_RBTree = nullptr;
        Lkom_Tree_In_Use = 0;
        Set_LkomGen_Progress(nullptr);
        Set_LkomGen_Clock(nullptr);
        Free_Window_Lists();
        Init_Sel_Einw(0);
        Init_Sel_Lastfall(0);
        Init_Sel_Imperf(0);
        Init_Generator_Tables();  // empty tables release the work rows
        while (Lkom_Holding.lkom_first) Free_Lkom(Lkom_Holding.lkom_first);
        Lkom_Holding.n_lkom = 0;
        Lkom_Holding.typ = nullptr;
        LkomGen_State = LKOMGEN_STATE{};
        for (LKOM_GROUPING& g : Lkom_Groupings) g.mode = 3;
        Lkom_Limits = LKOM_LIMITS{};
    }
    LKOM_LIMITS limits_{};
};

#pragma once
// Bringing the verifications up to date with the actions, load cases and general
// settings: automatic extremisation rules in Eurocode mode, standard rules recomputed,
// generation rules regenerated, selected objects that no longer exist dropped. Also
// the switch of the current rule back to a standard rule.
//
// The verification tree and the rule sheet belong to the manager; while it is open it
// installs how they are cleared, rebuilt, closed, redrawn and refilled. Without it
// (always in this library alone) nothing is shown and the update only changes data.
#include "nchw_data.h"

struct NCHW_VIEW_HOOKS {
    void (*clear_tree)();
    void (*rebuild_tree)();                   // rebuild and redraw
    void (*close_rule_sheet)();
    void (*redraw_rule_sheet)();
    void (*refill_rule_table)(const NCHW_EXTR* extr);
    void (*set_rule_user_elements)(int active);
};
// The manager's views while it is open; null when it closes.
void Set_Nchw_View_Hooks(const NCHW_VIEW_HOOKS* hooks);

// Automatic situations (bits of auto_extr and the rules' situation).
inline constexpr int NCHW_SITUATION_PERSISTENT = 1;
inline constexpr int NCHW_SITUATION_ACCIDENTAL = 2;
inline constexpr int NCHW_SITUATION_LOWLAND = 4;
inline constexpr int NCHW_SITUATION_EARTHQUAKE = 8;

// Int Update_All_Nachweise() and Refresh_Extr_Table() are declared in nchw_verwaltung.h.
// The host's entry point: the same as Update_All_Nachweise.
int Nachweise_Aktualisieren();
// Replaces the verification's standard rules by the automatic ones of auto_extr, in
// front of the user's rules, and numbers all rules from 1.
void Make_Auto_Extr(NCHW_DATA* nachweis);
// Sets standard of the current rule; 1 asks before replacing rows that differ from
// the standard rows.
void Set_Extr_Standard(int value);

#pragma once
// The state check of the load structure: five checks that write their findings into a
// scrollable view area, the sheet that shows them, and the overview of all load cases.
//
// Findings come in four styles: bold (critical, inadmissible states), normal (unusual
// states), status (a check found nothing: green, closed by the character code 6) and
// hint (how to repair: pale, indented).

inline constexpr int EINW_CHECK_STATUS_MARK = 6;  // closes every status line

// The sheets close on their OK button (1) and the window's close button.
inline constexpr int EINW_CHECK_OK = 1;

// The check sheet "Überpüfung des aktuellen Zustandes".
void Check_Einw_State_Sheet();
// Refreshes the load cases' picture counts from the host, runs the five checks into the
// area from *y on (advancing *y), runs the load-case limit warning and returns the
// number of findings.
int Check_Einw_State(int area, int* y);

// The five checks, each returning its number of findings.
int Check_Einw_Numbering(int area, int* y);
int Check_Einw_Without_Lastfall(int area, int* y);
int Check_Lastfall_Assignment(int area, int* y);
int Check_Altgroups(int area, int* y);
int Check_Imperf_Collectives(int area, int* y);

// The sheet "Übersicht über alle definierten Lastfälle".
void Show_Lastfall_Overview();

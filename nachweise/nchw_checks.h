#pragma once
// The consistency checks of the verifications: deactivated verifications, verifications
// without rules or collectives, empty tables, rows that name load cases, actions or
// imperfections that no longer exist, collectives that miss a permanent load case or
// list one twice, user rules that differ from the standard, objects that no longer
// exist. Each finding is one line in a scrollable view area, 15 pixels below the
// previous one at x 10: bold for critical states, normal for unusual ones, a status
// line in green when a check found nothing. The checks read the selection tables as
// they stand.
#include <string>
#include <vector>

// Each check writes its lines from *y on, advances *y (5 more after findings, 20 after
// the status line) and returns the number of its findings.
int Check_Nachweise_State(int area, int* y);
int Check_Nchw_Extr(int area, int* y);
int Check_Nchw_Lkom(int area, int* y);
int Check_Nchw_Objects(int area, int* y);
// The numbers that several actions, load cases or imperfections of the selection tables
// carry, one text each ("Die Nummer 7 bezeichnet mehrere Lastfälle: …"), as the check
// of the verifications names them first.
std::vector<std::string> Nchw_Shared_Load_Numbers();
// The findings of the four checks as their texts, in the order the sheet shows them,
// without drawing anything (the standard rules' messages silenced).
std::vector<std::string> Nchw_Check_Findings();
// The four checks and then the collective limit; the sum of the findings.
int Check_Nachweise_Area(int area, int* y);
// The sheet "Überpüfung des aktuellen Zustandes" with its legend and the checks; closed
// with its close button (code 1).
void Check_Nachweise_Sheet();
// The legend of both check sheets in the area: the picture and one line per kind of
// message (the hint line in hint_font); returns the y of its last line.
int Add_Check_Sheet_Legend(int area, int hint_font);
// The line under the legend, across the area's view without making it scroll sideways.
void Add_Check_Sheet_Line(int area, int x, int y);

// Whether the host's calculation runs linearly (1, the default) or needs a nonlinear
// analysis (0); kept for the run, not stored.
void Set_Nchw_Linear_Analysis(int linear);
int Nchw_Linear_Analysis();

// The colours of the lines of both check sheets (verifications and actions): status
// 0/120/0, hint 30/160/180.
int Nchw_Check_Status_Colour();
int Nchw_Check_Hint_Colour();

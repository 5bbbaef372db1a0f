#pragma once
// Two small sheets of the actions manager: "Darstellungsoptionen" chooses the view
// standard by which action properties are shown and offered, and "Bezeichnungen der
// alternativen Gruppen" edits the names of the alternative load-case groups A to J.
// Each reopens where the user left it (the screen centre at first use) and ends on OK (1)
// or cancel (2, also the window's close button).

inline constexpr int EINW_SHEET_OK = 1;
inline constexpr int EINW_SHEET_CANCEL = 2;
// Widest a group's text (prefix and name) may be, in pixels of the sheet's font.
inline constexpr int EINW_GROUP_TEXT_PIXELS = 250;

void Einw_View_Options_Sheet();
void Edit_Altgroup_Texts_Sheet();

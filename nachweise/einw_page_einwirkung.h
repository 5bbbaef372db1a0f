#pragma once
// The page of an action in the actions manager: number, name, kind, category and, when
// the host switches them on, the fatigue flag and the load-duration class. Which kinds
// and categories are offered, and their labels, follow the view standard.
#include "einwirkungen.h"

// Return codes of the page's elements.
inline constexpr int EINW_CODE_ACTION_NUMBER = 19;
inline constexpr int EINW_CODE_ACTION_NAME = 20;
inline constexpr int EINW_CODE_ACTION_KIND = 21;
inline constexpr int EINW_CODE_ACTION_CATEGORY = 22;
inline constexpr int EINW_CODE_ACTION_FATIGUE = 23;
inline constexpr int EINW_CODE_FATIGUE_HELP = 33;
inline constexpr int EINW_CODE_KLED = 37;
inline constexpr int EINW_CODE_KLED_HELP = 38;
inline constexpr int EINW_CODE_KLED_AUTO = 42;

// Creates the page's elements (hidden) with the page area's corner at (x, y); the
// fatigue and load-duration elements only while their option is switched on.
void Create_Einwirkung_Page_Elements(int x, int y);
// Writes the kind and category texts of the current view standard into the buttons
// (attach 1 when the elements are made, 0 to refresh them).
void Set_Einw_Kind_Button_Texts(int attach);
// Shows the page of the action and makes it the current object.
void Edit_Einwirkung_Page(EINW_DATA* action);
// Hides the page's elements, clears the page area and the current action.
void Hide_Einwirkung_Page();

// Handlers of the page's codes (the number and name are handled with the other pages).
void On_Einwirkung_Kind();
void On_Einwirkung_Category();
void On_Einwirkung_Fatigue();
void On_Einwirkung_KLED_Auto();
void On_Einwirkung_KLED();
void Show_Fatigue_Help();
void Show_KLED_Help();

// The elements were made and not forgotten since.
int Einwirkung_Page_Created();
// The elements went with their sheet: the page draws nothing until they are made again.
void Forget_Einwirkung_Page_Elements();

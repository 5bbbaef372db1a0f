#pragma once
// The program-hints page of an options dialog: how many of the four program hints are
// switched off, and a button that switches them all on again.

// switches: four ints, 1 the hint is shown, 0 switched off. Builds the page into the
// area (nothing for a negative key, but a pressed button still switches the hints on);
// returns the result of the last text adder.
int Draw_Program_Hints_Page(int area, int* switches, int page_width);

inline constexpr const char* PROGRAM_HINTS_BUTTON_PICTURE = "but_hinweise_reaktivieren.bmp";

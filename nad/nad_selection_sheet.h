#pragma once
// The selection sheet "Nationale Anwendungsdokumente": the list of annexes with their
// flags, from which the user picks the current annex and starts the annex editor.

// The sheet's choice record: a click on a list row stores the row's name (the list's own
// string) in its first word; the next drawing of the list takes it over as the current
// name and clears it.
struct NAD_CLICK_CHOICE {
    const char* name;
};

// Shows the sheet until OK or cancel, then makes the chosen (OK) or the former (cancel)
// annex current, which loads it again in both cases.
void NAD_Selection_Sheet();
// The same, under the name the environment's tools call.
void NAD_Open_Selection_Sheet();

// Draws the rows of the list into the area: the current one highlighted and scrolled
// into view, each with its flag, its name (cut with "..." beyond 180 pixels) and a click
// area that chooses it.
void NAD_Draw_List(int area);

// ---- shared with the warning sheet ----

// The editor request: set to 1 by the sheets' picture buttons; 0 when a sheet opens.
int* NAD_Editor_Request();
// The colours of the sheets, chosen once.
struct NAD_SHEET_COLOURS {
    int highlight;   // (255, 255, 255)
    int fixed_entry; // (0, 100, 150): names of the two fixed annexes
    int background;  // (212, 208, 200): behind the sheets' pictures
    int field;       // (232, 232, 0): the warning sheet's name fields
};
const NAD_SHEET_COLOURS& NAD_Sheet_Colours();

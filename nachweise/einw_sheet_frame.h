#pragma once
// The sheets of the load library reopen where the user left them: each remembers its
// centre for the run of the program (the screen centre at first use).

struct EINW_SHEET_CENTRE {
    bool set = false;
    int x = 0, y = 0;
};

struct EINW_SHEET_RECT {
    int left, top, right, bottom;
};

// Frames a sheet of width x height around the remembered centre, fits it onto the screen
// (Check_Prop_Sheet_Frames), remembers the corrected centre and returns the rectangle.
EINW_SHEET_RECT Frame_Einw_Sheet(EINW_SHEET_CENTRE& centre, int width, int height);
// Frames and defines the sheet (framed, flag 0, the title, items, flag2 1).
EINW_SHEET_RECT Define_Einw_Sheet(EINW_SHEET_CENTRE& centre, int width, int height, const char* title, int items);
// Adds how far the user moved the sheet to the centre and removes the sheet.
void Close_Einw_Sheet(EINW_SHEET_CENTRE& centre);
// A text with its baseline at (x, y) of the sheet as defined (its displacement added).
void Einw_Sheet_Text(int x, int y, const char* text, int font, int colour);

#pragma once
// The progress window of long computations: a sheet with up to five labelled rows,
// each with a status text, a count text and a bar, redrawn after every change.
//
// The caller fills a descriptor (Init_Progress_Descriptor gives the defaults) and opens
// the window; rows are then driven by their index 0 .. 4 (other indices are ignored).
// A row is active while its maximum is at least 1; an inactive row shows an empty
// grey bar. A switch turns the window off as a whole: while it is off, opening,
// redrawing and closing do nothing.

inline constexpr int PROGRESS_ROWS = 5;

struct PROGRESS_ROW {
    char label[200];
    int maximum;        // 0 initially
    int style;          // 1: the count text reads "%d von maximal %d"
};

struct PROGRESS_DESCRIPTOR {
    char title[100];
    char second_text[100];
    int width;          // wanted width in pixels; -1 the minimum 200
    int row_count;      // the window is as high as this many rows
    PROGRESS_ROW rows[PROGRESS_ROWS];
};

// Title and second text empty, width -1, the row count as given (at most five rows
// are initialised), each row unlabelled with maximum 0 and style 0.
void Init_Progress_Descriptor(PROGRESS_DESCRIPTOR* descriptor, int n);

void Progress_Window_On();
void Progress_Window_Off();
// 1 while a window is open and the switch is on.
int Progress_Window_Open();

// Opens the window centred where the last one was (at first the screen centre); a
// window still open is closed first. The descriptor must live until the window is
// closed (its labels are drawn from it).
void Open_Progress_Window(PROGRESS_DESCRIPTOR* descriptor);
void Close_Progress_Window();

// Status text of a row (at most 99 characters).
void Set_Progress_Text(int row, const char* text);
// A new maximum; the value starts again at 0.
void Set_Progress_Maximum(int row, int maximum);
// One more, for a row with a maximum above 0.
void Step_Progress(int row);
// The status text (when given) and one step.
void Step_Progress_Text(int row, const char* text);
void Set_Progress_Value(int row, int value);
// The value; -1 for a row above 4.
int Progress_Value(int row);
// Value 0 and maximum -1: the row shows as inactive.
void Clear_Progress_Row(int row);

namespace propsheet {
// The scrollable view area of the open window (-1 none), for the tests.
int Progress_Window_Area();
} // namespace propsheet

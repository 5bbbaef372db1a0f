#pragma once
// Property sheets of the environment's window library.
//
// A sheet is a modal window at a screen rectangle with absolutely placed elements:
// buttons, number and text fields, check and alternative buttons, string lists,
// tables, registers (tab strips), escape areas (rectangles that report the mouse) and
// scrollable areas painted by a callback. Coordinates are screen pixels as the sheet
// was defined; the user may move the sheet, and its displacement is added to them.
//
// Every adder returns the element's number (> 0); the numbers of all sheets, areas
// and sliders share one range, so Change_Activity_PS takes any of them. A string
// list's number is also its list number for Fill_Stringlist_of_PS.
//
// Edit_Prop_Sheet waits until an element with a non-zero code is used (a button, a
// field edit, a list choice, a check or alternative button, a register member, a
// press in an escape area or a move in one that reports moves, closing the window,
// Esc, Enter, a key or a click outside where those are set), writes every variable
// bound to the sheet's elements and returns that code.
//
// Recording test mode: every call is recorded (integers decimal, texts as they are).
// Edit_Prop_Sheet applies the edits queued with platform::Script_Sheet_Edit; then it
// runs the next turn queued with platform::Script_Sheet_Turn, applies the edits the
// turn queued and returns the turn's result; without a turn it returns the next code
// queued with platform::Script_Answer("Edit_Prop_Sheet", code). A sheet that finds
// neither reports a test failure naming the sheet and returns its cancel code (the
// code of Set_Windows_Break_Button), so one unexpected question fails one case; a
// caller that keeps asking after a hundred such answers ends the process.
#include <functional>
#include <string>

// ---- sheets ----

// Defines a sheet over the screen rectangle (x1, y1)-(x2, y2) and makes it the
// current sheet (sheets nest: the previous one comes back with Undefine_Prop_Sheet).
// framed 0 gives a window without frame; title is a core text (null: none); flag,
// items and flag2 are kept with the sheet. Returns the sheet's number.
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int framed, int flag, const char* title, int items,
                      int flag2);
// Removes the current sheet with its elements.
void Undefine_Prop_Sheet();
// Shows the current sheet.
void Activate_Prop_Sheet();
// Runs the current sheet until an element with a code is used; returns the code.
int Edit_Prop_Sheet();
// The key that ended the last field edit (13 Enter, 9 Tab, 328 up, 336 down, 27 Esc;
// 0 none). Callers clear it themselves.
extern int LAST_SHEET_EDIT_KEY;

// Moves the rectangle onto the screen (or into the rectangle of
// Set_Prop_Sheet_Screen_Base) with the window manager's frame round it, keeping its size
// where it fits.
void Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2);
// What a window manager's frame adds round a framed sheet's inside, as measured on the
// sheets shown: above it (the title bar), below it, left and right of it; nothing before
// a framed sheet was shown, without a window manager and in the recording test mode.
// A sheet that sizes itself to the screen leaves room for it.
struct PROP_SHEET_FRAME {
    int top = 0, bottom = 0, left = 0, right = 0;
};
PROP_SHEET_FRAME Prop_Sheet_Frame();
// The screen's width and height less that frame: what a sheet sized to the screen may
// take, so that it ends on the screen, frame and all.
int Framed_Screen_Width();
int Framed_Screen_Height();
// Fills dx, dy with the current sheet's displacement and binds them: the layer keeps
// them equal to the displacement while the sheet lives. Null pointers are skipped.
void Prop_Sheet_Displacement(int* dx, int* dy);
// The current sheet's displacement (0, 0 without a sheet), without binding.
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy);
// The screen rectangle that Check_Prop_Sheet_Frames fits sheets into.
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
// The next Define_Prop_Sheet makes a sheet without window frame.
void Set_NoFrameFlag_to_Next_PropSheet();
// Smallest and largest size of the current sheet's window.
void RMXSetMinMaxSize(int min_width, int min_height, int max_width, int max_height);

// Codes that Edit_Prop_Sheet returns for the window's close button and Esc, for
// Enter, for moving the sheet, for any key (the key stays pending for getkey), for
// the OK short key (Ctrl+Enter), and for a click outside the sheet. 0 switches off.
void Set_Windows_Break_Button(int code);
void Set_Windows_OK_Button(int code);
void Set_MoveButton_ReturnCode(int code);
void Set_KeyboardBreakEvent_to_PS(int code);
void Set_ShortKeyOK_Returnvalue(int code);
void Set_ClickOutsideEvent_to_PS(int code);

// A function that runs over and over while Edit_Prop_Sheet waits (hover effects);
// Activate_Call_Allways_Function(1) starts it, (0) stops it.
using PS_CALL_ALLWAYS_FUNC = void (*)();
void Define_Call_Allways_Function(PS_CALL_ALLWAYS_FUNC fn);
void Activate_Call_Allways_Function(int on);

// The function that the sheets call now and then while they wait for input; null
// stops the calls.
using PS_SOMETIMES_FUNC = void (*)();
void Set_CallSometimesFunc_to_PS(PS_SOMETIMES_FUNC fn);
PS_SOMETIMES_FUNC CallSometimesFunc_of_PS();

// ---- elements ----

// Pictures of the standard buttons, for the picture argument of the button adder;
// any other picture is the name of a picture file.
extern const char* const SYMBOLIC_BREAK_RASTER;
extern const char* const SYMBOLIC_OK_RASTER;
extern const char* const SYMBOLIC_MORE_RASTER;
extern const char* const SYMBOLIC_REMOVE_RASTER;
// Layout of an alternative button drawn as a round radio mark.
inline constexpr int RADIO_BUTTON_LAYOUT = 1;

// A push button with its top-left at (x, y): kind 0 flat, otherwise framed; text
// (core text, lines split at '\n') and picture may be null; flag is kept.
int Add_Single_Button_to_PS(int x, int y, int kind, int code, const char* text, const char* picture, int flag);
// A help button: a click shows the help topic (Helpview) and, with a code, also ends
// the edit with it.
int Add_Help_to_PS(int x, int y, int kind, int code, const char* text, const char* topic);
// An invisible rectangle: a mouse press in it ends the edit with code (the mouse
// state is then in M_LEFT, M_XPOS, M_YPOS). flag is kept.
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int flag, int code);
// With on non-zero the escape area also reports mouse moves over it.
void Set_Escape_Area_to_MouseMoveEvent(int area, int on);
// A number field of chars characters showing *value with the printf format; an edit
// ("12,5" and "12.5" both read) writes *value.
int Add_Float_to_PS(int x, int y, int chars, const char* format, double* value, int code);
// Limits and step of a number field: the arrow keys step it, edits are kept within.
void Add_SingleStep_to_Float(int field, double minimum, double maximum, double step);
// Number fields of the current sheet select their whole text when they take the
// focus, so that typing replaces the value.
void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on = 1);
// A text field showing visible characters of the caller's buffer (at least max + 1
// bytes); an edit writes at most max bytes.
int Add_Text_to_PS(int x, int y, int visible, int max, char* buffer, int code);
// The text field holds a name of the managers, which their export writes between
// apostrophes: a typed apostrophe is stored as a backquote, and the field says so as it
// says what else a quoted text cannot keep.
void Set_Text_Field_Holds_Name(int field);
// A check button: *value 0 or 1.
int Add_Logical_Button_to_PS(int x, int y, const char* text, int* value, int code);
// An alternative (radio) button: a click stores value into *variable; it shows set
// while *variable equals value. layout RADIO_BUTTON_LAYOUT or 0 (a push-button look).
int Add_Alternativ_Button_to_PS(int x, int y, int layout, const char* text, int value, int* variable, int code);
// A string list chars characters wide: kind 1 a drop-down list, any other kind a list
// box showing rows rows. *selection is the chosen position (0 the first entry).
int Add_Stringlist_to_PS(int x, int y, int activity, int kind, int chars, int rows, int code, int* selection);

// A table over the rectangle; its columns are added next. Returns the table.
int Add_Tabel_to_PS(int x1, int y1, int x2, int y2, int code);
// A number column chars characters wide with a title and printf format; returns the
// column's index (0 the first).
int Add_Doub_Column_to_Tabel(int table, const char* title, int chars, const char* format);
// A text column; returns the column's index.
int Add_Text_Column_to_Tabel(int table, const char* title, int chars);
// The first n rows of a number column; the table has at least n rows afterwards.
void Fill_Doub_Column_of_Tabel(int table, int column, const double* values, int n);
// The first n rows of a text column (core texts); the table has at least n rows
// afterwards.
void Fill_Text_Column_of_Tabel(int table, int column, const char* const* texts, int n);
// Copies at most n values of a number column into values; returns how many.
int Get_Doub_Column_of_Tabel(int table, int column, double* values, int n);
// The text in a row of a text column; null outside the table or for a number column.
const char* Get_Text_Column_of_Tabel(int table, int column, int row);
// The column shows its values but takes no edits.
void Set_Column_of_Tabel_Readonly(int table, int column);
// The table's row count.
int Inquire_Tabel_Length(int table);
// Removes every row.
void Destroy_Tabel_Contents(int table);
// Activity of one column: 1 editable, 2 read-only, -1 greyed and read-only, 0 shown
// empty.
void Change_Column_Activity_of_Tabel(int table, int column, int activity);

// A register (tab strip) from (x1, y1) to (x2, y2) whose tabs end at tab_bottom.
int Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_bottom);
// A tab of the register from x1 to x2 (zero width: no tab) that ends the edit with
// code; activity as Change_Activity_PS. The first member starts selected.
int Add_Member_to_Register(int reg, int x1, int x2, int code, int activity);
void Set_Selected_Register_Member(int member);

// Activity of an element, area or slider: 1 active, -1 greyed, 0 hidden.
void Change_Activity_PS(int element, int activity);
// The activity of an element (0 for an unknown number).
int ActivState_of_Button_PS(int element);
// Action state of a button (0 released); kept and shown.
void Change_Action_State_PS(int button, int state);
// Redraws a button's frame.
void Reset_Button_Frame(int button);
// Takes what is drawn on the sheet under the button as the button's face.
void Snap_Colored_Layout_of_Single_Button(int button);
// Tooltip of an element (core text; null removes it).
void Set_Comment_to_Button_PS(int button, const char* comment);
// The text of a button, check button or alternative button (core text; null: none).
void Change_Text_of_Button_PS(int button, const char* text);
// The font of a button's caption (a screen font code; the sheet's normal font until set).
// A button in a font smaller than the normal one keeps narrower margins around it.
void Set_Font_to_Button_PS(int button, int font);
// The colours of a button's caption and face (colour indices, the environment's own
// negative codes too: -7 button text, -5 button face).
void Set_Colors_to_Button_PS(int button, int text_colour, int face_colour);
// Puts the mouse cursor on the element, (dx, dy) from its middle.
void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy);

// ---- drawing on the sheet ----

// A three-dimensional area: kind 1 raised, 2 sunken, 3 a groove, 4 a sunken white
// field, others a plain frame; fill non-zero fills the inside with the sheet colour.
void Draw_Funny_Area_to_PS(int kind, int x1, int y1, int x2, int y2, int fill);
// A three-dimensional line: kind 1 raised, others sunken.
void Draw_Funny_Line_to_PS(int kind, int x1, int y1, int x2, int y2);
// A text with its baseline at y in a font and colour; mode 1 embossed, others plain.
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int colour, int mode);
// The raised box of a sheet over the rectangle.
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);

// ---- scrollable areas ----

// Paints a scrollable area: the area's number, its scroll position, the view on the
// screen (current place) and the user data.
using PS_SCROLL_PAINT = void (*)(int area, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, void* data);
// A scrollable area over the view (x1, y1)-(x2, y2): mode and flag are kept;
// step_x, step_y the pixels of a wheel or arrow step; activity as Change_Activity_PS.
// Activating the area (Change_Activity_PS with 1) and every scroll by the user call
// paint with the scroll position. Returns the area's number.
int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int mode, int flag, int step_x, int step_y,
                              PS_SCROLL_PAINT paint, void* data, int activity);
// A slider on the right (vertical) or bottom (horizontal) edge of the area, 17 pixels
// wide; step and page are kept; activity as Change_Activity_PS. Returns its number.
int Add_VSlider_to_Scrollable_Area(int area, int step, int page, int activity, int flag);
int Add_HSlider_to_Scrollable_Area(int area, int step, int page, int activity, int flag);
// Wheel and arrow step of a slider as a fraction of the view (0: the area's step).
void Set_VSlider_Speed(int slider, double fraction, double acceleration);
void Set_HSlider_Speed(int slider, double fraction, double acceleration);
// The content size of the area; the scroll position is kept within it.
void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height);
// Scroll position (the content point at the view's top-left), kept within
// 0 .. content - view on each axis.
void Set_Scrollable_Area_PS(int area, int x, int y);
void Inquire_Scrollable_Area_PS(int area, int* x, int* y);
// A new view rectangle in current screen coordinates; the step values are kept.
void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int v_step, int v_page, int h_step,
                                int h_page);
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);

namespace platform {
// Queues an edit for the next Edit_Prop_Sheet of the test mode: the text typed into
// the element (a number in either notation, a text cut to the field's maximum, 0 or
// 1 for a check button, "1" for an alternative button or a register member, a list
// position). An inactive element, a non-number or a position outside the list
// changes nothing.
void Script_Sheet_Edit(int element, const std::string& text);
// Queues a turn for the next Edit_Prop_Sheet of the test mode, taken before any
// scripted answer: the turn runs when the sheet waits (it may look elements up, queue
// edits, call the library, open further sheets, which take the following turns), the
// edits it queued are applied, and its result is the code the sheet returns.
void Script_Sheet_Turn(std::function<int()> turn);
// The turns queued and not yet taken.
int Queued_Sheet_Turns();
// The number of the index-th element (in the order of adding, from 0) with return
// code `code` of the innermost defined sheet that has elements with that code; -1
// when there is none (also when that sheet has fewer such elements).
int Sheet_Element_of_Code(int code, int index);
// Drops every sheet, element, queued edit, queued turn and setting (for tests; the
// installed window side stays).
void Reset_Prop_Sheets();
// True when a window side that shows sheets to a person is installed.
bool Sheet_Window_Installed();
} // namespace platform

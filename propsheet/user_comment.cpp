/*
 * Lets the user edit a comment in a modal dialog and returns either the text passed in or a new
 * heap copy. Edit_User_Comment opens the sheet, has Comment_Fill_Area add the buttons and text
 * box, and then runs the event loop. The box works on a separate buffer, so the original stays
 * untouched until the user confirms. The buttons report through a local state variable that the
 * loop reads and resets. The area therefore has to be freed before that variable and the buffer
 * disappear. The dialog's centre is kept between calls, including any move by the user.
 */
#include "user_comment.h"

#include <cstdlib>
#include <cstring>

#include "core_charset.h"
#include "helpview.h"
#include "module_state.h"
#include "screen_text.h"
#include "text_box.h"
#include "view_area.h"

namespace {

constexpr int kCommentDefaultLength = 5000;
constexpr int kCommentClose = 2;     // the window's close button
constexpr int kCommentEscape = 1;    // the escape area over the view
// The numbers given to the buttons and read back from the state variable; 0 means no button was
// pressed.
enum Comment_Dialog_State { kCommentNothing = 0, kCommentCancel = 1, kCommentHelp = 2, kCommentConfirm = 3 };

struct Comment_Dialog_Place {
    bool placed = false;
    int cx = 0, cy = 0;
};

Comment_Dialog_Place& Comment_Dialog_Of() { return Module_State<Comment_Dialog_Place>(); }

int Comment_Maximum_Length(const char* comment) {
    const long four_times = comment ? 4L * static_cast<long>(std::strlen(comment)) : 0;
    // Leaves room to grow: 2000 bytes allow 8000, while 1000 bytes would give 4000 and get 5000
    // instead. The result does not fall below 5000.
    return four_times >= kCommentDefaultLength - 3 ? static_cast<int>(four_times) : kCommentDefaultLength;
}

// The area's elements receive pointers to buffer, state and always, so all three must outlive the
// area's content.
void Comment_Fill_Area(int area, char* buffer, int n, int* state, int* always) {
    const int cream = Nearest_Color_Index(255, 251, 240);
    const int black = Nearest_Color_Index(0, 0, 0);
    int w = 0, h = 0;
    Get_View_Size_of_Scrollable_View_Area(area, &w, &h);
    Clear_Scrollable_View_Area(area);
    Add_Picture_File_to_Scrollable_View_Area(area, "UComment.bmp", 14, 5, 75, 70, cream);
    constexpr int kFont = 0x41003;
    Add_Text_to_Scrollable_View_Area(area, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", kFont, black, 0);
    Add_Text_to_Scrollable_View_Area(area, 85, 35, "Diese werden an geeigneter Stelle", kFont, black, 0);
    Add_Text_to_Scrollable_View_Area(area, 85, 50, "in der Druckliste ausgegeben.", kFont, black, 0);
    // The buttons are placed from the right edge, 36 pixels wide with 4 between them. The picture
    // offset steps by the same 36.
    Add_Bitmap_Button_to_Scrollable_View_Area(area, w - 120, 15, 36, 36, "Glory3.bmp", 0, cream, 0, "abbrechen", kCommentCancel,
                                              state, always);
    Add_Bitmap_Button_to_Scrollable_View_Area(area, w - 80, 15, 36, 36, "Glory3.bmp", 36, cream, 0, "Hilfe", kCommentHelp,
                                              state, always);
    Add_Bitmap_Button_to_Scrollable_View_Area(area, w - 40, 15, 36, 36, "Glory3.bmp", 72, cream, 0,
                                              "bestätigen"_ct, kCommentConfirm, state, always);
    Add_Text_Box_to_Scrollable_View_Area(area, 5, 60, w - 5, h - 5, buffer, n, black,
                                         Nearest_Color_Index(255, 255, 255), 1, always);
    // Comes after the elements, because showing passes the content size on to the sheet.
    Show_Scrollable_View_Area(area);
}

} // namespace

char* Edit_User_Comment(char* comment, const char* title) {
    Comment_Dialog_Place& d = Comment_Dialog_Of();
    // The first call centres the dialog on the screen; later calls start from the remembered
    // centre.
    if (!d.placed) {
        d.cx = NPIXEL_X / 2;
        d.cy = NPIXEL_Y / 2;
        d.placed = true;
    }
    // A screen 640 pixels wide gets a dialog of 590.
    const int width = NPIXEL_X >= 650 ? 600 : NPIXEL_X - 50;
    // A screen lower than 450 pixels takes a dialog 50 pixels lower than itself.
    const int height = NPIXEL_Y < 450 ? NPIXEL_Y - 50 : 400;
    // Both edges are inclusive: a centre of 512 and a width of 600 give 212 to 811, exactly 600
    // pixels. The -1 and the split halves keep this true for odd widths.
    int x0 = d.cx - width / 2, x1 = d.cx + width - width / 2 - 1;
    int y0 = d.cy - height / 2, y1 = d.cy + height - height / 2 - 1;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    // The frame check may have changed the corners, so the centre is taken from its results.
    d.cx = x0 + width / 2;
    d.cy = y0 + height / 2;
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, title, 10, 1);
    pxBuff(-1);
    const int escape = Add_Escape_Area_to_PS(x0 + 5, y0 + 34, x1 - 5, y1 - 5, 1, kCommentEscape);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    const int area = Create_Scrollable_View_Area(x0 + 5, y0 + 34, x1 - 5, y1 - 5, 0, 0);
    Set_Windows_Break_Button(kCommentClose);

    const int n = Comment_Maximum_Length(comment);
    char* buffer = Alloc_Text_Copy(comment, n);
    int state = kCommentNothing;
    int always = 1;
    Activate_Prop_Sheet();
    if (buffer) Comment_Fill_Area(area, buffer, n, &state, &always);

    char* result = comment;
    // Without a buffer the loop is skipped and the passed comment comes back unchanged.
    for (bool open = buffer != nullptr; open;) {
        if (Edit_Prop_Sheet() == kCommentClose) break;
        if (Handle_Scrollable_View_Area_Event(area)) {
            if (state == kCommentHelp) {
                Helpview(USER_COMMENT_HELP_TOPIC);
            } else if (state == kCommentConfirm) {
                // The old comment is freed only once the copy exists. The copy is sized to the
                // text, not to the much larger edit buffer.
                if (char* copy = static_cast<char*>(std::malloc(std::strlen(buffer) + 1))) {
                    std::strcpy(copy, buffer);
                    std::free(comment);
                    result = copy;
                }
                open = false;
            } else if (state == kCommentCancel) {
                open = false;
            }
        }
        // Reset so that a handled button does not act again at the next event.
        state = kCommentNothing;
    }
    int dx = 0, dy = 0;
    // Asked while the sheet still exists, so the next dialog opens where the user moved this one.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    d.cx += dx;
    d.cy += dy;
    // The text box refers to the buffer without owning it, so the area goes first and the buffer
    // is freed here.
    Free_Scrollable_View_Area(area);
    std::free(buffer);
    Undefine_Prop_Sheet();
    return result;
}

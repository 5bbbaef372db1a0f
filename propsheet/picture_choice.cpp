/*
 * Shows a modal sheet of picture buttons and returns the code it ends with. The row and the list
 * form each measure their texts, open the sheet, draw the title, create the buttons and paint the
 * strip over them, then share one routine that runs the edit and closes the sheet. The font taken
 * with Pop_RFont at the start is given back by Push_RFont in that shared routine, so the two
 * belong together.
 */
#include "picture_choice.h"

#include <algorithm>
#include <vector>

#include "mask_helpers.h"
#include "module_state.h"
#include "screen_text.h"

namespace {

// Buttons use the codes 1 to count and closing uses count + 1, so this code stays distinct as long
// as count is below 98.
constexpr int kChoiceOutside = 99;
constexpr int kChoiceGap = 5;

// Mouse positions are offsets from the sheet's top-left corner, kept apart for the row and the
// list form and shared by all sheets of one form.
struct Choice_Remembered_Mouse {
    bool row_set = false;
    int row_x = 0, row_y = 0;
    bool list_set = false;
    int list_x = 0, list_y = 0;
};

Choice_Remembered_Mouse& Choice_Mouse() { return Module_State<Choice_Remembered_Mouse>(); }

void Choice_Outline(int x1, int y1, int x2, int y2) {
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

struct Choice_Sheet_Rect {
    int x0, y0, x1, y1;
};

// Steps 3 to 5: the rectangle on the screen, the zoom out of the anchor, the sheet.
Choice_Sheet_Rect Choice_Open_Sheet(const PICTURE_CHOICE& c, int width, int height) {
    Choice_Sheet_Rect r{c.left, c.top, c.left + width - 1, c.top + height - 1};
    // The corners go in by address and may come back changed, so everything after this places
    // itself by r and not by c.left and c.top.
    Check_Prop_Sheet_Frames(&r.x0, &r.y0, &r.x1, &r.y1);
    // The zoom starts at the anchor with half the sheet's width and height.
    Zoom_Rect_Animation(c.anchor_x, c.anchor_y, c.anchor_x + width / 2, c.anchor_y + height / 2, r.x0, r.y0, r.x1, r.y1);
    Define_Prop_Sheet(r.x0, r.y0, r.x1, r.y1, 0, 0, "", c.count, 0);
    // This code lies just past the last button's; Choice_Run_Sheet turns it into -1.
    Set_Windows_Break_Button(c.count + 1);
    return r;
}

void Choice_Title(int x, int y, const char* title, int second_dx) {
    if (!title) return;
    const int previous = pxQFgc();
    pxFgc(BLACK_CI);
    pxText(x, y, title, -1);
    // The second drawing, one pixel to the side, makes the title look bold.
    pxText(x + second_dx, y, title, -1);
    pxFgc(previous);
}

// The button gets no picture name; its picture is painted over it from the strip by the caller.
int Choice_Picture_Button(int x, int y, int code, const char* comment) {
    const int button = Add_Single_Button_to_PS(x, y, 1, code, nullptr, "", 0);
    Change_Action_State_PS(button, 0);
    Reset_Button_Frame(button);
    Set_Comment_to_Button_PS(button, comment);
    return button;
}

const char* Choice_Text_Of(const PICTURE_CHOICE& c, int k) { return c.texts ? c.texts[k] : nullptr; }

// Steps 7 to 9: the escape area, the mouse, one edit; the mouse is remembered and the
// result mapped.
int Choice_Run_Sheet(const PICTURE_CHOICE& c, const Choice_Sheet_Rect& r, bool& set, int& mx, int& my, int default_x,
              int default_y) {
    Add_Escape_Area_to_PS(r.x0, r.y0, r.x1, r.y1, 1, kChoiceOutside);
    Set_ClickOutsideEvent_to_PS(kChoiceOutside);
    // mx and my refer to the remembered state, so the defaults matter just for the first sheet of
    // each form.
    if (!set) {
        mx = default_x;
        my = default_y;
    }
    msStCu(r.x0 + mx, r.y0 + my);
    Activate_Prop_Sheet();
    pxBuff(pxBuff(-1));
    const int code = Edit_Prop_Sheet();
    GetRMXMessage(RMX_EVENT_LEFT_UP, nullptr);
    int x = 0, y = 0;
    // The position is read while the sheet is still open and stored relative to its corner, so it
    // fits the next sheet wherever that one opens.
    msStat(&x, &y);
    mx = x - r.x0;
    my = y - r.y0;
    set = true;
    Undefine_Prop_Sheet();
    Push_RFont();
    if (code == c.count + 1) return -1;
    return code;
}

} // namespace

int Run_Picture_Row_Choice(PICTURE_CHOICE c) {
    Pop_RFont(0);
    const int tw = pxQTxX(c.title, -1, nullptr);
    const int fh = RFONT_HEIGHT;
    const int buttons = c.count * c.cell_width + kChoiceGap * (c.count - 1);
    const int needed = buttons + 16;
    // Four cells of 40 make 175 for the buttons and 191 for the sheet. A title of 250 is wider
    // than that, so the sheet becomes 266, the title starts at 8 and the buttons are centred from
    // 45.
    int width = needed, title_x = (needed - tw) / 2, start = 7;
    if (tw > needed) {
        width = tw + 16;
        title_x = 8;
        start = (width - buttons) / 2;
    }
    const int height = fh + c.cell_height + 20;
    const Choice_Sheet_Rect r = Choice_Open_Sheet(c, width, height);
    Choice_Title(r.x0 + title_x, r.y0 + fh + 6, c.title, -1);
    const int by = r.y0 + fh + 12;
    std::vector<int> numbers;
    for (int k = 1; k <= c.count; ++k)
        numbers.push_back(Choice_Picture_Button(r.x0 + start + (k - 1) * (c.cell_width + kChoiceGap), by, k, Choice_Text_Of(c, k - 1)));
    const int sx = r.x0 + start + 1;
    // One call paints the whole row, because the strip's pictures are spaced like the buttons. The
    // start is one pixel inside the first button; four cells of 40 cover 175 pixels.
    pxDrawTransparentDIB(c.strip, sx, by + 1, sx + c.count * (c.cell_width + kChoiceGap) - kChoiceGap - 1, by + c.cell_height, 201,
                         -1, 192, 192, 192);
    for (int button : numbers) Snap_Colored_Layout_of_Single_Button(button);
    Choice_Remembered_Mouse& m = Choice_Mouse();
    return Choice_Run_Sheet(c, r, m.row_set, m.row_x, m.row_y, start + 1 + c.cell_width / 2, fh + 12 + c.cell_height / 2);
}

int Run_Picture_List_Choice(PICTURE_CHOICE c) {
    Pop_RFont(0);
    const int fh = RFONT_HEIGHT;
    int width = std::max(pxQTxX(c.title, -1, nullptr) + 16, c.cell_width + 16);
    // The 21 pixels are 8 at each edge and 5 between the text and its button.
    for (int k = 0; k < c.count; ++k) width = std::max(width, pxQTxX(Choice_Text_Of(c, k), -1, nullptr) + c.cell_width + 21);
    const int height = fh + c.count * (c.cell_height + kChoiceGap) + 15;
    const Choice_Sheet_Rect r = Choice_Open_Sheet(c, width, height);
    Choice_Title(r.x0 + 8, r.y0 + fh + 6, c.title, 1);
    const int bx = r.x0 + width - c.cell_width - 8;
    std::vector<int> numbers;
    const int previous = pxQFgc();
    pxFgc(BLACK_CI);
    for (int k = 1; k <= c.count; ++k) {
        const int by = r.y0 + fh + 12 + (k - 1) * (c.cell_height + kChoiceGap);
        numbers.push_back(Choice_Picture_Button(bx, by, k, Choice_Text_Of(c, k - 1)));
        if (const char* text = Choice_Text_Of(c, k - 1)) pxText(r.x0 + 8, by + (c.cell_height + fh) / 2 + 1, text, -1);
        // The strip's picture k into its button.
        const int sx = (k - 1) * (c.cell_width + kChoiceGap);
        // The strip runs sideways but the buttons stand below each other, so each picture is cut
        // out separately. With cells of 40, picture 3 covers the strip's columns 90 to 129.
        pxDrawPartialTransparentDIB(c.strip, sx, 0, sx + c.cell_width - 1, c.cell_height - 1, bx + 1, by + 1,
                                    bx + c.cell_width, by + c.cell_height, 201, -1, 192, 192, 192);
    }
    pxFgc(previous);
    for (int button : numbers) Snap_Colored_Layout_of_Single_Button(button);
    Choice_Remembered_Mouse& m = Choice_Mouse();
    return Choice_Run_Sheet(c, r, m.list_set, m.list_x, m.list_y, c.cell_width / 2 + 8, fh + 12 + c.cell_height / 2);
}

int Add_Visual_Check_Button(int x, int y, int code) {
    const int button = Add_Single_Button_to_PS(x, y, 1, code, nullptr, VISUAL_CHECK_PICTURE, 0);
    Reset_Button_Frame(button);
    Set_Comment_to_Button_PS(button, "optische Kontrolle");
    return button;
}

// Each outline is drawn twice in exclusive-or, so the second drawing restores the screen under it
// and nothing has to be saved.
void Zoom_Rect_Animation(int x1, int y1, int x2, int y2, int to_x1, int to_y1, int to_x2, int to_y2) {
    const int previous = pxQFgc();
    pxFgc(1);
    pxSBop(3);
    for (int i = 0; i <= 6; ++i) {
        // t runs from 0 to 1 in sixths, so both end rectangles are shown too. An edge going from
        // 100 to 40 stands at 70 in the fourth step.
        const double t = i / 6.0;
        const int a = static_cast<int>(x1 + t * (to_x1 - x1)), b = static_cast<int>(y1 + t * (to_y1 - y1));
        const int c = static_cast<int>(x2 + t * (to_x2 - x2)), d = static_cast<int>(y2 + t * (to_y2 - y2));
        Choice_Outline(a, b, c, d);
        pxFlsh();
        RMXSleep(10);
        Choice_Outline(a, b, c, d);
    }
    pxFgc(previous);
    pxSBop(0);
}

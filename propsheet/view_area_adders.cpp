// The adders of the scrollable view areas, the growth of the canvas, and the
// modifiers of the last element.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "screen_text.h"
#include "text_box.h"
#include "view_area_state.h"

namespace propsheet {

namespace {

// Builds the element list of a scrollable view area and sizes the canvas it needs. An adder looks
// up the slot, appends a record through New, fills general-purpose fields whose meaning depends on
// the element kind, and raises content_width and content_height, which nothing here lowers again.
// A modifier acts on whatever element is last in the list, so it must follow its adder before
// another element is added; an element of an unsuitable kind is left alone. Texts, formats, file
// names and hints are copied, while edit buffers, value pointers, images and choice items are kept
// as the caller's pointers. New content is published later by Show_Scrollable_View_Area.
constexpr int kBold = 0x10000;
constexpr int kStyle2 = 0x20000;
constexpr int kStyle3 = 0x40000;
// Upper limit on the characters counted in a text field's buffer.
constexpr int kMaxFieldText = 511;

// Growing to c below: when c + 9 is not below the size, the size becomes c + 10.
void Grow(int& size, int c) {
    // Same result as the larger of size and c + 10, so an element keeps a 10 pixel margin. With
    // size 100, c = 90 changes nothing (99 < 100), while c = 91 gives 101.
    if (c + 9 >= size) size = c + 10;
}

// Adds no margin of its own; callers that want one include it in c.
void At_Least(int& size, int c) { size = std::max(size, c); }

// A new element of the area's list with kind, colour and position.
SVA_ELEMENT* New(SCROLLABLE_VIEW_AREA* a, int kind, int colour, int x1, int y1, int x2, int y2) {
    // The record is linked into the list before its fields are filled, so a caller that gets an
    // element back must finish it. Fields other than these six stay as the append left them.
    SVA_ELEMENT* e = Append_Scrollable_View_Area_Element(a);
    if (!e) return nullptr;
    e->kind = kind;
    e->colour = colour;
    e->x1 = x1;
    e->y1 = y1;
    e->x2 = x2;
    e->y2 = y2;
    return e;
}

// Width and height grow to the corners of a box.
void Grow_To_Box(SCROLLABLE_VIEW_AREA* a, int x1, int y1, int x2, int y2) {
    // Both corners are tried on each axis, so a box or line may be given with its corners in
    // either order.
    Grow(a->content_width, x1);
    Grow(a->content_width, x2);
    Grow(a->content_height, y1);
    Grow(a->content_height, y2);
}

// The button style of the adders other than texts: bold or not.
int Bold_Style(int flags) { return (flags & kBold) ? 1 : 0; }

// The last element when it has the kind, else null.
SVA_ELEMENT* Last_Of(int area, int kind) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    // The test of a->last covers an area that has no elements yet.
    return a && a->last && a->last->kind == kind ? a->last : nullptr;
}

// A text element placed at x (ending at x for alignment 1), growing the canvas.
SVA_ELEMENT* Add_Placed_Text(SCROLLABLE_VIEW_AREA* a, int kind, int x, int y, const char* text, int font, int style,
                             int colour, int alignment) {
    // Expects font without its style bits, since the same value is measured here and stored below;
    // the style travels separately and ends up in x2.
    const int width = Text_Width(text, font);
    // With x = 200 and a text 50 pixels wide, alignment 1 starts the text at 150 and the canvas
    // becomes at least 150 + 50 + 10 = 210 wide. Other alignment values start the text at x.
    const int start = alignment == 1 ? x - width : x;
    SVA_ELEMENT* e = New(a, kind, colour, start, y, style, 0);
    if (!e) return nullptr;
    e->font = font;
    e->text = Copy_Text(text);
    At_Least(a->content_width, start + width + 10);
    Grow(a->content_height, y);
    return e;
}

} // namespace

// The style bits have a precedence: kStyle2 beats kStyle3, and both beat bold. Flags of 0x30000
// carry bold and kStyle2 and therefore give 2.
int Text_Style(int flags) {
    if (flags & kStyle2) return 2;
    if (flags & kStyle3) return 3;
    return (flags & kBold) ? 1 : 0;
}

// Keeps the low 16 bits and also drops bit 0x1000, which the other adders leave in the font code.
// For example 0x11005 becomes 0x0005.
int Field_Font(int flags) { return flags & 0xFFFF & ~0x1000; }

int Text_Width(const char* text, int font) {
    // Null leaves before the font calls, so Pop_RFont and Push_RFont stay paired around the
    // measurement.
    if (!text) return 0;
    Pop_RFont(font);
    const int width = pxQTxX(text, -1, nullptr);
    Push_RFont();
    return width;
}

// The copy comes from malloc because the modifiers release replaced texts with std::free. The
// result is null for a null text and also when memory runs out.
char* Copy_Text(const char* text) {
    if (!text) return nullptr;
    const size_t n = std::strlen(text);
    auto* copy = static_cast<char*>(std::malloc(n + 1));
    if (copy) std::memcpy(copy, text, n + 1);
    return copy;
}

} // namespace propsheet

using namespace propsheet;

// The font argument carries both the font code (low 16 bits) and the style bits, split here. The
// returned y + 10 lets a caller chain rows, and it is returned even if no element could be
// appended.
int Add_Text_to_Scrollable_View_Area(int area, int x, int y, const char* text, int font, int colour, int alignment) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return 0;
    Add_Placed_Text(a, SVA_TEXT, x, y, text, font & 0xFFFF, Text_Style(font), colour, alignment);
    return y + 10;
}

void Add_Line_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, int colour) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a || !New(a, SVA_LINE, colour, x1, y1, x2, y2)) return;
    Grow_To_Box(a, x1, y1, x2, y2);
}

void Add_Picture_File_to_Scrollable_View_Area(int area, const char* file, int x1, int y1, int x2, int y2,
                                              int transparent) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    SVA_ELEMENT* e = New(a, SVA_PICTURE_FILE, transparent, x1, y1, x2, y2);
    if (!e) return;
    e->text = Copy_Text(file);
    Grow_To_Box(a, x1, y1, x2, y2);
}

int Add_Boxed_Text_to_Scrollable_View_Area(int area, const char* text, int x1, int y1, int x2, int y2, int value) {
    // The range test comes first because a null from Used_Slot alone could not tell an index that
    // is too high (0) from a free slot (-1).
    if (area >= SCROLLABLE_VIEW_AREA_COUNT) return 0;
    if (!Used_Slot(area)) return SVA_FREE_HANDLE;
    Add_Picture_File_to_Scrollable_View_Area(area, text, x1, y1, x2, y2, value);
    return y2 + 10;
}

void Add_User_Box_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, void* data, SVA_PAINT_FUNC paint) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    SVA_ELEMENT* e = New(a, SVA_USER_BOX, 0, x1, y1, x2, y2);
    if (!e) return;
    e->user_data = data;
    e->paint = paint;
    Grow_To_Box(a, x1, y1, x2, y2);
}

void Add_Picture_to_Scrollable_View_Area(int area, int x, int y, const SVA_PICTURE* picture, int colour) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a || !picture) return;
    // The far corner is the last pixel covered, hence the - 1: x = 10 with a width of 16 gives x2
    // = 25, and the canvas grows to at least 35.
    const int x2 = x + picture->width - 1, y2 = y + picture->height - 1;
    SVA_ELEMENT* e = New(a, SVA_MASK_PICTURE, colour, x, y, x2, y2);
    if (!e) return;
    // Only the pointer is kept, so the picture record must outlive the element; the cast merely
    // fits it into the untyped field.
    e->user_data = const_cast<SVA_PICTURE*>(picture);
    Grow_To_Box(a, x, y, x2, y2);
}

void Add_Rotated_Text_to_Scrollable_View_Area(int area, int x, int y, const char* text, int font, int colour,
                                              int angle) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    // Just the three exact angles are recognised; others, such as 45 or -90, fall back to
    // direction 0. The code is stored in y2, which holds no bottom edge for this kind.
    const int direction = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
    SVA_ELEMENT* e = New(a, SVA_ROTATED_TEXT, colour, x, y, Bold_Style(font), direction);
    if (!e) return;
    e->font = font & 0xFFFF;
    e->text = Copy_Text(text);
    const int width = Text_Width(text, e->font);
    // The text's length extends the canvas to the right for direction 0 and downwards for 1024.
    // For 256 and 512 only the starting point plus 10 pixels is reserved.
    At_Least(a->content_width, x + 10 + (direction == 0 ? width : 0));
    At_Least(a->content_height, y + 10 + (direction == 1024 ? width : 0));
}

namespace {

// A check or radio button: its text (may be null) grows the canvas like a text.
SVA_ELEMENT* Add_Mark_Button(SCROLLABLE_VIEW_AREA* a, int kind, int x, int y, const char* text, int font, int colour,
                             int* variable, int* active) {
    // Shared by check and radio buttons, which differ in kind and in aux; the radio adder sets aux
    // afterwards.
    SVA_ELEMENT* e = New(a, kind, colour, x, y, Bold_Style(font), 0);
    if (!e) return nullptr;
    e->font = font & 0xFFFF;
    e->text = Copy_Text(text);
    e->value = variable;
    e->active = active;
    At_Least(a->content_width, x + (text ? Text_Width(text, e->font) : 0) + 10);
    Grow(a->content_height, y);
    return e;
}

} // namespace

int Add_Button_to_Scrollable_View_Area(int area, int x, int y, const char* text, int font, int colour, int* state,
                                       int* active) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return 0;
    Add_Mark_Button(a, SVA_CHECK_BUTTON, x, y, text, font, colour, state, active);
    return y + 10;
}

void Add_Toggle_to_Scrollable_View_Area(int area, int x, int y, const char* text, int font, int colour, int value,
                                        int* variable, int* active) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    // Radio buttons given the same variable work as one group, because each keeps its own value to
    // store there.
    if (SVA_ELEMENT* e = Add_Mark_Button(a, SVA_RADIO_BUTTON, x, y, text, font, colour, variable, active))
        e->aux = value; // the value the click stores
}

void Add_Select_Text_to_Scrollable_View_Area(int area, int x, int y, const char* text, int font, int colour,
                                             int alignment, int highlight, void* data, void* target) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    SVA_ELEMENT* e = Add_Placed_Text(a, SVA_SELECT_TEXT, x, y, text, font & 0xFFFF, Bold_Style(font), colour, alignment);
    if (!e) return;
    // The colour used for highlighting sits in aux2, while data and target hold what a click
    // stores and where.
    e->aux2 = highlight;
    e->data = data;
    e->target = target;
}

int Add_Float_Field_to_Scrollable_View_Area(int area, int x, int y, double* value, const char* format, int font,
                                            int colour, int* active) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return 0;
    SVA_ELEMENT* e = New(a, SVA_FLOAT_FIELD, colour, x, y, Bold_Style(font), 0);
    if (!e) return y + 10;
    e->font = Field_Font(font);
    e->number = value;
    e->active = active;
    // The format must consume exactly one double, because it is run twice below with a single
    // double argument.
    const char* fmt = format ? format : "%g";
    e->text = Copy_Text(fmt);
    char shown[512];
    // Formatting zero yields the nominal length in characters: "%8.3f" gives 8 and the default
    // "%g" gives 1. The current value plays no part in it.
    e->aux = std::snprintf(shown, sizeof shown, fmt, 0.0);
    // The buffer is reused for the present value, whose width sizes the canvas. A longer value
    // arriving later does not widen the canvas by itself.
    std::snprintf(shown, sizeof shown, fmt, value ? *value : 0.0);
    At_Least(a->content_width, x + Text_Width(shown, e->font) + 10);
    Grow(a->content_height, y);
    return y + 10;
}

void Add_Filled_Rect_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, int colour) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a || !New(a, SVA_FILLED_RECT, colour, x1, y1, x2, y2)) return;
    // Rectangles get no margin: a right edge at 300 asks for a width of 300, where Grow would ask
    // for 310.
    At_Least(a->content_width, std::max(x1, x2));
    At_Least(a->content_height, std::max(y1, y2));
}

void Add_Click_Area_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, void* data, void* target) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    SVA_ELEMENT* e = New(a, SVA_CLICK_AREA, 0, x1, y1, x2, y2);
    if (!e) return;
    e->data = data;
    e->target = target;
    Grow(a->content_width, x2);
    Grow(a->content_height, y1);
}

void Add_Int_Click_Area_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, int value, int* target) {
    Add_Click_Area_to_Scrollable_View_Area(area, x1, y1, x2, y2, nullptr, nullptr);
    // The int form: the value pointer is the int target and data holds the int.
    if (SVA_ELEMENT* e = Last_Of(area, SVA_CLICK_AREA)) {
        e->value = target;
        // Going through intptr_t matches the pointer's size before the cast; a reader must undo
        // both casts to get the int back.
        e->data = reinterpret_cast<void*>(static_cast<intptr_t>(value));
    }
}

void Add_Group_Mark_to_Scrollable_View_Area(int area, int key) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    // A mark has no size and leaves the canvas alone. Its key in aux is what
    // Remove_Group_from_Scrollable_View_Area searches for, so it has to be added before the
    // elements of its group.
    if (SVA_ELEMENT* e = New(a, SVA_GROUP_MARK, 0, 0, 0, 0, 0)) e->aux = key;
}

void Add_Tree_Image_to_Scrollable_View_Area(int area, const TREEVIEW_IMAGE* image, int x1, int y1, int x2, int y2,
                                            int colour) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    SVA_ELEMENT* e = New(a, SVA_TREE_IMAGE, colour, x1, y1, x2, y2);
    if (!e) return;
    // Stored in data, not in user_data, and borrowed from the caller.
    e->data = const_cast<TREEVIEW_IMAGE*>(image);
    Grow_To_Box(a, x1, y1, x2, y2);
}

void Add_Text_Field_to_Scrollable_View_Area(int area, int x, int y, char* buffer, int font, int colour, int* active) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    // The text present at this moment fixes the field's length, so the buffer must be filled
    // beforehand: 20 characters give a field of 20, and 600 are counted as 511.
    const int length = buffer ? static_cast<int>(strnlen(buffer, kMaxFieldText)) : 0;
    SVA_ELEMENT* e = New(a, SVA_TEXT_FIELD, colour, x, y, Bold_Style(font), length);
    if (!e) return;
    e->font = Field_Font(font);
    // The caller's buffer itself, not a copy, unlike the text of most other kinds. The length is
    // kept twice: y2 is the visible part, which can be reduced later, and aux the maximum.
    e->text = buffer;
    e->active = active;
    e->aux = length;
    At_Least(a->content_width, x + Text_Width(buffer, e->font) + 10);
    Grow(a->content_height, y);
}

int Add_Choice_List_to_Scrollable_View_Area(int area, int x, int y, CHOICE_ITEM* items, int font, int width,
                                            int count, int* selection, int* active) {
    if (area >= SCROLLABLE_VIEW_AREA_COUNT) return 0;
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return SVA_FREE_HANDLE;
    // An index outside the list is reset in the caller's own variable: with count 3, a selection
    // of 3 or -1 becomes 0. A count of 0 also leaves 0, although no entry exists.
    if (selection && (*selection < 0 || *selection >= count)) *selection = 0;
    // The width argument counts characters of the normal font, whatever font the list uses. With 1
    // pixel of spacing and 7 of character width, 20 characters take 160 pixels.
    const int pixels = (platform::Font_Char_Space(RFONT_NORMAL) + platform::Font_Char_Width(RFONT_NORMAL)) * width;
    SVA_ELEMENT* e = New(a, SVA_CHOICE_LIST, 0, x, y, Bold_Style(font), 0);
    if (!e) return y + 10;
    e->font = font & 0xFFFF;
    // The items stay the caller's, with data left unset, until Adopt_Choice_Items_of_Last_Element
    // hands them over.
    e->target = items;
    e->aux = pixels;
    e->aux2 = count;
    e->value = selection;
    e->active = active;
    At_Least(a->content_width, x + pixels + 10);
    Grow(a->content_height, y);
    return y + 10;
}

void Add_Bitmap_Choice_to_Scrollable_View_Area(int area, int x, int y, const char* file, int frame_width,
                                               int frame_height, int count, int aux, int* selection, int* active) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    if (selection && (*selection < 0 || *selection >= count)) *selection = 0;
    // For this kind x2 and y2 hold the size of one frame, not a corner, so code that treats them
    // as edges must check the kind first.
    SVA_ELEMENT* e = New(a, SVA_BITMAP_CHOICE, 0, x, y, frame_width, frame_height);
    if (!e) return;
    e->text = Copy_Text(file);
    e->aux = aux;
    e->aux2 = count;
    e->value = selection;
    e->active = active;
    // Grow adds its 10 pixels on top of the 21: x = 10 with a frame 64 wide calls Grow with 95 and
    // gives a width of at least 105.
    Grow(a->content_width, x + frame_width + 21);
    Grow(a->content_height, y + frame_height + 6);
}

void Add_Bitmap_Button_to_Scrollable_View_Area(int area, int x, int y, int width, int height, const char* file,
                                               int row, int transparent, int cursor, const char* hint, int value,
                                               int* target, int* active) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    // The colour field carries the mouse cursor here, and font below carries the click value, so
    // neither may be read as a colour or font for this kind.
    SVA_ELEMENT* e = New(a, SVA_BITMAP_BUTTON, cursor, x, y, x + width, y + height);
    if (!e) return;
    e->text = Copy_Text(file);
    e->second_text = Copy_Text(hint);
    e->aux = row;
    e->aux2 = transparent;
    e->font = value;
    e->value = target;
    e->active = active;
    // Taking the larger corner keeps the canvas right when width or height is negative; no margin
    // is added.
    At_Least(a->content_width, std::max(e->x1, e->x2));
    At_Least(a->content_height, std::max(e->y1, e->y2));
}

void Add_Text_Box_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, char* buffer, int max_length,
                                          int colour, int background, int frame, int* active) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    SVA_ELEMENT* e = New(a, SVA_TEXT_BOX, colour, x1, y1, x2, y2);
    if (!e) return;
    e->text = buffer;
    e->aux = frame;
    e->aux2 = background;
    e->active = active;
    // The editor is handed the element, so the fields are filled in first. It also holds the text
    // box's font, which is set later through Set_Font_of_Last_Text_Box.
    e->data = New_Text_Box_Editor(e, max_length);
    // A text box keeps a margin of 4 pixels instead of 10: x2 = 300 gives a width of at least 304.
    if (x2 + 3 >= a->content_width) a->content_width = x2 + 4;
    if (y2 + 3 >= a->content_height) a->content_height = y2 + 4;
}

// ---- modifiers of the last element ----

void Pin_Last_Picture_of_Scrollable_View_Area(int area) {
    if (SVA_ELEMENT* e = Last_Of(area, SVA_PICTURE_FILE)) e->aux = 1;
}

void Set_Button_Images_of_Last_Element(int area, const TREEVIEW_IMAGE* set, const TREEVIEW_IMAGE* unset) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    SVA_ELEMENT* e = a ? a->last : nullptr;
    if (!e || (e->kind != SVA_CHECK_BUTTON && e->kind != SVA_RADIO_BUTTON)) return;
    // The image for the set state goes to user_data and the one for the unset state to data; both
    // remain the caller's.
    e->user_data = const_cast<TREEVIEW_IMAGE*>(set);
    e->data = const_cast<TREEVIEW_IMAGE*>(unset);
}

void Set_Cursor_of_Last_Click_Area(int area, int cursor) {
    if (SVA_ELEMENT* e = Last_Of(area, SVA_CLICK_AREA)) e->aux = cursor;
}

void Set_Hint_of_Last_Click_Area(int area, const char* text, int font, int colour, int mode) {
    SVA_ELEMENT* e = Last_Of(area, SVA_CLICK_AREA);
    if (!e) return;
    // Releasing the former hint allows repeated calls, and a null text removes the hint.
    std::free(e->second_text);
    e->second_text = Copy_Text(text);
    e->font = font & 0xFFFF;
    e->colour = colour;
    // The two flags use separate bits, so the sum keeps both: font 0x10005 with mode 1 stores font
    // 5 and flags 0x10010.
    e->aux2 = (font & kBold) + (mode == 1 ? 16 : 0);
}

void Set_Visible_Length_of_Last_Text_Field(int area, int n) {
    // The visible length cannot exceed the maximum in aux: asking for 30 on a field of 20 gives
    // 20.
    if (SVA_ELEMENT* e = Last_Of(area, SVA_TEXT_FIELD)) e->y2 = std::min(n, e->aux);
}

void Set_Inactive_Text_of_Last_Field(int area, const char* text) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    SVA_ELEMENT* e = a ? a->last : nullptr;
    if (!e || (e->kind != SVA_FLOAT_FIELD && e->kind != SVA_TEXT_FIELD)) return;
    // Replaces an earlier inactive text; passing null leaves the field without one.
    std::free(e->second_text);
    e->second_text = Copy_Text(text);
}

void Set_Change_Callback_of_Last_Element(int area, SVA_CHANGE_FUNC callback) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    SVA_ELEMENT* e = a ? a->last : nullptr;
    if (!e) return;
    // Other kinds, among them text fields and click areas, drop the callback silently, so a caller
    // gets no sign that it will not be called.
    switch (e->kind) {
    case SVA_CHECK_BUTTON:
    case SVA_RADIO_BUTTON:
    case SVA_FLOAT_FIELD:
    case SVA_CHOICE_LIST:
    case SVA_BITMAP_CHOICE: e->change = callback; break;
    default: break;
    }
}

void Set_Number_Check_of_Last_Float_Field(int area, SVA_NUMBER_CHECK check) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    SVA_ELEMENT* e = a ? a->last : nullptr;
    if (e && e->kind == SVA_FLOAT_FIELD) e->check = check;
}

void Set_Font_of_Last_Text_Box(int area, int font) {
    SVA_ELEMENT* e = Last_Of(area, SVA_TEXT_BOX);
    // The font belongs to the editor rather than the element, so nothing is set when the box has
    // no editor.
    if (e && e->data) static_cast<TEXT_BOX_EDITOR*>(e->data)->font = font;
}

// target goes on serving as the item array, while data marks the same block as owned. The caller
// must not free the items after this call.
void Adopt_Choice_Items_of_Last_Element(int area) {
    // data: the owned item block, freed with the element.
    if (SVA_ELEMENT* e = Last_Of(area, SVA_CHOICE_LIST)) e->data = e->target;
}

// Removes everything from the first mark with this key to the end of the list, later groups
// included. With A, mark 1, B, mark 2, C, key 1 leaves only A. The canvas keeps its size.
void Remove_Group_from_Scrollable_View_Area(int area, int key) {
    SCROLLABLE_VIEW_AREA* a = Used_Slot(area);
    if (!a) return;
    SVA_ELEMENT* before = nullptr;
    SVA_ELEMENT* e = a->first;
    while (e && !(e->kind == SVA_GROUP_MARK && e->aux == key)) {
        before = e;
        e = e->next;
    }
    // An unknown key leaves the list untouched.
    if (!e) return;
    while (e) {
        // The link is read first because the element is gone after Free_Element.
        SVA_ELEMENT* next = e->next;
        Free_Element(e);
        e = next;
    }
    // The list is cut only after the freeing loop, so nothing may walk it in between. Without a
    // predecessor the mark was the first element, and first and last both become null for an empty
    // list.
    if (before) before->next = nullptr;
    else a->first = nullptr;
    a->last = before;
}

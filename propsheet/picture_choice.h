#pragma once
// Picture choice sheets: a small modal sheet on which the user picks one picture of a
// strip, from a row of picture buttons under a title or from a column of picture
// buttons with their texts. The sheet grows out of an anchor with a zoom animation,
// remembers where the mouse was left in it, and closes on a choice or on a click
// outside.
//
// The strip holds the pictures side by side, a cell apart plus 5 pixels (the spacing of
// the buttons), drawn with grey (192, 192, 192) transparent.

struct PICTURE_CHOICE {
    int anchor_x, anchor_y;   // corner of the rectangle the zoom starts from
    int left, top;            // wanted top-left of the sheet
    const char* title;
    int cell_width, cell_height;
    int count;                // pictures and buttons
    const char* const* texts; // per picture: the button comment (and the text beside it)
    const char* strip;        // picture file
};

// The picture chosen (1 .. count); 99 for a click outside the sheet; -1 when the sheet
// was closed (count + 1); any other code of the sheet as it comes.
int Run_Picture_Row_Choice(PICTURE_CHOICE choice);
int Run_Picture_List_Choice(PICTURE_CHOICE choice);
// A button with the 35 x 20 picture of the visual check; returns the button.
int Add_Visual_Check_Button(int x, int y, int code);
// The picture of the visual check button.
inline constexpr const char* VISUAL_CHECK_PICTURE = "optkontr.bmp";
// Seven outlines between the two rectangles, each drawn, held 10 ms and drawn again
// in exclusive-or.
void Zoom_Rect_Animation(int x1, int y1, int x2, int y2, int to_x1, int to_y1, int to_x2, int to_y2);

// The dialog "Tabellenspalte belegen": a start value and an increment for the whole
// column or a range of rows.
#include <cstdio>

#include "core_charset.h"
#include "row_table.h"
#include "row_table_state.h"
#include "screen_text.h"

namespace {

// Event numbers returned by Edit_Prop_Sheet: the first two end the dialog, the others report a
// change of the mode or of a row limit.
enum { kFillOk = 1, kFillCancel = 2, kFillMode = 3, kFillFirst = 4, kFillLast = 5 };
constexpr int kWholeColumn = 1, kRowRange = 2;

void Label(int x0, int y0, int x, int y, const char* text, int font) {
    Draw_Funny_Text_to_PS(x0 + x, y0 + y, text, font, BLACK_CI, 2);
}

void Fill(ROW_TABLE& t, const ROW_TABLE_COLUMN& c, int mode, double start, double increment, double first,
          double last) {
    // number is the row's position from 1, k counts the filled rows, so the start value falls on
    // the first row of the range, not of the table. Start 10, increment 5 and rows 3 to 5 give 10,
    // 15, 20. Multiplying by k avoids the rounding errors that repeated adding would pile up.
    int number = 1, k = 0;
    for (ROW_TABLE_ROW* r = t.head; r; r = r->next, ++number) {
        if (mode == kRowRange && number < first) continue;
        if (mode == kRowRange && number > last) break;
        propsheet::Column_Value(r->data, &c) = start + k * increment;
        ++k;
    }
}

} // namespace

// Returns 0 on each path, so the caller cannot tell OK from cancel by the result.
int Fill_Column_Dialog() {
    propsheet::Row_Tables& s = propsheet::Tables_Of_Rows();
    ROW_TABLE* t = Row_Table_Slot(s.current_table);
    const ROW_TABLE_COLUMN* c = s.current_column;
    if (!t || !c) return 0;
    // The centre is set to the middle of the screen only once; later calls start from the place
    // kept in the state.
    if (!s.fill_placed) {
        s.fill_cx = NPIXEL_X / 2;
        s.fill_cy = NPIXEL_Y / 2;
        s.fill_placed = true;
    }
    // The sheet measures 326 by 238 around the centre. The frame check gets the corners by address
    // and may change them, so all offsets below must use x0 and y0 as they are after it.
    int x0 = s.fill_cx - 163, y0 = s.fill_cy - 119, x1 = s.fill_cx + 163, y1 = s.fill_cy + 119;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Tabellenspalte belegen", 11, 1);
    Label(x0, y0, 21, 60, "anwenden auf", 4096);
    Label(x0, y0, 21, 104, "erste Zeile", 4096);
    Label(x0, y0, 168, 104, "letzte Zeile", 4096);
    Label(x0, y0, 21, 141, "Startwert", 4096);
    Label(x0, y0, 22, 153, "(für erste Zeile)"_ct, 4098);
    Label(x0, y0, 21, 173, "Inkrement", 4096);
    Label(x0, y0, 22, 185, "(Zuwachs für jede weitere Zeile)"_ct, 4098);
    int mode = kWholeColumn;
    double start = 1.0, increment = 0.0, first = 1.0, last = 1000.0;
    const int first_field = Add_Float_to_PS(x0 + 90, y0 + 91, 5, "%5.0f", &first, kFillFirst);
    const int last_field = Add_Float_to_PS(x0 + 237, y0 + 91, 5, "%5.0f", &last, kFillLast);
    // The row limits have no meaning for the whole column, which is the mode the dialog starts in.
    Change_Activity_PS(first_field, -1);
    Change_Activity_PS(last_field, -1);
    Add_Alternativ_Button_to_PS(x0 + 110, y0 + 50, RADIO_BUTTON_LAYOUT, nullptr, kWholeColumn, &mode, kFillMode);
    Add_Alternativ_Button_to_PS(x0 + 110, y0 + 67, RADIO_BUTTON_LAYOUT, nullptr, kRowRange, &mode, kFillMode);
    Label(x0, y0, 128, 61, "gesamte Spalte", 4096);
    Label(x0, y0, 128, 78, "Zeilenausschnitt", 4096);
    char probe[64];
    // Only the length is wanted: the number of characters the column's own format yields for 1.0
    // becomes the size of both value fields.
    const int chars = std::snprintf(probe, sizeof probe, c->format, 1.0);
    Add_Float_to_PS(x0 + 197, y0 + 133, chars, c->format, &start, 0);
    Add_Float_to_PS(x0 + 197, y0 + 165, chars, c->format, &increment, 0);
    Add_Single_Button_to_PS(x0 + 19, y0 + 210, 1, kFillCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + 152, y0 + 210, 1, 0, nullptr, "");
    Add_Single_Button_to_PS(x0 + 285, y0 + 210, 1, kFillOk, nullptr, SYMBOLIC_OK_RASTER, 0);
    msStCu(x0 + 27, y0 + 218);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    int event = 0;
    for (;;) {
        event = Edit_Prop_Sheet();
        if (event == kFillOk || event == kFillCancel) break;
        if (event == kFillMode) {
            const int activity = mode == kRowRange ? 1 : -1;
            Change_Activity_PS(first_field, activity);
            Change_Activity_PS(last_field, activity);
            // Lets a mode change run through the limit check below as if the first row had been
            // edited.
            event = kFillFirst;
        }
        // The limit edited last wins and pulls the other along: first 20 with last 10 makes last
        // 20, while last 5 with first 20 makes first 5. Fill thus gets first <= last.
        if (event == kFillFirst && first > last) {
            last = first;
            Change_Activity_PS(last_field, mode == kRowRange ? 1 : -1); // shows the new value
        } else if (event == kFillLast && first > last) {
            first = last;
        }
    }
    // Asked before the sheet is undefined; adding the shift to the centre makes the next call open
    // where the sheet was moved to.
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    s.fill_cx += dx;
    s.fill_cy += dy;
    Undefine_Prop_Sheet();
    // The sheet edits local variables, so cancelling leaves the table untouched.
    if (event == kFillOk) Fill(*t, *c, mode, start, increment, first, last);
    return 0;
}

/*
 * Builds the columns of factor tables and draws their heads and legend. Initialisation allocates n
 * placeholder columns and sets the count to 0; each add then overwrites the next placeholder and
 * puts it to the right of the columns before it. The capacity n is not stored in the table, so the
 * caller must not add more columns than were allocated. The two head functions place symbol and
 * code from the same column centre, while the legend lists the columns by name, one below the
 * other.
 */
#include "factor_table.h"

#include <algorithm>
#include <cstring>

#include "counted_alloc.h"
#include "mask_helpers.h"
#include "mask_state.h"
#include "screen_text.h"
#include "sketch.h"
#include "ttool_strings.h"

namespace {

constexpr int kBold4096 = 0x11000;

FACTOR_COLUMN Default_Column(int position) {
    FACTOR_COLUMN c{};
    // Each limit is one less than the size of its array, which leaves room for the NUL.
    Copy_String_Bounded(c.name, "Welcher Faktor ?", 100);
    Copy_String_Bounded(c.symbol, "???", 50);
    Copy_String_Bounded(c.index, "", 10);
    Copy_String_Bounded(c.code, "???", 20);
    // 68 is the default width 63 plus the gap 5, so the placeholders adjoin: position 2 starts at
    // 136.
    c.x = 68 * position;
    c.kind = 6;
    c.width = 63;
    c.gap = 5;
    return c;
}

FACTOR_COLUMN* Default_Columns(FACTOR_COLUMN* old, int n) {
    // Without columns the old block is released and null returned; the callers store the result
    // over their old pointer, so none keeps a freed address.
    if (n <= 0) {
        Counted_Free(old);
        return nullptr;
    }
    auto* columns = static_cast<FACTOR_COLUMN*>(Counted_Realloc(old, n * static_cast<int>(sizeof(FACTOR_COLUMN)), 1));
    // Overwrites all n entries, so nothing from an earlier use of the block survives.
    for (int i = 0; i < n; ++i) columns[i] = Default_Column(i);
    return columns;
}

void Reset_Layout(FACTOR_TABLE* t) {
    const int layout[5] = {0, 1, 1, 0, 0};
    std::copy(layout, layout + 5, t->layout);
    t->count = 0;
    t->min_line_end = -1;
}

// The gap does not count towards the centre. Dividing by 2.0 hands the rounding 31.5 for a width
// of 63 instead of a truncated 31.
int Centre_Of(int x, const FACTOR_COLUMN& c) { return x + c.x + Round_Half_Away(c.width / 2.0); }

// A code line entry: grey, in font 4096, centred on cx (shifted by dx).
void Code(int cx, int y, const FACTOR_COLUMN& c, int dx) {
    static const int always = 1;
    if (!c.code[0]) return;
    Add_Label_to_Mask(cx - Round_Half_Away(Mask_Label_Width(c.code) / 2.0) + dx, y, c.code, &always);
}

// A symbol centred on cx: with an index as a centred pair, else by its own width.
void Symbol(int cx, int y, const FACTOR_COLUMN& c) {
    static const int always = 1;
    // Horizontal 4 centres the pair on cx; vertical 2 leaves y unchanged, since only 0 and 4 shift
    // it.
    if (c.index[0]) Add_Aligned_Label_Value_to_Mask(cx, y, c.symbol, c.index, 2, 4, &always);
    else Add_Label_Centred_on_X_to_Mask(cx, y, c.symbol, &always);
}

} // namespace

void Init_Factor_Table(FACTOR_TABLE* table, int n) {
    if (!table) return;
    table->left_width = 0;
    Reset_Layout(table);
    // The present pointer goes into the reallocation, so columns must be null or an earlier
    // allocation before the call.
    table->columns = Default_Columns(table->columns, n);
}

void Init_Factor_Columns(FACTOR_TABLE* table, int n, FACTOR_COLUMN** columns) {
    if (!table || !columns) return;
    Reset_Layout(table);
    // With a null pointer here Add_Factor_Column returns null and the table heads draw no symbols,
    // until the caller assigns the separate columns to the table. Unlike Init_Factor_Table,
    // left_width keeps its value.
    table->columns = nullptr;
    *columns = Default_Columns(*columns, n);
}

FACTOR_COLUMN* Add_Factor_Column(FACTOR_TABLE* table, const char* name, const char* symbol, const char* index,
                                 const char* code, int kind, int width, int gap) {
    if (!table || !table->columns) return nullptr;
    FACTOR_COLUMN& c = table->columns[table->count];
    // Recomputed from the widths and gaps in use, replacing the placeholder's x. With left_width
    // 20 and columns of 63 + 5, the first starts at 28 and the second at 96.
    int x = table->left_width + 8;
    for (int i = 0; i < table->count; ++i) x += table->columns[i].width + table->columns[i].gap;
    c.x = x;
    Copy_String_Bounded(c.name, name, 100);
    Copy_String_Bounded(c.symbol, symbol, 50);
    Copy_String_Bounded(c.index, index, 10);
    Copy_String_Bounded(c.code, code, 20);
    c.kind = kind;
    c.width = width;
    c.gap = gap;
    ++table->count;
    return &c;
}

int Factor_Table_Width(const FACTOR_TABLE* table) {
    if (!table) return 0;
    // The same sum as in Add_Factor_Column, so the width is also the x the next column would get:
    // 20 + 8 + 2 * 68 = 164.
    int w = table->left_width + 8;
    for (int i = 0; i < table->count; ++i) w += table->columns[i].width + table->columns[i].gap;
    return w;
}

void Free_Factor_Columns(FACTOR_TABLE* table) {
    if (!table) return;
    // The count must drop with the columns, because Factor_Table_Width walks count entries without
    // testing the pointer.
    table->count = 0;
    double* block = reinterpret_cast<double*>(table->columns);
    Counted_Free_Double(&block);
    table->columns = nullptr;
}

// Leaves the normal font and black set for the caller, whereas Draw_Factor_Table_Heads restores
// both font and colour.
void Draw_Factor_Column_Heads(int x, int y, int, int count, const FACTOR_COLUMN* columns) {
    if (count <= 0 || !columns) {
        Set_Mask_Font(MASK_FONT_NORMAL);
        return;
    }
    Set_Mask_Font(kBold4096);
    Set_Mask_Text_Color(BLACK_CI);
    for (int i = 0; i < count; ++i) Symbol(Centre_Of(x, columns[i]), y - 31, columns[i]);
    Set_Mask_Font(MASK_FONT_NORMAL);
    Set_Mask_Text_Color(Nearest_Color_Index(160, 160, 164));
    for (int i = 0; i < count; ++i) Code(Centre_Of(x, columns[i]), y - 15, columns[i], 0);
    Set_Mask_Text_Color(BLACK_CI);
    Set_Sketch_Draw_Flag(1);
    const FACTOR_COLUMN& last = columns[count - 1];
    Add_Sketch_Line(x, y - 9, x + last.x + last.width + last.gap, y - 9);
}

int Draw_Factor_Table_Heads(int x, int y, const FACTOR_TABLE* table) {
    const int colour = Get_Mask_Text_Color(), font = Get_Mask_Font();
    const int count = table && table->columns ? table->count : 0;
    bool codes = false;
    // A single column with a code is enough to lift the symbols of all columns from y - 16 to y -
    // 31, so they stay on one line above the codes.
    for (int i = 0; i < count; ++i) codes = codes || table->columns[i].code[0];
    Set_Mask_Font(kBold4096);
    Set_Mask_Text_Color(BLACK_CI);
    for (int i = 0; i < count; ++i) Symbol(Centre_Of(x, table->columns[i]) - 4, codes ? y - 31 : y - 16, table->columns[i]);
    if (codes) {
        Set_Mask_Font(MASK_FONT_NORMAL);
        Set_Mask_Text_Color(Nearest_Color_Index(160, 160, 164));
        for (int i = 0; i < count; ++i) Code(Centre_Of(x, table->columns[i]), y - 15, table->columns[i], -4);
    }
    int end = x + Factor_Table_Width(table);
    // min_line_end is an absolute x, not a width: with x 100 and table width 164 the line ends at
    // 264, or at 300 if min_line_end is 300. For a null table the end is x itself.
    if (table && table->min_line_end >= 1) end = std::max(end, table->min_line_end);
    Set_Sketch_Draw_Flag(1);
    Set_Mask_Text_Color(BLACK_CI);
    Add_Sketch_Line(x, y - 9, end, y - 9);
    Set_Mask_Text_Color(colour);
    Set_Mask_Font(font);
    return font;
}

void Draw_Factor_Legend(int x, int y, int count, const FACTOR_COLUMN* columns) {
    static const int always = 1;
    Set_Mask_Text_Color(Nearest_Color_Index(128, 128, 128));
    Set_Mask_Font(MASK_FONT_NORMAL);
    // The names start at one common offset, so the widest symbol must be found before drawing. It
    // is estimated at 8 per symbol character, 6 per index character and 5 more: 6 and 3 characters
    // give 71; the minimum is 50.
    int e = 50;
    for (int i = 0; i < count; ++i) {
        const FACTOR_COLUMN& c = columns[i];
        if (!c.name[0]) continue;
        e = std::max(e, 8 * static_cast<int>(std::strlen(c.symbol)) + 6 * static_cast<int>(std::strlen(c.index)) + 5);
    }
    for (int i = 0; i < count; ++i) {
        const FACTOR_COLUMN& c = columns[i];
        // Must skip the same columns as the first pass; a column without a name takes up no legend
        // line, because y moves on only after drawing.
        if (!c.name[0]) continue;
        if (c.index[0]) Add_Label_Value_Pair_to_Mask(x, y, c.symbol, c.index, &always);
        else Add_Label_to_Mask(x, y, c.symbol, &always);
        Add_Label_to_Mask(x + e, y, c.name, &always);
        y += 18;
    }
}

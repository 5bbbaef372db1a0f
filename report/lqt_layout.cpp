/*
 * Holds margins, column width and position slots in one Layout object that the functions reach
 * through L(), and converts line counts to centimetres for the LQT_ calls. The margin setters
 * store before they write, so a left margin set with a null file still counts in later line
 * capacities. Storing a position takes a slot, and restoring or freeing it gives the slot back;
 * both restore functions act only on slots marked as used.
 */
#include "lqt_layout.h"

#include <cmath>
#include <cstring>

#include "lqt_records.h"
#include "ttool_output.h"
#include "module_state.h"

namespace {

struct Layout {
    float left = 0.0f;
    float right = 0.0f;
    double text_width = LQT_TEXT_WIDTH_DEFAULT;
    int slots[LQT_POSITION_SLOTS] = {};
};

Layout& L() { return Module_State<Layout>(); }

// Line capacity per 17 cm of the paragraph styles 0..10.
constexpr int kCharsPer17cm[] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
constexpr int kCharsPer17cmOther = 96;

// LQT_setMarginsCM takes both margins at once, so changing one means sending the other again from
// the state.
void Write_Margins(FILE* f) {
    if (f) LQT_setMarginsCM(f, 1, L().left, L().right);
}

bool Valid_Slot(unsigned slot) { return slot < static_cast<unsigned>(LQT_POSITION_SLOTS); }

} // namespace

void Lqt_Set_Left_Margin(FILE* f, double cm) {
    L().left = static_cast<float>(cm);
    Write_Margins(f);
}

void Lqt_Set_Right_Margin(FILE* f, double cm) {
    L().right = static_cast<float>(cm);
    Write_Margins(f);
}

double Lqt_Get_Left_Margin() { return L().left; }
double Lqt_Get_Right_Margin() { return L().right; }

double Lqt_Get_Text_Width() { return L().text_width; }
void Lqt_Set_Text_Width(double cm) { L().text_width = cm; }

int Lqt_Chars_Per_Line(int style) {
    const int capacity = style >= 0 && style <= 10 ? kCharsPer17cm[style] : kCharsPer17cmOther;
    const double width = L().text_width;
    // A zero width would divide by zero below, so the full capacity is returned and the left
    // margin is ignored.
    if (width == 0.0) return capacity;
    // Style 3 with width 17 and left margin 2 gives 125 x 15 / 17 = 110.3, so 110. The right
    // margin has no part in this.
    return static_cast<int>(std::round(capacity * (width - L().left) / width));
}

void Lqt_Move_Lines(FILE* f, double n) {
    if (f) LQT_setYPositionCM(f, 1, static_cast<float>(n * LQT_LINE_CM));
}

void Lqt_Reserve_Lines(FILE* f, double n) {
    if (f) LQT_reserveSpaceCM(f, static_cast<float>(n * LQT_LINE_CM));
}

void Lqt_Reserve_Small_Lines(FILE* f, double n) {
    if (f) LQT_reserveSpaceCM(f, static_cast<float>(n * LQT_SMALL_LINE_CM));
}

void Lqt_Move_CM(FILE* f, double cm) {
    if (f) LQT_setYPositionCM(f, 1, static_cast<float>(cm));
}

void Lqt_Set_Y_Mode4(FILE* f) {
    if (f) LQT_setYPositionCM(f, 4, 0.0f);
}

int Lqt_Trimmed_Length(const char* text) {
    if (!text) return 0;
    // Only blanks are cut, so a tab or newline at the end still counts: "ab  " gives 2.
    int n = static_cast<int>(std::strlen(text));
    while (n > 0 && text[n - 1] == ' ') --n;
    return n;
}

int Lqt_Store_Position(FILE* f) {
    if (!f) return -1;
    // The search starts at 0 on each call, so with slots 0 and 2 in use the next one taken is 1.
    for (int slot = 0; slot < LQT_POSITION_SLOTS; ++slot) {
        if (L().slots[slot]) continue;
        L().slots[slot] = 1;
        LQT_storeYPosition(f, slot);
        return slot;
    }
    Console_Printf("Fehler in 'ilqtwrt': Kein Positionierungsindex mehr frei!\n");
    // A null argument flushes all open output streams, not just one.
    std::fflush(nullptr);
    return -1;
}

void Lqt_Restore_Position(FILE* f, unsigned slot) {
    if (!Valid_Slot(slot)) return;
    // A null file skips the move, yet the slot is released below all the same.
    if (L().slots[slot] && f) LQT_restoreYPosition(f, static_cast<int>(slot));
    L().slots[slot] = 0;
}

void Lqt_Restore_Position_Keep(FILE* f, unsigned slot) {
    if (Valid_Slot(slot) && L().slots[slot] && f) LQT_restoreYPosition(f, static_cast<int>(slot));
}

void Lqt_Free_Position(int slot) {
    // The sign is tested before the cast to unsigned. Freeing clears the mark only and writes
    // nothing.
    if (slot >= 0 && Valid_Slot(static_cast<unsigned>(slot))) L().slots[slot] = 0;
}

void Lqt_Free_All_Positions() {
    for (int& s : L().slots) s = 0;
}

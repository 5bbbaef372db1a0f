/*
 * Prints a stored text list into the report, bare or inside a drawn frame, and then releases it.
 * The framed print works out height and width from the counts in the list, reserves the space,
 * draws the rectangle, moves the left margin in and calls the bare writer, which chooses between
 * lines, notes and aligned cells. A list can be printed once, so its sizes have to be taken before
 * it is written.
 */
#include "lqt_text_list_print.h"

#include "core_charset.h"
#include "lqt_codes.h"
#include "lqt_grafic.h"
#include "lqt_grafic_primitives.h"
#include "lqt_grafic_records.h"
#include "lqt_layout.h"
#include "lqt_list.h"
#include "lqt_paragraph.h"
#include "lqt_records.h"
#include "lqt_text.h"
#include "ttool_output.h"

namespace {

constexpr double kCharWidthCm = 0.18;
constexpr double kBlankLineCm = 0.38;   // a blank entry of a plain list
constexpr double kBlankSpaceCm = 0.19;  // a blank entry of an aligned list
constexpr double kFrameBelowCm = 0.5;   // reserved below the frame
constexpr double kIndentCm = 0.3;       // the list inside its frame

void Write_Aligned(LQT_TEXT_LIST& l, FILE* file) {
    const double* p = Lqt_Text_List_Positions();
    if (l.kind == LQT_TEXT_LIST_TWO_COLUMNS) Lqt_List_Begin2(p[0], p[1]);
    else Lqt_List_Begin3(p[0], p[1], p[2]);
    // entries leaves the blank ones out, so the two counts together give the number of slots.
    for (int i = 0; i < l.entries + l.blanks; ++i) {
        if (l.blank[i]) Lqt_Para_Add_Space(kBlankSpaceCm);
        else Lqt_List_Cell(file, "%s", l.texts[i]);
    }
    Lqt_List_End(file);
    l.kind = LQT_TEXT_LIST_PLAIN;
}

void Write_Entry(const char* entry, int slot, int type, FILE* file) {
    // The indent of a "+" entry equals the visible width of the mark it replaces. Slots holding
    // "A", "+B", a blank and "C" show the numbers 0 and 3, because continuations and blanks use up
    // a slot too.
    if (entry[0] == '+') {
        const char* rest = entry + 1;
        switch (type) {
        case LQT_TEXT_LIST_BULLETS: Fprintf_If_Open(file, "   %s\n", rest); break;
        case LQT_TEXT_LIST_NUMBERED: Fprintf_If_Open(file, "    %s\n", rest); break;
        case LQT_TEXT_LIST_MARKED: Fprintf_If_Open(file, "     %s !\n", rest); break;
        case LQT_TEXT_LIST_NOTES: break;
        default: Fprintf_If_Open(file, " %s\n", rest); break;
        }
        return;
    }
    switch (type) {
    case LQT_TEXT_LIST_BULLETS:
        Fprintf_If_Open(file, " " LQT_IC_SUPERSCRIPT "o" LQT_IC_REGULAR " %s\n"_ct, entry);
        break;
    case LQT_TEXT_LIST_NUMBERED: Fprintf_If_Open(file, " %2d %s\n", slot, entry); break;
    case LQT_TEXT_LIST_MARKED: Fprintf_If_Open(file, " >>> %s !\n", entry); break;
    case LQT_TEXT_LIST_NOTES: Lqt_Note(file, "%s", entry); break;
    default: Fprintf_If_Open(file, " %s\n", entry); break;
    }
}

void Write_Plain(const LQT_TEXT_LIST& l, int type, FILE* file) {
    const bool block = type < LQT_TEXT_LIST_NOTES;
    const int total = l.entries + l.blanks;
    if (block) Fprintf_If_Open(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    for (int i = 0; i < total; ++i) {
        if (l.blank[i]) Fprintf_If_Open(file, " \n");
        else Write_Entry(l.texts[i], i, type, file);
    }
    if (block) Fprintf_If_Open(file, "#END_OF_TEXT\n");
}

double Frame_Height(const LQT_TEXT_LIST& l, double line_cm) {
    // The divisions keep fractions: 5 entries and 1 blank in two columns on 0.38 cm lines give
    // (2.5 + 0.8) x 0.38 + 0.19 = 1.444 cm.
    switch (l.kind) {
    case LQT_TEXT_LIST_TWO_COLUMNS: return (l.entries / 2.0 + 0.8) * line_cm + l.blanks * kBlankSpaceCm;
    case LQT_TEXT_LIST_THREE_COLUMNS: return (l.entries / 3.0 + 0.8) * line_cm + l.blanks * kBlankSpaceCm;
    default: return (l.entries + 0.8) * line_cm + l.blanks * kBlankLineCm;
    }
}

// The rectangle at the writing position; the position is kept in a slot and taken
// back, so the list that follows is written inside the rectangle.
void Draw_Frame(FILE* file, double width, double height) {
    const int slot = Lqt_Store_Position(file);
    Lqt_Grafic_Begin_Uniform(file, 0, 0, width, height, 1, 0, static_cast<const LQT_GRAFIC_CAPTION*>(nullptr));
    Lqt_Grafic_Rect_Outline(0, 0, width, height);
    Lqt_Grafic_Rec_End();
    // A negative slot means no position was kept, so there is none to go back to.
    if (slot >= 0) Lqt_Restore_Position(file, static_cast<unsigned>(slot));
    LQT_setYPositionCM(file, 1, static_cast<float>(kBlankSpaceCm));
}

void Print_Framed(FILE* file, int index, double width_cm, bool notes) {
    // The sign is checked before the cast, which would turn -1 into a huge index.
    LQT_TEXT_LIST* l = index >= 0 ? Lqt_Text_List(static_cast<unsigned>(index)) : nullptr;
    if (!l || !l->used) return;
    // Must come before the write, which sets an aligned list back to plain and releases it.
    const double height = Frame_Height(*l, notes ? LQT_SMALL_LINE_CM : LQT_LINE_CM);
    // A widest entry of 40 characters gives 7.2 cm.
    const double width = width_cm < 0 ? l->widest * kCharWidthCm : width_cm;
    LQT_reserveSpaceCM(file, static_cast<float>(height + kFrameBelowCm));
    if (file) Draw_Frame(file, width, height);
    const double left = Lqt_Get_Left_Margin();
    Lqt_Set_Left_Margin(file, left + kIndentCm);
    Lqt_Text_List_Write(static_cast<unsigned>(index), notes ? LQT_TEXT_LIST_NOTES : 0, file);
    Lqt_Set_Left_Margin(file, left);
}

void Print_Plain_Framed(FILE* file, int index, double width_cm) { Print_Framed(file, index, width_cm, false); }

// The comma expression calls the setter while the constant is initialised and then yields true, so
// the framed print needs no separate set-up call.
[[maybe_unused]] const bool kPrinterInstalled = (Set_Lqt_Text_List_Printer(&Print_Plain_Framed), true);

} // namespace

// Named in the report library's link options: every program that links the report
// takes this file, and with it the framed print installed above.
extern "C" void j7_report_text_list_printer() {}

void Lqt_Text_List_Write(unsigned index, int type, FILE* file) {
    LQT_TEXT_LIST* l = Lqt_Text_List(index);
    if (!l || !l->used) return;
    if (file) {
        if (l->kind == LQT_TEXT_LIST_PLAIN) Write_Plain(*l, type, file);
        else Write_Aligned(*l, file);
    }
    // Released with or without a file; another write of this index does nothing until the list is
    // marked used again.
    l->used = 0;
}

void Print_Lqt_Text_List_Notes(FILE* file, int index, double width_cm) { Print_Framed(file, index, width_cm, true); }

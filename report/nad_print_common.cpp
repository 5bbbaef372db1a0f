/*
 * Writes the text blocks and layout records that the annex prints have in common, so that a print
 * becomes a sequence of calls on one open file. A title is a closed block of its own, while the
 * clause table head leaves its block open: the caller adds clause, meaning and factor lines and
 * then writes the end marker. The column functions share one position slot, so the store must come
 * before the move to the right column, and the margins stay shifted until the columns are ended.
 */
#include "nad_print_common.h"

#include <cstdio>

#include "lqt_codes.h"
#include "lqt_records.h"
#include "nad_list.h"
#include "nad_standards.h"
#include "ttool_output.h"

namespace {

constexpr int kClauseWidth = 13;
constexpr int kColumnSlot = 4;
constexpr float kSecondColumnCM = 11.0f;
// Height of the right column's three tables, moved back up after them.
constexpr float kSecondColumnEndCM = -6.2f;

} // namespace

void Nad_Print_Begin(FILE* f) {
    LQT_setFlags(f, kPrintFlags);
    LQT_setMarginsCM(f, 1, 0.0f, 0.0f);
    LQT_reserveSpaceCM(f, kPrintReserveCM);
}

void Nad_Print_Selected_Heading(FILE* f) {
    Fprintf_If_Open(f, "#SHOWTABLE\n1 1 0\n");
    Fprintf_If_Open(f, "%s", " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"_ct);
    Fprintf_If_Open(f, " %s\n", NAD_Current_Name());
    Fprintf_If_Open(f, "0 0 -1 -1\n");
    Fprintf_If_Open(f, "#END_OF_TEXT\n");
    LQT_setYPositionCM(f, 1, kTitleMoveCM);
}

namespace {

void Standard_Title(FILE* f, unsigned standard_code, bool with_annex) {
    Fprintf_If_Open(f, "#SHOWTABLE\n0 0 1\n");
    Fprintf_If_Open(f, " %s", NAD_Standard_Name(standard_code, 0, 0));
    if (with_annex) Fprintf_If_Open(f, ", NA %s", NAD_Current_Name());
    Fprintf_If_Open(f, "\n");
    Fprintf_If_Open(f, "0 0 -1 -1\n");
    Fprintf_If_Open(f, "#END_OF_TEXT\n");
    LQT_setYPositionCM(f, 1, kTitleMoveCM);
}

} // namespace

void Nad_Print_Standard_Title(FILE* f, unsigned standard_code) { Standard_Title(f, standard_code, true); }

void Nad_Print_Standard_Name_Title(FILE* f, unsigned standard_code) { Standard_Title(f, standard_code, false); }

void Nad_Print_Clause_Table_Head(FILE* f) {
    Fprintf_If_Open(f, "#SHOWTABLE\n0 0 0\n");
    Fprintf_If_Open(f, "1 0 -1 -1 2\n 12 42\n");
    Fprintf_If_Open(f, " Kapitel      Wert                          Bedeutung\n");
}

void Nad_Print_Clause_Row(FILE* f, const char* clause, const char* value, const char* meaning) {
    Fprintf_If_Open(f, " %-*s%s", kClauseWidth, clause, value);
    if (meaning && *meaning) {
        // A value with 20 visible characters gives used = 34 and 10 blanks. One with 30 gives 44,
        // which is no longer below the column, so a single blank keeps value and meaning apart.
        const int used = 1 + kClauseWidth + MT_String_Length(value);
        const int blanks = used < NAD_PRINT_MEANING_COLUMN ? NAD_PRINT_MEANING_COLUMN - used : 1;
        Fprintf_If_Open(f, "%*s%s", blanks, "", meaning);
    }
    Fprintf_If_Open(f, "\n");
}

void Nad_Print_Meaning_Line(FILE* f, const char* meaning) {
    Fprintf_If_Open(f, "%*s%s\n", NAD_PRINT_MEANING_COLUMN, "", meaning);
}

void Nad_Print_Factor_Line(FILE* f, const char* index, double value, const char* meaning) {
    char symbol[32];
    std::snprintf(symbol, sizeof symbol, "γ" LQT_IC_SUBSCRIPT "%s" LQT_IC_REGULAR ""_ct, index);
    // The precision cuts the symbol at 11 bytes, and the inline codes count towards them, so the
    // index has to stay short for the code back to regular text to survive.
    Fprintf_If_Open(f, "              %-11.11s = %-5.2lf               %-40s\n", symbol, value, meaning);
}

void Nad_Print_Column_Store(FILE* f) { LQT_storeYPosition(f, kColumnSlot); }

void Nad_Print_Second_Column(FILE* f) {
    LQT_restoreYPosition(f, kColumnSlot);
    LQT_setMarginsCM(f, 1, kSecondColumnCM, 0.0f);
}

void Nad_Print_Columns_End(FILE* f) {
    LQT_setMarginsCM(f, 1, 0.0f, 0.0f);
    LQT_setYPositionCM(f, 1, kSecondColumnEndCM);
}

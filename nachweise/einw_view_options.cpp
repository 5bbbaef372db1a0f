/*
 * Runs two modal sheets that follow one pattern: define the sheet at its stored centre, fill it,
 * activate it, loop until OK or cancel, close it. Model data is written only after OK, so cancel
 * leaves the view standard and the group names as they were. After OK, the page on display is
 * opened again if it depends on the changed value: the action page for the standard, the load case
 * page for the group names.
 */
#include "einw_view_options.h"

#include <cstring>
#include <vector>

#include "core_charset.h"
#include "einw_lookup.h"
#include "einw_manager_state.h"
#include "einw_page_einwirkung.h"
#include "einw_pages.h"
#include "einw_sheet_frame.h"
#include "einwirkungen.h"
#include "module_state.h"
#include "ps_lists.h"
#include "screen_text.h"
#include "textfile_trim.h"

namespace {

struct Centres {
    EINW_SHEET_CENTRE view;
    EINW_SHEET_CENTRE groups;
};
Centres& C() { return Module_State<Centres>(); }

// A code outside 0 to 5 still gets a text, so every offered standard keeps its own row and row
// numbers stay equal to positions in the list of codes.
const char* Standard_Text(int code) {
    switch (code) {
    case 0: return "DIN 1055-100 bzw. Eurocode";
    case 1: return "Eurocode";
    case 2: return "DIN 18800";
    case 3: return "DIN 1045 (1988)";
    case 4: return "DIN 1052 (1988)";
    case 5: return "DIN 1072 bzw. Brückenbau"_ct;
    default: return "?????";
    }
}

// Cancel, help and OK in a row from x; returns nothing, the codes are the sheet's.
void Add_Sheet_Buttons(int x, int y, const char* help_key) {
    Add_Single_Button_to_PS(x, y, 1, EINW_SHEET_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x + 36, y, 1, 0, nullptr, help_key);
    Add_Single_Button_to_PS(x + 72, y, 1, EINW_SHEET_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(EINW_SHEET_CANCEL);
}

// Runs the sheet until OK or cancel.
int Run_Sheet() {
    int code = 0;
    // Any other code the sheet returns just sends the user back into it.
    do code = Edit_Prop_Sheet();
    while (code != EINW_SHEET_OK && code != EINW_SHEET_CANCEL);
    return code;
}

// The width of a text in the sheet's font.
int Pixels(const char* text) {
    int rect[4] = {0, 0, 0, 0};
    return pxQTxX(text, -1, rect);
}

} // namespace

void Einw_View_Options_Sheet() {
    const std::vector<int> norms = Einw_Manager_Args().norms;
    const EINW_SHEET_RECT r = Define_Einw_Sheet(C().view, 254, 189, "Darstellungsoptionen", 6);
    // This is a row position, not a standard's code; a standard that is not offered falls back to
    // the first row.
    int selection = Einw_Offered_Position(norms, Einw_View_Standard);
    if (selection < 0) selection = 0;
    const int list = Add_Stringlist_to_PS(r.left + 12, r.top + 44, 1, 3, 30, 6, 0, &selection);
    for (int code : norms) Fill_Stringlist_of_PS(list, Standard_Text(code), BLACK_CI);
    Add_Sheet_Buttons(r.left + 144, r.top + 155, "XEINW_VIEW");
    Activate_Prop_Sheet();
    // The two lines above the list and the one below it form a single sentence, with the chosen
    // standard in the middle.
    Einw_Sheet_Text(r.left + 12, r.top + 24, "Die Eigenschaften der Einwirkungen", RFONT_NORMAL, BLACK_CI);
    Einw_Sheet_Text(r.left + 12, r.top + 38, "werden dargestellt, wie sie nach", RFONT_NORMAL, BLACK_CI);
    Einw_Sheet_Text(r.left + 12, r.top + 170, "berücksichtigt werden."_ct, RFONT_NORMAL, BLACK_CI);
    const int code = Run_Sheet();
    Close_Einw_Sheet(C().view);
    if (code != EINW_SHEET_OK) return;
    // Turns the row back into its code: with norms {0, 2, 5}, row 2 stores 5. A row outside the
    // list, as with empty norms, stores 0.
    Einw_View_Standard =
        selection >= 0 && selection < static_cast<int>(norms.size()) ? norms[static_cast<size_t>(selection)] : 0;
    Set_Einw_Kind_Button_Texts(0);
    if (Einw_Page_Area().shown == Einw_Page::Einwirkung && Einw_Current.einwirkung) {
        // Kept in a local so that reopening does not depend on what hiding the page does to
        // Einw_Current.
        EINW_DATA* action = Einw_Current.einwirkung;
        Hide_Einwirkung_Page();
        Edit_Einwirkung_Page(action);
    }
}

void Edit_Altgroup_Texts_Sheet() {
    const EINW_SHEET_RECT r = Define_Einw_Sheet(C().groups, 386, 236, "Bezeichnungen der alternativen Gruppen", 4);
    const int table = Add_Tabel_to_PS(r.left + 10, r.top + 10, r.right - 10, r.top + 192, 0);
    Add_Text_Column_to_Tabel(table, "", 1);
    Add_Text_Column_to_Tabel(table, "", 40);
    const char* letters[EINW_GROUP_COUNT];
    const char* names[EINW_GROUP_COUNT];
    static const char* const kLetters[EINW_GROUP_COUNT] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    for (int g = 0; g < EINW_GROUP_COUNT; ++g) {
        letters[g] = kLetters[g];
        names[g] = Get_Altgroup_Text(g);
    }
    Fill_Text_Column_of_Tabel(table, 0, letters, EINW_GROUP_COUNT);
    Fill_Text_Column_of_Tabel(table, 1, names, EINW_GROUP_COUNT);
    Set_Column_of_Tabel_Readonly(table, 0);
    Add_Sheet_Buttons(r.right - 118, r.bottom - 34, "XEINW_ALTGROUPTEXT");
    Activate_Prop_Sheet();
    const int code = Run_Sheet();
    if (code == EINW_SHEET_OK) {
        for (int g = 0; g < EINW_GROUP_COUNT; ++g) {
            const char* typed = Get_Text_Column_of_Tabel(table, 1, g);
            Set_Altgroup_Text(g, Trim_Copy(typed ? typed : ""));
            char* text = Altgroup_Texts[g];
            // Cuts the stored text in place, one char at a time from the end, until it fits the
            // pixel limit or only 3 chars remain. This runs before the sheet is closed, since the
            // width is measured in the sheet's font.
            for (size_t n = std::strlen(text); n > 3 && Pixels(text) > EINW_GROUP_TEXT_PIXELS; --n) text[n - 1] = '\0';
        }
    }
    Close_Einw_Sheet(C().groups);
    if (code == EINW_SHEET_OK && Einw_Page_Area().shown == Einw_Page::Lastfall && Einw_Current.lastfall)
        Edit_Lastfall_Page(Einw_Current.lastfall);
}

/*
 * Builds the page that reports how many program hints are switched off and offers a button to
 * switch them on again. The button sets a flag in the module state, and the next build of the page
 * turns that flag into switches before it counts, so the text matches the new state. The flags
 * handed to the page elements live in that state because the button writes to its flag after this
 * function has returned.
 */
#include "program_hints.h"

#include <cstdio>
#include <string>

#include "core_charset.h"
#include "mask_helpers.h"
#include "mask_state.h"
#include "module_state.h"
#include "screen_text.h"
#include "sketch.h"
#include "ttool_words.h"
#include "view_area.h"

namespace {

constexpr int kHints = 4;

struct Hints_Page {
    int reactivate = 0; // set by the button
    // Fixed values whose addresses tell an element whether it is enabled.
    int on = 1, off = 0;
};

Hints_Page& Page() { return Module_State<Hints_Page>(); }

// x of a text centred in the page width.
int Centred(int page_width, const char* text) {
    // The text is measured in the normal mask font, which is released again afterwards. Three
    // pixels are added to a width above 0: a text of 97 on a page of 400 starts at 150.
    Pop_RFont(MASK_FONT_NORMAL);
    const int w = Coded_Text_Width(text);
    Push_RFont();
    return Round_Half_Away((page_width - (w > 0 ? w + 3 : 0)) / 2.0);
}

} // namespace

int Draw_Program_Hints_Page(int area, int* switches, int page_width) {
    Begin_Mask_Area(area);
    Hints_Page& p = Page();
    if (p.reactivate == 1)
        for (int i = 0; i < kHints; ++i) switches[i] = 1;
    // Cleared after use, so that one press acts once and hints switched off later stay off.
    p.reactivate = 0;
    int d = 0;
    for (int i = 0; i < kHints; ++i) d += switches[i] == 0;
    Set_Mask_Font(MASK_FONT_NORMAL);
    Set_Mask_Text_Color(BLACK_CI);
    // The total is written here as a literal 4 and has to change together with kHints. Counts of 0
    // and 1 both take the singular.
    const std::string line1 = std::string("Von insgesamt ") + Count_Word(4) + " möglichen Programmhinweisen "_ct +
                              (d < 2 ? "ist" : "sind");
    Add_Label_to_Mask(Centred(page_width, line1.c_str()), 50, line1.c_str(), &p.on);
    const char* count = Count_Word(d);
    Set_Mask_Text_Color(Nearest_Color_Index(0, 95, 0));
    Add_Bold_Text_to_Mask(Centred(page_width, count), 75, count, &p.on);
    Set_Mask_Text_Color(BLACK_CI);
    Add_Label_to_Mask(Centred(page_width, "deaktiviert."), 100, "deaktiviert.", &p.on);
    char caption[64];
    std::snprintf(caption, sizeof caption, "%d %s wieder aktivieren", d, d < 2 ? "Hinweis" : "Hinweise");
    // With no hint switched off, the button gets the off flag, since there is nothing to
    // reactivate.
    Add_Bitmap_Button_to_Scrollable_View_Area(area, Round_Half_Away((page_width - 212) / 2.0), 130, 212, 21,
                                              PROGRAM_HINTS_BUTTON_PICTURE, 0, Nearest_Color_Index(255, 251, 240),
                                              MASK_CLICK_CURSOR, caption, 1, &p.reactivate, d >= 1 ? &p.on : &p.off);
    // Left edge of the explanation text. On a page of 400 it is 17.5, rounded to 18, and the frame
    // runs from 15 to 380.
    const int L = Round_Half_Away((page_width - 365) / 2.0);
    Set_Mask_Bg_Color(Nearest_Color_Index(240, 240, 240));
    Add_Sketch_Filled_Rect(L - 3, 202, L + 362, 262);
    Set_Mask_Text_Color(Nearest_Color_Index(0, 95, 0));
    Set_Sketch_Draw_Flag(1);
    Add_Sketch_Rect_Outline(L - 3, 202, L + 362, 262);
    Set_Mask_Bg_Color(Nearest_Color_Index(255, 251, 240));
    // This patch spans the frame's top line at 202 and interrupts it for the heading, so it has to
    // come after the outline and before the heading.
    Add_Sketch_Filled_Rect(L + 2, 210, L + 5 + Mask_Label_Width("Programmhinweise") + 3, 195);
    Add_Bold_Text_to_Mask(L + 5, 205, "Programmhinweise", &p.on);
    static const char* const kLines[4] = {
        "Programmhinweise machen den Anwender darauf aufmerksam, dass die",
        "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
        "entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen"_ct,
        "führen."_ct,
    };
    int result = 0;
    for (int i = 0; i < 4; ++i) result = Add_Small_Text_to_Mask(L + 5, 221 + 10 * i, kLines[i], &p.on);
    return result;
}

/*
 * Leads the user through two pages and then generates a load structure from the scheme picked
 * there. Lastschema_Assistent registers the schemes and alternates Choice_Page and Input_Page
 * until the user cancels or finishes; both return the code of the button that ended them.
 * Choice_Page turns the list position Lastschema_Current into the slot Lastschema_Chosen, which
 * Input_Page and the final generate call use as an index. The pages share a remembered centre, so
 * the second opens where the first was left.
 */
#include "lastschema_assistent.h"

#include "core_charset.h"
#include "einw_tree.h"
#include "lastschema.h"
#include "module_state.h"
#include "ps_lists.h"
#include "screen_text.h"
#include "view_area.h"

int Lastschema_Chosen = -1;

namespace {

// Outlives a run of the assistant; x and y hold a position once `set` is true.
struct Assistant_Centre {
    bool set = false;
    int x = 0, y = 0;
};
Assistant_Centre& Centre() { return Module_State<Assistant_Centre>(); }

struct Frame {
    int left, top, right, bottom;
};

// Frames and defines a page around the remembered centre.
Frame Define_Page() {
    Assistant_Centre& c = Centre();
    // The offsets make a page of 331 by 420 pixels: a centre of (400, 300) gives left 234, top 90,
    // right 565, bottom 510.
    Frame f{c.x - 166, c.y - 210, c.x + 165, c.y + 210};
    Check_Prop_Sheet_Frames(&f.left, &f.top, &f.right, &f.bottom);
    // The check gets the edges by address and may shift them, so the centre is worked back with
    // the same offsets 166 and 210; other numbers would make the page creep at every opening.
    c.x = f.left + 166;
    c.y = f.top + 210;
    Define_Prop_Sheet(f.left, f.top, f.right, f.bottom, 1, 0, "Assistent zur Laststrukturierung", 8, 1);
    // Esc and the window's close button cancel like "abbrechen".
    Set_Windows_Break_Button(LASTSCHEMA_CANCEL);
    return f;
}

// Adds the user's move of the page to the centre and closes it.
void Close_Page(const int& dx, const int& dy) {
    Centre().x += dx;
    Centre().y += dy;
    Undefine_Prop_Sheet();
}

// A button with a coloured caption on the environment's button face (colour -5).
void Caption_Button(int x, int y, int code, const char* caption, int text_colour) {
    Set_Colors_to_Button_PS(Add_Single_Button_to_PS(x, y, 1, code, caption, nullptr, 0), text_colour, -5);
}

// The slot at a position among the offered schemes, -1 when there is none.
int Offered_Slot(int position) {
    // n counts the offered slots passed so far. With slots 0, 2 and 3 offered, position 1 passes
    // slot 0 (n becomes 1), skips slot 1 and returns 2.
    int n = 0;
    for (int slot = 0; slot < LASTSCHEMA_SLOTS; ++slot)
        if (Lastschema_Offered(slot) && n++ == position) return slot;
    return -1;
}

int Offered_Count() {
    int n = 0;
    for (int slot = 0; slot < LASTSCHEMA_SLOTS; ++slot) n += Lastschema_Offered(slot);
    return n;
}

// Clears the box first, since the previous text may have had more lines. Slots 0 and 2 have a
// text; for other slots, and for -1, the box stays empty.
void Draw_Description(const Frame& f, int dx, int dy, int box_top) {
    pxFgc(MENUE_CI);
    pxRect(f.left + 5 + dx, box_top + dy, f.left + 326 + dx, box_top + 99 + dy);
    const int slot = Offered_Slot(Lastschema_Current);
    static const char* const kBuilding[] = {"Für Stahlbetonbauten oder gemischte Systeme"_ct,
                                            "mit Stahlbetonanteilen, die nach DIN 1055-100",
                                            "oder Eurocode überlagert werden müssen. Auch"_ct,
                                            "für Stahlbaukonstruktionen gemäß DIN 18800,"_ct,
                                            "die nach DIN 1055-100 überlagert werden sollen."_ct};
    static const char* const kSteel[] = {"Für Stahlkonstruktionen gemäß DIN 18800, die"_ct,
                                         "nach den Regeln der DIN 18800 überlagert wer-"_ct,
                                         "den sollen. Auch für Holzbauten und gemischte"_ct, "Systeme ohne Stahlbetontragglieder."};
    const char* const* lines = slot == 0 ? kBuilding : slot == 2 ? kSteel : nullptr;
    const int n = slot == 0 ? 5 : slot == 2 ? 4 : 0;
    for (int i = 0; i < n && lines; ++i)
        Draw_Funny_Text_to_PS(f.left + 12 + dx, box_top + 18 + 15 * i + dy, lines[i], RFONT_NORMAL, BLACK_CI, 0);
}

// Page 1: the choice of a scheme. Returns the code that left it.
int Choice_Page() {
    const int buffer = pxBuff(-1);
    const Frame f = Define_Page();
    static const char* const kIntro[] = {"Es sind zur Zeit weder Einwirkungen noch", "Lastfälle definiert. Dieser Assistent will"_ct,
                                         "Ihnen dabei helfen, aus wenigen Angaben", "eine Grundstruktur für die Belastung zu"_ct,
                                         "generieren. Diese Struktur kann später"_ct, "nach Belieben verändert werden."_ct};
    // 28 characters: the longest scheme name, "Eisenbahnbrücken (EC1/FB101)", shows whole.
    const int list = Add_Stringlist_to_PS(f.left + 20, f.top + 150, 1, 3, 28, 5, 10, &Lastschema_Current);
    // Same order and same filter as in Offered_Slot, so a row's number in the list is the position
    // that function expects.
    for (int slot = 0; slot < LASTSCHEMA_SLOTS; ++slot)
        if (Lastschema_Offered(slot)) Fill_Stringlist_of_PS(list, Lastschema_Slots[slot].name, BLACK_CI);
    Caption_Button(f.left + 20, f.bottom - 40, LASTSCHEMA_CANCEL, "abbrechen", Nearest_Color_Index(255, 0, 0));
    Caption_Button(f.right - 110, f.bottom - 40, LASTSCHEMA_NEXT, "weiter   ", -7);
    Activate_Prop_Sheet();
    pxBuff(buffer);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    for (int i = 0; i < 6; ++i)
        Draw_Funny_Text_to_PS(f.left + 16 + dx, f.top + 28 + 15 * i + dy, kIntro[i], RFONT_NORMAL, BLACK_CI, 0);
    Draw_Funny_Text_to_PS(f.left + 16 + dx, f.top + 140 + dy, "Wählen Sie ein Lastschema"_ct, RFONT_NORMAL, BLACK_CI, 0);
    const int box_top = f.top + 250;
    int r = 0;
    // The text is drawn anew before each wait, so it follows the selection in Lastschema_Current.
    for (;;) {
        Draw_Description(f, dx, dy, box_top);
        r = Edit_Prop_Sheet();
        if (r == LASTSCHEMA_CANCEL) break;
        // "weiter" needs a scheme at the chosen position; without one the page stays.
        if (r == LASTSCHEMA_NEXT && Offered_Slot(Lastschema_Current) >= 0) break;
    }
    Close_Page(dx, dy);
    // After "weiter" this is a valid slot, as the loop has checked; after a cancel it may be -1,
    // and page 2 must not be opened with it.
    Lastschema_Chosen = Offered_Slot(Lastschema_Current);
    return r;
}

// Page 2: the chosen scheme's input page. Returns the code that left it.
int Input_Page() {
    const int buffer = pxBuff(-1);
    const Frame f = Define_Page();
    Add_Escape_Area_to_PS(f.left + 24, f.top + 53, f.left + 300, f.top + 363, 1, LASTSCHEMA_AREA);
    const int area = Create_Scrollable_View_Area(f.left + 24, f.top + 53, f.left + 320, f.top + 363, 0, 1);
    const LASTSCHEMA& scheme = Lastschema_Slots[Lastschema_Chosen];
    // A negative area means there is no view: the page then shows its buttons alone and the
    // scheme's input page is never called.
    if (area >= 0) scheme.input_sheet(area, 1);
    Caption_Button(f.left + 20, f.bottom - 40, LASTSCHEMA_CANCEL, "abbrechen", Nearest_Color_Index(255, 0, 0));
    Caption_Button(f.left + 125, f.bottom - 40, LASTSCHEMA_BACK, "zurück   "_ct, Nearest_Color_Index(0, 131, 255));
    Caption_Button(f.right - 110, f.bottom - 40, LASTSCHEMA_NEXT, "fertig   ", -7);
    Activate_Prop_Sheet();
    if (area >= 0) Show_Scrollable_View_Area(area);
    pxBuff(buffer);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    int r = 0;
    for (;;) {
        r = Edit_Prop_Sheet();
        if (r == LASTSCHEMA_AREA && area >= 0) {
            Handle_Scrollable_View_Area_Event(area);
            // Mode 0 comes after the view has handled the event, so the scheme can fit its page to
            // values the event changed.
            scheme.input_sheet(area, 0);
        } else if (r >= LASTSCHEMA_CANCEL && r <= LASTSCHEMA_BACK) {
            break;
        }
    }
    if (area >= 0) Free_Scrollable_View_Area(area);
    Close_Page(dx, dy);
    return r;
}

} // namespace

void Lastschema_Assistent() {
    Assistant_Centre& c = Centre();
    if (!c.set) {
        c.x = NPIXEL_X / 2;
        c.y = NPIXEL_Y / 2;
        c.set = true;
    }
    // Must come before the count: an unregistered slot has no input page and so is not offered.
    Register_All_Lastschemata();
    if (Offered_Count() == 0) return;
    // Cancelled, the assistant changes nothing: not even the scheme the list showed last
    // (which the settings store).
    const int shown = Lastschema_Current;
    // "zurück" matches neither test below and starts the loop again with page 1.
    for (;;) {
        int r = Choice_Page();
        if (r != LASTSCHEMA_CANCEL) r = Input_Page();
        if (r == LASTSCHEMA_CANCEL) {
            Lastschema_Current = shown;
            return;
        }
        if (r == LASTSCHEMA_NEXT) break;
    }
    Lastschema_Slots[Lastschema_Chosen].generate();
    Build_Einw_Tree(0);
    if (TREEVIEW* tree = Get_Einw_Tree()) redrawTreeView(tree);
}

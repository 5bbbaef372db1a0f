// The transfer dialog "Übernahmemodus" of the generation-rule sheet.
#include <cstdio>
#include <initializer_list>
#include <string>

#include "core_charset.h"
#include "lkom_limits.h"
#include "lkom_overview.h"
#include "lkomgen.h"
#include "lkomgen_sheet.h"
#include "message_window.h"
#include "module_state.h"
#include "nchw_globals.h"
#include "nchw_icons.h"
#include "nchw_pages.h"
#include "nchw_sheet_place.h"
#include "ps_lists.h"
#include "screen_text.h"

namespace {

// The two values double as positions in the choice list: the dialog fills in "Generierung jetzt
// durchführen" first and the storing entry second, and the list works on the variable compared
// with these constants. Order and values must change together.
constexpr int kTransferNow = 0;
constexpr int kTransferStore = 1;
// The library's settings word switches storing rules off.
constexpr int kNoStoredRules = 0x800;

// The place outlives one call of the dialog: it is read when the sheet's rectangle is set and
// written back after the loop, also when the user cancels.
NCHW_SHEET_PLACE& Transfer_Place() { return Module_State<NCHW_SHEET_PLACE>(); }

// The lines go through "%s", so a percent sign in a text is printed and not taken as a format.
void Transfer_Message(std::initializer_list<const char*> lines) {
    Init_Message();
    for (const char* line : lines) Fill_Message("%s", line);
    Draw_Message();
}

// More collectives than may be put in directly: the number, the limit and the way on.
void Too_Many_Message(int n, int limit, bool store_possible) {
    // store_possible changes just the closing lines: with it they offer saving the rule as a way
    // on, without it only a smaller choice of load cases or actions.
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(2, 1, 10, 20);
    for (const char* line : {"Es ergeben sich zu viele", "Lastkollektive für die"_ct, "ausgewählte Methode!"_ct})
        Fill_Message("%s", line);
    const std::string count = "Es sind " + std::to_string(n) + "; direkt übernommen werden höchstens "_ct +
                              std::to_string(limit) + ".";
    Fill_Message("%s", count.c_str());
    Fill_Message("%s", store_possible ? "Speichern Sie die Generierungsvorschrift oder"
                                      : "Wählen Sie weniger Lastfälle oder Einwirkungen"_ct);
    Fill_Message("%s", store_possible ? "wählen Sie weniger Lastfälle oder Einwirkungen."_ct : "für die Generierung aus."_ct);
    Draw_Message();
}

// y belongs to the first line, each further line stands 14 pixels lower. The five lines of an
// explanation starting at 276 thus end at 276 + 4 * 14 = 332, just inside the field that is
// cleared down to 334.
void Transfer_Lines(int x, int y, std::initializer_list<const char*> lines) {
    pxFgc(BLACK_CI);
    for (const char* line : lines) {
        pxText(x, y, line, -1);
        y += 14;
    }
}

// The explanation of the current choice, or why no choice is left.
void Transfer_Explain(int x1, int y1, int x2, int choice, bool nothing_possible) {
    // The field is cleared first because the dialog's loop draws it again on every pass and the
    // texts differ in length.
    Clear_Sheet_Rect(x1 + 15, y1 + 262, x2 - 15, y1 + 334);
    if (nothing_possible)
        Transfer_Lines(x1 + 20, y1 + 276, {"Es existiert im aktuell bearbeiteten Modul", "keine Methode, die so viele Lastkollektive",
                                  "verwalten kann.", "Verringern Sie die Anzahl der Lastkollektive!"});
    else if (choice == kTransferNow)
        Transfer_Lines(x1 + 20, y1 + 276, {"Alle sich ergebenden Lastkollektive werden jetzt", "erzeugt und erscheinen sofort im Objektfenster",
                                  "der Nachweisverwaltung.", "Vorteil:  Lastkollektive können einzeln augewählt,"_ct,
                                  "nachbearbeitet oder gelöscht werden."_ct});
    else {
        Transfer_Lines(x1 + 20, y1 + 276, {"Im Objektfenster der Nachweisverwaltung erscheint", "das nebenstehende Symbol. Die Durchführung der"_ct,
                                  "Generierungsvorschrift erfolgt im Rechenprogramm.", "Vorteil:  Die Generierungsvorschrift kann zu einem",
                                  "späteren Zeitpunkt geändert werden."_ct});
        // The symbol the text speaks of: the generation rule's icon in the tree.
        Draw_TreeViewImage(Nchw_Tree_Icon(3), x2 - 50, y1 + 272);
    }
}

} // namespace

// Returns true for OK (code 10) and false for cancel. Both outputs are written in either case, so
// the caller has to look at the result before using them.
bool LkomGen_Transfer_Dialog(int n, bool editing_rule, bool has_collectives, int* choice, int* keep_existing) {
    const LKOM_LIMITS& limits = Lkom_Limits;
    const bool store_offered = limits.rule_limit > 0 && !(Nchw_Globals.settings_word & kNoStoredRules);
    // A number equal to a limit still passes. With n = 500, a generate_limit of 200 and a
    // rule_limit of 1000, generating now is ruled out, storing is possible and the sheet opens
    // with storing chosen.
    const bool too_many_now = n > limits.generate_limit;
    const bool store_possible = store_offered && n <= limits.rule_limit;
    const bool nothing_possible = too_many_now && !store_possible;
    int selection = (editing_rule || store_possible) ? kTransferStore : kTransferNow;
    // These two lines outrank the preselection above: without the storing entry the list has one
    // string and the choice must be its position 0; with it, too large a number forces storing
    // even if no rule is being edited.
    if (!store_offered) selection = kTransferNow;
    if (too_many_now && store_offered) selection = kTransferStore;
    // The check box works on this variable through its address. It starts at 0, so existing
    // collectives are kept unless the user ticks the box; the result is handed out inverted as
    // keep_existing.
    int remove = 0;
    NCHW_SHEET_PLACE& place = Transfer_Place();
    int x1, y1, x2, y2;
    Nchw_Sheet_Rect(place, 428, 380, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Übernahmemodus"_ct, 10, 1);
    Set_Windows_Break_Button(11);
    Transfer_Lines(x1 + 20, y1 + 34, {"Wählen Sie eine der folgenden Möglichkeiten"_ct});
    Add_Single_Button_to_PS(x1 + 20, y1 + 48, 1, 13, nullptr, "nchwlkom.bmp", 0);
    Transfer_Lines(x1 + 100, y1 + 68, {"Klicken Sie auf das nebenstehende Symbol, um die",
                              "sich aktuell ergebenden Lastkollektive einzusehen."});
    Draw_Funny_Area_to_PS(3, x1 + 15, y1 + 122, x2 - 15, y1 + 174, 0);
    char count[64];
    // Above stop_limit the exact number is not shown, only that it is exceeded: with a stop_limit
    // of 5000 and n = 5001 the text reads "über 5000 Lastkollektive.".
    if (n > limits.stop_limit)
        std::snprintf(count, sizeof count, "über %d Lastkollektive."_ct, limits.stop_limit);
    else
        std::snprintf(count, sizeof count, "%d Lastkollektive.", n);
    Transfer_Lines(x1 + 25, y1 + 138, {"Unter Berücksichtigung der aktuell definierten"_ct, "Einschränkungen ergeben sich"_ct, count});
    const int box = Add_Logical_Button_to_PS(x1 + 20, y1 + 184, "bestehende Lastkollektive zum Nachweis vorher löschen"_ct,
                                             &remove, 12);
    // Deleting beforehand can be chosen only if the verification has collectives and at least one
    // way of transfer is open.
    Change_Activity_PS(box, has_collectives && !nothing_possible ? 1 : -1);
    const int list = Add_Stringlist_to_PS(x1 + 20, y1 + 214, nothing_possible ? -1 : 1, 0, 40, 2, 1, &selection);
    Fill_Stringlist_of_PS(list, "Generierung jetzt durchführen"_ct, too_many_now ? RED_CI : BLACK_CI);
    if (store_offered)
        Fill_Stringlist_of_PS(list, "Generierungsvorschrift speichern", n > limits.rule_limit ? RED_CI : BLACK_CI);
    Add_Single_Button_to_PS(x1 + 10, y2 - 40, 1, 11, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((x1 + x2) / 2 - 15, y2 - 40, 1, 0, nullptr, "");
    const int ok = Add_Single_Button_to_PS(x2 - 45, y2 - 40, 1, 10, nullptr, SYMBOLIC_OK_RASTER, 0);
    Change_Activity_PS(ok, nothing_possible ? -1 : 1);
    int dx = 0, dy = 0;
    // The explanation is drawn straight to the screen and not as an element of the sheet, so the
    // loop has to add the displacement to the defined coordinates itself.
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();
    int code = 0;
    for (;;) {
        // Drawn before waiting for the next event, so the text matches the choice at the start and
        // after each change, including a change made by the loop itself.
        Transfer_Explain(x1 + dx, y1 + dy, x2 + dx, selection, nothing_possible);
        code = Edit_Prop_Sheet();
        if (code == 10 || code == 11) break;
        if (code == 13) {
            // The overview starts from the current collective, so the holding list is made current
            // for this call. Afterwards the pointer is cleared and no longer refers to an entry of
            // that list.
            Nchw_Current.lkom = Lkom_Holding.lkom_first;
            Show_Lkom_Overview();
            Nchw_Current.lkom = nullptr;
        } else if (code == 1 && selection == kTransferNow) {
            // Too large a number undoes the choice and goes back to storing. For an edited rule
            // the message only warns that the rule will be given up; the choice stands.
            if (too_many_now) {
                Too_Many_Message(n, limits.generate_limit, store_possible);
                selection = kTransferStore;
            } else if (editing_rule) {
                Transfer_Message({"Die Lastkollektive ergeben sich aus einer bereits",
                                  "definierten Lastkollektiv-Generierungsvorschrift.",
                                  "Wenn Sie \"Generierung jetzt durchführen\" wählen,"_ct,
                                  "werden die Lastkollektive erzeugt und die", "Generierungsvorschrift aufgegeben."});
            }
        }
    }
    // dx and dy carry the sheet's shift into the remembered place.
    Nchw_Keep_Sheet_Place(place, x1, y1, x2, y2, dx, dy);
    Undefine_Prop_Sheet();
    *keep_existing = remove ? 0 : 1;
    *choice = selection;
    return code == 10;
}

// The two pages without an object: the empty page, which points to the button for a new
// action and to the tree, and the page of the special folder of load cases without
// action.
#include "core_charset.h"
#include "einw_config.h"
#include "einw_manager_state.h"
#include "einw_pages.h"
#include "einw_tree.h"
#include "screen_text.h"

namespace {

// Hiding the page shown clears the area; a page drawn over an area that showed nothing
// leaves what the manager drew there at its start.
void Show_Without_Object(Einw_Page page, int delete_allowed) {
    Hide_Einw_Pages_Except(Einw_Page::None);
    Einw_Current = EINW_CURRENT{};
    Einw_Page_Area().shown = page;
    Set_Current_Einwirkung_Id(-1);
    Set_Current_Lastfall_Id(-1);
    Set_Current_Imperf_Id(-1);
    Einw_Manager_State().delete_allowed = delete_allowed;
}

} // namespace

void Show_Empty_Page() {
    Show_Without_Object(Einw_Page::Empty, 0);
    if (!Einw_Pages_Created()) return;
    // The action icon with a pointer up to the button row.
    Einw_Page_Icon(Prepare_Icon_Einwirkung(), 26, 46);
    Einw_Page_Line(26, 36, 26, 4, BLACK_CI);
    Einw_Page_Line(26, 4, 22, 10, BLACK_CI);
    Einw_Page_Line(26, 4, 30, 10, BLACK_CI);
    const char* const button[] = {"Klicken Sie auf den nebenstehend", "dargestellten Button, um eine",
                                  "neue Einwirkung zu erzeugen."};
    Einw_Page_Lines(48, 40, button, 3, 15, EINW_FONT_NORMAL, BLACK_CI);
    if (Einw_Model.einwirkungen.count > 0) {
        const char* const tree[] = {"Klicken Sie im Baumfenster auf", "eine der bereits eingerichteten",
                                    "Einwirkungen, um ihre Eigenschaften", "zu bearbeiten."};
        Einw_Page_Lines(48, 120, tree, 4, 15, EINW_FONT_NORMAL, BLACK_CI);
        // A pointer to the tree on the left.
        Einw_Page_Line(44, 116, 4, 116, BLACK_CI);
        Einw_Page_Line(4, 116, 10, 112, BLACK_CI);
        Einw_Page_Line(4, 116, 10, 120, BLACK_CI);
    }
}

void Show_Sonderordner_Page() {
    // Its trash deletes load cases: not where the host switched new load cases off, as
    // on a load case's own page.
    Show_Without_Object(Einw_Page::Sonderordner, Einw_Args_Flag(EINW_ARGS_NO_NEW_LASTFALL) ? 0 : 1);
    if (!Einw_Pages_Created()) return;
    Einw_Page_Icon(Prepare_Icon_Sonderordner(), 26, 36);
    const char* const about[] = {"Dieser Ordner enthält Lastfälle"_ct, "ohne Einwirkungszuordnung. Diese",
                                 "werden von den Nachweisen ignoriert."};
    const int y = Einw_Page_Lines(48, 32, about, 3, 15, EINW_FONT_NORMAL, BLACK_CI);
    const char* const remove[] = {"Klicken Sie auf das Mülleimersymbol,"_ct, "um den Ordner mit all seinen Last-",
                                  "fällen zu löschen. Bedenken Sie, dass"_ct, "dabei gegebenenfalls auch die den",
                                  "Lastfällen zugeordneten Lastbilder"_ct, "verloren gehen."};
    Einw_Page_Lines(48, y + 15, remove, 6, 15, EINW_FONT_NORMAL, BLACK_CI);
}

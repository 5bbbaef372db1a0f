// The older register dialog with its fixed layout and buttons.
#include <algorithm>
#include <vector>

#include "core_charset.h"
#include "mask_dialog.h"
#include "mask_dialog_state.h"
#include "mask_elements.h"
#include "screen_text.h"
#include "view_area.h"

using propsheet::Dialogs;

namespace {

constexpr int kRegisterCancel = 1, kRegisterConfirm = 2;

// The fixed layout by one page or several.
struct Register_Layout {
    // In both layouts side is twice inset and extra is strip plus inset. The size formulas of
    // Run_Register_Dialog depend on this: the page area then comes out exactly W by H pixels.
    // Change these numbers only together.
    int inset, side, title, buttons, strip, extra;
};

} // namespace

// The window centre and the last page are kept in the shared Mask_Dialogs record from one call to
// the next. The result is 1 after a successful commit and 0 after cancel, or at once when there is
// no page. Before every call of Edit_Prop_Sheet the loop brings the tabs and the page up to date,
// so whatever an event changed is drawn in the next pass.
int Run_Register_Dialog(int content_height, int content_width, const char* title, int n, MASK_PAGE* pages,
                        void (*status_text_callback)(char* buffer), const char* help_topic) {
    if (n < 1 || !pages) return 0;
    propsheet::Mask_Dialogs& s = Dialogs();
    const bool several = n > 1;
    const Register_Layout g = several ? Register_Layout{10, 20, 40, 35, 30, 40} : Register_Layout{7, 14, 35, 30, 0, 7};
    const int c = g.inset;
    if (!s.register_centre_set) {
        s.register_centre_x = NPIXEL_X / 2;
        s.register_centre_y = NPIXEL_Y / 2;
        s.register_centre_set = true;
    }
    // The limits keep the whole frame smaller than the screen: with several pages width is at most
    // NPIXEL_X - 50 + 40, ten pixels less than the screen, and height at most NPIXEL_Y - 150 +
    // 125.
    const int W = std::min(content_width, NPIXEL_X - (several ? 50 : 44));
    const int H = std::min(content_height, NPIXEL_Y - g.title - g.buttons - g.strip - 45);
    const int width = W + 4 * c, height = H + g.extra + c + g.title + g.buttons;
    int x0 = s.register_centre_x - width / 2, y0 = s.register_centre_y - height / 2;
    int x1 = x0 + width - 1, y1 = y0 + height - 1;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    // The centre is taken again from the edges because Check_Prop_Sheet_Frames may have changed
    // them.
    s.register_centre_x = (x0 + x1) / 2;
    s.register_centre_y = (y0 + y1) / 2;
    const int open_cx = s.register_centre_x, open_cy = s.register_centre_y;
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, title, 140, 1);
    Set_Windows_Break_Button(kRegisterCancel);
    MASK_LEVEL& level = propsheet::Push_Mask_Level(nullptr, pages, n);

    // Tabs: every page has one here.
    const int strip_top = y0 + g.title, strip_bottom = strip_top + g.strip;
    // The strip is W + 2 * c pixels wide, and n - 1 of them are set aside before dividing. With W
    // = 400, c = 10 and n = 3 this gives 418 / 3 = 139.
    const int tab_width = (W + 2 * c - n + 1) / n;
    std::vector<int> kinds(static_cast<size_t>(n));
    if (several) {
        pxFgc(GetRMXColor(-1));
        pxRect(x0 + c, strip_top, x1 - c, strip_bottom);
        const int reg = Add_Register_to_PS(x0 + c, strip_top, x1 - c, y1 - g.buttons, strip_bottom);
        level.has_register = 1;
        for (int k = 0; k < n; ++k) {
            const int tx1 = x0 + c + k * (tab_width + 1);
            // The last tab runs to the end of the strip and so takes up what the division left
            // over. In the example the tabs cover the offsets 0 to 139, 140 to 279 and 280 to 419.
            const int tx2 = k == n - 1 ? x1 - c : x0 + c + k + (k + 1) * tab_width;
            level.page_ids[static_cast<size_t>(k)].member =
                Add_Member_to_Register(reg, tx1, tx2, MASK_EVENT_TAB + k, pages[k].kind ? 1 : -1);
            propsheet::Draw_Register_Tab_Label(pages[k], tx1 + 8, strip_bottom, pages[k].colours[0]);
            kinds[static_cast<size_t>(k)] = pages[k].kind;
        }
        // The remembered page may come from a dialog with more pages, hence the limit.
        level.current_page = std::min(s.register_last_page, n - 1);
        Set_Selected_Register_Member(level.page_ids[static_cast<size_t>(level.current_page)].member);
    }
    const int left = x0 + g.side, right = x1 - g.side, top = y0 + g.title + g.strip + c, bottom = y1 - g.buttons - c;
    for (int k = 0; k < n; ++k) {
        // All page areas are created up front and stay until the end; a page switch only hides one
        // and builds another.
        propsheet::Set_Up_Page_Area(level, k, left, top, right, bottom, true);
        if (k != level.current_page) propsheet::Hide_Page_Area(level, k);
    }

    const int by = y1 - 29;
    const int cancel = Add_Single_Button_to_PS(x0 + c - 3, by, 1, kRegisterCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    // With a status text the help button moves to the left, so that the status box fits between it
    // and the confirm button.
    const int help_x = status_text_callback ? x0 + c + 30 : (x0 + x1) / 2;
    const int help = Add_Help_to_PS(help_x, by, 1, 0, nullptr, help_topic ? help_topic : "");
    Set_Comment_to_Button_PS(help, "Hilfe");
    const int confirm = Add_Single_Button_to_PS(x1 - c - 20, by, 1, kRegisterConfirm, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(confirm, "bestätigen"_ct);
    for (int k = 0; k < n; ++k)
        if (pages[k].row_table_init_callback)
            pages[k].row_table_init_callback(level.page_ids[static_cast<size_t>(k)].row_table);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&level.dx, &level.dy);
    level.shown_page = level.current_page;

    int result = -1;
    while (result < 0) {
        // The coordinates were computed before the window was displaced, so level.dx and level.dy
        // are added here.
        if (status_text_callback)
            propsheet::Draw_Status_Box(status_text_callback, help_x + 30 + level.dx, y1 - 26 + level.dy,
                                       x1 - c - 40 + level.dx, y1 - 9 + level.dy);
        // Twice when a kind changed meanwhile: the tabs follow the pages' kinds.
        for (int round = 0; round < 2; ++round) {
            bool changed = false;
            if (several) {
                for (int k = 0; k < n; ++k) {
                    // kinds holds the state the tabs were last set to; only a tab whose page
                    // differs from it is switched, 1 for active and -1 for kind 0.
                    if (pages[k].kind == kinds[static_cast<size_t>(k)]) continue;
                    kinds[static_cast<size_t>(k)] = pages[k].kind;
                    Change_Activity_PS(level.page_ids[static_cast<size_t>(k)].member, pages[k].kind ? 1 : -1);
                    changed = true;
                }
                // The selection leaves a page whose kind has become 0: from page 2 to page 1, from
                // page 0 to page 1.
                if (pages[level.current_page].kind == 0) {
                    level.current_page = level.current_page > 0 ? level.current_page - 1 : std::min(1, n - 1);
                    Set_Selected_Register_Member(level.page_ids[static_cast<size_t>(level.current_page)].member);
                }
                for (int k = 0; k < n; ++k)
                    if (k != level.current_page)
                        propsheet::Draw_Register_Tab_Label(pages[k], x0 + c + k * (tab_width + 1) + 8, strip_bottom,
                                           pages[k].colours[pages[k].kind ? 0 : 1]);
            }
            if (level.shown_page != level.current_page) {
                propsheet::Hide_Page_Area(level, level.shown_page);
                level.shown_page = level.current_page;
            }
            propsheet::Build_Page(level, level.shown_page);
            // Building the page can itself change kinds. The comparison catches that, and the
            // second round then adjusts the tabs before the next event is taken.
            if (several)
                for (int k = 0; k < n; ++k) changed = changed || pages[k].kind != kinds[static_cast<size_t>(k)];
            if (!changed || round == 1) break;
        }
        const int event = Edit_Prop_Sheet();
        if (event == kRegisterCancel) {
            s.register_centre_x = open_cx + level.dx;
            s.register_centre_y = open_cy + level.dy;
            result = 0;
        } else if (event == kRegisterConfirm) {
            // Computed from the centre at opening, not from the stored one, so a confirm that is
            // refused and repeated does not add the displacement twice.
            s.register_centre_x = open_cx + level.dx;
            s.register_centre_y = open_cy + level.dy;
            // A commit result other than 0 leaves result at -1, and the dialog stays open.
            if (Commit_Mask_Level(Mask_Dialog_Depth()) == 0) result = 1;
        } else if (several && event >= MASK_EVENT_TAB && event < MASK_EVENT_TAB + n) {
            Select_Mask_Page(event - MASK_EVENT_TAB);
        } else if (event >= MASK_EVENT_PAGE && event < MASK_EVENT_PAGE + 1000) {
            propsheet::Page_Event(level, event - MASK_EVENT_PAGE);
        }
    }
    Remove_Mask_Hover_Effects();
    propsheet::Resolve_Innermost_Values();
    s.register_last_page = level.shown_page;
    propsheet::Free_Page_Areas(level);
    Undefine_Prop_Sheet();
    // level refers to the entry removed here, so everything that reads it has to come before.
    propsheet::Pop_Mask_Level();
    return result;
}

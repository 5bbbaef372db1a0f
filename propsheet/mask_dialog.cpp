// The mask dialog on one page or on register pages: sheet, buttons, event loop and
// leaving.
#include "mask_dialog.h"

#include <algorithm>

#include "core_charset.h"
#include "mask_dialog_state.h"
#include "mask_elements.h"
#include "screen_text.h"
#include "view_area.h"

using propsheet::Dialogs;

namespace {

enum class Default { None, Cancel, Confirm, Next };

// What a dialog type has: bars, whole screen, buttons and the default button.
struct Type_Layout {
    int top_bar, bottom_bar;
    bool whole_screen;
    bool cancel, help, confirm;
    int next_code; // "Weiter      ": its event, 0 none
    Default default_button;
};

// The initialisers are positional and follow the field order of Type_Layout: top bar, bottom bar,
// whole screen, cancel, help, confirm, next code, default button. Type 0 and unknown types take
// the last branch.
Type_Layout Layout_Of(int type) {
    switch (type) {
    case 1: return {33, 27, false, false, false, false, MASK_EVENT_CANCEL, Default::Next};
    case 2: return {33, 0, false, false, false, false, 0, Default::None};
    case 3: return {33, 27, false, false, false, false, MASK_EVENT_CONFIRM, Default::Next};
    case 4: return {0, 0, true, false, false, false, 0, Default::None};
    case 5: return {33, 27, false, true, true, true, 0, Default::Confirm};
    case 6: return {33, 27, false, false, false, true, 0, Default::Confirm};
    case 7: return {33, 27, false, true, true, false, 0, Default::Cancel};
    case 8: return {0, 0, true, false, false, false, MASK_EVENT_CONFIRM, Default::Next};
    case 9: return {33, 27, false, false, true, true, 0, Default::Confirm};
    default: return {33, 27, false, true, true, true, 0, Default::Cancel};
    }
}

struct Sheet_Box {
    int x0, y0, x1, y1;
};

// The register strip of a dialog with several pages.
struct Register_Strip {
    int height = 30;  // R
    int inset = 10;   // i
    int tab_width = 0;
    int top = 0, bottom = 0;
};

// Runs one dialog from defining its sheet to removing it. Run fixes the rectangle in box_, pushes
// a level, sets up pages and buttons and then stays in Loop until the dialog is cancelled or
// confirmed; Leave takes everything down. box_ keeps the opening position, so drawing done later
// adds the level's dx and dy. The descriptor is held by reference, so what callbacks change in it
// during the run, such as pending_event, takes effect.
class Mask_Dialog_Run {
public:
    // A register dialog with a single page is laid out as a plain one, without a strip. The layout
    // is taken once from the type, so a later change of type does not alter bars or buttons.
    Mask_Dialog_Run(MASK_DIALOG_DESCR* dialog, int n, MASK_PAGE* pages, bool registers)
        : d_(*dialog), n_(n), pages_(pages), registers_(registers && n > 1), layout_(Layout_Of(dialog->type)) {}

    int Run() {
        propsheet::Dialog_Centre(&centre_x_, &centre_y_);
        Define_Sheet();
        // The level must exist before the pages are set up, because their ids are stored in it.
        // The pointer survives nested dialogs, since a deque does not move its elements when
        // others are pushed or popped at its ends.
        level_ = &propsheet::Push_Mask_Level(&d_, pages_, n_);
        Set_Up_Pages();
        Add_Buttons();
        if (d_.decoration_callback) d_.decoration_callback(box_.x0, box_.y0, box_.x1, box_.y1);
        for (int page = 0; page < n_; ++page)
            if (pages_[page].row_table_init_callback)
                pages_[page].row_table_init_callback(level_->page_ids[static_cast<size_t>(page)].row_table);
        Mask_Hover_Handler();
        if (Dialogs().cursor_jump && default_button_) Move_Mouse_Cursor_to_Button_of_PS(default_button_, 0, 0);
        Activate_Prop_Sheet();
        // The addresses are handed over once; the loop reads both values in every pass to follow a
        // sheet the user has moved.
        Prop_Sheet_Displacement(&level_->dx, &level_->dy);
        // With both pages equal, the first Switch_Page neither hides a page nor asks
        // page_switch_callback.
        level_->shown_page = level_->current_page;
        const int result = Loop();
        Leave();
        return result;
    }

private:
    // ---- geometry and sheet ----
    void Define_Sheet() {
        const int T = layout_.top_bar, B = layout_.bottom_bar;
        const int ml = d_.margin_left, mr = d_.margin_right, mt = d_.margin_top, mb = d_.margin_bottom;
        if (layout_.whole_screen) {
            Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
            Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
            Set_NoFrameFlag_to_Next_PropSheet();
            box_ = {0, 0, NPIXEL_X - 1, NPIXEL_Y - 1};
        } else {
            int W = 0, H = 0;
            if (registers_) {
                strip_.height = d_.register_height > 0 ? d_.register_height : 30;
                // S is the strip plus 10 pixels, and the inset i lies on the other three sides.
                // Content of 200 x 150 with margins 8, bars 33 and 27 and R 30 gives W 236 and H
                // 276; Set_Up_Pages subtracts the same parts and gets back 200 x 150.
                const int i = strip_.inset, R = strip_.height, S = R + 10;
                W = ml + std::min(d_.content_width, NPIXEL_X - 2 * i - ml - mr - 15) + 2 * i + mr;
                H = std::min(d_.content_height, NPIXEL_Y - 2 * i - R - T - mt - mb - B - 30) + S + i + T + mt + mb + B;
            } else {
                // The content is cut so that the sheet leaves at least 15 pixels of the screen
                // width and 30 of its height. Content of 200 x 150 with margins 8 and bars 33 and
                // 27 gives W 216 and H 226.
                W = ml + mr + std::min(d_.content_width, NPIXEL_X - ml - mr - 15);
                H = T + mt + mb + B + std::min(d_.content_height, NPIXEL_Y - T - mt - mb - B - 30);
            }
            box_.x0 = centre_x_ - W / 2;
            box_.y0 = centre_y_ - H / 2;
            box_.x1 = box_.x0 + W - 1;
            box_.y1 = box_.y0 + H - 1;
            // The rectangle is passed by address and can be changed here, so all later positions
            // are derived from box_ and not from W and H.
            Check_Prop_Sheet_Frames(&box_.x0, &box_.y0, &box_.x1, &box_.y1);
        }
        // Room for 5 sheet items per register page, the items of the page callbacks and 100 more:
        // 3 pages with an item_count of 40 give 155, a plain dialog gives 145.
        const int items = registers_ ? 5 * n_ + d_.item_count + 100 : d_.item_count + 105;
        Define_Prop_Sheet(box_.x0, box_.y0, box_.x1, box_.y1, layout_.whole_screen ? 0 : 1, 0,
                          layout_.whole_screen ? "" : d_.title, items, 1);
        // The window's close button cancels, so that a window nobody answers ends.
        Set_Windows_Break_Button(MASK_EVENT_CANCEL);
        if (d_.type == 8) {
            RMXSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
            pxBgc(MENUE_CI);
            pxCls();
        }
        open_x0_ = box_.x0;
        open_y0_ = box_.y0;
    }

    bool Hover() const { return d_.type != 1 && d_.type != 3; }

    // All register pages share one rectangle, and all but the current one are hidden.
    // Set_Up_Register has to run first, because it chooses the current page.
    void Set_Up_Pages() {
        const int T = layout_.top_bar, B = layout_.bottom_bar;
        const int ml = d_.margin_left, mr = d_.margin_right, mt = d_.margin_top, mb = d_.margin_bottom;
        if (!registers_) {
            propsheet::Set_Up_Page_Area(*level_, 0, box_.x0 + ml, box_.y0 + T + mt, box_.x1 - mr, box_.y1 - mb - B,
                                        Hover());
            return;
        }
        Set_Up_Register();
        const int i = strip_.inset;
        const int left = box_.x0 + ml + i, right = box_.x1 - mr - i;
        const int top = box_.y0 + T + mt + strip_.height + i, bottom = box_.y1 - mb - B - i;
        for (int page = 0; page < n_; ++page) {
            propsheet::Set_Up_Page_Area(*level_, page, left, top, right, bottom, Hover());
            if (page != level_->current_page) Hide_Page(page);
        }
    }

    void Set_Up_Register() {
        const int T = layout_.top_bar, B = layout_.bottom_bar;
        const int ml = d_.margin_left, mr = d_.margin_right, mt = d_.margin_top, mb = d_.margin_bottom;
        const int i = strip_.inset;
        int tabs = 0;
        for (int page = 0; page < n_; ++page) tabs += pages_[page].kind != -2;
        const int inner = box_.x1 - mr - (box_.x0 + ml) + 1 - 2 * i; // W'
        const bool automatic = d_.tab_width <= 0;
        // One pixel separates neighbouring tabs. A strip 220 wide with 3 tabs gives (220 - 2) / 3
        // = 72, so the tabs start at offsets 0, 73 and 146; the last one is stretched to the right
        // edge to take up the rounding. The max avoids a division by zero when all pages are gaps.
        strip_.tab_width = automatic ? (inner + 2 * i - (tabs - 1)) / std::max(tabs, 1) : d_.tab_width;
        strip_.top = box_.y0 + T + mt;
        strip_.bottom = strip_.top + strip_.height;
        pxFgc(GetRMXColor(-1));
        pxRect(box_.x0 + ml, strip_.top, box_.x1 - mr, strip_.bottom);
        if (d_.strip_picture[0])
            pxDrawTransparentDIB(d_.strip_picture, box_.x0 + ml, strip_.top, box_.x1 - mr, strip_.bottom, 201, -1, 192,
                                 192, 192);
        const int reg = Add_Register_to_PS(box_.x0 + ml, strip_.top, box_.x1 - mr, box_.y1 - mb - B, strip_.bottom);
        level_->has_register = 1;
        int k = 0;
        for (int page = 0; page < n_; ++page) {
            MASK_LEVEL_PAGE& ids = level_->page_ids[static_cast<size_t>(page)];
            // A gap still gets a member, with no width at the right edge, so that each page has
            // its own id and event code. It does not advance k, so the next real tab leaves no
            // hole.
            if (pages_[page].kind == -2) {
                ids.member = Add_Member_to_Register(reg, box_.x1 - mr, box_.x1 - mr, MASK_EVENT_TAB + page, 0);
                continue;
            }
            const int x1 = box_.x0 + ml + k * (strip_.tab_width + 1);
            const int x2 = automatic && k == tabs - 1 ? box_.x1 - mr : box_.x0 + ml + k + (k + 1) * strip_.tab_width;
            ids.member = Add_Member_to_Register(reg, x1, x2, MASK_EVENT_TAB + page, 1);
            tab_x_.push_back(x1 + 8);
            tab_page_.push_back(page);
            if (!d_.strip_picture[0]) propsheet::Draw_Register_Tab_Label(pages_[page], x1 + 8, strip_.bottom, pages_[page].colours[0]);
            ++k;
        }
        // The first page: the one shown last; a gap gives the last page with a tab.
        int first = std::clamp(d_.last_page, 0, n_ - 1);
        // The loop has no break, so the last page with a tab wins. A last_page of -1 has already
        // been clamped to 0; when all pages are gaps, first stays unchanged.
        if (pages_[first].kind == -2)
            for (int page = 0; page < n_; ++page)
                if (pages_[page].kind != -2) first = page;
        level_->current_page = first;
        if (!layout_.whole_screen) Set_Selected_Register_Member(level_->page_ids[static_cast<size_t>(first)].member);
    }

    void Hide_Page(int page) { propsheet::Hide_Page_Area(*level_, page); }

    // ---- buttons ----
    int Picture_Button(int x, int y, int code, const char* picture, const char* comment) {
        const int button = Add_Single_Button_to_PS(x, y, 1, code, nullptr, picture, 0);
        Set_Comment_to_Button_PS(button, comment);
        return button;
    }

    void Add_Buttons() {
        const int y = box_.y1 - 29;
        cx_ = static_cast<int>((box_.x0 + box_.x1) * 0.5);
        int cancel = 0, confirm = 0, next = 0;
        if (layout_.cancel)
            cancel = Picture_Button(box_.x0 + d_.margin_left - 3, y, MASK_EVENT_CANCEL, SYMBOLIC_BREAK_RASTER, "abbrechen");
        if (layout_.help && d_.help_topic[0]) {
            // With a status box, which starts at margin_left + 62, the help button moves left
            // beside the cancel button; otherwise it sits around the middle.
            const int x = d_.status_text_callback ? box_.x0 + d_.margin_left + 32 : cx_ - 23;
            const int help = Add_Help_to_PS(x, y, 1, 0, nullptr, d_.help_topic);
            Set_Comment_to_Button_PS(help, "Hilfe");
        }
        if (layout_.confirm)
            confirm = Picture_Button(box_.x1 - d_.margin_right - 23, y, MASK_EVENT_CONFIRM, SYMBOLIC_OK_RASTER,
                                     "bestätigen"_ct);
        if (layout_.next_code)
            next = Add_Single_Button_to_PS(cx_ - 50, d_.type == 8 ? box_.y1 - 37 : y, 1, layout_.next_code,
                                           "Weiter      ", nullptr, 0);
        // Types 2 and 4 leave default_button_ at 0, which skips both the cursor jump and the
        // activation in the loop.
        switch (layout_.default_button) {
        case Default::Cancel: default_button_ = cancel; break;
        case Default::Confirm: default_button_ = confirm; break;
        case Default::Next: default_button_ = next; break;
        case Default::None: break;
        }
    }

    // ---- the event loop ----
    int Loop() {
        MASK_LEVEL& l = *level_;
        propsheet::Mask_Dialogs& s = Dialogs();
        for (;;) {
            s.cancel_request = s.confirm_request = 0;
            if (d_.status_text_callback) {
                // The box ends 20 pixels left of the confirm button's place, or left of the middle
                // when the type has neither cancel nor confirm.
                const int R = (layout_.cancel || layout_.confirm) ? box_.x1 - d_.margin_right - 23 : cx_;
                propsheet::Draw_Status_Box(d_.status_text_callback, box_.x0 + d_.margin_left + 62 + l.dx,
                                           box_.y1 + l.dy - 26, R + l.dx - 20, box_.y1 + l.dy - 9);
            }
            if (default_button_) Change_Activity_PS(default_button_, 1);
            const int noted = pxBuff(-1);
            if (d_.pass_callback) d_.pass_callback(l.current_page);
            Switch_Page();
            if (registers_) Registers_Pass();
            propsheet::Build_Page(l, l.shown_page);
            // A rebuild asked for during the build is done at once, but only one time per pass.
            // The flag is cleared before the second build, so a request made in that build waits
            // for the next pass and cannot loop here.
            if (s.rebuild_request) {
                s.rebuild_request = 0;
                propsheet::Build_Page(l, l.shown_page);
            }
            pxBuff(noted);
            int event = 0;
            // An event left by the caller or a callback replaces one wait for input. It is reset
            // before it is handled, so it acts once; 0 counts as an event, negative values do not.
            if (d_.pending_event >= 0) {
                event = d_.pending_event;
                d_.pending_event = -1;
            } else {
                event = Edit_Prop_Sheet();
            }
            s.left = open_x0_ + l.dx;
            s.top = open_y0_ + l.dy;
            if (event != MASK_EVENT_CANCEL && event != MASK_EVENT_CONFIRM) Other_Event(event);
            // A confirm event beats a cancel request, but when only requests are set, the cancel
            // request is tested first and wins over the confirm request.
            if (event == MASK_EVENT_CANCEL || (event != MASK_EVENT_CONFIRM && s.cancel_request)) {
                Move_Centre();
                if (d_.cancel_check && d_.cancel_check()) continue;
                return 0;
            }
            if (event == MASK_EVENT_CONFIRM || s.confirm_request) {
                Move_Centre();
                // This dialog is the innermost level, so its depth is its level number. The commit
                // comes before confirm_check, so that check sees the values already written back;
                // either one can keep the dialog open.
                if (Commit_Mask_Level(Mask_Dialog_Depth())) continue;
                if (d_.confirm_check && d_.confirm_check()) continue;
                return 1;
            }
        }
    }

    // Step 4: the current page becomes the shown one unless the switch is refused.
    void Switch_Page() {
        MASK_LEVEL& l = *level_;
        if (l.current_page == l.shown_page) return;
        // The old page is hidden before the callback is asked. On a refusal current_page and the
        // selected tab go back, and the Build_Page that follows in the same pass shows the old
        // page again.
        Hide_Page(l.shown_page);
        if (d_.page_switch_callback && d_.page_switch_callback(l.shown_page, l.current_page)) {
            l.current_page = l.shown_page;
            const int member = l.page_ids[static_cast<size_t>(l.shown_page)].member;
            if (l.has_register && member) Set_Selected_Register_Member(member);
        } else {
            l.shown_page = l.current_page;
        }
    }

    // An inactive current page gives way; inactive tabs are labelled in their second
    // colour.
    void Registers_Pass() {
        MASK_LEVEL& l = *level_;
        // Switch_Page has just made both pages equal, so the search starts at page 0 and takes the
        // first that is neither inactive nor a gap: kinds 0, -2, 1, 1 give page 2. If there is
        // none, page ends at n_ and the current page stays. page_switch_callback is not asked
        // about this change.
        if (pages_[l.current_page].kind == 0) {
            int page = l.shown_page;
            if (page == l.current_page || pages_[page].kind == 0 || pages_[page].kind == -2) {
                for (page = 0; page < n_ && (pages_[page].kind == 0 || pages_[page].kind == -2); ++page) {
                }
            }
            if (page < n_) {
                l.current_page = page;
                Set_Selected_Register_Member(l.page_ids[static_cast<size_t>(page)].member);
                if (l.shown_page != page) {
                    Hide_Page(l.shown_page);
                    l.shown_page = page;
                }
            }
        }
        if (d_.strip_picture[0]) return;
        // These lists hold only real tabs, so t is a tab position and must be mapped to its page;
        // gaps are never labelled.
        for (size_t t = 0; t < tab_page_.size(); ++t) {
            const int page = tab_page_[t];
            if (page != l.current_page && pages_[page].kind == 0)
                propsheet::Draw_Register_Tab_Label(pages_[page], tab_x_[t], strip_.bottom, pages_[page].colours[1]);
        }
    }

    // The event callback comes first, and a non-zero answer ends the handling. Otherwise 1002
    // selects page 2 of a register dialog, and 2002 goes to the table or area of page 2.
    void Other_Event(int event) {
        MASK_LEVEL& l = *level_;
        int handled = 0;
        if (d_.event_callback) {
            Activate_Call_Allways_Function(0);
            handled = d_.event_callback(event);
            Set_Mask_Hover_Active(1);
        }
        if (handled) return;
        if (registers_ && event >= MASK_EVENT_TAB && event < MASK_EVENT_TAB + 1000) {
            // Only the wish is noted here; Switch_Page carries it out in the next pass, where it
            // can still be refused. Codes beyond the last page are ignored.
            if (event - MASK_EVENT_TAB < n_) l.current_page = event - MASK_EVENT_TAB;
        } else if (event >= MASK_EVENT_PAGE && event < MASK_EVENT_PAGE + 1000) {
            propsheet::Page_Event(l, event - MASK_EVENT_PAGE);
        }
    }

    // The next dialog opens where the user left this one.
    void Move_Centre() {
        // dx and dy are the total displacement and centre_x_ stays fixed, so repeated calls after
        // refused checks do not add up: a centre of 640 moved by 50 gives 690 each time.
        Dialogs().centre_x = centre_x_ + level_->dx;
        Dialogs().centre_y = centre_y_ + level_->dy;
    }

    // The order matters: the values are resolved while this level is still the innermost,
    // exit_callback runs while sheet and level still exist, and the level is popped last because
    // level_ is not valid afterwards.
    void Leave() {
        Remove_Mask_Hover_Effects();
        propsheet::Resolve_Innermost_Values();
        propsheet::Free_Page_Areas(*level_);
        if (d_.exit_callback) d_.exit_callback();
        d_.last_page = level_->shown_page;
        Undefine_Prop_Sheet();
        propsheet::Pop_Mask_Level();
    }

    MASK_DIALOG_DESCR& d_;
    int n_;
    MASK_PAGE* pages_;
    bool registers_;
    Type_Layout layout_;
    MASK_LEVEL* level_ = nullptr;
    Sheet_Box box_{0, 0, 0, 0};
    Register_Strip strip_;
    // Parallel lists: label position and page of each tab, without the gaps.
    std::vector<int> tab_x_, tab_page_;
    int centre_x_ = 0, centre_y_ = 0;
    int open_x0_ = 0, open_y0_ = 0;
    int cx_ = 0;
    int default_button_ = 0;
};

} // namespace

// A null argument gives 0, the same answer as a cancelled dialog.
int Run_Mask_Dialog(MASK_DIALOG_DESCR* dialog, MASK_PAGE* page) {
    if (!dialog || !page) return 0;
    return Mask_Dialog_Run(dialog, 1, page, false).Run();
}

int Run_Mask_Dialog_with_Registers(MASK_DIALOG_DESCR* dialog, int n, MASK_PAGE* pages) {
    if (!dialog || !pages || n < 1) return 0;
    return Mask_Dialog_Run(dialog, n, pages, true).Run();
}

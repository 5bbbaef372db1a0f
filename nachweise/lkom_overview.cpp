#include "lkom_overview.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "colours.h"
#include "core_charset.h"
#include "lastauswahl.h"
#include "lkom_overview_columns.h"
#include "lkomgen_pace.h"
#include "module_state.h"
#include "mouse_keys.h"
#include "nchw_data.h"
#include "prop_sheet.h"
#include "px_draw.h"
#include "screen_text.h"
#include "textfile_trim.h"
#include "view_area.h"

namespace {

constexpr int kCell = LKOM_OVERVIEW_COLUMNS::kColumn;  // width of a factor column
constexpr int kOverviewRow = LKOM_OVERVIEW_COLUMNS::kRow;
constexpr int kNormal = RFONT_NORMAL;
constexpr int kOverviewBold = RFONT_NORMAL | 0x10000;

struct Overview_State {
    bool centre_set = false;
    int centre_x = 0, centre_y = 0;
    bool colours = false;
    int dark_blue = 0, red = 0, light_grey = 0, grey = 0;
};
Overview_State& Overview() { return Module_State<Overview_State>(); }

// Filling the list of thousands of collectives over many load cases takes a while: a
// fill still at work after its first look-up shows a bar in a box in the middle of the
// sheet, and Esc stops it (the list is not shown). The look-ups are paced as a
// generator run's. The box is drawn whole at each look-up, where the sheet stands
// then (a window manager may still be placing it); the list covers it when it shows.
class Fill_Watch {
public:
    Fill_Watch(int steps, int centre_x, int centre_y) : steps_(std::max(steps, 1)), x_(centre_x), y_(centre_y) {}
    ~Fill_Watch() {
        if (offered_) End_Key_Offer();
    }
    Fill_Watch(const Fill_Watch&) = delete;
    Fill_Watch& operator=(const Fill_Watch&) = delete;

    // Counts a step of the fill; false once Esc stopped it.
    bool Step() {
        ++done_;
        if (stopped_ || !pace_.Due()) return !stopped_;
        if (!looked_up_) {  // the first cell: the fill may be over before anyone waits
            looked_up_ = true;
            return true;
        }
        if (!offered_) {
            offered_ = true;
            Begin_Key_Offer();
        }
        Draw_Box();
        while (!stopped_ && hitkey() != -1) stopped_ = getkey() == kKeyEsc;
        return !stopped_;
    }

private:
    static constexpr int kBarWidth = 200;
    static constexpr int kKeyEsc = 27;

    void Draw_Box() const {
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        const int x = x_ + dx - kBarWidth / 2, y = y_ + dy - 4;
        const int filled = static_cast<int>(static_cast<double>(done_) / steps_ * kBarWidth);
        pxFgc(GetRMXColor(-1));
        pxRect(x - 10, y - 10, x + kBarWidth + 10, y + 34);
        Draw_Prop_Sheet_Box(x - 10, y - 10, x + kBarWidth + 10, y + 34);
        pxFgc(Nearest_Color_Index(235, 245, 225));
        pxRect(x, y, x + kBarWidth, y + 7);
        pxFgc(Nearest_Color_Index(0, 0, 160));
        pxRect(x, y, x + std::min(filled, kBarWidth), y + 7);
        pxFgc(BLACK_CI);
        pxText(x, y + 26, "abbrechen mit [Esc]", -1);
        pxFlsh();
    }

    LkomGen_Pace pace_;
    int steps_, x_, y_;
    int done_ = 0;
    bool looked_up_ = false, offered_ = false, stopped_ = false;
};

void Double_Horizontal(int area, int y, int x1, int x2) {
    Add_Line_to_Scrollable_View_Area(area, x1, y, x2, y, BLACK_CI);
    Add_Line_to_Scrollable_View_Area(area, x1, y + 1, x2, y + 1, BLACK_CI);
}

void Double_Vertical(int area, int x, int y1, int y2) {
    Add_Line_to_Scrollable_View_Area(area, x - 1, y1, x - 1, y2, BLACK_CI);
    Add_Line_to_Scrollable_View_Area(area, x, y1, x, y2, BLACK_CI);
}

// False when Esc stopped it. The columns are drawn by an element that paints those in
// view (columns, which outlives the area).
bool Fill_Overview(int area, const NCHW_DATA* owner, bool imperfections, int centre_x, int centre_y,
                   std::optional<LKOM_OVERVIEW_COLUMNS>& columns) {
    const Overview_State& s = Overview();
    const int nlc = Lastauswahl.lastfall.count, nim = imperfections ? Lastauswahl.imperf.count : 0;
    // A step for each collective's name, each column, and each
    // collective's cells measured for the canvas's width.
    Fill_Watch watch(2 * owner->n_lkom + nlc + nim, centre_x, centre_y);
    Add_Text_to_Scrollable_View_Area(area, 15, 35, "Faktoren", kNormal, s.dark_blue, 0);
    int widest = 0, k = 0;
    for (const NCHW_LKOM* c = owner->lkom_first; c; c = c->next, ++k) {
        if (!watch.Step()) return false;
        const char* name = Trim_Copy(c->name);
        widest = std::max(widest, Text_Pixel_Width_Font(name, RFONT_NORMAL));
        Add_Text_to_Scrollable_View_Area(area, 10, 59 + kOverviewRow * k, name, kOverviewBold, BLACK_CI, 0);
    }
    const int a = owner->lkom_first ? widest + 20 : 20;
    const int last = 60 + kOverviewRow * (std::max(owner->n_lkom, 1) - 1);
    const int b = a + kCell * nlc, right = b + kCell * nim;
    if (nlc > 2) Add_Text_to_Scrollable_View_Area(area, a + 13, 19, "Lastfälle ...."_ct, kOverviewBold, s.grey, 0);
    if (nim > 0 && nlc > 2)
        Add_Text_to_Scrollable_View_Area(area, b + 13, 19, "Imperfektionen ....", kOverviewBold, s.grey, 0);
    columns.emplace(owner, a, last, LKOM_OVERVIEW_COLUMNS::COLOURS{BLACK_CI, s.dark_blue, s.light_grey, s.red});
    for (int i = 0; i < nlc; ++i) {
        if (!watch.Step()) return false;
        const SEL_LASTFALL& lf = Lastauswahl.lastfall.entries[i];
        columns->Add(lf.number, lf.text, false);
    }
    for (int i = 0; i < nim; ++i) {
        if (!watch.Step()) return false;
        const SEL_IMPERF& im = Lastauswahl.imperf.entries[i];
        columns->Add(-im.number, im.text, true);
    }
    columns->Measure_Texts();
    int width = 0;
    if (!columns->Canvas_Width(&width, [&watch] { return watch.Step(); })) return false;
    // The canvas as wide as the widest text makes it (the element grows it to its right
    // edge plus 10 pixels, and as high as the longest entry text plus 10).
    if (columns->Count() > 0)
        Add_User_Box_to_Scrollable_View_Area(area, columns->Left(), columns->Top(),
                                             std::max(columns->Right(), width - 10), columns->Bottom(), &*columns,
                                             LKOM_OVERVIEW_COLUMNS::Paint);
    for (int i = 0; i + 1 < owner->n_lkom; ++i)
        Add_Line_to_Scrollable_View_Area(area, 10, 64 + kOverviewRow * i, right, 64 + kOverviewRow * i, s.light_grey);
    Add_Line_to_Scrollable_View_Area(area, a, 25, right, 25, BLACK_CI);
    Double_Horizontal(area, 43, 10, right);
    Double_Horizontal(area, last + 6, 10, right);
    Double_Vertical(area, a, 10, last + 6);
    Double_Vertical(area, b, 10, last + 6);
    Double_Vertical(area, right, 25, last + 6);
    return true;
}

} // namespace

void Show_Lkom_Overview() {
    const NCHW_LKOM* current = Nchw_Current.lkom;
    const NCHW_DATA* owner = current ? current->owner : nullptr;
    if (!owner) return;
    Overview_State& s = Overview();
    if (!s.colours) {
        s.dark_blue = Nearest_Color_Index(0, 0, 100);
        s.red = Nearest_Color_Index(200, 0, 0);
        s.light_grey = Nearest_Color_Index(200, 200, 200);
        s.grey = Nearest_Color_Index(144, 144, 144);
        s.colours = true;
    }
    if (!s.centre_set) {
        s.centre_x = NPIXEL_X / 2;
        s.centre_y = NPIXEL_Y / 2;
        s.centre_set = true;
    }
    const int buffer = pxBuff(-1);
    const bool imperfections = owner->typ && owner->typ->calc_mode == 2;
    int width = Lastauswahl.lastfall.count * kCell + 150;
    if (width <= 449) width = 550;
    if (imperfections) width += Lastauswahl.imperf.count * kCell;
    // Sized to the screen with the window manager's frame round it.
    if (width >= Framed_Screen_Width() - 14) width = Framed_Screen_Width() - 15;
    // The entry texts' width is measured (thousands of texts) only where the list may
    // not reach the screen's foot without it.
    int height = owner->n_lkom * kOverviewRow + 135;
    if (height < Framed_Screen_Height() - 14) height += Lastauswahl.lastfall_width;
    if (height >= Framed_Screen_Height() - 14) height = Framed_Screen_Height() - 15;
    int x1 = s.centre_x - width / 2, y1 = s.centre_y - height / 2;
    int x2 = x1 + width - 1, y2 = y1 + height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    s.centre_x = x1 + width / 2;
    s.centre_y = y1 + height / 2;
    char title[160];
    if (owner->number <= 0)
        std::snprintf(title, sizeof title, "%s",
                      "Übersicht über die generierten Lastkollektive entspr. der aktuellen Einstellungen"_ct);
    else
        std::snprintf(title, sizeof title, "Übersicht über alle Lastkollektive zum Nachweis: %s"_ct,
                      Trim_Copy(owner->name));
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title, 10, 1);
    const int area = Create_Scrollable_View_Area(x1 + 8, y1 + 40, x2 - 8, y2 - 8, 1, 1);
    Set_Windows_Break_Button(1);
    // The sheet is there while its list is filled, so that a long fill shows its bar.
    Activate_Prop_Sheet();
    std::optional<LKOM_OVERVIEW_COLUMNS> columns;
    if (!Fill_Overview(area, owner, imperfections, (x1 + x2) / 2, (y1 + y2) / 2, columns)) {
        pxBuff(buffer);
        Free_Scrollable_View_Area(area);
        Undefine_Prop_Sheet();
        return;
    }
    Show_Scrollable_View_Area(area);
    pxBuff(buffer);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    while (Edit_Prop_Sheet() != 1) {
    }
    s.centre_x += dx;
    s.centre_y += dy;
    Free_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
}

#include "lkom_overview.h"

#include <algorithm>
#include <cstdio>

#include "core_charset.h"
#include "lastauswahl.h"
#include "lkom_liste.h"
#include "module_state.h"
#include "nchw_data.h"
#include "screen_text.h"
#include "textfile_trim.h"
#include "view_area.h"

namespace {

constexpr int kCell = 35;  // width of a factor column
constexpr int kOverviewRow = 18;
constexpr int kNormal = RFONT_NORMAL;
constexpr int kOverviewBold = RFONT_NORMAL | 0x10000;

struct Overview_State {
    bool centre_set = false;
    int centre_x = 0, centre_y = 0;
    bool colours = false;
    int dark_blue = 0, red = 0, light_grey = 0, grey = 0;
};
Overview_State& Overview() { return Module_State<Overview_State>(); }

// One column of the matrix: its head, its right edge, its cells and its entry text
// rotated below the table.
void Column(int area, int left, int last, const char* head, int head_colour, const NCHW_DATA* owner, int number,
            const char* entry_text, int text_colour) {
    const Overview_State& s = Overview();
    Add_Text_to_Scrollable_View_Area(area, left + (kCell - Text_Pixel_Width_Font(head, RFONT_NORMAL)) / 2, 38, head,
                                     kOverviewBold, head_colour, 0);
    Add_Line_to_Scrollable_View_Area(area, left + kCell, 25, left + kCell, last + 6, BLACK_CI);
    int k = 0;
    for (const NCHW_LKOM* c = owner->lkom_first; c; c = c->next, ++k) {
        if (const NCHW_LKOM_ROW* r = Lkom_Row_Of(c, number)) {
            char text[32];
            std::snprintf(text, sizeof text, "%.2f", r->factor);
            Add_Text_to_Scrollable_View_Area(area, left + (kCell - Text_Pixel_Width_Font(text, RFONT_NORMAL)) / 2,
                                             59 + kOverviewRow * k, text, kNormal, s.dark_blue, 0);
        } else {
            Add_Line_to_Scrollable_View_Area(area, left + 10, 55 + kOverviewRow * k, left + 25, 55 + kOverviewRow * k,
                                             s.light_grey);
        }
    }
    Add_Rotated_Text_to_Scrollable_View_Area(area, left + 15, last + 13, entry_text, kNormal, text_colour, 270);
}

void Double_Horizontal(int area, int y, int x1, int x2) {
    Add_Line_to_Scrollable_View_Area(area, x1, y, x2, y, BLACK_CI);
    Add_Line_to_Scrollable_View_Area(area, x1, y + 1, x2, y + 1, BLACK_CI);
}

void Double_Vertical(int area, int x, int y1, int y2) {
    Add_Line_to_Scrollable_View_Area(area, x - 1, y1, x - 1, y2, BLACK_CI);
    Add_Line_to_Scrollable_View_Area(area, x, y1, x, y2, BLACK_CI);
}

void Fill_Overview(int area, const NCHW_DATA* owner, bool imperfections) {
    const Overview_State& s = Overview();
    const int nlc = Lastauswahl.lastfall.count, nim = imperfections ? Lastauswahl.imperf.count : 0;
    Add_Text_to_Scrollable_View_Area(area, 15, 35, "Faktoren", kNormal, s.dark_blue, 0);
    int widest = 0, k = 0;
    for (const NCHW_LKOM* c = owner->lkom_first; c; c = c->next, ++k) {
        const char* name = Trim_Copy(c->name);
        widest = std::max(widest, Text_Pixel_Width_Font(name, RFONT_NORMAL));
        Add_Text_to_Scrollable_View_Area(area, 10, 59 + kOverviewRow * k, name, kOverviewBold, BLACK_CI, 0);
    }
    const int a = owner->lkom_first ? widest + 20 : 20;
    const int last = 60 + kOverviewRow * (std::max(owner->n_lkom, 1) - 1);
    if (nlc > 2) Add_Text_to_Scrollable_View_Area(area, a + 13, 19, "Lastfälle ...."_ct, kOverviewBold, s.grey, 0);
    for (int i = 0; i < nlc; ++i) {
        const SEL_LASTFALL& lf = Lastauswahl.lastfall.entries[i];
        char head[16];
        std::snprintf(head, sizeof head, "%d", lf.number);
        Column(area, a + kCell * i, last, head, BLACK_CI, owner, lf.number, lf.text, BLACK_CI);
    }
    const int b = a + kCell * nlc;
    if (nim > 0 && nlc > 2)
        Add_Text_to_Scrollable_View_Area(area, b + 13, 19, "Imperfektionen ....", kOverviewBold, s.grey, 0);
    for (int i = 0; i < nim; ++i) {
        const SEL_IMPERF& im = Lastauswahl.imperf.entries[i];
        char head[16];
        std::snprintf(head, sizeof head, "-%d", im.number);
        Column(area, b + kCell * i, last, head, s.red, owner, -im.number, im.text, s.red);
    }
    const int right = b + kCell * nim;
    for (int i = 0; i + 1 < owner->n_lkom; ++i)
        Add_Line_to_Scrollable_View_Area(area, 10, 64 + kOverviewRow * i, right, 64 + kOverviewRow * i, s.light_grey);
    Add_Line_to_Scrollable_View_Area(area, a, 25, right, 25, BLACK_CI);
    Double_Horizontal(area, 43, 10, right);
    Double_Horizontal(area, last + 6, 10, right);
    Double_Vertical(area, a, 10, last + 6);
    Double_Vertical(area, b, 10, last + 6);
    Double_Vertical(area, right, 25, last + 6);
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
    if (width >= NPIXEL_X - 14) width = NPIXEL_X - 15;
    int height = owner->n_lkom * kOverviewRow + Lastauswahl.lastfall_width + 135;
    if (height >= NPIXEL_Y - 14) height = NPIXEL_Y - 15;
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
    Fill_Overview(area, owner, imperfections);
    Activate_Prop_Sheet();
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

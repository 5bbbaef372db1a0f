/*
 * Lays out one centred sheet with a single view area, lets the dialog's paint routine fill it, and
 * keeps a copy of the resulting elements for later reading. In test mode scripted clicks flip the
 * tick box; otherwise the texts are printed. The run copies the elements before it frees the area,
 * so Mask_Elements still answers after the dialog has gone, until the next run replaces the list.
 */
#include "mask_area.h"

#include <cstdio>
#include <cstring>

#include "module_state.h"
#include "platform_record.h"
#include "screen_text.h"

namespace {

struct Mask_Dialog_Standin_State {
    std::vector<platform::Mask_Element> elements;
};

Mask_Dialog_Standin_State& Mask_Dialog_Standin() { return Module_State<Mask_Dialog_Standin_State>(); }

std::string Mask_Dialog_Str(int v) { return std::to_string(v); }

int Mask_Dialog_Style_Bits(int style) {
    switch (style) {
    case 1: return MASK_FONT_BOLD_BIT;
    case 2: return MASK_FONT_STYLE2_BIT;
    case 3: return MASK_FONT_STYLE3_BIT;
    default: return 0;
    }
}

// The tick box of the area, null without one.
SVA_ELEMENT* Mask_Dialog_Tick_Box(int area) {
    const SCROLLABLE_VIEW_AREA* a = Scrollable_View_Area_Slot(area);
    for (SVA_ELEMENT* e = a ? a->first : nullptr; e; e = e->next)
        if (e->kind == SVA_CHECK_BUTTON) return e;
    return nullptr;
}

// Without a window the texts go to the console, the elements on one baseline as one
// line.
void Mask_Dialog_Print_To_Console(const MASK_DIALOG_DESCR& dialog) {
    if (dialog.title[0]) std::printf("%.*s\n", static_cast<int>(sizeof dialog.title), dialog.title);
    std::string line;
    int line_y = 0;
    bool open = false;
    for (const auto& e : Mask_Dialog_Standin().elements) {
        if (e.kind == "Button") continue;
        // Only neighbours in the list are joined: elements at y 20, 20, 40 print as two lines, but
        // 20, 40, 20 print as three.
        if (open && e.y != line_y) {
            std::printf("%s\n", line.c_str());
            line.clear();
        }
        line += e.text;
        line_y = e.y;
        open = true;
    }
    if (open) std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

} // namespace

void Init_Mask_Dialog_Descr(MASK_DIALOG_DESCR* dialog) {
    if (!dialog) return;
    *dialog = MASK_DIALOG_DESCR{};
}

void Init_Mask_Pages(int n, MASK_PAGE* pages) {
    for (int i = 0; pages && i < n; ++i) pages[i] = MASK_PAGE{};
}

int Run_Mask_Dialog_with_Registers(MASK_DIALOG_DESCR* dialog, int pages, MASK_PAGE*) {
    if (!dialog) return 0;
    platform::Record_Call("Run_Mask_Dialog_with_Registers",
                          {Mask_Dialog_Str(dialog->kind), dialog->title, Mask_Dialog_Str(dialog->height), Mask_Dialog_Str(dialog->width), Mask_Dialog_Str(pages)});
    // The view area gets exactly height rows, y0 + 33 to y0 + height + 32; with 33 rows above and
    // 27 below, the sheet has height + 60.
    const int x0 = NPIXEL_X / 2 - dialog->width / 2, y0 = NPIXEL_Y / 2 - dialog->height / 2;
    Define_Prop_Sheet(x0, y0, x0 + dialog->width - 1, y0 + dialog->height + 59, 1, 0, dialog->title, 10, 1);
    const int area = Create_Scrollable_View_Area(x0, y0 + 33, x0 + dialog->width - 1, y0 + dialog->height + 32, 0, 0);
    Begin_Mask_Area(area);
    if (dialog->paint) dialog->paint(area);
    if (platform::Test_Mode()) {
        const int clicks = platform::Require_Scripted_Answer("Run_Mask_Dialog_with_Registers");
        SVA_ELEMENT* box = Mask_Dialog_Tick_Box(area);
        // Each click flips the value, so 0 becomes 1 and then 0 again, while 5 becomes 0 and then
        // 1. Without a tick box or a value pointer the clicks have no effect.
        for (int i = 0; i < clicks && box && box->value; ++i) *box->value = !*box->value;
    }
    Mask_Dialog_Standin().elements = platform::Mask_Elements_Of(area);
    if (!platform::Test_Mode()) Mask_Dialog_Print_To_Console(*dialog);
    Free_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    // The area was freed above, so the mask helpers must not keep it as their current one.
    Begin_Mask_Area(-1);
    return 1;
}

namespace platform {

const std::vector<Mask_Element>& Mask_Elements() { return Mask_Dialog_Standin().elements; }

std::vector<Mask_Element> Mask_Elements_Of(int area) {
    std::vector<Mask_Element> out;
    // A null slot gives an empty list.
    const SCROLLABLE_VIEW_AREA* a = Scrollable_View_Area_Slot(area);
    for (const SVA_ELEMENT* e = a ? a->first : nullptr; e; e = e->next) {
        if (e->kind != SVA_TEXT && e->kind != SVA_CHECK_BUTTON) continue;
        Mask_Element m;
        // For a text, x2 holds the style: 2 gives "Bold_Text" here and adds MASK_FONT_STYLE2_BIT
        // to the font below.
        m.kind = e->kind == SVA_CHECK_BUTTON ? "Button" : e->x2 == 2 ? "Bold_Text" : "Text";
        m.x = e->x1;
        m.y = e->y1;
        m.text = e->text ? e->text : "";
        m.font = e->font | Mask_Dialog_Style_Bits(e->x2);
        m.colour = e->colour;
        out.push_back(m);
    }
    return out;
}

} // namespace platform

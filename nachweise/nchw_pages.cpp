// The manager's pages: their elements, hiding and the empty page, the verification
// page with its options overview, and the generation-rule page. The rule and
// collective pages are in nchw_extr_page.cpp and nchw_lkom_page.cpp.
#include "nchw_pages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core_charset.h"
#include "lkom_limits.h"
#include "module_state.h"
#include "nchw_icons.h"
#include "nchw_manager_state.h"
#include "nchw_typ_texts.h"
#include "prop_sheet.h"
#include "ps_lists.h"
#include "screen_text.h"
#include "textfile_trim.h"
#include "ttool_strings.h"
#include "view_area.h"

namespace {

struct Offset {
    int x = 0, y = 0;
};

// The area slot needs its own start value: slots from 0 up count as existing, so the zero of an
// empty struct would name an area.
struct Pages_Holder {
    NCHW_PAGES pages{};
    Pages_Holder() { pages.description_area = -1; }
};

constexpr int kBold = RFONT_NORMAL | 0x10000;

// The far corner comes from the page constants: 599 - 263 = 336 to the right and 424 - 73 = 351
// down, the same extent the pages use for their frame.
void Clear_Page_Rect() {
    Clear_Sheet_Rect(Nchw_Page_Left(), Nchw_Page_Top(), Nchw_Page_Left() + NCHW_PAGE_X2 - NCHW_PAGE_X1,
                     Nchw_Page_Top() + NCHW_PAGE_Y2 - NCHW_PAGE_Y1);
}

// The description area's rectangle where the sheet stands now (a reshape takes the
// screen's coordinates): the whole page below the options line, or its upper part when
// the object lists follow.
void Description_Rect(bool shortened, int* x1, int* y1, int* x2, int* y2) {
    *x1 = Nchw_Page_Left() + 10;
    *y1 = Nchw_Page_Top() + 128;
    *x2 = Nchw_Page_Left() + 326;
    *y2 = Nchw_Page_Top() + (shortened ? 238 : 341);
}

// How far the sheet stands from where it was defined: a window manager places it, the
// user drags it.
Offset Sheet_Displacement() {
    Offset d;
    Inquire_Prop_Sheet_Displacement(&d.x, &d.y);
    return d;
}

// ---- small pictures of the options overview (11 x 11 masks) ----
const unsigned short kCheckOff[] = {0xFFE0, 0x8020, 0x8020, 0x8020, 0x8020, 0x8020,
                                    0x8020, 0x8020, 0x8020, 0x8020, 0xFFE0};
const unsigned short kCheckOn[] = {0xFFE0, 0x8020, 0x80A0, 0x8120, 0x8220, 0xA420,
                                   0x9820, 0x8820, 0x8020, 0x8020, 0xFFE0};
const unsigned short kRadioOff[] = {0x1F00, 0x2080, 0x4040, 0x8020, 0x8020, 0x8020,
                                    0x8020, 0x8020, 0x4040, 0x2080, 0x1F00};
const unsigned short kRadioOn[] = {0x1F00, 0x2080, 0x4040, 0x8E20, 0x9F20, 0x9F20,
                                   0x9F20, 0x8E20, 0x4040, 0x2080, 0x1F00};
const SVA_PICTURE kPicCheckOff{11, 11, 2, kCheckOff};
const SVA_PICTURE kPicCheckOn{11, 11, 2, kCheckOn};
const SVA_PICTURE kPicRadioOff{11, 11, 2, kRadioOff};
const SVA_PICTURE kPicRadioOn{11, 11, 2, kRadioOn};

// The option value of a button: its own slot, for an alternative button the slot of
// its group's first button.
int Group_Value(const NCHW_TYP* t, const int* values, int i) {
    // The element type of i itself is not tested, so call this for alternative buttons only;
    // another button whose group number matches would get the group's value instead of its own.
    for (int j = 0; j < t->n_buttons; ++j)
        if (t->buttons[j].element == NCHW_ELEMENT_ALTERNATIVE && t->buttons[j].group == t->buttons[i].group)
            return values[j];
    return values[i];
}

// dep_option holds a button's id, not its index, so it has to be looked up before it can address
// option_value; -1 means that no button has the id.
int Button_Index_Of_Id(const NCHW_TYP* t, int id) {
    for (int j = 0; j < t->n_buttons; ++j)
        if (t->buttons[j].id == id) return j;
    return -1;
}

} // namespace

// One struct serves all the pages. The input elements are given the addresses of its fields, so
// filling a field sets what its element shows, and resetting the struct has to happen in place.
NCHW_PAGES& Nchw_Pages() { return Module_State<Pages_Holder>().pages; }

// The displacement is asked for at each call, so a value kept across a wait for input can be out
// of date. With origin_x 100 and the sheet moved by 20 the result is 100 + 263 + 20 = 383.
int Nchw_Page_Left() { return Nchw_Pages().origin_x + NCHW_PAGE_X1 + Sheet_Displacement().x; }
int Nchw_Page_Top() { return Nchw_Pages().origin_y + NCHW_PAGE_Y1 + Sheet_Displacement().y; }

void Nchw_Page_Activity(int element, int activity) {
    if (element > 0) Change_Activity_PS(element, activity);
}

void Clear_Sheet_Rect(int x1, int y1, int x2, int y2) {
    // The background colour remains the current drawing colour afterwards, so the pages set
    // BLACK_CI again before they draw lines or text.
    pxFgc(GetRMXColor(-1));
    pxRect(x1, y1, x2, y2);
}

void Draw_Bold_Text(int x, int y, const char* text) {
    pxText(x, y, text, -1);
    pxText(x + 1, y, text, -1);
}

// ---- elements ----

void Create_Nchw_Pages(int x, int y) {
    NCHW_PAGES& p = Nchw_Pages();
    // This only forgets the old contents. A description area still held here would lose its slot
    // number, so Drop_Nchw_Pages has to come before a second creation.
    p = NCHW_PAGES{};
    p.description_area = -1;
    p.origin_x = x;
    p.origin_y = y;
    Nchw_Manager().lkom_edit_state = 0;
    Create_Nachweis_Page_Elements(x, y);
    Create_Extr_Page_Elements(x, y);
    Create_Lkom_Page_Elements(x, y);
    Create_LkomGen_Page_Elements(x, y);
    // Set last: the functions that show or hide a page test it before they touch elements or draw.
    p.created = 1;
}

void Drop_Nchw_Pages() {
    NCHW_PAGES& p = Nchw_Pages();
    // The view area is released by its slot here, before the reset below forgets the number.
    // Afterwards created is 0, and showing a page only changes the current object.
    if (p.description_area >= 0) Free_Scrollable_View_Area(p.description_area);
    p = NCHW_PAGES{};
    p.description_area = -1;
}

void Create_Nachweis_Page_Elements(int x, int y) {
    NCHW_PAGES& p = Nchw_Pages();
    // The origin has to be stored before Description_Rect is called below, which reaches it
    // through Nchw_Page_Left and Nchw_Page_Top.
    p.origin_x = x;
    p.origin_y = y;
    const int px = x + NCHW_PAGE_X1, py = y + NCHW_PAGE_Y1;
    p.e_nchw_number = Add_Float_to_PS(px + 10, py + 28, 5, "%4.0f", &p.nchw_number, 13);
    p.e_nchw_name = Add_Text_to_PS(px + 60, py + 28, 30, NCHW_NAME_LEN, p.nchw_name, 15);
    Set_Text_Field_Holds_Name(p.e_nchw_name);
    // The box stays above the line over the type (py + 74).
    p.e_nchw_active = Add_Logical_Button_to_PS(px + 10, py + 50, "aktiviert", &p.nchw_active, 16);
    p.e_type_help = Add_Single_Button_to_PS(px + 304, py + 76, 1, 17, "?", nullptr, 0);
    p.e_options = Add_Single_Button_to_PS(px + 250, py + 102, 1, 18, "Optionen", nullptr, 0);
    // The lists stand 24 pixels apart at py + 268, 292 and 316. Their return codes are 19 to 21,
    // those of the buttons beside them 22 to 24, and each list writes its choice to the
    // object_mode entry of the same index.
    for (int i = 0; i < 3; ++i) {
        p.e_mode_list[i] = Add_Stringlist_to_PS(px + 10, py + 268 + 24 * i, 0, 1, 36, 3, 19 + i, &p.object_mode[i]);
        // Right of its list, which reaches 36 characters (px + 292).
        p.e_select[i] = Add_Single_Button_to_PS(px + 296, py + 266 + 24 * i, 1, 22 + i, "...", nullptr, 0);
    }
    // The elements start switched off; Edit_Nachweis_Page turns on those its verification needs.
    for (int e : {p.e_nchw_number, p.e_nchw_name, p.e_nchw_active, p.e_type_help, p.e_options, p.e_mode_list[0],
                  p.e_mode_list[1], p.e_mode_list[2], p.e_select[0], p.e_select[1], p.e_select[2]})
        Nchw_Page_Activity(e, 0);
    int x1, y1, x2, y2;
    // Starts with the full height; Edit_Nachweis_Page reshapes the area whenever it shows a
    // verification, because the object lists may need the lower part.
    Description_Rect(false, &x1, &y1, &x2, &y2);
    p.description_area = Create_Scrollable_View_Area(x1, y1, x2, y2, 0, 1);
    Set_Scrollable_View_Area_Activity(p.description_area, 0);
}

void Create_LkomGen_Page_Elements(int x, int y) {
    NCHW_PAGES& p = Nchw_Pages();
    const int px = x + NCHW_PAGE_X1, py = y + NCHW_PAGE_Y1;
    p.e_gen_number = Add_Float_to_PS(px + 10, py + 28, 5, "%3.0f", &p.gen_number, 43);
    p.e_gen_name = Add_Text_to_PS(px + 60, py + 28, 30, NCHW_RULE_NAME_LEN, p.gen_name, 44);
    Set_Text_Field_Holds_Name(p.e_gen_name);
    p.e_list = Add_Single_Button_to_PS(px + 120, py + 190, 1, 45, "Lastkollektive\nauflisten", nullptr, 0);
    p.e_edit = Add_Single_Button_to_PS(px + 120, py + 250, 1, 46, "Generierungsvorschrift\nbearbeiten", nullptr, 0);
    for (int e : {p.e_gen_number, p.e_gen_name, p.e_list, p.e_edit}) Nchw_Page_Activity(e, 0);
}

// ---- hiding ----

void Hide_Nchw_Page() {
    NCHW_PAGES& p = Nchw_Pages();
    if (p.created) {
        for (int e : {p.e_nchw_number, p.e_nchw_name, p.e_nchw_active, p.e_type_help, p.e_options, p.e_mode_list[0],
                      p.e_mode_list[1], p.e_mode_list[2], p.e_select[0], p.e_select[1], p.e_select[2]})
            Nchw_Page_Activity(e, 0);
        Set_Scrollable_View_Area_Activity(p.description_area, 0);
        Clear_Page_Rect();
    }
    // Reset even when no elements exist, so that the page does not keep pointing to an object it
    // no longer shows.
    p.page_nachweis = nullptr;
}

void Hide_LkomGen_Page() {
    NCHW_PAGES& p = Nchw_Pages();
    if (p.created) {
        for (int e : {p.e_gen_number, p.e_gen_name, p.e_list, p.e_edit}) Nchw_Page_Activity(e, 0);
        Clear_Page_Rect();
    }
    // As for the verification page, the pointer is dropped whether or not there were elements to
    // hide.
    p.page_lkomgen = nullptr;
}

void Show_Empty_Nchw_Page() {
    // Hiding comes before all drawing, because it clears the page rectangle and would wipe out the
    // hints.
    Hide_Nchw_Page();
    Hide_Extr_Page();
    Hide_Lkom_Page();
    Hide_LkomGen_Page();
    NCHW_MANAGER_STATE& m = Nchw_Manager();
    // From here on nothing is current: the numbers are -1, the current objects are empty and
    // deletion is forbidden. This is done before the test for elements, so it also holds without a
    // manager sheet.
    m.cur_extr = m.cur_lkom = m.cur_lkomgen = -1;
    Nchw_Current = NCHW_CURRENT{};
    m.forbid_delete = 1;
    if (!Nchw_Pages().created) return;
    const int px = Nchw_Page_Left(), py = Nchw_Page_Top();
    Draw_TreeViewImage(Nchw_Tree_Icon(0), px + 30, py + 40);
    pxFgc(BLACK_CI);
    // An arrow towards the button bar above.
    pxLine(px + 30, py + 28, px + 30, py + 8);
    pxLine(px + 30, py + 8, px + 26, py + 14);
    pxLine(px + 30, py + 8, px + 34, py + 14);
    pxText(px + 55, py + 36, "Klicken Sie auf den nebenstehend", -1);
    pxText(px + 55, py + 50, "dargestellten Button, um einen", -1);
    pxText(px + 55, py + 64, "neuen Nachweis zu erzeugen.", -1);
    // The hint about the tree makes sense only if there is at least one verification to click on.
    if (Nchw_Liste.first) {
        // An arrow towards the tree on the left.
        pxLine(px + 10, py + 130, px + 40, py + 130);
        pxLine(px + 10, py + 130, px + 16, py + 126);
        pxLine(px + 10, py + 130, px + 16, py + 134);
        pxText(px + 55, py + 116, "Klicken Sie im Baumfenster auf einen", -1);
        pxText(px + 55, py + 130, "der bereits eingerichteten Nachweise,", -1);
        pxText(px + 55, py + 144, "um dessen Eigenschaften zu bearbeiten.", -1);
    }
    if (Nchw_Manager().open) Draw_Nchw_Manager_Info();
}

void Draw_Nchw_Manager_Info() {
    if (!Nchw_Pages().created) return;
    // Starts below the hints of the empty page, whose last line is at 144. The eight text lines
    // then run from 190 + 48 = 238 to 238 + 7 * 14 = 336, inside the page height of 351.
    const int x = Nchw_Page_Left() + 10, y = Nchw_Page_Top() + 190;
    pxDrawTransparentDIB("infospot.bmp", x, y, x + 31, y + 31, 0, -1, 192, 192, 192);
    pxFgc(BLACK_CI);
    const char* const lines[] = {"Da den einzelnen Nachweisen Extremierungen", "und Lastkollektive zugeordnet werden müssen,"_ct,
                                 "die auf bestehende Einwirkungen und Lastfälle"_ct, "Bezug nehmen, ist es unbedingt sinnvoll,",
                                 "zunächst Einwirkungen und Lastfälle komplett"_ct, "zu beschreiben.",
                                 "Weitere Informationen zu diesem Themenbereich:", "siehe Online-Hilfe"};
    // The lines stand under the picture: beside it the longest would reach past the page.
    int ly = y + 48;
    for (const char* line : lines) {
        pxText(x, ly, line, -1);
        ly += 14;
    }
}

// ---- verification page ----

void Edit_Nachweis_Page(NCHW_DATA* v) {
    NCHW_PAGES& p = Nchw_Pages();
    NCHW_MANAGER_STATE& m = Nchw_Manager();
    if (!v) return;
    // The current object and the permission to delete are set before the test for elements, so
    // they also change when there is no page to draw.
    Set_Current_Nachweis(v);
    m.forbid_delete = (m.args.flags & NCHW_MANAGER_NO_NEW_NACHWEIS) ? 1 : 0;
    if (!p.created) return;
    // The other pages are hidden first, since hiding clears the rectangle that all of them share.
    // This page's own old contents go with Clear_Page_Rect below.
    Hide_Extr_Page();
    Hide_Lkom_Page();
    Hide_LkomGen_Page();
    p.page_nachweis = v;
    // The fields are filled before the elements are switched on further down, so that these come
    // up with the values of the new verification.
    p.nchw_number = v->number;
    Copy_String_Bounded(p.nchw_name, v->name, sizeof p.nchw_name);
    // Only bit 0 is the tick; the check box works on a copy and the other bits of v->active are
    // left alone.
    p.nchw_active = v->active & 1;
    Clear_Page_Rect();
    const int px = Nchw_Page_Left(), py = Nchw_Page_Top();
    Draw_Funny_Area_to_PS(3, px, py, px + 336, py + 351, 0);
    pxFgc(BLACK_CI);
    pxText(px + 10, py + 18, "Nachweis   (Nummer und Bezeichnung)", -1);
    // Drawing the first word again one pixel to the right makes it look bold, while the rest of
    // the heading stays normal.
    pxText(px + 11, py + 18, "Nachweis", -1);
    Draw_Funny_Line_to_PS(2, px + 5, py + 74, px + 331, py + 74);
    pxText(px + 10, py + 92, "Typ:", -1);
    if (v->typ) {
        // The bold font applies between Pop_RFont and Push_RFont, so the two calls have to stay
        // paired around the text.
        Pop_RFont(kBold);
        pxText(px + 45, py + 92, Trim_Copy(v->typ->name), -1);
        Push_RFont();
    }
    pxText(px + 10, py + 116, "optionale Einstellungen", -1);
    for (int e : {p.e_nchw_number, p.e_nchw_name, p.e_nchw_active, p.e_type_help}) Nchw_Page_Activity(e, 1);
    // A type without buttons gets -1, the state for an element that is shown but cannot be used,
    // in contrast to the 0 of a hidden page.
    Nchw_Page_Activity(p.e_options, v->typ && v->typ->n_buttons > 0 ? 1 : -1);
    const int kinds = v->typ ? v->typ->n_object_kinds : 0;
    const bool lists = kinds > 0 && !(m.args.flags & NCHW_MANAGER_LOCK_OBJECTS);
    int x1, y1, x2, y2;
    // With lists the area ends at 238 instead of 341, which leaves room for the line at 258 and
    // the lists from 268 on.
    Description_Rect(lists, &x1, &y1, &x2, &y2);
    // A reshape takes the view itself; the slider stays beside it, inside the page.
    Reshape_Scrollable_View_Area(p.description_area, x1, y1, x2 - SVA_SLIDER_WIDTH, y2);
    // All three rows are switched off first, because the verification shown before may have used
    // more of them than this one.
    for (int i = 0; i < 3; ++i) {
        Nchw_Page_Activity(p.e_mode_list[i], 0);
        Nchw_Page_Activity(p.e_select[i], 0);
    }
    if (lists) {
        pxFgc(BLACK_CI);
        pxText(px + 10, py + 258, "Der Nachweis wird geführt ......."_ct, -1);
        // For these two type ids with a single object kind the choice is fixed: the list shows
        // entry 0, "für alle", and cannot be used. The mode stored in the verification is not
        // changed by this.
        const bool fixed = (v->typ->id == 48 || v->typ->id == 98) && kinds == 1;
        for (int k = 0; k < kinds && k < 3; ++k) {
            // With two kinds, kind 0 goes to list 1 and kind 1 to list 2, while list 0 stays
            // hidden. p.object_mode is therefore indexed by list, but v->object_mode by kind.
            const int list = 3 - kinds + k;  // used from the bottom
            const char* name = Trim_Copy(v->typ->object_kind_name[k]);
            char text[3][96];
            std::snprintf(text[0], sizeof text[0], "für alle %s"_ct, name);
            std::snprintf(text[1], sizeof text[1], "nicht für %s"_ct, name);
            std::snprintf(text[2], sizeof text[2], "für ausgewählte %s"_ct, name);
            // The lists are reused for every verification and have to be emptied, or the texts of
            // the previous one would remain. The order of the three texts matters, since the
            // position of an entry is the mode number.
            Truncate_Stringlist_of_PS(p.e_mode_list[list]);
            for (const char* t : text) Fill_Stringlist_of_PS(p.e_mode_list[list], t, BLACK_CI);
            p.object_mode[list] = fixed ? 0 : v->object_mode[k];
            Nchw_Page_Activity(p.e_mode_list[list], fixed ? -1 : 1);
            // The button for choosing objects is usable only while the mode is the one for
            // selected objects.
            Nchw_Page_Activity(p.e_select[list], !fixed && v->object_mode[k] == NCHW_OBJECTS_SELECTED ? 1 : -1);
        }
    }
    Show_Nchw_Description();
}

void Show_Nchw_Description() {
    NCHW_PAGES& p = Nchw_Pages();
    const int area = p.description_area;
    if (!p.created || area < 0) return;
    // Cleared before the test for a current verification, so that without one no old text is left.
    // The content comes from Nchw_Current, not from page_nachweis, which is why
    // Set_Current_Nachweis has to run first.
    Clear_Scrollable_View_Area(area);
    NCHW_DATA* v = Nchw_Current.nachweis;
    if (!v || !v->typ) return;
    const NCHW_TYP* t = v->typ;
    const int green = Nearest_Color_Index(50, 170, 50);
    const int red = Nearest_Color_Index(255, 0, 0);
    const int normal = RFONT_NORMAL, bold = RFONT_NORMAL | 0x10000;
    // y is the running text position. The two lambdas below capture it by reference and move it on
    // by 15 per line, so the order of the calls is the order of the lines.
    int y = 15;
    if (!(v->active & 1)) {
        Add_Text_to_Scrollable_View_Area(area, 10, y, "Der Nachweis ist deaktiviert!", bold, red, 0);
        y += 20;
    }
    auto label = [&](const char* text) {
        Add_Text_to_Scrollable_View_Area(area, 10, y, text, bold, green, 0);
        y += 15;
    };
    auto value = [&](const char* text, int font) {
        Add_Text_to_Scrollable_View_Area(area, 35, y, text, font, BLACK_CI, 0);
        y += 15;
    };
    label("NACHWEISTYP:");
    value(Nchw_Material_Text(t->materials), normal);
    value(t->text, bold);
    // Only kind 2 has a further text for its combination, which is why it needs a formatted line;
    // the other kinds use fixed texts.
    if (t->kind_allowed == 2) {
        char line[160];
        std::snprintf(line, sizeof line, "Gebrauchstauglichkeitsnachweis %s", Nchw_Comb_Page_Text(t->comb_allowed));
        value(line, normal);
    } else {
        value(t->kind_allowed == 3   ? "Nachweistyp frei wählbar"_ct
              : t->kind_allowed == 1 ? "Tragfähigkeitsnachweis"_ct
                                     : "Nachweistyp irelevant",
              normal);
    }
    y += 5;
    label("LASTKOMBINATIONEN:");
    value(Nchw_Extr_Line(t), normal);
    value(Nchw_Lkom_Line(t), normal);
    char rule[64];
    std::snprintf(rule, sizeof rule, "Kombinationsregel: %s", Nchw_Rule_Text(t->rule_allowed));
    value(rule, normal);
    y += 5;
    label("RECHENMODUS:");
    value(Nchw_Calc_Mode_Text(t->calc_mode), normal);
    y += 5;
    label("OPTIONALE EINSTELLUNGEN:");
    if (t->n_buttons <= 0) {
        value("nicht vorhanden", normal);
    } else {
        // The colour Clear_Sheet_Rect uses for the sheet's background. An option drawn in it still
        // takes up its line, so the positions of the others do not depend on which options are
        // set.
        const int background = GetRMXColor(-1);
        for (int i = 0; i < t->n_buttons; ++i) {
            const NCHW_PROPS_BUTTON& b = t->buttons[i];
            // Scales the extra space from the option sheet's line step of 19 to the 15 used here:
            // a height of 19 becomes 15, and 10 becomes 150 / 19 = 7 in whole numbers.
            y += b.height * 15 / 19;
            int colour = BLACK_CI;
            if (b.dep_option >= 1) {
                const int parent = Button_Index_Of_Id(t, b.dep_option);
                if (parent < 0 || v->option_value[parent] == 0) colour = background;
            }
            const int x = 35 + b.indent;
            if (b.element == NCHW_ELEMENT_CHECK) {
                // The picture is 11 pixels high and starts 9 above the text position, so it covers
                // y - 9 to y + 1. The text begins at x + 16, which leaves 5 pixels beside the 11
                // of the picture.
                Add_Picture_to_Scrollable_View_Area(area, x, y - 9, v->option_value[i] ? &kPicCheckOn : &kPicCheckOff, colour);
                Add_Text_to_Scrollable_View_Area(area, x + 16, y, b.text, normal, colour, 0);
            } else if (b.element == NCHW_ELEMENT_ALTERNATIVE) {
                // All buttons of a group compare the same shared slot with their own value, so the
                // picture shows which of them was chosen.
                const bool on = Group_Value(t, v->option_value, i) == b.value;
                Add_Picture_to_Scrollable_View_Area(area, x, y - 9, on ? &kPicRadioOn : &kPicRadioOff, colour);
                Add_Text_to_Scrollable_View_Area(area, x + 16, y, b.text, normal, colour, 0);
            } else if (b.element == NCHW_ELEMENT_TEXT) {
                // For a text line, value is not an option value but the font, with 0 standing for
                // the normal one.
                Add_Text_to_Scrollable_View_Area(area, x, y, b.text, b.value ? b.value : normal, colour, 0);
            }
            y += 15;
        }
    }
    // Goes back to the start, since the area may still be scrolled from the previous contents,
    // then shows it and finally makes it usable.
    Scroll_Scrollable_View_Area(area, 0.0, 0.0);
    Show_Scrollable_View_Area(area);
    Set_Scrollable_View_Area_Activity(area, 1);
}

// ---- generation-rule page ----

const char* LkomGen_Count_Text(int n) {
    // The result points to this buffer and is overwritten by the next call, so use it before
    // asking for another count.
    static char text[64];
    const int magnitude = n < 0 ? -n : n;
    // The sign only marks a stopped generator, so the limit is compared with the magnitude. With a
    // limit of 100, -100 gives "über 100 Lastkollektive", 0 gives "0 Lastkollektive", and both 101
    // and -101 give null.
    if (magnitude > Lkom_Limits.rule_limit) return nullptr;
    // A rule that yields none says so; "über" only where the generator stopped at a limit.
    if (n >= 0)
        std::snprintf(text, sizeof text, "%d Lastkollektive", n);
    else
        std::snprintf(text, sizeof text, "über %d Lastkollektive"_ct, magnitude);
    return text;
}

namespace {

// The count of collectives a rule yields, at "ergeben sich"; too many in red, with the
// limit and the way on.
void Draw_LkomGen_Count(const NCHW_LKOMGEN* g, int px, int py) {
    if (const char* count = LkomGen_Count_Text(g->n_generated)) {
        Pop_RFont(kBold);
        pxText(px + 110, py + 138, count, -1);
        Push_RFont();
    } else {
        // The red rectangle has to be drawn before the text that stands on it, and the colour is
        // switched to white in between.
        pxFgc(Nearest_Color_Index(255, 0, 0));
        pxRect(px + 106, py + 126, px + 280, py + 142);
        pxFgc(WHITE_CI);
        Pop_RFont(kBold);
        pxText(px + 110, py + 138, "zu viele Lastkollektive", -1);
        Push_RFont();
        // The limit and the way on.
        const std::string hint = "(mehr als " + std::to_string(Lkom_Limits.rule_limit) +
                                 "; Auswahl oder Optionen einschränken)"_ct;
        // The drawing colour is still white from the text on red; the hint stands on the plain
        // page.
        pxFgc(BLACK_CI);
        pxText(px + 10, py + 158, hint.c_str(), -1);
    }
}

} // namespace

void Edit_LkomGen_Page(NCHW_LKOMGEN* g) {
    NCHW_PAGES& p = Nchw_Pages();
    NCHW_MANAGER_STATE& m = Nchw_Manager();
    if (!g) return;
    // As on the verification page, the current object and the permission to delete are set even if
    // there are no elements to show.
    Set_Current_LkomGen(g);
    m.forbid_delete = (m.args.flags & NCHW_MANAGER_GENERATOR_FLAG) ? 1 : 0;
    if (!p.created) return;
    // Hiding has to precede the drawing below, because it clears the shared rectangle.
    Hide_Nchw_Page();
    Hide_Extr_Page();
    Hide_Lkom_Page();
    p.page_lkomgen = g;
    p.gen_number = g->number;
    Copy_String_Bounded(p.gen_name, g->name, sizeof p.gen_name);
    Clear_Page_Rect();
    const int px = Nchw_Page_Left(), py = Nchw_Page_Top();
    Draw_Funny_Area_to_PS(3, px, py, px + 336, py + 351, 0);
    pxFgc(BLACK_CI);
    pxText(px + 10, py + 18, "Lastkollektiv-Generierungsvorschrift  (Nr und Bez.)", -1);
    pxText(px + 11, py + 18, "Lastkollektiv-Generierungsvorschrift", -1);
    Draw_Funny_Line_to_PS(2, px + 5, py + 56, px + 331, py + 56);
    pxText(px + 10, py + 76, "für den Nachweis:"_ct, -1);
    // The owner may be missing; the line then keeps only its label.
    if (g->owner) Draw_Bold_Text(px + 120, py + 76, Trim_Copy(g->owner->name));
    pxDrawTransparentDIB("nchwrule.bmp", px + 10, py + 180, px + 110, py + 300, 0, -1, 192, 192, 192);
    // The order of the cases counts: a generation that was broken off is reported as such even if
    // states_bounded is set too, and its count is not shown at all.
    if (g->not_generated) {
        // Esc stopped its generation (when the manager opened): the count it holds is not
        // what it yields. The lines stay inside the page's frame, 336 pixels wide.
        Pop_RFont(kBold);
        pxText(px + 10, py + 110, "Nicht generiert (abgebrochen mit [Esc])", -1);
        Push_RFont();
        pxText(px + 10, py + 124, "Wie viele Lastkollektive sich aus der", -1);
        pxText(px + 10, py + 138, "Generierungsvorschrift ergeben, ist nicht bekannt.", -1);
    } else if (g->states_bounded) {
        // The generation stopped at the bound on the states: what it found is no more
        // than a part of what the rule yields.
        Pop_RFont(kBold);
        pxText(px + 10, py + 110, "Nicht vollständig generiert"_ct, -1);
        Push_RFont();
        const std::string ended =
            "Nach " + std::to_string(Lkom_Limits.state_limit) + " untersuchten Zuständen beendet;"_ct;
        pxText(px + 10, py + 124, ended.c_str(), -1);
        pxText(px + 10, py + 138, "gefunden:", -1);
        // Draws the count at the same height as in the normal case, beside "gefunden:". If there
        // are too many, it also fills the line at py + 158, so the remark about missing
        // collectives is written only when the count has a text.
        Draw_LkomGen_Count(g, px, py);
        // Too many found already: the line below gives the limit and the way on instead.
        if (LkomGen_Count_Text(g->n_generated)) pxText(px + 10, py + 158, "es können Lastkollektive fehlen."_ct, -1);
    } else {
        pxText(px + 10, py + 110, "Entsprechend der aktuellen optionalen", -1);
        pxText(px + 10, py + 124, "Einstellungen der Generierungsvorschrift", -1);
        pxText(px + 10, py + 138, "ergeben sich", -1);
        Draw_LkomGen_Count(g, px, py);
    }
    // Switched on last, when the number and name fields already hold the values of this rule.
    for (int e : {p.e_gen_number, p.e_gen_name, p.e_list, p.e_edit}) Nchw_Page_Activity(e, 1);
}

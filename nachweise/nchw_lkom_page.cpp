// The page of a load collective: number and name, the table ψ · γ = F per load case
// with its edit states, and the buttons that walk the collectives, duplicate one, show
// their overview and fill the table with the program's help.
#include <vector>

#include "core_charset.h"
#include "nchw_manager_state.h"
#include "nchw_pages.h"
#include "screen_text.h"
#include "textfile_trim.h"
#include "ttool_strings.h"

namespace {

constexpr int kLkomTableRows = 16;
constexpr int kLkomRowHeight = 14;
// The table's place in the page: wide enough for its four columns (38 + 3 · 52 pixels),
// the row numbers up to two digits and the scroll bar of more than 16 rows.
constexpr int kLkomTableX = 6, kLkomTableY = 100, kLkomTableWidth = 232;
// Left edges of the table's columns in the page, after its frame and one-digit row
// numbers.
constexpr int kLkomColumnX[4] = {19, 58, 110, 162};
constexpr int kLkomPageWidth = NCHW_LKOM_PAGE_X2 - NCHW_PAGE_X1;
constexpr int kLkomPageHeight = NCHW_PAGE_Y2 - NCHW_PAGE_Y1;
// The buttons right of the table in the hint font, which their fixed captions need to fit
// beside a table of 16 rows.
constexpr int kLkomButtonFont = 4098;
constexpr int kLkomButtonX = kLkomTableX + kLkomTableWidth + 4;

void All_Elements(int activity) {
    const NCHW_PAGES& p = Nchw_Pages();
    for (int e : {p.e_lkom_number, p.e_lkom_name, p.e_lkom_table, p.e_next, p.e_previous, p.e_duplicate, p.e_overview,
                  p.e_refill, p.e_mode[0], p.e_mode[1], p.e_mode[2], p.e_mode[3]})
        Nchw_Page_Activity(e, activity);
}

} // namespace

void Create_Lkom_Page_Elements(int x, int y) {
    NCHW_PAGES& p = Nchw_Pages();
    const int px = x + NCHW_PAGE_X1, py = y + NCHW_PAGE_Y1;
    p.e_lkom_number = Add_Float_to_PS(px + 10, py + 28, 5, "%3.0f", &p.lkom_number, 31);
    p.e_lkom_name = Add_Text_to_PS(px + 60, py + 28, NCHW_RULE_NAME_LEN, NCHW_RULE_NAME_LEN, p.lkom_name, 32);
    Set_Text_Field_Holds_Name(p.e_lkom_name);
    p.e_lkom_table = Add_Tabel_to_PS(px + kLkomTableX, py + kLkomTableY, px + kLkomTableX + kLkomTableWidth,
                                     py + kLkomTableY + 14 + kLkomRowHeight * kLkomTableRows, 42);
    Add_Doub_Column_to_Tabel(p.e_lkom_table, "", 4, "%3.0f");
    for (int c = 0; c < 3; ++c) Add_Doub_Column_to_Tabel(p.e_lkom_table, "", 6, "%5.3f");
    // Walking and copying the collectives above, the table's contents and edit states
    // below; "nächstes" and "vorangegangenes" side by side.
    const int bx = px + kLkomButtonX;
    const auto button = [&](int dx, int dy, int code, const char* text) {
        const int b = Add_Single_Button_to_PS(bx + dx, py + dy, 1, code, text, nullptr, 0);
        Set_Font_to_Button_PS(b, kLkomButtonFont);
        return b;
    };
    p.e_next = button(0, 80, 33, "nächstes\nLastkollektiv\nbearbeiten"_ct);
    p.e_previous = button(76, 80, 34, "vorangegangenes\nLastkollektiv\nbearbeiten");
    p.e_duplicate = button(0, 129, 35, "Lastkollektiv duplizieren");
    p.e_overview = button(0, 152, 36, "Übersicht über alle\nLastkollektive zum\naktuellen Nachweis"_ct);
    p.e_refill = button(0, 207, 38, "Tabelleninhalt (neu) erzeugen");
    p.e_mode[0] = button(0, 230, 37, "Tabelle nicht bearbeiten");
    p.e_mode[1] = button(0, 253, 39, CT_BYTE_PSI_AS_CAPITAL "/γ-Spalten bearbeiten"_ct);
    p.e_mode[2] = button(0, 276, 40, "Faktor-Spalte bearbeiten\n(mit Auswirkung auf " CT_BYTE_PSI_AS_CAPITAL ")"_ct);
    p.e_mode[3] = button(0, 312, 41, "Faktor-Spalte bearbeiten\n(mit Auswirkung auf γ)"_ct);
    All_Elements(0);
}

void Hide_Lkom_Page() {
    NCHW_PAGES& p = Nchw_Pages();
    if (p.created) {
        All_Elements(0);
        // The collective page's own strip right of the others goes with it.
        Clear_Sheet_Rect(Nchw_Page_Left(), Nchw_Page_Top(), Nchw_Page_Left() + NCHW_LKOM_PAGE_X2 - NCHW_PAGE_X1,
                         Nchw_Page_Top() + NCHW_PAGE_Y2 - NCHW_PAGE_Y1);
    }
    p.page_lkom = nullptr;
}

void Fill_Lkom_Page_Table(const NCHW_LKOM* k) {
    const NCHW_PAGES& p = Nchw_Pages();
    if (!p.created || !k) return;
    Destroy_Tabel_Contents(p.e_lkom_table);
    if (k->n_rows <= 0 || !k->rows) return;
    std::vector<double> column(static_cast<size_t>(k->n_rows));
    for (int i = 0; i < k->n_rows; ++i) column[static_cast<size_t>(i)] = k->rows[i].number;
    Fill_Doub_Column_of_Tabel(p.e_lkom_table, 0, column.data(), k->n_rows);
    const double NCHW_LKOM_ROW::*fields[3] = {&NCHW_LKOM_ROW::psi, &NCHW_LKOM_ROW::gamma, &NCHW_LKOM_ROW::factor};
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < k->n_rows; ++i) column[static_cast<size_t>(i)] = k->rows[i].*fields[c];
        Fill_Doub_Column_of_Tabel(p.e_lkom_table, c + 1, column.data(), k->n_rows);
    }
}

void Set_Lkom_Page_Activity() {
    const NCHW_PAGES& p = Nchw_Pages();
    const NCHW_LKOM* k = p.page_lkom;
    if (!p.created || !k) return;
    const int state = Nchw_Manager().lkom_edit_state;
    // number, ψ, γ, factor; -1 marks the column computed from the others.
    static constexpr int kColumns[4][4] = {{2, 2, 2, 2}, {1, 1, 1, -1}, {1, -1, 2, 1}, {1, 2, -1, 1}};
    const int s = state >= 0 && state <= 3 ? state : 0;
    for (int c = 0; c < 4; ++c) Change_Column_Activity_of_Tabel(p.e_lkom_table, c, kColumns[s][c]);
    Nchw_Page_Activity(p.e_lkom_table, 1);
    Nchw_Page_Activity(p.e_next, k->next ? 1 : -1);
    Nchw_Page_Activity(p.e_previous, k->prev ? 1 : -1);
    Nchw_Page_Activity(p.e_duplicate, 1);
    Nchw_Page_Activity(p.e_overview, 1);
    Nchw_Page_Activity(p.e_refill, 1);
    for (int i = 0; i < 4; ++i) Nchw_Page_Activity(p.e_mode[i], i == s ? -1 : 1);
}

void Edit_Lkom_Table_Sheet(NCHW_LKOM* k) {
    NCHW_PAGES& p = Nchw_Pages();
    if (!k) return;
    Set_Current_Lkom(k);
    Nchw_Manager().forbid_delete = 0;
    if (!p.created) return;
    Hide_Nchw_Page();
    Hide_Extr_Page();
    Hide_LkomGen_Page();
    p.lkom_number = k->number;
    Copy_String_Bounded(p.lkom_name, k->name, sizeof p.lkom_name);
    const int px = Nchw_Page_Left(), py = Nchw_Page_Top();
    Clear_Sheet_Rect(px, py, px + kLkomPageWidth, py + kLkomPageHeight);
    Draw_Funny_Area_to_PS(3, px, py, px + kLkomPageWidth, py + kLkomPageHeight, 0);
    pxFgc(BLACK_CI);
    pxText(px + 10, py + 18, "Lastkollektiv   (Nummer und Bezeichnung)", -1);
    pxText(px + 11, py + 18, "Lastkollektiv", -1);
    pxText(px + 10, py + 66, "zum Nachweis:", -1);
    if (k->owner) Draw_Bold_Text(px + 106, py + 66, Trim_Copy(k->owner->name));
    Draw_Funny_Line_to_PS(2, px + 5, py + 74, px + kLkomPageWidth - 5, py + 74);
    // Two lines of column heads between the line under the owner and the table.
    const int hy = py + 96;
    pxText(px + kLkomColumnX[0], hy - 11, "Lastf.", -1);
    pxText(px + kLkomColumnX[3], hy - 11, "Faktor", -1);
    pxText(px + kLkomColumnX[1] + 22, hy, CT_BYTE_PSI_AS_CAPITAL ""_ct, -1);
    pxText(px + kLkomColumnX[2] + 22, hy, "γ"_ct, -1);
    pxText(px + kLkomColumnX[3] + 22, hy, "F", -1);
    // The table reads ψ · γ = F.
    for (int r = 0; r < kLkomTableRows; ++r) {
        const int ry = py + 124 + kLkomRowHeight * r;
        pxText(px + kLkomColumnX[2] - 4, ry, "×"_ct, -1);
        pxText(px + kLkomColumnX[3] - 5, ry, "=", -1);
    }
    // The picture right of the name field, over the buttons.
    pxDrawTransparentDIB("nchwlkom.bmp", px + 320, py + 4, px + 416, py + 68, 0, -1, 192, 192, 192);
    Nchw_Page_Activity(p.e_lkom_number, 1);
    Nchw_Page_Activity(p.e_lkom_name, 1);
    Fill_Lkom_Page_Table(k);
    p.page_lkom = k;
    Set_Lkom_Page_Activity();
}

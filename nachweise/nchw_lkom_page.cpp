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
constexpr int kLkomColumnX[4] = {10, 60, 115, 170};  // left edges of the columns in the page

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
    p.e_lkom_number = Add_Float_to_PS(px + 10, py + 28, 3, "%3.0f", &p.lkom_number, 31);
    p.e_lkom_name = Add_Text_to_PS(px + 60, py + 28, NCHW_RULE_NAME_LEN, NCHW_RULE_NAME_LEN, p.lkom_name, 32);
    p.e_lkom_table = Add_Tabel_to_PS(px + 10, py + 100, px + 226, py + 100 + 14 + kLkomRowHeight * kLkomTableRows, 42);
    Add_Doub_Column_to_Tabel(p.e_lkom_table, "", 4, "%3.0f");
    for (int c = 0; c < 3; ++c) Add_Doub_Column_to_Tabel(p.e_lkom_table, "", 6, "%5.3f");
    const int bx = px + 234;
    p.e_next = Add_Single_Button_to_PS(bx, py + 80, 1, 33, "nächstes\nLastkollektiv\nbearbeiten"_ct, nullptr, 0);
    p.e_previous = Add_Single_Button_to_PS(bx, py + 122, 1, 34, "vorangegangenes\nLastkollektiv\nbearbeiten", nullptr, 0);
    p.e_duplicate = Add_Single_Button_to_PS(bx, py + 164, 1, 35, "Lastkollektiv duplizieren", nullptr, 0);
    p.e_overview = Add_Single_Button_to_PS(bx, py + 186, 1, 36, "Übersicht über alle\nLastkollektive zum\naktuellen Nachweis"_ct,
                                           nullptr, 0);
    p.e_refill = Add_Single_Button_to_PS(bx, py + 228, 1, 38, "Tabelleninhalt (neu) erzeugen", nullptr, 0);
    p.e_mode[0] = Add_Single_Button_to_PS(bx, py + 250, 1, 37, "Tabelle nicht bearbeiten", nullptr, 0);
    p.e_mode[1] = Add_Single_Button_to_PS(bx, py + 272, 1, 39, CT_BYTE_PSI_AS_CAPITAL "/γ-Spalten bearbeiten"_ct, nullptr, 0);
    p.e_mode[2] = Add_Single_Button_to_PS(bx, py + 294, 1, 40, "Faktor-Spalte bearbeiten\n(mit Auswirkung auf " CT_BYTE_PSI_AS_CAPITAL ")"_ct,
                                          nullptr, 0);
    p.e_mode[3] = Add_Single_Button_to_PS(bx, py + 324, 1, 41, "Faktor-Spalte bearbeiten\n(mit Auswirkung auf γ)"_ct, nullptr, 0);
    All_Elements(0);
}

void Hide_Lkom_Page() {
    NCHW_PAGES& p = Nchw_Pages();
    if (p.created) {
        All_Elements(0);
        Clear_Sheet_Rect(Nchw_Page_Left(), Nchw_Page_Top(), p.origin_x + NCHW_PAGE_X2, p.origin_y + NCHW_PAGE_Y2);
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
    Clear_Sheet_Rect(px, py, px + 336, py + 351);
    Draw_Funny_Area_to_PS(3, px, py, px + 336, py + 351, 0);
    pxFgc(BLACK_CI);
    pxText(px + 10, py + 18, "Lastkollektiv   (Nummer und Bezeichnung)", -1);
    pxText(px + 11, py + 18, "Lastkollektiv", -1);
    pxText(px + 10, py + 66, "zum Nachweis:", -1);
    if (k->owner) Draw_Bold_Text(px + 106, py + 66, Trim_Copy(k->owner->name));
    Draw_Funny_Line_to_PS(2, px + 5, py + 74, px + 331, py + 74);
    const int hy = py + 94;
    pxText(px + kLkomColumnX[0], hy - 12, "Lastf.", -1);
    pxText(px + kLkomColumnX[3], hy - 12, "Faktor", -1);
    pxText(px + kLkomColumnX[1] + 20, hy, CT_BYTE_PSI_AS_CAPITAL ""_ct, -1);
    pxText(px + kLkomColumnX[2] + 20, hy, "γ"_ct, -1);
    pxText(px + kLkomColumnX[3] + 20, hy, "F", -1);
    // The table reads ψ · γ = F.
    for (int r = 0; r < kLkomTableRows; ++r) {
        const int ry = py + 124 + kLkomRowHeight * r;
        pxText(px + kLkomColumnX[2] - 4, ry, "×"_ct, -1);
        pxText(px + kLkomColumnX[3] - 5, ry, "=", -1);
    }
    pxDrawTransparentDIB("nchwlkom.bmp", px + 234, py + 8, px + 330, py + 72, 0, -1, 192, 192, 192);
    Nchw_Page_Activity(p.e_lkom_number, 1);
    Nchw_Page_Activity(p.e_lkom_name, 1);
    Fill_Lkom_Page_Table(k);
    p.page_lkom = k;
    Set_Lkom_Page_Activity();
}

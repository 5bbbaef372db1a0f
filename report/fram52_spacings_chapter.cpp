// The table of the minimum spacings and edge distances of the fastener in every member
// it passes through, with the characteristic strengths the calculation used.
#include <algorithm>
#include <cstdio>

#include "app/fram52_data.h"
#include "catalogues/mat_names.h"
#include "clt/clt_access.h"
#include "design/vm_praedikate.h"
#include "fram52_fastener_chapter.h"
#include "lqt_codes.h"
#include "lqt_heading.h"
#include "lqt_records.h"
#include "lqt_table.h"
#include "report_table_columns.h"

namespace {

// The worst case is two different panels plus a board, which fills indices 0 to 2 of the row
// array; a further kind of row needs a larger value here.
constexpr int ZEILEN_MAX = 3;       // panel, panel, board
// Ten of these records are filled, and the table call is told to use nine or ten of them.
constexpr int SPALTEN_ABSTAND = 16;         // column records allocated
constexpr int NAME_BREITE = 28;     // bytes of a member-name cell
constexpr int NAME_PUFFER_ABSTAND = 255;
// Default of the three strengths in a row, so a strength that is not assigned keeps this marker.
constexpr double OHNE_WERT = -2e100;  // printed as "---"

// Name of a panel: its CLT product (a user-defined layup by its own name), or its
// material and grade.
void Platten_Name(char* name, const PLATTE_DATA& platte, int art, int guete) {
    // The material is tested first, so the user-defined flag and the product line count only for
    // MAT_BSP; another panel material takes its name from type and grade.
    if (art != MAT_BSP) {
        std::snprintf(name, NAME_PUFFER_ABSTAND, "%s", Mat_Name(art, guete));
    } else if (platte.benutzerdefiniert) {
        // The precision limits the read to 254 bytes of the layup name, which with the terminating
        // zero fill the 255-byte buffer exactly.
        std::snprintf(name, NAME_PUFFER_ABSTAND, "%.*s", NAME_PUFFER_ABSTAND - 1, platte.aufbau.name);
    } else {
        // Two different name functions: both buffers stay valid for the one call.
        std::snprintf(name, NAME_PUFFER_ABSTAND, "%s %s", Bsph_Hersteller_Name(platte.linie),
                      Bsph_Typ_Name(platte.linie, platte.produkt));
    }
}

struct Zeile {
    char name[NAME_PUFFER_ABSTAND];
    // Points into the characteristic values of the joint and is not owned by the row, so those
    // values must outlive the table.
    const MINDESTABSTAENDE* abstaende;
    double f_ax_k = OHNE_WERT;
    double f_h_k = OHNE_WERT;
    double f_head_k = OHNE_WERT;
};

} // namespace

void FRAM52_DATA::Print_Mindestabstaende(FILE* f_lqt) {
    FILE* f = f_lqt;
    const int typ = stoss.stosstyp;
    const VM_KENNWERTE* k = VM_Kennwerte_des_Stosses(*this);
    // Without characteristic values the function ends before any output, so neither heading nor
    // bookmark appears.
    if (!k) return;
    const bool mit_brett = typ != 6;

    Zeile zeilen[ZEILEN_MAX];
    int n = 0;
    Platten_Name(zeilen[n].name, platte1, platte1_art, platte1_guete);
    // The index moves on only here, after the name has gone into the same row; swapping the two
    // statements would split a member over two rows.
    zeilen[n++].abstaende = &k->abst_1;
    // Equal panels share one row, so the second panel's name and spacings are not printed then.
    if (!stoss.platten_gleich) {
        Platten_Name(zeilen[n].name, platte2, platte2_art, platte2_guete);
        zeilen[n++].abstaende = &k->abst_2;
    }
    // Taken before the board is added, so it is both the number of panel rows and the index of the
    // board row. Two different panels give platten 2, the board at index 2 and n = 3; equal panels
    // give 1, 1 and 2.
    const int platten = n;
    if (mit_brett) {
        std::snprintf(zeilen[n].name, NAME_PUFFER_ABSTAND, "%s", Mat_Name(stoss.brett_mat_typ, stoss.brett_mat_guete));
        zeilen[n++].abstaende = &k->abst_b;
    }

    // Strengths: the screw cross has one pair per panel; the board joints one pair for
    // both panels and the board's values, none for a metal sheet.
    if (!mit_brett) {
        // In this branch the suffixes 1 and 2 mean the first and second panel. In the board branch
        // below, f_h_1_k belongs to the board and f_h_2_k to the panels, so the two assignments
        // must not be merged.
        zeilen[0].f_h_k = k->f_h_1_k;
        zeilen[0].f_ax_k = k->f_ax_k_1;
        if (platten > 1) {
            zeilen[1].f_h_k = k->f_h_2_k;
            zeilen[1].f_ax_k = k->f_ax_k_2;
        }
    } else {
        for (int i = 0; i < platten; ++i) {
            zeilen[i].f_h_k = k->f_h_2_k;
            zeilen[i].f_ax_k = k->f_ax_k_2;
        }
        // A metal sheet keeps its row with the spacings, but its three strengths stay at the
        // marker.
        if (!Is_Mat_Metallblech(stoss.brett_mat_typ)) {
            Zeile& brett = zeilen[platten];
            brett.f_h_k = k->f_h_1_k;
            brett.f_ax_k = k->f_ax_k_b;
            // Only a board row ever receives a head value, which is why the joint without a board
            // can leave out the last column.
            brett.f_head_k = k->f_head_k;
        }
    }

    char* namen = Report_Text_Spalte(n, NAME_BREITE);
    double* a1 = Report_Zahlen_Spalte(n);
    double* a2 = Report_Zahlen_Spalte(n);
    double* a3t = Report_Zahlen_Spalte(n);
    double* a4t = Report_Zahlen_Spalte(n);
    double* a3c = Report_Zahlen_Spalte(n);
    double* a4c = Report_Zahlen_Spalte(n);
    double* f_ax = Report_Zahlen_Spalte(n);
    double* f_h = Report_Zahlen_Spalte(n);
    double* f_head = Report_Zahlen_Spalte(n);
    for (int i = 0; i < n; ++i) {
        const MINDESTABSTAENDE& a = *zeilen[i].abstaende;
        Report_Text_Setzen(namen, i, NAME_BREITE, zeilen[i].name);
        // The larger value of the two force directions.
        a1[i] = std::max(a.a1_0, a.a1_90);
        // Reducing both directions to one value keeps the table to one row per member: 40 and 50
        // would print 50.
        a2[i] = std::max(a.a2_0, a.a2_90);
        a3t[i] = std::max(a.a3_t_0, a.a3_t_90);
        a4t[i] = std::max(a.a4_t_0, a.a4_t_90);
        a3c[i] = std::max(a.a3_c_0, a.a3_c_90);
        a4c[i] = std::max(a.a4_c_0, a.a4_c_90);
        f_ax[i] = zeilen[i].f_ax_k;
        f_h[i] = zeilen[i].f_h_k;
        f_head[i] = zeilen[i].f_head_k;
    }

    Lqt_Heading_No_Bookmark(f, 2, "Mindestabstände (DIN EN 1995:2010, Tab. 8)"_ct);
    LQT_setBookmark(f, 1, "Mindestabstände"_ct);

    LQT_COLUMN* spalten = nullptr;
    Lqt_Alloc_Columns(SPALTEN_ABSTAND, &spalten);
    Report_Spalte(spalten[0], "Bauteil", "TXT", NAME_BREITE, 0, namen);
    Report_Spalte(spalten[1], "a" LQT_IC_SUBSCRIPT "1" LQT_IC_REGULAR ""_ct, "mm", 5, 1, a1);
    Report_Spalte(spalten[2], "a" LQT_IC_SUBSCRIPT "2" LQT_IC_REGULAR ""_ct, "mm", 5, 1, a2);
    Report_Spalte(spalten[3], "a" LQT_IC_SUBSCRIPT "3t" LQT_IC_REGULAR ""_ct, "mm", 5, 1, a3t);
    Report_Spalte(spalten[4], "a" LQT_IC_SUBSCRIPT "4t" LQT_IC_REGULAR ""_ct, "mm", 5, 1, a4t);
    Report_Spalte(spalten[5], "a" LQT_IC_SUBSCRIPT "3c" LQT_IC_REGULAR ""_ct, "mm", 5, 1, a3c);
    Report_Spalte(spalten[6], "a" LQT_IC_SUBSCRIPT "4c" LQT_IC_REGULAR ""_ct, "mm", 5, 1, a4c);
    Report_Spalte(spalten[7], "f" LQT_IC_SUBSCRIPT "ax,k" LQT_IC_REGULAR ""_ct, "N/mm²"_ct, 6, 2, f_ax);
    Report_Spalte(spalten[8], "f" LQT_IC_SUBSCRIPT "h,k" LQT_IC_REGULAR ""_ct, "N/mm²"_ct, 6, 2, f_h);
    Report_Spalte(spalten[9], "f" LQT_IC_SUBSCRIPT "head,k" LQT_IC_REGULAR ""_ct, "N/mm²"_ct, 6, 2, f_head);
    // The column count cuts from the end, so f_head must stay the last column; with 9 the filled
    // record at index 9 is not used.
    LqtTabelle(f, mit_brett ? 10 : 9, n, spalten, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    Lqt_Free_Columns(&spalten);

    // The arrays were handed to the column records, so they are released only after the table is
    // written. All ten go, including f_head when its column was left out. The casts give the list
    // one element type, since char and double pointers could not share it.
    for (void* spalte : {static_cast<void*>(namen), static_cast<void*>(a1), static_cast<void*>(a2),
                         static_cast<void*>(a3t), static_cast<void*>(a4t), static_cast<void*>(a3c),
                         static_cast<void*>(a4c), static_cast<void*>(f_ax), static_cast<void*>(f_h),
                         static_cast<void*>(f_head)})
        Report_Spalte_Freigeben(spalte);
}

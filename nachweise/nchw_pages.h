#pragma once
// The pages of the verification manager: right of its tree, one page for the object
// chosen in the tree (a verification, an extremisation rule, a load collective or a
// generation rule), or the empty page with its hints. All pages occupy the manager
// sheet from origin + (263, 73) to origin + (599, 424); their elements are made once on
// the manager's sheet and shown or hidden afterwards. Return codes of the elements:
//
//   verification page   13 number, 15 name, 16 "aktiviert", 17 type help, 18 options,
//                       19..21 object-mode lists, 22..24 their selection buttons
//   rule page           25 number, 26 name, 27 "standard", 28 "benutzerdefiniert",
//                       29 the user-rule sheet, 30 an edit of the table
//   collective page     31 number, 32 name, 33 next, 34 previous, 35 duplicate,
//                       36 overview, 37 table read-only, 38 assisted sheet,
//                       39 ψ/γ columns, 40 factor (ψ follows), 41 factor (γ follows),
//                       42 an edit of the table
//   generation-rule     43 number, 44 name, 45 list the collectives, 46 edit the rule
//
// A page shown while its elements were not made (no manager) only makes its object
// the current object and sets the current numbers.
#include "nchw_data.h"

inline constexpr int NCHW_PAGE_X1 = 263;  // the page rectangle relative to the sheet
inline constexpr int NCHW_PAGE_Y1 = 73;
inline constexpr int NCHW_PAGE_X2 = 599;
inline constexpr int NCHW_PAGE_Y2 = 424;
// The collective page also takes the strip right of the others, up to the sheet's margin:
// its nine buttons do not fit beside its table in the page rectangle.
inline constexpr int NCHW_LKOM_PAGE_X2 = 687;

// Element numbers and field values of the pages.
struct NCHW_PAGES {
    int created;
    int origin_x, origin_y;
    // verification page
    double nchw_number;
    char nchw_name[NCHW_NAME_LEN + 1];
    int nchw_active;
    int object_mode[3];  // the three lists, from the top
    int e_nchw_number, e_nchw_name, e_nchw_active, e_type_help, e_options;
    int e_mode_list[3], e_select[3];
    int description_area;  // view area slot, -1 none
    // rule page
    double extr_number;
    char extr_name[NCHW_RULE_NAME_LEN + 1];
    int extr_standard;
    int e_extr_number, e_extr_name, e_standard, e_user, e_more, e_extr_table;
    // collective page
    double lkom_number;
    char lkom_name[NCHW_RULE_NAME_LEN + 1];
    int e_lkom_number, e_lkom_name, e_lkom_table;
    int e_next, e_previous, e_duplicate, e_overview, e_refill, e_mode[4];  // e_mode by edit state 0..3
    // generation-rule page
    double gen_number;
    char gen_name[NCHW_RULE_NAME_LEN + 1];
    int e_gen_number, e_gen_name, e_list, e_edit;
    // the object each page shows (null while the page is hidden)
    NCHW_DATA* page_nachweis;
    NCHW_EXTR* page_extr;
    NCHW_LKOM* page_lkom;
    NCHW_LKOMGEN* page_lkomgen;
};
NCHW_PAGES& Nchw_Pages();

// Makes the elements of all four pages on the current sheet, whose top-left is (x, y),
// hidden; the collective edit state starts at 0.
void Create_Nchw_Pages(int x, int y);
void Create_Nachweis_Page_Elements(int x, int y);
void Create_Extr_Page_Elements(int x, int y);
void Create_Lkom_Page_Elements(int x, int y);
void Create_LkomGen_Page_Elements(int x, int y);
// Forgets the pages (the manager leaves; its sheet takes the elements along).
void Drop_Nchw_Pages();

// Show a page for its object and make the object current.
void Edit_Nachweis_Page(NCHW_DATA* nachweis);
// Returns the manager's current return code.
int Edit_Extr_Table_Sheet(NCHW_EXTR* extr);
void Edit_Lkom_Table_Sheet(NCHW_LKOM* lkom);
void Edit_LkomGen_Page(NCHW_LKOMGEN* lkomgen);

// Hide a page: its elements inactive, its rectangle cleared, its object none.
void Hide_Nchw_Page();
void Hide_Extr_Page();
void Hide_Lkom_Page();
void Hide_LkomGen_Page();
// Hides every page and shows the hints for a new verification (and, when there are
// verifications, for choosing one in the tree).
void Show_Empty_Nchw_Page();

// The manager's information on the lower part of the empty page: why actions and load
// cases come first.
void Draw_Nchw_Manager_Info();

// The options overview of the verification page for the current verification.
void Show_Nchw_Description();
// The activity of the collective page's table and buttons for the edit state.
void Set_Lkom_Page_Activity();
// The rows of the rule and collective tables as the pages show them.
void Fill_Extr_Page_Table(const NCHW_EXTR* extr);
void Fill_Lkom_Page_Table(const NCHW_LKOM* lkom);

// How the update of the verifications clears, rebuilds and redraws the tree and the
// rule page while the manager is open (nchw_update.h).
const struct NCHW_VIEW_HOOKS* Nchw_Page_View_Hooks();

// The generation-rule page's count: "%d Lastkollektive", "über %d Lastkollektive" for a
// negative count, or null when the magnitude exceeds the limit of stored rules
// ("zu viele Lastkollektive" is then shown in white on red).
const char* LkomGen_Count_Text(int n_generated);

// The page rectangle's top-left on the screen, where the pages draw and their view
// area is reshaped: the sheet's place when it was defined moved by the sheet's
// displacement. (Elements are given at the defined place and follow the sheet by
// themselves.)
int Nchw_Page_Left();
int Nchw_Page_Top();
// Change_Activity_PS for an element that exists (0 is none).
void Nchw_Page_Activity(int element, int activity);
// Clears a rectangle of the sheet in its background colour.
void Clear_Sheet_Rect(int x1, int y1, int x2, int y2);
// A text drawn twice one pixel apart (bold effect).
void Draw_Bold_Text(int x, int y, const char* text);

/*
 * Builds the edit sheet from nothing on each call: the area is cleared, every section that applies
 * gets a header, and an open section gets its pictures first and then the number fields on top.
 * Nothing is copied back after editing, because each field is given the address of a double in the
 * caller's parameter block. All vertical positions are offsets from the top of a section, so the
 * bridge section can move when the building section is folded. The fold flags and the common
 * activity flag live in module state and keep their values between calls.
 */
#include "nad_ec0_sheet.h"

#include <string>

#include "core_charset.h"
#include "module_state.h"
#include "nad_application.h"
#include "nad_sheet_common.h"
#include "nad_sheet_pictures.h"
#include "screen_text.h"
#include "view_area.h"

namespace {

constexpr int kEc0Section[3] = {83, 217, 190};
constexpr int kEc0HeaderLeft = 10;
constexpr int kEc0HeaderRight = 350;
constexpr int kEc0HeaderHeight = 19;
constexpr int kEc0TitleX = 35;
constexpr int kEc0TitleStyle = 69636;
constexpr int kEc0FirstHeader = 14;          // header of the first section
constexpr int kEc0BelowOpenBuilding = 1555;  // the bridge header below an open building section
constexpr int kEc0BelowFoldedBuilding = 44;  // ... below a folded one

// The area is handed addresses of these members, so they are kept in module state and not on the
// stack of the edit call. Both sections start unfolded.
struct EC0_SHEET {
    int active = 0;
    int expanded[2] = {1, 1}; // buildings, bridges
};

EC0_SHEET& Ec0_Sheet() { return Module_State<EC0_SHEET>(); }

// Every field points to the same active flag, so the one assignment in Edit_NAD_EC0_Parameter
// switches the whole sheet.
void Ec0_Field(int area, int x, int y, double* value, const char* format) {
    Add_Float_Field_to_Scrollable_View_Area(area, x, y, value, format, 4096, BLACK_CI, &Ec0_Sheet().active);
}

// The header of a section at top: band, a button of 25 blanks on the fold flag and the
// title. Returns the line of the title.
int Section_Header(int area, int top, const char* title, int* expanded, int colour) {
    Add_Filled_Rect_to_Scrollable_View_Area(area, kEc0HeaderLeft, top, kEc0HeaderRight, top + kEc0HeaderHeight, colour);
    // The button takes its activity from elsewhere than the sheet's active flag, so folding does
    // not depend on editable.
    Add_Button_to_Scrollable_View_Area(area, kEc0TitleX, top + 14, std::string(25, ' ').c_str(), 4096, BLACK_CI,
                                       expanded, NAD_Sheet_Always_Active());
    Add_Text_to_Scrollable_View_Area(area, kEc0TitleX, top + 15, title, kEc0TitleStyle, BLACK_CI, 0);
    // For the first header at 14 this gives 29. The bridge section measures its pictures and
    // fields from this line, while the building section uses the fixed box of its picture.
    return top + 15;
}

// Partial factors sup and inf of the listed rows at their positions (rows 22 apart).
template <int ROWS>
void Gamma_Fields(int area, int first, double (&gamma)[ROWS][2], std::initializer_list<std::pair<int, int>> rows) {
    for (const auto& [row, position] : rows) {
        const int y = first + NAD_EC0_ROW_STEP * position;
        Ec0_Field(area, NAD_EC0_SUP_X, y, &gamma[row][NAD_EC0_SUP], "%5.2f");
        Ec0_Field(area, NAD_EC0_INF_X, y, &gamma[row][NAD_EC0_INF], "%5.2f");
    }
}

// Combination factors: columns of the table, rows at their positions.
template <int COLS>
void Psi_Fields(int area, int first, double (*psi)[COLS], int rows, const int* position_of,
                std::initializer_list<int> columns) {
    for (int row = 0; row < rows; ++row) {
        // Without a position list, row n stands on line n.
        const int y = first + NAD_EC0_ROW_STEP * (position_of ? position_of[row] : row);
        // The same index picks the x position and the array column, so NAD_EC0_PSI_X has to follow
        // the order of the NAD_EC0_PSI constants.
        for (int c : columns) Ec0_Field(area, NAD_EC0_PSI_X[c], y, &psi[row][c], "%4.2f");
    }
}

void Building_Fields(int area, NAD_EC0_PARAMS* p) {
    const int top = NAD_EC0_BUILDING_BOX[1];
    const auto first = [&](int situation) { return top + NAD_EC0_BUILDING_GAMMA_FIRST[situation]; };
    Gamma_Fields(area, first(0), p->building_gamma[0], {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
    Gamma_Fields(area, first(1), p->building_gamma[1], {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
    Gamma_Fields(area, first(2), p->building_gamma[2], {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 6}});
    Gamma_Fields(area, first(3), p->building_gamma[3], {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
    // an empty row after the categories 2 and 5
    static constexpr int positions[NAD_EC0_BUILDING_CATEGORIES] = {0, 1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13};
    Psi_Fields(area, top + NAD_EC0_BUILDING_PSI_FIRST, p->building_psi, NAD_EC0_BUILDING_CATEGORIES, positions,
               {NAD_EC0_PSI0, NAD_EC0_PSI1, NAD_EC0_PSI2, NAD_EC0_PSI2E});
}

void Bridge_Fields(int area, int first_top, NAD_EC0_PARAMS* p) {
    // Pictures 0 to 3 belong to the four gamma situations, 4 to the road factors, 5 to the foot
    // bridge factors and 6 to the railway factors.
    const auto top = [&](int picture) { return first_top + NAD_EC0_BRIDGE_PICTURES[picture].top; };
    // rows 0 to 10, an empty row, row 12 and the situation's own further row
    const int extra[4] = {-1, 13, 14, -1};
    for (int situation = 0; situation < 4; ++situation) {
        const int first = top(situation) + NAD_EC0_BRIDGE_GAMMA_FIRST;
        for (int row = 0; row <= 10; ++row) Gamma_Fields(area, first, p->bridge_gamma[situation], {{row, row}});
        Gamma_Fields(area, first, p->bridge_gamma[situation], {{12, 12}});
        if (extra[situation] >= 0) Gamma_Fields(area, first, p->bridge_gamma[situation], {{extra[situation], 13}});
    }
    Psi_Fields(area, top(4) + NAD_EC0_BRIDGE_PSI_FIRST, p->road_psi, NAD_EC0_ROAD_ROWS, nullptr,
               {NAD_EC0_PSI0, NAD_EC0_PSI1, NAD_EC0_PSI2});
    Psi_Fields(area, top(5) + NAD_EC0_BRIDGE_PSI_FIRST, p->foot_psi, NAD_EC0_FOOT_ROWS, nullptr,
               {NAD_EC0_PSI0, NAD_EC0_PSI1, NAD_EC0_PSI2});
    // railway bridges: rows 0, 1 and 8 carry the track-dependent "a" in place of ψ1
    const int rail = top(6) + NAD_EC0_BRIDGE_PSI_FIRST;
    int y = rail;
    for (int row = 0; row < NAD_EC0_RAIL_ROWS; ++row) {
        // The end of row 8 has already added one normal step, so taking it off again leaves
        // exactly the wider gap between rows 8 and 9.
        if (row == 9) y += NAD_EC0_RAIL_GAP_AFTER_ROW_8 - NAD_EC0_ROW_STEP;
        const bool track = row == 0 || row == 1 || row == 8;
        Ec0_Field(area, NAD_EC0_PSI_X[0], y, &p->rail_psi[row][NAD_EC0_PSI0], "%4.2f");
        if (!track) Ec0_Field(area, NAD_EC0_PSI_X[1], y, &p->rail_psi[row][NAD_EC0_PSI1], "%4.2f");
        Ec0_Field(area, NAD_EC0_PSI_X[2], y, &p->rail_psi[row][NAD_EC0_PSI2], "%4.2f");
        // The last row does not advance, so y still holds its line afterwards; the offsets of the
        // track fields below are measured from there.
        if (row < NAD_EC0_RAIL_ROWS - 1) y += NAD_EC0_ROW_STEP;
    }
    for (int k = 0; k < 3; ++k)
        Ec0_Field(area, NAD_EC0_PSI_X[1], y + NAD_EC0_RAIL_TRACKS_BELOW[k], &p->rail_tracks_psi[k], "%4.2f");
}

} // namespace

int Edit_NAD_EC0_Parameter(int area, NAD_EC0_PARAMS* p, int editable) {
    EC0_SHEET& s = Ec0_Sheet();
    s.active = editable != 0 ? 1 : 0;
    Clear_Scrollable_View_Area(area);
    const int colour = Nearest_RGB_Color(kEc0Section[0], kEc0Section[1], kEc0Section[2]);
    // Without a part the cleared area is still published, so no field of an earlier part remains
    // on the sheet.
    if (!p) return Show_Scrollable_View_Area(area);
    const int white = Nearest_RGB_Color(255, 255, 255);

    // Only a result of exactly 1 shows a section; any other value leaves it out.
    const bool buildings = NAD_Rule_Applies(0, 0) == 1;
    const bool bridges = NAD_Rule_Applies(0, 1) == 1;
    int bridge_header = kEc0FirstHeader;
    if (buildings) {
        Section_Header(area, kEc0FirstHeader, "Faktoren für den Hochbau"_ct, &s.expanded[0], colour);
        if (s.expanded[0]) {
            const int* box = NAD_EC0_BUILDING_BOX;
            Add_Boxed_Text_to_Scrollable_View_Area(area, NAD_EC0_BUILDING_PICTURE, box[0], box[1], box[2], box[3], white);
            Building_Fields(area, p);
        }
        // The flags are read while the area is built, so the layout follows a changed fold at the
        // next call. The bridge header stands at 1555 below an open building section, at 44 below
        // a folded one and at 14 when there is none.
        bridge_header = s.expanded[0] ? kEc0BelowOpenBuilding : kEc0BelowFoldedBuilding;
    }
    if (bridges) {
        const int first_top = Section_Header(area, bridge_header, "Faktoren für den Brückenbau"_ct, &s.expanded[1],
                                             colour);
        if (s.expanded[1]) {
            for (const NAD_EC0_BRIDGE_PICTURE& pic : NAD_EC0_BRIDGE_PICTURES)
                Add_Boxed_Text_to_Scrollable_View_Area(area, pic.file, 0, first_top + pic.top,
                                                       NAD_EC0_BRIDGE_WIDTH - 1, first_top + pic.bottom, white);
            // Added after the pictures, which would otherwise be placed over the fields.
            Bridge_Fields(area, first_top, p);
        }
    }
    return Show_Scrollable_View_Area(area);
}

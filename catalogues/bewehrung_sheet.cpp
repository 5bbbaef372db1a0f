// The sheet "Bew.fläche Stabstahl": the user types bar counts for nine diameters and
// sees each row's cross-section area and their total.
#include <cmath>

#include "beton_masken.h"
#include "colours.h"
#include "core_charset.h"
#include "module_state.h"
#include "numeric.h"
#include "prop_sheet.h"
#include "rebar.h"
#include "screen_draw.h"
#include "screen_text.h"

namespace {

// Row count shared by the diameters, the labels, the typed counts and the drawn rows; an index i
// means the same bar size in each of them.
constexpr int REIHEN = 9;
// In metres, so that the areas come out in m².
constexpr double DURCHMESSER[REIHEN] = {0.006, 0.008, 0.010, 0.012, 0.014, 0.016, 0.020, 0.025, 0.028};
constexpr const char* BESCHRIFTUNG[REIHEN] = {"⌀  6 ="_ct, "⌀  8 ="_ct, "⌀ 10 ="_ct, "⌀ 12 ="_ct, "⌀ 14 ="_ct,
                                              "⌀ 16 ="_ct, "⌀ 20 ="_ct, "⌀ 25 ="_ct, "⌀ 28 ="_ct};
constexpr int ABBRECHEN = 1;
constexpr int UEBERNEHMEN = 2;

// What outlives one opening of the sheet: the typed counts and the sheet's centre.
struct Stab_Zustand {
    double anzahl[REIHEN] = {};
    // False until the first opening, which then places the centre in the middle of the screen.
    bool mitte_bekannt = false;
    int mitte_x = 0;
    int mitte_y = 0;
};

Stab_Zustand& Stab() { return Module_State<Stab_Zustand>(); }

// Shared by the edit fields and the drawn areas, so that both stay on one line; the rows are 25
// pixels apart.
int Reihe_y(int top, int i) { return top + 54 + 25 * i; }

// Each row's area rounded to 6 decimals (m²); the total is the sum of the rounded rows,
// so that it equals the sum of what the rows show.
double Stab_Flaechen(double* flaeche) {
    double summe = 0.0;
    for (int i = 0; i < REIHEN; ++i) {
        // n · π/4 · d²: 4 bars of 12 mm give 0.00045239, rounded to 0.000452 m² and shown as 4.52
        // cm².
        flaeche[i] = Round_to_Digits(Stab().anzahl[i] * M_PI / 4.0 * DURCHMESSER[i] * DURCHMESSER[i], 6);
        summe += flaeche[i];
    }
    return summe;
}

// A value in an input frame of 11 characters.
void Stab_Feld(int x, int y, double m2) {
    char text[32];
    Format_cm2(text, m2 * 10000.0);
    Draw_Input_Frame(x, y, 11);
    Draw_Text_in_State_Color(x, y, text, RFONT_FIXED_CELLS, 1);
}

void Stab_Zeichnen(int left, int top, const double* flaeche, double summe) {
    for (int i = 0; i < REIHEN; ++i) {
        Draw_Text_in_Font_Colour(left + 68, Reihe_y(top, i), BESCHRIFTUNG[i], RFONT_NORMAL, BLACK_CI);
        Stab_Feld(left + 123, Reihe_y(top, i), flaeche[i]);
    }
    // The line needs its own foreground colour, so the previous one is put back afterwards.
    const int colour = pxQFgc();
    pxFgc(BLACK_CI);
    pxLine(left + 80, top + 264, left + 203, top + 264);
    pxFgc(colour);
    Draw_Text_in_Font_Colour(left + 91, top + 283, "Σ ="_ct, RFONT_NORMAL, BLACK_CI);
    Stab_Feld(left + 123, top + 283, summe);
}

} // namespace

double Bewehrungsflaeche_Stabstahl() {
    if (!Stab().mitte_bekannt) {
        Stab().mitte_x = NPIXEL_X / 2;
        Stab().mitte_y = NPIXEL_Y / 2;
        Stab().mitte_bekannt = true;
    }
    // The offsets 109 and 165 are added back after the frame check, so the centre follows corners
    // that the check has moved; change them together.
    int x1 = Stab().mitte_x - 109, y1 = Stab().mitte_y - 165, x2 = Stab().mitte_x + 108, y2 = Stab().mitte_y + 164;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Stab().mitte_x = x1 + 109;
    Stab().mitte_y = y1 + 165;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Bew.fläche Stabstahl"_ct, 40, 1);
    for (int i = 0; i < REIHEN; ++i) {
        // The field edits the stored count in place, which is where Stab_Flaechen reads it.
        const int feld = Add_Float_to_PS(x1 + 13, Reihe_y(y1, i), 2, "%2.0f", &Stab().anzahl[i], 10 + i);
        Add_SingleStep_to_Float(feld, 0.0, 99.0, 1.0);
    }
    const int abbrechen = Add_Single_Button_to_PS(x1 + 12, y2 - 29, 1, ABBRECHEN, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(abbrechen, "abbrechen");
    const int ok = Add_Single_Button_to_PS(x1 + 179, y2 - 29, 1, UEBERNEHMEN, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(ok, "übernehmen"_ct);
    Move_Mouse_Cursor_to_Button_of_PS(abbrechen, 0, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    Activate_Prop_Sheet();
    // Kept equal to the user's displacement of the sheet, which the drawing follows.
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    // Returned on cancel; an accepted sheet without bars returns 0.0 instead.
    double ergebnis = -1.0;
    // Areas are recomputed and redrawn before each wait, so an event other than the two buttons
    // just refreshes the sheet.
    for (;;) {
        double flaeche[REIHEN];
        const double summe = Stab_Flaechen(flaeche);
        Stab_Zeichnen(x1 + dx, y1 + dy, flaeche, summe);
        const int event = Edit_Prop_Sheet();
        if (event == ABBRECHEN) break;
        if (event == UEBERNEHMEN) {
            ergebnis = summe;
            break;
        }
    }
    // Done after both buttons, so the next opening appears where the user left the sheet.
    // Cancelling does not restore the counts either.
    Stab().mitte_x += dx;
    Stab().mitte_y += dy;
    Undefine_Prop_Sheet();
    return ergebnis;
}

namespace catalogues {
double* Stabstahl_Anzahlen() { return Stab().anzahl; }
} // namespace catalogues

// Free definition of a concrete or a reinforcing steel: the parameter panels with the
// picture of the stress-strain curve, and the two parameter dialogs that show them.
#include <cstdio>

#include "beton_masken.h"
#include "colours.h"
#include "core_charset.h"
#include "mask_dialog.h"
#include "mask_elements.h"
#include "mask_fields.h"
#include "mask_helpers.h"
#include "mask_state.h"
#include "mask_tables.h"
#include "view_area.h"

namespace {

// The unit of the strains: the core character set has no per-mille sign.
constexpr const char* PROMILLE = "o/oo";
constexpr int PARAMETER_FELD = 75;  // x of the fields from the panel's left edge

// The records the running dialogs edit (null while none runs).
BETON_GUETE* beton_bearbeitet = nullptr;
BETONSTAHL_GUETE* stahl_bearbeitet = nullptr;

// The picture of the curve on its light green ground.
void Parameter_Bild(int area, const char* file, int x1, int y1, int x2, int y2) {
    const int grund = Nearest_RGB_Color(239, 253, 238);
    Add_Filled_Rect_to_Scrollable_View_Area(area, x1, y1, x2, y2, grund);
    Add_Boxed_Text_to_Scrollable_View_Area(area, file, x1, y1, x2, y2, grund);
}

// A row: the symbol with its index at x, the field at x + 75 and the unit behind it.
// Returns the row's right end.
int Parameter_Zeile(int x, int y, const char* symbol, const char* index, double* value, double factor, int d,
                    const char* unit, int* state, int* unit_state) {
    Add_Label_Value_Pair_to_Mask(x, y, symbol, index, state);
    const int w = Add_Scaled_Float_Field(x + PARAMETER_FELD, y, value, factor, 8, d, state);
    int end = x + PARAMETER_FELD + w;
    if (unit && w > 0) end += 3 + Add_Label_to_Mask(end + 3, y, unit, unit_state);
    return end;
}

// A strain row: compression strains are negative and shown positive after a minus
// sign drawn twice, three pixels apart, so that it reads as a long dash.
void Dehnungs_Zeile(int x, int y, const char* index, double* value, int* state) {
    Add_Label_Value_Pair_to_Mask(x, y, "ε"_ct, index, state);
    Add_Label_to_Mask(x + 65, y, "-", state);
    Add_Label_to_Mask(x + 68, y, "-", state);
    const int w = Add_Scaled_Float_Field(x + PARAMETER_FELD, y, value, -1000.0, 8, 3, state);
    if (w > 0) Add_Label_to_Mask(x + PARAMETER_FELD + w + 3, y, PROMILLE, state);
}

void Parameter_Ueberschrift(const char* text) {
    const int an = 1;
    Add_Bold_Text_to_Mask(20, 15, text, &an);
}

void Beton_Seite(int area, int) {
    Parameter_Ueberschrift("Freie Definition des Betons");
    Beton_Panel_Callback(area);
}

void Stahl_Seite(int area, int) {
    Parameter_Ueberschrift("Freie Definition des Stahls");
    Betonstahl_Panel_Callback(area);
}

// Runs the one-page dialog of a parameter panel.
int Parameter_Maske(const char* title, int height, int width, void (*build)(int, int)) {
    MASK_DIALOG_DESCR dialog;
    MASK_PAGE page;
    Init_Mask_Dialog_Descr(&dialog);
    Init_Mask_Pages(1, &page);
    dialog.type = 0;
    std::snprintf(dialog.title, sizeof dialog.title, "%s", title);
    dialog.content_height = height;
    dialog.content_width = width;
    page.build_callback = build;
    // A panel may open the dialog while it draws into its own mask: that mask is the
    // current one again afterwards.
    const MASK_STATE outer = Mask_State();
    const int result = Run_Mask_Dialog(&dialog, &page);
    Mask_State() = outer;
    return result;
}

// A free definition of the record in the dialog, starting from the grade that init
// gives. The caller's record comes back unchanged on cancel, not the start values.
template <class Record>
int Frei_Definieren(Record* record, Record*& edited, void (*init)(Record*), const char* title, int height, int width,
                    void (*build)(int, int)) {
    if (!record) return 0;
    const Record before = *record;
    init(record);
    Record* outer = edited;
    edited = record;
    const int result = Parameter_Maske(title, height, width, build);
    edited = outer;
    if (result == 0) *record = before;
    return result;
}

} // namespace

int Add_Scaled_Float_Field(int x, int y, double* value, double factor, int w, int d, int* state) {
    const int width = Add_Float_Field_to_Mask(x, y, value, w, d, state);
    if (width > 0 && factor != 1.0) Register_Mask_Display_Factor(value, factor);
    return width;
}

int Beton_Parameter_Panel(int area, int x, int y, BETON_GUETE* b) {
    // The fields keep the pointers to their states while the area lives.
    static int z;
    z = Beton_Masken_Zustand();
    int* zustand = &z;
    Parameter_Bild(area, BETON_PICTURE, x + 200, y, x + 420, y + 192);
    Add_Label_to_Mask(x, y + 57, "Rohdichte", zustand);
    const int w = Add_Clamped_Float_Field_to_Mask(x + PARAMETER_FELD, y + 57, &b->rho, zustand);
    if (w > 0) Add_Label_to_Mask(x + PARAMETER_FELD + w + 3, y + 57, "kg/m³"_ct, zustand);
    Parameter_Zeile(x, y + 80, "α"_ct, "c", &b->alpha, 1.0, 3, nullptr, zustand, zustand);
    Parameter_Zeile(x, y + 103, "f", "ck", &b->f_ck, 0.001, 2, "MN/m²"_ct, zustand, zustand);
    Dehnungs_Zeile(x, y + 126, "c2", &b->eps_c2, zustand);
    Dehnungs_Zeile(x, y + 149, "c2u", &b->eps_c2u, zustand);
    Parameter_Zeile(x, y + 172, "n", "c", &b->n, 1.0, 2, nullptr, zustand, zustand);
    // E_cm follows f_ck while the switch is on. Both may be shown scaled by now, so the
    // modulus is computed from f_ck in kN/m² and stored in the scale E_cm is shown in.
    if (b->e_auto)
        b->e_cm = Beton_Ecm(b->f_ck / Mask_Display_Factor_of(&b->f_ck)) * Mask_Display_Factor_of(&b->e_cm);
    static int hervor;
    hervor = b->e_auto ? -1 : z;
    const int end = Parameter_Zeile(x, y + 207, "E", "cm", &b->e_cm, 0.001, 1, "MN/m²"_ct, &hervor, zustand);
    Add_Button_to_Mask(end + 6, y + 207, "E-Modul automatisch ermitteln", &b->e_auto, zustand);
    return 183;
}

int Betonstahl_Parameter_Panel(int area, int x, int y, BETONSTAHL_GUETE* s) {
    static int z;
    z = Beton_Masken_Zustand();
    Parameter_Bild(area, BETONSTAHL_PICTURE, x + 220, y, x + 436, y + 141);
    Parameter_Zeile(x, y + 23, "f", "yk", &s->f_yk, 0.001, 2, "MN/m²"_ct, &z, &z);
    Parameter_Zeile(x, y + 46, "f", "tk", &s->f_tk, 0.001, 2, "MN/m²"_ct, &z, &z);
    Parameter_Zeile(x, y + 69, "ε"_ct, "su", &s->eps_su, 1000.0, 3, PROMILLE, &z, &z);
    Parameter_Zeile(x, y + 92, "E", "s", &s->e_s, 0.001, 1, "MN/m²"_ct, &z, &z);
    return 107;
}

int Beton_Panel_Callback(int area) {
    return beton_bearbeitet ? Beton_Parameter_Panel(area, 20, 0, beton_bearbeitet) : 0;
}

int Betonstahl_Panel_Callback(int area) {
    return stahl_bearbeitet ? Betonstahl_Parameter_Panel(area, 20, 15, stahl_bearbeitet) : 0;
}

int Beton_Parameter_Dialog(BETON_GUETE* b) {
    return Frei_Definieren<BETON_GUETE>(b, beton_bearbeitet, +[](BETON_GUETE* r) { Beton_Init(r, 3, 0, 2200); }, "Betonparameter",
                           220, 440, Beton_Seite);
}

int Betonstahl_Parameter_Dialog(BETONSTAHL_GUETE* s) {
    return Frei_Definieren<BETONSTAHL_GUETE>(s, stahl_bearbeitet, +[](BETONSTAHL_GUETE* r) { Betonstahl_Init(r, 0); }, "Stahlparameter",
                           170, 470, Stahl_Seite);
}

// Selection rows and panels of the concrete grades and reinforcing steels.
#include <cstring>

#include "beton_masken.h"
#include "colours.h"
#include "core_charset.h"
#include "mask_elements.h"
#include "mask_helpers.h"
#include "module_state.h"

namespace {

constexpr int BETON_FREI = 20;      // code of "frei" in the concrete list
constexpr int BETONSTAHL_FREI = 5;  // code of "frei" in the steel list
constexpr int AUSWAHL_ZEILE = 23;           // pixels between two rows

struct Auswahl_Zustand {
    int zustand = 1;
    // A click on a link to a parameter dialog; the panel that drew it acts at its next
    // drawing.
    int beton_klick = 0;
    int stahl_klick = 0;
};

Auswahl_Zustand& Auswahl() { return Module_State<Auswahl_Zustand>(); }

// A position on a separator moves back to the entry above it (never below 0).
void Ueber_Trenner_Zurueck(const BETON_LISTE* list, int* position) {
    if (!list || !position) return;
    // With separators at 3 and 4, position 4 moves to 2. A position outside the list is left as it
    // is, and the bounds are tested before attributes is read.
    while (*position > 0 && *position < list->count && (list->attributes[*position] & BETON_ATTR_TRENNER))
        --*position;
}

int Auswahl_Liste(int x, int y, BETON_LISTE* list, int* position, int* state) {
    if (!list) return 0;
    // Corrected before drawing, so the list shows the same entry that Auswahl_Eintrag reads
    // afterwards.
    Ueber_Trenner_Zurueck(list, position);
    return Add_Choice_List_to_Mask(x, y, list->texts, list->colours, list->width, list->count, position, state);
}

// The values set first hold when list or position is null: -1 matches neither "frei" code, and 0
// has no attribute bit set.
void Auswahl_Eintrag(const BETON_LISTE* list, const int* position, int* code, int* attributes) {
    *code = -1;
    *attributes = 0;
    if (list && position) Liste_Code(list, *position, code, attributes);
}

// The blue link that opens a parameter dialog at the panel's next drawing.
void Auswahl_Link(int x, int y, const char* text, int* marker) {
    // The text colour is shared by the whole mask; it is saved here and put back below, or later
    // texts would turn blue too.
    const int colour = Get_Mask_Text_Color();
    Set_Mask_Text_Color(Nearest_RGB_Color(0, 0, 255));
    Add_Clickable_Label_to_Mask(x, y, text, 1, marker, &Auswahl().zustand);
    Set_Mask_Text_Color(colour);
}

} // namespace

void Set_Beton_Masken_Zustand(int state) { Auswahl().zustand = state; }
int Beton_Masken_Zustand() { return Auswahl().zustand; }

int Beton_Auswahl_Zeile(int x, int y, BETON_LISTE* list, int* position) {
    Add_Bold_Text_to_Mask(x, y, "Betongüte"_ct, &Auswahl().zustand);
    Auswahl_Liste(x + 75, y, list, position, &Auswahl().zustand);
    return 0;
}

int Betonstahl_Auswahl_Zeile(int x, int y, BETON_LISTE* list, int* position) {
    Add_Bold_Text_to_Mask(x, y, "Stahlgüte"_ct, &Auswahl().zustand);
    Auswahl_Liste(x + 75, y, list, position, &Auswahl().zustand);
    return 0;
}

int Betonstahl_Auswahl_Liste(int x, int y, BETON_LISTE* list, int* position, int* state) {
    return Auswahl_Liste(x, y, list, position, state);
}

// Here x is the left edge of the list; labels and links go 75 pixels further left. The result is
// the extra height used below the list row.
int Beton_Auswahl_Panel(int area, int x, int y, BETON_GUETE* b, BETON_LISTE* list, int* position) {
    if (Auswahl().beton_klick) {
        // Cleared before the dialog opens, so one click opens it once. Without a record the click
        // is dropped.
        Auswahl().beton_klick = 0;
        if (b) Beton_Parameter_Dialog(b);
    }
    Auswahl_Liste(x, y, list, position, &Auswahl().zustand);
    int code = 0, attributes = 0;
    Auswahl_Eintrag(list, position, &code, &attributes);
    // For "frei" the parameters are edited either in a panel drawn at once or, in link mode, in a
    // dialog behind a link.
    if (code == BETON_FREI) {
        if (!Beton_Link_Modus()) return b ? Beton_Parameter_Panel(area, x - 75, y - 34, b) : 0;
        Auswahl_Link(x - 75, y + AUSWAHL_ZEILE, "-> Betonparameter definieren", &Auswahl().beton_klick);
        return AUSWAHL_ZEILE;
    }
    if (!b) return 0;
    // Grows by one row before each optional field, so the fields close up: with both, density
    // stands at y + 23, alpha at y + 46 and the result is 46; with alpha alone, it stands at y +
    // 23.
    int hoehe = 0;
    if (attributes & BETON_ATTR_LEICHT) {
        hoehe += AUSWAHL_ZEILE;
        Add_Label_to_Mask(x - 75, y + hoehe, "Rohdichte", &Auswahl().zustand);
        const int w = Add_Clamped_Float_Field_to_Mask(x, y + hoehe, &b->rho, &Auswahl().zustand);
        Add_Label_to_Mask(x + w + 3, y + hoehe, "kg/m³"_ct, &Auswahl().zustand);
    }
    if (list->flag) {
        hoehe += AUSWAHL_ZEILE;
        Add_Label_Value_Pair_to_Mask(x - 75, y + hoehe, "α"_ct, "c", &Auswahl().zustand);
        Add_Scaled_Float_Field(x, y + hoehe, &b->alpha, 1.0, 8, 3, &Auswahl().zustand);
    }
    return hoehe;
}

int Beton_Auswahl_Panel_Beschriftet(int area, int x, int y, BETON_GUETE* b, BETON_LISTE* list, int* position) {
    Add_Bold_Text_to_Mask(x, y, "Betongüte"_ct, &Auswahl().zustand);
    return Beton_Auswahl_Panel(area, x + 75, y, b, list, position);
}

// Unlike in Beton_Auswahl_Panel, x is the left edge of the label, and the list starts 75 pixels to
// its right.
int Betonstahl_Auswahl_Panel(int area, int x, int y, BETONSTAHL_GUETE* s, BETON_LISTE* list, int* position) {
    if (Auswahl().stahl_klick) {
        Auswahl().stahl_klick = 0;
        if (s) Betonstahl_Parameter_Dialog(s);
    }
    Add_Bold_Text_to_Mask(x, y, "Stahlgüte"_ct, &Auswahl().zustand);
    Auswahl_Liste(x + 75, y, list, position, &Auswahl().zustand);
    int code = 0, attributes = 0;
    Auswahl_Eintrag(list, position, &code, &attributes);
    // Ends here for the fixed grades and also for -1, when no entry could be read.
    if (code != BETONSTAHL_FREI) return 0;
    if (!Beton_Link_Modus()) return s ? Betonstahl_Parameter_Panel(area, x, y, s) : 0;
    Auswahl_Link(x, y + AUSWAHL_ZEILE, "-> Stahlparameter definieren", &Auswahl().stahl_klick);
    return AUSWAHL_ZEILE;
}

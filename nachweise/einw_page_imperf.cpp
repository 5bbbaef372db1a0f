// The page of an imperfection: number, name, type, and for the type "Eigenwert" the
// eigenmode, the additional eccentricity, the creep coefficient and the load collective
// of the creep-producing permanent load.
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core_charset.h"
#include "counted_alloc.h"
#include "einw_config.h"
#include "einw_manager_state.h"
#include "einw_page_fields.h"
#include "einw_page_handlers.h"
#include "einw_pages.h"
#include "message_window.h"
#include "module_state.h"
#include "ps_lists.h"
#include "screen_text.h"

namespace {

// Shows and edits one imperfection through screen elements bound to a page record.
// Create_Imperfektion_Page_Elements has to run first for there to be elements;
// Edit_Imperfektion_Page then copies the object into the record, sets which elements are active,
// draws the texts and makes the object Einw_Current.imperf. A change in an element lands in the
// record, and the On_Imperf handlers check it and carry it to the object or put the object's value
// back. Hide_Imperf_Page clears the current object, after which the handlers do nothing.
constexpr int kTableRows = 8;

// The elements are given the addresses of number, name, type and the real values, so the record is
// reset by assignment and stays where it is. type is 1 for "manuell" and 2 for "Eigenwert", the
// values given to the two buttons.
struct Imperf_Page {
    bool created = false;
    int number_field = 0, name_field = 0, manuell = 0, eigenwert = 0;
    int eigenmode_field = 0, eccentricity_field = 0, creep_field = 0, table = 0;
    double number = 0;
    char name[EINW_NAME_LEN + 1] = "";
    int type = 1;
    double eigenmode = 0, eccentricity = 0, creep = 0;
    bool eigenwert_hint_shown = false;  // once per run of the program
};

Imperf_Page& Imperf_P() { return Module_State<Imperf_Page>(); }

// The old contents go first, so an imperfection without rows leaves an empty table. The numbers
// pass through a vector of doubles because the column is filled from doubles.
void Fill_Table(const EINW_IMPERF* im) {
    const int table = Imperf_P().table;
    Destroy_Tabel_Contents(table);
    if (im->row_count <= 0 || !im->rows) return;
    std::vector<double> numbers, factors;
    for (int r = 0; r < im->row_count; ++r) {
        numbers.push_back(im->rows[r].number);
        factors.push_back(im->rows[r].factor);
    }
    Fill_Doub_Column_of_Tabel(table, 0, numbers.data(), im->row_count);
    Fill_Doub_Column_of_Tabel(table, 1, factors.data(), im->row_count);
}

void Eigenwert_Hint() {
    Init_Message();
    for (const char* line : {
             "Hinweis zum Imperfektionstyp \"Eigenwert\" bei Stahlbetonnachweisen:",
             " ",
             "Beim Imperfektionstyp \"Eigenwert\" wird eine Vorverformung ermittelt,",
             "mit der die Auswirkung des Kriechens beim Knicknachweis berücksichtigt"_ct,
             "werden kann. Wir empfehlen stattdessen, Kriechen über die Modifikation"_ct,
             "der Spannungs-Dehnungslinie (entspr. EC 2, 3.1.4) zu berücksichtigen."_ct,
             " ",
             "Zur Aktivierung siehe Stabbezogene Bemessungsoptionen, Register Eurocode 2,",
             "Schalttafel \"Kriechen und Schwinden\". Diese gilt dann auch für die"_ct,
             "Gebrauchtstauglichkeitsnachweise und berücksichtigt zudem den Schwindeinfluss."_ct,
             " ",
             "Auf keinen Fall sollten beide Ansätze gleichzeitig verwendet werden!"_ct,
         })
        Fill_Message("%s", line);
    Draw_Message();
}

// A typed real value for a field of the imperfection: a finite value is taken, anything
// else puts the old one back (a "nan" or "inf" would make the data file unreadable).
void Take_Real(double* field, double* value) {
    if (std::isfinite(*field)) *value = *field;
    else *field = *value;
}

} // namespace

void Create_Imperfektion_Page_Elements(int x, int y) {
    Imperf_Page& p = Imperf_P();
    // The reset below would also clear the once-per-run flag, so it is carried over; without that
    // the hint would come again after the elements were made anew.
    const bool hint_shown = p.eigenwert_hint_shown;
    p = Imperf_Page{};
    p.eigenwert_hint_shown = hint_shown;
    Set_Einw_Page_Origin(x, y);
    p.number_field = Add_Float_to_PS(x + 10, y + 26, 5, "%4.0f", &p.number, EINW_CODE_IMPERF_NUMBER);
    p.name_field = Add_Text_to_PS(x + 58, y + 26, EINW_NAME_LEN, EINW_NAME_LEN, p.name, EINW_CODE_IMPERF_NAME);
    Set_Text_Field_Holds_Name(p.name_field);
    // Alternatives in the order of their values.
    p.manuell = Add_Alternativ_Button_to_PS(x + 20, y + 78, RADIO_BUTTON_LAYOUT, "manuell", 1, &p.type, EINW_CODE_IMPERF_TYPE);
    p.eigenwert =
        Add_Alternativ_Button_to_PS(x + 120, y + 78, RADIO_BUTTON_LAYOUT, "Eigenwert", 2, &p.type, EINW_CODE_IMPERF_TYPE);
    p.eigenmode_field = Add_Float_to_PS(x + 220, y + 148, 5, "%5.0f", &p.eigenmode, EINW_CODE_IMPERF_EIGENMODE);
    p.eccentricity_field = Add_Float_to_PS(x + 220, y + 186, 5, "%5.2f", &p.eccentricity, EINW_CODE_IMPERF_ECCENTRICITY);
    p.creep_field = Add_Float_to_PS(x + 220, y + 212, 5, "%5.2f", &p.creep, EINW_CODE_IMPERF_CREEP);
    // The lower edge is y + 240 + 22 + 8 * 16 = y + 390, which counts 16 for each of the
    // kTableRows rows.
    p.table = Add_Tabel_to_PS(x + 10, y + 240, x + 150, y + 240 + 22 + kTableRows * 16, EINW_CODE_IMPERF_TABLE);
    // Wide enough for their titles.
    Add_Doub_Column_to_Tabel(p.table, "Lastfall", 7, "%4.0f");
    Add_Doub_Column_to_Tabel(p.table, "Faktor", 6, "%5.3f");
    // Set before the hiding, which passes over the elements while created is false.
    p.created = true;
    Hide_Imperf_Page();
}

void Forget_Imperf_Page_Elements() {
    const bool hint_shown = Imperf_P().eigenwert_hint_shown;
    Imperf_P() = Imperf_Page{};
    Imperf_P().eigenwert_hint_shown = hint_shown;
}

// Works without elements too: the current object is dropped in either case. shown is cleared just
// when it names this page, so the call from the creation leaves another page's entry alone.
void Hide_Imperf_Page() {
    Imperf_Page& p = Imperf_P();
    if (p.created) {
        for (int e : {p.number_field, p.name_field, p.manuell, p.eigenwert, p.eigenmode_field, p.eccentricity_field,
                      p.creep_field, p.table})
            Change_Activity_PS(e, 0);
        Clear_Einw_Page_Area();
    }
    Einw_Current.imperf = nullptr;
    if (Einw_Page_Area().shown == Einw_Page::Imperfektion) Einw_Page_Area().shown = Einw_Page::None;
}

// Does nothing for null. On_Imperf_Type calls it for the page already shown, to switch the fields
// to the new type; Hide_Einw_Pages_Except then returns at once.
void Edit_Imperfektion_Page(EINW_IMPERF* im) {
    if (!im) return;
    Hide_Einw_Pages_Except(Einw_Page::Imperfektion);
    Imperf_Page& p = Imperf_P();
    p.number = im->number;
    // Copies the full EINW_NAME_LEN + 1 bytes, so im->name must be at least that long.
    std::memcpy(p.name, im->name, sizeof p.name);
    p.type = im->type;
    p.eigenmode = im->eigenmode;
    p.eccentricity = im->eccentricity;
    p.creep = im->creep;

    if (p.created) {
        Fill_Table(im);
        const int flags = Einw_Settings().imperf_flags;
        // The fields for the type "Eigenwert" are active (1) for type 2 only; otherwise they get
        // -1, in step with the grey texts below, while 0 is what hiding uses.
        const int eigen = im->type == 2 ? 1 : -1;
        Change_Activity_PS(p.number_field, 1);
        Change_Activity_PS(p.name_field, 1);
        Change_Activity_PS(p.manuell, (flags & EINW_IMPERF_MANUELL) ? 1 : -1);
        Change_Activity_PS(p.eigenwert, (flags & EINW_IMPERF_EIGENWERT) ? 1 : -1);
        for (int e : {p.eigenmode_field, p.eccentricity_field, p.creep_field, p.table}) Change_Activity_PS(e, eigen);

        Clear_Einw_Page_Area();
        const int colour = im->type == 2 ? BLACK_CI : Einw_Grey();
        Einw_Page_Heading(10, 18, "Imperfektion", "   (Nummer und Bezeichnung)");
        Einw_Page_Separator(54);
        Einw_Page_Text(10, 72, "Imperfektionstyp", EINW_FONT_NORMAL, BLACK_CI);
        Einw_Page_Separator(104);
        Einw_Page_Text(10, 122, "Knickform zur Berücksichtigung"_ct, EINW_FONT_NORMAL, colour);
        Einw_Page_Text(10, 136, "des Kriechens im Stahlbetonbau", EINW_FONT_NORMAL, colour);
        Einw_Page_Text(10, 162, "ausgewählte Eigenform  . . . . . . ."_ct, EINW_FONT_NORMAL, colour);
        Einw_Page_Text(10, 186, "zusätzliche Ausmitte für"_ct, EINW_FONT_NORMAL, colour);
        Einw_Page_Text(10, 200, "Knickfigur in m  . . . . . . . . . . . . . .", EINW_FONT_NORMAL, colour);
        Einw_Page_Text(10, 226, "Kriechzahl für Dauerlast . . . . . . ."_ct, EINW_FONT_NORMAL, colour);
        const char* const beside[] = {"Lastkollektiv, das", "die kriecherzeugende", "Dauerlast repräsentiert"_ct};
        Einw_Page_Lines(156, 262, beside, 3, 14, EINW_FONT_NORMAL, colour);
    }

    // The whole record is reset first, so that no object of another page stays current beside the
    // imperfection.
    Einw_Current = EINW_CURRENT{};
    Einw_Current.imperf = im;
    Einw_Page_Area().shown = Einw_Page::Imperfektion;
    Set_Current_Einwirkung_Id(-1);
    Set_Current_Lastfall_Id(-1);
    Set_Current_Imperf_Id(im->id);
    Einw_Manager_State().delete_allowed =
        !Einw_Args_Flag(EINW_ARGS_NO_NEW_IMPERF) && im->id != Einw_Manager_Args().protected_imperf_id ? 1 : 0;
}

// ---- handlers ----

void On_Imperf_Number() {
    // A typed 12.7 is cut to 12, if the maximum allows it; when another imperfection has the
    // number 12, the old number returns to the field and neither the object nor the order of the
    // list changes.
    Einw_On_Number_Field(Einw_Current.imperf, &Imperf_P().number, EINW_IMPERF_NUMBER_MAX, Sort_Imperfektionen,
                         Einw_Model.imperfektionen.first,
                         {"Imperfektion", "Die Imperfektion behält ihre Nummer"_ct});
}

void On_Imperf_Name() { Einw_On_Name_Field(Einw_Current.imperf, Imperf_P().name); }

// The type is stored before the page is filled again, since Edit_Imperfektion_Page takes activity
// and colours from the object.
void On_Imperf_Type() {
    EINW_IMPERF* im = Einw_Current.imperf;
    if (!im) return;
    im->type = Imperf_P().type;
    Edit_Imperfektion_Page(im);
    if (im->type == 2 && !Imperf_P().eigenwert_hint_shown) {
        // Set before the message is drawn, so that another type change during it can't bring the
        // hint a second time.
        Imperf_P().eigenwert_hint_shown = true;
        Eigenwert_Hint();
    }
}

void On_Imperf_Eigenmode() {
    EINW_IMPERF* im = Einw_Current.imperf;
    if (!im) return;
    int mode = 0;
    if (Einw_Typed_Integer(Imperf_P().eigenmode, -9999, EINW_EIGENMODE_MAX, &mode)) {
        im->eigenmode = mode;
    } else {
        const std::string keeps = "Die ausgewählte Eigenform bleibt " + std::to_string(im->eigenmode) + ".";
        Tell_Number_Out_Of_Range(Imperf_P().eigenmode, -9999, EINW_EIGENMODE_MAX, keeps.c_str());
    }
    // Runs in both cases: an accepted 2.9 is shown as the 2 that was stored, a refused value gives
    // way to the old one.
    Imperf_P().eigenmode = im->eigenmode;
}

void On_Imperf_Eccentricity() {
    if (EINW_IMPERF* im = Einw_Current.imperf) Take_Real(&Imperf_P().eccentricity, &im->eccentricity);
}

void On_Imperf_Creep() {
    if (EINW_IMPERF* im = Einw_Current.imperf) Take_Real(&Imperf_P().creep, &im->creep);
}

// Builds a complete new row array from the table and swaps it in at the end. The old rows have to
// live until the loop is done, because a refused entry falls back to them.
void On_Imperf_Table() {
    EINW_IMPERF* im = Einw_Current.imperf;
    if (!im) return;
    const int table = Imperf_P().table;
    const int n = Inquire_Tabel_Length(table);
    // A length of zero or less gives empty vectors and, further down, a null rows pointer with
    // row_count 0.
    std::vector<double> numbers(static_cast<size_t>(n > 0 ? n : 0)), factors(numbers.size());
    if (n > 0) {
        Get_Doub_Column_of_Tabel(table, 0, numbers.data(), n);
        Get_Doub_Column_of_Tabel(table, 1, factors.data(), n);
    }
    auto* rows = n > 0 ? static_cast<EINW_IMPERF_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "null", static_cast<size_t>(n),
                                                                  sizeof(EINW_IMPERF_ROW)))
                       : nullptr;
    // Without memory the imperfection keeps its old rows and count.
    if (n > 0 && !rows) return;
    bool put_back = false, told = false;
    for (int r = 0; r < n; ++r) {
        // A row keeps its old value where the typed one does not fit (the first such number
        // is named with the range); a new row its start.
        const bool old = r < im->row_count && im->rows;
        // With two old rows and three in the table, an unusable number in the third becomes 0 and
        // an unusable factor 1.0, while the first two rows fall back to rows[0] and rows[1].
        int number = 0;
        if (!Einw_Typed_Integer(numbers[static_cast<size_t>(r)], -9999, EINW_LASTFALL_NUMBER_MAX, &number)) {
            number = old ? im->rows[r].number : 0;
            // exchange returns the former value and sets the flag, so several bad numbers in one
            // call give a single message, for the first of them.
            if (!std::exchange(told, true)) {
                const std::string keeps = "Die Zeile " + std::to_string(r + 1) + " behält die Nummer "_ct +
                                          std::to_string(number) + ".";
                Tell_Number_Out_Of_Range(numbers[static_cast<size_t>(r)], -9999, EINW_LASTFALL_NUMBER_MAX, keeps.c_str());
            }
            numbers[static_cast<size_t>(r)] = number;
            put_back = true;
        }
        double factor = factors[static_cast<size_t>(r)];
        if (!std::isfinite(factor)) {
            factor = old ? im->rows[r].factor : 1.0;
            factors[static_cast<size_t>(r)] = factor;
            put_back = true;
        }
        rows[r].number = number;
        rows[r].factor = factor;
    }
    Dbg_Free(__FILE__, __LINE__, "null", im->rows);
    im->rows = rows;
    im->row_count = n > 0 ? n : 0;
    // Shows the replaced values in the table; put_back is set inside the loop, so n is above 0
    // here.
    if (put_back) {
        Fill_Doub_Column_of_Tabel(table, 0, numbers.data(), n);
        Fill_Doub_Column_of_Tabel(table, 1, factors.data(), n);
    }
}

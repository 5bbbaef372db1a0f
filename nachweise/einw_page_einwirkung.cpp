/*
 * Shows an action on its page and writes the user's changes back into it. The elements are bound
 * to the variables of one Action_Page record: Edit_Einwirkung_Page copies the action into them,
 * and the handlers copy a changed value back to the current action. The view standard and the
 * action's kind decide which buttons are active and which notes are drawn. The elements must be
 * created before they can be shown, but Edit_Einwirkung_Page makes the action current even without
 * them.
 */
#include "einw_page_einwirkung.h"

#include <cstring>

#include "core_charset.h"
#include "einw_config.h"
#include "einw_manager_state.h"
#include "einw_page_area.h"
#include "einw_page_fields.h"
#include "einw_page_handlers.h"
#include "einw_pages.h"
#include "message_window.h"
#include "module_state.h"
#include "ps_lists.h"
#include "screen_text.h"

namespace {

constexpr int kKinds = 7;
constexpr int kCategories = 11;
constexpr int kStandards = 6;

// Button texts by view standard; a single blank where a standard does not offer the entry.
constexpr const char* B = " ";
// Rows are kind - 1, columns the view standard. The blanks have to agree with Kind_Activity for
// standards 0 to 4 and with the separate branch for standard 5 in Edit_Einwirkung_Page; an entry
// offered in only one place would be an active button without text or a label that cannot be
// chosen.
const char* const kKindTexts[kKinds][kStandards] = {
    {"ständige Lasten"_ct, "ständige Lasten"_ct, "ständige Lasten"_ct, "ständige Lasten"_ct, "ständige Lasten"_ct,
     "ständige Lasten"_ct},
    {"veränderliche Lasten"_ct, "veränderliche Lasten"_ct, "veränderliche Lasten"_ct, "veränderliche Lasten"_ct,
     "veränderliche Lasten"_ct, "veränderliche Lasten"_ct},
    {"Flüssigkeitsdruck/Maschinenlasten"_ct, B, B, B, B, B},
    {"Zwang", B, B, "Zwang", B, B},
    {"Vorspannung", B, B, B, B, "Vorspannung"},
    {"Sonderlast", "Sonderlast", "Sonderlast", B, B, "Sonderlast"},
    {"Erdbeben", B, B, B, B, B},
};
// Rows are category - 1. Only standards 0 and 1 have texts here, which matches Category_Activity:
// it returns -1 for the other standards.
const char* const kCategoryTexts[kCategories][kStandards] = {
    {"Nutzlast: Wohn-, Büroräume"_ct, "- Wohn-, Büroräume"_ct, B, B, B, B},
    {"Nutzlast: Versammlungs-, Verkaufsräume"_ct, "- Versammlungs-, Verkaufsräume"_ct, B, B, B, B},
    {"Nutzlast: Lagerräume"_ct, "- Lagerräume"_ct, B, B, B, B},
    {"Verkehrslast: Fahrzeug bis 30 kN", B, B, B, B, B},
    {"Verkehrslast: Fahrzeug bis 160 kN", B, B, B, B, B},
    {"Verkehrslast: Dachlasten", B, B, B, B, B},
    {"Schneelast", "Schneelasten", B, B, B, B},
    {"Windlast", "Windlasten", B, B, B, B},
    {"Temperatur", B, B, B, B, B},
    {"Baugrundsetzung", B, B, B, B, B},
    {"sonstige Einwirkungen", "sonstige Einwirkungen", B, B, B, B},
};

// Page layout (pixels from the page area's corner).
constexpr int kFieldsY = 28;
// The seventh kind button stands at 58 + 6 * 16 = 154, which leaves it above the separating line
// at 174.
constexpr int kKindY = 58, kKindStep = 16;
constexpr int kKindLineY = 174;
constexpr int kCatX = 12;  // "Nutzlast: Versammlungs-, Verkaufsräume" ends inside the page
// The traffic caption stands clear of the storage button above it and the vehicle
// button below it (it touched the first).
constexpr int kCatY[kCategories] = {194, 210, 226, 259, 275, 291, 307, 323, 339, 355, 371};
constexpr int kCaptionUseY = 190, kCaptionTrafficY = 255;
constexpr int kOptionLineY = 390;
constexpr int kFatigueY = 394, kKledY = 420;

// The elements keep pointers to the variables at the end of this record, so the record must stay
// at its address while they exist. An element number of 0 means that the element was not made, as
// happens with the fatigue and load-duration elements when their option is off.
struct Action_Page {
    bool created = false;
    int number_field = 0, name_field = 0;
    int kind_buttons[kKinds] = {};
    int category_buttons[kCategories] = {};
    int fatigue_box = 0, fatigue_help = 0, auto_box = 0, kled_list = 0, kled_help = 0;
    // the elements' variables
    double number = 0;
    char name[EINW_NAME_LEN + 1] = "";
    int kind = 0, category = 0, fatigue = 0, kled_auto = 0, kled = 0;
};

Action_Page& Action_P() { return Module_State<Action_Page>(); }

int Standard() { return Einw_View_Standard; }
bool Standard_Is(int s) { return Standard() == s; }

const char* Kind_Button_Text(int kind_index) {
    // A view standard outside 0 to 5 gives the blank text instead of reading beyond the table.
    const int s = Standard();
    return s >= 0 && s < kStandards ? kKindTexts[kind_index][s] : B;
}

const char* Category_Button_Text(int category_index) {
    const int s = Standard();
    return s >= 0 && s < kStandards ? kCategoryTexts[category_index][s] : B;
}

// Activity of the kind buttons 3 to 7 outside view standard 5.
int Kind_Activity(int kind) {
    // The result goes straight to Change_Activity_PS: 1 for an offered kind, -1 for one the
    // standard does not offer. Hiding uses 0 instead. Kind 4, for example, gives 1 in standards 0
    // and 3 and -1 in standard 2.
    const int s = Standard();
    switch (kind) {
    case 1: case 2: return 1;
    case 3: case 5: case 7: return s == 0 ? 1 : -1;
    case 4: return s == 0 || s == 3 ? 1 : -1;
    case 6: return s == 0 || s == 1 || s == 2 ? 1 : -1;
    default: return -1;
    }
}

// Activity of a category button outside view standard 5 for an action of that kind.
int Category_Activity(int category, int kind) {
    const int s = Standard();
    // In standard 1 the kinds other than 1 and 6 count as variable loads and may take a category,
    // whereas standard 0 asks for kind 2, or for some categories kind 4.
    const bool std1_variable = s == 1 && kind != 1 && kind != 6;
    switch (category) {
    case 1: case 2: case 3: case 7: case 8:
        if (s == 0) return kind == 2 ? 1 : -1;
        return std1_variable ? 1 : -1;
    case 4: case 5: case 6:
        return s == 0 && kind == 2 ? 1 : -1;
    case 9: case 10:
        // In standard 0 an action of kind 4 can thus choose categories 9, 10 and 11, but not 8,
        // which needs kind 2.
        return s == 0 && (kind == 2 || kind == 4) ? 1 : -1;
    case 11:
        if (s == 0) return kind == 2 || kind == 4 ? 1 : -1;
        return std1_variable ? 1 : -1;
    default:
        return -1;
    }
}

void Show_Kled(EINW_DATA* action) {
    Action_Page& p = Action_P();
    p.kled = action->kled;
    // While the class is automatic the list gets -1, so that a choice by hand does not compete
    // with the computed class. Without the load-duration option there is no list and only the
    // variable is set.
    if (p.kled_list) Change_Activity_PS(p.kled_list, p.kled_auto ? -1 : 1);
}

// Recomputes the load-duration class of an action whose class follows kind and category.
void Recompute_Kled(EINW_DATA* action) {
    // A class chosen by hand is left alone; only an automatic one follows kind and category.
    if (!action->kled_auto) return;
    action->kled = Einw_Auto_KLED(action->kind, action->category);
    Show_Kled(action);
}

void Message_Lines(const char* const* lines, int n) {
    // Each text is passed as an argument to "%s", so a percent sign in it would not be read as a
    // format.
    for (int i = 0; i < n; ++i) Fill_Message("%s", lines[i]);
}

// Draws the captions and notes that the buttons do not carry themselves. Standard 5 has no branch
// here because Edit_Einwirkung_Page draws its own note for it.
void Draw_Notes(int kind) {
    const int s = Standard();
    const int grey = Einw_Grey();
    const char* const same[] = {"nicht gekennzeichnete", "Einträge verhalten sich"_ct, "wie veränderliche Lasten!"_ct};
    const char* const din18800[] = {"nach DIN 18800 ist", "eine Klassifizierung ", "veränderlicher Lasten"_ct,
                                    "nicht erforderlich."};
    if (s == 0) {
        Einw_Page_Text(kCatX, kCaptionUseY, "Nutzlast:", EINW_FONT_NORMAL, kind == 2 ? BLACK_CI : grey);
        Einw_Page_Text(kCatX, kCaptionTrafficY, "Verkehrslast:", EINW_FONT_NORMAL, kind == 2 ? BLACK_CI : grey);
    } else if (s == 1) {
        // Grey for the same kinds, 1 and 6, for which Category_Activity refuses a category in
        // standard 1.
        Einw_Page_Text(kCatX, kCaptionUseY, "Nutzlast", EINW_FONT_NORMAL, kind == 1 || kind == 6 ? grey : BLACK_CI);
        // Categories 4 to 6 have blank labels in standard 1, so the note can use the rows beside
        // them, from 259 + 12 = 271 down.
        Einw_Page_Lines(150, kCatY[3] + 12, same, 3, 14, EINW_FONT_NORMAL, BLACK_CI);
    } else if (s == 2) {
        const char* const head[] = {"Einstellungen zur", "Festlegung der", "Teilsicherheitsbeiwerte"};
        // The blocks follow one another through the returned y: the heading starts at 194 + 12 =
        // 206, the next block at 248 and the last at 290.
        int y = Einw_Page_Lines(40, kCatY[0] + 12, head, 3, 14, EINW_FONT_NORMAL, BLACK_CI);
        y = Einw_Page_Lines(40, y, same, 3, 14, EINW_FONT_NORMAL, BLACK_CI);
        Einw_Page_Lines(40, y, din18800, 4, 14, EINW_FONT_NORMAL, BLACK_CI);
    } else if (s == 3 || s == 4) {
        Einw_Page_Text(40, kCatY[0] + 12, s == 3 ? "DIN 1045 ('88)" : "DIN 1052 ('88)", EINW_FONT_BOLD, BLACK_CI);
        int y = Einw_Page_Lines(40, kCatY[0] + 28, same, 3, 14, EINW_FONT_NORMAL, BLACK_CI);
        Einw_Page_Text(40, y, s == 3 ? "nach DIN 1045 ('88) ist" : "nach DIN 1052 ('88) ist", EINW_FONT_NORMAL, BLACK_CI);
        // Starts at the second line of din18800, because the first names DIN 18800 and has just
        // been replaced by the line for DIN 1045 or DIN 1052.
        Einw_Page_Lines(40, y + 14, din18800 + 1, 3, 14, EINW_FONT_NORMAL, BLACK_CI);
    }
}

} // namespace

int Einwirkung_Page_Created() { return Action_P().created ? 1 : 0; }
// Assigning an empty record resets the element numbers and the created flag without touching any
// element, as these are gone with their sheet.
void Forget_Einwirkung_Page_Elements() { Action_P() = Action_Page{}; }

void Create_Einwirkung_Page_Elements(int x, int y) {
    Action_Page& p = Action_P();
    // The reset has to come before the elements are made; done later it would wipe out their
    // numbers.
    p = Action_Page{};
    Set_Einw_Page_Origin(x, y);
    p.number_field = Add_Float_to_PS(x + 10, y + kFieldsY, 4, "%3.0f", &p.number, EINW_CODE_ACTION_NUMBER);
    p.name_field = Add_Text_to_PS(x + 50, y + kFieldsY, EINW_NAME_LEN, EINW_NAME_LEN, p.name, EINW_CODE_ACTION_NAME);
    Set_Text_Field_Holds_Name(p.name_field);
    // The buttons share p.kind and each stands for k + 1, so kinds count from 1 while the text
    // table and the button array count from 0.
    for (int k = 0; k < kKinds; ++k)
        p.kind_buttons[k] = Add_Alternativ_Button_to_PS(x + 10, y + kKindY + k * kKindStep, RADIO_BUTTON_LAYOUT,
                                                        Kind_Button_Text(k), k + 1, &p.kind, EINW_CODE_ACTION_KIND);
    for (int c = 0; c < kCategories; ++c)
        p.category_buttons[c] = Add_Alternativ_Button_to_PS(x + kCatX, y + kCatY[c], RADIO_BUTTON_LAYOUT,
                                                            Category_Button_Text(c), c + 1, &p.category,
                                                            EINW_CODE_ACTION_CATEGORY);
    const EINW_SETTINGS& settings = Einw_Settings();
    // With the option off the element numbers stay 0, which the hiding and showing code tests for.
    if (settings.fatigue_option) {
        p.fatigue_box = Add_Logical_Button_to_PS(x + 10, y + kFatigueY, "Schwingungserzeugend nach EC2", &p.fatigue,
                                                 EINW_CODE_ACTION_FATIGUE);
        p.fatigue_help = Add_Single_Button_to_PS(x + 258, y + kFatigueY - 2, 1, EINW_CODE_FATIGUE_HELP, "?", nullptr, 0);
    }
    if (settings.kled_option) {
        p.auto_box = Add_Logical_Button_to_PS(x + 50, y + kKledY, "auto", &p.kled_auto, EINW_CODE_KLED_AUTO);
        p.kled_list = Add_Stringlist_to_PS(x + 110, y + kKledY, 1, 1, 10, 5, EINW_CODE_KLED, &p.kled);
        // The order of the entries decides which class a number in p.kled shows, so it has to fit
        // the numbers that Einw_Auto_KLED returns.
        for (const char* c : {"ständig"_ct, "lang", "mittel", "kurz", "sehr kurz"}) Fill_Stringlist_of_PS(p.kled_list, c, BLACK_CI);
        p.kled_help = Add_Single_Button_to_PS(x + 258, y + kKledY - 2, 1, EINW_CODE_KLED_HELP, "?", nullptr, 0);
    }
    // Must be set before the next two calls: the first returns at once without it, and the second
    // would leave the new elements visible.
    p.created = true;
    Set_Einw_Kind_Button_Texts(1);
    Hide_Einwirkung_Page();
}

void Set_Einw_Kind_Button_Texts(int attach) {
    (void)attach;  // the buttons were made with the texts of their time; both refresh them
    Action_Page& p = Action_P();
    if (!p.created) return;
    for (int k = 0; k < kKinds; ++k) Change_Text_of_Button_PS(p.kind_buttons[k], Kind_Button_Text(k));
    for (int c = 0; c < kCategories; ++c) Change_Text_of_Button_PS(p.category_buttons[c], Category_Button_Text(c));
}

void Hide_Einwirkung_Page() {
    Action_Page& p = Action_P();
    if (p.created) {
        // The optional elements may be 0 and are skipped; the kind and category buttons below need
        // no such test, since they are made whenever the page is.
        for (int e : {p.number_field, p.name_field, p.fatigue_box, p.fatigue_help, p.auto_box, p.kled_list, p.kled_help})
            if (e) Change_Activity_PS(e, 0);
        for (int e : p.kind_buttons) Change_Activity_PS(e, 0);
        for (int e : p.category_buttons) Change_Activity_PS(e, 0);
        Clear_Einw_Page_Area();
    }
    Einw_Current.einwirkung = nullptr;
    // Reset only if this page is the one shown, so that hiding it does not erase the entry of
    // another page.
    if (Einw_Page_Area().shown == Einw_Page::Einwirkung) Einw_Page_Area().shown = Einw_Page::None;
}

// Loads the action into the page variables, activates what applies to it and records it as the
// current object. The variables are filled before the elements are activated, so that these appear
// with the new values. A null action leaves the page and the current object as they are.
void Edit_Einwirkung_Page(EINW_DATA* action) {
    if (!action) return;
    Hide_Einw_Pages_Except(Einw_Page::Einwirkung);
    Action_Page& p = Action_P();
    p.number = action->number;
    // Copies EINW_NAME_LEN + 1 bytes whatever the length of the name, so action->name must be at
    // least that large.
    std::memcpy(p.name, action->name, sizeof p.name);
    p.kind = action->kind;
    p.category = action->category;
    p.fatigue = action->fatigue;
    p.kled = action->kled;
    p.kled_auto = action->kled_auto;

    if (p.created) {
        Clear_Einw_Page_Area();
        Change_Activity_PS(p.number_field, 1);
        Change_Activity_PS(p.name_field, 1);
        Einw_Page_Heading(10, 18, "Einwirkung", "   (Nummer und Bezeichnung)");
        Change_Activity_PS(p.kind_buttons[0], 1);
        Change_Activity_PS(p.kind_buttons[1], 1);
        const int kind = action->kind;
        if (Standard_Is(5)) {
            // Indices 4 and 5 are kinds 5 and 6, the two beyond the first pair that have a label
            // in the column of standard 5. The others are hidden with 0 rather than shown inactive
            // with -1.
            for (int k = 2; k < kKinds; ++k) Change_Activity_PS(p.kind_buttons[k], k == 4 || k == 5 ? 1 : 0);
            for (int e : p.category_buttons) Change_Activity_PS(e, 0);
            Einw_Page_Separator(kKindLineY);
            const char* const note[] = {"Bei den Nachweisen im Brückenbau"_ct, "nach EC2-2, FB101/102 und DIN 1072/4227",
                                        "werden die überlagerungstechnischen"_ct, "Eigenschaften der Lastfälle allein"_ct,
                                        "über die Lastfallordner und deren"_ct, "brückenbauspezifischen Typisierungen"_ct,
                                        "gesteuert."};
            // The note takes the place of the hidden category buttons: seven lines from 194 at
            // step 15, the last at 284.
            Einw_Page_Lines(20, kKindLineY + 20, note, 7, 15, EINW_FONT_NORMAL, BLACK_CI);
        } else {
            for (int k = 2; k < kKinds; ++k) Change_Activity_PS(p.kind_buttons[k], Kind_Activity(k + 1));
            for (int c = 0; c < kCategories; ++c)
                Change_Activity_PS(p.category_buttons[c], Category_Activity(c + 1, kind));
            Einw_Page_Separator(kKindLineY);
            Draw_Notes(kind);
        }
        const EINW_SETTINGS& settings = Einw_Settings();
        if (settings.fatigue_option || settings.kled_option) Einw_Page_Separator(kOptionLineY);
        // Both tests are needed: the setting may have been switched on after the elements were
        // made, and then there is no box to activate.
        if (settings.fatigue_option && p.fatigue_box) {
            Change_Activity_PS(p.fatigue_box, 1);
            Change_Activity_PS(p.fatigue_help, 1);
        }
        if (settings.kled_option && p.auto_box) {
            Einw_Page_Text(10, kKledY + 13, "KLED:", EINW_FONT_NORMAL, BLACK_CI);
            Change_Activity_PS(p.auto_box, 1);
            Change_Activity_PS(p.kled_list, p.kled_auto ? -1 : 1);
            Change_Activity_PS(p.kled_help, 1);
        }
    }

    // The whole record is cleared first, so that no folder, load case or imperfection stays
    // current beside the action. This comes after the other pages were hidden, as hiding a page
    // can clear a current object.
    Einw_Current = EINW_CURRENT{};
    Einw_Current.einwirkung = action;
    Einw_Page_Area().shown = Einw_Page::Einwirkung;
    Set_Current_Einwirkung_Id(action->id);
    Set_Current_Lastfall_Id(-1);
    Set_Current_Imperf_Id(-1);
    const EINW_MANAGER_ARGS& args = Einw_Manager_Args();
    // Deleting is refused when the host forbids new actions, and also for the one action whose id
    // it protects.
    Einw_Manager_State().delete_allowed =
        !Einw_Args_Flag(EINW_ARGS_NO_NEW_ACTION) && action->id != args.protected_action_id ? 1 : 0;
}

void On_Einwirkung_Number() {
    // The shared handler receives the bound variable, the highest number, the sort function and
    // the head of the list, together with the words for its message.
    Einw_On_Number_Field(Einw_Current.einwirkung, &Action_P().number, EINW_ACTION_NUMBER_MAX, Sort_Einwirkungen,
                         Einw_Model.einwirkungen.first, {"Einwirkung", "Die Einwirkung behält ihre Nummer"_ct});
}

void On_Einwirkung_Name() { Einw_On_Name_Field(Einw_Current.einwirkung, Action_P().name); }

void On_Einwirkung_Kind() {
    EINW_DATA* action = Einw_Current.einwirkung;
    if (!action) return;
    const int kind = Action_P().kind;
    // Choosing the same kind again ends here, so the messages below appear only on a real change.
    if (kind == action->kind) return;
    action->kind = kind;
    // The kind is stored first because the page is redrawn from the action: the active categories
    // and the notes depend on it.
    Edit_Einwirkung_Page(action);
    const int s = Standard();
    // The message for kinds 6 and 7 is limited to standards 0 to 2; in standard 5 kind 6 can be
    // chosen too, but without the message.
    if ((kind == 6 || kind == 7) && s >= 0 && s <= 2) {
        Init_Message();
        Set_Message_Symbol(2, 0, 0, 0);
        if (kind == 6) {
            const char* const lines[] = {"Sonderlasten sind der Untersuchung", "von Katastrophenzuständen vorbehalten!"_ct,
                                         " ", "Werden Sonderlasten bei Lastkollektiven",
                                         "oder Extremalbildungsvorschriften auf-", "geführt, so bewirken sie bei Anwendung"_ct,
                                         "der neuen Normen automatisch eine", "außergewöhnliche Bemessungssituation!"_ct};
            Message_Lines(lines, 8);
        } else {
            const char* const lines[] = {"Erdbebenlasten sind der Untersuchung", "von Erdbeben vorbehalten!", " ",
                                         "Werden Erdbebenlasten bei Lastkollektiven",
                                         "oder Extremalbildungsvorschriften auf-", "geführt, so bewirken sie bei Anwendung"_ct,
                                         "der neuen Normen automatisch eine", "Erdbebenbemessungssituation!"};
            Message_Lines(lines, 8);
        }
        Draw_Message();
    }
    // Runs after the page was reloaded, since the reload put the class for the old kind into
    // p.kled; this replaces it with the class for the new one.
    Recompute_Kled(action);
}

void On_Einwirkung_Category() {
    EINW_DATA* action = Einw_Current.einwirkung;
    if (!action || Action_P().category == action->category) return;
    action->category = Action_P().category;
    // Remembered for New_Einw_Action, which gives the next new action this category.
    Einw_Manager_State().last_category = action->category;
    Recompute_Kled(action);
}

void On_Einwirkung_Fatigue() {
    if (EINW_DATA* action = Einw_Current.einwirkung) action->fatigue = Action_P().fatigue;
}

void On_Einwirkung_KLED_Auto() {
    EINW_DATA* action = Einw_Current.einwirkung;
    if (!action) return;
    action->kled_auto = Action_P().kled_auto;
    // Switching to automatic replaces a class chosen by hand at once. Switching it off keeps the
    // last computed class as the starting value and only opens the list.
    if (action->kled_auto) Recompute_Kled(action);
    else if (Action_P().kled_list) Change_Activity_PS(Action_P().kled_list, 1);
}

void On_Einwirkung_KLED() {
    // No test of kled_auto is made here, because the list is active only while the class is chosen
    // by hand.
    if (EINW_DATA* action = Einw_Current.einwirkung) action->kled = Action_P().kled;
}

void Show_Fatigue_Help() {
    Init_Message();
    Set_Message_Title("Ermüdungsrelevanz nach Eurocode 2"_ct);
    const char* const lines[] = {"Die Festlegung ist nur für den Ermüdungsnachweis"_ct, "nach Eurocode 2 (EN 1992-1) relevant!",
                                 " ", "Aktivieren Sie das Kontrollkästchen, wenn die"_ct,
                                 "aktuell ausgewählte Einwirkung zu den zyklischen,"_ct,
                                 "zur Ermüdung führenden Einwirkungen gehört."_ct};
    // The count has to match the array; a larger one would read past its end. The same holds for
    // the other calls of Message_Lines.
    Message_Lines(lines, 6);
    Draw_Message();
}

void Show_KLED_Help() {
    Init_Message();
    Set_Message_Title("Klasse der Lasteinwirkungsdauer");
    const char* const lines[] = {"Die Festlegung ist nur für den Tragfähigkeitsnachweis"_ct,
                                 "nach EC5 bzw. DIN 1052:2008-12 (Holzbau) relevant!", " ",
                                 "Ordnen Sie der aktuell ausgewählten Einwirkung die"_ct,
                                 "Klasse der Lasteinwirkungsdauer (KLED) zu."};
    Message_Lines(lines, 5);
    Draw_Message();
}

/*
 * Examines the load model for doubtful states and prints the results into a scrollable area, and
 * also lists all load cases in a table. Each check walks the model's linked lists, writes its
 * findings at the height *y, moves *y down and returns its count; a hint or a status line closes
 * the block. Check_Einw_State runs the checks in a fixed order after refreshing the host data one
 * of them reads. Both sheets share the same frame: define the sheet, create the area, activate,
 * fill, run until OK, then free the area and close.
 */
#include "einw_checks.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core_charset.h"
#include "einw_config.h"
#include "einw_kind_text.h"
#include "einw_sheet_frame.h"
#include "einwirkungen.h"
#include "module_state.h"
#include "object_numbers.h"
#include "nchw_checks.h"
#include "prop_sheet.h"
#include "screen_text.h"
#include "textfile_trim.h"
#include "view_area.h"

namespace {

constexpr int kFontNormal = 0x1000, kFontBold = 0x11000, kFontHint = 4098;
constexpr int kFindingX = 10, kHintX = 30;

// y is the running write position shared by all checks. Each helper draws at *y and then advances
// it, so the next text lands below whatever came before, whichever check wrote it.
void Finding(int area, int* y, const char* text, bool bold) {
    Add_Text_to_Scrollable_View_Area(area, kFindingX, *y, text, bold ? kFontBold : kFontNormal, BLACK_CI, 0);
    *y += 15;
}

void Status(int area, int* y, const char* topic) {
    char text[128];
    // The mark is a character code, not a digit, so it must go through %c.
    std::snprintf(text, sizeof text, "%s  %c", topic, EINW_CHECK_STATUS_MARK);
    Add_Text_to_Scrollable_View_Area(area, kFindingX, *y, text, kFontNormal, Nchw_Check_Status_Colour(), 0);
    *y += 20;
}

// A hint of two or three lines below a finding.
void Hint(int area, int* y, const char* first, const char* second, const char* third = nullptr) {
    // The lines stand 12 pixels apart at -2, +10 and +22. The first one moves up a little to sit
    // close to its finding; the advance of 30 or 40 leaves a gap before the next block.
    Add_Text_to_Scrollable_View_Area(area, kHintX, *y - 2, first, kFontHint, Nchw_Check_Hint_Colour(), 0);
    Add_Text_to_Scrollable_View_Area(area, kHintX, *y + 10, second, kFontHint, Nchw_Check_Hint_Colour(), 0);
    if (third) Add_Text_to_Scrollable_View_Area(area, kHintX, *y + 22, third, kFontHint, Nchw_Check_Hint_Colour(), 0);
    *y += third ? 40 : 30;
}

// A finding with a number and a trimmed name in its text.
template <class T>
void Named_Finding(int area, int* y, const char* format, const T* object) {
    char text[256];
    // The format must take the number as %d first and the name as %s second. Longer texts are cut
    // to the buffer.
    std::snprintf(text, sizeof text, format, object->number, Trim_Copy(object->name));
    Finding(area, y, text, false);
}

template <class T>
bool Numbered_From_One(const EINW_LIST<T>& list) {
    // Tests the list order, not just the set of numbers: 1, 3, 2 fails at the second object
    // although no number is missing. An empty list passes.
    int k = 1;
    for (const T* r = list.first; r; r = r->next, ++k)
        if (r->number != k) return false;
    return true;
}

bool Lastfall_Exists(int number) {
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next)
        if (lf->number == number) return true;
    return false;
}

// Compares addresses, so two actions that share a number still get different positions. Positions
// start at 1; 0 means the action is not in the list.
int Action_Position(const EINW_DATA* action) {
    int pos = 1;
    for (const EINW_DATA* e = Einw_Model.einwirkungen.first; e; e = e->next, ++pos)
        if (e == action) return pos;
    return 0;
}

// A number that several objects of the list hold is critical: the verifications name
// load cases and actions by their numbers. One bold finding per number, naming them.
template <class T>
int Shared_Number_Findings(int area, int* y, const T* first, const char* plural) {
    // An object list numbered 1, 2, 2 gives one finding here for the number 2, in addition to the
    // sequence finding of Numbered_From_One.
    const std::vector<int> shared = Shared_Numbers(first);
    for (int number : shared) Finding(area, y, Shared_Number_Text(number, plural, Holder_Names(first, number)).c_str(), true);
    return static_cast<int>(shared.size());
}

} // namespace

int Check_Einw_Numbering(int area, int* y) {
    // Counts over all three object lists, so the renumbering hint appears once at the end however
    // many lists are affected, and the status line only when all three are in order.
    int findings = 0;
    if (!Numbered_From_One(Einw_Model.einwirkungen)) {
        Finding(area, y, "Die Einwirkungsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.", false);
        ++findings;
    }
    findings += Shared_Number_Findings(area, y, Einw_Model.einwirkungen.first, "Einwirkungen");
    if (!Numbered_From_One(Einw_Model.lastfaelle)) {
        Finding(area, y, "Die Lastfallnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.", false);
        ++findings;
    }
    findings += Shared_Number_Findings(area, y, Einw_Model.lastfaelle.first, "Lastfälle"_ct);
    if (!Numbered_From_One(Einw_Model.imperfektionen)) {
        Finding(area, y, "Die Imperfektionsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.", false);
        ++findings;
    }
    findings += Shared_Number_Findings(area, y, Einw_Model.imperfektionen.first, "Imperfektionen");
    if (findings)
        Hint(area, y, "Die Objektnummern lassen sich sehr einfach mit Hilfe der Numerierungsfunktion",
             "(siehe [1-2-3]-Button) in eine ordentliche Form bringen. Beachten Sie, daß"_ct,
             "insbesondere doppelte Objektnummern zu programminternen Irritationen führen."_ct);
    else
        Status(area, y, "Numerierung der Lastobjekte");
    return findings;
}

int Check_Einw_Without_Lastfall(int area, int* y) {
    int findings = 0;
    for (const EINW_DATA* e = Einw_Model.einwirkungen.first; e; e = e->next) {
        bool used = false;
        // The inner loop ends at the first load case that points to this action. The link is the
        // pointer, so duplicate action numbers do not disturb the result.
        for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf && !used; lf = lf->next) used = lf->action == e;
        if (used) continue;
        Named_Finding(area, y, "Der Einwirkung %d: \"%s\" sind keine Lastfälle zugeordnet."_ct, e);
        ++findings;
    }
    if (findings)
        Hint(area, y, "Einwirkungen, denen keine Lastfälle zugeordnet sind, haben keinerlei"_ct,
             "Bedeutung. Sie sind überflüssig und dienen allein der Verwirrung."_ct);
    else
        Status(area, y, "Einwirkungen");
    return findings;
}

int Check_Lastfall_Assignment(int area, int* y) {
    int findings = 0;
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next) {
        if (lf->action) continue;
        Named_Finding(area, y, "Der Lastfall %d: \"%s\" ist keiner Einwirkung zugeordnet.", lf);
        ++findings;
    }
    // At this point the count holds only unassigned load cases. The hint therefore has to come
    // before the picture check adds its own findings, which it does not explain.
    if (findings)
        Hint(area, y, "Ein Lastfall, der keiner Einwirkung zugeordnet ist, bleibt beim",
             "Führen der Nachweise unberücksichtigt."_ct);
    // Picture counts are examined only when the host has the check switched on. They are as
    // current as the last Refresh_Lastfall_Host_Flags, which Check_Einw_State calls beforehand; a
    // caller using this check alone must see to that itself.
    if (Einw_Settings().check_callback) {
        int without = 0;
        for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next) {
            // Only a count of exactly 0 is a finding; any other value, a negative one included,
            // passes.
            if (lf->picture_count != 0) continue;
            Named_Finding(area, y, "Dem Lastfall %d: \"%s\" sind keine Lastbilder zugeordnet.", lf);
            ++without;
        }
        // No hint follows these findings, so the gap to the next block is added by hand.
        if (without) *y += 5;
        findings += without;
    }
    if (!findings) Status(area, y, "Lastfälle"_ct);
    return findings;
}

// Works in two passes: the load cases are first tallied per group, then the groups are reported in
// letter order. The arrays are indexed from 0, while the stored group numbers start at 1.
int Check_Altgroups(int area, int* y) {
    int findings = 0;
    int members[EINW_GROUP_COUNT] = {};
    int first_action[EINW_GROUP_COUNT] = {};
    bool mixed[EINW_GROUP_COUNT] = {};
    char text[160];
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next) {
        // Only load cases of type 2 that lie in no folder and have an action take part. Those
        // without an action are reported by Check_Lastfall_Assignment.
        if (lf->type != 2 || lf->folder || !lf->action) continue;
        // This test must stay ahead of the tallies, since the group number becomes an array index
        // below. A rejected load case counts as a finding and joins no group.
        if (lf->group < 1 || lf->group > EINW_GROUP_COUNT) {
            std::snprintf(text, sizeof text, "Lastfall %d: die alternative Lastgruppe ist nicht definiert.", lf->number);
            Finding(area, y, text, true);
            ++findings;
            continue;
        }
        const int g = lf->group - 1;
        const int action = Action_Position(lf->action);
        // The first member sets the group's action and later ones are compared with it. Members
        // with the actions at positions 1, 1, 2 leave first_action at 1 and set mixed at the
        // third.
        if (members[g]++ == 0) first_action[g] = action;
        else if (first_action[g] != action) mixed[g] = true;
    }
    int single = 0;
    for (int g = 0; g < EINW_GROUP_COUNT; ++g) {
        // Empty groups are skipped as well as those with two or more members. A group with one
        // member can never be mixed, so no group appears in both reports.
        if (members[g] != 1) continue;
        std::snprintf(text, sizeof text, "die alternative Lastgruppe %c enthält nur einen Lastfall."_ct, 'A' + g);
        Finding(area, y, text, false);
        ++single;
    }
    if (single)
        Hint(area, y, "Enthält eine alternative Lastfallgruppe nur einen Lastfall, so verhält"_ct,
             "sich dieser (mangels Alternativen) wie ein additiver Lastfall.");
    int mixes = 0;
    for (int g = 0; g < EINW_GROUP_COUNT; ++g) {
        if (!mixed[g]) continue;
        std::snprintf(text, sizeof text, "Lastfälle der alternativen Lastgruppe %c gehören zu unterschiedlichen Einwirkungen."_ct,
                      'A' + g);
        Finding(area, y, text, true);
        ++mixes;
    }
    if (mixes)
        Hint(area, y, "Lastfälle derselben alternativen Lastgruppe müssen immer"_ct,
             "auch derselben Einwirkung zugeordnet sein.");
    // Load cases with an undefined group were already added to the count in the first pass; only
    // the two group results are still outstanding.
    findings += single + mixes;
    if (!findings) Status(area, y, "alternative Lastfallgruppen");
    return findings;
}

int Check_Imperf_Collectives(int area, int* y) {
    // With no imperfection flags set the check is skipped silently, without even a status line.
    if (Einw_Settings().imperf_flags == 0) return 0;
    // Two counters, because the hint deals only with load case numbers that do not exist.
    // Imperfections without any rows go into findings and leave the hint out.
    int findings = 0, missing = 0;
    char text[160];
    for (const EINW_IMPERF* im = Einw_Model.imperfektionen.first; im; im = im->next) {
        if (im->type != 2) continue;
        // Both conditions guard the row loop below: a positive count with a null array must not
        // reach it.
        if (im->row_count <= 0 || !im->rows) {
            std::snprintf(text, sizeof text, "Imperfektion %d: Angaben zum Lastkollektiv fehlen.", im->number);
            Finding(area, y, text, true);
            ++findings;
            continue;
        }
        for (int r = 0; r < im->row_count; ++r) {
            // Each row is reported by itself, so an imperfection naming two unknown load cases
            // gives two findings.
            if (Lastfall_Exists(im->rows[r].number)) continue;
            std::snprintf(text, sizeof text, "Imperfektion %d: Der im Lastkollektiv angegebene Lastfall %d existiert nicht.",
                          im->number, im->rows[r].number);
            Finding(area, y, text, true);
            ++missing;
        }
    }
    if (missing)
        Hint(area, y, "Bei der Lastkollektivbeschreibung von Imperfektionen vom Typ Eigenwert",
             "müssen die dort angegebenen Lastfallnummern auch tatsächlich existieren."_ct);
    findings += missing;
    if (!findings) Status(area, y, "Imperfektionen");
    return findings;
}

int Check_Einw_State(int area, int* y) {
    // Must run before the checks, because Check_Lastfall_Assignment reads the picture counts.
    Refresh_Lastfall_Host_Flags();
    // Separate statements fix the order of the calls. Within a single sum the compiler could
    // choose it, and the blocks would appear in a different sequence on the sheet.
    int findings = Check_Einw_Numbering(area, y);
    findings += Check_Einw_Without_Lastfall(area, y);
    findings += Check_Lastfall_Assignment(area, y);
    findings += Check_Altgroups(area, y);
    findings += Check_Imperf_Collectives(area, y);
    // Its outcome is not part of the returned count.
    Check_Lastfall_Limit();
    return findings;
}

namespace {

// One entry per sheet; the same entry goes to the call that defines the sheet and to the one that
// closes it.
struct Check_Centres {
    EINW_SHEET_CENTRE check;
    EINW_SHEET_CENTRE overview;
};
Check_Centres& Centres() { return Module_State<Check_Centres>(); }

// A sheet with a scrollable area and an OK button at its foot; runs it until OK or the
// window's close button and closes it.
void Run_View_Sheet(EINW_SHEET_CENTRE& centre, int area) {
    // Expects an area that is already filled and a sheet already activated. The area is released
    // before its sheet is closed.
    Show_Scrollable_View_Area(area);
    while (Edit_Prop_Sheet() != EINW_CHECK_OK) {
    }
    Free_Scrollable_View_Area(area);
    Close_Einw_Sheet(centre);
}

EINW_SHEET_RECT Define_View_Sheet(EINW_SHEET_CENTRE& centre, int width, int height, const char* title) {
    const EINW_SHEET_RECT r = Define_Einw_Sheet(centre, width, height, title, 4);
    Add_Single_Button_to_PS(r.right - 44, r.bottom - 34, 1, EINW_CHECK_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    // Gives the window's close button the same code as OK, so the waiting loops need only one exit
    // condition.
    Set_Windows_Break_Button(EINW_CHECK_OK);
    return r;
}

} // namespace

void Check_Einw_State_Sheet() {
    // The sheet shrinks on small screens and keeps 15 pixels free: a framed width of 500 gives 485
    // instead of 550.
    const int width = std::min(550, Framed_Screen_Width() - 15), height = std::min(350, Framed_Screen_Height() - 15);
    const EINW_SHEET_RECT r = Define_View_Sheet(Centres().check, width, height, "Überpüfung des aktuellen Zustandes"_ct);
    // The area ends 42 pixels above the bottom edge, which leaves a strip for the OK button placed
    // at 34.
    const int area = Create_Scrollable_View_Area(r.left + 8, r.top + 8, r.right - 8, r.bottom - 42, 1, 1);
    Activate_Prop_Sheet();
    // Without an area there is nothing to fill or free, but the sheet is already open, so it still
    // waits for OK and is closed here.
    if (area < 0) {
        while (Edit_Prop_Sheet() != EINW_CHECK_OK) {
        }
        Close_Einw_Sheet(Centres().check);
        return;
    }
    const int legend = Add_Check_Sheet_Legend(area, kFontHint);
    Add_Check_Sheet_Line(area, 8, legend + 18);
    // The findings start 21 pixels below the separating line, which itself depends on where the
    // legend ended.
    int y = legend + 39;
    // The checks have moved y past their status lines, so the closing sentence stands beneath
    // them.
    if (Check_Einw_State(area, &y) == 0)
        Add_Text_to_Scrollable_View_Area(area, kFindingX, y, "keine auf Fehler hinweisende Datenzustände entdeckt."_ct,
                                         kFontBold, Nchw_Check_Status_Colour(), 0);
    Run_View_Sheet(Centres().check, area);
}

void Show_Lastfall_Overview() {
    const int width = std::min(700, Framed_Screen_Width() - 15);
    // The sheet grows by one row height of 17 per load case: ten give 275 pixels, until the screen
    // limits it and the area has to scroll.
    const int height = std::min(17 * Einw_Model.lastfaelle.count + 105, Framed_Screen_Height() - 15);
    const EINW_SHEET_RECT r = Define_View_Sheet(Centres().overview, width, height, "Übersicht über alle definierten Lastfälle"_ct);
    const int area = Create_Scrollable_View_Area(r.left + 8, r.top + 8, r.right - 8, r.bottom - 42, 1, 1);
    Activate_Prop_Sheet();
    if (area < 0) {
        while (Edit_Prop_Sheet() != EINW_CHECK_OK) {
        }
        Close_Einw_Sheet(Centres().overview);
        return;
    }
    // The group column stands 50 pixels right of the widest name, at least at 85.
    int widest = 0;
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next) {
        int rect[4];
        Pop_RFont(kFontNormal);
        // Measures the trimmed name in the font used for drawing it below; otherwise the column
        // positions would not fit the text.
        widest = std::max(widest, pxQTxX(Trim_Copy(lf->name), -1, rect));
        Push_RFont();
    }
    // With a widest name of 120 pixels the group column starts at 206 and the action column at
    // 266.
    const int name_x = 36, group_x = std::max(85, name_x + widest + 50), action_x = group_x + 60;
    // The order must match the values 0 to 4 of Einw_View_Standard. For other values the heading
    // stays without an addition.
    static const char* const kStandards[] = {" (DIN 1055-100)", " (Eurocode)", " (DIN 18800)", " (DIN 1045 '88)",
                                              " (DIN 1052 '88)"};
    char heading[64];
    std::snprintf(heading, sizeof heading, "Einwirkungszuordnung%s",
                  Einw_View_Standard >= 0 && Einw_View_Standard <= 4 ? kStandards[Einw_View_Standard] : "");
    int y = 20;
    Add_Text_to_Scrollable_View_Area(area, 8, y, "Lastfall", kFontBold, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(area, group_x, y, "Gruppe", kFontBold, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(area, action_x, y, heading, kFontBold, BLACK_CI, 0);
    y += 22;
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next, y += 17) {
        char text[160];
        std::snprintf(text, sizeof text, "%3d", lf->number);
        Add_Text_to_Scrollable_View_Area(area, name_x - 6, y, text, kFontBold, BLACK_CI, 1);
        Add_Text_to_Scrollable_View_Area(area, name_x, y, Trim_Copy(lf->name), kFontNormal, BLACK_CI, 0);
        // Type 1 shows a dash whatever its group number. For other types group 1 becomes "A", and
        // a number outside the defined groups becomes "?", so no stray character is printed.
        std::snprintf(text, sizeof text, "%c",
                      lf->type == 1 ? '-' : (lf->group >= 1 && lf->group <= EINW_GROUP_COUNT ? 'A' + lf->group - 1 : '?'));
        Add_Text_to_Scrollable_View_Area(area, group_x, y, text, kFontNormal, BLACK_CI, 0);
        // The null test protects the reads of the action's fields. Unassigned load cases get a red
        // remark in the same column, the state Check_Lastfall_Assignment reports.
        if (lf->action) {
            std::snprintf(text, sizeof text, "%d: %s (%s)", lf->action->number, Trim_Copy(lf->action->name),
                          Einw_Kind_Text(lf->action->kind, lf->action->category));
            Add_Text_to_Scrollable_View_Area(area, action_x, y, text, kFontNormal, BLACK_CI, 0);
        } else {
            Add_Text_to_Scrollable_View_Area(area, action_x, y,
                                             "keine Zuordnung (wird bei den Nachweisen nicht berücksichtigt)"_ct,
                                             kFontNormal, RED_CI, 0);
        }
    }
    Run_View_Sheet(Centres().overview, area);
}

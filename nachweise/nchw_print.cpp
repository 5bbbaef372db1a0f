/*
 * Writes the verification report as text mixed with layout commands of the list-output format.
 * Print_Nachweise is the entry: it prints the explanations once, then walks Nchw_Liste and hands
 * each active verification to the heading, note, options, rules, collectives, generation and
 * object steps in that order. Those steps append to the same FILE and read the shared
 * Nchw_Print_Settings through S(), so the setters have to run before the print. Type-dependent
 * parts branch on the numeric type id. Generation rules are run during printing and pass through
 * the global Lkom_Holding, which is cleared again after each rule.
 */
#include "nchw_print.h"

#include <algorithm>
#include <cstring>

#include "core_charset.h"
#include "faktoren_nad_ec0.h"
#include "holz_print.h"
#include "holz_werte.h"
#include "lkom_liste.h"
#include "lkomgen.h"
#include "lkomgen_state.h"
#include "lqt_codes.h"
#include "lqt_records.h"
#include "nad/nad_ec5.h"
#include "nad/nad_list.h"
#include "nad/nad_parameter_set.h"
#include "nchw_globals.h"
#include "nchw_objekte.h"
#include "textfile_trim.h"
#include "ttool_strings.h"

// Works by joining adjacent string literals, so the argument must itself be a literal; a char
// pointer would not compile. The same holds for SYMBOL and LOWER.
#define SUB(x) LQT_IC_T x LQT_IC_REGULAR
#define PSI CT_BYTE_PSI_AS_CAPITAL
// ψ-dom in a text: the symbol, code H, code T, the index, code r.
#define SYMBOL(s, x) s LQT_IC_EMPHASIS LQT_IC_T x LQT_IC_REGULAR
// γ-C, γ-S, γ-M, k-mod: the letter as a subscript.
#define LOWER(s, x) s LQT_IC_SUBSCRIPT x LQT_IC_REGULAR

NCHW_PRINT_SETTINGS Nchw_Print_Settings;

namespace {

// Null until Set_Nchw_Comment_Printer installs one; Print_Nachweise tests it before each use.
NCHW_COMMENT_PRINTER g_comment_printer = nullptr;
constexpr float kKeepCM = 5.0f;

const NCHW_PRINT_SETTINGS& S() { return Nchw_Print_Settings; }

// Tests the setting itself, so the callers need no check of their own. Heading still checks,
// because there the setting also changes the title.
void Bookmark(FILE* f, int code, const char* name) {
    if (S().print_bookmarks) LQT_setBookmark(f, code, name);
}

// A verification without a type gets id 0, which matches none of the type branches and so falls to
// the general output.
int Type_Id_Print(const NCHW_DATA* v) { return v->typ ? v->typ->id : 0; }

bool Is_Timber_Type(int id) { return (id >= 121 && id <= 125) || id == 221 || id == 222 || id == 224 || id == 225; }

// The rule values are single bits (1, 2, 4 up to 32), not a running index. Callers that hold an
// index have to go through Generation_Rule_Text first.
const char* Rule_Text(int rule) {
    switch (rule) {
    case 1: return "Überlagerungsregel: DIN1055-100"_ct;
    case 2: return "Überlagerungsregel: Eurocode"_ct;
    case 4: return "Überlagerungsregel: DIN 18800"_ct;
    case 8: return "Überlagerungsregel: charakteristisch"_ct;
    case 16: return "Überlagerungsregel: DIN 1072"_ct;
    case 32: return "Überlagerungsregel: Brückenbau"_ct;
    default: return "Überlagerungsregel: ?????????"_ct;
    }
}

// 0 persistent, 1 accidental, 2 earthquake.
int Extr_Situation(const NCHW_EXTR* e) {
    // The special load is tested first, so a rule that contains both a special load and an
    // earthquake counts as accidental.
    if (Extr_Has_Sonderlast(e)) return 1;
    if (Extr_Has_Erdbeben(e)) return 2;
    return 0;
}
int Lkom_Situation(const NCHW_LKOM* k) {
    if (Lkom_Has_Sonderlast(k)) return 1;
    if (Lkom_Has_Erdbeben(k)) return 2;
    return 0;
}

// Concrete and reinforcing steel of the situation (their earthquake pair is the fourth).
void Concrete_Steel_Line(FILE* f, int situation) {
    // The factor arrays hold the fatigue pair at index 2, so situation 2 (earthquake) has to read
    // index 3, while 0 and 1 are used as they are. The gamma_m array has no fatigue entry and is
    // indexed by the situation directly.
    const int i = situation == 2 ? 3 : situation;
    std::fprintf(f, " Materialsicherheitsbeiwerte: " LOWER("γ", "C") " = %.2f, " LOWER("γ", "S") " = %.2f"_ct,
                 Nchw_Globals.gamma_c[i], Nchw_Globals.gamma_s[i]);
    if (situation == 1) std::fputs(" (außergewöhnliche Bemessungssituation)"_ct, f);
    if (situation == 2) std::fputs(" (Erdbeben-Bemessungssituation)", f);
    std::fputs("\n", f);
}

void Explanation(FILE* f) {
    std::fputs("#SETFLAGS\n80\n\n\n#SHOWTABLE\n 0 1 0\n", f);
    std::fputs(" Bei Anwendung der Überlagerungsregeln nach Eurocode bedeuten:\n 0 0 -1 -1 0\n"_ct, f);
    std::fputs("  " SYMBOL(PSI, "dom") "   Kombinationsbeiwert für eine  führende       Verkehrslasteinwirkung    "
               "(Leiteinwirkung)\n"_ct,
               f);
    std::fputs("  " SYMBOL(PSI, "sub") "   Kombinationsbeiwert für eine  nichtführende  Verkehrslasteinwirkung    "
               "(Begleiteinwirkung)\n"_ct,
               f);
    std::fputs("  " SYMBOL("γ", "sup") "   Teilsicherheitsbeiwert für    ungünstig      wirkende Laststellungen\n"_ct,
               f);
    std::fputs("  " SYMBOL("γ", "inf") "   Teilsicherheitsbeiwert für    günstig        wirkende Laststellungen\n"_ct,
               f);
    std::fputs("#END_OF_TEXT\n\n", f);
}

void Rules_Note(FILE* f) {
    std::fputs("\n#SHOWTABLE\n", f);
    const char* annex = NAD_Current_Name_If_Set();
    // The second number is the count of text lines that follow: two fixed lines, plus three more
    // when an annex is set (a blank one, the introduction and the line about the annex). It has to
    // change together with the texts below.
    std::fprintf(f, " 0 %d 0\n", annex ? 5 : 2);
    std::fputs("  Überlagerungsregeln Brückenbau und DIN 1055-100 verhalten sich wie Eurocode.\n"_ct, f);
    std::fputs("  Bei nichtlinearer Berechnung bleiben Extremalbildungsvorschriften unberücksichtigt\n"_ct, f);
    if (annex) {
        std::fputs("  \n  Werden nachfolgend Nachweise nach Eurocode aufgeführt, so gilt:\n"_ct, f);
        // Two names get a wording of their own; any other name is printed as a user-defined annex.
        if (std::strcmp(annex, "Deutschland") == 0)
            std::fputs("  Der nationale Anhang \"Deutschland\" wird berücksichtigt.\n"_ct, f);
        else if (std::strcmp(annex, "EC-Standardparameter") == 0)
            std::fputs("  Die im Eurocode empfohlenen Parameter werden ohne nationalen Bezug berücksichtigt.\n"_ct, f);
        else
            std::fprintf(f, "  Der nationale Anhang \"%s (benutzerdefiniert)\" wird berücksichtigt.\n"_ct, annex);
    }
    std::fputs(" 0 0 0 0 0\n", f);
}

// Prints the title, the type line and, for timber types, the service class. k is the running
// number among the printed verifications and appears only in the bookmarked title, while v->number
// is the verification's own number. With prefix "A." the second printed verification, numbered 3,
// becomes "A.2 Nachweis 3: ...".
void Heading(FILE* f, const NCHW_DATA* v, int k) {
    if (S().print_bookmarks) {
        char title[160];
        // A title longer than 159 characters is cut, not overrun.
        std::snprintf(title, sizeof title, "%s%d Nachweis %d: %s", S().bookmark_prefix, k, v->number, v->name);
        // Space is requested before the bookmark and the title are written, so that both come
        // after any page change this causes.
        LQT_reserveSpaceCM(f, kKeepCM);
        LQT_setBookmark(f, 16, title);
        std::fprintf(f, "#SHOWTABLE\n 1 2 0\n %s\n", title);
    } else {
        std::fprintf(f, "#SHOWTABLE\n 1 2 0\n Nachweis %d: %s\n", v->number, v->name);
    }
    std::fputs(" \n", f);
    const NCHW_TYP* t = v->typ;
    std::fprintf(f, " " LQT_IC_EMPHASIS LQT_IC_UNDERSCORE "%s:" LQT_IC_REGULAR " %s\n 0 0 0 0 0\n"_ct,
                 t ? Trim_Copy(t->name) : "", t ? t->text : "");
    // The class is stored from 0 to 2 and printed from 1 to 3.
    if (Is_Timber_Type(Type_Id_Print(v)))
        std::fprintf(f, "#SHOWTABLE\n 0 1 0\n Das gesamte Bauwerk ist der Nutzungsklasse %d zugeordnet\n 0 0 0 0 0\n",
                     Nchw_Globals.service_class + 1);
}

bool Has_Something_To_Verify(const NCHW_DATA* v) {
    // Extremisation rules count only while they are enabled globally; collectives and generation
    // rules count in either case.
    return (Nchw_Globals.extr_enabled && v->n_extr > 0) || v->n_lkom > 0 || v->n_lkomgen > 0;
}

// Writes a remark when nothing is assigned that could be verified. Otherwise it writes nothing,
// except for type 33, which gets its pair of material factors here, taken from index 2, the
// fatigue entry.
void Verify_Note(FILE* f, const NCHW_DATA* v) {
    if (Has_Something_To_Verify(v)) {
        if (Type_Id_Print(v) == 33)
            std::fprintf(f, "#SHOWTABLE\n 0 1 0\n Materialsicherheitsbeiwerte: " LOWER("γ", "C") " = %.2f, " LOWER(
                                "γ", "S") " = %.2f\n 0 0 0 0 0\n"_ct,
                         Nchw_Globals.gamma_c[2], Nchw_Globals.gamma_s[2]);
        return;
    }
    std::fputs("#SHOWTEXT\n Bemerkung:\n", f);
    // The remark mentions extremisation rules only when they are enabled, since otherwise the user
    // could not cure the lack by assigning one.
    if (Nchw_Globals.extr_enabled)
        std::fputs(" der Nachweis wird nicht geführt, da ihm weder Extremalbildungsvorschriften\n"
                   " noch Lastkollektive zugeordnet sind.\n"_ct,
                   f);
    else
        std::fputs(" der Nachweis wird nicht geführt, da ihm keine Lastkollektive zugeordnet sind.\n"_ct, f);
    std::fputs("#END_OF_TEXT\n\n", f);
}

// The group's value lives in the option value of the group's first alternative button.
int Group_Value(const NCHW_DATA* v, int group) {
    // Bounded by both the type's button count and the size of the option array, because
    // option_value is indexed with the button's position.
    for (int i = 0; i < v->typ->n_buttons && i < NCHW_BUTTONS_MAX; ++i)
        if (v->typ->buttons[i].element == NCHW_ELEMENT_ALTERNATIVE && v->typ->buttons[i].group == group)
            return v->option_value[i];
    // Reached when the group has no alternative button within the bound.
    return 0;
}

// Draws the type's option buttons with their current state. It runs over the buttons twice,
// because the height of the graphic has to stand in its header before the first element is
// written. The caller makes sure that the type exists and has buttons.
void Options_Graphic(FILE* f, const NCHW_DATA* v) {
    const NCHW_TYP* t = v->typ;
    const int n = std::min(t->n_buttons, NCHW_BUTTONS_MAX);
    double y = 0.5, height = 0.5 - 0.25;
    for (int i = 0; i < n; ++i) {
        // Has to advance y by the same amount as the drawing loop below, or the frame no longer
        // fits its content. A single button of height 19 gives y = 0.5 + 0.45 + 0.45 = 1.4 and so
        // a height of 1.15.
        y += t->buttons[i].height * 0.45 / 19.0 + 0.45;
        height = std::max(height, y - 0.25);
    }
    std::fputs("#SETFLAGS\n0\n", f);
    Bookmark(f, 0, "Nachweisoptionen");
    std::fprintf(f,
                 "#SHOWGRAFIC\n 0 1 0\n " LQT_IC_EMPHASIS LQT_IC_UNDERSCORE "Nachweisoptionen zum Nachweis %d:" LQT_IC_REGULAR
                 "\n 0 0 0\n -1\n 0 16.3 %f 0\n 7 4\n"_ct,
                 v->number, height);
    y = 0.5;
    for (int i = 0; i < n; ++i) {
        const NCHW_PROPS_BUTTON& b = t->buttons[i];
        // The button's own height is added before drawing and the fixed 0.45 after it, so the
        // height acts as extra space above the line. In the example with height 19 the line stands
        // at y = 0.95.
        y += b.height * 0.45 / 19.0;
        const double x = b.indent / 30.0;
        if (b.element == NCHW_ELEMENT_CHECK || b.element == NCHW_ELEMENT_ALTERNATIVE) {
            // A check box shows its own stored value. An alternative is marked when its value
            // equals the one stored for the group: with buttons of value 1, 2 and 3 and a stored
            // 2, the second one is marked.
            const bool marked = b.element == NCHW_ELEMENT_CHECK ? v->option_value[i] != 0
                                                                : Group_Value(v, b.group) == b.value;
            std::fprintf(f, "34 %f %f %s\n", x + 0.1, y, marked ? "Okay_Box" : "Empty_Box");
            // The text is enclosed in the bytes 0xAE and 0xAF, which delimit it within the command
            // line.
            std::fprintf(f, "2 %f %f \xAE%s\xAF\n", x + 0.7, y - 0.1, b.text);
        } else if (b.element == NCHW_ELEMENT_TEXT) {
            std::fprintf(f, "2 %f %f \xAE%s\xAF\n", x + 0.1, y - 0.1, b.text);
        }
        y += 0.45;
    }
    std::fputs("0\n", f);
}

// Prints one extremisation rule: title, kind, material factors for types 31 and 121, then the
// table of its rows. Deflection types with a printer of their own do not come here; Rules sorts
// them out.
void Rule_Table(FILE* f, const NCHW_DATA* v, const NCHW_EXTR* e) {
    const int id = Type_Id_Print(v);
    // The last number is one higher for types 31 and 121, because these print an additional line
    // of material factors below.
    std::fprintf(f, "#SHOWTABLE\n0 1 %d\n", id == 31 || id == 121 ? 3 : 2);
    std::fprintf(f, " " LQT_IC_EMPHASIS "%d: %s" LQT_IC_REGULAR "\n \n"_ct, e->number, e->name);
    std::fprintf(f, " Extremalbildungsvorschrift zum Nachweis %d" LQT_IC_REGULAR ", %s%s\n"_ct, v->number,
                 e->standard == 1 ? "Typ: standard, " : "Typ: benutzerdefiniert, ", Rule_Text(e->rule));
    const int situation = Extr_Situation(e);
    if (id == 31) Concrete_Steel_Line(f, situation);
    if (id == 121) {
        // In the persistent situation type 121 has no single kmod, since it depends on the group,
        // so the text refers to the groups listed below. The other two situations use one kmod for
        // the whole rule.
        if (situation == 0)
            std::fprintf(f,
                         " Materialsicherheitsbeiwert: " LOWER("γ", "M") " = %.2f - Die aufgeführten Gruppen werden "
                         "einzeln extremiert und mit dem zugeordneten " LOWER("k", "mod") "-Wert nachgewiesen.\n"_ct,
                         Nchw_Globals.gamma_m[0]);
        else
            std::fprintf(f, " Materialsicherheitsbeiwert: " LOWER("γ", "M") " = %.2f, kmod = %.2f %s\n"_ct,
                         Nchw_Globals.gamma_m[situation], situation == 1 ? Sonderlast_Kmod() : Erdbeben_Kmod(),
                         situation == 1 ? "(außergewöhnliche Bemessungssituation)"_ct : "(Erdbeben-Bemessungssituation)");
    }
    std::fprintf(f, "1 0 -1 -1 2\n6.0 18.5\n%s", Print_Basis_Head(e->basis));
    // The column heads must match the row format in the loop below: a characteristic rule shows
    // the two γ values, any other rule puts the two ψ values before them.
    if (e->rule == NCHW_RULE_CHARACTERISTIC)
        std::fputs("   γ" SUB("sup") "  γ" SUB("inf") "\n"_ct, f);
    else
        std::fprintf(f, "%s\n", Print_Column_Head());
    // For these two types the rows are grouped by kmod, so the group printers take over from here
    // and the row loop and the end mark below are skipped.
    if (situation == 0 && id == 121) return Print_Extr_Kmod_Groups(f, e);
    if (situation == 0 && id == 221) return Print_Extr_Kmod_Groups_EC5(f, e);
    for (int i = 0; i < e->n_rows && e->rows; ++i) {
        const NCHW_EXTR_ROW& r = e->rows[i];
        if (e->rule == NCHW_RULE_CHARACTERISTIC)
            std::fprintf(f, "%4d   %5.2f %5.2f\n", r.number, r.gamma_sup, r.gamma_inf);
        else
            std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", r.number, r.psi_dom, r.psi_sub, r.gamma_sup,
                         r.gamma_inf);
    }
    std::fputs("#END_OF_TEXT\n\n", f);
}

void Rules(FILE* f, const NCHW_DATA* v) {
    if (!S().print_rules || !Nchw_Globals.extr_enabled || v->n_extr <= 0) return;
    Bookmark(f, 0, "Extremalbildungsvorschriften");
    for (const NCHW_EXTR* e = v->extr_first; e; e = e->next) {
        // Three deflection types have printers of their own; every other type uses the general
        // table.
        switch (Type_Id_Print(v)) {
        case 122: Print_Extr_Durchbiegung_DIN(f, v, e); break;
        case 123: Print_Extr_Wfin(f, v, e); break;
        case 222: Print_Extr_Durchbiegung_EC5(f, v, e); break;
        default: Rule_Table(f, v, e); break;
        }
    }
}

// Prints one load collective with a row per load case. The factors are printed as stored, nothing
// is multiplied here.
void Collective_Table(FILE* f, const NCHW_DATA* v, const NCHW_LKOM* k) {
    const int id = Type_Id_Print(v);
    std::fprintf(f, "#SHOWTABLE\n0 1 %d\n", id == 31 || id == 121 || id == 125 ? 2 : 1);
    std::fprintf(f, " " LQT_IC_EMPHASIS "%d: %s" LQT_IC_REGULAR " \n"_ct, k->number, k->name);
    std::fprintf(f, " Lastkollektiv zum Nachweis %d   -  negative Lastfallnummern beziehen sich auf Imperfektionen\n",
                 v->number);
    const int situation = Lkom_Situation(k);
    static const char* const situations[3] = {"(ständige und vorübergehende Bemessungssituation)"_ct,
                                              "(außergewöhnliche Bemessungssituation)"_ct,
                                              "(Erdbeben-Bemessungssituation)"};
    if (id == 31) Concrete_Steel_Line(f, situation);
    if (id == 121 || id == 221) {
        const NAD_EC5_PARAMS* ec5 = NAD_Get_EC5();
        // Type 121 takes its γ from the user's settings, with the situation as index, and type 221
        // from the parameter set of the national annex. A single kmod is printed for the whole
        // collective, so it is determined from all its rows together.
        const double gamma = id == 121 ? Nchw_Globals.gamma_m[situation]
                                       : situation == 1 ? ec5->gamma_M_accidental : ec5->gamma_M_solid_timber;
        const double kmod = id == 121 ? Max_Kmod_Lkom(k->n_rows, k->rows) : Max_Kmod_Lkom_EC5(k->n_rows, k->rows);
        std::fprintf(f, " Materialsicherheitsbeiwert: " LOWER("γ", "M") " = %.2f %s;  kmod = %.2f\n"_ct, gamma,
                     situations[situation], kmod);
    }
    std::fputs("1 0 -1 -1 1\n6.0\n  LF  ", f);
    const bool characteristic = k->rule == NCHW_RULE_CHARACTERISTIC;
    // For a non-characteristic collective the head names the three columns of the rows: ψ 0.70 and
    // γ 1.50 stand beside a factor of 1.05.
    std::fputs(characteristic ? "    γ\n"_ct : "   " PSI "  *  γ = Faktor\n"_ct, f);
    for (int i = 0; i < k->n_rows && k->rows; ++i) {
        const NCHW_LKOM_ROW& r = k->rows[i];
        if (characteristic)
            std::fprintf(f, "%4d   %5.2f\n", r.number, r.factor);
        else
            std::fprintf(f, "%4d   %5.2f %5.2f %5.2f\n", r.number, r.psi, r.gamma, r.factor);
    }
    std::fputs("#END_OF_TEXT\n\n", f);
}

// Prints the collectives assigned to the verification either as one compact list or as a table for
// each, depending on print_lkom_list.
void Collectives(FILE* f, const NCHW_DATA* v) {
    if (!S().print_rules) return;
    if (S().print_lkom_list && v->n_lkom > 0) {
        // Null stands for the absent generation rule, as these collectives belong to the
        // verification itself. Generation_Rules passes its rule here.
        Print_LkomGen_Lkoms(v, nullptr, f);
        return;
    }
    if (v->n_lkom <= 0) return;
    Bookmark(f, 0, "Lastkollektive");
    for (const NCHW_LKOM* k = v->lkom_first; k; k = k->next) Collective_Table(f, v, k);
}

const char* Generation_Rule_Text(int index) {
    static const int rules[6] = {1, 2, 4, 8, 16, 32};
    // Turns a list index into the rule bit that Rule_Text expects, for example index 3 into 8. An
    // index outside 0 to 5 becomes 0 and gives the text with question marks.
    return Rule_Text(index >= 0 && index < 6 ? rules[index] : 0);
}

// Prints each generation rule followed by the collectives it yields. They are not stored with the
// verification, so they are generated here, printed and dropped again before the next rule.
void Generation_Rules(FILE* f, const NCHW_DATA* v) {
    if (!S().print_rules || v->n_lkomgen <= 0) return;
    Bookmark(f, 0, "Generierungsvorschriften");
    const int id = Type_Id_Print(v);
    for (const NCHW_LKOMGEN* g = v->lkomgen_first; g; g = g->next) {
        std::fprintf(f, "#SHOWTABLE\n0 1 %d\n", id == 31 ? 3 : 2);
        std::fprintf(f, " " LQT_IC_EMPHASIS "%d: %s" LQT_IC_REGULAR "\n \n"_ct, g->number, g->name);
        std::fprintf(f, " Generierungsvorschrift zum Nachweis %d" LQT_IC_REGULAR ", %s%s\n"_ct, v->number,
                     g->standard_factors == 1 ? "Typ: standard, " : "Typ: benutzerdefiniert, ",
                     Generation_Rule_Text(g->rule_index));
        if (id == 31) Concrete_Steel_Line(f, 0);
        std::fputs("0 0 0 0 0\n\n", f);
        // Leaves its result in the global Lkom_Holding, so printing has to follow before anything
        // else generates collectives.
        Run_LkomGen(g, 0);
        // The holding record stands in for a verification in the list printer, so it borrows the
        // number of the real one and gives it back as 0 after printing.
        Lkom_Holding.number = v->number;
        Print_LkomGen_Lkoms(&Lkom_Holding, g, f);
        Lkom_Holding.number = 0;
        Reset_Generated_Lkoms();
    }
}

// Goes through the object kinds of the type and passes on either all objects of the kind's table
// or the selected ones. Kinds without a table are skipped.
void Objects(FILE* f, const NCHW_DATA* v) {
    const NCHW_TYP* t = v->typ;
    if (!S().print_objects || !t || t->n_object_kinds <= 0) return;
    Bookmark(f, 0, "nachzuweisende Objekte");
    for (int k = 0; k < t->n_object_kinds && k < NCHW_OBJECT_KINDS_MAX; ++k) {
        const int id = t->object_kind_id[k];
        if (!Nchw_Object_Kind_Has_Table(id)) continue;
        if (v->object_mode[k] == NCHW_OBJECTS_ALL) {
            const NCHW_OBJECT_TABLE& table = Nchw_Object_Tables[id];
            for (int i = 0; i < table.count; ++i) Print_Nchw_Object(f, v, id, table.entries[i].number);
        } else if (v->object_mode[k] == NCHW_OBJECTS_SELECTED && v->object_list[k]) {
            // Element 0 of the list holds the count and the object numbers start at element 1: {2,
            // 7, 9} stands for the objects 7 and 9.
            for (int i = 1; i <= v->object_list[k][0]; ++i) Print_Nchw_Object(f, v, id, v->object_list[k][i]);
        }
    }
}

} // namespace

NCHW_COMMENT_PRINTER Set_Nchw_Comment_Printer(NCHW_COMMENT_PRINTER printer) {
    NCHW_COMMENT_PRINTER before = g_comment_printer;
    g_comment_printer = printer;
    return before;
}

void Set_Nchw_Print_Parts(int options, int rules, int objects) {
    Nchw_Print_Settings.print_options = options;
    Nchw_Print_Settings.print_rules = rules;
    Nchw_Print_Settings.print_objects = objects;
}

void Set_Nchw_Print_Lkom_List(int flag) { Nchw_Print_Settings.print_lkom_list = flag; }

void Set_Nchw_Print_Bookmarks(int flag, const char* prefix) {
    Nchw_Print_Settings.print_bookmarks = flag;
    Copy_String_Bounded(Nchw_Print_Settings.bookmark_prefix, prefix ? prefix : "",
                        sizeof Nchw_Print_Settings.bookmark_prefix);
}

void Print_Nchw_Object(FILE*, const NCHW_DATA*, int, int) {}

void Print_Nachweise(FILE* f) {
    if (!f || !Nchw_Liste.first) return;
    // With all three parts switched off nothing is written, not even the explanations or the
    // headings.
    if (!S().print_options && !S().print_rules && !S().print_objects) return;
    NAD_EC0_to_Nachweis_Faktoren();
    Bookmark(f, 0, "Erläuterungen"_ct);
    Explanation(f);
    Rules_Note(f);
    // Counts printed verifications only, so inactive ones leave no gap in the numbering of the
    // bookmarks.
    int k = 0;
    for (const NCHW_DATA* v = Nchw_Liste.first; v; v = v->next) {
        if (v->active == 0) continue;
        Heading(f, v, ++k);
        if (v->comment && g_comment_printer) g_comment_printer(f, v->comment);
        Verify_Note(f, v);
        if (S().print_options && v->typ && v->typ->n_buttons > 0) Options_Graphic(f, v);
        Rules(f, v);
        Collectives(f, v);
        Generation_Rules(f, v);
        Objects(f, v);
        // Sent after the last part of a verification, as code 16 is sent in its heading; both
        // depend on the same setting, so they occur equally often.
        Bookmark(f, 17, nullptr);
    }
}

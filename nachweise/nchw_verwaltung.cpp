/*
 * Answers questions about the global verification list and applies the host's renumbering to the
 * object selections in it. The counters and the limit check walk the list from Nchw_Liste.first
 * and change nothing in it; Renumber_Nchw_Objects edits the selection lists in place. The
 * remaining functions classify codes or keep the one design situation shared through
 * Faktoren_Regelschalter.
 */
#include "nchw_verwaltung.h"

#include <cstdlib>

#include "core_charset.h"
#include "message_window.h"
#include "nchw_config.h"
#include "nchw_globals.h"
#include "rmx_env.h"

int Faktoren_Regelschalter = -1;

int Count_Nachweise() {
    int n = 0;
    for (const NCHW_DATA* v = Nchw_Liste.first; v; v = v->next) ++n;
    return n;
}

int Count_Active_Nachweise() {
    int n = 0;
    for (const NCHW_DATA* v = Nchw_Liste.first; v; v = v->next)
        if (v->active & 1) ++n;
    return n;
}

int Count_Active_Nachweise_of_Typ(int type_id) {
    int n = 0;
    // Any nonzero active counts here: a value of 2 is counted, but not by Count_Active_Nachweise,
    // which tests bit 0.
    for (const NCHW_DATA* v = Nchw_Liste.first; v; v = v->next)
        if (v->typ && v->typ->id == type_id && v->active) ++n;
    return n;
}

void Count_Nachweise_by_Mode(int* linear, int* nonlinear) {
    int l = 0, nl = 0;
    for (const NCHW_DATA* v = Nchw_Liste.first; v; v = v->next) {
        if (!v->typ) continue;
        const int mode = v->typ->calc_mode;
        // Mode 3 raises both counters, so their sum can exceed the number of verifications.
        if (mode == 1 || mode == 3) ++l;
        if (mode == 2 || mode == 3) ++nl;
    }
    if (linear) *linear = l;
    if (nonlinear) *nonlinear = nl;
}

void Check_Lkom_Limit() {
    const NCHW_SETTINGS& s = Nchw_Settings();
    // A negative limit means that there is no limit to check.
    if (s.program_limit < 0 || !Nchw_Liste.first) return;
    long long count = 0;
    for (const NCHW_DATA* v = Nchw_Liste.first; v; v = v->next) {
        // A verification with 10 collectives and two generation rules at 200 and -500 adds 11 +
        // 200 + 500 = 711.
        count += v->n_lkom + 1;
        // A negative count marks a rule stopped above its limit: it yields at least the
        // magnitude.
        for (const NCHW_LKOMGEN* g = v->lkomgen_first; g; g = g->next) count += std::llabs(g->n_generated);
    }
    if (count <= s.program_limit) return;
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(2, 1, 10, 20);
    Fill_Message("Das Programm %s beschränkt die mögliche Anzahl der Lastkollektive"_ct, s.program_name);
    Fill_Message("auf insgesamt %d. Es sind aktuell %lld Lastkollektive definiert.", s.program_limit, count);
    Fill_Message("%s", "Bitte reduzieren Sie die Anzahl der Lastkollektive, um einen");
    Fill_Message("%s", "konfliktfreien nachfolgenden Rechenlauf zu gewährleisten."_ct);
    Draw_Message();
}

int Nchw_Wants_Auto_Extr(const NCHW_DATA* nachweis) {
    if (!(Nchw_Globals.settings_word & NCHW_SETTINGS_EUROCODE) || !nachweis || !nachweis->typ) return 0;
    const NCHW_TYP* t = nachweis->typ;
    // Kind and rule are compared as whole masks, so a type that allows a second kind or rule gets
    // no automatic rules. Calculation modes 1 and 3 pass the bit test.
    if (t->kind_allowed != NCHW_KIND_ULTIMATE || t->rule_allowed != NCHW_RULE_EUROCODE || !(t->calc_mode & 1)) return 0;
    if (t->id == 81 || t->id == 82 || t->id == 43 || t->id == 224) return 0;
    return Nchw_Globals.auto_extr != 0 ? 1 : 0;
}

// The negative sign protects numbers already replaced. To swap 3 and 5, phase 0 turns 3 into -5
// and then 5 into -3, and the last phase yields 5 and 3; without the sign, the second call would
// turn the new 5 back into 3.
void Renumber_Nchw_Objects(int old_number, int new_number, int phase, int kind) {
    for (NCHW_DATA* v = Nchw_Liste.first; v; v = v->next) {
        for (int k = 0; k < NCHW_OBJECT_KINDS_MAX; ++k) {
            int* list = v->object_list[k];
            if (v->object_mode[k] != NCHW_OBJECTS_SELECTED || !list) continue;
            // With a given kind, a verification without a type is skipped, since the kinds of its
            // lists are unknown.
            if (kind >= 0 && !(v->typ && k < v->typ->n_object_kinds && v->typ->object_kind_id[k] == kind)) continue;
            // Element 0 holds the count, and the object numbers start at 1.
            for (int i = 1; i <= list[0]; ++i) {
                if (phase == 0) {
                    if (list[i] == old_number) list[i] = -new_number;
                } else {
                    list[i] = std::abs(list[i]);
                }
            }
        }
    }
}

bool Is_Alternative_Bridge_Code(int code) {
    switch (code) {
    case 110: case 111: case 115: case 118: case 119: case 120: case 121: return true;
    default: return false;
    }
}

int Folder_Code_Situation(int letter) {
    if (letter == 'w') return 2;
    if (letter == 'x') return 1;
    return 0;
}

void Set_Application_Situation(int s) {
    const int application = CurOb_Application_Number();
    if (application == 114 || application == 115) Faktoren_Regelschalter = s;
}

int Get_Application_Situation() { return Faktoren_Regelschalter; }

/*
 * Holds a default psi and gamma per bridge folder type and turns them into a record of load-case
 * factors. The setter fills both arrays, raises the set flag and announces it in the shared edit
 * state; the builder returns null until that has happened. Building works directly on the shared
 * selection tables and edit rows: it fills and marks them, then has the record made from them. The
 * hint printer is independent of the factor tables and looks only at the active verifications.
 */
#include "standard_lf_faktoren.h"

#include <algorithm>
#include <initializer_list>

#include "colours.h"
#include "core_charset.h"
#include "einwirkungen.h"
#include "lastauswahl.h"
#include "nchw_verwaltung.h"
#include "view_area.h"

namespace {

// Both tables are indexed by folder code minus 101, so code 118 uses slot 17.
constinit double g_psi[STANDARD_FAKTOR_N] = {};
constinit double g_gamma[STANDARD_FAKTOR_N] = {};
constinit int g_set = 0;

// Folder codes: 101 + bridge-specific type.
constexpr int kErsterCode = 101;
// This code serves only for counting lanes. Load cases in such folders keep their gamma undivided;
// the count divides the gamma of code 117.
constexpr int kHauptspur = 116;              // 15 "Hauptspur"
constexpr int kHauptspurUeberlast = 117;     // 16 "Flächenüberlast einer Hauptspur"
constexpr int kTandemStellung = 118;         // 17 "Tandem-Stellung einer Hauptspur"
constexpr int kUic71Stellungen = 123;        // 22 "alternative UIC71-Stellungen"
constexpr int kSw0Stellungen = 124;          // 23 "alternative SW/0-Stellungen"
constexpr int kSw2Stellungen = 125;          // 24 "alternative SW/2-Stellungen"

constexpr int kHinweisX = 15;
constexpr int kHinweisStyle = 4098;  // the hint font
constexpr int kHinweisZeile = 11;

bool Any_Active(std::initializer_list<int> type_ids) {
    for (int id : type_ids)
        if (Count_Active_Nachweise_of_Typ(id) > 0) return true;
    return false;
}

// A count of alternatives below 1 divides by 1.
int Anzahl(int n) { return std::max(n, 1); }

} // namespace

// Slots from n upwards are not touched: they stay zero at first, or keep the values of an earlier
// call until the tables are cleared.
void Set_Standard_Faktor_Tables(int count, const double* psi, const double* gamma) {
    const int n = std::min(count, STANDARD_FAKTOR_N);
    if (n <= 0 || !psi || !gamma) return;
    std::copy(psi, psi + n, g_psi);
    std::copy(gamma, gamma + n, g_gamma);
    g_set = 1;
    LF_Faktoren_Edit.standard_available = 1;
}

void Clear_Standard_Faktor_Tables() {
    std::fill(g_psi, g_psi + STANDARD_FAKTOR_N, 0.0);
    std::fill(g_gamma, g_gamma + STANDARD_FAKTOR_N, 0.0);
    g_set = 0;
    LF_Faktoren_Edit.standard_available = 0;
}

LF_FAKTOREN* Build_Standard_Lastfall_Faktoren() {
    if (!g_set) return nullptr;
    Build_Lastauswahl_Tables(0);
    Load_LF_Faktoren(nullptr);
    // Lanes are counted as folders, the other four alternatives as load cases. The counts come
    // after the selection tables have been rebuilt and before the loop changes the marks.
    const int a = Anzahl(Count_Ordner_of_Ordnerkind(kHauptspur));
    const int b = Anzahl(Count_Lastfaelle_of_Ordnerkind(kTandemStellung));
    const int c = Anzahl(Count_Lastfaelle_of_Ordnerkind(kUic71Stellungen));
    const int d = Anzahl(Count_Lastfaelle_of_Ordnerkind(kSw0Stellungen));
    const int e = Anzahl(Count_Lastfaelle_of_Ordnerkind(kSw2Stellungen));

    LF_FAKTOREN_EDIT& edit = LF_Faktoren_Edit;
    const SEL_TABLE<SEL_LASTFALL>& cases = Lastauswahl.lastfall;
    // Row i belongs to load case i, so the loop stops at the shorter of the two lists.
    for (int i = 0; i < cases.count && i < edit.n_rows; ++i) {
        SEL_LASTFALL& l = cases.entries[i];
        const int code = l.folder ? l.folder->code : 0;
        // A load case without a folder has code 0 and drops out here. Its row and its mark stay as
        // they are.
        if (code < kErsterCode || code >= kErsterCode + STANDARD_FAKTOR_N) continue;
        LF_FAKTOR_ROW& row = edit.rows[i];
        row.number = l.number;
        row.psi = g_psi[code - kErsterCode];
        row.gamma = g_gamma[code - kErsterCode];
        switch (code) {
        // With three lane folders, a gamma of 1.5 becomes 0.5; with psi 0.8 the factor is then
        // 0.4.
        case kHauptspurUeberlast: row.gamma /= a; break;
        case kTandemStellung: row.gamma /= b; break;
        case kUic71Stellungen: row.gamma /= c; break;
        case kSw0Stellungen: row.gamma /= d; break;
        case kSw2Stellungen: row.gamma /= e; break;
        default: break;
        }
        row.factor = row.psi * row.gamma;
        l.selected = row.factor > 0.0 ? 1 : 0;
    }
    // The marks set in the loop decide which rows enter the record, so this call must come last.
    LF_FAKTOREN* r = Make_LF_Faktoren(nullptr);
    if (r) r->type = LF_FAKTOREN_STANDARD;
    return r;
}

int Print_Brueckenfaktor_Hinweis(int area, int* y) {
    int line_y = y ? *y : 0;
    const int colour = Nearest_Color_Index(100, 160, 180);
    const auto line = [&](const char* text) {
        Add_Text_to_Scrollable_View_Area(area, kHinweisX, line_y, text, kHinweisStyle, colour, 0);
        line_y += kHinweisZeile;
    };
    // The traffic loads of the bridge types named in the statement go without tandem
    // systems and field-wise loading, except under the types 531 .. 541.
    const bool first = Any_Active({331, 332, 333, 336, 337, 338, 341});
    // The types 542 to 572 listed here suppress only the second group; a type of the first group
    // still brings up the statement.
    const bool second = Any_Active({342, 343, 350, 351, 352, 353, 355, 360, 361, 362, 364, 371, 372, 373, 380}) &&
                        !Any_Active({542, 543, 550, 551, 560, 561, 562, 564, 571, 572});
    if ((first || second) && !Any_Active({531, 532, 533, 536, 537, 538, 541})) {
        line("Gemäß Stellungnahme Nr. 102.021.150104 des BAST sind die Verkehrslasten"_ct);
        line("ohne die Tandemlasten und nicht unter Ansatz feldweiser Verkehrslasten");
        line("zu berücksichtigen. D.h. es sind nur die Flächenlasten anzusetzen."_ct);
    }
    line("Da die Hauptspurlasten alternativ sind, werden die Teilsicherheitsbeiwerte");
    line("der Hauptspurüberlasten durch die Anzahl der alternativen Spuren dividiert."_ct);
    // From a start at 100 the result is 155 with the statement (five lines) and 122 without it
    // (two lines).
    if (y) *y = line_y;
    return line_y;
}

// Result chapters of the joints without splice boards: fully threaded screws crossed at
// 45° (connection type 6), the VOVO 90 connector (type 3) and the X-fix C connectors
// (types 4, 5). Each row shows the forces on one connector (one screw pair) of a
// design combination, the design capacities and the utilisations.
#include <cmath>
#include <cstdio>
#include <iterator>

#include "app/fram52_data.h"
#include "design/berechnung.h"
#include "fram52_results.h"
#include "lqt_codes.h"
#include "lqt_heading.h"
#include "lqt_table.h"
#include "lqt_text.h"

namespace {

constexpr int VERBINDER_SPALTEN = 21;  // column records allocated
// A screw pair carries a moment when some printed row has a moment utilisation above this.
constexpr double MOMENT_AUSNUTZUNG_GRENZE = 1e-6;

#define K_MOD "k" LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR

const ERGEBNIS_VGS_ZEILE& V(const FRAM52_DATA& d, int g, int s) { return d.erg_vgs.zeile[g][s]; }
const ERGEBNIS_SLOT_ZEILE& S(const FRAM52_DATA& d, int g, int s) { return d.erg_slot.zeile[g][s]; }
const ERGEBNIS_XFIX_ZEILE& X(const FRAM52_DATA& d, int g, int s) { return d.erg_xfix.zeile[g][s]; }

// Screw cross; the columns marked `moment` only when a moment is carried.
struct VGS_SPALTE {
    ERGEBNIS_SPALTE spalte;
    bool moment;
};
constexpr VGS_SPALTE VGS_SPALTEN[] = {
    {{K_MOD ""_ct, "-", 5, 2, LQT_MARK_NONE, [](const FRAM52_DATA& d, int g, int s) { return V(d, g, s).k_mod; }},
     false},
    {{"M" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR ""_ct, "Nm", 5, 2, LQT_MARK_NONE,
      [](const FRAM52_DATA& d, int g, int s) { return V(d, g, s).M_d; }},
     true},
    {{"M" LQT_IC_SUBSCRIPT "yR,d" LQT_IC_REGULAR ""_ct, "Nm", 5, 2, LQT_MARK_NONE,
      [](const FRAM52_DATA& d, int g, int s) { return V(d, g, s).M_Rd; }},
     true},
    {{"F" LQT_IC_SUBSCRIPT "xy,d" LQT_IC_REGULAR ""_ct, "N", 5, 0, LQT_MARK_NONE,
      [](const FRAM52_DATA& d, int g, int s) { return V(d, g, s).F_xy; }},
     false},
    {{"F" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR ""_ct, "N", 5, 0, LQT_MARK_NONE,
      [](const FRAM52_DATA& d, int g, int s) { return V(d, g, s).F_n; }},
     false},
    {{"F" LQT_IC_SUBSCRIPT "z,d" LQT_IC_REGULAR ""_ct, "N", 5, 0, LQT_MARK_NONE,
      [](const FRAM52_DATA& d, int g, int s) { return V(d, g, s).F_q; }},
     false},
    {{"F" LQT_IC_SUBSCRIPT "v,Rd" LQT_IC_REGULAR ""_ct, "N", 5, 0, LQT_MARK_NONE,
      [](const FRAM52_DATA& d, int g, int s) { return V(d, g, s).F_v_Rd; }},
     false},
    {{"F" LQT_IC_SUBSCRIPT "ax,Rd" LQT_IC_REGULAR ""_ct, "N", 5, 0, LQT_MARK_NONE,
      [](const FRAM52_DATA& d, int g, int s) { return V(d, g, s).F_ax_Rd; }},
     false},
    {{"U" LQT_IC_SUBSCRIPT "My" LQT_IC_REGULAR ""_ct, "-", 5, 2, LQT_MARK_LARGEST,
      [](const FRAM52_DATA& d, int g, int s) { return V(d, g, s).u_M; }},
     true},
    {{"U" LQT_IC_SUBSCRIPT "Fv" LQT_IC_REGULAR ""_ct, "-", 5, 2, LQT_MARK_LARGEST,
      [](const FRAM52_DATA& d, int g, int s) { return V(d, g, s).u_v; }},
     false},
    {{"U" LQT_IC_SUBSCRIPT "Fax" LQT_IC_REGULAR ""_ct, "-", 5, 2, LQT_MARK_LARGEST,
      [](const FRAM52_DATA& d, int g, int s) { return V(d, g, s).u_ax; }},
     false},
    {{"U" LQT_IC_SUBSCRIPT "kom" LQT_IC_REGULAR ""_ct, "-", 5, 2, LQT_MARK_LARGEST,
      [](const FRAM52_DATA& d, int g, int s) { return V(d, g, s).u_kom; }},
     false},
    {{"U", "-", 5, 2, LQT_MARK_LARGEST, [](const FRAM52_DATA& d, int g, int s) { return V(d, g, s).u; }}, false},
};

constexpr ERGEBNIS_SPALTE SLOT_SPALTEN[] = {
    {K_MOD ""_ct, "-", 5, 2, LQT_MARK_NONE, [](const FRAM52_DATA& d, int g, int s) { return S(d, g, s).k_mod; }},
    {"F" LQT_IC_SUBSCRIPT "x,d" LQT_IC_REGULAR ""_ct, "N", 5, 0, LQT_MARK_NONE,
     [](const FRAM52_DATA& d, int g, int s) { return S(d, g, s).F_d; }},
    {"F" LQT_IC_SUBSCRIPT "x,Rd" LQT_IC_REGULAR ""_ct, "N", 5, 0, LQT_MARK_NONE,
     [](const FRAM52_DATA& d, int g, int s) { return S(d, g, s).R_d; }},
    {"U", "-", 5, 2, LQT_MARK_LARGEST, [](const FRAM52_DATA& d, int g, int s) { return S(d, g, s).u; }},
};

constexpr ERGEBNIS_SPALTE XFIX_SPALTEN[] = {
    {K_MOD ""_ct, "-", 5, 2, LQT_MARK_NONE, [](const FRAM52_DATA& d, int g, int s) { return X(d, g, s).k_mod; }},
    {"F" LQT_IC_SUBSCRIPT "x,d" LQT_IC_REGULAR ""_ct, "N", 5, 0, LQT_MARK_NONE,
     [](const FRAM52_DATA& d, int g, int s) { return X(d, g, s).F_x_d; }},
    {"F" LQT_IC_SUBSCRIPT "x,Rd" LQT_IC_REGULAR ""_ct, "N", 5, 0, LQT_MARK_NONE,
     [](const FRAM52_DATA& d, int g, int s) { return X(d, g, s).F_x_Rd; }},
    {"F" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR ""_ct, "N", 5, 0, LQT_MARK_NONE,
     [](const FRAM52_DATA& d, int g, int s) { return X(d, g, s).F_y_d; }},
    {"F" LQT_IC_SUBSCRIPT "y,Rd" LQT_IC_REGULAR ""_ct, "N", 5, 0, LQT_MARK_NONE,
     [](const FRAM52_DATA& d, int g, int s) { return X(d, g, s).F_y_Rd; }},
    {"U" LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR ""_ct, "-", 5, 2, LQT_MARK_LARGEST,
     [](const FRAM52_DATA& d, int g, int s) { return X(d, g, s).u_x; }},
    {"U" LQT_IC_SUBSCRIPT "y" LQT_IC_REGULAR ""_ct, "-", 5, 2, LQT_MARK_LARGEST,
     [](const FRAM52_DATA& d, int g, int s) { return X(d, g, s).u_y; }},
    {"U" LQT_IC_SUBSCRIPT "kom" LQT_IC_REGULAR ""_ct, "-", 5, 2, LQT_MARK_LARGEST,
     [](const FRAM52_DATA& d, int g, int s) { return X(d, g, s).u_kom; }},
    {"U", "-", 5, 2, LQT_MARK_LARGEST, [](const FRAM52_DATA& d, int g, int s) { return X(d, g, s).u; }},
};

} // namespace

void FRAM52_DATA::Print_Ergebnisse_Vollgewindeschrauben(FILE* f_lqt) {
    FILE* f = f_lqt;
    Lqt_Heading(f, 2, "%s", "Nachweis der Kräfte im Schraubenkreuz"_ct);
    if (Nachweis_Nicht_Gefuehrt(f, *this, KAPITEL_VGS)) return;
    Lqt_Paragraph(f, "Die Ergebnisse beziehen sich auf auf je ein Schraubenkreuz (2 Schrauben)");
    Ergebnis_Abstand(f, stoss.a1, "Verbindungsmittelpaare");
    Lqt_Paragraph(f,
                  "F" LQT_IC_SUBSCRIPT "xy,d" LQT_IC_REGULAR " = n" LQT_IC_SUBSCRIPT "xy,d" LQT_IC_REGULAR " e"
                  LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR ", F" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR " = n" LQT_IC_SUBSCRIPT
                  "yy,d" LQT_IC_REGULAR " e" LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR ", F" LQT_IC_SUBSCRIPT "z,d"
                  LQT_IC_REGULAR " = q" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR " e" LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR
                  ", M" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR " = m" LQT_IC_SUBSCRIPT "yy,d" LQT_IC_REGULAR " e"
                  LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR " (je Schraubenkreuz)"_ct);
    Lqt_Paragraph(f, "U" LQT_IC_SUBSCRIPT "Fv" LQT_IC_REGULAR "  = |F" LQT_IC_SUBSCRIPT "xy,d" LQT_IC_REGULAR
                     "| / (2 F" LQT_IC_SUBSCRIPT "v,Rd" LQT_IC_REGULAR ")"_ct);
    // The more loaded screw of the cross governs whatever the signs of the two forces:
    // their magnitudes add.
    Lqt_Paragraph(f, "U" LQT_IC_SUBSCRIPT "Fax" LQT_IC_REGULAR " = (|F" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR "| + |F"
                     LQT_IC_SUBSCRIPT "z,d" LQT_IC_REGULAR "|) / (sqrt(2) F" LQT_IC_SUBSCRIPT "ax,Rd" LQT_IC_REGULAR
                     ")"_ct);
    Lqt_Paragraph(f, "U" LQT_IC_SUBSCRIPT "kom" LQT_IC_REGULAR " = U" LQT_IC_SUBSCRIPT "Fv" LQT_IC_REGULAR
                     LQT_IC_SUPERSCRIPT "2" LQT_IC_REGULAR " + U" LQT_IC_SUBSCRIPT "Fax" LQT_IC_REGULAR
                     LQT_IC_SUPERSCRIPT "2" LQT_IC_REGULAR ""_ct);
    Ergebnis_Skizze(f, "bspv_wirkg_fgkr", 5.75, 2.85);

    const ERGEBNIS_ZEILEN zeilen = Ergebnis_Zeilen(*this, erg_vgs.max_group, erg_vgs.max_slot);
    bool moment = false;
    for (int r = 0; r < zeilen.anzahl; ++r)
        if (std::fabs(erg_vgs.zeile[zeilen.gruppe[r]][zeilen.slot[r]].u_M) > MOMENT_AUSNUTZUNG_GRENZE) moment = true;
    ERGEBNIS_SPALTE spalten[std::size(VGS_SPALTEN)];
    int c = 0;
    for (const VGS_SPALTE& v : VGS_SPALTEN)
        if (moment || !v.moment) spalten[c++] = v.spalte;
    Ergebnis_Tabelle(f, *this, zeilen, spalten, c, VERBINDER_SPALTEN);
    Ergebnis_Urteil(f, GEGENSTAND_VERBINDUNG, erg_vgs.u_max);
}

void FRAM52_DATA::Print_Ergebnisse_RothoBlaasSLOT(FILE* f_lqt) {
    FILE* f = f_lqt;
    Lqt_Heading(f, 2, "Nachweis der Rothoblaas SLOT90 - Verbinder");
    if (Nachweis_Nicht_Gefuehrt(f, *this, KAPITEL_SLOT)) return;
    Ergebnis_Fugenlaenge(f);
    Ergebnis_Abstand(f, stoss.a1, "Verbindungsmittel");
    // In the names of the table's columns, so that the line can be re-checked there;
    // the force counts by its magnitude.
    Lqt_Paragraph(f, "F" LQT_IC_SUBSCRIPT "x,d" LQT_IC_REGULAR " = n" LQT_IC_SUBSCRIPT "xy,d" LQT_IC_REGULAR " e"
                     LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR " (je Verbinder)"_ct);
    Lqt_Paragraph(f, "U  = |F" LQT_IC_SUBSCRIPT "x,d" LQT_IC_REGULAR "| / F" LQT_IC_SUBSCRIPT "x,Rd" LQT_IC_REGULAR ""_ct);
    const ERGEBNIS_ZEILEN zeilen = Ergebnis_Zeilen(*this, erg_slot.max_group, erg_slot.max_slot);
    Ergebnis_Tabelle(f, *this, zeilen, SLOT_SPALTEN, static_cast<int>(std::size(SLOT_SPALTEN)), VERBINDER_SPALTEN);
    Ergebnis_Urteil(f, GEGENSTAND_VERBINDUNG, erg_slot.u_max);
}

void FRAM52_DATA::Print_Ergebnisse_X_FIX_C(FILE* f_lqt) {
    FILE* f = f_lqt;
    Lqt_Heading(f, 2, "Nachweis der X-fix C%s - Verbinder", stoss.stosstyp == STOSSTYP_XFIX_C45 ? "45" : "90");
    if (Nachweis_Nicht_Gefuehrt(f, *this, KAPITEL_XFIX)) return;
    Lqt_Paragraph(f,
                  "F" LQT_IC_SUBSCRIPT "x,d" LQT_IC_REGULAR " = n" LQT_IC_SUBSCRIPT "xy,d" LQT_IC_REGULAR " e"
                  LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR ", F" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR " = n" LQT_IC_SUBSCRIPT
                  "yy,d" LQT_IC_REGULAR " e" LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR " mit e" LQT_IC_SUBSCRIPT "x"
                  LQT_IC_REGULAR " = %s mm (je Verbinder)"_ct,
                  Ergebnis_Laenge(stoss.a1).c_str());
    Lqt_Paragraph(f, "U" LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR "  = |F" LQT_IC_SUBSCRIPT "x,d" LQT_IC_REGULAR "| / F"
                     LQT_IC_SUBSCRIPT "x,Rd" LQT_IC_REGULAR ""_ct);
    Lqt_Paragraph(f, "U" LQT_IC_SUBSCRIPT "y" LQT_IC_REGULAR "  = |F" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR "| / F"
                     LQT_IC_SUBSCRIPT "y,Rd" LQT_IC_REGULAR ""_ct);
    Lqt_Paragraph(f, "U" LQT_IC_SUBSCRIPT "kom" LQT_IC_REGULAR "  = U" LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR "² + U"
                     LQT_IC_SUBSCRIPT "y" LQT_IC_REGULAR "²"_ct);
    const ERGEBNIS_ZEILEN zeilen = Ergebnis_Zeilen(*this, erg_xfix.max_group, erg_xfix.max_slot);
    Ergebnis_Tabelle(f, *this, zeilen, XFIX_SPALTEN, static_cast<int>(std::size(XFIX_SPALTEN)), VERBINDER_SPALTEN);
    Ergebnis_Urteil(f, GEGENSTAND_VERBINDUNG, erg_xfix.u_max);
}

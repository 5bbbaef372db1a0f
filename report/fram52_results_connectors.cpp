// Result chapters of the joints without splice boards: fully threaded screws crossed at
// 45° (connection type 6), the VOVO 90 connector (type 3) and the X-fix C connectors
// (types 4, 5). Each row shows the forces on one connector (one screw pair) of a
// design combination, the design capacities and the utilisations.
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "app/fram52_data.h"
#include "design/berechnung.h"
#include "ergebnis_zahl.h"
#include "fram52_results.h"
#include "fram52_sketch_force_transfer.h"
#include "fram52_sketch_parts.h"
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

// The k_mod of each panel, beside the connection's √(k_mod,1 k_mod,2), where the panels
// differ in a printed row: the root of two values is no number of two decimals.
constexpr ERGEBNIS_SPALTE SLOT_KMOD[] = {
    {K_MOD ",1"_ct, "-", 5, 2, LQT_MARK_NONE, [](const FRAM52_DATA& d, int g, int s) { return S(d, g, s).k_mod_1; }},
    {K_MOD ",2"_ct, "-", 5, 2, LQT_MARK_NONE, [](const FRAM52_DATA& d, int g, int s) { return S(d, g, s).k_mod_2; }},
};
constexpr ERGEBNIS_SPALTE XFIX_KMOD[] = {
    {K_MOD ",1"_ct, "-", 5, 2, LQT_MARK_NONE, [](const FRAM52_DATA& d, int g, int s) { return X(d, g, s).k_mod_1; }},
    {K_MOD ",2"_ct, "-", 5, 2, LQT_MARK_NONE, [](const FRAM52_DATA& d, int g, int s) { return X(d, g, s).k_mod_2; }},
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

// A characteristic capacity as its formula line takes it: with the decimals it has, up
// to two (34882.43, 14000), so that k_mod F_Rk / γM gives the printed design value.
std::string Kennwert(double F) {
    std::string text = Ergebnis_Zahl(F, 2);
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// Whether the two panels' k_mod differ in a printed row.
template <class Zeile>
bool Kmod_Verschieden(const FRAM52_DATA& d, const ERGEBNIS_ZEILEN& zeilen, const Zeile& (*zeile)(const FRAM52_DATA&, int, int)) {
    for (int r = 0; r < zeilen.anzahl; ++r) {
        const Zeile& z = zeile(d, zeilen.gruppe[r], zeilen.slot[r]);
        if (z.k_mod_1 != z.k_mod_2) return true;
    }
    return false;
}

// The table of a connector: its k_mod columns, with those of the two panels where they
// differ, and the others.
void Verbinder_Tabelle(FILE* f, const FRAM52_DATA& d, const ERGEBNIS_ZEILEN& zeilen, const ERGEBNIS_SPALTE* spalten,
                       int anzahl, const ERGEBNIS_SPALTE (&kmod)[2], bool beide) {
    ERGEBNIS_SPALTE alle[VERBINDER_SPALTEN];
    int c = 0;
    alle[c++] = spalten[0];
    if (beide) {
        alle[c++] = kmod[0];
        alle[c++] = kmod[1];
    }
    for (int i = 1; i < anzahl && c < VERBINDER_SPALTEN - 1; ++i) alle[c++] = spalten[i];
    Ergebnis_Tabelle(f, d, zeilen, alle, c, VERBINDER_SPALTEN);
}

// The design capacity of a connector from its characteristic value: k_mod of the two
// panels (√(k_mod,1 k_mod,2) where they differ, as the table gives them) and γM of the
// printed rows.
void Verbinder_Widerstand(FILE* f, const char* name, double F_Rk, const std::string& gamma_M, bool beide) {
    Lqt_Paragraph(f,
                  "F" LQT_IC_SUBSCRIPT "%s,Rd" LQT_IC_REGULAR " = k" LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR " F"
                  LQT_IC_SUBSCRIPT "%s,Rk" LQT_IC_REGULAR " / γ" LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR "%s mit F"
                  LQT_IC_SUBSCRIPT "%s,Rk" LQT_IC_REGULAR " = %s N, γ" LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR
                  " = %s (je Verbinder)"_ct,
                  name, name,
                  beide ? ", k" LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR " = sqrt(k" LQT_IC_SUBSCRIPT "mod,1"
                          LQT_IC_REGULAR " k" LQT_IC_SUBSCRIPT "mod,2" LQT_IC_REGULAR ")"_ct
                        : "",
                  name, Kennwert(F_Rk).c_str(), gamma_M.c_str());
}

// How the design capacities of the screws come about from the characteristic values
// of the fastener description: the lateral and the axial capacity of one screw, its
// buckling with the angle rule of the withdrawal at 45°, and the moment capacity of the
// pair.
void Schraubenkreuz_Widerstaende(FILE* f, const FRAM52_DATA& d, const ERGEBNIS_ZEILEN& zeilen, bool moment) {
    const VM_KENNWERTE& k = d.erg_vgs.kennwerte;
    const int mg = d.erg_vgs.max_group, ms = d.erg_vgs.max_slot;
    const std::string gamma_M =
        Ergebnis_Beiwert(d, zeilen, mg, ms, [&d](int g, int s) { return V(d, g, s).gamma_M; });
    const std::string gamma_M2 =
        Ergebnis_Beiwert(d, zeilen, mg, ms, [&d](int g, int s) { return V(d, g, s).gamma_M2; });
    Lqt_Paragraph(f,
                  "F" LQT_IC_SUBSCRIPT "v,Rd" LQT_IC_REGULAR " = k" LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR " F"
                  LQT_IC_SUBSCRIPT "vR,k" LQT_IC_REGULAR " / γ" LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR
                  " mit F" LQT_IC_SUBSCRIPT "vR,k" LQT_IC_REGULAR " = %s N, γ" LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR
                  " = %s (je Schraube)"_ct,
                  Ergebnis_Zahl(k.F_v_Rk, 0).c_str(), gamma_M.c_str());
    Lqt_Paragraph(f,
                  "F" LQT_IC_SUBSCRIPT "ax,Rd" LQT_IC_REGULAR " = min(k" LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR " F"
                  LQT_IC_SUBSCRIPT "ax,k" LQT_IC_REGULAR " / γ" LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR "; k" LQT_IC_SUBSCRIPT
                  "mod" LQT_IC_REGULAR " F" LQT_IC_SUBSCRIPT "ki,k" LQT_IC_REGULAR " / γ" LQT_IC_SUBSCRIPT "M"
                  LQT_IC_REGULAR "; R" LQT_IC_SUBSCRIPT "tu,k" LQT_IC_REGULAR " / γ" LQT_IC_SUBSCRIPT "M2" LQT_IC_REGULAR
                  ") mit F" LQT_IC_SUBSCRIPT "ax,k" LQT_IC_REGULAR " = %s N, F" LQT_IC_SUBSCRIPT "ki,k" LQT_IC_REGULAR
                  " = %s N, R" LQT_IC_SUBSCRIPT "tu,k" LQT_IC_REGULAR " = %s N, γ" LQT_IC_SUBSCRIPT "M2" LQT_IC_REGULAR
                  " = %s (je Schraube)"_ct,
                  Ergebnis_Zahl(std::min(k.F_ax_Rk_1, k.F_ax_Rk_2), 0).c_str(), Ergebnis_Zahl(k.F_ki_Rk, 0).c_str(),
                  Ergebnis_Zahl(k.R_tu_k, 0).c_str(), gamma_M2.c_str());
    // Buckling of the pushed screw: the core's plastic force reduced for its
    // slenderness, at most the withdrawal of its thread, which at 45° to the grain is
    // that of a screw across the grain divided by 1.2 cos²α + sin²α = 1.1.
    // The term that governs is named: the core's buckling, the thread's withdrawal or the
    // screw's tension.
    const KNICK_TEILE& kn = d.erg_vgs.knick;
    const double knicken = kn.kappa * kn.N_pl;
    const double auszug = kn.winkel_faktor > 0.0 ? kn.F_ax / kn.winkel_faktor : kn.F_ax;
    const char* massgebend = knicken <= auszug && knicken <= k.R_tu_k ? "Knicken des Kerns"
                             : auszug <= k.R_tu_k                    ? "Herausziehen des Gewindes"
                                                                     : "Zugtragfähigkeit der Schraube"_ct;
    Lqt_Paragraph(f,
                  "F" LQT_IC_SUBSCRIPT "ki,k" LQT_IC_REGULAR " = min(κ" LQT_IC_SUBSCRIPT "c" LQT_IC_REGULAR " N"
                  LQT_IC_SUBSCRIPT "pl,k" LQT_IC_REGULAR "; F" LQT_IC_SUBSCRIPT "ax,α,k" LQT_IC_REGULAR "; R"
                  LQT_IC_SUBSCRIPT "tu,k" LQT_IC_REGULAR ") = min(%s * %s N; %s N%s; %s N) = %s N (%s)"_ct,
                  Ergebnis_Zahl(kn.kappa, 3).c_str(), Ergebnis_Zahl(kn.N_pl, 0).c_str(), Ergebnis_Zahl(kn.F_ax, 0).c_str(),
                  kn.winkel_faktor != 1.0 ? (std::string(" / ") + Ergebnis_Zahl(kn.winkel_faktor, 1)).c_str() : "",
                  Ergebnis_Zahl(k.R_tu_k, 0).c_str(), Ergebnis_Zahl(k.F_ki_Rk, 0).c_str(), massgebend);
    if (kn.winkel_faktor != 1.0)
        Lqt_Paragraph(f,
                      "F" LQT_IC_SUBSCRIPT "ax,α,k" LQT_IC_REGULAR " = F" LQT_IC_SUBSCRIPT "ax,90,k" LQT_IC_REGULAR
                      " / (1.2 cos" LQT_IC_SUPERSCRIPT "2" LQT_IC_REGULAR "α + sin" LQT_IC_SUPERSCRIPT "2" LQT_IC_REGULAR
                      "α) mit α = 45°: 1 / %s (Herausziehen des Gewindes schräg zur Faser)"_ct,
                      Ergebnis_Zahl(kn.winkel_faktor, 1).c_str());
    if (moment)
        Lqt_Paragraph(f,
                      "M" LQT_IC_SUBSCRIPT "yR,d" LQT_IC_REGULAR " = 2 M" LQT_IC_SUBSCRIPT "y,k" LQT_IC_REGULAR " / γ"
                      LQT_IC_SUBSCRIPT "M2" LQT_IC_REGULAR " mit M" LQT_IC_SUBSCRIPT "y,k" LQT_IC_REGULAR
                      " = %s Nmm, γ" LQT_IC_SUBSCRIPT "M2" LQT_IC_REGULAR
                      " = %s (die zwei Schrauben biegen gemeinsam; Stahl, ohne k" LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR
                      ")"_ct,
                      Ergebnis_Zahl(k.M_y_Rk, 2).c_str(), gamma_M2.c_str());
}

} // namespace

void FRAM52_DATA::Print_Ergebnisse_Vollgewindeschrauben(FILE* f_lqt) {
    FILE* f = f_lqt;
    Lqt_Heading(f, 2, "%s", "Nachweis der Kräfte im Schraubenkreuz"_ct);
    if (Nachweis_Nicht_Gefuehrt(f, *this, KAPITEL_VGS)) return;
    const ERGEBNIS_ZEILEN zeilen = Ergebnis_Zeilen(*this, erg_vgs.max_group, erg_vgs.max_slot);
    bool moment = false;
    for (int r = 0; r < zeilen.anzahl; ++r)
        if (std::fabs(erg_vgs.zeile[zeilen.gruppe[r]][zeilen.slot[r]].u_M) > MOMENT_AUSNUTZUNG_GRENZE) moment = true;

    Lqt_Paragraph(f, "Die Ergebnisse beziehen sich auf auf je ein Schraubenkreuz (2 Schrauben)");
    Ergebnis_Abstand(f, stoss.a1, "Verbindungsmittelpaare");
    Lqt_Paragraph(f,
                  "F" LQT_IC_SUBSCRIPT "xy,d" LQT_IC_REGULAR " = n" LQT_IC_SUBSCRIPT "xy,d" LQT_IC_REGULAR " e"
                  LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR ", F" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR " = n" LQT_IC_SUBSCRIPT
                  "yy,d" LQT_IC_REGULAR " e" LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR ", F" LQT_IC_SUBSCRIPT "z,d"
                  LQT_IC_REGULAR " = q" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR " e" LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR
                  ", M" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR " = m" LQT_IC_SUBSCRIPT "yy,d" LQT_IC_REGULAR " e"
                  LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR " (je Schraubenkreuz)"_ct);
    Schraubenkreuz_Widerstaende(f, *this, zeilen, moment);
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
    // The pair bends either way: the moment counts by its magnitude.
    if (moment)
        Lqt_Paragraph(f, "U" LQT_IC_SUBSCRIPT "My" LQT_IC_REGULAR "  = |M" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR
                         "| / M" LQT_IC_SUBSCRIPT "yR,d" LQT_IC_REGULAR ""_ct);
    CLT_LAYUP* aufbau = nullptr;  // the figure draws the panels plain
    const double t1 = Skizze_Plattendicke(platte1_art, platte1, platte1_dicke, &aufbau);
    const double t2 = Skizze_Plattendicke(platte2_art, platte2, platte2_dicke, &aufbau);
    Print_Schraubenkreuz_Skizze(f, t1, t2, vm.l, vm.d, vm.d_k, moment);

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
    const bool beide = Kmod_Verschieden(*this, zeilen, S);
    // γM of the rows there are: a governing place outside the table has none.
    if (zeilen.anzahl > 0)
        Verbinder_Widerstand(f, "x", erg_slot.F_x_Rk,
                             Ergebnis_Beiwert(*this, zeilen, erg_slot.max_group, erg_slot.max_slot,
                                              [this](int g, int s) { return S(*this, g, s).gamma_M; }),
                             beide);
    Verbinder_Tabelle(f, *this, zeilen, SLOT_SPALTEN, static_cast<int>(std::size(SLOT_SPALTEN)), SLOT_KMOD, beide);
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
    const bool beide = Kmod_Verschieden(*this, zeilen, X);
    if (zeilen.anzahl > 0) {
        const std::string gamma_M = Ergebnis_Beiwert(*this, zeilen, erg_xfix.max_group, erg_xfix.max_slot,
                                                     [this](int g, int s) { return X(*this, g, s).gamma_M; });
        Verbinder_Widerstand(f, "x", erg_xfix.F_x_Rk, gamma_M, beide);
        Verbinder_Widerstand(f, "y", erg_xfix.F_y_Rk, gamma_M, beide);
    }
    Verbinder_Tabelle(f, *this, zeilen, XFIX_SPALTEN, static_cast<int>(std::size(XFIX_SPALTEN)), XFIX_KMOD, beide);
    Ergebnis_Urteil(f, GEGENSTAND_VERBINDUNG, erg_xfix.u_max);
}

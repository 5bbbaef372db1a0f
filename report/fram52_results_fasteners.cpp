// Result chapters of the fasteners that tie a recessed splice board to the panels: the
// lateral and the axial force per fastener against their design capacities, per design
// combination; one board (connection types 0, 1) or boards on both faces (type 2).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "app/fram52_data.h"
#include "design/vm_praedikate.h"
#include "design/berechnung.h"
#include "ergebnis_zahl.h"
#include "fram52_results.h"
#include "fram52_sketch_force_transfer.h"
#include "lqt_codes.h"
#include "lqt_heading.h"
#include "lqt_table.h"
#include "lqt_text.h"

namespace {

constexpr int VM_RECORDS = 22;  // column records allocated
// Below this characteristic axial capacity (N) the fastener takes no axial force.
constexpr double AXIAL_GRENZE = 0.0001;

// An input of a formula line with the digits it has (31.475, 1, 360), so that the line
// recomputes its result.
std::string Eingabe_Zahl(double x) {
    if (!std::isfinite(x)) return Ergebnis_Zahl(x, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", x);
    return text;
}

template <class Block>
const ERGEBNIS_VM_ZEILE& Z(const FRAM52_DATA& d, int g, int s) {
    return Ergebnis_Block<Block>(d).zeile[g][s];
}

// A column of the fastener table; the two design values of which F_vR,d is the smaller
// appear for a metal plate only.
struct VM_SPALTE {
    ERGEBNIS_SPALTE spalte;
    bool nur_blech;
};

template <class Block>
constexpr VM_SPALTE VM_SPALTEN[] = {
    {{"k" LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR ""_ct, "-", 5, 2, LQT_MARK_NONE,
      [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).k_mod; }}, false},
    {{"n" LQT_IC_SUBSCRIPT "yym,d" LQT_IC_REGULAR ""_ct, "kN/m", 7, 4, LQT_MARK_NONE,
      [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).n_yym_d; }}, false},
    {{"n" LQT_IC_SUBSCRIPT "xym,d" LQT_IC_REGULAR ""_ct, "kN/m", 7, 4, LQT_MARK_NONE,
      [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).n_xy_d; }}, false},
    {{"Z" LQT_IC_SUBSCRIPT "d" LQT_IC_REGULAR ""_ct, "N", 5, 0, LQT_MARK_NONE,
      [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).Z_d; }}, false},
    {{"F" LQT_IC_SUBSCRIPT "v,d" LQT_IC_REGULAR ""_ct, "N", 5, 0, LQT_MARK_NONE,
      [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).F_v_d; }}, false},
    {{"F" LQT_IC_SUBSCRIPT "vR,d,Holz" LQT_IC_REGULAR ""_ct, "N", 5, 0, LQT_MARK_NONE,
      [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).F_v_Rd_holz; }}, true},
    {{"F" LQT_IC_SUBSCRIPT "b,Rd" LQT_IC_REGULAR ""_ct, "N", 5, 0, LQT_MARK_NONE,
      [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).F_b_Rd; }}, true},
    {{"F" LQT_IC_SUBSCRIPT "vR,d" LQT_IC_REGULAR ""_ct, "N", 5, 0, LQT_MARK_NONE,
      [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).F_v_Rd; }}, false},
    {{"F" LQT_IC_SUBSCRIPT "axR,d" LQT_IC_REGULAR ""_ct, "N", 5, 0, LQT_MARK_NONE,
      [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).F_ax_Rd; }}, false},
    {{"U" LQT_IC_SUBSCRIPT "Fv" LQT_IC_REGULAR ""_ct, "-", 5, 2, LQT_MARK_LARGEST,
      [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).u_Fv; }}, false},
    {{"U" LQT_IC_SUBSCRIPT "Fax" LQT_IC_REGULAR ""_ct, "-", 5, 2, LQT_MARK_LARGEST,
      [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).u_Fax; }}, false},
    {{"U" LQT_IC_SUBSCRIPT "kom" LQT_IC_REGULAR ""_ct, "-", 5, 2, LQT_MARK_LARGEST,
      [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).u_kom; }}, false},
    {{"U", "-", 5, 2, LQT_MARK_LARGEST, [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).u; }},
     false},
};

// The plate's γM2 of the printed rows: "1.25", or "1.25, außergewöhnlich 1.15" where an
// accidental combination takes another.
template <class Block>
std::string Blech_Gammas(const FRAM52_DATA& d) {
    const Block& b = Ergebnis_Block<Block>(d);
    double gamma_grund = 0.0, gamma_auss = 0.0;
    for (int g = 0; g < KOMBI_GRUPPEN; ++g) {
        if (d.kombinationen.gruppe[g].aktiv == 0) continue;
        for (int s = 0; s < KOMBI_SLOTS; ++s) {
            const LAST_KOMBI& k = d.kombinationen.gruppe[g].kombi[s];
            if (k.aktiv == 0) continue;
            (k.aussergewoehnlich != 0 ? gamma_auss : gamma_grund) = b.zeile[g][s].gamma_M2_b;
        }
    }
    if (gamma_grund > 0.0 && gamma_auss > 0.0 && gamma_grund != gamma_auss)
        return Ergebnis_Zahl(gamma_grund, 2) + ", außergewöhnlich "_ct + Ergebnis_Zahl(gamma_auss, 2);
    return Ergebnis_Zahl(gamma_grund > 0.0 ? gamma_grund : gamma_auss, 2);
}

// Above the table of a metal plate: F_vR,d is the smaller of the timber's design value
// and the plate's bearing over γM2 (each row's; an accidental combination may take
// another γM2), the bearing that of the direction of the row's force.
template <class Block>
void Blech_Erklaerung(FILE* f, const FRAM52_DATA& d) {
    const Block& b = Ergebnis_Block<Block>(d);
    Lqt_Paragraph(f,
                  "F" LQT_IC_SUBSCRIPT "vR,d" LQT_IC_REGULAR " = min(F" LQT_IC_SUBSCRIPT "vR,d,Holz" LQT_IC_REGULAR
                  "; F" LQT_IC_SUBSCRIPT "b,Rd" LQT_IC_REGULAR ") mit F" LQT_IC_SUBSCRIPT "vR,d,Holz" LQT_IC_REGULAR
                  " = k" LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR " F" LQT_IC_SUBSCRIPT "vR,k" LQT_IC_REGULAR " / γ"
                  LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR " (Holz) und F" LQT_IC_SUBSCRIPT "b,Rd" LQT_IC_REGULAR " = F"
                  LQT_IC_SUBSCRIPT "b,Rk" LQT_IC_REGULAR " / γ" LQT_IC_SUBSCRIPT "M2" LQT_IC_REGULAR
                  " (Lochleibung im Blech), γ" LQT_IC_SUBSCRIPT "M2" LQT_IC_REGULAR " = %s"_ct,
                  Blech_Gammas<Block>(d).c_str());
    const BLECH_LOCHLEIBUNG& l = b.kennwerte.blech;
    Lqt_Paragraph(f,
                  "F" LQT_IC_SUBSCRIPT "b,Rk" LQT_IC_REGULAR " = %s N bei n" LQT_IC_SUBSCRIPT "xym,d" LQT_IC_REGULAR
                  " (entlang der Fuge), %s N bei n" LQT_IC_SUBSCRIPT "yym,d" LQT_IC_REGULAR
                  " (quer zur Fuge), der kleinere, wo beide wirken"_ct,
                  Ergebnis_Zahl(l.entlang.F_b_Rk, 0).c_str(), Ergebnis_Zahl(l.quer.F_b_Rk, 0).c_str());
}

// How the design capacities and the utilisations of the table come about from the
// characteristic values of the fastener description, with the partial factors of the
// printed rows: the timber's lateral capacity, the axial capacity (the fastener's
// steel, the board side, where the thread in the board and the head count by the
// larger, and the thread in the panels) and the ratios.
template <class Block>
void Widerstand_Formeln(FILE* f, const FRAM52_DATA& d, const ERGEBNIS_ZEILEN& zeilen, bool blech) {
    const Block& b = Ergebnis_Block<Block>(d);
    const VM_KENNWERTE& k = b.kennwerte;
    const auto gamma = [&](double ERGEBNIS_VM_ZEILE::*feld) {
        return Ergebnis_Beiwert(d, zeilen, b.max_group, b.max_slot,
                                [&b, feld](int g, int s) { return b.zeile[g][s].*feld; });
    };
    const std::string gamma_M = gamma(&ERGEBNIS_VM_ZEILE::gamma_M);
    const std::string gamma_M2 = gamma(&ERGEBNIS_VM_ZEILE::gamma_M2);
    Lqt_Paragraph(f,
                  "F" LQT_IC_SUBSCRIPT "%s" LQT_IC_REGULAR " = k" LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR " F"
                  LQT_IC_SUBSCRIPT "vR,k" LQT_IC_REGULAR " / γ" LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR " mit F"
                  LQT_IC_SUBSCRIPT "vR,k" LQT_IC_REGULAR " = %s N, γ" LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR " = %s"_ct,
                  blech ? "vR,d,Holz" : "vR,d", Ergebnis_Zahl(k.F_v_Rk, 0).c_str(), gamma_M.c_str());
    // A bolt holds by its head and nut; other fasteners also by their thread in the board
    // and in the panels.
    const char* kopf = "k" LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR " F" LQT_IC_SUBSCRIPT "head,k" LQT_IC_REGULAR " / γ"
                       LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR ")"_ct;
    const char* gewinde = "max(k" LQT_IC_SUBSCRIPT "mod,B" LQT_IC_REGULAR " F" LQT_IC_SUBSCRIPT "ax,k,B" LQT_IC_REGULAR
                          "; k" LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR " F" LQT_IC_SUBSCRIPT "head,k" LQT_IC_REGULAR
                          ") / γ" LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR "; k" LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR " F"
                          LQT_IC_SUBSCRIPT "ax,k" LQT_IC_REGULAR " / γ" LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR "), k"
                          LQT_IC_SUBSCRIPT "mod,B" LQT_IC_REGULAR " "_ct;
    const char* brett_kmod = blech ? "= k" LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR " (Blech)"_ct
                                   : "des Stoßbretts allein (Gewinde im Brett)"_ct;
    const bool bolzen = d.vm.typ == VM_BOLZEN;
    // A bolt through a metal plate: its head or nut may punch through the plate.
    const bool durchstanzen = bolzen && blech;
    const char* kopf_blech = "k" LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR " F" LQT_IC_SUBSCRIPT "head,k" LQT_IC_REGULAR
                             " / γ" LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR "; B" LQT_IC_SUBSCRIPT "p,Rd" LQT_IC_REGULAR
                             ")"_ct;
    Lqt_Paragraph(f,
                  "F" LQT_IC_SUBSCRIPT "axR,d" LQT_IC_REGULAR " = min(R" LQT_IC_SUBSCRIPT "tu,k" LQT_IC_REGULAR " / γ"
                  LQT_IC_SUBSCRIPT "M2" LQT_IC_REGULAR "; %s%s"_ct,
                  durchstanzen ? kopf_blech : bolzen ? kopf : gewinde, bolzen ? "" : brett_kmod);
    Lqt_Paragraph(f,
                  "mit R" LQT_IC_SUBSCRIPT "tu,k" LQT_IC_REGULAR " = %s N, F" LQT_IC_SUBSCRIPT "ax,k,B" LQT_IC_REGULAR
                  " = %s N, F" LQT_IC_SUBSCRIPT "head,k" LQT_IC_REGULAR " = %s N, F" LQT_IC_SUBSCRIPT "ax,k"
                  LQT_IC_REGULAR " = %s N, γ" LQT_IC_SUBSCRIPT "M2" LQT_IC_REGULAR " = %s"_ct,
                  Ergebnis_Zahl(k.R_tu_k, 0).c_str(), Ergebnis_Zahl(b.F_ax_Rk_b, 0).c_str(),
                  Ergebnis_Zahl(b.F_head_Rk, 0).c_str(), Ergebnis_Zahl(std::min(k.F_ax_Rk_1, k.F_ax_Rk_2), 0).c_str(),
                  gamma_M2.c_str());
    if (durchstanzen)
        Lqt_Paragraph(f,
                      "B" LQT_IC_SUBSCRIPT "p,Rd" LQT_IC_REGULAR " = B" LQT_IC_SUBSCRIPT "p,Rk" LQT_IC_REGULAR " / γ"
                      LQT_IC_SUBSCRIPT "M2" LQT_IC_REGULAR " mit B" LQT_IC_SUBSCRIPT "p,Rk" LQT_IC_REGULAR " = 0.6 π d"
                      LQT_IC_SUBSCRIPT "m" LQT_IC_REGULAR " t" LQT_IC_SUBSCRIPT "p" LQT_IC_REGULAR " f" LQT_IC_SUBSCRIPT
                      "u,k" LQT_IC_REGULAR " = 0.6 * π * %s * %s * %s = %s N, γ" LQT_IC_SUBSCRIPT "M2" LQT_IC_REGULAR
                      " = %s"_ct,
                      Eingabe_Zahl(b.d_m).c_str(), Eingabe_Zahl(d.stoss.brett_dicke).c_str(),
                      Eingabe_Zahl(k.blech.f_u_k).c_str(), Ergebnis_Zahl(b.B_p_Rk, 0).c_str(),
                      Blech_Gammas<Block>(d).c_str());
    if (durchstanzen)
        Lqt_Paragraph(f,
                      "Durchstanzen des Blechs unter Kopf oder Mutter (DIN EN 1993-1-8, Tab. 3.4), d" LQT_IC_SUBSCRIPT
                      "m" LQT_IC_REGULAR " der Mutter nach ISO 4032"_ct);
    // The tie counts by its magnitude.
    Lqt_Paragraph(f,
                  "U" LQT_IC_SUBSCRIPT "Fv" LQT_IC_REGULAR " = F" LQT_IC_SUBSCRIPT "v,d" LQT_IC_REGULAR " / F"
                  LQT_IC_SUBSCRIPT "vR,d" LQT_IC_REGULAR ", U" LQT_IC_SUBSCRIPT "Fax" LQT_IC_REGULAR " = |Z"
                  LQT_IC_SUBSCRIPT "d" LQT_IC_REGULAR "| / F" LQT_IC_SUBSCRIPT "axR,d" LQT_IC_REGULAR ", U"
                  LQT_IC_SUBSCRIPT "kom" LQT_IC_REGULAR " = U" LQT_IC_SUBSCRIPT "Fax" LQT_IC_REGULAR "² + U"
                  LQT_IC_SUBSCRIPT "Fv" LQT_IC_REGULAR "², U = max(U" LQT_IC_SUBSCRIPT "Fv" LQT_IC_REGULAR "; U"
                  LQT_IC_SUBSCRIPT "Fax" LQT_IC_REGULAR "; U" LQT_IC_SUBSCRIPT "kom" LQT_IC_REGULAR ")"_ct);
}

template <class Block>
void VM_Tabelle(FILE* f, const FRAM52_DATA& d) {
    const Block& b = Ergebnis_Block<Block>(d);
    const ERGEBNIS_ZEILEN zeilen = Ergebnis_Zeilen(d, b.max_group, b.max_slot);
    const bool blech = Is_Mat_Metallblech(d.stoss.brett_mat_typ) != 0;
    if (blech) Blech_Erklaerung<Block>(f, d);
    if (zeilen.anzahl > 0) Widerstand_Formeln<Block>(f, d, zeilen, blech);
    ERGEBNIS_SPALTE spalten[std::size(VM_SPALTEN<Block>)];
    int n = 0;
    for (const VM_SPALTE& s : VM_SPALTEN<Block>)
        if (blech || !s.nur_blech) spalten[n++] = s.spalte;
    Ergebnis_Tabelle(f, d, zeilen, spalten, n, VM_RECORDS);
    Ergebnis_Urteil(f, GEGENSTAND_VERBINDUNGSMITTEL, b.u_max);
}

// e_D and e_Z in words, beside the formula that uses them.
void Hebel_Erklaerung(FILE* f, double b) {
    Lqt_Paragraph(f,
                  "e" LQT_IC_SUBSCRIPT "Z" LQT_IC_REGULAR ": Abstand der Zugkraft Z" LQT_IC_SUBSCRIPT "d" LQT_IC_REGULAR
                  " (Verbindungsmittelreihe an der Fuge) von der Fuge"_ct);
    Lqt_Paragraph(f,
                  "e" LQT_IC_SUBSCRIPT "D" LQT_IC_REGULAR " = e" LQT_IC_SUBSCRIPT "Z" LQT_IC_REGULAR " + 2/3 (b/2 - e"
                  LQT_IC_SUBSCRIPT "Z" LQT_IC_REGULAR ") mit b = %s mm: Abstand der Druckkraft zwischen Stoßbrett und "
                  "Platte von der Fuge (Pressung dreieckförmig von der Reihe bis zum Brettrand)"_ct,
                  Ergebnis_Laenge(b).c_str());
}

// The lateral force of one fastener: the board's force and the shear of one spacing,
// shared by the rows.
void Querkraft_Formel(FILE* f, int reihen, const char* zusatz) {
    char reihen_text[48] = "";
    if (reihen > 1) std::snprintf(reihen_text, sizeof reihen_text, " / n mit n = %d Reihen", reihen);
    Lqt_Paragraph(f,
                  "F" LQT_IC_SUBSCRIPT "v,d" LQT_IC_REGULAR "  = sqrt (n" LQT_IC_SUBSCRIPT "yym,d" LQT_IC_REGULAR
                  "² + n" LQT_IC_SUBSCRIPT "xym,d" LQT_IC_REGULAR "²) e" LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR
                  "%s (je Verbindungsmittel%s)"_ct,
                  reihen_text, zusatz);
}

} // namespace

void FRAM52_DATA::Print_Ergebnisse_vmDecklageEinseitig(FILE* f_lqt) {
    FILE* f = f_lqt;
    const ERGEBNIS_VM_EINSEITIG& e = erg_vm_einseitig;
    Lqt_Heading(f, 2, "Nachweis der Verbindungsmittel");
    if (Nachweis_Nicht_Gefuehrt(f, *this, KAPITEL_VM_EINSEITIG)) return;
    Ergebnis_Fugenlaenge(f);
    Ergebnis_Kraeftepaar(f, *this, false);
    Ergebnis_Abstand(f, stoss.a1, "Verbindungsmittel", stoss.reihen, false);
    Lqt_Paragraph(f, "e" LQT_IC_SUBSCRIPT "D" LQT_IC_REGULAR " = %s mm, e" LQT_IC_SUBSCRIPT "Z" LQT_IC_REGULAR " = %s mm"_ct,
                  Ergebnis_Laenge(e.e_D).c_str(), Ergebnis_Laenge(e.e_Z).c_str());
    Hebel_Erklaerung(f, stoss.brett_breite);
    Querkraft_Formel(f, stoss.reihen, "");
    // The tie is not shared: the row at the joint holds it whole.
    Lqt_Paragraph(f,
                  "Z" LQT_IC_SUBSCRIPT "d" LQT_IC_REGULAR "  = q" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR " e"
                  LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR " e" LQT_IC_SUBSCRIPT "D" LQT_IC_REGULAR " / (e" LQT_IC_SUBSCRIPT
                  "D" LQT_IC_REGULAR " - e" LQT_IC_SUBSCRIPT "Z" LQT_IC_REGULAR
                  ") (je Verbindungsmittel der Reihe an der Fuge)"_ct);
    // A board underneath: the same lever model, mirrored at the panels' bottom face.
    if (stoss.stosstyp == STOSSTYP_BRETT_UNTEN) {
        Lqt_Paragraph(f, "Stoßbrett unten: dasselbe Modell an der Unterseite der Platten, gespiegelt. q" LQT_IC_SUBSCRIPT
                         "y,d" LQT_IC_REGULAR " e" LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR " zieht das Brett an der Fuge "
                         "nach unten von der Platte weg, die Reihe an der Fuge hält es mit Z" LQT_IC_SUBSCRIPT "d"
                         LQT_IC_REGULAR ", die Platte drückt bei e" LQT_IC_SUBSCRIPT "D" LQT_IC_REGULAR
                         " von oben dagegen."_ct);
        // The load table takes q_y,k from 0 up; the tie counts by its magnitude all the same.
        Lqt_Paragraph(f, "Z" LQT_IC_SUBSCRIPT "d" LQT_IC_REGULAR ", e" LQT_IC_SUBSCRIPT "D" LQT_IC_REGULAR " und e"
                         LQT_IC_SUBSCRIPT "Z" LQT_IC_REGULAR " wie beim Brett oben; Z" LQT_IC_SUBSCRIPT "d" LQT_IC_REGULAR
                         " zählt mit dem Betrag von q" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR "."_ct);
    }
    Print_Kraftuebertragung_Skizze(f, stoss.brett_breite, stoss.brett_dicke, e.e_Z, e.e_D, stoss.brett_mat_typ,
                                   stoss.stosstyp == STOSSTYP_BRETT_UNTEN);
    VM_Tabelle<ERGEBNIS_VM_EINSEITIG>(f, *this);
    if (e.F_ax_Rk_res < AXIAL_GRENZE)
        Lqt_Paragraph(f, LQT_IC_BOLD "Verbindungsmittel kann keine Axialkräfte aufnehmen!"_ct);
}

void FRAM52_DATA::Print_Ergebnisse_vmDecklageBeidseitig(FILE* f_lqt) {
    FILE* f = f_lqt;
    const ERGEBNIS_VM_BEIDSEITIG& e = erg_vm_beidseitig;
    Lqt_Heading(f, 2, "Nachweis der Verbindungsmittel");
    if (Nachweis_Nicht_Gefuehrt(f, *this, KAPITEL_VM_BEIDSEITIG)) return;
    Ergebnis_Fugenlaenge(f);
    Ergebnis_Abstand(f, e.e_x_eff, "Verbindungsmittel", stoss.reihen, true);
    Lqt_Paragraph(f,
                  "e" LQT_IC_SUBSCRIPT "D" LQT_IC_REGULAR " = %s mm, e" LQT_IC_SUBSCRIPT "Z" LQT_IC_REGULAR
                  " = %s mm, e" LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR " = %s mm"_ct,
                  Ergebnis_Laenge(e.e_D).c_str(), Ergebnis_Laenge(e.e_Z).c_str(), Ergebnis_Laenge(e.z_M).c_str());
    Hebel_Erklaerung(f, stoss.brett_breite);
    // The couple of the moment adds to the board whose force it raises: the magnitudes
    // add, with the sign of the normal force.
    Lqt_Paragraph(f,
                  "n" LQT_IC_SUBSCRIPT "yym,d" LQT_IC_REGULAR " = n" LQT_IC_SUBSCRIPT "yy,d" LQT_IC_REGULAR "/2 + m"
                  LQT_IC_SUBSCRIPT "yy,d" LQT_IC_REGULAR "/e" LQT_IC_SUBSCRIPT "M" LQT_IC_REGULAR
                  " (Beträge, Vorzeichen von n" LQT_IC_SUBSCRIPT "yy,d" LQT_IC_REGULAR "; je Stoßbrett)"_ct);
    // Each board is given the whole shear, on the safe side.
    Querkraft_Formel(f, stoss.reihen,
                     "; n" LQT_IC_SUBSCRIPT "xym,d" LQT_IC_REGULAR " = n" LQT_IC_SUBSCRIPT "xy,d" LQT_IC_REGULAR
                     " ganz je Stoßbrett"_ct);
    // Where the boards' own chapter shares the forces otherwise, it is said here too.
    if (Is_Mat_Metallblech(stoss.brett_mat_typ))
        Lqt_Paragraph(f, "Je Stoßblech das ganze n" LQT_IC_SUBSCRIPT "xy,d" LQT_IC_REGULAR
                         ", auf der sicheren Seite, wie im Nachweis der Stoßbleche"_ct);
    else
        Lqt_Paragraph(f, "Je Stoßbrett das ganze n" LQT_IC_SUBSCRIPT "xy,d" LQT_IC_REGULAR
                         ", auf der sicheren Seite; der Nachweis der Stoßbretter rechnet je Brett mit n" LQT_IC_SUBSCRIPT
                         "xy,d" LQT_IC_REGULAR "/2 und q" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR "/2"_ct);
    Lqt_Paragraph(f,
                  "Z" LQT_IC_SUBSCRIPT "d" LQT_IC_REGULAR "  = q" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR "/2 e"
                  LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR " e" LQT_IC_SUBSCRIPT "D" LQT_IC_REGULAR " / (e" LQT_IC_SUBSCRIPT
                  "D" LQT_IC_REGULAR " - e" LQT_IC_SUBSCRIPT "Z" LQT_IC_REGULAR
                  ") (je Verbindungsmittel der Reihe an der Fuge)"_ct);
    VM_Tabelle<ERGEBNIS_VM_BEIDSEITIG>(f, *this);
}

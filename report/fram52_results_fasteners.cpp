// Result chapters of the fasteners that tie a recessed splice board to the panels: the
// lateral and the axial force per fastener against their design capacities, per design
// combination; one board (connection types 0, 1) or boards on both faces (type 2).
#include <cstdio>
#include <iterator>

#include "app/fram52_data.h"
#include "design/berechnung.h"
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

template <class Block>
const ERGEBNIS_VM_ZEILE& Z(const FRAM52_DATA& d, int g, int s) {
    return Ergebnis_Block<Block>(d).zeile[g][s];
}

template <class Block>
constexpr ERGEBNIS_SPALTE VM_SPALTEN[] = {
    {"k" LQT_IC_SUBSCRIPT "mod" LQT_IC_REGULAR ""_ct, "-", 5, 2, LQT_MARK_NONE,
     [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).k_mod; }},
    {"n" LQT_IC_SUBSCRIPT "yym,d" LQT_IC_REGULAR ""_ct, "kN/m", 7, 4, LQT_MARK_NONE,
     [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).n_yym_d; }},
    {"n" LQT_IC_SUBSCRIPT "xym,d" LQT_IC_REGULAR ""_ct, "kN/m", 7, 4, LQT_MARK_NONE,
     [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).n_xy_d; }},
    {"Z" LQT_IC_SUBSCRIPT "d" LQT_IC_REGULAR ""_ct, "N", 5, 0, LQT_MARK_NONE,
     [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).Z_d; }},
    {"F" LQT_IC_SUBSCRIPT "v,d" LQT_IC_REGULAR ""_ct, "N", 5, 0, LQT_MARK_NONE,
     [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).F_v_d; }},
    {"F" LQT_IC_SUBSCRIPT "vR,d" LQT_IC_REGULAR ""_ct, "N", 5, 0, LQT_MARK_NONE,
     [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).F_v_Rd; }},
    {"F" LQT_IC_SUBSCRIPT "axR,d" LQT_IC_REGULAR ""_ct, "N", 5, 0, LQT_MARK_NONE,
     [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).F_ax_Rd; }},
    {"U" LQT_IC_SUBSCRIPT "Fv" LQT_IC_REGULAR ""_ct, "-", 5, 2, LQT_MARK_LARGEST,
     [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).u_Fv; }},
    {"U" LQT_IC_SUBSCRIPT "Fax" LQT_IC_REGULAR ""_ct, "-", 5, 2, LQT_MARK_LARGEST,
     [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).u_Fax; }},
    {"U" LQT_IC_SUBSCRIPT "kom" LQT_IC_REGULAR ""_ct, "-", 5, 2, LQT_MARK_LARGEST,
     [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).u_kom; }},
    {"U", "-", 5, 2, LQT_MARK_LARGEST, [](const FRAM52_DATA& d, int g, int s) { return Z<Block>(d, g, s).u; }},
};

template <class Block>
void VM_Tabelle(FILE* f, const FRAM52_DATA& d) {
    const Block& b = Ergebnis_Block<Block>(d);
    const ERGEBNIS_ZEILEN zeilen = Ergebnis_Zeilen(d, b.max_group, b.max_slot);
    Ergebnis_Tabelle(f, d, zeilen, VM_SPALTEN<Block>, static_cast<int>(std::size(VM_SPALTEN<Block>)), VM_RECORDS);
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
    Print_Kraftuebertragung_Skizze(f, stoss.brett_breite, stoss.brett_dicke, e.e_Z, e.e_D, stoss.brett_mat_typ);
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
    Lqt_Paragraph(f,
                  "Z" LQT_IC_SUBSCRIPT "d" LQT_IC_REGULAR "  = q" LQT_IC_SUBSCRIPT "y,d" LQT_IC_REGULAR "/2 e"
                  LQT_IC_SUBSCRIPT "x" LQT_IC_REGULAR " e" LQT_IC_SUBSCRIPT "D" LQT_IC_REGULAR " / (e" LQT_IC_SUBSCRIPT
                  "D" LQT_IC_REGULAR " - e" LQT_IC_SUBSCRIPT "Z" LQT_IC_REGULAR
                  ") (je Verbindungsmittel der Reihe an der Fuge)"_ct);
    VM_Tabelle<ERGEBNIS_VM_BEIDSEITIG>(f, *this);
}

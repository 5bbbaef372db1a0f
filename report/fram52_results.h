#pragma once
// The results chapter of the report: what the result chapters of the verifications
// share.
//
// A result chapter prints what a verification put into its result block: a level-2
// heading, notes, one table row per design combination and a verdict line. The rows
// are the governing combination of the block, or every active combination when the
// print settings ask for all of them (DRUCK_ALLE_KOMBIS). The chapters compute nothing
// but the column arrays they hand to the table writer.
//
// A verification that the calculation could not carry out (the fastener choice's
// input-check code is an error, or its entry is missing from the result list) prints
// "Der Nachweis kann nicht geführt werden ==>" and the reason instead of its notes,
// table and verdict, and the summary then does not say "ok.".
#include <cstdio>
#include <functional>
#include <string>
#include <type_traits>

#include "app/fram52_data.h"

// A result chapter counts its verification fulfilled up to this utilisation.
inline constexpr double ERGEBNIS_ERFUELLT_GRENZE = 1.005;

// Bytes of a text cell of the combinations table; a combination text is asked for with
// one byte less. It holds the longest text uncut, so that no load-duration class is
// shortened ("kurz/sehr kurz" to "kurz"): the leading action with every other variable
// action, "1.35*LF1 + 1.35*LF2 + 1.00*1.50*LF3 + 0.70*1.50*LF4 + 0.60*1.50*LF5 / kurz/sehr
// kurz", 84 characters.
inline constexpr int KOMBI_TEXT_ZELLE = 86;

// What a verdict line speaks of.
enum ERGEBNIS_GEGENSTAND {
    GEGENSTAND_STAB,               // "des Stabes" (splice boards)
    GEGENSTAND_VERBINDUNGSMITTEL,  // "der Verbindungsmittel"
    GEGENSTAND_VERBINDUNG,         // "der Verbindung" (screw cross, connectors)
};

// The verifications that have a result chapter.
enum NACHWEIS_KAPITEL {
    KAPITEL_VM_EINSEITIG,
    KAPITEL_VM_BEIDSEITIG,
    KAPITEL_BRETT_EINSEITIG,
    KAPITEL_BRETT_BEIDSEITIG,
    KAPITEL_SLOT,
    KAPITEL_XFIX,
    KAPITEL_VGS,
};

// The combinations a result table shows, in table order (group, then slot). A place
// counts only when its group and its combination are both active.
struct ERGEBNIS_ZEILEN {
    int anzahl = 0;
    int gruppe[KOMBI_GRUPPEN * KOMBI_SLOTS];
    int slot[KOMBI_GRUPPEN * KOMBI_SLOTS];
};

// With DRUCK_ALLE_KOMBIS every active combination, otherwise only the governing one
// (max_group, max_slot) of the block.
ERGEBNIS_ZEILEN Ergebnis_Zeilen(const FRAM52_DATA& d, int max_group, int max_slot);

// One column of a result table after its "Nr" column: the value of a row is read from
// the block at (group, slot).
struct ERGEBNIS_SPALTE {
    const char* titel;
    const char* einheit;
    int breite;
    int nachkomma;
    int marke;  // marking rule of the column's extreme (LQT_MARK_*)
    double (*wert)(const FRAM52_DATA& d, int gruppe, int slot);
};

// The data object's result block of a block type.
template <class Block>
const Block& Ergebnis_Block(const FRAM52_DATA& d) {
    if constexpr (std::is_same_v<Block, ERGEBNIS_VM_EINSEITIG>) return d.erg_vm_einseitig;
    else if constexpr (std::is_same_v<Block, ERGEBNIS_VM_BEIDSEITIG>) return d.erg_vm_beidseitig;
    else if constexpr (std::is_same_v<Block, ERGEBNIS_BRETT_EINSEITIG>) return d.erg_brett_einseitig;
    else if constexpr (std::is_same_v<Block, ERGEBNIS_BRETT_BEIDSEITIG>) return d.erg_brett_beidseitig;
    else if constexpr (std::is_same_v<Block, ERGEBNIS_SLOT>) return d.erg_slot;
    else if constexpr (std::is_same_v<Block, ERGEBNIS_XFIX>) return d.erg_xfix;
    else return d.erg_vgs;
}

// Writes the table of the rows: "Nr" (the combination's running number), then the
// columns. `allokiert` column records are allocated (at least the count used). Without
// a row nothing is allocated and nothing written.
void Ergebnis_Tabelle(FILE* f, const FRAM52_DATA& d, const ERGEBNIS_ZEILEN& zeilen, const ERGEBNIS_SPALTE* spalten,
                      int anzahl, int allokiert);

// The verdict line of a chapter: fulfilled up to ERGEBNIS_ERFUELLT_GRENZE, otherwise
// (also for a utilisation that is not a number) not fulfilled, with the margin mark.
void Ergebnis_Urteil(FILE* f, ERGEBNIS_GEGENSTAND gegenstand, double u_max);

// Null when the verification of the chapter was carried out; otherwise the reason as
// core text (the error text of the input-check code or of the code with which the
// chapter's loop stopped, or that the calculation gave no result), in a buffer of this
// module valid until the next call.
const char* Nachweis_Fehlertext(const FRAM52_DATA& d, NACHWEIS_KAPITEL kapitel);

// When the verification of the chapter was not carried out: writes the bold line
// "Der Nachweis kann nicht geführt werden ==>" and the reason, and returns true; the
// chapter then ends. Otherwise writes nothing and returns false.
bool Nachweis_Nicht_Gefuehrt(FILE* f, const FRAM52_DATA& d, NACHWEIS_KAPITEL kapitel);

// The chapters of the verifications of a connection type, in the order the calculation
// runs them; returns their count (0 for a type that has no verification).
int Stoss_Kapitel(int stosstyp, NACHWEIS_KAPITEL kapitel[2]);

// True when every verification of the joint's connection type was carried out; false
// for a connection type that has no verification.
bool Nachweise_Gefuehrt(const FRAM52_DATA& d);

// The fasteners per metre at a spacing (mm) as "%.3lf" of 1000 / spacing, or "---" for
// a spacing that is not a positive number. A buffer of this module, valid until the
// next call.
const char* Anzahl_pro_Meter(double abstand);

// A length (mm) of a note as the engineer re-checks it: whole millimetres when it is
// one to 0.05 mm, else one decimal.
std::string Ergebnis_Laenge(double mm);

// Notes that several chapters share: the joint length the results refer to; the
// spacing and the fasteners (`was`: "Verbindungsmittel", "Verbindungsmittelpaare") per
// metre, per row and in all `reihen` rows when there are several, per board with
// `je_brett`; and, when a combination of the one-board joint has a moment that the
// board takes as a force couple, which moments and the raised normal force, the
// board's own eccentricity moment only with `brettmoment`.
void Ergebnis_Fugenlaenge(FILE* f);
void Ergebnis_Abstand(FILE* f, double abstand, const char* was, int reihen = 1, bool je_brett = false);
void Ergebnis_Kraeftepaar(FILE* f, const FRAM52_DATA& d, bool brettmoment);


// A partial factor of the printed rows as a formula line names it: that of the
// governing row (max_group, max_slot), and ", außergewöhnlich" with the value of the
// first printed accidental combination when that differs ("1.30, außergewöhnlich
// 1.00"). `wert` gives a row's factor.
std::string Ergebnis_Beiwert(const FRAM52_DATA& d, const ERGEBNIS_ZEILEN& zeilen, int max_group, int max_slot,
                             const std::function<double(int gruppe, int slot)>& wert);

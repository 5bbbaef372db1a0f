/*
 * Turns a kernel code into display text by a linear search of the kernel's own refusals, with
 * VM_Regeltext answering for every code the table lacks, 0 included.
 */
#include "stift_meldungen.h"

#include "core_charset.h"
#include "design/vm_meldungen.h"

namespace {

struct Text {
    int code;
    const char* text;
};

// The codes are distinct, so the order of rows is free. A new refusal needs a row here as well as
// its constant, or its code falls through to VM_Regeltext.
constexpr Text kTexte[] = {
    {STIFT_NICHT_ENDLICH, "Eingabewert ist keine endliche Zahl"_ct},
    {STIFT_LAENGE_NICHT_POSITIV, "Länge des Verbindungsmittels <= 0"_ct},
    {STIFT_DICKE1_NICHT_POSITIV, "Dicke des Seitenholzes <= 0"_ct},
    {STIFT_DICKE2_NICHT_POSITIV, "Dicke des Mittenholzes <= 0"_ct},
    {STIFT_GEWINDE_FEHLT, "Gewindelänge des Verbindungsmittels <= 0"_ct},
    {STIFT_KERN_FEHLT, "Kerndurchmesser des Verbindungsmittels <= 0"_ct},
    {STIFT_WERKSTOFF1_UNBEKANNT, "Werkstoff des Seitenholzes unbekannt"_ct},
    {STIFT_WERKSTOFF2_UNBEKANNT, "Werkstoff des Mittenholzes unbekannt"_ct},
    {STIFT_GUETE1_UNBEKANNT, "Güte des Seitenholzes unbekannt"_ct},
    {STIFT_GUETE2_UNBEKANNT, "Güte des Mittenholzes unbekannt"_ct},
    {STIFT_STAHLGUETE_UNBEKANNT, "Stahlgüte des Verbindungsmittels unbekannt"_ct},
    {STIFT_TEILSICHERHEIT, "Teilsicherheitsbeiwert <= 0"_ct},
    {STIFT_DUEBEL_UNBEKANNT, "Dübel nicht im Katalog"_ct},
    {STIFT_SCHNITTE, "Anzahl der Scherfugen muss 1 oder 2 sein"_ct},
    {STIFT_ZUGFESTIGKEIT_NEGATIV, "Zugfestigkeit des Verbindungsmittels < 0"_ct},
    {STIFT_ACHSWINKEL, "Winkel der Schraubenachse muss zwischen 0° und 180° liegen"_ct},
    {STIFT_BENUTZERDICHTE, "Rohdichte des benutzerdefinierten Werkstoffs <= 0"_ct},
    {STIFT_ERGEBNIS_NICHT_ENDLICH, "Tragfähigkeit nicht ermittelbar: ein Zwischenwert ist keine endliche Zahl"_ct},
};

} // namespace

// Code 914 matches the last row, while 158 matches none and goes to VM_Regeltext. A table hit
// points to constant text that outlives later calls; callers should still rely only on the shorter
// lifetime the header promises.
const char* Stift_Fehlertext(int code) {
    for (const Text& t : kTexte)
        if (t.code == code) return t.text;
    // The input check shares its numbers with the joint's admissibility check, whose
    // words it takes; a reason that check left for its own verdict is none of this one.
    return VM_Regeltext(code);
}

/*
 * Defines the German option texts as Latin-1 bytes, with the umlauts as hex escapes so that they
 * do not depend on the encoding of the source file. Code that shows them has to decode them as
 * Latin-1, not as UTF-8.
 */
#include "vm_optionstexte.h"

namespace vm_optionstext {

const char* const DOUGLASIE =
    "Douglasie\ngem\xe4\xdf ETA-12/0114, 4.2.4 m\xfcssen bei Douglasien und bei nicht vorgebohrten "
    "Schrauben die Mindestabst\xe4nde in Faserrichtung um 50% erh\xf6ht werden ";
const char* const DOUGLASIE_ASSY =
    "Douglasie\ngem\xe4\xdf ETA-11/0190, A.1.4.1 m\xfcssen bei Douglasien und bei nicht vorgebohrten "
    "Schrauben die Mindestabst\xe4nde in Faserrichtung um 50% erh\xf6ht werden ";
// Differs from the SPAX text only by the blank after the line break, so the two do not compare
// equal.
const char* const FICHTE_TANNE_KIEFER =
    "Fichte, Tanne, Kiefer\n gem\xe4\xdf ETA-12/0114, 4.2.2 d\xfcrfen Schrauben mit d >= 8 mm ohne "
    "Vorbohren nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden";
const char* const FICHTE_TANNE_KIEFER_SPAX =
    "Fichte, Tanne, Kiefer\ngem\xe4\xdf ETA-12/0114, 4.2.2 d\xfcrfen Schrauben mit d >= 8 mm ohne "
    "Vorbohren nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden";
const char* const FICHTE_TANNE_KIEFER_ASSY =
    "Fichte, Tanne, Kiefer\ngem\xe4\xdf ETA-11/0190, 4.2.2 d\xfcrfen Schrauben mit d >= 8 mm ohne "
    "Vorbohren nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden";
// The literal is split after \xdf because a hex escape takes in every hex digit that follows: the
// "e" of "er" would become part of it.
const char* const VORGEBOHRT_12_8_1_8 =
    "vorgebohrt mit d <= dKern\nWenn der Bohrlochdurchmesser nicht gr\xf6\xdf"
    "er als der Kerndurchmesser des Sondernagels ist, darf gem\xe4\xdf NAD 8.3.2 (NA.13) der "
    "Ausziehparameter fax,k mit 70% in Ansatz gebracht werden ";
// Ends with the line break, so MINDESTDICKE can follow directly as the next line.
const char* const MINDESTDICKE_KOPF = "Mindestdicke t nach Gleichung (8.18)\n";
const char* const MINDESTDICKE =
    "Die Mindestdicke t darf bei Nadelh\xf6lzern auch nach Gleichung (8.18) berechnet werden, sofern "
    "die Randabst\xe4nde senkrecht zur Faser erh\xf6ht werden ";

} // namespace vm_optionstext

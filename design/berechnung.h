#pragma once
// The calculation of the joint: FRAM52_DATA::calculate and the steps it is made of.
//
// calculate does nothing while the data object's results are current (berechnet).
// Otherwise it clears the result list, the overall maximum and the combination table.
// An active load case that holds a force component the connection type does not
// transfer (Lastkomponente_Getragen) stops it there: the joint is not verified, and
// calculate returns VM_LASTKOMPONENTE_NICHT_UEBERTRAGEN. So does, before it, a splice
// board outside its material's tables (stossbrett_tabelle_pruefen.h) and a steel or
// aluminium plate whose spacings lie below those its bearing rests on
// (blech_abstaende.h) and a joint whose spacings in timber lie below their least
// (holz_abstaende.h), each with the code of its check. So does, after it, a joint
// without an active load case (VM_KEIN_LASTFALL_AKTIV) and one whose active load cases
// give no combination (VM_KEINE_KOMBINATION): without a combination nothing is
// verified. Otherwise it builds the design
// combinations (kombinationen.h) from the components the connection transfers and runs
// the verifications of the connection type, each a member of the data object that
// returns 0 when it has filled its result block, or a hint (1000 and above) when it has
// filled it with a remark. Each verification that ran to its end adds an entry to the
// result list; the largest utilisation becomes the overall maximum. A verification whose
// utilisation is no finite number (a design capacity of 0) adds none: it refuses the
// joint (nachweis_abbruch.h). Then the results count as current. The load cases keep the
// values as entered in every case.
//
// The codes the loops return are kept in the data object (code_verbindung for the
// fastener, connector or screw-cross loop, code_stossbrett for the board's own loop), so
// that a verification that stopped can be named; a refused joint has the refusal's code
// in both, a verification that could not be carried out VM_NACHWEIS_UNENDLICH or
// VM_BRETT_NACHWEIS_UNENDLICH in its own. calculate returns the board loop's code for
// the board types, except that fasteners not carried out make it VM_NACHWEIS_UNENDLICH.
//
// Verifications per connection type (STOSSTYP):
//   0, 1  Nachweis_vmDecklageEinseitig ("Verbindungsmittel"), then, whatever it
//         returned, Nachweis_DecklageEinseitig ("Stoßbrett")
//   2     Nachweis_vmDecklageBeidseitig, then Nachweis_DecklageBeidseitig
//   3     Nachweis_RothoBlaasSLOT ("Rothoblaas VOVO 90")
//   4, 5  Nachweis_X_FIX_C ("X-FIX C 45" / "X-FIX C 90")
//   6     Nachweis_Vollgewindeschrauben(angle) ("Vollgewindeschrauben unter 45°")
//   other none
class FRAM52_DATA;

// Code of the connection type (the joint's stoss.stosstyp) and of the action category of
// a load case (its position 0..5 in the load-case list: self weight, permanent, imposed,
// snow, wind, earthquake). The load-duration class KLED is in catalogues/mat_typ.h.
typedef int STOSSTYP;
typedef int LASTART;

// Connection types.
inline constexpr int STOSSTYP_BRETT_OBEN = 0;
inline constexpr int STOSSTYP_BRETT_UNTEN = 1;
inline constexpr int STOSSTYP_BRETT_BEIDSEITIG = 2;
inline constexpr int STOSSTYP_VOVO90 = 3;
inline constexpr int STOSSTYP_XFIX_C45 = 4;
inline constexpr int STOSSTYP_XFIX_C90 = 5;
inline constexpr int STOSSTYP_VGS45 = 6;

// Whether the connection type joins the panels by a splice board (on one face or on both).
inline bool Ist_Brettstoss(STOSSTYP typ) {
    return typ == STOSSTYP_BRETT_OBEN || typ == STOSSTYP_BRETT_UNTEN || typ == STOSSTYP_BRETT_BEIDSEITIG;
}

// calculate's result while the results were current and nothing was done.
inline constexpr int BERECHNUNG_AKTUELL = 1;

// Code of a verification whose loop does not exist in this build yet: it adds no entry.
inline constexpr int NACHWEIS_NICHT_VORHANDEN = -1;

// The force components of a load case.
enum LAST_KOMPONENTE : int { KOMPONENTE_N_YY, KOMPONENTE_Q_Y, KOMPONENTE_N_XY, KOMPONENTE_M_YY };

// Whether a connection type carries a force component: splice boards take no q_y,k with
// nails and no n_yy,k and m_yy,k with a softwood board; VOVO 90 carries only n_xy,k;
// X-fix C no q_y,k and no m_yy,k; the screws at 45 degrees (and no type) carry all.
bool Lastkomponente_Getragen(STOSSTYP typ, bool brett_nadelholz, int vm_typ, LAST_KOMPONENTE komponente);

// Sets to zero, in every load case of the list (active or not), the components that the
// connection type cannot carry (Lastkomponente_Getragen).
void Lastkomponenten_Entfernen(FRAM52_DATA& daten);

// Error code (a VM_MELDUNG, text by VM_Fehlertext) of a calculation refused because an
// active load case holds a force component that the connection does not transfer.
inline constexpr int VM_LASTKOMPONENTE_NICHT_UEBERTRAGEN = 160;

// Error code of a VOVO 90 or X-fix C connector whose depth (insertion depth and connector
// depth) reaches beyond the thinner panel: the connector would stick out of the panel.
inline constexpr int VM_VERBINDER_TIEFER_ALS_PLATTE = 170;

// Error codes of a calculation refused because it has no design combination, so that
// nothing is verified and no verdict may be given: no load case is active, or the active
// ones give no combination.
inline constexpr int VM_KEIN_LASTFALL_AKTIV = 174;
inline constexpr int VM_KEINE_KOMBINATION = 175;

// Whether a code is a refusal of the joint's loads rather than of its fastener, board
// or plate: the loads' refusals leave the fastener's own evaluation to be shown.
bool Lasten_Abgelehnt(int code);

// A force component of this magnitude or less (kN/m, kNm/m) counts as none.
inline constexpr double LASTKOMPONENTE_NULL = 0.0001;

// One force component of an active load case that the connection does not transfer.
struct LASTKOMPONENTE_ABGELEHNT {
    int lastfall;                // position 0..5 in the load-case list
    LAST_KOMPONENTE komponente;
    double wert;                 // as entered, kN/m or kNm/m
};

// Every component larger than LASTKOMPONENTE_NULL in magnitude that an active load case
// holds and the connection type does not transfer, in load-case order and per load case
// in the order n_yy,k, m_yy,k, q_y,k (n_xy,k is always transferred). At most `max` are
// written to `liste` (which may be null for max 0); returns how many there are.
int Lastkomponenten_Abgelehnt(const FRAM52_DATA& daten, LASTKOMPONENTE_ABGELEHNT* liste, int max);

// Angle in degrees between the screw cross and the panels' grain: 0 when the cover-layer
// flag of panel 1 or panel 2 is 1, otherwise 90.
double Schraubenkreuz_Winkel(const FRAM52_DATA& daten);

// Angle in degrees between force and grain with which the fasteners of a splice board
// are verified: the force runs across the grain, whatever way the board lies.
inline constexpr double BRETT_VM_WINKEL = 90.0;

// The angle that the verification loop of the connection type passes to its capacity
// routine: BRETT_VM_WINKEL for the splice-board types 0 to 2, Schraubenkreuz_Winkel for
// the screw cross (6), 0 for the others (their routines take none).
double Nachweis_Winkel(const FRAM52_DATA& daten);

// Runs the capacity routine of the connection type with Nachweis_Winkel, as its
// verification loop does, so that what is shown of a fastener is what is verified; fills
// the setup record of the type's result block and returns the routine's code (0 for a
// connection type outside 0 to 6, which has no routine). A splice board outside its
// material's tables makes it return the code of that check (stossbrett_tabelle_pruefen.h)
// instead, and so does a joint with spacings below their least (blech_abstaende.h,
// holz_abstaende.h), as the calculation refuses such a joint first.
int Verbindung_Tragfaehigkeit(FRAM52_DATA& daten);

// Empties the result blocks of every connection type, so that nothing of another run or
// another joint stays in them; the arrangement of two boards, an input kept in its
// block, stays. calculate does it when it refuses a joint.
void Ergebnisbloecke_Leeren(FRAM52_DATA& daten);

// The capacity routine of the connection type alone, as Verbindung_Tragfaehigkeit runs
// it, without the checks of the joint before it: whether the fastener itself fits.
int Verbindungsmittel_Tragfaehigkeit(FRAM52_DATA& daten);

// The checks of the joint before any verification, in this order: the splice board
// within its material's tables (stossbrett_tabelle_pruefen.h), the plate's spacings
// (blech_abstaende.h), the spacings in timber (holz_abstaende.h). Returns the code of
// the first that refuses, else 0.
int Fuge_Vorpruefen(const FRAM52_DATA& daten);

// True when a verification loop's code lets its result count: 0, or a hint (1000 and
// above), with which the verification ran to its end. An error or a missing loop does
// not count.
bool Nachweis_Code_Gueltig(int code);

// Appends an entry (name as core text, utilisation) to the result list and raises the
// overall maximum when the utilisation is strictly greater. A utilisation that is no
// finite number gives no entry: the verification was not carried out.
void Nachweis_Ergebnis_Eintragen(FRAM52_DATA& daten, const char* name, double u_max);

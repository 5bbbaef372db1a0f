#pragma once
// The kernel's own refusals and their texts, beside the fastener messages it shares with
// the joint calculation (VM_Fehlertext): a record the kernel cannot design at all, and a
// calculation that met a value it cannot go on with.

inline constexpr int STIFT_NICHT_ENDLICH = 901;         // a number of the record is not finite
inline constexpr int STIFT_LAENGE_NICHT_POSITIV = 902;  // the fastener's length l
inline constexpr int STIFT_DICKE1_NICHT_POSITIV = 903;  // thickness t1
inline constexpr int STIFT_DICKE2_NICHT_POSITIV = 904;  // thickness t2
inline constexpr int STIFT_GEWINDE_FEHLT = 905;         // thread length where the withdrawal needs one
inline constexpr int STIFT_KERN_FEHLT = 906;            // core diameter where the capacity needs one
inline constexpr int STIFT_WERKSTOFF1_UNBEKANNT = 907;  // mat1 outside the material table
inline constexpr int STIFT_WERKSTOFF2_UNBEKANNT = 908;  // mat2
inline constexpr int STIFT_GUETE1_UNBEKANNT = 909;      // guete1 outside the grades of mat1
inline constexpr int STIFT_GUETE2_UNBEKANNT = 910;      // guete2
inline constexpr int STIFT_STAHLGUETE_UNBEKANNT = 911;  // stahlguete names no steel grade
inline constexpr int STIFT_TEILSICHERHEIT = 912;        // a partial factor ≤ 0
inline constexpr int STIFT_DUEBEL_UNBEKANNT = 913;      // katalog_nr names no connector of the catalogue
inline constexpr int STIFT_ERGEBNIS_NICHT_ENDLICH = 914;  // an intermediate value was not finite
inline constexpr int STIFT_SCHNITTE = 915;              // shear planes other than 1 or 2
inline constexpr int STIFT_ZUGFESTIGKEIT_NEGATIV = 916;  // f_uk below 0
inline constexpr int STIFT_ACHSWINKEL = 917;            // a screw's axis angle outside 0..180°
inline constexpr int STIFT_BENUTZERDICHTE = 918;        // a user material's density ≤ 0

// The text of a code in the core character set: the kernel's own codes above, every
// other code as VM_Fehlertext gives it. Null for 0. Valid until the next call.
const char* Stift_Fehlertext(int code);

#pragma once
// Result codes of the fastener rules and their German texts.
//
// A fastener rule reports what it found as a VM_MELDUNG code:
//   0          no message;
//   1 .. 999   an error: the input is not admissible, the fastener is not verified;
//   1000 ..    a hint: the calculation goes on (the input check counts it as 0).
//
// The texts are 8-bit core text (code page 850 letters, ⌀ 0x8C, Δ 0xA3, ρ 0xCB,
// ≤ 0xF2). Without a current EC5 part (Act_NAD_EC5 null) they cite DIN 1052, with
// one EN 1995-1-1 and the European technical approvals.

typedef int VM_MELDUNG;

inline constexpr VM_MELDUNG VM_MELDUNG_KEINE = 0;
inline constexpr VM_MELDUNG VM_FEHLER_MAX = 999;      // errors are 1 .. VM_FEHLER_MAX
inline constexpr VM_MELDUNG VM_HINWEIS_MIN = 1000;    // hints are VM_HINWEIS_MIN and above

// The current EC5, EC3 or EC9 part holds a factor outside its range (nad_factor_check.h):
// the joint is refused, and the text names the field, the value and the range.
inline constexpr VM_MELDUNG VM_ANHANGSWERT_UNZULAESSIG = 162;

// Size of each routine's own text buffer.
inline constexpr int VM_MELDUNG_TEXT_GROESSE = 1024;

// Error text of a code (also answers the hints 1000 .. 1019). Code 0 gives null.
// The pointer stays valid until the next call of the same routine; do not free it.
// A code without a text of its own gives "Fehler <code>" (codes below 1000) or
// "Hinweis <code>" (1000 and above). When the admissibility check's last verdict was this
// code because a value lies below a rule's limit, the text names the value and the limit
// in brackets after its own words (zulaessigkeit_grund.h).
const char* VM_Fehlertext(int code);

// The error text of a code in its own words alone, without a reason of the admissibility
// check: for a caller whose code is not that check's verdict (another check that shares
// its numbers). Same buffer and lifetime as VM_Fehlertext.
const char* VM_Regeltext(int code);

// Explanatory note of a code: the hints and those errors whose note is longer than
// or differs from the error text. Code 0 gives null; lifetime and the text of a code
// without a note as for VM_Fehlertext; a hint of the admissibility check names its value
// and limit as VM_Fehlertext does.
const char* VM_Hinweistext(int code);

// The notes of VM_Hinweistext in Windows-1252 bytes for a caller that shows them
// without the core text conversion: the symbol Δ is written as "d", "⌀ ≥" as "d>=";
// a character that Windows-1252 lacks becomes '?'. Own buffer, same lifetime rule.
const char* VM_Hinweistext2(int code);

#pragma once
// Texts of a verification: the comparison of a value with its limit, the relation
// character between them, and the verification line of a report chapter with its
// verdict (a failed comparison in bold, flagged "!!" at the right edge).
#include <cstddef>
#include <cstdio>

// Comparison characters of the verification texts.
inline constexpr char LQT_CMP_EQUAL = '=';
inline constexpr char LQT_CMP_GREATER = '>';
inline constexpr char LQT_CMP_LESS = '<';
inline constexpr char LQT_CMP_APPROX = '\xF7';   // approximately equal (the system's own slot)
// The implies sign that leads the consequence of a comparison (the system's own slot).
inline constexpr char LQT_BYTE_IMPLIES = '\x88';

// "=" when |a - b| is 0 at digits decimals; ">" when a - b is above 0 there; the
// approximately-equal byte when |a - b| - tolerance is 0 or below there; "<" otherwise.
char Lqt_Compare_Char(double a, double b, int digits, double tolerance);
// The same without the approximately-equal case.
char Lqt_Compare_Char_Strict(double a, double b, int digits);

// "a unit c b unit" (without unit: "a c b"), the numbers with digits decimals and c the
// comparison character with tolerance. With a name, "  ê name = v unit" follows (ê the
// implies byte), v being: kind 3: b when a < b; kind 4: b when a > b; kind 2: a when
// a > b; other kinds: a when a < b; otherwise nothing follows. The text lives in a
// static buffer until the next call.
const char* Lqt_Compare_Text(double a, double b, int digits, double tolerance, int kind, const char* name,
                             const char* unit);

// Does "value relation limit" hold at digits decimals? Relations "<=", "=<", ">=", "=>",
// "<" and ">"; any other text does not hold.
bool Lqt_Relation_Holds(double value, const char* relation, double limit, int digits);

// "value c limit" (digits decimals, c strict); when the relation does not hold,
// "  ê  name = limit" follows. Written into out (size bytes, cut to fit); returns out.
char* Lqt_Compare_Relation_Text(const char* name, double value, const char* relation, double limit, int digits,
                                char* out, size_t size = 256);

// One verification line: "lead B<value c limit>╬r middle B tail" with B bold when the
// relation fails, tail ok_tail or fail_tail; written as a reserved paragraph, with the
// "!!" mark when it fails and a fail_tail is given. Returns whether the relation holds.
bool Lqt_Verification_Line(FILE* f, const char* lead, double value, const char* relation, double limit, int digits,
                           const char* middle, const char* ok_tail, const char* fail_tail);

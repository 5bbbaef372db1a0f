#pragma once
// Small text helpers of the list writers. Their results live in static storage of
// this module: valid until the next call, neither freed nor kept by the caller.

// "<" when a < b, ">" when a > b, the byte 0xF3 when equal.
const char* Lqt_Relation_Sign(float a, float b);
// ">" when a > b, "<" when a < b, the byte 0xF2 when equal.
const char* Lqt_Relation_Sign2(float a, float b);

// printf into one static buffer of 100 characters; the empty text when the result
// does not fit or the format fails.
const char* Lqt_Format_Static(const char* format, ...) __attribute__((format(printf, 1, 2)));

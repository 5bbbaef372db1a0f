#pragma once
// Ring of eight temporary strings. Each fill takes the next slot in turn and returns
// that slot's string, which stays valid until the ring comes back to the slot.
// A failed allocation stops the process.

// The first min(n, length) characters of text.
const char* Ring_Left(const char* text, int n);
// The last min(n, length) characters of text.
const char* Ring_Right(const char* text, int n);
// min(n, length - start) characters from index start; null when start lies beyond
// the last character.
const char* Ring_Mid(const char* text, int start, int n);
// Frees p when it is a ring string whose slot was allocated anew by its last fill
// (the slot is then empty); any other pointer is left alone.
void Ring_Release(const char* p);

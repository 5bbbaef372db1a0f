#pragma once
// Choice lists of the verification sheets whose entries a verification type may forbid:
// a forbidden entry stays in the list, in red, so the user sees what the type rules out.

// Appends entries[0..n) to the sheet's string list `list`; entry i is black when bit i
// of `allowed_bits` is set, red otherwise.
void Fill_Allowed_Entries(int list, const char* const* entries, int n, int allowed_bits);

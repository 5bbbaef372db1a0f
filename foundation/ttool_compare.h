#pragma once
// Comparators of the engineering core (qsort callbacks; they return -1, 0 or 1).

// By the first double of two records (exact comparison).
int Cmp_Double_Asc(const void* a, const void* b);
int Cmp_Double_Desc(const void* a, const void* b);
// By the second double of two records that begin with a pair of doubles.
int Cmp_Second_Double_Asc(const void* a, const void* b);
int Cmp_Second_Double_Desc(const void* a, const void* b);

// Compares two texts that end in a stamp after their last blank: integer, separator,
// integer, separator, suffix ("05.2012", "3/2019 b"). The second integer counts first,
// then the first, then the first three characters of the suffixes (missing numbers are
// 0, a missing suffix "???"). 1 when a is later, -1 when earlier, 0 when equal.
int Cmp_Version_Date(const char* a, const char* b);

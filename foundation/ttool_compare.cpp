/*
 * Gives three-way comparisons for sorting doubles and for ordering version texts. The number
 * callbacks see a record as an array of doubles and pass one element of each to Order; the
 * descending ones swap the arguments. Cmp_Version_Date parses both texts into stamps and lets the
 * first differing field decide.
 */
#include "ttool_compare.h"

#include <cstdio>
#include <cstring>

namespace {

// The difference of two truth values keeps small distances: 0.2 against 0.1 gives 1, where a
// subtraction cut to int would give 0.
int Order(double a, double b) { return (a > b) - (a < b); }
const double* Pair(const void* p) { return static_cast<const double*>(p); }

struct Stamp {
    int first = 0;
    int second = 0;
    char suffix[5] = "???";
};

// The stamp after the last blank, searched from the second-to-last character down to
// the second; without such a blank the whole text is read.
Stamp Read_Stamp(const char* text) {
    Stamp s;
    if (!text) return s;
    const int len = static_cast<int>(std::strlen(text));
    int from = 0;
    for (int i = len - 2; i >= 1; --i)
        if (text[i] == ' ') {
            from = i;
            break;
        }
    char sep1 = 0, sep2 = 0;
    char suffix[5] = {};
    const int got = std::sscanf(text + from, "%d%c%d%c%4s", &s.first, &sep1, &s.second, &sep2, suffix);
    if (got < 1) s.first = 0;
    if (got < 3) s.second = 0;
    if (got >= 5) std::memcpy(s.suffix, suffix, sizeof suffix);
    return s;
}

} // namespace

int Cmp_Double_Asc(const void* a, const void* b) { return Order(Pair(a)[0], Pair(b)[0]); }
int Cmp_Double_Desc(const void* a, const void* b) { return Order(Pair(b)[0], Pair(a)[0]); }
int Cmp_Second_Double_Asc(const void* a, const void* b) { return Order(Pair(a)[1], Pair(b)[1]); }
int Cmp_Second_Double_Desc(const void* a, const void* b) { return Order(Pair(b)[1], Pair(a)[1]); }

int Cmp_Version_Date(const char* a, const char* b) {
    const Stamp sa = Read_Stamp(a), sb = Read_Stamp(b);
    // The second number outranks the first, so "12.2011" sorts before "01.2012".
    if (sa.second != sb.second) return sa.second > sb.second ? 1 : -1;
    if (sa.first != sb.first) return sa.first > sb.first ? 1 : -1;
    const int c = std::memcmp(sa.suffix, sb.suffix, 3);
    return (c > 0) - (c < 0);
}

#include "ttool_words.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core_charset.h"
#include "counted_alloc.h"
#include "ttool_strings.h"

namespace {

// The word list keeps the spellings that the program's texts have always carried
// ("sechszehn", "dreissig").
const char* const kUnits[20] = {nullptr,        "ein",        "zwei",         "drei",       "vier",
                                "fünf"_ct,      "sechs",      "sieben",       "acht",       "neun",
                                "zehn",         "elf",        "zwölf"_ct,     "dreizehn",   "vierzehn",
                                "fünfzehn"_ct,  "sechszehn",  "siebzehn",     "achtzehn",   "neunzehn"};
const char* const kTens[10] = {nullptr,   nullptr,       "zwanzig",  "dreissig", "vierzig",
                               "fünfzig"_ct, "sechzig", "siebzig",  "achtzig",  "neunzig"};
constexpr const char* kError = "-Fehler-";

// 1..19; the standalone form of 1 is "eins".
std::string Unit_Word(unsigned k, bool standalone) {
    if (k == 1 && standalone) return "eins";
    if (k >= 1 && k <= 19) return kUnits[k];
    return kError;
}

std::string Tens_Word(unsigned t) { return t >= 2 && t <= 9 ? kTens[t] : kError; }

std::string Below_100(unsigned k, bool standalone) {
    if (k < 20) return Unit_Word(k, standalone);
    const unsigned unit = k % 10;
    if (unit == 0) return Tens_Word(k / 10);
    return Unit_Word(unit, false) + "und" + Tens_Word(k / 10);
}

std::string Below_1000(unsigned k, bool standalone) {
    const unsigned hundreds = k / 100, rest = k % 100;
    if (hundreds == 0) return Below_100(rest, standalone);
    std::string w = Unit_Word(hundreds, false) + "hundert";
    if (rest != 0) w += Below_100(rest, standalone);
    return w;
}

std::string Full_Word(unsigned n) {
    const unsigned billions = n / 1000000000u;
    const unsigned millions = n / 1000000u % 1000u;
    const unsigned thousands = n / 1000u % 1000u;
    const unsigned rest = n % 1000u;
    std::string w;
    if (billions) w += billions == 1 ? std::string("einemilliarde") : Below_100(billions, false) + "milliarden";
    if (millions) w += millions == 1 ? std::string("einemillion") : Below_1000(millions, false) + "millionen";
    if (thousands) w += Below_1000(thousands, false) + "tausend";
    if (rest) w += Below_1000(rest, true);
    return w;
}

// Longest word: 4 milliarden + 777 millionen ... stays far below this.
char number_word[256];
char capital_word[256];
char count_word[16];

struct ListBuffer {
    char* text = nullptr;
    int size = 0;
};
ListBuffer list_buffer;

} // namespace

const char* Int_List_Text(int n, const int* values) {
    long long largest = 0;
    if (n > 0 && values)
        for (int i = 0; i < n; ++i) largest = std::max(largest, std::llabs(static_cast<long long>(values[i])));
    char digits[32];
    const int width = std::snprintf(digits, sizeof digits, "%lld", largest);
    const long long needed = (n > 0 ? static_cast<long long>(n) : 0) * (width + 10) + 25;
    if (needed > list_buffer.size) {
        list_buffer.text = static_cast<char*>(Counted_Realloc(list_buffer.text, static_cast<int>(needed), 0));
        list_buffer.size = static_cast<int>(needed);
    }
    char* out = list_buffer.text;
    out[0] = '\0';
    if (n <= 0 || !values) return out;

    size_t len = 0;
    auto append = [&](const char* s) {
        const size_t l = std::strlen(s);
        std::memcpy(out + len, s, l + 1);
        len += l;
    };
    for (int i = 0; i < n; ++i) {
        std::snprintf(digits, sizeof digits, "%d", values[i]);
        append(digits);
        append(", ");
        bool in_run = false;
        while (i + 1 < n && static_cast<long long>(values[i + 1]) == static_cast<long long>(values[i]) + 1) {
            if (!in_run) {
                len -= 2; // the trailing ", " becomes " bis "
                append(" bis ");
                in_run = true;
            }
            ++i;
        }
        if (in_run) {
            std::snprintf(digits, sizeof digits, "%d", values[i]);
            append(digits);
            append(", ");
        }
    }
    len -= 2;
    out[len] = '\0';
    if (char* comma = std::strrchr(out, ',')) {
        // ", " -> " und "
        const std::string tail = comma + 2;
        std::snprintf(comma, static_cast<size_t>(list_buffer.size) - static_cast<size_t>(comma - out), " und %s",
                      tail.c_str());
    }
    return out;
}

const char* Number_Word(unsigned n) {
    if (n == 0) return Copy_String_Bounded(capital_word, "Null", sizeof capital_word);
    Copy_String_Bounded(capital_word, Full_Word(n).c_str(), sizeof capital_word);
    capital_word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital_word[0])));
    return capital_word;
}

const char* Number_Word_Lower(unsigned n) {
    return Copy_String_Bounded(number_word, Full_Word(n).c_str(), sizeof number_word);
}

const char* Count_Word(int n) {
    static const char* const kWords[10] = {"keiner", "einer", "zwei",   "drei", "vier",
                                           "fünf"_ct, "sechs", "sieben", "acht", "neun"};
    if (n >= 0 && n <= 9) return Copy_String_Bounded(count_word, kWords[n], sizeof count_word);
    std::snprintf(count_word, sizeof count_word, "%d", n);
    return count_word;
}

/*
 * Prints load combinations as a table whose main column spells out the factors and cases of each
 * one. Lqt_Factor_Table_Init allocates the arrays, the caller fills them in,
 * Lqt_Factor_Table_Print builds the texts and the columns, and Lqt_Factor_Table_Free releases the
 * arrays. Each print also stores its factorisation texts in one static buffer, which serves as the
 * cells of the table column and as the source for Lqt_Factor_Text. As copies, these texts outlive
 * the freed table.
 */
#include "lqt_factor_table.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core_charset.h"
#include "counted_alloc.h"
#include "lqt_codes.h"
#include "lqt_number.h"
#include "lqt_records.h"
#include "lqt_table.h"

namespace {

constexpr unsigned kFactorFlags = 882;       // no padding, trailing zeros dropped
constexpr int kTextMinimum = 10;             // widest and longest text start here
constexpr int kTextMaximum = 75;
constexpr int kNameStride = 30;              // bytes of a name or situation cell
constexpr int kManyCombinations = 10;        // flags 640 before a longer table
constexpr int kFactorFlagsBefore = 640;
constexpr int kFactorFlagsAfter = 896;
constexpr unsigned kTableFlags = LQT_TABLE_NO_UNITS;
constexpr int kColumnRecords = 7;
const char* const kUnknown = "???";

// The factorisation texts of the last table, stride bytes each.
struct Last_Texts {
    // One flat block instead of separate strings, because a text column takes a cell pointer and a
    // stride.
    std::vector<char> texts;
    int stride = 0;
    int count = 0;
};

Last_Texts& Last() {
    static Last_Texts t;
    return t;
}

std::string Factor(double value) {
    char text[32];
    formatNumber(value, kFactorFlags, 20, 5, 2, text);
    // The raised dot stands as the multiplication sign, and the regular code after it ends the
    // superscript before the case name follows.
    return std::string(text) + LQT_IC_SUPERSCRIPT "." LQT_IC_REGULAR ""_ct;
}

std::string Case_Name(const LQT_FACTOR_TABLE& t, int i) {
    if (t.case_name) {
        // The function receives the position of the case, not its number; without a function,
        // position 2 with number 3 becomes "Lf3".
        const char* name = t.case_name(i);
        return name ? name : kUnknown;
    }
    return "Lf" + std::to_string(t.case_numbers[i]);
}

// Each case not yet taken opens a group and collects the later cases with the same factors. With
// first factors 1.35, 1.35, 1.5 and second factors 1, case 0 takes case 1 along, case 1 is then
// skipped, and case 2 forms its own group.
std::string Factorisation(const LQT_FACTOR_TABLE& t, const LQT_FACTOR_COMBINATION& c) {
    const int n = t.case_count;
    std::vector<char> taken(static_cast<size_t>(std::max(n, 0)), 0);
    std::string text;
    for (int o = 0; o < n; ++o) {
        const double f1 = c.factor1[o], f2 = c.factor2[o];
        if (taken[o] || f1 == 0.0 || f2 == 0.0 || t.case_numbers[o] == -1) continue;
        std::vector<int> group{o};
        taken[o] = 1;
        for (int j = o + 1; j < n; ++j) {
            // A zero factor needs no test here, since f1 and f2 are both non-zero. The comparison
            // is exact, so factors that differ only by rounding end up in separate groups.
            if (t.case_numbers[j] == -1 || c.factor1[j] != f1 || c.factor2[j] != f2) continue;
            group.push_back(j);
            taken[j] = 1;
        }
        if (f1 != 1.0) text += Factor(f1);
        if (f2 != 1.0) text += Factor(f2);
        const bool brackets = group.size() > 1 && !(f1 == 1.0 && f2 == 1.0);
        if (brackets) text += "(";
        for (size_t g = 0; g < group.size(); ++g) text += (g ? "+" : "") + Case_Name(t, group[g]);
        if (brackets) text += ")";
        text += "+";
    }
    // Every group ends with a plus sign, so the last one is dropped. A combination whose cases are
    // all left out gives an empty text.
    if (!text.empty()) text.pop_back();
    return text;
}

// The factorisation texts of every combination, kept with the stride of the longest
// (cut to it); returns the display width of the widest.
int Keep_Texts(const LQT_FACTOR_TABLE& t) {
    const int m = std::max(t.combination_count, 0);
    std::vector<std::string> texts;
    int widest = kTextMinimum, longest = kTextMinimum;
    for (int i = 0; i < m; ++i) {
        texts.push_back(Factorisation(t, t.combinations[i]));
        // Display width and byte length are tracked separately, because the inline codes take up
        // bytes in the cell. The 1 added to the length is for the terminating zero.
        widest = std::max(widest, MT_String_Length(texts.back().c_str()) + 1);
        longest = std::max(longest, static_cast<int>(texts.back().size()) + 1);
    }
    Last_Texts& last = Last();
    last.stride = std::min(longest, kTextMaximum);
    last.count = m;
    // Filling with zeros terminates every cell, since std::string::copy writes no terminator. At
    // the largest stride of 75, a cell holds 74 bytes of text.
    last.texts.assign(static_cast<size_t>(m) * last.stride, '\0');
    for (int i = 0; i < m; ++i)
        texts[i].copy(&last.texts[static_cast<size_t>(i) * last.stride],
                      std::min<size_t>(texts[i].size(), static_cast<size_t>(last.stride - 1)));
    return std::min(widest, kTextMaximum);
}

// A text column of 30-byte cells; returns its width (widest text + 1).
int Names(const std::vector<std::string>& names, std::vector<char>& cells) {
    // Names are cut to 29 bytes so that the last byte of each cell stays zero; the width is
    // measured on the cut text.
    cells.assign(names.size() * kNameStride, '\0');
    int widest = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        names[i].copy(&cells[i * kNameStride], std::min<size_t>(names[i].size(), kNameStride - 1));
        widest = std::max(widest, MT_String_Length(&cells[i * kNameStride]));
    }
    return widest + 1;
}

void Text_Column(LQT_COLUMN& c, const char* title, int width, int stride, const char* cells) {
    std::snprintf(c.title, sizeof c.title, "%s", title);
    std::snprintf(c.kind, sizeof c.kind, "TXT");
    c.width = width;
    // For a text column the decimals field carries the cell stride. Only the cell pointer is
    // stored, so the buffer must live until the table has been written.
    c.decimals = stride;
    c.values = cells;
}

} // namespace

void Lqt_Factor_Table_Init(int n, int m, LQT_FACTOR_TABLE* table) {
    if (!table) return;
    // Negative counts are treated as 0. The structure is then overwritten without freeing
    // anything, so a table already in use must go through Lqt_Factor_Table_Free first.
    n = std::max(n, 0);
    m = std::max(m, 0);
    *table = LQT_FACTOR_TABLE{};
    table->no_names = 1;
    table->case_count = n;
    table->combination_count = m;
    if (n > 0) {
        table->case_numbers = static_cast<int*>(Counted_Calloc(n * static_cast<int>(sizeof(int))));
        for (int i = 0; i < n; ++i) table->case_numbers[i] = i + 1;
    }
    if (m > 0)
        table->combinations = static_cast<LQT_FACTOR_COMBINATION*>(
            Counted_Calloc(m * static_cast<int>(sizeof(LQT_FACTOR_COMBINATION))));
    // Without cases no factor arrays are made, and their pointers stay null.
    for (int i = 0; i < m && n > 0; ++i) {
        const std::vector<double> ones(static_cast<size_t>(n), 1.0);
        Counted_Double_Array(n, &table->combinations[i].factor1, ones.data());
        Counted_Double_Array(n, &table->combinations[i].factor2, ones.data());
    }
}

void Lqt_Factor_Table_Free(LQT_FACTOR_TABLE* table) {
    if (!table) return;
    // The factor arrays must go before the array that holds their pointers. The combination names
    // are not freed; they remain the caller's.
    for (int i = 0; table->combinations && i < table->combination_count; ++i) {
        Counted_Free_Double(&table->combinations[i].factor1);
        Counted_Free_Double(&table->combinations[i].factor2);
    }
    Counted_Free(table->combinations);
    Counted_Free(table->case_numbers);
    table->combinations = nullptr;
    table->case_numbers = nullptr;
    table->case_count = 0;
    table->combination_count = 0;
    table->situation_name = nullptr;
    table->case_name = nullptr;
}

void Lqt_Factor_Table_Print(FILE* file, LQT_FACTOR_TABLE* table) {
    if (!table) return;
    const int m = std::max(table->combination_count, 0);
    // Done before the file is tested, so Lqt_Factor_Text has its texts even when nothing is
    // written.
    const int widest = Keep_Texts(*table);
    // Declared outside the blocks that fill them, because the columns point into these buffers
    // until LqtTabelle returns.
    std::vector<char> names, situations;
    int names_width = 0, situations_width = 0;
    if (!table->no_names) {
        std::vector<std::string> texts;
        for (int i = 0; i < m; ++i) texts.push_back(table->combinations[i].name ? table->combinations[i].name : kUnknown);
        names_width = Names(texts, names);
    }
    if (!table->no_situations) {
        std::vector<std::string> texts;
        for (int i = 0; i < m; ++i) {
            const char* s = table->situation_name ? table->situation_name(table->combinations[i].situation) : nullptr;
            texts.push_back(s ? s : kUnknown);
        }
        situations_width = Names(texts, situations);
    }
    if (file) {
        if (m > kManyCombinations) LQT_setFlags(file, kFactorFlagsBefore);
        LQT_COLUMN* columns = nullptr;
        Lqt_Alloc_Columns(kColumnRecords, &columns);
        // Counts the columns in use: 2 with names and situations both off, 4 with both on.
        int n = 0;
        LQT_COLUMN& number = columns[n++];
        std::snprintf(number.title, sizeof number.title, "LK");
        std::snprintf(number.kind, sizeof number.kind, "ZZ");
        number.width = 3;
        number.decimals = 0;
        if (!table->no_names) Text_Column(columns[n++], "Bezeichnung", names_width, kNameStride, names.data());
        if (!table->no_situations)
            Text_Column(columns[n++], "Bemessungssit.", situations_width, kNameStride, situations.data());
        Text_Column(columns[n++], "Faktorisierung", widest, Last().stride, Last().texts.data());
        const unsigned flags = table->extra_fields ? kTableFlags | LQT_TABLE_EXTRA_FIELDS : kTableFlags;
        LqtTabelle(file, n, m, columns, nullptr, nullptr, 0, flags, nullptr, nullptr, 0, nullptr);
        Lqt_Free_Columns(&columns);
    }
    LQT_setFlags(file, kFactorFlagsAfter);
}

const char* Lqt_Factor_Text(int i) {
    const Last_Texts& last = Last();
    // The returned pointer leads into the shared buffer, so it holds only until the next print.
    if (i < 0 || i >= last.count) return kUnknown;
    return &last.texts[static_cast<size_t>(i) * last.stride];
}

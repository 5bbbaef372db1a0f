// German number words, count words and integer list texts.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core_charset.h"
#include "ttool_words.h"

// Compares German texts built from integers with their exact spelling: lists with runs, number
// words in two letter cases, and counts. The functions return plain character pointers that are
// not freed here, and the two number word forms must not overwrite each other. Expected texts are
// written out in full, so a changed separator or ending shows at once.
TEST(IntListText, RunsAndTheLastSeparator) {
    // A run needs each value to be one more than its predecessor, and two values suffice: 1, 2, 5,
    // 6, 9 splits into 1-2, 5-6 and 9. Commas join the groups except before the last. INT_MAX
    // followed by INT_MIN must not count as a run, which a wrapping addition of 1 would make it.
    struct Case {
        std::vector<int> values;
        const char* expect;
    } cases[] = {
        {{1, 2, 3, 5}, "1 bis 3 und 5"},
        {{4, 9}, "4 und 9"},
        {{7}, "7"},
        {{1, 2, 3}, "1 bis 3"},
        {{1, 2, 5, 6, 9}, "1 bis 2, 5 bis 6 und 9"},
        {{3, 2, 1}, "3, 2 und 1"}, // descending values are no run
        {{-2, -1, 0}, "-2 bis 0"},
        {{5, 5}, "5 und 5"},
        {{1, 3, 5, 7}, "1, 3, 5 und 7"},
        {{INT_MAX - 1, INT_MAX, INT_MIN}, "2147483646 bis 2147483647 und -2147483648"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(Int_List_Text(static_cast<int>(c.values.size()), c.values.data()), c.expect);
}

TEST(IntListText, EmptyListsGiveTheEmptyText) {
    const int v[] = {1};
    EXPECT_STREQ(Int_List_Text(0, v), "");
    EXPECT_STREQ(Int_List_Text(-3, v), "");
    EXPECT_STREQ(Int_List_Text(2, nullptr), "");
}

TEST(IntListText, ALongListFitsItsBuffer) {
    // 200 values without runs: every value and separator must fit (ASan watches).
    std::vector<int> v;
    // The values are all even, so no two differ by 1. Many, such as -1000000002, take 11
    // characters, the widest an int can be.
    for (int i = 0; i < 200; ++i) v.push_back(i * 2 * (i % 2 ? -1 : 1) - 1000000000);
    const std::string text = Int_List_Text(static_cast<int>(v.size()), v.data());
    // First and last find agree when " und " occurs once; the next check rules out that both found
    // nothing.
    EXPECT_EQ(text.find(" und "), text.rfind(" und "));
    EXPECT_NE(text.find(" und "), std::string::npos);
}

TEST(NumberWord, GermanWordsWithCapitalFirstLetter) {
    // The rows cover the forms of one: "eins" at the end, "ein" before hundert and tausend, "eine"
    // before million and milliarde. From two on, the large units take the plural. The last row is
    // the largest 32-bit value, read in groups as 4, 294, 967 and 295.
    struct Case {
        unsigned n;
        const char* expect;
    } cases[] = {
        {0, "Null"},
        {1, "Eins"},
        {2, "Zwei"},
        {12, "Zwölf"_ct},
        {16, "Sechszehn"}, // the spelling the program's texts have always carried
        {21, "Einundzwanzig"},
        {30, "Dreissig"},
        {55, "Fünfundfünfzig"_ct},
        {99, "Neunundneunzig"},
        {100, "Einhundert"},
        {101, "Einhunderteins"},
        {110, "Einhundertzehn"},
        {1000, "Eintausend"},
        {1001, "Eintausendeins"},
        {1100, "Eintausendeinhundert"},
        {21000, "Einundzwanzigtausend"},
        {101000, "Einhunderteintausend"},
        {1000000, "Einemillion"},
        {2000000, "Zweimillionen"},
        {1000001, "Einemillioneins"},
        {1000000000, "Einemilliarde"},
        {4294967295u, "Viermilliardenzweihundertvierundneunzigmillionen"
                      "neunhundertsiebenundsechzigtausendzweihundertfünfundneunzig"_ct},
    };
    for (const Case& c : cases) EXPECT_STREQ(Number_Word(c.n), c.expect) << c.n;
}

TEST(NumberWord, LowerCaseFormHasNoNull) {
    EXPECT_STREQ(Number_Word_Lower(21), "einundzwanzig");
    EXPECT_STREQ(Number_Word_Lower(1), "eins");
    EXPECT_STREQ(Number_Word_Lower(0), "");
    // The two forms keep separate buffers.
    const char* upper = Number_Word(3);
    // Both pointers are fetched before either is compared; with a common buffer, upper would show
    // the second word.
    const char* lower = Number_Word_Lower(4);
    EXPECT_STREQ(upper, "Drei");
    EXPECT_STREQ(lower, "vier");
}

TEST(CountWord, WordsUpToNineThenDigits) {
    const char* words[] = {"keiner", "einer", "zwei", "drei", "vier", "fünf"_ct, "sechs", "sieben", "acht", "neun"};
    // The array index is the count itself. One is "einer" here, not "eins" as in the number words.
    for (int i = 0; i <= 9; ++i) EXPECT_STREQ(Count_Word(i), words[i]) << i;
    EXPECT_STREQ(Count_Word(10), "10");
    // A negative count falls outside the words and is written in digits with its sign.
    EXPECT_STREQ(Count_Word(-1), "-1");
}

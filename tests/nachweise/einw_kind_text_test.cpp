/*
 * Checks the description Einw_Kind_Text gives for an action's kind and category. The text also
 * depends on the global Einw_View_Standard, which the tests set before they call. One test walks a
 * table of standard, kind and category; the other looks at the encoded bytes and the greatest
 * length under standard 0.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core_charset.h"
#include "einw_kind_text.h"
#include "einwirkungen.h"

namespace {

struct Case {
    int standard, kind, category;
    const char* text;
};

TEST(EinwKindText, TextsByViewStandard) {
    // A combination without a description still yields a printable text, not a null pointer.
    const char* unknown = "????????";
    // The same kind reads differently by standard: kind 7 is "Erdbebenlast" under 0 and 5 but
    // unknown under 1 to 4. Under standard 1 the category decides even for kind 3, so category 7
    // gives the snow loads. Under standard 0, categories 0 and 12 lie just outside the range for
    // kind 2 and are unknown.
    const Case cases[] = {
        // DIN 1055-100 / Eurocode: everything in full
        {0, 1, 0, "ständige Lasten"_ct},
        {0, 2, 1, "veränderliche Nutzlasten in Wohn-, Büroräumen"_ct},
        {0, 2, 7, "veränderliche Schneelasten"_ct},
        {0, 2, 8, "veränderliche Windlasten"_ct},
        {0, 2, 11, "sonstige veränderliche Einwirkungen"_ct},
        {0, 2, 0, unknown},
        {0, 2, 12, unknown},
        {0, 3, 0, "Flüssigkeitsdruck/Maschinenlasten (γ=1.35)"_ct},
        {0, 4, 9, "Zwang aus Temperatur"},
        {0, 4, 10, "Zwang aus Baugrundsetzungen"},
        {0, 4, 11, "Zwang aus sonstigen Einwirkungen"},
        {0, 4, 1, unknown},
        {0, 5, 0, "Vorspannung"},
        {0, 6, 0, "Sonderlast für außergewöhnliche Bemessungssituation"_ct},
        {0, 7, 0, "Erdbebenlast"},
        {0, 0, 1, unknown},
        // Eurocode
        {1, 2, 3, "veränderliche Nutzlasten in Lagerräumen"_ct},
        {1, 3, 7, "veränderliche Schneelasten"_ct},
        {1, 4, 4, "sonstige veränderliche Einwirkungen"_ct},
        {1, 5, 10, "sonstige veränderliche Einwirkungen"_ct},
        {1, 2, 0, unknown},
        {1, 6, 0, "Sonderlast für außergewöhnliche Bemessungssituation"_ct},
        {1, 7, 0, unknown},
        // DIN 18800
        {2, 1, 0, "ständige Lasten"_ct},
        {2, 4, 9, "veränderliche Lasten"_ct},
        {2, 6, 0, "Sonderlast für außergewöhnliche Bemessungssituation"_ct},
        {2, 7, 0, unknown},
        // DIN 1045 (1988)
        {3, 3, 0, "veränderliche Lasten"_ct},
        {3, 4, 0, "Zwangslasten"},
        {3, 6, 0, "veränderliche Lasten"_ct},
        {3, 7, 0, unknown},
        // DIN 1052 (1988)
        {4, 6, 0, "veränderliche Lasten"_ct},
        {4, 7, 0, unknown},
        {4, 0, 0, unknown},
        // DIN 1072 / bridges: the full descriptions of standard 0
        {5, 2, 8, "veränderliche Windlasten"_ct},
        {5, 4, 10, "Zwang aus Baugrundsetzungen"},
        {5, 6, 0, "Sonderlast für außergewöhnliche Bemessungssituation"_ct},
        {5, 7, 0, "Erdbebenlast"},
        {5, 0, 0, unknown},
    };
    for (const Case& c : cases) {
        // The standard is no parameter of the call, so it has to be set first. It keeps the last
        // row's 5 after the loop, which is why the next test sets its own.
        Einw_View_Standard = c.standard;
        EXPECT_STREQ(Einw_Kind_Text(c.kind, c.category), c.text) << c.standard << "/" << c.kind << "/" << c.category;
    }
}

TEST(EinwKindText, CoreBytesAndLongestText) {
    Einw_View_Standard = 0;
    // γ is the byte 0xC0, ä 0x84 in the core character set.
    const char* liquid = Einw_Kind_Text(3, 0);
    EXPECT_NE(std::strchr(liquid, '\xC0'), nullptr);
    // Index 3 is the "ä" of "veränderliche". Without the cast a signed char would be negative and
    // never equal 0x84.
    EXPECT_EQ(static_cast<unsigned char>(Einw_Kind_Text(2, 1)[3]), 0x84u);
    size_t longest = 0;
    // Both ranges run past the described values, so the unknown text is measured too.
    for (int kind = 0; kind <= 8; ++kind)
        for (int category = 0; category <= 12; ++category)
            longest = std::max(longest, std::strlen(Einw_Kind_Text(kind, category)));
    // Equality, not an upper bound: the constant must follow when the longest text grows or
    // shrinks. It counts bytes without the terminating zero, so a buffer needs one more.
    EXPECT_EQ(longest, static_cast<size_t>(EINW_KIND_TEXT_MAX));
}

} // namespace

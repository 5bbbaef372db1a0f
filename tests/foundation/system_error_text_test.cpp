// The system's words in the German messages: a file's name as the system spells it, in
// the core's bytes.
#include <gtest/gtest.h>

#include <string>

#include "system_error_text.h"

namespace {

// Each character of a UTF-8 name is its core byte; one that the core lacks, a control
// character and a byte that is no UTF-8 are each one '?' (the name keeps its length in
// characters, and nothing of it shows as another letter: "Projekt +£" was shown for
// "Projekt Ü", the two bytes of Ü read as core bytes).
TEST(SystemPathText, AUtf8NameShowsAsTyped) {
    struct Case {
        const char* what;
        std::string utf8;
        std::string core;
    };
    const Case cases[] = {
        {"ASCII stays", "/home/statik/Einwirkungen.dat", "/home/statik/Einwirkungen.dat"},
        {"umlauts and sharp s", "/Projekt \xC3\x9C/Stra\xC3\x9F" "e \xC3\xA4\xC3\xB6\xC3\xBC",
         "/Projekt \x9A/Stra\xE1" "e \x84\x94\x81"},
        {"a character the core lacks", "Halle \xE2\x82\xAC 3", "Halle ? 3"},  // €
        {"a character beyond the plane", "a\xF0\x9F\x98\x80" "b", "a?b"},
        {"a control character", "a\tb", "a?b"},
        {"a lone lead byte", "a\xC3", "a?"},
        {"a lone continuation byte", "a\x9C" "b", "a?b"},
        {"an overlong form", "a\xC0\xAF" "b", "a??b"},
    };
    for (const Case& c : cases) EXPECT_EQ(System_Path_Text(c.utf8), c.core) << c.what;
}

} // namespace

// String tools: blank escaping, bounded copies, trimming, collapsing, searching,
// word splitting and the ring of temporary strings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "ttool_ring.h"
#include "ttool_strings.h"

// Checks the text helpers on byte level: the results, what is left in the buffer, and who owns
// returned memory. Functions that edit in place get writable arrays, never literals. Results of
// the collapsing, replacing and splitting calls come from the heap and are freed here, whereas
// ring texts belong to a rotating set of eight slots and stay valid until their slot comes round
// again. The ring keeps its position between calls, so the number of fills in its tests matters.
TEST(ProtectBlanks, EscapesBlankLineFeedAndCarriageReturnAndRestoresThem) {
    char text[] = "Holz C24\n";
    // The result is the text length, 4 + 1 + 3 + 1 = 9; one byte replaces one byte, so the buffer
    // never has to grow.
    EXPECT_EQ(Protect_Blanks(text), 9);
    // The literal is split because C is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(std::string(text), std::string("Holz\xFE" "C24\xFD"));
    EXPECT_EQ(Unprotect_Blanks(text), 9);
    EXPECT_STREQ(text, "Holz C24\n");

    char all[] = " a\r\nb ";
    Protect_Blanks(all);
    EXPECT_EQ(std::string(all), std::string("\xFE" "a\xFC\xFD" "b\xFE"));
    EXPECT_EQ(std::strpbrk(all, " \r\n"), nullptr); // one token for " %s"
    Unprotect_Blanks(all);
    EXPECT_STREQ(all, " a\r\nb ");
    EXPECT_EQ(Protect_Blanks(nullptr), 0);
    EXPECT_EQ(Unprotect_Blanks(nullptr), 0);
}

TEST(CopyStringBounded, WritesExactlyNBytesWithZeroFill) {
    struct Case {
        const char* src;
        unsigned n;
        const char* expect; // n bytes
    } cases[] = {
        {"abcdef", 4, "abc\0"},
        {"abcdef", 1, "\0"},
        {"ab", 6, "ab\0\0\0\0"},
        {"abc", 4, "abc\0"},
    };
    for (const Case& c : cases) {
        char dst[16];
        // The X filling makes untouched bytes visible. The largest n is 6, so dst[n] lies inside
        // the 16 bytes.
        std::memset(dst, 'X', sizeof dst);
        EXPECT_EQ(Copy_String_Bounded(dst, c.src, c.n), dst);
        // At most n - 1 characters are copied and the rest is zeros: "abcdef" with n = 4 gives
        // "abc" and a NUL. Comparing n bytes also checks the fill behind the terminator, which a
        // string comparison would not see.
        EXPECT_EQ(std::memcmp(dst, c.expect, c.n), 0) << c.src << " n=" << c.n;
        EXPECT_EQ(dst[c.n], 'X') << "wrote beyond n for " << c.src;
    }
}

TEST(CopyStringBounded, NullArgumentsOrZeroLengthLeaveTheDestination) {
    char dst[4] = {'X', 'X', 'X', 'X'};
    Copy_String_Bounded(dst, nullptr, 4);
    Copy_String_Bounded(dst, "ab", 0);
    EXPECT_EQ(Copy_String_Bounded(nullptr, "ab", 4), nullptr);
    // The array has no terminator, hence the explicit length.
    EXPECT_EQ(std::string(dst, 4), "XXXX");
}

TEST(StripTrailing, BlanksAndWhiteSpace) {
    char a[] = "ab  ";
    EXPECT_EQ(Strip_Trailing_Blanks(a), 2);
    EXPECT_STREQ(a, "ab");
    char empty[] = "";
    EXPECT_EQ(Strip_Trailing_Blanks(empty), 0);
    char blanks[] = "   ";
    EXPECT_EQ(Strip_Trailing_Blanks(blanks), 3);
    EXPECT_STREQ(blanks, "");
    char tab[] = "ab\t";
    // A tab is not a blank to this function, so nothing is removed; the result counts removed
    // characters.
    EXPECT_EQ(Strip_Trailing_Blanks(tab), 0);

    // Blanks become NULs, a line feed is stepped over and stays.
    char w[] = "ab \n ";
    // The result is the index of the last character that is not white space, here 'b' at 1, and
    // not a count. Consequently a text of nothing but blanks gives -1.
    EXPECT_EQ(Strip_Trailing_White(w), 1);
    // Positions 2 and 4 become NUL while the line feed stays at 3, so as a string the text ends
    // after "ab".
    EXPECT_EQ(std::memcmp(w, "ab\0\n\0", 5), 0);
    char none[] = "  ";
    EXPECT_EQ(Strip_Trailing_White(none), -1);
    EXPECT_EQ(Strip_Trailing_White(nullptr), 0);
}

TEST(CollapseWhiteSpace, EveryRunBecomesOneBlank) {
    char* c = Collapse_White_Space(" a \t\n b  c");
    ASSERT_NE(c, nullptr);
    // A leading run also shrinks to one blank and is not trimmed away.
    EXPECT_STREQ(c, " a b c");
    std::free(c);
    EXPECT_EQ(Collapse_White_Space(nullptr), nullptr);

    char text[] = "x\t\ty \n";
    char* end = Collapse_White_Space_In_Place(text);
    EXPECT_STREQ(text, "x y ");
    // The returned pointer addresses the new terminator, so end - text is the new length, 4.
    EXPECT_EQ(end, text + 4);
    EXPECT_EQ(Collapse_White_Space_In_Place(nullptr), nullptr);
}

TEST(PadToLength, PadsOrCuts) {
    // The caller provides room for the target length plus the terminator, here 6 of the 8 bytes.
    char a[8] = "ab";
    Pad_To_Length(a, 5);
    EXPECT_STREQ(a, "ab   ");
    char b[8] = "abcdef";
    Pad_To_Length(b, 3);
    EXPECT_STREQ(b, "abc");
}

TEST(ReplaceCharByText, ReplacesEveryOccurrence) {
    int count = -1;
    const char* text = "a.b.c";
    // Two replacements each add one character, so the result needs 5 + 2 = 7 characters and cannot
    // reuse the original buffer.
    const char* r = Replace_Char_By_Text(text, ".", "::", &count);
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(r, "a::b::c");
    EXPECT_NE(r, text);
    std::free(const_cast<char*>(r));

    // With a count of 0 the result must not be freed, since it is the caller's own text.
    const char* same = Replace_Char_By_Text(text, "x", "yy", &count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(same, text); // nothing to replace: the text itself

    const char* removed = Replace_Char_By_Text("a.b", ".", "", &count);
    EXPECT_STREQ(removed, "ab");
    std::free(const_cast<char*>(removed));
    EXPECT_EQ(Replace_Char_By_Text(nullptr, ".", "", &count), nullptr);
}

TEST(FindTextFrom, PositionsFromTheStart) {
    // Positions count from the start of the text, not from the offset: from 2 on, "bc" is found at
    // 4. Offset 6 is the terminator of "abcabc" and gives -1, but an offset past it gives 0, which
    // looks like a hit at the start, so a caller has to keep the offset within the text.
    struct Case {
        unsigned offset;
        const char* pattern;
        int expect;
    } cases[] = {{0, "bc", 1}, {2, "bc", 4}, {5, "bc", -1}, {6, "bc", -1}, {7, "bc", 0}, {0, "x", -1}};
    for (const Case& c : cases) EXPECT_EQ(Find_Text_From(c.offset, "abcabc", c.pattern), c.expect) << c.offset;
}

TEST(SplitWords, WordsAreRunsOfNonWhiteSpace) {
    char text[] = " 12  3.5\t8 ";
    EXPECT_EQ(Count_Words(text), 3);
    int count = 0;
    char** words = nullptr;
    ASSERT_EQ(Split_Words(text, &count, &words), 1);
    ASSERT_EQ(count, 3);
    EXPECT_STREQ(words[0], "12");
    EXPECT_STREQ(words[1], "3.5");
    EXPECT_STREQ(words[2], "8");
    // The caller owns every word and also the array, so the words go first while the array can
    // still be read.
    for (int i = 0; i < count; ++i) std::free(words[i]);
    std::free(words);

    char blanks[] = "  \t ";
    // The marker 77 tells an untouched count from one set to 0.
    count = 77;
    words = nullptr;
    EXPECT_EQ(Split_Words(blanks, &count, &words), 0);
    EXPECT_EQ(count, 77); // outputs untouched
    EXPECT_EQ(words, nullptr);
    EXPECT_EQ(Count_Words(nullptr), 0);
}

TEST(Ring, LeftRightMid) {
    EXPECT_STREQ(Ring_Left("Holzbau", 4), "Holz");
    EXPECT_STREQ(Ring_Left("Holz", 10), "Holz");
    EXPECT_STREQ(Ring_Left("Holz", -1), "");
    EXPECT_STREQ(Ring_Right("Holzbau", 3), "bau");
    EXPECT_STREQ(Ring_Right("bau", 10), "bau");
    // The start counts from 0, and a length reaching past the end is cut to what is there.
    EXPECT_STREQ(Ring_Mid("Holzbau", 4, 10), "bau");
    EXPECT_STREQ(Ring_Mid("Holzbau", 1, 2), "ol");
    EXPECT_STREQ(Ring_Mid("Holz", 3, 5), "z");
    EXPECT_EQ(Ring_Mid("Holz", 4, 1), nullptr); // start beyond the last character
}

TEST(Ring, EightSlotsInTurnThenTheFirstIsReused) {
    const char* first = Ring_Left("slot0", 5);
    const char* seen[7];
    // Adding i to the literal starts one letter further on, so each fill stores a different
    // letter.
    for (int i = 0; i < 7; ++i) seen[i] = Ring_Left("abcdefg" + i, 1);
    EXPECT_STREQ(first, "slot0"); // still valid after seven further fills
    for (int i = 0; i < 7; ++i) EXPECT_NE(seen[i], first);
    const char* again = Ring_Left("x", 1); // the ring is back at the first slot
    EXPECT_EQ(again, first);               // shorter text: the string is reused
    EXPECT_STREQ(first, "x");
}

TEST(Ring, ReleaseFreesOnlyAFreshlyAllocatedSlot) {
    const char* p = Ring_Left("a fairly long text", 18); // slot 0, allocated anew
    // Seven fills plus the next one complete the round of eight and lead back to the slot of p.
    for (int i = 0; i < 7; ++i) Ring_Left("y", 1);
    const char* reused = Ring_Left("short", 5); // slot 0 again, reused in place
    ASSERT_EQ(reused, p);
    Ring_Release(reused); // reused slot: nothing happens
    EXPECT_STREQ(reused, "short");

    for (int i = 0; i < 7; ++i) Ring_Left("z", 1);
    // These 25 characters do not fit the string made for 18, which forces a new allocation and
    // makes the slot releasable.
    const char* fresh = Ring_Left("a text longer than before", 25); // reallocated
    Ring_Release(fresh);                                              // freed, slot empty
    // A pointer that belongs to no slot has to be ignored; freeing a literal would be undefined
    // behaviour.
    Ring_Release("not a ring string");
    for (int i = 0; i < 7; ++i) Ring_Left("w", 1);
    EXPECT_STREQ(Ring_Left("after release", 13), "after release"); // the slot is filled anew
}

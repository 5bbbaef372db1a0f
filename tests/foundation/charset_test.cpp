// The core character set: every byte's character, every slot's byte, and the literal
// helper that turns UTF-8 source text into core bytes at compile time.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <type_traits>

#include "core_charset.h"

using core_charset::Decode_Byte;
using core_charset::Encode_Char;
using core_charset::Has_Exact_Byte;

namespace {

// The character of every byte 0x80..0xFF, written out by hand: code page 850 with the
// own symbol slots (∥ ⊥ ⇒ U+0089 ⌀ • ≤ ≤ ≅ ⁴ ³), the Greek slots, the decode-only bytes
// (0xB0 Θ, 0xB5 Ζ, 0xB9 Ζ, 0xDA φ, 0xF3 ≤, 0xFC ³) and the approximations of the box
// graphics (0xB4 ¦, 0xC3/0xCE +, 0xC4/0xCD -, 0xDB/0xDC/0xFE _, 0xFF blank).
const char16_t* const kHighHalf[8] = {
    u"Çüéâäà∥⊥⇒\u0089èï⌀ìÄÅ",
    u"ÉæÆôöòûùÿÖÜø£Ø×ƒ",
    u"ΑΒΧΔΕΦΓΖΙΘΚ½¼ΝΟΠ",
    u"ΘΡΣΤ¦ΖΩΞΨΖαβχδεφ",
    u"γηι+-λμνοπθρσ-+¤",
    u"ωξψζυκτΛΜΥφ__¦Ì•",
    u"ÓßÔÒõÕµþÞÚÛÙýÝ¯´",
    u"\u00AD±≤≤¶§÷≅°⁴³¹³²_ ",
};

char16_t Expected_Decode(int b) {
    if (b >= 0x80) return kHighHalf[(b - 0x80) / 16][(b - 0x80) % 16];
    switch (b) {
    case 0x0F: return u'¤';
    case 0x14: return u'¶';
    case 0x15: return u'§';
    default: return static_cast<char16_t>(b);
    }
}

} // namespace

TEST(CoreCharset, EveryByteDecodesToItsCharacter) {
    for (int row = 0; row < 8; ++row) ASSERT_EQ(std::char_traits<char16_t>::length(kHighHalf[row]), 16u) << row;
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(static_cast<int>(Decode_Byte(static_cast<unsigned char>(b))), static_cast<int>(Expected_Decode(b)))
            << "byte 0x" << std::hex << b;
}

TEST(CoreCharset, EverySlotEncodesToItsByte) {
    struct Case { char32_t c; int byte; };
    const Case cases[] = {
        // own symbol slots
        {U'∥', 0x86}, {U'⊥', 0x87}, {U'⇒', 0x88}, {0x0089, 0x89}, {U'⌀', 0x8C}, {U'•', 0xDF},
        {U'≤', 0xF2}, {U'≅', 0xF7}, {U'⁴', 0xF9}, {U'³', 0xFA},
        // signs that keep their code page 850 byte
        {U'°', 0xF8}, {U'±', 0xF1}, {U'²', 0xFD}, {U'½', 0xAB}, {U'¼', 0xAC},
        // Greek capitals
        {U'Α', 0xA0}, {U'Β', 0xA1}, {U'Χ', 0xA2}, {U'Δ', 0xA3}, {U'Ε', 0xA4}, {U'Φ', 0xA5},
        {U'Γ', 0xA6}, {U'Ζ', 0xA7}, {U'Ι', 0xA8}, {U'Θ', 0xA9}, {U'Κ', 0xAA}, {U'Ν', 0xAD},
        {U'Ο', 0xAE}, {U'Π', 0xAF}, {U'Ρ', 0xB1}, {U'Σ', 0xB2}, {U'Τ', 0xB3}, {U'Ω', 0xB6},
        {U'Ξ', 0xB7}, {U'Ψ', 0xB8}, {U'Λ', 0xD7}, {U'Μ', 0xD8}, {U'Υ', 0xD9},
        // Greek small letters
        {U'α', 0xBA}, {U'β', 0xBB}, {U'χ', 0xBC}, {U'δ', 0xBD}, {U'ε', 0xBE}, {U'φ', 0xBF},
        {U'γ', 0xC0}, {U'η', 0xC1}, {U'ι', 0xC2}, {U'λ', 0xC5}, {U'μ', 0xC6}, {U'ν', 0xC7},
        {U'ο', 0xC8}, {U'π', 0xC9}, {U'θ', 0xCA}, {U'ρ', 0xCB}, {U'σ', 0xCC}, {U'ω', 0xD0},
        {U'ξ', 0xD1}, {U'ψ', 0xD2}, {U'ζ', 0xD3}, {U'υ', 0xD4}, {U'κ', 0xD5}, {U'τ', 0xD6},
        // letters and signs through code page 850
        {U'ä', 0x84}, {U'Ä', 0x8E}, {U'ö', 0x94}, {U'Ö', 0x99}, {U'ü', 0x81}, {U'Ü', 0x9A},
        {U'ß', 0xE1}, {U'¤', 0xCF}, {U'¶', 0xF4}, {U'§', 0xF5}, {U'é', 0x82}, {U'Ç', 0x80},
        {U'ƒ', 0x9F}, {U'µ', 0xE6}, {U'×', 0x9E}, {U'÷', 0xF6},
        // characters whose code page 850 byte is taken by a slot: they keep that byte
        {U'ë', 0x89}, {U'å', 0x86}, {U'®', 0xA9}, {U'©', 0xB8}, {U'¾', 0xF3}, {U'ã', 0xC6},
        // ASCII unchanged
        {U'A', 'A'}, {U'~', '~'}, {U'\t', '\t'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Encode_Char(c.c), c.byte) << "U+" << std::hex << static_cast<int>(c.c);
}

TEST(CoreCharset, Windows1252SpecialsMapAsTheTableSays) {
    struct Case { char32_t c; int byte; };
    const Case cases[] = {
        {U'€', 0x80}, {0x0081, 0x81}, {U'ˆ', 0x88}, {0x008D, 0x8D}, {U'Ž', 0x8E}, {0x008F, 0x8F},
        {0x0090, 0x90}, {U'˜', 0x98}, {U'™', 0x99}, {0x009D, 0x9D}, {U'ž', 0x9E},
        {U'‚', ','}, {U'„', ','}, {U'…', '_'}, {U'—', '_'}, {U'†', 0xFD}, {U'‡', 0xFC},
        {U'‰', '%'}, {U'Š', 'S'}, {U'š', 's'}, {U'‹', '<'}, {U'›', '>'}, {U'Œ', 'O'}, {U'œ', 'o'},
        {U'‘', 0x60}, {U'’', 0x27}, {U'“', 0x22}, {U'”', 0x22}, {U'–', '-'}, {U'Ÿ', 'Y'},
        {0x00A0, ' '}, {U'·', 0xDF},
        // • is Windows-1252 0x95, but its own slot comes first
        {U'•', 0xDF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Encode_Char(c.c), c.byte) << "U+" << std::hex << static_cast<int>(c.c);
}

TEST(CoreCharset, CharactersWithoutAByteHaveNone) {
    // capital Eta, final sigma, an accented Greek letter, ≥, a CJK character, and
    // control codes that Windows-1252 cannot hold
    for (char32_t c : {char32_t{0x0397}, char32_t{0x03C2}, char32_t{0x03AC}, char32_t{0x2265},
                       char32_t{0x4E2D}, char32_t{0x0080}, char32_t{0x0086}})
        EXPECT_EQ(Encode_Char(c), -1) << "U+" << std::hex << static_cast<int>(c);
}

TEST(CoreCharset, ExactlyTheDecodeOnlyAndApproximatedBytesDoNotComeBack) {
    const std::set<int> one_way = {0xB0, 0xB5, 0xB9, 0xDA, 0xF3, 0xFC,                 // decode only
                                   0x0F, 0x14, 0x15, 0xB4, 0xC3, 0xCE, 0xC4, 0xCD,    // approximations
                                   0xDB, 0xDC, 0xFE, 0xFF};
    for (int b = 1; b < 256; ++b) {
        const bool back = Encode_Char(Decode_Byte(static_cast<unsigned char>(b))) == b;
        EXPECT_EQ(back, !one_way.count(b)) << "byte 0x" << std::hex << b;
    }
}

// ---- the literal helper ----

namespace {

template <core_charset::detail::Utf8Text S>
concept Encodable =
    requires { typename std::integral_constant<size_t, core_charset::detail::Encode_Literal(S.chars).size>; };

// A character that would not come back unchanged does not compile.
static_assert(Encodable<"ständige Lasten γ ψ Ψ ≤ ² ³ ° ⌀ ⇒ ∥ ⊥ •">);
static_assert(!Encodable<"≥">);
static_assert(!Encodable<"€">);  // would come back as Ç
static_assert(!Encodable<"ë">);  // would come back as U+0089
static_assert(!Encodable<"Η">);  // capital Eta has no slot
static_assert(!Encodable<"¾">);  // would come back as ≤
static_assert(!Encodable<"\u00A0">);

} // namespace

TEST(CoreLiteral, Utf8SourceArrivesAsCoreBytes) {
    struct Case { const char* got; const char* want; };
    const Case cases[] = {
        {"γψΨäß²"_ct, "\xC0\xD2\xB8\x84\xE1\xFD"},
        {"ständige Lasten"_ct, "st\x84ndige Lasten"},
        {"d≤4 dürfen"_ct, "d\xF2" "4 d\x81rfen"},
        {"Θ θ ⌀ °"_ct, "\xA9 \xCA \x8C \xF8"},
        {""_ct, ""},
        // raw bytes spliced in by name
        {CT_BYTE_INLINE_CODE "b%s"_ct, "\xCE" "b%s"},
        {"d" CT_BYTE_LE_DECODE "4"_ct, "d\xF3" "4"},
        {CT_BYTE_QUOTE_OPEN "x.dat" CT_BYTE_QUOTE_CLOSE ""_ct, "\xAE" "x.dat\xAF"},
        {CT_BYTE_PSI_AS_CAPITAL CT_BYTE_THETA_ALT CT_BYTE_GE_LIST ""_ct, "\xB8\xB0\xF2"},
    };
    for (const auto& c : cases) EXPECT_STREQ(c.got, c.want);
}

TEST(CoreLiteral, NamedByteConstantsMatchTheirLiterals) {
    EXPECT_EQ(CT_BYTE_INLINE_CODE ""_ct[0], BYTE_INLINE_CODE);
    EXPECT_EQ(CT_BYTE_QUOTE_OPEN ""_ct[0], BYTE_QUOTE_OPEN);
    EXPECT_EQ(CT_BYTE_QUOTE_CLOSE ""_ct[0], BYTE_QUOTE_CLOSE);
    EXPECT_EQ(CT_BYTE_PSI_AS_CAPITAL ""_ct[0], BYTE_PSI_AS_CAPITAL);
    EXPECT_EQ(CT_BYTE_THETA_ALT ""_ct[0], BYTE_THETA_ALT);
    EXPECT_EQ(CT_BYTE_GE_LIST ""_ct[0], BYTE_GE_LIST);
    EXPECT_EQ(CT_BYTE_LE_DECODE ""_ct[0], BYTE_LE_DECODE);
}

TEST(CoreLiteral, LiteralAndRuntimeTableAgree) {
    // The same characters as a core literal and as UTF-16: each byte of the literal
    // decodes to its character and encodes back to itself.
    constexpr const char* text =
        "Çüéâäà∥⊥⇒èï⌀ìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒΑΒΧΔΕΦΓΖΙΘΚ½¼ΝΟΠΡΣΤΩΞΨαβχδεφγηιλμνοπθρσωξψζυκτΛΜΥ•ÓßÔÒõÕµþÞÚÛÙýÝ¯´±≤¶§÷≅°⁴³¹²"_ct;
    const std::u16string chars =
        u"Çüéâäà∥⊥⇒èï⌀ìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒΑΒΧΔΕΦΓΖΙΘΚ½¼ΝΟΠΡΣΤΩΞΨαβχδεφγηιλμνοπθρσωξψζυκτΛΜΥ•ÓßÔÒõÕµþÞÚÛÙýÝ¯´±≤¶§÷≅°⁴³¹²";
    ASSERT_EQ(std::strlen(text), chars.size());
    for (size_t i = 0; i < chars.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        EXPECT_EQ(Decode_Byte(b), chars[i]) << i;
        EXPECT_EQ(Encode_Char(chars[i]), b) << i;
    }
}

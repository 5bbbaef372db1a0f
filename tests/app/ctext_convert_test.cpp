// Conversion between the core's 8-bit text and Qt strings.
#include <gtest/gtest.h>

#include <QString>
#include <cstdlib>
#include <string>

#include "core_charset.h"
#include "ctext_convert.h"

namespace {

// QString_to_CText as a std::string, the heap copy released.
std::string To_C(const QString& s) {
    // A null result counts as a failure but still gives an empty string, so a loop over cases goes
    // on to the next one; free accepts null.
    char* c = QString_to_CText(s);
    EXPECT_NE(c, nullptr);
    std::string out = c ? c : "";
    std::free(c);
    return out;
}

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

} // namespace

TEST(CTextConvert, NullAndEmpty) {
    EXPECT_TRUE(CText_to_QString(nullptr).isEmpty());
    EXPECT_TRUE(CText_to_QString("").isEmpty());
    char* c = QString_to_CText(QString());
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c, "");
    std::free(c);
    EXPECT_TRUE(QString_Through_CText(QString()).isEmpty());
}

// Byte 0 is left out because it would end the text passed as c_str(). Byte b therefore stands at
// index b - 1 of the result, and 255 characters are expected.
TEST(CTextConvert, EveryByteGivesExactlyOneCharacter) {
    std::string all;
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    const QString q = CText_to_QString(all.c_str());
    ASSERT_EQ(q.size(), 255);
    for (int b = 1; b < 256; ++b)
        EXPECT_EQ(q.at(b - 1).unicode(), core_charset::Decode_Byte(static_cast<unsigned char>(b)))
            << "byte 0x" << std::hex << b;
}

TEST(CTextConvert, DecodesCoreTexts) {
    struct Case { const char* core; const char* shown; };
    // Some literals are split because a hex escape takes in every hex digit that follows: "\xF3"
    // "4" is the byte 0xF3 and a 4, while "\xF34" would be one escape too large for a char.
    const Case cases[] = {
        {"st\x84ndige Lasten", "ständige Lasten"},
        {"Schrauben mit d\xF3" "4 d\x81rfen nur in NKL 1", "Schrauben mit d≤4 dürfen nur in NKL 1"},
        {"\xCE" "bFehler", "+bFehler"},  // the report's inline code shows as "+"
        {"\xB0 \xA9", "Θ Θ"},
        {"\x80\x9F", "Çƒ"},
        {"\xFC\xFA\xFD", "³³²"},
        {"a\xFF" "b", "a b"},
    };
    for (const auto& c : cases) EXPECT_EQ(CText_to_QString(c.core), U(c.shown)) << c.shown;
}

TEST(CTextConvert, EncodesWidgetTexts) {
    struct Case { const char* typed; const char* core; };
    const Case cases[] = {
        {"ständige Lasten", "st\x84ndige Lasten"},
        {"Ä", "\x8E"},
        {"≤", "\xF2"},
        {"ΒΧΔΘ", "\xA1\xA2\xA3\xA9"},
        {"³²°", "\xFA\xFD\xF8"},
        {"ë", "\x89"},
        {"€„", "\x80,"},
        {"γψΨ", "\xC0\xD2\xB8"},
        {"„Zitat“ – Ende…", ",Zitat\" - Ende_"},
        {"\xC2\xA0x", " x"},               // no-break space
        {"·•", "\xDF\xDF"},
        {"≥", "?"},                        // no byte: the codec's substitute
        {"中文", "??"},
        {"a\xF0\x9F\x98\x80" "b", "a?b"},  // a character beyond the BMP is one character
    };
    for (const auto& c : cases) EXPECT_EQ(To_C(U(c.typed)), std::string(c.core)) << c.typed;
}

// A QString stores its length and can hold a NUL in the middle, whereas the 8-bit text ends at the
// first one, so "cd" is lost.
TEST(CTextConvert, TextEndsAtItsFirstNul) {
    QString s = U("ab");
    s.append(QChar(0));
    s.append(U("cd"));
    EXPECT_EQ(To_C(s), "ab");
}

// Encoding and decoding are not exact inverses. "€" is encoded as byte 0x80, and that byte decodes
// to "Ç", so the user sees a different character come back.
TEST(CTextConvert, ThroughCTextShowsWhatTheCoreKeeps) {
    struct Case { const char* typed; const char* shown; };
    const Case cases[] = {
        {"ständige Lasten", "ständige Lasten"},
        {"Ä", "Ä"},
        {"≤", "≤"},
        {"ΒΧΔ", "ΒΧΔ"},
        {"ë", "\xC2\x89"},       // comes back as the control code U+0089
        {"€", "Ç"},
        {"„", ","},
        {"¾", "≤"},
        {"Position 3: Decke über EG", "Position 3: Decke über EG"},
    };
    for (const auto& c : cases) EXPECT_EQ(QString_Through_CText(U(c.typed)), U(c.shown)) << c.typed;
}

TEST(CTextConvert, EveryCharacterWithASlotComesBackUnchanged) {
    int checked = 0;
    for (int b = 1; b < 256; ++b) {
        const QChar c(core_charset::Decode_Byte(static_cast<unsigned char>(b)));
        // A byte is skipped when its character is encoded as another byte: 0xF3 decodes to "≤",
        // but "≤" is encoded as 0xF2.
        if (core_charset::Encode_Char(c.unicode()) != b) continue; // decode-only and approximations
        const QString one(c);
        EXPECT_EQ(To_C(one), std::string(1, static_cast<char>(b))) << "byte 0x" << std::hex << b;
        EXPECT_EQ(QString_Through_CText(one), one) << "byte 0x" << std::hex << b;
        ++checked;
    }
    // 18 of the 255 bytes are skipped, which leaves 237. The count is needed because a character
    // that lost its slot would only be skipped above and fail nothing.
    EXPECT_EQ(checked, 255 - 18);
}

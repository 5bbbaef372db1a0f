// What a field keeps of a typed text: the bytes stored, what every window shows of them,
// and what the field says at once about the characters it cannot keep.
#include <gtest/gtest.h>

#include <string>

#include "core_charset.h"
#include "ttool_strings.h"
#include "typed_text.h"

namespace {

const QString kNote = QStringLiteral("Nicht speicherbare Zeichen werden ersetzt: ");

struct Case {
    const char* what;
    QString typed;
    Text_Field field;
    std::string bytes;
    QString shown;
    QString note;  // after kNote; empty: the field keeps every character
};

TEST(TypedText, EachFieldKeepsWhatItCanAndSaysWhatItStoresInstead) {
    const Case cases[] = {
        {"guillemets in a quoted text", QStringLiteral("Wind »A«"), Text_Field::Quoted, "Wind \"A\"",
         QStringLiteral("Wind \"A\""), QStringLiteral("»→\"  «→\"")},
        {"the annex name of the observation", QStringLiteral("Test »Lux« „Zitat“ – äöüß"), Text_Field::Quoted,
         "Test \"Lux\" ,Zitat\" - \x84\x94\x81\xE1", QStringLiteral("Test \"Lux\" ,Zitat\" - äöüß"),
         QStringLiteral("»→\"  «→\"  „→,  “→\"  –→-")},
        {"symbols and Greek letters with a byte of their own", QStringLiteral("γ ψ ≤ ² Ä"), Text_Field::Quoted,
         "\xC0 \xD2 \xF2 \xFD \x8E", QStringLiteral("γ ψ ≤ ² Ä"), QString()},
        {"the Greek letters on the quote bytes", QStringLiteral("Π Ο"), Text_Field::Quoted, "\" \"",
         QStringLiteral("\" \""), QStringLiteral("Π→\"  Ο→\"")},
        {"an apostrophe in a name of the managers", QStringLiteral("Wind 'A' »B«"), Text_Field::Name,
         "Wind `A` \"B\"", QStringLiteral("Wind `A` \"B\""), QStringLiteral("'→`  »→\"  «→\"")},
        {"an apostrophe in another quoted text", QStringLiteral("Wind 'A'"), Text_Field::Quoted, "Wind 'A'",
         QStringLiteral("Wind 'A'"), QString()},
        {"the same in a token", QStringLiteral("Π Ο"), Text_Field::Token, "\xAF \xAE", QStringLiteral("Π Ο"), QString()},
        {"guillemets in a token", QStringLiteral("»A«"), Text_Field::Token, "\"A\"", QStringLiteral("\"A\""),
         QStringLiteral("»→\"  «→\"")},
        {"the bytes of a token's line ends", QStringLiteral("m² ‡"), Text_Field::Token, "m2 3", QStringLiteral("m2 3"),
         QStringLiteral("²→2  ‡→3")},
        {"a control character of the core", QStringLiteral("Citroën"), Text_Field::Quoted, "Citro?n",
         QStringLiteral("Citro?n"), QStringLiteral("ë→?")},
        // The core's conversion gives € the byte of Ç and ñ that of the Greek Ε: the code
        // page lacks both.
        {"characters the code page lacks", QStringLiteral("5 € Peña ™"), Text_Field::Quoted, "5 ? Pe?a ?",
         QStringLiteral("5 ? Pe?a ?"), QStringLiteral("€→?  ñ→?  ™→?")},
        {"a line break and a tab pasted into a name", QStringLiteral("Wind\nlinks\tOst"), Text_Field::Name,
         "Wind?links?Ost", QStringLiteral("Wind?links?Ost"), QStringLiteral("Zeilenumbruch→?  Tabulator→?")},
        {"a carriage return and other control characters", QString::fromUtf16(u"a\r\n\x01\x7F\x0B b", 8),
         Text_Field::Quoted, "a????? b", QStringLiteral("a????? b"),
         QStringLiteral("Zeilenumbruch→?  Steuerzeichen→?")},
        {"a tab in a token", QStringLiteral("BSP\t5s"), Text_Field::Token, "BSP?5s", QStringLiteral("BSP?5s"),
         QStringLiteral("Tabulator→?")},
        {"a control character in a Latin-1 text", QStringLiteral("A\tB\nC"), Text_Field::Latin1, "A?B?C",
         QStringLiteral("A?B?C"), QStringLiteral("Tabulator→?  Zeilenumbruch→?")},
        // A text of several lines keeps its line feeds; a Windows line end is one line feed.
        {"line ends in a text of several lines", QStringLiteral("Zeile 1\r\nZeile 2\nZ\t€ »3«"), Text_Field::Lines,
         "Zeile 1\nZeile 2\nZ?? \"3\"", QStringLiteral("Zeile 1\nZeile 2\nZ?? \"3\""),
         QStringLiteral("Tabulator→?  €→?  »→\"  «→\"")},
        {"a lone carriage return in a text of several lines", QStringLiteral("a\rb"), Text_Field::Lines, "a?b",
         QStringLiteral("a?b"), QStringLiteral("Zeilenumbruch→?")},
        {"an ellipsis the core shows as its plain character", QStringLiteral("a…b"), Text_Field::Quoted, "a_b",
         QStringLiteral("a_b"), QStringLiteral("…→_")},
        {"a character without a byte", QStringLiteral("A╬B"), Text_Field::Quoted, "A?B", QStringLiteral("A?B"),
         QStringLiteral("╬→?")},
        {"a character beyond the Basic Multilingual Plane", QString::fromUtf8("a\xF0\x9F\x98\x80" "b"),
         Text_Field::Quoted, "a?b", QStringLiteral("a?b"), QString::fromUtf8("\xF0\x9F\x98\x80→?")},
        {"each character named once", QStringLiteral("„a“ „b“"), Text_Field::Quoted, ",a\" ,b\"",
         QStringLiteral(",a\" ,b\""), QStringLiteral("„→,  “→\"")},
        {"a Latin-1 text keeps the guillemets", QStringLiteral("»Lux« äö"), Text_Field::Latin1, "\xBBLux\xAB \xE4\xF6",
         QStringLiteral("»Lux« äö"), QString()},
        {"a Latin-1 text takes the core's plain characters", QStringLiteral("„Zitat“ – 5 €"), Text_Field::Latin1,
         ",Zitat\" - 5 ?", QStringLiteral(",Zitat\" - 5 ?"), QStringLiteral("„→,  “→\"  –→-  €→?")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Typed_Text_Bytes(c.typed, c.field), c.bytes);
        EXPECT_EQ(Typed_Text_Shown(c.typed, c.field), c.shown);
        EXPECT_EQ(Typed_Text_Note(c.typed, c.field), c.note.isEmpty() ? QString() : kNote + c.note);
    }
    // The text ends at a NUL.
    EXPECT_EQ(Typed_Text_Bytes(QString::fromUtf16(u"a\0b", 3), Text_Field::Quoted), "a");
}

// A quoted text never holds a quote byte and a token never holds the bytes of its blanks
// and line ends, whatever is typed: every character of the Basic Multilingual Plane.
TEST(TypedText, NoTypedCharacterGivesAByteItsFieldReserves) {
    for (char32_t c = 1; c < 0x10000; ++c) {
        if (c >= 0xD800 && c < 0xE000) continue;
        const QString typed(QChar(static_cast<char16_t>(c)));
        const std::string quoted = Typed_Text_Bytes(typed, Text_Field::Quoted);
        ASSERT_EQ(quoted.size(), 1u) << static_cast<unsigned>(c);
        EXPECT_EQ(Quoted_Text_Byte(quoted[0]), quoted[0]) << static_cast<unsigned>(c);
        const std::string token = Typed_Text_Bytes(typed, Text_Field::Token);
        ASSERT_EQ(token.size(), 1u);
        EXPECT_EQ(Token_Text_Byte(token[0]), token[0]) << static_cast<unsigned>(c);
        // What is stored shows as what the note says, and nothing stored shows as another
        // character than typed: a control character or one the code page lacks is '?'.
        for (Text_Field field : {Text_Field::Quoted, Text_Field::Name, Text_Field::Token, Text_Field::Lines, Text_Field::Latin1}) {
            const QString note = Typed_Text_Note(typed, field);
            const QString shown = Typed_Text_Shown(typed, field);
            if (shown == typed) {
                EXPECT_TRUE(note.isEmpty()) << static_cast<unsigned>(c);
                continue;
            }
            EXPECT_TRUE(note.endsWith(QChar(0x2192) + shown)) << static_cast<unsigned>(c);
            const char16_t s = shown.at(0).unicode();
            EXPECT_TRUE(s == u'?' || (s >= 0x20 && s < 0x7F)) << static_cast<unsigned>(c) << " shown as " << static_cast<unsigned>(s);
        }
    }
}

// The writers hold the line for texts that were not typed (an import, another program's
// file): a quoted text or a text block never holds a byte that ends its line or shows
// as nothing, a token never one that ends it; the core's symbols on bytes below the
// blank (¤ ¶ §) are characters and stay.
TEST(TypedText, WritersReplaceEveryControlByte) {
    struct Byte_Case {
        char byte, quoted, token;
    };
    const Byte_Case cases[] = {
        {'\n', '?', '\n'},  {'\r', '?', '\r'},          // a token protects its line ends
        {'\t', '?', '?'},    {'\x01', '?', '?'},          // 0x01 is a line feed inside a text block
        {'\x7F', '?', '?'},  {'\x89', '?', '?'},          // DEL; the control slot of code page 850's ë
        {'\x0F', '\x0F', '\x0F'}, {'\x14', '\x14', '\x14'}, {'\x15', '\x15', '\x15'},  // ¤ ¶ §
        {'\xAE', '"', '\xAE'}, {'\x84', '\x84', '\x84'}, {'A', 'A', 'A'},
    };
    for (const Byte_Case& c : cases) {
        EXPECT_EQ(Quoted_Text_Byte(c.byte), c.quoted) << static_cast<int>(static_cast<unsigned char>(c.byte));
        EXPECT_EQ(Token_Text_Byte(c.byte), c.token) << static_cast<int>(static_cast<unsigned char>(c.byte));
    }
}


// The remarks of a report: their file keeps every character, the report prints core
// bytes in which the quote bytes and the inline-code byte mean something else. The
// note speaks of the report, not of what is stored.
TEST(TypedText, AReportTextSaysWhatTheReportPrintsInstead) {
    const QString typed = QStringLiteral("»Nord« „Q“ – Ende: γ ≤ ² Ä");
    EXPECT_EQ(Typed_Text_Bytes(typed, Text_Field::Report), "\"Nord\" ,Q\" - Ende: \xC0 \xF2 \xFD \x8E");
    EXPECT_EQ(Typed_Text_Note(typed, Text_Field::Report),
              QStringLiteral("Im Bericht werden ersetzt: »→\"  «→\"  „→,  “→\"  –→-"));
    EXPECT_EQ(Typed_Text_Note(QStringLiteral("Zeile 1\nZeile 2 äöü"), Text_Field::Report), QString());
    // Whatever is typed, no report byte starts a code or a quoted text, and no control
    // byte but the line feed that ends a line of the remarks reaches the report.
    EXPECT_EQ(Typed_Text_Bytes(QStringLiteral("a\tb\r\nc"), Text_Field::Report), "a?b\nc");
    for (char32_t c = 1; c < 0x10000; ++c) {
        if (c >= 0xD800 && c < 0xE000) continue;
        const std::string b = Typed_Text_Bytes(QString(QChar(static_cast<char16_t>(c))), Text_Field::Report);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_NE(b[0], BYTE_INLINE_CODE) << static_cast<unsigned>(c);
        if (c != '\n') {
            EXPECT_EQ(Quoted_Text_Byte(b[0]), b[0]) << static_cast<unsigned>(c);
        }
    }
}

}  // namespace

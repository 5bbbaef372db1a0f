#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "test_support.h"
#include "txb_string.h"

namespace {

std::string Written(const char* text) {
    return j7test::Written([text](FILE* f) { Write_TXB_String(f, text); });
}

// Reads one block from the bytes; "(null)" when the reader gives no text.
std::string Read_Back(const std::string& bytes) {
    j7test::TextFile file(bytes);
    char* text = Read_TXB_String(file.get());
    std::string result = text ? text : "(null)";
    std::free(text);
    return result;
}

std::string Chunk(const std::string& body) { return "\xAE" + body + "\xAF\n"; }

TEST(TxbString, BlocksAsWritten) {
    const std::string hundred(100, 'x');
    const std::string text250 = std::string(100, 'a') + std::string(100, 'b') + std::string(50, 'c');
    struct Case {
        const char* name;
        std::string text;
        std::string bytes;
    };
    const Case cases[] = {
        {"line feed as 0x01", "ab\ncd", "TXB5\n" + Chunk("ab\x01" "cd")},
        {"exactly one chunk", hundred, "TXB100\n" + Chunk(hundred)},
        {"chunks of 100, 100, 50", text250,
         "TXB250\n" + Chunk(std::string(100, 'a')) + Chunk(std::string(100, 'b')) + Chunk(std::string(50, 'c'))},
        {"empty text", "", "TXB0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Written(c.text.c_str()), c.bytes);
        EXPECT_EQ(Read_Back(c.bytes), c.text.empty() ? "(null)" : c.text);
    }
    EXPECT_EQ(Written(nullptr), "TXB0\n");
}

// A quote byte of the text would end its chunk early (the rest of the chunk's line lost,
// the block damaged): it is written as the double quote, and the block reads back whole.
TEST(TxbString, AQuoteByteOfTheTextIsWrittenAsTheDoubleQuote) {
    const std::string text = "Auflager \xAF" "A\xAE beachten";
    const std::string bytes = Written(text.c_str());
    EXPECT_EQ(bytes, "TXB21\n" + Chunk("Auflager \"A\" beachten"));
    j7test::TextFile file(bytes + " -1\n");
    bool damaged = true;
    char* read = Read_TXB_String_In_Lines(file.get(), &damaged);
    EXPECT_FALSE(damaged);
    EXPECT_STREQ(read, "Auflager \"A\" beachten");
    std::free(read);
    EXPECT_EQ(file.Rest(), "\n -1\n");
}

TEST(TxbString, ReaderSkipsOnlyBlanksAndLineFeedsBeforeTheBlock) {
    EXPECT_EQ(Read_Back("\n\n  TXB2\n" + Chunk("ok")), "ok");
    EXPECT_EQ(Read_Back("\tTXB2\n" + Chunk("ok")), "(null)");
    EXPECT_EQ(Read_Back("\rTXB2\n" + Chunk("ok")), "(null)");
    EXPECT_EQ(Read_Back("TXB-4\n" + Chunk("ok")), "(null)");
    EXPECT_EQ(Read_Back("TXA2\n" + Chunk("ok")), "(null)");
}

TEST(TxbString, DamagedBlocksNeverFillMoreThanTheirLength) {
    // Ended early: the text read so far; without any chunk no text.
    EXPECT_EQ(Read_Back("TXB8\n" + Chunk("abcd")), "abcd");
    EXPECT_EQ(Read_Back("TXB8\nabcd"), "(null)");
    EXPECT_EQ(Read_Back("TXB8\n" + Chunk("")), "(null)");
    EXPECT_EQ(Read_Back("TXB3\n" + Chunk(std::string("\0ab", 3))), "(null)"); // a text ends at a NUL
    // A chunk longer than announced is cut at the announced length (under ASan: no
    // byte beyond the buffer).
    EXPECT_EQ(Read_Back("TXB3\n" + Chunk(std::string(200, 'z'))), "zzz");
    EXPECT_EQ(Read_Back("TXB5\n" + Chunk("abc") + Chunk("defgh")), "abcde");
    // A damaged length: the text that is there, in a buffer grown as it was read.
    EXPECT_EQ(Read_Back("TXB2147483647\n" + Chunk("abc")), "abc");
    std::string long_text;
    for (int i = 0; i < 30; ++i) long_text += std::string(100, static_cast<char>('a' + i % 26));
    std::string blocks = "TXB3000\n";
    for (int i = 0; i < 30; ++i) blocks += Chunk(long_text.substr(100 * i, 100));
    EXPECT_EQ(Read_Back(blocks), long_text);
}

// The reader for blocks inside a shared data file's sections: a block never reaches
// past its lines. What it gives, whether it met damage, and what is left in the file
// (the damage stays on its line: the line feed behind it is not consumed).
TEST(TxbString, ABlockInASectionStopsAtItsLineAndSaysWhereItIsDamaged) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;  // "(null)": no text
        bool damaged;
        std::string rest;  // the bytes left unread
    };
    const std::string hundred(100, 'x');
    const Case cases[] = {
        {"as written", "TXB5\n" + Chunk("ab\x01" "cd") + " -1\n", "ab\ncd", false, "\n -1\n"},
        {"two chunks", "TXB102\n" + Chunk(hundred) + Chunk("yz"), hundred + "yz", false, "\n"},
        {"blanks before the block and in its length line", "\n  TXB 2\n" + Chunk("ok"), "ok", false, "\n"},
        {"no text", "TXB0\n -1\n", "(null)", false, "\n -1\n"},
        {"a negative length", "TXB-3\n -1\n", "(null)", false, "\n -1\n"},
        {"the quote left open, another program's lines behind it",
         "TXB5\xAENotiz\nHOLZBAU-DATEN \xAE" "Dach\xAF -1 -1\n  2 4 6\n", "(null)", true,
         "\xAENotiz\nHOLZBAU-DATEN \xAE" "Dach\xAF -1 -1\n  2 4 6\n"},
        {"the second quote left open", "TXB8\n" + Chunk("abcd") + "\xAE" "efgh\n -1\n", "(null)", true,
         Chunk("abcd") + "\xAE" "efgh\n -1\n"},
        {"the file ends in the quote", "TXB5\n\xAENot", "(null)", true, "\xAENot"},
        {"a chunk missing", "TXB8\n" + Chunk("abcd") + " -1\n", "(null)", true, Chunk("abcd") + " -1\n"},
        {"the second chunk missing", "TXB108\n" + Chunk(hundred) + " -1\n", hundred, true, "-1\n"},
        // Every chunk but the last is written full, and the last holds the rest: a chunk
        // of another length is the line of whatever follows where the block's chunks
        // were lost, and the block ends before it, not even taking a line that holds one
        // quoted token (another program's name, an empty text).
        {"a short chunk before another program's name", "TXB9\n" + Chunk("Notiz") + Chunk("Dach") + " -1\n",
         "(null)", true, Chunk("Notiz") + Chunk("Dach") + " -1\n"},
        {"a short chunk before an empty quote", "TXB9\n" + Chunk("Notiz") + Chunk("") + Chunk("nachweis.def"), "(null)",
         true, Chunk("Notiz") + Chunk("") + Chunk("nachweis.def")},
        {"chunks on lines that end in CR LF", "TXB103\r\n\xAE" + hundred + "\xAF\r\n\xAE" "abc\xAF \r\n -1\r\n",
         hundred + "abc", false, " \r\n -1\r\n"},
        // Lines ended with CR LF (a file written on Windows) read as with LF.
        {"a block on lines ended with CR LF", "\r\nTXB105\r\n\xAE" + hundred + "\xAF\r\n\xAE" "abcde\xAF\r\n -1\r\n",
         hundred + "abcde", false, "\r\n -1\r\n"},
        {"an empty block on a line ended with CR LF", " \r\nTXB0\r\nSnow: 0\r\n", "(null)", false, "\r\nSnow: 0\r\n"},
        {"a short chunk with a carriage return behind it", "TXB9\n\xAENotiz\xAF \r\n" + Chunk("XEINW_GLOBAL"), "(null)",
         true, "\xAENotiz\xAF \r\n" + Chunk("XEINW_GLOBAL")},
        {"a full chunk, then the short last one", "TXB103\n" + Chunk(hundred) + Chunk("abc") + Chunk("Dach"),
         hundred + "abc", false, "\n" + Chunk("Dach")},
        {"a full chunk, then a short one with text missing", "TXB110\n" + Chunk(hundred) + Chunk("abc") + Chunk("Dach"),
         hundred, true, Chunk("abc") + Chunk("Dach")},
        // The block's last whole chunk is exactly 100 bytes and the rest is lost: the next
        // line holds one token of another program's section, shorter than the rest.
        {"the last whole chunk full, the rest lost", "TXB250\n" + Chunk(hundred) + Chunk(hundred) + Chunk("XEINW_GLOBAL") + " 1\n",
         hundred + hundred, true, Chunk("XEINW_GLOBAL") + " 1\n"},
        {"the last whole chunk full, a longer line behind it",
         "TXB150\n" + Chunk(hundred) + Chunk(std::string(80, 'y')) + " 1\n", hundred, true,
         Chunk(std::string(80, 'y')) + " 1\n"},
        {"a chunk longer than a chunk", "TXB250\n" + Chunk(std::string(150, 'z')) + Chunk(hundred), "(null)", true,
         Chunk(std::string(150, 'z')) + Chunk(hundred)},
        {"no chunk at all", "TXB8\n", "(null)", true, ""},
        {"a NUL byte in a chunk", "TXB5\n" + Chunk(std::string("ab\0cd", 5)) + " -1\n", "(null)", true,
         Chunk(std::string("ab\0cd", 5)) + " -1\n"},
        {"a chunk longer than announced", "TXB3\n" + Chunk("abcdef"), "(null)", true, Chunk("abcdef")},
        {"the length on the next line", "TXB\n5\n" + Chunk("abcde"), "(null)", true, "\n5\n" + Chunk("abcde")},
        {"no length line", " -1\n", "(null)", true, "-1\n"},
        {"a length beyond the integers", "TXB99999999999\n" + Chunk("a"), "(null)", true,
         "9\n" + Chunk("a")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        j7test::TextFile file(c.bytes);
        bool damaged = !c.damaged;
        char* text = Read_TXB_String_In_Lines(file.get(), &damaged);
        EXPECT_EQ(text ? std::string(text) : "(null)", c.text);
        std::free(text);
        EXPECT_EQ(damaged, c.damaged);
        EXPECT_EQ(file.Rest(), c.rest);
    }
}

} // namespace

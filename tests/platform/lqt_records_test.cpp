#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "lqt_records.h"
#include "platform_record.h"
#include "test_support.h"

namespace {

// Runs the calls on a fresh list file and returns what they wrote.
std::string Written(const std::function<void(FILE*)>& calls) {
    j7test::TempDir dir;
    const std::string path = dir.file("list.lqt");
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return "<cannot open>";
    LQT_newFile();
    calls(f);
    std::fclose(f);
    return j7test::Read_File(path);
}

} // namespace

TEST(LqtRecords, EachRecordIsAKeywordLineAndItsArguments) {
    struct Case {
        const char* what;
        std::function<int(FILE*)> call;
        const char* want;
    };
    const Case cases[] = {
        {"flags after opening the report", [](FILE* f) { return LQT_setFlags(f, 640); }, "#SETFLAGS\n640\n"},
        {"flags around a table", [](FILE* f) { return LQT_setFlags(f, 896); }, "#SETFLAGS\n896\n"},
        {"high flag bits", [](FILE* f) { return LQT_setFlags(f, 0x8000000); }, "#SETFLAGS\n134217728\n"},
        {"layout", [](FILE* f) { return LQT_setLayout(f, 4113); }, "#SETLAYOUT\n4113\n"},
        {"bookmark without name", [](FILE* f) { return LQT_setBookmark(f, 17, nullptr); }, "#SETBOOKMARK\n17\n"},
        {"chapter bookmark", [](FILE* f) { return LQT_setBookmark(f, 1, "Ergebnisse"); },
         "#SETBOOKMARK\n1 \xAE" "Ergebnisse\xAF\n"},
        // A numbered heading's name starts with the heading marker 0xCE 0x40 and keeps it.
        {"heading bookmark", [](FILE* f) { return LQT_setBookmark(f, 16, "\xCE@1 Eingabedaten"); },
         "#SETBOOKMARK\n16 \xAE\xCE@1 Eingabedaten\xAF\n"},
        {"empty name", [](FILE* f) { return LQT_setBookmark(f, 0, ""); }, "#SETBOOKMARK\n0 \xAE\xAF\n"},
        // A line break would end the record early: it becomes a blank.
        {"name with line break", [](FILE* f) { return LQT_setBookmark(f, 0, "a\nb\r"); },
         "#SETBOOKMARK\n0 \xAE" "a b \xAF\n"},
        {"move up", [](FILE* f) { return LQT_setYPositionCM(f, 1, -0.5f); }, "#SETYPOSITION\n1 -0.5\n"},
        {"move below pair", [](FILE* f) { return LQT_setYPositionCM(f, 4, 0.0f); }, "#SETYPOSITION\n4 0\n"},
        // The float argument is written with six significant digits, not its binary tail.
        {"move by a float", [](FILE* f) { return LQT_setYPositionCM(f, 1, -0.6011333f); },
         "#SETYPOSITION\n1 -0.601133\n"},
        {"full width", [](FILE* f) { return LQT_setMarginsCM(f, 1, 0.0f, 0.0f); }, "#SETMARGINS\n1 0 0\n"},
        {"right table of a pair", [](FILE* f) { return LQT_setMarginsCM(f, 65537, 9.5f, 0.0f); },
         "#SETMARGINS\n65537 9.5 0\n"},
        {"reserve", [](FILE* f) { return LQT_reserveSpaceCM(f, 6.0f); }, "#RESERVESPACE\n6\n"},
        {"reserve small lines", [](FILE* f) { return LQT_reserveSpaceCM(f, 0.286f * 3); }, "#RESERVESPACE\n0.858\n"},
        {"store", [](FILE* f) { return LQT_storeYPosition(f, 4); }, "#STOREYPOSITION\n4\n"},
        {"restore", [](FILE* f) { return LQT_restoreYPosition(f, 9); }, "#RESTOREYPOSITION\n9\n"},
        {"reset max margin", [](FILE* f) { return LQT_resetMaxMargin(f); }, "#RESETMAXMARGIN\n"},
        {"conversion on", [](FILE* f) { return LQT_setConvertionFlags(f, 1); }, "#SETCONVERTIONFLAGS\n1\n"},
    };
    for (const auto& c : cases) {
        int rc = 99;
        EXPECT_EQ(Written([&](FILE* f) { rc = c.call(f); }), c.want) << c.what;
        EXPECT_EQ(rc, 0) << c.what;
    }
}

TEST(LqtRecords, NullFileWritesNothingAndFails) {
    EXPECT_EQ(LQT_setFlags(nullptr, 640), -1);
    EXPECT_EQ(LQT_setLayout(nullptr, 4113), -1);
    EXPECT_EQ(LQT_setBookmark(nullptr, 16, "x"), -1);
    EXPECT_EQ(LQT_setYPositionCM(nullptr, 1, 1.0f), -1);
    EXPECT_EQ(LQT_setMarginsCM(nullptr, 1, 1.0f, 0.0f), -1);
    EXPECT_EQ(LQT_reserveSpaceCM(nullptr, 1.0f), -1);
    EXPECT_EQ(LQT_storeYPosition(nullptr, 1), -1);
    EXPECT_EQ(LQT_restoreYPosition(nullptr, 1), -1);
    EXPECT_EQ(LQT_pushMargins(nullptr), -1);
    EXPECT_EQ(LQT_popMargins(nullptr, 0), -1);
    EXPECT_EQ(LQT_resetMaxMargin(nullptr), -1);
    EXPECT_EQ(LQT_setConvertionFlags(nullptr, 1), -1);
}

TEST(LqtRecords, SlotsOutsideTheTenAreRefused) {
    int rc_low = 0, rc_high = 0;
    EXPECT_EQ(Written([&](FILE* f) {
                  rc_low = LQT_storeYPosition(f, -1);
                  rc_high = LQT_restoreYPosition(f, 10);
              }),
              "");
    EXPECT_EQ(rc_low, -1);
    EXPECT_EQ(rc_high, -1);
}

// The user-comment frame saves the margins, indents its text and restores them.
TEST(LqtRecords, MarginStackRestoresTheSavedMargins) {
    std::string out = Written([](FILE* f) {
        LQT_setMarginsCM(f, 1, 0.5f, 0.0f);
        EXPECT_EQ(LQT_pushMargins(f), 0);
        LQT_setMarginsCM(f, 1, 1.4f, 0.0f);
        EXPECT_EQ(LQT_pushMargins(f), 0);
        LQT_setMarginsCM(f, 65537, 9.5f, 2.0f);
        EXPECT_EQ(LQT_marginStackDepth(), 2);
        EXPECT_EQ(LQT_popMargins(f, 0x100000), 0);
        EXPECT_EQ(LQT_popMargins(f, 0), 0);
        EXPECT_EQ(LQT_marginStackDepth(), 0);
        // Nothing left to pop: no record.
        EXPECT_EQ(LQT_popMargins(f, 0), -1);
    });
    EXPECT_EQ(out,
              "#SETMARGINS\n1 0.5 0\n"
              "#PUSHMARGINS\n1 0.5 0\n"
              "#SETMARGINS\n1 1.4 0\n"
              "#PUSHMARGINS\n1 1.4 0\n"
              "#SETMARGINS\n65537 9.5 2\n"
              "#POPMARGINS\n1048576 1 1.4 0\n"
              "#POPMARGINS\n0 1 0.5 0\n");
}

TEST(LqtRecords, FullMarginStackRefusesAPush) {
    std::string out = Written([](FILE* f) {
        for (int i = 0; i < LQT_MARGIN_STACK_DEPTH; ++i) ASSERT_EQ(LQT_pushMargins(f), 0);
        EXPECT_EQ(LQT_pushMargins(f), -1);
        EXPECT_EQ(LQT_marginStackDepth(), LQT_MARGIN_STACK_DEPTH);
    });
    std::string one = "#PUSHMARGINS\n1 0 0\n";
    std::string want;
    for (int i = 0; i < LQT_MARGIN_STACK_DEPTH; ++i) want += one;
    EXPECT_EQ(out, want);
}

// A new list file starts with default margins, an empty stack and no conversion,
// whatever the previous file left behind.
TEST(LqtRecords, StateStartsOverWithANewFile) {
    Written([](FILE* f) {
        LQT_setMarginsCM(f, 1, 3.0f, 1.0f);
        LQT_pushMargins(f);
        LQT_setConvertionFlags(f, 1);
        EXPECT_EQ(LQT_getConvertionFlags(), 1);
    });
    std::string out = Written([](FILE* f) {
        LQT_setFlags(f, 640);
        EXPECT_EQ(LQT_popMargins(f, 0), -1);
        EXPECT_EQ(LQT_pushMargins(f), 0);
        EXPECT_EQ(LQT_getConvertionFlags(), 0);
    });
    EXPECT_EQ(out, "#SETFLAGS\n640\n#PUSHMARGINS\n1 0 0\n");
}

// The state is the opened file's, not the FILE* address's: a file reopened under the same
// FILE* (as a new report often gets the address of the last) starts over too, even after
// the new file holds records.
TEST(LqtRecords, StateStartsOverWhenANewFileGetsTheSameAddress) {
    j7test::TempDir dir;
    const std::string erste = dir.file("erste.lqt");
    const std::string zweite = dir.file("zweite.lqt");
    FILE* f = std::fopen(erste.c_str(), "w");
    ASSERT_NE(f, nullptr);
    LQT_newFile();
    LQT_setMarginsCM(f, 1, 3.0f, 1.0f);
    LQT_pushMargins(f);
    LQT_setConvertionFlags(f, 1);
    FILE* g = std::freopen(zweite.c_str(), "w", f);
    ASSERT_EQ(g, f);
    LQT_newFile();
    LQT_setFlags(g, 640);
    LQT_setLayout(g, 4113);
    EXPECT_EQ(LQT_getConvertionFlags(), 0);
    EXPECT_EQ(LQT_marginStackDepth(), 0);
    EXPECT_EQ(LQT_popMargins(g, 0), -1);
    EXPECT_EQ(LQT_pushMargins(g), 0);
    std::fclose(g);
    EXPECT_EQ(j7test::Read_File(zweite), "#SETFLAGS\n640\n#SETLAYOUT\n4113\n#PUSHMARGINS\n1 0 0\n");
}

TEST(LqtRecords, ConversionFlagsFollowTheLastCall) {
    Written([](FILE* f) {
        LQT_setConvertionFlags(f, 1);
        EXPECT_EQ(LQT_getConvertionFlags(), 1);
        LQT_setConvertionFlags(f, 0);
        EXPECT_EQ(LQT_getConvertionFlags(), 0);
    });
}

// Records written between blocks keep the blocks' keyword lines at column 0, so a
// reader that skips to the next "#" line passes over any record it does not know.
TEST(LqtRecords, UnknownRecordsCanBeSkippedToTheNextKeywordLine) {
    std::string out = Written([](FILE* f) {
        LQT_setFlags(f, 640);
        LQT_setLayout(f, 4113);
        std::fputs("#CONTENTS\n Position 1: Stoss \n", f);
        LQT_setBookmark(f, 16, "\xCE@1 Eingabedaten");
        LQT_setYPositionCM(f, 1, 0.254f);
        std::fputs("\n#SHOWPARA\n0x0\n5\n-1\n x\n#END_OF_TEXT\n0x0\n-1\n", f);
    });
    // Skipping every record by the rule leaves exactly the blocks.
    std::string kept;
    bool in_record = false;
    size_t pos = 0;
    while (pos < out.size()) {
        size_t end = out.find('\n', pos);
        std::string line = out.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line[0] == '#')
            in_record = line.rfind("#SET", 0) == 0 || line.rfind("#RESERVE", 0) == 0;
        // Empty lines belong to no record.
        if (!in_record || line.empty()) kept += line + "\n";
    }
    EXPECT_EQ(kept, "#CONTENTS\n Position 1: Stoss \n\n#SHOWPARA\n0x0\n5\n-1\n x\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST(LqtRecords, CallsAreRecordedInTestMode) {
    platform::Clear_Recorded_Calls();
    LQT_setBookmark(nullptr, 17, nullptr);
    LQT_setYPositionCM(nullptr, 1, -0.5f);
    auto bm = platform::Recorded_Calls_Of("LQT_setBookmark");
    ASSERT_EQ(bm.size(), 1u);
    EXPECT_EQ(bm[0].args, (std::vector<std::string>{"17", "(null)"}));
    auto y = platform::Recorded_Calls_Of("LQT_setYPositionCM");
    ASSERT_EQ(y.size(), 1u);
    EXPECT_EQ(y[0].args, (std::vector<std::string>{"1", "-0.5"}));
}

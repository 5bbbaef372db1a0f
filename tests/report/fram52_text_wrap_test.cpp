// Wrapping of user texts into report lines, and the two framings of a user text.
// Without an installed measurer every character is 7 pixels wide, so a line of 600
// pixels holds 85 characters (595 px) and the 86th overflows (602 px).
#include <gtest/gtest.h>

#include <string>

#include "fram52_report_fixture.h"
#include "list_file_fixture.h"
#include "lqt_paragraph.h"
#include "platform_record.h"
#include "report_text_wrap.h"
#include "screen_text.h"

namespace {

using r3test::Textzeilen;

std::vector<std::string> Umbrochen(const std::string& text) {
    return Textzeilen(Written_List([&](FILE* f) {
        Lqt_Wrap_Width = 600;
        Print_Wrapped_Text(f, text.c_str());
        Lqt_Para_End(f);
    }));
}

struct Umbruchfall {
    const char* name;
    std::string text;
    std::vector<std::string> zeilen;
};

void PrintTo(const Umbruchfall& f, std::ostream* os) { *os << f.name; }

class Fram52TextWrap : public ::testing::TestWithParam<Umbruchfall> {};

TEST_P(Fram52TextWrap, Lines) { EXPECT_EQ(Umbrochen(GetParam().text), GetParam().zeilen); }

const std::string W10 = "abcdefghi ";  // ten characters ending in a blank

INSTANTIATE_TEST_SUITE_P(
    Fram52Report, Fram52TextWrap,
    ::testing::Values(
        Umbruchfall{"ShortText", "kurzer Text", {"kurzer Text"}},
        Umbruchfall{"EmptyUserLineStays", "a\n\nb", {"a", " ", "b"}},
        Umbruchfall{"LeadingLineFeed", "\nabc", {" ", "abc"}},
        Umbruchfall{"TrailingLineFeedAddsNothing", "abc\n", {"abc"}},
        Umbruchfall{"TwoTrailingLineFeeds", "abc\n\n", {"abc", " "}},
        Umbruchfall{"OnlyLineFeeds", "\n\n", {" ", " "}},
        // 85 characters fit; the line breaks after the last blank, which stays on it.
        Umbruchfall{"BreaksAfterTheLastBlank",
                    W10 + W10 + W10 + W10 + W10 + W10 + W10 + W10 + "abcdefghij",
                    {W10 + W10 + W10 + W10 + W10 + W10 + W10 + W10, "abcdefghij"}},
        Umbruchfall{"ExactlyEightyFiveCharacters", std::string(85, 'x'), {std::string(85, 'x')}},
        // A word wider than the line is cut after the 86th character, the one whose
        // width (the first 86 characters measure 602 px) overflowed.
        Umbruchfall{"LongWordIsCut", std::string(100, 'y'), {std::string(86, 'y'), std::string(14, 'y')}},
        Umbruchfall{"BlankAtTheOverflowingPosition", std::string(85, 'z') + " rest",
                    {std::string(85, 'z') + " ", "rest"}},
        Umbruchfall{"LineFeedAfterABreak", W10 + std::string(80, 'q') + "\nende",
                    {W10, std::string(80, 'q'), "ende"}}),
    [](const ::testing::TestParamInfo<Umbruchfall>& info) { return std::string(info.param.name); });

TEST(Fram52TextWrap, EmptyOrNullTextWritesNothing) {
    EXPECT_EQ(Written_List([](FILE* f) { Print_Wrapped_Text(f, ""); }), "");
    EXPECT_EQ(Written_List([](FILE* f) { Print_Wrapped_Text(f, nullptr); }), "");
    Print_Wrapped_Text(nullptr, "text");
}

// A run that measures narrower than the width is cut at the line buffer's 310 characters.
TEST(Fram52TextWrap, NarrowTextIsCutAtTheBufferCapacity) {
    platform::Set_Text_Measurer([](const char*, int, int) { return 0; });
    const std::vector<std::string> z = Umbrochen(std::string(700, 'n'));
    platform::Set_Text_Measurer({});
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0].size(), 310u);
    EXPECT_EQ(z[1].size(), 310u);
    EXPECT_EQ(z[2].size(), 80u);
}

TEST(Fram52TextWrap, TheWidthIsTheModuleSetting) {
    Lqt_Wrap_Width = 70;  // ten characters
    const std::vector<std::string> z = Textzeilen(Written_List([](FILE* f) {
        Print_Wrapped_Text(f, "eins zwei drei vier");
        Lqt_Para_End(f);
    }));
    EXPECT_EQ(z, (std::vector<std::string>{"eins zwei ", "drei vier"}));
    Lqt_Wrap_Width = 600;
}

TEST(Fram52UserText, CommentWithLogoAndIndentedMargin) {
    const std::string k = Written_List([](FILE* f) { Print_User_Comment(f, "Kommentar"); });
    const std::string erwartet =
        "#SETFLAGS\n16777216\n#SETFLAGS\n134217728\n#SETFLAGS\n512\n#STOREYPOSITION\n1\n"
        "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n"
        "#PUSHMARGINS\n";
    EXPECT_EQ(k.substr(0, erwartet.size()), erwartet) << k;
    EXPECT_NE(k.find("#SETMARGINS\n1 1.4 0\n#RESTOREYPOSITION\n1\n"), std::string::npos) << k;
    EXPECT_EQ(r3test::Textzeilen(k), (std::vector<std::string>{"Kommentar"}));
    EXPECT_NE(k.find("#POPMARGINS\n"), std::string::npos);
    const std::string ende = "#SETYPOSITION\n4 0\n#SETFLAGS\n33554432\n";
    EXPECT_EQ(k.substr(k.size() - ende.size()), ende) << k;
    EXPECT_EQ(Lqt_Wrap_Width, 600);
}

TEST(Fram52UserText, NothingForABlankOrALineFeedAlone) {
    for (const char* text : {"", " ", "\n"}) {
        EXPECT_EQ(Written_List([&](FILE* f) { Print_User_Comment(f, text); }), "") << int(text[0]);
        EXPECT_EQ(Written_List([&](FILE* f) { Print_User_Text(f, text); }), "") << int(text[0]);
    }
    EXPECT_EQ(Written_List([](FILE* f) { Print_User_Comment(f, nullptr); }), "");
}

TEST(Fram52UserText, TextAtTheWiderWidthWithoutLogo) {
    // 96 characters: one line at 675 px (96 x 7 = 672), two at 600.
    const std::string text = std::string(95, 'w') + "x";
    const std::string k = Written_List([&](FILE* f) { Print_User_Text(f, text.c_str()); });
    EXPECT_EQ(Lqt_Wrap_Width, 675);
    EXPECT_EQ(r3test::Textzeilen(k), (std::vector<std::string>{text}));
    EXPECT_EQ(k.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_EQ(k.find("MARGINS"), std::string::npos);
    EXPECT_EQ(k.rfind("#SETFLAGS\n16777216\n#SETFLAGS\n134217728\n#SETFLAGS\n512\n", 0), 0u);
    // The measuring font brackets the wrap.
    const auto pop = platform::Recorded_Calls_Of("Pop_RFont");
    ASSERT_FALSE(pop.empty());
    EXPECT_EQ(pop.back().args, (std::vector<std::string>{"4096"}));
    EXPECT_FALSE(platform::Recorded_Calls_Of("Push_RFont").empty());
}

} // namespace

#include "foundation/widest_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/textfile_trim.h"
#include "platform/screen_text.h"

namespace {

// A font as a shaper measures it: fractional advances, rounded once for the whole text,
// and a kerning pair ("AV", "Te") that takes 1.25 pixels off.
double Advance(unsigned char c) { return 5.5 + (c % 3) * 0.7; }

int Shaped_Width(const char* text, int n) {
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        sum += Advance(static_cast<unsigned char>(text[i]));
        if (i > 0 && ((text[i - 1] == 'A' && text[i] == 'V') || (text[i - 1] == 'T' && text[i] == 'e'))) sum -= 1.25;
    }
    return static_cast<int>(std::lround(sum));
}

// Whether the characters' advances are known with their fraction (the window's fonts)
// or only whole texts in whole pixels (a measurer of its own).
class WidestText : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        platform::Set_Text_Measurer([this](const char* text, int n, int) {
            if (n > 1) ++whole_;
            return Shaped_Width(text, n);
        });
        if (GetParam()) platform::Set_Char_Advance_Measurer([](unsigned char c, int) { return Advance(c); });
    }
    void TearDown() override {
        platform::Set_Text_Measurer({});
        platform::Set_Char_Advance_Measurer({});
    }

    static int Brute_Max(const std::vector<std::string>& texts) {
        int widest = 0;
        for (const std::string& t : texts) widest = std::max(widest, Shaped_Width(t.c_str(), static_cast<int>(t.size())));
        return widest;
    }
    static std::vector<const char*> Pointers(const std::vector<std::string>& texts) {
        std::vector<const char*> out;
        for (const std::string& t : texts) out.push_back(t.c_str());
        return out;
    }
    int whole_ = 0;  // texts of more than one character measured
};

TEST_P(WidestText, IsTheWidestTextsWidthAndMeasuresOnlyTextsThatCanBeWider) {
    // Ten thousand entries of a few characters and three long ones: only texts whose
    // bound reaches the widest measured are shaped.
    std::vector<std::string> texts;
    for (int i = 1; i <= 10000; ++i) texts.push_back(std::to_string(i % 97));
    texts.push_back("Lastfall 12 AVTe Wind quer");
    texts.push_back("Lastfall 12 AVTe Wind que");
    texts.push_back("Lastfall 3 Schnee voll");
    const WIDEST_TEXT w = Widest_Text(Pointers(texts), RFONT_NORMAL);
    EXPECT_EQ(w.width, Brute_Max(texts));
    EXPECT_LE(w.measured, 3);
    EXPECT_LE(whole_, 3);
}

TEST_P(WidestText, EveryBoundHoldsItsTextAndTheWidthIsExactWhereFewTextsAreAlike) {
    // Kerned pairs make a text narrower than its characters alone: the widest is still
    // found exactly, and no text is wider than its bound.
    const std::vector<std::string> texts = {"AVAVAVAV", "TeTeTeTeTe", "abcdefg", "", "x", "VAVAVAVA", "AVTeAVTeAVTe"};
    std::vector<const char*> p = Pointers(texts);
    p.push_back(nullptr);
    const WIDEST_TEXT w = Widest_Text(p, RFONT_NORMAL);
    EXPECT_EQ(w.width, Brute_Max(texts));
    ASSERT_EQ(w.bounds.size(), p.size());
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_GE(w.bounds[i], Shaped_Width(texts[i].c_str(), static_cast<int>(texts[i].size()))) << texts[i];
    EXPECT_EQ(w.bounds.back(), 0);
}

TEST_P(WidestText, ThousandsOfOneShapeMeasureABoundedNumberAndTheWidthCoversTheWidest) {
    // Every text within the slack of the widest: at most MOST_MEASURED are shaped, and
    // the width that stands in is never narrower than the widest text.
    std::vector<std::string> texts;
    for (int i = 1000; i < 9000; ++i) texts.push_back(std::to_string(i) + " Laststellung " + std::to_string(i));
    const WIDEST_TEXT w = Widest_Text(Pointers(texts), RFONT_NORMAL);
    EXPECT_EQ(w.measured, WIDEST_TEXT::MOST_MEASURED);
    const int widest = Brute_Max(texts);
    EXPECT_GE(w.width, widest);
    // The bound of a 22-character text: the rounding of its sum (and, of whole pixels,
    // half a pixel a character) and the slack.
    EXPECT_LE(w.width, widest + (GetParam() ? 0 : 11) + 1 + WIDEST_TEXT::SLACK_PIXELS);
}

INSTANTIATE_TEST_SUITE_P(Advances, WidestText, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? std::string("WithFraction") : std::string("WholePixels");
                         });

} // namespace

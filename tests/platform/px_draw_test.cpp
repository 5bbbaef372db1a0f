// The drawing calls: the state they keep, what reaches the draw target, and the saved
// screen rectangles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform_record.h"
#include "screen_text.h"

namespace {

// A draw target that writes down what it is asked to draw.
class Log_Target : public platform::Draw_Target {
public:
    // Add appends to log and styles together, so log[i] was drawn with styles[i]. Calls without a
    // style, such as Grab and Flush, push a default one to keep the two lists in step.
    std::vector<std::string> log;
    std::vector<platform::Draw_Style> styles;
    std::vector<unsigned char> grabbed;

    void Fill_Rect(int x1, int y1, int x2, int y2, const platform::Draw_Style& s) override {
        Add("rect " + Four(x1, y1, x2, y2), s);
    }
    void Line(int x1, int y1, int x2, int y2, int w, const platform::Draw_Style& s) override {
        Add("line " + Four(x1, y1, x2, y2) + " w" + std::to_string(w), s);
    }
    void Polygon(int n, const int*, const int*, const platform::Draw_Style& s) override {
        Add("polygon " + std::to_string(n), s);
    }
    void Mask(int x1, int y1, int x2, int y2, const unsigned short*, int mode, const platform::Draw_Style& s) override {
        Add("mask " + Four(x1, y1, x2, y2) + " m" + std::to_string(mode), s);
    }
    void Text(int x, int y, const std::string& t, int d, const platform::Draw_Style& s) override {
        Add("text " + std::to_string(x) + " " + std::to_string(y) + " " + t + " d" + std::to_string(d), s);
    }
    void Boxed_Text(int x1, int y1, int x2, int y2, const std::string& t, int mode, const platform::Draw_Style& s) override {
        Add("boxed " + Four(x1, y1, x2, y2) + " " + t + " m" + std::to_string(mode), s);
    }
    void Scaled_Text(int x, int y, const std::string& t, double h, double, double, double, int mode,
                     const platform::Draw_Style& s) override {
        Add("scaled " + std::to_string(x) + " " + std::to_string(y) + " " + t + " h" + std::to_string(static_cast<int>(h)) +
                " m" + std::to_string(mode),
            s);
    }
    void Picture(const std::string& f, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2, int y2, int mode,
                 int transparent, const platform::Draw_Style& s) override {
        Add("picture " + f + " " + Four(sx1, sy1, sx2, sy2) + " " + Four(x1, y1, x2, y2) + " m" +
                std::to_string(mode) + " t" + std::to_string(transparent),
            s);
    }
    void Clear(const platform::Draw_Style& s) override { Add("clear", s); }
    std::vector<unsigned char> Grab(int x1, int y1, int x2, int y2) override {
        Add("grab " + Four(x1, y1, x2, y2), platform::Draw_Style{});
        // Both corners belong to the rectangle and a pixel takes four bytes: 10,10 to 12,11 gives
        // 3 x 2 x 4 = 24 bytes. The filler 7 lets a test recognise pixels that came from here.
        return std::vector<unsigned char>(static_cast<size_t>((x2 - x1 + 1) * (y2 - y1 + 1) * 4), 7);
    }
    void Put(int x1, int y1, int x2, int y2, const std::vector<unsigned char>& p) override {
        // Kept so that a test can check that the bytes put back are as many as were grabbed.
        grabbed = p;
        Add("put " + Four(x1, y1, x2, y2), platform::Draw_Style{});
    }
    void Flush() override { Add("flush", platform::Draw_Style{}); }

private:
    static std::string Four(int a, int b, int c, int d) {
        return std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," + std::to_string(d);
    }
    void Add(const std::string& what, const platform::Draw_Style& s) {
        log.push_back(what);
        styles.push_back(s);
    }
};

class PxDraw : public ::testing::Test {
protected:
    // The library's state outlives a test, so it is reset on both sides of one. The former target
    // is remembered because target_ dies with the fixture and must not stay installed.
    void SetUp() override {
        Reset();
        previous_ = platform::Set_Draw_Target(&target_);
    }
    void TearDown() override {
        platform::Set_Draw_Target(previous_);
        Reset();
    }
    static void Reset() {
        platform::Reset_Window_Library();
        platform::Clear_Recorded_Calls();
    }
    Log_Target target_;
    platform::Draw_Target* previous_ = nullptr;
};

} // namespace

TEST_F(PxDraw, StateTravelsWithEveryDrawing) {
    pxFgc(Nearest_RGB_Color(10, 20, 30));
    pxView(5, 6, 100, 200);
    // The answer is the mode in force before the call, here the initial 0. Mode 3 shows up as
    // exclusive_or in the style of the rectangle, and mode 0 takes it away before the first line.
    EXPECT_EQ(pxSBop(3), 0);
    pxRect(1, 2, 3, 4);
    pxSBop(0);
    pxSLn(2);
    pxLine(0, 0, 10, 0);
    // A pattern given bit by bit: it replaces the numbered style 2 set above, which yields the
    // same bits, so both lines expect 0xAAAAAAAA. Style 0 afterwards brings the pattern back to 0.
    pxSULn(0xaaaaaaaa);
    pxLine(0, 1, 10, 1);
    pxSLn(0);
    pxFgc(-1); // a colour of the environment's palette
    pxTkLn(0, 0, 9, 9, 3);
    ASSERT_EQ(target_.log.size(), 4u);
    EXPECT_EQ(target_.log[0], "rect 1,2,3,4");
    // Red sits in the highest of the three bytes: 10, 20, 30 become 0A, 14, 1E.
    EXPECT_EQ(target_.styles[0].rgb, 0x0A141E);
    EXPECT_TRUE(target_.styles[0].exclusive_or);
    EXPECT_TRUE(target_.styles[0].clipped);
    EXPECT_EQ(target_.styles[0].clip[2], 100);
    EXPECT_FALSE(target_.styles[1].exclusive_or);
    EXPECT_EQ(target_.styles[1].line_pattern, 0xAAAAAAAAu);
    EXPECT_EQ(target_.styles[2].line_pattern, 0xAAAAAAAAu);
    EXPECT_EQ(target_.styles[3].line_pattern, 0u);
    EXPECT_EQ(target_.log[3], "line 0,0,9,9 w3");
    // The target receives a negative colour already resolved to its RGB value, while pxQFgc still
    // answers the number that was set.
    EXPECT_EQ(target_.styles[3].rgb, GetRMXColor(-1));
    EXPECT_EQ(pxQFgc(), -1);
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 5);
    EXPECT_EQ(y2, 200);
}

TEST_F(PxDraw, ColourComponentsAndTheViewWithoutClip) {
    int r = -1, g = -1, b = -1;
    pxQCR(Nearest_Color_Index(255, 140, 140), &r, &g, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 140);
    EXPECT_EQ(b, 140);
    // A negative number is looked up in the environment's palette. Its components are packed again
    // here to compare them with what GetRMXColor gives for the same number.
    pxQCR(-5, &r, &g, &b);
    EXPECT_EQ(Nearest_RGB_Color(r, g, b), GetRMXColor(-5));
    int x1, y1, x2, y2;
    // With no pxView call before it, the view is the whole screen, and its far corner is the last
    // pixel, hence the minus 1.
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, NPIXEL_X - 1);
    EXPECT_EQ(y2, NPIXEL_Y - 1);
}

TEST_F(PxDraw, BufferSelectionAnswersThePreviousOne) {
    EXPECT_EQ(pxBuff(-1), 0); // -1 only asks
    // Setting answers the value being replaced, so the switch to 1 still gives 0 and the switch
    // back to 0 gives 1.
    EXPECT_EQ(pxBuff(1), 0);
    EXPECT_EQ(pxBuff(-1), 1);
    EXPECT_EQ(pxBuff(0), 1);
}

TEST_F(PxDraw, TextsAndPicturesReachTheTarget) {
    // Pop_RFont makes a font current and Push_RFont below goes back to the one before; the pair
    // has to stay balanced.
    Pop_RFont(0x11000);
    pxText(10, 20, "Holz", -1);
    // A length of 4 cuts "Holzbau" to "Holz", whereas -1 above takes the text up to its end. Both
    // therefore log the same line.
    pxText(10, 20, "Holzbau", 4);
    pxBTxt(0, 0, 100, 20, "Mitte", -1, 210);
    // A box whose corners coincide has no area to fit the text into; it arrives as a plain Text
    // call at that point, with 256 passed on as the last number.
    pxBTxt(50, 60, 50, 60, "hoch", -1, 256);
    // The target gets the height as a double; the log cuts 8.4 to h8.
    pxChH(8.4);
    pxGBTt(30, 40, "a3,t", 210);
    // The three last numbers are packed into one transparent colour: 255, 251, 240 is 0xFFFBF0, or
    // 16776176. Components of -1, as in the next call, give -1, and a source of 0,0,-1,-1 is
    // passed when no part of the picture is named.
    pxDrawTransparentDIB("NAD\\Buttons.bmp", 1, 2, 30, 40, 201, -1, 255, 251, 240);
    pxDrawTransparentDIB("bild.bmp", 5, 40, 600, 400, 210, -1, -1, -1, -1);
    pxDrawPartialTransparentDIB("strip.bmp", 0, 19, 25, 37, 10, 10, 34, 28, 201, -1, 255, 255, 255);
    Push_RFont();
    const std::vector<std::string> expected = {
        "text 10 20 Holz d0",
        "text 10 20 Holz d0",
        "boxed 0,0,100,20 Mitte m210",
        "text 50 60 hoch d256",
        "scaled 30 40 a3,t h8 m210",
        "picture NAD\\Buttons.bmp 0,0,-1,-1 1,2,30,40 m201 t16776176",
        "picture bild.bmp 0,0,-1,-1 5,40,600,400 m210 t-1",
        "picture strip.bmp 0,19,25,37 10,10,34,28 m201 t16777215",
    };
    EXPECT_EQ(target_.log, expected);
    EXPECT_EQ(target_.styles[0].font, 0x11000);
}

TEST_F(PxDraw, GraphicTextExtentFollowsHeightExpansionAndSpacing) {
    pxExpF(0.7);
    pxSpac(0.1);
    pxChH(12.0);
    pxOrnt(0, 0);
    int rect[4];
    // 4 characters: 4 x 12 x 0.7 + 3 x 12 x 0.1 = 33.6 + 3.6 = 37.2 -> 37
    EXPECT_EQ(pxQGTX("a3,t", -1, rect), 37);
    EXPECT_EQ(rect[3], 12);
    // A single character has no gap after it, so only 12 x 0.7 = 8.4 counts, cut to 8.
    EXPECT_EQ(pxQGTX("a3,t", 1, rect), 8); // 8.4
    EXPECT_EQ(pxQGTX(nullptr, 3, rect), 0);
}

TEST_F(PxDraw, SavedRectanglesComeBackLastFirstAndByPlace) {
    Save_Screen_Rectangle(0, 0, 1, 1);
    Save_Screen_Rectangle(10, 10, 12, 11);
    // The rectangle saved last is still waiting at this point, so the match is made by the corners
    // and not simply by taking the newest one.
    Restore_Screen_Rectangle(0, 0, 1, 1);
    Restore_Screen_Rectangle(0, 0, 1, 1); // already put back: nothing
    Restore_Screen_Rectangle(10, 10, 12, 11);
    const std::vector<std::string> expected = {"grab 0,0,1,1", "grab 10,10,12,11", "put 0,0,1,1", "put 10,10,12,11"};
    EXPECT_EQ(target_.log, expected);
    EXPECT_EQ(target_.grabbed.size(), 3u * 2u * 4u);
    // Answers the bytes that the caller's buffer must hold before pxSvRc writes into it: 3 x 2
    // pixels at four bytes.
    EXPECT_EQ(pxQSvR(10, 10, 12, 11), 24);
    std::vector<unsigned char> buffer(24, 0);
    pxSvRc(10, 10, 12, 11, buffer.data());
    // The buffer started as zeros, so a 7 can only have come from Grab.
    EXPECT_EQ(buffer[5], 7);
    pxStRc(10, 10, 12, 11, buffer.data());
    EXPECT_EQ(target_.log.back(), "put 10,10,12,11");
}

TEST_F(PxDraw, CallsAreRecordedWithoutATarget) {
    // Recording does not depend on a target: the calls below must be noted though nothing draws
    // them, and target_ must stay empty.
    platform::Set_Draw_Target(nullptr);
    pxFgc(3);
    pxRect(1, 2, 3, 4);
    pxMask(0, 0, 11, 11, nullptr, 2);
    const int xs[] = {0, 10, 10}, ys[] = {0, 0, 10};
    pxFill(3, xs, ys);
    const auto fill = platform::Recorded_Calls_Of("pxFill");
    ASSERT_EQ(fill.size(), 1u);
    // The point count comes first, then x and y in turn, although the caller passes two separate
    // arrays.
    EXPECT_EQ(fill[0].args, (std::vector<std::string>{"3", "0", "0", "10", "0", "10", "10"}));
    EXPECT_EQ(platform::Recorded_Calls_Of("pxRect")[0].args, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_TRUE(target_.log.empty());
}

TEST_F(PxDraw, FontMeasuresOfTheFixedCellsAndTheNormalFont) {
    int rect[4];
    Pop_RFont(0);
    // Three characters of 8 pixels. RFONT_WIDTH and RFONT_SPACE follow the current font, so after
    // Set_RFont the same sum must equal the 7 pixels behind the 21 below.
    EXPECT_EQ(pxQTxX("abc", -1, rect), 24);
    EXPECT_EQ(RFONT_WIDTH + RFONT_SPACE, 8);
    Set_RFont(4096);
    EXPECT_EQ(pxQTxX("abc", -1, rect), 21);
    EXPECT_EQ(RFONT_WIDTH + RFONT_SPACE, TEXT_FIXED_CHAR_WIDTH);
    EXPECT_EQ(RFONT_HEIGHT, TEXT_FIXED_HEIGHT);
}

// The painter of the scrollable view areas on an offscreen image: background, frame,
// clipping, elements, scrolling and a pinned picture.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "draw_target_qt.h"
#include "platform_record.h"
#include "prop_sheet_model.h"
#include "screen_text.h"
#include "view_area.h"

namespace {

class ViewAreaPaint : public ::testing::Test {
protected:
    void SetUp() override {
        propsheet::Reset_View_Areas();
        platform::Reset_Window_Library();
        image_.fill(Qt::magenta);
        previous_ = platform::Set_Draw_Target(&target_);
        Define_Prop_Sheet(0, 0, 400, 300, 1, 0, "Bild", 5, 1);
        // The view (20, 30)-(220, 130), 200 x 100.
        area_ = Create_Scrollable_View_Area(20, 30, 220, 130, 0, 0);
    }
    void TearDown() override {
        Free_All_Scrollable_View_Areas();
        Undefine_Prop_Sheet();
        platform::Set_Draw_Target(previous_);
        propsheet::Reset_View_Areas();
        platform::Reset_Window_Library();
    }
    QRgb At(int x, int y) const { return image_.pixel(x, y) & 0xFFFFFF; }

    QImage image_{400, 300, QImage::Format_RGB32};
    Image_Draw_Target target_{&image_, QPoint(0, 0)};
    platform::Draw_Target* previous_ = nullptr;
    int area_ = -1;
};

constexpr QRgb kCream = 0xFFFBF0; // the default background (255, 251, 240)

} // namespace

TEST_F(ViewAreaPaint, BackgroundFrameAndClipping) {
    Add_Filled_Rect_to_Scrollable_View_Area(area_, 10, 10, 300, 40, Nearest_RGB_Color(0, 0, 200));
    Show_Scrollable_View_Area(area_);
    EXPECT_EQ(At(21, 31), kCream);
    EXPECT_EQ(At(219, 129), kCream);
    EXPECT_EQ(At(35, 45), 0x0000C8u);  // canvas (15, 15)
    EXPECT_EQ(At(220, 45), 0x0000C8u); // the view's right edge
    EXPECT_NE(At(221, 45), 0x0000C8u); // clipped beyond it
    // The frame of style 4 two pixels outside the view.
    EXPECT_NE(At(18, 60), 0xFF00FFu);
    EXPECT_EQ(At(10, 60), 0xFF00FFu); // nothing further out
    Set_Scrollable_View_Area_Frameflag(area_, 0);
    image_.fill(Qt::magenta);
    Show_Scrollable_View_Area(area_);
    EXPECT_EQ(At(18, 60), 0xFF00FFu);
}

TEST_F(ViewAreaPaint, InactiveAreaIsNotPainted) {
    Set_Scrollable_View_Area_Activity(area_, 0);
    Paint_Scrollable_View_Area_Callback(0, 0, 0, 20, 30, 220, 130, Scrollable_View_Area_Slot(area_));
    EXPECT_EQ(At(100, 80), 0xFF00FFu);
}

TEST_F(ViewAreaPaint, ElementsMoveWithTheScroll) {
    Add_Filled_Rect_to_Scrollable_View_Area(area_, 0, 150, 20, 160, Nearest_RGB_Color(200, 0, 0));
    Add_Line_to_Scrollable_View_Area(area_, 0, 0, 0, 390, 0);
    int check = 1;
    Add_Button_to_Scrollable_View_Area(area_, 60, 170, nullptr, 4096, 0, &check, nullptr);
    Show_Scrollable_View_Area(area_);
    EXPECT_EQ(At(25, 110), kCream); // canvas y 80: nothing there
    Set_Scrollable_Area_PS(Scrollable_View_Area_Slot(area_)->handle, 0, 100); // the person scrolls
    Save_Scroll_of_Scrollable_View_Area(area_);
    Show_Scrollable_View_Area(area_);
    EXPECT_EQ(At(25, 85), 0xC80000u); // canvas (5, 155) shown at (20 + 5, 30 + 155 - 100)
    // The ticked box of the check button: 13 x 13 from (sx - 20, sy - 10) = (60, 90).
    EXPECT_EQ(At(60, 90), 0x000000u);
    EXPECT_EQ(At(72, 102), 0x000000u);
    EXPECT_EQ(At(62, 92), kCream); // inside the box, off the tick
}

TEST_F(ViewAreaPaint, PinnedPictureStaysWhileTheCanvasScrolls) {
    QTemporaryDir dir;
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(QColor(0, 150, 0));
    picture.setPixel(0, 0, qRgb(255, 255, 255)); // the transparent colour
    const QString file = dir.filePath(QStringLiteral("bild.png"));
    ASSERT_TRUE(picture.save(file));
    const std::string path = QDir::toNativeSeparators(file).toStdString();
    Add_Picture_File_to_Scrollable_View_Area(area_, path.c_str(), 5, 5, 14, 14, Nearest_RGB_Color(255, 255, 255));
    Pin_Last_Picture_of_Scrollable_View_Area(area_);
    Add_Line_to_Scrollable_View_Area(area_, 0, 0, 0, 390, 0);
    Show_Scrollable_View_Area(area_);
    EXPECT_EQ(At(30, 40), 0x009600u);
    EXPECT_EQ(At(25, 35), kCream); // transparent
    Set_Scrollable_Area_PS(Scrollable_View_Area_Slot(area_)->handle, 0, 60);
    Save_Scroll_of_Scrollable_View_Area(area_);
    Show_Scrollable_View_Area(area_);
    EXPECT_EQ(At(25, 35), kCream); // the line at canvas x 0 scrolled, the picture not
    EXPECT_EQ(At(30, 40), 0x009600u);
}

TEST_F(ViewAreaPaint, NumberFieldShowsAtMostItsNominalLength) {
    double value = 123456.0;
    Add_Float_Field_to_Scrollable_View_Area(area_, 20, 40, &value, "%6.1f", 0, 0, nullptr);
    platform::Clear_Recorded_Calls();
    platform::Set_Test_Mode(true);
    Show_Scrollable_View_Area(area_);
    const auto texts = platform::Recorded_Calls_Of("pxText");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].args[2], "123456"); // "123456.0" cut to the 6 characters of "   0.0"
    // The white ground of an active field.
    EXPECT_EQ(At(20 + 20 - 5, 30 + 40 - 12), 0xFFFFFFu);
}

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFont>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QSet>

#include "form_resources.h"

namespace {

struct PictureRow {
    const char* path;
    int width;
    int height;
};

// Every picture the forms and dialogs name, in the size they show it.
const PictureRow kPictures[] = {
    // tool bar of the main window, icon size 45 x 37
    {":/buttonbox/images/nad.ico", 45, 37},
    {":/buttonbox/images/prev.ico", 45, 37},
    {":/buttonbox/images/dru.ico", 45, 37},
    {":/buttonbox/images/sav.ico", 45, 37},
    {":/buttonbox/images/help.ico", 45, 37},
    {":/buttonbox/images/exit.ico", 45, 37},
    {":/buttonbox/images/kelm_cal.ico", 45, 37},
    {":/buttonbox/images/tool.ico", 45, 37},
    // dialog button boxes and message boxes
    {":/buttonbox/images/kelm_ok.ico", 32, 32},
    {":/buttonbox/images/kelm_abbruch.ico", 32, 32},
    {":/buttonbox/images/kelm_hilfe.ico", 32, 32},
    {":/buttonbox/images/MsgSymbole/tip_msg_symbol.png", 32, 32},
    {":/buttonbox/images/MsgSymbole/error_msg_symbol.png", 32, 32},
    // exit dialog
    {":/button/images/Undo.ico", 64, 64},
    {":/button/images/Turnoff.ico", 64, 64},
    {":/button/images/Save.ico", 64, 64},
    // layup dialog (icon size 30 x 28) and its layer table
    {":/images/images/kelm_ok.png", 30, 28},
    {":/images/images/kelm_abbruch.png", 30, 28},
    {":/images/images/kelm_hilfe.png", 30, 28},
    {":/images/images/kelm_matlib.png", 30, 28},
    {":/images/images/trash.png", 16, 16},
    // data-set store dialog
    {":/images/images/storob.png", 17, 15},
    {":/images/images/Save_VRS_Data.png", 120, 172},
    {":/images/images/Load_VRS_Data.png", 138, 172},
    {":/images/images/Work_VRS_Data.png", 155, 172},
    // busy window
    {":/images/images/lqtbusy.png", 191, 91},
    // national-annex selection
    {":/Flags/images/ec_tool.ico", 43, 10},
};

class FormResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { initFormResources(); }
};

TEST_F(FormResourcesTest, EveryNamedPictureIsThereInItsSize) {
    for (const PictureRow& row : kPictures) {
        SCOPED_TRACE(row.path);
        const QImage image(QString::fromLatin1(row.path));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(row.width, row.height));
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_FALSE(QIcon(QString::fromLatin1(row.path)).isNull());
    }
}

// The national-annex list shows "ef" + (flag picture index + 1) as two digits + ".ico" in
// a label of 26 x 19 pixels.
TEST_F(FormResourcesTest, TwentyFlagsFillTheFlagLabel) {
    QSet<QRgb> firstPixels;
    for (int index = 0; index < 20; ++index) {
        const QString path = QStringLiteral(":/Flags/images/ef%1.ico").arg(index + 1, 2, 10, QLatin1Char('0'));
        SCOPED_TRACE(path.toStdString());
        const QImage flag(path);
        ASSERT_FALSE(flag.isNull());
        EXPECT_EQ(flag.size(), QSize(26, 19));
        firstPixels.insert(flag.pixel(4, 4));
    }
    EXPECT_TRUE(QImage(QStringLiteral(":/Flags/images/ef21.ico")).isNull());
    EXPECT_GE(firstPixels.size(), 8);  // different flags, not one picture twenty times
}

// Nothing under the four prefixes but the pictures above and the flags.
TEST_F(FormResourcesTest, ResourcesHoldNoStrayFiles) {
    QSet<QString> expected;
    for (const PictureRow& row : kPictures) expected.insert(QString::fromLatin1(row.path));
    for (int i = 1; i <= 20; ++i)
        expected.insert(QStringLiteral(":/Flags/images/ef%1.ico").arg(i, 2, 10, QLatin1Char('0')));
    QSet<QString> found;
    for (const char* prefix : {":/buttonbox", ":/button", ":/images", ":/Flags"}) {
        QDirIterator it(QString::fromLatin1(prefix), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) found.insert(it.next());
    }
    EXPECT_EQ(found, expected);
}

TEST_F(FormResourcesTest, InitialisingTwiceIsHarmless) {
    initFormResources();
    initFormResources();
    EXPECT_FALSE(QImage(QStringLiteral(":/buttonbox/images/nad.ico")).isNull());
}

// The forms ask for Arial; the program's packages install the metric-compatible
// Liberation fonts, which the font configuration puts in Arial's place.
TEST(FormFonts, ArialResolvesToAMetricCompatibleFamily) {
    const QFontInfo arial(QFont(QStringLiteral("Arial"), 10));
    EXPECT_TRUE(arial.family() == QStringLiteral("Liberation Sans") || arial.family() == QStringLiteral("Arial"))
        << arial.family().toStdString();
    QFont bold(QStringLiteral("Arial"), 10);
    bold.setBold(true);
    EXPECT_TRUE(QFontInfo(bold).bold());
}

}  // namespace

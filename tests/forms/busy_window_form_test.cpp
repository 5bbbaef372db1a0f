// The busy window's form: the busy picture filling a borderless box.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include "dialog_form_check.h"
#include "form_resources.h"
#include "ui_busy_window.h"

using namespace dialogform;

namespace {

// Serves two checks: the label's pixmap is compared with this file, and the grabbed window is
// compared with an image painted from it.
const QString kBusyPicture = QStringLiteral(":/images/images/lqtbusy.png");

class BusyWindowFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before setupUi, which loads the label's picture from the resource path; a
        // pixmap made from a path that is not registered is null.
        initFormResources();
        ui.setupUi(&form);
    }
    // Owns the built layout and label as its children; ui holds just plain pointers to them, so
    // they are valid as long as form lives.
    QWidget form;
    Ui::busy_window ui;
};

TEST_F(BusyWindowFormTest, EveryMemberHasItsNameClassAndPlace) {
    expectItems(form, &ui, sizeof ui,
                {
                    FORM_ITEM(horizontalLayout, "QHBoxLayout", "busy_window"),
                    FORM_ITEM(label, "QLabel", "busy_window:h0"),
                });
}

TEST_F(BusyWindowFormTest, WindowIsThePictureWithoutSpacingOrMargins) {
    EXPECT_EQ(form.objectName(), QStringLiteral("busy_window"));
    EXPECT_EQ(form.size(), QSize(191, 91));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Form"));
    EXPECT_EQ(form.windowModality(), Qt::NonModal);
    // Qt sets this attribute when a widget is given a font of its own, so false means the window
    // inherits its font.
    EXPECT_FALSE(form.testAttribute(Qt::WA_SetFont));
    EXPECT_EQ(ui.horizontalLayout->spacing(), 0);
    EXPECT_EQ(ui.horizontalLayout->contentsMargins(), QMargins(0, 0, 0, 0));
    expectPlainBoxItems(form);

    const QSizePolicy policy = ui.label->sizePolicy();
    EXPECT_EQ(policy.horizontalPolicy(), QSizePolicy::Preferred);
    EXPECT_EQ(policy.verticalPolicy(), QSizePolicy::Preferred);
    EXPECT_EQ(policy.horizontalStretch(), 0);
    EXPECT_EQ(policy.verticalStretch(), 0);
    EXPECT_FALSE(policy.hasHeightForWidth());
    // With zero margins and spacing, this minimum keeps the layout from squeezing the window below
    // 191 x 91 and cutting the picture.
    EXPECT_EQ(ui.label->minimumSize(), QSize(191, 91));
    EXPECT_TRUE(ui.label->text().isEmpty());
    EXPECT_TRUE(pixmapIsPicture(ui.label->pixmap(Qt::ReturnByValue), kBusyPicture));
}

// The empty text is set after the picture; setting an unchanged empty text must not
// clear the picture, neither in the set-up nor when the texts are set again.
TEST_F(BusyWindowFormTest, TextsComeThroughTheTranslationAndKeepThePicture) {
    // One entry is the whole list: the label's empty text must not be looked up in the
    // translation.
    EXPECT_EQ(textsAsked([this] { ui.retranslateUi(&form); }), QStringList({"busy_window|Form"}));
    EXPECT_TRUE(pixmapIsPicture(ui.label->pixmap(Qt::ReturnByValue), kBusyPicture));
    expectRetranslateBuildsNothing(form, [this] { ui.retranslateUi(&form); });
}

TEST_F(BusyWindowFormTest, ShownWindowShowsTheWholePictureAndTakesNoFocus) {
    form.show();
    EXPECT_EQ(form.size(), QSize(191, 91));
    EXPECT_EQ(ui.label->geometry(), QRect(0, 0, 191, 91));
    const QImage shown = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Same format as the grab, because QImage's comparison treats images of different formats as
    // unequal.
    QImage expected(QSize(191, 91), QImage::Format_RGB32);
    // Translucent pixels of the picture blend with the window colour, so that colour has to lie
    // underneath before the picture is drawn.
    expected.fill(form.palette().color(QPalette::Window));
    {
        // The inner block destroys the painter, which ends the painting before the image is
        // compared.
        QPainter p(&expected);
        p.drawPixmap(0, 0, QPixmap::fromImage(QImage(kBusyPicture))); // as the label holds it
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(ui.label->focusPolicy(), Qt::NoFocus);
}

TEST(BusyWindowForm, KeepsAnObjectNameTheWindowAlreadyHas) {
    expectNamesOnlyAnUnnamedForm<Ui::busy_window, QWidget>("busy_window");
}

}  // namespace

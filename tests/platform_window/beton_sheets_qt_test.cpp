// The concrete parameter dialog and the bar-area sheet for a person: a click confirms
// the dialog, a count typed into the sheet gives its area, and OK takes the total.
// With J7_GRAB_DIR set, the windows as shown are saved there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstring>

#include "beton_masken.h"
#include "mask_dialog.h"
#include "sheet_dialog_qt.h"
#include "sheet_window_fixture.h"

namespace {

Sheet_Dialog* Current_Dialog() {
    const platform::Sheet* sheet = platform::Current_Sheet();
    return sheet ? Sheet_Dialog_Of(sheet->number) : nullptr;
}

// The widget of the current sheet's index-th element with the code.
QWidget* Element_Widget(int code) {
    Sheet_Dialog* dialog = Current_Dialog();
    const int element = platform::Sheet_Element_of_Code(code, 0);
    return dialog && element >= 0 ? dialog->Widget_Of(element) : nullptr;
}

// The shown window as an image, saved when a folder for grabs is given.
QImage Grab(const char* name) {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return {};
    const QImage image = w->grab().toImage();
    const QByteArray folder = qgetenv("J7_GRAB_DIR");
    if (!folder.isEmpty()) image.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
    return image;
}

} // namespace

TEST_F(SheetWindowQt, ConcreteParameterDialogConfirmedByAClick) {
    BETON_GUETE b{};
    std::strcpy(b.name, "frei");
    static QImage shown;
    When_Shown([] {
        shown = Grab("beton_parameter_dialog.png");
        QWidget* ok = Element_Widget(MASK_EVENT_CONFIRM);
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    EXPECT_EQ(Beton_Parameter_Dialog(&b), 1);
    EXPECT_STREQ(b.name, "C25/30");
    EXPECT_DOUBLE_EQ(b.f_ck, 25000.0); // shown in MN/m², given back in kN/m²
    EXPECT_FALSE(shown.isNull());
    EXPECT_GE(shown.width(), 456);
    EXPECT_EQ(platform::Current_Sheet(), nullptr);
}

TEST_F(SheetWindowQt, BarAreaSheetTakesATypedCountAndConfirms) {
    static QImage shown;
    When_Shown([] {
        auto* count = qobject_cast<QLineEdit*>(Element_Widget(16)); // the row of diameter 20
        ASSERT_NE(count, nullptr);
        count->setFocus();
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("2"));
        QTest::keyClick(count, Qt::Key_Return);
        // Once the sheet has drawn the new areas: look, then take them.
        QTimer::singleShot(150, [] {
            shown = Grab("bewehrungsflaeche.png");
            QWidget* ok = Element_Widget(2);
            ASSERT_NE(ok, nullptr);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
    });
    // 2 x pi/4 x 0.020² m² = 0.000628 m² at six decimals.
    EXPECT_NEAR(Bewehrungsflaeche_Stabstahl(), 0.000628, 1e-12);
    EXPECT_DOUBLE_EQ(catalogues::Stabstahl_Anzahlen()[6], 2.0);
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(platform::Current_Sheet(), nullptr);
}

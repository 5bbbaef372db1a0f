// The busy window stands centred over the active window, also while a report preview is
// being handed to the environment.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include "app/fram52_data.h"
#include "busy_window.h"
#include "lqt_preview_dialog.h"
#include "lqt_view.h"
#include "lqt_view_qt.h"
#include "mainwindow47.h"
#include "modal_driver.h"
#include "platform_record.h"
#include "rmx_position.h"

namespace {

// A top-level window with the given geometry that is the active window.
struct Aktives_Fenster {
    QWidget w;
    explicit Aktives_Fenster(const QRect& r) {
        w.setGeometry(r);
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
};

} // namespace

TEST(BusyWindow, StandsCentredOverTheActiveWindow) {
    struct Fall {
        QSize aktiv;
        QPoint versatz;  // from the active window's corner
    };
    // The busy window is 191 x 91. Differences are halved toward zero:
    // 300 - 191 = 109 -> 54, 200 - 91 = 109 -> 54; 186 - 191 = -5 -> -2, 86 - 91 = -5 -> -2;
    // 192 - 191 = 1 -> 0; 100 - 191 = -91 -> -45 and 60 - 91 = -31 -> -15 (left of and
    // above the corner, not clamped).
    const Fall faelle[] = {{QSize(300, 200), QPoint(54, 54)},
                           {QSize(186, 86), QPoint(-2, -2)},
                           {QSize(192, 92), QPoint(0, 0)},
                           {QSize(100, 60), QPoint(-45, -15)}};
    for (const Fall& f : faelle) {
        Aktives_Fenster aktiv(QRect(QPoint(120, 90), f.aktiv));
        BUSY_WINDOW busy;
        busy.show();
        EXPECT_EQ(busy.size(), QSize(191, 91));
        EXPECT_EQ(busy.pos(), QPoint(aktiv.w.x(), aktiv.w.y()) + f.versatz) << f.aktiv.width() << "x" << f.aktiv.height();
        EXPECT_TRUE(busy.windowFlags().testFlag(Qt::SplashScreen));
        EXPECT_EQ(busy.label->pixmap(Qt::ReturnByValue).size(), QSize(191, 91));
    }
}

TEST(BusyWindow, WithoutAnActiveWindowItStandsInTheMiddleOfTheScreen) {
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    BUSY_WINDOW busy;
    busy.show();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(busy.pos(), QPoint(screen.x() + (screen.width() - 191) / 2, screen.y() + (screen.height() - 91) / 2));
}

TEST(BusyWindow, AnotherPictureSetsItsSize) {
    j7test::TempDir dir;
    const std::string bild = dir.file("gross.png");
    QImage(250, 120, QImage::Format_RGB32).save(QString::fromStdString(bild));
    BUSY_WINDOW busy(QString::fromStdString(bild));
    EXPECT_EQ(busy.label->minimumSize(), QSize(250, 120));
    EXPECT_EQ(busy.label->pixmap(Qt::ReturnByValue).size(), QSize(250, 120));
}

TEST(BusyWindow, StandsOverTheMainWindowDuringAPreview) {
    j7test::RmxPosition pos;
    QPoint gesehen(-1, -1);
    bool sichtbar = false;
    platform::Lqt_View_Handlers handlers;
    handlers.view = [&](const std::string&, const std::string&) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* busy = qobject_cast<BUSY_WINDOW*>(top); busy && busy->isVisible()) {
                sichtbar = true;
                gesehen = busy->pos();
            }
        }
        return 0;
    };
    platform::Set_Lqt_View_Handlers(handlers);
    {
        MainWindow47 w;  // installs its busy window
        w.setGeometry(100, 80, 900, 700);
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        Daten.makeLqtFiles(true);
        platform::Set_Test_Mode(false);
        Daten.Print_LqtView();
        platform::Set_Test_Mode(true);
        EXPECT_TRUE(sichtbar);
        EXPECT_EQ(gesehen, QPoint(w.x() + (w.width() - 191) / 2, w.y() + (w.height() - 91) / 2));
        // Taken away once the preview has returned.
        for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<BUSY_WINDOW*>(top), nullptr);
    }
    platform::Set_Lqt_View_Handlers({});
}

// "Druckvorschau" where the busy window becomes the active window as it is shown (the
// offscreen platform activates every window it shows, and so may a window manager):
// the preview opens and closes, and nothing takes it away with the busy window. It took
// the busy window as parent, and the busy window, deleted as the preview opens, took
// the preview with it ("double free or corruption").
TEST(BusyWindow, ThePreviewOutlivesTheActiveBusyWindow) {
    j7test::RmxPosition pos;
    Lqt_View_Qt_Install();  // the real preview, as main installs it before the window
    {
        MainWindow47 w;  // installs its busy window
        w.show();
        QApplication::setActiveWindow(&w);
        bool aktiv = false;
        platform::Set_Busy_Window_Handlers(
            [&aktiv] {
                BUSY_WINDOW::Zeigen();
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* busy = qobject_cast<BUSY_WINDOW*>(top)) QApplication::setActiveWindow(busy);
                aktiv = qobject_cast<BUSY_WINDOW*>(QApplication::activeWindow()) != nullptr;
            },
            &BUSY_WINDOW::Verbergen);
        j7test::ModalDriver modal;
        QString titel;
        modal.Answer([&titel](QWidget* m) {
            auto* vorschau = qobject_cast<lqt::Preview_Dialog*>(m);
            ASSERT_NE(vorschau, nullptr) << m->metaObject()->className();
            EXPECT_EQ(qobject_cast<BUSY_WINDOW*>(vorschau->parentWidget()), nullptr);
            titel = vorschau->windowTitle();
            j7test::ModalDriver::Done(QDialog::Rejected)(m);
        });
        ASSERT_TRUE(w.actionDruckvorschau->isEnabled());
        platform::Set_Test_Mode(false);
        w.actionDruckvorschau->trigger();
        platform::Set_Test_Mode(true);
        EXPECT_TRUE(aktiv);
        EXPECT_EQ(modal.Answered(), 1);
        EXPECT_EQ(titel, QStringLiteral("Druckliste W12"));
        for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<BUSY_WINDOW*>(top), nullptr);
    }
    platform::Set_Lqt_View_Handlers({});
}

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "mainwindow47.h"
#include "startup.h"

TEST(MainWindow47, TitleCarriesPositionTitleAndModifiedMark) {
    Positions_Titel = QString::fromUtf8("Position 12: Deckenstoß");
    MainWindow47 w;
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("J7-ZOBR, Position 12: Deckenstoß[*]"));
    w.setWindowModified(true);
    w.show();
    EXPECT_TRUE(w.isWindowModified());
}

TEST(MainWindow47, ClosingEndsEventLoopWith32768) {
    MainWindow47 w;
    w.show();
    QTimer::singleShot(0, &w, [&w] { w.close(); });
    EXPECT_EQ(QApplication::exec(), 32768);
}

// Where a sheet's window stands. The sheet's rectangle is where its canvas is on the
// screen: a window manager's frame goes round it. A program that keeps the displacement
// of a sheet and defines its next sheet there (the managers do so when they open again
// after a question) gets its window where it was, however often.
//
// The offscreen platform draws no frames but gives every framed top-level window frame
// margins, so a window placed by its frame stands off its inside there too. Under a real
// X server with a window manager (QT_QPA_PLATFORM=xcb) the same tests measure the window
// manager's frame, which also reports the moves a misplaced window makes; without a
// window manager they are skipped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <vector>

#include "platform_record.h"
#include "platform_window.h"
#include "prop_sheet_model.h"
#include "sheet_window_fixture.h"
#include "window_place.h"

namespace {

// The sheet's window, once shown.
QWidget* Sheet_Window() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(QStringLiteral("ps_sheet_")) && w->isVisible()) return w;
    return nullptr;
}

struct Placed {
    QRect inside;  // the canvas on the screen
    QRect frame;   // with the window manager's frame
    QPoint displacement;
    bool framed = false;
};

// Shows a framed sheet at (x, y), lets the window system place it and releases it as the
// managers do: its displacement is where the next one is defined.
Placed Show_Sheet_At(int x, int y) {
    Define_Prop_Sheet(x, y, x + 399, y + 299, 1, 0, "Verwaltung", 10, 1);
    Activate_Prop_Sheet();
    Placed p;
    QWidget* w = Sheet_Window();
    EXPECT_NE(w, nullptr);
    if (w) {
        window_place::Settle();
        p.inside = w->geometry();
        p.frame = w->frameGeometry();
        p.framed = window_place::Framed(w);
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        p.displacement = QPoint(dx, dy);
    }
    Undefine_Prop_Sheet();
    return p;
}

} // namespace

// The canvas stands where the sheet was defined, the frame round it; nobody moved it, so
// its displacement is nothing.
TEST_F(SheetWindowQt, AFramedSheetStandsWithItsInsideWhereItWasDefined) {
    const Placed p = Show_Sheet_At(200, 150);
    if (!p.framed) GTEST_SKIP() << "nobody frames the windows on this screen";
    EXPECT_EQ(p.inside, QRect(200, 150, 400, 300));
    EXPECT_EQ(p.displacement, QPoint(0, 0));
    EXPECT_TRUE(p.frame.contains(p.inside));
}

// A manager keeps its place by the displacement of its sheet and defines the next sheet
// there: five times over, the window neither sinks by a title bar nor moves aside.
TEST_F(SheetWindowQt, ASheetDefinedWhereTheLastOneStoodOpensThereEveryTime) {
    std::vector<Placed> shown;
    int x = 200, y = 150;
    for (int i = 0; i < 5; ++i) {
        shown.push_back(Show_Sheet_At(x, y));
        x += shown.back().displacement.x();
        y += shown.back().displacement.y();
    }
    if (!shown[0].framed) GTEST_SKIP() << "nobody frames the windows on this screen";
    window_place::Openings openings;
    for (const Placed& p : shown) {
        openings.inside.push_back(p.inside);
        openings.frame.push_back(p.frame);
    }
    openings.Expect_Same_Place();
}

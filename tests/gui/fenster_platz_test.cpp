// Where the main window opens: whole on the screen, at the place chosen where it fits
// there; the pages scroll on a screen smaller than the window.
#include <gtest/gtest.h>

#include "fenster_platz.h"

namespace {

// The frame reserved before the window manager's is known, and a scroll bar's width.
const QMargins RAHMEN(4, 30, 4, 6);
constexpr int BALKEN = 15;

// The window's least inside: 989 × 758 px (the sample's pages as an X screen shows them).
const QSize FENSTER(989, 758);

} // namespace

TEST(FensterPlatz, WholeOnTheScreenAtThePlaceChosenWhereItFits) {
    struct Fall {
        const char* name;
        QRect frei;
        QPoint wunsch;
        QRect innen;
        bool rollen;
    };
    const Fall faelle[] = {
        // 1920 × 1080, centred as the first start centres the form (its 1098 × 781 of
        // the form file): (959 - 548, 539 - 390); the frame 407..1404 × 119..912 fits.
        {"1920 x 1080, centred", {0, 0, 1920, 1080}, {411, 149}, {411, 149, 989, 758}, false},
        // 1280 × 800 centred: (639 - 548, 399 - 390) = (91, 9) leaves 21 px of the title
        // bar above the screen: down to 30; the frame's bottom 30 + 758 + 6 = 794 fits.
        {"1280 x 800, centred", {0, 0, 1280, 800}, {91, 9}, {91, 30, 989, 758}, false},
        // 1024 × 768 centred: (511 - 548, 383 - 390) = (-37, -7). 758 + 36 > 768: the pages
        // scroll in 768 - 36 = 732 px, and the window takes the vertical scroll bar's
        // 15 px in width, 1004 <= 1024 - 8; then moved to the free area's top left.
        {"1024 x 768, centred", {0, 0, 1024, 768}, {-37, -7}, {4, 30, 1004, 732}, true},
        // A saved place beyond the right and bottom edges: the frame's right edge on
        // 1919 (x = 1919 - 4 - 989 + 1 = 927), its bottom on 1079 (the frame 794 high
        // from 286, the inside at 316).
        {"saved place beyond the edges", {0, 0, 1920, 1080}, {1500, 900}, {927, 316, 989, 758}, false},
        {"saved place far above and left", {0, 0, 1920, 1080}, {-3000, -2000}, {4, 30, 989, 758}, false},
        // A panel of 24 px above: 776 px free, 740 for the inside: the pages scroll.
        {"1280 x 800 below a panel", {0, 24, 1280, 776}, {91, 9}, {91, 54, 1004, 740}, true},
        // A second screen right of the first.
        {"second screen", {1920, 0, 1280, 1024}, {2000, 100}, {2000, 100, 989, 758}, false},
        // Narrower than the window: 800 px less 8 of frame; the pages scroll both ways,
        // the height taking the horizontal scroll bar as far as the screen holds it.
        {"800 x 600", {0, 0, 800, 600}, {-149, -91}, {4, 30, 792, 564}, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Fenster_Platz p = Fenster_Platz_Berechnen(FENSTER, f.wunsch, f.frei, RAHMEN, BALKEN);
        EXPECT_EQ(p.innen, f.innen);
        EXPECT_EQ(p.rollen, f.rollen);
        EXPECT_TRUE(f.frei.contains(p.innen.marginsAdded(RAHMEN)));
    }
}

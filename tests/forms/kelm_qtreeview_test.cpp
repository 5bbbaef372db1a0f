#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QtTest/QTest>

#include <set>
#include <vector>
#include <utility>

#include "kelm_qtreeview.h"

namespace {

using Cell = std::pair<int, int>;
constexpr Cell kNone{-1, -1};

// Makes the cursor movement (protected, with protected actions) callable from the test.
class ProbeView : public kelm_QTreeView {
public:
    enum Move {
        Home = MoveHome,
        End = MoveEnd,
        PageUp = MovePageUp,
        PageDown = MovePageDown,
        Next = MoveNext,
        Previous = MovePrevious,
        Down = MoveDown,
        Up = MoveUp,
    };
    using kelm_QTreeView::kelm_QTreeView;
    QModelIndex move(Move action) { return moveCursor(CursorAction(action), Qt::NoModifier); }
};

Cell cellOf(const QModelIndex& index) {
    return index.isValid() ? Cell{index.row(), index.column()} : kNone;
}

// A flat table of 4 rows and 3 columns, as the load table is used: no selection, cells
// not editable (so no editor opens while the cursor moves), some cells disabled.
class TreeViewMoveTest : public ::testing::Test {
protected:
    static constexpr int kRows = 4;
    static constexpr int kCols = 3;

    void build(const std::set<Cell>& disabled = {}) {
        model.clear();
        for (int r = 0; r < kRows; ++r) {
            QList<QStandardItem*> row;
            for (int c = 0; c < kCols; ++c) {
                auto* item = new QStandardItem(QStringLiteral("%1/%2").arg(r).arg(c));
                item->setEditable(false);
                item->setEnabled(!disabled.count({r, c}));
                row << item;
            }
            model.appendRow(row);
        }
        view.setModel(&model);
        view.setSelectionMode(QAbstractItemView::NoSelection);
        view.setTabKeyNavigation(true);
    }
    void setCurrent(Cell cell) { view.setCurrentIndex(model.index(cell.first, cell.second)); }
    Cell current() const { return cellOf(view.currentIndex()); }

    QStandardItemModel model;
    ProbeView view;
};

struct MoveCase {
    const char* what;
    std::set<Cell> disabled;
    Cell start;
    ProbeView::Move action;
    Cell currentAfter;  // the view's current cell when moveCursor returns
    Cell returned;      // the cell moveCursor proposes
};

TEST_F(TreeViewMoveTest, MoveCursorFollowsTheTable) {
    using A = ProbeView;
    // Tab and Backtab propose the next cell of the road (column by column, enabled cells
    // only) and leave the current cell where it is; past the road's ends they propose
    // none, and the view then gives the focus on.
    const MoveCase cases[] = {
        {"Home goes to the first cell", {}, {2, 1}, A::Home, {0, 0}, {0, 0}},
        {"End goes to the last cell", {}, {1, 1}, A::End, {3, 2}, {3, 2}},
        {"PageUp steps one row down", {}, {1, 1}, A::PageUp, {1, 1}, {2, 1}},
        {"PageDown steps one row down", {}, {1, 1}, A::PageDown, {1, 1}, {2, 1}},
        {"Tab: next row enabled", {}, {1, 1}, A::Next, {1, 1}, {2, 1}},
        {"Tab from the last row: first row of the next column", {}, {3, 1}, A::Next, {3, 1}, {0, 2}},
        {"Tab from the last cell: none, the focus leaves", {}, {3, 2}, A::Next, {3, 2}, kNone},
        {"Tab across a disabled cell", {{2, 1}}, {1, 1}, A::Next, {1, 1}, {3, 1}},
        {"Tab across two disabled cells", {{1, 1}, {2, 1}}, {0, 1}, A::Next, {0, 1}, {3, 1}},
        {"Tab with nothing enabled below: on into the next column", {{2, 1}, {3, 1}}, {1, 1}, A::Next, {1, 1},
         {0, 2}},
        {"Tab across the next column's disabled first rows", {{0, 2}, {1, 2}}, {3, 1}, A::Next, {3, 1}, {2, 2}},
        {"Tab with nothing enabled after it: none", {{3, 2}}, {2, 2}, A::Next, {2, 2}, kNone},
        {"Backtab: previous row enabled", {}, {2, 1}, A::Previous, {2, 1}, {1, 1}},
        {"Backtab across a disabled cell", {{1, 1}}, {2, 1}, A::Previous, {2, 1}, {0, 1}},
        {"Backtab with nothing enabled above: on into the previous column", {{0, 1}, {1, 1}}, {2, 1}, A::Previous,
         {2, 1}, {3, 0}},
        {"Backtab from row 0: last row of the previous column", {}, {0, 1}, A::Previous, {0, 1}, {3, 0}},
        {"Backtab from the first cell: none, the focus leaves", {}, {0, 0}, A::Previous, {0, 0}, kNone},
        {"other actions are the tree view's own", {}, {1, 1}, A::Down, {1, 1}, {2, 1}},
        {"other actions are the tree view's own (up)", {}, {1, 1}, A::Up, {1, 1}, {0, 1}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        build(c.disabled);
        setCurrent(c.start);
        ASSERT_EQ(current(), c.start);
        const QModelIndex result = view.move(c.action);
        EXPECT_EQ(current(), c.currentAfter);
        EXPECT_EQ(cellOf(result), c.returned);
    }
}

// Tab and Backtab go the same road both ways: Tab from the first cell reaches every
// enabled cell once, column by column, and Backtab from the last one the same cells in
// the opposite order.
TEST_F(TreeViewMoveTest, TabAndBacktabGoTheSameRoadBothWays) {
    build({{0, 1}, {2, 1}, {3, 2}});
    std::vector<Cell> vor{{0, 0}};
    setCurrent({0, 0});
    for (QModelIndex i = view.move(ProbeView::Next); i.isValid(); i = view.move(ProbeView::Next)) {
        vor.push_back(cellOf(i));
        view.setCurrentIndex(i);
    }
    const std::vector<Cell> erwartet{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {1, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}};
    EXPECT_EQ(vor, erwartet);
    std::vector<Cell> zurueck{vor.back()};
    setCurrent(vor.back());
    for (QModelIndex i = view.move(ProbeView::Previous); i.isValid(); i = view.move(ProbeView::Previous)) {
        zurueck.push_back(cellOf(i));
        view.setCurrentIndex(i);
    }
    EXPECT_EQ(zurueck, std::vector<Cell>(erwartet.rbegin(), erwartet.rend()));
}

struct KeyCase {
    const char* what;
    std::set<Cell> disabled;
    Cell start;
    Qt::Key key;
    Cell end;  // current cell after the key press
};

// Through the keyboard the view takes the proposed cell only when it is enabled. The view
// stands in a window beside another input, as in the main window, and has the focus.
TEST_F(TreeViewMoveTest, KeysMoveTheCurrentCell) {
    const KeyCase cases[] = {
        {"Tab moves down the column", {}, {0, 1}, Qt::Key_Tab, {1, 1}},
        {"Tab passes disabled cells", {{1, 1}, {2, 1}}, {0, 1}, Qt::Key_Tab, {3, 1}},
        {"Tab in the last row goes to the first row of the next column", {}, {3, 0}, Qt::Key_Tab, {0, 1}},
        {"Tab in the last cell leaves the current cell at the first cell", {}, {3, 2}, Qt::Key_Tab, {0, 0}},
        {"Tab passes on to the next column when nothing below is enabled", {{2, 1}, {3, 1}}, {1, 1}, Qt::Key_Tab,
         {0, 2}},
        {"Backtab moves up the column", {}, {2, 2}, Qt::Key_Backtab, {1, 2}},
        {"Backtab passes a disabled cell", {{1, 2}}, {2, 2}, Qt::Key_Backtab, {0, 2}},
        {"Backtab in row 0 goes to the last row of the previous column", {}, {0, 2}, Qt::Key_Backtab, {3, 1}},
        {"Backtab in the first cell leaves the current cell at the last cell", {}, {0, 0}, Qt::Key_Backtab, {3, 2}},
        {"Home", {}, {2, 2}, Qt::Key_Home, {0, 0}},
        {"End", {}, {0, 0}, Qt::Key_End, {3, 2}},
        {"PageUp moves one row down", {}, {1, 2}, Qt::Key_PageUp, {2, 2}},
        {"PageDown moves one row down", {}, {1, 2}, Qt::Key_PageDown, {2, 2}},
    };
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* table = new ProbeView(&window);
    layout->addWidget(table);
    layout->addWidget(new QLineEdit(&window));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        build(c.disabled);
        table->setModel(&model);
        table->setSelectionMode(QAbstractItemView::NoSelection);
        table->setTabKeyNavigation(true);
        table->setFocus();
        table->setCurrentIndex(model.index(c.start.first, c.start.second));
        QTest::keyClick(table, c.key);
        EXPECT_EQ(cellOf(table->currentIndex()), c.end);
    }
}

// Tab past the road's last cell and Backtab before its first leave the table for the
// field after or before it; the table is entered by Tab at its first cell and by Backtab
// at its last, wherever a click had left its current cell.
TEST_F(TreeViewMoveTest, TabLeavesTheTableAtItsEndsAndEntersItAtTheRoadsStartOrEnd) {
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* vorher = new QLineEdit(&window);
    auto* table = new ProbeView(&window);
    auto* nachher = new QLineEdit(&window);
    layout->addWidget(vorher);
    layout->addWidget(table);
    layout->addWidget(nachher);
    build({{3, 2}});
    table->setModel(&model);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setTabKeyNavigation(true);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const struct {
        const char* what;
        QWidget* from;
        Cell start;  // the table's current cell before the key
        Qt::Key key;
        QWidget* focus;
        Cell end;
    } cases[] = {
        {"Tab on the road's last cell leaves forward", table, {2, 2}, Qt::Key_Tab, nachher, {0, 0}},
        {"Backtab on its first cell leaves backward", table, {0, 0}, Qt::Key_Backtab, vorher, {2, 2}},
        {"Tab into the table: its first cell", vorher, {1, 1}, Qt::Key_Tab, table, {0, 0}},
        {"Backtab into the table: its last cell", nachher, {1, 1}, Qt::Key_Backtab, table, {2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        table->setCurrentIndex(model.index(c.start.first, c.start.second));
        c.from->setFocus();
        ASSERT_TRUE(c.from->hasFocus());
        QTest::keyClick(c.from, c.key);
        EXPECT_TRUE(c.focus->hasFocus());
        EXPECT_EQ(cellOf(table->currentIndex()), c.end);
    }
}

TEST(KelmQTreeView, WithoutModelBehavesAsTreeView) {
    ProbeView view;
    EXPECT_FALSE(view.move(ProbeView::Next).isValid());
    EXPECT_FALSE(view.move(ProbeView::Previous).isValid());
}

TEST(KelmQTreeView, EmptyModelGivesNoCell) {
    QStandardItemModel model(0, 6);
    ProbeView view;
    view.setModel(&model);
    for (auto action : {ProbeView::Home, ProbeView::End, ProbeView::Next, ProbeView::Previous, ProbeView::PageUp}) {
        EXPECT_FALSE(view.move(action).isValid()) << int(action);
        EXPECT_FALSE(view.currentIndex().isValid());
    }
}

}  // namespace

#include "tree_view_qt.h"

#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>
#include <QTreeWidget>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "colours.h"
#include "core_text_qt.h"
#include "sheet_dialog_qt.h"
#include "tree_view.h"

namespace {

std::map<TREEVIEW*, QPointer<QTreeWidget>>& Widgets() {
    static std::map<TREEVIEW*, QPointer<QTreeWidget>> w;
    return w;
}

QString Css_Colour(int colour) {
    const int rgb = platform::Colour_Rgb(colour);
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0'));
}

QIcon Icon_Of(const TREEVIEW_IMAGE* image) {
    if (!image || !image->pixels || !image->palette || image->width <= 0 || image->height <= 0) return QIcon();
    QImage picture(image->width, image->height, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int r = 0; r < image->height; ++r)
        for (int c = 0; c < image->width; ++c) {
            const int p = image->pixels[r * image->width + c];
            const int colour = p < image->colours ? image->palette[p] : -1;
            if (colour >= 0) picture.setPixel(c, r, 0xFF000000u | static_cast<unsigned>(platform::Colour_Rgb(colour)));
        }
    return QIcon(QPixmap::fromImage(picture));
}

TREEVIEW_ITEM* Item_Of(QTreeWidgetItem* w) {
    return w ? static_cast<TREEVIEW_ITEM*>(w->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

// A person used the tree: the sheet ends its edit with the tree's code.
void Report(TREEVIEW* tree, QTreeWidgetItem* w, int event) {
    TREEVIEW_ITEM* item = Item_Of(w);
    if (!item) return;
    platform::Post_Tree_Event(tree, item, event);
    if (Sheet_Dialog* d = Sheet_Dialog_Of(platform::Tree_Sheet(tree))) d->Finish(platform::Tree_Area(tree).code);
}

// A tree that tells when the keyboard moved its highlight: the page beside it follows
// the item the person sees highlighted, whether it was clicked or reached by a key, and
// Return shows the highlighted item's page (the sheet took it for nothing). The key "*",
// which would open every branch below the highlighted item at once, does nothing: the
// tree's owner takes one branch opened or closed at a time, and keeps each open or closed
// in its object.
class Key_Tree : public QTreeWidget {
public:
    Key_Tree(QWidget* parent, TREEVIEW* tree) : QTreeWidget(parent), tree_(tree) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Asterisk) {
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (currentItem() && !event->modifiers()) {
                Report(tree_, currentItem(), TREEVIEW_EVENT_SELECT);
                event->accept();
                return;
            }
        }
        QTreeWidgetItem* before = currentItem();
        QTreeWidget::keyPressEvent(event);
        if (currentItem() && currentItem() != before) Report(tree_, currentItem(), TREEVIEW_EVENT_SELECT);
    }

private:
    TREEVIEW* tree_;
};

// What the widget shows of a tree, row by row, as the last redraw made it.
struct Shown_Row {
    TREEVIEW_ITEM* item;
    int depth;
    bool has_children;
    bool expanded;
    std::string text;
    const TREEVIEW_IMAGE* image;
    QTreeWidgetItem* widget_item;
};
struct Shown_Tree {
    QPointer<QTreeWidget> widget;
    std::vector<Shown_Row> rows;
    // The row of each item shown, made when it is first looked up after the rows were
    // made (a tree being built is drawn again for each branch).
    std::unordered_map<TREEVIEW_ITEM*, size_t> row_of;
    bool rows_indexed = false;
    int rows_changes = -1;  // the tree's Tree_Rows_Changes when the rows were made
    bool person_toggled = false;  // a branch opened or closed in the widget since
    TREEVIEW_ITEM* selected = nullptr;
};
// The row of the item among those shown, null for none.
Shown_Row* Row_Of(Shown_Tree& shown, TREEVIEW_ITEM* item) {
    if (!item) return nullptr;
    if (!shown.rows_indexed) {
        shown.row_of.clear();
        for (size_t i = 0; i < shown.rows.size(); ++i) shown.row_of.emplace(shown.rows[i].item, i);
        shown.rows_indexed = true;
    }
    const auto at = shown.row_of.find(item);
    return at != shown.row_of.end() ? &shown.rows[at->second] : nullptr;
}

std::map<TREEVIEW*, Shown_Tree>& Shown() {
    static std::map<TREEVIEW*, Shown_Tree> shown;
    return shown;
}

QTreeWidget* Widget_For(TREEVIEW* tree, Sheet_Dialog* dialog) {
    QPointer<QTreeWidget>& w = Widgets()[tree];
    if (w && w->parent() == dialog) return w;
    delete w.data();
    w = new Key_Tree(dialog, tree);
    w->setObjectName(QStringLiteral("ps_tree"));
    w->setHeaderHidden(true);
    w->setColumnCount(1);
    // One line of text beside a picture of one size: every row is as high as the first,
    // and the widget need not lay out thousands of texts to know how far it scrolls.
    w->setUniformRowHeights(true);
    QObject::connect(w, &QTreeWidget::itemClicked, w, [tree](QTreeWidgetItem* item, int) {
        Report(tree, item, TREEVIEW_EVENT_SELECT);
    });
    // A branch the person opened or closed: the next redraw compares every row, where the
    // tree's owner did not take it.
    QObject::connect(w, &QTreeWidget::itemExpanded, w, [tree, w](QTreeWidgetItem* item) {
        if (w->signalsBlocked()) return;
        Shown()[tree].person_toggled = true;
        Report(tree, item, TREEVIEW_EVENT_SELECT | TREEVIEW_EVENT_TOGGLE);
    });
    QObject::connect(w, &QTreeWidget::itemCollapsed, w, [tree, w](QTreeWidgetItem* item) {
        if (w->signalsBlocked()) return;
        Shown()[tree].person_toggled = true;
        Report(tree, item, TREEVIEW_EVENT_SELECT | TREEVIEW_EVENT_TOGGLE);
    });
    return w;
}

// The rows without their texts: where the items stay in their places, the texts are
// compared with those shown, and only a changed one is copied (a redraw after a rename
// copied the texts of thousands of rows).
std::vector<Shown_Row> Rows_Of(TREEVIEW* tree) {
    std::vector<Shown_Row> out;
    for (const platform::Tree_Row& row : platform::Tree_Rows(tree))
        out.push_back({row.item, row.depth, row.has_children, (row.item->flags & TREEVIEW_ITEM_EXPANDED) != 0,
                       std::string(), platform::Tree_Item_Image(tree, row.item), nullptr});
    return out;
}

const char* Row_Item_Text(const Shown_Row& row) { return row.item->text ? row.item->text : ""; }

// The same items in the same places, each open or closed as before: only texts and
// pictures may differ (a picture shows whether its item is selected).
bool Same_Rows(const std::vector<Shown_Row>& a, const std::vector<Shown_Row>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].item != b[i].item || a[i].depth != b[i].depth || a[i].has_children != b[i].has_children ||
            a[i].expanded != b[i].expanded)
            return false;
    return true;
}

// The widget's items made anew from the rows. They are put together before the widget
// takes them: each item the widget takes in on its own is a change it follows.
void Build_Items(QTreeWidget* w, std::vector<Shown_Row>& rows) {
    w->clear();
    QList<QTreeWidgetItem*> top;
    std::vector<QTreeWidgetItem*> open; // the last item of each depth
    // A tree shows a handful of pictures on thousands of rows: each is made once.
    std::map<const TREEVIEW_IMAGE*, QIcon> icons;
    for (Shown_Row& row : rows) {
        row.text = Row_Item_Text(row);
        auto* item = new QTreeWidgetItem(QStringList(Core_To_QString(row.text.c_str())));
        item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(row.item)));
        auto icon = icons.find(row.image);
        if (icon == icons.end()) icon = icons.emplace(row.image, Icon_Of(row.image)).first;
        item->setIcon(0, icon->second);
        if (row.has_children) item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        open.resize(static_cast<size_t>(row.depth));
        if (row.depth == 0) top.append(item);
        else open.back()->addChild(item);
        open.push_back(item);
        row.widget_item = item;
    }
    w->addTopLevelItems(top);
    for (const Shown_Row& row : rows)
        if (row.expanded) row.widget_item->setExpanded(true);
}

// The rows' texts, pictures and branches where they changed, on the items the widget has.
void Update_Items(std::vector<Shown_Row>& rows, std::vector<Shown_Row>& before) {
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].widget_item = before[i].widget_item;
        rows[i].text = std::move(before[i].text);
        if (rows[i].text != Row_Item_Text(rows[i])) {
            rows[i].text = Row_Item_Text(rows[i]);
            rows[i].widget_item->setText(0, Core_To_QString(rows[i].text.c_str()));
        }
        if (rows[i].image != before[i].image) rows[i].widget_item->setIcon(0, Icon_Of(rows[i].image));
        // A branch the person opened or closed that the tree's owner did not take.
        if (rows[i].widget_item->isExpanded() != rows[i].expanded) rows[i].widget_item->setExpanded(rows[i].expanded);
    }
}

void Redraw(TREEVIEW* tree) {
    Sheet_Dialog* dialog = Sheet_Dialog_Of(platform::Tree_Sheet(tree));
    if (!dialog) return;
    QTreeWidget* w = Widget_For(tree, dialog);
    const TREEVIEW_AREA area = platform::Tree_Area(tree);
    const QPoint origin = dialog->Screen_Origin();
    w->setGeometry(QRect(QPoint(area.x1, area.y1) - origin, QPoint(area.x2, area.y2) - origin));
    const TREEVIEW_COLOURS colours = platform::Tree_Colours(tree);
    const QString style = QStringLiteral("QTreeWidget { background: %1; color: %2; } "
                                         "QTreeWidget::item:selected { background: %3; color: %4; }")
                              .arg(Css_Colour(colours.background), Css_Colour(colours.text),
                                   Css_Colour(colours.selection), Css_Colour(colours.selection_text));
    if (w->styleSheet() != style) w->setStyleSheet(style);
    w->blockSignals(true);
    // Most calls change the selection only, or nothing: the items the widget has are
    // kept then (making thousands of them anew for each was most of the work of opening
    // and leaving the actions manager on a large file), and where the rows did not
    // change either, only the pictures of the items whose selection changed are looked
    // at, not every row.
    Shown_Tree& shown = Shown()[tree];
    TREEVIEW_ITEM* const selection = platform::Tree_Selection(tree);
    QTreeWidgetItem* selected = nullptr;
    if (shown.widget == w && !shown.person_toggled && shown.rows_changes == platform::Tree_Rows_Changes(tree)) {
        for (TREEVIEW_ITEM* item : {shown.selected, selection}) {
            Shown_Row* row = Row_Of(shown, item);
            if (!row) continue;
            const TREEVIEW_IMAGE* image = platform::Tree_Item_Image(tree, item);
            if (image != row->image) row->widget_item->setIcon(0, Icon_Of(image));
            row->image = image;
        }
        if (const Shown_Row* row = Row_Of(shown, selection)) selected = row->widget_item;
    } else {
        std::vector<Shown_Row> rows = Rows_Of(tree);
        if (shown.widget == w && Same_Rows(rows, shown.rows)) Update_Items(rows, shown.rows);
        else Build_Items(w, rows);
        shown.widget = w;
        shown.rows = std::move(rows);
        shown.rows_indexed = false;
        shown.rows_changes = platform::Tree_Rows_Changes(tree);
        shown.person_toggled = false;
        for (const Shown_Row& row : shown.rows)
            if (selection && row.item == selection) selected = row.widget_item;
    }
    shown.selected = selection;
    if (selected) {
        w->setCurrentItem(selected);
        w->scrollToItem(selected);
    } else {
        w->setCurrentItem(nullptr);
        w->clearSelection();
    }
    w->blockSignals(false);
    const int activity = platform::Tree_Activity(tree);
    w->setVisible(activity != 0);
    w->setEnabled(activity == 1);
}

// One item's text changed: its row of the widget takes it, where the item is shown (an
// item in a closed branch shows its text when the branch is opened and the rows are
// made). Nothing else of the widget changes.
void Retext(TREEVIEW* tree, TREEVIEW_ITEM* item) {
    const auto shown = Shown().find(tree);
    if (shown == Shown().end() || !shown->second.widget) return;
    Shown_Row* row = Row_Of(shown->second, item);
    if (!row) return;
    row->text = Row_Item_Text(*row);
    row->widget_item->setText(0, Core_To_QString(row->text.c_str()));
}

} // namespace

void Tree_View_Qt_Install() {
    platform::Tree_Window_Handlers h;
    h.redraw = Redraw;
    h.retext = Retext;
    h.deleted = [](TREEVIEW* tree) {
        Shown().erase(tree);
        auto it = Widgets().find(tree);
        if (it == Widgets().end()) return;
        delete it->second.data();
        Widgets().erase(it);
    };
    platform::Set_Tree_Window_Handlers(std::move(h));
}

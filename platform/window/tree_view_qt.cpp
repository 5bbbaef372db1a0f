#include "tree_view_qt.h"

#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>
#include <QTreeWidget>
#include <map>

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
// Return shows the highlighted item's page (the sheet took it for nothing).
class Key_Tree : public QTreeWidget {
public:
    Key_Tree(QWidget* parent, TREEVIEW* tree) : QTreeWidget(parent), tree_(tree) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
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

QTreeWidget* Widget_For(TREEVIEW* tree, Sheet_Dialog* dialog) {
    QPointer<QTreeWidget>& w = Widgets()[tree];
    if (w && w->parent() == dialog) return w;
    delete w.data();
    w = new Key_Tree(dialog, tree);
    w->setObjectName(QStringLiteral("ps_tree"));
    w->setHeaderHidden(true);
    w->setColumnCount(1);
    QObject::connect(w, &QTreeWidget::itemClicked, w, [tree](QTreeWidgetItem* item, int) {
        Report(tree, item, TREEVIEW_EVENT_SELECT);
    });
    QObject::connect(w, &QTreeWidget::itemExpanded, w, [tree, w](QTreeWidgetItem* item) {
        if (!w->signalsBlocked()) Report(tree, item, TREEVIEW_EVENT_SELECT | TREEVIEW_EVENT_TOGGLE);
    });
    QObject::connect(w, &QTreeWidget::itemCollapsed, w, [tree, w](QTreeWidgetItem* item) {
        if (!w->signalsBlocked()) Report(tree, item, TREEVIEW_EVENT_SELECT | TREEVIEW_EVENT_TOGGLE);
    });
    return w;
}

void Redraw(TREEVIEW* tree) {
    Sheet_Dialog* dialog = Sheet_Dialog_Of(platform::Tree_Sheet(tree));
    if (!dialog) return;
    QTreeWidget* w = Widget_For(tree, dialog);
    const TREEVIEW_AREA area = platform::Tree_Area(tree);
    const QPoint origin = dialog->Screen_Origin();
    w->setGeometry(QRect(QPoint(area.x1, area.y1) - origin, QPoint(area.x2, area.y2) - origin));
    const TREEVIEW_COLOURS colours = platform::Tree_Colours(tree);
    w->setStyleSheet(QStringLiteral("QTreeWidget { background: %1; color: %2; } "
                                    "QTreeWidget::item:selected { background: %3; color: %4; }")
                         .arg(Css_Colour(colours.background), Css_Colour(colours.text), Css_Colour(colours.selection),
                              Css_Colour(colours.selection_text)));
    w->blockSignals(true);
    w->clear();
    std::vector<QTreeWidgetItem*> open; // the last item of each depth
    QTreeWidgetItem* selected = nullptr;
    // A tree shows a handful of pictures on thousands of rows: each is made once.
    std::map<const TREEVIEW_IMAGE*, QIcon> icons;
    const auto rows = platform::Tree_Rows(tree);
    for (const platform::Tree_Row& row : rows) {
        auto* item = new QTreeWidgetItem(QStringList(Core_To_QString(row.item->text ? row.item->text : "")));
        item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(row.item)));
        const TREEVIEW_IMAGE* image = platform::Tree_Item_Image(tree, row.item);
        auto icon = icons.find(image);
        if (icon == icons.end()) icon = icons.emplace(image, Icon_Of(image)).first;
        item->setIcon(0, icon->second);
        if (row.has_children) item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        open.resize(static_cast<size_t>(row.depth));
        if (row.depth == 0) w->addTopLevelItem(item);
        else open.back()->addChild(item);
        open.push_back(item);
        if (row.item == platform::Tree_Selection(tree)) selected = item;
    }
    for (QTreeWidgetItemIterator it(w); *it; ++it) {
        const TREEVIEW_ITEM* item = Item_Of(*it);
        if (item && (item->flags & TREEVIEW_ITEM_EXPANDED)) (*it)->setExpanded(true);
    }
    if (selected) {
        w->setCurrentItem(selected);
        w->scrollToItem(selected);
    }
    w->blockSignals(false);
    const int activity = platform::Tree_Activity(tree);
    w->setVisible(activity != 0);
    w->setEnabled(activity == 1);
}

} // namespace

void Tree_View_Qt_Install() {
    platform::Tree_Window_Handlers h;
    h.redraw = Redraw;
    h.deleted = [](TREEVIEW* tree) {
        auto it = Widgets().find(tree);
        if (it == Widgets().end()) return;
        delete it->second.data();
        Widgets().erase(it);
    };
    platform::Set_Tree_Window_Handlers(std::move(h));
}

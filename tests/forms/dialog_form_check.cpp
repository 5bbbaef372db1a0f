/*
 * Compares a built form with what a test expects of it and drives its dialogs with real key
 * events. The structural checks first walk the layouts of the form into a map from object address
 * to a place string such as "dialog:v1:h0", then look up each listed member there. The keyboard
 * helpers need a shown, active window, so showActive comes before tabChain and enterPresses, while
 * finishesWith calls it itself. Helpers that connect a lambda to a signal disconnect it before
 * they return, because the lambda writes to a local variable.
 */
#include "dialog_form_check.h"
#include "picture_compare.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest/QTest>

namespace dialogform {

namespace {

// Qt names some of the objects it makes for itself ("qt_spinbox_lineedit",
// "qt_tabwidget_tabbar" with its scroll buttons, ...).
bool isQtsOwn(const QObject* o) {
    // The parent test covers children of a tab bar, whose names need not begin with "qt_". An
    // object without a parent is judged by its name alone.
    return o->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QTabBar*>(o->parent());
}

// The step from a layout to its item `index`.
QString stepTo(QLayout* layout, int index) {
    // A grid's item index says nothing about where the item stands, so the cell is asked for: an
    // item in row 2, column 3 covering one cell gives "g2,3,1,1".
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        return QStringLiteral("g%1,%2,%3,%4").arg(row).arg(column).arg(rowSpan).arg(columnSpan);
    }
    if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
        const auto d = box->direction();
        // Only the orientation enters the step; a right-to-left box also gives "h", and the index
        // counts items in the layout's own order, not by screen position.
        const bool across = d == QBoxLayout::LeftToRight || d == QBoxLayout::RightToLeft;
        return (across ? QStringLiteral("h") : QStringLiteral("v")) + QString::number(index);
    }
    // Other layout kinds still give a distinct step, such as "?4", so a lookup finds the item but
    // matches no "h", "v" or "g" place.
    return QStringLiteral("?") + QString::number(index);
}

// Places of everything inside the form, keyed by the object's (or spacer's) address.
struct Places {
    // Keys are untyped, so one object must be stored and looked up through the same base class:
    // QObject for widgets and layouts, QLayoutItem for spacers. A QLayout has both bases and a
    // QWidget has QPaintDevice besides QObject, and a pointer to another base can be a different
    // address that would never be found.
    QHash<const void*, QString> of;
    QHash<const void*, const QWidget*> owner;  // the widget that carries the outermost layout

    // Extends the path by one step per level. If item 1 of the vertical box on "dialog" is a
    // horizontal box, it is stored as "dialog:v1", and the recursion stores its first widget as
    // "dialog:v1:h0".
    void walk(QLayout* layout, const QString& path, const QWidget* top) {
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* it = layout->itemAt(i);
            const QString here = path + QLatin1Char(':') + stepTo(layout, i);
            if (QWidget* w = it->widget()) {
                of.insert(static_cast<const QObject*>(w), here);
                owner.insert(static_cast<const QObject*>(w), top);
            } else if (QLayout* inner = it->layout()) {
                of.insert(static_cast<const QObject*>(inner), here);
                // Passes top on unchanged, since Qt makes widgets in nested layouts children of
                // the widget that carries the outermost one.
                walk(inner, here, top);
            } else if (QSpacerItem* s = it->spacerItem()) {
                of.insert(static_cast<const QLayoutItem*>(s), here);
            }
        }
    }

    explicit Places(QWidget& form) {
        QList<QWidget*> widgets = form.findChildren<QWidget*>();
        // findChildren leaves out the form itself, whose own layout is usually the root of the
        // longest paths.
        widgets.prepend(&form);
        for (QWidget* w : widgets) {
            if (isQtsOwn(w)) continue;  // the tab widget's page stack, scroll-area viewports, ...
            if (QLayout* l = w->layout()) {
                // Only the layout set on the widget is entered here; nested ones are reached
                // through walk.
                of.insert(static_cast<const QObject*>(l), w->objectName());
                walk(l, w->objectName(), w);
            }
            if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
                for (int i = 0; i < tabs->count(); ++i) {
                    // Pages sit in Qt's internal page stack, not in a layout of the form, so they
                    // get their place from the tab index: the first page of tabWidget is
                    // "tabWidget[0]".
                    of.insert(static_cast<const QObject*>(tabs->widget(i)),
                              QStringLiteral("%1[%2]").arg(tabs->objectName()).arg(i));
                }
            }
            if (auto* area = qobject_cast<QScrollArea*>(w); area && area->widget()) {
                of.insert(static_cast<const QObject*>(area->widget()), area->objectName() + QStringLiteral("[widget]"));
            }
        }
    }
};

}  // namespace

QString placeOf(QWidget& form, const void* objectOrSpacer, bool isSpacer) {
    const Places places(form);
    // A void pointer may only be cast back to the type it came from. The caller therefore passes a
    // QSpacerItem address for a spacer, which is converted here to the QLayoutItem key, and a
    // QObject address for everything else, which is used as it is.
    const void* key = isSpacer ? static_cast<const void*>(static_cast<const QLayoutItem*>(
                                     static_cast<const QSpacerItem*>(objectOrSpacer)))
                               : objectOrSpacer;
    return places.of.value(key, QStringLiteral("none"));
}

void expectItems(QWidget& form, const void* record, std::size_t size, const std::vector<Item>& items) {
    // Works because the record consists of pointers only: with 8-byte pointers, three items need
    // exactly 24 bytes. A member added to the form fails here until the test lists it. The
    // assertion leaves this function, not the calling test.
    ASSERT_EQ(size, items.size() * sizeof(void*)) << "the record holds another number of members";
    const Places places(form);
    const auto* base = static_cast<const char*>(record);
    QSet<const QObject*> listed;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        SCOPED_TRACE(it.name);
        // Item i must lie i pointers into the record, so swapping two entries in the list fails
        // even when both are otherwise right.
        EXPECT_EQ(it.slot, base + i * sizeof(void*)) << "member out of declaration order";
        if (it.spacer) {
            EXPECT_STREQ(it.cls, "QSpacerItem");
            EXPECT_NE(const_cast<QLayoutItem*>(it.spacer)->spacerItem(), nullptr);
            EXPECT_EQ(places.of.value(it.spacer, QStringLiteral("none")), QString::fromLatin1(it.place));
            // Spacers are no QObjects: they have no object name to compare and cannot turn up in
            // the search for unlisted objects below.
            continue;
        }
        // A null spacer member also ends up here, since the branch above is taken for non-null
        // spacers only.
        ASSERT_NE(it.object, nullptr);
        listed.insert(it.object);
        EXPECT_EQ(it.object->objectName(), QString::fromLatin1(it.name));
        EXPECT_STREQ(it.object->metaObject()->className(), it.cls);
        EXPECT_EQ(places.of.value(it.object, QStringLiteral("none")), QString::fromLatin1(it.place));
        // Places records an owner for widgets only, so a hit guarantees that the cast to QWidget
        // below is valid. Layouts, tab pages and scroll-area contents have none and skip the
        // check.
        if (const QWidget* top = places.owner.value(it.object, nullptr)) {
            EXPECT_EQ(static_cast<const QWidget*>(it.object)->parentWidget(), top)
                << "a widget in a layout is a child of the widget that carries the layout";
        }
    }
    // The reverse direction: the loop above proves that each listed item exists, this one that no
    // named object was left off the list.
    for (const QObject* o : form.findChildren<QObject*>()) {
        if (o->objectName().isEmpty() || isQtsOwn(o)) continue;
        EXPECT_TRUE(listed.contains(o)) << "named object without a member: " << o->objectName().toStdString();
    }
}

void expectSpacer(const QSpacerItem* spacer, int width, int height, QSizePolicy::Policy horizontal,
                  QSizePolicy::Policy vertical) {
    ASSERT_NE(spacer, nullptr);
    auto* s = const_cast<QSpacerItem*>(spacer);
    EXPECT_EQ(s->sizeHint(), QSize(width, height));
    EXPECT_EQ(s->sizePolicy().horizontalPolicy(), horizontal);
    EXPECT_EQ(s->sizePolicy().verticalPolicy(), vertical);
}

void showActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    // A failed wait ends this helper only; the caller carries on with an inactive window, where
    // focus and key checks may fail as a consequence.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

QString nameOf(const QWidget* w) {
    if (!w) return QStringLiteral("<none>");
    // Buttons of a button box are handled before the climb, which could otherwise end at the box
    // and give all its buttons one name. A button "&OK" in buttonBox becomes "buttonBox/OK".
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (auto* box = qobject_cast<const QDialogButtonBox*>(w->parentWidget())) {
            return box->objectName() + QLatin1Char('/') + b->text().remove(QLatin1Char('&'));
        }
    }
    // Climb from Qt's inner widgets (spin-box line edit, tab bar, viewport) to the widget
    // of the form that holds them.
    const QWidget* named = w;
    while (named && (named->objectName().isEmpty() || isQtsOwn(named))) named = named->parentWidget();
    return named ? named->objectName() : QStringLiteral("<unnamed>");
}

QStringList tabChain(QWidget& window, QWidget* first, int limit) {
    QStringList chain;
    first->setFocus(Qt::TabFocusReason);
    // The widget that really got the focus, which can differ from first, for example through a
    // focus proxy. The end of the round is judged against this one.
    QWidget* start = window.focusWidget();
    if (!start) return chain;
    QWidget* now = start;
    for (int i = 0; i < limit; ++i) {
        chain << nameOf(now);
        QTest::keyClick(now, Qt::Key_Tab);
        now = window.focusWidget();
        // Tested after the Tab, so the start is not listed twice: with three buttons the third Tab
        // returns to the start and the chain holds three names. If Tab does not move the focus,
        // the chain has one name; a cycle that bypasses the start runs until limit.
        if (!now || now == start) break;
    }
    return chain;
}

QString enterPresses(QDialog& dialog, QWidget* focus) {
    QString pressed;
    std::vector<QMetaObject::Connection> links;
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
        // If several buttons were clicked, the last one would be reported.
        links.push_back(QObject::connect(b, &QAbstractButton::clicked, [&pressed, b] { pressed = nameOf(b); }));
    }
    if (focus) focus->setFocus(Qt::TabFocusReason);
    // A key the focused widget does not handle travels up to the dialog, which then clicks its
    // default button. Without a focused widget the dialog gets the key directly.
    QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QTest::keyClick(target, Qt::Key_Return);
    // The lambdas refer to the local string, so a later click on a button must not reach them.
    for (const auto& link : links) QObject::disconnect(link);
    return pressed;
}

namespace {

// Answers nothing and remembers every text it is asked for.
class RecordingTranslator : public QTranslator {
public:
    // A translator with no file loaded counts as empty by default; this one has to pass as filled.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        asked << QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(source);
        // A null string means "no translation", so the lookup goes on and the forms keep their
        // source texts while recording.
        return QString();
    }
    mutable QStringList asked;
};

}  // namespace

QStringList textsAsked(const std::function<void()>& retranslate) {
    RecordingTranslator translator;
    // Qt asks the translator installed last first, so this one sees the lookups even when others
    // are installed.
    QCoreApplication::installTranslator(&translator);
    translator.asked.clear();  // installing it makes the application ask for texts of its own
    retranslate();
    QCoreApplication::removeTranslator(&translator);
    return translator.asked;
}

::testing::AssertionResult pixmapIsPicture(const QPixmap& pixmap, const QString& path) {
    return j7test::Shows_Picture(pixmap.toImage(), QImage(path)) << " (" << path.toStdString() << ")";
}

::testing::AssertionResult iconShowsPicture(const QIcon& icon, const QString& path) {
    const QImage picture(path);
    // The picture supplies the size asked of the icon, so an unreadable file has to fail before
    // its empty size is used.
    if (picture.isNull()) return ::testing::AssertionFailure() << "no picture " << path.toStdString();
    return pixmapIsPicture(icon.pixmap(picture.size()), path);
}

void expectArial10(const QWidget* w) {
    ASSERT_NE(w, nullptr);
    SCOPED_TRACE(w->objectName().toStdString());
    // font() also returns inherited values, so the checks below would pass for a widget that
    // merely takes Arial 10 from its parent.
    EXPECT_TRUE(w->testAttribute(Qt::WA_SetFont)) << "no font of its own";
    const QFont f = w->font();
    EXPECT_EQ(f.family(), QStringLiteral("Arial"));
    EXPECT_EQ(f.pointSize(), 10);
    EXPECT_EQ(f.weight(), QFont::Normal);
    EXPECT_FALSE(f.bold());
}

void expectEveryWidgetArial10(QWidget& form) {
    int checked = 0;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || isQtsOwn(w)) continue;
        expectArial10(w);
        ++checked;
    }
    // Keeps the check from passing on a form where the loop found no named widget.
    EXPECT_GT(checked, 0);
}

void expectPlainBoxItems(QWidget& form) {
    for (QBoxLayout* box : form.findChildren<QBoxLayout*>()) {
        SCOPED_TRACE(box->objectName().toStdString());
        for (int i = 0; i < box->count(); ++i) {
            EXPECT_EQ(box->stretch(i), 0);
            EXPECT_EQ(box->itemAt(i)->alignment(), Qt::Alignment());
        }
    }
}

QString shownText(const QWidget* w) {
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    return QStringLiteral("<no text>");
}

void expectRetranslateBuildsNothing(QWidget& form, const std::function<void()>& retranslate) {
    const QList<QObject*> before = form.findChildren<QObject*>();
    QStringList textsBefore;
    for (QWidget* w : form.findChildren<QWidget*>()) textsBefore << shownText(w) + w->toolTip();
    textsBefore << form.windowTitle();
    retranslate();
    // Compares addresses and order, not just the number of children, so replacing an object by a
    // new one is noticed as well.
    EXPECT_EQ(form.findChildren<QObject*>(), before);
    QStringList textsAfter;
    for (QWidget* w : form.findChildren<QWidget*>()) textsAfter << shownText(w) + w->toolTip();
    textsAfter << form.windowTitle();
    EXPECT_EQ(textsAfter, textsBefore);
}

int finishesWith(QDialog& dialog, const std::function<void()>& action) {
    // Stands for "not finished"; it cannot be confused with Rejected, which is 0, or Accepted,
    // which is 1.
    int result = -1;
    const auto link = QObject::connect(&dialog, &QDialog::finished, [&result](int r) { result = r; });
    showActive(dialog);
    // Only a finish that happens before action returns is counted.
    action();
    QObject::disconnect(link);
    if (result < 0) {
        EXPECT_TRUE(dialog.isVisible());
    } else {
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), result);
    }
    return result;
}

}  // namespace dialogform

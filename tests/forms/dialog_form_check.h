#pragma once
// Checks shared by the tests of the dialog forms: the members of a form record against
// the built widget tree (order, object name, class, place in the layouts), the keyboard
// focus chain as Tab walks it, which button the Enter key presses, the translation
// context of the texts, and pictures compared pixel by pixel.
#include <gtest/gtest.h>

#include <QDialog>
#include <QIcon>
#include <QLayoutItem>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

#include "form_resources.h"

class QAbstractButton;
class QSpacerItem;

namespace dialogform {

// One member of a form record: the address of the member inside the record, the object
// it points to (a widget or layout, or a spacer item), its member name, its class and
// its place.
//
// A place names the widget that carries the outermost layout and then one step per
// layout down to the item: "v2" is item 2 of a vertical box, "h0" item 0 of a
// horizontal box, "g5,2,1,2" the grid cell at row 5, column 2 spanning 1 row and 2
// columns. "groupBox_2:g2,3,1,1" is the cell (2, 3) of the grid on groupBox_2;
// "dialog:v1:h0" is item 0 of the horizontal box that is item 1 of the dialog's vertical
// box. The layout set on a widget has that widget's name as its place. A page of a tab
// widget is "tabWidget[i]", the contents of a scroll area "area[widget]". The form's own
// object is named by its object name.
struct Item {
    const void* slot = nullptr;
    const QObject* object = nullptr;
    const QLayoutItem* spacer = nullptr;
    const char* name = nullptr;
    const char* cls = nullptr;  // class name; "QSpacerItem" for spacers
    const char* place = nullptr;
};

template <typename T>
Item item(T* const& slot, const char* name, const char* cls, const char* place) {
    Item it;
    it.slot = &slot;
    it.name = name;
    it.cls = cls;
    it.place = place;
    if constexpr (std::is_base_of_v<QObject, T>) {
        it.object = slot;
    } else {
        it.spacer = slot;
    }
    return it;
}

// The items name every member of the record at `record` (`size` bytes) in declaration
// order; each object has its object name, class and place; a widget in a layout is a
// child of the widget that carries the layout; and every named object below `form`
// (Qt's own internal objects aside) is one of the items.
void expectItems(QWidget& form, const void* record, std::size_t size, const std::vector<Item>& items);

// The place of a widget, layout or spacer inside `form` ("none" when it is in no layout).
QString placeOf(QWidget& form, const void* objectOrSpacer, bool isSpacer);

// Width, height and size policies of a spacer.
void expectSpacer(const QSpacerItem* spacer, int width, int height, QSizePolicy::Policy horizontal,
                  QSizePolicy::Policy vertical);

// Shows the window and waits until it is the active window.
void showActive(QWidget& window);

// The name under which a test speaks of a widget: its own object name, or for a button
// of a dialog button box "buttonBox/<text without &>", or for Qt's inner widgets (line
// edit of a spin box, tab bar, viewport) the name of the form's widget that holds them.
QString nameOf(const QWidget* w);

// The focus chain as the Tab key walks it in the shown, active window: starting with the
// focus on `first`, the names of the widgets that receive the focus, `first` included,
// until the focus comes back to `first` (at most `limit` steps).
QStringList tabChain(QWidget& window, QWidget* first, int limit = 40);

// In a freshly shown dialog: with the focus on `focus` (nullptr: where the dialog puts
// it), press Enter and return the name of the button whose clicked() came, or "" when no
// button was clicked.
QString enterPresses(QDialog& dialog, QWidget* focus);

// The texts that retranslate() asks the translation for, as "context|source", while a
// recording translator is installed.
QStringList textsAsked(const std::function<void()>& retranslate);

// The icon shows the picture at `path` unchanged in the picture's own size (compared as
// a pixmap holds the file: see picture_compare.h).
::testing::AssertionResult iconShowsPicture(const QIcon& icon, const QString& path);
::testing::AssertionResult pixmapIsPicture(const QPixmap& pixmap, const QString& path);

// The widget carries its own font "Arial" 10 point, normal weight.
void expectArial10(const QWidget* w);

// Every named widget of the form (Qt's own inner widgets aside) carries Arial 10 itself.
void expectEveryWidgetArial10(QWidget& form);

// Every item of every box layout of the form stands with stretch 0 and no alignment.
void expectPlainBoxItems(QWidget& form);

// The text a widget shows: a button's or label's text, a group box's title.
QString shownText(const QWidget* w);

// Setting the texts again creates no object and leaves the texts as they were.
void expectRetranslateBuildsNothing(QWidget& form, const std::function<void()>& retranslate);

// Shows the dialog, runs `action` and returns the result the dialog finished with, or
// -1 when it is still open (and visible) afterwards.
int finishesWith(QDialog& dialog, const std::function<void()>& action);

// Fixture: the form built on a fresh dialog, with the pictures registered.
template <typename Ui>
class DialogFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        initFormResources();
        ui.setupUi(&dialog);
    }
    QDialog dialog;
    Ui ui;
};

// A form built on a widget that already has an object name keeps it; an unnamed one
// receives `name`.
template <typename Ui, typename W>
void expectNamesOnlyAnUnnamedForm(const char* name) {
    initFormResources();
    W named;
    named.setObjectName(QStringLiteral("vorhanden"));
    Ui a;
    a.setupUi(&named);
    EXPECT_EQ(named.objectName(), QStringLiteral("vorhanden"));
    W unnamed;
    Ui b;
    b.setupUi(&unnamed);
    EXPECT_EQ(unnamed.objectName(), QString::fromLatin1(name));
}

}  // namespace dialogform

#define FORM_ITEM(member, cls, place) ::dialogform::item(ui.member, #member, cls, place)

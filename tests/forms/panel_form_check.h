#pragma once
// Checks shared by the tests of the fastener panel forms: a table of every member of a
// form record (declaration order, object name, class, layout place, text, font,
// alignment, ranges, ...) checked against the built widget tree, and the few behaviours
// that several panels share (the group boxes that disable their contents, the
// "automatisch" boxes that disable their diameter, exclusive choices, typed values).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLayoutItem>
#include <QRadioButton>
#include <QSize>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "form_resources.h"

class KELMSpinBox;

namespace panelform {

// One member of a form record: the address of the pointer inside the record and what it
// points to.
struct Member {
    const void* slot = nullptr;
    QObject* object = nullptr;      // widget, layout or button group
    QLayoutItem* spacer = nullptr;  // spacer item
    const char* name = nullptr;     // the member's name
};

template <typename T>
Member member(T* const& slot, const char* name) {
    Member m;
    m.slot = &slot;
    m.name = name;
    if constexpr (std::is_base_of_v<QObject, T>) {
        m.object = slot;
    } else {
        m.spacer = slot;
    }
    return m;
}

enum class Align { Default, Right, Centred };

// One row of a form's table. The place of a widget, layout or spacer is the widget that
// holds the outermost layout, followed by one step per layout down to the item:
// "gb_frei/horizontalLayout:1/formLayout:0L" is the label of row 0 of formLayout, which
// is item 1 of horizontalLayout, the layout of gb_frei. Box items count from 1, form
// rows from 0 with L (label) or F (field), grid cells are "row,column" (with ",rowspan,
// colspan" when they span). A layout set on a widget has the widget's name as its place.
struct Row {
    enum class Kind { Widget, Layout, Spacer, Group };
    Kind kind = Kind::Widget;
    Member m;
    const char* cls = nullptr;
    QString place;
    // widgets
    bool hasText = false;
    QString text;  // label, button or line-edit text, or group-box title
    bool ownFont = true;
    Align align = Align::Default;
    bool hasSpin = false;
    int decimals = 0;
    double minimum = 0, maximum = 0, step = 0;
    int minWidth = 0;
    QString toolTip;
    QString styleSheet;
    bool hasBox = false;
    bool flat = false, checkable = false, checked = false;
    // layouts: margins left, top, right, bottom and spacings; -1 where the form leaves
    // the default
    int margin[4] = {-1, -1, -1, -1};
    int hSpacing = -1;  // the spacing of a box layout
    int vSpacing = -1;
    // spacers
    Qt::Orientation orientation = Qt::Horizontal;
    QSize size;

    Row& withText(const char* t);
    // A symbol label: the letter with the subscript in 12 pt.
    Row& symbol(const char* letter, const char* subscript);
    Row& noFont();
    Row& right();
    Row& centred();
    Row& spin(int decimals, double minimum, double maximum, double step);
    Row& minimumWidth(int width);
    Row& tip(const char* text);
    Row& sheet(const QString& text);
    Row& box(bool flat, bool checkable, bool checked);
    Row& margins(int left, int top, int right, int bottom);
    Row& spacing(int both);
    Row& gridSpacing(int horizontal, int vertical);
};

Row widgetRow(Member m, const char* cls, const std::string& place);
Row layoutRow(Member m, const char* cls, const std::string& place);
Row spacerRow(Member m, const std::string& place, Qt::Orientation orientation, int width, int height);
Row groupRow(Member m);

// The parts of a table one after the other.
std::vector<Row> joined(std::initializer_list<std::vector<Row>> parts);

// The rich text of a symbol label.
QString symbolText(const char* letter, const char* subscript);

// The place of a widget, layout or spacer in the layouts of the form ("none" when it is
// in none).
QString placeOf(QWidget* form, const Member& m);

// Every row against the form built on `form` from the record at `record` of `size`
// bytes: the rows name every member of the record in declaration order, and every named
// object below the form has a row.
void expectStructure(QWidget& form, const void* record, std::size_t size, const std::vector<Row>& rows);

// The form widget: object name, initial size, window title "Form", no font of its own.
void expectFormFrame(QWidget& form, const char* name, QSize size);

// Every text of the rows (and the window title) comes through the translation with the
// form's name as context, and no other context is asked.
void expectTextsTranslatedInOwnContext(QWidget& form, const char* context, const std::vector<Row>& rows,
                                       const std::function<void()>& retranslate);

// No radio button or check box of the form is checked.
void expectNothingChecked(QWidget& form);

// A checkable group box disables all its child widgets while unchecked and enables them
// again when checked.
void expectGroupGovernsChildren(QGroupBox* group);

// Checking the box disables the field and unchecking enables it (`connected`), or the
// field stays enabled either way.
void expectAutomaticDisablesField(QCheckBox* automatic, QWidget* field, bool connected);

// Each list is one exclusive choice; checking one button of a choice unchecks the
// others of that choice and leaves every other choice alone.
void expectExclusiveChoices(const std::vector<std::vector<QAbstractButton*>>& choices);

// Typed values are held inside the range of every numeric field of the rows: far above
// the maximum gives the maximum, below the minimum the minimum, a value with a comma
// inside the range is taken. The fields must be enabled and the form shown.
void expectTypedValuesStayInRange(const std::vector<Row>& rows);

// Fixture: the form built on a plain widget, with the pictures registered.
template <typename Ui>
class PanelFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        initFormResources();
        ui.setupUi(&form);
    }
    QWidget form;
    Ui ui;
};

// A form that already has an object name keeps it.
template <typename Ui>
void expectKeepsItsObjectName() {
    QWidget named;
    named.setObjectName(QStringLiteral("Tafel"));
    Ui ui;
    ui.setupUi(&named);
    EXPECT_EQ(named.objectName(), QStringLiteral("Tafel"));
}

}  // namespace panelform

// Rows of a form's table, reading the members of the fixture's `ui`.
#define WIDGET(x, cls, place) ::panelform::widgetRow(::panelform::member(ui.x, #x), cls, place)
#define LAYOUT(x, cls, place) ::panelform::layoutRow(::panelform::member(ui.x, #x), cls, place)
#define SPACER(x, place, orientation, w, h) \
    ::panelform::spacerRow(::panelform::member(ui.x, #x), place, orientation, w, h)
#define BUTTON_GROUP(x) ::panelform::groupRow(::panelform::member(ui.x, #x))

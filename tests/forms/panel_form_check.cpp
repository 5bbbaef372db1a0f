/*
 * Checks a Qt form against a table of rows, one row for each pointer in the form's record. The row
 * functions and their chained setters describe what is expected; expectStructure then walks table
 * and record in step, finds each item's place by searching the layouts, and hands it to the check
 * for its kind. The remaining functions test behaviour on the live form: translation, enabling,
 * exclusive choices and typed numbers, some of them reading the same table. Typing leaves changed
 * values in the spin boxes, while expectStructure expects untouched ones, so the structure has to
 * be checked first.
 */
#include "panel_form_check.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSet>
#include <QSpacerItem>
#include <QStyle>
#include <QTranslator>
#include <QtTest/QTest>

#include <cmath>
#include <string>

#include "kelmspinbox.h"

namespace panelform {

namespace {

// QStrings compared as UTF-8, so that a failure shows the texts.
std::string str(const QString& text) {
    return text.toStdString();
}

}  // namespace

// ---- rows ---------------------------------------------------------------------------

Row& Row::withText(const char* t) {
    // An empty text given here still counts: it says that the widget has a text property whose
    // value is empty. Like the other setters it returns the row itself, so calls can be chained
    // while a table is written.
    hasText = true;
    text = QString::fromUtf8(t);
    return *this;
}

Row& Row::symbol(const char* letter, const char* subscript) {
    hasText = true;
    text = symbolText(letter, subscript);
    return *this;
}

Row& Row::noFont() {
    // The widget must then have no font set on it and must show its parent's font.
    ownFont = false;
    return *this;
}

Row& Row::right() {
    align = Align::Right;
    return *this;
}

Row& Row::centred() {
    // Allowed for labels alone; expectWidget fails a spin box row with this alignment, and other
    // widgets must keep the default.
    align = Align::Centred;
    return *this;
}

Row& Row::spin(int d, double lo, double hi, double s) {
    // No starting value is given, because expectWidget derives it from the minimum.
    hasSpin = true;
    decimals = d;
    minimum = lo;
    maximum = hi;
    step = s;
    return *this;
}

Row& Row::minimumWidth(int width) {
    // The minimum height has no setter, as expectWidget compares it with 0.
    minWidth = width;
    return *this;
}

Row& Row::tip(const char* t) {
    toolTip = QString::fromUtf8(t);
    return *this;
}

Row& Row::sheet(const QString& t) {
    // The sheet is compared character by character, blanks and line breaks included.
    styleSheet = t;
    return *this;
}

Row& Row::box(bool isFlat, bool isCheckable, bool isChecked) {
    // Every group box row needs this call, even for a plain box, since a group box without flags
    // in the table fails.
    hasBox = true;
    flat = isFlat;
    checkable = isCheckable;
    checked = isChecked;
    return *this;
}

Row& Row::margins(int left, int top, int right, int bottom) {
    // The order left, top, right, bottom must match the style metrics in expectLayout. A negative
    // entry stands for a margin that the form does not set.
    margin[0] = left;
    margin[1] = top;
    margin[2] = right;
    margin[3] = bottom;
    return *this;
}

Row& Row::spacing(int both) {
    // Meant for box layouts, which have a single spacing. expectLayout compares it with hSpacing
    // and wants vSpacing to stay negative there.
    hSpacing = both;
    return *this;
}

Row& Row::gridSpacing(int horizontal, int vertical) {
    hSpacing = horizontal;
    vSpacing = vertical;
    return *this;
}

// The basis of the other row functions, which change the kind afterwards. The class name is
// compared with the exact class of the object, so a base class does not match. The row holds the
// pointer to that name, which must outlive the table, as a string literal does.
Row widgetRow(Member m, const char* cls, const std::string& place) {
    Row row;
    row.kind = Row::Kind::Widget;
    row.m = m;
    row.cls = cls;
    row.place = QString::fromStdString(place);
    return row;
}

Row layoutRow(Member m, const char* cls, const std::string& place) {
    Row row = widgetRow(m, cls, place);
    row.kind = Row::Kind::Layout;
    return row;
}

// A spacer is no QObject and has neither an object name nor a meta object, so the class name
// entered here is not compared. Size and orientation take its place.
Row spacerRow(Member m, const std::string& place, Qt::Orientation orientation, int width, int height) {
    Row row = widgetRow(m, "QSpacerItem", place);
    row.kind = Row::Kind::Spacer;
    row.orientation = orientation;
    row.size = QSize(width, height);
    return row;
}

Row groupRow(Member m) {
    // This is the answer placeOf gives when no layout holds the object.
    Row row = widgetRow(m, "QButtonGroup", "none");  // in no layout
    row.kind = Row::Kind::Group;
    return row;
}

// The order of the parts is kept, and it matters: row number i is compared with pointer number i
// of the record.
std::vector<Row> joined(std::initializer_list<std::vector<Row>> parts) {
    std::vector<Row> rows;
    for (const auto& part : parts) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

QString symbolText(const char* letter, const char* subscript) {
    // The label's text is compared as complete rich text, so this must reproduce the markup of the
    // form exactly, down to the blank before font-size.
    return QStringLiteral("<html><head/><body><p>") + QString::fromUtf8(letter) +
           QStringLiteral("<span style=\" font-size:12pt; vertical-align:sub;\">") + QString::fromUtf8(subscript) +
           QStringLiteral("</span></p></body></html>");
}

// ---- layout places -------------------------------------------------------------------

namespace {

// Names one step as layout name, colon and position. A grid gives row and column from 0, plus the
// spans if either exceeds 1: row 1, column 0 over two columns is 1,0,1,2. A form layout gives the
// row with L, F or S for label, field or spanning, such as 3F. Any other layout counts its items
// from 1.
QString step(QLayout* layout, int index) {
    QString pos;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int r = 0, c = 0, rs = 0, cs = 0;
        grid->getItemPosition(index, &r, &c, &rs, &cs);
        pos = (rs == 1 && cs == 1) ? QStringLiteral("%1,%2").arg(r).arg(c)
                                   : QStringLiteral("%1,%2,%3,%4").arg(r).arg(c).arg(rs).arg(cs);
    } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        int r = 0;
        QFormLayout::ItemRole role = QFormLayout::SpanningRole;
        form->getItemPosition(index, &r, &role);
        pos = QString::number(r) + (role == QFormLayout::LabelRole ? "L" : role == QFormLayout::FieldRole ? "F" : "S");
    } else {
        pos = QString::number(index + 1);
    }
    return layout->objectName() + QLatin1Char(':') + pos;
}

// Searches depth first. Each step is added before the item is tested and removed again if nothing
// is found below it, so on success path holds the steps down to the match, and on failure it is as
// it was on entry.
bool search(QLayout* layout, const std::function<bool(QLayoutItem*)>& match, QStringList& path) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        path << step(layout, i);
        if (match(item)) return true;
        // Only layouts nested directly in this one are followed. The layout of a widget in here is
        // not entered; placeOf starts a separate search for each widget.
        if (QLayout* inner = item->layout()) {
            if (search(inner, match, path)) return true;
        }
        path.removeLast();
    }
    return false;
}

// The layout that holds `layout` as an item, or nullptr for a layout set on a widget.
bool isNested(QWidget* form, QLayout* layout) {
    // Decided by exclusion: the layout counts as nested if neither the form nor a widget below it
    // returns it as its own layout. A layout from outside the form would count as nested as well.
    QList<QWidget*> owners = {form};
    owners += form->findChildren<QWidget*>();
    for (QWidget* owner : owners)
        if (owner->layout() == layout) return false;
    return true;
}

QString textOf(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    return QString();
}

// Needed beside textOf, whose empty result cannot tell an empty text from a widget without one.
// The two must name the same classes.
bool hasTextProperty(QWidget* w) {
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w) ||
           qobject_cast<QLineEdit*>(w);
}

void expectWidget(QWidget& form, QWidget* w, const Row& row) {
    // The part before the first slash is the widget that owns the outermost layout, and Qt makes
    // it the parent of the widgets in the nested layouts too.
    const QString owner = row.place.section(QLatin1Char('/'), 0, 0);
    ASSERT_NE(w->parentWidget(), nullptr);
    EXPECT_EQ(str(w->parentWidget()->objectName()), str(owner));
    EXPECT_EQ(hasTextProperty(w), row.hasText) << "every text of the form is in the table";
    if (row.hasText) {
        EXPECT_EQ(str(textOf(w)), str(row.text));
    }
    EXPECT_EQ(str(w->toolTip()), str(row.toolTip));
    EXPECT_EQ(str(w->styleSheet()), str(row.styleSheet));
    EXPECT_EQ(w->minimumSize(), QSize(row.minWidth, 0));
    // Both attributes together mean that the widget was hidden by an explicit call. Hidden alone
    // is normal while the form has not been shown, which is why isVisible() would not do here.
    EXPECT_FALSE(w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden));

    // Font: Arial 10 pt set on the widget itself, or nothing set (the parent's font).
    EXPECT_EQ(w->testAttribute(Qt::WA_SetFont), row.ownFont);
    if (row.ownFont) {
        // font() returns the requested font, not the one the system substitutes, so Arial need not
        // be installed.
        const QFont f = w->font();
        EXPECT_EQ(str(f.family()), "Arial");
        EXPECT_EQ(f.pointSize(), 10);
        EXPECT_EQ(f.weight(), int(QFont::Normal));
        EXPECT_FALSE(f.italic());
    } else {
        EXPECT_EQ(w->font(), w->parentWidget()->font());
    }

    const Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignVCenter;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const Qt::Alignment expected = row.align == Align::Right     ? Qt::AlignRight | Qt::AlignVCenter
                                       : row.align == Align::Centred ? Qt::Alignment(Qt::AlignCenter)
                                                                     : leftAligned;
        EXPECT_EQ(label->alignment(), expected);
    } else if (auto* box = qobject_cast<QAbstractSpinBox*>(w)) {
        // Right and vertically centred where the form says so; otherwise the numeric
        // box's own right alignment.
        EXPECT_NE(row.align, Align::Centred);
        EXPECT_EQ(box->alignment(), row.align == Align::Right ? Qt::AlignRight | Qt::AlignVCenter
                                                              : Qt::Alignment(Qt::AlignRight));
    } else {
        EXPECT_EQ(row.align, Align::Default) << "alignment of a widget that has none";
    }

    auto* spin = qobject_cast<QDoubleSpinBox*>(w);
    EXPECT_EQ(spin != nullptr, row.hasSpin) << "every numeric field has its range in the table";
    if (spin) {
        EXPECT_NE(qobject_cast<KELMSpinBox*>(w), nullptr);
        EXPECT_EQ(spin->decimals(), row.decimals);
        EXPECT_DOUBLE_EQ(spin->minimum(), row.minimum);
        EXPECT_DOUBLE_EQ(spin->maximum(), row.maximum);
        EXPECT_DOUBLE_EQ(spin->singleStep(), row.step);
        // The box starts at 0 and is lifted when its minimum is higher. A range from 0.5 to 10
        // must show 0.5, one from -100 to 100 must show 0. A form that sets another value fails
        // here.
        EXPECT_DOUBLE_EQ(spin->value(), row.minimum > 0 ? row.minimum : 0.0);
        EXPECT_TRUE(spin->prefix().isEmpty());
        EXPECT_TRUE(spin->suffix().isEmpty());
        EXPECT_FALSE(spin->isReadOnly());
    }

    auto* group = qobject_cast<QGroupBox*>(w);
    EXPECT_EQ(group != nullptr, row.hasBox) << "every group box has its flags in the table";
    if (group) {
        EXPECT_EQ(group->isFlat(), row.flat);
        EXPECT_EQ(group->isCheckable(), row.checkable);
        EXPECT_EQ(group->isChecked(), row.checked);
    }
    (void)form;
}

void expectLayout(QWidget& form, QLayout* layout, const Row& row) {
    // parentWidget() climbs through enclosing layouts, so a nested layout also reports the widget
    // that the first part of its place names.
    EXPECT_EQ(str(layout->parentWidget() ? layout->parentWidget()->objectName() : QString()),
              str(row.place.section(QLatin1Char('/'), 0, 0)));
    const bool nested = isNested(&form, layout);
    QWidget* owner = layout->parentWidget();
    ASSERT_NE(owner, nullptr);
    // A margin the form leaves alone is the style's for a layout set on a widget, and
    // none for a layout inside another layout.
    const QStyle::PixelMetric metrics[4] = {QStyle::PM_LayoutLeftMargin, QStyle::PM_LayoutTopMargin,
                                            QStyle::PM_LayoutRightMargin, QStyle::PM_LayoutBottomMargin};
    const QMargins m = layout->contentsMargins();
    const int actual[4] = {m.left(), m.top(), m.right(), m.bottom()};
    for (int side = 0; side < 4; ++side) {
        // A 0 in the row is a real demand, while a negative entry falls through to the default.
        // With -1, a nested layout must have 0 and a widget's own layout the margin of the style
        // in use.
        const int expected = row.margin[side] >= 0 ? row.margin[side]
                             : nested              ? 0
                                                   : owner->style()->pixelMetric(metrics[side], nullptr, owner);
        EXPECT_EQ(actual[side], expected) << "margin " << side;
    }
    int horizontal = -1, vertical = -1;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        horizontal = grid->horizontalSpacing();
        vertical = grid->verticalSpacing();
    } else if (auto* formLayout = qobject_cast<QFormLayout*>(layout)) {
        horizontal = formLayout->horizontalSpacing();
        vertical = formLayout->verticalSpacing();
    } else {
        EXPECT_LT(row.vSpacing, 0) << "a box layout has one spacing";
        horizontal = layout->spacing();
    }
    // A negative spacing in the row means that the form leaves it to the style, so nothing is
    // compared.
    if (row.hSpacing >= 0) {
        EXPECT_EQ(horizontal, row.hSpacing);
    }
    if (row.vSpacing >= 0) {
        EXPECT_EQ(vertical, row.vSpacing);
    }
    // Items are added without stretch and without alignment.
    for (int i = 0; i < layout->count(); ++i) {
        EXPECT_EQ(layout->itemAt(i)->alignment(), Qt::Alignment()) << i;
        if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
            EXPECT_EQ(box->stretch(i), 0) << i;
        }
    }
}

void expectSpacer(QLayoutItem* item, const Row& row) {
    QSpacerItem* spacer = item->spacerItem();
    ASSERT_NE(spacer, nullptr);
    EXPECT_EQ(spacer->sizeHint(), row.size);
    const QSizePolicy p = spacer->sizePolicy();
    // The spacer must expand along its orientation and take no more than its minimum across it.
    if (row.orientation == Qt::Horizontal) {
        EXPECT_EQ(p.horizontalPolicy(), QSizePolicy::Expanding);
        EXPECT_EQ(p.verticalPolicy(), QSizePolicy::Minimum);
    } else {
        EXPECT_EQ(p.horizontalPolicy(), QSizePolicy::Minimum);
        EXPECT_EQ(p.verticalPolicy(), QSizePolicy::Expanding);
    }
}

}  // namespace

QString placeOf(QWidget* form, const Member& m) {
    auto* layout = qobject_cast<QLayout*>(m.object);
    auto* widget = qobject_cast<QWidget*>(m.object);
    // The casts decide what is compared: a layout, a widget, or else the spacer pointer, since a
    // spacer is not a QObject.
    const std::function<bool(QLayoutItem*)> match = [&](QLayoutItem* item) {
        if (layout) return item->layout() == layout;
        if (widget) return item->widget() == widget;
        return item == m.spacer;
    };
    QList<QWidget*> owners = {form};
    owners += form->findChildren<QWidget*>();
    for (QWidget* owner : owners) {
        QLayout* top = owner->layout();
        if (!top) continue;
        // A layout set on a widget is no item of another layout, so its place is the widget's name
        // alone, without a slash. Other places read like groupBox/verticalLayout:2/gridLayout:0,1.
        if (layout && top == layout) return owner->objectName();
        QStringList path;
        if (search(top, match, path)) return owner->objectName() + QLatin1Char('/') + path.join(QLatin1Char('/'));
    }
    return QStringLiteral("none");
}

void expectStructure(QWidget& form, const void* record, std::size_t size, const std::vector<Row>& rows) {
    // The record holds one pointer per row, declared in the order of the rows.
    EXPECT_EQ(rows.size() * sizeof(void*), size) << "the record has members the table does not name";
    const char* base = static_cast<const char*>(record);
    QSet<QString> names;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.m.name);
        // The record is read as an array of equally sized pointers. With 8-byte pointers the
        // member of row 3 must lie at offset 24, so a missing or swapped row shows up at the first
        // place where the order differs.
        EXPECT_EQ(row.m.slot, static_cast<const void*>(base + i * sizeof(void*))) << "declared out of order";
        EXPECT_EQ(str(placeOf(&form, row.m)), str(row.place));
        if (row.kind == Row::Kind::Spacer) {
            ASSERT_NE(row.m.spacer, nullptr);
            expectSpacer(row.m.spacer, row);
            continue;
        }
        // A failed ASSERT leaves the whole function, and the later rows go unchecked, because the
        // following lines would use the null pointer.
        ASSERT_NE(row.m.object, nullptr);
        EXPECT_EQ(str(row.m.object->objectName()), row.m.name);
        EXPECT_STREQ(row.m.object->metaObject()->className(), row.cls);
        names.insert(row.m.object->objectName());
        switch (row.kind) {
        case Row::Kind::Widget: {
            auto* w = qobject_cast<QWidget*>(row.m.object);
            ASSERT_NE(w, nullptr);
            expectWidget(form, w, row);
            break;
        }
        case Row::Kind::Layout: {
            auto* l = qobject_cast<QLayout*>(row.m.object);
            ASSERT_NE(l, nullptr);
            expectLayout(form, l, row);
            break;
        }
        case Row::Kind::Group: {
            auto* g = qobject_cast<QButtonGroup*>(row.m.object);
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->parent(), &form);
            EXPECT_TRUE(g->exclusive());
            break;
        }
        // Spacers have left the loop body above and do not get here; the label completes the list
        // of kinds.
        case Row::Kind::Spacer:
            break;
        }
    }
    // Nothing named below the form is missing from the table (the spin boxes' and combo
    // boxes' own parts are Qt's).
    for (QObject* o : form.findChildren<QObject*>()) {
        const QString name = o->objectName();
        // Qt gives its internal parts names that begin with qt_, for example the line edit in a
        // spin box. Unnamed objects cannot be assigned to a row and are passed over.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
        EXPECT_TRUE(names.contains(name)) << name.toStdString() << " is not in the table";
    }
}

void expectFormFrame(QWidget& form, const char* name, QSize size) {
    // Compares the form itself, which has no row in the table. The title Form is what Qt Designer
    // gives a new widget, and expectTextsTranslatedInOwnContext relies on it as well.
    EXPECT_EQ(str(form.objectName()), name);
    EXPECT_EQ(form.size(), size);
    EXPECT_EQ(str(form.windowTitle()), "Form");
    EXPECT_FALSE(form.testAttribute(Qt::WA_SetFont));
    EXPECT_NE(form.layout(), nullptr);
}

namespace {

// Marks every text of one context and records the contexts asked.
class MarkingTranslator : public QTranslator {
public:
    explicit MarkingTranslator(const char* context) : context_(context) {}
    // No translation file is loaded, so the base class would report itself as empty; the override
    // says that there are translations to be had.
    bool isEmpty() const override { return false; }
    // The context is recorded before it is compared, so foreign contexts show up in asked too. For
    // those the null string tells Qt that there is no translation here, and the source text is
    // used unless another translator has one.
    QString translate(const char* context, const char* source, const char*, int) const override {
        asked.insert(QByteArray(context));
        if (context_ != context) return QString();
        return QStringLiteral("tr(") + QString::fromUtf8(source) + QStringLiteral(")");
    }
    // Mutable because translate() is const in QTranslator and still has to record the lookup.
    mutable QSet<QByteArray> asked;

private:
    QByteArray context_;
};

// Gives what a widget must show while the translator is installed: Breite becomes tr(Breite). An
// empty text stays empty, as for the tool tip of a row without one.
QString marked(const QString& text) {
    return text.isEmpty() ? text : QStringLiteral("tr(") + text + QStringLiteral(")");
}

}  // namespace

void expectTextsTranslatedInOwnContext(QWidget& form, const char* context, const std::vector<Row>& rows,
                                       const std::function<void()>& retranslate) {
    MarkingTranslator translator(context);
    QCoreApplication::installTranslator(&translator);
    translator.asked.clear();  // the application asks for its own texts on installation
    retranslate();
    QCoreApplication::removeTranslator(&translator);

    // A set holds each context once however many texts were asked for, so a size of 1 means that
    // no text was looked up under a foreign context.
    EXPECT_EQ(translator.asked.size(), 1);
    EXPECT_TRUE(translator.asked.contains(QByteArray(context)));
    EXPECT_EQ(str(form.windowTitle()), "tr(Form)");
    for (const Row& row : rows) {
        // Layouts, spacers and button groups have no texts to translate and are skipped.
        auto* w = qobject_cast<QWidget*>(row.m.object);
        if (row.kind != Row::Kind::Widget || !w) continue;
        SCOPED_TRACE(row.m.name);
        if (row.hasText) {
            EXPECT_EQ(str(textOf(w)), str(marked(row.text)));
        }
        EXPECT_EQ(str(w->toolTip()), str(marked(row.toolTip)));
    }
    retranslate();  // back to the source texts
    EXPECT_EQ(str(form.windowTitle()), "Form");
}

void expectNothingChecked(QWidget& form) {
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    }
}

void expectGroupGovernsChildren(QGroupBox* group) {
    ASSERT_TRUE(group->isCheckable());
    // The state is remembered and put back at the end, so later checks find the group as it was.
    const bool before = group->isChecked();
    const QList<QWidget*> inside = group->findChildren<QWidget*>();
    // Without children the loop below would pass without having compared anything.
    ASSERT_FALSE(inside.isEmpty());
    // Starting with false and going round twice shows that the switching works repeatedly and in
    // both directions. A child that was disabled by a call of its own would stay disabled and fail
    // at true.
    for (bool checked : {false, true, false, true}) {
        group->setChecked(checked);
        for (QWidget* w : inside) {
            EXPECT_EQ(w->isEnabled(), checked) << group->objectName().toStdString() << " " << checked << " "
                                               << w->objectName().toStdString();
        }
    }
    group->setChecked(before);
}

void expectAutomaticDisablesField(QCheckBox* automatic, QWidget* field, bool connected) {
    SCOPED_TRACE(automatic->objectName().toStdString());
    // click() has no effect on a disabled button, so the steps below need an enabled check box
    // that starts unchecked.
    ASSERT_TRUE(automatic->isEnabled());
    ASSERT_FALSE(automatic->isChecked());
    EXPECT_TRUE(field->isEnabled());
    automatic->click();
    ASSERT_TRUE(automatic->isChecked());
    // With connected false the form is expected to have no such connection, and the field must
    // stay enabled whatever the check box says.
    EXPECT_EQ(field->isEnabled(), !connected);
    automatic->click();
    ASSERT_FALSE(automatic->isChecked());
    EXPECT_TRUE(field->isEnabled());
    // setChecked() emits toggled() but not clicked(), so a form that listens to clicks alone
    // passes the steps above and fails here.
    automatic->setChecked(true);  // set by the program, as from the data object
    EXPECT_EQ(field->isEnabled(), !connected);
    automatic->setChecked(false);
    EXPECT_TRUE(field->isEnabled());
}

void expectExclusiveChoices(const std::vector<std::vector<QAbstractButton*>>& choices) {
    // One button of each choice is pressed before anything is compared. If two choices shared one
    // exclusive group, the later click would clear the earlier button, and the next loop would
    // show it. Each choice must hold at least one button.
    for (const auto& choice : choices) choice.front()->click();
    for (const auto& choice : choices) {
        EXPECT_TRUE(choice.front()->isChecked()) << choice.front()->objectName().toStdString();
    }
    for (const auto& choice : choices) {
        for (QAbstractButton* b : choice) {
            b->click();
            for (QAbstractButton* other : choice) {
                EXPECT_EQ(other->isChecked(), other == b) << other->objectName().toStdString();
            }
        }
        // Every other choice still holds one checked button.
        for (const auto& other : choices) {
            // Compared by address, since this is about the same entry of the list and not about
            // equal contents.
            if (&other == &choice) continue;
            int checked = 0;
            for (QAbstractButton* b : other) checked += b->isChecked() ? 1 : 0;
            EXPECT_EQ(checked, 1) << other.front()->objectName().toStdString();
        }
    }
}

void expectTypedValuesStayInRange(const std::vector<Row>& rows) {
    // Goes through the keyboard and not setValue(), so that the box's own handling of input is
    // tested. The editor is emptied first, and Return commits the entry.
    auto type = [](KELMSpinBox* box, const QString& typed) {
        box->findChild<QLineEdit*>()->clear();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
    };
    int fields = 0;
    for (const Row& row : rows) {
        if (!row.hasSpin) continue;
        ++fields;
        auto* box = qobject_cast<KELMSpinBox*>(row.m.object);
        ASSERT_NE(box, nullptr) << row.m.name;
        SCOPED_TRACE(row.m.name);
        ASSERT_TRUE(box->isEnabled());
        // The box's text is expected with a decimal point and the field's full decimals, although
        // the entries below use a comma.
        const auto shown = [&](double v) { return QString::number(v, 'f', row.decimals); };

        // Ten times the maximum without decimals: 99.99 gives 999.9, typed as 1000. The box must
        // fall back to its maximum and not refuse the entry or keep the old value.
        type(box, QString::number(row.maximum * 10, 'f', 0));
        EXPECT_DOUBLE_EQ(box->value(), row.maximum);
        EXPECT_EQ(str(box->text()), str(shown(row.maximum)));

        // Below the minimum: half of it when it is positive, else a negative value.
        const QString below = row.minimum > 0 ? QString::number(row.minimum / 2).replace('.', ',')
                                              : QStringLiteral("-5");
        type(box, below);
        EXPECT_DOUBLE_EQ(box->value(), row.minimum);
        EXPECT_EQ(str(box->text()), str(shown(row.minimum)));

        // Inside the range, with a decimal comma.
        const double inside = std::floor((row.minimum + row.maximum) / 2) + 0.5;
        type(box, QString::number(inside, 'f', 1).replace('.', ','));
        EXPECT_DOUBLE_EQ(box->value(), inside);
        EXPECT_EQ(str(box->text()), str(shown(inside)));

        // The arrow keys step by the field's step.
        box->setValue(row.minimum);
        box->stepBy(1);
        EXPECT_DOUBLE_EQ(box->value(), row.minimum + row.step);
    }
    // A table without a numeric field would otherwise pass without a single check.
    EXPECT_GT(fields, 0);
}

}  // namespace panelform

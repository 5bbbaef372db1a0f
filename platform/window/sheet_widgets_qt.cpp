// The widgets of the sheet's elements: made, placed, filled from the bound variables
// and written back.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <functional>

#include "core_text_qt.h"
#include "draw_target_qt.h"
#include "helpview.h"
#include "input_qt.h"
#include "prop_sheet.h"
#include "screen_text.h"
#include "sheet_dialog_qt.h"
#include "typed_text_hint_qt.h"

using platform::Element;
using platform::Element_Kind;

namespace {

constexpr int kCharWidth = 7;     // pixels per character of a field
constexpr int kFieldHeight = 20;
constexpr int kPictureButtonWidth = 32;
constexpr int kPictureButtonHeight = 26;
constexpr int kRowHeight = 16;

QString Object_Name(int element) { return QStringLiteral("ps_element_%1").arg(element); }

// The kind of field a text element's text ends in.
Text_Field Field_Kind(const Element& e) { return e.name_field ? Text_Field::Name : Text_Field::Quoted; }

QIcon Picture_Icon(const std::string& picture, QStyle* style) {
    if (picture == SYMBOLIC_BREAK_RASTER) return style->standardIcon(QStyle::SP_DialogCancelButton);
    if (picture == SYMBOLIC_OK_RASTER) return style->standardIcon(QStyle::SP_DialogOkButton);
    if (picture == SYMBOLIC_MORE_RASTER) return style->standardIcon(QStyle::SP_FileDialogDetailedView);
    if (picture == SYMBOLIC_REMOVE_RASTER) return style->standardIcon(QStyle::SP_TrashIcon);
    if (picture.empty()) return QIcon();
    const QImage& image = Picture_Of(picture);
    if (image.isNull()) return QIcon();
    return QIcon(QPixmap::fromImage(image));
}

// A picture read from a file (not one of the symbolic ones): the button shows it at its
// size, a large one scaled down to 64 x 48 with its proportions kept.
QSize File_Picture_Size(const std::string& picture) {
    if (picture.empty() || picture == SYMBOLIC_BREAK_RASTER || picture == SYMBOLIC_OK_RASTER ||
        picture == SYMBOLIC_MORE_RASTER || picture == SYMBOLIC_REMOVE_RASTER)
        return QSize();
    const QSize size = Picture_Of(picture).size();
    return size.width() > 64 || size.height() > 48 ? size.scaled(64, 48, Qt::KeepAspectRatio) : size;
}

// The size of a button: its picture, or its lines of text (with a narrower margin in a
// font smaller than the sheet's).
QSize Button_Size(const Element& e, const QFont& font) {
    const QSize picture = File_Picture_Size(e.picture);
    if (picture.isValid() && !picture.isEmpty()) return picture + QSize(8, 8);
    if (!e.picture.empty() || e.text.empty()) return QSize(kPictureButtonWidth, kPictureButtonHeight);
    const QStringList lines = Core_To_QString(e.text).split(QLatin1Char('\n'));
    const QFontMetrics fm(font);
    int w = 0;
    for (const QString& l : lines) w = std::max(w, fm.horizontalAdvance(l));
    const bool smaller = font.pixelSize() < Qt_Font_Of(RFONT_NORMAL).pixelSize();
    return QSize(w + (smaller ? 10 : 16), static_cast<int>(lines.size()) * fm.height() + (smaller ? 6 : 10));
}

// Steps a number field with the arrow keys, within its limits.
class Step_Filter : public QObject {
public:
    Step_Filter(QObject* parent, int element) : QObject(parent), element_(element) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const int code = Key_Code_Of(key);
        if (code == 13 || code == 9) LAST_SHEET_EDIT_KEY = code;
        Element* e = platform::Find_Element(element_);
        if (!e || !e->stepped || (code != 328 && code != 336)) return false;
        auto* edit = static_cast<QLineEdit*>(watched);
        double v = 0;
        if (!platform::Read_Typed_Number(QString_To_Core(edit->text()), &v)) v = e->real ? *e->real : 0;
        v += code == 328 ? e->step : -e->step;
        v = std::clamp(v, e->step_min, e->step_max);
        edit->setText(Core_To_QString(platform::Format_Field_Number(e->format, v)).trimmed());
        edit->setModified(true);
        return true;
    }

private:
    int element_;
};

// A tab strip whose tabs have the widths of the register's members; the labels are
// what the caller drew on the sheet under it.
class Register_Bar : public QTabBar {
public:
    explicit Register_Bar(QWidget* parent) : QTabBar(parent) {
        setDrawBase(false);
        setExpanding(false);
        setStyleSheet(QStringLiteral("QTabBar::tab { background: transparent; border: 1px solid #808080; "
                                     "border-bottom: none; margin: 0; padding: 0; }"
                                     "QTabBar::tab:selected { border: 2px solid #000000; border-bottom: none; }"));
    }
    std::vector<int> widths;
    std::vector<int> members;
    int left = 0;  // where the first tab begins, in the sheet's coordinates

protected:
    QSize tabSizeHint(int index) const override {
        const int w = index < static_cast<int>(widths.size()) ? widths[static_cast<size_t>(index)] : 0;
        return QSize(std::max(0, w), height());
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

// A list that tells when the keyboard moved its highlight: what the sheet shows for the
// chosen entry (a description, a name to edit) follows the entry the person sees
// highlighted, whether it was clicked or reached by a key.
class Key_List : public QListWidget {
public:
    Key_List(QWidget* parent, std::function<void()> moved) : QListWidget(parent), moved_(std::move(moved)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int before = currentRow();
        QListWidget::keyPressEvent(event);
        if (currentRow() >= 0 && currentRow() != before) moved_();
    }

private:
    std::function<void()> moved_;
};

// A table whose cell takes the key typed on it. The view opens the cell's editor with
// the key and hands the key on to it, yet leaves the event unaccepted, so that it went
// on to the sheet as well: the sheet ended its edit for the key, and the values shown
// again put the cell's old text back into the open editor (the key was lost and the
// next one was added behind the old value: "1.50" and "-1" typed became "1.501").
class Key_Table : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool editing = state() == QAbstractItemView::EditingState;
        // Delete and Backspace on a marked cell are the table's keys: on the sheet, Delete
        // deletes the object of its page.
        if (!editing && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)) {
            event->accept();
            return;
        }
        QTableWidget::keyPressEvent(event);
        if (!editing && state() == QAbstractItemView::EditingState) event->accept();
    }
};


// How many of the list's entries the widget shows already: those it holds when the list
// was not emptied since they were put in (it only grew), else none. Notes the emptying
// the widget now shows.
int Entries_Shown(QWidget* w, const platform::Element& e, int held) {
    static constexpr const char* kEmptied = "j7_entries_emptied";
    const QVariant seen = w->property(kEmptied);
    w->setProperty(kEmptied, e.entries_emptied);
    if (!seen.isValid() || seen.toInt() != e.entries_emptied) return 0;
    return held <= static_cast<int>(e.entries.size()) ? held : 0;
}
} // namespace

QWidget* Sheet_Dialog::Make_Widget(Element& e) {
    const int n = e.number;
    QWidget* w = nullptr;
    switch (e.kind) {
    case Element_Kind::Button:
    case Element_Kind::Help: {
        auto* b = new QPushButton(this);
        b->setFlat(e.kind_code == 0);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, n] {
            const Element* el = platform::Find_Element(n);
            if (!el) return;
            const int code = el->code;
            if (el->kind == Element_Kind::Help) Helpview(el->topic.c_str());
            Finish(code);
        });
        w = b;
        break;
    }
    case Element_Kind::Float:
    case Element_Kind::Text: {
        auto* edit = new QLineEdit(this);
        edit->installEventFilter(new Step_Filter(edit, n));
        if (e.kind == Element_Kind::Float) edit->installEventFilter(this);
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, n] {
            Element* el = platform::Find_Element(n);
            if (!el || !edit->isModified()) return;
            edit->setModified(false);
            Write_Value(*el);
            Show_Value(*el);
            Finish(el->code);
        });
        w = edit;
        break;
    }
    case Element_Kind::Logical: {
        auto* box = new QCheckBox(this);
        connect(box, &QCheckBox::clicked, this, [this, n] {
            Element* el = platform::Find_Element(n);
            if (!el) return;
            Write_Value(*el);
            Finish(el->code);
        });
        w = box;
        break;
    }
    case Element_Kind::Alternative: {
        auto* radio = new QRadioButton(this);
        radio->setAutoExclusive(false);
        connect(radio, &QRadioButton::clicked, this, [this, n] {
            Element* el = platform::Find_Element(n);
            if (!el) return;
            Write_Value(*el);
            // Every alternative of the same variable shows the choice.
            for (const auto& [number, widget] : widgets_) {
                const Element* other = platform::Find_Element(number);
                if (other && other->kind == Element_Kind::Alternative && other->value == el->value) Show_Value(*other);
            }
            Finish(el->code);
        });
        w = radio;
        break;
    }
    case Element_Kind::Stringlist:
        if (e.kind_code == 1) {
            auto* combo = new QComboBox(this);
            connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this, n](int) {
                Element* el = platform::Find_Element(n);
                if (!el) return;
                Write_Value(*el);
                Finish(el->code);
            });
            w = combo;
        } else {
            auto chosen = [this, n] {
                Element* el = platform::Find_Element(n);
                if (!el) return;
                Write_Value(*el);
                Finish(el->code);
            };
            auto* list = new Key_List(this, chosen);
            connect(list, &QListWidget::itemClicked, this, chosen);
            w = list;
        }
        break;
    case Element_Kind::Table: {
        auto* table = new Key_Table(this);
        table->verticalHeader()->setDefaultSectionSize(kRowHeight + 2);
        // The texts of the sheets' tables are names of the data files' quoted texts.
        table->setItemDelegate(new Typed_Text_Delegate(table, Text_Field::Quoted));
        connect(table, &QTableWidget::cellChanged, this, [this, n](int, int) {
            Element* el = platform::Find_Element(n);
            if (!el || placing_) return;
            Write_Value(*el);
            Finish(el->code);
        });
        w = table;
        break;
    }
    case Element_Kind::Register: {
        auto* bar = new Register_Bar(this);
        connect(bar, &QTabBar::tabBarClicked, this, [this, bar, n](int index) {
            Element* reg = platform::Find_Element(n);
            if (!reg || index < 0 || index >= static_cast<int>(bar->members.size())) return;
            const Element* m = platform::Find_Element(bar->members[static_cast<size_t>(index)]);
            if (!m || m->activity != 1) return;
            reg->selected = m->number;
            Finish(m->code);
        });
        w = bar;
        break;
    }
    case Element_Kind::VSlider:
    case Element_Kind::HSlider: {
        auto* bar = new QScrollBar(e.kind == Element_Kind::VSlider ? Qt::Vertical : Qt::Horizontal, this);
        connect(bar, &QScrollBar::valueChanged, this, [this, bar, n](int value) {
            const Element* slider = platform::Find_Element(n);
            Element* area = slider ? platform::Find_Element(slider->parent) : nullptr;
            if (!area || placing_) return;
            int x = area->scroll.scroll_x, y = area->scroll.scroll_y;
            (bar->orientation() == Qt::Vertical ? y : x) = value;
            Set_Scrollable_Area_PS(area->number, x, y);
            platform::Paint_Scroll_Area(area->number);
        });
        w = bar;
        break;
    }
    default:
        return nullptr; // escape areas and scrollable areas live on the canvas
    }
    w->setObjectName(Object_Name(n));
    widgets_[n] = w;
    return w;
}

void Sheet_Dialog::Place(Element& e, QWidget* w) {
    const platform::Sheet* s = Model();
    if (!s) return;
    const QPoint at(e.x1 - s->x1, e.y1 - s->y1);
    const QFont font = Qt_Font_Of(e.font ? e.font : RFONT_NORMAL);
    w->setFont(font);
    switch (e.kind) {
    case Element_Kind::Button:
    case Element_Kind::Help:
        w->setGeometry(QRect(at, Button_Size(e, font)));
        break;
    case Element_Kind::Float:
    case Element_Kind::Text:
        w->setGeometry(at.x(), at.y(), std::max(1, e.chars) * kCharWidth + 10, kFieldHeight);
        break;
    case Element_Kind::Logical:
    case Element_Kind::Alternative:
        w->adjustSize();
        w->move(at);
        break;
    case Element_Kind::Stringlist:
        if (e.kind_code == 1) w->setGeometry(at.x(), at.y(), std::max(1, e.chars) * kCharWidth + 30, kFieldHeight + 2);
        else w->setGeometry(at.x(), at.y(), std::max(1, e.chars) * kCharWidth + 24, std::max(1, e.rows) * kRowHeight + 6);
        break;
    case Element_Kind::Register: {
        const auto* bar = dynamic_cast<Register_Bar*>(w);
        const int left = bar ? std::max(e.x1, bar->left) : e.x1;
        w->setGeometry(QRect(QPoint(left - s->x1, at.y()), QPoint(e.x2 - s->x1, e.tab_bottom - s->y1)));
        break;
    }
    default:
        w->setGeometry(QRect(at, QPoint(e.x2 - s->x1, e.y2 - s->y1)));
        break;
    }
}

void Sheet_Dialog::Sync_Element(Element& e) {
    if (e.kind == Element_Kind::Register_Member) {
        if (Element* reg = platform::Find_Element(e.parent)) Sync_Element(*reg);
        return;
    }
    QWidget* w = Widget_Of(e.number);
    if (!w) w = Make_Widget(e);
    if (!w) return;
    placing_ = true;
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        if (b->icon().isNull() || !b->property("snapped").toBool()) {
            const QIcon icon = e.kind == Element_Kind::Help && e.text.empty() && e.picture.empty()
                                   ? style()->standardIcon(QStyle::SP_DialogHelpButton)
                                   : Picture_Icon(e.picture, style());
            b->setIcon(icon);
            const QSize picture = File_Picture_Size(e.picture);
            if (picture.isValid() && !picture.isEmpty()) b->setIconSize(picture);
            b->setText(Core_To_QString(e.text));
        }
        b->setDown(e.action_state != 0);
        if (e.coloured) {
            QPalette palette = b->palette();
            auto colour = [](int index) {
                const int rgb = platform::Colour_Rgb(index);
                return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
            };
            palette.setColor(QPalette::ButtonText, colour(e.text_colour));
            palette.setColor(QPalette::Button, colour(e.face_colour));
            b->setPalette(palette);
        }
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        check->setText(Core_To_QString(e.text));
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        radio->setText(Core_To_QString(e.text));
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (e.kind == Element_Kind::Text) {
            edit->setMaxLength(std::max(0, e.max_length));
            // The sheets' text fields hold names that the data files keep as quoted texts.
            Watch_Typed_Text(edit, Field_Kind(e));
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        const int shown = Entries_Shown(combo, e, combo->count());
        if (shown == 0) combo->clear();
        for (size_t i = static_cast<size_t>(shown); i < e.entries.size(); ++i)
            combo->addItem(Core_To_QString(e.entries[i].text));
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        const int shown = Entries_Shown(list, e, list->count());
        if (shown == 0) list->clear();
        for (size_t i = static_cast<size_t>(shown); i < e.entries.size(); ++i) {
            auto* item = new QListWidgetItem(Core_To_QString(e.entries[i].text), list);
            const int rgb = platform::Colour_Rgb(e.entries[i].colour);
            item->setForeground(QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
        }
    } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
        table->setColumnCount(static_cast<int>(e.columns.size()));
        QStringList titles;
        for (size_t c = 0; c < e.columns.size(); ++c) {
            titles << Core_To_QString(e.columns[c].title);
            table->setColumnWidth(static_cast<int>(c), std::max(1, e.columns[c].chars) * kCharWidth + 10);
        }
        table->setHorizontalHeaderLabels(titles);
        // Callers that draw their own column heads (with indices, symbols) give empty
        // titles: no empty head row then.
        table->horizontalHeader()->setVisible(
            std::any_of(titles.begin(), titles.end(), [](const QString& t) { return !t.isEmpty(); }));
    } else if (auto* bar = dynamic_cast<Register_Bar*>(w)) {
        while (bar->count()) bar->removeTab(0);
        bar->widths.clear();
        bar->members.clear();
        const platform::Sheet* s = Model();
        std::vector<const Element*> shown;
        for (int m : s ? s->elements : std::vector<int>{}) {
            const Element* member = platform::Find_Element(m);
            if (!member || member->kind != Element_Kind::Register_Member || member->parent != e.number) continue;
            bar->members.push_back(m);
            if (member->activity != 0) shown.push_back(member);
            const int index = bar->addTab(QString());
            bar->setTabEnabled(index, member->activity == 1);
            if (m == e.selected) bar->setCurrentIndex(index);
        }
        // Each tab stands where its member stands, up to the next one shown, so that it
        // frames what the caller drew there (tabs laid side by side at the members' widths
        // moved away from the members' words by the gaps between them, and cut them).
        bar->left = shown.empty() ? e.x1 : shown.front()->x1;
        for (int m : bar->members) {
            const Element* member = platform::Find_Element(m);
            const auto at = std::find(shown.begin(), shown.end(), member);
            if (at == shown.end()) bar->widths.push_back(0);
            else bar->widths.push_back((at + 1 != shown.end() ? (*(at + 1))->x1 : member->x2) - member->x1);
        }
    } else if (auto* slider = qobject_cast<QScrollBar*>(w)) {
        const Element* area = platform::Find_Element(e.parent);
        if (area) {
            const bool vertical = slider->orientation() == Qt::Vertical;
            const int view = vertical ? platform::View_Height(*area) : platform::View_Width(*area);
            const int content = vertical ? area->scroll.content_height : area->scroll.content_width;
            slider->setRange(0, std::max(0, content - view));
            slider->setPageStep(std::max(1, view));
            slider->setSingleStep(std::max(1, vertical ? area->scroll.step_y : area->scroll.step_x));
            slider->setValue(vertical ? area->scroll.scroll_y : area->scroll.scroll_x);
        }
    }
    w->setToolTip(Core_To_QString(e.comment));
    Place(e, w);
    Show_Value(e);
    w->setVisible(e.activity != 0);
    w->setEnabled(e.activity == 1);
    placing_ = false;
}

void Sheet_Dialog::Drop_Element(int element) {
    auto it = widgets_.find(element);
    if (it == widgets_.end()) return;
    delete it->second;
    widgets_.erase(it);
}

void Sheet_Dialog::Show_Value(const Element& e) {
    QWidget* w = Widget_Of(e.number);
    if (!w) return;
    const bool was_placing = placing_;
    placing_ = true;
    switch (e.kind) {
    case Element_Kind::Float:
        if (e.real)
            static_cast<QLineEdit*>(w)->setText(Core_To_QString(platform::Format_Field_Number(e.format, *e.real)).trimmed());
        break;
    case Element_Kind::Text:
        if (e.buffer) {
            auto* edit = static_cast<QLineEdit*>(w);
            // Names are stored padded with blanks: the field shows and takes the name
            // without its padding (a field full of blanks would take no typed character).
            std::string text(e.buffer, strnlen(e.buffer, static_cast<size_t>(e.max_length)));
            text.erase(text.find_last_not_of(' ') + 1);
            edit->setText(Core_To_QString(text));
            edit->setCursorPosition(0);
        }
        break;
    case Element_Kind::Logical:
        if (e.value) static_cast<QCheckBox*>(w)->setChecked(*e.value != 0);
        break;
    case Element_Kind::Alternative:
        if (e.value) static_cast<QRadioButton*>(w)->setChecked(*e.value == e.alternative);
        break;
    case Element_Kind::Stringlist:
        if (!e.value) break;
        if (auto* combo = qobject_cast<QComboBox*>(w)) combo->setCurrentIndex(*e.value);
        else if (auto* list = qobject_cast<QListWidget*>(w)) list->setCurrentRow(*e.value);
        break;
    case Element_Kind::Table: {
        auto* table = static_cast<QTableWidget*>(w);
        table->setRowCount(e.table_rows);
        for (size_t c = 0; c < e.columns.size(); ++c) {
            const platform::Table_Column& col = e.columns[c];
            for (int r = 0; r < e.table_rows; ++r) {
                const std::string text = col.number ? platform::Format_Field_Number(col.format, col.values[static_cast<size_t>(r)])
                                                    : col.texts[static_cast<size_t>(r)];
                auto* item = new QTableWidgetItem(col.activity == 0 ? QString() : Core_To_QString(text).trimmed());
                if (col.readonly || col.activity != 1) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                if (col.activity == -1) item->setForeground(table->palette().color(QPalette::Disabled, QPalette::Text));
                table->setItem(r, static_cast<int>(c), item);
            }
        }
        break;
    }
    default:
        break;
    }
    placing_ = was_placing;
}

void Sheet_Dialog::Write_Value(Element& e) {
    QWidget* w = Widget_Of(e.number);
    if (!w || e.activity != 1) return;
    switch (e.kind) {
    case Element_Kind::Float:
        platform::Store_Typed_Number(e, QString_To_Core(static_cast<QLineEdit*>(w)->text()));
        break;
    case Element_Kind::Text:
        if (e.buffer) {
            const size_t max = static_cast<size_t>(std::max(0, e.max_length));
            const size_t old = strnlen(e.buffer, max);
            // A name padded with blanks to the field's length stays padded.
            const bool padded = old == max && max > 0 && e.buffer[max - 1] == ' ';
            std::string t = Typed_Text_Bytes(static_cast<QLineEdit*>(w)->text(), Field_Kind(e));
            if (padded && t.size() < max) t.append(max - t.size(), ' ');
            const size_t len = std::min(t.size(), max);
            std::memcpy(e.buffer, t.data(), len);
            e.buffer[len] = '\0';
        }
        break;
    case Element_Kind::Logical:
        if (e.value) *e.value = static_cast<QCheckBox*>(w)->isChecked() ? 1 : 0;
        break;
    case Element_Kind::Alternative:
        if (e.value && static_cast<QRadioButton*>(w)->isChecked()) *e.value = e.alternative;
        break;
    case Element_Kind::Stringlist: {
        int row = -1;
        if (auto* combo = qobject_cast<QComboBox*>(w)) row = combo->currentIndex();
        else if (auto* list = qobject_cast<QListWidget*>(w)) row = list->currentRow();
        if (e.value && row >= 0) *e.value = row;
        break;
    }
    case Element_Kind::Table: {
        auto* table = static_cast<QTableWidget*>(w);
        for (size_t c = 0; c < e.columns.size(); ++c) {
            platform::Table_Column& col = e.columns[c];
            if (col.readonly || col.activity != 1) continue;
            for (int r = 0; r < e.table_rows && r < table->rowCount(); ++r) {
                const QTableWidgetItem* item = table->item(r, static_cast<int>(c));
                const QString typed = item ? item->text() : QString();
                if (!col.number) col.texts[static_cast<size_t>(r)] = Typed_Text_Bytes(typed, Text_Field::Quoted);
                else platform::Read_Typed_Number(QString_To_Core(typed), &col.values[static_cast<size_t>(r)]);
            }
        }
        break;
    }
    default:
        break;
    }
}

void Sheet_Dialog::Refresh_Values() {
    const platform::Sheet* s = Model();
    if (!s) return;
    for (int n : s->elements)
        if (const Element* e = platform::Find_Element(n)) Show_Value(*e);
}

void Sheet_Dialog::Write_Values() {
    const platform::Sheet* s = Model();
    if (!s) return;
    for (int n : s->elements) {
        Element* e = platform::Find_Element(n);
        // A check or alternative button is written when it is clicked.
        if (e && e->kind != Element_Kind::Alternative) Write_Value(*e);
    }
}

void Sheet_Dialog::Snap(Element& e) {
    auto* b = qobject_cast<QPushButton*>(Widget_Of(e.number));
    if (!b) return;
    const QRect r = b->geometry();
    const QPixmap face = QPixmap::fromImage(image_.copy(r.adjusted(2, 2, -2, -2)));
    b->setIcon(QIcon(face));
    b->setIconSize(face.size());
    b->setText(QString());
    b->setProperty("snapped", true);
}

void Sheet_Dialog::Apply_Settings() {
    const platform::Sheet* s = Model();
    if (!s) return;
    if (s->min_width > 0 || s->max_width > 0) {
        setMinimumSize(s->min_width, s->min_height);
        if (s->max_width > 0) setMaximumSize(s->max_width, s->max_height);
    }
}

bool Sheet_Dialog::eventFilter(QObject* watched, QEvent* event) {
    // Number fields of a sheet in the automatic mode take typing as a new value.
    const platform::Sheet* s = Model();
    if (event->type() == QEvent::FocusIn && s && s->float_auto)
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

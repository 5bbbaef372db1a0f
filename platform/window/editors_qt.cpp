#include "editors_qt.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QEventLoop>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

#include "../../foundation/core_charset.h"
#include "core_text_qt.h"
#include "dialog_parent_qt.h"
#include "draw_target_qt.h"
#include "input_qt.h"
#include "prop_sheet_model.h"
#include "screen_text.h"
#include "sheet_dialog_qt.h"
#include "short_edit.h"
#include "typed_text_hint_qt.h"

namespace {

// An in-place line editor that ends with Enter, Tab, Up, Down, Esc or the loss of
// its focus, and tells which.
class Short_Editor : public QLineEdit {
public:
    Short_Editor(QWidget* parent, QEventLoop* loop) : QLineEdit(parent), loop_(loop) {}
    int key = 0;
    // The edit is over: nothing ends it any more.
    void Detach() { loop_ = nullptr; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int code = Key_Code_Of(event);
        if (code == 13 || code == 9 || code == 27 || code == 328 || code == 336) {
            key = code;
            if (loop_) loop_->quit();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        if (loop_) loop_->quit();
    }
    bool event(QEvent* e) override {
        // Tab must reach keyPressEvent instead of moving the focus.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab) {
            keyPressEvent(static_cast<QKeyEvent*>(e));
            return true;
        }
        return QLineEdit::event(e);
    }

private:
    QEventLoop* loop_;
};

// A press anywhere else in the editor's window ends the edit as the loss of its focus
// would; the press goes on, so a button pressed ends the edit and is pressed. (The
// sheet's buttons take no focus, so the editor would otherwise not notice them.)
class Press_Ends_Edit : public QObject {
public:
    Press_Ends_Edit(Short_Editor* editor, QEventLoop* loop) : editor_(editor), loop_(loop) {
        QApplication::instance()->installEventFilter(this);
    }
    ~Press_Ends_Edit() override { QApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (editor_ && widget != editor_ && widget->window() == editor_->window()) loop_->quit();
        return false;
    }

private:
    QPointer<Short_Editor> editor_;
    QEventLoop* loop_;
};

int Edit_In_Place(int x, int y, std::string& text, int visible, int max_length, bool) {
    const platform::Sheet* sheet = platform::Current_Sheet();
    Sheet_Dialog* dialog = sheet ? Sheet_Dialog_Of(sheet->number) : nullptr;
    QWidget* parent = dialog ? static_cast<QWidget*>(dialog) : QApplication::activeWindow();
    const QPoint origin = dialog ? dialog->Screen_Origin() : QPoint();
    QEventLoop loop;
    auto* edit = new Short_Editor(parent, &loop);
    edit->setFont(Qt_Font_Of(RFONT_FIXED_CELLS));
    if (max_length > 0) edit->setMaxLength(max_length);
    edit->setText(Core_To_QString(text).trimmed());
    Watch_Typed_Text(edit, Text_Field::Quoted);
    edit->setGeometry(x - origin.x(), y - origin.y(), std::max(3, visible + 1) * TEXT_FIXED_CELL_WIDTH + 8, 20);
    edit->show();
    edit->setFocus();
    edit->selectAll();
    QPointer<Short_Editor> alive(edit);
    {
        Press_Ends_Edit press_ends(edit, &loop);
        loop.exec();
    }
    if (!alive) return 27;
    text = Typed_Text_Bytes(edit->text(), Text_Field::Quoted);
    const int key = edit->key;
    edit->Detach();
    // Off the screen now: the caller may compute a while before events run again.
    edit->hide();
    edit->deleteLater();
    return key;
}

// Adds the menu's entries to popup, an entry with a menu of its own as a submenu.
void Add_Menu_Entries(QMenu& popup, const MENUE& menu) {
    for (int i = 0; i < menu.count; ++i) {
        const MENUE_ENTRY& entry = menu.entries[i];
        const QString text = Core_To_QString(entry.text ? entry.text : "");
        if (entry.submenu && entry.submenu->entries && entry.submenu->count > 0) {
            QMenu* sub = popup.addMenu(text);
            sub->setEnabled(entry.active != 0);
            Add_Menu_Entries(*sub, *entry.submenu);
            continue;
        }
        QAction* a = popup.addAction(text);
        a->setData(QVariant::fromValue(static_cast<void*>(const_cast<MENUE_ENTRY*>(&entry))));
        a->setEnabled(entry.active != 0);
    }
}

const MENUE_ENTRY* Show_Menu(const MENUE& menu) {
    QMenu popup;
    Add_Menu_Entries(popup, menu);
    QAction* chosen = popup.exec(QCursor::pos());
    return chosen ? static_cast<const MENUE_ENTRY*>(chosen->data().value<void*>()) : nullptr;
}

// The special characters offered: the system's own symbol and Greek bytes.
int Choose_Special_Character() {
    QDialog dialog(Dialog_Parent());
    dialog.setWindowTitle(QStringLiteral("Sonderzeichen"));
    auto* grid = new QGridLayout(&dialog);
    int chosen = -1, n = 0;
    for (int b = 0x80; b <= 0xFF; ++b) {
        const QChar c(core_charset::Decode_Byte(static_cast<unsigned char>(b)));
        if (c.isLetter() && c.unicode() < 0x0370) continue; // accented Latin letters are typed
        if (!c.isPrint() || c.isSpace()) continue;
        auto* button = new QPushButton(QString(c), &dialog);
        button->setFixedSize(28, 26);
        QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &chosen, b] {
            chosen = b;
            dialog.accept();
        });
        grid->addWidget(button, n / 12, n % 12);
        ++n;
    }
    dialog.exec();
    return chosen;
}

} // namespace

void Editors_Qt_Install() {
    platform::Editor_Handlers h;
    h.edit = Edit_In_Place;
    h.menu = Show_Menu;
    h.special_character = Choose_Special_Character;
    // The text boxes paste: their texts keep line feeds. What they cannot keep is named
    // under the sheet, as for a typed character.
    h.get_clipboard = [](std::string& text) {
        const QString t = QApplication::clipboard()->text();
        if (t.isEmpty()) return false;
        text = Typed_Text_Bytes(t, Text_Field::Lines);
        Tell_Typed_Character(QApplication::activeModalWidget(), t, Text_Field::Lines);
        return true;
    };
    h.set_clipboard = [](const std::string& text) {
        QApplication::clipboard()->setText(Core_To_QString(text));
        return true;
    };
    platform::Set_Editor_Handlers(std::move(h));
}

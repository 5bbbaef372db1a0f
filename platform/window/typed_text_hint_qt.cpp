#include "typed_text_hint_qt.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <algorithm>

namespace {

const char* const kHintName = "typed_text_hint";

// The status bar of the main window that holds the widget; none in a dialog.
QStatusBar* Status_Bar_Of(const QWidget* w) {
    auto* window = qobject_cast<QMainWindow*>(w ? w->window() : nullptr);
    // statusBar() would make one; a window without its own has none to tell.
    return window ? window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The note of one line edit. Under the field it is a label on the field's window, raised
// over what stands there and transparent for the mouse (a click goes to the widget under
// it); typing does not take it away as it takes a tool tip away. Where the window has no
// room under the field it stands above it; an editor that is the window itself (a sheet
// with a text box) has it at its bottom.
class Typed_Text_Hint : public QObject {
public:
    explicit Typed_Text_Hint(QWidget* edit) : QObject(edit), edit_(edit) {
        setObjectName(QString::fromLatin1(kHintName));
        edit->installEventFilter(this);
    }
    ~Typed_Text_Hint() override { delete label_; }

    QString Shown() const { return shown_; }
    // The kind of field a line edit's text ends in.
    Text_Field field = Text_Field::Quoted;

    // One more character typed into an editor that takes its text key by key: the note
    // names every character it could not keep since the note was last taken away.
    void Tell(const QString& typed, Text_Field field) {
        if (Typed_Text_Note(typed, field).isEmpty()) return;
        if (!told_.contains(typed)) told_ += typed;
        Show(Typed_Text_Note(told_, field));
    }

    void Show(const QString& note) {
        if (QStatusBar* bar = Status_Bar_Of(edit_)) {
            if (!note.isEmpty()) bar->showMessage(note);
            else if (!shown_.isEmpty() && bar->currentMessage() == shown_) bar->clearMessage();
        } else if (note.isEmpty()) {
            if (label_) label_->hide();
        } else {
            QWidget* window = edit_->window();
            if (!label_) {
                label_ = new QLabel(window);
                label_->setAttribute(Qt::WA_TransparentForMouseEvents);
                label_->setStyleSheet(QStringLiteral("QLabel { background: #ffffdc; color: black; "
                                                     "border: 1px solid #808080; padding: 2px 4px; }"));
            }
            // Broken into lines, a note keeps each "typed→stored" together.
            QString shown = note;
            shown.replace(QChar(0x2192), QStringLiteral("\u2060\u2192\u2060"));
            label_->setText(shown);
            label_->resize(Fitting_Size(window));
            label_->move(Place(window, label_->size()));
            label_->show();
            label_->raise();
        }
        shown_ = note;
        if (note.isEmpty()) told_.clear();
    }

protected:
    // The note on one line where the window is wide enough, else broken into lines as
    // wide as the window: a narrow sheet cut it at its edge.
    QSize Fitting_Size(QWidget* window) const {
        label_->setWordWrap(false);
        const QSize line = label_->sizeHint();
        const int room = std::max(40, window->width() - 4);
        if (line.width() <= room) return line;
        label_->setWordWrap(true);
        return QSize(room, label_->heightForWidth(room));
    }

    // Where the note stands on the window: under the field, else above it; inside the
    // window's width.
    QPoint Place(QWidget* window, QSize size) const {
        if (edit_ == window) return QPoint(2, std::max(0, window->height() - size.height() - 2));
        const QPoint field = edit_->mapTo(window, QPoint(0, 0));
        int y = field.y() + edit_->height() + 1;
        if (y + size.height() > window->height()) y = std::max(0, field.y() - size.height() - 1);
        const int x = std::max(0, std::min(field.x(), window->width() - size.width()));
        return QPoint(x, y);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide) Show(QString());
        if (event->type() == QEvent::KeyPress) Tell_If_Full(static_cast<QKeyEvent*>(event));
        return false;
    }

    // A character typed or pasted into a line edit that is full goes nowhere: the note
    // says how many characters the field takes (it stopped without a word).
    void Tell_If_Full(const QKeyEvent* key) {
        auto* edit = qobject_cast<QLineEdit*>(edit_);
        if (!edit || edit->isReadOnly() || edit->maxLength() >= 32767) return;
        qsizetype adding = 0;
        if (key->matches(QKeySequence::Paste)) adding = QApplication::clipboard()->text().size();
        else if (!key->text().isEmpty() && key->text()[0].isPrint() && !(key->modifiers() & Qt::ControlModifier))
            adding = key->text().size();
        if (adding == 0 || edit->text().size() - edit->selectedText().size() + adding <= edit->maxLength()) return;
        Show(QStringLiteral("Das Feld nimmt höchstens %1 Zeichen auf.").arg(edit->maxLength()));
    }

private:
    QWidget* edit_;
    QPointer<QLabel> label_;
    QString shown_;
    QString told_;
};

// The hint of the widget (null: none).
Typed_Text_Hint* Hint_Of(const QWidget* edit) {
    QObject* hint = edit ? edit->findChild<QObject*>(QString::fromLatin1(kHintName), Qt::FindDirectChildrenOnly) : nullptr;
    return static_cast<Typed_Text_Hint*>(hint);
}

} // namespace

void Watch_Typed_Text(QLineEdit* edit, Text_Field field) {
    if (!edit) return;
    Typed_Text_Hint* hint = Hint_Of(edit);
    if (!hint) {
        hint = new Typed_Text_Hint(edit);
        QObject::connect(edit, &QLineEdit::textEdited, hint,
                         [hint](const QString& text) { hint->Show(Typed_Text_Note(text, hint->field)); });
        // The field shows what is stored once the program took the text (a name saved, a
        // page shown anew): a note on characters it no longer holds goes (it stayed over
        // what stands below the field while the field kept the focus).
        QObject::connect(edit, &QLineEdit::textChanged, hint, [hint](const QString& text) {
            if (!hint->Shown().isEmpty() && Typed_Text_Note(text, hint->field).isEmpty()) hint->Show(QString());
        });
    }
    hint->field = field;
}

void Tell_Typed_Character(QWidget* editor, const QString& typed, Text_Field field) {
    if (!editor || Typed_Text_Note(typed, field).isEmpty()) return;
    Typed_Text_Hint* hint = Hint_Of(editor);
    if (!hint) hint = new Typed_Text_Hint(editor);
    hint->Tell(typed, field);
}

QString Typed_Text_Note_Shown(const QWidget* edit) {
    const Typed_Text_Hint* hint = Hint_Of(edit);
    return hint ? hint->Shown() : QString();
}

QWidget* Typed_Text_Delegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    Watch_Typed_Text(qobject_cast<QLineEdit*>(editor), field_);
    return editor;
}

void Typed_Text_Delegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    model->setData(index, Typed_Text_Shown(edit->text(), field_), Qt::EditRole);
}

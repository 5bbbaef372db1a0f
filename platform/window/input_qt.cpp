/*
 * Connects Qt's event loop, keyboard and cursor to the platform layer's input handlers. A wait
 * runs a nested event loop until its time is up or Wake_Input_Wait ends it, which the key filter
 * does after queuing a key. Key_Code_Of turns Qt key presses into the layer's codes, for that
 * filter and for other windows.
 */
#include "input_qt.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "../../foundation/typed_text.h"
#include "mouse_keys.h"
#include "screen_canvas_qt.h"

namespace {

// The innermost running wait, null when there is none; waits can nest, and only this one is woken.
QPointer<QEventLoop>& Waiting() {
    static QPointer<QEventLoop> loop;
    return loop;
}

// Zero handles the pending events once and returns, a positive time waits at most that long, and a
// negative one sets no timer, so only a wake ends it.
void Wait(int milliseconds) {
    if (milliseconds == 0) {
        QApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QPointer<QEventLoop> outer = Waiting();
    Waiting() = &loop;
    if (milliseconds > 0) QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    // Hands the wake-up back to the wait this one ran inside.
    Waiting() = outer;
}

Qt::CursorShape Shape_Of(int shape) {
    switch (shape) {
    case 1: return Qt::CrossCursor;
    case 2: return Qt::PointingHandCursor;
    case 3: return Qt::IBeamCursor;
    case 4: return Qt::SizeVerCursor;
    case 5: return Qt::SizeHorCursor;
    case 6: return Qt::WaitCursor;
    default: return Qt::ArrowCursor;
    }
}

// While a key is offered: every key typed into a window of the program is queued for
// hitkey and getkey, and no widget or sheet sees it; a message box that comes up during
// the work (a failure it reports) keeps its keys.
class Offered_Keys : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
        if (const auto* widget = qobject_cast<QWidget*>(watched); widget && qobject_cast<QMessageBox*>(widget->window()))
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();  // no shortcut takes the key first
            return true;
        }
        if (const int key = Key_Code_Of(static_cast<QKeyEvent*>(event))) {
            platform::Post_Key(key);
            Wake_Input_Wait();
        }
        // Keys without a code are swallowed too, so they reach no widget either.
        return true;
    }
};

// Repeated calls with the same state neither install a second filter nor delete one twice.
void Offer_Keys(int offered) {
    static Offered_Keys* filter = nullptr;
    if (offered && !filter) {
        filter = new Offered_Keys;
        qApp->installEventFilter(filter);
    } else if (!offered && filter) {
        qApp->removeEventFilter(filter);
        delete filter;
        filter = nullptr;
    }
    The_Screen_Canvas().Take_Keys(offered != 0);
}

} // namespace

void Wake_Input_Wait() {
    if (Waiting()) Waiting()->quit();
}

int Key_Code_Of(const QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_F1: return 315;
    case Qt::Key_Home: return ctrl ? 375 : 327;
    case Qt::Key_Up: return 328;
    case Qt::Key_PageUp: return 329;
    case Qt::Key_Left: return 331;
    case Qt::Key_Right: return 333;
    case Qt::Key_End: return ctrl ? 373 : 335;
    case Qt::Key_Down: return 336;
    case Qt::Key_PageDown: return 337;
    case Qt::Key_Delete: return 339;
    default: break;
    }
    // Ctrl+A gives 1 and Ctrl+Z 26, so Ctrl+M yields the same 13 as Enter.
    if (ctrl && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) return event->key() - Qt::Key_A + 1;
    const QString text = event->text();
    if (text.size() != 1 || text[0].unicode() < 32) return 0;
    // A typed character as the texts keep it (they end in the data files' quoted texts).
    const std::string core = Typed_Text_Bytes(text, Text_Field::Quoted);
    // The cast keeps bytes above 127 positive; as a plain char they could come out negative.
    return static_cast<unsigned char>(core[0]);
}

void Input_Qt_Install() {
    platform::Input_Handlers h;
    h.wait = Wait;
    h.place_mouse = [](int x, int y) { QCursor::setPos(x, y); };
    // Qt stacks override cursors, so the stack is emptied before a shape is set; 0 leaves the
    // widgets their own cursors.
    h.cursor_shape = [](int shape) {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        if (shape != 0) QApplication::setOverrideCursor(QCursor(Shape_Of(shape)));
    };
    h.cursor_shown = [](int shown) {
        if (shown) {
            // Removes only blank cursors from the top, however often it was hidden, so a shape set
            // before the hiding shows again.
            while (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BlankCursor)
                QApplication::restoreOverrideCursor();
        } else {
            QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
        }
    };
    h.key_offer = Offer_Keys;
    platform::Set_Input_Handlers(std::move(h));
}

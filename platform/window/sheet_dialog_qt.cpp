#include "sheet_dialog_qt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

#include "colours.h"
#include "core_text_qt.h"
#include "input_qt.h"
#include "mouse_keys.h"
#include "typed_text_hint_qt.h"

namespace {

std::map<int, Sheet_Dialog*>& Dialogs() {
    static std::map<int, Sheet_Dialog*> d;
    return d;
}

// The sheet's background: a widget that shows the canvas image and passes the mouse
// on to its dialog.
class Canvas : public QWidget {
public:
    explicit Canvas(Sheet_Dialog* dialog) : QWidget(dialog), dialog_(dialog) {
        setMouseTracking(true);
        setFocusPolicy(Qt::ClickFocus);
        setObjectName(QStringLiteral("ps_canvas"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, dialog_->Canvas_Image());
    }
    void mousePressEvent(QMouseEvent* e) override { dialog_->Canvas_Mouse(e->pos(), e->buttons(), 0, true, false); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        dialog_->Canvas_Mouse(e->pos(), e->buttons(), 0, false, false);
    }
    void mouseMoveEvent(QMouseEvent* e) override { dialog_->Canvas_Mouse(e->pos(), e->buttons(), 0, false, true); }
    void wheelEvent(QWheelEvent* e) override {
        const int steps = e->angleDelta().y() / 120;
        if (steps) dialog_->Canvas_Mouse(e->position().toPoint(), e->buttons(), steps, false, false);
    }

private:
    Sheet_Dialog* dialog_;
};

constexpr int kAlwaysInterval = 30;     // milliseconds between calls of the call-always function
constexpr int kSometimesInterval = 500; // ... and of the call-sometimes function

} // namespace

Sheet_Dialog* Sheet_Dialog_Of(int sheet) {
    auto it = Dialogs().find(sheet);
    return it == Dialogs().end() ? nullptr : it->second;
}

Sheet_Dialog::Sheet_Dialog(int sheet, QWidget* parent) : QDialog(parent), sheet_(sheet) {
    Dialogs()[sheet] = this;
    const platform::Sheet& s = *Model();
    setObjectName(QStringLiteral("ps_sheet_%1").arg(sheet));
    setWindowTitle(Core_To_QString(s.title));
    Qt::WindowFlags flags = Qt::Dialog;
    if (!s.framed) flags |= Qt::FramelessWindowHint;
    setWindowFlags(flags);
    setWindowModality(Qt::ApplicationModal);
    const int w = std::max(1, s.x2 - s.x1 + 1), h = std::max(1, s.y2 - s.y1 + 1);
    image_ = QImage(w, h, QImage::Format_RGB32);
    const int bg = platform::Colour_Rgb(-1);
    image_.fill(QColor((bg >> 16) & 0xFF, (bg >> 8) & 0xFF, bg & 0xFF));
    canvas_ = new Canvas(this);
    canvas_->setGeometry(0, 0, w, h);
    placing_ = true;
    setFixedSize(w, h);
    // The sheet's rectangle is where its canvas stands on the screen: the drawing and the
    // mouse are given in those coordinates and the displacement is measured there. So the
    // window is placed by its inside (a window manager's frame goes round it); placed by
    // its frame, a sheet defined where the last one's inside stood would open a title bar
    // lower and further right each time.
    setGeometry(QRect(QPoint(s.x1 + s.dx, s.y1 + s.dy), QSize(w, h)));
    placing_ = false;

    always_timer_ = new QTimer(this);
    always_timer_->setInterval(kAlwaysInterval);
    connect(always_timer_, &QTimer::timeout, this, [] {
        if (PS_CALL_ALLWAYS_FUNC fn = platform::Active_Call_Allways_Function()) fn();
    });
    sometimes_timer_ = new QTimer(this);
    sometimes_timer_->setInterval(kSometimesInterval);
    connect(sometimes_timer_, &QTimer::timeout, this, [] {
        if (PS_SOMETIMES_FUNC fn = CallSometimesFunc_of_PS()) fn();
    });
}

Sheet_Dialog::~Sheet_Dialog() {
    if (loop_) loop_->quit();
    // Widgets that lose their focus while they go must not report to a dialog that is
    // going too.
    for (auto& [n, w] : widgets_) w->blockSignals(true);
    Dialogs().erase(sheet_);
}

platform::Sheet* Sheet_Dialog::Model() const { return platform::Find_Sheet(sheet_); }

QPoint Sheet_Dialog::Screen_Origin() const {
    const platform::Sheet* s = Model();
    return s ? QPoint(s->x1 + s->dx, s->y1 + s->dy) : QPoint();
}

QWidget* Sheet_Dialog::Widget_Of(int element) const {
    auto it = widgets_.find(element);
    return it == widgets_.end() ? nullptr : it->second;
}

void Sheet_Dialog::Canvas_Changed() { canvas_->update(); }

int Sheet_Dialog::Edit() {
    platform::Clear_Input_Queue();
    platform::Take_Sheet_Event();
    const Qt::MouseButtons held = QApplication::mouseButtons();
    M_LEFT = (held & Qt::LeftButton) ? 1 : 0;
    M_RIGHT = (held & Qt::RightButton) ? 1 : 0;
    // An event of the round the last edit ended in is answered at once: what the person
    // did was written when the loop ended (and each element writes its own value as it
    // changes), and the program has acted on it since. The fields show what it made of it
    // (a number it refused shows the old one again): writing them back would undo that.
    const std::optional<int> pending = std::exchange(pending_, std::nullopt);
    Refresh_Values();
    if (pending) return *pending;
    QEventLoop loop;
    loop_ = &loop;
    result_ = 0;
    always_timer_->start();
    sometimes_timer_->start();
    QPointer<Sheet_Dialog> alive(this);
    loop.exec();
    if (!alive) return 0;
    always_timer_->stop();
    sometimes_timer_->stop();
    loop_ = nullptr;
    Write_Values();
    return result_;
}

void Sheet_Dialog::Finish(int code) {
    if (code == 0) return;
    if (loop_) {
        // Events that follow in the same round reach the event queue of the layer.
        QEventLoop* loop = loop_;
        loop_ = nullptr;
        result_ = code;
        loop->quit();
        return;
    }
    if (!pending_) {
        pending_ = code;
        platform::Post_Sheet_Event();
        Wake_Input_Wait();
    }
}

const platform::Element* Sheet_Dialog::Escape_Area_At(QPoint defined, bool moves_only) const {
    const platform::Sheet* s = Model();
    if (!s) return nullptr;
    for (auto it = s->elements.rbegin(); it != s->elements.rend(); ++it) {
        const platform::Element* e = platform::Find_Element(*it);
        if (!e || e->kind != platform::Element_Kind::Escape_Area || e->activity != 1) continue;
        if (moves_only && !e->reports_moves) continue;
        const QRect r(QPoint(std::min(e->x1, e->x2), std::min(e->y1, e->y2)),
                      QPoint(std::max(e->x1, e->x2), std::max(e->y1, e->y2)));
        if (r.contains(defined)) return e;
    }
    return nullptr;
}

void Sheet_Dialog::Canvas_Mouse(QPoint local, Qt::MouseButtons buttons, int wheel, bool press, bool move) {
    const platform::Sheet* s = Model();
    if (!s) return;
    const QPoint screen = local + Screen_Origin();
    const QPoint defined = local + QPoint(s->x1, s->y1);
    const int left = (buttons & Qt::LeftButton) ? 1 : 0, right = (buttons & Qt::RightButton) ? 1 : 0;
    if (!loop_) {
        platform::Post_Mouse_Event(screen.x(), screen.y(), left, right, wheel);
        Wake_Input_Wait();
        return;
    }
    M_XPOS = screen.x();
    M_YPOS = screen.y();
    M_LEFT = left;
    M_RIGHT = right;
    if (wheel) {
        // The library scrolls the area under the mouse while the sheet is edited.
        for (int n : s->elements) {
            const platform::Element* e = platform::Find_Element(n);
            if (!e || e->kind != platform::Element_Kind::Scroll_Area || e->activity != 1) continue;
            if (QRect(QPoint(e->x1, e->y1), QPoint(e->x2, e->y2)).contains(defined)) {
                platform::Scroll_Area_By_Steps(n, 0, -wheel);
                break;
            }
        }
        return;
    }
    if (press) {
        if (const platform::Element* e = Escape_Area_At(defined, false)) Finish(e->code);
    } else if (move) {
        if (const platform::Element* e = Escape_Area_At(defined, true)) Finish(e->code);
    }
}

void Sheet_Dialog::keyPressEvent(QKeyEvent* event) {
    const platform::Sheet* s = Model();
    if (!s) return;
    const int key = Key_Code_Of(event);
    if (key == 0) return;
    if (key == 27 && s->break_code) {
        Finish(s->break_code);
    } else if (key == 13 && (event->modifiers() & Qt::ControlModifier) && s->shortkey_ok_code) {
        Finish(s->shortkey_ok_code);
    } else if (key == 13 && s->ok_code) {
        Finish(s->ok_code);
    } else {
        // A text box takes the character as the data files' quoted texts keep it.
        if (key >= 32 && key <= 255) Tell_Typed_Character(this, event->text(), Text_Field::Quoted);
        platform::Post_Key(key);
        Wake_Input_Wait();
        if (s->key_code) Finish(s->key_code);
    }
}

void Sheet_Dialog::closeEvent(QCloseEvent* event) {
    // The sheet ends only through its caller (Undefine_Prop_Sheet).
    event->ignore();
    if (const platform::Sheet* s = Model()) Finish(s->break_code);
}

void Sheet_Dialog::Note_Frame() {
    const platform::Sheet* s = Model();
    if (!s || !s->framed || !isVisible()) return;
    const QRect inside = geometry(), outside = frameGeometry();
    const PROP_SHEET_FRAME f{inside.top() - outside.top(), outside.bottom() - inside.bottom(),
                             inside.left() - outside.left(), outside.right() - inside.right()};
    // Until the window manager has framed the window there is nothing to measure.
    const bool framed = f.top > 0 || f.bottom > 0 || f.left > 0 || f.right > 0;
    const bool sane = std::max({f.top, f.bottom, f.left, f.right}) < 200 && std::min({f.top, f.bottom, f.left, f.right}) >= 0;
    if (framed && sane) platform::Note_Sheet_Frame(f);
}

void Sheet_Dialog::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    Note_Frame();
    platform::Sheet* s = Model();
    if (!s || placing_ || !isVisible()) return;
    const int dx = geometry().x() - s->x1, dy = geometry().y() - s->y1;
    if (dx == s->dx && dy == s->dy) return;
    platform::Set_Sheet_Displacement(*s, dx, dy);
    if (s->move_code) Finish(s->move_code);
}

void Sheet_Dialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) Note_Frame();
    if (event->type() != QEvent::ActivationChange || isActiveWindow() || !loop_) return;
    // Another program took the focus: the person clicked outside the sheet.
    const platform::Sheet* s = Model();
    if (s && s->click_outside_code && !QApplication::activeWindow()) Finish(s->click_outside_code);
}

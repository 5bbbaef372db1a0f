#include "sheet_window_qt.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QPointer>
#include <QThread>
#include <QWindow>
#include <memory>

#include "colours.h"
#include "dialog_parent_qt.h"
#include "draw_target_qt.h"
#include "screen_canvas_qt.h"
#include "prop_sheet_model.h"
#include "screen_text.h"
#include "sheet_dialog_qt.h"

namespace {

// Draws into the canvas of the sheet being painted (or the current sheet), and
// outside any sheet into the screen canvas, which a window shows.
class Sheet_Canvas_Router : public platform::Draw_Target {
public:
    void Fill_Rect(int x1, int y1, int x2, int y2, const platform::Draw_Style& s) override { Pick().Fill_Rect(x1, y1, x2, y2, s); }
    void Line(int x1, int y1, int x2, int y2, int w, const platform::Draw_Style& s) override { Pick().Line(x1, y1, x2, y2, w, s); }
    void Polygon(int n, const int* xs, const int* ys, const platform::Draw_Style& s) override { Pick().Polygon(n, xs, ys, s); }
    void Mask(int x1, int y1, int x2, int y2, const unsigned short* bits, int mode, const platform::Draw_Style& s) override {
        Pick().Mask(x1, y1, x2, y2, bits, mode, s);
    }
    void Text(int x, int y, const std::string& t, int d, const platform::Draw_Style& s) override { Pick().Text(x, y, t, d, s); }
    void Boxed_Text(int x1, int y1, int x2, int y2, const std::string& t, int mode, const platform::Draw_Style& s) override {
        Pick().Boxed_Text(x1, y1, x2, y2, t, mode, s);
    }
    void Scaled_Text(int x, int y, const std::string& t, double h, double e, double sp, double a, int mode,
                     const platform::Draw_Style& s) override {
        Pick().Scaled_Text(x, y, t, h, e, sp, a, mode, s);
    }
    void Picture(const std::string& f, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2, int y2, int mode,
                 int transparent, const platform::Draw_Style& s) override {
        Pick().Picture(f, sx1, sy1, sx2, sy2, x1, y1, x2, y2, mode, transparent, s);
    }
    void Clear(const platform::Draw_Style& s) override { Pick().Clear(s); }
    std::vector<unsigned char> Grab(int x1, int y1, int x2, int y2) override { return Pick().Grab(x1, y1, x2, y2); }
    void Put(int x1, int y1, int x2, int y2, const std::vector<unsigned char>& p) override { Pick().Put(x1, y1, x2, y2, p); }
    void Flush() override { Pick().Flush(); }

private:
    Image_Draw_Target& Pick() {
        int sheet = platform::Painting_Sheet();
        if (!sheet && platform::Current_Sheet()) sheet = platform::Current_Sheet()->number;
        if (Sheet_Dialog* d = Sheet_Dialog_Of(sheet)) {
            QPointer<Sheet_Dialog> dialog(d);
            target_ = Image_Draw_Target(&d->Canvas_Image(), d->Screen_Origin(), [dialog] {
                if (dialog) dialog->Canvas_Changed();
            });
            return target_;
        }
        return The_Screen_Canvas();
    }

    Image_Draw_Target target_{nullptr, QPoint()};
};

// ---- the picture of the last sheet ----

struct Last_Sheet {
    bool keep = false;
    QPointer<QLabel> picture;
    // The outermost sheet as the person last saw it, taken whenever its edit returns:
    // what a program clears while it leaves (pages, trees) is not in it.
    int face_sheet = 0;
    QPixmap face;
};
Last_Sheet& Last() {
    static Last_Sheet last;
    return last;
}

void Drop_Last_Picture() { delete Last().picture.data(); }

// Whether the sheet is the only sheet on the screen.
bool Only_Sheet_Shown(const Sheet_Dialog* d) {
    if (!d->isVisible()) return false;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != d && w->isVisible() && w->objectName().startsWith(QStringLiteral("ps_sheet_"))) return false;
    return true;
}

void Remember_Face(Sheet_Dialog* d) {
    if (!Last().keep || !Only_Sheet_Shown(d)) return;
    Last().face_sheet = d->Sheet_Number();
    Last().face = d->grab();
}

// The sheet goes: when it is the only sheet on the screen, its picture as last seen
// stays where it stood, a window that takes neither the focus nor the mouse.
void Keep_Picture_Of(Sheet_Dialog* d) {
    if (!Last().keep || !Only_Sheet_Shown(d)) return;
    Drop_Last_Picture();
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("ps_last_sheet_picture"));
    picture->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    picture->setAttribute(Qt::WA_ShowWithoutActivating);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->setWindowTitle(d->windowTitle());
    const bool seen = Last().face_sheet == d->Sheet_Number() && Last().face.size() == d->size();
    picture->setPixmap(seen ? Last().face : d->grab());
    Last().face = QPixmap();
    Last().face_sheet = 0;
    picture->setGeometry(d->geometry());
    picture->show();
    Last().picture = picture;
}

// A sheet that appears is on the screen painted when its activation returns, and so is
// what the windows closed before it uncovered (a message answered): its caller may work
// long before it next lets events through (a list filled row by row), and until then the
// screen would show what lay there before. The window system maps a window in its own
// time; it is waited for a moment at most. Neither input nor timers are taken meanwhile:
// what they start belongs to the sheet's edit, which has not begun.
void Paint_Now(QWidget* w) {
    const auto nur_fenster = QEventLoop::ProcessEventsFlags(QEventLoop::ExcludeUserInputEvents) | QEventLoop::X11ExcludeTimers;
    QElapsedTimer waited;
    waited.start();
    QCoreApplication::processEvents(nur_fenster);
    const QWindow* window = w->windowHandle();
    while (window && !window->isExposed() && waited.elapsed() < 250) {
        QThread::msleep(2);
        QCoreApplication::processEvents(nur_fenster);
    }
    w->repaint();
}

} // namespace

void Sheet_Window_Qt_Install() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        NPIXEL_X = screen->geometry().width();
        NPIXEL_Y = screen->geometry().height();
    }
    Install_Qt_Text_Measurer();
    static Sheet_Canvas_Router router;
    platform::Set_Draw_Target(&router);

    platform::Sheet_Window_Handlers h;
    // A sheet lies over the sheet it was defined from, else over the active window.
    h.define = [](platform::Sheet& s) { new Sheet_Dialog(s.number, Dialog_Parent()); };
    h.activate = [](platform::Sheet& s) {
        if (Sheet_Dialog* d = Sheet_Dialog_Of(s.number)) {
            d->show();
            d->raise();
            d->activateWindow();
            Drop_Last_Picture();
            Paint_Now(d);
        }
    };
    h.edit = [](platform::Sheet& s) {
        Sheet_Dialog* d = Sheet_Dialog_Of(s.number);
        if (!d) return s.break_code;
        if (!d->isVisible()) {
            d->show();
            d->raise();
            Drop_Last_Picture();
        }
        const int code = d->Edit();
        // The dialog may be gone when its edit returns (a test closes the window).
        if (Sheet_Dialog* still = Sheet_Dialog_Of(s.number)) Remember_Face(still);
        return code;
    };
    h.undefine = [](platform::Sheet& s) {
        Sheet_Dialog* d = Sheet_Dialog_Of(s.number);
        if (d) Keep_Picture_Of(d);
        delete d;
    };
    h.element_changed = [](platform::Element& e) {
        if (Sheet_Dialog* d = Sheet_Dialog_Of(e.sheet)) d->Sync_Element(e);
    };
    h.move_cursor = [](platform::Element& e, int dx, int dy) {
        Sheet_Dialog* d = Sheet_Dialog_Of(e.sheet);
        QWidget* w = d ? d->Widget_Of(e.number) : nullptr;
        if (w) QCursor::setPos(w->mapToGlobal(w->rect().center() + QPoint(dx, dy)));
    };
    h.snap = [](platform::Element& e) {
        if (Sheet_Dialog* d = Sheet_Dialog_Of(e.sheet)) d->Snap(e);
    };
    h.settings_changed = [](platform::Sheet& s) {
        if (Sheet_Dialog* d = Sheet_Dialog_Of(s.number)) d->Apply_Settings();
    };
    platform::Set_Sheet_Window_Handlers(std::move(h));
}

QWidget* Last_Sheet_Picture() {
    QWidget* picture = Last().picture.data();
    return picture && picture->isVisible() ? picture : nullptr;
}

void Keep_Last_Sheet_Picture(bool keep) {
    Last().keep = keep;
    if (!keep) {
        Drop_Last_Picture();
        Last().face = QPixmap();
        Last().face_sheet = 0;
    }
}

#include "window_place_qt.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QRect Window_Place(const QSize& size, const QRect& requester, const QRect& available) {
    const QRect um = requester.isEmpty() ? available : requester;
    QRect platz(QPoint(0, 0), size);
    platz.moveCenter(um.center());
    // Inside the area: the right and bottom edges first, then the left and top ones, so
    // that a window larger than the area shows its title bar.
    if (platz.right() > available.right()) platz.moveRight(available.right());
    if (platz.bottom() > available.bottom()) platz.moveBottom(available.bottom());
    if (platz.left() < available.left()) platz.moveLeft(available.left());
    if (platz.top() < available.top()) platz.moveTop(available.top());
    return platz;
}

QMargins Window_Frame(const QRect& geometry, const QRect& frame_geometry, const QMargins& measured) {
    const QMargins own(geometry.left() - frame_geometry.left(), geometry.top() - frame_geometry.top(),
                       frame_geometry.right() - geometry.right(), frame_geometry.bottom() - geometry.bottom());
    if (!own.isNull()) return own;
    return measured.top() > 0 ? measured : WINDOW_FRAME_AHEAD;
}

void Window_Open_Whole(QWidget* window, const QSize& wanted) {
    QWidget* anfrager = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    QScreen* screen = anfrager && anfrager->screen() ? anfrager->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window->resize(wanted);
        return;
    }
    const QRect frei = screen->availableGeometry();
    const QSize innen = wanted.boundedTo(frei.size().shrunkBy(WINDOW_FRAME_AHEAD));
    window->resize(innen);
    // move() places a window by its frame's corner.
    const QRect aussen = Window_Place(window->size().grownBy(WINDOW_FRAME_AHEAD),
                                      anfrager ? anfrager->frameGeometry() : QRect(), frei);
    window->move(aussen.topLeft());
}

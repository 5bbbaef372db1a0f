#include "dialog_parent_qt.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "sheet_window_qt.h"
#include "window_place_qt.h"

QWidget* Dialog_Parent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    QWidget* aktiv = QApplication::activeWindow();
    // A window closed is no parent: it may be on its way out (the help is deleted once
    // closed) and still be the active window until another one takes the focus.
    if (!aktiv || !aktiv->isVisible()) return nullptr;
    // A window that takes no focus is only shown (the picture a manager leaves behind the
    // questions asked after it closed). A window manager may still give it the focus, and
    // a dialog over it would go when it goes.
    if (aktiv->windowFlags() & Qt::WindowDoesNotAcceptFocus) return nullptr;
    // A window that goes when it is closed (the help, which takes the keys beside the
    // dialogs) would take a dialog over it with it: a manager's sheet defined after the
    // help had the focus went when the help was closed, and its program drew on what was
    // gone.
    if (aktiv->testAttribute(Qt::WA_DeleteOnClose)) return nullptr;
    switch (aktiv->windowType()) {
    case Qt::SplashScreen:
    case Qt::Popup:
    case Qt::ToolTip: return nullptr;
    default: return aktiv;
    }
}

QRect Asker_Frame(const QWidget* dialog) {
    if (const QWidget* parent = dialog ? dialog->parentWidget() : nullptr) return parent->window()->frameGeometry();
    if (const QWidget* picture = Last_Sheet_Picture()) return picture->frameGeometry();
    return QRect();
}

void Place_Over_Asker(QWidget* dialog) {
    const QRect asker = Asker_Frame(dialog);
    if (asker.isEmpty()) return;
    QScreen* screen = QGuiApplication::screenAt(asker.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // Before a window manager framed it the window has no frame yet: the one it will put
    // round it counts ahead. move() places a framed window by its frame's corner, one
    // not framed yet by its inside, which the frame then goes round.
    const bool framed = dialog->frameGeometry().size() != dialog->size();
    const QSize outside = framed ? dialog->frameGeometry().size() : dialog->size().grownBy(WINDOW_FRAME_AHEAD);
    QPoint corner = Window_Place(outside, asker, screen->availableGeometry()).topLeft();
    if (!framed) corner += QPoint(WINDOW_FRAME_AHEAD.left(), WINDOW_FRAME_AHEAD.top());
    dialog->move(corner);
}

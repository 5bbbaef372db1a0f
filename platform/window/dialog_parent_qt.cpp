#include "dialog_parent_qt.h"

#include <QApplication>
#include <QWidget>

QWidget* Dialog_Parent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    QWidget* aktiv = QApplication::activeWindow();
    if (!aktiv) return nullptr;
    // A window that takes no focus is only shown (the picture a manager leaves behind the
    // questions asked after it closed). A window manager may still give it the focus, and
    // a dialog over it would go when it goes.
    if (aktiv->windowFlags() & Qt::WindowDoesNotAcceptFocus) return nullptr;
    switch (aktiv->windowType()) {
    case Qt::SplashScreen:
    case Qt::Popup:
    case Qt::ToolTip: return nullptr;
    default: return aktiv;
    }
}

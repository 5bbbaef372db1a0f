#include "dialog_parent_qt.h"

#include <QApplication>
#include <QWidget>

QWidget* Dialog_Parent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    QWidget* aktiv = QApplication::activeWindow();
    if (!aktiv) return nullptr;
    switch (aktiv->windowType()) {
    case Qt::SplashScreen:
    case Qt::Popup:
    case Qt::ToolTip: return nullptr;
    default: return aktiv;
    }
}

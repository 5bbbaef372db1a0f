/*
 * Puts a splash-style picture window over the active window and, through Zeigen and Verbergen,
 * keeps at most one such window at a time. Both calls share one QPointer, which falls back to null
 * when the window is deleted, so hiding twice does no harm. A window that is about to show is
 * placed by Platz_Nehmen before it maps and once more in its show event.
 */
#include "busy_window.h"

#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QScreen>

#include "form_resources.h"

BUSY_WINDOW::BUSY_WINDOW() : QWidget(nullptr) {
    setWindowFlags(Qt::SplashScreen);
    initFormResources();
    setupUi(this);
}

BUSY_WINDOW::BUSY_WINDOW(const QString& bild) : BUSY_WINDOW() {
    const QPixmap pixmap(bild);
    label->setMinimumWidth(pixmap.width());
    label->setMinimumHeight(pixmap.height());
    label->setPixmap(pixmap);
}

void BUSY_WINDOW::setVisible(bool sichtbar) {
    if (sichtbar && !isVisible()) {
        // The size must be final first, since Platz_Nehmen centres by width() and height().
        adjustSize();
        Platz_Nehmen();
    }
    QWidget::setVisible(sichtbar);
}

void BUSY_WINDOW::showEvent(QShowEvent*) { Platz_Nehmen(); }

void BUSY_WINDOW::Platz_Nehmen() {
    // Integer halves that truncate toward zero (an odd difference of -5 gives -2).
    if (const QWidget* aktiv = QApplication::activeWindow()) {
        move(aktiv->x() + (aktiv->width() - width()) / 2, aktiv->y() + (aktiv->height() - height()) / 2);
        return;
    }
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
}

namespace {
QPointer<BUSY_WINDOW>& Aktuelles_Fenster() {
    static QPointer<BUSY_WINDOW> fenster;
    return fenster;
}
} // namespace

void BUSY_WINDOW::Zeigen() {
    Verbergen();
    Aktuelles_Fenster() = new BUSY_WINDOW();
    Aktuelles_Fenster()->show();
}

void BUSY_WINDOW::Verbergen() {
    if (!Aktuelles_Fenster()) return;
    Aktuelles_Fenster()->hide();
    delete Aktuelles_Fenster();
}

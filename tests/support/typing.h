#pragma once
// Typing as a keyboard does: one key press and release with its text per character.
// QTest's keyboard knows only Latin-1 letters; a person types „ » – as well.
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace j7test {

inline void Type_Text(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

} // namespace j7test

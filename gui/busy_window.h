#pragma once
// The frameless busy picture that stands over the active window while the report's
// preview or print is handed to the environment.
#include <QWidget>

#include "ui_busy_window.h"

class BUSY_WINDOW : public QWidget, public Ui::busy_window {
    Q_OBJECT
public:
    // The form's busy picture.
    BUSY_WINDOW();
    // Another picture in place of the form's.
    explicit BUSY_WINDOW(const QString& bild);

    // Shows a new busy window for the platform's preview and print, and takes it away.
    static void Zeigen();
    static void Verbergen();

    // Takes its place before it shows: a window manager places a window that asks for
    // no place of its own when it first maps by its own rule (openbox: top left).
    void setVisible(bool sichtbar) override;

protected:
    // Centres the window over the active window (over the primary screen when no
    // window of the program is active).
    void showEvent(QShowEvent* event) override;

private:
    void Platz_Nehmen();
};

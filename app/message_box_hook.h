#pragma once
// The one way the data object (and the rest of the core side) shows a message box:
// an icon, a title, a text and one OK button. The window side installs a hook that
// shows a real QMessageBox; without one (and in the platform's recording test mode)
// the box is written to stderr and recorded as the call "Message_Box" with the
// arguments icon number, title and text (UTF-8). Tests may install their own hook.
//
// The hook lives in an inline variable, so that the window side can install it
// without linking this library.
#include <QString>

enum MESSAGE_BOX_ICON : int {
    MB_KEIN = 0,
    MB_INFORMATION = 1,
    MB_WARNUNG = 2,
    MB_KRITISCH = 3,
    MB_FRAGE = 4,
};

struct MESSAGE_BOX {
    MESSAGE_BOX_ICON icon = MB_INFORMATION;
    QString title;
    QString text;
};

// Shows the box and returns when it has been closed.
using Message_Box_Hook = void (*)(const MESSAGE_BOX& box);

inline constinit Message_Box_Hook Installed_Message_Box_Hook = nullptr;

// Installs a hook (null: back to the default); returns the one it replaces.
inline Message_Box_Hook Set_Message_Box_Hook(Message_Box_Hook hook) {
    Message_Box_Hook old = Installed_Message_Box_Hook;
    Installed_Message_Box_Hook = hook;
    return old;
}

// Shows a box through the installed hook, or the default.
void Show_Message_Box(const MESSAGE_BOX& box);
void Show_Message_Box(MESSAGE_BOX_ICON icon, const QString& title, const QString& text);

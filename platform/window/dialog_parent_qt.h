#pragma once
// The window a dialog of the platform layer opens over.
#include <QRect>

class QWidget;

// The modal dialog the call came from, else the active window; none when the active
// window is a passing one (the wait notice, a splash, popup or tool tip, a window that
// takes no focus such as a manager's picture behind its questions, the help window,
// which goes when it is closed). A passing window is
// hidden and deleted while the dialog is still open, and a dialog whose parent it were
// would be deleted with it.
QWidget* Dialog_Parent();

// Where the window that asks for the dialog stands on the screen, its frame included: the
// window the dialog was made over, else the picture a manager left behind the questions
// it asks after it closed; empty when neither is there.
QRect Asker_Frame(const QWidget* dialog);

// Places a dialog that shows now (called from its show event, once it has its size)
// centred over the window that asks and whole on the screen; a dialog without asker
// stays where Qt put it (the screen's middle).
void Place_Over_Asker(QWidget* dialog);

#pragma once
// The window a dialog of the platform layer opens over.
class QWidget;

// The modal dialog the call came from, else the active window; none when the active
// window is a passing one (the wait notice, a splash, popup or tool tip, a window that
// takes no focus such as a manager's picture behind its questions). A passing window is
// hidden and deleted while the dialog is still open, and a dialog whose parent it were
// would be deleted with it.
QWidget* Dialog_Parent();

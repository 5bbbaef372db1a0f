#pragma once
// Qt's own file dialog in the language of the dialog: its list writes the files' dates
// and sizes as the dialog's locale does (German where the program set it). Qt's file
// model writes them in the system's locale: "18 Dec 2026" in a German dialog on a system
// that speaks English or C.
class QFileDialog;

// Gives the dialog's list the dialog's locale for dates and sizes; call before it shows.
void Files_In_Dialog_Locale(QFileDialog* dialog);

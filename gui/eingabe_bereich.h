#pragma once
// A typed number outside the range of its field is refused, and the user is told the
// range with the numbers written as the field shows them.
#include <QString>

class QLineEdit;
class QWidget;
class QRect;

// "Eingabe außerhalb des zulässigen Bereichs von <min> bis <max>".
QString Eingabe_Bereich_Text(const QString& minimum, const QString& maximum);

// A number with decimals typed into a field of whole millimetres: "Eingabe nur in
// ganzen Millimetern im zulässigen Bereich von <min> bis <max>".
QString Eingabe_Ganzzahl_Text(const QString& minimum, const QString& maximum);

// Tells the user: in the status bar of the main window that holds `host`; in a window
// without status bar (a dialog) as a tool tip over `stelle`, a rectangle of `host`.
void Eingabe_Bereich_Melden(QWidget* host, const QRect& stelle, const QString& text);

// Whether the status bar of `host`'s window shows the text.
bool Eingabe_Bereich_Gezeigt(QWidget* host, const QString& text);

// Takes such a message (either refusal) back from the status bar of `host`'s window
// once a valid value has been entered; any other message of the status bar stays.
void Eingabe_Bereich_Zuruecknehmen(QWidget* host);

// The text the line edit would hold with `taste` typed at its cursor (over its
// selection); *stelle gets the cursor position behind the typed text.
QString Text_Mit_Taste(const QLineEdit* zeile, const QString& taste, int* stelle = nullptr);

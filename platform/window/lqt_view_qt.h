#pragma once
// The report's preview, print and busy window for a person at the screen. Until the
// list previewer exists the report is shown and printed as plain text.
#include <QByteArray>
#include <QString>

// Installs the handlers of Quick_LQT_View, Quick_LQT_Print and the busy window.
void Lqt_View_Qt_Install();

// The text of a list file as a person reads it: the text lines (those that start with
// a blank) without that blank, core bytes decoded, inline codes left out; layout
// records, block keywords and numbers are not shown.
QString Lqt_Lesbarer_Text(const QByteArray& bytes);

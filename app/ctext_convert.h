#pragma once
// Conversion between the engineering core's 8-bit text and Qt strings. Every text
// between a widget (or a Qt file stream) and the core passes through these.
#include <QString>

// 8-bit core text -> Unicode; nullptr gives the empty string. One character per byte.
QString CText_to_QString(const char* text);

// Unicode -> 8-bit core text: a heap copy (strdup) that the caller frees with free().
char* QString_to_CText(const QString& text);

// The string as the core would show it: CText_to_QString(QString_to_CText(text)).
QString QString_Through_CText(const QString& text);

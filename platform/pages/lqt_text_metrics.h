#pragma once
// The report font (Liberation Sans) and its measures, in em: one font per weight at a
// large reference size, without hinting and kerning, so that a width measured once
// holds for the screen, the printer and the PDF alike. Needs a QGuiApplication.
#include <QFont>
#include <QString>

namespace lqt {

// Pixel size of the reference fonts; a text of em e (cm) is drawn with the reference
// font scaled by e / REFERENCE_PIXELS.
inline constexpr int REFERENCE_PIXELS = 1000;

const QFont& Report_Font(bool bold);

// Advance of a text in em.
double Text_Advance_Em(const QString& text, bool bold);
// Height of a capital letter, ascent and descent, in em.
double Cap_Height_Em();
double Ascent_Em();
double Descent_Em();
// Em of a style: that many digits fill the text column.
double Style_Em(int style);

} // namespace lqt

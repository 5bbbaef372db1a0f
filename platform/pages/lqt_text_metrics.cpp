/*
 * Measures text with a regular and a bold reference font and divides by their pixel size, which
 * gives lengths in em. Both fonts and the fixed measures are built once, at the first call of
 * metrics(), and shared by every function here.
 */
#include "lqt_text_metrics.h"

#include <QFontMetricsF>

#include "lqt_page_geometry.h"

namespace lqt {

namespace {

QFont Make_Font(bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(REFERENCE_PIXELS);
    f.setBold(bold);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

struct Metrics {
    // Members are initialised in the order they are declared: the fonts must come before their
    // metrics, and those before the em values.
    QFont font[2] = {Make_Font(false), Make_Font(true)};
    QFontMetricsF measure[2] = {QFontMetricsF(font[0]), QFontMetricsF(font[1])};
    double digit_em = measure[0].horizontalAdvance(QLatin1Char('0')) / REFERENCE_PIXELS;
    double cap_em = measure[0].capHeight() / REFERENCE_PIXELS;
    double ascent_em = measure[0].ascent() / REFERENCE_PIXELS;
    double descent_em = measure[0].descent() / REFERENCE_PIXELS;
};

const Metrics& metrics() {
    static const Metrics m;
    return m;
}

} // namespace

const QFont& Report_Font(bool bold) { return metrics().font[bold ? 1 : 0]; }

double Text_Advance_Em(const QString& text, bool bold) {
    return metrics().measure[bold ? 1 : 0].horizontalAdvance(text) / REFERENCE_PIXELS;
}

double Cap_Height_Em() { return metrics().cap_em; }

double Ascent_Em() { return metrics().ascent_em; }

double Descent_Em() { return metrics().descent_em; }

// With a character width of 0.2 cm and a digit 0.5 em wide, the em is 0.4 cm.
double Style_Em(int style) { return Style_Char_Width(style) / metrics().digit_em; }

} // namespace lqt

#include "nadlux_start.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <clocale>

#include "startup.h"

void NAD_Lux_Start(QCoreApplication& app, QTranslator& qt, QTranslator& qtbase) {
    QCoreApplication::setApplicationName(QStringLiteral("NAD-Lux"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Annex files are written with a decimal point whatever the user's language.
    std::setlocale(LC_NUMERIC, "C");
    // The preview's "Drucken…" and "Als PDF speichern…" open Qt's own dialogs, which
    // spoke English here while the joint program's preview speaks German: the program
    // never loaded Qt's German catalogues.
    Startup_Install_Translators(app, qt, qtbase);
}

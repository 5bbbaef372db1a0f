// Qt's own texts in German: the joint program and the managers' programs load Qt's
// German catalogues themselves. A file of its own, so that a program links it without
// the joint program's start-up and its globals.
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>
#include <utility>

#include "paths.h"
#include "startup.h"

void Startup_Install_Translators(QCoreApplication& app, QTranslator& qt, QTranslator& qtbase) {
    // The program speaks German whatever the system's language: Qt's own texts (standard
    // buttons, file, print and message dialogs) come from its German catalogues, first
    // from the plug-in folder's translations, else from Qt's. Without them Qt keeps its
    // own texts.
    const QByteArray plugins = qgetenv("QT_PLUGIN_PATH");
    QStringList ordner;
    if (!plugins.isEmpty())
        ordner << QString::fromLocal8Bit(platform::Path_Join(plugins.toStdString(), "translations").c_str());
    ordner << QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    const auto laden = [&](QTranslator& t, const QString& name) {
        for (const QString& dir : std::as_const(ordner))
            if (t.load(name, dir)) {
                app.installTranslator(&t);
                return;
            }
    };
    laden(qt, QStringLiteral("qt_de"));
    laden(qtbase, QStringLiteral("qtbase_de"));
}

// Qt's own texts (standard buttons, the file, print and message dialogs) are German
// whatever the system's language: the program loads Qt's German catalogues itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>

#include "app/startup.h"
#include "test_support.h"

namespace {

struct Knopf {
    QDialogButtonBox::StandardButton knopf;
    const char* text;
};

// The standard buttons as a box shows them after the translators are installed.
void Deutsch_Pruefen() {
    QTranslator qt, qtbase;
    Startup_Install_Translators(*qApp, qt, qtbase);
    const Knopf knoepfe[] = {{QDialogButtonBox::Cancel, "Abbrechen"},
                             {QDialogButtonBox::Help, "Hilfe"},
                             {QDialogButtonBox::Yes, "&Ja"},
                             {QDialogButtonBox::No, "&Nein"}};
    QDialogButtonBox box;
    for (const Knopf& k : knoepfe) box.addButton(k.knopf);
    for (const Knopf& k : knoepfe) EXPECT_EQ(box.button(k.knopf)->text(), QString::fromUtf8(k.text)) << k.text;
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&qtbase);
}

} // namespace

// The test runs under the system language of the machine (C on the build machines):
// the texts are German all the same.
TEST(Translations, StandardButtonsAreGermanWhateverTheSystemLanguage) {
    j7test::ScopedEnv ohne_plugins("QT_PLUGIN_PATH", "");
    Deutsch_Pruefen();
}

// A plug-in folder without translations: Qt's own German catalogues are taken.
TEST(Translations, APluginFolderWithoutCataloguesFallsBackToQtsOwn) {
    j7test::TempDir leer;
    j7test::ScopedEnv plugins("QT_PLUGIN_PATH", leer.path().c_str());
    Deutsch_Pruefen();
}

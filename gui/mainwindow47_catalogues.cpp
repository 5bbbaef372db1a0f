// Fastener catalogue files that cannot be read. Without its catalogue a fastener has
// no sizes: the window says which files are missing, keeps the position's fastener as
// it was read (so that saving writes it back unchanged) and calculates nothing with it.
#include <QFileInfo>
#include <QGroupBox>

#include "app/message_box_hook.h"
#include "catalogues/vm_katalog_dateien.h"
#include "catalogues/vm_typ.h"
#include "design/vm_praedikate.h"
#include "mainwindow47.h"
#include "vm_ben_klammer.h"
#include "vm_ben_nagel.h"
#include "vm_ben_schraube.h"
#include "vm_ben_sondernagel.h"

namespace {

QString Pfad(const VM_KATALOG_DATEI& datei) { return QFile::decodeName(VM_Katalog_Pfad(datei).c_str()); }

} // namespace

void MainWindow47::kataloge_melden() {
    int n = 0;
    const VM_KATALOG_DATEI* dateien = VM_Katalog_Dateien(&n);
    QStringList zeilen;
    for (int i = 0; i < n; ++i) {
        if (VM_Katalog_Geladen(dateien[i])) continue;
        const QString pfad = Pfad(dateien[i]);
        zeilen << pfad + (QFileInfo::exists(pfad) ? QStringLiteral(" (nicht lesbar)") : QStringLiteral(" (fehlt)"));
    }
    if (zeilen.isEmpty()) return;
    Show_Message_Box(MB_WARNUNG, QStringLiteral("Warnung"),
                     QStringLiteral("Kataloge der Verbindungsmittel können nicht gelesen werden:\n") +
                         zeilen.join(QLatin1Char('\n')) +
                         QStringLiteral("\nVerbindungsmittel aus diesen Katalogen können nicht berechnet werden."));
}

bool MainWindow47::vm_groesse_frei() const {
    const int art = vm_art();
    return (art == VM_NAGEL && vm_ben_nagel->gb_frei->isChecked()) ||
           (Is_VM_Sondernagel_Gruppe(art) && vm_ben_sondernagel->gb_frei->isChecked()) ||
           (art == VM_KLAMMER && vm_ben_klammer->gb_frei->isChecked()) ||
           (Is_VM_Holzschraube(art) && vm_ben_schraube->gb_frei->isChecked());
}

const VM_KATALOG_DATEI* MainWindow47::fehlender_katalog() const {
    // A user-defined fastener takes its sizes from its panel.
    if (vm_groesse_frei()) return nullptr;
    const VM_KATALOG_DATEI* datei = VM_Katalog_Datei(vm_art());
    return datei && !VM_Katalog_Geladen(*datei) ? datei : nullptr;
}

QString MainWindow47::katalog_fehlt_text(const VM_KATALOG_DATEI& datei) {
    return QStringLiteral("Der Katalog %1 fehlt oder ist nicht lesbar: das Verbindungsmittel kann nicht "
                          "berechnet werden.")
        .arg(Pfad(datei));
}

// Saving and leaving.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include "app/fram52_data.h"
#include "app/message_box_hook.h"
#include "app/startup.h"
#include "design/berechnung.h"
#include "datei_stand.h"
#include "exitdialog.h"
#include "mainwindow47.h"

namespace {

QString Eingabe_Pfad() { return QFileInfo(QFile::decodeName(Eingabe_Datei)).absoluteFilePath(); }
QString Vorbemerkungen_Pfad() { return QFileInfo(QFile::decodeName(Vorbemerkungen_Datei)).absoluteFilePath(); }

// Keeps `pfad` as "<pfad>.bak" (replacing an older copy); a missing file needs none.
// False, after the message, when the copy cannot be made.
bool Sicherungskopie(const QString& pfad) {
    const QString kopie = pfad + QStringLiteral(".bak");
    if (!QFile::exists(pfad)) return true;
    if (QFile::exists(kopie)) QFile::remove(kopie);
    if (QFile::copy(pfad, kopie)) return true;
    Show_Message_Box(MB_KRITISCH, QStringLiteral("Fehler"),
                     QStringLiteral("Die Sicherungskopie\n%1\nkann nicht angelegt werden; die Eingabedatei "
                                    "bleibt unverändert.")
                         .arg(kopie));
    return false;
}

} // namespace

void MainWindow47::beschaedigte_eingabe_melden() {
    const QString pfad = Eingabe_Pfad();
    Show_Message_Box(MB_WARNUNG, QStringLiteral("Warnung"),
                     QStringLiteral("Die Eingabedatei\n%1\nist ab Zeile %2 beschädigt; die Werte dahinter sind "
                                    "Vorgaben.\nDas erste Speichern fragt nach und bewahrt die beschädigte Datei "
                                    "als\n%1.bak\nauf.")
                         .arg(pfad)
                         .arg(Eingabe_Fehlerzeile));
}

bool MainWindow47::beschaedigte_eingabe_sichern() {
    const QString pfad = Eingabe_Pfad();
    const QString kopie = pfad + QStringLiteral(".bak");
    QMessageBox frage(QMessageBox::Warning, QStringLiteral("Achtung"),
                      QStringLiteral("Die Eingabedatei\n%1\nwar beim Öffnen beschädigt.\nSoll sie ersetzt werden? "
                                     "Die beschädigte Datei bleibt als\n%2\nerhalten, die Vorbemerkungen als\n%3.bak.")
                          .arg(pfad, kopie, Vorbemerkungen_Pfad()),
                      QMessageBox::Yes | QMessageBox::No, this);
    frage.setDefaultButton(QMessageBox::No);
    if (frage.exec() != QMessageBox::Yes) return false;
    // The remarks are kept too: they belong to the position that was damaged. Without
    // both copies the damaged file stays as it is.
    return Sicherungskopie(pfad) && Sicherungskopie(Vorbemerkungen_Pfad());
}

void MainWindow47::datei_staende_merken() {
    eingabe_stand = Datei_Stand::Lesen(Eingabe_Pfad());
    vorbemerkungen_stand = Datei_Stand::Lesen(Vorbemerkungen_Pfad());
}

bool MainWindow47::fremde_aenderung_sichern(bool* gefragt) {
    *gefragt = false;
    QStringList dateien;
    if (Fremd_Geaendert(eingabe_stand, Eingabe_Pfad())) dateien << Eingabe_Pfad();
    if (Fremd_Geaendert(vorbemerkungen_stand, Vorbemerkungen_Pfad())) dateien << Vorbemerkungen_Pfad();
    if (dateien.isEmpty()) return true;
    *gefragt = true;
    QStringList kopien;
    for (const QString& d : std::as_const(dateien)) kopien << d + QStringLiteral(".bak");
    const bool eine = dateien.size() == 1;
    const QString text =
        (eine ? QStringLiteral("Die Datei\n%1\nwurde nach dem Öffnen von einem anderen Programm geändert.\n")
              : QStringLiteral("Die Dateien\n%1\nwurden nach dem Öffnen von einem anderen Programm geändert.\n"))
            .arg(dateien.join(QLatin1Char('\n'))) +
        QStringLiteral("Die Änderungen trotzdem speichern?\n") +
        (eine ? QStringLiteral("Die Datei bleibt, wie sie jetzt ist, als\n%1\nerhalten.")
              : QStringLiteral("Die Dateien bleiben, wie sie jetzt sind, als\n%1\nerhalten."))
            .arg(kopien.join(QLatin1Char('\n')));
    QMessageBox frage(QMessageBox::Warning, QStringLiteral("Warnung"), text, QMessageBox::Yes | QMessageBox::No, this);
    frage.setDefaultButton(QMessageBox::No);
    if (frage.exec() != QMessageBox::Yes) return false;
    // Without every copy nothing is replaced.
    for (const QString& d : std::as_const(dateien))
        if (!Sicherungskopie(d)) return false;
    return true;
}

bool MainWindow47::fileSave() {
    eingabe_uebernehmen();
    saveSettings();
    maske2data();
    // The capacity values of the fastener line are those of the form as it stands now:
    // while the form was built, evaluations ran on values that were clamped afterwards.
    if (!Daten.berechnet && !fehlender_katalog()) Verbindung_Tragfaehigkeit(Daten);
    // What another program wrote into the position since the window read it is not
    // written over without a question, and is kept beside it. The damaged file read at
    // opening is then no longer there to be kept.
    bool fremd = false;
    if (!fremde_aenderung_sichern(&fremd)) return false;
    if (eingabe_beschaedigt && !fremd && !beschaedigte_eingabe_sichern()) return false;
    // A failed write has shown its box; the window stays modified.
    if (Daten.write_data() == 0) return false;
    eingabe_beschaedigt = false;
    datei_staende_merken();
    return true;
}

void MainWindow47::ExitClicked() {
    ExitDialog dialog;
    switch (dialog.exec()) {
    case ExitDialog::ENDE_MIT_SPEICHERN:
        // When the input could not be written the user keeps the window and the input.
        if (fileSave()) QCoreApplication::exit(EXIT_GESPEICHERT);
        break;
    case ExitDialog::ENDE_OHNE_SPEICHERN:
        QCoreApplication::exit(EXIT_OHNE_SPEICHERN);
        break;
    default:
        break;
    }
}

bool MainWindow47::ask_beenden() {
    // A number typed and not yet entered counts as input: the question is asked for it.
    eingabe_uebernehmen();
    if (!isWindowModified()) return true;
    QMessageBox frage(QMessageBox::Warning, QStringLiteral("Achtung"),
                      QStringLiteral("Programm beenden\nohne vorherhige\nDatensicherung ?"),
                      QMessageBox::Yes | QMessageBox::No, nullptr);
    frage.setDefaultButton(QMessageBox::No);
    return frage.exec() == QMessageBox::Yes;
}

void MainWindow47::closeEvent(QCloseEvent* event) {
    if (!ask_beenden()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::exit(EXIT_CLOSED);
}

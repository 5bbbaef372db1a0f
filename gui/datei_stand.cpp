/*
 * Reads a file whole and compares its bytes with an earlier reading; the same content written anew
 * counts as unchanged.
 */
#include "datei_stand.h"

#include <QFile>

Datei_Stand Datei_Stand::Lesen(const QString& pfad) {
    Datei_Stand s;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return s;
    s.vorhanden = true;
    s.inhalt = datei.readAll();
    return s;
}

bool Fremd_Geaendert(const Datei_Stand& vorher, const QString& pfad) {
    const Datei_Stand jetzt = Datei_Stand::Lesen(pfad);
    return jetzt.vorhanden && jetzt != vorher;
}

#pragma once
// What a file of the position held when the window read it or last wrote it, so that a
// save can tell whether another program (or person) has changed it since.
#include <QByteArray>
#include <QString>

struct Datei_Stand {
    bool vorhanden = false;
    QByteArray inhalt;

    // The file as it is now; a file that cannot be read counts as missing.
    static Datei_Stand Lesen(const QString& pfad);
    bool operator==(const Datei_Stand& b) const { return vorhanden == b.vorhanden && inhalt == b.inhalt; }
    bool operator!=(const Datei_Stand& b) const { return !(*this == b); }
};

// Whether writing over the file now would replace what someone else put there since
// `vorher`: the file is there and differs from `vorher` (a file removed meanwhile holds
// nothing to lose).
bool Fremd_Geaendert(const Datei_Stand& vorher, const QString& pfad);

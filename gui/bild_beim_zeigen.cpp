#include "bild_beim_zeigen.h"

#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace {

const char* const DATEI_EIGENSCHAFT = "j7_bild_beim_zeigen";

// Reads the file a label waits for when it shows; one filter serves every label.
class Bild_Laden : public QObject {
public:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Show) {
            auto* label = static_cast<QLabel*>(objekt);
            const QString datei = label->property(DATEI_EIGENSCHAFT).toString();
            label->setProperty(DATEI_EIGENSCHAFT, QVariant());
            label->removeEventFilter(this);
            label->setPixmap(QPixmap(datei));
        }
        return false;
    }
};

Bild_Laden& filter() {
    static Bild_Laden f;
    return f;
}

} // namespace

void Bild_Beim_Zeigen(QLabel* label, const QString& datei) {
    if (!label->isVisible()) {
        if (const QSize groesse = QImageReader(datei).size(); groesse.isValid()) {
            QPixmap platzhalter(groesse);
            platzhalter.fill(Qt::transparent);
            label->setPixmap(platzhalter);
            label->setProperty(DATEI_EIGENSCHAFT, datei);
            label->installEventFilter(&filter());
            return;
        }
    }
    // Shown, or a file without a readable size (none at all: no picture).
    label->removeEventFilter(&filter());
    label->setProperty(DATEI_EIGENSCHAFT, QVariant());
    label->setPixmap(QPixmap(datei));
}

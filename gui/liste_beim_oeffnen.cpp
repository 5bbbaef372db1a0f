#include "liste_beim_oeffnen.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>

bool Liste_Gebaut(const QComboBox* box) {
    for (const QObject* kind : box->children())
        if (kind->inherits("QComboBoxPrivateContainer")) return true;
    return false;
}

Liste_Beim_Oeffnen::Liste_Beim_Oeffnen() { qApp->installEventFilter(this); }

Liste_Beim_Oeffnen::~Liste_Beim_Oeffnen() { qApp->removeEventFilter(this); }

bool Liste_Beim_Oeffnen::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::FontChange) return false;
    const auto* box = qobject_cast<QComboBox*>(objekt);
    // Before a box has measured or shown anything, its font change has nothing else to
    // redo; a box that has is left to Qt.
    return box && !box->isVisible() && !box->testAttribute(Qt::WA_WState_Polished) && !box->isEditable() &&
           !Liste_Gebaut(box);
}

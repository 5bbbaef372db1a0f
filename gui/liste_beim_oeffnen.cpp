#include "liste_beim_oeffnen.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>

namespace {

// The list of a combo box is a child of it; Qt builds it on first need.
bool Liste_Gebaut(const QComboBox* box) {
    for (const QObject* kind : box->children())
        if (kind->inherits("QComboBoxPrivateContainer")) return true;
    return false;
}

} // namespace

Liste_Beim_Oeffnen::Liste_Beim_Oeffnen() { qApp->installEventFilter(this); }

Liste_Beim_Oeffnen::~Liste_Beim_Oeffnen() { qApp->removeEventFilter(this); }

bool Liste_Beim_Oeffnen::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::FontChange) return false;
    const auto* box = qobject_cast<QComboBox*>(objekt);
    // Before a box has measured or shown anything, its font change has nothing else to
    // redo; a box that has is left to Qt.
    if (!box || box->isVisible() || box->testAttribute(Qt::WA_WState_Polished) || box->isEditable() ||
        Liste_Gebaut(box))
        return false;
    return true;
}

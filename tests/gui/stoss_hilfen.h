#pragma once
// Helpers of the tests of the first tab: the connection type and the panels set as the
// engineer sets them.
#include <QComboBox>
#include <QRadioButton>

#include "mainwindow47.h"

namespace j7test {

// No connection type checked (the buttons are exclusive, so one cannot simply be unchecked).
inline void Kein_Typ(MainWindow47& w) {
    for (QRadioButton* b : {w.rbDeckOben, w.rbDeckUnten, w.rbDeckBeidseitg, w.rbSLOT, w.rbX_FIX_C45, w.rbX_FIX_C90,
                            w.rbVollgewinde}) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

// The connection-type button of a STOSSTYP 0..6.
inline QRadioButton* Typ_Knopf(MainWindow47& w, int typ) {
    QRadioButton* const typen[] = {w.rbDeckOben, w.rbDeckUnten, w.rbDeckBeidseitg, w.rbSLOT,
                                   w.rbX_FIX_C45, w.rbX_FIX_C90, w.rbVollgewinde};
    return typen[typ];
}

// Chooses entry `index` of a list as the user does, so that its change signal runs
// even when the list already stands there.
inline void Waehle_Eintrag(QComboBox* box, int index) {
    if (box->currentIndex() == index) box->setCurrentIndex(index == 0 ? 1 : 0);
    box->setCurrentIndex(index);
}

} // namespace j7test

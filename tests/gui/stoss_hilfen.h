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

// Two panels whose thicknesses a test types: no longer equal (the sample's are), and
// without a current product, whose thickness would replace the typed one.
inline void Zwei_Platten(MainWindow47& w) {
    w.cb_BSPH_equal->setChecked(false);
}
inline void Freie_Dicken(MainWindow47& w) {
    Zwei_Platten(w);
    for (QComboBox* typ : {w.cob_hersteller_typ_1, w.cob_hersteller_typ_2}) {
        const QSignalBlocker still(typ);
        typ->clear();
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

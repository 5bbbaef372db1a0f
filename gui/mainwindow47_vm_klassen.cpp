// The load-bearing classes of the special nail: the classes offered, the classes a
// special nail takes when it is chosen, and a class of the position's file that is not
// offered.
#include "mainwindow47.h"

#include <QRadioButton>

#include "app/fram52_data.h"
#include "catalogues/vm_typ.h"
#include "design/vm_praedikate.h"
#include "vm_ben_sondernagel.h"

std::array<QAbstractButton*, 4> MainWindow47::sondernagel_klassen_nicht_angeboten() const {
    const VM_BEN_SONDERNAGEL* p = vm_ben_sondernagel;
    return {p->rb_TFKL1, p->rb_TFKL2, p->rb_TFKLA, p->rb_TFKLB};
}

void MainWindow47::init_sondernagel_klassen() {
    // Special nails of the load-bearing classes 1, 2, A and B are not offered. A class
    // of the position's file among them stays selectable while it is the checked one
    // (the file's nail is shown as it is); once left, it is not offered again.
    for (QAbstractButton* b : sondernagel_klassen_nicht_angeboten()) {
        b->setEnabled(false);
        connect(b, &QAbstractButton::toggled, this, [b](bool an) {
            if (!an) b->setEnabled(false);
        });
    }
}

void MainWindow47::sondernagel_klassen_aus_datei() {
    const int typ = Daten.vm.typ;
    if (!Is_VM_Sondernagel_Gruppe(typ) || typ == VM_SIMPSON_CNA || typ == VM_SIMPSON_CSA) return;
    for (QAbstractButton* b : sondernagel_klassen_nicht_angeboten())
        if (b->isChecked()) b->setEnabled(true);
}

void MainWindow47::sondernagel_klassen_waehlen() {
    // A special nail as the tree offers it can be calculated: each of its two classes is
    // one the user may choose. In cross-laminated timber of the first two product lines
    // only load-bearing class 3 reaches the least withdrawal parameter f_ax,k =
    // 50e-6 rho_k^2 (classes 1 and 2 give 30e-6 and 40e-6 rho_k^2); the head class
    // takes the lowest offered, C, the safe side where the nail's own is not known yet.
    // A class the user has chosen, or the file's, stays.
    VM_BEN_SONDERNAGEL* p = vm_ben_sondernagel;
    const auto waehlen = [](std::initializer_list<QAbstractButton*> klassen, QAbstractButton* vorgabe) {
        for (QAbstractButton* b : klassen)
            if (b->isChecked() && b->isEnabled()) return;
        // Both sets are exclusive: the class taken unchecks the one that is not offered.
        vorgabe->setChecked(true);
    };
    waehlen({p->rb_TFKL1, p->rb_TFKL2, p->rb_TFKL3}, p->rb_TFKL3);
    waehlen({p->rb_TFKLA, p->rb_TFKLB, p->rb_TFKLC, p->rb_TFKLD, p->rb_TFKLE, p->rb_TFKLF}, p->rb_TFKLC);
}

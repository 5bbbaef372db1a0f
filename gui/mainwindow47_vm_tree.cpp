// Fastener tree and fastener panels set-up.
#include "mainwindow47.h"

#include "nad/nad_parameter_set.h"
#include "vm_ben_assy.h"
#include "vm_ben_klammer.h"
#include "vm_ben_nagel.h"
#include "vm_ben_schraube.h"
#include "vm_ben_sondernagel.h"
#include "vm_ben_spax.h"
#include "vm_spax_assy.h"
#include "vm_unterleg.h"

void MainWindow47::init_Verbindungsmittel() {
    // The eight input panels, each hidden until its fastener kind is chosen.
    vm_ben_nagel = new VM_BEN_NAGEL(this);
    vm_ben_sondernagel = new VM_BEN_SONDERNAGEL(this);
    vm_ben_assy = new VM_BEN_ASSY(this);
    vm_ben_spax = new VM_BEN_SPAX(this);
    vm_ben_klammer = new VM_BEN_KLAMMER(this);
    vm_ben_schraube = new VM_BEN_SCHRAUBE(this);
    vm_spax_assy = new VM_SPAX_ASSY(this);
    vm_unterleg = new VM_UNTERLEG(this);

    QWidget* const panels[] = {vm_ben_nagel, vm_ben_sondernagel, vm_ben_assy, vm_ben_spax,
                               vm_ben_klammer, vm_ben_schraube, vm_spax_assy, vm_unterleg};
    for (QWidget* p : panels) vl_vm_sp1->addWidget(p);
    vl_vm_sp1->addStretch(1);

    Act_NAD_EC5 = NAD_Get_EC5();
}

void MainWindow47::set_tree_vm_activity() {}

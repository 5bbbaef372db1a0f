/*
 * Builds the catalogue screw form, explicitly hidden so that showing the parent leaves it hidden.
 */
#include "vm_spax_assy.h"

VM_SPAX_ASSY::VM_SPAX_ASSY(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    setVisible(false);
}

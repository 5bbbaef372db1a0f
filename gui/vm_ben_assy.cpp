/*
 * Builds the ASSY form, explicitly hidden so that showing the parent leaves it hidden.
 */
#include "vm_ben_assy.h"

VM_BEN_ASSY::VM_BEN_ASSY(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    setVisible(false);
}

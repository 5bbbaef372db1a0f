/*
 * Builds the SPAX form, explicitly hidden so that showing the parent leaves it hidden.
 */
#include "vm_ben_spax.h"

VM_BEN_SPAX::VM_BEN_SPAX(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    setVisible(false);
}

/*
 * Builds the nail form, explicitly hidden so that showing the parent leaves it hidden.
 */
#include "vm_ben_nagel.h"

VM_BEN_NAGEL::VM_BEN_NAGEL(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    setVisible(false);
}

/*
 * Builds the washer form, explicitly hidden so that showing the parent leaves it hidden.
 */
#include "vm_unterleg.h"

VM_UNTERLEG::VM_UNTERLEG(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    setVisible(false);
}

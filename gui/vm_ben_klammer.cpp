/*
 * Builds the staple form, explicitly hidden so that showing the parent leaves it hidden.
 */
#include "vm_ben_klammer.h"

VM_BEN_KLAMMER::VM_BEN_KLAMMER(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    setVisible(false);
}

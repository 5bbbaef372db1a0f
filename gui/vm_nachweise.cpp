/*
 * Builds the verification form, explicitly hidden so that showing the parent leaves it hidden.
 */
#include "vm_nachweise.h"

VM_NACHWEISE::VM_NACHWEISE(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    setVisible(false);
}

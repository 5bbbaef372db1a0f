/*
 * Builds the wood screw form, explicitly hidden so that showing the parent leaves it hidden.
 */
#include "vm_ben_schraube.h"

VM_BEN_SCHRAUBE::VM_BEN_SCHRAUBE(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    setVisible(false);
}

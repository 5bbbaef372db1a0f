/*
 * Builds the special nail form, explicitly hidden so that showing the parent leaves it hidden.
 */
#include "vm_ben_sondernagel.h"

VM_BEN_SONDERNAGEL::VM_BEN_SONDERNAGEL(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    setVisible(false);
}

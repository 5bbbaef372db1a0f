/*
 * Asks how to leave the program: the three buttons lead to one slot, which tells them apart by
 * sender() and ends the dialog with that button's result.
 */
#include "exitdialog.h"

#include "form_resources.h"

ExitDialog::ExitDialog() : QDialog(nullptr) {
    initFormResources();
    setupUi(this);
    connect(butAbbruch, SIGNAL(clicked(bool)), this, SLOT(button_slot()));
    connect(butExitNoSave, SIGNAL(clicked(bool)), this, SLOT(button_slot()));
    connect(butExitSave, SIGNAL(clicked(bool)), this, SLOT(button_slot()));
}

void ExitDialog::button_slot() {
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button) return;
    butAbbruch->setStyleSheet(QStringLiteral("QPushButton { background-color: red }"));
    butExitNoSave->setStyleSheet(QStringLiteral("QPushButton { background-color: transparent }"));
    butExitSave->setStyleSheet(QStringLiteral("QPushButton { background-color: transparent }"));
    // ABBRECHEN is 0 like QDialog::Rejected, so Esc gives the caller the same answer as this
    // button.
    if (button == butAbbruch) done(ABBRECHEN);
    else if (button == butExitNoSave) done(ENDE_OHNE_SPEICHERN);
    else if (button == butExitSave) done(ENDE_MIT_SPEICHERN);
}

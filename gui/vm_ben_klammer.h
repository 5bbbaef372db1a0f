#pragma once
// Fastener input panel: user-defined staple and the angle of its back to the grain. The panel carries its form and
// nothing else; the main window sets and reads its widgets by their names.
#include <QWidget>

#include "ui_vm_benutzer_klammer.h"

class VM_BEN_KLAMMER : public QWidget, public Ui::vm_benutzer_klammer {
    Q_OBJECT
public:
    // Builds the form on the panel and hides it until the main window shows it.
    explicit VM_BEN_KLAMMER(QWidget* parent);
};

#pragma once
// Fastener input panel: user-defined nail: diameter, head diameter, length. The panel carries its form and
// nothing else; the main window sets and reads its widgets by their names.
#include <QWidget>

#include "ui_vm_benutzer_nagel.h"

class VM_BEN_NAGEL : public QWidget, public Ui::vm_benutzer_nagel {
    Q_OBJECT
public:
    // Builds the form on the panel and hides it until the main window shows it.
    explicit VM_BEN_NAGEL(QWidget* parent);
};

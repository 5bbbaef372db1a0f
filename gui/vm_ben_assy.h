#pragma once
// Fastener input panel: user-defined ASSY screw with its washer. The panel carries its form and
// nothing else; the main window sets and reads its widgets by their names.
#include <QWidget>

#include "ui_vm_benutzer_assy.h"

class VM_BEN_ASSY : public QWidget, public Ui::vm_benutzer_assy {
    Q_OBJECT
public:
    // Builds the form on the panel and hides it until the main window shows it.
    explicit VM_BEN_ASSY(QWidget* parent);
};

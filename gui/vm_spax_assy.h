#pragma once
// Fastener input panel: steel and washer of a catalogue ASSY or SPAX screw. The panel carries its form and
// nothing else; the main window sets and reads its widgets by their names.
#include <QWidget>

#include "ui_vm_spax_assy.h"

class VM_SPAX_ASSY : public QWidget, public Ui::vm_spax_assy {
    Q_OBJECT
public:
    // Builds the form on the panel and hides it until the main window shows it.
    explicit VM_SPAX_ASSY(QWidget* parent);
};

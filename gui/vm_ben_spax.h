#pragma once
// Fastener input panel: user-defined SPAX screw with its washer. The panel carries its form and
// nothing else; the main window sets and reads its widgets by their names.
#include <QWidget>

#include "ui_vm_benutzer_spax.h"

class VM_BEN_SPAX : public QWidget, public Ui::vm_benutzer_spax {
    Q_OBJECT
public:
    // Builds the form on the panel and hides it until the main window shows it.
    explicit VM_BEN_SPAX(QWidget* parent);
};

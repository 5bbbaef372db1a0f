#pragma once
// Fastener input panel: user-defined wood screw with its washer. The panel carries its form and
// nothing else; the main window sets and reads its widgets by their names.
#include <QWidget>

#include "ui_vm_benutzer_schraube.h"

class VM_BEN_SCHRAUBE : public QWidget, public Ui::vm_benutzer_schraube {
    Q_OBJECT
public:
    // Builds the form on the panel and hides it until the main window shows it.
    explicit VM_BEN_SCHRAUBE(QWidget* parent);
};

#pragma once
// Fastener input panel: the five verification rows. The panel carries its form and
// nothing else; the main window sets and reads its widgets by their names.
#include <QWidget>

#include "ui_vm_nachweise.h"

class VM_NACHWEISE : public QWidget, public Ui::vm_nachweise {
    Q_OBJECT
public:
    // Builds the form on the panel and hides it until the main window shows it.
    explicit VM_NACHWEISE(QWidget* parent);
};

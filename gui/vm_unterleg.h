#pragma once
// Fastener input panel: washer diameter of a bolt. The panel carries its form and
// nothing else; the main window sets and reads its widgets by their names.
#include <QWidget>

#include "ui_vm_unterleg.h"

class VM_UNTERLEG : public QWidget, public Ui::vm_unterleg {
    Q_OBJECT
public:
    // Builds the form on the panel and hides it until the main window shows it.
    explicit VM_UNTERLEG(QWidget* parent);
};

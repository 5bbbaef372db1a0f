#pragma once
// Fastener input panel: user-defined special nail and its load-bearing class. The panel carries its form and
// nothing else; the main window sets and reads its widgets by their names.
#include <QWidget>

#include "ui_vm_benutzer_sondernagel.h"

class VM_BEN_SONDERNAGEL : public QWidget, public Ui::vm_benutzer_sondernagel {
    Q_OBJECT
public:
    // Builds the form on the panel and hides it until the main window shows it.
    explicit VM_BEN_SONDERNAGEL(QWidget* parent);
};

#pragma once
// The question how the program is to be left: save and end, end without saving, or
// go on working. The caller runs it modally and acts on the result.
#include <QDialog>

#include "ui_exitdialog.h"

class ExitDialog : public QDialog, public Ui::ExitDialog {
    Q_OBJECT
public:
    // Results of exec().
    static constexpr int ABBRECHEN = 0;
    static constexpr int ENDE_MIT_SPEICHERN = 1;
    static constexpr int ENDE_OHNE_SPEICHERN = 2;

    ExitDialog();

private slots:
    // Ends the dialog with the result of the clicked button.
    void button_slot();
};

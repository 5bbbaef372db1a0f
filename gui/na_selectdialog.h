#pragma once
// The dialog "Nationaler Anhang": the user chooses the current national annex from the
// list of annexes, or starts the environment's annex editor. OK makes the checked
// annex current and emits naChanged; Abort changes nothing.
#include <QButtonGroup>
#include <QDialog>
#include <QList>
#include <QRect>
#include <QSignalMapper>

#include "ui_na_selectdialog.h"

class QLabel;
class QRadioButton;

class NA_SelectDialog : public QDialog, public Ui::NA_SelectDialog {
    Q_OBJECT
public:
    explicit NA_SelectDialog(QWidget* parent = nullptr);

    // One row per annex of the list (flag picture and radio button); the current annex
    // is checked. Runs every time the dialog becomes visible.
    void fill_na_area();

    // Shown again, the dialog stands where it was when it went (moved by the user or
    // not): it is placed by its inside, which is where it was measured.
    void setVisible(bool visible) override;

signals:
    void naChanged();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    // OK: the checked annex becomes current.
    void storedata();
    // The tool button: the annex editor, then the list again.
    void start_tool();

private:
    QList<QRadioButton*> radio_buttons;  // one per list entry, in list order
    QList<QLabel*> flaggen;              // one per list entry, in list order
    QSignalMapper mapper;                // each radio button's toggled signal to its index
    QButtonGroup auswahl;                // the radio buttons, one checked at a time; id = index
    QRect last_inside;                   // where the dialog's inside stood when it was hidden
    bool hidden_once = false;
};

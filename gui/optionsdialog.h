#pragma once
// The dialog "Einstellungen": the print settings of the joint (optional chapters, the
// two sketches and their sizes, all or only the governing load combination) and the
// remarks text printed ahead of the report.
//
// The dialog works on a record owned by someone else and writes into it only when it
// is accepted; Cancel leaves the record as it was, also after the remarks were edited,
// because the remarks editor works on the dialog's own copy.
#include <QDialog>
#include <QString>

struct DRUCKEINSTELLUNGEN;
class Ui_OptionsDialog;

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    OptionsDialog(QWidget* parent, DRUCKEINSTELLUNGEN* druck);
    ~OptionsDialog() override;
    OptionsDialog(const OptionsDialog&) = delete;
    OptionsDialog& operator=(const OptionsDialog&) = delete;

    // The record into the widgets and the working copy of the remarks.
    void data2maske();

public slots:
    // The widgets into the record, then the dialog ends with Accepted.
    void accept() override;

protected slots:
    // The size the contents need.
    void shrink();

private slots:
    // Printing the remarks or not changes nothing else in the dialog.
    void setActivitys();
    // The remarks editor on the working copy.
    void VorbemerkungenClicked();
    // The help topic of this dialog.
    void show_helpview();

private:
    Ui_OptionsDialog* ui;
    bool vorbemerkungen_geaendert;  // the remarks editor was confirmed since the dialog opened
    DRUCKEINSTELLUNGEN* druck;      // the record being edited
    QString vorbemerkungen;         // working copy of the remarks
};

#include "na_selectdialog.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/ctext_convert.h"
#include "foundation/core_charset.h"
#include "foundation/messages.h"
#include "form_resources.h"
#include "nad/nad_editor.h"
#include "nad/nad_list.h"

NA_SelectDialog::NA_SelectDialog(QWidget* parent) : QDialog(parent), mapper(nullptr) {
    setLocale(QLocale(QLocale::German));
    initFormResources();
    setupUi(this);
    connect(buttonBox, SIGNAL(accepted()), this, SLOT(storedata()));
    connect(pb_tool, SIGNAL(clicked()), this, SLOT(start_tool()));
    // Enter confirms the choice, also while the tool button has the focus.
    pb_tool->setAutoDefault(false);
    buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
}

void NA_SelectDialog::setVisible(bool visible) {
    if (!visible && isVisible()) {
        last_inside = geometry();
        hidden_once = true;
    } else if (visible && !isVisible() && hidden_once) {
        // Left alone, Qt would give the window system the inside's last place under the
        // gravity the first showing chose (the place of the frame): a window manager that
        // honours it puts the frame there, and the dialog comes back a title bar lower.
        setGeometry(last_inside);
    }
    QDialog::setVisible(visible);
}

void NA_SelectDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    fill_na_area();
}

void NA_SelectDialog::fill_na_area() {
    // Annexes that the editor has written since the last build appear.
    NAD_Build_List();

    radio_buttons.clear();
    flaggen.clear();
    for (int row = 0; row < gridLayout_na->rowCount(); ++row) gridLayout_na->setRowStretch(row, 0);
    while (QLayoutItem* item = gridLayout_na->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    sc_na_area->clearMask();

    // One entry is checked: the one making the current name current takes (files written
    // elsewhere may give two annexes one name).
    const int aktuell = NAD_List_First_Of_Name(NAD_Current_Name_If_Set());
    const int anzahl = NAD_List_Count();
    for (int i = 0; i < anzahl; ++i) {
        const char* name = NAD_List_Name(i);
        auto* button = new QRadioButton(this);
        auswahl.addButton(button, i);
        auto* flagge = new QLabel();
        flagge->setContentsMargins(0, 0, 0, 0);
        flagge->setFixedHeight(19);
        flagge->setFixedWidth(26);
        flagge->setPixmap(QPixmap(QStringLiteral(":/Flags/images/ef%1.ico").arg(NAD_List_Flag(i) + 1, 2, 10, QLatin1Char('0'))));
        radio_buttons.append(button);
        flaggen.append(flagge);
        if (i == aktuell) button->setChecked(true);
        button->setText(CText_to_QString(name ? name : ""));
        connect(button, SIGNAL(toggled(bool)), &mapper, SLOT(map()));
        mapper.setMapping(button, i);
        gridLayout_na->addWidget(button, i, 0);
        gridLayout_na->addWidget(flagge, i, 1);
    }
    gridLayout_na->setRowStretch(anzahl, 2);
}

void NA_SelectDialog::storedata() {
    QByteArray gewaehlt;
    const int zeile = auswahl.checkedId();
    if (const char* name = NAD_List_Name(zeile)) gewaehlt = name;
    if (gewaehlt.isEmpty()) gewaehlt = NAD_Current_Name();
    // An annex is made current by its name: of two with one name, the first.
    const bool anderer = zeile >= 0 && NAD_List_First_Of_Name(gewaehlt.constData()) != zeile;
    NAD_Set_Current_By_Name(gewaehlt.constData());
    if (anderer)
        Message_Printf("Der nationale Anhang \"%s\" steht mehrmals in der Liste; es gilt der erste dieses Namens. "
                       "Geben Sie den anderen im Editor einen eigenen Namen."_ct,
                       gewaehlt.constData());
    emit naChanged();
}

void NA_SelectDialog::start_tool() {
    if (NAD_Start_Editor() == NAD_EDITOR_NICHT_GESTARTET) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"),
                        QStringLiteral("Der Editor der nationalen Anhänge kann nicht gestartet werden:\n%1")
                            .arg(QFile::decodeName(NAD_Editor_Pfad())),
                        QMessageBox::Ok, this);
        box.exec();
    }
    NAD_Build_List();
    fill_na_area();
}

#pragma once
// What the panels of user-defined ASSY and SPAX screws share: the same names for the
// name, the head, thread and tip lists and the dimensions, so that the main window
// treats both panels alike.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include <string>
#include <vector>

#include "panel_form_check.h"

namespace panelform {

// The rows of the name and the three lists, in the form layout at `place`.
template <typename Ui>
std::vector<Row> screwKindRows(Ui& ui, const std::string& place) {
    return {
        WIDGET(label_14, "QLabel", place + "0L").withText("Name"),
        WIDGET(le_ben_name, "QLineEdit", place + "0F").withText("Name"),
        WIDGET(label_15, "QLabel", place + "1L").withText("Kopf"),
        WIDGET(cob_ben_kopf, "QComboBox", place + "1F").noFont(),
        WIDGET(label_16, "QLabel", place + "2L").withText("Gewinde"),
        WIDGET(cob_ben_gewinde, "QComboBox", place + "2F").noFont(),
        WIDGET(label_17, "QLabel", place + "3L").withText("Spitze"),
        WIDGET(cob_ben_spitze, "QComboBox", place + "3F").noFont(),
    };
}

// The rows of the four dimensions, in the form layout at `place`.
template <typename Ui>
std::vector<Row> screwSizeRows(Ui& ui, const std::string& place) {
    return {
        WIDGET(label_18, "QLabel", place + "0L").withText("d"),
        WIDGET(sb_ben_d, "KELMSpinBox", place + "0F").tip("Aussendurchmesser").right().spin(1, 1, 999, 1),
        WIDGET(label_20, "QLabel", place + "1L").withText("l"),
        WIDGET(sb_ben_l, "KELMSpinBox", place + "1F").right().spin(1, 1, 999, 10),
        WIDGET(label_19, "QLabel", place + "2L").symbol("d", "Kopf"),
        WIDGET(sb_ben_dk, "KELMSpinBox", place + "2F").right().spin(1, 1, 999, 1),
        WIDGET(label_21, "QLabel", place + "3L").symbol("d", "1"),
        WIDGET(sb_ben_d1, "KELMSpinBox", place + "3F").tip("Kerndurchmesser").right().spin(1, 1, 999, 1),
    };
}

// The lists start empty, the name field shows "Name", and nothing is checked.
template <typename Ui>
void expectScrewListsEmptyAndNameShown(QWidget& form, Ui& ui) {
    for (QComboBox* c : {ui.cob_ben_kopf, ui.cob_ben_gewinde, ui.cob_ben_spitze}) {
        EXPECT_EQ(c->count(), 0) << c->objectName().toStdString();
    }
    EXPECT_EQ(ui.le_ben_name->text().toStdString(), "Name");
    expectNothingChecked(form);
}

}  // namespace panelform

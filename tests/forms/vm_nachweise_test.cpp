// The verification rows panel: five rows of label, bar and label in a green group box.
// The form sets no font at all.
#include <gtest/gtest.h>

#include <QProgressBar>

#include "ui_vm_nachweise.h"

#include "panel_form_check.h"

namespace {

using panelform::Row;

// A vertical gradient from #DEFFDE to #BFFFBF with a green, rounded border.
const QString kGreen = QStringLiteral(
    "QGroupBox {\n"
    "    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
    "                                      stop: 0 #DEFFDE, stop: 1 #BFFFBF);\n"
    "    border: 1px solid green;\n"
    "    border-radius: 5px;\n"
    "    margin-top: 1ex; /* leave space at the top for the title */\n"
    "}");

// Checks a built form of repeated result rows against a table and then reads the state of its
// progress bars. rows() describes the layouts, labels, bars and the styled group box; the
// structure and the translation test both use it. The bars' range, value and text setting are not
// part of the table and have a test of their own.
class NachweiseFormTest : public panelform::PanelFormTest<Ui::vm_nachweise> {
protected:
    // The last digit of a name is the grid row: row 3 holds lbl_ergebnis_13, pgbar_ergebnis_3 and
    // lbl_ergebnis_23 in columns 0, 1 and 2.
    std::vector<Row> rows() {
        std::vector<Row> table = {
            LAYOUT(verticalLayout, "QVBoxLayout", "vm_nachweise").margins(0, 0, 0, 0),
            WIDGET(gb_ergebnisse, "QGroupBox", "vm_nachweise/verticalLayout:1")
                .withText("")
                .box(false, false, false)
                .sheet(kGreen),
            LAYOUT(gridLayout, "QGridLayout", "gb_ergebnisse").gridSpacing(4, -1).margins(-1, 3, -1, 3),
            WIDGET(lbl_ergebnis_10, "QLabel", "gb_ergebnisse/gridLayout:0,0").withText("TextLabel"),
            WIDGET(pgbar_ergebnis_0, "QProgressBar", "gb_ergebnisse/gridLayout:0,1"),
            WIDGET(lbl_ergebnis_20, "QLabel", "gb_ergebnisse/gridLayout:0,2").withText("TextLabel"),
            WIDGET(lbl_ergebnis_11, "QLabel", "gb_ergebnisse/gridLayout:1,0").withText("TextLabel"),
            WIDGET(pgbar_ergebnis_1, "QProgressBar", "gb_ergebnisse/gridLayout:1,1"),
            WIDGET(lbl_ergebnis_21, "QLabel", "gb_ergebnisse/gridLayout:1,2").withText("TextLabel"),
            WIDGET(lbl_ergebnis_12, "QLabel", "gb_ergebnisse/gridLayout:2,0").withText("TextLabel"),
            WIDGET(pgbar_ergebnis_2, "QProgressBar", "gb_ergebnisse/gridLayout:2,1"),
            WIDGET(lbl_ergebnis_22, "QLabel", "gb_ergebnisse/gridLayout:2,2").withText("TextLabel"),
            WIDGET(lbl_ergebnis_13, "QLabel", "gb_ergebnisse/gridLayout:3,0").withText("TextLabel"),
            WIDGET(pgbar_ergebnis_3, "QProgressBar", "gb_ergebnisse/gridLayout:3,1"),
            WIDGET(lbl_ergebnis_23, "QLabel", "gb_ergebnisse/gridLayout:3,2").withText("TextLabel"),
            WIDGET(lbl_ergebnis_14, "QLabel", "gb_ergebnisse/gridLayout:4,0").withText("TextLabel"),
            WIDGET(pgbar_ergebnis_4, "QProgressBar", "gb_ergebnisse/gridLayout:4,1"),
            WIDGET(lbl_ergebnis_24, "QLabel", "gb_ergebnisse/gridLayout:4,2").withText("TextLabel"),
        };
        // The loop takes each row by reference, since a copy would leave the returned table
        // without the font setting. A row added above gets it automatically.
        for (Row& row : table) row.noFont();
        return table;
    }
};

TEST_F(NachweiseFormTest, EveryMemberHasItsNameClassPlaceTextAndSettings) {
    panelform::expectStructure(form, &ui, sizeof(ui), rows());
    // Pins the length of the expected sheet itself. The count includes the line feeds, the
    // indentation and the comment inside the string, so changing even one blank there fails here.
    EXPECT_EQ(kGreen.size(), 269);
}

TEST_F(NachweiseFormTest, FormFrameAndTextsInItsOwnTranslationContext) {
    panelform::expectFormFrame(form, "vm_nachweise", QSize(230, 140));
    panelform::expectTextsTranslatedInOwnContext(form, "vm_nachweise", rows(), [this] { ui.retranslateUi(&form); });
    panelform::expectKeepsItsObjectName<Ui::vm_nachweise>();
}

// Every bar shows 24 of 0 to 120, without text.
TEST_F(NachweiseFormTest, BarsShow24Of120WithoutText) {
    const QList<QProgressBar*> bars = form.findChildren<QProgressBar*>();
    // Without this count the loop below would pass on a form that has no bars at all.
    EXPECT_EQ(bars.size(), 5);
    for (QProgressBar* bar : bars) {
        SCOPED_TRACE(bar->objectName().toStdString());
        EXPECT_EQ(bar->minimum(), 0);
        // Qt's default maximum is 100, so the form has to set this one. With it the value 24 fills
        // a fifth of the bar, 24 / 120 = 0.2.
        EXPECT_EQ(bar->maximum(), 120);
        EXPECT_EQ(bar->value(), 24);
        // A new progress bar shows its text by default, so the form must switch it off.
        EXPECT_FALSE(bar->isTextVisible());
        EXPECT_TRUE(bar->isEnabled());
    }
}

}  // namespace

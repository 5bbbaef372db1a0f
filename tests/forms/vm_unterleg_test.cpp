// The washer panel: the washer diameter alone, in a box that cannot be switched off.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "ui_vm_unterleg.h"

#include "panel_form_check.h"

namespace {

using panelform::Row;

class UnterlegFormTest : public panelform::PanelFormTest<Ui::vm_unterleg> {
protected:
    std::vector<Row> rows() {
        return {
            LAYOUT(verticalLayout, "QVBoxLayout", "vm_unterleg").margins(0, 0, 0, 0),
            WIDGET(gb_unterlegscheibe, "QGroupBox", "vm_unterleg/verticalLayout:1")
                .withText("Unterlegscheibe")
                .box(true, false, false),
            LAYOUT(gridLayout_6, "QGridLayout", "gb_unterlegscheibe").gridSpacing(-1, 2),
            WIDGET(label_40, "QLabel", "gb_unterlegscheibe/gridLayout_6:0,0").symbol("d", "U"),
            // The check box is created before the field and stands right of it.
            WIDGET(cb_du_auto, "QCheckBox", "gb_unterlegscheibe/gridLayout_6:0,2").withText("automatisch"),
            WIDGET(sb_du, "KELMSpinBox", "gb_unterlegscheibe/gridLayout_6:0,1").spin(1, 1, 999, 10),
            SPACER(horizontalSpacer, "gb_unterlegscheibe/gridLayout_6:0,3", Qt::Horizontal, 0, 2),
        };
    }
};

TEST_F(UnterlegFormTest, EveryMemberHasItsNameClassPlaceTextAndSettings) {
    panelform::expectStructure(form, &ui, sizeof(ui), rows());
}

TEST_F(UnterlegFormTest, FormFrameAndTextsInItsOwnTranslationContext) {
    panelform::expectFormFrame(form, "vm_unterleg", QSize(245, 68));
    panelform::expectTextsTranslatedInOwnContext(form, "vm_unterleg", rows(), [this] { ui.retranslateUi(&form); });
    panelform::expectKeepsItsObjectName<Ui::vm_unterleg>();
    panelform::expectNothingChecked(form);
}

TEST_F(UnterlegFormTest, AutomaticWasherDiameterDisablesTheField) {
    panelform::expectAutomaticDisablesField(ui.cb_du_auto, ui.sb_du, true);
}

// The panel always stands for a fastener with washer: neither the program nor a click
// switches the washer box off.
TEST_F(UnterlegFormTest, WasherBoxCannotBeUnchecked) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ui.gb_unterlegscheibe->setChecked(false);
    QTest::mouseClick(ui.gb_unterlegscheibe, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    EXPECT_FALSE(ui.gb_unterlegscheibe->isCheckable());
    for (QWidget* w : ui.gb_unterlegscheibe->findChildren<QWidget*>()) {
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    }
}

TEST_F(UnterlegFormTest, TypedValuesStayInsideTheRanges) {
    form.show();
    panelform::expectTypedValuesStayInRange(rows());
}

}  // namespace

// The check sheets of both managers for a person: every text of the sheet's area ends
// inside the area's view (measured with the font the window draws it with), so the
// legend and the findings are read whole without scrolling sideways.
#include <QScrollBar>

#include "../platform_window/view_area_fit.h"
#include "einw_checks.h"
#include "einwirkungen.h"
#include "nchw_checks.h"
#include "nchw_qt_fixture.h"

namespace {

class CheckSheetFit : public NchwQt {
protected:
    void TearDown() override {
        Free_All_Einwirkungen();
        NchwQt::TearDown();
    }
    static std::vector<std::string> Misfits_Of(void (*sheet)()) {
        std::vector<std::string> found;
        When_Shown([&found] {
            found = view_area_fit::Texts_Past_The_View();
            // Nothing else (the line under the legend) reaches past the view either.
            for (const QScrollBar* bar : QApplication::activeModalWidget()->findChildren<QScrollBar*>())
                if (bar->orientation() == Qt::Horizontal && bar->isVisible() && bar->maximum() > 0)
                    found.push_back("scrolls sideways by " + std::to_string(bar->maximum()));
            QApplication::activeModalWidget()->close();
        });
        sheet();
        return found;
    }
};

// Beside the picture, the bold legend line (502 pixels at 12-pixel DejaVu Sans Bold) ended
// at 597 in a view of 526 pixels; three more lines ended past it.
TEST_F(CheckSheetFit, VerificationCheckSheetShowsItsTextsWhole) {
    ASSERT_EQ(Read_Nachweis_Def(), 1);
    EXPECT_EQ(Misfits_Of(Check_Nachweise_Sheet), std::vector<std::string>{});
}

// The actions' sheet is 10 pixels narrower (a view of 517 pixels); its bold line ended at 592.
TEST_F(CheckSheetFit, ActionsCheckSheetShowsItsTextsWhole) {
    EXPECT_EQ(Misfits_Of(Check_Einw_State_Sheet), std::vector<std::string>{});
}

} // namespace

// The check sheets of both managers for a person: every text of the sheet's area ends
// inside the area's view (measured with the font the window draws it with), so the
// legend and the findings are read whole without scrolling sideways.
#include <QFontMetrics>
#include <QScrollBar>

#include "core_text_qt.h"
#include "draw_target_qt.h"
#include "einw_checks.h"
#include "einwirkungen.h"
#include "nchw_checks.h"
#include "nchw_qt_fixture.h"

namespace {

// The texts of the shown areas that end past their view: "text: right end > view width".
std::vector<std::string> Texts_Past_The_View() {
    std::vector<std::string> out;
    for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; ++i) {
        const SCROLLABLE_VIEW_AREA* a = Scrollable_View_Area_Slot(i);
        if (!a || a->handle < 0 || a->handle == SVA_RESERVED_HANDLE) continue;
        const int view = a->x2 - a->x1;
        for (const SVA_ELEMENT* e = a->first; e; e = e->next) {
            if (e->kind != SVA_TEXT) continue;
            const int font = e->font | (e->x2 == 1 ? 0x10000 : 0);  // style 1 is bold
            const int right = e->x1 + QFontMetrics(Qt_Font_Of(font)).horizontalAdvance(Core_To_QString(e->text));
            if (right > view) out.push_back(std::string(e->text) + ": " + std::to_string(right) + " > " + std::to_string(view));
        }
    }
    return out;
}

class CheckSheetFit : public NchwQt {
protected:
    void TearDown() override {
        Free_All_Einwirkungen();
        NchwQt::TearDown();
    }
    static std::vector<std::string> Misfits_Of(void (*sheet)()) {
        std::vector<std::string> found;
        When_Shown([&found] {
            found = Texts_Past_The_View();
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

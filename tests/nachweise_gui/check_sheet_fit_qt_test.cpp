// The check sheets of both managers for a person: every text of the sheet's area ends
// inside the area's view (measured with the font the window draws it with), so the
// legend and the findings are read whole without scrolling sideways.
#include <QScrollBar>

#include "../platform_window/view_area_fit.h"
#include "einw_checks.h"
#include "counted_alloc.h"
#include "einwirkungen.h"
#include "lastauswahl.h"
#include "nchw_globals.h"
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

// The findings of stored factors outside their ranges are the longest lines the check
// writes: a generation rule's factor (its line ended at 618 pixels in a view of 526, cut
// at the view's edge), a user rule's and the general settings'. Each is read whole,
// going on in a line below where it is longer than the view.
TEST_F(CheckSheetFit, FactorFindingsAreReadWhole) {
    ASSERT_EQ(Read_Nachweis_Def(), 1);
    One_Permanent_Load_Case();
    Action_With_Load_Case(2, EINW_KIND_VERAENDERLICH, "Nutzlast", "Nutzlast");
    Build_Lastauswahl_Tables(0);
    NCHW_DATA* v = New_Nachweis();
    v->number = 1;
    v->typ = Find_Nachweis_Typ(500);
    v->active = 1;
    NCHW_LKOMGEN* g = New_LkomGen(v);
    g->owner = v;
    g->number = 1;
    ++v->n_lkomgen;
    g->standard_factors = 2;
    g->factor_mode = 1;
    g->rule_index = 1;
    g->n_action_factors = 2;
    g->action_factors = static_cast<NCHW_FACTOR_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "NCHW", 2, sizeof(NCHW_FACTOR_ROW)));
    g->action_factors[0] = {1, 1, 1.0, 1.0, -1.35, 1.0};
    g->action_factors[1] = {2, 1, 1.0, 5.0, 1.5, 0.0};
    Nchw_Globals.gamma_m[0] = -1;
    EXPECT_EQ(Misfits_Of(Check_Nachweise_Sheet), std::vector<std::string>{});
    Nchw_Globals = Nchw_Globals_Defaults();
}

// The actions' sheet is 10 pixels narrower (a view of 517 pixels); its bold line ended at 592.
TEST_F(CheckSheetFit, ActionsCheckSheetShowsItsTextsWhole) {
    EXPECT_EQ(Misfits_Of(Check_Einw_State_Sheet), std::vector<std::string>{});
}

} // namespace

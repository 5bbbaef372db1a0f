// The generator's progress box for a person: Esc typed while it shows stops the
// generation when the manager opens, and nothing of the box stays on the screen, also
// under the warning after a run that reached the bound on its states.
#include <QKeyEvent>
#include <QMessageBox>

#include <algorithm>
#include <string>
#include <vector>

#include "lastauswahl.h"
#include "lkom_limits.h"
#include "lkomgen.h"
#include "lkomgen_pace.h"
#include "lkomgen_state.h"
#include "lkomgen_work.h"
#include "nchw_manager.h"
#include "nchw_manager_progress.h"
#include "nchw_qt_fixture.h"
#include "screen_canvas_qt.h"

namespace {

// Verification 1 of the general type with its standard generation rule over G and the
// twelve load cases of Q, which act only unfavourably: 2^13 states for three collectives.
NCHW_LKOMGEN* Rule_Of_A_Long_Run() {
    EINW_DATA* g = New_Einwirkung();
    g->number = 1;
    g->kind = EINW_KIND_STAENDIG;
    g->category = 11;
    EINW_DATA* q = New_Einwirkung();
    q->number = 2;
    q->kind = EINW_KIND_VERAENDERLICH;
    q->category = 1;
    for (int i = 1; i <= 13; ++i) {
        EINW_LASTFALL* l = New_Lastfall();
        l->number = i;
        l->action = i == 1 ? g : q;
        l->type = 1;
        Copy_String_Bounded(l->name, i == 1 ? "Eigenlast" : "Nutzlast", sizeof l->name);
    }
    NCHW_DATA* v = New_Nachweis();
    v->number = 1;
    v->typ = Find_Nachweis_Typ(500);
    v->active = 1;
    Copy_String_Bounded(v->name, "Tragwerk", sizeof v->name);
    Build_Lastauswahl_Tables(0);
    Init_Generator_Tables();
    NCHW_LKOMGEN* rule = New_Standard_LkomGen(v);
    for (int r = 0; rule && r < rule->n_rows; ++r)
        if (rule->rows[r].entry_kind == 2 && rule->rows[r].number > 1) rule->rows[r].state = 2;
    return rule;
}

// The test's clock (1/32 s a reading; the run looks up at the readings 1, 5, 9, ...):
// at the third reading a person presses Esc into the window that shows the box.
int g_readings = 0;
QString g_window_at_esc;
bool g_window_shown_at_esc = false;
double Clock_With_Esc() {
    if (++g_readings == 3) {
        QWidget* window = The_Screen_Canvas().Window();
        g_window_at_esc = window->objectName();
        g_window_shown_at_esc = window->isVisible();
        QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    }
    return g_readings / 32.0;
}

class LkomGenProgressQt : public NchwQt {
protected:
    void SetUp() override {
        NchwQt::SetUp();
        limits_ = Lkom_Limits;
        g_readings = 0;
        g_window_at_esc.clear();
        g_window_shown_at_esc = false;
        ASSERT_EQ(Read_Nachweis_Def(), 1);
    }
    void TearDown() override {
        Set_LkomGen_Clock(nullptr);
        Set_LkomGen_Progress(nullptr);
        Lkom_Limits = limits_;
        Free_All_Einwirkungen();
        NchwQt::TearDown();
    }
    LKOM_LIMITS limits_{};
};

// Esc while the box shows at opening: the generation stops and the manager opens with
// the rule as it was read (its count too); the box takes the keyboard while it shows,
// and it is gone when the manager is there.
TEST_F(LkomGenProgressQt, EscStopsTheGenerationAtOpening) {
    NCHW_LKOMGEN* rule = Rule_Of_A_Long_Run();
    ASSERT_NE(rule, nullptr);
    rule->n_generated = 1234;
    Set_LkomGen_Clock(Clock_With_Esc);
    bool box_gone = false;
    When_Shown([&box_gone] {
        box_gone = Screen_Canvas_Empty() && !The_Screen_Canvas().Window()->isVisible();
        Click_Code(8);
    });
    EXPECT_EQ(Nachweis_Manager_Sheet(nullptr), 0);
    EXPECT_EQ(g_window_at_esc, QStringLiteral("screen_canvas_keys"));
    EXPECT_TRUE(g_window_shown_at_esc);
    EXPECT_TRUE(LkomGen_Run_Cancelled());
    EXPECT_EQ(g_readings, 5);  // seen at the next look-up
    EXPECT_EQ(rule->n_generated, 1234);
    EXPECT_TRUE(box_gone);
    EXPECT_EQ(Key_Offered(), 0);
    // Without Esc the rule's count is that of the run.
    Set_LkomGen_Clock(nullptr);
    When_Shown([] { Click_Code(8); });
    EXPECT_EQ(Nachweis_Manager_Sheet(nullptr), 0);
    EXPECT_FALSE(LkomGen_Run_Cancelled());
    EXPECT_EQ(rule->n_generated, 3);
}

// After a run that reached the bound on its states the warning stands alone: nothing of
// the box, its bar or its text is left on the screen.
TEST_F(LkomGenProgressQt, NothingOfTheBoxStaysUnderTheBoundsWarning) {
    NCHW_LKOMGEN* rule = Rule_Of_A_Long_Run();
    ASSERT_NE(rule, nullptr);
    Lkom_Limits.state_limit = 100;
    Set_LkomGen_Progress(Nchw_Manager_Progress());
    QString title;
    bool empty = false, hidden = false;
    When_Shown([&] {
        QWidget* box = QApplication::activeModalWidget();
        title = box->windowTitle();
        empty = Screen_Canvas_Empty();
        hidden = !The_Screen_Canvas().Window()->isVisible();
        static_cast<QMessageBox*>(box)->accept();
    });
    Run_LkomGen(rule, 1);
    EXPECT_EQ(title, QStringLiteral("Warnung"));
    EXPECT_TRUE(empty);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(Key_Offered(), 0);
}

// The manager's arguments that open it on the rule's page.
NCHW_MANAGER_ARGS On_The_Page_Of(const NCHW_LKOMGEN* rule) {
    NCHW_MANAGER_ARGS args = NCHW_MANAGER_ARGS_DEFAULT;
    args.cur_nachweis = rule->owner ? rule->owner->number : 1;
    args.cur_lkomgen = rule->number;
    return args;
}

// The list of a long rule ("Lastkollektive auflisten" on its page): the rule is generated
// for the list in a box that stands whole over the manager (it was drawn into the
// manager's canvas, half behind its tree pane); Esc there shows no list (the collectives
// found so far were shown as if complete).
TEST_F(LkomGenProgressQt, TheListOfALongRuleShowsItsBoxOverTheManagerAndEscShowsNoList) {
    NCHW_LKOMGEN* rule = Rule_Of_A_Long_Run();
    ASSERT_NE(rule, nullptr);
    NCHW_MANAGER_ARGS args = On_The_Page_Of(rule);
    QString after_esc;
    When_Shown([&] {
        Set_LkomGen_Clock(Clock_With_Esc);
        Click_Code(45);
        When_Shown([&] {
            after_esc = QApplication::activeModalWidget()->windowTitle();
            Click_Code(8);
        });
    });
    EXPECT_EQ(Nachweis_Manager_Sheet(&args), 0);
    EXPECT_TRUE(LkomGen_Run_Cancelled());
    EXPECT_EQ(g_window_at_esc, QStringLiteral("screen_canvas_keys"));
    EXPECT_TRUE(g_window_shown_at_esc);  // drawn over the manager, not into it
    EXPECT_EQ(after_esc, QStringLiteral("Verwaltung der Nachweise"));
    EXPECT_EQ(Key_Offered(), 0);
}

// Esc at opening: the rule is known as not generated, which its page says (it said "...
// ergeben sich 0 Lastkollektive", the count of a rule never generated), until a whole
// generation gives its count.
TEST_F(LkomGenProgressQt, AfterEscAtOpeningTheRuleIsKnownAsNotGenerated) {
    NCHW_LKOMGEN* rule = Rule_Of_A_Long_Run();
    ASSERT_NE(rule, nullptr);
    NCHW_MANAGER_ARGS args = On_The_Page_Of(rule);
    Set_LkomGen_Clock(Clock_With_Esc);
    When_Shown([] { Click_Code(8); });
    EXPECT_EQ(Nachweis_Manager_Sheet(&args), 0);
    EXPECT_TRUE(LkomGen_Run_Cancelled());
    EXPECT_EQ(rule->n_generated, 0);
    EXPECT_EQ(rule->not_generated, 1);
    Set_LkomGen_Clock(nullptr);
    When_Shown([] { Click_Code(8); });
    EXPECT_EQ(Nachweis_Manager_Sheet(&args), 0);
    EXPECT_EQ(rule->not_generated, 0);
    EXPECT_EQ(rule->n_generated, 3);
}

} // namespace

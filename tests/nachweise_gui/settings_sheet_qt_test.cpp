// The sheet "Allgemeine Nachweiseinstellungen" for a person: a click on the sheet's area
// while a number field is open acts where it is made.
#include <QLineEdit>
#include <QPointer>

#include "core_charset.h"
#include "nchw_globals.h"
#include "nchw_qt_fixture.h"
#include "nchw_settings_sheet.h"

namespace {

// The first element of the sheet's area that matches, null when there is none yet.
const SVA_ELEMENT* Element(const std::function<bool(const SVA_ELEMENT*)>& match, int* area = nullptr) {
    for (int a = 0; a < SCROLLABLE_VIEW_AREA_COUNT; ++a) {
        SCROLLABLE_VIEW_AREA* slot = Scrollable_View_Area_Slot(a);
        if (!slot || slot->handle < 0) continue;
        for (const SVA_ELEMENT* e = slot->first; e; e = e->next)
            if (match(e)) {
                if (area) *area = a;
                return e;
            }
    }
    return nullptr;
}

bool Text_Is(const SVA_ELEMENT* e, const char* text) { return e->text && std::string(e->text) == text; }

// A press on the element as a person makes it, at (dx, dy) from its place, on the canvas.
void Press_On(const std::function<bool(const SVA_ELEMENT*)>& match, int dx, int dy) {
    int area = -1;
    const SVA_ELEMENT* e = Element(match, &area);
    ASSERT_NE(e, nullptr);
    int ox = 0, oy = 0, sx = 0, sy = 0;
    Get_Screen_Origin_of_Scrollable_View_Area(area, &ox, &oy);
    Inquire_Scroll_of_Scrollable_View_Area(area, &sx, &sy);
    const platform::Sheet* sheet = platform::Current_Sheet();
    ASSERT_NE(sheet, nullptr);
    const QPoint at(ox + e->x1 + dx - sx - (sheet->x1 + sheet->dx), oy + e->y1 + dy - sy - (sheet->y1 + sheet->dy));
    QWidget* canvas = QApplication::activeModalWidget()->findChild<QWidget*>(QStringLiteral("ps_canvas"));
    ASSERT_NE(canvas, nullptr);
    QTest::mousePress(canvas, Qt::LeftButton, {}, at);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
}

using SettingsSheetQt = NchwQt;

// γM typed, Tab (the next field opens), then a click on the "standard" tick of γM: the
// tick acts on that first click (it only closed the editor, and the person had to click
// again), and OK stores the standard values it forces. The first edit is taken before.
TEST_F(SettingsSheetQt, TheFirstClickAfterTabActsWhereItIsMade) {
    Nchw_Globals = Nchw_Globals_Defaults();
    Nchw_Globals.gamma_m_standard = 0;
    Nchw_Globals.gamma_m[0] = 1.3;
    auto persistent_field = [](const SVA_ELEMENT* e) {
        const SVA_ELEMENT* label =
            Element([](const SVA_ELEMENT* t) { return t->kind == SVA_TEXT && Text_Is(t, "ständig u. vorübergehend"_ct); });
        return label && e->kind == SVA_FLOAT_FIELD && e->y1 == label->y1;
    };
    auto standard_tick = [](const SVA_ELEMENT* e) { return e->kind == SVA_CHECK_BUTTON && Text_Is(e, "standard"); };
    QPointer<QLineEdit> first_editor;
    double typed_before_click = 0;
    When_Shown([&] {
        Press_On([](const SVA_ELEMENT* e) { return e->kind == SVA_TEXT && Text_Is(e, "DIN 1052:2008 (Holzbau)"); }, 2, -3);
        Until([&] { return Element(persistent_field) != nullptr; },
             [&] {
                 Press_On(persistent_field, 4, -4);
                 Until([] { return Open_Editor() != nullptr; },
                      [&] {
                          first_editor = Open_Editor();
                          QTest::keyClicks(first_editor, QStringLiteral("1.25"));
                          QTest::keyClick(first_editor, Qt::Key_Tab);
                          Until([&] { return Open_Editor() && (first_editor.isNull() || Open_Editor() != first_editor.data()); },
                               [&] {
                                   typed_before_click = *Element(persistent_field)->number;
                                   Press_On(standard_tick, -10, -4);
                                   Until([] { return Open_Editor() == nullptr; }, [] { Click_Code(1); });
                               });
                      });
             });
    });
    Nachweis_Settings_Sheet();
    EXPECT_DOUBLE_EQ(typed_before_click, 1.25);
    EXPECT_EQ(Nchw_Globals.gamma_m_standard, 1);
    EXPECT_DOUBLE_EQ(Nchw_Globals.gamma_m[0], 1.3);
}

}  // namespace

// The annex editor's EC 5 page for a person: every text of the page (titles, clause
// rows, the check buttons' labels) ends inside the view and before the next text of its
// line begins, measured with the font the window draws it with.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTimer>
#include <string>
#include <vector>

#include "core_text_qt.h"
#include "draw_target_qt.h"
#include "modal_driver.h"
#include "nadlux_window_fixture.h"
#include "platform_window.h"
#include "view_area.h"

namespace {

struct Placed {
    std::string text;
    int left, right, y;
};

// The labelled texts of the area with their measured extents; blank labels (the hit
// areas over the pictures) carry no text to read.
std::vector<Placed> Texts_Of(const SCROLLABLE_VIEW_AREA* a) {
    std::vector<Placed> out;
    for (const SVA_ELEMENT* e = a->first; e; e = e->next) {
        if (e->kind != SVA_TEXT && e->kind != SVA_CHECK_BUTTON && e->kind != SVA_RADIO_BUTTON) continue;
        const QString text = e->text ? Core_To_QString(e->text) : QString();
        if (text.trimmed().isEmpty()) continue;
        const int font = e->font | (e->x2 == 1 ? 0x10000 : 0);  // style 1 is bold
        out.push_back({e->text, e->x1, e->x1 + QFontMetrics(Qt_Font_Of(font)).horizontalAdvance(text), e->y1});
    }
    return out;
}

// What does not fit: texts past the view, and texts running into the next one of their
// line (a subscript stands 2 pixels lower than its letter).
std::vector<std::string> Misfits(const SCROLLABLE_VIEW_AREA* a) {
    const std::vector<Placed> texts = Texts_Of(a);
    std::vector<std::string> out;
    const int view = a->x2 - a->x1;
    for (const Placed& t : texts)
        if (t.right > view) out.push_back(t.text + " ends at " + std::to_string(t.right) + " > " + std::to_string(view));
    for (const Placed& t : texts)
        for (const Placed& next : texts)
            if (std::abs(next.y - t.y) <= 2 && next.left > t.left && t.right > next.left)
                out.push_back(t.text + " runs into " + next.text);
    return out;
}

class NadLuxEc5Fit : public NadLuxWindow {};

// The German annex, with the rows of its own clauses ("Tabelle NA.15 anwenden" ends at
// 185, its explanation begins at 206; "Vereinfachtes Verfahren nach NA-DE" ...).
TEST_F(NadLuxEc5Fit, TextsOfTheGermanAnnexFitThePage) {
    NAD_Set_Current_By_Name("Deutschland");
    j7test::ModalDriver modal;
    modal.Answer([&modal](QWidget* sheet) { modal.Ignore(sheet); });  // the test reads the sheet itself
    std::vector<std::string> found;
    int texts = 0;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* sheet = QApplication::activeModalWidget();
        if (!sheet || NAD_Lux_Page_Area() < 0) return;
        timer.stop();
        const SCROLLABLE_VIEW_AREA* a = Scrollable_View_Area_Slot(NAD_Lux_Page_Area());
        texts = static_cast<int>(Texts_Of(a).size());
        found = Misfits(a);
        j7test::ModalDriver::Close_Unanswered(sheet);
    });
    timer.start();
    NAD_Lux_Sheet();
    EXPECT_GT(texts, 20);  // the EC 5 page was measured, not an empty one
    EXPECT_EQ(found, std::vector<std::string>{});
}

// The note under the pages (what the joint program does not read of an annex) ends
// inside the sheet, 600 pixels wide with 14 pixels of margin, in the font it is drawn in.
TEST_F(NadLuxEc5Fit, TheNoteUnderThePagesFitsTheSheet) {
    const QFontMetrics m(Qt_Font_Of(NAD_LUX_NOTE_FONT));
    for (int i = 0; i < NAD_LUX_NOTE_LINES; ++i) {
        ASSERT_NE(NAD_Lux_Note(i), nullptr);
        EXPECT_LE(14 + m.horizontalAdvance(Core_To_QString(NAD_Lux_Note(i))), 600 - 14) << NAD_Lux_Note(i);
    }
    EXPECT_EQ(NAD_Lux_Note(NAD_LUX_NOTE_LINES), nullptr);
}

} // namespace

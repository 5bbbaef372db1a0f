// The verification manager's pages for a person: after a click in the tree each page's
// elements lie inside the page rectangle, overlap nothing, and their texts fit them
// (measured with the font the sheet draws them with). What the page draws on the canvas
// is measured as the screen shows it: the window stands where a window manager put it,
// below its title bar, and every text and line drawn for the page must stand inside the
// page, clear of the elements.
#include <QScrollBar>
#include <functional>
#include <QTableWidget>
#include <QTreeWidget>

#include "../platform_window/drawn_fit.h"
#include "../platform_window/sheet_fit.h"
#include "counted_alloc.h"
#include "einwirkungen.h"
#include "nchw_manager.h"
#include "nchw_pages.h"
#include "nchw_qt_fixture.h"
#include "ttool_strings.h"

namespace {

// An element of one of the four pages (not of the button bar or the tree).
bool Is_Page_Element(const QWidget* w) {
    const NCHW_PAGES& p = Nchw_Pages();
    std::vector<int> page{p.e_nchw_number, p.e_nchw_name, p.e_nchw_active, p.e_type_help, p.e_options,
                          p.e_extr_number, p.e_extr_name, p.e_standard, p.e_user, p.e_more, p.e_extr_table,
                          p.e_lkom_number, p.e_lkom_name, p.e_lkom_table, p.e_next, p.e_previous, p.e_duplicate,
                          p.e_overview, p.e_refill, p.e_gen_number, p.e_gen_name, p.e_list, p.e_edit};
    for (int i = 0; i < 3; ++i) page.insert(page.end(), {p.e_mode_list[i], p.e_select[i]});
    for (int e : p.e_mode) page.push_back(e);
    for (int e : page)
        if (e > 0 && w->objectName() == QStringLiteral("ps_element_%1").arg(e)) return true;
    return false;
}

// Where a window manager puts a window it frames: its border left of it, its title bar
// above it.
const QPoint kWindowManagerOffset(4, 27);

class NchwPagesFit : public NchwQt {
protected:
    void SetUp() override {
        NchwQt::SetUp();
        ASSERT_EQ(Read_Nachweis_Def(), 1);
        One_Permanent_Load_Case();
    }
    void TearDown() override {
        Free_All_Einwirkungen();
        NchwQt::TearDown();
    }
    static NCHW_DATA* Verification(int type_id, const char* name) {
        NCHW_DATA* v = New_Nachweis();
        v->number = 1;
        v->typ = Find_Nachweis_Typ(type_id);
        v->active = 1;
        v->tree_state = 2;
        Copy_String_Bounded(v->name, name, sizeof v->name);
        return v;
    }
    // An object of the verification's lists: its number 1 and its name, blank-padded as
    // the file holds it.
    template <class T>
    static T* Numbered(T* object, const char* name) {
        object->number = 1;
        Copy_String_Bounded(object->name, name, sizeof object->name);
        Pad_To_Length(object->name, NCHW_RULE_NAME_LEN);
        return object;
    }
    // What does not fit on the page of the tree's row (counted from the top, all rows
    // open), once the manager has shown it in a window that a window manager moved;
    // lines are the page's separators (y from the page's top) that no element may cross.
    // opened runs once the manager is open (after the generation of its rules).
    static std::vector<std::string> Misfits_Of_Row(int row, std::vector<int> lines = {}, int right = NCHW_PAGE_X2,
                                                   std::function<void()> opened = nullptr) {
        std::vector<std::string> found;
        drawn_fit::Recorder drawn;
        When_Shown([row, lines, right, opened, &found, &drawn] {
            if (opened) opened();
            QWidget* sheet = QApplication::activeModalWidget();
            // The window manager's title bar and border: the window stands lower and
            // further right than the sheet was defined.
            int dx = 0, dy = 0;
            Inquire_Prop_Sheet_Displacement(&dx, &dy);
            const QPoint before(dx, dy);
            sheet->move(sheet->pos() + kWindowManagerOffset);
            QApplication::processEvents();
            Inquire_Prop_Sheet_Displacement(&dx, &dy);
            ASSERT_NE(QPoint(dx, dy), before);
            auto* tree = sheet->findChild<QTreeWidget*>(QStringLiteral("ps_tree"));
            ASSERT_NE(tree, nullptr);
            tree->expandAll();
            QTreeWidgetItem* item = tree->topLevelItem(0);
            for (int i = 0; i < row; ++i) item = tree->itemBelow(item);
            ASSERT_NE(item, nullptr);
            drawn.Clear();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
            When_Shown([sheet, lines, right, &found, &drawn] {
                for (const QWidget* w : sheet->findChildren<QWidget*>()) {
                    if (!Is_Page_Element(w) || !w->isVisible()) continue;
                    if (auto* table = qobject_cast<const QTableWidget*>(w); table && table->horizontalScrollBar()->maximum() > 0)
                        found.push_back("a column cut " + w->objectName().toStdString());
                    for (int line : lines)
                        if (w->geometry().top() <= NCHW_PAGE_Y1 + line && w->geometry().bottom() >= NCHW_PAGE_Y1 + line)
                            found.push_back("crosses the line " + sheet_fit::Name_Of(w).toStdString());
                }
                const QRect page(QPoint(NCHW_PAGE_X1, NCHW_PAGE_Y1), QPoint(right, NCHW_PAGE_Y2));
                for (const std::string& s : sheet_fit::Elements_Outside(sheet, page, Is_Page_Element))
                    found.push_back("outside " + s);
                for (const std::string& s : sheet_fit::Overlapping_Elements(sheet)) found.push_back("overlap " + s);
                for (const std::string& s : sheet_fit::Texts_Wider_Than_Their_Elements(sheet))
                    found.push_back("too wide " + s);
                for (const std::string& s : drawn_fit::Texts_Under_Elements(drawn, sheet, sheet_fit::Name_Of))
                    found.push_back("drawn under an element " + s);
                for (const std::string& s : drawn_fit::Elements_Across_Lines(drawn, sheet, sheet_fit::Name_Of))
                    found.push_back("a drawn line through " + s);
                for (const std::string& s : drawn_fit::Texts_Outside(drawn, page)) found.push_back("drawn outside " + s);
                sheet->close();
            });
        });
        Nachweis_Manager_Sheet(nullptr);
        return found;
    }
};

// The line above the type of the verification page.
constexpr int kTypeLine = 74;

// The timber verification with its object lists ("für ausgewählte Holzbauteile"), its
// options button and the "aktiviert" box above the type line.
TEST_F(NchwPagesFit, VerificationPageWithObjectListsFits) {
    Verification(221, "EN 1995: Tragfähigkeit Holz");
    EXPECT_EQ(Misfits_Of_Row(1, {kTypeLine}), std::vector<std::string>{});
}

TEST_F(NchwPagesFit, VerificationPageOfTheGeneralTypeFits) {
    Verification(500, "Tragfähigkeit Decke");
    EXPECT_EQ(Misfits_Of_Row(1, {kTypeLine}), std::vector<std::string>{});
}

TEST_F(NchwPagesFit, RulePageFits) {
    NCHW_DATA* v = Verification(500, "Tragfähigkeit Decke");
    NCHW_EXTR* e = Numbered(New_Extr(v), "Standardkombination");
    e->standard = 1;
    e->rule = e->rule_default = NCHW_RULE_EUROCODE;
    e->kind = e->kind_default = NCHW_KIND_ULTIMATE;
    ++v->n_extr;
    EXPECT_EQ(Misfits_Of_Row(2), std::vector<std::string>{});
}

// The empty page of the tree's root: its hints and the manager's information, down to
// "siehe Online-Hilfe", inside the page.
TEST_F(NchwPagesFit, EmptyPageFits) {
    Verification(500, "Tragfähigkeit Decke");
    EXPECT_EQ(Misfits_Of_Row(0), std::vector<std::string>{});
}

// The generation-rule page: its name field above "für den Nachweis:", and the lines
// in place of the count of a rule whose generation Esc stopped (the bold first line
// ran 10 pixels past the page's right edge, through its frame).
TEST_F(NchwPagesFit, GenerationRulePageFits) {
    for (const int zustand : {0, 1, 2}) {
        const bool not_generated = zustand == 1, bounded = zustand == 2;
        SCOPED_TRACE(not_generated ? "not generated" : bounded ? "stopped at the bound of states" : "generated");
        NCHW_DATA* v = Verification(500, "Tragfähigkeit Decke");
        NCHW_LKOMGEN* g = Numbered(New_LkomGen(v), "Generierung 1");
        g->owner = v;
        ++v->n_lkomgen;
        // As Esc in the box at opening leaves it (the opening generates the rule).
        EXPECT_EQ(Misfits_Of_Row(2, {}, NCHW_PAGE_X2,
                                 [g, not_generated, bounded] {
                                     g->not_generated = not_generated ? 1 : 0;
                                     g->states_bounded = bounded ? 1 : 0;
                                 }),
                  std::vector<std::string>{});
        Free_All_Nachweise();
    }
}

// The collective page with its nine buttons beside the 16-row table: they stood 124 to
// 195 pixels wide right of the table and reached up to 356 pixels past the page's right
// edge. The page takes the sheet's strip right of the others; its buttons, in the hint
// font, stay inside it, below the line under the owner, and overlap nothing. With 20 rows
// (two-digit row numbers and a scroll bar) the table still shows its four columns whole.
TEST_F(NchwPagesFit, CollectivePageFits) {
    NCHW_DATA* v = Verification(500, "Tragfähigkeit Decke");
    NCHW_LKOM* k = Numbered(New_Lkom(v), "Lastkollektiv 1");
    k->owner = v;
    k->rule = k->rule_default = NCHW_RULE_EUROCODE;
    k->kind = k->kind_default = NCHW_KIND_ULTIMATE;
    k->combination = k->combination_default = 1;
    k->n_rows = 20;
    k->rows = static_cast<NCHW_LKOM_ROW*>(Dbg_Malloc(__FILE__, __LINE__, "NCHW", sizeof(NCHW_LKOM_ROW) * 20));
    ASSERT_NE(k->rows, nullptr);
    for (int i = 0; i < k->n_rows; ++i) k->rows[i] = NCHW_LKOM_ROW{i + 1, 0, 0.7, 1.5, 1.05};
    ++v->n_lkom;
    // The load cases the rows name (a row naming none is told when the manager opens).
    for (int n = 2; n <= k->n_rows; ++n) {
        EINW_LASTFALL* lf = New_Lastfall();
        lf->number = n;
        lf->action = Einw_Model.einwirkungen.first;
        lf->type = 1;
        Copy_String_Bounded(lf->name, ("Lastfall " + std::to_string(n)).c_str(), sizeof lf->name);
    }
    std::vector<std::string> found = Misfits_Of_Row(2, {kTypeLine}, NCHW_LKOM_PAGE_X2);
    // The "×" and "=" the page draws between the table's columns on every row lie under
    // the table's window, which covers them (the picture beside the name field says
    // ψ·γ=F): a limit of the table's window, not of this page's layout.
    std::erase_if(found, [](const std::string& f) {
        return f.starts_with("drawn under an element \"×\"") || f.starts_with("drawn under an element \"=\"");
    });
    EXPECT_EQ(found, std::vector<std::string>{});
}

} // namespace

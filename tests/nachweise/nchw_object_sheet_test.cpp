// The object selection sheet and the overview window of collectives, scripted.
#include "lkom_overview.h"
#include "nchw_object_sheet.h"

#include <array>
#include <cstdlib>

#include "core_charset.h"
#include "counted_alloc.h"
#include "lkomgen_pace.h"
#include "mouse_keys.h"
#include "nchw_objekte.h"
#include "nchw_sheet_fixture.h"
#include "section_files.h"

namespace {

class NchwObjectSheet : public NchwSheetFresh {
protected:
    void SetUp() override {
        NchwSheetFresh::SetUp();
        for (int i = 0; i < NCHW_OBJECT_TABLES; ++i) Init_Nchw_Object_Table(i, 0);
    }
    void TearDown() override {
        for (int i = 0; i < NCHW_OBJECT_TABLES; ++i) Init_Nchw_Object_Table(i, 0);
        NchwSheetFresh::TearDown();
    }
    // n objects numbered 1..n named "Bt i" in table 2.
    static void Objects(int n) {
        Init_Nchw_Object_Table(2, n);
        for (int i = 1; i <= n; ++i) Add_Nchw_Object(2, i, ("Bt " + std::to_string(i)).c_str());
    }
    static int* List(std::vector<int> numbers) {
        int* list = static_cast<int*>(std::malloc((numbers.size() + 1) * sizeof(int)));
        list[0] = static_cast<int>(numbers.size());
        for (size_t i = 0; i < numbers.size(); ++i) list[i + 1] = numbers[i];
        return list;
    }
    static std::vector<int> Numbers(const int* list) {
        return list ? std::vector<int>(list + 1, list + 1 + list[0]) : std::vector<int>{};
    }
    static std::vector<int> Ticked() {
        std::vector<int> out;
        const NCHW_OBJECT_TABLE& t = Nchw_Object_Tables[2];
        for (int i = 0; i < t.count; ++i)
            if (t.entries[i].selected) out.push_back(t.entries[i].number);
        return out;
    }
};

// On the 1280 x 1024 screen the sheet spans (337, 297)-(943, 726) under the title
// "Auswahl der %s"; OK returns the ticked numbers in table order, each once: the
// duplicate 5 and the unknown 99 of the list passed in vanish.
TEST_F(NchwObjectSheet, RectangleTitleAndOkWithDuplicatesAndUnknownNumbers) {
    Objects(6);
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Ticked(), (std::vector<int>{3, 5}));
        return 1;
    });
    int* result = Select_Nchw_Objects_Sheet(2, "Bauteile", List({5, 99, 3, 5}));
    EXPECT_EQ(Numbers(result), (std::vector<int>{3, 5}));
    std::free(result);
    const auto sheet = platform::Recorded_Calls_Of("Define_Prop_Sheet").back().args;
    EXPECT_EQ(std::vector<std::string>(sheet.begin(), sheet.begin() + 7),
              (std::vector<std::string>{"337", "297", "943", "726", "1", "0", "Auswahl der Bauteile"}));
    EXPECT_EQ(platform::Recorded_Calls_Of("msStCu").back().args, (std::vector<std::string>{"620", "344"}));
}

TEST_F(NchwObjectSheet, IndexOutsideTheTablesAndNoObjects) {
    EXPECT_EQ(Select_Nchw_Objects_Sheet(9, "Bauteile", nullptr), nullptr);
    EXPECT_EQ(Select_Nchw_Objects_Sheet(-1, "Bauteile", nullptr), nullptr);
    EXPECT_TRUE(platform::Recorded_Calls_Of("Draw_Message").empty());
    EXPECT_EQ(Select_Nchw_Objects_Sheet(2, "Stäbe"_ct, nullptr), nullptr);
    EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Es existieren aktuell keine", "Nachweisobjekte vom Typ", "Stäbe"_ct}));
}

// Cancel returns the very list passed in; all, none and invert act on every entry; OK
// with nothing ticked gives no list.
TEST_F(NchwObjectSheet, CancelAllNoneInvert) {
    Objects(4);
    int* passed = List({2});
    platform::Script_Sheet_Turn([] { return 3; });
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Ticked(), (std::vector<int>{1, 2, 3, 4}));
        return 4;
    });
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Ticked(), std::vector<int>{});
        Nchw_Object_Tables[2].entries[1].selected = 1;
        return 5;
    });
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Ticked(), (std::vector<int>{1, 3, 4}));
        return 2;
    });
    EXPECT_EQ(Select_Nchw_Objects_Sheet(2, "Bauteile", passed), passed);
    std::free(passed);
    platform::Script_Sheet_Turn([] { return 1; });
    EXPECT_EQ(Select_Nchw_Objects_Sheet(2, "Bauteile", nullptr), nullptr);
}

// Presses and a drag at the list's positions: entry i stands at x = 337 + 11 + 30 +
// column x width, y = 297 + 71 + 16 + 16 row (width: "21: Bt 21", 9 x 7 + 30 = 93);
// the 21st object heads the second column.
TEST_F(NchwObjectSheet, PressesDragAndTwoColumns) {
    Objects(21);
    const int x0 = 337 + 11 + 30, y0 = 297 + 71 + 16, width = 9 * 7 + 30;
    auto press = [](int x, int y, std::vector<std::array<int, 3>> events) {
        return [x, y, events] {
            M_LEFT = 1;
            M_XPOS = x;
            M_YPOS = y;
            for (const auto& e : events) platform::Script_Mouse_Event(e[0], e[1], e[2]);
            return 6;
        };
    };
    platform::Script_Sheet_Turn(press(x0, y0, {{x0, y0, 0}}));  // object 1
    platform::Script_Sheet_Turn([&] {
        EXPECT_EQ(Ticked(), (std::vector<int>{1}));
        return press(x0 + width + 2, y0 - 5, {{x0 + width + 2, y0 - 5, 0}})();  // object 21, top of column 2
    });
    platform::Script_Sheet_Turn([&] {
        EXPECT_EQ(Ticked(), (std::vector<int>{1, 21}));
        // From object 2 to object 4 of the first column: a drag of more than 8 pixels.
        return press(x0, y0 + 16, {{x0, y0 + 30, 1}, {x0 + 5, y0 + 48, 1}, {x0 + 5, y0 + 48, 0}})();
    });
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Ticked(), (std::vector<int>{1, 2, 3, 4, 21}));
        return 1;
    });
    int* result = Select_Nchw_Objects_Sheet(2, "Bauteile", nullptr);
    EXPECT_EQ(Numbers(result), (std::vector<int>{1, 2, 3, 4, 21}));
    std::free(result);
}

class LkomOverview : public NchwSheetFresh {
protected:
    void SetUp() override {
        NchwSheetFresh::SetUp();
        Use_Shipped_Types();
    }
    // n load cases "i: L" of one action.
    static void Cases(int n) {
        EINW_DATA* g = Action("G", EINW_KIND_STAENDIG);
        for (int i = 0; i < n; ++i) Case("L", g);
        Tables();
    }
    static std::vector<int> Rect() {
        std::vector<int> out;
        const auto args = platform::Recorded_Calls_Of("Define_Prop_Sheet").back().args;
        for (int i = 0; i < 4; ++i) out.push_back(std::stoi(args[static_cast<size_t>(i)]));
        return out;
    }
    static SCROLLABLE_VIEW_AREA* Area() {
        for (int a = 0; a < SCROLLABLE_VIEW_AREA_COUNT; ++a)
            if (SCROLLABLE_VIEW_AREA* slot = Scrollable_View_Area_Slot(a); slot && slot->handle >= 0) return slot;
        return nullptr;
    }
    static std::vector<SVA_ELEMENT> Elements(int kind) {
        std::vector<SVA_ELEMENT> out;
        if (SCROLLABLE_VIEW_AREA* slot = Area())
            for (SVA_ELEMENT* e = slot->first; e; e = e->next)
                if (e->kind == kind) out.push_back(*e);
        return out;
    }
    // The area painted into the view (x, y)-(x + 599, y + 299) scrolled by (sx, sy), at
    // their places on the screen: the factors ("1.35@186,159"), the heads (numbers, each
    // twice, as they are bold), the entry texts turned to run downwards ("1: L@163,191"),
    // the dashes (15 pixels long) and the columns' edges (x of the lines from y + 25).
    struct Painted {
        std::vector<std::string> factors, heads, turned, dashes, edges;
    };
    static Painted Paint(int x, int y, int sx, int sy) {
        Painted out;
        SCROLLABLE_VIEW_AREA* slot = Area();
        if (!slot) return out;
        platform::Clear_Recorded_Calls();
        Paint_Scrollable_View_Area(sx, sy, x, y, x + 599, y + 299, slot);
        const auto at = [](const std::vector<std::string>& a, size_t i, size_t j) { return a[i] + "," + a[j]; };
        for (const auto& c : platform::Recorded_Calls_Of("pxText")) {
            if (c.args[2].find_first_not_of("-.0123456789") != std::string::npos) continue;
            std::vector<std::string>& to = c.args[2].find('.') != std::string::npos ? out.factors : out.heads;
            to.push_back(c.args[2] + "@" + at(c.args, 0, 1));
        }
        for (const auto& c : platform::Recorded_Calls_Of("pxBTxt"))
            if (c.args[6] == "1024") out.turned.push_back(c.args[4] + "@" + at(c.args, 0, 1));
        for (const auto& c : platform::Recorded_Calls_Of("pxLine")) {
            if (std::stoi(c.args[2]) - std::stoi(c.args[0]) == 15 && c.args[1] == c.args[3])
                out.dashes.push_back(at(c.args, 0, 1));
            if (c.args[0] == c.args[2] && std::stoi(c.args[1]) == y + 25 - sy) out.edges.push_back(c.args[0]);
        }
        return out;
    }
};

// Width: load cases x 35 + 150, but 550 while that is 449 or less; height: collectives
// x 18 + the load-case text width (here "Imperfektionen", 98) + 135. Centred on the
// screen centre (640, 512).
TEST_F(LkomOverview, RectangleByTheNumberOfLoadCases) {
    const int cases[][2] = {{8, 550}, {9, 465}, {10, 500}, {12, 570}};
    for (const auto& c : cases) {
        Free_All_Nachweise();
        Free_All_Einwirkungen();
        Cases(c[0]);
        NCHW_DATA* v = Nachweis(1, 500);
        Nchw_Current.lkom = Lkom(v, 1, "LK 1");
        platform::Script_Sheet_Turn([] { return 1; });
        Show_Lkom_Overview();
        const int height = 18 + 98 + 135;
        EXPECT_EQ(Rect(), (std::vector<int>{640 - c[1] / 2, 512 - height / 2, 640 - c[1] / 2 + c[1] - 1,
                                            512 - height / 2 + height - 1}))
            << c[0];
    }
}

// A verification with more collectives than the screen holds: the list takes the
// screen's height less the window manager's frame and 15 pixels and stands with its
// frame on the screen (its title bar pushed its foot off the screen).
TEST_F(LkomOverview, TheListOfManyCollectivesStandsOnTheScreenFrameAndAll) {
    Cases(3);
    NCHW_DATA* v = Nachweis(1, 500);
    for (int i = 1; i <= 80; ++i) Nchw_Current.lkom = Lkom(v, i, "LK");
    const PROP_SHEET_FRAME frame{20, 1, 1, 1};  // openbox: a title bar of 20 pixels, borders of 1
    platform::Note_Sheet_Frame(frame);
    platform::Script_Sheet_Turn([] { return 1; });
    Show_Lkom_Overview();
    const std::vector<int> r = Rect();
    EXPECT_EQ(r[3] - r[1] + 1, NPIXEL_Y - frame.top - frame.bottom - 15);
    EXPECT_GE(r[1] - frame.top, 0);
    EXPECT_LE(r[3] + frame.bottom, NPIXEL_Y - 1);
}

// The title with the trimmed name, the names at their positions, and the heads, cells,
// dashes, edges and entry texts of the columns as they are painted into a view at
// (100, 100).
TEST_F(LkomOverview, TitleCellsDashesHeadsAndRotatedTexts) {
    Cases(3);
    NCHW_DATA* v = Nachweis(4, 500, "  Traglast  ");
    NCHW_LKOM* k = Lkom(v, 1, "LK 1");  // 4 characters: W = 28, a = 48
    Lkom(v, 2, "LK 2");
    k->n_rows = 1;
    k->rows = static_cast<NCHW_LKOM_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "NCHW", 1, sizeof(NCHW_LKOM_ROW)));
    k->rows[0] = {2, 1, 1.0, 1.35, 1.35};
    Nchw_Current.lkom = k;
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(platform::Current_Sheet()->title, "Übersicht über alle Lastkollektive zum Nachweis: Traglast"_ct);
        std::vector<std::string> texts;
        for (const SVA_ELEMENT& e : Elements(SVA_TEXT)) texts.push_back(std::string(e.text) + "@" + std::to_string(e.x1) + "," + std::to_string(e.y1));
        // "Faktoren", the names and "Lastfälle ....".
        for (const char* t : {"Faktoren@15,35", "LK 1@10,59", "LK 2@10,77"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Lastfälle ....@61,19"_ct), texts.end());
        const Painted p = Paint(100, 100, 0, 0);
        // The heads centred in 35-pixel columns from a = 48 at y 38 (48 + (35 - 7) / 2 =
        // 62), bold: drawn again a pixel to the right; the columns' edges at 48 + 35 i,
        // and the table's double edge on the right (canvas 152 and 153).
        EXPECT_EQ(p.heads, (std::vector<std::string>{"1@162,138", "1@163,138", "2@197,138", "2@198,138", "3@232,138",
                                                     "3@233,138"}));
        EXPECT_EQ(p.edges, (std::vector<std::string>{"183", "218", "253", "252", "253"}));
        // The one cell "1.35" in column 2, row 0 (x 48 + 35 + (35 - 28) / 2 = 86, y 59),
        // and dashes where a collective has no row: 5 of 6 cells, from x 10 of their
        // columns at y 55 and 73.
        EXPECT_EQ(p.factors, std::vector<std::string>{"1.35@186,159"});
        EXPECT_EQ(p.dashes, (std::vector<std::string>{"158,155", "158,173", "193,173", "228,155", "228,173"}));
        // The entry texts below the table, from x 15 of their columns: last = 60 + 18 =
        // 78, y 78 + 13.
        EXPECT_EQ(p.turned, (std::vector<std::string>{"1: L@163,191", "2: L@198,191", "3: L@233,191"}));
        return 1;
    });
    Show_Lkom_Overview();
    // Nothing without a current collective.
    Nchw_Current.lkom = nullptr;
    platform::Clear_Recorded_Calls();
    Show_Lkom_Overview();
    EXPECT_TRUE(platform::Recorded_Calls_Of("Define_Prop_Sheet").empty());
}

// A factor wider than its column widens the canvas as its text did: "1234.57" is 49
// pixels wide, centred in the last column (from 48 + 70 = 118) it starts at 118 - 7 and
// ends at 160, and a text takes 10 pixels more: 170, where the column's edge at 153 took
// the canvas to 163. The entry texts ("3: L", 28 pixels) run down from last + 13 = 73
// and take the canvas to 73 + 28 + 10 = 111.
TEST_F(LkomOverview, AWideFactorWidensTheCanvasAsItsTextDid) {
    Cases(3);
    NCHW_DATA* v = Nachweis(1, 500);
    NCHW_LKOM* k = Lkom(v, 1, "LK 1");
    k->n_rows = 1;
    k->rows = static_cast<NCHW_LKOM_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "NCHW", 1, sizeof(NCHW_LKOM_ROW)));
    k->rows[0] = {3, 0, 1.0, 1234.5678, 1234.5678};
    Nchw_Current.lkom = k;
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Area() ? Area()->content_width : 0, 170);
        EXPECT_EQ(Area() ? Area()->content_height : 0, 111);
        EXPECT_EQ(Paint(100, 100, 0, 0).factors, std::vector<std::string>{"1234.57@211,159"});
        return 1;
    });
    Show_Lkom_Overview();
}

// 300 collectives over 60 load cases: 18,000 cells, which the list keeps no element for
// (it kept one each: gigabytes for a list of thousands over thousands). They are painted
// from the collectives where the view shows them. Collective k (from 0) has a row of
// load case c + 1 (c from 0) with the factor 1 + c / 100 where c + k is a multiple of 3.
// Names "LK 1" .. "LK 300", the widest 42 pixels: the columns start at a = 62. Scrolled
// by (710, 1805), the view of 600 x 300 at (100, 100) shows the columns 18 to 35 and the
// rows 97 to 114; the cell of collective 100 and load case 21, 1.20, stands at x 100 +
// 62 + 35 x 20 + 3 - 710 = 155, y 100 + 59 + 18 x 100 - 1805 = 154.
TEST_F(LkomOverview, ThePaintingOfAListOfManyCellsCostsWhatItsViewShows) {
    Cases(60);
    NCHW_DATA* v = Nachweis(1, 500);
    for (int k = 0; k < 300; ++k) {
        NCHW_LKOM* c = Lkom(v, k + 1, ("LK " + std::to_string(k + 1)).c_str());
        std::vector<NCHW_LKOM_ROW> rows;
        for (int lc = 0; lc < 60; ++lc)
            if ((lc + k) % 3 == 0) rows.push_back({lc + 1, 0, 1.0, 1.0 + lc / 100.0, 1.0 + lc / 100.0});
        c->rows =
            static_cast<NCHW_LKOM_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "NCHW", rows.size(), sizeof(NCHW_LKOM_ROW)));
        std::copy(rows.begin(), rows.end(), c->rows);
        c->n_rows = static_cast<int>(rows.size());
    }
    Nchw_Current.lkom = v->lkom_first;
    platform::Script_Sheet_Turn([] {
        int elements = 0;
        for (const SVA_ELEMENT* e = Area() ? Area()->first : nullptr; e; e = e->next) ++elements;
        EXPECT_LT(elements, 1000);
        const Painted p = Paint(100, 100, 710, 1805);
        EXPECT_NE(std::find(p.factors.begin(), p.factors.end(), "1.20@155,154"), p.factors.end());
        // Its neighbours in the row have no row of their load cases: dashes from x 10 of
        // their columns (100 + 62 + 35 x 19 + 10 - 710 = 127, and 197), y 100 + 55 + 1800 -
        // 1805 = 150.
        EXPECT_NE(std::find(p.dashes.begin(), p.dashes.end(), "127,150"), p.dashes.end());
        EXPECT_NE(std::find(p.dashes.begin(), p.dashes.end(), "197,150"), p.dashes.end());
        // The cells in view (the rows 98 to 113 whole), and at most a column and a row
        // round them.
        EXPECT_GE(p.factors.size() + p.dashes.size(), 16u * 18u);
        EXPECT_LE(p.factors.size() + p.dashes.size(), 20u * 20u);
        return 1;
    });
    Show_Lkom_Overview();
}

// The test's clock: a reading every 1/32 s; at a chosen reading a person presses Esc.
int g_readings = 0;
int g_esc_at = 0;
double Clock_Of_The_Fill() {
    if (++g_readings == g_esc_at) platform::Script_Key(27);
    return g_readings / 32.0;
}

// Three load cases and 600 collectives: 1,203 steps (a name and the cells' widths of each
// collective, a column of each load case), the clock read at the steps 1, 257, 513, 769
// and 1025. A fill looks up at its first step (and shows nothing: it may be over soon)
// and again 0.1 s later, at the fifth reading: from there on it shows a bar and takes
// Esc. Esc stops the fill, and the list is not shown.
TEST_F(LkomOverview, ALongFillShowsABarAndEscStopsIt) {
    Cases(3);
    NCHW_DATA* v = Nachweis(1, 500);
    for (int i = 1; i <= 600; ++i) Lkom(v, i, ("LK " + std::to_string(i)).c_str());
    Set_LkomGen_Clock(Clock_Of_The_Fill);
    for (const int esc_at : {0, 3}) {
        SCOPED_TRACE(esc_at);
        g_readings = 0;
        g_esc_at = esc_at;
        platform::Clear_Recorded_Calls();
        Nchw_Current.lkom = v->lkom_first;
        if (!esc_at) platform::Script_Sheet_Turn([] { return 1; });
        Show_Lkom_Overview();
        EXPECT_EQ(g_readings, 5);
        EXPECT_EQ(platform::Recorded_Calls_Of("Begin_Key_Offer").size(), 1u);
        EXPECT_EQ(platform::Recorded_Calls_Of("End_Key_Offer").size(), 1u);
        // The box with its bar and "abbrechen mit [Esc]", drawn at the one look-up after the first.
        EXPECT_EQ(platform::Recorded_Calls_Of("Draw_Prop_Sheet_Box").size(), 1u);
        bool esc_offered = false;
        for (const auto& c : platform::Recorded_Calls_Of("pxText")) esc_offered |= c.args[2] == "abbrechen mit [Esc]";
        EXPECT_TRUE(esc_offered);
        EXPECT_EQ(platform::Recorded_Calls_Of("Edit_Prop_Sheet").empty(), esc_at != 0);
        EXPECT_EQ(platform::Recorded_Calls_Of("Undefine_Prop_Sheet").size(), 1u);
        EXPECT_EQ(hitkey(), -1);
    }
    // A fill over before its second look-up shows no bar.
    g_readings = 0;
    g_esc_at = 0;
    platform::Clear_Recorded_Calls();
    while (v->lkom_first->next) Free_Lkom(v->lkom_first->next);
    Nchw_Current.lkom = v->lkom_first;
    platform::Script_Sheet_Turn([] { return 1; });
    Show_Lkom_Overview();
    EXPECT_EQ(g_readings, 1);
    EXPECT_TRUE(platform::Recorded_Calls_Of("Begin_Key_Offer").empty());
    Set_LkomGen_Clock(nullptr);
}

} // namespace

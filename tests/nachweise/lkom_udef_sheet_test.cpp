// Scripted runs of the program-assisted collective sheet.
//
// The model: G (permanent, load case 1), Q (imposed, category 1, load case 2), W (wind,
// category 8, load case 3) and A (special load, load case 4); a collective of a Eurocode
// verification (type 500: Eurocode only, ultimate limit state, rare combination).
#include "lkom_udef_sheet.h"

#include "core_charset.h"
#include "nchw_sheet_fixture.h"
#include "section_files.h"

namespace {

class LkomUdefSheet : public NchwSheetFresh {
protected:
    void SetUp() override {
        NchwSheetFresh::SetUp();
        Use_Shipped_Types();
        Permanent_Imposed_Wind();
        Case("a", Action("A", EINW_KIND_SONDERLAST));
        Tables();
        v = Nachweis(1, 500);
        k = Lkom(v, 1, "LK 1");
    }
    // Marks the load cases given (table positions), the first one favourable.
    static std::function<int()> Mark_And_Create(std::vector<int> cases, int favourable = -1) {
        return [cases, favourable] {
            for (int i = 0; i < Lastauswahl.lastfall.count; ++i) Lastauswahl.lastfall.entries[i].selected = 0;
            for (int i : cases) Lastauswahl.lastfall.entries[i].selected = 1;
            if (favourable >= 0) Lastauswahl.lastfall.entries[favourable].unfavourable = 0;
            return 32;
        };
    }
    struct Row {
        int number, marker;
        double factor;
        bool operator==(const Row& o) const { return number == o.number && marker == o.marker && factor == o.factor; }
    };
    std::vector<Row> Rows() const {
        std::vector<Row> out;
        for (int i = 0; i < k->n_rows; ++i) out.push_back({k->rows[i].number, k->rows[i].marker, k->rows[i].factor});
        return out;
    }
    NCHW_DATA* v = nullptr;
    NCHW_LKOM* k = nullptr;
};

// G favourable and Q with Q leading (the first action of code above 1): Eurocode
// persistent: G 1.0 (γ_inf, marker 0), Q 1.5 x 1.0. Opening again and creating without
// a change gives the same rows, the marks taken from the rows.
TEST_F(LkomUdefSheet, CreatingAgainGivesTheSameRows) {
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(platform::Stringlist_Entries(Element_Of(2)).size(), 3u);  // Q, W, A
        return Mark_And_Create({0, 1}, 0)();
    });
    Edit_Udef_Lkom_Sheet(v->typ, k);
    const std::vector<Row> first = Rows();
    EXPECT_EQ(first, (std::vector<Row>{{1, 0, 1.0}, {2, 1, 1.5}}));
    EXPECT_EQ(k->rule, NCHW_RULE_EUROCODE);
    EXPECT_EQ(k->basis, 1);
    for (int i = 0; i < Lastauswahl.lastfall.count; ++i) {
        Lastauswahl.lastfall.entries[i].selected = 0;
        Lastauswahl.lastfall.entries[i].unfavourable = 1;
    }
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Lastauswahl.lastfall.entries[0].selected, 1);
        EXPECT_EQ(Lastauswahl.lastfall.entries[0].unfavourable, 0);
        EXPECT_EQ(Lastauswahl.lastfall.entries[2].selected, 0);
        return 32;
    });
    Edit_Udef_Lkom_Sheet(v->typ, k);
    EXPECT_EQ(Rows(), first);
}

// A marked special load case makes the accidental situation: its warning is shown once;
// the wind then accompanies with ψ2 = 0, and the note about factors of 0 follows once.
TEST_F(LkomUdefSheet, SpecialLoadWarningAndZeroFactorNote) {
    platform::Script_Sheet_Turn(Mark_And_Create({0, 2, 3}));
    Edit_Udef_Lkom_Sheet(v->typ, k);
    const auto boxes = nchwtest::Shown_Messages();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].lines, (std::vector<std::string>{"Einwirkungen vom Typ \"Sonderlast\" bewirken",
                                                        "eine \"außergewöhnliche Bemessungssituation\"!"_ct}));
    EXPECT_EQ(boxes[1].lines, (std::vector<std::string>{"Gemäß Anwendung der aktuellen Norm"_ct,
                                                        "ergeben sich einige Faktoren zu 0!", " ",
                                                        "Bitte überprüfen Sie die entsprechenden Zeilen."_ct}));
    // Accidental Eurocode tables (γ_sup 1.0 throughout); Q leads (the first action above
    // code 1), so the wind accompanies with ψ2 = 0; the special load takes ψ 1.
    EXPECT_EQ(Rows(), (std::vector<Row>{{1, 1, 1.0}, {3, 1, 0.0}, {4, 1, 1.0}}));
}

// Red entries are refused with their message and the list goes back; "Standard" puts
// the rule back to the collective's and kind and combination to their defaults.
TEST_F(LkomUdefSheet, RedChoicesStandardAndCancel) {
    k->rule = NCHW_RULE_EUROCODE;
    k->kind_default = 2;
    k->combination_default = 4;
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Activity_Of(2), 1);
        EXPECT_EQ(Activity_Of(3), 1);
        platform::Script_Sheet_Edit(Element_Of(1), "2");  // DIN 18800: red for type 500
        return 1;
    });
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(*platform::Find_Element(Element_Of(1))->value, 1);
        EXPECT_EQ(Activity_Of(6), 0);  // no main/secondary choice for Eurocode
        return 20;
    });
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(*platform::Find_Element(Element_Of(3))->value, 1);
        EXPECT_EQ(*platform::Find_Element(Element_Of(4))->value, 2);
        EXPECT_EQ(Activity_Of(4), 1);  // serviceability: the combination list
        return 30;
    });
    Edit_Udef_Lkom_Sheet(v->typ, k);
    EXPECT_EQ(nchwtest::Shown_Messages().size(), 1u);
    EXPECT_EQ(k->n_rows, 0);
    EXPECT_EQ(k->kind, NCHW_KIND_ULTIMATE);  // cancel changed nothing
}

} // namespace

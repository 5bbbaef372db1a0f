// The combination-type factor sheet: the completion of the rows in both edit modes, OK
// against break, the menus, and a model without load cases.
#include "lf_faktoren_sheet.h"

#include "core_charset.h"
#include "counted_alloc.h"
#include "nchw_sheet_fixture.h"
#include "standard_lf_faktoren.h"

namespace {

class LfFaktorenSheet : public NchwSheetFresh {
protected:
    void SetUp() override {
        NchwSheetFresh::SetUp();
        EINW_DATA* q = Action("Q", EINW_KIND_VERAENDERLICH);
        Case("a", q);
        Case("b", q);
        Case("c", q);
    }
    // A user-defined record with rows for load cases 1 and 3.
    static LF_FAKTOREN* Record() {
        auto* r = static_cast<LF_FAKTOREN*>(Dbg_Calloc(__FILE__, __LINE__, "LFFAKT", 1, sizeof(LF_FAKTOREN)));
        r->type = LF_FAKTOREN_BENUTZER;
        r->count = 2;
        r->rows = static_cast<LF_FAKTOR_ROW*>(Dbg_Calloc(__FILE__, __LINE__, "LFFAKT", 2, sizeof(LF_FAKTOR_ROW)));
        r->rows[0] = {1, 0.7, 1.5, 1.05};
        r->rows[1] = {3, 1.0, 1.35, 1.35};
        return r;
    }
    static std::vector<int> Numbers(const LF_FAKTOREN* r) {
        std::vector<int> out;
        for (int i = 0; r && i < r->count; ++i) out.push_back(r->rows[i].number);
        return out;
    }
};

// Factors edited: 0.8 gives ψ 0.8 and γ 1, 1.35 gives ψ 1 and γ 1.35, 0 becomes 1.
// Coefficients edited: ψ 0 with γ 1.5 gives ψ 1 and the factor 1.5; γ 0 becomes 1 and
// the factor ψ.
TEST_F(LfFaktorenSheet, NormalisationInBothModes) {
    Tables();
    Load_LF_Faktoren(nullptr);
    for (int i = 0; i < 3; ++i) Lastauswahl.lastfall.entries[i].selected = 1;
    LF_FAKTOR_ROW* rows = LF_Faktoren_Edit.rows;
    struct Case_ {
        int mode;
        LF_FAKTOR_ROW in, out;
    };
    const Case_ cases[] = {
        {1, {1, 0, 0, 0.8}, {1, 0.8, 1.0, 0.8}},   {1, {1, 0, 0, 1.35}, {1, 1.0, 1.35, 1.35}},
        {1, {1, 5, 5, 0.0}, {1, 1.0, 1.0, 1.0}},   {0, {1, 0.0, 1.5, 9}, {1, 1.0, 1.5, 1.5}},
        {0, {1, 0.7, 0.0, 9}, {1, 0.7, 1.0, 0.7}}, {0, {1, 0.6, 1.5, 9}, {1, 0.6, 1.5, 0.6 * 1.5}},
    };
    for (const Case_& c : cases) {
        LF_Faktoren_Edit.edit_mode = c.mode;
        rows[0] = c.in;
        Normalize_LF_Faktoren();
        EXPECT_DOUBLE_EQ(rows[0].psi, c.out.psi) << c.mode << " " << c.in.factor;
        EXPECT_DOUBLE_EQ(rows[0].gamma, c.out.gamma) << c.mode << " " << c.in.factor;
        EXPECT_DOUBLE_EQ(rows[0].factor, c.out.factor) << c.mode << " " << c.in.factor;
    }
    // An unmarked load case is left alone.
    Lastauswahl.lastfall.entries[1].selected = 0;
    rows[1] = {2, 0, 0, 0};
    Normalize_LF_Faktoren();
    EXPECT_EQ(rows[1].psi, 0.0);
}

// OK returns the marked load cases with their edited rows; break returns the record as
// prepared, not the edits.
TEST_F(LfFaktorenSheet, OkAgainstBreak) {
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(Lastauswahl.lastfall.entries[1].selected, 0);
        Lastauswahl.lastfall.entries[1].selected = 1;
        LF_Faktoren_Edit.rows[1].psi = 0.5;
        LF_Faktoren_Edit.rows[1].gamma = 1.5;
        return 1;
    });
    LF_FAKTOREN* r = Edit_LF_Faktoren_Sheet("Faktoren", Record());
    EXPECT_EQ(Numbers(r), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(r->type, LF_FAKTOREN_BENUTZER);
    EXPECT_DOUBLE_EQ(r->rows[1].psi, 0.5);
    platform::Script_Sheet_Turn([] {
        Lastauswahl.lastfall.entries[0].selected = 0;
        return 2;
    });
    r = Edit_LF_Faktoren_Sheet("Faktoren", r);
    EXPECT_EQ(Numbers(r), (std::vector<int>{1, 2, 3}));
    Free_LF_Faktoren(r);
    const auto sheet = platform::Recorded_Calls_Of("Define_Prop_Sheet").back().args;
    EXPECT_EQ(std::vector<std::string>(sheet.begin(), sheet.begin() + 7),
              (std::vector<std::string>{"415", "292", "864", "731", "1", "0", "Faktoren"}));
}

// The menus: "Auswahl" unmarks all (second entry) and shows all; "Ansicht" shows only
// the marked ones; "Bearbeiten" switches to factors; "Typ" offers the standard only
// while the tables are set. Items are picked by their position in the menu.
TEST_F(LfFaktorenSheet, Menus) {
    platform::Script_Answer("Menue_Manager", 1);  // "alle Lastfälle deaktivieren"
    platform::Script_Sheet_Turn([] { return 13; });
    platform::Script_Sheet_Turn([] {
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Lastauswahl.lastfall.entries[i].selected, 0);
        EXPECT_EQ(LF_Faktoren_Edit.view_mode, 0);
        Lastauswahl.lastfall.entries[2].selected = 1;
        return 11;
    });
    platform::Script_Answer("Menue_Manager", 1);  // "nur aktivierte Lastfälle anzeigen"
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(LF_Faktoren_Edit.view_mode, 1);
        return 12;
    });
    platform::Script_Answer("Menue_Manager", 1);  // "Faktoren editieren"
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(LF_Faktoren_Edit.edit_mode, 1);
        return 14;
    });
    platform::Script_Answer("Menue_Manager", 0);  // "standard": no tables, nothing happens
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(LF_Faktoren_Edit.type, LF_FAKTOREN_BENUTZER);
        EXPECT_TRUE(platform::Recorded_Calls_Of("Answer_is_Yes").empty());
        return 1;
    });
    LF_FAKTOREN* r = Edit_LF_Faktoren_Sheet("Faktoren", Record());
    EXPECT_EQ(Numbers(r), (std::vector<int>{3}));
    Free_LF_Faktoren(r);
    EXPECT_EQ(platform::Recorded_Calls_Of("Menue_Manager").size(), 4u);
}

// A standard record: the editing items of the menus cannot be chosen, and
// "benutzerdefiniert" makes it user-defined with the same rows.
TEST_F(LfFaktorenSheet, StandardRecordBecomesUserDefined) {
    const double psi[1] = {0.8}, gamma[1] = {1.5};
    Set_Standard_Faktor_Tables(1, psi, gamma);
    auto* standard = static_cast<LF_FAKTOREN*>(Dbg_Calloc(__FILE__, __LINE__, "LFFAKT", 1, sizeof(LF_FAKTOREN)));
    standard->type = LF_FAKTOREN_STANDARD;
    platform::Script_Answer("Menue_Manager", 1);  // "alle Lastfälle deaktivieren": inactive
    platform::Script_Sheet_Turn([] { return 13; });
    platform::Script_Answer("Menue_Manager", 1);  // "benutzerdefiniert"
    platform::Script_Sheet_Turn([] {
        EXPECT_EQ(LF_Faktoren_Edit.type, LF_FAKTOREN_STANDARD);
        return 14;
    });
    platform::Script_Sheet_Turn([] { return 1; });
    LF_FAKTOREN* r = Edit_LF_Faktoren_Sheet("Faktoren", standard);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->type, LF_FAKTOREN_BENUTZER);
    Free_LF_Faktoren(r);
}

TEST_F(LfFaktorenSheet, NoLoadCasesGivesTheMessageAndThePreparedRecord) {
    Free_All_Einwirkungen();
    LF_FAKTOREN* r = Edit_LF_Faktoren_Sheet("Faktoren", Record());
    EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Es sind zur Zeit keine Lastfälle definiert!"_ct}));
    EXPECT_TRUE(platform::Recorded_Calls_Of("Define_Prop_Sheet").empty());
    EXPECT_EQ(Numbers(r), std::vector<int>{});
    Free_LF_Faktoren(r);
}

} // namespace

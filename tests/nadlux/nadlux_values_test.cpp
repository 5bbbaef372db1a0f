// The annex editor's fields and the values they take: entries outside a field's range
// refused with the range, a value typed with three decimals kept through save and reload,
// and the Greek letters of the concrete page.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ctext_convert.h"
#include "core_charset.h"
#include "design/berechnung.h"
#include "design/vm_meldungen.h"
#include "design_verbinder/verbinder_fuge.h"
#include "nadlux_fixture.h"
#include "report/fram52_results.h"

namespace {

using nadlux_test::Before_Edit;
using nadlux_test::NadLux;
using nadlux_test::Type_Into_Field;

std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (const auto& c : platform::Recorded_Calls_Of("PrintMessage")) out.push_back(c.args.at(0));
    return out;
}

// An entry typed into a field of the editor, the value the field keeps and the message.
struct Refused_Entry {
    double* field;
    const char* typed;
    double kept;
    const char* message;  // UTF-8
    int page = -1;        // the page the field stands on (-1: the page shown first)
};

// After the editor has run over the entries: each refused with its message, its field
// back at its value, and nothing changed.
void Expect_Entries_Refused(const std::vector<Refused_Entry>& cases) {
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(*cases[i].field, cases[i].kept) << cases[i].typed;
        EXPECT_EQ(CText_to_QString(messages[i].c_str()).toStdString(), cases[i].message);
    }
    EXPECT_TRUE(platform::Recorded_Calls_Of("Answer_is_Yes").empty()); // nothing changed
}

TEST_F(NadLux, AFieldRefusesAnEntryOutsideItsRangeAndNamesTheRange) {
    NAD_Set_Current_By_Name("Deutschland");
    NAD_EC5_PARAMS* p = NAD_Get_EC5();
    static std::vector<Refused_Entry> cases;
    cases = {
        {&p->gamma_M_connections, "0,01", 1.3,
         "Eingabe nicht übernommen: γM Verbindungen = 0.01 liegt außerhalb des zulässigen Bereichs (mindestens "
         "1.00)."},
        {&p->gamma_M_lvl_plywood_osb, "0,9", 1.3,
         "Eingabe nicht übernommen: γM LVL, Sperrholz, OSB = 0.90 liegt außerhalb des zulässigen Bereichs "
         "(mindestens 1.00)."},
        {&p->kdef[1], "0", 0.8,
         "Eingabe nicht übernommen: kdef = 0.00 liegt außerhalb des zulässigen Bereichs (größer als 0)."},
        {&p->kmod[NAD_EC5_KURZ][0], "-0,9", 0.9,
         "Eingabe nicht übernommen: kmod = -0.90 liegt außerhalb des zulässigen Bereichs (größer als 0)."},
    };
    Before_Edit() = [](int call) {
        if (call < static_cast<int>(cases.size())) Type_Into_Field(cases[call].field, cases[call].typed);
    };
    std::vector<int> codes(cases.size(), NAD_LUX_AREA_EVENT);
    for (int code : codes) platform::Script_Answer("Edit_Prop_Sheet", code);
    Answers({NAD_LUX_CLOSE_EVENT});
    EXPECT_EQ(NAD_Lux_Sheet(), 0);
    Expect_Entries_Refused(cases);
}

TEST_F(NadLux, TheSteelAndAluminiumPagesRefuseAPartialFactorOutsideItsRange) {
    // The steel page's γM0 and γM2 and the aluminium page's γM0 divide the plate's and the
    // bolt's strengths in the joint calculation; they took 0.01 and −1 without a word.
    NAD_Set_Current_By_Name("Deutschland");
    static std::vector<Refused_Entry> cases;
    cases = {
        {&NAD_Get_EC3()->ec3_1.gamma_M0, "0,01", 1.0,
         "Eingabe nicht übernommen: γM0 Stahl, Querschnittsversagen = 0.01 liegt außerhalb des zulässigen "
         "Bereichs (mindestens 1.00).",
         2},
        {&NAD_Get_EC3()->ec3_1.gamma_M2, "-1", 1.25,
         "Eingabe nicht übernommen: γM2 Stahl, Bruchversagen infolge Zug = -1.00 liegt außerhalb des zulässigen "
         "Bereichs (mindestens 1.00).",
         2},
        {&NAD_Get_EC9()->gamma_M0, "0,5", 1.1,
         "Eingabe nicht übernommen: γM0 Aluminium, Querschnittsversagen = 0.50 liegt außerhalb des zulässigen "
         "Bereichs (mindestens 1.00).",
         5},
    };
    // Each case: show its page, then type into its field.
    Before_Edit() = [](int call) {
        if (call % 2 == 1 && call / 2 < static_cast<int>(cases.size()))
            Type_Into_Field(cases[call / 2].field, cases[call / 2].typed);
    };
    for (const Refused_Entry& c : cases) Answers({NAD_LUX_FIRST_PAGE_EVENT + c.page, NAD_LUX_AREA_EVENT});
    Answers({NAD_LUX_CLOSE_EVENT});
    EXPECT_EQ(NAD_Lux_Sheet(), 0);
    Expect_Entries_Refused(cases);
}

TEST_F(NadLux, SavingRefusesAnAnnexWithAnAluminiumFactorOutsideItsRange) {
    // No field takes such a value; the save never writes a file that loading would refuse.
    NAD_Set_Current_By_Name("Deutschland");
    Before_Edit() = [](int call) {
        if (call == 0) {
            NAD_Get_EC9()->gamma_M1 = 0.5;
            platform::Script_Sheet_Edit(NAD_Lux_Name_Element(), "Aluminium");
        }
    };
    platform::Script_Answer("Answer_is_Yes", 1);  // close without saving
    Answers({NAD_LUX_NAME_EVENT, NAD_LUX_SAVE_EVENT, NAD_LUX_CLOSE_EVENT});
    EXPECT_EQ(NAD_Lux_Sheet(), 0);
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(CText_to_QString(messages[0].c_str()).toStdString(),
              "Der nationale Anhang \"Aluminium\" kann nicht gespeichert werden: γM1 Aluminium, Stabilitätsversagen "
              "= 0.50 liegt außerhalb des zulässigen Bereichs (mindestens 1.00).");
    EXPECT_FALSE(std::filesystem::exists(User_File(1)));
}

TEST_F(NadLux, AValueTypedWithThreeDecimalsComesBackAsTyped) {
    // γM 1.305 was saved as 1.30 in the record the reader keeps.
    NAD_Set_Current_By_Name("Deutschland");
    Before_Edit() = [](int call) {
        if (call == 0) {
            Type_Into_Field(&NAD_Get_EC5()->gamma_M_solid_timber, "1,305");
            platform::Script_Sheet_Edit(NAD_Lux_Name_Element(), "Drei Stellen");
        }
    };
    Answers({NAD_LUX_AREA_EVENT, NAD_LUX_NAME_EVENT, NAD_LUX_SAVE_EVENT, NAD_LUX_CLOSE_EVENT});
    EXPECT_EQ(NAD_Lux_Sheet(), 0);
    ASSERT_TRUE(std::filesystem::exists(User_File(1)));
    NAD_Set_Current_By_Name("Deutschland");
    NAD_Set_Current_By_Name("Drei Stellen");
    EXPECT_STREQ(NAD_Current_Name(), "Drei Stellen");
    EXPECT_EQ(NAD_Get_EC5()->gamma_M_solid_timber, 1.305);
    // the record the reader keeps carries the value with its third decimal
    EXPECT_NE(j7test::Read_File(User_File(1)).find("\n 1 1.305 1.30 1.00\n"), std::string::npos);
}

TEST_F(NadLux, TheConcretePageShowsItsGreekLetters) {
    NAD_Set_Current_By_Name("Deutschland");
    static QString shown;
    Before_Edit() = [](int call) {
        if (call != 1) return;
        for (SVA_ELEMENT* e = Scrollable_View_Area_Slot(NAD_Lux_Page_Area())->first; e; e = e->next)
            if (e->kind == SVA_TEXT && e->text) shown += CText_to_QString(e->text) + QChar('|');
    };
    Answers({NAD_LUX_FIRST_PAGE_EVENT + 1, NAD_LUX_CLOSE_EVENT});
    NAD_Lux_Sheet();
    EXPECT_TRUE(shown.contains(QString::fromUtf8("|α|"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QString::fromUtf8("θ|"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QString::fromUtf8("Ó"))) << shown.toStdString();
}

} // namespace

namespace {

// The X-fix C 45 joint of the connector tests under the self weight n_yy = 10 kN/m.
std::unique_ptr<FRAM52_DATA> Xfix_Joint() {
    auto d = Verbinderfuge(STOSSTYP_XFIX_C45);
    d->stoss.a1 = 100.0;
    Lastfall(*d, 0, 10.0);
    return d;
}

} // namespace

TEST_F(NadLux, TheCalculationRefusesAnAnnexValueOutsideItsRangeAndTheReportNamesIt) {
    // A γM of connections of 0.01 (set in the running program; a file holding it is
    // refused on load) passed the joint at a utilisation of 0.04.
    NAD_Set_Current_By_Name("Deutschland");
    Act_NAD_EC5 = NAD_Get_EC5();
    NAD_Get_EC5()->gamma_M_connections = 0.01;
    auto d = Xfix_Joint();
    EXPECT_EQ(d->calculate(), VM_ANHANGSWERT_UNZULAESSIG);
    EXPECT_TRUE(d->ergebnisse.isEmpty());
    EXPECT_EQ(d->code_verbindung, VM_ANHANGSWERT_UNZULAESSIG);
    const char* grund = Nachweis_Fehlertext(*d, KAPITEL_XFIX);
    ASSERT_NE(grund, nullptr);
    EXPECT_STREQ(grund, "Wert des nationalen Anhangs unzulässig: γM Verbindungen = 0.01 liegt außerhalb des "
                        "zulässigen Bereichs (mindestens 1.00)"_ct);
    // With the annex's own value the joint is verified again.
    NAD_Get_EC5()->gamma_M_connections = 1.3;
    auto again = Xfix_Joint();
    EXPECT_EQ(again->calculate(), 0);
    EXPECT_EQ(again->ergebnisse.size(), 1);
}

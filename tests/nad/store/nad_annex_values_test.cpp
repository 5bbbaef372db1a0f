// Annex files whose timber factors lie outside their ranges, the values of the fixed
// annex "Deutschland", and the header's national flag before the parts' own rules.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core_charset.h"
#include "nad_file.h"
#include "nad_fixed_annexes.h"
#include "nad_list.h"
#include "platform_record.h"
#include "store_folders.h"

namespace {

using nadstore::StoreFolders;

std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (const auto& c : platform::Recorded_Calls_Of("PrintMessage")) out.push_back(c.args.at(0));
    return out;
}

// The folders with the shipped "Deutschland" and one user annex "Halle" whose part is
// changed by change.
template <typename Change>
void Annex_Halle(const StoreFolders& folders, Change change) {
    auto deutschland = nadstore::Default_Set();
    NAD_Fixed_Annex_Set(NAD_FIXED_DEUTSCHLAND, deutschland.get());
    folders.Write_Fixed_Annex("Deutschland", *deutschland);
    auto halle = nadstore::Named_Set(18, "Halle", 1);
    change(*halle);
    folders.Write_User_Annex(1, *halle);
}

} // namespace

TEST(NadAnnexValues, AUserAnnexWithAPartialFactorBelowOneIsRefusedAndDeutschlandApplies) {
    // A γM of 0.01 for connections made the sample pass at a utilisation of 0.04.
    StoreFolders folders;
    Annex_Halle(folders, [](NAD_PARAMETER_SET& s) { s.ec5.gamma_M_connections = 0.01; });
    NAD_Set_Current_By_Name("Halle");
    EXPECT_STREQ(NAD_Current_Name(), "Deutschland");
    EXPECT_EQ(NAD_Get_EC5()->gamma_M_connections, 1.3);
    EXPECT_EQ(NAD_Get_EC5()->gamma_M_lvl_plywood_osb, 1.3);
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    // Nothing was in use before: the message says which annex stands in.
    EXPECT_EQ(messages[0], "Der nationale Anhang \"Halle\" wird nicht geladen: γM Verbindungen = 0.01 liegt "
                           "außerhalb des zulässigen Bereichs (mindestens 1.00). Es gilt der nationale Anhang "
                           "\"Deutschland\"."_ct);
}

TEST(NadAnnexValues, EveryCheckedFieldOfAFileIsRefusedOutsideItsRangeAndTakenAtItsLimit) {
    struct Case {
        double NAD_EC5_PARAMS::*field;
        double refused;
        double taken;  // the limit itself, or a value just inside an open limit
        const char* text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {&NAD_EC5_PARAMS::gamma_M_solid_timber, 0.99, 1.0, "γM Vollholz = 0.99"_ct},
        {&NAD_EC5_PARAMS::gamma_M_glulam, 0.0, 1.0, "γM Brettschichtholz = 0.00"_ct},
        {&NAD_EC5_PARAMS::gamma_M_clt, -1.3, 1.0, "γM Brettsperrholz = -1.30"_ct},
        {&NAD_EC5_PARAMS::gamma_M_lvl_plywood_osb, nan, 1.0, "γM LVL, Sperrholz, OSB = nan"_ct},
        {&NAD_EC5_PARAMS::gamma_M_connections, 0.01, 1.0, "γM Verbindungen = 0.01"_ct},
        {&NAD_EC5_PARAMS::gamma_M_steel_in_connections, 0.5, 1.0, "γM Stahl in Verbindungen = 0.50"_ct},
        {&NAD_EC5_PARAMS::gamma_M_accidental, 0.95, 1.0, "γM Außergewöhnliche Kombinationen = 0.95"_ct},
        {&NAD_EC5_PARAMS::kcr_solid_glulam, 0.0, 1.0, "kcr Voll- und Brettschichtholz = 0.00"_ct},
        {&NAD_EC5_PARAMS::kcr_other, 1.01, 0.01, "kcr Andere = 1.01"_ct},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StoreFolders folders;
        platform::Clear_Recorded_Calls();
        Annex_Halle(folders, [&](NAD_PARAMETER_SET& s) { s.ec5.*c.field = c.refused; });
        auto set = nadstore::Default_Set();
        EXPECT_EQ(NAD_Load(1, nullptr, set.get()), 0);
        EXPECT_EQ(NAD_Load_Refused(), 1);
        EXPECT_STREQ(set->name, "EC-Standard");  // left as it was
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_NE(Messages()[0].find(std::string(c.text) + " liegt"), std::string::npos) << Messages()[0];

        Annex_Halle(folders, [&](NAD_PARAMETER_SET& s) { s.ec5.*c.field = c.taken; });
        EXPECT_EQ(NAD_Load(1, nullptr, set.get()), 1);
        EXPECT_EQ(NAD_Load_Refused(), 0);
        EXPECT_EQ(set->ec5.*c.field, c.taken);
    }
}

TEST(NadAnnexValues, TheFixedAnnexDeutschlandCarriesTheGermanFactors) {
    auto set = nadstore::Default_Set();
    ASSERT_EQ(NAD_Fixed_Annex_Set(NAD_FIXED_DEUTSCHLAND, set.get()), 1);
    const NAD_EC5_PARAMS& p = set->ec5;
    // DIN EN 1995-1-1/NA Table NA.2: 1.3 for timber and every wood-based material.
    for (double g : {p.gamma_M_solid_timber, p.gamma_M_glulam, p.gamma_M_clt, p.gamma_M_lvl_plywood_osb,
                     p.gamma_M_particleboard, p.gamma_M_hard_fibreboard, p.gamma_M_medium_fibreboard, p.gamma_M_mdf,
                     p.gamma_M_soft_fibreboard})
        EXPECT_EQ(g, 1.3);
    EXPECT_EQ(p.kcr_rule, 2);  // 2.0/f_v,k solid timber, 2.5/f_v,k glulam
    // DIN EN 1992-1-1/NA
    const NAD_EC2_PARAMS& c = set->ec2;
    EXPECT_EQ(c.alpha_cc, 0.85);
    EXPECT_EQ(c.alpha_ct, 0.85);
    EXPECT_EQ(c.alpha_lcc, 0.75);
    EXPECT_EQ(c.alpha_lct, 0.75);
    EXPECT_EQ(c.alpha_cc_pl, 0.70);
    // The standard annex keeps the recommendations.
    auto standard = nadstore::Default_Set();
    NAD_Fixed_Annex_Set(NAD_FIXED_STANDARD, standard.get());
    EXPECT_EQ(standard->ec5.gamma_M_lvl_plywood_osb, 1.2);
    EXPECT_EQ(standard->ec2.alpha_cc, 1.0);
    EXPECT_EQ(standard->ec2.alpha_cc_pl, 0.8);
}

TEST(NadAnnexValues, AUserAnnexKeepsEveryValueAsTypedThroughSaveAndReload) {
    StoreFolders folders;
    Annex_Halle(folders, [](NAD_PARAMETER_SET& s) {
        s.ec5.gamma_M_solid_timber = 1.305;  // came back as 1.30
        s.ec5.gamma_M_accidental = 1.0125;
        s.ec5.kmod[NAD_EC5_KURZ][1] = 0.925;
        s.ec5.kdef[2] = 2.125;
        s.ec5.kcr_solid_glulam = 0.675;
        s.ec5.gamma_M_fire = 1.05;
        s.ec0.building_gamma[0][1][0] = 1.375;
        s.ec2.k_hsc = 1.1234567;
    });
    for (int reload = 0; reload < 2; ++reload) {
        auto set = nadstore::Default_Set();
        ASSERT_EQ(NAD_Load(1, nullptr, set.get()), 1);
        EXPECT_EQ(set->ec5.gamma_M_solid_timber, 1.305);
        EXPECT_EQ(set->ec5.gamma_M_accidental, 1.0125);
        EXPECT_EQ(set->ec5.kmod[NAD_EC5_KURZ][1], 0.925);
        EXPECT_EQ(set->ec5.kdef[2], 2.125);
        EXPECT_EQ(set->ec5.kcr_solid_glulam, 0.675);
        EXPECT_EQ(set->ec5.gamma_M_fire, 1.05);
        EXPECT_EQ(set->ec0.building_gamma[0][1][0], 1.375);
        folders.Write_User_Annex(1, *set);
    }
}

TEST(NadAnnexValues, TheHeadersNationalFlagDecidesTheConcretePartsFixedFactors) {
    // The EC2 body's own flag is overwritten by the header's on load; the factors the
    // national rules fix follow the header, on the first load and on every reload.
    StoreFolders folders;
    struct Case {
        int header;
        int body;
        double k_hsc;
    };
    for (const Case c : {Case{0, 1, 1.1}, Case{1, 0, 1.0}}) {
        SCOPED_TRACE(c.header);
        auto set = nadstore::Named_Set(18, "Halle", c.header);
        set->ec2.national = c.body;
        set->ec2.k_hsc = 1.1;
        set->ec2.k_m_hsc = 0.95;
        folders.Write_User_Annex(1, *set);
        for (int reload = 0; reload < 2; ++reload) {
            auto read = nadstore::Default_Set();
            ASSERT_EQ(NAD_Load(1, nullptr, read.get()), 1);
            EXPECT_EQ(read->ec2.national, c.header);
            EXPECT_EQ(read->ec2.k_hsc, c.k_hsc);
            folders.Write_User_Annex(1, *read);
        }
    }
}

TEST(NadAnnexValues, EveryPartialFactorOfSteelAndAluminiumIsRefusedOutsideItsRangeAndTakenAtOne) {
    // The joint calculation divides by the steel part's γM0 and γM2 and the aluminium
    // part's γM0: 0.01 passed a steel plate at 1 % of its utilisation, −1 or NaN gave 0.
    struct Case {
        void (*set)(NAD_PARAMETER_SET&, double);
        double refused;
        const char* text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {[](NAD_PARAMETER_SET& s, double v) { s.ec3.ec3_1.gamma_M0 = v; }, 0.01,
         "γM0 Stahl, Querschnittsversagen = 0.01"_ct},
        {[](NAD_PARAMETER_SET& s, double v) { s.ec3.ec3_1.gamma_M2 = v; }, -1.0,
         "γM2 Stahl, Bruchversagen infolge Zug = -1.00"_ct},
        {[](NAD_PARAMETER_SET& s, double v) { s.ec3.ec3_1.gamma_M0_acc = v; }, nan,
         "γM0 Stahl, außergewöhnliche Situation = nan"_ct},
        {[](NAD_PARAMETER_SET& s, double v) { s.ec3.ec3_8.gamma_M3 = v; }, 0.9,
         "γM3 Gleitfestigkeit (Kat.C, GZT) = 0.90"_ct},
        {[](NAD_PARAMETER_SET& s, double v) { s.ec3.ec3_8.gamma_M_ser = v; }, 0.0, "γM,ser Kranbahnen (GZG) = 0.00"_ct},
        {[](NAD_PARAMETER_SET& s, double v) { s.ec9.gamma_M0 = v; }, 0.5, "γM0 Aluminium, Querschnittsversagen = 0.50"_ct},
        {[](NAD_PARAMETER_SET& s, double v) { s.ec9.gamma_M1 = v; }, nan, "γM1 Aluminium, Stabilitätsversagen = nan"_ct},
        {[](NAD_PARAMETER_SET& s, double v) { s.ec9.gamma_Mp_ser = v; }, 0.99,
         "γMp,ser Aluminium, Bolzen im GZ d. Gebrauchst. = 0.99"_ct},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StoreFolders folders;
        platform::Clear_Recorded_Calls();
        Annex_Halle(folders, [&](NAD_PARAMETER_SET& s) { c.set(s, c.refused); });
        auto set = nadstore::Default_Set();
        EXPECT_EQ(NAD_Load(1, nullptr, set.get()), 0);
        EXPECT_EQ(NAD_Load_Refused(), 1);
        EXPECT_STREQ(set->name, "EC-Standard");  // left as it was
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0], "Der nationale Anhang \"Halle\" wird nicht geladen: "_ct + std::string(c.text) +
                                     " liegt außerhalb des zulässigen Bereichs (mindestens 1.00)."_ct);

        // A factor of 1.0, the least a partial factor may be, is taken.
        Annex_Halle(folders, [&](NAD_PARAMETER_SET& s) { c.set(s, 1.0); });
        EXPECT_EQ(NAD_Load(1, nullptr, set.get()), 1);
        EXPECT_EQ(NAD_Load_Refused(), 0);
    }
}

TEST(NadAnnexValues, ARefusedAnnexLeavesTheAnnexInUseCurrentAndSaysWhichOneApplies) {
    // The user works with "Halle" (γM of connections 1.4) and chooses "Kiel", whose file
    // holds 0.01: "Halle" stays current with its values, and the message says so. It used
    // to put "Deutschland" (1.3) in its place without a word about it.
    StoreFolders folders;
    Annex_Halle(folders, [](NAD_PARAMETER_SET& s) { s.ec5.gamma_M_connections = 1.4; });
    auto kiel = nadstore::Named_Set(3, "Kiel", 1);
    kiel->ec5.gamma_M_connections = 0.01;
    folders.Write_User_Annex(2, *kiel);

    NAD_Set_Current_By_Name("Halle");
    ASSERT_STREQ(NAD_Current_Name(), "Halle");
    platform::Clear_Recorded_Calls();
    NAD_Set_Current_By_Name("Kiel");
    EXPECT_STREQ(NAD_Current_Name(), "Halle");
    EXPECT_EQ(NAD_Get_EC5()->gamma_M_connections, 1.4);
    EXPECT_EQ(NAD_List_Current_Flag(), 18);
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Der nationale Anhang \"Kiel\" wird nicht geladen: γM Verbindungen = 0.01 liegt "
                           "außerhalb des zulässigen Bereichs (mindestens 1.00). Es gilt der nationale Anhang "
                           "\"Halle\"."_ct);
    // No warning sheet: "Kiel" is in the list.
    EXPECT_TRUE(platform::Recorded_Calls_Of("Define_Prop_Sheet").empty());

    // Chosen again after its file was mended, "Kiel" is taken.
    kiel->ec5.gamma_M_connections = 1.25;
    folders.Write_User_Annex(2, *kiel);
    NAD_Set_Current_By_Name("Kiel");
    EXPECT_STREQ(NAD_Current_Name(), "Kiel");
    EXPECT_EQ(NAD_Get_EC5()->gamma_M_connections, 1.25);
}

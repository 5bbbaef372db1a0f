// Steel grades: both sets, the default records, design values and user grades.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ps_lists.h"
#include "stguete.h"

namespace {

constexpr int EC = ST_GUETE_SATZ_EC;

struct StahlFall {
    int code;
    const char* name_ec;
    const char* name_din;
    double fy1_ec, fy1_din, fy2, t1, t2, fu, beta_w;
};

// A row of every group of the table, and each row where the sets differ. The record's
// f_u is the tensile strength up to t_1 (the table by thickness: see below).
const StahlFall kFaelle[] = {
    {0, "S235JR (St37-2)", "S235JR (St37-2)", 235, 240, 215, 40, 80, 360, 0.95},
    {3, "S235J0 (St37-3)", "S235J0 (St37-3)", 235, 240, 215, 40, 80, 360, 0.95},
    {4, "S355J0 (St52-3)", "S355J0 (St52-3)", 355, 360, 335, 40, 80, 510, 0.8},
    {5, "S235", "S235 (St37)", 235, 240, 215, 40, 80, 360, 0.95},
    {6, "S275", "S275 (St44)", 275, 275, 255, 40, 80, 430, 0.95},
    {7, "S355", "S355 (St52)", 355, 360, 335, 40, 80, 510, 0.8},
    {10, "S355 N/NL", "S355 N/NL", 355, 360, 335, 40, 80, 490, 0.8},
    {11, "S355 M/ML", "S355 M/ML", 355, 360, 335, 40, 80, 470, 0.8},
    {13, "S460 M/ML", "S460 M/ML", 460, 460, 430, 40, 80, 540, 0.6},
    {14, "S 240 GP", "S 240 GP", 240, 240, 215, 40, 80, 340, 0.95},
    {21, "St Sp 500", "St Sp 500", 500, 500, 460, 40, 80, 590, 0.6},
    {22, "FK 3.6", "FK 3.6", 180, 180, 180, 80, 80, 300, 0.6},
    {27, "FK 8.8", "FK 8.8", 640, 640, 640, 80, 80, 800, 0.6},
    {28, "FK 10.9", "FK 10.9", 900, 900, 900, 80, 80, 1000, 0.6},
    {29, "S235 (1052)", "S235 (1052)", 240, 240, 215, 40, 100, 360, 0.95},
    {31, "S355 (1052)", "S355 (1052)", 360, 360, 335, 40, 80, 510, 0.8},
    {32, "S450", "S450", 440, 440, 410, 40, 80, 550, 0.6},
    {35, "S220GD", "S220GD", 220, 220, 220, 40, 100, 300, 0.6},
    {43, "S550GD", "S550GD", 550, 550, 550, 40, 100, 560, 0.6},
};

void Pruefe(const ST_GUETE* g, int id, const char* name, double fy1, const StahlFall& f) {
    SCOPED_TRACE(name);
    EXPECT_EQ(g->id, id);
    EXPECT_STREQ(g->name, name);
    EXPECT_EQ(g->E, 210000.0);
    EXPECT_EQ(g->G, 81000.0);
    EXPECT_EQ(g->nu, 0.3);
    EXPECT_EQ(g->alpha_T, 1.2e-5);
    EXPECT_EQ(g->f_y1, fy1);
    EXPECT_EQ(g->f_y2, f.fy2);
    EXPECT_EQ(g->t_1, f.t1);
    EXPECT_EQ(g->t_2, f.t2);
    EXPECT_EQ(g->f_u, f.fu);
    EXPECT_EQ(g->beta_w, f.beta_w);
}

} // namespace

TEST(StGuete, RowsOfBothSets) {
    for (const StahlFall& f : kFaelle) {
        Pruefe(StGuete_Record(EC | f.code), f.code, f.name_ec, f.fy1_ec, f);
        Pruefe(StGuete_Record(f.code), f.code, f.name_din, f.fy1_din, f);
        EXPECT_STREQ(StGuete_Name(EC | f.code), f.name_ec);
        EXPECT_STREQ(StGuete_Name(f.code), f.name_din);
    }
}

TEST(StGuete, EveryIndexIsItsOwnRowInBothSets) {
    for (int i = 0; i < ST_GUETE_ANZAHL; ++i) {
        EXPECT_EQ(StGuete_Record(i)->id, i);
        EXPECT_EQ(StGuete_Record(EC | i)->id, i);
        // Only f_y1 of the S235/S355 rows and three names differ between the sets.
        EXPECT_EQ(StGuete_Record(i)->f_u, StGuete_Record(EC | i)->f_u);
        EXPECT_EQ(StGuete_Record(i)->f_y2, StGuete_Record(EC | i)->f_y2);
    }
}

TEST(StGuete, SetIsChosenByTheHighHalfBeingExactlyOne) {
    EXPECT_EQ(StGuete_Record(0x10000)->f_y1, 235.0);
    EXPECT_EQ(StGuete_Record(0x20000)->f_y1, 240.0); // any other high half: second set
    EXPECT_EQ(StGuete_Record(0x00000)->f_y1, 240.0);
    EXPECT_STREQ(StGuete_Name(0x20005), "S235 (St37)");
}

TEST(StGuete, UndefinedCodesGiveTheDefaultRecordOfTheirSet) {
    for (int code : {44, 50, 0x7FFF, 0x8000, 0x8005}) {
        SCOPED_TRACE(code);
        const ST_GUETE* din = StGuete_Record(code);
        EXPECT_EQ(din, StGuete_Default(0));
        EXPECT_EQ(din->id, 44);
        EXPECT_STREQ(din->name, "?????");
        EXPECT_EQ(din->f_y1, 240.0);
        EXPECT_EQ(din->f_y2, 215.0);
        EXPECT_EQ(din->t_1, 40.0);
        EXPECT_EQ(din->t_2, 80.0);
        EXPECT_EQ(din->f_u, 360.0);
        EXPECT_EQ(din->beta_w, 0.95);
        EXPECT_EQ(StGuete_Record(EC | code), StGuete_Default(1));
        EXPECT_EQ(StGuete_Default(1)->f_y1, 235.0);
        EXPECT_STREQ(StGuete_Name(code), "?????");
    }
    EXPECT_EQ(StGuete_Default(7), StGuete_Default(0));
}

TEST(StGuete, YieldStrengthByThickness) {
    EXPECT_EQ(StGuete_Fy(0, 40.0), 240.0);
    EXPECT_EQ(StGuete_Fy(0x10000, 40.0), 235.0);
    EXPECT_EQ(StGuete_Fy(0x10000, 40.5), 215.0);
    EXPECT_EQ(StGuete_Fy(27, 80.0), 640.0);      // bolts: t_1 80
    EXPECT_EQ(StGuete_Fy(0x10000 | 99, 41.0), 215.0); // default record of the first set
    EXPECT_EQ(StGuete_Fy(99, 10.0), 240.0);
}

// The hot-rolled structural steels by thickness, as EN 1993-1-1 Table 3.1 gives them
// (nominal f_y and f_u in N/mm² for t <= 40 mm and 40 < t <= 80 mm): EN 10025-2 S235
// 235/360, 215/360; S275 275/430, 255/410; S355 355/510, 335/470; S450 440/550, 410/550;
// EN 10025-3 S275 N/NL 275/390, 255/370; S355 N/NL 355/490, 335/470; S420 N/NL 420/520,
// 390/520; S460 N/NL 460/540, 430/540; EN 10025-4 S275 M/ML 275/370, 255/360; S355 M/ML
// 355/470, 335/450; S420 M/ML 420/520, 390/500; S460 M/ML 460/540, 430/530. The table
// ends at 80 mm, and so do these grades' values.
TEST(StGuete, StructuralSteelsTakeEn1993Table31ByThickness) {
    struct Fall {
        int code;
        double fy_40, fu_40, fy_80, fu_80;
    };
    const Fall faelle[] = {
        {0, 235, 360, 215, 360},  {1, 235, 360, 215, 360},  {2, 235, 360, 215, 360},  {3, 235, 360, 215, 360},
        {5, 235, 360, 215, 360},  {6, 275, 430, 255, 410},  {4, 355, 510, 335, 470},  {7, 355, 510, 335, 470},
        {32, 440, 550, 410, 550}, {8, 275, 390, 255, 370},  {10, 355, 490, 335, 470}, {33, 420, 520, 390, 520},
        {12, 460, 540, 430, 540}, {9, 275, 370, 255, 360},  {11, 355, 470, 335, 450}, {34, 420, 520, 390, 500},
        {13, 460, 540, 430, 530},
    };
    for (const Fall& f : faelle) {
        const int code = EC | f.code;
        SCOPED_TRACE(StGuete_Name(code));
        for (double t : {1.0, 40.0}) {
            EXPECT_EQ(StGuete_Fy(code, t), f.fy_40);
            EXPECT_EQ(StGuete_Fu(code, t), f.fu_40);
        }
        for (double t : {40.5, 50.0, 80.0}) {
            EXPECT_EQ(StGuete_Fy(code, t), f.fy_80);
            EXPECT_EQ(StGuete_Fu(code, t), f.fu_80);
        }
        EXPECT_EQ(StGuete_Dicke_Max(code), 80.0);
        // The older rules' set shares f_u and the end of the table.
        EXPECT_EQ(StGuete_Fu(f.code, 50.0), f.fu_80);
        EXPECT_EQ(StGuete_Dicke_Max(f.code), 80.0);
    }
    // Grades without a second tensile strength keep theirs at every thickness: bolts,
    // the sheets of EN 10346 and a user grade.
    EXPECT_EQ(StGuete_Fu(EC | 27, 80.0), 800.0);
    EXPECT_EQ(StGuete_Fu(EC | 43, 60.0), 560.0);
    ST_GUETE eigen = *StGuete_Record(EC | 7);
    eigen.id = 1;
    eigen.name = "eigen";
    eigen.f_u = 444.0;
    const int code = StGuete_Set_User(&eigen);
    ASSERT_NE(code, 0);
    EXPECT_EQ(StGuete_Fu(code, 60.0), 444.0);
    StGuete_Free_User();
}

// A steel sheet's older grade codes 0..3 name the two sheet steels and read their values.
TEST(StGuete, OlderSheetCodesReadTheSteelTheyName) {
    EXPECT_EQ(StGuete_Blech_Code(0), ST_GUETE_S235);
    for (int alt : {1, 2, 3}) EXPECT_EQ(StGuete_Blech_Code(alt), ST_GUETE_S355);
    for (int code : {4, 5, 7, 29, 0x8001, EC | 2}) EXPECT_EQ(StGuete_Blech_Code(code), code);
}

TEST(StGuete, Moduli) {
    double G = -1.0;
    EXPECT_EQ(StGuete_Moduln(7, &G), 210000.0);
    EXPECT_EQ(G, 81000.0);
    EXPECT_EQ(StGuete_Moduln(7, nullptr), 210000.0);
}

TEST(StGuete, DesignValues) {
    double out[4] = {-1, -1, -1, -1};
    // S355 (St52), t = 20 <= 40: f_y = 360 (second set); 360 / 1.1 = 327.27...,
    // 360 / (1.1·√3) = 188.95...
    EXPECT_EQ(StGuete_Bemessung(7, 20.0, 1.1, out), 1);
    EXPECT_DOUBLE_EQ(out[0], 360.0 / 1.1);
    EXPECT_DOUBLE_EQ(out[1], 360.0 / 1.1);
    EXPECT_DOUBLE_EQ(out[2], 360.0 / (1.1 * std::sqrt(3.0)));
    EXPECT_NEAR(out[2], 188.95, 0.01);
    EXPECT_DOUBLE_EQ(out[3], 360.0 / 1.1);

    EXPECT_EQ(StGuete_Bemessung(7, 20.0, 0.0, out), 1);
    for (double v : out) EXPECT_EQ(v, 0.0);

    // A built-in index above the table: the default record's values, result 0.
    EXPECT_EQ(StGuete_Bemessung(50, 20.0, 1.1, out), 0);
    EXPECT_DOUBLE_EQ(out[0], 240.0 / 1.1);
    EXPECT_EQ(StGuete_Bemessung(EC | 50, 50.0, 1.0, out), 0);
    EXPECT_DOUBLE_EQ(out[0], 215.0);

    // A user code without a user grade: default values, result 1.
    EXPECT_EQ(StGuete_Bemessung(0x8003, 20.0, 1.0, out), 1);
    EXPECT_DOUBLE_EQ(out[0], 240.0);

    EXPECT_EQ(StGuete_Bemessung(7, 20.0, 1.1, nullptr), 0);
}

TEST(StGuete, UserGradesAddReplaceDelete) {
    ST_GUETE rec = *StGuete_Default(1);
    rec.id = 5;
    rec.name = "S690QL";
    rec.f_y1 = 690;
    rec.f_u = 770;
    const int code = StGuete_Set_User(&rec);
    EXPECT_EQ(code, 0x8005);
    EXPECT_EQ(StGuete_User_Count(), 1);
    EXPECT_STREQ(StGuete_Name(code), "S690QL");
    EXPECT_NE(StGuete_Name(code), rec.name); // a copy of its own
    // User grades are shared by both sets.
    EXPECT_EQ(StGuete_Record(EC | code)->f_y1, 690.0);
    EXPECT_EQ(StGuete_Fy(code, 10.0), 690.0);

    rec.name = "S690QL neu";
    rec.f_u = 800;
    EXPECT_EQ(StGuete_Set_User(&rec), 0x8005); // replaces
    EXPECT_EQ(StGuete_User_Count(), 1);
    EXPECT_EQ(StGuete_Record(0x8005)->f_u, 800.0);
    EXPECT_STREQ(StGuete_User_At(0)->name, "S690QL neu");
    EXPECT_EQ(StGuete_User_At(1), StGuete_Default(1));
    EXPECT_EQ(StGuete_User_At(-1), StGuete_Default(1));

    // A built-in code names no user grade, even where its low bits match one.
    EXPECT_EQ(StGuete_Delete_User(5), 0);
    EXPECT_EQ(StGuete_Delete_User(0x8005), 1);
    EXPECT_EQ(StGuete_User_Count(), 0);
    EXPECT_EQ(StGuete_Delete_User(0x8005), 0);
    EXPECT_STREQ(StGuete_Name(0x8005), "?????");
    EXPECT_EQ(StGuete_Set_User(nullptr), 0);
}

TEST(StGuete, UserRecordWithoutNameAndReplacingItselfKeepsAName) {
    ST_GUETE rec = *StGuete_Default(0);
    rec.id = 0x8001;
    rec.name = nullptr;
    EXPECT_EQ(StGuete_Set_User(&rec), 0x8001);
    EXPECT_STREQ(StGuete_Name(0x8001), "?????");
    ST_GUETE anders = rec;
    anders.name = "Eigen";
    StGuete_Set_User(&anders);
    // Handing the stored record back replaces it with itself.
    EXPECT_EQ(StGuete_Set_User(StGuete_User_At(0)), 0x8001);
    EXPECT_STREQ(StGuete_Name(0x8001), "Eigen");
    StGuete_Free_User();
    EXPECT_EQ(StGuete_User_Count(), 0);
}

TEST(StGuete, ArrayGrowsByTenAndKeepsOrderOnDelete) {
    ST_GUETE rec = *StGuete_Default(1);
    for (int i = 1; i <= 11; ++i) {
        rec.id = i;
        const std::string name = "U" + std::to_string(i);
        rec.name = name.c_str();
        rec.f_u = 100.0 * i;
        EXPECT_EQ(StGuete_Set_User(&rec), 0x8000 | i);
        EXPECT_EQ(StGuete_User_Capacity(), i <= 10 ? 10 : 20);
    }
    EXPECT_EQ(StGuete_Delete_User(0x8001), 1);
    EXPECT_EQ(StGuete_User_Count(), 10);
    for (int i = 2; i <= 11; ++i) {
        EXPECT_EQ(StGuete_User_At(i - 2)->id, 0x8000 | i);
        EXPECT_EQ(StGuete_Record(0x8000 | i)->f_u, 100.0 * i);
    }
    StGuete_Free_User();
    EXPECT_EQ(StGuete_User_Count(), 0);
    EXPECT_EQ(StGuete_User_Capacity(), 20); // the array stays
    EXPECT_STREQ(StGuete_Name(0x8002), "?????");
}

TEST(StGuete, FillListAndCodeAt) {
    ST_GUETE rec = *StGuete_Default(1);
    rec.id = 2;
    rec.name = "Eigen";
    StGuete_Set_User(&rec);
    const int codes[] = {5, 0x8002, 7, 99, 7};
    EXPECT_EQ(StGuete_Fill_List(3, codes, 5, 7), 4); // the last entry with the key
    const auto& e = platform::Stringlist_Entries(3);
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].text, "S235 (St37)");
    EXPECT_EQ(e[1].text, "Eigen");
    EXPECT_EQ(e[2].text, "S355 (St52)");
    EXPECT_EQ(e[3].text, "?????");
    for (const auto& x : e) EXPECT_EQ(x.colour, BLACK_CI);
    EXPECT_EQ(StGuete_Fill_List(4, codes, 5, 12), 0);
    EXPECT_EQ(StGuete_Fill_List(5, nullptr, 5, 7), 0);
    EXPECT_EQ(StGuete_Fill_List(5, codes, 0, 5), 0);
    EXPECT_TRUE(platform::Stringlist_Entries(5).empty());

    EXPECT_EQ(StGuete_Code_At(1, codes, 5), 0x8002);
    EXPECT_EQ(StGuete_Code_At(-1, codes, 3), 5);
    EXPECT_EQ(StGuete_Code_At(3, codes, 3), 5);
    EXPECT_EQ(StGuete_Code_At(0, nullptr, 3), 5);
}

// Aluminium grades: the built-in table against its sourced data file, the default
// record, selectability, user grades and the list helpers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "alguete.h"
#include "core_charset.h"
#include "ps_lists.h"

namespace {

// One CSV row, fields as text.
std::vector<std::vector<std::string>> Lies_Csv() {
    // Splits at commas outside quotation marks and drops the marks, so 1,"a,b",c gives three
    // fields. The heading line is skipped. A missing file gives no rows, which the row count in
    // the test then reports.
    std::vector<std::vector<std::string>> zeilen;
    FILE* f = std::fopen(J7_TEST_DATA_DIR "/en1999-aluminium-grades.csv", "r");
    if (!f) return zeilen;
    // A line of more than 1023 characters would arrive in two pieces and count as two rows.
    char puffer[1024];
    bool kopf = true;
    while (std::fgets(puffer, sizeof puffer, f)) {
        if (kopf) {
            kopf = false;
            continue;
        }
        // Starting with one field keeps back() valid and gives n commas n + 1 fields, so empty
        // columns, even at the end of a line, still count towards the 15.
        std::vector<std::string> felder(1);
        bool zitat = false;
        for (const char* p = puffer; *p && *p != '\n' && *p != '\r'; ++p) {
            if (*p == '"') zitat = !zitat;
            else if (*p == ',' && !zitat) felder.emplace_back();
            else felder.back() += *p;
        }
        zeilen.push_back(felder);
    }
    std::fclose(f);
    return zeilen;
}

// The file is UTF-8; the grade texts are core text (≤ 0xF3, ä 0x84).
std::string Core(std::string s) {
    const std::pair<std::string, std::string> ersatz[] = {{"≤", "\xF3"}, {"ä", "\x84"}};
    for (const auto& [von, nach] : ersatz) {
        // The search resumes at the place just replaced. That ends safely because neither
        // replacement byte begins one of the searched sequences. "T6, t ≤ 5 mm" becomes "T6, t
        // \xF3 5 mm", three bytes shrinking to one.
        for (size_t p = s.find(von); p != std::string::npos; p = s.find(von, p)) s.replace(p, von.size(), nach);
    }
    return s;
}

// A blank column means the value is not known, and the table stores 0 for that. strtod follows the
// numeric locale, so 12.5 is read in full only where the point is the decimal sign.
double Zahl(const std::string& s) { return s.empty() ? 0.0 : std::strtod(s.c_str(), nullptr); }

} // namespace

TEST(AlGuete, TableMatchesTheSourcedDataFile) {
    const auto csv = Lies_Csv();
    // The rows are indexed by code below, so their number is checked first. 97 rows cover the
    // codes 0 to 96, and 97 is the id of the default record.
    ASSERT_EQ(csv.size(), 97u);
    for (int code = 0; code < AL_GUETE_ANZAHL; ++code) {
        const auto& z = csv[static_cast<size_t>(code)];
        ASSERT_EQ(z.size(), 15u);
        SCOPED_TRACE(z[1]);
        const AL_GUETE* g = AlGuete_Record(code);
        EXPECT_EQ(std::atoi(z[0].c_str()), code);
        EXPECT_EQ(g->id, code);
        EXPECT_EQ(g->name, Core(z[1]));
        EXPECT_EQ(g->alloy, Core(z[2]));
        EXPECT_EQ(g->temper, Core(z[3]));
        EXPECT_EQ(g->t_min, Zahl(z[4]));
        EXPECT_EQ(g->t_max, Zahl(z[5]));
        EXPECT_EQ(g->f_o, Zahl(z[6]));
        EXPECT_EQ(g->f_u, Zahl(z[7]));
        EXPECT_EQ(g->A_50, Zahl(z[8]));
        EXPECT_EQ(g->f_o_haz, Zahl(z[9]));
        EXPECT_EQ(g->f_u_haz, Zahl(z[10]));
        EXPECT_EQ(g->rho_o_haz, Zahl(z[11]));
        EXPECT_EQ(g->rho_u_haz, Zahl(z[12]));
        EXPECT_EQ(g->buckling_class, z[13]);
        EXPECT_EQ(g->n_p, Zahl(z[14]));
        // These four are not columns of the file but the same for all grades. G is a value of its
        // own: E / (2 (1 + nu)) would give about 26923, not 27000.
        EXPECT_EQ(g->E, 70000.0);
        EXPECT_EQ(g->G, 27000.0);
        EXPECT_EQ(g->nu, 0.3);
        EXPECT_EQ(g->alpha_T, 2.3e-5);
    }
}

TEST(AlGuete, GivenRowsAndAccessors) {
    EXPECT_STREQ(AlGuete_Name(0), "3004 H14");
    EXPECT_STREQ(AlGuete_Zustand(1), "H24/H34");
    EXPECT_STREQ(AlGuete_Legierung(13), "5005/5005A");
    EXPECT_EQ(AlGuete_T_Max(13), 12.5);
    EXPECT_EQ(AlGuete_Fo(21), 80.0);
    EXPECT_EQ(AlGuete_Fu(51), 270.0);
    // 6005A T6 > 10: t from 10.001 to 25.
    EXPECT_EQ(AlGuete_T_Min(77), 10.001);
    EXPECT_EQ(AlGuete_T_Max(77), 25.0);
    EXPECT_STREQ(AlGuete_Name(75), "6005A T6 \xF3 5");
    EXPECT_STREQ(AlGuete_Zustand(75), "T6, t \xF3 5 mm");
    // The escape ends at the n, which is no hexadecimal digit. Before a letter from a to f the
    // literal would have to be split.
    EXPECT_STREQ(AlGuete_Zustand(92), "H112, l\x84ngs");
    EXPECT_STREQ(AlGuete_Name(96), "6082 T6 (T)");
    EXPECT_EQ(AlGuete_Fu(96), 290.0);
    // Names repeat; the code tells the grades apart.
    EXPECT_STREQ(AlGuete_Name(78), AlGuete_Name(75));
    EXPECT_NE(AlGuete_Fo(78), AlGuete_Fo(75));
}

TEST(AlGuete, UndefinedCodesGiveTheDefaultRecord) {
    // The codes are the first one behind the table, one well beyond it, the largest without the
    // user bit 0x8000, and two with that bit. The last two count as undefined only while no user
    // grade has them.
    for (int code : {97, 200, 0x7FFF, 0x8000, 0x8003}) {
        SCOPED_TRACE(code);
        const AL_GUETE* g = AlGuete_Record(code);
        EXPECT_EQ(g, AlGuete_Default());
        EXPECT_EQ(g->id, 97);
        EXPECT_STREQ(AlGuete_Name(code), "?????");
        EXPECT_STREQ(AlGuete_Legierung(code), "?????");
        EXPECT_STREQ(AlGuete_Zustand(code), "?????");
        EXPECT_EQ(AlGuete_T_Min(code), 0.0);
        EXPECT_EQ(AlGuete_T_Max(code), 10.0);
        EXPECT_EQ(AlGuete_Fo(code), 180.0);
        EXPECT_EQ(AlGuete_Fu(code), 220.0);
    }
    const AL_GUETE* d = AlGuete_Default();
    EXPECT_EQ(d->A_50, 1.0);
    EXPECT_EQ(d->f_o_haz, 75.0);
    EXPECT_EQ(d->f_u_haz, 155.0);
    EXPECT_EQ(d->rho_o_haz, 0.42);
    EXPECT_EQ(d->rho_u_haz, 0.7);
    EXPECT_STREQ(d->buckling_class, "B");
    EXPECT_EQ(d->n_p, 23.0);
}

TEST(AlGuete, OnlyTheLow16BitsCount) {
    // 0x1000C masked with 0xFFFF is 0x000C, which is 12, so bits above the code do not disturb the
    // lookup.
    EXPECT_STREQ(AlGuete_Name(0x10000 | 12), "5005 O/H111");
    EXPECT_EQ(AlGuete_Fu(0x70000 | 96), 290.0);
}

// Both f_o and f_u must be known, that is, not 0. Code 97 shows that this is not enough: the
// default record has 180 and 220, yet an undefined code must not be offered for selection.
TEST(AlGuete, SelectableOnlyWithKnownProofAndUltimateStrength) {
    struct Fall {
        int code;
        int waehlbar;
    } const faelle[] = {
        {0, 1}, {2, 1},   // given, and sourced with empty HAZ columns
        {14, 1},          // f_o from the group value
        {15, 0},          // f_u known, f_o not
        {40, 0}, {50, 0}, // nothing known
        {64, 1}, {85, 1},
        {86, 0}, {93, 0},
        {96, 1}, {97, 0}, {0x8001, 0},
    };
    for (const Fall& f : faelle) EXPECT_EQ(AlGuete_Waehlbar(f.code), f.waehlbar) << f.code;
    // An unselectable grade keeps its name and thickness range.
    EXPECT_STREQ(AlGuete_Name(45), "7020 T6");
    EXPECT_EQ(AlGuete_T_Max(45), 12.5);
    EXPECT_EQ(AlGuete_Fu(45), 0.0);
    EXPECT_STREQ(AlGuete_Record(45)->buckling_class, "");
}

// The count of 1 assumes that no user grade exists beforehand.
TEST(AlGuete, UserGradeAddedTwiceKeepsOneWithTheSecondValues) {
    AL_GUETE rec = *AlGuete_Default();
    rec.id = 5;
    rec.name = "Eigen 1";
    rec.f_u = 300;
    // The user bit is added to the id on storing: 5 becomes 0x8005. The returned code is the one
    // to use from then on, since plain 5 names a built-in grade.
    EXPECT_EQ(AlGuete_Set_User(&rec), 0x8005);
    rec.name = "Eigen 2";
    rec.f_u = 310;
    // A code already present is overwritten in place, not appended.
    EXPECT_EQ(AlGuete_Set_User(&rec), 0x8005);
    EXPECT_EQ(AlGuete_User_Count(), 1);
    EXPECT_STREQ(AlGuete_Name(0x8005), "Eigen 2");
    EXPECT_EQ(AlGuete_Fu(0x8005), 310.0);
    EXPECT_EQ(AlGuete_Waehlbar(0x8005), 1);
    // Alloy and temper are the caller's pointers.
    EXPECT_EQ(AlGuete_Record(0x8005)->alloy, rec.alloy);
    EXPECT_EQ(AlGuete_User_At(0)->id, 0x8005);
    // An index past the end gives the default record rather than null, so the result can be read
    // without a check.
    EXPECT_EQ(AlGuete_User_At(1), AlGuete_Default());
}

TEST(AlGuete, EleventhUserGradeGrowsTheArrayAndDeleteKeepsOrder) {
    AL_GUETE rec = *AlGuete_Default();
    for (int i = 0; i < 11; ++i) {
        rec.id = 0x8000 | (i + 1);
        const std::string name = "A" + std::to_string(i);
        // The string ends with each pass, yet the names are compared after the loop, so the store
        // must hold its own copy of the name. Alloy and temper are not copied and must outlive the
        // entry.
        rec.name = name.c_str();
        rec.f_o = 100.0 + i;
        AlGuete_Set_User(&rec);
        // Room is added in steps of ten: it stays at 10 up to the tenth grade, and the eleventh
        // raises it to 20.
        EXPECT_EQ(AlGuete_User_Capacity(), i < 10 ? 10 : 20);
    }
    EXPECT_EQ(AlGuete_User_Count(), 11);
    // Deleting the first keeps the others in order and reachable.
    EXPECT_EQ(AlGuete_Delete_User(0x8001), 1);
    EXPECT_EQ(AlGuete_User_Count(), 10);
    // Positions close up after a deletion while codes stay: A1 moves to position 0 but is still
    // found under 0x8002. Keep codes, not positions.
    EXPECT_STREQ(AlGuete_User_At(0)->name, "A1");
    EXPECT_STREQ(AlGuete_Name(0x8002), "A1");
    EXPECT_EQ(AlGuete_Fo(0x8003), 102.0);
    EXPECT_STREQ(AlGuete_Name(0x8001), "?????");
    EXPECT_EQ(AlGuete_Delete_User(0x8001), 0);
    EXPECT_EQ(AlGuete_Delete_User(2), 0); // a built-in code names no user grade
    AlGuete_Free_User();
    EXPECT_EQ(AlGuete_User_Count(), 0);
    EXPECT_EQ(AlGuete_Delete_User(0x8002), 0);
    // 0 can serve as the failure value because every user code has the bit 0x8000 set.
    EXPECT_EQ(AlGuete_Set_User(nullptr), 0);
}

TEST(AlGuete, FillListAndCodeAt) {
    const int codes[] = {0, 0x8003, 12};
    // The result is the position of the chosen code 12, not the number of entries. The undefined
    // 0x8003 still gets its line, so list positions and the code array stay in step.
    EXPECT_EQ(AlGuete_Fill_List(1, codes, 3, 12), 2);
    const auto& e = platform::Stringlist_Entries(1);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].text, "3004 H14");
    EXPECT_EQ(e[1].text, "?????");
    EXPECT_EQ(e[2].text, "5005 O/H111");
    // An empty list also returns 0, the same as a choice in first place.
    EXPECT_EQ(AlGuete_Fill_List(2, codes, 0, 12), 0);
    EXPECT_TRUE(platform::Stringlist_Entries(2).empty());
    EXPECT_EQ(AlGuete_Code_At(2, codes, 3), 12);
    // Positions outside the array give 0, which is also the code of 3004 H14, so the result alone
    // does not show that nothing was chosen.
    EXPECT_EQ(AlGuete_Code_At(3, codes, 3), 0);
    EXPECT_EQ(AlGuete_Code_At(-1, codes, 3), 0);
}

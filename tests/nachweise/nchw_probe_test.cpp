// The probe on host data files: the sample file of the repository and files written here.
#include <gtest/gtest.h>

#include <string>

#include "einw_model_fixture.h"
#include "einwirk_2003.h"
#include "line_ends.h"
#include "lkomgen_fresh.h"
#include "nachweise_2003.h"
#include "nchw_probe.h"
#include "nchw_typ.h"
#include "rmx_env.h"
#include "test_support.h"

namespace {

using F = Einw_Model_Fixture;

class NchwProbe : public LkomGenFresh {
protected:
    void SetUp() override {
        LkomGenFresh::SetUp();
        privat_ = CurOb_Privat_Datapath();
        Set_CurOb_Privat_Datapath(J7_SOURCE_DIR "/data/private");
    }
    void TearDown() override {
        Free_Nachweis_Data();
        Set_CurOb_Privat_Datapath(privat_.c_str());
        LkomGenFresh::TearDown();
    }
    // Runs the probe on the file: its output, its status in *status, stderr in *err.
    static std::string Run(const std::string& path, int* status, std::string* err = nullptr) {
        std::string arg = path;
        char name[] = "nchw_probe";
        char* argv[] = {name, arg.data(), nullptr};
        testing::internal::CaptureStderr();
        std::string out = j7test::Written([&](FILE* f) { *status = Nchw_Probe(2, argv, f); });
        const std::string e = testing::internal::GetCapturedStderr();
        if (err) *err = e;
        return out;
    }
    std::string privat_;
};

// The sample host file: G (load case 1) and Q (load case 2, category 1), verification 1
// of type 500 (Eurocode, ultimate limit state) with its standard generation rule, and
// the inactive verification 2. The rule marks no leading action, so both lead in turn,
// and the leading action acts unfavourably. Eurocode: G 1.35 / 1.0 with ψ 1; Q γ 1.5
// with ψ 1.0 leading and ψ0 0.7 accompanying (1.5 x 0.7 = 1.05), favourable 0.
//   G leads: (G 2, Q 1) and (G 2, Q 2); Q leads: (G 1, Q 2) and (G 2, Q 2).
TEST_F(NchwProbe, SampleFile) {
    int status = -1;
    const std::string out = Run(J7_TEST_DATA_DIR "/nchw_probe_host.txt", &status);
    EXPECT_EQ(status, 0);
    j7test::Expect_Golden_File(out, J7_TEST_DATA_DIR "/nchw_probe_host.out");
    EXPECT_EQ(out,
              "model: 2 actions, 0 folders, 2 load cases, 0 imperfections, 2 verifications\n"
              "verification 1 rule 1: 4 collectives\n"
              "  1: 1*1.350\n"
              "  2: 1*1.350 2*1.050\n"
              "  3: 1*1.000 2*1.500\n"
              "  4: 1*1.350 2*1.500\n");
}

// Writes the sample file from a model made here (J7_WRITE_GOLDEN=1 rewrites it).
TEST_F(NchwProbe, SampleFileIsWhatTheSectionsWrite) {
    ASSERT_EQ(Read_Nachweis_Def(), 1);
    EINW_DATA* g = F::Action("G", EINW_KIND_STAENDIG, 11);
    EINW_DATA* q = F::Action("Q", EINW_KIND_VERAENDERLICH, 1);
    F::Case("Eigengewicht", g, nullptr);
    F::Case("Nutzlast", q, nullptr);
    for (int n = 1; n <= 2; ++n) {
        NCHW_DATA* v = New_Nachweis();
        std::snprintf(v->name, sizeof v->name, "%-50s", n == 1 ? "Tragfaehigkeit" : "inaktiv");
        v->number = n;
        v->active = n == 1 ? 1 : 0;
        v->typ = Find_Nachweis_Typ(500);
        Build_Lastauswahl_Tables(0);
        ASSERT_NE(New_Standard_LkomGen(v), nullptr);
    }
    const std::string written = j7test::Written([](FILE* f) {
        Write_Einwirk_2003(f);
        Write_Nachweise_2003(f);
    });
    j7test::Expect_Golden_File(written, J7_TEST_DATA_DIR "/nchw_probe_host.txt");
}

// A timber host file written here (J7_WRITE_GOLDEN=1 rewrites it and the block): G
// (class 0), Q (category 1, class 3) and the special load S (class 4); verification 1
// (DIN 1052 timber) with a user rule, a collective and the standard generation rule,
// verification 2 (EC5 deflection) with a rule and parts B and C, verification 3
// inactive. The block after the model line is that of the library's writers, whose
// lines the writer tests derive one by one.
TEST_F(NchwProbe, ExportOfATimberHostFile) {
    ASSERT_EQ(Read_Nachweis_Def(), 1);
    EINW_DATA* g = F::Action("G", EINW_KIND_STAENDIG, 11);
    EINW_DATA* q = F::Action("Q", EINW_KIND_VERAENDERLICH, 1);
    EINW_DATA* s = F::Action("S", EINW_KIND_SONDERLAST, 0);
    const int kleds[3] = {0, 3, 4};
    EINW_DATA* actions[3] = {g, q, s};
    for (int i = 0; i < 3; ++i) {
        actions[i]->kled_auto = 0;
        actions[i]->kled = kleds[i];
    }
    F::Case("Eigengewicht", g, nullptr);
    F::Case("Nutzlast", q, nullptr);
    F::Case("Anprall", s, nullptr);
    Build_Lastauswahl_Tables(0);
    const int types[3] = {121, 222, 500};
    const char* names[3] = {"Holz DIN", "Durchbiegung EC5", "inaktiv"};
    for (int n = 1; n <= 3; ++n) {
        NCHW_DATA* v = New_Nachweis();
        std::snprintf(v->name, sizeof v->name, "%-50s", names[n - 1]);
        v->number = n;
        v->active = n < 3 ? 1 : 0;
        v->typ = Find_Nachweis_Typ(types[n - 1]);
        v->tree_state = 2;
        for (int i = 0; i < NCHW_BUTTON_SLOTS; ++i) v->option_value[i] = v->typ->buttons[i].preset;
        NCHW_EXTR* e = New_Extr(v);
        std::snprintf(e->name, sizeof e->name, "%-30s", "Regel");
        e->number = 1;
        e->standard = 2;
        e->rule = e->rule_default = NCHW_RULE_EUROCODE;
        e->kind = e->kind_default = NCHW_KIND_ULTIMATE;
        e->n_rows = 3;
        e->rows = static_cast<NCHW_EXTR_ROW*>(std::calloc(3, sizeof(NCHW_EXTR_ROW)));
        e->rows[0] = {1, 1.0, 1.0, 1.35, 1.0};
        e->rows[1] = {2, 1.0, 0.7, 1.5, 0.0};
        e->rows[2] = {3, 1.0, 1.0, 1.0, 1.0};
        ++v->n_extr;
        if (n != 1) continue;
        NCHW_LKOM* k = New_Lkom(v);
        std::snprintf(k->name, sizeof k->name, "%-30s", "Kollektiv");
        k->number = 1;
        k->owner = v;
        k->rule = k->rule_default = NCHW_RULE_EUROCODE;
        k->n_rows = 2;
        k->rows = static_cast<NCHW_LKOM_ROW*>(std::calloc(2, sizeof(NCHW_LKOM_ROW)));
        k->rows[0] = {1, 1, 1.0, 1.35, 1.35};
        k->rows[1] = {2, 1, 1.0, 1.5, 1.5};
        ++v->n_lkom;
        ASSERT_NE(New_Standard_LkomGen(v), nullptr);
    }
    j7test::TempDir dir;
    const std::string path = dir.path() + "/holz.txt";
    const std::string written = j7test::Written([](FILE* f) {
        Write_Einwirk_2003(f);
        Write_Nachweise_2003(f);
    });
    j7test::Expect_Golden_File(written, J7_TEST_DATA_DIR "/nchw_probe_holz.txt");
    int status = -1;
    std::string arg = J7_TEST_DATA_DIR "/nchw_probe_holz.txt";
    char name[] = "nchw_probe";
    char option[] = "--export";
    char* argv[] = {name, option, arg.data(), nullptr};
    const std::string out = j7test::Written([&](FILE* f) { status = Nchw_Probe(3, argv, f); });
    EXPECT_EQ(status, 0);
    j7test::Expect_Golden_File(out, J7_TEST_DATA_DIR "/nchw_probe_holz_export.out");
    EXPECT_EQ(out.rfind("model: 3 actions, 0 folders, 3 load cases, 0 imperfections, 3 verifications\n\n#NACHWEISE\n", 0),
              0u);
}

// The same file with every line ended with CR LF (as written on Windows) gives the
// same output.
TEST_F(NchwProbe, SampleFileWithCrLf) {
    j7test::TempDir dir;
    const std::string crlf = dir.file("host.txt");
    ASSERT_TRUE(j7test::Write_File(
        crlf, With_Line_End(j7test::Read_File(J7_TEST_DATA_DIR "/nchw_probe_host.txt"), LINE_END::crlf)));
    int status = -1;
    const std::string out = Run(crlf, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, j7test::Read_File(J7_TEST_DATA_DIR "/nchw_probe_host.out"));
}

TEST_F(NchwProbe, Failures) {
    int status = -1;
    std::string err;
    EXPECT_EQ(Run(J7_TEST_DATA_DIR "/no_such_file.txt", &status, &err), "");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    j7test::TempDir empty;
    Set_CurOb_Privat_Datapath(empty.path().c_str());
    EXPECT_EQ(Run(J7_TEST_DATA_DIR "/nchw_probe_host.txt", &status, &err), "");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    char name[] = "nchw_probe";
    char* argv[] = {name, nullptr};
    testing::internal::CaptureStderr();
    EXPECT_EQ(Nchw_Probe(1, argv, stdout), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "usage: nchw_probe [--export] [--print] HOSTFILE\n");
}

} // namespace

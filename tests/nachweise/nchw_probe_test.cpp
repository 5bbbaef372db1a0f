// The probe on host data files: the sample file of the repository and files written here.
#include <gtest/gtest.h>

#include <string>

#include "einw_model_fixture.h"
#include "einwirk_2003.h"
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
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "usage: nchw_probe HOSTFILE\n");
}

} // namespace

// Both managers on the sample host file as a Windows program writes it (every line
// ended with CR LF): read like the same file with LF, ended without a change it stays
// byte for byte, a change writes the whole file with CR LF, and the other manager then
// reads it without a word. The bytes of the files are compared.
#include <algorithm>
#include <functional>

#include "einw_config.h"
#include "einw_host_run.h"
#include "einw_manager.h"
#include "einwirk_2003.h"
#include "einwirk_state_args.h"
#include "host_read_state.h"
#include "line_ends.h"
#include "nachweise_2003.h"
#include "nachweise_state_args.h"
#include "nchw_host.h"
#include "nchw_sheet_fixture.h"
#include "section_files.h"

namespace {

std::string Written_By(const std::function<void(std::FILE*)>& write) { return nchwtest::Written(write); }

// What the programs took from a file: the actions, the verifications with their
// settings and both configurations, as the writers give them.
std::string Models_Text() {
    EINW_CONFIG einw{};
    Get_Einw_Config(&einw);
    NCHW_CONFIG nchw{};
    Get_Nchw_Config(&nchw);
    return Written_By([&](std::FILE* f) {
        Write_Einwirk_2003(f);
        Write_Einwirk_State(f, &einw);
        Write_Nachweise_2003_As_They_Stand(f);
        Write_Nachweise_State(f, &nchw);
    });
}

// Every line feed of the bytes has its carriage return.
bool All_Lines_End_With_Cr_Lf(const std::string& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
    return std::count(bytes.begin(), bytes.end(), '\n') > 0;
}

class HostLineEnds : public NchwSheetFresh {
protected:
    j7test::TempDir dir;
    std::string file;
    std::string lf;    // the sample as shipped
    std::string crlf;  // the same, every line ended with CR LF
    HOST_READ_STATE start{};

    void SetUp() override {
        NchwSheetFresh::SetUp();
        Use_Shipped_Types();
        start = Host_Read_State();
        file = dir.file("Einwirkungen.dat");
        lf = j7test::Read_File(J7_SOURCE_DIR "/data/sample/Einwirkungen.dat");
        ASSERT_EQ(lf.find('\r'), std::string::npos);
        crlf = With_Line_End(lf, LINE_END::crlf);
    }
    void TearDown() override {
        Fresh();
        NchwSheetFresh::TearDown();
    }
    void Fresh() {
        Free_All_Nachweise();
        Free_All_Einwirkungen();
        Restore_Host_Read_State(start);
    }

    struct Program {
        const char* name;
        std::function<int(const char*)> run;
        int end;                    // the code that leaves the manager to save
        std::function<void()> edit;  // a change of the user's
    };
    static std::vector<Program> Programs() {
        return {
            {"j7-einw", Einw_Host_Run, EINW_MGR_END, [] { Set_Altgroup_Text(7, "Verkehr"); }},
            {"j7-nachweise", Nchw_Host_Run, 11,
             [] {
                 Copy_String_Bounded(Nchw_Liste.first->name, "Tragwerk", sizeof Nchw_Liste.first->name);
                 Pad_To_Length(Nchw_Liste.first->name, NCHW_NAME_LEN);
             }},
        };
    }

    // Runs the program on the bytes as the file: the models as it shows them (taken when
    // the manager is left), the edit made, if any. Returns the run's result.
    int Run(const Program& p, const std::string& bytes, std::string* models, bool edit) {
        Fresh();
        EXPECT_TRUE(j7test::Write_File(file, bytes));
        const std::function<void()> change = edit ? p.edit : nullptr;
        const int end = p.end;
        platform::Script_Sheet_Turn([models, change, end] {
            *models = Models_Text();
            if (change) change();
            return end;
        });
        platform::Clear_Recorded_Calls();
        return p.run(file.c_str());
    }

    static bool Asked_Or_Told() {
        return !platform::Recorded_Calls_Of("Answer_is_Yes").empty() || !platform::Recorded_Calls_Of("Draw_Message").empty();
    }
};

// Opened without a word, every value as in the sample with LF (the snow's ψ0 of the
// standard rule, 0.70, among them); ended without a change, the file stays as it was.
TEST_F(HostLineEnds, BothManagersReadTheWindowsSampleAsTheSampleAndWriteNothingUnchanged) {
    for (const Program& p : Programs()) {
        SCOPED_TRACE(p.name);
        std::string from_lf, from_crlf;
        ASSERT_EQ(Run(p, lf, &from_lf, false), 0);
        ASSERT_FALSE(Asked_Or_Told());
        ASSERT_EQ(Run(p, crlf, &from_crlf, false), 0);
        EXPECT_FALSE(Asked_Or_Told());
        EXPECT_EQ(from_crlf, from_lf);
        EXPECT_EQ(j7test::Read_File(file), crlf);
        // Row 2 of the standard rule (its rows name actions): action 2 "Nutzlast Wohnen",
        // category 1, with ψ0 = 0.70 of imposed loads in residential areas.
        EXPECT_NE(from_crlf.find("          2 1.000000 0.700000 1.500000 0.000000\n"), std::string::npos);
        // The timber settings' line as the sample holds it (kmod 0.60 ... 1.10).
        EXPECT_NE(from_crlf.find("Holz: 0 1 1 1 1.30 1.30 1.00 0.60 0.60 0.70 0.80 0.90 1.10\n"), std::string::npos);
        EXPECT_NE(from_crlf.find("\xAEnachweis.def\xAF"), std::string::npos);
    }
}

// A change writes the whole file with CR LF: the program's own sections and the others'
// alike, the bytes of the same change made to the sample with LF, each line feed with
// its carriage return. The other manager then opens it without a word and, ended
// without a change, leaves it as it is.
TEST_F(HostLineEnds, AChangeWritesTheWholeFileWithCrLfAndTheOtherManagerReadsIt) {
    const std::vector<Program> programs = Programs();
    for (size_t i = 0; i < programs.size(); ++i) {
        const Program& p = programs[i];
        const Program& other = programs[1 - i];
        SCOPED_TRACE(p.name);
        std::string models;
        ASSERT_EQ(Run(p, lf, &models, true), 0);
        const std::string expected_lf = j7test::Read_File(file);
        ASSERT_NE(expected_lf, lf);

        ASSERT_EQ(Run(p, crlf, &models, true), 0);
        EXPECT_FALSE(Asked_Or_Told());
        const std::string written = j7test::Read_File(file);
        EXPECT_TRUE(All_Lines_End_With_Cr_Lf(written));
        EXPECT_EQ(written, With_Line_End(expected_lf, LINE_END::crlf));

        std::string seen_by_other, seen_in_lf;
        ASSERT_EQ(Run(other, expected_lf, &seen_in_lf, false), 0);
        ASSERT_EQ(Run(other, written, &seen_by_other, false), 0);
        EXPECT_FALSE(Asked_Or_Told());
        EXPECT_EQ(seen_by_other, seen_in_lf);
        EXPECT_EQ(j7test::Read_File(file), written);
    }
}

// A file whose lines end both ways: the program's own sections end every line as their
// keyword lines did (new ones as the first section in the file), every other byte stays
// as read. Here the actions' part of the sample ends its lines one way, the
// verifications' part the other.
TEST_F(HostLineEnds, InAFileWithMixedLineEndsEachOwnSectionKeepsItsLineEnd) {
    const Program p = Programs()[0];
    std::string models;
    ASSERT_EQ(Run(p, lf, &models, true), 0);
    const std::string expected_lf = j7test::Read_File(file);
    const size_t split = lf.find("NACHWEISE-2003");
    const size_t split_written = expected_lf.find("NACHWEISE-2003");
    const std::string actions = lf.substr(0, split), verifications = lf.substr(split);
    const std::string actions_written = expected_lf.substr(0, split_written);
    ASSERT_EQ(expected_lf.substr(split_written), verifications);

    ASSERT_EQ(Run(p, With_Line_End(actions, LINE_END::crlf) + verifications, &models, true), 0);
    EXPECT_FALSE(Asked_Or_Told());
    EXPECT_EQ(j7test::Read_File(file), With_Line_End(actions_written, LINE_END::crlf) + verifications);

    ASSERT_EQ(Run(p, actions + With_Line_End(verifications, LINE_END::crlf), &models, true), 0);
    EXPECT_FALSE(Asked_Or_Told());
    EXPECT_EQ(j7test::Read_File(file), actions_written + With_Line_End(verifications, LINE_END::crlf));
}

} // namespace

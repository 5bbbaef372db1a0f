#pragma once
// Both managers run on the sample host file (data/sample/Einwirkungen.dat) or a file made
// from it, each run ended as a person ends it, with or without a change of the user's.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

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

// What the programs took from a file: the actions, the verifications with their
// settings and both configurations, as the writers give them.
inline std::string Models_Text() {
    EINW_CONFIG einw{};
    Get_Einw_Config(&einw);
    NCHW_CONFIG nchw{};
    Get_Nchw_Config(&nchw);
    return nchwtest::Written([&](std::FILE* f) {
        Write_Einwirk_2003(f);
        Write_Einwirk_State(f, &einw);
        Write_Nachweise_2003_As_They_Stand(f);
        Write_Nachweise_State(f, &nchw);
    });
}

// Every line feed of the bytes has its carriage return.
inline bool All_Lines_End_With_Cr_Lf(const std::string& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
    return std::count(bytes.begin(), bytes.end(), '\n') > 0;
}

class HostSample : public NchwSheetFresh {
protected:
    j7test::TempDir dir;
    std::string file;
    std::string lf;    // the sample as shipped
    std::string crlf;  // the same, every line ended with CR LF (line_ends.h)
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

    // The lines of every question and message box since the record was cleared.
    static std::vector<std::string> Told_Lines() {
        std::vector<std::string> out;
        for (const auto& c : platform::Recorded_Calls_Of("Answer_is_Yes"))
            out.insert(out.end(), c.args.begin() + (c.args.empty() ? 0 : 1), c.args.end());
        for (const auto& c : platform::Recorded_Calls_Of("Draw_Message")) out.insert(out.end(), c.args.begin(), c.args.end());
        return out;
    }

    static bool Asked_Or_Told() {
        return !platform::Recorded_Calls_Of("Answer_is_Yes").empty() || !platform::Recorded_Calls_Of("Draw_Message").empty();
    }
};

#pragma once
// A program folder (EXEC) and a temporary folder (TEMP) of their own, with fake tool
// programs: small shell scripts that record their arguments into TEMP and, when the
// test left a canned answer there, hand it over as the tool's answer file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "message_window.h"
#include "platform_record.h"
#include "section_force_import.h"
#include "test_support.h"

namespace toolstest {

class Tools : public ::testing::Test {
protected:
    void SetUp() override {
        exec = root.file("exec");
        temp = root.file("temp");
        std::filesystem::create_directories(exec);
        std::filesystem::create_directories(temp);
        exec_env = std::make_unique<j7test::ScopedEnv>("EXEC", exec.c_str());
        temp_env = std::make_unique<j7test::ScopedEnv>("TEMP", temp.c_str());
        Reset();
    }
    void TearDown() override {
        Reset();
        temp_env.reset();
        exec_env.reset();
    }
    static void Reset() {
        Reset_Section_Force_Import();
        platform::Clear_Recorded_Calls();
        platform::Clear_Scripted_Answers();
        Init_Message();
    }

    // An executable script in EXEC.
    void Tool(const std::string& name, const std::string& body) {
        const std::string path = exec + "/" + name;
        ASSERT_TRUE(j7test::Write_File(path, "#!/bin/sh\n" + body));
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    // A tool that records its arguments into TEMP/<record> one a line and copies
    // TEMP/<canned>, when there, to TEMP/<answer>.
    void Answering_Tool(const std::string& name, const std::string& record, const std::string& canned,
                        const std::string& answer) {
        Tool(name, "printf '%s\\n' \"$@\" > \"$TEMP/" + record + "\"\n[ -f \"$TEMP/" + canned + "\" ] && cp \"$TEMP/" +
                       canned + "\" \"$TEMP/" + answer + "\"\nexit 0\n");
    }
    // The component selection: records kavrolex.args, answers kavrolex.canned.
    void Component_Tool() { Answering_Tool("Kavrolex.exe", "kavrolex.args", "kavrolex.canned", "Kavrolex.tmp"); }
    // The archiver: records 7za.args, prints a line, exits with the code in TEMP/7za.code
    // (0 without) and, with 0, writes the member into the -o folder.
    void Archiver() {
        Tool("7za",
             "printf '%s\\n' \"$@\" > \"$TEMP/7za.args\"\n"
             "echo '7-Zip (a) fake archiver'\n"
             "code=0; [ -f \"$TEMP/7za.code\" ] && code=$(cat \"$TEMP/7za.code\")\n"
             "out=.; for a in \"$@\"; do case \"$a\" in -o*) out=\"${a#-o}\";; esac; done\n"
             "[ \"$code\" = 0 ] && echo \"member $3 of $2\" > \"$out/$3\"\n"
             "exit $code\n");
    }
    // The section-force tool: records quorvex.args, keeps a copy of the exchange file it
    // was given (quorvex.exchange), answers quorvex.canned.
    void Section_Force_Tool() {
        Tool("Quorvex.exe", "printf '%s\\n' \"$@\" > \"$TEMP/quorvex.args\"\n"
                            "[ -f \"$1\" ] && cp \"$1\" \"$TEMP/quorvex.exchange\"\n"
                            "[ -f \"$TEMP/quorvex.canned\" ] && cp \"$TEMP/quorvex.canned\" \"$TEMP/Quorvex.res\"\n"
                            "exit 0\n");
    }

    std::string Temp_File(const std::string& name) const { return j7test::Read_File(temp + "/" + name); }
    bool Temp_Exists(const std::string& name) const { return std::filesystem::exists(temp + "/" + name); }
    void Put_Temp(const std::string& name, const std::string& bytes) const {
        ASSERT_TRUE(j7test::Write_File(temp + "/" + name, bytes));
    }
    // The arguments a tool recorded, one a line.
    std::string Args(const std::string& record) const { return Temp_File(record); }
    static std::vector<std::string> Message_Lines() { return platform::Current_Message().lines; }

    j7test::TempDir root;
    std::string exec, temp;
    std::unique_ptr<j7test::ScopedEnv> exec_env, temp_env;
};

inline std::string Q(const std::string& text) { return "\xAE" + text + "\xAF"; }

} // namespace toolstest

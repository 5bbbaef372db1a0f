#include "fresh_state.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "hang_watch.h"
#include "module_state.h"
#include "platform_record.h"

namespace j7test {
namespace {

std::vector<Reset_Function>& Resets() {
    static std::vector<Reset_Function> resets;
    return resets;
}

class Fresh_State_Listener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Reset_Fresh_State(); }
};

std::string Name_Of(const ::testing::TestInfo& info) {
    return std::string(info.test_suite_name()) + "." + info.name();
}

// Each case is a step of the hang watch, and so is the way from one case to the next.
class Hang_Step_Listener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& info) override { Hang_Step(Name_Of(info)); }
    void OnTestEnd(const ::testing::TestInfo& info) override { Hang_Step("the way on after " + Name_Of(info)); }
};

// Wildcard match of the test filter: '*' any run, '?' one character.
bool Matches(const char* pattern, const char* name) {
    if (*pattern == '\0') return *name == '\0';
    if (*pattern == '*') return Matches(pattern + 1, name) || (*name && Matches(pattern, name + 1));
    if (*name == '\0') return false;
    return (*pattern == '?' || *pattern == *name) && Matches(pattern + 1, name + 1);
}

// name matches one of the ':'-separated patterns.
bool Matches_Any(const std::string& patterns, const std::string& name) {
    std::size_t start = 0;
    while (start <= patterns.size()) {
        std::size_t end = patterns.find(':', start);
        if (end == std::string::npos) end = patterns.size();
        if (Matches(patterns.substr(start, end - start).c_str(), name.c_str())) return true;
        start = end + 1;
    }
    return false;
}

// Every case that the test filter selects (the filter's own syntax: positive patterns,
// then '-' and negative ones), disabled cases left out, as "Suite.Name".
std::vector<std::string> Selected_Cases() {
    const std::string filter = ::testing::GTEST_FLAG(filter);
    const std::size_t dash = filter.find('-');
    std::string positive = filter.substr(0, dash);
    const std::string negative = dash == std::string::npos ? std::string() : filter.substr(dash + 1);
    if (positive.empty()) positive = "*";
    std::vector<std::string> names;
    const auto* unit = ::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit->total_test_suite_count(); ++i) {
        const auto* suite = unit->GetTestSuite(i);
        for (int j = 0; j < suite->total_test_count(); ++j) {
            const auto* info = suite->GetTestInfo(j);
            const std::string name = std::string(suite->name()) + "." + info->name();
            const bool disabled = name.rfind("DISABLED_", 0) == 0 || name.find(".DISABLED_") != std::string::npos;
            if (disabled && !::testing::GTEST_FLAG(also_run_disabled_tests)) continue;
            if (Matches_Any(positive, name) && !(negative.size() && Matches_Any(negative, name)))
                names.push_back(name);
        }
    }
    return names;
}

int Run_Each_Case_In_Own_Process() {
    const std::vector<std::string> cases = Selected_Cases();
    std::vector<std::string> failed;
    // The children are watched from here: a child forked while the watch's thread held
    // a lock would keep it held.
    Stop_Hang_Watch();
    for (const std::string& name : cases) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) {
            std::perror("fork");
            return 1;
        }
        if (child == 0) {
            ::testing::GTEST_FLAG(filter) = name;
            std::exit(RUN_ALL_TESTS());
        }
        int status = 0;
        const bool ended = Wait_For_Step_In_Child(child, name, &status);
        if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) failed.push_back(name);
    }
    std::printf("[==========] %zu test cases ran, each in its own process.\n", cases.size());
    if (failed.empty()) {
        std::printf("[  PASSED  ] %zu tests.\n", cases.size());
        return 0;
    }
    std::printf("[  FAILED  ] %zu tests, listed below:\n", failed.size());
    for (const std::string& name : failed) std::printf("[  FAILED  ] %s\n", name.c_str());
    return 1;
}

} // namespace

bool On_Each_Test(Reset_Function reset) {
    Resets().push_back(reset);
    return true;
}

void Reset_Fresh_State() {
    Reset_Module_States();
    for (Reset_Function reset : Resets()) reset();
    platform::Set_Test_Mode(true);
    platform::Clear_Recorded_Calls();
    platform::Clear_Scripted_Answers();
}

int Run_Tests() {
    // A sheet that asks the test mode a question no case answered fails that case.
    platform::Set_Test_Failure_Reporter([](const std::string& message) { ADD_FAILURE() << message; });
    const char* own = std::getenv("J7_TEST_EACH_CASE_IN_OWN_PROCESS");
    const bool listing = ::testing::GTEST_FLAG(list_tests);
    if (own && std::string(own) == "1" && !listing) return Run_Each_Case_In_Own_Process();
    ::testing::UnitTest::GetInstance()->listeners().Append(new Fresh_State_Listener);
    ::testing::UnitTest::GetInstance()->listeners().Append(new Hang_Step_Listener);
    return RUN_ALL_TESTS();
}

} // namespace j7test

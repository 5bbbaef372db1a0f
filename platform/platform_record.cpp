/*
 * Keeps the test mode flag, the recorded calls, the scripted answers and the failure reporter in
 * one process-wide object reached through recorder(). Calls form a single list in the order they
 * were made; answers wait in one queue per name and are taken first in, first out. Only recording
 * depends on the test mode: answers can be queued and taken without it.
 */
#include "platform_record.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>

#include "prop_sheet_state.h"

namespace platform {
namespace {

struct Recorder {
    bool test_mode = false;
    std::vector<Recorded_Call> calls;
    std::map<std::string, std::deque<int>> answers;
    std::function<void(const std::string&)> failure_reporter;
};

Recorder& recorder() {
    static Recorder r;
    return r;
}

} // namespace

void Set_Test_Mode(bool on) { recorder().test_mode = on; }
bool Test_Mode() { return recorder().test_mode; }

void Record_Call(const std::string& name, std::vector<std::string> args) {
    if (!recorder().test_mode) return;
    recorder().calls.push_back({name, std::move(args)});
}

// This is the live list: later calls and Clear_Recorded_Calls change it under the caller, while
// Recorded_Calls_Of hands out copies.
const std::vector<Recorded_Call>& Recorded_Calls() { return recorder().calls; }

std::vector<Recorded_Call> Recorded_Calls_Of(const std::string& name) {
    std::vector<Recorded_Call> out;
    for (const auto& c : recorder().calls)
        if (c.name == name) out.push_back(c);
    return out;
}

void Clear_Recorded_Calls() { recorder().calls.clear(); }

void Script_Answer(const std::string& name, int answer) { recorder().answers[name].push_back(answer); }

std::optional<int> Take_Scripted_Answer(const std::string& name) {
    auto it = recorder().answers.find(name);
    // A drained queue stays in the map, so a known name can also be without an answer.
    if (it == recorder().answers.end() || it->second.empty()) return std::nullopt;
    int a = it->second.front();
    it->second.pop_front();
    return a;
}

int Require_Scripted_Answer(const std::string& name) {
    if (auto a = Take_Scripted_Answer(name)) return *a;
    std::fprintf(stderr, "platform test mode: no scripted answer for modal call %s\n", name.c_str());
    std::fflush(stderr);
    std::abort();
}

void Clear_Scripted_Answers() {
    recorder().answers.clear();
    Drop_Sheet_Turns();
}

void Report_Test_Failure(const std::string& message) {
    if (recorder().failure_reporter) {
        recorder().failure_reporter(message);
        return;
    }
    std::fprintf(stderr, "platform test mode: %s\n", message.c_str());
    std::fflush(stderr);
}

std::function<void(const std::string&)> Set_Test_Failure_Reporter(std::function<void(const std::string&)> reporter) {
    std::function<void(const std::string&)> old = std::move(recorder().failure_reporter);
    // The assignment also gives the moved-from function a defined state again.
    recorder().failure_reporter = std::move(reporter);
    return old;
}

std::string Arg(int value) { return std::to_string(value); }

std::string Arg(double value) {
    char text[64];
    // %g keeps six significant digits: 0.1234567 is recorded as 0.123457, so expected texts must
    // be rounded alike.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The test comes first because a std::string must not be built from a null pointer.
std::string Arg(const char* text) { return text ? std::string(text) : std::string("(null)"); }

} // namespace platform

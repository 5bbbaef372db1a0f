#pragma once
// Recording test mode of the platform layer.
//
// In test mode every stand-in records its call (name and arguments as text), and a
// stand-in that would wait for a person takes its answer from a script instead. A
// modal call without a scripted answer ends the test process at once with a message
// on stderr, so that no test ever waits for a person; a property sheet instead
// reports a test failure and ends with its cancel code (Report_Test_Failure).
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Recorded_Call {
    std::string name;
    std::vector<std::string> args;
};

void Set_Test_Mode(bool on);
bool Test_Mode();

// Appends a call to the record (only in test mode).
void Record_Call(const std::string& name, std::vector<std::string> args = {});
const std::vector<Recorded_Call>& Recorded_Calls();
// The recorded calls of one name, in order.
std::vector<Recorded_Call> Recorded_Calls_Of(const std::string& name);
void Clear_Recorded_Calls();

// Queues an answer for the next call of the named stand-in.
void Script_Answer(const std::string& name, int answer);
// Takes the next queued answer for the named stand-in, if any.
std::optional<int> Take_Scripted_Answer(const std::string& name);
// Takes the next queued answer; without one, ends the process (test mode only).
int Require_Scripted_Answer(const std::string& name);
// Drops every queued answer and every queued sheet turn.
void Clear_Scripted_Answers();

// Reports a fault of the running test (the test mains install a reporter that fails
// the running case); without a reporter the message goes to stderr.
void Report_Test_Failure(const std::string& message);
// Installs the reporter (an empty function takes it away); returns the previous one.
std::function<void(const std::string&)> Set_Test_Failure_Reporter(std::function<void(const std::string&)> reporter);

// Argument texts of a record: integers in decimal, numbers as %g, texts as they are,
// "(null)" for a null text.
std::string Arg(int value);
std::string Arg(double value);
std::string Arg(const char* text);

} // namespace platform

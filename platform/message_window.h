#pragma once
// The environment's message window: a box of text lines with an optional symbol,
// shown with an OK button (Draw_Message), shown without waiting (Show_Message, closed
// by Quit_Message), or asked as a yes/no question (Answer_is_Yes). PrintMessage shows
// one text at once.
//
// In the recording test mode every call is recorded; Draw_Message returns at once and
// Answer_is_Yes takes its answer from the script (platform::Script_Answer
// ("Answer_is_Yes", 1)); without a scripted answer the question ends the test process.
// Outside the test mode the window side installs its handlers
// (Set_Message_Window_Handlers); without them every text goes to the console and a
// question takes its default answer.
#include <functional>
#include <string>
#include <vector>

// One text in the message window (printf-style; pass "%s" for plain text).
void PrintMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Starts a new message: no lines, no title, no symbol.
void Init_Message();
// Title of the message started last.
void Set_Message_Title(const char* title);
// Appends one line (printf-style; pass "%s" for plain text).
void Fill_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Symbol of the message (0 question, 1 information, 2 warning, 3 stop, others none)
// and three layout values of the environment, recorded and otherwise unused here.
void Set_Message_Symbol(int symbol, int a, int b, int c);
// Shows the message and waits until it is acknowledged; returns 1.
int Draw_Message();
// Shows the message without waiting; it stays until Quit_Message.
void Show_Message();
void Quit_Message();
// Asks the message as a yes/no question; non-zero for yes. default_yes non-zero makes
// yes the default button.
int Answer_is_Yes(int default_yes);

namespace platform {

// The message as it stands: what the window side shows.
struct Message_Box {
    std::string title;              // core 8-bit text
    std::vector<std::string> lines; // core 8-bit texts
    int symbol = -1;
};

// The message started last (Init_Message .. Fill_Message).
const Message_Box& Current_Message();

struct Message_Window_Handlers {
    std::function<void(const std::string& text)> print;  // PrintMessage
    std::function<int(const Message_Box&)> draw;         // Draw_Message, modal
    std::function<void(const Message_Box&)> show;        // Show_Message, modeless
    std::function<void()> quit;                          // Quit_Message
    std::function<int(const Message_Box&, int default_yes)> ask; // Answer_is_Yes
};

// Installed by the window side; an empty function falls back to the console.
void Set_Message_Window_Handlers(Message_Window_Handlers handlers);

} // namespace platform

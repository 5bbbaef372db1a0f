/*
 * Builds one message from separate calls and shows it through the window side's handlers or on the
 * console. Init_Message empties the shared box, the title, line and symbol calls fill it, and
 * Draw_Message, Show_Message or Answer_is_Yes hand it on. PrintMessage bypasses the box. Each of
 * these calls is recorded before it acts; in the test mode no handler is called.
 */
#include "message_window.h"

#include <cstdarg>
#include <cstdio>

#include "platform_record.h"

namespace {

struct MessageWindowState {
    platform::Message_Box box;
    platform::Message_Window_Handlers handlers;
};

MessageWindowState& message_state() {
    static MessageWindowState s;
    return s;
}

// Formats in two passes: the first only measures, the second writes. Measuring uses up a va_list,
// so it works on a copy. "%d mm" with 25 measures 5, gets a buffer of 6 for the closing null and
// is cut back to 5. Empty output and a format error both give an empty string.
std::string Format(const char* format, va_list args) {
    if (!format) return {};
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return {};
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<size_t>(n));
    return out;
}

// The message as console lines, for a program without a window.
void Console_Box(const platform::Message_Box& box) {
    if (!box.title.empty()) std::printf("%s\n", box.title.c_str());
    for (const auto& line : box.lines) std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Holds only the lines; title and symbol are in the record through their own calls.
std::vector<std::string> Box_Record(const platform::Message_Box& box) {
    std::vector<std::string> args;
    args.reserve(box.lines.size());
    for (const auto& line : box.lines) args.push_back(line);
    return args;
}

} // namespace

void PrintMessage(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = Format(format, args);
    va_end(args);
    platform::Record_Call("PrintMessage", {text});
    if (platform::Test_Mode()) return;
    if (message_state().handlers.print) {
        message_state().handlers.print(text);
        return;
    }
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

void Init_Message() {
    platform::Record_Call("Init_Message");
    // Only the box starts over; the installed handlers stay.
    message_state().box = {};
}

void Set_Message_Title(const char* title) {
    std::string t = title ? title : "";
    platform::Record_Call("Set_Message_Title", {t});
    message_state().box.title = t;
}

void Fill_Message(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = Format(format, args);
    va_end(args);
    platform::Record_Call("Fill_Message", {text});
    message_state().box.lines.push_back(std::move(text));
}

void Set_Message_Symbol(int symbol, int a, int b, int c) {
    platform::Record_Call("Set_Message_Symbol",
                          {std::to_string(symbol), std::to_string(a), std::to_string(b), std::to_string(c)});
    message_state().box.symbol = symbol;
}

int Draw_Message() {
    platform::Record_Call("Draw_Message", Box_Record(message_state().box));
    // A test may script another result; without one the call counts as acknowledged.
    if (platform::Test_Mode()) return platform::Take_Scripted_Answer("Draw_Message").value_or(1);
    if (message_state().handlers.draw) return message_state().handlers.draw(message_state().box);
    Console_Box(message_state().box);
    return 1;
}

void Show_Message() {
    platform::Record_Call("Show_Message", Box_Record(message_state().box));
    if (platform::Test_Mode()) return;
    if (message_state().handlers.show) {
        message_state().handlers.show(message_state().box);
        return;
    }
    Console_Box(message_state().box);
}

// The box keeps its text; only Init_Message empties it.
void Quit_Message() {
    platform::Record_Call("Quit_Message");
    if (platform::Test_Mode()) return;
    if (message_state().handlers.quit) message_state().handlers.quit();
}

int Answer_is_Yes(int default_yes) {
    std::vector<std::string> args = Box_Record(message_state().box);
    args.insert(args.begin(), std::to_string(default_yes));
    platform::Record_Call("Answer_is_Yes", std::move(args));
    if (platform::Test_Mode()) return platform::Require_Scripted_Answer("Answer_is_Yes");
    if (message_state().handlers.ask) return message_state().handlers.ask(message_state().box, default_yes);
    // No window and nobody to ask: the default answer stands, and the console says so.
    Console_Box(message_state().box);
    std::printf("-> %s\n", default_yes ? "Ja" : "Nein");
    std::fflush(stdout);
    return default_yes ? 1 : 0;
}

namespace platform {

// Refers to the live box, so later calls change what the caller sees.
const Message_Box& Current_Message() { return message_state().box; }

void Set_Message_Window_Handlers(Message_Window_Handlers handlers) { message_state().handlers = std::move(handlers); }

} // namespace platform

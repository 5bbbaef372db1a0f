/*
 * Keeps one help file path and one handler in a shared static state. Both public calls are
 * recorded first; a topic then goes to the handler together with the path registered by then,
 * which is empty if none was.
 */
#include "helpview.h"

#include "paths.h"
#include "platform_record.h"

namespace {
struct HelpState {
    std::string file;
    std::function<void(const std::string&, const std::string&)> handler;
};
HelpState& help_state() {
    static HelpState s;
    return s;
}
} // namespace

void Init_Helpview(const char* path, const char* file) {
    platform::Record_Call("Init_Helpview", {path ? path : "(null)", file ? file : "(null)"});
    help_state().file = platform::Path_Join(path ? path : "", file ? file : "");
}

void Helpview(const char* topic) {
    std::string t = topic ? topic : "";
    platform::Record_Call("Helpview", {t});
    // Recording comes before this exit, so in test mode the topic is still noted although no
    // handler runs.
    if (platform::Test_Mode()) return;
    if (help_state().handler) help_state().handler(help_state().file, t);
}

namespace platform {
std::string Help_File() { return help_state().file; }
void Set_Help_Handler(std::function<void(const std::string&, const std::string&)> handler) {
    help_state().handler = std::move(handler);
}
} // namespace platform

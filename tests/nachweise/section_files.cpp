#include "section_files.h"

#include "platform_record.h"

namespace nchwtest {

void Expect_Golden(const std::string& actual, const std::string& name) {
    j7test::Expect_Golden_File(actual, std::string(J7_TEST_DATA_DIR) + "/" + name);
}

std::string Q(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\xC2\xAB") == 0) {
            out.push_back('\xAE');
            ++i;
        } else if (text.compare(i, 2, "\xC2\xBB") == 0) {
            out.push_back('\xAF');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::vector<Shown_Message> Shown_Messages() {
    std::vector<Shown_Message> shown;
    std::string title;
    for (const platform::Recorded_Call& call : platform::Recorded_Calls()) {
        if (call.name == "Init_Message") title.clear();
        if (call.name == "Set_Message_Title" && !call.args.empty()) title = call.args[0];
        if (call.name == "Draw_Message") shown.push_back({title, call.args});
    }
    return shown;
}

} // namespace nchwtest

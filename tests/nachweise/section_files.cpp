/*
 * Runs a section through write, read and write again under a decimal-comma locale, hands text to
 * the golden file comparison, and pieces together drawn message boxes from the platform's call
 * record.
 */
#include "section_files.h"

#include <clocale>

#include "platform_record.h"

namespace nchwtest {

bool Round_Trip_Under_German_Locale(const std::function<std::string()>& write,
                                    const std::function<void(const std::string&)>& read, std::string* written,
                                    std::string* again) {
    // The locale is made once for the whole test executable.
    static const j7test::TempDir locales;
    static const bool available = j7test::Use_German_Locale(locales);
    // On false neither output string has been touched.
    if (!available || !std::setlocale(LC_ALL, "de_DE.UTF-8")) return false;
    *written = write();
    read(*written);
    *again = write();
    std::setlocale(LC_ALL, "C");
    return true;
}

void Expect_Golden(const std::string& actual, const std::string& name) {
    j7test::Expect_Golden_File(actual, std::string(J7_TEST_DATA_DIR) + "/" + name);
}

std::string Q(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Near the end compare sees only the one byte left, so a lone \xC2 is copied as it is. The
        // bytes C2 AB 41 C2 BB become AE 41 AF.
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
        // Clearing here keeps a box without a title from inheriting the previous one's.
        if (call.name == "Init_Message") title.clear();
        if (call.name == "Set_Message_Title" && !call.args.empty()) title = call.args[0];
        if (call.name == "Draw_Message") shown.push_back({title, call.args});
    }
    return shown;
}

} // namespace nchwtest

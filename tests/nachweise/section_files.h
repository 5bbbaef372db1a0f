#pragma once
// Files for the section tests: golden files under tests/nachweise/data, quoted names
// written readably, and the message boxes a test caused.
#include <functional>
#include <string>
#include <vector>

#include "test_support.h"

namespace nchwtest {

using j7test::Written;

// The file opened on the bytes, as the readers take it.
class Text_File {
public:
    explicit Text_File(const std::string& bytes) : file_(bytes) {}
    FILE* f() const { return file_.get(); }

private:
    j7test::TextFile file_;
};

// Under the German locale (decimal comma): the section as write gives it, and as write
// gives it again after read took it back. False when the locale is not there (the
// caller skips). The locale is "C" again afterwards.
bool Round_Trip_Under_German_Locale(const std::function<std::string()>& write,
                                    const std::function<void(const std::string&)>& read, std::string* written,
                                    std::string* again);

// Compares with the golden file data/<name> (rewritten with J7_WRITE_GOLDEN=1).
void Expect_Golden(const std::string& actual, const std::string& name);

// The text with "«" and "»" (UTF-8, readable in the tests) as the bytes 0xAE and 0xAF.
std::string Q(const std::string& text);

// A message box shown through the platform's message window (test mode record).
struct Shown_Message {
    std::string title;
    std::vector<std::string> lines;
};
// The message boxes drawn since the record was last cleared, in order.
std::vector<Shown_Message> Shown_Messages();

} // namespace nchwtest

#pragma once
// The annex store in the environment of a report test, and the golden files of the
// national-annex parameter prints.
#include <string>

#include "test_support.h"

namespace nadprint {

// Folders of the environment for the store: DATA with the annexes "Standard" and
// "Deutschland" as the program ships them (built from the code), an empty ZUDO, and
// EXEC with the rule file "APP<application>.DEF" of the running application (none for
// application 0); then the annex is made current, as the selection dialog does. Set it
// up before the store is first used in the test.
class AnnexEnvironment {
public:
    explicit AnnexEnvironment(const char* annex, int application = 0, const std::string& rule_file = "");
private:
    j7test::TempDir root_;
    j7test::ScopedEnv exec_env_;
    j7test::ScopedEnv data_env_;
    j7test::ScopedEnv zudo_env_;
    j7test::ScopedEnv verbose_env_;
    j7test::ScopedEnv app_env_;
};

// Compares with the golden file tests/report/data/nad_print/<name>. With the
// environment value J7_WRITE_GOLDEN set the file is written instead (for a deliberate
// change of the print; review the difference before committing it).
void Expect_Golden(const std::string& actual, const std::string& name);

} // namespace nadprint

#pragma once
// The annex store in the environment of a report test, and the golden files of the
// national-annex parameter prints.
#include <array>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "nad_store_state.h"
#include "test_support.h"

namespace nadprint {

// Folders of the environment for the store: DATA with the annexes "Standard" and
// "Deutschland" as the program ships them (built from the code), an empty ZUDO, and
// EXEC with the rule file "APP<application>.DEF" of the running application (none for
// application 0); then the annex is made current, as the selection dialog does, and the
// application's entry is selected as the rule file describes it ("#NADS n" and, for a
// negative n, the ten rule tokens). The store is put back as it was when the object dies.
class AnnexEnvironment {
public:
    explicit AnnexEnvironment(const char* annex, int application = 0, const std::string& rule_file = "");
private:
    void Select_From_Rule_File(int application, const std::string& rule_file);
    j7test::NadStoreState state_;
    j7test::TempDir root_;
    j7test::ScopedEnv exec_env_;
    j7test::ScopedEnv data_env_;
    j7test::ScopedEnv zudo_env_;
    j7test::ScopedEnv verbose_env_;
    j7test::ScopedEnv app_env_;
    std::array<std::string, NAD_APP_PARTS> rules_;
};

// Compares with the golden file tests/report/data/nad_print/<name>. With the
// environment value J7_WRITE_GOLDEN set the file is written instead (for a deliberate
// change of the print; review the difference before committing it).
void Expect_Golden(const std::string& actual, const std::string& name);

// A print test in an annex environment that lives as long as the test.
class StoreTest : public ::testing::Test {
protected:
    void Use_Annex(const char* annex) { env_.emplace(annex); }

private:
    std::optional<AnnexEnvironment> env_;
};

// Fails when a print carries bytes that are not core text: UTF-8 sequences of letters
// and symbols, or an inline code other than the ones the prints use.
void Expect_Core_Text(const std::string& printed);

} // namespace nadprint

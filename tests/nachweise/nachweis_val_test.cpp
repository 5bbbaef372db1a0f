/*
 * Checks how Read_Nachweis_Val overrides built-in factor tables from a text file of "key: numbers"
 * lines. The fixture points the library's private data path at a temporary folder, and its Read
 * helper writes a file there, runs the reader and returns what was printed on stdout. Tests that
 * ask what changed take a snapshot of the registered tables before and after, since the reader
 * writes into the global tables in place. The snapshot must therefore come before the read. The
 * last test calls the single-line readers directly on local arrays, without a file.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "faktoren_tabellen.h"
#include "nachweis_val.h"
#include "rmx_env.h"
#include "test_support.h"

using j7test::TempDir;
using j7test::Write_File;

namespace {

using Snapshot = std::map<std::string, std::vector<double>>;

// Copies the numbers out of the tables into vectors, so a later read that overwrites the tables
// leaves the snapshot as it was.
Snapshot Take_Snapshot() {
    Snapshot s;
    int count = 0;
    const NCHW_FAKTOR_TABELLE* t = Faktor_Tabellen(&count);
    for (int i = 0; i < count; ++i) s[t[i].name].assign(t[i].values, t[i].values + t[i].n_values);
    return s;
}

// Names of the tables whose values differ between two snapshots.
std::vector<std::string> Changed(const Snapshot& before, const Snapshot& after) {
    std::vector<std::string> names;
    // The map is walked in sorted key order, so an expected list has to be sorted as well: DIN1045
    // before DIN18800 before Eurocode, whatever the order in the file. A name missing from the
    // second snapshot makes at() throw.
    for (const auto& [name, values] : before)
        if (after.at(name) != values) names.push_back(name);
    return names;
}

// The private data folder of the test, holding the factor file.
class NachweisVal : public ::testing::Test {
protected:
    void SetUp() override { Set_CurOb_Privat_Datapath(dir.path().c_str()); }

    // Writes the factor file, reads it and returns what was printed.
    std::string Read(const std::string& content, const char* name = "nachweis.val") {
        EXPECT_TRUE(Write_File(dir.file(name), content));
        // Capturing starts after the file is written and ends right behind the reader, so the
        // returned text holds just the reader's own output. An empty string means that no line was
        // reported.
        testing::internal::CaptureStdout();
        Read_Nachweis_Val();
        return testing::internal::GetCapturedStdout();
    }

    TempDir dir;
};

const char* const kFormatError = "Formatfehler in NACHWEIS.VAL bei Steuerwort ";

TEST_F(NachweisVal, FileOverridesExactlyTheTablesItNames) {
    Snapshot before = Take_Snapshot();
    std::string out = Read(
        "Werte fuer das Projekt Halle 3\n"
        "Eurocode_gamma_sup1_norm: 1.5 1.6 1.35 1.0 1.0 0.0\n"
        "\n"
        "DIN1045_psi_0snow: 0.7 0.7 1.0 0.7 0.7 0.0 0.8 0.6 0.6 1.0 0.8\n"
        "DIN18800_psi_H: 0.8 0.8 0.8 0.8 0.8 0.8 0.8 0.8 0.8 0.8 0.8\n");
    EXPECT_EQ(out, "");
    EXPECT_EQ(Changed(before, Take_Snapshot()),
              (std::vector<std::string>{"DIN1045_psi_0snow", "DIN18800_psi_H", "Eurocode_gamma_sup1_norm"}));
    EXPECT_EQ(Eurocode_gamma_sup1_norm[0], 1.5);
    EXPECT_EQ(Eurocode_gamma_sup1_norm[1], 1.6);
    EXPECT_EQ(DIN1045_psi_0snow[6], 0.8);
    EXPECT_EQ(DIN1045_psi_0[6], 0.5);  // the plain table keeps its snow value
    EXPECT_EQ(DIN18800_psi_H[10], 0.8);
}

TEST_F(NachweisVal, OnlyPsi2SetLeavesAllOthers) {
    Snapshot before = Take_Snapshot();
    Read("Eurocode_psi_2: 0.3 0.6 0.8 0.6 0.3 0.0 0.2 0.0 0.0 1.0 0.5\n");
    EXPECT_EQ(Changed(before, Take_Snapshot()), std::vector<std::string>{"Eurocode_psi_2"});
    EXPECT_EQ(Eurocode_psi_2[6], 0.2);
}

TEST_F(NachweisVal, EveryKeyedTableCanBeSetAndNoUnkeyedOne) {
    std::string content;
    int count = 0;
    const NCHW_FAKTOR_TABELLE* t = Faktor_Tabellen(&count);
    for (int i = 0; i < count; ++i) {
        content += std::string(t[i].name) + ":";
        for (int k = 0; k < t[i].n_values; ++k) content += " 2.5";
        content += "\n";
    }
    // The file names every registered table, including those without a file key. Lines for the
    // latter are passed over without a message.
    EXPECT_EQ(Read(content), "");
    for (int i = 0; i < count; ++i) {
        bool all_set = true;
        for (int k = 0; k < t[i].n_values; ++k) all_set = all_set && t[i].values[k] == 2.5;
        // The comparison works in both directions: a table with file_key 1 must be 2.5 throughout,
        // and a table without it must not be.
        EXPECT_EQ(all_set, t[i].file_key == 1) << t[i].name;
    }
    EXPECT_EQ(EC_psi_2_erdbeben[6], 0.5);
}

TEST_F(NachweisVal, MalformedLinesPrintTheMessageAndKeepTheTable) {
    struct Case {
        const char* line;
        const char* key;
    };
    const Case cases[] = {
        {"Eurocode_gamma_sup1_norm: 1.35 1.5 1.35 1.0 1.0\n", "Eurocode_gamma_sup1_norm:"},       // five numbers
        {"Eurocode_gamma_inf1_norm: 1,0 0 0 0 1 0\n", "Eurocode_gamma_inf1_norm:"},              // decimal comma
        {"Eurocode_psi_1: 0.5 0.7 0.9 0.7 0.5 0.0 0.2 0.2 0.5 1.0\n", "Eurocode_psi_1:"},         // ten of eleven
        {"DIN1045_psi_X:\n", "DIN1045_psi_X:"},                                                  // none
        {"gamma_altenorm_NCHW001_sup: eins 1 1 1 1 1\n", "gamma_altenorm_NCHW001_sup:"},         // a word
    };
    for (const Case& c : cases) {
        Snapshot before = Take_Snapshot();
        // Each case is a file of its own with one bad line. The message names the key with its
        // colon, and the snapshots show that not even the leading good numbers were stored, such
        // as the ten of the eleven for Eurocode_psi_1.
        EXPECT_EQ(Read(c.line), std::string(kFormatError) + c.key + "\n") << c.line;
        EXPECT_TRUE(Changed(before, Take_Snapshot()).empty()) << c.line;
    }
}

TEST_F(NachweisVal, ReadingGoesOnAfterAMalformedLine) {
    std::string out = Read(
        "Eurocode_psi_0: 0.7 0.7\n"
        "Eurocode_psi_1: 0.6 0.7 0.9 0.7 0.5 0.0 0.2 0.2 0.5 1.0 0.7\n");
    EXPECT_EQ(out, std::string(kFormatError) + "Eurocode_psi_0:\n");
    EXPECT_EQ(Eurocode_psi_0[0], 0.7);
    EXPECT_EQ(Eurocode_psi_0[1], 0.7);
    // The third value was not on the line, which had two numbers of eleven, so it must still be
    // the built-in 1.0.
    EXPECT_EQ(Eurocode_psi_0[2], 1.0);
    EXPECT_EQ(Eurocode_psi_1[0], 0.6);
}

TEST_F(NachweisVal, SevenGammaValuesStoreTheFirstSix) {
    Read("DIN18800_gamma_sup1_norm: 1.4 1.6 1.6 1.6 1.3 0.1 9.9\n");
    EXPECT_EQ(DIN18800_gamma_sup1_norm[0], 1.4);
    EXPECT_EQ(DIN18800_gamma_sup1_norm[5], 0.1);
    EXPECT_EQ(DIN18800_gamma_inf1_norm[0], 1.0);  // the 9.9 went nowhere
}

TEST_F(NachweisVal, KeyMustStandAtTheFirstColumnCaseSensitiveWithColon) {
    Snapshot before = Take_Snapshot();
    // Each line breaks one condition: a leading blank, a small first letter, no colon, a table
    // that has no file key, and a mark in front of the key. None counts as a damaged keyed line,
    // which is why the output must be empty too.
    std::string out = Read(
        " Eurocode_psi_0: 0 0 0 0 0 0 0 0 0 0 0\n"
        "eurocode_psi_0: 0 0 0 0 0 0 0 0 0 0 0\n"
        "Eurocode_psi_0 0 0 0 0 0 0 0 0 0 0 0\n"
        "EC_psi_2_erdbeben: 0 0 0 0 0 0 0 0 0 0 0\n"
        "# Eurocode_psi_0: 0 0 0 0 0 0 0 0 0 0 0\n");
    EXPECT_EQ(out, "");
    EXPECT_TRUE(Changed(before, Take_Snapshot()).empty());
}

TEST_F(NachweisVal, SameKeyTwiceTheLaterWins) {
    Read("Eurocode_gamma_sup1_spec: 1.1 1 1 1 1 1\n"
         "Eurocode_gamma_sup1_spec: 1.2 1 1 1 1 1\n");
    EXPECT_EQ(Eurocode_gamma_sup1_spec[0], 1.2);
}

TEST_F(NachweisVal, CarriageReturnLineEndsAreAccepted) {
    EXPECT_EQ(Read("Eurocode_psi_2: 0.3 0.6 0.8 0.6 0.3 0.0 0.1 0.0 0.0 1.0 0.5\r\n"
                   "Eurocode_gamma_inf1_spec: 1 0 0 0 1 1\r\n"),
              "");
    EXPECT_EQ(Eurocode_psi_2[6], 0.1);
    EXPECT_EQ(Eurocode_gamma_inf1_spec[2], 0.0);
}

TEST_F(NachweisVal, OverlongLineIsReadInPiecesOf298) {
    // The key and 296 blanks fill the first read; the numbers come with the next read,
    // which is a line without a key.
    std::string line = "Eurocode_psi_X:" + std::string(298 - 15, ' ') + "0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5\n";
    // The key has 15 characters and 283 blanks follow, which makes exactly 298. The first piece
    // thus holds a key without numbers and gives the message; the second begins with 0.5 and is
    // ignored silently, so there is one message and the table is unchanged.
    EXPECT_EQ(Read(line), std::string(kFormatError) + "Eurocode_psi_X:\n");
    EXPECT_EQ(Eurocode_psi_X[0], 1.0);

    // A line of 298 characters with its line end comes in one read.
    std::string fits = "Eurocode_psi_X:" + std::string(297 - 15 - 43, ' ') + "0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5\n";
    // Eleven times "0.5" with ten blanks between them take 43 characters; 15 + 239 + 43 = 297, and
    // the line end is the 298th. The assertion guards this sum, because one character more would
    // test the split case again.
    ASSERT_EQ(fits.size(), 298u);
    EXPECT_EQ(Read(fits), "");
    EXPECT_EQ(Eurocode_psi_X[10], 0.5);
}

TEST_F(NachweisVal, MissingFileChangesNothingAndSaysNothing) {
    Snapshot before = Take_Snapshot();
    // The capture is done by hand here because the Read helper would create the file whose absence
    // is tested.
    testing::internal::CaptureStdout();
    Read_Nachweis_Val();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(Changed(before, Take_Snapshot()).empty());
}

TEST_F(NachweisVal, FileNameFromTheLibrarySettings) {
    EXPECT_STREQ(Nachweis_Val_Name(), "nachweis.val");
    Set_Nachweis_Val_Name("halle3.val");
    // The file is written under the default name while the library now looks for halle3.val, which
    // does not exist yet.
    Read("Eurocode_gamma_sup1_norm: 1.0 1 1 1 1 0\n", "nachweis.val");
    EXPECT_EQ(Eurocode_gamma_sup1_norm[0], 1.35);  // the default file is not read any more
    Read("Eurocode_gamma_sup1_norm: 1.2 1 1 1 1 0\n", "halle3.val");
    EXPECT_EQ(Eurocode_gamma_sup1_norm[0], 1.2);

    Set_Nachweis_Val_Name("a_name_of_forty_one_characters_456789.val");
    // The name is cut to its first 32 characters, so the extension is lost here.
    EXPECT_STREQ(Nachweis_Val_Name(), "a_name_of_forty_one_characters_4");
    // A null name brings the default name back.
    Set_Nachweis_Val_Name(nullptr);
    EXPECT_STREQ(Nachweis_Val_Name(), "nachweis.val");
}

// The readers return 1 when the line carries the key, whether or not its numbers could be used,
// and 0 when it belongs to another key. In the latter case the array must stay untouched.
TEST(NachweisValLine, SingleLineReaders) {
    double g[NCHW_GAMMA_N] = {1, 1, 1, 1, 1, 1};
    EXPECT_EQ(Read_Nachweis_Val_Gamma("other: 1 2 3 4 5 6", "Eurocode_gamma_sup1_norm:", g), 0);
    EXPECT_EQ(g[0], 1.0);
    EXPECT_EQ(Read_Nachweis_Val_Gamma("k: 1 2 3 4 5 6", "k:", g), 1);
    EXPECT_EQ(g[5], 6.0);

    // A ψ read of six values fills only the first six entries.
    double p[NCHW_PSI_N] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Read_Nachweis_Val_Psi("k: 1 2 3 4 5 6", "k:", p, 6), 1);
    EXPECT_EQ(p[5], 6.0);
    EXPECT_EQ(p[6], 0.0);

    // Any other count: message, nothing stored, the line is still used up.
    testing::internal::CaptureStdout();
    // The line holds eleven numbers, so it is not short of values; it is the requested count of 7
    // that is refused. The array keeps the 1.0 from the six-value read before.
    EXPECT_EQ(Read_Nachweis_Val_Psi("k: 9 9 9 9 9 9 9 9 9 9 9", "k:", p, 7), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string(kFormatError) + "k:\n");
    EXPECT_EQ(p[0], 1.0);
}

} // namespace

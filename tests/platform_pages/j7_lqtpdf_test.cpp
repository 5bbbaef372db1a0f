// The command-line tool j7-lqtpdf: its exit statuses, its one line on stderr, and a
// PDF file that is replaced only when the new one is complete.
#include <gtest/gtest.h>

#include <filesystem>

#include "pages_fixture.h"
#include "test_support.h"

namespace {

const QString kTool = QStringLiteral(J7_LQTPDF);
// Stands in the target before a run: a success has to replace it, a failure has to leave it byte
// for byte.
const std::string kOld = "%PDF-old content that must survive\n";

// Counts the direct entries of a folder, so a temporary file left beside the PDF shows up as one
// too many.
int Files_In(const std::string& dir) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

TEST(J7Lqtpdf, WritesThePdfAndEndsWithZero) {
    j7test::TempDir dir;
    const std::string pdf = dir.file("bericht.pdf");
    // With the target already there, the run has to replace a file, and the two pages counted
    // below can only come from the new one.
    ASSERT_TRUE(j7test::Write_File(pdf, kOld));
    const p2test::Run_Result r =
        p2test::Run(kTool, {QString::fromStdString(p2test::Data("sample_report.lqt")), QString::fromStdString(pdf)});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(p2test::Pdf_Page_Count(pdf), 2);
    EXPECT_EQ(Files_In(dir.path()), 1);  // no copy left beside it
}

TEST(J7Lqtpdf, OtherArgumentsGiveTheUsageLineAndTwo) {
    // No, one and three arguments, then the right number with an empty list name, which also
    // counts as wrong usage.
    const QStringList calls[] = {{}, {QStringLiteral("a.lqt")}, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                                 {QStringLiteral(""), QStringLiteral("b.pdf")}};
    for (const QStringList& args : calls) {
        const p2test::Run_Result r = p2test::Run(kTool, args);
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        EXPECT_EQ(r.err, "usage: j7-lqtpdf LISTFILE PDFFILE\n");
    }
}

struct Failing {
    const char* name;
    std::string list_bytes;  // empty: no list file at all
    // Brings its own leading ": " or ", Zeile n: ", because the test appends it directly to the
    // path.
    const char* message;     // what the one line on stderr holds after the file's name
};

class J7LqtpdfFails : public ::testing::TestWithParam<Failing> {};

TEST_P(J7LqtpdfFails, WithOneLineNamingTheListFileAndThePdfUntouched) {
    const Failing& c = GetParam();
    j7test::TempDir dir;
    const std::string list = dir.file("W12_07.lqt");
    const std::string pdf = dir.file("W12_07.pdf");
    if (!c.list_bytes.empty()) {
        ASSERT_TRUE(j7test::Write_File(list, c.list_bytes));
    }
    ASSERT_TRUE(j7test::Write_File(pdf, kOld));
    const p2test::Run_Result r = p2test::Run(kTool, {QString::fromStdString(list), QString::fromStdString(pdf)});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Druckliste " + list + c.message + "\n");
    EXPECT_EQ(j7test::Read_File(pdf), kOld);
    // The PDF alone, or the PDF and the list file; one more would be a leftover of the failed run.
    EXPECT_EQ(Files_In(dir.path()), c.list_bytes.empty() ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Files, J7LqtpdfFails,
    ::testing::Values(Failing{"Missing", "", ": die Datei kann nicht gelesen werden"},
                      Failing{"CutOff", "#SETFLAGS\n640\n\n#SHOWPARA\n0x0\n7\n-1\n text\n",
                              ", Zeile 4: der Block endet vor seinem Abschluss"},
                      Failing{"CountBeyond", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 0 1\n 18 9 0 0\n -1\n",
                              ", Zeile 6: eine Anzahl geht über den Inhalt der Datei hinaus"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(J7Lqtpdf, APdfThatCannotBeWrittenEndsWithOne) {
    const p2test::Run_Result r = p2test::Run(
        kTool, {QString::fromStdString(p2test::Data("headings.lqt")), QStringLiteral("/nonexistent/folder/x.pdf")});
    EXPECT_EQ(r.status, 1);
    // rfind from position 0 tests only the start of the text; the reason after the path is left
    // open.
    EXPECT_EQ(r.err.rfind("/nonexistent/folder/x.pdf: ", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
}

} // namespace

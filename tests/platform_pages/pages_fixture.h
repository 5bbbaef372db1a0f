#pragma once
// Helpers of the page tests: the fixture files, the pages of a list file, and what
// poppler's tools read back from a PDF file.
#include <QString>
#include <string>
#include <vector>

#include "lqt_pages.h"

namespace p2test {

// tests/platform_pages/data/<name>
std::string Data(const std::string& name);

// The laid-out pages of a list file; fails the test when it cannot be read.
lqt::Pages Pages_Of(const std::string& path);
// The pages of list-file bytes written to a temporary file.
lqt::Pages Pages_Of_Bytes(const std::string& bytes);

// Runs a program with arguments; its exit status (-1 when it could not run), stdout
// and stderr.
struct Run_Result {
    int status = -1;
    std::string out;
    std::string err;
};
Run_Result Run(const QString& program, const QStringList& arguments);

// Number of pages (pdfinfo), -1 when unreadable.
int Pdf_Page_Count(const std::string& pdf);
// The text of every page (pdftotext, pages separated by form feeds).
std::string Pdf_Text(const std::string& pdf);

// A word on a page as pdftotext -bbox finds it, in cm from the page's top left.
struct Word {
    int page = 0;   // 0-based
    QString text;
    double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
};
std::vector<Word> Pdf_Words(const std::string& pdf);
// The first word with this text (fails the test when there is none).
Word Find_Word(const std::vector<Word>& words, const QString& text);

// Compares with the golden file data/<name>; with J7_WRITE_GOLDEN set the file is
// written instead (review the difference before committing it).
void Expect_Golden(const std::string& actual, const std::string& name);

// The text runs of a page joined in drawing order (blank between runs).
QString Page_Text(const lqt::Page& page);

} // namespace p2test

/*
 * Turns list files into laid-out pages and reads PDF files back through poppler's command line
 * tools, so that tests can check both. The PDF helpers start their tool through one process runner
 * and parse its standard output. Failures are recorded as non-fatal gtest expectations, so a
 * helper still returns a value and the calling test runs on.
 */
#include "pages_fixture.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "lqt_page_layout.h"
#include "test_support.h"

namespace p2test {

std::string Data(const std::string& name) { return std::string(J7_TEST_DATA_DIR) + "/" + name; }

lqt::Pages Pages_Of(const std::string& path) {
    lqt::Pages pages;
    std::string message;
    // After a failure the caller still gets pages, possibly none, so check for emptiness before
    // indexing.
    EXPECT_TRUE(lqt::Lay_Out_File(path, pages, message)) << message;
    return pages;
}

lqt::Pages Pages_Of_Bytes(const std::string& bytes) {
    // Must outlive the Pages_Of call below, which reads the file by its path.
    j7test::TempDir dir;
    const std::string path = dir.file("liste.lqt");
    EXPECT_TRUE(j7test::Write_File(path, bytes));
    return Pages_Of(path);
}

Run_Result Run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    Run_Result r;
    // A program that does not start within 10 s or finish within 60 s leaves the status at -1 and
    // both outputs empty.
    if (!p.waitForStarted(10000) || !p.waitForFinished(60000)) return r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

int Pdf_Page_Count(const std::string& pdf) {
    const Run_Result r = Run(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf)});
    EXPECT_EQ(r.status, 0) << "pdfinfo (poppler-utils) could not read " << pdf << ": " << r.err;
    // The multiline option lets ^ match at the start of each output line, not just at the start of
    // the whole text.
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const auto m = pages.match(QString::fromStdString(r.out));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

std::string Pdf_Text(const std::string& pdf) {
    const Run_Result r = Run(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
    EXPECT_EQ(r.status, 0) << "pdftotext (poppler-utils) could not read " << pdf << ": " << r.err;
    return r.out;
}

std::vector<Word> Pdf_Words(const std::string& pdf) {
    const Run_Result r =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QString::fromStdString(pdf), QStringLiteral("-")});
    EXPECT_EQ(r.status, 0) << "pdftotext (poppler-utils) could not read " << pdf << ": " << r.err;
    std::vector<Word> words;
    const QString html = QString::fromStdString(r.out);
    // Page tags and words share one pattern, so matches come in document order and each word
    // belongs to the last page tag before it.
    const QRegularExpression tag(QStringLiteral(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    // The first page tag raises this to 0.
    int page = -1;
    // A point is 1/72 inch: xMin 144 becomes 5.08 cm.
    constexpr double CM_PER_POINT = 2.54 / 72.0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        Word w;
        w.page = page;
        w.x_min = m.captured(1).toDouble() * CM_PER_POINT;
        w.y_min = m.captured(2).toDouble() * CM_PER_POINT;
        w.x_max = m.captured(3).toDouble() * CM_PER_POINT;
        w.y_max = m.captured(4).toDouble() * CM_PER_POINT;
        w.text = m.captured(5);
        words.push_back(w);
    }
    return words;
}

Word Find_Word(const std::vector<Word>& words, const QString& text) {
    for (const Word& w : words)
        if (w.text == text) return w;
    ADD_FAILURE() << "no word " << text.toStdString();
    return Word{};
}

void Expect_Golden(const std::string& actual, const std::string& name) {
    j7test::Expect_Golden_File(actual, Data(name));
}

QString Page_Text(const lqt::Page& page) {
    QStringList parts;
    for (const lqt::Page_Op& op : page.ops)
        if (const auto* t = std::get_if<lqt::Text_Op>(&op)) parts << t->text;
    return parts.join(QLatin1Char(' '));
}

} // namespace p2test

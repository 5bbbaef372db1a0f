// The pages of list files, read back from their PDF: the sample report and fixture
// files by page count and text, headings and margins by position, a wrapped paragraph,
// a reservation that moves its block, the outline, pictures and inline codes.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <variant>

#include "lqt_inline_text.h"
#include "lqt_paint.h"
#include "lqt_text_metrics.h"
#include "pages_fixture.h"
#include "test_support.h"

namespace {

using p2test::Data;

std::string Pdf_Of(const lqt::Pages& pages, const j7test::TempDir& dir) {
    const std::string pdf = dir.file("seiten.pdf");
    QString error;
    EXPECT_TRUE(lqt::Write_Pdf(pages, QString::fromStdString(pdf), &error)) << error.toStdString();
    return pdf;
}

struct Golden_Case {
    const char* list_file;
    int pages;
    const char* golden_text;
};

class LqtPagesGolden : public ::testing::TestWithParam<Golden_Case> {};

TEST_P(LqtPagesGolden, PageCountAndTextOfEveryPage) {
    const Golden_Case& c = GetParam();
    j7test::TempDir dir;
    const std::string pdf = Pdf_Of(p2test::Pages_Of(Data(c.list_file)), dir);
    EXPECT_EQ(p2test::Pdf_Page_Count(pdf), c.pages);
    p2test::Expect_Golden(p2test::Pdf_Text(pdf), c.golden_text);
}

INSTANTIATE_TEST_SUITE_P(Files, LqtPagesGolden,
                         ::testing::Values(Golden_Case{"sample_report.lqt", 2, "sample_report.txt"},
                                           Golden_Case{"headings.lqt", 1, "headings.txt"},
                                           Golden_Case{"grafik.lqt", 1, "grafik.txt"}),
                         [](const auto& info) { return QString(info.param.list_file).section('.', 0, 0).toStdString(); });

TEST(LqtPages, HeaderAndFooterOnEveryPageOfTheSampleReport) {
    j7test::TempDir dir;
    const std::string pdf = Pdf_Of(p2test::Pages_Of(Data("sample_report.lqt")), dir);
    const std::vector<p2test::Word> words = p2test::Pdf_Words(pdf);
    for (int page = 0; page < 2; ++page) {
        std::vector<p2test::Word> on_page;
        std::copy_if(words.begin(), words.end(), std::back_inserter(on_page),
                     [page](const p2test::Word& w) { return w.page == page; });
        const p2test::Word title = p2test::Find_Word(on_page, QStringLiteral("Position"));
        std::vector<p2test::Word> footer;
        std::copy_if(on_page.begin(), on_page.end(), std::back_inserter(footer),
                     [](const p2test::Word& w) { return w.y_min > 27.0; });
        // The header starts at the left margin (2.0 cm) inside the top margin band
        // (2.0 .. 2.8 cm); the footer "Seite n von 2" lies above the bottom margin
        // (29.7 - 2.0 cm), centred in the text column (2 .. 19 cm).
        EXPECT_NEAR(title.x_min, 2.0, 0.05);
        EXPECT_GT(title.y_min, 2.0);
        EXPECT_LT(title.y_max, 2.8);
        QStringList footer_words;
        for (const p2test::Word& w : footer) footer_words << w.text;
        EXPECT_EQ(footer_words.join(' '), QStringLiteral("Seite %1 von 2").arg(page + 1));
        ASSERT_EQ(footer.size(), 4u);
        EXPECT_NEAR((footer.front().x_min + footer.back().x_max) / 2.0, 10.5, 0.05);
        // Nothing of the body outside the text column (2 .. 19 cm) or the margins.
        for (const p2test::Word& w : on_page) {
            EXPECT_GE(w.x_min, 2.0 - 0.02) << w.text.toStdString();
            EXPECT_LE(w.x_max, 19.0 + 0.02) << w.text.toStdString();
            EXPECT_GE(w.y_min, 2.0) << w.text.toStdString();
            EXPECT_LE(w.y_max, 27.7 + 0.01) << w.text.toStdString();
        }
    }
}

TEST(LqtPages, HeadingsAndMarginsStandWhereTheRecordsPutThem) {
    j7test::TempDir dir;
    const std::vector<p2test::Word> w = p2test::Pdf_Words(Pdf_Of(p2test::Pages_Of(Data("headings.lqt")), dir));
    struct Expected {
        const char* word;
        double x;  // cm from the paper's left edge
    };
    // Left margin of the page 2.0 cm; "#SETMARGINS 1 1.5 0" moves the column 1.5 cm in;
    // a paragraph's own margin of 2 cm adds to the column's; tab stops at 3 and 8 cm
    // from the paragraph's left edge.
    const Expected table[] = {
        {"1.", 2.0},      {"Erster", 2.0},  {"1.1.", 2.0},  {"Eingerückt", 3.5},
        {"Umbruch", 4.0},  {"Spalte", 2.0},  {"Zweite", 5.0}, {"Dritte", 10.0},
        {"2.", 2.0},      {"Nachweis:", 2.0},
    };
    for (const Expected& e : table)
        EXPECT_NEAR(p2test::Find_Word(w, QString::fromUtf8(e.word)).x_min, e.x, 0.03) << e.word;
    // The paragraph with 2 cm left and 3 cm right wraps inside 4 .. 16 cm.
    const p2test::Word absatz = p2test::Find_Word(w, QStringLiteral("Umbruch"));
    const p2test::Word hier = p2test::Find_Word(w, QStringLiteral("hier."));
    EXPECT_GT(hier.y_min, absatz.y_max - 0.01);
    for (const p2test::Word& word : w)
        if (word.y_min >= absatz.y_min - 0.01 && word.y_max <= hier.y_max + 0.01) {
            EXPECT_LE(word.x_max, 16.0 + 0.02);
        }
    // Vertical order and distances: heading 1 starts 0.254 cm below the body's top
    // (2.8 cm), so its line (style 5, pitch 0.38 * 106 / 73 = 0.552 cm) lies within
    // 3.054 .. 3.606 cm; the level-2 heading follows the first paragraph.
    const p2test::Word eins = p2test::Find_Word(w, QStringLiteral("Eingabedaten"));
    EXPECT_GT(eins.y_min, 3.054);
    EXPECT_LT(eins.y_max, 3.606);
    EXPECT_LT(p2test::Find_Word(w, QStringLiteral("Erster")).y_min, p2test::Find_Word(w, QStringLiteral("Platten")).y_min);
}

TEST(LqtPages, ALongParagraphWrapsInsideTheColumn) {
    j7test::TempDir dir;
    const std::vector<p2test::Word> w = p2test::Pdf_Words(Pdf_Of(p2test::Pages_Of(Data("long_paragraph.lqt")), dir));
    std::set<int> lines;
    int body_words = 0;
    for (const p2test::Word& word : w) {
        if (word.y_min < 2.8 || word.y_min > 27.0) continue;  // header and footer
        ++body_words;
        EXPECT_GE(word.x_min, 2.0 - 0.01);
        EXPECT_LE(word.x_max, 19.0 + 0.01) << word.text.toStdString();
        lines.insert(static_cast<int>(std::lround(word.y_min * 100)));
    }
    // 6 x 16 words of style 7 (106 characters per 17 cm): 6 x 129 = 774 characters,
    // so at least five lines, the widest filled to more than 17 of its 17 cm.
    EXPECT_EQ(body_words, 6 * 16);
    EXPECT_GE(lines.size(), 5u);
    double widest = 0;
    for (const p2test::Word& word : w)
        if (word.y_min > 2.8 && word.y_min < 27.0) widest = std::max(widest, word.x_max);
    EXPECT_GT(widest, 17.0);
}

// n paragraph lines of style 7 (0.38 cm each) from the body's top, then a reservation
// and the block it keeps together.
std::string Reservation(int lines, double reserve) {
    std::string bytes = "\n#SHOWPARA\n0x0\n7\n-1\n";
    for (int i = 0; i < lines; ++i) bytes += " Zeile " + std::to_string(i + 1) + "\n";
    bytes += "#END_OF_TEXT\n0x0\n-1\n#RESERVESPACE\n" + QString::number(reserve).toStdString() +
             "\n\n#SHOWPARA\n0x0\n7\n-1\n Reserviert\n#END_OF_TEXT\n0x0\n-1\n";
    return bytes;
}

TEST(LqtPages, AReservationMovesItsBlockToTheNextPageOnlyWhenLessRemains) {
    // The body is 29.7 - 2.0 - 0.6 - 2.8 = 24.3 cm high: 58 lines take 22.04 cm and
    // leave 2.26 cm; 63 lines (23.94 cm) leave room for no further line.
    struct Case {
        int lines;
        double reserve;
        int page;
    } const cases[] = {{58, 2.0, 0}, {58, 2.26, 0}, {58, 2.4, 1}, {58, 3.0, 1}, {10, 3.0, 0}, {62, 0.0, 0}, {63, 0.0, 1}};
    for (const Case& c : cases) {
        const lqt::Pages pages = p2test::Pages_Of_Bytes(Reservation(c.lines, c.reserve));
        int page = -1;
        for (std::size_t i = 0; i < pages.pages.size(); ++i)
            if (p2test::Page_Text(pages.pages[i]).contains(QStringLiteral("Reserviert"))) page = static_cast<int>(i);
        EXPECT_EQ(page, c.page) << c.lines << " lines, reserve " << c.reserve;
    }
}

// n paragraph lines of style 7 (0.38 cm each), a heading as the report writes it (a
// reservation of 3 cm, then a one-line paragraph), and what follows it: a paragraph
// that reserves `reserve` cm for itself, or a graphic block `grafic` cm high.
std::string Heading_Then(int lines, double reserve, double grafic) {
    std::string bytes = "\n#SHOWPARA\n0x0\n7\n-1\n";
    for (int i = 0; i < lines; ++i) bytes += " Zeile " + std::to_string(i + 1) + "\n";
    bytes += "#END_OF_TEXT\n0x0\n-1\n#RESERVESPACE\n3\n#SETBOOKMARK\n0 \xAE" "Kapitel\xAF\n"
             "\n#SHOWPARA\n0x0\n4\n-1\n Kapitel\n#END_OF_TEXT\n0x0\n-1\n#SETYPOSITION\n1 0.1\n";
    if (grafic > 0.0)
        bytes += "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 0.000000 " + QString::number(grafic).toStdString() +
                 "\n 2 1.000000 1.000000 \xAE" "Bild\xAF\n -1\n";
    else
        bytes += "#RESERVESPACE\n" + QString::number(reserve).toStdString() +
                 "\n\n#SHOWPARA\n0x0\n7\n-1\n Inhalt\n#END_OF_TEXT\n0x0\n-1\n";
    return bytes;
}

int Page_Of(const lqt::Pages& pages, const QString& word) {
    for (std::size_t i = 0; i < pages.pages.size(); ++i)
        if (p2test::Page_Text(pages.pages[i]).contains(word)) return static_cast<int>(i);
    return -1;
}

TEST(LqtPages, AHeadingGoesToTheNextPageWithWhatFollowsIt) {
    // The body is 24.3 cm high. 50 lines take 19.0 cm and leave 5.3 cm: room for the
    // heading's 3 cm reservation and its line (0.38 + 0.1 cm), but not for a following
    // 6 cm reservation or a 6 cm picture, which go to the next page, and the heading
    // with them. 40 lines leave 9.1 cm, where all of it fits.
    struct Case {
        int lines;
        double reserve;
        double grafic;
        const char* following;
        int page;
    } const cases[] = {{50, 6.0, 0.0, "Inhalt", 1}, {50, 0.0, 6.0, "Bild", 1}, {40, 6.0, 0.0, "Inhalt", 0},
                       {40, 0.0, 6.0, "Bild", 0},   {50, 4.0, 0.0, "Inhalt", 0}, {50, 0.0, 0.0, "Inhalt", 0}};
    for (const Case& c : cases) {
        const lqt::Pages pages = p2test::Pages_Of_Bytes(Heading_Then(c.lines, c.reserve, c.grafic));
        const int folgt = Page_Of(pages, QString::fromLatin1(c.following));
        EXPECT_EQ(folgt, c.page) << c.lines << " lines, reserve " << c.reserve << ", picture " << c.grafic;
        EXPECT_EQ(Page_Of(pages, QStringLiteral("Kapitel")), folgt)
            << c.lines << " lines, reserve " << c.reserve << ", picture " << c.grafic;
    }
}

// The baseline of the first text op of the pages that reads `text`, and its size.
std::pair<double, double> Baseline_Of(const lqt::Pages& pages, const QString& text) {
    for (const lqt::Page& page : pages.pages)
        for (const lqt::Page_Op& op : page.ops)
            if (const auto* t = std::get_if<lqt::Text_Op>(&op); t && t->text == text) return {t->pos.y(), t->em};
    return {-1.0, 0.0};
}

// A graphic block whose text stands above its area (as a dimension text moved off its line
// does) moves down by that much: the text "Oben", 0.5 cm above the block's top edge, stood
// over the heading line before the block. The block's own texts keep their distances.
TEST(LqtPages, AGraphicBlockMovesDownByWhatItDrawsAboveItself) {
    std::string bytes = "\n#SHOWPARA\n0x0\n4\n-1\n Kapitel\n#END_OF_TEXT\n0x0\n-1\n"
                        "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 0.000000 2.000000\n"
                        " 2 1.000000 2.500000 \xAE" "Oben\xAF\n 2 1.000000 1.000000 \xAE" "Unten\xAF\n -1\n";
    const lqt::Pages pages = p2test::Pages_Of_Bytes(bytes);
    const auto [heading, heading_em] = Baseline_Of(pages, QStringLiteral("Kapitel"));
    const auto [above, above_em] = Baseline_Of(pages, QStringLiteral("Oben"));
    const auto [inside, inside_em] = Baseline_Of(pages, QStringLiteral("Unten"));
    ASSERT_GT(heading, 0.0);
    ASSERT_GT(above, 0.0);
    ASSERT_GT(inside, 0.0);
    // The capitals of "Oben" (0.75 of its size above the baseline) start below the
    // heading's baseline; "Unten" stays 1.5 cm below "Oben".
    EXPECT_GE(above - 0.75 * above_em, heading - 1e-9);
    EXPECT_NEAR(inside - above, 1.5, 1e-9);
}

TEST(LqtPages, OutlineLevelsFollowTheBookmarkCodes) {
    // 16 opens a level with its entry, 0 adds an entry inside it, 17 closes it; 15 adds
    // nothing.
    const lqt::Pages pages = p2test::Pages_Of(Data("headings.lqt"));
    std::vector<std::pair<int, QString>> outline;
    for (const lqt::Outline_Entry& e : pages.outline) outline.emplace_back(e.level, e.title);
    const std::vector<std::pair<int, QString>> expected = {{0, QStringLiteral("1. Eingabedaten")},
                                                           {1, QStringLiteral("1.1. Platten")},
                                                           {0, QStringLiteral("2. Ergebnisse")}};
    EXPECT_EQ(outline, expected);
}

TEST(LqtPages, OutlineEntriesPointToThePagesOfTheirHeadings) {
    // The sample report names its chapters with code 1 and its sections with code 0,
    // all on the outer level; the summary opens a level with code 16. A chapter's name
    // that follows the numbered heading naming it ("1.1. Brettsperrholzplatten, ..."
    // and then "Brettsperrholzplatten") is one entry, not two: every chapter is listed
    // once.
    const lqt::Pages pages = p2test::Pages_Of(Data("sample_report.lqt"));
    struct Expected {
        const char* title;
        int page;
    } const table[] = {{"Eingabedaten", 0},
                       {"1.1. Brettsperrholzplatten, Nutzungsklasse 1", 0},
                       {"1.2. Verbindungsmittel", 0},
                       {"Mindestabstände", 0},
                       {"1.4. Charakteristische Schnittgrößen", 0},
                       {"Ergebnisse", 0},
                       {"2.1. Lastfallkombinationen", 0},
                       {"2.2. Nachweis der Verbindungsmittel", 1},
                       {"2.3. Nachweis des eingelassenen Stoßbretts", 1},
                       {"3. Zusammenfassung", 1}};
    ASSERT_EQ(pages.outline.size(), std::size(table));
    for (std::size_t i = 0; i < std::size(table); ++i) {
        EXPECT_EQ(pages.outline[i].title, QString::fromUtf8(table[i].title)) << i;
        EXPECT_EQ(pages.outline[i].page, table[i].page) << table[i].title;
        EXPECT_EQ(pages.outline[i].level, 0) << table[i].title;
    }
}

TEST(LqtPages, AChapterNameIsItsOwnEntryWhereNoHeadingNamesIt) {
    // The same name after a heading of another name, or on a later page than the
    // heading that names it, is a place of its own.
    const std::string absatz = "#SHOWPARA\n0x0\n7\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n";
    const std::string list = "#SETBOOKMARK\n0 \xAE" "1.1. Platten\xAF\n" + absatz +
                             "#SETBOOKMARK\n1 \xAE" "Verbindungsmittel\xAF\n" + absatz +
                             "#SETBOOKMARK\n0 \xAE" "1.2. Verbindungsmittel\xAF\n" + absatz +
                             "#SETYPOSITION\n1 30\n"
                             "#SETBOOKMARK\n1 \xAE" "Verbindungsmittel\xAF\n" + absatz;
    const lqt::Pages pages = p2test::Pages_Of_Bytes(list);
    std::vector<std::pair<QString, int>> outline;
    for (const lqt::Outline_Entry& e : pages.outline) outline.emplace_back(e.title, e.page);
    const std::vector<std::pair<QString, int>> expected = {{QStringLiteral("1.1. Platten"), 0},
                                                           {QStringLiteral("Verbindungsmittel"), 0},
                                                           {QStringLiteral("1.2. Verbindungsmittel"), 0},
                                                           {QStringLiteral("Verbindungsmittel"), 1}};
    EXPECT_EQ(outline, expected);
}

TEST(LqtPages, MovesStoredPositionsAndSideBySideBlocks) {
    // Two columns as the annex prints write them: store the position, a left column of
    // three lines, back to the stored position with the margins moved, a right column
    // of one line, then mode 4 below the longer column.
    const std::string bytes =
        "#STOREYPOSITION\n0\n\n#SHOWPARA\n0x0\n7\n-1\n links 1\n links 2\n links 3\n#END_OF_TEXT\n0x0\n-1\n"
        "#RESTOREYPOSITION\n0\n#SETMARGINS\n1 8.5 0\n\n#SHOWPARA\n0x0\n7\n-1\n rechts\n#END_OF_TEXT\n0x0\n-1\n"
        "#SETMARGINS\n1 0 0\n#SETYPOSITION\n4 0\n\n#SHOWPARA\n0x0\n7\n-1\n darunter\n#END_OF_TEXT\n0x0\n-1\n"
        "#SETYPOSITION\n1 -30\n\n#SHOWPARA\n0x0\n7\n-1\n oben\n#END_OF_TEXT\n0x0\n-1\n";
    const lqt::Pages pages = p2test::Pages_Of_Bytes(bytes);
    auto at = [&pages](const QString& text) {
        for (const lqt::Page_Op& op : pages.pages[0].ops)
            if (const auto* t = std::get_if<lqt::Text_Op>(&op))
                if (t->text == text) return t->pos;
        ADD_FAILURE() << text.toStdString();
        return QPointF();
    };
    EXPECT_DOUBLE_EQ(at(QStringLiteral("rechts")).y(), at(QStringLiteral("links 1")).y());
    EXPECT_NEAR(at(QStringLiteral("rechts")).x(), 2.0 + 8.5, 1e-9);
    EXPECT_NEAR(at(QStringLiteral("darunter")).y() - at(QStringLiteral("links 3")).y(), 0.38, 1e-9);
    // A move above the body's top stops there.
    EXPECT_DOUBLE_EQ(at(QStringLiteral("oben")).y(), at(QStringLiteral("links 1")).y());
}

TEST(LqtPages, PicturesEmbeddedLinkedAndMissing) {
    const lqt::Pages pages = p2test::Pages_Of(Data("grafik.lqt"));
    std::vector<QRectF> images;
    for (const lqt::Page_Op& op : pages.pages[0].ops)
        if (const auto* i = std::get_if<lqt::Image_Op>(&op)) {
            EXPECT_FALSE(i->image.isNull());
            images.push_back(i->rect);
        }
    ASSERT_EQ(images.size(), 2u);
    // Both sized by the record (2 x 2 cm and 4 x 2 cm), side by side on one line.
    EXPECT_DOUBLE_EQ(images[0].width(), 2.0);
    EXPECT_DOUBLE_EQ(images[1].width(), 4.0);
    EXPECT_DOUBLE_EQ(images[1].left() - images[0].left(), 3.0);
    EXPECT_DOUBLE_EQ(images[0].top(), images[1].top());
    // The missing picture is a framed placeholder with its name; so is the symbol.
    const QString text = p2test::Page_Text(pages.pages[0]);
    EXPECT_TRUE(text.contains(QStringLiteral("fehlt.png")));
    EXPECT_TRUE(text.contains(QStringLiteral("Schraube.ocm")));
    EXPECT_TRUE(text.contains(QStringLiteral("DURCHM.OCM")));
}

TEST(LqtPages, InlineCodesTakeNoRoomAndSetTheStyle) {
    // Core bytes decoded (0xE1 ß), codes left out, brace codes up to "}" or the end.
    EXPECT_EQ(lqt::Plain_Text("\xCE" "bSto\xE1\xCEr mittels \xCE{C 1 0 160 0}ok.\xCE{C 768}"),
              QStringLiteral("Sto\u00DF mittels ok."));
    EXPECT_EQ(lqt::Plain_Text("a\xCE\\1\xCEr = 60 mm\xCE{C 1"), QStringLiteral("a1 = 60 mm"));
    EXPECT_EQ(lqt::Plain_Text("ende\xCE"), QStringLiteral("ende"));
    lqt::Text_Style s;
    const auto e = lqt::Decode_Line("\xCE{C 1 230 0 0}\xCE" "Hx\xCE/2\xCEr\xCEty \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }", s);
    ASSERT_EQ(e.size(), 6u);  // x, 2, tab, y, blank, line
    EXPECT_TRUE(e[0].style.bold);
    EXPECT_EQ(e[0].style.colour, QColor(230, 0, 0));
    EXPECT_EQ(e[1].style.script, 1);
    EXPECT_EQ(e[2].kind, lqt::Text_Element::tab);
    EXPECT_FALSE(e[3].style.bold);
    EXPECT_EQ(e[3].style.colour, QColor(230, 0, 0));  // "r" keeps the colour
    EXPECT_EQ(e[5].kind, lqt::Text_Element::frame_line);
    EXPECT_DOUBLE_EQ(e[5].v[2], 1.0);
}

TEST(LqtPages, InlineCodesWithNumbersBeyondIntAreLeftOut) {
    // A colour or fill pattern is a whole number: a code whose number lies beyond int's
    // range is read no further and counts as short of its numbers (a colour code then
    // means black, a frame code is left out), instead of a converted garbage value.
    lqt::Text_Style s;
    auto e = lqt::Decode_Line("\xCE{C 1 255 1e300 0}x", s);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].style.colour, QColor(Qt::black));
    e = lqt::Decode_Line("\xCE{C 1 255 0 0}\xCE{R 4e9 0 1 0 1}x", s);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].kind, lqt::Text_Element::character);
    EXPECT_EQ(e[0].style.colour, QColor(255, 0, 0));
}

TEST(LqtPages, TableColumnsSitOnTheCharacterGrid) {
    // The table style holds 106 characters per 17 cm: a grid of 17/106 cm. Numbers end
    // where their last character ends; a text starts at its first character.
    const lqt::Pages pages = p2test::Pages_Of(Data("grafik.lqt"));
    const double unit = 17.0 / 106.0;
    auto run = [&pages](const QString& text) {
        for (const lqt::Page_Op& op : pages.pages[0].ops)
            if (const auto* t = std::get_if<lqt::Text_Op>(&op))
                if (t->text == text) return *t;
        ADD_FAILURE() << text.toStdString();
        return lqt::Text_Op{};
    };
    // Row "    1    1.250  erste Zeile" without its leading blank: "1.250" ends at
    // character 13, "erste Zeile" starts at 15.
    auto end_of = [](const lqt::Text_Op& t) { return t.pos.x() + lqt::Text_Advance_Em(t.text, t.bold) * t.em; };
    EXPECT_NEAR(end_of(run(QStringLiteral("1.250"))), 2.0 + 13 * unit, 1e-6);
    EXPECT_NEAR(end_of(run(QStringLiteral("n.e."))), 2.0 + 13 * unit, 1e-6);
    EXPECT_NEAR(run(QStringLiteral("erste Zeile")).pos.x(), 2.0 + 15 * unit, 1e-9);
    // The title "Wert" is centred over its characters 7..10: centre at 9 units.
    const lqt::Text_Op wert = run(QStringLiteral("Wert"));
    EXPECT_NEAR((wert.pos.x() + end_of(wert)) / 2.0, 2.0 + 9 * unit, 1e-6);
}

} // namespace

namespace {

// A list file of one table: two columns of numbers, the second starting at tab
// position `tab`, with the given row.
std::string Table_List(int tab, const std::string& row) {
    return "#CONTENTS\n Breite Tabelle \n\n#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n " + std::to_string(tab) +
           ".000000\n \xCEr  Nr \xCEr    Wert\n" + row + "\n#END_OF_TEXT\n";
}

std::vector<lqt::Text_Op> Body_Texts(const lqt::Page& page) {
    std::vector<lqt::Text_Op> out;
    for (const lqt::Page_Op& op : page.ops)
        if (const auto* t = std::get_if<lqt::Text_Op>(&op))
            if (t->pos.y() > 2.8) out.push_back(*t);  // below the header
    return out;
}

} // namespace

TEST(LqtPages, ATableWiderThanTheColumnIsNarrowedAsAWhole) {
    // 106 characters of the table style fill the 17 cm column. A row of 140 characters
    // (a number column widened for its values) is drawn at 106/140 of its size: every
    // piece keeps its place on the narrowed grid, so that nothing stands beyond the
    // column's right edge (19 cm) and the second column still starts after the first.
    const std::string wert(130, '9');
    const std::string row = "    1 " + wert;  // 6 + 130 = 136 characters after the line's blank
    const lqt::Pages pages = p2test::Pages_Of_Bytes(Table_List(5, " " + row));
    ASSERT_EQ(pages.pages.size(), 1u);
    const std::vector<lqt::Text_Op> texts = Body_Texts(pages.pages[0]);
    const auto number = std::find_if(texts.begin(), texts.end(), [&](const lqt::Text_Op& t) { return t.text == QString::fromStdString(wert); });
    ASSERT_NE(number, texts.end());
    const double end = number->pos.x() + lqt::Text_Advance_Em(number->text, number->bold) * number->em * number->x_scale;
    EXPECT_NEAR(end, 19.0, 1e-6);
    EXPECT_NEAR(number->x_scale, 106.0 / 136.0, 1e-9);
    // Its column starts at tab 5 of the narrowed grid.
    EXPECT_NEAR(number->pos.x(), 2.0 + 6 * 17.0 / 136.0, 1e-6);
    // A table that fits keeps its size.
    const lqt::Pages schmal = p2test::Pages_Of_Bytes(Table_List(5, "    1    12.5"));
    for (const lqt::Text_Op& t : Body_Texts(schmal.pages[0])) EXPECT_EQ(t.x_scale, 1.0) << t.text.toStdString();
}

TEST(LqtPages, ALongPositionTitleEndsWithAnEllipsisInsideTheHeader) {
    // The header line holds what fits the 17 cm column; a longer title is cut at a word
    // and ends with "…", on every page, so that the reader sees that it goes on.
    struct Case {
        const char* title;
        bool cut;
    } const cases[] = {
        {"Position 7: Deckenstoß Achse B", false},
        {"Position 7: Deckenstoß Achse B zwischen den Wohnungen im dritten Obergeschoss, Bauteil Nord mit den "
         "Aussparungen für die Lüftung und die Leitungen der Haustechnik bis zur Achse 14",
         true},
        {"Position 7: "
         "DeckenstossAchseBzwischendenWohnungenimdrittenObergeschossBauteilNordmitdenAussparungenfuerdieLueftungund"
         "dieLeitungenderHaustechnik",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const QString title = QString::fromUtf8(c.title);
        const QByteArray bytes = title.toLatin1();
        const std::string list = "#CONTENTS\n " + bytes.toStdString() +
                                 " \n\n#SHOWPARA\n0x0\n7\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n#SETYPOSITION\n1 30\n"
                                 "#SHOWPARA\n0x0\n7\n-1\n Seite zwei\n#END_OF_TEXT\n0x0\n-1\n";
        // The contents line is code page 850 text: ß 0xE1, ü 0x81.
        std::string cp850 = list;
        for (char& ch : cp850) {
            if (ch == '\xDF') ch = '\xE1';
            else if (ch == '\xFC') ch = '\x81';
        }
        const lqt::Pages pages = p2test::Pages_Of_Bytes(cp850);
        ASSERT_EQ(pages.pages.size(), 2u);
        for (const lqt::Page& page : pages.pages) {
            const auto head = std::find_if(page.ops.begin(), page.ops.end(), [](const lqt::Page_Op& op) {
                const auto* t = std::get_if<lqt::Text_Op>(&op);
                return t && t->pos.y() < 2.8;
            });
            ASSERT_NE(head, page.ops.end());
            const lqt::Text_Op& t = std::get<lqt::Text_Op>(*head);
            EXPECT_LE(t.pos.x() + lqt::Text_Advance_Em(t.text, t.bold) * t.em, 19.0 + 1e-9) << t.text.toStdString();
            if (c.cut) {
                EXPECT_TRUE(t.text.endsWith(QChar(0x2026))) << t.text.toStdString();
                EXPECT_TRUE(title.startsWith(t.text.chopped(1))) << t.text.toStdString();
                EXPECT_GT(t.text.size(), 60);
            } else {
                EXPECT_EQ(t.text, title);
            }
        }
    }
}

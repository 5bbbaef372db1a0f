// Scripted runs of the preview window and of the print and view handlers, offscreen:
// the modal dialogs are answered by timers, never by a person.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest/QTest>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QScrollArea>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "lqt_page_layout.h"
#include "lqt_preview_dialog.h"
#include "lqt_view.h"
#include "lqt_view_qt.h"
#include "own_clock.h"
#include "pages_fixture.h"
#include "platform_record.h"
#include "test_support.h"

namespace {

// Calls answer with the next modal dialog of type T as soon as it is open; a dialog
// that does not open within a minute of the test's own time (own_clock.h: a loaded
// machine does not use it up) fails the test (and the open one is closed). The limit
// only ends a broken run: building the font cache may take seconds before the first
// dialog shows.
constexpr int kDialogLimitMs = 60000;

template <typename T>
void When_Modal(std::function<void(T*)> answer) {
    auto* poll = new QTimer(qApp);  // owned by the application until it has answered
    poll->setInterval(10);
    const j7test::Own_Clock clock;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, clock]() {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        } else if (clock.Elapsed_Ms() > kDialogLimitMs) {
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << "no modal dialog opened";
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
        }
    });
    poll->start();
}

class LqtPreview : public ::testing::Test {
protected:
    void SetUp() override { platform::Clear_Recorded_Calls(); }
    void TearDown() override { platform::Clear_Recorded_Calls(); }

    std::unique_ptr<lqt::Preview_Dialog> Open() {
        auto d = std::make_unique<lqt::Preview_Dialog>(p2test::Pages_Of(p2test::Data("sample_report.lqt")),
                                                        QStringLiteral("Druckliste W12"), QStringLiteral("W12_07.pdf"));
        d->resize(900, 700);
        d->show();
        QApplication::processEvents();
        return d;
    }
};

TEST_F(LqtPreview, NavigationStaysWithinThePages) {
    auto d = Open();
    ASSERT_EQ(d->page_count(), 2);
    struct Step {
        void (lqt::Preview_Dialog::*action)();
        int page;
    } const steps[] = {{&lqt::Preview_Dialog::previous_page, 0}, {&lqt::Preview_Dialog::next_page, 1},
                       {&lqt::Preview_Dialog::next_page, 1},     {&lqt::Preview_Dialog::first_page, 0},
                       {&lqt::Preview_Dialog::last_page, 1},     {&lqt::Preview_Dialog::previous_page, 0}};
    for (const Step& s : steps) {
        (d.get()->*s.action)();
        EXPECT_EQ(d->current_page(), s.page);
    }
    d->show_page(7);
    EXPECT_EQ(d->current_page(), 1);
}

TEST_F(LqtPreview, OutlineEntryShowsItsPage) {
    auto d = Open();
    QTreeWidget* outline = d->outline();
    // Every chapter once (lqt_page_layout_test lists them).
    ASSERT_EQ(outline->topLevelItemCount(), 10);
    const auto found = outline->findItems(QStringLiteral("2.2. Nachweis der Verbindungsmittel"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    emit outline->itemClicked(found[0], 0);
    EXPECT_EQ(d->current_page(), 1);
    emit outline->itemClicked(outline->topLevelItem(0), 0);
    EXPECT_EQ(d->current_page(), 0);
}

TEST_F(LqtPreview, ZoomFitsTheWidthThePageAndGoesInSteps) {
    auto d = Open();
    const auto* area = d->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    d->fit_width();
    const double width_fit = d->pixels_per_cm();
    EXPECT_LE(21.0 * width_fit, area->viewport()->width());
    EXPECT_GT(21.0 * width_fit, area->viewport()->width() * 0.8);
    d->fit_page();
    EXPECT_LE(29.7 * d->pixels_per_cm(), area->viewport()->height());
    EXPECT_LT(d->pixels_per_cm(), width_fit);
    // Steps from 100 %: the screen's centimetre.
    const double cm = d->logicalDpiX() / 2.54;
    d->set_zoom_percent(100);
    d->zoom_in();
    EXPECT_NEAR(d->pixels_per_cm(), 1.25 * cm, 1e-9);
    d->zoom_out();
    d->zoom_out();
    EXPECT_NEAR(d->pixels_per_cm(), 0.75 * cm, 1e-9);
    for (int i = 0; i < 12; ++i) d->zoom_out();
    EXPECT_NEAR(d->pixels_per_cm(), 0.25 * cm, 1e-9);
    for (int i = 0; i < 12; ++i) d->zoom_in();
    EXPECT_NEAR(d->pixels_per_cm(), 4.0 * cm, 1e-9);
}

// The window opens at "Seitenbreite": once shown, without any zoom chosen, the page
// fills the view's width (not the stamp of a view not yet laid out), and it fills it
// again after the window has been resized.
TEST_F(LqtPreview, OpensFittedToTheWidthAndStaysFittedWhenResized) {
    lqt::Preview_Dialog d(p2test::Pages_Of(p2test::Data("sample_report.lqt")), QStringLiteral("Druckliste W12"),
                          QStringLiteral("W12_07.pdf"));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, kDialogLimitMs));
    const auto* area = d.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    const auto* zoom = d.findChild<QComboBox*>();
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->currentText(), QStringLiteral("Seitenbreite"));
    // The page (21 cm and a gap of 12 px on each side) is as wide as the view less its
    // vertical scroll bar, to within the rounding of one pixel.
    const auto passt = [&]() {
        const double seite = 21.0 * d.pixels_per_cm();
        const double platz = area->maximumViewportSize().width() - 24 - area->verticalScrollBar()->sizeHint().width();
        EXPECT_NEAR(seite, platz, 1.0);
        EXPECT_GT(seite, 300.0);
    };
    passt();
    const double vorher = d.pixels_per_cm();
    d.resize(d.width() + 300, d.height());
    QApplication::processEvents();
    EXPECT_GT(d.pixels_per_cm(), vorher);
    passt();
}

TEST_F(LqtPreview, PrintsToAPdfPrinter) {
    auto d = Open();
    j7test::TempDir dir;
    const QString pdf = QString::fromStdString(dir.file("gedruckt.pdf"));
    d->printer().setOutputFormat(QPrinter::PdfFormat);
    d->printer().setOutputFileName(pdf);
    When_Modal<QPrintDialog>([](QPrintDialog* ask) { ask->accept(); });
    d->print();
    EXPECT_EQ(p2test::Pdf_Page_Count(pdf.toStdString()), 2);
    EXPECT_NE(p2test::Pdf_Text(pdf.toStdString()).find("Zusammenfassung"), std::string::npos);
}

// The preview opens whole on the screen of the window it belongs to, frame and buttons
// included. The tests' screen (800 × 600) holds no 1000 × 800 window: the preview gets
// the free area less a window manager's frame (4 px at the sides, 30 px above, 6 px
// below), 792 × 564; it stood with its foot and its buttons 200 px below the screen.
TEST_F(LqtPreview, OpensWholeOnTheScreenWithItsButtons) {
    QWidget haupt;
    haupt.setGeometry(150, 120, 500, 300);
    haupt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&haupt, kDialogLimitMs));
    lqt::Preview_Dialog d(p2test::Pages_Of(p2test::Data("sample_report.lqt")), QStringLiteral("Druckliste W12"),
                          QStringLiteral("W12_07.pdf"), &haupt);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, kDialogLimitMs));
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(frei, QRect(0, 0, 800, 600));
    EXPECT_EQ(d.size(), QSize(792, 564));
    EXPECT_TRUE(frei.contains(d.frameGeometry())) << d.frameGeometry().x() << "," << d.frameGeometry().y();
    const auto buttons = d.findChild<QDialogButtonBox*>()->buttons();
    ASSERT_EQ(buttons.size(), 3);
    for (const QAbstractButton* b : buttons) {
        const QRect auf_dem_schirm(b->mapToGlobal(QPoint(0, 0)), b->size());
        EXPECT_TRUE(frei.contains(auf_dem_schirm)) << b->text().toStdString();
    }
}

TEST_F(LqtPreview, SavesAsPdfWhereTheFileDialogSays) {
    auto d = Open();
    j7test::TempDir dir;
    const QString pdf = QString::fromStdString(dir.file("gespeichert.pdf"));
    When_Modal<QFileDialog>([pdf](QFileDialog* ask) {
        EXPECT_EQ(ask->acceptMode(), QFileDialog::AcceptSave);
        // The path typed into the name field, as a person does: selectFile leaves the
        // field alone once it has the focus, which the dialog gets in its own time, and
        // the dialog then saved under its proposed name instead.
        auto* name = ask->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(pdf);
        EXPECT_EQ(ask->selectedFiles(), QStringList{pdf});
        QMetaObject::invokeMethod(ask, "accept");
    });
    d->save_pdf();
    EXPECT_EQ(p2test::Pdf_Page_Count(pdf.toStdString()), 2);
}

TEST_F(LqtPreview, ViewHandlerOpensTheModalWindowWithItsTitle) {
    QString title;
    int pages = 0;
    When_Modal<lqt::Preview_Dialog>([&title, &pages](lqt::Preview_Dialog* d) {
        title = d->windowTitle();
        pages = d->page_count();
        d->reject();
    });
    EXPECT_EQ(Lqt_View_Show("W12", p2test::Data("sample_report.lqt")), 0);
    EXPECT_EQ(title, QStringLiteral("Druckliste W12"));
    EXPECT_EQ(pages, 2);
    EXPECT_TRUE(platform::Recorded_Calls_Of("Message_Box").empty());
}

TEST_F(LqtPreview, DamagedFileGivesOneMessageAndNoWindow) {
    j7test::TempDir dir;
    const std::string list = dir.file("W12_07.lqt");
    ASSERT_TRUE(j7test::Write_File(list, "#SETFLAGS\n640\n#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 3\n 3.0\n"));
    for (auto handler : {&Lqt_View_Show, &Lqt_View_Print}) {
        platform::Clear_Recorded_Calls();
        EXPECT_EQ(handler("W12", list), -1);
        const auto boxes = platform::Recorded_Calls_Of("Message_Box");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].args[1], "Druckliste");
        EXPECT_EQ(boxes[0].args[2], "Druckliste " + list + ", Zeile 6: eine Anzahl geht über den Inhalt der Datei hinaus");
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<lqt::Preview_Dialog*>(w), nullptr);
    }
}

TEST_F(LqtPreview, PrintHandlerAsksForThePrinterAndPrintsEveryPage) {
    j7test::TempDir dir;
    const QString pdf = QString::fromStdString(dir.file("handler.pdf"));
    // Without a printer of the system the dialog offers printing to a file; its file
    // field names the PDF.
    When_Modal<QPrintDialog>([pdf](QPrintDialog* ask) {
        auto* file = ask->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(file, nullptr);
        file->setText(pdf);
        ask->accept();
    });
    EXPECT_EQ(Lqt_View_Print("W12", p2test::Data("sample_report.lqt")), 0);
    EXPECT_EQ(p2test::Pdf_Page_Count(pdf.toStdString()), 2);
    When_Modal<QPrintDialog>([](QPrintDialog* ask) { ask->reject(); });
    EXPECT_EQ(Lqt_View_Print("W12", p2test::Data("sample_report.lqt")), -1);
}

} // namespace

TEST_F(LqtPreview, TheWaitNoticeGoesWhenThePreviewOpens) {
    // It was left standing over the preview's pages until the preview was closed.
    std::vector<std::string> gesehen;
    platform::Set_Busy_Window_Handlers([&gesehen] { gesehen.push_back("zeigen"); },
                                       [&gesehen] { gesehen.push_back("verbergen"); });
    std::vector<std::string> beim_oeffnen;
    When_Modal<lqt::Preview_Dialog>([&](lqt::Preview_Dialog* d) {
        beim_oeffnen = gesehen;
        d->reject();
    });
    platform::Set_Test_Mode(false);
    Busy_Window_Show();
    const int ergebnis = Lqt_View_Show("W12", p2test::Data("sample_report.lqt"));
    Busy_Window_Hide();  // as the report driver does once the preview has returned
    platform::Set_Test_Mode(true);
    platform::Set_Busy_Window_Handlers(nullptr, nullptr);
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(beim_oeffnen, (std::vector<std::string>{"zeigen", "verbergen"}));
}

namespace {

// The visible splash window: the wait notice.
QWidget* Wait_Notice() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::SplashScreen) return w;
    return nullptr;
}

} // namespace

// Where the wait notice becomes the active window (the offscreen platform activates
// every window it shows, and so may a window manager), neither the preview nor the
// print dialog takes it as parent: the notice is deleted as they open, and took a
// dialog of its own with it (the preview lives on the handler's stack: "double free or
// corruption").
TEST_F(LqtPreview, ThePreviewAndThePrintDialogDoNotTakeTheActiveWaitNoticeAsParent) {
    using Handler = int (*)(const std::string&, const std::string&);
    const struct {
        const char* name;
        Handler handler;
        int ergebnis;  // the handler's result once the dialog is closed
    } faelle[] = {{"Vorschau", &Lqt_View_Show, 0}, {"Drucken", &Lqt_View_Print, -1}};
    Lqt_View_Qt_Install();
    QWidget fenster;
    fenster.show();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QApplication::setActiveWindow(&fenster);
        platform::Set_Test_Mode(false);
        Busy_Window_Show();
        QApplication::processEvents();
        QWidget* notiz = Wait_Notice();
        ASSERT_NE(notiz, nullptr);
        QApplication::setActiveWindow(notiz);
        ASSERT_EQ(QApplication::activeWindow(), notiz);
        bool geantwortet = false;
        When_Modal<QDialog>([&geantwortet](QDialog* d) {
            geantwortet = true;
            const QWidget* eltern = d->parentWidget();
            EXPECT_TRUE(!eltern || eltern->windowType() != Qt::SplashScreen);
            d->reject();
        });
        const int ergebnis = fall.handler("W12", p2test::Data("sample_report.lqt"));
        Busy_Window_Hide();
        platform::Set_Test_Mode(true);
        EXPECT_TRUE(geantwortet);
        EXPECT_EQ(ergebnis, fall.ergebnis);
        EXPECT_EQ(Wait_Notice(), nullptr);
    }
    platform::Set_Lqt_View_Handlers({});
}

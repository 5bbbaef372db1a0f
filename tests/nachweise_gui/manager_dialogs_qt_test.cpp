// The managers' programs for a person at the screen, after their manager closed: the
// questions of the host file's save stand over the manager's picture, and the file
// dialog that offers another name speaks German as the joint program's dialogs do.
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>
#include <QTreeView>
#include <QWindow>
#include <filesystem>
#include <vector>

#include "../platform_window/sheet_window_fixture.h"
#include "../platform_window/window_place.h"
#include "help_window_qt.h"
#include "helpview.h"
#include "host_save_dialog.h"
#include "host_session.h"
#include "prop_sheet.h"
#include "px_draw.h"
#include "colours.h"
#include "core_charset.h"
#include "message_window.h"
#include "sheet_window_qt.h"
#include "test_support.h"

namespace {

// Answers the modal dialogs other than sheets as they come, each with the next step; a
// step that finds no dialog of its kind fails.
class Answers {
public:
    using Step = std::function<void(QWidget*)>;
    explicit Answers(std::vector<Step> steps) : steps_(std::move(steps)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == last_ || next_ >= steps_.size()) return;
            if (modal->objectName().startsWith(QStringLiteral("ps_sheet_"))) return;  // the manager
            last_ = modal;
            steps_[next_++](modal);
        });
        poll_.start(10);
    }
    size_t Answered() const { return next_; }

private:
    std::vector<Step> steps_;
    size_t next_ = 0;
    QPointer<QWidget> last_;
    QTimer poll_;
};

// The picture the last sheet left on the screen, or null.
const QWidget* Sheet_Picture() {
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("ps_last_sheet_picture") && w->isVisible()) return w;
    return nullptr;
}

// All texts of a dialog's buttons and labels.
QStringList Texts_Of(const QWidget* dialog) {
    QStringList texts;
    for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) texts << b->text();
    for (const QLabel* l : dialog->findChildren<QLabel*>()) texts << l->text();
    return texts;
}

class ManagerDialogs : public SheetWindowQt {
protected:
    void SetUp() override {
        SheetWindowQt::SetUp();
        Install_Manager_Dialogs(*qApp, qt_, qtbase_);
    }
    void TearDown() override {
        Keep_Last_Sheet_Picture(false);
        Set_Host_Save_Name_Asker(nullptr);
        QCoreApplication::removeTranslator(&qt_);
        QCoreApplication::removeTranslator(&qtbase_);
        SheetWindowQt::TearDown();
    }
    // A manager that shows its sheet and is left: where the sheet stood.
    static QRect Show_Manager() {
        Define_Prop_Sheet(100, 80, 500, 380, 1, 0, "Verwaltung", 10, 1);
        Activate_Prop_Sheet();
        QApplication::processEvents();
        QRect shown;
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith(QStringLiteral("ps_sheet_")) && w->isVisible()) shown = w->geometry();
        Undefine_Prop_Sheet();
        return shown;
    }

    QTranslator qt_, qtbase_;
};

// The file's folder goes while the manager runs: the question whether to write the file
// again (it is no longer there), on "Nein" the file dialog for another name, which
// proposes a copy beside it, and, after the manager was left once more without a save,
// the question before the changes are thrown away: each over the picture of the
// manager, where it stood.
TEST_F(ManagerDialogs, TheQuestionsAfterLeavingStandOverTheManager) {
    j7test::TempDir dir;
    const std::string folder = dir.file("position");
    std::filesystem::create_directory(folder);
    const std::string path = folder + "/Einwirkungen.dat";
    ASSERT_TRUE(j7test::Write_File(path, "\nEINWIRK-2003 7\n"));

    QRect manager;
    std::vector<QRect> behind;
    QStringList dialog_texts;
    QString dialog_title, dialog_file;
    auto picture_behind = [&behind] { behind.push_back(Sheet_Picture() ? Sheet_Picture()->geometry() : QRect()); };
    QString gone;
    Answers answers({[&](QWidget* w) {
                         auto* box = qobject_cast<QMessageBox*>(w);
                         ASSERT_NE(box, nullptr);
                         picture_behind();
                         gone = box->text();
                         box->button(QMessageBox::No)->click();
                     },
                     [&](QWidget* w) {
                         auto* ask = qobject_cast<QFileDialog*>(w);
                         ASSERT_NE(ask, nullptr);
                         picture_behind();
                         dialog_title = ask->windowTitle();
                         dialog_texts = Texts_Of(ask);
                         EXPECT_EQ(ask->acceptMode(), QFileDialog::AcceptSave);
                         dialog_file = ask->selectedFiles().value(0);
                         ask->reject();
                     },
                     [&](QWidget* w) {
                         auto* box = qobject_cast<QMessageBox*>(w);
                         ASSERT_NE(box, nullptr);
                         picture_behind();
                         box->button(QMessageBox::Yes)->click();
                     }});

    int runs = 0;
    HOST_RUN run;
    run.writers[HOST_EINWIRK_2003] = [&runs](FILE* f) { return std::fprintf(f, "\nEINWIRK-2003 7\n %d\n", runs) > 0 ? 1 : 0; };
    run.manager = [&](const std::function<void()>&) {
        manager = Show_Manager();
        if (++runs == 1) std::filesystem::remove_all(folder);  // the file goes with its folder
        return runs == 1 ? 1 : 0;
    };
    EXPECT_EQ(Run_Host_File(path.c_str(), run), 0);  // no save failed: the changes thrown away
    EXPECT_EQ(runs, 2);
    ASSERT_EQ(answers.Answered(), 3u);
    EXPECT_EQ(behind, std::vector<QRect>(3, manager));
    EXPECT_FALSE(manager.isEmpty());

    EXPECT_EQ(dialog_title, "Unter anderem Namen speichern");
    EXPECT_TRUE(gone.contains(QStringLiteral("gibt es nicht mehr"))) << gone.toStdString();
    EXPECT_TRUE(dialog_file.endsWith("/Einwirkungen (Kopie).dat")) << dialog_file.toStdString();
    EXPECT_TRUE(dialog_texts.contains("S&peichern")) << dialog_texts.join('|').toStdString();
    EXPECT_TRUE(dialog_texts.contains("Abbrechen")) << dialog_texts.join('|').toStdString();
    EXPECT_FALSE(dialog_texts.contains("&Save"));
    EXPECT_FALSE(dialog_texts.contains("Cancel"));
}

// Every window of a manager names the file it works on: the application's display name,
// which the window system's title bar shows behind the window's own title ("Verwaltung
// der Einwirkungen — Einwirkungen.dat (/…/Projekt Ü)"); the folder's umlaut as typed (the
// file's name came nowhere before).
TEST_F(ManagerDialogs, TheWindowsNameTheOpenFile) {
    j7test::TempDir dir;
    const std::string folder = dir.file("Projekt \xC3\x9C");
    std::filesystem::create_directory(folder);
    const QString before = QGuiApplication::applicationDisplayName();
    Name_Manager_Windows(folder + "/Einwirkungen.dat");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(),
              QStringLiteral("Einwirkungen.dat (") + QString::fromUtf8(folder.c_str()) + QLatin1Char(')'));
    // A relative name is taken from the working folder, where the managers open it.
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    Name_Manager_Windows("Einwirkungen.dat");
    std::filesystem::current_path(here);
    EXPECT_EQ(QGuiApplication::applicationDisplayName(),
              QStringLiteral("Einwirkungen.dat (") + QString::fromUtf8(folder.c_str()) + QLatin1Char(')'));
    QGuiApplication::setApplicationDisplayName(before);
}

// The picture lasts until the next sheet shows, and only the outermost sheet leaves one:
// a sheet over another leaves the other on the screen.
TEST_F(ManagerDialogs, ThePictureGoesWhenTheNextSheetShows) {
    Define_Prop_Sheet(100, 80, 500, 380, 1, 0, "Verwaltung", 10, 1);
    Activate_Prop_Sheet();
    Define_Prop_Sheet(150, 120, 300, 200, 1, 0, "Frage", 10, 1);
    Activate_Prop_Sheet();
    QApplication::processEvents();
    Undefine_Prop_Sheet();
    EXPECT_EQ(Sheet_Picture(), nullptr);
    Undefine_Prop_Sheet();
    ASSERT_NE(Sheet_Picture(), nullptr);
    Define_Prop_Sheet(100, 80, 500, 380, 1, 0, "Verwaltung", 10, 1);
    EXPECT_NE(Sheet_Picture(), nullptr);  // defined, not yet shown
    Activate_Prop_Sheet();
    EXPECT_EQ(Sheet_Picture(), nullptr);
    Undefine_Prop_Sheet();
    Keep_Last_Sheet_Picture(false);
    EXPECT_EQ(Sheet_Picture(), nullptr);
}

// The picture is the sheet as the person last saw it: what the program clears while it
// leaves (a manager hides its pages and closes its tree before it releases its sheet)
// is not cleared in the picture.
TEST_F(ManagerDialogs, ThePictureIsTheSheetAsLastSeen) {
    Define_Prop_Sheet(100, 80, 500, 380, 1, 0, "Verwaltung", 10, 1);
    const int ende = Add_Single_Button_to_PS(120, 100, 1, 1, "Ende", nullptr, 0);
    pxFgc(BLACK_CI);
    pxText(150, 200, "Seite des Objekts", -1);
    Activate_Prop_Sheet();
    QImage seen;
    When_Shown([&seen, ende] {
        QWidget* sheet = QApplication::activeModalWidget();
        seen = sheet->grab().toImage();
        auto* button = sheet->findChild<QPushButton*>(QStringLiteral("ps_element_%1").arg(ende));
        ASSERT_NE(button, nullptr);
        button->click();
    });
    ASSERT_EQ(Edit_Prop_Sheet(), 1);
    // Leaving: the page is cleared before the sheet goes.
    pxFgc(GetRMXColor(-1));
    pxRect(100, 80, 500, 380);
    QApplication::processEvents();
    Undefine_Prop_Sheet();
    const auto* picture = qobject_cast<const QLabel*>(Sheet_Picture());
    ASSERT_NE(picture, nullptr);
    ASSERT_FALSE(seen.isNull());
    EXPECT_TRUE(picture->pixmap(Qt::ReturnByValue).toImage().convertToFormat(seen.format()) == seen);
}

// "Nein" to saving into a file another program changed in the program's own section: the
// file dialog proposes a name beside the file, and Enter writes the copy there, the file
// as the other program left it. The file's name typed in, as a person types it, brings
// the question once more, and nothing else before it: Qt's "existiert bereits … über-
// schreiben?" came first, two questions in a row about one file. "Nein" and cancelling the
// dialog return to the manager, and the file is still the other program's. Another file
// that is there, typed in, is Qt's to ask about: "Ja" writes the copy into it.
TEST_F(ManagerDialogs, AfterNoTheDialogProposesAnotherNameAndTheFileItselfAsksOnce) {
    j7test::TempDir dir;
    const std::string path = dir.file("Einwirkungen.dat");
    const std::string copy = dir.file("Einwirkungen (Kopie).dat");
    const std::string elsewhere = dir.file("Anders.dat");
    const std::string other = "\nEINWIRK-2003 7\n 99\n";  // the other program's own section
    const std::string written = "\nEINWIRK-2003 7\n 1\n";  // the user's, as the first run left it
    enum class Typed { nothing, the_file, another_file };
    struct Case {
        const char* what;
        Typed typed;
    };
    for (const Case c : {Case{"Enter on the name proposed", Typed::nothing}, Case{"the file itself", Typed::the_file},
                         Case{"another file that is there", Typed::another_file}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(copy);
        ASSERT_TRUE(j7test::Write_File(path, "\nEINWIRK-2003 7\n 0\n"));
        ASSERT_TRUE(j7test::Write_File(elsewhere, "anders\n"));
        QStringList proposed;
        auto no = [](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->text().contains(QStringLiteral("die Einwirkungen und Lastfälle"))) << box->text().toStdString();
            box->button(QMessageBox::No)->click();
        };
        // The dialog: the name typed into its name field as a person types it (all of the
        // field's text replaced) and Enter, or cancelled.
        auto dialog = [&proposed](const QString& typed, bool cancel) {
            return [&proposed, typed, cancel](QWidget* w) {
                auto* ask = qobject_cast<QFileDialog*>(w);
                ASSERT_NE(ask, nullptr);
                proposed << ask->selectedFiles().value(0);
                if (cancel) {
                    ask->reject();
                    return;
                }
                auto* field = ask->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(field, nullptr);
                if (!typed.isEmpty()) {
                    field->selectAll();
                    QTest::keyClicks(field, typed);
                    EXPECT_EQ(field->text(), typed);
                }
                // Posted: a question that comes waits in the key's handling.
                QTimer::singleShot(0, field, [field] { QTest::keyClick(field, Qt::Key_Return); });
            };
        };
        std::vector<Answers::Step> steps = {no};
        switch (c.typed) {
        case Typed::nothing: steps.push_back(dialog(QString(), false)); break;
        case Typed::the_file:
            steps.push_back(dialog(QStringLiteral("Einwirkungen.dat"), false));
            steps.push_back(no);
            steps.push_back(dialog(QString(), true));
            steps.push_back([](QWidget* w) {  // "Sollen sie verworfen werden?"
                auto* box = qobject_cast<QMessageBox*>(w);
                ASSERT_NE(box, nullptr);
                EXPECT_TRUE(box->text().contains(QStringLiteral("verworfen"))) << box->text().toStdString();
                box->button(QMessageBox::Yes)->click();
            });
            break;
        case Typed::another_file:
            steps.push_back(dialog(QStringLiteral("Anders.dat"), false));
            steps.push_back([](QWidget* w) {  // Qt's question before it replaces a file
                auto* box = qobject_cast<QMessageBox*>(w);
                ASSERT_NE(box, nullptr);
                EXPECT_TRUE(box->text().contains(QStringLiteral("Anders.dat"))) << box->text().toStdString();
                box->button(QMessageBox::Yes)->click();
            });
            break;
        }
        const size_t expected_steps = steps.size();
        Answers answers(std::move(steps));
        int runs = 0;
        HOST_RUN run;
        run.writers[HOST_EINWIRK_2003] = [&runs](FILE* f) { return std::fprintf(f, "\nEINWIRK-2003 7\n %d\n", runs) > 0 ? 1 : 0; };
        run.manager = [&](const std::function<void()>&) {
            Show_Manager();
            if (++runs == 1) {
                EXPECT_TRUE(j7test::Write_File(path, other));  // the other program saves
            }
            return runs == 1 ? 1 : 0;
        };
        EXPECT_EQ(Run_Host_File(path.c_str(), run), 0);
        EXPECT_EQ(answers.Answered(), expected_steps);
        EXPECT_EQ(j7test::Read_File(path), other);
        EXPECT_FALSE(std::filesystem::exists(path + ".bak"));
        ASSERT_FALSE(proposed.isEmpty());
        for (const QString& name : proposed) EXPECT_EQ(name.toStdString(), copy);
        EXPECT_EQ(std::filesystem::exists(copy), c.typed == Typed::nothing);
        if (c.typed == Typed::nothing) {
            EXPECT_EQ(j7test::Read_File(copy), written);
        }
        EXPECT_EQ(j7test::Read_File(elsewhere), c.typed == Typed::another_file ? written : "anders\n");
    }
}

// "?" of both managers, the help buttons of their sheets and the type help of a
// verification show their topic of the help file the programs register, the joint
// program's (they answered "Die Hilfedatei kann nicht gelesen werden.": no help file was
// registered).
TEST_F(ManagerDialogs, EveryHelpTopicOfTheManagersHasItsPlaceInTheHelpFile) {
    const std::string file = platform::Help_File();
    EXPECT_EQ(std::filesystem::path(file).filename(), "J7_FRAM47.HLP") << file;
    const std::string shipped = std::string(J7_SOURCE_DIR) + "/data/private/J7_FRAM47.HLP";
    for (const char* topic : {"XEINW_GLOBAL", "XEINW_RENUMBER", "XEINW_VIEW", "XEINW_ALTGROUPTEXT", "XNCHW_GLOBAL",
                              "XNCHW_NEWNCHW", "XNCHW_NEWEXTR", "XNCHW_NEWLKOM", "XNCHW_UDEFEXTR", "XNCHW_UDEFLKOM",
                              "XNCHW_OBJSELECT", "LKOM_GENERATION", "kus_fb", "USER_COMMENT", "NCHW_EC_GZT", "NCHW_EC_GZG",
                              "NCHW_EC_NL", "NCHW_CHAR1", "NCHW_CHAR2"}) {
        SCOPED_TRACE(topic);
        QTextBrowser* help = Help_Window_Show(shipped, topic);
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->property("j7_thema").toString(), QString::fromLatin1(topic));
        EXPECT_FALSE(help->toPlainText().contains(QStringLiteral("kann nicht gelesen werden")));
    }
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("j7_hilfe")) delete top;
}

// The manager opens again after "Nein" to the question whether the changes are to be
// thrown away. Meanwhile a window manager may have given the focus to the picture
// behind the question (the verification manager's opening generation lets the window
// system's events in before its sheet is defined): the manager's new sheet does not
// lie over the picture, which goes when the sheet shows, and the sheet stays, waits for
// the person and is the only window on the screen.
TEST_F(ManagerDialogs, TheManagerOpenedAgainOutlivesThePictureThatHadTheFocus) {
    const QRect manager = Show_Manager();
    QWidget* picture = const_cast<QWidget*>(Sheet_Picture());
    ASSERT_NE(picture, nullptr);
    QApplication::setActiveWindow(picture);
    ASSERT_EQ(QApplication::activeWindow(), picture);

    Define_Prop_Sheet(100, 80, 500, 380, 1, 0, "Verwaltung", 10, 1);
    Set_Windows_Break_Button(8);
    const int ende = Add_Single_Button_to_PS(120, 100, 1, 11, "Ende", nullptr, 0);
    Activate_Prop_Sheet();
    QApplication::processEvents();
    QStringList shown;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) shown << w->objectName();
    EXPECT_EQ(Sheet_Picture(), nullptr);
    EXPECT_EQ(shown.size(), 1) << shown.join(' ').toStdString();
    EXPECT_TRUE(shown.value(0).startsWith(QStringLiteral("ps_sheet_"))) << shown.join(' ').toStdString();
    bool waited = false;
    When_Shown([&waited, ende] {
        QWidget* sheet = QApplication::activeModalWidget();
        auto* button = sheet->findChild<QPushButton*>(QStringLiteral("ps_element_%1").arg(ende));
        ASSERT_NE(button, nullptr);
        waited = true;
        button->click();
    });
    EXPECT_EQ(Edit_Prop_Sheet(), 11);  // not the break code of a window that went
    EXPECT_TRUE(waited);
    const QWidget* sheet = nullptr;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(QStringLiteral("ps_sheet_")) && w->isVisible()) sheet = w;
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->geometry(), manager);
    Undefine_Prop_Sheet();
}

// Two managers side by side, each a sheet of 360 × 240 at one edge of the screen: the
// question a manager asks while it is open stands over it, and so does the one it asks
// after it closed, over its picture (both stood in the screen's middle, and the person
// had to read the title to know which manager asked).
TEST_F(ManagerDialogs, AManagersQuestionStandsOverTheManagerThatAsks) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    constexpr int kWidth = 360, kHeight = 240;
    for (const int left : {screen.left() + 20, screen.right() - kWidth - 20}) {
        SCOPED_TRACE(left);
        Define_Prop_Sheet(left, screen.top() + 60, left + kWidth, screen.top() + 60 + kHeight, 1, 0, "Verwaltung", 10, 1);
        const int ende = Add_Single_Button_to_PS(left + 20, screen.top() + 80, 1, 11, "Ende", nullptr, 0);
        Activate_Prop_Sheet();
        QRect manager, asked_open, asked_closed;
        auto answer = [](QRect* where) {
            // The box as the person sees it: on the screen.
            Until([] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                return box && box->isVisible() && box->windowHandle() && box->windowHandle()->isExposed();
            }, [where] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                window_place::Settle();
                *where = box->frameGeometry();
                box->button(QMessageBox::Yes)->click();
            });
        };
        When_Shown([&] {
            QWidget* sheet = QApplication::activeModalWidget();
            window_place::Settle();
            manager = sheet->frameGeometry();
            answer(&asked_open);
            Init_Message();
            Fill_Message("%s", "Trotzdem speichern?");
            EXPECT_EQ(Answer_is_Yes(1), 1);
            sheet->findChild<QPushButton*>(QStringLiteral("ps_element_%1").arg(ende))->click();
        });
        EXPECT_EQ(Edit_Prop_Sheet(), 11);
        Undefine_Prop_Sheet();
        ASSERT_NE(Sheet_Picture(), nullptr);
        const QRect picture = Sheet_Picture()->frameGeometry();
        answer(&asked_closed);
        Init_Message();
        Fill_Message("%s", "Die Änderungen verwerfen?"_ct);
        EXPECT_EQ(Answer_is_Yes(1), 1);
        EXPECT_TRUE(manager.contains(asked_open.center())) << asked_open.center().x() << ',' << asked_open.center().y();
        EXPECT_LE((asked_open.center() - manager.center()).manhattanLength(), 12);
        EXPECT_TRUE(picture.contains(asked_closed.center()));
        EXPECT_LE((asked_closed.center() - picture.center()).manhattanLength(), 12);
        Keep_Last_Sheet_Picture(false);
        Keep_Last_Sheet_Picture(true);
    }
}

// The file dialog that offers another name writes its files' dates and sizes as a German
// dialog does ("18.12.26 14:05", "2,00 KiB"), also where the system speaks English or C
// (the dates read "18 Dec 2026").
TEST_F(ManagerDialogs, TheFileDialogWritesDatesAndSizesInItsLanguage) {
    j7test::TempDir dir;
    const std::string path = dir.file("Einwirkungen.dat");
    ASSERT_TRUE(j7test::Write_File(path, std::string(2048, 'x')));
    const QDateTime when(QDate(2026, 12, 18), QTime(14, 5));
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    }
    QString date, size;
    Answers answers({[&](QWidget* w) {
        auto* ask = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(ask, nullptr);
        auto* files = ask->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(files, nullptr);
        Until([files] { return files->model()->rowCount(files->rootIndex()) > 0; }, [&, ask, files] {
            const QAbstractItemModel* model = files->model();
            const QModelIndex root = files->rootIndex();
            for (int r = 0; r < model->rowCount(root); ++r) {
                if (model->index(r, 0, root).data().toString() != QStringLiteral("Einwirkungen.dat")) continue;
                size = model->index(r, 1, root).data().toString();
                date = model->index(r, 3, root).data().toString();
            }
            ask->reject();
        });
    }});
    EXPECT_EQ(Ask_Host_Save_Name(dir.file("Einwirkungen (Kopie).dat"), path), "");
    ASSERT_EQ(answers.Answered(), 1u);
    EXPECT_EQ(date, QStringLiteral("18.12.26 14:05"));
    EXPECT_EQ(size, QStringLiteral("2,00 KiB"));
}

} // namespace

// Saving the position and the three ways out of the program with their loop results.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <filesystem>

#include "app/fram52_data.h"
#include "app/startup.h"
#include "mainwindow47.h"
#include "modal_driver.h"
#include "platform_record.h"
#include "rmx_position.h"

namespace fs = std::filesystem;

namespace {

class SaveTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;

    // Runs the event loop; `start` runs inside it. A way out ends the loop with its
    // result; when none does, the loop ends with 77 after `start` returned.
    static int Schleife(const std::function<void()>& start) {
        // Local timers: nothing of this loop is left over for the next one.
        QTimer ende;
        ende.setSingleShot(true);
        QObject::connect(&ende, &QTimer::timeout, [] { QCoreApplication::exit(77); });
        QTimer anfang;
        anfang.setSingleShot(true);
        QObject::connect(&anfang, &QTimer::timeout, [&] {
            start();
            ende.start(0);
        });
        anfang.start(0);
        return QApplication::exec();
    }

    static bool Speichern(MainWindow47& w) {
        bool ok = false;
        EXPECT_TRUE(QMetaObject::invokeMethod(&w, "fileSave", Q_RETURN_ARG(bool, ok)));
        return ok;
    }

    // Input file written elsewhere: every save of it fails.
    static void Eingabe_Unschreibbar() { std::strcpy(Eingabe_Datei, "fehlt/W12_07.inp"); }

    static int Fehlerboxen() { return static_cast<int>(platform::Recorded_Calls_Of("Message_Box").size()); }
};

} // namespace

TEST_F(SaveTest, SavingWritesTheFilesAndClearsTheMark) {
    MainWindow47 w;
    fs::remove(pos.inp());
    fs::remove(pos.vbm());
    j7test::Write_File(pos.lqt(), "alt");
    w.setDirty();
    w.actionDaten_sichern->trigger();
    EXPECT_FALSE(w.isWindowModified());
    EXPECT_FALSE(w.actionDaten_sichern->isEnabled());
    EXPECT_TRUE(Daten.clean);
    EXPECT_TRUE(fs::exists(pos.inp()));
    EXPECT_TRUE(fs::exists(pos.vbm()));
    EXPECT_TRUE(fs::exists(pos.ini()));
    // The results were not current: the report of earlier results is gone.
    EXPECT_FALSE(fs::exists(pos.lqt()));
}

TEST_F(SaveTest, SavingRightAfterACalculationKeepsTheReport) {
    MainWindow47 w;
    j7test::Write_File(pos.lqt(), "aktuell");
    Daten.berechnet = true;
    EXPECT_TRUE(Speichern(w));
    EXPECT_EQ(j7test::Read_File(pos.lqt()), "aktuell");
}

TEST_F(SaveTest, ControlSSaves) {
    MainWindow47 w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.setDirty();
    fs::remove(pos.inp());
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(w.isWindowModified());
    EXPECT_TRUE(fs::exists(pos.inp()));
}

TEST_F(SaveTest, AFailedSaveIsNoSave) {
    MainWindow47 w;
    w.setDirty();
    Eingabe_Unschreibbar();
    EXPECT_FALSE(Speichern(w));
    EXPECT_EQ(Fehlerboxen(), 1);
    EXPECT_TRUE(w.isWindowModified());
    EXPECT_FALSE(Daten.clean);
    EXPECT_TRUE(w.actionDaten_sichern->isEnabled());
}

TEST_F(SaveTest, EndWithSavingWritesEverythingAndEndsWith1) {
    MainWindow47 w;
    w.show();
    w.setDirty();
    fs::remove(pos.inp());
    fs::remove(pos.vbm());
    fs::remove(pos.ini());
    j7test::ModalDriver modal;
    modal.Answer(j7test::ModalDriver::Press(QStringLiteral("Ende mit &Speichern")));
    EXPECT_EQ(Schleife([&w] { QMetaObject::invokeMethod(&w, "ExitClicked"); }), 1);
    EXPECT_EQ(modal.Titles(), QStringList{QStringLiteral("Beenden")});
    EXPECT_TRUE(fs::exists(pos.inp()));
    EXPECT_TRUE(fs::exists(pos.vbm()));
    EXPECT_TRUE(fs::exists(pos.ini()));
    EXPECT_FALSE(w.isWindowModified());
}

TEST_F(SaveTest, EndWithSavingThatFailsKeepsTheWindowOpen) {
    MainWindow47 w;
    w.show();
    w.setDirty();
    Eingabe_Unschreibbar();
    j7test::ModalDriver modal;
    modal.Answer(j7test::ModalDriver::Press(QStringLiteral("butExitSave")));
    EXPECT_EQ(Schleife([&w] { QMetaObject::invokeMethod(&w, "ExitClicked"); }), 77);
    EXPECT_EQ(Fehlerboxen(), 1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isWindowModified());
}

TEST_F(SaveTest, EndWithoutSavingAsksNothingAndEndsWith0) {
    MainWindow47 w;
    w.show();
    w.setDirty();
    const std::string vorher = j7test::Read_File(pos.inp());
    j7test::ModalDriver modal;  // one answer: a further question would fail the test
    modal.Answer(j7test::ModalDriver::Press(QStringLiteral("Ende &ohne zu speichern")));
    EXPECT_EQ(Schleife([&w] { QMetaObject::invokeMethod(&w, "ExitClicked"); }), 0);
    EXPECT_EQ(j7test::Read_File(pos.inp()), vorher);
    EXPECT_FALSE(fs::exists(pos.ini()));
}

TEST_F(SaveTest, CancellingTheExitDialogChangesNothing) {
    struct Fall {
        const char* name;
        j7test::ModalDriver::Action antwort;
    };
    const Fall faelle[] = {
        {"&abbrechen", j7test::ModalDriver::Press(QStringLiteral("&abbrechen"))},
        {"Esc", j7test::ModalDriver::Key(Qt::Key_Escape)},
        {"Enter", j7test::ModalDriver::Key(Qt::Key_Return)},
        {"title bar", j7test::ModalDriver::Close()},
    };
    MainWindow47 w;
    w.show();
    w.setDirty();
    const std::string vorher = j7test::Read_File(pos.inp());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        j7test::ModalDriver modal;
        modal.Answer(f.antwort);
        EXPECT_EQ(Schleife([&w] { QMetaObject::invokeMethod(&w, "ExitClicked"); }), 77);
        EXPECT_EQ(modal.Answered(), 1);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.isWindowModified());
        EXPECT_EQ(j7test::Read_File(pos.inp()), vorher);
    }
}

TEST_F(SaveTest, ClosingAModifiedWindowEndsWith32768AfterYesWithoutSaving) {
    MainWindow47 w;
    w.show();
    w.setDirty();
    const std::string vorher = j7test::Read_File(pos.inp());
    j7test::ModalDriver modal;
    modal.Answer(j7test::ModalDriver::Press_Standard(QMessageBox::Yes));
    EXPECT_EQ(Schleife([&w] { w.close(); }), 32768);
    EXPECT_EQ(modal.Titles(), QStringList{QStringLiteral("Achtung")});
    EXPECT_EQ(j7test::Read_File(pos.inp()), vorher);
    EXPECT_FALSE(fs::exists(pos.ini()));
}

TEST_F(SaveTest, TheQuestionKeepsTheWindowOnNoEnterAndEsc) {
    const j7test::ModalDriver::Action antworten[] = {j7test::ModalDriver::Press_Standard(QMessageBox::No),
                                                    j7test::ModalDriver::Key(Qt::Key_Return),
                                                    j7test::ModalDriver::Key(Qt::Key_Escape)};
    MainWindow47 w;
    w.show();
    w.setDirty();
    for (const auto& antwort : antworten) {
        j7test::ModalDriver modal;
        modal.Answer(antwort);
        EXPECT_EQ(Schleife([&w] { w.close(); }), 77);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.isWindowModified());
    }
}

// An input file that could not be read whole: the window warns, naming the file, and
// the first save asks before it replaces the file, keeping the damaged one as ".bak".
TEST_F(SaveTest, ADamagedInputFileIsReplacedOnlyAfterTheQuestionAndKeptAsBak) {
    const std::string ganz = j7test::Read_File(pos.inp());
    // The first seven lines: the file ends before the first panel's layup.
    std::size_t ende = 0;
    for (int i = 0; i < 7; ++i) ende = ganz.find('\n', ende) + 1;
    const std::string beschaedigt = ganz.substr(0, ende);
    j7test::Write_File(pos.inp(), beschaedigt);
    const std::string pfad = fs::absolute(pos.inp()).string();
    const std::string bak = pfad + ".bak";

    MainWindow47 w;
    const auto boxen = platform::Recorded_Calls_Of("Message_Box");
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[0].args[2], "Fehler beim Lesen der Eingabedatei in Zeile 8");
    EXPECT_EQ(boxen[1].args[1], "Warnung");
    EXPECT_NE(boxen[1].args[2].find(pfad), std::string::npos) << boxen[1].args[2];
    EXPECT_NE(boxen[1].args[2].find(bak), std::string::npos) << boxen[1].args[2];

    // No: nothing is written, the window stays modified.
    w.setDirty();
    {
        j7test::ModalDriver modal;
        modal.Answer(j7test::ModalDriver::Press_Standard(QMessageBox::No));
        EXPECT_FALSE(Speichern(w));
        EXPECT_EQ(modal.Titles(), QStringList{QStringLiteral("Achtung")});
    }
    EXPECT_EQ(j7test::Read_File(pos.inp()), beschaedigt);
    EXPECT_FALSE(fs::exists(bak));
    EXPECT_TRUE(w.isWindowModified());

    // Yes: the damaged file is kept beside the new one.
    {
        j7test::ModalDriver modal;
        modal.Answer(j7test::ModalDriver::Press_Standard(QMessageBox::Yes));
        EXPECT_TRUE(Speichern(w));
    }
    EXPECT_EQ(j7test::Read_File(bak), beschaedigt);
    EXPECT_NE(j7test::Read_File(pos.inp()), beschaedigt);
    EXPECT_FALSE(w.isWindowModified());

    // The file is whole now: later saves ask nothing (a question would fail here).
    j7test::ModalDriver keine_frage;
    EXPECT_TRUE(Speichern(w));
    EXPECT_EQ(j7test::Read_File(bak), beschaedigt);
}

// A whole input file is saved without a question and without a copy.
TEST_F(SaveTest, AWholeInputFileIsSavedWithoutAQuestion) {
    MainWindow47 w;
    EXPECT_EQ(Fehlerboxen(), 0);
    j7test::ModalDriver keine_frage;
    EXPECT_TRUE(Speichern(w));
    EXPECT_FALSE(fs::exists(pos.inp() + ".bak"));
}

// Another program (or a second window on the position) writes the input or the remarks
// file while the window is open: the save asks before it writes over that, naming each
// changed file, as the managers ask for their host file. "Nein" writes nothing and keeps
// the window modified; "Ja" keeps each changed file as it now is as "<file>.bak" beside
// the one written. A file the window wrote itself is no other's change.
TEST_F(SaveTest, AFileChangedSinceOpeningIsWrittenOverOnlyAfterTheQuestionAndKeptAsBak) {
    struct Fall {
        const char* name;
        bool eingabe;
        bool bemerkungen;
    };
    const Fall faelle[] = {
        {"input file", true, false},
        {"remarks", false, true},
        {"both", true, true},
    };
    const std::string fremde_eingabe = " 105\n(von einem anderen Programm)\n";
    const std::string fremde_bemerkungen = "Bemerkungen eines anderen Programms\n";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        j7test::RmxPosition position;
        const std::string inp = fs::absolute(position.inp()).string();
        const std::string vbm = fs::absolute(position.vbm()).string();
        MainWindow47 w;
        if (f.eingabe) j7test::Write_File(inp, fremde_eingabe);
        if (f.bemerkungen) j7test::Write_File(vbm, fremde_bemerkungen);
        const std::string eingabe_jetzt = j7test::Read_File(inp);
        const std::string bemerkungen_jetzt = j7test::Read_File(vbm);
        w.setDirty();

        // No: nothing is written, nothing copied, the window stays modified.
        QString frage;
        {
            j7test::ModalDriver modal;
            modal.Answer([&frage](QWidget* box) {
                frage = qobject_cast<QMessageBox*>(box)->text();
                j7test::ModalDriver::Press_Standard(QMessageBox::No)(box);
            });
            EXPECT_FALSE(Speichern(w));
            EXPECT_EQ(modal.Titles(), QStringList{QStringLiteral("Warnung")});
        }
        EXPECT_EQ(frage.contains(QString::fromStdString(inp) + QLatin1Char('\n')), f.eingabe) << frage.toStdString();
        EXPECT_EQ(frage.contains(QString::fromStdString(vbm) + QLatin1Char('\n')), f.bemerkungen) << frage.toStdString();
        EXPECT_TRUE(frage.contains(QString::fromUtf8("nach dem Öffnen von einem anderen Programm geändert")));
        EXPECT_TRUE(frage.contains(QString::fromUtf8("Die Änderungen trotzdem speichern?")));
        EXPECT_EQ(frage.contains(QString::fromStdString(inp + ".bak")), f.eingabe);
        EXPECT_EQ(frage.contains(QString::fromStdString(vbm + ".bak")), f.bemerkungen);
        EXPECT_EQ(j7test::Read_File(inp), eingabe_jetzt);
        EXPECT_EQ(j7test::Read_File(vbm), bemerkungen_jetzt);
        EXPECT_FALSE(fs::exists(inp + ".bak"));
        EXPECT_FALSE(fs::exists(vbm + ".bak"));
        EXPECT_TRUE(w.isWindowModified());

        // Yes: each changed file kept as it was found, the window's position written.
        {
            j7test::ModalDriver modal;
            modal.Answer(j7test::ModalDriver::Press_Standard(QMessageBox::Yes));
            EXPECT_TRUE(Speichern(w));
        }
        EXPECT_EQ(fs::exists(inp + ".bak"), f.eingabe);
        EXPECT_EQ(fs::exists(vbm + ".bak"), f.bemerkungen);
        if (f.eingabe) {
            EXPECT_EQ(j7test::Read_File(inp + ".bak"), fremde_eingabe);
            EXPECT_NE(j7test::Read_File(inp), fremde_eingabe);
        }
        if (f.bemerkungen) {
            EXPECT_EQ(j7test::Read_File(vbm + ".bak"), fremde_bemerkungen);
        }
        EXPECT_FALSE(w.isWindowModified());

        // Its own file is no other's change: the next save asks nothing.
        const std::string geschrieben = j7test::Read_File(inp);
        {
            j7test::ModalDriver keine_frage;
            w.setDirty();
            EXPECT_TRUE(Speichern(w));
        }
        EXPECT_EQ(j7test::Read_File(inp), geschrieben);
        j7test::Daten_Zuruecksetzen();
    }
}

// A new position whose input file another program writes while the window is open: its
// save asks too. A file removed meanwhile holds nothing to lose: written without a word.
TEST_F(SaveTest, AFileMadeMeanwhileIsAskedForAFileRemovedIsNot) {
    {
        MainWindow47 w;
        fs::remove(pos.inp());
        w.setDirty();
        j7test::ModalDriver keine_frage;
        EXPECT_TRUE(Speichern(w));
        EXPECT_TRUE(fs::exists(pos.inp()));
        EXPECT_FALSE(fs::exists(pos.inp() + ".bak"));
    }
    j7test::Daten_Zuruecksetzen();
    // (The position of its own replaces the sample's for the rest of the test.)
    j7test::RmxPosition neu(j7test::RmxPosition::LEER);
    MainWindow47 w;
    j7test::Write_File(neu.inp(), "fremd\n");
    w.setDirty();
    j7test::ModalDriver modal;
    modal.Answer(j7test::ModalDriver::Press_Standard(QMessageBox::Yes));
    EXPECT_TRUE(Speichern(w));
    EXPECT_EQ(modal.Titles(), QStringList{QStringLiteral("Warnung")});
    EXPECT_EQ(j7test::Read_File(neu.inp() + ".bak"), "fremd\n");
}

// A damaged input file that another program has replaced since: the question is the
// one about the other's change, and the copy keeps the file as it now is.
TEST_F(SaveTest, ADamagedFileChangedMeanwhileAsksOnceAndKeepsTheFileAsItNowIs) {
    const std::string ganz = j7test::Read_File(pos.inp());
    std::size_t ende = 0;
    for (int i = 0; i < 7; ++i) ende = ganz.find('\n', ende) + 1;
    j7test::Write_File(pos.inp(), ganz.substr(0, ende));
    MainWindow47 w;
    j7test::Write_File(pos.inp(), ganz);
    w.setDirty();
    j7test::ModalDriver modal;
    modal.Answer(j7test::ModalDriver::Press_Standard(QMessageBox::Yes));
    EXPECT_TRUE(Speichern(w));
    EXPECT_EQ(modal.Titles(), QStringList{QStringLiteral("Warnung")});
    EXPECT_EQ(j7test::Read_File(pos.inp() + ".bak"), ganz);
}

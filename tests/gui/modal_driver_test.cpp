// The test driver for modal windows: it answers in order and fails instead of waiting.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "busy_core.h"
#include "modal_driver.h"

namespace {

int Frage() {
    return QMessageBox::question(nullptr, QStringLiteral("Frage"), QStringLiteral("Weiter?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}

void Ohne_Antwort() {
    j7test::ModalDriver modal;
    Frage();
}

void Antwort_Bleibt_Uebrig() {
    j7test::ModalDriver modal;
    modal.Answer(j7test::ModalDriver::Close());
}

} // namespace

TEST(ModalDriver, AnswersTheModalWindowsInOrder) {
    j7test::ModalDriver modal;
    modal.Answer(j7test::ModalDriver::Press_Standard(QMessageBox::Yes))
        .Answer(j7test::ModalDriver::Key(Qt::Key_Escape))
        .Answer(j7test::ModalDriver::Press(QStringLiteral("&No")));
    EXPECT_EQ(Frage(), QMessageBox::Yes);
    EXPECT_EQ(Frage(), QMessageBox::No);
    EXPECT_EQ(Frage(), QMessageBox::No);
    EXPECT_EQ(modal.Answered(), 3);
    EXPECT_EQ(modal.Titles(), (QStringList{"Frage", "Frage", "Frage"}));
}

TEST(ModalDriver, AModalWindowWithoutAnAnswerFailsAtOnce) {
    EXPECT_NONFATAL_FAILURE(Ohne_Antwort(), "opened without a scripted answer");
}

TEST(ModalDriver, AnAnswerLeftOverFails) {
    EXPECT_NONFATAL_FAILURE(Antwort_Bleibt_Uebrig(), "were not used");
}

// The watchdog of the GUI test main: a modal window that waits for a person (nothing
// typed or clicked, the program asleep) fails the test and is closed, so that the test
// ends with a clear message instead of waiting for ever.
TEST(ModalWatchdog, AWindowThatWaitsForAPersonFailsAndCloses) {
    QDialog dialog;
    int result = -1;
    EXPECT_NONFATAL_FAILURE(result = dialog.exec(), "waited for a person; closed by the test watchdog");
    EXPECT_EQ(result, QDialog::Rejected);
}

// A window stands 4 s while its program works from the event loop (as a test's steps and
// the redraws they start do) on a core it shares with a busy thread, as on a machine that
// runs more than its cores: nobody is missing, and the watchdog leaves it open (it closed
// it after 2 s of the clock on the wall, and the test failed).
TEST(ModalWatchdog, AWindowWhoseProgramWorksOnABusyCoreStaysOpen) {
    j7test::Busy_Core busy;
    QDialog dialog;
    QElapsedTimer wall;
    QTimer work;
    work.setInterval(0);
    QObject::connect(&work, &QTimer::timeout, [&] {
        if (wall.elapsed() >= 4000) return dialog.accept();
        j7test::Work_For(5);
    });
    wall.start();
    work.start();
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

// A window that takes a key from the test every 300 ms stands 3 s with the program
// asleep most of the time: each key is somebody there, and the window stays open.
TEST(ModalWatchdog, AWindowThatTakesKeysStaysOpen) {
    QDialog dialog;
    auto* field = new QLineEdit(&dialog);
    int typed = 0;
    QTimer keys;
    keys.setInterval(300);
    QObject::connect(&keys, &QTimer::timeout, [&] {
        if (typed == 10) return dialog.accept();
        QTest::keyClick(field, Qt::Key_A);
        ++typed;
    });
    keys.start();
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(field->text(), QStringLiteral("aaaaaaaaaa"));
}

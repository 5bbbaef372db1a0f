// The test driver for modal windows: it answers in order and fails instead of waiting.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QMessageBox>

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

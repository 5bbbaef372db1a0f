// The exit dialog: its three answers, and Esc, Enter and the title-bar button.
#include <gtest/gtest.h>

#include "exitdialog.h"
#include "modal_driver.h"

namespace {

// Both strings are compared whole with what styleSheet() returns, so even a changed blank in the
// dialog's style sheet fails the tests.
const QString ROT = QStringLiteral("QPushButton { background-color: red }");
const QString DURCHSICHTIG = QStringLiteral("QPushButton { background-color: transparent }");

} // namespace

TEST(ExitDialog, EachButtonEndsWithItsResult) {
    struct Fall {
        const char* knopf;
        int ergebnis;
    };
    const Fall faelle[] = {{"butAbbruch", 0}, {"butExitSave", 1}, {"butExitNoSave", 2}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        // A fresh dialog per case, since the colours set by one button would still be there for
        // the next.
        ExitDialog dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Beenden"));
        EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
        j7test::ModalDriver modal;
        // The answer has to be arranged before exec(), which blocks until the dialog ends.
        modal.Answer(j7test::ModalDriver::Press(QString::fromLatin1(f.knopf)));
        EXPECT_EQ(dialog.exec(), f.ergebnis);
        // Whichever button ends it, the three buttons get the same colours.
        EXPECT_EQ(dialog.butAbbruch->styleSheet(), ROT);
        EXPECT_EQ(dialog.butExitNoSave->styleSheet(), DURCHSICHTIG);
        EXPECT_EQ(dialog.butExitSave->styleSheet(), DURCHSICHTIG);
    }
}

TEST(ExitDialog, EscEnterAndTheTitleBarGoOnWorking) {
    struct Fall {
        const char* name;
        j7test::ModalDriver::Action antwort;
        bool ueber_knopf;  // through butAbbruch, which colours the buttons
    };
    const Fall faelle[] = {{"Esc", j7test::ModalDriver::Key(Qt::Key_Escape), false},
                           {"title bar", j7test::ModalDriver::Close(), false},
                           {"Enter", j7test::ModalDriver::Key(Qt::Key_Return), true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ExitDialog dialog;
        j7test::ModalDriver modal;
        modal.Answer(f.antwort);
        EXPECT_EQ(dialog.exec(), ExitDialog::ABBRECHEN);
        // The result is the same for all three, so the colour tells the ways apart: Enter goes
        // through butAbbruch and leaves it red, Esc and the title bar leave the style sheet empty.
        EXPECT_EQ(dialog.butAbbruch->styleSheet(), f.ueber_knopf ? ROT : QString());
    }
}

TEST(ExitDialog, SavingNeverBecomesTheDefaultByFocus) {
    ExitDialog dialog;
    j7test::ModalDriver modal;
    modal.Answer([](QWidget* w) {
        auto* d = static_cast<ExitDialog*>(w);
        // In a QDialog an auto-default push button becomes the default when it gets the focus, and
        // Enter would then save.
        d->butExitSave->setFocus();
        EXPECT_FALSE(d->butExitSave->isDefault());
        // Key() only builds the action; calling it with w sends Esc, which ends exec() with 0.
        j7test::ModalDriver::Key(Qt::Key_Escape)(w);
    });
    EXPECT_EQ(dialog.exec(), 0);
}

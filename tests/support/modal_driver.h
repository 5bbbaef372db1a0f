#pragma once
// Answers the modal windows (dialogs, message boxes) that the code under test opens,
// so that no test ever waits for a person.
//
//   j7test::ModalDriver modal;
//   modal.Answer(j7test::ModalDriver::Press("Ende mit &Speichern"));
//   modal.Answer([](QWidget* w) { ...inspect w...; j7test::ModalDriver::Key(Qt::Key_Escape)(w); });
//   window.ExitClicked();          // runs the dialog's exec(); the driver answers it
//   EXPECT_EQ(modal.Answered(), 1);
//
// While a driver lives, every modal window that becomes active gets the next scripted
// answer, in order. A modal window without an answer left fails the test at once and
// is closed; so is a window that is still open a while after its answer. Answers left
// over when the driver goes fail the test too.
//
// Without any driver, the watchdog of the GUI test main closes a modal window that waits
// for a person and fails the running test; it does the same with a window that a
// driver's answer opens in turn.
//
// "A while" is two seconds that the program sleeps with the window standing and nothing
// typed or clicked: slept, not merely passed, so that a machine busy with other work,
// which keeps the program waiting for a core while it redraws, is nobody's absence.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>

#include "own_clock.h"

class QTimer;

namespace j7test {

// The time the calling (GUI) thread has slept since Restart() or since the last key or
// mouse button that reached the program, whichever came later.
class Quiet_Clock {
public:
    Quiet_Clock();
    void Restart();
    long long Slept_Ms();

private:
    Own_Clock clock_;
    long long inputs_;
};

class ModalDriver {
public:
    using Action = std::function<void(QWidget* modal)>;

    ModalDriver();
    ~ModalDriver();
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    // Queues the answer for the next modal window.
    ModalDriver& Answer(Action action);
    // A modal window that the test drives itself (shown with show(), not exec()) and that
    // the driver leaves alone.
    ModalDriver& Ignore(QWidget* window);
    // Modal windows answered so far, and their window titles in order.
    int Answered() const { return static_cast<int>(titles_.size()); }
    const QStringList& Titles() const { return titles_; }
    // True while an answer runs (a window it opens is left to the watchdog).
    bool Answering() const { return answering_; }

    // Ready-made answers.
    // Clicks the button whose object name or text (with its '&') is `button`.
    static Action Press(const QString& button);
    // Clicks a standard button (QMessageBox::Yes, QDialogButtonBox::Ok, ...).
    static Action Press_Standard(int standard_button);
    // Sends a key press and release to the focus widget of the modal window.
    static Action Key(int key);
    // Ends a dialog with the given result.
    static Action Done(int result);
    // Closes the window as its title-bar button does.
    static Action Close();

    // Closes a modal window without an answer: a dialog is rejected (its Esc answer).
    static void Close_Unanswered(QWidget* modal);

private:
    void Tick();

    std::deque<Action> answers_;
    QStringList titles_;
    QList<QPointer<QWidget>> ignored_;
    QPointer<QWidget> answered_;
    Quiet_Clock since_answer_;
    bool answering_ = false;
    QTimer* timer_;
};

// Installs the watchdog for modal windows that no driver answers (the GUI test main
// calls this once).
void Install_Modal_Watchdog();

} // namespace j7test

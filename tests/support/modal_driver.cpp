/*
 * Answers the modal windows that tests open, so that no run waits for a person. A modal window
 * blocks the test's own code in a nested event loop; therefore a ModalDriver works from a timer,
 * takes the next scripted action for each new window and reports missing, unused or ineffective
 * answers as test failures. The watchdog covers what the driver cannot: windows without a driver
 * and windows opened while an answer is running. Both measure waiting with Quiet_Clock, which
 * starts again whenever a key or mouse event has arrived.
 */
#include "modal_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace j7test {
namespace {

constexpr int TICK_MS = 5;
// A window that stood this long (Quiet_Clock) without an answer waits for a person, and
// one still open this long after its answer did not take the answer.
constexpr int QUIET_LIMIT_MS = 2000;
constexpr int WATCHDOG_TICK_MS = 250;

// The keys and mouse buttons that reached the program so far (from the tests: no person
// is at the screen).
long long& Inputs() {
    static long long inputs = 0;
    return inputs;
}

class Input_Counter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            ++Inputs();
            break;
        default:
            break;
        }
        // Returning false lets the event go on to its receiver; the filter only counts.
        return false;
    }
};

void Count_Inputs() {
    // The counter belongs to the application object and dies with it; the QPointer then becomes
    // null, and the next application gets a new counter.
    static QPointer<Input_Counter> counter;
    if (counter || !qApp) return;
    counter = new Input_Counter(qApp);
    qApp->installEventFilter(counter);
}

ModalDriver*& Active_Driver() {
    static ModalDriver* driver = nullptr;
    return driver;
}

QString Describe(QWidget* w) {
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle());
}

} // namespace

Quiet_Clock::Quiet_Clock() : inputs_(Inputs()) { Count_Inputs(); }

void Quiet_Clock::Restart() {
    clock_.Restart();
    inputs_ = Inputs();
}

// Input since the last look restarts the clock, so the result is the time without any input, not
// the age of the window.
long long Quiet_Clock::Slept_Ms() {
    if (Inputs() != inputs_) Restart();
    return clock_.Slept_Ms();
}

ModalDriver::ModalDriver() : timer_(new QTimer) {
    EXPECT_EQ(Active_Driver(), nullptr) << "two modal drivers at once";
    Active_Driver() = this;
    timer_->setInterval(TICK_MS);
    QObject::connect(timer_, &QTimer::timeout, [this] { Tick(); });
    timer_->start();
}

// The timer goes first, so no tick can reach a driver that is being destroyed.
ModalDriver::~ModalDriver() {
    delete timer_;
    if (Active_Driver() == this) Active_Driver() = nullptr;
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted modal answer(s) were not used";
}

ModalDriver& ModalDriver::Answer(Action action) {
    answers_.push_back(std::move(action));
    return *this;
}

ModalDriver& ModalDriver::Ignore(QWidget* window) {
    ignored_.append(window);
    return *this;
}

void ModalDriver::Tick() {
    // Forgetting a closed window lets the same dialog object, when opened again, take a new
    // answer.
    if (answered_ && !answered_->isVisible()) answered_ = nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || ignored_.contains(modal)) return;
    if (modal == answered_) {
        if (since_answer_.Slept_Ms() < QUIET_LIMIT_MS) return;
        ADD_FAILURE() << "modal window " << Describe(modal).toStdString() << " stayed open after its answer";
        answered_ = nullptr;
        Close_Unanswered(modal);
        return;
    }
    if (answers_.empty()) {
        ADD_FAILURE() << "modal window " << Describe(modal).toStdString() << " opened without a scripted answer";
        Close_Unanswered(modal);
        return;
    }
    Action action = std::move(answers_.front());
    // The answer leaves the queue and the window is noted before the action runs, because the
    // action may close the window or open another.
    answers_.pop_front();
    titles_.append(modal->windowTitle());
    answered_ = modal;
    since_answer_.Restart();
    // A window the answer itself opens (a refusal after OK) never reaches this driver:
    // Qt does not fire the timer again while its slot runs. The watchdog closes it.
    answering_ = true;
    action(modal);
    answering_ = false;
}

// Compares the object name or the exact text, including any "&" for a shortcut: "OK" does not find
// "&OK".
ModalDriver::Action ModalDriver::Press(const QString& button) {
    return [button](QWidget* modal) {
        const QList<QAbstractButton*> buttons = modal->findChildren<QAbstractButton*>();
        for (QAbstractButton* b : buttons) {
            if (b->objectName() == button || b->text() == button) {
                b->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << button.toStdString() << " in " << Describe(modal).toStdString();
        Close_Unanswered(modal);
    };
}

ModalDriver::Action ModalDriver::Press_Standard(int standard_button) {
    return [standard_button](QWidget* modal) {
        const auto which = static_cast<QDialogButtonBox::StandardButton>(standard_button);
        const QList<QDialogButtonBox*> boxes = modal->findChildren<QDialogButtonBox*>();
        for (QDialogButtonBox* box : boxes) {
            if (QPushButton* b = box->button(which)) {
                b->click();
                return;
            }
        }
        ADD_FAILURE() << "no standard button " << standard_button << " in " << Describe(modal).toStdString();
        Close_Unanswered(modal);
    };
}

ModalDriver::Action ModalDriver::Key(int key) {
    return [key](QWidget* modal) {
        QWidget* target = QApplication::focusWidget();
        // The focus may be missing or lie outside the modal window; the key then goes to the
        // window itself.
        if (!target || !modal->isAncestorOf(target)) target = modal;
        QTest::keyClick(target, static_cast<Qt::Key>(key));
    };
}

ModalDriver::Action ModalDriver::Done(int result) {
    return [result](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        // A failed ASSERT only leaves this lambda; the window stays open and is reported by a
        // later tick.
        ASSERT_NE(dialog, nullptr) << Describe(modal).toStdString() << " is no dialog";
        dialog->done(result);
    };
}

ModalDriver::Action ModalDriver::Close() {
    return [](QWidget* modal) { modal->close(); };
}

// A window can refuse to close in its close event; a dialog is then rejected and another window
// hidden, which ends its modal state.
void ModalDriver::Close_Unanswered(QWidget* modal) {
    modal->close();
    if (!modal->isVisible()) return;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    else modal->hide();
}

void Install_Modal_Watchdog() {
    static QTimer* watchdog = nullptr;
    if (watchdog) return;
    watchdog = new QTimer(qApp);
    watchdog->setInterval(WATCHDOG_TICK_MS);
    static QPointer<QWidget> seen;
    static Quiet_Clock quiet;
    QObject::connect(watchdog, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        // An idle driver handles its windows itself; the watchdog steps in only without a driver
        // or during its answer.
        if (!modal || (Active_Driver() && !Active_Driver()->Answering())) {
            seen = nullptr;
            return;
        }
        // The first sight of a window only starts the clock; it is closed at the first 250 ms
        // check after 2000 ms of quiet.
        if (modal != seen) {
            seen = modal;
            quiet.Restart();
            return;
        }
        if (quiet.Slept_Ms() < QUIET_LIMIT_MS) return;
        ADD_FAILURE() << "modal window " << Describe(modal).toStdString()
                      << " waited for a person; closed by the test watchdog";
        seen = nullptr;
        ModalDriver::Close_Unanswered(modal);
    });
    watchdog->start();
}

} // namespace j7test

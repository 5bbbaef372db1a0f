// The data object's message boxes for a person at the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "../../app/message_box_hook.h"
#include "platform_record.h"
#include "platform_window.h"

TEST(MessageBoxQt, InstalledHookShowsAModalBoxWithOk) {
    // Each of the two tests sets the mode it needs, so neither depends on which ran before it.
    platform::Set_Test_Mode(false);  // a person is at the screen
    Platform_Window_Install();
    ASSERT_NE(Installed_Message_Box_Hook, nullptr);
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // The hook call below blocks while the box is open, so the box is answered from a timer that
    // runs in the box's own event loop. A tick that finds no message box yet returns, and the next
    // one looks again 5 ms later.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [&, timer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        timer->stop();
        // Deleted later, not at once, because this code runs inside the timer's own signal.
        timer->deleteLater();
        // Everything is copied out before the click on OK, which closes the box.
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
    });
    timer->start();
    Installed_Message_Box_Hook(
        MESSAGE_BOX{MB_INFORMATION, QStringLiteral("Fehler"), QStringLiteral("Fehler beim Oeffnen der Eingabedatei")});
    EXPECT_EQ(title, QStringLiteral("Fehler"));
    EXPECT_EQ(text, QStringLiteral("Fehler beim Oeffnen der Eingabedatei"));
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

TEST(MessageBoxQt, InTheTestModeTheBoxIsRecordedNotShown) {
    platform::Set_Test_Mode(true);
    Platform_Window_Install();
    platform::Clear_Recorded_Calls();
    Installed_Message_Box_Hook(MESSAGE_BOX{MB_WARNUNG, QStringLiteral("Titel"), QString::fromUtf8("Maß")});
    const auto calls = platform::Recorded_Calls_Of("Message_Box");
    ASSERT_EQ(calls.size(), 1u);
    // The arguments are recorded as text: the icon's number, the title and the message in UTF-8,
    // where ß (U+00DF) becomes the two bytes C3 9F.
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"2", "Titel", "Ma\xC3\x9F"}));
}

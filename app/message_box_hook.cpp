/*
 * Passes a message box to the installed hook and stops there, or else records it and prints it;
 * both overloads end in the same path.
 */
#include "app/message_box_hook.h"

#include <cstdio>
#include <string>

#include "platform_record.h"

void Show_Message_Box(const MESSAGE_BOX& box) {
    if (Installed_Message_Box_Hook) {
        Installed_Message_Box_Hook(box);
        return;
    }
    // Named objects keep the bytes alive for the constData() pointers below.
    const QByteArray title = box.title.toUtf8();
    const QByteArray text = box.text.toUtf8();
    platform::Record_Call("Message_Box", {std::to_string(static_cast<int>(box.icon)), title.toStdString(),
                                          text.toStdString()});
    std::fprintf(stderr, "%s: %s\n", title.constData(), text.constData());
}

void Show_Message_Box(MESSAGE_BOX_ICON icon, const QString& title, const QString& text) {
    Show_Message_Box(MESSAGE_BOX{icon, title, text});
}

// The data object's message boxes for a person at the screen.
#include <QMessageBox>
#include <string>

#include "../../app/message_box_hook.h"
#include "platform_record.h"

namespace {

QMessageBox::Icon Icon_Of(MESSAGE_BOX_ICON icon) {
    switch (icon) {
    case MB_INFORMATION: return QMessageBox::Information;
    case MB_WARNUNG: return QMessageBox::Warning;
    case MB_KRITISCH: return QMessageBox::Critical;
    case MB_FRAGE: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
    }
}

void Show_Qt(const MESSAGE_BOX& box) {
    // In the recording test mode nobody answers a modal box: record it instead.
    if (platform::Test_Mode()) {
        platform::Record_Call("Message_Box", {std::to_string(static_cast<int>(box.icon)),
                                              box.title.toStdString(), box.text.toStdString()});
        return;
    }
    QMessageBox message(Icon_Of(box.icon), box.title, box.text, QMessageBox::Ok);
    message.exec();
}

} // namespace

void Message_Box_Qt_Install() { Set_Message_Box_Hook(&Show_Qt); }

#include "platform_window.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include "helpview.h"
#include "lqt_view_qt.h"

namespace {

// The environment's help files are not readable here; the topic is named in a box,
// and a help file of a format the desktop knows is opened.
void Show_Help(const std::string& file, const std::string& topic) {
    const QString path = QString::fromLocal8Bit(file.c_str());
    if (QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return;
    QMessageBox::information(nullptr, QStringLiteral("Hilfe"),
                             QStringLiteral("Hilfethema: %1\n(%2)").arg(QString::fromLocal8Bit(topic.c_str()), path));
}

} // namespace

void Platform_Window_Install() { platform::Set_Help_Handler(Show_Help); void Message_Window_Qt_Install(); Message_Window_Qt_Install(); void Message_Box_Qt_Install(); Message_Box_Qt_Install(); Lqt_View_Qt_Install(); }

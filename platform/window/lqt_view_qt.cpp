/*
 * Connects the platform layer's report handlers to Qt windows. Viewing and printing both lay the
 * list file out into pages first and stop with -1 if that fails, its message already given. They
 * then take the wait notice down and open the preview or the print dialog, which blocks until the
 * person is done. The notice itself is one label shared by the show and hide handlers.
 */
#include "lqt_view_qt.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>

#include "dialog_parent_qt.h"
#include "lqt_page_layout.h"
#include "lqt_print_qt.h"
#include "lqt_preview_dialog.h"
#include "lqt_view.h"
#include "platform_record.h"

namespace {

const QString kTitel = QStringLiteral("Druckliste");

// The wait notice stands only while the list is handed over: it goes once the preview,
// the print dialog or a message opens, not when they close.
void Uebergeben() {
    if (!platform::Test_Mode()) Busy_Window_Hide();
}

void Meldung(const std::string& text) {
    Uebergeben();
    if (platform::Test_Mode()) {
        platform::Record_Call("Message_Box", {"warning", kTitel.toStdString(), text});
        return;
    }
    QMessageBox::warning(Dialog_Parent(), kTitel, QString::fromStdString(text));
}

bool Laden(const std::string& datei, lqt::Pages& pages) {
    std::string message;
    if (lqt::Lay_Out_File(datei, pages, message)) return true;
    Meldung(message);
    return false;
}

QString Kennung(const std::string& kennung) { return QString::fromLatin1(kennung.c_str()); }

// The QPointer turns null when the label is deleted, which is how the next Busy_Zeigen knows to
// build a new one.
QPointer<QLabel>& Busy_Fenster() {
    static QPointer<QLabel> fenster;
    return fenster;
}

void Busy_Zeigen() {
    if (Busy_Fenster()) return;
    auto* fenster = new QLabel(QStringLiteral("Druckliste wird aufbereitet \u2026"));
    fenster->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    fenster->setMargin(24);
    fenster->adjustSize();
    if (QWidget* aktiv = QApplication::activeWindow())
        fenster->move(aktiv->geometry().center() - fenster->rect().center());
    fenster->show();
    Busy_Fenster() = fenster;
}

void Busy_Verbergen() {
    if (!Busy_Fenster()) return;
    Busy_Fenster()->hide();
    delete Busy_Fenster();
}

} // namespace

int Lqt_View_Show(const std::string& kennung, const std::string& datei) {
    lqt::Pages pages;
    if (!Laden(datei, pages)) return -1;
    // Only the last suffix is dropped: a list x.1.lst suggests x.1.pdf.
    const QString name = QFileInfo(QString::fromStdString(datei)).completeBaseName() + QStringLiteral(".pdf");
    lqt::Preview_Dialog dialog(std::move(pages), QStringLiteral("Druckliste %1").arg(Kennung(kennung)), name,
                               Dialog_Parent());
    Uebergeben();
    dialog.exec();
    return 0;
}

int Lqt_View_Print(const std::string& kennung, const std::string& datei) {
    lqt::Pages pages;
    if (!Laden(datei, pages)) return -1;
    QPrinter printer(QPrinter::HighResolution);
    lqt::Prepare_Printer(printer, QStringLiteral("Druckliste %1").arg(Kennung(kennung)));
    Uebergeben();
    // No page is on view here, so the dialog's current page choice prints the first page, index 0.
    switch (lqt::Print_With_Dialog(pages, printer, 0, Dialog_Parent())) {
    case lqt::Print_Result::printed: return 0;
    // A cancel is the person's own choice and gets no message; a failure leaves the switch and
    // gets one. The caller sees -1 for both.
    case lqt::Print_Result::cancelled: return -1;
    case lqt::Print_Result::failed: break;
    }
    Meldung("Die Druckliste kann nicht gedruckt werden.");
    return -1;
}

void Lqt_View_Qt_Install() {
    platform::Lqt_View_Handlers h;
    h.view = Lqt_View_Show;
    h.print = Lqt_View_Print;
    h.busy_show = Busy_Zeigen;
    h.busy_hide = Busy_Verbergen;
    platform::Set_Lqt_View_Handlers(std::move(h));
}

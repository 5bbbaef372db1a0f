#include "lqt_view_qt.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QVBoxLayout>

#include "../../foundation/core_charset.h"
#include "lqt_view.h"

namespace {

constexpr unsigned char INLINE_CODE = 0xCE;

QString Text_der_Datei(const std::string& datei) {
    QFile file(QFile::decodeName(datei.c_str()));
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return Lqt_Lesbarer_Text(file.readAll());
}

int Zeigen(const std::string& kennung, const std::string& datei) {
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Druckliste %1").arg(QString::fromLatin1(kennung.c_str())));
    auto* text = new QPlainTextEdit(&dialog);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text->setPlainText(Text_der_Datei(datei));
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addWidget(knoepfe);
    dialog.resize(900, 700);
    dialog.exec();
    return 0;
}

int Drucken(const std::string&, const std::string& datei) {
    QPrinter printer;
    QPrintDialog frage(&printer, QApplication::activeWindow());
    if (frage.exec() != QDialog::Accepted) return -1;
    QTextDocument dokument;
    dokument.setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    dokument.setPlainText(Text_der_Datei(datei));
    dokument.print(&printer);
    return 0;
}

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

QString Lqt_Lesbarer_Text(const QByteArray& bytes) {
    QString out;
    int start = 0;
    while (start < bytes.size()) {
        int ende = bytes.indexOf('\n', start);
        if (ende < 0) ende = bytes.size();
        if (ende > start && bytes[start] == ' ') {
            for (int i = start + 1; i < ende; ++i) {
                const auto b = static_cast<unsigned char>(bytes[i]);
                if (b == '\r') continue;
                if (b != INLINE_CODE) {
                    out.append(QChar(core_charset::Decode_Byte(b)));
                    continue;
                }
                // An inline code takes no room: 0xCE and its letter, or a brace code.
                if (i + 1 < ende && bytes[i + 1] == '{') {
                    const int zu = bytes.indexOf('}', i + 2);
                    i = (zu < 0 || zu > ende) ? ende : zu;
                } else {
                    ++i;
                }
            }
            out.append(QLatin1Char('\n'));
        }
        start = ende + 1;
    }
    return out;
}

void Lqt_View_Qt_Install() {
    platform::Lqt_View_Handlers h;
    h.view = Zeigen;
    h.print = Drucken;
    h.busy_show = Busy_Zeigen;
    h.busy_hide = Busy_Verbergen;
    platform::Set_Lqt_View_Handlers(std::move(h));
}

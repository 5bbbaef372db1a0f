#include "phrasen_umbruch.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QTextDocument>

namespace {

bool Ist_Operator(const QString& wort) {
    static const QStringList operatoren = {QStringLiteral("="), QStringLiteral("<"), QStringLiteral(">"),
                                           QStringLiteral("\u2264"), QStringLiteral("\u2265"), QStringLiteral("+"),
                                           QStringLiteral("-"), QStringLiteral("\u00B7"), QStringLiteral("\u2248")};
    return operatoren.contains(wort);
}

bool Ist_Zahl(const QString& wort) {
    static const QRegularExpression zahl(QStringLiteral("^[-+]?[0-9]+([.,][0-9]+)?$"));
    return zahl.match(wort).hasMatch();
}

bool Ist_Einheit(const QString& wort) {
    // mm, mm², kN/m, N/mm², kNm/m, %, ° and the like, a closing mark after it.
    static const QRegularExpression einheit(
        QStringLiteral("^(mm|cm|m|N|kN|Nmm|kNm|%|\u00B0)([\u00B2\u00B3]|/(mm|m)[\u00B2\u00B3]?)?[,.;:)]?$"));
    return einheit.match(wort).hasMatch();
}

// Articles and prepositions lead the words they belong to onto the next line ("der
// Tabelle der / Kennwerte" would leave the reader hanging).
bool Ist_Fuehrendes_Wort(const QString& wort) {
    static const QStringList woerter = {
        QStringLiteral("der"),  QStringLiteral("die"),   QStringLiteral("das"),  QStringLiteral("des"),
        QStringLiteral("dem"),  QStringLiteral("den"),   QStringLiteral("ein"),  QStringLiteral("eine"),
        QStringLiteral("einer"), QStringLiteral("eines"), QStringLiteral("einem"), QStringLiteral("einen"),
        QStringLiteral("von"),  QStringLiteral("vom"),   QStringLiteral("zum"),  QStringLiteral("zur"),
        QStringLiteral("zu"),   QStringLiteral("im"),    QStringLiteral("in"),   QStringLiteral("mit"),
        QStringLiteral("nach"), QStringLiteral("aus"),   QStringLiteral("bei"),  QString::fromUtf8("für"),
        QString::fromUtf8("über"), QStringLiteral("unter"), QStringLiteral("auf"), QStringLiteral("an"),
        QStringLiteral("am"),   QStringLiteral("bis"),   QStringLiteral("als"),  QStringLiteral("um"),
        QStringLiteral("ohne"), QStringLiteral("durch"), QStringLiteral("und"),  QStringLiteral("oder")};
    QString w = wort.toLower();
    while (w.startsWith(QLatin1Char('(')) || w.startsWith(QLatin1Char('"'))) w.remove(0, 1);
    return woerter.contains(w);
}

// A phrase ends after the word `vorn` (with `hinten` next).
bool Phrasengrenze(const QString& vorn, const QString& hinten) {
    const QChar ende = vorn.back();
    return ende == QLatin1Char(':') || ende == QLatin1Char(',') || ende == QLatin1Char(';') ||
           ende == QLatin1Char('.') || ende == QLatin1Char(')') || hinten.front() == QLatin1Char('(');
}

// The words `vorn` and `hinten` stay on one line.
bool Verbunden(const QString& vorn, const QString& hinten) {
    return Ist_Operator(vorn) || Ist_Operator(hinten) || (Ist_Zahl(vorn) && Ist_Einheit(hinten)) ||
           Ist_Fuehrendes_Wort(vorn);
}

} // namespace

QStringList Phrasen_Zeilen(const QString& text, int breite, const std::function<int(const QString&)>& breite_von) {
    const QStringList woerter = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Units no line breaks (words joined where they stay together), and the phrases
    // they make.
    QList<QStringList> phrasen;
    QString einheit;
    for (int i = 0; i < woerter.size(); ++i) {
        einheit += (einheit.isEmpty() ? QString() : QStringLiteral(" ")) + woerter[i];
        const bool letztes = i + 1 == woerter.size();
        if (!letztes && Verbunden(woerter[i], woerter[i + 1])) continue;
        if (phrasen.isEmpty()) phrasen.append(QStringList());
        phrasen.last().append(einheit);
        einheit.clear();
        if (!letztes && Phrasengrenze(woerter[i], woerter[i + 1])) phrasen.append(QStringList());
    }

    QStringList zeilen;
    QString zeile;
    const auto passt = [&](const QString& neu) { return breite_von(neu) <= breite; };
    const auto mit = [&zeile](const QString& teil) { return zeile.isEmpty() ? teil : zeile + QLatin1Char(' ') + teil; };
    for (const QStringList& phrase : phrasen) {
        const QString ganz = phrase.join(QLatin1Char(' '));
        if (passt(mit(ganz))) {
            zeile = mit(ganz);
            continue;
        }
        if (!zeile.isEmpty() && passt(ganz)) {
            zeilen.append(zeile);
            zeile = ganz;
            continue;
        }
        // Longer than a line: broken between its words, from where the line stands.
        for (const QString& teil : phrase) {
            if (zeile.isEmpty() || passt(mit(teil))) {
                zeile = mit(teil);
            } else {
                zeilen.append(zeile);
                zeile = teil;
            }
        }
    }
    if (!zeile.isEmpty() || zeilen.isEmpty()) zeilen.append(zeile);
    return zeilen;
}

Phrasen_Label::Phrasen_Label(QWidget* parent) : QLabel(parent) { setWordWrap(true); }

void Phrasen_Label::Text_Setzen(const QString& text) {
    quelle = text;
    umbrechen();
}

void Phrasen_Label::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (event->size().width() != event->oldSize().width()) umbrechen();
}

void Phrasen_Label::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    umbrechen();
}

void Phrasen_Label::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) umbrechen();
}

void Phrasen_Label::umbrechen() {
    // Rich text, and a label not on the screen (its width not yet laid out), keep Qt's
    // breaking. Two pixels spare a line that Qt would measure a little wider.
    const int breite = contentsRect().width() - 2 * margin() - qMax(indent(), 0) - 2;
    if (Qt::mightBeRichText(quelle) || !testAttribute(Qt::WA_WState_Visible) || breite <= 0) {
        if (text() != quelle) setText(quelle);
        return;
    }
    const QFontMetrics fm(font());
    const QString umgebrochen =
        Phrasen_Zeilen(quelle, breite, [&fm](const QString& s) { return fm.horizontalAdvance(s); }).join(QLatin1Char('\n'));
    if (text() != umgebrochen) setText(umgebrochen);
}

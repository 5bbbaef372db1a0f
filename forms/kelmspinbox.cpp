#include "kelmspinbox.h"

#include <QLatin1Char>
#include <QLineEdit>
#include <QLocale>
#include <QRegExp>
#include <QRegExpValidator>

KELMSpinBox::KELMSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent), alt_separator(QStringLiteral(",")) {
    // An optional minus sign, digits, one optional separator and at most nine further
    // digits. The pattern replaces the spin box's own validator, which would insist on
    // the locale's separator.
    QString pattern = QStringLiteral("-?[0-9]*[.");
    if (alt_separator != QLatin1String(".")) pattern += alt_separator;
    pattern += QStringLiteral("]?[0-9]{,9}");
    pattern += QRegExp::escape(suffix());
    lineEdit()->setValidator(
        new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp), this));
    setAlignment(Qt::AlignRight);
}

KELMSpinBox::~KELMSpinBox() = default;

QValidator::State KELMSpinBox::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

double KELMSpinBox::valueFromText(const QString& text) const {
    QString number = text;
    number.replace(alt_separator, QStringLiteral("."));
    if (!suffix().isEmpty()) number.remove(suffix());
    bool ok = false;
    const double value = number.toDouble(&ok);  // C conversion: "." is the decimal point
    return ok ? value : 0.0;
}

QString KELMSpinBox::textFromValue(double value) const {
    QString text = QDoubleSpinBox::textFromValue(value);
    text.replace(QLocale().decimalPoint(), QLatin1Char('.'));
    return text;
}

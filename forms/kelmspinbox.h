#pragma once
#include <QDoubleSpinBox>
#include <QString>

// The decimal input of every form. The user may type the decimal point as "." or ",";
// the box always shows ".", whatever the locale.
class KELMSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit KELMSpinBox(QWidget* parent = nullptr);
    ~KELMSpinBox() override;

    // Typing is governed by the line edit's pattern alone, so every text is acceptable here.
    QValidator::State validate(QString& text, int& pos) const override;
    // "," and "." both read as decimal point; a text that is no number gives 0.
    double valueFromText(const QString& text) const override;
    // The spin box's own text of the value with "." as decimal point.
    QString textFromValue(double value) const override;

private:
    QString alt_separator;
};

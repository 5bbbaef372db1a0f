#pragma once
// A message broken into lines between its phrases, as a reader takes it in: a line ends
// after a colon, a comma, a semicolon or a full stop, or before a bracket opens, where
// the phrases fit the width. Only a phrase longer than a whole line is broken inside,
// between its words, and never within "t = 30 mm" (at an operator or between a number
// and its unit) nor after an article or a preposition ("der Kennwerte" stays together).
#include <QLabel>
#include <QString>
#include <QStringList>
#include <functional>

// The lines of `text` (words separated by blanks) at the width `breite`; `breite_von`
// measures a piece of text in the same unit. Blanks between words become one.
QStringList Phrasen_Zeilen(const QString& text, int breite, const std::function<int(const QString&)>& breite_von);

// A label of plain text that shows its text broken between phrases at the width it has,
// and breaks it anew when its width changes. Its text() holds those lines; a rich text
// is shown as Qt breaks it.
class Phrasen_Label : public QLabel {
public:
    explicit Phrasen_Label(QWidget* parent = nullptr);
    void Text_Setzen(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void umbrechen();
    QString quelle;
};

/*
 * Wraps Latin-1 texts for buttons, forces check states past exclusivity and switches single
 * combo-box rows. A button text runs through wrap_text into wrap_words, and button_name later
 * takes back just its first line. The helpers keep no state of their own; everything lives in the
 * widgets passed in.
 */
#include "widget_hilfen.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>

namespace {

// Lines stay below this many characters (blanks and inner line feeds counted).
constexpr int ZEILE_KUERZER_ALS = 50;

} // namespace

QString wrap_words(const QString& text, int breite) {
    const QStringList worte = text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    QString out;
    int i = 0;
    while (i < worte.size()) {
        // Taking the first word untested guarantees progress even when it is longer than breite.
        QString zeile = worte.at(i++);
        // The joining blank is not counted: with breite 10, words of 4 and 6 characters share a
        // line of 11.
        while (i < worte.size() && zeile.length() + worte.at(i).length() <= breite)
            zeile += QLatin1Char(' ') + worte.at(i++);
        out += zeile + QLatin1Char('\n');
    }
    return out;
}

void wrap_text(QString& out, const char* text) {
    out = wrap_words(QString::fromLatin1(text), ZEILE_KUERZER_ALS - 1);
}

void set_wrapped_text(QAbstractButton* button, const char* text) {
    QString s;
    wrap_text(s, text);
    button->setText(s);
}

QString button_name(const QAbstractButton* b) { return b->text().section(QLatin1Char('\n'), 0, 0).trimmed(); }

void set_checked_anyway(QAbstractButton* b, bool checked) {
    if (b->isChecked() == checked) return;
    QButtonGroup* gruppe = b->group();
    // Inside a group the group's flag governs, otherwise the button's own; it is saved for
    // restoring below.
    const bool exklusiv = gruppe ? gruppe->exclusive() : b->autoExclusive();
    if (gruppe) gruppe->setExclusive(false);
    else b->setAutoExclusive(false);
    // With exclusivity off, checking this button leaves its siblings checked too.
    b->setChecked(checked);
    if (gruppe) gruppe->setExclusive(exklusiv);
    else b->setAutoExclusive(exklusiv);
}

void set_cb_item_enabled(QComboBox* box, int row, bool enabled) {
    auto* model = qobject_cast<QStandardItemModel*>(box->model());
    if (!model) return;
    QStandardItem* item = model->item(row, 0);
    if (item) item->setEnabled(enabled);
}

bool cb_item_enabled(const QComboBox* box, int row) {
    const auto* model = qobject_cast<const QStandardItemModel*>(box->model());
    const QStandardItem* item = model ? model->item(row, 0) : nullptr;
    return item && item->isEnabled();
}

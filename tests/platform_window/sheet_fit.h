#pragma once
// Whether what a sheet shows fits: each element's text within the element (measured with
// the font the element is drawn with), and the elements of a page within its rectangle.
// Each finding is one line naming the element, so a failing test says what to widen or
// move.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <string>
#include <vector>

namespace sheet_fit {

inline std::string Finding(const QString& text, int needed, int width) {
    return QStringLiteral("\"%1\": %2 > %3").arg(text).arg(needed).arg(width).toStdString();
}

// The widest line of a (possibly multi-line) text.
inline int Widest_Line(const QFontMetrics& fm, const QString& text) {
    int w = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

// Frames and margins the styles draw around a text: a button's frame, a field's frame,
// a closed list's frame and arrow, a list's item margins.
inline constexpr int kButtonMargins = 8;
inline constexpr int kFieldMargins = 6;
inline constexpr int kComboMargins = 24;
inline constexpr int kListMargins = 6;

// The findings of one visible element widget.
inline void Check_Widget(const QWidget* w, std::vector<std::string>& out) {
    const QFontMetrics fm(w->font());
    if (auto* box = qobject_cast<const QCheckBox*>(w)) {
        if (box->sizeHint().width() > box->width()) out.push_back(Finding(box->text(), box->sizeHint().width(), box->width()));
    } else if (auto* radio = qobject_cast<const QRadioButton*>(w)) {
        if (radio->sizeHint().width() > radio->width())
            out.push_back(Finding(radio->text(), radio->sizeHint().width(), radio->width()));
    } else if (auto* button = qobject_cast<const QPushButton*>(w)) {
        const int needed = Widest_Line(fm, button->text()) + kButtonMargins;
        if (!button->text().isEmpty() && needed > button->width()) out.push_back(Finding(button->text(), needed, button->width()));
    } else if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i) {
            const int needed = fm.horizontalAdvance(combo->itemText(i)) + kComboMargins;
            if (needed > combo->width()) out.push_back(Finding(combo->itemText(i), needed, combo->width()));
        }
    } else if (auto* list = qobject_cast<const QListWidget*>(w)) {
        const QFontMetrics lfm(list->font());
        for (int i = 0; i < list->count(); ++i) {
            const QString text = list->item(i)->text();
            const int needed = lfm.horizontalAdvance(text) + kListMargins;
            if (needed > list->viewport()->width()) out.push_back(Finding(text, needed, list->viewport()->width()));
        }
    } else if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
        const int needed = fm.horizontalAdvance(edit->text()) + kFieldMargins;
        if (needed > edit->width()) out.push_back(Finding(edit->text(), needed, edit->width()));
    }
}

// Every visible element of the sheet whose text is wider than the element.
inline std::vector<std::string> Texts_Wider_Than_Their_Elements(const QWidget* sheet) {
    std::vector<std::string> out;
    for (const QWidget* w : sheet->findChildren<QWidget*>())
        if (w->objectName().startsWith(QStringLiteral("ps_element_")) && w->isVisible()) Check_Widget(w, out);
    return out;
}

// The name of an element's widget for a finding: its text or its object name.
inline QString Name_Of(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty()) return b->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    return w->objectName();
}

// The visible element widgets of the sheet, of those that belong (all by default), that
// reach outside rect (dialog coordinates).
inline std::vector<std::string> Elements_Outside(const QWidget* sheet, const QRect& rect,
                                                 bool (*belongs)(const QWidget*) = nullptr) {
    std::vector<std::string> out;
    for (const QWidget* w : sheet->findChildren<QWidget*>()) {
        if (!w->objectName().startsWith(QStringLiteral("ps_element_")) || !w->isVisible()) continue;
        if (belongs && !belongs(w)) continue;
        if (w->parentWidget() != sheet) continue;  // parts of a composite element
        const QRect g = w->geometry();
        if (!rect.contains(g))
            out.push_back(QStringLiteral("\"%1\" at %2,%3 %4x%5")
                              .arg(Name_Of(w))
                              .arg(g.x())
                              .arg(g.y())
                              .arg(g.width())
                              .arg(g.height())
                              .toStdString());
    }
    return out;
}

// Pairs of visible element widgets of the sheet that overlap.
inline std::vector<std::string> Overlapping_Elements(const QWidget* sheet) {
    std::vector<const QWidget*> shown;
    for (const QWidget* w : sheet->findChildren<QWidget*>())
        if (w->objectName().startsWith(QStringLiteral("ps_element_")) && w->isVisible() && w->parentWidget() == sheet)
            shown.push_back(w);
    std::vector<std::string> out;
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                out.push_back((Name_Of(shown[i]) + QStringLiteral(" / ") + Name_Of(shown[j])).toStdString());
    return out;
}

} // namespace sheet_fit

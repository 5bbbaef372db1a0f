#include "spinboxdelegate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QValidator>

#include "eingabe_bereich.h"
#include "kelmspinbox.h"

namespace {

// Set on an editor once a typed key did not fit the number pattern: its text is no
// longer what the user typed ("1e6" would stand as "16").
constexpr const char* ABGELEHNT = "j7_taste_abgelehnt";
// The text the editor showed when it took the cell's value.
constexpr const char* ANFANG = "j7_anfangstext";

// Whether the key's text, typed at the cursor (over a selection), leaves a text that
// the editor's pattern refuses.
bool Taste_Passt_Nicht(const KELMSpinBox* box, const QString& taste) {
    const QLineEdit* zeile = box->findChild<QLineEdit*>();
    if (!zeile || !zeile->validator()) return false;
    int stelle = 0;
    QString text = Text_Mit_Taste(zeile, taste, &stelle);
    return zeile->validator()->validate(text, stelle) == QValidator::Invalid;
}

} // namespace

SpinBoxDelegate::SpinBoxDelegate(QObject* parent, int decimals, double minimum, double maximum, double step)
    : QStyledItemDelegate(parent), decimals(decimals), minimum(minimum), maximum(maximum), single_step(step) {}

SpinBoxDelegate::~SpinBoxDelegate() = default;

void SpinBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem rechts(option);
    rechts.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    QStyledItemDelegate::paint(painter, rechts, index);
}

QWidget* SpinBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
    auto* box = new KELMSpinBox(parent);
    box->setMinimum(minimum);
    box->setMaximum(maximum);
    box->setDecimals(decimals);
    box->setSingleStep(single_step);
    box->setFrame(false);
    box->setAlignment(Qt::AlignRight);
    box->setLocale(QLocale(QLocale::German, QLocale::AnyCountry));
    return box;
}

void SpinBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = qobject_cast<KELMSpinBox*>(editor);
    if (!box) return;
    box->setValue(index.data(Qt::EditRole).toDouble());
    box->setProperty(ANFANG, box->text());
}

void SpinBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    auto* box = qobject_cast<KELMSpinBox*>(editor);
    if (!box) return;
    // The view opens an editor on every cell the keyboard moves to and hands it back
    // when the cell is left. An editor whose text the user has not changed (or has
    // changed and taken back) is no edit: writing its number would turn the cell's text
    // into a number of the editor's decimals, and the joint would count as changed.
    if (!box->property(ABGELEHNT).toBool() && box->text() == box->property(ANFANG).toString()) return;
    if (!bereich_pruefen(box)) return;
    box->interpretText();
    model->setData(index, box->value(), Qt::EditRole);
    Eingabe_Bereich_Zuruecknehmen(box->parentWidget());
}

bool SpinBoxDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* box = qobject_cast<KELMSpinBox*>(object);
    if (box && event->type() == QEvent::KeyPress) {
        const auto* druck = static_cast<QKeyEvent*>(event);
        const int taste = druck->key();
        if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) && !bereich_pruefen(box)) {
            emit closeEditor(box, QAbstractItemDelegate::RevertModelCache);
            return true;
        }
        // A character the number cannot hold is not dropped silently: the typed text is
        // refused as a whole, with the range.
        const QString text = druck->text();
        if (!text.isEmpty() && text.at(0).isPrint() && Taste_Passt_Nicht(box, text)) {
            box->setProperty(ABGELEHNT, true);
            bereich_pruefen(box);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

bool SpinBoxDelegate::bereich_pruefen(const QWidget* editor) const {
    const auto* box = qobject_cast<const KELMSpinBox*>(editor);
    if (!box) return false;
    // The spin box would put a number beyond its range silently on the nearest limit;
    // a mistyped force must not become another force, so it is refused instead. The
    // number counts as the box keeps it, rounded to the decimals.
    const double getippt = zahl_text(box->valueFromText(box->text())).toDouble();
    const bool abgelehnt = box->property(ABGELEHNT).toBool();
    if (!abgelehnt && getippt >= minimum && getippt <= maximum) return true;
    Eingabe_Bereich_Melden(box->parentWidget(), box->geometry(), Eingabe_Bereich_Text(zahl_text(minimum), zahl_text(maximum)));
    return false;
}

void SpinBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

QString SpinBoxDelegate::displayText(const QVariant& value, const QLocale&) const {
    return zahl_text(value.toDouble());
}

void SpinBoxDelegate::setRange(double minimum, double maximum) {
    this->minimum = minimum;
    this->maximum = maximum;
}

void SpinBoxDelegate::setDecimals(int decimals) { this->decimals = decimals; }

void SpinBoxDelegate::valueChanged(double) { emit commitData(qobject_cast<KELMSpinBox*>(sender())); }

QString SpinBoxDelegate::zahl_text(double value) const { return QString::number(value, 'f', decimals); }

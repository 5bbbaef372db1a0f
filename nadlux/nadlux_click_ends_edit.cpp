#include "nadlux_click_ends_edit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QObject>
#include <QVariant>

namespace {

// The sheet's own fields are named "ps_element_<n>"; a visible line edit beside the
// button without such a name is the in-place editor of a field.
bool Is_Open_In_Place_Editor(const QObject* o) {
    return o->inherits("QLineEdit") && !o->objectName().startsWith(QStringLiteral("ps_element_")) &&
           o->property("visible").toBool();
}

} // namespace

class NAD_LUX_CLICK_ENDS_EDIT::Filter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress || !watched->inherits("QPushButton") || !watched->parent())
            return false;
        for (QObject* sibling : watched->parent()->children()) {
            if (!Is_Open_In_Place_Editor(sibling)) continue;
            // As a click elsewhere ends it: the text typed so far is taken.
            QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
            QCoreApplication::sendEvent(sibling, &out);
        }
        return false; // the press goes on to the button
    }
};

NAD_LUX_CLICK_ENDS_EDIT::NAD_LUX_CLICK_ENDS_EDIT() {
    if (!QCoreApplication::instance()) return;
    filter_ = new Filter;
    QCoreApplication::instance()->installEventFilter(filter_);
}

NAD_LUX_CLICK_ENDS_EDIT::~NAD_LUX_CLICK_ENDS_EDIT() {
    if (!filter_) return;
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(filter_);
    delete filter_;
}

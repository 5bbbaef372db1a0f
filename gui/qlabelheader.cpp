#include "qlabelheader.h"

#include <QAbstractScrollArea>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>

QLabelHeaderObject::QLabelHeaderObject(QWidget* parent) : QWidget(parent) {}

QLabelHeader::QLabelHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
    // Painting alone would move only the sections that are repainted: after a scroll
    // only the newly exposed strip is, and the other titles would stay where they were.
    connect(this, &QHeaderView::sectionResized, this, &QLabelHeader::place_section_widgets);
    connect(this, &QHeaderView::sectionMoved, this, &QLabelHeader::place_section_widgets);
    connect(this, &QHeaderView::geometriesChanged, this, &QLabelHeader::place_section_widgets);
    // The view moves the header when it scrolls; the scroll bar's slots of the view run
    // first (they were connected when the view was made), so the offset is current here.
    if (auto* view = qobject_cast<QAbstractScrollArea*>(parent)) {
        QScrollBar* bar = orientation == Qt::Horizontal ? view->horizontalScrollBar() : view->verticalScrollBar();
        connect(bar, &QScrollBar::valueChanged, this, &QLabelHeader::place_section_widgets);
    }
}

QLabelHeader::~QLabelHeader() = default;

QSize QLabelHeader::sizeHint() const {
    int hoehe = height();
    for (const QPointer<QLabelHeaderObject>& w : section_widgets)
        if (w) hoehe = std::max(hoehe, w->minimumSizeHint().height());
    return QSize(width(), hoehe);
}

void QLabelHeader::addSectionLabel(const QString& text, const QString& tooltip, Qt::Alignment alignment) {
    auto* widget = new QLabelHeaderObject(this);
    auto* label = new QLabel(widget);
    label->setText(text);
    label->setToolTip(tooltip);
    auto* box = new QHBoxLayout;
    box->setSizeConstraint(QLayout::SetMinAndMaxSize);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(label, 0);
    if (alignment == Qt::AlignRight) box->insertStretch(0);
    else if (alignment == Qt::AlignLeft) box->insertStretch(1);
    label->setAlignment(alignment);
    widget->setLayout(box);
    section_widgets.append(QPointer<QLabelHeaderObject>(widget));
}

void QLabelHeader::paintSection(QPainter*, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid() || logicalIndex < 0 || logicalIndex >= section_widgets.size()) return;
    QLabelHeaderObject* widget = section_widgets.at(logicalIndex);
    if (!widget) return;
    widget->setGeometry(rect);
    widget->show();
}

void QLabelHeader::place_section_widgets() {
    for (int i = 0; i < section_widgets.size(); ++i) {
        QLabelHeaderObject* widget = section_widgets.at(i);
        if (!widget || i >= count()) continue;
        if (isSectionHidden(i)) {
            widget->hide();
            continue;
        }
        const int anfang = sectionViewportPosition(i);
        const QRect rect = orientation() == Qt::Horizontal ? QRect(anfang, 0, sectionSize(i), height())
                                                           : QRect(0, anfang, width(), sectionSize(i));
        if (rect.isValid()) widget->setGeometry(rect);
    }
}

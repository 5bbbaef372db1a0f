#pragma once
// A header view whose section titles are rich-text labels (subscripts, bold) with tool
// tips. Each section has a widget of its own that stands on the section's rectangle;
// the titles follow a resized or moved section and horizontal scrolling at once.
#include <QHeaderView>
#include <QList>
#include <QPointer>
#include <QWidget>

// The widget of one section: a box holding one rich-text label.
class QLabelHeaderObject : public QWidget {
public:
    explicit QLabelHeaderObject(QWidget* parent);
};

class QLabelHeader : public QHeaderView {
public:
    QLabelHeader(Qt::Orientation orientation, QWidget* parent);
    ~QLabelHeader() override;

    // Width: the header's own; height: at least that of the tallest title.
    QSize sizeHint() const override;

    // Appends the widget of the next section: a label with the text (rich text) and the
    // tool tip; AlignLeft or AlignRight push the label to that side of the section.
    void addSectionLabel(const QString& text, const QString& tooltip, Qt::Alignment alignment);

protected:
    // Places the section's widget on the rectangle; the header draws nothing else.
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    // Every section widget on its section as the header stands now.
    void place_section_widgets();

    QList<QPointer<QLabelHeaderObject>> section_widgets;
};

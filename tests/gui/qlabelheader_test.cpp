// The rich-text column titles of a table: one label per section, placed on the
// section's rectangle and kept there while sections are resized and the table scrolls.
#include <gtest/gtest.h>

#include "qt_print.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTreeView>

#include "mainwindow47.h"
#include "qlabelheader.h"
#include "rmx_position.h"

namespace {

// The section widgets' labels in section order (each section widget holds one label).
QList<QLabel*> Titel(QHeaderView* header) { return header->findChildren<QLabel*>(); }

// Where section i stands in the header.
QRect Abschnitt(QHeaderView* h, int i) { return QRect(h->sectionViewportPosition(i), 0, h->sectionSize(i), h->height()); }

} // namespace

TEST(QLabelHeaderTest, TheLoadTableShowsItsSixTitles) {
    j7test::RmxPosition pos;
    MainWindow47 w;
    w.show();
    w.tabWidget->setCurrentIndex(2);
    QApplication::processEvents();
    auto* header = dynamic_cast<QLabelHeader*>(w.tv_schnittgroessen->header());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->orientation(), Qt::Horizontal);
    EXPECT_EQ(header->sectionResizeMode(1), QHeaderView::Interactive);

    const QString kopf = QStringLiteral("<html><head/><body><p><span style=\" font-size:12pt; font-weight:600;\">");
    const QString tief = QStringLiteral("</span><span style=\" font-size:12pt; font-weight:600; vertical-align:sub;\">");
    const QString ende = QStringLiteral("</span></p></body></html>");
    struct Erwartet {
        QString text;
        QString tooltip;
        Qt::Alignment ausrichtung;
    };
    const Erwartet erwartet[] = {
        {kopf + "Lastart" + ende, QString(), Qt::AlignCenter},
        {kopf + "n" + tief + "yy,k" + ende, "Fugennormalkraft", Qt::AlignRight},
        {kopf + "q" + tief + "y,k" + ende, "Querkraft aus Plattenwirkung", Qt::AlignRight},
        {kopf + "n" + tief + "xy,k" + ende, "Querkraft aus Scheibenwirkung", Qt::AlignRight},
        {kopf + "m" + tief + "yy,k" + ende, "Moment aus Plattenwirkung", Qt::AlignRight},
        {kopf + "Kommentar" + ende, "beliebiger Text", Qt::AlignCenter},
    };
    const QList<QLabel*> titel = Titel(header);
    ASSERT_EQ(titel.size(), 6);
    int hoechster = 0;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        QLabel* label = titel[i];
        EXPECT_EQ(label->text(), erwartet[i].text);
        EXPECT_EQ(label->toolTip(), erwartet[i].tooltip);
        EXPECT_EQ(label->alignment(), erwartet[i].ausrichtung);
        QWidget* abschnitt = label->parentWidget();
        EXPECT_EQ(abschnitt->parentWidget(), header);
        EXPECT_TRUE(abschnitt->isVisible());
        EXPECT_EQ(abschnitt->geometry(), Abschnitt(header, i));
        // A right-aligned title stands at the right end of its section.
        if (erwartet[i].ausrichtung == Qt::AlignRight) {
            EXPECT_EQ(label->geometry().right(), abschnitt->width() - 1);
        }
        hoechster = std::max(hoechster, abschnitt->minimumSizeHint().height());
    }
    EXPECT_GE(header->height(), hoechster);
    EXPECT_GE(header->sizeHint().height(), hoechster);
}

namespace {

// A narrow view with six wide columns under a header of labels.
struct Kopf_Tabelle {
    QStandardItemModel model{3, 6};
    QTreeView view;
    QLabelHeader* header;
    Kopf_Tabelle() {
        view.setModel(&model);
        header = new QLabelHeader(Qt::Horizontal, &view);
        for (int i = 0; i < 6; ++i)
            header->addSectionLabel(QStringLiteral("<b>T%1</b><sub>k</sub>").arg(i), QString(), Qt::AlignLeft);
        view.setHeader(header);
        for (int i = 0; i < 6; ++i) view.setColumnWidth(i, 120);
        view.resize(300, 200);
        view.show();
        QApplication::processEvents();
    }
};

} // namespace

TEST(QLabelHeaderTest, TitlesFollowResizedSectionsAndScrollingAtOnce) {
    Kopf_Tabelle t;
    const QList<QLabel*> titel = Titel(t.header);
    ASSERT_EQ(titel.size(), 6);
    // Left alignment: the label stands at the left end of its section.
    EXPECT_EQ(titel[0]->geometry().left(), 0);

    // No event processing between the change and the look: nothing may stand at an old place.
    t.header->resizeSection(0, 200);
    EXPECT_EQ(titel[0]->parentWidget()->geometry(), Abschnitt(t.header, 0));
    EXPECT_EQ(titel[1]->parentWidget()->geometry().left(), 200);

    QScrollBar* bar = t.view.horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 150);
    bar->setValue(150);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(titel[i]->parentWidget()->geometry(), Abschnitt(t.header, i)) << i;
    // Section 1 starts at 200 in the table, 150 scrolled away.
    EXPECT_EQ(titel[1]->parentWidget()->geometry().left(), 50);
}

TEST(QLabelHeaderTest, ADeletedTitleIsNeitherPaintedNorMeasured) {
    Kopf_Tabelle t;
    QList<QLabel*> titel = Titel(t.header);
    // Make title 2 very tall, then delete it: the header's hint falls back.
    titel[2]->setMinimumHeight(400);
    EXPECT_GE(t.header->sizeHint().height(), 400);
    delete titel[2]->parentWidget();
    EXPECT_LT(t.header->sizeHint().height(), 400);
    t.header->resizeSection(2, 90);
    t.view.viewport()->repaint();
    t.header->viewport()->repaint();
    EXPECT_EQ(Titel(t.header).size(), 5);
}

// The main window's construction, its modified state and the closing question, on the
// sample position laid out as the program finds it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTimer>

#include "app/fram52_data.h"
#include "app/startup.h"
#include "mainwindow47.h"
#include "modal_driver.h"
#include "rmx_position.h"

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

// The combo box entries as "text=data" pairs.
QStringList Eintraege(const QComboBox* box, int role = Qt::UserRole) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i) + QLatin1Char('=') + box->itemData(i, role).toString();
    return out;
}

} // namespace

TEST_F(MainWindowTest, OpensUnmodifiedWithThePositionTitle) {
    MainWindow47 w;
    // Title file line 2 "12", line 3 "Deckenstoß Achse B".
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("J7-ZOBR, Position 12: Deckenstoß Achse B[*]"));
    EXPECT_FALSE(w.isWindowModified());
    EXPECT_TRUE(Daten.clean);
    EXPECT_FALSE(w.actionDaten_sichern->isEnabled());
    w.show();
    EXPECT_FALSE(w.isWindowModified());
}

TEST_F(MainWindowTest, BuildsTheFixedLists) {
    MainWindow47 w;
    EXPECT_EQ(Eintraege(w.cob_reihig),
              (QStringList{"1-reihig=1", "2-reihig=2", "3-reihig=3", "4-reihig=4", "5-reihig=5"}));
    EXPECT_EQ(Eintraege(w.cob_kled_nutzlast),
              (QStringList{QString::fromUtf8("ständig=0"), "lang=1", "mittel=2", "kurz=3", "sehr kurz=4",
                           "kurz / sehr kurz=5"}));
    // 24 CLT product lines (category -10), then the four solid-timber kinds 0..3.
    for (const QComboBox* box : {w.cob_hersteller_1, w.cob_hersteller_2}) {
        ASSERT_EQ(box->count(), 28);
        for (int i = 0; i < 24; ++i) {
            EXPECT_EQ(box->itemData(i, Qt::UserRole).toInt(), i);
            EXPECT_EQ(box->itemData(i, Qt::UserRole + 1).toInt(), -10);
        }
        const QStringList massiv{"Nadelvollholz=0", "Laubholz=1", "Brettschichtholz EC=2", "Brettschichtholz DIN=3"};
        EXPECT_EQ(Eintraege(box).mid(24), massiv);
        EXPECT_EQ(Eintraege(box, Qt::UserRole + 1).mid(24),
                  (QStringList{"Nadelvollholz=0", "Laubholz=1", "Brettschichtholz EC=2", "Brettschichtholz DIN=3"}));
    }
    EXPECT_EQ(w.cob_hersteller_1->minimumWidth(), w.cob_hersteller_2->minimumWidth());
}

TEST_F(MainWindowTest, ClosingAnUnmodifiedWindowEndsWith32768WithoutAQuestion) {
    MainWindow47 w;
    w.show();
    j7test::ModalDriver modal;  // no answer scripted: a question would fail the test
    QTimer::singleShot(0, &w, [&w] { w.close(); });
    EXPECT_EQ(QApplication::exec(), 32768);
}

TEST_F(MainWindowTest, ClosingAModifiedWindowAsksFirst) {
    MainWindow47 w;
    w.show();
    w.setDirty();
    QString text;
    j7test::ModalDriver modal;
    modal.Answer([&text](QWidget* box) {
        text = qobject_cast<QMessageBox*>(box)->text();
        j7test::ModalDriver::Press_Standard(QMessageBox::No)(box);
    });
    EXPECT_FALSE(w.close());
    EXPECT_EQ(text, QStringLiteral("Programm beenden\nohne vorherhige\nDatensicherung ?"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isWindowModified());
}

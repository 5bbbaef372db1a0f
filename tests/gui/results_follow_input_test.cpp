// The result group shows only results of the input the window shows: after a
// calculation, every input the calculation reads takes the shown results away (rows,
// bars, colour, the overall maximum and their being current), as a change of the board
// always did. Loads and the load-duration class used to leave them standing: 13 % / 40 %
// in green beside an imposed load raised from 2.0 to 8.0 kN/m, which calculates anew
// to far more.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeWidget>
#include <QMetaProperty>
#include <QScrollBar>
#include <functional>
#include <vector>

#include "app/fram52_data.h"
#include "catalogues/vm_typ.h"
#include "mainwindow47.h"
#include "modal_driver.h"
#include "rmx_position.h"
#include "vm_seite.h"
#include "widget_hilfen.h"

namespace {

class ResultsFollowInputTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

QStandardItemModel* Lasten(MainWindow47& w) { return qobject_cast<QStandardItemModel*>(w.tv_schnittgroessen->model()); }

void Berechnen(MainWindow47& w) { emit w.actionCalculation->triggered(); }

// Whether the result group shows results: a bar, or the group's verdict colour.
bool Ergebnisse_Gezeigt(MainWindow47& w) {
    for (const QProgressBar* b : w.gb_ergebnisse->findChildren<QProgressBar*>())
        if (!b->isHidden()) return true;
    return !w.gb_ergebnisse->styleSheet().isEmpty();
}

// The sample calculated: its two results in the group.
void Berechnet(MainWindow47& w) {
    Berechnen(w);
    ASSERT_TRUE(Daten.berechnet);
    ASSERT_FALSE(Daten.ergebnisse.isEmpty());
    ASSERT_TRUE(Ergebnisse_Gezeigt(w));
}

void Ergebnisse_Weg(MainWindow47& w) {
    EXPECT_FALSE(Daten.berechnet);
    EXPECT_TRUE(Daten.ergebnisse.isEmpty());
    EXPECT_EQ(Daten.max_ausnutzung, 0.0);
    EXPECT_FALSE(Ergebnisse_Gezeigt(w));
}

std::vector<double> Ausnutzungen() {
    std::vector<double> out;
    for (const NACHWEIS_ERGEBNIS& e : Daten.ergebnisse) out.push_back(e.ausnutzung);
    return out;
}

// Whether the widget stands on its page where the user can reach it, whichever tab
// is current.
bool Erreichbar(QWidget* w) {
    if (!w->isEnabled()) return false;
    QWidget* seite = w;
    while (seite->parentWidget() && !qobject_cast<QStackedWidget*>(seite->parentWidget())) seite = seite->parentWidget();
    return w == seite || w->isVisibleTo(seite);
}

// An input of the window as the change marking finds it: a widget whose user property
// tells its changes (the fastener tree is changed through its items).
bool Ist_Eingabe(QWidget* w) {
    if (qobject_cast<QScrollBar*>(w)) return false;
    // The text lines inside spin boxes and lists are the boxes' own.
    if (qobject_cast<QLineEdit*>(w) && (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) ||
                                       qobject_cast<QComboBox*>(w->parentWidget())))
        return false;
    const QString name = w->objectName();
    if (name == QLatin1String("buttonBox") || name == QLatin1String("tree_vm")) return false;
    const QMetaProperty user = w->metaObject()->userProperty();
    return user.isValid() && user.isReadable() && user.hasNotifySignal();
}

// Changes the input as a user does; false when the user cannot change it (a checked
// radio button is changed through another one, a push button is no input).
bool Aendern(QWidget* w) {
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (!g->isCheckable()) return false;
        g->setChecked(!g->isChecked());
        return true;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (!b->isCheckable()) return false;
        if (qobject_cast<QRadioButton*>(b) && b->isChecked()) return false;
        b->click();
        return true;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i) {
            if (i == c->currentIndex() || !cb_item_enabled(c, i)) continue;
            c->setCurrentIndex(i);
            return true;
        }
        return false;
    }
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
        const QString vorher = s->text();
        s->stepBy(1);
        if (s->text() == vorher) s->stepBy(-1);
        return s->text() != vorher;
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(e->text() + QStringLiteral("x"));
        return true;
    }
    ADD_FAILURE() << "an input of a kind the test does not change: " << w->metaObject()->className() << " "
                  << w->objectName().toStdString();
    return false;
}

} // namespace

// Every widget of the window that is an input (user property with a change signal),
// enabled and on its page in the sample position, changed once after a calculation.
TEST_F(ResultsFollowInputTest, EveryInputOfTheWindowTakesTheResultsAway) {
    std::vector<int> eingaben;
    {
        MainWindow47 w;
        const QList<QWidget*> alle = w.findChildren<QWidget*>();
        for (int i = 0; i < alle.size(); ++i)
            if (Ist_Eingabe(alle[i]) && Erreichbar(alle[i])) eingaben.push_back(i);
    }
    j7test::Daten_Zuruecksetzen();
    // The sample's connection type, board, panels, spacings, fastener and load options.
    ASSERT_GE(eingaben.size(), 30u);
    int geaendert = 0;
    for (int i : eingaben) {
        MainWindow47 w;
        QWidget* eingabe = w.findChildren<QWidget*>().at(i);
        SCOPED_TRACE(testing::Message() << eingabe->metaObject()->className() << " "
                                        << eingabe->objectName().toStdString());
        Berechnet(w);
        // The minimum-thickness option asks before it is taken.
        j7test::ModalDriver modal;
        if (eingabe == w.cb_mindestdicke_t && !w.cb_mindestdicke_t->isChecked())
            modal.Answer(j7test::ModalDriver::Press_Standard(QMessageBox::Yes));
        if (Aendern(eingabe)) {
            ++geaendert;
            Ergebnisse_Weg(w);
        }
        j7test::Daten_Zuruecksetzen();
    }
    EXPECT_GE(geaendert, 30);
}

// The inputs that are no widget value: the load table's cells and check boxes, the
// fastener tree, the national annex, the options and the own layup of a panel.
TEST_F(ResultsFollowInputTest, LoadsLoadCasesAndTheOtherInputsTakeTheResultsAway) {
    struct Fall {
        const char* name;
        std::function<void(MainWindow47&)> vorher;  // before the calculation
        std::function<void(MainWindow47&)> eingabe;
    };
    const auto nichts = [](MainWindow47&) {};
    const Fall faelle[] = {
        // Row 2, the imposed load "Büro Kat. B": q_y,k 2.0 raised to 8.0 kN/m.
        {"imposed load raised", nichts, [](MainWindow47& w) { Lasten(w)->item(2, 2)->setData(8.0, Qt::EditRole); }},
        {"n_xy,k of the wind", nichts, [](MainWindow47& w) { Lasten(w)->item(4, 3)->setData(10.0, Qt::EditRole); }},
        {"load case switched off", nichts, [](MainWindow47& w) { Lasten(w)->item(1, 0)->setCheckState(Qt::Unchecked); }},
        {"load case switched on", nichts, [](MainWindow47& w) { Lasten(w)->item(3, 0)->setCheckState(Qt::Checked); }},
        {"comment", nichts, [](MainWindow47& w) { Lasten(w)->item(2, 5)->setText(QStringLiteral("Archiv")); }},
        {"load-duration class of the imposed load",
         [](MainWindow47& w) { w.cb_kled_nutzlast_auto->click(); },
         [](MainWindow47& w) {
             ASSERT_TRUE(w.cob_kled_nutzlast->isEnabled());
             w.cob_kled_nutzlast->setCurrentIndex(w.cob_kled_nutzlast->findData(3));
         }},
        {"automatic load-duration class", nichts, [](MainWindow47& w) { w.cb_kled_nutzlast_auto->click(); }},
        {"fastener kind", nichts, [](MainWindow47& w) { j7test::Waehlen(w, VM_ASSY_VG_ZYLINDERKOPF); }},
        {"national annex", nichts, [](MainWindow47& w) { QMetaObject::invokeMethod(&w, "na_select_click"); }},
        {"options",
         nichts,
         [](MainWindow47& w) {
             j7test::ModalDriver modal;
             modal.Answer(j7test::ModalDriver::Done(QDialog::Accepted));
             w.actionEinstellungen->trigger();
         }},
        // The own layup starts as the product's, named and taken with OK (a layup
        // without a name is refused); calculated, and taken with OK once more.
        {"own layup of panel 1",
         [](MainWindow47& w) {
             w.cb_hersteller_benutzerdef_1->click();
             j7test::ModalDriver modal;
             modal.Answer([](QWidget* d) {
                 auto* name = d->findChild<QLineEdit*>(QStringLiteral("name"));
                 ASSERT_NE(name, nullptr);
                 name->setText(QStringLiteral("Decke 1"));
                 j7test::ModalDriver::Press_Standard(QDialogButtonBox::Ok)(d);
             });
             w.pb_hersteller_benutzerdef_1->click();
         },
         [](MainWindow47& w) {
             j7test::ModalDriver modal;
             modal.Answer(j7test::ModalDriver::Press_Standard(QDialogButtonBox::Ok));
             w.pb_hersteller_benutzerdef_1->click();
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        MainWindow47 w;
        f.vorher(w);
        Berechnet(w);
        f.eingabe(w);
        Ergebnisse_Weg(w);
        j7test::Daten_Zuruecksetzen();
    }
}

// The imposed load raised fourfold: the rows go, and the next calculation shows the
// larger utilisations of the new load (a load never lowers them).
TEST_F(ResultsFollowInputTest, ARaisedLoadCalculatesToLargerUtilisations) {
    MainWindow47 w;
    Berechnet(w);
    const std::vector<double> vorher = Ausnutzungen();
    QStandardItemModel* m = Lasten(w);
    ASSERT_DOUBLE_EQ(m->item(2, 2)->data(Qt::EditRole).toDouble(), 2.0);
    m->item(2, 2)->setData(8.0, Qt::EditRole);
    Ergebnisse_Weg(w);
    Berechnet(w);
    const std::vector<double> nachher = Ausnutzungen();
    ASSERT_EQ(nachher.size(), vorher.size());
    for (std::size_t i = 0; i < vorher.size(); ++i) EXPECT_GT(nachher[i], vorher[i]) << i;
}

// A refusal of the loads (a force the connection type does not carry) belongs to the
// loads too: it goes with them. A refusal of the fastener stays while the fastener does.
TEST_F(ResultsFollowInputTest, ARefusalOfTheFastenerStaysWhenTheLoadsChange) {
    MainWindow47 w;
    // A wood screw 4 x 50 through the board of 27 mm on top: 23 mm in the panel, less
    // than 6d = 24 mm.
    j7test::Waehlen(w, 5);
    j7test::Waehle_Eintrag(w.cob_vm_d, w.cob_vm_d->findText(QStringLiteral("4.00 mm")));
    j7test::Waehle_Eintrag(w.cob_vm_l, w.cob_vm_l->findText(QStringLiteral("50 mm")));
    const auto* fehler = w.findChild<QLabel*>(QStringLiteral("lb_ergebnis_fehler"));
    ASSERT_NE(fehler, nullptr);
    ASSERT_FALSE(fehler->isHidden());
    const QString text = fehler->text();
    Lasten(w)->item(2, 2)->setData(8.0, Qt::EditRole);
    EXPECT_FALSE(fehler->isHidden());
    EXPECT_EQ(fehler->text(), text);
}

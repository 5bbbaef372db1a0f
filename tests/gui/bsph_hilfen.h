#pragma once
// Helpers of the tests of the layup dialog and its store: layups set in the record,
// the dialog's widgets by name, the layer table read and used as the user uses it.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <vector>

#include "clt/clt_layup.h"
#include "mainwindow47.h"
#include "modal_driver.h"
#include "stoss_hilfen.h"

namespace j7test::bsph {

using Action = ModalDriver::Action;

// One layer as the record holds it.
struct Lage {
    int richtung, material, guete;
    double d;
};

inline void Setze_Aufbau(CLT_LAYUP& a, const char* name, const std::vector<Lage>& lagen) {
    a = CLT_LAYUP{};
    std::strcpy(a.name, name);
    a.n_schichten = static_cast<int>(lagen.size());
    for (std::size_t i = 0; i < lagen.size(); ++i) {
        a.schicht[i].richtung = lagen[i].richtung;
        a.schicht[i].mat_typ = lagen[i].material;
        a.schicht[i].mat_guete = lagen[i].guete;
        a.schicht[i].d = lagen[i].d;
    }
}

// Layers of the given directions ('x' or 'y'), softwood C24, 30 mm each.
inline std::vector<Lage> Lagen(const char* richtungen) {
    std::vector<Lage> lagen;
    for (const char* c = richtungen; *c; ++c) lagen.push_back({*c == 'y' ? 1 : 0, 0, 5, 30.0});
    return lagen;
}

inline QTableWidget* Tabelle(QWidget* d) { return d->findChild<QTableWidget*>(QStringLiteral("table_schicht")); }
template <typename T>
T* Kind(QWidget* d, const char* name) {
    T* w = d->findChild<T*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The rows of the layer table as "material|grade|direction|thickness".
inline QStringList Zeilen(QWidget* d) {
    QTableWidget* t = Tabelle(d);
    QStringList zeilen;
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList zellen;
        for (int s = 0; s < 4; ++s) zellen << t->item(r, s)->data(Qt::EditRole).toString();
        zeilen << zellen.join(QLatin1Char('|'));
    }
    return zeilen;
}

inline QString Summe(QWidget* d) { return Kind<QDoubleSpinBox>(d, "sb_summe_d")->text(); }

inline void Neue_Lagen(QWidget* d, int n) {
    for (int i = 0; i < n; ++i) Kind<QPushButton>(d, "pb_new_lage")->click();
}

// A click on a cell of the table as the user makes it: on the trash picture in column
// 4, else on the cell itself.
inline void Klick(QWidget* d, int row, int col) {
    QTableWidget* t = Tabelle(d);
    if (QWidget* w = t->cellWidget(row, col)) {
        QTest::mouseClick(w, Qt::LeftButton);
        return;
    }
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(row, col)).center());
}

// Removes every layer through its trash cell, as the user empties the table.
inline void Leeren(QWidget* d) {
    while (Tabelle(d)->rowCount() > 0) Klick(d, 0, 4);
}

// Answer for a "Fehler" box: notes its text and closes it with OK.
inline Action Fehler_Gesehen(QString* text) {
    return [text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << modal->metaObject()->className();
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Fehler"));
        EXPECT_FALSE(box->iconPixmap().isNull());
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->parentWidget(), nullptr);
        *text = box->text();
        ModalDriver::Press_Standard(QMessageBox::Ok)(modal);
    };
}

// Both panels on a CLT product, not equal, each with its own layup, so that both
// layup buttons are enabled.
inline void Eigene_Aufbauten(MainWindow47& w) {
    w.cb_BSPH_equal->setChecked(false);
    for (QComboBox* b : {w.cob_hersteller_1, w.cob_hersteller_2}) Waehle_Eintrag(b, 0);
    for (QComboBox* b : {w.cob_hersteller_typ_1, w.cob_hersteller_typ_2}) Waehle_Eintrag(b, 12);
    w.cb_hersteller_benutzerdef_1->setChecked(true);
    w.cb_hersteller_benutzerdef_2->setChecked(true);
    EXPECT_TRUE(w.pb_hersteller_benutzerdef_1->isEnabled());
    EXPECT_TRUE(w.pb_hersteller_benutzerdef_2->isEnabled());
}

// Runs the action on the window from its own event loop, once the answer that calls
// this has returned. Whatever may open a box of its own (OK, save, load) runs this way:
// a box opened from within an answer would wait, as the driver cannot answer while it
// is still answering.
inline void Spaeter(QWidget* w, Action a) {
    QTimer::singleShot(0, w, [a, w] { a(w); });
}

} // namespace j7test::bsph

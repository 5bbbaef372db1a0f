// Entries the window's rules replaced, given back once the joint takes them again: a
// thicker diameter asks a longer screw, the rows further from the joint edge and a wider
// board; the diameter taken back gives back the length, the distance and the width the
// user had entered, not the values the thicker screw left. A choice and its way back so
// leave the joint (and the saved position) as it was.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <algorithm>

#include "mainwindow47.h"
#include "widget_hilfen.h"

namespace {

// Passes of giving back: an entry given back may let another come back (the rows'
// distance lowers the board's least width).
constexpr int RUNDEN = 3;

// The fields of the joint's geometry take their least values from the fastener, the
// board and the panels: given back after the others.
constexpr std::size_t GEOMETRIE_FELDER = 4;

// Whether the field would take the value as it stands: a box within its range, an entry
// the list offers, a box the rules have not greyed. A field the rules have greyed, or one
// on its "min", holds what they give.
bool Nimmt(const QWidget* w, const QAbstractButton* min, double zahl, const QString& text) {
    if (!w->isEnabled() || (min && min->isChecked())) return false;
    if (const auto* s = qobject_cast<const QSpinBox*>(w)) return zahl >= s->minimum() && zahl <= s->maximum();
    if (const auto* s = qobject_cast<const QDoubleSpinBox*>(w)) return zahl >= s->minimum() && zahl <= s->maximum();
    if (const auto* box = qobject_cast<const QComboBox*>(w)) {
        const int i = box->findText(text);
        return i >= 0 && cb_item_enabled(box, i);
    }
    return true;
}

} // namespace

void MainWindow47::eingaben_anfangen() {
    const std::vector<Regel_Feld> felder = regel_felder();
    regel_anfang.clear();
    regel_anfang_zusammenhang.clear();
    regel_eingaben.resize(std::max(regel_eingaben.size(), felder.size()));
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const Regel_Feld& f = felder[i];
        regel_anfang.push_back(f.feld.lesen());
        regel_anfang_zusammenhang.push_back(f.zusammenhang);
        // A field the user has changed since the last step holds the user's entry.
        if (i < regel_stand.size() && !f.feld.gleich(regel_anfang.back(), regel_stand[i]))
            regel_eingaben[i].remove(f.zusammenhang);
    }
}

void MainWindow47::eingabe_des_nutzers(const QObject* feld) {
    const std::vector<Regel_Feld> felder = regel_felder();
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const Regel_Feld& f = felder[i];
        if (f.feld.widget != feld) continue;
        if (i < regel_eingaben.size()) regel_eingaben[i].remove(f.zusammenhang);
        if (i < regel_anfang.size()) {
            regel_anfang[i] = f.feld.lesen();
            regel_anfang_zusammenhang[i] = f.zusammenhang;
        }
    }
}

void MainWindow47::eingaben_zurueckgeben(const QList<const QWidget*>& ohne) {
    // What the step has replaced so far of the values it began with: by its rules, or by
    // another kind or manufacturer (a value the step gave back is the user's entry itself).
    const std::vector<Regel_Feld> felder_jetzt = regel_felder();
    regel_eingaben.resize(std::max(regel_eingaben.size(), felder_jetzt.size()));
    for (std::size_t i = 0; i < felder_jetzt.size() && i < regel_anfang.size(); ++i) {
        const Regel_Feld& f = felder_jetzt[i];
        const QString& vorher = regel_anfang_zusammenhang[i];
        if (ohne.contains(f.feld.widget) || regel_wieder.contains(f.feld.widget) || regel_eingaben[i].contains(vorher))
            continue;
        if (vorher != f.zusammenhang || !f.feld.gleich(f.feld.lesen(), regel_anfang[i]))
            regel_eingaben[i].insert(vorher, regel_anfang[i]);
    }
    if (regel_eingaben.empty()) return;
    // The rules that giving back runs belong to the step: none of them ends it.
    ++regel_tiefe;
    std::vector<std::size_t> reihe;
    for (std::size_t i = GEOMETRIE_FELDER; i < regel_eingaben.size(); ++i) reihe.push_back(i);
    for (std::size_t i = 0; i < GEOMETRIE_FELDER && i < regel_eingaben.size(); ++i) reihe.push_back(i);
    for (int runde = 0; runde < RUNDEN; ++runde) {
        bool zurueck = false;
        for (const std::size_t i : reihe) {
            // Each field as the rules stand now (a kind's size lives in its panel or its lists).
            const std::vector<Regel_Feld> felder = regel_felder();
            if (i >= felder.size()) continue;
            const Regel_Feld& f = felder[i];
            const auto e = regel_eingaben[i].constFind(f.zusammenhang);
            if (e == regel_eingaben[i].constEnd() || ohne.contains(f.feld.widget)) continue;
            const Typ_Wert wert = *e;
            if (f.feld.gleich(f.feld.lesen(), wert) || !Nimmt(f.feld.widget, f.min, wert.zahl, wert.text)) continue;
            f.feld.setzen(wert);
            if (!f.feld.gleich(f.feld.lesen(), wert)) continue;
            regel_wieder << f.feld.widget;
            zurueck = true;
        }
        if (!zurueck) break;
    }
    --regel_tiefe;
}

void MainWindow47::eingaben_merken() {
    const std::vector<Regel_Feld> felder = regel_felder();
    regel_eingaben.resize(std::max(regel_eingaben.size(), felder.size()));
    // The connection type gives back its own fields when the user comes back to it; what
    // it replaced of them is no entry to give back otherwise.
    QList<const QWidget*> typ_eigene;
    if (regel_typ_wechsel)
        for (const Typ_Feld& f : typ_felder()) typ_eigene << f.widget;
    regel_stand.clear();
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const Regel_Feld& f = felder[i];
        QHash<QString, Typ_Wert>& e = regel_eingaben[i];
        const Typ_Wert jetzt = f.feld.lesen();
        regel_stand.push_back(jetzt);
        // The entry is back, or the user has put the field on its "min": nothing is left
        // to give back.
        const auto da = e.constFind(f.zusammenhang);
        if ((da != e.constEnd() && f.feld.gleich(jetzt, *da)) || (f.min && f.min->isChecked())) e.remove(f.zusammenhang);
        if (typ_eigene.contains(f.feld.widget) && i < regel_anfang.size() && !f.feld.gleich(jetzt, regel_anfang[i])) {
            e.remove(f.zusammenhang);
            e.remove(regel_anfang_zusammenhang[i]);
        }
    }
    regel_anfang.clear();
    regel_anfang_zusammenhang.clear();
}

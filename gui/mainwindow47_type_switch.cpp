// Switching the connection type: the new type's rules change only what they must, the
// window names each such change in one message, and a type the user comes back to gets
// back the whole fastener and the board width the user had entered for it, unless the
// user has changed them meanwhile.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cmath>

#include "app/message_box_hook.h"
#include "eingabe_bereich.h"
#include "mainwindow47.h"
#include "vm_ben_assy.h"
#include "vm_ben_klammer.h"
#include "vm_ben_nagel.h"
#include "vm_ben_schraube.h"
#include "vm_ben_sondernagel.h"
#include "vm_ben_spax.h"
#include "widget_hilfen.h"

namespace {

// The tree's item with the text, which can be made current; null when there is none.
QTreeWidgetItem* Waehlbare_Art(QTreeWidget* baum, const QString& text) {
    for (QTreeWidgetItemIterator it(baum); *it; ++it)
        if ((*it)->text(0) == text && ((*it)->flags() & Qt::ItemIsEnabled) && ((*it)->flags() & Qt::ItemIsSelectable))
            return *it;
    return nullptr;
}

// An entry of a list with the text, when it can be chosen.
void Eintrag_Waehlen(QComboBox* box, const QString& text) {
    const int i = box->findText(text);
    if (cb_item_enabled(box, i)) box->setCurrentIndex(i);
}

// Sizes closer than this are the same size (mm).
constexpr double GLEICH_MM = 1e-6;

// Whether the widget is shown on its page, whichever page of the tabs is current.
bool Auf_Seite_Gezeigt(const QWidget* w) {
    const QWidget* seite = w;
    while (seite->parentWidget() && !qobject_cast<const QStackedWidget*>(seite->parentWidget()))
        seite = seite->parentWidget();
    return w == seite || w->isVisibleTo(seite);
}

} // namespace

MainWindow47::Typ_Wert MainWindow47::Typ_Feld::lesen() const {
    Typ_Wert wert;
    wert.gezeigt = Auf_Seite_Gezeigt(widget);
    if (const auto* baum = qobject_cast<const QTreeWidget*>(widget)) {
        if (const QTreeWidgetItem* art = baum->currentItem()) wert.text = art->text(0);
    } else if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
        wert.text = box->currentText();
        if (nach_zahl) wert.zahl = box->currentData().toDouble();
    } else if (const auto* knopf = qobject_cast<const QAbstractButton*>(widget)) {
        wert.text = knopf->isChecked() ? QStringLiteral("ja") : QStringLiteral("nein");
    } else if (const auto* zahl = qobject_cast<const QSpinBox*>(widget)) {
        wert.zahl = zahl->value();
        wert.text = zahl->text() + einheit;
    } else if (const auto* zahl = qobject_cast<const QDoubleSpinBox*>(widget)) {
        wert.zahl = zahl->value();
        wert.text = zahl->text() + einheit;
    }
    return wert;
}

bool MainWindow47::Typ_Feld::gleich(const Typ_Wert& a, const Typ_Wert& b) const {
    // A field without a value (an emptied list) is compared by its text.
    if (nach_zahl && !a.text.isEmpty() && !b.text.isEmpty()) return std::fabs(a.zahl - b.zahl) < GLEICH_MM;
    return a.text == b.text;
}

void MainWindow47::Typ_Feld::setzen(const Typ_Wert& wert) const {
    if (auto* baum = qobject_cast<QTreeWidget*>(widget)) {
        if (QTreeWidgetItem* art = Waehlbare_Art(baum, wert.text)) baum->setCurrentItem(art);
    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
        Eintrag_Waehlen(box, wert.text);
    } else if (auto* knopf = qobject_cast<QAbstractButton*>(widget)) {
        if (knopf->isEnabled()) set_checked_anyway(knopf, wert.text == QStringLiteral("ja"));
    } else if (auto* zahl = qobject_cast<QSpinBox*>(widget)) {
        zahl->setValue(static_cast<int>(wert.zahl));
    } else if (auto* zahl = qobject_cast<QDoubleSpinBox*>(widget)) {
        zahl->setValue(wert.zahl);
    }
}

std::array<MainWindow47::Typ_Feld, MainWindow47::TYP_FELDER> MainWindow47::typ_felder() const {
    const QString mm = QStringLiteral(" mm");
    const auto knopf = [](QAbstractButton* b) { return Typ_Feld{button_name(b), b, QString()}; };
    return {{
        {QStringLiteral("Verbindungsmittel"), tree_vm, QString()},
        {QStringLiteral("Durchmesser d"), cob_vm_d, QString()},
        {QStringLiteral("Länge l"), cob_vm_l, QString()},
        {QStringLiteral("Güte"), cob_vm_guete, QString()},
        {QStringLiteral("f_u,k"), sb_frei_fuk, QStringLiteral(" N/mm²")},
        {QStringLiteral("Güte"), cob_sd_guete, QString()},
        knopf(cb_vorgebohrt),
        knopf(cb_vorgebohrt_12_8_1_8),
        knopf(cb_mindestdicke_t),
        knopf(cb_geharzt),
        knopf(cb_fichte_tanne_kiefer),
        knopf(cb_douglasie),
        knopf(cb_passbolzen),
        knopf(cb_gewindestange),
        {QStringLiteral("ASSY Gewinde"), vm_ben_assy->cob_ben_gewinde, QString()},
        {QStringLiteral("SPAX Gewinde"), vm_ben_spax->cob_ben_gewinde, QString()},
        {QStringLiteral("Nagel l"), vm_ben_nagel->sb_frei_nagel_l, mm},
        {QStringLiteral("Sondernagel l"), vm_ben_sondernagel->sb_l, mm},
        {QStringLiteral("Klammer l"), vm_ben_klammer->sb_l, mm},
        {QStringLiteral("Schraube l"), vm_ben_schraube->sb_frei_schraube_l, mm},
        {Label_Text(lb_Vm_rand), sb_VM_rand, mm},
        {QStringLiteral("Breite des Stossbretts"), sb_deck_b, mm},
    }};
}

MainWindow47::Typ_Eingaben MainWindow47::typ_eingaben() const {
    const auto felder = typ_felder();
    Typ_Eingaben e;
    for (int f = 0; f < TYP_FELDER; ++f) e[f] = felder[f].lesen();
    return e;
}

void MainWindow47::typ_eingaben_zurueck(const Typ_Gedaechtnis& g, const std::array<bool, TYP_FELDER>& regeln) {
    const auto felder = typ_felder();
    // What the type's rules had put in comes back only where they change the field
    // again (the same replacement as the last time); a type whose rules leave the field
    // as it is does not put in what the user never entered.
    const auto zurueck = [&](int f) {
        if (!g.geaendert[f] && (!g.erzwungen[f] || regeln[f]) && felder[f].lesen().text != g.eingabe[f].text)
            felder[f].setzen(g.eingabe[f]);
    };
    // In the order of the table: the kind refills the lists, the diameter the lengths,
    // a grade sets f_u,k.
    const bool vorgebohrt = cb_vorgebohrt->isChecked();
    const bool vorgebohrt_12_8_1_8 = cb_vorgebohrt_12_8_1_8->isChecked();
    for (int f = 0; f < TYP_FELD_RAND; ++f) zurueck(f);
    // A predrilling box given back counts as clicked, as if the user had set it again.
    if (cb_vorgebohrt->isChecked() != vorgebohrt) vorgebohrt_geklickt = cb_vorgebohrt->isChecked();
    if (cb_vorgebohrt_12_8_1_8->isChecked() != vorgebohrt_12_8_1_8)
        vorgebohrt_12_8_1_8_geklickt = cb_vorgebohrt_12_8_1_8->isChecked();
    // The fastener now chosen sets the least distance of the rows from the joint edge
    // and the board's least width, then the user's distance and width where they fit.
    setActivitys();
    zurueck(TYP_FELD_RAND);
    zurueck(TYP_FELD_BREITE);
}

void MainWindow47::verbindungstyp_wechseln() {
    const int neu = get_verbindungstyp();
    if (typ_wechsel_laeuft || typ_aktuell < 0 || neu < 0 || neu == typ_aktuell) return;
    const QScopedValueRollback<bool> laeuft(typ_wechsel_laeuft, true);
    // A refused number was refused by the old type's ranges, which the new type sets
    // anew: its range no longer stands.
    Eingabe_Bereich_Zuruecknehmen(this);
    const Typ_Eingaben vorher = typ_eingaben();
    const int alt = typ_aktuell;

    // A field the user has changed since the last switch is the user's for every type
    // left before; the type left now remembers what the user had entered for it.
    for (Typ_Gedaechtnis& g : typ_gedaechtnis)
        for (int f = 0; f < TYP_FELDER; ++f)
            if (g.bekannt && vorher[f].text != g.stand[f].text) g.geaendert[f] = true;
    // What a type's rules had put in and the user has kept since is no entry of the user.
    std::array<bool, TYP_FELDER> nicht_eigen = {};
    for (int f = 0; f < TYP_FELDER; ++f) nicht_eigen[f] = typ_erzwungen[f] && vorher[f].text == typ_stand[f].text;
    typ_gedaechtnis[typ_aktuell] = {true, vorher, vorher, {}, nicht_eigen};

    // The new type's rules, then what the user had for it.
    setActivitys();
    const Typ_Eingaben nach_regeln = typ_eingaben();
    std::array<bool, TYP_FELDER> regeln = {};
    for (int f = 0; f < TYP_FELDER; ++f) regeln[f] = nach_regeln[f].text != vorher[f].text;
    std::array<bool, TYP_FELDER> zurueck = {};
    Typ_Gedaechtnis& frueher = typ_gedaechtnis[neu];
    if (frueher.bekannt) {
        const Typ_Gedaechtnis g = frueher;
        frueher = {};
        typ_eingaben_zurueck(g, regeln);
        const Typ_Eingaben jetzt = typ_eingaben();
        for (int f = 0; f < TYP_FELDER; ++f) zurueck[f] = jetzt[f].text == g.eingabe[f].text && !g.erzwungen[f];
    }
    const Typ_Eingaben nachher = typ_eingaben();
    for (Typ_Gedaechtnis& g : typ_gedaechtnis)
        if (g.bekannt) g.stand = nachher;
    typ_aktuell = get_verbindungstyp();

    // What the type required: every field of the fastener before or after that
    // changed. What the type gives back of what its rules had put in the last time is
    // named again: the user's fastener is replaced as it was then. What it gives back of
    // the user's own entries is named too, as given back: the user sees the field
    // change both ways. A field neither fastener shows (another kind's panel) is given
    // back all the same, but not named.
    // A field without a value (a bolt has no length) shows a dash.
    const auto anzeige = [](const Typ_Wert& w) { return w.text.isEmpty() ? QStringLiteral("–") : w.text; };
    const auto felder = typ_felder();
    QStringList zeilen;
    QStringList wieder;
    for (int f = 0; f < TYP_FELDER; ++f) {
        const bool geaendert = nachher[f].text != vorher[f].text;
        // A field the switch leaves keeps its origin.
        typ_erzwungen[f] = geaendert ? !zurueck[f] : nicht_eigen[f];
        if (geaendert && (vorher[f].gezeigt || nachher[f].gezeigt))
            (zurueck[f] ? wieder : zeilen)
                << QStringLiteral("%1: %2 → %3").arg(felder[f].name, anzeige(vorher[f]), anzeige(nachher[f]));
    }
    typ_stand = nachher;
    // What the new type's rules changed of the other fields the rules bound (the
    // spacings), and what it lets come back of the user's entries there, belongs to this
    // message, not to one of its own after it.
    QList<const QWidget*> eigene_felder;
    for (const Typ_Feld& f : felder) eigene_felder << f.widget;
    regel_typ_wechsel = true;
    eingaben_zurueckgeben(eigene_felder);
    zeilen << regel_aenderungen_nehmen(eigene_felder, &wieder);
    const QAbstractButton* typen[] = {rbDeckOben, rbDeckUnten, rbDeckBeidseitg, rbSLOT,
                                      rbX_FIX_C45, rbX_FIX_C90, rbVollgewinde};
    const QString typ = typ_aktuell >= 0 ? typen[typ_aktuell]->text() : QString();
    // A type a panel rule has put in place of the user's is itself a change the user's
    // step required, named first; the note then names that step.
    if (typ_durch_regel) zeilen.prepend(QStringLiteral("%1: %2 → %3").arg(groupBox->title(), typen[alt]->text(), typ));
    const QString wer =
        typ_durch_regel ? eingabe_wer(regel_ursache) : QStringLiteral("Der Verbindungstyp \"%1\"").arg(typ);
    if (zeilen.isEmpty() && wieder.isEmpty()) return;
    Show_Message_Box(MB_INFORMATION, QStringLiteral("Hinweis"), aenderungen_text(wer, zeilen, wieder));
}

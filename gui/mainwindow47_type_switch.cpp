// Switching the connection type: the new type's rules change only what they must, the
// window names each such change in one message, and a type the user comes back to gets
// back what the user had entered for it, unless the user has changed it meanwhile.
#include <QAbstractButton>
#include <QComboBox>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "app/message_box_hook.h"
#include "mainwindow47.h"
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

} // namespace

MainWindow47::Typ_Eingaben MainWindow47::typ_eingaben() const {
    Typ_Eingaben e;
    const QTreeWidgetItem* art = tree_vm->currentItem();
    e.werte[TYP_FELD_ART] = art ? art->text(0) : QString();
    e.werte[TYP_FELD_D] = cob_vm_d->currentText();
    e.werte[TYP_FELD_L] = cob_vm_l->currentText();
    e.werte[TYP_FELD_BREITE] = QStringLiteral("%1 mm").arg(sb_deck_b->value());
    e.breite = sb_deck_b->value();
    return e;
}

void MainWindow47::typ_eingaben_zurueck(const Typ_Gedaechtnis& g) {
    const auto unberuehrt = [&](int feld) {
        return !g.geaendert[feld] && typ_eingaben().werte[feld] != g.eingabe.werte[feld];
    };
    // In the order the page builds them: the kind refills the lists, the diameter the
    // lengths, and the fastener sets the board's least width.
    if (unberuehrt(TYP_FELD_ART))
        if (QTreeWidgetItem* art = Waehlbare_Art(tree_vm, g.eingabe.werte[TYP_FELD_ART])) tree_vm->setCurrentItem(art);
    if (unberuehrt(TYP_FELD_D)) Eintrag_Waehlen(cob_vm_d, g.eingabe.werte[TYP_FELD_D]);
    if (unberuehrt(TYP_FELD_L)) Eintrag_Waehlen(cob_vm_l, g.eingabe.werte[TYP_FELD_L]);
    // The least width of the fastener now chosen, then the user's width where it fits.
    setActivitys();
    if (unberuehrt(TYP_FELD_BREITE)) sb_deck_b->setValue(g.eingabe.breite);
}

void MainWindow47::verbindungstyp_wechseln() {
    const int neu = get_verbindungstyp();
    if (typ_wechsel_laeuft || typ_aktuell < 0 || neu < 0 || neu == typ_aktuell) return;
    const QScopedValueRollback<bool> laeuft(typ_wechsel_laeuft, true);
    const Typ_Eingaben vorher = typ_eingaben();

    // A field the user has changed since the last switch is the user's for every type
    // left before; the type left now remembers what the user had entered for it.
    for (Typ_Gedaechtnis& g : typ_gedaechtnis)
        for (int f = 0; f < TYP_FELDER; ++f)
            if (g.bekannt && vorher.werte[f] != g.stand.werte[f]) g.geaendert[f] = true;
    typ_gedaechtnis[typ_aktuell] = {true, vorher, vorher, {}};

    // The new type's rules, then what the user had for it.
    setActivitys();
    bool zurueck[TYP_FELDER] = {};
    Typ_Gedaechtnis& frueher = typ_gedaechtnis[neu];
    if (frueher.bekannt) {
        const Typ_Gedaechtnis g = frueher;
        frueher = {};
        typ_eingaben_zurueck(g);
        const Typ_Eingaben jetzt = typ_eingaben();
        for (int f = 0; f < TYP_FELDER; ++f) zurueck[f] = jetzt.werte[f] == g.eingabe.werte[f];
    }
    const Typ_Eingaben nachher = typ_eingaben();
    for (Typ_Gedaechtnis& g : typ_gedaechtnis)
        if (g.bekannt) g.stand = nachher;
    typ_aktuell = get_verbindungstyp();

    // What the type required: every field that changed, unless it is back on the
    // user's own entry.
    static const char* const namen[TYP_FELDER] = {"Verbindungsmittel", "Durchmesser d", "Länge l",
                                                  "Breite des Stossbretts"};
    QStringList zeilen;
    for (int f = 0; f < TYP_FELDER; ++f)
        if (nachher.werte[f] != vorher.werte[f] && !zurueck[f])
            zeilen << QStringLiteral("%1: %2 → %3").arg(QString::fromUtf8(namen[f]), vorher.werte[f], nachher.werte[f]);
    if (zeilen.isEmpty()) return;
    const QAbstractButton* typen[] = {rbDeckOben, rbDeckUnten, rbDeckBeidseitg, rbSLOT,
                                      rbX_FIX_C45, rbX_FIX_C90, rbVollgewinde};
    const QString typ = typ_aktuell >= 0 ? typen[typ_aktuell]->text() : QString();
    Show_Message_Box(MB_INFORMATION, QStringLiteral("Hinweis"),
                     QStringLiteral("Der Verbindungstyp \"%1\" erfordert diese Änderungen:\n").arg(typ) +
                         zeilen.join(QLatin1Char('\n')));
}

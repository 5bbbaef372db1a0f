// Splice board, grade lists and joint sketch: the board's grades and thickness range,
// the sketches of the joint and its loads, and the question of the minimum-thickness
// option.
#include <QButtonGroup>
#include <QMessageBox>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/startup.h"
#include "catalogues/alguete.h"
#include "catalogues/mat_typ.h"
#include "catalogues/stguete.h"
#include "catalogues/vm_typ.h"
#include "design/berechnung.h"
#include "design/nachweis_vm.h"
#include "design/stossbrett_tabelle_pruefen.h"
#include "design/vm_praedikate.h"
#include "bild_beim_zeigen.h"
#include "guete_listen.h"
#include "mainwindow47.h"
#include "widget_hilfen.h"

namespace {

constexpr int CLT_PRODUKT_BRETT = -10;  // role 257 of a CLT line in the panel lists
constexpr int NADELHOLZ_C24_BRETT = 5;  // "C24 (S10)"

// The property of the board's grade list that names the material it was filled for: a
// click on a material runs the fastener display before it refills the list.
constexpr char LISTE_MATERIAL[] = "brett_material";

// The grade that a refill of the board's grade list makes current: "C24 (S10)" for
// softwood, the first alloy that can be chosen for aluminium, else the first entry.
int erste_brett_guete(int material) {
    switch (material) {
    case MAT_STAHLBLECH: return ST_GUETE_S235;
    case MAT_NADELHOLZ: return NADELHOLZ_C24_BRETT;
    case MAT_ALUMINIUMBLECH:
        for (AL_GUETE_CODE code = 0; code < AL_GUETE_BLECH_ANZAHL; ++code)
            if (AlGuete_Waehlbar(code)) return code;
        return 0;
    default: return 0;
    }
}

// A least thickness as the thickness box holds it (two decimals), not below the rule.
double aufrunden_hundertstel(double t) { return std::ceil(t * 100.0 - 1e-9) / 100.0; }

// A thickness as the thickness box holds it (two decimals), inside the range.
double kleinste_dicke(const BRETT_DICKENBEREICH& b) {
    if (!b.von_offen) return aufrunden_hundertstel(b.von);
    return (std::floor(b.von * 100.0 + 1e-9) + 1.0) / 100.0;
}

// A grade list of the board: the names with their list index as role 256.
void guete_eintraege(QComboBox* liste, MAT_TYP art) {
    const QStringList namen = get_guete_liste(art);
    for (int i = 0; i < namen.size(); ++i) liste->addItem(namen[i], i);
}

// The sketch word of a panel: "nh" for solid timber, else the cover-layer direction.
QString platten_wort(const QComboBox* hersteller, const QRadioButton* parallel) {
    if (hersteller->currentData(Qt::UserRole + 1).toInt() != CLT_PRODUKT_BRETT) return QStringLiteral("nh");
    return parallel->isChecked() ? QStringLiteral("parallel") : QStringLiteral("senkrecht");
}

QString richtungs_wort(const QRadioButton* parallel) {
    return parallel->isChecked() ? QStringLiteral("parallel") : QStringLiteral("senkrecht");
}

} // namespace

void MainWindow47::init_deckbrett_gruppe() {
    // The board materials stand next to the orientation buttons of the board; Qt's
    // automatic exclusivity alone would let a second click uncheck the chosen material.
    deckbrett_gruppe = new QButtonGroup(this);
    deckbrett_gruppe->setExclusive(true);
    for (QAbstractButton* b : {rbDeckSperrholz, rbDeckNH, rbDeckOSB, rbDeckStahl, rbDeckAlu})
        deckbrett_gruppe->addButton(b);
}

int MainWindow47::brett_material() const {
    const std::pair<const QRadioButton*, int> materialien[] = {{rbDeckStahl, MAT_STAHLBLECH},
                                                                {rbDeckAlu, MAT_ALUMINIUMBLECH},
                                                                {rbDeckSperrholz, MAT_SPERRHOLZ},
                                                                {rbDeckOSB, MAT_OSB},
                                                                {rbDeckNH, MAT_NADELHOLZ}};
    for (const auto& [knopf, typ] : materialien)
        if (knopf->isChecked()) return typ;
    return -1;
}

int MainWindow47::brett_guete() const {
    bool gefuellt = false;
    const int liste = cobDecklageGuete->property(LISTE_MATERIAL).toInt(&gefuellt);
    const int material = brett_material();
    if (gefuellt && liste != material) return erste_brett_guete(material);
    // No current entry (a grade the list does not hold): 0.
    bool ok = false;
    const int guete = cobDecklageGuete->currentData().toInt(&ok);
    return ok ? guete : 0;
}

void MainWindow47::fill_cb_Decklage() {
    const QSignalBlocker still(cobDecklageGuete);
    cobDecklageGuete->clear();
    cobDecklageGuete->setProperty(LISTE_MATERIAL, brett_material());
    if (rbDeckStahl->isChecked()) {
        for (ST_GUETE_CODE code : {5, 7}) cobDecklageGuete->addItem(Listen_Text(StGuete_Name(code)), code);
    } else if (rbDeckAlu->isChecked()) {
        for (AL_GUETE_CODE code = 0; code < AL_GUETE_BLECH_ANZAHL; ++code) {
            cobDecklageGuete->addItem(Listen_Text(AlGuete_Name(code)), code);
            // An alloy without the strengths the calculation needs stays visible but
            // cannot be chosen.
            set_cb_item_enabled(cobDecklageGuete, code, AlGuete_Waehlbar(code) != 0);
        }
        cobDecklageGuete->setCurrentIndex(erste_brett_guete(MAT_ALUMINIUMBLECH));
    } else if (rbDeckSperrholz->isChecked()) {
        guete_eintraege(cobDecklageGuete, MAT_SPERRHOLZ);
    } else if (rbDeckOSB->isChecked()) {
        guete_eintraege(cobDecklageGuete, MAT_OSB);
    } else if (rbDeckNH->isChecked()) {
        guete_eintraege(cobDecklageGuete, MAT_NADELHOLZ);
        cobDecklageGuete->setCurrentIndex(NADELHOLZ_C24_BRETT);
    }
}

void MainWindow47::set_min_DeckT() {
    const double dmin = std::min(sb_d_Platte1->value(), sb_d_Platte2->value());
    double minimum = 0.1;
    double maximum = dmin - 30.0;
    if (rbDeckOSB->isChecked()) {
        minimum = 6.0;
        maximum = 30.0;
    } else if (rbDeckNH->isChecked()) {
        minimum = 24.0;
        maximum = 300.0;
    }
    // Only thicknesses the material's values cover: beyond its table every strength would
    // be 0, and a plate beyond its steel grade's or alloy's table is refused by the
    // calculation. A grade chosen after the thickness puts it on the grade's limit, named.
    const int material = brett_material();
    if (material >= 0) {
        const BRETT_DICKENBEREICH tabelle = Stossbrett_Dickenbereich(material, brett_guete());
        if (tabelle.begrenzt) {
            minimum = std::max(minimum, kleinste_dicke(tabelle));
            maximum = std::min(maximum, tabelle.bis);
        }
    }
    if (rbDeckBeidseitg->isChecked()) maximum = std::min(maximum, dmin / 2.0 - 1.0);
    // Nor thinner than the fastener's rules take the board (an approval's least board,
    // 1.2d of a screw in a wood-based panel, a nailed board against splitting) or than
    // the board holds it along its axis where a board the box offers does, with the joint
    // of the data object, which the fastener evaluation has just taken from the form.
    minimum = std::max(minimum, aufrunden_hundertstel(Stossbrett_Mindestdicke_VM(Daten, maximum)));
    maximum = std::max(maximum, minimum + 1.0);
    sb_deck_t->setMaximum(maximum);
    sb_deck_t->setMinimum(minimum);
    // A thickness the new range does not hold is put on its limit (the box does so), as a
    // connection type changes what it must: the note of the user's step names it with
    // what else the step changes (the opening's message names a number of the file).
}

void MainWindow47::setPicTyp() {
    static const char* const typ_worte[] = {"verb_oben", "verb_unten", "verb_oben_unten", "rothoblaas",
                                            "xfix45",    "xfix90",     "vschraube"};
    const int typ = get_verbindungstyp();
    // A splice board shows what it is made of and how it is fastened: the plain name is
    // a timber board with screws or nails; a metal plate and bolts add their words.
    QString brett;
    if (typ >= STOSSTYP_BRETT_OBEN && typ <= STOSSTYP_BRETT_BEIDSEITIG) {
        if (Is_Mat_Metallblech(brett_material())) brett += QStringLiteral("_blech");
        if (aktuelle_vm_art() == VM_BOLZEN) brett += QStringLiteral("_bolzen");
    }
    const QString fuge = (typ >= 0 ? QString::fromLatin1(typ_worte[typ]) : QString()) + QLatin1Char('_') +
                         platten_wort(cob_hersteller_1, rb_decklagen_para_1) + QLatin1Char('_') +
                         platten_wort(cob_hersteller_2, rb_decklagen_para_2) + brett + QStringLiteral(".png");
    // A file that does not exist gives an empty picture.
    Bild_Beim_Zeigen(lb_pic_fugentyp, Daten_Ordner + QLatin1Char('/') + fuge);
    const QString lasten = QStringLiteral("snidef_") + richtungs_wort(rb_decklagen_para_1) + QLatin1Char('_') +
                           richtungs_wort(rb_decklagen_para_2) + QStringLiteral(".png");
    Bild_Beim_Zeigen(lb_pic_snidef, Daten_Ordner + QLatin1Char('/') + lasten);
}

void MainWindow47::ask_mindestdicke_t() {
    if (!cb_mindestdicke_t->isChecked()) return;
    QMessageBox frage;
    frage.setWindowTitle(QStringLiteral("Hinweis"));
    frage.setText(QString::fromUtf8("Wenn Sie diese Option wählen, kann die Mindestdicke verringert werden\n"
                                    "dafür verdoppeln sich die Randabstände\nMöchten Sie das wirklich?"));
    frage.setIconPixmap(QPixmap(QStringLiteral(":/buttonbox/images/MsgSymbole/tip_msg_symbol.png")));
    frage.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    frage.setDefaultButton(QMessageBox::No);
    frage.setEscapeButton(QMessageBox::No);
    if (frage.exec() != QMessageBox::Yes) cb_mindestdicke_t->setChecked(false);
}

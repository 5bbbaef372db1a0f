// Calculation run and verification display.
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdio>

#include "app/ctext_convert.h"
#include "app/fram52_data.h"
#include "app/startup.h"
#include "catalogues/vm_typ.h"
#include "design/berechnung.h"
#include "design/blech_abstaende.h"
#include "design/holz_abstaende.h"
#include "design/vm_meldungen.h"
#include "mainwindow47.h"
#include "phrasen_umbruch.h"
#include "widget_hilfen.h"

namespace {

// Line widths of the wrapped error and hint texts.
constexpr int FEHLER_BREITE = 69;
constexpr int HINWEIS_BREITE = 59;

// A bar runs up to 120 %; a bar above 100.1 % is red, and so is the group above an
// overall 1.001: a utilisation up to 0.1 % above 1 still counts as passed.
constexpr int BALKEN_MAX = 120;
constexpr double BALKEN_ROT_AB = 100.1;
constexpr double GRUPPE_ROT_AB = 1.001;

bool ist_fehler(int m) { return m > VM_MELDUNG_KEINE && m <= VM_FEHLER_MAX; }

// Why the calculation refused the joint, with each force it does not transfer.
QString abgelehnt_text() {
    // Rich text (it starts with a tag), for the indices of the forces.
    QString text = QStringLiteral("<p>") + CText_to_QString(VM_Fehlertext(VM_LASTKOMPONENTE_NICHT_UEBERTRAGEN)) +
                   QStringLiteral(":");
    LASTKOMPONENTE_ABGELEHNT liste[3 * 8];
    const int n = std::min(Lastkomponenten_Abgelehnt(Daten, liste, static_cast<int>(std::size(liste))),
                           static_cast<int>(std::size(liste)));
    for (int i = 0; i < n; ++i) {
        const LASTKOMPONENTE_ABGELEHNT& a = liste[i];
        const char* name = a.komponente == KOMPONENTE_N_YY   ? "n<sub>yy,k</sub>"
                           : a.komponente == KOMPONENTE_M_YY ? "m<sub>yy,k</sub>"
                                                             : "q<sub>y,k</sub>";
        const char* einheit = a.komponente == KOMPONENTE_M_YY ? "kNm/m" : "kN/m";
        text += QString::asprintf("<br>LF%d: %s = %.3f %s", a.lastfall + 1, name, a.wert, einheit);
    }
    // The cells of these forces stay open while they hold one.
    return text + QStringLiteral("<br>Diese Werte in der Lasttabelle auf 0 setzen oder den Lastfall abschalten.</p>");
}

// A capacity in N with no decimals.
QString kraft(double F) { return QString::asprintf("%.0f N", F); }

// Bar value of a percentage: cut toward zero, at most the bar's end; a percentage that
// is not a number counts as beyond the end.
int balken_wert(double p) {
    if (!(p <= BALKEN_MAX)) return BALKEN_MAX;
    return p > 0.0 ? static_cast<int>(p) : 0;
}

// The percentage as the report prints the utilisation: every finite value with its
// digits (the label widens for it), "∞" only for an infinite one, "---" for one that is
// not a number.
QString prozent_text(double p) {
    if (std::isnan(p)) return QStringLiteral("---");
    if (std::isinf(p)) return p < 0.0 ? QStringLiteral("-∞") : QStringLiteral("∞");
    return QString::asprintf("%.0f %%", p);
}

QString gruppen_style(const QColor& farbe, const char* rand) {
    return QStringLiteral("QGroupBox { background-color: ") + farbe.name() + QStringLiteral("; color : ") +
           QLatin1String(rand) + QStringLiteral(";  border-width: 1px; border-color: ") + QLatin1String(rand) +
           QStringLiteral("; border-style: solid; border-radius: 4px;}");
}

} // namespace

void MainWindow47::show_Verbindungsmittel(int steu) {
    // What the evaluation sets in the widgets is no input of the engineer.
    Eigene_Aenderung eigene(this);
    const Regel_Lauf regel_lauf(this, sender());

    vm_erg_fehler->hide();
    vm_erg_widerstand->hide();
    // The board's thickness as its range lets the box hold it (the range follows the
    // fastener and the board of the form): the evaluation and the minima below take it
    // from the data object, which must not keep a thickness the box has just given up
    // (the next opening of the saved position would find others). Nothing below
    // changes what the range rests on (the panels, the board, the fastener): it is set
    // here only.
    maske2data();
    set_min_DeckT();
    maske2data();
    // The least spacings for this fastener and board, taken as the values while their
    // boxes ask for them. After an input change they are set before the check reads the
    // joint: a check of the spacings the boxes held before (a1 = 24 mm where the bolt M20
    // in a steel plate needs 48.4 mm and the box shows 80 mm) would say what no longer
    // holds until the next run. Inside a calculation run the joint is the one calculated.
    const auto mindestwerte = [this] {
        set_min_a1();
        set_min_a2();
        set_min_DeckB();
        set_VM_rand();
        brett_abstaende_begrenzen();
    };
    if (steu != 0) {
        mindestwerte();
        maske2data();
    }

    // Without its catalogue the fastener has no sizes: nothing is evaluated. The
    // calculator stays at hand: pressed, it says why it refuses, also on the load tab.
    if (const VM_KATALOG_DATEI* fehlt = fehlender_katalog()) {
        rechnen_grund.clear();
        vm_erg_fehler->show();
        lb_fehler_2->setText(wrap_words(katalog_fehlt_text(*fehlt), FEHLER_BREITE));
        lb_message->setText(QString());
        ergebnis_abgelehnt(katalog_fehlt_text(*fehlt));
        actionCalculation->setEnabled(true);
        return;
    }

    // Inside a run whose results are current the result blocks hold what the
    // calculation verified: they are shown as they are, with the code its loop returned.
    // Otherwise, and when the calculation refused the loads rather than the fastener (a
    // force it does not transfer, no active load case), the routine of the connection
    // type runs with the angle its loop uses.
    const int typ = Daten.stoss.stosstyp;
    const bool aus_lauf = steu == 0 && Daten.berechnet && !Lasten_Abgelehnt(Daten.code_verbindung);
    const int m = aus_lauf ? Daten.code_verbindung : Verbindung_Tragfaehigkeit(Daten);
    const bool fehler = ist_fehler(m);
    Daten.pruefcode = fehler ? m : VM_MELDUNG_KEINE;
    if (steu == 0) mindestwerte();

    for (QLabel* l : {lb_FxRk0, lb_FxRk, lb_FyRk0, lb_FyRk}) l->hide();
    rechnen_grund = fehler                     ? CText_to_QString(VM_Fehlertext(m))
                    : m >= VM_HINWEIS_MIN ? CText_to_QString(VM_Hinweistext(m))
                                          : QString();
    actionCalculation->setEnabled(m == VM_MELDUNG_KEINE);
    rechnen_grund_zeigen();

    if (fehler) {
        vm_erg_fehler->show();
        lb_fehler_2->setText(wrap_words(rechnen_grund, FEHLER_BREITE));
        ergebnis_abgelehnt(rechnen_grund);
        actionCalculation->setEnabled(false);
        return;
    }

    // Emptied before the box shows, which measures its lines: the form's empty lines are
    // rich text, which would be read and laid out only to be replaced.
    for (QLabel* l : {lb_FvRk, lb_Faxk_t1, lb_Faxk_t2, lb_Faxk_c, lb_FheadRk}) l->setText(QString());
    vm_erg_widerstand->show();
    auto vier_werte = [&](const VM_KENNWERTE& k) {
        lb_FvRk->setText(kraft(k.F_v_Rk));
        lb_Faxk_t1->setText(kraft(k.F_ax_Rk_1));
        lb_Faxk_t2->setText(kraft(k.F_ax_Rk_2));
        lb_Faxk_c->setText(kraft(k.F_ki_Rk));
    };
    auto brett_werte = [&](const ERGEBNIS_VM_KOPF& e) {
        vier_werte(e.kennwerte);
        lb_FheadRk->setText(kraft(e.F_head_Rk));
        lb_FheadRk->show();
    };
    switch (typ) {
    case STOSSTYP_BRETT_OBEN:
    case STOSSTYP_BRETT_UNTEN: brett_werte(Daten.erg_vm_einseitig); break;
    case STOSSTYP_BRETT_BEIDSEITIG: brett_werte(Daten.erg_vm_beidseitig); break;
    case STOSSTYP_VOVO90:
        lb_FxRk->setText(kraft(Daten.erg_slot.F_x_Rk));
        lb_FxRk0->show();
        lb_FxRk->show();
        break;
    case STOSSTYP_XFIX_C45:
    case STOSSTYP_XFIX_C90:
        lb_FxRk->setText(kraft(Daten.erg_xfix.F_x_Rk));
        lb_FyRk->setText(kraft(Daten.erg_xfix.F_y_Rk));
        for (QLabel* l : {lb_FxRk0, lb_FxRk, lb_FyRk0, lb_FyRk}) l->show();
        break;
    case STOSSTYP_VGS45:
        vier_werte(Daten.erg_vgs.kennwerte);
        lb_FheadRk->hide();
        break;
    default: break;
    }

    if (m >= VM_HINWEIS_MIN) lb_message->setText(wrap_words(CText_to_QString(VM_Hinweistext(m)), HINWEIS_BREITE));
    else lb_message->setText(QString());

    // The results belong to the input before the change.
    if (steu == 1) ergebnisse_leeren();
}

void MainWindow47::rechnen_grund_zeigen() {
    if (!lb_rechnen_grund || rechnen_tipp.isEmpty()) return;
    const bool gesperrt = !actionCalculation->isEnabled() && !rechnen_grund.isEmpty();
    const QString grund = QStringLiteral("Berechnung nicht möglich: ") + rechnen_grund.simplified();
    lb_rechnen_grund->setText(gesperrt ? grund : QString());
    lb_rechnen_grund->setToolTip(gesperrt ? grund : QString());
    lb_rechnen_grund->setVisible(gesperrt);
    // Setting the tool tip tells the action's watchers again: only a new one is set.
    const QString tipp = gesperrt ? grund : rechnen_tipp;
    if (actionCalculation->toolTip() != tipp) actionCalculation->setToolTip(tipp);
}

bool MainWindow47::vm_pruefung_besteht() {
    maske2data();
    // Spacings below the fastener's least values are no fault of the fastener: the
    // spacing boxes take its least values when it is chosen. Its own routine decides.
    int code = Verbindung_Tragfaehigkeit(Daten);
    if (code == VM_BLECH_ABSTAND_ZU_KLEIN || code == VM_HOLZ_ABSTAND_ZU_KLEIN)
        code = Verbindungsmittel_Tragfaehigkeit(Daten);
    return !ist_fehler(code);
}

void MainWindow47::connect_Verbindungsmittel() {
    if (vm_wechsel_laeuft) return;
    show_Verbindungsmittel(1);
}

void MainWindow47::display_nachweise(int) {
    const int h = QFontMetrics(font()).height();
    lb_ergebnis_fehler->hide();
    lb_ergebnis_fehler->Text_Setzen(QString());
    gb_ergebnisse->repaint();

    const int n = std::min(static_cast<int>(Daten.ergebnisse.size()), ERGEBNIS_ZEILEN);
    for (int i = 0; i < n; ++i) {
        const NACHWEIS_ERGEBNIS& e = Daten.ergebnisse.at(i);
        const double p = 100.0 * e.ausnutzung;
        prb_ausnutzung[i]->setValue(balken_wert(p));
        prb_ausnutzung[i]->setStyleSheet(p <= BALKEN_ROT_AB ? style_gruen : style_rot);
        lb_nachweis[i]->setFont(font());
        lb_ausnutzung[i]->setFont(font());
        lb_nachweis[i]->setText(e.name);
        lb_ausnutzung[i]->setText(prozent_text(p));
        prb_ausnutzung[i]->setMaximumHeight(h);
        lb_nachweis[i]->show();
        prb_ausnutzung[i]->show();
        lb_ausnutzung[i]->show();
    }
    for (int i = n; i < ERGEBNIS_ZEILEN; ++i) {
        lb_nachweis[i]->hide();
        prb_ausnutzung[i]->hide();
        lb_ausnutzung[i]->hide();
        prb_ausnutzung[i]->setValue(0);
        lb_nachweis[i]->setFont(font());
        lb_ausnutzung[i]->setFont(font());
        lb_nachweis[i]->setText(QString());
        lb_ausnutzung[i]->setText(QString());
        prb_ausnutzung[i]->setMaximumHeight(h);
    }
    gl_ergebnisse->setRowStretch(0, 2);

    // No results, no verdict; a maximum that is not a number is no pass.
    if (n == 0) gb_ergebnisse->setStyleSheet(QString());
    else if (Daten.max_ausnutzung <= GRUPPE_ROT_AB) gb_ergebnisse->setStyleSheet(gruppen_style(farbe_ok, "green"));
    else gb_ergebnisse->setStyleSheet(gruppen_style(farbe_fehler, "red"));
}

void MainWindow47::ergebnisse_leeren() {
    // Gone with the results: their overall maximum, their being current and what the
    // result group showed of them (rows, colour, a refusal of the loads).
    Daten.ergebnisse.clear();
    Daten.anzahl_nachweise = 0;
    Daten.max_ausnutzung = 0.0;
    Daten.berechnet = false;
    display_nachweise(0);
}

void MainWindow47::ergebnisse_verwerfen() {
    // A refusal of the fastener or the board before the calculation (no results, none
    // current) stays: the evaluation keeps it up to date with the input it checks.
    if (!Daten.berechnet && Daten.ergebnisse.isEmpty()) return;
    ergebnisse_leeren();
}

void MainWindow47::ergebnis_abgelehnt(const QString& grund) {
    // A joint the calculation refuses before it runs has no results; the user is told
    // why where the results stand, not only on the fastener page, which may be out of
    // sight while the calculator stands greyed.
    ergebnisse_leeren();
    show_ergebnis_fehler(grund);
}

void MainWindow47::show_ergebnis_fehler(const QString& text) {
    for (int i = 0; i < ERGEBNIS_ZEILEN; ++i) {
        lb_nachweis[i]->hide();
        prb_ausnutzung[i]->hide();
        lb_ausnutzung[i]->hide();
    }
    gb_ergebnisse->setStyleSheet(QString());
    // The label breaks the text at the width of the result group, between its phrases:
    // lines broken for the narrower fastener page would be broken again after a few
    // words.
    lb_ergebnis_fehler->Text_Setzen(text);
    lb_ergebnis_fehler->show();
}

void MainWindow47::startCalculation() {
    QObject* const ausloeser = sender();
    eingabe_uebernehmen();

    // A fastener without its catalogue is not calculated; an older report goes, so that
    // neither preview nor print shows results that do not belong to the input.
    if (fehlender_katalog()) {
        // The evaluation shows why, on the fastener page and in the result group.
        show_Verbindungsmittel(0);
        std::remove(Lqt_Datei);
        return;
    }

    // Rows that need a wider board than the width takes would be calculated on a board
    // narrower than their edge distances: the joint is refused, with the reason where the
    // results stand, and an older report goes.
    if (const QString zu_schmal = brett_zu_schmal_text(); !zu_schmal.isEmpty()) {
        ergebnis_abgelehnt(zu_schmal);
        std::remove(Lqt_Datei);
        return;
    }

    // The load table keeps what was entered: a force the connection type does not
    // transfer stands greyed in its cell, and the calculation refuses the joint with it.
    // The spacings are calculated as their boxes show them, on their least values.
    set_min_a1();
    set_min_a2();
    set_VM_rand();
    maske2data();
    Daten.calculate();
    actionCalculation->setEnabled(!Daten.berechnet);
    show_Verbindungsmittel(0);

    if (ist_fehler(Daten.pruefcode)) {
        // A fastener the input check refuses has no results: the evaluation has shown
        // why in the result group; no report is written, and an older report of the
        // position goes, so that neither preview nor print can show results that do not
        // belong to the input.
        std::remove(Lqt_Datei);
    } else {
        display_nachweise(1);
        if (Daten.code_verbindung == VM_LASTKOMPONENTE_NICHT_UEBERTRAGEN) show_ergebnis_fehler(abgelehnt_text());
        // A board that could not be verified leaves no verdict to the fasteners' result,
        // nor do load cases of which none is active: the group says why, as the report
        // does.
        else if (ist_fehler(Daten.code_stossbrett))
            show_ergebnis_fehler(CText_to_QString(VM_Fehlertext(Daten.code_stossbrett)));
        Daten.makeLqtFiles(true);
    }

    if (ausloeser == actionDruckvorschau) Daten.Print_LqtView();
    else if (ausloeser == actionDrucken) Daten.Print_LqtPrint();
}

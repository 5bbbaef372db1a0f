// The calculation run and the verification display of the main window: result rows
// with bar, colour and percentage, the group colour, the wrapped messages.
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <cmath>
#include <iterator>
#include <limits>

#include <QStandardItemModel>
#include <QTreeWidget>
#include <filesystem>
#include <vector>

#include "app/ctext_convert.h"
#include "app/fram52_data.h"
#include "app/startup.h"
#include "catalogues/mat_typ.h"
#include "catalogues/vm_typ.h"
#include "design/berechnung.h"
#include "design/holz_abstaende.h"
#include "design/nachweis_abbruch.h"
#include "nad/nad_list.h"
#include "nad_store_state.h"
#include "design/vm_meldungen.h"
#include "mainwindow47.h"
#include "platform_record.h"
#include "rmx_position.h"
#include "test_support.h"
#include "vm_seite.h"
#include "widget_hilfen.h"

namespace {

// The three widgets of result row i.
struct Ergebniszeile {
    QLabel* name;
    QProgressBar* balken;
    QLabel* prozent;
};

Ergebniszeile Zeile(MainWindow47& w, int i) {
    auto* grid = qobject_cast<QGridLayout*>(w.gb_ergebnisse->layout());
    return {qobject_cast<QLabel*>(grid->itemAtPosition(i, 0)->widget()),
            qobject_cast<QProgressBar*>(grid->itemAtPosition(i, 1)->widget()),
            qobject_cast<QLabel*>(grid->itemAtPosition(i, 2)->widget())};
}

bool Rot(const QProgressBar* b) { return b->styleSheet().contains(QStringLiteral("#cc0000")); }
bool Gruen(const QProgressBar* b) { return b->styleSheet().contains(QStringLiteral("#006400")); }

const QString Gruppe_Gruen = QStringLiteral(
    "QGroupBox { background-color: #bcffcf; color : green;  border-width: 1px; border-color: green; "
    "border-style: solid; border-radius: 4px;}");
const QString Gruppe_Rot = QStringLiteral(
    "QGroupBox { background-color: #ff9999; color : red;  border-width: 1px; border-color: red; "
    "border-style: solid; border-radius: 4px;}");

void Eintrag(const char* name, double u) {
    Daten.ergebnisse.append(NACHWEIS_ERGEBNIS{QString::fromUtf8(name), u, 0});
    if (u > Daten.max_ausnutzung) Daten.max_ausnutzung = u;
}

void Anzeigen(MainWindow47& w) { ASSERT_TRUE(QMetaObject::invokeMethod(&w, "display_nachweise", Q_ARG(int, 1))); }

// One of the three actions as the user starts it (also while it is disabled, which
// only the calculate action can be).
void Ausloesen(QAction* a) { emit a->triggered(); }

QStandardItemModel* Lasten(MainWindow47& w) { return qobject_cast<QStandardItemModel*>(w.tv_schnittgroessen->model()); }

int Aufrufe(const char* name) { return static_cast<int>(platform::Recorded_Calls_Of(name).size()); }

// The utilisations of the result list.
std::vector<double> Ausnutzungen() {
    std::vector<double> out;
    for (const NACHWEIS_ERGEBNIS& e : Daten.ergebnisse) out.push_back(e.ausnutzung);
    return out;
}

// The tree's wood-screw item carries this kind.
constexpr int HOLZSCHRAUBE = 5;

QString Kraft(double F) { return QString::asprintf("%.0f N", F); }

class CalculationTest : public ::testing::Test {
protected:
    j7test::RmxPosition pos;
};

// Percent p = 100 · u; the bar is p cut toward zero up to 120, red above 100.1 %; the
// text has no decimals and says what the report says of the same utilisation: every
// finite value with its digits, "∞" only for an infinite one, "---" for no number.
//   0.876    → 87.6 %:     bar 87,  "88 %",      green
//   1.0005   → 100.05 %:   bar 100, "100 %",     green (within 0.1 % of the limit)
//   1.002    → 100.2 %:    bar 100, "100 %",     red
//   1.5      → 150 %:      bar 120, "150 %",     red
//   1500     → 150000 %:   bar 120, "150000 %",  red
//   25189.40 → 2518940 %:  bar 120, "2518940 %", red (the report prints 25189.40)
//   ∞        → bar 120, "∞", red;  NaN → bar 120, "---", red
TEST_F(CalculationTest, ResultRowsShowBarColourAndPercentage) {
    MainWindow47 w;
    struct Fall {
        double u;
        int balken;
        const char* text;
        bool rot;
    };
    const Fall faelle[] = {
        {0.876, 87, "88 %", false}, {1.0005, 100, "100 %", false}, {1.002, 100, "100 %", true},
        {1.5, 120, "150 %", true},  {1500.0, 120, "150000 %", true}, {25189.40, 120, "2518940 %", true},
        {INFINITY, 120, "∞", true}, {NAN, 120, "---", true},
    };
    const int n = static_cast<int>(std::size(faelle));
    Daten.ergebnisse.clear();
    Daten.max_ausnutzung = 0.0;
    for (const Fall& f : faelle) Eintrag("Verbindungsmittel", f.u);
    Anzeigen(w);
    for (int i = 0; i < n; ++i) {
        const Fall& f = faelle[i];
        SCOPED_TRACE(f.u);
        const Ergebniszeile z = Zeile(w, i);
        EXPECT_EQ(z.name->text(), QStringLiteral("Verbindungsmittel"));
        EXPECT_EQ(z.balken->value(), f.balken);
        EXPECT_EQ(z.prozent->text(), QString::fromUtf8(f.text));
        EXPECT_EQ(Rot(z.balken), f.rot);
        EXPECT_EQ(Gruen(z.balken), !f.rot);
        EXPECT_FALSE(z.name->isHidden() || z.balken->isHidden() || z.prozent->isHidden());
    }
    for (int i = n; i < MainWindow47::ERGEBNIS_ZEILEN; ++i) {
        const Ergebniszeile z = Zeile(w, i);
        EXPECT_TRUE(z.name->isHidden() && z.balken->isHidden() && z.prozent->isHidden()) << i;
    }
    EXPECT_EQ(w.gb_ergebnisse->styleSheet(), Gruppe_Rot);
}

// Sixteen rows at most; a shorter list afterwards hides and resets the rows it leaves.
TEST_F(CalculationTest, SixteenRowsAtMostAndShorterListsResetTheRest) {
    MainWindow47 w;
    Daten.ergebnisse.clear();
    Daten.max_ausnutzung = 0.0;
    for (int i = 0; i < 17; ++i) Eintrag(i == 16 ? "siebzehn" : "Stoßbrett", 0.01 * i);
    Anzeigen(w);
    for (int i = 0; i < MainWindow47::ERGEBNIS_ZEILEN; ++i) {
        const Ergebniszeile z = Zeile(w, i);
        EXPECT_FALSE(z.name->isHidden()) << i;
        EXPECT_EQ(z.name->text(), QString::fromUtf8("Stoßbrett")) << i;
        EXPECT_EQ(z.prozent->text(), QStringLiteral("%1 %").arg(i)) << i;
    }
    for (QLabel* l : w.findChildren<QLabel*>()) EXPECT_NE(l->text(), QStringLiteral("siebzehn"));

    while (Daten.ergebnisse.size() > 2) Daten.ergebnisse.removeLast();
    Anzeigen(w);
    for (int i = 2; i < MainWindow47::ERGEBNIS_ZEILEN; ++i) {
        const Ergebniszeile z = Zeile(w, i);
        EXPECT_TRUE(z.name->isHidden() && z.balken->isHidden() && z.prozent->isHidden()) << i;
        EXPECT_EQ(z.balken->value(), 0) << i;
        EXPECT_EQ(z.name->text(), QString()) << i;
        EXPECT_EQ(z.prozent->text(), QString()) << i;
    }
}

// The group is green up to an overall 1.001 and red above; a maximum that is not a
// number is no pass; an empty list has no verdict and no colour of its own.
TEST_F(CalculationTest, GroupColourByTheOverallMaximum) {
    MainWindow47 w;
    struct Fall {
        double max;
        int eintraege;
        QString style;
    };
    const Fall faelle[] = {
        {1.001, 1, Gruppe_Gruen}, {0.2, 2, Gruppe_Gruen}, {1.0011, 1, Gruppe_Rot},
        {std::numeric_limits<double>::quiet_NaN(), 1, Gruppe_Rot}, {1.5, 0, QString()}, {0.5, 0, QString()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.max << " " << f.eintraege);
        Daten.ergebnisse.clear();
        for (int i = 0; i < f.eintraege; ++i) Daten.ergebnisse.append(NACHWEIS_ERGEBNIS{QStringLiteral("x"), 0.2, 0});
        Daten.max_ausnutzung = f.max;
        Anzeigen(w);
        EXPECT_EQ(w.gb_ergebnisse->styleSheet(), f.style);
    }
}

// The engineer's road on the sample position: calculate and preview, read the rows on
// page 3, save, open the position again and calculate: the same utilisations.
TEST_F(CalculationTest, TheSamplePositionCalculatesPreviewsSavesAndCalculatesAgain) {
    std::vector<double> vorher;
    {
        MainWindow47 w;
        platform::Clear_Recorded_Calls();
        Ausloesen(w.actionDruckvorschau);
        ASSERT_TRUE(Daten.berechnet);
        ASSERT_FALSE(Daten.ergebnisse.isEmpty());
        ASSERT_LE(Daten.ergebnisse.size(), MainWindow47::ERGEBNIS_ZEILEN);
        for (int i = 0; i < Daten.ergebnisse.size(); ++i) {
            const NACHWEIS_ERGEBNIS& e = Daten.ergebnisse.at(i);
            const Ergebniszeile z = Zeile(w, i);
            EXPECT_FALSE(z.name->isHidden());
            EXPECT_EQ(z.name->text(), e.name);
            EXPECT_EQ(z.prozent->text(), QString::asprintf("%.0f %%", 100.0 * e.ausnutzung));
            EXPECT_EQ(Rot(z.balken), 100.0 * e.ausnutzung > 100.1);
        }
        EXPECT_TRUE(Zeile(w, Daten.ergebnisse.size()).name->isHidden());
        EXPECT_EQ(w.gb_ergebnisse->styleSheet(), Daten.max_ausnutzung > 1.001 ? Gruppe_Rot : Gruppe_Gruen);
        // Page 2 shows the fastener's capacities.
        EXPECT_FALSE(w.vm_erg_widerstand->isHidden());
        EXPECT_TRUE(w.vm_erg_fehler->isHidden());
        EXPECT_TRUE(w.lb_FvRk->text().endsWith(QStringLiteral(" N")) || w.lb_FxRk->text().endsWith(QStringLiteral(" N")));

        // The report holds the result chapters and the summary and went to the preview.
        const std::string bericht = j7test::Read_File(pos.lqt());
        EXPECT_NE(bericht.find("Zusammenfassung"), std::string::npos);
        EXPECT_NE(bericht.find("Gesamtausnutzung aller Nachweise"), std::string::npos);
        const auto vorschau = platform::Recorded_Calls_Of("Quick_LQT_View");
        ASSERT_EQ(vorschau.size(), 1u);
        EXPECT_EQ(vorschau[0].args.back(), std::string(Lqt_Datei));

        // Saving keeps the report of the current results.
        bool gesichert = false;
        ASSERT_TRUE(QMetaObject::invokeMethod(&w, "fileSave", Q_RETURN_ARG(bool, gesichert)));
        EXPECT_TRUE(gesichert);
        EXPECT_EQ(j7test::Read_File(pos.lqt()), bericht);
        vorher = Ausnutzungen();
    }
    j7test::Daten_Zuruecksetzen();
    MainWindow47 w;
    EXPECT_TRUE(Daten.ergebnisse.isEmpty());
    Ausloesen(w.actionCalculation);
    EXPECT_EQ(Ausnutzungen(), vorher);
}

// Forces the connection type does not transfer stay in the load table as they were
// entered, and reach the data object as entered (VOVO 90 takes only n_xy,k, X-fix C no
// q_y,k and no m_yy,k, a nail on a splice board no q_y,k). An active row that holds one
// makes the calculation refuse the joint: the result group shows why in red, with each
// refused force, how to go on, and no result; the report says it too. An empty cell of
// such a force is greyed in an active row; a cell that holds one stays open, so that the
// force the refusal names can be cleared where it stands, and greys once it is cleared.
TEST_F(CalculationTest, ForcesTheConnectionTypeDoesNotTransferStayAndRefuseTheJoint) {
    struct Fall {
        QRadioButton* MainWindow47::*typ;
        int vm;
        const char* grau;  // per column 1..4: '1' not transferred
    };
    using W = MainWindow47;
    const Fall faelle[] = {
        {&W::rbSLOT, VM_NAGEL, "1101"},           {&W::rbX_FIX_C45, VM_NAGEL, "0101"},
        {&W::rbX_FIX_C90, VM_NAGEL, "0101"},      {&W::rbDeckOben, VM_NAGEL, "0100"},
        {&W::rbDeckBeidseitg, VM_NAGEL, "0100"},  {&W::rbDeckUnten, HOLZSCHRAUBE, "0000"},
        {&W::rbVollgewinde, VM_SPAX_SENKKOPF_VG, "0000"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.grau << " " << f.vm);
        MainWindow47 w;
        (w.*f.typ)->setChecked(true);
        j7test::Waehlen(w, f.vm);
        QStandardItemModel* m = Lasten(w);
        ASSERT_GT(m->rowCount(), 0);
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 1; c <= 4; ++c) m->item(r, c)->setData(0.0, Qt::EditRole);
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->item(r, 0)->checkState() != Qt::Checked) continue;
            for (int c = 1; c <= 4; ++c) {
                EXPECT_EQ(m->item(r, c)->isEnabled(), f.grau[c - 1] == '0') << "empty " << r << " " << c;
            }
        }
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 1; c <= 4; ++c) m->item(r, c)->setData(1.5, Qt::EditRole);
        Ausloesen(w.actionCalculation);
        const bool abgelehnt = QByteArray(f.grau).contains('1');
        for (int r = 0; r < m->rowCount(); ++r) {
            const bool aktiv = m->item(r, 0)->checkState() == Qt::Checked;
            for (int c = 1; c <= 4; ++c) {
                EXPECT_EQ(m->item(r, c)->data(Qt::EditRole).toDouble(), 1.5) << r << " " << c;
                EXPECT_EQ(m->item(r, c)->isEnabled(), aktiv) << r << " " << c;
            }
            const FUGEN_LASTFALL& lf = Daten.lastfaelle[r];
            for (double wert : {lf.n_yy, lf.q_y, lf.n_xy, lf.m_yy}) EXPECT_EQ(wert, 1.5) << r;
        }
        EXPECT_EQ(Daten.code_verbindung == VM_LASTKOMPONENTE_NICHT_UEBERTRAGEN, abgelehnt);
        const auto* fehler = w.findChild<QLabel*>(QStringLiteral("lb_ergebnis_fehler"));
        ASSERT_NE(fehler, nullptr);
        if (abgelehnt) {
            EXPECT_TRUE(Daten.ergebnisse.isEmpty());
            EXPECT_TRUE(fehler->text().startsWith(
                QString::fromUtf8("<p>Lastkomponente wird von dieser Verbindung nicht übertragen:")))
                << fehler->text().toStdString();
            // The window wraps the text at word boundaries; each force the type refuses is
            // named, the ones it transfers are not.
            const QString text = fehler->text().simplified();
            const char* const kraefte[] = {"n<sub>yy,k</sub> = 1.500 kN/m", "q<sub>y,k</sub> = 1.500 kN/m",
                                           "n<sub>xy,k</sub>", "m<sub>yy,k</sub> = 1.500 kNm/m"};
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(text.contains(QStringLiteral("<br>LF1: ") + QLatin1String(kraefte[c])), f.grau[c] == '1')
                    << c << " " << text.toStdString();
            EXPECT_TRUE(text.endsWith(QString::fromUtf8(
                "<br>Diese Werte in der Lasttabelle auf 0 setzen oder den Lastfall abschalten.</p>")))
                << text.toStdString();
            EXPECT_FALSE(fehler->isHidden());
            for (const QProgressBar* balken : w.gb_ergebnisse->findChildren<QProgressBar*>())
                EXPECT_TRUE(balken->isHidden());
            // The report of the refused joint is written, with the reason.
            const std::string bericht = j7test::Read_File(Lqt_Datei);
            EXPECT_NE(bericht.find("wird von dieser Verbindung nicht \x81" "bertragen"), std::string::npos);
            EXPECT_NE(bericht.find("Die Verbindung kann nicht nachgewiesen werden"), std::string::npos);
            // Cleared, a refused force greys in its row; a carried one stays open.
            for (int c = 1; c <= 4; ++c) m->item(0, c)->setData(0.0, Qt::EditRole);
            for (int c = 1; c <= 4; ++c) EXPECT_EQ(m->item(0, c)->isEnabled(), f.grau[c - 1] == '0') << c;
            // The refusal belonged to the loads before: it goes with them.
            EXPECT_TRUE(fehler->isHidden());
        } else {
            // Whatever the fastener check finds, it is no refusal of the loads.
            EXPECT_FALSE(fehler->text().contains(QStringLiteral("Lastkomponente")));
        }
        j7test::Daten_Zuruecksetzen();
    }
}

// The capacity labels show the result block of the connection type, as the calculation
// filled it: with a board lying across the joint the fasteners are verified at 90° to
// the grain, and that is what is shown; the screw cross at 0° when a panel's cover
// layers run across the joint.
TEST_F(CalculationTest, CapacityLabelsShowTheVerifiedBlockOfTheConnectionType) {
    using W = MainWindow47;
    struct Fall {
        QRadioButton* MainWindow47::*typ;
        int vm;
        bool brett_quer;
        bool platte_quer;
    };
    // The sample's fastener stays (the connectors need none; at 45° the tree moves to a
    // fully threaded screw where the sample's is not offered).
    const Fall faelle[] = {
        {&W::rbDeckOben, -1, true, false}, {&W::rbDeckOben, -1, false, false}, {&W::rbDeckBeidseitg, -1, true, false},
        {&W::rbSLOT, -1, false, false},    {&W::rbX_FIX_C45, -1, false, false}, {&W::rbX_FIX_C90, -1, false, false},
        {&W::rbVollgewinde, -1, false, true}, {&W::rbVollgewinde, -1, false, false},
    };
    for (const Fall& f : faelle) {
        MainWindow47 w;
        // Clicked as the user clicks them: the spacings and the board's width follow.
        (f.brett_quer ? w.rb_deckbrett_senk : w.rb_deckbrett_para)->click();
        (f.platte_quer ? w.rb_decklagen_senk_2 : w.rb_decklagen_para_2)->click();
        (w.*f.typ)->click();
        if (f.vm >= 0) j7test::Waehlen(w, f.vm);
        Ausloesen(w.actionCalculation);
        const int typ = Daten.stoss.stosstyp;
        SCOPED_TRACE(typ);
        ASSERT_TRUE(w.vm_erg_fehler->isHidden()) << w.lb_fehler_2->text().toStdString();
        ASSERT_TRUE(Daten.berechnet);
        const VM_KENNWERTE* k = typ == 6 ? &Daten.erg_vgs.kennwerte
                                : typ == 2 ? &Daten.erg_vm_beidseitig.kennwerte
                                           : &Daten.erg_vm_einseitig.kennwerte;
        if (typ <= 2 || typ == 6) {
            EXPECT_EQ(w.lb_FvRk->text(), Kraft(k->F_v_Rk));
            EXPECT_EQ(w.lb_Faxk_t1->text(), Kraft(k->F_ax_Rk_1));
            EXPECT_EQ(w.lb_Faxk_t2->text(), Kraft(k->F_ax_Rk_2));
            EXPECT_EQ(w.lb_Faxk_c->text(), Kraft(k->F_ki_Rk));
            EXPECT_GT(k->F_v_Rk, 0.0);
            EXPECT_TRUE(w.lb_FxRk->isHidden() && w.lb_FyRk->isHidden());
        } else {
            for (QLabel* l : {w.lb_FvRk, w.lb_Faxk_t1, w.lb_Faxk_t2, w.lb_Faxk_c, w.lb_FheadRk})
                EXPECT_TRUE(l->text().isEmpty());
            EXPECT_FALSE(w.lb_FxRk0->isHidden() || w.lb_FxRk->isHidden());
            EXPECT_EQ(w.lb_FyRk->isHidden(), typ == 3);
            EXPECT_EQ(w.lb_FyRk0->isHidden(), typ == 3);
        }
        switch (typ) {
        case 0: EXPECT_EQ(w.lb_FheadRk->text(), Kraft(Daten.erg_vm_einseitig.F_head_Rk)); break;
        case 2: EXPECT_EQ(w.lb_FheadRk->text(), Kraft(Daten.erg_vm_beidseitig.F_head_Rk)); break;
        case 3: EXPECT_EQ(w.lb_FxRk->text(), Kraft(Daten.erg_slot.F_x_Rk)); break;
        case 4:
        case 5:
            EXPECT_EQ(w.lb_FxRk->text(), Kraft(Daten.erg_xfix.F_x_Rk));
            EXPECT_EQ(w.lb_FyRk->text(), Kraft(Daten.erg_xfix.F_y_Rk));
            break;
        case 6: EXPECT_TRUE(w.lb_FheadRk->isHidden()); break;
        }
        EXPECT_FALSE(w.lb_FheadRk->isHidden() && typ <= 2);
        // The values are those of the angle the verification used.
        const VM_KENNWERTE vorher = *k;
        const double winkel = Nachweis_Winkel(Daten);
        EXPECT_EQ(winkel, typ <= 2 || (typ == 6 && !f.platte_quer) ? 90.0 : 0.0);
        if (typ <= 2 || typ == 6) {
            Verbindung_Tragfaehigkeit(Daten);
            EXPECT_EQ(k->F_v_Rk, vorher.F_v_Rk);
        }
        j7test::Daten_Zuruecksetzen();
    }
}

// Calculating again without a change computes nothing: the blocks keep what the first
// run put there (even a value set behind the window's back shows), and the report is
// written and previewed again.
TEST_F(CalculationTest, CalculatingTwicePreviewsAgainWithoutComputingAgain) {
    MainWindow47 w;
    platform::Clear_Recorded_Calls();
    Ausloesen(w.actionDruckvorschau);
    ASSERT_TRUE(Daten.berechnet);
    ASSERT_TRUE(w.vm_erg_fehler->isHidden());
    const int laeufe = Daten.anzahl_nachweise;
    const std::vector<double> u = Ausnutzungen();
    // A mark in the block of the connection type.
    const int typ = Daten.stoss.stosstyp;
    double& F = typ == 2 ? Daten.erg_vm_beidseitig.kennwerte.F_v_Rk
                : typ == 6 ? Daten.erg_vgs.kennwerte.F_v_Rk
                           : Daten.erg_vm_einseitig.kennwerte.F_v_Rk;
    ASSERT_TRUE(typ <= 2 || typ == 6) << typ;
    F = 12345.4;
    std::filesystem::remove(pos.lqt());

    Ausloesen(w.actionDruckvorschau);
    EXPECT_EQ(Daten.anzahl_nachweise, laeufe);
    EXPECT_EQ(Ausnutzungen(), u);
    EXPECT_TRUE(Daten.berechnet);
    EXPECT_EQ(w.lb_FvRk->text(), QStringLiteral("12345 N"));
    EXPECT_TRUE(std::filesystem::exists(pos.lqt()));
    EXPECT_EQ(Aufrufe("Quick_LQT_View"), 2);
    Ausloesen(w.actionDrucken);
    EXPECT_EQ(Aufrufe("Quick_LQT_Print"), 1);
    EXPECT_EQ(Daten.anzahl_nachweise, laeufe);
}

// A change of the fastener after a calculation: the rows go, and with them the group's
// colour and the overall maximum; the results are no longer current.
TEST_F(CalculationTest, AFastenerChangeAfterACalculationEmptiesRowsAndColour) {
    MainWindow47 w;
    Ausloesen(w.actionCalculation);
    ASSERT_FALSE(Daten.ergebnisse.isEmpty());
    ASSERT_FALSE(w.gb_ergebnisse->styleSheet().isEmpty());
    ASSERT_GT(w.cob_vm_l->count(), 1);
    j7test::Waehle_Eintrag(w.cob_vm_l, w.cob_vm_l->currentIndex() == 0 ? 1 : 0);
    EXPECT_TRUE(Daten.ergebnisse.isEmpty());
    EXPECT_EQ(Daten.max_ausnutzung, 0.0);
    EXPECT_FALSE(Daten.berechnet);
    for (int i = 0; i < MainWindow47::ERGEBNIS_ZEILEN; ++i) EXPECT_TRUE(Zeile(w, i).name->isHidden()) << i;
    EXPECT_EQ(w.gb_ergebnisse->styleSheet(), QString());
    if (w.vm_erg_fehler->isHidden()) {
        EXPECT_TRUE(w.actionCalculation->isEnabled());
    }
}

// A fastener that the input check refuses: the error text wrapped at 69 characters, no
// result rows, the results not current, no report (an older one of the position goes),
// and preview and print say that there is no report instead of handing one over.
TEST_F(CalculationTest, AnInputCheckErrorGivesNoResultsAndNoReport) {
    MainWindow47 w;
    // A wood screw 4 x 50 through the sample's board of 27 mm on top does not reach the
    // least penetration depth of 6d (50 - 27 = 23 < 24 mm).
    w.rbDeckOben->setChecked(true);
    j7test::Waehlen(w, HOLZSCHRAUBE);
    j7test::Waehle_Eintrag(w.cob_vm_d, w.cob_vm_d->findText(QStringLiteral("4.00 mm")));
    j7test::Waehle_Eintrag(w.cob_vm_l, w.cob_vm_l->findText(QStringLiteral("50 mm")));
    j7test::Write_File(pos.lqt(), "alt");
    platform::Clear_Recorded_Calls();
    Ausloesen(w.actionDruckvorschau);

    const int m = Daten.pruefcode;
    ASSERT_GE(m, 1);
    ASSERT_LE(m, VM_FEHLER_MAX);
    EXPECT_FALSE(w.vm_erg_fehler->isHidden());
    EXPECT_TRUE(w.vm_erg_widerstand->isHidden());
    const QString text = w.lb_fehler_2->text();
    EXPECT_EQ(text, wrap_words(CText_to_QString(VM_Fehlertext(m)), 69));
    EXPECT_TRUE(text.endsWith('\n'));
    for (const QString& zeile : text.split('\n')) EXPECT_LE(zeile.size(), 70);
    EXPECT_FALSE(Daten.berechnet);
    EXPECT_FALSE(w.actionCalculation->isEnabled());
    EXPECT_TRUE(Daten.ergebnisse.isEmpty());
    for (int i = 0; i < MainWindow47::ERGEBNIS_ZEILEN; ++i) EXPECT_TRUE(Zeile(w, i).name->isHidden()) << i;
    EXPECT_EQ(w.gb_ergebnisse->styleSheet(), QString());
    EXPECT_FALSE(std::filesystem::exists(pos.lqt()));

    Ausloesen(w.actionDrucken);
    EXPECT_FALSE(std::filesystem::exists(pos.lqt()));
    EXPECT_EQ(Aufrufe("Quick_LQT_View"), 0);
    EXPECT_EQ(Aufrufe("Quick_LQT_Print"), 0);
    const auto boxen = platform::Recorded_Calls_Of("Message_Box");
    ASSERT_EQ(boxen.size(), 2u);
    for (const platform::Recorded_Call& c : boxen) {
        ASSERT_EQ(c.args.size(), 3u);
        EXPECT_EQ(c.args[1], "ABBRUCH");
        // The refusal says why: the input check's error.
        EXPECT_EQ(c.args[2], "Die Druckliste kann nicht erzeugt werden!\n" +
                                 CText_to_QString(VM_Fehlertext(m)).toStdString());
    }
}

// A joint the input check refuses says why where the results stand, as soon as the
// fastener is chosen: the calculator is greyed, so the text cannot wait for it. The
// results of an earlier calculation go; a fastener that passes clears the text again.
//   - wood screws 4 × 50 and 5 × 50 through the board of 27 mm on top: the point
//     penetrates 50 − 27 = 23 mm, less than 6d = 24 and 30 mm (EN 1995-1-1 8.7.2(3));
//   - a profiled nail 4 × 50 mm (classes 3 and C) through the board of 27 mm: its
//     profiled shank penetrates 50 − 27 = 23 mm, less than 6d = 24 mm (8.3.2(7)).
// (A softwood board thinner than a nail's least thickness against splitting can no
// longer be chosen: the thickness box takes no less.)
TEST_F(CalculationTest, AJointRefusedBeforeTheCalculationSaysWhyWhereTheResultsStand) {
    struct Fall {
        const char* name;
        QRadioButton* MainWindow47::*brett;
        int vm;
        const char* d;
        const char* l;  // null: the length the list takes
        int code;
        const char* text;
    };
    using W = MainWindow47;
    const Fall faelle[] = {
        {"Holzschraube 4 x 50", &W::rbDeckSperrholz, HOLZSCHRAUBE, "4.00 mm", "50 mm", 152,
         "gemäß DIN EN 1995-1-1, 8.7.2(3) sollte die geringste Eindringtiefe 6d betragen (Eindringtiefe in die "
         "Platte l - t = 23 mm ist kleiner als 6 d = 24 mm mit d = 4 mm)"},
        {"Holzschraube 5 x 50", &W::rbDeckSperrholz, HOLZSCHRAUBE, "5.00 mm", "50 mm", 152,
         "gemäß DIN EN 1995-1-1, 8.7.2(3) sollte die geringste Eindringtiefe 6d betragen (Eindringtiefe in die "
         "Platte l - t = 23 mm ist kleiner als 6 d = 30 mm mit d = 5 mm)"},
        {"Sondernagel 4 x 50", &W::rbDeckSperrholz, VM_SONDERNAGEL_1A, "4.00 mm", "50 mm", 150,
         "gemäß DIN EN 1995-1-1 8.3.2(7) sollte die Eindringtiefe von Nägeln mit profiliertem Schaft mindestens 6d "
         "betragen (Eindringtiefe in die Platte l - t = 23 mm ist kleiner als 6 d = 24 mm mit d = 4 mm)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        MainWindow47 w;
        Ausloesen(w.actionCalculation);
        ASSERT_FALSE(Daten.ergebnisse.isEmpty());
        w.rbDeckOben->click();
        (w.*f.brett)->click();
        j7test::Waehlen(w, f.vm);
        j7test::Waehle_Eintrag(w.cob_vm_d, w.cob_vm_d->findText(QString::fromUtf8(f.d)));
        if (f.l) j7test::Waehle_Eintrag(w.cob_vm_l, w.cob_vm_l->findText(QString::fromUtf8(f.l)));
        ASSERT_EQ(w.sb_deck_t->value(), 27.0);
        ASSERT_EQ(Daten.pruefcode, f.code) << w.lb_fehler_2->text().toStdString();
        EXPECT_EQ(CText_to_QString(VM_Fehlertext(f.code)).trimmed(), QString::fromUtf8(f.text));

        // The result tab, without pressing anything: the reason in red, no rows, no verdict.
        w.tabWidget->setCurrentIndex(2);
        const auto* fehler = w.findChild<QLabel*>(QStringLiteral("lb_ergebnis_fehler"));
        ASSERT_NE(fehler, nullptr);
        EXPECT_TRUE(fehler->isVisibleTo(w.gb_ergebnisse));
        // Unbroken: the label breaks it at the result group's width (the fastener page's
        // lines of 69 characters broke again after a few words there).
        EXPECT_EQ(fehler->text(), CText_to_QString(VM_Fehlertext(f.code)));
        EXPECT_TRUE(fehler->wordWrap());
        EXPECT_TRUE(fehler->styleSheet().contains(QStringLiteral("red")));
        EXPECT_TRUE(Daten.ergebnisse.isEmpty());
        EXPECT_FALSE(Daten.berechnet);
        for (int i = 0; i < MainWindow47::ERGEBNIS_ZEILEN; ++i) EXPECT_TRUE(Zeile(w, i).name->isHidden()) << i;
        EXPECT_EQ(w.gb_ergebnisse->styleSheet(), QString());
        // The calculator, where a change left it at hand, refuses with the same text.
        if (w.actionCalculation->isEnabled()) Ausloesen(w.actionCalculation);
        EXPECT_TRUE(fehler->isVisibleTo(w.gb_ergebnisse));
        EXPECT_EQ(fehler->text(), CText_to_QString(VM_Fehlertext(f.code)));

        // The sample's SPAX screw in its plywood board passes the check: the text goes,
        // the calculator is back.
        w.rbDeckSperrholz->click();
        j7test::Waehlen(w, VM_SPAX_SENKKOPF_VG);
        EXPECT_EQ(Daten.pruefcode, 0);
        EXPECT_TRUE(fehler->isHidden());
        EXPECT_TRUE(w.actionCalculation->isEnabled());
        j7test::Daten_Zuruecksetzen();
    }
}

// A wood screw longer than the joint sticks out of the panel: the page says that only
// its thread inside the joint holds. Board 60 mm on top, screw 8 × 140 (thread 0.6 · 140
// = 84, from 56 to 140 mm deep); the sample's panels of 150 mm hold it whole and give no
// such word. Panels of 130 mm make the joint 130 deep: the screw sticks out 10 mm, 74 mm
// of its thread lie in the joint, 70 of them in the panel (from 60 to 130 mm deep).
TEST_F(CalculationTest, AScrewLongerThanTheJointIsSaid) {
    struct Fall {
        const char* produkt;  // the panels' product (both panels alike, as in the sample)
        bool gesagt;
        double l_ef;
    } const faelle[] = {{"X-130/5s", true, 70.0}, {"X-150/5s", false, -1.0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.produkt);
        MainWindow47 w;
        w.sb_deck_t->setValue(60);
        w.rbDeckOben->setChecked(true);
        j7test::Waehlen(w, HOLZSCHRAUBE);
        w.cob_vm_d->setCurrentIndex(4);
        w.cob_vm_l->setCurrentIndex(5);
        w.cb_vorgebohrt->setChecked(true);
        const int produkt = w.cob_hersteller_typ_1->findText(QString::fromUtf8(f.produkt));
        ASSERT_GE(produkt, 0);
        j7test::Waehle_Eintrag(w.cob_hersteller_typ_1, produkt);
        ASSERT_TRUE(QMetaObject::invokeMethod(&w, "connect_Verbindungsmittel"));
        EXPECT_EQ(Daten.vm.l, 140.0);
        EXPECT_TRUE(w.vm_erg_fehler->isHidden()) << w.lb_fehler_2->text().toStdString();
        const QString text = w.lb_message->text();
        EXPECT_EQ(text.contains(QString::fromUtf8("länger als der Stoß")), f.gesagt) << text.toStdString();
        if (f.l_ef >= 0.0) {
            EXPECT_EQ(Daten.erg_vm_einseitig.kennwerte.l_ef_1, f.l_ef);
        }
    }
}

// The messages are broken at blanks: a line takes the next word while its length plus
// the word's is at most the width.
TEST(WrapWords, LinesOfAtMostTheWidthPlusOne) {
    struct Fall {
        const char* text;
        int breite;
        const char* umbrochen;
    };
    const Fall faelle[] = {
        {"aaaa bbbb cccc", 9, "aaaa bbbb\ncccc\n"},
        // 4 + 4 ≤ 8: the line becomes one character longer than the width.
        {"aaaa bbbb cccc", 8, "aaaa bbbb\ncccc\n"},
        {"aaaa bbbb cccc", 7, "aaaa\nbbbb\ncccc\n"},
        // Empty words between adjacent blanks are kept.
        {"a  b", 1, "a \nb\n"},
        // A word longer than the width stands alone.
        {"ab abcdefghij c", 5, "ab\nabcdefghij\nc\n"},
        {"", 69, "\n"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(wrap_words(QString::fromUtf8(f.text), f.breite), QString::fromUtf8(f.umbrochen)) << f.text;

    // 20 words of 9 letters (199 characters) at width 69: 7 words make 69 characters, an
    // eighth would make 78; lines of 69, 69 and 59 characters.
    QStringList worte;
    for (int i = 0; i < 20; ++i) worte << QString(9, QChar('a' + i));
    const QStringList zeilen = wrap_words(worte.join(' '), 69).split('\n');
    ASSERT_EQ(zeilen.size(), 4);  // three lines and the empty rest after the last line feed
    EXPECT_EQ(zeilen[0].size(), 69);
    EXPECT_EQ(zeilen[1].size(), 69);
    EXPECT_EQ(zeilen[2].size(), 59);
    EXPECT_TRUE(zeilen[3].isEmpty());
}

} // namespace

// A verification that cannot be carried out refuses the joint: a wood screw 8 × 120
// (thread 72 at its tip, pre-drilled) through an OSB/3 board of 22 mm below the panels
// (service class 2), self weight q_y,k −1.5 and imposed load −1.0 kN/m, under the EC
// standard parameters. The OSB board
// gives the head no pull-through capacity and holds none of the thread: F_ax,Rd = 0
// under the tie, u_Fax = ∞. The window showed "Stoßbrett 71 %" in green; now the result
// group says why in place of any result, the fastener page too, and the preview names
// the reason instead of a report.
TEST_F(CalculationTest, AVerificationThatCannotBeCarriedOutRefusesTheJoint) {
    // Under the EC standard parameters (no national rules), where OSB has no head
    // pull-through parameter.
    j7test::NadStoreState annex;
    MainWindow47 w;
    NAD_Set_Current_By_Name(NAD_NAME_STANDARD);
    w.rbDeckUnten->setChecked(true);
    w.rbDeckOSB->click();
    const int osb3 = w.cobDecklageGuete->findText(QStringLiteral("OSB 3"), Qt::MatchContains);
    ASSERT_GE(osb3, 0);
    w.cobDecklageGuete->setCurrentIndex(osb3);
    w.sb_deck_t->setValue(22.0);
    w.rb_nkl2->setChecked(true);
    j7test::Waehlen(w, HOLZSCHRAUBE);
    const int d8 = w.cob_vm_d->findText(QStringLiteral("8.00 mm"));
    ASSERT_GE(d8, 0);
    w.cob_vm_d->setCurrentIndex(d8);
    const int l120 = w.cob_vm_l->findText(QStringLiteral("120"), Qt::MatchStartsWith);
    ASSERT_GE(l120, 0);
    w.cob_vm_l->setCurrentIndex(l120);
    w.cb_vorgebohrt->setChecked(true);
    QStandardItemModel* m = Lasten(w);
    for (int r = 0; r < m->rowCount(); ++r) {
        m->item(r, 0)->setCheckState(r == 0 || r == 2 ? Qt::Checked : Qt::Unchecked);
        for (int c = 1; c <= 4; ++c) m->item(r, c)->setData(0.0, Qt::EditRole);
    }
    m->item(0, 2)->setData(-1.5, Qt::EditRole);
    m->item(2, 2)->setData(-1.0, Qt::EditRole);
    j7test::Write_File(pos.lqt(), "alt");
    platform::Clear_Recorded_Calls();
    Ausloesen(w.actionDruckvorschau);

    ASSERT_EQ(Daten.stoss.brett_mat_typ, MAT_OSB);
    ASSERT_EQ(Daten.vm.l, 120.0);
    EXPECT_EQ(Daten.code_verbindung, VM_NACHWEIS_UNENDLICH);
    const std::string grund = CText_to_QString(VM_Fehlertext(VM_NACHWEIS_UNENDLICH)).toStdString();
    EXPECT_EQ(grund, "Nachweis \"Verbindungsmittel\" nicht möglich, die Ausnutzung ist unendlich: Tragfähigkeit "
                     "in Schaftrichtung Fax,Rd = 0 (Kopfdurchziehen Fhead,Rd = 0, Herausziehen im Stoßbrett "
                     "Fax,b,Rd = 0)");
    // No verdict of the board alone: no rows, no colour, the reason in the result group.
    EXPECT_TRUE(Daten.ergebnisse.isEmpty());
    for (int i = 0; i < MainWindow47::ERGEBNIS_ZEILEN; ++i) EXPECT_TRUE(Zeile(w, i).name->isHidden()) << i;
    EXPECT_EQ(w.gb_ergebnisse->styleSheet(), QString());
    const auto* fehler = w.findChild<QLabel*>(QStringLiteral("lb_ergebnis_fehler"));
    ASSERT_NE(fehler, nullptr);
    EXPECT_FALSE(fehler->isHidden());
    EXPECT_EQ(fehler->text().simplified().toStdString(), grund);
    // The fastener page says it as well, and the calculation waits for a change.
    EXPECT_FALSE(w.vm_erg_fehler->isHidden());
    EXPECT_EQ(w.lb_fehler_2->text().simplified().toStdString(), grund);
    EXPECT_FALSE(w.actionCalculation->isEnabled());
    // No report of a joint that was not verified; the preview says why.
    EXPECT_FALSE(std::filesystem::exists(pos.lqt()));
    EXPECT_EQ(Aufrufe("Quick_LQT_View"), 0);
    const auto boxen = platform::Recorded_Calls_Of("Message_Box");
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].args.at(2), "Die Druckliste kann nicht erzeugt werden!\n" + grund);
}

// Screws 6 mm at e_x = 5 mm would leave the plywood board a net width of 1000 − 6 ·
// 1000 / 5 = −200 mm per metre, a board that cannot be verified (its refusal is
// brett_einseitig_test.cpp's); they stand closer than the spacing boxes allow: a value
// forced below the least a1 comes back to it (0.85 · 5 d = 25.5 → 26 mm in the plywood)
// before the calculation, which then verifies the joint the box shows.
TEST_F(CalculationTest, ABoardThatCannotBeVerifiedRefusesTheJointAndTheReportSaysWhy) {
    MainWindow47 w;
    w.cb_Vm_a1->setChecked(false);
    w.sb_Vm_a1->setMinimum(1);
    w.sb_Vm_a1->setValue(5);
    Ausloesen(w.actionCalculation);
    EXPECT_EQ(w.sb_Vm_a1->value(), 26);
    EXPECT_EQ(Daten.stoss.a1, 26.0);
    EXPECT_NE(Daten.code_verbindung, VM_HOLZ_ABSTAND_ZU_KLEIN);
    EXPECT_FALSE(Daten.ergebnisse.isEmpty());
}

// Every load case unticked: no combination, nothing verified. The window showed a green
// "0 %" bar per verification and the report ended "Nachweis erfüllt" and "ok."; now the
// result group says that no load case is active, without a bar or a colour, the
// fastener page keeps the fastener's own values, and the report, which is written, gives
// no verdict but the reason. Ticking a load case again calculates as before.
TEST_F(CalculationTest, WithoutAnActiveLoadCaseTheWindowSaysSoAndGivesNoVerdict) {
    MainWindow47 w;
    QStandardItemModel* m = Lasten(w);
    ASSERT_GT(m->rowCount(), 0);
    for (int r = 0; r < m->rowCount(); ++r) m->item(r, 0)->setCheckState(Qt::Unchecked);
    Ausloesen(w.actionCalculation);

    EXPECT_EQ(Daten.code_verbindung, VM_KEIN_LASTFALL_AKTIV);
    EXPECT_TRUE(Daten.ergebnisse.isEmpty());
    for (int i = 0; i < MainWindow47::ERGEBNIS_ZEILEN; ++i) {
        EXPECT_TRUE(Zeile(w, i).name->isHidden()) << i;
        EXPECT_TRUE(Zeile(w, i).balken->isHidden()) << i;
    }
    EXPECT_EQ(w.gb_ergebnisse->styleSheet(), QString());
    const auto* fehler = w.findChild<QLabel*>(QStringLiteral("lb_ergebnis_fehler"));
    ASSERT_NE(fehler, nullptr);
    EXPECT_FALSE(fehler->isHidden());
    EXPECT_EQ(fehler->text().simplified(),
              QString::fromUtf8("Kein Lastfall ist aktiv: ohne Lastfallkombination wird nichts nachgewiesen. "
                                "Mindestens einen Lastfall in der Lasttabelle aktivieren."));
    // The fastener is no fault: its page shows its capacities, no error.
    EXPECT_TRUE(w.vm_erg_fehler->isHidden()) << w.lb_fehler_2->text().toStdString();
    EXPECT_FALSE(w.vm_erg_widerstand->isHidden());
    const std::string bericht = j7test::Read_File(pos.lqt());
    ASSERT_FALSE(bericht.empty());
    EXPECT_EQ(bericht.find("erf\x81llt"), std::string::npos);
    EXPECT_EQ(bericht.find("ok."), std::string::npos);
    EXPECT_NE(bericht.find("Kein Lastfall ist aktiv"), std::string::npos);

    m->item(0, 0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(fehler->isHidden());
    Ausloesen(w.actionCalculation);
    EXPECT_EQ(Daten.code_verbindung, VM_MELDUNG_KEINE);
    EXPECT_FALSE(Daten.ergebnisse.isEmpty());
    EXPECT_FALSE(Zeile(w, 0).balken->isHidden());
}

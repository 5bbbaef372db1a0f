// A position with an own layup calculates after it is opened again as it did before it
// was saved: the sample position, panel 1 "Benutzerdefiniert" with the layup the dialog
// offers (the product's 5 × 30 mm C24), named and confirmed with OK, a fastener, then
// "berechnen"; saved; the program started anew (no annex yet, the data object's
// defaults) and "berechnen" again, then once more after the layup dialog's OK without a
// change. All three give the same results.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "app/fram52_data.h"
#include "bsph_hilfen.h"
#include "catalogues/vm_typ.h"
#include "mainwindow47.h"
#include "modal_driver.h"
#include "nad/nad_parameter_set.h"
#include "rmx_position.h"
#include "test_support.h"
#include "vm_seite.h"

namespace {

using j7test::ModalDriver;
using namespace j7test::bsph;

// What the calculation gave: the refusal codes, every verification with its
// utilisation, and the fastener's characteristic values that the report prints (the
// sample's board lies on top: the one-sided block).
struct Rechenstand {
    int code_verbindung = 0, code_stossbrett = 0;
    std::vector<std::pair<std::string, double>> nachweise;
    std::vector<double> kennwerte;
    bool operator==(const Rechenstand&) const = default;
};

std::string Stand_Text(const Rechenstand& e) {
    std::string s = "codes " + std::to_string(e.code_verbindung) + "/" + std::to_string(e.code_stossbrett);
    for (const auto& [name, u] : e.nachweise) s += ", " + name + " " + std::to_string(u);
    s += "; f_h,1 f_h,2 F_v,Rk F_head,Rk";
    for (double k : e.kennwerte) s += " " + std::to_string(k);
    return s;
}

Rechenstand Rechnen_Lassen(MainWindow47& w) {
    emit w.actionCalculation->triggered();
    Rechenstand e{Daten.code_verbindung, Daten.code_stossbrett, {}, {}};
    for (const NACHWEIS_ERGEBNIS& n : Daten.ergebnisse) e.nachweise.emplace_back(n.name.toStdString(), n.ausnutzung);
    const ERGEBNIS_VM_EINSEITIG& vm = Daten.erg_vm_einseitig;
    e.kennwerte = {vm.kennwerte.f_h_1_k, vm.kennwerte.f_h_2_k, vm.kennwerte.F_v_Rk, vm.F_head_Rk};
    return e;
}

// The layup dialog of panel 1, answered with OK; with a name typed into it first when
// one is given.
void Aufbau_Bestaetigen(MainWindow47& w, ModalDriver& modal, const char* name) {
    modal.Answer([name](QWidget* d) {
        if (name) {
            auto* feld = Kind<QLineEdit>(d, "name");
            feld->selectAll();
            QTest::keyClicks(feld, QString::fromLatin1(name));
        }
        Spaeter(d, ModalDriver::Press_Standard(QDialogButtonBox::Ok));
    });
    w.pb_hersteller_benutzerdef_1->click();
}

void Verbindungsmittel_Waehlen(MainWindow47& w, int art, const char* durchmesser) {
    j7test::Waehlen(w, art);
    if (durchmesser) {
        const int i = w.cob_vm_d->findText(QString::fromLatin1(durchmesser));
        ASSERT_GE(i, 0) << durchmesser;
        w.cob_vm_d->setCurrentIndex(i);
    }
}

} // namespace

TEST(ReopenSameResults, AnOwnLayupCalculatesAfterOpeningAsBeforeSaving) {
    // The own layup starts from the panel's product: the sample's product of line 1,
    // or a product of line 0, whose own embedment rule for bolts (f_h,0 = 32 (1 − 0.015 d),
    // k90 = 1.1) differs from the rule of a layup that is no catalogue product.
    const struct {
        int linie, produkt;
        int art;
        const char* d;
    } faelle[] = {
        {1, 12, VM_BOLZEN, "20.00 mm"},
        {0, 0, VM_BOLZEN, "20.00 mm"},
        {1, 12, VM_SONDERNAGEL_1A, nullptr},
        {1, 12, 5, nullptr},  // wood screw
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.linie) + "/" + std::to_string(f.art));
        j7test::RmxPosition pos;
        Rechenstand gespeichert;
        {
            MainWindow47 w;
            ModalDriver modal;
            if (f.linie != 1) {
                j7test::Waehle_Eintrag(w.cob_hersteller_1, f.linie);
                j7test::Waehle_Eintrag(w.cob_hersteller_typ_1, f.produkt);
            }
            w.cb_hersteller_benutzerdef_1->click();
            Aufbau_Bestaetigen(w, modal, "X1");
            Verbindungsmittel_Waehlen(w, f.art, f.d);
            gespeichert = Rechnen_Lassen(w);
            bool ok = false;
            ASSERT_TRUE(QMetaObject::invokeMethod(&w, "fileSave", Q_RETURN_ARG(bool, ok)));
            ASSERT_TRUE(ok);
        }
        EXPECT_FALSE(gespeichert.nachweise.empty()) << Stand_Text(gespeichert);

        // A new start of the program on the saved position.
        j7test::Daten_Zuruecksetzen();
        Act_NAD_EC5 = nullptr;
        Act_NAD_EC3 = nullptr;
        Act_NAD_EC9 = nullptr;
        MainWindow47 w;
        ModalDriver modal;
        const Rechenstand geoeffnet = Rechnen_Lassen(w);
        EXPECT_EQ(geoeffnet, gespeichert) << "saved:  " << Stand_Text(gespeichert) << "\nopened: " << Stand_Text(geoeffnet);
        Aufbau_Bestaetigen(w, modal, nullptr);
        const Rechenstand bestaetigt = Rechnen_Lassen(w);
        EXPECT_EQ(bestaetigt, geoeffnet) << "after OK: " << Stand_Text(bestaetigt) << "\nopened:   " << Stand_Text(geoeffnet);
    }
}

// The calculation's entry points called in the plain form their callers write: the
// load-case factors and combination builders without a data object (they work on the
// global one), the factor routine with a null request, the combination texts with
// literal group, slot and length, and the data object's capacity and verification
// members. A call that no longer compiles in this form, or changes its meaning, shows
// here.
#include <gtest/gtest.h>

#include <cstring>

#include "design/berechnung.h"
#include "design/gewindelaenge_brett.h"
#include "design/kombinationen.h"
#include "design/lastfall_faktoren.h"
#include "design/nachweis_brett.h"
#include "design/nachweis_gemeinsam.h"
#include "fuge_fixture.h"

TEST(Aufrufformen, FaktorenUndKombinationenDesGlobalenDatenobjekts) {
    // The six load cases as the input file or the main window leave them.
    Daten.lastfaelle = Neue_Fuge()->lastfaelle;
    Daten.schnee_ueber_1000 = 0;  // the structure stands below 1000 m
    Set_Lastfall_Faktoren(1, 1, 1, 2);
    EXPECT_EQ(Daten.lastfaelle[5].kled, 4);  // earthquake
    EXPECT_EQ(Daten.lastfaelle[2].kled, 2);  // imposed loads, class chosen automatically

    // The default request: limit state 1, standard 1, variant 2, situation 1, kind 2,
    // category 1; every output may be left out.
    double psi_lead = -1, psi_acc = -1, gamma_sup = -1, gamma_inf = -1;
    EXPECT_EQ(Get_Lastfall_Faktoren(nullptr, &psi_lead, &psi_acc, &gamma_sup, &gamma_inf),
              Get_Teilsicherheitsbeiwerte(nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_GE(gamma_sup, 0.0);

    EINW_FAKTOR_DESCR anfrage = Daten.lastfaelle[2].lauf_werte;
    EXPECT_EQ(Set_Einw_Faktor_Optionen(&anfrage, nullptr), 1);
    EXPECT_EQ(Set_Einw_Faktor_Optionen(nullptr, nullptr), 0);

    Generate_Kombinationen();
    Generate_Kombinationen_Erdbeben();
    Generate_Kombinationen_alt();

    EXPECT_STREQ(Get_Kombination_Text(6, 0, 59), "");
    EXPECT_STREQ(Get_Kombination_Text(0, 48, 59), "");
    Kombination_Text_Leeren();
    Kombination_Text_at(0, 0, 59);
    EXPECT_STREQ(KLED_Name(9), "undefiniert");
    EXPECT_STREQ(KLED_Name(-1), "undefiniert");
    EXPECT_STREQ(KLED_Name(1), "lang");
    const STOSSTYP typ = STOSSTYP_VGS45;
    const LASTART schnee = 3;
    const KLED kled = Daten.lastfaelle[schnee].kled;
    EXPECT_EQ(typ, 6);
    EXPECT_EQ(kled, 3);  // snow below 1000 m: short-term

    // A negligible combination (no forces) is not filed: 4.
    LAST_KOMBI leer;
    EXPECT_EQ(Insert_Kombination(&leer), 4);
    LAST_KOMBI k;
    k.kled = 3;
    k.lastfall[0] = 4;
    k.gamma[4] = 1.5;
    k.psi[4] = 1.0;
    k.n_yy_d = 2.0;
    EXPECT_NE(Kombination_Text(&k, 59), nullptr);
    EXPECT_LE(std::strlen(Kombination_Text(&k, 5)), 5u);
}

TEST(Aufrufformen, KapazitaetenUndNachweiseDesDatenobjekts) {
    auto d = Neue_Fuge();
    d->berechnet = true;
    EXPECT_EQ(d->calculate(), 1);  // results still valid: nothing done

    EXPECT_EQ(d->Tragfaehigkeit_RothoBlaasSLOT(), 0);
    // A type other than 4 or 5 changes only the type and the maximum.
    d->erg_xfix.F_x_Rk = 123.0;
    EXPECT_EQ(d->Tragfaehigkeit_X_FIX_C(3), 0);
    EXPECT_EQ(d->erg_xfix.typ, 3);
    EXPECT_DOUBLE_EQ(d->erg_xfix.F_x_Rk, 123.0);
    EXPECT_EQ(d->Tragfaehigkeit_DecklageEinseitig(), 0);
    EXPECT_EQ(d->Tragfaehigkeit_DecklageBeidseitig(), 0);
    (void)d->Tragfaehigkeit_vmDecklageEinseitig(0.0);
    (void)d->Tragfaehigkeit_vmDecklageBeidseitig(90.0);
    (void)d->Tragfaehigkeit_Vollgewindeschrauben(0.0);

    // Every verification loop over a table without combinations: no row, maximum 0.
    EXPECT_EQ(d->Nachweis_RothoBlaasSLOT(), 0);
    EXPECT_EQ(d->Nachweis_X_FIX_C(), 0);
    EXPECT_EQ(d->Nachweis_DecklageEinseitig(), 0);
    EXPECT_EQ(d->Nachweis_DecklageBeidseitig(), 0);
    (void)d->Nachweis_vmDecklageEinseitig();
    (void)d->Nachweis_vmDecklageBeidseitig();
    (void)d->Nachweis_Vollgewindeschrauben(0.0);
    EXPECT_DOUBLE_EQ(d->erg_slot.u_max, 0.0);

    const LAST_KOMBI kombi;
    (void)d->Ausnutzung_RothoBlaasSLOT(&kombi, d->erg_slot.F_x_Rk, 2, &d->erg_slot.zeile[0][0]);
    (void)d->Ausnutzung_X_FIX_C(&kombi, 1000.0, 1000.0, 2, &d->erg_xfix.zeile[0][0]);
    (void)d->Ausnutzung_DecklageEinseitig(&kombi, &d->erg_brett_einseitig, 2, &d->erg_brett_einseitig.zeile[0][0]);
    (void)d->Ausnutzung_DecklageBeidseitig(&kombi, &d->erg_brett_beidseitig, 2,
                                           &d->erg_brett_beidseitig.zeile[0][0]);
    (void)d->Ausnutzung_vmDecklageEinseitig(&kombi, &d->erg_vm_einseitig, 2, &d->erg_vm_einseitig.zeile[0][0]);
    (void)d->Ausnutzung_vmDecklageBeidseitig(&kombi, &d->erg_vm_beidseitig, 2, &d->erg_vm_beidseitig.zeile[0][0]);
    (void)d->Ausnutzung_Vollgewindeschrauben(&kombi, &d->erg_vgs, 2, &d->erg_vgs.zeile[0][0]);

    double b = 0, a = 0, w = 0, i = 0;
    (void)d->Stossbrett_Nettoquerschnitt(1, &b, &a, &w, &i);
    (void)d->Stossbrett_Nettoquerschnitt(0, nullptr, nullptr, nullptr, nullptr);
    (void)d->Stossbrett_Nettoquerschnitt(1);  // every output may be left out
    (void)d->Stossbrett_Nettoquerschnitt(1, &b);

    VM_VERBINDUNG v;
    Init_VM_Verbindung(&v);
    const int laenge = d->check_VM_Laenge(&v);
    EXPECT_TRUE(laenge == 0 || laenge == 6 || laenge == 11);
    EXPECT_GT(Gamma_M_Material(0, 5, 0), 0.0);
    (void)VM_Gewindelaenge_Brett(&d->vm);
}

// Every fastener rule and formula routine called in the plain form its callers write:
// literal ints and doubles in the documented argument order, null for an output or
// record that is not wanted, and the trailing arguments that some callers leave out.
// A call that no longer compiles in this form, or that changes its meaning, shows here.
// Where a value is checked it is derived by hand in the comment beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "design/ausziehparameter.h"
#include "design/auszugtragfaehigkeit.h"
#include "design/bsp_lagen.h"
#include "design/fliessmoment.h"
#include "design/holz_bemessung.h"
#include "design/holz_formeln.h"
#include "design/kopfdurchzug.h"
#include "design/lochleibung.h"
#include "design/mindestabstaende.h"
#include "design/mindestabstaende_bsp.h"
#include "design/nachweis_gemeinsam.h"
#include "design/schafttragfaehigkeit.h"
#include "design/tragfaehigkeit_abscheren.h"
#include "design/vm_meldungen.h"
#include "design/vm_praedikate.h"
#include "design/vm_verbindung.h"
#include "design/zulaessigkeit.h"
#include "ec5_zustand.h"

namespace {

// Three softwood layers 40/20/40 mm (orientations 0/1/0, grade 5) on no catalogue line.
CLT_LAYUP Drei_Lagen() {
    // The loop below uses n_schichten as its write index and dicke as a running sum, so both have
    // to start at zero; the empty braces see to that.
    CLT_LAYUP a{};
    a.linie = -999;
    const double d[3] = {40.0, 20.0, 40.0};
    for (int i = 0; i < 3; ++i) {
        // The post-increment takes the next free layer and counts it in one step, so n_schichten
        // is 3 after the loop. Only material, grade, direction and thickness are filled in; the
        // moduli of the layer stay as the braces left them.
        CLT_LAYER& s = a.schicht[a.n_schichten++];
        s.mat_typ = 0;
        s.mat_guete = 5;
        s.richtung = i % 2;
        s.d = d[i];
        // 40 + 20 + 40 = 100, the full depth that the tests below pass as the range 0.0 to 100.0.
        a.dicke += d[i];
    }
    return a;
}

} // namespace

TEST(Aufrufformen, GemeinsameFunktionen) {
    // The object needs a name: a temporary would be destroyed at the end of this statement, before
    // the calls that are to run with the annex.
    AnhangZustand anhang(Anhang::Mit);
    // 10000 · √(0.9 · 0.8) / 1.3 = 10000 · 0.848528 / 1.3 = 6527.14
    EXPECT_NEAR(Bemessungswert(10000, 0.9, 0.8, 1.3), 6527.14, 0.01);

    // Steel plate (12), d = 8: t = 6 lies between 4 and 8, factor 2·6/8 − 1 = 0.5.
    double faktor = -1.0;
    EXPECT_EQ(Blechdicke_Klasse(0, 12, 8, 6, &faktor), 1);
    // faktor started at −1, so 0.5 shows that the routine really wrote its output.
    EXPECT_DOUBLE_EQ(faktor, 0.5);
    // Both limits belong to the outer classes: t = d = 8 is already class 2, and t = d/2 = 4 on
    // the next line is still class 0.
    EXPECT_EQ(Blechdicke_Klasse(0, 12, 8, 8, nullptr), 2);
    EXPECT_EQ(Blechdicke_Klasse(0, 12, 8, 4.0, nullptr), 0);
    EXPECT_EQ(Blechdicke_Klasse(0, 12, 8, 8), 2);  // the factor left out

    // The density term loses in both lines, 22·350/400 = 19.25 against 28 and 38.5 against 56, so
    // the expected values pin the diameter term.
    EXPECT_DOUBLE_EQ(Mindestdicke_Nagel(4, 350), 28.0);             // max(28, 22·350/400)
    EXPECT_DOUBLE_EQ(Mindestdicke_Spaltgefahr(4, 350), 56.0);       // max(56, 22·350/200 = 38.5)
    EXPECT_DOUBLE_EQ(Knickbeiwert_beta_c(0), 0.2);
    EXPECT_DOUBLE_EQ(Knickbeiwert_beta_c(-10), 0.1);
    // By the Eurocode 5 column formula k = 0.5·(1 + 0.2·(0.2 − 0.3) + 0.2²) = 0.51, and 1/(0.51 +
    // √(0.51² − 0.2²)) would be 1.021. The expected value is therefore the upper limit 1.0, not
    // the raw quotient.
    EXPECT_DOUBLE_EQ(Knickbeiwert_kc(Knickbeiwert_k(0.2, 0.2), 0.2), 1.0);
    EXPECT_GT(Schlankheitsgrad_rel(100, 21, 11000), 0.0);
    EXPECT_DOUBLE_EQ(Wurzel_Quotient(9, 4), 1.5);
    // A zero denominator gives 0 instead of infinity, so a caller gets a finite number but can't
    // tell it from a true zero.
    EXPECT_DOUBLE_EQ(Wurzel_Quotient(9, 0), 0.0);
    EXPECT_DOUBLE_EQ(Dueben_Winkelfaktor(100, 0), 1.0);             // cos²0 = 1, sin²0 = 0

    // Ring and shear-plate connectors, without and with the kernel's record.
    const double ohne = Ringduebel_Tragfaehigkeit(100, 15, 0, 50, 80, 350, nullptr);
    DUEBEL_BEIWERTE beiwerte{};
    // Asking for the record must not change the capacity. ohne is the reference for this form and
    // for the one with the argument left out.
    EXPECT_DOUBLE_EQ(Ringduebel_Tragfaehigkeit(100, 15, 0, 50, 80, 350, &beiwerte), ohne);
    EXPECT_GT(ohne, 0.0);
    EXPECT_DOUBLE_EQ(Ringduebel_Tragfaehigkeit(100, 15, 0, 50, 80, 350), ohne);  // record left out
    // The call has one number fewer than the ring connector's (no 50), so the two argument lists
    // are not interchangeable. The short form has to mean the same as an explicit null record.
    EXPECT_DOUBLE_EQ(Scheibenduebel_Tragfaehigkeit(100, 15, 0, 80, 350),
                     Scheibenduebel_Tragfaehigkeit(100, 15, 0, 80, 350, nullptr));
    EXPECT_GT(Scheibenduebel_Tragfaehigkeit(100, 15, 0, 80, 350, nullptr), 0.0);

    VM_VERBINDUNG v;
    // The routine hands back the pointer it was given, so it can stand inside another call. It
    // also sets the defaults checked below, which is why it comes before any read of v.
    EXPECT_EQ(Init_VM_Verbindung(&v), &v);
    EXPECT_DOUBLE_EQ(v.d, 6.0);
    EXPECT_DOUBLE_EQ(v.f_u_k, 600.0);
}

TEST(Aufrufformen, Mindestabstaende) {
    AnhangZustand anhang(Anhang::Mit);
    // Bolt (30), d = 12, in a steel sheet (12): d0 = 14; a1 = 2.2·14 = 30.8, a2 = 2.4·14 = 33.6,
    // the end and edge distances 1.2·14 = 16.8.
    EXPECT_NEAR(Mindestabstand_a1(12, 0, 10.0, 30, 12.0, 0.0, 0, 0, 0, 0, 0.0), 30.8, 1e-9);
    // The argument lists differ between these rules: the sixth argument is the double 0.0 for a1,
    // a2 and a4c, but an int 0 for a3c, a3t and a4t. C++ converts between the two silently, so a
    // mixed-up order would still compile.
    EXPECT_NEAR(Mindestabstand_a2(12, 0, 10.0, 30, 12.0, 0.0, 0, 0, 0, 0.0), 33.6, 1e-9);
    EXPECT_NEAR(Mindestabstand_a3c(12, 0, 10.0, 30, 12.0, 0, 0, 0, 0, 0.0), 16.8, 1e-9);
    EXPECT_NEAR(Mindestabstand_a3t(12, 0, 10.0, 30, 12.0, 0, 0, 0, 0, 0.0), 16.8, 1e-9);
    EXPECT_NEAR(Mindestabstand_a4c(12, 0, 10.0, 30, 12.0, 0.0, 0, 0, 0, 0, 0.0), 16.8, 1e-9);
    EXPECT_NEAR(Mindestabstand_a4t(12, 0, 10.0, 30, 12.0, 0, 0, 0, 0, 0.0), 16.8, 1e-9);
    MINDESTABSTAENDE m{};
    // One call fills the whole record. The two fields checked must match the single rules above,
    // 30.8 for a1 and 16.8 for a4c.
    Mindestabstaende(12, 0, 10.0, 30, 12.0, 0.0, 0, 0, 0, 0, 0, &m);
    EXPECT_NEAR(m.a1_0, 30.8, 1e-9);
    EXPECT_NEAR(m.a4_c_90, 16.8, 1e-9);

    double p1 = 0, e1 = 0, e2 = 0, p2 = 0;
    // The outputs come in the order p1, e1, e2, p2, with both spacings on the outside. p1 is the
    // 30.8 of a1 and p2 the 33.6 of a2, so swapping them would fail here.
    Stahlblech_Mindestabstaende(30, 12, 0, &p1, &e1, &e2, &p2);
    EXPECT_NEAR(p1, 30.8, 1e-9);
    EXPECT_NEAR(p2, 33.6, 1e-9);
    // Each of the four outputs may be null, even all at once.
    Stahlblech_Mindestabstaende(30, 12, 0, nullptr, nullptr, nullptr, nullptr);

    // The side face of cross-laminated timber: the record holds what the single rules give.
    const CLT_LAYUP lay = Drei_Lagen();
    MINDESTABSTAENDE b{};
    Mindestabstaende_BSP(&lay, 2, 8.0, 0, &b);
    // From here to the end of the test two routes to the same number are compared, the record and
    // the single rule. The number itself is not derived.
    EXPECT_DOUBLE_EQ(b.a1_0, Mindestabstand_BSP_a1(&lay, 2, 8.0, 0, 0.0));
    EXPECT_DOUBLE_EQ(b.a2_0, Mindestabstand_BSP_a2(&lay, 2, 8.0, 0));
    // The short call above and this one with 1, 1 written out must both match the record, so for
    // this layup the omitted arguments may not mean anything different.
    EXPECT_DOUBLE_EQ(b.a2_0, Mindestabstand_BSP_a2(&lay, 2, 8.0, 0, 1, 1));
    EXPECT_DOUBLE_EQ(b.a3_t_0, Mindestabstand_BSP_a3t(&lay, 2, 8.0, 0, 0.0));
    EXPECT_DOUBLE_EQ(b.a3_c_0, Mindestabstand_BSP_a3c(&lay, 2, 8.0, 0, 0.0));
    // The load angle has to fit the field: 90.0 for a4_t_90, while the fields ending in _0 are
    // compared with an angle of 0.0 or none.
    EXPECT_DOUBLE_EQ(b.a4_t_90, Mindestabstand_BSP_a4t(&lay, 2, 8.0, 0, 90.0));
    EXPECT_DOUBLE_EQ(b.a4_c_0, Mindestabstand_BSP_a4c(&lay, 2, 8.0));
    EXPECT_DOUBLE_EQ(b.a4_c_0, Mindestabstand_BSP_a4c(&lay, 2, 8.0, 0, 0, 0));
}

TEST(Aufrufformen, LagenUndLochleibung) {
    AnhangZustand anhang(Anhang::Mit);
    const CLT_LAYUP lay = Drei_Lagen();
    EXPECT_DOUBLE_EQ(Lagenlaenge_BSP(&lay, 0.0, 100.0, 0), 80.0);   // the two outer layers
    // The middle layer alone. With the 80 of direction 0 this makes up the full 100 of the range,
    // so no part is counted twice or lost.
    EXPECT_DOUBLE_EQ(Lagenlaenge_BSP(&lay, 0.0, 100.0, 1), 20.0);
    EXPECT_GT(Rhok_Mittel_BSP(&lay, -1, -1), 0.0);
    // 1.5707963267948966 is π/2, a right angle in radians, whereas the buckling and withdrawal
    // calls further down pass 90.0.
    EXPECT_GE(Lochleibung_BSP(&lay, 0, 4.0, 0.0, 100.0, 0, 0.0, 1.5707963267948966, 0), 0.0);
    EXPECT_DOUBLE_EQ(Seilwirkung_Anteil(45, 100.0, 1000.0), 600.0);  // Simpson CNA: 0.6 F

    // Nail, not pre-drilled, ρk 350, d 4: 0.082 · 350 · 4^−0.3
    const double f_h_nagel = 0.082 * 350.0 * std::pow(4.0, -0.3);
    EXPECT_DOUBLE_EQ(Lochleibung_Nagel(4, 350, 0), f_h_nagel);
    double f_h = 0.0;
    // The return value is a status, 0 here, and the strength comes back through the first pointer.
    // For fastener 0 at density 350 it must equal the nail formula, about 18.93.
    EXPECT_EQ(Lochleibung_VM(&f_h, 4, 0, 0, 0.0, 40.0, 350, 0, 5, nullptr), 0);
    EXPECT_NEAR(f_h, f_h_nagel, 1e-9);
    // Even the main result may be null; the status is still returned.
    EXPECT_EQ(Lochleibung_VM(nullptr, 4, 0, 0, 0.0, 40.0, 350, 0, 5, nullptr), 0);
    // 0.88 is 1 − 0.01·12, the diameter term of the Eurocode 5 bolt formula, which gives 25.256
    // here.
    EXPECT_DOUBLE_EQ(Lochleibung_Bolzen(12, 350), 0.082 * 0.88 * 350);
    double k = 0.0, k90 = 0.0;
    Lochleibung_Baubuche(0, 2, 730, 3, 0, 0.0, 0.0, 0.0, &k, &k90);
    EXPECT_DOUBLE_EQ(k, 3.0);
    Lochleibung_Baubuche(0, 2, 730, 3, 0, 0.0, 0.0, 0.0, nullptr, nullptr);
    EXPECT_GE(K90_VM(8, 0), 1.0);
    EXPECT_GT(Lochleibung_Sperrholz(4, 450, 0), 0.0);
    EXPECT_GT(Lochleibung_OSB_Span(4, 15, 0), 0.0);
    EXPECT_GT(Lochleibung_Faserplatte(4, 15), 0.0);
    EXPECT_GT(Lochleibung_Gipskarton(4, 15), 0.0);
    EXPECT_DOUBLE_EQ(Lochleibung_Kerto(10), 37 * 0.9);
    EXPECT_GT(Lochleibung_Winkel3(4, 350, 0.0, 0.0, 0.0), 0.0);
}

TEST(Aufrufformen, AbscherenUndZulaessigkeit) {
    AnhangZustand anhang(Anhang::Mit);
    VM_VERBINDUNG v;
    Init_VM_Verbindung(&v);
    VM_KENNWERTE kw{};
    const double ein = Tragfaehigkeit_VM_einschnittig(&v, &kw);
    EXPECT_GT(ein, 0.0);
    // ein is the reference for the rest of the test: leaving out the record must not alter the
    // capacity.
    EXPECT_DOUBLE_EQ(Tragfaehigkeit_VM_einschnittig(&v, nullptr), ein);
    EXPECT_GT(Tragfaehigkeit_VM_zweischnittig(&v, nullptr), 0.0);
    // One shear plane has to lead to the single-shear result.
    EXPECT_DOUBLE_EQ(Tragfaehigkeit_VM_Scherfugen(&v, 1, &kw), ein);
    // For a count of 3 the answer is exactly 0.0, with no error raised, so a caller has to tell it
    // apart from a real capacity.
    EXPECT_DOUBLE_EQ(Tragfaehigkeit_VM_Scherfugen(&v, 3, &kw), 0.0);

    // No fastener: 0 and the code untouched.
    v.vm_typ = -1;
    // 77 is a marker. Starting from 0 would hide a routine that overwrites the code with 0.
    int code = 77;
    EXPECT_EQ(Pruefe_VM_Verbindung(&v, &code), 0);
    EXPECT_EQ(code, 77);
}

TEST(Aufrufformen, AxialeTragfaehigkeiten) {
    AnhangZustand anhang(Anhang::Mit);
    const CLT_LAYUP lay = Drei_Lagen();
    double f_ax = 0.0, l_ef = 0.0;
    int code = 0;
    // Most checks in this test ask only for ≥ 0, so a rule that answers 0 passes as well. A NaN
    // would fail, because every ordered comparison with it is false.
    EXPECT_GE(Auszugtragfaehigkeit_Bauteil(14, nullptr, &lay, -10, 0, 0, 0, 0.0, 100.0, 0, 0, 8.0, 5.0, 200.0,
                                           100.0, 0.0, 100.0, 90.0, &f_ax, &l_ef, &code),
              0.0);
    // The same rule without a layup: the third argument is null, the material is given by 0 and
    // grade 5 instead of −10, and all three outputs are left out.
    EXPECT_GE(Auszugtragfaehigkeit_Bauteil(14, nullptr, nullptr, 0, 5, 0, 0, 0.0, 100.0, 0, 0, 8.0, 5.0, 200.0,
                                           100.0, 0.0, 100.0, 90.0, nullptr, nullptr, nullptr),
              0.0);
    EXPECT_GE(Auszugtragfaehigkeit_VM(14, 0, 350.0, 0, 100.0, 0, 0, 8.0, 5.0, 80.0, 90.0, 0, 0.0, nullptr), 0.0);
    EXPECT_GE(Knicktragfaehigkeit_VM(0, 5, 14, 0, 8.0, 5.0, 100.0, 80.0, 90.0), 0.0);
    EXPECT_GE(Knicktragfaehigkeit_BSP(&lay, 14, 0, 8.0, 5.0, 100.0, 80.0, 90.0), 0.0);
    // Strictly greater here, so a zero fails, unlike in the lines around it.
    EXPECT_GT(Zugtragfaehigkeit_VM(14, 0, 8.0, 0, 0, 1000.0), 0.0);
    double f_head = 0.0;
    EXPECT_GE(Kopfdurchzug_VM(14, 0, 5, 40.0, 0, 8.0, 14.0, 5.0, 0, 0, 0, 0.0, &f_head, &code), 0.0);
    EXPECT_GE(Kopfdurchzug_BSP(&lay, 14, 0, 8.0, 14.0, 5.0, 0, 0, 0, 0.0, nullptr, nullptr), 0.0);
    EXPECT_GE(Unterlegscheibe_Pressung(0, 2.5, 0.0, 12.0, 44.0), 0.0);
    EXPECT_GE(Unterlegscheibe_Pressung_BSP(&lay, 12, 1, 12.0, 5.0), 0.0);
    // The last argument is a right angle in radians, while the next call passes 90.0 for its
    // angle. The two can't share one variable.
    EXPECT_GE(Auszugtragfaehigkeit_Schraube2(14, nullptr, 8.0, 5.0, 100.0, 80.0, 0.0, 200.0, 350.0, 1.5707963267948966),
              0.0);
    EXPECT_GE(Auszugtragfaehigkeit_BSP2(&lay, 14, 0, 0, 8.0, 80.0, 90.0), 0.0);
}

TEST(Aufrufformen, MeldungenUndPraedikate) {
    AnhangZustand anhang(Anhang::Mit);
    // Code 0 has no text, and the answer is a null pointer rather than an empty string. Callers
    // must check it before printing.
    EXPECT_EQ(VM_Fehlertext(0), nullptr);
    EXPECT_EQ(VM_Hinweistext(0), nullptr);
    EXPECT_EQ(VM_Hinweistext2(0), nullptr);
    EXPECT_NE(VM_Hinweistext(1022), nullptr);
    // This compiles only while VM_MELDUNG accepts a plain integer; an enum type would refuse the
    // literal.
    const VM_MELDUNG meldung = 1000;
    EXPECT_GE(meldung, VM_HINWEIS_MIN);

    EXPECT_TRUE(Is_VM_Holzschraube(2));
    EXPECT_FALSE(Is_VM_Holzschraube(11));
    EXPECT_TRUE(Is_VM_Spax(44));
    EXPECT_TRUE(Is_VM_Assy(43));
    EXPECT_TRUE(Is_VM_Vollgewinde(43, 2, 0));
    // This line and the next differ only in the second argument, 3 against 4, so that argument
    // alone decides the answer for fastener 43.
    EXPECT_TRUE(Is_VM_Senkkopf(43, 3));
    EXPECT_FALSE(Is_VM_Senkkopf(43, 4));
    EXPECT_TRUE(Is_VM_Sondernagel_Gruppe(46));
    EXPECT_TRUE(Is_VM_Nagelartig(0));
    EXPECT_FALSE(Is_VM_Stift(1));
    EXPECT_TRUE(Is_VM_Nagel_oder_Schraube(1));
    EXPECT_TRUE(Is_VM_Nagel_oder_Schraube2(1));
    EXPECT_TRUE(Is_VM_Duebel_besonderer_Bauart(25));
    EXPECT_FALSE(Is_VM_Duebel_besonderer_Bauart(29));
    EXPECT_EQ(VM_Schraube_Grenzwert(2, 6.002), 30);
    EXPECT_TRUE(Is_Mat_Holzwerkstoff(-10));
    EXPECT_FALSE(Is_Mat_Plattenwerkstoff(6));
    EXPECT_TRUE(Is_Mat_Metallblech(16));
    EXPECT_FALSE(Is_Mat_Furnierschichtholz(13));
}

TEST(Aufrufformen, FliessmomenteUndParameter) {
    AnhangZustand anhang(Anhang::Mit);
    // 8^2.6 is about 222.9, so the moment is about 26,740. The next line has to give exactly half
    // of it, 0.15 in place of 0.3.
    EXPECT_DOUBLE_EQ(Fliessmoment_VM(8, 400), 0.3 * 400 * std::pow(8.0, 2.6));
    EXPECT_DOUBLE_EQ(Fliessmoment_halb(8, 400), 0.15 * 400 * std::pow(8.0, 2.6));
    EXPECT_DOUBLE_EQ(Fliessmoment_d3(2), 1200.0);
    EXPECT_DOUBLE_EQ(Fliessmoment_Simpson(4, 2), 4270.0);
    EXPECT_DOUBLE_EQ(Gewinde_Ersatzdurchmesser(6), 5.39);
    EXPECT_DOUBLE_EQ(Fliessmoment_Assy(3.89), 1700.0);
    EXPECT_DOUBLE_EQ(Zugtragfaehigkeit_Schraube(12), 38000.0);
    EXPECT_GT(Fliessmoment_Spax(8), 0.0);
    EXPECT_GT(Fliessmoment_Spax_Rostfrei(8), 0.0);
    EXPECT_GT(Fliessmoment_Assy_Rostfrei(8), 0.0);
    EXPECT_GT(Zugtragfaehigkeit_Spax_Rostfrei(8), 0.0);
    EXPECT_GT(Zugtragfaehigkeit_Assy(8, 0), 0.0);
    EXPECT_GT(Zugtragfaehigkeit_Assy_Rostfrei(8), 0.0);

    EXPECT_DOUBLE_EQ(Ausziehparameter_Assy(6), 11.5);
    EXPECT_DOUBLE_EQ(Ausziehparameter_Spax(6), 12.0);
    EXPECT_GE(Ausziehparameter_f1k(0, 12.0, 0, 0, 350.0), 0.0);
    EXPECT_GE(Ausziehparameter_Schraube(2, 0, 0, 350.0, 6.0), 0.0);
    // The screw diameter 6 passes the head check, 1.8·6 = 10.8 ≤ 14; a diameter of 8 would give 0.
    EXPECT_DOUBLE_EQ(Kopfdurchziehparameter_Assy(14, 6, 40, 0), 13.0);
    EXPECT_GE(Kopfdurchziehparameter_Assy_alt(14, 14, 6, 40, 0), 0.0);
    // A head diameter of 12 lies on the first branch for kind 11: 27 − 12 = 15.
    EXPECT_DOUBLE_EQ(Kopfdurchziehparameter_Spax(11, 0, 12, 6, 0, 40, 0), 15.0);
    EXPECT_GE(Kopfdurchziehparameter_Spax_alt(11, 0, 12, 6, 0, 40, 0), 0.0);
    EXPECT_GE(Kopfdurchziehparameter(0, 0, 350.0), 0.0);
    {
        // Head class C with national rules: 100·10⁻⁶ · min(600, 500)² = 25.
        AnhangZustand national(Anhang::MitNational);
        // The braces limit the national state to this one check, so that the calls after the block
        // no longer run while that object is alive.
        EXPECT_DOUBLE_EQ(Kopfdurchziehparameter_Schraube(4, 0, 600.0, 40.0, 12.0, 0), 25.0);
    }
    EXPECT_GE(Verbindungsmittel_Klasse(0, 0, 0, 0, 0, 0), 0);
    EXPECT_DOUBLE_EQ(Unterlegscheibe_Flaeche(12, 44), 1387.7985547233825);
    EXPECT_DOUBLE_EQ(Unterlegscheibe_Flaeche_Blech(12, 0, 3), 885.1437301489825);
}

TEST(Aufrufformen, HolzFormelnUndFaktoren) {
    AnhangZustand anhang(Anhang::Mit);
    double o1 = 0, o2 = 0, o3 = 0;
    // Here and below, a discarded result, often marked by (void), means that only the form of the
    // call and a normal return matter.
    Laengen_mit_Zuschlag(1, 2, 3, 4, 5, &o1, &o2, &o3);
    Laengen_mit_Zuschlag(1, 2, 3, 4, 5, nullptr, nullptr, nullptr);
    (void)Abminderung_067_075(1, 2, 0);
    (void)Auflagerkraft_Endauflager(1, 7200, 1200, 1, 1, 1, 1, 1, 1);
    (void)Auflagerkraft_Innenauflager(1, 7200, 1200, 1, 1, 1, 1, 1, 1);
    (void)Quotient_Summe4(1, 2, 3, 4, 5, 6, 7);
    (void)Produkt_Quotient(1, 2, 3, 4, 5);
    (void)Quotient_Kubik(1, 2, 3, 4, 5);
    (void)Quotient_12(1, 2, 3, 4, 5, 6, 7);
    EXPECT_DOUBLE_EQ(Polygon_150_50(1), 120.0);
    // An argument of 0.4 gets −1.0, a marker and not a value of the curve, so it must not be
    // multiplied on unchecked.
    EXPECT_DOUBLE_EQ(Polygon_150_50(0.4), -1.0);
    (void)Polynom5_Verhaeltnis(1, 2);
    EXPECT_DOUBLE_EQ(Interpolation_0912_2(0.6), 1.0);
    EXPECT_GT(Eigenfrequenz_Platte(4, 5, 1e6, 1e5, 100), 0.0);
    EXPECT_GT(Eigenfrequenz_Balken(4, 1e6, 100), 0.0);
    (void)Wurzel4_Verhaeltnis(1, 2, 3, 4);
    (void)Wurzel_Eins_plus_Kehrwert4(2);
    (void)Kv_Ausklinkung(5, 0, 200, 0.5, 50);
    (void)Verhaeltnisfaktor_abc(1, 2, 3);
    // The last argument is the taper angle. At 0 the tangent terms vanish and no reduction is
    // left.
    EXPECT_DOUBLE_EQ(Kma_Zugrand(24, 4, 0.4, 0), 1.0);
    (void)Kma_Druckrand(24, 4, 2.5, 0.1);
    double e = 0, d = 0;
    (void)Polynom_Anteil3(1, 2, 3, &e, &d);
    (void)Polynom_Anteil3(1, 2, 3, nullptr, nullptr);
    (void)Anteil_1_minus_3a2(1, 2, 3, &d);
    (void)Anteil_13_Gegenseite(1, 2, 3, nullptr);
    EXPECT_DOUBLE_EQ(Stufenwert_250_1000(250), 4.0);
    (void)Mittelwert_oder_0353(0, 1, 2);
    (void)Minimum_plus_015(0, 1, 2, 3);
    EXPECT_DOUBLE_EQ(Faktor_Wurzel_450(400), 1.0);
    (void)Ausdruck_3_minus_Quadrat(1, 2, 3);
    (void)Quotient_0008(1, 2);
    (void)Halbes_Produkt4(1, 2, 3, 4);
    (void)Faktor_184(1, 2, 3);
    (void)Winkelformel_cos4(0.5, 1, 2, 3);
    EXPECT_EQ(Is_VM_Nagel_oder_Schraube3(0), Is_VM_Nagel_oder_Schraube3(0));
    (void)Abstand_4d_Test(1, 2, 3, 4);
    // A hole in timber is 1 mm larger than the bolt, 12 + 1 = 13; the sheet hole at the end of
    // this test is 2 mm larger, 12 + 2 = 14.
    EXPECT_DOUBLE_EQ(Lochdurchmesser_Bolzen(12), 13.0);
    (void)Winkelfaktor_sin_cos(1, 2, 3, 0.5);
    (void)Ausklinkung_Faktor(0, 1, 2, 3, 4, 5, 6);
    (void)Abstand_4d_Test2(1, 2, 3);
    // 1 + 0.15·400/100 = 1.6, the Eurocode 5 shape factor of a rectangle four times as deep as
    // wide.
    EXPECT_DOUBLE_EQ(Kshape_Torsion(0, 100, 400), 1.6);

    EXPECT_GT(Kser_VM(0, 0, 6, 0, 5, 40, 0, 5, 40, nullptr), 0.0);
    EXPECT_DOUBLE_EQ(Kc90_Faktor(0, 200, 100, 0), 1.25);
    EXPECT_DOUBLE_EQ(Kc90_Faktor2(0, 200, 100, 0), 1.25);
    EXPECT_DOUBLE_EQ(Faktor_25_30(1, 2, 3), 180.0);
    EXPECT_EQ(Beanspruchung_Mat(4, 0), 2);
    EXPECT_DOUBLE_EQ(Kfi_Mat(0), 1.25);
    EXPECT_DOUBLE_EQ(Abminderung_d20(0, 25, 30), 1.0);
    // Eurocode 5 raises the strength of solid timber only below a depth of 150 mm; 150.1 lies just
    // above, so the factor is 1.
    EXPECT_DOUBLE_EQ(Kh_Mat(0, 150.1), 1.0);
    (void)Kcr_Mat(0, 4.0);
    double k_h = 0;
    (void)Fmd_Mat(0, 5, 6, 100, 100, 0.8, 1.3, &k_h);
    (void)Ftd_Mat(0, 0, 0, 5, 6, 100, 100, 0.8, 1.3, nullptr);
    (void)Fcd_Mat(0, 5, 1, 0, 100, 0.8, 1.3);
    (void)Fvd_Mat(0, 5, 6, 100, 0.8, 1.3);
    (void)Ftk_Anschluss(0, 0, 0, 5, 6, 100, 100, nullptr);
    (void)Ftd_Anschluss(0, 0, 0, 5, 6, 100, 100, 0.8, 1.3, nullptr);
    (void)Brand_Restquerschnitt_Faktor(0, 30, 50, 200);
    (void)Brand_Abbrandtiefe(0.65, 30, 60, 0, 1, 1);
    (void)Stahlblech_Alpha_b(30, 12, 0);
    (void)Stahlblech_K1(30, 12, 0);
    (void)Stahlblech_Lochleibung_Kraft(30, 12, 0, 1000, nullptr, nullptr);
    // The Eurocode 3 bearing formula at the minimum distances, d0 = 14: α_b = 16.8/(3·14) = 0.4
    // and k1 = 1.4·2.4 − 1.7 = 1.66, so 1.66·0.4·360·12·10/1.0 = 28684.8.
    EXPECT_NEAR(Stahlblech_Lochleibung(30, 12, 360, 0, 10, 1.0, nullptr, nullptr), 28684.8, 1e-6);
    EXPECT_NEAR(Blech_Lochdurchmesser(30, 0, 12), 14.0, 1e-12);
}

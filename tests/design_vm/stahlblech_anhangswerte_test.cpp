// A steel or aluminium plate is verified with the partial factors of the annex's steel
// and aluminium parts: a factor outside its range refuses the joint as one of the timber
// part's does, with the field named.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "app/ctext_convert.h"
#include "vm_fuge.h"
#include "design/vm_meldungen.h"

namespace {

constexpr int FK_4_6 = 23;

constexpr int S235 = 5;

// The annex's timber, steel and aluminium parts with their defaults, current for the life
// of the object.
struct Anhang {
    Ec5Teil ec5{true};
    Ec3Teil ec3{true};
    Ec9Teil ec9{true};
};

// A steel plate S235 of 10 mm on top of the fixture's panels (300 mm wide, two rows at
// e_x = 60 mm, 48 mm apart: a2 = 4 d of the bolts in the panels), fixed with M12 bolts of
// strength class 4.6 with washers of 44 mm; the self weight n_yy,k −20, n_xy,k 10, q_y,k
// 2, m_yy,k 0.3.
std::unique_ptr<FRAM52_DATA> Stahlblechfuge() {
    auto d = Fuge(STOSSTYP_BRETT_OBEN, MAT_STAHLBLECH, S235, 10.0, 300.0);
    d->stoss.a2 = 48.0;
    Verbindungsmittel(*d, VM_BOLZEN, 12.0, 120.0, 120.0, 44.0, 400.0);
    d->vm.guete = FK_4_6;
    d->vm.passbolzen = 0;
    d->vm.unterlegscheibe = 1;
    d->vm.d_scheibe = 44.0;
    Lastfall(*d, 0, -20.0, 10.0, 2.0, 0.3);
    return d;
}

std::string Utf8_Text(const char* core) { return CText_to_QString(core).toStdString(); }

}  // namespace

TEST(StahlblechAnhangswerte, EinTeilsicherheitsbeiwertVonStahlOderAluminiumAusserhalbSeinesBereichsLehntDieFugeAb) {
    // With the annex's own factors the plate is verified (both entries).
    {
        Anhang anhang;
        auto d = Stahlblechfuge();
        ASSERT_EQ(d->calculate(), 0);
        ASSERT_EQ(d->ergebnisse.size(), 2);
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Fall {
        void (*setzen)(Anhang&, double);
        double wert;
        const char* text;  // UTF-8
    };
    // γM0 divides the plate's yield strength, γM2 the bolt's tension: 0.01 made the plate
    // pass at a hundredth of its utilisation, −1 and NaN at 0.
    const Fall faelle[] = {
        {[](Anhang& a, double v) { a.ec3.teil().ec3_1.gamma_M0 = v; }, 0.01, "γM0 Stahl, Querschnittsversagen = 0.01"},
        {[](Anhang& a, double v) { a.ec3.teil().ec3_1.gamma_M0 = v; }, -1.0, "γM0 Stahl, Querschnittsversagen = -1.00"},
        {[](Anhang& a, double v) { a.ec3.teil().ec3_1.gamma_M0 = v; }, nan, "γM0 Stahl, Querschnittsversagen = nan"},
        {[](Anhang& a, double v) { a.ec3.teil().ec3_1.gamma_M2 = v; }, 0.01, "γM2 Stahl, Bruchversagen infolge Zug = 0.01"},
        {[](Anhang& a, double v) { a.ec3.teil().ec3_1.gamma_M2 = v; }, -1.0, "γM2 Stahl, Bruchversagen infolge Zug = -1.00"},
        {[](Anhang& a, double v) { a.ec3.teil().ec3_1.gamma_M0_acc = v; }, nan,
         "γM0 Stahl, außergewöhnliche Situation = nan"},
        {[](Anhang& a, double v) { a.ec9.teil().gamma_M0 = v; }, 0.5, "γM0 Aluminium, Querschnittsversagen = 0.50"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Anhang anhang;
        f.setzen(anhang, f.wert);
        auto d = Stahlblechfuge();
        EXPECT_EQ(d->calculate(), VM_ANHANGSWERT_UNZULAESSIG);
        EXPECT_TRUE(d->berechnet);
        EXPECT_TRUE(d->ergebnisse.isEmpty());
        EXPECT_EQ(d->code_verbindung, VM_ANHANGSWERT_UNZULAESSIG);
        EXPECT_EQ(d->code_stossbrett, VM_ANHANGSWERT_UNZULAESSIG);
        EXPECT_EQ(Utf8_Text(VM_Fehlertext(VM_ANHANGSWERT_UNZULAESSIG)),
                  std::string("Wert des nationalen Anhangs unzulässig: ") + f.text +
                      " liegt außerhalb des zulässigen Bereichs (mindestens 1.00)");
    }
}

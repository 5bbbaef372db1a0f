// The section and plan sketches of the joint in the input chapter.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalogues/mat_typ.h"
#include "fram52_report_fixture.h"
#include "grafic_fixture.h"
#include "grafo_plot.h"
#include "lqt_grafic.h"
#include "platform_record.h"

using grafictest::Lines_With;
using grafictest::Texts_Of;

namespace {

class Skizze : public grafictest::Grafic {
protected:
    void SetUp() override {
        Grafic::SetUp();
        platform::Clear_Recorded_Calls();
    }
    void TearDown() override {
        platform::Clear_Recorded_Calls();
        Grafic::TearDown();
    }
    std::string Schnitt(FRAM52_DATA& d) {
        d.Print_Schnitt_Skizze(list, &d.vm);
        return Records();
    }
    std::string Draufsicht(FRAM52_DATA& d) {
        d.Print_Draufsicht_Skizze(list);
        return Records();
    }
};

// A joint of two solid panels of the thicknesses and a board on top.
std::unique_ptr<FRAM52_DATA> Massiv(double t1, double t2, double b) {
    auto d = r3test::Stoss(0);
    d->platte1_art = d->platte2_art = 0;
    d->platte1_dicke = t1;
    d->platte2_dicke = t2;
    d->stoss.brett_breite = b;
    return d;
}

// The graphic blocks of a list file, from "#SHOWGRAFIC" to their end line " -1" (the
// heading records before them depend on the list writer's state of the file).
std::string Blocks(const std::string& bytes) {
    std::string out;
    size_t at = 0;
    while ((at = bytes.find("#SHOWGRAFIC", at)) != std::string::npos) {
        const size_t end = bytes.find("\n -1\n", at);
        out += bytes.substr(at, end == std::string::npos ? std::string::npos : end + 5 - at);
        if (end == std::string::npos) break;
        at = end;
    }
    return out;
}

// The texts of the dimension lengths (records 10) of a sketch.
std::vector<std::string> Laengen(const std::string& records) { return Texts_Of(records, " 10 "); }

} // namespace

TEST_F(Skizze, EveryConnectionTypeAsGoldenFile) {
    for (int typ = 0; typ <= 6; ++typ) {
        auto d = r3test::Stoss(typ);
        const std::string bytes = Schnitt(*d) + Draufsicht(*d);
        j7test::Expect_Golden_File(Blocks(bytes), std::string(J7_TEST_DATA_DIR) + "/sketch/typ_" + std::to_string(typ) + ".lqt");
        EXPECT_EQ(Lines_With(bytes, "#SHOWGRAFIC").size(), 2u) << typ;
        EXPECT_EQ(Lines_With(bytes, " -1").size(), 2u) << typ;
    }
}

TEST_F(Skizze, ScaleOfTheSectionExample) {
    // b = 200, T = 150, 15 x 10 cm: s = min(15 / 440, 8.8 / 330) = 0.0267: 1:30 is too
    // large (0.0333), 1:40 fits.
    auto d = Massiv(150, 150, 200);
    const std::string bytes = Schnitt(*d);
    EXPECT_NE(bytes.find("Schnitt Ma\xE1stab 1:40"), std::string::npos);
    // Block x from -1.1 X = -220 to 1.1 X + 1.2 / r = 268, y from -165 to 165 + 48,
    // times 1/40.
    EXPECT_NE(bytes.find("-5.500000 6.700000 -4.125000 5.325000\n"), std::string::npos);
}

TEST_F(Skizze, ShiftedPanelsGetTheLeftChain) {
    // 120 and 160 mm: panel 1 moves up by 20 so that the top faces line up; 2.4 cm less
    // width is available, and the left chain dimensions panel 1's 120 mm.
    auto d = Massiv(120, 160, 200);
    const std::string shifted = Schnitt(*d);
    auto e = Massiv(160, 160, 200);
    const std::string equal = Schnitt(*e);
    const auto l1 = Laengen(shifted), l2 = Laengen(equal);
    EXPECT_EQ(std::count(l1.begin(), l1.end(), "120"), 1);
    EXPECT_EQ(std::count(l2.begin(), l2.end(), "120"), 0);
    // Panel 1's top face at 20 + 60 = 80 is panel 2's top face at 80.
    EXPECT_EQ(l1.size(), l2.size() + 1);
}

TEST_F(Skizze, FastenerRowsAndTheTopChain) {
    // Three rows, s = 30, e = 40: left at -100, -70, -40, right at 100, 70, 40; with the
    // board edges -100, 0, 100 the chain reads 30 30 40 40 30 30.
    auto d = Massiv(150, 150, 200);
    d->stoss.reihen = 3;
    d->stoss.a2 = 30;
    d->stoss.rand = 40;
    const auto l = Laengen(Schnitt(*d));
    const std::vector<std::string> top(l.end() - 6, l.end());
    EXPECT_EQ(top, (std::vector<std::string>{"30", "30", "40", "40", "30", "30"}));
}

TEST_F(Skizze, AlternatingFastenersOfTheTwoSidedBoard) {
    auto d = r3test::Stoss(2);
    d->vm.unterlegscheibe = 0;
    d->erg_vm_beidseitig.anordnung = 0;
    const size_t beide = Lines_With(Schnitt(*d), " 18 5").size();
    d->erg_vm_beidseitig.anordnung = 1;
    const size_t wechselnd = Lines_With(Schnitt(*d), " 18 5").size();
    // Each fastener one shaft polygon of five points: four per row, then two.
    EXPECT_EQ(beide, 4u * d->stoss.reihen);
    EXPECT_EQ(wechselnd, 2u * d->stoss.reihen);
}

TEST_F(Skizze, NoScaleFitsTheSketchIsLeftOut) {
    auto d = Massiv(150, 150, 200);
    d->druck.schnitt_breite = 0.001;
    d->druck.grundriss_hoehe = 0.5;
    EXPECT_EQ(Schnitt(*d), "");
    EXPECT_EQ(Draufsicht(*d), "");
    const auto shown = platform::Recorded_Calls_Of("PrintMessage");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0].args.at(0).find("Ma\xE1stab f\x81r Darstellung in der Druckliste zu klein!"),
              std::string::npos);
}

TEST_F(Skizze, SolidAndUnlayeredPanelsTakeTheirEnteredThickness) {
    // A CLT panel whose user layup has no layer is drawn plain with the entered thickness.
    auto d = r3test::Stoss(0);
    d->platte1.benutzerdefiniert = 1;
    d->platte1.aufbau.n_schichten = 0;
    d->platte1_dicke = 100;
    const auto laengen = Laengen(Schnitt(*d));
    EXPECT_EQ(std::count(laengen.begin(), laengen.end(), "100"), 1);
    // An unknown connection type draws no sketch.
    d->stoss.stosstyp = 7;
    EXPECT_EQ(Schnitt(*d) + Draufsicht(*d), "");
}

TEST_F(Skizze, PlanHeadingsAndColumns) {
    auto d = r3test::Stoss(1);
    EXPECT_NE(Draufsicht(*d).find("Untersicht Ma\xE1stab"), std::string::npos);
    auto e = r3test::Stoss(6);
    const std::string plan = Draufsicht(*e);
    EXPECT_NE(plan.find("Draufsicht Ma\xE1stab"), std::string::npos);
}

// Partial factors of the failure modes, of connections and of a design method, the
// names of the design methods and the labels of the failure modes.
#include "versagensart.h"

#include <string>

#include <gtest/gtest.h>

#include "anhang_zustand.h"

namespace {

TEST(Versagensart, TeilsicherheitJedesModus) {
    AnhangZustand anhang(Anhang::Ohne);
    // No plastic hinge 1.3, one hinge 1.2, two hinges 1.1; 0, 30 and above have none.
    const double erwartet[32] = {
        -1.0,                              // 0
        1.3, 1.3, 1.3, 1.2, 1.2, 1.1,      // 1..6   (8.6) a..f
        1.3, 1.3, 1.2, 1.1,                // 7..10  (8.7) g..k
        1.3, 1.1,                          // 11..12 thin plate
        1.3, 1.2, 1.1,                     // 13..15 thick plate
        1.3, 1.2, 1.1,                     // 16..18 plate in the middle
        1.3, 1.1,                          // 19..20 thin outer plates
        1.3, 1.1,                          // 21..22 thick outer plates
        1.3, 1.1,                          // 23..24 outer plates between
        1.3, 1.1,                          // 25..26
        1.3, 1.2, 1.1,                     // 27..29 single-shear plate between
        -1.0, -1.0,                        // 30 aluminium bearing, 31
    };
    for (unsigned m = 0; m < 32; ++m) EXPECT_EQ(GammaM_Versagensart(m), erwartet[m]) << m;
    EXPECT_EQ(GammaM_Versagensart(1000u), -1.0);
}

TEST(Versagensart, TeilsicherheitMitUndOhneAnhang) {
    {
        AnhangZustand anhang(Anhang::Ohne);
        EXPECT_EQ(Get_GammaM_Verbindung(), 1.3);
        EXPECT_EQ(Get_GammaM_Stift(6, 1), 1.1);   // the mode's own factor
        EXPECT_EQ(Get_GammaM_Stift(3, 0), 1.3);
        EXPECT_EQ(Get_GammaM_Stift(30, 1), -1.0);
        EXPECT_EQ(Get_GammaM_Stift(0, 2), 1.0);   // design values: 1.0 before any mode test
        EXPECT_EQ(Get_GammaM_Stift(99, 2), 1.0);
    }
    {
        AnhangZustand anhang(Anhang::Mit);
        anhang.ec5().gamma_M_connections = 1.25;
        EXPECT_EQ(Get_GammaM_Verbindung(), 1.25);
        EXPECT_EQ(Get_GammaM_Stift(6, 1), 1.25);
        EXPECT_EQ(Get_GammaM_Stift(30, 0), 1.25);
        EXPECT_EQ(Get_GammaM_Stift(6, 2), 1.0);
    }
}

TEST(Versagensart, NamenDerVerfahren) {
    AnhangZustand anhang(Anhang::Mit);
    struct Fall {
        int verfahren, mit_regel;
        const char* name;
    } faelle[] = {
        {0, 0, "Vereinfachter Nachweis"},
        {0, 1, "Vereinfachter Nachweis nach NAD 8.2.1"},
        {1, 0, "Genauer Nachweis"},
        {1, 7, "Genauer Nachweis nach DIN EN 1995, 8.2.2"},
        {2, 0, "Bemessungswerte-Verfahren"},
        {2, 1, "Bemessungswerte-Verfahren"},
        {3, 1, ""},
        {-1, 0, ""},
    };
    for (const Fall& f : faelle) EXPECT_STREQ(Nachweisverfahren_Name(f.verfahren, f.mit_regel), f.name) << f.verfahren;
    // The empty name of an unknown method leaves the last name alone.
    const char* genau = Nachweisverfahren_Name(1, 0);
    Nachweisverfahren_Name(5, 0);
    EXPECT_STREQ(genau, "Genauer Nachweis");
}

TEST(Versagensart, GleichungslabelJedesModus) {
    // Letters without "i"; from 11 on the steel-plate modes count from "a" again.
    const char* buchstabe[31] = {nullptr, "a", "b", "c", "d", "e", "f", "g", "h", "j", "k",
                                 "a",     "b", "c", "d", "e", "f", "g", "h", "j", "k", "l",
                                 "m",     "n", "o", "p", "q", "r", "s", "t", nullptr};
    for (int m = 1; m < 30; ++m) {
        {
            AnhangZustand anhang(Anhang::Mit);
            EXPECT_EQ(std::string(Gleichung_Label(m)), std::string("Gl.(") + buchstabe[m] + ")") << m;
        }
        AnhangZustand anhang(Anhang::Ohne);
        EXPECT_EQ(std::string(Gleichung_Label(m)), "Gl.(" + std::to_string(m) + ")") << m;
    }
    for (const Anhang a : {Anhang::Ohne, Anhang::Mit}) {
        AnhangZustand anhang(a);
        EXPECT_STREQ(Gleichung_Label(30), "Alu-Lochleibungsspannung");
        // A presenter passes 0 after a simplified route; no mode gives no label.
        EXPECT_STREQ(Gleichung_Label(0), "");
        EXPECT_STREQ(Gleichung_Label(31), "");
        EXPECT_STREQ(Gleichung_Label(-4), "");
    }
}

} // namespace

// Layup designations and layer texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "clt/clt_access.h"
#include "clt/clt_designation.h"
#include "clt/clt_section.h"
#include "clt_test_layups.h"

using clt_test::Aufbau;

namespace {
// Bold on and off: the inline-code byte 0xCE with b and r.
const std::string B = "\xCE" "b";
const std::string R = "\xCE" "r";

int Zaehle(const std::string& text, const std::string& teil) {
    int n = 0;
    for (size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
    return n;
}
} // namespace

// 40/20/40 mm, x y x, all C24.
TEST(CltDesignation, OneGradeEndsWithTheFullMaterialName) {
    CLT_LAYUP a = Aufbau({{40, 0}, {20, 1}, {40, 0}});
    EXPECT_EQ(std::string(Bsph_Aufbau_Text(&a, 0, 1)), B + "40.0" + R + "-20.0-" + B + "40.0" + R + " Nadelvollholz C24");
    EXPECT_EQ(std::string(Bsph_Aufbau_Text(&a, 0, 0)), B + "40.0" + R + "-20.0-" + B + "40.0" + R);
    EXPECT_EQ(std::string(Bsph_Aufbau_Text(&a, 1, 0)), "40.0-" + B + "20.0" + R + "-40.0");
    EXPECT_EQ(std::string(Bsph_Aufbau_Text(&a, 2, 2)), "40.0-20.0-40.0");
    EXPECT_STREQ(Bsph_Aufbau_Text_Einfach(&a, 0, 1), "40.0-20.0-40.0 Nadelvollholz C24");
    EXPECT_STREQ(Bsph_Aufbau_Text_Einfach(&a, 1, 0), "40.0-20.0-40.0");
    CLT_LAYUP eine = Aufbau({{33.35, 1}});
    EXPECT_EQ(std::string(Bsph_Aufbau_Text(&eine, 1, 1)), B + "33.4" + R + " Nadelvollholz C24");
}

// Two grades of one type: a line break, the first full name, then the grade names.
// Two types: the full name of every layer.
TEST(CltDesignation, MixedGradesAndTypesOnASecondLine) {
    CLT_LAYUP a = Aufbau({{40, 0}, {20, 1, MAT_NADELHOLZ, 7}, {40, 0}});
    EXPECT_EQ(std::string(Bsph_Aufbau_Text(&a, 0, 1)),
              B + "40.0" + R + "-20.0-" + B + "40.0" + R + "\nNadelvollholz C24-C30-C24");
    EXPECT_STREQ(Bsph_Aufbau_Text_Einfach(&a, 0, 1), "40.0-20.0-40.0\nNadelvollholz C24-C30-C24");

    CLT_LAYUP b = Aufbau({{40, 0}, {20, 1, MAT_BSH_EC, 2}, {40, 0}});
    EXPECT_STREQ(Bsph_Aufbau_Text_Einfach(&b, 0, 1),
                 "40.0-20.0-40.0\nNadelvollholz C24-Brettschichtholz EC GL24h-Nadelvollholz C24");
}

// The names come from the material-name module for every material type: a layer of
// beech LVL glulam by its full name, and the LVL middle layer of the catalogue's Leno
// "80 plus" (a type without names of its own) as not defined.
TEST(CltDesignation, NamesOfOtherMaterialTypes) {
    CLT_LAYUP a = Aufbau({{40, 0}, {20, 1, MAT_BAUBUCHE_GL75, 0}, {40, 0}});
    EXPECT_STREQ(Bsph_Aufbau_Text_Einfach(&a, 0, 1),
                 "40.0-20.0-40.0\nNadelvollholz C24-Baubuche GL75 GL75 flachkant-Nadelvollholz C24");
    EXPECT_STREQ(Bsph_Schicht_Text(&a, 0, 1), "Baubuche GL75 GL75 flachkant, 20.0 mm, y-Richtung");

    const CLT_LAYUP* plus = Bsph_Get_Typ(0, 2);
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(std::string(Bsph_Aufbau_Text(plus, 0, 1)),
              B + "24.4" + R + "-31.2-" + B + "24.4" + R +
                  "\nNadelvollholz C24-nicht definiertes Material-Nadelvollholz C24");
}

TEST(CltDesignation, NullAndEmptyLayups) {
    EXPECT_STREQ(Bsph_Aufbau_Text(nullptr, 0, 1), "nicht definierter Typ");
    EXPECT_STREQ(Bsph_Aufbau_Text_Einfach(nullptr, 0, 1), "nicht definierter Typ");
    EXPECT_STREQ(Bsph_Schicht_Text(nullptr, 0, 0), "nicht definierter Typ");
    CLT_LAYUP leer = Aufbau({});
    EXPECT_STREQ(Bsph_Aufbau_Text(&leer, 0, 1), "");
}

// Each text has a buffer of its own; the next call of the same function overwrites it.
TEST(CltDesignation, EachFunctionHasItsOwnBuffer) {
    CLT_LAYUP a = Aufbau({{40, 0}, {20, 1}, {40, 0}});
    CLT_LAYUP b = Aufbau({{30, 0}, {30, 1}, {30, 0}});
    const char* markiert = Bsph_Aufbau_Text(&a, 0, 0);
    const char* einfach = Bsph_Aufbau_Text_Einfach(&b, 0, 0);
    const char* schicht = Bsph_Schicht_Text(&a, 0, 1);
    EXPECT_EQ(std::string(markiert), B + "40.0" + R + "-20.0-" + B + "40.0" + R);
    EXPECT_STREQ(einfach, "30.0-30.0-30.0");
    EXPECT_STREQ(schicht, "Nadelvollholz C24, 20.0 mm, y-Richtung");
}

// A layer running in the given direction is shown bold as x-Richtung; the others
// plain as y-Richtung.
TEST(CltDesignation, LayerTexts) {
    CLT_LAYUP a = Aufbau({{40, 0}, {20, 1, MAT_NADELHOLZ, 7}, {40, 0}});
    EXPECT_EQ(std::string(Bsph_Schicht_Text(&a, 0, 0)), B + "Nadelvollholz C24, 40.0 mm, x-Richtung" + R);
    EXPECT_STREQ(Bsph_Schicht_Text(&a, 0, 1), "Nadelvollholz C30, 20.0 mm, y-Richtung");
    // With the other cover-layer direction the roles swap.
    EXPECT_EQ(std::string(Bsph_Schicht_Text(&a, 1, 1)), B + "Nadelvollholz C30, 20.0 mm, x-Richtung" + R);
    EXPECT_STREQ(Bsph_Schicht_Text(&a, 1, 2), "Nadelvollholz C24, 40.0 mm, y-Richtung");
    EXPECT_STREQ(Bsph_Schicht_Text(&a, 0, 3), "nicht definierter Typ");
    EXPECT_STREQ(Bsph_Schicht_Text(&a, 0, -1), "nicht definierter Typ");
}

TEST(CltDesignation, SameGradeAndSameType) {
    struct Fall {
        CLT_LAYUP a;
        int gleiche_guete, gleicher_typ;
    };
    const Fall faelle[] = {
        {Aufbau({}), 1, 1},
        {Aufbau({{40, 0, MAT_BSH_EC, 3}}), 1, 1},
        {Aufbau({{40, 0}, {20, 1}, {40, 0}}), 1, 1},
        {Aufbau({{40, 0}, {20, 1}, {40, 0, MAT_NADELHOLZ, 9}}), 0, 1},
        {Aufbau({{40, 0}, {20, 1, MAT_FURNIERSCHICHTHOLZ, 5}, {40, 0}}), 0, 0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Bsph_Gleiche_Guete(&f.a), f.gleiche_guete);
        EXPECT_EQ(Bsph_Gleicher_Typ(&f.a), f.gleicher_typ);
    }
}

// Twenty layers of alternating materials with absurd thicknesses: the designation
// stays inside its buffer, every bold mark is closed, and the material names of all
// twenty layers are there. A damaged layer count reads no layer past the twentieth.
TEST(CltDesignation, LongDesignationsNeverOverrunTheirBuffers) {
    std::vector<clt_test::Lage> lagen;
    for (int i = 0; i < 20; ++i) lagen.push_back({i % 3 == 0 ? 1e300 : 123456.75, i % 2, i % 2 ? MAT_BSH_DIN : MAT_NADELHOLZ, i % 2 ? 7 : 11});
    CLT_LAYUP a = Aufbau(lagen);
    const std::string markiert = Bsph_Aufbau_Text(&a, 0, 1);
    EXPECT_LT(markiert.size(), static_cast<size_t>(BSPH_AUFBAU_TEXT_LAENGE));
    EXPECT_EQ(Zaehle(markiert, B), 10);
    EXPECT_EQ(Zaehle(markiert, R), 10);
    EXPECT_EQ(Zaehle(markiert, "Brettschichtholz DIN GL36c (BS18)"), 10);
    EXPECT_NE(markiert.find("\nNadelvollholz C50-"), std::string::npos);
    const std::string einfach = Bsph_Aufbau_Text_Einfach(&a, 0, 1);
    EXPECT_EQ(Zaehle(einfach, "Brettschichtholz DIN GL36c (BS18)"), 10);

    a.n_schichten = 1000;
    const std::string beschaedigt = Bsph_Aufbau_Text_Einfach(&a, 0, 0);
    EXPECT_EQ(Zaehle(beschaedigt, "-"), 19);
    EXPECT_STREQ(Bsph_Schicht_Text(&a, 0, 20), "nicht definierter Typ");
    const std::string schicht = Bsph_Schicht_Text(&a, 0, 0);
    EXPECT_LT(schicht.size(), static_cast<size_t>(BSPH_SCHICHT_TEXT_LAENGE));
    EXPECT_EQ(schicht.substr(0, 2), B);
    EXPECT_EQ(schicht.substr(schicht.size() - 2), R);
}

// The built-in CLT catalogue: stored contents, completion rules, build on first use.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "clt/clt_access.h"
#include "clt/clt_catalogue.h"
#include "nad/nad_parameter_set.h"

namespace {

const CLT_LAYUP& Produkt(int linie, int typ) {
    const CLT_LAYUP* a = Bsph_Get_Typ(linie, typ);
    if (a == nullptr) throw std::runtime_error("kein Produkt " + std::to_string(linie) + "/" + std::to_string(typ));
    return *a;
}

} // namespace

// Every line against its product count, layer count and three sums over its layers
// taken from the product list: Σ d, Σ d of the y layers, and Σ (typ+1)(i+1)·d·(1+richtung),
// which changes when a thickness or a direction moves to another layer or product.
TEST(CltCatalogue, HoldsEveryProductAndLayer) {
    struct Linie {
        int linie, produkte, schichten;
        double summe_d, summe_y, gewichtet;
    };
    const Linie soll[] = {
        { 0, 27, 159, 4752.6, 1488.233333333, 459165.5},
        { 1, 18,  76, 2280.0, 810.0, 99690.0},
        { 2, 17,  99, 3365.0, 1205.0, 207230.0},
        { 3, 27, 135, 4149.0, 1427.0, 366567.0},
        { 4, 15,  69, 2350.0, 800.0, 100940.0},
        { 5, 15,  69, 2350.0, 800.0, 100940.0},
        { 6, 31, 167, 5280.0, 1670.0, 504470.0},
        { 7, 14,  56, 1540.0, 510.0, 48330.0},
        { 8, 13,  63, 2130.0, 810.0, 92280.0},
        { 9, 29, 159, 5110.0, 1530.0, 481130.0},
        {10,  9,  35, 970.0, 330.0, 19680.0},
        {11, 21, 115, 3750.0, 1190.0, 252880.0},
        {12, 20, 111, 3610.0, 990.0, 226760.0},
        {13, 27, 161, 5410.0, 1900.0, 501980.0},
        {14, 16,  80, 2630.0, 810.0, 128380.0},
        {15, 17, 111, 4040.0, 1400.0, 232480.0},
        {16,  9,  49, 1820.0, 540.0, 51200.0},
        {17, 27, 150, 4810.0, 1570.0, 404500.0},
        {18, 50, 268, 8649.0, 3489.0, 1344688.0},
        {19, 11,  45, 1350.0, 470.0, 36520.0},
        {20, 28, 172, 5650.0, 1750.0, 559540.0},
        {21, 34, 212, 7100.0, 2310.0, 886570.0},
        {22, 16,  88, 2530.0, 670.0, 124060.0},
        {23, 16,  88, 2530.0, 670.0, 124060.0},
    };
    int produkte = 0, schichten = 0;
    for (const Linie& s : soll) {
        const CLT_LINE* l = Bsph_Get_Hersteller(s.linie);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->linie, s.linie);
        EXPECT_EQ(l->anzahl_typen, s.produkte) << "Linie " << s.linie;
        int n = 0;
        double summe_d = 0, summe_y = 0, gewichtet = 0;
        for (int t = 0; t < l->anzahl_typen; ++t) {
            const CLT_LAYUP& a = l->typen[t];
            EXPECT_EQ(a.linie, s.linie);
            EXPECT_EQ(a.typ, t);
            for (int i = 0; i < a.n_schichten; ++i) {
                const CLT_LAYER& lage = a.schicht[i];
                ASSERT_TRUE(lage.richtung == 0 || lage.richtung == 1);
                ++n;
                summe_d += lage.d;
                if (lage.richtung == 1) summe_y += lage.d;
                gewichtet += (t + 1) * (i + 1) * lage.d * (1 + lage.richtung);
            }
            // Layers beyond the count and products beyond the line's count stay zero.
            for (int i = a.n_schichten; i < CLT_MAX_SCHICHTEN; ++i) EXPECT_EQ(a.schicht[i].d, 0.0);
        }
        for (int t = l->anzahl_typen; t < BSPH_MAX_TYPEN; ++t) EXPECT_EQ(l->typen[t].name[0], '\0');
        EXPECT_EQ(n, s.schichten) << "Linie " << s.linie;
        EXPECT_NEAR(summe_d, s.summe_d, 1e-6) << "Linie " << s.linie;
        EXPECT_NEAR(summe_y, s.summe_y, 1e-6) << "Linie " << s.linie;
        EXPECT_NEAR(gewichtet, s.gewichtet, 1e-4) << "Linie " << s.linie;
        produkte += l->anzahl_typen;
        schichten += n;
    }
    EXPECT_EQ(produkte, 507);
    EXPECT_EQ(schichten, 2737);
    EXPECT_EQ(Bsph_Get_Hersteller(18)->anzahl_typen, BSPH_MAX_TYPEN);
}

// Line headers: names (ß as byte 0xE1), factors and thickness ranges.
TEST(CltCatalogue, LineHeaders) {
    struct Kopf {
        int linie;
        const char* name;
        double faktor, d_min, d_max;
    };
    const Kopf soll[] = {
        {0, "Leno", 1.0, 80, 220},
        {4, "Binderholz BBS 125", 1.1, 80, 260},
        {8, "best wood", 1.05, 40, 300},
        {12, "MMcrosslam", 1.0 / 1.025, 80, 260},
        {13, "Hasslacher CL26 Gro\xE1" "f", 1.0 / 1.025, 80, 260},
        {15, "Hasslacher CL36 Gro\xE1" "f", 1.0 / 1.025, 80, 260},
        {18, "Ziegler", 1.0, 40, 300},
        {23, "Binderholz BBS 2 XL", 1.1, 80, 260},
    };
    for (const Kopf& k : soll) {
        const CLT_LINE* l = Bsph_Get_Hersteller(k.linie);
        EXPECT_STREQ(l->name, k.name);
        EXPECT_EQ(l->linien_faktor, k.faktor);
        EXPECT_EQ(l->dicke_min, k.d_min);
        EXPECT_EQ(l->dicke_max, k.d_max);
    }
    // The range is carried as given even where products lie outside it.
    EXPECT_NEAR(Produkt(0, 26).dicke, 308.7, 1e-9);
}

// Values stored alike in every product, and the products that differ.
TEST(CltCatalogue, StoredValuesAndTheirExceptions) {
    for (int linie = 0; linie < BSPH_LINIEN_ANZAHL; ++linie) {
        const CLT_LINE* l = Bsph_Get_Hersteller(linie);
        for (int t = 0; t < l->anzahl_typen; ++t) {
            const CLT_LAYUP& a = l->typen[t];
            EXPECT_EQ(a.schmal_verleimt, 0);
            EXPECT_EQ(a.reserve_int, 0);
            EXPECT_EQ(a.reserve_double, 0.0);
            EXPECT_EQ(a.g_r, 50000.0);
            const bool f_tor_2 = linie == 4 || linie == 5 || linie == 6 || linie == 7 || linie == 22 || linie == 23;
            const double f_tor = (linie == 17 && t == 12) ? 3.7 : (f_tor_2 ? 2.0 : 2.5);
            EXPECT_EQ(a.f_tor, f_tor) << linie << "/" << t;
            for (int i = 0; i < a.n_schichten; ++i) {
                const CLT_LAYER& s = a.schicht[i];
                const bool leno_plus = linie == 0 && (t == 2 || t == 7) && i == 1;
                const bool leer = linie == 12 && t == 18 && i == 8;
                const bool rand_c40 = (linie == 15 || linie == 16) && (i == 0 || i == a.n_schichten - 1);
                EXPECT_EQ(s.mat_typ, leno_plus ? MAT_FURNIERSCHICHTHOLZ : MAT_NADELHOLZ);
                EXPECT_EQ(s.mat_guete, leer ? 0 : rand_c40 ? 9 : 5) << linie << "/" << t << "/" << i;
            }
        }
    }
    EXPECT_STREQ(Produkt(17, 12).name, "CLT 180/5s");
    EXPECT_STREQ(Produkt(0, 2).name, "80 plus");
    EXPECT_STREQ(Produkt(0, 7).name, "100 plus");

    // Layer factors: 0 for the last layer of five products, 2.0 for the eighth of four.
    struct Faktor {
        int linie, typ;
        const char* name;
        int schicht;
        double faktor;
    };
    const Faktor faktoren[] = {
        {0, 11, "150", 4, 0.0},       {0, 25, "300", 8, 0.0},       {0, 26, "310", 8, 0.0},
        {9, 27, "300 9s", 8, 0.0},    {9, 28, "320 9s", 8, 0.0},    {20, 24, "280/9s-2", 7, 2.0},
        {20, 25, "320/9s-2", 7, 2.0}, {20, 26, "340/9s-2", 7, 2.0}, {20, 27, "360/9s-2", 7, 2.0},
    };
    int abweichend = 0;
    for (const Faktor& f : faktoren) {
        EXPECT_STREQ(Produkt(f.linie, f.typ).name, f.name);
        EXPECT_EQ(Produkt(f.linie, f.typ).schicht[f.schicht].faktor, f.faktor);
    }
    for (int linie = 0; linie < BSPH_LINIEN_ANZAHL; ++linie)
        for (int t = 0; t < Bsph_Linie_Anzahl(linie); ++t)
            for (int i = 0; i < Produkt(linie, t).n_schichten; ++i)
                if (Produkt(linie, t).schicht[i].faktor != 1.0) ++abweichend;
    EXPECT_EQ(abweichend, 9);

    // Products whose name and layers do not match are held as listed.
    EXPECT_EQ(Produkt(12, 18).n_schichten, 9);
    EXPECT_EQ(Produkt(12, 18).schicht[8].d, 0.0);
    EXPECT_DOUBLE_EQ(Produkt(12, 18).dicke, 280.0);
    EXPECT_EQ(Produkt(20, 22).n_schichten, 8);
    EXPECT_DOUBLE_EQ(Produkt(20, 22).dicke, 300.0);
    EXPECT_STREQ(Produkt(11, 20).name, "L300 8s-2");
    EXPECT_DOUBLE_EQ(Produkt(11, 20).dicke, 320.0);
    EXPECT_STREQ(Produkt(17, 26).name, "CLT 280/7ss");
    EXPECT_EQ(Produkt(17, 26).n_schichten, 8);
    EXPECT_STREQ(Produkt(18, 13).name, "CLT 120b/5s");
    EXPECT_DOUBLE_EQ(Produkt(18, 13).dicke, 130.0);
    EXPECT_DOUBLE_EQ(Produkt(18, 5).dicke, 99.0);
    EXPECT_STREQ(Produkt(22, 4).name, "BBS 2 125 120/3s");
    EXPECT_EQ(Produkt(22, 4).n_schichten, 5);
    EXPECT_DOUBLE_EQ(Produkt(22, 8).dicke, 160.0);
    EXPECT_NEAR(Produkt(0, 0).dicke, 69.9, 1e-9);
    EXPECT_DOUBLE_EQ(Produkt(0, 5).schicht[0].d, 100.0 / 3.0);
}

// Leno: rule A for f_v, 0.85 rolling shear up to 115.01 mm, else the stored 0.7.
//   "70" (23.3 x y x): min(2.5·2·2·185²/(6·69.9·185) = 4.4111, 8·23.3/69.9 = 2.6667, 3.5)
//   "120" (5 × 24): min(5.1389, 8·48/120 = 3.2, 3.5) = 3.2
//   "90-4L" (22.5 x y y x): min(5.1389, 8·45/90 = 4, 3.5) = 3.5
//   Leno 2 "100 3s" (30-40-30): min(2.5·2·2·185/600 = 3.0833, 3.2, 3.5)
TEST(CltCatalogue, LenoShearRules) {
    const CLT_LAYUP& l70 = Produkt(0, 0);
    EXPECT_NEAR(l70.f_v, 8.0 * 23.3 / 69.9, 1e-12);
    EXPECT_EQ(l70.f_r, 0.85);
    EXPECT_EQ(l70.klebstoff, 1);
    EXPECT_EQ(l70.beta, 0.7);
    EXPECT_EQ(l70.g_r, 50000.0);
    for (double b : l70.breite) EXPECT_EQ(b, 185.0);
    EXPECT_NEAR(Produkt(0, 8).f_v, 3.2, 1e-12);
    EXPECT_EQ(Produkt(0, 8).f_r, 0.7);
    EXPECT_EQ(Produkt(0, 4).f_v, 3.5);
    EXPECT_EQ(Produkt(0, 7).f_r, 0.85);  // "100 plus", 100 mm
    EXPECT_NEAR(Produkt(9, 5).f_v, 2.5 * 2 * 2 * 185.0 / 600.0, 1e-12);
    EXPECT_EQ(Produkt(9, 8).f_r, 0.7);   // Leno 2 "120 3s"
    EXPECT_EQ(Produkt(9, 7).f_r, 0.85);  // Leno 2 "100 5s"
    // Looked-up layer values stay (C24: E 11000, f_m 24 N/mm²).
    EXPECT_EQ(l70.schicht[0].e_modul, 11000000.0);
    EXPECT_EQ(l70.schicht[0].f_m, 24000.0);
}

// Merkle: stored f_v, rolling shear by the thickest layer: g(30) = 1.1 − 0.1·10/20 = 1.05;
// g(40) = 1.0; 50 mm layers (above 40) give 1.0.
TEST(CltCatalogue, MerkleRollingShearByLayerThickness) {
    EXPECT_EQ(Produkt(2, 0).f_v, 2.2);
    EXPECT_NEAR(Produkt(2, 0).f_r, 1.05, 1e-12);
    EXPECT_EQ(Produkt(2, 1).f_v, 1.6);
    EXPECT_NEAR(Produkt(2, 1).f_r, 1.0, 1e-12);
    EXPECT_NEAR(Produkt(2, 3).f_r, 1.0, 1e-12);
    EXPECT_NEAR(Produkt(2, 10).f_r, 1.0, 1e-12);   // "235/7s": 40 and 25 mm → min(1.0, 1.075)
    EXPECT_NEAR(Produkt(2, 4).f_r, 1.05, 1e-12);   // "130/5s": 30 and 20 mm → min(1.05, 1.1)
    EXPECT_EQ(Produkt(2, 0).klebstoff, 1);
}

// best wood: E 12000, f_t 14.15, f_m = 24·min(0.975 + 0.025 n, 1.2), rule B, f_r 1.1,
// widths 4 × the thinnest layer.
//   "CLT 60/3s": f_m 25.2; f_v = min(8·20/60 = 2.6667, 4.0, 370·1·(5/12)/60 = 2.5694)
//   "CLT 280/7s": f_m 27.6; k = 5 (layers 0..4 all change direction); 370·5·(5/12)/280 = 2.7530
TEST(CltCatalogue, BestWoodRules) {
    const CLT_LAYUP& a = Produkt(8, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(a.schicht[i].f_m, 25200.0, 1e-9);
        EXPECT_EQ(a.schicht[i].e_modul, 12000000.0);
        EXPECT_EQ(a.schicht[i].f_t, 14150.0);
    }
    EXPECT_NEAR(a.f_v, 370.0 * 5.0 / 12.0 / 60.0, 1e-12);
    EXPECT_EQ(a.f_r, 1.1);
    for (double b : a.breite) EXPECT_EQ(b, 80.0);
    const CLT_LAYUP& b = Produkt(8, 12);
    EXPECT_NEAR(b.schicht[3].f_m, 27600.0, 1e-9);
    EXPECT_NEAR(b.f_v, 370.0 * 5.0 * 5.0 / 12.0 / 280.0, 1e-12);
    EXPECT_NEAR(b.f_v, 2.7530, 5e-5);
    // "CLT 220/7s" 40-40-20-20-20-40-40 alternating: dicke_y = 100, k = 5;
    // min(8·100/220 = 3.6364, 4.0, 370·5·(5/12)/220 = 3.5038)
    EXPECT_NEAR(Produkt(8, 9).f_v, 370.0 * 5.0 * 5.0 / 12.0 / 220.0, 1e-12);
    // "CLT 140/5s" 40-20-20-20-40: k = 3, min(8·40/140 = 2.2857, 4.0, 370·3·(5/12)/140 = 3.3036)
    EXPECT_NEAR(Produkt(8, 5).f_v, 8.0 * 40.0 / 140.0, 1e-12);
    EXPECT_EQ(Produkt(8, 9).beta, 0.7);
}

// The f_m rules by layer count.
TEST(CltCatalogue, BendingStrengthByLayerCount) {
    struct Fall {
        int linie, typ;
        double f_m;  // kN/m²
    };
    const Fall faelle[] = {
        {1, 0, 24000.0 * 1.075},   // Derix 3 layers
        {1, 7, 24000.0 * 1.125},   // 5 layers
        {21, 16, 24000.0 * 1.175}, // Derix L 7 layers
        {21, 33, 24000.0 * 1.2},   // 11 layers: capped
        {21, 20, 24000.0 * 1.2},   // 9 layers
        {3, 0, 24000.0 * 1.075},   // Decker 3 layers
        {3, 10, 24000.0 * 1.1},    // 5 layers: capped at 1.1
        {10, 0, 26400.0 / 1.025},  // Stora Enso C 3 layers: 25.756 N/mm²
        {10, 5, 26400.0},          // 5 layers
        {11, 12, 26400.0},         // Stora Enso L 7 layers
        {12, 0, 26400.0 / 1.025},  // MMcrosslam
        {13, 0, 26400.0 / 1.025},  // Hasslacher CL26
        {14, 5, 26400.0},
        {15, 0, 36000.0 / 1.025},  // Hasslacher CL36 "120 3s": 35.122 N/mm²
        {15, 1, 36000.0},          // "140 5s"
        {4, 0, 18000.0},           // Binderholz: constant
        {6, 0, 24000.0},           // KLH
        {17, 0, 24000.0},          // Pfeifer
        {18, 0, 24000.0},          // Ziegler
    };
    for (const Fall& f : faelle) {
        const CLT_LAYUP& a = Produkt(f.linie, f.typ);
        for (int i = 0; i < a.n_schichten; ++i)
            EXPECT_NEAR(a.schicht[i].f_m, f.f_m, 1e-9) << f.linie << "/" << f.typ << "/" << i;
    }
}

// Constant product and layer values per line (strengths N/mm², layer values kN/m²).
TEST(CltCatalogue, LineConstants) {
    struct Fall {
        int linie, typ, klebstoff;
        double beta, f_v, f_r, e_modul, g_modul, f_t, f_c;  // 0: looked up (C24)
    };
    const Fall faelle[] = {
        {1, 0, 1, 0.7, 2.7, 1.0, 0, 0, 0, 0},
        {21, 24, 1, 0.7, 2.1, 1.0, 0, 0, 0, 0},
        {3, 0, 0, 0.8, 8.0 * 20.0 / 66.0, 1.0, 0, 0, 0, 0},
        {4, 0, 0, 0.9, 2.0, 1.0, 12000, 0, 10.15, 21},
        {22, 0, 0, 0.9, 2.0, 1.0, 12000, 0, 10.15, 21},
        {5, 0, 0, 0.9, 2.0, 1.0, 12000, 0, 14.15, 24},
        {23, 15, 0, 0.9, 2.0, 1.0, 12000, 0, 14.15, 24},
        {6, 3, 0, 0.9, 2.7, 1.2, 12000, 690, 16.5, 24},
        {7, 13, 0, 0.9, 2.7, 1.2, 12000, 690, 16.5, 24},
        {10, 0, 0, 0.9, 2.7, 1.25, 12000, 690, 14, 21},
        {11, 20, 0, 0.9, 2.7, 1.25, 12000, 690, 14, 21},
        {12, 0, 0, 0.9, 4.0, 1.1, 12000, 650, 12, 21},
        {13, 0, 0, 0.8, 4.0, 1.5, 11800, 690, 14, 21},
        {14, 0, 0, 0.8, 4.0, 1.5, 11800, 690, 14, 21},
        {15, 0, 0, 0.8, 4.0, 1.5, 14700, 690, 19.5, 24.5},
        {16, 8, 0, 0.8, 4.0, 1.5, 14700, 690, 19.5, 24.5},
        {17, 0, 0, 0.7, 3.5, 1.3, 11000, 0, 14.5, 21},
        {18, 0, 0, 1.0, 4.0, 0.9, 11600, 690, 14.5, 21},
        {19, 0, 0, 1.0, 4.0, 0.9, 11600, 690, 14.5, 21},
        {20, 0, 0, 1.0, 4.0, 0.9, 11600, 690, 14.5, 21},
    };
    for (const Fall& f : faelle) {
        const CLT_LAYUP& a = Produkt(f.linie, f.typ);
        SCOPED_TRACE(std::to_string(f.linie) + "/" + std::to_string(f.typ));
        EXPECT_EQ(a.klebstoff, f.klebstoff);
        EXPECT_EQ(a.beta, f.beta);
        EXPECT_NEAR(a.f_v, f.f_v, 1e-12);
        EXPECT_EQ(a.f_r, f.f_r);
        for (int i = 0; i < a.n_schichten; ++i) {
            const CLT_LAYER& s = a.schicht[i];
            EXPECT_EQ(s.e_modul, f.e_modul > 0 ? f.e_modul * 1000.0 : 11000000.0);
            EXPECT_EQ(s.g_modul, f.g_modul > 0 ? f.g_modul * 1000.0 : 690000.0);
            if (f.f_t > 0) { EXPECT_EQ(s.f_t, f.f_t * 1000.0); }
            if (f.f_c > 0) { EXPECT_EQ(s.f_c, f.f_c * 1000.0); }
            // Never replaced: f_c,90 keeps the looked-up value of the layer's grade (C24 2.5, C40 2.9).
            EXPECT_EQ(s.f_c90, s.mat_guete == 9 ? 2900.0 : 2500.0);
        }
    }
}

// Widths of the lines with the width rule: 4 × the thinnest layer.
TEST(CltCatalogue, WidthRule) {
    for (double b : Produkt(18, 5).breite) EXPECT_EQ(b, 132.0);   // Ziegler "CLT 100c/3s", 33 mm
    for (double b : Produkt(18, 17).breite) EXPECT_EQ(b, 112.0);  // "CLT 140d/5s", 28 mm
    for (double b : Produkt(17, 0).breite) EXPECT_EQ(b, 80.0);    // Pfeifer "CLT 60/3s"
    for (double b : Produkt(20, 27).breite) EXPECT_EQ(b, 160.0);  // Theurl "360/9s-2"
    for (double b : Produkt(6, 0).breite) EXPECT_EQ(b, 185.0);    // KLH keeps the stored widths
}

// Section values of a completed product: KLH "KLH 3s 90 DL" 30/30/30 x y x with E 12000
// and G 690 N/mm², g_r 50000: Σ G·t = 690·90·0.25 = 15525; centroids 45 mm; the shear
// factors from the two passes (the first at 11550 N/mm²) are 0.16052 and 0.75565.
TEST(CltCatalogue, SectionValuesOfAProduct) {
    const CLT_LAYUP& a = Produkt(6, 3);
    EXPECT_STREQ(a.name, "KLH 3s 90 DL");
    EXPECT_DOUBLE_EQ(a.sum_gt, 15525.0);
    EXPECT_DOUBLE_EQ(a.dicke_x, 60.0);
    EXPECT_DOUBLE_EQ(a.dicke_y, 30.0);
    EXPECT_DOUBLE_EQ(a.zs_x, 45.0);
    EXPECT_DOUBLE_EQ(a.zs_y, 45.0);
    EXPECT_DOUBLE_EQ(a.schicht[0].abstand, 30.0);
    EXPECT_NEAR(a.kappa_x, 0.160525, 5e-6);
    EXPECT_NEAR(a.kappa_y, 0.755654, 5e-6);
    EXPECT_NEAR(a.schicht[2].s_x[0], 0.0, 1e-12);
    EXPECT_NEAR(a.schicht[1].s_x[0], -12000.0 * 0.03 * 0.03, 1e-12);
}

// Nothing is built before the first access; the first accessor builds all 24 lines
// once, later calls do not rebuild, and a direct rebuild gives identical records.
TEST(CltCatalogue, BuiltOnceOnFirstAccessAndRebuiltIdentically) {
    EXPECT_EQ(Bsph_Katalog_Erstellt(), 0);
    for (int i = 0; i < BSPH_LINIEN_ANZAHL; ++i) {
        EXPECT_EQ(Bsph_Linien[i]->anzahl_typen, 0);
        EXPECT_EQ(Bsph_Linien[i]->name[0], '\0');
    }
    ASSERT_NE(Bsph_Get_Typ(3, 1), nullptr);
    EXPECT_EQ(Bsph_Katalog_Erstellt(), 1);
    EXPECT_EQ(Bsph_Linien[23]->anzahl_typen, 16);

    // A later accessor call keeps what the records hold: nothing is rebuilt.
    Bsph_Get_Typ(3, 1)->schicht[0].abstand = 999.0;
    Bsph_Hersteller_Name(5);
    Bsph_Katalog_Init_If_Needed();
    EXPECT_EQ(Bsph_Get_Typ(3, 1)->schicht[0].abstand, 999.0);

    Bsph_Katalog_Init();
    auto erste = std::make_unique<CLT_LINE[]>(BSPH_LINIEN_ANZAHL);
    for (int i = 0; i < BSPH_LINIEN_ANZAHL; ++i) std::memcpy(static_cast<void*>(&erste[i]), Bsph_Linien[i], sizeof(CLT_LINE));
    Bsph_Katalog_Init();
    for (int i = 0; i < BSPH_LINIEN_ANZAHL; ++i)
        EXPECT_EQ(std::memcmp(&erste[i], Bsph_Linien[i], sizeof(CLT_LINE)), 0) << "Linie " << i;
    EXPECT_NE(Bsph_Get_Typ(3, 1)->schicht[0].abstand, 999.0);
}

// The layers take the timber values of the annex state at the time of the build: with a
// national-annex EC5 part current, C24 follows EN 338:2016 (f_t,0 14.5, f_v 4.0 N/mm²),
// without one the alternative table (14 and 2.0). Lines that replace f_t are not affected.
TEST(CltCatalogue, LayerValuesFollowTheAnnexStateOfTheBuild) {
    // The cases after this one find the catalogue built as without an annex.
    struct Without_Annex {
        ~Without_Annex() {
            Act_NAD_EC5 = nullptr;
            Bsph_Katalog_Init();
        }
    } without_annex;
    Bsph_Katalog_Init();
    EXPECT_EQ(Produkt(0, 0).schicht[0].f_t, 14000.0);
    EXPECT_EQ(Produkt(0, 0).schicht[0].f_v, 2000.0);
    Act_NAD_EC5 = NAD_Get_EC5();
    Bsph_Katalog_Init();
    EXPECT_EQ(Produkt(0, 0).schicht[0].f_t, 14500.0);
    EXPECT_EQ(Produkt(0, 0).schicht[0].f_v, 4000.0);
    EXPECT_EQ(Produkt(1, 0).schicht[0].f_m, 24000.0 * 1.075);
    EXPECT_EQ(Produkt(4, 0).schicht[0].f_t, 10150.0);
}

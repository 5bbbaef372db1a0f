#include "clt/clt_catalogue.h"

#include <algorithm>
#include <cstring>

#include "clt/clt_section.h"

namespace {

CLT_LINE g_linien[BSPH_LINIEN_ANZAHL];
int g_erstellt = 0;

constexpr MAT_GUETE kC24 = 5;
constexpr double kBrettbreite = 185.0;       // mm, stored in every product
constexpr double kRollschubmodul = 50000.0;  // kN/m², every product
constexpr double kLenoDickeGrenze = 115.01;  // mm: up to it the higher rolling shear strength
// Catalogue layers take their strengths for service class 2.
constexpr int kKatalogNkl = 2;

void Copy_Name(char* ziel, const char* quelle) {
    std::strncpy(ziel, quelle, CLT_NAME_LAENGE - 1);
    ziel[CLT_NAME_LAENGE - 1] = '\0';
}

// The stored contents of one product, before completion.
void Produkt_Fuellen(const BSPH_LINIEN_DATEN& ld, int linie, int typ, CLT_LAYUP* a) {
    const BSPH_KATALOG_PRODUKT& p = ld.produkte[typ];
    Copy_Name(a->name, p.name);
    a->linie = linie;
    a->typ = typ;
    a->n_schichten = p.n_schichten;
    a->schmal_verleimt = 0;
    a->reserve_int = 0;
    for (double& b : a->breite) b = kBrettbreite;
    a->f_v = p.f_v;
    a->f_r = ld.f_r_gespeichert;
    a->f_tor = ld.f_tor;
    for (int i = 0; i < p.n_schichten; ++i) {
        CLT_LAYER& s = a->schicht[i];
        s.mat_typ = MAT_NADELHOLZ;
        s.mat_guete = (i == 0 || i == p.n_schichten - 1) ? ld.rand_guete : kC24;
        s.richtung = p.richtung[i];
        s.d = p.d[i];
        s.faktor = 1.0;
    }
}

void Ausnahmen_Anwenden(int linie, CLT_LINE* l) {
    for (int k = 0; k < Bsph_Schicht_Ausnahmen_Anzahl; ++k) {
        const BSPH_SCHICHT_AUSNAHME& x = Bsph_Schicht_Ausnahmen[k];
        if (x.linie != linie) continue;
        CLT_LAYER& s = l->typen[x.typ].schicht[x.schicht];
        s.mat_typ = x.mat_typ;
        s.mat_guete = x.mat_guete;
        s.faktor = x.faktor;
    }
    for (int k = 0; k < Bsph_Ftor_Ausnahmen_Anzahl; ++k) {
        const BSPH_FTOR_AUSNAHME& x = Bsph_Ftor_Ausnahmen[k];
        if (x.linie == linie) l->typen[x.typ].f_tor = x.f_tor;
    }
}

// Rolling shear strength of a Merkle layer by its thickness (N/mm²).
double Merkle_Rollschub(double d) {
    if (d < 20.0) return 1.1;
    if (d <= 40.0) return 1.1 - 0.1 * (d - 20.0) / 20.0;
    return 1.0;
}

// Layer values of the line: looked up, then the line's own values and f_m rule.
void Schicht_Vervollstaendigen(const BSPH_LINIEN_DATEN& ld, int n, CLT_LAYER* s) {
    Bsph_Schicht_Werte(s, kKatalogNkl);
    if (ld.e_modul > 0.0) s->e_modul = ld.e_modul * 1000.0;
    if (ld.g_modul > 0.0) s->g_modul = ld.g_modul * 1000.0;
    if (ld.f_m > 0.0) s->f_m = ld.f_m * 1000.0;
    if (ld.f_t > 0.0) s->f_t = ld.f_t * 1000.0;
    if (ld.f_c > 0.0) s->f_c = ld.f_c * 1000.0;
    switch (ld.fm_regel) {
    case BSPH_FM_REGEL::NACHGESCHLAGEN: break;
    case BSPH_FM_REGEL::MAL_MIN: s->f_m *= std::min(1.0 + 0.025 * n, ld.fm_wert); break;
    case BSPH_FM_REGEL::BEST_WOOD: s->f_m = ld.fm_wert * std::min(0.975 + 0.025 * n, 1.2) * 1000.0; break;
    case BSPH_FM_REGEL::DURCH_MAX: s->f_m = ld.fm_wert / std::max(1.1 - 0.025 * n, 1.0) * 1000.0; break;
    }
}

// Shear strength from the widths and the thickness sums of the two directions.
double Regel_A(const CLT_LAYUP* a, double c) {
    const int n = a->n_schichten;
    const double b1 = a->breite[0], b2 = a->breite[1];
    const double breiten = 2.5 * (n - 1) * (b1 * b1 + b2 * b2) / (6.0 * c * std::max(b1, b2));
    const double dicken = 8.0 * std::min(a->dicke_x, a->dicke_y) / c;
    return std::min(std::min(breiten, dicken), 3.5);
}

// Shear strength from the thickness sums and the number of direction changes among the
// layers 0 .. n−3 (layer 0 always counts).
double Regel_B(const CLT_LAYUP* a, double c) {
    int k = 0;
    for (int i = 0; i <= a->n_schichten - 3; ++i)
        if (i == 0 || a->schicht[i].richtung != a->schicht[i - 1].richtung) ++k;
    const double dicken = 8.0 * std::min(a->dicke_x, a->dicke_y) / c;
    return std::min(std::min(dicken, 4.0), 370.0 * k * (5.0 / 12.0) / c);
}

// Completes one stored product with its line's rules and its section values.
void Produkt_Vervollstaendigen(const BSPH_LINIEN_DATEN& ld, CLT_LAYUP* a) {
    const int n = a->n_schichten;

    a->klebstoff = ld.klebstoff;
    a->beta = ld.beta;
    if (ld.fr_regel == BSPH_FR_REGEL::MERKLE) a->f_r = 1.1;
    if (ld.fr_regel == BSPH_FR_REGEL::BEST_WOOD) a->f_r = 1.4;

    for (int i = 0; i < n; ++i) {
        CLT_LAYER& s = a->schicht[i];
        Schicht_Vervollstaendigen(ld, n, &s);
        if (ld.fr_regel == BSPH_FR_REGEL::MERKLE) a->f_r = std::min(a->f_r, Merkle_Rollschub(s.d));
        if (ld.fr_regel == BSPH_FR_REGEL::BEST_WOOD) a->f_r = std::min(a->f_r, 1.1);
    }

    a->g_r = kRollschubmodul;
    if (ld.fv_regel == BSPH_FV_REGEL::KONSTANT) a->f_v = ld.fv_wert;
    if (ld.fr_regel == BSPH_FR_REGEL::KONSTANT) a->f_r = ld.fr_wert;

    if (n > 0) {
        a->sum_gt = Bsph_Sum_GT(a);
        a->dicke_x = Bsph_Sum_Dicke(a, CLT_RICHTUNG_X);
        a->dicke_y = Bsph_Sum_Dicke(a, CLT_RICHTUNG_Y);
        a->dicke = a->dicke_x + a->dicke_y;
    } else {
        a->sum_gt = a->dicke_x = a->dicke_y = a->dicke = 0.0;
    }
    Bsph_Schwerpunkte_Init(a);
    Bsph_Stat_Momente(a, CLT_RICHTUNG_X);
    Bsph_Stat_Momente_Y(a);
    a->kappa_x = Bsph_Schubkorrektur_X(a);
    a->kappa_y = Bsph_Schubkorrektur_Y(a);

    double c = 0.0;
    for (int i = 0; i < n; ++i) c += a->schicht[i].d;
    if (ld.fv_regel == BSPH_FV_REGEL::REGEL_A) a->f_v = Regel_A(a, c);
    if (ld.fv_regel == BSPH_FV_REGEL::REGEL_B) a->f_v = Regel_B(a, c);
    if (ld.fr_regel == BSPH_FR_REGEL::LENO && a->dicke <= kLenoDickeGrenze) a->f_r = 0.85;
    if (ld.fr_regel == BSPH_FR_REGEL::BEST_WOOD) {
        if (a->schmal_verleimt == 0) a->f_r = 1.1;
        else if (a->dicke < 30.0) a->f_r = 1.3;
        else a->f_r = std::max(1.3 - 0.01 * (a->dicke - 30.0), 1.2);
    }
    if (ld.breiten_regel) Bsph_Breiten_Setzen(a);
}

// Fills line `linie`: its header, every product with its layers, then completes them.
void Linie_Erstellen(int linie) {
    const BSPH_LINIEN_DATEN& ld = Bsph_Linien_Daten[linie];
    CLT_LINE* l = &g_linien[linie];
    // The records start zero (4 MB for the 24 lines, most of it products a line does not
    // have): only a rebuild has to clear what the last build left.
    if (g_erstellt) std::memset(static_cast<void*>(l), 0, sizeof *l);
    Copy_Name(l->name, ld.name);
    l->linie = linie;
    l->anzahl_typen = ld.anzahl_typen;
    l->linien_faktor = ld.linien_faktor;
    l->dicke_min = ld.dicke_min;
    l->dicke_max = ld.dicke_max;
    for (int typ = 0; typ < ld.anzahl_typen; ++typ) Produkt_Fuellen(ld, linie, typ, &l->typen[typ]);
    Ausnahmen_Anwenden(linie, l);
    for (int typ = 0; typ < ld.anzahl_typen; ++typ) Produkt_Vervollstaendigen(ld, &l->typen[typ]);
}

} // namespace

CLT_LINE* const Bsph_Linien[BSPH_LINIEN_ANZAHL] = {
    &g_linien[0],  &g_linien[1],  &g_linien[2],  &g_linien[3],  &g_linien[4],  &g_linien[5],
    &g_linien[6],  &g_linien[7],  &g_linien[8],  &g_linien[9],  &g_linien[10], &g_linien[11],
    &g_linien[12], &g_linien[13], &g_linien[14], &g_linien[15], &g_linien[16], &g_linien[17],
    &g_linien[18], &g_linien[19], &g_linien[20], &g_linien[21], &g_linien[22], &g_linien[23],
};

void Bsph_Init_Linie_01() { Linie_Erstellen(1); }
void Bsph_Init_Linie_02() { Linie_Erstellen(2); }
void Bsph_Init_Linie_03() { Linie_Erstellen(3); }
void Bsph_Init_Linie_04() { Linie_Erstellen(4); }
void Bsph_Init_Linie_05() { Linie_Erstellen(5); }
void Bsph_Init_Linie_06() { Linie_Erstellen(6); }
void Bsph_Init_Linie_07() { Linie_Erstellen(7); }
void Bsph_Init_Linie_08() { Linie_Erstellen(8); }
void Bsph_Init_Linie_09() { Linie_Erstellen(9); }
void Bsph_Init_Linie_10() { Linie_Erstellen(10); }
void Bsph_Init_Linie_11() { Linie_Erstellen(11); }
void Bsph_Init_Linie_12() { Linie_Erstellen(12); }
void Bsph_Init_Linie_13() { Linie_Erstellen(13); }
void Bsph_Init_Linie_14() { Linie_Erstellen(14); }
void Bsph_Init_Linie_15() { Linie_Erstellen(15); }
void Bsph_Init_Linie_16() { Linie_Erstellen(16); }
void Bsph_Init_Linie_17() { Linie_Erstellen(17); }
void Bsph_Init_Linie_18() { Linie_Erstellen(18); }
void Bsph_Init_Linie_19() { Linie_Erstellen(19); }
void Bsph_Init_Linie_20() { Linie_Erstellen(20); }
void Bsph_Init_Linie_21() { Linie_Erstellen(21); }
void Bsph_Init_Linie_22() { Linie_Erstellen(22); }
void Bsph_Init_Linie_23() { Linie_Erstellen(23); }

void Bsph_Katalog_Init() {
    Linie_Erstellen(0);
    Bsph_Init_Linie_01();
    Bsph_Init_Linie_02();
    Bsph_Init_Linie_03();
    Bsph_Init_Linie_04();
    Bsph_Init_Linie_05();
    Bsph_Init_Linie_06();
    Bsph_Init_Linie_07();
    Bsph_Init_Linie_08();
    Bsph_Init_Linie_09();
    Bsph_Init_Linie_10();
    Bsph_Init_Linie_11();
    Bsph_Init_Linie_12();
    Bsph_Init_Linie_13();
    Bsph_Init_Linie_14();
    Bsph_Init_Linie_15();
    Bsph_Init_Linie_16();
    Bsph_Init_Linie_17();
    Bsph_Init_Linie_18();
    Bsph_Init_Linie_19();
    Bsph_Init_Linie_20();
    Bsph_Init_Linie_21();
    Bsph_Init_Linie_22();
    Bsph_Init_Linie_23();
    g_erstellt = 1;
}

void Bsph_Katalog_Init_If_Needed() {
    if (g_erstellt == 0) Bsph_Katalog_Init();
}

int Bsph_Katalog_Erstellt() { return g_erstellt; }

namespace bsph_detail {
// Only named in the constant evaluation of the product tables, where it stops
// compilation; a table is never built at run time.
void produkt_mit_ungueltigen_schichten() {}
} // namespace bsph_detail

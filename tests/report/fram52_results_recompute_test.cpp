// The results chapter re-checked as an engineer re-checks it: every formula line of the
// result chapters, and every value line that states its own arithmetic, is recomputed
// from the values the report prints (the tables, the combinations table, the lever arms
// and spacings of the notes) and must give the number printed beside it or in its
// column. A printed value stands for every number that rounds to it: a formula holds when
// some choice of its inputs within their last printed digit gives a value that rounds to
// the printed result.
//
// The joints are the calculated fixture joints of every connection type and variants of
// them that bring in what the fixtures lack: several rows, a moment taken as a force
// couple, an edge distance, bolts in a metal plate, a softwood board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogues/mat_typ.h"
#include "catalogues/vm_typ.h"
#include "design/vm_meldungen.h"
#include "foundation/core_charset.h"
#include "fram52_report_fixture.h"
#include "fram52_results_fixture.h"

// Its own namespace: the unity build puts several test files into one unit.
namespace formeln_nachgerechnet {
namespace {

// A printed number and the half unit of its last digit.
struct Zahl {
    double wert = 0.0;
    double halb = 0.0;
};

bool Als_Zahl(const std::string& wort, Zahl* z) {
    if (wort.empty()) return false;
    char* ende = nullptr;
    const double w = std::strtod(wort.c_str(), &ende);
    if (ende == wort.c_str() || *ende != '\0' || !std::isfinite(w)) return false;
    const size_t punkt = wort.find('.');
    const int stellen = punkt == std::string::npos ? 0 : static_cast<int>(wort.size() - punkt - 1);
    *z = {w, 0.5 * std::pow(10.0, -stellen)};
    return true;
}

// A text line without its inline codes (0xCE and a letter; a brace code to its "}").
std::string Ohne_Codes(const std::string& zeile) {
    std::string out;
    for (size_t i = 0; i < zeile.size(); ++i) {
        if (zeile[i] != '\xCE') {
            out += zeile[i];
            continue;
        }
        if (i + 1 < zeile.size() && zeile[i + 1] == '{') i = std::min(zeile.find('}', i), zeile.size() - 1);
        else ++i;
    }
    return out;
}

std::vector<std::string> Woerter(const std::string& zeile) {
    std::vector<std::string> w;
    size_t i = 0;
    while (i < zeile.size()) {
        while (i < zeile.size() && zeile[i] == ' ') ++i;
        const size_t a = i;
        while (i < zeile.size() && zeile[i] != ' ') ++i;
        if (i > a) w.push_back(zeile.substr(a, i - a));
    }
    return w;
}

// The number that follows the first `vor` in the line (up to a blank, comma or colon).
bool Zahl_Nach(const std::string& zeile, const std::string& vor, Zahl* z) {
    const size_t p = zeile.find(vor);
    if (p == std::string::npos) return false;
    size_t a = p + vor.size();
    size_t e = a;
    while (e < zeile.size() && (std::isdigit(static_cast<unsigned char>(zeile[e])) || zeile[e] == '.' || zeile[e] == '-'))
        ++e;
    return Als_Zahl(zeile.substr(a, e - a), z);
}

// The range of f over the inputs' rounding boxes: at every corner, and where an input's
// box holds zero at zero as well (the formulas take magnitudes, which are smallest
// there).
using Formel = std::function<double(const std::vector<double>&)>;
std::pair<double, double> Bereich(const Formel& f, const std::vector<Zahl>& ein) {
    std::vector<std::vector<double>> werte;
    for (const Zahl& z : ein) {
        std::vector<double> w{z.wert - z.halb, z.wert + z.halb};
        if (w[0] < 0.0 && w[1] > 0.0) w.push_back(0.0);
        werte.push_back(w);
    }
    double lo = INFINITY, hi = -INFINITY;
    std::vector<size_t> i(ein.size(), 0);
    std::vector<double> x(ein.size());
    for (;;) {
        for (size_t k = 0; k < ein.size(); ++k) x[k] = werte[k][i[k]];
        const double y = f(x);
        lo = std::min(lo, y);
        hi = std::max(hi, y);
        size_t k = 0;
        while (k < ein.size() && ++i[k] == werte[k].size()) i[k++] = 0;
        if (k == ein.size()) break;
    }
    return {lo, hi};
}

// Whether the printed result can come out of the formula with the printed inputs.
::testing::AssertionResult Gibt(const Formel& f, const std::vector<Zahl>& ein, Zahl aus) {
    const auto [lo, hi] = Bereich(f, ein);
    const double eps = 1e-9 * std::max(1.0, std::fabs(aus.wert));
    if (hi + eps >= aus.wert - aus.halb && lo - eps <= aus.wert + aus.halb) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "recomputed " << lo << " .. " << hi << ", printed " << aus.wert;
}

// The values of a partial factor after `vor`: the first, and a second one when the
// line gives one for accidental combinations ("γM = 1.30, außergewöhnlich 1.00").
std::vector<Zahl> Beiwerte_Nach(const std::string& zeile, const std::string& vor) {
    std::vector<Zahl> out;
    Zahl z;
    if (!Zahl_Nach(zeile, vor, &z)) return out;
    out.push_back(z);
    const size_t p = zeile.find(vor);
    size_t a = p + vor.size();
    while (a < zeile.size() && (std::isdigit(static_cast<unsigned char>(zeile[a])) || zeile[a] == '.')) ++a;
    const std::string ausser = ", au\xE1" "ergew\x94hnlich ";
    if (zeile.compare(a, ausser.size(), ausser) == 0 && Zahl_Nach(zeile.substr(a), ausser, &z)) out.push_back(z);
    return out;
}

// Whether the printed result comes out of the formula with one of the partial factors
// (the last input of the formula).
::testing::AssertionResult Gibt_Mit_Einem(const Formel& f, std::vector<Zahl> ein, const std::vector<Zahl>& beiwerte,
                                          Zahl aus) {
    ::testing::AssertionResult r = ::testing::AssertionFailure() << "no partial factor";
    for (const Zahl& g : beiwerte) {
        ein.push_back(g);
        r = Gibt(f, ein, aus);
        ein.pop_back();
        if (r) return r;
    }
    return r;
}

// A table of the report: its column titles (codes removed) and its rows by "Nr".
struct Tabelle {
    std::vector<std::string> kopf;
    std::map<int, std::vector<Zahl>> zeilen;
    int spalte(const std::string& titel) const {
        const auto it = std::find(kopf.begin(), kopf.end(), titel);
        return it == kopf.end() ? -1 : static_cast<int>(it - kopf.begin());
    }
    bool hat(const std::string& titel) const { return spalte(titel) >= 0; }
    Zahl wert(int nr, const std::string& titel) const {
        const int c = spalte(titel);
        EXPECT_GE(c, 0) << titel;
        return c < 0 ? Zahl{} : zeilen.at(nr).at(c);
    }
};

// The first table from line `ab` on (its title line begins with "Nr").
Tabelle Tabelle_Ab(const std::vector<std::string>& z, int ab) {
    Tabelle t;
    int i = ab;
    while (i < static_cast<int>(z.size()) && Ohne_Codes(z[i]).rfind("Nr", 0) != 0) ++i;
    if (i >= static_cast<int>(z.size())) return t;
    t.kopf = Woerter(Ohne_Codes(z[i]));
    for (i += 2; i < static_cast<int>(z.size()); ++i) {
        const std::vector<std::string> w = Woerter(Ohne_Codes(z[i]));
        Zahl nr;
        if (w.empty() || !Als_Zahl(w[0], &nr)) break;
        std::vector<Zahl> werte;
        for (size_t c = 0; c < w.size() && c < t.kopf.size(); ++c) {
            Zahl x;
            werte.push_back(Als_Zahl(w[c], &x) ? x : Zahl{NAN, 0.0});
        }
        t.zeilen[static_cast<int>(nr.wert)] = werte;
    }
    return t;
}

int Zeile_Mit(const std::vector<std::string>& z, const std::string& teil, int ab = 0) {
    for (int i = ab; i < static_cast<int>(z.size()); ++i)
        if (Ohne_Codes(z[i]).find(teil) != std::string::npos) return i;
    return -1;
}

// The lines of the results chapter (codes removed) and the lines that a check used.
struct Bericht {
    std::vector<std::string> roh;
    std::vector<std::string> text;
    std::set<int> geprueft;
    Tabelle kombis;
    int typ = 0;
    bool aluminium = false;  // an aluminium plate prints its two checks
    bool blech = false;      // a steel or aluminium plate: the fasteners' bearing in it
    bool stahl = false;      // a steel plate prints its yield strength

    // The line that holds `teil` (from `ab`), marked as checked; -1 without one.
    int zeile(const std::string& teil, int ab = 0) {
        const int i = Zeile_Mit(roh, teil, ab);
        if (i >= 0) geprueft.insert(i);
        return i;
    }
    Zahl nach(int i, const std::string& vor) const {
        Zahl z{NAN, 0.0};
        EXPECT_TRUE(i >= 0 && Zahl_Nach(text[i], vor, &z)) << "\"" << vor << "\" in " << (i >= 0 ? text[i] : "");
        return z;
    }
    // A force of the combination (0 for a column the table leaves out).
    Zahl kraft(int nr, const std::string& titel) const {
        return kombis.hat(titel) ? kombis.wert(nr, titel) : Zahl{0.0, 0.0};
    }
};

const double MOMENT_GRENZE = 0.00001;  // kNm/m, as the calculation decides a moment

// One board: the moment that opens the joint on the board's face is a couple.
bool Kraftpaar(int typ, double m) { return (typ == 0 && m < -MOMENT_GRENZE) || (typ == 1 && m > MOMENT_GRENZE); }

// The fastener chapters of the splice boards.
void Verbindungsmittel_Pruefen(Bericht& b) {
    const int kapitel = b.zeile("Nachweis der Verbindungsmittel");
    ASSERT_GE(kapitel, 0);
    const bool beidseitig = b.typ == 2;
    const Zahl e_x = b.nach(b.zeile("Bei einem Verbindungsmittelabstand von", kapitel), "Verbindungsmittelabstand von ");
    const int hebel = b.zeile("eD = ", kapitel);
    const Zahl e_D = b.nach(hebel, "eD = ");
    const Zahl e_Z = b.nach(hebel, "eZ = ");
    const int fv = b.zeile("Fv,d  = sqrt", kapitel);
    ASSERT_GE(fv, 0);
    Zahl n{1.0, 0.0};
    if (b.text[fv].find("Reihen") != std::string::npos) n = b.nach(fv, "mit n = ");
    const int zd = b.zeile("Zd  = qy,d", kapitel);
    ASSERT_GE(zd, 0);
    Zahl e_M{0.0, 0.0};
    if (beidseitig) {
        e_M = b.nach(hebel, "eM = ");
        b.zeile("nyym,d = nyy,d/2 + myy,d/eM", kapitel);
    } else if (b.zeile("wird erhöht um: myy,d / eM"_ct, kapitel) >= 0) {
        e_M = b.nach(Zeile_Mit(b.roh, "wird erhöht um: myy,d / eM"_ct, kapitel), "eM = ");
    }
    b.zeile("Ergebnisse beziehen sich auf eine Fuge", kapitel);
    b.zeile("eZ: Abstand der Zugkraft", kapitel);
    b.zeile("eD = eZ + 2/3 (b/2 - eZ)", kapitel);
    // The figure of one board dimensions the same levers.
    if (!beidseitig) {
        for (const auto& [name, wert] : {std::pair<const char*, Zahl>{"\xAE" "eD = ", e_D}, {"\xAE" "eZ = ", e_Z}}) {
            const int i = Zeile_Mit(b.roh, name, kapitel);
            if (wert.wert == 0.0) continue;  // a length of nothing has no dimension line
            ASSERT_GE(i, 0) << name;
            EXPECT_EQ(b.nach(i, name).wert, wert.wert) << name;
        }
    }

    // A metal plate: its γM2 (a second one for accidental combinations where the part has
    // one), then the plate's bearing F_b,Rk along the joint and across it.
    const int blech = b.zeile("FvR,d = min(FvR,d,Holz; Fb,Rd) mit", kapitel);
    Zahl F_b_Rk_entlang{NAN, 0.0}, F_b_Rk_quer{NAN, 0.0}, gamma_M2{NAN, 0.0}, gamma_M2_auss{0.0, 0.0};
    if (blech >= 0) {
        gamma_M2 = b.nach(blech, "γM2 = "_ct);
        if (b.text[blech].find("außergewöhnlich "_ct) != std::string::npos)
            gamma_M2_auss = b.nach(blech, "außergewöhnlich "_ct);
        const int richtungen = b.zeile("Fb,Rk = ", blech);
        EXPECT_EQ(richtungen, blech + 1) << "the plate's bearing by direction";
        F_b_Rk_entlang = b.nach(richtungen, "Fb,Rk = ");
        F_b_Rk_quer = b.nach(richtungen, "(entlang der Fuge), ");
    }
    EXPECT_EQ(blech >= 0, b.blech) << "the plate's bearing note";

    // The design capacities from the characteristic values, with the partial factors.
    const int holz = b.zeile(b.blech ? "FvR,d,Holz = kmod FvR,k / \xC0M mit FvR,k = " : "FvR,d = kmod FvR,k / \xC0M mit FvR,k = ",
                             kapitel);
    ASSERT_GE(holz, 0);
    const Zahl F_vRk = b.nach(holz, "FvR,k = ");
    const std::vector<Zahl> gamma_M = Beiwerte_Nach(b.text[holz], "\xC0M = ");
    const int ax = b.zeile("FaxR,d = min(Rtu,k / \xC0M2; ", kapitel);
    ASSERT_GE(ax, 0);
    const bool bolzen = b.text[ax].find("max(") == std::string::npos;
    const int ax_werte = b.zeile("mit Rtu,k = ", ax);
    ASSERT_EQ(ax_werte, ax + 1);
    const Zahl R_tuk = b.nach(ax_werte, "Rtu,k = "), F_axkB = b.nach(ax_werte, "Fax,k,B = "),
               F_headk = b.nach(ax_werte, "Fhead,k = "), F_axk = b.nach(ax_werte, "Fax,k = ");
    const std::vector<Zahl> gamma_M2_vm = Beiwerte_Nach(b.text[ax_werte], "\xC0M2 = ");
    // A bolt through a metal plate: the plate's punching under its head or nut,
    // B_p,Rk = 0.6 π d_m t_p f_u,k, over the plate's γM2, a bound of F_axR,d.
    const std::string faktoren = "0.6 * \xC9 * ";
    const int stanz = b.zeile("Bp,Rd = Bp,Rk / \xC0M2 mit Bp,Rk = 0.6 \xC9 dm tp fu,k = " + faktoren, kapitel);
    EXPECT_EQ(stanz >= 0, bolzen && b.blech) << "the punching line";
    Zahl B_p_Rk{INFINITY, 0.0};
    std::vector<Zahl> gamma_M2_bp{{1.0, 0.0}};
    if (stanz >= 0) {
        const std::string& z = b.text[stanz];
        const std::vector<std::string> w = Woerter(z.substr(z.find(faktoren) + faktoren.size()));
        // "d_m * t_p * f_u,k = B_p,Rk N, ..."
        Zahl d_m, t_p, f_u;
        ASSERT_TRUE(w.size() > 6 && Als_Zahl(w[0], &d_m) && Als_Zahl(w[2], &t_p) && Als_Zahl(w[4], &f_u)) << z;
        B_p_Rk = b.nach(stanz, " * " + w[4] + " = ");
        EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return 0.6 * 3.14159265358979323846 * x[0] * x[1] * x[2]; },
                         {d_m, t_p, f_u}, B_p_Rk))
            << "B_p,Rk";
        gamma_M2_bp = Beiwerte_Nach(z, "N, \xC0M2 = ");
        ASSERT_FALSE(gamma_M2_bp.empty()) << z;
    }
    b.zeile("UFv = Fv,d / FvR,d, UFax = |Zd| / FaxR,d, Ukom = UFax2 + UFv2, U = max(UFv; UFax; Ukom)", kapitel);
    // How two boards share the shear, said here as in the boards' chapter.
    if (beidseitig) {
        EXPECT_GE(Zeile_Mit(b.roh, b.blech ? "Je Sto\xE1" "blech das ganze nxy,d, auf der sicheren Seite, wie im Nachweis"
                                           : "Je Sto\xE1" "brett das ganze nxy,d, auf der sicheren Seite; der Nachweis der "
                                             "Sto\xE1" "bretter rechnet je Brett mit nxy,d/2 und qy,d/2",
                            kapitel),
                  0);
    }

    const Tabelle t = Tabelle_Ab(b.roh, kapitel);
    ASSERT_FALSE(t.zeilen.empty());
    for (const auto& [nr, zeile] : t.zeilen) {
        SCOPED_TRACE(::testing::Message() << "fasteners, row " << nr);
        const Zahl k_mod = t.wert(nr, "kmod");
        EXPECT_TRUE(Gibt_Mit_Einem([](const std::vector<double>& x) { return x[0] * x[1] / x[2]; }, {k_mod, F_vRk},
                                   gamma_M, t.wert(nr, b.blech ? "FvR,d,Holz" : "FvR,d")))
            << "F_vR,d (timber)";
        // F_ax,R,d with γM and γM2 of the same kind of combination; the board's own k_mod
        // is the row's in these joints (plywood, softwood and metal boards over CLT).
        bool axial = false;
        for (size_t g = 0; g < gamma_M.size() && g < gamma_M2_vm.size(); ++g)
            for (const Zahl& gamma_bp : gamma_M2_bp)
                axial = axial || Gibt(
                                     [bolzen](const std::vector<double>& x) {
                                         const double stahl = x[1] / x[6];
                                         const double kopf = x[0] * x[3] / x[5];
                                         if (bolzen) return std::min({stahl, kopf, x[7] / x[8]});
                                         return std::min(
                                             {stahl, std::max(x[0] * x[2] / x[5], kopf), x[0] * x[4] / x[5]});
                                     },
                                     {k_mod, R_tuk, F_axkB, F_headk, F_axk, gamma_M[g], gamma_M2_vm[g], B_p_Rk, gamma_bp},
                                     t.wert(nr, "FaxR,d"));
        EXPECT_TRUE(axial) << "F_axR,d";
        const Zahl u_fv = t.wert(nr, "UFv"), u_fax = t.wert(nr, "UFax"), u_kom = t.wert(nr, "Ukom");
        EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return std::fabs(x[0]) / x[1]; },
                         {t.wert(nr, "Zd"), t.wert(nr, "FaxR,d")}, u_fax))
            << "U_Fax";
        EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return x[0] * x[0] + x[1] * x[1]; }, {u_fax, u_fv}, u_kom))
            << "U_kom";
        EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return std::max({x[0], x[1], x[2]}); }, {u_fv, u_fax, u_kom},
                         t.wert(nr, "U")))
            << "U";
        const Zahl n_yy = b.kraft(nr, "nyy,d"), m_yy = b.kraft(nr, "myy,d"), q_y = b.kraft(nr, "qy,d");
        const Zahl n_yym = t.wert(nr, "nyym,d"), n_xym = t.wert(nr, "nxym,d");
        // n_yym,d: one board adds a couple's force, each of two boards half the force and
        // the couple's force by magnitude.
        if (beidseitig) {
            EXPECT_TRUE(Gibt(
                [](const std::vector<double>& x) {
                    const double betrag = std::fabs(x[0]) / 2.0 + std::fabs(x[1]) / x[2] * 1000.0;
                    return x[0] < 0.0 ? -betrag : betrag;
                },
                {n_yy, m_yy, e_M}, n_yym));
        } else if (Kraftpaar(b.typ, m_yy.wert)) {
            EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return x[0] + std::fabs(x[1]) / x[2] * 1000.0; },
                             {n_yy, m_yy, e_M}, n_yym));
        } else {
            EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return x[0]; }, {n_yy}, n_yym));
        }
        EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return x[0]; }, {b.kraft(nr, "nxy,d")}, n_xym));
        EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return std::hypot(x[0], x[1]) * x[2] / x[3]; },
                         {n_yym, n_xym, e_x, n}, t.wert(nr, "Fv,d")))
            << "F_v,d";
        const double teil = beidseitig ? 0.5 : 1.0;
        EXPECT_TRUE(Gibt([teil](const std::vector<double>& x) { return teil * x[0] * x[1] * x[2] / (x[2] - x[3]); },
                         {q_y, e_x, e_D, e_Z}, t.wert(nr, "Zd")))
            << "Z_d";
        EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return std::fabs(x[0]) / x[1]; },
                         {t.wert(nr, "Fv,d"), t.wert(nr, "FvR,d")}, t.wert(nr, "UFv")));
        if (blech < 0) continue;
        // Through a metal plate: the smaller of the timber's design value and the plate's
        // bearing over the row's γM2.
        EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return std::min(x[0], x[1]); },
                         {t.wert(nr, "FvR,d,Holz"), t.wert(nr, "Fb,Rd")}, t.wert(nr, "FvR,d")))
            << "F_vR,d";
        // The bearing of the direction the row's force takes, the smaller where both act.
        const bool quer = n_yym.wert != 0.0, entlang = n_xym.wert != 0.0;
        const auto teilen = [quer, entlang](const std::vector<double>& x) {
            const double R = quer && !entlang ? x[1] : entlang && !quer ? x[0] : std::min(x[0], x[1]);
            return R / x[2];
        };
        const Zahl F_b_Rd = t.wert(nr, "Fb,Rd");
        EXPECT_TRUE(Gibt(teilen, {F_b_Rk_entlang, F_b_Rk_quer, gamma_M2}, F_b_Rd) ||
                    (gamma_M2_auss.wert > 0.0 && Gibt(teilen, {F_b_Rk_entlang, F_b_Rk_quer, gamma_M2_auss}, F_b_Rd)))
            << "F_b,Rd";
    }
}

// The splice-board chapters.
void Brett_Pruefen(Bericht& b) {
    const bool beidseitig = b.typ == 2;
    const int kapitel = b.zeile(beidseitig ? "Nachweis der eingelassenen Stoßbretter"_ct
                                           : "Nachweis des eingelassenen Stoßbretts"_ct);
    ASSERT_GE(kapitel, 0);
    // The net section from the hole, the spacing and the thickness.
    const int loch = b.zeile("Lochdurchmesser dL = ", kapitel);
    ASSERT_GE(loch, 0);
    const Zahl d_L = b.nach(loch, "dL = "), b_n = b.nach(loch, "1000 / ex = "), e_x = b.nach(loch, "mit ex = "),
               t = b.nach(loch, "t = ");
    EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return 1000.0 - x[0] * 1000.0 / x[1]; }, {d_L, e_x}, b_n));
    const int an = b.zeile("An = ", kapitel);
    ASSERT_GE(an, 0);
    EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return x[0] * x[1]; }, {t, b_n}, b.nach(an, "An = ")));
    EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return x[0] * x[0] * x[1] / 6.0; }, {t, b_n},
                     b.nach(an, "Wn = ")));
    EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return x[0] * x[0] * x[0] * x[1] / 12.0; }, {t, b_n},
                     b.nach(an, "In = ")));

    Zahl e_M{0.0, 0.0}, e_z{0.0, 0.0};
    if (beidseitig) {
        e_M = b.nach(b.zeile("nyym,d = nyy,d/2 ± myy,d / eM"_ct, kapitel), "eM = ");
        const int m = b.zeile("myy,d = |nyym,d| t/2 + |qy,d|/2 ez", kapitel);
        e_z = b.nach(m, "ez = ");
        EXPECT_EQ(b.nach(m, "t = ").wert, t.wert);
    } else {
        const int k = b.zeile("wird erhöht um: myy,d / eM"_ct, kapitel);
        if (k >= 0) e_M = b.nach(k, "eM = ");
        const int q = b.zeile("wird erhöht um: qy,d ez"_ct, kapitel);
        if (q >= 0) e_z = b.nach(q, "ez = ");
        b.zeile("Momente werden in ein Kr"_ct, kapitel);
        const int exzentrisch = b.zeile("Krafteinleitung: myyn,d = nyym,d t/2 mit t = ", kapitel);
        if (exzentrisch >= 0) {
            EXPECT_EQ(b.nach(exzentrisch, "t = ").wert, t.wert);
        }
        b.zeile("Beanspruchung in x-Richtung", kapitel);
    }
    const int nadelholz = b.zeile("Stoßbrett aus Nadelholz"_ct, kapitel);
    Zahl gamma{NAN, 0.0}, f_t90{NAN, 0.0}, f_c90{NAN, 0.0};
    if (nadelholz >= 0) {
        gamma = b.nach(nadelholz, "M = ");
        f_t90 = b.nach(b.zeile("= 0.6 kmod ft,90,k", kapitel), "ft,90,k = ");
        f_c90 = b.nach(b.zeile("fc,d = kmod fc,90,k", kapitel), "fc,90,k = ");
        b.zeile("Faktor 0.6:", kapitel);
    }

    // The stresses and utilisations of the table's columns.
    const bool metall = b.aluminium || b.stahl;
    // A plywood or OSB board names the characteristic strengths of its grade, read as a
    // plate and as a panel, that its strength columns take with the row's k_mod over γM.
    int holzwerkstoff = -1;
    std::vector<std::pair<Zahl, const char*>> f_k;
    if (!metall && nadelholz < 0) {
        holzwerkstoff = b.zeile(" der Zeile und \xC0M = ", kapitel);
        ASSERT_GE(holzwerkstoff, 0) << "the strengths of a plywood or OSB board";
        EXPECT_NE(b.text[holzwerkstoff].find("fd = kmod fk / \xC0M mit"), std::string::npos) << b.text[holzwerkstoff];
        gamma = b.nach(holzwerkstoff, "\xC0M = ");
        const int werte = b.zeile("fm,k = ", kapitel);
        ASSERT_EQ(werte, holzwerkstoff + 1);
        for (const char* name : {"fm,", "fv\x87,", "ft,", "fc,", "fv\x86,"})
            f_k.emplace_back(b.nach(werte, std::string(name) + "k = "), name);
    }
    const int spannungen = b.zeile(metall ? "\xCCy,d = |nyym,d| / An + |" : "\xCCt,d = nyym,d / An, \xCCm,d = |", kapitel);
    ASSERT_GE(spannungen, 0);
    // How boards on both faces share the forces is said beside them.
    EXPECT_EQ(Zeile_Mit(b.roh, metall ? "Je Sto\xE1" "blech das ganze qy,d und nxy,d" : "Je Sto\xE1" "brett die H\x84lfte von qy,d und nxy,d", kapitel) >= 0,
              beidseitig);
    if (metall) {
        EXPECT_GE(b.zeile("\xCCsv,d = sqrt(\xCCy,d2 + 3 \xD6v,d2), fv,d = fy,d / sqrt(3)", kapitel), 0);
        EXPECT_GE(b.zeile("U\xCC = \xCCy,d / fy,d, U\xD6 = \xD6v,d / fv,d, U\xCCsv = \xCCsv,d / fy,d", kapitel), 0);
    } else {
        EXPECT_GE(b.zeile("U\xCC = |\xCCt,d| / ft,d + \xCCm,d / fm,d bei Zug, (\xCCt,d / fc,d)2 + \xCCm,d / fm,d bei Druck mit Biegung, "
                          "|\xCCt,d| / fc,d ohne Biegung", kapitel), 0);
        EXPECT_GE(b.zeile("U\xD6 = max(|\xD6\x87,d| / fv\x87,d; |\xD6\x86,d| / fv\x86,d)", kapitel), 0);
    }

    // A plate's strengths state their arithmetic: "... = a / b = c" or
    // "... = 0.9 * a / b = c"; an aluminium plate gives its two checks and the
    // governing one.
    for (const char* teil : {"Stahl ", "Aluminium ", "Bruch des Nettoquerschnitts: fu,d", "Ma\xE1gebend (Nr "}) {
        const int i = b.zeile(teil, kapitel);
        EXPECT_EQ(i >= 0, std::string(teil) == "Stahl " ? b.stahl : b.aluminium) << teil;
        if (i < 0) continue;
        const std::string& z = b.text[i];
        const size_t letztes = z.rfind(" = ");
        const size_t davor = z.rfind(" = ", letztes - 1);
        ASSERT_NE(davor, std::string::npos) << z;
        std::vector<Zahl> ein;
        for (const std::string& w : Woerter(z.substr(davor + 3, letztes - davor - 3))) {
            Zahl x;
            if (Als_Zahl(w, &x)) ein.push_back(x);
        }
        ASSERT_TRUE(ein.size() == 2 || ein.size() == 3) << z;
        Zahl c;
        const std::vector<std::string> rest = Woerter(z.substr(letztes + 3));
        ASSERT_TRUE(!rest.empty() && Als_Zahl(rest[0], &c)) << z;
        EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return x.size() == 3 ? x[0] * x[1] / x[2] : x[0] / x[1]; },
                         ein, c))
            << z;
    }

    const Tabelle t_brett = Tabelle_Ab(b.roh, kapitel);
    ASSERT_FALSE(t_brett.zeilen.empty());
    const Zahl A_n = b.nach(an, "An = "), W_n = b.nach(an, "Wn = ");
    for (const auto& [nr, zeile] : t_brett.zeilen) {
        SCOPED_TRACE(::testing::Message() << "board, row " << nr);
        const Zahl n_yy = b.kraft(nr, "nyy,d"), m_yy = b.kraft(nr, "myy,d"), q_y = b.kraft(nr, "qy,d");
        const Zahl n_xy = b.kraft(nr, "nxy,d");
        const Zahl N = t_brett.wert(nr, "nyym,d");
        const Zahl M = t_brett.wert(nr, beidseitig ? "myy,d" : "myyn,d");
        const auto quote = [](const std::vector<double>& x) { return std::fabs(x[0]) / x[1]; };
        if (metall) {
            // sigma = |N| / A + |M| / W; tau = 1.5 sqrt(q² + n_xy²) / A, whole per plate
            // on both faces; kN/m over mm²/m gives 1000 N/mm², kNm/m over mm³/m 1e6.
            const Zahl q_t = t_brett.wert(nr, "qy,d"), n_t = t_brett.wert(nr, "nxy,d");
            EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return x[0]; }, {q_y}, q_t)) << "q_y,d";
            EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return x[0]; }, {n_xy}, n_t)) << "n_xy,d";
            const Zahl sigma = t_brett.wert(nr, "\xCCy,d"), tau = t_brett.wert(nr, "\xD6v,d");
            const Zahl sv = t_brett.wert(nr, "\xCCsv,d"), f_y = t_brett.wert(nr, "fy,d"), f_v = t_brett.wert(nr, "fv,d");
            EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return std::fabs(x[0]) * 1000.0 / x[2] + std::fabs(x[1]) * 1e6 / x[3]; },
                             {N, M, A_n, W_n}, sigma))
                << "sigma_y,d";
            EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return 1.5 * std::hypot(x[0], x[1]) * 1000.0 / x[2]; },
                             {q_t, n_t, A_n}, tau))
                << "tau_v,d";
            EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return std::sqrt(x[0] * x[0] + 3.0 * x[1] * x[1]); },
                             {sigma, tau}, sv))
                << "sigma_sv,d";
            EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return x[0] / std::sqrt(3.0); }, {f_y}, f_v)) << "f_v,d";
            EXPECT_TRUE(Gibt(quote, {sigma, f_y}, t_brett.wert(nr, "U\xCC"))) << "U_sigma";
            EXPECT_TRUE(Gibt(quote, {tau, f_v}, t_brett.wert(nr, "U\xD6"))) << "U_tau";
            EXPECT_TRUE(Gibt(quote, {sv, f_y}, t_brett.wert(nr, "U\xCCsv"))) << "U_sigma_sv";
        } else {
            // A timber board: each of two boards takes half of q_y,d and n_xy,d.
            const double teil = beidseitig ? 0.5 : 1.0;
            const Zahl s_t = t_brett.wert(nr, "\xCCt,d"), s_m = t_brett.wert(nr, "\xCCm,d");
            const Zahl t_q = t_brett.wert(nr, "\xD6\x87,d"), t_xy = t_brett.wert(nr, "\xD6\x86,d");
            EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return x[0] * 1000.0 / x[1]; }, {N, A_n}, s_t)) << "sigma_t,d";
            if (std::fabs(M.wert) > 0.0001 + M.halb) {
                EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return std::fabs(x[0]) * 1e6 / x[1]; }, {M, W_n}, s_m))
                    << "sigma_m,d";
            }
            const auto schub = [teil](const std::vector<double>& x) { return 1.5 * teil * x[0] * 1000.0 / x[1]; };
            EXPECT_TRUE(Gibt(schub, {q_y, A_n}, t_q)) << "tau_perp,d";
            EXPECT_TRUE(Gibt(schub, {n_xy, A_n}, t_xy)) << "tau_par,d";
            // U_sigma: tension |s_t|/f_t + s_m/f_m; compression with bending (|s_t|/f_c)² +
            // s_m/f_m, without bending |s_t|/f_c.
            const Zahl f_t = t_brett.wert(nr, "ft,d"), f_c = t_brett.wert(nr, "fc,d"), f_m = t_brett.wert(nr, "fm,d");
            const bool zug = N.wert > 0.0;
            const bool biegung = s_m.wert != 0.0;
            EXPECT_TRUE(Gibt(
                [zug, biegung](const std::vector<double>& x) {
                    const double u_n = std::fabs(x[0]) / (zug ? x[2] : x[3]);
                    if (!biegung) return u_n;
                    return (zug ? u_n : u_n * u_n) + x[1] / x[4];
                },
                {s_t, s_m, f_t, f_c, f_m}, t_brett.wert(nr, "U\xCC")))
                << "U_sigma";
            EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return std::max(std::fabs(x[0]) / x[2], std::fabs(x[1]) / x[3]); },
                             {t_q, t_xy, t_brett.wert(nr, "fv\x87,d"), t_brett.wert(nr, "fv\x86,d")},
                             t_brett.wert(nr, "U\xD6")))
                << "U_tau";
        }
        if (beidseitig) {
            // The row holds one of the two boards, the couple raising or easing it.
            const auto zug = Bereich([](const std::vector<double>& x) { return x[0] / 2.0 + std::fabs(x[1]) / x[2] * 1000.0; },
                                     {n_yy, m_yy, e_M});
            const bool erstes = Gibt([](const std::vector<double>& x) { return x[0] / 2.0 + std::fabs(x[1]) / x[2] * 1000.0; },
                                     {n_yy, m_yy, e_M}, N);
            const bool zweites = Gibt([](const std::vector<double>& x) { return x[0] / 2.0 - std::fabs(x[1]) / x[2] * 1000.0; },
                                      {n_yy, m_yy, e_M}, N);
            EXPECT_TRUE(erstes || zweites) << "n_yym,d " << N.wert << ", the raised board " << zug.first;
            EXPECT_TRUE(Gibt([](const std::vector<double>& x) {
                                 return std::fabs(x[0]) * x[1] / 2.0 / 1000.0 + std::fabs(x[2]) / 2.0 * x[3] / 1000.0;
                             },
                             {N, t, q_y, e_z}, t_brett.wert(nr, "myy,d")))
                << "m_yy,d";
        } else {
            const bool paar = Kraftpaar(b.typ, m_yy.wert);
            const bool biegung = !paar && std::fabs(m_yy.wert) > MOMENT_GRENZE;
            if (paar)
                EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return x[0] + std::fabs(x[1]) / x[2] * 1000.0; },
                                 {n_yy, m_yy, e_M}, N));
            else
                EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return x[0]; }, {n_yy}, N));
            // The board's moment: the couple's eccentricity or the bending moment, raised
            // in magnitude by the transverse force over e_z.
            EXPECT_TRUE(Gibt(
                [paar, biegung](const std::vector<double>& x) {
                    const double M = paar ? x[4] * x[0] / 2.0 / 1000.0 : (biegung ? x[1] : 0.0);
                    const double k = std::fabs(x[2] * x[3] / 1000.0);
                    return M > 0.0 ? M + k : M - k;
                },
                {t, m_yy, q_y, e_z, N}, t_brett.wert(nr, "myyn,d")))
                << "m_yyn,d";
        }
        for (const auto& [wert, name] : f_k)
            EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return x[0] * x[1] / x[2]; },
                             {t_brett.wert(nr, "kmod"), wert, gamma}, t_brett.wert(nr, std::string(name) + "d")))
                << name << "d";
        if (nadelholz >= 0) {
            const Zahl k_mod = t_brett.wert(nr, "kmod");
            const auto zug = [](const std::vector<double>& x) { return 0.6 * x[0] * x[1] / x[2]; };
            EXPECT_TRUE(Gibt(zug, {k_mod, f_t90, gamma}, t_brett.wert(nr, "ft,d"))) << "f_t,d";
            EXPECT_TRUE(Gibt(zug, {k_mod, f_t90, gamma}, t_brett.wert(nr, "fm,d"))) << "f_m,d";
            EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return x[0] * x[1] / x[2]; }, {k_mod, f_c90, gamma},
                             t_brett.wert(nr, "fc,d")))
                << "f_c,d";
            EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return x[0] * 2.0 * x[1] / x[2]; },
                             {k_mod, f_t90, gamma}, t_brett.wert(nr, "fv\x87,d")))
                << "f_v⊥,d";
        }
    }
}

// The chapters of the connectors and of the screw cross.
void Verbinder_Pruefen(Bericht& b) {
    const int kapitel = b.zeile("Nachweis der ", b.zeile("Lastfallkombinationen") + 1);
    ASSERT_GE(kapitel, 0);
    const Tabelle t = Tabelle_Ab(b.roh, kapitel);
    ASSERT_FALSE(t.zeilen.empty());
    const auto je_abstand = [](const std::vector<double>& x) { return x[0] * x[1]; };
    const auto quote = [](const std::vector<double>& x) { return std::fabs(x[0]) / x[1]; };
    if (b.typ == 6) {
        const Zahl e_x = b.nach(b.zeile("Verbindungsmittelabstand von", kapitel), "Verbindungsmittelabstand von ");
        b.zeile("je ein Schraubenkreuz", kapitel);
        b.zeile("Fxy,d = nxy,d ex, Fy,d = nyy,d ex, Fz,d = qy,d ex", kapitel);
        b.zeile("UFv  = |Fxy,d| / (2 Fv,Rd)", kapitel);
        b.zeile("UFax = (|Fy,d| + |Fz,d|) / (sqrt(2) Fax,Rd)", kapitel);
        b.zeile("Ukom = UFv2 + UFax2", kapitel);
        // The design capacities of a screw from the characteristic values they name.
        const int fv = b.zeile("Fv,Rd = kmod FvR,k / \xC0M mit FvR,k = ", kapitel);
        const int fax = b.zeile("Fax,Rd = min(kmod Fax,k / \xC0M; kmod Fki,k / \xC0M; Rtu,k / \xC0M2) mit ", kapitel);
        const int fki = b.zeile("Fki,k = min(", kapitel);
        ASSERT_TRUE(fv >= 0 && fax >= 0 && fki >= 0);
        const Zahl F_vk = b.nach(fv, "FvR,k = ");
        const std::vector<Zahl> gamma_M = Beiwerte_Nach(b.text[fv], "\xC0M = ");
        const Zahl F_axk = b.nach(fax, "Fax,k = "), F_kik = b.nach(fax, "Fki,k = "), R_tuk = b.nach(fax, "Rtu,k = ");
        const std::vector<Zahl> gamma_M2 = Beiwerte_Nach(b.text[fax], "\xC0M2 = ");
        // F_ki,k = min(kappa * N_pl; F_ax,alpha / 1.1; R_tu,k): the numbers between
        // "= min(" and ") = " and the result after it, which the line above takes.
        {
            const std::string& z = b.text[fki];
            const size_t a = z.find("= min(", z.find(")") + 1) + 6, e = z.find(") = ", a);
            ASSERT_NE(e, std::string::npos) << z;
            std::vector<Zahl> ein;
            for (std::string w : Woerter(z.substr(a, e - a))) {
                if (!w.empty() && w.back() == ';') w.pop_back();
                Zahl x;
                if (Als_Zahl(w, &x)) ein.push_back(x);
            }
            const bool winkel = z.find(" / 1.1; ") != std::string::npos;
            ASSERT_EQ(ein.size(), winkel ? 5u : 4u) << z;
            Zahl ki{NAN, 0.0};
            EXPECT_TRUE(Zahl_Nach(z.substr(e), ") = ", &ki)) << z;
            EXPECT_TRUE(Gibt(
                [winkel](const std::vector<double>& x) {
                    return std::min({x[0] * x[1], winkel ? x[2] / x[3] : x[2], winkel ? x[4] : x[3]});
                },
                ein, ki))
                << z;
            EXPECT_EQ(ki.wert, F_kik.wert) << z;
            // The angle rule the withdrawal takes: 1.2 cos²45° + sin²45° = 1.2 · 0.5 + 0.5 = 1.1.
            const int regel = b.zeile("Fax,\xBA,k = Fax,90,k / (1.2 cos2\xBA + sin2\xBA) mit \xBA = 45\xF8: 1 / ", kapitel);
            EXPECT_EQ(regel >= 0, winkel);
            if (regel >= 0) {
                const double c = std::cos(M_PI / 4.0), s = std::sin(M_PI / 4.0);
                EXPECT_TRUE(Gibt([c, s](const std::vector<double>&) { return 1.2 * c * c + s * s; }, {},
                                 b.nach(regel, "45\xF8: 1 / ")));
                EXPECT_EQ(ein[3].wert, b.nach(regel, "45\xF8: 1 / ").wert);
            }
        }
        const int myrd = b.zeile("MyR,d = 2 My,k / \xC0M2 mit My,k = ", kapitel);
        const int umy = b.zeile("UMy  = |My,d| / MyR,d", kapitel);
        EXPECT_EQ(myrd >= 0, t.hat("MyR,d"));
        EXPECT_EQ(umy >= 0, t.hat("UMy"));
        for (const auto& [nr, zeile] : t.zeilen) {
            SCOPED_TRACE(::testing::Message() << "screw cross, row " << nr);
            const Zahl k_mod = t.wert(nr, "kmod");
            EXPECT_TRUE(Gibt_Mit_Einem([](const std::vector<double>& x) { return x[0] * x[1] / x[2]; }, {k_mod, F_vk},
                                       gamma_M, t.wert(nr, "Fv,Rd")))
                << "F_v,Rd";
            // F_ax,Rd with gamma_M and gamma_M2 of the same kind of combination.
            bool ax = false;
            for (size_t g = 0; g < gamma_M.size() && g < gamma_M2.size(); ++g)
                ax = ax || Gibt(
                               [](const std::vector<double>& x) {
                                   return std::min({x[0] * x[1] / x[4], x[0] * x[2] / x[4], x[3] / x[5]});
                               },
                               {k_mod, F_axk, F_kik, R_tuk, gamma_M[g], gamma_M2[g]}, t.wert(nr, "Fax,Rd"));
            EXPECT_TRUE(ax) << "F_ax,Rd";
            if (myrd >= 0) {
                // Two screws, Nmm to Nm.
                EXPECT_TRUE(Gibt_Mit_Einem([](const std::vector<double>& x) { return 2.0 * x[0] / x[1] / 1000.0; },
                                           {b.nach(myrd, "My,k = ")}, Beiwerte_Nach(b.text[myrd], "\xC0M2 = "),
                                           t.wert(nr, "MyR,d")))
                    << "M_yR,d";
                EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return std::fabs(x[0]) / x[1]; },
                                 {t.wert(nr, "My,d"), t.wert(nr, "MyR,d")}, t.wert(nr, "UMy")))
                    << "U_My";
                EXPECT_TRUE(Gibt(je_abstand, {b.kraft(nr, "myy,d"), e_x}, t.wert(nr, "My,d"))) << "M_y,d";
            }
            EXPECT_TRUE(Gibt(je_abstand, {b.kraft(nr, "nxy,d"), e_x}, t.wert(nr, "Fxy,d")));
            EXPECT_TRUE(Gibt(je_abstand, {b.kraft(nr, "nyy,d"), e_x}, t.wert(nr, "Fy,d")));
            EXPECT_TRUE(Gibt(je_abstand, {b.kraft(nr, "qy,d"), e_x}, t.wert(nr, "Fz,d")));
            EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return std::fabs(x[0]) / (2.0 * x[1]); },
                             {t.wert(nr, "Fxy,d"), t.wert(nr, "Fv,Rd")}, t.wert(nr, "UFv")));
            EXPECT_TRUE(Gibt(
                [](const std::vector<double>& x) { return (std::fabs(x[0]) + std::fabs(x[1])) / (std::sqrt(2.0) * x[2]); },
                {t.wert(nr, "Fy,d"), t.wert(nr, "Fz,d"), t.wert(nr, "Fax,Rd")}, t.wert(nr, "UFax")));
            EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return x[0] * x[0] + x[1] * x[1]; },
                             {t.wert(nr, "UFv"), t.wert(nr, "UFax")}, t.wert(nr, "Ukom")));
        }
    }
    // A connector's design capacity from the characteristic value of its line, recomputed
    // as a checker does it: k_mod (the two panels' where the table gives them) and γM are
    // exact numbers of two decimals, so the printed F_Rk alone must give the printed F_Rd
    // (34882 / 1.3 gave 26832 where 26833 was printed).
    const auto bemessung = [&](const char* name) {
        const std::string kopf = std::string("F") + name + ",Rd = kmod F" + name + ",Rk / \xC0M";
        const int z = b.zeile(kopf, kapitel);
        ASSERT_GE(z, 0) << kopf;
        const Zahl F_Rk = b.nach(z, std::string("F") + name + ",Rk = ");
        const std::vector<Zahl> gamma = Beiwerte_Nach(b.text[z], "N, \xC0M = ");
        ASSERT_FALSE(gamma.empty()) << b.text[z];
        const bool beide = t.hat("kmod,1");
        EXPECT_EQ(beide, b.text[z].find("kmod = sqrt(kmod,1 kmod,2)") != std::string::npos) << b.text[z];
        for (const auto& [nr, zeile] : t.zeilen) {
            const double k = beide ? std::sqrt(t.wert(nr, "kmod,1").wert * t.wert(nr, "kmod,2").wert)
                                   : t.wert(nr, "kmod").wert;
            bool gibt = false;
            for (const Zahl& g : gamma)
                gibt = gibt || Gibt([k](const std::vector<double>& x) { return k * x[0] / x[1]; },
                                    {F_Rk, Zahl{g.wert, 0.0}}, t.wert(nr, std::string("F") + name + ",Rd"));
            EXPECT_TRUE(gibt) << "F_" << name << ",Rd, row " << nr << ": " << b.text[z];
        }
    };
    if (b.typ == 3) {
        bemessung("x");
        const Zahl e_x = b.nach(b.zeile("Verbindungsmittelabstand von", kapitel), "Verbindungsmittelabstand von ");
        b.zeile("Ergebnisse beziehen sich auf eine Fuge", kapitel);
        b.zeile("Fx,d = nxy,d ex (je Verbinder)", kapitel);
        b.zeile("U  = |Fx,d| / Fx,Rd", kapitel);
        for (const auto& [nr, zeile] : t.zeilen) {
            SCOPED_TRACE(::testing::Message() << "SLOT, row " << nr);
            EXPECT_TRUE(Gibt(je_abstand, {b.kraft(nr, "nxy,d"), e_x}, t.wert(nr, "Fx,d")));
            EXPECT_TRUE(Gibt(quote, {t.wert(nr, "Fx,d"), t.wert(nr, "Fx,Rd")}, t.wert(nr, "U")));
        }
    } else if (b.typ != 6) {
        bemessung("x");
        bemessung("y");
        const Zahl e_x = b.nach(b.zeile("Fx,d = nxy,d ex, Fy,d = nyy,d ex mit ex = ", kapitel), "mit ex = ");
        b.zeile("Ux  = |Fx,d| / Fx,Rd", kapitel);
        b.zeile("Uy  = |Fy,d| / Fy,Rd", kapitel);
        b.zeile("Ukom  = Ux2 + Uy2", kapitel);
        for (const auto& [nr, zeile] : t.zeilen) {
            SCOPED_TRACE(::testing::Message() << "X-fix, row " << nr);
            EXPECT_TRUE(Gibt(je_abstand, {b.kraft(nr, "nxy,d"), e_x}, t.wert(nr, "Fx,d")));
            EXPECT_TRUE(Gibt(je_abstand, {b.kraft(nr, "nyy,d"), e_x}, t.wert(nr, "Fy,d")));
            EXPECT_TRUE(Gibt(quote, {t.wert(nr, "Fx,d"), t.wert(nr, "Fx,Rd")}, t.wert(nr, "Ux")));
            EXPECT_TRUE(Gibt(quote, {t.wert(nr, "Fy,d"), t.wert(nr, "Fy,Rd")}, t.wert(nr, "Uy")));
            EXPECT_TRUE(Gibt([](const std::vector<double>& x) { return x[0] * x[0] + x[1] * x[1]; },
                             {t.wert(nr, "Ux"), t.wert(nr, "Uy")}, t.wert(nr, "Ukom")));
        }
    }
}

struct Fall {
    const char* name;
    int typ;
    std::function<void(FRAM52_DATA&)> anpassen;
};
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

// Moments of both signs on the joint of type 0: a negative one the board on top takes
// as a couple, a positive one bends it (−0.8 alone, −0.8 + 1.5 · 1.0 with the imposed
// load).
void Momente_Beider_Vorzeichen(FRAM52_DATA& d) {
    d.stoss.rand = 40.0;
    d.lastfaelle[1].m_yy = -0.8;
    d.lastfaelle[2].m_yy = 1.0;
}

// The bolts of the joint of type 1, no longer fitted, in a metal plate of this material,
// grade and thickness, 50 mm from the joint edge (the solid panel's loaded edge 4 d =
// 48 mm): the plate's bearing needs the rows on the two sides of the joint 2.4 d0 =
// 2.4 · 14 = 33.6 mm apart.
std::function<void(FRAM52_DATA&)> Bolzen_Im_Blech(int mat, int guete, double t) {
    return [mat, guete, t](FRAM52_DATA& d) {
        d.vm.passbolzen = 0;
        d.stoss.rand = 50.0;
        d.stoss.brett_mat_typ = mat;
        d.stoss.brett_mat_guete = guete;
        d.stoss.brett_dicke = t;
    };
}

class FormelnNachgerechnet : public ::testing::TestWithParam<Fall> {};

TEST_P(FormelnNachgerechnet, EveryFormulaLineGivesThePrintedNumbers) {
    r3test::Position position;
    auto d = r4test::Berechnet(GetParam().typ, position, false, GetParam().anpassen);
    ASSERT_FALSE(d->ergebnisse.isEmpty()) << "the joint must be calculable; code " << d->code_verbindung << ": "
                                          << VM_Fehlertext(d->code_verbindung);
    d->druck.flags |= DRUCK_ALLE_KOMBIS;
    const std::string liste = r4test::Ergebnisse(*d);
    Bericht b;
    b.typ = d->stoss.stosstyp;
    b.aluminium = d->stoss.brett_mat_typ == MAT_ALUMINIUMBLECH && b.typ <= 2;
    b.blech = (d->stoss.brett_mat_typ == MAT_ALUMINIUMBLECH || d->stoss.brett_mat_typ == MAT_STAHLBLECH) && b.typ <= 2;
    b.stahl = d->stoss.brett_mat_typ == MAT_STAHLBLECH && b.typ <= 2;
    b.roh = r4test::Zeilen(liste);
    for (const std::string& z : b.roh) b.text.push_back(Ohne_Codes(z));
    b.kombis = Tabelle_Ab(b.roh, b.zeile("Lastfallkombinationen"));
    ASSERT_FALSE(b.kombis.zeilen.empty());
    if (b.typ <= 2) {
        Verbindungsmittel_Pruefen(b);
        Brett_Pruefen(b);
    } else {
        Verbinder_Pruefen(b);
    }
    // Panels of different k_mod give their two values in the table.
    if (std::string(GetParam().name).find("different k_mod") != std::string::npos) {
        EXPECT_TRUE(std::any_of(b.text.begin(), b.text.end(),
                                [](const std::string& z) { return z.find("kmod,1") != std::string::npos; }));
    }
    // No formula or note line is cut at the length of one formatted text (254
    // characters and the line feed).
    for (size_t i = 0; i < b.roh.size(); ++i)
        if (b.text[i].find(" = ") != std::string::npos || b.text[i].rfind("Je Sto", 0) == 0) {
            EXPECT_LT(b.roh[i].size(), 254u) << b.text[i];
        }
    // No formula or value line is left unchecked: every line of the chapters that states
    // a value ("=") was used above, but the verdicts and the summary.
    for (int i = 0; i < static_cast<int>(b.text.size()); ++i) {
        const std::string& z = b.text[i];
        // Texts of the figures stand between the quote bytes.
        if (z.find(" = ") == std::string::npos || z.find('\xAE') != std::string::npos ||
            z.find("Maximale Ausnutzung") == 0 ||
            z.find("Gesamtausnutzung") != std::string::npos || b.geprueft.count(i) != 0)
            continue;
        ADD_FAILURE() << "line not re-checked: " << z;
    }
}

const Fall FAELLE[] = {
    {"type 0, two rows, a moment that bends the board", 0, nullptr},
    {"type 0 with couples, an edge distance", 0, Momente_Beider_Vorzeichen},
    {"type 1, a fitted bolt", 1, nullptr},
    {"type 1, bolts in a steel plate", 1, Bolzen_Im_Blech(MAT_STAHLBLECH, 5, 8.0)},
    // A plate of 1 mm bears 0.664 · 360 · 12 · 1 = 2868 N: the bearing governs.
    {"type 1, bolts in a thin steel plate", 1, Bolzen_Im_Blech(MAT_STAHLBLECH, 5, 1.0)},
    {"type 1, a moment as a couple", 1, [](FRAM52_DATA& d) { d.lastfaelle[0].m_yy = 0.6; }},
    // 6082 T6/T651 up to 6 mm.
    {"type 1, bolts in an aluminium plate", 1, Bolzen_Im_Blech(MAT_ALUMINIUMBLECH, 42, 6.0)},
    // OSB's values go up to 25 mm.
    {"type 0, an OSB 3 board", 0,
     [](FRAM52_DATA& d) {
         d.stoss.brett_mat_typ = MAT_OSB;
         d.stoss.brett_mat_guete = 1;
         d.stoss.brett_dicke = 22.0;
     }},
    {"type 2, softwood boards, three rows alternating", 2, nullptr},
    {"type 2, plywood boards, one row, a moment and a transverse force", 2,
     [](FRAM52_DATA& d) {
         d.stoss.brett_mat_typ = MAT_SPERRHOLZ;
         d.stoss.brett_mat_guete = 3;
         d.stoss.brett_quer = 1;
         d.stoss.reihen = 1;
         d.stoss.rand = 30.0;
         d.lastfaelle[1].q_y = 2.0;
     }},
    // The plates 280 mm wide, the rows 30 mm from the joint edge: the outer of the three
    // rows 45.5 mm apart keeps 140 − 30 − 91 = 19 mm ≥ 1.2 d0 = 10.8 mm to the edge.
    {"type 2, steel plates, each with the whole shear", 2,
     [](FRAM52_DATA& d) {
         d.stoss.brett_mat_typ = MAT_STAHLBLECH;
         d.stoss.brett_mat_guete = 5;
         d.stoss.brett_dicke = 8.0;
         d.stoss.brett_breite = 280.0;
         d.stoss.rand = 30.0;
         d.lastfaelle[1].q_y = 2.0;
     }},
    {"type 3", 3, nullptr},
    // Panels of different k_mod (service classes 1 and 3): k_mod = √(k_mod,1 k_mod,2),
    // which the table gives by its two values.
    {"type 3, panels of different k_mod", 3,
     [](FRAM52_DATA& d) {
         d.stoss.platten_gleich = 0;
         d.platte2.nkl = 3;
     }},
    {"type 4", 4, nullptr},
    {"type 5", 5, nullptr},
    {"type 6", 6, nullptr},
    {"type 6, a moment", 6, [](FRAM52_DATA& d) { d.lastfaelle[0].m_yy = 2.0; }},
};

INSTANTIATE_TEST_SUITE_P(Fram52Results, FormelnNachgerechnet, ::testing::ValuesIn(FAELLE),
                         [](const ::testing::TestParamInfo<Fall>& i) { return "Fall" + std::to_string(i.index); });

} // namespace
} // namespace formeln_nachgerechnet

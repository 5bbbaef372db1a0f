// The independent check of the joint calculation: random joints of every connection
// type, fastener kind, board material, one and two boards, both service classes and all
// six load cases with forces of random sign, each calculated by the program and
// re-computed from the clauses (nachrechnung.h). Each joint reaches the calculation
// through its position file, written and read again, so that its spacings are those a
// file holds, drawn around their least values: a metal plate whose spacings lie below
// EN 1993-1-8 Table 3.3 must be refused for them, and so must a joint whose spacings in
// the timber lie below their rules (holz_minima.h); one whose spacings keep them must
// not. Every utilisation the program reports
// agrees within 0.1 %, or differs on the safe side by one of the named rules, or shows
// the older form of a rule whose mend is pending or reported (OFFEN in nachrechnung.h);
// the run prints how many verifications each of those still touches. Where the check
// covers the fastener, its lateral capacity F_v,Rk is re-computed as well (johansen.h).
// J7_CHECK_ALLE=1 prints every difference with the rows of the program and the check,
// and every joint the program refused.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/fram52_data.h"
#include "app/startup.h"
#include "design/blech_abstaende.h"
#include "design/holz_abstaende.h"
#include "design/stossbrett_tabelle_pruefen.h"
#include "catalogues/mat_typ.h"
#include "catalogues/vm_typ.h"
#include "holz_minima.h"
#include "johansen.h"
#include "nachrechnung.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5.h"
#include "nad/nad_ec9.h"
#include "nad/nad_parameter_set.h"
#include "test_support.h"
#include "zufallsfuge.h"

namespace {

constexpr std::uint32_t kSeed = 20261215;
constexpr int kVersuche = 700;           // random joints tried
constexpr int kMindestensAngenommen = 500;
constexpr double kToleranz = 0.001;      // 0.1 %
// The rules of OFFEN whose older form the program may still show: none. The mends of all
// of them have landed; their older form is a failure again.
constexpr unsigned kNochOffen = 0;

// The annex parts with the Eurocodes' recommended values, current for the test.
class Anhang {
public:
    Anhang() : a5_(Act_NAD_EC5), a3_(Act_NAD_EC3), a9_(Act_NAD_EC9) {
        Init_NAD_EC5_Parameter(&ec5_);
        Init_NAD_EC3_Parameter(&ec3_);
        Init_NAD_EC9_Parameter(&ec9_);
        Act_NAD_EC5 = &ec5_;
        Act_NAD_EC3 = &ec3_;
        Act_NAD_EC9 = &ec9_;
    }
    ~Anhang() {
        Act_NAD_EC5 = a5_;
        Act_NAD_EC3 = a3_;
        Act_NAD_EC9 = a9_;
    }
    Anhang(const Anhang&) = delete;
    Anhang& operator=(const Anhang&) = delete;

private:
    NAD_EC5_PARAMS ec5_{};
    NAD_EC3_PARAMS ec3_{};
    NAD_EC9_PARAMS ec9_{};
    NAD_EC5_PARAMS* a5_;
    NAD_EC3_PARAMS* a3_;
    NAD_EC9_PARAMS* a9_;
};

bool Gleich(double a, double b) {
    if (std::isinf(a) || std::isinf(b)) return a == b;
    return std::fabs(a - b) <= kToleranz * std::max(std::fabs(b), 1e-3);
}

std::string Beschreibung(const FRAM52_DATA& d, const VERGLEICH& v) {
    char s[400];
    std::snprintf(s, sizeof s, "type %d, fastener %d d %.2f l %.0f, board mat %d grade %d t %.0f quer %d, nkl %d: %s u %.6g, check %.6g",
                  d.stoss.stosstyp, d.vm.typ, d.vm.d, d.vm.l, d.stoss.brett_mat_typ, d.stoss.brett_mat_guete,
                  d.stoss.brett_dicke, d.stoss.brett_quer, d.platte1.nkl, v.name.c_str(), v.u_programm, v.u_en);
    return s;
}

// Diagnostics: every combination of the program with its row's utilisation and the
// check's for the same forces.
void Zeige_Zeilen(const FRAM52_DATA& d, const VERGLEICH& v) {
    for (int g = 0; g < KOMBI_GRUPPEN; ++g) {
        if (d.kombinationen.gruppe[g].aktiv == 0) continue;
        for (int s = 0; s < KOMBI_SLOTS; ++s) {
            const LAST_KOMBI& k = d.kombinationen.gruppe[g].kombi[s];
            if (k.aktiv == 0) continue;
            const EN_KOMBI e{k.n_yy_d, k.n_xy_d, k.q_y_d, k.m_yy_d, d.kombinationen.gruppe[g].kled, k.aussergewoehnlich != 0};
            double u = NAN;
            const int typ = d.stoss.stosstyp;
            if (v.name == "Stoßbrett") u = typ == 2 ? d.erg_brett_beidseitig.zeile[g][s].u : d.erg_brett_einseitig.zeile[g][s].u;
            else if (v.name == "Verbindungsmittel") u = typ == 2 ? d.erg_vm_beidseitig.zeile[g][s].u : d.erg_vm_einseitig.zeile[g][s].u;
            const double c = Nachrechnung_Kombination(d, v.name, e, 0);
            if (std::fabs(u - c) > 1e-3 * std::fabs(c))
                std::printf("   row %d/%d kled %d n %.3f nxy %.3f q %.3f m %.3f: program %.5g check %.5g\n", g, s, e.kled, e.n,
                            e.n_xy, e.q, e.m, u, c);
        }
    }
}

// Whether a spacing of the joint lies within 10 % above its least value in timber.
bool Nahe_Am_Minimum(const FRAM52_DATA& d) {
    const HOLZ_MINIMA m = Holz_Minima(d);
    const auto nahe = [](double wert, double minimum) { return minimum > 0.0 && wert <= 1.1 * minimum; };
    if (nahe(d.stoss.a1, m.a1)) return true;
    if (d.stoss.stosstyp == 6) return false;
    return (d.stoss.reihen > 1 && nahe(d.stoss.a2, m.a2)) || nahe(d.stoss.rand, m.rand);
}

// Whether a metal plate's bearing is the smaller design value of some combination of
// the joint's fasteners (the check re-computes that bearing; this counts that it did).
bool Lochleibung_Massgebend(const FRAM52_DATA& d) {
    if (d.stoss.brett_mat_typ != MAT_STAHLBLECH && d.stoss.brett_mat_typ != MAT_ALUMINIUMBLECH) return false;
    const bool beidseitig = d.stoss.stosstyp == 2;
    for (int g = 0; g < KOMBI_GRUPPEN; ++g) {
        if (d.kombinationen.gruppe[g].aktiv == 0) continue;
        for (int s = 0; s < KOMBI_SLOTS; ++s) {
            if (d.kombinationen.gruppe[g].kombi[s].aktiv == 0) continue;
            const ERGEBNIS_VM_ZEILE& z = beidseitig ? d.erg_vm_beidseitig.zeile[g][s] : d.erg_vm_einseitig.zeile[g][s];
            if (z.F_b_Rd < z.F_v_Rd_holz) return true;
        }
    }
    return false;
}

TEST(UnabhaengigeNachrechnung, JedeAusnutzungStimmtOderIstBenanntSicher) {
    const auto start = std::chrono::steady_clock::now();
    Anhang anhang;
    Zufall z(kSeed);
    j7test::TempDir ordner;
    std::snprintf(Eingabe_Datei, sizeof Eingabe_Datei, "%s", ordner.file("W12_07.inp").c_str());
    std::snprintf(Vorbemerkungen_Datei, sizeof Vorbemerkungen_Datei, "%s", ordner.file("W12_07.vbm").c_str());
    auto d = std::make_unique<FRAM52_DATA>();
    int blech_eng = 0, blech_weit = 0;  // metal-plate joints below and within Table 3.3
    int holz_eng = 0, holz_knapp = 0;    // joints with a timber spacing below its least, within 10 % above it
    int angenommen = 0;
    std::set<int> typen, arten, bretter, nkl;
    std::map<unsigned, int> offen_alt;  // pending mends whose older form the program still shows
    int sicher_wirksam = 0;
    int johansen_gerechnet = 0;
    int blech_lochleibung = 0;  // joints whose fasteners' capacity is the plate's bearing in some combination
    std::map<std::string, int> johansen_regeln;  // by equation family
    std::vector<std::string> fehler;
    for (int i = 0; i < kVersuche; ++i) {
        const int typ = i % 7;
        Zufallsfuge(z, typ, *d);
        // Saved and opened again: the calculation takes what the file holds.
        ASSERT_EQ(d->write_data(), 1);
        ASSERT_EQ(d->read_data(), 1);
        d->calculate();
        // A metal plate's spacings below the minima its bearing rests on refuse the
        // joint; spacings that keep them never do.
        const std::string eng = Blech_Abstand_Unter_EN(*d);
        const bool abgelehnt_eng = d->code_verbindung == VM_BLECH_ABSTAND_ZU_KLEIN;
        if (!eng.empty()) ++blech_eng;
        else if (typ <= 2 && (d->stoss.brett_mat_typ == MAT_STAHLBLECH || d->stoss.brett_mat_typ == MAT_ALUMINIUMBLECH))
            ++blech_weit;
        if (abgelehnt_eng != !eng.empty())
            fehler.push_back("plate spacings: check " + (eng.empty() ? std::string("within Table 3.3") : eng) +
                             ", program code " + std::to_string(d->code_verbindung) + " (fastener " +
                             std::to_string(d->vm.typ) + " d " + std::to_string(d->vm.d) + ")");
        // So do spacings in the timber below their least values (after the plate's own),
        // and spacings that keep them never do.
        // (A board outside its material's tables is refused before either.)
        const bool tabelle = Stossbrett_Tabelle_Pruefen(*d) == 0;
        const std::string holz = eng.empty() && tabelle ? Holz_Abstand_Unter_Minimum(*d) : std::string();
        const bool abgelehnt_holz = d->code_verbindung == VM_HOLZ_ABSTAND_ZU_KLEIN;
        if (!holz.empty()) ++holz_eng;
        if (tabelle && eng.empty() && abgelehnt_holz != !holz.empty())
            fehler.push_back("timber spacings: check " + (holz.empty() ? std::string("within the rules") : holz) +
                             ", program code " + std::to_string(d->code_verbindung) + " (type " + std::to_string(typ) +
                             ", fastener " + std::to_string(d->vm.typ) + " d " + std::to_string(d->vm.d) + ")");
        // A joint that calculates with a spacing within 10 % of its least value.
        if (holz.empty() && eng.empty() && (typ <= 2 || typ == 6) && Nahe_Am_Minimum(*d)) ++holz_knapp;
        if (d->ergebnisse.isEmpty()) {
            if (std::getenv("J7_CHECK_ALLE"))
                std::printf("REFUSED type %d kind %d board %d grade %d nkl %d code %d/%d\n", typ, d->vm.typ,
                            d->stoss.brett_mat_typ, d->stoss.brett_mat_guete, d->platte1.nkl, d->code_verbindung,
                            d->code_stossbrett);
            continue;
        }
        ++angenommen;
        typen.insert(typ);
        if (typ <= 2) {
            arten.insert(d->vm.typ);
            bretter.insert(d->stoss.brett_mat_typ);
        }
        nkl.insert(d->platte1.nkl);
        if (typ <= 2 && d->code_verbindung == 0 && Lochleibung_Massgebend(*d)) ++blech_lochleibung;
        // The lateral capacity by EN 1995-1-1 8.2 where the check covers the fastener.
        const JOHANSEN j = EN_Johansen(*d);
        if (std::isfinite(j.F_v_Rk) && d->code_verbindung == 0) {
            ++johansen_gerechnet;
            ++johansen_regeln[j.regel];
            const VM_KENNWERTE& kw =
                typ == 2 ? d->erg_vm_beidseitig.kennwerte : d->erg_vm_einseitig.kennwerte;
            if (!Gleich(kw.F_v_Rk, j.F_v_Rk)) {
                char s[300];
                std::snprintf(s, sizeof s,
                              "F_v,Rk (%s) fastener %d d %.1f board %d t %.0f: program %.1f (f_h %.3f / %.3f, M_y %.0f), "
                              "check %.1f (f_h %.3f / %.3f, M_y %.0f)",
                              j.regel.c_str(), d->vm.typ, d->vm.d, d->stoss.brett_mat_typ, d->stoss.brett_dicke,
                              kw.F_v_Rk, kw.f_h_1_k, kw.f_h_2_k, kw.M_y_Rk, j.F_v_Rk, j.f_h_1, j.f_h_2, j.M_y);
                fehler.push_back(s);
            }
        }
        for (const VERGLEICH& v : Nachrechnung(*d)) {
            // The sound rules with the named safe-side rules are never below the plain
            // clauses.
            EXPECT_GE(v.u_en, v.u_en_ohne_sicher * (1.0 - kToleranz)) << Beschreibung(*d, v);
            if (v.u_en > v.u_en_ohne_sicher * (1.0 + kToleranz)) ++sicher_wirksam;
            if (Gleich(v.u_programm, v.u_en)) continue;
            // Otherwise the program must show the older form of pending mends.
            unsigned treffer = ~0u;
            // The fewest pending mends that explain it.
            for (unsigned mask = 1; mask < v.u_offen.size(); ++mask)
                if ((mask & ~(v.relevante_offen & kNochOffen)) == 0 && Gleich(v.u_programm, v.u_offen[mask]) &&
                    (treffer == ~0u || __builtin_popcount(mask) < __builtin_popcount(treffer)))
                    treffer = mask;
            if (treffer != ~0u) {
                ++offen_alt[treffer];
                if (std::getenv("J7_CHECK_ALLE")) {
                    std::printf("OLDER %u %s\n", treffer, Beschreibung(*d, v).c_str());
                    for (const EN_KOMBI& k : EN1990_Kombinationen(*d, EN1990_REGELN{}))
                        if (Nachrechnung_Kombination(*d, v.name, k, 0) > v.u_programm * (1.0 + kToleranz))
                            std::printf("   EN combination kled %d acc %d n %.3f nxy %.3f q %.3f m %.3f: %.5g\n", k.kled,
                                        k.aussergewoehnlich, k.n, k.n_xy, k.q, k.m, Nachrechnung_Kombination(*d, v.name, k, 0));
                    for (int i = 0; i < 6; ++i)
                        std::printf("   LF%d active %d n %.3f nxy %.3f q %.3f m %.3f\n", i + 1, d->lastfaelle[i].aktiv,
                                    d->lastfaelle[i].n_yy, d->lastfaelle[i].n_xy, d->lastfaelle[i].q_y, d->lastfaelle[i].m_yy);
                }
                continue;
            }
            fehler.push_back(Beschreibung(*d, v));
            if (std::getenv("J7_CHECK_ALLE")) Zeige_Zeilen(*d, v);
        }
    }
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("independent check: %d of %d joints accepted, %.2f s; F_v,Rk re-computed for %d; the plate's bearing "
                "governs the fasteners of %d; metal plates with spacings below Table 3.3 %d, within it %d; timber "
                "spacings below their least %d, calculated within 10 %% above it %d\n",
                angenommen, kVersuche, sekunden, johansen_gerechnet, blech_lochleibung, blech_eng, blech_weit, holz_eng,
                holz_knapp);
    for (const auto& [regel, n] : johansen_regeln) std::printf("  F_v,Rk by EN 1995-1-1 %s: %d\n", regel.c_str(), n);
    for (const auto& [mask, n] : offen_alt) {
        std::printf("  %d verifications in the older form of:", n);
        for (unsigned b = 0; b < OFFEN_ANZAHL; ++b)
            if (mask & (1u << b)) std::printf(" [%s]", Offen_Name(b));
        std::printf("\n");
    }
    std::printf("  safe-side rules (%d verifications raised by them):\n", sicher_wirksam);
    for (unsigned r = 0; r < SICHER_ANZAHL; ++r) std::printf("    - %s\n", Sicher_Name(r));
    std::printf("  %s\n", Regel_Uebernommen());
    if (std::getenv("J7_CHECK_ALLE")) for (const std::string& f : fehler) std::printf("DIFF %s\n", f.c_str());
    for (size_t i = 0; i < fehler.size() && i < 40; ++i) ADD_FAILURE() << fehler[i];
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " unexplained differences";
    EXPECT_GE(angenommen, kMindestensAngenommen);
    EXPECT_EQ(typen.size(), 7u);
    EXPECT_EQ(nkl.size(), 2u);
    EXPECT_EQ(bretter.size(), 5u);
    EXPECT_GE(arten.size(), 18u);  // nails, staples, screws, special nails, dowels, bolts, Simpson
    EXPECT_GT(johansen_gerechnet, 20);
    // The check re-computes the bearing in steel and aluminium plates where it governs.
    EXPECT_GT(blech_lochleibung, 5);
    // Both sides of the plate's spacing rule were met.
    EXPECT_GT(blech_eng, 5);
    EXPECT_GT(blech_weit, 50);
    // And both sides of the timber's: refused below, calculated close above.
    EXPECT_GT(holz_eng, 20);
    EXPECT_GT(holz_knapp, 50);
}

} // namespace

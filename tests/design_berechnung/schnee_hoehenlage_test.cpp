// Snow at a site above 1000 m: EN 1990 Table A1.1 raises its combination factors to
// ψ0 = 0.7, ψ1 = 0.5, ψ2 = 0.2 (0.5, 0.2, 0 below), besides the longer load duration.
#include <gtest/gtest.h>

#include <string>

#include "design/kombi_tabelle.h"
#include "design/kombinationen.h"
#include "design/lastfall_faktoren.h"
#include "fuge_fixture.h"

namespace {

// n_yy,d of the filed combination with this text; NaN when there is none.
double N_von(const FRAM52_DATA& d, const std::string& text) {
    for (const Gruppe& g : Tabelle(d.kombinationen))
        for (const Kombi& k : g.kombis)
            if (k.text == text) return k.n_yy_d;
    return std::nan("");
}

struct SchneeFall {
    int ueber_1000;
    const char* text;  // imposed loads leading, snow accompanying
    double n_yy_d;
};

// LF1 permanent n = 10, LF3 imposed n = 4 (class 2), LF4 snow n = 2 kN/m:
//   below 1000 m: 1.35·10 + 1.5·4 + 0.5·1.5·2 = 13.5 + 6 + 1.5 = 21.0 (snow short-term: "kurz")
//   above 1000 m: 1.35·10 + 1.5·4 + 0.7·1.5·2 = 13.5 + 6 + 2.1 = 21.6 (snow medium-term: "mittel")
class SchneeHoehenlage : public ::testing::TestWithParam<SchneeFall> {};

TEST_P(SchneeHoehenlage, BegleitendeSchneelastMitPsi0DerHoehenlage) {
    const SchneeFall& f = GetParam();
    auto d = Neue_Fuge();
    d->schnee_ueber_1000 = f.ueber_1000;
    Lastfall(*d, 0, 10.0);
    Lastfall(*d, 2, 4.0);
    Lastfall(*d, 3, 2.0);
    Clear_Kombi_Tabelle(d->kombinationen);
    Generate_Kombinationen(*d);
    EXPECT_NEAR(N_von(*d, f.text), f.n_yy_d, 1e-12) << f.text;
}

INSTANTIATE_TEST_SUITE_P(Tabelle, SchneeHoehenlage,
                         ::testing::Values(SchneeFall{0, "1.35*LF1 + 1.00*1.50*LF3 + 0.50*1.50*LF4 / kurz", 21.0},
                                           SchneeFall{1, "1.35*LF1 + 1.00*1.50*LF3 + 0.70*1.50*LF4 / mittel", 21.6}));

struct FaktorFall {
    int ueber_1000;
    int situation;
    double psi_lead, psi_acc;
};

// The factors of the snow load case by situation: persistent ψ0 as accompanying action,
// accidental ψ1 (leading) and ψ2; the seismic ψ2 = 0.5 of the program is above EN 1990's
// 0.2 and stays.
class SchneeFaktoren : public ::testing::TestWithParam<FaktorFall> {};

TEST_P(SchneeFaktoren, PsiDerSchneelast) {
    const FaktorFall& f = GetParam();
    auto d = Neue_Fuge();
    d->schnee_ueber_1000 = f.ueber_1000;
    Set_Lastfall_Faktoren(*d, f.situation, 1, d->kled_nutzlast_auto, d->kled_nutzlast);
    const FUGEN_LASTFALL& schnee = d->lastfaelle[3];
    EXPECT_DOUBLE_EQ(schnee.faktor[0], f.psi_lead);
    EXPECT_DOUBLE_EQ(schnee.faktor[1], f.psi_acc);
    EXPECT_DOUBLE_EQ(schnee.faktor[2], 1.0 + (f.situation == SITUATION_STAENDIG ? 0.5 : 0.0));
}

INSTANTIATE_TEST_SUITE_P(Tabelle, SchneeFaktoren,
                         ::testing::Values(FaktorFall{0, SITUATION_STAENDIG, 1.0, 0.5},
                                           FaktorFall{1, SITUATION_STAENDIG, 1.0, 0.7},
                                           FaktorFall{0, SITUATION_AUSSERGEW, 0.2, 0.0},
                                           FaktorFall{1, SITUATION_AUSSERGEW, 0.5, 0.2},
                                           FaktorFall{0, SITUATION_ERDBEBEN, 0.5, 0.5},
                                           FaktorFall{1, SITUATION_ERDBEBEN, 0.5, 0.5}));

} // namespace

#pragma once
// The bridge factor sets in their starting state: the built-in record with its defaults
// (road bridge unless a test chooses another kind), the rule switch at -1, the current
// annex's EC0 and EC2 parts at their defaults and an empty action model. Everything is
// put back after the test.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "design/bruecken_faktoren.h"
#include "nachweise/einwirkungen.h"
#include "nad/nad_parameter_set.h"

namespace bruecken_test {

using WERTE = std::array<double, 4>; // ψ_lead, ψ_acc, γ_sup, γ_inf

class BrueckenTest : public ::testing::Test {
protected:
    void SetUp() override {
        record_ = *Bruecken_Faktoren();
        regel_ = Faktoren_Regelschalter;
        ec0_ = *NAD_Get_EC0();
        ec2_ = *NAD_Get_EC2();
        Set_Anwendung_Faktor_Record(Bruecken_Faktoren_Standard());
        Faktoren_Regelschalter = -1;
        Init_NAD_EC0_Parameter(NAD_Get_EC0());
        Init_NAD_EC2_Parameter(NAD_Get_EC2());
        Free_All_Einwirkungen();
    }
    void TearDown() override {
        Free_All_Einwirkungen();
        *NAD_Get_EC0() = ec0_;
        *NAD_Get_EC2() = ec2_;
        Faktoren_Regelschalter = regel_;
        Set_Anwendung_Faktor_Record(record_);
    }

    // The record's defaults with another bridge kind.
    static void Art(int kind) {
        BRUECKEN_FAKTOREN r = Bruecken_Faktoren_Standard();
        r.bridge_kind = kind;
        Set_Anwendung_Faktor_Record(r);
    }

    // n load cases in a bridge folder of the superposition code.
    static void Lastfaelle(int code, int n) {
        EINW_ORDNER* o = New_Lastfallordner();
        o->kind = EINW_ORDNER_BRUECKE;
        o->subtype = code - 101;
        for (int i = 0; i < n; ++i) {
            EINW_LASTFALL* lf = New_Lastfall();
            lf->id = Next_Lastfall_Id();
            lf->folder = o;
            lf->type = 1;
        }
    }

    // Faktoren_nach_Anwendung with the options {variant, 0, 0, lm3}; NaN where nothing was
    // written.
    static WERTE Anwendung(int application, int code, int variant = 0, int lm3 = 0) {
        const int options[4] = {variant, 0, 0, lm3};
        WERTE w;
        w.fill(-99.0);
        Faktoren_nach_Anwendung(application, code, options, &w[0], &w[1], &w[2], &w[3]);
        return w;
    }

private:
    BRUECKEN_FAKTOREN record_{};
    int regel_ = -1;
    NAD_EC0_PARAMS ec0_{};
    NAD_EC2_PARAMS ec2_{};
};

// One case of a table: the application (with its variant and LM3 class), the code, the
// bridge kind and the expected factors.
struct FALL {
    int application;
    int code;
    int kind;
    WERTE expected;
    int variant = 0;
    int lm3 = 0;
};

inline void PrintTo(const FALL& f, std::ostream* os) {
    static const char* const kArten[] = {"road", "foot", "rail"};
    *os << "application " << f.application << " code " << f.code << " " << kArten[f.kind];
    if (f.variant) *os << " variant " << f.variant;
    if (f.lm3) *os << " LM3 " << f.lm3;
}

inline void Expect_Werte(const WERTE& actual, const WERTE& expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-12) << "value " << i;
}

constexpr int R = BRUECKE_STRASSE;
constexpr int F = BRUECKE_FUSS;
constexpr int B = BRUECKE_BAHN;
constexpr WERTE NULL4 = {0, 0, 0, 0};

} // namespace bruecken_test

// The bridge rules of the verification library reach the bridge factor sets through its
// hook once the joint calculation is linked; the design situation they store is the
// sets' rule switch.
#include <gtest/gtest.h>

#include "bruecken_fixture.h"
#include "nachweise/anwendung_faktoren.h"
#include "test_support.h"

namespace {

using bruecken_test::BrueckenTest;
using bruecken_test::WERTE;

class BrueckenNachweise : public BrueckenTest {};

TEST_F(BrueckenNachweise, HookGivesTheSets) {
    const int options[20] = {2};
    for (int application : {331, 341, 61})
        for (int code : {101, 108, 110, 119, 120}) {
            WERTE direct{}, hook{};
            Faktoren_nach_Anwendung(application, code, options, &direct[0], &direct[1], &direct[2], &direct[3]);
            Nchw_Faktoren_nach_Anwendung(application, code, options, &hook[0], &hook[1], &hook[2], &hook[3]);
            EXPECT_EQ(hook, direct) << application << " " << code;
        }
    // 331, code 101 (permanent actions): γ 1.35 / 1.0
    WERTE w{};
    Nchw_Faktoren_nach_Anwendung(331, 101, options, &w[0], &w[1], &w[2], &w[3]);
    EXPECT_EQ(w[2], 1.35);
    EXPECT_EQ(w[3], 1.0);
}

TEST_F(BrueckenNachweise, SituationIsTheRuleSwitch) {
    j7test::ScopedEnv app("RMX_APPLICATION_NUMBER", "115");
    Set_Application_Situation(2);
    EXPECT_EQ(Faktoren_Regelschalter, 2);
    EXPECT_EQ(Get_Application_Situation(), 2);
}

} // namespace

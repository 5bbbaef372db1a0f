#include "nad_relevance.h"

#include "nad_application.h"

namespace {

// Eurocode part numbers of the rule strings.
constexpr unsigned kPartEC3 = 3;
constexpr unsigned kPartEC5 = 5;
constexpr unsigned kPartEC9 = 9;

void Set_All(int* flags, int count, int value) {
    for (int k = 0; k < count; ++k) flags[k] = value;
}

} // namespace

int NAD_EC5_RELEVANT[NAD_EC5_RELEVANT_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
int NAD_EC3_RELEVANT[NAD_EC3_RELEVANT_COUNT] = {};
int NAD_EC9_RELEVANT[NAD_EC9_RELEVANT_COUNT] = {};

void NAD_EC5_Relevance() {
    int* r = NAD_EC5_RELEVANT;
    Set_All(r, NAD_EC5_RELEVANT_COUNT, 1);
    if (NAD_Rules_Detailed()) {
        for (int k = 0; k < NAD_EC5_RELEVANT_COUNT; ++k) r[k] = NAD_Rule_Applies(kPartEC5, k);
        return;
    }
    const int application = NAD_Select_Application();
    if (NAD_Application_Table()->no_rules) return;
    if (application == 220 || application == 242) {
        // frame programs: every parameter group but the clause table; torsion only for 242
        r[7] = 0;
        r[8] = application == 242 ? 1 : 0;
    } else if (application >= 73 && application <= 76) {
        // only the clause table
        Set_All(r, NAD_EC5_RELEVANT_COUNT, 0);
        r[7] = 1;
    }
}

void NAD_EC3_Relevance() {
    int* r = NAD_EC3_RELEVANT;
    Set_All(r, NAD_EC3_RELEVANT_COUNT, 0);
    if (NAD_Rules_Detailed()) {
        for (int k = 0; k < NAD_EC3_RELEVANT_COUNT; ++k) r[k] = NAD_Rule_Applies(kPartEC3, k) == 1 ? 1 : 0;
        return;
    }
    switch (NAD_Select_Application()) {
    case 150: r[0] = r[1] = r[2] = r[3] = 1; break;
    case 151: r[0] = r[1] = r[4] = r[5] = 1; break;
    case 152:
    case 153: r[0] = r[1] = r[2] = 1; break;
    case 154: r[0] = r[1] = r[2] = r[6] = 1; break;
    case 34:
    case 242: r[0] = r[4] = 1; break;
    default: break;
    }
    if (NAD_Application_Table()->no_rules) Set_All(r, NAD_EC3_RELEVANT_COUNT, 1);
}

void NAD_EC9_Relevance() {
    int* r = NAD_EC9_RELEVANT;
    if (!NAD_Rules_Detailed()) {
        Set_All(r, NAD_EC9_RELEVANT_COUNT, 1);
        return;
    }
    for (int k = 0; k < NAD_EC9_RELEVANT_COUNT; ++k) r[k] = NAD_Rule_Applies(kPartEC9, k) != 0 ? 1 : 0;
}

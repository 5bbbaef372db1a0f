/*
 * Fills global arrays of flags, one per Eurocode part, that tell which parameter groups apply to
 * the selected application. With detailed rule strings a refresh asks one rule per row; otherwise
 * it falls back on the application number, partly through a constant table, or on all groups. The
 * arrays keep their values until the next refresh or reset, so a reader must call the matching
 * function first. The masonry rows have no array and go straight to the caller.
 */
#include "nad_relevance.h"

#include "module_state.h"
#include "nad_application.h"

namespace {

// Eurocode part numbers of the rule strings.
constexpr unsigned kPartEC2 = 2;
constexpr unsigned kPartEC3 = 3;
constexpr unsigned kPartEC5 = 5;
constexpr unsigned kPartEC9 = 9;

void Set_All(int* flags, int count, int value) {
    for (int k = 0; k < count; ++k) flags[k] = value;
}

constexpr int kEc2Building = 30;
constexpr int kEc2Bridges = 31;

// EC2 groups of the applications that carry no rule strings, on top of 0, 2 and 30; the
// bridge programs drop the building-only rows (30).
struct EC2_APPLICATION_GROUPS {
    int number;
    int second_number;  // an application with the same groups, or the same number
    bool bridge;
    // Places after the -1 hold 0, which is itself a valid group, so the -1 alone ends the walk in
    // NAD_EC2_Relevance. The extra element leaves room for it even if all groups are listed.
    int flags[NAD_EC2_RELEVANT_COUNT + 1];  // ends with -1
};

constexpr EC2_APPLICATION_GROUPS kEc2Applications[] = {
    {32, 32, false, {0, 1, 2, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29, 30, -1}},
    {33, 84, false, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, 30, -1}},
    {50, 54, false, {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 30, 31, -1}},
    {56, 56, false, {0, 1, 2, 3, 4, 10, 14, 18, 24, 26, 30, -1}},
    {58, 58, false, {0, 2, 3, 4, 6, 10, 14, 18, 21, 24, 30, -1}},
    {94, 94, false, {0, 1, 2, 3, 4, 8, 18, 25, 26, 30, -1}},
    {103, 103, false, {0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26, 30, -1}},
    {104, 104, false, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 30, -1}},
    {105, 105, false, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26, 30, -1}},
    {114, 114, true, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31, -1}},
    {115, 115, true, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31, -1}},
    {121, 121, false, {0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 30, -1}},
    {220, 220, false, {0, 1, 2, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25, 30, -1}},
    {242, 242, false, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 30, -1}},
};

// Null means that the number has no entry and the caller's default groups stand alone.
const EC2_APPLICATION_GROUPS* Ec2_Groups(int application) {
    for (const EC2_APPLICATION_GROUPS& a : kEc2Applications)
        if (application == a.number || application == a.second_number) return &a;
    return nullptr;
}

} // namespace

int NAD_EC2_RELEVANT[NAD_EC2_RELEVANT_COUNT] = {};

int NAD_EC5_RELEVANT[NAD_EC5_RELEVANT_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
int NAD_EC3_RELEVANT[NAD_EC3_RELEVANT_COUNT] = {};
int NAD_EC9_RELEVANT[NAD_EC9_RELEVANT_COUNT] = {};

namespace {

// The flags as at program start, for a host that runs many jobs in one process.
const bool kRelevanceResetRegistered = Register_Module_State_Reset([] {
    Set_All(NAD_EC2_RELEVANT, NAD_EC2_RELEVANT_COUNT, 0);
    // Must match the initialiser above: this array starts with ones, the other three with zeros.
    Set_All(NAD_EC5_RELEVANT, NAD_EC5_RELEVANT_COUNT, 1);
    Set_All(NAD_EC3_RELEVANT, NAD_EC3_RELEVANT_COUNT, 0);
    Set_All(NAD_EC9_RELEVANT, NAD_EC9_RELEVANT_COUNT, 0);
});

} // namespace

void NAD_EC5_Relevance() {
    int* r = NAD_EC5_RELEVANT;
    Set_All(r, NAD_EC5_RELEVANT_COUNT, 1);
    if (NAD_Rules_Detailed()) {
        // The result is stored as returned, without the reduction to 0 or 1 that the other parts
        // make.
        for (int k = 0; k < NAD_EC5_RELEVANT_COUNT; ++k) r[k] = NAD_Rule_Applies(kPartEC5, k);
        return;
    }
    const int application = NAD_Select_Application();
    // The ones set at the start stay, so every group applies.
    if (NAD_Application_Table()->no_rules) return;
    if (application == 220 || application == 242) {
        // frame programs: every parameter group but the clause table; torsion only for 242
        r[7] = 0;
        // For 220 the flags end as 1 1 1 1 1 1 1 0 0, for 242 as 1 1 1 1 1 1 1 0 1.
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
        // Only a result of exactly 1 sets the flag here, unlike the nonzero test for EC2 and EC9.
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
    // Comes after the switch so that it overrides the choice made there.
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

void NAD_EC2_Relevance() {
    int* r = NAD_EC2_RELEVANT;
    Set_All(r, NAD_EC2_RELEVANT_COUNT, 0);
    if (NAD_Rules_Detailed()) {
        for (int k = 0; k < NAD_EC2_RELEVANT_COUNT; ++k) r[k] = NAD_Rule_Applies(kPartEC2, k) != 0 ? 1 : 0;
        // Rules that set neither row would leave both blocks off, so the building row is switched
        // on.
        if (!r[kEc2Building] && !r[kEc2Bridges]) r[kEc2Building] = 1;
        return;
    }
    const int application = NAD_Select_Application();
    r[0] = r[2] = r[kEc2Building] = 1;
    if (const EC2_APPLICATION_GROUPS* groups = Ec2_Groups(application)) {
        for (const int* k = groups->flags; *k >= 0; ++k) r[*k] = 1;
        // Needed because 30 was switched on before the table was read: number 114 lists 31 but not
        // 30, and ends with 31 alone.
        if (groups->bridge) r[kEc2Building] = 0;
    }
    // Stands last, so that even a 30 cleared for a bridge program is set again.
    if (NAD_Application_Table()->no_rules) Set_All(r, NAD_EC2_RELEVANT_COUNT, 1);
}

// Either pointer may be null when the caller needs just one of the two values.
void NAD_EC6_Rows(int* factors, int* situations) {
    constexpr unsigned kPartEC6 = 6;
    int block = 1, more = 0;
    if (NAD_Rules_Detailed() == 1) {
        block = NAD_Rule_Applies(kPartEC6, 0) != 0;
        more = NAD_Rule_Applies(kPartEC6, 1) != 0;
    } else {
        const int application = NAD_Select_Application();
        more = application == 100 || application == 94;
    }
    if (factors) *factors = block;
    if (situations) *situations = more;
}

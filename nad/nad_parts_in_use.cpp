/*
 * Sums a registered callback's results over fixed lists of type ids, one list per Eurocode part.
 */
#include "nad_parts_in_use.h"

#include <initializer_list>

namespace {

// Constant initialisation sets the null before any dynamic initialiser runs, so a counter
// registered during the static start-up of another file is kept.
constinit NAD_VERIFICATION_COUNTER verification_counter = nullptr;

int Count(std::initializer_list<int> type_ids) {
    if (!verification_counter) return 0;
    int sum = 0;
    for (int id : type_ids) sum += verification_counter(id);
    return sum;
}

} // namespace

NAD_VERIFICATION_COUNTER NAD_Set_Verification_Counter(NAD_VERIFICATION_COUNTER counter) {
    const NAD_VERIFICATION_COUNTER former = verification_counter;
    verification_counter = counter;
    return former;
}

int NAD_Uses_EC2() { return Count({41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99}); }
int NAD_Uses_EC3() { return Count({211, 212, 213, 214}); }
int NAD_Uses_EC5() { return Count({221, 222, 224, 225}); }
int NAD_Uses_EC6() { return 0; }
int NAD_Uses_EC9() { return Count({261, 262}); }
int NAD_Uses_988_999() { return Count({988, 989, 998, 999}); }

#pragma once
// Counters of the Eurocode parts that the verification library uses: each sums the
// active verifications of the part's verification types.
//
// The verification library registers its counter here (it links the store, not the
// other way round); without one no verification exists and every counter is 0.

// Number of active verifications of a verification type id.
using NAD_VERIFICATION_COUNTER = int (*)(int type_id);
// Installs the counter (null removes it); returns the former one.
NAD_VERIFICATION_COUNTER NAD_Set_Verification_Counter(NAD_VERIFICATION_COUNTER counter);

int NAD_Uses_EC2();      // types 41-44, 47-49, 81, 82, 91-94, 97-99
int NAD_Uses_EC3();      // types 211-214
int NAD_Uses_EC5();      // types 221, 222, 224, 225
int NAD_Uses_EC6();      // always 0
int NAD_Uses_EC9();      // types 261, 262
int NAD_Uses_988_999();  // types 988, 989, 998, 999

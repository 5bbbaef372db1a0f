#pragma once
// Length of the thread of the chosen fastener that lies inside the head-side member of
// a splice-board joint (the board): it decides how much the board holds the fastener
// by withdrawal, and with it the rope effect of the lateral capacity.
#include "app/vm_data.h"

// Threaded length (mm) inside the head-side member of thickness vm->t1, which the
// capacity routine of the splice board stores just before the call. Negative when the
// thread ends that far short of the member; callers use the value unchanged.
//   user-defined ASSY screw (43): thread at the tip (partial, full thread):
//     t1 − (l − l_ef,S) of its record; thread under the head (under-head, double
//     thread): min(t1, l_ef,K); any other thread 0;
//   user-defined SPAX screw (44): partial and full thread as above; double thread
//     min(t1, l_ef,K); any other thread 0;
//   staple: 0;
//   every other kind: t1 − (l − l_ef), the thread counted from the tip.
double VM_Gewindelaenge_Brett(const VM_DATA* vm);

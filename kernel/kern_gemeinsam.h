#pragma once
// What several routines of the connection kernel share: the value of π the kernel has
// always calculated with (eleven digits; results are compared to the last digit), the
// test for a steel plate member, and the hole a bolt bears on.
#include "design/vm_praedikate.h"
#include "vm_typ.h"

inline constexpr double kPi = 3.14159265359;

inline bool Metall(int m) { return Is_Mat_Metallblech(m) != 0; }

// A bolt that is not fitted sits in a hole 1 mm wider than its shank.
inline double Lochleibungsdurchmesser(int vm_typ, double d, int passbolzen) {
    return vm_typ == VM_BOLZEN && !passbolzen ? d + 1.0 : d;
}

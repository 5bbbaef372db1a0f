#include "nad_ec2_na.h"

#include "nad_file.h"

void Init_NAD_EC2_Parameter_NA(NAD_EC2_PARAMS* p) {
    if (!p) return;
    static NAD_PARAMETER_SET german{};
    static bool loaded = false;
    if (!loaded) {
        Init_NAD_EC2_Parameter(p);
        // A failed load leaves the defaults here rather than a part of zeros.
        Init_NAD_EC2_Parameter(&german.ec2);
        NAD_Load(0, "Deutschland", &german);
        loaded = true;
    }
    Copy_NAD_EC2_Parameter(p, &german.ec2);
}

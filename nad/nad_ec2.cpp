#include "nad_ec2.h"

void Init_NAD_EC2_Parameter(NAD_EC2_PARAMS* p) {
    if (!p) return;
    p->national = 0;
    p->version = 1;
}

int* Set_NAD_EC2_National(int* national, int flag) {
    if (national) *national = flag;
    return national;
}

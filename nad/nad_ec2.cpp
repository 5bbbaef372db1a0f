#include "nad_ec2.h"

#include "nad_part_tools.h"

void Init_NAD_EC2_Parameter(NAD_EC2_PARAMS* p) {
    if (!p) return;
    p->national = 0;
    p->version = 1;
}

int* Set_NAD_EC2_National(int* national, int flag) {
    return NAD_Store_National(national, flag);
}

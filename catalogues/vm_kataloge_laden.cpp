#include "vm_katalog.h"

// The one place that knows which loaders make up each group: the data object, the main
// window, the connection kernel's probe and its tests all take them from here.

void Stift_Kataloge_Laden() {
    Read_Ec5_Nagel();
    Read_Ec5_Klammer();
    Read_Ec5_Schraube();
    Read_Ec5_Assy_Plus_VG_Z();
    Read_Ec5_Assy_Plus_VG_S();
    Read_Ec5_Spax_S_VG();
    Read_Ec5_Spax_S_TG();
    Read_Ec5_Spax_T_TG();
    Read_Ec5_Sondernagel();
    Init_Stabduebel_Bolzen();
}

void Duebel_Kataloge_Laden() {
    Read_Ec5_Ringduebel_A1();
    Read_Ec5_Schduebel_C1();
    Read_Ec5_Schduebel_C5();
    Read_Ec5_Schduebel_C10();
    Read_Ec5_Schduebel_B1();
    Read_Ec5_Schduebel_C2();
    Read_Ec5_Schduebel_C11();
}

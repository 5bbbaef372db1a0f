/*
 * Sorts fastener and material codes into families by comparing them with fixed code ranges, so a
 * rule elsewhere can branch on a family instead of on single codes. The functions keep no state
 * and can be called in any order. Broader fastener families are built from narrower ones, so a
 * change to the special nails or to the range 25..33 carries through to the families that use
 * them.
 */
#include "vm_praedikate.h"

namespace {

// Fastener kinds named by the predicates.
constexpr int kNagel = 0;
constexpr int kKlammerTyp = 1;
constexpr int kHolzschraubeErste = 2;
constexpr int kHolzschraubeLetzte = 10;
constexpr int kSpaxSenkkopfTeilgewinde = 11;
constexpr int kSpaxTellerkopf = 12;
constexpr int kSpaxSenkkopfVollgewinde = 13;
constexpr int kAssyZylinderkopf = 14;
constexpr int kAssySenkfraeskopf = 15;
constexpr int kAssyFrei = 43;
constexpr int kSpaxFrei = 44;
constexpr int kSimpsonCna = 45;
constexpr int kSimpsonCsa = 46;
// Upper bound of the nail and screw family: a kind numbered 47 would answer 0 there and in
// Is_VM_Stift until this is raised.
constexpr int kLetzteArt = 46;

// Both bounds count as inside.
constexpr bool Zwischen(int x, int von, int bis) { return x >= von && x <= bis; }

// Connectors, dowel and bolt: the kinds that are not pins.
constexpr bool Duebel_oder_Bolzen(int vm_typ) { return Zwischen(vm_typ, 25, 33); }

} // namespace

int Is_VM_Holzschraube(int vm_typ) {
    return Zwischen(vm_typ, kHolzschraubeErste, kHolzschraubeLetzte);
}

int Is_VM_Spax(int vm_typ) {
    return Zwischen(vm_typ, kSpaxSenkkopfTeilgewinde, kSpaxSenkkopfVollgewinde) ||
           vm_typ == kSpaxFrei;
}

int Is_VM_Assy(int vm_typ) {
    return vm_typ == kAssyZylinderkopf || vm_typ == kAssySenkfraeskopf || vm_typ == kAssyFrei;
}

// The thread arguments matter only for the user-defined kinds: kind 44 with spax_gewinde 3 gives
// 0, while kind 13 gives 1 whatever is passed.
int Is_VM_Vollgewinde(int vm_typ, int assy_gewinde, int spax_gewinde) {
    if (vm_typ == kAssyFrei) return Zwischen(assy_gewinde, 1, 3);
    if (vm_typ == kSpaxFrei) return Zwischen(spax_gewinde, 1, 2);
    return Zwischen(vm_typ, kSpaxSenkkopfVollgewinde, kAssySenkfraeskopf);
}

int Is_VM_Senkkopf(int vm_typ, int kopf_index) {
    if (vm_typ == kAssyFrei) return Zwischen(kopf_index, 0, 3);
    if (vm_typ == kSpaxFrei) return kopf_index == 2 || kopf_index == 4;
    return vm_typ == kSpaxSenkkopfTeilgewinde || vm_typ == kSpaxSenkkopfVollgewinde ||
           vm_typ == kAssySenkfraeskopf;
}

// The codes 43 and 44 between the ranges are user-defined screws, so 34..42 cannot simply be
// extended to 46.
int Is_VM_Sondernagel_Gruppe(int vm_typ) {
    return Zwischen(vm_typ, 16, 24) || Zwischen(vm_typ, 34, 42) || vm_typ == kSimpsonCna ||
           vm_typ == kSimpsonCsa;
}

int Is_VM_Nagelartig(int vm_typ) {
    return vm_typ == kNagel || Is_VM_Sondernagel_Gruppe(vm_typ);
}

int Is_VM_Nagel_oder_Schraube(int vm_typ) {
    return Zwischen(vm_typ, kNagel, kLetzteArt) && !Duebel_oder_Bolzen(vm_typ);
}

int Is_VM_Nagel_oder_Schraube2(int vm_typ) { return Is_VM_Nagel_oder_Schraube(vm_typ); }

int Is_VM_Stift(int vm_typ) {
    return vm_typ != kKlammerTyp && Is_VM_Nagel_oder_Schraube(vm_typ);
}

int Is_VM_Duebel_besonderer_Bauart(int vm_typ) {
    return Zwischen(vm_typ, 25, 28) || Zwischen(vm_typ, 31, 33);
}

int VM_Schraube_Grenzwert(int vm_typ, double d) {
    bool schraube = Zwischen(vm_typ, kHolzschraubeErste, kAssySenkfraeskopf) ||
                    vm_typ == kAssyFrei || vm_typ == kSpaxFrei;
    // The margin above 6 keeps a nominal 6 mm screw with rounding noise at 0; d = 6.5 gives 30.
    // Kind 46 gives 0 at every diameter.
    return (schraube && d > 6.001) ? 30 : 0;
}

// The ranges rest on the numeric order of the material codes; gypsum board 5 and Fermacell 9 fall
// inside the second one and count here too.
int Is_Mat_Holzwerkstoff(int mat_typ) {
    return Zwischen(mat_typ, MAT_STEICO_JOIST, MAT_BSP) ||
           Zwischen(mat_typ, MAT_OSB, MAT_KERTO_Q) || mat_typ == MAT_BAUBUCHE_PLATTE ||
           mat_typ == MAT_STEICO_LVL;
}

int Is_Mat_Plattenwerkstoff(int mat_typ) {
    return Zwischen(mat_typ, MAT_OSB, MAT_GIPSKARTON) ||
           Zwischen(mat_typ, MAT_SPANPLATTE, MAT_FERMACELL);
}

int Is_Mat_Metallblech(int mat_typ) {
    return mat_typ == MAT_STAHLBLECH || mat_typ == MAT_ALUMINIUMBLECH;
}

// Overlaps with Is_Mat_Holzwerkstoff except for GL75 (17), which belongs to this group alone.
int Is_Mat_Furnierschichtholz(int mat_typ) {
    return mat_typ == MAT_STEICO_GURT_LVL || mat_typ == MAT_KERTO_S || mat_typ == MAT_KERTO_Q ||
           Zwischen(mat_typ, MAT_BAUBUCHE_GL75, MAT_STEICO_LVL);
}

// Loaders of the seven connector files (ring and toothed-plate connectors). An entry
// line holds exactly the file's fields in their order; i0 and i1 are integers.
#include "vm_katalog_loader.h"
#include "module_state.h"

using namespace vm_katalog_intern;

namespace {

constexpr int kFelderMax = 16;

struct DUEBEL_FORMAT {
    int n;
    FELD<VM_DUEBEL> felder[kFelderMax];
};

constexpr FELD<VM_DUEBEL> D(double VM_DUEBEL::* d) { return {d, nullptr}; }
constexpr FELD<VM_DUEBEL> I(int VM_DUEBEL::* i) { return {nullptr, i}; }

using V = VM_DUEBEL;

constexpr DUEBEL_FORMAT kA1{8,
                            {D(&V::dc), D(&V::hc), D(&V::he), D(&V::t), D(&V::r), D(&V::db_min), D(&V::db_max),
                             D(&V::F)}};
// C1 and C5 share their line.
constexpr DUEBEL_FORMAT kC1_C5{11,
                            {D(&V::dc), D(&V::hc), D(&V::he), D(&V::t), D(&V::d1), I(&V::i0), I(&V::i1), D(&V::h2),
                             D(&V::db_min), D(&V::db_max), D(&V::F)}};
constexpr DUEBEL_FORMAT kC10{12,
                             {D(&V::dc), D(&V::hc), D(&V::he), D(&V::t), D(&V::d1), D(&V::d2), D(&V::d3), D(&V::d4),
                              I(&V::i0), D(&V::db_min), D(&V::db_max), D(&V::F)}};
// B1 names he before hc; version 2 added the further dimensions.
constexpr DUEBEL_FORMAT kB1_V1{10,
                               {D(&V::dc), D(&V::he), D(&V::hc), D(&V::t), D(&V::t1), D(&V::d1), D(&V::d2),
                                D(&V::db_min), D(&V::db_max), D(&V::F)}};
constexpr DUEBEL_FORMAT kB1_V2{16,
                               {D(&V::dc), D(&V::he), D(&V::hc), D(&V::t), D(&V::t1), D(&V::d1), D(&V::d2), D(&V::d3),
                                D(&V::d4), D(&V::r), D(&V::h1), D(&V::a1), D(&V::a2), D(&V::db_min), D(&V::db_max),
                                D(&V::F)}};
constexpr DUEBEL_FORMAT kC2{11,
                            {D(&V::dc), D(&V::hc), D(&V::he), D(&V::t), D(&V::d2), D(&V::h3), I(&V::i0), I(&V::i1),
                             D(&V::db_min), D(&V::db_max), D(&V::F)}};
constexpr DUEBEL_FORMAT kC11{15,
                             {D(&V::dc), D(&V::hc), D(&V::he), D(&V::t), D(&V::d1), D(&V::d2), D(&V::d3), D(&V::d4),
                              D(&V::d5), D(&V::r), D(&V::h1), I(&V::i0), D(&V::db_min), D(&V::db_max), D(&V::F)}};

// Loads one table; lines of a file of version 1 or lower have the pattern v1, of a
// higher version the pattern v2.
int Duebel_Katalog_Laden(const char* name, const DUEBEL_FORMAT& v1, const DUEBEL_FORMAT& v2, VM_DUEBEL_KATALOG* tab,
                         int* geladen) {
    return Katalog_Laden(name, tab, geladen, [&](Katalog_Datei&, char* zeile, int i) {
        const DUEBEL_FORMAT& fmt = tab->version <= 1 ? v1 : v2;
        VM_DUEBEL* e = &tab->duebel[i];
        *e = VM_DUEBEL{};
        return Felder_Lesen(zeile, e, fmt.felder, fmt.n) == fmt.n;
    });
}

// Which tables are loaded. Back to the program's start, every table is emptied with its
// flag, so that its next call reads the file again.
struct Geladen {
    int a1 = 0; int c1 = 0; int c5 = 0; int c10 = 0; int b1 = 0; int c2 = 0; int c11 = 0;
};

void Zuruecksetzen();

Geladen& geladen() {
    static Geladen g{};
    static const bool registered = Register_Module_State_Reset(Zuruecksetzen);
    (void)registered;
    return g;
}

void Zuruecksetzen() {
    geladen() = Geladen{};
    Ec5_Ringduebel_A1_Katalog = VM_DUEBEL_KATALOG{};
    Ec5_Schduebel_C1_Katalog = VM_DUEBEL_KATALOG{};
    Ec5_Schduebel_C5_Katalog = VM_DUEBEL_KATALOG{};
    Ec5_Schduebel_C10_Katalog = VM_DUEBEL_KATALOG{};
    Ec5_Schduebel_B1_Katalog = VM_DUEBEL_KATALOG{};
    Ec5_Schduebel_C2_Katalog = VM_DUEBEL_KATALOG{};
    Ec5_Schduebel_C11_Katalog = VM_DUEBEL_KATALOG{};
}

} // namespace

int Read_Ec5_Ringduebel_A1() {
    return Duebel_Katalog_Laden("\\ec5_ringduebel_a1.dat", kA1, kA1, &Ec5_Ringduebel_A1_Katalog, &geladen().a1);
}
int Read_Ec5_Schduebel_C1() {
    return Duebel_Katalog_Laden("\\ec5_schduebel_c1.dat", kC1_C5, kC1_C5, &Ec5_Schduebel_C1_Katalog, &geladen().c1);
}
int Read_Ec5_Schduebel_C5() {
    return Duebel_Katalog_Laden("\\ec5_schduebel_c5.dat", kC1_C5, kC1_C5, &Ec5_Schduebel_C5_Katalog, &geladen().c5);
}
int Read_Ec5_Schduebel_C10() {
    return Duebel_Katalog_Laden("\\ec5_schduebel_c10.dat", kC10, kC10, &Ec5_Schduebel_C10_Katalog, &geladen().c10);
}
int Read_Ec5_Schduebel_B1() {
    return Duebel_Katalog_Laden("\\ec5_schduebel_B1.dat", kB1_V1, kB1_V2, &Ec5_Schduebel_B1_Katalog, &geladen().b1);
}
int Read_Ec5_Schduebel_C2() {
    return Duebel_Katalog_Laden("\\ec5_schduebel_c2.dat", kC2, kC2, &Ec5_Schduebel_C2_Katalog, &geladen().c2);
}
int Read_Ec5_Schduebel_C11() {
    return Duebel_Katalog_Laden("\\ec5_schduebel_c11.dat", kC11, kC11, &Ec5_Schduebel_C11_Katalog, &geladen().c11);
}

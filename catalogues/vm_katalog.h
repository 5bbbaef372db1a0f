#pragma once
// The fastener product catalogues: eleven pin-fastener tables and seven connector
// tables, each filled once from its data file in the private data folder, and the two
// built-in diameter lists of dowels and bolts.
//
// The tables are plain globals that other code reads directly (VM_Katalog_Tabelle
// gives a type's pin-fastener table). A loader returns 1 when its table is loaded (now
// or before) and 0 when its file cannot be opened or read; it reports nothing. A table
// whose load failed keeps what was read up to the failure and stays unloaded, so the
// next call reads the whole file again.

// Capacity of every table and of the lengths of one entry.
inline constexpr int VM_KATALOG_MAX = 30;
inline constexpr int VM_LAENGEN_MAX = 30;

// One pin-fastener entry: one diameter of a product line. Lengths in mm.
struct VM_STIFT {
    double d;       // nominal (outer) diameter
    double d1;      // core diameter
    double dk;      // head diameter (staples: the back width)
    double ds;      // third diameter of the SPAX partial-thread and Simpson CSA files
    double fak_lef; // factor from length to effective length
    double k;       // per-diameter value k of the screw files (stored only)
    double xLE100;  // deduction from the length for lengths below 100 mm
    double xLE200;  // deduction for 100 mm <= l < 200 mm
    double xGT200;  // deduction for lengths of 200 mm and more
    int n_l;        // number of lengths, 0..30
    double l[VM_LAENGEN_MAX];
    double l_ef[VM_LAENGEN_MAX];
};

// One pin-fastener table.
struct VM_KATALOG {
    int version; // first number of the file
    int count;   // number of entries
    VM_STIFT stift[VM_KATALOG_MAX];
};

// One connector entry. Lengths in mm, F (area taken out of the section, mm²) as the
// file gives it.
struct VM_DUEBEL {
    double dc; // nominal diameter
    double hc;
    double he;
    double t;
    double r;
    double t1;
    double a1;
    double a2;
    double d1;
    double d2;
    double d3;
    double d4;
    double d5;
    double h1;
    double h2;
    double h3;
    double db_min; // bolt diameter bounds
    double db_max;
    double F;
    int i1;
    int i0;
};

// One connector table.
struct VM_DUEBEL_KATALOG {
    int version;
    int count;
    VM_DUEBEL duebel[VM_KATALOG_MAX];
};

// A built-in diameter list.
struct VM_DURCHMESSER_LISTE {
    int count;
    double d[VM_KATALOG_MAX];
};

// ---- the tables ----
extern VM_KATALOG Ec5_Nagel_Katalog;            // type 0
extern VM_KATALOG Ec5_Klammer_Katalog;          // type 1
extern VM_KATALOG Ec5_Schraube_Katalog;         // types 2..10
extern VM_KATALOG Ec5_Assy_Plus_VG_Z_Katalog;   // type 14
extern VM_KATALOG Ec5_Assy_Plus_VG_S_Katalog;   // type 15
extern VM_KATALOG Ec5_Spax_S_VG_Katalog;        // type 13
extern VM_KATALOG Ec5_Spax_S_TG_Katalog;        // type 11
extern VM_KATALOG Ec5_Spax_T_TG_Katalog;        // type 12
extern VM_KATALOG Ec5_Sondernagel_Katalog;      // types 16..24, 34..42
extern VM_KATALOG Ec5_Simpson_CNA_Katalog;      // type 45
extern VM_KATALOG Ec5_Simpson_CSA_Katalog;      // type 46

extern VM_DUEBEL_KATALOG Ec5_Ringduebel_A1_Katalog; // type 25
extern VM_DUEBEL_KATALOG Ec5_Schduebel_C1_Katalog;  // type 26
extern VM_DUEBEL_KATALOG Ec5_Schduebel_C5_Katalog;  // type 27
extern VM_DUEBEL_KATALOG Ec5_Schduebel_C10_Katalog; // type 28
extern VM_DUEBEL_KATALOG Ec5_Schduebel_B1_Katalog;  // type 31
extern VM_DUEBEL_KATALOG Ec5_Schduebel_C2_Katalog;  // type 32
extern VM_DUEBEL_KATALOG Ec5_Schduebel_C11_Katalog; // type 33

extern VM_DURCHMESSER_LISTE Stabduebel_Liste; // type 29: 6, 8, 10, 12, 16, 20, 24 mm
extern VM_DURCHMESSER_LISTE Bolzen_Liste;     // type 30: 6, 8, 10, 12, 16, 20, 24, 30 mm

// The connector table of a connector type (25..28, 31..33); null for every other type.
VM_DUEBEL_KATALOG* VM_Duebel_Katalog_Tabelle(int type);

// ---- the loaders (file names relative to the private data folder) ----
int Read_Ec5_Nagel();          // ec5_nagel.dat
int Read_Ec5_Klammer();        // ec5_klammer.dat
int Read_Ec5_Schraube();       // ec5_schraube.dat
int Read_Ec5_Assy_Plus_VG_Z(); // ec5_assy_plus_vg_z.dat
int Read_Ec5_Assy_Plus_VG_S(); // ec5_assy_plus_vg_s.dat
int Read_Ec5_Spax_S_VG();      // ec5_spax_s_vg.dat
int Read_Ec5_Spax_S_TG();      // ec5_spax_s_tg.dat
int Read_Ec5_Spax_T_TG();      // ec5_spax_t_tg.dat
int Read_Ec5_Sondernagel();    // ec5_sondernagel.dat
int Read_Ec5_Simpson_CNA();    // ec5_simpson_cna.dat
int Read_Ec5_Simpson_CSA();    // ec5_simpson_csa.dat

int Read_Ec5_Ringduebel_A1();  // ec5_ringduebel_a1.dat
int Read_Ec5_Schduebel_C1();   // ec5_schduebel_c1.dat
int Read_Ec5_Schduebel_C5();   // ec5_schduebel_c5.dat
int Read_Ec5_Schduebel_C10();  // ec5_schduebel_c10.dat
int Read_Ec5_Schduebel_B1();   // ec5_schduebel_B1.dat
int Read_Ec5_Schduebel_C2();   // ec5_schduebel_c2.dat
int Read_Ec5_Schduebel_C11();  // ec5_schduebel_c11.dat

// Fills the two built-in diameter lists (on every call); returns 1.
int Init_Stabduebel_Bolzen();

// ---- the groups of loaders (results not looked at; a loaded table returns at once) ----
// The nine pin-fastener catalogues, then the dowel and bolt diameter lists, in the order
// the data object and the main window load them. The two Simpson catalogues are not
// among them: only the main window loads those.
void Stift_Kataloge_Laden();
// The seven connector catalogues (ring dowels and shear-plate connectors), in the order
// the data object loads them after the pin fasteners.
void Duebel_Kataloge_Laden();

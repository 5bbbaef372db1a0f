// The kernel's two records: every field by name, type and order, and the copy of a
// user-defined screw into the standard fields.
#include "stift_daten.h"

#include <cstddef>
#include <type_traits>

#include <gtest/gtest.h>

#include "anhang_zustand.h"
#include "vm_typ.h"

namespace {

// Designated initialisers must follow the declaration order, so these two records only
// compile when every field stands where the list has it.
STIFT_INPUT Jedes_Eingabefeld() {
    // Each int gets its running position and each double its position plus a half, so d, the 16th
    // field, holds 16.5; the two screw records take no number. The half also guards the type: 16.5
    // in braces does not narrow to int, so a double field turned into an int stops the build. An
    // int field turned into a double would still compile here.
    return STIFT_INPUT{
        .vm_typ = 1, .katalog_nr = 2, .vorgebohrt = 3, .passbolzen = 4, .gewindestange = 5, .anzahl = 6,
        .fichte_tanne_kiefer = 7, .douglasie = 8, .randabstand_erhoeht = 9, .stahlguete = 10, .nkl1 = 11,
        .nkl2 = 12, .kled = 13, .vorgebohrt_kern = 14, .lochspiel = 15, .d = 16.5, .d_kern = 17.5, .d_ef = 18.5,
        .d_kopf = 19.5, .l = 20.5, .l_gewinde = 21.5, .d_bolzen = 22.5, .schnitte = 23, .verfahren = 24,
        .zuschlag1 = 25, .seilwirkung = 26, .zuschlag2 = 27, .mat1 = 28, .mat2 = 29, .guete1 = 30, .guete2 = 31,
        .geharzt = 32, .feucht_eingebaut = 33, .rostfrei = 34, .t1 = 35.5, .t2 = 36.5, .alpha1 = 37.5,
        .alpha2 = 38.5, .winkel_klammer1 = 39.5, .winkel_klammer2 = 40.5, .winkel_achse = 41.5,
        .holzfeuchte = 42.5, .gammaM1 = 43.5, .gammaM2 = 44.5, .gammaM_stahl = 45.5, .d_scheibe = 46.5,
        .f_uk = 47.5, .kmod_vorgabe = 48.5, .in_kN = 49, .kmod_berechnen = 50, .ax_option1 = 51,
        .ax_option2 = 52, .ben_assy = {.name = "A"}, .ben_spax = {.name = "S"}, .mat_frei = {53.5},
        .lochleibung_frei = {.faktor = 54.5, .exp_d = 55.5, .exp_t = 56.5, .exp_rho = 57.5, .aktiv = 58}};
}

// Plain running numbers from 1 to 98. Whole constants fit an int as well as a double, so this list
// pins names and order but says nothing about types; those rest on the assertions below.
STIFT_RESULT Jedes_Ergebnisfeld() {
    return STIFT_RESULT{
        .FvRk = 1, .FvRk_duebel = 2, .FvRd_duebel = 3, .FvRd = 4, .gammaM = 5, .gammaM_duebel = 6,
        .k_eindring = 7, .f_uk_ist = 8, .beta = 9, .t_pen = 10, .FvRk_ges = 11, .FvRd_ges = 12, .f_headk = 13,
        .ax_wert2 = 14, .FaxRk_auszieh = 15, .FaxRk_kopf = 16, .ax_wert5 = 17, .l_ef_ax = 18, .FaxRk_einzeln = 19,
        .FaxRk = 20, .FaxRd = 21, .f1k = 22, .f2k = 23, .dFvRk_seil = 24, .ax_wert12 = 25, .f_axk = 26,
        .ax_faktor = 27, .k_platte = 28, .kopf_wert = 29, .rhok1 = 30, .rhok2 = 31, .n_ef_faktor = 32,
        .k_alpha = 33, .k3_duebel = 34, .k1_duebel = 35, .k2_duebel = 36, .a3t_duebel = 37, .k90 = 38,
        .fh0k = 39, .Myk = 40, .fh1k = 41, .fh2k = 42, .Myd = 43, .fh1d = 44, .fh2d = 45, .t1_erf = 46,
        .t2_erf = 47, .blech_faktor = 48, .kmod1 = 49, .kmod2 = 50, .versagen_d = 51, .versagen_k = 52,
        .abstand_code1 = 53, .abstand_code2 = 54, .schnitte_wirksam = 55, .stahl_massgebend = 56, .a1_1 = 57,
        .a2_1 = 58, .a3t_1 = 59, .a3c_1 = 60, .a4t_1 = 61, .a4c_1 = 62, .a1_2 = 63, .a2_2 = 64, .a3t_2 = 65,
        .a3c_2 = 66, .a4t_2 = 67, .a4c_2 = 68, .Kser = 69, .k_c = 70, .lambda_k = 71, .k_knick = 72,
        .N_kik = 73, .N_plk = 74, .N_pld = 75, .f_yk_schraube = 76, .c_h = 77, .E_schraube = 78,
        .I_schraube = 79, .gammaM1_stahl = 80, .F_knick_k = 81, .F_druck_grenze_k = 82, .F_knick_d = 83,
        .F_druck_grenze_d = 84, .f_axk_druck = 85, .f_axd_druck = 86, .F_druck_k = 87, .F_druck_d = 88,
        .knick_massgebend_k = 89, .knick_massgebend_d = 90, .blech_art = 91, .fu_alu = 92, .gammaM_alu = 93,
        .k1_alu = 94, .alphab_alu = 95, .FbRk_alu = 96, .FbRd_alu = 97, .meldung = 98};
}

// The field types of the records: ints are codes and flags, everything else double.
#define KERN_TYP(rec, feld, typ) static_assert(std::is_same_v<decltype(rec::feld), typ>, #feld)
// The picks sit mostly where the record changes from one type to the other, such as lochspiel
// (int) next to d (double), so a field sliding across such a border is caught at compile time.
KERN_TYP(STIFT_INPUT, vm_typ, int);
KERN_TYP(STIFT_INPUT, lochspiel, int);
KERN_TYP(STIFT_INPUT, d, double);
KERN_TYP(STIFT_INPUT, d_bolzen, double);
KERN_TYP(STIFT_INPUT, schnitte, int);
KERN_TYP(STIFT_INPUT, rostfrei, int);
KERN_TYP(STIFT_INPUT, t1, double);
KERN_TYP(STIFT_INPUT, kmod_vorgabe, double);
KERN_TYP(STIFT_INPUT, in_kN, int);
KERN_TYP(STIFT_INPUT, ax_option2, int);
KERN_TYP(STIFT_INPUT, ben_assy, BEN_SCHRAUBE_DATA);
KERN_TYP(STIFT_INPUT, ben_spax, BEN_SCHRAUBE_DATA);
// The array length is part of the compared type, so a longer or shorter array fails too; the last
// valid index is 56.
KERN_TYP(STIFT_INPUT, mat_frei, double[57]);
KERN_TYP(STIFT_INPUT, lochleibung_frei, LOCHLEIBUNG_FREI);
// Same scheme for the results: kmod2 is the last double before the failure codes, versagen_d the
// first int after it, and a1_1 the first double after stahl_massgebend.
KERN_TYP(STIFT_RESULT, kmod2, double);
KERN_TYP(STIFT_RESULT, versagen_d, int);
KERN_TYP(STIFT_RESULT, stahl_massgebend, int);
KERN_TYP(STIFT_RESULT, a1_1, double);
KERN_TYP(STIFT_RESULT, F_druck_d, double);
KERN_TYP(STIFT_RESULT, knick_massgebend_k, int);
KERN_TYP(STIFT_RESULT, blech_art, int);
KERN_TYP(STIFT_RESULT, fu_alu, double);
KERN_TYP(STIFT_RESULT, meldung, int);
#undef KERN_TYP

TEST(StiftDaten, JedesFeldMitNamenInDerReihenfolge) {
    AnhangZustand anhang(Anhang::Ohne);
    const STIFT_INPUT e = Jedes_Eingabefeld();
    EXPECT_EQ(e.vm_typ, 1);
    EXPECT_EQ(e.lochspiel, 15);
    // Halves and whole numbers are exact in binary, so these comparisons need no tolerance.
    EXPECT_EQ(e.d, 16.5);
    EXPECT_EQ(e.d_bolzen, 22.5);
    EXPECT_EQ(e.schnitte, 23);
    EXPECT_EQ(e.rostfrei, 34);
    EXPECT_EQ(e.kmod_vorgabe, 48.5);
    EXPECT_EQ(e.ax_option2, 52);
    // Compares the characters; a plain equality check would compare addresses.
    EXPECT_STREQ(e.ben_assy.name, "A");
    EXPECT_STREQ(e.ben_spax.name, "S");
    EXPECT_EQ(e.mat_frei[0], 53.5);
    // Only element 0 was given a value; the rest of the array is zeroed by the language, and the
    // last element shows it.
    EXPECT_EQ(e.mat_frei[56], 0.0);
    EXPECT_EQ(e.lochleibung_frei.aktiv, 58);
    const STIFT_RESULT r = Jedes_Ergebnisfeld();
    EXPECT_EQ(r.FvRk, 1.0);
    EXPECT_EQ(r.kmod2, 50.0);
    EXPECT_EQ(r.versagen_d, 51);
    EXPECT_EQ(r.a4c_2, 68.0);
    EXPECT_EQ(r.F_druck_d, 88.0);
    EXPECT_EQ(r.blech_art, 91);
    EXPECT_EQ(r.meldung, 98);
    // The embedded user-formula record keeps its own order too.
    EXPECT_LT(offsetof(LOCHLEIBUNG_FREI, faktor), offsetof(LOCHLEIBUNG_FREI, exp_d));
    // Only the outer pairs are compared by offset; the order of exp_d, exp_t and exp_rho is held
    // by the designated list in Jedes_Eingabefeld.
    EXPECT_LT(offsetof(LOCHLEIBUNG_FREI, exp_rho), offsetof(LOCHLEIBUNG_FREI, aktiv));
}

TEST(StiftDaten, WertinitialisiertIstAllesNull) {
    AnhangZustand anhang(Anhang::Ohne);
    // The empty braces matter: without them, members lacking a default of their own would hold
    // indeterminate values. The checks probe an int, a double, an array element and a value inside
    // a nested record.
    const STIFT_INPUT e{};
    EXPECT_EQ(e.vm_typ, 0);
    EXPECT_EQ(e.d_scheibe, 0.0);
    EXPECT_EQ(e.mat_frei[31], 0.0);
    EXPECT_EQ(e.ben_spax.werte[7], 0.0);
    const STIFT_RESULT r{};
    EXPECT_EQ(r.gammaM, 0.0);
    EXPECT_EQ(r.meldung, 0);
}

// A user screw with every value the normalisation copies set apart.
BEN_SCHRAUBE_DATA Benutzerschraube(double basis, int scheibe) {
    BEN_SCHRAUBE_DATA s;
    s.ints[BS_ROSTFREI] = 1;
    s.ints[BS_SCHEIBE] = scheibe;
    // Each value is the base plus its own offset, so a wrong source shows in the number. With base
    // 8, BS_LEF_K is 12 and BS_LEF_S is 13; an l_gewinde of 12 would mean the wrong length was
    // copied.
    s.werte[BS_D] = basis;
    s.werte[BS_DK] = basis + 1;
    s.werte[BS_D1] = basis + 2;
    s.werte[BS_L] = basis + 3;
    s.werte[BS_LEF_K] = basis + 4;
    s.werte[BS_LEF_S] = basis + 5;
    s.werte[BS_DU] = basis + 6;
    s.werte[BS_WINKEL] = basis + 7;
    return s;
}

TEST(StiftDaten, NormalisierungDerBenutzerschrauben) {
    AnhangZustand anhang(Anhang::Ohne);
    STIFT_INPUT e{};
    // Both records are filled for every case, with bases 2 apart, so reading the wrong one shifts
    // each copied dimension by 2.
    e.ben_assy = Benutzerschraube(8.0, 1);
    e.ben_spax = Benutzerschraube(10.0, 1);
    // A marker that must be overwritten for the user screws (13 or 15) and must survive for the
    // bolt.
    e.l_gewinde = 99.0;

    struct Fall {
        int vm_typ;
        int scheibe;
        double d, d_kopf, d_kern, l, l_gewinde, d_scheibe, winkel;
        int rostfrei;
    } faelle[] = {
        {VM_ASSY_BENUTZER, 1, 8, 9, 10, 11, 13, 14, 15, 1},   // from ben_assy; l_ef,S, not l_ef,K
        {VM_ASSY_BENUTZER, 0, 8, 9, 10, 11, 13, -1, 15, 1},   // no washer: -1 whatever is stored
        {VM_SPAX_BENUTZER, 1, 10, 11, 12, 13, 15, 16, 17, 1}, // from ben_spax
        {VM_SPAX_BENUTZER, 0, 10, 11, 12, 13, 15, -1, 17, 1},
        {VM_BOLZEN, 1, 0, 0, 0, 0, 99, 0, 0, 0},              // any other type: unchanged
    };
    for (const Fall& f : faelle) {
        // The normalisation writes in place, so each case starts from a fresh copy; otherwise the
        // bolt row would see values left by the SPAX row before it.
        STIFT_INPUT x = e;
        x.vm_typ = f.vm_typ;
        x.ben_assy.ints[BS_SCHEIBE] = f.scheibe;
        x.ben_spax.ints[BS_SCHEIBE] = f.scheibe;
        // The inner call runs first and its returned pointer feeds the outer one, so both must
        // hand back the record they were given. Running both on each row also shows that neither
        // spoils what the other filled in.
        EXPECT_EQ(Normalize_Stift_Input_44(Normalize_Stift_Input_43(&x)), &x);
        EXPECT_EQ(x.d, f.d) << f.vm_typ;
        EXPECT_EQ(x.d_kopf, f.d_kopf) << f.vm_typ;
        EXPECT_EQ(x.d_kern, f.d_kern) << f.vm_typ;
        EXPECT_EQ(x.l, f.l) << f.vm_typ;
        EXPECT_EQ(x.l_gewinde, f.l_gewinde) << f.vm_typ;
        EXPECT_EQ(x.d_scheibe, f.d_scheibe) << f.vm_typ << " washer " << f.scheibe;
        EXPECT_EQ(x.winkel_achse, f.winkel) << f.vm_typ;
        EXPECT_EQ(x.rostfrei, f.rostfrei) << f.vm_typ;
    }
    // Each normalisation answers only its own type.
    STIFT_INPUT x = e;
    x.vm_typ = VM_SPAX_BENUTZER;
    Normalize_Stift_Input_43(&x);
    // Still the zero from the empty input: 8 or 10 here would mean a screw record had been copied
    // for a type this function does not handle.
    EXPECT_EQ(x.d, 0.0);
    // A null pointer comes back as null instead of being dereferenced.
    EXPECT_EQ(Normalize_Stift_Input_43(nullptr), nullptr);
}

} // namespace

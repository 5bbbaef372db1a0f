/*
 * Checks the accessors that read catalogue tables by type and entry: counts, diameters, lengths,
 * values by key and the texts of selection lists. The tables are global, so a test first fills
 * them through Alles_Laden, either from the shared fixture folder or from a temporary folder with
 * one file written for the case, and then queries them. One test deliberately loads nothing. The
 * list functions return storage that their next call reuses, and some checks depend on the order
 * of those calls.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "rmx_env.h"
#include "test_support.h"
#include "vm_katalog.h"
#include "vm_zugriff.h"

namespace {

// Loads every table from the files of a folder.
void Alles_Laden(const std::string& ordner) {
    // The folder has to be set first, because the readers take no path of their own.
    Set_CurOb_Privat_Datapath(ordner.c_str());
    // The readers' results are ignored, so a missing file does not stop the loading. Tests that
    // write a single file into an empty folder rely on this.
    for (auto laden : {Read_Ec5_Nagel, Read_Ec5_Klammer, Read_Ec5_Schraube, Read_Ec5_Assy_Plus_VG_Z,
                       Read_Ec5_Assy_Plus_VG_S, Read_Ec5_Spax_S_VG, Read_Ec5_Spax_S_TG, Read_Ec5_Spax_T_TG,
                       Read_Ec5_Sondernagel, Read_Ec5_Simpson_CNA, Read_Ec5_Simpson_CSA, Read_Ec5_Ringduebel_A1,
                       Read_Ec5_Schduebel_C1, Read_Ec5_Schduebel_C5, Read_Ec5_Schduebel_C10, Read_Ec5_Schduebel_B1,
                       Read_Ec5_Schduebel_C2, Read_Ec5_Schduebel_C11})
        laden();
    // Dowels and bolts are set up without a file, so they are present whichever folder is used.
    Init_Stabduebel_Bolzen();
}

std::string Fixture() { return std::string(J7_TEST_DATA_DIR) + "/vm/formate"; }

} // namespace

// ---------------------------------------------------------------------------- counts and diameters

TEST(VmZugriff, CountsByType) {
    Alles_Laden(Fixture());
    EXPECT_EQ(VM_Katalog_Anzahl(0), 3);
    EXPECT_EQ(VM_Katalog_Anzahl(1), 2);
    // All nine wood screw codes read one table, so each reports its 3 entries.
    for (int t = 2; t <= 10; ++t) EXPECT_EQ(VM_Katalog_Anzahl(t), 3) << t;
    for (int t : {16, 24, 34, 42}) EXPECT_EQ(VM_Katalog_Anzahl(t), 2) << t;
    EXPECT_EQ(VM_Katalog_Anzahl(15), 2);
    EXPECT_EQ(VM_Katalog_Anzahl(25), 2);
    EXPECT_EQ(VM_Katalog_Anzahl(31), 1);
    EXPECT_EQ(VM_Katalog_Anzahl(29), 7);
    EXPECT_EQ(VM_Katalog_Anzahl(30), 8);
    // The Simpson tables are loaded but not served here.
    ASSERT_EQ(Ec5_Simpson_CNA_Katalog.count, 1);
    EXPECT_EQ(VM_Katalog_Anzahl(45), 0);
    EXPECT_EQ(VM_Katalog_Anzahl(46), 0);
    for (int t : {-2, -1, 43, 44, 47}) EXPECT_EQ(VM_Katalog_Anzahl(t), 0) << t;
}

// Makes no load call and depends on starting with tables that no other test has filled.
TEST(VmZugriff, TablesNeverLoadedReadAsEmpty) {
    EXPECT_EQ(VM_Katalog_Anzahl(0), 0);
    EXPECT_EQ(VM_Katalog_Anzahl(26), 0);
    EXPECT_EQ(VM_Anzahl_Laengen(0, 0), 0);
    EXPECT_EQ(VM_Index_Durchmesser(0, 4.2), 0);
    EXPECT_DOUBLE_EQ(VM_Durchmesser(0, 0), 0.0);
}

TEST(VmZugriff, NominalDiameterOfEveryKind) {
    Alles_Laden(Fixture());
    EXPECT_DOUBLE_EQ(VM_Durchmesser(0, 1), 4.2);
    EXPECT_DOUBLE_EQ(VM_Durchmesser(5, 1), 5.0);  // wood screws share one table
    EXPECT_DOUBLE_EQ(VM_Durchmesser(40, 1), 4.2); // special nails D..F too
    EXPECT_DOUBLE_EQ(VM_Durchmesser(25, 1), 80.0);
    EXPECT_DOUBLE_EQ(VM_Durchmesser(33, 0), 65.0);
    EXPECT_DOUBLE_EQ(VM_Durchmesser(29, 0), 6.0);
    // Index 6 is the last of the 7 dowels; the bolts have one entry more, ending with 30 mm at
    // index 7.
    EXPECT_DOUBLE_EQ(VM_Durchmesser(29, 6), 24.0);
    EXPECT_DOUBLE_EQ(VM_Durchmesser(30, 7), 30.0);
    EXPECT_DOUBLE_EQ(VM_Durchmesser(45, 0), 0.0);
    EXPECT_DOUBLE_EQ(VM_Durchmesser(43, 0), 0.0);
    EXPECT_DOUBLE_EQ(VM_Durchmesser(-1, 0), 0.0);
}

TEST(VmZugriff, IndexOfADiameter) {
    j7test::TempDir dir;
    // The second line gives the number of rows, and each row starts with the diameter. 4.2 appears
    // twice so that the choice between two matches shows.
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_nagel.dat"), "1\n3\n4.2 9 100\n3.1 7 70\n4.2 10 110\n"));
    Alles_Laden(dir.path());
    EXPECT_EQ(VM_Index_Durchmesser(0, 3.1), 1);
    EXPECT_EQ(VM_Index_Durchmesser(0, 4.2), 2);      // the last match
    // A difference of 0.0009 still matches, while 0.002 on the next line does not.
    EXPECT_EQ(VM_Index_Durchmesser(0, 3.1009), 1);
    // 0 is also the index of the first entry, so a caller who must know whether the diameter
    // exists has to compare it with VM_Durchmesser.
    EXPECT_EQ(VM_Index_Durchmesser(0, 3.102), 0);    // none: 0
    EXPECT_EQ(VM_Index_Durchmesser(29, 5.0), 0);     // no dowel of 5 mm
    EXPECT_EQ(VM_Index_Durchmesser(29, 12.0005), 3);
    EXPECT_EQ(VM_Index_Durchmesser(30, 30.0), 7);
    EXPECT_EQ(VM_Index_Durchmesser(29, 30.0), 0);
    EXPECT_EQ(VM_Index_Durchmesser(1, 1.53), 0);     // empty staple table
    EXPECT_EQ(VM_Index_Durchmesser(45, 4.0), 0);
}

TEST(VmZugriff, LengthsAndTheirIndex) {
    Alles_Laden(Fixture());
    EXPECT_EQ(VM_Anzahl_Laengen(0, 1), 4);
    EXPECT_EQ(VM_Anzahl_Laengen(2, 1), 4);
    EXPECT_EQ(VM_Anzahl_Laengen(25, 0), 0);
    EXPECT_DOUBLE_EQ(VM_Laenge(0, 1, 2), 100.0);
    EXPECT_DOUBLE_EQ(VM_Laenge(3, 0, 2), 50.0);
    EXPECT_DOUBLE_EQ(VM_Laenge_ef(3, 0, 2), 30.0); // 0.6 * 50
    EXPECT_DOUBLE_EQ(VM_Laenge_ef(13, 0, 0), 70.0);
    EXPECT_DOUBLE_EQ(VM_Laenge(29, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(VM_Laenge_ef(46, 0, 0), 0.0);

    // The index counts the lengths within the given entry: entry 1 has 100 at index 2 and 110 at
    // index 3.
    EXPECT_EQ(VM_Index_Laenge(0, 1, 100.0), 2);
    EXPECT_EQ(VM_Index_Laenge(0, 1, 100.005), 2); // 0.005 mm off: found
    EXPECT_EQ(VM_Index_Laenge(0, 1, 110.01), 0);  // 0.01 mm off: not found
    EXPECT_EQ(VM_Index_Laenge(0, 1, 110.0), 3);
    // A type without lengths gives 0, the same answer as for a length that was not found.
    EXPECT_EQ(VM_Index_Laenge(25, 0, 30.0), 0);
    // The ASSY version 1 entry holds 100, 120, 80, 96; the last match counts.
    EXPECT_EQ(VM_Index_Laenge(14, 0, 96.0), 3);
}

// ---------------------------------------------------------------------------- key access

TEST(VmZugriff, PinFastenerValuesByKey) {
    Alles_Laden(Fixture());
    struct Fall {
        int typ, eintrag;
        const char* key;
        double wert;
    };
    // Keys must match exactly, including case and blanks: "D", "d " and the empty key all give 0.
    // A stored 0, such as "n_l" of an entry without lengths, looks the same as an unknown key.
    const Fall faelle[] = {
        {13, 0, "d", 6},        {13, 0, "d1", 4},       {13, 0, "dk", 12},      {13, 0, "k", 0},
        {13, 0, "xLE100", 10},  {13, 0, "xLE200", 20},  {13, 0, "xGT200", 30},  {13, 0, "n_l", 6},
        {11, 0, "ds", 4.3},     {11, 0, "k", 0.3},      {2, 1, "fak_lef", 0.6}, {2, 0, "n_l", 3},
        {2, 2, "n_l", 0},       {2, 0, "D", 0},         {2, 0, "N_L", 0},       {2, 0, "", 0},
        {2, 0, "dc", 0},        {2, 0, "d ", 0},        {25, 0, "d", 0},        {45, 0, "d", 0},
        {29, 0, "d", 0},        {0, 1, "dk", 9},        {42, 1, "dk", 8},
    };
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(VM_Stift_Wert(f.typ, f.eintrag, f.key), f.wert) << f.typ << " " << f.key;
    EXPECT_DOUBLE_EQ(VM_Stift_Wert(2, 0, nullptr), 0.0);
}

TEST(VmZugriff, ConnectorValuesByKey) {
    Alles_Laden(Fixture());
    // The C11 entry: 65 15 12 3 16.4 59 53 26 32 32.5 12 24 16 16 780.
    struct Fall {
        const char* key;
        double wert;
    };
    // Fields that this connector kind lacks, such as "t1" or "h2", give 0 just like misspelt keys;
    // "F" is known while "f" is not.
    const Fall c11[] = {
        {"dc", 65},  {"hc", 15},  {"he", 12},  {"t", 3},    {"d1", 16.4},  {"d2", 59},     {"d3", 53},
        {"d4", 26},  {"d5", 32},  {"r", 32.5}, {"h1", 12},  {"db_min", 16}, {"db_max", 16}, {"F", 780},
        {"t1", 0},   {"a1", 0},   {"h2", 0},   {"i0", 0},   {"f", 0},      {"DC", 0},
    };
    for (const Fall& f : c11) EXPECT_DOUBLE_EQ(VM_Duebel_Wert(33, 0, f.key), f.wert) << f.key;
    // B1 version 1: t and t1 are separate fields.
    EXPECT_DOUBLE_EQ(VM_Duebel_Wert(31, 0, "t1"), 6);
    EXPECT_DOUBLE_EQ(VM_Duebel_Wert(31, 0, "t"), 5);
    EXPECT_DOUBLE_EQ(VM_Duebel_Wert(26, 0, "h2"), 2.9);
    EXPECT_DOUBLE_EQ(VM_Duebel_Wert(32, 0, "h3"), 7.5);
    // Dowels and nails have no connector values, so even a key that is valid for connectors gives
    // 0.
    EXPECT_DOUBLE_EQ(VM_Duebel_Wert(29, 0, "dc"), 0.0);
    EXPECT_DOUBLE_EQ(VM_Duebel_Wert(0, 0, "dc"), 0.0);
    EXPECT_DOUBLE_EQ(VM_Duebel_Wert(26, 0, nullptr), 0.0);
}

// ---------------------------------------------------------------------------- selection lists

TEST(VmZugriffListen, DiameterListOfConnectors) {
    j7test::TempDir dir;
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_ringduebel_a1.dat"),
                                   "1\n3\n8 30 15 5 4 12 12 975\n100 30 15 6 50 12 16 1200\n65.125 30 15 5 32 12 12 975\n"));
    Alles_Laden(dir.path());
    // Starts at -1 so that the count checked below must have been written by the call.
    int n = -1;
    const PS_LIST_ITEM* l = VM_Durchmesser_Liste(25, 42, &n);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(n, 3);
    EXPECT_STREQ(l[0].text, "  8.00 mm");  // "%6.2lf mm": two leading blanks
    EXPECT_STREQ(l[1].text, "100.00 mm");  // no leading blank
    // 65.125 is exact in binary, so the two decimals are a true tie, and printf rounds it to the
    // even digit: 65.12.
    EXPECT_STREQ(l[2].text, " 65.12 mm");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(l[i].colour, 42);
}

TEST(VmZugriffListen, DiameterListsOfPinsDowelsAndBolts) {
    Alles_Laden(Fixture());
    int n = 0;
    const PS_LIST_ITEM* l = VM_Durchmesser_Liste(30, 1, &n);
    ASSERT_EQ(n, 8);
    EXPECT_STREQ(l[0].text, "  6.00 mm");
    EXPECT_STREQ(l[7].text, " 30.00 mm");
    // The second list keeps its own texts while the first changes.
    int n2 = 0;
    const PS_LIST_ITEM* l2 = VM_Durchmesser_Liste2(0, 2, &n2);
    ASSERT_EQ(n2, 3);
    EXPECT_NE(l2, l);
    EXPECT_STREQ(l2[1].text, "  4.20 mm");
    // Refills the first list with dowels while l2 is still in use, which must leave the texts and
    // colours of l2 alone.
    VM_Durchmesser_Liste(29, 1, &n);
    EXPECT_EQ(n, 7);
    EXPECT_STREQ(l2[1].text, "  4.20 mm");
    EXPECT_EQ(l2[1].colour, 2);
    // Items beyond the count keep the earlier contents (the bolts' 30 mm).
    EXPECT_STREQ(l[6].text, " 24.00 mm");
    EXPECT_STREQ(l[7].text, " 30.00 mm");
}

TEST(VmZugriffListen, LengthListOfAnEntry) {
    j7test::TempDir dir;
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_nagel.dat"), "1\n1\n3.1 7 50 65.4 100 1200\n"));
    Alles_Laden(dir.path());
    int n = 0;
    const PS_LIST_ITEM* l = VM_Laengen_Liste(0, 0, 9, &n);
    ASSERT_EQ(n, 4);
    EXPECT_STREQ(l[0].text, " 50 mm"); // "%3.0lf mm": six characters
    EXPECT_EQ(std::strlen(l[0].text), 6u);
    // The format has no decimals, so 65.4 is shown as 65.
    EXPECT_STREQ(l[1].text, " 65 mm");
    EXPECT_STREQ(l[2].text, "100 mm");
    // The width of 3 is a minimum: four digits are not cut off, and the text grows to seven
    // characters.
    EXPECT_STREQ(l[3].text, "1200 mm");
    EXPECT_EQ(l[3].colour, 9);
}

TEST(VmZugriffListen, NothingToListLeavesTheListAlone) {
    Alles_Laden(Fixture());
    int n = 0;
    const PS_LIST_ITEM* l = VM_Laengen_Liste(0, 1, 3, &n);
    ASSERT_EQ(n, 4);
    EXPECT_STREQ(l[0].text, " 80 mm");
    n = -1;
    // With nothing to list the function still returns the usual list, not null, and its old texts
    // stay in place. A caller must go by n.
    EXPECT_EQ(VM_Laengen_Liste(25, 0, 5, &n), l);
    EXPECT_EQ(n, 0);
    EXPECT_STREQ(l[0].text, " 80 mm");
    EXPECT_EQ(l[0].colour, 3);
    // No lengths in the entry (the wood screw with fixed fields only).
    VM_Laengen_Liste(2, 2, 5, &n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(l[0].colour, 3);
    // Types without a table.
    VM_Durchmesser_Liste(45, 5, &n);
    EXPECT_EQ(n, 0);
}

/*
 * Tests the loaders that fill global catalogue tables for pin fasteners and connectors from text
 * files in the private data folder. A test sets that folder first, calls a reader, and then
 * inspects the matching table. A file holds a version, a count and then the entries, with lines
 * starting with # skipped. A reader returns 1 once its table is loaded and afterwards leaves the
 * file alone, while a failure returns 0 and lets the next call try again. The tests therefore
 * expect their tables to be still unloaded when they start. Two built-in diameter lists and the
 * lookup from connector type to table are checked last.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/stat.h>

#include "rmx_env.h"
#include "test_support.h"
#include "vm_katalog.h"

namespace {

std::string Fixture(const char* ordner) { return std::string(J7_TEST_DATA_DIR) + "/vm/" + ordner; }

// Must run before the first successful read of a catalogue, since a loaded table no longer looks
// at the folder. An empty string means that there is no data folder.
void Datenordner(const std::string& ordner) { Set_CurOb_Privat_Datapath(ordner.c_str()); }

// Expects the n lengths and effective lengths of an entry.
void Erwarte_Laengen(const VM_STIFT& s, std::initializer_list<double> l, std::initializer_list<double> l_ef) {
    // A wrong number of lengths ends this helper before any value is compared, but the calling
    // test goes on, because ASSERT returns only from the function it stands in.
    ASSERT_EQ(s.n_l, static_cast<int>(l.size()));
    int j = 0;
    // The index moves on inside the comparison and the message is formed afterwards, so j - 1
    // names the element that was compared.
    for (double v : l) EXPECT_DOUBLE_EQ(s.l[j++], v) << "l[" << j - 1 << "]";
    j = 0;
    for (double v : l_ef) EXPECT_DOUBLE_EQ(s.l_ef[j++], v) << "l_ef[" << j - 1 << "]";
}

// A member pointer with its expected value lets one helper check any selection of fields. It
// reaches members of type double only, so the tests compare i0 and i1 separately.
struct FELD_WERT {
    double VM_DUEBEL::* feld;
    double wert;
};

// Expects the named fields of a connector entry (in the order given).
void Erwarte_Felder(const VM_DUEBEL& e, std::initializer_list<FELD_WERT> felder) {
    int k = 0;
    // A member pointer has no printable name, so a failure reports the position in the list given
    // by the test, counted from 0.
    for (const FELD_WERT& f : felder) EXPECT_DOUBLE_EQ(e.*f.feld, f.wert) << "field " << k++ << " of the list";
}

} // namespace

// ---------------------------------------------------------------------------- shipped files

TEST(VmKatalogDateien, ShippedFilesLoadWithTheirCounts) {
    Datenordner(std::string(J7_SOURCE_DIR) + "/data/private");
    struct Fall {
        int (*laden)();
        const VM_KATALOG* tab;
        int anzahl;
        int version;
    };
    // The two Assy files use version 2, in which effective lengths are listed explicitly; in
    // version 1 they would be computed from a factor.
    const Fall stift[] = {
        {Read_Ec5_Nagel, &Ec5_Nagel_Katalog, 11, 1},
        {Read_Ec5_Klammer, &Ec5_Klammer_Katalog, 5, 1},
        {Read_Ec5_Schraube, &Ec5_Schraube_Katalog, 7, 1},
        {Read_Ec5_Assy_Plus_VG_Z, &Ec5_Assy_Plus_VG_Z_Katalog, 4, 2},
        {Read_Ec5_Assy_Plus_VG_S, &Ec5_Assy_Plus_VG_S_Katalog, 4, 2},
        {Read_Ec5_Spax_S_VG, &Ec5_Spax_S_VG_Katalog, 5, 1},
        {Read_Ec5_Spax_S_TG, &Ec5_Spax_S_TG_Katalog, 5, 1},
        {Read_Ec5_Spax_T_TG, &Ec5_Spax_T_TG_Katalog, 3, 1},
        {Read_Ec5_Sondernagel, &Ec5_Sondernagel_Katalog, 8, 1},
        {Read_Ec5_Simpson_CNA, &Ec5_Simpson_CNA_Katalog, 2, 1},
        {Read_Ec5_Simpson_CSA, &Ec5_Simpson_CSA_Katalog, 1, 1},
    };
    for (const Fall& f : stift) {
        // Stops at the first file that does not load, as the checks below would otherwise run on a
        // table without its data.
        ASSERT_EQ(f.laden(), 1);
        EXPECT_EQ(f.tab->count, f.anzahl);
        EXPECT_EQ(f.tab->version, f.version);
        // Every entry is usable: diameters rise, lengths rise, effective lengths lie in (0, l].
        for (int i = 0; i < f.tab->count; ++i) {
            const VM_STIFT& s = f.tab->stift[i];
            // The loader itself accepts an entry without lengths, so this demand is on the shipped
            // data and not on the reader.
            EXPECT_GT(s.n_l, 0) << f.anzahl << "/" << i;
            if (i > 0) {
                // Neighbouring entries may share a diameter, whereas lengths within one entry must
                // strictly rise and a repeated length fails.
                EXPECT_GE(s.d, f.tab->stift[i - 1].d);
            }
            for (int j = 0; j < s.n_l; ++j) {
                if (j > 0) {
                    EXPECT_GT(s.l[j], s.l[j - 1]) << f.anzahl << "/" << i;
                }
                // Their l_ef stays 0 after loading, which would fail the test for values above 0.
                if (f.tab == &Ec5_Nagel_Katalog) continue; // nails carry no effective length
                EXPECT_GT(s.l_ef[j], 0.0) << f.anzahl << "/" << i << "/" << j;
                EXPECT_LE(s.l_ef[j], s.l[j]) << f.anzahl << "/" << i << "/" << j;
            }
        }
    }
    struct DFall {
        int (*laden)();
        const VM_DUEBEL_KATALOG* tab;
        int anzahl;
    };
    const DFall duebel[] = {
        {Read_Ec5_Ringduebel_A1, &Ec5_Ringduebel_A1_Katalog, 7}, {Read_Ec5_Schduebel_C1, &Ec5_Schduebel_C1_Katalog, 7},
        {Read_Ec5_Schduebel_C5, &Ec5_Schduebel_C5_Katalog, 3},   {Read_Ec5_Schduebel_C10, &Ec5_Schduebel_C10_Katalog, 5},
        {Read_Ec5_Schduebel_B1, &Ec5_Schduebel_B1_Katalog, 6},   {Read_Ec5_Schduebel_C2, &Ec5_Schduebel_C2_Katalog, 5},
        {Read_Ec5_Schduebel_C11, &Ec5_Schduebel_C11_Katalog, 5},
    };
    for (const DFall& f : duebel) {
        ASSERT_EQ(f.laden(), 1);
        EXPECT_EQ(f.tab->count, f.anzahl);
        for (int i = 0; i < f.tab->count; ++i) {
            const VM_DUEBEL& e = f.tab->duebel[i];
            EXPECT_GT(e.dc, 0.0);
            EXPECT_GT(e.F, 0.0);
            EXPECT_GT(e.db_min, 0.0);
            // Equal bounds are valid: a connector that fits a single bolt size gives the same
            // number twice, such as 12 12.
            EXPECT_GE(e.db_max, e.db_min);
        }
    }
    EXPECT_EQ(Ec5_Schduebel_B1_Katalog.version, 2);

    // The data object's defaults: nail (type 0), diameter index 4, length index 2.
    EXPECT_DOUBLE_EQ(Ec5_Nagel_Katalog.stift[4].d, 4.2);
    EXPECT_DOUBLE_EQ(Ec5_Nagel_Katalog.stift[4].l[2], 100.0);
}

TEST(VmKatalogDateien, EveryShippedFileBeginsWithItsSampleComment) {
    // Names are spelled as on disk, including the capital B in ec5_schduebel_B1.dat, which matters
    // on file systems that distinguish case.
    const char* dateien[] = {
        "ec5_nagel.dat",          "ec5_klammer.dat",         "ec5_schraube.dat",       "ec5_assy_plus_vg_z.dat",
        "ec5_assy_plus_vg_s.dat", "ec5_spax_s_vg.dat",       "ec5_spax_s_tg.dat",      "ec5_spax_t_tg.dat",
        "ec5_sondernagel.dat",    "ec5_simpson_cna.dat",     "ec5_simpson_csa.dat",    "ec5_ringduebel_a1.dat",
        "ec5_schduebel_c1.dat",   "ec5_schduebel_c5.dat",    "ec5_schduebel_c10.dat",  "ec5_schduebel_B1.dat",
        "ec5_schduebel_c2.dat",   "ec5_schduebel_c11.dat",
    };
    for (const char* d : dateien) {
        const std::string inhalt = j7test::Read_File(std::string(J7_SOURCE_DIR) + "/data/private/" + d);
        // Searching backwards from position 0 can match only at the very start, so the result is 0
        // for a file that begins with the text and npos for any other.
        EXPECT_EQ(inhalt.rfind("# Beispielkatalog des Programms", 0), 0u) << d;
    }
}

// ---------------------------------------------------------------------------- pin-fastener formats

TEST(VmKatalogFormate, NailsWithCommentLinesAnywhere) {
    Datenordner(Fixture("formate"));
    ASSERT_EQ(Read_Ec5_Nagel(), 1);
    EXPECT_EQ(Ec5_Nagel_Katalog.version, 1);
    ASSERT_EQ(Ec5_Nagel_Katalog.count, 3);
    const VM_STIFT& s = Ec5_Nagel_Katalog.stift[1];
    EXPECT_DOUBLE_EQ(s.d, 4.2);
    EXPECT_DOUBLE_EQ(s.dk, 9.0);
    // A nail line holds d, dk and then lengths alone. The zeros show that the reader leaves l_ef
    // at 0 and does not derive a value.
    Erwarte_Laengen(s, {80, 90, 100, 110}, {0, 0, 0, 0});
    Erwarte_Laengen(Ec5_Nagel_Katalog.stift[2], {140}, {0});
    EXPECT_DOUBLE_EQ(Ec5_Nagel_Katalog.stift[0].d, 2.8);
}

TEST(VmKatalogFormate, StaplesOnTwoLines) {
    Datenordner(Fixture("formate"));
    ASSERT_EQ(Read_Ec5_Klammer(), 1);
    ASSERT_EQ(Ec5_Klammer_Katalog.count, 2);
    EXPECT_DOUBLE_EQ(Ec5_Klammer_Katalog.stift[0].dk, 11.2); // back width
    // The first line of a staple gives d, the back width and the lengths; the second gives one
    // effective length for each of them, matched by position.
    Erwarte_Laengen(Ec5_Klammer_Katalog.stift[0], {35, 40, 45}, {23, 27, 30});
    // A comment between the two lines of an entry is skipped.
    Erwarte_Laengen(Ec5_Klammer_Katalog.stift[1], {50, 60}, {33, 40});
}

TEST(VmKatalogFormate, WoodScrewEffectiveLengthFromTheFactor) {
    Datenordner(Fixture("formate"));
    ASSERT_EQ(Read_Ec5_Schraube(), 1);
    ASSERT_EQ(Ec5_Schraube_Katalog.count, 3);
    const VM_STIFT& s = Ec5_Schraube_Katalog.stift[0];
    EXPECT_DOUBLE_EQ(s.d1, 2.6);
    EXPECT_DOUBLE_EQ(s.dk, 8.0);
    EXPECT_DOUBLE_EQ(s.fak_lef, 0.6);
    // l_ef = 0.6 l: 18, 24, 30 mm.
    Erwarte_Laengen(s, {30, 40, 50}, {18, 24, 30});
    // The factor applies to every length of its own entry: 0.6 times 70 gives 42.
    Erwarte_Laengen(Ec5_Schraube_Katalog.stift[1], {40, 50, 60, 70}, {24, 30, 36, 42});
    // Only the five fixed numbers: no lengths.
    EXPECT_EQ(Ec5_Schraube_Katalog.stift[2].n_l, 0);
    EXPECT_DOUBLE_EQ(Ec5_Schraube_Katalog.stift[2].k, 0.5);
}

TEST(VmKatalogFormate, AssyVersionOneAndTwo) {
    Datenordner(Fixture("formate"));
    // Version 1: four lengths, l_ef = 0.7 l.
    ASSERT_EQ(Read_Ec5_Assy_Plus_VG_Z(), 1);
    EXPECT_EQ(Ec5_Assy_Plus_VG_Z_Katalog.version, 1);
    // All four values after the fixed numbers count as lengths here, and 0.7 times 96 gives the
    // 67.2.
    Erwarte_Laengen(Ec5_Assy_Plus_VG_Z_Katalog.stift[0], {100, 120, 80, 96}, {70, 84, 56, 67.2});
    // Version 2: the same line gives lengths 100, 120 with 80, 96.
    ASSERT_EQ(Read_Ec5_Assy_Plus_VG_S(), 1);
    EXPECT_EQ(Ec5_Assy_Plus_VG_S_Katalog.version, 2);
    // Nine words less the five fixed ones leave four values, and half of them are lengths. All
    // lengths come first and their effective lengths after them, not in alternating pairs.
    Erwarte_Laengen(Ec5_Assy_Plus_VG_S_Katalog.stift[0], {100, 120}, {80, 96});
    // An odd number of values: (8 words - 5) / 2 = 1 length, its l_ef the next word.
    Erwarte_Laengen(Ec5_Assy_Plus_VG_S_Katalog.stift[1], {100}, {120});
    EXPECT_DOUBLE_EQ(Ec5_Assy_Plus_VG_S_Katalog.stift[1].dk, 18.5);
}

TEST(VmKatalogFormate, AssyOtherVersionReadsNoLengths) {
    j7test::TempDir dir;
    // Version 3 is neither of the two known layouts. The load still succeeds and the fixed fields
    // are stored, but the four values at the end are not interpreted.
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_assy_plus_vg_z.dat"), "3\n1\n8 5 14 0 0.7 100 120 80 96\n"));
    Datenordner(dir.path());
    ASSERT_EQ(Read_Ec5_Assy_Plus_VG_Z(), 1);
    EXPECT_DOUBLE_EQ(Ec5_Assy_Plus_VG_Z_Katalog.stift[0].d, 8.0);
    EXPECT_EQ(Ec5_Assy_Plus_VG_Z_Katalog.stift[0].n_l, 0);
}

TEST(VmKatalogFormate, SpaxFullThreadByLengthBand) {
    Datenordner(Fixture("formate"));
    ASSERT_EQ(Read_Ec5_Spax_S_VG(), 1);
    const VM_STIFT& s = Ec5_Spax_S_VG_Katalog.stift[0];
    EXPECT_DOUBLE_EQ(s.xLE100, 10.0);
    EXPECT_DOUBLE_EQ(s.xLE200, 20.0);
    EXPECT_DOUBLE_EQ(s.xGT200, 30.0);
    // 80 < 100: -10; 100 and 199.99 in the middle band: -20; 200 and more: -30.
    Erwarte_Laengen(s, {80, 100, 200, 99.99, 199.99, 250}, {70, 80, 170, 89.99, 179.99, 220});
}

TEST(VmKatalogFormate, PartialThreadPairs) {
    Datenordner(Fixture("formate"));
    ASSERT_EQ(Read_Ec5_Spax_S_TG(), 1);
    const VM_STIFT& s = Ec5_Spax_S_TG_Katalog.stift[0];
    EXPECT_DOUBLE_EQ(s.d1, 3.9);
    EXPECT_DOUBLE_EQ(s.ds, 4.3);
    EXPECT_DOUBLE_EQ(s.dk, 12.0);
    EXPECT_DOUBLE_EQ(s.k, 0.3);
    // Here length and effective length alternate, and a last value without a partner is dropped
    // without failing the file.
    Erwarte_Laengen(s, {80, 100}, {50, 60}); // the odd 120 is ignored
    ASSERT_EQ(Read_Ec5_Spax_T_TG(), 1);
    Erwarte_Laengen(Ec5_Spax_T_TG_Katalog.stift[0], {100, 120}, {60, 80});
    EXPECT_DOUBLE_EQ(Ec5_Spax_T_TG_Katalog.stift[0].dk, 20.0);
}

TEST(VmKatalogFormate, SpecialNailsAndSimpsonPairs) {
    Datenordner(Fixture("formate"));
    ASSERT_EQ(Read_Ec5_Sondernagel(), 1);
    Erwarte_Laengen(Ec5_Sondernagel_Katalog.stift[0], {60}, {40}); // trailing 75 ignored
    Erwarte_Laengen(Ec5_Sondernagel_Katalog.stift[1], {80, 100}, {60, 75});
    EXPECT_DOUBLE_EQ(Ec5_Sondernagel_Katalog.stift[1].dk, 8.0);

    ASSERT_EQ(Read_Ec5_Simpson_CNA(), 1);
    // The effective lengths of these entries are read from the file as the second number of each
    // pair, with no factor involved.
    Erwarte_Laengen(Ec5_Simpson_CNA_Katalog.stift[0], {35, 40, 50}, {29, 34, 44});
    ASSERT_EQ(Read_Ec5_Simpson_CSA(), 1);
    const VM_STIFT& csa = Ec5_Simpson_CSA_Katalog.stift[0];
    EXPECT_DOUBLE_EQ(csa.d1, 3.2);
    EXPECT_DOUBLE_EQ(csa.ds, 3.6);
    EXPECT_DOUBLE_EQ(csa.dk, 9.0);
    Erwarte_Laengen(csa, {25, 30}, {19, 24});
}

// ---------------------------------------------------------------------------- connector formats

TEST(VmKatalogFormate, ConnectorFieldsInTheirFileOrder) {
    Datenordner(Fixture("formate"));
    using V = VM_DUEBEL;
    ASSERT_EQ(Read_Ec5_Ringduebel_A1(), 1);
    // Guards the access to the second entry below.
    ASSERT_EQ(Ec5_Ringduebel_A1_Katalog.count, 2);
    // 80 30 15 6 40 12 16 1200
    Erwarte_Felder(Ec5_Ringduebel_A1_Katalog.duebel[1], {{&V::dc, 80}, {&V::hc, 30}, {&V::he, 15}, {&V::t, 6},
                                                         {&V::r, 40}, {&V::db_min, 12}, {&V::db_max, 16}, {&V::F, 1200}});
    ASSERT_EQ(Read_Ec5_Schduebel_C1(), 1);
    // 50 6.6 2.8 1.0 17 12 2 2.9 10 16 140
    const VM_DUEBEL& c1 = Ec5_Schduebel_C1_Katalog.duebel[0];
    // The two integers 12 and 2 stand between d1 and h2. If either were read wrongly, the fields
    // from h2 to F would be shifted and fail as well.
    Erwarte_Felder(c1, {{&V::dc, 50}, {&V::hc, 6.6}, {&V::he, 2.8}, {&V::t, 1.0}, {&V::d1, 17}, {&V::h2, 2.9},
                        {&V::db_min, 10}, {&V::db_max, 16}, {&V::F, 140}});
    EXPECT_EQ(c1.i0, 12);
    EXPECT_EQ(c1.i1, 2);

    ASSERT_EQ(Read_Ec5_Schduebel_C5(), 1);
    // 100 16 7.3 1.35 26 48 3 7.4 12 24 730
    const VM_DUEBEL& c5 = Ec5_Schduebel_C5_Katalog.duebel[0];
    // The line has eleven numbers, as for C1, and the fields checked here sit at the same
    // positions.
    Erwarte_Felder(c5, {{&V::dc, 100}, {&V::t, 1.35}, {&V::h2, 7.4}, {&V::db_max, 24}, {&V::F, 730}});
    EXPECT_EQ(c5.i0, 48);
    EXPECT_EQ(c5.i1, 3);

    ASSERT_EQ(Read_Ec5_Schduebel_C10(), 1);
    // 50 27 12 3 10.4 44 38 22 24 12 12.5 600
    const VM_DUEBEL& c10 = Ec5_Schduebel_C10_Katalog.duebel[0];
    // This type has one integer, 24, between d4 and db_min. The 12.5 shows that the bolt limits
    // are read as floating-point numbers.
    Erwarte_Felder(c10, {{&V::hc, 27}, {&V::he, 12}, {&V::t, 3}, {&V::d1, 10.4}, {&V::d2, 44}, {&V::d3, 38},
                         {&V::d4, 22}, {&V::db_min, 12}, {&V::db_max, 12.5}, {&V::F, 600}});
    EXPECT_EQ(c10.i0, 24);

    ASSERT_EQ(Read_Ec5_Schduebel_C2(), 1);
    // 62 8.7 5.5 1.2 21.2 7.5 16 1 12 20 341
    const VM_DUEBEL& c2 = Ec5_Schduebel_C2_Katalog.duebel[0];
    // The number after t goes to d2 and the next to h3, both ahead of the integers, unlike C1
    // where d1 comes before them and h2 after them.
    Erwarte_Felder(c2, {{&V::dc, 62}, {&V::hc, 8.7}, {&V::he, 5.5}, {&V::t, 1.2}, {&V::d2, 21.2}, {&V::h3, 7.5},
                        {&V::db_min, 12}, {&V::db_max, 20}, {&V::F, 341}});
    EXPECT_EQ(c2.i0, 16);
    EXPECT_EQ(c2.i1, 1);

    ASSERT_EQ(Read_Ec5_Schduebel_C11(), 1);
    // 65 15 12 3 16.4 59 53 26 32 32.5 12 24 16 16 780
    const VM_DUEBEL& c11 = Ec5_Schduebel_C11_Katalog.duebel[0];
    // The longest of these lines with its fifteen numbers. The integer 24 stands between h1 and
    // db_min, so the fields after it prove that it was consumed.
    Erwarte_Felder(c11, {{&V::dc, 65}, {&V::hc, 15}, {&V::he, 12}, {&V::t, 3}, {&V::d1, 16.4}, {&V::d2, 59},
                         {&V::d3, 53}, {&V::d4, 26}, {&V::d5, 32}, {&V::r, 32.5}, {&V::h1, 12}, {&V::db_min, 16},
                         {&V::db_max, 16}, {&V::F, 780}});
    EXPECT_EQ(c11.i0, 24);
}

TEST(VmKatalogFormate, B1VersionOneNamesHeBeforeHc) {
    Datenordner(Fixture("formate"));
    using V = VM_DUEBEL;
    ASSERT_EQ(Read_Ec5_Schduebel_B1(), 1);
    // 65 15 30 5 6 55 13 12 12 975; d3 is not in version 1.
    Erwarte_Felder(Ec5_Schduebel_B1_Katalog.duebel[0],
                   {{&V::dc, 65}, {&V::he, 15}, {&V::hc, 30}, {&V::t, 5}, {&V::t1, 6}, {&V::d1, 55}, {&V::d2, 13},
                    {&V::db_min, 12}, {&V::db_max, 12}, {&V::F, 975}, {&V::d3, 0}});
}

TEST(VmKatalogFormate, B1VersionTwoReadsSixteenNumbers) {
    Datenordner(Fixture("b1_version2"));
    using V = VM_DUEBEL;
    ASSERT_EQ(Read_Ec5_Schduebel_B1(), 1);
    ASSERT_EQ(Ec5_Schduebel_B1_Katalog.count, 2);
    // 128 22.5 45 10 6 108 17 32 17.5 64 16.5 256 192 16 16 2880
    Erwarte_Felder(Ec5_Schduebel_B1_Katalog.duebel[1],
                   {{&V::dc, 128}, {&V::he, 22.5}, {&V::hc, 45}, {&V::t, 10}, {&V::t1, 6}, {&V::d1, 108}, {&V::d2, 17},
                    {&V::d3, 32}, {&V::d4, 17.5}, {&V::r, 64}, {&V::h1, 16.5}, {&V::a1, 256}, {&V::a2, 192},
                    {&V::db_min, 16}, {&V::db_max, 16}, {&V::F, 2880}});
}

TEST(VmKatalogFormate, B1VersionOneLineInVersionTwoFileFails) {
    j7test::TempDir dir;
    // The line has the ten numbers of version 1, but the header says 2 and sixteen are required.
    // The version line alone decides the layout; the reader does not guess it from the number of
    // words.
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_schduebel_B1.dat"), "2\n1\n65 15 30 5 6 55 13 12 12 975\n"));
    Datenordner(dir.path());
    EXPECT_EQ(Read_Ec5_Schduebel_B1(), 0);
}

TEST(VmKatalogFormate, IntegerFieldsTakeDigitsOnly) {
    // i0 written as 12.0, then i1 as 2.0 (a pattern reading "%d" would shift the rest).
    for (const char* zeile : {"50 6.6 2.8 1.0 17 12.0 2 2.9 10 16 140\n", "50 6.6 2.8 1.0 17 12 2.0 2.9 10 16 140\n"}) {
        j7test::TempDir dir;
        ASSERT_TRUE(j7test::Write_File(dir.file("ec5_schduebel_c1.dat"), std::string("1\n1\n") + zeile));
        Datenordner(dir.path());
        EXPECT_EQ(Read_Ec5_Schduebel_C1(), 0) << zeile;
    }
}

TEST(VmKatalogFormate, CarriageReturnsAreAccepted) {
    j7test::TempDir dir;
    // The carriage return must not stick to the last word of a line, since a length word that is
    // no number makes the entry fail. Both line pairs of a staple are covered.
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_klammer.dat"),
                                   "# staples\r\n1\r\n1\r\n1.53 11.2 35 40\r\n23 27\r\n"));
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_schduebel_c2.dat"), "1\r\n1\r\n62 8.7 5.5 1.2 21.2 7.5 16 1 12 20 341\r\n"));
    Datenordner(dir.path());
    ASSERT_EQ(Read_Ec5_Klammer(), 1);
    Erwarte_Laengen(Ec5_Klammer_Katalog.stift[0], {35, 40}, {23, 27});
    ASSERT_EQ(Read_Ec5_Schduebel_C2(), 1);
    EXPECT_EQ(Ec5_Schduebel_C2_Katalog.duebel[0].i1, 1);
}

// ---------------------------------------------------------------------------- loading rules

TEST(VmKatalogLaden, OnlyCommentsLoadsAnEmptyTableOnce) {
    j7test::TempDir dir;
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_nagel.dat"), "# only comments\n#\n"));
    Datenordner(dir.path());
    // No version and no count is a success with an empty table, not a failure, so the next call
    // does not try again.
    EXPECT_EQ(Read_Ec5_Nagel(), 1);
    EXPECT_EQ(Ec5_Nagel_Katalog.version, 0);
    EXPECT_EQ(Ec5_Nagel_Katalog.count, 0);
    // Loaded: a good file written now is not read.
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_nagel.dat"), "1\n1\n4.2 9.0 100\n"));
    EXPECT_EQ(Read_Ec5_Nagel(), 1);
    EXPECT_EQ(Ec5_Nagel_Katalog.count, 0);
}

TEST(VmKatalogLaden, SecondCallAfterSuccessDoesNotOpenTheFile) {
    j7test::TempDir dir;
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_schduebel_c5.dat"), "1\n1\n100 16 7.3 1.35 26 48 3 7.4 12 24 730\n"));
    Datenordner(dir.path());
    ASSERT_EQ(Read_Ec5_Schduebel_C5(), 1);
    // With the file gone, a reader that opened it again would return 0, as it does for a missing
    // file. The 1 below can only come from the table being loaded already.
    ASSERT_EQ(std::remove(dir.file("ec5_schduebel_c5.dat").c_str()), 0);
    EXPECT_EQ(Read_Ec5_Schduebel_C5(), 1);
    EXPECT_EQ(Ec5_Schduebel_C5_Katalog.count, 1);
    EXPECT_DOUBLE_EQ(Ec5_Schduebel_C5_Katalog.duebel[0].dc, 100);
}

TEST(VmKatalogLaden, MissingFileLeavesTheTableEmptyUntilItAppears) {
    j7test::TempDir dir;
    Datenordner(dir.path());
    EXPECT_EQ(Read_Ec5_Simpson_CNA(), 0);
    EXPECT_EQ(Read_Ec5_Ringduebel_A1(), 0);
    // After a failure the count is 0, so a loop over the table does nothing even if the caller
    // ignored the return value.
    EXPECT_EQ(Ec5_Simpson_CNA_Katalog.count, 0);
    // A later call (the main window's) finds the file.
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_simpson_cna.dat"), "1\n1\n4.0 8.0 35 29\n"));
    EXPECT_EQ(Read_Ec5_Simpson_CNA(), 1);
    EXPECT_EQ(Ec5_Simpson_CNA_Katalog.count, 1);
}

// A folder in a catalogue's place opens like a file and fails on its first read: it is
// an unreadable catalogue (not loaded, tried again by the next call), never an empty
// one that would make every fastener of its kind vanish from the lists.
TEST(VmKatalogLaden, AFolderInTheFilesPlaceIsNoEmptyCatalogue) {
    j7test::TempDir dir;
    ASSERT_TRUE(std::filesystem::create_directory(dir.file("ec5_nagel.dat")));
    ASSERT_TRUE(std::filesystem::create_directory(dir.file("ec5_schduebel_c1.dat")));
    Datenordner(dir.path());
    EXPECT_EQ(Read_Ec5_Nagel(), 0);
    EXPECT_EQ(Read_Ec5_Schduebel_C1(), 0);
    // The folder gives way to a good file: the next call loads it.
    ASSERT_TRUE(std::filesystem::remove(dir.file("ec5_nagel.dat")));
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_nagel.dat"), "1\n1\n4.2 9.0 100\n"));
    EXPECT_EQ(Read_Ec5_Nagel(), 1);
    EXPECT_EQ(Ec5_Nagel_Katalog.count, 1);
}

TEST(VmKatalogLaden, NoDataFolderNoCatalogue) {
    Datenordner("");
    EXPECT_EQ(Read_Ec5_Nagel(), 0);
    EXPECT_EQ(Read_Ec5_Schduebel_C1(), 0);
}

TEST(VmKatalogLaden, BlankLineInsideTheEntriesFailsAndTheNextCallRetries) {
    j7test::TempDir dir;
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_schraube.dat"),
                                   "1\n3\n4.0 2.6 8.0 0.0 0.6 30 40\n\n6.0 4.0 12.0 0.0 0.6 50\n"));
    Datenordner(dir.path());
    EXPECT_EQ(Read_Ec5_Schraube(), 0);
    // What was read before the blank line stays; the table is not loaded.
    EXPECT_EQ(Ec5_Schraube_Katalog.count, 3);
    EXPECT_DOUBLE_EQ(Ec5_Schraube_Katalog.stift[0].d, 4.0);
    EXPECT_EQ(Ec5_Schraube_Katalog.stift[0].n_l, 2);
    EXPECT_DOUBLE_EQ(Ec5_Schraube_Katalog.stift[2].d, 0.0);

    // The next call reads the whole file again from its start.
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_schraube.dat"),
                                   "1\n2\n5.0 3.2 10.0 0.0 0.5 40\n6.0 4.0 12.0 0.0 0.6 50\n"));
    EXPECT_EQ(Read_Ec5_Schraube(), 1);
    EXPECT_EQ(Ec5_Schraube_Katalog.count, 2);
    EXPECT_DOUBLE_EQ(Ec5_Schraube_Katalog.stift[0].d, 5.0);
    // Nothing of the failed attempt lingers: this entry had two lengths before and now has one,
    // with 0.5 times 40 giving 20.
    Erwarte_Laengen(Ec5_Schraube_Katalog.stift[0], {40}, {20});
    Erwarte_Laengen(Ec5_Schraube_Katalog.stift[1], {50}, {30});
}

TEST(VmKatalogLaden, BlankLineInAConnectorFileFails) {
    j7test::TempDir dir;
    // The count promises two entries and the first line after it is blank. It is not skipped like
    // a comment, so the good line behind it is not reached.
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_ringduebel_a1.dat"), "1\n2\n\n65 30 15 5 32.5 12 12 975\n"));
    Datenordner(dir.path());
    EXPECT_EQ(Read_Ec5_Ringduebel_A1(), 0);
}

TEST(VmKatalogLaden, FaultyHeaderLinesFail) {
    struct Fall {
        const char* datei;
        const char* inhalt;
    };
    // A comment needs # as the very first character of the line. Blank lines are no filler in the
    // header either; the line found there has to supply the number.
    const Fall faelle[] = {
        {"ec5_nagel.dat", "\n1\n4.2 9.0 100\n"},            // blank line before the version
        {"ec5_nagel.dat", " # not a comment\n1\n1\n"},     // a blank before '#'
        {"ec5_nagel.dat", "1\nzwei\n4.2 9.0 100\n"},       // count is no integer
        {"ec5_schduebel_c10.dat", "Version 1\n1\n"},        // version is no integer
    };
    for (const Fall& f : faelle) {
        j7test::TempDir dir;
        ASSERT_TRUE(j7test::Write_File(dir.file(f.datei), f.inhalt));
        Datenordner(dir.path());
        // The cases name their file, and the reader is chosen from that name so that both kinds of
        // catalogue share the loop.
        const int r = std::string(f.datei) == "ec5_nagel.dat" ? Read_Ec5_Nagel() : Read_Ec5_Schduebel_C10();
        EXPECT_EQ(r, 0) << f.inhalt;
    }
}

TEST(VmKatalogLaden, VersionLineTakesTheLeadingInteger) {
    j7test::TempDir dir;
    // Leading blanks and trailing words around the integer are ignored, in contrast to "Version
    // 1", which has no integer at its start. The falling diameters 4.2 and 3.1 are accepted too,
    // so the reader demands no order.
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_nagel.dat"), "  7 first catalogue\n2 entries\n4.2 9.0 100\n3.1 7.0 70\n"));
    Datenordner(dir.path());
    ASSERT_EQ(Read_Ec5_Nagel(), 1);
    EXPECT_EQ(Ec5_Nagel_Katalog.version, 7);
    EXPECT_EQ(Ec5_Nagel_Katalog.count, 2);
}

TEST(VmKatalogLaden, FaultyEntryLinesFail) {
    struct Fall {
        const char* inhalt;
        const char* warum;
    };
    // Both 1e400 and 1e999 exceed the largest double, about 1.8e308. They are rejected, so an
    // infinite value does not enter the table.
    const Fall faelle[] = {
        {"1\n1\n4.2\n", "fewer numbers than fixed fields"},
        {"1\n1\n4.2 9.0 100 x120\n", "a length word that is no number"},
        {"1\n1\n4.2 abc 100\n", "a fixed field that is no number"},
        {"1\n1\n4.2 9.0 1e400\n", "a length out of range"},
        {"1\n1\n4.2 1e999 100\n", "a fixed field out of range"},
    };
    for (const Fall& f : faelle) {
        j7test::TempDir dir;
        ASSERT_TRUE(j7test::Write_File(dir.file("ec5_nagel.dat"), f.inhalt));
        Datenordner(dir.path());
        EXPECT_EQ(Read_Ec5_Nagel(), 0) << f.warum;
    }
}

TEST(VmKatalogLaden, StapleSecondLineMissingOrShortFails) {
    // The cases are a missing second line, two values for three lengths, a blank second line, and
    // a third value that is no number. An entry is accepted only when each length has its
    // effective length.
    for (const char* inhalt : {"1\n1\n1.53 11.2 35 40 45\n", "1\n1\n1.53 11.2 35 40 45\n23 27\n",
                               "1\n1\n1.53 11.2 35 40 45\n\n", "1\n1\n1.53 11.2 35 40 45\n23 27 x\n"}) {
        j7test::TempDir dir;
        ASSERT_TRUE(j7test::Write_File(dir.file("ec5_klammer.dat"), inhalt));
        Datenordner(dir.path());
        EXPECT_EQ(Read_Ec5_Klammer(), 0) << inhalt;
    }
}

TEST(VmKatalogLaden, FileEndingBeforeItsCountIsComplete) {
    j7test::TempDir dir;
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_sondernagel.dat"), "1\n4\n4.0 8.0 60 40\n"));
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_schduebel_c11.dat"),
                                   "1\n3\n65 15 12 3 16.4 59 53 26 32 32.5 12 24 16 16 780\n"));
    Datenordner(dir.path());
    EXPECT_EQ(Read_Ec5_Sondernagel(), 1);
    // The count stays as announced although one entry was supplied, and the load counts as a
    // success. Users of the table must expect entries whose fields are 0.
    EXPECT_EQ(Ec5_Sondernagel_Katalog.count, 4);
    EXPECT_DOUBLE_EQ(Ec5_Sondernagel_Katalog.stift[1].d, 0.0); // never supplied
    EXPECT_EQ(Read_Ec5_Schduebel_C11(), 1);
    EXPECT_EQ(Ec5_Schduebel_C11_Katalog.count, 3);
    EXPECT_DOUBLE_EQ(Ec5_Schduebel_C11_Katalog.duebel[0].dc, 65);
    EXPECT_DOUBLE_EQ(Ec5_Schduebel_C11_Katalog.duebel[2].dc, 0.0);
}

// ---------------------------------------------------------------------------- capacity and path limits

TEST(VmKatalogGrenzen, CountAboveThirtyFailsWithoutBeingStored) {
    std::string inhalt = "1\n31\n";
    // Supplies as many valid lines as the count claims, so that the count itself is the sole
    // reason for the failure.
    for (int i = 0; i < 31; ++i) inhalt += "4.2 9.0 100\n";
    j7test::TempDir dir;
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_nagel.dat"), inhalt));
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_schduebel_c2.dat"), "1\n31\n"));
    Datenordner(dir.path());
    EXPECT_EQ(Read_Ec5_Nagel(), 0);
    EXPECT_EQ(Ec5_Nagel_Katalog.count, 0); // the table never claims more than it holds
    EXPECT_EQ(Read_Ec5_Schduebel_C2(), 0);
    EXPECT_EQ(Ec5_Schduebel_C2_Katalog.count, 0);

    // A negative count is damaged too: a later user of the table would index before it.
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_nagel.dat"), "1\n-4\n6.0 4.00 110 120\n"));
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_schduebel_c2.dat"), "1\n-1\n"));
    EXPECT_EQ(Read_Ec5_Nagel(), 0);
    EXPECT_EQ(Ec5_Nagel_Katalog.count, 0);
    EXPECT_EQ(Read_Ec5_Schduebel_C2(), 0);
    EXPECT_EQ(Ec5_Schduebel_C2_Katalog.count, 0);

    // Thirty entries fill the table exactly.
    inhalt = "1\n30\n";
    // Diameters run from 1 to 30, so the last entry can be recognised by its value at index 29.
    for (int i = 0; i < 30; ++i) inhalt += std::to_string(1 + i) + " 9.0 100\n";
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_nagel.dat"), inhalt));
    EXPECT_EQ(Read_Ec5_Nagel(), 1);
    EXPECT_EQ(Ec5_Nagel_Katalog.count, 30);
    EXPECT_DOUBLE_EQ(Ec5_Nagel_Katalog.stift[29].d, 30.0);
}

TEST(VmKatalogGrenzen, MoreThanThirtyLengthsFail) {
    // Builds an entry line with n lengths rising from 40, each followed by the effective length 30
    // if paare is set. Even 31 pairs give just 193 characters, so the limit on line length does
    // not interfere.
    auto zeile = [](int n, bool paare) {
        std::string z = "4.0 8.0";
        for (int j = 0; j < n; ++j) z += " " + std::to_string(40 + j) + (paare ? " 30" : "");
        return z + "\n";
    };
    j7test::TempDir dir;
    Datenordner(dir.path());
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_nagel.dat"), "1\n1\n" + zeile(31, false)));
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_sondernagel.dat"), "1\n1\n" + zeile(31, true)));
    EXPECT_EQ(Read_Ec5_Nagel(), 0);
    EXPECT_EQ(Read_Ec5_Sondernagel(), 0);

    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_nagel.dat"), "1\n1\n" + zeile(30, false)));
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_sondernagel.dat"), "1\n1\n" + zeile(30, true)));
    // The failures above left the tables unloaded, so the shorter lines are read now. The
    // thirtieth length is 40 + 29 = 69.
    EXPECT_EQ(Read_Ec5_Nagel(), 1);
    EXPECT_EQ(Ec5_Nagel_Katalog.stift[0].n_l, 30);
    EXPECT_DOUBLE_EQ(Ec5_Nagel_Katalog.stift[0].l[29], 69.0);
    EXPECT_EQ(Read_Ec5_Sondernagel(), 1);
    EXPECT_EQ(Ec5_Sondernagel_Katalog.stift[0].n_l, 30);
}

TEST(VmKatalogGrenzen, StapleWithMoreThanThirtyLengthsFails) {
    std::string l = "1.53 11.2", e;
    for (int j = 0; j < 31; ++j) {
        l += " " + std::to_string(30 + j);
        // The second line grows along with the first, so the entry fails for its 31 lengths and
        // not for a missing effective length.
        e += " 20";
    }
    j7test::TempDir dir;
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_klammer.dat"), "1\n1\n" + l + "\n" + e + "\n"));
    Datenordner(dir.path());
    EXPECT_EQ(Read_Ec5_Klammer(), 0);
}

TEST(VmKatalogGrenzen, LinesOfAtMost499Characters) {
    j7test::TempDir dir;
    Datenordner(dir.path());
    // A line of 520 characters: its rest after 499 is read as the next line (here the
    // second entry).
    std::string lang = "4.2 9.0 100";
    // Fills the first part up to exactly 499 characters, so that the cut falls right before 5.5
    // and the remainder forms a complete entry. The padding adds no words, and the first entry
    // keeps its single length.
    lang += std::string(499 - lang.size(), ' ');
    lang += "5.5 12.0 140";
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_nagel.dat"), "1\n2\n" + lang + "\n"));
    ASSERT_EQ(Read_Ec5_Nagel(), 1);
    Erwarte_Laengen(Ec5_Nagel_Katalog.stift[0], {100}, {0});
    EXPECT_DOUBLE_EQ(Ec5_Nagel_Katalog.stift[1].d, 5.5);
    Erwarte_Laengen(Ec5_Nagel_Katalog.stift[1], {140}, {0});

    // A line of exactly 499 characters is whole: its line feed is no empty line.
    std::string genau = "65 30 15 5 32.5 12 12 975";
    // If the line feed left after 499 characters were taken as a line of its own, it would count
    // as a blank line among the entries and make the file fail.
    genau += std::string(499 - genau.size(), ' ');
    ASSERT_EQ(genau.size(), 499u);
    ASSERT_TRUE(j7test::Write_File(dir.file("ec5_ringduebel_a1.dat"),
                                   "1\n2\n" + genau + "\n80 30 15 6 40 12 16 1200\n"));
    ASSERT_EQ(Read_Ec5_Ringduebel_A1(), 1);
    EXPECT_DOUBLE_EQ(Ec5_Ringduebel_A1_Katalog.duebel[1].dc, 80);
}

TEST(VmKatalogGrenzen, FullPathOfAtMost272Characters) {
    j7test::TempDir dir;
    // Folder + "\ec5_nagel.dat" (14 characters) of exactly 272 and of 273 characters.
    auto ordner_mit_laenge = [&](size_t gesamt) {
        std::string p = dir.path();
        const size_t ziel = gesamt - std::string("\\ec5_nagel.dat").size();
        auto anhaengen = [&p](size_t n) { // "/" and n characters
            p += "/" + std::string(n, 'o');
            // Creates one level at a time, since mkdir needs the parent to exist. The result is
            // not checked: the second path may run through folders that the first one already
            // made.
            mkdir(p.c_str(), 0700);
        };
        // A full step adds 101 characters, and a rest of one would leave room for a slash without
        // a name. With 203 characters to go, 203 % 101 is 1; "/oo" reduces it to 200, one full
        // step leaves 99, and the last name gets 98 characters.
        if ((ziel - p.size()) % 101 == 1) anhaengen(2); // never leave a rest of one
        while (ziel - p.size() > 101) anhaengen(100);
        anhaengen(ziel - p.size() - 1);
        return p;
    };
    const std::string kurz = ordner_mit_laenge(272);
    // Either kind of slash is one character, so the length counted with a backslash also holds for
    // the path used to write the file.
    ASSERT_EQ(kurz.size() + 14, 272u);
    ASSERT_TRUE(j7test::Write_File(kurz + "/ec5_nagel.dat", "1\n1\n4.2 9.0 100\n"));
    const std::string lang = ordner_mit_laenge(273);
    ASSERT_EQ(lang.size() + 14, 273u);
    ASSERT_TRUE(j7test::Write_File(lang + "/ec5_nagel.dat", "1\n1\n4.2 9.0 100\n"));

    // The long path has to come first. Once the short one has loaded the table, the reader would
    // return 1 without looking at any path. Both folders hold a good file, so length is the only
    // difference.
    Datenordner(lang);
    EXPECT_EQ(Read_Ec5_Nagel(), 0); // too long: not loaded, and no other file opened
    Datenordner(kurz);
    EXPECT_EQ(Read_Ec5_Nagel(), 1);
    EXPECT_EQ(Ec5_Nagel_Katalog.count, 1);
}

// ---------------------------------------------------------------------------- built-in lists

TEST(VmKatalogListen, DowelAndBoltDiameters) {
    EXPECT_EQ(Init_Stabduebel_Bolzen(), 1);
    const double stab[] = {6, 8, 10, 12, 16, 20, 24};
    // Bolts have the dowel sizes and 30 in addition, so an index valid for bolts can lie past the
    // end of the dowel list.
    const double bolzen[] = {6, 8, 10, 12, 16, 20, 24, 30};
    ASSERT_EQ(Stabduebel_Liste.count, 7);
    ASSERT_EQ(Bolzen_Liste.count, 8);
    for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(Stabduebel_Liste.d[i], stab[i]);
    for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(Bolzen_Liste.d[i], bolzen[i]);
    // Every call writes them again.
    Bolzen_Liste.d[7] = 0.0;
    // Damages the last diameter and the count to show that a repeated call restores both. These
    // lists have no loaded state that would skip the work, unlike the catalogues.
    Bolzen_Liste.count = 2;
    Init_Stabduebel_Bolzen();
    EXPECT_EQ(Bolzen_Liste.count, 8);
    EXPECT_DOUBLE_EQ(Bolzen_Liste.d[7], 30.0);
}

TEST(VmKatalogListen, ConnectorTableOfEveryType) {
    EXPECT_EQ(VM_Duebel_Katalog_Tabelle(25), &Ec5_Ringduebel_A1_Katalog);
    EXPECT_EQ(VM_Duebel_Katalog_Tabelle(26), &Ec5_Schduebel_C1_Katalog);
    EXPECT_EQ(VM_Duebel_Katalog_Tabelle(27), &Ec5_Schduebel_C5_Katalog);
    EXPECT_EQ(VM_Duebel_Katalog_Tabelle(28), &Ec5_Schduebel_C10_Katalog);
    EXPECT_EQ(VM_Duebel_Katalog_Tabelle(31), &Ec5_Schduebel_B1_Katalog);
    EXPECT_EQ(VM_Duebel_Katalog_Tabelle(32), &Ec5_Schduebel_C2_Katalog);
    EXPECT_EQ(VM_Duebel_Katalog_Tabelle(33), &Ec5_Schduebel_C11_Katalog);
    // The type numbers have a gap at 29 and 30, so a range check from 25 to 33 is not enough;
    // callers have to test the returned pointer for null.
    for (int t : {0, 24, 29, 30, 34, 45, -1}) EXPECT_EQ(VM_Duebel_Katalog_Tabelle(t), nullptr) << t;
}

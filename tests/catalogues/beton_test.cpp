// Concrete and reinforcing-steel grades: records, derived values, the annex's EC2
// values, lists, and the records in the versioned data files.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>

#include "beton_datei.h"
#include "beton_guete.h"
#include "beton_liste.h"
#include "counted_alloc.h"
#include "nad/nad_ec2.h"
#include "nad/nad_parameter_set.h"
#include "ps_lists.h"
#include "test_support.h"
#include "versioned_data.h"

namespace {

// Value-initialises the record, then plants a name and an f_ck of -1 that none of the grades
// tested here has. A test that finds them afterwards knows that the called function left those
// fields alone; the remaining fields start at zero.
BETON_GUETE Leer() {
    BETON_GUETE b{};
    std::snprintf(b.name, sizeof b.name, "unberuehrt");
    b.f_ck = -1;
    return b;
}

// The record writers take no file argument, so fn reaches f through the state that
// Write_Data_Version sets. The version line therefore has to come before fn, and the call with a
// null pointer before the file is read back and closed.
template <typename Fn>
std::string Written(Fn fn) {
    FILE* f = std::tmpfile();
    Write_Data_Version(f, 1.0);
    fn();
    Write_Data_Version(nullptr, 0);
    const std::string bytes = j7test::Read_All(f);
    std::fclose(f);
    return bytes;
}

// The caller owns the returned file and has to close it.
FILE* Holding(const std::string& bytes) { return j7test::Temp_File_Holding(bytes); }

// Version line that Written puts in front of the records, 1.0 with six decimals. The expected byte
// strings start with it.
const std::string KOPF = " 1.000000  # Datenversionsnummer\n";

} // namespace

TEST(BetonGuete, NormalAndLightweightClasses) {
    // E_cm = 9500 (f_ck/1000 + 8)^(1/3) alpha_i 1000, alpha_i = 0.8 + 0.2 f_cm / 88:
    // C12/15: f_cm 20, 20^(1/3) = 2.714418, alpha_i 0.845455 -> 21 801 709.
    struct Case {
        // index, leicht and rho go into Beton_Init, the rest is expected. For index 14 the formula
        // gives alpha_i = 0.8 + 0.2 x 108 / 88 = 1.045, yet the expected E_cm carries no such
        // factor: alpha_i is capped at 1.
        int index, leicht;
        double rho;
        const char* name;
        double f_ck, alpha, e_cm, eps_c1, eps_c2u, n;
    } cases[] = {
        {0, 0, 0, "C12/15", 12000, 0.85, 21801709, -0.0018, -0.0035, 2},
        {3, 0, 1800, "C25/30", 25000, 0.85, 26662629, -0.0022, -0.0035, 2},
        {14, 0, 0, "C100/115", 100000, 0.85, 9500 * std::cbrt(108.0) * 1000, -0.003, -0.0022, 1.55},
        // LC12/13, rho 1800: E_cm (1800/2200)^2, eps_c1 = -1.2 f_cm^(2/3) / 9500.
        {0, 1, 1800, "LC12/13", 12000, 0.8, 14594532, -1.2 * std::pow(20.0, 2.0 / 3.0) / 9500, -0.0035, 2},
        {10, 1, 1600, "LC60/66", 60000, 0.8, 0, 0, -0.0027, 1.9},
    };
    for (const Case& c : cases) {
        BETON_GUETE b = Leer();
        Beton_Init(&b, c.index, c.leicht, c.rho);
        EXPECT_STREQ(b.name, c.name);
        EXPECT_EQ(b.f_ck, c.f_ck);
        EXPECT_EQ(b.alpha, c.alpha);
        EXPECT_EQ(b.eps_c2u, c.eps_c2u);
        EXPECT_EQ(b.n, c.n);
        EXPECT_EQ(b.e_auto, 1);
        // Normal concrete ignores the density passed in: the C25/30 row hands over 1800 and
        // expects 2200. Lightweight concrete keeps the given value.
        EXPECT_EQ(b.rho, c.leicht ? c.rho : 2200.0);
        // Zero in the table means that no value is compared, as in the LC60/66 row. The tolerance
        // of 1 covers expected values rounded to whole numbers.
        if (c.e_cm > 0) {
            EXPECT_NEAR(b.e_cm, c.e_cm, 1.0) << c.name;
        }
        if (c.eps_c1 != 0) {
            EXPECT_NEAR(b.eps_c1, c.eps_c1, 1e-12) << c.name;
        }
        if (c.leicht) {
            EXPECT_EQ(b.eps_c1u, b.eps_c1);
        }
    }
    // Checks the formula behind the expected strain, not the library: 20^(2/3) = 7.368, times 1.2
    // / 9500 gives 0.0009307.
    EXPECT_NEAR(-1.2 * std::pow(20.0, 2.0 / 3.0) / 9500, -0.000931, 5e-7);
    // Index 15: only the flag and rho change.
    BETON_GUETE b = Leer();
    Beton_Init(&b, 15, 0, 1700);
    EXPECT_STREQ(b.name, "unberuehrt");
    EXPECT_EQ(b.f_ck, -1);
    EXPECT_EQ(b.rho, 2200);
    // The lightweight classes end at index 10, so 11 leaves the grade fields alone, but the flag
    // and the given density are stored. b still carries f_ck = -1 because the call before did not
    // write it either.
    Beton_Init(&b, 11, 1, 1700);
    EXPECT_EQ(b.leicht, 1);
    EXPECT_EQ(b.rho, 1700);
    EXPECT_EQ(b.f_ck, -1);
}

TEST(BetonGuete, OldGradesAndSteels) {
    BETON_GUETE b = Leer();
    // The old grade is converted into a current record, and its strains follow from the converted
    // f_ck. The factor 0.8828125 further down is (19531.25 - 16000) / 4000.
    Beton_Init_DIN1045_88(&b, 1);
    EXPECT_STREQ(b.name, "B25 (nicht mehr genormt!)");
    EXPECT_EQ(b.f_ck, 19531.25);  // 0.78125 x 25000
    EXPECT_EQ(b.e_cm, 3.0e7);
    // f_ck 19531.25 between 16000 and 20000: eps_c1 = -0.0019 - 0.0002 x 0.8828125.
    EXPECT_NEAR(b.eps_c1, -0.0019 - 0.0002 * 0.8828125, 1e-15);
    EXPECT_EQ(b.eps_c1u, -0.0035);

    BETON_DIN1045_88 alt{};
    // The return value repeats the requested index, not the one used, so it does not tell a caller
    // that the record was filled from another entry.
    EXPECT_EQ(Beton_Alt_Init(&alt, 9), 9);  // index 4 used
    EXPECT_STREQ(alt.name, "B55");
    EXPECT_EQ(alt.grenzen[4], 1500);
    // The function reports on stdout, hence the capture. The text is compared byte by byte, with
    // the umlauts as single bytes \x81 and \x94 of the DOS code page and not as UTF-8.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Beton_Alt_Frei(&alt), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Freie Betondef. f\x81r DIN 1045 (7.88) nicht m\x94glich!\nIntialiesierung mit B25.");
    // The record held B55 before the call, so the fallback really overwrites it.
    EXPECT_STREQ(alt.name, "B25");

    BETONSTAHL_GUETE s{};
    Betonstahl_Init(&s, 1);
    EXPECT_STREQ(s.name, "BSt 500 (B)");
    EXPECT_EQ(s.f_tk, 525000);
    EXPECT_EQ(s.eps_su, 0.025);
    Betonstahl_Init(&s, 2);
    EXPECT_STREQ(s.name, "BSt 500 (B)");
    // An index counts within the table of its own function: 0 is B500A here, BSt 220/340 in the
    // DIN 1045 (7.88) table and BSt 500 (A) in Betonstahl_Init.
    Betonstahl_Init_EC2(&s, 0);
    EXPECT_STREQ(s.name, "B500A");
    Betonstahl_Init_DIN1045_88(&s, 0);
    EXPECT_STREQ(s.name, "BSt 220/340 (nicht mehr genormt!)");
    // Strengths are in kN/m², the grade name in N/mm²: 220/340 becomes 220000 and 340000.
    EXPECT_EQ(s.f_yk, 220000);
    EXPECT_EQ(s.f_tk, 340000);
    EXPECT_EQ(s.e_s, 2.1e8);
    BETONSTAHL_DIN1045_88 sa{};
    Betonstahl_Alt_Init(&sa, 7);
    EXPECT_STREQ(sa.name, "BSt 500 S");
    EXPECT_EQ(sa.faktor, 1.4);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Betonstahl_Alt_Frei(&sa), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Freie Stahldef. f\x81r DIN 1045 (7.88) nicht m\x94glich!\nIntialiesierung mit BSt 500 S.");
    EXPECT_EQ(Beton_Alt_Dialog(), 1);
    EXPECT_EQ(Betonstahl_Alt_Dialog(), 1);

    BETON_GUETE lang = Leer(), kopie = Leer();
    // Copying keeps 49 letters of a name, while Beton_Lesen keeps 55. A long name read from a file
    // therefore gets shorter when the record is copied.
    std::snprintf(lang.name, sizeof lang.name, "%s", std::string(55, 'n').c_str());
    Beton_Kopieren(&kopie, &lang);
    EXPECT_EQ(std::string(kopie.name), std::string(49, 'n'));
    EXPECT_EQ(kopie.f_ck, -1);
}

TEST(BetonGuete, DerivedValues) {
    EXPECT_NEAR(Beton_Ecm(25000), 26662629, 1.0);
    // f_cm = 98 would give alpha_i = 0.8 + 0.2 x 98 / 88 = 1.023, so this value lies above the
    // cap.
    EXPECT_NEAR(Beton_Ecm(90000), 9500 * std::cbrt(98.0) * 1000, 1e-6);  // alpha_i 1.0
    EXPECT_DOUBLE_EQ(Beton_Eta1(2200), 1.0);
    // Both points lie on 0.4 + 0.6 rho / 2200. In the C60/75 check below the factor is applied
    // after rounding: 4.4 x 0.7 = 3.08, not 4.354 x 0.7 = 3.05.
    EXPECT_DOUBLE_EQ(Beton_Eta1(1100), 0.7);
    // C30/37: 0.3 x 30^(2/3) = 2.896 -> 2.9 N/mm².
    EXPECT_NEAR(Beton_Flctm(30000, 2200), 2900, 1e-9);
    // 0.7 times the mean value already rounded to 2900; the unrounded 2896 would give 2027.
    EXPECT_NEAR(Beton_Flctk005(30000, 2200), 2030, 1e-9);
    // C60/75: 2.12 ln(1 + 68/10) = 4.354 -> 4.4 N/mm²; at rho 1100 times 0.7.
    EXPECT_NEAR(Beton_Flctm(60000, 1100), 4.4 * 0.7 * 1000, 1e-9);
    // Half a day gives 1.0 and not the exponential, whose bracket 1 - sqrt(28 / 0.5) = -6.48 would
    // push the factor far below 1.
    EXPECT_EQ(Beton_Beta_cc(0.5, 0), 1.0);
    EXPECT_EQ(Beton_Beta_cc(28, 2), 1.0);
    // sqrt(28 / 7) = 2 makes the bracket 1 - 2, so these two lines compare just the coefficients,
    // 0.38 for code 1 and 0.21 for code 9.
    EXPECT_NEAR(Beton_Beta_cc(7, 1), std::exp(0.38 * (1 - 2)), 1e-12);
    EXPECT_NEAR(Beton_Beta_cc(7, 9), std::exp(0.21 * (1 - 2)), 1e-12);
    // High-strength concrete raises the factor: 0.98 = 1.1 - 60 / 500.
    EXPECT_NEAR(Beton_Gamma_c(60000, 0), 1.5 / 0.98, 1e-12);
    EXPECT_EQ(Beton_Gamma_c(20000, 1), 1.3);
    EXPECT_EQ(Beton_Gamma_c(20000, 4), 1.0);
    EXPECT_EQ(Betonstahl_Gamma_s(1), 1.0);
    EXPECT_EQ(Betonstahl_Gamma_s(0), 1.15);
    // 5000 and 120000 lie outside the classes C12/15 to C100/115 and take the strains of the
    // nearest end, without extrapolation.
    struct Dehnung {
        double f_ck, eps_c1, eps_c1u;
    } dehnungen[] = {{65000, -0.00275, -0.00325}, {5000, -0.0018, -0.0035}, {120000, -0.003, -0.003},
                     {25000, -0.0022, -0.0035}};
    for (const Dehnung& d : dehnungen) {
        double e1 = 0, e1u = 0;
        Beton_Dehnungen(d.f_ck, &e1, &e1u);
        EXPECT_NEAR(e1, d.eps_c1, 1e-15) << d.f_ck;
        EXPECT_NEAR(e1u, d.eps_c1u, 1e-15) << d.f_ck;
    }
    // The divisor counts by magnitude, 2 x 3 / 4 = 1.5. One close to zero gives 0.0 instead of a
    // huge number.
    EXPECT_EQ(Beton_Quotient(2, 3, -4), 1.5);
    EXPECT_EQ(Beton_Quotient(2, 3, 0.000001), 0.0);
}

TEST(BetonGuete, EC2ValuesOfTheCurrentAnnexByIndex) {
    // p points at the live annex that other tests read too, so it is saved here and written back
    // at the end. An ASSERT in between would return from the test before that happens.
    NAD_EC2_PARAMS* p = NAD_Get_EC2();
    const NAD_EC2_PARAMS saved = *p;
    // Distinct values per situation (persistent, fatigue, earthquake, accidental).
    const double gc[4] = {1.51, 1.52, 1.53, 1.54}, gs[4] = {1.11, 1.12, 1.13, 1.14};
    for (int i = 0; i < 4; ++i) {
        p->gamma_c[i] = gc[i];
        p->gamma_s[i] = gs[i];
    }
    p->gamma_c_ser = 1.01;
    p->gamma_s_ser = 1.02;
    p->alpha_cc = 0.85;
    p->alpha_lcc = 0.75;
    const BETON_NAD_WERTE* w = Beton_NAD_Werte();
    // The concrete module orders the situations differently from the annex. Its indices 0 to 4
    // take the annex entries 0, 3, 2, 1, 3, so the accidental value appears twice, at 1 and 4.
    const double expect_c[5] = {1.51, 1.54, 1.53, 1.52, 1.54}, expect_s[5] = {1.11, 1.14, 1.13, 1.12, 1.14};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w->gamma_c[i], expect_c[i]) << i;
        // The steel factors are in the member v, in the same order as gamma_c.
        EXPECT_EQ(w->v[i], expect_s[i]) << i;
        EXPECT_EQ(Beton_NAD_Gamma_c(i), expect_c[i]);
    }
    // Beton_NAD_Wert continues the numbering after the five situations: 5 and 6 are the
    // serviceability factors, 7 and 8 the alpha values. An index beyond them gives 0.0.
    EXPECT_EQ(Beton_NAD_Wert(5), 1.01);
    EXPECT_EQ(Beton_NAD_Wert(6), 1.02);
    EXPECT_EQ(Beton_NAD_Wert(7), 0.85);
    EXPECT_EQ(Beton_NAD_Wert(8), 0.75);
    EXPECT_EQ(Beton_NAD_Wert(9), 0.0);
    EXPECT_EQ(Beton_NAD_Kennung(), p->national);
    // f_cd = f_ck alpha_cc / gamma_c, reloaded at the call.
    p->alpha_cc = 1.0;
    EXPECT_NEAR(Beton_Fcd(30000, 0), 30000 / 1.51, 1e-9);
    // Situation 5 is outside 0 to 4 and gives 0.0, although Beton_NAD_Wert(5) does return a
    // factor.
    EXPECT_EQ(Beton_Fcd(30000, 5), 0.0);
    *p = saved;
    // The module works on its own reordered copy of the annex. Without this reload it would keep
    // the test's factors after the annex itself has been restored.
    Beton_NAD_Laden();
    Set_Beton_Link_Modus(1);
    EXPECT_EQ(Beton_Link_Modus(), 1);
    Set_Beton_Link_Modus(0);
}

TEST(BetonListe, CountsCodesAndColours) {
    // Starts the balance that the last line of this test checks: each list taken below must be
    // released, or the count does not return to 0.
    Reset_Alloc_Count();
    struct Case {
        // Bit 1 adds the five old grades, 2 the eleven lightweight classes, 4 the free entry; 8
        // adds no entry and is just handed through. For kind 1, a separator and fifteen normal
        // classes make 16, and a separator plus eleven lightweight classes make 28.
        int kind, flags, count, first_code, last_code;
    } cases[] = {{1, 7, 35, 0, 20}, {0, 1, 5, 0, 4}, {0, 0, 0, -1, -1}, {1, 0, 16, -1, 19},
                 {1, 2, 28, -1, 15}, {1, 8, 16, -1, 19}};
    for (const Case& c : cases) {
        BETON_LISTE* l = Beton_Liste(c.kind, c.flags);
        // Has to stop the test on a mismatch, because c.count indexes the codes below.
        ASSERT_EQ(l->count, c.count) << c.kind << " " << c.flags;
        EXPECT_EQ(l->width, 9);
        EXPECT_EQ(l->flag, c.flags & 8);
        if (c.count) {
            EXPECT_EQ(l->codes[0], c.first_code);
            EXPECT_EQ(l->codes[c.count - 1], c.last_code);
        }
        Liste_Freigeben(l);
    }
    // Full layout: old grades at 0 to 4, separator at 5, normal classes at 6 to 20, separator at
    // 21, lightweight classes at 22 to 32, free entry at 34.
    BETON_LISTE* l = Beton_Liste(1, 7);
    EXPECT_STREQ(Liste_Text(l, 0), "B15");
    EXPECT_STREQ(Liste_Text(l, 5), "-------");
    EXPECT_STREQ(Liste_Text(l, 20), "C100/115");
    EXPECT_STREQ(Liste_Text(l, 32), "LC60/66");
    EXPECT_STREQ(Liste_Text(l, 34), "frei");
    EXPECT_EQ(l->colours[0], Nearest_Color_Index(0, 164, 0));
    EXPECT_EQ(l->colours[5], Nearest_Color_Index(234, 164, 0));
    EXPECT_EQ(l->colours[6], BLACK_CI);
    EXPECT_EQ(l->colours[22], Nearest_Color_Index(155, 126, 66));
    EXPECT_EQ(l->colours[34], Nearest_Color_Index(0, 0, 255));
    EXPECT_EQ(l->attributes[22], BETON_ATTR_LEICHT);
    EXPECT_EQ(l->attributes[34], BETON_ATTR_FREI);
    // Code 5 is C12/15 and LC12/13: the mask tells them apart.
    EXPECT_EQ(Liste_Position(l, 5, 0), 6);
    EXPECT_EQ(Liste_Position(l, 5, BETON_ATTR_LEICHT), 22);
    // An unknown code gives position 0, which is also the position of B15, so the result does not
    // show whether the code was found.
    EXPECT_EQ(Liste_Position(l, 77, 0), 0);
    int code = 0, attr = 0;
    // A separator answers with the code of the entry above it, here 19 for C100/115, so choosing
    // one still yields a usable grade.
    Liste_Code(l, 21, &code, &attr);  // the separator above the lightweight classes
    EXPECT_EQ(code, 19);
    EXPECT_EQ(attr, 0);
    Liste_Code(l, 0, &code, nullptr);
    EXPECT_EQ(code, 0);
    // 35 is one past the last entry; both outputs are still written.
    Liste_Code(l, 35, &code, &attr);
    EXPECT_EQ(code, -1);
    EXPECT_EQ(attr, 0);
    Liste_Freigeben(l);

    BETON_LISTE* s = Betonstahl_Liste(0);
    EXPECT_EQ(s->count, 3);
    EXPECT_EQ(s->width, 13);
    // Code 5 is the free steel, which this list lacks, so the search falls back to position 0. In
    // the list with flag 2 it is found at 7.
    EXPECT_EQ(Liste_Position(s, 5, 0), 0);
    Liste_Freigeben(s);
    s = Betonstahl_Liste(2);
    ASSERT_EQ(s->count, 8);
    EXPECT_STREQ(Liste_Text(s, 0), "BSt 220/340");
    EXPECT_STREQ(Liste_Text(s, 4), "B500A");
    EXPECT_EQ(s->codes[7], 5);
    EXPECT_EQ(s->attributes[7], BETON_ATTR_STAHL_FREI);
    EXPECT_EQ(Liste_Position(s, 5, 0), 7);
    Liste_Freigeben(s);
    s = Betonstahl_Liste(1);
    EXPECT_STREQ(Liste_Text(s, 5), "BSt 500 (B)");
    Liste_Freigeben(s);
    Liste_Freigeben(nullptr);
    EXPECT_EQ(Alloc_Count(), 0);
}

TEST(BetonDatei, WritesAndReadsTheRecords) {
    BETON_GUETE b = Leer();
    Beton_Init(&b, 3, 0, 0);
    // The record has a version line of its own after the file's. eps_c1, -0.0022 for this grade,
    // is not among the stored values.
    const std::string bytes = Written([&] { Beton_Schreiben(&b); });
    // e_cm 26662629.6...: "%e" gives 2.666263e+07.
    EXPECT_EQ(bytes, KOPF + " 1.200000 # Strukturversionsnummer\n C25/30  2.500000e+04  8.500000e-01 "
                            " -2.000000e-03  -3.500000e-03  2.000000e+00  0  2.200000e+03  0.000000e+00 "
                            " 1  2.666263e+07 \n");
    FILE* f = Holding(bytes);
    // Consumes the file's version line and makes f the source for Beton_Lesen, which takes no file
    // argument.
    ASSERT_EQ(Read_Data_Version(f, 1.0), 0);
    BETON_GUETE back = Leer();
    EXPECT_EQ(Beton_Lesen(&back), 0);
    EXPECT_STREQ(back.name, "C25/30");
    EXPECT_EQ(back.f_ck, 25000);
    // Reading returns the seven digits written, not the 26662629.6 the record had before.
    EXPECT_EQ(back.e_cm, 2.666263e7);
    EXPECT_EQ(back.e_auto, 1);
    EXPECT_EQ(Current_Data_Version(), 1.0);  // the record's version is dropped
    std::fclose(f);

    BETONSTAHL_GUETE s{};
    Betonstahl_Init(&s, 0);
    // Values are separated by blanks, so blanks within a name are stored as byte \x8C and turned
    // back when reading. The literal is split after \x8C because the digits 500 would otherwise
    // belong to the hex escape.
    const std::string stahl = Written([&] { Betonstahl_Schreiben(&s); });
    EXPECT_EQ(stahl, KOPF + " 1.000000 # Strukturversionsnummer\n BSt\x8C" "500\x8C(A)  5.000000e+05  5.250000e+05 "
                            " 2.500000e-02  2.000000e+08  0.000000e+00 \n");
    FILE* g = Holding(stahl);
    Read_Data_Version(g, 1.0);
    BETONSTAHL_GUETE s2{};
    EXPECT_EQ(Betonstahl_Lesen(&s2), 0);
    EXPECT_STREQ(s2.name, "BSt 500 (A)");
    EXPECT_EQ(s2.f_tk, 525000);
    std::fclose(g);
}

TEST(BetonDatei, OlderVersionsNewerVersionsAndLongNames) {
    // Version 1.1: no E_auto (default 1); version 1.0 without version line: the first
    // token is the name, E_cm from f_ck (lightweight: times (rho/2200)²).
    const std::string v11 = " 1.1 # S\n LC20/22 2e4 0.8 -0.002 -0.0035 2 1 1800 0 12345 \n";
    // The second record is normal concrete with a density of 1500, so the 2200 expected below
    // shows that the stored density is replaced.
    const std::string v0 = " LC20/22 2e4 0.8 -0.002 -0.0035 2 1 1800 0 \n C20/25 2e4 0.85 -0.002 -0.0035 2 0 1500 0 \n";
    FILE* f = Holding(" 1.0 # D\n" + v11 + v0);
    ASSERT_EQ(Read_Data_Version(f, 1.0), 0);
    BETON_GUETE b = Leer();
    ASSERT_EQ(Beton_Lesen(&b), 0);
    EXPECT_EQ(b.e_auto, 1);
    // The stored modulus is kept as it is and not recomputed from f_ck.
    EXPECT_EQ(b.e_cm, 12345);
    EXPECT_EQ(b.rho, 1800);
    ASSERT_EQ(Beton_Lesen(&b), 0);
    EXPECT_STREQ(b.name, "LC20/22");
    EXPECT_NEAR(b.e_cm, Beton_Ecm(20000) * (1800.0 / 2200) * (1800.0 / 2200), 1e-6);
    ASSERT_EQ(Beton_Lesen(&b), 0);
    EXPECT_STREQ(b.name, "C20/25");
    EXPECT_EQ(b.rho, 2200);  // normal concrete
    EXPECT_NEAR(b.e_cm, Beton_Ecm(20000), 1e-6);
    EXPECT_EQ(Current_Data_Version(), 1.0);
    std::fclose(f);

    // A record of a newer program: 1 with the message; a name of 100 letters is cut to 55.
    FILE* g = Holding(" 1.0 # D\n 1.3 # S\n C20/25 \n " + std::string(100, 'L') + " 1 2 3 4 5 0 2200 0 \n");
    Read_Data_Version(g, 1.0);
    EXPECT_EQ(Beton_Lesen(&b), 1);
    // A refused record leaves its version in force and its data unread. Both must be cleared by
    // hand, or the next Beton_Lesen would start at the token C20/25.
    Pop_Data_Version();
    Read_Versioned_Value(b.name, 's', 0, 0);  // the rest of the refused record
    BETON_GUETE lang = Leer();
    EXPECT_EQ(Beton_Lesen(&lang), 0);
    EXPECT_EQ(std::string(lang.name), std::string(55, 'L'));
    std::fclose(g);
}

TEST(BetonDatei, GermanLocaleWritesTheSameBytes) {
    BETON_GUETE b = Leer();
    Beton_Init(&b, 5, 1, 1900);
    // Reference bytes, taken before the locale changes.
    const std::string unter_c = Written([&] { Beton_Schreiben(&b); });
    j7test::TempDir locales;
    j7test::ScopedEnv lang("LANG", "de_DE.UTF-8");
    if (!j7test::Use_German_Locale(locales)) GTEST_SKIP() << "de_DE.UTF-8 is neither installed nor buildable";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    // Proves that the decimal comma is in force; otherwise the comparison of the bytes would show
    // nothing.
    EXPECT_STREQ(probe, "1,5");
    const std::string deutsch = Written([&] { Beton_Schreiben(&b); });
    FILE* f = Holding(deutsch);
    Read_Data_Version(f, 1.0);
    BETON_GUETE back = Leer();
    const int rc = Beton_Lesen(&back);
    std::fclose(f);
    // The locale belongs to the whole process, so it is reset before the results are compared.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(deutsch, unter_c);
    EXPECT_EQ(rc, 0);
    // Six decimals in the mantissa leave a relative rounding error of up to 5e-7.
    EXPECT_NEAR(back.e_cm, b.e_cm, b.e_cm * 1e-6);
    EXPECT_EQ(back.rho, 1900);
    EXPECT_EQ(back.f_ck, 35000);
}

// The probe: a connection from "name=value" lines to the result record, its refusals and
// its bad lines, and the program around it.
#include "stift_probe.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <gtest/gtest.h>

#include "anhang_zustand.h"
#include "test_support.h"

namespace {

struct Lauf {
    int status;
    std::vector<std::string> aus;
    std::string fehler;
};

std::string Alles(FILE* f) {
    std::rewind(f);
    std::string s;
    int c;
    while ((c = std::fgetc(f)) != EOF) s += static_cast<char>(c);
    return s;
}

Lauf Probe(const std::string& eingabe) {
    FILE* in = std::tmpfile();
    FILE* out = std::tmpfile();
    FILE* err = std::tmpfile();
    std::fputs(eingabe.c_str(), in);
    std::rewind(in);
    Lauf l{Stift_Probe(in, out, err), {}, Alles(err)};
    const std::string text = Alles(out);
    size_t a = 0;
    for (size_t b; (b = text.find('\n', a)) != std::string::npos; a = b + 1) l.aus.push_back(text.substr(a, b - a));
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    return l;
}

// The dowel of the driver tests: d 12, f_u 400, C24 24 / 100, exact method, no annex.
const char* kStabduebel =
    "# dowel\n"
    "vm_typ=29\n"
    "d=12\nl=200\nschnitte=1\nverfahren=1\n"
    "mat1=0\nguete1=5\nmat2=0\nguete2=5\n"
    "t1=18\n"
    "\n"
    "t1 = 24\r\n"
    "t2=100\nf_uk=400\nstahlguete=-1\nkmod_vorgabe=0.8\n"
    "gammaM1=1.3\ngammaM2=1.3\ngammaM_stahl=1.1\n";

TEST(StiftProbe, EndeZuEnde) {
    AnhangZustand anhang(Anhang::Ohne);
    // The later t1 (24) wins, comment, blank line and carriage return are skipped.
    const Lauf l = Probe(kStabduebel);
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.fehler, "");
    ASSERT_EQ(l.aus.size(), 1u + 98u);  // return and the 98 result fields
    EXPECT_EQ(l.aus[0], "return=0");
    EXPECT_EQ(l.aus[1], "FvRk=5207.632505");
    EXPECT_EQ(l.aus[2], "FvRk_duebel=0");
    EXPECT_EQ(l.aus[4], "FvRd=3471.755003");
    EXPECT_EQ(l.aus[5], "gammaM=1.2");
    EXPECT_EQ(l.aus[52], "versagen_k=4");
    EXPECT_EQ(l.aus[53], "abstand_code1=8");
    EXPECT_EQ(l.aus[57], "a1_1=60");
    EXPECT_EQ(l.aus.back(), "meldung=0");
}

TEST(StiftProbe, AbweisungUndMeldungen) {
    AnhangZustand anhang(Anhang::Ohne);
    NAD_EC5_PARAMS* vorher = Act_NAD_EC5;
    // Refused by the input check: only the code and its text (UTF-8).
    Lauf l = Probe(std::string(kStabduebel) + "t1=18\n");
    EXPECT_EQ(l.status, 0);
    ASSERT_EQ(l.aus.size(), 2u);
    EXPECT_EQ(l.aus[0], "return=21");
    EXPECT_EQ(l.aus[1], "text=Mindestholzdicke (24mm) des Seitenholz unterschritten, gem. DIN 1052, 7.2.3(1)");
    l = Probe("vm_typ=30\nd=12\nmat1=12\nmat2=16\nt1=5\nt2=5\n");
    ASSERT_EQ(l.aus.size(), 2u);
    EXPECT_EQ(l.aus[1], "text=Stahl-Stahl-Verbindungen k\xC3\xB6nnen nicht nachgewiesen werden");
    // A penetration code after the check: code, text and the record so far.
    l = Probe("nad=national\nvm_typ=0\nvorgebohrt=1\nd=4\nl=75\nf_uk=600\nschnitte=1\n"
              "mat1=0\nguete1=5\nmat2=0\nguete2=5\nt1=60\nt2=60\nkmod_vorgabe=0.8\ngammaM1=1.3\ngammaM2=1.3\n");
    ASSERT_EQ(l.aus.size(), 2u + 98u);
    EXPECT_EQ(l.aus[0], "return=8");
    EXPECT_EQ(l.aus[1].substr(0, 5), "text=");
    EXPECT_EQ(l.aus[1 + 30], "rhok1=350");
    // The annex by name: a special nail needs the national rules.
    const std::string sondernagel = "vm_typ=19\nvorgebohrt=1\nd=4\nl=75\nf_uk=600\nschnitte=1\nmat1=0\nguete1=5\n"
                                    "mat2=0\nguete2=5\nt1=30\nt2=60\nkmod_vorgabe=0.8\ngammaM1=1.3\n"
                                    "gammaM2=1.3\nl_gewinde=50\n";
    EXPECT_EQ(Probe(sondernagel + "nad=ec\n").aus[0], "return=89");
    EXPECT_EQ(Probe(sondernagel + "nad=national\n").aus[0], "return=0");
    EXPECT_EQ(Act_NAD_EC5, vorher);  // the pointers come back
    // The user screws' slots reach the record: an ASSY screw of 2.5 mm is too thin (4).
    l = Probe("vm_typ=43\nben_assy.werte[0]=2.5\nben_assy.werte[3]=100\nben_assy.ints[4]=1\n"
              "mat1=0\nguete1=5\nmat2=0\nguete2=5\nt1=30\nt2=60\nnad=ec\nvorgebohrt=1\n"
              "mat_frei[21]=400\nlochleibung_frei.faktor=1.5\nlochleibung_frei.aktiv=1\n");
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus[0], "return=4");
}

TEST(StiftProbe, SchlechteZeilen) {
    AnhangZustand anhang(Anhang::Ohne);
    const Lauf l = Probe("vm_typ=0\n"
                         "foo=1\n"
                         "d\n"
                         "d=12x\n"
                         "mat_frei[57]=1\n"
                         "ben_assy.ints[8]=1\n"
                         "vm_typ=2.5\n"
                         "nad=eu\n"
                         "l=\n"
                         "# fine=1\n");
    EXPECT_EQ(l.status, 2);
    EXPECT_TRUE(l.aus.empty());
    for (const char* zeile : {"Zeile 2: ", "Zeile 3: ", "Zeile 4: ", "Zeile 5: ", "Zeile 6: ", "Zeile 7: ",
                              "Zeile 8: ", "Zeile 9: "})
        EXPECT_NE(l.fehler.find(zeile), std::string::npos) << zeile;
    EXPECT_EQ(l.fehler.find("Zeile 1: "), std::string::npos);
    EXPECT_EQ(l.fehler.find("Zeile 10: "), std::string::npos);
    EXPECT_NE(l.fehler.find("foo=1"), std::string::npos);
    EXPECT_NE(l.fehler.find("mat_frei[57]=1"), std::string::npos);
}

TEST(StiftProbe, Programm) {
    AnhangZustand anhang(Anhang::Ohne);
    const std::string programm = std::string(J7_BINARY_DIR) + "/kernel/stift_probe";
    j7test::TempDir ordner;
    const std::string ein = ordner.file("ein.txt"), aus = ordner.file("aus.txt");
    ASSERT_TRUE(j7test::Write_File(ein, kStabduebel));
    auto status = [](int r) { return WIFEXITED(r) ? WEXITSTATUS(r) : -1; };
    EXPECT_EQ(status(std::system((programm + " " + ein + " > " + aus + " 2>/dev/null").c_str())), 0);
    EXPECT_EQ(j7test::Read_File(aus).substr(0, 26), "return=0\nFvRk=5207.632505\n");
    // Standard input without a file.
    EXPECT_EQ(status(std::system((programm + " < " + ein + " > " + aus + " 2>/dev/null").c_str())), 0);
    EXPECT_EQ(j7test::Read_File(aus).substr(0, 9), "return=0\n");
    EXPECT_EQ(status(std::system((programm + " " + ordner.file("fehlt.txt") + " 2>/dev/null").c_str())), 1);
    ASSERT_TRUE(j7test::Write_File(ein, "x=1\n"));
    EXPECT_EQ(status(std::system((programm + " " + ein + " > " + aus + " 2>/dev/null").c_str())), 2);
    EXPECT_EQ(j7test::Read_File(aus), "");
}

// The value of "name=" in the probe's output, or NaN without it.
double Wert(const Lauf& l, const std::string& name) {
    const std::string vorn = name + "=";
    for (const std::string& zeile : l.aus)
        if (zeile.compare(0, vorn.size(), vorn) == 0) return std::strtod(zeile.c_str() + vorn.size(), nullptr);
    return std::nan("");
}

// The records of four rules of EN 1995-1-1 as a user runs them (tests/kernel/data), with
// the hand values of the kernel's rule test: F_v,Rk and f_h,1,k (and the yield moment where
// the rule is the fastener's steel).
TEST(StiftProbe, Regelsaetze) {
    struct Fall {
        const char* datei;
        double FvRk, fh1k, Myk;
    } faelle[] = {
        // S235 (f_u 360) where the record says f_uk 800: M_y 69070.881 (was 153490.85),
        // F_v,Rk 4359.4815 (was 5913.4048).
        {"stabduebel_stahlguete.txt", 4359.4815, 16.507190, 69070.881},
        // 8 × 200 in double shear, shank ending 60 mm into the middle member: d_ef 6.05,
        // f_h 18.715010 (was 17.961905 with d 8), 1704.4678 per shear plane (was 2507.6767).
        {"holzschraube_zweischnittig.txt", 1704.4678, 18.715010, 9700.776},
        // Plywood 20 pre-drilled: f_h 25.400527 (was 36.96), 1040.3145 (was 1278.1187).
        {"nagel_sperrholz_vorgebohrt.txt", 1040.3145, 25.400527, 6616.5025},
        // OSB 18 pre-drilled: f_h 32.885058 (was 38.796139), 1135.9535 (was 1239.2756).
        {"nagel_osb_vorgebohrt.txt", 1135.9535, 32.885058, 6616.5025},
        // 8 × 120 on its core 5.94 under the dowel rule of d 8: f_h 18.758405 (was 26.99522
        // by the nail rule), 1651.0022 (was 1980.5834).
        {"holzschraube_nennmass.txt", 1651.0022, 18.758405, 9248.84},
    };
    for (const Fall& f : faelle) {
        const Lauf l = Probe(j7test::Read_File(std::string(J7_TEST_DATA_DIR) + "/" + f.datei));
        ASSERT_EQ(l.status, 0) << f.datei << ": " << l.fehler;
        ASSERT_FALSE(l.aus.empty()) << f.datei;
        EXPECT_EQ(l.aus[0], "return=0") << f.datei;
        EXPECT_NEAR(Wert(l, "FvRk"), f.FvRk, 1e-3) << f.datei;
        EXPECT_NEAR(Wert(l, "fh1k"), f.fh1k, 1e-5) << f.datei;
        EXPECT_NEAR(Wert(l, "Myk"), f.Myk, 1e-2) << f.datei;
    }
}

// Records the kernel refuses, through the probe: the kernel's own code and text, the rest
// of the record only where the calculation itself ended (the members' data so far).
TEST(StiftProbe, UnbrauchbareSaetze) {
    AnhangZustand anhang(Anhang::Ohne);
    const std::string bolzen = "nad=ec\nvm_typ=30\nd=12\nl=200\nf_uk=400\nstahlguete=-1\nschnitte=1\nverfahren=1\n"
                               "mat1=0\nguete1=5\nt1=40\nmat2=0\nguete2=5\nt2=80\nkmod_vorgabe=0.8\n"
                               "gammaM1=1.3\ngammaM2=1.3\ngammaM_stahl=1.1\n";
    struct Fall {
        const char* zusatz;
        const char* rueckgabe;
        const char* text;
        size_t zeilen;
    } faelle[] = {
        {"t1=nan\n", "return=901", "text=Eingabewert ist keine endliche Zahl", 2},
        {"f_uk=1e999\n", "return=901", "text=Eingabewert ist keine endliche Zahl", 2},
        {"mat_frei[3]=-inf\n", "return=901", "text=Eingabewert ist keine endliche Zahl", 2},
        {"mat1=21\n", "return=907", "text=Werkstoff des Seitenholzes unbekannt", 2},
        {"guete2=40\n", "return=910", "text=G\xC3\xBCte des Mittenholzes unbekannt", 2},
        {"stahlguete=777\n", "return=911", "text=Stahlg\xC3\xBCte des Verbindungsmittels unbekannt", 2},
        {"gammaM2=0\n", "return=912", "text=Teilsicherheitsbeiwert <= 0", 2},
        {"t2=0\n", "return=904", "text=Dicke des Mittenholzes <= 0", 2},
        {"vm_typ=2\nd=8\nl_gewinde=0\nwinkel_achse=90\n", "return=905",
         "text=Gewindel\xC3\xA4nge des Verbindungsmittels <= 0", 2},
        {"mat2=8\nguete2=0\nt2=20\n", "return=159", "text=Lochleibungsspannung im Mittenholz nicht ermittelbar ",
         2 + 98},
    };
    for (const Fall& f : faelle) {
        const Lauf l = Probe(bolzen + f.zusatz);
        EXPECT_EQ(l.status, 0) << f.zusatz;
        ASSERT_EQ(l.aus.size(), f.zeilen) << f.zusatz;
        EXPECT_EQ(l.aus[0], f.rueckgabe) << f.zusatz;
        EXPECT_EQ(l.aus[1], f.text) << f.zusatz;
    }
    EXPECT_EQ(Probe(bolzen).aus[0], "return=0");
}

} // namespace

// Loaders of the eleven pin-fastener files (nails, staples, screws, special nails and
// the Simpson fasteners). An entry line holds the file's fixed fields, then its length
// values; how the lengths and effective lengths follow from the words of the line is
// the file's length rule.
#include <cstdlib>
#include <cstring>

#include "ttool.h"
#include "vm_katalog_loader.h"
#include "module_state.h"

using namespace vm_katalog_intern;

namespace {

enum class Laengen {
    NUR_L,   // l1 .. ln, no effective lengths
    KLAMMER, // l1 .. ln, then a second line with the effective lengths
    FAKTOR,  // l1 .. ln, l_ef = fak_lef * l
    ASSY,    // version 1 as FAKTOR; version 2 all lengths, then all effective lengths
    SPAX_VG, // l1 .. ln, l_ef = l - deduction of the length band
    PAARE,   // pairs l1 e1 l2 e2 ..
};

struct STIFT_FORMAT {
    const char* datei;
    int n_fest;
    const FELD<VM_STIFT>* fest;
    Laengen laengen;
};

constexpr FELD<VM_STIFT> F(double VM_STIFT::* d) { return {d, nullptr}; }

// Fixed fields of the files, in their order on the line.
constexpr FELD<VM_STIFT> kD_Dk[] = {F(&VM_STIFT::d), F(&VM_STIFT::dk)};
constexpr FELD<VM_STIFT> kSchraubenFelder[] = {F(&VM_STIFT::d), F(&VM_STIFT::d1), F(&VM_STIFT::dk),
                                               F(&VM_STIFT::k), F(&VM_STIFT::fak_lef)};
constexpr FELD<VM_STIFT> kSpaxVGFelder[] = {F(&VM_STIFT::d),      F(&VM_STIFT::d1),     F(&VM_STIFT::dk),
                                            F(&VM_STIFT::k),      F(&VM_STIFT::xLE100), F(&VM_STIFT::xLE200),
                                            F(&VM_STIFT::xGT200)};
constexpr FELD<VM_STIFT> kSpaxTGFelder[] = {F(&VM_STIFT::d), F(&VM_STIFT::d1), F(&VM_STIFT::ds), F(&VM_STIFT::dk),
                                            F(&VM_STIFT::k)};
constexpr FELD<VM_STIFT> kCSAFelder[] = {F(&VM_STIFT::d), F(&VM_STIFT::d1), F(&VM_STIFT::ds), F(&VM_STIFT::dk)};

constexpr STIFT_FORMAT kNagel{"\\ec5_nagel.dat", 2, kD_Dk, Laengen::NUR_L};
constexpr STIFT_FORMAT kKlammer{"\\ec5_klammer.dat", 2, kD_Dk, Laengen::KLAMMER};
constexpr STIFT_FORMAT kSchraube{"\\ec5_schraube.dat", 5, kSchraubenFelder, Laengen::FAKTOR};
constexpr STIFT_FORMAT kAssyZ{"\\ec5_assy_plus_vg_z.dat", 5, kSchraubenFelder, Laengen::ASSY};
constexpr STIFT_FORMAT kAssyS{"\\ec5_assy_plus_vg_s.dat", 5, kSchraubenFelder, Laengen::ASSY};
constexpr STIFT_FORMAT kSpaxVG{"\\ec5_spax_s_vg.dat", 7, kSpaxVGFelder, Laengen::SPAX_VG};
constexpr STIFT_FORMAT kSpaxSTG{"\\ec5_spax_s_tg.dat", 5, kSpaxTGFelder, Laengen::PAARE};
constexpr STIFT_FORMAT kSpaxTTG{"\\ec5_spax_t_tg.dat", 5, kSpaxTGFelder, Laengen::PAARE};
constexpr STIFT_FORMAT kSondernagel{"\\ec5_sondernagel.dat", 2, kD_Dk, Laengen::PAARE};
constexpr STIFT_FORMAT kSimpsonCNA{"\\ec5_simpson_cna.dat", 2, kD_Dk, Laengen::PAARE};
constexpr STIFT_FORMAT kSimpsonCSA{"\\ec5_simpson_csa.dat", 4, kCSAFelder, Laengen::PAARE};

// The words of a line (heap strings of the word split), freed with the object.
class Woerter {
public:
    // False when the line has no word.
    bool Teilen(char* zeile) { return Split_Words(zeile, &n_, &w_) == 1; }
    ~Woerter() {
        for (int i = 0; i < n_; ++i) std::free(w_[i]);
        std::free(w_);
    }
    int Anzahl() const { return n_; }
    const char* operator[](int i) const { return w_[i]; }

private:
    int n_ = 0;
    char** w_ = nullptr;
};

// Reads n numbers from the words starting at `ab` into werte; false at a word that
// does not begin with a number.
bool Werte_Lesen(const Woerter& w, int ab, int n, double* werte) {
    for (int j = 0; j < n; ++j)
        if (!Zahl_Lesen(w[ab + j], &werte[j])) return false;
    return true;
}

// The effective length of a SPAX full-thread screw: 100 mm itself is in the middle
// band, 200 mm in the upper one.
double Spax_VG_Lef(const VM_STIFT& s, double l) {
    if (l < 100.0) return l - s.xLE100;
    if (l < 200.0) return l - s.xLE200;
    return l - s.xGT200;
}

// The staple's second line: its first n_l words are the effective lengths.
bool Klammer_Lef_Lesen(Katalog_Datei& datei, VM_STIFT* s) {
    char zeile[VM_ZEILE_MAX + 1];
    if (!datei.Naechste_Zeile(zeile)) return false;
    Woerter w;
    if (!w.Teilen(zeile) || w.Anzahl() < s->n_l) return false;
    return Werte_Lesen(w, 0, s->n_l, s->l_ef);
}

// One entry line into *s. False when the line is faulty; *s then holds what was read.
bool Eintrag_Lesen(const STIFT_FORMAT& fmt, int version, char* zeile, Katalog_Datei& datei, VM_STIFT* s) {
    *s = VM_STIFT{};
    if (Felder_Lesen(zeile, s, fmt.fest, fmt.n_fest) < fmt.n_fest) return false;
    Woerter w;
    if (!w.Teilen(zeile)) return false;
    const int frei = w.Anzahl() - fmt.n_fest; // words after the fixed fields
    int n = 0;
    bool paarweise = false; // lengths and effective lengths both on the line
    switch (fmt.laengen) {
    case Laengen::NUR_L:
    case Laengen::KLAMMER:
    case Laengen::FAKTOR:
    case Laengen::SPAX_VG: n = frei; break;
    case Laengen::ASSY:
        if (version == 1) n = frei;
        else if (version == 2) { n = frei / 2; paarweise = true; }
        else return true; // no lengths in any other version
        break;
    case Laengen::PAARE: n = frei / 2; paarweise = true; break;
    }
    if (n < 0) n = 0;
    // More lengths than an entry holds: the file is damaged.
    if (n > VM_LAENGEN_MAX) return false;
    s->n_l = n;
    if (fmt.laengen == Laengen::PAARE) {
        for (int j = 0; j < n; ++j)
            if (!Zahl_Lesen(w[fmt.n_fest + 2 * j], &s->l[j]) || !Zahl_Lesen(w[fmt.n_fest + 2 * j + 1], &s->l_ef[j]))
                return false;
        return true;
    }
    if (!Werte_Lesen(w, fmt.n_fest, n, s->l)) return false;
    if (paarweise) return Werte_Lesen(w, fmt.n_fest + n, n, s->l_ef); // ASSY version 2
    switch (fmt.laengen) {
    case Laengen::KLAMMER: return Klammer_Lef_Lesen(datei, s);
    case Laengen::FAKTOR:
    case Laengen::ASSY:
        for (int j = 0; j < n; ++j) s->l_ef[j] = s->fak_lef * s->l[j];
        break;
    case Laengen::SPAX_VG:
        for (int j = 0; j < n; ++j) s->l_ef[j] = Spax_VG_Lef(*s, s->l[j]);
        break;
    default: break;
    }
    return true;
}

int Stift_Katalog_Laden(const STIFT_FORMAT& fmt, VM_KATALOG* tab, int* stift_geladen) {
    return Katalog_Laden(fmt.datei, tab, stift_geladen, [&](Katalog_Datei& datei, char* zeile, int i) {
        return Eintrag_Lesen(fmt, tab->version, zeile, datei, &tab->stift[i]);
    });
}

// Which tables are loaded. Back to the program's start, every table is emptied with its
// flag, so that its next call reads the file again.
struct Stift_Geladen {
    int nagel = 0; int klammer = 0; int schraube = 0; int assy_z = 0; int assy_s = 0; int spax_vg = 0; int spax_s_tg = 0; int spax_t_tg = 0; int sondernagel = 0; int simpson_cna = 0; int simpson_csa = 0;
};

void Stift_Zuruecksetzen();

Stift_Geladen& stift_geladen() {
    static Stift_Geladen g{};
    static const bool registered = Register_Module_State_Reset(Stift_Zuruecksetzen);
    (void)registered;
    return g;
}

void Stift_Zuruecksetzen() {
    stift_geladen() = Stift_Geladen{};
    Ec5_Nagel_Katalog = VM_KATALOG{};
    Ec5_Klammer_Katalog = VM_KATALOG{};
    Ec5_Schraube_Katalog = VM_KATALOG{};
    Ec5_Assy_Plus_VG_Z_Katalog = VM_KATALOG{};
    Ec5_Assy_Plus_VG_S_Katalog = VM_KATALOG{};
    Ec5_Spax_S_VG_Katalog = VM_KATALOG{};
    Ec5_Spax_S_TG_Katalog = VM_KATALOG{};
    Ec5_Spax_T_TG_Katalog = VM_KATALOG{};
    Ec5_Sondernagel_Katalog = VM_KATALOG{};
    Ec5_Simpson_CNA_Katalog = VM_KATALOG{};
    Ec5_Simpson_CSA_Katalog = VM_KATALOG{};
}

} // namespace

int Read_Ec5_Nagel() { return Stift_Katalog_Laden(kNagel, &Ec5_Nagel_Katalog, &stift_geladen().nagel); }
int Read_Ec5_Klammer() { return Stift_Katalog_Laden(kKlammer, &Ec5_Klammer_Katalog, &stift_geladen().klammer); }
int Read_Ec5_Schraube() { return Stift_Katalog_Laden(kSchraube, &Ec5_Schraube_Katalog, &stift_geladen().schraube); }
int Read_Ec5_Assy_Plus_VG_Z() { return Stift_Katalog_Laden(kAssyZ, &Ec5_Assy_Plus_VG_Z_Katalog, &stift_geladen().assy_z); }
int Read_Ec5_Assy_Plus_VG_S() { return Stift_Katalog_Laden(kAssyS, &Ec5_Assy_Plus_VG_S_Katalog, &stift_geladen().assy_s); }
int Read_Ec5_Spax_S_VG() { return Stift_Katalog_Laden(kSpaxVG, &Ec5_Spax_S_VG_Katalog, &stift_geladen().spax_vg); }
int Read_Ec5_Spax_S_TG() { return Stift_Katalog_Laden(kSpaxSTG, &Ec5_Spax_S_TG_Katalog, &stift_geladen().spax_s_tg); }
int Read_Ec5_Spax_T_TG() { return Stift_Katalog_Laden(kSpaxTTG, &Ec5_Spax_T_TG_Katalog, &stift_geladen().spax_t_tg); }
int Read_Ec5_Sondernagel() {
    return Stift_Katalog_Laden(kSondernagel, &Ec5_Sondernagel_Katalog, &stift_geladen().sondernagel);
}
int Read_Ec5_Simpson_CNA() {
    return Stift_Katalog_Laden(kSimpsonCNA, &Ec5_Simpson_CNA_Katalog, &stift_geladen().simpson_cna);
}
int Read_Ec5_Simpson_CSA() {
    return Stift_Katalog_Laden(kSimpsonCSA, &Ec5_Simpson_CSA_Katalog, &stift_geladen().simpson_csa);
}

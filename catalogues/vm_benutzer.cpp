/*
 * Maps indices to names and sizes for two screw systems, and looks up washer diameters and
 * thicknesses. The name functions read constant tables directly and need no preparation. The list
 * functions go through Assy() or Spax(), which build all four lists of a system on the first
 * request for any of them; the lists live in static storage and callers share them through mutable
 * pointers. The numeric lookups keep no state and report a miss with a negative value or 0.
 */
#include "vm_benutzer.h"

#include <cmath>
#include <iterator>

#include "core_charset.h"

namespace {

// The position is the head index. kKopf in Assy_Kopfdurchmesser holds one diameter for each of
// these 11 entries in the same order, so both must change together.
const char* const kAssyKopf[] = {
    "Senkkopf",
    "Senkfrästaschenkopf"_ct,
    "Senkfräsrippenkopf"_ct,
    "Linsenkopf",
    "Scheibenkopf",
    "Scheibenkopf II",
    "Zylinderkopf",
    "Panhead Kopf",
    "Kombi-/Sechskantkopf",
    "Balkenschuhschraubenkopf",
    "Top Head Kopf",
};
const char* const kAssyGewinde[] = {"Teilgewinde", "Unterkopfgewinde", "Vollgewinde", "Doppelgewinde"};
const char* const kAssySpitze[] = {"Spitzengewinde", "Ring- / Gegengewinde", "Plus Bohrspitze Pyramidenform",
                                   "Plus Bohrspitze Spitzenform"};
const char* const kAssyDurchmesser[] = {"3.0", "3.5", "4.0", "4.5", "5.0", "6.0", "7.0", "8.0", "10.0", "12.0"};

const char* const kSpaxKopf[] = {
    "Tellerkopf", "Zylinderkopf", "Senkkopf", "Halbrundkopf", "Linsenkopf", "Rückwandkopf"_ct, "Zierkopf",
};
const char* const kSpaxGewinde[] = {"Teilgewinde", "Doppelgewinde", "Vollgewinde"};
const char* const kSpaxSpitze[] = {"Normalspitze", "CUT-Spitze", "4CUT-Spitze"};
const char* const kSpaxDurchmesser[] = {"2.0", "2.5", "3.0", "3.5", "4.0", "4.5",
                                        "5.0", "6.0", "7.0", "8.0", "10.0", "12.0"};

// N comes from the table itself, so the bound follows when entries are added. An index outside the
// table gives null, not an empty text.
template <size_t N>
const char* Name_aus(const char* const (&tabelle)[N], int index) {
    if (index < 0 || index >= static_cast<int>(N)) return nullptr;
    return tabelle[index];
}

// A list of N items over a name table.
template <size_t N>
struct Katalog_Liste {
    PS_LIST_ITEM items[N];
    // Keeps the table order, so a list position can be passed as the index to the matching name
    // function.
    void Bauen(const char* const (&texte)[N], int farbe) {
        for (size_t i = 0; i < N; ++i) items[i] = {farbe, texte[i]};
    }
};

// The four lists of one system and whether they are built.
template <size_t K, size_t G, size_t S, size_t D>
struct SYSTEM_LISTEN {
    int fertig;
    Katalog_Liste<K> kopf;
    Katalog_Liste<G> gewinde;
    Katalog_Liste<S> spitze;
    Katalog_Liste<D> durchmesser;

    // Sets fertig last, after all four lists are filled.
    void Bauen(const char* const (&k)[K], const char* const (&g)[G], const char* const (&s)[S],
               const char* const (&d)[D]) {
        kopf.Bauen(k, 0);
        gewinde.Bauen(g, 0);
        spitze.Bauen(s, 0);
        // The diameters get BLACK_CI, while the other three lists use colour index 0.
        durchmesser.Bauen(d, BLACK_CI);
        fertig = 1;
    }
};

// constinit guarantees initialisation before any code runs, so fertig is reliably 0 even when
// another static initialiser asks for a list first.
constinit SYSTEM_LISTEN<std::size(kAssyKopf), std::size(kAssyGewinde), std::size(kAssySpitze),
                        std::size(kAssyDurchmesser)>
    assy{};
constinit SYSTEM_LISTEN<std::size(kSpaxKopf), std::size(kSpaxGewinde), std::size(kSpaxSpitze),
                        std::size(kSpaxDurchmesser)>
    spax{};

// Ends after one build because Init_Assy_Listen sets fertig through Bauen.
auto& Assy() {
    if (!assy.fertig) Init_Assy_Listen();
    return assy;
}

auto& Spax() {
    if (!spax.fertig) Init_Spax_Listen();
    return spax;
}

} // namespace

const char* Assy_Kopf_Name(int index) { return Name_aus(kAssyKopf, index); }
const char* Assy_Gewinde_Name(int index) { return Name_aus(kAssyGewinde, index); }
const char* Assy_Spitze_Name(int index) { return Name_aus(kAssySpitze, index); }
const char* Spax_Kopf_Name(int index) { return Name_aus(kSpaxKopf, index); }
const char* Spax_Gewinde_Name(int index) { return Name_aus(kSpaxGewinde, index); }
const char* Spax_Spitze_Name(int index) { return Name_aus(kSpaxSpitze, index); }

// Rebuilds without looking at fertig, which restores texts and colours that a caller changed in
// the shared items. The addresses of the lists stay the same.
void Init_Assy_Listen() { assy.Bauen(kAssyKopf, kAssyGewinde, kAssySpitze, kAssyDurchmesser); }

void Init_Spax_Listen() { spax.Bauen(kSpaxKopf, kSpaxGewinde, kSpaxSpitze, kSpaxDurchmesser); }

PS_LIST_ITEM* Assy_Kopf_Liste() { return Assy().kopf.items; }
PS_LIST_ITEM* Assy_Gewinde_Liste() { return Assy().gewinde.items; }
PS_LIST_ITEM* Assy_Spitze_Liste() { return Assy().spitze.items; }
PS_LIST_ITEM* Assy_Durchmesser_Liste() { return Assy().durchmesser.items; }
PS_LIST_ITEM* Spax_Kopf_Liste() { return Spax().kopf.items; }
PS_LIST_ITEM* Spax_Gewinde_Liste() { return Spax().gewinde.items; }
PS_LIST_ITEM* Spax_Spitze_Liste() { return Spax().spitze.items; }
PS_LIST_ITEM* Spax_Durchmesser_Liste() { return Spax().durchmesser.items; }

// Three different misses: -20 for a diameter not within 0.1 of 3.0 or 3.5, -10 for an unknown
// head, -1 for a head not made that small. The diameter is tested first, so a bad head with d = 4
// gives -20. The negated comparisons also send a NaN to -20.
double Assy_Kopfdurchmesser(int head, double d) {
    // Head diameters at d = 3.0 and 3.5 mm; -1 where the head is not made that small.
    static constexpr double kKopf[11] = {5.9, 5.9, 5.9, 4.9, 7.8, -1.0, -1.0, 5.8, -1.0, -1.0, 5.25};
    if (!(std::fabs(d - 3.0) < 0.1) && !(std::fabs(d - 3.5) < 0.1)) return -20.0;
    if (head < 0 || head > 10) return -10.0;
    return kKopf[head];
}

namespace {

// A range of d with its bounds, each included or not, and the washer diameter.
struct SCHEIBE {
    double von;
    bool von_inkl;
    double bis;
    bool bis_inkl;
    double durchmesser;
};

// The ranges leave gaps, and a diameter in one has no washer: 4.5 and 18 give -1. The bound flags
// settle shared edges: 13 belongs to the range from 11 and gives 44, while 13.5 gives 50.
constexpr SCHEIBE kReihe0[] = {
    {0.1, true, 4.5, false, 20.0},  {5.0, true, 7.0, false, 22.0},  {7.0, true, 9.0, false, 28.0},
    {9.0, true, 11.0, false, 34.0}, {11.0, true, 13.0, true, 44.0}, {13.0, false, 15.0, true, 50.0},
    {15.0, false, 17.0, true, 56.0}, {19.0, true, 21.0, false, 72.0}, {23.0, true, 25.0, true, 85.0},
    {29.0, true, 31.0, true, 105.0},
};
constexpr SCHEIBE kReihe1[] = {
    {5.0, true, 7.0, false, 22.0}, {7.0, true, 9.0, false, 28.0}, {9.0, true, 11.0, false, 33.0},
    {11.0, true, 13.0, true, 42.0},
};
// Ends below 11, so d = 12 gives -1 here, while series 0, 1 and 3 give 44, 42 and 40.
constexpr SCHEIBE kReihe2[] = {
    {5.0, true, 7.0, false, 22.0}, {7.0, true, 9.0, false, 25.0}, {9.0, true, 11.0, false, 30.0},
};
constexpr SCHEIBE kReihe3[] = {
    {5.0, true, 7.0, false, 18.0}, {7.0, true, 9.0, false, 25.0}, {9.0, true, 11.0, false, 32.0},
    {11.0, true, 13.0, true, 40.0},
};

// Returns the first range that contains d, so the ranges of a series must not overlap unless the
// earlier one is meant to win. A NaN fails each comparison and gives -1.
template <size_t N>
double Scheibe_aus(const SCHEIBE (&reihe)[N], double d) {
    for (const SCHEIBE& s : reihe) {
        const bool ab = s.von_inkl ? d >= s.von : d > s.von;
        const bool unter = s.bis_inkl ? d <= s.bis : d < s.bis;
        if (ab && unter) return s.durchmesser;
    }
    return -1.0;
}

} // namespace

// The series matters even at the same d: 10 gives 34, 33, 30 and 32 for series 0 to 3. An unknown
// series gives the same -1 as a missing diameter.
double Unterlegscheibe_Durchmesser(double d, int series) {
    switch (series) {
    case 0: return Scheibe_aus(kReihe0, d);
    case 1: return Scheibe_aus(kReihe1, d);
    case 2: return Scheibe_aus(kReihe2, d);
    case 3: return Scheibe_aus(kReihe3, d);
    default: return -1.0;
    }
}

// An index outside 0..4 gives 0.0, which is no entry of the table, so callers can test for it.
double Platten_Nenndicke(int index) {
    static constexpr double kDicke[5] = {10.0, 12.5, 15.0, 18.0, 25.0};
    if (index < 0 || index > 4) return 0.0;
    return kDicke[index];
}

// Kinds 0 and 2 share 40; an unknown kind gives 0.0.
double Dicke_nach_Art(int kind) {
    switch (kind) {
    case 1: return 60.0;
    case 0:
    case 2: return 40.0;
    default: return 0.0;
    }
}

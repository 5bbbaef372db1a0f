/*
 * Builds the selection lists of the dialogs once and then hands out pointers into them.
 * Ensure_Mat_Listen stands at the head of the getters: it first starts the product families, then
 * lets Init_Mat_Listen fill one Auswahl per slot. Slot_Von maps a type, or a negative code for an
 * auxiliary list, to its slot. All callers share the same arrays, so colouring a list for one
 * caller also changes it for those who still hold its pointer. Entries and grades lie side by
 * side, which lets a list leave out grades and still translate positions.
 */
#include "mat_listen.h"

#include <array>

#include "alguete.h"
#include "counted_alloc.h"
#include "holz_gueten.h"
#include "mat_texte.h"
#include "nad_parameter_set.h"
#include "screen_text.h"
#include "steico.h"
#include "stguete.h"
#include "vm_benutzer.h"

namespace {

// Longest list: the aluminium sheet grades.
constexpr int kMaxEintraege = AL_GUETE_BLECH_ANZAHL;

// One selection list: its entries, the grade behind each entry and the field width.
struct Auswahl {
    // Filled in parallel with guete: e[i] is what the user sees, guete[i] the grade it stands for.
    std::array<PS_LIST_ITEM, kMaxEintraege> e{};
    std::array<MAT_GUETE, kMaxEintraege> guete{};
    int n = 0;
    int breite = 0;

    void Neu(int b) {
        n = 0;
        breite = b;
    }
    void Dazu(const char* text, MAT_GUETE g) {
        // Entries beyond the array size are dropped silently, so kMaxEintraege has to cover the
        // longest list.
        if (n >= kMaxEintraege) return;
        // A null text becomes an empty string, so an entry always has a readable text pointer.
        e[n] = {0, text ? text : ""};
        guete[n] = g;
        ++n;
    }
};

// The lists by their slot; the hardwood list has one slot per annex state.
enum Slot : int {
    S_NADELHOLZ, S_LAUBHOLZ_NAD, S_LAUBHOLZ_OHNE, S_BSH_EC, S_BSH_DIN, S_OSB, S_GIPSKARTON, S_SPERRHOLZ,
    S_SPANPLATTE, S_FASERPLATTE, S_FERMACELL, S_KERTO_S, S_KERTO_Q, S_STAHL, S_FREI_OHNE, S_ALU, S_GL75,
    S_BAUBUCHE, S_STEICO_LVL, S_TYPEN_4, S_NKL, S_TYPEN_9, S_BEANSPRUCHUNG, S_TYPEN_4_GRAU, S_GURT_LVL,
    // S_ANZAHL sizes the array of lists and has to stay last.
    S_WALL, S_JOIST, S_ANZAHL
};

struct Listen_Zustand {
    bool fertig = false;
    std::array<Auswahl, S_ANZAHL> listen;
    std::array<PS_CODE_ITEM, 7> platten{};
    std::array<PS_CODE_ITEM, 10> platten2{};
    std::array<bool, 10> platten2_eigen{}; // entry holds a heap copy of its own
    std::array<std::array<PS_LIST_ITEM, MAT_KATALOG_EINTRAEGE>, 3> katalog{};
    char katalog_text[3][MAT_KATALOG_EINTRAEGE][MAT_KATALOG_TEXT]{};
};

// Constructed on first use, and its address stays fixed, so the handed-out pointers remain valid.
Listen_Zustand& zustand() {
    static Listen_Zustand z;
    return z;
}

int Slot_Von(MAT_TYP typ) {
    switch (typ) {
    case MAT_NADELHOLZ: return S_NADELHOLZ;
    // Decided at each request, so the list follows an annex change without being rebuilt.
    case MAT_LAUBHOLZ: return Act_NAD_EC5 ? S_LAUBHOLZ_NAD : S_LAUBHOLZ_OHNE;
    case MAT_BSH_EC: return S_BSH_EC;
    case MAT_BSH_DIN: return S_BSH_DIN;
    case MAT_OSB: return S_OSB;
    case MAT_GIPSKARTON: return S_GIPSKARTON;
    case MAT_SPERRHOLZ: return S_SPERRHOLZ;
    case MAT_SPANPLATTE: return S_SPANPLATTE;
    case MAT_FASERPLATTE: return S_FASERPLATTE;
    case MAT_FERMACELL: return S_FERMACELL;
    case MAT_KERTO_S: return S_KERTO_S;
    case MAT_KERTO_Q: return S_KERTO_Q;
    case MAT_STAHLBLECH: return S_STAHL;
    // Both types share the list whose single entry is "-----" with grade 0.
    case MAT_FREI: case MAT_OHNE: return S_FREI_OHNE;
    case MAT_ALUMINIUMBLECH: return S_ALU;
    case MAT_BAUBUCHE_GL75: return S_GL75;
    case MAT_BAUBUCHE_PLATTE: return S_BAUBUCHE;
    case MAT_STEICO_LVL: return S_STEICO_LVL;
    case -1: return S_TYPEN_4;
    case -2: return S_NKL;
    case -3: return S_TYPEN_9;
    case -4: return S_BEANSPRUCHUNG;
    case -5: return S_TYPEN_4_GRAU;
    case MAT_STEICO_GURT_LVL: return S_GURT_LVL;
    case MAT_STEICO_WALL: return S_WALL;
    case MAT_STEICO_JOIST: return S_JOIST;
    default: return -1;
    }
}

Auswahl* Liste_Von(MAT_TYP typ) {
    const int s = Slot_Von(typ);
    return s >= 0 ? &zustand().listen[s] : nullptr;
}

void Holz_Liste(Auswahl& a, int breite, MAT_TYP typ, int mit_nad) {
    a.Neu(breite);
    int n = 0;
    const HOLZ_GUETE* t = Holz_Gueten_Tabelle_Fuer(typ, mit_nad, &n);
    // No row is skipped here, so position and grade are equal in these lists.
    for (int g = 0; g < n; ++g) a.Dazu(t[g].name, g);
}

void Text_Liste(Auswahl& a, int breite, MAT_TYP typ) {
    a.Neu(breite);
    const int n = Mat_Guete_Text_Anzahl(typ);
    for (int g = 0; g < n; ++g) a.Dazu(Mat_Guete_Text(typ, g), g);
}

void Typen_Liste(Auswahl& a, int anzahl) {
    a.Neu(14);
    for (int t = 0; t < anzahl; ++t) a.Dazu(Mat_Typ_Text(t), t);
}

void Steico_Liste(Auswahl& a, int breite, MAT_TYP typ) {
    a.Neu(breite);
    const STEICO_FAMILIE* f = Steico_Familie(typ);
    // Without a family the loop does not run and the list stays empty.
    for (int r = 0; f && r < f->count; ++r) {
        // The row number is kept as grade: if row 0 were left out, position 0 would hold grade 1.
        if (Steico_Profil_Bekannt(f, r)) a.Dazu(f->rows[r].name, r);
    }
}

} // namespace

void Ensure_Mat_Listen() {
    // The screw lists build themselves on first request.
    Assy_Kopf_Liste();
    Spax_Kopf_Liste();
    // Called for their effect only and before the list build, because Steico_Liste reads the rows
    // of these families.
    Get_Steico_Wall(1000);
    Get_Steico_Joist(1000);
    if (!zustand().fertig) Init_Mat_Listen();
}

void Init_Mat_Listen() {
    Listen_Zustand& z = zustand();
    if (z.fertig) return;
    auto& l = z.listen;
    // One softwood list is enough, since both softwood tables carry the same twelve names in the
    // same order; the hardwood tables do not, hence the two slots below.
    Holz_Liste(l[S_NADELHOLZ], 7, MAT_NADELHOLZ, 1);
    Holz_Liste(l[S_LAUBHOLZ_NAD], 3, MAT_LAUBHOLZ, 1);
    Holz_Liste(l[S_LAUBHOLZ_OHNE], 3, MAT_LAUBHOLZ, 0);
    Holz_Liste(l[S_BSH_EC], 10, MAT_BSH_EC, 1);
    Holz_Liste(l[S_BSH_DIN], 10, MAT_BSH_DIN, 1);
    Text_Liste(l[S_OSB], 6, MAT_OSB);
    Text_Liste(l[S_GIPSKARTON], 6, MAT_GIPSKARTON);
    Text_Liste(l[S_SPERRHOLZ], 6, MAT_SPERRHOLZ);
    Text_Liste(l[S_SPANPLATTE], 7, MAT_SPANPLATTE);
    Text_Liste(l[S_FASERPLATTE], 7, MAT_FASERPLATTE);
    Text_Liste(l[S_FERMACELL], 5, MAT_FERMACELL);
    Text_Liste(l[S_KERTO_S], 7, MAT_KERTO_S);
    Text_Liste(l[S_KERTO_Q], 7, MAT_KERTO_Q);
    Holz_Liste(l[S_GL75], 8, MAT_BAUBUCHE_GL75, 1);
    Text_Liste(l[S_BAUBUCHE], 11, MAT_BAUBUCHE_PLATTE);
    Text_Liste(l[S_STEICO_LVL], 7, MAT_STEICO_LVL);

    l[S_STAHL].Neu(9);
    // Only grades 5 and 7 are offered, at positions 0 and 1.
    l[S_STAHL].Dazu(StGuete_Name(5), 5);
    l[S_STAHL].Dazu(StGuete_Name(7), 7);

    l[S_FREI_OHNE].Neu(4);
    l[S_FREI_OHNE].Dazu("-----", 0);

    l[S_ALU].Neu(15);
    for (int code = 0; code < AL_GUETE_BLECH_ANZAHL; ++code) {
        if (AlGuete_Waehlbar(code)) l[S_ALU].Dazu(AlGuete_Name(code), code);
    }

    Typen_Liste(l[S_TYPEN_4], 4);
    Typen_Liste(l[S_TYPEN_9], 9);
    Typen_Liste(l[S_TYPEN_4_GRAU], 4);

    l[S_NKL].Neu(2);
    // The count before the insertion serves as the grade, so " 1" gets 0, " 2" gets 1 and " 3"
    // gets 2.
    for (const char* t : {" 1", " 2", " 3"}) l[S_NKL].Dazu(t, l[S_NKL].n);
    l[S_BEANSPRUCHUNG].Neu(14);
    for (const char* t : {"Platte parallel", "Platte senkrecht", "Scheibe parallel", "Scheibe senkrecht"})
        l[S_BEANSPRUCHUNG].Dazu(t, l[S_BEANSPRUCHUNG].n);

    l[S_GURT_LVL].Neu(7);
    l[S_GURT_LVL].Dazu(Mat_Guete_Text(MAT_STEICO_GURT_LVL, 0), 0);

    Steico_Liste(l[S_WALL], 16, MAT_STEICO_WALL);
    Steico_Liste(l[S_JOIST], 17, MAT_STEICO_JOIST);

    const int platten[7] = {MAT_OSB, MAT_GIPSKARTON, MAT_SPERRHOLZ, MAT_SPANPLATTE, MAT_FASERPLATTE, MAT_FERMACELL,
                            MAT_STEICO_LVL};
    for (int i = 0; i < 7; ++i) z.platten[i] = {0, Mat_Typ_Text(platten[i]), platten[i]};

    for (int k = 0; k < 3; ++k) {
        // Each entry points at its own text buffer, so text written through Mat_Katalog_Text shows
        // up without touching the entry.
        for (int i = 0; i < MAT_KATALOG_EINTRAEGE; ++i) z.katalog[k][i] = {0, z.katalog_text[k][i]};
    }
    z.fertig = true;
}

PS_LIST_ITEM* Mat_Guete_Liste(MAT_TYP typ, int* width, int* count, int colour) {
    Ensure_Mat_Listen();
    // Repaints all lists, not just the requested one, and does so even when the type turns out to
    // have none.
    for (Auswahl& a : zustand().listen) {
        for (PS_LIST_ITEM& e : a.e) e.colour = colour;
    }
    // "Brettschicht EC" is shown greyed in this list.
    zustand().listen[S_TYPEN_4_GRAU].e[MAT_BSH_EC].colour = Nearest_RGB_Color(190, 190, 190);

    if (typ == MAT_BENUTZER) {
        if (width) *width = 4;
        if (count) *count = 1;
        return nullptr;
    }
    Auswahl* a = Liste_Von(typ);
    if (!a) return nullptr;
    if (width) *width = a->breite;
    if (count) *count = a->n;
    return a->e.data();
}

// Turns the user's choice in a list back into a grade; the position alone is not enough where
// grades were left out.
MAT_GUETE Mat_Guete_Liste_Guete(MAT_TYP typ, int pos) {
    Ensure_Mat_Listen();
    const Auswahl* a = Liste_Von(typ);
    return (a && pos >= 0 && pos < a->n) ? a->guete[pos] : -1;
}

// Reverse of Mat_Guete_Liste_Guete: for sheet steel, grade 7 gives position 1, and position 1
// gives grade 7.
int Mat_Guete_Liste_Position(MAT_TYP typ, MAT_GUETE guete) {
    Ensure_Mat_Listen();
    const Auswahl* a = Liste_Von(typ);
    for (int i = 0; a && i < a->n; ++i) {
        if (a->guete[i] == guete) return i;
    }
    return -1;
}

PS_CODE_ITEM* Mat_Platten_Liste(int* width, int* count, int colour) {
    Ensure_Mat_Listen();
    auto& p = zustand().platten;
    for (PS_CODE_ITEM& e : p) e.colour = colour;
    if (width) *width = 11;
    if (count) *count = static_cast<int>(p.size());
    return p.data();
}

PS_CODE_ITEM* Mat_Platten_Liste2(int* width, int* count, int colour) {
    Ensure_Mat_Listen();
    Listen_Zustand& z = zustand();
    const int typen[10] = {MAT_OSB,     MAT_GIPSKARTON, MAT_SPERRHOLZ, MAT_SPANPLATTE, MAT_FASERPLATTE,
                           MAT_FERMACELL, MAT_KERTO_S,  MAT_KERTO_Q,   MAT_FREI,       MAT_OHNE};
    for (int i = 0; i < 10; ++i) {
        PS_CODE_ITEM& e = z.platten2[i];
        // Releases the copy of the previous call, so texts from an earlier result must not be used
        // after a new call. The flag keeps the literal "" from being freed.
        if (z.platten2_eigen[i]) Dbg_Free(__FILE__, __LINE__, "null", const_cast<char*>(e.text));
        char* kopie = Dbg_Strdup(__FILE__, __LINE__, "null", Mat_Typ_Text(typen[i]));
        // Recorded before the entry is filled, since a failed copy is replaced by a literal that
        // the heap does not own.
        z.platten2_eigen[i] = kopie != nullptr;
        e = {colour, kopie ? kopie : "", typen[i]};
    }
    if (width) *width = 11;
    if (count) *count = 10;
    return z.platten2.data();
}

PS_LIST_ITEM* Mat_Katalog_Liste(int welche) {
    Ensure_Mat_Listen();
    return (welche >= 0 && welche < 3) ? zustand().katalog[welche].data() : nullptr;
}

char* Mat_Katalog_Text(int welche, int i) {
    Ensure_Mat_Listen();
    if (welche < 0 || welche >= 3 || i < 0 || i >= MAT_KATALOG_EINTRAEGE) return nullptr;
    return zustand().katalog_text[welche][i];
}

/*
 * Supplies the texts of material types and grades and the number of grades per type.
 * Hat_Holz_Tabelle decides where a grade comes from: the timber tables behind holz_gueten.h or the
 * fixed arrays here. Mat_Guete_Text and Mat_Guete_Text_Anzahl both ask it first, so text and count
 * come from the same source.
 */
#include "mat_texte.h"

#include <iterator>

#include "core_charset.h"
#include "holz_gueten.h"

namespace {

// Indexed by the type value, so the order must follow the numbering of MAT_TYP: entry 14 is
// "Frei", entry 15 "Ohne".
constexpr const char* kTypTexte[MAT_TYP_ANZAHL] = {
    "Nadelholz", "Laubholz", "Brettschicht EC", "Brettschicht DIN", "OSB", "Gipskarton", "Sperrholz",
    "Spanplatte", "Faserplatte", "Fermacell", "Kerto-S", "Kerto-Q", "Stahlblech", "Furnierschichtholz",
    "Frei", "Ohne", "Aluminiumblech", "Baubuche GL75", "Baubuche Platte", "Steico LVL",
};

struct Texte_Feld {
    const char* const* texte;
    int anzahl;
};

// In this and the following lists the grade is the array index: OSB grade 0 is "OSB 2", grade 2 is
// "OSB 4". Inserting a text anywhere but at the end renumbers the grades after it.
constexpr const char* kOSB[] = {"OSB 2", "OSB 3", "OSB 4"};
constexpr const char* kGipskarton[] = {"GKB", "GKF", "GKBi"};
constexpr const char* kSperrholz[] = {"F20/10", "F20/15", "F25/10", "F40/30", "F50/25", "F60/10"};
constexpr const char* kSpanplatte[] = {"Typ P4", "Typ P5", "Typ P6", "Typ P7"};
constexpr const char* kFaserplatte[] = {"Hart", "Mittelhart"};
constexpr const char* kFermacell[] = {"10 mm", "12,5 mm", "15 mm", "18 mm", "25 mm"};
constexpr const char* kKertoS[] = {"21-75 mm"};
constexpr const char* kKertoQ[] = {"21-24 mm", "27-69 mm"};
constexpr const char* kBaubuchePlatte[] = {"S 40 mm", "S 60 mm", "Q 40 mm"};
// The core character set has no ≥; the byte 0xF2 stands for it, as the list output
// reads it. ≤ is the core's less-or-equal byte 0xF3.
constexpr const char* kSteicoLVL[] = {"R", "X t" CT_BYTE_LE_DECODE "24"_ct, "X t" CT_BYTE_GE_LIST "27"_ct};

// N is deduced from the array, so the count follows when a list grows.
template <std::size_t N>
constexpr Texte_Feld Texte_von(const char* const (&texte)[N]) {
    return {texte, static_cast<int>(N)};
}

Texte_Feld Feste_Texte(MAT_TYP typ) {
    switch (typ) {
    case MAT_OSB: return Texte_von(kOSB);
    case MAT_GIPSKARTON: return Texte_von(kGipskarton);
    case MAT_SPERRHOLZ: return Texte_von(kSperrholz);
    case MAT_SPANPLATTE: return Texte_von(kSpanplatte);
    case MAT_FASERPLATTE: return Texte_von(kFaserplatte);
    case MAT_FERMACELL: return Texte_von(kFermacell);
    case MAT_KERTO_S: return Texte_von(kKertoS);
    case MAT_KERTO_Q: return Texte_von(kKertoQ);
    case MAT_BAUBUCHE_PLATTE: return Texte_von(kBaubuchePlatte);
    case MAT_STEICO_LVL: case MAT_STEICO_GURT_LVL: return Texte_von(kSteicoLVL);
    // With a count of 0 no grade passes the range test in Mat_Guete_Text, so the null pointer is
    // never indexed.
    default: return {nullptr, 0};
    }
}

bool Hat_Holz_Tabelle(MAT_TYP typ) {
    return typ == MAT_NADELHOLZ || typ == MAT_LAUBHOLZ || typ == MAT_BSH_EC || typ == MAT_BSH_DIN ||
           typ == MAT_BAUBUCHE_GL75;
}

} // namespace

const char* Mat_Typ_Text(MAT_TYP typ) { return (typ >= 0 && typ < MAT_TYP_ANZAHL) ? kTypTexte[typ] : nullptr; }

// Null means that the type has no list or the grade lies outside it; callers must handle it.
const char* Mat_Guete_Text(MAT_TYP typ, MAT_GUETE g) {
    if (Hat_Holz_Tabelle(typ)) {
        const HOLZ_GUETE* h = Holz_Guete(typ, g);
        return h ? h->name : nullptr;
    }
    const Texte_Feld l = Feste_Texte(typ);
    return (g >= 0 && g < l.anzahl) ? l.texte[g] : nullptr;
}

int Mat_Guete_Text_Anzahl(MAT_TYP typ) {
    if (Hat_Holz_Tabelle(typ)) {
        // Starts at 0 so that the count is defined even if the table call leaves it unwritten.
        int n = 0;
        Holz_Gueten_Tabelle(typ, &n);
        return n;
    }
    return Feste_Texte(typ).anzahl;
}

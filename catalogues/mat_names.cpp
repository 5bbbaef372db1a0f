/*
 * Builds the display names of materials from a type and a grade: the short grade text, the long
 * name of material word plus grade text, and the name of a user-defined record. Mat_Name takes the
 * word from Wort_Von and the grade text from Langer_Guete_Text, and falls back to the word alone
 * when there is no grade text. Mat_Name_Benutzer hands everything that is not user-defined on to
 * Mat_Name. Results sit in static buffers shared by all callers, so a later call replaces an
 * earlier text. Ensure_Mat_Listen runs before the first lookup in both table-based functions.
 */
#include "mat_names.h"

#include <cstdio>
#include <cstring>

#include "alguete.h"
#include "mat_listen.h"
#include "mat_texte.h"
#include "steico.h"
#include "stguete.h"

namespace {

constexpr const char kNichtDefiniert[] = "nicht definiertes Material";

char g_guete_name[MAT_NAME_LAENGE + 1];
char g_name[MAT_NAME_LAENGE + 1];
char g_name_benutzer[MAT_NAME_LAENGE + 1];

// Null becomes the empty text, which is how a grade outside its list ends up as "". A text longer
// than 255 characters is cut, and snprintf still terminates it.
char* Setze(char (&puffer)[MAT_NAME_LAENGE + 1], const char* text) {
    std::snprintf(puffer, sizeof puffer, "%s", text ? text : "");
    return puffer;
}

// Material word of the long name and the text that stands when the grade is not named.
struct Wort {
    // Null for OSB, whose grade texts already carry the word: "OSB 3" rather than "OSB OSB 3".
    const char* wort;   // null: the grade text stands alone
    const char* allein;
};

// On false *w stays unset, so the caller must test the result before reading it.
bool Wort_Von(MAT_TYP typ, Wort* w) {
    switch (typ) {
    case MAT_NADELHOLZ: *w = {"Nadelvollholz", "Nadelvollholz"}; return true;
    case MAT_LAUBHOLZ: *w = {"Laubholz", "Laubholz"}; return true;
    case MAT_BSH_EC: *w = {"Brettschichtholz EC", "Brettschichtholz EC"}; return true;
    case MAT_BSH_DIN: *w = {"Brettschichtholz DIN", "Brettschichtholz DIN"}; return true;
    case MAT_OSB: *w = {nullptr, "OSB"}; return true;
    case MAT_GIPSKARTON: *w = {"Gipskarton", "Gipskarton "}; return true;
    case MAT_SPERRHOLZ: *w = {"Sperrholz", "Sperrholz "}; return true;
    case MAT_SPANPLATTE: *w = {"Spanplatte", "Spanplatte "}; return true;
    case MAT_FASERPLATTE: *w = {"Faserplatte", "Faserplatte "}; return true;
    case MAT_FERMACELL: *w = {"Fermacell", "Fermacell "}; return true;
    case MAT_KERTO_S: *w = {"Kerto-S", "Kerto-S "}; return true;
    case MAT_KERTO_Q: *w = {"Kerto-Q", "Kerto-Q "}; return true;
    case MAT_STAHLBLECH: *w = {"Stahlblech", "Stahlblech "}; return true;
    case MAT_ALUMINIUMBLECH: *w = {"Aluminiumblech", "Aluminiumblech "}; return true;
    case MAT_BAUBUCHE_GL75: *w = {"Baubuche GL75", "Baubuche GL75"}; return true;
    case MAT_BAUBUCHE_PLATTE: *w = {"Baubuche", "Baubuche "}; return true;
    case MAT_STEICO_LVL: *w = {"Steico LVL", "Steico LVL "}; return true;
    case MAT_STEICO_GURT_LVL: *w = {"Steico GLVL", "Steico GLVL "}; return true;
    case MAT_STEICO_WALL: *w = {"Steico Wall", "Steico Wall "}; return true;
    case MAT_STEICO_JOIST: *w = {"Steico Joist", "Steico Joist "}; return true;
    default: return false;
    }
}

// Grade text of the long name; null when the grade is outside the type's list.
const char* Langer_Guete_Text(MAT_TYP typ, MAT_GUETE g) {
    switch (typ) {
    case MAT_STAHLBLECH:
        // The sheet grade is first translated into a steel grade code, because StGuete_Name is
        // keyed by that code and not by the sheet grade.
        return StGuete_Name(StGuete_Blech_Code(g));
    case MAT_ALUMINIUMBLECH: return AlGuete_Name(g);
    case MAT_STEICO_WALL: case MAT_STEICO_JOIST: {
        const STEICO_FAMILIE* f = Steico_Familie(typ);
        // Only the upper bound is tested here; Mat_Name has already held back negative grades.
        return (f && f->rows && g < f->count) ? f->rows[g].name : nullptr;
    }
    default: return Mat_Guete_Text(typ, g);
    }
}

} // namespace

const char* Mat_Guete_Name(MAT_TYP typ, MAT_GUETE guete) {
    Ensure_Mat_Listen();
    switch (typ) {
    case MAT_NADELHOLZ: case MAT_LAUBHOLZ: case MAT_BSH_EC: case MAT_BSH_DIN: case MAT_OSB: case MAT_GIPSKARTON:
    case MAT_SPERRHOLZ: case MAT_SPANPLATTE: case MAT_FASERPLATTE: case MAT_FERMACELL: case MAT_KERTO_S:
    case MAT_KERTO_Q: case MAT_BAUBUCHE_GL75: case MAT_BAUBUCHE_PLATTE: case MAT_STEICO_LVL:
    case MAT_STEICO_GURT_LVL:
        return Setze(g_guete_name, Mat_Guete_Text(typ, guete));
    case MAT_STAHLBLECH: return Setze(g_guete_name, StGuete_Name(guete));
    case MAT_FREI: return Setze(g_guete_name, "frei ");
    case MAT_OHNE: return Setze(g_guete_name, "--- ");
    // The constant itself is returned, so g_guete_name keeps its previous text in this case.
    default: return kNichtDefiniert;
    }
}

const char* Mat_Name(MAT_TYP typ, MAT_GUETE guete) {
    Ensure_Mat_Listen();
    if (typ == MAT_FREI) return Setze(g_name, "frei ");
    if (typ == MAT_OHNE) return Setze(g_name, "ohne");
    Wort w;
    if (!Wort_Von(typ, &w)) return Setze(g_name, kNichtDefiniert);
    // Bit 31 of the grade asks for the material word alone.
    const char* text = guete < 0 ? nullptr : Langer_Guete_Text(typ, guete);
    // Gipskarton with grade 9 gives "Gipskarton " with its trailing blank, while grade 0 goes on
    // to give "Gipskarton GKB".
    if (!text) return Setze(g_name, w.allein);
    if (!w.wort) return Setze(g_name, text);
    // A grade text too long for the name is cut at the end of the buffer.
    if (std::snprintf(g_name, sizeof g_name, "%s %s", w.wort, text) >= static_cast<int>(sizeof g_name))
        g_name[sizeof g_name - 1] = '\0';
    return g_name;
}

const char* Mat_Name_Benutzer(MAT_TYP typ, MAT_GUETE guete, const void* benutzer) {
    const bool benutzerdefiniert = typ == MAT_BENUTZER || typ == MAT_FREI || guete == MAT_BENUTZER;
    // The result is then Mat_Name's own buffer, so the next Mat_Name call overwrites it too.
    if (!benutzerdefiniert) return Mat_Name(typ, guete);
    if (!benutzer) return nullptr;

    static constexpr char kZusatz[] = " (benutzerdefiniert)";
    // The suffix has 20 characters, which leaves 255 - 20 = 235 for the name. With the suffix and
    // its terminator, 235 + 21 fills the 256-byte buffer exactly.
    constexpr std::size_t kPlatz = MAT_NAME_LAENGE - (sizeof kZusatz - 1);
    // The name follows the record's first 4-byte field; it is read no further than it
    // can be kept.
    const char* name = static_cast<const char*>(benutzer) + 4;
    std::size_t n = 0;
    while (n < kPlatz && name[n]) ++n;
    while (n > 0 && name[n - 1] == ' ') --n;
    std::memcpy(g_name_benutzer, name, n);
    // sizeof counts the terminator, so this copy also ends the string. An empty or all-blank name
    // leaves n at 0 and gives the suffix alone.
    std::memcpy(g_name_benutzer + n, kZusatz, sizeof kZusatz);
    return g_name_benutzer;
}

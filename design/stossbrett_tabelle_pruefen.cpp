#include "design/stossbrett_tabelle_pruefen.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/fram52_data.h"
#include "catalogues/alguete.h"
#include "catalogues/mat_lookup.h"
#include "catalogues/mat_texte.h"
#include "catalogues/mat_typ.h"
#include "catalogues/stguete.h"
#include "design/berechnung.h"
#include "design/ec5_anhang.h"
#include "design/nachweis_gemeinsam.h"
#include "design/vm_praedikate.h"
#include "design/stossbrett_tabelle.h"
#include "design/zulaessigkeit_grund.h"
#include "foundation/core_charset.h"

namespace {

// The load-duration class whose k_mod says whether a service class has values at all.
constexpr int kKledStaendig = 0;

// "über 6 bis 25 mm nach EN 12369-1", "bis 100 mm", "12.5 bis 80 mm nach EN 1999-1-1".
std::string Bereich_Text(const BRETT_DICKENBEREICH& b) {
    std::string text;
    if (b.von > 0.0) text = (b.von_offen ? "über "_ct : "") + Zahl(b.von) + " bis " + Zahl(b.bis) + " mm";
    else text = "bis " + Zahl(b.bis) + " mm";
    if (b.quelle && *b.quelle) text += std::string(" nach ") + b.quelle;
    return text;
}

// The board's grade as the window names it.
std::string Brett_Name(int mat_typ, int guete) {
    if (mat_typ == MAT_STAHLBLECH) return StGuete_Name(StGuete_Blech_Code(guete));
    if (mat_typ == MAT_ALUMINIUMBLECH) return AlGuete_Name(guete);
    if (const char* name = Mat_Guete_Text(mat_typ, guete)) return name;
    const char* typ = Mat_Typ_Text(mat_typ);
    return typ ? typ : "";
}

// The service classes 1 to 3 for which the material has a k_mod.
std::vector<int> Klassen_Mit_Kmod(int mat_typ, int guete) {
    std::vector<int> klassen;
    for (int nkl = 1; nkl <= 3; ++nkl)
        if (Stossbrett_Nutzungsklasse_Geeignet(mat_typ, guete, nkl)) klassen.push_back(nkl);
    return klassen;
}

// "Nutzungsklasse 1", "Nutzungsklassen 1 und 2", "Nutzungsklassen 1, 2 und 3".
std::string Klassen_Text(const std::vector<int>& klassen) {
    std::string text = klassen.size() > 1 ? "Nutzungsklassen " : "Nutzungsklasse ";
    for (std::size_t i = 0; i < klassen.size(); ++i) {
        if (i > 0) text += i + 1 == klassen.size() ? " und " : ", ";
        text += std::to_string(klassen[i]);
    }
    return text;
}

} // namespace

BRETT_DICKENBEREICH Stossbrett_Dickenbereich(int mat_typ, int guete) {
    BRETT_DICKENBEREICH b;
    switch (mat_typ) {
    case MAT_STAHLBLECH:
        b.bis = StGuete_Dicke_Max(Stahlblech_Guete_Code(guete));
        break;
    case MAT_ALUMINIUMBLECH: {
        const AL_GUETE* a = AlGuete_Record(guete);
        b.von = a->t_min;
        b.von_offen = !(a->t_min > 0.0);
        b.bis = a->t_max;
        b.quelle = "EN 1999-1-1";
        break;
    }
    case MAT_OSB:
    case MAT_SPANPLATTE:
    case MAT_GIPSKARTON:
        // Strengths by thickness class: the catalogue's limits of the classes. The first
        // class of OSB and of particleboard starts above 6 mm.
        b.von = Mat_Dicke_Min(mat_typ);
        b.von_offen = mat_typ != MAT_GIPSKARTON;
        b.bis = Mat_Dicke_Max(mat_typ);
        if (mat_typ != MAT_GIPSKARTON) b.quelle = "EN 12369-1";
        break;
    case MAT_SPERRHOLZ:
        // Strengths of every thickness, within the catalogue's thicknesses of plywood: a
        // board outside them is treated as one outside its table is for every material.
        b.von = Mat_Dicke_Min(mat_typ);
        b.von_offen = false;
        b.bis = Mat_Dicke_Max(mat_typ);
        break;
    default:
        // Values that do not depend on the thickness.
        b.begrenzt = false;
        b.von = -std::numeric_limits<double>::infinity();
        b.bis = std::numeric_limits<double>::infinity();
        break;
    }
    return b;
}

bool Stossbrett_Dicke_Im_Bereich(const BRETT_DICKENBEREICH& b, double t) {
    if (!b.begrenzt) return true;
    if (!std::isfinite(t) || t > b.bis) return false;
    return b.von_offen ? t > b.von : t >= b.von;
}

bool Stossbrett_Nutzungsklasse_Geeignet(int mat_typ, int guete, int nkl) {
    if (Is_Mat_Metallblech(mat_typ)) return true;
    double k = 0.0;
    return Mat_Kmod(mat_typ, guete, nkl, kKledStaendig, &k, nullptr) != 0 && k > 0.0;
}

int Stossbrett_Tabelle_Pruefen(const FRAM52_DATA& d) {
    const STOSS_DATA& st = d.stoss;
    if (!Ist_Brettstoss(st.stosstyp)) return 0;
    const std::string name = Brett_Name(st.brett_mat_typ, st.brett_mat_guete);

    const BRETT_DICKENBEREICH bereich = Stossbrett_Dickenbereich(st.brett_mat_typ, st.brett_mat_guete);
    if (!Stossbrett_Dicke_Im_Bereich(bereich, st.brett_dicke)) {
        const std::string dicke = std::isfinite(st.brett_dicke)
                                      ? "die Dicke t = " + Zahl(st.brett_dicke) + " mm"
                                      : std::string("die Dicke t ist keine endliche Zahl und");
        const std::string grund = dicke + " liegt außerhalb der Tabelle der Kennwerte von "_ct + name + " (" +
                                  Bereich_Text(bereich) + ")";
        Stossbrett_Tabelle_Grund_Setzen(VM_BRETT_DICKE_AUSSERHALB, grund.c_str());
        return VM_BRETT_DICKE_AUSSERHALB;
    }

    // A material without any k_mod (no catalogue grade) is no matter of a service class:
    // its verification says what is missing.
    const int nkl = Brett_Nutzungsklasse(d.platte1, d.platte2);
    const std::vector<int> klassen = Klassen_Mit_Kmod(st.brett_mat_typ, st.brett_mat_guete);
    if (!klassen.empty() && !Stossbrett_Nutzungsklasse_Geeignet(st.brett_mat_typ, st.brett_mat_guete, nkl)) {
        const std::string grund = name + " ist nach EN 1995-1-1, Tabelle 3.1 nicht für Nutzungsklasse "_ct +
                                  std::to_string(nkl) + " geeignet (nur für "_ct + Klassen_Text(klassen) + ")";
        Stossbrett_Tabelle_Grund_Setzen(VM_BRETT_NUTZUNGSKLASSE_UNGEEIGNET, grund.c_str());
        return VM_BRETT_NUTZUNGSKLASSE_UNGEEIGNET;
    }
    return 0;
}

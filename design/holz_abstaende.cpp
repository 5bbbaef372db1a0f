#include "design/holz_abstaende.h"

#include <cmath>
#include <string>

#include "app/fram52_data.h"
#include "design/abstaende_grund.h"
#include "design/berechnung.h"
#include "design/stoss_abstaende.h"
#include "design/vm_praedikate.h"
#include "design/zulaessigkeit_grund.h"
#include "foundation/core_charset.h"

namespace {

// A distance equal to its least value but for the noise of the rule's product holds.
constexpr double kToleranz = 1e-6;

// One distance against its least value; true when it holds (a value that is no number
// does not). `glied` names the member ("Platte 1: "), `regel` the rule's distance.
bool Haelt(const std::string& glied, const char* was, double wert, const char* regel, double minimum,
           const std::string& mit) {
    if (wert >= minimum - kToleranz) return true;
    const std::string wert_text = std::isfinite(wert) ? Zahl(wert) : std::string("?");
    Abstaende_Grund_Setzen(VM_HOLZ_ABSTAND_ZU_KLEIN,
                           Kleiner_Als(glied + was, wert_text, Zahl(minimum), regel, mit, " mm"));
    return false;
}

// The rule's distance of a member whose grain runs along the joint (`entlang`) or
// across it: a spacing along the joint is a1 along the grain and a2 across it, and the
// other way round for the rows; the joint edge is a side edge (a4) along the grain and
// an end (a3) across it, loaded where forces across the joint act.
const char* Regel_a1(bool entlang) { return entlang ? "a1,min" : "a2,min"; }
const char* Regel_a2(bool entlang) { return entlang ? "a2,min" : "a1,min"; }
const char* Regel_Rand(bool entlang, bool belastet) {
    if (belastet) return entlang ? "a4,t,min" : "a3,t,min";
    return entlang ? "a4,c,min" : "a3,c,min";
}

bool Faser_Entlang(const STOSS_PLATTE& p) { return !p.clt || p.parallel; }

std::string Platte_Name(int nr) { return nr == 0 ? "Platte 1: " : "Platte 2: "; }

} // namespace

int Holz_Abstaende_Pruefen(const FRAM52_DATA& d) {
    const STOSS_DATA& st = d.stoss;
    const STOSS_LAGE l = Stoss_Lage(d);
    const std::string mit = "d = " + Zahl(d.vm.d) + " mm";
    const auto ablehnen = [](bool haelt) { return haelt ? 0 : VM_HOLZ_ABSTAND_ZU_KLEIN; };

    const bool vollgewinde = st.stosstyp == STOSSTYP_VGS45;
    if (!vollgewinde && !Ist_Brettstoss(st.stosstyp)) return 0;

    for (int nr = 0; nr < 2; ++nr)
        if (!Haelt(Platte_Name(nr), "der Verbindungsmittelabstand a1", st.a1, Regel_a1(Faser_Entlang(l.platte[nr])),
                   Stoss_Platte_a1(l, nr), mit))
            return VM_HOLZ_ABSTAND_ZU_KLEIN;

    // The cross's screws have no rows and no edge distance of the joint's.
    if (vollgewinde) return 0;

    const bool holzbrett = !Is_Mat_Metallblech(st.brett_mat_typ);
    if (holzbrett && !Haelt("Stoßbrett: "_ct, "der Verbindungsmittelabstand a1", st.a1, Regel_a1(l.brett_parallel),
                            Stoss_Brett_a1(l), mit))
        return VM_HOLZ_ABSTAND_ZU_KLEIN;

    if (st.reihen > 1) {
        for (int nr = 0; nr < 2; ++nr)
            if (!Haelt(Platte_Name(nr), "der Abstand der Verbindungsmittelreihen a2", st.a2,
                       Regel_a2(Faser_Entlang(l.platte[nr])), Stoss_Platte_a2(l, nr), mit))
                return VM_HOLZ_ABSTAND_ZU_KLEIN;
        if (holzbrett && !Haelt("Stoßbrett: "_ct, "der Abstand der Verbindungsmittelreihen a2", st.a2,
                                Regel_a2(l.brett_parallel), Stoss_Brett_a2(l), mit))
            return VM_HOLZ_ABSTAND_ZU_KLEIN;
    }

    for (int nr = 0; nr < 2; ++nr)
        if (!Haelt(Platte_Name(nr), "der Abstand der Reihe von der Fuge e_Z", st.rand,
                   Regel_Rand(Faser_Entlang(l.platte[nr]), l.quer_belastet), Stoss_Platte_Rand(l, nr), mit))
            return VM_HOLZ_ABSTAND_ZU_KLEIN;

    const double rand_brett = st.brett_breite / 2.0 - st.rand - (st.reihen - 1) * st.a2;
    return ablehnen(!holzbrett || Haelt("Stoßbrett: "_ct, "der Randabstand der äußeren Reihe b/2 - e_Z - (n - 1) a2"_ct,
                                        rand_brett, Regel_Rand(l.brett_parallel, true), Stoss_Brett_Rand(l), mit));
}
